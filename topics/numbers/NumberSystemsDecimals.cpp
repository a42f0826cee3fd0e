// The number systems window's drawings of place value and counting, decimal arithmetic with
// bar charts, directed numbers and the arithmetic sequence.
#include "common/drawing/colour_numbers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_placement.h"
#include "common/drawing/text_style.h"
#include "common/format/number_format.h"
#include "common/format/single_text.h"
#include "common/framework/window_title.h"
#include "common/shared_state.h"
#include "platform/values/number_text.h"
#include "platform/values/val.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"
#include "topics/numbers/NumberSystems.h"
#include "topics/numbers/NumberSystemsDrawing.h"
#include "topics/numbers/number_systems_calculations.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using number_systems_drawing::drawLines;

// A quantity's bar: the magnitude of scale × value, pointing the way of the value's sign.
float barLength(float scale, float value) {
    // The sign comes from the value alone, so callers can add the result to an origin and get a
    // bar on the correct side of it. With scale 0.8 and value -25 the product's magnitude is 20
    // and the result is -20.
    const float length = std::abs(scale * value);
    return value < 0 ? -length : length;
}

// The scale that makes the bars of the values share `span` units; 0 when they are all 0.
float barScale(float span, float total) {
    // Callers pass a sum of magnitudes, so the total is 0 only when each value is 0. The test
    // avoids 0 / 0, and a scale of 0 then gives bars of no length. A span of 80 shared by 75 and
    // 25 gives 80 / 100 = 0.8 units for each 1 of value.
    return total != 0 ? span / total : 0.0f;
}

// Picture coordinates are 16-bit. When the conversion raises an error, n keeps its starting 0, so
// the label is drawn at coordinate 0 and the rest of the picture still follows.
std::int16_t rounded(double value) {
    std::int16_t n = 0;
    vb::skipOnError([&] { n = vb::CInt(value); });
    return n;
}

// A result worked in double from the values as entered: every figure of a product shows
// (63.2 × 51.723 = 3268.8936, where a Single holds 3268.894).
QString exactValueText(double value) {
    return FormatDecimal(value, 0);
}

// One line of the sign rules of multiplication and division: the two values with their signs
// and the text of the result they give, at its y and in its colour.
struct SignCombination {
    std::int16_t y;
    float first;
    float second;
    // Held as text because the two callers work it out differently: multiplication formats a
    // double with exactValueText, division formats a float with decimalNumberText.
    QString result;
    std::int32_t colour;
};

// The four combinations of signs of a and b (both positive, both negative, then b and then a
// negative), 40 units apart from y 20, with the texts of the result and of its negative.
std::array<SignCombination, 4> signCombinations(float a, float b, const QString& result,
                                                const QString& negatedResult,
                                                const std::array<std::int32_t, 4>& colours) {
    // The signs are relative to the entries: a and b are negated, not made positive first. With a
    // = -6 and b = 3 the first row shows -6 and 3 with the result -18, and the third shows -6 and
    // -3 with 18. Negating both values leaves the result alone and negating one flips it, which is
    // why two texts serve four rows. The row for the values as entered must stay first, since
    // DrawFurtherDivision takes its answer and check from it.
    return {{{20, a, b, result, colours[0]},
             {60, -a, -b, result, colours[1]},
             {100, a, -b, negatedResult, colours[2]},
             {140, -a, b, negatedResult, colours[3]}}};
}

// A box in the picture's units (a text's ink) in the drawing's own frame, before XOffset and
// YScale.
QRectF drawingFrameBox(const QRectF& box) {
    // This undoes the drawing's own transform: horizontal positions are only shifted by XOffset,
    // while vertical ones are only scaled by YScale. A YScale of 0 counts as 1 so that the
    // division below stays defined.
    const double scale = YScale != 0 ? YScale : 1.0;
    return QRectF(QPointF(box.left() - XOffset, box.top() / scale),
                  QPointF(box.right() - XOffset, box.bottom() / scale));
}

} // namespace

// ---- place value and counting ----

