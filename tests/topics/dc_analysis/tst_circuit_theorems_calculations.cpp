// The circuit theorems calculations as tables: each network's results with the topic's
// defaults, with the inputs that take them to their limits, and with every entry at 1E30,
// where results lie beyond the Single range.
#include "topics/dc_analysis/circuit_theorems_calculations.h"

#include <QTest>
#include <cmath>

namespace {

// Within `tolerance` of the expected value, mostly half a unit of the shown two decimals.
bool near(double value, double expected, double tolerance) {
    // The limit itself counts as near. A NaN or infinite value fails, because its distance from a
    // finite number never compares as within the tolerance.
    return std::fabs(value - expected) <= tolerance;
}

} // namespace

// No window is involved: each test calls the calculation functions directly and reads the fields
// of what they return. In the data-driven tests the results are worked out while the rows are
// built, and the test body only compares, so the arithmetic under test runs in the _data
// functions.
class TestCircuitTheoremsCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void resultsWithTheDefaults_data();
    void resultsWithTheDefaults();
    void conductorVoltagesOpposingAndAiding();
    void aVeryLargeR1LeavesASeriesCircuit();
    void theveninLoadAtItsLimits();
    void nortonLoadCurrentTendsToIn();
    void powerTransferTable();
    void resultsBeyondTheSingleRange_data();
    void resultsBeyondTheSingleRange();
    void resultsOfRoundDecimals_data();
    void resultsOfRoundDecimals();
};

void TestCircuitTheoremsCalculations::resultsWithTheDefaults_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");

    // The arguments are V1, V2, R1, R2 and R3. R1 || R3 is 5000 × 3000/8000 = 1875, so V2 alone
    // puts 32 × 1875/3875 = 15.48V across R3.
    const TheoremSuperposition s = theoremSuperposition(25, 32, 5000, 2000, 3000);
    QTest::newRow("R2 || R3") << s.r2ParallelR3 << 1200.0 << 0.01;
    QTest::newRow("R1 || R3") << s.r1ParallelR3 << 1875.0 << 0.01;
    QTest::newRow("Vb") << s.vb << 4.84 << 0.005;
    QTest::newRow("Va") << s.va << 15.48 << 0.005;
    QTest::newRow("across R3") << s.acrossR3 << 20.32 << 0.005;
    QTest::newRow("through R3") << s.throughR3 << 6.77e-3 << 5e-6;

    const TheoremVoltageSource v = theoremVoltageSource(25, 4.2f, 500);
    QTest::newRow("load voltage") << v.loadVoltage << 24.79 << 0.005;
    QTest::newRow("short-circuit current") << v.shortCircuitCurrent << 5.95 << 0.005;
    // Expects one computed field to match another instead of a written number, so the two ways to
    // the current must agree to within 0.1µA.
    QTest::newRow("divider current equals load current")
        << v.dividerCurrent << v.loadCurrent << 1e-7;

    const TheoremCurrentGenerator g = theoremCurrentGenerator(0.3f, 0.25f, 500);
    QTest::newRow("generator voltage") << g.generatorVoltage << 74.96e-3 << 5e-6;
    QTest::newRow("load current") << g.loadCurrent << 149.93e-6 << 5e-9;
    QTest::newRow("Rp current") << g.rpCurrent << 299.85e-3 << 5e-6;
    QTest::newRow("total generator current") << g.totalCurrent << 0.3 << 1e-6;

    const TheoremDividerThevenin d = theoremDividerThevenin(25, 5000, 2000, 0.0025f);
    QTest::newRow("Vout") << d.vout << 7.14 << 0.005;
    QTest::newRow("divider Rth") << d.rth << 1428.57 << 0.005;
    QTest::newRow("load voltage: Vth less Iload × Rth") << d.vload << 3.57 << 0.005;
    QTest::newRow("Rload") << d.rload << 1428.57 << 0.01;

    const TheoremGeneratorThevenin t = theoremGeneratorThevenin(25, 4.2f, 5000, 2000);
    QTest::newRow("generator Vth") << t.vth << 24.98 << 0.005;
    QTest::newRow("generator Rth") << t.rth << 2004.2 << 0.01;

    const TheoremNorton n = theoremNorton(25, 5000, 2000, 3000, 500);
    QTest::newRow("Requiv") << n.requiv << 6200.0 << 0.01;
    QTest::newRow("supply current") << n.supplyCurrent << 4.03e-3 << 5e-6;
    QTest::newRow("In") << n.in << 1.61e-3 << 5e-6;
    QTest::newRow("Norton Vth") << n.vth << 7.14 << 0.005;
    QTest::newRow("Rn") << n.rn << 4428.57 << 0.01;
    QTest::newRow("Vef") << n.vef << 724.64e-3 << 5e-6;
    QTest::newRow("Norton load current") << n.loadCurrent << 1.45e-3 << 5e-6;

    const TheoremPowerTransfer p = theoremPowerTransfer(25, 4.2f, 500);
    QTest::newRow("circuit current") << p.current << 49.58e-3 << 5e-6;
    QTest::newRow("load power") << p.power << 1.23 << 0.005;
    QTest::newRow("Imax") << p.maximumCurrent << 5.95 << 0.005;
    QTest::newRow("Pmax: Vs² / 4Rs, a quarter of Imax² × Rs") << p.maximumPower << 37.20 << 0.005;
    // With 10V and 10 ohms on both sides the current is 0.5A, so the load takes 2.5W, the same as
    // 100/40. This is the one case here where the actual and the maximum power meet.
    const TheoremPowerTransfer matched = theoremPowerTransfer(10, 10, 10);
    QTest::newRow("matched load: Pmax") << matched.maximumPower << 2.5 << 1e-6;
    QTest::newRow("matched load: the actual power is the maximum")
        << matched.power << matched.maximumPower << 1e-6;
    // 12V over 0.6 ohms drives 20A, and 20² × 0.1 = 40W. The maximum is 144/2 = 72W, so a larger
    // current through too small a load still falls short of it.
    const TheoremPowerTransfer small = theoremPowerTransfer(12, 0.5f, 0.1f);
    QTest::newRow("a load below Rs draws less than Pmax") << small.power << 40.0 << 0.005;
    QTest::newRow("Pmax beside it") << small.maximumPower << 72.0 << 0.005;
}

