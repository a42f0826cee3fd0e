// The data analysis drawings of probability: the probability tree of tossed coins, the
// addition law with coloured balls and a pointer, and the multiplication law with dice.
#include "common/drawing/primitives.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/general_text.h"
#include "common/shared_state.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"
#include "topics/statistics_finance/DataAnalysis.h"

namespace {

// One constant serves both the drawing and the width measurement in DrawCoinBranches, so the space
// worked out for the label is the space it takes up.
const QString Half = QStringLiteral("½");

// The balls' centres on the ring, for balls 1 to 8.
constexpr std::array<std::array<std::int16_t, 2>, 9> BallCentre = {{{0, 0},
                                                                    {135, 125},
                                                                    {365, 125},
                                                                    {250, 35},
                                                                    {250, 215},
                                                                    {165, 190},
                                                                    {165, 60},
                                                                    {335, 190},
                                                                    {335, 60}}};

// A fraction drawn by hand: the numerator, a bar 10 long and the denominator.
void smallFraction(std::int16_t x, std::int16_t y, std::int16_t barX, std::int16_t barY,
                   std::int16_t denominatorY, const QString& denominator) {
    // A fourth argument of 0 to draw::line makes the next pair an offset from the start point, so
    // 10, 0 gives a flat bar 10 long. With -1 there, as in DrawCoinBranches, the pair is the end
    // point itself.
    draw::text(x, y, QStringLiteral("1"), plainText(Grey));
    draw::line(0, barX, barY, 0, 10, 0, Grey);
    draw::text(x, denominatorY, denominator, plainText(Grey));
}

// "= n over d" after the fraction before it, when n over d reduces.
void reducedFraction(int numerator, int denominator, std::int16_t y, TextStyle style) {
    // A fraction already in lowest terms comes back unchanged and nothing is drawn: 3 over 8 stays
    // as it is, while 4 over 8 adds "= 1 over 2". Because the position comes from draw::afterLast,
    // the call must directly follow the drawing of the fraction it extends. Text placed after it
    // follows the reduced form if there is one, and the original fraction if not.
    const DataAnalysisFraction reduced = dataAnalysisReduced(numerator, denominator);
    if (reduced.numerator != numerator && reduced.denominator != denominator)
        draw::fraction(draw::afterLast(10), y, {}, QString::number(reduced.numerator),
                       QString::number(reduced.denominator), style);
}

} // namespace

// ---- probability tree ----

void DataAnalysis::TossCoin(std::int16_t x, std::int16_t y, int face) {
    // The grey disc lies two units to the right and goes down first, so the yellow one covers all
    // but a thin rim that gives the coin an edge.
    draw::circle(-3, static_cast<float>(x + 2), y, 20, Grey);
    draw::circle(-3, x, y, 20, Yellow);
    // Only face 1 counts as heads; any other value shows a T, so the same test picks both the
    // letter and its colour.
    draw::textCentred(x, static_cast<std::int16_t>(y - 8),
                      face == 1 ? QStringLiteral("H") : QStringLiteral("T"),
                      boldText(face == 1 ? Blue : Red, 10));
}

