// Script values: number text and number reading (also under a decimal-comma locale),
// rounding, and the sharing, copying and bounds of texts and arrays.
#include "platform/script/conversions.h"
#include "platform/script/script_array.h"
#include "platform/script/script_error.h"
#include "platform/script/script_value.h"

#include <QLocale>
#include <QTest>
#include <cmath>
#include <limits>

using vb::ScriptArray;
using vb::ScriptValue;

// Qt Test runs each slot once per row of its matching _data table, or once if it has none. The
// conversion tables repeat their rows for the C and de_DE locales with the same expected results,
// so number text and number reading must ignore the default locale that the test sets first. The
// value tests compare addresses to see whether two copies still share storage, then change one
// copy and check the other. The array tests catch ScriptError and compare its number, because the
// error number is part of what scripts can observe.
class TestScriptValues : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after every data row, even when a failed QCOMPARE has returned early from the test.
    // Without it a de_DE default would leak into the tests that follow.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void numberText_data();
    void numberText();
    void numberTextReadsBack_data();
    void numberTextReadsBack();
    void parseNumber_data();
    void parseNumber();
    void roundHalfEven_data();
    void roundHalfEven();
    void textsAreSharedUntilChanged();
    void arraysAreCopiedWhenOneCopyChanges();
    void copiesOfAFixedArrayAreNotFixed();
    void arrayIndexOutsideItsBoundsIsError9_data();
    void arrayIndexOutsideItsBoundsIsError9();
    void gaugeRefusesElementsPastItsLimitAndFreesThem();
    void arraysNestedTooDeeplyAreRefused();
};

// Adds only the column; the callers loop over the locales themselves. It must be called before the
// other addColumn calls, because row values are streamed in column order and the locale comes
// first.
static void addLocales() {
    QTest::addColumn<QString>("locale");
}

void TestScriptValues::numberText_data() {
    addLocales();
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    for (const char* locale : {"C", "de_DE"}) {
        // The locale goes into the row name so that the two passes over the same cases keep
        // distinct names.
        auto row = [&](const char* name, double value, const char* text) {
            QTest::addRow("%s, %s", locale, name)
                << QString::fromLatin1(locale) << value << QString::fromLatin1(text);
        };
        row("zero", 0, "0");
        // -0.0 equals 0 but carries a sign bit, which plain formatting would print as "-0".
        row("negative zero shows as 0", -0.0, "0");
        row("whole", 42, "42");
        row("half", 0.5, "0.5");
        row("negative with decimals", -12.25, "-12.25");
        row("fifteen digits kept", 123456789012345, "123456789012345");
        // Sixteen digits are one too many: the last 6 rounds 1.23456789012345 up to
        // 1.23456789012346, and the size moves into the exponent.
        row("sixteen digits in exponent form", 1234567890123456, "1.23456789012346E+15");
        row("1E15", 1e15, "1E+15");
        row("one third, fifteen digits", 1.0 / 3, "0.333333333333333");
        // The sum is really 0.30000000000000004; keeping fifteen significant digits drops the
        // stray tail.
        row("0.1 + 0.2 rounds to 0.3", 0.1 + 0.2, "0.3");
        row("small with few digits stays plain", 0.0001, "0.0001");
        // Fifteen significant digits of 0.0333... would need sixteen decimals, so the exponent
        // form is used although the value is well above 1E-4. One third fits in fifteen decimals
        // and stays plain.
        row("more than fifteen decimals in exponent form", 1.0 / 30, "3.33333333333333E-02");
        row("below 1E-4 in exponent form", 0.00001, "1E-05");
        row("below 1E-4 with digits", 0.000012345, "1.2345E-05");
        row("just below 1E-4", 0.000099, "9.9E-05");
        row("negative below 1E-4", -0.00005, "-5E-05");
        row("below 1E-5 in exponent form", 0.000001, "1E-06");
        row("tiny", 1.5e-200, "1.5E-200");
        row("huge", 1.7976931348623157e308, "1.79769313486232E+308");
        row("rounding carries into a new digit", 9.9999999999999999, "10");
        row("2560, the graph editor's first default", 2560, "2560");
    }
}

void TestScriptValues::numberText() {
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, text);
    // Must come before the conversions, since a decimal comma could only slip in through the
    // default locale.
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(vb::script::numberText(value), text);
    QCOMPARE(ScriptValue::real(value).toText(), text);
}

