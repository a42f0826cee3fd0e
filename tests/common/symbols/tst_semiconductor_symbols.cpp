// Tests of the semiconductor symbols: transistor geometry and the direction of every emitter
// arrow, relay contacts, the LDR and variable resistor states, colours of the diodes and the
// thyristor family, and the other names topic windows call them by.
#include "common/drawing/drawing_target.h"
#include "common/shared_state.h"
#include "common/symbols/semiconductor_symbols.h"
#include "common/symbols/symbol_aliases.h"
#include "platform/values/degree_trigonometry.h"
#include "tests/common/symbols/symbols_fixture.h"
#include "tests/support/error_number.h"
#include "tests/support/korvane_test_main.h"

#include <QTest>
#include <functional>
#include <numbers>

using namespace symbols_test;

namespace {

using Draw = std::function<void()>;

// The angle is narrowed to float before it is turned into text, so the expected strings carry
// single-precision digits. A double formatted directly could differ in its last digits and fail an
// exact string comparison.
QString rad(double degrees) {
    return num(static_cast<float>(vb::radiansFromDegrees(degrees)));
}

// The kinds of shape in drawing order: L line, B box, C circle, T text.
QString kinds(const vb::PictureBox& picture) {
    QString text;
    for (const vb::DrawEntry& entry : picture.drawList().entries()) {
        // An entry of some other kind adds no letter, so a new shape type needs its own branch
        // here before an order string can show it.
        if (std::holds_alternative<vb::LineShape>(entry.shape))
            text += 'L';
        else if (std::holds_alternative<vb::BoxShape>(entry.shape))
            text += 'B';
        else if (std::holds_alternative<vb::CircleShape>(entry.shape))
            text += 'C';
        else if (std::holds_alternative<vb::TextShape>(entry.shape))
            text += 'T';
    }
    return text;
}

// The closed pies drawn (arrowheads), without the whole circles of envelopes and dots.
std::vector<vb::CircleShape> pies(const vb::PictureBox& picture) {
    std::vector<vb::CircleShape> found;
    for (const vb::CircleShape& circle : picture.drawList().circles()) {
        // Testing arc first matters: a whole circle has none and is skipped there. Matches are
        // copied, so the returned list does not depend on the picture afterwards.
        if (circle.arc && circle.isClosed())
            found.push_back(circle);
    }
    return found;
}

// Filters the described lines by substring; the leading space makes the colour match as a separate
// word of the description. Tests compare the size of this list with the total number of lines to
// show that no line has another colour, a check that also holds when nothing was drawn.
QStringList linesIn(const vb::PictureBox& picture, const QString& colourName) {
    return lines(picture).filter(" " + colourName);
}

} // namespace

// Draws each symbol into a recording picture and checks the shapes it left behind. The draw
// functions take no target argument, so each test constructs its DrawingFixture first, calls the
// symbol, then reads the draw list through fixture.picture(), mostly as text descriptions compared
// exactly. A slot ending in _data fills a table and Qt Test runs its partner once per row, with
// QFETCH reading the columns by name and type. Direction checks work on the closed pies instead of
// fixed coordinates, so one test serves several orientations.
class TestSemiconductorSymbols : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void npnTransistor();
    void emitterArrowsPointTheRightWay_data();
    void emitterArrowsPointTheRightWay();
    void drawingOrder_data();
    void drawingOrder();
    void relayContacts_data();
    void relayContacts();
    void ldr_data();
    void ldr();
    void variableResistor_data();
    void variableResistor();
    void thermistor_data();
    void thermistor();
    void labelsTakeTheColourLineWorkStaysBlack_data();
    void labelsTakeTheColourLineWorkStaysBlack();
    void diodeIsDrawnInItsColour();
    void opAmp();
    void otherNamesDrawTheSameSymbol_data();
    void otherNamesDrawTheSameSymbol();
    void anchorOverflow();
};

