// The compound measures: results, result texts and worked lines, with the zero divisors and
// the 0 / 0 that give "undefined", small numbers in decimals and results beyond a Single's
// range as numbers.
#include "topics/mensuration/compound_measures_calculations.h"

#include <QTest>

class TestCompoundMeasuresCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void workedLines_data();
    void workedLines();
};

void TestCompoundMeasuresCalculations::workedLines_data() {
    QTest::addColumn<int>("measure");
    QTest::addColumn<float>("first");
    QTest::addColumn<float>("second");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("line");

    using M = MensurationMeasure;
    QTest::newRow("density") << int(M::Density) << 70.0f << 35.0f << "2g/cm³"
                             << "D = 70/35 = 2 = 2g/cm³";
    QTest::newRow("density of no volume") << int(M::Density) << 70.0f << 0.0f << "undefined"
                                          << "D = 70/0 = undefined = undefined";
    QTest::newRow("density of nothing") << int(M::Density) << 0.0f << 0.0f << "undefined"
                                        << "D = 0/0 = undefined = undefined";
    QTest::newRow("mass") << int(M::Mass) << 15.36f << 12.5f << "192g"
                          << "M = 15.36 × 12.50 = 192 = 192g";
    // The window refuses a negative density; the sum itself keeps the sign.
    QTest::newRow("negative mass") << int(M::Mass) << -2.0f << 3.0f << "-6g"
                                   << "M = (-2) × 3 = (-6) = -6g";
    QTest::newRow("volume") << int(M::Volume) << 19.55f << 23.36f << "0.84cm³"
                            << "V = 19.55/23.36 = 0.84 = 0.84cm³";
    QTest::newRow("speed") << int(M::Speed) << 125.0f << 12560.0f << "35.83mph"
                           << "S = 125/(12560 / 3600) = 35.83 = 35.83mph";
    // The hours are written as the seconds over 3600, so the speed is worked from the entry.
    QTest::newRow("speed over seconds") << int(M::Speed) << 125.0f << 2.5f << "180000mph"
                                        << "S = 125/(2.50 / 3600) = 180000 = 180000mph";
    QTest::newRow("speed in no time") << int(M::Speed) << 125.0f << 0.0f << "undefined"
                                      << "S = 125/(0 / 3600) = undefined = undefined";
    QTest::newRow("distance") << int(M::Distance) << 65.0f << 2500.0f << "45.14miles"
                              << "D = 65 × (2500 / 3600) = 45.14 = 45.14miles";
    QTest::newRow("time") << int(M::Time) << 560.0f << 55.0f << "10.18hours"
                          << "T = 560/55 = 10.18 = 10.18hours";
    // A time shown in minutes or seconds: the quotient names its hours.
    QTest::newRow("time in minutes") << int(M::Time) << 10.0f << 20.0f << "30mins"
                                     << "T = 10/20 = 0.50hours = 30mins";
    QTest::newRow("time in seconds") << int(M::Time) << 0.4f << 55.0f << "26.18s"
                                     << "T = 0.40/55 = 0.007273hours = 26.18s";
    // The hours carry the figures the minutes need: 0.5606 hours would be 33.64 minutes.
    QTest::newRow("time in minutes to a rounding edge")
        << int(M::Time) << 560.0f << 999.0f << "33.63mins"
        << "T = 560/999 = 0.56056hours = 33.63mins";
    // Entries print with the figures typed: 70/1 is not 70.07, nor 15.36 × 8.25 126.78.
    QTest::newRow("density of a typed 0.999") << int(M::Density) << 70.0f << 0.999f << "70.07g/cm³"
                                              << "D = 70/0.999 = 70.07 = 70.07g/cm³";
    QTest::newRow("mass of a typed 8.254") << int(M::Mass) << 15.36f << 8.254f << "126.78g"
                                           << "M = 15.36 × 8.254 = 126.78 = 126.78g";
    // A small number is written in decimals, in the worked line as in its result.
    QTest::newRow("speed over 30 milliseconds") << int(M::Speed) << 125.0f << 0.03f << "15000000mph"
                                                << "S = 125/(0.03 / 3600) = 15000000 = 15000000mph";
    QTest::newRow("time at a ten-thousandth of a mph")
        << int(M::Time) << 560.0f << 0.0001f << "5600000hours"
        << "T = 560/0.0001 = 5600000 = 5600000hours";
    // The result's number has the figures of its text with the unit, not a Single's.
    QTest::newRow("speed over 0.999 seconds")
        << int(M::Speed) << 125.0f << 0.999f << "450450.45mph"
        << "S = 125/(0.999 / 3600) = 450450.45 = 450450.45mph";
    QTest::newRow("a distance of a ten-thousandth of a mile")
        << int(M::Distance) << 0.36f << 1.0f << "0.0001miles"
        << "D = 0.36 × (1 / 3600) = 0.0001 = 0.0001miles";
    // Results beyond a Single's range are numbers, worked in double, in exponent form.
    QTest::newRow("density, a huge mass in a tiny volume")
        << int(M::Density) << 1e30f << 1e-30f << "1E+60g/cm³"
        << "D = 1E+30/1E-30 = 1E+60 = 1E+60g/cm³";
    QTest::newRow("density, a tiny mass in a huge volume")
        << int(M::Density) << 1e-30f << 1e30f << "1E-60g/cm³"
        << "D = 1E-30/1E+30 = 1E-60 = 1E-60g/cm³";
    QTest::newRow("mass, huge density and volume") << int(M::Mass) << 1e30f << 1e30f << "1E+60g"
                                                   << "M = 1E+30 × 1E+30 = 1E+60 = 1E+60g";
    QTest::newRow("volume, a huge mass at a tiny density")
        << int(M::Volume) << 1e30f << 1e-30f << "1E+60cm³"
        << "V = 1E+30/1E-30 = 1E+60 = 1E+60cm³";
    QTest::newRow("speed, a huge distance in a tiny time")
        << int(M::Speed) << 1e30f << 1e-30f << "3.6E+63mph"
        << "S = 1E+30/(1E-30 / 3600) = 3.6E+63 = 3.6E+63mph";
    QTest::newRow("distance, huge speed and time")
        << int(M::Distance) << 1e30f << 1e30f << "2.777778E+56miles"
        << "D = 1E+30 × (1E+30 / 3600) = 2.777778E+56 = 2.777778E+56miles";
    QTest::newRow("time, a huge distance at a tiny speed")
        << int(M::Time) << 1e30f << 1e-30f << "3.6E+63s"
        << "T = 1E+30/1E-30 = 1E+60hours = 3.6E+63s";
    QTest::newRow("time in seconds") << int(M::Time) << 1e30f << 55.0f << "6.545455E+31s"
                                     << "T = 1E+30/55 = 1.818182E+28hours = 6.545455E+31s";
}

void TestCompoundMeasuresCalculations::workedLines() {
    QFETCH(int, measure);
    QFETCH(float, first);
    QFETCH(float, second);
    QFETCH(QString, result);
    QFETCH(QString, line);
    const auto m = static_cast<MensurationMeasure>(measure);
    QCOMPARE(mensurationCompoundResultText(m, first, second), result);
    QCOMPARE(mensurationCompoundWorking(m, first, second).flattened(), line);
}

QTEST_GUILESS_MAIN(TestCompoundMeasuresCalculations)
#include "tst_compound_measures_calculations.moc"
