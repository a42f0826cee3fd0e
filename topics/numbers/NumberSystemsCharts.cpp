// The number systems window's charts: the temperature conversion flowchart with its
// thermometer, and the matrix exercises with their sales tables and bracketed matrices.
#include "common/drawing/colour_numbers.h"
#include "common/drawing/draw_macro.h"
#include "common/drawing/primitives.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"
#include "topics/numbers/NumberSystems.h"
#include "topics/numbers/number_systems_calculations.h"

#include <algorithm>

namespace {

// The flowchart's background, which each symbol first paints over its own area so that the
// connecting lines do not show inside it.
constexpr std::int32_t FlowchartFillColour = vb::rgb(254, 243, 171);

// The thermometer's ends as mercury levels (100 minus the temperature in °C): 100 °C at the
// top mark, and the foot of the scale 10 °C below its 0 °C mark.
constexpr float MercuryTopLevel = 0;
constexpr float MercuryFootLevel = 110;

// Angles come in degrees and are turned into radians for draw::circle. The bracket callers rely on
// a span being able to pass through 0: 150 to 210 gives the left side of the circle, and 330 to 30
// gives the right side, not the long way round.
void arc(float x, float y, float radius, std::int32_t colour, float fromDegrees, float toDegrees,
         float aspect = 0) {
    draw::circle(0, x, y, radius, colour, vb::radiansFromDegrees(fromDegrees),
                 vb::radiansFromDegrees(toDegrees), aspect);
}

QString entryText(std::int16_t entry) {
    return FormatValue(entry, 0);
}

} // namespace

// ---- temperature conversion ----

