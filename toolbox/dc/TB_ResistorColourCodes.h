// The resistor colour code calculator: four band lists (two digits, the multiplier and the
// tolerance) give the value and its range, and the resistor is drawn with its bands.
#pragma once

#include "toolbox/calculator_window.h"

class TB_ResistorColourCodes : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_ResistorColourCodes"); }
    TB_ResistorColourCodes();

    static constexpr int BandCount = 4; // first digit, second digit, multiplier, tolerance

    vb::ControlArray<vb::Label> BandName;
    vb::ControlArray<vb::ComboBox> Band;

protected:
    void clearInputs() override;

private:
    void Band_Click(int index);
    void DrawResistor();
    int chosen(int band) const;
    std::optional<CalculatorResults> value() const;
    QString valueLine() const;

    bool clearing_ = false; // the option's clearing empties the lists without a redraw
};
