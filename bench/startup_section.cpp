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
// Pairs of runs at the least: the median and quartiles of fewer would move with one slow run.
constexpr int MinimumPairs = 21;

struct StartUp {
    double firstPaint = 0;        // ms from the start of the process to its first paint
    double allPainted = 0;        // to every window it has shown painted
    double residentMegabytes = 0; // peak resident memory by then
    QString windowSize;           // the main window's size at its first paint, "WxH"
    // The processor time the process had used by each: what else the machine is busy with
    // moves it less than the times on the clock.
    double firstPaintProcessor = 0;
    double allPaintedProcessor = 0;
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
    if (report.size() != 7 || report[0] != "painted")
        return std::nullopt;
    return StartUp{report[1].toDouble() - started, report[2].toDouble() - started,
                   report[3].toDouble() / 1024.0,  QString::fromLatin1(report[4]),
                   report[5].toDouble(),           report[6].toDouble()};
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

// One run of Korvane and one of the floor, taken back to back: whatever load the machine
// carries at that moment weighs on both, so their ratio holds where their times do not.
struct PairedRun {
    StartUp korvane;
    StartUp floor;
};

// `pairs` pairs, interleaved; a pair whose either process did not report is left out. The
// order inside a pair alternates, so that neither program always runs second, after the
// other has warmed the shared libraries and the font cache.
QList<PairedRun> timePairs(const QString& korvane, const QString& floor, int pairs) {
    QList<PairedRun> runs;
    for (int pair = 0; pair < pairs; ++pair) {
        const bool korvaneFirst = pair % 2 == 0;
        const auto first = timeProcess(korvaneFirst ? korvane : floor, {});
        const auto second = timeProcess(korvaneFirst ? floor : korvane, {});
        if (first && second)
            runs.append(korvaneFirst ? PairedRun{*first, *second} : PairedRun{*second, *first});
    }
    return runs;
}

// The median of the paired ratios, and how far they spread: the lowest and highest, and the
// middle half of them (the quartiles).
struct RatioSpread {
    double median = 0;
    double lowest = 0;
    double lowerQuartile = 0;
    double upperQuartile = 0;
    double highest = 0;
};

RatioSpread spreadOf(QList<double> ratios) {
    std::sort(ratios.begin(), ratios.end());
    const qsizetype half = ratios.size() / 2;
    // The quartiles are the medians of the lower and the upper half (the middle one left out
    // of both when the count is odd).
    return {median(ratios), ratios.first(), median(ratios.first(half)), median(ratios.last(half)),
            ratios.last()};
}

} // namespace

QList<Result> runStartUpSection(const Options& options) {
    const QString directory = QCoreApplication::applicationDirPath();
    const QString korvane = QDir(directory).filePath(QStringLiteral("korvane-bench-startup"));
    const QString floor = QDir(directory).filePath(QStringLiteral("korvane-bench-floor"));
    const int pairs = std::max(MinimumPairs, options.repetitions);
    const QList<PairedRun> runs = timePairs(korvane, floor, pairs);
    if (runs.isEmpty())
        return {Result{QStringLiteral("start-up"),
                       0,
                       std::nullopt,
                       {},
                       false,
                       QStringLiteral("a start-up process did not report its first paint")}};
    QList<StartUp> korvaneRuns;
    QList<StartUp> floorRuns;
    for (const PairedRun& run : runs) {
        korvaneRuns.append(run.korvane);
        floorRuns.append(run.floor);
    }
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
    const auto pairedRatios = [&](double StartUp::*field) {
        QList<double> ratios;
        for (const PairedRun& run : runs)
            ratios.append(run.korvane.*field / run.floor.*field);
        return spreadOf(ratios);
    };
    const auto compared = [&](const QString& name, double StartUp::*field,
                              double StartUp::*processorField) {
        const RatioSpread spread = pairedRatios(field);
        const RatioSpread processor = pairedRatios(processorField);
        const bool onTarget = sameSize && spread.median <= StartUpTargetRatio;
        return Result{name,
                      medianOf(korvaneRuns, field),
                      medianOf(floorRuns, field),
                      QStringLiteral("floor"),
                      onTarget,
                      QStringLiteral("ratio: median of %1 interleaved pairs' ratios, spread "
                                     "%2-%3 (middle half %4-%5); processor time ratio %10 "
                                     "(middle half %11-%12); times: medians, %6%7; goal "
                                     "ratio %8%9")
                          .arg(runs.size())
                          .arg(spread.lowest, 0, 'f', 2)
                          .arg(spread.highest, 0, 'f', 2)
                          .arg(spread.lowerQuartile, 0, 'f', 2)
                          .arg(spread.upperQuartile, 0, 'f', 2)
                          .arg(where, sizes)
                          .arg(StartUpTargetRatio)
                          .arg(onTarget ? QString() : QStringLiteral("; OVER TARGET"))
                          .arg(processor.median, 0, 'f', 2)
                          .arg(processor.lowerQuartile, 0, 'f', 2)
                          .arg(processor.upperQuartile, 0, 'f', 2),
                      spread.median};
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
    return {compared(QStringLiteral("first paint"), &StartUp::firstPaint,
                     &StartUp::firstPaintProcessor),
            compared(QStringLiteral("all windows painted"), &StartUp::allPainted,
                     &StartUp::allPaintedProcessor),
            memory};
}

} // namespace bench
