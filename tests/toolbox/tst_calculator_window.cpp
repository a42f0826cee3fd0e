// The calculator family through its members and the real value-entry dialog: the state right
// after opening, the example strip, an option click, full precision and leaving the window,
// an empty entry, the flag protocol with its option-click mend, and the list-of-values kind.
#include "common/framework/activation.h"
#include "common/shared_state.h"
#include "platform/forms/form.h"
#include "tests/support/calculator_fixture.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/value_entry_fixture.h"
#include "toolbox/ac/TB_RCcalc.h"
#include "toolbox/calculator_field_text.h"

#include <QImage>
#include <QMdiSubWindow>
#include <QTest>
#include <cstdlib>
#include <utility>

using korvane::test::chooseOption;
using korvane::test::clickFormatting;
using korvane::test::clickTest;
using korvane::test::fieldText;
using korvane::test::resultName;
using korvane::test::resultValue;

namespace {

using RCFixture = korvane::test::CalculatorFixture<TB_RCcalc>;

// The growth example of the RC calculator, entered through the dialog.
bool enterGrowthExample(TB_RCcalc& window) {
    return vb::test::enterValue(window, 0, QStringLiteral("100")) &&
           vb::test::enterValue(window, 1, QStringLiteral("1")) &&
           vb::test::enterValue(window, 2, QStringLiteral("1"), QStringLiteral("kOhms")) &&
           vb::test::enterValue(window, 3, QStringLiteral("1"), QStringLiteral("msec"));
}

// A number member cut down to what the family does for it: the shared digit table filled at
// load.
class DigitWindow : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_DigitWindow"); }
    DigitWindow()
        : CalculatorWindow({.name = formName(), .fillsDigitArray = true}) {
        setOptions({{.caption = QStringLiteral("Only"), .title = QStringLiteral("Digits.")}});
    }
};

// A member whose value buttons recalculate: the result shows the count of calculations.
class RecalculatingWindow : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_Recalculating"); }
    RecalculatingWindow()
        : CalculatorWindow({.name = formName(), .buttonRecalculates = true}) {
        setOptions({{.caption = QStringLiteral("Only"),
                     .inputs = {{QStringLiteral("N"), Quantity::DecimalNumber, N}},
                     .results = results(&RecalculatingWindow::count)}});
    }
    double N = 0;
    mutable int calculations = 0;

private:
    std::optional<CalculatorResults> count() const {
        ++calculations;
        return CalculatorResults{{QStringLiteral("Calculations"), QString::number(calculations)}};
    }
};

// A member with one field of each sign and zero rule.
class RulesWindow : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_RulesWindow"); }
    RulesWindow()
        : CalculatorWindow({.name = formName()}) {
        setOptions(
            {{.caption = QStringLiteral("Only"),
              .inputs = {{QStringLiteral("Signed I"), Quantity::Current, SignedCurrent, false},
                         {QStringLiteral("Magnitude I"), Quantity::Current, Magnitude},
                         {QStringLiteral("Addend V"), Quantity::Voltage, Addend, false, nullptr,
                          true},
                         {QStringLiteral("Divisor V"), Quantity::Voltage, Divisor, false}},
              .results = results(&RulesWindow::none)}});
    }
    double SignedCurrent = 0, Magnitude = 0, Addend = 7, Divisor = 7;

private:
    std::optional<CalculatorResults> none() const { return CalculatorResults{}; }
};

// A calculation with a count held as an Integer, beside a decimal value.
class WholeNumberWindow : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_WholeNumberWindow"); }
    WholeNumberWindow()
        : CalculatorWindow({.name = formName()}) {
        setOptions({{.caption = QStringLiteral("Only"),
                     .inputs = {{QStringLiteral("Count N"), Quantity::DecimalNumber, Count},
                                {QStringLiteral("Value X"), Quantity::DecimalNumber, Value}},
                     .results = results(&WholeNumberWindow::none)}});
    }
    std::int16_t Count = 3;
    double Value = 3;

private:
    std::optional<CalculatorResults> none() const { return CalculatorResults{}; }
};

