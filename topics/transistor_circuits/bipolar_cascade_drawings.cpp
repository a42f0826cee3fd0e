// The bipolar transistor window's cascade amplifier: the analysis, the circuit of page 0, the
// equivalent circuit of pages 1 to 3 with their impedance arrows, and each page's printed
// analysis and calculation lines.
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/semiconductor_symbols.h"
#include "common/symbols/waveforms.h"
#include "platform/graphics/picture_box.h"
#include "topics/transistor_circuits/BipolarTransistors.h"
#include "topics/transistor_circuits/label_clearance.h"

#include <algorithm>
#include <cmath>

namespace {

// A formula, then its result 10 units after the formula's end, in one colour.
void printLine(std::int16_t x, std::int16_t y, const BipolarPrintedLine& line, TextStyle style) {
    // A formula is either a stacked fraction or plain text. The fraction form carries its own flag
    // for the equals sign, because some labels end in an operator such as "hoe - " or a times
    // sign, where an equals sign would break the formula.
    const WorkedLine& formula = line.formula;
    if (formula.hasFraction())
        draw::fraction(x, y, formula.label, formula.numerator, formula.denominator, style,
                       formula.labelEquals ? draw::Equals::Shown : draw::Equals::Hidden);
    else
        draw::text(x, y, formula.text, style);
    // The result has no x of its own: afterLast(10) measures from whatever was drawn last, so
    // nothing may be drawn between the formula and this call. A line with an empty result ends
    // after its formula.
    if (!line.result.isEmpty())
        draw::text(draw::afterLast(10), y, line.result, style);
}

// Supplies the result half of a printed line. The leading space and equals sign belong to the
// result, so it reads on from a formula that was drawn separately.
QString equals(const QString& text) {
    return QStringLiteral(" = ") + text;
}

} // namespace

// The analysis is worked out once from the current inputs and the same result is handed to the
// circuit and the text, so the arrows, formulas and calculation lines on a page agree with each
// other.
void BipolarTransistors::DrawCascadeAmplifier() {
    const BipolarCascade c = bipolarCascade(values.cascade);
    const int page = values.CascadePage;
    // The page number later indexes the headings, box heights and line positions, each with four
    // entries. This is the only range check, so the drawing methods below rely on being reached
    // through here.
    if (page < 0 || page > 3)
        return;
    if (page == 0)
        drawCascadeCircuit(c);
    else
        drawEquivalentCircuit(c);
    // The analysis goes last because it finishes by switching to the Calcbox; circuit drawing
    // placed after it would no longer go to the main picture.
    drawCascadeAnalysis(c);
}

