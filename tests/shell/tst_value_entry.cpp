// Opening the value-entry dialog for a value button, and the range limits of entered values.
#include "common/framework/value_entry.h"
#include "common/shared_state.h"
#include "platform/forms/label.h"
#include "platform/values/number_text.h"
#include "shell/input_form.h"
#include "tests/support/error_number.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/value_entry_fixture.h"

#include <QTest>
#include <limits>
#include <memory>

using namespace vb::test;

namespace {

// The start of the message as far as the limit. The tests append the limit as the field would show
// it, such as "100" or "(-100)".
const QString Restricted =
    QStringLiteral("Your input value is out of range and has been restricted to ");
const QString Greater =
    QStringLiteral("Your input value is out of range and must be greater than ");

} // namespace

// LimitInput() works through shared variables: the label it rewrites, the input type or dialog
// heading it formats by, and the flag that silences change handling. Each test sets those it
// depends on, and init() resets the label and the flag.
class TestValueEntry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void openInputFormSetsTheDialogUp();
    void openInputFormWithoutTheButtonOpensNothing();
    void limitModes_data();
    void limitModes();
    void passingValueLeavesEverythingAlone();
    void limitFormatsByTheDialogHeading();
    void limitedEntryThroughTheDialog();
    void limitWithoutTheDialogUsesTheInputType();
    void wholeNumberVariables();
    void valuesThatAreNotFinite();
    void limitBetween_data();
    void limitBetween();

private:
    // Runs LimitInput on a Single with "Decimal No." as the keyword, the field showing "old".
    QString limitDecimal(float& value, double limit, std::int16_t mode);

    // Owns the window that field_ points into, so field_ is valid only as long as the fixture
    // lives.
    std::unique_ptr<ValueEntryFixture> fixture_;
    vb::Label* field_ = nullptr;
};

void TestValueEntry::init() {
    fixture_ = std::make_unique<ValueEntryFixture>();
    field_ = &fixture_->window().InputLabel[0];
    // A marker text: a field still reading "old" after a call was not rewritten.
    field_->SetCaption(QStringLiteral("old"));
    // LimitInput() takes no label; it writes its correction to the one named here.
    CurrentInputLabel = field_;
    // A correction leaves this flag set, so it must be cleared before the next test.
    IgnoreInputChange = False;
}

void TestValueEntry::cleanup() {
    // Cleared first, because the label goes away with the fixture's window.
    field_ = nullptr;
    fixture_.reset();
}

void TestValueEntry::openInputFormSetsTheDialogUp() {
    ValueEntryWindow& window = fixture_->window();
    window.setInput(2, QStringLiteral("Ib"), QStringLiteral("Current."), 1);
    // The opener finds the button through this variable. Without it the call ends in error 91, as
    // the next test shows.
    CurrentForm = &window;
    OpenInputForm(QStringLiteral("Current."), 2);
    // Returns the dialog if one is loaded and null if not, so looking does not load it.
    InputForm* dialog = InputForm::loadedInstance();
    QVERIFY(dialog != nullptr);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->Input_Value_Box->Caption(), QStringLiteral("Ib"));
    QCOMPARE(dialog->Heading->Caption(), QStringLiteral("Current."));
    // The heading set the unit buttons at once, inside the opener.
    QCOMPARE(dialog->MultOption(2)->Caption(), QStringLiteral("mA"));
    // Both boxes start empty instead of carrying over the button's present value.
    QCOMPARE(dialog->InputValue->Text(), QString());
    QCOMPARE(dialog->OutputValue->Caption(), QString());
}

void TestValueEntry::openInputFormWithoutTheButtonOpensNothing() {
    CurrentForm = &fixture_->window();
    // Error 340 is Visual Basic's number for a control array element that does not exist; the
    // window has no value button 9.
    QCOMPARE(errorNumber([] { OpenInputForm(QStringLiteral("Voltage."), 9); }), 340);
    QCOMPARE(InputForm::loadedInstance(), nullptr);
    CurrentForm.clear();
    // Error 91 stands for an object variable that is not set. The index 0 is not at fault here,
    // the missing current form is. Neither failure leaves a dialog loaded.
    QCOMPARE(errorNumber([] { OpenInputForm(QStringLiteral("Voltage."), 0); }), 91);
    QCOMPARE(InputForm::loadedInstance(), nullptr);
}

