// Switch symbols. A topic window may draw a switch in its other position over a picture that
// already shows it, so each symbol first paints the position it is not drawing in white and
// then draws the current one: drawn again at the same anchor with the other state, it leaves
// a clean picture of the new state on a white background. Positions are relative to the
// anchor (X, Y) in the caller's frame; flags are 0 for false and any other value for true.
#pragma once

#include <QString>
#include <cstdint>

// A change-over switch: common contact at (X, Y), contacts 30 to the right, 15 above and
// below; the green blade goes to the upper contact when Up is true.
void DrawSwitchOpenClosed(std::int16_t X, std::int16_t Y, std::int16_t Up);
// The same switch mirrored, its contacts to the left.
void DrawSwitchOpenClosedV(std::int16_t X, std::int16_t Y, std::int16_t Up);

// A push button with terminals at (X + 2, Y + 15) and (X + 25, Y + 15), its grey bar
// touching them when Closed is true, and Label.
void DrawPushButton(std::int16_t X, std::int16_t Y, std::int16_t Closed, const QString& Label);
// The same button with its label beside the cap rather than above it, where a long value may
// stand just above the button.
void DrawPushButtonLabelBeside(std::int16_t X, std::int16_t Y, std::int16_t Closed,
                               const QString& Label);
// The same button with a black bar, lifted off the contacts when Open is true.
void DrawPushButtonInverse(std::int16_t X, std::int16_t Y, std::int16_t Open, const QString& Label);

// A push switch lying on its side, terminals at (X, Y) and (X, Y + 20); its moving parts
// stand further right when State is true.
void DrawPushSwitch(std::int16_t X, std::int16_t Y, std::int16_t State, const QString& Label);
