// The resistor value test topic window: the question, the colour-code legend, the resistor
// with its bands, and the answer.
#include "topics/electrical_fundamentals/ResistorValueTest.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/text_printing.h"
#include "common/format/unit_format.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/random.h"
#include "platform/values/vb_error.h"

#include <array>
#include <functional>
#include <numbers>

namespace {

enum TextFlag : std::int16_t { Plain = 0, Bold = -1 };

struct BandColour {
    QString name; // as the band labels print it, with its trailing blank
    vb::ColourValue colour;
};

const std::array<BandColour, 10>& bandColours() {
    static const std::array<BandColour, 10> colours{{
        {QStringLiteral("BLACK "), vb::rgb(0, 0, 0)},
        {QStringLiteral("BROWN "), vb::rgb(126, 64, 56)},
        {QStringLiteral("RED "), vb::rgb(255, 0, 0)},
        {QStringLiteral("ORANGE "), vb::rgb(253, 139, 0)},
        {QStringLiteral("YELLOW "), vb::rgb(255, 255, 0)},
        {QStringLiteral("GREEN "), vb::rgb(0, 255, 0)},
        {QStringLiteral("BLUE "), vb::rgb(0, 0, 255)},
        {QStringLiteral("VIOLET "), vb::rgb(175, 18, 175)},
        {QStringLiteral("GREY "), vb::rgb(180, 181, 184)},
        {QStringLiteral("WHITE "), vb::rgb(255, 255, 255)},
    }};
    return colours;
}

constexpr vb::ColourValue Gold = vb::rgb(230, 190, 87);
constexpr vb::ColourValue Silver = vb::rgb(221, 219, 219);
constexpr vb::ColourValue Body = vb::rgb(254, 213, 171);
constexpr vb::ColourValue LegendGold = vb::rgb(215, 90, 0);

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

void step(const std::function<void()>& statement) {
    vb::skipOnError(statement);
}

void text(std::int16_t x, std::int16_t y, const QString& line, std::int32_t colour,
          std::int16_t bold, std::int16_t size) {
    step([&] { PrintText(x, y, line, colour, size, bold, Plain); });
}

} // namespace

ResistorValueTest::ResistorValueTest()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("RESISTOR VALUE TEST"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit,
                   .valuePairs = 0,
                   .triggers = 3,
                   .xOffset = 0}) {
    setSubTopics({
        {.heading = QStringLiteral("Select Random Value."),
         .drawFunction = [this] { drawQuiz(); },
         .triggers = {.shown = {true, true, false},
                      .captions = {QStringLiteral("Next Value"), QStringLiteral("Answer"), {}}},
         .notes =
             {QStringLiteral(
                  "Resistor values are marked with a four-band colour code. The first two bands "
                  "are the first two digits of the value, and the third band is the multiplier, "
                  "the number of noughts that follow them."),
              QStringLiteral(
                  "For example 3.9 kilohms is 3900 ohms: orange (3), white (9), red (two "
                  "noughts). Below 10 ohms the third band is gold, a multiplier of 0.1, so "
                  "4.7 ohms is yellow, violet, gold. The fourth band gives the tolerance: gold "
                  "5%, silver 10%, red 2%."),
              QStringLiteral(
                  "Close tolerance resistors carry five bands: three digits, the multiplier and "
                  "the tolerance. The colour-code calculator in the toolbox works out the value "
                  "of four- and five-band resistors."),
              QStringLiteral(
                  "Resistors are made in preferred values, such as the E24 series used in this "
                  "test. The preferred-values calculator in the toolbox finds the nearest "
                  "preferred value to any resistance.")},
         .lastInput = -1,
         .setUpFunction = [this] { newQuestion(); }},
    });
}

void ResistorValueTest::newQuestion() {
    vb::Randomize();
    const float r1 = vb::Rnd();
    const float r2 = vb::Rnd();
    const ResistorQuestion question = pickResistorQuestion(r1, r2);
    TestResistance = question.resistance;
    decade_ = question.decade;
    answerShown_ = false;
}

void ResistorValueTest::Trigger_Click(int index) {
    CurrentForm = this;
    CurrentPicture = Picture1;
    if (index == 0) {
        newQuestion();
        results();
    } else if (index == 1) {
        answerShown_ = true;
        const DrawingContext context = drawingContext();
        drawAnswer();
    }
}

