// The number systems topic window: its sub-topic table, the values each sub-topic starts
// from, the range checks of its entries and its action buttons. The drawings are in
// NumberSystemsColumns.cpp, NumberSystemsDecimals.cpp and NumberSystemsCharts.cpp.
#include "topics/numbers/NumberSystems.h"

#include "common/format/number_format.h"
#include "common/format/single_text.h"
#include "common/format/unit_format.h"
#include "common/framework/equation_editor.h"
#include "common/framework/value_entry.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "platform/forms/message_box.h"
#include "platform/values/random.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"
#include "topics/numbers/NumberSystemsNotes.h"
#include "topics/numbers/value_pair.h"

#include <cmath>

namespace {

// Describes each number exercise as a row of a table, which ties its drawing to its value fields,
// buttons, notes and starting values, and hands the table to the base window. An entry passes
// through InputLabel_Change to results, where limits that depend on another value or on the
// temperature scale are applied before the base redraws. Button clicks change the counting stage,
// the matrices or the mode flags, which the drawings and captions share. The numbers below are
// zero-based positions in the table of subTopicRows, so inserting or moving a row means
// renumbering them.
enum SubTopicNumber : std::int16_t {
    ColumnSubtraction = 1,
    LongDivision = 3,
    PlaceValueCounting = 4,
    Sequence = 10,
    TemperatureFlowchart = 11,
    MatrixAddition = 12,
};

// The largest nine-digit whole number. A double holds it exactly, while a float is exact for whole
// numbers only up to 16777216, which is why the dividend is a double.
constexpr double MaxDividend = 999999999;

// This text is also a key: Proc_1 compares the caption of the first button with it to find out
// whether that button opens the editor.
const QString EditorCaption = QStringLiteral("Equation Editor");
const QString NextSetCaption = QStringLiteral("Next Set?");

// Fixes the second argument of FormatDecimal, so that the function takes a single float and can be
// handed to a value pair as its formatter.
QString decimalField(float value) {
    return FormatDecimal(value, 0);
}

// A divisor: a division by 0 has no answer, so an entered 0 is refused.
ValuePair divisor(ValuePair pair) {
    // The pair arrives by value, so the bound is set on a copy. Other rows that edit the same
    // variable through their own pairs are not affected.
    pair.above = 0;
    return pair;
}

// A whole number 0 to 8, each with the same chance.
std::int16_t randomDigitUpTo8() {
    // Rnd gives at least 0 and less than 1, so the product stays below 9 and Int cuts it to 0 to
    // 8. A draw of 0.5 gives 4.5 and so 4.
    return static_cast<std::int16_t>(vb::Int(vb::Rnd() * 9.0f));
}

// The window's default, passed in the constructor. The four column and long arithmetic rows and
// the two matrix rows name no toolbar of their own; the other rows name the set without
// calculations.
constexpr int ToolbarWithCalculations = PrintBit | CopyBit | NotesBit | CalcsBit;
constexpr int ToolbarWithoutCalculations = PrintBit | CopyBit | NotesBit;

} // namespace

NumberSystems::NumberSystems()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("NUMBER SYSTEMS"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = ToolbarWithCalculations,
                   .triggers = 3,
                   .xOffset = 0}) {
    // The table is built in the constructor body because it uses values and inputInCelsius, which
    // have their starting values by then.
    setSubTopics(subTopicRows());
}

