// The heatsink calculator.
#include "toolbox/unlisted/TB_Heatsink.h"

#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/framework/activation.h"
#include "common/framework/shared_windows.h"
#include "common/framework/toolbar_action.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "platform/forms/event_handler.h"
#include "platform/values/vb_error.h"
#include "toolbox/calculator_text_styles.h"
#include "toolbox/unlisted/heatsink_calculations.h"

#include <cmath>

namespace {

constexpr TextStyle Legend = plainText(Black, 7);
constexpr std::int16_t Celsius = -1;
// The notes button under the results, in twips (left, top, width, height), and the toolbar
// action it stands in for.
struct ButtonPlace {
    double left;
    double top;
    double width;
    double height;
};
// In twips, of which there are 1440 to the inch: the button ends at 120 + 1095 = 1215 across and
// 1800 + 375 = 2175 down. Room for it has to be kept under the two result rows.
constexpr ButtonPlace NotesButtonPlace = {120, 1800, 1095, 375};
constexpr int NotesToolbarButton = 3;

// Below this a number's plain text would be a row of zeros before its figures: it reads in
// exponent form, as a value's text does everywhere else.
constexpr float SmallestPlainTemperature = 0.0001f;

// A temperature's field text: "1E-30°C" for a tiny one, not 0.000...001°C, which is wider
// than its field and wraps out of it.
QString celsiusField(double value) {
    // The value is narrowed to a Single before it is tested, so a number too small for a Single,
    // such as 1E-50, becomes 0 and takes the ordinary path below.
    const float single = static_cast<float>(value);
    // Zero, NaN and infinity are sent to the ordinary formatter by name. NaN needs its own test
    // because each comparison with it is false: a temperature not yet entered would otherwise fall
    // through to the exponent form. The limit itself, 0.0001, still reads as plain text.
    if (single == 0 || !std::isfinite(single) || std::fabs(single) >= SmallestPlainTemperature)
        return FormatTemperature(single, Celsius);
    // The magnitude is formatted alone and the sign put back with brackets round the number, so
    // that the minus is not read together with the one in the exponent: -1E-30 becomes
    // "(-1E-30)°C".
    const QString number = FormatValue(std::fabs(single), 0);
    return (single < 0 ? QStringLiteral("(-") + number + u')' : number) + DegreeSign + u'C';
}

// Builds on the temperature text, so tiny resistances get the exponent form too: 1E-30 becomes
// "1E-30°C/W".
QString thermalResistanceField(double value) {
    return celsiusField(value) + QStringLiteral("/W");
}

// The false lets the entry keep its sign, since temperatures below 0 °C are valid.
CalculatorInput temperatureInput(const QString& caption, float& variable) {
    return {caption, Quantity::TemperatureC, variable, false, &celsiusField};
}

// The entry is read as a temperature quantity, as its figure is in degrees, and the formatter adds
// the "/W". Unlike a temperature it is not given the flag that keeps a sign.
CalculatorInput resistanceInput(const QString& caption, float& variable) {
    return {caption, Quantity::TemperatureC, variable, true, &thermalResistanceField};
}

CalculatorInput powerInput(float& variable) {
    return {QStringLiteral("P"), Quantity::Power, variable, true};
}

void legend(std::int16_t x, std::int16_t y, const QString& text) {
    draw::text(x, y, text, Legend);
}

} // namespace

