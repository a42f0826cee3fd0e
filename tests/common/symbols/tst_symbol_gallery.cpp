// Draws every symbol and waveform procedure in each of its variants on labelled tiles and
// saves the pages as PNG files under the test output folder, for a person to look at. Each
// page is drawn twice: in a plain frame and in a topic window's frame (XOffset 60, YScale
// 1.28), where heights stretch and radii do not.
#include "common/drawing/primitives.h"
#include "common/drawing/text_printing.h"
#include "common/shared_state.h"
#include "common/symbols/logic_symbols.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/semiconductor_symbols.h"
#include "common/symbols/switch_symbols.h"
#include "common/symbols/symbol_aliases.h"
#include "common/symbols/waveforms.h"
#include "tests/common/symbols/symbols_fixture.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/test_output.h"

#include <QTest>
#include <functional>
#include <vector>

using namespace symbols_test;

namespace {

using Draw = std::function<void(std::int16_t x, std::int16_t y)>;

// One tile: its caption, where the symbol's anchor stands inside it, and the drawing.
struct Tile {
    QString caption;
    // The anchor is measured from the tile's top left corner in unstretched units. drawPage
    // multiplies anchorY by YScale but takes anchorX as it is.
    int anchorX;
    int anchorY;
    Draw draw;
};

// Tiles fill the grid row by row from the top left. Nothing checks that they fit, so columns *
// rows must be at least the number of tiles; any further tile would land below the picture. Places
// left over stay blank.
struct Page {
    QString name;
    int columns;
    int rows;
    std::vector<Tile> tiles;
};

constexpr int PictureWidth = 701;
constexpr int PictureHeight = 420;

// A picture-frame point as the caller's frame point that lands on it.
std::int16_t callerX(double x) {
    // In the topic frame, picture x 60 becomes caller x 0, and picture x 0 becomes -60, so results
    // may be negative.
    return static_cast<std::int16_t>(std::lround(x - XOffset));
}

std::int16_t callerY(double y) {
    // In the topic frame, picture y 179.2 becomes 179.2 / 1.28 = 140, the same caller value as in
    // the plain frame.
    return static_cast<std::int16_t>(std::lround(y / YScale));
}

// XOffset and YScale must be set before this call, as the tile sizes and both conversions read
// them. Positions are worked out in picture units and converted only when passed to a drawing
// procedure.
void drawPage(const Page& page) {
    const double tileWidth = static_cast<double>(PictureWidth) / page.columns;
    // With three rows a tile is 420 / 3 = 140 high in the plain frame and 179.2 in the topic
    // frame. The width does not depend on the frame.
    const double tileHeight = static_cast<double>(PictureHeight) * YScale / page.rows;
    for (std::size_t i = 0; i < page.tiles.size(); ++i) {
        const Tile& tile = page.tiles[i];
        // With four columns, tile 5 goes to column 5 % 4 = 1 and row 5 / 4 = 1, so its corner is
        // at 175.25, 140 in the plain frame.
        const double left = tileWidth * static_cast<double>(i % page.columns);
        const double top = tileHeight * static_cast<double>(i / page.columns);
        // The frame ends one unit short of the next tile, so neighbours do not share an edge and
        // the last column ends at 700, inside the width of 701.
        DrawLine(0, callerX(left), callerY(top), -1, callerX(left + tileWidth - 1),
                 callerY(top + tileHeight - 1), 7, "B");
        PrintSmallText(callerX(left + 3), callerY(top + 2), tile.caption, 8, std::int16_t{0});
        // The symbol comes after the frame and the caption, so it lies on top of them. An anchorY
        // of 75 is 96 picture units in the topic frame, which callerY turns back into 75 caller
        // units below the tile's top.
        tile.draw(callerX(left + tile.anchorX), callerY(top + tile.anchorY * YScale));
    }
}

// In the tile "1u as Single" the value is the float nearest to 1e-6 widened to double. It is
// slightly less than the double 1e-6, so it shows how the label comes out for a value just below
// the round one.
Page passivePage1() {
    return {
        "passive_1",
        4,
        3,
        {{"ResistorH 0, 4700", 50, 75, [](auto x, auto y) { DrawResistorH(x, y, "1", 0, 4700); }},
         {"ResistorH 12, value 0", 50, 75,
          [](auto x, auto y) { DrawResistorH(x, y, "sub(L)", 12, 0); }},
         {"ResistorV 2, 1k", 80, 40, [](auto x, auto y) { DrawResistorV(x, y, "2", 2, 1000); }},
         {"ResistorV 8, 47R", 80, 40, [](auto x, auto y) { DrawResistorV(x, y, "3", 8, 47); }},
         {"CapacitorH 0, 100n", 60, 75,
          [](auto x, auto y) { DrawCapacitorH(x, y, "1", 0, 100e-9, 0); }},
         {"CapacitorH 4, 2.2u", 60, 75,
          [](auto x, auto y) { DrawCapacitorH(x, y, "2", 4, 2.2e-6, 0); }},
         {"CapacitorH 4, 2.2u reversed", 60, 75,
          [](auto x, auto y) { DrawCapacitorH(x, y, "3", 4, 2.2e-6, -1); }},
         {"CapacitorH 1u as Single", 60, 75,
          [](auto x, auto y) { DrawCapacitorH(x, y, "4", 1, double{1e-6f}, 0); }},
         {"CapacitorV 1, 100n", 80, 40,
          [](auto x, auto y) { DrawCapacitorV(x, y, "1", 1, 100e-9f); }},
         {"CapacitorV 1, 10u", 80, 40,
          [](auto x, auto y) { DrawCapacitorV(x, y, "2", 1, 10e-6f); }},
         {"InductorH 1, 10mH", 50, 80, [](auto x, auto y) { DrawInductorH(x, y, "1", 1, 0.01f); }},
         {"InductorH name 0", 50, 80, [](auto x, auto y) { DrawInductorH(x, y, "0", 5, 0.2f); }}}};
}

// The flags that choose a variant use -1 and 0 here too: for the battery -1 puts plus at the top,
// and for the vertical inductor -1 selects the left-hand variant.
Page passivePage2() {
    return {
        "passive_2",
        4,
        3,
        {{"InductorV 3, right", 70, 35,
          [](auto x, auto y) { DrawInductorV(x, y, 0, "1", 3, 1, 0.5f); }},
         {"InductorV 5, left", 90, 25,
          [](auto x, auto y) { DrawInductorV(x, y, -1, "2", 5, 2, 0); }},
         {"Battery 4, +down", 80, 40, [](auto x, auto y) { DrawBattery(x, y, 4, 0); }},
         {"Battery 4, +up", 80, 40, [](auto x, auto y) { DrawBattery(x, y, 4, -1); }},
         {"Battery 1 cell", 80, 50, [](auto x, auto y) { DrawBattery(x, y, 1, -1); }},
         {"Cell", 35, 50, [](auto x, auto y) { DrawCell(x, y, "1.5V"); }},
         {"Earth", 85, 60, [](auto x, auto y) { DrawEarth(x, y); }},
         {"Lamp 14 lit / 7 dark", 60, 70,
          [](auto x, auto y) {
              DrawLamp(x, y, 14);
              // Adding to a 16-bit x gives an int, hence the cast back. The second lamp's anchor
              // is at 60 + 80 = 140, still inside a tile about 175 wide.
              DrawLamp(static_cast<std::int16_t>(x + 80), y, 7);
          }},
         {"Transformer 5 turns", 65, 30, [](auto x, auto y) { DrawTransformer(x, y, "1", 5, 4); }},
         {"Transformer 3 turns", 65, 40, [](auto x, auto y) { DrawTransformer(x, y, "", 3, 2); }},
         {"Wattmeter 2A x 230V", 88, 70, [](auto x, auto y) { DrawWattmeter(x, y, 2, 230); }},
         {"Buzzer (ContactSymbol)", 40, 35, [](auto x, auto y) { DrawContactSymbol(x, y); }}}};
}

// Tiles with "then" in the caption draw two states at one anchor and should look like the tile
// that shows the last state alone. The mirrored switch is anchored at 110 instead of 60 because
// its blades run to the left.
Page switchPage() {
    return {"switches",
            4,
            3,
            {{"OpenClosed up", 60, 70, [](auto x, auto y) { DrawSwitchOpenClosed(x, y, -1); }},
             {"OpenClosed down", 60, 70, [](auto x, auto y) { DrawSwitchOpenClosed(x, y, 0); }},
             {"OpenClosedV up", 110, 70, [](auto x, auto y) { DrawSwitchOpenClosedV(x, y, -1); }},
             {"OpenClosed up then down", 60, 70,
              [](auto x, auto y) {
                  // Nothing is cleared between the two calls, so the second has to erase the first
                  // blade by itself. Compare with the tile "OpenClosed down".
                  DrawSwitchOpenClosed(x, y, -1);
                  DrawSwitchOpenClosed(x, y, 0);
              }},
             {"PushButton closed", 60, 60, [](auto x, auto y) { DrawPushButton(x, y, -1, "S1"); }},
             {"PushButton open", 60, 60, [](auto x, auto y) { DrawPushButton(x, y, 0, "S1"); }},
             {"PushButton open then closed", 60, 60,
              [](auto x, auto y) {
                  // Should end up looking like the tile "PushButton closed".
                  DrawPushButton(x, y, 0, "S1");
                  DrawPushButton(x, y, -1, "S1");
              }},
             {"Inverse open / closed", 40, 60,
              [](auto x, auto y) {
                  // The last flag but one means open, so -1 gives the open button on the left and
                  // 0 the closed one 70 to its right.
                  DrawPushButtonInverse(x, y, -1, "S2");
                  DrawPushButtonInverse(static_cast<std::int16_t>(x + 70), y, 0, "S3");
              }},
             {"Inverse closed then open", 60, 60,
              [](auto x, auto y) {
                  // As the flag means open, 0 followed by -1 is closed, then open.
                  DrawPushButtonInverse(x, y, 0, "S2");
                  DrawPushButtonInverse(x, y, -1, "S2");
              }},
             {"PushSwitch on", 100, 55, [](auto x, auto y) { DrawPushSwitch(x, y, -1, "S1"); }},
             {"PushSwitch off", 100, 55, [](auto x, auto y) { DrawPushSwitch(x, y, 0, "S1"); }},
             {"PushSwitch on then off", 100, 55, [](auto x, auto y) {
                  // The result should match the tile "PushSwitch off".
                  DrawPushSwitch(x, y, -1, "S1");
                  DrawPushSwitch(x, y, 0, "S1");
              }}}};
}

// Some tiles reach a variant through a procedure of another name: DrawLed draws the open relay
// contacts and DrawBiasResistors the high variable resistor. The left-facing transistor is
// anchored at 150, near the tile's right edge, to leave room on its left.
Page semiconductorPage1() {
    return {
        "semiconductors_1",
        4,
        3,
        {{"Diode (LED) 12", 90, 35, [](auto x, auto y) { DrawDiode(x, y, 12, "D1"); }},
         {"ZenerDiode 2", 70, 35, [](auto x, auto y) { DrawZenerDiode(x, y, "1", 2, "5.6V"); }},
         {"RelayContacts closed / open", 50, 80,
          [](auto x, auto y) {
              // Closed contacts on the left, open ones 60 to the right, so both can be compared in
              // one tile.
              DrawRelayContacts(x, y, -1);
              DrawLed(static_cast<std::int16_t>(x + 60), y, 0);
          }},
         {"Ldr lit 14", 80, 30, [](auto x, auto y) { DrawLdr(x, y, "1", 14); }},
         {"Ldr dark 15", 80, 30, [](auto x, auto y) { DrawLdr(x, y, "1", 15); }},
         {"VariableResistor low", 70, 35, [](auto x, auto y) { DrawVariableResistor(x, y, -1); }},
         {"VariableResistor high", 70, 35, [](auto x, auto y) { DrawBiasResistors(x, y, 0); }},
         {"NpnTransistor", 20, 75, [](auto x, auto y) { DrawNpnTransistor(x, y, "TR1"); }},
         {"NpnTransistorSmall", 40, 75, [](auto x, auto y) { DrawNpnTransistorSmall(x, y); }},
         {"NpnTransistorInverted", 30, 75, [](auto x, auto y) { DrawNpnTransistorInverted(x, y); }},
         {"TransistorSideways", 45, 60, [](auto x, auto y) { DrawTransistorSideways(x, y); }},
         {"NpnTransistorLeft", 150, 75,
          [](auto x, auto y) { DrawNpnTransistorLeft(x, y, "TR2"); }}}};
}

// Eight tiles on twelve places, so the bottom row stays blank. The tile size remains that of the
// other 4 by 3 pages, which keeps the symbols comparable.
Page semiconductorPage2() {
    return {
        "semiconductors_2",
        4,
        3,
        {{"SidewaysReversed (PnpSideways)", 90, 70,
          [](auto x, auto y) { DrawPnpTransistorSideways(x, y); }},
         {"PnpTransistor", 20, 75, [](auto x, auto y) { DrawPnpTransistor(x, y, "TR3"); }},
         {"PnpTransistorInverted", 20, 75,
          [](auto x, auto y) { DrawPnpTransistorInverted(x, y, "TR4"); }},
         {"PnpTransistorLeft", 150, 75, [](auto x, auto y) { DrawPnpTransistorLeft(x, y, "TR5"); }},
         {"Scr 4", 90, 40, [](auto x, auto y) { DrawScr(x, y, "1", 4); }},
         {"Triac 2", 90, 40, [](auto x, auto y) { DrawTriac(x, y, 2); }},
         {"Diac 3", 80, 40, [](auto x, auto y) { DrawDiac(x, y, 3); }},
         {"OpAmp", 50, 35, [](auto x, auto y) { DrawOpAmp(x, y); }}}};
}

Page logicPage() {
    return {"logic",
            4,
            3,
            {{"LogicZero / One / Level 0, -1", 30, 60,
              [](auto x, auto y) {
                  // Four digits side by side at steps of 30, from 30 to 120 inside the tile. The
                  // last two take the level as a flag, 0 and then -1.
                  DrawLogicZero(x, y, 4);
                  DrawLogicOne(static_cast<std::int16_t>(x + 30), y, 2);
                  DrawLogicLevel(static_cast<std::int16_t>(x + 60), y, 1, 0);
                  DrawLogicLevel(static_cast<std::int16_t>(x + 90), y, 1, -1);
              }},
             {"LogicLevel 0 then 1", 80, 60,
              [](auto x, auto y) {
                  // Both levels are drawn at one anchor in one colour, so any part of the 0 left
                  // behind would show around the 1.
                  DrawLogicLevel(x, y, 12, 0);
                  DrawLogicLevel(x, y, 12, 1);
              }},
             {"InverterGate (BufferGate)", 30, 75, [](auto x, auto y) { DrawBufferGate(x, y); }},
             {"AndGate", 50, 75, [](auto x, auto y) { DrawAndGate(x, y); }},
             {"NandGate", 45, 75, [](auto x, auto y) { DrawNandGate(x, y); }},
             {"NorGate", 40, 75, [](auto x, auto y) { DrawNorGate(x, y); }},
             {"XorGate", 45, 75, [](auto x, auto y) { DrawXorGate(x, y); }},
             {"RsFlipFlop", 50, 35, [](auto x, auto y) { DrawRsFlipFlop(x, y); }}}};
}

// Two columns and one row give each drawing a tile of about 350 by 420, with the anchor well down
// at 260.
Page logicTransistorPage() {
    return {
        "logic_transistor",
        2,
        1,
        {{"LogicTransistor 14", 150, 260, [](auto x, auto y) { DrawLogicTransistor(x, y, 14); }},
         {"LogicTransistor 11", 150, 260, [](auto x, auto y) { DrawLogicTransistor(x, y, 11); }}}};
}

// Three columns make the tiles about 233 wide, which leaves room for two waves side by side, the
// second one 110 further right.
Page wavePage1() {
    return {"waves_1",
            3,
            3,
            {{"SineSymbol 10, inverted 20, -15", 30, 75,
              [](auto x, auto y) {
                  // The three symbols cover a plain one, one with the inverted flag set, and one
                  // with a negative height, at steps of 50.
                  DrawSineSymbol(x, y, 10, 12, 0);
                  DrawSineSymbol(static_cast<std::int16_t>(x + 50), y, 20, 2, -1);
                  DrawSineSymbol(static_cast<std::int16_t>(x + 100), y, -15, 1, 0);
              }},
             {"SineWave kinds 1 and 2", 20, 75,
              [](auto x, auto y) {
                  DrawSineWave(x, y, 20, 0, 1, 12);
                  DrawSineWave(static_cast<std::int16_t>(x + 110), y, 15, 0, 2, 1);
              }},
             {"SineWave kinds 3 and 4", 20, 75,
              [](auto x, auto y) {
                  DrawSineWave(x, y, 20, 0, 3, 2);
                  DrawSineWave(static_cast<std::int16_t>(x + 110), y, 20, 0, 4, 4);
              }},
             {"SineWave kind 5 (axes)", 60, 75,
              [](auto x, auto y) { DrawSineWave(x, y, 20, 0, 5, 2); }},
             {"AmplitudeWave 20", 40, 75, [](auto x, auto y) { DrawAmplitudeWave(x, y, 20, 12); }},
             {"AmplitudeWave 60 (clipped)", 40, 75,
              [](auto x, auto y) { DrawAmplitudeWave(x, y, 60, 1); }},
             {"AmplitudeWave 30 drawn, then erased", 40, 75, [](auto x, auto y) {
                  // The second call repeats the same curve with 7 in place of 9. It can cover the
                  // first only because position and amplitude are the same, and whatever remains
                  // visible is a trace of the first.
                  DrawAmplitudeWave(x, y, 30, 9);
                  DrawAmplitudeWave(x, y, 30, 7);
              }}}};
}

// The three phasor tiles cover the possible relations of the up and down lengths: 40 over 0, 0
// under 40, and 30 equal to 30. The triangles are anchored at 160 when they point up and at 40
// when they point down, to leave room on the side they grow into.
Page wavePage2() {
    return {"waves_2",
            3,
            2,
            {{"PhasorDiagram RL (up > down)", 60, 120,
              [](auto x, auto y) {
                  // The side with length 0 gets an empty label.
                  DrawPhasorDiagram(x, y, 150, 40, 0, 30, 12, 15, 2, 6, "VL", "", "VR",
                                    "Resultant.");
              }},
             {"PhasorDiagram RC (down)", 60, 80,
              [](auto x, auto y) {
                  DrawPhasorDiagram(x, y, 150, 0, 40, 30, 15, 1, 2, 6, "", "VC", "VR", "Result");
              }},
             {"PhasorDiagram up = down", 60, 105,
              [](auto x, auto y) {
                  DrawPhasorDiagram(x, y, 150, 30, 30, 40, 12, 1, 2, 6, "VL", "VC", "VR", "Vs");
              }},
             {"VectorTriangle up", 30, 160,
              [](auto x, auto y) {
                  DrawVectorTriangle(x, y, 160, 40, 30, 2, 12, 1, "R", "XL", "Z", -1);
              }},
             {"VectorTriangle down", 30, 40,
              [](auto x, auto y) {
                  DrawVectorTriangle(x, y, 160, 40, 30, 2, 1, 12, "P", "Q", "S", 0);
              }},
             {"ArgandVector 5 at 37 / -3 at 30", 110, 110, [](auto x, auto y) {
                  // The labels are the parts of each vector, rounded: 5 * cos 37 is about 4 and 5
                  // * sin 37 about 3. For the negative length, -3 * cos 30 is about -2.6 and -3 *
                  // sin 30 is -1.5, so that vector points the opposite way.
                  DrawArgandVector(x, y, 15, 5, 37, "4", "j3", 4);
                  DrawArgandVector(x, y, 15, -3, 30, "-2.6", "-j1.5", 2);
              }}}};
}

// One row of three tiles, each using the full height of 420.
Page wavePage3() {
    return {"waves_3",
            3,
            1,
            {{"PhaseScale 0 and 90", 50, 200,
              [](auto x, auto y) {
                  DrawPhaseScale(x, y, 150, 30, 40, 0, 90, "V", "I", "Z", 2, 12, 1);
              }},
             {"PhaseScale 30 and -60", 50, 200,
              [](auto x, auto y) {
                  DrawPhaseScale(x, y, 150, 50, 20, 30, -60, "A", "B", "R", 4, 1, 5);
              }},
             {"ForceArrow up / down", 60, 140, [](auto x, auto y) {
                  DrawForceArrow(x, y, 12, "Effort", "100N", -1, -1);
                  // The second arrow is 90 lower in caller units, which becomes about 115 picture
                  // units in the topic frame.
                  DrawForceArrow(static_cast<std::int16_t>(x + 90),
                                 static_cast<std::int16_t>(y + 90), 2, "Load", "500N", 0, 0);
              }}}};
}

// The order matters: gallery_data passes on only an index into this list, and gallery builds the
// list again and picks the page by that index. A new page has to be added here to be drawn.
std::vector<Page> pages() {
    return {passivePage1(),       passivePage2(), switchPage(),          semiconductorPage1(),
            semiconductorPage2(), logicPage(),    logicTransistorPage(), wavePage1(),
            wavePage2(),          wavePage3()};
}

} // namespace

