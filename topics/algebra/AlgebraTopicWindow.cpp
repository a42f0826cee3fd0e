// The algebra frame: the set-up that consumes the worked-values flag, the equation editor's
// button, and the legend and example-note printers.
#include "topics/algebra/AlgebraTopicWindow.h"

#include "common/drawing/sketch.h"
#include "common/format/number_format.h"
#include "common/framework/equation_editor.h"
#include "common/shared_state.h"
#include "platform/values/vb_error.h"

namespace {

constexpr int ActionButtons = 3;

} // namespace

AlgebraTopicWindow::AlgebraTopicWindow(const Settings& settings)
    : TopicWindow({.name = settings.name,
                   .title = settings.title,
                   .formNumber = settings.formNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .valuePairs = settings.valuePairs,
                   .triggers = ActionButtons,
                   .xOffset = 0,
                   .stepsOnOnePage = settings.stepsOnOnePage})
    , editorTrigger_(settings.editorTrigger)
    , editor_(settings.editor) {}

bool AlgebraTopicWindow::workedValuesShown() const {
    return AlgebraCalcs != 0 && AlgebraCalcsWindow == Name();
}

bool AlgebraTopicWindow::editorAvailable() const {
    return editor_ == Editor::Algebra ? AlgebraEditorAvailable() : EquationEditorAvailable();
}

void AlgebraTopicWindow::openEditor() const {
    if (editor_ == Editor::Algebra)
        OpenAlgebraEditor();
    else
        OpenEquationEditor();
}

void AlgebraTopicWindow::Proc_1() {
    // The set-up's activation may resize the window, and that resize redraws it before the
    // set-up's own drawing: the flag is cleared only once the set-up is over, so that the
    // drawing it ends with shows the worked values too.
    vb::skipOnError([this] { TopicWindow::Proc_1(); });
    const int editorButton = editorTrigger();
    if (editorButton >= 0)
        vb::skipOnError([&] { enableEditorButton(editorButton); });
    AlgebraCalcs = False;
}

void AlgebraTopicWindow::enableEditorButton(int button) {
    vb::CommandButton& trigger = Trigger[button];
    if (trigger.Visible())
        trigger.SetEnabled(editorAvailable());
}

void AlgebraTopicWindow::Trigger_Click(int index) {
    if (index == editorTrigger()) {
        openEditor();
        return;
    }
    TopicWindow::Trigger_Click(index);
}

void AlgebraTopicWindow::drawLegend(std::initializer_list<LegendLine> lines, std::int32_t colour,
                                    std::int16_t size) {
    for (const LegendLine& line : lines)
        draw::text(line.x, line.y,
                   line.name + QStringLiteral(" = ") + FormatDecimal(line.value, -1),
                   boldText(colour, size));
}

void AlgebraTopicWindow::drawExampleNote(std::int16_t x, std::int16_t y, const QString& heading,
                                         const QStringList& lines, std::int16_t spacing) {
    draw::text(x, y, heading, underlinedText(Grey));
    for (const QString& line : lines) {
        y = static_cast<std::int16_t>(y + spacing);
        draw::text(x, y, line, plainText(Grey));
    }
}
