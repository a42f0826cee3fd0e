// The main window: the state start-up leaves, the about window's two ways of showing, the
// information and acknowledgement pages, the toolbox and editor menus, the contents item,
// the window list, and the pop-ups closed (in order) by a click on the empty client area,
// by a resize and by closing the program.
#include "common/framework/screen_scaling.h"
#include "common/shared_state.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/timer.h"
#include "platform/forms/toolbar.h"
#include "shell/copy_right.h"
#include "shell/mdi_form1.h"
#include "shell/menu_array.h"
#include "shell/sponsor_web_site.h"
#include "tests/support/error_number.h"
#include "tests/support/form_fixture.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QResizeEvent>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <functional>

using vb::Form;
using vb::test::runPendingEvents;

namespace {

// The registry key of the contents window. Start-up loads the window registered under this name,
// and with nothing registered under it the Contents item of the menu bar stays disabled.
const QString Contents = QStringLiteral("KorvaneTreeIndex");
// The tests show these panels in this order, which differs from every closing order they expect. A
// resize, for instance, must close InputForm first although it was shown last, so the expected
// logs cannot come about by simply following the order of opening.
const QStringList PopUpPanels = {QStringLiteral("Theory"), QStringLiteral("CalcForm"),
                                 QStringLiteral("Plotform"), QStringLiteral("SubText"),
                                 QStringLiteral("InputForm")};

// The main window with the windows the program lists, plus test windows (logging their
// events) under the names of windows that other parts of the program provide.
class MainWindowFixture {
public:
    // Each argument replaces its default list and does not add to it, so a test that wants a
    // further child window has to name Contents again. Two empty lists give a program with only
    // the about window and the sponsor page.
    explicit MainWindowFixture(const QStringList& testChildren = {Contents},
                               const QStringList& testPopUps = PopUpPanels) {
        // The registry gets factories, not windows. A window exists only once something asks for
        // it, which is why tests can check that loaded() still gives null.
        registry.add(QStringLiteral("Copy_right"), [] { return std::make_unique<Copy_right>(); });
        // The page comes from a local file, so the tests need no network. KORVANE_DATA_DIR has to
        // be a string literal set by the build, because it is joined to the file name by literal
        // concatenation.
        registry.add(QStringLiteral("SponsorWebSite"), [] {
            return std::make_unique<SponsorWebSite>(
                QUrl::fromLocalFile(QStringLiteral(KORVANE_DATA_DIR "/Sponsors.htm")));
        });
        for (const QString& name : testChildren)
            addTestWindow(name, Form::Kind::Child);
        for (const QString& name : testPopUps)
            addTestWindow(name, Form::Kind::PopUp);
    }

    // Registers a window that writes its events to the fixture's log. It may also be called after
    // start(), which is how a test makes a calculator available while the program is running.
    void addTestWindow(const QString& name, Form::Kind kind) {
        // The factory runs after this call has returned, so name and kind are captured by value.
        // Only the fixture is captured by pointer, so the fixture must stay where it is and
        // outlive the registry's use of the factory.
        registry.add(name, [this, name, kind] {
            return std::make_unique<vb::test::LoggingForm>(name, kind, log);
        });
    }

    // Showing the frame sets off start-up, and the event run lets queued work finish before a test
    // looks at the result. Tests that look only at what the constructor builds, such as the menu
    // captions, leave this out.
    void start() {
        frame.Show();
        runPendingEvents();
    }

    // Looks the window up without creating it, so null means it is not open. After a step that may
    // close the window, ask again here and do not reuse an earlier pointer.
    Copy_right* about() const {
        return qobject_cast<Copy_right*>(registry.loaded(QStringLiteral("Copy_right")));
    }
    Form* loaded(const QString& name) const { return registry.loaded(name); }

    // The order of these members matters. The registry is built from the frame, so it must come
    // after it. Members are destroyed in reverse, so the log goes last and windows closing during
    // teardown can still write to it.
    vb::test::EventLog log;
    MDIForm1 frame;
    vb::FormRegistry registry{frame};
};

} // namespace

// A typical test builds its own fixture on the stack, calls start(), triggers a menu action by its
// index, runs the pending events and then compares globals, the active window or the event log. A
// slot ending in _data supplies the rows for the slot of the same name, which runs once for each
// row.
class TestMdiForm1 : public QObject {
    Q_OBJECT
private slots:
    // Globals such as the topic notes outlive a fixture. Qt Test calls this before each test and
    // each data row, so no run starts with what the one before it left behind.
    void init() { ResetSharedState(); }
    // The fixture is a local variable and has gone by now. Events its destruction left in the
    // queue are handled here and not in the middle of the next test.
    void cleanup() { runPendingEvents(); }

    void startUpLeavesTheProgramReady() {
        MainWindowFixture main;
        main.start();

        // The maximised sponsor page shows its caption in the frame's title, as a maximised
        // child window does; the frame's own caption is back once the page has gone.
        QCOMPARE(main.frame.windowTitle(),
                 QStringLiteral("Korvane V9.2 : FREE download software - [Quillbrook online]"));
        QCOMPARE(ProgramTitle, QStringLiteral("Korvane V9.2"));
        QCOMPARE(YScale, 1.0f);
        QCOMPARE(NewLines, QStringLiteral("\n\n"));
        QVERIFY(main.frame.isVisible());
        QCOMPARE(main.frame.WindowState(), Form::WindowStates::Maximized);
        // Buttons are numbered from 1, not 0. All seven are hidden because no topic is in front
        // after start-up; the number in the message tells which button failed.
        for (int i = 1; i <= 7; ++i)
            QVERIFY2(!main.frame.Toolbar1->Buttons(i).Visible(), qPrintable(QString::number(i)));
        // Start-up itself changes this caption: before it the entry reads "180 degree Shift", as
        // the AC Calculations row of menuCaptions checks.
        QCOMPARE(main.frame.toolsubmenu2->Caption(3),
                 QStringLiteral("P&hase Advance, Retard and 180° Shift."));

        Form* contents = main.loaded(Contents);
        QVERIFY(contents != nullptr);
        QVERIFY(contents->Visible());
        QCOMPARE(contents->Caption(), QStringLiteral("Contents : Korvane V9.2"));

        Form* sponsor = main.loaded(QStringLiteral("SponsorWebSite"));
        QVERIFY(sponsor != nullptr);
        QCOMPARE(sponsor->WindowState(), Form::WindowStates::Maximized);
        // The front window is a child of the frame. The about window is open at the same time, yet
        // ActiveForm() does not report it.
        QCOMPARE(main.frame.ActiveForm(), sponsor); // covering the contents window

        Copy_right* about = main.about();
        QVERIFY(about != nullptr);
        QVERIFY(about->isVisible());
        // This running timer is what later closes the about window by itself. When the window is
        // opened from the menu the timer must be stopped instead.
        QVERIFY(about->Timer1->isRunning());

        // The standard topic size was chosen last, from the shown (maximised) main window.
        const std::int16_t width = TopicWidth;
        const std::int16_t height = TopicHeight;
        const float fontStep = FontStep;
        QVERIFY(width >= 10875);
        // Clearing the step first proves that the scaling call sets it again. Comparing it without
        // this would also pass if the call left it alone.
        FontStep = 0;
        // Scaling again from the present height must give the stored values. If start-up had last
        // scaled from another height, such as that of the frame before it was maximised, the
        // comparisons could differ.
        ScaleForMainWindowHeight(main.frame.Height());
        QCOMPARE(TopicWidth, width);
        QCOMPARE(TopicHeight, height);
        QCOMPARE(FontStep, fontStep);
    }

