// The calculators opened from the main window's DC, AC and other-calculations menus, as the
// program starts: each item of a built calculator is enabled, opens its one instance and brings it
// to the front, and a second choice of the item shows the same window, not a new one.
#include "common/shared_state.h"
#include "contents/korvane_tree_index.h"
#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/mdi_form.h"
#include "shell/mdi_form1.h"
#include "shell/menu_array.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"
#include "toolbox/calculator_window.h"
#include "tools/probe/window_session.h"

#include <QAction>
#include <QMdiArea>
#include <QTest>

// Runs three menu arrays of the main frame through one shared check, with one table row for each
// calculator. The _data slots fill the same three columns, and each test slot hands the helper a
// pointer to the frame member that holds its menu. The helper builds a window session for the row,
// triggers the menu action, then looks in the form registry and the MDI area for the result. The
// third menu also has its item texts compared with the window captions before the helper runs.
class TestToolboxMenu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs a test with its table by name: the _data slot runs first, then the test once
    // per row. Renaming one without the other leaves QFETCH with no data.
    void acItemsOpenOneInstanceInFront_data();
    void acItemsOpenOneInstanceInFront();
    void dcItemsOpenOneInstanceInFront_data();
    void dcItemsOpenOneInstanceInFront();
    void otherItemsAreNamedByTheirWindowsAndOpenOneInstance_data();
    void otherItemsAreNamedByTheirWindowsAndOpenOneInstance();
};

namespace {

// Must run before the first newRow. Rows stream their values in this column order and with these
// types, while QFETCH looks the columns up by name, so a renamed column must be renamed there too.
void addMenuColumns() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
}

// Takes a pointer to member because the frame does not exist until the session below is built; the
// menu is picked from that frame afterwards. For the row TB_Capscalc, item 5 of toolsubmenu2 is
// triggered and the registry is asked for "TB_Capscalc". A failed QVERIFY or QCOMPARE returns only
// from this helper, so callers keep the call as their last statement.
void checkItemOpensOneInstanceInFront(MenuArray* MDIForm1::*menu) {
    QFETCH(int, item);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    probe::WindowSession session;
    MDIForm1& frame = session.frame();
    MenuArray& items = *(frame.*menu);
    frame.updateMenuAvailability();
    // Triggering a disabled QAction does nothing, so this makes a disabled item fail here and not
    // later as a missing window.
    QVERIFY(items.Enabled(item));
    // Set to the opposite of the expected value, so that the False read below must come from
    // choosing the item and not from an earlier state.
    FullPrecision = True;
    items.action(item)->trigger();
    vb::test::runPendingEvents();
    QCOMPARE(FullPrecision, False);
    // The cast gives null both when nothing is loaded under the name and when the form is not a
    // CalculatorWindow; the check must come before the pointer is used.
    auto* window = dynamic_cast<CalculatorWindow*>(session.registry().loaded(name));
    QVERIFY(window != nullptr);
    QCOMPARE(window->Caption(), caption);
    QCOMPARE(frame.mdiArea()->activeSubWindow(), window->subWindow());
    // Another window in front, then the item again: the same window, in front, as it was.
    window->InputLabel[0].SetCaption(QStringLiteral("kept"));
    // Showing the contents window takes the calculator out of front. The check after it proves
    // that, since otherwise the last activeSubWindow comparison could pass without the second
    // trigger doing anything.
    session.contents().Show();
    vb::test::runPendingEvents();
    QVERIFY(frame.mdiArea()->activeSubWindow() != window->subWindow());
    items.action(item)->trigger();
    vb::test::runPendingEvents();
    QCOMPARE(session.registry().loaded(name), window);
    QCOMPARE(frame.mdiArea()->activeSubWindow(), window->subWindow());
    // The marker text shows that the window kept its state, which the pointer and the caption
    // alone would not: a window reset or filled again in place would still match both.
    QCOMPARE(window->InputLabel[0].Caption(), QStringLiteral("kept"));
}

} // namespace

