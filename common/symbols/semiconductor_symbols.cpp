// Diodes, relay contacts, LDR, variable resistor, transistors, thyristor family and op-amp.
#include "common/symbols/semiconductor_symbols.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/draw_macro.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/text_printing.h"
#include "common/shared_state.h"
#include "common/symbols/symbol_steps.h"
#include "platform/values/degree_trigonometry.h"

#include <array>

using symbol_steps::Anchor;

namespace {

using symbol_steps::FilledPie;

// A filled half-disc on the end of the arm just drawn: the current drawing position, taken
// back to the caller's frame.
void tipAtCurrentPoint(float startDegrees, float endDegrees) {
    // The position read here is where the previous line ended, so the call has to come straight
    // after the arm it caps, before another drawing step moves that point. X has its offset
    // subtracted and Y is divided by the scale, which undoes the picture's own frame before
    // DrawCircle is given the centre.
    const vb::PictureBox& picture = TargetPicture();
    DrawCircle(FilledPie, static_cast<float>(picture.CurrentX() - XOffset),
               static_cast<float>(picture.CurrentY() / YScale), 3, Blue,
               vb::radiansFromDegrees(startDegrees), vb::radiansFromDegrees(endDegrees), 0.0f);
}

// The zig-zag resistor body the LDR and the variable resistor share, after a colour command.
const QString ZigZag = QStringLiteral(" d10 m-6,+6 m+12,+6 m-12,+6 m+12,+6 m-12,+6 m+6,+6 ");

// One text of a transistor symbol, placed relative to the symbol's anchor. A default-made entry
// has a null text too, so it would stand for the caller's label at (0, 0) if it were counted.
struct TerminalLabel {
    const char* text; // nullptr: the caller's label
    int x;
    int y;
};

struct Offset {
    int x;
    int y;
};

// How one transistor symbol is laid out; every member follows one pattern.
struct TransistorLayout {
    Offset envelope; // the centre of the yellow envelope
    float envelopeRadius;
    // Layouts that face left need the bar's left edge, not a plain sign change: a bar 5 wide at 45
    // covers 45 to 50, so its mirror image starts at -50 and covers -50 to -45.
    Offset bar; // the base bar's top-left corner
    float barWidth;
    float barHeight;
    Offset leadsFrom;
    // Moves follow the DRAW language: B before a move lifts the pen, N returns to the starting
    // point afterwards, and M with a signed x is relative.
    const char* leads; // the pen commands of the four leads
    // Given from the anchor and not derived from the leads, so a change to the pen commands needs
    // a matching change here.
    Offset arrow;      // the arrowhead's point
    float arrowAngle;
    std::int16_t arrowSize;
    std::array<TerminalLabel, 4> labels;
    // Entries from this index on are ignored. The layouts with three labels leave the fourth entry
    // empty and rely on this count to keep it from being drawn.
    int labelCount;
    // False gives envelope, bar, labels, leads, arrowhead. True paints the bar over the leads
    // where they overlap.
    bool leadsBeforeBar = false; // envelope, leads, bar, arrowhead, labels
};

// Draws one transistor from its layout. The parts are held as local functions so that the two
// drawing orders can share them; the envelope comes first in both, because its filled disc would
// cover whatever was already there.
void drawTransistor(std::int16_t x, std::int16_t y, const TransistorLayout& layout,
                    const QString& label) {
    const Anchor at(x, y);
    const auto labels = [&] {
        for (int i = 0; i < layout.labelCount; ++i) {
            const TerminalLabel& terminal = layout.labels[static_cast<std::size_t>(i)];
            const QString text = terminal.text ? QString::fromLatin1(terminal.text) : label;
            at.text(terminal.x, terminal.y, text, Black, 8);
        }
    };
    const auto bar = [&] {
        at.fill(layout.bar.x, layout.bar.y, layout.barWidth, layout.barHeight, Black);
    };
    const auto leads = [&] {
        at.draw(layout.leadsFrom.x, layout.leadsFrom.y, QString::fromLatin1(layout.leads));
    };
    const auto arrow = [&] {
        at.arrowhead(layout.arrow.x, layout.arrow.y, layout.arrowAngle, Black, layout.arrowSize);
    };

    at.outlinedDisc(layout.envelope.x, layout.envelope.y, layout.envelopeRadius, Yellow);
    if (layout.leadsBeforeBar) {
        leads();
        bar();
        arrow();
        labels();
    } else {
        bar();
        labels();
        leads();
        arrow();
    }
}

// The four leads of the upright transistors, to the right and mirrored to the left.
constexpr const char* RightLeads = "c0 r50 M+19,-19 U20 BD80 U20 M-19,-19 ";
// The path of RightLeads without its c0, so nothing in this text chooses the colour of the leads.
constexpr const char* RightLeadsNoColour = "r50 M+19,-19 U20 BD80 U20 M-19,-19";
// The mirror image of RightLeads: out to (-50, 0), up the slope to (-69, -19), and back along the
// lower slope to (-50, 2). The closing Bl14 moves with the pen up and leaves no mark.
constexpr const char* LeftLeads = "c0 l50 M-19,-19 U20 BD80 U20 M+19,-19 Bl14 ";

// RightLeads runs from (0, 0) to (50, 0), slopes to (69, -19) and rises to -39. BD80 then jumps to
// (69, 41), U20 draws up to (69, 21) and the last slope ends at (50, 2), on the bar. The arrowhead
// at (69, 20) therefore sits at the outer end of the lower slope, pointing away from the bar.
constexpr TransistorLayout NpnLayout{
    .envelope = {55, 0},
    .envelopeRadius = 30,
    .bar = {45, -10},
    .barWidth = 5,
    .barHeight = 20,
    .leadsFrom = {0, 0},
    .leads = RightLeads,
    .arrow = {69, 20},
    .arrowAngle = 110,
    .arrowSize = 9,
    .labels = {{{"b", 15, -12}, {"c", 80, -25}, {"e", 80, 13}, {nullptr, 87, -9}}},
    .labelCount = 4,
};

// Starting at (10, 0), the base lead reaches (40, 0), inside the bar that covers x from 37 to 40.
// The jump is 70 here because the slopes are 13 long instead of 19: from -33 down to 37, then up
// to 17.
constexpr TransistorLayout NpnSmallLayout{
    .envelope = {44, 1},
    .envelopeRadius = 17,
    .bar = {37, -6},
    .barWidth = 3,
    .barHeight = 15,
    .leadsFrom = {10, 0},
    .leads = "c0 r30 M+13,-13 U20 BD70 U20 M-13,-13 ",
    .arrow = {50, 13},
    .arrowAngle = 111,
    .arrowSize = 6,
    .labels = {{{"b", 15, -14}, {"c", 57, -25}, {"e", 57, 17}, {}}},
    .labelCount = 3,
};

// Shares the lead path of the upright layouts; the emitter is on top because the arrowhead moves
// to the upper slope's outer end, near (69, -19), and the "e" and "c" labels change places.
constexpr TransistorLayout NpnInvertedLayout{
    .envelope = {55, 0},
    .envelopeRadius = 30,
    .bar = {45, -10},
    .barWidth = 5,
    .barHeight = 20,
    .leadsFrom = {0, 0},
    .leads = RightLeadsNoColour,
    .arrow = {70, -19},
    .arrowAngle = 205,
    .arrowSize = 9,
    .labels = {{{"e", 80, -25}, {"b", 15, -12}, {"c", 80, 20}, {}}},
    .labelCount = 3,
};

// The leads dip from (20, 0) to (39, 19), just above the middle of the bar, which covers x from 25
// to 53. There nd40 draws the base lead down and returns the pen, so the emitter slope can rise
// from the same point to (58, 0).
constexpr TransistorLayout SidewaysLayout{
    .envelope = {40, 15},
    .envelopeRadius = 28,
    .bar = {25, 20},
    .barWidth = 28,
    .barHeight = 3,
    .leadsFrom = {0, 0},
    .leads = "c0 r20 M+19,19 nd40 M+19,-19 r20",
    .arrow = {59, 0},
    .arrowAngle = 200,
    .arrowSize = 11,
    .labels = {{{"b", 43, 42}, {"c", 5, -15}, {"e", 70, -15}, {}}},
    .labelCount = 3,
};

constexpr TransistorLayout NpnLeftLayout{
    .envelope = {-55, 0},
    .envelopeRadius = 30,
    .bar = {-50, -10},
    .barWidth = 5,
    .barHeight = 20,
    .leadsFrom = {0, 0},
    .leads = LeftLeads,
    .arrow = {-68, 20},
    .arrowAngle = 26,
    .arrowSize = 9,
    .labels = {{{"b", -18, -12}, {"c", -83, -28}, {"e", -83, 20}, {nullptr, -102, -9}}},
    .labelCount = 4,
};

// The anchor is the centre of the envelope, not the end of a lead. The first lead runs from -67 to
// -17, which is where the arrowhead is placed.
constexpr TransistorLayout SidewaysReversedLayout{
    .envelope = {0, 0},
    .envelopeRadius = 30,
    .bar = {-12, 1},
    .barWidth = 26,
    .barHeight = 4,
    .leadsFrom = {-67, -18},
    .leads = "c0 R50 m19,19 nd50 m19,-19 r50",
    .arrow = {-17, -18},
    .arrowAngle = 283,
    .arrowSize = 8,
    .labels = {{{"b", 7, 23}, {"c", 32, -19}, {"e", -38, -19}, {}}},
    .labelCount = 3,
    .leadsBeforeBar = true,
};

// The arrowhead at (55, 7) lies on the lower slope, which runs from (50, 2) to (69, 21), 5 units
// out from the bar. Being at the inner end and turned towards the bar is what marks the symbol as
// PNP.
constexpr TransistorLayout PnpLayout{
    .envelope = {55, 0},
    .envelopeRadius = 30,
    .bar = {45, -10},
    .barWidth = 5,
    .barHeight = 20,
    .leadsFrom = {0, 0},
    .leads = RightLeadsNoColour,
    .arrow = {55, 7},
    .arrowAngle = 286,
    .arrowSize = 9,
    .labels = {{{"c", 80, -25}, {"b", 15, -12}, {"e", 80, 12}, {nullptr, 87, -9}}},
    .labelCount = 4,
};

// The upper slope starts at (50, 0), so the arrowhead at (54, -4) lies on it, 4 units out from the
// bar.
constexpr TransistorLayout PnpInvertedLayout{
    .envelope = {55, 0},
    .envelopeRadius = 30,
    .bar = {45, -10},
    .barWidth = 5,
    .barHeight = 20,
    .leadsFrom = {0, 0},
    .leads = RightLeadsNoColour,
    .arrow = {54, -4},
    .arrowAngle = 22,
    .arrowSize = 9,
    .labels = {{{"e", 80, -25}, {"b", 15, -12}, {"c", 80, 12}, {nullptr, 87, -9}}},
    .labelCount = 4,
};

constexpr TransistorLayout PnpLeftLayout{
    .envelope = {-55, 0},
    .envelopeRadius = 30,
    .bar = {-50, -10},
    .barWidth = 5,
    .barHeight = 20,
    .leadsFrom = {0, 0},
    .leads = LeftLeads,
    .arrow = {-55, 7},
    .arrowAngle = 206,
    .arrowSize = 9,
    .labels = {{{"b", -18, -12}, {"c", -83, -28}, {"e", -83, 20}, {nullptr, -102, -9}}},
    .labelCount = 4,
};

} // namespace

