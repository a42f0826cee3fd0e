// Tests of the passive component symbols on the picture's draw list: geometry from the
// anchor, colours, labels and value texts, the frame shift and stretch, and 16-bit overflow.
#include "common/drawing/drawing_target.h"
#include "common/format/double_result.h"
#include "common/format/unit_format.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/symbol_aliases.h"
#include "platform/values/degree_trigonometry.h"
#include "tests/common/symbols/symbols_fixture.h"
#include "tests/support/error_number.h"
#include "tests/support/korvane_test_main.h"

#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <functional>
#include <limits>

using namespace symbols_test;

namespace {

// A number of degrees as the draw list shows the radians it was drawn with.
QString rad(double degrees) {
    // The angle goes through float before it is formatted, so the expected text carries the
    // rounding of a Single. Formatting the double directly would differ in the last digits from an
    // angle that was narrowed on its way to the draw list.
    return num(static_cast<float>(vb::radiansFromDegrees(degrees)));
}

// The horizontal centre of a printed text. Centred texts stand within a unit of their centre:
// the printers centre by the width rounded to a whole unit and round the start again.
double centreOf(const vb::TextShape& text) {
    return text.topLeft.x() + text.width / 2;
}

// Returns the first text in list order that equals the wanted one exactly, or nullptr when none
// does. Callers therefore test the pointer before reading through it, mostly with the placed texts
// as the failure message.
const vb::TextShape* findText(const vb::PictureBox& picture, const QString& text) {
    // The vector is static so that the returned pointer outlives the call. The next call assigns
    // it afresh, which ends the life of what an earlier pointer referred to, even when the search
    // is in another picture. Finish with one result before asking for the next.
    static std::vector<vb::TextShape> texts;
    texts = picture.drawList().texts();
    for (const vb::TextShape& shape : texts) {
        if (shape.text == text)
            return &shape;
    }
    return nullptr;
}

} // namespace

// Qt Test runs the private slots as tests and calls a slot named like a test plus _data first, to
// supply its rows. A test builds its own DrawingFixture, then sets XOffset, YScale or
// FullPrecision where it needs them, then draws and reads the picture back. Those three are shared
// variables that the drawing procedures read, so they are set after the fixture and before the
// drawing call.
class TestPassiveSymbols : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void resistorHorizontal_data();
    void resistorHorizontal();
    void resistorVerticalInTopicFrame();
    void resistorVerticalWithLabelsLeft();
    void resistorVerticalDoubleValue_data();
    void resistorVerticalDoubleValue();
    void resistorHorizontalDoubleValue_data();
    void resistorHorizontalDoubleValue();
    void standingResistorLabelWidth_data();
    void standingResistorLabelWidth();
    void nameOnlyWhenValueIsZero_data();
    void nameOnlyWhenValueIsZero();
    void aWhiteResistorIsABlankBody_data();
    void aWhiteResistorIsABlankBody();
    void valueFollowsFullPrecision();
    void resistorColourBeyond16BitsDrawsNothing();
    void anchorOverflowEndsTheSymbolAtThatStep_data();
    void anchorOverflowEndsTheSymbolAtThatStep();
    void capacitorHorizontal_data();
    void capacitorHorizontal();
    void capacitorHorizontalValue_data();
    void capacitorHorizontalValue();
    void capacitorVertical_data();
    void capacitorVertical();
    void capacitorVerticalLabelsLeft_data();
    void capacitorVerticalLabelsLeft();
    void inductorHorizontalLabel_data();
    void inductorHorizontalLabel();
    void inductorHorizontalLoops();
    void inductorHorizontalDoubleValue_data();
    void inductorHorizontalDoubleValue();
    void inductorVertical_data();
    void inductorVertical();
    void battery_data();
    void battery();
    void transformer_data();
    void transformer();
    void wattmeterShowsThePower();
    void wattmeterReadingPastASingle_data();
    void wattmeterReadingPastASingle();
    void wattmeterReadingInDouble_data();
    void wattmeterReadingInDouble();
    void smallSymbols();
};

// Colour numbers 0 and 8 leave the body in the button-face colour and tint the label, while 12 and
// 2 colour both. The two groups need separate rows because body and label follow different rules.
void TestPassiveSymbols::resistorHorizontal_data() {
    QTest::addColumn<int>("colourNumber");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("label");
    QTest::newRow("black: button-face body, black label") << 0 << ButtonFace << "#000000";
    QTest::newRow("grey: button-face body, grey label") << 8 << ButtonFace << "#808080";
    QTest::newRow("light red body and label") << 12 << "#ff0000"
                                              << "#ff0000";
    QTest::newRow("green body and label") << 2 << "#008000"
                                          << "#008000";
}

void TestPassiveSymbols::resistorHorizontal() {
    QFETCH(int, colourNumber);
    QFETCH(QString, body);
    QFETCH(QString, label);
    DrawingFixture fixture;
    DrawResistorH(100, 50, "1", colourNumber, 4700);
    const vb::PictureBox& picture = fixture.picture();
    // With the anchor at (100,50) the left lead covers x 100 to 114 and the body 114 to 156. The
    // right lead starts at 157, one unit past the body, and ends at 170, so the symbol is 70 wide.
    QCOMPARE(lines(picture),
             QStringList({"L(100,50)-(114,50) #000000", "L(157,50)-(170,50) #000000"}));
    // The list order is the drawing order: fill first, then the outline over it. The outline is
    // expected in grey #808080 on every row, whatever the colour number.
    QCOMPARE(boxes(picture),
             QStringList({"BF(114,44)-(156,56) " + body, "B(114,44)-(156,56) #808080"}));
    // The label is centred above the middle of the body, the value text below it.
    const auto texts = picture.drawList().texts();
    // QCOMPARE leaves the test on a mismatch, so the count has to be settled before texts[0] and
    // texts[1] are indexed.
    QCOMPARE(texts.size(), std::size_t{2});
    QCOMPARE(texts[0].text, QString("R1"));
    QCOMPARE(texts[0].topLeft.y(), 32.0);
    // Both texts centre on the anchor plus 37. The starting x is not compared exactly because it
    // depends on the measured width of the text.
    QVERIFY2(std::abs(centreOf(texts[0]) - 137) <= 1, qPrintable(describe(texts[0])));
    QCOMPARE(texts[1].text, QString("4.70k"));
    QCOMPARE(texts[1].topLeft.y(), 57.0);
    QVERIFY2(std::abs(centreOf(texts[1]) - 137) <= 1, qPrintable(describe(texts[1])));
    QCOMPARE(colour(texts[0].colour), label);
    QCOMPARE(colour(texts[1].colour), label);
    QCOMPARE(texts[0].font.size, 8.0); // size 7 + FontStep 0 + 1
    // The symbol must leave the pen as it found it, since whatever is drawn next on the same
    // picture starts with these settings.
    QCOMPARE(pen(picture), StandardPen);
}

