// The main window.
#include "shell/mdi_form1.h"

#include "common/framework/screen_scaling.h"
#include "common/framework/tool_window_names.h"
#include "common/framework/toolbar_action.h"
#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "platform/forms/event_handler.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/mdi_arrangement.h"
#include "platform/forms/menu_bar_keyboard.h"
#include "platform/forms/timer.h"
#include "platform/forms/toolbar.h"
#include "platform/forms/toolbar_button.h"
#include "platform/values/vb_error.h"
#include "shell/copy_right.h"
#include "shell/information_pages.h"
#include "shell/menu_array.h"
#include "shell/toolbar_images.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <span>

namespace {

// One item of a menu array and the window it opens (none for a separator).
struct MenuEntry {
    // The number the menu array hands back in its Click signal. Lookups compare this field and not
    // the row's place in the table, so rows can be moved about but a number must stay unique
    // within its table.
    int index;
    const char* caption;
    // The name under which the form registry knows the window. A separator has nullptr here, and
    // both windowOf and enableRegistered test for that before they make a string of it.
    const char* window;
};

// A table like this one serves three steps: addItems builds the menu from it, enableRegistered
// greys the items whose window is not registered, and windowOf turns a click back into a name. A
// click on "Graph Editor" arrives as 2 and gives "GraphEditor". A new row needs no other change in
// this file.
constexpr MenuEntry EditorItems[] = {
    {0, "&Equation Editor", "EquationEditor"}, {1, "-", nullptr},
    {2, "&Graph Editor", "GraphEditor"},       {3, "-", nullptr},
    {4, "&Statistics Editor", "StatsEditor"},  {5, "-", nullptr},
    {6, "&BASIC Programming", "Programming"},  {7, "-", nullptr},
    {8, "&Algebra Editor", "AlgebraEditor"},
};

// The letter after each & is used once within this menu. A new item needs a letter that is still
// free, since with a shared one the key press moves between the items instead of choosing one.
constexpr MenuEntry DcCalculations[] = {
    {0, "&Current Divider", "TB_CurrentDiv"},
    {1, "&Power", "TB_DCpower"},
    {2, "&Kirchhoff's Laws", "TB_Kirchhoffs"},
    {3, "&Ohm's law", "TB_OhmsLaw"},
    {4, "&Voltage Divider", "TB_VoltsDiv"},
    {5, "&Working Values", "TB_WorkingVIR"},
    {6, "-", nullptr},
    {7, "Para&llel Resistors", "TB_ParallelR"},
    {8, "&Series Resistors", "TB_SeriesR"},
    {9, "&Internal, Shunt and Multiplier", "TB_Shunts"},
    {10, "P&referred Resistor Values", "TB_PrefRvalues"},
    {11, "Resistor Colour Co&des", "TB_ResistorColourCodes"},
    {12, "-", nullptr},
    {13, "Wheatstone &Bridge", "TB_Wheatstone"},
    {14, "S&tar to Delta Networks", "TB_StarDelta"},
};

// The caption of item 3 is replaced in MDIForm_Load by one with a degree sign, so a change to its
// text here alone does not reach the user.
constexpr MenuEntry AcCalculations[] = {
    {0, "&Sinewave Average Values", "TB_AveACVI"},
    {1, "&Peak-to-Peak and RMS", "TB_Peak_RMS"},
    {2, "&Instantaneous Values", "TB_PhaseAMP"},
    {3, "P&hase Advance, Retard and 180 degree Shift", "TB_Phasecal"},
    {4, "-", nullptr},
    {5, "&Capacitor Charge, Reactance and Value", "TB_Capscalc"},
    {6, "Pa&rallel Capacitors", "TB_ParallelC"},
    {7, "Charge on 'C' and RC &Time Constant", "TB_RCcalc"},
    {8, "Power &Factors in RC Circuit", "TB_RCpower"},
    {9, "S&eries Capacitors", "TB_SeriesCap"},
    {10, "-", nullptr},
    {11, "In&duced EMF, Inductance and Reactance", "TB_Indcalc"},
    {12, "Inductor, RL 'TC', Res&onant Frequency", "TB_RLcalc"},
    {13, "Power Factors in R&L Circuit", "TB_RLpower"},
    {14, "-", nullptr},
    {15, "Series I&mpedance", "TB_SeriImped"},
    {16, "Parallel Impeda&nce", "TB_ParImped"},
    {17, "-", nullptr},
    {18, "&Voltage, Current and Power Ratios", "TB_RatioVip"},
};

// The calculators no other menu lists, each named by its window's caption, in groups: op-amps,
// power, number bases, angles and signs, triangles, complex numbers.
constexpr MenuEntry OtherCalculations[] = {
    {0, "&Difference, Integrator and Differentiator Op-Amps", "TB_Diff"},
    {1, "&Inverting and Non-inverting Operational Amplifiers", "TB_Invert"},
    {2, "&Summing Operational Amplifier", "TB_Summ"},
    {3, "-", nullptr},
    {4, "&Half and Full Wave Rectifiers", "TB_Rectif"},
    {5, "H&eatsink Calculations", "TB_Heatsink"},
    {6, "-", nullptr},
    {7, "Decimal, &BCD and Binary Number Conversion", "TB_DecimaltoBCD"},
    {8, "Decimal, He&xadecimal and Octal Number Conversion", "TB_HextoDec"},
    {9, "Binary &Addition and Subtraction", "TB_Binadd"},
    {10, "&Ones and Twos Complement Numbers", "TB_Complement"},
    {11, "-", nullptr},
    {12, "Degree and &Radian Angular Rotation", "TB_DegtoRad"},
    {13, "Adding &Positive and Negative Numbers", "TB_Addpos"},
    {14, "S&ubtracting Positive and Negative Numbers", "TB_Subpos"},
    {15, "S&quare Roots and Number Rounding", "TB_Rounding"},
    {16, "-", nullptr},
    {17, "&To Determine the Sides of a Right Angle Triangle?", "TB_Baselen"},
    {18, "Sine, &Cosine and Tangent Angles", "TB_SinAngle"},
    {19, "-", nullptr},
    {20, "Rectangular &Number Addition and Subtraction", "TB_Rectadd"},
    {21, "Rectangular to Po&lar and Polar to Rectangular Numbers", "TB_Rectpol"},
};

// Tips in button order: button i takes entry i - 1. The loop in buildToolbar runs from 1 to 7 and
// relies on seven entries here. addButtonKey later adds the key to the tips of buttons 1 and 2.
constexpr const char* ToolbarTips[] = {
    "Print.",       "Copy graphics or text to clipboard.",
    "Topic notes.", "Show calculations.",
    "Show graph.",  "Scale Down",
    "Scale Up",
};

// In twips, of which 1440 make an inch. On a screen of 96 dots an inch a pixel is 15 twips, so 420
// gives 28 pixels.
constexpr double ToolbarHeight = 420;

const QString ContentsWindow = QStringLiteral("KorvaneTreeIndex");
const QString NotesPanel = QStringLiteral("Theory");
const QString AboutWindow = QStringLiteral("Copy_right");

// The window of a menu item, or an empty name for a separator or an index not in the table.
QString windowOf(std::span<const MenuEntry> table, int index) {
    for (const MenuEntry& entry : table) {
        // A separator's row matches by number but has no window, so the search runs on to the end
        // and gives the empty name. In DcCalculations index 6 gives nothing and index 7 gives
        // "TB_ParallelR".
        if (entry.index == index && entry.window != nullptr)
            return QLatin1String(entry.window);
    }
    return {};
}

void addItems(MenuArray& array, std::span<const MenuEntry> table) {
    // Separators are added too, under their own numbers, which keeps the numbers in the menu the
    // same as those in the table.
    for (const MenuEntry& entry : table)
        array.add(entry.index, QLatin1String(entry.caption));
}

void enableRegistered(MenuArray& array, std::span<const MenuEntry> table) {
    for (const MenuEntry& entry : table) {
        // Separators keep the state they have. For the others the answer is asked anew at each
        // call, so a window registered after start-up can be chosen the next time the menus are
        // refreshed.
        if (entry.window != nullptr)
            array.SetEnabled(entry.index, vb::forms().isRegistered(QLatin1String(entry.window)));
    }
}

// How long a note in the status line stays.
constexpr int StatusNoteMilliseconds = 6000;

// Why Ctrl+P (button 1) or Ctrl+C (button 2) did nothing: the window in front (none, a
// calculator, an editor, the contents, the sponsor page, or a topic whose sub-topic does not
// offer it) has no such action.
QString nothingDoneNote(int button, const vb::Form* front) {
    // Anything but 1 is taken as the copy button; the two callers in buildKeys pass 1 and 2.
    const bool print = button == 1;
    const QString nothing = print ? QStringLiteral("Nothing was printed")
                                  : QStringLiteral("Nothing was copied to the clipboard");
    // This reason stands unless a test below replaces it. It therefore also serves for the
    // editors, the contents and the sponsor page, where a window is in front but it is no topic.
    QString why = QStringLiteral("no topic window is in front.");
    // The null test comes first in both conditions because front is asked for its name.
    // Calculators are settled before the topic test, so a calculator is never called a sub-topic.
    // With no window in front and button 2 the note reads "Nothing was copied to the clipboard: no
    // topic window is in front."
    if (front != nullptr && IsCalculatorName(front->Name()))
        why = print ? QStringLiteral("calculators have no print.")
                    : QStringLiteral("calculators have no copy.");
    else if (front != nullptr && front == CurrentForm.data() && !IsToolWindowName(front->Name()))
        why = print ? QStringLiteral("this sub-topic has no print.")
                    : QStringLiteral("this sub-topic has no copy.");
    return QStringLiteral("%1: %2").arg(nothing, why);
}

// Shows a window modeless (creating and loading it first if need be) and brings it to the
// front.
void showInFront(const QString& name) {
    // The name is not checked here. Table items whose window is not registered are disabled by
    // updateMenuAvailability, and the contents window is checked by its callers.
    vb::Form* form = vb::forms().form(name);
    form->Show();
    form->ZOrder(0);
}

// A toolbox menu's item: full precision off, then the calculator shown in front; a separator
// or an index not in the table does nothing more.
void showCalculator(std::span<const MenuEntry> table, int index) {
    // Reset before the window is looked up and shown, so the calculator already finds the new
    // setting while it loads. A click that names no window resets it as well.
    FullPrecision = False;
    const QString window = windowOf(table, index);
    if (!window.isEmpty())
        showInFront(window);
}

void unloadByName(const QString& name) {
    vb::forms().unload(name);
}

// Hides a window that is loaded; one that is not has nothing to hide.
void hideByName(const QString& name) {
    // Asks for the loaded window and not through form(), which would create and load the window
    // just to hide it.
    if (vb::Form* form = vb::forms().loaded(name))
        form->Hide();
}

// Shows the notes panel in front with the notes filled; nothing while the panel does not
// exist in the program.
void showNotesPanel() {
    // The test has to come before form(), which would otherwise be asked for a window the registry
    // does not know.
    if (!vb::forms().isRegistered(NotesPanel))
        return;
    // The four TopicNotes texts must be set before this call. InfoSubMenu_Click fills them first,
    // so they are in place by the time the panel loads and shows.
    vb::Form* theory = vb::forms().form(NotesPanel);
    theory->ZOrder(0);
    theory->Show();
}

} // namespace

