// The ones and twos complement calculator.
#include "toolbox/unlisted/TB_Complement.h"

#include "common/drawing/sketch.h"
#include "common/format/number_format.h"
#include "common/framework/window_factory.h"
#include "toolbox/unlisted/number_base_calculations.h"

namespace {

constexpr TextStyle Rule = boldText(Black);

QString plainNumber(float value) {
    return FormatDecimal(value, -1);
}

} // namespace

TB_Complement::TB_Complement()
    : CalculatorWindow({.name = formName(),
                        .caption = QStringLiteral("Ones and Twos Complement Numbers."),
                        .choiceTitle = QStringLiteral("Conversion."),
                        .fillsDigitArray = true}) {
    formatting->SetVisible(false);
    const std::vector<CalculatorInput> number = {{QStringLiteral("Integer No"),
                                                  Quantity::IntegerNumber, SignedInteger, false,
                                                  &plainNumber}};
    setOptions({
        {.caption = QStringLiteral("Ones Complement"),
         .title = QStringLiteral("1s Complement Numbers."),
         .draw = note(&TB_Complement::DrawOnesRule),
         .example = QStringLiteral("Integer No. -64321"),
         .inputs = number,
         .results = results(&TB_Complement::ones)},
        {.caption = QStringLiteral("Twos Complement"),
         .title = QStringLiteral("2s Complement Numbers."),
         .draw = note(&TB_Complement::DrawTwosRule),
         .example = QStringLiteral("Integer No. +87 and -87"),
         .inputs = number,
         .results = results(&TB_Complement::twos)},
    });
}

void TB_Complement::DrawOnesRule() {
    draw::text(33, 33, QStringLiteral("To find 1s Complement of negative No."), Rule);
    draw::text(33, 50, QStringLiteral("change all 0s to 1s and 1s to 0s."), Rule);
    draw::text(33, 67, QStringLiteral("Note sign bit. (0) for '+', (1) for '-'."), Rule);
}

void TB_Complement::DrawTwosRule() {
    draw::text(27, 33, QStringLiteral("To find 2s Complement of a negative"), Rule);
    draw::text(27, 50, QStringLiteral("binary number first invert all the 1s and 0s"), Rule);
    draw::text(27, 67, QStringLiteral("and add 1 to the least significant bit."), Rule);
}

std::optional<CalculatorResults> TB_Complement::ones() const {
    return CalculatorResults{complementRow(SignedInteger, Complement::Ones)};
}

std::optional<CalculatorResults> TB_Complement::twos() const {
    return CalculatorResults{complementRow(SignedInteger, Complement::Twos)};
}

KORVANE_WINDOW_FACTORY(TB_Complement)