// The test itself checks the pen, the bounds and the saving of the files; whether a symbol looks
// right is left to the person viewing the pages.
class TestSymbolGallery : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gallery_data();
    void gallery();
};

void TestSymbolGallery::gallery_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("xOffset");
    QTest::addColumn<double>("yScale");
    const std::vector<Page> all = pages();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const QByteArray name = all[i].name.toUtf8();
        // Each page gives two rows, which must differ in their tag as well as in the frame values,
        // so that a failure can be traced to one of them.
        QTest::newRow(name.constData()) << static_cast<int>(i) << 0 << 1.0;
        QTest::newRow((name + ", topic frame").constData()) << static_cast<int>(i) << 60 << 1.28;
    }
}

void TestSymbolGallery::gallery() {
    QFETCH(int, page);
    QFETCH(int, xOffset);
    QFETCH(double, yScale);
    DrawingFixture fixture;
    vb::PictureBox& picture = fixture.picture();
    // 420 * 1.28 = 537.6 is cut to 537. The lowest tile frame still fits: it ends at caller y 419,
    // which is about 536.3 in the picture.
    const int height = static_cast<int>(PictureHeight * yScale);
    picture.resize(PictureWidth, height);
    // The scale height is set to the pixel height after resizing, so that one vertical unit is one
    // pixel.
    picture.SetScaleHeight(height);
    // These two are shared with the drawing procedures and must be set before drawPage. Each row
    // sets both, so it does not depend on the row run before it.
    XOffset = static_cast<std::int16_t>(xOffset);
    YScale = static_cast<float>(yScale);

    // The page is copied because the vector returned by pages() is gone at the end of this
    // statement; a reference into it would dangle.
    const Page drawn = pages()[static_cast<std::size_t>(page)];
    drawPage(drawn);
    // Checked once after the whole page: a symbol that leaves another pen behind fails here unless
    // a later one sets it back.
    QCOMPARE(pen(picture), StandardPen);

    // Every symbol stays on the picture.
    const QRectF area(0, 0, PictureWidth, height);
    // Both ends of a line must lie in the area, and points on its edge count as inside. For a
    // text, only the top left corner is tested.
    for (const vb::LineShape& line : picture.drawList().lines())
        QVERIFY2(area.contains(line.from) && area.contains(line.to), qPrintable(describe(line)));
    for (const vb::TextShape& text : picture.drawList().texts())
        QVERIFY2(area.contains(text.topLeft), qPrintable(describe(text)));

    const QImage image = picture.Image().toImage(QSize(PictureWidth, height), 2.0);
    // Gives the topic frame run its own file names; otherwise it would overwrite the pages of the
    // plain one.
    const QString suffix = xOffset == 0 ? QString() : QStringLiteral("_topic_frame");
    QVERIFY(korvane::test::saveTestImage(image, "symbol_gallery/" + drawn.name + suffix));

    // With KORVANE_GALLERY_TILES set too, each tile is also saved alone, four times enlarged,
    // for a close look at small parts (arrowheads, loops, bubbles).
    if (qEnvironmentVariableIsEmpty("KORVANE_GALLERY_TILES"))
        return;
    const double zoom = 4.0;
    // Drawn afresh from the picture at four times the size instead of enlarging the image above,
    // so small parts gain real detail.
    const QImage large = picture.Image().toImage(QSize(PictureWidth, height), zoom);
    // Four columns give 4 * 701 / 4 = 701 pixels per tile.
    const double tileWidth = zoom * PictureWidth / drawn.columns;
    const double tileHeight = zoom * height / drawn.rows;
    for (std::size_t i = 0; i < drawn.tiles.size(); ++i) {
        // Uses the same column and row rule as drawPage, so the cut matches the tile. Sizes are
        // cut to whole pixels: with three columns, 934.67 becomes 934.
        const QRect area(static_cast<int>(tileWidth * static_cast<double>(i % drawn.columns)),
                         static_cast<int>(tileHeight * static_cast<double>(i / drawn.columns)),
                         static_cast<int>(tileWidth), static_cast<int>(tileHeight));
        // Tiles are numbered from 0 in page order, for example switches_topic_frame_3 for the
        // fourth switch tile.
        const QString file = QString("symbol_gallery/tiles/%1%2_%3").arg(drawn.name, suffix).arg(i);
        QVERIFY(korvane::test::saveTestImage(large.copy(area), file));
    }
}

KORVANE_TEST_MAIN(TestSymbolGallery)
#include "tst_symbol_gallery.moc"
