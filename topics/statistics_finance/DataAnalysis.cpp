// The data analysis window: its table of thirteen sub-topics, their set-ups, action buttons
// and entries, and where each makes its random data.
#include "topics/statistics_finance/DataAnalysis.h"

#include "common/drawing/colour_numbers.h"
#include "common/format/number_format.h"
#include "common/format/single_text.h"
#include "common/framework/activation.h"
#include "common/framework/shared_windows.h"
#include "common/framework/value_entry.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "platform/forms/message_box.h"
#include "platform/values/random.h"
#include "platform/values/whole_numbers.h"
#include "topics/statistics_finance/DataAnalysisNotes.h"

#include <algorithm>
#include <cmath>

namespace {

// Builds a window of statistics exercises, each described by one sub-topic record that names its
// drawing, entries, buttons and handlers. The framework calls back through these records: a set-up
// fills the sub-topic's data, a button handler changes it or switches the view, and an entry
// handler corrects the entered number and, where the data depends on it, makes new data. The make
// functions store what they draw at random in members, so a redraw can show the same figures
// again. Entries and steps sit in the shared `values`, and some of its fields serve two
// sub-topics. The switches on the current sub-topic rely on the order of the records.
constexpr int NoChartButton = PrintBit | CopyBit | NotesBit | CalcsBit;
// Adds the graph button to the common set. The moving average and the seasonality ask for it by
// name; the other records leave their toolbar to the window's default, which has no graph button.
constexpr int ChartButton = NoChartButton | GraphBit;
// The moving average's table has a row for each week: beyond 24 it is set in two columns.
constexpr float MostWeeks = 50;
// The "at least one red ball" retry gives up after this many sets and makes one ball red.
constexpr int BallSetTries = 100;

// The button handlers call this first, whichever button was pressed, because the worked figures in
// that window belong to the data or view that the press may replace.
void hideCalculations() {
    HideSharedWindow(QStringLiteral("CalcForm"));
}

// Cycles 1, 2, 3 and back to 1. A step above 3 also returns to 1, so the cycle recovers from a
// value out of range.
std::int16_t nextStep(std::int16_t step) {
    return static_cast<std::int16_t>(step > 2 ? 1 : step + 1);
}

// Describes a positive whole-number entry with an upper limit, which is what the mode -1 stands
// for here. Callers whose maximum is another entry pass 0 for `most` and then replace the whole
// limit, so that 0 is not a real bound.
ValuePair count(const QString& caption, ValueRef variable, double most) {
    return {.caption = caption,
            .quantity = Quantity::PositiveIntegerNumber,
            .variable = variable,
            .format = plainDecimal,
            .limit = InputLimit{most, -1},
            .magnitude = true};
}

// The first button is shown for every sub-topic, and `second` decides on the other. Captions given
// here are fixed; a sub-topic whose captions follow its state supplies a caption procedure as
// well.
TriggerButtons buttons(bool second, const QString& first = QStringLiteral("Random Values"),
                       const QString& secondCaption = {}) {
    return {.shown = {true, second}, .captions = {first, secondCaption}};
}

// The ball that each pointer direction (0, 45 ... 315 degrees) selects, and the balls' places.
int ballAt(int angle) {
    switch (angle) {
    case 180:
        return 1;
    case 0:
        return 2;
    case 90:
        return 3;
    case 270:
        return 4;
    case 225:
        return 5;
    case 135:
        return 6;
    case 315:
        return 7;
    case 45:
        return 8;
    default:
        return 0;
    }
}

} // namespace

