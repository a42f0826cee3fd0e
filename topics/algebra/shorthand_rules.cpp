// The rules of shorthand, one function per rule: the number, the shorthand in magenta and,
// with the working shown, the worked line in light red. A worked element whose result has no
// value (the fourth root of a negative number) is left out.
#include "topics/algebra/shorthand_rules.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/format/number_format.h"
#include "topics/algebra/shorthand_rules_calculations.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace {

const QString Quarter = QStringLiteral("¼");

constexpr TextStyle NumberStyle = boldText(LightBlue, 10);
constexpr TextStyle ShorthandStyle = boldText(Magenta, 10);
constexpr TextStyle WorkingStyle = plainText(LightRed);

struct Page {
    QString a; // the values' texts
    QString b;
    float valueA;
    float valueB;
    bool working;
};

// " = " and the rule's result, when it has one.
std::optional<QString> equalsResult(int rule, const Page& page) {
    const std::optional<QString> result = algebraShorthandResult(rule, page.valueA, page.valueB);
    if (!result.has_value())
        return std::nullopt;
    return QStringLiteral(" = ") + *result;
}

// The rule's number at (x, y), then its shorthand 10 units after it.
void drawRule(std::int16_t x, std::int16_t y, const QString& number, const QString& shorthand) {
    draw::text(x, y, number, NumberStyle);
    if (!shorthand.isEmpty())
        draw::text(draw::afterLast(10), y, shorthand, ShorthandStyle);
}

// A worked element 10 units after the current point, ending in the rule's result; left out
// when the result is.
void drawWorkedWithResult(int rule, std::int16_t y, const QString& working, const Page& page,
                          double gap = 10) {
    if (const std::optional<QString> result = equalsResult(rule, page))
        draw::text(draw::afterLast(gap), y, working + *result, WorkingStyle);
}

void drawWorked(std::int16_t y, const QString& working) {
    draw::text(draw::afterLast(10), y, working, WorkingStyle);
}

void rule1(const Page& page) {
    drawRule(20, 20, QStringLiteral("1.)"),
             QStringLiteral("a = 1") + SpacedTimes + QStringLiteral("a = 1a"));
    if (page.working) {
        drawWorked(20, QStringLiteral(" = 1") + SpacedTimes + page.a);
        drawWorked(20, QStringLiteral(" = ") + page.a);
    }
}

void rule2(const Page& page) {
    drawRule(20, 40, QStringLiteral("2.)"),
             QStringLiteral("-a = -1") + SpacedTimes + QStringLiteral("a = -1a"));
    if (page.working) {
        drawWorked(40, QStringLiteral(" = -1") + SpacedTimes + page.a);
        // Zero has no sign: -1 × 0 is 0, never "-0".
        drawWorked(40, page.valueA == 0 ? QStringLiteral(" = 0") : QStringLiteral(" = -") + page.a);
    }
}

void rule3(const Page& page) {
    drawRule(20, 65, QStringLiteral("3.)"), {});
    draw::fraction(draw::afterLast(1), 65, {}, QStringLiteral("a"), QStringLiteral("2"),
                   ShorthandStyle, draw::Equals::Hidden);
    // The division sign on its own: a text holding it is drawn in a plainer face (the rounded
    // face draws it too small to read), and the rest of the rule keeps the face of the others.
    const std::int16_t blank = draw::textWidth(QStringLiteral("a a"), ShorthandStyle) -
                               draw::textWidth(QStringLiteral("aa"), ShorthandStyle);
    draw::text(draw::afterLast(10), 65, QStringLiteral("= a"), ShorthandStyle);
    draw::text(draw::afterLast(blank), 65, Divide, ShorthandStyle);
    draw::text(draw::afterLast(blank), 65,
               QStringLiteral("2 = .5") + SpacedTimes + QStringLiteral("a"), ShorthandStyle);
    if (page.working)
        drawWorkedWithResult(3, 65, QStringLiteral(" = .5") + SpacedTimes + page.a, page);
}

void rule4(const Page& page) {
    drawRule(20, 90, QStringLiteral("4.)"),
             QStringLiteral("ab = a") + SpacedTimes + QStringLiteral("b"));
    if (page.working)
        drawWorkedWithResult(4, 90, QStringLiteral(" = ") + page.a + SpacedTimes + page.b, page);
}

void rule5(const Page& page) {
    drawRule(20, 110, QStringLiteral("5.)"), QStringLiteral("a"));
    // The smaller figure at the same top edge reads as the exponent.
    draw::text(draw::afterLast(1), 110, QStringLiteral("4"), plainText(Magenta));
    draw::text(draw::afterLast(10), 110,
               QStringLiteral("= a") + SpacedTimes + QStringLiteral("a") + SpacedTimes +
                   QStringLiteral("a") + SpacedTimes + QStringLiteral("a"),
               ShorthandStyle);
    if (page.working)
        drawWorkedWithResult(5, 110,
                             QStringLiteral(" = ") +
                                 QStringList{page.a, page.a, page.a, page.a}.join(SpacedTimes),
                             page);
}

void rule6(const Page& page) {
    drawRule(20, 130, QStringLiteral("6.)"),
             QStringLiteral("a") + Squared + QStringLiteral(" = a") + SpacedTimes +
                 QStringLiteral("a"));
    if (page.working)
        drawWorkedWithResult(6, 130, QStringLiteral(" = ") + page.a + SpacedTimes + page.a, page);
}