// Draws one fork of the tree with its root at (x, y): heads goes up and tails goes down, since y
// grows downwards. The discs are centred 75 to the right with radius 10, so a fork covers 85
// across. DrawProbabilityTree relies on this when it places the next level: a fork at x = 148 ends
// at 233, where the second coin's forks start.
void DataAnalysis::DrawCoinBranches(std::int16_t x, std::int16_t y, std::int16_t spread) {
    const float fx = x;
    const float fy = y;
    draw::line(0, fx, fy, -1, fx + 70, fy - spread, Blue);
    draw::line(0, fx, fy, -1, fx + 70, fy + spread, Red);
    draw::circle(-3, fx + 75, fy - spread, 10, Yellow);
    draw::circle(-3, fx + 75, fy + spread, 10, Yellow);
    draw::textCentred(static_cast<std::int16_t>(x + 76), static_cast<std::int16_t>(y - spread - 6),
                      QStringLiteral("H"), boldText(Blue));
    draw::textCentred(static_cast<std::int16_t>(x + 76), static_cast<std::int16_t>(y + spread - 6),
                      QStringLiteral("T"), boldText(Red));
    // Each branch's chance stands on the outside of its branch, two thirds along: the lower
    // one under it, the upper one over it, clear of the line at both ends of the figure.
    const double labelLeft = x + 45;
    // The far end of the label matters because the branches are furthest from the root's height
    // there. A label that clears the line at its right end clears it along its whole width.
    const double labelRight = labelLeft + draw::textWidth(Half, plainText(Grey));
    // The drop of the branch per unit across. With x = 148, y = 95, spread 40 and a label 9 wide,
    // the label ends 54 from the root, where the branch has moved about 30.9. The lower label then
    // goes at y = 127 and the upper one at 51.
    const double fall = spread / 70.0;
    draw::text(static_cast<std::int16_t>(labelLeft), vb::CInt(y + fall * (labelRight - x) + 1),
               Half, plainText(Grey));
    // The 13 taken off here, against the 1 added below, makes room for the height of the text,
    // which hangs down from the given y.
    draw::text(static_cast<std::int16_t>(labelLeft), vb::CInt(y - fall * (labelRight - x) - 13),
               Half, plainText(Grey));
}

