// Timing the editors at the edges of their input, through their windows in an offscreen
// session.
#include "bench/editor_edges_section.h"

#include "contents/korvane_tree_index.h"
#include "editors/AlgebraEditor.h"
#include "editors/EquationEditor.h"
#include "editors/GraphEditor.h"
#include "editors/expression_length.h"
#include "editors/program_file.h"
#include "platform/forms/text_box.h"
#include "shell/input_form.h"
#include "tools/probe/window_session.h"
#include "tools/ui_driver/pending_events.h"
#include "tools/ui_driver/value_entry_driver.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <limits>
#include <thread>
#include <unistd.h>

namespace bench {

namespace {

// The nesting the equation and algebra editors refuse at once with "Expression too complex.".
constexpr int DeepNesting = 10000;
// Refused as fast as the other editors refuse it: well under a second.
constexpr double DeepNestingTargetMs = 1000;
// A key shows in the box within one frame of a 60 Hz display, however full the box is.
constexpr double KeyToPaintTargetMs = 16;
// A topic window with a value field (Ohm's law), whose first field opens the value dialog.
constexpr int ValueFieldPosition = 281;
// A program file the size of the largest the workbench holds, saved while signals come.
constexpr double SaveTargetMs = 500;

Result notOpened(const QString& name, const QString& error) {
    return Result{name, 0, std::nullopt, {}, false, QStringLiteral("not opened: ") + error};
}

QString nested(int depth) {
    return QString(depth, QLatin1Char('(')) + QStringLiteral("x") +
           QString(depth, QLatin1Char(')'));
}

Result deepGraphExpression(probe::WindowSession& session, const Options& options) {
    const QString name = QStringLiteral("graph editor, %1 deep").arg(DeepNesting);
    QString error;
    auto* editor = qobject_cast<GraphEditor*>(
        session.openWindow(GraphEditor::formName(), std::nullopt, error));
    if (editor == nullptr)
        return notOpened(name, error);
    editor->EquationTextBox[0].SetText(nested(DeepNesting));
    session.takeShownBoxes();
    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < std::max(1, options.repetitions); ++run) {
        QElapsedTimer timer;
        timer.start();
        editor->ReFreshButton->Click();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    const QList<probe::ShownBox> boxes = session.takeShownBoxes();
    const bool refused =
        !boxes.isEmpty() && boxes.first().prompt.contains(QStringLiteral("Expression too complex"));
    const bool onTarget = refused && best < DeepNestingTargetMs;
    return Result{name,
                  best,
                  std::nullopt,
                  {},
                  onTarget,
                  QStringLiteral("Return on the expression%1 (goal: %2 ms)%3")
                      .arg(refused ? QStringLiteral(", refused as too complex")
                                   : QStringLiteral(", NOT REFUSED"))
                      .arg(DeepNestingTargetMs)
                      .arg(onTarget ? QString() : QStringLiteral("; OVER TARGET"))};
}

// A box filled to one key short of its bound, the caret at its start (where each key moves the
// whole text along), and the time from that key's press to the box painted with it.
struct BoundedBox {
    QString name;
    vb::TextBox* box = nullptr;
    QString filler; // what the box holds before the key: a text it takes
};

double keyToPaintMs(QLineEdit& line, QChar character) {
    const QString text(character);
    QElapsedTimer timer;
    timer.start();
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&line, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&line, &release);
    line.repaint();
    return double(timer.nsecsElapsed()) / 1e6;
}

Result keyAtTheBound(const BoundedBox& bounded, const Options& options) {
    const int bound = bounded.box->MaxLength();
    const QString name = QStringLiteral("key to paint, %1 at %2").arg(bounded.name).arg(bound);
    auto* line = bounded.box->findChild<QLineEdit*>();
    if (line == nullptr || bound == 0)
        return notOpened(name, QStringLiteral("no bounded line editor"));
    if (!line->isVisible())
        return notOpened(name, QStringLiteral("the box is not on screen, so nothing paints"));
    QList<double> times;
    bool reachedTheBound = true;
    for (int run = 0; run < std::max(5, options.repetitions * 4); ++run) {
        bounded.box->SetText(bounded.filler.left(bound - 1));
        line->setCursorPosition(0);
        line->repaint();
        ui_driver::runPendingEvents();
        times.append(keyToPaintMs(*line, bounded.filler.front()));
        reachedTheBound = reachedTheBound && bounded.box->Text().size() == bound;
    }
    std::sort(times.begin(), times.end());
    const double worst = times.back();
    const bool onTarget = reachedTheBound && worst < KeyToPaintTargetMs;
    return Result{
        name,
        worst,
        std::nullopt,
        {},
        onTarget,
        QStringLiteral("worst of %1 keys typed at the start of %2 characters, median "
                       "%3 ms (goal: under %4 ms from press to paint)%5%6")
            .arg(times.size())
            .arg(bound - 1)
            .arg(times.at(times.size() / 2), 0, 'f', 2)
            .arg(KeyToPaintTargetMs)
            .arg(reachedTheBound ? QString() : QStringLiteral("; THE KEY WAS NOT TAKEN"))
            .arg(worst < KeyToPaintTargetMs ? QString() : QStringLiteral("; OVER TARGET"))};
}

template <typename Window>
Window* openEditor(probe::WindowSession& session, QList<Result>& results, const QString& name) {
    QString error;
    auto* window =
        qobject_cast<Window*>(session.openWindow(Window::formName(), std::nullopt, error));
    if (window == nullptr)
        results.append(notOpened(name, error));
    return window;
}

// Every bounded single-line box, each at its bound: the value dialog's number, the contents
// search, and the expressions of the equation, graph and algebra editors.
QList<Result> keysAtTheBoxesBounds(const Options& options) {
    QList<Result> results;
    const QString expression = QString(LongestExpression, QLatin1Char('1'));
    {
        probe::WindowSession session;
        const QString name = QStringLiteral("value dialog");
        QString error;
        vb::Form* window = session.openPosition(ValueFieldPosition, error);
        InputForm* dialog = window != nullptr ? ui_driver::clickValueButton(*window, 0) : nullptr;
        if (dialog == nullptr)
            results.append(notOpened(name, error.isEmpty() ? QStringLiteral("no dialog") : error));
        else
            results.append(keyAtTheBound({name, dialog->InputValue, QString(64, u'2')}, options));
        if (ui_driver::openInputForm() != nullptr)
            ui_driver::cancel();
    }
    {
        probe::WindowSession session;
        results.append(keyAtTheBound(
            {QStringLiteral("contents search"), &session.contents().Text1(), QString(200, u'o')},
            options));
    }
    {
        probe::WindowSession session;
        if (auto* editor = openEditor<EquationEditor>(session, results, QStringLiteral("equation")))
            results.append(keyAtTheBound(
                {QStringLiteral("equation editor"), editor->EquationTextBox, expression}, options));
    }
    {
        probe::WindowSession session;
        if (auto* editor = openEditor<GraphEditor>(session, results, QStringLiteral("graph")))
            results.append(keyAtTheBound(
                {QStringLiteral("graph editor"), &editor->EquationTextBox[0], expression},
                options));
    }
    {
        probe::WindowSession session;
        if (auto* editor = openEditor<AlgebraEditor>(session, results, QStringLiteral("algebra")))
            results.append(keyAtTheBound(
                {QStringLiteral("algebra editor"), &editor->ExpressionTextBox[0], expression},
                options));
    }
    return results;
}

volatile std::sig_atomic_t signalsReceived = 0;

extern "C" void countSignal(int) {
    signalsReceived = signalsReceived + 1;
}

// Program files saved one after another while another thread sends SIGTERM every fifth of a
// millisecond: a signal that comes during a save is held until the file is whole, then reaches
// the benchmark's own handler, as one between saves does at once. No save may fail and no
// temporary file may be left.
Result saveWhileSignalled(const Options& options) {
    const QString name = QStringLiteral("program saves under SIGTERM");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("held.qbk"));
    const QString program = QString(256 * 1024 - 2, QLatin1Char('x'));
    const int saves = 20 * std::max(1, options.repetitions);
    signalsReceived = 0;
    struct sigaction counting {};
    counting.sa_handler = countSignal;
    sigemptyset(&counting.sa_mask);
    counting.sa_flags = SA_RESTART;
    struct sigaction previous {};
    ::sigaction(SIGTERM, &counting, &previous);
    std::atomic<bool> saving = true;
    std::thread sender([&saving] {
        while (saving) {
            ::kill(::getpid(), SIGTERM);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    int failed = 0;
    double best = std::numeric_limits<double>::max();
    for (int save = 0; save < saves; ++save) {
        QElapsedTimer timer;
        timer.start();
        failed += WriteProgramFile(path, program).has_value() ? 1 : 0;
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    saving = false;
    sender.join();
    ::sigaction(SIGTERM, &previous, nullptr);
    const QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    QString readBack;
    const std::optional<QString> reread = ReadProgramFile(path, readBack);
    const bool whole = failed == 0 && reread == program;
    const bool nothingLeft = left == QStringList{QStringLiteral("held.qbk")};
    const bool onTarget = whole && nothingLeft && signalsReceived > 0 && best < SaveTargetMs;
    return Result{name,
                  best,
                  std::nullopt,
                  {},
                  onTarget,
                  QStringLiteral("%1 saves of a %2-character program, %3 signals received, %4 "
                                 "failed, %5 (goal: %6 ms a save)%7")
                      .arg(saves)
                      .arg(program.size())
                      .arg(static_cast<int>(signalsReceived))
                      .arg(failed)
                      .arg(nothingLeft ? QStringLiteral("no temporary file left")
                                       : QStringLiteral("LEFT: ") + left.join(u' '))
                      .arg(SaveTargetMs)
                      .arg(onTarget ? QString() : QStringLiteral("; OVER TARGET"))};
}

} // namespace

QList<Result> runEditorEdgesSection(const Options& options) {
    QList<Result> results;
    {
        probe::WindowSession session;
        results.append(deepGraphExpression(session, options));
    }
    results.append(keysAtTheBoxesBounds(options));
    results.append(saveWhileSignalled(options));
    return results;
}

} // namespace bench
