// The value-entry dialog driven as a user drives it: set-up by keyword, the key filter, the
// keypad, unit buttons, the commit with its corrections, and abandoning the entry.
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/framework/quantity_keyword.h"
#include "common/shared_state.h"
#include "platform/values/number_text.h"
#include "shell/input_form.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/value_entry_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>
#include <memory>

using namespace vb::test;

namespace {

// The captions of the visible unit buttons, joined by "|".
QString visibleUnits(const InputForm& dialog) {
    // The buttons are numbered from 1. With none visible the result is an empty string, which is
    // how the rows of setUpByKeyword_data write "no buttons".
    QStringList captions;
    for (int i = 1; i <= 3; ++i) {
        if (dialog.MultOption(i)->Visible())
            captions << dialog.MultOption(i)->Caption();
    }
    return captions.join(QLatin1Char('|'));
}

// The captions of the enabled keypad keys, in key order ("Delete" written as "<").
QString enabledKeys(const InputForm& dialog) {
    // Keys come out by index, not by place on the keypad: digits, then A to F, then the point, the
    // minus and Delete, then G to Z. An exponent keypad therefore reads "0123456789E.-", and
    // expected strings have to follow that order.
    QString keys;
    for (int key = 0; key < InputForm::DigitKeyCount; ++key) {
        if (dialog.Digits[key].Enabled())
            keys +=
                key == InputForm::DeleteKey ? QStringLiteral("<") : dialog.Digits[key].Caption();
    }
    return keys;
}

// Inserts text into the value box past the key filter, as a paste or a drop does.
void pasteText(const QString& text) {
    // The text goes straight into the line edit inside the value box, at its caret, without any
    // key event. The dialog must be open, as the result of openInputForm is used unchecked.
    openInputForm()->InputValue->findChild<QLineEdit*>()->insert(text);
}

} // namespace

// Each test prepares a numbered field of a calling window (name, keyword, value and shown text),
// opens the dialog from that field's button, and enters text by typed keys, keypad clicks or
// paste. It then checks the two ends of the path: what the dialog shows while the entry goes on,
// and what the window has received after OK, Enter or a cancel. Message boxes must be announced
// before the step that raises them. The fixture is rebuilt for every test, so fields and counts
// start afresh, but shared flags such as NewLines and FullPrecision live outside this class.
class TestInputForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void layoutAndLoadedState();
    void setUpByKeyword_data();
    void setUpByKeyword();
    void everyKeywordPreviewsByItsFormatter_data();
    void everyKeywordPreviewsByItsFormatter();
    void typedKeysAreFiltered_data();
    void typedKeysAreFiltered();
    void refusedKeyStillEnablesUnitButtons();
    void pastedTextIsFilteredAsTyped();
    void valueBoxStopsAtItsLimit_data();
    void valueBoxStopsAtItsLimit();
    void capacitanceInNanofarads();
    void velocityTypedInMetresPerSecond();
    void unitButtonsScaleTheTypedValue_data();
    void unitButtonsScaleTheTypedValue();
    void aSmallDecimalKeepsItsFigures_data();
    void aSmallDecimalKeepsItsFigures();
    void keypadAppendsNegatesAndDeletes();
    void keypadMinusAppendsForExponents();
    void deleteKeyFollowsTheBox_data();
    void deleteKeyFollowsTheBox();
    void keypadTextThatIsNoNumberIsRefused_data();
    void keypadTextThatIsNoNumberIsRefused();
    void typedTextThatIsNoNumberShowsNoPreview_data();
    void typedTextThatIsNoNumberShowsNoPreview();
    void labelsBreakBetweenWords();
    void minimisingCancelsTheEntry();
    void refusedKeysAreNeverSilentlyDropped_data();
    void refusedKeysAreNeverSilentlyDropped();
    void everyRefusedKeyIsNamed_data();
    void everyRefusedKeyIsNamed();
    void anEntryOfRefusedKeysOnlyIsTold();
    void enterConfirmsAfterAUnitClick();
    void typedUnitPrefixChoosesTheUnit_data();
    void typedUnitPrefixChoosesTheUnit();
    void editsAfterAUnitPrefixActOnTypeableText_data();
    void editsAfterAUnitPrefixActOnTypeableText();
    void zeroIsCorrectedToOne_data();
    void zeroIsCorrectedToOne();
    void anglesAreLimited_data();
    void anglesAreLimited();
    void sameFieldTextStillReachesTheWindow();
    void fieldShowsTheFiguresEntered_data();
    void fieldShowsTheFiguresEntered();
    void previewHonoursFullPrecision();
    void openingAgainStartsAFreshEntry();
    void enterCommitsAsOkDoes();
    void emptyBoxClosesWithoutWriting();
    void cancelWritesNothing();
    void escapeCancelsAndWritesNothing();
    void opensOverTheMiddleOfTheMainWindow();
    void anotherWindowBecomingActiveWritesNothing();
    void numberOutsideTheSingleRangeIsRefused_data();
    void numberOutsideTheSingleRangeIsRefused();
    void screenshot();

private:
    // Owns the calling window. window_ only points into it and is valid from the end of init until
    // cleanup.
    std::unique_ptr<ValueEntryFixture> fixture_;
    ValueEntryWindow* window_ = nullptr;
};

void TestInputForm::init() {
    // The window belongs to the fixture, so the fixture has to exist before its address is taken.
    fixture_ = std::make_unique<ValueEntryFixture>();
    window_ = &fixture_->window();
    // NewLines is shared state rather than part of this class, so it is set before each test. Two
    // line breaks are also what zeroIsCorrectedToOne expects ahead of its closing "See CHANGING
    // VALUES" sentence.
    NewLines = QStringLiteral("\n\n");
}

void TestInputForm::cleanup() {
    // The pointer is cleared before its owner goes, so it never points at a destroyed window.
    window_ = nullptr;
    fixture_.reset();
}

void TestInputForm::layoutAndLoadedState() {
    // The field's name becomes the caption of the box around the entry and its keyword the
    // heading. The current value, 12, is not copied into the value box: the box opens empty, as
    // checked below.
    window_->setInput(1, QStringLiteral("Vs"), QStringLiteral("Voltage."), 12);
    InputForm* dialog = clickValueButton(*window_, 1);
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->Caption(), QStringLiteral("Parameters"));
    QCOMPARE(dialog->ScaleWidth(), 5730.0);
    QCOMPARE(dialog->ScaleHeight(), 3495.0);
    QCOMPARE(dialog->Input_Value_Box->Caption(), QStringLiteral("Vs"));
    QCOMPARE(dialog->Heading->Caption(), QStringLiteral("Voltage."));
    QCOMPARE(dialog->InputValue->Text(), QString());
    QCOMPARE(dialog->OutputValue->Caption(), QString());
    QCOMPARE(dialog->Message->Caption(), QString());
    // Keypad captions and places.
    QCOMPARE(dialog->Digits[0].Caption(), QStringLiteral("0"));
    // The keypad index is not a character code. 0 to 15 run from "0" to "F", and the remaining
    // letters start at 19 with "G", so "Z" is 19 + 19 = 38. Delete sits between the two groups at
    // 18.
    QCOMPARE(dialog->Digits[15].Caption(), QStringLiteral("F"));
    QCOMPARE(dialog->Digits[18].Caption(), QStringLiteral("Delete"));
    QCOMPARE(dialog->Digits[19].Caption(), QStringLiteral("G"));
    QCOMPARE(dialog->Digits[38].Caption(), QStringLiteral("Z"));
    QCOMPARE(dialog->Digits[9].Left(), 3360.0);
    QCOMPARE(dialog->Digits[18].Width(), 615.0);
    QCOMPARE(dialog->Digits[23].Left(), 5160.0);
    QCOMPARE(dialog->Digits[24].Top(), 1440.0);
    QCOMPARE(dialog->MultOption(3)->Top(), 2760.0);
    // Unit buttons wait for the first key; "Delete" for the first keypad key.
    for (int i = 1; i <= 3; ++i)
        QVERIFY(!dialog->MultOption(i)->Enabled());
    // Delete would appear here as "<". Its absence proves that it is greyed while the box is
    // empty, and no letter key is enabled for a voltage.
    QCOMPARE(enabledKeys(*dialog), QStringLiteral("0123456789.-"));
}

// Each row gives a keyword and the dialog it must produce: the visible unit captions as
// visibleUnits joins them, the enabled keys as enabledKeys lists them, and the hint line. The
// keywords include their final full stop, which is part of what is matched.
void TestInputForm::setUpByKeyword_data() {
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("hint");

    // These two sets cover the decimal keywords; the whole-number and number-base rows further
    // down spell out their own keys.
    const QString noMinus = QStringLiteral("0123456789.");
    const QString all = QStringLiteral("0123456789.-");
    QTest::newRow("resistance: three units, no minus key") << "Resistance."
                                                           << "Ohms|kOhms|Mohms" << noMinus << "";
    // Only two captions are expected, so the third button must be hidden and not merely greyed:
    // visibleUnits skips hidden buttons but would list a greyed one.
    QTest::newRow("weight and velocity show two buttons") << "Weight."
                                                          << "grams|kg" << noMinus << "";
    // The first button stands for the unit a bare number is read in, so m/s has to come first
    // although the window itself is given cm/s.
    QTest::newRow("velocity in the m/s the pages show") << "Velocity."
                                                        << "m/s|cm/s" << noMinus << "";
    QTest::newRow("voltage keeps the minus key") << "Voltage."
                                                 << "Volts|mVolts|µVolts" << all << "";
    QTest::newRow("positive voltage: same buttons, no minus")
        << "Positive Voltage."
        << "Volts|mVolts|µVolts" << noMinus << "";
    // This is about the keypad alone. A minus typed on the keyboard is refused for a current, as
    // typedKeysAreFiltered shows.
    QTest::newRow("current keeps its keypad minus") << "Current."
                                                    << "Amps|mA|µA" << all << "";
    QTest::newRow("capacitance in microfarads") << "Capacitance."
                                                << "µF|nF|pF" << noMinus << "";
    QTest::newRow("time shows the two-line hint")
        << "Time."
        << "sec|msec|µsec" << noMinus << "1 minute = 60 seconds\n1 hour = 3600 seconds.";
    // The reverse of the current: no minus on the keypad, yet a typed minus is accepted. The
    // keypad set and the key filter are separate rules and have to be changed separately.
    QTest::newRow("density: no buttons, no minus key") << "Density."
                                                       << "" << noMinus << "";
    QTest::newRow("temperature: no buttons") << "Temperature C."
                                             << "" << all << "";
    QTest::newRow("newton: plain multipliers")
        << "Newton."
        << "Positive Decimal No. × 1|Positive Decimal No. × 10|Positive Decimal No. × 100"
        << noMinus << "";
    QTest::newRow("money") << "Money."
                           << "Currency × 1|Currency × 10|Currency × 100" << noMinus << "";
    QTest::newRow("integer: no point") << "Integer No."
                                       << "Integer No. × 1|Integer No. × 10|Integer No. × 100"
                                       << "0123456789-"
                                       << "";
    QTest::newRow("positive integer: neither point nor minus")
        << "Positive Integer No."
        << "Positive Integer No. × 1|Positive Integer No. × 10|Positive Integer No. × 100"
        << "0123456789"
        << "";
    // E is the one letter enabled. The minus stays because it serves the exponent as well, as in
    // 2E-3.
    QTest::newRow("exponent enables E only") << "Exponent No."
                                             << ""
                                             << "0123456789E.-"
                                             << "";
    QTest::newRow("binary: 0 and 1") << "Binary No."
                                     << ""
                                     << "01"
                                     << "";
    QTest::newRow("mixed binary keeps the point") << "Mixed Binary No."
                                                  << ""
                                                  << "01."
                                                  << "";
    QTest::newRow("octal: no 8 or 9") << "Octal."
                                      << ""
                                      << "01234567."
                                      << "";
    QTest::newRow("hexadecimal: A to F") << "Hexadecimal."
                                         << ""
                                         << "0123456789ABCDEF."
                                         << "";
    // A keyword written in another case is not recognised. It opens without unit buttons and with
    // the unrestricted decimal keypad, not with those of "Resistance.".
    QTest::newRow("keywords compare case and full stop") << "resistance."
                                                         << "" << all << "";
}