// XOffset is added to x, and YScale multiplies y. Anchor (100,100) becomes (160,128), the body's
// top at 112 becomes 143.36, its foot at 144 becomes 184.32 and the lower lead's end at 156
// becomes 199.68. Widths are not stretched: the body is still 8 to each side of x 160.
void TestPassiveSymbols::resistorVerticalInTopicFrame() {
    DrawingFixture fixture;
    XOffset = 60;
    YScale = 1.28f;
    DrawResistorV(100, 100, "2", 4, 1000);
    const vb::PictureBox& picture = fixture.picture();
    QCOMPARE(lines(picture), QStringList({"L(160,128)-(160,143.36) #000000",
                                          "L(160,184.32)-(160,199.68) #000000"}));
    QCOMPARE(boxes(picture).first(), QString("BF(152,143.36)-(168,184.32) #800000"));
    QCOMPARE(placedTexts(picture), QStringList({"'R2'@(171,148)", "'1k'@(171,161)"}));
}

// A Single reaches about 3.4E+38 and its smallest normal value is about 1.2E-38. The first two
// values lie inside that range and the last two outside it, one at each end.
void TestPassiveSymbols::resistorVerticalDoubleValue_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("within a single") << 1000.0 << "1k";
    QTest::newRow("a single's fraction") << 4700.5 << "4.70k";
    QTest::newRow("past a single") << 7.620791e56 << "7.620791E+56R";
    QTest::newRow("below a single") << 3.24e-83 << "3.24E-83R";
}

// The double-valued resistor is DrawResistorV's drawing, its value shown in exponent form where
// a Single cannot hold it rather than as undefined or 0.
void TestPassiveSymbols::resistorVerticalDoubleValue() {
    QFETCH(double, value);
    QFETCH(QString, shown);
    DrawingFixture fixture;
    XOffset = 60;
    YScale = 1.28f;
    DrawResistorVDouble(100, 100, "2", 4, value);
    const vb::PictureBox& picture = fixture.picture();
    QCOMPARE(lines(picture), QStringList({"L(160,128)-(160,143.36) #000000",
                                          "L(160,184.32)-(160,199.68) #000000"}));
    QCOMPARE(boxes(picture).first(), QString("BF(152,143.36)-(168,184.32) #800000"));
    QCOMPARE(placedTexts(picture),
             QStringList({"'R2'@(171,148)", QStringLiteral("'%1'@(171,161)").arg(shown)}));
    // Only a value that a Single can hold at normal precision is drawn a second time for
    // comparison. 4700.5 passes both limits, while 7.620791e56 fails the first and 3.24e-83 the
    // second. Zero would fail the second as well.
    if (std::abs(value) <= std::numeric_limits<float>::max() &&
        std::abs(value) >= std::numeric_limits<float>::min()) {
        // The second fixture has its own picture, and the reference to the first one is still read
        // below. The shift and stretch are set again after it is built, so that both drawings use
        // the same frame.
        DrawingFixture single;
        XOffset = 60;
        YScale = 1.28f;
        DrawResistorV(100, 100, "2", 4, static_cast<float>(value));
        QCOMPARE(placedTexts(single.picture()), placedTexts(picture));
    }
}

// The expected texts pair an in-range value in the usual two-decimal form with one value beyond
// each end of a Single's range in exponent form.
void TestPassiveSymbols::resistorHorizontalDoubleValue_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("within a single") << 10.10101 << "10.10R";
    QTest::newRow("past a single") << 4.2e45 << "4.2E+45R";
    QTest::newRow("below a single") << 1e-57 << "1E-57R";
}

// The double-valued lying resistor is DrawResistorH's drawing, its value shown in exponent form
// where a Single cannot hold it rather than as undefined or as no value at all.
void TestPassiveSymbols::resistorHorizontalDoubleValue() {
    QFETCH(double, value);
    QFETCH(QString, shown);
    DrawingFixture fixture;
    DrawResistorHDouble(100, 100, "s", 4, value);
    const vb::PictureBox& picture = fixture.picture();
    // The text is found by its content, so a value shown in another form fails here, and the
    // message lists what was printed instead.
    const vb::TextShape* text = findText(picture, shown);
    QVERIFY2(text, qPrintable(placedTexts(picture).join(' ')));
    QVERIFY(std::abs(centreOf(*text) - 137) <= 1);
    DrawingFixture single;
    DrawResistorH(100, 100, "s", 4, static_cast<float>(value));
    // Leads and body are compared on every row, since the geometry must not depend on the value.
    // 1e-57, for example, becomes 0 as a Single and the resistor is still drawn in full.
    QCOMPARE(lines(single.picture()), lines(picture));
    QCOMPARE(boxes(single.picture()), boxes(picture));
    // The texts can agree only where narrowing keeps the value in range. Outside it the two
    // procedures are meant to print different things.
    if (fitsSingle(value))
        QCOMPARE(placedTexts(single.picture()), placedTexts(picture));
}

// The left-labelled resistor draws the same leads and body; its label and value end as far
// left of the body (x 149) as the right-hand ones start right of it (x 171).
void TestPassiveSymbols::resistorVerticalWithLabelsLeft() {
    DrawingFixture fixture;
    XOffset = 60;
    YScale = 1.28f;
    DrawResistorVLabelsLeft(100, 100, "2", 4, 1000);
    const vb::PictureBox& picture = fixture.picture();
    QCOMPARE(lines(picture), QStringList({"L(160,128)-(160,143.36) #000000",
                                          "L(160,184.32)-(160,199.68) #000000"}));
    QCOMPARE(boxes(picture).first(), QString("BF(152,143.36)-(168,184.32) #800000"));
    const std::vector<vb::TextShape> texts = picture.drawList().texts();
    QCOMPARE(texts.size(), std::size_t{2});
    QCOMPARE(texts[0].text, QString("R2"));
    QCOMPARE(texts[1].text, QString("1k"));
    QCOMPARE(texts[0].topLeft.y(), 148.0);
    QCOMPARE(texts[1].topLeft.y(), 161.0);
    // The right edge is checked, as start plus width, because a right-aligned text starts further
    // left the longer it is. The edge is 160 - 11 = 149, and one unit is allowed for rounding.
    for (const vb::TextShape& text : texts)
        QVERIFY2(std::abs(text.topLeft.x() + text.width - 149) <= 1, qPrintable(describe(text)));
}

