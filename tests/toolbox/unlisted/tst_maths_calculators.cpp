// The angle, signed-number, rounding, triangle and rectangular-number calculators opened by
// name and worked through the real value-entry dialog: the state each opens in, its examples,
// its own steps (the places box, the early "error.", the hidden second result), and
// screenshots of every calculation.
#include "common/framework/activation.h"
#include "common/shared_state.h"
#include "tests/support/calculator_fixture.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "toolbox/unlisted/TB_Addpos.h"
#include "toolbox/unlisted/TB_Baselen.h"
#include "toolbox/unlisted/TB_DegtoRad.h"
#include "toolbox/unlisted/TB_Rectadd.h"
#include "toolbox/unlisted/TB_Rectpol.h"
#include "toolbox/unlisted/TB_Rounding.h"
#include "toolbox/unlisted/TB_SinAngle.h"
#include "toolbox/unlisted/TB_Subpos.h"

#include <QTest>

using korvane::test::chooseCount;
using korvane::test::chooseOption;
using korvane::test::clickFormatting;
using korvane::test::clickTest;
using korvane::test::enterAll;
using korvane::test::Entry;
using korvane::test::fieldText;
using korvane::test::resultName;
using korvane::test::resultValue;

namespace {

// Right after opening: "Result" and empty values (option members), the notice, the first
// option chosen; Test shows the example, then the notice again.
template <typename Window>
void checkOpening(Window& window) {
    // The loop goes by the window's own count, so windows with one result and with two pass the
    // same check. A failing QCOMPARE returns from this helper alone: the calling test is marked as
    // failed but carries on.
    for (int i = 0; i < window.Resultsbox.Count(); ++i) {
        QCOMPARE(resultName(window, i), QStringLiteral("Result"));
        QCOMPARE(resultValue(window, i), QString());
    }
    // The choice is held twice, as an index and as the state of the option button, and the two
    // have to agree.
    QCOMPARE(window.SelectedCalculation, 0);
    QVERIFY(window.SelectOption[0].Value());
    QCOMPARE(window.TestInputBox->Caption(), rightsNotice());
    // Test switches between two captions. The second click puts the notice back, so the calling
    // test goes on from the state the window opened in.
    clickTest(window);
    QCOMPARE(window.TestInputBox->Caption(), window.options().front().example);
    clickTest(window);
    QCOMPARE(window.TestInputBox->Caption(), rightsNotice());
}

// Every calculation of the window, each with its note, saved as <name>-<option>.png.
template <typename Window>
void saveEveryOption(const QString& name) {
    // The window is reached through a reference obtained from the fixture, so the fixture stays in
    // scope for the whole loop.
    korvane::test::CalculatorFixture<Window> fixture;
    Window& window = fixture.open();
    // Option 0 is chosen again although it is already the one in force, so that the first picture
    // is taken by the same steps as the others.
    for (int k = 0; k < window.SelectOption.Count(); ++k) {
        chooseOption(window, k);
        // The options are numbered from 0: the second one of TB_Rounding is saved as
        // "TB_Rounding-1". A failed save leaves this helper and skips the window's remaining
        // options.
        QVERIFY(saveScreenshot(window, QStringLiteral("%1-%2").arg(name).arg(k)));
    }
}

} // namespace

// Each test opens its own window through a local fixture, so the values it enters are not carried
// to the next by the window. Entries go through the dialog, and the checks then read the field,
// the result's name and its value, which shows that the calculation ran without a separate
// command. The numbers are largely those of the calculation tables, so a failure here alone points
// to the window and not to the arithmetic.
class TestMathsCalculators : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void degreesAndRadians();
    void degreeButtonRecalculatesWithTheHeldValue();
    void addition();
    void subtraction();
    void squareRoot();
    void squareRootWaitsForANumber();
    void roundingPlacesBox();
    void roundingANegativeNumber();
    void triangleSides();
    void triangleAngles();
    void anAngleErrorLeavesTheNameAndTheNextOptionClean();
    void rectangularAdditionAndSubtraction();
    void rectangularAndPolar();
    void screenshots();
};

