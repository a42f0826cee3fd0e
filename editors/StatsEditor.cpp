// The statistics editor window: its table, the chart-type and row-count boxes, the default
// data, cell entry and the notes page. The charts themselves are in stats_editor_charts.cpp.
#include "editors/StatsEditor.h"

#include "common/framework/activation.h"
#include "common/framework/shared_windows.h"
#include "common/framework/value_entry.h"
#include "common/shared_state.h"
#include "editors/StatsEditorNotes.h"
#include "editors/editor_toolbar.h"
#include "editors/fixed_size_window.h"
#include "editors/named_control.h"
#include "platform/forms/convert.h"
#include "platform/forms/event_handler.h"
#include "platform/forms/hourglass.h"
#include "platform/forms/mdi_form.h"
#include "platform/forms/message_box.h"
#include "platform/values/number_text.h"
#include "platform/values/random.h"
#include "platform/values/val.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"

#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <cmath>
#include <optional>

namespace {

// The fixed outer size of the window: Form_Load applies it, Form_Resize holds the window to it,
// and the toolbar takes its width from it.
constexpr double StatsOuterWidth = 14235; // twips
constexpr double StatsOuterHeight = 10665;
constexpr double StatsToolbarHeight = 420;
// The coordinate system of Picture1, in its own scale units and not in twips. Form_Resize sets the
// same two numbers again, so both places must go on using these constants.
constexpr double PictureScaleWidth = 581;
constexpr double PictureScaleHeight = 445;

// The table is laid out from these numbers, in twips inside SSPanel1. The last of the sixteen rows
// starts at 600 + 360 * 15 = 6000 and ends at 6255, which leaves room for the Last Row box at
// 6600. More rows or a larger pitch would run into it.
constexpr double StatsRowTop = 600;
constexpr double RowPitch = 360;
constexpr double CellHeight = 255;
constexpr double CellWidth = 495;
// Bar and pie labels need a wider first column. From 420 it reaches 420 + 1010 = 1430, short of
// the frequency column at 1560 but across the x2 column at 960, which therefore has to stay hidden
// for those two types.
constexpr double LabelCellWidth = 1010;
constexpr double FreqLeft = 1560;
// The plain frequency polygon has no x2 column, so its frequencies move left to close part of the
// gap.
constexpr double PolygonFreqLeft = 1260;
// The smallest last row Combo2 offers. It is also the offset between a last row and its list
// index: last row 12 is item 12 - 4 = 8.
constexpr int FirstRowChoice = 4;

constexpr vb::ColourValue CellColour = vb::rgb(255, 255, 255);
constexpr vb::ColourValue CalcboxColour = vb::rgb(255, 255, 192);

// Each chart type's item in Combo1 and the heading over its table.
struct ChartTypeText {
    const char* item;
    const char* heading;
};
// The order matters. An entry's position is its chart type number and also its index in Combo1, so
// this table, the type constants and StatsEditorNotes::Paragraphs must be kept in the same order.
constexpr std::array<ChartTypeText, StatsEditor::ChartTypeCount> ChartTypes = {{
    {"Frequency Polygon.", "Data(x)       Freq.(f)"},
    {"Frequency Polygon (Grouped Data).", "Class x1 to x2    Freq.(f)"},
    {"Bar Chart.", "Labels          Freq.(f)"},
    {"Histogram.", "Class x1 to x2    Freq.(f)"},
    {"Histogram (Unequal Class Intervals).", "Class x1 to x2    Freq.(f)"},
    {"Cumulative Frequency Polygon.", "Class x1 to x2    Freq.(f)"},
    {"Pie Chart.", "Labels          Freq.(f)"},
}};

constexpr std::array<const char*, StatsEditor::RowCount> MonthLabels = {
    "JAN 06", "FEB 06", "MAR 06", "APR 06", "MAY 06", "JUN 06", "JUL 06", "AUG 06",
    "SEP 06", "OCT 06", "NOV 06", "DEC 06", "JAN 07", "FEB 07", "MAR 07", "APR 07",
};

// The default table of the unequal-interval histogram: x1, x2 and f of each row.
struct UnequalRow {
    int x1;
    int x2;
    int frequency;
};
// Each class starts one above the end of the class before it, while the widths differ. A class may
// hold a single value, such as 14 to 14, which is why classInOrder accepts equal ends.
constexpr std::array<UnequalRow, StatsEditor::RowCount> UnequalDefaults = {{
    {2, 13, 64},
    {14, 14, 23},
    {15, 19, 7},
    {20, 23, 56},
    {24, 24, 12},
    {25, 33, 65},
    {34, 37, 14},
    {38, 41, 23},
    {42, 43, 47},
    {44, 44, 76},
    {45, 49, 42},
    {50, 54, 85},
    {55, 55, 34},
    {56, 61, 43},
    {62, 64, 57},
    {65, 65, 86},
}};

// The frequencies of the cumulative chart's default classes 1-5 to 76-80 (total 1202).
constexpr std::array<int, StatsEditor::RowCount> CumulativeDefaults = {
    2, 23, 5, 14, 22, 60, 187, 304, 285, 156, 78, 36, 18, 7, 4, 1};

// The value-entry dialog's frame caption before the row number, by cell column.
constexpr std::array<const char*, 3> CellCaptions = {"Value (", "Value to (", "Frequency ("};

const QString CellKeyword = QStringLiteral("Positive Integer No.");
// A frequency is a 32-bit whole number.
constexpr double LargestFrequency = 2147483647.0;

// A random frequency from 1 to 10.
QString randomFrequency() {
    // Rnd gives a number from 0 up to but not including 1, so Int leaves 0 to 9 and the added 1
    // makes it 1 to 10. For example 0.73 becomes 7.3, then 7, then 8.
    return vb::CStr(static_cast<std::int32_t>(vb::Int(vb::Rnd() * 10)) + 1);
}

double rowTop(int row) {
    return StatsRowTop + RowPitch * row;
}

} // namespace