// Draws page 0 at fixed coordinates, except for two things that depend on text width: the output
// side moves right as a whole, and the V1 and V2 labels choose their own start.
void BipolarTransistors::drawCascadeCircuit(const BipolarCascade& c) {
    const BipolarCascadeInputs& in = values.cascade;
    draw::text(400, 52, QStringLiteral("+V"), plainText(LightRed));
    draw::text(400, 207, QStringLiteral("-V"), plainText(Blue));
    // The output terminal and its V3 arrow stand clear of the emitter resistor's value,
    // however many figures it is printed with.
    const QRectF emitterValueInk =
        inkInDrawing(369 + 11, 150 + 26, FormatResistance(in.Re2), plainText(Brown, 7));
    // The output column is normally x 440 and moves only when the resistor's value comes too
    // close. If the ink ends at 428.3, 429 + 6 = 435, so 440 stays; if it ends at 451.2, 452 + 6 =
    // 458 and the shift is 18.
    const int outputX = std::max(440, static_cast<int>(std::ceil(emitterValueInk.right())) + 6);
    const int outputShift = outputX - 440;
    // The shift is added to both the move right to the output and the blank move back, so it
    // cancels out for the rest of the path. Unshifted, 369 + 70 - 20 = 419; with a shift of 18,
    // 369 + 88 - 38 = 419. Adding it to only one of them would displace the earth line and the
    // wire into TR2.
    draw::macro(220, 65,
                QStringLiteral("c0 r149 nr40 d20 bd63 r%1 bd57 bl%2 l199 u25 bu60 r100")
                    .arg(70 + outputShift)
                    .arg(20 + outputShift));
    draw::line(0, 70, 152, 0, 30, 0, Black);
    draw::step(DrawResistorH, 90, 152, QStringLiteral("s"), LightBlue, in.Rs);
    // The input amplitude ends short of Rc's body (left edge x 212): a long value starts it
    // further left.
    const QString v1Label = QStringLiteral("Input amplitude V1 = ") + FormatVoltage(in.V1);
    // The width must be measured in the same style the label is drawn in. Up to 191 units wide,
    // the label starts at x 15; at 200 it starts at 212 - 6 - 200 = 6.
    const int v1Width = draw::textWidth(v1Label, plainText(LightBlue));
    draw::text(static_cast<std::int16_t>(std::min(15, 212 - 6 - v1Width)), 100, v1Label,
               plainText(LightBlue));
    draw::dotLarge(70, 152, LightBlue);
    draw::step(DrawEarth, 70, 205);
    draw::dotLarge(70, 205, LightBlue);
    // The terminals, the earth symbol and the V3 arrow all take this one x, which keeps them lined
    // up with the end of the shifted output wire.
    const auto outputAt = static_cast<std::int16_t>(outputX);
    draw::dotLarge(outputAt, 205, Brown);
    draw::step(DrawEarth, outputAt, 205);
    draw::dotLarge(outputAt, 148, Brown);
    draw::step(DrawSineSymbol, 55, 180, 10.0f, LightBlue, 0);
    draw::dotLarge(290, 120, Red);
    draw::dotLarge(290, 205, Red);
    // V2 is centred on its arrow unless that reaches TR1's envelope (right edge x 236): then
    // it starts clear of it, still short of Re's body at x 361.
    const QString v2Label = QStringLiteral("V2 = ") + FormatVoltage(c.V2);
    const int v2Width = draw::textWidth(v2Label, plainText(Red));
    // Integer division makes 99 the widest label that is still centred: 290 - 49 = 241. At 100 the
    // left edge would be 240, so the other branch is taken.
    if (290 - v2Width / 2 >= 241) {
        draw::step(DrawVerticalLabelArrow, 290, 202, 31, Red, -1, v2Label, -1, -1);
    } else {
        // The arrow is drawn with an empty label here, since the text is placed separately at a
        // fixed left edge and would otherwise appear twice.
        draw::step(DrawVerticalLabelArrow, 290, 202, 31, Red, -1, QString(), -1, -1);
        draw::text(241, 202 - 31 - 13, v2Label, plainText(Red));
    }
    draw::step(DrawVerticalLabelArrow, outputAt, 202, 17, Brown, 0,
               QStringLiteral("V3 = ") + FormatVoltage(c.V3), -1, -1);
    draw::step(DrawResistorV, 220, 65, QStringLiteral("c"), Magenta, in.Rc1);
    draw::step(DrawResistorV, 369, 150, QStringLiteral("e"), Brown, in.Re2);
    draw::step(DrawNpnTransistor, 151, 152, QStringLiteral("TR1"));
    draw::step(DrawNpnTransistor, 300, 120, QStringLiteral("TR2"));
    // Only the first entry spells out std::pair; it fixes the element type for the braced entries
    // after it. The dots mark wire junctions and come after the wires and symbols so that they lie
    // on top, so they must be moved by hand if the macro path changes.
    for (const auto& [x, y] : {std::pair{220, 120}, {369, 205}, {369, 148}, {369, 65}})
        draw::dot(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), Black);
}

