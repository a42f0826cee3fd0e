// The magnetism drawings of the magnets and fields: attraction and repulsion, the fields of a
// straight conductor and of a single coil, the electromagnet, and the pieces they share.
#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/format/double_result.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/shared_state.h"
#include "common/symbols/switch_symbols.h"
#include "platform/forms/convert.h"
#include "platform/values/whole_numbers.h"
#include "topics/electromagnetism/ElectroMagnetism.h"
#include "topics/electromagnetism/electromagnetism_drawing.h"
#include "topics/electromagnetism/magnetism_calculations.h"

#include <cmath>

using namespace electromagnetism_drawing;

// ---- shared drawing procedures ----

// Five dotted field loops round a magnet or a core lying between y1 and y2.
void ElectroMagnetism::drawFieldLoops(float x, float y1, float y2, float step,
                                      std::int32_t colour) {
    // Each loop is four half ellipses. The pair with aspect 0.5 bulges up from y1 and down from
    // y2, and the shallow pair with aspect 0.1 turns back inwards from the same centres. With a
    // step of 45 the radii run 45, 90, 135, 180, 225, so the widest loop is 450 across. The
    // callers space their arrow rows at 0.4 of the step (18 for 45, 10 for 25, 12 for 30), so a
    // changed step needs changed arrow heights too.
    for (int k = 1; k <= 5; ++k) {
        const float r = step * static_cast<float>(k);
        arc(2, x, y1, r, colour, 1, 180, 0.5f);
        arc(2, x, y1, r, colour, 180, 360, 0.1f);
        arc(2, x, y2, r, colour, 180, 360, 0.5f);
        arc(2, x, y2, r, colour, 1, 180, 0.1f);
    }
}

// A card in perspective, 150 units deep from `top`, widening towards the viewer.
void ElectroMagnetism::drawCard(float top, std::int32_t colour) {
    float w = 0;
    for (int i = 1; i <= 150; ++i) {
        // The width grows before the row is drawn, so the first row, at top + 1, runs from 179.5
        // to 400.5 and the last, at top + 150, from 105 to 475. The -1 makes the second pair of
        // coordinates an end point, where 0 makes it an offset from the start.
        w += 0.5f;
        const float y = top + static_cast<float>(i);
        draw::line(13, 180 - w, y, -1, 400 + w, y, colour);
    }
}

// The flux symbol: a circle crossed by an upright stroke.
void ElectroMagnetism::DrawFluxSymbol(std::int16_t x, std::int16_t y, std::int32_t colour) {
    // Two outlines of the same radius but different aspect share one centre, and the stroke runs
    // from y - 4 to y + 5. drawFluxAfterDifferential spaces its text by this radius of 4, so the
    // two have to change together.
    draw::circle(12, x, y, 4, colour, 0, 0, 0.8f);
    draw::circle(12, x, y, 4, colour, 0, 0, 1);
    draw::line(12, x, static_cast<float>(y - 4), 0, 0, 9, colour);
}

// The DC supply cell of the straight conductor, its plates and signs by the supply's polarity.
void ElectroMagnetism::DrawSupplyCell() {
    // The white block comes first because it would wipe out leads, plates or signs drawn before
    // it.
    box(510, 40, 50, 30, White);
    // The lead runs from 510 to 535, skips 5 units for the plates, then goes on from 540 to 555
    // and down.
    draw::macro(510, 55, QStringLiteral("c0 r25 br5 r15 d25"));
    const bool reversed = SupplyReversed != 0;
    // The long thin plate is the positive one, so it changes sides together with the "+". Normally
    // it stands at 535 with the short thick plate at 540; reversed, the short plate fills 532 to
    // 535 and the long one stands at 540. Either way the plates close on the gap in the lead.
    draw::line(0, reversed ? 540 : 535, 43, 0, 0, 25, Black);
    box(reversed ? 532 : 540, 48, 3, 15, Black);
    text(522, 38, reversed ? QStringLiteral("-") : QStringLiteral("+"), Black);
    text(547, 38, reversed ? QStringLiteral("+") : QStringLiteral("-"), Black);
}

