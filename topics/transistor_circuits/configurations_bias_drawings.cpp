// The transistor configurations window's bias designs: the common emitter amplifier, the three
// bias circuits with their worked currents, and the chart of their currents over a sweep.
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/format/number_format.h"
#include "common/format/single_text.h"
#include "common/format/unit_change.h"
#include "common/format/unit_format.h"
#include "common/framework/chart_setup.h"
#include "common/framework/shared_windows.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/semiconductor_symbols.h"
#include "platform/forms/form.h"
#include "platform/graphics/chart_model.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/whole_numbers.h"
#include "topics/transistor_circuits/TransistorConfigurations.h"
#include "topics/transistor_circuits/label_clearance.h"
#include "topics/transistor_circuits/transistor_configurations_calculations.h"

// ---- common emitter amplifier ----

void TransistorConfigurations::DrawCommonEmitterAmplifier() {
    const Values& v = values;
    // The voltages and currents on the drawing, the choice of formulas, the warning and the worked
    // lines all draw on this one result, so the figures agree with each other. The supply is
    // fixed: 12 V is written into the texts below.
    const ConfigurationsCommonEmitter amp =
        configurationsCommonEmitter(v.ResistorR1, v.ResistorR2, v.ResistorR3, v.ResistorR4);
    // The letters move the pen right, left, down and up; b before one moves without drawing, and n
    // returns to where the stroke began. From (69, 50) the pen runs to (369, 50), back to (269,
    // 50), down to (269, 70), then skips to (269, 247), leaving room for R3, the transistor and
    // R4. The dots below sit on these corners, so the two must move together.
    draw::macro(69, 50, QStringLiteral("c0 r300 l100 d20 bd177 r80 nr20 l250 bu97 r150"));
    draw::step(DrawNpnTransistor, 200, 150, QString());
    draw::step(DrawCapacitorH, 50, 150, QStringLiteral("1"), Black, 1E-07, 0);
    // From (54, 150) the pen reaches (130, 150), then draws the divider down to 247 and up to 50.
    // The skips of 45 are the gaps the resistors fill: 180 to 225 for R2 and 122 to 77 for R1.
    draw::macro(54, 150, QStringLiteral("c0 br76 d30 bd45 d22 bu95 u30 bu45 u27 "));
    draw::dotLarge(46, 150, Brown);
    draw::text(10, 140, QStringLiteral("Input."), plainText(Grey));
    draw::macro(269, 120, QStringLiteral("c0 r100"));
    draw::dotLarge(373, 120, Red);
    draw::text(200, 35, QStringLiteral("+") + FormatVoltage(12), plainText(Red));
    draw::step(DrawResistorV, 130, 67, QStringLiteral("1"), Brown, v.ResistorR1);
    draw::step(DrawResistorV, 130, 170, QStringLiteral("2"), Brown, v.ResistorR2);
    // The value has 57 units of room, from 155 to 212. A wider one goes to (136, 113) instead,
    // above the base wire at y 150 and right of the divider at x 130.
    baseWireValue(155, 135, 212, 136, FormatVoltage(amp.baseV), plainText(Brown));

    // The three arrows share the column at x 400 and their spans meet: 247 to 169 for the emitter,
    // 169 to 120 for vce, 120 to 50 for vr3. Here the third number fits its span as 2n + 16, so 31
    // gives 78 and 27 gives 70.
    draw::step(DrawVerticalLabelArrow, 400, 247, 31, Green, -1, FormatVoltage(amp.emitterV), 0, -1);
    // The 20 and 0 are an offset from the start, not an end point, so each tick runs from x 390 to
    // 410.
    for (std::int16_t y : {169, 248})
        draw::line(0, 390, y, 0, 20, 0, Grey);
    draw::step(DrawVerticalLabelArrow, 400, 120, 27, LightRed, -1, FormatVoltage(amp.vr3), 0, -1);
    for (std::int16_t y : {50, 120, 169})
        draw::line(0, 390, y, 0, 20, 0, Grey);
    draw::step(DrawVerticalLabelArrow, 400, 169, 17, LightBlue, -1, FormatVoltage(amp.vce), 0, -1);

    draw::step(DrawResistorV, 269, 191, QStringLiteral("4"), Magenta, v.ResistorR4);
    draw::step(DrawResistorV, 269, 67, QStringLiteral("3"), LightRed, v.ResistorR3);
    draw::text(280, 180, QStringLiteral("Ie = ") + FormatCurrent(amp.emitterI), plainText(Blue));
    draw::text(420, 110, QStringLiteral("Output = ") + FormatVoltage(amp.collectorV),
               plainText(Red));
    // The first entry names the pair type for the bare braces after it. It holds plain ints, hence
    // the casts.
    for (const auto& [x, y] :
         {std::pair{130, 50}, {269, 50}, {269, 120}, {130, 150}, {130, 247}, {269, 247}})
        draw::dot(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), Black);

    draw::fraction(20, 270, QStringLiteral("Base V"), QStringLiteral("12"),
                   QStringLiteral("R1 + R2"), boldText(Brown));
    // The x position follows on from the fraction just drawn, so nothing may be drawn between the
    // two calls.
    draw::text(draw::afterLast(10), 270, Times + QStringLiteral(" R2"), boldText(Brown));
    // Saturated, the collector circuit sets the current and the emitter follows from it, as the
    // worked lines say; the base no longer sets the emitter.
    if (amp.saturated) {
        // With R3 at 3k and R4 at 1k the current is 12 / 4k = 3 mA, the emitter stands at 3 V and
        // the collector at 12 - 9 = 3 V: the two meet, as saturation requires.
        draw::text(20, 295,
                   QStringLiteral("Emitter V = Emitter I ") + Times + QStringLiteral(" R4"),
                   boldText(Magenta));
        draw::fraction(280, 270, QStringLiteral("Emitter I"), QStringLiteral("12"),
                       QStringLiteral("R3 + R4"), boldText(Blue));
    } else {
        // A base at 2 V puts the emitter at 1.4 V, and an R4 of 1k then passes 1.4 mA.
        draw::text(20, 295, QStringLiteral("Emitter V = Base V - 0.6"), boldText(Magenta));
        draw::fraction(280, 270, QStringLiteral("Emitter I"), QStringLiteral("Emitter V"),
                       QStringLiteral("R4"), boldText(Blue));
    }
    // This line serves both cases, since it takes the collector current as equal to the emitter
    // current.
    draw::text(280, 295,
               QStringLiteral("Collector V = 12 - (Emitter I ") + Times + QStringLiteral(" R3)"),
               boldText(Red));

    // At most one warning is given, and cut off takes precedence over saturation.
    if (amp.cutOff)
        warnAfterRedraw(QStringLiteral("A base voltage below 0.6V leaves the transistor cut "
                                       "off,\ni.e. collector at the 12V supply. Reduce R1 or "
                                       "increase R2."),
                        QStringLiteral("Transistor Cut Off."));
    else if (amp.saturated)
        warnAfterRedraw(QStringLiteral("Large values of Ie will drive the transistor into "
                                       "saturation,\ni.e. collector clamped to the emitter "
                                       "voltage. Reduce R3 value."),
                        QStringLiteral("Transistor Saturated."));

    // The diagram must be finished before this call, as the worked lines go to the calculation box
    // with coordinates of their own.
    useCalcbox();
    const QList<WorkedLine> lines = configurationsCommonEmitterLines(
        v.ResistorR1, v.ResistorR2, v.ResistorR3, v.ResistorR4, amp);
    draw::workedLines(10, 25, lines, CalculationText);
}

