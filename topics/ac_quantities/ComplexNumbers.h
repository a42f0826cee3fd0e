// The complex numbers topic window: polar and rectangular forms and their conversion,
// rectangular addition and subtraction, polar multiplication and division, an RC series
// circuit in complex form and the circuit values an impedance in j notation stands for, each
// on an Argand diagram.
#pragma once

#include "common/drawing/text_style.h"
#include "common/framework/topic_window.h"

class ComplexNumbers : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("ComplexNumbers"); }
    static constexpr std::int16_t FormNumber = 77;

    ComplexNumbers();

    struct Values {
        float PolarAmplitude = 6.2f; // shown as volts
        float PolarAngle = 45;       // degrees
        float AmplitudeA = 2;
        float AngleA = 45;
        float AmplitudeB = 3;
        float AngleB = 250;
        float RealPart = -2.6f; // ohms in the circuit values, where its default is 2.6
        float ImaginaryPart = 5.4f;
        float FirstReal = 3.3f;
        float FirstImaginary = -2.5f;
        float SecondReal = -6.9f;
        float SecondImaginary = 7.3f;
        float CircuitVoltage = 100;          // volts
        float CircuitResistance = 60;        // ohms
        float CircuitCapacitance = 0.00035f; // farads; the circuit values write the one found
        float CircuitFrequency = 12;         // hertz
        float CircuitCurrent = 0;            // amperes, written by the RC series
    };
    Values values;

protected:
    void resetValues() override { values = {}; }

private:
    void PolarToRectangular();
    void RectangularToPolar();
    void RectangularAddition();
    void RectangularSubtraction();
    void ComplexMultiplication();
    void ComplexDivision();
    void RCSeriesComplexForm();
    void CircuitValuesFromComplex();

    void setUpCircuitValues();
    void drawRectangularSum(bool subtract);
    void drawPolarProduct(bool divide);

    // Part 0 writes the real-part text of Value into Result, part -1 the imaginary-part text;
    // any other part leaves Result as it is.
    void FormatComplexPart(float Value, QString& Result, std::int16_t Part) const;
    // "Polar form = " and the amplitude, the angle sign and the angle's text.
    void PrintPolarForm(std::int16_t X, std::int16_t Y, const QString& AmplitudeText,
                        const QString& AngleText, TextStyle style);
    // The axes of the Argand diagram about (200, 140); their names come with the vectors.
    void DrawArgandAxes();
    // The axes the two circuit sub-topics draw about (430, 220).
    void drawCircuitArgandAxes();
};