// A member whose note picture fails half way (no picture to measure its column on) and whose
// second option draws whole.
class FailingNoteWindow : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_FailingNoteWindow"); }
    FailingNoteWindow()
        : CalculatorWindow({.name = formName()}) {
        setOptions({{.caption = QStringLiteral("Failing"),
                     .title = QStringLiteral("Failing."),
                     .draw = note(&FailingNoteWindow::DrawFailing)},
                    {.caption = QStringLiteral("Whole"),
                     .title = QStringLiteral("Whole."),
                     .draw = note(&FailingNoteWindow::DrawWhole)}});
    }
    bool drewPastTheColumn = false;

private:
    void DrawFailing() {
        CurrentPicture = nullptr;
        noteColumn(10, {QStringLiteral("A remark.")}, RemarkText);
        drewPastTheColumn = true;
    }
    void DrawWhole() { noteColumn(10, {QStringLiteral("A remark.")}, RemarkText); }
};

// The rows of ink in a widget as drawn: the first and the last that differ from its top row.
std::pair<int, int> inkRows(QWidget& widget) {
    const QImage image = widget.grab().toImage();
    const QRgb background = image.pixel(0, 0);
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

// A second child window, to take the activation from the calculator.
class OtherWindow : public vb::Form {
public:
    OtherWindow()
        : Form(QStringLiteral("OtherWindow"), Kind::Child) {}
};

} // namespace

class TestCalculatorWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rightAfterOpening();
    void testShowsTheExampleThenTheNotice();
    void anOptionClickEmptiesFieldsAndValues();
    void anOptionClickIsNoEntryWhenTheFlagWasLeftOff();
    void formattingTwiceGivesTwoDecimalsAgain();
    void leavingTheWindowSwitchesFullPrecisionOffWithoutRedrawing();
    void anEmptyEntryChangesNothing();
    void openingAgainKeepsTheOneInstance();
    void theFlagIsOffOnlyWhileTheDialogIsOpen();
    void numberMembersFillTheDigitTable();
    void aRecalculatingButtonCalculatesOnItsClick();
    void aFixedSizeWindowOffersNoMaximiseOrBorderSizing();
    void aMaximisedWindowIsSetUpInFull();
    void fieldsShowTheNumberWorkedWith_data();
    void fieldsShowTheNumberWorkedWith();
    void aSignedFieldTakesAMinusFromKeysAndKeypad();
    void aMagnitudeFieldTakesNoMinus();
    void anAddendTakesZeroAsEntered();
    void aWholeNumberInputRefusesAFraction_data();
    void aWholeNumberInputRefusesAFraction();
    void valuesStandMidwayInTheirFields();
    void aLongEntryIsBrokenOverRowsInItsField();
    void aNoteThatStopsSaysSo();
};

void TestCalculatorWindow::rightAfterOpening() {
    RCFixture fixture;
    TB_RCcalc& window = fixture.open();
    QCOMPARE(resultName(window), QStringLiteral("Result"));
    QCOMPARE(resultValue(window), QString());
    for (int i = 0; i < 4; ++i)
        QCOMPARE(fieldText(window, i), QString());
    QCOMPARE(window.TestInputBox->Caption(), rightsNotice());
    QVERIFY(window.SelectOption[0].Value());
    QCOMPARE(window.Frame3D1->Caption(), QStringLiteral("Voltage Charge Across C at Any Instant."));
    QCOMPARE(window.Width(), 8070.0);
    QCOMPARE(window.ScaleHeight(), 5595.0);
    QCOMPARE(window.Picture1->ScaleWidth(), 337.0);
    QCOMPARE(window.Picture1->ScaleHeight(), 113.0);
    QCOMPARE(IgnoreInputChange, True);
    for (int button = 1; button <= 7; ++button)
        QVERIFY(!fixture.toolbar->Buttons(button).Visible());
}