DataAnalysis::DataAnalysis()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("DATA ANALYSIS"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = NoChartButton,
                   .valuePairs = 2,
                   .triggers = 2,
                   .fillsChart = true}) {
    using namespace DataAnalysisNotes;
    // The entries below keep references and pointers to these fields, so `values` must stay the
    // same object for the window's life. Resetting it by assignment keeps them valid.
    Values& v = values;
    const auto newData = procedure(&DataAnalysis::NewDataAction);
    const auto enteredNewData = procedure(&DataAnalysis::EnteredNewData);

    ValuePair dice = count(QStringLiteral("No. Dice 1-6"), v.DiceCount, 6);
    ValuePair dieValue = count(QStringLiteral("Dice Value"), v.DiceValue, 6);
    // Both entries share one handler, which tells them apart by their place in the sub-topic's
    // list: 0 for the number of dice, 1 for the die's value. Exchanging them in that list would
    // exchange their rules.
    dice.limitByWindow = dieValue.limitByWindow = procedure(&DataAnalysis::EnteredDice);
    ValuePair rangeMin = count(QStringLiteral("Min range"), v.RangeMin, 0);
    // The bound is a pointer to the maximum, not a number, so it follows the other entry as it
    // changes instead of being fixed when the window is built.
    rangeMin.limit = InputLimit{.limit = 0, .mode = -1, .limitValue = &v.RangeMax};
    ValuePair rangeMax = count(QStringLiteral("Max range"), v.RangeMax, 999);
    rangeMin.limitByWindow = rangeMax.limitByWindow = procedure(&DataAnalysis::EnteredRange);
    // This entry writes the same `RangeMax` as the quartiles' maximum, so a range entered in one
    // sub-topic is also the range of the other until the values are reset.
    ValuePair selectRange = count(QStringLiteral("Select Range"), v.RangeMax, 999);
    selectRange.limitByWindow = enteredNewData;
    // The variable is taken by reference, since the entry must write to the field itself and not
    // to a copy. Unlike the counts, these entries leave `magnitude` unset and use the signed
    // quantity. They have no handler, because the stored fractions do not depend on the two
    // bounds.
    const auto signedValue = [&](const QString& caption, float& variable) {
        return ValuePair{.caption = caption,
                         .quantity = Quantity::DecimalNumber,
                         .variable = variable,
                         .format = plainDecimal,
                         .limit = InputLimit{50, -1}};
    };
    // One description serves both sampling and correlation, at place 0 in each. Its limit of 24
    // matches the 24 pairs that `makePairs` stores, so a larger limit would need more pairs.
    ValuePair shops = count(QStringLiteral("No. Values"), v.NumberOfValues, 24);
    shops.limitByWindow = enteredNewData;
    ValuePair tolerance{.caption = QStringLiteral("Tolerance"),
                        .quantity = Quantity::PositiveDecimalNumber,
                        .variable = v.Tolerance,
                        .format = plainDecimal,
                        .limit = InputLimit{1, -1},
                        .magnitude = true,
                        .limitByWindow = enteredNewData};
    ValuePair weeks = count(QStringLiteral("Weeks"), v.WeekCount, MostWeeks);
    ValuePair points = count(QStringLiteral("No points"), v.PointCount, 0);
    // As with the range, the limit points to the other entry: a moving average cannot span more
    // points than there are weeks.
    points.limit = InputLimit{.limit = 0, .mode = -1, .limitValue = &v.WeekCount};
    weeks.limitByWindow = points.limitByWindow = procedure(&DataAnalysis::EnteredWeeks);
    ValuePair quarters = count(QStringLiteral("No. Quarters"), v.QuarterCount, 16);
    quarters.limitByWindow = enteredNewData;

    // A record's place in this list, counted from 0, is the number that `NewDataAction` and
    // `EnteredNewData` switch on: 7 is the cumulative frequency, 12 the seasonality. Inserting or
    // moving a record means renumbering the cases in both.
    setSubTopics({
        {.heading = QStringLiteral("Frequency Distribution."),
         .draw = procedure(&DataAnalysis::DrawFrequencyDistribution),
         .triggers = buttons(true),
         .triggerCaptions = procedure(&DataAnalysis::FrequencyCaptions),
         .notes = Frequency,
         .calcboxHeight = 250,
         .xOffset = 60,
         .setUp = procedure(&DataAnalysis::SetUpFrequencies),
         .trigger = procedure(&DataAnalysis::FrequencyAction)},
        {.heading = QStringLiteral("Standard Deviation."),
         .draw = procedure(&DataAnalysis::DrawStandardDeviation),
         .triggers = buttons(false),
         .notes = Deviation,
         .calcboxHeight = 334,
         .xOffset = 60,
         .setUp = procedure(&DataAnalysis::SetUpDeviation),
         .trigger = newData},
        {.heading = QStringLiteral("Pie Chart."),
         .draw = procedure(&DataAnalysis::DrawPieChart),
         .triggers = buttons(false),
         .notes = PieChart,
         .calcboxHeight = 267,
         .xOffset = 75,
         .setUp = procedure(&DataAnalysis::SetUpPieChart),
         .trigger = newData},
        {.heading = QStringLiteral("Probability Tree."),
         .draw = procedure(&DataAnalysis::DrawProbabilityTree),
         .triggers = buttons(true, QStringLiteral("Toss Coins")),
         .triggerCaptions = procedure(&DataAnalysis::CoinCaptions),
         .notes = ProbabilityTree,
         .calcboxHeight = 148,
         .xOffset = 65,
         .setUp = procedure(&DataAnalysis::SetUpCoins),
         .trigger = procedure(&DataAnalysis::CoinAction)},
        {.heading = QStringLiteral("Probability Addition Law."),
         .draw = procedure(&DataAnalysis::DrawAdditionLaw),
         .triggers = buttons(true, QStringLiteral("Pointer"), QStringLiteral("New Balls")),
         .notes = AdditionLaw,
         .calcboxHeight = 148,
         .xOffset = 65,
         .setUp = procedure(&DataAnalysis::SetUpBalls),
         .trigger = procedure(&DataAnalysis::PointerAction)},
        {.heading = QStringLiteral("Probability Multiplication Law."),
         .draw = procedure(&DataAnalysis::DrawMultiplicationLaw),
         .values = {dice, dieValue},
         .triggers = buttons(true, QStringLiteral("Throw Dice"), QStringLiteral("Reset Score")),
         .notes = MultiplicationLaw,
         .calcboxHeight = 148,
         .xOffset = 100,
         .setUp = procedure(&DataAnalysis::SetUpDice),
         .trigger = procedure(&DataAnalysis::DiceAction)},
        {.heading = QStringLiteral("Quartiles."),
         .draw = procedure(&DataAnalysis::DrawQuartiles),
         .values = {rangeMin, rangeMax},
         .triggers = buttons(false),
         .triggerCaptions = procedure(&DataAnalysis::QuartileCaptions),
         .notes = Quartiles,
         .calcboxHeight = 148,
         .xOffset = 50,
         .setUp = procedure(&DataAnalysis::SetUpQuartiles),
         .trigger = procedure(&DataAnalysis::QuartileAction)},
        {.heading = QStringLiteral("Cumulative Frequency, Box Plot."),
         .draw = procedure(&DataAnalysis::DrawCumulativeFrequency),
         .values = {selectRange},
         .triggers = buttons(false, QStringLiteral("New Values")),
         .notes = Cumulative,
         .calcboxHeight = 200,
         .xOffset = 100,
         .setUp = procedure(&DataAnalysis::SetUpCumulative),
         .trigger = newData},
        {.heading = QStringLiteral("Continuous Even Distribution."),
         .draw = procedure(&DataAnalysis::DrawEvenDistribution),
         .values = {signedValue(QStringLiteral("Lower Value"), v.LowerValue),
                    signedValue(QStringLiteral("Upper Value"), v.UpperValue)},
         .triggers = buttons(true),
         .triggerCaptions = procedure(&DataAnalysis::EvenDistributionCaptions),
         .notes = EvenDistribution,
         .calcboxHeight = 347,
         .xOffset = 100,
         .setUp = procedure(&DataAnalysis::SetUpEvenDistribution),
         .trigger = procedure(&DataAnalysis::EvenDistributionAction)},
        {.heading = QStringLiteral("Sampling Theory."),
         .draw = procedure(&DataAnalysis::DrawSamplingTheory),
         .values = {shops, tolerance},
         .triggers = buttons(false, QStringLiteral("New Values")),
         .notes = Sampling,
         .calcboxHeight = 167,
         .xOffset = 30,
         .setUp = procedure(&DataAnalysis::SetUpSampling),
         .trigger = newData},
        {.heading = QStringLiteral("Correlation Analysis."),
         .draw = procedure(&DataAnalysis::DrawCorrelationAnalysis),
         .values = {shops},
         .triggers = buttons(true, QStringLiteral("New Values")),
         .triggerCaptions = procedure(&DataAnalysis::CorrelationCaptions),
         .notes = Correlation,
         .calcboxHeight = 167,
         .xOffset = 65,
         .setUp = procedure(&DataAnalysis::SetUpCorrelation),
         .trigger = procedure(&DataAnalysis::CorrelationAction)},
        {.heading = QStringLiteral("Moving Average."),
         .draw = procedure(&DataAnalysis::DrawMovingAverage),
         .values = {weeks, points},
         .toolbar = ChartButton,
         .triggers = buttons(false, QStringLiteral("New Values")),
         .notes = MovingAverage,
         .calcboxHeight = 148,
         .xOffset = 20,
         .setUp = procedure(&DataAnalysis::SetUpMovingAverage),
         .trigger = newData},
        {.heading = QStringLiteral("Seasonality."),
         .draw = procedure(&DataAnalysis::DrawSeasonality),
         .values = {quarters},
         .toolbar = ChartButton,
         .triggers = buttons(false),
         .notes = Seasonality,
         .calcboxHeight = 300,
         .xOffset = 0,
         .setUp = procedure(&DataAnalysis::SetUpSeasonality),
         .trigger = newData},
    });
}

