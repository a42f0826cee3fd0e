// The number systems topic window: column and long arithmetic, place value and counting,
// decimal arithmetic with bar charts, directed numbers, an arithmetic sequence, a temperature
// conversion flowchart and random matrices to add and multiply.
#pragma once

#include "common/framework/topic_window.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class NumberSystems : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("NumberSystems"); }
    static constexpr std::int16_t FormNumber = 51;

    NumberSystems();

    struct Values {
        float ValueA = 63.2f;
        float ValueB = 51.723f;
        float ValueC = 0;
        // The long division's dividend, whole so that every digit of a nine-digit number is
        // worked as entered.
        double Dividend = 45656;
        float ValueX = 23.6f;
        float ValueY = 13.5f;
        float Temperature = 53;
        float FirstTerm = -7;
        float TermDifference = 3;
        std::int16_t TermCount = 5;
    };
    Values values;

    // The numbers of the matrix exercises, drawn afresh at the set-up and by "Next Set?" only,
    // so that a resize, printing and copying show what the screen shows.
    using Matrix3x3 = std::array<std::array<std::int16_t, 3>, 3>;
    using Matrix3x2 = std::array<std::array<std::int16_t, 2>, 3>;
    using Matrix2x3 = std::array<std::array<std::int16_t, 3>, 2>;
    Matrix3x3 additionA{};
    Matrix3x3 additionB{};
    Matrix3x2 multiplicationA{};
    Matrix2x3 multiplicationB{};

    // The counting demonstration: its stage (0 to 3) and the step of the count, drawn when
    // a counting stage is entered.
    std::int16_t countStage = 0;
    std::int16_t countStep = 1;

    // Kept while the window is open: directed numbers add (else subtract); the temperature is
    // entered in degrees C (else F).
    bool directedAddition = false;
    bool inputInCelsius = false;

    void Proc_1() override;
    void results() override;

protected:
    void resetValues() override { values = {}; }
    void InputLabel_Change(int index) override;
    void Trigger_Click(int index) override;

private:
    std::vector<SubTopicRow> subTopicRows();
    // The range checks of an entry that depend on other values or on the scale in use; they
    // follow the row's own limit and come before the redraw.
    void limitEntryFurther(int index);

    void setUpAddition();
    void setUpSubtraction();
    void setUpMultiplication();
    void setUpDivision();
    void setUpCounting();
    void newAdditionMatrices();
    void newMultiplicationMatrices();

    void openEditor(int index);
    void stepCount(int index);
    void directedNumbersAction(int index);
    void nextMatrices(int index);
    QStringList countingCaptions() const;
    QStringList directedCaptions() const;
    QStringList temperatureCaptions() const;

    void DrawColumnAddition();
    void DrawColumnSubtraction();
    void DrawLongMultiplication();
    void DrawLongDivision();
    void DrawPlaceValue();
    void DrawFurtherAddition();
    void DrawFurtherSubtraction();
    void DrawFurtherMultiplication();
    void DrawFurtherDivision();
    void DrawDirectedNumbers();
    void DrawArithmeticSequence();
    void DrawTemperatureFlowchart();
    void DrawMatrixAddition();
    void DrawMatrixMultiplication();

    // Parts of the drawings.
    void DrawPlaceValueTable();
    void DrawCounting(bool upwards);
    void DrawFlowchartSymbol(std::int16_t x, std::int16_t y, const QString& kind,
                             const QString& text1, const QString& text2, std::int32_t colour);
    void DrawSalesTable(std::int16_t x, std::int16_t y, const Matrix3x3& entries,
                        const QString& title);
    void DrawMatrix3x3(std::int16_t x, std::int16_t y, const Matrix3x3& entries,
                       std::int32_t colour);

    std::optional<int> entryBeingLimited_;
};