void NumberSystems::DrawPlaceValue() {
    // Only the upper part of the picture depends on countStage. Each case ends in a break rather
    // than a return, so the four summary lines under the switch are drawn for every stage,
    // including a value that matches no case.
    switch (countStage) {
    case 0:
        DrawPlaceValueTable();
        break;
    // The braces give the columns their own scope. Without them the later case labels would jump
    // past an initialised variable, which C++ does not allow.
    case 1: {
        SetCaption(WindowTitle(TopicTitle, QStringLiteral("Decimal Parts.")));
        draw::line(0, -20, 5, 0, 590, 200, LightCyan, QStringLiteral("BFS"));
        draw::text(200, 10, QStringLiteral("n = 1 to 10"), boldText(Red, 10));
        struct Column {
            std::int16_t headingX;
            QString heading;
            // Kept as a double so that n / divisor is a real division: 3 / 100 gives 0.03, where
            // two ints would give 0. It is cast to int only to be printed as the denominator of
            // the general form n / 100.
            double divisor;
            std::int16_t valuesX;
            std::int32_t colour;
        };
        const Column columns[] = {
            {10, QStringLiteral("Decimal Parts (tenths)"), 10, 50, LightRed},
            {170, QStringLiteral("Decimal Parts (hundredths)"), 100, 225, LightBlue},
            {355, QStringLiteral("Decimal Parts (thousandths)"), 1000, 400, Green}};
        // The ten values take y 50 to 140 (40 + 10 × n), which leaves y 160 free for the general
        // form beneath them.
        for (const Column& column : columns) {
            draw::text(column.headingX, 30, column.heading, boldText(column.colour));
            for (int n = 1; n <= 10; ++n)
                draw::text(column.valuesX, static_cast<std::int16_t>(40 + 10 * n),
                           vb::Str(n / column.divisor), boldText(column.colour));
            draw::fraction(column.valuesX, 160, QString(), QStringLiteral("n"),
                           QString::number(static_cast<int>(column.divisor)),
                           boldText(column.colour));
        }
        break;
    }
    case 2:
        SetCaption(WindowTitle(TopicTitle, QStringLiteral("Counting in Positive Integers.")));
        DrawCounting(true);
        break;
    case 3:
        SetCaption(WindowTitle(TopicTitle, QStringLiteral("Counting in Negative Integers.")));
        DrawCounting(false);
        break;
    default:
        break;
    }
    const std::pair<QString, std::int32_t> summary[] = {
        {QStringLiteral("Units,    Tens,    Hundreds, .....Millions"), Blue},
        {QStringLiteral("Decimal Numbers 0,  1.1,  3.25,  5.625,  9.4,.....n"), Red},
        {QStringLiteral("Positive Integers 1,  2,  3,  4,  ......n"), LightBlue},
        {QStringLiteral("Negative Integers -1,  -2,  -3,  -4,  ......-n"), LightRed}};
    // The four lines fall at y 245, 260, 275 and 290, below the lowest row of each stage's
    // drawing.
    std::int16_t y = 245;
    for (const auto& [text, colour] : summary) {
        draw::text(20, y, text, boldText(colour));
        y = static_cast<std::int16_t>(y + 15);
    }
}

void NumberSystems::DrawPlaceValueTable() {
    draw::line(0, 30, 5, 0, 460, 200, ButtonFace, QStringLiteral("BFS"));
    draw::text(200, 10, QStringLiteral("n = 1 to 10"), boldText(Blue, 10));
    struct Column {
        std::int16_t headingX;
        QString heading;
        int multiplier;
        // The numbers are placed by their right edge, unlike the heading and the label, which are
        // placed by their left. This keeps the units digits of 1 to 10 times the multiplier in one
        // column although the numbers differ in length.
        std::int16_t valuesRight;
        std::int16_t labelX;
        QString label;
        std::int32_t colour;
    };
    const Column columns[] = {
        {70, QStringLiteral("Units."), 1, 90, 80, QStringLiteral("n"), Blue},
        {160, QStringLiteral("Tens."), 10, 185, 165, QStringLiteral("n ") + Times + " 10", Green},
        {250, QStringLiteral("Hundreds."), 100, 280, 255, QStringLiteral("n ") + Times + " 100",
         Cyan},
        {350, QStringLiteral("Thousands."), 1000, 390, 355, QStringLiteral("n ") + Times + " 1000",
         Red}};
    // Each column lists n times its multiplier for n from 1 to 10, so the Thousands column runs
    // from 1000 to 10000. The label below it, such as "n × 1000", states the rule those ten rows
    // follow.
    for (const Column& column : columns) {
        draw::text(column.headingX, 30, column.heading, boldText(column.colour));
        for (int n = 1; n <= 10; ++n)
            draw::textRight(column.valuesRight, static_cast<std::int16_t>(40 + 10 * n),
                            vb::Str(static_cast<std::int32_t>(n * column.multiplier)),
                            boldText(column.colour));
        draw::text(column.labelX, 160, column.label, boldText(column.colour));
    }
}

void NumberSystems::DrawCounting(bool upwards) {
    // The direction is carried by the flag, not by countStep: the step is added when counting
    // upwards and subtracted when counting downwards. The heading likewise writes its own minus
    // sign in front of the step, so countStep is expected to be a positive amount.
    const std::int32_t colour = upwards ? LightBlue : LightRed;
    if (upwards)
        draw::text(140, 50,
                   QStringLiteral("Integer count value = ") +
                       vb::Str(static_cast<std::int32_t>(countStep)),
                   boldText(Green, 10));
    else
        draw::text(140, 50,
                   QStringLiteral("Integer Count value = (-") +
                       vb::Str(static_cast<std::int32_t>(countStep)).trimmed() +
                       QStringLiteral(")"),
                   boldText(Magenta, 10));
    draw::text(20, 90, QStringLiteral("0"), boldText(colour, 10));
    // Each count starts again from 0.
    float count = 0;
    // The starting 0 is drawn on its own at x 20, and the first counted entry follows at x 30 with
    // its leading comma. After that the position comes from the text just drawn.
    std::int16_t x = 30;
    for (int k = 0; k < 8; ++k) {
        // A step of 3 gives 3, 6, 9 and so on up to 24 after the eight passes, or -3 down to -24.
        // The running total is a float, so a fractional step works too.
        count += upwards ? countStep : -countStep;
        // Str puts a space where the sign of a positive number would stand; trimming it keeps the
        // gap after each comma even.
        const QString entry = upwards ? vb::Str(count).trimmed() : plainDecimal(count);
        draw::text(x, 90, QStringLiteral(", ") + entry, boldText(colour, 10));
        // Reading the end of the last text lets a wide entry push the later ones along instead of
        // running into them. It has to follow the entry's own draw call.
        x = draw::afterLast();
    }
}