// Builds the tree from left to right, one level for each coin up to the step number, then writes
// the fixed law text and the calculation box. The fork positions, the outcome lists and the small
// fractions are separate constants that must agree with the geometry in DrawCoinBranches; moving
// one means moving the others.
void DataAnalysis::DrawProbabilityTree() {
    const int coins = values.StepNumber;
    const TextStyle outcome = plainText(LightRed);
    if (coins == 1) {
        draw::text(240, 30, QStringLiteral("Combinations = 2"), outcome);
        draw::text(260, 48, QStringLiteral("H"), outcome);
        draw::text(260, 128, QStringLiteral("T"), outcome);
    } else if (coins == 2) {
        draw::text(330, 10, QStringLiteral("Combinations = 4"), outcome);
        draw::text(340, 28, QStringLiteral("H H"), outcome);
        draw::text(340, 70, QStringLiteral("H T"), outcome);
        draw::text(340, 108, QStringLiteral("T H"), outcome);
        draw::text(340, 151, QStringLiteral("T T"), outcome);
    } else if (coins == 3) {
        draw::text(440, 1, QStringLiteral("Combinations = 8"), outcome);
        // The rows run in the order of the leaves from top to bottom, heads before tails at each
        // level. The 20 between rows matches the leaves, which lie at 25, 45 and so on down to
        // 165, so each row reads as the end of its own path.
        const QStringList rows = {"H H H", "H H T", "H T H", "H T T",
                                  "T H H", "T H T", "T T H", "T T T"};
        for (int k = 0; k < rows.size(); ++k)
            draw::text(420, static_cast<std::int16_t>(18 + 20 * k), rows[k], outcome);
    }
    static const QStringList coinNames = {QStringLiteral("1st Coin."), QStringLiteral("2nd Coin."),
                                          QStringLiteral("3rd Coin.")};
    // Levels add up: three coins draw the forks of the first and second coin as well. The second
    // limit keeps k within the three names and the three fork layouts if the step number is
    // larger.
    for (int k = 1; k <= coins && k <= 3; ++k) {
        const auto y = static_cast<std::int16_t>(k == 1 ? 40 : (k == 2 ? 95 : 150));
        // The faces are stored from 0 while the coins count from 1.
        draw::step(&DataAnalysis::TossCoin, this, 100, y,
                   coinFaces_[static_cast<std::size_t>(k - 1)]);
        draw::text(20, static_cast<std::int16_t>(y - 10), coinNames[k - 1], boldText(Green));
        if (k == 1) {
            // The root fork ends at heights 95 - 40 = 55 and 95 + 40 = 135, which are the starting
            // heights of the second coin's forks.
            draw::step(&DataAnalysis::DrawCoinBranches, this, 148, 95, 40);
            // The small fraction above each level is the chance of one whole path to that depth: a
            // half, a quarter, then an eighth.
            smallFraction(180, 30, 178, 43, 45, QStringLiteral("2"));
        } else if (k == 2) {
            for (const std::int16_t forkY : {55, 135})
                draw::step(&DataAnalysis::DrawCoinBranches, this, 233, forkY, 20);
            smallFraction(263, 10, 261, 23, 25, QStringLiteral("4"));
        } else {
            // These heights are the ends of the second level's forks: 55 - 20, 55 + 20, 135 - 20
            // and 135 + 20. The spread is halved at each level so that neighbouring forks do not
            // cross.
            for (const std::int16_t forkY : {35, 75, 115, 155})
                draw::step(&DataAnalysis::DrawCoinBranches, this, 320, forkY, 10);
            smallFraction(350, 1, 348, 14, 16, QStringLiteral("8"));
        }
    }

    const TextStyle law = boldText(Red);
    draw::text(-20, 240, QStringLiteral("The probability of tossing one, two or three"), law);
    draw::text(-20, 255, QStringLiteral("heads is 0.5, 0.25 and 0.125."), law);
    const QString one = QStringLiteral("1");
    // The sum is laid out as a chain, each term placed after the one before, so the order of the
    // calls is the order on the page. Terms inside the sum hide their equals sign; the label's
    // first term and the final result keep theirs.
    draw::fraction(-20, 275, QStringLiteral("One Head, with three coins"), one, QStringLiteral("8"),
                   law);
    for (int k = 0; k < 2; ++k)
        draw::fraction(draw::afterLast(10), 275, QStringLiteral("+"), one, QStringLiteral("8"), law,
                       draw::Equals::Hidden);
    draw::fraction(draw::afterLast(10), 275, {}, QStringLiteral("3"), QStringLiteral("8"), law);
    draw::fraction(-20, 295, QStringLiteral("Three Heads"), one, QStringLiteral("2"), law);
    for (int k = 0; k < 2; ++k)
        draw::fraction(draw::afterLast(10), 295, SpacedTimes, one, QStringLiteral("2"), law,
                       draw::Equals::Hidden);
    draw::fraction(draw::afterLast(10), 295, {}, one, QStringLiteral("8"), law);

    // Positions start again near the top left from here on, so anything meant for the figure
    // itself has to be drawn before this call.
    useCalcbox();
    draw::text(10, 25, QStringLiteral("One Head, with three coins = .125 + .125 + .125 = .375"),
               CalculationText);
    // Exactly two heads come three ways in eight, as exactly one head does.
    draw::text(10, 50, QStringLiteral("Two Heads, with three coins = .125 + .125 + .125 = .375"),
               CalculationText);
    draw::text(10, 75,
               QStringLiteral("Three Heads, with three coins = .5 ") + Times +
                   QStringLiteral(" .5 ") + Times + QStringLiteral(" .5 = .125"),
               CalculationText);
}

// ---- addition law ----

void DataAnalysis::DrawColouredBall(std::int16_t x, std::int16_t y, std::int32_t colour) {
    draw::circle(-2, x, y, 20, colour);
    // Each row holds the shift to the left, the radius, and the start and end angle in degrees.
    // The arcs run through 0 degrees, the right-hand side of their circle, so the first one
    // crosses the ball's middle at x - 20 + 35 = x + 15, inside the radius of 20. Together they
    // form the shine on the right of the ball.
    static constexpr std::array<std::array<float, 4>, 4> Arcs = {
        {{20, 35, 330, 30}, {32, 45, 335, 25}, {44, 55, 340, 20}, {56, 70, 345, 15}}};
    for (const auto& arc : Arcs)
        draw::circle(0, static_cast<float>(x) - arc[0], y, arc[1], White,
                     vb::radiansFromDegrees(arc[2]), vb::radiansFromDegrees(arc[3]));
}

