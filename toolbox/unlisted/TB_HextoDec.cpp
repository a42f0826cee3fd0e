// The decimal, hexadecimal and octal conversion calculator.
#include "toolbox/unlisted/TB_HextoDec.h"

#include "common/drawing/sketch.h"
#include "common/format/number_conversion.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "platform/forms/hourglass.h"
#include "platform/values/val.h"
#include "platform/values/vb_error.h"
#include "toolbox/unlisted/number_base_calculations.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

constexpr std::int16_t BaseTableHeadingTop = 23;
// The decimal places whose fraction the conversions still hold: 3 bits for each character of
// the fraction (its point included), in at most 16 hexadecimal or 8 octal digits.
constexpr int MostHexDecimalPlaces = 20;
// Worked out: 20 places and the point take 21 × 3 = 63 bits, within the 64 of 16 hexadecimal
// digits, while 21 places would take 66. For octal, 7 places and the point take 8 × 3 = 24 bits,
// just the 24 of 8 digits.
constexpr int MostOctalDecimalPlaces = 7;
constexpr TextStyle DecimalDigits = plainText(Black);
constexpr TextStyle BaseDigits = plainText(LightBlue);

// Row k of a table, 175 twips apart from 520.
std::int16_t baseTableRowTop(int k) {
    // Dividing by 15 turns twips into drawing units. Each row is rounded from its own exact place,
    // so errors do not add up: rows 0, 1 and 5 fall at 35, 46 and 93.
    return static_cast<std::int16_t>(std::lround((175.0 * k + 520) / 15));
}

// One column of a table: the values first to last, each as its digit in the base and as a
// decimal number; the decimal numbers end at their x when `rightAligned`.
struct BaseTableColumn {
    int first;
    // Inclusive, so a column has last - first + 1 rows.
    int last;
    std::int16_t digitX;
    // The right edge of the number when rightAligned is set, otherwise its left edge.
    std::int16_t valueX;
    bool rightAligned;
};

void drawBaseTableColumn(const BaseTableColumn& column) {
    for (int k = column.first; k <= column.last; ++k) {
        // Rows count from the column's own first value, so each column starts at the same height:
        // in the column 6 to 11, the 6 stands in row 0.
        const std::int16_t y = baseTableRowTop(k - column.first);
        // DigitArray is shared and has to be filled before a table is drawn; the constructor asks
        // for that with fillsDigitArray. Values up to 15 are looked up in it.
        draw::text(column.digitX, y, DigitArray[k].left(1), BaseDigits);
        const QString value = FormatValue(static_cast<float>(k), 0);
        if (column.rightAligned)
            draw::textRight(column.valueX, y, value, DecimalDigits);
        else
            draw::text(column.valueX, y, value, DecimalDigits);
    }
}

// The headings in the order given, `base` ("Hex" or "Oct") in the digits' colour.
void drawBaseTableHeadings(std::initializer_list<std::pair<std::int16_t, QString>> headings) {
    // Colour depends on the text: "Dec" gets the decimal colour and any other heading that of the
    // base digits, matching the columns below.
    for (const auto& [x, text] : headings)
        draw::text(x, BaseTableHeadingTop, text,
                   text == QStringLiteral("Dec") ? DecimalDigits : BaseDigits);
}

const QString Dec = QStringLiteral("Dec");
const QString Hex = QStringLiteral("Hex");
const QString Oct = QStringLiteral("Oct");

} // namespace

TB_HextoDec::TB_HextoDec()
    : CalculatorWindow({.name = formName(),
                        .caption = QStringLiteral("Decimal, Hexadecimal and Octal Number "
                                                  "Conversion"),
                        .fillsDigitArray = true}) {
    formatting->SetVisible(false);
    // The order matters: takeEntry() tells the options apart by their index, 0 and 2 for decimal
    // entries, 1 for hexadecimal and 3 for octal. The four inputs name DecimalValue, but the
    // results are worked from the digit texts that takeEntry() stores.
    setOptions({
        {.caption = QStringLiteral("Dec to Hex"),
         .title = QStringLiteral("Decimal to Hexadecimal Conversion."),
         .draw = note(&TB_HextoDec::DrawHexadecimalDigits),
         .example = QStringLiteral("Decimal No. 156.7589"),
         .inputs = {{QStringLiteral("Decimal No."), Quantity::PositiveDecimalNumber, DecimalValue}},
         .results = results(&TB_HextoDec::toHexadecimal)},
        {.caption = QStringLiteral("Hex to Dec"),
         .title = QStringLiteral("Hexadecimal to Decimal Conversion."),
         .draw = note(&TB_HextoDec::DrawHexadecimalValues),
         .example = QStringLiteral("Hexadecimal No. AA23.F1C"),
         .inputs = {{QStringLiteral("Hexadecimal No."), Quantity::Hexadecimal, DecimalValue}},
         .results = results(&TB_HextoDec::fromHexadecimal)},
        {.caption = QStringLiteral("Dec to Oct"),
         .title = QStringLiteral("Decimal to Octal Conversion."),
         .draw = note(&TB_HextoDec::DrawOctalDigits),
         .example = QStringLiteral("Decimal No. 459.12"),
         .inputs = {{QStringLiteral("Decimal No."), Quantity::PositiveDecimalNumber, DecimalValue}},
         .results = results(&TB_HextoDec::toOctal)},
        {.caption = QStringLiteral("Oct to Dec"),
         .title = QStringLiteral("Octal to Decimal Conversion."),
         .draw = note(&TB_HextoDec::DrawOctalValues),
         .example = QStringLiteral("Octal No. 127.521"),
         .inputs = {{QStringLiteral("Octal No."), Quantity::Octal, DecimalValue}},
         .results = results(&TB_HextoDec::fromOctal)},
    });
}

