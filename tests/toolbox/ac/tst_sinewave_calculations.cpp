// The sine wave calculators' formulas, result rows and worked lines, as tables: the average,
// peak, RMS and peak-to-peak values from one another, the instantaneous value at an angle or a
// time, and the value shifted in phase; blanked while an input they need is 0.
#include "common/shared_state.h"
#include "tests/support/calculation_rows.h"
#include "toolbox/ac/sinewave_calculations.h"

#include <QTest>

// Drives the sine wave calculators through Qt Test. For a table test, the slot ending in _data
// declares columns and adds rows, and the slot of the same name then runs once per row, fetching
// the columns by name. It passes the same inputs to a results function and to its worked line
// function, so the row and the printed formula are held to one case. The shared FullPrecision flag
// affects the texts, so it has to be back at False before each case. Expected texts are exact: a
// changed space, sign, unit prefix or trailing zero fails the row.
class TestSinewaveCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each data row as well as before each plain test. The tables expect
    // the short form, such as "63.66V", so a flag left True by another test would break them.
    void init() { FullPrecision = False; }
    void average_data();
    void average();
    void averageInFullPrecision();
    void peakAndRms_data();
    void peakAndRms();
    void atAngle_data();
    void atAngle();
    void atTime_data();
    void atTime();
    void phaseShift_data();
    void phaseShift();
};

// Each value streamed into a row must match its column's type, in the order declared, which is why
// whole numbers are written as 100.0 and not 100: Qt Test rejects an int in a double column.
void TestSinewaveCalculations::average_data() {
    QTest::addColumn<SineMeasure>("from");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("average");
    QTest::addColumn<QString>("line");
    // 2 × 100 / π = 63.662, shown to two decimals.
    QTest::newRow("from a peak of 100V: 2/π of it") << SineMeasure::Peak << 100.0 << "63.66V"
                                                    << "Vav = 2 × 100V / π = 63.66V";
    // 70.710678V is 100V / √2, so this route must end at the same 63.66V as the row above, through
    // the factor 2√2 / π in place of 2 / π.
    QTest::newRow("from the RMS of the same wave") << SineMeasure::Rms << 70.710678 << "63.66V"
                                                   << "Vav = 2√2 × 70.710678V / π = 63.66V";
    // The exact factor is 0.90032. The rounded 0.9 would give 207V for 230V, where 207.07V is
    // expected.
    QTest::newRow("from a mains RMS: 2√2/π, not 0.9") << SineMeasure::Rms << 230.0 << "207.07V"
                                                      << "Vav = 2√2 × 230V / π = 207.07V";
    // The prefix is picked for each figure by itself: the 0.01V entry prints as 10mV and the
    // 0.0063662V result as 6.37mV.
    QTest::newRow("millivolts") << SineMeasure::Peak << 0.01 << "6.37mV"
                                << "Vav = 2 × 10mV / π = 6.37mV";
    // Divided by π itself, not the Single nearest it, whose error would show in the eighth
    // figure (63661975.46kV).
    QTest::newRow("a huge peak") << SineMeasure::Peak << 1e11 << "63661977.24kV"
                                 << "Vav = 2 × 100000000kV / π = 63661977.24kV";
    // A value of 0 stands for an input not yet entered, so both texts are empty rather than "0µV".
    QTest::newRow("unset: empty") << SineMeasure::Peak << 0.0 << ""
                                  << "";
    QTest::newRow("unset RMS: empty") << SineMeasure::Rms << 0.0 << ""
                                      << "";
}

// The expected row name is fixed here and not kept in the table, so a blanked case must still
// return one row named "Average Vav", with an empty value.
void TestSinewaveCalculations::average() {
    QFETCH(SineMeasure, from);
    QFETCH(double, value);
    QFETCH(QString, average);
    QFETCH(QString, line);
    COMPARE_ROWS(sineAverageResults(from, value), (CalculatorResults{{"Average Vav", average}}));
    QCOMPARE(sineAverageWorkedLine(from, value), line);
}

