// The data analysis window opened through the contents and worked through its action buttons
// and the value-entry dialog: each sub-topic's buttons, fields and toolbar, data that stays the
// same on every redraw until the user asks for new data, the probability games, the quartile
// views with the calculations button, the entry limits, the two charts, and screenshots.
#include "common/framework/activation.h"
#include "common/shared_state.h"
#include "platform/forms/form_registry.h"
#include "platform/graphics/chart.h"
#include "platform/graphics/clipboard.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/random.h"
#include "shell/plotform.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/electrical_fundamentals/shared_windows_for_tests.h"
#include "tests/topics/lines_through_texts.h"
#include "topics/statistics_finance/DataAnalysis.h"

#include <QMap>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr int FirstPosition = 544; // sub-topic 0; the others follow in order
constexpr int NoChart = PrintBit | CopyBit | NotesBit | CalcsBit;

class Fixture : public korvane::test::TopicFixture<DataAnalysis> {
public:
    Fixture() {
        electrical::test::registerSharedWindows(registry);
        vb::seedRandomForTests(78);
    }
    ~Fixture() { vb::resetRandomForTests(); }
    DataAnalysis& open(int subTopic) { return openPosition(FirstPosition + subTopic); }
    Plotform* chart() { return qobject_cast<Plotform*>(registry.loaded(Plotform::formName())); }
};

QString everything(const DataAnalysis& window) {
    return printedLine(*window.Picture1) + QStringLiteral(" | ") + printedLine(*window.Calcbox);
}

bool shows(const vb::PictureBox& picture, const QString& text) {
    return printedTexts(picture).contains(text);
}

int countOf(const vb::PictureBox& picture, const QString& text) {
    return static_cast<int>(printedTexts(picture).count(text));
}

// The whole numbers a picture printed on their own, in ascending order.
QList<int> wholeNumbers(const vb::PictureBox& picture) {
    QList<int> numbers;
    for (const QString& text : printedTexts(picture)) {
        bool isNumber = false;
        const int n = text.toInt(&isNumber);
        if (isNumber)
            numbers.append(n);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

void click(DataAnalysis& window, int trigger) {
    korvane::test::clickButton(window.Trigger[trigger]);
}

// The shown toolbar buttons, as "1 2 3 4 6 7".
QString toolbarShown(Fixture& fixture) {
    return electrical::test::shownButtons(*fixture.toolbar);
}

bool enterWithBox(DataAnalysis& window, int index, const QString& entry, const QString& message) {
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK, message);
    const bool entered = vb::test::enterValue(window, index, entry);
    vb::test::runPendingEvents();
    return entered && boxes.allAnswered();
}

QString restricted(const QString& value) {
    return QStringLiteral("Your input value is out of range and has been restricted to ") + value;
}

QString atLeast(const QString& value) {
    return QStringLiteral("Your input value is out of range and has been restricted to ") + value;
}

} // namespace

class TestDataAnalysis : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void setUpOfEachSubTopic_data();
    void setUpOfEachSubTopic();
    void redrawsShowTheSameData_data();
    void redrawsShowTheSameData();
    void theDataButtonMakesNewData_data();
    void theDataButtonMakesNewData();
    void frequenciesStepThroughTheMeasures();
    void coinsAndTheirButton();
    void pointerGameOfEightTries();
    void diceThrowsAndLimits();
    void quartileViewsAndTheCalculationsButton();
    void cumulativeClassesFollowTheRange();
    void cumulativeAxisNamesTheWholeCount();
    void cumulativeValuesShownAreTheCountedData();
    void evenDistributionKeepsItsFractions();
    void evenDistributionRowsWorkOutAsPrinted();
    void pieAnglesWorkOutFromTheSliceFactor();
    void samplingLimitsAndEqualSales();
    void samplingFormulasDrawTheirSignsBesideTheirTexts_data();
    void samplingFormulasDrawTheirSignsBesideTheirTexts();
    void correlationRowsAndScatter();
    void movingAverageFillsTheChartOnce();
    void movingAveragesStandOppositeTheMiddleWeek();
    void movingAverageTableHoldsEveryWeek_data();
    void movingAverageTableHoldsEveryWeek();
    void seasonalityLimitsAndChart();
    void sumsWorkOutAsPrinted();
    void tableColumnsReadInOneForm_data();
    void tableColumnsReadInOneForm();
    void pairsAreMadeAtLoad();
    void eachRunSeedsItsDataFromTheClock_data();
    void eachRunSeedsItsDataFromTheClock();
    void screenshots();
};

void TestDataAnalysis::setUpOfEachSubTopic_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("triggers"); // captions of the shown action buttons
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("chart");
    QTest::newRow("frequency") << 0 << "Frequency Distribution"
                               << QStringList{"Random Values", "Calculate Median"} << QStringList{}
                               << false;
    QTest::newRow("deviation") << 1 << "Standard Deviation" << QStringList{"Random Values"}
                               << QStringList{} << false;
    QTest::newRow("pie") << 2 << "Pie Chart" << QStringList{"Random Values"} << QStringList{}
                         << false;
    QTest::newRow("tree") << 3 << "Probability Tree" << QStringList{"Toss Coins", "One Coin"}
                          << QStringList{} << false;
    QTest::newRow("addition") << 4 << "Probability Addition Law"
                              << QStringList{"Pointer", "New Balls"} << QStringList{} << false;
    QTest::newRow("multiplication")
        << 5 << "Probability Multiplication Law" << QStringList{"Throw Dice", "Reset Score"}
        << QStringList{"2", "?"} << false;
    QTest::newRow("quartiles") << 6 << "Quartiles" << QStringList{"Arrange values"}
                               << QStringList{"25", "480"} << false;
    QTest::newRow("cumulative") << 7 << "Cumulative Frequency, Box Plot"
                                << QStringList{"New Values"} << QStringList{"480"} << false;
    QTest::newRow("even") << 8 << "Continuous Even Distribution"
                          << QStringList{"Random Values", "Rounded Values"}
                          << QStringList{"(-25)", "50"} << false;
    QTest::newRow("sampling") << 9 << "Sampling Theory" << QStringList{"New Values"}
                              << QStringList{"24", "0.80"} << false;
    QTest::newRow("correlation") << 10 << "Correlation Analysis"
                                 << QStringList{"New Values", "Show Scatter"} << QStringList{"5"}
                                 << false;
    QTest::newRow("moving average")
        << 11 << "Moving Average" << QStringList{"New Values"} << QStringList{"20", "5"} << true;
    QTest::newRow("seasonality") << 12 << "Seasonality" << QStringList{"Random Values"}
                                 << QStringList{"12"} << true;
}