void TestCircuitTheoremsCalculations::resultsWithTheDefaults() {
    QFETCH(double, value);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    // Nine significant digits in the message show a deviation that two decimals would round away.
    QVERIFY2(near(value, expected, tolerance), qPrintable(QString::number(value, 'g', 9)));
}

void TestCircuitTheoremsCalculations::conductorVoltagesOpposingAndAiding() {
    // The last argument chooses the sense: false takes V2's part from V1's, true adds the two. R1
    // || Rb is 15000/5003 = 2.998, and R1 beside the 7 ohms of conductor and Ra is 35000/5007 =
    // 6.99.
    const TheoremConductor opposing = theoremConductor(25, 32, 5000, 2, 3, false);
    QVERIFY(near(opposing.vrFromV1, 12.50, 0.005));
    QVERIFY(near(opposing.vrFromV2, 15.99, 0.005));
    QVERIFY(near(opposing.vr, -3.49, 0.005));
    QVERIFY(near(opposing.r1ParallelRb, 2.998, 0.0005));
    QVERIFY(near(opposing.r1ParallelConductorAndRa, 6.99, 0.005));
    const TheoremConductor aiding = theoremConductor(25, 32, 5000, 2, 3, true);
    QVERIFY(near(aiding.vr, 28.50, 0.005));
    // Turning a source round changes only how the two parts combine, 12.50 + 15.99 = 28.50, so the
    // part due to V1 must stay the same.
    QCOMPARE(aiding.vrFromV1, opposing.vrFromV1);
}

void TestCircuitTheoremsCalculations::aVeryLargeR1LeavesASeriesCircuit() {
    // At 15 megohms R1 hardly loads the circuit, which leaves 5, 2 and 3 ohms in series. Each
    // source then puts 5/10 of its voltage on the conductor: 12.5V and 16V.
    const TheoremConductor c = theoremConductor(25, 32, 15e6f, 2, 3, false);
    QVERIFY(near(c.vrFromV1, 25 * 5 / 10.0, 1e-4));
    QVERIFY(near(c.vrFromV2, 32 * 5 / 10.0, 1e-4));
}

