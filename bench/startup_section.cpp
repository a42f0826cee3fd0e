// Timing Korvane's start-up and the floor program's as whole processes.
#include "bench/startup_section.h"

#include "bench/first_paint.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QScreen>
#include <algorithm>
#include <optional>

namespace bench {

namespace {

// Korvane's start-up against the floor's, at the same screen size, and its memory.
constexpr double StartUpTargetRatio = 1.15;
constexpr double ResidentTargetMegabytes = 45;

struct StartUp {
    double firstPaint = 0;        // ms from the start of the process to its first paint
    double allPainted = 0;        // to every window it has shown painted
    double residentMegabytes = 0; // peak resident memory by then
    QString windowSize;           // the main window's size at its first paint, "WxH"
};

// Starts the program and reads its paint report; nothing when it did not report.
std::optional<StartUp> timeProcess(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const double started = monotonicMilliseconds();
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return std::nullopt;
    const QList<QByteArray> report = process.readAllStandardOutput().trimmed().split(' ');
    if (report.size() != 5 || report[0] != "painted")
        return std::nullopt;
    return StartUp{report[1].toDouble() - started, report[2].toDouble() - started,
                   report[3].toDouble() / 1024.0, QString::fromLatin1(report[4])};
}

// The main-window sizes the runs painted at, "WxH" or "WxH, WxH" when they differ.
QString paintedSizes(const QList<StartUp>& runs) {
    QStringList sizes;
    for (const StartUp& run : runs) {
        if (!sizes.contains(run.windowSize))
            sizes.append(run.windowSize);
    }
    return sizes.join(QStringLiteral(", "));
}

double median(QList<double> values) {
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

QList<Result> runStartUpSection(const Options& options) {
    const QString directory = QCoreApplication::applicationDirPath();
    const QString korvane = QDir(directory).filePath(QStringLiteral("korvane-bench-startup"));
    const QString floor = QDir(directory).filePath(QStringLiteral("korvane-bench-floor"));
    // Side by side: the two alternate, so that a busy moment of the machine hits both.
    QList<StartUp> korvaneRuns;
    QList<StartUp> floorRuns;
    const int runs = std::max(5, options.repetitions);
    for (int run = 0; run < runs; ++run) {
        if (const auto startUp = timeProcess(korvane, {}))
            korvaneRuns.append(*startUp);
        if (const auto startUp = timeProcess(floor, {}))
            floorRuns.append(*startUp);
    }
    if (korvaneRuns.isEmpty() || floorRuns.isEmpty())
        return {Result{QStringLiteral("start-up"),
                       0,
                       std::nullopt,
                       {},
                       false,
                       QStringLiteral("a start-up process did not report its first paint")}};
    const auto medianOf = [](const QList<StartUp>& all, double StartUp::*field) {
        QList<double> values;
        for (const StartUp& one : all)
            values.append(one.*field);
        return median(values);
    };
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QString where = QStringLiteral("%1 at %2 x %3")
                              .arg(QGuiApplication::platformName())
                              .arg(screen ? screen->size().width() : 0)
                              .arg(screen ? screen->size().height() : 0);
    // A floor that painted a smaller window than Korvane's did less work: no fair comparison.
    const QString korvaneSizes = paintedSizes(korvaneRuns);
    const QString floorSizes = paintedSizes(floorRuns);
    const bool sameSize = korvaneSizes == floorSizes;
    const QString sizes = sameSize ? QStringLiteral("; both main windows %1").arg(korvaneSizes)
                                   : QStringLiteral("; NOT COMPARABLE: Korvane's main window "
                                                    "painted at %1, the floor's at %2")
                                         .arg(korvaneSizes, floorSizes);
    const auto compared = [&](const QString& name, double StartUp::*field) {
        const double own = medianOf(korvaneRuns, field);
        const double reference = medianOf(floorRuns, field);
        const bool onTarget = sameSize && own <= StartUpTargetRatio * reference;
        return Result{name,
                      own,
                      reference,
                      QStringLiteral("floor"),
                      onTarget,
                      QStringLiteral("median of %1 processes each, %2%3; goal ratio %4%5")
                          .arg(runs)
                          .arg(where, sizes)
                          .arg(StartUpTargetRatio)
                          .arg(onTarget ? QString() : QStringLiteral("; OVER TARGET"))};
    };
    const double megabytes = medianOf(korvaneRuns, &StartUp::residentMegabytes);
    const bool memoryOnTarget = megabytes <= ResidentTargetMegabytes;
    Result memory{QStringLiteral("peak resident MiB"),
                  megabytes,
                  std::nullopt,
                  {},
                  memoryOnTarget,
                  QStringLiteral("VmHWM once every window of start-up has painted; goal %1 MiB%2")
                      .arg(ResidentTargetMegabytes)
                      .arg(memoryOnTarget ? QString() : QStringLiteral("; OVER TARGET"))};
    return {compared(QStringLiteral("first paint"), &StartUp::firstPaint),
            compared(QStringLiteral("all windows painted"), &StartUp::allPainted), memory};
}

} // namespace bench
