// The analogue multimeter calculations as tables: multipliers and shunts with their worked
// lines (a shunt for a range equal to the FSD current, an FSD current of 0), the loading of a
// divider and the overload clamp.
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "topics/dc_analysis/analogue_meter_calculations.h"

#include <QTest>
#include <cmath>

// The _data functions tabulate inputs against the expected text, and the tests of the same name
// work the value, hand it with its inputs to the matching line function, and compare the flattened
// text. The line functions take the result as an argument, so a row checks the value and its
// wording together. No window is opened.
class TestAnalogueMeterCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void multiplier_data();
    void multiplier();
    void shunt_data();
    void shunt();
    void loading_data();
    void loading();
    void theLoadingLinesOfTheDefaults();
    void theErrorIsWorkedFromTheVoltagesAsPrinted_data();
    void theErrorIsWorkedFromTheVoltagesAsPrinted();
    void overload_data();
    void overload();
    void linesOfRoundDecimals_data();
    void linesOfRoundDecimals();
    void theWaveIsOneCycleFirstHalfAbove();
};

// flattened() writes a fraction with a slash and no brackets. In these lines the bottom is just
// the FSD current, so "100/0.0001 - 1000" is 1000000 less 1000.
void TestAnalogueMeterCalculations::multiplier_data() {
    QTest::addColumn<float>("range");
    QTest::addColumn<float>("fsd");
    QTest::addColumn<float>("ra");
    QTest::addColumn<QString>("line");
    QTest::newRow("voltmeter defaults")
        << 100.0f << 0.0001f << 1000.0f << "Rm = 100/0.0001 - 1000 = 999000 = 999k";
    QTest::newRow("ohmmeter defaults")
        << 1.5f << 0.0001f << 1000.0f << "Rm = 1.50/0.0001 - 1000 = 14000 = 14k";
    QTest::newRow("a range equal to the movement's own needs none")
        << 0.1f << 0.0001f << 1000.0f << "Rm = 0.10/0.0001 - 1000 = 0 = " + FormatResistance(0);
    // 0.05/0.0001 is 500, less 1000 is -500. The sign appears in the bracketed number alone; the
    // resistance after it is printed as 500R.
    QTest::newRow("a range below the movement's own is negative")
        << 0.05f << 0.0001f << 1000.0f << "Rm = 0.05/0.0001 - 1000 = (-500) = 500R";
    // The division by 0 gives infinity, which both the number and the resistance print as
    // "undefined".
    QTest::newRow("an FSD current of 0 is infinite")
        << 100.0f << 0.0f << 1000.0f << "Rm = 100/0 - 1000 = undefined = undefined";
    // 1E60 ohms is beyond a Single: worked in double, it stays a number.
    QTest::newRow("1E30 V over 1E-30 A")
        << 1e30f << 1e-30f << 1000.0f << "Rm = 1E+30/1E-30 - 1000 = 1E+60 = 1E+60R";
    // With an Ra of 0 the result is the bare quotient, 1E-60, which a Single would turn into 0.
    QTest::newRow("1E-30 V over 1E30 A, Ra 1E-90 below a Single")
        << 1e-30f << 1e30f << 0.0f << "Rm = 1E-30/1E+30 - 0 = 1E-60 = 1E-60R";
}

void TestAnalogueMeterCalculations::multiplier() {
    QFETCH(float, range);
    QFETCH(float, fsd);
    QFETCH(float, ra);
    QFETCH(QString, line);
    const double rm = analogueMeterMultiplier(range, fsd, ra);
    // Three ways of checking, by what a Single can hold: an infinite result, one compared in
    // Singles, and one compared in double.
    if (fsd == 0)
        QVERIFY(std::isinf(rm) && rm > 0);
    else if (std::isfinite(range / fsd - ra))
        QVERIFY(std::fabs(static_cast<float>(rm) - (range / fsd - ra)) <= ra * 1e-6f);
    else
        QVERIFY(std::fabs(rm / (double(range) / double(fsd) - ra) - 1) < 1e-6);
    QCOMPARE(analogueMeterMultiplierLine(QStringLiteral("Rm"), range, fsd, ra, rm).flattened(),
             line);
}

