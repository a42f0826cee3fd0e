// The logic-level boxes, the switching-transistor pair, the gates and the RS flip-flop.
#include "common/symbols/logic_symbols.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/text_printing.h"
#include "common/symbols/symbol_steps.h"
#include "platform/values/degree_trigonometry.h"

#include <QString>

using symbol_steps::Anchor;

namespace {

// The circle styles of the curved parts.
constexpr float PlainArc = 0;
using symbol_steps::FilledPie;
constexpr float OutlinedDisc = -3;
constexpr float OutlinedPie = -7;
constexpr float BlackArc = -9;

// A curved part centred on (a, b) from the anchor, from start to end degrees, with the
// aspect (height over width) of its ellipse.
void curve(const Anchor& at, float style, int a, int b, float radius, std::int32_t colour,
           float startDegrees, float endDegrees, float aspect = 1) {
    DrawCircle(style, at.x(a), at.y(b), radius, colour, vb::radiansFromDegrees(startDegrees),
               vb::radiansFromDegrees(endDegrees), aspect);
}

void logicDigit(const Anchor& at, std::int64_t boxLeft, float boxWidth, float boxHeight,
                const QString& digit, std::int32_t colour) {
    at.fill(boxLeft, 0, boxWidth, boxHeight, White);
    at.text(0, 0, digit, colour, 8, true);
}

// The right half of an ellipse: the rounded front of a gate and the hollow back of the OR
// family, 270 degrees round through 0 to 90.
void rightHalf(const Anchor& at, float style, int a, int b, float radius, std::int32_t colour,
               float aspect = 1) {
    curve(at, style, a, b, radius, colour, 270, 90, aspect);
}

// The body shared by the four gates: the front, the box behind it and its top and bottom
// edges, in the gate's fill colour.
void gateBody(const Anchor& at, int frontX, float frontRadius, float frontAspect, float boxWidth,
              float edgeLength, std::int32_t fillColour) {
    rightHalf(at, OutlinedPie, frontX, 0, frontRadius, fillColour, frontAspect);
    at.fill(0, -24, boxWidth, 48, fillColour);
    at.line(0, -24, edgeLength, 0, Black);
    at.line(0, 24, edgeLength, 0, Black);
}

void inputLeads(const Anchor& at, int start, float length) {
    at.line(start, -13, length, 0, Black);
    at.line(start, 12, length, 0, Black);
}

void outputLead(const Anchor& at, int start) {
    at.line(start, 0, 33, 0, Black);
}

// The hollow back of the NOR and XOR gates, painted white over the body.
void concaveBack(const Anchor& at) {
    rightHalf(at, FilledPie, 0, 0, 30, White, 2);
}

void backOutline(const Anchor& at) {
    rightHalf(at, BlackArc, 1, 0, 30, Black, 2);
}

void bubble(const Anchor& at, int centreX, float radius, std::int32_t fillColour) {
    curve(at, OutlinedDisc, centreX, 0, radius, fillColour, 0, 0);
}

} // namespace

void DrawLogicZero(std::int16_t X, std::int16_t Y, std::int32_t Colour) {
    logicDigit(Anchor(X, Y), 0, 16, 10, QStringLiteral("0"), Colour);
}

void DrawLogicOne(std::int16_t X, std::int16_t Y, std::int32_t Colour) {
    logicDigit(Anchor(X, Y), 0, 16, 10, QStringLiteral("1"), Colour);
}

void DrawLogicLevel(std::int16_t X, std::int16_t Y, std::int32_t Colour, std::int16_t Level) {
    logicDigit(Anchor(X, Y), -1, 10, 12, Level != 0 ? QStringLiteral("1") : QStringLiteral("0"),
               Colour);
}