TB_Heatsink::TB_Heatsink()
    : CalculatorWindow({.name = formName(),
                        .caption = QStringLiteral("Heatsink Calculations"),
                        .choiceTitle = QStringLiteral("Calculate"),
                        .resultRows = 2,
                        .inputRows = 6}) {
    // The example lists every value: in the strip's own lettering it would run past the box.
    TestInputBox->SetFontName(QStringLiteral("Arial"));
    TestInputBox->SetFontSize(8.25);
    TestInputBox->SetFontBold(false);
    Frame3D3->SetName(QStringLiteral("InputValues"));
    Frame3D3->SetCaption(QStringLiteral("Input Values"));
    // The leading :: on results is needed because this class has a member function of that name,
    // which would hide the helper. Several options store into the same members, so Tj, Ta, the
    // power and the resistances mean the same throughout, except ThetaCH, which the second option
    // uses for Øca.
    setOptions({
        {.caption = QStringLiteral("Thermal Resistance"),
         .title = QStringLiteral("Thermal Resistance."),
         .draw = note(&TB_Heatsink::DrawThermalResistance),
         .example = QStringLiteral("Tj = 150°C : Ta = 40°C : P = 15W : Øjc = 2°C/W : "
                                   "Øch = 0.5°C/W : Ømw = 1°C/W"),
         .inputs = {temperatureInput(QStringLiteral("Tj"), Tj),
                    temperatureInput(QStringLiteral("Ta"), Ta), powerInput(PowerDissipation),
                    resistanceInput(QStringLiteral("Øjc"), ThetaJC),
                    resistanceInput(QStringLiteral("Øch"), ThetaCH),
                    resistanceInput(QStringLiteral("Ømw"), ThetaMW)},
         .results = ::results(&TB_Heatsink::thermalResistance),
         .workedLine = worked(&TB_Heatsink::thermalResistanceLine)},
        {.caption = QStringLiteral("Temperatures"),
         .title = QStringLiteral("Junction and heatsink temperatures."),
         .draw = note(&TB_Heatsink::DrawTemperatures),
         .example = QStringLiteral("Øjc = 2°C/W : Øca = 25°C/W : P = 5W : Ta = 30°C"),
         .inputs = {resistanceInput(QStringLiteral("Øjc"), ThetaJC),
                    resistanceInput(QStringLiteral("Øca"), ThetaCH), powerInput(PowerDissipation),
                    temperatureInput(QStringLiteral("Ta"), Ta)},
         .results = ::results(&TB_Heatsink::temperatures),
         .resultRows = 2,
         .workedLine = worked(&TB_Heatsink::temperaturesLine)},
        {.caption = QStringLiteral("Maximum Power"),
         .title = QStringLiteral("Maximum Safe Operating Power."),
         .draw = note(&TB_Heatsink::DrawMaximumPower),
         .example = QStringLiteral("Tj = 145°C : Ta = 25°C : Øjc = 3°C/W : Øch = 2°C/W : "
                                   "Ømw = 1°C/W : Øha = 14.2°C/W"),
         .inputs = {temperatureInput(QStringLiteral("Tj"), Tj),
                    temperatureInput(QStringLiteral("Ta"), Ta),
                    resistanceInput(QStringLiteral("Øjc"), ThetaJC),
                    resistanceInput(QStringLiteral("Øch"), ThetaCH),
                    resistanceInput(QStringLiteral("Ømw"), ThetaMW),
                    resistanceInput(QStringLiteral("Øha"), ThetaHA)},
         .results = ::results(&TB_Heatsink::maximumSafePower),
         .workedLine = worked(&TB_Heatsink::maximumSafePowerLine)},
    });
    // Panel3D1 belongs to the base window, so the button can be made once the base constructor has
    // run.
    NotesButton = new vb::CommandButton(Panel3D1);
    NotesButton->SetName(QStringLiteral("NotesButton"));
    NotesButton->SetFontName(QStringLiteral("Arial"));
    NotesButton->SetFontSize(8);
    NotesButton->SetCaption(QStringLiteral("Notes"));
    // Takes twips, the unit of NotesButtonPlace.
    NotesButton->Move(NotesButtonPlace.left, NotesButtonPlace.top, NotesButtonPlace.width,
                      NotesButtonPlace.height);
    // CurrentForm is set before the action starts, so that the shared state names this window
    // while the action runs. Giving this as the context ends the connection when the window is
    // destroyed.
    connect(NotesButton, &vb::CommandButton::Click, this, [this] {
        vb::runEventHandler([this] {
            CurrentForm = this;
            ToolbarAction(NotesToolbarButton);
        });
    });
}

void TB_Heatsink::clearInputs() {
    // NotEntered is NaN, which does not equal even itself, so code that looks for an empty
    // temperature must use a NaN test and not ==. The other values use 0 for empty; for ThetaMW, 0
    // also means that no washer is fitted.
    Tj = Ta = NotEntered;
    PowerDissipation = ThetaJC = ThetaCH = ThetaMW = ThetaHA = 0;
}

// The base load comes first, so that the window is set up before the focus moves. Setting the
// focus can fail, for one when the control cannot take it yet, and such an error is skipped so
// that loading still completes.
void TB_Heatsink::Form_Load() {
    CalculatorWindow::Form_Load();
    vb::skipOnError([this] { SelectButton[1].SetFocus(); });
}

// Neither parameter is read or changed, so this handler does not hold the window open, whatever
// the reason for closing.
void TB_Heatsink::Form_QueryUnload(bool& /*cancel*/, UnloadMode /*mode*/) {
    // Closing as the program ends, the window may find the main toolbar already gone.
    vb::skipOnError([] { ToolbarButtonsOff(); });
}