void TestDataAnalysis::setUpOfEachSubTopic() {
    QFETCH(int, subTopic);
    QFETCH(QString, heading);
    QFETCH(QStringList, triggers);
    QFETCH(QStringList, fields);
    QFETCH(bool, chart);
    Fixture fixture;
    vb::test::MessageBoxResponder noBoxes;
    DataAnalysis& window = fixture.open(subTopic);
    QCOMPARE(window.Caption(), QStringLiteral("DATA ANALYSIS: ") + heading);
    for (int k = 0; k < 2; ++k) {
        QCOMPARE(window.Trigger[k].Visible(), k < triggers.size());
        if (k < triggers.size())
            QCOMPARE(window.Trigger[k].Caption(), triggers[k]);
    }
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(window.InputLabel[i].Visible(), i < fields.size());
        if (i < fields.size() && fields[i] != QStringLiteral("?"))
            QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    }
    // The quartiles open on their lists, which have no calculations to show.
    const int calcs = subTopic == 6 ? 0 : CalcsBit;
    const int expectedMask = (NoChart & ~CalcsBit) | calcs | (chart ? GraphBit : 0);
    QCOMPARE(ToolbarMask[DataAnalysis::FormNumber], expectedMask);
    QCOMPARE(toolbarShown(fixture),
             QStringLiteral("1 2 3") + (calcs != 0 ? QStringLiteral(" 4") : QString()) +
                 (chart ? QStringLiteral(" 5") : QString()) + QStringLiteral(" 6 7"));
    const Plotform* plot = fixture.chart();
    QCOMPARE(plot != nullptr && !plot->MSChart1->model().xTitle.isEmpty(), chart);
    QVERIFY(!printedTexts(*window.Picture1).isEmpty());
    QVERIFY(!everything(window).contains(QStringLiteral("nan")));
    QVERIFY(!everything(window).contains(QStringLiteral("inf")));
}

void TestDataAnalysis::redrawsShowTheSameData_data() {
    QTest::addColumn<int>("subTopic");
    for (int k = 0; k <= 12; ++k)
        QTest::newRow(qPrintable(QStringLiteral("sub-topic %1").arg(k))) << k;
}

// Resizing, printing, copying and scaling redraw: each must show what the screen shows.
void TestDataAnalysis::redrawsShowTheSameData() {
    QFETCH(int, subTopic);
    Fixture fixture;
    DataAnalysis& window = fixture.open(subTopic);
    const QString before = everything(window);
    window.resize(window.width() + 30, window.height());
    vb::test::runPendingEvents();
    QCOMPARE(everything(window), before);
    window.results();
    QCOMPARE(everything(window), before);
}

void TestDataAnalysis::theDataButtonMakesNewData_data() {
    QTest::addColumn<int>("subTopic");
    for (const int k : {0, 1, 2, 7, 9, 11, 12})
        QTest::newRow(qPrintable(QStringLiteral("sub-topic %1").arg(k))) << k;
}

void TestDataAnalysis::theDataButtonMakesNewData() {
    QFETCH(int, subTopic);
    Fixture fixture;
    DataAnalysis& window = fixture.open(subTopic);
    const QString before = everything(window);
    click(window, 0);
    QVERIFY(everything(window) != before);
}

void TestDataAnalysis::frequenciesStepThroughTheMeasures() {
    Fixture fixture;
    DataAnalysis& window = fixture.open(0);
    // The ten frequencies in the band add up to 100 and the values to 45.
    const QStringList calcs = printedTexts(*window.Calcbox);
    QVERIFY(calcs.contains(QStringLiteral("45")));
    QVERIFY(calcs.contains(QStringLiteral("100")));
    QCOMPARE(calcs.first(), QStringLiteral("Arithmetic Mean."));
    // The picture's median is the estimate from the mean and the mode, and says so; the middle
    // value itself is worked out with the button.
    const QStringList picture = printedTexts(*window.Picture1);
    QVERIFY(std::any_of(picture.begin(), picture.end(), [](const QString& text) {
        return text.startsWith(QStringLiteral("Estimated median = "));
    }));
    const QRegularExpression unnamedEstimate(QStringLiteral("^Median = \\d"));
    QVERIFY(std::none_of(picture.begin(), picture.end(), [&](const QString& text) {
        return unnamedEstimate.match(text).hasMatch();
    }));
    click(window, 1);
    QCOMPARE(window.Trigger[1].Caption(), QStringLiteral("Calculate Mode"));
    QVERIFY(shows(*window.Calcbox, QStringLiteral("Sorted Data.")));
    const QString median = printedLine(*window.Calcbox);
    click(window, 1);
    QCOMPARE(window.Trigger[1].Caption(), QStringLiteral("Calculate Mean"));
    QVERIFY(shows(*window.Calcbox, QStringLiteral("Value  Frequency.")));
    click(window, 1);
    QCOMPARE(window.Trigger[1].Caption(), QStringLiteral("Calculate Median"));
    QVERIFY(!window.Picture1->ToolTipText().isEmpty());
    QVERIFY(fixture.open(2).Picture1->ToolTipText().isEmpty());
    fixture.open(0);
    // New data keep the measure shown.
    click(window, 1);
    click(window, 0);
    QVERIFY(shows(*window.Calcbox, QStringLiteral("Sorted Data.")));
    QVERIFY(printedLine(*window.Calcbox) != median);
}

void TestDataAnalysis::coinsAndTheirButton() {
    Fixture fixture;
    DataAnalysis& window = fixture.open(3);
    QVERIFY(shows(*window.Picture1, QStringLiteral("Combinations = 8")));
    QCOMPARE(countOf(*window.Picture1, QStringLiteral("½")), 14);
    QVERIFY(shows(*window.Calcbox,
                  QStringLiteral("Two Heads, with three coins = .125 + .125 + .125 = .375")));
    click(window, 1);
    QCOMPARE(window.Trigger[1].Caption(), QStringLiteral("Two Coins"));
    QVERIFY(shows(*window.Picture1, QStringLiteral("Combinations = 2")));
    QVERIFY(shows(*window.Picture1, QStringLiteral("1st Coin.")));
    QVERIFY(!shows(*window.Picture1, QStringLiteral("2nd Coin.")));
    QCOMPARE(countOf(*window.Picture1, QStringLiteral("½")), 2);
    click(window, 1);
    QCOMPARE(window.Trigger[1].Caption(), QStringLiteral("Three Coins"));
    QVERIFY(shows(*window.Picture1, QStringLiteral("Combinations = 4")));
    click(window, 1);
    QCOMPARE(window.Trigger[1].Caption(), QStringLiteral("One Coin"));
}

