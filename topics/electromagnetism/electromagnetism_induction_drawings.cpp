// The magnetism drawings of induction: by a moving permanent magnet, by a changing current in
// a primary coil, and self induction with its back EMF.
#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/format/double_result.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "platform/values/whole_numbers.h"
#include "topics/electromagnetism/ElectroMagnetism.h"
#include "topics/electromagnetism/electromagnetism_drawing.h"
#include "topics/electromagnetism/magnetism_calculations.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using namespace electromagnetism_drawing;

// ---- the coil and meter of sub-topics 7 and 8 ----

std::int16_t ElectroMagnetism::drawFluxAfterDifferential(std::int16_t y, TextStyle style) {
    // The fraction's bar is as long as "dt", with the "d" centred over it; the fraction's place
    // follows its label, which a printer sets wider than the screen, so the symbol is placed
    // from where the fraction ended, not at a fixed x.
    constexpr std::int16_t Radius = 4;
    // This has to run straight after the fraction it completes, with the same style, because the
    // position comes from the last thing drawn and the widths from the style.
    const std::int16_t barEnd = draw::afterLast();
    const std::int16_t overhang = (draw::textWidth(QStringLiteral("dt"), style) -
                                   draw::textWidth(QStringLiteral("d"), style)) /
                                  2;
    // The right edge of the "d" is at barEnd - overhang, and the circle starts one unit after it.
    // With barEnd = 450, "dt" 10 wide and "d" 5 wide, the overhang is 5 / 2 = 2 in whole numbers,
    // the centre is 453 and the circle covers 449 to 457.
    const std::int16_t centre = barEnd - overhang + Radius + 1;
    DrawFluxSymbol(centre, y, style.colour);
    // The caller's next text starts 3 units past the circle, at 460 in that example.
    return centre + Radius + 3;
}

// The leads are common to sub-topics 7 and 8 and depend on the positions in drawTurnEnds and
// DrawGalvanometer.
void ElectroMagnetism::drawCoilAndMeterLeads() {
    // The left lead ends at its turn's end circle rather than running through its sign.
    draw::macro(250, 225, QStringLiteral("c4 u5 br81 u20 d25"));
    // The wire goes left to 180, down 60 and right to 240, skips 100 units and returns from 400 to
    // 330. The skip is the width of the meter's frame, 240 to 340, so the leads end at its sides.
    draw::macro(250, 225, QStringLiteral("c0 l70 d60 r60 br100 r60 u60 l70"));
    draw::dotLarge(250, 225, Magenta);
    draw::dotLarge(330, 225, Magenta);
}

void ElectroMagnetism::drawSecondaryTurns(bool behindPrimaryEnds) {
    // The primary's turn ends (circles about y 95 and 175) stand in front of the secondary:
    // its turns pass behind them, broken off across those rows.
    constexpr float Bottom = 205;
    constexpr float Top = 65;
    // The breaks, 181 to 169 and 101 to 89, reach 6 units either side of the circle rows at 175
    // and 95, one more than the circles' radius of 5.
    const std::vector<std::pair<float, float>> pieces =
        behindPrimaryEnds ? std::vector<std::pair<float, float>>{{205, 181}, {169, 101}, {89, 65}}
                          : std::vector<std::pair<float, float>>{{Bottom, Top}};
    for (int i = 1; i <= 8; ++i) {
        const auto x = static_cast<float>(240 + 10 * i);
        // All pieces take their x from the same slanted line, so a broken turn still reads as one
        // straight wire. The first turn starts at x = 250 at the bottom, is at about 252 where y =
        // 181, and ends at 262 at the top.
        const auto xAt = [&](float y) { return x + 12 * (Bottom - y) / (Bottom - Top); };
        for (const auto& [from, to] : pieces)
            draw::line(12, xAt(from), from, -1, xAt(to), to, Red);
    }
}

void ElectroMagnetism::drawTurnEnds() {
    // There are eight circles in each row to match the eight turns: the turn ends at the top are
    // 262 to 332, and those at the bottom are 12 further left, 250 to 320, which is the lean of
    // the turns.
    for (int x = 262; x <= 332; x += 10) {
        draw::circle(0, static_cast<float>(x), 56, 5, Black);
        draw::circle(0, static_cast<float>(x - 12), 215, 5, Black);
    }
}