// The order matters: buildKeys reads and extends the tool tips of buttons that buildToolbar has
// made, and would find no toolbar if it ran first. The child windows are not opened here but in
// MDIForm_Load.
MDIForm1::MDIForm1()
    : MdiForm(QStringLiteral("MDIForm1")) {
    buildToolbar();
    buildMenus();
    buildKeys();
}

// Quitting from any window of the program, and F10 to the menus as on other desktops.
void MDIForm1::buildKeys() {
    QuitAction = new QAction(QStringLiteral("Quit"), this);
    QuitAction->setObjectName(QStringLiteral("QuitAction"));
    QuitAction->setShortcut(QKeySequence::Quit);
    // Application-wide, so the key also works while a separate top-level window, such as a dialog,
    // has the focus.
    QuitAction->setShortcutContext(Qt::ApplicationShortcut);
    // Goes through close() and does not end the program outright, so a child with unsaved work can
    // still keep it open and MDIForm_Unload gets its turn.
    connect(QuitAction, &QAction::triggered, this, [this] { close(); });
    // The action is in no menu or toolbar. Adding it to the window is what makes its shortcut
    // work, and the same holds for the other key actions.
    addAction(QuitAction);

    PrintKeyAction = addButtonKey(1, QKeySequence::Print);
    CopyKeyAction = addButtonKey(2, QKeySequence::Copy);

    MenuKeyAction = new QAction(QStringLiteral("Menus"), this);
    MenuKeyAction->setObjectName(QStringLiteral("MenuKeyAction"));
    MenuKeyAction->setShortcut(QKeySequence(Qt::Key_F10));
    // Limited to this window, unlike the quit, print and copy keys, because it starts the keyboard
    // handling of this window's own menu bar.
    MenuKeyAction->setShortcutContext(Qt::WindowShortcut);
    MenuKeyboard = new vb::MenuBarKeyboard(*menuBar());
    connect(MenuKeyAction, &QAction::triggered, MenuKeyboard, &vb::MenuBarKeyboard::start);
    addAction(MenuKeyAction);
}