// The texts have to be reset along with DecimalValue, because the results are read from them;
// clearing the number alone would leave the old conversion standing.
void TB_HextoDec::clearInputs() {
    DecimalValue = 0;
    DecimalText.clear();
    HexText.clear();
    OctalText = QStringLiteral("0");
}

void TB_HextoDec::SetupCalculation(int index) {
    // Must be a named local: it lives until the method returns, or leaves by an exception, and so
    // covers the drawing done in the base call. An unnamed temporary would be gone before that
    // began.
    const vb::Hourglass hourglass;
    CalculatorWindow::SetupCalculation(index);
}

// With no dialog to read, the number stays as it was and the results are worked again.
void TB_HextoDec::InputLabel_Change(int index) {
    if (IgnoreInputChange != 0)
        return;
    if (index == 0) {
        // Stays empty when reading the dialog fails, which is how the lines below tell a missing
        // dialog from an entry.
        std::optional<QString> typed;
        vb::skipOnError([&] { typed = enteredText(); });
        // A refused entry returns before Proc_1(), so the earlier number and its results stay on
        // show together.
        if (typed && !takeEntry(*typed))
            return;
    }
    Proc_1();
}

// Each case checks and stores the entry first and writes the field afterwards, so the field does
// not show digits that were refused.
bool TB_HextoDec::takeEntry(const QString& typed) {
    switch (SelectedCalculation) {
    case 0:
    case 2:
        return takeDecimal(typed, SelectedCalculation == 0 ? 16 : 8);
    case 1:
        if (!takeBaseDigits(typed, 16, HexText))
            return false;
        // HexText keeps the bare digits for the conversion; the formatted form is for the field
        // alone.
        InputLabel[0].SetCaption(FormatHex(HexText));
        return true;
    case 3:
        if (!takeBaseDigits(typed, 8, OctalText))
            return false;
        // The "o" marks the base in the field and is not stored: 127.521 shows as "127.521o".
        InputLabel[0].SetCaption(OctalText.trimmed() + u'o');
        return true;
    default:
        return true;
    }
}

// Nothing is stored until the text has passed both checks, that it is a number and that it
// converts exactly. A refusal therefore leaves DecimalText and DecimalValue as they were.
bool TB_HextoDec::takeDecimal(const QString& typed, int base) {
    const QString text = typed.trimmed();
    // Just NotANumber is refused here. A number that is too large goes on to the conversion below,
    // whose error leads to the message with the limit.
    if (readBaseNumber(text, 10).reading == BaseNumber::Reading::NotANumber) {
        refuseEntry(0, QStringLiteral("\"%1\" is not a decimal number.").arg(text));
        return false;
    }
    QString digits;
    // A trial run: what counts is whether it throws. The result shown later is converted again
    // from DecimalText.
    try {
        digits = base == 16 ? DecimalToHex(text) : DecimalToOctal(text);
    } catch (const vb::Error& error) {
        // Overflow means the whole part is beyond 64 bits, above 18446744073709551615. Any other
        // error is reported as too many decimal places, with the limit of the base asked for.
        const QString limit =
            error.number() == static_cast<int>(vb::ErrorNumber::Overflow)
                ? QStringLiteral("The largest whole number it converts exactly is %1.")
                      .arg(std::numeric_limits<std::uint64_t>::max())
                : QStringLiteral("It converts a number with at most %1 decimal places.")
                      .arg(base == 16 ? MostHexDecimalPlaces : MostOctalDecimalPlaces);
        refuseEntry(0, QStringLiteral("This number cannot be converted exactly. ") + limit);
        return false;
    }
    DecimalText = text;
    // Decimal digits below 2^64 that converted: reading them as a Double cannot overflow.
    DecimalValue = std::fabs(vb::Val(text));
    // The field shows the digits converted: a Single would round 123456789 to 123456800.
    InputLabel[0].SetCaption(text);
    return true;
}

