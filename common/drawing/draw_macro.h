// The pen-command language many symbols and shapes are written in, and the two shapes drawn
// with it everywhere: the divider rule of a topic picture and a small summation sign.
//
// A command text moves a pen from a start point, drawing as it goes: u d l r (up, down,
// left, right), e f g h (diagonals: up-right, down-right, down-left, up-left, h one unit
// short), "m x,y" (a move by x, y; positive y down), c (colour number), w (width), y (draw
// style), s (scale for every distance). Each command's number runs to the next space; a
// command letter inside that number acts after it ("c4r640"). "b" stops drawing and "n"
// stops moving until the next space. Vertical distances are stretched by YScale.
#pragma once

#include <QString>
#include <cstdint>

// Interprets Commands from (X, Y) in the caller's frame. Afterwards the current point's y is
// the pen's final y in the caller's frame; its x stays where the last line drawn ended (the
// picture frame). The pen is left solid, width 1 and black. A refused value (a width below
// 1, a draw style beyond 6, a colour or scale beyond 32 bits) stops the drawing there with
// the error.
void DrawMacro(float X, float Y, const QString& Commands);

// The decimal digits of N with a leading "-" when negative: the numbers of command texts.
QString NumText(std::int32_t N);

// The thick rule across a topic picture, from picture x 30 to 670 whatever XOffset, at Y.
void DrawDivider(std::int16_t Y, std::int32_t Colour);

// A summation sign 8 units wide and 10 tall standing left of X, from Y - 2 to Y + 8.
void DrawSigma(std::int16_t X, std::int16_t Y, std::int32_t Colour);