// Unlike the multiplier's line, the bottom of the fraction here is the whole of "range - FSD":
// 0.0001/(0.01 - 0.0001) × 1000 = 10.10.
void TestAnalogueMeterCalculations::shunt_data() {
    QTest::addColumn<float>("range");
    QTest::addColumn<float>("fsd");
    QTest::addColumn<QString>("line");
    QTest::newRow("defaults")
        << 0.01f << 0.0001f << "Resistance shunt Rs = 0.0001/0.01 - 0.0001 × 1000 = 10.10 = 10.10R";
    QTest::newRow("range equal to FSD needs no shunt")
        << 0.0001f << 0.0001f
        << "Resistance shunt Rs = 0.0001/0.0001 - 0.0001 × 1000 = undefined = undefined";
    // 0.0001/(0.00005 - 0.0001) is -2, times 1000 is -2000. The calculation answers for such a
    // range although the window refuses it.
    QTest::newRow("range below FSD is negative")
        << 0.00005f << 0.0001f
        << "Resistance shunt Rs = 0.0001/0.00005 - 0.0001 × 1000 = (-2000) = 2k";
    QTest::newRow("an FSD current of 0 needs no current through the coil")
        << 0.01f << 0.0f << "Resistance shunt Rs = 0/0.01 - 0 × 1000 = 0 = 0R";
    // 1E-30 × 1000 / 1E+30 is 1E-57 ohms, below a Single's range: worked in double, not 0.
    QTest::newRow("a shunt below a Single's range")
        << 1e30f << 1e-30f << "Resistance shunt Rs = 1E-30/1E+30 - 1E-30 × 1000 = 1E-57 = 1E-57R";
}

void TestAnalogueMeterCalculations::shunt() {
    QFETCH(float, range);
    QFETCH(float, fsd);
    QFETCH(QString, line);
    const double rs = analogueMeterShunt(range, fsd, 1000);
    // Infinity is a valid answer, for a range equal to the FSD current; a NaN is not.
    QVERIFY(!std::isnan(rs));
    QCOMPARE(analogueMeterShuntLine(range, fsd, 1000, rs).flattened(), line);
}

// The meter's resistance is Vin times the ohms per volt, so changing Vin alters the load as well
// as the voltages. R1 is no column because it is fixed at 10k.
void TestAnalogueMeterCalculations::loading_data() {
    QTest::addColumn<float>("vin");
    QTest::addColumn<float>("r2");
    QTest::addColumn<float>("ohmsPerVolt");
    QTest::addColumn<float>("unloaded");
    QTest::addColumn<float>("meter");
    QTest::addColumn<float>("r2WithMeter");
    QTest::addColumn<float>("loaded");
    QTest::addColumn<float>("error");
    QTest::newRow("defaults") << 100.0f << 15000.0f << 10000.0f << 60.0f << 1.0e6f << 14778.3f
                              << 59.64f << 0.6f;
    // 100 × 10 is a 1k meter; beside 15k it leaves 937.5 ohms, Vout drops from 60V to 8.57V, and
    // (60 - 8.5714)/60 × 100 = 85.71.
    QTest::newRow("10 ohms per volt")
        << 100.0f << 15000.0f << 10.0f << 60.0f << 1000.0f << 937.5f << 8.57f << 85.71f;
    QTest::newRow("20k ohms per volt loads less")
        << 100.0f << 15000.0f << 20000.0f << 60.0f << 2.0e6f << 14888.3f << 59.82f << 0.3f;
}

void TestAnalogueMeterCalculations::loading() {
    QFETCH(float, vin);
    QFETCH(float, r2);
    QFETCH(float, ohmsPerVolt);
    QFETCH(float, unloaded);
    QFETCH(float, meter);
    QFETCH(float, r2WithMeter);
    QFETCH(float, loaded);
    QFETCH(float, error);
    const AnalogueMeterLoading l = analogueMeterLoading(vin, r2, ohmsPerVolt);
    QCOMPARE(l.r1, 10000.0f);
    QCOMPARE(l.voutUnloaded, unloaded);
    QCOMPARE(l.meterResistance, meter);
    // The allowances follow the figures given in the table: 0.1 ohm for a value with one decimal,
    // and 0.005V for one with two.
    QVERIFY2(std::abs(l.r2WithMeter - r2WithMeter) < 0.1f,
             qPrintable(QString::number(l.r2WithMeter)));
    QVERIFY2(std::abs(l.voutLoaded - loaded) < 0.005f, qPrintable(QString::number(l.voutLoaded)));
    // The error keeps only the figures its text shows.
    QCOMPARE(l.percentageError, error);
}

// The order of the six lines matters, as other tests pick them by index: 1 is Vout without the
// meter, 2 the meter's resistance and 5 the error. The "=" ahead of each Vout fraction belongs to
// the flattened form.
void TestAnalogueMeterCalculations::theLoadingLinesOfTheDefaults() {
    const auto l = analogueMeterLoading(100, 15000, 10000);
    const auto lines = analogueMeterLoadingLines(100, 15000, 10000, l);
    const QStringList expected{"'Meter disconnected.'",
                               "Vout = 100 × = 15000/10000 + 15000 = 60 = 60V",
                               "Effective meter resistance = 100 × 10000 = 1000000 = 1M",
                               "'Meter connected.'",
                               "Vout = 100 × = 14778.33/10000 + 14778.33 = 59.64 = 59.64V",
                               "Percentage error = 60 - 59.6421/60 × 100 = 0.60"};
    // The loop is bounded by the lines returned, so expected needs an entry for every one of them.
    for (std::size_t k = 0; k < lines.size(); ++k)
        QCOMPARE(lines[k].flattened(), expected[qsizetype(k)]);
}