// The rows make each text the wider one in turn: a long exponent value beside a short name, then a
// longer name beside a short value. With value 0 the name is the single text printed, so it alone
// sets the width.
void TestPassiveSymbols::standingResistorLabelWidth_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<float>("value");
    QTest::newRow("value wider") << "1" << 1.234568E+29f;
    QTest::newRow("name wider") << "load" << 1.0f;
    QTest::newRow("no value") << "2" << 0.0f;
}

// The width is that of the wider of the two texts the resistor prints.
void TestPassiveSymbols::standingResistorLabelWidth() {
    QFETCH(QString, name);
    QFETCH(float, value);
    DrawingFixture fixture;
    DrawResistorV(100, 100, name, 4, value);
    // The expected width is measured from what DrawResistorV really printed, which keeps the test
    // independent of the font and ties StandingResistorLabelWidth to the drawing.
    double widest = 0;
    for (const vb::TextShape& text : fixture.picture().drawList().texts())
        widest = std::max(widest, text.width);
    // Without this check, a drawing with no texts would leave widest at 0 and a computed width of
    // 0 would pass.
    QVERIFY(widest > 0);
    QVERIFY2(std::abs(StandingResistorLabelWidth(name, value) - widest) <= 1,
             qPrintable(QString::number(widest)));
}

// Each row stores its drawing call as a function instead of making it, because the rows are built
// before the test has created the fixture to draw on.
void TestPassiveSymbols::nameOnlyWhenValueIsZero_data() {
    QTest::addColumn<std::function<void()>>("draw");
    QTest::addColumn<QString>("name");
    QTest::newRow("ResistorH") << std::function<void()>([] { DrawResistorH(100, 100, "1", 0, 0); })
                               << "R1";
    QTest::newRow("ResistorV") << std::function<void()>([] { DrawResistorV(100, 100, "1", 0, 0); })
                               << "R1";
    QTest::newRow("ResistorVDouble")
        << std::function<void()>([] { DrawResistorVDouble(100, 100, "1", 0, 0.0); }) << "R1";
    QTest::newRow("CapacitorH") << std::function<void()>([] {
        DrawCapacitorH(100, 100, "1", 0, 0.0, 0);
    }) << "C1";
    QTest::newRow("CapacitorV") << std::function<void()>([] {
        DrawCapacitorV(100, 100, "1", 0, 0);
    }) << "C1";
    QTest::newRow("InductorH") << std::function<void()>([] { DrawInductorH(100, 100, "1", 0, 0); })
                               << "L1";
    QTest::newRow("InductorV") << std::function<void()>([] {
        DrawInductorV(100, 100, 0, "1", 3, 0, 0);
    }) << "L1";
}

void TestPassiveSymbols::nameOnlyWhenValueIsZero() {
    QFETCH(std::function<void()>, draw);
    QFETCH(QString, name);
    DrawingFixture fixture;
    draw();
    // Empty strings are dropped before comparing, so a symbol may print an empty value text and
    // still count as showing its name alone.
    QStringList visible;
    for (const QString& text : fixture.picture().drawList().printedTexts()) {
        if (!text.isEmpty())
            visible << text;
    }
    QCOMPARE(visible, QStringList{name});
    // The body is drawn all the same.
    QVERIFY(fixture.picture().drawList().size() >= 3);
}

// A resistor drawn in white is a white body with its grey outline and leads: no name or value,
// which would be white on the white picture.
void TestPassiveSymbols::aWhiteResistorIsABlankBody_data() {
    // As a constexpr constant that is simply read, White can be used inside the lambdas below
    // without being captured.
    constexpr std::int32_t White = 15;
    QTest::addColumn<std::function<void()>>("draw");
    QTest::newRow("ResistorH") << std::function<void()>(
        [] { DrawResistorH(100, 100, "1", White, 4700); });
    QTest::newRow("ResistorV") << std::function<void()>(
        [] { DrawResistorV(100, 100, QString(), White, 0); });
}

// The first row has a name and the value 4700, so its missing texts can come only from the colour.
// The second row has neither a name nor a value to begin with.
void TestPassiveSymbols::aWhiteResistorIsABlankBody() {
    QFETCH(std::function<void()>, draw);
    DrawingFixture fixture;
    draw();
    const vb::PictureBox& picture = fixture.picture();
    QCOMPARE(picture.drawList().printedTexts(), QStringList());
    QCOMPARE(lines(picture).size(), qsizetype{2});
    const QStringList drawnBoxes = boxes(picture);
    // The body comes as a filled box followed by its outline. The outline must stay grey, or a
    // white resistor on the white picture would show nothing but its leads.
    QCOMPARE(drawnBoxes.size(), qsizetype{2});
    QVERIFY2(drawnBoxes[0].startsWith("BF(") && drawnBoxes[0].endsWith("#ffffff"),
             qPrintable(drawnBoxes[0]));
    QVERIFY2(drawnBoxes[1].endsWith("#808080"), qPrintable(drawnBoxes[1]));
}

void TestPassiveSymbols::valueFollowsFullPrecision() {
    DrawingFixture fixture;
    FullPrecision = -1;
    DrawResistorH(100, 100, "1", 0, 4700);
    // The expected text comes from FormatResistance itself, so this shows that the drawing follows
    // the formatter. The next check is needed too: if the formatter ignored FullPrecision, both
    // sides here would still agree on the short form.
    QCOMPARE(fixture.picture().drawList().printedTexts().last(), FormatResistance(4700));
    QVERIFY(fixture.picture().drawList().printedTexts().last() != QString("4.70k"));
}