void TestSinewaveCalculations::averageInFullPrecision() {
    // With the flag on, 200 / π = 63.6619772 is shown to five decimals instead of two.
    FullPrecision = True;
    COMPARE_ROWS(sineAverageResults(SineMeasure::Peak, 100),
                 (CalculatorResults{{"Average Vav", "63.66198V"}}));
    // Restores the short form for whatever runs next; init() does the same before the next test if
    // this line is not reached.
    FullPrecision = False;
}

// The rows returned depend on which measure was entered, because that measure is left out and the
// other two are given. The table therefore holds whole result rows, names included.
void TestSinewaveCalculations::peakAndRms_data() {
    QTest::addColumn<SineMeasure>("from");
    QTest::addColumn<double>("value");
    QTest::addColumn<CalculatorResults>("expected");
    QTest::addColumn<QString>("line");
    QTest::newRow("from peak") << SineMeasure::Peak << 100.0
                               << CalculatorResults{{"RMS Vrms", "70.71V"},
                                                    {"Peak-to-Peak Vpp", "200V"}}
                               << "Vrms = 100V / √2 = 70.71V, Vpp = 200V";
    // Vpp is twice the unrounded peak: 2 × 325.2691 = 650.538, shown as 650.54V.
    QTest::newRow("from RMS") << SineMeasure::Rms << 230.0
                              << CalculatorResults{{"Peak Vpk", "325.27V"},
                                                   {"Peak-to-Peak Vpp", "650.54V"}}
                              << "Vpk = √2 × 230V = 325.27V, Vpp = 650.54V";
    // The RMS comes from the halved value: 10V / 2 = 5V, then 5V / √2 = 3.5355V, shown as 3.54V.
    QTest::newRow("from peak-to-peak")
        << SineMeasure::PeakToPeak << 10.0
        << CalculatorResults{{"Peak Vpk", "5V"}, {"RMS Vrms", "3.54V"}}
        << "Vpk = 10V / 2 = 5V, Vrms = 3.54V";
    // The names still follow the measure chosen, so the two rows keep their places while the value
    // is 0.
    QTest::newRow("unset peak: names, no values")
        << SineMeasure::Peak << 0.0 << CalculatorResults{{"RMS Vrms", ""}, {"Peak-to-Peak Vpp", ""}}
        << "";
    QTest::newRow("unset peak-to-peak")
        << SineMeasure::PeakToPeak << 0.0 << CalculatorResults{{"Peak Vpk", ""}, {"RMS Vrms", ""}}
        << "";
}

void TestSinewaveCalculations::peakAndRms() {
    QFETCH(SineMeasure, from);
    QFETCH(double, value);
    QFETCH(CalculatorResults, expected);
    QFETCH(QString, line);
    COMPARE_ROWS(sinePeakRmsResults(from, value), expected);
    QCOMPARE(sinePeakRmsWorkedLine(from, value), line);
}