// ---- sub-topic 0 ----

namespace {

// A label arrow laid over the field loops. No gap between the loops is as wide as its label,
// so the loops' dashes are cleared from under the label (a blank 2 units round it) before the
// arrow is drawn, and no dash runs through the words.
void labelArrowOverField(float x, float y, std::int16_t halfLength, const QString& label,
                         std::int16_t leftHead, std::int16_t rightHead) {
    // The arrow centres its label 2 units right of its middle, its top 6 above the line.
    const int width = draw::textWidth(label, plainText(Blue));
    // The first 2 is the arrow's own label offset and the last 2 is the blank margin. With x =
    // 170, halfLength = 50 and a label 40 wide, the blank starts at 200 and is 44 wide, while the
    // label fills 202 to 242.
    const float left = x + static_cast<float>(halfLength) + 2 - static_cast<float>(width) / 2 - 2;
    // The label's top is 6 above the line, so starting at y - 8 leaves the same 2 units of margin
    // there.
    draw::line(0, left, y - 8, 0, static_cast<float>(width + 4), 16, White, QStringLiteral("BF"));
    draw::step(DrawHorizontalLabelArrow, x, y, halfLength, Blue, label, leftHead, rightHead);
}

} // namespace

// The captions of two pole labels choose between the two layouts, and PoleReversed then turns the
// field arrows. The magnets themselves are controls moved by placeMagnet; the loops, arrows and
// words are drawn on the picture. Besides drawing, the method stores the flux density in values.
void ElectroMagnetism::DrawAttractionRepulsion() {
    Values& v = values;
    vb::skipOnError(
        [&] { Picture1->SetToolTipText(QStringLiteral("Click poles to reverse polarity.")); });
    const QString poleBlock =
        QStringLiteral("c0 m50,10 nd30 m-30,10 nd30 m-50,-10 nd30 m30,-10 bd40 br50 m-30,10 "
                       "m-50,-10");
    draw::macro(400, 230, poleBlock);
    draw::macro(500, 250, poleBlock);
    text(417, 235, QStringLiteral("N"), LightBlue);
    text(495, 253, QStringLiteral("S"), LightRed);
    text(380, 300, QStringLiteral("Area of pole A Metres") + Squared, Grey);
    draw::line(0, 400, 295, 0, 40, -35, Grey);
    draw::line(2, 450, 240, 0, 50, 10, Magenta);
    draw::line(2, 450, 270, 0, 20, 4, Magenta);
    draw::line(2, 420, 250, 0, 50, 10, Magenta);
    draw::line(2, 420, 280, 0, 50, 10, Magenta);
    text(250, 275, QStringLiteral("Like poles repel."), Red);
    text(250, 290, QStringLiteral("Unlike poles attract."), Red);

    // Both right-hand poles alike: the magnets point the same way and unlike poles meet.
    const bool attract = Label1[1].Caption() == Label1[3].Caption();
    const double top = 160;
    // The controls' x positions have XOffset added here, while the draw calls below take plain
    // picture coordinates.
    if (attract) {
        // Placing a magnet only sizes and moves its controls: it cannot fail.
        placeMagnet(*MagnetA, XOffset + 290 - MagnetWidth, top);
        // MagnetA ends at 290 and MagnetB starts at 289, so they overlap by one unit and no gap
        // shows at the joint. The loops are centred on that joint, as the pair acts like one long
        // magnet.
        placeMagnet(*MagnetB, XOffset + 289, top);
        drawFieldLoops(290, 120, 145, 45, Black);
        // A head value of -1 draws the head and 0 leaves it out. Here the left arrow points right
        // and the right arrow points left, so both point at the joint.
        labelArrowOverField(170, 170, 50, QStringLiteral("Attraction"), 0, -1);
        labelArrowOverField(310, 170, 50, QStringLiteral("Attraction"), -1, 0);
        for (int k = 1; k <= 5; ++k) {
            // One row lies above the magnets and one below for each loop: k = 1 gives 103 and 162,
            // k = 5 gives 31 and 234.
            for (const int y : {121 - 18 * k, 144 + 18 * k}) {
                // Both magnets point the same way in this layout, so the first magnet's polarity
                // settles every arrow. The tips at 295 and 285 lie evenly about the centre of 290.
                if (PoleReversed[0] == 0)
                    draw::step(DrawArrowRight, 295, static_cast<std::int16_t>(y), Black, 8);
                else
                    draw::step(DrawArrowLeft, 285, static_cast<std::int16_t>(y), Black, 8);
            }
        }
    } else {
        // With a non-zero FontStep both magnets move right by a quarter of their width, 137 / 4 =
        // 34.25 units, which leaves the distance between them unchanged.
        const double d = FontStep != 0 ? MagnetWidth / 4 : 0;
        placeMagnet(*MagnetA, XOffset + 20 + d, top);
        placeMagnet(*MagnetB, XOffset + 420 + d, top);
        const struct {
            float centre;
            std::int16_t rightTip;
            std::int16_t leftTip;
        } magnets[2] = {{85, 95, 85}, {490, 490, 480}};
        // Each magnet keeps a field of its own. The widest loop has a radius of 5 x 25 = 125, so
        // the left field ends at 210 and the right one starts at 365, and the two never touch.
        for (int m = 0; m < 2; ++m) {
            drawFieldLoops(magnets[m].centre, 120, 145, 25, Black);
            for (int k = 1; k <= 5; ++k) {
                for (const int y : {120 - 10 * k, 145 + 10 * k}) {
                    // The magnets face opposite ways here, so each takes its arrow direction from
                    // its own PoleReversed entry.
                    if (PoleReversed[static_cast<std::size_t>(m)] == 0)
                        draw::step(DrawArrowRight, magnets[m].rightTip,
                                   static_cast<std::int16_t>(y), Black, 8);
                    else
                        draw::step(DrawArrowLeft, magnets[m].leftTip, static_cast<std::int16_t>(y),
                                   Black, 8);
                }
            }
        }
        // The heads are on the outer ends this time, so the arrows point away from each other.
        labelArrowOverField(170, 170, 50, QStringLiteral("Repulsion"), -1, 0);
        labelArrowOverField(310, 170, 50, QStringLiteral("Repulsion"), 0, -1);
    }
    text(20, 10, QStringLiteral("Flux = ") + FormatFlux(v.Flux), Brown, 8, true);
    text(20, 25, QStringLiteral("Area of pole = ") + FormatArea(v.PoleArea), Brown, 8, true);

    const MagnetismPole pole = magnetismPole(v.Flux, v.PoleArea);
    // The symbol stands above the "A" of the fraction drawn next, as the numerator of B. It moves
    // left as FontStep grows: a FontStep of 2 puts it at 49 instead of 50.
    DrawFluxSymbol(static_cast<std::int16_t>(50 - vb::CInt(FontStep * 0.5)), 233, Magenta);
    draw::fraction(20, 235, QStringLiteral("B"), QString(), QStringLiteral("A"), boldText(Magenta));
    // The stored value goes through singleOrInfinity, while the text below formats the unconverted
    // result.
    v.FluxDensity = singleOrInfinity(pole.fluxDensity);
    text(70, 235,
         QStringLiteral(" = ") + FormatDecimalOfResult(pole.fluxDensity, -1) + QStringLiteral("T"),
         Magenta, 8, true);
    text(10, 260, QStringLiteral("Magnetic flux symbol."), Grey, 8, true);
    DrawFluxSymbol(145, 265, Grey);
    text(10, 275, QStringLiteral("B = flux density (unit tesla T)"), Grey, 8, true);
    text(10, 290, QStringLiteral("A = cross sectional area of pole."), Grey, 8, true);
    text(120, 302, QStringLiteral("(unit sq Metres)"), Grey, 8, true);

    // The worked line belongs to the calculation box, so picture drawing has to be finished before
    // this call. The position (10, 25) counts from the box, not from the picture, which already
    // has text at that height.
    useCalcbox();
    draw::workedLine(10, 25, magnetismPoleLine(v.Flux, pole), CalculationText);
}

