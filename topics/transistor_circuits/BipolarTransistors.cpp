// The bipolar transistor topic window: its sub-topic table, value entry, the cascade's pages,
// the power formula and the transformer winding.
#include "topics/transistor_circuits/BipolarTransistors.h"

#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/format/number_format.h"
#include "common/format/single_text.h"
#include "common/format/unit_change.h"
#include "common/format/unit_format.h"
#include "common/framework/controls_by_name.h"
#include "common/framework/shared_windows.h"
#include "common/framework/value_entry.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "platform/forms/text_box.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/val.h"
#include "platform/values/whole_numbers.h"
#include "topics/transistor_circuits/BipolarTransistorsNotes.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Describes ten transistor sub-topics as a table and handles the value entry, paging and formula
// drawing that go with them. subTopicRows builds the table from the members in values, and it is
// handed to the base class on construction, at set-up and whenever the cascade turns a page. A
// row's place in the table, counted from 0, is its sub-topic number, which the constants and the
// entry table below rely on. Changed entries pass through InputLabel_Change, which turns away some
// non-numeric texts and leaves the rest to the base class. PowerFormula and DrawWinding draw on
// the current target picture where the caller asks.
constexpr std::int16_t CascadeSubTopic = 8;
constexpr std::int16_t CouplingSubTopic = 9;
// Volts here and amps below, the units in which the values themselves are held.
constexpr float MinimumLoadLineSupply = 6;
constexpr float MaximumLoadLineSupply = 15;
constexpr float MinimumLoadLineCurrent = 0.001f;
constexpr float MaximumLoadLineCurrent = 0.1f;

// Fixes the formatter's second argument at 0, giving the one-argument function that the cut-off
// frequency's value pair takes.
QString plainFrequency(float value) {
    return FormatFrequency(value, 0);
}

// The entries taken as a whole text converted to a number: a text that is not a number
// leaves the value as it was. (Sub-topic, value index.)
struct ConvertedEntry {
    // Counted from 0 in the order of subTopicRows, as is the index within that row's values.
    std::int16_t subTopic;
    int index;
};
constexpr ConvertedEntry ConvertedEntries[] = {{4, 1}, {6, 1}, {6, 3}, {9, 1},
                                               {9, 2}, {9, 3}, {9, 4}};

} // namespace

BipolarTransistors::BipolarTransistors()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("BIPOLAR TRANSISTOR"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .valuePairs = 5,
                   .triggers = 3,
                   .fillsChart = true,
                   .xOffset = 60}) {
    // The rows are built from the values member, which does not exist yet while the base class is
    // being constructed, so they are set in the body and not passed with the options above.
    setSubTopics(subTopicRows());
}

// Gives the value pairs of the cascade page in force: the circuit's on page 0, T1's parameters on
// page 1, T2's on page 2. Both the table row and Trigger_Click take their pairs from here, so
// buttons and row agree.
std::vector<ValuePair> BipolarTransistors::cascadePairs() {
    using Q = Quantity;
    // A reference, so that the pairs are built on the window's own inputs and not on a local copy
    // that ends with this call.
    BipolarCascadeInputs& c = values.cascade;
    switch (values.CascadePage) {
    case 0:
        return {{QStringLiteral("V1"), Q::PositiveVoltage, c.V1},
                {QStringLiteral("Rs"), Q::Resistance, c.Rs},
                {QStringLiteral("Rc1"), Q::Resistance, c.Rc1},
                {QStringLiteral("Re2"), Q::Resistance, c.Re2}};
    case 1:
        return {{QStringLiteral("T1. hie"), Q::Resistance, c.T1Hie},
                {QStringLiteral("T1. hfe"), Q::IntegerNumber, c.T1Hfe, plainDecimal},
                {QStringLiteral("T1. hre"), Q::DecimalNumber, c.T1Hre, plainDecimal},
                {QStringLiteral("T1. hoe"), Q::AmpsPerVolt, c.T1Hoe, FormatTransconductance}};
    case 2:
        return {{QStringLiteral("T2. hic"), Q::Resistance, c.T2Hic},
                {QStringLiteral("T2. hfc"), Q::IntegerNumber, c.T2Hfc, plainDecimal},
                {QStringLiteral("T2. hrc"), Q::DecimalNumber, c.T2Hrc, plainDecimal},
                {QStringLiteral("T2. hoc"), Q::AmpsPerVolt, c.T2Hoc, FormatTransconductance}};
    // Page 3 has no entries; the empty list makes the last input index -1 for both callers that
    // work it out.
    default:
        return {};
    }
}