void DrawDiode(std::int16_t X, std::int16_t Y, std::int32_t Colour, const QString& Label) {
    const Anchor at(X, Y);
    PrintTextRight(at.x(-10), at.y(24), Label, Colour, 8, std::int16_t{0});
    // The last two numbers of a line are its extent, not its end point. The two sloping sides, for
    // example, go 18 down from y = 18 and meet at (0, 36), where the cathode bar begins.
    at.line(0, 0, 0, 19, Colour);
    at.line(-12, 18, 24, 0, Colour);
    at.line(-12, 18, 12, 18, Colour);
    at.line(12, 18, -12, 18, Colour);
    at.fill(-12, 36, 24, 3, Colour);
    at.line(0, 38, 0, 17, Colour);
    at.text(5, 6, QStringLiteral("a"), Colour, 8, true);
    at.text(5, 40, QStringLiteral("k"), Colour, 8, true);
    // The light arrows point up and away to the right.
    at.line(15, 22, 15, -15, Colour);
    // The shaft starts at (15, 22) and extends by (15, -15), so its end, (30, 7), is the
    // arrowhead's point. The second arrow is the same 10 units lower.
    at.arrowhead(30, 7, 210, Colour, 7);
    at.line(15, 32, 15, -15, Colour);
    at.arrowhead(30, 17, 210, Colour, 7);
}