void TestInputForm::setUpByKeyword() {
    QFETCH(QString, keyword);
    QFETCH(QString, units);
    QFETCH(QString, keys);
    QFETCH(QString, hint);
    // The field's value, 1, plays no part in these checks; only the keyword decides what is set
    // up.
    window_->setInput(0, QStringLiteral("X"), keyword, 1);
    InputForm* dialog = clickValueButton(*window_, 0);
    QVERIFY(dialog != nullptr);
    QCOMPARE(visibleUnits(*dialog), units);
    QCOMPARE(enabledKeys(*dialog), keys);
    QCOMPARE(dialog->Message->Caption(), hint);
}

// The expected texts come from the formatters themselves, so the rows check which formatter a
// keyword leads to and in what unit it is fed, not how that formatter writes a number.
void TestInputForm::everyKeywordPreviewsByItsFormatter_data() {
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("preview");

    // "21" typed, in the keyword's base unit (microfarads for a capacitance, m/s for a
    // velocity).
    const float value = 21;
    QTest::newRow("Resistance.") << "Resistance." << FormatResistance(value);
    QTest::newRow("Weight.") << "Weight." << FormatMass(value);
    QTest::newRow("Density.") << "Density." << FormatDensity(value);
    QTest::newRow("Speed.") << "Speed." << FormatSpeedMph(value);
    QTest::newRow("Distance.") << "Distance." << FormatMiles(value);
    // The box is in m/s and the formatter takes cm/s, so the typed 21 must reach it as 21 × 100 =
    // 2100. Without the factor the preview would be a hundred times too small.
    QTest::newRow("Velocity.") << "Velocity." << FormatVelocity(value * 100);
    QTest::newRow("Voltampere.") << "Voltampere." << FormatApparentPower(value);
    QTest::newRow("Voltage.") << "Voltage." << FormatVoltage(value);
    QTest::newRow("Positive Voltage.") << "Positive Voltage." << FormatVoltage(value);
    QTest::newRow("Current.") << "Current." << FormatCurrent(value);
    QTest::newRow("Amps/Volt.") << "Amps/Volt." << FormatTransconductance(value);
    QTest::newRow("Amp Hours.") << "Amp Hours." << FormatAmpHours(value);
    // The box counts in microfarads and the formatter takes farads, hence 21e-6 for a typed 21.
    QTest::newRow("Capacitance.") << "Capacitance." << FormatCapacitance(21e-6f);
    QTest::newRow("Inductance.") << "Inductance." << FormatInductance(value);
    QTest::newRow("Frequency.") << "Frequency." << FormatFrequency(value, 0);
    QTest::newRow("Power.") << "Power." << FormatPower(value);
    QTest::newRow("Time.") << "Time." << FormatTime(value);
    QTest::newRow("Flux.") << "Flux." << FormatFlux(value);
    // The second argument tells related keywords apart: the decimal rows pass 0 and the integer
    // rows -1, and below "Temperature C." passes -1 where "Temperature F." passes 0. Mixing them
    // up would go unnoticed if the rows shared one call.
    QTest::newRow("Decimal No.") << "Decimal No." << FormatDecimal(value, 0);
    QTest::newRow("Positive Decimal No.") << "Positive Decimal No." << FormatDecimal(value, 0);
    QTest::newRow("Integer No.") << "Integer No." << FormatDecimal(value, -1);
    QTest::newRow("Positive Integer No.") << "Positive Integer No." << FormatDecimal(value, -1);
    QTest::newRow("Newton.") << "Newton." << FormatForce(value);
    QTest::newRow("Area.") << "Area." << FormatArea(value);
    QTest::newRow("Length.") << "Length." << FormatLength(value);
    QTest::newRow("Volume.") << "Volume." << FormatVolume(value);
    QTest::newRow("Cubed.") << "Cubed." << FormatVolume(value);
    QTest::newRow("Money.") << "Money." << FormatMoney(value);
    QTest::newRow("Temperature C.") << "Temperature C." << FormatTemperature(value, -1);
    QTest::newRow("Temperature F.") << "Temperature F." << FormatTemperature(value, 0);
    QTest::newRow("Angle.") << "Angle." << FormatAngle(value);
    QTest::newRow("Positive Angle.") << "Positive Angle." << FormatAngle(value);
    // "21" leaves only "1" in a binary box, since the 2 is refused, so both binary rows expect the
    // preview of 1. The mixed form is handed over as text, the plain one as a number.
    QTest::newRow("Binary No.") << "Binary No." << FormatBinary(1);
    QTest::newRow("Mixed Binary No.") << "Mixed Binary No." << FormatMixedBinary("1");
    // The octal formatter gets the number 21, that is the typed digits as they stand and not
    // converted from base 8. The hexadecimal one gets the text, because its digits may be letters.
    QTest::newRow("Octal.") << "Octal." << FormatOctal(value);
    QTest::newRow("Hexadecimal.") << "Hexadecimal." << FormatHex("21");
    QTest::newRow("Exponent No.") << "Exponent No." << FormatScientific(value);
}

void TestInputForm::everyKeywordPreviewsByItsFormatter() {
    QFETCH(QString, keyword);
    QFETCH(QString, preview);
    // The field starts at 0, so a preview that wrongly took the field's old value instead of the
    // typed one would not match.
    window_->setInput(0, QStringLiteral("X"), keyword, 0);
    InputForm* dialog = clickValueButton(*window_, 0);
    QVERIFY(dialog != nullptr);
    // The binary keywords refuse "2" and take the "1" that follows.
    typeKeys(QStringLiteral("21"));
    QCOMPARE(dialog->OutputValue->Caption(), preview);
}

// Each row types keys and gives the text that must be left in the box and the preview of that
// text. A refused key is dropped alone and the keys after it still count, so "4a7x" leaves "47".
void TestInputForm::typedKeysAreFiltered_data() {
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("preview");

    QTest::newRow("letters refused where digits are expected") << "Resistance."
                                                               << "4a7x"
                                                               << "47"
                                                               << "47R";
    QTest::newRow("resistance refuses a typed minus") << "Resistance."
                                                      << "-4.7"
                                                      << "4.7"
                                                      << "4.70R";
    // The keypad offers a minus for this keyword, but the typed one is refused, so 5A and not a
    // negative current is previewed.
    QTest::newRow("current refuses a typed minus") << "Current."
                                                   << "-5"
                                                   << "5"
                                                   << "5A";
    // Density writes a negative number in brackets, where a voltage shows a bare sign as in -5V.
    QTest::newRow("density accepts a typed minus") << "Density."
                                                   << "-5"
                                                   << "-5"
                                                   << "(-5)g/cm³";
    // The filter changes the letter to upper case as it enters the box, so the box and the preview
    // agree on "A".
    QTest::newRow("hexadecimal a enters as A") << "Hexadecimal."
                                               << "a"
                                               << "A"
                                               << "Ah";
    QTest::newRow("hexadecimal refuses g") << "Hexadecimal."
                                           << "1fg"
                                           << "1F"
                                           << "1Fh";
    QTest::newRow("exponent e enters as E") << "Exponent No."
                                            << "1e3"
                                            << "1E3"
                                            << "1.00E+03";
    // With the x dropped the digits close up: 2x5 becomes 25, previewed as 2.50E+01.
    QTest::newRow("exponent refuses other letters") << "Exponent No."
                                                    << "2x5"
                                                    << "25"
                                                    << "2.50E+01";
    // "2E" lacks the digits of its exponent and is no number yet, so the preview stays empty
    // instead of showing the 2.
    QTest::newRow("exponent shows nothing while the text is unfinished") << "Exponent No."
                                                                         << "2e"
                                                                         << "2E"
                                                                         << "";
    // The 2 is dropped from 1021, which leaves 101. The preview fills that up to eight places:
    // 00000101.
    QTest::newRow("binary takes 0 and 1") << "Binary No."
                                          << "1021"
                                          << "101"
                                          << "00000101";
    // The box keeps the text exactly as typed, while the preview drops the outer zeros that carry
    // no value: 0101.100 is shown as 101.1.
    QTest::newRow("mixed binary writes the shortest text") << "Mixed Binary No."
                                                           << "0101.100"
                                                           << "0101.100"
                                                           << "101.1";
    // 8 and 9 are not octal digits, so 1789 leaves 17. The preview adds the base mark to those
    // digits without converting them.
    QTest::newRow("octal refuses 8 and 9") << "Octal."
                                           << "1789"
                                           << "17"
                                           << "17o";
    // Backspace takes away the 2 and the 3 follows the 1, giving 13. It is an edit and must get
    // through the filter although it is not a digit.
    QTest::newRow("backspace edits at the caret") << "Voltage."
                                                  << "12\b3"
                                                  << "13"
                                                  << "13V";
    // The filter judges keys one at a time, so the second point gets into the box. Only the check
    // of the whole text finds that 1.2.3 is not a number, and the preview then shows nothing.
    QTest::newRow("a text OK refuses previews nothing") << "Voltage."
                                                        << "1.2.3"
                                                        << "1.2.3"
                                                        << "";
    // The sign is allowed and the point is not, so -1.5 leaves -15. The value differs from the
    // typed one tenfold, which is why OK tells the user about refused keys before it takes such a
    // number.
    QTest::newRow("integer refuses the point") << "Integer No."
                                               << "-1.5"
                                               << "-15"
                                               << "(-15)";
}