// Builds the whole table afresh on each call, because the cascade row depends on the page in
// force. Changing the page alone therefore has no effect on the rows until the result is given to
// setSubTopics again.
std::vector<SubTopicRow> BipolarTransistors::subTopicRows() {
    using Q = Quantity;
    using namespace BipolarTransistorsNotes;
    // Several rows share a variable: Vcc serves both load lines, the push pull stage and the power
    // stage, and R1 and R2 serve signal clipping and the coupling capacitors. A value set in one
    // sub-topic is thus the one the others start from.
    Values& v = values;
    const int withoutCalcs = PrintBit | CopyBit | NotesBit;
    // One procedure serves both load line values and tells them apart by index, so the supply must
    // stay first in those rows and the emitter current second.
    const EntryLimitProcedure designRange = procedure(&BipolarTransistors::limitLoadLineEntry);
    const ValuePair loadLineSupply{.caption = QStringLiteral("Voltage Vcc"),
                                   .quantity = Q::PositiveVoltage,
                                   .variable = v.Vcc,
                                   .magnitude = true,
                                   .limitByWindow = designRange};
    const ValuePair emitterCurrent{.caption = QStringLiteral("Current IE"),
                                   .quantity = Q::Current,
                                   .variable = v.IE,
                                   .magnitude = true,
                                   .limitByWindow = designRange};
    // Taken once so that the cascade row's values and its lastInput come from the same list: four
    // pairs give 3, an empty list gives -1.
    const std::vector<ValuePair> cascade = cascadePairs();
    return {
        {.heading = QStringLiteral("Signal Clipping."),
         .draw = procedure(&BipolarTransistors::DrawSignalClipping),
         // Bias resistors from 1 ohm up: below that the base voltage is a long exponent form
         // of nothing that has no room beside the base.
         .values = {{QStringLiteral("Resistor R1"), Q::Resistance, v.R1, nullptr, InputLimit{1, 0}},
                    {QStringLiteral("Resistor R2"), Q::Resistance, v.R2, nullptr,
                     InputLimit{1, 0}}},
         .toolbar = withoutCalcs,
         .notes = SignalClipping},
        {.heading = QStringLiteral("DC Load Line."),
         .draw = procedure(&BipolarTransistors::DrawDcLoadLine),
         .values = {loadLineSupply, emitterCurrent},
         .notes = DcLoadLine},
        {.heading = QStringLiteral("AC Load Line."),
         .draw = procedure(&BipolarTransistors::DrawAcLoadLine),
         .values = {loadLineSupply, emitterCurrent},
         .notes = AcLoadLine},
        {.heading = QStringLiteral("AC Current Gain."),
         .draw = procedure(&BipolarTransistors::DrawAcCurrentGain),
         // The stage gain is Ic over Ib: without a base current there is none.
         .values = {{.caption = QStringLiteral("Input current Ib"),
                     .quantity = Q::Current,
                     .variable = v.Ib,
                     .limit = InputLimit{0.00025, -1},
                     .above = 0},
                    {QStringLiteral("Resistor RL"), Q::Resistance, v.RL}},
         .notes = AcCurrentGain},
        {.heading = QStringLiteral("Push Pull Output Stage."),
         .draw = procedure(&BipolarTransistors::DrawPushPullOutput),
         .values = {{.caption = QStringLiteral("Voltage Vcc"),
                     .quantity = Q::PositiveVoltage,
                     .variable = v.Vcc,
                     .limit = InputLimit{15, -1},
                     .magnitude = true},
                    {QStringLiteral("Speaker Zload"), Q::Resistance, v.Zload}},
         .notes = PushPull},
        {.heading = QStringLiteral("Crossover Distortion."),
         .draw = procedure(&BipolarTransistors::DrawCrossoverDistortion),
         .toolbar = withoutCalcs,
         .notes = Crossover,
         .xOffset = 0,
         .valuePanel = false},
        {.heading = QStringLiteral("Power Output Stage."),
         .draw = procedure(&BipolarTransistors::DrawPowerOutputStage),
         .values = {{.caption = QStringLiteral("Vcc"),
                     .quantity = Q::PositiveVoltage,
                     .variable = v.Vcc,
                     .limit = InputLimit{20, -1},
                     .magnitude = true},
                    // The supply and collector currents flow one way: a negative one is
                    // refused, as the powers worked from them cannot be negative.
                    {.caption = QStringLiteral("Amplifier I"),
                     .quantity = Q::Current,
                     .variable = v.AmplifierI,
                     .limit = InputLimit{.mode = 0, .limitValue = &v.IC},
                     .magnitude = true},
                    {.caption = QStringLiteral("VCE"),
                     .quantity = Q::PositiveVoltage,
                     .variable = v.VCE,
                     .limit = InputLimit{.mode = -1, .limitValue = &v.Vcc},
                     .magnitude = true},
                    {.caption = QStringLiteral("IC"),
                     .quantity = Q::Current,
                     .variable = v.IC,
                     .limit = InputLimit{.mode = -1, .limitValue = &v.AmplifierI},
                     .magnitude = true},
                    {.caption = QStringLiteral("Max Ptot"),
                     .quantity = Q::Power,
                     .variable = v.MaxPtot,
                     .magnitude = true}},
         .toolbar = PrintBit | CopyBit | NotesBit | CalcsBit | GraphBit,
         .notes = PowerStage,
         .calcboxHeight = 167},
        {.heading = QStringLiteral("Two Stage Amplifier."),
         .draw = procedure(&BipolarTransistors::DrawTwoStageAmplifier),
         .values = {{QStringLiteral("Vin"), Q::PositiveVoltage, v.Vin},
                    {QStringLiteral("Gain Stage 1."), Q::PositiveIntegerNumber, v.GainStage1,
                     decimalNumberText},
                    {QStringLiteral("Gain Stage 2."), Q::PositiveIntegerNumber, v.GainStage2,
                     decimalNumberText}},
         .notes = TwoStage},
        {.heading = QStringLiteral("Cascading Transistor Amplifiers."),
         .draw = procedure(&BipolarTransistors::DrawCascadeAmplifier),
         .values = cascade,
         .triggers = {.shown = {true, false, false}},
         .triggerCaptions = procedure(&BipolarTransistors::cascadeCaptions),
         .notes = Cascade,
         .lastInput = static_cast<std::int16_t>(static_cast<int>(cascade.size()) - 1)},
        {.heading = QStringLiteral("Calculating Coupling Capacitor Values."),
         .draw = procedure(&BipolarTransistors::DrawCouplingCapacitors),
         .values = {{QStringLiteral("Freq. cut-off"), Q::Frequency, v.Fc, plainFrequency},
                    {QStringLiteral("R1"), Q::Resistance, v.R1},
                    {QStringLiteral("R2"), Q::Resistance, v.R2},
                    {QStringLiteral("Rc"), Q::Resistance, v.Rc},
                    {QStringLiteral("Re"), Q::Resistance, v.Re}},
         .notes = Coupling,
         .calcboxHeight = 234,
         .setUp = procedure(&BipolarTransistors::setUpCouplingValues)},
    };
}