// Pages 1 to 3 share this one circuit. Only the set of impedance arrows, chosen near the end,
// depends on the page.
void BipolarTransistors::drawEquivalentCircuit(const BipolarCascade& c) {
    const BipolarCascadeInputs& in = values.cascade;
    // From (20, 152) the path leaves a gap between y 166 and 186 for the source circle, then runs
    // along the earth line at y 200. At x 430 it climbs to y 76 and turns left to TR2's collector:
    // in a small-signal equivalent the supply counts as earth. The blank moves then lead to TR2's
    // emitter wire at y 143 and the interstage wire at y 114.
    draw::macro(20, 152,
                QStringLiteral("c0 d14 bd20 d14 r130 nu10 r70 nu25 r210 nr50 u124 l52 bd67 nr100 "
                               "bu29 bl55 l103 nd25 l70"));
    draw::step(DrawResistorH, 20, 152, QStringLiteral("s"), LightBlue, in.Rs);
    draw::circle(0, 20, 175, 12, LightBlue);
    draw::richText(14, 168, QStringLiteral("Vsub(s)"), plainText(LightBlue));
    draw::text(8, 155, QStringLiteral("+"), plainText(LightBlue));
    draw::text(8, 180, QStringLiteral("-"), plainText(LightBlue));
    draw::step(DrawNpnTransistor, 81, 152, QStringLiteral("TR1"));
    draw::step(DrawResistorV, 220, 128, QStringLiteral("c"), Blue, in.Rc1);
    draw::step(DrawEarth, 185, 200);
    draw::step(DrawNpnTransistor, 310, 114, QStringLiteral("TR2"));
    draw::step(DrawResistorV, 379, 145, QStringLiteral("e"), Brown, in.Re2);
    draw::dotLarge(480, 200, Brown);
    draw::dotLarge(480, 142, Brown);
    for (const auto& [x, y] : {std::pair{150, 200},
                               {220, 200},
                               {379, 200},
                               {430, 200},
                               {379, 143},
                               {220, 114},
                               {185, 200}})
        draw::dot(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), Black);

    // leftHead is set for the output-side arrows (Ro, Zo and Z), which look back into a stage from
    // its right, and is clear for the input resistances.
    struct Arrow {
        float x, y;
        std::int16_t halfLength;
        std::int32_t colour;
        QString label;
        bool leftHead;
    };
    std::vector<Arrow> arrows;
    // These two values appear on more than one page. TR2's input resistance is called Ri2 beside
    // TR1 on page 1 but plain Ri on pages 2 and 3, so only the value is shared and the name is
    // added for each page.
    const QString ri2 = FormatSignedResistance(c.Ri2);
    const QString zo1 = QStringLiteral("Zo = ") + FormatSignedResistance(c.Zo1);
    switch (values.CascadePage) {
    case 1:
        arrows = {
            {10, 127, 48, Green, QStringLiteral("Ri1 = ") + FormatSignedResistance(c.Ri1), false},
            {160, 189, 48, LightMagenta, QStringLiteral("Ro = ") + FormatSignedResistance(c.Ro1),
             true},
            {245, 175, 48, LightRed, zo1, true},
            {230, 130, 50, Blue, QStringLiteral("Ri2 = ") + ri2, false}};
        break;
    case 2:
        arrows = {{230, 130, 50, Blue, QStringLiteral("Ri = ") + ri2, false}};
        break;
    // Page 3 is the only value that arrives here, as page 0 draws the other circuit and
    // out-of-range pages are turned away earlier.
    default:
        arrows = {
            {230, 130, 50, Blue, QStringLiteral("Ri = ") + ri2, false},
            {440, 90, 55, Cyan, QStringLiteral("Ro = ") + FormatSignedResistance(c.Ro2), true},
            {440, 170, 55, LightBlue, QStringLiteral("Z = ") + FormatSignedResistance(c.Zo2), true},
            {245, 175, 48, LightRed, zo1, true}};
        break;
    }
    // The last two arguments select the arrowhead's end: exactly one of them is -1 and the other
    // 0, so each arrow gets a single head.
    for (const Arrow& a : arrows)
        draw::step(DrawHorizontalLabelArrow, a.x, a.y, a.halfLength, a.colour, a.label,
                   std::int16_t(a.leftHead ? -1 : 0), std::int16_t(a.leftHead ? 0 : -1));
}