// A key that clicks a toolbar button from any window of the program, named in the button's
// tool tip. While the button is hidden the key does nothing, and the status line says why. A
// focused text field keeps the keys it uses itself (Ctrl+C copies its selection).
QAction* MDIForm1::addButtonKey(int button, QKeySequence::StandardKey key) {
    // Takes the platform's first key for the standard action, so the shortcut and the text in the
    // tool tip come from the same sequence.
    const QKeySequence keys(key);
    auto* action = new QAction(this);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::ApplicationShortcut);
    connect(action, &QAction::triggered, this,
            [this, button] { vb::runEventHandler([this, button] { buttonKeyPressed(button); }); });
    addAction(action);
    vb::ToolbarButton& shown = Toolbar1->Buttons(button);
    // Adds to the tip already there: "Print." becomes "Print. (Ctrl+P)" where that is the
    // platform's print key. A second call for the same button would add the key twice.
    shown.SetToolTipText(QStringLiteral("%1 (%2)").arg(shown.ToolTipText(),
                                                       keys.toString(QKeySequence::NativeText)));
    return action;
}

void MDIForm1::buttonKeyPressed(int button) {
    // The button's visibility decides whether the action is on offer. MDIForm_Load hides all seven
    // buttons, so until one is shown again its key leads to the note below. When it is visible,
    // the key takes the same path as a mouse click.
    if (Toolbar1->Buttons(button).Visible()) {
        Toolbar1_ButtonClick(button);
        return;
    }
    statusBar()->showMessage(nothingDoneNote(button, ActiveForm()), StatusNoteMilliseconds);
}

