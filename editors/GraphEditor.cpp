// The graph editor window.
#include "editors/GraphEditor.h"

#include "common/format/number_format.h"
#include "common/framework/activation.h"
#include "common/framework/layout.h"
#include "common/framework/shared_windows.h"
#include "common/framework/value_entry.h"
#include "common/shared_state.h"
#include "editors/curve_gaps.h"
#include "editors/editor_constants.h"
#include "editors/editor_toolbar.h"
#include "editors/expression_length.h"
#include "editors/expression_names.h"
#include "editors/fixed_size_window.h"
#include "editors/named_control.h"
#include "editors/result_label.h"
#include "platform/forms/convert.h"
#include "platform/forms/hourglass.h"
#include "platform/forms/image_list.h"
#include "platform/forms/message_box.h"
#include "platform/forms/toolbar_button.h"
#include "platform/graphics/clipboard.h"
#include "platform/script/script_error.h"
#include "platform/values/format.h"
#include "platform/values/number_text.h"
#include "platform/values/val.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"

#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

namespace {

// Runs a window that works out three expressions at one value of x and plots them over a range.
// Entries, samples and buttons change the fields, the expressions or the range, and then the
// results and chart are renewed. evaluateResults() has to come before plotOrEmptyChart(): it sends
// x1, x2, g and h to the engine and marks the expressions that are not to be plotted. The keypad
// works on its own text, which MoveTo_Click() writes to the chosen expression box.
// IgnoreInputChange decides whether a changed field counts as an entry.
constexpr double GraphOuterWidth = 14235; // twips
constexpr double GraphOuterHeight = 11025;
constexpr double GraphToolbarHeight = 420;
constexpr double GraphKeySize = 375;
// Two narrow keys side by side start 375 + 105 = 480 twips apart.
constexpr double KeyGap = 105;
constexpr double RangeLimit = 1000;

// These positions follow the order of Values, and SelectButton and InputLabel are filled in that
// order too. Moving a value in the table means changing them together.
constexpr int GraphXField = 6;
constexpr int X1Field = 7;
constexpr int X2Field = 8;
constexpr int FirstK = 9;
constexpr int LastK = 15;
constexpr int FirstQ = 16;
constexpr int LastQ = 18;
constexpr int GraphEnterKeyAscii = 13;

// Every name an expression may read besides the engine's functions.
const QStringList GraphKnownNames =
    QStringList{
        QStringLiteral("a"),  QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
        QStringLiteral("m"),  QStringLiteral("n"), QStringLiteral("x"), QStringLiteral("x1"),
        QStringLiteral("x2"), QStringLiteral("g"), QStringLiteral("h"), QStringLiteral("k"),
        QStringLiteral("q"),
    } +
    EditorConstantNames();
const QString GraphNamesSentence =
    QStringLiteral("The values are a, b, c, d, m, n, x, x1 and x2, the sums g and h, the "
                   "constants pi and r, and the arrays k(0) to k(6) and q(0) to q(2).");

// The 19 values: button caption, the statement an entry sends (none for the range), the
// default field text.
struct Value {
    const char* caption;
    // Null for x1 and x2. Their numbers are held in RangeX1 and RangeX2, and evaluateResults()
    // sends them to the engine, so code that sends this text has to leave those two out first.
    const char* statement;
    const char* defaultText;
};

// The position is the value's index throughout the window: a to n are 0 to 5, x, x1 and x2 are 6
// to 8, k(0) to k(6) are 9 to 15 and q(0) to q(2) are 16 to 18.
constexpr std::array<Value, GraphEditor::ValueCount> Values = {{
    {"a", "A = ", "-4"},       {"b", "B = ", "6"},          {"c", "C = ", "-4"},
    {"d", "D = ", "25"},       {"m", "m = ", "2"},          {"n", "n = ", "5"},
    {"x", "x = ", "10"},       {"x1", nullptr, "-100"},     {"x2", nullptr, "100"},
    {"k(0)", "k(0) = ", "5"},  {"k(1)", "k(1) = ", "7"},    {"k(2)", "k(2) = ", "23"},
    {"k(3)", "k(3) = ", "14"}, {"k(4)", "k(4) = ", "9"},    {"k(5)", "k(5) = ", "32"},
    {"k(6)", "k(6) = ", "18"}, {"q(0)", "q(0) = ", "-5.3"}, {"q(1)", "q(1) = ", "2"},
    {"q(2)", "q(2) = ", "8"},
}};

// What the defaults send to the engine, in this order, after the constants.
constexpr std::array<const char*, 17> DefaultStatements = {
    "a = -4",    "b = 6",     "c = -4",      "d = 25",    "m = 2",     "n = 5",
    "x = 10",    "k(0) = 5",  "k(1) = 7",    "k(2) = 23", "k(3) = 14", "k(4) = 9",
    "k(5) = 32", "k(6) = 18", "q(0) = -5.3", "q(1) = 2",  "q(2) = 8",
};

// With the default values and x = 10, the first gives 32 * (10 * 8) = 2560 and the third 4 * 100 +
// 6 * 10 - 4 = 456.
constexpr std::array<const char*, GraphEditor::ExpressionCount> DefaultExpressions = {
    "k(5) * (x * q(2))",
    "(1 / Sqr(2 * pi * d ^ 2)) * Exp(-(x ^ 2) / (2 * d ^ 2)) * 2.5E6",
    "-a * x^2 + b * x + c",
};

// The keypad row by row; each key appends its caption (the last row edits).
struct GraphKey {
    // The indices in KeyRows have to cover 0 to 59 without a gap, in whatever order:
    // createKeypad() makes a button for each number and reads its entry without testing that there
    // is one.
    int index;
    const char* caption;
};

struct KeyRow {
    double top;
    // Holds the keys from left to right. Their left edges are not stored: createKeypad() adds them
    // up from the caption widths, so a longer caption shifts the keys after it.
    std::vector<GraphKey> keys;
};

const std::array<KeyRow, 5> KeyRows = {{
    {1320,
     {{0, "0"},
      {1, "1"},
      {2, "2"},
      {3, "3"},
      {4, "4"},
      {5, "5"},
      {6, "6"},
      {7, "7"},
      {8, "8"},
      {9, "9"},
      {10, "a"},
      {11, "b"},
      {12, "c"},
      {13, "d"},
      {14, "m"}}},
    {1800,
     {{15, "n"},
      {16, "x"},
      {17, "g"},
      {18, "h"},
      {19, "pi"},
      {20, "r"},
      {58, "E"},
      {21, "k(0)"},
      {22, "k(1)"},
      {23, "k(2)"},
      {24, "k(3)"},
      {25, "k(4)"},
      {26, "k(5)"}}},
    {2280,
     {{27, "q(0)"},
      {28, "q(1)"},
      {29, "q(2)"},
      {32, "Abs("},
      {33, "Atn("},
      {34, "Cos("},
      {35, "Exp("},
      {36, "Fix("},
      {37, "Int("},
      {38, "Log("},
      {51, "Mod"},
      {39, "Rnd("}}},
    {2760,
     {{40, "Sgn("},
      {41, "Sin("},
      {42, "Sqr("},
      {43, "Tan("},
      {44, "."},
      {45, " + "},
      {46, " - "},
      {47, " * "},
      {48, " / "},
      {49, " \\ "},
      {50, "^ "},
      {30, "("},
      {31, ")"}}},
    {3240,
     {{55, "Edit 1."},
      {56, "Edit 2."},
      {57, "Edit 3."},
      {54, "Space"},
      {53, "Clear"},
      {52, "Cut"},
      {59, "Paste"}}},
}};
// Sizes the lookup arrays in createKeypad(), so a key with a higher index needs this raised too.
constexpr int GraphHighestKey = 59;

// These have to match the indices in KeyRows. The three Edit keys must stay consecutive, because
// Digits_Click() subtracts the first from the index to find the expression.
enum GraphKeyIndex {
    GraphAddKey = 45,
    GraphSubtractKey = 46,
    GraphModKey = 51,
    GraphCutKey = 52,
    GraphClearKey = 53,
    GraphSpaceKey = 54,
    GraphFirstEditKey = 55,
    GraphLastEditKey = 57,
    GraphExponentKey = 58,
    GraphPasteKey = 59
};

// The length with blanks is tested first, the trimmed length after it. "Paste" has 5 characters
// and gets 735, "Abs(" has 4 and gets 495, while " + " trims to 1 and stays at 375.
double keyWidth(const QString& caption) {
    if (caption.size() >= 5)
        return 735;
    return caption.trimmed().size() >= 3 ? 495 : GraphKeySize;
}

// The statistic lines a choice of Combo1 draws, by item.
constexpr std::array<int, 6> StatisticChoices = {0, 1, 2, 4, 8, 16};
// Item i goes with entry i of StatisticChoices: "Std Dev." is item 4 and sets the flags to 8.
const std::array<QString, 6> StatisticItems = {
    QStringLiteral("Statistics. (None.)"),
    QStringLiteral("Minimum."),
    QStringLiteral("Maximum."),
    QStringLiteral("Mean."),
    QStringLiteral("Std Dev."),
    QStringLiteral("Trend."),
};

// Each series' statistic line: colour and pen style.
struct StatisticPen {
    QColor colour;
    vb::ChartPenStyle style;
};
// Indexed from 0, while the chart counts its columns from 1, so column c takes entry c - 1.
const std::array<StatisticPen, GraphEditor::ExpressionCount> StatisticPens = {{
    {QColor(255, 0, 0), vb::ChartPenStyle::Dotted},
    {QColor(0, 255, 0), vb::ChartPenStyle::DashDot},
    {QColor(0, 0, 255), vb::ChartPenStyle::Dashed},
}};

// The sample equation sets of Combo2, by item; item 0 only resets the range.
struct Sample {
    const char* expressions[3];
    // The fields x, x1 and x2 and the range, for the samples in degrees; null for the others.
    const char* x = nullptr;
    // Combo2_Click() reads both ends only where x above is not null. The other samples keep the
    // range of -100 to 100 that it sets first.
    std::int32_t x1 = 0;
    std::int32_t x2 = 0;
};
// The order has to match sampleItems(), since the list index of Combo2 selects the entry. An empty
// string empties its expression box, as the second and third do for the single sine curve.
const std::array<Sample, 9> Samples = {{
    {{nullptr, nullptr, nullptr}},
    {{"-a * x^2", "a", "x"}},
    {{"a * x^2 + b * x + c", "a", "x"}},
    {{"x * a^-5", "x", "a"}},
    {{"m * x + c", "m", "c"}},
    {{"Sin(x / r)", "", ""}, "90", 0, 360},
    {{"a * x^n", "a", "x^n"}},
    {{"x^2 - 3 * x + c", "x", "c"}},
    {{"Sin(x / r)", "Sin((x + 45) / r)", "Sin((x - 45) / r)"}, "1", -360, 360},
}};

QStringList sampleItems() {
    return {QStringLiteral("Sample Equations."),
            QStringLiteral("y = -ax^2"),
            QStringLiteral("y = ax^2 + bx + c"),
            QStringLiteral("y = xa^-5"),
            QStringLiteral("y = mx + c"),
            QStringLiteral("y = Sin(x / r)"),
            QStringLiteral("y = ax^n"),
            QStringLiteral("y = x^2 - 3x + c"),
            QStringLiteral("y = Sin(x / r) ") + QChar(0x00B1) + QStringLiteral("45") +
                QChar(0x00B0)};
}

const QString EditPrompt = QStringLiteral("Select Graph Expression to Edit.");

QString graphNotesText() {
    const QString crlf = QStringLiteral("\r\n");
    QStringList lines = {
        QStringLiteral("Example expressions to illustrate use of operators and functions only."),
        QStringLiteral("1.)  5 + 8 * 9 + Abs(a)"),
        QStringLiteral("2.)  Cos(45) + Sin(45)"),
        QStringLiteral("3.)  (a + b + c) / n"),
        QStringLiteral("4.)  Sin(x / r)"),
        QStringLiteral("5.)  Int(25.63) / 5"),
        QStringLiteral("6.)  Log(32)/Log(10)"),
        QStringLiteral("7.)  a * x ^ 2"),
        QStringLiteral("8.)  Tan(32) + Sqr(15)"),
        QStringLiteral("Arithmetic Operators. ^    *    /    \\    Mod    +    -"),
        QString(),
        QStringLiteral("To plot 360") + QChar(0x00B0) +
            QStringLiteral(" make x1 = 0, x2 = 360 and x / r. Select sample equation y = "
                           "Sin(x / r)."),
        QString(),
        QStringLiteral(
            "The Graph Editor is designed to enable you to evaluate any mathematical expression "
            "to find the result both for a single value of 'x' and also to plot the resulting "
            "values across a range labelled x1 to x2. Specify any value for x within x1 to x2 to "
            "find y amplitude at that point on the curve."),
        QStringLiteral(
            "Expressions can be typed directly into three text boxes above or can be edited via "
            "a series of mouse clicks, enabling the graph editor to be used on a whiteboard. "
            "Click 'y=' to update the answer and plot a new graph. Pre-assigned single variables "
            "can be incorporated into your expression, along with those input into the two "
            "arrays k(6), q(2) or their SUMS g and h. Two values are also given as constants, "
            "the first 'pi' the second 'r' used to convert radians and degrees."),
        QStringLiteral("Normal mathematical rules of precedence apply, syntax errors of not "
                       "closing brackets for example will generate an error."),
        QStringLiteral(
            "The expression entry text boxes work in the same way as a line of computer program "
            "code, this has considerable advantages over repeating the same operation on a "
            "graphical calculator. The most obvious is the ease of making changes to your "
            "expression, avoiding the need to continually re-enter the complete line of the "
            "formula. Similarly variable values can be changed and the results immediately "
            "updated."),
        QString(),
        QStringLiteral(
            "Statistical functions can be selected and applied to all three expressions, thereby "
            "enabling comparison. Note that 'y' values are scaled across all three graphs and so "
            "it is possible to swamp the results with one equation. In this case you should use "
            "a single text box entry, leaving the other two blank. Where an answer is the same "
            "for all values of 'x' the graph will display a straight horizontal line."),
    };
    // An empty entry in the list becomes a blank line between paragraphs.
    return lines.join(crlf);
}

// A field's number for the sums g and h: a negative value entered through the dialog shows in
// brackets, "(-4)", and counts as -4 (its leading number alone would be 0).
double fieldNumber(const QString& caption) {
    // "(-4)" has 4 characters, so the 2 after the bracket, "-4", go to Val. Text without both
    // brackets goes there whole.
    const QString text = caption.trimmed();
    if (text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')')))
        return vb::Val(text.mid(1, text.size() - 2));
    return vb::Val(text);
}