void TestCalculatorWindow::testShowsTheExampleThenTheNotice() {
    RCFixture fixture;
    TB_RCcalc& window = fixture.open();
    const QString example = QStringLiteral("V = 100V : C = 1µF : R = 1kOhms : t = 1ms");
    clickTest(window);
    QCOMPARE(window.TestInputBox->Caption(), example);
    clickTest(window);
    QCOMPARE(window.TestInputBox->Caption(), rightsNotice());
    clickTest(window);
    QCOMPARE(window.TestInputBox->Caption(), example);
    // Choosing a calculation starts again with its example.
    chooseOption(window, 1);
    QCOMPARE(window.TestInputBox->Caption(), rightsNotice());
    clickTest(window);
    QCOMPARE(window.TestInputBox->Caption(), QStringLiteral("R = 5kOhms : C = 0.1µF"));
}

void TestCalculatorWindow::anOptionClickEmptiesFieldsAndValues() {
    RCFixture fixture;
    TB_RCcalc& window = fixture.open();
    QVERIFY(enterGrowthExample(window));
    QCOMPARE(resultValue(window), QStringLiteral("63.21V"));
    chooseOption(window, 1);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(fieldText(window, i), QString());
    QCOMPARE(resultValue(window), QString());
    // The name goes with its value: "Voltage after 1ms" would name no result here.
    QCOMPARE(resultName(window), QString());
    QVERIFY(!window.SelectButton[2].isVisibleTo(&window));
    QCOMPARE(window.R, 0.0);
    QCOMPARE(window.C, 0.0);
    // Back in the first calculation every input starts again from 0.
    chooseOption(window, 0);
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("100")));
    QCOMPARE(resultName(window), QStringLiteral("Voltage after "));
    QCOMPARE(resultValue(window), QString());
    QCOMPARE(fieldText(window, 3), QString());
}

void TestCalculatorWindow::anOptionClickIsNoEntryWhenTheFlagWasLeftOff() {
    RCFixture fixture;
    TB_RCcalc& window = fixture.open();
    QVERIFY(enterGrowthExample(window));
    // As a calculation that leaves early leaves it: the next caption change would count as
    // an entry.
    IgnoreInputChange = False;
    chooseOption(window, 1);
    // Had the emptied captions been taken as entries, the time constant would have been
    // calculated and named.
    QCOMPARE(resultName(window), QString());
    QCOMPARE(resultValue(window), QString());
    QCOMPARE(fieldText(window, 0), QString());
}

void TestCalculatorWindow::formattingTwiceGivesTwoDecimalsAgain() {
    RCFixture fixture;
    TB_RCcalc& window = fixture.open();
    QVERIFY(enterGrowthExample(window));
    clickFormatting(window);
    QCOMPARE(FullPrecision, True);
    QCOMPARE(resultValue(window), QStringLiteral("63.21206V"));
    QCOMPARE(fieldText(window, 2), QStringLiteral("1k")); // fields keep their text
    clickFormatting(window);
    QCOMPARE(FullPrecision, False);
    QCOMPARE(resultValue(window), QStringLiteral("63.21V"));
}

void TestCalculatorWindow::leavingTheWindowSwitchesFullPrecisionOffWithoutRedrawing() {
    RCFixture fixture;
    fixture.registry.add(QStringLiteral("OtherWindow"),
                         [] { return std::make_unique<OtherWindow>(); });
    TB_RCcalc& window = fixture.open();
    QVERIFY(enterGrowthExample(window));
    clickFormatting(window);
    QCOMPARE(resultValue(window), QStringLiteral("63.21206V"));
    vb::Form* other = fixture.registry.form(QStringLiteral("OtherWindow"));
    other->Show();
    vb::test::runPendingEvents();
    QCOMPARE(FullPrecision, False);
    QCOMPARE(resultValue(window), QStringLiteral("63.21206V"));
    fixture.registry.unload(QStringLiteral("OtherWindow"));
}

void TestCalculatorWindow::anEmptyEntryChangesNothing() {
    RCFixture fixture;
    TB_RCcalc& window = fixture.open();
    QVERIFY(enterGrowthExample(window));
    QVERIFY(vb::test::clickValueButton(window, 0) != nullptr);
    QVERIFY(vb::test::confirm());
    vb::test::runPendingEvents();
    QCOMPARE(fieldText(window, 0), QStringLiteral("100V"));
    QCOMPARE(window.V, 100.0);
    QCOMPARE(resultValue(window), QStringLiteral("63.21V"));
}