void TestScriptValues::numberTextReadsBack_data() {
    QTest::addColumn<double>("value");
    QTest::newRow("-2836") << -2836.0;
    QTest::newRow("pi") << 3.14159265358979;
    QTest::newRow("small") << 3.77098673081788e-3;
    QTest::newRow("large") << 1.23456789012346e+300;
    QTest::newRow("negative small") << -2.5e-7;
}

void TestScriptValues::numberTextReadsBack() {
    // The algebra editor sends each result's text back to the engine as a number.
    QFETCH(double, value);
    const QString text = vb::script::numberText(value);
    const auto read = vb::script::parseNumber(text);
    // Returns from the test on failure, so the dereferences below always have a value.
    QVERIFY(read.has_value());
    QCOMPARE(vb::script::numberText(*read), text);
    // Rounding to fifteen significant digits can shift a value by up to about 5e-15 of its size,
    // so the comparison is relative rather than exact.
    QVERIFY(std::abs(*read - value) <= std::abs(value) * 1e-14);
}

void TestScriptValues::parseNumber_data() {
    addLocales();
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");
    for (const char* locale : {"C", "de_DE"}) {
        // For rows where isNumber is false the value is only a filler and is not compared.
        auto row = [&](const char* name, const char* text, bool isNumber, double value) {
            QTest::addRow("%s, %s", locale, name)
                << QString::fromLatin1(locale) << QString::fromLatin1(text) << isNumber << value;
        };
        row("whole", "12", true, 12);
        row("blanks around", "  12 ", true, 12);
        row("decimal point", "1.5", true, 1.5);
        row("leading point", ".25", true, 0.25);
        row("trailing point", "5.", true, 5);
        row("signs", "-3", true, -3);
        row("plus sign", "+3", true, 3);
        row("exponent", "1.5E3", true, 1500);
        row("exponent with sign", "2e-2", true, 0.02);
        row("D exponent", "1D2", true, 100);
        row("hexadecimal", "&HFF", true, 255);
        // &HFFFF is 65535, which as a signed 16-bit number is 65535 - 65536 = -1.
        row("hexadecimal of four digits is 16 bits", "&HFFFF", true, -1);
        row("octal", "&O17", true, 15);
        // Has to fail under de_DE too, where a locale-aware reader would take it as 1.5.
        row("decimal comma is no number", "1,5", false, 0);
        row("empty", "", false, 0);
        row("blank", "   ", false, 0);
        row("word", "abc", false, 0);
        row("number then word", "12abc", false, 0);
        row("two points", "1.2.3", false, 0);
        row("exponent without digits", "1e", false, 0);
        row("a lone point", ".", false, 0);
        // Qt's own text-to-double conversion accepts "inf" and "nan", so these two rows pin down
        // that scripts do not.
        row("infinity is no number", "inf", false, 0);
        row("nan is no number", "nan", false, 0);
        row("beyond the Double range", "1e999", false, 0);
    }
}

void TestScriptValues::parseNumber() {
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    QLocale::setDefault(QLocale(locale));
    const auto read = vb::script::parseNumber(text);
    QCOMPARE(read.has_value(), isNumber);
    if (isNumber)
        QCOMPARE(*read, value);
}

void TestScriptValues::roundHalfEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    // 2.5 lies exactly between 2 and 3 and goes to the even one; std::round would give 3.
    QTest::newRow("2.5 rounds to 2, halves to even") << 2.5 << 2.0;
    QTest::newRow("3.5 rounds to 4") << 3.5 << 4.0;
    QTest::newRow("-2.5 rounds to -2") << -2.5 << -2.0;
    QTest::newRow("-3.5 rounds to -4") << -3.5 << -4.0;
    QTest::newRow("2.6 rounds up") << 2.6 << 3.0;
    QTest::newRow("-2.4 rounds to -2") << -2.4 << -2.0;
}

void TestScriptValues::roundHalfEven() {
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(vb::script::roundHalfEven(value), rounded);
}

void TestScriptValues::textsAreSharedUntilChanged() {
    ScriptValue first = ScriptValue::text(QStringLiteral("abc"));
    ScriptValue second = first;
    // Equal data addresses show that the copy shares one character buffer, not merely equal text.
    QCOMPARE(second.stringValue().constData(), first.stringValue().constData());
    second.mutableString().append(QLatin1Char('d'));
    QCOMPARE(first.stringValue(), QStringLiteral("abc"));
    QCOMPARE(second.stringValue(), QStringLiteral("abcd"));
}

