// The base of every toolbox calculator: the note picture, the choice of calculation, the
// example strip, the result rows and the value buttons with their fields, and the steps with
// which a calculator answers its buttons, the value-entry dialog and the window system. A
// member states its options once (title, note drawing, example, inputs, results) and overrides
// a step only where it differs. (The fields are designated in the order they are declared.)
//
//     // TB_Example.h
//     class TB_Example : public CalculatorWindow {
//         Q_OBJECT
//     public:
//         static QString formName() { return QStringLiteral("TB_Example"); }
//         TB_Example();
//
//         double V = 0, R = 0; // volts, ohms
//
//     protected:
//         void clearInputs() override { V = R = 0; }
//
//     private:
//         void DrawCurrent();
//         std::optional<CalculatorResults> current() const;
//     };
//
//     // TB_Example.cpp
//     TB_Example::TB_Example()
//         : CalculatorWindow({.name = formName(), .caption = QStringLiteral("Current.")}) {
//         setOptions({
//             {.caption = QStringLiteral("Current"),
//              .title = QStringLiteral("Current Through R."),
//              .draw = note(&TB_Example::DrawCurrent),
//              .example = QStringLiteral("V = 12V : R = 4.7kOhms"),
//              .inputs = {{QStringLiteral("Voltage V"), Quantity::PositiveVoltage, V},
//                         {QStringLiteral("Resistance R"), Quantity::Resistance, R}},
//              .results = results(&TB_Example::current)},
//         });
//     }
//     // A pure function of example_calculations.h gives the rows, tested with a _data() table;
//     // nothing in place of rows leaves the results as they were.
//     std::optional<CalculatorResults> TB_Example::current() const {
//         return currentResults(V, R);
//     }
//
//     KORVANE_WINDOW_FACTORY(TB_Example)
//
// Adding a calculator:
//  1. Its Name.h and Name.cpp in its menu's folder (toolbox/ac/, toolbox/dc/, toolbox/unlisted/):
//     the settings (name, caption, result rows, layout changes), its inputs as members, the
//     table of options naming its note drawings and result procedures, clearInputs(), and the
//     .cpp ending with KORVANE_WINDOW_FACTORY(Name) (common/framework/window_factory.h).
//  2. Its formulas and result rows as pure functions in the folder's *_calculations files.
//  3. One line KORVANE_CALCULATOR_WINDOW(Name) in the folder's windows.def.
//  4. Its tests: the calculations' _data() tables, and the window through the real dialog with
//     korvane::test::CalculatorFixture<Name> (tests/support/calculator_fixture.h).
#pragma once

#include "common/drawing/text_style.h"
#include "common/framework/drawing_stop.h"
#include "common/framework/quantity.h"
#include "common/framework/value_ref.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/option_button.h"
#include "platform/forms/panel_3d.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/vb_error.h"
#include "toolbox/calculator_result.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

class CalculatorWindow;

// A member's own procedures, as the option table holds them.
using NoteProcedure = void (CalculatorWindow::*)();
using ResultsProcedure = std::optional<CalculatorResults> (CalculatorWindow::*)() const;

template <typename Window>
NoteProcedure note(void (Window::*procedure)()) {
    return static_cast<NoteProcedure>(procedure);
}
template <typename Window>
ResultsProcedure results(std::optional<CalculatorResults> (Window::*procedure)() const) {
    return static_cast<ResultsProcedure>(procedure);
}

// The worked line under the formula: the entered values put into it and its result
// ("I = 12V / 4.70k = 2.55mA"), or "" while an input it needs is unset. A calculation with
// several results may give one line for each, separated by "\n"; the strip then grows upward.
using WorkedLineProcedure = QString (CalculatorWindow::*)() const;

template <typename Window>
WorkedLineProcedure worked(QString (Window::*procedure)() const) {
    return static_cast<WorkedLineProcedure>(procedure);
}

// Writes a value for its field when the quantity's own text is not wanted: the value as the
// member holds it, a Single widened or a Double.
using FieldFormatter = QString (*)(double value);
// A plain decimal field: the number with two decimals at most, bracketed when negative
// ((-30.14)), a whole number with all its digits, every digit in full precision.
QString plainDecimalField(double value);