void MDIForm1::buildToolbar() {
    Toolbar1 = new vb::Toolbar;
    Toolbar1->SetName(QStringLiteral("Toolbar1"));
    Toolbar1->setFixedHeight(vb::twipsToPixels(ToolbarHeight));
    Toolbar1->SetImageList(mainToolbarImages());
    // Button numbers start at 1 and the tips at 0: button 1 takes ToolbarTips[0], "Print.", and
    // button 7 takes ToolbarTips[6], "Scale Up".
    for (int i = 1; i <= 7; ++i)
        Toolbar1->AddButton(QString(), i).SetToolTipText(QLatin1String(ToolbarTips[i - 1]));
    setToolbar(Toolbar1);
    connect(Toolbar1, &vb::Toolbar::ButtonClick, this,
            [this](int index) { Toolbar1_ButtonClick(index); });
}

void MDIForm1::buildMenus() {
    // Refreshes every table's items just before a menu appears, not only those of the menu being
    // opened. The Toolbox menu itself is not connected, since its three submenus are. Contents and
    // the sponsor item are plain actions with no menu to open, so they are brought up to date
    // along with the others.
    const auto refreshOnOpen = [this](QMenu* menu) {
        connect(menu, &QMenu::aboutToShow, this,
                [this] { vb::runEventHandler([this] { updateMenuAvailability(); }); });
    };

    EditorsMenu = menuBar()->addMenu(QStringLiteral("&Editors and Programming"));
    EditorsMenu->setObjectName(QStringLiteral("EditorsMenu"));
    editor = new MenuArray(QStringLiteral("editor"), EditorsMenu);
    addItems(*editor, EditorItems);
    connect(editor, &MenuArray::Click, this, [this](int index) { editor_Click(index); });
    refreshOnOpen(EditorsMenu);

    ToolBoxMenu = menuBar()->addMenu(QStringLiteral("&Toolbox"));
    ToolBoxMenu->setObjectName(QStringLiteral("ToolBoxMenu"));
    menu2 = ToolBoxMenu->addMenu(QStringLiteral("&DC Calculations"));
    menu2->setObjectName(QStringLiteral("menu2"));
    toolsubmenu3 = new MenuArray(QStringLiteral("toolsubmenu3"), menu2);
    addItems(*toolsubmenu3, DcCalculations);
    connect(toolsubmenu3, &MenuArray::Click, this,
            [this](int index) { toolsubmenu3_Click(index); });
    refreshOnOpen(menu2);

    // Built by hand, where its neighbours use addMenu, because it is attached as the submenu of
    // item 0 of the Menu3 array. Its parent ToolBoxMenu deletes it. The calls run in the order DC,
    // AC, Other, which is the order of the entries in the menu.
    auto* acMenu = new QMenu(ToolBoxMenu);
    acMenu->setObjectName(QStringLiteral("Menu3(0)"));
    Menu3 = new MenuArray(QStringLiteral("Menu3"), ToolBoxMenu);
    Menu3->add(0, QStringLiteral("&AC Calculations"), acMenu);
    toolsubmenu2 = new MenuArray(QStringLiteral("toolsubmenu2"), acMenu);
    addItems(*toolsubmenu2, AcCalculations);
    connect(toolsubmenu2, &MenuArray::Click, this,
            [this](int index) { toolsubmenu2_Click(index); });
    refreshOnOpen(acMenu);

    otherMenu = ToolBoxMenu->addMenu(QStringLiteral("&Other Calculations"));
    otherMenu->setObjectName(QStringLiteral("otherMenu"));
    othersubmenu = new MenuArray(QStringLiteral("othersubmenu"), otherMenu);
    addItems(*othersubmenu, OtherCalculations);
    connect(othersubmenu, &MenuArray::Click, this,
            [this](int index) { othersubmenu_Click(index); });
    refreshOnOpen(otherMenu);

    // An action placed straight on the menu bar: one click opens the contents, with no menu in
    // between.
    ContentsMenu = menuBar()->addAction(QStringLiteral("&Contents"));
    ContentsMenu->setObjectName(QStringLiteral("ContentsMenu"));
    connect(ContentsMenu, &QAction::triggered, this,
            [this] { vb::runEventHandler([this] { ContentsMenu_Click(); }); });

    WinMenu = menuBar()->addMenu(QStringLiteral("&Window"));
    WinMenu->setObjectName(QStringLiteral("WinMenu"));
    // Has to exist before the CasWindows items are added, because item 9 takes it as its submenu.
    // Its own items are filled in further down.
    auto* infoMenu = new QMenu(WinMenu);
    infoMenu->setObjectName(QStringLiteral("InfoSubMenu"));
    // The numbers have gaps and are not positions. CasWindows_Click chooses by them (2, 4 and 11),
    // so a new item takes an unused number and the present ones stay as they are.
    CasWindows = new MenuArray(QStringLiteral("CasWindows"), WinMenu);
    CasWindows->add(2, QStringLiteral("&Cascade Windows"));
    CasWindows->add(3, QStringLiteral("-"));
    CasWindows->add(4, QStringLiteral("&About Korvane V9.2 : FREE Download"));
    CasWindows->add(5, QStringLiteral("-"));
    CasWindows->add(9, QStringLiteral("Additional &Information"), infoMenu);
    CasWindows->add(10, QStringLiteral("-"));
    CasWindows->add(11, QStringLiteral("Ac&knowledgement"));
    connect(CasWindows, &MenuArray::Click, this, [this](int index) { CasWindows_Click(index); });
    // These numbers are passed unchanged to informationPage, which picks the page by them.
    // Renumbering an item here would open another page or none.
    InfoSubMenu = new MenuArray(QStringLiteral("InfoSubMenu"), infoMenu);
    InfoSubMenu->add(2, QStringLiteral("&Selecting Topics"));
    InfoSubMenu->add(3, QStringLiteral("&Open Window List"));
    InfoSubMenu->add(4, QStringLiteral("&Changing Values"));
    InfoSubMenu->add(5, QStringLiteral("O&utput Results"));
    InfoSubMenu->add(6, QStringLiteral("&Toolbox Calculations"));
    InfoSubMenu->add(7, QStringLiteral("C&losing Windows"));
    InfoSubMenu->add(8, QStringLiteral("&Printing"));
    InfoSubMenu->add(11, QStringLiteral("&Display and Whiteboard Settings"));
    InfoSubMenu->add(12, QStringLiteral("O&verseas Users"));
    InfoSubMenu->add(13, QStringLiteral("D&isclaimer"));
    connect(InfoSubMenu, &MenuArray::Click, this, [this](int index) { InfoSubMenu_Click(index); });
    setWindowListMenu(WinMenu);
    refreshOnOpen(WinMenu);

    Sponsor = menuBar()->addAction(QStringLiteral("&Quillbrook online"));
    Sponsor->setObjectName(QStringLiteral("Sponsor"));
    connect(Sponsor, &QAction::triggered, this,
            [this] { vb::runEventHandler([this] { Sponsor_Click(); }); });

    SearchBack = menuBar()->addAction(QStringLiteral("&<"));
    SearchBack->setObjectName(QStringLiteral("SearchBack"));
    // Stays disabled until setSearchSteps supplies a step. The handler calls searchBack_ directly,
    // and calling an empty std::function throws, so the disabled state is what keeps the click
    // away from it. The member is read at the click, not when connected, so a step set later is
    // the one that runs. The same holds for SearchForward.
    SearchBack->setEnabled(false);
    connect(SearchBack, &QAction::triggered, this,
            [this] { vb::runEventHandler([this] { searchBack_(); }); });
    SearchForward = menuBar()->addAction(QStringLiteral("&Search   >"));
    SearchForward->setObjectName(QStringLiteral("SearchForward"));
    SearchForward->setEnabled(false);
    connect(SearchForward, &QAction::triggered, this,
            [this] { vb::runEventHandler([this] { searchForward_(); }); });
}