// Prints the heading and the page's formulas on the main picture, then sets up the Calcbox and
// prints the worked lines there. The page must already be known to be 0 to 3.
void BipolarTransistors::drawCascadeAnalysis(const BipolarCascade& c) {
    const BipolarCascadeInputs& in = values.cascade;
    const int page = values.CascadePage;
    static const QString headings[] = {QStringLiteral("Circuit Operation."),
                                       QStringLiteral("TR1. Common Emitter Analysis."),
                                       QStringLiteral("TR2. Emitter Follower Analysis."),
                                       QStringLiteral("Overall Amplifier Analysis.")};
    // On page 1 the formulas begin at the left at y 20, close under the heading's row, so the
    // heading is moved to the right.
    draw::text(page == 1 ? 350 : 20, 5, headings[page], boldUnderlinedText(Black));

    // Stacks the transistor's h-parameters down the right side, 15 units apart: four lines land at
    // y 215, 230, 245 and 260.
    const auto parameters = [](const QStringList& lines) {
        int y = 215;
        for (const QString& line : lines) {
            draw::text(440, static_cast<std::int16_t>(y), line, plainText(Grey));
            y += 15;
        }
    };
    switch (page) {
    case 0:
        draw::text(20, 265, QStringLiteral("Voltage gain T1 = Av1 = ") + bipolarRatioText(c.Av1),
                   plainText(Red));
        draw::text(20, 282, QStringLiteral("Voltage gain T2 = Av2 = ") + bipolarRatioText(c.Av2),
                   plainText(Red));
        draw::text(20, 301, QStringLiteral("Overall gain Av = ") + FormatValue(c.Av, 0),
                   plainText(Black));
        // The sign travels through the chain: with V1 = 10 mV, Av1 = -50 and Av2 = 0.98, the
        // formulas give V2 = -500 mV and V3 = -490 mV, the minus being the phase reversal that the
        // note explains.
        draw::text(300, 265,
                   QStringLiteral("V2 = V1") + SpacedTimes + QStringLiteral("Av1 = ") +
                       FormatVoltage(c.V2),
                   plainText(Red));
        draw::text(300, 282,
                   QStringLiteral("V3 = V2") + SpacedTimes + QStringLiteral("Av2 = ") +
                       FormatVoltage(c.V3),
                   plainText(Brown));
        draw::text(280, 301,
                   QStringLiteral("or V3 = V1") + SpacedTimes + QStringLiteral("Av1") +
                       SpacedTimes + QStringLiteral("Av2 = ") + FormatVoltage(c.V3),
                   plainText(Black));
        draw::text(310, 3, QStringLiteral("Note: (-) indicates phase reversal."), plainText(Black));
        break;
    case 1:
        parameters(QStringList{QStringLiteral("Hie = ") + FormatResistance(in.T1Hie),
                               QStringLiteral("Hfe = ") + bipolarRatioText(in.T1Hfe),
                               QStringLiteral("Hre = ") + bipolarRatioText(in.T1Hre),
                               QStringLiteral("Hoe = ") + FormatTransconductance(in.T1Hoe)});
        // TR1's load is Rc in parallel with TR2's input resistance, so this page depends on a
        // result from the second stage. With Rc = 5k and Ri2 = 20k, RL is 4k.
        printLine(20, 20,
                  bipolarFractionLine(QStringLiteral("Equivalent TR1 load resistance RL"), true,
                                      QStringLiteral("Rc") + SpacedTimes + QStringLiteral("Ri2"),
                                      QStringLiteral("Rc + Ri2"),
                                      equals(FormatSignedResistance(c.RL1))),
                  plainText(Blue));
        // Continuing with RL = 4k, hfe = 100 and hoe = 25 µS: 1 + 0.1 = 1.1, so Ai1 is about
        // -90.9.
        printLine(20, 50,
                  bipolarFractionLine(
                      QStringLiteral("TR1 current gain Ai1"), true, QStringLiteral("-hfe"),
                      QStringLiteral("1 + hoe") + SpacedTimes + QStringLiteral("RL"),
                      equals(bipolarRatioText(c.Ai1))),
                  plainText(Red));
        // Ai1 is negative, so the feedback term lowers the input resistance: with hie = 1k and hre
        // = 0.00025 it is about -91 ohms, leaving Ri1 near 909 ohms. Av1 below then comes to -400.
        printLine(20, 80,
                  bipolarTextLine(QStringLiteral("TR1 input impedance Ri1 = hie + hre") +
                                      SpacedTimes + QStringLiteral("Ai1") + SpacedTimes +
                                      QStringLiteral("RL"),
                                  equals(FormatSignedResistance(c.Ri1))),
                  plainText(Green));
        printLine(20, 230,
                  bipolarFractionLine(QStringLiteral("TR1 voltage gain Av1"), true,
                                      QStringLiteral("Ai1") + SpacedTimes + QStringLiteral("RL"),
                                      QStringLiteral("Ri1"), equals(bipolarRatioText(c.Av1))),
                  plainText(Cyan));
        // The label ends in a minus sign, so the equals sign before the fraction is suppressed.
        // With Rs = 1k, 100 times 0.00025 over 2k is 12.5 µS, and Yo is 25 - 12.5 = 12.5 µS.
        printLine(20, 260,
                  bipolarFractionLine(QStringLiteral("Output admittance Yo = hoe - "), false,
                                      QStringLiteral("hfe") + SpacedTimes + QStringLiteral("hre"),
                                      QStringLiteral("hie + Rs"),
                                      equals(FormatTransconductance(c.Yo1))),
                  plainText(Magenta));
        // The reciprocal of 12.5 µS is 80k, and in parallel with an Rc of 5k that gives a Zo of
        // about 4.7k. The subtraction in Yo can also give a negative admittance, which is why
        // these resistances go through the signed formatter.
        printLine(20, 290,
                  bipolarFractionLine(QStringLiteral("Output resistance Ro"), true,
                                      QStringLiteral("1"), QStringLiteral("yo1"),
                                      equals(FormatSignedResistance(c.Ro1))),
                  plainText(LightMagenta));
        // Without output admittance Ro has no finite value: Rc alone is the output impedance.
        printLine(290, 290,
                  c.Yo1 == 0
                      ? bipolarTextLine(QStringLiteral("Output Impedance Zo = Rc"),
                                        equals(FormatSignedResistance(c.Zo1)))
                      : bipolarFractionLine(
                            QStringLiteral("Output Impedance Zo"), true,
                            QStringLiteral("Rc") + SpacedTimes + QStringLiteral("Ro"),
                            QStringLiteral("Rc + Ro"), equals(FormatSignedResistance(c.Zo1))),
                  plainText(LightRed));
        break;
    case 2:
        parameters(QStringList{QStringLiteral("Hic = ") + FormatResistance(in.T2Hic),
                               QStringLiteral("Hfc = ") + bipolarRatioText(in.T2Hfc),
                               QStringLiteral("Hrc = ") + bipolarRatioText(in.T2Hrc),
                               QStringLiteral("Hoc = ") + FormatTransconductance(in.T2Hoc)});
        // By the usual convention hfc is negative, so the leading minus makes the gain positive:
        // hfc = -101, hoc = 25 µS and Re = 4k give 101 / 1.1, about 91.8.
        printLine(
            100, 40,
            bipolarFractionLine(QStringLiteral("Current gain Ai2"), true, QStringLiteral("-hfc"),
                                QStringLiteral("1 + hoc") + SpacedTimes + QStringLiteral("Re"),
                                equals(bipolarRatioText(c.Ai2))),
            plainText(Red));
        // With hrc near 1 the second term dominates: 1k + 91.8 times 4k is roughly 368k. This is
        // the Ri2 that loads TR1 on page 1.
        printLine(100, 240,
                  bipolarTextLine(QStringLiteral("Input impedance Ri = hic + hrc") + SpacedTimes +
                                      QStringLiteral("Ai2") + SpacedTimes + QStringLiteral("Re"),
                                  equals(FormatSignedResistance(c.Ri2))),
                  plainText(Blue));
        // The fraction is a factor following the times sign, so no equals sign is shown before it.
        // With the figures above, 367k over 368k gives a gain just under 1, as expected of an
        // emitter follower.
        printLine(100, 280,
                  bipolarFractionLine(QStringLiteral("Voltage gain Av2 = Ai2") + SpacedTimes, false,
                                      QStringLiteral("Re"), QStringLiteral("Ri"),
                                      equals(bipolarRatioText(c.Av2))),
                  plainText(Magenta));
        break;
    default:
        draw::text(20, 45, QStringLiteral("Current gain T1 = Ai1 = ") + bipolarRatioText(c.Ai1),
                   plainText(LightRed));
        draw::text(20, 62, QStringLiteral("Current gain T2 = Ai2 = ") + bipolarRatioText(c.Ai2),
                   plainText(LightRed));
        // TR1's output impedance Zo takes the place that the source resistance Rs has in TR1's own
        // formula, because the first stage is what drives TR2.
        printLine(250, 25,
                  bipolarFractionLine(QStringLiteral("Output admittance Yo = hoc - "), false,
                                      QStringLiteral("hfc") + SpacedTimes + QStringLiteral("hrc"),
                                      QStringLiteral("hic + Zo"),
                                      equals(FormatTransconductance(c.Yo2))),
                  plainText(Magenta));
        printLine(250, 50,
                  bipolarFractionLine(QStringLiteral("Output Resistance Ro"), true,
                                      QStringLiteral("1"), QStringLiteral("Yo"),
                                      equals(FormatSignedResistance(c.Ro2))),
                  plainText(Cyan));
        // An output admittance of exactly 0 has no reciprocal, so the fraction is replaced by a
        // plain line naming Re alone.
        printLine(300, 280,
                  c.Yo2 == 0
                      ? bipolarTextLine(QStringLiteral("Output impedance Z = Re"),
                                        equals(FormatSignedResistance(c.Zo2)))
                      : bipolarFractionLine(
                            QStringLiteral("Output impedance Z"), true,
                            QStringLiteral("R") + SpacedTimes + QStringLiteral("Re"),
                            QStringLiteral("Ro + Re"), equals(FormatSignedResistance(c.Zo2))),
                  plainText(LightBlue));
        // The fraction is a current divider: only the part of TR1's output current that does not
        // flow in Rc enters TR2. With Rc = 5k and Ri = 20k, that part is 0.2.
        printLine(20, 230,
                  bipolarFractionLine(QStringLiteral("Current gain Ai = Ai2") + SpacedTimes +
                                          QStringLiteral("Ai1") + SpacedTimes,
                                      false, QStringLiteral("Rc"), QStringLiteral("Ri + Rc"),
                                      equals(bipolarRatioText(c.Ai))),
                  plainText(Green));
        printLine(20, 260,
                  bipolarFractionLine(QStringLiteral("Voltage gain Av = Ai") + SpacedTimes, false,
                                      QStringLiteral("Re"), QStringLiteral("Ri"),
                                      equals(bipolarRatioText(c.Av))),
                  plainText(Red));
        break;
    }

    const QList<BipolarPrintedLine> lines = bipolarCascadeLines(in, c, page);
    // The first page's note of a stage without positive output admittance needs a taller box.
    static const double calcboxHeights[] = {148, 267, 167, 234};
    // Page 1 normally uses 267, but its eighth line starts at y 265 and would be cut off there, so
    // more than seven lines raise the height to 300.
    const double calcboxHeight = page == 1 && lines.size() > 7 ? 300 : calcboxHeights[page];
    vb::skipOnError([&] { Calcbox->SetHeight(calcboxHeight); });
    // From here on drawing goes to the Calcbox, so the coordinates below are relative to that box
    // and not to the circuit picture.
    useCalcbox();
    // One row per page, one y per line. Entries left out are zero, so a page that gains a line
    // needs a new position here, or the line is printed at the top of the box. The positions
    // filled in are 3, 8, 3 and 6.
    static const std::int16_t lineYs[4][8] = {{25, 50, 75},
                                              {20, 55, 90, 125, 160, 195, 230, 265},
                                              {20, 55, 90},
                                              {20, 55, 90, 125, 170, 205}};
    // The cap of 8 matches the width of the table, so extra lines are dropped instead of reading
    // past the end of a row.
    for (int k = 0; k < lines.size() && k < 8; ++k)
        printLine(10, lineYs[page][k], lines[k], CalculationText);
}