// ---- set-up and value entry ----

void BipolarTransistors::Proc_1() {
    // Every set-up starts the cascade on its circuit page, whose values the buttons show.
    values.CascadePage = 0;
    // The page is reset first and the rows rebuilt before the base set-up runs, so that it finds
    // the circuit page's four pairs and not those of the page last viewed.
    setSubTopics(subTopicRows());
    TopicWindow::Proc_1();
}

// Named in the coupling row as its set-up procedure; puts in a fixed worked example, in ohms and
// hertz.
void BipolarTransistors::setUpCouplingValues() {
    // R1 and R2 are also the bias resistors of the signal clipping sub-topic, so these two lines
    // replace whatever was entered there.
    values.R1 = 100000;
    values.R2 = 15000;
    values.Fc = 50;
    values.Rc = 5600;
    values.Re = 1000;
}

// Both the current sub-topic and the index must match a table entry: in the power stage index 1,
// Amplifier I, matches, while index 2, VCE, does not.
bool BipolarTransistors::convertedEntry(int index) const {
    const std::int16_t subTopic = SubTopic[FormNumber];
    return std::any_of(
        std::begin(ConvertedEntries), std::end(ConvertedEntries),
        [&](const ConvertedEntry& e) { return e.subTopic == subTopic && e.index == index; });
}