// Only builds the controls. The lists and the table are filled later by Form_Load, so the cells
// hold no data until then.
StatsEditor::StatsEditor()
    : Form(formName(), Kind::Child) {
    SetCaption(QStringLiteral("Statistics Editor"));
    SetSizable(false);
    createControls();
}

StatsEditor::~StatsEditor() = default;

// The chart type is not a member of its own: it is read from this window's entry in the shared
// SubTopic array, which Combo1_Click sets from the list index. It can lie outside the known types,
// so code that indexes a table with it checks the range first.
int StatsEditor::chartType() {
    return static_cast<int>(SubTopic[FormNumber]);
}

void StatsEditor::createControls() {
    Toolbar1 = namedInEditorFont(new vb::Toolbar(this), QStringLiteral("Toolbar1"));
    Toolbar1->Move(0, 0, StatsOuterWidth, StatsToolbarHeight);
    fillEditorToolbar(*Toolbar1, {{3, QStringLiteral("Notes")}, {5, QStringLiteral("Graphs")}});
    // The box is a child of the toolbar, so its position is measured from the toolbar's corner and
    // not from the window's.
    Combo1 = namedInEditorFont(new vb::ComboBox(Toolbar1, vb::ComboBox::DropdownList),
                               QStringLiteral("Combo1"));
    Combo1->Move(6000, 0, 4815, 345);

    Picture1 = namedInEditorFont(new vb::PictureBox(this), QStringLiteral("Picture1"));
    Picture1->Move(120, 480, 11655, 9615);
    Picture1->SetBackColor(CellColour);
    // The charts keep their shape whatever the picture's proportions.
    Picture1->SetUniformScale(true);
    Picture1->SetScaleWidth(PictureScaleWidth);
    Picture1->SetScaleHeight(PictureScaleHeight);
    // The notes page is a label lying inside the chart picture. It stays hidden while a chart is
    // shown, and the handlers that redraw hide it first, as it would otherwise cover the drawing.
    Label9 = namedInEditorFont(new vb::Label(Picture1), QStringLiteral("Label9"));
    Label9->Move(120, 120, 11400, 8820);
    Label9->SetBackColor(CellColour);
    Label9->SetWordWrap(true);
    Label9->SetVisible(false);

    SSPanel1 = namedInEditorFont(new vb::Panel3D(this), QStringLiteral("SSPanel1"));
    SSPanel1->Move(11880, 480, 2175, 7095);
    Label2 = namedInEditorFont(new vb::Label(SSPanel1), QStringLiteral("Label2"));
    Label2->Move(360, 240, 1800, 255);
    createTable();
    Label1 = namedInEditorFont(new vb::Label(SSPanel1), QStringLiteral("Label1"));
    Label1->Move(120, 6600, 855, 255);
    // The list gives the number of the last row shown: rows are numbered from 0.
    Label1->SetCaption(QStringLiteral("Last Row"));
    Combo2 = namedInEditorFont(new vb::ComboBox(SSPanel1, vb::ComboBox::DropdownList),
                               QStringLiteral("Combo2"));
    Combo2->Move(1080, 6600, 975, 315);

    SSPanel2 = namedInEditorFont(new vb::Panel3D(this), QStringLiteral("SSPanel2"));
    SSPanel2->Move(11880, 7680, 2175, 2415);
    Calcbox = namedInEditorFont(new vb::PictureBox(this), QStringLiteral("Calcbox"));
    Calcbox->Move(120, 120, 6255, 5190);
    Calcbox->SetBackColor(CalcboxColour);
    Calcbox->SetVisible(false);

    connect(Toolbar1, &vb::Toolbar::ButtonClick, this, &StatsEditor::Toolbar1_ButtonClick);
    connect(Combo1, &vb::ComboBox::Click, this, &StatsEditor::Combo1_Click);
    connect(Combo2, &vb::ComboBox::Click, this, &StatsEditor::Combo2_Click);
    connect(Picture1, &vb::PictureBox::Click, this,
            [this] { vb::runEventHandler([this] { Picture1_Click(); }); });
    Values.connect(&vb::Label::Click, this, [this](int index) { Values_Click(index); });
    Values1.connect(&vb::Label::Click, this, [this](int index) { Values1_Click(index); });
    Freq.connect(&vb::Label::Click, this, [this](int index) { Freq_Click(index); });
    // A caption written by the program could be taken for a user's entry here. The Change handlers
    // tell the two apart by IgnoreInputChange, so the program's own writes to cells go through
    // writeCell.
    Values.connect(&vb::Label::Change, this, [this](int index) { Values_Change(index); });
    Values1.connect(&vb::Label::Change, this, [this](int index) { Values1_Change(index); });
    Freq.connect(&vb::Label::Change, this, [this](int index) { Freq_Change(index); });
}