// One input of a calculation: SelectButton(i) and InputLabel(i), i its place in the option.
struct CalculatorInput {
    QString caption = {};                        // the button's caption
    Quantity quantity = Quantity::DecimalNumber; // the dialog's keyword and the field's text
    ValueRef variable;
    // The field stores the entered value's magnitude; a signed input says false. The dialog
    // follows it: a signed field takes a "-", a magnitude field refuses one.
    bool magnitude = true;
    FieldFormatter format = nullptr;
    // An addend that no formula divides by takes 0 as entered: the dialog's rule that replaces
    // a zero voltage by 1V is for the divisors.
    bool takesZero = false;

    QString fieldText() const;
};

// One calculation the option buttons choose.
struct CalculatorOption {
    QString caption = {}; // SelectOption(k)'s caption
    QString title = {};   // Frame3D1's caption while it is chosen
    NoteProcedure draw = nullptr;
    QString example = {};                     // what TestInput shows in turn with the notice
    std::vector<CalculatorInput> inputs = {}; // rows shown; the others are hidden
    ResultsProcedure results = nullptr;
    int resultRows = 1; // result rows shown
    // Drawn by Proc_1 along the foot of the note area; the note keeps clear of that strip.
    WorkedLineProcedure workedLine = nullptr;
};

// The controls' places that differ between members, in twips; the standard layout otherwise.
struct CalculatorLayout {
    double resultPanelWidth = 3495;
    double resultValueTop = 360; // of the first row; the rows are 720 apart
    double inputFrameLeft = 3720;
    double inputFrameWidth = 4215;
    double buttonWidth = 1815;
    double fieldLeft = 2160;
    double fieldWidth = 1935;
};

// The list-of-values members: Combo1 chooses how many values count; buttons 1 to 6 and the
// value labels 0 to 5 beside them, all of one quantity, stored in ListValue.
struct CalculatorList {
    QString fieldName = QStringLiteral("Cvalue"); // the value labels' name
    QString buttonPrefix = QStringLiteral("C");   // buttons "C1" to "C6"
    Quantity quantity = Quantity::DecimalNumber;
    bool magnitude = true;
    FieldFormatter format = nullptr;
    // The values are Variants: empty until entered (ListEntered), which a calculation may tell
    // from an entered 0. Otherwise Doubles, 0 until entered.
    bool valuesStartEmpty = false;
    QString title = {};
    NoteProcedure draw = nullptr;
    QString example = {};
    ResultsProcedure results = nullptr;
    WorkedLineProcedure workedLine = nullptr; // as an option's
    // A member whose value pairs differ in quantity names each pair, button 1 first (each with
    // its own caption, quantity, sign rule and variable); the prefix, quantity, sign and
    // format above then go unused, and listPairShown() says which pairs a count shows.
    std::vector<CalculatorInput> pairs = {};
    int fewestValues = 2; // the counts Combo1 offers
    int mostValues = 6;
    QString countTitle = QStringLiteral("Input No. Values."); // Frame3D2's caption
};

class CalculatorWindow : public vb::Form {
    Q_OBJECT
public:
    struct Settings {
        QString name = {};                               // the registered name ("TB_RCcalc")
        QString caption = {};                            // the window's caption
        QString choiceTitle = QStringLiteral("Select."); // Frame3D2's caption
        int resultRows = 1;                              // result rows on the window
        int inputRows = 4;                               // value pairs on the window
        CalculatorLayout layout = {};
        // An option click empties the result names too, not only the values.
        bool optionClearsNames = true;
        // A value button recalculates from the stored inputs once the dialog is open.
        bool buttonRecalculates = false;
        // The number members fill the shared digit table when they load.
        bool fillsDigitArray = false;
        // A list-of-values member in place of option buttons.
        std::optional<CalculatorList> list = std::nullopt;
    };