QString TestValueEntry::limitDecimal(float& value, double limit, std::int16_t mode) {
    InputType = QStringLiteral("Decimal No.");
    QString shown;
    // The responder notes the box instead of showing it, and the previous one is put back after
    // the call. The result is "title: prompt", or an empty string if no box came up.
    const vb::MessageBoxResponder previous =
        vb::setMessageBoxResponder([&shown](const vb::MessageBoxRequest& request) {
            // Appending means that two boxes in one call would run together and fail the
            // comparison with a single message.
            shown += request.title + QStringLiteral(": ") + request.prompt;
            return vb::MessageBoxAnswer{};
        });
    LimitInput(value, limit, mode);
    vb::setMessageBoxResponder(previous);
    return shown;
}

void TestValueEntry::limitModes_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("limit");
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("result");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("field");

    // Ends in ": " because limitDecimal() joins title and prompt that way.
    const QString title = QStringLiteral("Input range limited.: ");
    // Modes -1 and 1 keep the magnitude within the limit, and the limit itself passes. The value's
    // sign is carried over, so -150 becomes -100. Negative numbers are shown in brackets, both in
    // the message and in the field.
    QTest::newRow("-1: 150 restricted to 100")
        << -1 << 100.0 << 150.0f << 100.0f << title + Restricted + "100"
        << "100";
    QTest::newRow("-1: -150 restricted to -100")
        << -1 << 100.0 << -150.0f << -100.0f << title + Restricted + "(-100)"
        << "(-100)";
    QTest::newRow("-1: 100 passes") << -1 << 100.0 << 100.0f << 100.0f << ""
                                    << "old";
    QTest::newRow("-1: -100 passes") << -1 << 100.0 << -100.0f << -100.0f << ""
                                     << "old";
    QTest::newRow("1 limits as -1") << 1 << 100.0 << 101.0f << 100.0f << title + Restricted + "100"
                                    << "100";
    // Mode 0 passes the limit itself; a value below it is raised to it, and says so.
    QTest::newRow("0: 0 becomes 1") << 0 << 1.0 << 0.0f << 1.0f << title + Restricted + "1"
                                    << "1";
    QTest::newRow("0: 0.5 becomes 1") << 0 << 1.0 << 0.5f << 1.0f << title + Restricted + "1"
                                      << "1";
    // Mode 0 wants a magnitude of at least the limit and keeps the sign: -0.5 goes to -1, not to
    // 1. Zero, having no sign, goes to the positive limit.
    QTest::newRow("0: -0.5 becomes -1") << 0 << 1.0 << -0.5f << -1.0f << title + Restricted + "(-1)"
                                        << "(-1)";
    QTest::newRow("0: 1 passes") << 0 << 1.0 << 1.0f << 1.0f << ""
                                 << "old";
    QTest::newRow("0: -1 passes") << 0 << 1.0 << -1.0f << -1.0f << ""
                                  << "old";
    QTest::newRow("0: 7 passes") << 0 << 1.0 << 7.0f << 7.0f << ""
                                 << "old";
    // Mode 2 also wants a magnitude of at least the limit, but a correction lands on the positive
    // limit whatever the sign: both 3 and -3 become 10.
    QTest::newRow("2: 3 becomes 10") << 2 << 10.0 << 3.0f << 10.0f << title + Restricted + "10"
                                     << "10";
    QTest::newRow("2: -3 becomes 10") << 2 << 10.0 << -3.0f << 10.0f << title + Restricted + "10"
                                      << "10";
    QTest::newRow("2: -20 passes by its magnitude") << 2 << 10.0 << -20.0f << -20.0f << ""
                                                    << "old";
    // Mode 3 compares the signed value and does not accept the limit itself, unlike mode 4 further
    // down, which does. That is why 0 against a limit of 0 brings the message although the number
    // stays the same.
    QTest::newRow("3: 5 passes") << 3 << 0.0 << 5.0f << 5.0f << ""
                                 << "old";
    QTest::newRow("3: -2 becomes 0") << 3 << 0.0 << -2.0f << 0.0f << title + Restricted + "0"
                                     << "0";
    QTest::newRow("3: 0 brings the message and stays 0")
        << 3 << 0.0 << 0.0f << 0.0f << title + Restricted + "0"
        << "0";
    // A value set to its limit is never set without a word.
    QTest::newRow("4: -2 becomes 0 with the message")
        << 4 << 0.0 << -2.0f << 0.0f << title + Restricted + "0"
        << "0";
    // A Single is compared with its limit as a Single holds it: 6.28 is 6.2800002 either way.
    QTest::newRow("-1: the limit itself passes in single precision")
        << -1 << 6.28 << 6.28f << 6.28f << ""
        << "old";
    // As a Single, 0.7 is about 0.69999999, slightly below the Double 0.7. Compared as Doubles it
    // would be taken for too small and corrected with a message.
    QTest::newRow("2: the limit itself passes in single precision")
        << 2 << 0.7 << 0.7f << 0.7f << ""
        << "old";
    QTest::newRow("4: 0 passes") << 4 << 0.0 << 0.0f << 0.0f << ""
                                 << "old";
    // The magnitude 50 is far beyond the limit 1, and still there is no correction and no message.
    QTest::newRow("an unknown mode changes nothing") << 7 << 1.0 << -50.0f << -50.0f << ""
                                                     << "old";
}

