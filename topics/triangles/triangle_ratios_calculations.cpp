// The arithmetic of the right-angled triangle lessons.
#include "topics/triangles/triangle_ratios_calculations.h"

#include "common/format/carried_operand.h"
#include "common/format/double_result.h"
#include "common/format/number_format.h"
#include "platform/values/degree_trigonometry.h"
#include "common/format/carried_figures.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// An entry printed with every figure a Single holds of it: as it was typed.
constexpr int EntryFigures = 7;

} // namespace

std::optional<float> triangleRatioAngle(float opposite, float adjacent) {
    if (adjacent != 0)
        return static_cast<float>(vb::atanDegrees(double(opposite) / adjacent));
    if (opposite > 0)
        return 90.0f;
    return std::nullopt;
}

// The squares are worked in double: a side past 1.8E+19 squares beyond a Single, while the side
// worked from the squares is a Single again.
float triangleHypotenuse(float opposite, float adjacent) {
    const double o = opposite;
    const double a = adjacent;
    return static_cast<float>(std::sqrt(o * o + a * a));
}

float triangleShortSide(float hypotenuse, float otherSide) {
    const double h = hypotenuse;
    const double b = otherSide;
    const double difference = h * h - b * b;
    return difference > 0 ? static_cast<float>(std::sqrt(difference)) : 0.0f;
}

double triangleSine(float degrees) {
    return vb::sinDegrees(degrees);
}

double triangleCosine(float degrees) {
    return vb::cosDegrees(degrees);
}

double triangleTangent(float degrees) {
    return vb::tanDegrees(degrees);
}

float triangleTangentDistance(float radius, float centreAngle) {
    const float sine = static_cast<float>(triangleSine(90 - centreAngle));
    return sine != 0 ? radius / sine : 0.0f;
}

namespace {

// The squares of the Pythagoras lesson, each worked in double from the side as printed.
struct ShortSide {
    QString text;    // as typed: "2.436"
    double square;   // of the printed side
    QString squared; // "5.93"
};

ShortSide shortSide(float side) {
    ShortSide s;
    s.text = FormatCarried(side, EntryFigures);
    const double printed = ValueAsPrinted(s.text);
    s.square = printed * printed;
    s.squared = FormatValue(s.square, 0);
    return s;
}

// Whether c, as printed, gives the side back: c² - other² reads as the side's square and its
// root as the side.
bool givesBack(const QString& c, const ShortSide& side, const ShortSide& other) {
    const double printed = ValueAsPrinted(c);
    const double difference = printed * printed - other.square;
    return difference >= 0 && readsAsWorked(side.squared, difference) &&
           readsAsWorked(side.text, std::sqrt(difference));
}

} // namespace

TrianglePythagorasLines trianglePythagorasLines(float opposite, float adjacent) {
    const QString squareSign = QStringLiteral("²");
    const ShortSide a = shortSide(opposite);
    const ShortSide b = shortSide(adjacent);
    const double cSquare = a.square + b.square;
    const double c = std::sqrt(cSquare);
    const QString cText = FormatResultValue(c);
    // One form of c for both lines that work a side back from it: the fewest figures, up to
    // the seven c is held with, that give both sides back. Where none do (sides many decades
    // apart), the lines that cannot be worked from c are said in letters.
    const int fewest = FiguresShown(cText);
    const auto both = [&](const QString& t) { return givesBack(t, a, b) && givesBack(t, b, a); };
    const QString carried = carriedWhere(c, fewest, EntryFigures, both).value_or(cText);
    const QString carriedSquared = carried + squareSign;

    TrianglePythagorasLines lines;
    const auto backFrom = [&](const QString& name, const ShortSide& side, const ShortSide& other,
                              const QString& otherName) {
        if (givesBack(carried, side, other)) {
            lines.squares << name + squareSign + QStringLiteral(" = ") + carriedSquared +
                                 QStringLiteral(" - ") + other.text + squareSign +
                                 QStringLiteral(" = ") + side.squared;
            lines.rootTerms << carriedSquared + QStringLiteral(" - ") + other.text + squareSign;
        } else {
            // c and the other side agree in every figure a calculator holds: the step is
            // written in letters.
            const QString term =
                QStringLiteral("c") + squareSign + QStringLiteral(" - ") + otherName + squareSign;
            lines.squares << name + squareSign + QStringLiteral(" = ") + term +
                                 QStringLiteral(" = ") + side.squared +
                                 QStringLiteral(" (c to seven figures cannot show it)");
            lines.rootTerms << term;
        }
        lines.rootResults << side.text;
    };
    backFrom(QStringLiteral("a"), a, b, QStringLiteral("b"));
    backFrom(QStringLiteral("b"), b, a, QStringLiteral("a"));
    lines.squares << QStringLiteral("c") + squareSign + QStringLiteral(" = ") + a.text +
                         squareSign + QStringLiteral(" + ") + b.text + squareSign +
                         QStringLiteral(" = ") + FormatValue(cSquare, 0);
    lines.rootTerms << a.text + squareSign + QStringLiteral(" + ") + b.text + squareSign;
    lines.rootResults << cText;
    return lines;
}

QString triangleThirdAngleLine(float angle) {
    // Worked from the angle as printed, as a learner takes it from the line above.
    const QString printed = FormatValue(angle, 0);
    return QStringLiteral("Third angle = 180 - (") + printed + QStringLiteral(" + 90) = ") +
           FormatValue(180 - (ValueAsPrinted(printed) + 90), 0);
}