// The digits parameter is the caller's member, HexText or OctalText. It is written on success
// alone, so a refused entry keeps the previous digits.
bool TB_HextoDec::takeBaseDigits(const QString& typed, int base, QString& digits) {
    const BaseNumber number = readBaseNumber(typed, base);
    const QString name = base == 16 ? QStringLiteral("hexadecimal") : QStringLiteral("octal");
    switch (number.reading) {
    case BaseNumber::Reading::NotANumber:
        // Both texts go into a single arg call, which fills the markers in one pass. With chained
        // calls, a typed "%2" would itself be taken for a marker.
        refuseEntry(0, QStringLiteral("\"%1\" is not %2 %3 number.")
                           .arg(typed.trimmed(),
                                base == 16 ? QStringLiteral("a") : QStringLiteral("an"), name));
        return false;
    case BaseNumber::Reading::TooLarge:
        // Both limits are 2^64 - 1: sixteen hexadecimal digits of 4 bits, or a leading 1 and
        // twenty-one octal digits of 3 bits.
        refuseEntry(0, QStringLiteral("This number is too large to convert exactly. The largest "
                                      "%1 whole number is %2.")
                           .arg(name, base == 16 ? QStringLiteral("FFFFFFFFFFFFFFFF")
                                                 : QStringLiteral("1777777777777777777777")));
        return false;
    case BaseNumber::Reading::Number:
        break;
    }
    // Stored in capitals, so "aa23.f1c" is kept as "AA23.F1C".
    digits = typed.trimmed().toUpper();
    return true;
}

// Sixteen values in columns of six, six and four. The decimal numbers are right-aligned so that 10
// and 11 line up by their units with 6 to 9 in the middle column.
void TB_HextoDec::DrawHexadecimalDigits() {
    drawBaseTableHeadings({{83, Dec}, {119, Hex}, {157, Dec}, {192, Hex}, {230, Dec}, {265, Hex}});
    drawBaseTableColumn({0, 5, 122, 100, true});
    drawBaseTableColumn({6, 11, 195, 173, true});
    drawBaseTableColumn({12, 15, 269, 247, true});
}

// The same split as in DrawHexadecimalDigits() with the sides exchanged: the digit to look up
// stands left and its decimal value right.
void TB_HextoDec::DrawHexadecimalValues() {
    drawBaseTableHeadings({{83, Hex}, {119, Dec}, {157, Hex}, {192, Dec}, {230, Hex}, {265, Dec}});
    drawBaseTableColumn({0, 5, 87, 135, true});
    drawBaseTableColumn({6, 11, 160, 209, true});
    drawBaseTableColumn({12, 15, 233, 282, true});
}

// Octal needs eight values, in columns of five and three. Each is a single figure, so aligning
// them left is enough.
void TB_HextoDec::DrawOctalDigits() {
    drawBaseTableHeadings({{83, Dec}, {119, Oct}, {157, Dec}, {192, Oct}});
    drawBaseTableColumn({0, 4, 122, 87, false});
    drawBaseTableColumn({5, 7, 195, 160, false});
}

// The octal table with its sides exchanged; the headings and the x positions have to be exchanged
// together.
void TB_HextoDec::DrawOctalValues() {
    drawBaseTableHeadings({{83, Oct}, {119, Dec}, {157, Oct}, {192, Dec}});
    drawBaseTableColumn({0, 4, 87, 122, false});
    drawBaseTableColumn({5, 7, 160, 195, false});
}

// Worked from the text and not from DecimalValue, because a Double cannot hold each 64-bit whole
// number: 18446744073709551615 would become 18446744073709551616. The example's whole part, 156,
// is 9 × 16 + 12, so 9C.
std::optional<CalculatorResults> TB_HextoDec::toHexadecimal() const {
    return CalculatorResults{{QStringLiteral("Hexadecimal No."), hexadecimalText(DecimalText)}};
}

// For AA23.F1C the whole part is 10 × 4096 + 10 × 256 + 2 × 16 + 3 = 43555 and the fraction 3868 /
// 4096 = 0.9443359375.
std::optional<CalculatorResults> TB_HextoDec::fromHexadecimal() const {
    return CalculatorResults{
        {QStringLiteral("Decimal equivalent"), baseToDecimalText(HexText, 16)}};
}

// For the example's whole part, 459 = 7 × 64 + 1 × 8 + 3, so 713.
std::optional<CalculatorResults> TB_HextoDec::toOctal() const {
    return CalculatorResults{{QStringLiteral("Octal No."), octalText(DecimalText)}};
}

// For 127.521 the whole part is 64 + 2 × 8 + 7 = 87 and the fraction 337 / 512 = 0.658203125.
std::optional<CalculatorResults> TB_HextoDec::fromOctal() const {
    return CalculatorResults{{QStringLiteral("Decimal No."), baseToDecimalText(OctalText, 8)}};
}

KORVANE_WINDOW_FACTORY(TB_HextoDec)
