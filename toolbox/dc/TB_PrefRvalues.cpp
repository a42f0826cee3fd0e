// The preferred resistor values calculator.
#include "toolbox/dc/TB_PrefRvalues.h"

#include "common/drawing/sketch.h"
#include "common/framework/window_factory.h"
#include "toolbox/dc/resistor_code_calculations.h"

#include <QStringList>

namespace {

// Sets up a window that finds the preferred value nearest a resistance, with one option for E12
// and one for E24. Both options read the single field R and differ only in the series that their
// callbacks pass on. The drawing lists one decade of the chosen series, taken from
// preferredDecade, above a remark on how the nearest value is judged.
constexpr TextStyle Heading = boldText(Black);
constexpr TextStyle Values = plainText(Blue);

// The decade's values in two or three rows.
void drawDecade(PreferredSeries series, const QString& heading) {
    draw::text(15, 5, heading, Heading);
    QStringList texts;
    // One decimal place is always written, so a value of 1 appears as 1.0.
    for (const double value : preferredDecade(series))
        texts.append(QString::number(value, 'f', 1));
    // Twelve values make two rows of 6 and twenty-four make three rows of 8. At 6 a row,
    // twenty-four would need a fourth row at y 70, on top of the remark at 71.
    const qsizetype perRow = texts.size() > 12 ? 8 : 6; // two or three rows
    // Rows start at y 25, 40 and 55. mid stops at the end of the list, so a last row that is not
    // full needs no special case.
    for (qsizetype row = 0; row * perRow < texts.size(); ++row)
        draw::text(15, static_cast<std::int16_t>(25 + 15 * row),
                   texts.mid(row * perRow, perRow).join(QStringLiteral("   ")), Values);
    // It ends above the two rows that a worked line of the longest values takes.
    draw::text(15, 71, QStringLiteral("times 1, 10, 100, 1k ... : nearest on a ratio scale"),
               plainText(Black));
}

} // namespace

TB_PrefRvalues::TB_PrefRvalues()
    : CalculatorWindow({.name = formName(),
                        .caption = QStringLiteral("Preferred Resistor Values"),
                        .choiceTitle = QStringLiteral("Series."),
                        .resultRows = 2}) {
    // One description serves both options, so E12 and E24 are judged against the same R.
    const CalculatorInput resistance{QStringLiteral("Resistance R"), Quantity::Resistance, R};
    setOptions({
        {.caption = QStringLiteral("E12"),
         .title = QStringLiteral("E12 Preferred Values (10%)."),
         .draw = note(&TB_PrefRvalues::DrawE12),
         .example = QStringLiteral("R = 5kOhms"),
         .inputs = {resistance},
         .results = results(&TB_PrefRvalues::nearestE12),
         .resultRows = 2,
         .workedLine = worked(&TB_PrefRvalues::e12Line)},
        {.caption = QStringLiteral("E24"),
         .title = QStringLiteral("E24 Preferred Values (5%)."),
         .draw = note(&TB_PrefRvalues::DrawE24),
         .example = QStringLiteral("R = 5kOhms"),
         .inputs = {resistance},
         .results = results(&TB_PrefRvalues::nearestE24),
         .resultRows = 2,
         .workedLine = worked(&TB_PrefRvalues::e24Line)},
    });
}

void TB_PrefRvalues::DrawE12() {
    drawDecade(PreferredSeries::E12, QStringLiteral("The E12 series, one decade:"));
}

void TB_PrefRvalues::DrawE24() {
    drawDecade(PreferredSeries::E24, QStringLiteral("The E24 series, one decade:"));
}

// On a ratio scale 5k lies between 4.7k (5 / 4.7 = 1.06) and 5.6k (5.6 / 5 = 1.12), so the nearest
// E12 value is 4.7k, 6% low.
std::optional<CalculatorResults> TB_PrefRvalues::nearestE12() const {
    return preferredValueResults(R, PreferredSeries::E12);
}

// E24 has closer steps: for 5k it offers 5.1k, which is 2% high.
std::optional<CalculatorResults> TB_PrefRvalues::nearestE24() const {
    return preferredValueResults(R, PreferredSeries::E24);
}

// The series here must be the one nearestE12 uses, or the line would work out another value than
// the result.
QString TB_PrefRvalues::e12Line() const {
    return preferredValueLine(R, PreferredSeries::E12);
}

QString TB_PrefRvalues::e24Line() const {
    return preferredValueLine(R, PreferredSeries::E24);
}

KORVANE_WINDOW_FACTORY(TB_PrefRvalues)
