// Tests of the logic symbols: logic-level boxes, the switching-transistor pair, the gates'
// shapes and drawing order, the flip-flop block, and how they stretch with YScale.
#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/shared_state.h"
#include "common/symbols/logic_symbols.h"
#include "common/symbols/symbol_aliases.h"
#include "platform/values/degree_trigonometry.h"
#include "tests/common/symbols/symbols_fixture.h"
#include "tests/support/error_number.h"
#include "tests/support/korvane_test_main.h"

#include <QRegularExpression>
#include <QTest>
#include <functional>

using namespace symbols_test;

namespace {

using Draw = std::function<void()>;

QString rad(double degrees) {
    return num(static_cast<float>(vb::radiansFromDegrees(degrees)));
}

// The index in the draw list of the first shape whose description starts with `prefix`.
int indexOf(const vb::PictureBox& picture, const QString& prefix) {
    const QStringList all = shapes(picture);
    for (int i = 0; i < all.size(); ++i) {
        if (all[i].startsWith(prefix))
            return i;
    }
    return -1;
}

bool isWhite(const QColor& colour) {
    return colour.red() > 200 && colour.green() > 200 && colour.blue() > 200;
}

bool isDark(const QColor& colour) {
    return colour.red() < 100 && colour.green() < 100 && colour.blue() < 100;
}

} // namespace

class TestLogicSymbols : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void logicLevels_data();
    void logicLevels();
    void logicTransistor();
    void gateLayout_data();
    void gateLayout();
    void inputLeadsAndTheHollowBack();
    void gateCurvesKeepTheirAspect();
    void gatesStretchButTheirCurvesDoNot();
    void rsFlipFlop();
    void flipFlopLeadsTakeTheCurrentColour();
    void bufferGateIsTheInverter();
    void anchorOverflow();
};

void TestLogicSymbols::logicLevels_data() {
    QTest::addColumn<Draw>("draw");
    QTest::addColumn<QString>("eraser");
    QTest::addColumn<QString>("digit");
    QTest::newRow("zero") << Draw([] { DrawLogicZero(100, 50, 4); })
                          << "BF(100,50)-(116,60) #ffffff"
                          << "0";
    QTest::newRow("one") << Draw([] { DrawLogicOne(100, 50, 4); }) << "BF(100,50)-(116,60) #ffffff"
                         << "1";
    QTest::newRow("level 0") << Draw([] { DrawLogicLevel(100, 50, 4, 0); })
                             << "BF(99,50)-(109,62) #ffffff"
                             << "0";
    QTest::newRow("level 1") << Draw([] { DrawLogicLevel(100, 50, 4, 1); })
                             << "BF(99,50)-(109,62) #ffffff"
                             << "1";
    QTest::newRow("level -1 shows 1")
        << Draw([] { DrawLogicLevel(100, 50, 4, -1); }) << "BF(99,50)-(109,62) #ffffff"
        << "1";
    QTest::newRow("level 7 shows 1")
        << Draw([] { DrawLogicLevel(100, 50, 4, 7); }) << "BF(99,50)-(109,62) #ffffff"
        << "1";
}

void TestLogicSymbols::logicLevels() {
    QFETCH(Draw, draw);
    QFETCH(QString, eraser);
    QFETCH(QString, digit);
    DrawingFixture fixture;
    draw();
    const vb::PictureBox& picture = fixture.picture();
    QCOMPARE(boxes(picture), QStringList{eraser});
    QCOMPARE(placedTexts(picture), QStringList{"'" + digit + "'@(100,50)"});
    const vb::TextShape text = picture.drawList().texts().front();
    QVERIFY(text.font.bold);
    QCOMPARE(text.font.size, 9.0);
    QCOMPARE(colour(text.colour), standard(4));
    // The box is drawn first, so it clears the previous digit.
    QVERIFY(std::holds_alternative<vb::BoxShape>(picture.drawList().entries().front().shape));
}

void TestLogicSymbols::logicTransistor() {
    DrawingFixture fixture;
    DrawLogicTransistor(100, 100, 14);
    const vb::PictureBox& picture = fixture.picture();
    QCOMPARE(circles(picture).mid(0, 2),
             QStringList({"C(140,80) r62 #ffff00 fill #ffff00", "C(140,80) r62 #000000"}));
    // Both base plates lie over the envelope.
    QCOMPARE(boxes(picture),
             QStringList({"BF(135,87)-(139,113) #000000", "BF(95,65)-(99,91) #000000"}));
    QVERIFY(indexOf(picture, "BF(135,87)") > indexOf(picture, "C(140,80) r62 #000000"));
    const QString arrow = " r10 arc -" + rad(102) + "..-" + rad(147) + " #000000 fill #000000";
    QCOMPARE(circles(picture).mid(2), QStringList({"C(161,124)" + arrow, "C(119,100)" + arrow}));
    QCOMPARE(placedTexts(picture), QStringList({"'b'@(65,65)", "'c'@(170,25)", "'e'@(170,125)"}));
    for (const vb::TextShape& text : picture.drawList().texts())
        QCOMPARE(colour(text.colour), standard(4));
    const QStringList leads = lines(picture);
    QVERIFY(leads.contains("L(160,80)-(160,60) #000000"));   // output collector, to Y - 40
    QVERIFY(leads.contains("L(120,58)-(160,58) #000000"));   // driver collector across to it
    QVERIFY(leads.contains("L(160,58)-(160,18) #000000"));   // supply lead, 40 up
    QVERIFY(leads.contains("L(120,99)-(100,79) #000000"));   // driver emitter to the base lead
    QVERIFY(leads.contains("L(120,100)-(140,100) #000000")); // output base lead
}