void TestDataAnalysis::pointerGameOfEightTries() {
    Fixture fixture;
    DataAnalysis& window = fixture.open(4);
    const auto tries = [&] {
        return countOf(*window.Picture1, QStringLiteral("Hit.")) +
               countOf(*window.Picture1, QStringLiteral("Miss."));
    };
    QCOMPARE(tries(), 0);
    click(window, 1); // a new game: the button hides itself until the tries are used up
    QVERIFY(!window.Trigger[1].Visible());
    const QString balls = printedLine(*window.Picture1);
    for (int k = 1; k <= 8; ++k) {
        click(window, 0);
        QCOMPARE(tries(), k);
    }
    QVERIFY(printedLine(*window.Picture1).contains(QStringLiteral("Actual Score")));
    // The tries, score and balls are redrawn as they stand.
    const QString game = everything(window);
    window.results();
    QCOMPARE(everything(window), game);
    QVERIFY(printedLine(*window.Picture1).startsWith(balls.left(20)));
    // A ninth press plays nothing and offers new balls.
    click(window, 0);
    QCOMPARE(tries(), 8);
    QVERIFY(window.Trigger[1].Visible());
    click(window, 1);
    QCOMPARE(tries(), 0);
    QVERIFY(!printedLine(*window.Picture1).contains(QStringLiteral("Actual Score")));
    // Every set has a red ball, and the top line shows their probability.
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("Probability.")));
}

void TestDataAnalysis::diceThrowsAndLimits() {
    Fixture fixture;
    DataAnalysis& window = fixture.open(5);
    QVERIFY(shows(*window.Picture1, QStringLiteral("Throws = 1")));
    QVERIFY(shows(*window.Picture1, QStringLiteral("= 0.00002143347")));
    click(window, 0);
    QVERIFY(shows(*window.Picture1, QStringLiteral("Throws = 2")));
    // Resizing redraws the same throw without counting it.
    window.resize(window.width() + 20, window.height());
    vb::test::runPendingEvents();
    QVERIFY(shows(*window.Picture1, QStringLiteral("Throws = 2")));
    click(window, 1);
    QVERIFY(shows(*window.Picture1, QStringLiteral("Throws = 0")));
    QVERIFY(shows(*window.Picture1, QStringLiteral("Success = 0")));
    click(window, 0);
    QVERIFY(shows(*window.Picture1, QStringLiteral("Throws = 1")));

    QVERIFY(enterWithBox(window, 0, QStringLiteral("9"), restricted(QStringLiteral("6"))));
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("6"));
    QVERIFY(shows(*window.Picture1, QStringLiteral("Throws = 1")));
    QVERIFY(printedLine(*window.Calcbox).endsWith(QStringLiteral("= 1 46656")));
    // No dice, or a die's value of 0, is raised to 1 with the range message.
    QVERIFY(enterWithBox(window, 0, QStringLiteral("0"), atLeast(QStringLiteral("1"))));
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("1"));
    QCOMPARE(printedLine(*window.Calcbox), QStringLiteral("1 6 = 1 6"));
    QVERIFY(enterWithBox(window, 1, QStringLiteral("0"), atLeast(QStringLiteral("1"))));
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("1"));
    QCOMPARE(window.values.DiceValue, 1.0f);
    // A value in range is taken without a word.
    vb::test::MessageBoxResponder noBoxes;
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("4")));
    vb::test::runPendingEvents();
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("4"));
    QCOMPARE(window.values.DiceValue, 4.0f);
}

void TestDataAnalysis::quartileViewsAndTheCalculationsButton() {
    Fixture fixture;
    DataAnalysis& window = fixture.open(6);
    // A maximum below the minimum exchanges the two, and the user is told so: the entry
    // changed the other field too.
    {
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(QStringLiteral("Input changed."), vb::vbOK,
                            QStringLiteral("The maximum is below the minimum, so the two have "
                                           "been exchanged: the range is now 10 to 25"));
        QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("10")));
        vb::test::runPendingEvents();
        QVERIFY(boxes.allAnswered());
    }
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("10"));
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("25"));
    QVERIFY(shows(*window.Picture1, QStringLiteral("Random data values. Range  10 to  25.")));
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Arrange values"));
    QVERIFY(printedTexts(*window.Calcbox).isEmpty());
    QCOMPARE(toolbarShown(fixture), QStringLiteral("1 2 3 6 7"));
    const QList<int> listed = wholeNumbers(*window.Picture1); // as made, then arranged
    QCOMPARE(listed.size(), 96);
    click(window, 0);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Random values"));
    // The diagram arranges the same 48 values.
    QList<int> diagramTwice = wholeNumbers(*window.Picture1);
    QCOMPARE(diagramTwice.size(), 48);
    diagramTwice.append(diagramTwice);
    std::sort(diagramTwice.begin(), diagramTwice.end());
    QCOMPARE(diagramTwice, listed);
    QCOMPARE(toolbarShown(fixture), QStringLiteral("1 2 3 4 6 7"));
    const QStringList ranges = printedTexts(*window.Calcbox);
    QCOMPARE(ranges.size(), 4);
    QVERIFY(ranges[0].startsWith(QStringLiteral("Upper inter-quartile range ")));
    const QString diagram = everything(window);
    window.results(); // printing or copying the diagram shows the diagram again
    QCOMPARE(everything(window), diagram);
    // Activating the window again sets the toolbar from its mask, which follows the view.
    CurrentForm = &window;
    ActivateTopicForm(static_cast<std::int16_t>(ToolbarMask[DataAnalysis::FormNumber]));
    QCOMPARE(toolbarShown(fixture), QStringLiteral("1 2 3 4 6 7"));
    click(window, 0);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Arrange values"));
    QCOMPARE(toolbarShown(fixture), QStringLiteral("1 2 3 6 7"));

    QVERIFY(
        korvane::test::enterLimitedValue(window, 0, QStringLiteral("600"), QStringLiteral("25")));
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("25"));
    QVERIFY(
        korvane::test::enterLimitedValue(window, 1, QStringLiteral("1200"), QStringLiteral("999")));
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("999"));
}