void TestMathsCalculators::degreesAndRadians() {
    korvane::test::CalculatorFixture<TB_DegtoRad> fixture;
    TB_DegtoRad& window = fixture.open();
    // This has to come before the first entry, since it expects the name "Result" and an empty
    // value.
    checkOpening(window);
    QCOMPARE(window.Caption(), QStringLiteral("Degree and Radian Angular Rotation"));
    // One entry does three things: the field gains its unit, the result is named, and the value is
    // worked out.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("45")));
    QCOMPARE(fieldText(window, 0), QStringLiteral("45°"));
    QCOMPARE(resultName(window), QStringLiteral("Radians "));
    QCOMPARE(resultValue(window), QStringLiteral("0.79"));
    // The formatting button redraws the held result without a new entry, and a second click undoes
    // it. It is left switched off because the texts below are in short form.
    clickFormatting(window);
    QCOMPARE(resultValue(window), QStringLiteral("0.7853982"));
    clickFormatting(window);
    QCOMPARE(resultValue(window), QStringLiteral("0.79"));
    // The sign is kept, in the field and the result.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("-5")));
    QCOMPARE(fieldText(window, 0), QStringLiteral("-5°"));
    QCOMPARE(resultValue(window), QStringLiteral("(-0.087)"));

    // Changing the calculation empties the result's name and the held value and gives the value
    // button a new caption. Without the reset, degrees would be read as radians.
    chooseOption(window, 1);
    QCOMPARE(resultName(window), QString());
    QCOMPARE(window.DegreeValue, 0.0);
    QCOMPARE(window.SelectButton[0].Caption(), QStringLiteral("Radians"));
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("1.5")));
    // Radians are shown without a unit and padded to two decimals, unlike the degrees above.
    QCOMPARE(fieldText(window, 0), QStringLiteral("1.50"));
    QCOMPARE(resultName(window), QStringLiteral("Degrees "));
    QCOMPARE(resultValue(window), QStringLiteral("85.94°"));
    // 6.2832 radians make 360.0008 degrees, just past a whole turn.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("6.2832")));
    QCOMPARE(resultValue(window), QStringLiteral("error"));
}

// The value button shows the result of what is held, before anything new is entered.
void TestMathsCalculators::degreeButtonRecalculatesWithTheHeldValue() {
    korvane::test::CalculatorFixture<TB_DegtoRad> fixture;
    TB_DegtoRad& window = fixture.open();
    // Pressing the button opens the dialog and calculates at once. The held angle is still 0, so
    // the name changes from "Result" to "Radians " while the value stays empty.
    QVERIFY(vb::test::clickValueButton(window, 0) != nullptr);
    QCOMPARE(resultName(window), QStringLiteral("Radians "));
    QCOMPARE(resultValue(window), QString());
    QVERIFY(vb::test::cancel());
    // The pending events run first, so that what closing the dialog may have queued is finished
    // before the next entry starts.
    vb::test::runPendingEvents();
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("180")));
    QCOMPARE(resultValue(window), QStringLiteral("3.14"));
}