void ElectroMagnetism::drawInducedCharges(bool plusAtTop) {
    // A "+" printed 3 left of and 5 above a turn end's centre stands in the middle of its
    // circle, its arms clear of the outline (so do the other pages' signs, below).
    for (int x = 262; x <= 332; x += 10) {
        // The offsets follow from the circles in drawTurnEnds, whose centres are (x, 56) and (x -
        // 12, 215). A "+" goes 3 left and 5 up, a "-" 1 left and 7 up: the lower "+" is therefore
        // at x - 15 and 210, the lower "-" at x - 13 and 208. Moving the circles means moving
        // these too.
        const auto fx = static_cast<float>(x);
        if (plusAtTop) {
            text(fx - 3, 51, QStringLiteral("+"), Black);
            text(fx - 13, 208, QStringLiteral("-"), Black);
        } else {
            text(fx - 1, 49, QStringLiteral("-"), Black);
            text(fx - 15, 210, QStringLiteral("+"), Black);
        }
    }
}

// The centre-zero meter, its needle at `angle` degrees (45 leans right, 135 left).
void ElectroMagnetism::DrawGalvanometer(float angle) {
    // These two calls take radians, unlike arc below, which takes degrees. The white outline runs
    // from 45 to 135 degrees and the coloured one from 42 to 140.
    draw::circle(13, 290, 305, 62, White, 0.785398f, 2.356194f);
    draw::circle(0, 290, 305, 60, LightMagenta, 0.733038f, 2.443461f);
    // The face is the upper half of the disc: the needle only swings above the pivot, and the
    // lower half would reach below the picture.
    arc(-4, 290, 305, 53, White, 0, 180);
    text(270, 270, QStringLiteral("Current"), Red);
    draw::step(DrawPhasor, std::int16_t{12}, std::int16_t{290}, std::int16_t{305}, std::int16_t{50},
               angle, Black, std::int16_t{0});
    draw::line(12, 240, 250, 0, 100, 60, Grey, QStringLiteral("B"));
}

// The primary current growing and falling; the curve of the present state highlighted.
void ElectroMagnetism::DrawPrimaryCurrentCurves() {
    // A closed switch means a falling current here and in DrawElectromagneticInduction. The curve
    // that doesn't apply stays visible in the button face colour.
    const bool falling = SwitchClosed != 0;
    draw::line(0, -20, 125, 0, 150, 0, Black);
    draw::line(0, -20, 25, 0, 0, 100, Black);
    // The small tolerance keeps the last point: adding 0.01 over and over can land slightly above
    // 1.6, and a bare comparison would then stop one step early.
    for (float t = 0; t <= 1.6f + 1e-4f; t += 0.01f) {
        // The value falls from 2.5 to about 1.525, so y goes from 115 to about 17.5. As y grows
        // downwards, this is the curve that climbs, from x = -20 to 60.
        const auto v = static_cast<float>(1.5 + std::pow(10.0, -t));
        plotPoint(*Picture1, 50 * t - 20, 100 * v - 135, falling ? ButtonFace : Blue);
    }
    for (float t = 0; t <= 1.6f + 1e-4f; t += 0.01f) {
        // Here the value grows from 0.5 to about 1.475, so y goes from 22 down the picture to
        // about 119.5. It starts at x = 60, where the rising curve ended.
        const auto v = static_cast<float>(1.5 - std::pow(10.0, -t));
        plotPoint(*Picture1, 50 * t + 60, 100 * v - 28, falling ? Green : ButtonFace);
    }
}

// ---- sub-topic 7 ----