void TestValueEntry::limitModes() {
    QFETCH(int, mode);
    QFETCH(double, limit);
    QFETCH(float, value);
    QFETCH(float, result);
    QFETCH(QString, message);
    QFETCH(QString, field);
    // The value is passed by reference and corrected in place, so the comparison below sees what
    // LimitInput() left in it.
    const QString shown = limitDecimal(value, limit, static_cast<std::int16_t>(mode));
    QCOMPARE(value, result);
    QCOMPARE(shown, message);
    QCOMPARE(field_->Caption(), field);
}

void TestValueEntry::passingValueLeavesEverythingAlone() {
    float value = 50;
    int changes = 0;
    // Counts how often the label reports a new caption, which shows a rewrite even if the text
    // came out the same.
    connect(field_, &vb::Label::Change, this, [&changes] { ++changes; });
    limitDecimal(value, 100, -1);
    QCOMPARE(IgnoreInputChange, False);
    QCOMPARE(field_->Caption(), QStringLiteral("old"));
    QCOMPARE(changes, 0);
    // A correction sets IgnoreInputChange before it rewrites the field, which is ignored.
    value = 500;
    limitDecimal(value, 100, -1);
    // The flag is still set after the call. The label did report its change, but the window's
    // results were not worked out again.
    QCOMPARE(IgnoreInputChange, True);
    QCOMPARE(changes, 1);
    QCOMPARE(fixture_->window().resultsCount(), 0);
}

void TestValueEntry::limitFormatsByTheDialogHeading() {
    ValueEntryWindow& window = fixture_->window();
    window.setInput(0, QStringLiteral("R"), QStringLiteral("Resistance."), 1);
    // The click opens the dialog, whose heading then takes precedence over InputType.
    QVERIFY(clickValueButton(window, 0) != nullptr);
    InputType = QStringLiteral("Decimal No."); // the heading, not InputType, decides
    // Set again after the click, so that the correction goes to the label checked below.
    CurrentInputLabel = field_;
    MessageBoxResponder boxes;
    // 5000 is over the limit of 1000. Under the heading "Resistance." the limit reads "1k"; as a
    // plain decimal number it would not carry the suffix.
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK, Restricted + "1k");
    float value = 5000;
    LimitInput(value, 1000, -1);
    QCOMPARE(value, 1000.0f);
    QCOMPARE(field_->Caption(), QStringLiteral("1k"));

    // A capacitance variable holds farads.
    InputForm::loadedInstance()->Heading->SetCaption(QStringLiteral("Capacitance."));
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK, Restricted + "1nF");
    double farads = 1e-12;
    // Mode 0 raises 1e-12 to the limit 1e-9, which the capacitance heading shows as 1nF.
    LimitInput(farads, 1e-9, 0);
    QCOMPARE(field_->Caption(), QStringLiteral("1nF"));
    QVERIFY(boxes.allAnswered());
}

void TestValueEntry::limitedEntryThroughTheDialog() {
    ValueEntryWindow& window = fixture_->window();
    window.setInput(1, QStringLiteral("n"), QStringLiteral("Decimal No."), 20,
                    QStringLiteral("20"));
    // The window applies this limit when the value arrives from the dialog: a magnitude of 100 at
    // most.
    window.setLimit(1, 100, -1);
    MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK, Restricted + "100");
    QVERIFY(enterValue(window, 1, QStringLiteral("150")));
    QVERIFY(boxes.allAnswered());
    QCOMPARE(window.value(1), 100.0f);
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("100"));
    // One calculation for the whole entry, although the field was written twice, first with 150
    // and then with the correction.
    QCOMPARE(window.resultsCount(), 1);
    QCOMPARE(InputForm::loadedInstance(), nullptr);

    // Within the limit: no box, the value as entered.
    QVERIFY(enterValue(window, 1, QStringLiteral("-99")));
    QCOMPARE(window.value(1), -99.0f);
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("(-99)"));
}

