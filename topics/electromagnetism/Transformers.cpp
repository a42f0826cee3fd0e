// The transformers topic window: its sub-topic table and the four transformer drawings.
#include "topics/electromagnetism/Transformers.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/format/double_result.h"
#include "common/format/number_format.h"
#include "common/format/single_text.h"
#include "common/format/unit_format.h"
#include "common/framework/value_entry.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/waveforms.h"
#include "platform/forms/message_box.h"
#include "platform/values/degree_trigonometry.h"
#include "topics/electromagnetism/TransformersNotes.h"
#include "topics/electromagnetism/transformer_calculations.h"

#include <algorithm>
#include <cmath>

namespace {

// A result drawn after a fraction: the fraction, then `text` 10 units after it.
void fractionWithResult(std::int16_t x, std::int16_t y, const QString& label,
                        const QString& numerator, const QString& denominator, const QString& text,
                        TextStyle style, draw::Equals equals = draw::Equals::Shown) {
    draw::workedLine(x, y,
                     {.label = label,
                      .numerator = numerator,
                      .denominator = denominator,
                      .text = text,
                      .labelEquals = equals == draw::Equals::Shown},
                     style);
}

// A voltage arrow beside a winding, its label in the arrow's gap: from the arrow rightwards, or,
// when the label is too long to end before `roomEnd` (the winding beside it), as far left as it
// needs to end there, so that it never runs into the winding's turns.
void voltageArrow(std::int16_t x, std::int16_t y, std::int16_t halfLength, std::int32_t colour,
                  const QString& label, std::int16_t roomEnd) {
    draw::step(DrawVerticalLabelArrow, x, y, halfLength, colour, 0, QString(), 0, -1);
    const TextStyle style = plainText(colour);
    const int labelX = std::min<int>(x, roomEnd - draw::textWidth(label, style));
    draw::richText(static_cast<std::int16_t>(labelX),
                   static_cast<std::int16_t>(y - halfLength - 13), label, style);
}

// A fraction of the ratio line: numerator over denominator.
struct Ratio {
    QString numerator;
    QString denominator;
};

// "V2/V1 = I1/I2 = N2/N1 = q": three unlabelled fractions in a row, then the result.
void ratioFractions(std::int16_t x, std::int16_t y, const Ratio& voltages, const Ratio& currents,
                    const Ratio& turns, const QString& result, TextStyle style) {
    draw::fraction(x, y, QString(), voltages.numerator, voltages.denominator, style,
                   draw::Equals::Hidden);
    draw::fraction(draw::afterLast(10), y, QString(), currents.numerator, currents.denominator,
                   style);
    draw::fraction(draw::afterLast(10), y, QString(), turns.numerator, turns.denominator, style);
    draw::text(draw::afterLast(10), y, QStringLiteral(" = ") + result, style);
}

// How far a loop's side must move out so that a voltage label printed from `labelX` ends, with
// a small gap, before `roomEnd` (the winding or component beside it): 0 when it already does.
std::int16_t roomLacking(const QString& label, std::int32_t colour, int labelX, int roomEnd) {
    const int labelEnd = labelX + draw::textWidth(label, plainText(colour)) + 4;
    return static_cast<std::int16_t>(std::max(0, labelEnd - roomEnd));
}

// The windings' turns on a row under them, the secondary's under its winding, or a column's
// gap after a long count of the primary's.
void turnsRow(std::int16_t y, const QString& primaryTurns, const QString& secondaryTurns) {
    const QString primary = QStringLiteral("Primary = ") + primaryTurns + QStringLiteral(" turns");
    draw::text(25, y, primary, plainText(Black));
    // A column's gap after a long count, so that the two read as separate statements.
    const int secondaryX = std::max(175, 25 + draw::textWidth(primary, plainText(Black)) + 40);
    draw::text(static_cast<std::int16_t>(secondaryX), y,
               QStringLiteral("Secondary = ") + secondaryTurns + QStringLiteral(" turns"),
               plainText(Black));
}

QString times(const QString& left) {
    return left + QLatin1Char(' ') + Times;
}

} // namespace

