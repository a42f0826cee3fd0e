// The component testing topic window: resistors and capacitors measured with meters and an
// oscilloscope, diodes, thyristors and transistors tested with an analogue ohmmeter, and the
// diode and logic probes. It takes no values: its action button draws a new component, turns
// a capacitor between charging and discharging or steps through test cases, and two timers
// animate the capacitor's charge and the logic probe's lamps.
#pragma once

#include "common/framework/topic_window.h"
#include "topics/dc_analysis/component_testing_calculations.h"

#include <QPointF>
#include <vector>

namespace vb {
class Timer;
}

class ComponentTesting : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("ComponentTesting"); }
    static constexpr std::int16_t FormNumber = 124;
    static constexpr int AnimationIntervalMs = 250;
    static constexpr int SinglePulseMs = 1000;

    ComponentTesting();

    void Proc_1() override;
    // The drawing of the transistor-type identification, a public method of the window.
    void sub5();

    // Form-level state. The set-up and the action button change it, the timers advance it and
    // every redraw only draws it, so a resize, print or copy shows what the screen shows.
    // 0 or -1: the capacitor charges (0) or discharges (-1); the logic probe's pulse phase.
    std::int16_t TriggerToggle = 0;
    std::int16_t TestCase = 0;
    // The voltmeter needle of the capacitor's charge, in degrees, and the animation's counter.
    std::int16_t MeterAngle = 140;
    float CurveX = 0;
    float CurveY = 0;
    float LastCurveX = 0;
    float LastCurveY = 0;
    float Capacitance = 0.0005f; // farads

    // The resistor under test and the supply of its Ohm's-law circuit.
    ComponentTestResistor resistorUnderTest;
    float resistorSupply = 10;
    // The charge trace so far, one point (in curve units) per tick of the animation.
    std::vector<QPointF> chargeTrace;
    // The logic probe's pulse and memory lamps and the level of the gated single pulse.
    bool pulseLampLit = false;
    bool memoryLampLit = false;
    std::int16_t gatedLevel = 0;

    vb::Timer* Timer1;
    vb::Timer* Timer2;

protected:
    void resetValues() override;

private:
    void Timer1_Timer();
    void Timer2_Timer();
    void clickTrigger(int index);
    QStringList capacitorCaptions() const;

    // Sub-topic 0: the resistor test.
    void newResistor();
    void TestResistors();
    // Sub-topic 1: the capacitor test and its charge animation.
    void setUpCapacitors();
    void measureCapacitor();
    void TestCapacitors();
    void drawCapacitanceMeter();
    void chargeAnimationStep();
    void drawChargePanel(std::size_t firstSegment);
    // Sub-topics 2 to 5: the ohmmeter test bench.
    void TestDiodes();
    void TestSCR();
    void TestNpnTransistor();
    // Sub-topics 6 and 7: the diode probe and the logic probe.
    void DiodeProbe();
    void LogicProbe();
    void startLogicTest();
    void logicProbeStep();
};