void DataAnalysis::resetValues() {
    // Assigns over the existing object, so the entries' references stay good, and returns every
    // field to its default before the die's value is drawn below.
    values = {};
    // A tool tip belongs to the sub-topic whose drawing set it.
    Picture1->SetToolTipText({});
    // Not uniform: 1 and 6 come half as often as 2 to 5.
    vb::Randomize();
    // Rounding to the nearest whole number causes the uneven spread: 1 takes only the results from
    // 1 to 1.5, while 2 takes those from 1.5 to 2.5. A draw of 0.05 gives 1.25 and so 1; a draw of
    // 0.95 gives 5.75 and so 6.
    values.DiceValue = vb::CInt(static_cast<double>(vb::Rnd()) * 5 + 1);
}

void DataAnalysis::Form_Load() {
    // The pairs are made before the base class loads the window, because the correlation's set-up
    // resets their number but makes none. Without this call its first drawing would have no random
    // pairs.
    makePairs();
    TopicWindow::Form_Load();
}

// ---- the data ----

// Each batch of random values is seeded from the clock first, so that every run of the
// program shows new data; the probe's and the tests' fixed seed keeps them repeatable.

void DataAnalysis::makeDigits() {
    // Draws a hundred digits and counts them into the frequency table, so the two describe the
    // same batch. The digits are then left in ascending order, the order in which a median can be
    // read from the middle.
    vb::Randomize();
    digits_ = dataAnalysisRandomDigits(100);
    frequencies_ = dataAnalysisFrequencyTable(digits_);
    std::sort(digits_.begin(), digits_.end());
}