Transformers::Transformers()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("TRANSFORMERS"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .xOffset = 60}) {
    using Q = Quantity;
    Values& v = values;
    const ValueFormatter plain = [](float value) { return FormatDecimal(value, -1); };
    // The turns divide each other, and the load, I2 and Rin divide the sums they enter:
    // none of them can be 0.
    const auto divisor = [](ValuePair pair) {
        pair.above = 0;
        return pair;
    };
    setSubTopics({
        {.heading = QStringLiteral("Transformer Alternating Voltages and Currents."),
         .draw = procedure(&Transformers::DrawVoltagesCurrents),
         .values = {{QStringLiteral("Primary V1"), Q::PositiveVoltage, v.PrimaryVoltage, nullptr,
                     std::nullopt, true},
                    divisor({QStringLiteral("Primary N1"), Q::PositiveIntegerNumber, v.PrimaryTurns,
                             plain, std::nullopt, true}),
                    divisor({QStringLiteral("Secondary N2"), Q::PositiveIntegerNumber,
                             v.SecondaryTurns, plain, std::nullopt, true}),
                    divisor({QStringLiteral("RLoad"), Q::Resistance, v.LoadResistance, nullptr,
                             std::nullopt, true})},
         .notes = TransformersNotes::VoltagesCurrents,
         .calcboxHeight = 234},
        {.heading = QStringLiteral("Input Impedance."),
         .draw = procedure(&Transformers::DrawInputImpedance),
         .values = {{QStringLiteral("V2"), Q::PositiveVoltage, v.SecondaryVoltage, nullptr,
                     std::nullopt, true},
                    divisor({QStringLiteral("I2"), Q::Current, v.SecondaryCurrent, nullptr,
                             std::nullopt, true}),
                    divisor({QStringLiteral("N1"), Q::PositiveIntegerNumber, v.PrimaryTurns, plain,
                             std::nullopt, true}),
                    divisor({QStringLiteral("N2"), Q::PositiveIntegerNumber, v.SecondaryTurns,
                             plain, std::nullopt, true})},
         .notes = TransformersNotes::InputImpedance,
         .calcboxHeight = 234},
        {.heading = QStringLiteral("Maximum Power Transfer."),
         .draw = procedure(&Transformers::DrawMaximumPowerTransfer),
         .values = {{QStringLiteral("V1"), Q::PositiveVoltage, v.PrimaryVoltage, nullptr,
                     std::nullopt, true},
                    divisor({QStringLiteral("Rin"), Q::Resistance, v.LoadResistance, nullptr,
                             std::nullopt, true}),
                    divisor({QStringLiteral("N1"), Q::PositiveIntegerNumber, v.PrimaryTurns, plain,
                             std::nullopt, true}),
                    divisor({QStringLiteral("N2"), Q::PositiveIntegerNumber, v.SecondaryTurns,
                             plain, std::nullopt, true})},
         .notes = TransformersNotes::MaximumPowerTransfer,
         .calcboxHeight = 167},
        {.heading = QStringLiteral("Auto Transformer."),
         .draw = procedure(&Transformers::DrawAutoTransformer),
         .values = {{.caption = QStringLiteral("V1"),
                     .quantity = Q::PositiveVoltage,
                     .variable = v.PrimaryVoltage,
                     .magnitude = true,
                     .limitByWindow = procedure(&Transformers::holdSecondaryToPrimary)},
                    // The secondary can be no higher than the primary it is tapped from.
                    {QStringLiteral("V2"), Q::PositiveVoltage, v.SecondaryVoltage, nullptr,
                     InputLimit{.mode = -1, .limitValue = &v.PrimaryVoltage}, true},
                    {QStringLiteral("Rating VA"), Q::Voltampere, v.RatingVA, nullptr, std::nullopt,
                     true}},
         .notes = TransformersNotes::AutoTransformer,
         .calcboxHeight = 148},
    });
}

