// The square root and rounding calculator.
#include "toolbox/unlisted/TB_Rounding.h"

#include "common/drawing/rich_text.h"
#include "common/drawing/sketch.h"
#include "common/format/number_format.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "platform/forms/event_handler.h"
#include "platform/values/number_text.h"
#include "platform/values/val.h"
#include "platform/values/whole_numbers.h"
#include "toolbox/calculator_text_styles.h"
#include "toolbox/unlisted/rounding_calculations.h"

namespace {

constexpr int MostPlaces = 6;
const QString SquareRootName = QStringLiteral("Square root of N ");

} // namespace

TB_Rounding::TB_Rounding()
    : CalculatorWindow({.name = formName(),
                        .caption = QStringLiteral("Square Roots and Number Rounding"),
                        .choiceTitle = QStringLiteral("Calculate."),
                        .optionClearsNames = false,
                        .buttonRecalculates = true}) {
    Label1 = new vb::Label(Frame3D3);
    Label1->SetName(QStringLiteral("Label1"));
    Label1->SetFontName(QStringLiteral("Arial"));
    Label1->SetFontSize(8);
    Label1->SetBackStyle(0); // on the frame's own colour
    Label1->SetCaption(QStringLiteral("Decimal Places"));
    Label1->Move(120, 1020, 1815, 255);
    Combo1 = new vb::ComboBox(Frame3D3);
    Combo1->SetName(QStringLiteral("Combo1"));
    Combo1->SetFontName(QStringLiteral("Arial"));
    Combo1->SetFontSize(8);
    Combo1->Move(2160, 960, 855, 300);
    connect(Combo1, &vb::ComboBox::Click, this,
            [this] { vb::runEventHandler([this] { Combo1_Click(); }); });

    setOptions({
        {.caption = QStringLiteral("Square Root"),
         .title = QStringLiteral("Determine the Square Root of a Number."),
         .draw = note(&TB_Rounding::DrawSquareRoot),
         .example = QStringLiteral("Square root 2.54"),
         .inputs = {{QStringLiteral("Decimal No."), Quantity::PositiveDecimalNumber, DecimalNumber,
                     true, &plainDecimalField}},
         .results = results(&TB_Rounding::squareRoot)},
        // Rounding keeps the sign, so its dialog offers one; its field shows every digit
        // entered (InputLabel_Change).
        {.caption = QStringLiteral("Rounding"),
         .title = QStringLiteral("Round a Number to n Decimal Places."),
         .draw = note(&TB_Rounding::DrawRounding),
         .example = QStringLiteral("Number to be rounded 123.123456789"),
         .inputs = {{QStringLiteral("Decimal No."), Quantity::DecimalNumber, DecimalNumber, false}},
         .results = results(&TB_Rounding::rounded)},
    });
}

void TB_Rounding::fillPlacesBox() {
    for (int places = 1; places <= MostPlaces; ++places)
        Combo1->AddItem(FormatValue(static_cast<float>(places), 0));
}

// The number the value dialog has just entered; none when there is no dialog to read it from
// or its text is beyond a Double: the field then keeps no number of its own.
std::optional<double> TB_Rounding::dialogEntry() {
    std::optional<double> entry;
    vb::skipOnError([&] { entry = enteredValue(); });
    return entry;
}

// The box gets its items after the square root's set-up; it stays hidden with no text.
void TB_Rounding::Form_Load() {
    DecimalNumber = 0;
    DecimalPlaces = 1;
    CalculatorWindow::Form_Load();
    fillPlacesBox();
}

// The result is named before the set-up, from the places last chosen.
void TB_Rounding::SelectOption_Click(int index) {
    Combo1->Clear();
    fillPlacesBox();
    Resultsbox[0].SetCaption(index == 0 ? SquareRootName : roundingName(DecimalPlaces));
    CalculatorWindow::SelectOption_Click(index);
}

// Rounding shows the places box and puts its first item, "1", in it as a choice of the
// item, so that the box, the result's name and its value agree.
void TB_Rounding::SetupCalculation(int index) {
    CalculatorWindow::SetupCalculation(index);
    const bool rounding = index == 1;
    Label1->SetVisible(rounding);
    Combo1->SetVisible(rounding);
    if (rounding)
        Combo1->SetListIndex(0);
}

void TB_Rounding::InputLabel_Change(int index) {
    if (SelectedCalculation != 1) {
        // An empty or refused entry leaves no number to take the root of: no result until
        // one is entered, rather than the root of a 0 nobody typed.
        if (IgnoreInputChange == 0 && index == 0)
            NumberEntered = dialogEntry().has_value();
        CalculatorWindow::InputLabel_Change(index);
        return;
    }
    if (IgnoreInputChange != 0)
        return;
    if (index == 0) {
        if (const std::optional<double> entry = dialogEntry()) {
            DecimalNumber = *entry;
            NumberEntered = true;
            InputLabel[0].SetCaption(vb::CStr(DecimalNumber));
        }
    }
    Proc_1();
}

void TB_Rounding::Combo1_Click() {
    DecimalPlaces = vb::CInt(vb::Val(Combo1->Text()));
    Proc_1();
}

// A radical over N, then "= n when N = n²" beside it.
void TB_Rounding::DrawSquareRoot() {
    draw::step(PrintSquareRoot, 100, 47, 8, QString(), Black, 0, QStringLiteral("N"), 1);
    draw::text(133, 47, QStringLiteral("= n when N = n²"), FormulaText);
}

void TB_Rounding::DrawRounding() {
    XOffset = 0;
    YScale = 1.28f;
    draw::text(33, 27, QStringLiteral("Fractional part of decimal number rounded"), FormulaText);
    draw::text(33, 40, QStringLiteral("to n decimal places."), FormulaText);
    draw::text(33, 53, QStringLiteral("If the discarded figure is 5 or more, the"), FormulaText);
    draw::text(33, 67, QStringLiteral("previous figure is increased by one."), FormulaText);
}

std::optional<CalculatorResults> TB_Rounding::squareRoot() const {
    YScale = 1;
    if (!NumberEntered)
        return CalculatorResults{{SquareRootName, {}}};
    return roundingSquareRootResults(DecimalNumber);
}

std::optional<CalculatorResults> TB_Rounding::rounded() const {
    YScale = 1;
    if (!NumberEntered)
        return CalculatorResults{{roundingName(DecimalPlaces), {}}};
    return roundingResults(DecimalNumber, DecimalPlaces);
}

KORVANE_WINDOW_FACTORY(TB_Rounding)
