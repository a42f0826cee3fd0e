// The resistor colour code calculator.
#include "toolbox/dc/TB_ResistorColourCodes.h"

#include "common/drawing/sketch.h"
#include "common/framework/window_factory.h"
#include "common/maths/resistor_colour_code.h"
#include "common/shared_state.h"
#include "platform/forms/event_handler.h"
#include "toolbox/dc/resistor_code_calculations.h"

#include <array>

namespace {

// Turns four colour bands, chosen from drop-down lists, into a resistance and its tolerance, and
// draws the resistor with those bands. The lists are the only inputs: their positions, read
// through chosen, feed the drawing, the results and the worked line. A choice reaches Band_Click,
// which redraws the note and then brings the results up to date. While the lists are being
// cleared, a flag holds that handler back.
constexpr TextStyle BandLabel = plainText(Black);

// The band lists' places in the input frame, in twips.
constexpr double NameLeft = 120;
constexpr double NameWidth = 1215;
// The names end at 120 + 1215 = 1335, which leaves a gap of 105 before the lists.
constexpr double ListLeft = 1440;
constexpr double ListWidth = 2655;
constexpr double RowTop = 360;
// More than RowHeight, so the rows stay 165 apart; the four lists start at 360, 840, 1320 and
// 1800.
constexpr double RowSpacing = 480;
constexpr double RowHeight = 315;

// The resistor in the note area: its body from x 90 to 250, the bands' left edges.
constexpr std::array<std::int16_t, 4> BandLeft = {110, 135, 160, 222};
// The bands span x 110-122, 135-147, 160-172 and 222-234, all within the body; the wide gap sets
// the tolerance band apart.
constexpr std::int16_t BandWidth = 12;
constexpr std::int16_t BodyTop = 22;
constexpr std::int16_t BodyBottom = 58;

// Returns the first word that begins with a letter, so a leading digit such as the 4 is passed
// over and what follows the colour is not reached.
QString bandColourName(const QString& item) {
    // "4 Yellow" or "Red ×100" or "Gold ±5%": the colour's word.
    for (const QString& word : item.split(QLatin1Char(' '))) {
        // The empty test comes first because two spaces in a row give an empty word, which has no
        // character 0.
        if (!word.isEmpty() && word.at(0).isLetter())
            return word;
    }
    return {};
}

} // namespace

TB_ResistorColourCodes::TB_ResistorColourCodes()
    : CalculatorWindow({.name = formName(),
                        .caption = QStringLiteral("Resistor Colour Codes"),
                        .choiceTitle = QStringLiteral("Code."),
                        .resultRows = 2}) {
    const std::array<QString, BandCount> names = {
        QStringLiteral("1st digit"), QStringLiteral("2nd digit"), QStringLiteral("Multiplier"),
        QStringLiteral("Tolerance")};
    // In the same order as the names above and the band numbers used by chosen: two digits, the
    // multiplier, then the tolerance.
    const std::array<QStringList, BandCount> items = {digitBandItems(), digitBandItems(),
                                                      multiplierBandItems(), toleranceBandItems()};
    for (int i = 0; i < BandCount; ++i) {
        const double top = RowTop + RowSpacing * i;
        auto* name = BandName.add(new vb::Label(Frame3D3));
        name->SetName(QStringLiteral("BandName"));
        name->SetFontName(QStringLiteral("Arial"));
        name->SetFontSize(8);
        name->Move(NameLeft, top + 45, NameWidth, RowHeight);
        name->SetCaption(names[static_cast<std::size_t>(i)]);
        auto* list = Band.add(new vb::ComboBox(Frame3D3, vb::ComboBox::DropdownList));
        list->SetName(QStringLiteral("Band"));
        list->SetFontName(QStringLiteral("Arial"));
        list->SetFontSize(8);
        list->Move(ListLeft, top, ListWidth, RowHeight);
        for (const QString& item : items[static_cast<std::size_t>(i)])
            list->AddItem(item);
    }
    // Connected after the lists are filled, so filling them cannot reach Band_Click.
    Band.connect(&vb::ComboBox::Click, this,
                 [this](int index) { vb::runEventHandler([this, index] { Band_Click(index); }); });
    // The option lists no inputs, as the bands take their place. In the example, digits 4 and 7
    // make 47, and red multiplies by 100: 4700 ohms.
    setOptions({
        {.caption = QStringLiteral("4 Bands"),
         .title = QStringLiteral("Value = Digits × Multiplier, ± Tolerance."),
         .draw = note(&TB_ResistorColourCodes::DrawResistor),
         .example = QStringLiteral("Yellow : Violet : Red : Gold = 4.7kOhms ±5%"),
         .results = results(&TB_ResistorColourCodes::value),
         .resultRows = 2,
         .workedLine = worked(&TB_ResistorColourCodes::valueLine)},
    });
}