void NumberSystems::DrawTemperatureFlowchart() {
    // The input unit decides three things here: which way the conversion runs, which branch of the
    // chart is lit, and which formula is printed underneath. The result is in the other unit, so a
    // Celsius input gives a Fahrenheit result.
    const bool celsius = inputInCelsius;
    const float result = numberSystemsConvertedTemperature(values.Temperature, celsius);
    // The flag describes the result and not the input, which is why it is reversed: 0 for a
    // Celsius input, whose result is in °F, and -1 for a Fahrenheit input, whose result is in °C.
    const QString resultText = FormatTemperature(result, celsius ? 0 : -1);
    // The left branch holds the °F to °C steps and the right branch the °C to °F steps. The branch
    // that the current input does not take is greyed.
    const std::int32_t leftPath = celsius ? Grey : LightBlue;
    const std::int32_t rightPath = celsius ? LightBlue : Grey;
    // The column runs from the 0 °C mark to the temperature, below the mark for a temperature
    // below freezing; beyond the scale's ends it stops there, with an arrowhead pointing on.
    const float celsiusValue = celsius ? values.Temperature : result;
    // A level counts degrees down from the 100 °C mark: 25 °C gives 75, -20 °C gives 120 and is
    // held at 110, and 130 °C gives -30 and is held at 0.
    const float mercuryLevel = std::clamp(100 - celsiusValue, MercuryTopLevel, MercuryFootLevel);

    // The background has to come first, as it fills the whole chart area and would cover anything
    // drawn there earlier.
    draw::line(0, 10, 15, 0, 470, 295, FlowchartFillColour, QStringLiteral("BF"));
    draw::line(0, 10, 15, 0, 470, 295, Black, QStringLiteral("B"));
    // One continuous path draws every connecting line: down from (240, 30) to y = 77, round the
    // left branch to rejoin at y = 230, then round the right branch back to the decision. The n
    // before d45 draws the stub to the output symbol and returns the pen, so the right branch
    // continues from the rejoining point.
    draw::macro(240, 30, QStringLiteral("c8 d47 l150 d153 r150 nd45 r150 u153 l150"));

    // The symbols must follow the connecting lines, since each one clears its own area before
    // drawing its outline. Drawn earlier, they would have the lines running through their text.
    draw::step(&NumberSystems::DrawFlowchartSymbol, this, 240, 20, QStringLiteral("InputOutput"),
               QStringLiteral("Input"), QStringLiteral("Temp."), Green);
    // With its top at y = 55 the diamond has its side corners 22 lower, at y = 77, exactly where
    // the path above leaves for both branches. Moving either one means moving the other.
    draw::step(&NumberSystems::DrawFlowchartSymbol, this, 240, 55, QStringLiteral("Decision"),
               QStringLiteral("Input "), QStringLiteral("°C"), LightRed);
    draw::text(180, 65, QStringLiteral("NO"), plainText(LightRed));
    draw::text(280, 65, QStringLiteral("YES"), plainText(LightRed));
    draw::step(DrawArrowLeft, 160, 77, leftPath, 8);
    draw::step(DrawArrowRight, 320, 77, rightPath, 8);
    // The order of the steps matters, as the boxes are read from top to bottom: 212 °F becomes 212
    // - 32 = 180, then 180 × 5 = 900, then 900 ÷ 9 = 100 °C.
    const std::pair<QString, QString> leftProcesses[] = {
        {QStringLiteral("Subtract"), QStringLiteral("- 32")},
        {QStringLiteral("Multiply"), QStringLiteral("× 5")},
        {QStringLiteral("Divide"), QStringLiteral("÷ 9")}};
    // This is the inverse of the left branch, taken in reverse order: 100 °C becomes 900, then
    // 180, then 212 °F.
    const std::pair<QString, QString> rightProcesses[] = {
        {QStringLiteral("Multiply"), QStringLiteral("× 9")},
        {QStringLiteral("Divide"), QStringLiteral("÷ 5")},
        {QStringLiteral("Add"), QStringLiteral("+ 32")}};
    // The box tops stand at y = 110, 160 and 210. Each box is 40 high, which leaves a gap of 10
    // where the connecting line shows. The arrows drawn further down use the same 110 + 50 * k, so
    // both must change together.
    for (int k = 0; k < 3; ++k)
        draw::step(&NumberSystems::DrawFlowchartSymbol, this, 90,
                   static_cast<std::int16_t>(110 + 50 * k), QStringLiteral("ComputerProcess"),
                   leftProcesses[k].first, leftProcesses[k].second, Red);
    for (int k = 0; k < 3; ++k)
        draw::step(&NumberSystems::DrawFlowchartSymbol, this, 390,
                   static_cast<std::int16_t>(110 + 50 * k), QStringLiteral("ComputerProcess"),
                   rightProcesses[k].first, rightProcesses[k].second, Red);
    draw::step(DrawArrowRight, 200, 230, leftPath, 8);
    draw::step(DrawArrowLeft, 280, 230, rightPath, 8);
    // Both branches share this last stretch, so its arrow is lit whichever unit was entered.
    draw::step(DrawArrowDown, 240, 245, LightBlue, 8);
    // This kind of symbol prints its own "Temp." heading and takes the reading from the first
    // text; the second text is not used, hence the empty string.
    draw::step(&NumberSystems::DrawFlowchartSymbol, this, 240, 270,
               QStringLiteral("visual display"), resultText, QString(), Blue);
    for (int k = 0; k < 3; ++k) {
        draw::step(DrawArrowDown, 90, static_cast<std::int16_t>(110 + 50 * k), leftPath, 8);
        draw::step(DrawArrowDown, 390, static_cast<std::int16_t>(110 + 50 * k), rightPath, 8);
    }

    // The thermometer: both scales, and the mercury from the 0 °C mark to the temperature.
    draw::line(0, 582, 25, 0, 0, 25 + 2.5f * MercuryFootLevel - 25, Black);
    // The Fahrenheit labels are counted down alongside the Celsius ones: 10 °C is 10 × 9 ÷ 5 = 18
    // °F, so ten steps from 212 arrive at 32 beside the 0 °C mark.
    float fahrenheit = 212;
    // Here i is a level, not a temperature: i = 0 is the 100 °C mark at y = 25 and i = 100 is the
    // 0 °C mark at y = 275, with 2.5 units of height to a degree.
    for (int i = 0; i <= 100; i += 10) {
        const auto markY = static_cast<float>(25 + 2.5 * i);
        draw::line(0, 570, markY, 0, 25, 0, Black);
        // Labels start 5 above their mark so that the text sits level with it. As i goes up in
        // tens, 2.5 * i is a whole number and CInt has nothing to round.
        std::int16_t labelY = 0;
        vb::skipOnError([&] { labelY = vb::CInt(20 + 2.5 * i); });
        draw::textRight(563, labelY, vb::Str(static_cast<std::int32_t>(100 - i)) + "°C",
                        plainText(Magenta));
        draw::textRight(635, labelY, FormatValue(fahrenheit, 0) + "°F", plainText(Brown));
        fahrenheit -= 18;
    }
    // This must use the same origin and scale as the marks, or the mercury would disagree with the
    // labels: 25 °C is level 75, so its end lies at 25 + 187.5 = 212.5.
    const float levelY = 25 + 2.5f * mercuryLevel;
    // The -1 makes the last pair an absolute end point, here the 0 °C mark at y = 275. The column
    // therefore rises from that mark above freezing, hangs below it under freezing, and has no
    // length at 0 °C.
    draw::line(15, 582, levelY, -1, 582, 275, LightRed);
    // The test uses the unclamped level, because mercuryLevel itself cannot pass either end.
    // Exactly -10 °C gives 110 and draws no arrow; -11 °C gives 111 and draws one, placed 8 beyond
    // the end of the column.
    if (100 - celsiusValue > MercuryFootLevel)
        draw::step(DrawArrowDown, std::int16_t{582}, vb::CInt(levelY + 8), LightRed,
                   std::int16_t{8});
    else if (100 - celsiusValue < MercuryTopLevel)
        draw::step(DrawArrowUp, std::int16_t{582}, vb::CInt(levelY - 8), LightRed, std::int16_t{8});

    // The text after each fraction is placed with afterLast, which continues from whatever was
    // drawn last. Nothing may be drawn between the two calls, or the end of the formula would
    // move.
    if (celsius) {
        draw::fraction(280, 265, QStringLiteral("°F = °C ×"), QStringLiteral("9"),
                       QStringLiteral("5"), boldText(Brown), draw::Equals::Hidden);
        draw::text(draw::afterLast(10), 265, QStringLiteral("+ 32 = ") + resultText,
                   boldText(Brown));
    } else {
        draw::fraction(25, 265, QStringLiteral("°C = (°F - 32) ×"), QStringLiteral("5"),
                       QStringLiteral("9"), boldText(Magenta), draw::Equals::Hidden);
        draw::text(draw::afterLast(10), 265, QStringLiteral(" = ") + resultText, boldText(Magenta));
    }
    useCalcbox();
}