// ---- bias and stabilisation ----

void TransistorConfigurations::DrawBiasStabilisation() {
    const float vs = values.SupplyVs;
    const float vbe = values.VoltageVbe;
    const float hfe = values.GainHfe;
    // The six resistors are the defaults of this structure, not the window's entries; only Vs, VBE
    // and hFE come from the user.
    const ConfigurationsBiasResistors r;
    // A point smaller than the other texts, so that the three titles stand apart.
    draw::text(5, 240, QStringLiteral("Voltage biasing with emitter feedback."),
               plainText(Blue, 7));
    draw::text(220, 240, QStringLiteral("Current biasing with collector feedback."),
               plainText(Red, 7));
    draw::text(445, 240, QStringLiteral("Simple current biasing."), plainText(Green, 7));
    for (std::int16_t x : {120, 310, 460})
        draw::text(x, 5, QStringLiteral("Vs = ") + FormatVoltage(vs), plainText(LightRed));
    // Drawing this design overwrites the window's first four resistor values with the fixed ones.
    // R5 and R6 are used from the structure alone.
    values.ResistorR1 = r.r1;
    values.ResistorR2 = r.r2;
    values.ResistorR3 = r.r3;
    values.ResistorR4 = r.r4;
    const ConfigurationsBias bias = configurationsBias(vs, vbe, hfe, r);

    // Voltage biasing with emitter feedback.
    draw::macro(70, 20, QStringLiteral("c0 r109 d70 bd127 l150 bu97 r100"));
    draw::step(DrawNpnTransistor, 110, 120, QString());
    draw::macro(70, 120, QStringLiteral("c0 d30 bd45 d22 bu95 u30 bu45 u27 "));
    draw::step(DrawResistorV, 70, 37, QStringLiteral("1"), Brown, r.r1);
    draw::step(DrawResistorV, 70, 140, QStringLiteral("2"), Brown, r.r2);
    draw::step(DrawResistorV, 179, 161, QStringLiteral("3"), Magenta, r.r3);
    for (const auto& [x, y] : {std::pair{70, 120}, {70, 217}, {100, 217}, {179, 153}})
        draw::dot(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), Black);
    draw::step(DrawEarth, 100, 217);
    draw::line(0, 179, 153, 0, -52, 0, Black);
    draw::step(DrawVerticalLabelArrow, 30, 217, 41, Brown, -1, FormatVoltage(bias.baseV), 0, -1);
    draw::step(DrawVerticalLabelArrow, 130, 217, 24, Cyan, -1, FormatVoltage(bias.emitterV), 0, -1);
    // The formula is one large fraction built by hand: the bar at y 285, the numerator above it at
    // 265 and the denominator below at 295. The inner fractions hide their equals sign because
    // this text already supplies it.
    draw::text(10, 277, QStringLiteral("IE = "), plainText(Blue));
    draw::line(0, 45, 285, 0, 150, 0, Blue);
    // The divider's open voltage less VBE drives the current through R3 plus the divider's
    // parallel resistance divided by 1 + hFE. With Vs 10, VBE 0.6, R1 and R2 10k, R3 1k and hFE
    // 99, that is 4.4 / (50 + 1000), about 4.2 mA.
    draw::fraction(80, 265, QString(), QStringLiteral("Vs") + SpacedTimes + QStringLiteral("R2"),
                   QStringLiteral("R1 + R2"), plainText(Blue), draw::Equals::Hidden);
    draw::text(draw::afterLast(10), 265, QStringLiteral(" - VBE"), plainText(Blue));
    draw::fraction(35, 295, QString(), QStringLiteral("R1") + SpacedTimes + QStringLiteral("R2"),
                   QStringLiteral("(R1 + R2)") + SpacedTimes + QStringLiteral("(1 + hFE)"),
                   plainText(Blue), draw::Equals::Hidden);
    draw::text(draw::afterLast(10), 295, QStringLiteral(" + R3"), plainText(Blue));

    // Current biasing with collector feedback.
    draw::macro(329, 20,
                QStringLiteral("c0 nl20 nr20 bd50 d60 bd50 d37 r50 bl120 bu58 u20 bu53 r125"));
    draw::dot(329, 20, Black);
    draw::step(DrawNpnTransistor, 260, 160, QString());
    // R5 is fed from the collector rather than the supply, which gives the feedback: more
    // collector current lowers the voltage at its top and so reduces the base current.
    draw::step(DrawResistorV, 259, 87, QStringLiteral("5"), Brown, r.r5);
    draw::step(DrawResistorV, 329, 21, QStringLiteral("4"), Magenta, r.r4);
    draw::dot(329, 86, Black);
    draw::dot(329, 217, Black);
    draw::step(DrawEarth, 329, 217);
    draw::step(DrawVerticalLabelArrow, 380, 217, 57, Magenta, -1, FormatVoltage(bias.collectorV), 0,
               -1);
    // R4 carries the whole emitter current and R5 only the base current, IE / (1 + hFE). Adding
    // their drops to VBE gives Vs, and solving for IE gives this fraction.
    draw::fraction(240, 277, QStringLiteral("IE"),
                   QStringLiteral("(Vs - VBE)") + SpacedTimes + QStringLiteral("(1 + hFE)"),
                   QStringLiteral("R5 + (R4") + SpacedTimes + QStringLiteral("(1 + hFE))"),
                   plainText(Red));

    // Simple current biasing.
    draw::macro(449, 20, QStringLiteral("c0 r70 d70 bd50 d77 bl70 bu97 u30 bu41 u29"));
    draw::step(DrawNpnTransistor, 450, 120, QString());
    draw::step(DrawResistorV, 449, 37, QStringLiteral("6"), Brown, r.r6);
    draw::step(DrawEarth, 519, 217);
    // Nothing here opposes a change of gain: IE is proportional to 1 + hFE, so going from 99 to
    // 199 doubles it.
    draw::fraction(415, 277, QStringLiteral("IE"), QStringLiteral("Vs - VBE"), QStringLiteral("R6"),
                   plainText(Green));
    draw::text(draw::afterLast(10), 277, Times + QStringLiteral(" (1 + hFE)"), plainText(Green));

    useCalcbox();
    const TextStyle style = CalculationText;
    // Each current is worked in amps, restated so before the change of prefix.
    const auto amps = [](float current) {
        return FormatRoundedUnitChange(current, u"A", FormatCurrent(current));
    };
    draw::text(20, 20, QStringLiteral("Voltage biasing with emitter feedback."), style);
    draw::text(10, 62, QStringLiteral("IE = "), style);
    draw::line(0, 45, 70, 0, 200, 0, LightBlue);
    // The result is printed before the inner fractions, because the text after each fraction takes
    // its place from the last thing drawn.
    draw::text(270, 62, QStringLiteral(" = ") + amps(bias.ie1), style);
    draw::fraction(70, 50, QString(), valueText(vs) + SpacedTimes + valueText(r.r2),
                   valueText(r.r1) + QStringLiteral(" + ") + valueText(r.r2), style,
                   draw::Equals::Hidden);
    draw::text(draw::afterLast(10), 50, QStringLiteral(" - ") + valueText(vbe), style);
    draw::fraction(35, 80, QString(), valueText(r.r1) + SpacedTimes + valueText(r.r2),
                   QStringLiteral("(") + valueText(r.r1) + QStringLiteral(" + ") + valueText(r.r2) +
                       QStringLiteral(")") + SpacedTimes + QStringLiteral("(1 + ") +
                       valueText(hfe) + QStringLiteral(")"),
                   style, draw::Equals::Hidden);
    draw::text(draw::afterLast(10), 80, QStringLiteral(" + ") + valueText(r.r3), style);
    draw::text(20, 120, QStringLiteral("Current biasing with collector feedback."), style);
    draw::fraction(10, 152, QStringLiteral("IE"),
                   QStringLiteral("(") + valueText(vs) + QStringLiteral(" - ") + valueText(vbe) +
                       QStringLiteral(")") + SpacedTimes + QStringLiteral("(1 + ") +
                       valueText(hfe) + QStringLiteral(")"),
                   valueText(r.r5) + QStringLiteral(" + (") + valueText(r.r4) + SpacedTimes +
                       QStringLiteral("(1 + ") + valueText(hfe) + QStringLiteral("))"),
                   style);
    draw::text(draw::afterLast(10), 152, QStringLiteral(" = ") + amps(bias.ie2), style);
    draw::text(20, 190, QStringLiteral("Simple current biasing."), style);
    draw::fraction(10, 222, QStringLiteral("IE"),
                   valueText(vs) + QStringLiteral(" - ") + valueText(vbe), valueText(r.r6), style);
    draw::text(draw::afterLast(10), 222,
               Times + QStringLiteral(" (1 + ") + valueText(hfe) + QStringLiteral(") = ") +
                   amps(bias.ie3),
               style);
    // The chart comes last because it points the shared drawing state at another window and leaves
    // it there.
    drawBiasChart(bias.ie1);
}