void TestMathsCalculators::addition() {
    korvane::test::CalculatorFixture<TB_Addpos> fixture;
    TB_Addpos& window = fixture.open();
    QCOMPARE(window.Frame3D3->Name(), QStringLiteral("InputValues"));
    // The value buttons count from 1 and the fields from 0: button 2 fills field 1, and button 3
    // fills field 2.
    QCOMPARE(window.SelectButton[1].Caption(), QStringLiteral("N1"));
    // This window opens with "Total" and "0" already shown, so checkOpening, which expects
    // "Result" and an empty value, does not fit it.
    QCOMPARE(resultName(window), QStringLiteral("Total"));
    QCOMPARE(resultValue(window), QStringLiteral("0"));
    QCOMPARE(window.ValueCount, 2);
    // With two values in use, the button of the third is hidden until the count is raised.
    QVERIFY(!window.SelectButton[3].isVisibleTo(&window));
    // 456 - 30.14 = 425.86. The field brackets a negative entry just as the total does.
    QVERIFY(enterAll(window, {{1, "456"}, {2, "-30.14"}}));
    QCOMPARE(fieldText(window, 1), QStringLiteral("(-30.14)"));
    QCOMPARE(resultValue(window), QStringLiteral("425.86"));
    // The third value's button has to be made visible before it can be used. Its entry then gives
    // 425.86 - 126.4 = 299.46.
    chooseCount(window, 3);
    QVERIFY(vb::test::enterValue(window, 3, QStringLiteral("-126.4")));
    QCOMPARE(fieldText(window, 2), QStringLiteral("(-126.40)"));
    QCOMPARE(resultValue(window), QStringLiteral("299.46"));
    // A hidden value leaves the total and comes back with its pair.
    chooseCount(window, 2);
    QCOMPARE(resultValue(window), QStringLiteral("425.86"));
    // Raising the count to 6 brings the third value back along with three that have not been
    // entered. Those add nothing, so the total is 299.46 again.
    chooseCount(window, 6);
    QCOMPARE(resultValue(window), QStringLiteral("299.46"));
    QCOMPARE(fieldText(window, 2), QStringLiteral("(-126.40)"));
    clickTest(window);
    QCOMPARE(window.TestInputBox->Caption(),
             QStringLiteral("n1 = 456 : n2 = -30.14 : n3 = -126.4"));
}

void TestMathsCalculators::subtraction() {
    korvane::test::CalculatorFixture<TB_Subpos> fixture;
    TB_Subpos& window = fixture.open();
    // The number of values is part of the result's name here, so the name changes with the count
    // as well as the value.
    QCOMPARE(resultName(window), QStringLiteral("Number of values 2"));
    QCOMPARE(resultValue(window), QStringLiteral("0"));
    QCOMPARE(window.TestInputBox->FontName(), QStringLiteral("Comic Sans MS"));
    // Only the second value: its negative; the first was never entered and counts as 0.
    QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("-30.14")));
    // The field's state is checked as well as the total, because a stored 0 would give the same
    // result as a blank one.
    QVERIFY(!window.listEntry(0).has_value());
    // 0 - (-30.14) = 30.14, positive and so without brackets.
    QCOMPARE(resultValue(window), QStringLiteral("30.14"));
    chooseCount(window, 3);
    // -456 + 30.14 - 126.4 = -552.26. The second value was entered before the count changed and
    // has to survive it.
    QVERIFY(enterAll(window, {{1, "-456"}, {3, "126.4"}}));
    QCOMPARE(resultName(window), QStringLiteral("Number of values 3"));
    QCOMPARE(resultValue(window), QStringLiteral("(-552.26)"));
}

void TestMathsCalculators::squareRoot() {
    korvane::test::CalculatorFixture<TB_Rounding> fixture;
    TB_Rounding& window = fixture.open();
    checkOpening(window);
    // The places box and its label belong to the second calculation. They are hidden here although
    // the box already holds its six choices.
    QVERIFY(!window.Combo1->isVisibleTo(&window));
    QVERIFY(!window.Label1->isVisibleTo(&window));
    QCOMPARE(window.Combo1->ListCount(), 6);
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("2.54")));
    QCOMPARE(resultName(window), QStringLiteral("Square root of N "));
    QCOMPARE(resultValue(window), QStringLiteral("1.59"));
    // The root of 2.54 is 1.5937377..., which goes from two decimals to seven figures without a
    // new entry.
    clickFormatting(window);
    QCOMPARE(resultValue(window), QStringLiteral("1.593738"));
}