void DataAnalysis::makeBalls() {
    // Seeds once, outside the loop, so that each further attempt goes on along the random
    // sequence. Seeding again for each attempt could repeat the set that had just failed.
    vb::Randomize();
    for (int attempt = 0; attempt < BallSetTries; ++attempt) {
        int reds = 0;
        for (int k = 1; k <= 8; ++k) {
            // Gives 1, 2 or 3 with equal chance, for blue, red and green. A set of eight has no
            // red ball with a chance of (2/3)^8, about 4 in 100, so a second attempt is seldom
            // needed.
            const int c = static_cast<int>(vb::Int(vb::Rnd() * 3)) + 1;
            redBall_[k] = c == 2;
            ballColour_[k] = c == 2 ? LightRed : (c == 3 ? LightGreen : Blue);
            reds += c == 2 ? 1 : 0;
        }
        if (reds > 0)
            return;
    }
    // Reached when no set had a red ball. One ball from 1 to 8 is turned red in both arrays, which
    // must agree: one decides the score and the other holds the colour.
    const int k = static_cast<int>(vb::Int(vb::Rnd() * 8)) + 1;
    redBall_[k] = true;
    ballColour_[k] = LightRed;
}

// Throws all the dice once and counts the throw as a success when every die shows the chosen
// value. For two dice that is expected once in 36 throws, for three once in 216.
void DataAnalysis::throwDice() {
    diceFaces_.clear();
    ++throwCount_;
    vb::Randomize();
    bool allShowValue = true;
    // The lower bound matters for the score as well: with no dice the loop would not run,
    // `allShowValue` would stay true and an empty throw would count as a success.
    const int dice = std::clamp(static_cast<int>(vb::CInt(values.DiceCount)), 1, 6);
    for (int k = 0; k < dice; ++k) {
        const int face = static_cast<int>(vb::Int(vb::Rnd() * 6)) + 1;
        diceFaces_.push_back(face);
        allShowValue = allShowValue && face == static_cast<int>(values.DiceValue);
    }
    if (allShowValue)
        ++successCount_;
}