// Draws the ring and counts the red balls in the same pass, then uses that count for the headline
// and the calculation box. The tries are read from the stored game state and only displayed, so a
// redraw does not change the score.
void DataAnalysis::DrawAdditionLaw() {
    int reds = 0;
    for (int k = 1; k <= 8; ++k) {
        // Slot 0 of the centres is a filler so that ball numbers index directly; the colour and
        // red-flag arrays are read with the same 1 to 8 numbering.
        const auto& centre = BallCentre[static_cast<std::size_t>(k)];
        draw::step(&DataAnalysis::DrawColouredBall, this, centre[0], centre[1],
                   ballColour_[static_cast<std::size_t>(k)]);
        // The count comes from the flag and not from the colour drawn, so the two arrays must be
        // kept in agreement or the figures will not match the picture.
        reds += redBall_[static_cast<std::size_t>(k)] ? 1 : 0;
    }
    const TextStyle headline = boldText(LightRed);
    draw::fraction(40, 15, QStringLiteral("Probability."), QString::number(reds),
                   QStringLiteral("8"), headline, draw::Equals::Hidden);
    reducedFraction(reds, 8, 15, headline);
    // Dividing by a float keeps the fraction; whole-number division would give 0 for fewer than
    // eight reds. With four reds the headline reads 4 over 8, 1 over 2, then the decimal value.
    draw::text(draw::afterLast(5), 15, QStringLiteral(" = ") + vb::CStr(reds / 8.0f), headline);

    const TextStyle law = boldText(Magenta);
    draw::text(-20, 250, QStringLiteral("Probability increases with the number of opportunities"),
               law);
    draw::fraction(-20, 270, QStringLiteral("Probability of selecting a red ball"),
                   QStringLiteral("1"), QStringLiteral("8"), law);
    for (int k = 0; k < 2; ++k)
        draw::fraction(draw::afterLast(10), 270, QStringLiteral(" + "), QStringLiteral("1"),
                       QStringLiteral("8"), law, draw::Equals::Hidden);
    draw::text(draw::afterLast(10), 270, QStringLiteral("... N(red balls)"), law);
    draw::text(320, 288, QStringLiteral("Note the score and average over a number of tries."),
               RemarkText);
    draw::text(320, 300, QStringLiteral("Example uses random coloured ball selection."),
               RemarkText);

    // The game so far: the pointer of the last try, every try's result and the score. The
    // ring's centre is (250, 125) in the drawing's frame.
    if (lastPointerAngle_ >= 0)
        draw::step(DrawPhasor, 12, 250, 125, vb::CInt(92 - FontStep),
                   static_cast<float>(lastPointerAngle_), Brown, 1);
    int hits = 0;
    // Results run down the left edge 13 apart, the first at 13 + 15 = 28, and the hits are
    // totalled on the way for the score below.
    for (std::size_t t = 0; t < tries_.size(); ++t) {
        hits += tries_[t] ? 1 : 0;
        draw::text(-45, vb::CInt(13.0 * static_cast<double>(t + 1) + 15),
                   tries_[t] ? QStringLiteral("Hit.") : QStringLiteral("Miss."),
                   plainText(tries_[t] ? Red : Blue));
    }
    // Before the first try there is no score line at all, rather than a score of zero.
    if (!tries_.empty()) {
        const TextStyle score = boldText(LightBlue);
        draw::fraction(315, 230, QStringLiteral("Actual Score"), QString::number(hits),
                       QStringLiteral("8"), score);
        reducedFraction(hits, 8, 230, score);
        draw::text(draw::afterLast(10), 230, QStringLiteral(" = ") + vb::CStr(hits / 8.0f), score);
    }

    useCalcbox();
    const TextStyle calc = CalculationText;
    draw::fraction(10, 25, QStringLiteral("Probability of selecting a red ball"),
                   QStringLiteral("1"), QStringLiteral("8"), calc);
    // Starts at 1 because the labelled fraction above is already the first term. Three reds add
    // two more terms, giving 1/8 + 1/8 + 1/8 before the result 3/8.
    for (int k = 1; k < reds; ++k)
        draw::fraction(draw::afterLast(10), 25, QStringLiteral(" + "), QStringLiteral("1"),
                       QStringLiteral("8"), calc, draw::Equals::Hidden);
    draw::fraction(draw::afterLast(10), 25, {}, QString::number(reds), QStringLiteral("8"), calc);
    draw::text(draw::afterLast(10), 25, QStringLiteral(" = ") + vb::CStr(reds / 8.0f), calc);
}