void TestPassiveSymbols::resistorColourBeyond16BitsDrawsNothing() {
    DrawingFixture fixture;
    // Error 6 is Visual Basic's Overflow. The largest 16-bit value is 32767, so 32768 is the first
    // one refused. The empty draw list afterwards shows that the colour is converted before
    // anything is drawn.
    QCOMPARE(vb::test::errorNumber([] { DrawResistorH(100, 100, "1", 40000, 100); }), 6);
    QCOMPARE(vb::test::errorNumber([] { DrawResistorV(100, 100, "1", 32768, 100); }), 6);
    QVERIFY(fixture.picture().drawList().isEmpty());
    // A 16-bit colour value above 15 is a colour value: nearly black.
    DrawResistorH(100, 100, "1", 16, 100);
    // 16 is hexadecimal 10, and red is the low byte of a Visual Basic colour value, which gives
    // #100000. Numbers 0 to 15 are palette entries instead.
    QCOMPARE(boxes(fixture.picture()).first(), QString("BF(114,94)-(156,106) #100000"));
}

// Each row puts one intermediate sum just outside 16 bits. 32760 + 14 = 32774 for the lying
// resistor's body, 32760 + 12 for the standing one and 32760 + 10 for the earth's bar. 15 x 3000 =
// 45000 for the battery's stem, and -32767 - 4 = -32771 for its top. Negating an XOffset of -32768
// gives 32768, one too many.
void TestPassiveSymbols::anchorOverflowEndsTheSymbolAtThatStep_data() {
    QTest::addColumn<std::function<void()>>("draw");
    QTest::addColumn<int>("shapesDrawn");
    // The first step stands at the anchor; the next one lies past 32767.
    QTest::newRow("ResistorH at x 32760")
        << std::function<void()>([] { DrawResistorH(32760, 0, "1", 0, 100); }) << 1;
    QTest::newRow("ResistorV at y 32760")
        << std::function<void()>([] { DrawResistorV(0, 32760, "1", 0, 100); }) << 1;
    QTest::newRow("Battery of 3000 cells: 15 x Cells")
        << std::function<void()>([] { DrawBattery(100, 100, 3000, 0); }) << 0;
    QTest::newRow("Battery at y -32767: Y - 4")
        << std::function<void()>([] { DrawBattery(100, -32767, 1, 0); }) << 0;
    QTest::newRow("Earth at y 32760") << std::function<void()>([] { DrawEarth(0, 32760); }) << 1;
    QTest::newRow("Transformer with XOffset -32768: minus XOffset") << std::function<void()>([] {
        XOffset = -32768;
        DrawTransformer(32767, 100, "1", 1, 0);
    }) << 3;
}

void TestPassiveSymbols::anchorOverflowEndsTheSymbolAtThatStep() {
    QFETCH(std::function<void()>, draw);
    QFETCH(int, shapesDrawn);
    DrawingFixture fixture;
    QCOMPARE(vb::test::errorNumber(draw), 6);
    // The count fixes where the error strikes. Shapes drawn before the failing step stay in the
    // picture, and nothing is added after it, so reordering the arithmetic and the drawing inside
    // a symbol changes this number.
    QCOMPARE(fixture.picture().drawList().size(), shapesDrawn);
}

// A value of at least 1e-6, compared in double, makes the capacitor electrolytic, with one hollow
// plate and a plus sign. Any nonzero reversed flag swaps the sides, hence the rows with -1 and
// with 5. Colour 0 needs several rows because its plates are grey in some cases and black in
// another.
void TestPassiveSymbols::capacitorHorizontal_data() {
    QTest::addColumn<int>("colour");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("reversed");
    QTest::addColumn<QStringList>("plates");
    QTest::addColumn<QString>("plus");
    // The white box comes first in every row and the plates are painted over its edges, so it must
    // stay ahead of them in the drawing order.
    const QString gap = "BF(122,93)-(132,108) #ffffff";
    QTest::newRow("non-polarised, colour 0: grey plates")
        << 0 << 100e-9 << 0
        << QStringList{gap, "BF(119,93)-(123,108) #808080", "BF(128,93)-(132,108) #808080"}
        << QString();
    QTest::newRow("electrolytic 2.2uF: left filled, right hollow, + at right")
        << 0 << 0.0000022 << 0
        << QStringList{gap, "BF(119,93)-(123,108) #000000", "BF(128,93)-(132,108) #ffffff",
                       "B(128,93)-(132,108) #000000"}
        << "'+'@(137,90)";
    QTest::newRow("electrolytic reversed: left hollow in plate colour, + at left")
        << 0 << 0.0000022 << -1
        << QStringList{gap, "BF(119,93)-(123,108) #ffffff", "B(119,93)-(123,108) #808080",
                       "BF(128,93)-(132,108) #808080"}
        << "'+'@(110,90)";
    // Widened to double, 1e-6f is about 9.99999997e-7, just under the limit. The next row passes
    // the double 1e-6 and lands on the other side of it.
    QTest::newRow("one microfarad held as a Single is below 1e-6: non-polarised")
        << 4 << double{1e-6f} << 0
        << QStringList{gap, "BF(119,93)-(123,108) #800000", "BF(128,93)-(132,108) #800000"}
        << QString();
    QTest::newRow("exactly 1e-6 is electrolytic")
        << 4 << 1e-6 << 5
        << QStringList{gap, "BF(119,93)-(123,108) #ffffff", "B(119,93)-(123,108) #800000",
                       "BF(128,93)-(132,108) #800000"}
        << "'+'@(110,90)";
    // The size of this value is above the limit but its sign is not ignored, so the comparison is
    // made on the signed value.
    QTest::newRow("a negative value is non-polarised")
        << 2 << -0.00001 << 0
        << QStringList{gap, "BF(119,93)-(123,108) #008000", "BF(128,93)-(132,108) #008000"}
        << QString();
}

void TestPassiveSymbols::capacitorHorizontal() {
    QFETCH(int, colour);
    QFETCH(double, value);
    QFETCH(int, reversed);
    QFETCH(QStringList, plates);
    QFETCH(QString, plus);
    DrawingFixture fixture;
    DrawCapacitorH(100, 100, "1", colour, value, static_cast<std::int16_t>(reversed));
    const vb::PictureBox& picture = fixture.picture();
    QCOMPARE(boxes(picture), plates);
    QCOMPARE(lines(picture),
             QStringList({"L(100,100)-(119,100) #000000", "L(132,100)-(151,100) #000000"}));
    const QStringList texts = placedTexts(picture);
    // On non-polarised rows plus is an empty string, which no entry of the form 'text'@(x,y)
    // equals, so both sides are false. The next check counts plus signs at any position and so
    // catches one drawn in the wrong place.
    QCOMPARE(texts.contains(plus), !plus.isEmpty());
    QCOMPARE(texts.filter("'+'").size(), plus.isEmpty() ? 0 : 1);
    const vb::TextShape* label = findText(picture, "C1");
    QVERIFY(label);
    QCOMPARE(label->topLeft.y(), 80.0);
    QVERIFY(std::abs(centreOf(*label) - 127) <= 1);
}

