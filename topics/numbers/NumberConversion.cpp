// The number conversion topic window: its sub-topic table, the exponent entry and the five
// drawings.
#include "topics/numbers/NumberConversion.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/number_format.h"
#include "common/format/single_text.h"
#include "common/framework/controls_by_name.h"
#include "common/framework/equation_editor.h"
#include "common/framework/shared_windows.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "platform/forms/message_box.h"
#include "platform/forms/text_box.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/number_text.h"
#include "platform/values/val.h"
#include "topics/numbers/NumberConversionNotes.h"
#include "topics/numbers/number_conversion_calculations.h"
#include "topics/numbers/value_pair.h"

#include <cmath>

namespace {

// The position, counted from 0, of the exponent entry in the list given to setSubTopics. Moving
// that entry means changing this number too.
constexpr int ExponentSubTopic = 2;
const QString TimesTen = QStringLiteral("× 10");
const QString DividedByTen = QStringLiteral("÷ 10");

QString generalField(float value) {
    return vb::CStr(value);
}

// A float keeps about seven figures, so 123456789 would come back as 123456792. Values stored as
// doubles therefore have this second formatter as well.
QString exactGeneralField(double value) {
    return vb::CStr(value);
}

// pair() is given the float formatter, so the double one is added afterwards. The variable is
// taken by reference, so that pair() receives the stored field and not a copy of it.
ValuePair exactPair(const QString& caption, double& variable) {
    ValuePair ordinary = pair(caption, Quantity::PositiveDecimalNumber, variable, generalField);
    ordinary.exactFormat = exactGeneralField;
    return ordinary;
}

void drawRules(std::int16_t x, std::int16_t y, const QStringList& lines, TextStyle style,
               std::int16_t spacing = 15) {
    // y is the function's own copy, moved down after each line: three lines from 260 at the
    // default spacing land at 260, 275 and 290.
    for (const QString& line : lines) {
        draw::text(x, y, line, style);
        y = static_cast<std::int16_t>(y + spacing);
    }
}

// A number beyond ten to the power 11 either way (where the chain of tens would run off the
// picture), held there: the number in force and the usual message; none for a number within.
struct HeldToTens {
    // The limit with the sign of the number it replaces, so -5e12 gives -1e11.
    double number;
    QString message;
};
std::optional<HeldToTens> heldToElevenTens(double number) {
    // 0 counts as positive here and, being smaller than 1e-11, is held to 1e-11. Both tests below
    // are strict, so a number exactly on a limit passes unchanged.
    const double sign = number < 0 ? -1.0 : 1.0;
    if (std::abs(number) > 1e11)
        return HeldToTens{sign * 1e11,
                          QStringLiteral("Your input value is out of range and has been "
                                         "restricted to ") +
                              FormatScientific(static_cast<float>(sign * 1e11))};
    if (std::abs(number) < 1e-11)
        return HeldToTens{sign * 1e-11,
                          QStringLiteral("Your input value is out of range and must be greater "
                                         "than ") +
                              FormatScientific(static_cast<float>(sign * 1e-11))};
    return std::nullopt;
}

// "times" or "divided by" ten, count times, each `gap` after the text before.
void drawTens(std::int16_t count, bool divide, std::int16_t gap, std::int16_t y, TextStyle style) {
    // The first factor is placed after whatever text was drawn last, so the caller must draw the
    // start of the row just before. The count comes without its sign, which goes into `divide`; a
    // count of 0 draws nothing.
    for (int k = 0; k < count; ++k)
        draw::text(draw::afterLast(gap), y, divide ? DividedByTen : TimesTen, style);
}

} // namespace

