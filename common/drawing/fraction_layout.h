// The parts of a printed fraction that drawings setting their own terms beside one need.
#pragma once

#include <QString>
#include <cstdint>

// The gap between a fraction's label and its bar, which also lowers the bar below the
// fraction's Y: Size less half the font step, rounded.
std::int16_t FractionIndent(std::int16_t Size);

// Where a fraction (numerator Num) printed under one at AboveY (denominator AboveDen) stands,
// both in Size and Bold: Y, or lower where the two would stand closer than half a line, ink to
// ink, and read as one continued fraction.
std::int16_t FractionRowBelow(std::int16_t AboveY, std::int16_t Y, std::int16_t Size,
                              std::int16_t Bold, const QString& AboveDen, const QString& Num);

// As PrintReciprocalSum, for any number of terms: "+ ..." follows 1/C under the long bar.
// Bold is only read.
void PrintReciprocalSeries(std::int16_t X, std::int16_t Y, std::int16_t Size, const QString& Label,
                           std::int32_t Colour, const QString& A, const QString& B,
                           const QString& C, std::int16_t Bold);