void DrawZenerDiode(std::int16_t X, std::int16_t Y, const QString& Name, std::int32_t Colour,
                    const QString& Value) {
    const Anchor at(X, Y);
    // The triangle closes at its tip (0, 20); bd11 then crosses it with the pen up to just below
    // its base at y = 30, and d23 draws the lower lead to y = 54.
    at.draw(0, 0, QStringLiteral("c0 d20 m-10,+10 r20 m-10,-10 bd11 d23"));
    at.fill(-10, 17, 20, 2, Black);
    // The short downward hook at the left end of the bar sets the zener apart from a plain diode.
    at.fill(-10, 17, 2, 4, Black);
    at.text(-15, 3, QStringLiteral("k"), Colour, 8);
    at.text(-15, 32, QStringLiteral("a"), Colour, 8);
    at.text(15, 18, "ZD" + Name, Colour, 8);
    at.text(15, 28, Value, Colour, 8);
}

void DrawRelayContacts(std::int16_t X, std::int16_t Y, std::int16_t Closed) {
    const Anchor at(X, Y);
    // Closed, the arms slant together until their rounded tips touch.
    const float slant = Closed != 0 ? 5.0f : 0.0f;
    // Closed, the arms end at x = 5 and x = 16 - 5 = 11. The tips have radius 3 and face each
    // other, so they meet at x = 8. Open, they end at 0 and 16 and leave a gap of 10.
    at.line(0, 0, slant, -30, Blue);
    tipAtCurrentPoint(270, 90);
    at.line(16, 0, -slant, -30, Blue);
    tipAtCurrentPoint(90, 270);
    at.largeDot(0, 0, Blue);
    at.largeDot(16, 0, Blue);
}