// The classes run from 0 to the range with neither gap nor overlap.
void TestDataAnalysis::cumulativeClassesFollowTheRange() {
    Fixture fixture;
    DataAnalysis& window = fixture.open(7);
    const QString defaults = printedLine(*window.Calcbox);
    for (const QString& row : {QStringLiteral("0  to 48 "), QStringLiteral("49  to 96 "),
                               QStringLiteral("433  to 480 ")})
        QVERIFY2(defaults.contains(row), qPrintable(defaults));
    QVERIFY(shows(*window.Picture1, QStringLiteral("Median")) ||
            printedLine(*window.Picture1).contains(QStringLiteral("Median ")));
    QVERIFY(korvane::test::enterLimitedValue(window, 0, QStringLiteral("25"), {}));
    const QString table = printedLine(*window.Calcbox);
    for (const QString& row :
         {QStringLiteral("0  to 2 "), QStringLiteral("3  to 5 "), QStringLiteral("6  to 8 "),
          QStringLiteral("9  to 10 "), QStringLiteral("23  to 25 ")})
        QVERIFY2(table.contains(row), qPrintable(table));
    // Ten classes of whole numbers need a range of ten at least.
    QVERIFY(enterWithBox(window, 0, QStringLiteral("4"), atLeast(QStringLiteral("10"))));
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("10"));
    QVERIFY(printedLine(*window.Calcbox).contains(QStringLiteral("10  to 10 ")));
    QVERIFY(
        korvane::test::enterLimitedValue(window, 0, QStringLiteral("1500"), QStringLiteral("999")));
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("999"));
}

// The frequency axis is named at its top with the whole count, level with the polygon's last
// point, which reaches that count.
void TestDataAnalysis::cumulativeAxisNamesTheWholeCount() {
    Fixture fixture;
    DataAnalysis& window = fixture.open(7);
    // The table's cumulative figures, "69 + 36 = 105": the last is the whole count.
    int total = 0;
    const QRegularExpression sum(QStringLiteral("\\+ \\d+ = (\\d+)"));
    for (const QRegularExpressionMatch& match :
         sum.globalMatch(printedTexts(*window.Calcbox).join(QLatin1Char(' '))))
        total = std::max(total, match.captured(1).toInt());
    QVERIFY(total > 0);
    // The polygon: its first side magenta from the origin, the rest light red.
    double top = 1e9;
    for (const vb::LineShape& line : window.Picture1->drawList().lines())
        if (line.colour == vb::standardColour(13) || line.colour == vb::standardColour(12))
            top = std::min({top, line.from.y(), line.to.y()});
    QVERIFY(top < 1e9);
    bool named = false;
    for (const vb::TextShape& text : window.Picture1->drawList().texts())
        if (text.text == QString::number(total) && text.topLeft.x() < 260) {
            named = true;
            QVERIFY2(text.topLeft.y() <= top && top <= text.topLeft.y() + text.height,
                     qPrintable(QStringLiteral("%1 at %2, last point at %3")
                                    .arg(text.text)
                                    .arg(text.topLeft.y())
                                    .arg(top)));
        }
    QVERIFY(named);
    QVERIFY(!printedTexts(*window.Picture1).contains(QStringLiteral("999")) || total == 999);
}

// The values printed in grey round the polygon are of the data the table counts: no class holds
// more of them than its frequency, where an even spread of other values would put dozens in
// the end classes that count a handful.
void TestDataAnalysis::cumulativeValuesShownAreTheCountedData() {
    Fixture fixture;
    DataAnalysis& window = fixture.open(7);
    QVERIFY(korvane::test::enterLimitedValue(window, 0, QStringLiteral("25"), {}));
    // The table's rows, "3  to 5 21 21 + 2 = 23": the class and its frequency.
    struct Class {
        int lower, upper, frequency;
    };
    QList<Class> classes;
    const QRegularExpression row(QStringLiteral("(\\d+)  to (\\d+) (\\d+) \\d+ \\+"));
    for (const QRegularExpressionMatch& match : row.globalMatch(printedLine(*window.Calcbox)))
        classes.append(
            {match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()});
    QCOMPARE(classes.size(), 10);
    QList<int> shown;
    for (const vb::TextShape& text : window.Picture1->drawList().texts()) {
        bool isNumber = false;
        const int value = text.text.toInt(&isNumber);
        if (isNumber && text.colour == vb::standardColour(8)) // grey
            shown.append(value);
    }
    QVERIFY(shown.size() >= 100); // those the polygon's panel leaves in view
    for (const Class& c : classes) {
        const auto inClass = std::count_if(shown.begin(), shown.end(), [&](int value) {
            return c.lower <= value && value <= c.upper;
        });
        QVERIFY2(inClass <= c.frequency, qPrintable(QStringLiteral("%1 values shown from %2 to %3, "
                                                                   "a frequency of %4")
                                                        .arg(inClass)
                                                        .arg(c.lower)
                                                        .arg(c.upper)
                                                        .arg(c.frequency)));
    }
}

void TestDataAnalysis::evenDistributionKeepsItsFractions() {
    Fixture fixture;
    DataAnalysis& window = fixture.open(8);
    QVERIFY(shows(*window.Picture1, QStringLiteral("Lower Value = (-25)")));
    const QStringList actual = printedTexts(*window.Calcbox);
    QVERIFY(actual.first().startsWith(QStringLiteral("(50 - (-25) ) × .")));
    click(window, 1);
    QCOMPARE(window.Trigger[1].Caption(), QStringLiteral("Actual Values"));
    const QStringList rounded = printedTexts(*window.Calcbox);
    QVERIFY(rounded.first().startsWith(QStringLiteral("(50 + 1 - (-25) ) × .")));
    // The same fractions: the working differs only by the method's "+ 1".
    QCOMPARE(rounded.first().mid(rounded.first().indexOf(QStringLiteral("×"))),
             actual.first().mid(actual.first().indexOf(QStringLiteral("×"))));
    QVERIFY(korvane::test::enterLimitedValue(window, 0, QStringLiteral("-80"),
                                             QStringLiteral("(-50)")));
    QCOMPARE(window.values.LowerValue, -50.0f);
    QCOMPARE(window.Trigger[1].Caption(), QStringLiteral("Actual Values"));
}