// The row name carries the angle, so these cases also fix how an angle is written, in the name and
// in the worked line.
void TestSinewaveCalculations::atAngle_data() {
    QTest::addColumn<double>("peak");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<CalculatorResults>("expected");
    QTest::addColumn<QString>("line");
    QTest::newRow("30°: half the peak")
        << 100.0 << 30.0 << CalculatorResults{{"Instantaneous v at 30°", "50V"}}
        << "v = 100V × sin 30° = 50V";
    // The worked line puts a negative angle in brackets, sin(-30°), while the row name shows it
    // bare.
    QTest::newRow("a negative angle: a negative value")
        << 100.0 << -30.0 << CalculatorResults{{"Instantaneous v at -30°", "-50V"}}
        << "v = 100V × sin(-30°) = -50V";
    QTest::newRow("270°: the negative peak")
        << 100.0 << 270.0 << CalculatorResults{{"Instantaneous v at 270°", "-100V"}}
        << "v = 100V × sin 270° = -100V";
    // The sine of a rounded π is not quite 0: for a 100V peak it leaves about 1.2e-14V in double
    // and about 8.7µV in single precision. The expected text has no such remainder.
    QTest::newRow("180°: exactly zero, not a few microvolts")
        << 100.0 << 180.0 << CalculatorResults{{"Instantaneous v at 180°", "0µV"}}
        << "v = 100V × sin 180° = 0µV";
    // Zero must also come out without a minus sign, although the angle is negative.
    QTest::newRow("-360°: zero") << 100.0 << -360.0
                                 << CalculatorResults{{"Instantaneous v at -360°", "0µV"}}
                                 << "v = 100V × sin(-360°) = 0µV";
    // An angle with a fraction gets two decimals, 12.50°, while a whole one such as 30° gets none.
    QTest::newRow("a fraction of a degree")
        << 10.0 << 12.5 << CalculatorResults{{"Instantaneous v at 12.50°", "2.16V"}}
        << "v = 10V × sin 12.50° = 2.16V";
    // An angle of a fraction of a hundredth of a degree shows its figures in the row and the
    // line alike: at "0.01°" the line would work out to twice the value.
    QTest::newRow("a few thousandths of a degree")
        << 236.3e-3 << 0.0053 << CalculatorResults{{"Instantaneous v at 0.0053°", "21.86µV"}}
        << "v = 236.30mV × sin 0.0053° = 21.86µV";
    // Cut to -0.30° the line would work out to -1.76V, not the -1.73V shown, so four decimals are
    // kept.
    QTest::newRow("a negative fraction of a degree")
        << 335.2 << -0.2962 << CalculatorResults{{"Instantaneous v at -0.2962°", "-1.73V"}}
        << "v = 335.20V × sin(-0.2962°) = -1.73V";
    // The angle is known even without a peak, so it stays in the row name and just the value is
    // blanked.
    QTest::newRow("no peak: empty")
        << 0.0 << 30.0 << CalculatorResults{{"Instantaneous v at 30°", ""}} << "";
}

void TestSinewaveCalculations::atAngle() {
    QFETCH(double, peak);
    QFETCH(double, degrees);
    QFETCH(CalculatorResults, expected);
    QFETCH(QString, line);
    COMPARE_ROWS(sineAtAngleResults(peak, degrees), expected);
    QCOMPARE(sineAtAngleWorkedLine(peak, degrees), line);
}

