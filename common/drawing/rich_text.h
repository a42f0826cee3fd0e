// Formula printing: labels with one subscript or superscript group ("Vsub(TH)",
// "tansup(-1)"), fractions, the reciprocal of a sum of three reciprocals, square roots and
// roots of fractions. Fonts, frames and trimming are those of the text printers; every point
// is in the caller's frame. A coordinate or width sum beyond 16 bits raises error 6.
//
// Bold is non-zero on entry to print bold; what it receives differs per printer (below).
// Callers that pass a constant use the overloads that take a value.
#pragma once

#include <QString>
#include <cstdint>

// Prints Text with its first "sub(...)" group lowered (or, without one, its first
// "sup(...)" group raised), one point smaller. Bold receives the label's width at the
// normal size; the current point's x is left at X + XOffset + that width.
void PrintRichText(std::int16_t X, std::int16_t Y, const QString& Text, std::int32_t Colour,
                   std::int16_t Size, std::int16_t& Bold);
void PrintRichText(std::int16_t X, std::int16_t Y, const QString& Text, std::int32_t Colour,
                   std::int16_t Size, std::int16_t&& Bold);
void PrintRichText(std::int16_t, std::int16_t, const QString&, std::int32_t, std::int16_t,
                   int&) = delete;

// Label (and " = " when Equals is not 0), then Num over Den. Bold receives the x where the
// fraction ends, in the caller's frame; the current point's x is left there too.
void PrintFraction(std::int16_t X, std::int16_t Y, std::int16_t Size, const QString& Label,
                   std::int32_t Colour, std::int16_t Equals, const QString& Num, const QString& Den,
                   std::int16_t& Bold);
void PrintFraction(std::int16_t X, std::int16_t Y, std::int16_t Size, const QString& Label,
                   std::int32_t Colour, std::int16_t Equals, const QString& Num, const QString& Den,
                   std::int16_t&& Bold);
void PrintFraction(std::int16_t, std::int16_t, std::int16_t, const QString&, std::int32_t,
                   std::int16_t, const QString&, const QString&, int&) = delete;
// How far PrintFraction with these arguments reaches right of its X (the label, its gap and
// the bar), without printing: a fraction that must end at an x is placed at x less this.
std::int16_t FractionWidth(std::int16_t Size, const QString& Label, std::int16_t Equals,
                           const QString& Num, const QString& Den, std::int16_t Bold);

// Label = 1 over (1/A + 1/B + 1/C), the label one line above the fractions. The sixth
// argument is unused. Bold receives the x where the long bar ends, XOffset included.
void PrintReciprocalSum(std::int16_t X, std::int16_t Y, std::int16_t Size, const QString& Label,
                        std::int32_t Colour, std::int16_t Unused, const QString& A,
                        const QString& B, const QString& C, std::int16_t& Bold);
void PrintReciprocalSum(std::int16_t X, std::int16_t Y, std::int16_t Size, const QString& Label,
                        std::int32_t Colour, std::int16_t Unused, const QString& A,
                        const QString& B, const QString& C, std::int16_t&& Bold);
void PrintReciprocalSum(std::int16_t, std::int16_t, std::int16_t, const QString&, std::int32_t,
                        std::int16_t, const QString&, const QString&, const QString&,
                        int&) = delete;

// Label (and " = "), then the square root of Term. Bold is only read.
void PrintSquareRoot(std::int16_t X, std::int16_t Y, std::int16_t Size, const QString& Label,
                     std::int32_t Colour, std::int16_t Equals, const QString& Term,
                     std::int16_t Bold);

// Label (and " = "), then the square root of Num over Den, the radical rising with the text
// height. Bold receives the width of the printed label.
void PrintRootFraction(std::int16_t X, std::int16_t Y, std::int16_t Size, const QString& Label,
                       std::int32_t Colour, std::int16_t Equals, const QString& Num,
                       const QString& Den, std::int16_t& Bold);
void PrintRootFraction(std::int16_t X, std::int16_t Y, std::int16_t Size, const QString& Label,
                       std::int32_t Colour, std::int16_t Equals, const QString& Num,
                       const QString& Den, std::int16_t&& Bold);
void PrintRootFraction(std::int16_t, std::int16_t, std::int16_t, const QString&, std::int32_t,
                       std::int16_t, const QString&, const QString&, int&) = delete;

// Label (and " = "), then Num over the square root of Den: the radical stands over the
// denominator alone, under the fraction's bar. The current x is left at the end of the
// fraction's bar. Bold receives the width of the printed label.
void PrintRootFractionFixed(std::int16_t X, std::int16_t Y, std::int16_t Size, const QString& Label,
                            std::int32_t Colour, std::int16_t Equals, const QString& Num,
                            const QString& Den, std::int16_t& Bold);
void PrintRootFractionFixed(std::int16_t X, std::int16_t Y, std::int16_t Size, const QString& Label,
                            std::int32_t Colour, std::int16_t Equals, const QString& Num,
                            const QString& Den, std::int16_t&& Bold);
void PrintRootFractionFixed(std::int16_t, std::int16_t, std::int16_t, const QString&, std::int32_t,
                            std::int16_t, const QString&, const QString&, int&) = delete;

// The width of Text as PrintRichText prints it, without printing it: the width it would
// write back. Leaves the picture's font set for that text.
std::int16_t RichTextWidth(const QString& Text, std::int16_t Size, std::int16_t Bold);
