// Script literals: each value the engine gives is written as text that reads back, through
// the same engine, as the same value of the same type, to the last bit.
#include "editors/script_literal.h"
#include "platform/script/script_engine.h"
#include "platform/values/vb_error.h"

#include <QTest>
#include <cstring>

// Evaluates small script expressions in a vb::ScriptEngine, turns each result into text with
// scriptLiteral and compares that text with the wording expected. It then runs the text as an
// assignment to v in the same engine and reads v back, comparing type first and value second. The
// data method supplies expression and literal pairs, and the test body runs once for each row with
// a new engine. Values that have no literal are tested separately and must raise vb::Error.
class TestScriptLiteral : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsBackAsTheSameValue_data();
    void readsBackAsTheSameValue();
    void valuesWithoutLiteral();
};

namespace {

// Compares the stored bytes, because QCOMPARE on doubles is approximate and would accept a result
// that differs in the last bit. It also tells 0.0 from -0.0.
bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

void TestScriptLiteral::readsBackAsTheSameValue_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("literal");
    QTest::newRow("a third, every digit") << "1 / 3"
                                          << "CDbl(0.3333333333333333)";
    QTest::newRow("root 2 keeps its last bit") << "2 ^ 0.5"
                                               << "CDbl(1.4142135623730951)";
    // The division yields a Double although the result is whole, so the literal needs CDbl for the
    // type comparison to hold.
    QTest::newRow("a whole Double stays a Double") << "10 / 2"
                                                   << "CDbl(5)";
    QTest::newRow("large, with its exponent") << "1E300 * 7"
                                              << "CDbl(7e+300)";
    QTest::newRow("small and negative") << "-1 / 3E9"
                                        << "CDbl(-3.333333333333333e-10)";
    QTest::newRow("Integer") << "2 + 3"
                             << "CInt(5)";
    QTest::newRow("the lowest Integer") << "CInt(-32768)"
                                        << "CInt(-32768)";
    QTest::newRow("Long") << "70000 + 1"
                          << "CLng(70001)";
    // The Single nearest to 0.1 is not 0.1 itself; the digits expected are those of that Single
    // widened to a Double.
    QTest::newRow("Single") << "CSng(0.1)"
                            << "CSng(0.10000000149011612)";
    QTest::newRow("True") << "1 + 2 = 2 + 1"
                          << "True";
    QTest::newRow("False") << "1 + 2 = 5"
                           << "False";
    QTest::newRow("Empty") << ""
                           << "Empty";
    QTest::newRow("Null") << "Null"
                          << "Null";
    QTest::newRow("a text") << "\"ab\""
                            << "\"ab\"";
    QTest::newRow("the empty text") << "\"\""
                                    << "\"\"";
    QTest::newRow("quotes doubled") << "\"say \"\"hi\"\"\""
                                    << "\"say \"\"hi\"\"\"";
    // A script string cannot span lines, so the two control characters are joined in with Chr
    // between quoted pieces.
    QTest::newRow("a line break joined in") << "\"a\" & Chr(13) & Chr(10) & \"b\""
                                            << "\"a\" & Chr(13) & Chr(10) & \"b\"";
    QTest::newRow("a text of digits stays a text") << "\"007\""
                                                   << "\"007\"";
    QTest::newRow("Currency to its last ten-thousandth") << "CCur(-1234.5678)"
                                                         << "CCur(-1234.5678)";
    QTest::newRow("Currency of a whole number") << "CCur(3)"
                                                << "CCur(3.0000)";
    QTest::newRow("Byte") << "CByte(255)"
                          << "CByte(255)";
    // Dates are written as their day number counted from 30 December 1899, which makes 5 March
    // 2024 day 45356, free of any regional date format.
    QTest::newRow("a date") << "DateSerial(2024, 3, 5)"
                            << "CDate(45356)";
}

void TestScriptLiteral::readsBackAsTheSameValue() {
    QFETCH(QString, expression);
    QFETCH(QString, literal);
    vb::ScriptEngine engine;
    const vb::ScriptValue value = engine.Eval(expression);
    QCOMPARE(scriptLiteral(value), literal);
    engine.ExecuteStatement(QStringLiteral("v = ") + scriptLiteral(value));
    const vb::ScriptValue back = engine.Eval(QStringLiteral("v"));
    // A type mismatch ends the test here, so the typed getters below are called on back only when
    // it has the same type as value.
    QCOMPARE(back.type(), value.type());
    switch (value.type()) {
    case vb::ScriptType::Double:
        QVERIFY(sameBits(back.doubleValue(), value.doubleValue()));
        break;
    case vb::ScriptType::Single:
        QCOMPARE(back.singleValue(), value.singleValue());
        break;
    case vb::ScriptType::String:
        QCOMPARE(back.stringValue(), value.stringValue());
        break;
    default:
        QCOMPARE(back.toText(), value.toText());
        break;
    }
}

void TestScriptLiteral::valuesWithoutLiteral() {
    vb::ScriptEngine engine;
    QVERIFY_THROWS_EXCEPTION(vb::Error, scriptLiteral(engine.Eval(QStringLiteral("Array(1, 2)"))));
    // Infinity is built directly as a value instead of being evaluated from an expression.
    QVERIFY_THROWS_EXCEPTION(
        vb::Error, scriptLiteral(vb::ScriptValue::real(std::numeric_limits<double>::infinity())));
}

QTEST_GUILESS_MAIN(TestScriptLiteral)
#include "tst_script_literal.moc"