// Whether an error is one of the expression's wording, found before any value is read: an
// expression too deeply nested, or a syntax error.
bool failsAtEveryX(const vb::Error& failure) {
    // Run-time errors have lower numbers. "1 / x" at x = 0 fails with division by zero, number 11,
    // so the expression is still plotted, with a gap at that point.
    constexpr int FirstSyntaxError = 1000;
    return failure.number() == static_cast<int>(vb::ScriptErrorNumber::ExpressionTooComplex) ||
           failure.number() >= FirstSyntaxError;
}

// A result as a chart cell takes it: a number with a blank in place of a plus sign; an empty
// value as nothing.
QString cellText(const vb::ScriptValue& result) {
    if (result.isEmpty())
        return {};
    // Text is passed on unchanged. Should the chart refuse it, plotChart() leaves the cell empty.
    if (!result.hasNumericType())
        return result.toText();
    return vb::Str(result.toDouble());
}

// Shows a result after " = ": a number with a blank in place of a plus sign, whole however
// long (fewer digits where the label is narrow), "0.00" with "Format y" ticked where that
// fits; an empty value as nothing.
void showExpressionResult(vb::Label& label, const vb::ScriptValue& result, bool formatted) {
    const QString equals = QStringLiteral(" = ");
    // Values that are not numbers, and empty ones, skip the number formatting below and go to
    // ShowResult() as they are.
    if (result.isEmpty() || !result.hasNumericType()) {
        ShowResult(label, result, equals);
        return;
    }
    const double number = result.toDouble();
    if (formatted) {
        // 2560 becomes " = 2560.00". If that is too wide for the label, the code goes on to the
        // unformatted display instead of cutting digits off.
        const QString rounded = vb::Format(number, QStringLiteral("0.00"));
        if (FitsLabel(label, equals + rounded)) {
            label.SetCaption(equals + rounded);
            return;
        }
    }
    // The extra blank stands where a minus sign would, so 456 and -456 line up after the equals
    // sign.
    const QString prefix = number < 0 ? equals : equals + QLatin1Char(' ');
    ShowResult(label, vb::ScriptValue::real(number), prefix);
}