void TestCalculatorWindow::openingAgainKeepsTheOneInstance() {
    RCFixture fixture;
    TB_RCcalc& window = fixture.open();
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("100")));
    TB_RCcalc& again = fixture.open();
    QCOMPARE(&again, &window);
    QCOMPARE(fieldText(again, 0), QStringLiteral("100V")); // not loaded afresh
}

void TestCalculatorWindow::theFlagIsOffOnlyWhileTheDialogIsOpen() {
    RCFixture fixture;
    TB_RCcalc& window = fixture.open();
    QCOMPARE(IgnoreInputChange, True);
    QVERIFY(vb::test::clickValueButton(window, 1) != nullptr);
    QCOMPARE(IgnoreInputChange, False);
    QCOMPARE(CurrentInputLabel.data(), &window.InputLabel[1]);
    QCOMPARE(InputType, QStringLiteral("Capacitance."));
    QVERIFY(vb::test::cancel());
    vb::test::runPendingEvents();
    QCOMPARE(IgnoreInputChange, True);
    // A caption the program writes now is no entry.
    window.InputLabel[1].SetCaption(QStringLiteral("5µF"));
    QCOMPARE(window.C, 0.0);
    QCOMPARE(resultName(window), QStringLiteral("Result"));
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("2")));
    QCOMPARE(window.C, 2e-6);
    QCOMPARE(IgnoreInputChange, True); // set again at the end of the calculation
}

void TestCalculatorWindow::numberMembersFillTheDigitTable() {
    ResetSharedState();
    {
        RCFixture fixture;
        fixture.open();
        QCOMPARE(DigitArray[10], QString());
    }
    korvane::test::CalculatorFixture<DigitWindow> fixture;
    DigitWindow& window = fixture.open();
    QCOMPARE(DigitArray[0], QStringLiteral("00000"));
    QCOMPARE(DigitArray[10], QStringLiteral("A1010"));
    QCOMPARE(DigitArray[15], QStringLiteral("F1111"));
    QCOMPARE(window.Frame3D1->Caption(), QStringLiteral("Digits."));
    QVERIFY(!window.SelectButton[0].isVisibleTo(&window)); // no inputs: no value rows
}

void TestCalculatorWindow::aRecalculatingButtonCalculatesOnItsClick() {
    {
        korvane::test::CalculatorFixture<RecalculatingWindow> fixture;
        RecalculatingWindow& window = fixture.open();
        QCOMPARE(window.calculations, 0);
        QVERIFY(vb::test::clickValueButton(window, 0) != nullptr);
        QCOMPARE(window.calculations, 1);
        QCOMPARE(resultValue(window), QStringLiteral("1"));
        QCOMPARE(IgnoreInputChange, False); // the dialog is open: the next caption is an entry
        QVERIFY(vb::test::cancel());
        vb::test::runPendingEvents();
    }
    // The other members calculate only when a value arrives (one program, so one fixture at
    // a time).
    RCFixture rc;
    TB_RCcalc& member = rc.open();
    QVERIFY(vb::test::clickValueButton(member, 0) != nullptr);
    QCOMPARE(resultName(member), QStringLiteral("Result"));
    QVERIFY(vb::test::cancel());
}

void TestCalculatorWindow::aFixedSizeWindowOffersNoMaximiseOrBorderSizing() {
    RCFixture fixture;
    TB_RCcalc& window = fixture.open();
    const QMdiSubWindow* sub = window.subWindow();
    QVERIFY(!window.Sizable());
    QVERIFY(!sub->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!sub->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QCOMPARE(sub->minimumSize(), sub->maximumSize());
}

// However it came to be maximised, a change of calculation sets up everything it shows (title,
// notes, buttons, fields), and entries are worked out as in the normal state.
void TestCalculatorWindow::aMaximisedWindowIsSetUpInFull() {
    RCFixture fixture;
    TB_RCcalc& window = fixture.open();
    const QSize normalSize(static_cast<int>(window.Width()), static_cast<int>(window.Height()));
    window.SetWindowState(vb::Form::WindowStates::Maximized);
    QCOMPARE(window.WindowState(), vb::Form::WindowStates::Maximized);
    chooseOption(window, 1);
    QCOMPARE(window.Frame3D1->Caption(), window.options()[1].title);
    QCOMPARE(window.SelectButton[0].Caption(), QStringLiteral("Resistance R"));
    QCOMPARE(window.SelectButton[1].Caption(), QStringLiteral("Capacitance C"));
    QVERIFY(!window.SelectButton[2].isVisibleTo(&window));
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("1"), QStringLiteral("kOhms")));
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("1"), QStringLiteral("nF")));
    QCOMPARE(fieldText(window, 0), QStringLiteral("1k"));
    QCOMPARE(resultValue(window), QStringLiteral("1µs"));
    window.SetWindowState(vb::Form::WindowStates::Normal);
    QCOMPARE(QSize(static_cast<int>(window.Width()), static_cast<int>(window.Height())),
             normalSize);
}