// Builds the whole table anew at each call. The constructor calls it once, and Trigger_Click calls
// it again after a change of temperature scale, as the temperature row depends on the scale at the
// moment of building. The order of the rows must agree with SubTopicNumber.
std::vector<SubTopicRow> NumberSystems::subTopicRows() {
    // Seven digits is the longest whole number length that a float holds without loss throughout,
    // as 9999999 lies below 16777216. A larger limit could change the digits that were typed.
    const ValuePair valueA = pair(QStringLiteral("Value a"), Quantity::PositiveIntegerNumber,
                                  values.ValueA, plainKeepingFigures, InputLimit{9999999, -1});
    // Used by the addition row. Subtraction builds its own pair for value b without a fixed limit,
    // because limitEntryFurther checks b against value a instead.
    const ValuePair valueB = pair(QStringLiteral("Value b"), Quantity::PositiveIntegerNumber,
                                  values.ValueB, plainKeepingFigures, InputLimit{9999999, -1});
    const TriggerButtons editorButton{.shown = {true, false, false}, .captions = {EditorCaption}};
    const TriggerButtons nextSetButton{.shown = {true, false, false}, .captions = {NextSetCaption}};
    // The variable is taken by reference, so the pair is made for the member itself and not for a
    // temporary copy. With both values held to 100, a product is at most 10000.
    const auto productPair = [&](const QString& caption, float& variable) {
        return pair(caption, Quantity::PositiveDecimalNumber, variable, decimalField,
                    InputLimit{100, -1});
    };
    // The quantity is DecimalNumber and not PositiveDecimalNumber, since these exercises work with
    // negative values too, such as the first term of -7.
    const auto signedPair = [&](const QString& caption, float& variable,
                                std::optional<InputLimit> limit = std::nullopt) {
        return pair(caption, Quantity::DecimalNumber, variable, plainKeepingFigures, limit);
    };
    // The directed numbers' fields read as the number line's labels and the sum: with the
    // value's own figures (63.2, 51.723), no decimal padded with a zero.
    const auto directedPair = [&](const QString& caption, float& variable) {
        // The formatter captures nothing, so it can outlive this function. The helper lambdas
        // around it capture by reference and must not be stored in a row.
        return pair(
            caption, Quantity::DecimalNumber, variable,
            [](float v) { return FormatDecimalKeepingFigures(v, 0); }, InputLimit{100, -1});
    };
    // Beyond a hundred thousand the worked lines of a sum or a difference and its check run
    // off the picture.
    const InputLimit sumLimit{1e5, -1};
    // Both versions edit the same variable, and the number is not converted between scales. The
    // choice is fixed when the table is built, so changing inputInCelsius alone leaves the old
    // label and formatter in place.
    const ValuePair temperature =
        inputInCelsius ? pair(QStringLiteral("Temp. °C"), Quantity::TemperatureC,
                              values.Temperature, [](float v) { return FormatTemperature(v, -1); })
                       : pair(QStringLiteral("Temp. °F"), Quantity::TemperatureF,
                              values.Temperature, [](float v) { return FormatTemperature(v, 0); });

    // Several rows share ValueA and ValueB. Those with a set-up procedure put their own whole
    // numbers there, while further multiplication, further division and directed numbers have no
    // set-up and suit the defaults 63.2 and 51.723.
    return {
        {.heading = QStringLiteral("Addition."),
         .draw = procedure(&NumberSystems::DrawColumnAddition),
         .values = {valueA, valueB,
                    pair(QStringLiteral("Value c"), Quantity::PositiveIntegerNumber, values.ValueC,
                         plainKeepingFigures, InputLimit{9999999, -1})},
         .triggers = editorButton,
         .notes = NumberSystemsNotes::ColumnAddition,
         .setUp = procedure(&NumberSystems::setUpAddition),
         .trigger = procedure(&NumberSystems::openEditor)},
        {.heading = QStringLiteral("Subtraction."),
         .draw = procedure(&NumberSystems::DrawColumnSubtraction),
         .values = {valueA, pair(QStringLiteral("Value b"), Quantity::PositiveIntegerNumber,
                                 values.ValueB, plainKeepingFigures)},
         .triggers = editorButton,
         .notes = NumberSystemsNotes::ColumnSubtraction,
         .setUp = procedure(&NumberSystems::setUpSubtraction),
         .trigger = procedure(&NumberSystems::openEditor)},
        {.heading = QStringLiteral("Multiplication."),
         .draw = procedure(&NumberSystems::DrawLongMultiplication),
         .values = {pair(QStringLiteral("Value a"), Quantity::PositiveIntegerNumber, values.ValueA,
                         plainKeepingFigures, InputLimit{9999, -1}),
                    pair(QStringLiteral("Value b"), Quantity::PositiveIntegerNumber, values.ValueB,
                         plainKeepingFigures, InputLimit{9999, -1})},
         .triggers = editorButton,
         .notes = NumberSystemsNotes::LongMultiplication,
         .setUp = procedure(&NumberSystems::setUpMultiplication),
         .trigger = procedure(&NumberSystems::openEditor)},
        {.heading = QStringLiteral("Division."),
         .draw = procedure(&NumberSystems::DrawLongDivision),
         .values = {divisor(pair(QStringLiteral("Value a"), Quantity::PositiveIntegerNumber,
                                 values.ValueA, plainKeepingFigures, InputLimit{99, -1})),
                    pair(QStringLiteral("Value b"), Quantity::PositiveIntegerNumber,
                         values.Dividend, plainKeepingFigures)},
         .triggers = editorButton,
         .notes = NumberSystemsNotes::LongDivision,
         .setUp = procedure(&NumberSystems::setUpDivision),
         .trigger = procedure(&NumberSystems::openEditor)},
        {.heading = QStringLiteral("Units, Tens, Hundreds etc."),
         .draw = procedure(&NumberSystems::DrawPlaceValue),
         .toolbar = ToolbarWithoutCalculations,
         .triggers = {.shown = {true, false, false}, .captions = {QStringLiteral("Count")}},
         .triggerCaptions = procedure(&NumberSystems::countingCaptions),
         .notes = NumberSystemsNotes::PlaceValue,
         .xOffset = 70,
         .setUp = procedure(&NumberSystems::setUpCounting),
         .trigger = procedure(&NumberSystems::stepCount)},
        {.heading = QStringLiteral("Further Addition."),
         .draw = procedure(&NumberSystems::DrawFurtherAddition),
         .values = {signedPair(QStringLiteral("Value x"), values.ValueX, sumLimit),
                    signedPair(QStringLiteral("Value y"), values.ValueY, sumLimit)},
         .toolbar = ToolbarWithoutCalculations,
         .triggers = editorButton,
         .notes = NumberSystemsNotes::FurtherAddition,
         .trigger = procedure(&NumberSystems::openEditor)},
        {.heading = QStringLiteral("Further Subtraction."),
         .draw = procedure(&NumberSystems::DrawFurtherSubtraction),
         .values = {signedPair(QStringLiteral("Value x"), values.ValueX, sumLimit),
                    signedPair(QStringLiteral("Value y"), values.ValueY, sumLimit)},
         .toolbar = ToolbarWithoutCalculations,
         .triggers = editorButton,
         .notes = NumberSystemsNotes::FurtherSubtraction,
         .xOffset = 85,
         .trigger = procedure(&NumberSystems::openEditor)},
        {.heading = QStringLiteral("Further Multiplication."),
         .draw = procedure(&NumberSystems::DrawFurtherMultiplication),
         .values = {productPair(QStringLiteral("Value a"), values.ValueA),
                    productPair(QStringLiteral("Value b"), values.ValueB)},
         .toolbar = ToolbarWithoutCalculations,
         .triggers = editorButton,
         .notes = NumberSystemsNotes::FurtherMultiplication,
         .trigger = procedure(&NumberSystems::openEditor)},
        {.heading = QStringLiteral("Further Division."),
         .draw = procedure(&NumberSystems::DrawFurtherDivision),
         .values = {productPair(QStringLiteral("Value a"), values.ValueA),
                    productPair(QStringLiteral("Value b"), values.ValueB)},
         .toolbar = ToolbarWithoutCalculations,
         .triggers = editorButton,
         .notes = NumberSystemsNotes::FurtherDivision,
         .trigger = procedure(&NumberSystems::openEditor)},
        {.heading = QStringLiteral("Directed Numbers."),
         .draw = procedure(&NumberSystems::DrawDirectedNumbers),
         .values = {directedPair(QStringLiteral("Value x"), values.ValueA),
                    directedPair(QStringLiteral("Value y"), values.ValueB)},
         .toolbar = ToolbarWithoutCalculations,
         .triggers = {.shown = {true, true, false}, .captions = {EditorCaption}},
         .triggerCaptions = procedure(&NumberSystems::directedCaptions),
         .notes = NumberSystemsNotes::DirectedNumbers,
         .calcboxHeight = 134,
         .xOffset = 100,
         .trigger = procedure(&NumberSystems::directedNumbersAction)},
        {.heading = QStringLiteral("Finding Next Number in a Sequence."),
         .draw = procedure(&NumberSystems::DrawArithmeticSequence),
         .values = {signedPair(QStringLiteral("First Term"), values.FirstTerm, InputLimit{100, -1}),
                    signedPair(QStringLiteral("Difference"), values.TermDifference,
                               InputLimit{99, -1}),
                    pair(QStringLiteral("No. Terms"), Quantity::PositiveIntegerNumber,
                         values.TermCount, plainKeepingFigures, InputLimit{8, -1})},
         .toolbar = ToolbarWithoutCalculations,
         .triggers = {.shown = {false, false, false}},
         .notes = NumberSystemsNotes::ArithmeticSequence},
        {.heading = QStringLiteral("Temperature Conversion Application."),
         .draw = procedure(&NumberSystems::DrawTemperatureFlowchart),
         .values = {temperature},
         .toolbar = ToolbarWithoutCalculations,
         .triggers = {.shown = {true, true, false}, .captions = {EditorCaption}},
         .triggerCaptions = procedure(&NumberSystems::temperatureCaptions),
         .notes = NumberSystemsNotes::TemperatureFlowchart,
         .calcboxHeight = 134,
         .trigger = procedure(&NumberSystems::openEditor)},
        {.heading = QStringLiteral("Matrices Addition."),
         .draw = procedure(&NumberSystems::DrawMatrixAddition),
         .triggers = nextSetButton,
         .notes = NumberSystemsNotes::MatrixAddition,
         .setUp = procedure(&NumberSystems::newAdditionMatrices),
         .trigger = procedure(&NumberSystems::nextMatrices)},
        {.heading = QStringLiteral("Matrices Multiplication."),
         .draw = procedure(&NumberSystems::DrawMatrixMultiplication),
         .triggers = nextSetButton,
         .notes = NumberSystemsNotes::MatrixMultiplication,
         .setUp = procedure(&NumberSystems::newMultiplicationMatrices),
         .trigger = procedure(&NumberSystems::nextMatrices)},
    };
}

