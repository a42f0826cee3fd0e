// The diode applications window's seven-segment display with its row of LEDs, and the relay
// with its protection diode and the oscilloscope screen of the coil voltage.
#include "common/drawing/colour_numbers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_placement.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/semiconductor_symbols.h"
#include "common/symbols/switch_symbols.h"
#include "platform/values/vb_error.h"
#include "topics/semiconductor_devices/DiodeApplications.h"
#include "topics/semiconductor_devices/diode_applications_calculations.h"

#include <array>

namespace {

// A segment lit in red, or dark in the button-face grey that shows on the display's face.
std::int32_t segmentColour(bool lit) {
    return lit ? Red : ButtonFace;
}

// The command goes at the head of a macro string so that the strokes after it take the colour: 12
// gives "c12". The callers' strings bring the space that parts it from the next command.
QString colourCommand(std::int32_t colour) {
    return QStringLiteral("c") + QString::number(colour);
}

// The outline is a closed hexagon, 40 wide and 10 high, with its left point at (x, y): it runs
// through (x+5, y-5), (x+35, y-5), (x+40, y), (x+35, y+5) and (x+5, y+5) back to the start.
void DrawHorizontalSegment(float x, float y, bool lit) {
    const std::int32_t c = segmentColour(lit);
    draw::macro(x, y, colourCommand(c) + QStringLiteral(" m+5,-5 r30 m+5,+5 m-5,+5 l30 m-5,-5"));
    draw::line(12, x + 5, y - 5, 0, 30, 10, c, QStringLiteral("BF"));
    // The box fills just the middle 30 units. The circles at its ends, radius 4, carry the colour
    // into the tapered points, to x+1 on the left and x+39 on the right.
    draw::circle(-2, x + 5, y, 4, c);
    draw::circle(-2, x + 35, y, 4, c);
}

// An italic segment: its long sides run 30 down and 4 to the left.
void DrawVerticalSegment(float x, float y, bool lit) {
    const std::int32_t c = segmentColour(lit);
    // The moves sum to zero, so the outline closes: from (x, y) over the top point (x+5, y-5) and
    // the right side down to the bottom point (x+1, y+35), then up the left side.
    draw::macro(x, y,
                colourCommand(c) + QStringLiteral(" m+5,-5 m+5,+5 m-4,30 m-5,+5 m-5,-5 m+4,-30"));
    draw::line(19, x + 6.5f, y + 2, 0, -4, 20, c);
    struct Stroke {
        float dx, dy, length;
    };
    // The strokes fill the outline side by side, one for each unit from x+1 to x+9. The middle one
    // starts highest and is longest (y-5 to y+35); each step outwards starts one lower and ends
    // one higher, which follows the tapered ends.
    static constexpr std::array<Stroke, 9> Strokes{{{6, -4, 38},
                                                    {7, -3, 36},
                                                    {8, -2, 34},
                                                    {9, -1, 32},
                                                    {5, -5, 40},
                                                    {4, -4, 38},
                                                    {3, -3, 36},
                                                    {2, -2, 34},
                                                    {1, -1, 32}}};
    for (const Stroke& stroke : Strokes)
        draw::line(12, x + stroke.dx, y + stroke.dy, 0, -4, stroke.length, c);
}

// One LED of the common-cathode row, pointing down from (x, y), with its light arrows.
void DrawSegmentDiode(float x, float y, std::int32_t colour) {
    // The symbol is 55 high: anode lead, triangle with its tip on the cathode bar at y+36, then
    // the cathode lead to y+55. With y at 110 it ends at 165, overlapping the stubs that rise to
    // 160 from the common cathode wire.
    draw::line(0, x, y, 0, 0, 19, colour);
    draw::line(0, x - 12, y + 18, 0, 24, 0, colour);
    draw::line(0, x - 12, y + 18, 0, 12, 18, colour);
    draw::line(0, x + 12, y + 18, 0, -12, 18, colour);
    draw::line(0, x - 12, y + 36, 0, 24, 3, colour, QStringLiteral("BF"));
    draw::line(0, x, y + 38, 0, 0, 17, colour);
    const auto at = [](float value) { return static_cast<std::int16_t>(value); };
    draw::text(at(x + 5), at(y + 6), QStringLiteral("a"), plainText(colour));
    draw::text(at(x + 5), at(y + 40), QStringLiteral("k"), plainText(colour));
    draw::line(0, x + 16, y + 22, 0, 15, -15, colour);
    draw::step(DrawArrowHeadAt, at(x + 31), at(y + 7), 210, colour, 7);
    draw::line(0, x + 16, y + 32, 0, 15, -15, colour);
    draw::step(DrawArrowHeadAt, at(x + 31), at(y + 17), 210, colour, 7);
}

// The place in the table is the segment's letter, 0 for A to 6 for G, and also its index in the
// result of diodeLitSegments, so the rows can't be reordered on their own.
struct Segment {
    bool horizontal;
    // The left point of a horizontal segment, or the upper left corner of a vertical one, as the
    // two drawing functions expect.
    float x, y;
    std::int16_t letterX, letterY;
    // The x of this segment's LED. It must equal 230 + 45 * index, where the black row is drawn,
    // or the lit diode would miss the one it covers.
    float diodeX;
};
constexpr std::array<Segment, 7> Segments{{{true, 75, 125, 92, 105, 230},
                                           {false, 113, 133, 128, 144, 275},
                                           {false, 108, 178, 123, 188, 320},
                                           {true, 65, 215, 85, 225, 365},
                                           {false, 61, 177, 45, 188, 410},
                                           {false, 66, 132, 50, 144, 455},
                                           {true, 70, 170, 85, 152, 500}}};
// The eighth place of the row: 230 + 45 * 7 = 545.
constexpr float DecimalPointDiodeX = 545;

void DrawSegment(const Segment& segment, bool lit) {
    if (segment.horizontal)
        DrawHorizontalSegment(segment.x, segment.y, lit);
    else
        DrawVerticalSegment(segment.x, segment.y, lit);
}

// A lit segment's diode in light red with its supply marked over it (the decimal point's mark
// stands over the diode's own x).
void DrawLitDiode(float diodeX, float markX) {
    draw::text(static_cast<std::int16_t>(markX), 70, QStringLiteral("5V"), boldText(LightRed, 10));
    DrawSegmentDiode(diodeX, 110, LightRed);
}

// The oscilloscope screen of the coil voltage, with its graticule.
void DrawScopeScreen() {
    // The frame and the screen are filled boxes, so they come before the grid, the labels and the
    // trace, which they would otherwise cover.
    draw::line(0, 360, 75, 0, 200, 120, Blue, QStringLiteral("BF"));
    draw::line(0, 363, 78, 0, 194, 114, LightCyan, QStringLiteral("BF"));
    for (int y = 90; y <= 180; y += 15)
        draw::line(0, 363, static_cast<float>(y), 0, 194, 0, Grey);
    for (int x = 380; x <= 540; x += 20)
        draw::line(0, static_cast<float>(x), 75, 0, 0, 120, Grey);
}

// A label on the scope screen, on a patch of the screen's colour that hides the grid under its
// figures, so that no grid line runs through them. The trace is drawn after it.
void screenLabel(std::int16_t x, std::int16_t y, const QString& text) {
    const TextStyle style = plainText(Blue);
    // The step captures the arguments and the style by reference, so it has to run before this
    // function returns. The patch goes down before the text, or it would hide the figures.
    draw::step([&] {
        // The ink box is in the picture's frame; the patch is drawn in the drawing's.
        const QRectF ink = TextInkBox(x, y, text, style.size, style.bold, 0);
        // A vertical scale of zero counts as 1, which keeps the divisions below from dividing by
        // zero. The patch is one unit larger than the ink on each side.
        const double scale = YScale != 0 ? YScale : 1.0;
        draw::line(0, static_cast<float>(ink.left() - XOffset - 1),
                   static_cast<float>(ink.top() / scale - 1), -1,
                   static_cast<float>(ink.right() - XOffset + 1),
                   static_cast<float>(ink.bottom() / scale + 1), LightCyan, QStringLiteral("BF"));
    });
    draw::text(x, y, text, style);
}

// D1 across the coil, with its current path; drawn in white, a removed diode is wiped out.
void DrawProtectionDiode(bool connected) {
    const std::int32_t c = connected ? LightBlue : White;
    // The diode's wire runs from y 71 to 210, just inside the circuit's wires at y 70 and 211, so
    // wiping it out in white leaves those wires whole.
    draw::macro(150, 71,
                colourCommand(c) + QStringLiteral(" d67 m+10,+12 l10 d60 u60 l10 m+10,-12"));
    draw::text(440, 200,
               connected ? QStringLiteral("Diode Connected.")
                         : QStringLiteral("Diode Disconnected."),
               plainText(Red));
    draw::line(0, 140, 135, 0, 20, 2, c, QStringLiteral("BF"));
    draw::text(115, 115, QStringLiteral("D1"), plainText(c));
    draw::text(105, 125, QStringLiteral("1N4001"), plainText(c));
    // The current path rises from (210, 125) to y 75, goes left 40 to x 170 and down 120 to y 195,
    // where the arrow head stands.
    draw::line(2, 210, 125, 0, 0, -50, c);
    draw::line(-2, 0, 0, 0, -40, 0, c);
    draw::line(-2, 0, 0, 0, 0, 120, c);
    draw::step(DrawArrowDown, 170, 195, c, 7);
}

} // namespace