void StatsEditor::createTable() {
    // Adds one label to the given column. The label's place in the control array becomes its row
    // number, so the cells of a column must be added from row 0 upwards.
    const auto cell = [this](vb::ControlArray<vb::Label>& column, const QString& name, double left,
                             int row) {
        auto* label = column.add(namedInEditorFont(new vb::Label(SSPanel1), name));
        label->Move(left, rowTop(row), CellWidth, CellHeight);
        label->SetBackColor(CellColour);
        // A long entry (a frequency of ten digits) shows whole in smaller type where it can.
        label->SetShrinksToFit(true);
        return label;
    };
    // All sixteen rows are created once and kept. A shorter table is made by hiding rows in
    // LayoutStatsTable, so indexing any row below RowCount is valid whatever LastRow is.
    for (int row = 0; row < RowCount; ++row) {
        auto* number =
            Nlabel.add(namedInEditorFont(new vb::Label(SSPanel1), QStringLiteral("Nlabel")));
        number->Move(120, rowTop(row), 180, CellHeight);
        number->SetCaption(vb::CStr(static_cast<std::int32_t>(row)));
        cell(Values, QStringLiteral("Values"), 420, row);
        cell(Values1, QStringLiteral("Values1"), 960, row);
        cell(Freq, QStringLiteral("Freq"), FreqLeft, row);
    }
}

