// Timing the editors at the edges of their input, through their windows in an offscreen
// session.
#include "bench/editor_edges_section.h"

#include "editors/EquationEditor.h"
#include "editors/GraphEditor.h"
#include "editors/program_file.h"
#include "platform/forms/text_box.h"
#include "tools/probe/window_session.h"
#include "tools/ui_driver/pending_events.h"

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
constexpr int TypedKeys = 10000;
// Each key costs the same whatever the length of the line: the last thousand keys take at most
// half as long again as the first thousand.
constexpr double LastOverFirstThousand = 1.5;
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

void typeKey(QLineEdit* line, QChar character) {
    const QString text(character);
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QCoreApplication::sendEvent(line, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, text);
    QCoreApplication::sendEvent(line, &release);
}

// The time of TypedKeys keys typed one at a time, and of the first and last thousand of them.
struct TypingTimes {
    double all = 0;
    double firstThousand = 0;
    double lastThousand = 0;
};

TypingTimes typeKeys(QLineEdit* line) {
    const QString keys = QStringLiteral("1 + ");
    TypingTimes times;
    QElapsedTimer total;
    total.start();
    for (int key = 0; key < TypedKeys; ++key) {
        QElapsedTimer timer;
        timer.start();
        typeKey(line, keys.at(key % keys.size()));
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (key < 1000)
            times.firstThousand += ms;
        else if (key >= TypedKeys - 1000)
            times.lastThousand += ms;
    }
    ui_driver::runPendingEvents();
    times.all = double(total.nsecsElapsed()) / 1e6;
    return times;
}

// The equation box, and for reference a bare Qt line editor of the same font typed alike, which
// lays its whole line out again at each key. The box's own keys must cost the same at the end of
// the line as at its start.
Result typingIntoTheEquationBox(probe::WindowSession& session) {
    const QString name = QStringLiteral("equation box, %1 keys").arg(TypedKeys);
    QString error;
    auto* editor = qobject_cast<EquationEditor*>(
        session.openWindow(EquationEditor::formName(), std::nullopt, error));
    if (editor == nullptr)
        return notOpened(name, error);
    auto* line = editor->EquationTextBox->findChild<QLineEdit*>();
    if (line == nullptr)
        return notOpened(name, QStringLiteral("no line editor"));
    const TypingTimes box = typeKeys(line);
    QLineEdit bare;
    bare.setFont(line->font());
    bare.resize(line->size());
    bare.show();
    const TypingTimes reference = typeKeys(&bare);
    const bool typed = editor->EquationTextBox->Text().size() == TypedKeys;
    const bool onTarget = typed && box.lastThousand <= LastOverFirstThousand * box.firstThousand;
    return Result{name,
                  box.all,
                  reference.all,
                  QStringLiteral("a bare line editor"),
                  onTarget,
                  QStringLiteral("first/last 1000 keys %1/%2 ms, a bare line editor %3/%4 ms "
                                 "(goal: each key costs the same whatever the length: the last "
                                 "1000 keys within %5 times the first 1000)%6")
                      .arg(box.firstThousand, 0, 'f', 1)
                      .arg(box.lastThousand, 0, 'f', 1)
                      .arg(reference.firstThousand, 0, 'f', 1)
                      .arg(reference.lastThousand, 0, 'f', 1)
                      .arg(LastOverFirstThousand)
                      .arg(onTarget ? QString() : QStringLiteral("; OVER TARGET"))};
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
    {
        probe::WindowSession session;
        results.append(typingIntoTheEquationBox(session));
    }
    results.append(saveWhileSignalled(options));
    return results;
}

} // namespace bench