constexpr vb::ColourValue GraphWhiteColour = vb::rgb(255, 255, 255);
constexpr vb::ColourValue GraphFieldColour = vb::rgb(128, 255, 255);
constexpr vb::ColourValue GraphLightYellow = vb::rgb(255, 255, 192);
constexpr vb::ColourValue GraphLightGreen = vb::rgb(192, 255, 192);
constexpr vb::ColourValue RangeBlue = vb::rgb(0, 0, 192);
constexpr std::array<vb::ColourValue, 3> ExpressionColours = {
    vb::rgb(0, 0, 255), vb::rgb(255, 0, 0), vb::rgb(0, 160, 0)};

} // namespace

GraphEditor::GraphEditor()
    : Form(formName(), Kind::Child)
    , ScriptControl1(&scriptHost_) {
    SetCaption(QStringLiteral("Graph Editor"));
    SetSizable(false);
    createControls();
}

GraphEditor::~GraphEditor() = default;

// Parents are created before their children, and the signals are connected at the end, when the
// controls their handlers use exist. Controls that form an array are added in index order, because
// the handlers receive only that index.
void GraphEditor::createControls() {
    Toolbar1 = namedInEditorFont(new vb::Toolbar(this), QStringLiteral("Toolbar1"));
    Toolbar1->Move(0, 0, GraphOuterWidth, GraphToolbarHeight);
    fillEditorToolbar(*Toolbar1, {{3, QStringLiteral("Notes")}, {5, QStringLiteral("Graphs")}});
    Combo2 = namedInEditorFont(new vb::ComboBox(Toolbar1, vb::ComboBox::DropdownList),
                               QStringLiteral("Combo2"));
    Combo2->Move(5280, 0, 4335, 315);
    Check2 = namedInEditorFont(new vb::CheckBox(Toolbar1), QStringLiteral("Check2"));
    Check2->Move(12000, 120, 975, 195);
    Check2->SetCaption(QStringLiteral("Format y"));

    // Label, expression box and result of one equation share the index n and the row: tops 480,
    // 960 and 1440.
    for (int n = 0; n < ExpressionCount; ++n) {
        const double top = 480 + 480 * n;
        auto* label = Label1.add(namedInEditorFont(new vb::Label(this), QStringLiteral("Label1")));
        label->Move(240, top, 1455, 375);
        label->SetCaption(QStringLiteral("Equation No. %1.").arg(n + 1));
        label->SetForeColor(ExpressionColours[static_cast<std::size_t>(n)]);
        auto* box = EquationTextBox.add(
            namedInEditorFont(new vb::TextBox(this), QStringLiteral("EquationTextBox")));
        box->Move(1800, top, 9495, 375);
        box->SetFontSize(9.75);
        box->SetMaxLength(LongestExpression);
        auto* result = Label4.add(namedInEditorFont(new vb::Label(this), QStringLiteral("Label4")));
        result->Move(12000, top, 2055, 375);
        result->SetBackColor(GraphWhiteColour);
        result->SetFontSize(9.75);
        CentreInBox(*result);
    }
    ReFreshButton = namedInEditorFont(new vb::CommandButton(this), QStringLiteral("ReFreshButton"));
    // Spans the three expression rows: 480 + 1335 = 1815, where the last row ends (1440 + 375).
    ReFreshButton->Move(11400, 480, 495, 1335);
    ReFreshButton->SetCaption(QStringLiteral("y ="));

    SSPanel1 = namedInEditorFont(new vb::Panel3D(this), QStringLiteral("SSPanel1"));
    SSPanel1->Move(0, 1920, 1695, 7935);
    Label3 = namedInEditorFont(new vb::Label(SSPanel1), QStringLiteral("Label3"));
    Label3->Move(240, 120, 1215, 255);
    Label3->SetCaption(QStringLiteral("Array Values"));
    Label7 = namedInEditorFont(new vb::Label(SSPanel1), QStringLiteral("Label7"));
    Label7->Move(120, 5400, 1455, 615);
    Label7->SetWordWrap(true);
    Label7->SetCaption(
        QStringLiteral("Include all numeric operators within the equation i.e. a * b."));

    Panel3D1 = namedInEditorFont(new vb::Panel3D(this), QStringLiteral("Panel3D1"));
    Panel3D1->Move(12600, 1920, 1455, 7935);
    Label2 = namedInEditorFont(new vb::Label(Panel3D1), QStringLiteral("Label2"));
    Label2->Move(120, 120, 1215, 255);
    Label2->SetCaption(QStringLiteral("Variables"));
    // One top per field of the panel. The step of 600 instead of 480 sets x, x1 and x2 apart from
    // a to n here, and q() apart from k() in the next table.
    constexpr std::array<double, 9> variableTops = {360,  840,  1320, 1800, 2280,
                                                    2760, 3360, 3840, 4320};
    constexpr std::array<double, 10> arrayTops = {360,  840,  1320, 1800, 2280,
                                                  2760, 3240, 3840, 4320, 4800};
    // Both panels are filled in one loop, so that the index runs through them without a break.
    // Fields 0 to 8 go on the right panel and the rest on the left, where k(0), index 9, takes
    // entry 9 - 9 = 0 of arrayTops.
    for (int i = 0; i < ValueCount; ++i) {
        const bool variable = i <= X2Field;
        vb::Panel3D* panel = variable ? Panel3D1 : SSPanel1;
        const double top = variable ? variableTops[static_cast<std::size_t>(i)]
                                    : arrayTops[static_cast<std::size_t>(i - FirstK)];
        auto* button = SelectButton.add(
            namedInEditorFont(new vb::CommandButton(panel), QStringLiteral("SelectButton")));
        button->Move(120, top, variable ? 375 : 615, 375);
        auto* field =
            InputLabel.add(namedInEditorFont(new vb::Label(panel), QStringLiteral("InputLabel")));
        field->Move(variable ? 600 : 840, top, 735, 375);
        CentreInBox(*field);
        // The colours group the fields: white on blue for x and the range, light blue for a to n,
        // yellow for k() and green for q().
        if (i >= GraphXField && i <= X2Field) {
            field->SetBackColor(RangeBlue);
            field->SetForeColor(GraphWhiteColour);
        } else if (i < GraphXField) {
            field->SetBackColor(GraphFieldColour);
        } else {
            field->SetBackColor(i <= LastK ? GraphLightYellow : GraphLightGreen);
        }
    }
    Check1 = namedInEditorFont(new vb::CheckBox(Panel3D1), QStringLiteral("Check1"));
    Check1->Move(120, 4800, 1215, 255);
    Check1->SetCaption(QStringLiteral("Range x/10"));
    Label8 = namedInEditorFont(new vb::Label(Panel3D1), QStringLiteral("Label8"));
    Label8->Move(120, 5160, 1215, 735);
    Label8->SetWordWrap(true);
    Label8->SetCaption(QStringLiteral("Use x1 and x2 for horizontal shift."));

    Picture1 = namedInEditorFont(new vb::PictureBox(this), QStringLiteral("Picture1"));
    Picture1->Move(1800, 1920, 10695, 7935);
    Picture1->SetBackColor(GraphWhiteColour);
    Label9 = namedInEditorFont(new vb::Label(Picture1), QStringLiteral("Label9"));
    Label9->Move(150, 150, 10350, 7650);
    Label9->SetBackColor(GraphWhiteColour);
    Label9->SetWordWrap(true);
    MSChart1 = new vb::Chart(Picture1);
    MSChart1->SetName(QStringLiteral("MSChart1"));
    MSChart1->Move(0, 0, 10725, 8070);
    MSChart1->SetColumnCount(ExpressionCount);
    MSChart1->SetShowLegend(true);
    // SetColumnLabel() works on the column selected just before it, so SetColumn() has to come
    // first in each pass.
    for (int c = 1; c <= ExpressionCount; ++c) {
        MSChart1->SetColumn(c);
        MSChart1->SetColumnLabel(QStringLiteral("Equation No. %1.").arg(c));
        // Each line in its expression's colour.
        MSChart1->SetSeriesPenColour(
            c, vb::toQColor(ExpressionColours[static_cast<std::size_t>(c - 1)]));
    }
    Frame = namedInEditorFont(new vb::Frame(Picture1), QStringLiteral("Frame"));
    Frame->Move(1440, 1680, 7575, 3855);
    TextInputBox = namedInEditorFont(new vb::TextBox(Frame), QStringLiteral("TextInputBox"));
    TextInputBox->Move(120, 240, 7335, 495);
    TextInputBox->SetMaxLength(LongestExpression);
    TextInputBox->SetFontSize(12);
    Label6 = namedInEditorFont(new vb::Label(Frame), QStringLiteral("Label6"));
    Label6->Move(240, 840, 2175, 255);
    Label6->SetCaption(QStringLiteral("Select Equation to Edit."));
    // Must follow the creation of Frame, which is the parent of the keys.
    createKeypad();
    MoveTo = namedInEditorFont(new vb::CommandButton(Frame), QStringLiteral("MoveTo"));
    MoveTo->Move(6000, 3240, 1455, 375);
    MoveTo->SetCaption(QStringLiteral("Move to Equ. 1."));

    Combo1 = namedInEditorFont(new vb::ComboBox(this, vb::ComboBox::DropdownList),
                               QStringLiteral("Combo1"));
    Combo1->Move(120, 9960, 2655, 315);
    SSPanel3 = namedInEditorFont(new vb::Panel3D(this), QStringLiteral("SSPanel3"));
    SSPanel3->Move(2880, 9960, 2175, 495);
    Label10 = namedInEditorFont(new vb::Label(SSPanel3), QStringLiteral("Label10"));
    Label10->Move(120, 120, 1995, 255);
    Label10->SetCaption(QStringLiteral("SUM array g = k() : h = q()"));
    const std::array<QString, 2> clearCaptions = {QStringLiteral("Clear Equations"),
                                                  QStringLiteral("Clear Values")};
    // The position fixes what a button does in Clear_Click(): 0 is for the equations, 1 for the
    // values.
    for (std::size_t i = 0; i < clearCaptions.size(); ++i) {
        auto* button =
            Clear.add(namedInEditorFont(new vb::CommandButton(this), QStringLiteral("Clear")));
        button->Move(5160 + 1920 * static_cast<double>(i), 9960, 1815, 495);
        button->SetCaption(clearCaptions[i]);
    }
    Examples = namedInEditorFont(new vb::CommandButton(this), QStringLiteral("Examples"));
    Examples->Move(9000, 9960, 1815, 495);
    Examples->SetCaption(QStringLiteral("Edit"));
    SSPanel2 = namedInEditorFont(new vb::Panel3D(this), QStringLiteral("SSPanel2"));
    SSPanel2->Move(10920, 9960, 3135, 495);
    auto* constants =
        Label5.add(namedInEditorFont(new vb::Label(SSPanel2), QStringLiteral("Label5")));
    constants->Move(120, 120, 975, 255);
    constants->SetCaption(QStringLiteral("Constants"));
    auto* values = Label5.add(namedInEditorFont(new vb::Label(SSPanel2), QStringLiteral("Label5")));
    values->Move(1200, 120, 1815, 255);
    values->SetCaption(EditorConstantsCaption());
    // A hidden picture box. SetupGraphEditor() makes it the current picture for the call of
    // SizeCalcBox().
    Calcbox = namedInEditorFont(new vb::PictureBox(this), QStringLiteral("Calcbox"));
    Calcbox->SetVisible(false);

    connect(Toolbar1, &vb::Toolbar::ButtonClick, this, &GraphEditor::Toolbar1_ButtonClick);
    connect(Combo2, &vb::ComboBox::Click, this, &GraphEditor::Combo2_Click);
    connect(Combo1, &vb::ComboBox::Click, this, &GraphEditor::Combo1_Click);
    connect(Check1, &vb::CheckBox::Click, this, &GraphEditor::Check1_Click);
    connect(Check2, &vb::CheckBox::Click, this, &GraphEditor::Check2_Click);
    // A result belongs to its expression as it reads: an edit empties it until "y =" or Enter
    // works the expressions out.
    EquationTextBox.connect(&vb::TextBox::Change, this,
                            [this](int index) { Label4[index].SetCaption(QStringLiteral(" = ")); });
    // The text boxes are connected one by one, since Enter in any of them does the same and the
    // handler needs the key by reference, not the box's index.
    for (int n = 0; n < ExpressionCount; ++n) {
        connect(&EquationTextBox[n], &vb::TextBox::KeyPress, this, [this](int& keyAscii) {
            if (keyAscii != GraphEnterKeyAscii)
                return;
            // Zero cancels the keystroke, as in VB, before the expressions are worked out.
            keyAscii = 0;
            ReFreshButton_Click();
        });
    }
    connect(ReFreshButton, &vb::CommandButton::Click, this, &GraphEditor::ReFreshButton_Click);
    connect(Examples, &vb::CommandButton::Click, this, &GraphEditor::Examples_Click);
    connect(MoveTo, &vb::CommandButton::Click, this, &GraphEditor::MoveTo_Click);
    SelectButton.connect(&vb::CommandButton::Click, this,
                         [this](int index) { SelectButton_Click(index); });
    InputLabel.connect(&vb::Label::Change, this, [this](int index) { InputLabel_Change(index); });
    Clear.connect(&vb::CommandButton::Click, this, [this](int index) { Clear_Click(index); });
}