// ---- opening, activation and size ----

void StatsEditor::Form_Load() {
    vb::skipOnError([this] { Move(Left(), Top(), StatsOuterWidth, StatsOuterHeight); });
    TopicTitle = QStringLiteral("STATISTICS EDITOR");
    CurrentForm = this;
    CurrentPicture = Picture1;
    // Set before the table is filled, so that nothing written during loading is handled as an
    // entry.
    IgnoreInputChange = True;
    YScale = 1.0f;
    // One seeding per loading: each loading gives other random frequencies.
    vb::Randomize();
    // Offers last rows 4 to 15, that is tables of five to sixteen rows. showRowCount relies on the
    // list starting at FirstRowChoice and rising by one.
    for (int last = FirstRowChoice; last < RowCount; ++last)
        Combo2->AddItem(vb::Str(static_cast<std::int32_t>(last)));
    {
        // The first chart type is chosen by the set-up below, once.
        const QSignalBlocker quiet(Combo1);
        for (const ChartTypeText& type : ChartTypes)
            Combo1->AddItem(QString::fromLatin1(type.item));
        Combo1->SetListIndex(FrequencyPolygon);
    }
    // Must come before the set-up, which reads the type through chartType. Combo1_Click did not
    // run for the selection above because the signals were blocked.
    SubTopic[FormNumber] = FrequencyPolygon;
    SetupStatsEditor();
}

// Brings the whole window to a chart type's starting state. It runs on loading and on each choice
// in Combo1, and it replaces the table with the defaults, so earlier entries are lost. The order
// matters: the layout uses LastRow, the default data may raise it, the row box then shows the
// final value, and the chart is drawn from the finished table.
void StatsEditor::SetupStatsEditor() {
    vb::skipOnError([this] { Show(); });
    CurrentForm = this;
    CurrentPicture = Picture1;
    TopicNumber = FormNumber;
    // The last row is inclusive, so 12 means thirteen rows, numbered 0 to 12.
    LastRow = 12;
    vb::skipOnError([this] { LayoutStatsTable(); });
    vb::skipOnError([this] { SetDefaultStatsData(); });
    Combo2->SetEnabled(true);
    const int type = chartType();
    if (type >= 0 && type < ChartTypeCount)
        Label2->SetCaption(QString::fromLatin1(ChartTypes[static_cast<std::size_t>(type)].heading));
    // The cumulative chart uses all sixteen classes, so its row count cannot be changed. The line
    // that enables the box above undoes this when another type is chosen.
    if (type == CumulativeFrequency)
        Combo2->SetEnabled(false);
    // Comes after the default data because the cumulative type changes LastRow there from 12 to
    // 15, which is item 15 - 4 = 11, the last in the list.
    showRowCount();
    DrawStatsChart();
}

void StatsEditor::Form_Activate() {
    // Several windows share these globals, so they are pointed back at this window each time it
    // becomes active.
    FullPrecision = False;
    CurrentForm = this;
    vb::skipOnError([] { ActivateToolForm(); });
    centreInMainWindow(*this);
}

void StatsEditor::Form_Resize() {
    keepFixedSize(*this, StatsOuterWidth, StatsOuterHeight);
    Picture1->SetScaleWidth(PictureScaleWidth);
    Picture1->SetScaleHeight(PictureScaleHeight);
}

// ---- the table ----

void StatsEditor::showRowCount() {
    // Without the blocker, selecting the item would run Combo2_Click and lay out and draw the
    // chart an extra time.
    const QSignalBlocker quiet(Combo2);
    vb::skipOnError([this] { Combo2->SetListIndex(LastRow - FirstRowChoice); });
}

void StatsEditor::writeCell(vb::Label& cell, const QString& text) {
    // The earlier value of the guard comes back when the function ends, even if SetCaption throws.
    // It is restored and not simply set to False, so a write made while the guard was already on
    // leaves it on.
    const QScopedValueRollback<std::int16_t> programWrites(IgnoreInputChange, True);
    cell.SetCaption(text);
}