// ---- decimal arithmetic ----

void NumberSystems::DrawFurtherAddition() {
    const float x = values.ValueX;
    const float y = values.ValueY;
    // The entries with every figure typed ((-0.09925), not (-0.10)), summed in double, so that
    // the sum reads true with the numbers printed.
    const double sumWorked = numberSystemsDirectedResult(x, y, true);
    // The narrowed copy serves only the bar's length. The printed sum is formatted from the
    // double, so no figures are lost there.
    const auto sum = static_cast<float>(sumWorked);
    const QString xText = numberSystemsDirectedOperand(x);
    const QString yText = numberSystemsDirectedOperand(y);
    draw::text(50, 10, QStringLiteral("Value x = ") + xText, boldText(LightBlue, 10));
    draw::text(50, 30, QStringLiteral("Value y = ") + yText, boldText(LightRed, 10));
    draw::text(50, 50, QStringLiteral("Sum = ") + xText + QStringLiteral(" + ") + yText,
               boldText(Green, 10));
    draw::text(50, 70, QStringLiteral("= ") + numberSystemsDirectedResultText(sumWorked),
               boldText(Green, 10));

    // The magnitude of a sum cannot exceed the sum of the magnitudes, so the x + y bar fits in the
    // same 80 units as the other two. With x = 30 and y = -10 the scale is 2 and the bars are 60,
    // -20 and 40 units long.
    const float scale = barScale(80, std::abs(x) + std::abs(y));
    // With 0 as the fourth argument the last two numbers are an offset from the start, so this
    // base line runs from x 275 to x 475. With -1, as in the bars below, they are the end point
    // itself.
    draw::line(0, 275, 175, 0, 200, 0, Grey);
    struct Bar {
        float left;
        float length;
        std::int32_t colour;
        std::int16_t labelX;
        QString label;
    };
    const Bar bars[] = {{300, barLength(scale, x), LightBlue, 315, QStringLiteral("x")},
                        {350, barLength(scale, y), LightRed, 365, QStringLiteral("y")},
                        {400, barLength(scale, sum), Green, 406, QStringLiteral("x + y")}};
    for (const Bar& bar : bars) {
        // Vertical positions grow downwards, so subtracting the signed length sends a positive bar
        // up from the base line at 175 and a negative one down. A length of 60 fills from 175 to
        // 115, and its label goes at 165 - 30 = 135, near the middle of the bar.
        draw::line(0, bar.left, 175, -1, bar.left + 40, 175 - bar.length, bar.colour,
                   QStringLiteral("BF"));
        draw::text(bar.labelX, rounded(165 - bar.length / 2), bar.label, boldText(White));
    }
    // The axis spans 75 to 275, which is 100 units on either side of the base line. The scale
    // allows a bar at most 80, so the bars stop short of the arrowheads.
    draw::line(0, 275, 75, 0, 0, 200, Black);
    draw::step(DrawArrowUp, 275, 75, Black, 7);
    draw::step(DrawArrowDown, 275, 275, Black, 7);
    draw::text(260, 85, QStringLiteral("+"), plainText(Black, 10));
    draw::text(260, 255, QStringLiteral("-"), plainText(Black, 10));

    draw::text(20, 250, QStringLiteral("Rules for Addition."), boldUnderlinedText(Brown));
    drawLines(20, 265, 15,
              {QStringLiteral("x + y = n"), QStringLiteral("(-x) + (-y) = -n"),
               QStringLiteral("(-x) + y same as (-x) - (-y)")},
              boldText(Brown));
    draw::text(400, 282, QStringLiteral("To add more than two values select: "), RemarkText);
    draw::text(400, 295, QStringLiteral("Toolbox, Adding Positive and Negative Values."),
               RemarkText);
    draw::text(25, 110, QStringLiteral("Examples."), underlinedText(Grey));
    draw::text(25, 130, QStringLiteral("5.25 + 5.25"), plainText(Grey));
    draw::text(25, 145, QStringLiteral("5.25 + (-5.25)"), plainText(Grey));
    draw::text(25, 160, QStringLiteral("Equation Editor."), underlinedText(Grey));
    draw::text(25, 175, QStringLiteral("x + y"), plainText(Grey));
    draw::text(25, 188, QStringLiteral("apply your own values to x and y"), plainText(Grey, 7));
}

