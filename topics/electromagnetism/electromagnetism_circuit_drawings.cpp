// The magnetism drawings of magnetic circuits, closed and with an air gap, and of the force on
// a conductor in a magnetic field.
#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/format/carried_operand.h"
#include "common/format/double_result.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/whole_numbers.h"
#include "topics/electromagnetism/ElectroMagnetism.h"
#include "topics/electromagnetism/electromagnetism_drawing.h"
#include "topics/electromagnetism/magnetism_calculations.h"

#include <cmath>

using namespace electromagnetism_drawing;

// ---- sub-topics 4 and 5 ----

// The iron core with its window, the flux path and the winding; with an air gap cut out of
// the bottom limb.
void ElectroMagnetism::drawCoredCoil(bool airGap) {
    // Later shapes paint over earlier ones, so the order is iron, then window, then gap. The outer
    // box spans 340 to 520 by 100 to 300 and the window 390 to 470 by 140 to 260, which leaves
    // side limbs 50 wide and top and bottom limbs 40 high.
    box(340, 100, 180, 200, ButtonFace);
    box(340, 100, 180, 200, Blue, QStringLiteral("B"));
    box(390, 140, 80, 120, White);
    box(390, 140, 80, 120, Blue, QStringLiteral("B"));
    if (airGap) {
        // The gap runs from 260 to 300, the full height of the bottom limb, so it must move with
        // the core. It also wipes out the blue edges there, and the two black lines that follow
        // redraw its sides at 417 and 442.
        box(417, 260, 25, 40, White);
        draw::line(0, 417, 260, 0, 0, 40, Black);
        draw::line(0, 442, 260, 0, 0, 40, Black);
        draw::line(0, 417, 302, 0, 0, 15, Black);
        draw::line(0, 442, 302, 0, 0, 15, Black);
        draw::macro(391, 310, QStringLiteral("c12 r25 br28 r25"));
        draw::step(DrawArrowRight, 416, 310, LightRed, 6);
        draw::step(DrawArrowLeft, 444, 310, LightRed, 6);
        // This length is fixed text. magnetismCircuit is told only that there is a gap, not how
        // long it is, so the label does not follow any input.
        text(475, 304, QStringLiteral("0.5cm air gap"), LightRed);
    }
    // The loop runs from 360 to 500 across and from 125 to 282 down, which keeps it inside all
    // four limbs. It is drawn after the gap so that the flux is seen to cross it.
    draw::line(4, 360, 125, 0, 140, 157, Black, QStringLiteral("B"));
    // Ten strokes, 12 apart, wind the left limb. Each is 56 wide on a limb of 50, so it sticks out
    // 3 on either side and looks wrapped round the iron.
    for (int k = 0; k <= 9; ++k)
        draw::line(12, 337, static_cast<float>(150 + 12 * k), 0, 56, -5, LightBlue);
    draw::line(12, 300, 154, 0, 40, -5, LightBlue);
    // This link crosses the window from the foot of the left coil to the foot of the right one,
    // joining the two in series between the terminal dots.
    draw::line(12, 395, 254, 0, 72, 0, LightBlue);
    for (int k = 0; k <= 8; ++k)
        draw::line(12, 467, static_cast<float>(150 + 12 * k), 0, 56, 5, LightBlue);
    draw::line(12, 522, 140, 0, 40, -5, LightBlue);
    draw::dotLarge(300, 154, LightMagenta);
    draw::dotLarge(562, 135, LightMagenta);
}