// A field shows the number the member works with, with every digit, and one value reads alike
// in its field and in a caption that formats the same value.
void TestCalculatorWindow::fieldsShowTheNumberWorkedWith_data() {
    QTest::addColumn<Quantity>("quantity");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("field");
    QTest::newRow("whole number past a Single's digits")
        << Quantity::PositiveIntegerNumber << 123456789.0 << "123456789";
    QTest::newRow("32-bit whole number")
        << Quantity::PositiveIntegerNumber << 4294967295.0 << "4294967295";
    QTest::newRow("negative whole number")
        << Quantity::IntegerNumber << -123456789.0 << "(-123456789)";
    QTest::newRow("10^15 in full, not 1E+15")
        << Quantity::PositiveDecimalNumber << 1e15 << "1000000000000000";
    QTest::newRow("a Single's fraction as the dialog writes it")
        << Quantity::PositiveDecimalNumber << double(123.456f) << "123.456";
    QTest::newRow("a double's fraction") << Quantity::DecimalNumber << 125.479 << "125.479";
    QTest::newRow("a unit value with the figures it was entered with")
        << Quantity::Frequency << 159.155 << "159.155Hz";
    QTest::newRow("entered figures past a prefix") << Quantity::Resistance << 1001.0 << "1.001k";
    QTest::newRow("entered figures below a prefix") << Quantity::Voltage << 0.999 << "999mV";
    QTest::newRow("entered figures that the unit's rounding would take to the next prefix")
        << Quantity::Resistance << 999.996 << "999.996R";
    QTest::newRow("a value the unit's text already reads as")
        << Quantity::Resistance << 4700.0 << "4.70k";
    // A value whose unit text rounds it far from itself, or to nothing, still shows its figures
    // and its sign; a text in a prefix that reads 0 says nothing of its power and stays.
    QTest::newRow("an angle two decimals would read as twice itself")
        << Quantity::Angle << 0.0053 << "0.0053°";
    QTest::newRow("an angle two decimals would read as 0, with its minus")
        << Quantity::Angle << -0.001 << "-0.001°";
    QTest::newRow("a small resistance with the figures entered")
        << Quantity::Resistance << 0.003541 << "0.003541R";
    // Small resistances in three figures, as a worked one beside them shows (0.000600R).
    QTest::newRow("a milliohm in three figures") << Quantity::Resistance << 0.001 << "0.00100R";
    QTest::newRow("a hundredth of an ohm in three figures")
        << Quantity::Resistance << 0.01 << "0.0100R";
    // An entry so tiny that its plain digits would run over the field and the result's name.
    QTest::newRow("the smallest Single angle in exponent form")
        << Quantity::Angle << 1.1754943508222875e-38 << "1.175494E-38°";
    QTest::newRow("a tiny negative angle in exponent form")
        << Quantity::Angle << -2.5e-20 << "-2.5E-20°";
    QTest::newRow("a small angle still plain") << Quantity::Angle << 0.00001234 << "0.00001234°";
    // Metres of a length held in centimetres take the figures; a time whose figures have no end
    // in hours or minutes reads in the seconds it is held in.
    QTest::newRow("metres with the centimetres typed")
        << Quantity::Length << 12345.37 << "123.4537m";
    QTest::newRow("metres that read as typed") << Quantity::Length << 12345.0 << "123.45m";
    QTest::newRow("seconds that are no short number of hours")
        << Quantity::Time << 12345.0 << "12345s";
    QTest::newRow("seconds that are no short number of minutes")
        << Quantity::Time << 100.0625 << "100.0625s";
    QTest::newRow("hours with their figures") << Quantity::Time << 4050.0 << "1.125hours";
    QTest::newRow("minutes that read as typed") << Quantity::Time << 90.0 << "1.50mins";
}