void DrawLdr(std::int16_t X, std::int16_t Y, const QString& Name, std::int32_t Colour) {
    const Anchor at(X, Y);
    const bool lit = Colour == 14;
    // The body is a rectangle with a disc over each end, covering y from 0 to 55. The rim and the
    // zig-zag come afterwards because these fills would hide them.
    at.fill(-10, 5, 20, 45, Colour);
    at.disc(0, 10, 10, Colour);
    at.disc(0, 45, 10, Colour);
    // A start angle of 0 would draw the whole circle, so the upper arc starts at 1 degree.
    at.arc(0, 10, 10, Black, 1, 180);
    at.arc(0, 45, 10, Black, 180, 1);
    at.line(-10, 9, 0, 39, Black);
    at.line(10, 9, 0, 39, Black);
    at.draw(0, 0, "c0" + ZigZag + "d15");
    at.text(15, 20, "LDR" + Name, Blue, 8);
    at.text(15, 30, lit ? QStringLiteral("1kOhm") : QStringLiteral("10Mohm"), Blue, 8);
    // The light arrows belong to the lit state, so the dark symbol ends here.
    if (!lit)
        return;
    at.line(-33, 2, 15, 15, Colour);
    at.arrowhead(-14, 21, 105, Colour, 9);
    at.line(-33, 12, 15, 15, Colour);
    at.arrowhead(-14, 32, 105, Colour, 9);
}