void GraphEditor::createKeypad() {
    // KeyRows is ordered by place on the screen, but Digits has to be filled by index. The first
    // loop therefore notes each key's entry and position under its index, and the second creates
    // the buttons in index order. The pointers stay valid because KeyRows lasts as long as the
    // program.
    std::array<const GraphKey*, GraphHighestKey + 1> byIndex{};
    std::array<double, GraphHighestKey + 1> lefts{};
    std::array<double, GraphHighestKey + 1> tops{};
    for (const KeyRow& row : KeyRows) {
        double left = 120;
        for (const GraphKey& key : row.keys) {
            const auto at = static_cast<std::size_t>(key.index);
            byIndex[at] = &key;
            lefts[at] = left;
            tops[at] = row.top;
            // In the first row the keys start at 120, 600, 1080 and so on. In the second, "E"
            // starts at 3000 and "k(0)" at 3480, and from there the step is 495 + 105 = 600.
            left += keyWidth(QString::fromLatin1(key.caption)) + KeyGap;
        }
    }
    for (std::size_t i = 0; i < byIndex.size(); ++i) {
        auto* button =
            Digits.add(namedInEditorFont(new vb::CommandButton(Frame), QStringLiteral("Digits")));
        const QString caption = QString::fromLatin1(byIndex[i]->caption);
        button->Move(lefts[i], tops[i], keyWidth(caption), GraphKeySize);
    }
    // The editing keys carry their captions from the start; the others get them at loading.
    for (int index : {55, 56, 57, 59})
        Digits[index].SetCaption(
            QString::fromLatin1(byIndex[static_cast<std::size_t>(index)]->caption));
    Digits.connect(&vb::CommandButton::Click, this, [this](int index) { Digits_Click(index); });
}