// Checks the entries listed in ConvertedEntries before the base class sees them. A refused text is
// replaced by the value in force and the base handler is skipped, so the variable is not touched;
// other changes go straight through.
void BipolarTransistors::InputLabel_Change(int index) {
    // Captions written by the code itself are set with this flag raised, which keeps them from
    // being taken as entries.
    if (IgnoreInputChange != 0)
        return;
    CurrentForm = this;
    if (convertedEntry(index)) {
        // A text that is not a number as a whole keeps the value in force.
        vb::Form* dialog = nullptr;
        // If the dialog cannot be found the pointer stays null, no number is read, and the entry
        // is treated like a text that is not a number.
        vb::skipOnError([&] { dialog = LoadedSharedWindow(QStringLiteral("InputForm")); });
        std::optional<float> number;
        if (dialog != nullptr)
            vb::skipOnError([&] {
                // A failed conversion leaves the optional empty, which keeps it apart from a typed
                // 0. Only the success counts here; the number itself is not stored, as the base
                // handler takes the entry.
                number = vb::CSng(
                    ControlByName<vb::TextBox>(dialog, QStringLiteral("InputValue")).Text());
            });
        const bool isNumber = number.has_value();
        const SubTopicRow* row = currentRow();
        // With no current row, or an index beyond its values, there is no value to put back, so
        // the change falls through to the base handler.
        if (!isNumber && row != nullptr && index < static_cast<int>(row->values.size())) {
            IgnoreInputChange = True;
            vb::skipOnError([&] {
                // Overwrites the refused text with the pair's own formatted value, so the field
                // shows what the results are worked from.
                InputLabel[index].SetCaption(
                    row->values[static_cast<std::size_t>(index)].fieldText());
            });
            results();
            return;
        }
    }
    TopicWindow::InputLabel_Change(index);
}

// The load lines' class A design holds its supply to 6 to 15 V and its emitter current to
// 1 mA to 100 mA: a value outside is set to the nearer end, which the field then shows.
void BipolarTransistors::limitLoadLineEntry(int index) {
    // Index 0 is the supply and any other the emitter current: 20 V becomes 15 V, and 0.5 mA
    // becomes 1 mA.
    if (index == 0)
        LimitInputBetween(values.Vcc, MinimumLoadLineSupply, MaximumLoadLineSupply);
    else
        LimitInputBetween(values.IE, MinimumLoadLineCurrent, MaximumLoadLineCurrent);
}

// ---- the cascade's pages ----

QStringList BipolarTransistors::cascadeCaptions() const {
    // Each caption names the page a click leads to, not the one on view: page 0 offers "TR1
    // Analysis", which is page 1, and page 3 offers "Operation", which returns to page 0.
    static const QStringList captions{
        QStringLiteral("TR1 Analysis"), QStringLiteral("TR2 Analysis"),
        QStringLiteral("Overall Analysis"), QStringLiteral("Operation")};
    const int page = values.CascadePage;
    // The range check gives an empty caption for a page outside the list. One caption is enough,
    // as the cascade row shows only the first of the three triggers.
    return {page >= 0 && page < captions.size() ? captions[page] : QString()};
}

