// The chart sweep: every sub-topic of every topic window that fills a chart takes the extreme
// values 0, 1E-30, 1E30, 1E300 and -1E300 in each value field, and then shows its chart. A
// calculation that overflows or has no value gives the chart no number to draw: the window
// must then refuse the entry or say so, never show an empty chart without a word. Every
// chart in view is checked: the window's own and the chart window the toolbar opens.
#include "contents/topic_ranges.h"
#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"
#include "platform/graphics/chart.h"
#include "tests/support/korvane_test_main.h"
#include "tests/tools/sweep_rows.h"
#include "tools/probe/window_session.h"
#include "tools/probe/window_snapshot.h"

#include <QTest>
#include <memory>

namespace {

// Every topic window whose sub-topics fill a chart.
const char* const ChartWindows[] = {
    "OhmsLaw",     "CircuitTheorems", "Capacitors",         "Inductors",
    "RCLseries",   "RCLparallel",     "BipolarTransistors", "TransistorConfigurations",
    "MotionForce", "Graphing",        "DataAnalysis"};

// The chart window the main toolbar's chart button opens.
const QString ChartWindow = QStringLiteral("Plotform");

struct ExtremeValue {
    const char* name;
    QString keys;
};

QList<ExtremeValue> extremeValues() {
    return {{"0", QStringLiteral("0")},
            {"1E-30", sweep::powerOfTen(-30)},
            {"1E30", sweep::powerOfTen(30)},
            {"1E300", sweep::powerOfTen(300)},
            {"-1E300", QStringLiteral("-") + sweep::powerOfTen(300)}};
}

// Whether the chart holds a number to draw.
bool holdsANumber(const vb::Chart& chart) {
    for (const auto& row : chart.model().values) {
        for (const std::optional<double>& value : row) {
            if (value.has_value())
                return true;
        }
    }
    return false;
}

// The charts in view: the window's own and those of the chart window.
QList<const vb::Chart*> chartsInView(probe::WindowSession& session, const vb::Form& window) {
    QList<const vb::Chart*> charts;
    for (const vb::Chart* chart : window.findChildren<const vb::Chart*>()) {
        if (chart->isVisibleTo(&window))
            charts.append(chart);
    }
    if (const vb::Form* chartWindow = session.registry().loaded(ChartWindow)) {
        for (const vb::Chart* chart : chartWindow->findChildren<const vb::Chart*>()) {
            if (chartWindow->isVisible() && chart->isVisibleTo(chartWindow))
                charts.append(chart);
        }
    }
    return charts;
}

} // namespace

class ChartSweep : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void emptyChartsAreExplained_data();
    void emptyChartsAreExplained();

private:
    // What is wrong after `keys` were entered in field `index` of the position's window, or
    // nothing.
    QString enterAndCheck(int position, int index, const QString& keys);

    std::unique_ptr<probe::WindowSession> session_;
    int chartsChecked_ = 0; // charts in view after an entry the window took
};

void ChartSweep::initTestCase() {
    sweep::muteRaiseWarnings();
    session_ = std::make_unique<probe::WindowSession>();
    session_->takeShownBoxes();
}

void ChartSweep::cleanupTestCase() {
    session_.reset();
}

void ChartSweep::emptyChartsAreExplained_data() {
    QTest::addColumn<QString>("window");
    for (const char* window : ChartWindows)
        QTest::newRow(window) << QString::fromLatin1(window);
}

QString ChartSweep::enterAndCheck(int position, int index, const QString& keys) {
    QString error;
    session_->registry().unload(ChartWindow);
    vb::Form* window = session_->openPosition(position, error);
    if (window == nullptr)
        return error;
    session_->takeShownBoxes();
    if (!session_->enterValue(*window, index, keys, {}, error))
        return error;
    bool told = !session_->takeShownBoxes().isEmpty();
    // The toolbar's chart button, where the sub-topic has one.
    if (session_->clickToolbarButton(5, error))
        told |= !session_->takeShownBoxes().isEmpty();
    if (!session_->lastEntryCommitted() || told)
        return {};
    for (const vb::Chart* chart : chartsInView(*session_, *window)) {
        ++chartsChecked_;
        if (chart->RowCount() > 0 && !holdsANumber(*chart))
            return QStringLiteral("%1 shows no point and nothing says why")
                .arg(chart->objectName());
    }
    return {};
}

void ChartSweep::emptyChartsAreExplained() {
    QFETCH(QString, window);
    const contents::TopicRange* range = contents::topicRangeOfWindow(window);
    QVERIFY(range != nullptr);
    QStringList failures;
    int charted = 0;
    chartsChecked_ = 0;
    for (int position = range->first; position <= range->last; ++position) {
        QString error;
        vb::Form* opened = session_->openPosition(position, error);
        QVERIFY2(opened != nullptr, qPrintable(error));
        if (!chartsInView(*session_, *opened).isEmpty() || session_->clickToolbarButton(5, error))
            ++charted;
        const probe::WindowSnapshot initial = probe::takeSnapshot(*opened, position);
        for (const probe::ValueField& field : initial.values) {
            const QList<ExtremeValue> values = extremeValues();
            for (const ExtremeValue& value : values) {
                const QString problem = enterAndCheck(position, field.index, value.keys);
                if (!problem.isEmpty())
                    failures.append(
                        QStringLiteral("position %1, field %2 (%3) = %4: %5")
                            .arg(position)
                            .arg(field.index)
                            .arg(field.button, QString::fromLatin1(value.name), problem));
            }
        }
    }
    // The window did show charts: the sweep watched what it was meant to watch.
    QVERIFY2(charted > 0, "no sub-topic showed a chart");
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("\n  "))));
    // A window whose charts no value entry fills (its data comes another way, or every
    // extreme entry was refused or explained) has nothing for this sweep to check: said so
    // in the results rather than passed.
    if (chartsChecked_ == 0)
        QSKIP("no entry the window took left a chart in view");
    qInfo("%d charts checked", chartsChecked_);
}

KORVANE_TEST_MAIN(ChartSweep)
#include "tst_chart_sweep.moc"