void TestInputForm::typedKeysAreFiltered() {
    QFETCH(QString, keyword);
    QFETCH(QString, keys);
    QFETCH(QString, box);
    QFETCH(QString, preview);
    window_->setInput(0, QStringLiteral("X"), keyword, 1);
    InputForm* dialog = clickValueButton(*window_, 0);
    QVERIFY(dialog != nullptr);
    // The keys go through the same filter that a user's typing meets. pasteText would bypass that
    // route and is judged as one whole text instead.
    typeKeys(keys);
    QCOMPARE(dialog->InputValue->Text(), box);
    QCOMPARE(dialog->OutputValue->Caption(), preview);
}

// One rule for an empty box, however it came to be empty: the unit buttons, which have no
// number to scale, are greyed; a number in the box enables them.
void TestInputForm::refusedKeyStillEnablesUnitButtons() {
    // A refused key leaves the box empty and so leaves the buttons greyed. They follow the text in
    // the box, not the fact that a key was pressed.
    window_->setInput(0, QStringLiteral("R"), QStringLiteral("Resistance."), 100);
    InputForm* dialog = clickValueButton(*window_, 0);
    QVERIFY(dialog != nullptr);
    // Writes the three buttons as one string, "+" for enabled and "-" for greyed, so that one
    // comparison shows exactly which button is wrong.
    const auto enabled = [dialog] {
        QString states;
        for (int i = 1; i <= 3; ++i)
            states += dialog->MultOption(i)->Enabled() ? u'+' : u'-';
        return states;
    };
    QCOMPARE(enabled(), QStringLiteral("---")); // at opening
    typeKeys(QStringLiteral("x"));
    QCOMPARE(dialog->InputValue->Text(), QString());
    QCOMPARE(enabled(), QStringLiteral("---")); // after a refused key
    typeKeys(QStringLiteral("4"));
    QCOMPARE(enabled(), QStringLiteral("+++"));
    typeKeys(QStringLiteral("\b"));
    QCOMPARE(dialog->InputValue->Text(), QString());
    QCOMPARE(enabled(), QStringLiteral("---")); // emptied by Backspace
    // The keypad is clicked directly to show that text arriving by that way switches the buttons
    // just as typed text does, both on entry and on deletion.
    dialog->Digits[4].Click();
    QCOMPARE(enabled(), QStringLiteral("+++"));
    dialog->Digits[InputForm::DeleteKey].Click();
    QCOMPARE(enabled(), QStringLiteral("---")); // emptied by the keypad's Delete
}

void TestInputForm::pastedTextIsFilteredAsTyped() {
    window_->setInput(0, QStringLiteral("R"), QStringLiteral("Resistance."), 100);
    InputForm* dialog = clickValueButton(*window_, 0);
    QVERIFY(dialog != nullptr);
    // The dialog's own message is kept before anything is refused, because a refusal replaces it
    // and a later accepted text has to bring it back unchanged.
    const QString guidance = dialog->Message->Caption();
    const vb::ColourValue refusedRed = vb::rgb(255, 0, 0);
    typeKeys(QStringLiteral("4"));
    // Red behind the preview marks an entry that OK would not take as it stands, so it must be
    // absent while the box holds a plain 4.
    QVERIFY(dialog->OutputValue->BackColor() != refusedRed); // "4R" will be taken
    // Unlike typed keys, a pasted text is taken or refused in one piece. "7abc" starts with a
    // valid digit, yet the box stays at 4 and does not become 47. The message names the first
    // character that does not fit, the "a".
    pasteText(QStringLiteral("7abc"));
    QCOMPARE(dialog->InputValue->Text(), QStringLiteral("4")); // refused as a whole
    QCOMPARE(dialog->OutputValue->Caption(), QStringLiteral("4R"));
    QCOMPARE(dialog->Message->Caption(),
             QStringLiteral("The text was not taken: \"a\" cannot be entered here."));
    pasteText(QStringLiteral("-70"));
    QCOMPARE(dialog->InputValue->Text(), QStringLiteral("4")); // no sign for a resistance
    QCOMPARE(dialog->Message->Caption(),
             QStringLiteral("The text was not taken: \"-\" cannot be entered here."));
    // The caret is behind the 4, so the pasted 700 makes 4700, previewed as 4.70k.
    pasteText(QStringLiteral("700"));
    QCOMPARE(dialog->InputValue->Text(), QStringLiteral("4700"));
    QCOMPARE(dialog->OutputValue->Caption(), QStringLiteral("4.70k"));
    // The refusal goes once a text is taken: the dialog's own message is back.
    QCOMPARE(dialog->Message->Caption(), guidance);
    QVERIFY(dialog->OutputValue->BackColor() != refusedRed);
    // The earlier refused pastes must not hold up the entry: after an accepted text a single OK
    // commits 4700 with no message in between.
    QVERIFY(confirm());
    QCOMPARE(window_->value(0), 4700.0f);
    QCOMPARE(window_->InputLabel[0].Caption(), QStringLiteral("4.70k"));

    // After a refused key, an edit past the filter that restores the text still previews.
    dialog = clickValueButton(*window_, 0);
    QVERIFY(dialog != nullptr);
    // The box now holds a good number, 12, with the x dropped. The preview is red all the same,
    // because the typed entry was not 12.
    typeKeys(QStringLiteral("12x"));
    QCOMPARE(dialog->OutputValue->BackColor(), refusedRed); // OK would refuse it, naming "x"
    // Clearing and pasting 12 restores the very text that was there before. The preview has to be
    // worked out again instead of being left out because the text looks unchanged.
    dialog->InputValue->findChild<QLineEdit*>()->clear();
    QCOMPARE(dialog->OutputValue->Caption(), QString());
    pasteText(QStringLiteral("12"));
    QCOMPARE(dialog->OutputValue->Caption(), QStringLiteral("12R"));
    QVERIFY(cancel());

    window_->setInput(1, QStringLiteral("H"), QStringLiteral("Hexadecimal."), 0);
    dialog = clickValueButton(*window_, 1);
    QVERIFY(dialog != nullptr);
    // A paste is changed to upper case like typed letters, so the box shows FF whichever way the
    // digits arrive.
    pasteText(QStringLiteral("ff"));
    QCOMPARE(dialog->InputValue->Text(), QStringLiteral("FF"));
    QCOMPARE(dialog->OutputValue->Caption(), QStringLiteral("FFh"));
}

void TestInputForm::valueBoxStopsAtItsLimit_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("typed") << "typed";
    QTest::newRow("pasted") << "pasted";
    QTest::newRow("keypad") << "keypad";
}

// Whichever way the characters come, the box holds at most its limit; the character that
// would pass it is dropped, and the entry goes on as usual.
void TestInputForm::valueBoxStopsAtItsLimit() {
    QFETCH(QString, way);
    window_->setInput(0, QStringLiteral("V"), QStringLiteral("Voltage."), 12);
    InputForm* dialog = clickValueButton(*window_, 0);
    QVERIFY(dialog != nullptr);
    // "1." and MaxValueLength - 2 zeros fill the box exactly. The entry adds a 7, one character
    // too many, which would be visible in the box if it were let in.
    const QString full =
        QStringLiteral("1.") + QString(InputForm::MaxValueLength - 2, QLatin1Char('0'));
    const QString entry = full + QStringLiteral("7");
    if (way == QStringLiteral("typed")) {
        typeKeys(entry);
    } else if (way == QStringLiteral("pasted")) {
        // The paste brings the rest of the entry, zeros and the 7, so it alone carries the text
        // over the limit. It is cut to the room left and not refused whole, unlike a paste with a
        // wrong character.
        typeKeys(QStringLiteral("1."));
        pasteText(entry.mid(2));
    } else {
        // Each press must succeed, the last one included: the key itself is still enabled at the
        // limit and only its character is dropped.
        for (const QChar key : entry)
            QVERIFY(pressKeypad(QString(key)));
    }
    QCOMPARE(dialog->InputValue->Text(), full);
    QCOMPARE(dialog->OutputValue->Caption(), QStringLiteral("1V"));
    // Room made again takes a character.
    typeKeys(QStringLiteral("\b5"));
    // Backspace frees one place and the 5 takes it, so the last zero is now a 5. That digit lies
    // too far behind the point to change a Single, and the window still receives 1.
    QCOMPARE(dialog->InputValue->Text(), full.chopped(1) + QStringLiteral("5"));
    QVERIFY(confirm());
    QCOMPARE(window_->value(0), 1.0f);
    QCOMPARE(window_->InputLabel[0].Caption(), QStringLiteral("1V"));
}

void TestInputForm::capacitanceInNanofarads() {
    window_->setInput(2, QStringLiteral("C"), QStringLiteral("Capacitance."), 1e-6f,
                      QStringLiteral("1µF"));
    InputForm* dialog = clickValueButton(*window_, 2);
    QVERIFY(dialog != nullptr);
    // The box counts in microfarads. Choosing nF divides the typed 4.7 by 1000, giving 0.0047 in
    // the box, and the preview turns that into 4.70nF.
    typeKeys(QStringLiteral("4.7"));
    QCOMPARE(dialog->OutputValue->Caption(), QStringLiteral("4.70µF"));
    QVERIFY(pressUnit(QStringLiteral("nF")));
    QCOMPARE(dialog->InputValue->Text(), QStringLiteral("0.0047"));
    QCOMPARE(dialog->OutputValue->Caption(), QStringLiteral("4.70nF"));
    QVERIFY(confirm());
    QCOMPARE(openInputForm(), nullptr);
    // The dialog is gone by now, but the window had to be told of the change while it was still
    // loaded. The commit must therefore come before the unload.
    QVERIFY(window_->dialogLoadedAtLastChange());
    // The window works in farads: 0.0047 µF × 1E-06 = 4.7E-09. Comparing the text form avoids the
    // small differences of a Single.
    QCOMPARE(vb::CStr(window_->value(2)), QStringLiteral("4.7E-09"));
    QCOMPARE(window_->InputLabel[2].Caption(), QStringLiteral("4.70nF"));
    QCOMPARE(window_->resultsCount(), 1);
}