// An empty or refused entry leaves no number: no root is shown, not the root of a 0 nobody
// typed; a 0 that is typed has its root.
void TestMathsCalculators::squareRootWaitsForANumber() {
    korvane::test::CalculatorFixture<TB_Rounding> fixture;
    TB_Rounding& window = fixture.open();
    QVERIFY(vb::test::clickValueButton(window, 0) != nullptr);
    // Confirming an empty dialog is not the same as typing 0: the field and the result both have
    // to stay empty.
    QVERIFY(vb::test::confirm()); // nothing typed
    vb::test::runPendingEvents();
    QCOMPARE(fieldText(window, 0), QString());
    QCOMPARE(resultValue(window), QString());

    QVERIFY(vb::test::clickValueButton(window, 0) != nullptr);
    {
        // The responder is set up before the keys are typed, so the message box finds its answer
        // waiting and cannot hold up the test.
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(QStringLiteral("Input not accepted."), vb::vbOK,
                            QStringLiteral("The key \"-\" could not be typed here"));
        QVERIFY(vb::test::typeKeys(QStringLiteral("-4")));
        QVERIFY(vb::test::confirm());
        // Without this check the test would also pass if the minus were dropped silently and no
        // message appeared.
        QVERIFY(boxes.allAnswered());
    }
    // The refusal leaves the dialog open even after the confirmation, so it still has to be
    // cancelled. The 4 typed after the minus must not remain as an entry.
    QVERIFY(vb::test::cancel());
    vb::test::runPendingEvents();
    QCOMPARE(fieldText(window, 0), QString());
    QCOMPARE(resultValue(window), QString());

    // The same window now shows "0" where it was empty before, which a held value of 0.0 alone
    // could not tell apart.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("0")));
    QCOMPARE(resultName(window), QStringLiteral("Square root of N "));
    QCOMPARE(resultValue(window), QStringLiteral("0"));
}

void TestMathsCalculators::roundingPlacesBox() {
    korvane::test::CalculatorFixture<TB_Rounding> fixture;
    TB_Rounding& window = fixture.open();
    chooseOption(window, 1);
    QVERIFY(window.Combo1->isVisibleTo(&window));
    QVERIFY(window.Label1->isVisibleTo(&window));
    // The set-up's "1" is a choice: box, name and value agree.
    QCOMPARE(window.Combo1->Text(), QStringLiteral("1"));
    QCOMPARE(resultName(window), QStringLiteral("To 1 decimal place"));
    QCOMPARE(resultValue(window), QString()); // nothing entered, nothing rounded
    // The value button recomputes at once, still with nothing to round.
    QVERIFY(vb::test::clickValueButton(window, 0) != nullptr);
    // The dialog was opened just to set off the calculation. Cancelling it must leave the number
    // missing and not turn it into 0, which would show as "0.0".
    QVERIFY(vb::test::cancel());
    QCOMPARE(resultValue(window), QString());
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("123.123456789")));
    // The field keeps the nine decimals as typed. Shortening them here would hide the digits that
    // the rounding works on.
    QCOMPARE(fieldText(window, 0), QStringLiteral("123.123456789"));
    QCOMPARE(resultValue(window), QStringLiteral("123.1"));
    // The helper that sets the number of values in the lists also works the places box. The held
    // number is rounded again from all its digits: 123.123456789 to four places is 123.1235.
    chooseCount(window, 4);
    QCOMPARE(resultName(window), QStringLiteral("To 4 decimal places"));
    QCOMPARE(resultValue(window), QStringLiteral("123.1235"));
    // The formatting button has no effect on a rounded result, because the places box alone sets
    // its decimals.
    clickFormatting(window);
    QCOMPARE(resultValue(window), QStringLiteral("123.1235"));

    // Leaving the calculation hides the box and drops the number, so no root of 123.123456789
    // appears. The name changes at once here, whereas TB_DegtoRad leaves it empty until an entry.
    chooseOption(window, 0);
    QVERIFY(!window.Combo1->isVisibleTo(&window));
    QCOMPARE(resultName(window), QStringLiteral("Square root of N "));
    QCOMPARE(resultValue(window), QString());
    chooseOption(window, 1);
    // Coming back sets the calculation up again. A count of 6 shows that the choices were not
    // added a second time, and the places return from 4 to 1.
    QCOMPARE(window.Combo1->ListCount(), 6);
    QCOMPARE(window.DecimalPlaces, 1);
    QCOMPARE(resultName(window), QStringLiteral("To 1 decimal place"));
    QCOMPARE(fieldText(window, 0), QString());
    // 5 is first shown to one place, and then choosing 2 pads it to "5.00".
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("5")));
    chooseCount(window, 2);
    QCOMPARE(resultValue(window), QStringLiteral("5.00"));
}