void NumberSystems::DrawFurtherSubtraction() {
    const float x = values.ValueX;
    const float y = values.ValueY;
    // The entries with every figure typed, and their difference with every decimal they give
    // it: the check adds it back to y and must come to x as printed.
    const double differenceWorked = numberSystemsDirectedResult(x, y, false);
    const auto difference = static_cast<float>(differenceWorked);
    const QString xText = numberSystemsDirectedOperand(x);
    const QString yText = numberSystemsDirectedOperand(y);
    // One text serves the result, the check and the bar's label, so all three show the same
    // figures.
    const QString dText = numberSystemsExactDifferenceText(differenceWorked);

    draw::line(2, 195, 70, 0, 0, 40, Grey);
    draw::line(0, 50, 110, 0, 300, 0, Grey);
    draw::text(30, 115, QStringLiteral("-n"), plainText(Grey));
    draw::text(192, 115, QStringLiteral("0"), plainText(Grey));
    draw::text(352, 115, QStringLiteral("+n"), plainText(Grey));

    draw::text(300, 210, QStringLiteral("Value x = ") + xText, boldText(Magenta, 10));
    draw::text(300, 230, QStringLiteral("Value y = ") + yText, boldText(LightRed, 10));
    draw::text(300, 250, QStringLiteral("Sum = ") + xText + QStringLiteral(" - ") + yText,
               boldText(LightBlue, 10));
    draw::text(300, 270, QStringLiteral("= ") + dText, boldText(LightBlue, 10));
    // The sign between the two sides of the check is chosen from the three texts as printed, not
    // from the floats behind them, so it judges the sum that the reader actually sees. All three
    // texts must therefore be the same strings that are drawn here.
    draw::text(350, 295,
               QStringLiteral("Check   ") + dText + QStringLiteral(" + ") + yText + u' ' +
                   numberSystemsCheckSign(dText, yText, xText) + u' ' + xText,
               plainText(Blue));

    // The three magnitudes share 220 units, and because x = y + difference none of them can be
    // more than half the total, apart from rounding. No bar is then longer than about 110, which
    // fits on the line from 50 to 350 around the origin at 195. With x = 10 and y = -10 the
    // difference is 20, the scale 5.5 and the bars 55, -55 and 110.
    const float scale = barScale(220, std::abs(x) + std::abs(y) + std::abs(difference));
    struct Bar {
        float top;
        float length;
        std::int32_t colour;
        std::int16_t labelY;
        QString label;
    };
    const Bar bars[] = {{70, barLength(scale, x), Magenta, 128, xText},
                        {80, barLength(scale, y), LightRed, 140, yText},
                        {90, barLength(scale, difference), LightBlue, 152, dText}};
    // A guide that runs down through the origin's "0" leaves it a gap, so the 0 reads.
    const QRectF zeroLabel = drawingFrameBox(
        TextInkBox(192, 115, QStringLiteral("0"), 8, false, 0).adjusted(-1, -1, 1, 1));
    // The guides have a loop of their own ahead of the bars, so that every bar is painted over
    // every guide. In a single loop the guide of a later bar would cut across the bars already
    // drawn.
    for (const Bar& bar : bars) {
        // This x is the picture position of the bar's end and hides the entry x inside the loop.
        const float x = 195 + bar.length;
        const float bottom = bar.top + 60;
        // Only a bar ending close to the origin, such as that of a value small beside the others,
        // brings its guide into the label. The guide is then drawn as two pieces, from the bar's
        // top to the label and from the label to 60 units below the bar's top, so its overall
        // extent is the same as that of an unbroken guide.
        if (x > zeroLabel.left() && x < zeroLabel.right()) {
            draw::line(2, x, bar.top, -1, x, static_cast<float>(zeroLabel.top()), ButtonFace);
            draw::line(2, x, static_cast<float>(zeroLabel.bottom()), -1, x, bottom, ButtonFace);
        } else {
            draw::line(2, x, bar.top, 0, 0, 60, ButtonFace);
        }
    }
    for (const Bar& bar : bars) {
        draw::line(0, 195, bar.top, -1, 195 + bar.length, bar.top + 10, bar.colour,
                   QStringLiteral("BF"));
        // The labels sit at each bar's end but on rows 12 units apart (128, 140, 152), so that
        // bars of similar length do not print their values over one another.
        draw::text(rounded(195 + bar.length), bar.labelY, bar.label, boldText(bar.colour));
    }

    draw::text(-70, 250, QStringLiteral("Rules for Subtraction."), boldUnderlinedText(Cyan));
    drawLines(-70, 265, 15,
              {QStringLiteral("x - (-y) = n"), QStringLiteral("(-x) - y = -n"),
               QStringLiteral("(-x) - (-y) same as (-x) + y")},
              boldText(Cyan));
    draw::text(-60, 5, QStringLiteral("To subtract more values select: Toolbox,"), RemarkText);
    draw::text(-60, 18, QStringLiteral("Subtracting Positive and Negative Values."), RemarkText);
    draw::text(-25, 180, QStringLiteral("Examples."), underlinedText(Grey));
    draw::text(-25, 200, QStringLiteral("18.75 - 18.75"), plainText(Grey));
    draw::text(-25, 215, QStringLiteral("18.75 - (-18.75)"), plainText(Grey));
}