// The x given is the symbol's centre line. The y is its top edge, except for "visual display",
// where it is near the middle of the symbol. The kind is matched as an exact string, and one that
// matches no branch draws nothing.
void NumberSystems::DrawFlowchartSymbol(std::int16_t x, std::int16_t y, const QString& kind,
                                        const QString& text1, const QString& text2,
                                        std::int32_t colour) {
    // The macro strings carry no colour of their own, so this prefix sets the pen before the
    // outline is traced.
    const QString pen = QStringLiteral("c") + NumText(colour) + QLatin1Char(' ');
    const TextStyle lines = plainText(colour);
    const TextStyle label = plainText(colour, 7);
    if (kind == QStringLiteral("InputOutput")) {
        // Only a strip 20 wide is cleared, enough to hide the vertical connecting line that starts
        // inside this symbol. The outline's sideways moves cancel out (-40 - 15 + 80 + 15 - 40 =
        // 0), so the parallelogram closes where it began.
        draw::line(0, x - 10, y, 0, 20, 30, FlowchartFillColour, QStringLiteral("BF"));
        draw::macro(x + 5, y, pen + QStringLiteral("l40 m-15,30 r80 m15,-30 l40"));
        draw::textCentred(x, static_cast<std::int16_t>(y + 3), text1, lines);
        draw::textCentred(x, static_cast<std::int16_t>(y + 15), text2, lines);
        draw::textCentred(static_cast<std::int16_t>(x + 65), static_cast<std::int16_t>(y + 10),
                          QStringLiteral("Input"), label);
    } else if (kind == QStringLiteral("ComputerProcess")) {
        draw::line(0, x - 50, y, 0, 100, 40, FlowchartFillColour, QStringLiteral("BF"));
        draw::line(0, x - 50, y, 0, 100, 40, colour, QStringLiteral("B"));
        draw::textCentred(x, static_cast<std::int16_t>(y + 7), text1, lines);
        draw::textCentred(x, static_cast<std::int16_t>(y + 21), text2, lines);
        draw::textCentred(static_cast<std::int16_t>(x - 45), static_cast<std::int16_t>(y - 10),
                          QStringLiteral("Process"), label);
    } else if (kind == QStringLiteral("Decision")) {
        // The cleared rectangle is slightly wider than the diamond, which reaches 38 to each side,
        // so the branch lines end at its corners. The four moves of 38 by 22 return to the top
        // point.
        draw::line(0, x - 40, y, 0, 80, 43, FlowchartFillColour, QStringLiteral("BF"));
        draw::macro(x, y, pen + QStringLiteral("m-38,22 m38,22 m38,-22 m-38,-22"));
        draw::textCentred(x, static_cast<std::int16_t>(y + 9), text1, lines);
        draw::textCentred(x, static_cast<std::int16_t>(y + 20), text2, lines);
        draw::textCentred(x, static_cast<std::int16_t>(y + 45), QStringLiteral("Decision"), label);
    } else if (kind == QStringLiteral("visual display")) {
        draw::line(0, x - 40, y - 17, 0, 80, 43, FlowchartFillColour, QStringLiteral("BF"));
        // The outline is made up of separate pieces: two arcs meeting towards the left, one
        // bulging right from 270 through 0 to 90 degrees, and two short edges joining them at y -
        // 20 and y + 20. FontStep enlarges the arcs but not the edges.
        const float radius = 50 + FontStep / 2;
        arc(x + 10, y + 12, radius, colour, 90, 160, 0.8f);
        arc(x + 10, y - 12, radius, colour, 203, 270, 0.8f);
        arc(x + 20, y, 25 + FontStep / 2, colour, 270, 90, 2.5f);
        draw::line(0, x + 10, y - 20, 0, 13, 0, colour);
        draw::line(0, x + 10, y + 20, 0, 13, 0, colour);
        draw::textCentred(x, static_cast<std::int16_t>(y - 12), QStringLiteral("Temp."), lines);
        // A long reading is set smaller, so that it stays inside the symbol's sides.
        constexpr std::int16_t InsideWidth = 56;
        // The reading is shrunk on a copy, so the heading keeps its size. The loop stops at size 6
        // even if the text is still wider than the limit, which keeps it legible and guarantees
        // that the loop ends.
        TextStyle reading = lines;
        while (reading.size > 6 && draw::textWidth(text1, reading) > InsideWidth)
            --reading.size;
        draw::textCentred(x, static_cast<std::int16_t>(y + 1), text1, reading);
        draw::textCentred(static_cast<std::int16_t>(x + 50), static_cast<std::int16_t>(y + 15),
                          QStringLiteral("Output"), label);
    }
}