// ---- opening, activation and size ----

void GraphEditor::Form_Load() {
    vb::skipOnError([this] { Move(Left(), Top(), GraphOuterWidth, GraphOuterHeight); });
    CurrentPicture = Picture1;
    // Has to be raised before the default values are written, or each field set would be taken for
    // an entry by InputLabel_Change() and redraw the graph.
    IgnoreInputChange = True;
    Frame->SetVisible(false);
    // The notes show only when asked for, never behind the keypad.
    Label9->SetVisible(false);
    // Stays disabled until the first key is pressed, as there is nothing to move before that.
    MoveTo->SetEnabled(false);
    // A loading starts the window's state afresh, so that the keypad, the toggles and the
    // copy action agree with what the window shows.
    keypad.clear();
    EditIndex = 0;
    EquationsCleared = false;
    ValuesCleared = false;
    CutText.clear();
    DummyTrig1 = 0;
    GraphStatLines = 0;
    // Set before SetupGraphEditor() runs, which writes these two numbers into the range fields and
    // plots from them.
    RangeX1 = -100;
    RangeX2 = 100;
    // VB array bounds are inclusive: k(6) has the seven elements k(0) to k(6) and q(2) has three.
    // This has to precede the default statements, which assign to those elements.
    sendStatement(QStringLiteral("Public a, b, c, d, m, n, x1, x2, k(6), q(2)"));
    SetGraphDefaultExpressions();
    SetGraphDefaultValues();
    for (const KeyRow& row : KeyRows) {
        for (const GraphKey& key : row.keys) {
            // Leaves out 55, 56, 57 and 59, which createKeypad() has already captioned.
            // Digits_Click() appends these captions, so they have to be in place before the first
            // click.
            if (key.index <= 54 || key.index == GraphExponentKey)
                Digits[key.index].SetCaption(QString::fromLatin1(key.caption));
        }
    }
    YScale = 1.0f;
    for (const QString& item : StatisticItems)
        Combo1->AddItem(item);
    // Item 0 is "Statistics. (None.)", which agrees with GraphStatLines being 0.
    vb::skipOnError([this] { Combo1->SetListIndex(0); });
    for (const QString& item : sampleItems())
        Combo2->AddItem(item);
    vb::skipOnError([this] { Combo2->SetListIndex(0); });
    SetupGraphEditor();
}

void GraphEditor::SetupGraphEditor() {
    vb::skipOnError([this] { Show(); });
    CurrentForm = this;
    CurrentPicture = Picture1;
    for (int i = 0; i < ValueCount; ++i)
        SelectButton[i].SetCaption(
            QString::fromLatin1(Values[static_cast<std::size_t>(i)].caption));
    InputLabel[X1Field].SetCaption(FormatDecimal(static_cast<float>(RangeX1), -1));
    InputLabel[X2Field].SetCaption(FormatDecimal(static_cast<float>(RangeX2), -1));
    RedrawGraph();
    // Comes after RedrawGraph(), which makes Picture1 the current picture again; the other way
    // round, SizeCalcBox() would find Picture1 there.
    CurrentPicture = Calcbox;
    XOffset = 0;
    vb::skipOnError([] { SizeCalcBox(); });
    YScale = 1.0f;
    // Fills in the text while the label stays hidden. The toolbar's first button only has to make
    // it visible.
    ShowGraphNotes();
}

void GraphEditor::Form_Activate() {
    vb::skipOnError([] { ActivateToolForm(); });
}

void GraphEditor::Form_Resize() {
    keepFixedSize(*this, GraphOuterWidth, GraphOuterHeight);
}

// ---- values ----

void GraphEditor::sendStatement(const QString& statement) {
    // Errors are swallowed one statement at a time, so a refused value does not keep the
    // statements after it from being sent.
    vb::skipOnError([&] { ScriptControl1.ExecuteStatement(statement); });
}

void GraphEditor::SetGraphDefaultValues() {
    // Setting the captions does not reach the engine while IgnoreInputChange is raised, so the
    // values are sent separately below. The caption and the statement of a default therefore have
    // to be changed together.
    for (int i = 0; i < ValueCount; ++i)
        InputLabel[i].SetCaption(
            QString::fromLatin1(Values[static_cast<std::size_t>(i)].defaultText));
    for (const QString& statement : EditorConstantStatements())
        sendStatement(statement);
    for (const char* statement : DefaultStatements)
        sendStatement(QString::fromLatin1(statement));
}

void GraphEditor::SetGraphDefaultExpressions() {
    for (int n = 0; n < ExpressionCount; ++n)
        EquationTextBox[n].SetText(
            QString::fromLatin1(DefaultExpressions[static_cast<std::size_t>(n)]));
}