void TestSemiconductorSymbols::npnTransistor() {
    DrawingFixture fixture;
    DrawNpnTransistor(100, 150, "TR1");
    const vb::PictureBox& picture = fixture.picture();
    // Only the first two circles belong to the envelope, since the arrowhead is a circle shape too
    // and comes last. The filled disc must precede the black rim of the same radius, or it would
    // cover it. The centre is 55 right of the anchor: 100 + 55 = 155.
    QCOMPARE(circles(picture).mid(0, 2),
             QStringList({"C(155,150) r30 #ffff00 fill #ffff00", "C(155,150) r30 #000000"}));
    QCOMPARE(boxes(picture), QStringList{"BF(145,140)-(150,160) #000000"});
    QCOMPARE(lines(picture), QStringList({"L(100,150)-(150,150) #000000",
                                          "L(150,150)-(169,131) #000000", // collector diagonal
                                          "L(169,131)-(169,111) #000000", // collector lead
                                          "L(169,191)-(169,171) #000000", // emitter lead
                                          "L(169,171)-(150,152) #000000"}));
    // Both angles are negative, which in Visual Basic's Circle adds the radii to the centre and
    // turns the arc into a closed pie. The body spans 110 to 155 degrees, up and to the left of
    // (169,170), so the head points down and to the right, away from the bar.
    QCOMPARE(circles(picture).last(),
             "C(169,170) r9 arc -" + rad(110) + "..-" + rad(155) + " #000000 fill #000000");
    QCOMPARE(placedTexts(picture),
             QStringList({"'b'@(115,138)", "'c'@(180,125)", "'e'@(180,163)", "'TR1'@(187,141)"}));
    for (const vb::TextShape& text : picture.drawList().texts()) {
        QCOMPARE(text.font.size, 9.0);
        QVERIFY(!text.font.bold);
    }
    // The pen belongs to the picture and outlasts the call, so a symbol that changes it has to
    // leave it at the standard setting for whatever is drawn next.
    QCOMPARE(pen(picture), StandardPen);
}

// A row states only the polarity, because the test derives the direction from the drawn shapes. A
// further orientation needs just a row, provided its symbol draws exactly one closed pie and one
// box.
void TestSemiconductorSymbols::emitterArrowsPointTheRightWay_data() {
    QTest::addColumn<Draw>("draw");
    QTest::addColumn<bool>("npn");
    QTest::newRow("NPN") << Draw([] { DrawNpnTransistor(200, 200, "T"); }) << true;
    QTest::newRow("NPN small") << Draw([] { DrawNpnTransistorSmall(200, 200); }) << true;
    QTest::newRow("NPN inverted") << Draw([] { DrawNpnTransistorInverted(200, 200); }) << true;
    QTest::newRow("NPN sideways") << Draw([] { DrawTransistorSideways(200, 200); }) << true;
    QTest::newRow("NPN left") << Draw([] { DrawNpnTransistorLeft(200, 200, "T"); }) << true;
    QTest::newRow("NPN sideways reversed")
        << Draw([] { DrawTransistorSidewaysReversed(200, 200); }) << true;
    QTest::newRow("PNP") << Draw([] { DrawPnpTransistor(200, 200, "T"); }) << false;
    QTest::newRow("PNP inverted") << Draw([] { DrawPnpTransistorInverted(200, 200, "T"); })
                                  << false;
    QTest::newRow("PNP left") << Draw([] { DrawPnpTransistorLeft(200, 200, "T"); }) << false;
}