void TestCalculatorWindow::fieldsShowTheNumberWorkedWith() {
    QFETCH(Quantity, quantity);
    QFETCH(double, value);
    QFETCH(QString, field);
    QCOMPARE(calculatorFieldText(quantity, value), field);
    // A list member's plain field: two decimals, every whole digit.
    QCOMPARE(plainDecimalField(1000000.123), QStringLiteral("1000000.12"));
    QCOMPARE(plainDecimalField(1e15), QStringLiteral("1000000000000000"));
}

void TestCalculatorWindow::aSignedFieldTakesAMinusFromKeysAndKeypad() {
    korvane::test::CalculatorFixture<RulesWindow> fixture;
    RulesWindow& window = fixture.open();
    // The keypad's "-" on an empty box starts a negative number.
    QVERIFY(vb::test::clickValueButton(window, 0) != nullptr);
    QVERIFY(vb::test::pressKeypad(QStringLiteral("-")));
    QVERIFY(vb::test::typeKeys(QStringLiteral(".5")));
    QCOMPARE(vb::test::openInputForm()->InputValue->Text(), QStringLiteral("-.5"));
    QVERIFY(vb::test::confirm());
    vb::test::runPendingEvents();
    QCOMPARE(window.SignedCurrent, -0.5);
    QCOMPARE(fieldText(window, 0), QStringLiteral("-500mA"));
    // A typed "-" is taken as well, though the keyword types none elsewhere.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("-2")));
    QCOMPARE(window.SignedCurrent, -2.0);
    QCOMPARE(fieldText(window, 0), QStringLiteral("-2A"));
    // After digits the keypad's "-" changes the number's sign, and a second press on a lone
    // "-" takes it away again.
    QVERIFY(vb::test::clickValueButton(window, 0) != nullptr);
    QVERIFY(vb::test::pressKeypad(QStringLiteral("-")));
    QVERIFY(vb::test::pressKeypad(QStringLiteral("-")));
    QCOMPARE(vb::test::openInputForm()->InputValue->Text(), QString());
    QVERIFY(vb::test::typeKeys(QStringLiteral("3")));
    QVERIFY(vb::test::pressKeypad(QStringLiteral("-")));
    QVERIFY(vb::test::confirm());
    vb::test::runPendingEvents();
    QCOMPARE(window.SignedCurrent, -3.0);
}

void TestCalculatorWindow::aMagnitudeFieldTakesNoMinus() {
    korvane::test::CalculatorFixture<RulesWindow> fixture;
    RulesWindow& window = fixture.open();
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("2")));
    QVERIFY(vb::test::clickValueButton(window, 1) != nullptr);
    QVERIFY(!vb::test::pressKeypad(QStringLiteral("-"))); // switched off
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Input not accepted."), vb::vbOK,
                        QStringLiteral("The key \"-\" could not be typed here"));
    QVERIFY(vb::test::typeKeys(QStringLiteral("-5")));
    QVERIFY(vb::test::confirm());
    QVERIFY(boxes.allAnswered());
    QVERIFY(vb::test::cancel());
    vb::test::runPendingEvents();
    QCOMPARE(window.Magnitude, 2.0);
    QCOMPARE(fieldText(window, 1), QStringLiteral("2A"));
}

// 0 V is replaced by 1 V only where a formula divides by the voltage.
void TestCalculatorWindow::anAddendTakesZeroAsEntered() {
    korvane::test::CalculatorFixture<RulesWindow> fixture;
    RulesWindow& window = fixture.open();
    {
        vb::test::MessageBoxResponder noBoxes;
        QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("0")));
        QVERIFY(noBoxes.shown().isEmpty());
    }
    QCOMPARE(window.Addend, 0.0);
    QCOMPARE(fieldText(window, 2), QStringLiteral("0µV"));
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Input changed."), vb::vbOK,
                        QStringLiteral("adjusted to 1V"));
    QVERIFY(vb::test::enterValue(window, 3, QStringLiteral("0")));
    QVERIFY(boxes.allAnswered());
    QCOMPARE(window.Divisor, 1.0);
}