// Both members of pair i are i plus a draw of up to 10, so they rise together and the scatter
// shows a positive correlation: pair 1 lies between 1 and 11, pair 24 between 24 and 34. All 24
// are made whatever number is entered, so changing that number keeps the same pairs. Places are
// counted from 1.
void DataAnalysis::makePairs() {
    vb::Randomize();
    for (int i = 1; i <= 24; ++i)
        PairX[static_cast<std::size_t>(i)] = vb::Round(vb::Rnd() * 10 + static_cast<float>(i), 2);
    vb::Randomize();
    for (int i = 1; i <= 24; ++i)
        PairY[static_cast<std::size_t>(i)] = vb::Round(vb::Rnd() * 10 + static_cast<float>(i), 2);
}

// Makes one whole number from 1 to 11 for each value asked for. As the result is rounded and not
// cut, the two end values come half as often as the others.
void DataAnalysis::makeSample() {
    shopSales_.clear();
    vb::Randomize();
    const int shops = std::clamp(static_cast<int>(vb::CInt(values.NumberOfValues)), 0, 24);
    for (int i = 0; i < shops; ++i)
        shopSales_.push_back(vb::CInt(static_cast<double>(vb::Rnd()) * 10 + 1));
}

void DataAnalysis::makeWeeks() {
    const int weeks = std::max(0, static_cast<int>(vb::CInt(values.WeekCount)));
    const int points = static_cast<int>(vb::CInt(values.PointCount));
    weeklyData_.clear();
    vb::Randomize();
    // Runs from 0 to `weeks` inclusive, which stores one value more than there are weeks and lets
    // a week's number be its index. The added fraction is a slight upward trend: with 24 weeks,
    // week 12 gains 0.5 and week 24 gains 1, on a draw of up to 25.
    for (int i = 0; i <= weeks; ++i)
        // Each week's value is kept to the two decimals the table prints, so that the running
        // sums and the worked example add up as printed.
        weeklyData_.push_back(static_cast<float>(
            vb::Round(25 * vb::Rnd() + static_cast<float>(i) / static_cast<float>(weeks), 2)));
    // The example week has a week before it with a running sum: N + 1 to W. With as many
    // points as weeks there is one sum only, and no example (0).
    const int first = points + 1;
    // With 24 weeks and 5 points the first possible example is week 6, and a draw of 0.5 gives 18
    // x 0.5 + 6 = 15. The result cannot pass `weeks`, as the draw is scaled by the weeks left
    // after `first`.
    exampleWeek_ =
        first > weeks ? 0 : vb::CInt(static_cast<double>(weeks - first) * vb::Rnd() + first);
}

void DataAnalysis::makeQuarters() {
    const int quarters = std::max(0, static_cast<int>(vb::CInt(values.QuarterCount)));
    quarterlyData_.clear();
    vb::Randomize();
    // The draw is scaled by the quarter's place in its year, up to 1 in the first quarter and up
    // to 4 in the fourth, which gives the data a seasonal pattern to find. The ninth quarter has i
    // = 8 and so is scaled by 1 again.
    for (int i = 0; i < quarters; ++i)
        quarterlyData_.push_back(vb::Round(vb::Rnd() * static_cast<float>(i % 4 + 1), 2));
    // Picks 0 to 3, one of the four quarters of a year. The entry's least value of four quarters
    // keeps that index within the data.
    exampleQuarter_ = static_cast<int>(vb::Int(4 * vb::Rnd()));
}

void DataAnalysis::makeCumulativeData() {
    const float range = values.RangeMax;
    vb::Randomize();
    // The thousand values are bell-shaped themselves (the mean of four uniform draws), so that
    // the table counts them as they are and the box plot and the polygon show one data set.
    thousandValues_.clear();
    // The mean of the four draws lies between 0 and 1, so each value falls between 0 and the
    // entered range. With a range of 100, draws of 0.2, 0.4, 0.6 and 0.8 average 0.5 and give 50.
    for (int i = 0; i < 1000; ++i) {
        double mean = 0;
        for (int draw = 0; draw < 4; ++draw)
            mean += vb::Rnd() / 4.0;
        thousandValues_.push_back(vb::CInt(static_cast<double>(range) * mean));
    }
    // The values printed round the polygon are the first 300 of those thousand, as drawn: other
    // values, spread evenly, would read as the data beside a table that does not count them.
    backgroundValues_.assign(thousandValues_.begin(), thousandValues_.begin() + 300);
    // Must follow the copy above: taken after sorting, the first 300 would be the smallest values
    // and not a fair share of the thousand.
    std::sort(thousandValues_.begin(), thousandValues_.end());
}