// Builds the entry descriptions first, then hands setSubTopics the table that ties each sub-topic
// to its drawing, entries, notes and buttons. Rules that differ between sub-topics are set on the
// descriptions before they are copied into the table.
NumberConversion::NumberConversion()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("NUMBER CONVERSION"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit,
                   .triggers = 3,
                   .xOffset = 0}) {
    // The rounding and significant figures sub-topics both use ConversionNumber, so a number
    // stored by one is the number the other reads.
    ValuePair number = pair(QStringLiteral("Number"), Quantity::PositiveDecimalNumber,
                            values.ConversionNumber, generalField);
    number.exactFormat = exactGeneralField;
    // 0 has no decimal places to round: it is refused in words, the number in force kept.
    ValuePair numberToRound = number;
    // Set on the copy alone: the significant figures entry goes on using `number`, without this
    // limit.
    numberToRound.above = 0;
    ValuePair ordinaryForm = exactPair(QStringLiteral("Ordinary Form"), values.OrdinaryValue);
    ordinaryForm.limitByWindow =
        static_cast<EntryLimitProcedure>(&NumberConversion::holdOrdinaryToElevenTens);
    // 0 has no standard form (no figure can stand before the point).
    ordinaryForm.above = 0;
    // A base of 0 is no number in standard form.
    ValuePair standardBase = pair(QStringLiteral("Base Number"), Quantity::PositiveDecimalNumber,
                                  values.StandardFormBase, generalField, InputLimit{9.9, -1});
    standardBase.above = 0;
    // One button of the three is shown, and the same set serves both sub-topics whose entry is a
    // power of ten. Proc_1 decides whether it is enabled.
    const TriggerButtons editorButton{.shown = {true, false, false},
                                      .captions = {QStringLiteral("Equation Editor")}};
    // PlaceCount serves as the decimal places, the significant figures and the index of ten. The
    // three entries share one stored field, so a change made in one sub-topic reaches the others.
    setSubTopics({
        {.heading = QStringLiteral("Rounding Numbers."),
         .draw = procedure(&NumberConversion::DrawRounding),
         .values = {numberToRound,
                    pair(QStringLiteral("Decimal Places"), Quantity::PositiveIntegerNumber,
                         values.PlaceCount, plainDecimal)},
         .notes = NumberConversionNotes::Rounding,
         .xOffset = 60},
        {.heading = QStringLiteral("Significant Figures."),
         .draw = procedure(&NumberConversion::DrawSignificantFigures),
         .values = {number, pair(QStringLiteral("Significant Figs"),
                                 Quantity::PositiveIntegerNumber, values.PlaceCount, plainDecimal)},
         .notes = NumberConversionNotes::SignificantFigures,
         .xOffset = 60},
        {.heading = QStringLiteral("Exponent To Ordinary Form."),
         .draw = procedure(&NumberConversion::DrawExponentToOrdinary),
         .values = {pair(QStringLiteral("Exponent Form"), Quantity::ExponentNumber,
                         values.ExponentValue, nullptr)},
         .triggers = editorButton,
         .notes = NumberConversionNotes::ExponentForm,
         .xOffset = 40},
        {.heading = QStringLiteral("Standard Form or Index (SI) To Ordinary Form."),
         .draw = procedure(&NumberConversion::DrawStandardToOrdinary),
         .values = {standardBase, pair(QStringLiteral("Index"), Quantity::IntegerNumber,
                                       values.PlaceCount, plainDecimal, InputLimit{9, -1})},
         .triggers = editorButton,
         .notes = NumberConversionNotes::StandardForm},
        {.heading = QStringLiteral("Ordinary to Standard Form or Index (SI)."),
         .draw = procedure(&NumberConversion::DrawOrdinaryToStandard),
         .values = {ordinaryForm},
         .notes = NumberConversionNotes::OrdinaryToStandard},
    });
}

// The base version runs first, so that the caption and button settings made here have the last
// word.
void NumberConversion::Proc_1() {
    TopicWindow::Proc_1();
    // The exponent form's field shows the text as it was entered.
    if (SubTopic[TopicNumber] == ExponentSubTopic) {
        // Set before the caption changes, so that InputLabel_Change returns at once instead of
        // taking the text for a new entry.
        IgnoreInputChange = True;
        vb::skipOnError([this] { InputLabel[0].SetCaption(values.ExponentText); });
    }
    // The equation editor's button works only once an editor is registered.
    if (Trigger[0].Visible())
        Trigger[0].SetEnabled(EquationEditorAvailable());
}

void NumberConversion::results() {
    // Counted before the drawing starts, so that rewriteNumberField can tell by comparing counts
    // whether changing the field set off a redraw.
    ++redraws_;
    TopicWindow::results();
}

