// Runs a program that shows rows without end in the workbench, answering "No" to the question
// whether to stop it until 45 seconds have passed and "Yes" then, as a user who lets it run
// would; then measures the heap and the resident memory, and times the next RUN of a short
// program (emptying the pane and running it).
#include "bench/run_pane_section.h"

#include "bench/process_memory.h"
#include "editors/Programming.h"
#include "editors/dialog_script_host.h"
#include "platform/forms/message_box.h"
#include "platform/forms/text_box.h"
#include "tools/probe/window_session.h"
#include "tools/ui_driver/pending_events.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>

namespace bench {

namespace {

constexpr qint64 OutputMilliseconds = 45000;
constexpr double Megabyte = 1024.0 * 1024.0;

const QString ForeverProgram =
    QStringLiteral("START\r\nDO\r\nPRINT \"Line \" & J & \" of a program that prints forever\"\r\n"
                   "J = J + 1\r\nLOOP\r\nFINISH");
const QString ShortProgram = QStringLiteral("START\r\nPRINT 1\r\nFINISH");

Result failed(const QString& name, const QString& why) {
    Result result;
    result.name = name;
    result.agrees = false;
    result.note = why;
    return result;
}

} // namespace

QList<Result> runRunPaneSection(const Options& options) {
    const QString outputCase = QStringLiteral("run pane after 45 s of output");
    const QString nextRunCase = QStringLiteral("next RUN after 45 s of output");
    if (!options.onlyCase.isEmpty() && options.onlyCase != outputCase &&
        options.onlyCase != nextRunCase)
        return {};
    probe::WindowSession session;
    QString error;
    auto* workbench = qobject_cast<Programming*>(
        session.openWindow(Programming::formName(), std::nullopt, error));
    if (workbench == nullptr)
        return {failed(outputCase, QStringLiteral("not opened: ") + error)};
    ui_driver::runPendingEvents();
    const double heapBefore = heapInUse();

    QElapsedTimer running;
    int questions = 0;
    const vb::MessageBoxResponder sessionResponder =
        vb::setMessageBoxResponder([&](const vb::MessageBoxRequest& request) {
            if (request.title == StopQuestionTitle) {
                ++questions;
                const bool stop = running.elapsed() >= OutputMilliseconds;
                return vb::MessageBoxAnswer{stop ? vb::vbYes : vb::vbNo, {}};
            }
            // Any other question (whether to save the changed program on closing) is answered
            // "No", so that nothing is written and no file dialog waits.
            const int buttons = request.style & 0xF;
            if (buttons == vb::vbYesNo || buttons == vb::vbYesNoCancel)
                return vb::MessageBoxAnswer{vb::vbNo, {}};
            return vb::MessageBoxAnswer{probe::defaultButtonOf(request.style), {}};
        });
    workbench->Program->SetText(ForeverProgram);
    running.start();
    workbench->RunButton->Click();
    const double outputMilliseconds = double(running.nsecsElapsed()) / 1e6;
    ui_driver::runPendingEvents();
    const auto* pane = workbench->RunProg->findChild<QPlainTextEdit*>();
    const int rows = pane != nullptr ? pane->blockCount() : 0;
    const double heapAfterOutput = heapInUse();
    const double residentAfterOutput = residentMemory();

    workbench->Program->SetText(ShortProgram);
    QElapsedTimer nextRun;
    nextRun.start();
    workbench->RunButton->Click();
    ui_driver::runPendingEvents();
    const double nextRunMilliseconds = double(nextRun.nsecsElapsed()) / 1e6;
    const bool nextRunShown = workbench->RunProg->Text() == QStringLiteral("\r\n1");
    workbench->Unload();
    ui_driver::runPendingEvents();
    vb::setMessageBoxResponder(sessionResponder);
    session.takeShownBoxes();

    Result output;
    output.name = outputCase;
    output.milliseconds = outputMilliseconds;
    output.agrees = questions > 0 && rows > 0;
    output.note = QStringLiteral("%1 rows kept in the pane; heap %2 MB more than before the run; "
                                 "resident memory %3 MB (%4 stop questions answered)")
                      .arg(rows)
                      .arg((heapAfterOutput - heapBefore) / Megabyte, 0, 'f', 1)
                      .arg(residentAfterOutput / Megabyte, 0, 'f', 1)
                      .arg(questions);
    Result next;
    next.name = nextRunCase;
    next.milliseconds = nextRunMilliseconds;
    next.agrees = nextRunShown;
    next.note = nextRunShown ? QStringLiteral("the pane emptied and the short program's row shown")
                             : QStringLiteral("the short program's row was not shown");
    return {output, next};
}

} // namespace bench