void ElectroMagnetism::DrawPermanentMagnetInduction() {
    Values& v = values;
    const bool movingIn = SwitchClosed != 0;
    drawCoilAndMeterLeads();
    // The clamp limits where the magnet is drawn and leaves the stored position alone. At 90 the
    // magnet ends at 230, 10 units short of the coil; at 220 its N end reaches 360, past the
    // coil's right side at 340.
    const auto p = static_cast<float>(std::clamp<std::int16_t>(v.MagnetPosition, 90, 220));
    box(p, 120, 140, 30, ButtonFace);
    box(p, 120, 30, 30, LightRed);
    box(p + 110, 120, 30, 30, LightBlue);
    box(p, 120, 140, 30, Black, QStringLiteral("B"));
    text(p + 7, 125, QStringLiteral("S"), Yellow, 14, true);
    text(p + 116, 125, QStringLiteral("N"), Yellow, 14, true);
    box(240, 70, 100, 130, Black, QStringLiteral("B"));
    // The turns come after the magnet so that they cross in front of it when it is inside the
    // coil.
    drawSecondaryTurns(false);
    text(380, 160, QStringLiteral("The meter is shown to indicate"), Black);
    text(380, 170, QStringLiteral("the direction of current only, "), Black);
    text(380, 180, QStringLiteral("see topic notes."), Black);
    text(45, 292, QStringLiteral("Current meter, centre zero. 5ohms "), Black);
    text(95, 304, QStringLiteral("(Galvanometer)"), Black);
    drawTurnEnds();
    // The coil's left end always works against the movement. An approaching N pole meets an
    // induced N, which repels it, and a departing one leaves an induced S, which pulls it back.
    if (movingIn) {
        text(60, 170, QStringLiteral("direction of movement >>"), Magenta, 8, true);
        text(230, 205, QStringLiteral("N"), LightBlue, 8, true);
        text(340, 205, QStringLiteral("S"), LightRed, 8, true);
    } else {
        text(60, 170, QStringLiteral("<< direction of movement "), Magenta, 8, true);
        text(230, 205, QStringLiteral("S"), LightRed, 8, true);
        text(340, 205, QStringLiteral("N"), LightBlue, 8, true);
    }
    // The charges and the needle have to change together: "+" at the top goes with a needle at 45
    // degrees, "-" at the top with 135. DrawElectromagneticInduction keeps the same pairing.
    drawInducedCharges(movingIn);
    DrawGalvanometer(movingIn ? 45 : 135);
    text(20, 20, QStringLiteral("flux = ") + FormatFlux(v.Flux), Grey);
    text(20, 35, QStringLiteral("time = ") + FormatTime(v.ChangeTime), Magenta);
    text(20, 50, QStringLiteral("turns = ") + FormatDecimal(v.Turns, -1), Green);
    text(20, 65, QStringLiteral("Coil resistance = ") + FormatResistance(v.CoilResistance), Red);

    const MagnetismInduction m =
        magnetismInduction(v.Flux, v.ChangeTime, v.Turns, v.CoilResistance);
    // The spaces after the "d" hold the place where the flux symbol is drawn by the next call.
    draw::fraction(200, 10, QStringLiteral("Average rate of flux change"), QStringLiteral("d   "),
                   QStringLiteral("dt"), plainText(Cyan));
    // The result starts at 455 at the earliest and moves right only when the fraction ends further
    // along: a returned 448 gives 455, a returned 460 stays 460.
    const std::int16_t rateX =
        std::max<std::int16_t>(455, drawFluxAfterDifferential(9, plainText(Cyan)));
    text(rateX, 10, QStringLiteral(" = ") + FormatFlux(m.rate) + QStringLiteral("/sec"), Cyan);
    text(470, 300, QStringLiteral("d = change"), Grey);
    text(200, 30,
         QStringLiteral("EMF across coil = -No.turns ") + Times +
             QStringLiteral(" rate of flux change = ") +
             magnetismNegative(m.emf, FormatVoltage(m.emf)),
         Brown);
    // Drawing the page also updates the shared conductor current, so the method is not purely a
    // picture routine.
    v.ConductorCurrent = singleOrInfinity(m.current);
    draw::fraction(380, 80, QStringLiteral("I"), QStringLiteral("-EMF across coil"),
                   QStringLiteral("Coil + meter resistance"), plainText(Blue));
    text(389, 105, QStringLiteral(" = ") + magnetismNegative(m.current, FormatCurrent(m.current)),
         Blue);

    // From here on the output goes to the calculation box, with positions counted from its own
    // corner.
    useCalcbox();
    const QList<WorkedLine> lines =
        magnetismInductionLines(v.Flux, v.ChangeTime, v.Turns, v.CoilResistance, m);
    draw::workedLines(10, 25, lines, CalculationText);
}