// Replaces both steps at once. Either may be empty, which disables its menu item; passing two
// empty functions turns searching off.
void MDIForm1::setSearchSteps(std::function<void()> searchBack,
                              std::function<void()> searchForward) {
    searchBack_ = std::move(searchBack);
    searchForward_ = std::move(searchForward);
    // Tests the member and not the parameter, whose content has just been moved away. The cast is
    // needed because a std::function does not turn into a bool by itself here.
    SearchBack->setEnabled(static_cast<bool>(searchBack_));
    SearchForward->setEnabled(static_cast<bool>(searchForward_));
}

// Runs at start-up and whenever one of the connected menus is about to open. In between, the
// enabled states can be out of date.
void MDIForm1::updateMenuAvailability() {
    enableRegistered(*editor, EditorItems);
    enableRegistered(*toolsubmenu3, DcCalculations);
    enableRegistered(*toolsubmenu2, AcCalculations);
    enableRegistered(*othersubmenu, OtherCalculations);
    ContentsMenu->setEnabled(vb::forms().isRegistered(ContentsWindow));
    Sponsor->setEnabled(vb::forms().isRegistered(QStringLiteral("SponsorWebSite")));
    CasWindows->SetEnabled(4, vb::forms().isRegistered(AboutWindow));
}

// ---- start-up and the frame's own events ----