void NumberSystems::DrawFurtherMultiplication() {
    const float a = values.ValueA;
    const float b = values.ValueB;
    // A float such as 63.2 is really stored as about 63.2000008, and widening it directly would
    // carry that tail into the product. Multiplying the values as they are shown gives a product
    // that agrees with the figures printed beside it.
    const double product = vb::asShown(a) * vb::asShown(b);

    const DecimalPlaces placesA = numberSystemsDecimalPlaces(a);
    const DecimalPlaces placesB = numberSystemsDecimalPlaces(b);
    // The check explains how to place the decimal point, so it appears only when both entries have
    // one. For 2.5 and 1.25 the digits give 25 × 125 = 3125, and the 1 + 2 = 3 decimal places turn
    // that into 3.125.
    if (placesA.hasPoint && placesB.hasPoint) {
        const auto placesLine = [](const QString& name, const DecimalPlaces& places) {
            return name + places.digits.trimmed() + QStringLiteral("    (") +
                   vb::CStr(static_cast<std::int32_t>(places.places)) +
                   QStringLiteral(", decimal places) ");
        };
        // The digits' product is a whole number, written with all its digits.
        const double digitsProduct = vb::Val(placesA.digits) * vb::Val(placesB.digits);
        // The empty first line keeps the row at y 220 free for the underlined "Check." heading,
        // which is drawn separately because its style differs from that of the lines below it.
        drawLines(430, 220, 15,
                  {QString(), placesLine(QStringLiteral("a = "), placesA),
                   placesLine(QStringLiteral("b = "), placesB),
                   QStringLiteral("Multiply ") + placesA.digits.trimmed() + QLatin1Char(' ') +
                       Times + QLatin1Char(' ') + placesB.digits.trimmed() + QStringLiteral(" = ") +
                       vb::Str(digitsProduct).trimmed(),
                   QStringLiteral("Insert decimal point = ") + exactValueText(product)},
                  RemarkText);
        draw::text(430, 220, QStringLiteral("Check."), underlinedText(Black));
    }

    draw::text(20, 50, QStringLiteral("Value a. = ") + decimalNumberText(a),
               boldText(LightRed, 10));
    draw::text(20, 75, QStringLiteral("Value b. = ") + decimalNumberText(b), boldText(Blue, 10));
    for (const SignCombination& row :
         signCombinations(a, b, exactValueText(product), exactValueText(-product),
                          {LightBlue, Green, Magenta, Cyan}))
        draw::text(200, row.y,
                   decimalNumberText(row.first) + QLatin1Char(' ') + Times + QLatin1Char(' ') +
                       decimalNumberText(row.second) + QStringLiteral(" = ") + row.result,
                   boldText(row.colour, 10));

    draw::text(20, 220, QStringLiteral("Rules for Multiplication."), boldUnderlinedText(Red));
    drawLines(20, 235, 15,
              {QStringLiteral("+a ") + Times + QStringLiteral(" +b = +c"),
               QStringLiteral("(-a) ") + Times + QStringLiteral(" (-b) = +c"),
               QStringLiteral("+a ") + Times + QStringLiteral(" (-b) = (-c)"),
               QStringLiteral("(-a) ") + Times + QStringLiteral(" +b = (-c)"),
               QStringLiteral("Like signs answer (+). Unlike signs answer (-).")},
              boldText(Red));
    draw::text(25, 170, QStringLiteral("Example."), underlinedText(Grey));
    draw::text(25, 190, QStringLiteral("75.375 ") + Times + QStringLiteral(" 8.75189"),
               plainText(Grey));
}