void DrawVariableResistor(std::int16_t X, std::int16_t Y, std::int16_t LowSetting) {
    const Anchor at(X, Y);
    const bool low = LowSetting != 0;
    const std::int32_t colour = low ? Red : Blue;
    // The high setting's text is held in a field of seven characters.
    const QString text = low ? QStringLiteral("150ohms") : QStringLiteral("4.7kOhms").left(7);
    at.draw(0, 0, "c" + NumText(colour) + ZigZag + "d10");
    at.text(15, 20, text, colour, 8);
    // From (-14, 50) the stroke rises to (9, 10) and then goes straight up to (9, 0). The space
    // before the m keeps the colour number apart from the next command.
    at.draw(-14, 50, "c" + NumText(colour) + " m+23,-40 u10");
}

void DrawThermistor(std::int16_t X, std::int16_t Y, std::int16_t Hot) {
    const Anchor at(X, Y);
    const bool hot = Hot != 0;
    const std::int32_t colour = hot ? Red : Blue;
    // The zig-zag text goes down 10 and then takes six steps of 6; with the closing d10 the symbol
    // is 10 + 36 + 10 = 56 long.
    at.draw(0, 0, "c" + NumText(colour) + ZigZag + "d10");
    at.text(15, 20, hot ? QStringLiteral("150ohms") : QStringLiteral("4.7kOhm"), colour, 8);
    // The stroke slants up across the zig-zag from below its left side.
    at.draw(-14, 50, "c" + NumText(colour) + " m+23,-40 u10");
}

void DrawNpnTransistor(std::int16_t X, std::int16_t Y, const QString& Label) {
    drawTransistor(X, Y, NpnLayout, Label);
}

// The layout has no entry for a caller's label, so the empty string passed here is not drawn. The
// other functions without a Label parameter work the same way.
void DrawNpnTransistorSmall(std::int16_t X, std::int16_t Y) {
    drawTransistor(X, Y, NpnSmallLayout, QString());
}

void DrawNpnTransistorInverted(std::int16_t X, std::int16_t Y) {
    drawTransistor(X, Y, NpnInvertedLayout, QString());
}

void DrawTransistorSideways(std::int16_t X, std::int16_t Y) {
    drawTransistor(X, Y, SidewaysLayout, QString());
}

void DrawNpnTransistorLeft(std::int16_t X, std::int16_t Y, const QString& Label) {
    drawTransistor(X, Y, NpnLeftLayout, Label);
}

void DrawTransistorSidewaysReversed(std::int16_t X, std::int16_t Y) {
    drawTransistor(X, Y, SidewaysReversedLayout, QString());
}

void DrawPnpTransistor(std::int16_t X, std::int16_t Y, const QString& Label) {
    drawTransistor(X, Y, PnpLayout, Label);
}

void DrawPnpTransistorInverted(std::int16_t X, std::int16_t Y, const QString& Label) {
    drawTransistor(X, Y, PnpInvertedLayout, Label);
}

void DrawPnpTransistorLeft(std::int16_t X, std::int16_t Y, const QString& Label) {
    drawTransistor(X, Y, PnpLeftLayout, Label);
}

