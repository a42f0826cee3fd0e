// The toolbar actions: print, copy, notes, calculations, chart, scale down and scale up.
#include "common/framework/toolbar_action.h"

#include "common/drawing/text_printing.h"
#include "common/framework/activation.h"
#include "common/framework/clipboard_copy.h"
#include "common/framework/controls_by_name.h"
#include "common/framework/public_methods.h"
#include "common/framework/screen_scaling.h"
#include "common/framework/topic_printing.h"
#include "common/shared_state.h"
#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/hourglass.h"
#include "platform/forms/mdi_form.h"
#include "platform/graphics/picture_box.h"
#include "platform/graphics/printer.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"

#include <QPointer>
#include <QStatusBar>
#include <QStringList>
#include <functional>
#include <memory>

namespace {

// The standard topic-window size, in twips, at which topics are printed and copied.
constexpr double StandardWidth = 10875;
constexpr double StandardHeight = 8055;
// The calculations picture after scaling down: its height in the window's pixels, and its
// logical size.
constexpr double ScaledDownCalcboxHeight = 346;
constexpr double ScaledDownCalcboxScaleWidth = 417;
// Scaling up enlarges the window by these factors, while it fits three quarters of the main
// window's height.
constexpr double ScaleUpWidthFactor = 1.2;
constexpr double ScaleUpHeightFactor = 1.18;
constexpr double MainWindowShare = 0.75;

// The algebra topics draw their worked values themselves instead of showing the panel.
const QStringList AlgebraTopics = {QStringLiteral("Simplifying"), QStringLiteral("AlgebraRules"),
                                   QStringLiteral("Laws"), QStringLiteral("MathematicalRules"),
                                   QStringLiteral("Algebra0")};
const QString AlgebraStart = QStringLiteral("Algebra0");

const QString CalculationsPanel = QStringLiteral("CalcForm");
const QString NotesPanel = QStringLiteral("Theory");
const QString ChartWindow = QStringLiteral("Plotform");

// How long a note of what an action did stays in the status line.
constexpr int StatusNoteMilliseconds = 6000;

// The footer of a copied picture, in its top-right corner.
constexpr std::int16_t FooterX = 620;
constexpr std::int16_t FooterY = 1;
constexpr std::int16_t FooterSize = 7;

QString copyFooter() {
    return QChar(169) + QStringLiteral(" Quillbrook");
}

vb::Form& sharedWindow(const QString& name) {
    return *vb::forms().form(name);
}

// Tells the user in the main window's status line what an action did.
void showStatusNote(const QString& note) {
    vb::skipOnError(
        [&] { vb::forms().frame().statusBar()->showMessage(note, StatusNoteMilliseconds); });
}

void bringToFront(const QString& name) {
    sharedWindow(name).ZOrder(0);
}

void show(const QString& name) {
    sharedWindow(name).Show();
}

// Renders the window at the standard size with font step 0, runs `work` on that rendering
// and gives the window back its screen size and font step. Each size change redraws the
// window through its resize handler; the window draws the same state each time. Every step
// goes on after a failing one, and the pointer is the hourglass throughout.
void atStandardSize(vb::Form& window, const std::function<void()>& work) {
    const vb::Hourglass hourglass;
    // A maximised or minimised window cannot be sized: it is rendered in its normal state
    // and given its state back afterwards.
    const vb::Form::WindowStates keptState = window.WindowState();
    if (keptState != vb::Form::WindowStates::Normal)
        vb::skipOnError([&] { window.SetWindowState(vb::Form::WindowStates::Normal); });
    float keptFontStep = FontStep;
    vb::skipOnError([&] { keptFontStep = vb::CInt(FontStep); });
    vb::skipOnError([&] { window.SetWidth(StandardWidth); });
    FontStep = 0;
    vb::skipOnError([&] { window.SetHeight(StandardHeight); });
    vb::skipOnError([&] { CallResults(&window); });
    CurrentForm = &window; // what is printed or copied is this window, whatever drew last
    work();
    FontStep = keptFontStep;
    vb::skipOnError([&] { window.SetWidth(TopicWidth); });
    vb::skipOnError([&] { window.SetHeight(TopicHeight); });
    if (keptState != vb::Form::WindowStates::Normal)
        vb::skipOnError([&] { window.SetWindowState(keptState); });
    vb::skipOnError([&] { CallResults(&window); });
}

// The print dialog is asked first: the window keeps its size on screen while the dialog is
// open, and is rendered at the standard size only for the moment of printing.
void printTopic(vb::Form& window) {
    std::unique_ptr<vb::Printer> printer = ChooseProgramPrinter();
    if (printer == nullptr)
        return;
    atStandardSize(window, [&] { vb::skipOnError([&] { PrintTopicOn(*printer); }); });
}

// Copies what the window shows, at the standard size, and tells the user what went to the
// clipboard. Redrawing never copies: the clipboard then holds exactly what was copied here.
void copyTopic(vb::Form& window) {
    QString copied;
    atStandardSize(window, [&] {
        vb::skipOnError([] {
            PrintText(FooterX, FooterY, copyFooter(), 0, FooterSize, std::int16_t{False}, 0);
        });
        vb::skipOnError([&] { copied = CopyToClipboard(); });
    });
    const QString note =
        copied.isEmpty()
            ? QStringLiteral("Nothing was copied to the clipboard.")
            : QStringLiteral("Copied %1 of \"%2\" to the clipboard.").arg(copied, window.Caption());
    showStatusNote(note);
}

void showNotes() {
    vb::skipOnError([] { bringToFront(NotesPanel); });
    vb::skipOnError([] { bringToFront(CalculationsPanel); });
    vb::skipOnError([] { show(NotesPanel); });
}

void showCalculations(vb::Form& window) {
    if (AlgebraTopics.contains(window.Name())) {
        AlgebraCalcs = True;
        AlgebraCalcsWindow = window.Name();
        if (window.Name() != AlgebraStart)
            vb::skipOnError([&] { CallProc_1(&window); });
        else
            vb::skipOnError([] { CallResults(&sharedWindow(AlgebraStart)); });
        vb::skipOnError([] { bringToFront(NotesPanel); });
        return;
    }
    AlgebraCalcs = False;
    vb::skipOnError([] { bringToFront(NotesPanel); });
    vb::skipOnError([] { show(CalculationsPanel); });
}

void showChart() {
    vb::skipOnError([] { bringToFront(NotesPanel); });
    vb::skipOnError([] { bringToFront(CalculationsPanel); });
    vb::skipOnError([] { show(ChartWindow); });
}

// Back to the standard size and font step 0. Any error ends it.
void scaleDown(vb::Form& window) {
    if (IsToolForm() != 0)
        return;
    window.SetWidth(StandardWidth);
    FontStep = 0;
    window.SetHeight(StandardHeight);
    TopicWidth = vb::CInt(window.Width());
    TopicHeight = vb::CInt(window.Height());
    auto& calcbox = ControlByName<vb::PictureBox>(&window, QStringLiteral("Calcbox"));
    calcbox.SetHeight(ScaledDownCalcboxHeight);
    calcbox.SetScaleHeight(ScaledDownCalcboxHeight);
    calcbox.SetScaleWidth(ScaledDownCalcboxScaleWidth);
    CallResults(&window);
    showStatusNote(QStringLiteral("The window is at its standard size; Scale Up enlarges it "
                                  "again step by step."));
}

// "one step", "two steps", ...: how far the window has been scaled up.
QString stepsInWords(int steps) {
    static const QStringList words = {"one", "two",   "three", "four", "five",
                                      "six", "seven", "eight", "nine", "ten"};
    const QString count =
        steps >= 1 && steps <= words.size() ? words.at(steps - 1) : QString::number(steps);
    return count + (steps == 1 ? QStringLiteral(" step") : QStringLiteral(" steps"));
}

// One step larger, while the window fits three quarters of the main window. Any error ends it.
void scaleUp(vb::Form& window) {
    if (vb::forms().frame().Height() * MainWindowShare < window.Height()) {
        showStatusNote(QStringLiteral("The window is already at the largest size that fits the "
                                      "main window."));
        return;
    }
    window.SetWidth(window.Width() * ScaleUpWidthFactor);
    window.SetHeight(window.Height() * ScaleUpHeightFactor);
    FontStep = FontStep + 1;
    if (FontStep == 1)
        FontStep = 2;
    window.Move(0, 0);
    CallResults(&window);
    showStatusNote(QStringLiteral("The window is %1 larger than the standard size; Scale Down "
                                  "takes it back to the standard size.")
                       .arg(stepsInWords(ScaleStepsAboveStandard(FontStep))));
}

// Every topic window activated later takes the current window's size: its normal size, so a
// maximised window does not make every later window open filling the client area.
void keepWindowSize(const vb::Form& window) {
    if (window.WindowState() != vb::Form::WindowStates::Normal)
        return;
    TopicWidth = vb::CInt(window.Width());
    TopicHeight = vb::CInt(window.Height());
}

} // namespace

void ToolbarAction(int button) {
    // The window the action works on, even where a redraw makes another window current for
    // a while (a sub-topic that fills the chart window).
    const QPointer<vb::Form> window = CurrentForm;
    if (window.isNull())
        return;
    // Printing asks through the print dialog, which is slow to come the first time: the
    // pointer says so from the click, before the steps that come first.
    if (button == 1)
        ShowBusyUntilPrintDialog();
    vb::skipOnError([&] { sharedWindow(CalculationsPanel).SetCaption(window->Caption()); });
    vb::skipOnError([&] { CallTheoryButton(window.data()); });

    switch (button) {
    case 1:
        printTopic(*window);
        break;
    case 2:
        copyTopic(*window);
        break;
    case 3:
        showNotes();
        break;
    case 4:
        showCalculations(*window);
        break;
    case 5:
        showChart();
        break;
    case 6:
        vb::skipOnError([&] { scaleDown(*window); });
        return; // the window keeps the standard size it was given
    case 7:
        try {
            scaleUp(*window);
        } catch (const vb::Error&) {
            return; // an error ends the action, leaving the sizes as they were at that point
        }
        break;
    default:
        return;
    }
    if (!window.isNull())
        vb::skipOnError([&] { keepWindowSize(*window); });
}