// A velocity typed without a unit is in m/s, as the pages show it; the window takes cm/s.
void TestInputForm::velocityTypedInMetresPerSecond() {
    window_->setInput(1, QStringLiteral("u"), QStringLiteral("Velocity."), 500,
                      QStringLiteral("5m/s"));
    InputForm* dialog = clickValueButton(*window_, 1);
    QVERIFY(dialog != nullptr);
    typeKeys(QStringLiteral("10"));
    QCOMPARE(dialog->OutputValue->Caption(), QStringLiteral("10m/s"));
    QVERIFY(confirm());
    // 10 m/s is 10 × 100 = 1000 cm/s. The field still shows the value as 10m/s.
    QCOMPARE(window_->value(1), 1000.0f);
    QCOMPARE(window_->InputLabel[1].Caption(), QStringLiteral("10m/s"));

    dialog = clickValueButton(*window_, 1);
    QVERIFY(dialog != nullptr);
    typeKeys(QStringLiteral("40"));
    // With cm/s chosen the typed 40 reaches the window as 40, whereas a bare 40 would be read as
    // m/s and arrive as 4000.
    QVERIFY(pressUnit(QStringLiteral("cm/s")));
    QCOMPARE(dialog->OutputValue->Caption(), QStringLiteral("40cm/s"));
    QVERIFY(confirm());
    QCOMPARE(window_->value(1), 40.0f);
    QCOMPARE(window_->InputLabel[1].Caption(), QStringLiteral("40cm/s"));
}

// The units column lists the steps and the boxes column the text expected after each of them, so
// both lists must have the same length. preview and received are checked once, after the last
// step.
void TestInputForm::unitButtonsScaleTheTypedValue_data() {
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("units");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("preview");
    QTest::addColumn<QString>("received");

    // Every unit button starts from the typed 5: kOhms gives 5000, and Mohms then gives 5 ×
    // 1000000 = 5000000. Scaling the 5000 already in the box would give a thousand times more.
    QTest::newRow("the second button scales the typed 5, not 5000")
        << "Resistance."
        << "5" << QStringList{"kOhms", "Mohms"} << QStringList{"5000", "5000000"} << "5M"
        << "5000000";
    // The first button has the factor 1, so it brings back the typed 5 after kOhms had put 5000 in
    // the box.
    QTest::newRow("button 1 takes the typed value back")
        << "Resistance."
        << "5" << QStringList{"kOhms", "Ohms"} << QStringList{"5000", "5"} << "5R"
        << "5";
    QTest::newRow("amp hours in milliamp hours")
        << "Amp Hours."
        << "2" << QStringList{"mAh"} << QStringList{"0.002"} << "2mAh"
        << "0.002";
    // The box writes 4.7 × 0.000001 in plain digits, 0.0000047, because the E of 4.7E-06 could not
    // be typed for a voltage. The received text has the exponent only because CStr writes small
    // numbers so.
    QTest::newRow("microvolts in plain digits")
        << "Voltage."
        << "4.7" << QStringList{"µVolts"} << QStringList{"0.0000047"} << "4.70µV"
        << "4.7E-06";
    // kOhms makes 5000 and the typed 0 turns that into 50000. From then on 50000 is the typed
    // value, so the second kOhms gives 50000 × 1000 = 50000000.
    QTest::newRow("a typed key after a unit makes the scaled value the typed one")
        << "Resistance."
        << "5" << QStringList{"kOhms", "#0", "kOhms"} << QStringList{"5000", "50000", "50000000"}
        << "50M"
        << "5E+07";
    // The sign survives the scaling: -1.5 × 100 = -150, shown in brackets as plain numbers are.
    QTest::newRow("decimal multipliers")
        << "Decimal No."
        << "-1.5" << QStringList{"Decimal No. × 100"} << QStringList{"-150"} << "(-150)"
        << "-150";
}

void TestInputForm::unitButtonsScaleTheTypedValue() {
    QFETCH(QString, keyword);
    QFETCH(QString, keys);
    QFETCH(QStringList, units);
    QFETCH(QStringList, boxes);
    QFETCH(QString, preview);
    QFETCH(QString, received);
    window_->setInput(0, QStringLiteral("X"), keyword, 1);
    InputForm* dialog = clickValueButton(*window_, 0);
    QVERIFY(dialog != nullptr);
    typeKeys(keys);
    // The box is checked after every step, not just at the end, since a wrong intermediate text
    // could be hidden by the next button, which starts again from the typed value.
    for (qsizetype i = 0; i < units.size(); ++i) {
        // "#k" types the key k instead of pressing a unit button.
        if (units[i].startsWith(u'#'))
            typeKeys(units[i].mid(1));
        else
            QVERIFY2(pressUnit(units[i]), qPrintable(units[i]));
        QCOMPARE(dialog->InputValue->Text(), boxes[i]);
    }
    QCOMPARE(dialog->OutputValue->Caption(), preview);
    QVERIFY(confirm());
    // The window's value is compared as text so that rows such as 4.7E-06 can be stated exactly.
    // The field must show the same text as the last preview.
    QCOMPARE(vb::CStr(window_->value(0)), received);
    QCOMPARE(window_->InputLabel[0].Caption(), preview);
}

// The columns give the typed keys and the one text that both the preview and the field must show
// after OK.
void TestInputForm::aSmallDecimalKeepsItsFigures_data() {
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("eight decimals hold it") << "Decimal No."
                                            << "0.004567"
                                            << "0.004567";
    // The entry has ten decimals. Cut to eight it would read 0.00000046 and lose the last two
    // figures, so the general form 4.567E-07 is expected.
    QTest::newRow("figures past the eighth decimal") << "Decimal No."
                                                     << "0.0000004567"
                                                     << "4.567E-07";
    // The brackets for a negative number go around the whole general form, exponent included.
    QTest::newRow("a negative one") << "Decimal No."
                                    << "-0.0000004567"
                                    << "(-4.567E-07)";
    // At eight decimals nothing but zeros would be left of this number, which would look like an
    // entry of 0.
    QTest::newRow("far below eight decimals") << "Positive Decimal No."
                                              << "0.00000000000000000001"
                                              << "1E-20";
}

// A decimal entry shows every figure typed in the preview and the field: eight decimals where
// they hold it, the general text where they would round it or show 0.0.
void TestInputForm::aSmallDecimalKeepsItsFigures() {
    QFETCH(QString, keyword);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    window_->setInput(0, QStringLiteral("X"), keyword, 1);
    InputForm* dialog = clickValueButton(*window_, 0);
    QVERIFY(dialog != nullptr);
    typeKeys(keys);
    QCOMPARE(dialog->OutputValue->Caption(), shown);
    QVERIFY(confirm());
    QCOMPARE(window_->InputLabel[0].Caption(), shown);
}

void TestInputForm::keypadAppendsNegatesAndDeletes() {
    window_->setInput(0, QStringLiteral("V"), QStringLiteral("Voltage."), 1);
    InputForm* dialog = clickValueButton(*window_, 0);
    QVERIFY(dialog != nullptr);
    // pressKeypad returns false for a greyed key, so this checks the state of Delete and changes
    // nothing in the box.
    QVERIFY(!pressKeypad(QStringLiteral("Delete"))); // disabled until a keypad key
    QVERIFY(pressKeypad(QStringLiteral("5")));
    QVERIFY(dialog->MultOption(1)->Enabled());
    QCOMPARE(dialog->OutputValue->Caption(), QStringLiteral("5V"));
    // For ordinary numbers the keypad minus changes the sign of what the box holds and does not
    // add a character: 5 becomes -5.
    QVERIFY(pressKeypad(QStringLiteral("-")));
    QCOMPARE(dialog->InputValue->Text(), QStringLiteral("-5"));
    QCOMPARE(dialog->OutputValue->Caption(), QStringLiteral("-5V"));
    // A second minus takes the sign back and leaves a space in its place, so the text is " 5". The
    // space counts as a character in the deletions below.
    QVERIFY(pressKeypad(QStringLiteral("-")));
    QCOMPARE(dialog->InputValue->Text(), QStringLiteral(" 5"));
    // The keypad appends at the end whatever the caret position.
    dialog->InputValue->SetSelStart(0);
    // The caret was just moved to the front. If the keypad wrote at the caret, the point would
    // land before the 5 and the box would not read " 5.2".
    QVERIFY(pressKeypad(QStringLiteral(".")));
    QVERIFY(pressKeypad(QStringLiteral("2")));
    QCOMPARE(dialog->InputValue->Text(), QStringLiteral(" 5.2"));
    // Three deletions remove 2, the point and 5 from " 5.2" and leave the space. The box is then
    // not empty, so Delete stays enabled and a fourth press is needed to clear it.
    QVERIFY(pressKeypad(QStringLiteral("Delete")));
    QVERIFY(pressKeypad(QStringLiteral("Delete")));
    QVERIFY(pressKeypad(QStringLiteral("Delete")));
    QCOMPARE(dialog->InputValue->Text(), QStringLiteral(" "));
    QVERIFY(pressKeypad(QStringLiteral("Delete")));
    QCOMPARE(dialog->InputValue->Text(), QString());
    QCOMPARE(dialog->OutputValue->Caption(), QString());
    QVERIFY(!dialog->Digits[InputForm::DeleteKey].Enabled());
    // A number below 1 loses its leading zero when negated.
    typeKeys(QStringLiteral("0.5"));
    // The changed sign comes with a rewritten number: 0.5 becomes -.5, and the point follows the
    // sign directly.
    QVERIFY(pressKeypad(QStringLiteral("-")));
    QCOMPARE(dialog->InputValue->Text(), QStringLiteral("-.5"));
}