void NumberSystems::DrawFurtherDivision() {
    const float a = values.ValueA;
    const float b = values.ValueB;

    const DecimalPlaces placesB = numberSystemsDecimalPlaces(b);
    if (placesB.hasPoint) {
        // Only the decimal places of b set the power, since the aim is a whole denominator; the
        // numerator may keep a fraction. For a = 7.5 and b = 0.25 the power is 100 and the
        // fraction becomes 750 / 25 = 30, while 12.34 / 0.5 becomes 123.4 / 5.
        const double power = std::pow(10.0, placesB.places);
        const auto numerator = static_cast<float>(power * a);
        const auto denominator = static_cast<float>(power * b);
        draw::text(420, 220, QStringLiteral("Simplified method."), underlinedText(Black));
        draw::fraction(420, 245, QStringLiteral("Ans c"), decimalNumberText(numerator),
                       decimalNumberText(denominator), RemarkText);
        // The result starts 10 units after the end of the fraction just drawn, so it has to come
        // directly after that call.
        draw::text(draw::afterLast(10), 245,
                   QStringLiteral(" = ") + decimalNumberText(numerator / denominator), RemarkText);
        draw::richText(420, 265, QStringLiteral("Numerator and denominator multiplied"),
                       RemarkText);
        draw::richText(420, 280,
                       QStringLiteral("by 10sup(") +
                           vb::Str(static_cast<std::int32_t>(placesB.places)).trimmed() +
                           QStringLiteral(") or ") + vb::Str(power).trimmed(),
                       RemarkText);
    }
    draw::text(20, 40, QStringLiteral("Value a = ") + decimalNumberText(a), boldText(Magenta));
    draw::text(20, 80, QStringLiteral("Value b = ") + decimalNumberText(b), boldText(LightRed));
    // The test has to stand before a / b is worked. The early return also leaves out the four sign
    // rows, the answer, the check and the rules, so the values entered stay on the picture with
    // this message.
    if (b == 0) {
        draw::text(140, 150, QStringLiteral("Dividing by zero has resulted in an error."),
                   boldText(Black, 10));
        return;
    }

    // Both result texts of the sign rows are made from this one quotient, the second from its
    // negative, so the rows cannot disagree in their digits.
    const float quotient = a / b;
    // Marks the row holding a and b exactly as entered. The answer, the check and the wording
    // about remainders belong to that row alone.
    bool first = true;
    for (const SignCombination& row :
         signCombinations(a, b, decimalNumberText(quotient), decimalNumberText(-quotient),
                          {Blue, Green, Cyan, Red})) {
        const QString firstText = decimalNumberText(row.first);
        const QString secondText = decimalNumberText(row.second);
        const QString& resultText = row.result;
        const TextStyle style = boldText(row.colour);
        draw::text(140, row.y, firstText + QLatin1Char(' ') + Divide, style);
        // Each piece of the row is placed from the end of the piece before it: quotient, fraction,
        // then the repeated result. Drawing anything else in between, or changing the order, would
        // move everything that follows.
        draw::text(draw::afterLast(5), row.y, secondText + QStringLiteral(" = ") + resultText,
                   style);
        draw::fraction(draw::afterLast(10), row.y, QStringLiteral("....or...."), firstText,
                       secondText, style, draw::Equals::Hidden);
        draw::text(draw::afterLast(10), row.y, QStringLiteral("= ") + resultText, style);
        // The other three rows stop here. The first one goes on to reuse its own texts, so the
        // answer and check repeat the entries exactly as the row shows them.
        if (!first)
            continue;
        first = false;
        draw::text(20, 120, QStringLiteral("Answer c = ") + resultText, boldText(Green));
        // A long check (a quotient in exponent form) moves left so that it ends inside.
        const QString check[] = {QStringLiteral("Check   ") + resultText + QLatin1Char(' ') +
                                 Times + QLatin1Char(' ') + secondText + QStringLiteral(" = ") +
                                 firstText};
        draw::text(draw::columnInside(450, check, plainText(Magenta)), 120, check[0],
                   plainText(Magenta));
        const float whole = vb::Int(std::abs(quotient));
        draw::text(55, 170,
                   QStringLiteral("Put another way, ") + secondText +
                       QStringLiteral(" can be divided into ") + firstText +
                       QStringLiteral("   '") + vb::Str(whole) +
                       QStringLiteral("'   times leaving a remainder of   '") +
                       FormatValue((quotient - vb::Int(quotient)) * b, 0) + QStringLiteral("'."),
                   RemarkText);
    }

    draw::text(20, 220, QStringLiteral("Rules for Division."), boldUnderlinedText(Grey));
    drawLines(20, 235, 15,
              {QStringLiteral("+a ") + Divide + QStringLiteral(" +b = +c"),
               QStringLiteral("(-a) ") + Divide + QStringLiteral(" (-b) = +c"),
               QStringLiteral("+a ") + Divide + QStringLiteral(" (-b) = (-c)"),
               QStringLiteral("(-a) ") + Divide + QStringLiteral(" +b = (-c)"),
               QStringLiteral("Like signs answer (+). Unlike signs answer (-).")},
              boldText(Grey));
}

// ---- directed numbers and the sequence ----