void TestCircuitTheoremsCalculations::theveninLoadAtItsLimits() {
    // A load current beyond the shorted output's current makes the load voltage negative.
    const TheoremDividerThevenin over = theoremDividerThevenin(25, 5000, 2000, 0.01f);
    QVERIFY(near(over.vload, -7.14, 0.005));
    // A negative voltage over a positive current is no resistor, so the load is NaN. The open
    // circuit below is infinite instead, and callers can tell the two cases apart.
    QVERIFY(std::isnan(over.rload));
    // No load current: the load voltage is Vout (the Thévenin voltage) and the load is infinite,
    // never a kept earlier value.
    const TheoremDividerThevenin open = theoremDividerThevenin(25, 5000, 2000, 0);
    QCOMPARE(open.vload, open.vout);
    QVERIFY(std::isinf(open.rload));
    // A negative load current raises the load voltage above Vout.
    const TheoremDividerThevenin reversed = theoremDividerThevenin(25, 5000, 2000, -0.003f);
    QVERIFY(reversed.vload > reversed.vout);
    QVERIFY(std::isnan(reversed.rload));
    // A load current the shorted output just supplies leaves a short circuit as the load.
    const TheoremDividerThevenin shorted =
        theoremDividerThevenin(25, 5000, 2000, 7.142857f / 1428.5714f);
    // 7.142857/1428.5714 is 5mA, the boundary between a load and none. Rounding may leave a trace
    // of voltage, hence the tolerance of 0.01 ohms; a NaN would fail here, so the boundary must
    // still count as a load.
    QVERIFY(near(shorted.rload, 0, 0.01));
}

void TestCircuitTheoremsCalculations::nortonLoadCurrentTendsToIn() {
    // Against Rn of 4428.57 ohms, a load of a thousandth of an ohm takes practically all of In.
    // The load of 1E9 ohms further down takes practically none, so V(ef) rises to within 1mV of
    // the Thévenin voltage.
    const TheoremNorton shorted = theoremNorton(25, 5000, 2000, 3000, 1e-3f);
    QVERIFY(near(shorted.loadCurrent, shorted.in, 1e-6));
    const TheoremNorton open = theoremNorton(25, 5000, 2000, 3000, 1e9f);
    QVERIFY(near(open.vef, open.vth, 1e-3));
}

void TestCircuitTheoremsCalculations::powerTransferTable() {
    const TheoremPowerTransfer p = theoremPowerTransfer(25, 4.2f, 500);
    // Entries 0 and 1 both stand at 0 ohms, where no power can be taken. From entry 1 on the steps
    // are 5 ohms, which ends the table at 99 × 5 = 495.
    QCOMPARE(p.resistances[0], 0.0f);
    QCOMPARE(p.resistances[1], 0.0f);
    QCOMPARE(p.powers[1], 0.0f);
    QCOMPARE(p.resistances[2], 5.0f);
    QVERIFY(near(p.powers[2], 36.92, 0.005));
    QVERIFY(near(p.resistances[100], 495, 0.01));
    QVERIFY(near(p.powers[100], 1.24, 0.005));
    // The greatest power lies where the load matches Rs.
    std::size_t best = 0;
    for (std::size_t n = 0; n < p.powers.size(); ++n)
        if (p.powers[n] > p.powers[best])
            best = n;
    // Rs is 4.2 ohms, but the table has only multiples of 5. The peak must fall on 5 with 36.92W,
    // as the next entry, 10 ohms, gives 625 × 10/14.2² = 31.0W.
    QCOMPARE(p.resistances[best], 5.0f);
}