// ---- sub-topic 1 ----

void ElectroMagnetism::DrawStraightConductorField() {
    // The card is drawn first because the conductor and the field lie on top of it. It covers rows
    // 131 to 280, and the conductor meets it at y = 205, halfway down.
    drawCard(130, Cyan);
    // The conductor is left out between 205 and 280, where the card hides it. These two lines are
    // the visible parts, below the front edge and above the card.
    draw::line(0, 290, 280, 0, 0, 30, Blue);
    draw::line(0, 290, 100, 0, 0, 105, Blue);
    // With the switch open there is no field, and the filings lie as the short strokes held in
    // Filings. With it closed, rings take their place.
    if (SwitchClosed == 0) {
        for (const Filing& f : Filings)
            draw::line(0, static_cast<float>(f.x), static_cast<float>(f.y), 0,
                       static_cast<float>(f.dx), static_cast<float>(f.dy), Yellow);
    } else {
        text(30, 30, QStringLiteral("Current viewed looking into"), LightRed);
        text(30, 45, QStringLiteral("the end of the conductor."), LightRed);
        draw::line(0, 190, 45, 0, 135, 55, LightRed);
        draw::circle(0, 325, 109, 15, LightRed, 0, 0, 0.5f);
        draw::circle(0, 325, 300, 15, LightRed, 0, 0, 0.5f);
        // The dotted line runs from 205 to 310 and shows the part hidden by the card, joining the
        // two solid parts.
        draw::line(2, 290, 205, 0, 0, 105, Blue);
        const bool reversed = SupplyReversed != 0;
        for (int k = 1; k <= 5; ++k) {
            const float r = 25 * static_cast<float>(k);
            draw::circle(2, 290, 205, r, Yellow, 0, 0, 0.5f);
            // The arrows sit at the left and right extremes of each ring, 265 and 315 for the
            // first, 165 and 415 for the last. Up on the left and down on the right reads as
            // clockwise seen from above, which belongs to a current flowing down the conductor.
            const auto leftX = static_cast<std::int16_t>(290 - 25 * k);
            const auto rightX = static_cast<std::int16_t>(290 + 25 * k);
            draw::step(reversed ? DrawArrowDown : DrawArrowUp, leftX, 205, LightMagenta, 7);
            draw::step(reversed ? DrawArrowUp : DrawArrowDown, rightX, 205, LightMagenta, 7);
        }
        text(20, 170, QStringLiteral("Compass pointers"), Magenta);
        text(40, 185, QStringLiteral("N to S"), Magenta);
        draw::line(0, 85, 195, 0, 60, 5, Magenta);
        // The ring arrows above and everything in this branch tell one story, so a change to one
        // polarity needs its mirror in the other: field direction, wording, current arrows and end
        // signs.
        if (!reversed) {
            // The arrowhead sits at the arc's 120 degree end, at the upper left. In the reversed
            // case it sits at the 250 degree end, at the lower left. Both heads have the same
            // angle, so the end they sit on is what makes one arc clockwise and the other
            // anti-clockwise.
            arc(0, 290, 50, 30, Red, 120, 350, 0.5f);
            draw::step(DrawArrowHeadAt, 285, 40, 160.0f, Red, 8);
            text(210, 20, QStringLiteral("Clockwise direction of field."), Magenta);
            draw::step(DrawArrowDown, 290, 150, Blue, 10);
            draw::step(DrawArrowDown, 290, 305, Blue, 10);
            text(320, 100, QStringLiteral("+"), LightRed, 10, true);
            text(321, 290, QStringLiteral("-"), LightRed, 10, true);
        } else {
            arc(0, 290, 50, 30, Red, 45, 250, 0.5f);
            draw::step(DrawArrowHeadAt, 280, 60, 160.0f, Red, 8);
            text(210, 20, QStringLiteral("Anti-clockwise direction of field."), Magenta);
            draw::step(DrawArrowUp, 290, 150, Blue, 10);
            draw::step(DrawArrowUp, 290, 290, Blue, 10);
            text(321, 100, QStringLiteral("-"), LightRed, 10, true);
            text(320, 291, QStringLiteral("+"), LightRed, 10, true);
        }
        text(65, 85, QStringLiteral("direction of conventional"), Blue);
        text(95, 100, QStringLiteral("current, i.e. + to -."), Blue);
    }
    draw::step(&ElectroMagnetism::DrawSupplyCell, this);
    text(100, 70, QStringLiteral("Straight conductor"), Blue);
    draw::line(0, 210, 80, 0, 75, 40, Blue);
    text(450, 80, QStringLiteral("Card"), Green);
    draw::line(0, 445, 90, 0, -60, 40, Green);
    text(480, 180, QStringLiteral("Iron filings"), Grey);
    draw::line(0, 485, 195, 0, -70, 25, ButtonFace);
    // From the cell's right side the wire goes left to 540, skips the plates to 535, reaches 479,
    // leaves 30 units for the push button, goes on from 449 to 377 and slopes down to (289, 100),
    // the top of the conductor.
    draw::macro(555, 55, QStringLiteral("c1 l15 bl5 l56 bl30 l72 m-88,45"));
    // The return wire drops 255 to y = 310 and runs left to 289, the foot of the conductor.
    draw::macro(555, 55, QStringLiteral("c1 d255 l266"));
    draw::step(DrawPushButton, 450, 40, SwitchClosed, QStringLiteral("S1"));
}