// ---- matrices ----

void NumberSystems::DrawMatrixAddition() {
    // One total array feeds the matrix, the sales table and the worked examples, so the three
    // agree. Entries are 16-bit, so each pair of figures must add up to a value within that range.
    Matrix3x3 total{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            total[r][c] = static_cast<std::int16_t>(additionA[r][c] + additionB[r][c]);

    draw::text(130, 5, QStringLiteral("Sales figures for two shops over three days."),
               boldUnderlinedText(Black));
    draw::text(490, 5, QStringLiteral("Totals for both shops."), boldUnderlinedText(Black));
    draw::text(165, 130, QStringLiteral("Matrix A"), boldText(LightRed, 10));
    draw::text(310, 130, QStringLiteral("Matrix B"), boldText(LightBlue, 10));
    draw::text(460, 130, QStringLiteral("Matrix Total C"), boldText(Red, 10));

    draw::step(&NumberSystems::DrawMatrix3x3, this, 150, 195, additionA, LightRed);
    draw::text(265, 188, QStringLiteral("+"), boldText(Black, 10));
    draw::step(&NumberSystems::DrawMatrix3x3, this, 300, 195, additionB, LightBlue);
    draw::text(415, 188, QStringLiteral(" = "), boldText(Black, 10));
    draw::step(&NumberSystems::DrawMatrix3x3, this, 455, 195, total, Red);

    draw::step(&NumberSystems::DrawSalesTable, this, 60, 30, additionA, QStringLiteral("Shop 1."));
    draw::text(242, 68, QStringLiteral("+"), boldText(Black, 10));
    draw::step(&NumberSystems::DrawSalesTable, this, 260, 30, additionB, QStringLiteral("Shop 2."));
    draw::text(442, 68, QStringLiteral("="), boldText(Black, 10));
    draw::step(&NumberSystems::DrawSalesTable, this, 460, 30, total, QStringLiteral("Total"));

    const QString explanation[] = {
        QStringLiteral("Matrices with the same number of rows and the same number of columns"),
        QStringLiteral("can be added: unless stated otherwise they are added row for row"),
        QStringLiteral("and column for column."),
        QStringLiteral("Each position of matrix A is added to the same position of matrix B"),
        QStringLiteral("to give the number in that position of matrix C.")};
    std::int16_t y = 243;
    for (const QString& line : explanation) {
        draw::text(20, y, line, boldText(Green));
        y = static_cast<std::int16_t>(y + 13);
    }

    // From here on the coordinates belong to the calculation box and start again near its top,
    // which is why y is set back to 40 below.
    useCalcbox();
    draw::text(10, 15, QStringLiteral("For example, adding:"), CalculationText);
    // The number is used as both row and column, so the examples walk down the main diagonal: (0,
    // 0), (1, 1) and (2, 2).
    const std::pair<QString, int> positions[] = {
        {QStringLiteral("Top left matrix positions.  "), 0},
        {QStringLiteral("Middle matrix positions.    "), 1},
        {QStringLiteral("Lower right matrix positions.    "), 2}};
    y = 40;
    for (const auto& [label, k] : positions) {
        draw::text(10, y,
                   label + entryText(additionA[k][k]) + QStringLiteral(" + ") +
                       entryText(additionB[k][k]) + QStringLiteral(" = ") + entryText(total[k][k]),
                   CalculationText);
        y = static_cast<std::int16_t>(y + 25);
    }
}

// The y given is the middle of the matrix, with rows 16 apart around it, and x is near its left
// side. The brackets reach beyond x on both sides: centres at x + 50 and x + 35 with radius 70 put
// them at x - 20 and x + 105. For x = 150 that is 130 to 255, just clear of the plus sign at 265.
void NumberSystems::DrawMatrix3x3(std::int16_t x, std::int16_t y, const Matrix3x3& entries,
                                  std::int32_t colour) {
    arc(x + 50, y, 70, colour, 150, 210);
    const int rowY[] = {y - 23, y - 7, y + 9};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const std::int16_t entry = entries[r][c];
            // Entries that are not negative start 5 further right, leaving room for a minus sign
            // so that digits line up down a column: with x = 150, a 7 in the first column starts
            // at 160 and a -7 at 155.
            const int shift = entry >= 0 ? 5 : 0;
            draw::text(static_cast<std::int16_t>(x + shift + 5 + 30 * c),
                       static_cast<std::int16_t>(rowY[r]), vb::Str(std::int32_t{entry}).trimmed(),
                       boldText(colour, 10));
        }
    arc(x + 35, y, 70, colour, 330, 30);
}