// The angle is given in radians as 2πft, and the value is the peak times its sine.
void TestSinewaveCalculations::atTime_data() {
    QTest::addColumn<double>("peak");
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("t");
    QTest::addColumn<CalculatorResults>("expected");
    QTest::addColumn<QString>("line");
    // 2π × 50 × 0.002 = 0.6283 rad, which is 36°, and 100V × 0.58779 = 58.78V.
    QTest::newRow("2ms into a 50Hz cycle: 36°")
        << 100.0 << 50.0 << 2e-3
        << CalculatorResults{{"Angle 2πft", "0.63 rad"}, {"Instantaneous v", "58.78V"}}
        << "v = 100V × sin(2π × 50Hz × 2ms) = 58.78V";
    QTest::newRow("a quarter cycle: the peak")
        << 100.0 << 50.0 << 5e-3
        << CalculatorResults{{"Angle 2πft", "1.57 rad"}, {"Instantaneous v", "100V"}}
        << "v = 100V × sin(2π × 50Hz × 5ms) = 100V";
    QTest::newRow("half a cycle: zero")
        << 100.0 << 50.0 << 10e-3
        << CalculatorResults{{"Angle 2πft", "3.14 rad"}, {"Instantaneous v", "0µV"}}
        << "v = 100V × sin(2π × 50Hz × 10ms) = 0µV";
    // 1000Hz × 1.25ms is 1.25 cycles. The angle shown is the full 2.5π = 7.85 rad, not the 1.57
    // rad left after taking off a whole turn.
    QTest::newRow("past one cycle: the whole of 2πft")
        << 100.0 << 1000.0 << 1.25e-3
        << CalculatorResults{{"Angle 2πft", "7.85 rad"}, {"Instantaneous v", "100V"}}
        << "v = 100V × sin(2π × 1kHz × 1.25ms) = 100V";
    // 4Hz × 100.0625s = 400.25 cycles, a quarter past a whole number, hence the peak. With the
    // time cut to 100.06s the line would work out to about 99.80V.
    QTest::newRow("many cycles: 2πft, and the time as entered")
        << 100.0 << 4.0 << 100.0625
        << CalculatorResults{{"Angle 2πft", "2514.84 rad"}, {"Instantaneous v", "100V"}}
        << "v = 100V × sin(2π × 4Hz × 100.0625s) = 100V";
    QTest::newRow("25ms at 50Hz: 7.85 rad")
        << 100.0 << 50.0 << 25e-3
        << CalculatorResults{{"Angle 2πft", "7.85 rad"}, {"Instantaneous v", "100V"}}
        << "v = 100V × sin(2π × 50Hz × 25ms) = 100V";
    // 100 whole cycles: the value must still read zero at a large angle, where rounding in 2πft
    // grows with the angle.
    QTest::newRow("a whole number of cycles: 200π")
        << 100.0 << 50.0 << 2.0
        << CalculatorResults{{"Angle 2πft", "628.32 rad"}, {"Instantaneous v", "0µV"}}
        << "v = 100V × sin(2π × 50Hz × 2s) = 0µV";
    // A time of 0 is a real entry, unlike a peak or frequency of 0, so the rows and the line are
    // filled in.
    QTest::newRow("at t = 0 the value is 0")
        << 100.0 << 50.0 << 0.0
        << CalculatorResults{{"Angle 2πft", "0 rad"}, {"Instantaneous v", "0µV"}}
        << "v = 100V × sin(2π × 50Hz × 0µs) = 0µV";
    QTest::newRow("no frequency: empty")
        << 100.0 << 0.0 << 2e-3 << CalculatorResults{{"Angle 2πft", ""}, {"Instantaneous v", ""}}
        << "";
    // The angle needs just f and t, yet it is blanked too: the two rows fill and empty together.
    QTest::newRow("no peak: empty")
        << 0.0 << 50.0 << 2e-3 << CalculatorResults{{"Angle 2πft", ""}, {"Instantaneous v", ""}}
        << "";
}

void TestSinewaveCalculations::atTime() {
    QFETCH(double, peak);
    QFETCH(double, f);
    QFETCH(double, t);
    QFETCH(CalculatorResults, expected);
    QFETCH(QString, line);
    COMPARE_ROWS(sineAtTimeResults(peak, f, t), expected);
    QCOMPARE(sineAtTimeWorkedLine(peak, f, t), line);
}