void TestLogicSymbols::gateLayout_data() {
    QTest::addColumn<Draw>("draw");
    QTest::addColumn<QString>("fill");
    QTest::addColumn<QString>("front");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("bubble");
    const QString halfRight = " arc -" + rad(270) + "..-" + rad(90);
    QTest::newRow("AND") << Draw([] { DrawAndGate(100, 100); }) << "#ffff00"
                         << "C(135,100) r30" + halfRight << "BF(100,76)-(135,124)"
                         << "L(166,100)-(199,100) #000000" << QString();
    QTest::newRow("NAND") << Draw([] { DrawNandGate(100, 100); }) << "#00ff00"
                          << "C(135,100) r30" + halfRight << "BF(100,76)-(135,124)"
                          << "L(177,100)-(210,100) #000000"
                          << "C(172,100) r5";
    QTest::newRow("NOR") << Draw([] { DrawNorGate(100, 100); }) << "#00ffff"
                         << "C(119,100) r60"
                         << "BF(100,76)-(120,124)"
                         << "L(191,100)-(224,100) #000000"
                         << "C(185,100) r5";
    QTest::newRow("XOR") << Draw([] { DrawXorGate(100, 100); }) << "#ff0000"
                         << "C(119,100) r60"
                         << "BF(100,76)-(120,124)"
                         << "L(179,100)-(212,100) #000000" << QString();
}

void TestLogicSymbols::gateLayout() {
    QFETCH(Draw, draw);
    QFETCH(QString, fill);
    QFETCH(QString, front);
    QFETCH(QString, body);
    QFETCH(QString, output);
    QFETCH(QString, bubble);
    DrawingFixture fixture;
    draw();
    const vb::PictureBox& picture = fixture.picture();
    const QStringList all = shapes(picture);
    // The rounded front in the fill colour, outlined in black.
    QCOMPARE(all.filter(front).size(), 2);
    QVERIFY(all.filter(front).first().endsWith(fill + " fill " + fill));
    QVERIFY(all.contains(body + " " + fill));
    QVERIFY(all.contains(output));
    // Inputs enter at Y - 13 and Y + 12.
    QCOMPARE(lines(picture).filter(QRegularExpression(",(87|112)\\)-")).size(), 2);
    if (bubble.isEmpty()) {
        QCOMPARE(all.filter(" r5 ").size(), 0);
    } else {
        QCOMPARE(all.filter(bubble).first(), bubble + " " + fill + " fill " + fill);
        QCOMPARE(all.filter(bubble).last(), bubble + " #000000");
    }
    // Solid and 1 wide; a gate ending with its bubble leaves the fore colour at the fill.
    QCOMPARE(pen(picture), "style 0 width 1 fill 1 " + (bubble.isEmpty() ? "#000000" : fill));
}

void TestLogicSymbols::inputLeadsAndTheHollowBack() {
    DrawingFixture fixture;
    vb::PictureBox& picture = fixture.picture();
    // XOR: the leads come first, and the white hollow clears their ends beyond X.
    DrawXorGate(300, 100);
    const int xorHollow = indexOf(picture, "C(300,100) r30");
    QVERIFY(indexOf(picture, "L(270,87)-(303,87)") < xorHollow);
    QVERIFY(isWhite(render(picture).pixelColor(302, 87)));
    QVERIFY(isDark(render(picture).pixelColor(295, 87)));
    // NOR: the leads come after the hollow and reach 13 units into it.
    picture.Cls();
    DrawNorGate(300, 100);
    const int norHollow = indexOf(picture, "C(300,100) r30");
    QVERIFY(norHollow >= 0);
    QVERIFY(indexOf(picture, "L(280,87)-(313,87)") > norHollow);
    QVERIFY(isDark(render(picture).pixelColor(310, 87)));
    // The back outline is drawn after the leads and crosses them.
    QVERIFY(indexOf(picture, "C(301,100) r30") > indexOf(picture, "L(280,87)-(313,87)"));
}

