// The heatsink calculator: the heatsink-to-ambient thermal resistance a power device needs,
// its junction and heatsink temperatures at a power, and the largest power it may dissipate.
#pragma once

#include "common/framework/public_methods.h"
#include "toolbox/calculator_window.h"

#include <limits>

class TB_Heatsink : public CalculatorWindow, public PublicMethods {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_Heatsink"); }
    TB_Heatsink();

    // Temperatures in degrees Celsius, NaN until entered (0 °C is an entry like any other).
    static constexpr float NotEntered = std::numeric_limits<float>::quiet_NaN();
    float Tj = NotEntered; // junction
    float Ta = NotEntered; // ambient
    // Power in watts and thermal resistances in °C/W, 0 until entered.
    float PowerDissipation = 0;
    float ThetaJC = 0; // junction to case
    float ThetaCH = 0; // case to heatsink; case to ambient in the temperatures
    float ThetaMW = 0; // mica washer, 0 when none is fitted
    float ThetaHA = 0; // heatsink to ambient

    // The results of the chosen calculation from the entered values.
    void Proc_1() override { CalculatorWindow::Proc_1(); }
    void results() override { CalculatorWindow::Proc_1(); }
    // The topic notes on heat sinks, for the notes panel.
    void TheoryButton() override;

    // Shows the topic notes: the main toolbar stays off while a calculator is active.
    vb::CommandButton* NotesButton;

protected:
    void clearInputs() override;
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, UnloadMode mode) override;
    // Each calculation names its result rows as soon as it is set up, and offers the notes.
    void SetupCalculation(int index) override;

private:
    // Legend lines one under another at x, or further left where the widest would pass the
    // note area's right edge.
    static void legendColumn(std::int16_t x, const std::vector<std::int16_t>& tops,
                             const QStringList& lines);
    void DrawThermalResistance();
    void DrawTemperatures();
    void DrawMaximumPower();
    std::optional<CalculatorResults> thermalResistance() const;
    std::optional<CalculatorResults> temperatures() const;
    std::optional<CalculatorResults> maximumSafePower() const;
    QString thermalResistanceLine() const;
    QString temperaturesLine() const;
    QString maximumSafePowerLine() const;
};