// A primary lowered below the secondary it is tapped from brings the secondary down with it,
// in its own field; the range message names V2, the field that changed, not the V1 typed.
void Transformers::holdSecondaryToPrimary(int index) {
    Q_UNUSED(index);
    Values& v = values;
    if (std::fabs(v.SecondaryVoltage) <= std::fabs(v.PrimaryVoltage))
        return;
    const std::optional<double> held = LimitedInput(v.SecondaryVoltage, v.PrimaryVoltage, -1);
    if (!held)
        return;
    IgnoreInputChange = True;
    v.SecondaryVoltage = static_cast<float>(*held);
    const QString shown = FormatVoltage(v.SecondaryVoltage);
    vb::MsgBox(QStringLiteral("V2 may not exceed V1: V2 has been restricted to ") + shown,
               vb::vbOKOnly, QStringLiteral("Input range limited."));
    InputLabel[1].SetCaption(shown);
}

void Transformers::Form_Load() {
    TopicTitle = QStringLiteral("TRANSFORMERS");
    IgnoreInputChange = True;
    TopicLoaded = True;
}

// ---- sub-topic 0 ----

void Transformers::DrawVoltagesCurrents() {
    Values& v = values;
    // The core, its window, and the flux path through both limbs.
    draw::line(0, 140, 50, 0, 180, 200, ButtonFace, QStringLiteral("BF"));
    draw::line(0, 140, 50, 0, 180, 200, Blue, QStringLiteral("B"));
    draw::line(0, 190, 90, 0, 80, 120, White, QStringLiteral("BF"));
    draw::line(0, 190, 90, 0, 80, 120, Blue, QStringLiteral("B"));
    draw::text(185, 55, QStringLiteral("closed steel core."), plainText(Black));
    draw::line(4, 160, 75, 0, 140, 157, Black, QStringLiteral("B"));
    // The windings are drawn the same whatever the turns.
    for (int k = 0; k < 10; ++k)
        draw::line(12, 137, static_cast<float>(92 + 12 * k), 0, 56, 5, LightBlue, QString());
    for (int k = 0; k < 9; ++k)
        draw::line(12, 267, static_cast<float>(103 + 12 * k), 0, 56, -5, LightBlue, QString());
    const TransformerVoltagesCurrents r = transformerVoltagesCurrents(
        v.PrimaryVoltage, v.PrimaryTurns, v.SecondaryTurns, v.LoadResistance, v.SecondaryCurrent);
    v.SecondaryCurrent = singleOrInfinity(r.secondaryCurrent);
    const QString v1t = FormatVoltage(v.PrimaryVoltage);
    const QString v2t = FormatVoltage(r.secondaryVoltage);
    const QString i1t = FormatCurrent(r.primaryCurrent);
    const QString i2t = FormatCurrent(r.secondaryCurrent);

    // A long voltage moves the source left, or the load right, so that its label between them
    // and the windings has room.
    const std::int16_t sourceX = 60 - roomLacking(v1t, Red, 80, 137);
    const std::int16_t loadX = 400 + roomLacking(v2t, Magenta, 340, 392);
    draw::step(DrawResistorV, loadX, 120, QStringLiteral("load"), LightRed, v.LoadResistance);
    draw::macro(sourceX, 134,
                QStringLiteral("c0 u41 r%1 br181 bd5 r%2 d30 bd40 d32 l%3 bl181 bd5 l%4 u40")
                    .arg(140 - sourceX)
                    .arg(loadX - 321)
                    .arg(loadX - 319)
                    .arg(138 - sourceX));
    draw::dotLarge(sourceX, 134, Red);
    draw::dotLarge(sourceX, 168, Red);
    draw::step(DrawSineSymbol, sourceX - 35, 150, 10, Red, 0);

    // The primary's turns end short of the core (x 140): a long count starts further left.
    const QString primaryTurns =
        QStringLiteral("Primary = ") + plainDecimal(v.PrimaryTurns) + QStringLiteral(" turns");
    draw::text(static_cast<std::int16_t>(
                   std::min(25, 136 - draw::textWidth(primaryTurns, plainText(Black)))),
               210, primaryTurns, plainText(Black));
    draw::text(325, 205,
               QStringLiteral("Secondary = ") + plainDecimal(v.SecondaryTurns) +
                   QStringLiteral(" turns"),
               plainText(Black));
    // The value column stands at the right; long values move it left so it ends inside.
    const QString valueTexts[] = {
        QStringLiteral("Primary Voltage V1 = ") + v1t,
        QStringLiteral("Primary Current I1 = ") + i1t,
        QStringLiteral("Secondary Voltage V2 = ") + v2t,
        QStringLiteral("Secondary Current I2 = ") + i2t,
    };
    const std::int16_t valueX = draw::columnInside(450, valueTexts, plainText(Black));
    draw::text(valueX, 10, valueTexts[0], plainText(Red));
    draw::text(valueX, 25, valueTexts[1], plainText(Green));
    draw::text(valueX, 40, valueTexts[2], plainText(Magenta));
    draw::text(valueX, 55, valueTexts[3], plainText(Blue));
    fractionWithResult(
        100, 10, QStringLiteral("Transformation ratio"), QStringLiteral("N2"), QStringLiteral("N1"),
        QStringLiteral(" = ") + FormatDecimalOfResult(r.ratio, -1), plainText(Black));
    // The fraction line is as wide as its label, the wider of V1 and N1 and its result, with
    // the gaps the fraction leaves; a long result moves the formula column left.
    const QString emfResult = QStringLiteral(" = ") + FormatVoltage(r.emfPerTurn);
    const QString formulaTexts[] = {
        QStringLiteral("EMF per turn = N1    ") + emfResult,
        QStringLiteral("I1 = I2 ") + Times + QStringLiteral(" transformation ratio"),
    };
    const std::int16_t formulaX = draw::columnInside(450, formulaTexts, plainText(Black));
    fractionWithResult(formulaX, 230, QStringLiteral("EMF per turn"), QStringLiteral("V1"),
                       QStringLiteral("N1"), emfResult, plainText(Grey));
    draw::text(formulaX, 250, QStringLiteral("V2 = EMF per turn ") + Times + QStringLiteral(" N2"),
               plainText(Cyan));
    draw::fraction(formulaX, 272, QStringLiteral("I2"), QStringLiteral("V2"),
                   QStringLiteral("Rload"), plainText(Blue));
    draw::text(formulaX, 295,
               QStringLiteral("I1 = I2 ") + Times + QStringLiteral(" transformation ratio"),
               plainText(Cyan));
    fractionWithResult(10, 265, QStringLiteral("Rload Power"), QStringLiteral("V2 ") + Squared,
                       QStringLiteral("Rload"), QStringLiteral(" = ") + FormatPower(r.loadPower),
                       plainText(LightRed));
    draw::text(20, 285, QStringLiteral("Check"), plainText(Grey));
    draw::text(10, 300,
               QStringLiteral("Power into primary winding = V1 ") + Times +
                   QStringLiteral(" I1 = ") + FormatPower(r.primaryPower),
               plainText(Grey));

    draw::step(DrawVerticalLabelArrow, sourceX + 20, 201, 45, Red, 0, v1t, 0, -1);
    draw::step(DrawHorizontalLabelArrow, sourceX - 40, 80, 55, Green, i1t, 0, -1);
    draw::step(DrawVerticalLabelArrow, 340, 193, 37, Magenta, 0, v2t, 0, -1);
    draw::step(DrawHorizontalLabelArrow, 325, 90, 55, Blue, i2t, 0, -1);

    useCalcbox();
    const QList<WorkedLine> lines = transformerVoltagesCurrentsLines(
        v.PrimaryVoltage, v.PrimaryTurns, v.SecondaryTurns, v.LoadResistance, r);
    draw::workedLines(10, 25, lines, CalculationText);
}

