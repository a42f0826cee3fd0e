// Preferred values and the colour code.
#include "toolbox/dc/resistor_code_calculations.h"

#include "common/format/number_format.h"
#include "common/maths/resistor_colour_code.h"
#include "toolbox/dc/dc_text_calculations.h"

#include <array>
#include <cmath>

namespace {

// Turns a resistance into its nearest preferred value, and chosen colour bands into a value with
// its tolerance range. Bands travel as list positions, so the item lists, the band colours and the
// value calculations must all keep the same order. Digit positions are the digits themselves;
// multiplier positions pass through multiplierPower, and tolerance positions index the Tolerances
// table. Positions outside a list count as no choice: they give the body colour, and no value or
// percentage.
QString seriesName(PreferredSeries series) {
    return series == PreferredSeries::E12 ? QStringLiteral("E12") : QStringLiteral("E24");
}

// R must not be 0; both callers get here only once nearestPreferredValue has returned a value. For
// 5000 against 4700 it is -300 / 5000 × 100 = -6.
double differencePercent(double R, double preferred) {
    return (preferred - R) / R * 100;
}

// The sign is put on separately from the formatted magnitude, so a positive difference carries no
// plus.
QString percentText(double percent) {
    const QString magnitude = FormatValue(static_cast<float>(std::abs(percent)), 0);
    return (percent < 0 ? QStringLiteral("-") : QString()) + magnitude + QLatin1Char('%');
}

// The digit indexes bandColours() unchecked, so callers keep it within 0 to 9. The table's name is
// trimmed and recased to a single leading capital.
QString colourName(int digit) {
    const QString name = bandColours()[static_cast<std::size_t>(digit)].name.trimmed().toLower();
    return name.left(1).toUpper() + name.mid(1);
}

constexpr int DigitItems = 10;
constexpr int MultiplierItems = 12; // black to white, gold, silver

// One entry of the tolerance list. Its position in Tolerances is the item number that
// toleranceBandColour and toleranceOf receive, so reordering the table changes what a stored item
// means.
struct Tolerance {
    const char* name;
    double percent;
    int colourIndex; // a digit colour, or -1 gold, -2 silver, -3 none
};
constexpr std::array<Tolerance, 5> Tolerances{{
    {"Brown", 1, 1},
    {"Red", 2, 2},
    {"Gold", 5, -1},
    {"Silver", 10, -2},
    {"None", 20, -3},
}};

// Takes a digit, or the negative codes shared by Tolerance::colourIndex and multiplierPower: -1 is
// gold and -2 silver in both. Anything else, such as the -3 of "None", gets the body colour.
std::int32_t colourOfIndex(int index) {
    if (index >= 0 && index < DigitItems)
        return bandColours()[static_cast<std::size_t>(index)].colour;
    if (index == -1)
        return GoldBand;
    if (index == -2)
        return SilverBand;
    return ResistorBody;
}

// The power of ten of a multiplier item: 0 to 9, then -1 (gold) and -2 (silver).
int multiplierPower(int item) {
    // Items 10 and 11 give 10 - 1 - 10 = -1 and 10 - 1 - 11 = -2.
    return item < DigitItems ? item : DigitItems - 1 - item;
}

QString multiplierText(int power) {
    static const std::array<const char*, 12> texts{"0.01", "0.1",  "1",  "10",  "100",  "1k",
                                                   "10k",  "100k", "1M", "10M", "100M", "1G"};
    // The table starts at power -2, hence the offset: power 2 reads entry 4, "100". Powers outside
    // -2 to 9 would run off the array.
    return QString::fromLatin1(texts[static_cast<std::size_t>(power + 2)]);
}

} // namespace

CalculatorResults preferredValueResults(double R, PreferredSeries series) {
    const QString name = QStringLiteral("Nearest %1 value").arg(seriesName(series));
    const std::optional<double> preferred = nearestPreferredValue(R, series);
    if (!preferred)
        return {{name, QString()}, {QStringLiteral("Difference"), QString()}};
    return {{name, dcOhms(*preferred)},
            {QStringLiteral("Difference"), percentText(differencePercent(R, *preferred))}};
}