// The keypad's Delete is enabled whenever the value box holds text, however it came there
// (typed, keyed in, pasted, written by a unit prefix), and disabled when the box is empty.
// ("#k" clicks the keypad key k, "\b" is Backspace, "|t" pastes t.)
void TestInputForm::deleteKeyFollowsTheBox_data() {
    // Each step is one string whose first character selects the way in. Steps without "#" or "|"
    // are typed, backspaces included.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("typed 35") << QStringList{"35"} << true;
    QTest::newRow("typed 35, then both taken back") << QStringList{"35\b\b"} << false;
    QTest::newRow("keyed 3 on the keypad") << QStringList{"#3"} << true;
    // One digit in, one out: the box is empty again, and Delete has to grey itself after its own
    // click.
    QTest::newRow("keyed 3, then the keypad's Delete") << QStringList{"#3", "#Delete"} << false;
    QTest::newRow("typed 35, then the keypad's Delete once")
        << QStringList{"35", "#Delete"} << true;
    QTest::newRow("pasted 12") << QStringList{"|12"} << true;
    // The prefix k is not left in the box. It chooses the unit and the box is rewritten as scaled
    // digits, and Delete has to follow that change as well.
    QTest::newRow("typed 4.7 then the prefix k") << QStringList{"4.7k"} << true;
}

void TestInputForm::deleteKeyFollowsTheBox() {
    QFETCH(QStringList, steps);
    QFETCH(bool, enabled);
    window_->setInput(0, QStringLiteral("I"), QStringLiteral("Resistance."), 1);
    InputForm* dialog = clickValueButton(*window_, 0);
    QVERIFY(dialog != nullptr);
    // Checked before the steps, so that an expected "enabled" is the result of the steps and not
    // the state at opening.
    QVERIFY(!dialog->Digits[InputForm::DeleteKey].Enabled());
    for (const QString& step : std::as_const(steps)) {
        if (step.startsWith(u'#'))
            QVERIFY2(pressKeypad(step.mid(1)), qPrintable(step));
        else if (step.startsWith(u'|'))
            pasteText(step.mid(1));
        else
            QVERIFY(typeKeys(step));
    }
    // The one flag states both facts, text in the box and Delete enabled, which must never differ.
    QCOMPARE(dialog->InputValue->Text().isEmpty(), !enabled);
    QCOMPARE(dialog->Digits[InputForm::DeleteKey].Enabled(), enabled);
}

void TestInputForm::keypadMinusAppendsForExponents() {
    window_->setInput(0, QStringLiteral("N"), QStringLiteral("Exponent No."), 1);
    InputForm* dialog = clickValueButton(*window_, 0);
    QVERIFY(dialog != nullptr);
    // With an exponent keyword the minus is added like any other character. Changing the sign, as
    // for ordinary numbers, would spoil the text after "2E" and could not produce 2E-3.
    for (const char* key : {"2", "E", "-", "3"})
        QVERIFY(pressKeypad(QString::fromLatin1(key)));
    QCOMPARE(dialog->InputValue->Text(), QStringLiteral("2E-3"));
    QCOMPARE(dialog->OutputValue->Caption(), QStringLiteral("2.00E-03"));
    QVERIFY(confirm());
    QCOMPARE(window_->value(0), 0.002f);
}

// Keypad text that is no one number is not read by its leading part: the dialog says so and
// stays open for the user to correct it.
void TestInputForm::keypadTextThatIsNoNumberIsRefused_data() {
    // Each row is a text whose keys are all enabled but which is no number as a whole, so only the
    // check at OK can catch it. "3E" must not be read as 3, nor "1.5.2" as 1.5.
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("keypad");

    QTest::newRow("a lone point") << "Decimal No."
                                  << ".";
    QTest::newRow("a lone E") << "Exponent No."
                              << "E";
    QTest::newRow("a trailing E") << "Exponent No."
                                  << "3E";
    QTest::newRow("two points") << "Positive Decimal No."
                                << "1.5.2";
}

void TestInputForm::keypadTextThatIsNoNumberIsRefused() {
    QFETCH(QString, keyword);
    QFETCH(QString, keypad);
    // The field starts with 7 and the text "7", which lets the end of the test show that the
    // refused entry changed neither.
    window_->setInput(0, QStringLiteral("n"), keyword, 7, QStringLiteral("7"));
    InputForm* dialog = clickValueButton(*window_, 0);
    QVERIFY(dialog != nullptr);
    for (const QChar key : keypad)
        QVERIFY(pressKeypad(QString(key)));
    QCOMPARE(dialog->InputValue->Text(), keypad);
    QCOMPARE(dialog->OutputValue->Caption(), QString()); // no value to show: OK refuses it
    MessageBoxResponder boxes;
    // The expected message is set up before OK is pressed, because the box opens during that press
    // and has to be answered there.
    boxes.expectMessage(QStringLiteral("Input not accepted."), vb::vbOK,
                        keypad + QStringLiteral(" is not a number."));
    // confirm returns true here although the entry is refused, so it does not tell whether the
    // value was taken. The still open dialog and the unchanged field below do that.
    QVERIFY(confirm());
    QVERIFY(boxes.allAnswered());
    QCOMPARE(openInputForm(), dialog);
    QCOMPARE(window_->value(0), 7.0f);
    QCOMPARE(window_->InputLabel[0].Caption(), QStringLiteral("7"));
}

// The preview shows a value only while the box holds a number OK takes: "1.2.3" previews
// nothing, as OK refuses it, and the number that follows previews again.
void TestInputForm::typedTextThatIsNoNumberShowsNoPreview_data() {
    // typed is the unfinished text, which must preview nothing. more is what is typed after it,
    // and preview is what must then appear. An empty more leaves the text as it is.
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("more");
    QTest::addColumn<QString>("preview");
    QTest::newRow("two points") << "Resistance."
                                << "1.2.3"
                                << ""
                                << "";
    // A lone point is no number, but ".5" is one, and is previewed as 0.50R.
    QTest::newRow("a point, then a number") << "Resistance."
                                            << "."
                                            << "5"
                                            << "0.50R";
    QTest::newRow("a sign, then a number") << "Decimal No."
                                           << "-"
                                           << "2"
                                           << "(-2)";
    // The 2 completes 3E to 3E2, which is 300, so the formatter is asked for 300 in scientific
    // form.
    QTest::newRow("an exponent without its digits")
        << "Exponent No."
        << "3E"
        << "2" << formatQuantity(QuantityPreview::Scientific, 300);
}

void TestInputForm::typedTextThatIsNoNumberShowsNoPreview() {
    QFETCH(QString, keyword);
    QFETCH(QString, typed);
    QFETCH(QString, more);
    QFETCH(QString, preview);
    window_->setInput(0, QStringLiteral("n"), keyword, 7, QStringLiteral("7"));
    InputForm* dialog = clickValueButton(*window_, 0);
    QVERIFY(dialog != nullptr);
    typeKeys(typed);
    QCOMPARE(dialog->InputValue->Text(), typed);
    QCOMPARE(dialog->OutputValue->Caption(), QString());
    // The second typing continues at the caret behind the first, so the two strings are read as
    // one entry.
    typeKeys(more);
    QCOMPARE(dialog->OutputValue->Caption(), preview);
}

// "Formatted" and "Value" stand whole on their lines, never broken inside the word.
void TestInputForm::labelsBreakBetweenWords() {
    window_->setInput(0, QStringLiteral("R"), QStringLiteral("Resistance."), 100);
    InputForm* dialog = clickValueButton(*window_, 0);
    QVERIFY(dialog != nullptr);
    for (const vb::Label* label : {dialog->Label1, dialog->Label2}) {
        // The widths are measured in the label's real font. A word wider than its label could not
        // stand on one line and would have to be broken or cut.
        const QFontMetrics metrics(label->font());
        for (const QString& word : label->Caption().split(QLatin1Char(' ')))
            QVERIFY2(metrics.horizontalAdvance(word) <= label->width(), qPrintable(word));
        // The label must also end to the left of the value box, since making it wider for the
        // words could push it under the box.
        QVERIFY(label->geometry().right() < dialog->InputValue->geometry().left());
    }
}

// A minimise that reaches the dialog (it offers no button for it) cancels the entry.
void TestInputForm::minimisingCancelsTheEntry() {
    window_->setInput(0, QStringLiteral("R"), QStringLiteral("Resistance."), 100,
                      QStringLiteral("100R"));
    InputForm* dialog = clickValueButton(*window_, 0);
    QVERIFY(dialog != nullptr);
    // An entry that OK would accept is in the box, so the unchanged 100 below shows that
    // minimising cancels and does not commit.
    typeKeys(QStringLiteral("22"));
    dialog->setWindowState(Qt::WindowMinimized);
    // The change of window state is handled through the event queue, so the result can only be
    // checked once the queue has run.
    runPendingEvents();
    QCOMPARE(openInputForm(), nullptr);
    QCOMPARE(window_->value(0), 100.0f);
    QCOMPARE(window_->InputLabel[0].Caption(), QStringLiteral("100R"));
    // The cancel must stay with the dialog: the main window may not be minimised along with it.
    QVERIFY(!fixture_->host.frame.isMinimized());
}

// A key the box cannot take is signalled at once (a note in the dialog), and the number left
// without it is entered only after the user has been told: 1E308 never becomes 1308.
void TestInputForm::refusedKeysAreNeverSilentlyDropped_data() {
    // left is the text the box holds once the refused key is dropped, and refused is the character
    // the note and the message must name.
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("refused");

    QTest::newRow("an exponent where none is taken") << "Voltage."
                                                     << "1E308"
                                                     << "1308"
                                                     << "E";
    QTest::newRow("a sign where none is allowed") << "Resistance."
                                                  << "-1"
                                                  << "1"
                                                  << "-";
    // Without its point 0.0000000001 becomes 00000000001, which reads as 1. A tiny fraction would
    // turn into a whole number unnoticed if the user were not told.
    QTest::newRow("a point in a whole number") << "Positive Integer No."
                                               << "0.0000000001"
                                               << "00000000001"
                                               << ".";
    QTest::newRow("a minus in a positive angle") << "Positive Angle."
                                                 << "-30"
                                                 << "30"
                                                 << "-";
    // No key makes it: an input method commits it, and it is refused as a key is.
    QTest::newRow("a composed character") << "Voltage."
                                          << "€7"
                                          << "7"
                                          << "€";
}

