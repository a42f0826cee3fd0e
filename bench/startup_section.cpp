// Timing Korvane's start-up and the floor program's as whole processes.
#include "bench/startup_section.h"

#include "app/window_list.h"
#include "bench/first_paint.h"
#include "contents/contents_search.h"
#include "platform/forms/application_setup.h"
#include "platform/forms/form_registry.h"
#include "shell/mdi_form1.h"
#include "shell/toolbar_images.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <algorithm>
#include <optional>

namespace bench {

namespace {

struct StartUp {
    double milliseconds = 0;
    double residentMegabytes = 0;
};

// Starts the program and reads its first-paint report; nothing when it did not report.
std::optional<StartUp> timeProcess(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const double started = monotonicMilliseconds();
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return std::nullopt;
    const QList<QByteArray> report = process.readAllStandardOutput().trimmed().split(' ');
    if (report.size() != 3 || report[0] != "painted")
        return std::nullopt;
    return StartUp{report[1].toDouble() - started, report[2].toDouble() / 1024.0};
}

double median(QList<double> values) {
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int runStartUpChild(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvane"));
    vb::configureApplication();
    QApplication::setWindowIcon(programIcon());
    MDIForm1 frame;
    vb::FormRegistry registry(frame);
    registerWindows(registry);
    frame.setSearchSteps(SearchBack_Click, SearchForward_Click);
    reportFirstPaint(frame);
    frame.Show();
    return QApplication::exec();
}

QList<Result> runStartUpSection(const Options& options) {
    const QString directory = QCoreApplication::applicationDirPath();
    const QString korvane = QCoreApplication::applicationFilePath();
    const QString floor = QDir(directory).filePath(QStringLiteral("korvane-bench-floor"));
    // Side by side: the two alternate, so that a busy moment of the machine hits both.
    QList<double> korvaneTimes;
    QList<double> floorTimes;
    QList<double> resident;
    const int runs = std::max(5, options.repetitions);
    for (int run = 0; run < runs; ++run) {
        if (const auto startUp = timeProcess(korvane, {QString::fromLatin1(StartUpChildOption)})) {
            korvaneTimes.append(startUp->milliseconds);
            resident.append(startUp->residentMegabytes);
        }
        if (const auto startUp = timeProcess(floor, {}))
            floorTimes.append(startUp->milliseconds);
    }
    if (korvaneTimes.isEmpty() || floorTimes.isEmpty())
        return {Result{QStringLiteral("start-up"),
                       0,
                       std::nullopt,
                       {},
                       false,
                       QStringLiteral("a start-up process did not report its first paint")}};
    Result startUp{QStringLiteral("start-up"),
                   median(korvaneTimes),
                   median(floorTimes),
                   QStringLiteral("floor"),
                   true,
                   QStringLiteral("median of %1 processes each; target ratio 2").arg(runs)};
    const double megabytes = median(resident);
    Result memory{QStringLiteral("resident MB"),
                  0,
                  std::nullopt,
                  {},
                  megabytes < 60,
                  QStringLiteral("%1 MB resident after start-up; target under 60 MB")
                      .arg(megabytes, 0, 'f', 1)};
    return {startUp, memory};
}

} // namespace bench