// An arrowhead is a pie whose point is its centre and whose body spans its two angles; it
// points the opposite way from its body. On an NPN transistor it points away from the base
// bar, on a PNP transistor towards it; either way its point lies on a drawn lead.
void TestSemiconductorSymbols::emitterArrowsPointTheRightWay() {
    QFETCH(Draw, draw);
    QFETCH(bool, npn);
    DrawingFixture fixture;
    draw();
    const vb::PictureBox& picture = fixture.picture();
    const std::vector<vb::CircleShape> heads = pies(picture);
    // A failed QCOMPARE returns from the test, so front() below is never reached with an empty
    // list.
    QCOMPARE(heads.size(), std::size_t{1});
    const vb::CircleShape& head = heads.front();
    // The signs only mark the pie as closed, so they are dropped before averaging. The mean is the
    // middle of the body as long as the arc does not pass through angle 0: 110 and 155 give 132.5
    // degrees, but 270 to 90 would give 180 where the middle is 0.
    const double body = (std::abs(head.arc->start) + std::abs(head.arc->end)) / 2;
    // Screen direction of the head (y grows downwards).
    const QPointF pointing(-std::cos(body), std::sin(body));
    const auto bars = picture.drawList().boxes();
    QCOMPARE(bars.size(), std::size_t{1});
    const QPointF bar = (bars.front().corner1 + bars.front().corner2) / 2;
    const QPointF fromBar = head.centre - bar;
    // The dot product is positive when the head points away from the bar. With the figures from
    // npnTransistor, the bar's middle is (147.5,150) and the head (169,170), so fromBar is
    // (21.5,20); pointing is about (0.68,0.74) and the result about 29. A head at right angles to
    // that direction gives 0 and fails for both polarities.
    const double along = fromBar.x() * pointing.x() + fromBar.y() * pointing.y();
    QVERIFY2(npn ? along > 0 : along < 0, qPrintable(describe(head)));

    // The point touches a lead: it lies within 2 units of a drawn line.
    bool onLead = false;
    // Finds the nearest point on each segment by projecting the head's centre onto it. Clamping t
    // to 0..1 keeps that point between the segment's ends, and the 1e-9 floor avoids dividing by
    // zero for a line of no length. For the head (169,170) and the diagonal (169,171)-(150,152), t
    // is about 0.026 and the gap about 0.7.
    for (const vb::LineShape& line : picture.drawList().lines()) {
        const QPointF d = line.to - line.from;
        const double length2 = d.x() * d.x() + d.y() * d.y();
        const QPointF p = head.centre - line.from;
        const double t =
            std::clamp((p.x() * d.x() + p.y() * d.y()) / std::max(length2, 1e-9), 0.0, 1.0);
        const QPointF nearest = line.from + t * d;
        const QPointF gap = head.centre - nearest;
        onLead = onLead || std::hypot(gap.x(), gap.y()) <= 2;
    }
    QVERIFY2(onLead, qPrintable(describe(head)));
}

// The strings use the letters of kinds(). Order matters because later shapes cover earlier ones: a
// lead drawn before the filled envelope disc would vanish beneath it.
void TestSemiconductorSymbols::drawingOrder_data() {
    QTest::addColumn<Draw>("draw");
    QTest::addColumn<QString>("order");
    // Envelope (disc and rim), bar, labels, leads, arrowhead.
    QTest::newRow("NPN") << Draw([] { DrawNpnTransistor(200, 200, "T"); }) << "CCBTTTTLLLLLC";
    QTest::newRow("NPN small: no label")
        << Draw([] { DrawNpnTransistorSmall(200, 200); }) << "CCBTTTLLLLLC";
    // Envelope, leads, bar, arrowhead, labels.
    QTest::newRow("sideways reversed")
        << Draw([] { DrawTransistorSidewaysReversed(200, 200); }) << "CCLLLLLBCTTT";
}

void TestSemiconductorSymbols::drawingOrder() {
    QFETCH(Draw, draw);
    QFETCH(QString, order);
    DrawingFixture fixture;
    draw();
    // Comparing the whole string also catches an extra or missing shape, not just a swapped pair.
    QCOMPARE(kinds(fixture.picture()), order);
}

void TestSemiconductorSymbols::relayContacts_data() {
    QTest::addColumn<int>("closed");
    QTest::addColumn<QStringList>("arms");
    QTest::addColumn<QStringList>("tips");
    // Angles run anticlockwise, so 270 to 90 passes through 0 and gives the right half of a disc,
    // while 90 to 270 gives the left half.
    const QString right = " r3 arc -" + rad(270) + "..-" + rad(90) + " #000080 fill #000080";
    const QString left = " r3 arc -" + rad(90) + "..-" + rad(270) + " #000080 fill #000080";
    // The facing halves meet because 475 + 3 and 481 - 3 are both 478. In the open row the tips
    // reach 473 and 483, leaving a gap of 10.
    QTest::newRow("closed: the arms slant together and their tips touch at 478")
        << -1 << QStringList{"L(470,80)-(475,50) #000080", "L(486,80)-(481,50) #000080"}
        << QStringList{"C(475,50)" + right, "C(481,50)" + left};
    QTest::newRow("open: upright arms")
        << 0 << QStringList{"L(470,80)-(470,50) #000080", "L(486,80)-(486,50) #000080"}
        << QStringList{"C(470,50)" + right, "C(486,50)" + left};
}