// The result rows are named by running the calculation itself, so the captions come from the same
// place as the results and cannot drift apart from them. The base set-up goes first and the names
// are written over what it leaves. The index is used unchecked and must be that of an existing
// option.
void TB_Heatsink::SetupCalculation(int index) {
    CalculatorWindow::SetupCalculation(index);
    NotesButtonOn = True;
    // With the values cleared the calculation gives its names and empty values.
    const ResultsProcedure procedure = options()[static_cast<std::size_t>(index)].results;
    // Without a result the captions stay as they are. The loop stops at the shorter of the two
    // lists, so a calculation with more rows than the window has boxes does not write past the
    // last box.
    if (const std::optional<CalculatorResults> rows = (this->*procedure)()) {
        for (std::size_t i = 0; i < rows->size() && static_cast<int>(i) < Resultsbox.Count(); ++i)
            Resultsbox[static_cast<int>(i)].SetCaption((*rows)[i].name);
    }
}

// Fills the shared notes for whoever shows them. The Theory window may be absent; then just its
// title is left alone and the four texts are still set. The texts are shared, so they hold until
// another topic replaces them.
void TB_Heatsink::TheoryButton() {
    CurrentForm = this;
    if (vb::Form* theory = SharedWindow(QStringLiteral("Theory")))
        theory->SetCaption(Caption());
    TopicNotes1 = QStringLiteral(
        "Power transistors can become hot enough in normal use to destroy themselves. A heat "
        "sink enlarges the surface of the case so that the wasted energy is radiated away "
        "safely; it is no substitute for a circuit design that avoids generating that energy "
        "in the first place.");
    TopicNotes2 = QStringLiteral(
        "Heat sinks are made for most transistor, thyristor and rectifier applications, "
        "wherever heat is produced. Twisted vanes that improve the flow of air are one way of "
        "carrying the most heat away from the device.");
    TopicNotes3 = QStringLiteral(
        "The calculations for choosing the size of a heat sink keep the active device within "
        "its normal design limits. Design to that precision is normally left to professional "
        "engineers.");
    TopicNotes4 = QStringLiteral(
        "Heat sinks can be very large, as on the processor of a personal computer, where fans "
        "still have to help. Some processors carry a small fan on the case, and if it fails "
        "the processor shuts down to protect itself. Audio power amplifiers typically have "
        "very large heat sinks.");
}

// Each note ends above the two rows that a worked line of long values takes at the foot of the
// note area. The legend's rows stand 12 units apart: at 11 a descender ("j", "p", a bracket)
// met the capitals of the row under it.
void TB_Heatsink::DrawThermalResistance() {
    // The total resistance allowed is the temperature rise over the power; what the device, its
    // mounting and the washer use up is taken away from it. With the option's example, (150 - 40)
    // / 15 = 7.33, less 2 + 0.5 + 1 = 3.5, leaves 3.83 °C/W for the heatsink.
    draw::fraction(47, 11, QStringLiteral("Øha"), QStringLiteral("Tj - Ta   "), QStringLiteral("P"),
                   FormulaText);
    // Placed at a fixed x, not after the fraction, so a longer label or numerator needs this
    // position checked.
    draw::text(167, 11, QStringLiteral("- (Øjc + Øch + Ømw)"), FormulaText);
    legend(3, 37, QStringLiteral("Øha = heatsink to ambient"));
    legend(3, 49, QStringLiteral("Tj = junction temperature°C"));
    legend(3, 61, QStringLiteral("Ta = ambient temperature°C"));
    // The right column starts one row above the left one, at 25, and both end at 61. That leaves
    // the row at 73 free across the full width for the long line below.
    legendColumn(193, {25, 37, 49, 61},
                 {QStringLiteral("Ø = thermal resistance °C/W"),
                  QStringLiteral("Øjc = junction to case"),
                  QStringLiteral("Øch = case to heatsink"),
                  QStringLiteral("Ømw = mica washer (if fitted)")});
    legend(3, 73, QStringLiteral("Select a heat sink with a thermal resistance less than ØT"));
}