// ---- sub-topic 8 ----

void ElectroMagnetism::DrawElectromagneticInduction() {
    const bool falling = SwitchClosed != 0;
    DrawPrimaryCurrentCurves();
    // The secondary's outline; its sides break off behind the primary's lower turn ends.
    draw::line(0, 240, 70, 0, 100, 0, Black);
    draw::line(0, 240, 200, 0, 100, 0, Black);
    // The break between 169 and 181 is the same one drawSecondaryTurns leaves for the lower
    // circles, so outline and turns stop at the same heights.
    for (const float side : {240.0f, 340.0f}) {
        draw::line(0, side, 70, -1, side, 169, Black);
        draw::line(0, side, 181, -1, side, 200, Black);
    }
    box(210, 120, 165, 30, ButtonFace);
    // The primary is drawn over the leads: its sixteen turns start at 210 to 360 and lean 12 to
    // the right, which puts their upper ends at 222 to 372, straight below the upper circles.
    drawCoilAndMeterLeads();
    for (int i = 1; i <= 16; ++i)
        draw::line(12, static_cast<float>(200 + 10 * i), 165, 0, 12, -60, Cyan);
    // The supply wires start from the far end of the last turn.
    draw::macro(372, 105 * YScale - 30, QStringLiteral("c3 d90 l290 bu30 r126"));
    text(80, 145, QStringLiteral("+"), Black, 12);
    text(80, 195, QStringLiteral("-"), Black, 12);
    // The lower circles are again 12 to the left of the upper ones. This row has sixteen of them,
    // against the secondary's eight, with the same spacing of 10.
    for (int x = 222; x <= 372; x += 10) {
        draw::circle(0, static_cast<float>(x), 95, 5, Blue);
        draw::circle(0, static_cast<float>(x - 12), 175, 5, Blue);
    }
    // The primary's signs and its poles below don't depend on `falling`: the current shrinks or
    // grows but keeps its direction. Only what is induced in the secondary reverses.
    for (int x = 222; x <= 372; x += 10) {
        text(static_cast<float>(x - 1), 88, QStringLiteral("-"), Blue);
        text(static_cast<float>(x - 15), 170, QStringLiteral("+"), Blue);
    }
    text(380, 150, QStringLiteral("N"), LightBlue, 8, true);
    text(190, 150, QStringLiteral("S"), LightRed, 8, true);
    drawSecondaryTurns(true);
    text(145, 304, QStringLiteral("Galvanometer"), Black);
    drawTurnEnds();
    // The same two colours mark the active curve in DrawPrimaryCurrentCurves, which ties the
    // wording and arrows to that curve.
    const std::int32_t currentColour = falling ? Green : Blue;
    text(90, 140,
         falling ? QStringLiteral("Reducing current.") : QStringLiteral("Increasing current."),
         currentColour);
    text(430, 120, QStringLiteral("Changing magnetic field"), Black);
    text(430, 130,
         falling ? QStringLiteral("collapsing across the") : QStringLiteral("expanding across the"),
         Black);
    text(430, 140, QStringLiteral("secondary coil."), Black);
    draw::line(0, 100, 155, 0, 70, 0, currentColour);
    draw::step(DrawArrowRight, 170, 155, currentColour, 8);
    draw::line(0, 100, 205, 0, 70, 0, currentColour);
    draw::step(DrawArrowLeft, 100, 205, currentColour, 8);
    // A growing field is opposed, so the secondary's N faces the primary's S end on the left. A
    // collapsing field is supported, so the secondary's poles then lie the same way round as the
    // primary's.
    text(230, 205, falling ? QStringLiteral("S") : QStringLiteral("N"),
         falling ? LightRed : LightBlue, 8, true);
    text(340, 205, falling ? QStringLiteral("N") : QStringLiteral("S"),
         falling ? LightBlue : LightRed, 8, true);
    drawInducedCharges(!falling);
    // The needle leans right for a growing current and left for a falling one, in step with the
    // charges set just above.
    DrawGalvanometer(falling ? 135 : 45);
}