void TestCalculatorWindow::aWholeNumberInputRefusesAFraction_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("a half") << "2.5";
    QTest::newRow("a fraction that rounds to 0") << "0.4";
}

// A count held as an Integer is never rounded unsaid (2.5 to 2, 0.4 to 0): the fraction is
// refused in words and the count in force stays, in the field too. A decimal input beside it
// takes the same fraction as typed.
void TestCalculatorWindow::aWholeNumberInputRefusesAFraction() {
    QFETCH(QString, typed);
    korvane::test::CalculatorFixture<WholeNumberWindow> fixture;
    WholeNumberWindow& window = fixture.open();
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("7")));
    QCOMPARE(window.Count, std::int16_t{7});
    const QString field = fieldText(window, 0);
    {
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(QStringLiteral("Input not accepted."), vb::vbOK,
                            QStringLiteral("This value is taken in whole numbers only"));
        QVERIFY(vb::test::enterValue(window, 0, typed));
        QVERIFY(boxes.allAnswered());
    }
    QCOMPARE(window.Count, std::int16_t{7});
    QCOMPARE(fieldText(window, 0), field);
    vb::test::MessageBoxResponder noBoxes;
    QVERIFY(vb::test::enterValue(window, 1, typed));
    QVERIFY(noBoxes.shown().isEmpty());
    QCOMPARE(window.Value, typed.toDouble());
}

// A value and a result stand midway between the top and the foot of their fields.
void TestCalculatorWindow::valuesStandMidwayInTheirFields() {
    RCFixture fixture;
    TB_RCcalc& window = fixture.open();
    QVERIFY(enterGrowthExample(window));
    for (vb::Label* field :
         {&window.InputLabel[0], &window.InputLabel[2], &window.Resultvalue[0]}) {
        const auto [first, last] = inkRows(*field);
        QVERIFY2(first >= 0, qPrintable(field->Caption()));
        const int above = first;
        const int below = field->height() - 1 - last;
        QVERIFY2(std::abs(above - below) <= 2,
                 qPrintable(QStringLiteral("%1: %2 rows above, %3 below")
                                .arg(field->Caption())
                                .arg(above)
                                .arg(below)));
    }
}

// An entry wider than its field is broken over rows, as a long result is: nothing is cut. (A
// field of a window with several shows at most a 64-bit whole number with its sign and
// brackets; thirty digits are more than that.)
void TestCalculatorWindow::aLongEntryIsBrokenOverRowsInItsField() {
    korvane::test::CalculatorFixture<RulesWindow> fixture;
    RulesWindow& window = fixture.open();
    vb::Label& field = window.InputLabel[0];
    const double normalHeight = field.Height();
    field.SetCaption(QString(30, u'7'));
    QVERIFY(field.WordWrap());
    QVERIFY(field.Height() > normalHeight);
    QVERIFY(field.TextHeight() <= field.Height());
    // It grows no further than the next field's top.
    QVERIFY(field.Top() + field.Height() <= window.InputLabel[1].Top());
    field.SetCaption(QStringLiteral("2A"));
    QVERIFY(!field.WordWrap());
    QCOMPARE(field.Height(), normalHeight);
}

// A note picture that stops on an error is said, not swallowed: the window keeps the error
// for the probe and the sweeps, and a note drawn whole afterwards clears it.
void TestCalculatorWindow::aNoteThatStopsSaysSo() {
    korvane::test::CalculatorFixture<FailingNoteWindow> fixture;
    FailingNoteWindow& window = fixture.open();
    QVERIFY(!window.drewPastTheColumn);
    QCOMPARE(window.drawingStoppedBy(), QStringLiteral("error 91, Object variable not set"));
    chooseOption(window, 1);
    QCOMPARE(window.drawingStoppedBy(), QString());
}

KORVANE_TEST_MAIN(TestCalculatorWindow)
#include "tst_calculator_window.moc"