// Makes 48 values between the two range entries. `EnteredRange` puts the entries in order before
// it comes here, so the minimum is not above the maximum.
void DataAnalysis::makeQuartileValues() {
    quartileValues_.clear();
    vb::Randomize();
    for (int p = 0; p < 48; ++p)
        quartileValues_.push_back(
            dataAnalysisRangeValue(values.RangeMin, values.RangeMax, vb::Rnd()));
}

// Stores bare fractions from 0 up to 1 at places 1 to 20, apart from the lower and upper values,
// so a change of either bound does not need new draws.
void DataAnalysis::makeFractions() {
    vb::Randomize();
    for (int i = 1; i <= 20; ++i)
        randomFractions_[static_cast<std::size_t>(i)] = vb::Rnd();
}

// ---- set-ups ----

void DataAnalysis::SetUpFrequencies() {
    // Starts at the first step, whose second button offers the median.
    values.StepNumber = 1;
    makeDigits();
}

void DataAnalysis::SetUpDeviation() {
    // Twelve whole numbers from 1 to 10, rounded to the nearest, so 1 and 10 come half as often as
    // the rest.
    twelveValues_.clear();
    vb::Randomize();
    for (int i = 0; i < 12; ++i)
        twelveValues_.push_back(vb::CInt(static_cast<double>(vb::Rnd()) * 9 + 1));
}

void DataAnalysis::SetUpPieChart() {
    pieValues_.clear();
    vb::Randomize();
    // The whole part is taken after adding 1, so the ten values run evenly from 1 to 100 and no
    // slice is empty.
    for (int i = 0; i < 10; ++i)
        pieValues_.push_back(static_cast<int>(vb::Int(vb::Rnd() * 100 + 1)));
}

void DataAnalysis::SetUpCoins() {
    // Starts with three coins, the last step, so the second button first offers a return to one
    // coin.
    values.StepNumber = 3;
    vb::Randomize();
    for (int& face : coinFaces_)
        face = static_cast<int>(vb::Int(vb::Rnd() * 2));
}

// New balls; the game (its tries, score and pointer) goes on.
void DataAnalysis::SetUpBalls() {
    makeBalls();
}

void DataAnalysis::SetUpDice() {
    // The counters are cleared before the throw, which then counts as the first: the sub-topic
    // opens with one throw made, and already one success if the dice match.
    throwCount_ = 0;
    successCount_ = 0;
    throwDice();
}

void DataAnalysis::SetUpQuartiles() {
    // Goes back to the list of values, so a new batch is seen unarranged before the diagram is
    // asked for.
    quartileDiagram_ = false;
    makeQuartileValues();
}

void DataAnalysis::SetUpCumulative() {
    makeCumulativeData();
}

void DataAnalysis::SetUpEvenDistribution() {
    makeFractions();
}

void DataAnalysis::SetUpSampling() {
    // Sampling and correlation share this field but start from different numbers, 24 and 5, so
    // each set-up writes its own and drops what was entered in the other.
    values.NumberOfValues = 24;
    makeSample();
}

void DataAnalysis::SetUpCorrelation() {
    values.NumberOfValues = 5;
}

void DataAnalysis::SetUpMovingAverage() {
    makeWeeks();
}

void DataAnalysis::SetUpSeasonality() {
    makeQuarters();
}

// ---- action buttons ----

void DataAnalysis::FrequencyAction(int index) {
    hideCalculations();
    if (index == 0)
        makeDigits();
    else if (index == 1)
        values.StepNumber = nextStep(values.StepNumber);
}

// The data button of the sub-topics whose every other button only redraws.
void DataAnalysis::NewDataAction(int index) {
    hideCalculations();
    if (index != 0)
        return;
    // Calls the make functions directly where a set-up would also reset an entry: for sampling,
    // `SetUpSampling` would put the number of values back to 24 at each press.
    switch (SubTopic[FormNumber]) {
    case 1:
        SetUpDeviation();
        break;
    case 2:
        SetUpPieChart();
        break;
    case 7:
        makeCumulativeData();
        break;
    case 9:
        makeSample();
        break;
    case 11:
        makeWeeks();
        break;
    case 12:
        makeQuarters();
        break;
    default:
        break;
    }
}