void StatsEditor::LayoutStatsTable() {
    // Everything is hidden first because the cases below do not all deal with every column. The
    // frequency polygon, for one, never touches Values1, which would otherwise stay visible after
    // a grouped type.
    for (int i = 0; i < RowCount; ++i) {
        Nlabel[i].SetVisible(false);
        Values[i].SetVisible(false);
        Values1[i].SetVisible(false);
        Freq[i].SetVisible(false);
    }
    const int type = chartType();
    for (int i = 0; i < RowCount; ++i) {
        const bool shown = i <= LastRow;
        switch (type) {
        case FrequencyPolygon:
            Nlabel[i].SetVisible(shown);
            Values[i].SetVisible(shown);
            Freq[i].SetVisible(shown);
            // The x values of this chart are the row numbers written by SetDefaultStatsData, so
            // only the frequencies can be entered.
            Values[i].SetEnabled(false);
            Freq[i].SetLeft(PolygonFreqLeft);
            break;
        case GroupedPolygon:
        case Histogram:
        case CumulativeFrequency:
            Nlabel[i].SetVisible(shown);
            Values[i].SetVisible(shown);
            Values1[i].SetVisible(shown);
            Freq[i].SetVisible(shown);
            // Only the first class is entered; the others follow from it.
            Values[i].SetEnabled(i == 0);
            Values1[i].SetEnabled(i == 0);
            Freq[i].SetLeft(FreqLeft);
            break;
        case BarChart:
        case PieChart:
            Nlabel[i].SetVisible(shown);
            Values[i].SetVisible(shown);
            Freq[i].SetVisible(shown);
            if (shown)
                Values[i].SetEnabled(false);
            Values1[i].SetVisible(false);
            Values[i].SetWidth(LabelCellWidth);
            Freq[i].SetLeft(FreqLeft);
            break;
        case UnequalHistogram:
            Nlabel[i].SetVisible(shown);
            Values[i].SetVisible(shown);
            Values1[i].SetVisible(shown);
            Freq[i].SetVisible(shown);
            // Each class of this type is entered separately. The cells have to be enabled again
            // here because the layouts of the other types disable them. Rows shown later are
            // reached too, since Combo2_Click runs the layout again.
            if (shown) {
                Values[i].SetEnabled(true);
                Values1[i].SetEnabled(true);
            }
            Freq[i].SetLeft(FreqLeft);
            break;
        default:
            break;
        }
        // Undoes the wide label column after a bar or pie chart, so that x1 does not cover x2.
        if (type != BarChart && type != PieChart)
            Values[i].SetWidth(CellWidth);
    }
}

