// Change-over switches, push buttons and the push switch, each erasing its other position.
#include "common/symbols/switch_symbols.h"

#include "common/drawing/colour_numbers.h"
#include "common/symbols/symbol_steps.h"

using symbol_steps::Anchor;

namespace {

// The change-over switch with its contacts on the side `side` (1 right, -1 left).
void changeOverSwitch(const Anchor& at, int side, bool up) {
    at.thickLine(0, 0, 33.0f * side, -17, White);
    at.thickLine(0, 0, 33.0f * side, 17, White);
    at.thickLine(0, 0, 33.0f * side, up ? -17.0f : 17.0f, Green);
    // The contacts are drawn over the blade's ends.
    at.disc(0, 0, 4, Red);
    at.disc(30 * side, -15, 4, Red);
    at.disc(30 * side, 15, 4, Red);
}

// The knob, stem and bar of a push button move together between two positions 3 units
// apart: with the bar at y = 18 it touches the terminals, at y = 21 it stands clear of them.
// The other position is painted white first. The box that paints the other knob white is 4
// high for both buttons, so that no sliver of the old knob stays behind.
void pushButtonMoving(const Anchor& at, std::int32_t barColour, bool barOnContacts) {
    const int shift = barOnContacts ? 0 : 3;
    const int other = 3 - shift;
    at.fill(5, 4 + other, 16, 4, White);
    at.fill(-2, 18 + other, 30, 2, White);
    at.line(13, 8 + other, 0, 12, White);
    at.fill(12, 8 + shift, 2, 12, ButtonFace);
    at.fill(6, 5 + shift, 14, 3, LightRed);
    at.fill(-2, 18 + shift, 30, 2, barColour);
}

// A push button with its grey bar, its label `labelTop` units from the anchor, right of the cap.
void pushButton(const Anchor& at, bool closed, const QString& label, int labelTop) {
    at.text(25, labelTop, label, Red, 8);
    at.largeDot(2, 15, Red);
    at.largeDot(25, 15, Red);
    pushButtonMoving(at, Grey, closed);
}

} // namespace

void DrawSwitchOpenClosed(std::int16_t X, std::int16_t Y, std::int16_t Up) {
    changeOverSwitch(Anchor(X, Y), 1, Up != 0);
}

void DrawSwitchOpenClosedV(std::int16_t X, std::int16_t Y, std::int16_t Up) {
    changeOverSwitch(Anchor(X, Y), -1, Up != 0);
}

void DrawPushButton(std::int16_t X, std::int16_t Y, std::int16_t Closed, const QString& Label) {
    pushButton(Anchor(X, Y), Closed != 0, Label, -5);
}

void DrawPushButtonLabelBeside(std::int16_t X, std::int16_t Y, std::int16_t Closed,
                               const QString& Label) {
    pushButton(Anchor(X, Y), Closed != 0, Label, -1);
}

void DrawPushButtonInverse(std::int16_t X, std::int16_t Y, std::int16_t Open,
                           const QString& Label) {
    const Anchor at(X, Y);
    at.text(5, -10, Label, Red, 8);
    at.largeDot(2, 15, Red);
    at.largeDot(25, 15, Red);
    pushButtonMoving(at, Black, Open == 0);
}

void DrawPushSwitch(std::int16_t X, std::int16_t Y, std::int16_t State, const QString& Label) {
    const Anchor at(X, Y);
    at.text(-45, 0, Label, Red, 8);
    at.fill(-11, -5, 22, 30, White);
    // Switched on, the bar and the stem stand 5 units further right and the knob 6.
    const bool on = State != 0;
    at.fill(on ? 9 : 4, -2, 2, 24, Black);
    at.fill(on ? -5 : -10, 9, 13, 2, ButtonFace);
    at.fill(on ? -5 : -11, 5, 4, 10, LightRed);
}