void TestInputForm::refusedKeysAreNeverSilentlyDropped() {
    QFETCH(QString, keyword);
    QFETCH(QString, keys);
    QFETCH(QString, left);
    QFETCH(QString, refused);
    window_->setInput(0, QStringLiteral("n"), keyword, 7, QStringLiteral("7"));
    InputForm* dialog = clickValueButton(*window_, 0);
    QVERIFY(dialog != nullptr);
    typeKeys(keys);
    QCOMPARE(dialog->InputValue->Text(), left);
    // The note appears on typing, before OK is pressed, and it stays although accepted keys have
    // followed the refused one.
    QCOMPARE(dialog->Message->Caption(),
             QStringLiteral("\"%1\" cannot be typed here.").arg(refused));
    MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Input not accepted."), vb::vbOK,
                        QStringLiteral("The key \"%1\" could not be typed here").arg(refused));
    // The first OK only tells the user what was refused. It leaves the dialog open and the window
    // at 7.
    QVERIFY(confirm());
    QVERIFY(boxes.allAnswered());
    QCOMPARE(openInputForm(), dialog);
    QCOMPARE(window_->value(0), 7.0f);
    // Told, the user may still take what the box holds.
    QVERIFY(confirm());
    QCOMPARE(openInputForm(), nullptr);
    // The window gets the value of the text that was left, for example 1308 after 1E308, now that
    // the user has seen the message.
    QCOMPARE(window_->value(0), float(left.toDouble()));
}

// Every key of an entry refused leaves the box empty: OK says so once, as it does when a number
// is left, rather than closing the dialog as if nothing had been typed; a second OK leaves the
// value in force.
void TestInputForm::anEntryOfRefusedKeysOnlyIsTold() {
    window_->setInput(0, QStringLiteral("n"), QStringLiteral("Positive Integer No."), 7,
                      QStringLiteral("7"));
    InputForm* dialog = clickValueButton(*window_, 0);
    QVERIFY(dialog != nullptr);
    // The point is refused for a whole number, so the box stays empty although a key was pressed.
    // That sets this case apart from emptyBoxClosesWithoutWriting, where OK closes at once.
    typeKeys(QStringLiteral("."));
    QCOMPARE(dialog->InputValue->Text(), QString());
    MessageBoxResponder boxes;
    boxes.expectMessage(
        QStringLiteral("Input not accepted."), vb::vbOK,
        QStringLiteral("The key \".\" could not be typed here, so the value box is empty."));
    QVERIFY(confirm());
    QVERIFY(boxes.allAnswered());
    QCOMPARE(openInputForm(), dialog);
    // Once told, the user closes the dialog with a second OK. As the box is empty nothing is
    // written and the 7 stays.
    QVERIFY(confirm());
    QCOMPARE(openInputForm(), nullptr);
    QCOMPARE(window_->value(0), 7.0f);
}

void TestInputForm::everyRefusedKeyIsNamed_data() {
    // named is the start of the expected sentence. The refused keys stand in the order they were
    // first typed, each once, with commas and a final "and".
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("named");
    QTest::newRow("an exponent with its sign") << "1E-10"
                                               << "110"
                                               << "The keys \"E\" and \"-\" could not";
    // E is refused twice and named once, so the sentence stays in the singular.
    QTest::newRow("one key refused twice") << "1E5E"
                                           << "15"
                                           << "The key \"E\" could not";
    // The keys are gathered across the accepted digits between them: E and - before the 3, x after
    // it.
    QTest::newRow("three keys") << "2E-3x"
                                << "23"
                                << "The keys \"E\", \"-\" and \"x\" could not";
}

// The message names each key the box refused, so that the number it holds is not read as the
// typed one with only the last refused key missing (110 for 1E-10 is not 1E10).
void TestInputForm::everyRefusedKeyIsNamed() {
    QFETCH(QString, keys);
    QFETCH(QString, left);
    QFETCH(QString, named);
    window_->setInput(0, QStringLiteral("d"), QStringLiteral("Length."), 7, QStringLiteral("7cm"));
    InputForm* dialog = clickValueButton(*window_, 0);
    QVERIFY(dialog != nullptr);
    typeKeys(keys);
    QCOMPARE(dialog->InputValue->Text(), left);
    MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Input not accepted."), vb::vbOK,
                        named + QStringLiteral(" be typed here, so the value box holds ") + left);
    // This OK brings up the message and commits nothing, so the 7 is still in force when the entry
    // is cancelled at the end.
    QVERIFY(confirm());
    QVERIFY(boxes.allAnswered());
    QCOMPARE(openInputForm(), dialog);
    QCOMPARE(window_->value(0), 7.0f);
    QVERIFY(cancel());
}

// Enter confirms whatever has the focus: after a unit button was clicked too.
void TestInputForm::enterConfirmsAfterAUnitClick() {
    window_->setInput(0, QStringLiteral("I"), QStringLiteral("Current."), 2, QStringLiteral("2A"));
    InputForm* dialog = clickValueButton(*window_, 0);
    QVERIFY(dialog != nullptr);
    typeKeys(QStringLiteral("35"));
    QVERIFY(pressUnit(QStringLiteral("mA")));
    // Enter is a shortcut of the dialog's window: it reaches it once the dialog is the active
    // window, which a display server grants in its own time. QTest::qWaitForWindowActive does
    // not wait for that: it counts a dialog active while its owner (the frame) is, and the
    // frame's own activation, asked for when the fixture showed its child, can arrive late.
    dialog->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(dialog));
    // The focus is put on a unit button on purpose: Enter must confirm the entry there too and not
    // press the button again.
    dialog->MultOption(2)->setFocus();
    QTest::keyClick(dialog->MultOption(2), Qt::Key_Return);
    vb::test::runPendingEvents();
    QCOMPARE(openInputForm(), nullptr);
    // 35 with mA chosen is 35 / 1000 = 0.035 A. The field shows it in the chosen unit, 35mA.
    QCOMPARE(window_->value(0), 0.035f);
    QCOMPARE(window_->InputLabel[0].Caption(), QStringLiteral("35mA"));
}

// A unit prefix typed after the number chooses the unit button it names.
void TestInputForm::typedUnitPrefixChoosesTheUnit_data() {
    // received is the value in the window's own unit, and field is the text the field must show
    // for it.
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<float>("received");
    QTest::addColumn<QString>("field");

    // The k is refused as text but acts as a press of kOhms: 4.7 × 1000 = 4700, shown as 4.70k.
    QTest::newRow("4.7k ohms") << "Resistance."
                               << "4.7k" << 4700.0f << "4.70k";
    // Capital M is the million here, while the small m of the next row is the thousandth. The case
    // of the letter matters.
    QTest::newRow("2.2M ohms") << "Resistance."
                               << "2.2M" << 2.2e6f << "2.20M";
    QTest::newRow("35m amps") << "Current."
                              << "35m" << 0.035f << "35mA";
    // A plain u stands for µ, so the micro unit can be typed on a keyboard without that sign.
    QTest::newRow("10u amps") << "Current."
                              << "10u" << 1e-5f << "10µA";
    // The box counts in microfarads, so n brings 100 down to 0.1 there. The window gets farads,
    // 1E-07.
    QTest::newRow("100n farads") << "Capacitance."
                                 << "100n" << 1e-7f << "100nF";
}

void TestInputForm::typedUnitPrefixChoosesTheUnit() {
    QFETCH(QString, keyword);
    QFETCH(QString, keys);
    QFETCH(float, received);
    QFETCH(QString, field);
    window_->setInput(0, QStringLiteral("x"), keyword, 1, QStringLiteral("1"));
    InputForm* dialog = clickValueButton(*window_, 0);
    QVERIFY(dialog != nullptr);
    typeKeys(keys);
    // A single OK is enough. A prefix the unit buttons know is not a refused key, so no message
    // may hold up the commit.
    QVERIFY(confirm());
    QCOMPARE(openInputForm(), nullptr);
    QCOMPARE(window_->value(0), received);
    QCOMPARE(window_->InputLabel[0].Caption(), field);
}

// After a unit prefix the box holds the value in plain digits a user could have typed, so that
// each later key edits it as it edits typed digits: never by a power of ten at a time. ("\b" is
// Backspace.)
void TestInputForm::editsAfterAUnitPrefixActOnTypeableText_data() {
    // box is the text after the last key and received is the value the window gets from it. The
    // two differ by a factor for a capacitance, whose box is in microfarads.
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("received");

    // 0.01 × 0.000001 = 0.00000001. The box must spell this out, as a Backspace on "1E-08" would
    // leave "1E-0", a different number altogether.
    QTest::newRow("amp hours: 0.01 then u") << "Amp Hours."
                                            << "0.01u"
                                            << "0.00000001"
                                            << "1E-08";
    // The second prefix replaces the first: m scales the typed 0.01 to 0.00001 and not the
    // 0.00000001 that u had produced.
    QTest::newRow("amp hours: then m scales the typed 0.01") << "Amp Hours."
                                                             << "0.01um"
                                                             << "0.00001"
                                                             << "1E-05";
    // From 0.00001 Backspace removes the 1 and leaves 0.0000, which is zero. For amp hours that
    // zero is passed on as it is, without the correction zeroIsCorrectedToOne checks for other
    // keywords.
    QTest::newRow("amp hours: then Backspace drops one digit") << "Amp Hours."
                                                               << "0.01um\b"
                                                               << "0.0000"
                                                               << "0";
    // The 5 is written behind the scaled digits: 0.00001 becomes 0.000015, that is 1.5E-05.
    QTest::newRow("amp hours: then a digit adds one") << "Amp Hours."
                                                      << "0.01um5"
                                                      << "0.000015"
                                                      << "1.5E-05";
    QTest::newRow("microvolts") << "Voltage."
                                << "4.7u"
                                << "0.0000047"
                                << "4.7E-06";
    // 100 pF is 0.0001 in the microfarad box. The 5 makes it 0.00015 µF, and × 1E-06 the window
    // receives 1.5E-10 F.
    QTest::newRow("picofarads, then a digit") << "Capacitance."
                                              << "100p5"
                                              << "0.00015"
                                              << "1.5E-10";
    // 47M fills the box with 47000000, and Backspace takes one zero off. The unit is not applied
    // again, so 4700000 is also what the window receives.
    QTest::newRow("megohms, then Backspace") << "Resistance."
                                             << "47M\b"
                                             << "4700000"
                                             << "4700000";
}

void TestInputForm::editsAfterAUnitPrefixActOnTypeableText() {
    QFETCH(QString, keyword);
    QFETCH(QString, keys);
    QFETCH(QString, box);
    QFETCH(QString, received);
    window_->setInput(0, QStringLiteral("x"), keyword, 1, QStringLiteral("1"));
    InputForm* dialog = clickValueButton(*window_, 0);
    QVERIFY(dialog != nullptr);
    // Backspace and prefixes are sent in one string, so each key acts on the text the key before
    // it left.
    QVERIFY(typeKeys(keys));
    QCOMPARE(dialog->InputValue->Text(), box);
    QVERIFY(confirm());
    QCOMPARE(openInputForm(), nullptr);
    QCOMPARE(vb::CStr(window_->value(0)), received);
}