// Rounding keeps the sign, typed or from the keypad, and rounds a discarded 5 away from zero.
void TestMathsCalculators::roundingANegativeNumber() {
    korvane::test::CalculatorFixture<TB_Rounding> fixture;
    TB_Rounding& window = fixture.open();
    chooseOption(window, 1);
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("-1.25")));
    QCOMPARE(fieldText(window, 0), QStringLiteral("-1.25"));
    QCOMPARE(resultValue(window), QStringLiteral("-1.3"));
    QVERIFY(vb::test::clickValueButton(window, 0) != nullptr);
    // The digits come first and the minus after them from the keypad, so the key has to change the
    // sign of the whole number and not just add a character at the end.
    QVERIFY(vb::test::typeKeys(QStringLiteral("2.5")));
    QVERIFY(vb::test::pressKeypad(QStringLiteral("-")));
    QVERIFY(vb::test::confirm());
    vb::test::runPendingEvents();
    QCOMPARE(fieldText(window, 0), QStringLiteral("-2.5"));
    // 2.5 already has one decimal, so rounding leaves it alone and the sign is the thing under
    // test.
    QCOMPARE(resultValue(window), QStringLiteral("-2.5"));
    // The square root still takes the magnitude, from a dialog without a sign.
    chooseOption(window, 0);
    // The root of 6.25 is 2.5, which this calculation pads to "2.50", whereas the rounding above
    // showed "-2.5" at one place.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("6.25")));
    QCOMPARE(resultValue(window), QStringLiteral("2.50"));
}

void TestMathsCalculators::triangleSides() {
    korvane::test::CalculatorFixture<TB_Baselen> fixture;
    TB_Baselen& window = fixture.open();
    checkOpening(window);
    QVERIFY(!window.formatting->isVisibleTo(&window));
    // The first field is the hypotenuse and the second the height: the root of 2500 - 900 is 40.
    QVERIFY(enterAll(window, {{0, "50"}, {1, "30"}}));
    QCOMPARE(fieldText(window, 0), QStringLiteral("50cm"));
    QCOMPARE(resultName(window), QStringLiteral("Base "));
    QCOMPARE(resultValue(window), QStringLiteral("40cm"));
    // One new entry is combined with the height of 30 still held. The hypotenuse is now the
    // shorter of the two, so the earlier 40cm must give way to the error.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("20")));
    QCOMPARE(resultValue(window), QStringLiteral("error."));

    chooseOption(window, 1);
    QCOMPARE(resultName(window), QString());
    // The two buttons change their meaning with the calculation. Here the first is the height and
    // the second the base, so 90 and 120 give 150 cm, shown as 1.50m.
    QCOMPARE(window.SelectButton[1].Caption(), QStringLiteral("Base"));
    QVERIFY(enterAll(window, {{0, "90"}, {1, "120"}}));
    QCOMPARE(resultName(window), QStringLiteral("Hypotenuse "));
    QCOMPARE(resultValue(window), QStringLiteral("1.50m"));

    chooseOption(window, 2);
    // The first field is the hypotenuse again and the second is now the base, with the same
    // numbers and the same answer as for the first calculation.
    QVERIFY(enterAll(window, {{0, "50"}, {1, "30"}}));
    QCOMPARE(resultName(window), QStringLiteral("Height "));
    QCOMPARE(resultValue(window), QStringLiteral("40cm"));
}