// ---- sub-topic 1 ----

void Transformers::DrawInputImpedance() {
    Values& v = values;
    const TransformerInputImpedance r = transformerInputImpedance(
        v.SecondaryVoltage, v.SecondaryCurrent, v.PrimaryTurns, v.SecondaryTurns, v.PrimaryVoltage);
    v.PrimaryVoltage = singleOrInfinity(r.primaryVoltage);
    v.LoadResistance = singleOrInfinity(r.load);
    const QString n1t = plainDecimal(v.PrimaryTurns);
    const QString n2t = plainDecimal(v.SecondaryTurns);
    const QString v1t = FormatVoltage(r.primaryVoltage);
    const QString v2t = FormatVoltage(v.SecondaryVoltage);
    const QString i1t = FormatCurrent(r.primaryCurrent);
    const QString i2t = FormatCurrent(v.SecondaryCurrent);
    const QString rt = FormatResistance(r.load);

    // A long voltage moves the source left, or the load right, so that its label between them
    // and the windings has room.
    const std::int16_t sourceX = 60 - roomLacking(v1t, Red, 75, 140);
    const std::int16_t loadX = 260 + roomLacking(v2t, Magenta, 190, 252);
    draw::step(DrawTransformer, 140, 110, QStringLiteral("1"), 5, Blue);
    draw::macro(sourceX, 134,
                QStringLiteral("c0 u25 r%1 br35 r%2 d20 bd40 d20 l%2 bl35 l%1 u25")
                    .arg(140 - sourceX)
                    .arg(loadX - 175));
    draw::dotLarge(sourceX, 134, Red);
    draw::dotLarge(sourceX, 166, Red);
    draw::step(DrawSineSymbol, sourceX - 35, 150, 10, Red, 0);

    turnsRow(200, n1t, n2t);
    draw::text(350, 10, QStringLiteral("Secondary Voltage V2 = ") + v2t, plainText(Magenta));
    draw::text(350, 25, QStringLiteral("Secondary Current I2 = ") + i2t, plainText(Blue));
    draw::text(30, 220, QStringLiteral("Known relationships."), underlinedText(Cyan));
    ratioFractions(25, 245, {QStringLiteral("V2"), QStringLiteral("V1")},
                   {QStringLiteral("I1"), QStringLiteral("I2")},
                   {QStringLiteral("N2"), QStringLiteral("N1")},
                   FormatDecimalOfResult(r.voltageRatio, -1), plainText(Cyan));
    fractionWithResult(30, 275, QStringLiteral("Rload"), QStringLiteral("V2"), QStringLiteral("I2"),
                       QStringLiteral(" = ") + rt, plainText(LightRed));
    fractionWithResult(375, 100, times(QStringLiteral("V1 = V2")), QStringLiteral("N1"),
                       QStringLiteral("N2"), QStringLiteral(" = ") + v1t, plainText(Red),
                       draw::Equals::Hidden);
    fractionWithResult(375, 130, times(QStringLiteral("I1 = I2")), QStringLiteral("N2"),
                       QStringLiteral("N1"), QStringLiteral(" = ") + i1t, plainText(Green),
                       draw::Equals::Hidden);
    fractionWithResult(330, 225, times(QStringLiteral("Zin = Rload")),
                       QStringLiteral("N1") + Squared, QStringLiteral("N2") + Squared,
                       QStringLiteral(" = ") + FormatResistance(r.inputImpedance), plainText(Brown),
                       draw::Equals::Hidden);
    fractionWithResult(330, 270, QStringLiteral("Transformation ratio"), QStringLiteral("N2"),
                       QStringLiteral("N1"),
                       QStringLiteral(" = ") + FormatDecimalOfResult(r.ratio, -1) +
                           QStringLiteral(" : 1"),
                       plainText(Black));

    draw::step(DrawVerticalLabelArrow, sourceX + 15, 183, 25, Red, 0, v1t, 0, -1);
    draw::step(DrawHorizontalLabelArrow, sourceX - 40, 95, 55, Green, i1t, 0, -1);
    draw::step(DrawVerticalLabelArrow, 190, 183, 25, Magenta, 0, v2t, 0, -1);
    draw::step(DrawHorizontalLabelArrow, 170, 95, 55, Blue, i2t, 0, -1);
    draw::step(DrawResistorVDouble, loadX, 123, QStringLiteral("load"), LightRed, r.load);

    useCalcbox();
    const TransformerRatioOperands ratios =
        transformerRatioOperands(v.SecondaryVoltage, v.SecondaryCurrent, r);
    ratioFractions(10, 25, {ratios.secondaryVoltage, ratios.primaryVoltage},
                   {ratios.primaryCurrent, ratios.secondaryCurrent}, {n2t, n1t},
                   FormatDecimalOfResult(r.voltageRatio, -1), CalculationText);
    const QList<WorkedLine> lines = transformerInputImpedanceLines(
        v.SecondaryVoltage, v.SecondaryCurrent, v.PrimaryTurns, v.SecondaryTurns, r);
    const std::int16_t lineY[] = {55, 85, 125, 155, 185};
    for (int k = 0; k < lines.size() && k < 5; ++k)
        draw::workedLine(10, lineY[k], lines[k], CalculationText);
}