void TestInputForm::zeroIsCorrectedToOne_data() {
    // message is only the part that depends on the keyword; the closing hint is the same for each
    // row and is added in the test.
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("received");
    QTest::addColumn<QString>("field");

    QTest::newRow("resistance") << "Resistance."
                                << "Zero resistance is a short-circuit and has been adjusted to "
                                   "1 Ohm."
                                << "1"
                                << "1R";
    QTest::newRow("voltage") << "Voltage."
                             << "To avoid calculation errors 0V is not allowed and has been "
                                "adjusted to 1V."
                             << "1"
                             << "1V";
    QTest::newRow("positive voltage") << "Positive Voltage."
                                      << "To avoid calculation errors 0V is not allowed and has "
                                         "been adjusted to 1V."
                                      << "1"
                                      << "1V";
    QTest::newRow("inductance") << "Inductance."
                                << "Zero inductance is a short-circuit and has been adjusted to 1H."
                                << "1"
                                << "1H";
    // The replacement is 1 in the unit of the box and not in that of the window: 1 µF, which
    // arrives as 1E-06 farads.
    QTest::newRow("capacitance becomes one microfarad")
        << "Capacitance."
        << "Zero capacitance is an open-circuit and has been adjusted to 1µF."
        << "1E-06"
        << "1µF";
    QTest::newRow("frequency") << "Frequency."
                               << "Zero frequency is DC. To avoid inaccurate calculations this "
                                  "has been adjusted to 1Hz."
                               << "1"
                               << "1Hz";
}

void TestInputForm::zeroIsCorrectedToOne() {
    QFETCH(QString, keyword);
    QFETCH(QString, message);
    QFETCH(QString, received);
    QFETCH(QString, field);
    // The field starts at 5, so a received 1 can only come from the correction and not from a
    // value left as it was.
    window_->setInput(0, QStringLiteral("X"), keyword, 5);
    MessageBoxResponder boxes;
    // The title is "Input changed." and not "Input not accepted.": the zero is replaced and the
    // entry goes through, whereas a refused entry leaves the dialog open.
    boxes.expectMessage(QStringLiteral("Input changed."), vb::vbOK,
                        message + QStringLiteral("\n\nSee CHANGING VALUES in 'Additional "
                                                 "Information' from Window Menu."));
    // enterValue covers the whole entry from the field's button to OK, so the message comes up
    // inside this call and has to be announced before it.
    QVERIFY(enterValue(*window_, 0, QStringLiteral("0")));
    QVERIFY(boxes.allAnswered());
    QCOMPARE(vb::CStr(window_->value(0)), received);
    QCOMPARE(window_->InputLabel[0].Caption(), field);
}

void TestInputForm::anglesAreLimited_data() {
    // preview is what the dialog shows before OK, and received is what the window gets. They
    // differ when a nearer limit of the field takes over.
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("preview");
    QTest::addColumn<float>("received");
    QTest::addColumn<bool>("limited");      // told with the range message
    QTest::addColumn<double>("fieldLimit"); // the field's own limit; 0: none

    // 400 is beyond a whole turn and is cut to 360. It is not reduced by a turn to 40.
    QTest::newRow("400 becomes 360") << "Angle."
                                     << "400"
                                     << "360°" << 360.0f << true << 0.0;
    QTest::newRow("-400 becomes -360") << "Angle."
                                       << "-400"
                                       << "-360°" << -360.0f << true << 0.0;
    QTest::newRow("an angle in range passes") << "Angle."
                                              << "-45"
                                              << "-45°" << -45.0f << false << 0.0;
    // The limit itself is still allowed, so 360 passes without a message.
    QTest::newRow("a whole turn passes") << "Angle."
                                         << "360"
                                         << "360°" << 360.0f << false << 0.0;
    QTest::newRow("positive angle: 400 becomes 360") << "Positive Angle."
                                                     << "400"
                                                     << "360°" << 360.0f << true << 0.0;
    // The field holds the entry to its own, nearer limit and says so: one message, not two.
    QTest::newRow("a field held to 89° itself") << "Positive Angle."
                                                << "400"
                                                << "360°" << 400.0f << false << 89.0;
    // The limit is given as the plain size 80 and holds for negative entries too: -400 is passed
    // on untouched for the field to deal with.
    QTest::newRow("a field held to -80° itself") << "Angle."
                                                 << "-400"
                                                 << "-360°" << -400.0f << false << 80.0;
    // A field limit of 720 lies beyond a whole turn, so it does not replace the dialog's own
    // check: 800 is cut to 360 and the user is told.
    QTest::newRow("a field held to two turns") << "Angle."
                                               << "800"
                                               << "360°" << 360.0f << true << 720.0;
}

void TestInputForm::anglesAreLimited() {
    QFETCH(QString, keyword);
    QFETCH(QString, keys);
    QFETCH(QString, preview);
    QFETCH(float, received);
    QFETCH(bool, limited);
    QFETCH(double, fieldLimit);
    window_->setInput(0, QStringLiteral("θ"), keyword, 0);
    InputForm* dialog = clickValueButton(*window_, 0);
    QVERIFY(dialog != nullptr);
    // The limit is given to the open dialog and before any key is typed. 0 stands for a field
    // without a limit of its own, and the call is then left out.
    if (fieldLimit != 0)
        dialog->SetFieldLimit(fieldLimit);
    typeKeys(keys);
    QCOMPARE(dialog->OutputValue->Caption(), preview);
    vb::test::MessageBoxResponder boxes;
    // Only the rows marked limited announce a message. For the others the responder expects none.
    if (limited)
        boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                            QStringLiteral("Your input value is out of range and has been "
                                           "restricted to ") +
                                preview);
    QVERIFY(confirm());
    QVERIFY(boxes.allAnswered());
    QCOMPARE(window_->value(0), received);
    // Where the field has its own nearer limit the window is given the raw number, so the
    // previewed text is not a text the field has to show. The check covers only fields without a
    // limit.
    if (fieldLimit == 0)
        QCOMPARE(window_->InputLabel[0].Caption(), preview);
}

void TestInputForm::sameFieldTextStillReachesTheWindow() {
    // The field already shows 4.70k, the very text the entry will produce.
    window_->setInput(0, QStringLiteral("R1"), QStringLiteral("Resistance."), 4700,
                      FormatResistance(4700));
    QCOMPARE(window_->InputLabel[0].Caption(), QStringLiteral("4.70k"));
    QVERIFY(enterValue(*window_, 0, QStringLiteral("4700")));
    QCOMPARE(window_->InputLabel[0].Caption(), QStringLiteral("4.70k"));
    QCOMPARE(window_->value(0), 4700.0f);
    // The text is the same before and after, so a window that learned of entries only through a
    // changed text would miss this one. The commit has to reach it all the same, once.
    QCOMPARE(window_->resultsCount(), 1);
}

void TestInputForm::fieldShowsTheFiguresEntered_data() {
    // field is the text shown after OK. It may need more figures than the usual format so that the
    // typed number can be recognised in it.
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("field");
    // The usual two decimals would round 4702 to 4.70k and hide the last figure, so a third
    // decimal is added.
    QTest::newRow("a fourth figure of kilohms") << "Resistance."
                                                << "4702"
                                                << "4.702k";
    QTest::newRow("just over a volt") << "Voltage."
                                      << "1.001"
                                      << "1.001V";
    // 0.999 V is shown as 999mV, where the smaller unit holds every figure without rounding up to
    // a volt.
    QTest::newRow("just under a volt takes the smaller prefix") << "Voltage."
                                                                << "0.999"
                                                                << "999mV";
    // 4.70k already stands for exactly 4700, so no further figures are added and the usual form
    // stays.
    QTest::newRow("figures the format shows already") << "Resistance."
                                                      << "4700"
                                                      << "4.70k";
}

void TestInputForm::fieldShowsTheFiguresEntered() {
    QFETCH(QString, keyword);
    QFETCH(QString, keys);
    QFETCH(QString, field);
    window_->setInput(0, QStringLiteral("X"), keyword, 1, QStringLiteral("1"));
    QVERIFY(enterValue(*window_, 0, keys));
    QCOMPARE(window_->InputLabel[0].Caption(), field);
    // Extra figures are a matter of display only: the window receives the typed number itself.
    QCOMPARE(window_->value(0), keys.toFloat());
}

void TestInputForm::previewHonoursFullPrecision() {
    // The flag is shared state and is also read when the expected text is formatted, so it has to
    // be set before the preview and the comparison are made.
    FullPrecision = True;
    window_->setInput(0, QStringLiteral("R"), QStringLiteral("Resistance."), 100);
    InputForm* dialog = clickValueButton(*window_, 0);
    QVERIFY(dialog != nullptr);
    typeKeys(QStringLiteral("4702"));
    QCOMPARE(dialog->OutputValue->Caption(), FormatResistance(4702));
    // The comparison above would also hold if the flag had no effect on either side. This one
    // shows that 4702 is no longer shortened to 4.70k.
    QVERIFY(dialog->OutputValue->Caption() != QStringLiteral("4.70k"));
}

void TestInputForm::openingAgainStartsAFreshEntry() {
    window_->setInput(0, QStringLiteral("R"), QStringLiteral("Resistance."), 100,
                      QStringLiteral("100R"));
    window_->setInput(1, QStringLiteral("V"), QStringLiteral("Voltage."), 9, QStringLiteral("9V"));
    // The first entry is made with a typed key and a keypad key, so that both the unit buttons and
    // Delete are enabled and there is something to reset.
    QVERIFY(clickValueButton(*window_, 0) != nullptr);
    typeKeys(QStringLiteral("5"));
    QVERIFY(pressKeypad(QStringLiteral("6")));
    // The user goes straight to the next value button: the first entry is abandoned.
    InputForm* dialog = clickValueButton(*window_, 1);
    // The dialog was neither confirmed nor cancelled before it was asked for again, so everything
    // below has to come from the second field and nothing from the text 56.
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->Input_Value_Box->Caption(), QStringLiteral("V"));
    QCOMPARE(dialog->Heading->Caption(), QStringLiteral("Voltage."));
    QCOMPARE(dialog->InputValue->Text(), QString());
    QCOMPARE(dialog->OutputValue->Caption(), QString());
    QVERIFY(!dialog->MultOption(1)->Enabled());
    QVERIFY(!dialog->Digits[InputForm::DeleteKey].Enabled());
    QCOMPARE(window_->value(0), 100.0f);
    QCOMPARE(window_->InputLabel[0].Caption(), QStringLiteral("100R"));
    typeKeys(QStringLiteral("-3"));
    QVERIFY(confirm());
    QCOMPARE(window_->value(1), -3.0f);
    QCOMPARE(window_->InputLabel[1].Caption(), QStringLiteral("-3V"));
    // One commit in all: the abandoned entry for field 0 was not passed on when the dialog changed
    // over to field 1.
    QCOMPARE(window_->resultsCount(), 1);
}