void TestMathsCalculators::triangleAngles() {
    korvane::test::CalculatorFixture<TB_SinAngle> fixture;
    TB_SinAngle& window = fixture.open();
    checkOpening(window);
    // The side comes first and the hypotenuse second, the reverse of TB_Baselen. Swapping the two
    // would make the ratio 60 / 45 and end in the error.
    QVERIFY(enterAll(window, {{0, "45"}, {1, "60"}}));
    QCOMPARE(resultName(window), QStringLiteral("Angle "));
    QCOMPARE(resultValue(window), QStringLiteral("48.59°"));
    // The height now equals the held hypotenuse of 60, the last ratio that is still accepted.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("60")));
    QCOMPARE(resultValue(window), QStringLiteral("90°"));

    chooseOption(window, 1);
    QCOMPARE(resultName(window), QStringLiteral("Angle ")); // this window keeps the name
    QCOMPARE(resultValue(window), QString());
    // The base comes before the hypotenuse: the arccosine of 320 / 500 = 0.64 is 50.21 degrees.
    QVERIFY(enterAll(window, {{0, "320"}, {1, "500"}}));
    QCOMPARE(resultValue(window), QStringLiteral("50.21°"));

    chooseOption(window, 2);
    QCOMPARE(window.Frame3D1->Caption(), QStringLiteral("Determine Tan Ø ."));
    // The tangent takes height and base, with no hypotenuse: 73.56 / 25.2 = 2.919, an angle of
    // 71.09 degrees.
    QVERIFY(enterAll(window, {{0, "73.56"}, {1, "25.2"}}));
    QCOMPARE(resultValue(window), QStringLiteral("71.09°"));
}

// "error." ends the calculation early: the name stays, the flag stays off; choosing another
// calculation then leaves its fields empty (no "0cm" taken as an entry).
void TestMathsCalculators::anAngleErrorLeavesTheNameAndTheNextOptionClean() {
    korvane::test::CalculatorFixture<TB_SinAngle> fixture;
    TB_SinAngle& window = fixture.open();
    // 70 is longer than the hypotenuse of 60, so no angle exists. The calculation's error row has
    // an empty name, and "Angle " must not be overwritten with it.
    QVERIFY(enterAll(window, {{0, "70"}, {1, "60"}}));
    QCOMPARE(resultName(window), QStringLiteral("Angle "));
    QCOMPARE(resultValue(window), QStringLiteral("error."));
    // The flag lives outside the window, so closing the window would not reset it. Left on, it
    // could carry over to whatever is done next.
    QCOMPARE(IgnoreInputChange, False);
    chooseOption(window, 1);
    QCOMPARE(fieldText(window, 0), QString());
    QCOMPARE(fieldText(window, 1), QString());
    // The held number is checked beside the two fields, since an empty field could still hide an
    // old length.
    QCOMPARE(window.BaseLength, 0.0);
    QCOMPARE(resultValue(window), QString());
}

void TestMathsCalculators::rectangularAdditionAndSubtraction() {
    korvane::test::CalculatorFixture<TB_Rectadd> fixture;
    TB_Rectadd& window = fixture.open();
    checkOpening(window);
    // There is no formatting button here, so the sums are checked in short form alone.
    QVERIFY(!window.formatting->isVisibleTo(&window));
    // The value button already shows the sum of what is held, zeros included.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("2")));
    QCOMPARE(resultValue(window), QStringLiteral("2 +j0"));
    // The controls run real, imaginary, real, imaginary, with the 2 entered above still held: 2 +
    // 5 = 7 and 6 - 9 = -3.
    QVERIFY(enterAll(window, {{1, "6"}, {2, "5"}, {3, "-9"}}));
    QCOMPARE(fieldText(window, 3), QStringLiteral("(-9)"));
    QCOMPARE(resultName(window), QStringLiteral("Rectangular No. "));
    QCOMPARE(resultValue(window), QStringLiteral("7 -j3"));

    chooseOption(window, 1);
    // The name is the same for both calculations and stays, while the value and the fields are
    // emptied.
    QCOMPARE(resultName(window), QStringLiteral("Rectangular No. "));
    QCOMPARE(resultValue(window), QString());
    QCOMPARE(fieldText(window, 0), QString());
    // 12.5 - 5.1 = 7.40 and 4.3 - (-8.7) = 13. Had the choice not changed the operation, the real
    // part would be 17.60.
    QVERIFY(enterAll(window, {{0, "12.5"}, {1, "4.3"}, {2, "5.1"}, {3, "-8.7"}}));
    QCOMPARE(resultValue(window), QStringLiteral("7.40 +j13"));
}