// ---- set-up ----

void NumberSystems::Proc_1() {
    // The base goes first, so that the test below reads the button as the base leaves it. Buttons
    // with other captions, such as "Count" or "Next Set?", keep their state.
    TopicWindow::Proc_1();
    // The equation editor's button works only once an editor is registered.
    if (Trigger[0].Visible() && Trigger[0].Caption() == EditorCaption)
        Trigger[0].SetEnabled(EquationEditorAvailable());
}

// Whole numbers take the place of the decimal defaults. The sum is 1888988, and no column of it
// carries.
void NumberSystems::setUpAddition() {
    values.ValueA = 1234567;
    values.ValueB = 654321;
    values.ValueC = 100;
}

// The difference is 2568, with borrowing in the units and the tens. Value b starts below value a,
// which fits the checks in limitEntryFurther.
void NumberSystems::setUpSubtraction() {
    values.ValueA = 2700;
    values.ValueB = 132;
}

// The product is 3118318. Both numbers have four digits, the most the row's limit of 9999 allows.
void NumberSystems::setUpMultiplication() {
    values.ValueA = 2527;
    values.ValueB = 1234;
}

// 17 goes into 45656 2685 times with 11 left over. The dividend has its own variable, so value b
// of the other rows is not touched.
void NumberSystems::setUpDivision() {
    values.ValueA = 17;
    values.Dividend = 45656;
}