// Each row of the distribution's working gives its whole number from the numbers as printed,
// by either method: (50 - (-25)) × f + (-25), then the nearest whole number, and
// (50 + 1 - (-25)) × f + (-25), then its whole part rounded down ("= 48.11, rounded down 48",
// where "= 48" alone is no value the step works out to). A fraction cut to two decimals broke
// that ("× .87 + (-25) = 41" works out to 40.25).
void TestDataAnalysis::evenDistributionRowsWorkOutAsPrinted() {
    Fixture fixture;
    DataAnalysis& window = fixture.open(8);
    static const QRegularExpression fractionOf(QStringLiteral("× +(\\.?\\d+) \\+ \\(-25\\)$"));
    for (const bool roundedDown : {false, true}) {
        if (roundedDown)
            click(window, 1);
        const QStringList texts = printedTexts(*window.Calcbox);
        int rows = 0;
        for (qsizetype i = 0; i + 1 < texts.size(); ++i) {
            const QRegularExpressionMatch match = fractionOf.match(texts.at(i));
            if (!match.hasMatch())
                continue;
            ++rows;
            const double fraction = match.captured(1).toDouble();
            const QString row = texts.mid(i, 2).join(QString());
            if (roundedDown) {
                // The value worked out, then its whole part: " = 48.11, rounded down 48".
                static const QRegularExpression result(
                    QStringLiteral("^ *= (-?\\d+\\.\\d+), rounded down (-?\\d+)$"));
                const QRegularExpressionMatch worked = result.match(texts.at(i + 1));
                QVERIFY2(worked.hasMatch(), qPrintable(row));
                const double value = worked.captured(1).toDouble();
                QVERIFY2(std::abs(76 * fraction - 25 - value) <= 0.005, qPrintable(row));
                QVERIFY2(std::floor(value) == worked.captured(2).toInt(), qPrintable(row));
                continue;
            }
            // The value worked out, then the nearest whole number, said in words:
            // " = -23.70, to the nearest whole number -24", where "= -24" alone is no value
            // the step works out to.
            static const QRegularExpression result(
                QStringLiteral("^ *= (-?\\d+\\.\\d+), to the nearest whole number (-?\\d+)$"));
            const QRegularExpressionMatch worked = result.match(texts.at(i + 1));
            QVERIFY2(worked.hasMatch(), qPrintable(row));
            const double value = worked.captured(1).toDouble();
            QVERIFY2(std::abs(75 * fraction - 25 - value) <= 0.005, qPrintable(row));
            QVERIFY2(std::lround(value) == worked.captured(2).toInt(), qPrintable(row));
        }
        QCOMPARE(rows, 20);
    }
}

// The slice factor shows three figures, and each slice's row works out from the printed
// numbers: the share is the value times the factor, within their rounding ("66 × 0.60 = 39°"
// worked out to 39.6), and the whole degrees it is drawn with stand apart from it, since they
// are rounded so that the ten make 360 ("16 × 0.717 = 12°" worked out to 11.47).
void TestDataAnalysis::pieAnglesWorkOutFromTheSliceFactor() {
    // Ten values whose whole degrees round one share of 11.47° up to 12°.
    const QList<int> values{56, 63, 4, 75, 86, 10, 16, 24, 87, 81};
    QList<float> draws;
    for (const int value : values)
        draws << (static_cast<float>(value) - 0.5f) / 100.0f;
    Fixture fixture;
    DataAnalysis& window = fixture.open(2);
    vb::scriptRandomForTests(draws);
    click(window, 0);
    static const QRegularExpression factorText(QStringLiteral("^ ?= (\\d+\\.\\d+)$"));
    static const QRegularExpression rowFactor(QStringLiteral("^× (\\d+\\.\\d+) =\\s*$"));
    static const QRegularExpression drawnText(QStringLiteral("^drawn as (\\d+)°$"));
    const QStringList texts = printedTexts(*window.Calcbox);
    QString factor;
    for (const QString& text : texts)
        if (const QRegularExpressionMatch match = factorText.match(text); match.hasMatch())
            factor = match.captured(1);
    QVERIFY2(!factor.isEmpty(), qPrintable(texts.join(u'|')));
    QCOMPARE(factor, QStringLiteral("0.7171"));
    QVERIFY(shows(*window.Picture1, QStringLiteral("Slice factor = ") + factor));
    const double halfFactorUnit = 0.5 * std::pow(10.0, -(factor.size() - factor.indexOf(u'.') - 1));
    int rows = 0;
    int drawnTotal = 0;
    for (qsizetype i = 1; i + 2 < texts.size(); ++i) {
        const QRegularExpressionMatch match = rowFactor.match(texts.at(i));
        if (!match.hasMatch())
            continue;
        QCOMPARE(match.captured(1), factor);
        const int value = texts.at(i - 1).toInt();
        QCOMPARE(value, values.at(rows));
        const QString row = texts.mid(i - 1, 4).join(u' ');
        QVERIFY2(texts.at(i + 1).endsWith(u'°'), qPrintable(row));
        const double share = QString(texts.at(i + 1)).remove(u'°').toDouble();
        const double low = value * (factor.toDouble() - halfFactorUnit);
        const double high = value * (factor.toDouble() + halfFactorUnit);
        QVERIFY2(share + 0.005 >= low && share - 0.005 <= high, qPrintable(row));
        const QRegularExpressionMatch drawn = drawnText.match(texts.at(i + 2));
        QVERIFY2(drawn.hasMatch(), qPrintable(row));
        const int degrees = drawn.captured(1).toInt();
        QVERIFY2(std::abs(share - degrees) < 1, qPrintable(row));
        drawnTotal += degrees;
        ++rows;
    }
    QCOMPARE(rows, 10);
    QCOMPARE(drawnTotal, 360);
    QVERIFY(texts.contains(QStringLiteral("11.47°")));
    // Each share shows four figures at most: the factor carries as many.
    const QString figures = QString(factor).remove(u'.').remove(QRegularExpression("^0+"));
    QVERIFY2(figures.size() >= 4, qPrintable(factor));
}