// A toss gives every coin a new face, 0 or 1, however many the step shows. The second button
// changes the step alone, so the faces stay as they were tossed.
void DataAnalysis::CoinAction(int index) {
    hideCalculations();
    if (index == 0) {
        vb::Randomize();
        for (int& face : coinFaces_)
            face = static_cast<int>(vb::Int(vb::Rnd() * 2));
    }
    if (index == 1)
        values.StepNumber = nextStep(values.StepNumber);
}

void DataAnalysis::PointerAction(int index) {
    hideCalculations();
    if (index == 1) {
        // A new game: no tries, the pointer at 0 degrees and -1 as the last direction, which is no
        // real angle and so marks that no ball has been scored yet.
        tries_.clear();
        pointerAngle_ = 0;
        lastPointerAngle_ = -1;
        SetTriggerButtons(True, False, False);
        makeBalls();
        return;
    }
    if (index != 0)
        return;
    // Eight tries fill a game. The next press scores nothing and only switches the buttons,
    // turning on the second one, which starts a new game.
    if (tries_.size() >= 8) {
        SetTriggerButtons(True, True, False);
        return;
    }
    // Scores the ball at which the pointer already stands and only then moves the pointer. The
    // scored direction is kept in `lastPointerAngle_`, since after the move `pointerAngle_`
    // belongs to the next try. The first try of a game is therefore scored at 0 degrees, ball 2.
    lastPointerAngle_ = pointerAngle_;
    tries_.push_back(redBall_[static_cast<std::size_t>(ballAt(pointerAngle_))]);
    vb::Randomize();
    pointerAngle_ = 45 * static_cast<int>(vb::Int(vb::Rnd() * 8));
}

void DataAnalysis::DiceAction(int index) {
    hideCalculations();
    if (index == 0) {
        throwDice();
    } else if (index == 1) {
        // Unlike `SetUpDice`, this makes no throw: the score stands at 0 out of 0, with no dice,
        // until the first button is pressed.
        successCount_ = 0;
        throwCount_ = 0;
        diceFaces_.clear();
    }
}

void DataAnalysis::QuartileAction(int index) {
    hideCalculations();
    if (index != 0)
        return;
    // One button takes two turns. From the list it shows the same values as a diagram; from the
    // diagram it makes new values and returns to the list. The test must come before the flag is
    // turned over, or the values would change just as they are being arranged.
    if (quartileDiagram_)
        makeQuartileValues();
    quartileDiagram_ = !quartileDiagram_;
}

void DataAnalysis::EvenDistributionAction(int index) {
    hideCalculations();
    if (index == 0)
        makeFractions();
    else if (index == 1)
        roundedValuesShown_ = !roundedValuesShown_;
}

void DataAnalysis::CorrelationAction(int index) {
    hideCalculations();
    if (index == 0)
        makePairs();
    else if (index == 1)
        values.ScatterShown = !values.ScatterShown;
}

// ---- entries ----

void DataAnalysis::rewriteField(int index, float value) {
    // The flag is raised before the caption changes, so that this correction by the program is
    // already marked when the field's text alters.
    IgnoreInputChange = True;
    InputLabel[index].SetCaption(plainDecimal(value));
}

// A new number of dice or die value starts a new count with one throw. There is at least one
// die, and a die's value is at least 1: a smaller entry is raised to 1 with the range message.
void DataAnalysis::EnteredDice(int index) {
    if (index == 0)
        LimitInput(values.DiceCount, 1, 0);
    if (index == 1) {
        LimitInput(values.DiceValue, 1, 0);
        // A face is compared with the whole part of this value, so a fraction is rounded here
        // first: 3.7 becomes 4 in both the value and the field, where cutting it would have
        // counted threes. The least value is applied before, so rounding cannot give 0.
        const float whole = static_cast<float>(vb::CInt(values.DiceValue));
        if (whole != values.DiceValue) {
            values.DiceValue = whole;
            rewriteField(1, values.DiceValue);
        }
    }
    SetUpDice();
}