// The last two values are far beyond what a Single can hold, so they would be lost if the value
// were narrowed anywhere between the call and the printed text.
void TestPassiveSymbols::capacitorHorizontalValue_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("within a single") << 0.0000022 << "2.20µF";
    QTest::newRow("past a single") << 1.5915494309189535e59 << "1.591549E+59F";
    QTest::newRow("below a single") << 1.5915494309189535e-61 << "1.591549E-61F";
}

// The capacitor's value, worked in double, reads in exponent form where a Single cannot hold
// it: the capacitor is still drawn, its value neither undefined nor missing.
void TestPassiveSymbols::capacitorHorizontalValue() {
    QFETCH(double, value);
    QFETCH(QString, shown);
    DrawingFixture fixture;
    DrawCapacitorH(100, 100, "1", 4, value, 0);
    const vb::PictureBox& picture = fixture.picture();
    QCOMPARE(lines(picture),
             QStringList({"L(100,100)-(119,100) #000000", "L(132,100)-(151,100) #000000"}));
    // Looking for the full expected text also proves the unit: the exponent form keeps a plain F,
    // while the in-range value is scaled to µF.
    const vb::TextShape* text = findText(picture, shown);
    QVERIFY2(text, qPrintable(placedTexts(picture).join(' ')));
    QCOMPARE(text->topLeft.y(), 110.0);
    QVERIFY(std::abs(centreOf(*text) - 127) <= 1);
}

// The upper lead depends on the kind: it runs to 123, one unit into a filled plate, but stops at
// 122, the edge of a hollow one. This procedure is given a float, and 1e-6f already counts as
// electrolytic here, unlike in the horizontal capacitor, which is given a double.
void TestPassiveSymbols::capacitorVertical_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("100nF: two filled plates")
        << 100e-9f
        << QStringList{"L(100,100)-(100,123) #000000", "L(100,133)-(100,156) #000000",
                       "BF(90,122)-(110,126) #000080", "BF(90,130)-(110,134) #000080"};
    QTest::newRow("one microfarad held as a Single: electrolytic, positive plate on top")
        << 1e-6f
        << QStringList{"L(100,100)-(100,122) #000000", "L(100,133)-(100,156) #000000",
                       "BF(90,122)-(110,126) #ffffff", "B(90,122)-(110,126) #000080",
                       "BF(90,130)-(110,134) #000080"};
}

void TestPassiveSymbols::capacitorVertical() {
    QFETCH(float, value);
    QFETCH(QStringList, expected);
    DrawingFixture fixture;
    DrawCapacitorV(100, 100, "1", 1, value);
    QStringList drawn = shapes(fixture.picture());
    // The filter keeps lines and boxes, filled or not, in their drawing order and drops the texts,
    // which are checked separately below.
    drawn = drawn.filter(QRegularExpression("^(L|B)"));
    QCOMPARE(drawn, expected);
    const QStringList texts = placedTexts(fixture.picture());
    QCOMPARE(texts.contains("'+'@(105,112)"), value >= 1e-6f);
    QVERIFY(texts.contains("'C1'@(115,120)"));
    QVERIFY(texts.contains("'" + FormatCapacitance(value) + "'@(115,128)"));
}

void TestPassiveSymbols::capacitorVerticalLabelsLeft_data() {
    // The rows are shared with capacitorVertical, so both variants are held to identical leads and
    // plates and a change to one has to be made to the other.
    capacitorVertical_data();
}

// The same capacitor, its name and value ending 15 units left of it, one above the other.
void TestPassiveSymbols::capacitorVerticalLabelsLeft() {
    QFETCH(float, value);
    QFETCH(QStringList, expected);
    DrawingFixture fixture;
    DrawCapacitorVLabelsLeft(100, 100, "1", 1, value);
    const vb::PictureBox& picture = fixture.picture();
    QCOMPARE(shapes(picture).filter(QRegularExpression("^(L|B)")), expected);
    QCOMPARE(placedTexts(picture).contains("'+'@(105,112)"), value >= 1e-6f);
    // Each text is looked at before the next is found: a found text lasts until the next search.
    for (const auto& [text, top] :
         {std::pair{QStringLiteral("C1"), 120.0}, std::pair{FormatCapacitance(value), 128.0}}) {
        const vb::TextShape* shape = findText(picture, text);
        QVERIFY2(shape, qPrintable(text));
        QCOMPARE(shape->topLeft.y(), top);
        // The right edge is compared, at 100 - 15 = 85, because the start moves with the width of
        // the text.
        QVERIFY(std::abs(shape->topLeft.x() + shape->width - 85) <= 1);
    }
}

// The name is read as a number to decide the label, and a result of 0 leaves the bare L. The row
// 0.5 guards against reading it as a whole number, which would turn it into 0 and lose the label.
void TestPassiveSymbols::inductorHorizontalLabel_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    QTest::newRow("empty name: L alone") << ""
                                         << "L";
    QTest::newRow("name 0: L alone") << "0"
                                     << "L";
    QTest::newRow("name 2") << "2"
                            << "L2";
    QTest::newRow("name without a number reads as 0") << "load"
                                                      << "L";
    QTest::newRow("name 0.5") << "0.5"
                              << "L0.5";
}

void TestPassiveSymbols::inductorHorizontalLabel() {
    QFETCH(QString, name);
    QFETCH(QString, label);
    DrawingFixture fixture;
    DrawInductorH(100, 100, name, 1, 0.01f);
    const vb::TextShape* text = findText(fixture.picture(), label);
    QVERIFY2(text, qPrintable(placedTexts(fixture.picture()).join(' ')));
    QCOMPARE(text->topLeft.y(), 83.0);
    QVERIFY(std::abs(centreOf(*text) - 140) <= 1);
}