// ---- multiplication law ----

void DataAnalysis::DrawDie(std::int16_t x, std::int16_t y, int face) {
    // The given point is not the middle of the die: the body reaches from x - 16 to x + 56, and
    // from y - 29 to y + 29 along its flat edges. The light fill goes down first, the black
    // outline over it and the pips last, because each layer covers part of the one before.
    const float fx = x;
    const float fy = y;
    for (const auto& corner : {std::array<float, 2>{-5, -20}, {45, -20}, {-5, 20}, {45, 20}})
        draw::circle(-2, fx + corner[0], fy + corner[1], 11, LightCyan);
    // This box and the two side strips fill the cross between the corner discs, which leaves the
    // rounded corners showing.
    draw::line(0, fx - 5, fy - 29, 0, 50, 58, LightCyan, QStringLiteral("BF"));
    draw::line(0, fx - 15, fy - 20, 0, 10, 40, LightCyan, QStringLiteral("BF"));
    draw::line(0, fx + 55, fy - 20, 0, -10, 40, LightCyan, QStringLiteral("BF"));
    // Angles run anticlockwise from the right, so 90 to 180 is the upper left quarter. The four
    // arcs share the centres and the radius of the corner discs, so a change to either must be
    // made in both places.
    draw::circle(0, fx - 5, fy - 20, 11, Black, vb::radiansFromDegrees(90),
                 vb::radiansFromDegrees(180));
    draw::circle(0, fx + 45, fy - 20, 11, Black, vb::radiansFromDegrees(1),
                 vb::radiansFromDegrees(90));
    draw::circle(0, fx - 5, fy + 20, 11, Black, vb::radiansFromDegrees(180),
                 vb::radiansFromDegrees(270));
    draw::circle(0, fx + 45, fy + 20, 11, Black, vb::radiansFromDegrees(270),
                 vb::radiansFromDegrees(1));
    // The straight edges close the gaps between the arcs. The sides stand at x - 5 - 11 = x - 16
    // and x + 45 + 11 = x + 56, the outermost points of the corner circles.
    draw::line(0, fx - 5, fy - 29, 0, 50, 0, Black);
    draw::line(0, fx - 5, fy + 29, 0, 50, 0, Black);
    draw::line(0, fx - 16, fy - 20, 0, 0, 41, Black);
    draw::line(0, fx + 56, fy - 20, 0, 0, 41, Black);
    std::vector<std::array<float, 2>> pips;
    // Pip positions are offsets from the middle of the face, which is added only when they are
    // drawn.
    const std::vector<std::array<float, 2>> corners = {{-18, -11}, {18, -11}, {-18, 11}, {18, 11}};
    switch (face) {
    case 1:
        pips = {{0, 0}};
        break;
    case 2:
        pips = {{-18, 0}, {18, 0}};
        break;
    case 3:
        pips = {{-18, -11}, {0, 0}, {18, 11}};
        break;
    case 4:
        pips = corners;
        break;
    case 5:
        pips = corners;
        pips.push_back({0, 0});
        break;
    case 6:
        pips = corners;
        pips.push_back({-18, 0});
        pips.push_back({18, 0});
        break;
    // A face outside 1 to 6 leaves the list empty, so the die is drawn blank.
    default:
        break;
    }
    for (const auto& pip : pips)
        draw::circle(-2, fx + 19 + pip[0], fy + pip[1], 4, LightRed);
}