// Turns the cascade to its next page, then brings the rows, the drawing and the entry buttons into
// line with it. In other sub-topics a click changes no page.
void BipolarTransistors::Trigger_Click(int index) {
    Q_UNUSED(index);
    CurrentForm = this;
    if (SubTopic[FormNumber] != CascadeSubTopic)
        return;
    values.CascadePage = static_cast<std::int16_t>(values.CascadePage + 1);
    // The pages run 0, 1, 2, 3 and back to 0.
    if (values.CascadePage > 3)
        values.CascadePage = 0;
    // The rows must be rebuilt before results() runs, as the cascade row still holds the pairs of
    // the page just left. An error in results() is skipped so that the buttons below are updated
    // even then.
    setSubTopics(subTopicRows());
    vb::skipOnError([this] { results(); });
    // The new page's buttons and fields; the last page has none.
    const std::vector<ValuePair> pairs = cascadePairs();
    // Raised before the captions are written, since InputLabel_Change would otherwise take the new
    // page's values as entries.
    IgnoreInputChange = True;
    for (int i = 0; i < static_cast<int>(pairs.size()); ++i) {
        const ValuePair& pair = pairs[static_cast<std::size_t>(i)];
        vb::skipOnError([&] { SelectButton[i].SetCaption(pair.caption); });
        vb::skipOnError([&] { InputLabel[i].SetCaption(pair.fieldText()); });
    }
    // Matches the lastInput of the rebuilt row: 3 for a page of four values, -1 for the page
    // without any.
    LastInput = static_cast<std::int16_t>(static_cast<int>(pairs.size()) - 1);
    vb::skipOnError([this] { ShowInputButtons(static_cast<std::int16_t>(SelectButton.Count())); });
}

// ---- the power formula and the winding ----

void BipolarTransistors::PowerFormula(std::int16_t x, std::int16_t y, std::int16_t formula,
                                      std::int32_t Colour, std::int16_t& newX) {
    // The numbers are printed as the power is worked from them: both rails and the load as
    // typed, every figure.
    const QString supply =
        formula == 0 ? QStringLiteral("Vcc") : bipolarPushPullSupplyText(values.Vcc);
    // Formula 0 prints the symbols; any other value prints the numbers in force. The layout below
    // is measured from these texts, so one routine draws both forms.
    const QString load =
        (formula == 0 ? QStringLiteral("Zload") : plainKeepingFigures(values.Zload)).trimmed();
    // newX works both ways: its value on entry sets a style flag here, and further down it is
    // overwritten with the label's width for the caller. The style must therefore be made before
    // that.
    const TextStyle style{Colour, 8, newX != 0, false};
    vb::PictureBox& picture = TargetPicture();
    // The font has to be set before any TextWidth call, because the widths measured next decide
    // where the fraction, its bar and the root go.
    picture.SetFontName(QStringLiteral("Comic Sans MS"));
    picture.SetFontSize(FontStep + 8);
    picture.SetFontBold(FontStep != 0);
    const int supplyWidth = vb::CInt(picture.TextWidth(supply));
    const int twoWidth = vb::CInt(picture.TextWidth(QStringLiteral("2")));

    draw::richText(x, y, QStringLiteral("Powersub(max) = "), style);
    // The pen's position includes the window's offset, while x does not, so both are taken off:
    // with an offset of 60, x at 10 and the pen at 170, the label is 100 wide.
    const int labelWidth = vb::CInt(picture.CurrentX() - XOffset - x);
    newX = static_cast<std::int16_t>(labelWidth);

    // The fraction (2 Vcc)/(2 × √2): its bar as long as the longer of the supply and "2 × √2",
    // each centred on it, so that a long supply still stands over its denominator.
    constexpr int RootTwoIndent = 15; // from the radical's foot to its "2"
    constexpr int RootBarIndent = 6;  // from the radical's foot to its bar
    // The bar runs from its start to one unit past the "2": with a "2" that is 7 wide, 15 - 6 + 7
    // + 1 = 17.
    const int rootBar = RootTwoIndent - RootBarIndent + twoWidth + 1;
    const QString twoTimes = QStringLiteral("2 ") + Times;
    const int denominatorWidth = vb::CInt(picture.TextWidth(twoTimes)) + RootBarIndent + rootBar;
    // With "2 ×" 20 wide and a root bar of 17, the denominator is 20 + 6 + 17 = 43. A supply 60
    // wide then sets the bar to 60, and the denominator starts (60 - 43) / 2 = 8 in.
    const int barWidth = std::max(denominatorWidth, supplyWidth);
    const int left = x + labelWidth;
    const int barStart = left + 14;
    const int barEnd = barStart + barWidth;
    draw::text(static_cast<std::int16_t>(barStart + (barWidth - denominatorWidth) / 2),
               static_cast<std::int16_t>(y + 12), twoTimes, style);
    // Read straight after "2 ×" is drawn and kept, because the next text moves the position it
    // reports.
    const int rootStart = draw::afterLast();
    draw::text(static_cast<std::int16_t>(rootStart + RootTwoIndent),
               static_cast<std::int16_t>(y + 12), QStringLiteral("2"), style);
    // The +6 in this move is the same distance as RootBarIndent; changing one without the other
    // parts the bar from the radical's stroke.
    draw::macro(static_cast<float>(rootStart), static_cast<float>(y + 21),
                QStringLiteral("c") + QString::number(Colour) + QStringLiteral(" f5 m+6,-17 r") +
                    QString::number(rootBar));
    draw::text(static_cast<std::int16_t>(barStart + (barWidth - supplyWidth) / 2),
               static_cast<std::int16_t>(y - 7), supply, style);
    draw::line(0, static_cast<float>(barStart), static_cast<float>(y + 7), 0,
               static_cast<float>(barWidth), 0, Colour);
    // The closing bracket, an arc from 345 to 15 degrees. Its centre lies 70 before the bar's end
    // and its radius is 80, so it bulges 10 past the end and moves along with a longer bar.
    draw::circle(0, static_cast<float>(barEnd - 70), static_cast<float>(y + 14), 80, Colour,
                 6.021385669708252f, 0.2617994f);
    // The opening bracket, from 165 to 195 degrees: 85 - 80 puts its outermost point 5 right of
    // the label, whatever the bar's length.
    draw::circle(0, static_cast<float>(left + 85), static_cast<float>(y + 14), 80, Colour,
                 2.879793f, 3.403392f);
    const int rootEnd = barEnd;
    // The exponent stands 4 beyond the closing bracket's outermost point, level with the
    // numerator.
    draw::text(static_cast<std::int16_t>(rootEnd + 14), static_cast<std::int16_t>(y - 7),
               QStringLiteral("2"), style);
    draw::fraction(static_cast<std::int16_t>(rootEnd + 25), static_cast<std::int16_t>(y + 4), Times,
                   QStringLiteral("1"), load, style, draw::Equals::Hidden);
    // The same power with the square worked out, since (2 × √2) squared is 8. With a supply text
    // of 24 and a load of 8, the first form gives 72 / 8 = 9 and this one 576 / 64 = 9.
    draw::fraction(draw::afterLast(10), static_cast<std::int16_t>(y + 4), QString(),
                   supply + Squared, QStringLiteral("8 ") + Times + QLatin1Char(' ') + load, style);
    // Worked from the values for the symbolic form too; formula changes only how the result is
    // written.
    const float power = bipolarPushPullPower(values.Vcc, values.Zload);
    // Worked from volts and ohms, the numbers' power reads in watts before the change of prefix.
    const QString powerText = formula == 0
                                  ? FormatPower(power)
                                  : FormatRoundedUnitChange(power, u"W", FormatPower(power));
    // A power that is not finite, as division by a zero load would give, is not printed, and the
    // formula stands without a result.
    if (std::isfinite(power))
        draw::text(draw::afterLast(10), static_cast<std::int16_t>(y + 4),
                   QStringLiteral(" = ") + powerText, style);
}