void TestScriptValues::arraysAreCopiedWhenOneCopyChanges() {
    ScriptValue original = ScriptValue::array(
        std::make_shared<ScriptArray>(std::vector<ScriptArray::Dimension>{{0, 2}}));
    ScriptValue copy = original;
    QCOMPARE(copy.arrayValue().get(), original.arrayValue().get());
    const qint32 index = 1;
    // mutableArray must give copy its own array before the write, or original would change as
    // well.
    copy.mutableArray().store({&index, 1}, ScriptValue::integer(9));
    QVERIFY(copy.arrayValue().get() != original.arrayValue().get());
    QVERIFY(original.arrayValue()->at({&index, 1}).isEmpty());
    QCOMPARE(copy.arrayValue()->at({&index, 1}).integerValue(), qint16(9));
}

void TestScriptValues::copiesOfAFixedArrayAreNotFixed() {
    ScriptValue fixed = ScriptValue::array(
        std::make_shared<ScriptArray>(std::vector<ScriptArray::Dimension>{{0, 2}}));
    fixed.setFixedArray(true);
    // Copy construction and assignment are separate operations, so each is checked for dropping
    // the fixed flag.
    const ScriptValue copied(fixed);
    ScriptValue assigned;
    assigned = fixed;
    QVERIFY(fixed.isFixedArray());
    QVERIFY(!copied.isFixedArray());
    QVERIFY(!assigned.isFixedArray());
}

void TestScriptValues::arrayIndexOutsideItsBoundsIsError9_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("fails");
    QTest::newRow("lowest") << 0 << 0 << false;
    QTest::newRow("highest") << 2 << 3 << false;
    QTest::newRow("first past its end") << 3 << 0 << true;
    QTest::newRow("second past its end") << 0 << 4 << true;
    QTest::newRow("negative") << -1 << 0 << true;
}

void TestScriptValues::arrayIndexOutsideItsBoundsIsError9() {
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(bool, fails);
    // Bounds are inclusive pairs, so this is 3 by 4 elements and {2, 3} is the last valid index.
    ScriptArray array({{0, 2}, {0, 3}});
    const qint32 indexes[] = {first, second};
    int caught = 0;
    try {
        // In the failing rows this throws, so the read below is skipped and caught takes the error
        // number.
        array.store(indexes, ScriptValue::integer(1));
        QCOMPARE(array.at(indexes).integerValue(), qint16(1));
    } catch (const vb::ScriptError& error) {
        caught = error.number();
    }
    QCOMPARE(caught, fails ? 9 : 0);
}

void TestScriptValues::gaugeRefusesElementsPastItsLimitAndFreesThem() {
    auto gauge = std::make_shared<ScriptArray::Gauge>();
    gauge->limit = 100;
    {
        ScriptArray sixty({{0, 59}}, gauge);
        QCOMPARE(gauge->elements, 60);
        bool refused = false;
        try {
            // 60 + 50 = 110 exceeds the limit of 100, so construction must throw.
            ScriptArray fifty({{0, 49}}, gauge);
        } catch (const vb::ScriptError& error) {
            refused = error.number() == 7;
        }
        QVERIFY(refused);
        // The refused array must leave no trace in the shared count.
        QCOMPARE(gauge->elements, 60);
    }
    // Leaving the scope destroyed the first array, which must hand its 60 elements back.
    QCOMPARE(gauge->elements, 0);
    // Exactly the limit is still allowed.
    ScriptArray hundred({{0, 99}}, gauge);
    QCOMPARE(gauge->elements, 100);
}

void TestScriptValues::arraysNestedTooDeeplyAreRefused() {
    ScriptValue nested = ScriptValue::array(
        std::make_shared<ScriptArray>(std::vector<ScriptArray::Dimension>{{0, 0}}));
    int caught = 0;
    // Each round wraps the previous array in a new one-element array. The cap of 100 only ends the
    // loop if no refusal comes, so MaxNesting has to stay below it.
    for (int depth = 0; depth < 100 && caught == 0; ++depth) {
        ScriptValue outer = ScriptValue::array(
            std::make_shared<ScriptArray>(std::vector<ScriptArray::Dimension>{{0, 0}}));
        try {
            outer.mutableArray().storeItem(0, nested);
            // Reached only when the store succeeded, so nested keeps the deepest accepted array
            // for the final check.
            nested = outer;
        } catch (const vb::ScriptError& error) {
            caught = error.number();
        }
    }
    QCOMPARE(caught, 28);
    QCOMPARE(nested.arrayValue()->nestingDepth(), ScriptArray::MaxNesting);
}

// Needs no display, as only a core application is created. The moc include below is required
// because the Q_OBJECT class is declared in a .cpp.
QTEST_GUILESS_MAIN(TestScriptValues)
#include "tst_script_values.moc"