void TestToolboxMenu::acItemsOpenOneInstanceInFront_data() {
    addMenuColumns();
    // Item numbers are indexes into the menu array, not row counts, so they have gaps: 4, 10, 14
    // and 17 have no row here. The row name repeats the form name so that a failure report tells
    // which calculator it concerns.
    QTest::newRow("TB_AveACVI") << 0 << "TB_AveACVI"
                                << "Sinewave Average Values";
    QTest::newRow("TB_Peak_RMS") << 1 << "TB_Peak_RMS"
                                 << "Peak-to-Peak and RMS";
    QTest::newRow("TB_PhaseAMP") << 2 << "TB_PhaseAMP"
                                 << "Instantaneous Values";
    // Qt Test decodes these literals as UTF-8, so the degree sign matches only while this source
    // is saved in that encoding.
    QTest::newRow("TB_Phasecal") << 3 << "TB_Phasecal"
                                 << "Phase Advance, Retard and 180° Shift";
    QTest::newRow("TB_Capscalc") << 5 << "TB_Capscalc"
                                 << "Capacitor Charge, Reactance and Value";
    QTest::newRow("TB_ParallelC") << 6 << "TB_ParallelC"
                                  << "Parallel Capacitors";
    QTest::newRow("TB_RCcalc") << 7 << "TB_RCcalc"
                               << "Charge on 'C' and RC Time Constant";
    QTest::newRow("TB_RCpower") << 8 << "TB_RCpower"
                                << "Power Factors in RC Circuit";
    QTest::newRow("TB_SeriesCap") << 9 << "TB_SeriesCap"
                                  << "Series Capacitors";
    QTest::newRow("TB_Indcalc") << 11 << "TB_Indcalc"
                                << "Induced EMF, Inductance and Reactance";
    QTest::newRow("TB_RLcalc") << 12 << "TB_RLcalc"
                               << "Inductor I, RL Time Constant, Resonant Freq, Stored Energy";
    QTest::newRow("TB_RLpower") << 13 << "TB_RLpower"
                                << "Power Factors in RL Circuit";
    QTest::newRow("TB_SeriImped") << 15 << "TB_SeriImped"
                                  << "Series Impedance";
    QTest::newRow("TB_ParImped") << 16 << "TB_ParImped"
                                 << "Parallel Impedance";
    QTest::newRow("TB_RatioVip") << 18 << "TB_RatioVip"
                                 << "Voltage, Current and Power Ratios";
}

void TestToolboxMenu::acItemsOpenOneInstanceInFront() {
    checkItemOpensOneInstanceInFront(&MDIForm1::toolsubmenu2);
}

void TestToolboxMenu::dcItemsOpenOneInstanceInFront_data() {
    addMenuColumns();
    // Indexes 6 and 12 have no row. Inserting an item into the menu array shifts the numbers after
    // it, and these rows must follow.
    QTest::newRow("TB_CurrentDiv") << 0 << "TB_CurrentDiv"
                                   << "Current Divider";
    QTest::newRow("TB_DCpower") << 1 << "TB_DCpower"
                                << "Power";
    QTest::newRow("TB_Kirchhoffs") << 2 << "TB_Kirchhoffs"
                                   << "Kirchhoff's Laws";
    QTest::newRow("TB_OhmsLaw") << 3 << "TB_OhmsLaw"
                                << "Ohm's law";
    QTest::newRow("TB_VoltsDiv") << 4 << "TB_VoltsDiv"
                                 << "Voltage Divider";
    QTest::newRow("TB_WorkingVIR") << 5 << "TB_WorkingVIR"
                                   << "Working Values";
    QTest::newRow("TB_ParallelR") << 7 << "TB_ParallelR"
                                  << "Parallel Resistors";
    QTest::newRow("TB_SeriesR") << 8 << "TB_SeriesR"
                                << "Series Resistors";
    QTest::newRow("TB_Shunts") << 9 << "TB_Shunts"
                               << "Internal, Shunt and Multiplier";
    QTest::newRow("TB_PrefRvalues") << 10 << "TB_PrefRvalues"
                                    << "Preferred Resistor Values";
    QTest::newRow("TB_ResistorColourCodes") << 11 << "TB_ResistorColourCodes"
                                            << "Resistor Colour Codes";
    QTest::newRow("TB_Wheatstone") << 13 << "TB_Wheatstone"
                                   << "Wheatstone Bridge";
    QTest::newRow("TB_StarDelta") << 14 << "TB_StarDelta"
                                  << "Star to Delta Networks";
}