// ---- sub-topic 2 ----

void Transformers::DrawMaximumPowerTransfer() {
    Values& v = values;
    // The source: an AC generator with its internal resistance, in a dotted box. The box
    // widens to the left, the generator and its resistance with it, for a long voltage or
    // resistance to stand inside it.
    const QString v1t = FormatVoltage(v.PrimaryVoltage);
    const std::int16_t widened =
        std::max(roomLacking(v1t, Red, 85, 110),
                 roomLacking(FormatResistance(v.LoadResistance), LightBlue, 71, 110));
    const std::int16_t sourceX = 60 - widened;
    draw::step(DrawTransformer, 140, 110, QStringLiteral("1"), 5, Blue);
    draw::macro(sourceX, 90,
                QStringLiteral("c0 u15 r%1 nd40 br35 nd40 r85 d60 bd40 d50 l85 nu40 bl35 nu40 l%1 "
                               "u25 bu5 u20 bu5 u40")
                    .arg(140 - sourceX));
    draw::step(DrawArrowUp, sourceX, 175, Red, 8);
    draw::circle(0, sourceX, 185, 18, Black);
    draw::step(DrawResistorV, sourceX, 80, QStringLiteral("in"), LightBlue, v.LoadResistance);
    draw::text(80, 130, QStringLiteral("Zin"), plainText(Black));
    draw::line(0, 80, 145, 0, 45, 0, Black, QString());
    draw::step(DrawArrowRight, 125, 145, Black, 6);
    draw::step(DrawVerticalLabelArrow, sourceX + 25, 210, 15, Red, 0, v1t, 0, -1);
    draw::line(2, static_cast<float>(sourceX - 40), 60, 0, static_cast<float>(150 - sourceX), 180,
               Grey, QStringLiteral("B"));
    draw::dotLarge(110, 75, Cyan);
    draw::dotLarge(110, 225, Cyan);
    draw::text(static_cast<std::int16_t>(sourceX - 25), 245, QStringLiteral("AC source"),
               plainText(Grey));

    const TransformerPowerTransfer r = transformerPowerTransfer(
        v.PrimaryVoltage, v.LoadResistance, v.PrimaryTurns, v.SecondaryTurns, v.SecondaryCurrent);
    v.SecondaryCurrent = singleOrInfinity(r.secondaryCurrent);
    const QString i1t = FormatCurrent(r.primaryCurrent);
    const QString i2t = FormatCurrent(r.secondaryCurrent);

    turnsRow(260, plainDecimal(v.PrimaryTurns), plainDecimal(v.SecondaryTurns));
    draw::text(30, 290, QStringLiteral("Zin = Rin for maximum power transfer."), plainText(Black));
    draw::step(DrawHorizontalLabelArrow, sourceX - 40, 65, 55, Green, i1t, 0, -1);
    draw::step(DrawHorizontalLabelArrow, 170, 65, 55, Blue, i2t, 0, -1);
    draw::step(DrawResistorVDouble, 260, 123, QStringLiteral("load"), LightRed, r.load);
    fractionWithResult(350, 80, QStringLiteral("Primary current I1"), QStringLiteral("V1"),
                       QStringLiteral("Rin + Zin"), QStringLiteral(" = ") + i1t, plainText(Green));
    fractionWithResult(350, 115, times(QStringLiteral("Secondary current I2 = I1")),
                       QStringLiteral("N1"), QStringLiteral("N2"), QStringLiteral(" = ") + i2t,
                       plainText(Blue), draw::Equals::Hidden);
    fractionWithResult(350, 175, times(QStringLiteral("Rload = Rin")),
                       QStringLiteral("N2") + Squared, QStringLiteral("N1") + Squared,
                       QStringLiteral(" = ") + FormatResistance(r.load), plainText(LightRed),
                       draw::Equals::Hidden);
    draw::text(350, 205,
               QStringLiteral("Input power = I1") + Squared + QLatin1Char(' ') + Times +
                   QStringLiteral(" Rin = ") + FormatPower(r.inputPower),
               plainText(Brown));
    draw::text(350, 235,
               QStringLiteral("Output power = I2") + Squared + QLatin1Char(' ') + Times +
                   QStringLiteral(" Rload = ") + FormatPower(r.outputPower),
               plainText(Magenta));

    useCalcbox();
    const QList<WorkedLine> lines = transformerPowerTransferLines(
        v.PrimaryVoltage, v.LoadResistance, v.PrimaryTurns, v.SecondaryTurns, r);
    const std::int16_t lineY[] = {20, 50, 75, 100, 125};
    for (int k = 0; k < lines.size() && k < 5; ++k)
        draw::workedLine(10, lineY[k], lines[k], CalculationText);
}