QString preferredValueLine(double R, PreferredSeries series) {
    const std::optional<double> preferred = nearestPreferredValue(R, series);
    if (!preferred)
        return {};
    // The entry with every figure it was typed with: the difference is worked from 12.345k,
    // and against a rounded 12.35k it would read -2.83%.
    return QStringLiteral("%1: nearest %2 value %3, difference %4")
        .arg(enteredOhms(R), seriesName(series), dcOhms(*preferred),
             percentText(differencePercent(R, *preferred)));
}

QStringList digitBandItems() {
    QStringList items;
    for (int digit = 0; digit < DigitItems; ++digit)
        items.append(QStringLiteral("%1 %2").arg(digit).arg(colourName(digit)));
    return items;
}

QStringList multiplierBandItems() {
    QStringList items;
    for (int item = 0; item < MultiplierItems; ++item) {
        const int power = multiplierPower(item);
        // Only items below 10 have a digit's colour name; the last two are told apart by their
        // power.
        const QString colour = item < DigitItems ? colourName(item)
                               : power == -1     ? QStringLiteral("Gold")
                                                 : QStringLiteral("Silver");
        items.append(colour + QStringLiteral(" ×") + multiplierText(power));
    }
    return items;
}

QStringList toleranceBandItems() {
    QStringList items;
    for (const Tolerance& tolerance : Tolerances)
        items.append(
            QStringLiteral("%1 ±%2%").arg(QLatin1String(tolerance.name)).arg(tolerance.percent));
    return items;
}

std::int32_t digitBandColour(int item) {
    // The range check matters beyond the array bounds: an unchosen -1 passed straight to
    // colourOfIndex would come back as gold.
    return item >= 0 && item < DigitItems ? colourOfIndex(item) : ResistorBody;
}

std::int32_t multiplierBandColour(int item) {
    // Item -1 must stop here, since multiplierPower would return it unchanged and it would be
    // drawn as gold.
    if (item < 0 || item >= MultiplierItems)
        return ResistorBody;
    // The power doubles as a colour index: 0 to 9 match the digit colours, and -1 and -2 are the
    // gold and silver codes.
    return colourOfIndex(multiplierPower(item));
}

std::int32_t toleranceBandColour(int item) {
    if (item < 0 || item >= static_cast<int>(Tolerances.size()))
        return ResistorBody;
    return colourOfIndex(Tolerances[static_cast<std::size_t>(item)].colourIndex);
}

std::optional<double> colourCodeValue(int first, int second, int multiplier) {
    if (first < 0 || first >= DigitItems || second < 0 || second >= DigitItems || multiplier < 0 ||
        multiplier >= MultiplierItems)
        return std::nullopt;
    // The first digit counts tens: items 4, 7 and 2 give 47 × 100 = 4700, and with gold (item 10)
    // 47 × 0.1 = 4.7.
    return (10.0 * first + second) * std::pow(10.0, multiplierPower(multiplier));
}

std::optional<double> toleranceOf(int item) {
    if (item < 0 || item >= static_cast<int>(Tolerances.size()))
        return std::nullopt;
    return Tolerances[static_cast<std::size_t>(item)].percent;
}

CalculatorResults colourCodeResults(int first, int second, int multiplier, int tolerance) {
    const std::optional<double> value = colourCodeValue(first, second, multiplier);
    const std::optional<double> percent = toleranceOf(tolerance);
    QString range;
    // The range needs all four bands, while the value row needs only three. For 4700 at 5% the
    // limits are 4465 and 4935.
    if (value && percent)
        range = dcOhms(*value * (1 - *percent / 100)) + QStringLiteral(" to ") +
                dcOhms(*value * (1 + *percent / 100));
    return {{QStringLiteral("Resistor value"), value ? dcOhms(*value) : QString()},
            {QStringLiteral("Range"), range}};
}

QString colourCodeLine(int first, int second, int multiplier, int tolerance) {
    const std::optional<double> value = colourCodeValue(first, second, multiplier);
    if (!value)
        return {};
    QString line = QStringLiteral("%1%2 × %3 = %4")
                       .arg(first)
                       .arg(second)
                       .arg(multiplierText(multiplierPower(multiplier)), dcOhms(*value));
    // The tolerance is optional here: without one the line ends at the value.
    if (const std::optional<double> percent = toleranceOf(tolerance))
        line += QStringLiteral(" ±%1%").arg(*percent);
    return line;
}