void NumberConversion::Trigger_Click(int index) {
    // The index is not needed, because the button set defined in the constructor shows just the
    // first one.
    Q_UNUSED(index);
    OpenEquationEditor();
}

void NumberConversion::InputLabel_Change(int index) {
    // This flag tells the window's own rewriting of a field from an entry by the user. Without the
    // check, putting a text back would be handled as fresh input.
    if (IgnoreInputChange != 0)
        return;
    // The exponent text is handled here because its value alone would lose the form it was typed
    // in: 12.3E+6 and 1.23E+7 are the same number.
    if (SubTopic[TopicNumber] == ExponentSubTopic && index == 0)
        enterExponentText();
    else
        TopicWindow::InputLabel_Change(index);
}

// Takes the text from the input dialog, holds it within range, checks that it has one E and stores
// it. Whatever the outcome, it ends by putting the stored text back in the field and redrawing.
void NumberConversion::enterExponentText() {
    const QString previous = values.ExponentText;
    QString text = previous;
    vb::Form* dialog = nullptr;
    vb::skipOnError([&] { dialog = LoadedSharedWindow(QStringLiteral("InputForm")); });
    // Without the dialog, or without its box, the text stays as it was.
    if (dialog != nullptr)
        vb::skipOnError([&] {
            text =
                ControlByName<vb::TextBox>(dialog, QStringLiteral("InputValue")).Text().trimmed();
        });
    const QString rangeTitle = QStringLiteral("Input range limited.");
    // Text that does not read as a number skips the range check and goes straight to the count of
    // E's. An entry of 0 is below the range, so it is replaced by the 1e-11 limit and not refused
    // as an ordinary number.
    if (const std::optional<double> number = vb::parseNumber(text)) {
        if (const std::optional<HeldToTens> held = heldToElevenTens(*number)) {
            // Held to the limit in exponent form, so that it is still drawn.
            text = vb::CStr(static_cast<float>(held->number));
            vb::MsgBox(held->message, vb::vbOKOnly, rangeTitle);
        }
    }
    // The count decides the case: none, as in 4500, is an ordinary number; one, as in 55E-4, is
    // accepted; more than one is refused as malformed.
    const qsizetype exponents = text.count(QLatin1Char('E'));
    if (exponents == 0) {
        vb::MsgBox(QStringLiteral("Number input in Ordinary Form."),
                   vb::vbOKOnly | vb::vbInformation, QStringLiteral("Incorrect input"));
    } else if (exponents > 1) {
        vb::MsgBox(QStringLiteral("Error. Exponent number format incorrect."), vb::vbOKOnly);
    } else {
        // Text and value are stored together so that they describe the same number: the drawing
        // works from the text, while the entry's pair is bound to the value.
        values.ExponentText = text;
        values.ExponentValue = static_cast<float>(vb::Val(text));
    }
    // A refused text is not kept: the field and the drawing go back to the number in force.
    IgnoreInputChange = True;
    vb::skipOnError([&] { InputLabel[0].SetCaption(values.ExponentText); });
    // Called directly, because the flag set above keeps the caption change from causing a redraw
    // of its own.
    results();
}

// Puts the number in force back in its field and tells the drawing whether to stop. Changing the
// caption can run InputLabel_Change and, through it, results(), which draws the whole picture
// again. In that case this returns true, and the outer drawing must return at once because the
// inner one has done its work.
bool NumberConversion::rewriteNumberField(const QString& text) {
    // Reached from the inner drawing that the caption change set off. Changes are ignored while
    // the field is set, and false lets this drawing run to its end; otherwise the two would go on
    // calling each other.
    if (rewritingField_) {
        IgnoreInputChange = True;
        vb::skipOnError([&] { InputLabel[0].SetCaption(text); });
        return false;
    }
    const int redrawsBefore = redraws_;
    // Raised just while the caption is being set. The change runs inside skipOnError, so the flag
    // is lowered again even if setting the caption fails.
    rewritingField_ = true;
    vb::skipOnError([&] { InputLabel[0].SetCaption(text); });
    rewritingField_ = false;
    // Different counts mean that results() ran while the caption was being changed.
    return redraws_ != redrawsBefore;
}

