// The resistor value test topic window: the question, the colour-code legend, the resistor
// with its bands, and the answer.
#include "topics/electrical_fundamentals/ResistorValueTest.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/random.h"
#include "topics/electrical_fundamentals/ResistorValueTestNotes.h"

// Runs a quiz in which a random resistor is drawn with its colour bands and the user reads its
// value. newQuestion picks the resistance and its decade and hides the answer, clickAction changes
// that state, and drawQuiz only reads it, so a repaint keeps the same question. The set-up step
// has to run before the first drawing, since the bands are worked out from the stored pair.
// Legend, band labels and painted bands take their colours from one table indexed by digit, apart
// from gold and silver, which have their own constants.
ResistorValueTest::ResistorValueTest()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("RESISTOR VALUE TEST"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit,
                   .valuePairs = 0,
                   .triggers = 3,
                   .xOffset = 0}) {
    // The order of the captions matters: clickAction takes index 0 as "Next Value" and index 1 as
    // "Answer". The third trigger is hidden and has no caption.
    setSubTopics({
        {.heading = QStringLiteral("Select Random Value."),
         .draw = procedure(&ResistorValueTest::drawQuiz),
         .triggers = {.shown = {true, true, false},
                      .captions = {QStringLiteral("Next Value"), QStringLiteral("Answer"), {}}},
         .notes = ResistorValueTestNotes::RandomValue,
         .lastInput = -1,
         .setUp = procedure(&ResistorValueTest::newQuestion),
         .trigger = procedure(&ResistorValueTest::clickAction)},
    });
}

namespace {

// The index is a colour-code digit from 0 to 9. A negative one would turn into a huge subscript in
// the cast, so callers test the multiplier before passing it.
const QString& bandName(int index) {
    return bandColours()[static_cast<std::size_t>(index)].name;
}

vb::ColourValue bandColour(int index) {
    return bandColours()[static_cast<std::size_t>(index)].colour;
}

constexpr vb::ColourValue Gold = GoldBand;
constexpr vb::ColourValue Silver = SilverBand;
constexpr vb::ColourValue Body = ResistorBody;
// Used for the legend's text only; the painted band uses Gold.
constexpr vb::ColourValue LegendGold = vb::rgb(215, 90, 0);

// A row of the colour-code legend: printed as it is (with its trailing blank), in a colour
// of its own rather than a standard colour number, at x 500 whatever the drawing's shift.
void printLegendRow(double y, const QString& line, vb::ColourValue colour) {
    vb::PictureBox& picture = TargetPicture();
    picture.SetFontName(QStringLiteral("Comic Sans MS"));
    picture.SetFontSize(FontStep + 10);
    picture.SetFontBold(true);
    picture.SetFontItalic(false);
    picture.SetForeColor(colour);
    picture.SetCurrentX(500);
    // Only y follows the vertical scale: row 3, at 40 + 15 * 3 = 85, prints at 170 when YScale is
    // 2.
    picture.SetCurrentY(y * YScale);
    picture.Print(line);
}

} // namespace

void ResistorValueTest::newQuestion() {
    vb::Randomize();
    // Two separate statements fix which random number comes first; as call arguments their order
    // would be unspecified.
    const float r1 = vb::Rnd();
    const float r2 = vb::Rnd();
    const ResistorQuestion question = pickResistorQuestion(r1, r2);
    // The resistance and the decade must come from the same pick, because drawQuiz passes them
    // together to colourBands.
    TestResistance = question.resistance;
    decade_ = question.decade;
    answerShown_ = false;
}

// "Next Value" asks a new question, "Answer" shows the answer; the redraw that follows the
// click draws them.
void ResistorValueTest::clickAction(int index) {
    if (index == 0)
        newQuestion();
    else if (index == 1)
        answerShown_ = true;
}

