// Times what a user does to the programming pane near its length limit, through the keys the
// user presses (Ctrl+V and a letter), so that the pane's own checks and its message are timed
// with the editor's work. The pane without its limit is timed too, as the pane was before it
// had one: that is the freeze the limit is there to prevent.
#include "bench/program_pane_section.h"

#include "editors/Programming.h"
#include "editors/program_pane.h"
#include "platform/forms/text_box.h"
#include "tools/probe/window_session.h"
#include "tools/ui_driver/pending_events.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <algorithm>
#include <limits>

namespace bench {

namespace {

constexpr qsizetype TwentyMegabytes = 20 * 1024 * 1024;

// Program-like rows of 40 characters, each ended by CR LF as the pane counts its rows, filled
// up with "x" to `length` characters in all.
QString programRows(qsizetype length) {
    const QString row = QStringLiteral("PRINT \"The sum is \" & (a + b) * 2 ' ok\r\n");
    QString text;
    text.reserve(length);
    while (text.size() + row.size() <= length)
        text += row;
    text += QString(length - text.size(), QLatin1Char('x'));
    return text;
}

// Presses a key in the pane's editor as the keyboard does, and lets the pane finish with it.
void pressKey(QPlainTextEdit* editor, int key, Qt::KeyboardModifiers modifiers,
              const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(editor, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(editor, &release);
    ui_driver::runPendingEvents();
}

struct PaneCase {
    const char* name;
    QString paneText;  // the pane's text before the key, the caret at its end
    QString clipboard; // for a Ctrl+V; empty for a letter typed
    bool limited = true;
    int runs = 5;
};

QList<PaneCase> paneCases() {
    const int limit = LongestProgramText;
    return {
        {"paste 20 MB", QString(), programRows(TwentyMegabytes)},
        {"paste to the limit", QString(), QString(limit, QLatin1Char('x'))},
        {"key at the limit, one row", QString(limit, QLatin1Char('x')), QString()},
        {"key below the limit, one row", QString(limit - 1, QLatin1Char('x')), QString()},
        {"key below the limit, rows", programRows(limit - 1), QString()},
        {"paste 20 MB, no limit", QString(), programRows(TwentyMegabytes), false, 1},
        {"key after 20 MB, no limit", programRows(TwentyMegabytes), QString(), false, 1},
    };
}

} // namespace

QList<Result> runProgramPaneSection(const Options& options) {
    QList<Result> results;
    probe::WindowSession session;
    QString error;
    auto* workbench = qobject_cast<Programming*>(
        session.openWindow(Programming::formName(), std::nullopt, error));
    if (workbench == nullptr)
        return {Result{QStringLiteral("programming pane"),
                       0,
                       std::nullopt,
                       {},
                       false,
                       QStringLiteral("not opened: ") + error}};
    auto* editor = workbench->Program->findChild<QPlainTextEdit*>();
    for (const PaneCase& pane : paneCases()) {
        const QString name = QString::fromLatin1(pane.name);
        if (!options.onlyCase.isEmpty() && options.onlyCase != name)
            continue;
        workbench->Program->SetMaxLength(pane.limited ? LongestProgramText : 0);
        double best = std::numeric_limits<double>::max();
        QString shown;
        qsizetype length = 0;
        const int runs = std::min(pane.runs, std::max(1, options.repetitions));
        for (int run = 0; run < runs; ++run) {
            workbench->Program->SetText(pane.paneText);
            editor->moveCursor(QTextCursor::End);
            if (!pane.clipboard.isEmpty())
                QGuiApplication::clipboard()->setText(pane.clipboard);
            ui_driver::runPendingEvents();
            session.takeShownBoxes();
            QElapsedTimer timer;
            timer.start();
            if (pane.clipboard.isEmpty())
                pressKey(editor, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
            else
                pressKey(editor, Qt::Key_V, Qt::ControlModifier, QString());
            best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
            const QList<probe::ShownBox> boxes = session.takeShownBoxes();
            shown = boxes.isEmpty() ? QStringLiteral("no message") : boxes.first().title;
            length = workbench->Program->Text().size();
        }
        Result result;
        result.name = name;
        result.milliseconds = best;
        result.note =
            QStringLiteral("%1 characters in the pane afterwards; %2").arg(length).arg(shown);
        results.append(result);
    }
    workbench->Program->SetMaxLength(LongestProgramText);
    workbench->Program->SetText(QString());
    return results;
}

} // namespace bench