void TestInputForm::enterCommitsAsOkDoes() {
    window_->setInput(0, QStringLiteral("R"), QStringLiteral("Resistance."), 100);
    InputForm* dialog = clickValueButton(*window_, 0);
    QVERIFY(dialog != nullptr);
    typeKeys(QStringLiteral("47"));
    // pressEnter takes the place of confirm, and the rest matches an ordinary entry. The count
    // shows that Enter does not commit twice.
    pressEnter();
    QCOMPARE(openInputForm(), nullptr);
    QCOMPARE(window_->value(0), 47.0f);
    QCOMPARE(window_->InputLabel[0].Caption(), QStringLiteral("47R"));
    QCOMPARE(window_->resultsCount(), 1);
}

void TestInputForm::emptyBoxClosesWithoutWriting() {
    window_->setInput(0, QStringLiteral("R"), QStringLiteral("Resistance."), 100,
                      QStringLiteral("100R"));
    QVERIFY(clickValueButton(*window_, 0) != nullptr);
    // First way to an empty box: nothing was typed at all. OK closes the dialog and no message is
    // expected.
    QVERIFY(confirm());
    QCOMPARE(openInputForm(), nullptr);
    QVERIFY(clickValueButton(*window_, 0) != nullptr);
    // Second way: a digit typed and taken back. It has to count as empty too, and not as zero,
    // which would be corrected to 1 Ohm.
    typeKeys(QStringLiteral("5\b"));
    pressEnter();
    QCOMPARE(openInputForm(), nullptr);
    QCOMPARE(window_->value(0), 100.0f);
    QCOMPARE(window_->InputLabel[0].Caption(), QStringLiteral("100R"));
    // The count stays at 0, so the window was not asked to work out its results again for an entry
    // that was not made.
    QCOMPARE(window_->resultsCount(), 0);
}

void TestInputForm::cancelWritesNothing() {
    window_->setInput(0, QStringLiteral("R"), QStringLiteral("Resistance."), 100,
                      QStringLiteral("100R"));
    QVERIFY(clickValueButton(*window_, 0) != nullptr);
    // 22 would be a valid resistance, so only the cancel can be the reason that 100 stays in
    // force.
    typeKeys(QStringLiteral("22"));
    QVERIFY(cancel());
    QCOMPARE(openInputForm(), nullptr);
    // Besides leaving value, text and count alone, a cancel must leave this shared flag set. The
    // Escape test and the test of another window becoming active expect the same.
    QCOMPARE(IgnoreInputChange, True);
    QCOMPARE(window_->value(0), 100.0f);
    QCOMPARE(window_->InputLabel[0].Caption(), QStringLiteral("100R"));
    QCOMPARE(window_->resultsCount(), 0);
}

void TestInputForm::escapeCancelsAndWritesNothing() {
    window_->setInput(0, QStringLiteral("R"), QStringLiteral("Resistance."), 100,
                      QStringLiteral("100R"));
    InputForm* dialog = clickValueButton(*window_, 0);
    QVERIFY(dialog != nullptr);
    // The key goes to the widget with the focus, and the application has none until one of its
    // windows is active. Sending Escape earlier could hit nothing.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(dialog));
    typeKeys(QStringLiteral("22"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    runPendingEvents();
    QCOMPARE(openInputForm(), nullptr);
    QCOMPARE(IgnoreInputChange, True);
    QCOMPARE(window_->value(0), 100.0f);
    QCOMPARE(window_->InputLabel[0].Caption(), QStringLiteral("100R"));
    QCOMPARE(window_->resultsCount(), 0);
}

void TestInputForm::opensOverTheMiddleOfTheMainWindow() {
    window_->setInput(0, QStringLiteral("R"), QStringLiteral("Resistance."), 100);
    InputForm* dialog = clickValueButton(*window_, 0);
    QVERIFY(dialog != nullptr);
    runPendingEvents();
    // The dialog is measured against the main window and not against the screen. Both rectangles
    // include the window borders, so they can be compared.
    const QRect frame = dialog->frame()->frameGeometry();
    const QRect placed = dialog->frameGeometry();
    // The centres may differ by 2 pixels and a tenth of the dialog's size: for a dialog 400 pixels
    // wide that is 42 pixels sideways.
    QVERIFY(qAbs(placed.center().x() - frame.center().x()) <= 2 + placed.width() / 10);
    QVERIFY(qAbs(placed.center().y() - frame.center().y()) <= 2 + placed.height() / 10);
    // Being near the middle is not enough: the dialog must also lie wholly within the usable part
    // of the screen.
    QVERIFY(dialog->screen()->availableGeometry().contains(dialog->geometry()));
}

void TestInputForm::anotherWindowBecomingActiveWritesNothing() {
    window_->setInput(0, QStringLiteral("R"), QStringLiteral("Resistance."), 100,
                      QStringLiteral("100R"));
    InputForm* dialog = clickValueButton(*window_, 0);
    QVERIFY(dialog != nullptr);
    // The dialog must really be active first. Otherwise giving the focus to the calling window
    // would not take it away from the dialog, and nothing would be cancelled.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(dialog));
    typeKeys(QStringLiteral("22"));
    QCOMPARE(openInputForm(), dialog); // typing keeps it open
    window_->SetFocus();               // the user clicks the calling window
    runPendingEvents();
    // Losing its active state closes the dialog as a cancel does, so the typed 22 is dropped and
    // not committed.
    QCOMPARE(openInputForm(), nullptr);
    QCOMPARE(IgnoreInputChange, True);
    QCOMPARE(window_->value(0), 100.0f);
    QCOMPARE(window_->InputLabel[0].Caption(), QStringLiteral("100R"));
    QCOMPARE(window_->resultsCount(), 0);
}

// A number the window cannot keep in a Single is refused with a message, never changed
// without a word: too large, or nearer zero than the smallest Single held in full.
void TestInputForm::numberOutsideTheSingleRangeIsRefused_data() {
    // says is the part of the message that matters, "too large" or "too small". A number too near
    // zero must not be reported as too large or pass as zero.
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("says");

    QTest::newRow("beyond the Double range") << "Exponent No."
                                             << "1E400"
                                             << "too large";
    // A Double holds 1E39 but a Single ends near 3.4E38, so a check on the Double alone would let
    // this through.
    QTest::newRow("beyond the Single range") << "Exponent No."
                                             << "1E39"
                                             << "too large";
    // Plain digits can pass the limit without any exponent: fifty nines are almost 1E50.
    QTest::newRow("fifty digits") << "Decimal No." << QString(50, u'9') << "too large";
    QTest::newRow("below the Single range") << "Exponent No."
                                            << "1E-39"
                                            << "too small";
    // The smallest Single held with full precision is about 1.18E-38. 1.1E-38 could still be
    // stored, but with fewer figures, and is therefore refused.
    QTest::newRow("just below the smallest Single") << "Exponent No."
                                                    << "1.1E-38"
                                                    << "too small";
    // Even a Double turns 1E-400 into 0, so the text has to be recognised as nonzero for "too
    // small" to be reported.
    QTest::newRow("below even the Double range") << "Exponent No."
                                                 << "1E-400"
                                                 << "too small";
}

void TestInputForm::numberOutsideTheSingleRangeIsRefused() {
    QFETCH(QString, keyword);
    QFETCH(QString, keys);
    QFETCH(QString, says);
    window_->setInput(0, QStringLiteral("n"), keyword, 3, QStringLiteral("3"));
    InputForm* dialog = clickValueButton(*window_, 0);
    QVERIFY(dialog != nullptr);
    typeKeys(keys);
    MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Input not accepted."), vb::vbOK, says);
    QVERIFY(confirm());
    QVERIFY(boxes.allAnswered());
    // The dialog stays open with the text, for the user to correct.
    QCOMPARE(openInputForm(), dialog);
    // The refused text is kept exactly as typed, so the user can correct a digit without entering
    // it all again.
    QCOMPARE(dialog->InputValue->Text(), keys);
    QCOMPARE(window_->value(0), 3.0f);
    QCOMPARE(window_->InputLabel[0].Caption(), QStringLiteral("3"));
    QCOMPARE(window_->resultsCount(), 0);
    // A value that fits is then taken.
    dialog->InputValue->SetText({});
    // The box was emptied by the program just before. The new entry must carry nothing over from
    // the refusal, so 25 is taken at the first OK with no message.
    typeKeys(QStringLiteral("25"));
    QVERIFY(confirm());
    QCOMPARE(window_->value(0), 25.0f);
}

void TestInputForm::screenshot() {
    // "Time." shows the most: three units, the two-line hint and a preview.
    window_->setInput(0, QStringLiteral("t"), QStringLiteral("Time."), 1);
    InputForm* dialog = clickValueButton(*window_, 0);
    QVERIFY(dialog != nullptr);
    typeKeys(QStringLiteral("90"));
    // 90 seconds are shown as 90 / 60 = 1.50mins, so the time format changes its unit by itself,
    // without a unit button.
    QCOMPARE(dialog->OutputValue->Caption(), QStringLiteral("1.50mins"));
    const QString outputDir = qEnvironmentVariable("KORVANE_TEST_OUTPUT");
    // The skip comes after the checks, so the layout case is still tested in a run that does not
    // collect pictures.
    if (outputDir.isEmpty())
        QSKIP("KORVANE_TEST_OUTPUT is not set");
    QVERIFY(QDir().mkpath(outputDir));
    // The platform's name is part of the file name, so runs on different Qt platforms can share
    // one folder without overwriting each other's picture.
    const QString platform = QGuiApplication::platformName();
    QVERIFY(dialog->grab().save(outputDir + QStringLiteral("/input_form_") + platform +
                                QStringLiteral(".png")));
}

KORVANE_TEST_MAIN(TestInputForm)
#include "tst_input_form.moc"