// ---- sub-topic 2 ----

void ElectroMagnetism::DrawSingleCoilField() {
    // The card covers rows 71 to 220, and the coil passes through it at 190 and 390, which is 290
    // plus and minus the radius of 100.
    drawCard(70, LightRed);
    arc(0, 290, 145, 100, LightBlue, 1, 180, 1);
    // The lower half of the coil is dotted because it is under the card. The gap from 250 to 290
    // degrees is where the two leads come out at the front edge.
    arc(2, 290, 145, 100, LightBlue, 180, 250, 1);
    arc(2, 290, 145, 100, LightBlue, 290, 360, 1);
    draw::line(0, 253, 220, 0, 0, 50, LightBlue);
    draw::line(0, 325, 220, 0, 0, 50, LightBlue);
    draw::line(0, 290, 90, 0, 0, 110, Yellow);
    const bool reversed = SupplyReversed != 0;
    // The rings where the wire passes through the card; on the right they turn the other way.
    const auto rings = [&](float x, bool upOnLeft) {
        for (int k = 1; k <= 5; ++k) {
            // The largest ring has a radius of 90, less than the 100 between the wire and the
            // middle of the coil, so the two sets of rings stay clear of the centre line.
            const float r = 18 * static_cast<float>(k);
            draw::circle(2, x, 145, r, White, 0, 0, 0.5f);
            const auto leftX = static_cast<std::int16_t>(vb::CInt(x - r));
            const auto rightX = static_cast<std::int16_t>(vb::CInt(x + r));
            draw::step(upOnLeft ? DrawArrowUp : DrawArrowDown, leftX, 145, White, 6);
            draw::step(upOnLeft ? DrawArrowDown : DrawArrowUp, rightX, 145, White, 6);
        }
    };
    // The two calls must get opposite flags. Unreversed, the left rings go up on their right side
    // and the right rings go up on their left side, so both fields run upwards between them and
    // agree with the yellow arrow at 290.
    rings(190, reversed);
    if (!reversed)
        draw::step(DrawArrowUp, 290, 90, Yellow, 8);
    else
        draw::step(DrawArrowDown, 290, 200, Yellow, 8);
    rings(390, !reversed);
    // Current leaves the "+" plate, so with "+" on the left it climbs the left lead, crosses the
    // top of the coil and comes down the right lead. The reversed branch turns every arrow and
    // swaps the plates and signs.
    if (!reversed) {
        draw::step(DrawArrowUp, 253, 246, LightBlue, 8);
        draw::step(DrawArrowDown, 325, 254, LightBlue, 8);
        draw::step(DrawArrowHeadAt, 230, 83, 200.0f, LightBlue, 8);
        draw::step(DrawArrowHeadAt, 360, 89, 120.0f, LightBlue, 8);
        draw::line(0, 285, 263, 0, 0, 25, Black);
        box(290, 268, 3, 15, Black);
        text(270, 258, QStringLiteral("+"), Black);
        text(300, 258, QStringLiteral("-"), Black);
    } else {
        draw::step(DrawArrowDown, 253, 254, LightBlue, 8);
        draw::step(DrawArrowUp, 325, 246, LightBlue, 8);
        draw::step(DrawArrowHeadAt, 216, 92, 12.0f, LightBlue, 8);
        draw::step(DrawArrowHeadAt, 360, 89, 290.0f, LightBlue, 8);
        draw::line(0, 293, 263, 0, 0, 25, Black);
        box(285, 268, 3, 15, Black);
        text(273, 258, QStringLiteral("-"), Black);
        text(303, 258, QStringLiteral("+"), Black);
    }
    // From the left lead the wire reaches 285, skips 10 units for the plates and runs from 295 to
    // 325, where it rises to the right lead.
    draw::macro(252, 255, QStringLiteral("c9 d20 c0 r33 br10 r30 c9 u20"));
    draw::dotLarge(252, 275, Black);
    draw::dotLarge(325, 275, Black);
    text(450, 20, QStringLiteral("Card"), LightRed);
    draw::line(0, 445, 30, 0, -60, 40, LightRed);
    text(480, 120, QStringLiteral("Iron filings"), Grey);
    draw::line(0, 485, 135, 0, -70, 25, ButtonFace);
    text(200, 295, QStringLiteral("Conventional current flows + to -"), LightBlue);
}