// Fills all sixteen rows, hidden ones included, so that raising the row count later shows rows
// that already hold data.
void StatsEditor::SetDefaultStatsData() {
    const int type = chartType();
    if (type == CumulativeFrequency) {
        // The layout has already run with LastRow at 12, so rows 13 to 15 are still hidden.
        // Raising LastRow alone would not show them, hence the loop below.
        LastRow = RowCount - 1;
        for (int i = 0; i < RowCount; ++i) {
            Nlabel[i].SetVisible(true);
            Values[i].SetVisible(true);
            Values1[i].SetVisible(true);
            Freq[i].SetVisible(true);
        }
    }
    for (int i = 0; i < RowCount; ++i) {
        switch (type) {
        case FrequencyPolygon:
            writeCell(Values[i], vb::Str(static_cast<std::int32_t>(i)));
            writeCell(Values1[i], QString());
            writeCell(Freq[i], randomFrequency());
            break;
        case GroupedPolygon:
        case Histogram:
            // Classes of five whole numbers without gaps: row 0 is 1 to 5 and row 3 is 16 to 20.
            writeCell(Values[i], vb::CStr(static_cast<std::int32_t>(1 + 5 * i)));
            writeCell(Values1[i], vb::CStr(static_cast<std::int32_t>(5 + 5 * i)));
            writeCell(Freq[i], randomFrequency());
            break;
        case BarChart:
        // Values1 is not written for these types, so it may keep text from an earlier chart. It is
        // hidden here, and classInOrder does not compare it.
        case PieChart:
            writeCell(Values[i], QString::fromLatin1(MonthLabels[static_cast<std::size_t>(i)]));
            writeCell(Freq[i], randomFrequency());
            break;
        case UnequalHistogram: {
            const UnequalRow& row = UnequalDefaults[static_cast<std::size_t>(i)];
            writeCell(Values[i], vb::CStr(static_cast<std::int32_t>(row.x1)));
            writeCell(Values1[i], vb::CStr(static_cast<std::int32_t>(row.x2)));
            writeCell(Freq[i], vb::CStr(static_cast<std::int32_t>(row.frequency)));
            break;
        }
        case CumulativeFrequency:
            writeCell(Values[i], vb::CStr(static_cast<std::int32_t>(1 + 5 * i)));
            writeCell(Values1[i], vb::CStr(static_cast<std::int32_t>(5 + 5 * i)));
            writeCell(Freq[i], vb::CStr(static_cast<std::int32_t>(
                                   CumulativeDefaults[static_cast<std::size_t>(i)])));
            break;
        default:
            break;
        }
    }
    // The numbers are taken from the captions, so FreqValues agrees with what the cells show. All
    // rows are read here, while DrawStatsChart reads only up to LastRow.
    for (int i = 0; i < RowCount; ++i)
        FreqValues[static_cast<std::size_t>(i)] = vb::CLng(vb::Val(Freq[i].Caption()));
}

void StatsEditor::FillEqualClasses() {
    // The first class must hold numbers; anything else leaves the other classes as they are.
    const double x1 = vb::CDbl(Values[0].Caption());
    // CDbl raises an error for text that is not a number, before any cell is written. The caller
    // skips that error and goes on to redraw.
    const double x2 = vb::CDbl(Values1[0].Caption());
    const QList<StatsClass> classes = equalClasses(x1, x2, LastRow);
    // Starts at 1 so that the first class stays as the user typed it. The writes go through
    // writeCell, so they do not call classCellChanged again.
    for (int i = 1; i < classes.size(); ++i) {
        writeCell(Values[i], vb::CStr(classes[i].x1));
        writeCell(Values1[i], vb::CStr(classes[i].x2));
    }
}

// ---- cell entry ----

void StatsEditor::Values_Click(int index) {
    cellClicked(0, index);
}

void StatsEditor::Values1_Click(int index) {
    cellClicked(1, index);
}

void StatsEditor::Freq_Click(int index) {
    cellClicked(2, index);
}

// The common path for a click in any column, where 0 is x1, 1 is x2 and 2 is the frequency. It
// records the cell and column the entry is for, then opens the input form. The column must be set
// first because OpenStatsCellInput picks its caption by it.
void StatsEditor::cellClicked(int column, int row) {
    IgnoreInputChange = True;
    vb::ControlArray<vb::Label>& cells = column == 0 ? Values : column == 1 ? Values1 : Freq;
    CurrentInputLabel = &cells[row];
    CellColumn = column;
    vb::skipOnError([] { HideSharedWindow(QStringLiteral("CalcForm")); });
    // The notes window is brought to the front only if it is loaded and visible; the null test
    // covers the case where it is not loaded.
    if (vb::Form* notes = LoadedSharedWindow(QStringLiteral("Theory")); notes && notes->Visible())
        notes->ZOrder(0);
    OpenStatsCellInput(CellKeyword, row);
    // From here a changed caption counts as an entry. DrawStatsChart sets the guard again when it
    // finishes, so the Change handlers act on a cell only after a click like this one.
    IgnoreInputChange = False;
}

void StatsEditor::OpenStatsCellInput(const QString& heading, int row) {
    // Column 1 and row 3, for example, give "Value to (3)".
    const QString caption =
        QString::fromLatin1(CellCaptions[static_cast<std::size_t>(CellColumn)]) +
        vb::CStr(static_cast<std::int32_t>(row)) + QStringLiteral(")");
    OpenInputFormCaptioned(caption, heading);
}