void NumberSystems::DrawSalesTable(std::int16_t x, std::int16_t y, const Matrix3x3& entries,
                                   const QString& title) {
    // The frame is four bands of 20: a heading band and three rows. The vertical rules drawn in
    // the loop fall at x + 65, x + 100 and x + 135, and the day names are centred by hand between
    // them, so a change of column width affects both.
    draw::line(0, x, y, 0, 175, 80, Black, QStringLiteral("B"));
    draw::line(0, x, y + 20, 0, 175, 0, Black);
    draw::textCentred(static_cast<std::int16_t>(x + 82), static_cast<std::int16_t>(y + 5),
                      QStringLiteral("Mon"), boldText(Red));
    draw::textCentred(static_cast<std::int16_t>(x + 117), static_cast<std::int16_t>(y + 5),
                      QStringLiteral("Tues"), boldText(Red));
    draw::textCentred(static_cast<std::int16_t>(x + 155), static_cast<std::int16_t>(y + 5),
                      QStringLiteral("Wed"), boldText(Red));
    draw::text(static_cast<std::int16_t>(x + 10), static_cast<std::int16_t>(y + 5), title,
               boldText(Blue));
    // Rows and columns count from 1 here because the positions are multiples of them, with the
    // heading band as row 0. The array counts from 0, hence the - 1 in the letter and in both
    // indices.
    for (int r = 1; r <= 3; ++r) {
        draw::line(0, x + 30 + 35 * r, y, 0, 0, 80, Black);
        const auto rowY = static_cast<std::int16_t>(y + 5 + 20 * r);
        draw::text(static_cast<std::int16_t>(x + 30), rowY, QString(QChar(u'A' + (r - 1))),
                   boldText(Blue));
        for (int c = 1; c <= 3; ++c)
            draw::textRight(static_cast<std::int16_t>(x + 50 + 36 * c), rowY,
                            vb::Str(std::int32_t{entries[r - 1][c - 1]}), boldText(Black));
    }
}