void DrawScr(std::int16_t X, std::int16_t Y, const QString& Name, std::int32_t Colour) {
    const Anchor at(X, Y);
    at.fill(-10, 32, 20, 2, Black);
    // After the triangle the pen moves to (0, 30). There nd15 draws the lower lead to y = 45 and
    // returns, so that d3 can reach the bar and the gate can branch off to (-15, 48) and (-30,
    // 48).
    at.draw(0, 0, QStringLiteral("c0 d20 l11 m+10,+11 r1 m+10,-11 l10 bd10 nd15 d3 m-15,15 l15"));
    at.text(15, 3, QStringLiteral("a"), Colour, 8);
    at.text(15, 32, QStringLiteral("k"), Colour, 8);
    at.text(-25, 32, QStringLiteral("g"), Colour, 8);
    at.text(15, 18, "SCR" + Name, Colour, 8);
}

void DrawTriac(std::int16_t X, std::int16_t Y, std::int32_t Colour) {
    const Anchor at(X, Y);
    // The gate is a detour: after l18, the moves bd7 bl20 l5 m-15,15 l15 br55 bu10 add up to 0
    // across and 12 down, so the lower lead starts where the diac's bd12 puts it. A change to the
    // gate must keep that sum.
    at.draw(0, 0,
            QStringLiteral("c0 d20 bl21 m10,11 r1 m10,-11 br8 m-10,12 br10 bu10 m10,11 bu1 l40  "
                           "bu12 r40 l18 bd7 bl20 l5 m-15,15 l15 br55 bu10 d15"));
    at.text(5, 3, QStringLiteral("T2"), Colour, 8);
    at.text(5, 35, QStringLiteral("T1"), Colour, 8);
    at.text(-50, 27, QStringLiteral("G"), Colour, 8);
    at.text(25, 18, QStringLiteral("Triac"), Colour, 8);
}

void DrawDiac(std::int16_t X, std::int16_t Y, std::int32_t Colour) {
    const Anchor at(X, Y);
    // The triac's line work up to l18, followed by a plain drop of 12 to the lower lead in place
    // of the gate.
    at.draw(0, 0,
            QStringLiteral("c0 d20 bl21 m10,11 r1 m10,-11 br8 m-10,12 br10 bu10 m10,11 bu1 l40 "
                           "bu12 r40 l18 bd12 d15"));
    at.text(5, 3, QStringLiteral("T2"), Colour, 8);
    at.text(5, 35, QStringLiteral("T1"), Colour, 8);
    at.text(25, 18, QStringLiteral("Diac"), Colour, 8);
}

void DrawOpAmp(std::int16_t X, std::int16_t Y) {
    const Anchor at(X, Y);
    // Three sectors, one from each corner, fill the triangle in the button-face colour.
    at.pie(0, 0, 70, ButtonFace, 270, 325);
    at.pie(0, 70, 70, ButtonFace, 35, 90);
    at.pie(65, 35, 60, ButtonFace, 145, 215);
    // The outline follows the fills so that its edges stay visible. After closing the triangle the
    // pen draws the inputs at y = 15 and y = 55, goes back up the left edge to y = 35, crosses
    // with the pen up to the tip at (65, 35) and draws the output to x = 95.
    at.draw(0, 0, QStringLiteral("c0 m+65,35 m-65,35 u70 d15 l30 bd40 r30 u20 br65 r30"));
    at.text(7, 10, QStringLiteral("-"), Black, 8, true);
    at.text(7, 48, QStringLiteral("+"), Black, 8, true);
    // At x = 45 the sloping edges are at about y = 24 and y = 46. The supply leads cover -5 to 25
    // and 46 to 76, so they stop at the edges and leave the inside clear.
    at.draw(45, -5, QStringLiteral("c8 d30 bd21 d30"));
    at.text(50, -3, QStringLiteral("+V"), Grey, 8);
    at.text(50, 63, QStringLiteral("-V"), Grey, 8);
}