void TestToolboxMenu::dcItemsOpenOneInstanceInFront() {
    checkItemOpensOneInstanceInFront(&MDIForm1::toolsubmenu3);
}

void TestToolboxMenu::otherItemsAreNamedByTheirWindowsAndOpenOneInstance_data() {
    addMenuColumns();
    // These captions are used twice, for the menu text and for the window title, so a changed
    // title needs the same change in the menu. Indexes 3, 6, 11, 16 and 19 have no row.
    QTest::newRow("TB_Diff") << 0 << "TB_Diff"
                             << "Difference, Integrator and Differentiator Op-Amps";
    QTest::newRow("TB_Invert") << 1 << "TB_Invert"
                               << "Inverting and Non-inverting Operational Amplifiers";
    QTest::newRow("TB_Summ") << 2 << "TB_Summ"
                             << "Summing Operational Amplifier";
    QTest::newRow("TB_Rectif") << 4 << "TB_Rectif"
                               << "Half and Full Wave Rectifiers";
    QTest::newRow("TB_Heatsink") << 5 << "TB_Heatsink"
                                 << "Heatsink Calculations";
    QTest::newRow("TB_DecimaltoBCD") << 7 << "TB_DecimaltoBCD"
                                     << "Decimal, BCD and Binary Number Conversion";
    QTest::newRow("TB_HextoDec") << 8 << "TB_HextoDec"
                                 << "Decimal, Hexadecimal and Octal Number Conversion";
    QTest::newRow("TB_Binadd") << 9 << "TB_Binadd"
                               << "Binary Addition and Subtraction";
    QTest::newRow("TB_Complement") << 10 << "TB_Complement"
                                   << "Ones and Twos Complement Numbers";
    QTest::newRow("TB_DegtoRad") << 12 << "TB_DegtoRad"
                                 << "Degree and Radian Angular Rotation";
    QTest::newRow("TB_Addpos") << 13 << "TB_Addpos"
                               << "Adding Positive and Negative Numbers";
    QTest::newRow("TB_Subpos") << 14 << "TB_Subpos"
                               << "Subtracting Positive and Negative Numbers";
    QTest::newRow("TB_Rounding") << 15 << "TB_Rounding"
                                 << "Square Roots and Number Rounding";
    QTest::newRow("TB_Baselen") << 17 << "TB_Baselen"
                                << "To Determine the Sides of a Right Angle Triangle?";
    QTest::newRow("TB_SinAngle") << 18 << "TB_SinAngle"
                                 << "Sine, Cosine and Tangent Angles";
    QTest::newRow("TB_Rectadd") << 20 << "TB_Rectadd"
                                << "Rectangular Number Addition and Subtraction";
    QTest::newRow("TB_Rectpol") << 21 << "TB_Rectpol"
                                << "Rectangular to Polar and Polar to Rectangular Numbers";
}

// Each item reads as its window's caption (with the access key marked) and opens that window.
void TestToolboxMenu::otherItemsAreNamedByTheirWindowsAndOpenOneInstance() {
    QFETCH(int, item);
    QFETCH(QString, caption);
    {
        // The inner block ends this session before the helper builds its own, so the two never
        // exist together.
        probe::WindowSession session;
        // Every '&' is removed, not just the access key mark, so a caption in the table that held
        // an ampersand could not match. The text is read without calling updateMenuAvailability
        // first.
        QCOMPARE(session.frame().othersubmenu->Caption(item).remove(u'&'), caption);
    }
    checkItemOpensOneInstanceInFront(&MDIForm1::othersubmenu);
}

// The moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file; it
// has to come after the class definition.
KORVANE_TEST_MAIN(TestToolboxMenu)
#include "tst_toolbox_menu.moc"