void TestDataAnalysis::samplingLimitsAndEqualSales() {
    Fixture fixture;
    DataAnalysis& window = fixture.open(9);
    QVERIFY(shows(*window.Picture1, QStringLiteral("more ...")));
    QVERIFY(enterWithBox(window, 0, QStringLiteral("3"), atLeast(QStringLiteral("5"))));
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("5"));
    QVERIFY(!shows(*window.Picture1, QStringLiteral("more ...")));
    QVERIFY(enterWithBox(window, 0, QStringLiteral("30"), restricted(QStringLiteral("24"))));
    QVERIFY(enterWithBox(window, 1, QStringLiteral("2"), restricted(QStringLiteral("1"))));
    QVERIFY(enterWithBox(window, 1, QStringLiteral("0.1"), atLeast(QStringLiteral("0.3"))));
    // Every shop selling the same number: no spread, the sample is the population.
    vb::scriptRandomForTests(QList<float>(24, 0.5f));
    click(window, 0);
    QVERIFY(shows(*window.Picture1,
                  QStringLiteral("Probability (fractional area under curve) = 100%")));
    QVERIFY(
        shows(*window.Calcbox, QStringLiteral("Probability of sample same as population. = 100%")));
    QVERIFY(!printedLine(*window.Calcbox).contains(QStringLiteral("nan")));
}

void TestDataAnalysis::samplingFormulasDrawTheirSignsBesideTheirTexts_data() {
    QTest::addColumn<QString>("piece");
    QTest::addColumn<float>("fontStep");
    const QString summed = QStringLiteral("(X - µ)²");
    const QString beforeRoot = QStringLiteral("tolerance ×");
    for (const float fontStep : {0.0f, 2.0f}) {
        QTest::addRow("summed term after its sigma, font step %g", double(fontStep))
            << summed << fontStep;
        QTest::addRow("tolerance before the root of N, font step %g", double(fontStep))
            << beforeRoot << fontStep;
    }
}

// The summation sign of the standard deviation and the root sign over N are drawn by hand: each
// stands between printed pieces of its formula, none over a text, and no text holds blanks
// left for a sign.
void TestDataAnalysis::samplingFormulasDrawTheirSignsBesideTheirTexts() {
    QFETCH(QString, piece);
    QFETCH(float, fontStep);
    Fixture fixture;
    DataAnalysis& window = fixture.open(9);
    FontStep = fontStep;
    window.results();
    FontStep = 0;
    const QStringList texts = printedTexts(*window.Picture1);
    QVERIFY2(!texts.filter(piece).isEmpty(), qPrintable(texts.join(u'|')));
    const QStringList crossings = korvane::test::linesThroughTexts(*window.Picture1, {piece});
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(u'\n')));
    for (const QString& text : texts)
        QVERIFY2(!text.trimmed().contains(QStringLiteral("  ")), qPrintable(text));
}

void TestDataAnalysis::correlationRowsAndScatter() {
    Fixture fixture;
    DataAnalysis& window = fixture.open(10);
    QVERIFY(shows(*window.Picture1, QStringLiteral("E")));
    QVERIFY(!shows(*window.Picture1, QStringLiteral("F")));
    QVERIFY(!shows(*window.Picture1, QStringLiteral("more ...")));
    const QString pairs = printedLine(*window.Picture1);
    QVERIFY(korvane::test::enterLimitedValue(window, 0, QStringLiteral("11"), {}));
    QVERIFY(shows(*window.Picture1, QStringLiteral("J")));
    QVERIFY(!shows(*window.Picture1, QStringLiteral("K")));
    QVERIFY(shows(*window.Picture1, QStringLiteral("more ...")));
    click(window, 1);
    QCOMPARE(window.Trigger[1].Caption(), QStringLiteral("Clear Scatter"));
    QVERIFY(shows(*window.Picture1, QStringLiteral("36")));
    click(window, 1);
    QCOMPARE(window.Trigger[1].Caption(), QStringLiteral("Show Scatter"));
    // The pairs stay until "New Values", through another sub-topic and back.
    fixture.open(9);
    DataAnalysis& again = fixture.open(10);
    QCOMPARE(printedLine(*again.Picture1), pairs);
    click(again, 0);
    QVERIFY(printedLine(*again.Picture1) != pairs);
    QVERIFY(enterWithBox(again, 0, QStringLiteral("3"), atLeast(QStringLiteral("5"))));
}

void TestDataAnalysis::movingAverageFillsTheChartOnce() {
    Fixture fixture;
    DataAnalysis& window = fixture.open(11);
    Plotform* plot = fixture.chart();
    QVERIFY(plot != nullptr);
    QCOMPARE(int(plot->MSChart1->model().rowLabels.size()), 21);
    QCOMPARE(plot->MSChart1->model().xTitle, QStringLiteral("Weeks"));
    QVERIFY(shows(*plot->Picture1, QStringLiteral("Weekly data")));
    QVERIFY(shows(*plot->Picture1, QStringLiteral("Moving average")));
    // Averages sit at week i − N div 2: weeks 0 to 2 and 19 to 20 have none.
    const auto& values = plot->MSChart1->model().values;
    QCOMPARE(values[2][1].value_or(-1), 0.0);
    QVERIFY(values[3][1].value_or(0) > 0);
    QVERIFY(values[18][1].value_or(0) > 0);
    QCOMPARE(values[19][1].value_or(-1), 0.0);

    // A redraw for a resize shows the same chart; new values make a new one.
    const vb::ChartModel before = plot->MSChart1->model();
    window.resize(window.width() + 40, window.height());
    vb::test::runPendingEvents();
    QVERIFY(fixture.chart()->MSChart1->model() == before);
    QVERIFY(shows(*fixture.chart()->Picture1, QStringLiteral("Weekly data")));
    click(window, 0);
    QVERIFY(fixture.chart()->MSChart1->model() != before);

    // Up to 50 weeks, each in the chart.
    QVERIFY(
        korvane::test::enterLimitedValue(window, 0, QStringLiteral("60"), QStringLiteral("50")));
    QCOMPARE(int(fixture.chart()->MSChart1->model().rowLabels.size()), 51);
    QVERIFY(enterWithBox(window, 0, QStringLiteral("12"), atLeast(QStringLiteral("15"))));
    QVERIFY(enterWithBox(window, 1, QStringLiteral("3"), atLeast(QStringLiteral("5"))));
    QVERIFY(
        korvane::test::enterLimitedValue(window, 1, QStringLiteral("40"), QStringLiteral("15")));
}

namespace {

// The tops of the numbers printed with their right edge between `left` and `right`, by the
// number they show.
QMap<double, double> numbersInColumn(const vb::PictureBox& picture, double left, double right) {
    QMap<double, double> tops;
    for (const vb::TextShape& text : picture.drawList().texts()) {
        const double edge = text.topLeft.x() + text.width;
        bool isNumber = false;
        const double number = text.text.toDouble(&isNumber);
        if (isNumber && edge > left && edge < right)
            tops.insert(number, text.topLeft.y());
    }
    return tops;
}

} // namespace