// The step needs no reset here, because stepCount draws a new one on entering either counting
// stage.
void NumberSystems::setUpCounting() {
    countStage = 0;
}

// Serves both as the row's set-up and, through nextMatrices, as the action of its button. Entries
// are 0 to 8, so no sum in the result exceeds 16.
void NumberSystems::newAdditionMatrices() {
    // A fresh seed from the clock before each matrix.
    for (Matrix3x3* matrix : {&additionA, &additionB}) {
        vb::Randomize();
        for (auto& row : *matrix)
            for (std::int16_t& entry : row)
                entry = randomDigitUpTo8();
    }
}

// A 3 by 2 matrix times a 2 by 3 matrix gives a 3 by 3 result. Each entry of it adds two products,
// so it is at most 8 × 8 + 8 × 8 = 128.
void NumberSystems::newMultiplicationMatrices() {
    vb::Randomize();
    for (auto& row : multiplicationA)
        for (std::int16_t& entry : row)
            entry = randomDigitUpTo8();
    vb::Randomize();
    for (auto& row : multiplicationB)
        for (std::int16_t& entry : row)
            entry = randomDigitUpTo8();
}

// ---- value entry ----

void NumberSystems::InputLabel_Change(int index) {
    // Code that writes a caption itself sets this flag first, as limitEntryFurther does, so that
    // its own change is not handled as a new entry.
    if (IgnoreInputChange != 0)
        return;
    // The field is noted before the base handler runs, so that results can tell a redraw caused by
    // this entry from other redraws. The reset afterwards clears it if the handler ended without
    // reaching results; a later redraw would otherwise check a field nobody had changed.
    entryBeingLimited_ = index;
    TopicWindow::InputLabel_Change(index);
    entryBeingLimited_.reset();
}