// The formulas in words on the picture, each with its result.
void ElectroMagnetism::drawCircuitFormulas(bool airGap) {
    const Values& v = values;
    const MagnetismCircuit c =
        magnetismCircuit(v.FluxLines, v.PathLength, v.FieldStrength, v.CoreSize, v.Turns, airGap);
    // Drawing has a side effect here: the current found for the circuit is stored in the window's
    // values, and DrawForceOnConductor reads the same field for its conductor.
    values.ConductorCurrent = singleOrInfinity(c.current);
    // A flux density without a value is "undefined", with no unit after it.
    const QString density = std::isfinite(c.fluxDensity)
                                ? QStringLiteral("= ") + FormatDecimalOfResult(c.fluxDensity, -1) +
                                      QStringLiteral(" lines per cm") + Squared
                                : QStringLiteral("= ") + FormatDecimalOfResult(c.fluxDensity, -1);
    const auto formula = [](std::int16_t y, const QString& label, const QString& numerator,
                            const QString& denominator, const QString& result,
                            std::int32_t colour) {
        // The row comes entirely from `y`, so the calls below can be made in any order; in the
        // closed circuit the second call lands above the first.
        draw::workedLine(
            -10, y,
            {.label = label, .numerator = numerator, .denominator = denominator, .text = result},
            plainText(colour));
    };
    // "Reluctance = 1/permeability × length/core size", its result after it or at `resultAt`.
    const auto reluctance = [](std::int16_t y, const QString& label, const QString& permeability,
                               const QString& length, const QString& result, std::int32_t colour,
                               std::optional<QPoint> resultAt) {
        draw::fraction(-10, y, label, QStringLiteral("1"), permeability, plainText(colour));
        // afterLast places this fraction after the one just drawn, so no other drawing may come
        // between the two. Hiding its equals sign makes both fractions read as one product.
        draw::fraction(draw::afterLast(10), y, Times, length, squareCm(), plainText(colour),
                       draw::Equals::Hidden);
        // With a position given, the result goes there instead of on the fraction's own row. The
        // air gap rows use this to put it 25 lower, for example 105 for the fraction at 80.
        if (resultAt.has_value())
            text(static_cast<float>(resultAt->x()), static_cast<float>(resultAt->y()), result,
                 colour);
        else
            draw::text(draw::afterLast(10), y, result, plainText(colour));
    };
    const QString permeability = QStringLiteral("permeability (") + Micro + QLatin1Char(')');
    const QString fluxLinesTimes = QStringLiteral("No flux lines ") + Times;
    if (!airGap) {
        formula(190, permeability, QStringLiteral("Flux density (B)"),
                QStringLiteral("Field strength (H)"),
                QStringLiteral("= ") + FormatDecimalOfResult(c.permeability, -1), Red);
        formula(160, QStringLiteral("Flux density (B)"), QStringLiteral("No flux lines"),
                coreSizeCm(), density, Magenta);
        reluctance(220, QStringLiteral("Reluctance"), QStringLiteral("permeability"),
                   QStringLiteral("length of path"),
                   QStringLiteral("= ") + FormatDecimalOfResult(c.ironReluctance, 0), Blue,
                   std::nullopt);
        // Each result feeds a later row. By the formulas shown, 1257 lines and a reluctance of 2
        // give 1257 x 2 / 1.257 = 2000 ampere turns, and 500 turns then need 4 A.
        formula(250, QStringLiteral("Ampere turns"), fluxLinesTimes + QStringLiteral(" Reluctance"),
                QStringLiteral("1.257"),
                QStringLiteral("= ") + FormatDecimalOfResult(c.ampereTurns, -1), LightRed);
        formula(280, QStringLiteral("Current I"), QStringLiteral("Ampere turns"),
                QStringLiteral("No. turns"), QStringLiteral("= ") + FormatCurrent(c.current),
                Green);
    } else {
        formula(50, permeability, QStringLiteral("Flux density (B)"),
                QStringLiteral("Field strength (H)"),
                QStringLiteral("= ") + FormatDecimalOfResult(c.permeability, -1), Red);
        formula(20, QStringLiteral("Flux density (B)"), QStringLiteral("No flux lines"),
                coreSizeCm(), density, Magenta);
        reluctance(80, QStringLiteral("Reluctance (iron)"), QStringLiteral("permeability 'iron'"),
                   QStringLiteral("length of iron path"),
                   QStringLiteral("= ") + FormatDecimalOfResult(c.ironReluctance, 0), Grey,
                   QPoint(109, 105));
        reluctance(130, QStringLiteral("Reluctance (air)"), QStringLiteral("permeability 'air'"),
                   QStringLiteral("length of air path"),
                   QStringLiteral("= ") + FormatDecimalOfResult(c.airReluctance, 0), LightRed,
                   QPoint(103, 155));
        // The flux crosses iron and air one after the other, so their reluctances add, as
        // resistances do in series. The ampere turns below use this sum, not the iron's share
        // alone.
        text(-10, 180,
             QStringLiteral("Total reluctance = for air + for iron = ") +
                 FormatDecimalOfResult(c.totalReluctance, 0),
             Cyan);
        // Drawn directly rather than through `formula`, because the result has its own row at 240
        // and does not follow the fraction.
        draw::fraction(-10, 215, QStringLiteral("Ampere turns"),
                       fluxLinesTimes + QStringLiteral(" Total Reluctance"),
                       QStringLiteral("1.257"), plainText(LightBlue));
        text(88, 240, QStringLiteral("= ") + FormatDecimalOfResult(c.ampereTurns, -1), LightBlue);
        formula(265, QStringLiteral("Current I"), QStringLiteral("Ampere turns"),
                QStringLiteral("No. turns"), QStringLiteral("= ") + FormatCurrent(c.current), Blue);
    }

    // Drawing from here on goes to the calculation box with coordinates of its own, so everything
    // for the picture must be drawn first. That is why both callers call this method last.
    useCalcbox();
    const QList<MagnetismLine> lines = magnetismCircuitLines(
        v.FluxLines, v.PathLength, v.FieldStrength, v.CoreSize, v.Turns, airGap, c);
    // There is one row for each formula on the picture: seven with the gap, which adds the air and
    // total reluctances, and five without.
    const QList<std::int16_t> rows = airGap ? QList<std::int16_t>{30, 60, 90, 130, 160, 190, 220}
                                            : QList<std::int16_t>{25, 60, 95, 130, 165};
    // The shorter list ends the loop, so a missing line or row is never indexed. A line without a
    // row is silently left out, so a new line needs a new row too.
    for (int k = 0; k < lines.size() && k < rows.size(); ++k)
        drawPieces(10, rows[k], lines[k], CalculationText);
}