void NumberSystems::DrawDirectedNumbers() {
    // The operands shown as x and y come from ValueA and ValueB here, whereas DrawFurtherAddition
    // and DrawFurtherSubtraction read ValueX and ValueY.
    const float x = values.ValueA;
    const float y = values.ValueB;
    const bool addition = directedAddition;
    const double answer = numberSystemsDirectedResult(x, y, addition);
    const QString xSigned = numberSystemsSignPrefix(x) + numberSystemsDirectedNumber(x);
    const QString ySigned = numberSystemsSignPrefix(y) + numberSystemsDirectedNumber(y);

    draw::line(2, 195, 110, 0, 0, 40, Black, QStringLiteral("B"));
    draw::line(0, 50, 150, 0, 300, 0, Black);
    draw::text(195, 155, QStringLiteral("0"), boldText(Black));
    draw::text(40, 155, QStringLiteral("-n"), boldText(Black));
    draw::text(350, 155, QStringLiteral("+n"), boldText(Black));
    draw::text(400, 40, QStringLiteral("x = ") + xSigned, boldText(Red));
    draw::text(400, 60, QStringLiteral("y = ") + ySigned, boldText(LightRed));

    draw::text(450, 150, addition ? QStringLiteral("Addition") : QStringLiteral("Subtraction"),
               boldUnderlinedText(Brown, 10));
    // The equation shares its row with the key's last square (from x 250): a long one (an
    // operand in exponent form) starts further left, in the margin, and where it still reaches
    // the square the key stands to the right of it, so that no square is drawn over it.
    const QString equation = numberSystemsDirectedAnswer(x, y, addition);
    const TextStyle equationStyle = boldText(LightBlue);
    constexpr int KeyLeft = 250;
    constexpr int KeyGap = 5;
    constexpr int MarginLeft = -95;
    const int equationWidth = draw::textWidth(equation, equationStyle);
    // The equation aims to end 5 units before the key, but never starts right of 0 or left of -95.
    // A width of 200 starts at 0, as 45 is clamped. A width of 300 starts at -55 and ends at 245,
    // just clear of the key. A width of 400 stops at -95 and ends at 305, so the key below moves
    // to 310.
    const int equationX = std::clamp(KeyLeft - KeyGap - equationWidth, MarginLeft, 0);
    draw::text(static_cast<std::int16_t>(equationX), 200, equation, equationStyle);
    const auto keyX =
        static_cast<std::int16_t>(std::max(KeyLeft, equationX + equationWidth + KeyGap));
    draw::text(400, 80, QStringLiteral("Answer = ") + numberSystemsDirectedAnswerText(answer),
               boldText(LightBlue));

    // Neither the sum nor the difference of x and y can exceed the two magnitudes together, so the
    // answer's bar also stays within 120 units of the origin at 195, inside the base line from 50
    // to 350.
    const float scale = barScale(120, std::abs(x) + std::abs(y));
    const float xBar = x * scale;
    const float yBar = y * scale;
    // Worked from the bars already scaled, so the lengths visibly add or subtract. For x = 30 and
    // y = 10 the scale is 3, the bars are 90 and 30, and the answer is 120 for addition or 60 for
    // subtraction.
    const float answerBar = addition ? xBar + yBar : xBar - yBar;
    const std::pair<float, std::int32_t> bars[] = {
        {xBar, Red}, {yBar, LightRed}, {answerBar, LightBlue}};
    float top = 110;
    for (const auto& [length, colour] : bars) {
        draw::line(0, 195, top, -1, 195 + length, top + 10, colour, QStringLiteral("BF"));
        top += 10;
    }
    const std::pair<QString, std::int32_t> key[] = {{QStringLiteral("x"), Red},
                                                    {QStringLiteral("y"), LightRed},
                                                    {QStringLiteral("Answer"), LightBlue}};
    // The squares fall at y 168, 183 and 198. The last, 10 units high, is the one that shares the
    // equation's row at y 200.
    std::int16_t keyY = 168;
    for (const auto& [label, colour] : key) {
        draw::line(0, keyX, keyY, 0, 10, 10, colour, QStringLiteral("BF"));
        draw::text(static_cast<std::int16_t>(keyX + 30), keyY, label, plainText(colour));
        keyY = static_cast<std::int16_t>(keyY + 15);
    }

    draw::line(0, -20, 287, 0, 520, 0, Black);
    draw::text(-20, 290, QStringLiteral("More Negative."), plainText(Grey));
    draw::text(420, 290, QStringLiteral("More Positive."), plainText(Grey));
    draw::text(320, 302, QStringLiteral("Number Line."), boldUnderlinedText(Grey));
    // One unit of value is 2.5 picture units, so the labels run from x -25 for -100 to x 475 for
    // 100. Steps of 20 keep 5 × v / 2 a whole number. The markers use the same factor and start
    // from 228, 3 units right of where a label's text begins.
    for (int v = -100; v <= 100; v += 20)
        draw::text(static_cast<std::int16_t>(225 + 5 * v / 2), 275,
                   FormatValue(static_cast<float>(v), 0), plainText(Grey));
    // The markers take the key's colours: x red, y light red.
    draw::text(rounded(2.5 * x + 230), 220, QStringLiteral("x = ") + xSigned, boldText(Red));
    // The marker starts under its label at y 220 and falls 40 units to the numbers at y 275. The y
    // marker starts lower, at 255 under its own label at 240, and ends at the same level.
    draw::line(0, 2.5f * x + 228, 235, 0, 0, 40, Red);
    // The x marker runs down through the row of the y label: where it would cross the label,
    // the label stands to the left of its own marker instead.
    const QString yLabel = QStringLiteral("y = ") + ySigned;
    const double yLabelLeft = 2.5 * y + 230;
    const double xMarker = 2.5 * x + 228;
    // If measuring fails the width stays 0, and the test below then looks only at the 3 units on
    // either side of the label's left edge.
    std::int16_t yLabelWidth = 0;
    vb::skipOnError([&] { yLabelWidth = RichTextWidth(yLabel, 8, True); });
    // The margin of 3 also catches equal entries, whose x marker lies 2 units left of the y
    // label's start. With x = 12 and y = 10 the marker is at 258 and the label would start at 255,
    // so the label is set to end at 250 instead, left of its own marker at 253.
    if (xMarker >= yLabelLeft - 3 && xMarker <= yLabelLeft + yLabelWidth + 3)
        draw::textRight(rounded(2.5 * y + 225), 240, yLabel, boldText(LightRed));
    else
        draw::text(rounded(yLabelLeft), 240, yLabel, boldText(LightRed));
    draw::line(0, 2.5f * y + 228, 255, 0, 0, 20, LightRed);

    draw::text(-25, 30, QStringLiteral("Number Rules."), boldUnderlinedText(Brown));
    drawLines(-25, 45, 13,
              {QStringLiteral("x + (+y) = x + y"), QStringLiteral("x - (+y) = x - y"),
               QStringLiteral("x + (-y) = x - y"), QStringLiteral("x - (-y) = x + y")},
              boldText(Brown));
    draw::text(225, 10, QStringLiteral("Examples."), underlinedText(Grey));
    draw::text(225, 30, QStringLiteral("25 + 15"), plainText(Grey));
    draw::text(225, 45, QStringLiteral("18 - (-18)"), plainText(Grey));
}