// Every entry at 1E30: the generator's voltage and the Thévenin voltage lie far beyond the
// Single range and keep their values, to be shown in exponent form, not as infinite.
void TestCircuitTheoremsCalculations::resultsBeyondTheSingleRange_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");

    const TheoremCurrentGenerator g = theoremCurrentGenerator(1e30f, 1e30f, 1e30f);
    QTest::newRow("generator voltage: 1E30 × 1E60/2E30") << g.generatorVoltage << 5e59;
    QTest::newRow("load current") << g.loadCurrent << 5e29;
    QTest::newRow("total generator current") << g.totalCurrent << 1e30;
    // The drop of 1E30 × 5E29 dwarfs the 5E29V at the output, so the load voltage is -5E59 to
    // every figure compared.
    const TheoremDividerThevenin d = theoremDividerThevenin(1e30f, 1e30f, 1e30f, 1e30f);
    QTest::newRow("load voltage: 5E29 - 1E30 × 5E29") << d.vload << -5e59;
    const TheoremDividerThevenin load = theoremDividerThevenin(1e30f, 1e-30f, 1e-30f, 1e-30f);
    QTest::newRow("Rload: 5E29/1E-30") << load.rload << 5e59;
    // The supply sees 1E-30 plus half of 1E-30, which is 1.5E-30 ohms, and the current is
    // therefore about 6.67E59A.
    const TheoremNorton n = theoremNorton(1e30f, 1e-30f, 1e-30f, 1e-30f, 1e-30f);
    QTest::newRow("Norton supply current: 1E30/1.5E-30") << n.supplyCurrent << 1e30 / 1.5e-30;
}

void TestCircuitTheoremsCalculations::resultsBeyondTheSingleRange() {
    QFETCH(double, value);
    QFETCH(double, expected);
    // The tolerance is one part in a million of the expected value, since a fixed one would mean
    // nothing at 1E59. The magnitude is needed because one expected value is negative, and a
    // negative tolerance could not be met.
    QVERIFY2(std::fabs(value - expected) <= std::fabs(expected) * 1e-6,
             qPrintable(QString::number(value, 'g', 9)));
}

// The entries are Singles (99999999999 is held as 99999997952, 0.001 as 0.00100000005): the
// results are worked from the decimals the learner typed, and a result a Single holds stands
// for the number it shows, so no binary digits reach a worked line (120/0.001 is 120000, not
// 119999.99; 100000000000 × 1875/3875 is 48387100000, not 48387096576).
void TestCircuitTheoremsCalculations::resultsOfRoundDecimals_data() {
    // Expected values such as 23809520000 are rounded to seven significant figures: 1E11/4.2 is
    // 23809523809.5. The maximum power in the last row is 120²/(4 × 0.001) = 3600000.
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::newRow("superposition, V2 99999999999: Va")
        << theoremSuperposition(25, 99999999999.0f, 5000, 2000, 3000).va << 48387100000.0;
    QTest::newRow("voltage source, Rs 0.001: Is")
        << theoremVoltageSource(120, 0.001f, 500).shortCircuitCurrent << 120000.0;
    QTest::newRow("voltage source, Vs 99999999999: Is")
        << theoremVoltageSource(99999999999.0f, 4.2f, 500).shortCircuitCurrent << 23809520000.0;
    QTest::newRow("current generator, Is 99999999999: V")
        << theoremCurrentGenerator(99999999999.0f, 1000, 1000).generatorVoltage << 5e13;
    QTest::newRow("divider, Vin 99999999999: Vout")
        << theoremDividerThevenin(99999999999.0f, 5000, 2000, 0.0025f).vout << 28571430000.0;
    QTest::newRow("Norton, Vin 0.3: I")
        << theoremNorton(0.3f, 5000, 2000, 3000, 500).supplyCurrent << 0.0000483871;
    QTest::newRow("power transfer, Rs 0.001: Imax")
        << theoremPowerTransfer(120, 0.001f, 500).maximumCurrent << 120000.0;
    QTest::newRow("power transfer, Rs 0.001: maximum power")
        << theoremPowerTransfer(120, 0.001f, 500).maximumPower << 3600000.0;
}

void TestCircuitTheoremsCalculations::resultsOfRoundDecimals() {
    QFETCH(double, value);
    QFETCH(double, expected);
    // Compared as doubles with Qt's very narrow relative margin, not with near(). 48387096576
    // differs from 48387100000 by less than one part in ten million, which the range test above
    // would let pass and this one does not.
    QCOMPARE(value, expected);
}

// Runs without a GUI application, so the calculations tested here must not come to depend on
// windows, fonts or painting.
QTEST_GUILESS_MAIN(TestCircuitTheoremsCalculations)
#include "tst_circuit_theorems_calculations.moc"
