// The quantities of the value fields against the value-entry dialog's keyword table: each
// names its own keyword, and a field shows what the dialog's preview shows (farads for a
// capacitance).
#include "common/framework/quantity.h"
#include "common/framework/quantity_keyword.h"
#include "tests/support/korvane_test_main.h"

#include <QTest>

// Runs two table-driven checks on Quantity. The first takes each listed quantity to its keyword
// and then looks that keyword up in the dialog's table, so a keyword spelt alike in neither place
// fails. The second formats a float as the text of a field for its quantity.
class TestQuantity : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyQuantityNamesItsKeyword_data();
    void everyQuantityNamesItsKeyword();
    void fieldText_data();
    void fieldText();
};

void TestQuantity::everyQuantityNamesItsKeyword_data() {
    QTest::addColumn<Quantity>("quantity");
    QTest::addColumn<QString>("keyword");
    // The keywords are plain C strings because newRow takes one as the row's name; the same
    // string, converted to QString, is the expected value. The closing full stop belongs to the
    // keyword.
    const std::pair<Quantity, const char*> rows[] = {
        {Quantity::Resistance, "Resistance."},
        {Quantity::Weight, "Weight."},
        {Quantity::PositiveVoltage, "Positive Voltage."},
        {Quantity::Current, "Current."},
        {Quantity::AmpsPerVolt, "Amps/Volt."},
        {Quantity::Capacitance, "Capacitance."},
        {Quantity::PositiveIntegerNumber, "Positive Integer No."},
        {Quantity::Cubed, "Cubed."},
        {Quantity::TemperatureF, "Temperature F."},
        {Quantity::Hexadecimal, "Hexadecimal."},
        {Quantity::ExponentNumber, "Exponent No."},
    };
    for (const auto& [quantity, keyword] : rows)
        QTest::newRow(keyword) << quantity << QString::fromUtf8(keyword);
}

void TestQuantity::everyQuantityNamesItsKeyword() {
    QFETCH(Quantity, quantity);
    QFETCH(QString, keyword);
    QCOMPARE(keywordOf(quantity), keyword);
    QVERIFY(findQuantityKeyword(keyword) != nullptr);
}

// The values show the prefix and the decimals together: 4700 / 1000 = 4.7 is written 4.70k, while
// the whole numbers 9 and 0.02 * 1000 = 20 get no decimals.
void TestQuantity::fieldText_data() {
    QTest::addColumn<Quantity>("quantity");
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("4700 ohms") << Quantity::Resistance << 4700.0f << QStringLiteral("4.70k");
    QTest::newRow("9 volts") << Quantity::PositiveVoltage << 9.0f << QStringLiteral("9V");
    QTest::newRow("20 mA") << Quantity::Current << 0.02f << QStringLiteral("20mA");
    // The value is passed in farads, unscaled: 4.7e-9 is 4.7 nano.
    QTest::newRow("4.7 nF held in farads")
        << Quantity::Capacitance << 4.7e-9f << QStringLiteral("4.70nF");
}

void TestQuantity::fieldText() {
    QFETCH(Quantity, quantity);
    QFETCH(float, value);
    QFETCH(QString, text);
    QCOMPARE(fieldTextOf(quantity, value), text);
}

KORVANE_TEST_MAIN(TestQuantity)
#include "tst_quantity.moc"