// Reached through limitByWindow of the Ordinary Form entry. It checks OrdinaryValue itself, so the
// new entry must already be stored there. An entry of 3e12 becomes 1e11, while one within range is
// left alone without a message.
void NumberConversion::holdOrdinaryToElevenTens(int index) {
    const std::optional<HeldToTens> held = heldToElevenTens(values.OrdinaryValue);
    if (!held)
        return;
    values.OrdinaryValue = held->number;
    vb::MsgBox(held->message, vb::vbOKOnly, QStringLiteral("Input range limited."));
    // The field reads as the drawing writes it back, so the message is shown once.
    IgnoreInputChange = True;
    vb::skipOnError([&] { InputLabel[index].SetCaption(exactGeneralField(values.OrdinaryValue)); });
}

void NumberConversion::DrawRounding() {
    // 0 has nothing to round, so a sample number takes its place. It is written to the shared
    // field, which means the significant figures sub-topic will find it there too.
    if (values.ConversionNumber == 0)
        values.ConversionNumber = 1.123456;
    // The outcome decides how far the drawing gets. A whole number stops after the first line, too
    // many places stops after the line with the count, and only a completed rounding reaches the
    // result and the rules.
    const Rounding rounding = roundToPlaces(values.ConversionNumber, values.PlaceCount);
    draw::text(100, 100, QStringLiteral("Number to be Rounded....") + rounding.numberText,
               boldText(Red, 10));
    // If the inner drawing has already run, going on would draw the rest a second time and could
    // repeat the warnings below.
    if (rewriteNumberField(vb::CStr(values.ConversionNumber)))
        return;
    const QString errorTitle = QStringLiteral("Rounding error.");
    if (rounding.outcome == RoundingOutcome::WholeNumber) {
        warnAfterRedraw(QStringLiteral("Error. You have either input an integer or whole "
                                       "number,\nor your number is too large."),
                        errorTitle);
        return;
    }
    draw::text(100, 130, QStringLiteral("No decimal places selected ") + rounding.placesText,
               boldText(Green, 10));
    if (rounding.outcome == RoundingOutcome::TooManyPlaces) {
        warnAfterRedraw(QStringLiteral("Error. You have selected too many decimal places."),
                        errorTitle);
        return;
    }
    draw::text(100, 160, rounding.resultLine, boldText(LightBlue));
    drawRules(
        20, 280,
        {QStringLiteral("Fractional part of decimal number rounded to n decimal places."),
         QStringLiteral("If discarded figure is 5 or more, previous figure increased by one.")},
        boldText(LightRed));
    draw::text(25, 210, QStringLiteral("Example."), underlinedText(Grey));
    // Worked through, the figure after the third place is 6, so the 5 before it goes up by one and
    // the answer is 1.996.
    drawRules(25, 230,
              {QStringLiteral("Decimal Number = 1.99567"), QStringLiteral("to 3 decimal places.")},
              plainText(Grey));
}

void NumberConversion::DrawSignificantFigures() {
    const SignificantFigures figures = correctToFigures(values.ConversionNumber, values.PlaceCount);
    // Comes before anything is drawn here, so when the field's change redraws the picture, this
    // outer call adds nothing to it.
    if (rewriteNumberField(vb::CStr(values.ConversionNumber)))
        return;
    draw::text(100, 70, QStringLiteral("Decimal Number....") + figures.numberText,
               boldText(LightBlue, 10));
    draw::text(100, 120, QStringLiteral("No significant figures selected ") + figures.figuresText,
               boldText(LightRed, 10));
    // Two numbers of thirty digits do not fit on one line: the upper end goes on a line of
    // its own below.
    const TextStyle rangeStyle = plainText(LightBlue);
    const QString range = QStringLiteral("Possible range of values ") + figures.low +
                          QStringLiteral(" to ") + figures.high;
    // The width is tested in the picture's own units: the text starts at PictureX(100) and must
    // end at least 5 units short of the right edge.
    if (PictureX(100) + RichTextWidth(range, rangeStyle.size, 0) <=
        TargetPicture().ScaleWidth() - 5) {
        draw::text(100, 90, range, rangeStyle);
    } else {
        draw::text(100, 90, QStringLiteral("Possible range of values ") + figures.low, rangeStyle);
        // At 14 units below the lower end of the range, this line still fits above the next text
        // at y 120.
        draw::text(100, 104, QStringLiteral("to ") + figures.high, rangeStyle);
    }
    draw::text(100, 150,
               QStringLiteral("Number corrected to ") + figures.figuresText +
                   QStringLiteral(" significant figures = ") + figures.corrected,
               boldText(Blue, 10));
    drawRules(20, 260,
              {QStringLiteral("The first significant figure is the"),
               QStringLiteral("first non zero number reading from the left."),
               QStringLiteral("The number is also rounded as necessary.")},
              boldText(Magenta));
    draw::text(25, 190, QStringLiteral("Example."), underlinedText(Grey));
    // Worked through, the fifth figure is the 5 and the one after it is 6, so the answer is
    // 6842.6.
    drawRules(
        25, 210,
        {QStringLiteral("Decimal Number = 6842.561"), QStringLiteral("to 5 significant figures.")},
        plainText(Grey));
}

