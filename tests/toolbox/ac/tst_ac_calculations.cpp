// The AC calculators' formulas and result rows, as tables: the texts each calculation shows
// for its inputs, blanked while an input it needs is 0, with full precision off unless a row
// says otherwise.
#include "common/shared_state.h"
#include "toolbox/ac/rc_charge_calculations.h"

#include <QTest>

Q_DECLARE_METATYPE(CalculatorResults)

namespace {

// Full precision for one row, off again after it.
class Precision {
public:
    explicit Precision(bool full) { FullPrecision = full ? True : False; }
    ~Precision() { FullPrecision = False; }
};

QString describe(const CalculatorResults& rows) {
    QStringList parts;
    for (const CalculatorResult& row : rows)
        parts.append(QStringLiteral("\"%1\" / \"%2\"").arg(row.name, row.value));
    return parts.join(QStringLiteral(", "));
}

#define COMPARE_ROWS(actual, expected) QCOMPARE(describe(actual), describe(expected))

} // namespace

class TestAcCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rcGrowth_data();
    void rcGrowth();
    void rcTimeConstant_data();
    void rcTimeConstant();
};

void TestAcCalculations::rcGrowth_data() {
    QTest::addColumn<double>("V");
    QTest::addColumn<double>("C");
    QTest::addColumn<double>("R");
    QTest::addColumn<double>("t");
    QTest::addColumn<bool>("full");
    QTest::addColumn<CalculatorResults>("expected");
    QTest::newRow("the example: one time constant")
        << 100.0 << 1e-6 << 1000.0 << 1e-3 << false
        << CalculatorResults{{"Voltage after 1ms", "63.21V"}};
    QTest::newRow("full precision") << 100.0 << 1e-6 << 1000.0 << 1e-3 << true
                                    << CalculatorResults{{"Voltage after 0.001s", "63.21206V"}};
    QTest::newRow("five time constants: nearly charged")
        << 10.0 << 1e-6 << 1000.0 << 5e-3 << false
        << CalculatorResults{{"Voltage after 5ms", "9.93V"}};
    QTest::newRow("a negative supply charges negatively")
        << -100.0 << 1e-6 << 1000.0 << 1e-3 << false
        << CalculatorResults{{"Voltage after 1ms", "-63.21V"}};
    QTest::newRow("only V: the name without time, no value")
        << 100.0 << 0.0 << 0.0 << 0.0 << false << CalculatorResults{{"Voltage after ", ""}};
    QTest::newRow("time 0 blanks")
        << 100.0 << 1e-6 << 1000.0 << 0.0 << false << CalculatorResults{{"Voltage after ", ""}};
    QTest::newRow("V 0 blanks") << 0.0 << 1e-6 << 1000.0 << 1e-3 << false
                                << CalculatorResults{{"Voltage after ", ""}};
}

void TestAcCalculations::rcGrowth() {
    QFETCH(double, V);
    QFETCH(double, C);
    QFETCH(double, R);
    QFETCH(double, t);
    QFETCH(bool, full);
    QFETCH(CalculatorResults, expected);
    const Precision precision(full);
    COMPARE_ROWS(rcGrowthResults(V, C, R, t), expected);
}

void TestAcCalculations::rcTimeConstant_data() {
    QTest::addColumn<double>("R");
    QTest::addColumn<double>("C");
    QTest::addColumn<CalculatorResults>("expected");
    QTest::newRow("the example") << 5000.0 << 1e-7
                                 << CalculatorResults{{"RC time constant", "500µs"}};
    QTest::newRow("seconds") << 1e6 << 4.7e-6 << CalculatorResults{{"RC time constant", "4.70s"}};
    QTest::newRow("R 0 blanks") << 0.0 << 1e-7 << CalculatorResults{{"RC time constant", ""}};
    QTest::newRow("C 0 blanks") << 5000.0 << 0.0 << CalculatorResults{{"RC time constant", ""}};
}

void TestAcCalculations::rcTimeConstant() {
    QFETCH(double, R);
    QFETCH(double, C);
    QFETCH(CalculatorResults, expected);
    COMPARE_ROWS(rcTimeConstantResults(R, C), expected);
}

QTEST_GUILESS_MAIN(TestAcCalculations)
#include "tst_ac_calculations.moc"