void TestPassiveSymbols::inductorHorizontalLoops() {
    DrawingFixture fixture;
    DrawInductorH(100, 100, "1", 1, 0.01f);
    const vb::PictureBox& picture = fixture.picture();
    // Each loop is slightly more than a half circle, from 1 to 185 degrees, drawn with a pen of
    // width 2. The centres are 16 apart, twice the radius, so neighbours meet: 123 + 8 = 139 - 8 =
    // 131.
    const QString arc = " r8 arc " + rad(1) + ".." + rad(185) + " #000080 w2";
    QCOMPARE(circles(picture),
             QStringList({"C(123,100)" + arc, "C(139,100)" + arc, "C(155,100)" + arc}));
    // The left lead ends where the first loop begins, 123 - 8 = 115. The right one starts one unit
    // past the last loop, 155 + 8 + 1 = 164.
    QCOMPARE(lines(picture),
             QStringList({"L(100,100)-(115,100) #000000", "L(164,100)-(176,100) #000000"}));
    const vb::TextShape* value = findText(picture, "10mH");
    QVERIFY(value);
    QCOMPARE(value->topLeft.y(), 100.0);
    QVERIFY(std::abs(centreOf(*value) - 140) <= 1);
    // The loops widen the pen, so this check shows that the width is put back for the next symbol.
    QCOMPARE(pen(picture), StandardPen);
}

// The negative row lies outside a Single's range by its size, not its sign, and its exponent form
// is put in brackets before the unit.
void TestPassiveSymbols::inductorHorizontalDoubleValue_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("within a single") << 0.01 << "10mH";
    QTest::newRow("a single's fraction") << 2.5 << "2.50H";
    QTest::newRow("past a single") << 1.5915494309189535e59 << "1.591549E+59H";
    QTest::newRow("below a single") << 1.5915494309189535e-61 << "1.591549E-61H";
    QTest::newRow("negative past a single") << -4.2e45 << "(-4.2E+45)H";
}

// The double-valued inductor is DrawInductorH's drawing, its value shown in exponent form where
// a Single cannot hold it rather than as undefined or no value at all.
void TestPassiveSymbols::inductorHorizontalDoubleValue() {
    QFETCH(double, value);
    QFETCH(QString, shown);
    DrawingFixture fixture;
    DrawInductorHDouble(100, 100, "1", 1, value);
    const vb::PictureBox& picture = fixture.picture();
    QCOMPARE(lines(picture),
             QStringList({"L(100,100)-(115,100) #000000", "L(164,100)-(176,100) #000000"}));
    const vb::TextShape* text = findText(picture, shown);
    QVERIFY2(text, qPrintable(placedTexts(picture).join(' ')));
    QCOMPARE(text->topLeft.y(), 100.0);
    QVERIFY(std::abs(centreOf(*text) - 140) <= 1);
    // This search comes after the checks on the value text because it replaces the storage that
    // text points into.
    QVERIFY(findText(picture, "L1"));
    // The limits are applied to the absolute value, so -4.2e45 is left out of the comparison just
    // as 1.59e59 is.
    if (std::abs(value) <= std::numeric_limits<float>::max() &&
        std::abs(value) >= std::numeric_limits<float>::min()) {
        DrawingFixture single;
        DrawInductorH(100, 100, "1", 1, static_cast<float>(value));
        QCOMPARE(placedTexts(single.picture()), placedTexts(picture));
    }
}

// Turns are 11 apart, starting 16 below the anchor, and the lower lead begins 8 below the last
// centre: 138 + 8 = 146 for three turns. With no turns the same rule counts back one step, 116 -
// 11 + 8 = 113. The lead is 11 long, or 10 when the label is on the left, and the label stands at
// x + 12 or x - 30.
void TestPassiveSymbols::inductorVertical_data() {
    QTest::addColumn<int>("labelLeft");
    QTest::addColumn<int>("turns");
    QTest::addColumn<QStringList>("centres");
    QTest::addColumn<QString>("lowerLead");
    QTest::addColumn<int>("labelX");
    QTest::newRow("3 turns, label right")
        << 0 << 3 << QStringList{"(100,116)", "(100,127)", "(100,138)"}
        << "L(100,146)-(100,157) #000000" << 112;
    QTest::newRow("2 turns, label left: lead 10")
        << -1 << 2 << QStringList{"(100,116)", "(100,127)"} << "L(100,135)-(100,145) #000000" << 70;
    QTest::newRow("no turns") << 0 << 0 << QStringList{} << "L(100,113)-(100,124) #000000" << 112;
}

void TestPassiveSymbols::inductorVertical() {
    QFETCH(int, labelLeft);
    QFETCH(int, turns);
    QFETCH(QStringList, centres);
    QFETCH(QString, lowerLead);
    QFETCH(int, labelX);
    DrawingFixture fixture;
    DrawInductorV(100, 100, static_cast<std::int16_t>(labelLeft), "3",
                  static_cast<std::int16_t>(turns), 2, 0.5f);
    const vb::PictureBox& picture = fixture.picture();
    QStringList expected;
    // Angles run anticlockwise, so 270 to 90 passes through 0 and gives the right half of the
    // circle: the turns bulge to the right on either label side.
    for (const QString& centre : centres)
        expected << "C" + centre + " r7 arc " + rad(270) + ".." + rad(90) + " #008000 w2";
    QCOMPARE(circles(picture), expected);
    QCOMPARE(lines(picture), QStringList({"L(100,100)-(100,112) #000000", lowerLead}));
    // The label heights stay at 120 and 128 however many turns there are. The value text is built
    // with FormatInductance, so the row depends on its position and not on the number format.
    QCOMPARE(placedTexts(picture),
             QStringList({QString("'L3'@(%1,120)").arg(labelX),
                          QString("'%1'@(%2,128)").arg(FormatInductance(0.5f)).arg(labelX)}));
}