void TestAnalogueMeterCalculations::theErrorIsWorkedFromTheVoltagesAsPrinted_data() {
    QTest::addColumn<float>("vin");
    QTest::addColumn<float>("r2");
    QTest::addColumn<float>("ohmsPerVolt");
    QTest::addColumn<QString>("line");
    QTest::addColumn<float>("error");
    // At 1V the meter is just 10k; beside 15k it makes 6k, and Vout falls from 0.6V to 6000/16000
    // = 0.375V.
    QTest::newRow("a voltage with more figures than the error")
        << 1.0f << 15000.0f << 10000.0f << "Percentage error = 0.60 - 0.375/0.60 × 100 = 37.50"
        << 37.5f;
    // The error is the unrounded voltages' (0.9009%); worked from 45.45 and 45.05 it was 0.88,
    // so the voltages carry the figures that give it.
    QTest::newRow("50V, 100k, 20k per volt")
        << 50.0f << 100000.0f << 20000.0f
        << "Percentage error = 45.4545 - 45.0450/45.4545 × 100 = 0.90" << 0.9f;
    // The 200k meter brings 33k down to about 28.3k. The drop of 0.56721V over 15.34884V is
    // 3.6955%, printed as 3.70 and kept as 3.7.
    QTest::newRow("20V, 33k, 10k per volt")
        << 20.0f << 33000.0f << 10000.0f
        << "Percentage error = 15.34884 - 14.78163/15.34884 × 100 = 3.70" << 3.7f;
    // The two voltages differ by far less than a double holds: the error is 0, not the
    // rounding noise (1.368456E-14) of the sums.
    QTest::newRow("a meter that hardly loads a tiny R2")
        << 100.0f << 1e-30f << 10000.0f << "Percentage error = 1E-32 - 1E-32/1E-32 × 100 = 0"
        << 0.0f;
    // The drop is about a millionth of the voltage, so the leading figures cancel in the
    // subtraction and the voltages need far more figures than the error does.
    QTest::newRow("a small drop against its voltages")
        << 100.0f << 1.0f << 10000.0f
        << "Percentage error = 0.00999900009999 - 0.009998990102/0.00999900009999 × 100 = "
           "0.0000999899"
        << 9.99899e-05f;
    // An error of seven printed figures would need voltages of fourteen: it is worked from
    // the voltages as printed with twelve, and the line holds as it reads.
    QTest::newRow("a drop of a millionth of a megavolt")
        << 1.0e6f << 15000.0f << 10000.0f
        << "Percentage error = 600000 - 599999.64/600000 × 100 = 0.00006" << 6e-05f;
}

void TestAnalogueMeterCalculations::theErrorIsWorkedFromTheVoltagesAsPrinted() {
    QFETCH(float, vin);
    QFETCH(float, r2);
    QFETCH(float, ohmsPerVolt);
    QFETCH(QString, line);
    QFETCH(float, error);
    const auto l = analogueMeterLoading(vin, r2, ohmsPerVolt);
    QCOMPARE(analogueMeterLoadingLines(vin, r2, ohmsPerVolt, l)[5].flattened(), line);
    // For the row that expects 0 the result has to be exactly 0, because the float comparison's
    // allowance shrinks with the smaller value.
    QCOMPARE(l.percentageError, error);
}

// The amplitude is the drawn wave's height and goes by the input alone: 20 for 100V, 40 for 200V
// and 1.2 for 6V, a fifth each time, whatever Rm is.
void TestAnalogueMeterCalculations::overload_data() {
    QTest::addColumn<float>("peakToPeak");
    QTest::addColumn<float>("rm");
    QTest::addColumn<float>("amplitude");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("clamped");
    QTest::newRow("defaults") << 100.0f << 10000.0f << 20.0f << "= 9.09 = 9.09V" << true;
    QTest::newRow("a large multiplier keeps the diodes off")
        << 100.0f << 200000.0f << 20.0f << "= 0.49751 = 497.51mV" << false;
    QTest::newRow("the limit of the input")
        << 200.0f << 10000.0f << 40.0f << "= 18.18 = 18.18V" << true;
    // 6 × 1000/(9000 + 1000) comes to 0.60V, which must still count as not clamped.
    QTest::newRow("just under the clamp") << 6.0f << 9000.0f << 1.2f << "= 0.60 = 600mV" << false;
}