// Converts the text as entered, not ExponentValue, so the result is not tied to the seven or so
// figures of a float. There is no call to rewriteNumberField, because Proc_1 and enterExponentText
// already put the stored text in the field.
void NumberConversion::DrawExponentToOrdinary() {
    draw::text(100, 70, QStringLiteral("Number in Exponent Form. ") + values.ExponentText,
               boldText(Green, 10));
    draw::text(100, 90,
               QStringLiteral("Ordinary = ") +
                   exponentToOrdinaryText(values.ExponentText).trimmed(),
               boldText(LightRed, 10));
    // By these rules 55E-4 becomes 0.0055, and 12.3E+6 becomes 12300000.
    drawRules(20, 260,
              {QStringLiteral("Conversion of number from Exponent to Ordinary form."),
               QStringLiteral("A negative exponent (E) value moves the decimal point"),
               QStringLiteral("n places to the left. Positive exponent n places to the right.")},
              boldText(LightBlue));
    draw::text(390, 160, QStringLiteral("Format of Exponent Values."), boldUnderlinedText(Black));
    drawRules(440, 175,
              {QStringLiteral("12.3E+6"), QStringLiteral("55E4."), QStringLiteral("55E-4."),
               QStringLiteral("-6.5E5."), QStringLiteral("6.5E-5.")},
              boldText(Black));
}

void NumberConversion::DrawStandardToOrdinary() {
    // A reference, so the changes made to base below are changes to the stored entry itself.
    double& base = values.StandardFormBase;
    const std::int16_t index = values.PlaceCount;
    if (base == 0)
        base = 1.23456;
    // Str leaves a space for the sign in front of a positive number, hence the trimming.
    QString baseText = vb::Str(base).trimmed();
    // A base such as 5 is refused here, as it has no figures after the point.
    if (!hasDecimalPoint(base)) {
        warnAfterRedraw(QStringLiteral("Error. Number you have input is. ") + baseText +
                            QStringLiteral("  which is not in standard form.\nThere should one "
                                           "digit before a decimal point, i.e. 6.4 or 1.234\n"
                                           "See topic Notes."),
                        QStringLiteral("Format error."));
        // Storing 0 drops the refused base. The next drawing finds the 0 and puts 1.23456 in its
        // place by the test above.
        base = 0;
        baseText = vb::CStr(base);
    }
    if (rewriteNumberField(vb::CStr(base)))
        return;
    const QString indexText = FormatDecimal(index, -1);
    draw::text(100, 50,
               QStringLiteral("Number in Standard Form = ") + baseText + QStringLiteral(" × 10"),
               boldText(Green, 10));
    // Set 5 units higher than the row and one unit after the 10, so that it reads as a power.
    draw::text(draw::afterLast(1), 45, indexText, boldText(LightRed));
    draw::text(150, 75, QStringLiteral("Index = ") + indexText, boldText(LightRed));

    const TextStyle expansion = boldText(LightBlue, 10);
    if (index < 0) {
        // Each factor is allowed 20 units, and a longer chain starts further left: an index of -4
        // gives (440 - 80) / 2 - 30 = 150, and -9 gives 100.
        const int width = 20 * std::abs(index);
        const auto start = static_cast<std::int16_t>((440 - width) / 2 - 30);
        draw::text(start, 95, QStringLiteral("= ") + baseText, expansion);
    } else {
        draw::text(190, 95, QStringLiteral("= ") + baseText, expansion);
    }
    // The sign of the index chooses between dividing and multiplying, and its size gives the
    // count: -3 draws ÷ 10 three times.
    drawTens(static_cast<std::int16_t>(std::abs(index)), index < 0, 5, 95, expansion);

    draw::text(100, 125, QStringLiteral("Ordinary form = ") + ordinaryOfStandardForm(base, index),
               boldText(Magenta, 10));
    drawRules(20, 260,
              {QStringLiteral("Conversion of number from Standard to Ordinary form."),
               QStringLiteral("Positive Power moves decimal point n places to the right."),
               QStringLiteral("Negative Power moves decimal point n places to the left.")},
              boldText(Blue));
    draw::text(525, 190, QStringLiteral("Example."), underlinedText(Grey));
    draw::text(525, 210, QStringLiteral("Decimal Number = 4.3"), plainText(Grey));
    draw::text(525, 225, QStringLiteral("index 4."), plainText(Grey));
    draw::text(525, 240, QStringLiteral("Equation Editor."), underlinedText(Grey));
    // Worked through, the point moves four places to the right and the answer is 43000.
    draw::text(525, 260, QStringLiteral("4.3 × 10^4"), plainText(Grey));
}