// Two rows come back: the value at the entered angle, then the value at the shifted one, whose
// name starts with Advanced, Retarded or Shifted.
void TestSinewaveCalculations::phaseShift_data() {
    QTest::addColumn<PhaseShift>("shift");
    QTest::addColumn<double>("peak");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<double>("shiftDegrees");
    QTest::addColumn<CalculatorResults>("expected");
    QTest::addColumn<QString>("line");
    QTest::newRow("advance 30° by 60°: the peak")
        << PhaseShift::Advance << 100.0 << 30.0 << 60.0
        << CalculatorResults{{"v at 30°", "50V"}, {"Advanced v at 90°", "100V"}}
        << "v = 100V × sin(30° + 60°) = 100V";
    // 30° - 60° = -30°, named as 330° after adding a whole turn; the sine is -0.5 either way.
    QTest::newRow("retard 30° by 60°: below zero")
        << PhaseShift::Retard << 100.0 << 30.0 << 60.0
        << CalculatorResults{{"v at 30°", "50V"}, {"Retarded v at 330°", "-50V"}}
        << "v = 100V × sin(30° - 60°) = -50V";
    QTest::newRow("180° turns the value over")
        << PhaseShift::Reverse << 100.0 << 30.0 << 0.0
        << CalculatorResults{{"v at 30°", "50V"}, {"Shifted v at 210°", "-50V"}}
        << "v = 100V × sin(30° + 180°) = -50V";
    // Reverse adds 180° whatever was entered: 90° + 180° = 270°. Adding the 45° as well would give
    // 315° and -70.71V.
    QTest::newRow("180° takes no notice of the shift entered")
        << PhaseShift::Reverse << 100.0 << 90.0 << 45.0
        << CalculatorResults{{"v at 90°", "100V"}, {"Shifted v at 270°", "-100V"}}
        << "v = 100V × sin(90° + 180°) = -100V";
    // A shift of 0 counts as entered, so nothing is blanked; a peak of 0 is what blanks the
    // values.
    QTest::newRow("a shift of 0° changes nothing")
        << PhaseShift::Advance << 100.0 << 30.0 << 0.0
        << CalculatorResults{{"v at 30°", "50V"}, {"Advanced v at 30°", "50V"}}
        << "v = 100V × sin(30° + 0°) = 50V";
    // Both names are still worked out from the angles, including the wrap from -30° to 330°.
    QTest::newRow("no peak: names, no values")
        << PhaseShift::Retard << 0.0 << 30.0 << 60.0
        << CalculatorResults{{"v at 30°", ""}, {"Retarded v at 330°", ""}} << "";
    // The shifted angle is named within one cycle; the worked line shows the sum as it is.
    QTest::newRow("advance past a whole turn")
        << PhaseShift::Advance << 50.0 << 360.0 << 45.0
        << CalculatorResults{{"v at 360°", "0µV"}, {"Advanced v at 45°", "35.36V"}}
        << "v = 50V × sin(360° + 45°) = 35.36V";
    // An angle that reads "0.00°" at two decimals keeps its figures.
    QTest::newRow("a shift of a thousandth of a degree")
        << PhaseShift::Retard << 4.8e-3 << 0.001 << 0.05847
        << CalculatorResults{{"v at 0.001°", "83.78nV"}, {"Retarded v at 359.94253°", "-4.81µV"}}
        << "v = 4.80mV × sin(0.001° - 0.05847°) = -4.81µV";
    // One that reads "0.00°" below zero keeps its minus as well as its figures.
    QTest::newRow("a negative angle of a few thousandths of a degree, turned over")
        << PhaseShift::Reverse << 1132.0 << -0.003893 << 0.0
        << CalculatorResults{{"v at -0.003893°", "-76.91mV"},
                             {"Shifted v at 179.996107°", "76.91mV"}}
        << "v = 1.132kV × sin(-0.003893° + 180°) = 76.91mV";
    // 20° - 360° = -340°, which wraps back to 20°, so both rows give 50V × 0.34202 = 17.10V.
    QTest::newRow("retard below a whole turn back")
        << PhaseShift::Retard << 50.0 << 20.0 << 360.0
        << CalculatorResults{{"v at 20°", "17.10V"}, {"Retarded v at 20°", "17.10V"}}
        << "v = 50V × sin(20° - 360°) = 17.10V";
}

void TestSinewaveCalculations::phaseShift() {
    QFETCH(PhaseShift, shift);
    QFETCH(double, peak);
    QFETCH(double, degrees);
    QFETCH(double, shiftDegrees);
    QFETCH(CalculatorResults, expected);
    QFETCH(QString, line);
    COMPARE_ROWS(phaseShiftResults(shift, peak, degrees, shiftDegrees), expected);
    QCOMPARE(phaseShiftWorkedLine(shift, peak, degrees, shiftDegrees), line);
}

// Supplies a main() that needs no display. The .moc file is included after it because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestSinewaveCalculations)
#include "tst_sinewave_calculations.moc"