void NumberSystems::DrawArithmeticSequence() {
    SetCaption(QStringLiteral("Finding Next Number in a Sequence"));
    const std::int16_t count = values.TermCount;
    // The entries with every decimal the terms are worked from.
    draw::text(500, 20,
               QStringLiteral("First Term = ") +
                   numberSystemsSequenceNumber(vb::asShown(values.FirstTerm)),
               boldText(Brown));
    draw::text(500, 40,
               QStringLiteral("Common Difference = ") +
                   numberSystemsSequenceNumber(vb::asShown(values.TermDifference)),
               boldText(LightBlue));
    draw::text(500, 60, QStringLiteral("No. of Terms = ") + FormatValue(count, 0), boldText(Cyan));
    draw::text(20, 20, QStringLiteral("Arithmetic Sequence or Progression."),
               boldUnderlinedText(Blue, 10));

    const SequenceTerms sequence =
        numberSystemsSequence(values.FirstTerm, values.TermDifference, count);
    // Eight terms and the dots after them fit on the picture only set a little closer.
    const int spacing = count > 7 ? 72 : 80;
    // A long term pushes the terms after it (and their steps) along the row; where terms of
    // many decimals would run the row off the picture, they are set a size smaller.
    constexpr double TermGap = 12;
    constexpr double PictureRight = 701;
    // A trial run of the layout that termX produces below: each term takes its regular slot unless
    // the previous term ends too near. With a spacing of 80, a first term 100 wide runs from 90 to
    // 190, so the second starts at 202 instead of 170. The two formulas must be kept the same, or
    // the size would be chosen for a different row from the one drawn.
    const auto lastTermEnd = [&](const TextStyle& style) {
        double end = 0;
        for (qsizetype k = 0; k < sequence.termTexts.size(); ++k) {
            const double x = std::ceil(std::max<double>(spacing * (k + 1) + 10, end + TermGap));
            end = x + draw::textWidth(sequence.termTexts[k], style);
        }
        return end;
    };
    TextStyle termStyle = plainText(LightRed, 12);
    // The condition measures the style chosen so far, beginning with size 12, and each pass steps
    // down by one. The row is drawn at the first size that fits, or at 9 if none of the larger
    // ones does.
    for (int size = 11; size >= 9 && lastTermEnd(termStyle) > PictureRight; --size)
        termStyle = plainText(LightRed, static_cast<std::int16_t>(size));
    const TextStyle stepStyle = plainText(Grey, 7);
    double rowEnd = 0;
    // Slots count from 1. The lambda reads rowEnd by reference, so its answer depends on the terms
    // drawn so far, and it must be called before rowEnd is moved on to the end of the new term.
    const auto termX = [&](int slot) {
        return static_cast<std::int16_t>(
            std::ceil(std::max<double>(spacing * slot + 10, rowEnd + TermGap)));
    };
    for (qsizetype k = 0; k < sequence.terms.size(); ++k) {
        const QString term = sequence.termTexts[k];
        const std::int16_t x = termX(static_cast<int>(k + 1));
        draw::text(x, 90, term, termStyle);
        rowEnd = x + draw::textWidth(term, termStyle);
        // The list of steps may be shorter than the list of terms, so a term without a step is
        // drawn alone.
        if (k < sequence.steps.size()) {
            // A step below a term near the right edge ends at the edge instead.
            const double stepWidth = draw::textWidth(sequence.steps[k], stepStyle);
            const auto stepX = static_cast<std::int16_t>(
                std::floor(std::min<double>(x, PictureRight - stepWidth)));
            // Each step is written 11 units lower than the one before (131, 142, 153 and so on),
            // so neighbouring steps wider than the spacing do not overlap.
            draw::text(stepX, static_cast<std::int16_t>(11 * (k + 1) + 120), sequence.steps[k],
                       stepStyle);
        }
    }
    // After the loop rowEnd still holds the end of the last term, so the dots keep the same gap
    // from it. With five short terms they stand in the sixth slot, at 80 × 6 + 10 = 490.
    draw::text(termX(count + 1), 90, QStringLiteral("..."), termStyle);
    draw::text(100, 200, QStringLiteral("Sum of the terms = ") + sequence.sumText,
               plainText(Green, 12));

    const std::pair<QString, std::int32_t> examples[] = {
        {QStringLiteral("A.  3, 6, 9, 12, 15 ..."), LightRed},
        {QStringLiteral("B.  9, 5, 1, (-3),(-7) ..."), Green},
        {QStringLiteral("C.  (-5), (-10), (-15), (-20), (-25) ..."), LightBlue},
        {QStringLiteral("D.  0.5, 0.7, 0.9, 1.1, 1.3 ..."), Magenta}};
    draw::text(20, 235, QStringLiteral("Arithmetic Sequences."), boldUnderlinedText(Black));
    std::int16_t y = 250;
    for (const auto& [text, colour] : examples) {
        draw::text(20, y, text, boldText(colour));
        y = static_cast<std::int16_t>(y + 15);
    }
    draw::text(420, 235, QStringLiteral("Known sequences of numbers."), boldUnderlinedText(Brown));
    // Starting at y 250 with a spacing of 15 puts these four lines level with the four example
    // sequences on the left.
    drawLines(420, 250, 15,
              {QStringLiteral("Square    1, 4, 9, 16, 25, ..."),
               QStringLiteral("Cube      1, 8, 27, 64, 125,  ..."),
               QStringLiteral("Triangle  1, 3, 6, 10, 15 ..."),
               QStringLiteral("Prime     2, 3, 5, 7, 11, 13, 17, ...")},
              boldText(Brown));
}