void NumberConversion::DrawOrdinaryToStandard() {
    // The text for the field, the mantissa and the index are all taken from this one result, so
    // the lines drawn below agree with each other.
    const StandardForm form = toStandardForm(values.OrdinaryValue);
    draw::text(100, 50,
               QStringLiteral("Number in Ordinary Form. ") +
                   vb::Str(vb::Val(form.numberText)).trimmed(),
               boldText(LightRed, 10));
    if (rewriteNumberField(form.numberText))
        return;
    const QString mantissa = vb::CStr(form.mantissa);
    draw::text(100, 110, QStringLiteral("Standard Form. ") + mantissa + QStringLiteral(" × 10"),
               boldText(Blue, 10));
    // Not trimmed, so a positive index keeps the space that Str leaves for its sign and stands a
    // little further from the 10 than a negative one.
    draw::text(draw::afterLast(1), 105, vb::Str(static_cast<std::int32_t>(form.index)),
               boldText(Blue));
    drawRules(20, 275,
              {QStringLiteral("Multiplying by a negative index is the"),
               QStringLiteral("same as dividing by positive index.")},
              boldText(Magenta));
    // With an index of 0 the number is its own mantissa, so there is no chain of tens to show.
    if (form.index != 0) {
        // Red goes with division and blue with multiplication.
        const TextStyle expansion = boldText(form.index < 0 ? Red : Blue, 10);
        draw::text(100, 80, QStringLiteral("= ") + mantissa, expansion);
        drawTens(static_cast<std::int16_t>(std::abs(form.index)), form.index < 0, 10, 80,
                 expansion);
    }
    // Drawn piece by piece because the powers are smaller and stand 3 units higher than the rest.
    // Each piece is placed from the one before, so their order must be kept.
    draw::text(450, 290, QStringLiteral("Note: 10"), boldText(Black));
    draw::text(draw::afterLast(), 287, QStringLiteral("0"), boldText(Black, 7));
    draw::text(draw::afterLast(5), 290, QStringLiteral("= 1 and 10"), boldText(Black));
    draw::text(draw::afterLast(), 287, QStringLiteral("1"), boldText(Black, 7));
    draw::text(draw::afterLast(5), 290, QStringLiteral("= 10"), boldText(Black));
    draw::text(25, 190, QStringLiteral("Example."), underlinedText(Grey));
    // Worked through, these are 4.625625 × 10^4, which would be drawn with four × 10, and 2.356 ×
    // 10^-1, drawn with one ÷ 10.
    draw::text(25, 210, QStringLiteral("Decimal Numbers = 46256.25  :  0.2356"), plainText(Grey));
}

KORVANE_WINDOW_FACTORY(NumberConversion)