    void toolbarHasSevenPictureButtonsWithTips() {
        // The constructor of the frame builds the toolbar, so start() is not needed here.
        MainWindowFixture main;
        const QStringList tips = {QStringLiteral("Print. (Ctrl+P)"),
                                  QStringLiteral("Copy graphics or text to clipboard. (Ctrl+C)"),
                                  QStringLiteral("Topic notes."),
                                  QStringLiteral("Show calculations."),
                                  QStringLiteral("Show graph."),
                                  QStringLiteral("Scale Down"),
                                  QStringLiteral("Scale Up")};
        QCOMPARE(main.frame.Toolbar1->ButtonCount(), 7);
        for (int i = 1; i <= 7; ++i) {
            const vb::ToolbarButton& button = main.frame.Toolbar1->Buttons(i);
            // Button numbers start at 1 and list positions at 0, so button 1 is compared with
            // tips[0] and button 7 with tips[6].
            QCOMPARE(button.ToolTipText(), tips[i - 1]);
            // The picture number has to follow the button number. Inserting a button therefore
            // means inserting its picture at the same place.
            QCOMPARE(button.Image(), i);
            QVERIFY(!button.action()->icon().isNull());
            // The button shows a picture only, so its words live in the tool tip. A null QString
            // compares equal to an empty one, so either passes.
            QCOMPARE(button.action()->text(), QString());
        }
        QCOMPARE(main.frame.Toolbar1->Height(), 420.0);
    }

    // With both lists empty, start-up finds neither a contents window nor any panel. It must still
    // open the about window and the sponsor page, and disable the menu item that would have
    // nothing to bring forward.
    void startUpWithoutAContentsWindow() {
        MainWindowFixture main({}, {});
        main.start();
        QVERIFY(!main.frame.ContentsMenu->isEnabled());
        QVERIFY(main.about() != nullptr);
        QVERIFY(main.loaded(QStringLiteral("SponsorWebSite")) != nullptr);
        // With the maximised child gone, the bracketed part of the title must go too and leave the
        // frame's own caption.
        main.loaded(QStringLiteral("SponsorWebSite"))->Unload();
        runPendingEvents();
        QCOMPARE(main.frame.windowTitle(), QStringLiteral("Korvane V9.2 : FREE download software"));
    }

    void aboutWindowOfStartUpClosesItself() {
        MainWindowFixture main;
        main.start();
        Copy_right* about = main.about();
        // Fires the timer at once instead of waiting for it; the result is true because the timer
        // was running. The window closes within this call, so the about pointer must not be used
        // afterwards and the next line asks the registry.
        QVERIFY(about->Timer1->TriggerTick());
        QVERIFY(main.about() == nullptr);
    }

    // The two rows take different paths. In the first the item finds the start-up window still
    // open and has to stop its timer; in the second it has to open a new window whose timer does
    // not run.
    void aboutItemKeepsTheWindowOpen_data() {
        QTest::addColumn<bool>("startUpWindowClosedFirst");
        QTest::newRow("within the five seconds of start-up") << false;
        QTest::newRow("after the start-up window has closed") << true;
    }
    void aboutItemKeepsTheWindowOpen() {
        QFETCH(bool, startUpWindowClosedFirst);
        MainWindowFixture main;
        main.start();
        if (startUpWindowClosedFirst) {
            main.about()->Timer1->TriggerTick();
            runPendingEvents();
            QVERIFY(main.about() == nullptr);
        }

        // Index 4 of this array is the About entry. Indexes are fixed numbers and not positions:
        // the first entry of the array has index 2.
        main.frame.CasWindows->action(4)->trigger();

        Copy_right* about = main.about();
        QVERIFY(about != nullptr);
        QVERIFY(about->isVisible());
        QVERIFY(!about->Timer1->isRunning());
        // A tick on a stopped timer is refused and returns false. The same window must still be
        // loaded after it, which shows that nothing is left that could close it.
        QVERIFY(!about->Timer1->TriggerTick());
        QVERIFY(main.about() == about);
    }

