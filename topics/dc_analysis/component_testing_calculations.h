// The calculations of the component testing window: the random resistor of the E24 series with
// its colour bands and display, the Ohm's-law and comparison circuits, the capacitor measured
// at 1 kHz and its charge trace, the test-case counters and the diode probe's ramp.
#pragma once

#include "common/format/worked_line.h"

#include <QChar>
#include <QPointF>
#include <QString>
#include <array>
#include <cstdint>

// The text of entry `index` of the E24 series table: entries 1 to 24 are "1" to "9.1" in the
// C locale; every other entry is empty.
QString componentTestE24Text(int index);

// A resistor of the E24 series and its decade (the k with 10^k <= R < 10^(k+1)).
struct ComponentTestResistor {
    float resistance = 1;
    int decade = 0;
};

// E24 entry `index` (0 to 24) times 10^power (0 to 6). Entry 0 is empty and gives 1 ohm.
ComponentTestResistor componentTestResistor(int index, int power);
// The resistor two random reals from 0 up to 1 pick: index nearest(r x 24), power
// nearest(r' x 6), halves to the even neighbour.
ComponentTestResistor componentTestPickResistor(float indexRandom, float powerRandom);

// The colour-code digits of the two value bands and the multiplier's digit (0 BLACK to 9
// WHITE; GoldMultiplier for x 0.1, the resistors below 10 ohms).
inline constexpr int GoldMultiplier = -1;
struct ComponentTestBands {
    int first = 0;
    int second = 0;
    int multiplier = 0;
};
// The significant digits of R's value text ("47" for 4700 and for 4.7, "1" for 1000).
QString componentTestBandDigits(float resistance);
ComponentTestBands componentTestBands(const ComponentTestResistor& resistor);
// "BLACK" to "WHITE", "GOLD" for the multiplier below 1.
QString componentTestColourName(int digit);
// The band's colour value (an RGB value as the drawing takes colours above 15).
std::int32_t componentTestBandColour(int digit);
// The colour of the tolerance band.
std::int32_t componentTestToleranceColour();

// The text the ohmmeter's display shows: the plain number text of R, trimmed ("4700",
// "4.70").
QString componentTestDisplayText(float resistance);
// The segments of a seven-segment digit, as bits of the mask componentTestLitSegments gives.
enum ComponentTestSegment : int {
    UpperLeft = 1,
    LowerLeft = 2,
    UpperRight = 4,
    LowerRight = 8,
    Top = 16,
    Middle = 32,
    Bottom = 64,
};
// The segments lit for a digit character; any other character lights none.
int componentTestLitSegments(QChar character);

// The two measuring circuits of a resistor: V1 across R alone, and V2 = 30 V across R in
// series with the known R1 = 10k, whose voltage VR1 the voltmeter reads. Single precision.
struct ComponentTestCircuits {
    float v1 = 0;
    float r = 1;
    float i1 = 0;
    float v2 = 30;
    float r1 = 10000;
    float i2 = 0;
    float vr1 = 0;
};
// The supply a random real from 0 up to 1 picks: 1 up to 31 volts, to the hundredth.
float componentTestSupply(float random);
ComponentTestCircuits componentTestCircuits(float v1, float resistance);
// R = V1/I1, I2 = VR1/10000 and R2 = (30 - VR1)/I2, each ending in its result's text.
std::array<WorkedLine, 3> componentTestResistorLines(const ComponentTestCircuits& circuits);

// The capacitor a random real from 0 up to 1 picks: (1 - r) x 1 mF, so never 0.
float componentTestCapacitance(float random);
// The reactance the meter measures at 1 kHz: 1 / (2 pi 1000 C).
float componentTestReactance(float capacitance);
// C = 1 over 2 x 3.14 x 1000 x Xc, then " = " and the capacitance.
WorkedLine componentTestCapacitanceLine(float capacitance);

// The charge trace: CurveX grows by 0.14 a tick; the voltage across C, in curve units, rises
// (charging) or falls (discharging) exponentially.
inline constexpr float ComponentTestCurveStep = 0.14f;
float componentTestCurveY(float curveX, bool discharging);
// A point of the trace in the picture's logical units.
QPointF componentTestTracePoint(float curveX, float curveY, bool discharging);
// The needle's angle at the start of an animation, and whether a tick still finds the
// animation running at `angle`.
std::int16_t componentTestStartAngle(bool discharging);
bool componentTestAnimationRuns(std::int16_t angle);
std::int16_t componentTestNextAngle(std::int16_t angle, bool discharging);

// The last test case of a stepping sub-topic (2 to 7); -1 for the others.
int componentTestLastCase(int subTopic);
// The case after `testCase`, wrapping to 0 after the last.
int componentTestNextCase(int subTopic, int testCase);

// The diode probe's ramp: the rising part of a 100-unit period, 10 per test case, and the
// charge it develops across C (half of it, in volts).
int componentTestRampRise(int testCase);
float componentTestProbeCharge(int testCase);