// The exchange takes the noted field and clears it in one step, so the further checks run once for
// an entry even if results is entered again while they run. The checks come before the base call
// so that the drawing uses the limited values.
void NumberSystems::results() {
    // The redraw of an entry: its further range checks first.
    if (const std::optional<int> index = std::exchange(entryBeingLimited_, std::nullopt))
        limitEntryFurther(*index);
    TopicWindow::results();
}

// The index is the position of the field within its row, so reordering a row's values means
// changing the tests here.
void NumberSystems::limitEntryFurther(int index) {
    const std::int32_t subTopic = SubTopic[TopicNumber];
    // The field just entered is checked against the other one: with 2700 in value a, an entry of
    // 3000 for value b is measured against 2700.
    if (subTopic == ColumnSubtraction && index == 0)
        vb::skipOnError([&] { LimitInput(values.ValueA, values.ValueB, 0); });
    else if (subTopic == ColumnSubtraction && index == 1)
        vb::skipOnError([&] { LimitInput(values.ValueB, values.ValueA, -1); });
    else if (subTopic == Sequence && index == 2)
        vb::skipOnError([&] { LimitInput(values.TermCount, 2, 2); });
    // A nine-digit dividend is held and shown with every digit, not a Single's seven.
    if (subTopic == LongDivision && index == 1) {
        // Exactly 999999999 passes. A value beyond it is held with its sign kept, so 1234567890
        // becomes 999999999.
        if (std::abs(values.Dividend) > MaxDividend) {
            values.Dividend = values.Dividend < 0 ? -MaxDividend : MaxDividend;
            vb::MsgBox(QStringLiteral("Your input value is out of range and has been restricted "
                                      "to ") +
                           QString::number(values.Dividend, 'f', 0),
                       vb::vbOKOnly, QStringLiteral("Input range limited."));
        }
        // Set before the caption is written, as the write would otherwise come back through
        // InputLabel_Change. The caption is rewritten for entries within range too: as a float,
        // 123456789 would become 123456792. The 'f' format with no decimals avoids exponent
        // notation.
        IgnoreInputChange = True;
        vb::skipOnError(
            [&] { InputLabel[1].SetCaption(QString::number(values.Dividend, 'f', 0)); });
    }
    if (subTopic == TemperatureFlowchart && index == 0) {
        // The limits name the same two temperatures in either scale: 0 °C is 32 °F, and 100 °C is
        // 100 × 9 / 5 + 32 = 212 °F.
        vb::skipOnError([&] { LimitInput(values.Temperature, inputInCelsius ? 100 : 212, -1); });
        if (inputInCelsius)
            vb::skipOnError([&] { LimitInput(values.Temperature, 0, 4); });
        else
            vb::skipOnError([&] { LimitInput(values.Temperature, 32, 0); });
    }
}

