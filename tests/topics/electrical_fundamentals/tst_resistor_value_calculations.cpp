// The resistor value test's answer line for values across the E24 decades.
#include "common/shared_state.h"
#include "topics/electrical_fundamentals/resistor_value_calculations.h"

#include <QTest>

// Passes resistances from 1 ohm to 9.1 megohms to resistorAnswerLine and compares the flattened
// text, which gives the value twice: once in words with its digits trimmed, once in the short unit
// form.
class TestResistorValueCalculations : public QObject {
    Q_OBJECT
private slots:
    void init() { ResetSharedState(); }

    void answerLine_data();
    void answerLine();
};

void TestResistorValueCalculations::answerLine_data() {
    QTest::addColumn<float>("resistance");
    QTest::addColumn<QString>("line");

    QTest::newRow("kilohms") << 4700.0f << "Resistor value =  4.7kOhms or 4.70k";
    QTest::newRow("the smallest, 1 ohm") << 1.0f << "Resistor value =  1ohms or 1R";
    // The two forms differ in decimals: 1.5 in the wording, 1.50 before the R.
    QTest::newRow("below 10 ohms keeps its point") << 1.5f << "Resistor value =  1.5ohms or 1.50R";
    QTest::newRow("hundreds of ohms") << 510.0f << "Resistor value =  510ohms or 510R";
    QTest::newRow("the largest, megohms") << 9100000.0f << "Resistor value =  9.1MOhms or 9.10M";
}

void TestResistorValueCalculations::answerLine() {
    QFETCH(float, resistance);
    QFETCH(QString, line);

    const WorkedLine answer = resistorAnswerLine(resistance);
    // The answer has to be plain text; flattening alone could hide a fraction.
    QVERIFY(!answer.hasFraction());
    QCOMPARE(answer.flattened(), line);
}

QTEST_GUILESS_MAIN(TestResistorValueCalculations)
#include "tst_resistor_value_calculations.moc"