void NumberSystems::DrawMatrixMultiplication() {
    // A has three rows of two and B two rows of three, so each result is a sum of two products:
    // row i of A against column j of B. A row 1 2 against a column 3 4 gives 1 × 3 + 2 × 4 = 11.
    const auto element = [this](int i, int j) {
        return static_cast<float>(multiplicationA[i][0] * multiplicationB[0][j] +
                                  multiplicationA[i][1] * multiplicationB[1][j]);
    };

    draw::text(450, 55, QStringLiteral("Matrix identifiers (rows, columns)"), plainText(LightBlue));
    draw::text(10, 140, QStringLiteral("Resultant"), underlinedText(Black));
    draw::text(10, 155, QStringLiteral("Rows"), underlinedText(Black));
    draw::text(300, 100, QStringLiteral("Resultant Columns"), underlinedText(Black));
    draw::line(0, 70, 120, 0, 585, 70, Black, QStringLiteral("B"));
    draw::line(0, 262, 120, 0, 0, 70, Black);
    draw::line(0, 455, 120, 0, 0, 70, Black);
    // The table prints identifiers that count from 1, unlike the arrays: row 2, column 3 reads
    // a(2, 1) × b(1, 3) + a(2, 2) × b(2, 3).
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) {
            const QString row = QString::number(i);
            const QString column = QString::number(j);
            draw::text(static_cast<std::int16_t>(75 + 195 * (j - 1)),
                       static_cast<std::int16_t>(130 + 20 * (i - 1)),
                       QStringLiteral("a(") + row + QStringLiteral(", 1) × b(1, ") + column +
                           QStringLiteral(") + a(") + row + QStringLiteral(", 2) × b(2, ") +
                           column + QStringLiteral(")"),
                       plainText(Black));
        }

    // Matrix A and the resultant share these heights, so a row of A stands level with the result
    // row it produces.
    const std::int16_t rowY[] = {37, 53, 69};
    arc(100, 60, 70, Blue, 150, 210);
    for (int i = 0; i < 3; ++i)
        draw::text(40, rowY[i],
                   entryText(multiplicationA[i][0]) + QLatin1Char(' ') +
                       entryText(multiplicationA[i][1]),
                   plainText(Blue));
    arc(5, 60, 70, Blue, 330, 30);
    draw::text(30, 15, QStringLiteral("Matrix A"), plainText(Blue));
    draw::text(95, 50, QStringLiteral(" × "), boldText(Black, 10));

    // B has only two rows, so its brackets span 40 degrees instead of 60: about 2 × 70 × sin 20° =
    // 48 high, against 70 for matrix A.
    arc(190, 60, 70, LightRed, 160, 200);
    for (int i = 0; i < 2; ++i)
        draw::text(130, static_cast<std::int16_t>(43 + 20 * i),
                   entryText(multiplicationB[i][0]) + QLatin1Char(' ') +
                       entryText(multiplicationB[i][1]) + QLatin1Char(' ') +
                       entryText(multiplicationB[i][2]),
                   plainText(LightRed));
    arc(100, 60, 70, LightRed, 340, 20);
    draw::text(130, 15, QStringLiteral("Matrix B"), plainText(LightRed));
    draw::text(195, 50, QStringLiteral(" = "), boldText(Black, 10));

    arc(290, 58, 60, Green, 150, 210);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            draw::text(static_cast<std::int16_t>(250 + 50 * j), rowY[i],
                       FormatValue(element(i, j), 0), plainText(Green));
    arc(320, 58, 60, Green, 330, 30);
    // The starting value of 260 is the fallback, kept if the shifted position cannot be converted.
    std::int16_t labelX = 260;
    vb::skipOnError([&] { labelX = vb::CInt(260 + 2 * FontStep); });
    draw::text(labelX, 15, QStringLiteral("Resultant Matrix "), plainText(Green));

    draw::text(20, 260,
               QStringLiteral("Two matrices can be multiplied when the first has as many columns "
                              "as the second has rows."),
               boldText(Brown));
    draw::text(20, 275, QStringLiteral("The multiplication of matrices is not commutative."),
               boldText(Brown));
    draw::text(20, 290,
               QStringLiteral("Follow the rows and columns of the table to find each number of "
                              "the result."),
               boldText(Brown));

    useCalcbox();
    arc(70, 48, 60, LightBlue, 150, 210);
    const std::int16_t workingY[] = {27, 43, 59};
    // Each cell spells out the sum that the element lambda computes for the same i and j. The two
    // have to keep the same index order, or the working would not match the resultant matrix.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            draw::text(static_cast<std::int16_t>(40 + 100 * j), workingY[i],
                       entryText(multiplicationA[i][0]) + QStringLiteral(" × ") +
                           entryText(multiplicationB[0][j]) + QStringLiteral(" + ") +
                           entryText(multiplicationA[i][1]) + QStringLiteral(" × ") +
                           entryText(multiplicationB[1][j]),
                       CalculationText);
    arc(270, 48, 60, LightBlue, 330, 30);
    draw::text(40, 100, QStringLiteral("Showing how the resulting matrix figures are calculated."),
               CalculationText);
}
