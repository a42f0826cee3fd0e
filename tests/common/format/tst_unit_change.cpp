// A step's result in its operands' unit, then the change of unit as a step of its own.
#include "common/format/unit_change.h"
#include "common/format/unit_format.h"

#include <QTest>
#include <limits>

class TestUnitChange : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void changesUnitAsItsOwnStep_data();
    void changesUnitAsItsOwnStep();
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
    QTest::newRow("a bracketed negative in the unit") << -4.7 << "cm"
                                                      << "(-4.70)cm"
                                                      << "(-4.70)cm";
    QTest::newRow("an area keeps its decimals") << 38385.55 << "cm²"
                                                << "3.84m²"
                                                << "38385.55cm² = 3.84m²";
    QTest::newRow("newtons shown with a prefix") << 12345.0 << "N"
                                                 << "12.35kN"
                                                 << "12345N = 12.35kN";
    QTest::newRow("a small value carried with the shown figures") << 0.0012345 << "cm"
                                                                  << "12.35µm"
                                                                  << "0.001235cm = 12.35µm";
}

void TestUnitChange::changesUnitAsItsOwnStep() {
    QFETCH(double, value);
    QFETCH(QString, unit);
    QFETCH(QString, shown);
    QFETCH(QString, text);
    QCOMPARE(FormatUnitChange(value, unit, shown), text);
}

void TestUnitChange::inUnit_data() {
    QTest::addColumn<QString>("formatted");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("inUnit");
    QTest::newRow("plain centimetres") << "132cm"
                                       << "cm" << true;
    QTest::newRow("metres are not centimetres") << "1.32m"
                                                << "cm" << false;
    QTest::newRow("centimetres are not metres") << "132cm"
                                                << "m" << false;
    QTest::newRow("a prefix is another unit") << "12.35kN"
                                              << "N" << false;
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
