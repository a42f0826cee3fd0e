// The picture every drawing and text procedure works on, and the pen it leaves behind.
#pragma once

#include "platform/graphics/picture_box.h"

#include <QString>
#include <cstdint>

// CurrentPicture, or error 91 (object variable not set) when no picture is current.
vb::PictureBox& TargetPicture();

// The text with leading and trailing spaces removed (spaces only, as the language's Trim).
QString TrimBlanks(const QString& text);

// A caller's X and Y in the picture frame: X + XOffset (error 6 beyond 16 bits) and
// Y x YScale rounded to a whole unit, halves to even.
std::int16_t PictureX(std::int16_t X);
std::int16_t PictureY(std::int16_t Y);

// The printers' font: "Comic Sans MS" at Size + FontStep + 1 points, bold or not, upright.
void SetPrinterFont(vb::PictureBox& picture, std::int16_t Size, bool bold);

// The width of a text in the picture's current font, rounded to a whole unit.
std::int16_t RoundedTextWidth(const vb::PictureBox& picture, const QString& text);

// The colour of the overbars and the small text: standard colour 0 to 15, any other number
// a colour value as it stands.
vb::ColourValue StandardColourOrValue(std::int32_t colour);

// The pen every drawing starts from: solid, width 1, transparent fill, black, no underline.
void ResetPen(vb::PictureBox& picture);

// Declared at the top of a procedure that stops on an error and passes it to its caller:
// when an error leaves the procedure, the pen of the current picture is put back to the
// standard pen, so a half-finished drawing never leaves a wide, coloured or broken pen for
// the next one. It does nothing when the procedure ends normally.
class PenResetOnError {
public:
    PenResetOnError();
    ~PenResetOnError();
    PenResetOnError(const PenResetOnError&) = delete;
    PenResetOnError& operator=(const PenResetOnError&) = delete;

private:
    int exceptionsOnEntry_;
};