// Each average is written opposite the middle of its weeks: on a row for an odd number of
// points, midway between two rows for an even one.
void TestDataAnalysis::movingAveragesStandOppositeTheMiddleWeek() {
    Fixture fixture;
    DataAnalysis& window = fixture.open(11);
    const auto weekRows = [&] { return numbersInColumn(*window.Picture1, 70, 100); };
    const auto firstAverageTop = [&] {
        QList<double> tops = numbersInColumn(*window.Picture1, 275, 300).values();
        std::sort(tops.begin(), tops.end());
        return tops.isEmpty() ? -1.0 : tops.first();
    };
    // The worked example's week has a running sum before it: N + 1 or later.
    const auto exampleWeek = [&] {
        const QRegularExpression week(QStringLiteral("^Sum for week (\\d+) = "));
        return week.match(printedLine(*window.Calcbox)).captured(1).toInt();
    };
    QCOMPARE(firstAverageTop(), weekRows().value(3)); // weeks 1 to 5
    QVERIFY(exampleWeek() > 5);
    QVERIFY(korvane::test::enterLimitedValue(window, 1, QStringLiteral("6"), {}));
    const double midway = (weekRows().value(3) + weekRows().value(4)) / 2; // weeks 1 to 6
    QVERIFY2(std::abs(firstAverageTop() - midway) <= 1, qPrintable(QString::number(midway)));
    QVERIFY(exampleWeek() > 6);
    // With as many points as weeks there is one sum and no week before it to work from.
    QVERIFY(korvane::test::enterLimitedValue(window, 1, QStringLiteral("20"), {}));
    QVERIFY(shows(*window.Picture1, QStringLiteral("None: with as many points")));
    QVERIFY(printedLine(*window.Calcbox).startsWith(QStringLiteral("No example")));
    QVERIFY(!printedLine(*window.Calcbox).contains(QStringLiteral("Sum for week")));
}

// Every week up to the most allowed stands in the picture: each week's number, data and sum
// inside its height, no two numbers on one another, and the first window's brace and arrow
// through none of them; beyond 24 weeks in two columns.
void TestDataAnalysis::movingAverageTableHoldsEveryWeek_data() {
    QTest::addColumn<int>("weeks");
    QTest::addColumn<int>("points");
    QTest::newRow("the defaults, one column") << 20 << 5;
    QTest::newRow("24 weeks, one column") << 24 << 5;
    QTest::newRow("25 weeks, two columns") << 25 << 5;
    QTest::newRow("50 weeks") << 50 << 5;
    QTest::newRow("50 weeks, an even number of points") << 50 << 6;
    QTest::newRow("a first window longer than the first column") << 50 << 40;
    QTest::newRow("30 weeks of 20 points") << 30 << 20;
}

void TestDataAnalysis::movingAverageTableHoldsEveryWeek() {
    QFETCH(int, weeks);
    QFETCH(int, points);
    Fixture fixture;
    DataAnalysis& window = fixture.open(11);
    QVERIFY(korvane::test::enterLimitedValue(window, 0, QString::number(weeks), {}));
    QVERIFY(korvane::test::enterLimitedValue(window, 1, QString::number(points), {}));

    const vb::PictureBox& picture = *window.Picture1;
    QList<vb::TextShape> numbers;
    for (const vb::DrawEntry& entry : picture.drawList().entries()) {
        const auto* text = std::get_if<vb::TextShape>(&entry.shape);
        bool isNumber = false;
        if (text != nullptr && (text->text.toDouble(&isNumber), isNumber))
            numbers.append(*text);
    }
    // Each week's number, its data and, from week N on, its sum and average.
    QCOMPARE(int(numbers.size()), 2 * weeks + 2 * (weeks - points + 1));
    const auto glyphs = [](const vb::TextShape& text) {
        return QRectF(text.topLeft, QSizeF(text.width, text.height)).adjusted(1, 1, -1, -1);
    };
    for (const vb::TextShape& text : numbers)
        // A digit's line reaches below its ink by the descent a digit does not use: a unit
        // of it may pass the picture's edge.
        QVERIFY2(glyphs(text).bottom() <= picture.ScaleHeight() + 1, qPrintable(text.text));
    for (qsizetype a = 0; a < numbers.size(); ++a) {
        for (qsizetype b = a + 1; b < numbers.size(); ++b)
            QVERIFY2(!glyphs(numbers[a]).intersects(glyphs(numbers[b])),
                     qPrintable(numbers[a].text + QStringLiteral(" on ") + numbers[b].text));
    }
    const QStringList crossed = korvane::test::linesThroughTexts(picture);
    QVERIFY2(crossed.isEmpty(), qPrintable(crossed.join(QStringLiteral("; "))));
}

void TestDataAnalysis::seasonalityLimitsAndChart() {
    Fixture fixture;
    DataAnalysis& window = fixture.open(12);
    const vb::ChartModel& model = fixture.chart()->MSChart1->model();
    QCOMPARE(int(model.rowLabels.size()), 12);
    QCOMPARE(model.rowLabels[4], QStringLiteral("1"));
    QCOMPARE(model.rowLabels[7], QStringLiteral("4"));
    QVERIFY(shows(*window.Calcbox, QStringLiteral("Qtr. Avg.")));
    QVERIFY(enterWithBox(window, 0, QStringLiteral("2"), atLeast(QStringLiteral("4"))));
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("4"));
    QCOMPARE(int(fixture.chart()->MSChart1->model().rowLabels.size()), 4);
    QCOMPARE(countOf(*window.Calcbox, QStringLiteral("2000")), 1);
    QVERIFY(
        korvane::test::enterLimitedValue(window, 0, QStringLiteral("20"), QStringLiteral("16")));
    QCOMPARE(countOf(*window.Calcbox, QStringLiteral("2003")), 1);
}