void GraphEditor::SelectButton_Click(int index) {
    CurrentForm = this;
    CurrentPicture = Picture1;
    // Held raised while the shared state is prepared and the form is opened, then lowered so that
    // a later change of the field counts as an entry.
    IgnoreInputChange = True;
    CurrentInputLabel = &InputLabel[index];
    vb::skipOnError([] { HideSharedWindow(QStringLiteral("CalcForm")); });
    vb::skipOnError([] { HideSharedWindow(QStringLiteral("Plotform")); });
    // The notes window is brought to the front only if it is loaded and already visible; this does
    // not open it.
    if (vb::Form* notes = LoadedSharedWindow(QStringLiteral("Theory")); notes && notes->Visible())
        notes->ZOrder(0);
    // The ends of the range are whole numbers, because plotChart() counts its rows from their
    // difference.
    InputType = (index == X1Field || index == X2Field) ? QStringLiteral("Integer No.")
                                                       : QStringLiteral("Decimal No.");
    OpenInputForm(InputType, static_cast<std::int16_t>(index));
    IgnoreInputChange = False;
}

void GraphEditor::InputLabel_Change(int index) {
    // RedrawGraph() leaves the flag raised, so captions the program itself sets afterwards are not
    // taken for entries.
    if (IgnoreInputChange != False)
        return;
    if (index == X1Field || index == X2Field) {
        // A reference, so that the rounding and limiting below change RangeX1 or RangeX2 itself.
        std::int32_t& end = index == X1Field ? RangeX1 : RangeX2;
        // An entry beyond a Double leaves the end as it was.
        std::optional<double> entered;
        vb::skipOnError([&] { entered = InputFormValue(); });
        // Limiting to 1e9 either way keeps the number within 32 bits, so the cast is well defined.
        // An entry of 12.6 becomes 13.
        if (entered) {
            // Rounded in double: a value far beyond the range is limited, not an overflow.
            end = static_cast<std::int32_t>(std::clamp(std::nearbyint(*entered), -1e9, 1e9));
            LimitInput(end, RangeLimit, -1);
        }
    } else {
        // A value the engine refuses leaves the variable as it was; the redraw follows.
        sendStatement(QString::fromLatin1(Values[static_cast<std::size_t>(index)].statement) +
                      InputLabel[index].Caption());
    }
    // Follows in both cases, so the results and chart are renewed even after a refused entry.
    RedrawGraph();
}

void GraphEditor::Clear_Click(int index) {
    if (index == 0) {
        // The button works as a toggle, and its caption names what the next press will do.
        EquationsCleared = !EquationsCleared;
        if (EquationsCleared) {
            Clear[0].SetCaption(QStringLiteral("Default Equat."));
            keypad.EditText.clear();
            // Setting the text also resets the result label through the box's Change signal.
            for (int n = 0; n < ExpressionCount; ++n)
                EquationTextBox[n].SetText(QString());
        } else {
            SetGraphDefaultExpressions();
            Clear[0].SetCaption(QStringLiteral("Clear Equations"));
        }
    } else if (index == 1) {
        ValuesCleared = !ValuesCleared;
        if (ValuesCleared) {
            Clear[1].SetCaption(QStringLiteral("Default Values"));
            for (int i = 0; i < ValueCount; ++i) {
                InputLabel[i].SetCaption(QStringLiteral("0"));
                const char* statement = Values[static_cast<std::size_t>(i)].statement;
                // Skips x1 and x2, which have no statement; their fields are read back into the
                // range below. The others get text such as "k(0) = 0".
                if (statement != nullptr)
                    sendStatement(QString::fromLatin1(statement) + QStringLiteral("0"));
            }
        } else {
            SetGraphDefaultValues();
            Clear[1].SetCaption(QStringLiteral("Clear Values"));
        }
        // The range is what its fields now show.
        RangeX1 = static_cast<std::int32_t>(vb::Val(InputLabel[X1Field].Caption()));
        // Needed because the captions set above do not pass through the range branch of
        // InputLabel_Change() while the flag is raised. After clearing, both ends are 0; after
        // restoring they are -100 and 100.
        RangeX2 = static_cast<std::int32_t>(vb::Val(InputLabel[X2Field].Caption()));
    } else {
        return;
    }
    // The results and the chart shown were worked out from what was just replaced.
    evaluateResults();
    // Neither of these calls shows a message, unlike EvaluateAndPlot(). Clearing the values gives
    // a range from 0 to 0, and the chart is simply emptied.
    plotOrEmptyChart();
}

void GraphEditor::Combo2_Click() {
    // The range and x are reset for each choice, so a sample without its own range does not keep
    // that of the sample before it. Only the fields are written: evaluateResults() sends x, x1 and
    // x2 to the engine from them and from the range.
    RangeX1 = -100;
    RangeX2 = 100;
    InputLabel[GraphXField].SetCaption(QStringLiteral("10"));
    InputLabel[X1Field].SetCaption(QStringLiteral("-100"));
    InputLabel[X2Field].SetCaption(QStringLiteral("100"));
    const int item = Combo2->ListIndex();
    // Leaves out item 0, the heading, whose expressions are null, and an index of -1, which in VB
    // means no selection.
    if (item >= 1 && item < static_cast<int>(Samples.size())) {
        const Sample& sample = Samples[static_cast<std::size_t>(item)];
        for (int n = 0; n < ExpressionCount; ++n)
            EquationTextBox[n].SetText(
                QString::fromLatin1(sample.expressions[static_cast<std::size_t>(n)]));
        if (sample.x != nullptr) {
            InputLabel[GraphXField].SetCaption(QString::fromLatin1(sample.x));
            InputLabel[X1Field].SetCaption(vb::CStr(sample.x1));
            InputLabel[X2Field].SetCaption(vb::CStr(sample.x2));
            // With the box ticked the plot covers a tenth of the range, so the samples in degrees
            // would run from 0 to 36 instead of 0 to 360.
            vb::skipOnError([this] { Check1->SetValue(vb::CheckBox::Unchecked); });
            RangeX1 = sample.x1;
            RangeX2 = sample.x2;
        }
    }
    RedrawGraph();
}

void GraphEditor::Combo1_Click() {
    const int item = Combo1->ListIndex();
    // With no item selected the index is -1 in VB, and the statistic lines stay as they were.
    if (item >= 0 && item < static_cast<int>(StatisticChoices.size()))
        GraphStatLines = StatisticChoices[static_cast<std::size_t>(item)];
    RedrawGraph();
}

void GraphEditor::Check1_Click() {
    RedrawGraph();
}

void GraphEditor::Check2_Click() {
    EvaluateAndPlot();
}

// ---- evaluation and the chart ----

void GraphEditor::RedrawGraph() {
    CurrentPicture = Picture1;
    IgnoreInputChange = False;
    {
        const vb::Hourglass busy;
        XOffset = 0;
        YScale = 1.0f;
        // Cleared before each run, so that the drawing starts from a fresh state.
        drawingStop_.clear();
        drawingStop_.run(objectName(), QStringLiteral("graph"), [this] { EvaluateAndPlot(); });
        XOffset = 0;
        YScale = 1.0f;
        // Set again after the run, so that later code finds this window and its picture current
        // whatever the evaluation did to the shared state.
        CurrentForm = this;
        CurrentPicture = Picture1;
    }
    // Back to the waiting state, in which changed fields are ignored. SelectButton_Click() lowers
    // the flag for the next entry.
    IgnoreInputChange = True;
}