void rule7(const Page& page) {
    drawRule(20, 150, QStringLiteral("7.)"),
             QStringLiteral("(2a)") + Squared + QStringLiteral(" = 2a") + SpacedTimes +
                 QStringLiteral("2a = 2") + SpacedTimes + QStringLiteral("2") + SpacedTimes +
                 QStringLiteral("a") + SpacedTimes + QStringLiteral("a"));
    if (page.working)
        drawWorkedWithResult(7, 150,
                             QStringLiteral(" = 2") + SpacedTimes + QStringLiteral("2") +
                                 SpacedTimes + page.a + SpacedTimes + page.a,
                             page);
}

void rule8(const Page& page) {
    drawRule(20, 170, QStringLiteral("8.)"),
             QStringLiteral("3ab") + Squared + QStringLiteral(" = 3") + SpacedTimes +
                 QStringLiteral("ab") + Squared + QStringLiteral(" = ab") + Squared +
                 QStringLiteral(" + ab") + Squared + QStringLiteral(" + ab") + Squared +
                 QStringLiteral(" = 3") + SpacedTimes + QStringLiteral("a") + SpacedTimes +
                 QStringLiteral("b") + SpacedTimes + QStringLiteral("b"));
    if (page.working)
        drawWorkedWithResult(8, 170,
                             QStringLiteral(" = 3") + SpacedTimes + page.a + SpacedTimes + page.b +
                                 SpacedTimes + page.b,
                             page);
}

// a to the power one quarter equals the fourth root of a: the small 4 stands in the crook of
// the root sign, which starts 10 units left of the end of that 4.
void rule9(const Page& page) {
    drawRule(20, 195, QStringLiteral("9.)"), QStringLiteral("a"));
    draw::text(draw::afterLast(1), 191, Quarter, plainText(Magenta));
    draw::text(draw::afterLast(10), 195, QStringLiteral(" = "), boldText(Magenta));
    draw::text(draw::afterLast(5), 188, QStringLiteral("4"), plainText(Magenta));
    draw::step(PrintSquareRoot, draw::afterLast(-10), std::int16_t{195}, std::int16_t{10},
               QString(), std::int32_t{Magenta}, std::int16_t{0}, QStringLiteral("a"),
               std::int16_t{-1});
    if (page.working)
        drawWorkedWithResult(9, 195, {}, page, 15);
}

void rule10(const Page& page) {
    drawRule(10, 220, QStringLiteral("10.)"),
             QStringLiteral("2a = 2") + SpacedTimes + QStringLiteral("a = a + a"));
    if (page.working)
        drawWorkedWithResult(10, 220,
                             QStringLiteral(" = 2") + SpacedTimes + page.a + QStringLiteral(" = ") +
                                 page.a + QStringLiteral(" + ") + page.a,
                             page);
}

void rule11(const Page& page) {
    drawRule(10, 240, QStringLiteral("11.)"),
             QStringLiteral("3a") + Squared + QStringLiteral(" = 3") + SpacedTimes +
                 QStringLiteral("a") + Squared + QStringLiteral(" = 3") + SpacedTimes +
                 QStringLiteral("a") + SpacedTimes + QStringLiteral("a = a") + Squared +
                 QStringLiteral(" + a") + Squared + QStringLiteral(" + a") + Squared);
    if (page.working) {
        const QString square = page.a + Squared;
        drawWorkedWithResult(11, 240,
                             QStringLiteral("= ") +
                                 QStringList{square, square, square}.join(QStringLiteral(" + ")),
                             page);
    }
}

void rule12(const Page& page) {
    drawRule(10, 260, QStringLiteral("12.)"),
             QStringLiteral("5ab = 5") + SpacedTimes + QStringLiteral("a") + SpacedTimes +
                 QStringLiteral("b = ab + ab + ab + ab + ab"));
    if (!page.working)
        return;
    // The working is too long for the rule's line: it stands on a line of its own below.
    const QString product = page.a + SpacedTimes + page.b;
    if (const std::optional<QString> result = equalsResult(12, page))
        draw::text(270, 275,
                   QStringLiteral(" = ") + QStringList(5, product).join(QStringLiteral(" + ")) +
                       *result,
                   WorkingStyle);
}

} // namespace

void DrawShorthandRules(std::int16_t step, float a, float b, bool showWorking) {
    const Page page{FormatDecimalKeepingFigures(a, -1), FormatDecimalKeepingFigures(b, -1), a, b,
                    showWorking};
    const TextStyle definition = plainText(Brown);
    draw::text(20, 278, QStringLiteral("Numbers are constants or fixed amounts."), definition);
    draw::text(20, 290, QStringLiteral("Letters or alpha characters represent variables."),
               definition);
    draw::text(20, 302, QStringLiteral("Substitution is replacing variables with values."),
               definition);
    draw::text(550, 20, QStringLiteral("Variable a = ") + page.a, boldText(Green));
    draw::text(550, 40, QStringLiteral("Variable b = ") + page.b, boldText(Blue));

    using Rule = void (*)(const Page&);
    const Rule rules[] = {rule1, rule2, rule3, rule4,  rule5,  rule6,
                          rule7, rule8, rule9, rule10, rule11, rule12};
    for (int k = 0; k < 12; ++k) {
        if (step >= k)
            draw::step(rules[k], page);
    }
}
