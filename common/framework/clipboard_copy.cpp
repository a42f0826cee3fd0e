// Copying the current window's picture, chart, calculations or notes to the clipboard.
#include "common/framework/clipboard_copy.h"

#include "common/framework/calculation_text.h"
#include "common/framework/controls_by_name.h"
#include "common/shared_state.h"
#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/label.h"
#include "platform/graphics/chart.h"
#include "platform/graphics/clipboard.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/vb_error.h"

#include <QVariant>

namespace {

// The graphs topic shows its chart in every sub-topic but 0, 1, 7, 8 and 9.
const QString GraphsTopic = QStringLiteral("Graphing");
constexpr int GraphsTopicNumber = 73;
// The graph editor shows its chart while its flag DummyTrig1 is False (0).
const QString GraphEditor = QStringLiteral("GraphEditor");

vb::Form& loadedForm(const QString& name) {
    return *vb::forms().form(name);
}

const QString CopiedChart = QStringLiteral("the chart");
const QString CopiedPicture = QStringLiteral("the picture");

QString copyChartOf(const QObject* window) {
    ControlByName<vb::Chart>(window, QStringLiteral("MSChart1")).EditCopy();
    return CopiedChart;
}

void copyPictureOf(const QObject* window, const QString& pictureName) {
    vb::Clipboard::SetPicture(
        ControlByName<vb::PictureBox>(window, pictureName).ImageWithControls());
}

// The calculations as the picture the panel shows and, beside it, as lines of text that a
// document can take and edit.
void copyCalculations() {
    const auto& calcbox =
        ControlByName<vb::PictureBox>(CurrentForm.data(), QStringLiteral("Calcbox"));
    vb::Clipboard::SetPicture(calcbox.ImageWithControls(),
                              CalculationLinesText(calcbox.drawList()));
}

bool graphEditorShowsChart(const QObject* editor) {
    const QVariant flag = editor->property("DummyTrig1");
    if (!flag.isValid())
        throw vb::Error(vb::ErrorNumber::ObjectDoesNotSupport);
    return flag.toInt() == 0;
}

bool graphsTopicShowsPicture() {
    const std::int32_t subTopic = SubTopic[GraphsTopicNumber];
    return subTopic == 0 || subTopic == 1 || subTopic == 7 || subTopic == 8 || subTopic == 9;
}

QString copyCurrentWindow() {
    const vb::Form* window = CurrentForm.data();
    CurrentPicture = &ControlByName<vb::PictureBox>(window, QStringLiteral("Picture1"));
    const QString name = window->Name();
    if (name == GraphEditor && graphEditorShowsChart(window))
        return copyChartOf(window);
    if (name == GraphsTopic && !graphsTopicShowsPicture())
        return copyChartOf(window);
    copyPictureOf(window, QStringLiteral("Picture1"));
    return CopiedPicture;
}

// The notes as the notes panel shows them. Activating the topic window again (a click on the
// main window's toolbar can do it) closes the panel; the notes it showed are then the current
// sub-topic's, joined as the panel joins them, rather than the empty label of a panel loaded
// afresh.
QString notesShown() {
    const vb::Form* panel = vb::forms().loaded(QStringLiteral("Theory"));
    if (panel != nullptr && panel->Visible())
        return ControlByName<vb::Label>(panel, QStringLiteral("Theorylabel")).Caption();
    return TopicNotes1 + NewLines + TopicNotes2 + NewLines + TopicNotes3 + NewLines + TopicNotes4;
}

void copyNotes() {
    if (CurrentForm.isNull())
        throw vb::Error(vb::ErrorNumber::ObjectVariableNotSet);
    vb::Clipboard::SetText(CurrentForm->Caption() + NewLines + QChar(10) + notesShown());
}

} // namespace

QString CopyToClipboard() {
    vb::Clipboard::Clear();
    QString copied;
    switch (ActiveWindowKind) {
    case 0:
        copied = copyCurrentWindow();
        break;
    case 1:
        copyCalculations();
        copied = QStringLiteral("the calculations");
        break;
    case 2:
        copyNotes();
        copied = QStringLiteral("the notes");
        break;
    case 3:
        copied = copyChartOf(&loadedForm(QStringLiteral("Plotform")));
        break;
    default:
        break;
    }
    ActiveWindowKind = 0;
    return copied;
}