    // Each row gives the index in InfoSubMenu, the caption expected on the Theory window and the
    // four notes. The page title is not always the menu caption: entry 6 reads "Toolbox
    // Calculations" in the menu but "TOOLBOX CALCULATION RESULTS" on its page. Entries 5 and 13
    // have tests of their own.
    void informationPages_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("notes");
        QTest::newRow("2 selecting topics")
            << 2 << "SELECTING TOPICS"
            << QStringList{"Use main drop-down menus or the Contents Window.",
                           "This can be activated from the main menu under the Window item.", "",
                           ""};
        QTest::newRow("3 open window list")
            << 3 << "OPEN WINDOW LIST"
            << QStringList{"A list of open Windows is maintained at the bottom of the 'Window' "
                           "main menu selection.",
                           "Thereby making your return to a previous open topic quick and easy, "
                           "especially where its been obscured or hidden by another Window.",
                           "", ""};
        QTest::newRow("4 changing values")
            << 4 << "CHANGING VALUES"
            << QStringList{
                   "Begin with those supplied as default values. As would happen in a real "
                   "situation, strange effects can occur if good circuit design practice is not "
                   "observed. To make calculations easy to understand, final results have been "
                   "formatted using SI units, µF, kOhms, MHz, etc.",
                   "When inputting circuit parameters, zero values are not usually accepted i.e. "
                   "0V will be adjusted to 1V and 0 Ohms will be replaced with 1 Ohm. If the "
                   "denominator in a fractional calculation becomes zero, the result can cause "
                   "an overflow error, as happens with any electronic calculator, except in "
                   "software it can also produce graphical errors. The software will however, "
                   "accept decimal values less than one, therefore if you require a zero input, "
                   "then give it a very low value i.e. 0.0001. For all practical purposes this "
                   "will still return your answer to a high degree of accuracy.",
                   "Wherever possible the same values are used for the individual topics. This "
                   "enables you to see the effect of the same resistor; capacitor or inductor "
                   "values for example, in all related situations. If you find yourself in "
                   "difficulty, close the selected topic by clicking on the CLOSE button of the "
                   "open Window and re-select from the menu. This will reload using the default "
                   "values.",
                   "Any additional information (if available) will be brought to your attention "
                   "automatically when the mouse pointer is moved over a picture area."};
        QTest::newRow("6 toolbox calculation results")
            << 6 << "TOOLBOX CALCULATION RESULTS"
            << QStringList{"Select output in SI units or up to fifteen decimal places with small "
                           "button at the top right of the results box.",
                           "", "", ""};
        QTest::newRow("7 closing windows")
            << 7 << "CLOSING WINDOWS"
            << QStringList{"Click over the PICTURE AREA to clear the calculations, graph and "
                           "theory Windows.",
                           "", "", ""};
        QTest::newRow("8 printing")
            << 8 << "PRINTING"
            << QStringList{
                   "Select the Printing toolbar button. Graphics and text for a selected topic "
                   "appear into one single document using your default printer driver settings.",
                   "If your printed page is not set out correctly, you should clear any existing "
                   "documents and reset the defaults by turning off your computer, restarting is "
                   "not enough.",
                   "Recommended method of obtaining a hard copy is to choose the 'Copy to "
                   "Clipboard' button on the toolbar and the current open window, graphics, "
                   "text, graphs or calculations can be pasted into any Windows document i.e. "
                   "Microsoft Word or PowerPoint (select Edit Paste Special and select the "
                   "Picture type).",
                   "This enables printed pages to be customised with additional text, questions "
                   "etc, for student handouts and presentations."};
        QTest::newRow("11 display settings")
            << 11 << "DISPLAY SETTINGS"
            << QStringList{
                   "For best screen presentation your Windows Display Settings should be set to "
                   "1024 × 768 or greater.",
                   "Select the highest colour palette available i.e. High Colour (16 bit) to "
                   "ensure the high quality picture images are displayed correctly. These can be "
                   "changed from within the Windows Control Panel display settings.",
                   "For correct positioning if graphics the Computer's theme should be set to "
                   "'Windows Classic style'.",
                   ""};
        QTest::newRow("12 overseas users")
            << 12 << "OVERSEAS USERS"
            << QStringList{"In the very unlikely event that values are not presented correctly "
                           "please check the keyboard and/or regional settings in the Windows "
                           "Control Panel.",
                           "Set these to English (British) or English (American).", "", ""};
    }
    void informationPages() {
        QFETCH(int, index);
        QFETCH(QString, title);
        QFETCH(QStringList, notes);
        MainWindowFixture main;
        main.start();
        // All four notes start with leftover text, so a page that fills only some of them fails.
        // Row 2 expects notes 3 and 4 to be empty, and would find "topic notes" there if the page
        // did not clear them.
        TopicNotes1 = TopicNotes2 = TopicNotes3 = TopicNotes4 = QStringLiteral("topic notes");

        main.frame.InfoSubMenu->action(index)->trigger();

        // The extra parentheses keep the commas inside the braces from being read as separators
        // between the macro's arguments.
        QCOMPARE((QStringList{TopicNotes1, TopicNotes2, TopicNotes3, TopicNotes4}), notes);
        Form* theory = main.loaded(QStringLiteral("Theory"));
        QVERIFY(theory != nullptr);
        QCOMPARE(theory->Caption(), title);
        QVERIFY(theory->Visible());
    }

    // Checks this long page by its openings, endings and one phrase from the middle, so the
    // wording in between can change without failing here.
    void outputResultsPage() {
        MainWindowFixture main;
        main.start();
        main.frame.InfoSubMenu->action(5)->trigger();
        QVERIFY(TopicNotes1.startsWith(
            QStringLiteral("One of the major enhancements in this latest release of software is "
                           "wherever possible, results of calculations are rounded to two "
                           "decimal places.")));
        // The two spaces after the full stop are part of the expected text, so tidying the spacing
        // of the page would break this check.
        QVERIFY(TopicNotes1.contains(QStringLiteral("calculations.  The problem")));
        QVERIFY(TopicNotes1.endsWith(QStringLiteral("uses sub multiples of a thousand i.e. µA "
                                                    "and mA.")));
        QVERIFY(TopicNotes2.startsWith(
            QStringLiteral("Try fixing the number of decimal places to 'two' on a scientific "
                           "calculator and carry out some simple sums (Ohm's Law) using small "
                           "currents and you will begin to appreciate the problem. ")));
        // Every full stop counts, including one in an abbreviation or a decimal number. Adding
        // "i.e." to this note would raise the count from 3 to 5.
        QCOMPARE(TopicNotes2.count(QLatin1Char('.')), 3); // the given sentence and two more
        QVERIFY(TopicNotes3.startsWith(QStringLiteral("It is for this reason, many software")));
        QVERIFY(TopicNotes3.endsWith(QStringLiteral("answers can be difficult to interpret.")));
        QCOMPARE(TopicNotes4, QString());
        QCOMPARE(main.loaded(QStringLiteral("Theory"))->Caption(),
                 QStringLiteral("OUTPUT RESULTS"));
    }

    void disclaimerPageKeepsItsLineFeeds() {
        MainWindowFixture main;
        main.start();
        main.frame.InfoSubMenu->action(13)->trigger();

        QCOMPARE(main.loaded(QStringLiteral("Theory"))->Caption(), QStringLiteral("DISCLAIMER"));
        // NewLines holds two line feeds once start-up has run, so this splits the text at its
        // blank line. Exactly two parts are expected: the contact block and the liability
        // paragraph.
        const QStringList parts = TopicNotes1.split(NewLines);
        QCOMPARE(parts.size(), 2);
        // Character 10 is the line feed. Three lines means two single line feeds in the contact
        // block; one more at its end would give a fourth, empty line.
        const QStringList contactLines = parts[0].split(QChar(10));
        QCOMPARE(contactLines.size(), 3);
        QVERIFY(contactLines[0].contains(QChar(169)));
        QVERIFY(contactLines[0].contains(QStringLiteral("Quillbrook")));
        QVERIFY(parts[1].contains(QStringLiteral("no responsibility or liability")));
        QCOMPARE((QStringList{TopicNotes2, TopicNotes3, TopicNotes4}),
                 (QStringList{QString(), QString(), QString()}));
    }

    // No pop-ups are registered, so there is no Theory window to show a page in. Choosing a page
    // must still work and must still fill the notes.
    void pagesFillTheNotesWithoutANotesPanel() {
        MainWindowFixture main({Contents}, {});
        main.start();
        main.frame.InfoSubMenu->action(12)->trigger();
        QCOMPARE(TopicNotes2, QStringLiteral("Set these to English (British) or English "
                                             "(American)."));
        // The second page has to replace the note the first one wrote, so the same variable is
        // compared before and after.
        main.frame.CasWindows->action(11)->trigger();
        QCOMPARE(TopicNotes2, QStringLiteral("Quillbrook"));
    }

    void acknowledgementPage() {
        MainWindowFixture main;
        main.start();
        // Leftover text in the last two notes shows that the page empties them and does not merely
        // leave them unwritten.
        TopicNotes3 = TopicNotes4 = QStringLiteral("topic notes");

        main.frame.CasWindows->action(11)->trigger();

        Form* theory = main.loaded(QStringLiteral("Theory"));
        QVERIFY(theory != nullptr);
        QVERIFY(theory->Visible());
        QCOMPARE(theory->Caption(), QStringLiteral("Acknowledgement."));
        QVERIFY(TopicNotes1.contains(QStringLiteral("thanks")));
        QCOMPARE(TopicNotes2, QStringLiteral("Quillbrook"));
        QCOMPARE(TopicNotes3, QString());
        QCOMPARE(TopicNotes4, QString());
    }

    // Entry 9 carries the submenu of information pages. Triggering the entry itself must neither
    // change the notes nor load the Theory window.
    void additionalInformationItemOnlyOpensItsSubmenu() {
        MainWindowFixture main;
        main.start();
        TopicNotes1 = QStringLiteral("topic notes");
        QAction* item = main.frame.CasWindows->action(9);
        QVERIFY(item->menu() != nullptr);

        item->trigger();

        QCOMPARE(TopicNotes1, QStringLiteral("topic notes"));
        QVERIFY(main.loaded(QStringLiteral("Theory")) == nullptr);
        // Ten entries: indexes 2 to 8 make seven and 11 to 13 make three.
        QCOMPARE(item->menu()->actions().size(), 10);
    }

    // The first column is the object name of a menu array, the second its entries as
    // "index:caption" without the access key mark. The indexes have gaps, as in the Window menu,
    // which goes from 5 to 9, and the gaps are part of what is checked.
    void menuCaptions_data() {
        QTest::addColumn<QString>("array");
        QTest::addColumn<QStringList>("captions"); // "index:caption"
        QTest::newRow("Editors and Programming")
            << "editor" << QStringList{"0:Equation Editor",   "1:-", "2:Graph Editor",      "3:-",
                                       "4:Statistics Editor", "5:-", "6:BASIC Programming", "7:-",
                                       "8:Algebra Editor"};
        QTest::newRow("DC Calculations") << "toolsubmenu3"
                                         << QStringList{"0:Current Divider",
                                                        "1:Power",
                                                        "2:Kirchhoff's Laws",
                                                        "3:Ohm's law",
                                                        "4:Voltage Divider",
                                                        "5:Working Values",
                                                        "6:-",
                                                        "7:Parallel Resistors",
                                                        "8:Series Resistors",
                                                        "9:Internal, Shunt and Multiplier",
                                                        "10:Preferred Resistor Values",
                                                        "11:Resistor Colour Codes",
                                                        "12:-",
                                                        "13:Wheatstone Bridge",
                                                        "14:Star to Delta Networks"};
        // This row holds because the test never calls start(), which rewrites entry 3 with a
        // degree sign and a closing full stop.
        QTest::newRow("AC Calculations, before start-up")
            << "toolsubmenu2"
            << QStringList{"0:Sinewave Average Values",
                           "1:Peak-to-Peak and RMS",
                           "2:Instantaneous Values",
                           "3:Phase Advance, Retard and 180 degree Shift",
                           "4:-",
                           "5:Capacitor Charge, Reactance and Value",
                           "6:Parallel Capacitors",
                           "7:Charge on 'C' and RC Time Constant",
                           "8:Power Factors in RC Circuit",
                           "9:Series Capacitors",
                           "10:-",
                           "11:Induced EMF, Inductance and Reactance",
                           "12:Inductor, RL 'TC', Resonant Frequency",
                           "13:Power Factors in RL Circuit",
                           "14:-",
                           "15:Series Impedance",
                           "16:Parallel Impedance",
                           "17:-",
                           "18:Voltage, Current and Power Ratios"};
        QTest::newRow("Window") << "CasWindows"
                                << QStringList{"2:Cascade Windows",
                                               "3:-",
                                               "4:About Korvane V9.2 : FREE Download",
                                               "5:-",
                                               "9:Additional Information",
                                               "10:-",
                                               "11:Acknowledgement"};
        QTest::newRow("Additional Information") << "InfoSubMenu"
                                                << QStringList{"2:Selecting Topics",
                                                               "3:Open Window List",
                                                               "4:Changing Values",
                                                               "5:Output Results",
                                                               "6:Toolbox Calculations",
                                                               "7:Closing Windows",
                                                               "8:Printing",
                                                               "11:Display and Whiteboard Settings",
                                                               "12:Overseas Users",
                                                               "13:Disclaimer"};
        QTest::newRow("Toolbox's AC submenu") << "Menu3" << QStringList{"0:AC Calculations"};
    }
    void menuCaptions() {
        QFETCH(QString, array);
        QFETCH(QStringList, captions);
        MainWindowFixture main;
        // Finds the array by its Qt object name and not by the member of the frame, so an array
        // whose object name is changed is no longer found here.
        const auto* items = main.frame.findChild<MenuArray*>(array);
        QVERIFY(items != nullptr);
        QStringList actual;
        for (const int index : items->indexes()) {
            // The access keys are the subject of everyMenuItemHasItsOwnAccessKey.
            const QString caption = QString(items->Caption(index)).remove(QLatin1Char('&'));
            actual << QStringLiteral("%1:%2").arg(index).arg(caption);
            // A caption of a single hyphen stands for a separator, and the check works both ways:
            // an entry with a real caption must not be one.
            QCOMPARE(items->action(index)->isSeparator(), items->Caption(index) == "-");
        }
        // The lists are compared in order, so an entry that is missing, added or moved fails as
        // well as one with a changed caption.
        QCOMPARE(actual, captions);
    }

    // The tried indexes cover each kind of miss in InfoSubMenu: 0 and 1 lie before its first
    // entry, 9 and 10 in the gap between 8 and 11, and 14 just past the last. The AC array ends at
    // 18, so writing to 19 must fail in the same way as reading.
    void indexesOutsideAMenuArrayAreError340() {
        MainWindowFixture main;
        for (const int missing : {0, 1, 9, 10, 14})
            QCOMPARE(vb::test::errorNumber([&] { main.frame.InfoSubMenu->action(missing); }), 340);
        QCOMPARE(vb::test::errorNumber([&] { main.frame.toolsubmenu2->SetCaption(19, "x"); }), 340);
    }

    // The expected titles include the ampersands, so this also fixes the access key of each menu.
    // The three spaces in the Search title belong to it.
    void menuBarLeftToRight() {
        MainWindowFixture main;
        QStringList titles;
        for (const QAction* action : main.frame.menuBar()->actions())
            titles << action->text();
        QCOMPARE(titles, (QStringList{"&Editors and Programming", "&Toolbox", "&Contents",
                                      "&Window", "&Quillbrook online", "&<", "&Search   >"}));
        const QList<QAction*> toolbox = main.frame.ToolBoxMenu->actions();
        QCOMPARE(toolbox.size(), 3);
        QCOMPARE(toolbox[0]->text(), QStringLiteral("&DC Calculations"));
        QCOMPARE(toolbox[1]->text(), QStringLiteral("&AC Calculations"));
        QCOMPARE(toolbox[2]->text(), QStringLiteral("&Other Calculations"));
    }

    // Every menu and every item of it can be chosen from the keyboard: each has an access key,
    // and no two in one menu share one. The window list is filled as the menu opens.
    void everyMenuItemHasItsOwnAccessKey() {
        MainWindowFixture main;
        main.start();
        // The check calls itself for submenus, which needs a named std::function; a lambda held by
        // auto could not refer to itself in its own body.
        const std::function<void(const QString&, const QList<QAction*>&)> check =
            [&](const QString& where, const QList<QAction*>& actions) {
                // A new set for each call, so a letter may be used again in another menu but not
                // twice within one.
                QSet<QKeySequence> keys;
                for (QAction* action : actions) {
                    // Separators and hidden actions cannot be chosen, so they need no key and must
                    // not take one from a visible entry.
                    if (action->isSeparator() || !action->isVisible())
                        continue;
                    const QString item = where + QStringLiteral(" > ") + action->text();
                    // mnemonic() turns the marked letter into a key sequence: "&Window" gives
                    // Alt+W. A text without a mark gives an empty sequence, which the next line
                    // reports.
                    const QKeySequence key = QKeySequence::mnemonic(action->text());
                    // A failure here returns only from the present call of the lambda. The rest of
                    // this menu is skipped, while the callers go on with the remaining menus.
                    QVERIFY2(!key.isEmpty(), qPrintable(item + QStringLiteral(": no access key")));
                    QVERIFY2(!keys.contains(key),
                             qPrintable(item + QStringLiteral(": access key used twice")));
                    keys.insert(key);
                    if (QMenu* menu = action->menu()) {
                        // The signal is sent without opening the menu, so that entries filled in
                        // on opening exist. It has to come before actions() is read on the next
                        // line.
                        Q_EMIT menu->aboutToShow();
                        check(item, menu->actions());
                    }
                }
            };
        check(QStringLiteral("menu bar"), main.frame.menuBar()->actions());
    }

    // The menus open from the keyboard: F10, and Alt with a menu's access key.
    void menusOpenFromTheKeyboard() {
        MainWindowFixture main;
        main.start();
        main.frame.activateWindow();
        // Activation may arrive later, so the test waits for it before sending keys meant for the
        // active window.
        QTRY_COMPARE(QApplication::activeWindow(), &main.frame);
        QMenuBar* bar = main.frame.menuBar();

        // F10 has to open the first menu of the bar, not just highlight its title.
        QTest::keyClick(&main.frame, Qt::Key_F10);
        QTRY_VERIFY(main.frame.EditorsMenu->isVisible());
        // The first menu must be gone before the next key is sent, otherwise Alt+W would be tried
        // with another menu still open.
        main.frame.EditorsMenu->hide();
        QTRY_VERIFY(!main.frame.EditorsMenu->isVisible());

        // The W comes from the mark in "&Window". A different access key for that menu needs a
        // different key here.
        QTest::keyClick(bar, Qt::Key_W, Qt::AltModifier);
        QTRY_VERIFY(main.frame.WinMenu->isVisible());
        main.frame.WinMenu->hide();
    }

    // From F10 on the menu bar has the keyboard: the arrow keys walk all seven items of the
    // bar, the items without a menu included, and come round from the last to the first.
    void menuBarKeyboardWalksEveryItem_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("walk");
        const QStringList items = {QStringLiteral("Editors and Programming"),
                                   QStringLiteral("Toolbox"),
                                   QStringLiteral("Contents"),
                                   QStringLiteral("Window"),
                                   QStringLiteral("Quillbrook online"),
                                   QStringLiteral("<"),
                                   QStringLiteral("Search   >")};
        // Eight entries are expected, the seven items and then the first again, which proves that
        // the walk wraps round.
        QTest::newRow("Right: every item, round to the first")
            << int(Qt::Key_Right) << items + QStringList{items.first()};
        // Going left, the walk starts on the first item, jumps to the last and comes back down, so
        // the list runs item 0, then 6, 5 and so on to 0, again eight entries.
        QStringList back{items.first()};
        // The counter has to be signed: with an unsigned type the condition i >= 0 would always
        // hold and the loop would run past the start of the list.
        for (qsizetype i = items.size() - 1; i >= 0; --i)
            back << items[i];
        QTest::newRow("Left: round to the last, then back") << int(Qt::Key_Left) << back;
    }

    void menuBarKeyboardWalksEveryItem() {
        QFETCH(int, key);
        QFETCH(QStringList, walk);
        MainWindowFixture main;
        main.start();
        // The two search items are disabled until they are given steps. Empty steps are enough to
        // enable them, and the walk is expected to visit both.
        main.frame.setSearchSteps([] {}, [] {});
        main.frame.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &main.frame);
        QMenuBar* bar = main.frame.menuBar();
        // Gives the text of the highlighted item without its access key mark, or an empty string
        // when nothing is highlighted, so a lost highlight shows up in the recorded walk.
        const auto highlighted = [bar] {
            return bar->activeAction() != nullptr ? bar->activeAction()->text().remove(u'&')
                                                  : QString();
        };

        QTest::keyClick(&main.frame, Qt::Key_F10);
        QStringList walked{highlighted()};
        // Each press goes where a user's would: to the open menu, else to the window.
        for (int press = 0; press < 20 && walked.size() < walk.size(); ++press) {
            QWidget* receiver = QApplication::activePopupWidget();
            if (receiver == nullptr)
                receiver = QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                                                                  : &main.frame;
            QTest::keyClick(receiver, Qt::Key(key));
            // Only a change of highlight is recorded, so the walk lists the items visited and not
            // the presses made.
            if (highlighted() != walked.last())
                walked << highlighted();
        }
        QCOMPARE(walked, walk);
        // Leaves the menus before the fixture is destroyed, whether a menu is open or only a title
        // is highlighted.
        QTest::keyClick(QApplication::activePopupWidget() != nullptr
                            ? QApplication::activePopupWidget()
                            : static_cast<QWidget*>(&main.frame),
                        Qt::Key_Escape);
    }

    // Enter on an item without a menu runs it, and the control that has the focus in the
    // window behind never sees the key; Escape takes the highlight away.
    void menuBarKeyboardRunsItemsWithoutAMenu_data() {
        // The texts are compared with the highlighted item after its access key mark is removed,
        // so they must match the titles exactly, including the three spaces in the second.
        QTest::addColumn<QString>("item");
        QTest::newRow("Contents") << "Contents";
        QTest::newRow("Search   >") << "Search   >";
    }

    void menuBarKeyboardRunsItemsWithoutAMenu() {
        QFETCH(QString, item);
        MainWindowFixture main({Contents, QStringLiteral("Topic")});
        main.start();
        int forward = 0;
        // Counts how often the forward step runs. Giving the steps also enables the Search item,
        // which the second row has to reach.
        main.frame.setSearchSteps([] {}, [&forward] { ++forward; });
        Form* topic = main.registry.form(QStringLiteral("Topic"));
        auto* field = new QLineEdit(topic);
        int returns = 0;
        // A line edit emits returnPressed when Enter reaches it, so this counter shows whether the
        // key slipped through the menu bar to the window behind.
        connect(field, &QLineEdit::returnPressed, field, [&returns] { ++returns; });
        topic->Show();
        runPendingEvents();
        main.frame.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &main.frame);
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        Form* contents = main.loaded(Contents);
        // The contents must not be in front yet, otherwise finding them there after Enter would
        // prove nothing.
        QVERIFY(main.frame.ActiveForm() != contents);

        QTest::keyClick(&main.frame, Qt::Key_F10);
        const auto highlighted = [&main] {
            const QAction* active = main.frame.menuBar()->activeAction();
            return active != nullptr ? active->text().remove(u'&') : QString();
        };
        // Walks right until the wanted item is highlighted, sending each key to the open menu if
        // there is one and otherwise to the widget with the focus. The limit stops an endless
        // walk, and the comparison after the loop reports an item that was never reached.
        for (int press = 0; press < 20 && highlighted() != item; ++press) {
            QWidget* popUp = QApplication::activePopupWidget();
            QTest::keyClick(popUp != nullptr ? popUp : QApplication::focusWidget(), Qt::Key_Right);
        }
        QCOMPARE(highlighted(), item);
        // These items have no menu, so nothing may be open at this point. The Enter that follows
        // then goes to the widget with the focus.
        QVERIFY(QApplication::activePopupWidget() == nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        runPendingEvents();

        // Neither the Enter nor an earlier key may have left a trace in the field.
        QCOMPARE(returns, 0);
        QCOMPARE(field->text(), QString());
        // Each item is judged by its own effect: Contents by the window now in front, Search by
        // the step having run exactly once.
        if (item == QStringLiteral("Contents"))
            QCOMPARE(main.frame.ActiveForm(), contents);
        else
            QCOMPARE(forward, 1);
        QVERIFY(main.frame.menuBar()->activeAction() == nullptr);

        // Escape on a highlighted item gives the keyboard back, with nothing highlighted.
        topic->SetFocus();
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClick(&main.frame, Qt::Key_F10);
        // F10 has opened the first menu, so the first Escape goes to that menu. Should its title
        // stay highlighted, a second Escape follows; either way nothing may be highlighted
        // afterwards.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        if (main.frame.menuBar()->activeAction() != nullptr)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(main.frame.menuBar()->activeAction() == nullptr);
        QTRY_VERIFY(field->hasFocus());
        // Typing proves more than the focus check: the letter has to arrive, and the field may
        // hold nothing else.
        QTest::keyClick(field, Qt::Key_A);
        QCOMPARE(field->text(), QStringLiteral("a"));
    }

    // The Escape that closes a menu opened with Alt and its letter also gives the keyboard
    // back: nothing stays highlighted, the control that had the focus has it again, typing
    // reaches it and the program's shortcuts work at once, with no second Escape.
    void escapeFromAMenuGivesTheKeyboardBack_data() {
        // The letters are the access keys of "&Window", "&Editors and Programming" and "&Toolbox",
        // the menus of the bar that open a list.
        QTest::addColumn<int>("letter");
        QTest::newRow("Window") << int(Qt::Key_W);
        QTest::newRow("Editors and Programming") << int(Qt::Key_E);
        QTest::newRow("Toolbox") << int(Qt::Key_T);
    }

    void escapeFromAMenuGivesTheKeyboardBack() {
        QFETCH(int, letter);
        MainWindowFixture main({Contents, QStringLiteral("Topic")});
        main.start();
        Form* topic = main.registry.form(QStringLiteral("Topic"));
        auto* field = new QLineEdit(topic);
        topic->Show();
        runPendingEvents();
        main.frame.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &main.frame);
        topic->SetFocus();
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        // Counts how often the print action fires. It stands at 0 until the Ctrl+P at the end,
        // which has to fire it exactly once.
        QSignalSpy print(main.frame.PrintKeyAction, &QAction::triggered);

        // The key goes to the field and not to the menu bar, as it would for a user who is typing,
        // so the field is the control that must get the focus back.
        QTest::keyClick(field, Qt::Key(letter), Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        runPendingEvents();
        // A window manager makes the main window active again as the menu closes; the
        // offscreen platform leaves that to the program.
        main.frame.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &main.frame);

        QVERIFY(QApplication::activePopupWidget() == nullptr);
        QVERIFY(main.frame.menuBar()->activeAction() == nullptr);
        QTRY_VERIFY(field->hasFocus());
        // Sent to whatever has the focus and not straight to the field, so a focus that went
        // elsewhere shows up as missing text.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
        QCOMPARE(field->text(), QStringLiteral("a"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(print.count(), 1);
    }

    // Print and copy from anywhere in the program while the toolbar offers them, shown in
    // their tool tips; Ctrl+Q closes the program as its close box does.
    void toolbarShortcutsAndQuit() {
        MainWindowFixture main;
        main.start();
        const vb::ToolbarButton& print = main.frame.Toolbar1->Buttons(1);
        const vb::ToolbarButton& copy = main.frame.Toolbar1->Buttons(2);
        // The shortcuts are compared with Qt's standard keys, which depend on the platform, while
        // the tips are compared with fixed text. The test therefore expects a platform where these
        // are Ctrl+P and Ctrl+C.
        QCOMPARE(main.frame.PrintKeyAction->shortcut(), QKeySequence(QKeySequence::Print));
        QCOMPARE(main.frame.CopyKeyAction->shortcut(), QKeySequence(QKeySequence::Copy));
        QCOMPARE(print.ToolTipText(), QStringLiteral("Print. (Ctrl+P)"));
        QCOMPARE(copy.ToolTipText(),
                 QStringLiteral("Copy graphics or text to clipboard. (Ctrl+C)"));
        QCOMPARE(main.frame.QuitAction->shortcut(), QKeySequence(QKeySequence::Quit));

        // The spy is set up before the action runs, since the signal comes during the trigger. One
        // signal means the program ended, and ended only once.
        QSignalSpy ended(&main.frame, &vb::MdiForm::Unloaded);
        main.frame.QuitAction->trigger();
        QCOMPARE(ended.count(), 1);
    }

    // While the toolbar hides Print or Copy, their keys do nothing but say why in the status
    // line; the clipboard keeps what it held. The sponsor page hides the topic's buttons as
    // the contents do, so the keys never reach a topic hidden behind it.
    void printAndCopyKeysSayWhyNothingHappened_data() {
        // Each row names the window to bring to the front, the key pressed with Ctrl and the
        // message expected. The messages tell three cases apart: a calculator is in front, no
        // topic is in front, or a topic is in front whose sub-topic has no copy.
        QTest::addColumn<QString>("front");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("note");
        const int copy = int(Qt::Key_C);
        const int print = int(Qt::Key_P);
        QTest::newRow("Ctrl+C in a calculator")
            << "TB_OhmsLaw" << copy
            << "Nothing was copied to the clipboard: calculators have no copy.";
        QTest::newRow("Ctrl+P in a calculator")
            << "TB_OhmsLaw" << print << "Nothing was printed: calculators have no print.";
        QTest::newRow("Ctrl+C with the sponsor page in front")
            << "SponsorWebSite" << copy
            << "Nothing was copied to the clipboard: no topic window is in front.";
        QTest::newRow("Ctrl+P with the contents in front")
            << Contents << print << "Nothing was printed: no topic window is in front.";
        QTest::newRow("Ctrl+C on a topic whose sub-topic has no copy")
            << "Topic" << copy
            << "Nothing was copied to the clipboard: this sub-topic has no copy.";
    }

    void printAndCopyKeysSayWhyNothingHappened() {
        QFETCH(QString, front);
        QFETCH(int, key);
        QFETCH(QString, note);
        MainWindowFixture main({Contents, QStringLiteral("Topic"), QStringLiteral("TB_OhmsLaw")});
        main.start();
        // The about window of start-up is closed first, so that the window named in the row is the
        // one the keys are tried on.
        main.about()->Timer1->TriggerTick();
        // The topic is the current window. Before the sponsor page comes in front its
        // buttons show, as they do while a topic is in front.
        Form* topic = main.registry.form(QStringLiteral("Topic"));
        topic->Show();
        // The topic stays the current form in every row, even with another window in front. The
        // message has to follow the window in front: with a calculator there, it must speak of
        // calculators although CurrentForm is still the topic.
        CurrentForm = topic;
        // Only the sponsor row starts with the buttons visible. There the page has to hide them
        // when it comes to the front, or the key would act on the topic behind it. In the other
        // rows they are hidden from the outset.
        for (int i = 1; i <= 7; ++i)
            main.frame.Toolbar1->Buttons(i).SetVisible(front == QStringLiteral("SponsorWebSite"));
        Form* window = main.registry.form(front);
        window->Show();
        window->SetFocus();
        runPendingEvents();
        main.frame.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &main.frame);
        QCOMPARE(main.frame.ActiveForm(), window);
        // A known text on the clipboard reveals any copy, even one that puts an empty text there.
        QApplication::clipboard()->setText(QStringLiteral("kept"));

        QWidget* receiver =
            QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &main.frame;
        QTest::keyClick(receiver, Qt::Key(key), Qt::ControlModifier);
        runPendingEvents();

        // currentMessage() gives only the temporary message on show at the moment, so it is read
        // straight after the key has been handled.
        QCOMPARE(main.frame.statusBar()->currentMessage(), note);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
    }

    // The title bar names the window in front while it is maximised, and only then: not the
    // maximised sponsor page behind a topic.
    void titleNamesTheMaximisedWindowInFront() {
        MainWindowFixture main({Contents, QStringLiteral("Topic")});
        main.start();
        const QString caption = QStringLiteral("Korvane V9.2 : FREE download software");
        QCOMPARE(main.frame.windowTitle(), caption + QStringLiteral(" - [Quillbrook online]"));

        Form* topic = main.registry.form(QStringLiteral("Topic"));
        topic->SetCaption(QStringLiteral("OHM'S LAW: Voltage"));
        topic->Show();
        runPendingEvents();
        QCOMPARE(main.frame.ActiveForm(), topic);
        // The sponsor page is still maximised but now lies behind a topic of normal size, so the
        // title must fall back to the plain caption.
        QCOMPARE(main.frame.windowTitle(), caption);

        topic->SetWindowState(Form::WindowStates::Maximized);
        runPendingEvents();
        QCOMPARE(main.frame.windowTitle(), caption + QStringLiteral(" - [OHM'S LAW: Voltage]"));
        // A new caption on the maximised window has to reach the title at once; no events are run
        // before the comparison.
        topic->SetCaption(QStringLiteral("OHM'S LAW: Current"));
        QCOMPARE(main.frame.windowTitle(), caption + QStringLiteral(" - [OHM'S LAW: Current]"));

        // Maximising the topic returned the sponsor page to its normal state: with the topic
        // gone, the window in front is not maximised, until it is.
        topic->Unload();
        runPendingEvents();
        // Which window comes to the front next is left open. The test needs only that there is
        // one, and takes the expected title from its caption.
        Form* front = main.frame.ActiveForm();
        QVERIFY(front != nullptr);
        QCOMPARE(front->WindowState(), Form::WindowStates::Normal);
        QCOMPARE(main.frame.windowTitle(), caption);
        front->SetWindowState(Form::WindowStates::Maximized);
        QCOMPARE(main.frame.windowTitle(),
                 caption + QStringLiteral(" - [%1]").arg(front->Caption()));
        // The frame's own caption never takes on the bracketed part; only the window title does.
        // Code that reads Caption() gets the plain text even while a child is maximised.
        QCOMPARE(main.frame.Caption(), caption);
    }

    // A calculator entry is enabled only while a window is registered under its name. None is
    // registered at first, so both entries looked at are disabled.
    void calculatorEntriesComeAliveWhenRegistered() {
        MainWindowFixture main;
        main.start();
        QVERIFY(!main.frame.toolsubmenu3->Enabled(3));
        QVERIFY(!main.frame.toolsubmenu2->Enabled(0));

        main.addTestWindow(QStringLiteral("TB_OhmsLaw"), Form::Kind::Child);
        // Opening the menu is the moment at which the entries are looked at again. Sending the
        // signal stands in for opening it.
        Q_EMIT main.frame.menu2->aboutToShow();

        QVERIFY(main.frame.toolsubmenu3->Enabled(3));
        // Entry 4 belongs to another calculator that is still not registered, so the refresh must
        // not simply enable everything.
        QVERIFY(!main.frame.toolsubmenu3->Enabled(4));
    }

    void calculatorOpensOnceAndComesToTheFront() {
        MainWindowFixture main(
            {Contents, QStringLiteral("TB_OhmsLaw"), QStringLiteral("TB_Phasecal")});
        main.start();
        // Drops the entries written during start-up, so the count of loads further down covers
        // only what the menu did.
        main.log.clear();
        // Set to True before each click, so that finding False afterwards proves the click reset
        // it. This is done again below, because the first click has already cleared it.
        FullPrecision = True;

        main.frame.toolsubmenu3->action(3)->trigger();
        runPendingEvents();
        Form* ohmsLaw = main.loaded(QStringLiteral("TB_OhmsLaw"));
        QVERIFY(ohmsLaw != nullptr);
        QVERIFY(ohmsLaw->Visible());
        QCOMPARE(FullPrecision, False);
        QCOMPARE(main.frame.ActiveForm(), ohmsLaw);

        // Puts a second calculator in front, so that choosing the first one again has something to
        // do.
        main.frame.toolsubmenu2->action(3)->trigger();
        runPendingEvents();
        QCOMPARE(main.frame.ActiveForm(), main.loaded(QStringLiteral("TB_Phasecal")));

        FullPrecision = True;
        main.frame.toolsubmenu3->action(3)->trigger(); // already open: only to the front
        runPendingEvents();
        // The same pointer and a single load entry in the log together show that the open window
        // was reused and not closed and built again.
        QCOMPARE(main.loaded(QStringLiteral("TB_OhmsLaw")), ohmsLaw);
        QCOMPARE(main.frame.ActiveForm(), ohmsLaw);
        QCOMPARE(FullPrecision, False);
        QCOMPARE(main.log.text().count(QStringLiteral("L:TB_OhmsLaw")), 1);

        FullPrecision = True;
        // Even a separator resets the precision when triggered, though it opens no window and
        // leaves the front one where it is.
        main.frame.toolsubmenu3->action(6)->trigger(); // a separator opens nothing
        QCOMPARE(FullPrecision, False);
        QCOMPARE(main.frame.ActiveForm(), ohmsLaw);
    }

    // The editors follow the same rule as the calculators: entry 6 is enabled because a window is
    // registered as "Programming", while entry 0 has none.
    void editorsMenuOpensTheRegisteredEditors() {
        MainWindowFixture main({Contents, QStringLiteral("Programming")});
        main.start();
        QVERIFY(main.frame.editor->Enabled(6));
        QVERIFY(!main.frame.editor->Enabled(0));
        FullPrecision = True;

        main.frame.editor->action(6)->trigger();
        runPendingEvents();

        QCOMPARE(FullPrecision, False);
        QCOMPARE(main.frame.ActiveForm(), main.loaded(QStringLiteral("Programming")));
    }

    void contentsItemBringsTheContentsToTheFront() {
        MainWindowFixture main;
        main.start();
        Form* contents = main.loaded(Contents);
        // A changed caption tells whether the item only brings the window forward or also sets its
        // caption afresh. The changed text must survive.
        contents->SetCaption(QStringLiteral("renamed"));
        QVERIFY(main.frame.ActiveForm() != contents);

        main.frame.ContentsMenu->trigger();
        runPendingEvents();

        QCOMPARE(main.frame.ActiveForm(), contents);
        QCOMPARE(contents->Caption(), QStringLiteral("renamed"));
    }

    void sponsorItemReopensTheSponsorPage() {
        MainWindowFixture main;
        main.start();
        // Unloading removes the page from the registry, so the menu item has to create a new one
        // and cannot fall back on a hidden window.
        main.loaded(QStringLiteral("SponsorWebSite"))->Unload();
        runPendingEvents();
        QVERIFY(main.loaded(QStringLiteral("SponsorWebSite")) == nullptr);

        main.frame.Sponsor->trigger();
        runPendingEvents();

        Form* sponsor = main.loaded(QStringLiteral("SponsorWebSite"));
        QVERIFY(sponsor != nullptr);
        QCOMPARE(main.frame.ActiveForm(), sponsor);
    }

    // Runs without start(), since the items exist as soon as the frame does. They are disabled
    // until both steps are given, because there is nothing for them to run.
    void searchItemsRunTheStepsTheyAreGiven() {
        MainWindowFixture main;
        QVERIFY(!main.frame.SearchBack->isEnabled());
        QVERIFY(!main.frame.SearchForward->isEnabled());
        QStringList steps;
        main.frame.setSearchSteps([&] { steps << QStringLiteral("back"); },
                                  [&] { steps << QStringLiteral("forward"); });
        QVERIFY(main.frame.SearchBack->isEnabled());
        QVERIFY(main.frame.SearchForward->isEnabled());

        // Forward is triggered before back, the reverse of the order in which the steps are
        // passed, so two steps that were mixed up would show in the list.
        main.frame.SearchForward->trigger();
        main.frame.SearchBack->trigger();

        QCOMPARE(steps, (QStringList{QStringLiteral("forward"), QStringLiteral("back")}));
    }

    void windowMenuListsTheOpenWindows() {
        MainWindowFixture main;
        main.start();
        // The list of windows is filled when the menu is about to open, so without this signal it
        // could not be counted on.
        Q_EMIT main.frame.WinMenu->aboutToShow();
        QStringList listed;
        QString checked;
        for (const QAction* action : main.frame.WinMenu->actions()) {
            // The entries of the window list are the checkable ones; this is how they are told
            // apart from the fixed entries of the same menu.
            if (action->isCheckable()) {
                listed << action->text();
                if (action->isChecked())
                    checked = action->text();
            }
        }
        // The contents and the sponsor page. The about window is open as well but is no child
        // window, so it must not be listed.
        QCOMPARE(listed.size(), 2);
        // Only the end is compared, because the entry may carry something in front of the caption,
        // such as a number with its access key.
        QVERIFY(listed[0].endsWith(QStringLiteral("Contents : Korvane V9.2")));
        QVERIFY(checked.endsWith(main.loaded(QStringLiteral("SponsorWebSite"))->Caption()));
    }

    void cascadeArrangesTheChildWindows() {
        MainWindowFixture main;
        main.start();
        Form* contents = main.loaded(Contents);
        Form* sponsor = main.loaded(QStringLiteral("SponsorWebSite"));

        // Once the about window of start-up has gone, the sponsor page is the current window:
        // cascading arranges it without activating it again (which would maximise it).
        main.about()->Timer1->TriggerTick();
        runPendingEvents();
        QCOMPARE(sponsor->WindowState(), Form::WindowStates::Maximized);

        main.frame.CasWindows->action(2)->trigger();
        runPendingEvents();

        QCOMPARE(sponsor->WindowState(), Form::WindowStates::Normal);
        QCOMPARE(contents->WindowState(), Form::WindowStates::Normal);
        // Different positions are enough here; the exact offsets are checked by
        // cascadeLeavesEveryTitleBarInSight.
        QVERIFY(contents->container()->pos() != sponsor->container()->pos());
    }

    // The sponsor page maximised behind, Contents, two topic windows and the one in front:
    // after Cascade each window stands a title bar lower and further right than the one
    // behind it, the one in front last, so that no window covers another's title bar.
    void cascadeLeavesEveryTitleBarInSight() {
        const QStringList topics = {QStringLiteral("TopicA"), QStringLiteral("TopicB"),
                                    QStringLiteral("Front")};
        MainWindowFixture main(QStringList{Contents} + topics);
        main.start();
        main.about()->Timer1->TriggerTick();
        runPendingEvents();
        Form* sponsor = main.loaded(QStringLiteral("SponsorWebSite"));
        QCOMPARE(sponsor->WindowState(), Form::WindowStates::Maximized);
        for (const QString& name : topics) {
            Form* topic = main.registry.form(name);
            // All three topics get the same place and size and so cover one another completely.
            // Any offset found later must come from Cascade.
            topic->Move(600, 600, 6000, 4000);
            topic->Show();
            runPendingEvents();
            topic->SetWindowState(Form::WindowStates::Normal);
            runPendingEvents();
        }
        Form* front = main.loaded(QStringLiteral("Front"));
        QCOMPARE(main.frame.ActiveForm(), front);
        // The case to be solved: a maximised page behind a window of normal size. Cascade has to
        // include the page and still leave the same topic in front.
        QCOMPARE(sponsor->WindowState(), Form::WindowStates::Maximized);

        main.frame.CasWindows->action(2)->trigger();
        runPendingEvents();

        QCOMPARE(main.frame.ActiveForm(), front);
        QList<QMdiSubWindow*> stack;
        // StackingOrder lists the windows from the bottom to the top, so the last one is in front.
        // Hidden sub-windows are left out because they would upset the count and the pairs.
        for (QMdiSubWindow* sub : main.frame.mdiArea()->subWindowList(QMdiArea::StackingOrder)) {
            if (sub->isVisible())
                stack.append(sub);
        }
        QCOMPARE(stack.size(), 5); // the sponsor page, Contents and the three topics
        QCOMPARE(stack.last(), front->subWindow());
        QVERIFY(stack.contains(sponsor->subWindow()));
        QVERIFY(stack.contains(main.loaded(Contents)->subWindow()));
        for (qsizetype below = 0; below < stack.size(); ++below) {
            const QRect lower = stack[below]->geometry();
            // The title bar of a sub-window lies inside its top contents margin, so that margin
            // gives the height. Zero would make the strip empty and the overlap check pass without
            // testing anything, hence the check on the next line.
            const int titleHeight = stack[below]->contentsMargins().top();
            QVERIFY(titleHeight > 0);
            const QRect titleBar(lower.topLeft(), QSize(lower.width(), titleHeight));
            // Compares each window with every one above it and not just the next, since a window
            // further up could also cover the title bar. Five windows give ten pairs.
            for (qsizetype above = below + 1; above < stack.size(); ++above) {
                const QRect upper = stack[above]->geometry();
                const QString names = stack[below]->windowTitle() + QStringLiteral(" under ") +
                                      stack[above]->windowTitle();
                QVERIFY2(upper.x() > lower.x() && upper.y() > lower.y(), qPrintable(names));
                // With a title bar 30 pixels high at y = 100, the strip covers rows 100 to 129. A
                // window above that overlaps it sideways must therefore start at y = 130 or lower.
                QVERIFY2(!upper.intersects(titleBar), qPrintable(names));
            }
        }
    }

    void clickOnTheEmptyClientAreaClosesThePopUps() {
        MainWindowFixture main;
        main.start();
        // Both child windows are removed so that the click lands on the empty area and not on one
        // of them.
        main.loaded(QStringLiteral("SponsorWebSite"))->Unload();
        main.loaded(Contents)->Unload();
        for (const QString& name : PopUpPanels)
            main.registry.form(name)->Show();
        runPendingEvents();
        main.log.clear();

        // A QMdiArea receives its mouse events through its viewport, so the click is sent there
        // and not to the area itself.
        QTest::mouseClick(main.frame.mdiArea()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));

        // Each panel is asked first and then unloaded, one after the other. Plotform is missing
        // from the log because it is only hidden, and InputForm because a click does not touch it.
        QCOMPARE(main.log.take(), QStringLiteral("Q:Theory U:Theory Q:CalcForm U:CalcForm "
                                                 "Q:SubText U:SubText"));
        QVERIFY(main.about() == nullptr);
        QVERIFY(main.loaded(QStringLiteral("Plotform")) != nullptr);
        QVERIFY(!main.loaded(QStringLiteral("Plotform"))->Visible());
        QVERIFY(main.loaded(QStringLiteral("InputForm")) != nullptr); // a click leaves it
    }

    void resizingTheMainWindowClosesThePopUps() {
        MainWindowFixture main;
        main.start();
        for (const QString& name : PopUpPanels)
            main.registry.form(name)->Show();
        runPendingEvents();
        main.log.clear();

        // Going from maximised to normal gives the frame a new size, which is the resize this test
        // needs.
        main.frame.showNormal();
        runPendingEvents();

        // Unlike a click, a resize also closes InputForm, and does so before the others. Plotform
        // is again hidden and not unloaded, so it leaves no entry.
        QCOMPARE(main.log.take(), QStringLiteral("Q:InputForm U:InputForm Q:Theory U:Theory "
                                                 "Q:CalcForm U:CalcForm Q:SubText U:SubText"));
        QVERIFY(main.about() == nullptr);
        QVERIFY(!main.loaded(QStringLiteral("Plotform"))->Visible());
    }

    void minimisingClosesTheAboutWindowButAScreenRefitDoesNot() {
        MainWindowFixture main;
        main.start();
        // The window system fitting the maximised frame to the screen is no user's resize.
        QResizeEvent refit(main.frame.size() - QSize(4, 4), main.frame.size());
        QApplication::sendEvent(&main.frame, &refit);
        QCOMPARE(main.frame.WindowState(), Form::WindowStates::Maximized);
        QVERIFY(main.about() != nullptr);

        main.frame.showMinimized();
        runPendingEvents();
        QVERIFY(main.about() == nullptr);
    }

    void closingAsksTheChildWindowsThenUnloadsThemAndThePopUps() {
        MainWindowFixture main;
        main.start();
        // The panels are loaded but never shown, so this also checks that closing the program
        // reaches windows the user cannot see.
        for (const QString& name : PopUpPanels)
            main.registry.form(name)->Load();
        main.log.clear();
        QSignalSpy ended(&main.frame, &vb::MdiForm::Unloaded);

        QVERIFY(main.frame.close());

        // The child window goes first, then the pop-ups in an order of their own. Here Plotform is
        // really unloaded, while a click or a resize only hides it. The sponsor page is no logging
        // window, so it is checked separately below.
        QCOMPARE(main.log.take(), QStringLiteral("Q:KorvaneTreeIndex U:KorvaneTreeIndex "
                                                 "Q:CalcForm U:CalcForm Q:SubText U:SubText "
                                                 "Q:Plotform U:Plotform Q:InputForm U:InputForm "
                                                 "Q:Theory U:Theory"));
        QVERIFY(main.about() == nullptr);
        QVERIFY(main.loaded(QStringLiteral("SponsorWebSite")) == nullptr);
        QCOMPARE(ended.count(), 1);
    }

    void quittingRefusedByAChildClosesNothing() {
        MainWindowFixture main({Contents, QStringLiteral("Keeper")});
        main.start();
        for (const QString& name : PopUpPanels)
            main.registry.form(name)->Load();
        // The cast holds because the fixture registers "Keeper" with a factory that creates a
        // LoggingForm.
        auto* keeper =
            static_cast<vb::test::LoggingForm*>(main.registry.form(QStringLiteral("Keeper")));
        keeper->Show();
        // Makes this window refuse when it is asked whether it may be unloaded.
        keeper->cancelUnload = true;
        runPendingEvents();
        QSignalSpy ended(&main.frame, &vb::MdiForm::Unloaded);

        // close() returns false when the close is refused. Every window must then still be there,
        // so all the asking has to come before the first unload; unloading each window as soon as
        // it agreed would already have lost some.
        QVERIFY(!main.frame.close());

        QCOMPARE(ended.count(), 0);
        QVERIFY(main.frame.isVisible());
        for (const QString& name : PopUpPanels + QStringList{Contents, QStringLiteral("Keeper")})
            QVERIFY2(main.loaded(name) != nullptr, qPrintable(name));
        QVERIFY(main.loaded(QStringLiteral("SponsorWebSite")) != nullptr);
        QVERIFY(main.loaded(QStringLiteral("SponsorWebSite"))->Visible());
        QVERIFY(main.loaded(Contents)->Visible());
        QVERIFY(main.about() != nullptr);
        // Lifts the refusal, so that this window does not hold up the teardown of the fixture.
        keeper->cancelUnload = false;
    }

    void screenshotAfterStartUp() {
        MainWindowFixture main;
        main.start();
        QVERIFY(main.about() != nullptr);
        const QString outputDir = qEnvironmentVariable("KORVANE_TEST_OUTPUT");
        // Without an output directory the test is reported as skipped, after the check that the
        // about window is open has already run.
        if (outputDir.isEmpty())
            QSKIP("KORVANE_TEST_OUTPUT is not set");
        // mkpath() creates missing parent directories too, and also succeeds when the directory
        // already exists.
        QVERIFY(QDir().mkpath(outputDir));
        // The whole screen: the frame with its menus and toolbar, the sponsor page and the
        // about window in front of them.
        const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
        QVERIFY(!screen.isNull());
        // The platform name in the file name keeps pictures from different Qt platforms apart, and
        // the suffix selects the image format.
        QVERIFY(screen.save(outputDir + QStringLiteral("/main_window_") +
                            QGuiApplication::platformName() + QStringLiteral(".png")));
    }
};

// The test class is declared in this source file with Q_OBJECT, so the generated moc file has to
// be included at the end, after the class is complete.
KORVANE_TEST_MAIN(TestMdiForm1)
#include "tst_mdi_form1.moc"
