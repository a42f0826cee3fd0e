// The data analysis topic window: statistics and probability worked on random data. Every
// data set is the window's state, made at the set-up, by the data button or by an accepted
// entry, so that resizing, printing and copying draw what the screen shows.
#pragma once

#include "common/framework/topic_window.h"
#include "platform/graphics/chart_model.h"
#include "topics/statistics_finance/data_analysis_calculations.h"

#include <array>
#include <vector>

class DataAnalysis : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("DataAnalysis"); }
    static constexpr std::int16_t FormNumber = 78;

    DataAnalysis();

    // The values every set-up gives back their defaults.
    struct Values {
        std::int16_t StepNumber = 0; // the measure worked (0), or the number of coins (3)
        float DiceCount = 2;
        float DiceValue = 1; // a whole number 1 to 6, drawn afresh at every set-up
        float RangeMin = 25;
        float RangeMax = 480;
        float LowerValue = -25;
        float UpperValue = 50;
        float Tolerance = 0.8f;
        float NumberOfValues = 24;
        bool ScatterShown = false;
        float WeekCount = 20;
        float PointCount = 5;
        float QuarterCount = 12;
    };
    Values values;

    // The 24 data pairs of the correlation, made when the window loads and by "New Values".
    std::array<float, 25> PairX = {};
    std::array<float, 25> PairY = {};

protected:
    void resetValues() override;
    void Form_Load() override;

private:
    // ---- the sub-topics' data, made only where the user asks for new data ----
    std::vector<int> digits_;                // frequency distribution: 100 values 0 to 9
    DataAnalysisFrequencyTable frequencies_; // and their table
    std::vector<float> twelveValues_;        // standard deviation
    std::vector<int> pieValues_;             // pie chart: ten values 1 to 100
    std::array<int, 3> coinFaces_ = {};      // 1 heads, 0 tails
    std::array<bool, 9> redBall_ = {};       // balls 1 to 8
    std::array<std::int32_t, 9> ballColour_ = {};
    int pointerAngle_ = 0;       // the direction of the next try
    std::vector<bool> tries_;    // the game's tries: hit or miss
    int lastPointerAngle_ = -1;  // the direction of the last try, -1 before one
    std::vector<int> diceFaces_; // the last throw; none after "Reset Score"
    int throwCount_ = 0;
    int successCount_ = 0;
    std::vector<int> quartileValues_;   // 48 values as made
    bool quartileDiagram_ = false;      // the quartile diagram is shown, not the lists
    std::vector<int> backgroundValues_; // 300 of the thousand, printed behind the polygon
    std::vector<int> thousandValues_;   // 1000 values, ascending
    std::array<float, 21> randomFractions_ = {};
    bool roundedValuesShown_ = false; // kept while the window stays loaded
    std::vector<int> shopSales_;
    std::vector<float> weeklyData_;
    int exampleWeek_ = 0;
    std::vector<float> quarterlyData_;
    int exampleQuarter_ = 0;

    // ---- set-ups, actions and entries ----
    void SetUpFrequencies();
    void SetUpDeviation();
    void SetUpPieChart();
    void SetUpCoins();
    void SetUpBalls();
    void SetUpDice();
    void SetUpQuartiles();
    void SetUpCumulative();
    void SetUpEvenDistribution();
    void SetUpSampling();
    void SetUpCorrelation();
    void SetUpMovingAverage();
    void SetUpSeasonality();

    void FrequencyAction(int index);
    void NewDataAction(int index);
    void CoinAction(int index);
    void PointerAction(int index);
    void DiceAction(int index);
    void QuartileAction(int index);
    void EvenDistributionAction(int index);
    void CorrelationAction(int index);

    void EnteredDice(int index);
    void EnteredRange(int index);
    void EnteredNewData(int index);
    void EnteredWeeks(int index);

    QStringList FrequencyCaptions() const;
    QStringList CoinCaptions() const;
    QStringList QuartileCaptions() const;
    QStringList EvenDistributionCaptions() const;
    QStringList CorrelationCaptions() const;

    void makeDigits();
    void makeBalls();
    void throwDice();
    void makePairs();
    void makeSample();
    void makeWeeks();
    void makeQuarters();
    void makeCumulativeData();
    void makeQuartileValues();
    void makeFractions();
    void rewriteField(int index, float value);

    // ---- drawings ----
    void DrawFrequencyDistribution();
    void DrawStandardDeviation();
    void DrawSpreadArrow(std::int16_t x, std::int16_t y, std::int16_t halfLength,
                         std::int32_t colour, const QString& label);
    void DrawPieChart();
    void DrawProbabilityTree();
    void TossCoin(std::int16_t x, std::int16_t y, int face);
    void DrawCoinBranches(std::int16_t x, std::int16_t y, std::int16_t spread);
    void DrawAdditionLaw();
    void DrawColouredBall(std::int16_t x, std::int16_t y, std::int32_t colour);
    void DrawMultiplicationLaw();
    void DrawDie(std::int16_t x, std::int16_t y, int face);
    void DrawQuartiles();
    void DrawCumulativeFrequency();
    void DrawEvenDistribution();
    void DrawSamplingTheory();
    void DrawCorrelationAnalysis();
    void DrawMovingAverage();
    void DrawSeasonality();
    // Prints two legend texts in the chart window's caption strip at the standard text size
    // and fills its chart with `table` (rebuilt only when the data changed).
    void fillChart(const QString& first, std::int16_t firstX, std::int32_t firstColour,
                   const QString& second, std::int16_t secondX, std::int32_t secondColour,
                   const vb::ChartTable& table, std::int16_t rows,
                   const std::vector<std::int16_t>& colours, const QString& xTitle);
};