void StatsEditor::Values_Change(int index) {
    classCellChanged(Values, index);
}

void StatsEditor::Values1_Change(int index) {
    classCellChanged(Values1, index);
}

// Handles a new x1 or x2: it is checked, the dependent classes are refilled, and the chart is
// drawn. The check comes first so that a class in the wrong order never reaches FillEqualClasses
// or the arrays the chart uses.
void StatsEditor::classCellChanged(vb::ControlArray<vb::Label>& cells, int row) {
    if (IgnoreInputChange != False)
        return;
    Label9->SetVisible(false);
    if (!classInOrder(row)) {
        // The cell goes back to the value the chart is drawn with.
        const auto at = static_cast<std::size_t>(row);
        // The arrays still hold the values of the last redraw, as only DrawStatsChart writes them
        // here. With a class of 2 to 13, entering 1 as x2 is refused and the cell shows 13 again.
        // The column is recognised by comparing addresses, so callers must pass the member array
        // itself.
        const float inForce = &cells == &Values ? XValues[at] : X2Values[at];
        writeCell(cells[row], vb::CStr(inForce));
        vb::MsgBox(QStringLiteral("A class cannot end below its start: x2 must not be less "
                                  "than x1."),
                   vb::vbOKOnly + vb::vbExclamation, QStringLiteral("Class x1 to x2"));
        return;
    }
    // For the equal-width types the other rows follow from row 0, so they are recalculated before
    // drawing. The unequal histogram keeps each row as entered.
    const int type = chartType();
    if (type == GroupedPolygon || type == Histogram || type == CumulativeFrequency)
        vb::skipOnError([this] { FillEqualClasses(); });
    DrawStatsChart();
}

// Types without an x2 column always pass. For the others an end equal to the start is allowed. To
// move a class of 1 to 5 up to 6 to 10, x2 has to be entered first, since 6 to 5 would be refused.
bool StatsEditor::classInOrder(int row) const {
    const int type = chartType();
    if (type == FrequencyPolygon || type == BarChart || type == PieChart)
        return true;
    return vb::Val(Values1[row].Caption()) >= vb::Val(Values[row].Caption());
}

void StatsEditor::Freq_Change(int index) {
    if (IgnoreInputChange != False)
        return;
    Label9->SetVisible(false);
    // An entry beyond a Double is no frequency: the table keeps the one it had.
    std::optional<double> entered;
    vb::skipOnError([&] { entered = InputFormValue(); });
    if (entered) {
        // A frequency beyond 32 bits is limited, with the range message, so that the cell
        // shows the frequency the chart is drawn with.
        double frequency = *entered;
        LimitInput(frequency, LargestFrequency, -1);
        // The cell is rewritten because DrawStatsChart reads the frequency back from the caption.
        // Changing only FreqValues would be lost at the redraw below.
        writeCell(Freq[index], vb::CStr(frequency));
        FreqValues[static_cast<std::size_t>(index)] = vb::CLng(frequency);
    }
    DrawStatsChart();
}

// ---- the boxes, the toolbar and the notes ----

void StatsEditor::Combo1_Click() {
    CurrentForm = this;
    CurrentPicture = Picture1;
    // Has to be stored before the set-up, which takes the chart type from here for the layout, the
    // defaults and the drawing.
    SubTopic[FormNumber] = Combo1->ListIndex();
    Label9->SetVisible(false);
    SetupStatsEditor();
}

// Changes only how many rows are shown and drawn. The cells keep their contents, so entries in
// rows that are hidden come back when the count is raised again.
void StatsEditor::Combo2_Click() {
    Label9->SetVisible(false);
    vb::skipOnError([this] { LastRow = static_cast<int>(vb::Val(Combo2->Text())); });
    vb::skipOnError([this] { LayoutStatsTable(); });
    DrawStatsChart();
}

