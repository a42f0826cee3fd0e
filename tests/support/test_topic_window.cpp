// The test topic window's table and drawings.
#include "tests/support/test_topic_window.h"

#include "common/drawing/primitives.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_printing.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/shared_state.h"

namespace korvane::test {

namespace {

// A solid line between two points of the caller's frame.
void line(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, int colour) {
    DrawLine(0, x1, y1, True, x2, y2, colour, QString());
}

// Fixes the last two arguments of PrintText, so a drawing gives only position, words, colour and
// size.
void text(std::int16_t x, std::int16_t y, const QString& words, int colour, std::int16_t size) {
    PrintText(x, y, words, colour, size, std::int16_t{False}, 0);
}

} // namespace

// The window-wide sizes follow the largest sub-topic: "Division." fills four value pairs, and
// "Warnings." uses trigger index 3, which needs four triggers. A sub-topic that needs more has to
// raise these numbers first. windowName() is static, so it can be called here before the base
// class exists.
TestTopicWindow::TestTopicWindow()
    : TopicWindow({.name = windowName(),
                   .title = QStringLiteral("TEST TOPIC"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = AllToolbarBits,
                   .valuePairs = 4,
                   .triggers = 4,
                   .fillsChart = true}) {
    // The order of the entries is the numbering of the sub-topics, and the drawings report the
    // same numbers as "draw 0" to "draw 4", so inserting an entry in the middle means renumbering
    // those events. The rows are tied to members of this object; Range even holds the address of
    // Divisor, so its lower bound is the divisor's value at the time of the check. The lambdas
    // adapt FormatDecimal, which takes a second argument, to a formatter of one float.
    setSubTopics({
        {.heading = QStringLiteral("Resistance."),
         .draw = procedure(&TestTopicWindow::DrawResistance),
         .values = {{QStringLiteral("R"), Quantity::Resistance, Resistance, FormatResistance},
                    {QStringLiteral("V"), Quantity::PositiveVoltage, Voltage, FormatVoltage}},
         .notes = {QStringLiteral("A resistor opposes the current."),
                   QStringLiteral("Its value is given in ohms.")}},
        {.heading = QStringLiteral("Counting."),
         .draw = procedure(&TestTopicWindow::DrawCounting),
         .values = {{QStringLiteral("N"), Quantity::IntegerNumber, Count,
                     [](float v) { return FormatDecimal(v, -1); }, InputLimit{100, -1}}},
         .toolbar = NotesBit | GraphBit,
         .triggers = {.shown = {true, false, true},
                      .captions = {QStringLiteral("Up"), QString(), QStringLiteral("Reset")}},
         .notes = {QStringLiteral("One."), QStringLiteral("Two."), QStringLiteral("Three."),
                   QStringLiteral("Four.")},
         .calcboxHeight = 300,
         .xOffset = 0,
         .trigger = procedure(&TestTopicWindow::countClicked)},
        {.heading = QStringLiteral("Switch."),
         .draw = procedure(&TestTopicWindow::DrawSwitch),
         .toolbar = PrintBit | CopyBit,
         .notes = {QStringLiteral("A switch opens and closes a circuit.")},
         .setUp = procedure(&TestTopicWindow::flipSwitch)},
        {.heading = QStringLiteral("Warnings."),
         .draw = procedure(&TestTopicWindow::DrawWarnings),
         .values = {{.caption = QStringLiteral("Size"),
                     .quantity = Quantity::Voltage,
                     .variable = Size,
                     .magnitude = true}},
         .triggers = {.shown = {false, false, false, true},
                      .captions = {QString(), QString(), QString(), QStringLiteral("Fixed")}},
         .triggerCaptions = procedure(&TestTopicWindow::lampCaptions),
         .controls = {QStringLiteral("lamp")},
         .trigger = procedure(&TestTopicWindow::switchLamp)},
        {.heading = QStringLiteral("Division."),
         .draw = procedure(&TestTopicWindow::DrawDivision),
         .values = {{.caption = QStringLiteral("Divisor"),
                     .quantity = Quantity::DecimalNumber,
                     .variable = Divisor,
                     .format = [](float v) { return FormatDecimal(v, -1); },
                     .above = 0},
                    {.caption = QStringLiteral("Signed"),
                     .quantity = Quantity::DecimalNumber,
                     .variable = SignedDivisor,
                     .format = [](float v) { return FormatDecimal(v, -1); },
                     .nonZero = true},
                    {.caption = QStringLiteral("Range"),
                     .quantity = Quantity::DecimalNumber,
                     .variable = Range,
                     .format = [](float v) { return FormatDecimal(v, -1); },
                     .aboveValue = &Divisor},
                    {.caption = QStringLiteral("Turns"),
                     .quantity = Quantity::IntegerNumber,
                     .variable = Turns,
                     .format = [](float v) { return FormatDecimal(v, -1); }}}},
    });
    // LampLabel has no initial value in the class, so nothing may read it before this assignment.
    // The label starts hidden.
    LampLabel = new vb::Label(Panel3D1);
    LampLabel->SetName(QStringLiteral("LampLabel"));
    LampLabel->SetVisible(false);
    // The key has to match the "lamp" in the controls of "Warnings." letter for letter, as it is
    // the link between the table entry and this label.
    addExtraControl(QStringLiteral("lamp"), {LampLabel});
}

// Index 1 needs no branch because its button is not shown. From the default 3, "Up" gives 4 and
// "Reset" gives 0, not the 3 that resetValues() restores. Only the state changes here; drawing is
// left to the caller.
void TestTopicWindow::countClicked(int index) {
    if (index == 0)
        ++Count;
    else if (index == 2)
        Count = 0;
}

// Index 3 is the one trigger "Warnings." shows. The new state reaches the button through
// lampCaptions() when the captions are next asked for.
void TestTopicWindow::switchLamp(int index) {
    if (index == 3)
        LampOn = !LampOn;
}

// The position in the list is the trigger index, so the three empty entries in front must stay for
// the caption to land on Trigger(3).
QStringList TestTopicWindow::lampCaptions() const {
    return {QString(), QString(), QString(), LampOn ? QStringLiteral("Lamp off") : QString()};
}

// The comparison is strict: a size of 50 draws without a warning and 50.5 asks for one. The table
// stores Size as a magnitude, so a large negative entry needs no test of its own.
void TestTopicWindow::DrawWarnings() {
    notify(QStringLiteral("draw 3"));
    draw::text(20, 20, QStringLiteral("Size = ") + FormatVoltage(Size), plainText(Black, 10));
    if (Size > WarningSize)
        warnAfterRedraw(QStringLiteral("The size is too large."), QStringLiteral("Size."));
}

// Divides without testing, relying on the table's rules that Divisor is above 0 and SignedDivisor
// is not 0. The defaults give 100 / 4 = 25 and 1 / -2 = -0.5. Range and Turns are entered but not
// drawn.
void TestTopicWindow::DrawDivision() {
    notify(QStringLiteral("draw 4"));
    draw::text(20, 20,
               QStringLiteral("100 / Divisor = ") + FormatValue(100 / Divisor, 0) +
                   QStringLiteral(", 1 / Signed = ") + FormatValue(1 / SignedDivisor, 0),
               plainText(Black, 10));
}

// Starting from false, one run closes the switch and a second opens it again, so the drawing shows
// whether set-up ran an odd or even number of times. The event goes out before the flip, so an
// observer still sees the old state.
void TestTopicWindow::flipSwitch() {
    notify(QStringLiteral("set-up"));
    SwitchClosed = !SwitchClosed;
}

// Calling an empty std::function throws, so a window without an observer skips the call. Events
// sent before a test assigns its observer are not recorded.
void TestTopicWindow::notify(const QString& event) const {
    if (observer)
        observer(event);
}

// These values repeat the members' initial values in the class, and the two lists have to be
// changed together. SwitchClosed and LampOn are left as they are. Range must stay above Divisor to
// satisfy the table's own rule, as 10 is above 4.
void TestTopicWindow::resetValues() {
    notify(QStringLiteral("defaults"));
    Resistance = 100;
    Voltage = 12;
    Count = 3;
    Size = 10;
    Divisor = 4;
    SignedDivisor = -2;
    Range = 10;
    Turns = 50;
}

// The event is sent before the base class acts, so it comes ahead of any drawing the activation
// causes and shows the shared state from before it.
void TestTopicWindow::Form_Activate() {
    notify(QStringLiteral("activate"));
    TopicWindow::Form_Activate();
}

// Reports first for the same reason as Form_Activate(): events the base class causes follow
// "resize" in the record.
void TestTopicWindow::Form_Resize() {
    notify(QStringLiteral("resize"));
    TopicWindow::Form_Resize();
}

void TestTopicWindow::DrawResistance() {
    notify(QStringLiteral("draw 0"));
    line(100, 60, 300, 60, 0);
    // Called directly because line() has no parameter for the label. The line slopes across the
    // top side of the circuit and crosses its y of 60 at x = 200, the middle.
    DrawLine(0, 150, 45, True, 250, 75, 4, QStringLiteral("B"));
    line(100, 60, 100, 200, 0);
    line(300, 60, 300, 200, 0);
    line(100, 200, 300, 200, 0);
    text(170, 20, QStringLiteral("R = ") + FormatResistance(Resistance), 2, 10);
    text(170, 210, QStringLiteral("V = ") + FormatVoltage(Voltage), 4, 10);
    useCalcbox();
    // With the defaults, 12 / 100 hands 0.12 to FormatCurrent. This text has to come after
    // useCalcbox(), as its position is meant for the calculations box and not for the circuit
    // above.
    text(10, 30, QStringLiteral("I = V / R = ") + FormatCurrent(Voltage / Resistance), 9, 8);
}

void TestTopicWindow::DrawCounting() {
    notify(QStringLiteral("draw 1"));
    // Strokes stand 12 apart from x = 20, so a count of 3 puts them at 20, 32 and 44. The cap of
    // 50 ends the row at x = 608 although N may reach 100; the text below still gives the full
    // count. A count of zero or less draws no stroke.
    for (std::int16_t k = 0; k < Count && k < 50; ++k)
        line(20 + 12 * k, 100, 20 + 12 * k, 140, 1);
    text(20, 150, QStringLiteral("N = ") + FormatDecimal(Count, -1), 1, 10);
    useCalcbox();
    text(10, 30, QStringLiteral("N = ") + FormatDecimal(Count, -1), 9, 8);
}

void TestTopicWindow::DrawSwitch() {
    notify(QStringLiteral("draw 2"));
    line(100, 100, 200, 100, 0);
    // Closed, the blade ends at (260, 100) and meets the right-hand wire; open, it ends 30 units
    // higher and leaves a gap.
    line(200, 100, 260, SwitchClosed ? 100 : 70, 0);
    line(260, 100, 360, 100, 0);
    text(100, 120, SwitchClosed ? QStringLiteral("Closed.") : QStringLiteral("Open."), 0, 10);
}

} // namespace korvane::test
