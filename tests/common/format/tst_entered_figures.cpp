// An entered value's text keeps the figures it was entered with.
#include "common/format/entered_figures.h"
#include "common/format/unit_format.h"

#include <QTest>

// Checks that text already formatted with a unit gets back the digits of the entered value when
// rounding has dropped them, while prefix, brackets and unit stay as they are. Qt Test calls the
// _data slot first, then the slot of the same name once per row. The last test puts the real
// formatters in front of WithEnteredFigures.
class TestEnteredFigures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keepsTheEntry_data();
    void keepsTheEntry();
    void unitFormattersOwnText();
};

void TestEnteredFigures::keepsTheEntry_data() {
    QTest::addColumn<QString>("formatted");
    QTest::addColumn<double>("entered");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a volt over 1") << "1V" << 1.001 << "1.001V";
    QTest::newRow("an angle under 1") << "1.00°" << 0.999 << "0.999°";
    QTest::newRow("a kilohm prefix") << "1k" << 1001.0 << "1.001k";
    QTest::newRow("a bracketed negative") << "(-1.00)cm" << -0.999 << "(-0.999)cm";
    QTest::newRow("money") << "£1.27" << 1.2734 << "£1.2734";
    // Widening 1.001f gives about 1.00100005, so the figures must be those a Single holds, not the
    // double's own.
    QTest::newRow("an entry kept as a Single") << "1V" << static_cast<double>(1.001f) << "1.001V";
    QTest::newRow("its figures already shown") << "4.70k" << 4700.0 << "4.70k";
    QTest::newRow("a smaller prefix already exact") << "999mV" << 0.999 << "999mV";
    QTest::newRow("exponent form stays") << "1.234568E+30V" << 1.2345678e30 << "1.234568E+30V";
    QTest::newRow("a text that shows 0 stays") << "0µV" << 1e-13 << "0µV";
    QTest::newRow("no number") << "undefined" << 5.0 << "undefined";
    // 90 / 1.50 is 60, which no decimal prefix explains, so the text stays.
    QTest::newRow("a unit that is no power of ten of the entry's")
        << "1.50mins" << 90.0 << "1.50mins";
}

void TestEnteredFigures::keepsTheEntry() {
    QFETCH(QString, formatted);
    QFETCH(double, entered);
    QFETCH(QString, shown);
    QCOMPARE(WithEnteredFigures(formatted, entered), shown);
}

void TestEnteredFigures::unitFormattersOwnText() {
    // As the value-entry dialog uses it: the formatter's text, then the entry's figures.
    QCOMPARE(WithEnteredFigures(FormatVoltage(1.001), 1.001), QStringLiteral("1.001V"));
    QCOMPARE(WithEnteredFigures(FormatResistance(1001.0f), 1001.0), QStringLiteral("1.001k"));
    // The expected text comes from the formatter itself, so this checks for an unchanged text
    // however 4700 is written.
    QCOMPARE(WithEnteredFigures(FormatResistance(4700.0f), 4700.0), FormatResistance(4700.0f));
}

QTEST_GUILESS_MAIN(TestEnteredFigures)
#include "tst_entered_figures.moc"