void TestMathsCalculators::rectangularAndPolar() {
    korvane::test::CalculatorFixture<TB_Rectpol> fixture;
    TB_Rectpol& window = fixture.open();
    checkOpening(window);
    // The polar form needs two results, so the second one has to be visible from the start.
    QVERIFY(window.Resultvalue[1].isVisibleTo(&window));
    // The first field is the real part and the second the imaginary one. Both are negative, so the
    // angle lies in the third quadrant, at 57.99 - 180 = -122.01 degrees.
    QVERIFY(enterAll(window, {{0, "-25"}, {1, "-40"}}));
    QCOMPARE(resultName(window, 0), QStringLiteral("Polar form amplitude"));
    QCOMPARE(resultValue(window, 0), QStringLiteral("47.17"));
    QCOMPARE(resultName(window, 1), QStringLiteral("Angle Ø"));
    QCOMPARE(resultValue(window, 1), QStringLiteral("-122.01°"));
    // One click has to reformat both results, not just the first.
    clickFormatting(window);
    QCOMPARE(resultValue(window, 0), QStringLiteral("47.16991"));
    QCOMPARE(resultValue(window, 1), QStringLiteral("-122.0054°"));
    clickFormatting(window);
    QCOMPARE(resultValue(window, 1), QStringLiteral("-122.01°"));
    // The two numbers are replaced one after the other, so the window passes through 0 and -40 on
    // the way. A typed real part of 0 puts the final point on the imaginary axis, at 90 degrees.
    QVERIFY(enterAll(window, {{0, "0"}, {1, "5"}}));
    QCOMPARE(resultValue(window, 1), QStringLiteral("90°"));

    chooseOption(window, 1);
    // The rectangular form is a single text, so the second result is hidden. Left visible, it
    // would go on showing the angle of the polar form.
    QVERIFY(!window.Resultvalue[1].isVisibleTo(&window));
    QCOMPARE(resultName(window, 0), QString());
    QCOMPARE(window.SelectButton[1].Caption(), QStringLiteral("Phase Angle Ø"));
    // The second entry is now an angle and gains a degree sign: 55 cos 15° = 53.13 and 55 sin 15°
    // = 14.24.
    QVERIFY(enterAll(window, {{0, "55"}, {1, "15"}}));
    QCOMPARE(fieldText(window, 1), QStringLiteral("15°"));
    QCOMPARE(resultName(window, 0), QStringLiteral("Rectangular No. "));
    QCOMPARE(resultValue(window, 0), QStringLiteral("53.13  +j14.24"));
    // Going back has to show the second result again, or the polar form would lose its angle.
    chooseOption(window, 0);
    QVERIFY(window.Resultvalue[1].isVisibleTo(&window));
}

void TestMathsCalculators::screenshots() {
    // A failed check inside the helper returns to this slot, so the windows after it are still
    // saved although the test as a whole fails.
    saveEveryOption<TB_DegtoRad>(QStringLiteral("TB_DegtoRad"));
    saveEveryOption<TB_Rounding>(QStringLiteral("TB_Rounding"));
    saveEveryOption<TB_Baselen>(QStringLiteral("TB_Baselen"));
    saveEveryOption<TB_SinAngle>(QStringLiteral("TB_SinAngle"));
    saveEveryOption<TB_Rectadd>(QStringLiteral("TB_Rectadd"));
    saveEveryOption<TB_Rectpol>(QStringLiteral("TB_Rectpol"));
    {
        // The two list windows are saved once, as they open, under a name without an option
        // number. The blocks end one fixture before the next window is opened.
        korvane::test::CalculatorFixture<TB_Addpos> addition;
        QVERIFY(saveScreenshot(addition.open(), QStringLiteral("TB_Addpos")));
    }
    {
        korvane::test::CalculatorFixture<TB_Subpos> subtraction;
        QVERIFY(saveScreenshot(subtraction.open(), QStringLiteral("TB_Subpos")));
    }
}

// The tests open real windows and dialogs, so a main without a GUI application, as the calculation
// tables use, would not do here.
KORVANE_TEST_MAIN(TestMathsCalculators)
#include "tst_maths_calculators.moc"
