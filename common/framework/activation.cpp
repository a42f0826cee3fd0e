// Window activation, the toolbar mask, the value-field pairs and action buttons, and the
// shared calculator set-up.
#include "common/framework/activation.h"

#include "common/drawing/primitives.h"
#include "common/framework/controls_by_name.h"
#include "common/framework/layout.h"
#include "common/framework/main_toolbar.h"
#include "common/framework/shared_windows.h"
#include "common/framework/tool_form.h"
#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "platform/forms/focus_chain.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/mdi_arrangement.h"
#include "platform/forms/toolbar_button.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"

#include <QList>
#include <array>

namespace {

constexpr double StandardTopicWidth = 10875; // twips
constexpr double StandardTopicHeight = 8055; // twips
constexpr double CalculatorWidth = 8070;     // twips
constexpr int MaskButtonCount = 5;           // buttons 1 to 5 follow the mask

vb::Form& currentForm() {
    if (CurrentForm.isNull())
        throw vb::Error(vb::ErrorNumber::ObjectVariableNotSet);
    return *CurrentForm;
}

vb::PictureBox& currentPicture() {
    if (CurrentPicture.isNull())
        throw vb::Error(vb::ErrorNumber::ObjectVariableNotSet);
    return *CurrentPicture;
}

void clearButtonFlags() {
    PrintButtonOn = CopyButtonOn = NotesButtonOn = CalcsButtonOn = GraphButtonOn = False;
}

// The flag of mask button 1 to 5.
std::int16_t buttonFlag(int button) {
    switch (button) {
    case 1:
        return PrintButtonOn;
    case 2:
        return CopyButtonOn;
    case 3:
        return NotesButtonOn;
    case 4:
        return CalcsButtonOn;
    default:
        return GraphButtonOn;
    }
}

// The control's own widget that takes the keyboard focus (a control's inner Qt widget).
QWidget* focusWidgetOf(QWidget* control) {
    QWidget* widget = control;
    while (widget->focusProxy() != nullptr)
        widget = widget->focusProxy();
    return widget;
}

// Puts the control first in the window's tab order, keeping the order of the others.
void putFirstInTabOrder(vb::Form& window, QWidget* control) {
    QWidget* first = focusWidgetOf(control);
    QList<QWidget*> chain{first};
    for (QWidget* w : vb::focusChainOf(window)) {
        if (w != first && (w->focusPolicy() & Qt::TabFocus) != 0)
            chain.append(w);
    }
    for (qsizetype i = 0; i + 1 < chain.size(); ++i)
        QWidget::setTabOrder(chain[i], chain[i + 1]);
}

// Puts FontStep back when the set-up ends, also when a step fails: a calculator without one
// of the set-up's controls must not leave every later drawing at font step 0.
class FontStepKeeper {
public:
    explicit FontStepKeeper(float kept)
        : kept_(kept) {}
    ~FontStepKeeper() { FontStep = kept_; }
    FontStepKeeper(const FontStepKeeper&) = delete;
    FontStepKeeper& operator=(const FontStepKeeper&) = delete;

private:
    float kept_;
};

} // namespace

QString rightsNotice() {
    return QChar(169) + QStringLiteral(" Quillbrook 2026");
}

void SaveToolbarMask(std::int16_t number) {
    currentPicture().SetToolTipText(QString());
    std::int32_t mask = 0;
    if (PrintButtonOn != 0)
        mask += PrintBit;
    if (CopyButtonOn != 0)
        mask += CopyBit;
    if (NotesButtonOn != 0)
        mask += NotesBit;
    if (CalcsButtonOn != 0)
        mask += CalcsBit;
    if (GraphButtonOn != 0)
        mask += GraphBit;
    ToolbarMask[number] = mask;
}