void ElectroMagnetism::DrawClosedMagneticCircuit() {
    const Values& v = values;
    // All three fills come before any outline. The pieces touch at x = 70 and x = 180, and a fill
    // drawn after its neighbour's outline would cover the shared edge.
    for (const auto& [x, y, w, h] :
         {std::array<float, 4>{40, 40, 30, 60}, {180, 40, 30, 60}, {70, 40, 110, 25}})
        box(x, y, w, h, ButtonFace);
    for (const auto& [x, y, w, h] :
         {std::array<float, 4>{40, 40, 30, 60}, {180, 40, 30, 60}, {70, 40, 110, 25}})
        box(x, y, w, h, Black, QStringLiteral("B"));
    box(40, 100, 170, 25, Grey);
    box(40, 100, 170, 25, Black, QStringLiteral("B"));
    text(73, 112, QStringLiteral("permanent magnet"), White);
    text(47, 110, QStringLiteral("N"), White, 8, true);
    text(194, 110, QStringLiteral("S"), White, 8, true);
    text(80, 42, QStringLiteral("soft iron pieces"), Black);
    // The loop passes through the top piece at y = 54 and the magnet at y = 111, showing the flux
    // closing through iron all the way round.
    draw::line(4, 55, 54, 0, 140, 57, Black, QStringLiteral("B"));
    text(55, 135, QStringLiteral("Closed magnetic circuit."), Black);
    drawCoredCoil(false);
    text(360, 105, QStringLiteral("closed iron core, no poles."), Black);
    text(300, 15, QStringLiteral("No flux lines = ") + FormatDecimal(v.FluxLines, -1), Black);
    text(300, 30, QStringLiteral("Length of path L = ") + FormatLength(v.PathLength), Black);
    text(300, 45,
         QStringLiteral("Strength of magnetic field H = ") + FormatCarried(v.FieldStrength, 7),
         Black);
    text(300, 60, QStringLiteral("Core size = ") + FormatArea(v.CoreSize), Black);
    drawCircuitFormulas(false);
}