// ---- sub-topic 3 ----

void ElectroMagnetism::DrawElectromagnet() {
    const bool energised = SwitchClosed != 0;
    const bool reversed = SupplyReversed != 0;
    // The horseshoe magnet lifting a ferrous object.
    draw::line(12, 450, 192, 0, 38, 2, LightBlue);
    arc(27, 469, 200, 30, ButtonFace, 1, 180);
    box(430, 200, 15, 50, ButtonFace);
    box(492, 200, 15, 50, ButtonFace);
    text(433, 238, QStringLiteral("N"), LightBlue);
    text(496, 238, QStringLiteral("S"), LightBlue);
    for (int j = 0; j <= 4; ++j) {
        draw::line(12, 428, static_cast<float>(195 + 9 * j), 0, 21, 3, LightBlue);
        draw::line(12, 490, static_cast<float>(195 + 9 * j), 0, 21, 3, LightBlue);
    }
    draw::line(12, 400, 240, 0, 30, -3, LightBlue);
    draw::line(12, 510, 234, 0, 30, 4, LightBlue);
    draw::dotLarge(400, 240, Magenta);
    draw::dotLarge(540, 238, Magenta);
    // The legs end at y = 200 + 50 = 250, so an energised magnet has the object touching its
    // poles; otherwise the object lies 30 units lower.
    const float objectTop = energised ? 250 : 280;
    box(408, objectTop, 125, 18, Red);
    text(413, objectTop + 2, QStringLiteral("Ferrous metal object."), Yellow);
    text(415, 300, QStringLiteral("Horseshoe magnet."), Black);

    // The relay.
    box(50, 200, 30, 60, Brown);
    box(45, 260, 80, 5, Black);
    for (const float x : {50.0f, 100.0f, 117.0f})
        draw::line(12, x, 265, 0, 0, 12, ButtonFace);
    for (int j = 0; j <= 7; ++j)
        draw::line(12, 47, static_cast<float>(210 + 7 * j), 0, 36, -5, LightBlue);
    draw::step(DrawArrowLeft, 112, 200, Red, 5);
    draw::line(12, 117, 195, 0, 0, 65, Grey);
    // Energised, the top of the moving contact arm shifts from 100 to 105 while its foot stays at
    // (100, 260), and its arrow tip moves from 105 to 110, close to the fixed contact's tip at
    // 112.
    if (energised) {
        draw::line(12, 53, 196, 0, 38, -5, LightRed);
        draw::line(-2, 0, 0, 0, 5, 40, LightRed);
        draw::line(-2, 0, 0, 0, 5, 0, LightRed);
        draw::step(DrawArrowRight, 110, 200, Red, 5);
        draw::line(12, 105, 195, 0, -5, 65, Grey);
    } else {
        draw::line(13, 53, 193, 0, 38, 0, LightRed);
        draw::line(-2, 0, 0, 0, 0, 40, LightRed);
        draw::line(-2, 0, 0, 0, 5, 0, LightRed);
        draw::step(DrawArrowRight, 105, 200, Red, 5);
        draw::line(12, 100, 195, 0, 0, 65, Grey);
    }
    text(47, 285, QStringLiteral("Relay switch."), Black);

    // The solenoid on its soft iron core.
    box(180, 70, 200, 30, LightMagenta);
    draw::line(0, reversed ? 240 : 235, 190, 0, 0, 25, Black);
    box(reversed ? 232 : 240, 195, 3, 15, Black);
    text(220, 185, reversed ? QStringLiteral("-") : QStringLiteral("+"), Black);
    text(250, 185, reversed ? QStringLiteral("+") : QStringLiteral("-"), Black);
    // Poles and field appear only while current flows. Outside the core the arrows run from N to
    // S: leftwards when N is on the right, rightwards when reversed. The loops are centred on 280,
    // the middle of the core.
    if (energised) {
        text(187, 75, reversed ? QStringLiteral("N") : QStringLiteral("S"), Yellow, 10, true);
        text(360, 75, reversed ? QStringLiteral("S") : QStringLiteral("N"), Yellow, 10, true);
        drawFieldLoops(280, 72, 97, 30, Grey);
        for (int k = 1; k <= 5; ++k) {
            for (const int y : {72 - 12 * k, 97 + 12 * k}) {
                if (reversed)
                    draw::step(DrawArrowRight, 288, static_cast<std::int16_t>(y), Grey, 8);
                else
                    draw::step(DrawArrowLeft, 278, static_cast<std::int16_t>(y), Grey, 8);
            }
        }
    }
    // The windings come after the core and loops so that they lie in front. Each turn is a half
    // circle over the top edge and a slanting stroke down the front, from x + 8 to x + 12; the
    // five turns start at 210, 243, 276, 309 and 342.
    for (int x = 210; x <= 360; x += 33) {
        arc(12, static_cast<float>(x), 70, 8, Black, 1, 180);
        draw::line(12, static_cast<float>(x + 8), 70, 0, 4, 30, Black);
    }
    // There are four lower half circles for five turns, since the last turn's foot, at 354, goes
    // to the supply lead instead.
    for (int x = 210; x <= 310; x += 33)
        arc(12, static_cast<float>(x + 20), 100, 8, Black, 180, 360);
    // The circuit drops from (200, 100) to y = 203, skips the cell's plates between 235 and 240
    // and the button between 298 and 328, and climbs at 355 to the last turn.
    draw::macro(200, 100, QStringLiteral("w1 c0 d103 r35 br5 r58 br30 r27 u103"));
    draw::step(DrawPushButton, 300, 187, SwitchClosed, QStringLiteral("S1"));
}