// ---- sub-topic 3 ----

void Transformers::DrawAutoTransformer() {
    Values& v = values;
    // One tapped winding on its core.
    draw::line(0, 220, 100, 0, 0, 12, Black, QString());
    draw::line(-2, 0, 0, 0, 0, -5, Black, QString());
    for (int k = 0; k < 12; ++k)
        draw::circle(-1, 0, 11, 7, Black, vb::radiansFromDegrees(270), vb::radiansFromDegrees(90));
    draw::line(0, 220, 245, 0, 0, 12, Black, QString());
    draw::line(0, 215, 115, 0, 0, 130, Black, QString());
    draw::line(0, 210, 115, 0, 0, 130, Black, QString());
    // The whole winding is the primary; the secondary is the part below the tap.
    draw::text(25, 280,
               QStringLiteral("Primary = ") + plainDecimal(v.PrimaryTurns) +
                   QStringLiteral(" turns"),
               plainText(Black));
    const float tappedTurns =
        autoTransformerTappedTurns(v.PrimaryTurns, v.PrimaryVoltage, v.SecondaryVoltage);
    draw::text(25, 300,
               QStringLiteral("Secondary = ") + plainDecimal(tappedTurns) +
                   QStringLiteral(" turns"),
               plainText(Black));
    const AutoTransformerCurrents r = autoTransformerCurrents(
        v.RatingVA, v.PrimaryVoltage, v.SecondaryVoltage, v.SecondaryCurrent);
    v.SecondaryCurrent = singleOrInfinity(r.secondaryCurrent);
    const QString i1t = FormatCurrent(r.primaryCurrent);
    const QString i2t = FormatCurrent(r.secondaryCurrent);
    const QString ilt = FormatCurrent(r.lowerWindingCurrent);

    // The secondary voltage's arrow stands right of the lower winding's current (from x 240),
    // at x 320 or further; a long voltage beside it moves the load (usually at x 378, its body
    // 8 either side) right, 4 clear of it.
    const QString secondaryLabel = FormatVoltage(v.SecondaryVoltage);
    const auto secondaryArrowX = static_cast<std::int16_t>(
        std::max(320, 240 + draw::textWidth(ilt, plainText(LightBlue)) + 6));
    const auto loadX = static_cast<std::int16_t>(std::max(
        378, secondaryArrowX + draw::textWidth(secondaryLabel, plainText(Magenta)) + 4 + 8));
    draw::step(DrawResistorV, loadX, 196, QStringLiteral("load"), LightRed, 0.0f);
    draw::macro(60, 155,
                QStringLiteral("c0 u55 r160 bd157 l160 u57 br168 bu5 r%1 d10 bd42 d10 l%2")
                    .arg(loadX - 228)
                    .arg(loadX - 208));
    draw::dotLarge(60, 155, Red);
    draw::dotLarge(60, 200, Red);
    // The primary voltage's label ends before N1 (x 137); a long one starts left of the sine's
    // end (x 55), so the sine moves left to keep a space's gap before the label.
    const QString primaryLabel = FormatVoltage(v.PrimaryVoltage);
    const int labelStart = 137 - draw::textWidth(primaryLabel, plainText(Red));
    // Texts are measured trimmed, so a space is measured between two letters.
    const int space = draw::textWidth(QStringLiteral("a a"), plainText(Red)) -
                      draw::textWidth(QStringLiteral("aa"), plainText(Red));
    const int sineShift = std::max(0, 55 + space - labelStart);
    draw::step(DrawSineSymbol, static_cast<std::int16_t>(25 - sineShift), 175, 10, Red, 0);
    draw::macro(170, 110, QStringLiteral("g5 d60 g5 f5 d60 f5"));
    draw::text(140, 175, QStringLiteral("N1"), plainText(Black));
    draw::macro(200, 200, QStringLiteral("g5 d16 g5 f5 d16 f5"));
    draw::text(170, 220, QStringLiteral("N2"), plainText(Black));
    draw::dot(228, 195, Black);
    draw::dot(220, 257, Black);

    voltageArrow(85, 252, 65, Red, primaryLabel, 137);
    draw::step(DrawVerticalLabelArrow, 240, 252, 20, LightBlue, 0, ilt, 0, -1);
    draw::text(225, 260, QStringLiteral("I2 - I1"), plainText(LightBlue));
    draw::step(DrawVerticalLabelArrow, 240, 190, 35, Green, 0, i1t, -1, 0);
    // The secondary voltage's arrow shares a row with the lower winding's current: a long
    // current moves it right, clear of the current's label (placed above, with the load).
    draw::step(DrawVerticalLabelArrow, secondaryArrowX, 252, 19, Magenta, 0, secondaryLabel, 0, -1);
    draw::step(DrawHorizontalLabelArrow, 250, 185, 55, Blue, i2t, 0, -1);
    // The formula column stands at the right; long currents move it left so it ends inside.
    // A fraction row is measured as its label, the fraction's width in blanks and its result.
    const QString lowerWinding = QStringLiteral("Current in lower winding = I2 - I1 = ") + ilt;
    const QString columnTexts[] = {
        QStringLiteral("Primary current I1 = Rating VA     = ") + i1t,
        QStringLiteral("Secondary current I2 = Rating VA     = ") + i2t,
        lowerWinding,
    };
    const std::int16_t columnX = draw::columnInside(350, columnTexts, plainText(Black));
    fractionWithResult(columnX, 40, QStringLiteral("Primary current I1"),
                       QStringLiteral("Rating VA"), QStringLiteral("V1"),
                       QStringLiteral(" = ") + i1t, plainText(Green));
    fractionWithResult(columnX, 70, QStringLiteral("Secondary current I2"),
                       QStringLiteral("Rating VA"), QStringLiteral("V2"),
                       QStringLiteral(" = ") + i2t, plainText(Blue));
    draw::text(columnX, 100, lowerWinding, plainText(LightBlue));

    useCalcbox();
    const QList<WorkedLine> lines =
        autoTransformerLines(v.RatingVA, v.PrimaryVoltage, v.SecondaryVoltage, r);
    draw::workedLines(10, 25, lines, CalculationText, 30);
}

KORVANE_WINDOW_FACTORY(Transformers)