void MDIForm1::MDIForm_Load() {
    updateMenuAvailability();
    // Character 176 is the degree sign, so the item reads "Phase Advance, Retard and 180° Shift."
    // with the h as its key. The menu must have been built by then, which the constructor has
    // done.
    toolsubmenu2->SetCaption(3, QStringLiteral("P&hase Advance, Retard and 180") + QChar(176) +
                                    QStringLiteral(" Shift."));
    // Must be set before LoadContentsList, which puts it into the caption of the contents window.
    ProgramTitle = QStringLiteral("Korvane V9.2");
    YScale = 1.0f;
    SetCaption(ProgramTitle + QStringLiteral(" : FREE download software"));
    LoadContentsList();
    // Two line feeds, which end a line and leave one empty line after it. InfoSubMenu_Click hands
    // this to informationPage, so it has to be set before the first information page is opened.
    NewLines = QString(2, QChar(10));
    // No topic is open yet, so no button has anything to act on. buttonKeyPressed looks at the
    // same visibility, which silences Ctrl+P and Ctrl+C as well.
    for (int i = 1; i <= 7; ++i)
        Toolbar1->Buttons(i).SetVisible(false);
    Show();
    // The frame is shown first, then the sponsor page, then the about window, which so ends up in
    // front of it. Scaling for the screen comes last, when these windows are already open.
    showInFront(QStringLiteral("SponsorWebSite"));
    showInFront(AboutWindow);
    ScaleForScreen();
}

