// A step's result in its operands' unit, then the change of unit as a step of its own.
#include "common/format/unit_change.h"
#include "common/format/unit_format.h"

#include <QTest>
#include <limits>

// Checks the text that shows a result first in its operands' unit and then, after an equals sign,
// in the unit finally shown. FormatUnitChange takes the value, the operands' unit and the finished
// text; when that text already has the unit, it comes back alone. FormatRoundedUnitChange works
// the same way but rounds the left side to the figures on the right. IsInUnit is tested by itself:
// it tells whether a text is a number followed by exactly the given unit.
class TestUnitChange : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void changesUnitAsItsOwnStep_data();
    void changesUnitAsItsOwnStep();
    void roundsToTheShownFigures_data();
    void roundsToTheShownFigures();
    void inUnit_data();
    void inUnit();
};

void TestUnitChange::changesUnitAsItsOwnStep_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("text");
    QTest::newRow("centimetres shown in metres") << 132.0 << "cm"
                                                 << "1.32m"
                                                 << "132cm = 1.32m";
    QTest::newRow("already in the operands' unit") << 75.0 << "cm"
                                                   << "75cm"
                                                   << "75cm";
    // The brackets belong to the number, so the text still counts as being in centimetres.
    QTest::newRow("a bracketed negative in the unit") << -4.7 << "cm"
                                                      << "(-4.70)cm"
                                                      << "(-4.70)cm";
    // 38385.55cm² is 3.838555m². The left side keeps its own decimals and isn't cut to the three
    // figures of 3.84.
    QTest::newRow("an area keeps its decimals") << 38385.55 << "cm²"
                                                << "3.84m²"
                                                << "38385.55cm² = 3.84m²";
    QTest::newRow("newtons shown with a prefix") << 12345.0 << "N"
                                                 << "12.35kN"
                                                 << "12345N = 12.35kN";
    // 0.0012345cm is 12.345µm. The left side gets four figures, as 12.35 has; two decimals would
    // leave 0.00.
    QTest::newRow("a small value carried with the shown figures") << 0.0012345 << "cm"
                                                                  << "12.35µm"
                                                                  << "0.001235cm = 12.35µm";
    // The left side follows the sign style of the shown text, here a minus without brackets.
    QTest::newRow("a minus before the prefix stays a minus") << -0.0028 << "V"
                                                             << "-2.80mV"
                                                             << "-0.0028V = -2.80mV";
}

void TestUnitChange::changesUnitAsItsOwnStep() {
    QFETCH(double, value);
    QFETCH(QString, unit);
    QFETCH(QString, shown);
    QFETCH(QString, text);
    QCOMPARE(FormatUnitChange(value, unit, shown), text);
}

void TestUnitChange::roundsToTheShownFigures_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("text");
    // 636.62 has five figures, so 636619.716 becomes 636620.
    QTest::newRow("kilohertz: the figures shown, down to the units") << 636619.716 << "Hz"
                                                                     << "636.62kHz"
                                                                     << "636620Hz = 636.62kHz";
    QTest::newRow("a small current to the figures shown") << 0.0153846154 << "A"
                                                          << "15.38mA"
                                                          << "0.01538A = 15.38mA";
    // 1.95 has three figures, which would give 1950. Rounding stops at the units, so 1951 keeps
    // its last whole digit and loses just the decimals.
    QTest::newRow("whole digits beyond the figures shown stay") << 1951.4279 << "R"
                                                                << "1.95k"
                                                                << "1951R = 1.95k";
    // Three figures would be 0.00280; the trailing zero is dropped.
    QTest::newRow("a minus before the prefix") << -0.00280012 << "V"
                                               << "-2.80mV"
                                               << "-0.0028V = -2.80mV";
    QTest::newRow("already in the unit") << 5.0 << "V"
                                         << "5V"
                                         << "5V";
    // There is nothing to convert, so the text comes back alone although it doesn't end in the
    // unit.
    QTest::newRow("no finite value") << std::numeric_limits<double>::infinity() << "A"
                                     << "undefined"
                                     << "undefined";
}

void TestUnitChange::roundsToTheShownFigures() {
    QFETCH(double, value);
    QFETCH(QString, unit);
    QFETCH(QString, shown);
    QFETCH(QString, text);
    QCOMPARE(FormatRoundedUnitChange(value, unit, shown), text);
}

void TestUnitChange::inUnit_data() {
    QTest::addColumn<QString>("formatted");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("inUnit");
    QTest::newRow("plain centimetres") << "132cm"
                                       << "cm" << true;
    QTest::newRow("metres are not centimetres") << "1.32m"
                                                << "cm" << false;
    // 132cm does end in m, so comparing endings isn't enough: what stands before the unit has to
    // belong to the number. The k in 12.35kN fails for the same reason.
    QTest::newRow("centimetres are not metres") << "132cm"
                                                << "m" << false;
    QTest::newRow("a prefix is another unit") << "12.35kN"
                                              << "N" << false;
    // The unit matches, but no number precedes it.
    QTest::newRow("the unit alone") << "cm"
                                    << "cm" << false;
}

void TestUnitChange::inUnit() {
    QFETCH(QString, formatted);
    QFETCH(QString, unit);
    QFETCH(bool, inUnit);
    QCOMPARE(IsInUnit(formatted, unit), inUnit);
}

QTEST_GUILESS_MAIN(TestUnitChange)
#include "tst_unit_change.moc"