void ElectroMagnetism::DrawAirGapCircuit() {
    const Values& v = values;
    drawCoredCoil(true);
    text(355, 105, QStringLiteral("magnetic circuit with air gap"), Black);
    text(360, 15, QStringLiteral("No flux lines = ") + FormatDecimal(v.FluxLines, -1), Black);
    text(360, 30, QStringLiteral("Length of path l = ") + FormatLength(v.PathLength), Black);
    text(360, 45,
         QStringLiteral("Strength of magnetic field H = ") + FormatCarried(v.FieldStrength, 7),
         Black);
    text(360, 60, QStringLiteral("Core size = ") + FormatArea(v.CoreSize), Black);
    // Fixed text as well: no permeability of air is among the values passed to magnetismCircuit.
    text(360, 75, QStringLiteral("permeability of air = 1.0"), Black);
    drawCircuitFormulas(true);
}

// ---- sub-topic 6 ----

void ElectroMagnetism::DrawForceOnConductor() {
    const Values& v = values;
    // The flag here means the current is switched off.
    const bool flowing = SwitchClosed == 0;
    // Switching off zeroes only this local copy. The stored current is kept, so it is there again
    // when the switch goes back, and the text, the force and the worked line all use the same
    // figure.
    const float current = flowing ? v.ConductorCurrent : 0.0f;
    text(70, 75, QStringLiteral("Attracting permanent magnets"), Black);
    text(70, 85, QStringLiteral("held a small distance apart."), Black);
    if (!flowing) {
        draw::circle(0, 290, 130, 10, Grey);
        text(350, 20, QStringLiteral("Conductor placed in path of flux and"), Grey);
        text(350, 30, QStringLiteral("current is switched OFF. Its presence"), Grey);
        text(350, 40, QStringLiteral("having no effect on the magnetic field."), Grey);
        draw::line(0, 370, 55, 0, -75, 75, Grey);
        // With no current the seven lines run straight and evenly spaced from pole to pole, 230 to
        // 350, straight across the conductor.
        for (int y = 100; y <= 160; y += 10) {
            draw::line(2, 230, static_cast<float>(y), 0, 120, 0, Grey);
            draw::step(DrawArrowRight, 295, static_cast<std::int16_t>(y), Grey, 6);
        }
    } else {
        draw::circle(0, 80, 260, 10, Blue);
        text(74, 248, QStringLiteral("+"), Blue, 14, true);
        // Rings of radius 20, 30 and 40, with arrows right above the centre and left below it.
        // That is the clockwise field of a current flowing into the screen, which the "+" marks.
        for (int c = 2; c <= 4; ++c) {
            draw::circle(2, 80, 260, static_cast<float>(10 * c), Blue);
            draw::step(DrawArrowRight, 83, static_cast<std::int16_t>(263 - 9 * c), Blue, 6);
            draw::step(DrawArrowLeft, 77, static_cast<std::int16_t>(257 + 9 * c), Blue, 6);
        }
        text(140, 255, QStringLiteral("Electro-magnetic field around a"), Blue);
        text(140, 265, QStringLiteral("conductor carrying current."), Blue);
        text(275, 196, QStringLiteral("Force"), Red);
        // The three strokes meet at 440,225, and "n" brings the pen back there before the downward
        // one. The arrowheads at 400,200, 490,225 and 440,275 sit on their ends, so a change to
        // the string must move them too.
        draw::macro(400, 200, QStringLiteral("c1 m+40,25 c6 nr50 c4 d50"));
        draw::step(DrawArrowHeadAt, 400, 200, 300.0f, Blue, 6);
        text(375, 185, QStringLiteral("Current"), Blue);
        draw::step(DrawArrowRight, 490, 225, Brown, 6);
        text(500, 215, QStringLiteral("Flux"), Brown);
        draw::step(DrawArrowDown, 440, 275, Red, 6);
        text(425, 280, QStringLiteral("Force"), Red);
        text(350, 20, QStringLiteral("Conventional current flow through single"), Blue);
        text(350, 30, QStringLiteral("or multiple conductors, in a direction"), Blue);
        text(350, 40, QStringLiteral("towards the screen, i.e. + to -"), Blue);
        draw::line(0, 370, 55, 0, -75, 65, Blue);
        // The field bent up over the conductor, in dots.
        for (int b = 1; b <= 4; ++b) {
            const float r = 4 * static_cast<float>(b);
            // The range spans the space between the poles: x runs from about 230 at 45 to 348 at
            // 134, with 90 falling on the conductor's centre at about 290.
            for (int i = 45; i <= 134; ++i) {
                // The angle goes from 180 to 536 degrees, so the offset starts at +r, reaches -r
                // at the middle and returns to nearly +r. For b = 4, r is 16 and y goes from 146
                // up to 114 and back, just clearing the conductor's top at 120.
                const int o = vb::CInt(-vb::cosDegrees(4 * i) * r);
                draw::line(2, 170 + 1.33f * static_cast<float>(i),
                           90 + 2.5f * r + static_cast<float>(o), 0, 1, 0, Brown);
            }
        }
        // These heights lie close to the peaks of the four curves, at 96, 102, 108 and 114.
        for (const int a : {0, 5, 10, 15})
            draw::step(DrawArrowRight, 293, static_cast<std::int16_t>(98 + a), Brown, 6);
        draw::circle(0, 290, 130, 10, Blue);
        text(285, 117, QStringLiteral("+"), Blue, 14, true);
        // The force points down because the conductor's own field adds to the magnets' field above
        // it and opposes it below. The line ends at 193, where the arrowhead is placed.
        draw::line(0, 290, 143, 0, 0, 50, Red);
        draw::step(DrawArrowDown, 290, 193, Red, 7);
        // Two straight lines below against four crowded ones above show the weaker field on the
        // side the conductor is pushed towards.
        for (const float y : {150.0f, 160.0f}) {
            draw::line(2, 230, y, 0, 120, 0, Brown);
            draw::step(DrawArrowRight, 325, vb::CInt(y), Grey, 6);
        }
    }
    // The poles are common to both switch states and are painted last, so they cover field dots
    // that start just inside the left one.
    box(130, 100, 100, 60, LightBlue);
    box(350, 100, 100, 60, LightRed);
    text(200, 117, QStringLiteral("N"), Yellow, 18);
    text(360, 117, QStringLiteral("S"), Yellow, 18);
    text(-10, 5,
         QStringLiteral("B = flux density in tesla = ") + FormatDecimal(v.FluxDensity, -1) +
             QStringLiteral("T"),
         Red);
    // Only the text is in metres. The force calls below are given PathLength as stored, the same
    // field that holds the path length in the circuit sub-topics.
    text(-10, 20,
         QStringLiteral("L = length 'metres' of conductor in magnetic field = ") +
             magnetismLengthInMetres(v.PathLength) + QStringLiteral("m"),
         Cyan);
    text(-10, 35,
         QStringLiteral("I = current in one of the conductors = ") + FormatCurrent(current), Blue);
    text(-10, 50, QStringLiteral("N = No. conductors = ") + FormatDecimal(v.Conductors, -1), Grey);
    // By the formula shown, 0.5 T, 4 A, 0.2 m and 10 conductors give 0.5 x 4 x 0.2 x 10 = 4
    // newtons; with the current off the product is zero.
    const double force = magnetismForce(v.FluxDensity, v.PathLength, current, v.Conductors);
    text(-10, 170,
         QStringLiteral("Force F = (B ") + Times + QStringLiteral(" I ") + Times +
             QStringLiteral(" L) ") + Times + QStringLiteral(" N"),
         Red);
    text(61, 185,
         QStringLiteral("= ") + FormatDecimalOfResult(force, -1) + QStringLiteral(" Newtons"), Red);

    useCalcbox();
    // Takes the same four arguments as magnetismForce, including the switched current, so that the
    // working agrees with the result on the picture.
    draw::text(10, 25, magnetismForceLine(v.FluxDensity, v.PathLength, current, v.Conductors),
               CalculationText);
}