void ActivateTopicForm(std::int16_t mask) {
    if (TopicWidth == 0) {
        TopicWidth = static_cast<std::int16_t>(StandardTopicWidth);
        TopicHeight = static_cast<std::int16_t>(StandardTopicHeight);
    }
    // A window that cannot be named (no CurrentForm) is treated as a tool window: nothing is
    // sized or shown for it.
    std::int16_t toolForm = True;
    vb::skipOnError([&] { toolForm = IsToolForm(); });
    if (toolForm != 0)
        return;
    // Each size change raises the window's resize handler, which lays it out and redraws it;
    // the mask is decoded only after those redraws. A window the Window menu arranged keeps
    // the size the arrangement gave it.
    bool arranged = false;
    vb::skipOnError([&] { arranged = vb::KeepsArrangedSize(currentForm()); });
    if (!arranged) {
        vb::skipOnError([] { currentForm().SetWidth(TopicWidth); });
        vb::skipOnError([] { currentForm().SetHeight(TopicHeight); });
    }
    vb::skipOnError([] { LayoutTopicForm(); });
    clearButtonFlags();
    if ((mask & GraphBit) != 0)
        GraphButtonOn = True;
    if ((mask & CalcsBit) != 0)
        CalcsButtonOn = True;
    if ((mask & NotesBit) != 0)
        NotesButtonOn = True;
    if ((mask & CopyBit) != 0)
        CopyButtonOn = True;
    if ((mask & PrintBit) != 0)
        PrintButtonOn = True;
    // Closing the panels here is no choice of the user's (the window comes forward again, often
    // through a click on the main window's toolbar): Copy still copies the panel looked at last.
    const std::int32_t lookedAtLast = ActiveWindowKind;
    vb::skipOnError([] { UnloadSharedWindow(QStringLiteral("CalcForm")); });
    vb::skipOnError([] { UnloadSharedWindow(QStringLiteral("Theory")); });
    ActiveWindowKind = lookedAtLast;
    for (int button = 1; button <= MaskButtonCount; ++button)
        vb::skipOnError(
            [button] { MainToolbarButton(button).SetVisible(buttonFlag(button) != 0); });
}

void SetupToolboxForm() {
    const FontStepKeeper keeper(vb::Round(FontStep));
    FontStep = 0.0f;
    FullPrecision = False;
    YScale = 1.0f;
    clearButtonFlags();
    XOffset = 0;
    ActivateTopicForm(0);
    // A minimised or maximised window cannot be sized: it keeps its width for when it is
    // restored, and the set-up goes on.
    if (currentForm().WindowState() == vb::Form::WindowStates::Normal)
        currentForm().SetWidth(CalculatorWidth);
    putFirstInTabOrder(currentForm(), &ControlByName(CurrentForm, QStringLiteral("TestInput")));
    DrawLine(0, 0, 0, True, 337, 113, vb::SystemButtonFace, QStringLiteral("BF"));
    ControlByName<vb::Label>(CurrentForm, QStringLiteral("TestInputBox"))
        .SetCaption(rightsNotice());
}

void ShowInputButtons(std::int16_t count) {
    const auto setPair = [](int i, bool visible) {
        vb::skipOnError([&] {
            ControlByName(CurrentForm, QStringLiteral("SelectButton"), i).SetVisible(visible);
        });
        vb::skipOnError([&] {
            ControlByName(CurrentForm, QStringLiteral("InputLabel"), i).SetVisible(visible);
        });
    };
    // Each pair is given its final state once: hiding a shown pair only to show it again
    // makes the window system report the pointer's place for each change, which under X is a
    // round trip to the display.
    for (int i = 0; i < count; ++i)
        setPair(i, i <= LastInput);
    for (int i = count; i <= LastInput; ++i)
        setPair(i, true);
    LastInput = 0;
    FitValueAndCaptionPanels(); // the value panel holds the pairs now shown
}

void SetTriggerButtons(std::int16_t show0, std::int16_t show1, std::int16_t show2) {
    const std::array<std::int16_t, 3> shows = {show0, show1, show2};
    for (int k = 0; k < 3; ++k) {
        const bool shown = shows[static_cast<std::size_t>(k)] != 0;
        vb::skipOnError(
            [&] { ControlByName(CurrentForm, QStringLiteral("Trigger"), k).SetEnabled(shown); });
        vb::skipOnError(
            [&] { ControlByName(CurrentForm, QStringLiteral("Trigger"), k).SetVisible(shown); });
    }
    FitValueAndCaptionPanels(); // the value panel holds the buttons now shown
}