void ResistorValueTest::drawQuiz() {
    drawLegend();
    draw::text(80, 200, QStringLiteral("What is Resistor Value ?"), boldText(Black, 10));

    const ColourBands bands = colourBands({TestResistance, decade_});
    draw::text(110, 120, bandName(bands.first).trimmed(), RemarkText);
    draw::text(140, 135, bandName(bands.second).trimmed(), RemarkText);
    // A negative multiplier stands for gold, which has no digit in the table: digits 4 and 7 with
    // gold give 47 x 0.1 = 4.7 ohms.
    if (bands.multiplier >= 0) {
        draw::text(170, 150, bandName(bands.multiplier).trimmed(), RemarkText);
    } else {
        draw::text(170, 150, QStringLiteral("Gold"), RemarkText);
        draw::text(150, 220, QStringLiteral("Third band coloured gold, multiplier of 0.1"),
                   RemarkText);
        draw::text(150, 232, QStringLiteral("See topic Notes."), RemarkText);
    }
    // The tolerance band is silver for every question, matching the fixed colour drawResistor
    // paints at x 200.
    draw::text(200, 165, QStringLiteral("Silver"), RemarkText);
    drawResistor(bands);
    if (answerShown_)
        drawAnswer();
}

// The colour code at the right: each row printed in the colour it names.
void ResistorValueTest::drawLegend() {
    draw::text(500, 20, QStringLiteral("Colour Code."), boldText(Grey, 10));
    draw::text(500, 195, QStringLiteral("Tolerance"), boldText(Grey, 10));
    // This filled box spans y 175 to 190, behind row 9 at 40 + 15 * 9 = 175. It has to come before
    // the rows or it would cover that one.
    draw::line(0, 495, 175, 0, 90, 15, ButtonFace, QStringLiteral("BF"));

    draw::step(printLegendRow, 38, QStringLiteral("0 Black"), bandColour(0));
    for (int k = 1; k <= 9; ++k)
        draw::step(printLegendRow, 40 + 15 * k, QString::number(k) + QLatin1Char(' ') + bandName(k),
                   bandColour(k));
    draw::step(printLegendRow, 210, QStringLiteral("2% = Red"), bandColour(2));
    draw::step(printLegendRow, 225, QStringLiteral("5% = Gold"), LegendGold);
    draw::step(printLegendRow, 240, QStringLiteral("10% = Silver"), Silver);
    // The rows set the picture's own text colour, which would otherwise stay silver after the last
    // one.
    TargetPicture().SetForeColor(vb::rgb(0, 0, 0));
}

// The body goes down first so that the bands and the shine lie on top of it. The bands start at x
// 110, 140, 170 and 200, the same positions as their names in drawQuiz.
void ResistorValueTest::drawResistor(const ColourBands& bands) {
    draw::circle(-2, 100, 70, 44, Body, 0, 0, 2);
    draw::circle(-2, 300, 70, 44, Body, 0, 0, 2);
    draw::line(12, 30, 70, 0, 65, 0, Black);
    draw::line(12, 322, 70, 0, 50, 0, Black);
    draw::line(0, 100, 40, 0, 200, 60, Body, QStringLiteral("BF"));

    DrawBand(110, bandColour(bands.first));
    DrawBand(140, bandColour(bands.second));
    DrawBand(170, bands.multiplier >= 0 ? bandColour(bands.multiplier) : Gold);
    DrawBand(200, Silver);

    // The shine on the body's rounded ends.
    draw::circle(14, 88, 70, 42, White, vb::radiansFromDegrees(330), vb::radiansFromDegrees(25),
                 1.5f);
    draw::circle(14, 90, 70, 42, White, vb::radiansFromDegrees(320), vb::radiansFromDegrees(45),
                 1.5f);
}

// A band 20 units wide curving round the body: twenty half ellipses side by side.
void ResistorValueTest::DrawBand(std::int16_t X, std::int32_t Colour) {
    // For X = 110 the centres run from 111 to 130. Each arc goes from 270 degrees through 0 to 85,
    // the right-hand side of the ellipse.
    for (int i = 1; i <= 20; ++i)
        draw::circle(12, static_cast<float>(X + i), 70, 39, Colour, vb::radiansFromDegrees(270),
                     vb::radiansFromDegrees(85), 2.5f);
}

void ResistorValueTest::drawAnswer() {
    // Painted back to front: a black shadow 2 units right and down, the cyan panel, its lighter
    // border, then the text.
    draw::line(0, 52, 272, 0, 400, 40, Black, QStringLiteral("BF"));
    draw::line(0, 50, 270, 0, 400, 40, Cyan, QStringLiteral("BF"));
    draw::line(0, 50, 270, 0, 400, 40, LightCyan, QStringLiteral("B"));
    draw::workedLine(60, 282, resistorAnswerLine(TestResistance), boldText(LightCyan, 10));
}

KORVANE_WINDOW_FACTORY(ResistorValueTest)