// A maximum below the minimum exchanges the two, and says so, as the entry changed the other
// field too; either entry makes new values, listed.
void DataAnalysis::EnteredRange(int index) {
    Q_UNUSED(index);
    if (values.RangeMin > values.RangeMax) {
        // The old minimum is kept because the next line overwrites it. An entry of 50 to 20
        // becomes 20 to 50, and both fields are rewritten before the message, so the reader sees
        // the new range behind it.
        const float oldMin = values.RangeMin;
        values.RangeMin = values.RangeMax;
        values.RangeMax = vb::CInt(static_cast<double>(oldMin));
        rewriteField(0, values.RangeMin);
        rewriteField(1, values.RangeMax);
        vb::MsgBox(QStringLiteral("The maximum is below the minimum, so the two have been "
                                  "exchanged: the range is now ") +
                       plainDecimal(values.RangeMin) + QStringLiteral(" to ") +
                       plainDecimal(values.RangeMax),
                   vb::vbOKOnly, QStringLiteral("Input changed."));
    }
    SetUpQuartiles();
}

void DataAnalysis::EnteredNewData(int index) {
    // The handler serves several sub-topics, so `index` has a meaning only within a case: for
    // sampling 0 is the number of values and 1 the tolerance. In the `LimitInput` calls here the
    // last argument 0 marks a least value, to which a smaller entry is raised.
    switch (SubTopic[FormNumber]) {
    case 7:
        // Ten classes of whole numbers need a range of ten at least.
        LimitInput(values.RangeMax, 10, 0);
        makeCumulativeData();
        break;
    case 9:
        if (index == 0)
            LimitInput(values.NumberOfValues, 5, 0);
        else
            LimitInput(values.Tolerance, 0.3, 0);
        makeSample();
        break;
    // No new data here: the pairs exist already, and the entry changes how many of them are used.
    case 10:
        LimitInput(values.NumberOfValues, 5, 0);
        break;
    case 12:
        LimitInput(values.QuarterCount, 4, 0);
        makeQuarters();
        break;
    default:
        break;
    }
}

// With 5 points at least 15 weeks are asked for; with 45 the sum of 55 is held at 50. Changing the
// points does not raise the weeks, so the two may become equal, the case in which `makeWeeks` sets
// no example.
void DataAnalysis::EnteredWeeks(int index) {
    // Ten weeks more than the points, as far as the table's rows allow.
    if (index == 0)
        LimitInput(values.WeekCount, std::min(values.PointCount + 10, MostWeeks), 0);
    else
        LimitInput(values.PointCount, 5, 0);
    makeWeeks();
}

// ---- captions of the action buttons ----

QStringList DataAnalysis::FrequencyCaptions() const {
    static const QStringList next = {QStringLiteral("Calculate Median"),
                                     QStringLiteral("Calculate Mode"),
                                     QStringLiteral("Calculate Mean")};
    // The step is held to 1 to 3 because it indexes the list above. The caption names what the
    // next press brings, not what is shown now.
    const int step = std::clamp(static_cast<int>(values.StepNumber), 1, 3);
    return {QStringLiteral("Random Values"), next[step - 1]};
}

// Here too the caption is one step ahead: step 1 offers two coins, step 2 three, and step 3 goes
// round to one.
QStringList DataAnalysis::CoinCaptions() const {
    switch (values.StepNumber) {
    case 1:
        return {QStringLiteral("Toss Coins"), QStringLiteral("Two Coins")};
    case 2:
        return {QStringLiteral("Toss Coins"), QStringLiteral("Three Coins")};
    default:
        return {QStringLiteral("Toss Coins"), QStringLiteral("One Coin")};
    }
}

// The caption follows the same flag as `QuartileAction`: with the diagram shown, the press brings
// new random values, and with the list shown it arranges them.
QStringList DataAnalysis::QuartileCaptions() const {
    return {quartileDiagram_ ? QStringLiteral("Random values") : QStringLiteral("Arrange values")};
}

QStringList DataAnalysis::EvenDistributionCaptions() const {
    return {QStringLiteral("Random Values"), roundedValuesShown_
                                                 ? QStringLiteral("Actual Values")
                                                 : QStringLiteral("Rounded Values")};
}

QStringList DataAnalysis::CorrelationCaptions() const {
    return {QStringLiteral("New Values"),
            values.ScatterShown ? QStringLiteral("Clear Scatter") : QStringLiteral("Show Scatter")};
}

KORVANE_WINDOW_FACTORY(DataAnalysis)