void GraphEditor::EvaluateAndPlot() {
    XOffset = 0;
    // A failure is reported but does not end the method: the chart is still drawn, without the
    // expressions marked as unplottable.
    if (const QList<FailedExpression> failed = evaluateResults(); !failed.isEmpty())
        vb::MsgBox(RecheckMessage(failed), vb::vbOKOnly,
                   QStringLiteral("Expression evaluation error."));
    // The chart always shows the expressions and the range in force.
    if (!plotOrEmptyChart())
        vb::MsgBox(QStringLiteral("There is nothing to plot from x1 = %1 to x2 = %2: make x2 "
                                  "greater than x1.")
                       .arg(RangeX1)
                       .arg(RangeX2),
                   vb::vbOKOnly + vb::vbExclamation, QStringLiteral("Range x = x1 to x2"));
}

bool GraphEditor::plotOrEmptyChart() {
    // Equal ends count as nothing to plot as well, because the number of rows is their difference.
    // The result tells the caller whether a chart was drawn; EvaluateAndPlot() turns false into a
    // message.
    if (RangeX2 <= RangeX1) {
        emptyChart();
        return false;
    }
    plotChart();
    return true;
}

void GraphEditor::emptyChart() {
    // One row in a table of a column per expression: none of these steps can fail.
    MSChart1->SetRowCount(1);
    // The row stays selected while the loop moves through the columns, so each SetData() empties
    // one cell of that row.
    MSChart1->SetRow(1);
    MSChart1->SetRowLabel(QString());
    for (int c = 1; c <= ExpressionCount; ++c) {
        MSChart1->SetColumn(c);
        MSChart1->SetData(QString());
    }
}

QList<FailedExpression> GraphEditor::evaluateResults() {
    // The marks belong to one evaluation. Without this reset, a corrected expression would stay
    // off the chart.
    unplottable_.fill(false);
    try {
        // Sent at each evaluation because plotChart() uses the same engine variable and leaves it
        // at the last point plotted, 99 for the default range.
        ScriptControl1.ExecuteStatement(QStringLiteral("x = ") + InputLabel[GraphXField].Caption());
        // The range ends are values an expression may read, as the panel shows them.
        ScriptControl1.ExecuteStatement(QStringLiteral("x1 = ") + vb::CStr(RangeX1));
        ScriptControl1.ExecuteStatement(QStringLiteral("x2 = ") + vb::CStr(RangeX2));
        // With the default fields, g is 5 + 7 + 23 + 14 + 9 + 32 + 18 = 108 and h is -5.3 + 2 + 8,
        // about 4.7. The sums are taken from the captions, not from the engine's arrays.
        float g = 0;
        for (int i = FirstK; i <= LastK; ++i)
            g += static_cast<float>(fieldNumber(InputLabel[i].Caption()));
        ScriptControl1.ExecuteStatement(QStringLiteral("g = ") + vb::Str(g));
        float h = 0;
        for (int i = FirstQ; i <= LastQ; ++i)
            h += static_cast<float>(fieldNumber(InputLabel[i].Caption()));
        ScriptControl1.ExecuteStatement(QStringLiteral("h = ") + vb::Str(h));
    } catch (const vb::Error& failure) {
        // Number 0 stands for the values rather than an expression, as expressions are numbered
        // from 1. None of them is evaluated in this case.
        return {FailedExpression{0, failure.description()}};
    }
    // Every result is worked out from the values in force: one that fails shows none rather
    // than a result of earlier values, and does not stop the others. A name the editor does
    // not know is no value at all: that expression is neither worked out nor plotted.
    const bool formatted = Check2->Value() == vb::CheckBox::Checked;
    QList<FailedExpression> failed;
    for (int n = 0; n < ExpressionCount; ++n) {
        const QString expression = EquationTextBox[n].Text();
        // Reset before evaluating, so that a failed expression is left with the bare equals sign.
        Label4[n].SetCaption(QStringLiteral(" = "));
        QString reason;
        const QStringList unknown = UnknownNames(expression, GraphKnownNames);
        if (!unknown.isEmpty()) {
            unplottable_[static_cast<std::size_t>(n)] = true;
            reason = UnknownNamesReason(unknown) + QLatin1Char(' ') + GraphNamesSentence;
        } else {
            try {
                showExpressionResult(Label4[n], ScriptControl1.Eval(expression), formatted);
                // Skips the entry in the list of failures below, which is reached only when a name
                // is unknown or the engine raised an error.
                continue;
            } catch (const vb::Error& failure) {
                reason = failure.description().isEmpty() ? QString()
                                                         : failure.description() + QLatin1Char('.');
                // An expression the engine cannot read fails alike at every x: it is not
                // evaluated again for each point of the chart.
                unplottable_[static_cast<std::size_t>(n)] = failsAtEveryX(failure);
            }
        }
        failed.append(FailedExpression{n + 1, reason});
    }
    return failed;
}

void GraphEditor::plotChart() {
    const bool tenth = Check1->Value() == vb::CheckBox::Checked;
    const std::int32_t factor = tenth ? 10 : 1;
    const double divisor = tenth ? 100 : 1;
    // The ticked box gives ten times the rows at a hundredth of the step. From -100 to 100 there
    // are 200 rows with x from -100 to 99; ticked, there are 2000 with x from -10 to 9.99. The end
    // x2 itself has no row.
    const std::int32_t rows = factor * (RangeX2 - RangeX1);
    MSChart1->SetAxisTitle(vb::ChartAxis::X, QStringLiteral("Range x = x1 to x2"));
    // A range of more rows than a chart holds keeps the rows it had.
    vb::skipOnError([&] { MSChart1->SetRowCount(rows); });
    // Read back, since the chart may have refused the new count. Beyond 10 rows the labels stand
    // about a tenth of the rows apart: 200 rows give a spacing of 20 and 360 rows a spacing of 36.
    const int shownRows = MSChart1->RowCount();
    // At least 1, so the category axis takes it.
    const int spacing = shownRows > 10 ? static_cast<int>(vb::CLng(shownRows / 10.0)) : 1;
    MSChart1->SetCategoryAuto(false);
    MSChart1->SetDivisionsPerLabel(spacing);
    MSChart1->SetDivisionsPerTick(spacing);
    MSChart1->SetLabelTick(true);
    for (int c = 1; c <= ExpressionCount; ++c) {
        MSChart1->SetColumn(c);
        const bool plotted = !unplottable_[static_cast<std::size_t>(c - 1)];
        // An expression that is not plotted is replaced by an empty one instead of being skipped,
        // so its column is still written and no curve from an earlier drawing remains.
        const QString expression = plotted ? EquationTextBox[c - 1].Text() : QString();
        std::vector<QString> xTexts;
        std::vector<QString> cells;
        std::vector<std::optional<double>> numbers;
        // Counts from one past the scaled start, and the x value uses i - 1: for x1 = 0 and x2 =
        // 360, i runs from 1 to 360 and x from 0 to 359.
        for (std::int32_t i = factor * RangeX1 + 1; i <= factor * RangeX2; ++i) {
            // Stored outside the try block, so a row has its x label even when the expression
            // fails there.
            xTexts.push_back(vb::Str((i - 1) / divisor));
            // A cell that fails to evaluate is left empty, a gap in its line.
            QString value;
            std::optional<double> number;
            try {
                ScriptControl1.ExecuteStatement(QStringLiteral("x = ") + xTexts.back());
                const vb::ScriptValue result = ScriptControl1.Eval(expression);
                value = cellText(result);
                // Text and empty results leave the number unset, so CurveBreaks() gets an entry
                // for every row and its positions match the rows.
                if (!result.isEmpty() && result.hasNumericType())
                    number = result.toDouble();
            } catch (const vb::Error&) {
                value.clear();
            }
            cells.push_back(value);
            numbers.push_back(number);
        }
        for (std::size_t k = 0; k < cells.size(); ++k) {
            // Rows count from 1 in the chart and from 0 in the vectors.
            MSChart1->SetRow(static_cast<int>(k) + 1);
            try {
                MSChart1->SetData(cells[k]);
            } catch (const vb::Error&) {
                MSChart1->SetData(QString());
            }
            // The columns share the row labels, so the first pass sets them for all three, even if
            // the first expression is not plotted.
            if (c == 1)
                MSChart1->SetRowLabel(xTexts[k]);
        }
        // Where the curve jumps (across a pole, down a sawtooth's edge) its line is broken
        // between the two points, both of them plotted, not joined by a wall.
        std::set<int> breaks;
        // Turns positions in the vector into chart rows: position 0 is row 1.
        for (const std::size_t k : CurveBreaks(numbers))
            breaks.insert(static_cast<int>(k) + 1);
        MSChart1->SetLineBreaks(c, breaks);
        const StatisticPen& pen = StatisticPens[static_cast<std::size_t>(c - 1)];
        // The series is one of the table's and the flags one of the listed choices.
        MSChart1->SetStatLineColour(c, pen.colour);
        MSChart1->SetStatLineFlags(c, GraphStatLines);
        MSChart1->SetStatLineStyle(c, GraphStatLines, pen.style);
    }
}