// The formulas stand left of where they once stood, so that the widest ends a gap before the
// legend, which this program's lettering pulls left to end inside the margin. The legend's last
// row stands under the formulas: at the foot of its column it would stand where a worked line
// of long values takes a second row.
void TB_Heatsink::DrawTemperatures() {
    constexpr std::int16_t FormulaLeft = 40;
    // Each formula uses the result of one before it, so their order is the order of working. With
    // the option's example: ØT = 2 + 25 = 27, dT = 5 × 27 = 135, Tj = 135 + 30 = 165 °C and Tha =
    // 165 - (2 × 5) = 155 °C.
    draw::text(FormulaLeft, 6, QStringLiteral("ØT = Øjc + Øca"), FormulaText);
    draw::text(FormulaLeft, 21, QStringLiteral("dT = P × ØT"), FormulaText);
    draw::text(FormulaLeft, 36, QStringLiteral("Tj = dT + Ta"), FormulaText);
    draw::text(FormulaLeft, 51, QStringLiteral("Tha = Tj - (Øjc × P)"), FormulaText);
    legend(FormulaLeft, 70, QStringLiteral("P = Power dissipation"));
    legendColumn(213, {1, 12, 24, 35, 46, 57, 68},
                 {QStringLiteral("Ø = thermal resistance °C/W"),
                  QStringLiteral("Øjc = junction to case"), QStringLiteral("Øca = case to ambient"),
                  QStringLiteral("heatsink °C = case °C"), QStringLiteral("dT temperature change"),
                  QStringLiteral("Tj = junction temperature"),
                  QStringLiteral("Ta = ambient temperature")});
}

void TB_Heatsink::DrawMaximumPower() {
    // All four resistances lie in series between junction and air, so they add up under the
    // temperature difference. With the option's example, (145 - 25) / (3 + 2 + 1 + 14.2) = 120 /
    // 20.2 = 5.94 W.
    draw::fraction(16, 11, QStringLiteral("Maximum Power P"), QStringLiteral("Tj - Ta"),
                   QStringLiteral("Øjc + Øch + Ømw + Øha"), FormulaText);
    legend(3, 36, QStringLiteral("P = Power dissipation"));
    legend(3, 48, QStringLiteral("Tj = junction temperature°C"));
    legend(3, 60, QStringLiteral("Ta = ambient temperature°C"));
    legend(3, 72, QStringLiteral("Ø = thermal resistance°C/W"));
    // The heights repeat those of the four lines on the left, so that the two columns read as
    // rows; change them together.
    legendColumn(193, {36, 48, 60, 72},
                 {QStringLiteral("Øjc = junction to case"),
                  QStringLiteral("Øch = case to heatsink"),
                  QStringLiteral("Ømw = mica washer (if fitted)"),
                  QStringLiteral("Øha = heatsink to ambient")});
}

// Both lists go by the same position: line k stands at tops[k]. There must be at least as many
// heights as lines, as the lookup is not checked.
void TB_Heatsink::legendColumn(std::int16_t x, const std::vector<std::int16_t>& tops,
                               const QStringList& lines) {
    // One left edge is found for the whole column, so the lines stay aligned even when the widest
    // one pulls them left. It is measured in the Legend style because legend() draws in it;
    // another style here would give a wrong width.
    const std::int16_t left = noteColumn(x, lines, Legend);
    for (qsizetype k = 0; k < lines.size(); ++k)
        legend(left, tops[static_cast<std::size_t>(k)], lines[k]);
}

// ThetaMW goes in even when no washer is fitted: as 0 it adds nothing to the sum that is taken
// away.
std::optional<CalculatorResults> TB_Heatsink::thermalResistance() const {
    return heatsinkResistanceResults(Tj, Ta, PowerDissipation, ThetaJC, ThetaCH, ThetaMW);
}

// ThetaCH is passed as the case-to-ambient resistance Øca, which is what this option's field
// stores in it.
std::optional<CalculatorResults> TB_Heatsink::temperatures() const {
    return heatsinkTemperatureResults(ThetaJC, ThetaCH, PowerDissipation, Ta);
}

// Power is the result here, so PowerDissipation is not passed; the heatsink's own resistance,
// ThetaHA, takes part instead.
std::optional<CalculatorResults> TB_Heatsink::maximumSafePower() const {
    return maximumPowerResults(Tj, Ta, ThetaJC, ThetaCH, ThetaMW, ThetaHA);
}

// Passes the same values in the same order as thermalResistance(). The two must change together,
// or the worked line would show other figures than the result.
QString TB_Heatsink::thermalResistanceLine() const {
    return heatsinkResistanceLine(Tj, Ta, PowerDissipation, ThetaJC, ThetaCH, ThetaMW);
}

// Paired with temperatures() in the same way, with ThetaCH again standing for Øca.
QString TB_Heatsink::temperaturesLine() const {
    return heatsinkTemperatureLine(ThetaJC, ThetaCH, PowerDissipation, Ta);
}

// Paired with maximumSafePower(), all six values in the same order.
QString TB_Heatsink::maximumSafePowerLine() const {
    return maximumPowerLine(Tj, Ta, ThetaJC, ThetaCH, ThetaMW, ThetaHA);
}

KORVANE_WINDOW_FACTORY(TB_Heatsink)