void DrawLogicTransistor(std::int16_t X, std::int16_t Y, std::int16_t Colour) {
    const Anchor at(X, Y);
    curve(at, OutlinedDisc, 40, -20, 62, Colour, 0, 0);
    at.fill(35, -13, 4, 26, Black);
    at.fill(-5, -35, 4, 26, Black);
    at.draw(0, 0, QStringLiteral("C0 br20 R20 U13 D26 U13 M+20,-20 U20 BD80 U20 M-20,-20"));
    at.arrowhead(61, 24, 102, Black, 10);
    at.draw(
        -40, -22,
        QStringLiteral("C0 nl20 R40 U13 D26 U13 M+20,-20 U0 r40 nu40 d5 bl40 bu5 BD41 M-20,-20"));
    at.arrowhead(19, 0, 102, Black, 10);
    at.text(-35, -35, QStringLiteral("b"), Red, 8);
    at.text(70, -75, QStringLiteral("c"), Red, 8);
    at.text(70, 25, QStringLiteral("e"), Red, 8);
}

void DrawInverterGate(std::int16_t X, std::int16_t Y) {
    const Anchor at(X, Y);
    // A cyan wedge pointing right, its curved end cut off by a white box: the triangle's fill.
    curve(at, FilledPie, 64, 0, 30, Cyan, 145, 218);
    at.fill(23, -15, 17, 30, White);
    at.draw(0, 0, QStringLiteral("c0 R40 U13 M+23,+13 M-23,+13 U13 BR33 R30"));
    bubble(at, 68, 4, Cyan);
}

void DrawAndGate(std::int16_t X, std::int16_t Y) {
    const Anchor at(X, Y);
    outputLead(at, 66);
    gateBody(at, 35, 30, 1, 35, 36, Yellow);
    at.line(0, -23, 0, 47, Black);
    inputLeads(at, -30, 31);
}

void DrawNandGate(std::int16_t X, std::int16_t Y) {
    const Anchor at(X, Y);
    gateBody(at, 35, 30, 1, 35, 36, LightGreen);
    at.line(0, -24, 0, 48, Black);
    inputLeads(at, -30, 31);
    outputLead(at, 77);
    bubble(at, 72, 5, LightGreen);
}

void DrawNorGate(std::int16_t X, std::int16_t Y) {
    const Anchor at(X, Y);
    gateBody(at, 19, 60, 0.5f, 20, 20, LightCyan);
    concaveBack(at);
    // Drawn after the hollow, the input leads reach into it.
    inputLeads(at, -20, 33);
    outputLead(at, 91);
    backOutline(at);
    bubble(at, 85, 5, LightCyan);
}

void DrawXorGate(std::int16_t X, std::int16_t Y) {
    const Anchor at(X, Y);
    // Drawn before the hollow, the input leads end where it begins.
    inputLeads(at, -30, 33);
    outputLead(at, 79);
    gateBody(at, 19, 60, 0.5f, 20, 20, LightRed);
    concaveBack(at);
    rightHalf(at, PlainArc, -9, 1, 30, Black, 2);
    backOutline(at);
}

void DrawRsFlipFlop(std::int16_t X, std::int16_t Y) {
    const Anchor at(X, Y);
    // No colour command: the leads take the picture's current drawing colour.
    at.draw(-30, 12, QStringLiteral("R130 BD47 L130"));
    at.dot(-30, 12, LightBlue);
    at.dot(-30, 59, LightBlue);
    at.dot(100, 12, LightBlue);
    at.dot(100, 59, LightBlue);
    at.fill(0, -5, 65, 80, Yellow);
    at.box(0, -5, 65, 80, Black);
    // S beside Q and R beside NOT Q, as the symbol is conventionally drawn.
    at.text(5, 8, QStringLiteral("S"), Magenta, 8);
    at.text(5, 53, QStringLiteral("R"), Magenta, 8);
    at.text(52, 8, QStringLiteral("Q"), LightRed, 8);
    PrintText(at.x(52), at.y(53), QStringLiteral("Q"), LightRed, 8, std::int16_t{0}, 2);
    at.text(-15, 80, QStringLiteral("The RS flip-flop symbol."), Grey, 8);
}