// The stem starts 4 above the anchor and is 15 long for each cell, so four cells give 66 + 60 =
// 126. Each cell adds three boxes, hence 12. Any nonzero positiveUp means up, shown by -1 and 1.
// The lower sign stands 5 further down when it is the plus: 115 against 110.
void TestPassiveSymbols::battery_data() {
    QTest::addColumn<int>("cells");
    QTest::addColumn<int>("positiveUp");
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QStringList>("signs");
    QTest::addColumn<int>("plates");
    QTest::newRow("4 cells, positive up, at (130, 70)")
        << 4 << -1 << "L(130,66)-(130,126) #000000" << QStringList{"'+'@(140,59)", "'-'@(140,110)"}
        << 12;
    QTest::newRow("4 cells, positive down") << 4 << 0 << "L(130,66)-(130,126) #000000"
                                            << QStringList{"'-'@(140,59)", "'+'@(140,115)"} << 12;
    QTest::newRow("no cells, positive down: both signs, no plates")
        << 0 << 0 << "L(130,66)-(130,66) #000000" << QStringList{"'-'@(140,59)", "'+'@(140,71)"}
        << 0;
    QTest::newRow("no cells, positive up") << 0 << 1 << "L(130,66)-(130,66) #000000"
                                           << QStringList{"'+'@(140,59)", "'-'@(140,66)"} << 0;
}

void TestPassiveSymbols::battery() {
    QFETCH(int, cells);
    QFETCH(int, positiveUp);
    QFETCH(QString, stem);
    QFETCH(QStringList, signs);
    QFETCH(int, plates);
    DrawingFixture fixture;
    DrawBattery(130, 70, static_cast<std::int16_t>(cells), static_cast<std::int16_t>(positiveUp));
    const vb::PictureBox& picture = fixture.picture();
    QCOMPARE(lines(picture), QStringList{stem});
    QCOMPARE(placedTexts(picture), signs);
    QCOMPARE(static_cast<int>(picture.drawList().boxes().size()), plates);
    for (const vb::TextShape& sign : picture.drawList().texts()) {
        QVERIFY(sign.font.bold);
        // The colour goes with the sign and not with the end it stands at, so the plus must be
        // light red on the rows where it is at the bottom too.
        QCOMPARE(colour(sign.colour), sign.text == "+" ? standard(12) : standard(0));
    }
    if (cells == 4 && positiveUp != 0) {
        // The first cell: stem broken in white, the long magenta plate on top, the short grey
        // one below.
        QCOMPARE(boxes(picture).mid(0, 3),
                 QStringList({"BF(122,78)-(138,81) #ffffff", "BF(117,76)-(143,78) #800080",
                              "BF(122,81)-(138,83) #808080"}));
    }
}

void TestPassiveSymbols::transformer_data() {
    QTest::addColumn<int>("xOffset");
    QTest::newRow("no offset") << 0;
    QTest::newRow("XOffset 60: the lower lead's step takes it off again") << 60;
}

void TestPassiveSymbols::transformer() {
    QFETCH(int, xOffset);
    DrawingFixture fixture;
    XOffset = static_cast<std::int16_t>(xOffset);
    DrawTransformer(100, 100, "1", 5, 4);
    const vb::PictureBox& picture = fixture.picture();
    const int x = 100 + xOffset;
    QStringList expectedCentres;
    for (const int winding : {0, 35}) {
        // Five loops 11 apart make one winding, and the second winding stands 35 to the right. The
        // nested loops also fix the order: the whole first winding is drawn before the second.
        for (const int y : {118, 129, 140, 151, 162})
            expectedCentres << QString("(%1,%2)").arg(x + winding).arg(y);
    }
    QStringList centres;
    for (const vb::CircleShape& loop : picture.drawList().circles()) {
        centres << point(loop.centre);
        QCOMPARE(loop.radius, 7.0);
    }
    QCOMPARE(centres, expectedCentres);
    const auto arcs = picture.drawList().circles();
    // The windings start their arcs half a turn apart, at 270 and at 90 degrees. The radians are
    // narrowed to float and widened again so that they equal the stored double exactly.
    QCOMPARE(arcs.front().arc->start,
             static_cast<double>(static_cast<float>(vb::radiansFromDegrees(270))));
    QCOMPARE(arcs.back().arc->start,
             static_cast<double>(static_cast<float>(vb::radiansFromDegrees(90))));

    const QStringList drawnLines = lines(picture);
    // The shift is added to both x values and to neither y, so the same four numbers serve both
    // rows.
    const auto line = [&](int x1, int y1, int x2, int y2) {
        return QString("L(%1,%2)-(%3,%4) #000000")
            .arg(x1 + xOffset)
            .arg(y1)
            .arg(x2 + xOffset)
            .arg(y2);
    };
    // If the step to the lower lead counted XOffset twice, the row with 60 would place this lead
    // at x 220 instead of 160, while the row without an offset would still pass.
    QVERIFY(drawnLines.contains(line(100, 168, 100, 180))); // primary lower lead
    QVERIFY(drawnLines.contains(line(135, 168, 135, 180))); // secondary lower lead
    for (const int coreX : {112, 116, 120, 124})
        QVERIFY(drawnLines.contains(line(coreX, 112, coreX, 167)));
    QCOMPARE(placedTexts(picture).last(), QString("'T1'@(%1,90)").arg(106 + xOffset));
}

void TestPassiveSymbols::wattmeterShowsThePower() {
    DrawingFixture fixture;
    DrawWattmeter(300, 200, 2, 230);
    const vb::PictureBox& picture = fixture.picture();
    // The reading is the product of the two arguments, 2 x 230 = 460, passed through FormatPower.
    const vb::TextShape* power = findText(picture, FormatPower(460));
    QVERIFY(power);
    QCOMPARE(power->topLeft.y(), 190.0);
    QVERIFY(std::abs(centreOf(*power) - 300) <= 1);
    QCOMPARE(colour(power->colour), standard(5));
    // Two coils of three loops standing above their lines, the lead out 9 beyond the last.
    QStringList centres;
    for (const vb::CircleShape& loop : picture.drawList().circles()) {
        // Full circles have no arc, so this leaves out the meter's body and keeps the coil loops.
        if (loop.arc)
            centres << point(loop.centre);
    }
    QCOMPARE(centres, QStringList({"(285,186)", "(300,186)", "(315,186)", "(285,213)", "(300,213)",
                                   "(315,213)"}));
    QVERIFY(lines(picture).contains("L(324,186)-(345,186) #000000"));
    QVERIFY(lines(picture).contains("L(324,213)-(345,213) #000000"));
    // The filled body has to be the first circle drawn, because its fill would otherwise cover the
    // coils.
    QCOMPARE(circles(picture).first(), "C(300,200) r50 " + colour(vb::rgb(240, 161, 243)) +
                                           " fill " + colour(vb::rgb(240, 161, 243)));
}

