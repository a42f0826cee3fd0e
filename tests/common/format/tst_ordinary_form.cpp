// Ordinary form: plain digits to fifteen places, never exponent form.
#include "common/format/ordinary_form.h"

#include <QTest>
#include <limits>

// Compares FormatOrdinary's text with the expected one, row by row: a fraction starts at the point
// with no 0 before it, and trailing zeros and an idle point are left off.
class TestOrdinaryForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ordinaryForm_data();
    void ordinaryForm();
};

void TestOrdinaryForm::ordinaryForm_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // Four zeros and eleven threes make up the fifteen places, so leading zeros use up places too.
    QTest::newRow("a small quotient, not 3.333333E-05") << 1.0 / 30000 << ".000033333333333";
    QTest::newRow("a recurring sixth") << 1.0 / 6 << ".166666666666667";
    QTest::newRow("five millionths, not 5E-06") << 5e-6 << ".000005";
    QTest::newRow("eight whole digits, not 1.234568E+07") << 12345678.0 << "12345678";
    QTest::newRow("a whole number has no point") << 4.0 << "4";
    QTest::newRow("negative") << -0.5 << "-.5";
    QTest::newRow("zero") << 0.0 << "0";
    // Half of the fifteenth place is 5E-16, and 1E-17 lies below it.
    QTest::newRow("beyond fifteen places rounds to 0") << 1e-17 << "0";
    QTest::newRow("no number") << std::numeric_limits<double>::quiet_NaN() << "undefined";
}

void TestOrdinaryForm::ordinaryForm() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(FormatOrdinary(value), text);
}

QTEST_GUILESS_MAIN(TestOrdinaryForm)
#include "tst_ordinary_form.moc"