// Draws a winding downwards from X, Y as a lead, three half turns and a closing lead. After the
// first line everything is placed from the pen, so a drawing call put in between would shift the
// rest.
void BipolarTransistors::DrawWinding(std::int16_t X, std::int16_t Y, std::int16_t FacesLeft) {
    draw::line(0, X, Y, 0, 0, 12, Black);
    vb::PictureBox& picture = TargetPicture();
    picture.SetCurrentY(picture.CurrentY() - 7);
    // Half a turn from 90 to 270 degrees is the left side of a circle, and from 270 to 90 the
    // right side, so swapping the ends turns the coil round.
    const float start = FacesLeft != 0 ? 1.5707964f : 4.712389f;
    const float end = FacesLeft != 0 ? 4.712389f : 1.5707964f;
    // Each centre is 11 below the one before while the radius is 7, so neighbouring turns overlap
    // by 3 and read as one coil.
    for (int loop = 0; loop < 3; ++loop)
        draw::circle(-1, 0, 11, 7, Black, start, end, 1);
    picture.SetCurrentY(picture.CurrentY() + 8);
    draw::line(-2, 0, 6, 0, 0, FacesLeft != 0 ? 10 : 11, Black);
}

KORVANE_WINDOW_FACTORY(BipolarTransistors)