void TestSemiconductorSymbols::relayContacts() {
    QFETCH(int, closed);
    QFETCH(QStringList, arms);
    QFETCH(QStringList, tips);
    DrawingFixture fixture;
    // The column is declared int and QFETCH must use that same type, so the value is narrowed to
    // the 16-bit flag only at the call.
    DrawRelayContacts(470, 80, static_cast<std::int16_t>(closed));
    const vb::PictureBox& picture = fixture.picture();
    QCOMPARE(lines(picture), arms);
    const QStringList dots{"C(470,80) r3 #000080 fill #000080",
                           "C(486,80) r3 #000080 fill #000080"};
    // The circles are compared in drawing order, both tips before both pivot dots. Arms and
    // circles are checked separately, so how they interleave is not covered here.
    QCOMPARE(circles(picture), tips + dots);
}

// The colour number acts as the state: 14 alone means lit, and the row with 11 shows that other
// numbers fall back to the dark look and value.
void TestSemiconductorSymbols::ldr_data() {
    QTest::addColumn<int>("colourNumber");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("arrows");
    QTest::newRow("lit (14): yellow, 1kOhm, two arrows") << 14 << "#ffff00"
                                                         << "1kOhm" << 2;
    QTest::newRow("dark (15): white, 10Mohm, no arrows") << 15 << "#ffffff"
                                                         << "10Mohm" << 0;
    QTest::newRow("any other colour is dark") << 11 << "#00ffff"
                                              << "10Mohm" << 0;
}

void TestSemiconductorSymbols::ldr() {
    QFETCH(int, colourNumber);
    QFETCH(QString, body);
    QFETCH(QString, value);
    QFETCH(int, arrows);
    DrawingFixture fixture;
    DrawLdr(300, 100, "2", colourNumber);
    const vb::PictureBox& picture = fixture.picture();
    QCOMPARE(boxes(picture).first(), "BF(290,105)-(310,150) " + body);
    QCOMPARE(placedTexts(picture), QStringList({"'LDR2'@(315,120)", "'" + value + "'@(315,130)"}));
    // The label colour stays the same in each state; only the body follows the light.
    for (const vb::TextShape& text : picture.drawList().texts())
        QCOMPARE(colour(text.colour), standard(1));
    // The light arrows are counted by their heads, the only closed pies expected in this symbol.
    QCOMPARE(static_cast<int>(pies(picture).size()), arrows);
    // The zig-zag ends 61 below the anchor.
    QVERIFY(lines(picture).contains("L(300,146)-(300,161) #000000"));
}

// The setting is a Visual Basic style truth value: 0 is false and any other number is true, which
// the rows with -1 and 3 check.
void TestSemiconductorSymbols::variableResistor_data() {
    QTest::addColumn<int>("lowSetting");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("colourName");
    QTest::newRow("high setting: the first seven characters of 4.7kOhms, blue")
        << 0 << "4.7kOhm" << standard(1);
    QTest::newRow("low setting -1: 150ohms, red") << -1 << "150ohms" << standard(4);
    QTest::newRow("low setting 3 counts as true") << 3 << "150ohms" << standard(4);
}

void TestSemiconductorSymbols::variableResistor() {
    QFETCH(int, lowSetting);
    QFETCH(QString, text);
    QFETCH(QString, colourName);
    DrawingFixture fixture;
    DrawVariableResistor(300, 100, static_cast<std::int16_t>(lowSetting));
    const vb::PictureBox& picture = fixture.picture();
    QCOMPARE(placedTexts(picture), QStringList{"'" + text + "'@(315,120)"});
    // The text and the lines are checked separately against the same colour, so one of them
    // keeping an old colour is noticed.
    QCOMPARE(colour(picture.drawList().texts().front().colour), colourName);
    // Every line is in the setting's colour, the adjustment line among them.
    QCOMPARE(linesIn(picture, colourName).size(), picture.drawList().lines().size());
    // The adjustment stroke has two parts that share the point (309,110): a slant across the body
    // and a short upright end. Moving one part means moving the other.
    QVERIFY(lines(picture).contains("L(286,150)-(309,110) " + colourName));
    QVERIFY(lines(picture).contains("L(309,110)-(309,100) " + colourName));
    QCOMPARE(pen(picture), StandardPen);
}

// Texts and colours match those of the variable resistor, but here the flag means hot, and hot
// gives the low resistance.
void TestSemiconductorSymbols::thermistor_data() {
    QTest::addColumn<int>("hot");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("colourName");
    QTest::newRow("cold: 4.7kOhm in blue") << 0 << "4.7kOhm" << standard(1);
    QTest::newRow("hot: 150ohms in red") << -1 << "150ohms" << standard(4);
}

