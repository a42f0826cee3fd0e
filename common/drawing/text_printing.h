// The text printers: every label, heading and value written into a picture, in Comic Sans
// MS at Size + FontStep + 1 points, shifted by XOffset and stretched by YScale like the
// drawing primitives. Texts are trimmed of leading and trailing spaces before measuring.
//
// Most printers take Bold in and out: non-zero on entry prints bold, and on return it holds
// the printed width in picture units, rounded, to place the next piece. Callers that pass a
// constant use the overloads that take a value; a variable must be a std::int16_t to be
// written back. Style: 0 plain, 1 underlined, 2 overbar, 3 double overbar.
//
// Coordinates are 16-bit integers: pass a computed one through vb::CInt (nearest, halves to
// even), not a plain cast. A coordinate or width sum beyond the 16-bit range raises error 6;
// the printer stops there and the pen is put back to black with underline off.
#pragma once

#include <QString>
#include <cstdint>

// Prints Text with its top-left corner at (X, Y). Leaves the current point's x at X + width
// in the caller's frame, the text colour black and underline off.
void PrintText(std::int16_t X, std::int16_t Y, const QString& Text, std::int32_t Colour,
               std::int16_t Size, std::int16_t& Bold, std::int16_t Style);
void PrintText(std::int16_t X, std::int16_t Y, const QString& Text, std::int32_t Colour,
               std::int16_t Size, std::int16_t&& Bold, std::int16_t Style);
void PrintText(std::int16_t, std::int16_t, const QString&, std::int32_t, std::int16_t, int&,
               std::int16_t) = delete;

// Prints Text centred on X (Bold is only read). Leaves the current point's x at X + XOffset.
void PrintTextCentred(std::int16_t X, std::int16_t Y, const QString& Text, std::int32_t Colour,
                      std::int16_t Size, std::int16_t Bold, std::int16_t Style);

// Prints Text ending at X. Leaves the current point's x at X + XOffset.
void PrintTextRight(std::int16_t X, std::int16_t Y, const QString& Text, std::int32_t Colour,
                    std::int16_t Size, std::int16_t& Bold);
void PrintTextRight(std::int16_t X, std::int16_t Y, const QString& Text, std::int32_t Colour,
                    std::int16_t Size, std::int16_t&& Bold);
void PrintTextRight(std::int16_t, std::int16_t, const QString&, std::int32_t, std::int16_t,
                    int&) = delete;

// Prints Text at FontStep + 7 points, never bold, in standard colour Colour (0 to 15);
// Width receives the width. Leaves the current point's x at X + XOffset + width.
void PrintSmallText(std::int16_t X, std::int16_t Y, const QString& Text, std::int32_t Colour,
                    std::int16_t& Width);
void PrintSmallText(std::int16_t X, std::int16_t Y, const QString& Text, std::int32_t Colour,
                    std::int16_t&& Width);
void PrintSmallText(std::int16_t, std::int16_t, const QString&, std::int32_t, int&) = delete;

// As PrintText, for the digits of number displays: style 2 is one bar from (X - 1, Y - 1)
// as wide as the text; there is no style 3.
void PrintDigitText(std::int16_t X, std::int16_t Y, const QString& Text, std::int32_t Colour,
                    std::int16_t Size, std::int16_t& Bold, std::int16_t Style);
void PrintDigitText(std::int16_t X, std::int16_t Y, const QString& Text, std::int32_t Colour,
                    std::int16_t Size, std::int16_t&& Bold, std::int16_t Style);
void PrintDigitText(std::int16_t, std::int16_t, const QString&, std::int32_t, std::int16_t, int&,
                    std::int16_t) = delete;

// Place-value digits: the characters of Text from the last to the first, the last one's left
// edge at X - Size, each further one Size more to the left. Width is the bold flag of each
// character in turn (so each is bold when the one before it had a width) and receives the
// sum of the widths plus 2 for each character. Callers pass -1. The last argument is unused.
void PrintCharsSpaced(std::int16_t X, std::int16_t Y, const QString& Text, std::int16_t Colour,
                      std::int16_t Size, std::int16_t& Width, std::int16_t Unused);
void PrintCharsSpaced(std::int16_t X, std::int16_t Y, const QString& Text, std::int16_t Colour,
                      std::int16_t Size, std::int16_t&& Width, std::int16_t Unused);
void PrintCharsSpaced(std::int16_t, std::int16_t, const QString&, std::int16_t, std::int16_t, int&,
                      std::int16_t) = delete;

// A vertical label: the characters of Text one below the other at size 8, 9 units apart from
// Y down. Y is advanced by 9 for each character; Bold is only read.
void PrintCharByChar(std::int16_t X, std::int16_t& Y, const QString& Text, std::int32_t Colour,
                     std::int16_t Bold);
void PrintCharByChar(std::int16_t X, std::int16_t&& Y, const QString& Text, std::int32_t Colour,
                     std::int16_t Bold);
void PrintCharByChar(std::int16_t, int&, const QString&, std::int32_t, std::int16_t) = delete;

// A row of a logic table: Terms split at every "-", each centred in its own column from X on,
// 36 units apart; a term starting with a capital "O" prints the rest overbarred. X is
// advanced by 36 for each term.
void PrintLogicTerms(std::int16_t& X, std::int16_t Y, const QString& Terms, std::int16_t Colour,
                     std::int16_t Size, std::int16_t Bold);
void PrintLogicTerms(std::int16_t&& X, std::int16_t Y, const QString& Terms, std::int16_t Colour,
                     std::int16_t Size, std::int16_t Bold);
void PrintLogicTerms(int&, std::int16_t, const QString&, std::int16_t, std::int16_t,
                     std::int16_t) = delete;