    static constexpr int MaxInputs = 4; // value pairs of the standard layout
    static constexpr int MaxListValues = 6;
    // The top of the worked line's strip in the note area, in note units, and how much higher
    // it starts for each further line.
    static constexpr std::int16_t WorkedLineTop = 94;
    static constexpr std::int16_t WorkedLineSpacing = 13;
    // The worked lines' type sizes: the largest, and the smallest they shrink to, the size of
    // the smallest legends on the note pictures; a line still too wide takes further rows.
    static constexpr std::int16_t WorkedLineLargestSize = 8;
    static constexpr std::int16_t WorkedLineSmallestSize = 7;
    // The blank the worked lines keep from the note area's sides.
    static constexpr int WorkedLineMargin = 2;
    // The blank the worked lines keep below the notes' ink, in note units.
    static constexpr double NoteGap = 1;

    explicit CalculatorWindow(Settings settings);
    ~CalculatorWindow() override;

    // Computes the chosen calculation from the inputs and shows its results.
    void Proc_1();

    // Form-level state of every calculator.
    QString ExampleText;
    std::int16_t ShowExample = -1;
    std::int16_t SelectedCalculation = 0;
    std::int16_t ValueCount = 0;          // list members: the values that count
    double ListValue[MaxListValues] = {}; // list members: the values in base units
    bool ListEntered[MaxListValues] = {}; // list members: which values have been entered
    // List members: value `index` as the member holds it, nothing while a Variant value has
    // not been entered.
    std::optional<double> listEntry(int index) const;

    // Controls (owned by the window through their Qt parents).
    vb::Frame* Frame3D1;
    vb::PictureBox* Picture1;
    vb::Frame* Frame3D2 = nullptr; // option members
    vb::ControlArray<vb::OptionButton> SelectOption;
    vb::Panel3D* Panel3D2;
    vb::Label* TestInputBox;
    vb::CommandButton* TestInput;
    vb::Panel3D* Panel3D1;
    vb::ControlArray<vb::Label> Resultsbox;
    vb::ControlArray<vb::Label> Resultvalue;
    vb::CommandButton* formatting;
    vb::Frame* Frame3D3; // the value buttons' frame
    vb::ControlArray<vb::CommandButton> SelectButton;
    vb::ControlArray<vb::Label> InputLabel; // option members; list members: their value labels
    vb::ComboBox* Combo1 = nullptr;         // list members
    vb::Panel3D* Panel3D3;

    // The option table and the settings, as the member stated them.
    const std::vector<CalculatorOption>& options() const { return options_; }
    const Settings& settings() const { return settings_; }