void TestSemiconductorSymbols::thermistor() {
    QFETCH(int, hot);
    QFETCH(QString, text);
    QFETCH(QString, colourName);
    DrawingFixture fixture;
    DrawThermistor(300, 100, static_cast<std::int16_t>(hot));
    const vb::PictureBox& picture = fixture.picture();
    QCOMPARE(placedTexts(picture), QStringList{"'" + text + "'@(315,120)"});
    QCOMPARE(colour(picture.drawList().texts().front().colour), colourName);
    QCOMPARE(linesIn(picture, colourName).size(), picture.drawList().lines().size());
    // The zig-zag runs 56 down; the stroke slants up across it.
    QVERIFY(lines(picture).contains("L(300,146)-(300,156) " + colourName));
    // The stroke has the same coordinates as on the variable resistor at this anchor; the
    // zig-zag's lower end is checked separately above.
    QVERIFY(lines(picture).contains("L(286,150)-(309,110) " + colourName));
    QVERIFY(lines(picture).contains("L(309,110)-(309,100) " + colourName));
    QCOMPARE(pen(picture), StandardPen);
}

// Each row passes a colour number other than black, since the test must tell label colour from
// line colour. The label lists are in printing order, and the thyristor and zener rows show the
// prefixes SCR and ZD being put before the given number.
void TestSemiconductorSymbols::labelsTakeTheColourLineWorkStaysBlack_data() {
    QTest::addColumn<Draw>("draw");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("triac") << Draw([] { DrawTriac(200, 100, 2); })
                           << QStringList{"T2", "T1", "G", "Triac"};
    QTest::newRow("diac") << Draw([] { DrawDiac(200, 100, 3); }) << QStringList{"T2", "T1", "Diac"};
    QTest::newRow("thyristor") << Draw([] { DrawScr(200, 100, "1", 12); })
                               << QStringList{"a", "k", "g", "SCR1"};
    QTest::newRow("zener") << Draw([] { DrawZenerDiode(200, 100, "2", 4, "5.6V"); })
                           << QStringList{"k", "a", "ZD2", "5.6V"};
}

void TestSemiconductorSymbols::labelsTakeTheColourLineWorkStaysBlack() {
    QFETCH(Draw, draw);
    QFETCH(QStringList, labels);
    DrawingFixture fixture;
    draw();
    const vb::PictureBox& picture = fixture.picture();
    QCOMPARE(picture.drawList().printedTexts(), labels);
    const auto texts = picture.drawList().texts();
    for (const vb::TextShape& text : texts)
        QCOMPARE(text.colour, texts.front().colour);
    // Matching the first text only proves the labels agree with each other; this check rules out
    // that they are all black.
    QVERIFY(colour(texts.front().colour) != standard(0));
    // Without this, a symbol with no lines would pass the next comparison as 0 equal to 0.
    QVERIFY(!picture.drawList().lines().empty());
    QCOMPARE(linesIn(picture, "#000000").size(), picture.drawList().lines().size());
}

// Unlike the symbols in the previous test, the diode uses its colour number for the line work, the
// bar and the arrowheads too; 12 gives #ff0000.
void TestSemiconductorSymbols::diodeIsDrawnInItsColour() {
    DrawingFixture fixture;
    DrawDiode(200, 100, 12, "D1");
    const vb::PictureBox& picture = fixture.picture();
    QCOMPARE(linesIn(picture, "#ff0000").size(), picture.drawList().lines().size());
    QCOMPARE(boxes(picture), QStringList{"BF(188,136)-(212,139) #ff0000"});
    const std::vector<vb::CircleShape> heads = pies(picture);
    QCOMPARE(heads.size(), std::size_t{2});
    // The body spans 210 to 255 degrees, down and to the left of its point, so this arrow points
    // up and to the right.
    QCOMPARE(describe(heads[0]),
             "C(230,107) r7 arc -" + rad(210) + "..-" + rad(255) + " #ff0000 fill #ff0000");
    QCOMPARE(picture.drawList().printedTexts(), QStringList({"D1", "a", "k"}));
    const vb::TextShape label = picture.drawList().texts().front();
    // The name is right-aligned: its left edge depends on the text width, so the test checks the
    // right edge instead, at 200 - 10 = 190. Half a unit is allowed for rounding.
    QVERIFY(std::abs(label.topLeft.x() + label.width - 190) <= 0.5);
}