// The chart window: its header and the three currents over the step's sweep.
void TransistorConfigurations::drawBiasChart(float ie1) {
    Q_UNUSED(ie1);
    vb::PictureBox* plotPicture = SharedWindowPicture(QStringLiteral("Plotform"));
    vb::Form* plotform = SharedWindow(QStringLiteral("Plotform"));
    // Without the chart window the function leaves before it has touched any shared drawing state.
    if (plotPicture == nullptr || plotform == nullptr)
        return;
    CurrentPicture = plotPicture;
    YScale = 1;
    XOffset = 0;
    // The header is printed at its base size whatever the screen's font step.
    const float keptFontStep = FontStep == 0 ? 0.0f : static_cast<float>(vb::CInt(FontStep));
    FontStep = 0;
    draw::text(20, 2, QStringLiteral("Vs = ") + FormatVoltage(values.SupplyVs),
               plainText(LightRed));
    draw::text(150, 2, QStringLiteral("VBE = ") + FormatVoltage(values.VoltageVbe),
               plainText(LightBlue));
    draw::text(300, 2, QStringLiteral("hFE = ") + valueText(values.GainHfe),
               plainText(LightMagenta));
    draw::text(100, 20, QStringLiteral("Voltage biasing."), plainText(Blue));
    draw::text(200, 20, QStringLiteral("Current biasing."), plainText(Red));
    draw::text(300, 20, QStringLiteral("Simple current biasing."), plainText(Green));
    // The font step is put back before the early return below, so an empty chart cannot leave it
    // at zero.
    FontStep = keptFontStep;

    const ConfigurationsBiasChart chart = configurationsBiasChart(
        kept().GraphStep, values.SupplyVs, values.VoltageVbe, values.GainHfe);
    if (chart.rows.empty())
        return;
    vb::ChartTable table;
    for (int i = 0; i < chart.rowLabels.size(); ++i) {
        const auto& row = chart.rows[static_cast<std::size_t>(i)];
        // Labels and rows run in parallel, so there must be a row for each label. The three
        // currents keep the order of the circuits, which the colours below and the header's titles
        // follow.
        table.append({QVariant(), chart.rowLabels[i], row[0], row[1], row[2], QVariant()});
    }
    CurrentForm = plotform;
    // The count passed is the index of the last row: 11 labels give 10.
    SetupChart(table, {Blue, Red, Green, 0}, static_cast<std::int16_t>(chart.rowLabels.size() - 1),
               4, chart.title, chart.unit);
    // The picture is selected again so that the caption lands on the plot whatever the chart setup
    // selected.
    CurrentPicture = plotPicture;
    // Heights are multiplied by this scale, so the caption's y of 300 falls at 384.
    YScale = 1.28f;
    draw::text(250, 300, QStringLiteral("Graph showing ") + chart.title, plainText(Black));
}