void TestAnalogueMeterCalculations::overload() {
    QFETCH(float, peakToPeak);
    QFETCH(float, rm);
    QFETCH(float, amplitude);
    QFETCH(QString, line);
    QFETCH(bool, clamped);
    const AnalogueMeterOverload o = analogueMeterOverload(peakToPeak, rm);
    QCOMPARE(o.amplitude, amplitude);
    QCOMPARE(o.clamped, clamped);
    const WorkedLine worked = analogueMeterOverloadLine(peakToPeak, rm, o);
    // The text holds what follows the fraction, the result as a number and then with its unit. The
    // denominator is a separate part and is checked on its own, with the coil's fixed 1000 ohms in
    // it.
    QCOMPARE(worked.text, line);
    QCOMPARE(worked.denominator, FormatValue(rm, 0) + QStringLiteral(" + 1000"));
}

// The entries are Singles (99999999999 is held as 99999997952): the lines carry them as the
// numbers the learner typed, not the Singles' binary values.
void TestAnalogueMeterCalculations::linesOfRoundDecimals_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    const float huge = 99999999999.0f;
    QTest::newRow("multiplier, range 99999999999")
        << analogueMeterMultiplierLine(QStringLiteral("Rm"), huge, 0.0001f, 1000,
                                       analogueMeterMultiplier(huge, 0.0001f, 1000))
               .flattened()
        << "Rm = 100000000000/0.0001 - 1000 = 1E+15 = 1000T";
    // 0.0001/0.0099 × 100000000000 is 1010101010.1; the line keeps seven figures of it,
    // 1010101000.
    QTest::newRow("shunt, Ra 99999999999")
        << analogueMeterShuntLine(0.01f, 0.0001f, huge, analogueMeterShunt(0.01f, 0.0001f, huge))
               .flattened()
        << "Resistance shunt Rs = 0.0001/0.01 - 0.0001 × 100000000000 = 1010101000 = 1.01G";
    // Returns line k of the loading lines, numbered from 0 with the two quoted headings counted.
    const auto loadingLine = [](float vin, float r2, float ohmsPerVolt, int k) {
        return analogueMeterLoadingLines(vin, r2, ohmsPerVolt,
                                         analogueMeterLoading(vin, r2, ohmsPerVolt))[k]
            .flattened();
    };
    QTest::newRow("loading, Vin 99999999999: Vout")
        << loadingLine(huge, 15000, 10000, 1)
        << "Vout = 100000000000 × = 15000/10000 + 15000 = 60000000000 = 60000000kV";
    // Vin is the meter's range here too, so the huge entry multiplies the 10000 ohms per volt.
    QTest::newRow("loading, Vin 99999999999: the meter's resistance")
        << loadingLine(huge, 15000, 10000, 2)
        << "Effective meter resistance = 100000000000 × 10000 = 1E+15 = 1000T";
    // Against an R2 this large the 10k of R1 takes about a ten-millionth of the voltage, too
    // little to show in the printed 100.
    QTest::newRow("loading, R2 99999999999: Vout")
        << loadingLine(100, huge, 10000, 1)
        << "Vout = 100 × = 100000000000/10000 + 100000000000 = 100 = 100V";
    QTest::newRow("loading, ohms per volt 99999999999")
        << loadingLine(100, 15000, huge, 2)
        << "Effective meter resistance = 100 × 100000000000 = 10000000000000 = 10T";
    QTest::newRow("overload, Rm 99999999999")
        << analogueMeterOverloadLine(100, huge, analogueMeterOverload(100, huge)).flattened()
        << "Volts across meter = 100 × = 1000/100000000000 + 1000 = 0.000001 = 1µV";
}

void TestAnalogueMeterCalculations::linesOfRoundDecimals() {
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QCOMPARE(line, expected);
}

// The first argument runs along the picture at 4 degrees a step, so 45 is half a cycle and 90 a
// whole one; the second is the amplitude.
void TestAnalogueMeterCalculations::theWaveIsOneCycleFirstHalfAbove() {
    QVERIFY(analogueMeterWave(10, 20) < 0); // above the axis: smaller y
    QVERIFY(analogueMeterWave(60, 20) > 0);
    // The crossings are checked within a small allowance, since the sine of a rounded half or
    // whole turn is not exactly 0.
    QVERIFY(std::abs(analogueMeterWave(45, 20)) < 1e-4f);
    QVERIFY(std::abs(analogueMeterWave(90, 20)) < 1e-4f);
    QCOMPARE(analogueMeterWave(22, 20) < -19.9f, true); // the peak near 88 degrees
}

// The guiless main starts a core application without a display, which is enough because these
// tests handle numbers and text alone. The .moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestAnalogueMeterCalculations)
#include "tst_analogue_meter_calculations.moc"