void ResistorValueTest::drawQuiz() {
    drawLegend();
    text(80, 200, QStringLiteral("What is Resistor Value ?"), Black, Bold, 10);

    const ColourBands bands = colourBands({TestResistance, decade_});
    const auto& colours = bandColours();
    text(110, 120, colours[static_cast<std::size_t>(bands.first)].name.trimmed(), Black, Plain, 8);
    text(140, 135, colours[static_cast<std::size_t>(bands.second)].name.trimmed(), Black, Plain, 8);
    if (bands.multiplier >= 0) {
        text(170, 150, colours[static_cast<std::size_t>(bands.multiplier)].name.trimmed(), Black,
             Plain, 8);
    } else {
        text(170, 150, QStringLiteral("Gold"), Black, Plain, 8);
        text(150, 220, QStringLiteral("Third band coloured gold, multiplier of 0.1"), Black, Plain,
             8);
        text(150, 232, QStringLiteral("See topic Notes."), Black, Plain, 8);
    }
    text(200, 165, QStringLiteral("Silver"), Black, Plain, 8);
    drawResistor(bands);
    if (answerShown_)
        drawAnswer();
}

// The colour code at the right: each row printed in the colour it names.
void ResistorValueTest::drawLegend() {
    text(500, 20, QStringLiteral("Colour Code."), Grey, Bold, 10);
    text(500, 195, QStringLiteral("Tolerance"), Grey, Bold, 10);
    step([] { DrawLine(0, 495, 175, 0, 90, 15, ButtonFace, QStringLiteral("BF")); });

    vb::PictureBox& picture = TargetPicture();
    const auto row = [&](double y, const QString& line, vb::ColourValue colour) {
        step([&] {
            picture.SetFontName(QStringLiteral("Comic Sans MS"));
            picture.SetFontSize(FontStep + 10);
            picture.SetFontBold(true);
            picture.SetFontItalic(false);
            picture.SetForeColor(colour);
            picture.SetCurrentX(500);
            picture.SetCurrentY(y * YScale);
            picture.Print(line);
        });
    };
    row(38, QStringLiteral("0 Black"), bandColours()[0].colour);
    for (int k = 1; k <= 9; ++k) {
        const BandColour& colour = bandColours()[static_cast<std::size_t>(k)];
        row(40 + 15 * k, QString::number(k) + QLatin1Char(' ') + colour.name, colour.colour);
    }
    row(210, QStringLiteral("2% = Red"), bandColours()[2].colour);
    row(225, QStringLiteral("5% = Gold"), LegendGold);
    row(240, QStringLiteral("10% = Silver"), Silver);
    picture.SetForeColor(vb::rgb(0, 0, 0));
}

void ResistorValueTest::drawResistor(const ColourBands& bands) {
    const auto& colours = bandColours();
    step([] { DrawCircle(-2, 100, 70, 44, Body, 0, 0, 2); });
    step([] { DrawCircle(-2, 300, 70, 44, Body, 0, 0, 2); });
    step([] { DrawLine(12, 30, 70, 0, 65, 0, Black, {}); });
    step([] { DrawLine(12, 322, 70, 0, 50, 0, Black, {}); });
    step([] { DrawLine(0, 100, 40, 0, 200, 60, Body, QStringLiteral("BF")); });

    const vb::ColourValue multiplier =
        bands.multiplier >= 0 ? colours[static_cast<std::size_t>(bands.multiplier)].colour : Gold;
    step([&] { DrawBand(110, colours[static_cast<std::size_t>(bands.first)].colour); });
    step([&] { DrawBand(140, colours[static_cast<std::size_t>(bands.second)].colour); });
    step([&] { DrawBand(170, multiplier); });
    step([&] { DrawBand(200, Silver); });

    step([] { DrawCircle(14, 88, 70, 42, White, radians(330), radians(25), 1.5f); });
    step([] { DrawCircle(14, 90, 70, 42, White, radians(320), radians(45), 1.5f); });
}

// A band 20 units wide curving round the body: twenty half ellipses side by side.
void ResistorValueTest::DrawBand(std::int16_t X, std::int32_t Colour) {
    for (int i = 1; i <= 20; ++i)
        DrawCircle(12, static_cast<float>(X + i), 70, 39, Colour, radians(270), radians(85), 2.5f);
}

void ResistorValueTest::drawAnswer() {
    const QString answer = QStringLiteral("Resistor value = ") + formatOhmsText(TestResistance) +
                           QStringLiteral(" or ") + FormatResistance(TestResistance);
    step([] { DrawLine(0, 52, 272, 0, 400, 40, Black, QStringLiteral("BF")); });
    step([] { DrawLine(0, 50, 270, 0, 400, 40, Cyan, QStringLiteral("BF")); });
    step([] { DrawLine(0, 50, 270, 0, 400, 40, LightCyan, QStringLiteral("B")); });
    text(60, 282, answer, LightCyan, Bold, 10);
}

KORVANE_WINDOW_FACTORY(ResistorValueTest)