// ---- action buttons ----

void NumberSystems::Trigger_Click(int index) {
    // The scale button is dealt with here and not by the row's own procedure, openEditor, which
    // ignores button 1.
    if (SubTopic[TopicNumber] == TemperatureFlowchart && index == 1) {
        // The other scale: the value button is relabelled and the temperature starts again
        // from its default.
        CurrentForm = this;
        // The order matters: the flag is turned first because subTopicRows reads it, and the new
        // table must be in place before Proc_1 sets the window up from it. The default of 53 lies
        // within the range of both scales.
        inputInCelsius = !inputInCelsius;
        setSubTopics(subTopicRows());
        Proc_1();
        return;
    }
    TopicWindow::Trigger_Click(index);
}

// The index test matters for the temperature row, which shows a second button as well.
void NumberSystems::openEditor(int index) {
    if (index == 0)
        OpenEquationEditor();
}

void NumberSystems::stepCount(int index) {
    if (index != 0)
        return;
    // The stages run 0, 1, 2, 3 and back to 0.
    countStage = static_cast<std::int16_t>(countStage + 1 > 3 ? 0 : countStage + 1);
    // Stages 2 and 3 are the counting ones. The added 1 makes the step 1 to 9, never 0, as a count
    // with step 0 would not move: a draw of 0.5 gives 4 + 1 = 5.
    if (countStage == 2 || countStage == 3) {
        vb::Randomize();
        countStep = static_cast<std::int16_t>(vb::Int(vb::Rnd() * 9.0f) + 1);
    }
}

// The second button just turns the flag; directedCaptions reads it for the new caption, and values
// x and y stay as entered.
void NumberSystems::directedNumbersAction(int index) {
    if (index == 0)
        OpenEquationEditor();
    else if (index == 1)
        directedAddition = !directedAddition;
}

void NumberSystems::nextMatrices(int index) {
    if (index != 0)
        return;
    // The two matrix rows share this procedure, so the sub-topic decides which pair is drawn
    // again. A third row using it would fall into the multiplication branch.
    if (SubTopic[TopicNumber] == MatrixAddition)
        newAdditionMatrices();
    else
        newMultiplicationMatrices();
}

QStringList NumberSystems::countingCaptions() const {
    // The button names the stage the next click shows.
    static const QStringList nextStage = {
        QStringLiteral("Decimal Parts"), QStringLiteral("Positive Integer"),
        QStringLiteral("Neg. Integer"), QStringLiteral("Units, Tens etc")};
    // At stage 0 the caption is "Decimal Parts", and at stage 3 it is "Units, Tens etc", as the
    // next click returns to stage 0. The value function gives an empty string for a stage outside
    // the list instead of failing.
    return {nextStage.value(countStage)};
}

// The first entry keeps the place of the editor button, so that the second belongs to button 1. It
// names the operation a click changes to: while adding, it reads "Subtract".
QStringList NumberSystems::directedCaptions() const {
    return {QString(), directedAddition ? QStringLiteral("Subtract") : QStringLiteral("Add")};
}

// Names the scale a click changes to, the opposite of the label on the value field. Both depend on
// inputInCelsius, so they have to be renewed together.
QStringList NumberSystems::temperatureCaptions() const {
    return {QString(), inputInCelsius ? QStringLiteral("Temp. °F") : QStringLiteral("Temp. °C")};
}

KORVANE_WINDOW_FACTORY(NumberSystems)