void TestSemiconductorSymbols::opAmp() {
    DrawingFixture fixture;
    DrawOpAmp(100, 100);
    const vb::PictureBox& picture = fixture.picture();
    // These pies are sectors in the button face colour, not arrowheads, so the count of pies does
    // not stand for arrows in this symbol.
    QCOMPARE(static_cast<int>(pies(picture).size()), 3);
    for (const vb::CircleShape& sector : pies(picture))
        QCOMPARE(colour(sector.fillColour), ButtonFace);
    QVERIFY(lines(picture).contains("L(100,100)-(165,135) #000000"));
    QVERIFY(lines(picture).contains("L(165,135)-(100,170) #000000"));
    QVERIFY(lines(picture).contains("L(165,135)-(195,135) #000000")); // output lead
    // The grey leads stop at the slanting sides. At x = 145 the upper side is at 100 + 45 * 35 /
    // 65, about 124.2, and the lower at about 145.8, so the ends 125 and 146 lie within one unit.
    // Changing the triangle's slope means moving them.
    QCOMPARE(linesIn(picture, "#808080"),
             QStringList({"L(145,95)-(145,125) #808080", "L(145,146)-(145,176) #808080"}));
    QCOMPARE(picture.drawList().printedTexts(), QStringList({"-", "+", "+V", "-V"}));
}

// Both calls in a row must use the same anchor and flag, because the test compares absolute
// coordinates.
void TestSemiconductorSymbols::otherNamesDrawTheSameSymbol_data() {
    QTest::addColumn<Draw>("alias");
    QTest::addColumn<Draw>("original");
    QTest::newRow("DrawLed is the relay contacts")
        << Draw([] { DrawLed(100, 100, -1); }) << Draw([] { DrawRelayContacts(100, 100, -1); });
    QTest::newRow("DrawBiasResistors is the variable resistor")
        << Draw([] { DrawBiasResistors(100, 100, 0); })
        << Draw([] { DrawVariableResistor(100, 100, 0); });
    QTest::newRow("DrawPnpTransistorSideways is the reversed sideways transistor")
        << Draw([] { DrawPnpTransistorSideways(200, 100); })
        << Draw([] { DrawTransistorSidewaysReversed(200, 100); });
}

void TestSemiconductorSymbols::otherNamesDrawTheSameSymbol() {
    QFETCH(Draw, alias);
    QFETCH(Draw, original);
    DrawingFixture fixture;
    alias();
    // The shapes are turned into strings before Cls empties the picture, which lets one fixture
    // serve both drawings.
    const QStringList drawn = shapes(fixture.picture());
    fixture.picture().Cls();
    original();
    // Two names that both drew nothing would otherwise count as equal.
    QVERIFY(!drawn.isEmpty());
    QCOMPARE(drawn, shapes(fixture.picture()));
}

// Coordinates are limited to 16 bits, and passing 32767 raises error 6, Visual Basic's Overflow.
// The anchors themselves fit; the sums do not: 32750 + 55 = 32805 and 32760 + 16 = 32776. Shapes
// added before the failing sum are not rolled back, so the order of calculation inside a symbol
// decides what remains. The first case must leave the picture empty, since the second counts
// entries in the same one.
void TestSemiconductorSymbols::anchorOverflow() {
    DrawingFixture fixture;
    // The envelope at X + 55 lies past 32767: nothing is drawn.
    QCOMPARE(vb::test::errorNumber([] { DrawNpnTransistor(32750, 100, "T"); }), 6);
    QVERIFY(fixture.picture().drawList().isEmpty());
    // The second arm starts at X + 16: the first arm and its tip stay.
    QCOMPARE(vb::test::errorNumber([] { DrawRelayContacts(32760, 100, 0); }), 6);
    QCOMPARE(fixture.picture().drawList().size(), 2);
}

// The .moc file has to be included after the class because a Q_OBJECT class defined in a .cpp file
// gets its meta-object code that way; without it the program does not link.
KORVANE_TEST_MAIN(TestSemiconductorSymbols)
#include "tst_semiconductor_symbols.moc"