// ---- sub-topic 9 ----

void ElectroMagnetism::DrawSelfInduction() {
    Values& v = values;
    // A closed switch means a growing current on this page, the reverse of sub-topic 8, so the
    // condition can't be copied between them.
    const bool increasing = SwitchClosed != 0;
    vb::skipOnError([&] { Trigger[1].SetEnabled(false); });
    // The left lead slopes to (140, 200), the first lower conductor. The pen then jumps to (250,
    // 100), the last upper conductor, and the right lead goes from there to the dot at 340.
    draw::macro(50, 150, QStringLiteral("c0 r70 m+20,50 br110 bu100 m+20,50 r70"));
    draw::dotLarge(50, 150, Cyan);
    draw::dotLarge(340, 150, Cyan);
    for (int x = 150; x <= 250; x += 25)
        draw::macro(static_cast<float>(x), 100, QStringLiteral("w20 c11 m-10,+100"));
    // The rings get a loop of their own, finished before the conductors are filled. A ring of
    // radius 28 passes 3 units beyond the next conductor's centre, 25 away, so drawing ring and
    // conductor in one pass would cut later rings across finished conductors.
    for (int x = 150; x <= 250; x += 25) {
        const auto fx = static_cast<float>(x);
        draw::circle(2, fx, 100, 28, Blue);
        draw::circle(2, fx - 10, 200, 28, Blue);
        draw::circle(2, fx, 100, 14, LightRed);
        draw::circle(2, fx - 10, 200, 14, LightRed);
    }
    for (int x = 150; x <= 250; x += 25) {
        const auto fx = static_cast<float>(x);
        const auto ix = static_cast<std::int16_t>(x);
        // The conductors' ends are a unit wider than the turn ends of the other pages: the
        // "+" fills a circle of 5 to within a pixel of its outline.
        filledCircle(*Picture1, fx, 100, 6, Black, LightCyan);
        text(fx - 2, 94, QStringLiteral("-"), Black);
        filledCircle(*Picture1, fx - 10, 200, 6, Black, LightCyan);
        text(fx - 13, 195, QStringLiteral("+"), Black);
        // The arrows on the outer rings run left over the top of the upper row and right over the
        // top of the lower row, so the fields of the two rows turn opposite ways, as their signs
        // do.
        draw::step(DrawArrowLeft, static_cast<std::int16_t>(ix - 3), 77, Blue, 6);
        draw::step(DrawArrowRight, static_cast<std::int16_t>(ix + 3), 122, Blue, 6);
        draw::step(DrawArrowRight, static_cast<std::int16_t>(ix - 10), 177, Blue, 6);
        draw::step(DrawArrowLeft, static_cast<std::int16_t>(ix - 13), 223, Blue, 6);
        draw::step(DrawArrowRight, static_cast<std::int16_t>(ix + 3), 89, LightRed, 5);
        draw::step(DrawArrowLeft, static_cast<std::int16_t>(ix - 13), 189, LightRed, 5);
    }
    text(130, 45, QStringLiteral("Induced current direction"), LightRed);
    for (int x = 150; x <= 250; x += 25) {
        const auto fx = static_cast<float>(x);
        draw::circle(0, fx, 65, 5, LightRed);
        draw::circle(0, fx - 10, 235, 5, LightRed);
        // The conductors above carry "-" in the upper row and "+" in the lower. A growing current
        // gets the opposite induced signs and a falling one the same signs, which shows opposing
        // and aiding.
        if (increasing) {
            text(fx - 3, 60, QStringLiteral("+"), LightRed);
            text(fx - 11, 228, QStringLiteral("-"), LightRed);
        } else {
            text(fx - 1, 58, QStringLiteral("-"), LightRed);
            text(fx - 13, 230, QStringLiteral("+"), LightRed);
        }
    }
    // Both curves run from x = 375 to 455. The growing one climbs from y = 300 to about 251, and
    // the falling one drops from 240 to about 298; each flattens as the power of ten dies away.
    for (float t = 0; t <= 1.6f + 1e-4f; t += 0.01f) {
        const double decade = std::pow(10.0, -t);
        if (increasing)
            plotPoint(*Picture1, 50 * t + 375, 100 * static_cast<float>(1.5 + 0.5 * decade) + 100,
                      Blue);
        else
            plotPoint(*Picture1, 50 * t + 375, 100 * static_cast<float>(1.5 - 0.6 * decade) + 150,
                      Blue);
    }
    draw::macro(370, 240, QStringLiteral("c0 d70 r100"));
    text(20, 124,
         increasing ? QStringLiteral("Increasing main current")
                    : QStringLiteral("Reducing main current"),
         Blue);
    draw::line(0, 20, 142, 0, 60, 0, Blue);
    draw::step(DrawArrowRight, 80, 142, Blue, 8);
    // The main arrow above points right in both cases, so only the induced arrow turns: left when
    // it opposes, right when it aids.
    if (increasing) {
        draw::line(0, 60, 160, 0, 60, 0, LightRed);
        draw::step(DrawArrowLeft, 60, 161, LightRed, 8);
        text(20, 165, QStringLiteral("Opposing induced"), LightRed);
    } else {
        draw::line(0, 20, 160, 0, 60, 0, LightRed);
        draw::step(DrawArrowRight, 80, 160, LightRed, 8);
        text(20, 165, QStringLiteral("Aiding induced"), LightRed);
    }
    text(45, 175, QStringLiteral("current"), LightRed);
    const QStringList explanation =
        increasing
            ? QStringList{QStringLiteral("Each winding has a magnetic field which"),
                          QStringLiteral("which cuts the other windings, inducing a current"),
                          QStringLiteral("in opposition to the main one. This slows current"),
                          QStringLiteral("growth producing the exponential waveform.")}
            : QStringList{QStringLiteral("Reducing the previous main current causes"),
                          QStringLiteral("the induced current to reverse which tries"),
                          QStringLiteral("to prevent a fall in the main current.")};
    for (int k = 0; k < explanation.size(); ++k)
        text(60, static_cast<float>(250 + 10 * k), explanation[k], Brown);
    text(320, 20, QStringLiteral("flux = ") + FormatFlux(v.Flux), Grey);
    text(320, 35, QStringLiteral("time = ") + FormatTime(v.ChangeTime), Magenta);
    text(320, 50, QStringLiteral("turns = ") + FormatDecimal(v.Turns, -1), Green);
    text(320, 65, QStringLiteral("Coil resistance = ") + FormatResistance(v.CoilResistance), Brown);

    const MagnetismBackEmf b = magnetismBackEmf(v.Flux, v.ChangeTime, v.Turns, v.CoilResistance);
    // The same shared field is written as in DrawPermanentMagnetInduction, so it holds the result
    // of whichever of the two pages was drawn last.
    v.ConductorCurrent = singleOrInfinity(b.current);
    // The fraction's own equals sign is hidden because the label already contains one, before the
    // -N.
    draw::fraction(320, 90, QStringLiteral("-EMF across coil = -N ") + Times, QStringLiteral("d "),
                   QStringLiteral("dt"), plainText(Red), draw::Equals::Hidden);
    // The symbol is drawn while the text's x is being worked out, so it lands directly after the
    // fraction. A drawing call put between the two would shift it.
    text(drawFluxAfterDifferential(88, plainText(Red)), 90,
         QStringLiteral(" = ") + FormatVoltage(b.backEmf), Red);
    draw::fraction(320, 120, QStringLiteral("I"), QStringLiteral("-EMF across coil"),
                   QStringLiteral("Coil resistance"), plainText(Blue));
    text(440, 120, QStringLiteral(" = ") + FormatCurrent(b.current), Blue);

    useCalcbox();
    const QList<WorkedLine> lines =
        magnetismBackEmfLines(v.Flux, v.ChangeTime, v.Turns, v.CoilResistance, b);
    // The two lines are placed one by one, 30 units apart, so the list must hold at least two
    // entries.
    draw::workedLine(10, 25, lines[0], CalculationText);
    draw::workedLine(10, 55, lines[1], CalculationText);
}