void MDIForm1::LoadContentsList() {
    // Without a registered contents window start-up simply goes on without one.
    if (!vb::forms().isRegistered(ContentsWindow))
        return;
    vb::Form* contents = vb::forms().form(ContentsWindow);
    contents->Show();
    contents->ZOrder(0);
    contents->SetCaption(QStringLiteral("Contents : ") + ProgramTitle);
}

// A click on the frame itself clears the pop-up windows. Plotform is only hidden and stays loaded,
// while the others are unloaded and start afresh when next shown. The value-entry dialog is not in
// the list because it unloads itself when another window of the program becomes active.
void MDIForm1::MDIForm_Click() {
    unloadByName(AboutWindow);
    unloadByName(NotesPanel);
    unloadByName(QStringLiteral("CalcForm"));
    hideByName(QStringLiteral("Plotform"));
    unloadByName(QStringLiteral("SubText"));
}

void MDIForm1::MDIForm_Resize() {
    // A frame that stays maximised is resized only by the window system fitting it to the
    // screen again (once its decorations are known, shortly after it is first shown): that
    // is no resize of the user's, and must not close the about window of start-up.
    const vb::Form::WindowStates state = WindowState();
    // Both the present state and the one at the last resize must be maximised. Going from normal
    // to maximised is the user's doing and closes the pop-ups; a second resize that finds the
    // frame still maximised returns early.
    const bool refitWhileMaximised = state == vb::Form::WindowStates::Maximized &&
                                     stateAtLastResize_ == vb::Form::WindowStates::Maximized;
    // Stored before the early return, so the next resize is compared with this one whichever way
    // this call ends.
    stateAtLastResize_ = state;
    if (refitWhileMaximised)
        return;
    // Unlike a click on the frame, a resize also closes the value-entry dialog by name.
    unloadByName(QStringLiteral("InputForm"));
    unloadByName(AboutWindow);
    unloadByName(NotesPanel);
    unloadByName(QStringLiteral("CalcForm"));
    hideByName(QStringLiteral("Plotform"));
    unloadByName(QStringLiteral("SubText"));
}