// ---- views ----

void GraphEditor::ShowGraphNotes() {
    Label9->SetCaption(graphNotesText());
}

void GraphEditor::ShowGraphOrKeypad() {
    // DummyTrig1 holds which view is wanted: 0 for the graph, anything else for the keypad.
    const bool keypadShown = DummyTrig1 != 0;
    // Chart and keypad share Picture1, so one is hidden whenever the other is shown.
    MSChart1->SetVisible(!keypadShown);
    Frame->SetVisible(keypadShown);
    // The keypad's frame is transparent: the notes would show through it.
    if (keypadShown)
        Label9->SetVisible(false);
    Examples->SetCaption(keypadShown ? QStringLiteral("Graphs") : QStringLiteral("Edit"));
}

void GraphEditor::ReFreshButton_Click() {
    // Returns to the graph first, so that the new curves are in view even if the keypad was open.
    DummyTrig1 = 0;
    ShowGraphOrKeypad();
    RedrawGraph();
}

void GraphEditor::Examples_Click() {
    // Switches between 0 and -1, the numeric values of False and True in VB.
    DummyTrig1 = DummyTrig1 != 0 ? 0 : -1;
    ShowGraphOrKeypad();
}

void GraphEditor::Toolbar1_ButtonClick(int index) {
    if (index == 1) {
        // Hides both the keypad and the chart but leaves DummyTrig1 alone, whereas the second
        // button also resets it to 0.
        Label9->SetVisible(true);
        Frame->SetVisible(false);
        MSChart1->SetVisible(false);
    } else if (index == 2) {
        Label9->SetVisible(false);
        Frame->SetVisible(false);
        MSChart1->SetVisible(true);
        DummyTrig1 = 0;
    }
}

// ---- keypad ----

void GraphEditor::Digits_Click(int index) {
    MoveTo->SetEnabled(true);
    // A key that would carry the expression past the box's bound is refused with the box's
    // own message, and the keypad keeps the text the box holds.
    const KeypadText before = keypad;
    switch (index) {
    case GraphAddKey:
        keypad.appendSign(QLatin1Char('+'));
        break;
    case GraphSubtractKey:
        keypad.appendSign(QLatin1Char('-'));
        break;
    case GraphModKey:
        // An operator between blanks, as " + " and " * " are: "xMod3" is no expression.
        keypad.append(QStringLiteral(" Mod "));
        break;
    case GraphCutKey:
        // Cut works on the box itself, as it needs the selection. The keypad then takes over the
        // box's text, and the return skips the code below, which would copy in the other
        // direction.
        CutSelection();
        keypad.EditText = TextInputBox->Text();
        return;
    case GraphPasteKey:
        // As with Cut, the box is changed first and the keypad follows. If the text would be too
        // long, InsertCutText() leaves the box alone and the keypad gets the unchanged text.
        InsertCutText();
        keypad.EditText = TextInputBox->Text();
        return;
    case GraphSpaceKey:
        keypad.append(QStringLiteral(" "));
        break;
    case GraphExponentKey:
        keypad.startExponent();
        break;
    case GraphClearKey:
        keypad.clear();
        break;
    default:
        if (index >= GraphFirstEditKey && index <= GraphLastEditKey) {
            // Key 56 gives 56 - 55 = 1, the second expression, and the button then reads "Move to
            // Equ. 2.". The expression replaces whatever the keypad held.
            EditIndex = index - GraphFirstEditKey;
            keypad.EditText = EquationTextBox[EditIndex].Text();
            MoveTo->SetCaption(QStringLiteral("Move to Equ. %1.").arg(EditIndex + 1));
        } else {
            keypad.append(Digits[index].Caption());
        }
        break;
    }
    const QString shown = withoutLeadingBlanks(keypad.EditText);
    if (!TextInputBox->AdmitsText(shown)) {
        keypad = before;
        return;
    }
    // Shows which equation is being edited, on every accepted key and not just on an Edit key,
    // because MoveTo_Click() replaces this caption with a prompt.
    Label6->SetCaption(Label1[EditIndex].Caption());
    TextInputBox->SetText(shown);
}

void GraphEditor::CutSelection() {
    const QString text = TextInputBox->Text();
    const int start = TextInputBox->SelStart();
    const int length = TextInputBox->SelLength();
    // From "a * x" with start 2 and length 2, this takes "* " and leaves "a x". With nothing
    // selected the text stays the same and CutText becomes empty.
    CutText = text.mid(start, length);
    vb::Clipboard::SetText(CutText);
    TextInputBox->SetText(text.left(start) + text.mid(start + length));
}

void GraphEditor::InsertCutText() {
    const QString current = TextInputBox->Text();
    const int caret = TextInputBox->SelStart();
    // Inserts the editor's own CutText, not the contents of the clipboard. A selection is not
    // replaced; the text goes in at its start.
    const QString pasted = current.left(caret) + CutText + current.mid(caret);
    if (!TextInputBox->AdmitsText(pasted))
        return;
    TextInputBox->SetText(pasted);
    // Puts the caret behind the inserted text: pasting "* " at 2 into "a x" gives "a * x" with the
    // caret at 4, so a second paste follows on from the first.
    TextInputBox->SetSelStart(caret + static_cast<int>(CutText.size()));
}

void GraphEditor::MoveTo_Click() {
    Label6->SetCaption(EditPrompt);
    // Changing the box resets that equation's result to the bare equals sign. The expression is
    // not worked out here, but at the next evaluation, such as a press of "y =".
    EquationTextBox[EditIndex].SetText(keypad.EditText.trimmed());
    // The next key starts a new expression unless an Edit key loads one first. EditIndex is kept,
    // so another move goes to the same equation.
    keypad.EditText.clear();
}