void DiodeApplications::DrawSevenSegmentDisplay() {
    draw::line(0, 20, 100, 0, 140, 140, Cyan, QStringLiteral("BF"));
    draw::line(0, 20, 100, 0, 140, 140, Grey, QStringLiteral("B"));
    // Adds the top and right faces of the body: the edges go back 30 to the right and 15 up from
    // the front square's corners.
    draw::macro(20, 100, QStringLiteral("c0 m+30,-15 r140 nm-30,15 d140 m-30,15"));
    for (int x = 67; x <= 155; x += 22)
        draw::macro(static_cast<float>(x), 85, QStringLiteral("c0 m+30,-15 m+3,+3 m-22,11"));
    for (std::size_t k = 0; k < Segments.size(); ++k)
        draw::text(Segments[k].letterX, Segments[k].letterY,
                   QString(QChar(static_cast<char16_t>(u'A' + k))), plainText(Blue));
    draw::text(120, 212, QStringLiteral("D.P."), plainText(Blue));
    // Seven segment diodes and the decimal point's, all in black; the lit ones are drawn over them
    // at the same places further down.
    for (int k = 0; k < 8; ++k) {
        const auto x = static_cast<std::int16_t>(230 + 45 * k);
        draw::circle(0, x, 108, 4, Black);
        draw::textCentred(
            x, 90, k < 7 ? QString(QChar(static_cast<char16_t>(u'A' + k))) : QStringLiteral("D.P."),
            plainText(Red));
        DrawSegmentDiode(x, 110, Black);
    }
    // The common cathode wire lies at y 180. After each step of 45 a stub goes up 20 and the pen
    // returns to the wire, so the eight stubs meet the diodes at x 230 to 545.
    draw::macro(
        230, 160,
        QStringLiteral("d20 r45 nu20 r45 nu20 r45 nu20 r45 nu20 r45 nu20 r45 nu20 r45 nu20"));
    draw::line(0, 388, 180, 0, 0, 30, Black);
    draw::circle(0, 388, 214, 4, LightBlue);
    draw::text(330, 220, QStringLiteral("Common Cathodes."), plainText(LightBlue));
    draw::text(330, 240, QStringLiteral("Note. In practice each diode requires"), plainText(Grey));
    draw::text(330, 250, QStringLiteral("a series current limiting resistor."), plainText(Grey));

    // Every segment is drawn dark before any is lit, so a dark neighbour can't paint over a lit
    // one.
    for (const Segment& segment : Segments)
        DrawSegment(segment, false);
    draw::circle(-2, 130, 230, 5, Grey);

    const std::int16_t count = kept().SegmentCount;
    // The decimal point has a count of its own: it lights alone, and the return leaves the seven
    // segments dark.
    if (count == DiodeDecimalPointCount) {
        draw::circle(-2, 130, 230, 5, Red);
        DrawLitDiode(DecimalPointDiodeX, DecimalPointDiodeX);
        return;
    }
    const std::array<bool, 7> lit = diodeLitSegments(count);
    for (std::size_t k = 0; k < Segments.size(); ++k) {
        if (lit[k])
            DrawSegment(Segments[k], true);
    }
    // The mark stands 10 left of the diode's x: segment A has its diode at 230 and its "5V" at
    // 220.
    for (std::size_t k = 0; k < Segments.size(); ++k) {
        if (lit[k])
            DrawLitDiode(Segments[k].diodeX, Segments[k].diodeX - 10);
    }
}