    // The failure that ended the note picture of the calculation chosen, or else its last worked
    // line, before its end ("error 6, Overflow"), or empty when both were drawn whole. A results
    // procedure may skip what it cannot show, but a drawing that stops leaves half a picture or
    // an empty strip without a word: the stop is logged, and the probe and sweeps read it here.
    const QString& drawingStoppedBy() const;

protected:
    void setOptions(std::vector<CalculatorOption> options);
    // The x at which a column of note lines starts: `x`, or further left where this
    // program's lettering would carry the widest line into the note area's right margin.
    static std::int16_t noteColumn(std::int16_t x, const QStringList& lines, TextStyle style);
    // The value-entry dialog's value box as typed, and the number it holds in base units. It
    // is read only while the dialog is loaded (it is, inside its commit); a change from
    // anywhere else reads no number (error 91) instead of storing 0.
    static QString enteredText();
    static double enteredValue();
    // The dialog's entry stored in a value pair's or a field's variable (a field refuses a
    // fraction in a whole-number variable); the field's text for the value then in force.
    static QString storePairEntry(const CalculatorInput& pair);
    static QString storeFieldEntry(const CalculatorInput& input);
    // Refuses the entry that the value-entry dialog has just written into value field `index`
    // (of the option members): the field shows again what it showed before the dialog
    // opened, nothing is stored or recalculated, and a message tells the user why.
    void refuseEntry(int index, const QString& reason);
    // Holds the entry just stored from value field `index` to what the calculation can work
    // with together with the other inputs, with the range message; true when it did (the
    // field then shows the value held). Most members take every entry their fields take.
    virtual bool limitEntry(int /*index*/) { return false; }
    // Clears the note area and draws a note picture, `title`'s: an error that ends it is
    // logged and kept for drawingStoppedBy() until the next note is drawn.
    void drawNote(NoteProcedure procedure, const QString& title);
    // Sets every input of the member back to 0 (an option click).
    virtual void clearInputs() {}
    // A list member: whether value pair `button` (from 1) is shown at the count ValueCount.
    virtual bool listPairShown(int button) const { return button <= ValueCount; }

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    virtual void SelectOption_Click(int index);
    virtual void SelectButton_Click(int index);
    virtual void InputLabel_Change(int index);
    virtual void formatting_Click();
    virtual void TestInput_Click();
    virtual void Combo1_Click();
    // The set-up of option `index`: title, notice, note drawing, example, button captions and
    // the rows it shows.
    virtual void SetupCalculation(int index);

private:
    void createControls();
    void createOptionControls();
    void createListControls();
    // A value field wider entries are fitted into, as results are: broken over rows, growing
    // down to the next value field shown (or the frame's foot), in smaller type where needed.
    void fitsEntries(vb::Label& field, double height);
    double entryFieldBottom(const vb::Label& field) const;
    void loadOptionMember();
    void loadListMember();
    void setUpList();
    // Writes the rows; true when a row ended the calculation early.
    bool showResults(const CalculatorResults& rows);
    void drawWorkedLine();
    // The lines' rows laid out and drawn in the strip, which is cleared first.
    void drawWorkedRows(const QStringList& lines);
    // Clears the strip from `stripTop`, or from where it last began when that is higher, but
    // never above the notes' ink.
    void clearWorkedStrip(std::int16_t stripTop);
    // Clears the note area from `top` (note units) down.
    void clearFrom(std::int16_t top);
    // Draws the note picture again on a cleared area, the drawing context kept.
    void redrawNote();
    // Where a note shape lies, top to bottom, in note units.
    struct NoteExtent {
        double top;
        double bottom;
    };
    // The extents of what Picture1 shows, erasing boxes left out.
    std::vector<NoteExtent> shownExtents() const;
    // Where the area clears for rows from `rowsTop` down that would reach the notes: above
    // every note they reach and every note that reaches down into that band, so that each
    // goes whole; nothing when the rows keep clear of the notes.
    std::optional<std::int16_t> clearingFor(double rowsTop) const;
    // How far down the notes' ink reaches, in note units.
    double notesBottom() const;
    // One row of the worked lines' strip: a whole line, or a part of a line too wide for one
    // row, in the line's size.
    struct WorkedRow {
        QString text;
        std::int16_t size = WorkedLineLargestSize;
        qsizetype line = 0; // the worked line it is a row of
    };
    // The lines' rows at `largestSize` or, for a line too wide at it, the largest size that
    // fits, down to the smallest; a line too wide at that in as many rows as it needs.
    std::vector<WorkedRow> workedRows(const QStringList& lines, std::int16_t largestSize) const;
    // The height of the tallest row, each measured at its own size.
    double tallestRow(const std::vector<WorkedRow>& rows) const;
    // Measured in the bold printers' font at the size, which they leave set on Picture1.
    double tallestLine(const QStringList& lines, std::int16_t size) const;
    int boldLineWidth(const QString& line, std::int16_t size) const;
    // Gives the open value-entry dialog the sign and zero rules of the field it fills.
    static void setEntryRules(bool takesSign, bool takesZero);
    const CalculatorInput* inputOf(int index) const;
    const CalculatorInput* listPairOf(int button) const;
    int listButtons() const;

    Settings settings_;
    std::vector<CalculatorOption> options_;
    bool choosingSilently_ = false; // the load marks option 0 chosen without a set-up
    QString fieldBeforeEntry_;      // the field's text when its value button opened the dialog
    std::int16_t shownStripTop_ = WorkedLineTop; // the worked lines' strip as last drawn
    // The note picture shown and where its shapes lie; whether worked rows too many for the
    // room below it have taken notes away.
    NoteProcedure shownNote_ = nullptr;
    QString shownNoteTitle_;
    std::vector<NoteExtent> noteExtents_;
    bool notesYielded_ = false;
    DrawingStop noteStop_;
    DrawingStop workedLineStop_;
};
