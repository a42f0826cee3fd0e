// The AC voltage and current topic window: the phase of the voltage across a resistor, a
// capacitor and an inductor against the current through it, the three voltages of a series
// RCL circuit, a phasor's angle of rotation on a sine wave, and two phased voltages added by
// the parallelogram of phasors.
#pragma once

#include "common/framework/topic_window.h"

class AcVoltsCurrent : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("AcVoltsCurrent"); }
    static constexpr std::int16_t FormNumber = 13;

    AcVoltsCurrent();

    struct Values {
        float AcVoltage = 50;   // peak volts across the component
        float AcCurrent = 0.1f; // peak amperes; the series current I
        // The series circuit's opposition in ohms; the R, C and L sub-topics write V / I.
        float SeriesR = 200;
        float SeriesXL = 1500;
        float SeriesXc = 2000;
        float RotationAngle = 45; // degrees; the parallelogram writes its resultant's phase
    };
    Values values;

    // The parallelogram's voltages and phases, given their defaults only when its sub-topic
    // is set up.
    struct ParallelogramValues {
        float VoltageVa = 100;
        float PhaseVa = 60;
        float VoltageVb = 75;
        float PhaseVb = -30;
    };
    ParallelogramValues parallelogram;

protected:
    void resetValues() override { values = {}; }

private:
    void ResistorVoltageCurrent();
    void CapacitorVoltageCurrent();
    void InductorVoltageCurrent();
    void SeriesRCLVoltages();
    void AngleOfRotation();
    void VoltageParallelogram();

    void setUpParallelogram() { parallelogram = {}; }

    // The figure the R, C and L sub-topics share around their own component and waves.
    struct ComponentFigure {
        QString name;        // "R", "Xc", "XL"
        std::int16_t valueX; // where "Voltage = " and "Current = " stand
        std::int32_t voltageColour;
        std::int32_t currentColour;
        std::int32_t fractionColour;
        QString phaseCaption;
        std::int16_t phaseCaptionX;
        QString currentCaption;
    };
    void drawComponentFigure(const ComponentFigure& figure);
    void printOpposition(const QString& name);
};