// The pop-up panels close only once quitting is settled: a child that keeps the program open
// (unsaved work the user wants to keep) leaves every window as it was.
void MDIForm1::MDIForm_Unload(bool& cancel) {
    // The flag is left as it came: this handler does not hold up quitting.
    Q_UNUSED(cancel);
    unloadByName(QStringLiteral("CalcForm"));
    unloadByName(AboutWindow);
    unloadByName(QStringLiteral("SubText"));
    // Unloaded here, where a click or a resize only hides it, so that no hidden window stays
    // loaded once the frame is gone.
    unloadByName(QStringLiteral("Plotform"));
    unloadByName(QStringLiteral("InputForm"));
    unloadByName(NotesPanel);
}

// ---- toolbar and menus ----

void MDIForm1::Toolbar1_ButtonClick(int index) {
    ToolbarAction(index);
}

// Follows the same steps as showCalculator, with the editors' table.
void MDIForm1::editor_Click(int index) {
    FullPrecision = False;
    const QString window = windowOf(EditorItems, index);
    if (!window.isEmpty())
        showInFront(window);
}

// The toolbox menus show the chosen calculator (loading it first if need be) and then
// bring it to the front; a calculator already open keeps its values.
void MDIForm1::toolsubmenu3_Click(int index) {
    showCalculator(DcCalculations, index);
}

void MDIForm1::toolsubmenu2_Click(int index) {
    showCalculator(AcCalculations, index);
}

void MDIForm1::othersubmenu_Click(int index) {
    showCalculator(OtherCalculations, index);
}

void MDIForm1::ContentsMenu_Click() {
    // Tested again although the menu item can be disabled, because that state is refreshed only at
    // start-up and when a menu opens.
    if (vb::forms().isRegistered(ContentsWindow))
        showInFront(ContentsWindow);
}

void MDIForm1::Sponsor_Click() {
    showInFront(QStringLiteral("SponsorWebSite"));
}

void MDIForm1::CasWindows_Click(int index) {
    switch (index) {
    case 2:
        // Each step in this handler has a skipOnError of its own, so one that fails is passed over
        // and the next still runs. A single one around several steps would drop the rest after the
        // first failure.
        vb::skipOnError([&] { Cascade(); });
        break;
    case 4:
        // Shown from the menu, the about window stays until it is closed.
        vb::skipOnError([&] { vb::forms().form(AboutWindow)->Show(); });
        // Asks for the form by its own type, since Timer1 is a member of Copy_right and not of the
        // general form. MDIForm_Load shows the same window at start-up but leaves the timer alone.
        vb::skipOnError(
            [&] { vb::forms().form<Copy_right>(AboutWindow)->Timer1->SetEnabled(false); });
        break;
    case 11: {
        const InformationPage page = acknowledgementPage();
        vb::skipOnError([&] { vb::forms().form(NotesPanel)->SetCaption(page.title); });
        // This page has two texts. The notes are shared by the whole program and keep what was
        // last put in them, so the third and fourth are cleared, or text from an earlier topic
        // would remain. All four are settled before the panel is shown.
        TopicNotes1 = page.notes[0];
        TopicNotes2 = page.notes[1];
        TopicNotes3.clear();
        TopicNotes4.clear();
        vb::skipOnError([&] { vb::forms().form(NotesPanel)->ZOrder(0); });
        vb::skipOnError([&] { vb::forms().form(NotesPanel)->Show(); });
        break;
    }
    default:
        break;
    }
}

void MDIForm1::InfoSubMenu_Click(int index) {
    // Cleared before the page is looked up, so that a number without a page shows an empty panel
    // and not the notes of the topic before.
    TopicNotes1.clear();
    TopicNotes2.clear();
    TopicNotes3.clear();
    TopicNotes4.clear();
    if (const std::optional<InformationPage> page = informationPage(index, NewLines)) {
        // The caption needs the panel, and asking for it loads it, hence the test. The notes are
        // plain shared texts and are filled whether or not there is a panel. Without a page the
        // panel keeps the caption it had.
        if (vb::forms().isRegistered(NotesPanel))
            vb::forms().form(NotesPanel)->SetCaption(page->title);
        TopicNotes1 = page->notes[0];
        TopicNotes2 = page->notes[1];
        TopicNotes3 = page->notes[2];
        TopicNotes4 = page->notes[3];
    }
    showNotesPanel();
}