void StatsEditor::Toolbar1_ButtonClick(int index) {
    // Button 1 shows the notes in place of the chart and button 2 brings the chart back. The chart
    // has to be drawn anew because showing the notes cleared the picture.
    if (index == 1) {
        Label9->SetVisible(true);
        Picture1->Cls();
        ShowStatsNotes();
    } else if (index == 2) {
        Label9->SetVisible(false);
        DrawStatsChart();
    }
}

void StatsEditor::Picture1_Click() {
    vb::skipOnError([] { HideSharedWindow(QStringLiteral("Theory")); });
    vb::skipOnError([] { HideSharedWindow(QStringLiteral("CalcForm")); });
}

void StatsEditor::ShowStatsNotes() {
    CurrentForm = this;
    // The shared texts are emptied before the range check, so an unknown type leaves them empty
    // and not filled with another chart's notes.
    TopicNotes1.clear();
    TopicNotes2.clear();
    TopicNotes3.clear();
    TopicNotes4.clear();
    const int type = chartType();
    if (type < 0 || type >= ChartTypeCount)
        return;
    // Each type's entry must hold at least four paragraphs, as they are read by fixed index.
    const QStringList& notes = StatsEditorNotes::Paragraphs[static_cast<std::size_t>(type)];
    TopicNotes1 = notes[0];
    TopicNotes2 = notes[1];
    TopicNotes3 = notes[2];
    TopicNotes4 = notes[3];
    Label9->SetCaption(TopicNotes1 + NewLines + TopicNotes2 + NewLines + TopicNotes3 + NewLines +
                       TopicNotes4);
}

// ---- the redraw ----

void StatsEditor::DrawStatsChart() {
    CurrentForm = this;
    CurrentPicture = Calcbox;
    Calcbox->Cls();
    CurrentPicture = Picture1;
    Picture1->Cls();
    // Drawing starts from known shared settings. The font step is put back at the end, while the
    // offset and scale are simply reset, so a chart routine may change them freely.
    const float keptFontStep = FontStep;
    FontStep = 0;
    XOffset = 0;
    YScale = 1.0f;
    IgnoreInputChange = False;
    {
        const vb::Hourglass busy;
        bool tableRead = true;
        try {
            // The whole table is read before anything is drawn, so one unreadable row stops the
            // chart as a whole. CLng raises an error for a frequency beyond 32 bits, for instance.
            // A month label does not fail: Val finds no leading number and gives 0.
            for (int i = 0; i <= LastRow; ++i) {
                const auto at = static_cast<std::size_t>(i);
                XValues[at] = static_cast<float>(vb::Val(Values[i].Caption()));
                X2Values[at] = static_cast<float>(vb::Val(Values1[i].Caption()));
                FreqValues[at] = vb::CLng(vb::Val(Freq[i].Caption()));
            }
        } catch (const vb::Error&) {
            tableRead = false; // a table that cannot be read draws nothing
        }
        drawingStop_.clear();
        if (tableRead) {
            drawingStop_.run(objectName(), QStringLiteral("chart"), [this] {
                switch (chartType()) {
                case FrequencyPolygon:
                    DrawStatsPolygon();
                    break;
                case GroupedPolygon:
                    DrawStatsGrouped();
                    break;
                case BarChart:
                    DrawStatsBar();
                    break;
                case Histogram:
                    DrawStatsHistogram();
                    break;
                case UnequalHistogram:
                    DrawStatsUnequal();
                    break;
                case CumulativeFrequency:
                    DrawStatsCumulative();
                    break;
                case PieChart:
                    DrawStatsPie();
                    break;
                // An unknown type draws nothing and leaves the picture blank, as it was cleared
                // above.
                default:
                    break;
                }
            });
        }
        XOffset = 0;
        YScale = 1.0f;
        SSPanel2->SetCaption(Caption());
        CurrentForm = this;
        CurrentPicture = Picture1;
        FontStep = keptFontStep;
    }
    // Closes the guard again until cellClicked opens it for the next entry.
    IgnoreInputChange = True;
}
