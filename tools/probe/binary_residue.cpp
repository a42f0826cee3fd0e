// Finding a Single's binary error among the digits of a printed line.
#include "tools/probe/binary_residue.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace linecheck {

namespace {

// The figures of a number, its exponent left off: "1.2E+07" gives "12".
QString figuresOf(const QString& digits) {
    const qsizetype exponent = digits.indexOf(u'E', 0, Qt::CaseInsensitive);
    QString mantissa = exponent < 0 ? digits : digits.left(exponent);
    mantissa.remove(u'.');
    mantissa.remove(u'-');
    qsizetype first = 0;
    while (first < mantissa.size() && mantissa.at(first) == u'0')
        ++first;
    qsizetype end = mantissa.size();
    while (end > first && mantissa.at(end - 1) == u'0')
        --end;
    return mantissa.mid(first, end - first);
}

// A residue leaves a round value: rounded to a Single's figures, the number keeps at most
// this many ("2592" of 259199975424).
constexpr int RoundFigures = 4;

// A Single holds a decimal within 6E-08 of it (0.02 as 0.0199999996, 2E-08 off): a number
// that lies much closer to its rounding than that was worked in double from exact values
// (1E+11 + 50 is 100000000050), and its digits are its own.
constexpr double LeastResidue = 5e-9;

} // namespace

int significantFigures(const QString& digits) {
    return static_cast<int>(figuresOf(digits).size());
}

bool isBinaryResidue(const QString& digits) {
    const int shown = significantFigures(digits);
    if (shown <= SingleFigures)
        return false;
    bool read = false;
    const double value = digits.toDouble(&read);
    if (!read)
        return false;
    const QString roundedText = QString::number(value, 'e', SingleFigures - 1);
    const int roundFigures = significantFigures(roundedText);
    if (roundFigures > RoundFigures || 2 * roundFigures > shown)
        return false;
    const double rounded = roundedText.toDouble();
    return rounded != 0 && std::fabs(value - rounded) >= LeastResidue * std::fabs(rounded);
}

bool showsASingleInFull(const QString& digits) {
    if (digits.contains(u'.') || digits.contains(u'E', Qt::CaseInsensitive) ||
        significantFigures(digits) <= SingleFigures)
        return false;
    bool read = false;
    const double value = digits.toDouble(&read);
    // From 2^24 a Single holds only every second whole number, then every fourth, ...: a long
    // whole number that is one of them, and not a round one, is a Single's binary value.
    constexpr double FirstGap = 16777216.0;
    return read && value >= FirstGap && value <= std::numeric_limits<float>::max() &&
           static_cast<double>(static_cast<float>(value)) == value;
}

QStringList binaryResiduesIn(const QString& line) {
    // A number standing alone: not a part of a word ("R1") or of a longer run of digits.
    static const QRegularExpression number(
        QStringLiteral("(?<![\\w.])\\d+(?:\\.\\d+)?(?:E[+-]?\\d+)?(?![\\d.])"));
    QStringList found;
    for (auto match = number.globalMatch(line); match.hasNext();) {
        const QString digits = match.next().captured();
        if (isBinaryResidue(digits))
            found << digits;
    }
    return found;
}

} // namespace linecheck