// The check of the correlation sums and the moving average's worked example add up from the
// numbers as printed, for many sets of new values: the squares' sums carry their four decimals
// (464.5123 + 271.9094 + (2 × 349.1856) = 1434.79), and the weekly data are the values the
// table prints (35.82 + (25.36 - 9.75) = 51.43).
void TestDataAnalysis::sumsWorkOutAsPrinted() {
    Fixture fixture;
    static const QRegularExpression check(QStringLiteral(
        "^SUM \\(X \\+ Y\\)² = ([\\d.]+) \\+ ([\\d.]+) \\+ \\(2 × ([\\d.]+)\\) = ([\\d.]+)$"));
    static const QRegularExpression example(QStringLiteral(
        "^Sum for week \\d+ = ([\\d.]+) \\+ \\(([\\d.]+) - ([\\d.]+)\\) = ([\\d.]+)$"));
    const auto halfUnit = [](const QString& printed) {
        const qsizetype point = printed.indexOf(u'.');
        return 0.5 * std::pow(10.0, point < 0 ? 0 : -(printed.size() - point - 1)) + 1e-9;
    };
    for (const int subTopic : {10, 11}) {
        DataAnalysis& window = fixture.open(subTopic);
        if (subTopic == 10)
            QVERIFY(korvane::test::enterLimitedValue(window, 0, QStringLiteral("24"), {}));
        for (int run = 0; run < 25; ++run) {
            const QRegularExpression& worked = subTopic == 10 ? check : example;
            QRegularExpressionMatch match;
            QString line;
            for (const QString& text : printedTexts(*window.Calcbox)) {
                match = worked.match(text);
                line = text;
                if (match.hasMatch())
                    break;
            }
            QVERIFY2(match.hasMatch(), qPrintable(printedLine(*window.Calcbox)));
            const double a = match.captured(1).toDouble();
            const double b = match.captured(2).toDouble();
            const double c = match.captured(3).toDouble();
            const double sum = subTopic == 10 ? a + b + 2 * c : a + (b - c);
            QVERIFY2(std::abs(sum - match.captured(4).toDouble()) <= halfUnit(match.captured(4)),
                     qPrintable(line));
            click(window, 0);
        }
    }
}

// Every decimal number of a table reads with two decimals, so that a column is in one form
// (15.30 beside 22.90, not 15.3; 13.00, not 13).
void TestDataAnalysis::tableColumnsReadInOneForm_data() {
    QTest::addColumn<int>("subTopic");
    QTest::newRow("correlation") << 10;
    QTest::newRow("moving average") << 11;
    QTest::newRow("seasonality") << 12;
}

void TestDataAnalysis::tableColumnsReadInOneForm() {
    QFETCH(int, subTopic);
    Fixture fixture;
    DataAnalysis& window = fixture.open(subTopic);
    static const QRegularExpression decimal(QStringLiteral("^-?\\d+\\.(\\d+)$"));
    int decimals = 0;
    for (int run = 0; run < 10; ++run) {
        for (const QString& text : printedTexts(*window.Picture1)) {
            const QRegularExpressionMatch match = decimal.match(text);
            if (!match.hasMatch())
                continue;
            ++decimals;
            QVERIFY2(match.captured(1).size() == 2, qPrintable(text));
        }
        click(window, 0);
    }
    QVERIFY(decimals > 0);
}

void TestDataAnalysis::pairsAreMadeAtLoad() {
    Fixture fixture;
    DataAnalysis& window = fixture.open(0);
    for (int i = 1; i <= 24; ++i) {
        QVERIFY(window.PairX[static_cast<std::size_t>(i)] >= static_cast<float>(i));
        QVERIFY(window.PairX[static_cast<std::size_t>(i)] <= static_cast<float>(i + 10));
        QVERIFY(window.PairY[static_cast<std::size_t>(i)] >= static_cast<float>(i));
    }
    QVERIFY(window.PairX != window.PairY);
}

void TestDataAnalysis::eachRunSeedsItsDataFromTheClock_data() {
    QTest::addColumn<int>("subTopic");
    for (const int subTopic : {0, 1, 2, 5, 6, 7, 8, 9, 10, 11, 12})
        QTest::newRow(qPrintable(QString::number(subTopic))) << subTopic;
}

// Two runs of the program started at different times show different data; two runs with the
// same seed (the probe's --seed) show the same.
void TestDataAnalysis::eachRunSeedsItsDataFromTheClock() {
    QFETCH(int, subTopic);
    const auto firstDrawing = [subTopic](const std::function<void()>& startRun) {
        Fixture fixture;
        startRun();
        const DataAnalysis& window = fixture.open(subTopic);
        return everything(window);
    };
    const auto startedAt = [](int millisecondsOfDay) {
        return [millisecondsOfDay] {
            vb::resetRandomForTests();
            vb::clockRandomForTests(millisecondsOfDay);
        };
    };
    const auto seeded = [] { vb::seedRandomForTests(5); };
    QVERIFY(firstDrawing(startedAt(36000000)) != firstDrawing(startedAt(36002000)));
    QCOMPARE(firstDrawing(seeded), firstDrawing(seeded));
}

void TestDataAnalysis::screenshots() {
    Fixture fixture;
    for (int k = 0; k <= 12; ++k) {
        DataAnalysis& window = fixture.open(k);
        const QString name = QStringLiteral("data_analysis_%1").arg(k);
        QVERIFY(saveScreenshot(window, name));
        QVERIFY(saveScreenshot(*window.Calcbox, name + QStringLiteral("_calcs")));
        if (k == 0) {
            click(window, 1);
            QVERIFY(saveScreenshot(*window.Calcbox, name + QStringLiteral("_median_calcs")));
            click(window, 1);
            QVERIFY(saveScreenshot(*window.Calcbox, name + QStringLiteral("_mode_calcs")));
        } else if (k == 8) {
            click(window, 1);
            QVERIFY(saveScreenshot(window, name + QStringLiteral("_rounded")));
            QVERIFY(saveScreenshot(*window.Calcbox, name + QStringLiteral("_rounded_calcs")));
        } else if (k == 4) {
            for (int t = 0; t < 5; ++t)
                click(window, 0);
            QVERIFY(saveScreenshot(window, name + QStringLiteral("_tries")));
        } else if (k == 6) {
            click(window, 0);
            QVERIFY(saveScreenshot(window, name + QStringLiteral("_diagram")));
            QVERIFY(saveScreenshot(*window.Calcbox, name + QStringLiteral("_diagram_calcs")));
        } else if (k == 10) {
            click(window, 1);
            QVERIFY(saveScreenshot(window, name + QStringLiteral("_scatter")));
        } else if (k == 11 || k == 12) {
            Plotform* plot = fixture.chart();
            QVERIFY(plot != nullptr);
            plot->Show();
            vb::test::runPendingEvents();
            QVERIFY(saveScreenshot(*plot, name + QStringLiteral("_chart")));
        }
    }
}

KORVANE_TEST_MAIN(TestDataAnalysis)
#include "tst_data_analysis.moc"