// The product has to be formed in double: 2.469136E+26 x 1.234568E+29 is about 3.048316E+55, past
// a Single although both factors fit in one. 1E-30 squared would likewise vanish to 0, and 3E+38
// squared is 9E+76.
void TestPassiveSymbols::wattmeterReadingPastASingle_data() {
    QTest::addColumn<float>("current");
    QTest::addColumn<float>("voltage");
    QTest::addColumn<QString>("reading");
    QTest::newRow("within a single") << 2.0f << 230.0f << QString("460W");
    QTest::newRow("huge voltage") << 2.469136E+26f << 1.234568E+29f << QString("3.048316E+55W");
    QTest::newRow("tiny product") << 1E-30f << 1E-30f << QString("1E-60W");
    QTest::newRow("largest singles") << 3E+38f << 3E+38f << QString("9E+76W");
}

void TestPassiveSymbols::wattmeterReadingPastASingle() {
    QFETCH(float, current);
    QFETCH(float, voltage);
    QFETCH(QString, reading);
    DrawingFixture fixture;
    YScale = 1.28f; // as the topic windows draw it
    DrawWattmeter(300, 200, current, voltage);
    vb::PictureBox& picture = fixture.picture();
    const vb::TextShape* power = findText(picture, reading);
    QVERIFY2(power, qPrintable(placedTexts(picture).join(" ")));
    // The reading stands between the upper coil's line and the lower coil's loops, a visible
    // gap (5 units) from each.
    const QRectF ink = inkBox(picture, *power);
    // The draw list holds stretched coordinates, so the upper line, 14 above the centre, is
    // stretched by hand: 186 x 1.28 = 238.08.
    const double upperLine = (200 - 14) * 1.28;
    double lowerLoopsTop = 1e9;
    for (const vb::CircleShape& loop : picture.drawList().circles()) {
        // Loops centred below the reading belong to the lower coil. A loop reaches up by its
        // radius times its aspect, and the smallest such top is the one nearest the reading.
        if (loop.arc && loop.centre.y() > ink.bottom())
            lowerLoopsTop = std::min(lowerLoopsTop, loop.centre.y() - loop.radius * loop.aspect);
    }
    QVERIFY2(ink.top() - upperLine >= 5, qPrintable(QString::number(ink.top() - upperLine)));
    QVERIFY2(lowerLoopsTop - ink.bottom() >= 5,
             qPrintable(QString::number(lowerLoopsTop - ink.bottom())));
}

// Here the arguments themselves exceed a Single, not just their product. The last row shows that a
// zero power is still printed, as 0µW, whereas a component with value 0 shows its name alone.
void TestPassiveSymbols::wattmeterReadingInDouble_data() {
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("voltage");
    QTest::addColumn<QString>("reading");
    QTest::newRow("within a single") << 0.5 << 250.0 << QString("125W");
    QTest::newRow("current past a single") << 1e60 << 1e30 << QString("1E+90W");
    QTest::newRow("current below a single") << 1e-60 << 1e-30 << QString("1E-90W");
    QTest::newRow("no current") << 0.0 << 250.0 << QString("0µW");
}

// A current worked in double beyond a Single's range still gives a reading, in exponent form.
void TestPassiveSymbols::wattmeterReadingInDouble() {
    QFETCH(double, current);
    QFETCH(double, voltage);
    QFETCH(QString, reading);
    DrawingFixture fixture;
    DrawWattmeterDouble(300, 200, current, voltage);
    const vb::PictureBox& picture = fixture.picture();
    const vb::TextShape* power = findText(picture, reading);
    QVERIFY2(power, qPrintable(placedTexts(picture).join(" ")));
    QCOMPARE(power->topLeft.y(), 190.0);
    QVERIFY(std::abs(centreOf(*power) - 300) <= 1);
    // The caption is looked up last, because this search ends the use of the power text found
    // above.
    QVERIFY(findText(picture, "Wattmeter"));
}

void TestPassiveSymbols::smallSymbols() {
    DrawingFixture fixture;
    const vb::PictureBox& picture = fixture.picture();
    DrawEarth(50, 50);
    QCOMPARE(shapes(picture),
             QStringList({"L(50,50)-(50,60) #000000", "BF(38,60)-(62,64) #000000"}));

    vb::PictureBox& canvas = fixture.picture();
    // The symbols share one picture, so it is cleared between them and each list below holds a
    // single symbol's shapes.
    canvas.Cls();
    DrawContactSymbol(100, 100);
    // The shapes are copied out before the picture is cleared, so that the buzzer can be compared
    // with the contact symbol shape by shape, in order.
    const QStringList buzzer = shapes(canvas);
    canvas.Cls();
    DrawBuzzer(100, 100);
    QCOMPARE(shapes(canvas), buzzer);
    QVERIFY(buzzer.contains("C(152,130) r26 #800000"));
    QVERIFY(buzzer.contains("BF(150,110)-(155,150) #000000"));
    QCOMPARE(lines(canvas),
             QStringList({"L(100,100)-(100,120) #800000", "L(100,120)-(130,120) #800000",
                          "L(130,140)-(100,140) #800000", "L(100,140)-(100,162) #800000"}));

    canvas.Cls();
    DrawLamp(200, 100, 14);
    // The filled disc comes first and the black circle of the same radius after it, so the outline
    // stays visible on top of the fill.
    QCOMPARE(circles(canvas),
             QStringList({"C(200,100) r14 #ffff00 fill #ffff00", "C(200,100) r14 #000000"}));
    QCOMPARE(placedTexts(canvas), QStringList{"'LP1'@(158,95)"});

    canvas.Cls();
    DrawCell(100, 100, "1.5V");
    const vb::TextShape* label = findText(canvas, "1.5V");
    // The pointer is tested first, so a missing label fails the check without being read.
    QVERIFY(label && label->font.bold);
    // Right-aligned by its rounded width to end at X + 92, 3 units inside the window's white
    // right edge at X + 95.
    QVERIFY(std::abs(label->topLeft.x() + label->width - 192) <= 0.5);
    QCOMPARE(label->topLeft.y(), 110.0);
}

// Q_OBJECT classes need the code that moc generates. As this class is declared in a .cpp file,
// that code is pulled in by the .moc include below, which has to come after the class.
KORVANE_TEST_MAIN(TestPassiveSymbols)
#include "tst_passive_symbols.moc"
