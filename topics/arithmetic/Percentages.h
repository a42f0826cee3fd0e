// The percentages topic window: decimals and percentages on bars, one measurement as a
// percentage of another, percentage change and error, compound interest, appreciation and
// depreciation year by year, and the product of percentages as a system's reliability. Its
// action button opens the equation editor.
#pragma once

#include "topics/arithmetic/equation_editor_window.h"

#include <QString>
#include <cstdint>

class Percentages : public EquationEditorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("Percentages"); }
    static constexpr std::int16_t FormNumber = 60;

    Percentages();

    struct Values {
        float ConversionValue = 14.0625f; // a decimal in sub-topic 0, a percentage in 1
        float Measure1 = 12.56f;          // centimetres
        float Measure2 = 13;
        float BaseAmount = 24.69f;
        float ChangePercent = 16.5f; // kept with its sign
        float ActualValue = 13.59f;  // centimetres
        float CorrectValue = 13.5f;
        double InitialSum = 1000; // pounds, held in double so that its pence stay as typed
        float YearlyRate = 5.5f;  // percent a year
        float PeriodYears = 5;
        float MonitorFactor = 0.8f;
        float BaseUnitFactor = 0.95f;
        float KeyboardFactor = 0.75f;
        float PrinterFactor = 0.89f;
    };
    Values values;

protected:
    void resetValues() override { values = {}; }

private:
    void DrawDecimalToPercentage();
    void DrawPercentageToDecimal();
    void DrawMeasureAsPercentage();
    void DrawPercentageChange();
    void DrawPercentageError();
    void DrawCompoundInterest();
    void DrawAppreciation();
    void DrawDepreciation();
    void DrawProductOfPercentages();

    // Appreciation and depreciation share one layout.
    void drawValueChange(bool depreciate);
};