void DataAnalysis::DrawMultiplicationLaw() {
    draw::text(50, 140,
               QStringLiteral("Calculate the probability of ") + vb::CStr(values.DiceCount) +
                   QStringLiteral(", ") + vb::CStr(values.DiceValue) +
                   QStringLiteral("'s. or any other single number."),
               boldText(Red));
    // The filled panel comes first, then its outline, then the dice, so that the fill hides
    // neither.
    draw::line(0, -10, 50, 0, 480, 80, LightGreen, QStringLiteral("BFS"));
    draw::line(0, -10, 50, 0, 480, 80, Green, QStringLiteral("B"));
    static constexpr std::array<std::int16_t, 6> DieX = {25, 100, 175, 250, 323, 396};
    // Stops at the shorter of the two lists, so a seventh face would not be drawn and an empty
    // list draws no dice. A single die has its own position at 50 instead of the first slot.
    for (std::size_t k = 0; k < diceFaces_.size() && k < DieX.size(); ++k)
        draw::step(&DataAnalysis::DrawDie, this, diceFaces_.size() == 1 ? 50 : DieX[k], 90,
                   diceFaces_[k]);

    // The limit of 1 to 6 guards the success ratio and the product in the calculation box; the
    // sentence at the top shows the entered value as it is.
    const int dice = std::clamp(static_cast<int>(vb::CInt(values.DiceCount)), 1, 6);
    draw::text(100, 20, QStringLiteral("Throws = ") + QString::number(throwCount_),
               boldText(Blue, 10));
    draw::text(250, 20, QStringLiteral("Success = ") + QString::number(successCount_),
               boldText(Blue, 10));
    draw::fraction(300, 180, QStringLiteral("Actual"),
                   QStringLiteral("Success ") + QString::number(successCount_),
                   QStringLiteral("Throws ") + QString::number(throwCount_), boldText(Green, 10));
    draw::text(draw::afterLast(10), 180,
               QStringLiteral(" = ") +
                   FormatGeneral(dataAnalysisSuccessRatio(successCount_, throwCount_, dice)),
               boldText(Green, 10));
    draw::text(-60, 245,
               QStringLiteral("Probability of any number on a single dice throw is 1 ÷ 6"),
               boldText(Cyan));
    draw::text(-60, 260, QStringLiteral("Of the same selected number on all six dice = "),
               boldText(Cyan));
    const TextStyle product = boldText(Cyan);
    // This product is the fixed case of six dice, whatever number is chosen: one factor here and
    // five in the loop make six, which gives 1 over 46656. The chosen number of dice is worked
    // through in the calculation box.
    draw::fraction(-60, 280, {}, QStringLiteral("1"), QStringLiteral("6"), product,
                   draw::Equals::Hidden);
    for (int k = 0; k < 5; ++k)
        draw::fraction(draw::afterLast(10), 280, SpacedTimes, QStringLiteral("1"),
                       QStringLiteral("6"), product, draw::Equals::Hidden);
    draw::fraction(draw::afterLast(10), 280, {}, QStringLiteral("1"),
                   QString::number(dataAnalysisDiceOutcomes(6)), product);
    // 1 / 46656 in single precision.
    draw::text(draw::afterLast(10), 280,
               QStringLiteral(" = ") +
                   FormatGeneral(1.0f / static_cast<float>(dataAnalysisDiceOutcomes(6))),
               product);
    draw::text(130, 303, QStringLiteral("Probability range.  0 can never occur to 1 certainty."),
               plainText(LightRed));

    useCalcbox();
    const TextStyle calc = CalculationText;
    // Starts 30 short because the loop moves on before it draws. With three dice the fractions
    // stand at 10, 40 and 70 and the signs between them at 30 and 60.
    int x = -20;
    for (int k = 1; k <= dice; ++k) {
        x += 30;
        draw::fraction(static_cast<std::int16_t>(x), 25, {}, QStringLiteral("1"),
                       QStringLiteral("6"), calc, draw::Equals::Hidden);
        // No sign follows the last factor, so the last thing drawn is a fraction and the result
        // below is placed directly after it.
        if (k != dice)
            draw::text(static_cast<std::int16_t>(x + 20), 25, SpacedTimes, calc);
    }
    draw::fraction(draw::afterLast(7), 25, {}, QStringLiteral("1"),
                   QString::number(dataAnalysisDiceOutcomes(dice)), calc);
}