void DiodeApplications::DrawRelayProtectionDiode() {
    const KeptState& state = kept();
    const bool energized = state.TriggerState0 != 0;
    const bool connected = state.TriggerState1 != 0;
    draw::step(DrawBattery, 70, 120, 4, -1);
    // The pen-up moves leave gaps for symbols drawn later: x 115 to 135 for S1, x 235 to 257 for
    // the relay contacts and y 128 to 152 for the lamp. The battery fills the left side between y
    // 120 and 161.
    draw::macro(70, 120, QStringLiteral("c0 U50 R45 br20 r100 br22 r73 D58 bd24 d59 L260 U50"));
    draw::line(0, 200, 135, 0, 40, 15, Blue, QStringLiteral("B"));
    draw::line(0, 220, 70, 0, 0, 65, Blue);
    draw::line(0, 220, 150, 0, 0, 60, Blue);
    draw::text(260, 45, QStringLiteral("RLA 1."), plainText(Blue));
    draw::text(225, 121, QStringLiteral("A"), plainText(Blue));
    draw::text(210, 137, QStringLiteral("100"), plainText(Blue));
    draw::text(225, 155, QStringLiteral("B"), plainText(Blue));
    draw::text(20, 145, QStringLiteral("6V"), plainText(LightRed));
    draw::text(280, 145, QStringLiteral("6V"), plainText(LightBlue));
    draw::text(280, 155, QStringLiteral("100mA"), plainText(LightBlue));
    draw::dot(220, 70, Blue);
    draw::dot(220, 211, Blue);
    DrawScopeScreen();
    // The diode's junction dots are drawn just when it is connected, since the white redraw in
    // DrawProtectionDiode doesn't reach them.
    if (connected) {
        draw::dot(150, 70, LightBlue);
        draw::dot(150, 211, LightBlue);
    }
    // With S1 closed the coil has the full supply across it and the trace is a flat line, whether
    // the diode is connected or not.
    if (energized) {
        screenLabel(450, 105, QStringLiteral("+6V"));
        screenLabel(450, 125, QStringLiteral("0V"));
        draw::macro(430, 118, QStringLiteral("c12 r55"));
    } else if (connected) {
        screenLabel(450, 105, QStringLiteral("+6V"));
        screenLabel(523, 132, QStringLiteral("0V"));
        screenLabel(490, 120, QStringLiteral("-0.732V"));
        // When S1 opens, the coil's voltage reverses as its current falls. The diode then conducts
        // and holds the dip to its forward voltage, so the trace drops only 15 units, from y 118
        // to 133, before it levels out.
        draw::macro(430, 118, QStringLiteral("c12 r55 d10 m+2,5 m+10,-2 r30"));
    } else {
        screenLabel(450, 105, QStringLiteral("+6V"));
        screenLabel(523, 108, QStringLiteral("0V"));
        screenLabel(490, 180, QStringLiteral("-301V"));
        // Without the diode nothing limits the reversed voltage: the trace falls 70 units to y
        // 188, still inside the screen's lower edge at 192, and climbs back in three ever flatter
        // strokes.
        draw::macro(430, 118, QStringLiteral("c12 r55 d70 m+7,-55 m+10,-5 m+20,-5 r30"));
        draw::text(440, 200, QStringLiteral("Diode Disconnected."), plainText(Red));
    }
    draw::step(DrawPushButton, 110, 55, state.TriggerState0, QStringLiteral("S1"));
    draw::step(DrawRelayContacts, 238, 70, state.TriggerState0);
    draw::step(DrawLamp, 330, 140, energized ? Yellow : White);
    DrawProtectionDiode(connected);
}