void TestLogicSymbols::gateCurvesKeepTheirAspect() {
    DrawingFixture fixture;
    DrawNorGate(100, 100);
    const auto curves = fixture.picture().drawList().circles();
    QStringList aspects;
    for (const vb::CircleShape& curve : curves)
        aspects << point(curve.centre) + " a" + num(curve.aspect);
    // The front is an ellipse 60 across and 30 high; the hollow back and its outline are
    // 15 across and 30 high.
    QCOMPARE(aspects, QStringList({"(119,100) a0.5", "(119,100) a0.5", "(100,100) a2",
                                   "(101,100) a2", "(185,100) a1", "(185,100) a1"}));
    // The XOR gate's second input arc is a plain arc, which keeps its aspect.
    fixture.picture().Cls();
    DrawXorGate(100, 100);
    QVERIFY(circles(fixture.picture())
                .contains("C(91,101) r30 a2 arc " + rad(270) + ".." + rad(90) + " #000000"));
}

void TestLogicSymbols::gatesStretchButTheirCurvesDoNot() {
    DrawingFixture fixture;
    YScale = 1.28f;
    DrawAndGate(100, 100);
    const vb::PictureBox& picture = fixture.picture();
    QVERIFY(shapes(picture).contains("BF(100,97.28)-(135,158.72) #ffff00"));
    QVERIFY(
        shapes(picture).contains("C(135,128) r30 arc -" + rad(270) + "..-" + rad(90) + " #000000"));
    QVERIFY(lines(picture).contains("L(70,111.36)-(101,111.36) #000000"));
}

void TestLogicSymbols::rsFlipFlop() {
    DrawingFixture fixture;
    DrawRsFlipFlop(100, 100);
    const vb::PictureBox& picture = fixture.picture();
    QCOMPARE(lines(picture),
             QStringList({"L(70,112)-(200,112) #000000", "L(200,159)-(70,159) #000000"}));
    QCOMPARE(
        circles(picture),
        QStringList({"C(70,112) r2 #0000ff fill #0000ff", "C(70,159) r2 #0000ff fill #0000ff",
                     "C(200,112) r2 #0000ff fill #0000ff", "C(200,159) r2 #0000ff fill #0000ff"}));
    const QStringList blocks = boxes(picture);
    QCOMPARE(blocks.mid(0, 2),
             QStringList({"BF(100,95)-(165,175) #ffff00", "B(100,95)-(165,175) #000000"}));
    // The overbar of the second Q, a bar in light red just below its top.
    QCOMPARE(blocks.size(), 3);
    QVERIFY(blocks[2].startsWith("BF(152,154)-("));
    QVERIFY(blocks[2].endsWith(" #ff0000"));
    QCOMPARE(placedTexts(picture),
             QStringList({"'S'@(105,108)", "'R'@(105,153)", "'Q'@(152,108)", "'Q'@(152,153)",
                          "'The RS flip-flop symbol.'@(85,180)"}));
    const auto texts = picture.drawList().texts();
    QCOMPARE(colour(texts[0].colour), standard(5));
    QCOMPARE(colour(texts[3].colour), standard(12));
    QCOMPARE(colour(texts[4].colour), standard(8));
}

void TestLogicSymbols::flipFlopLeadsTakeTheCurrentColour() {
    DrawingFixture fixture;
    // A filled dot leaves the fore colour at its colour; the flip-flop's leads set none.
    DrawDot(10, 10, 12);
    DrawRsFlipFlop(100, 100);
    QCOMPARE(lines(fixture.picture()).first(), QString("L(70,112)-(200,112) #ff0000"));
}

void TestLogicSymbols::bufferGateIsTheInverter() {
    DrawingFixture fixture;
    vb::PictureBox& picture = fixture.picture();
    DrawBufferGate(100, 100);
    const QStringList buffer = shapes(picture);
    picture.Cls();
    DrawInverterGate(100, 100);
    QCOMPARE(shapes(picture), buffer);
    // The cyan wedge, cut by a white box, under the black triangle; the bubble on the line.
    QCOMPARE(buffer.first(),
             "C(164,100) r30 arc -" + rad(145) + "..-" + rad(218) + " #008080 fill #008080");
    QCOMPARE(buffer[1], QString("BF(123,85)-(140,115) #ffffff"));
    QVERIFY(lines(picture).contains("L(100,100)-(140,100) #000000"));
    QVERIFY(lines(picture).contains("L(173,100)-(203,100) #000000"));
    QCOMPARE(circles(picture).mid(1),
             QStringList({"C(168,100) r4 #008080 fill #008080", "C(168,100) r4 #000000"}));
}

void TestLogicSymbols::anchorOverflow() {
    DrawingFixture fixture;
    // The input leads come first and fit; the output lead at X + 79 does not.
    QCOMPARE(vb::test::errorNumber([] { DrawXorGate(32700, 0); }), 6);
    QCOMPARE(lines(fixture.picture()).size(), 2);
    QCOMPARE(fixture.picture().drawList().size(), 2);
    fixture.picture().Cls();
    QCOMPARE(vb::test::errorNumber([] { DrawLogicLevel(-32768, 0, 0, 1); }), 6);
    QVERIFY(fixture.picture().drawList().isEmpty());
}

KORVANE_TEST_MAIN(TestLogicSymbols)
#include "tst_logic_symbols.moc"