// Sets each list to -1, which means no choice. The flag is up throughout, so a click raised by
// these changes does not redraw a half-cleared resistor.
void TB_ResistorColourCodes::clearInputs() {
    clearing_ = true;
    for (int i = 0; i < BandCount; ++i)
        Band[i].SetListIndex(-1);
    clearing_ = false;
}

// The position in the list, or -1 when nothing is chosen; callers have to allow for -1.
int TB_ResistorColourCodes::chosen(int band) const {
    return Band[band].ListIndex();
}

// A band chosen: the resistor redrawn with it, then the results and the worked line.
void TB_ResistorColourCodes::Band_Click(int) {
    if (clearing_)
        return;
    // The draw calls name no target, so the current form and picture are set before the note is
    // drawn.
    CurrentForm = this;
    CurrentPicture = Picture1;
    drawNote(note(&TB_ResistorColourCodes::DrawResistor), Frame3D1->Caption());
    Proc_1();
}

void TB_ResistorColourCodes::DrawResistor() {
    // Paints over the old picture first, so bands from the last choice do not remain. It stops
    // just above the worked line.
    draw::line(0, 0, 0, -1, 337, WorkedLineTop - 1, ButtonFace, QStringLiteral("BF"));
    // The wire is drawn in one piece from x 40 to 300 before the body, which then covers its
    // middle.
    draw::line(12, 40, 40, -1, 300, 40, Black);
    draw::line(0, 90, BodyTop, -1, 250, BodyBottom, ResistorBody, QStringLiteral("BF"));
    draw::line(0, 90, BodyTop, -1, 250, BodyBottom, Black, QStringLiteral("B"));
    // The colours are looked up even for a band not yet chosen, so these functions are called with
    // -1 as well; the loop then leaves that band out.
    const std::array<std::int32_t, BandCount> colours = {
        digitBandColour(chosen(0)), digitBandColour(chosen(1)), multiplierBandColour(chosen(2)),
        toleranceBandColour(chosen(3))};
    for (int i = 0; i < BandCount; ++i) {
        const std::int16_t left = BandLeft[static_cast<std::size_t>(i)];
        if (chosen(i) < 0)
            continue;
        draw::line(0, left, BodyTop, -1, left + BandWidth, BodyBottom,
                   colours[static_cast<std::size_t>(i)], QStringLiteral("BF"));
        draw::line(0, left, BodyTop, -1, left + BandWidth, BodyBottom, Black, QStringLiteral("B"));
        // Bands 0 and 2 have their names at y 62 and bands 1 and 3 at 76, as the first three bands
        // are only 25 apart and longer names side by side could overlap.
        const std::int16_t labelY = i % 2 == 0 ? 62 : 76;
        draw::textCentred(static_cast<std::int16_t>(left + BandWidth / 2), labelY,
                          bandColourName(Band[i].List(chosen(i))), BandLabel);
    }
}

// Passes the positions as they are, -1 included, so a code that is not complete is left for
// colourCodeResults to deal with.
std::optional<CalculatorResults> TB_ResistorColourCodes::value() const {
    return colourCodeResults(chosen(0), chosen(1), chosen(2), chosen(3));
}

QString TB_ResistorColourCodes::valueLine() const {
    return colourCodeLine(chosen(0), chosen(1), chosen(2), chosen(3));
}

KORVANE_WINDOW_FACTORY(TB_ResistorColourCodes)