void TestValueEntry::limitWithoutTheDialogUsesTheInputType() {
    InputType = QStringLiteral("Voltage.");
    MessageBoxResponder boxes;
    // With no dialog loaded there is no heading to read, so the unit comes from InputType: 30 is
    // cut to 12 and shown as "12V".
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK, Restricted + "12V");
    float value = 30;
    LimitInput(value, 12, 1);
    QCOMPARE(field_->Caption(), QStringLiteral("12V"));
    QCOMPARE(InputForm::loadedInstance(), nullptr); // not loaded to read its heading
}

void TestValueEntry::wholeNumberVariables() {
    InputType = QStringLiteral("Integer No.");
    MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK, Restricted + "(-50)");
    // A 16-bit variable is corrected like a Single: the magnitude 80 exceeds 50, and the sign is
    // kept.
    std::int16_t small = -80;
    LimitInput(small, 50, -1);
    QCOMPARE(small, std::int16_t{-50});
    QCOMPARE(field_->Caption(), QStringLiteral("(-50)"));
    // A correction the variable cannot hold is error 6; the variable keeps its value.
    std::int16_t tooSmall = 5;
    // Mode 0 would raise 5 to 40000, but a 16-bit integer ends at 32767. Error 6 is Visual Basic's
    // overflow.
    QCOMPARE(errorNumber([&] { LimitInput(tooSmall, 40000, 0); }), 6);
    QCOMPARE(tooSmall, std::int16_t{5});
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK, Restricted + "0");
    std::int32_t large = -3;
    // Mode 4 lets nothing below the limit through, here with a 32-bit variable: -3 becomes 0.
    LimitInput(large, 0, 4);
    QCOMPARE(large, 0);
}

void TestValueEntry::valuesThatAreNotFinite() {
    InputType = QStringLiteral("Decimal No.");
    MessageBoxResponder boxes;
    float notANumber = std::numeric_limits<float>::quiet_NaN();
    // A comparison with NaN is false either way, so it does not count as beyond the limit and
    // passes without a message.
    LimitInput(notANumber, 100, -1);
    // NaN is not equal to itself, so the check asks for the property instead of comparing values.
    QVERIFY(std::isnan(notANumber));
    QCOMPARE(field_->Caption(), QStringLiteral("old"));
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK, Restricted + "100");
    float infinite = std::numeric_limits<float>::infinity();
    // Infinity is greater than any limit and is cut to 100 like an ordinary number.
    LimitInput(infinite, 100, -1);
    QCOMPARE(infinite, 100.0f);
}

void TestValueEntry::limitBetween_data() {
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("field"); // "old": no message, the field untouched

    // A range on one side of 0, which the magnitude modes cannot express.
    QTest::newRow("below a negative range") << -12.0 << -3.0 << -15 << -12 << "(-12)";
    // A value outside moves to the nearer end: 2 lies above -3 and becomes -3, while -15 in the
    // row before becomes -12.
    QTest::newRow("above a negative range") << -12.0 << -3.0 << 2 << -3 << "(-3)";
    // The ends belong to the range, so -3 passes untouched.
    QTest::newRow("inside") << -12.0 << -3.0 << -3 << -3 << "old";
    QTest::newRow("above a range across 0") << -9.0 << 4.0 << 8 << 4 << "4";
    QTest::newRow("a range of one value") << 0.0 << 0.0 << 5 << 0 << "0";
}

void TestValueEntry::limitBetween() {
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(int, value);
    QFETCH(int, result);
    QFETCH(QString, field);
    InputType = QStringLiteral("Integer No.");
    MessageBoxResponder boxes;
    // A box is announced only for the rows that correct. It must be announced before the call that
    // brings it up.
    if (field != QStringLiteral("old"))
        boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK, Restricted + field);
    std::int32_t whole = value;
    LimitInputBetween(whole, low, high);
    QCOMPARE(whole, result);
    QCOMPARE(field_->Caption(), field);
    // The first box must have been used up before the second is announced, or one call could
    // answer for both.
    QVERIFY(boxes.allAnswered());
    // A Single is held the same way.
    if (field != QStringLiteral("old"))
        boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK, Restricted + field);
    // The field already shows the result of the first call, so this run checks the number and the
    // box.
    float single = static_cast<float>(value);
    LimitInputBetween(single, low, high);
    QCOMPARE(single, static_cast<float>(result));
    QVERIFY(boxes.allAnswered());
}

KORVANE_TEST_MAIN(TestValueEntry)
#include "tst_value_entry.moc"
