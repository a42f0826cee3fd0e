// The AC theory topic window: Ohm's law on an AC circuit, two out-of-phase currents combined,
// the voltage and current waves of R, C and L, capacitive and inductive current phasors, and
// an oscilloscope-reading exercise with random switch settings.
#pragma once

#include "common/framework/topic_window.h"
#include "topics/ac_quantities/ac_theory_calculations.h"

class ACtheory : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("ACtheory"); }
    static constexpr std::int16_t FormNumber = 14;

    ACtheory();

    struct Values {
        float CurrentI = 0.02f;      // peak amperes; Ohm's law writes V / R
        float AppliedVoltage = 50;   // volts
        float LoadResistance = 1500; // ohms
        float CurrentA = 0.0082f;    // current 1; Ia of the phasors
        float CurrentB = 0.0125f;    // current 2; Ib of the phasors
        float PhaseAngle = 60;       // degrees; the phasors write their resultant's phase
        float PhaseA = 45;           // degrees, Ia
        float PhaseB = -72;          // degrees, Ib
    };
    Values values;

    // The exercise on the screen: drawn when the sub-topic is set up and by "New Values",
    // and kept for every other redraw.
    OscilloscopeSettings exercise;

protected:
    void resetValues() override { values = {}; }

private:
    void AcOhmsLaw();
    void CombiningCurrents();
    void VoltageCurrentForR();
    void VoltageCurrentForC();
    void VoltageCurrentForL();
    void CurrentPhasors();
    void OscilloscopeMeasurements();

    void newExercise();
    void clickNewValues(int index);

    // Axes with their labels and one cycle of a wave 90 units wide from (x, y): kind 1 rises
    // first, 2 falls first, 3 starts at the negative peak, 4 at the positive peak; any other
    // kind draws the axes only.
    void DrawCycleWave(float x, float y, float amplitude, float shift, int kind,
                       std::int32_t colour);
    void drawPhaseMarker(float x);
    void drawComponentWaves(ReactiveComponent component);
};
