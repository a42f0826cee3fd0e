// The calculator steps: load, choice of calculation and its set-up, value entry, results,
// the example strip, full precision, activation; and the standard layout.
#include "toolbox/calculator_window.h"

#include "common/drawing/drawing_target.h"
#include "common/drawing/sketch.h"
#include "common/format/number_conversion.h"
#include "common/format/number_format.h"
#include "common/framework/activation.h"
#include "common/framework/controls_by_name.h"
#include "common/framework/shared_windows.h"
#include "common/framework/value_entry.h"
#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "platform/forms/event_handler.h"
#include "platform/forms/fitted_text.h"
#include "platform/forms/message_box.h"
#include "platform/forms/text_box.h"
#include "platform/graphics/shape_bounds.h"
#include "platform/values/val.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"
#include "shell/input_form.h"
#include "toolbox/calculator_field_text.h"
#include "toolbox/entered_value_text.h"
#include "toolbox/plain_number_text.h"

#include <QFontMetricsF>
#include <QScopedValueRollback>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The standard layout, in twips (left, top, width, height).
struct Place {
    double left;
    double top;
    double width;
    double height;
};

constexpr double ClientWidth = 8010;
constexpr double ClientHeight = 5595;

constexpr Place NoteFrame = {120, 0, 5295, 2055};
constexpr Place NotePicture = {120, 240, 5055, 1695};
constexpr Place ChoiceFrame = {5520, 0, 2415, 2055};
constexpr Place ExamplePanel = {120, 2160, 7815, 615};
constexpr Place ExampleBox = {120, 120, 6375, 375};
constexpr Place ExampleButton = {6600, 120, 1095, 375};
constexpr double ResultPanelTop = 2880;
constexpr double ResultPanelHeight = 2295;
constexpr double ResultLeft = 120;
constexpr double ResultNameTop = 120;
constexpr double ResultNameWidth = 2895;
constexpr double ResultNameHeight = 255;
constexpr double ResultValueWidth = 3255;
constexpr double ResultValueHeight = 375;
constexpr double ResultRowSpacing = 720;
constexpr Place FormattingButton = {3120, 120, 255, 135};
constexpr double InputTop = 360;
constexpr double InputSpacing = 480;
constexpr double InputHeight = 375;
constexpr double InputButtonLeft = 120;
constexpr double CrowdedInputTop = 300;
constexpr double CrowdedInputSpacing = 325;
constexpr double CrowdedInputHeight = 285;
constexpr Place BottomStrip = {120, 5280, 7815, 255};
// Up to three options stand 480 twips apart; four or more closer.
constexpr double OptionLeft = 240;
constexpr double OptionWidth = 2055;

// The list members' layout.
constexpr Place ListNoteFrame = {120, 0, 5655, 2055};
constexpr Place ListNotePicture = {120, 240, 5415, 1695};
constexpr Place ListValueFrame = {5880, 0, 2055, 3855};
constexpr Place ListExamplePanel = {120, 2160, 5655, 615};
constexpr Place ListExampleBox = {120, 120, 4215, 375};
constexpr Place ListExampleButton = {4440, 120, 1095, 375};
constexpr Place ListResultPanel = {120, 2880, 3495, 975};
constexpr double ListResultValueTop = 480;
constexpr Place ListCountFrame = {3720, 2880, 2055, 975};
constexpr Place ListCountBox = {480, 360, 855, 300};
constexpr Place ListBottomPanel = {120, 3960, 7815, 1575};
constexpr double ListButtonLeft = 120;
constexpr double ListButtonWidth = 495;
constexpr double ListFieldLeft = 720;
constexpr double ListFieldWidth = 1215;
constexpr double ListRowSpacing = 600;
constexpr double ListCrowdedRowSpacing = 390;
constexpr double ListCrowdedRowHeight = 345;

constexpr double NoteWidthUnits = 337; // the cleared note area; a list member's picture is wider
constexpr double NoteHeightUnits = 113;
constexpr double TwipsPerNoteUnit = 15;

constexpr vb::ColourValue FieldBackground = vb::rgb(255, 255, 255);

const QString ControlFont = QStringLiteral("Arial");
constexpr double ControlFontSize = 8;

// A calculator's picture has one size on every screen, so its texts are drawn without the font
// step that a large screen gives the topic windows; its set-up draws the same way.
class FontStepHeldAtZero {
public:
    FontStepHeldAtZero()
        : kept_(FontStep) {
        FontStep = 0;
    }
    ~FontStepHeldAtZero() { FontStep = kept_; }
    FontStepHeldAtZero(const FontStepHeldAtZero&) = delete;
    FontStepHeldAtZero& operator=(const FontStepHeldAtZero&) = delete;

private:
    float kept_;
};

void place(vb::Control& control, const Place& at) {
    control.Move(at.left, at.top, at.width, at.height);
}

template <typename T>
T* named(T* control, const QString& name) {
    control->SetName(name);
    control->SetFontName(ControlFont);
    control->SetFontSize(ControlFontSize);
    return control;
}

vb::Label* valueField(QWidget* parent, const QString& name) {
    auto* field = named(new vb::Label(parent), name);
    field->SetBackColor(FieldBackground);
    field->SetAlignment(vb::Label::Center);
    field->SetCentredVertically(true);
    return field;
}

// Blank above and below a value's rows, in twips.
constexpr double ValueRowsPadding = 60;

// A value wider than its field (of `height` twips) is broken over rows, and the field grows
// down to show them all, to `bottom` (twips, in its panel or frame) at most, in smaller type
// where the rows need more room than that: a learner reads every digit of a long binary number,
// typed or worked out.
void fitValueField(vb::Label& field, double height, double bottom) {
    field.SetWordWrap(false);
    field.SetFontSize(ControlFontSize);
    field.SetHeight(height);
    const QString caption = field.Caption();
    if (QFontMetricsF(field.font()).horizontalAdvance(caption) <= field.width() - 2)
        return;
    field.SetWordWrap(true);
    const double room = bottom - field.Top();
    for (double points = ControlFontSize;; --points) {
        field.SetFontSize(points);
        const double needed = field.TextHeight() + ValueRowsPadding;
        if (needed <= room || points <= vb::SmallestLegiblePoints) {
            field.SetHeight(std::clamp(needed, height, std::max(room, height)));
            return;
        }
    }
}

} // namespace

QString CalculatorWindow::enteredText() {
    vb::Form* dialog = LoadedSharedWindow(QStringLiteral("InputForm"));
    if (dialog == nullptr)
        throw vb::Error(vb::ErrorNumber::ObjectVariableNotSet);
    return ControlByName<vb::TextBox>(dialog, QStringLiteral("InputValue")).Text();
}

double CalculatorWindow::enteredValue() {
    return vb::Val(enteredText());
}

std::optional<double> CalculatorWindow::listEntry(int index) const {
    if (index < 0 || index >= MaxListValues)
        return std::nullopt;
    if (settings_.list && settings_.list->valuesStartEmpty && !ListEntered[index])
        return std::nullopt;
    return ListValue[index];
}

QString plainDecimalField(double value) {
    return plainNumberText(value, -1);
}

QString CalculatorInput::fieldText() const {
    // A Single shows the figures it holds, not the digits of its binary fraction.
    const double value = variable.shownValue();
    // A member's own format shows the figures entered too: 0.999 is not "1".
    return format != nullptr ? withEnteredFigures(value, format)
                             : calculatorFieldText(quantity, value);
}

CalculatorWindow::CalculatorWindow(Settings settings)
    : Form(settings.name, Kind::Child)
    , settings_(std::move(settings)) {
    SetCaption(settings_.caption);
    SetSizable(false);
    createControls();
}

CalculatorWindow::~CalculatorWindow() = default;

void CalculatorWindow::setOptions(std::vector<CalculatorOption> options) {
    options_ = std::move(options);
    const int count = static_cast<int>(options_.size());
    const double spacing = count <= 3 ? 480 : 360;
    const double firstTop = count <= 3 ? 360 : 480;
    const double height = count <= 3 ? 375 : 255;
    for (int k = 0; k < count; ++k) {
        auto* option =
            SelectOption.add(named(new vb::OptionButton(Frame3D2), QStringLiteral("SelectOption")));
        place(*option, {OptionLeft, firstTop + spacing * k, OptionWidth, height});
        option->SetCaption(options_[static_cast<std::size_t>(k)].caption);
    }
}

namespace {

// The width of the widest of the lines, each without its blanks, in the printers' font of the
// style.
int widestLine(vb::PictureBox& picture, const QStringList& lines, TextStyle style) {
    SetPrinterFont(picture, style.size, style.bold);
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max<int>(widest, RoundedTextWidth(picture, line.trimmed()));
    return widest;
}

} // namespace

std::int16_t CalculatorWindow::noteColumn(std::int16_t x, const QStringList& lines,
                                          TextStyle style) {
    // The widest line ends a margin inside the edge, as wide as the note area's left one, so
    // that it reads as laid out rather than cut ("(if fitted)", "°C/W").
    constexpr int Margin = 4;
    // A width that cannot be measured ends the drawing that asked for it, which says so: a
    // column guessed without it could run off the picture unseen.
    const int widest = widestLine(TargetPicture(), lines, style);
    const int rightEdge = static_cast<int>(NoteWidthUnits) - Margin;
    return static_cast<std::int16_t>(std::clamp(rightEdge - widest, 0, static_cast<int>(x)));
}

// ---- the layout ----

void CalculatorWindow::createControls() {
    if (settings_.list)
        createListControls();
    else
        createOptionControls();
    Picture1->SetBackColor(vb::SystemButtonFace);
    Picture1->SetScaleWidth(std::round(Picture1->Width() / TwipsPerNoteUnit));
    Picture1->SetScaleHeight(NoteHeightUnits);
    TestInputBox->SetFontBold(true);
    TestInput->SetCaption(QStringLiteral("Test"));
    SelectButton.connect(&vb::CommandButton::Click, this,
                         [this](int index) { SelectButton_Click(index); });
    InputLabel.connect(&vb::Label::Change, this, [this](int index) { InputLabel_Change(index); });
    connect(TestInput, &vb::CommandButton::Click, this,
            [this] { vb::runEventHandler([this] { TestInput_Click(); }); });
    connect(formatting, &vb::CommandButton::Click, this,
            [this] { vb::runEventHandler([this] { formatting_Click(); }); });
    SelectOption.connect(&vb::OptionButton::Click, this, [this](int index) {
        if (!choosingSilently_)
            SelectOption_Click(index);
    });
    if (Combo1 != nullptr)
        connect(Combo1, &vb::ComboBox::Click, this,
                [this] { vb::runEventHandler([this] { Combo1_Click(); }); });
}

void CalculatorWindow::createOptionControls() {
    const CalculatorLayout& layout = settings_.layout;
    Frame3D1 = named(new vb::Frame(this), QStringLiteral("Frame3D1"));
    place(*Frame3D1, NoteFrame);
    Picture1 = named(new vb::PictureBox(Frame3D1), QStringLiteral("Picture1"));
    place(*Picture1, NotePicture);

    Frame3D2 = named(new vb::Frame(this), QStringLiteral("Frame3D2"));
    place(*Frame3D2, ChoiceFrame);
    Frame3D2->SetCaption(settings_.choiceTitle);

    Panel3D2 = named(new vb::Panel3D(this), QStringLiteral("Panel3D2"));
    place(*Panel3D2, ExamplePanel);
    TestInputBox = named(new vb::Label(Panel3D2), QStringLiteral("TestInputBox"));
    place(*TestInputBox, ExampleBox);
    TestInput = named(new vb::CommandButton(Panel3D2), QStringLiteral("TestInput"));
    place(*TestInput, ExampleButton);

    Panel3D1 = named(new vb::Panel3D(this), QStringLiteral("Panel3D1"));
    place(*Panel3D1, {120, ResultPanelTop, layout.resultPanelWidth, ResultPanelHeight});
    const double valueWidth = layout.resultPanelWidth - 240;
    for (int i = 0; i < settings_.resultRows; ++i) {
        auto* name = Resultsbox.add(named(new vb::Label(Panel3D1), QStringLiteral("Resultsbox")));
        place(*name, {ResultLeft, ResultNameTop + ResultRowSpacing * i,
                      i == 0 ? valueWidth - 360 : valueWidth, ResultNameHeight});
        name->SetCaption(NoResultName);
        auto* value = Resultvalue.add(valueField(Panel3D1, QStringLiteral("Resultvalue")));
        place(*value, {ResultLeft, layout.resultValueTop + ResultRowSpacing * i, valueWidth,
                       ResultValueHeight});
        // A long result may grow down to the next row's name, the last one to the panel's foot.
        const double bottom = i + 1 < settings_.resultRows
                                  ? ResultNameTop + ResultRowSpacing * (i + 1) - ValueRowsPadding
                                  : ResultPanelHeight - 2 * ValueRowsPadding;
        connect(value, &vb::Label::Change, this,
                [value, bottom] { fitValueField(*value, ResultValueHeight, bottom); });
    }
    formatting = named(new vb::CommandButton(Panel3D1), QStringLiteral("formatting"));
    place(*formatting, {layout.resultPanelWidth - 375, FormattingButton.top, FormattingButton.width,
                        FormattingButton.height});

    Frame3D3 = named(new vb::Frame(this), QStringLiteral("Frame3D3"));
    place(*Frame3D3,
          {layout.inputFrameLeft, ResultPanelTop, layout.inputFrameWidth, ResultPanelHeight});
    Frame3D3->SetCaption(QStringLiteral("Input Values."));
    // Up to four pairs stand 480 twips apart; more pairs closer, so that six fit the frame.
    const bool crowded = settings_.inputRows > MaxInputs;
    const double inputTop = crowded ? CrowdedInputTop : InputTop;
    const double spacing = crowded ? CrowdedInputSpacing : InputSpacing;
    const double height = crowded ? CrowdedInputHeight : InputHeight;
    for (int i = 0; i < settings_.inputRows; ++i) {
        auto* button = SelectButton.add(
            named(new vb::CommandButton(Frame3D3), QStringLiteral("SelectButton")));
        place(*button, {InputButtonLeft, inputTop + spacing * i, layout.buttonWidth, height});
        auto* field = InputLabel.add(valueField(Frame3D3, QStringLiteral("InputLabel")));
        place(*field, {layout.fieldLeft, inputTop + spacing * i, layout.fieldWidth, height});
        fitsEntries(*field, height);
    }

    Panel3D3 = named(new vb::Panel3D(this), QStringLiteral("Panel3D3"));
    place(*Panel3D3, BottomStrip);
}

void CalculatorWindow::createListControls() {
    const CalculatorList& list = *settings_.list;
    Frame3D1 = named(new vb::Frame(this), QStringLiteral("Frame3D1"));
    place(*Frame3D1, ListNoteFrame);
    Picture1 = named(new vb::PictureBox(Frame3D1), QStringLiteral("Picture1"));
    place(*Picture1, ListNotePicture);

    Frame3D3 = named(new vb::Frame(this), QStringLiteral("InputValues"));
    place(*Frame3D3, ListValueFrame);
    Frame3D3->SetCaption(QStringLiteral("Input Values"));
    // Six pairs stand 600 twips apart; more pairs closer, so that nine fit the frame.
    const int buttons = listButtons();
    const double spacing = buttons <= MaxListValues ? ListRowSpacing : ListCrowdedRowSpacing;
    const double height = buttons <= MaxListValues ? InputHeight : ListCrowdedRowHeight;
    SelectButton.addGap(); // the buttons are numbered from 1
    for (int i = 1; i <= buttons; ++i) {
        auto* button = SelectButton.add(
            named(new vb::CommandButton(Frame3D3), QStringLiteral("SelectButton")));
        const double top = InputTop + spacing * (i - 1);
        place(*button, {ListButtonLeft, top, ListButtonWidth, height});
        const CalculatorInput* pair = listPairOf(i);
        button->SetCaption(pair != nullptr ? pair->caption
                                           : list.buttonPrefix + QString::number(i));
        auto* field = InputLabel.add(valueField(Frame3D3, list.fieldName));
        place(*field, {ListFieldLeft, top, ListFieldWidth, height});
        fitsEntries(*field, height);
    }

    Panel3D2 = named(new vb::Panel3D(this), QStringLiteral("Panel3D2"));
    place(*Panel3D2, ListExamplePanel);
    TestInputBox = named(new vb::Label(Panel3D2), QStringLiteral("TestInputBox"));
    place(*TestInputBox, ListExampleBox);
    TestInput = named(new vb::CommandButton(Panel3D2), QStringLiteral("TestInput"));
    place(*TestInput, ListExampleButton);

    Panel3D1 = named(new vb::Panel3D(this), QStringLiteral("Panel3D1"));
    place(*Panel3D1, ListResultPanel);
    auto* name = Resultsbox.add(named(new vb::Label(Panel3D1), QStringLiteral("Resultsbox")));
    place(*name, {ResultLeft, ResultNameTop, ResultNameWidth, ResultNameHeight});
    name->SetCaption(NoResultName);
    auto* value = Resultvalue.add(valueField(Panel3D1, QStringLiteral("Resultvalue")));
    place(*value, {ResultLeft, ListResultValueTop, ResultValueWidth, ResultValueHeight});
    const double bottom = ListResultPanel.height - ValueRowsPadding;
    connect(value, &vb::Label::Change, this,
            [value, bottom] { fitValueField(*value, ResultValueHeight, bottom); });
    formatting = named(new vb::CommandButton(Panel3D1), QStringLiteral("formatting"));
    place(*formatting, FormattingButton);

    Frame3D2 = named(new vb::Frame(this), QStringLiteral("Frame3D2"));
    place(*Frame3D2, ListCountFrame);
    Frame3D2->SetCaption(list.countTitle);
    Combo1 = named(new vb::ComboBox(Frame3D2), QStringLiteral("Combo1"));
    place(*Combo1, ListCountBox);

    Panel3D3 = named(new vb::Panel3D(this), QStringLiteral("Panel3D3"));
    place(*Panel3D3, ListBottomPanel);
}

void CalculatorWindow::fitsEntries(vb::Label& field, double height) {
    connect(&field, &vb::Label::Change, this,
            [this, &field, height] { fitValueField(field, height, entryFieldBottom(field)); });
}

double CalculatorWindow::entryFieldBottom(const vb::Label& field) const {
    double bottom = Frame3D3->Height() - 2 * ValueRowsPadding;
    for (int i = 0; i < InputLabel.Count(); ++i) {
        const vb::Label& other = InputLabel[i];
        if (other.Visible() && other.Top() > field.Top())
            bottom = std::min(bottom, other.Top() - ValueRowsPadding);
    }
    return bottom;
}

// ---- load and set-up ----

void CalculatorWindow::Form_Load() {
    // The window has the family's client size whatever its frame adds.
    vb::skipOnError([this] { SetWidth(ClientWidth + (Width() - ScaleWidth())); });
    vb::skipOnError([this] { SetHeight(ClientHeight + (Height() - ScaleHeight())); });
    if (settings_.list)
        loadListMember();
    else
        loadOptionMember();
}

void CalculatorWindow::loadOptionMember() {
    IgnoreInputChange = True;
    vb::skipOnError([this] { Show(); });
    ShowExample = True;
    if (settings_.fillsDigitArray)
        vb::skipOnError([] { FillDigitArray(); });
    CurrentForm = this;
    CurrentPicture = Picture1;
    SelectedCalculation = 0;
    {
        // Option 0 shows as chosen from the start, without a second set-up.
        const QScopedValueRollback<bool> silently(choosingSilently_, true);
        vb::skipOnError([this] { SelectOption[0].SetValue(true); });
    }
    vb::skipOnError([this] { SelectOption[0].SetFocus(); });
    vb::skipOnError([this] { SetupCalculation(0); });
}

void CalculatorWindow::loadListMember() {
    const float keptFontStep = static_cast<float>(vb::Round(FontStep));
    FontStep = 0;
    IgnoreInputChange = True;
    vb::skipOnError([this] { Show(); });
    ShowExample = True;
    CurrentForm = this;
    CurrentPicture = Picture1;
    for (double& value : ListValue)
        value = 0;
    for (bool& entered : ListEntered)
        entered = false;
    vb::skipOnError([this] { setUpList(); });
    for (int count = settings_.list->fewestValues; count <= settings_.list->mostValues; ++count)
        Combo1->AddItem(FormatValue(static_cast<float>(count), 0));
    // Raises Click: two pairs shown, the results computed.
    vb::skipOnError([this] { Combo1->SetListIndex(0); });
    vb::skipOnError([this] { SelectButton[1].SetFocus(); });
    XOffset = 0;
    YScale = 1;
    FontStep = keptFontStep;
}

void CalculatorWindow::setUpList() {
    const CalculatorList& list = *settings_.list;
    const float keptFontStep = static_cast<float>(vb::Round(FontStep));
    FontStep = 0;
    SetupToolboxForm();
    Frame3D1->SetCaption(list.title);
    drawNote(list.draw, list.title);
    CurrentInputLabel = TestInputBox;
    CurrentPicture = Picture1;
    ExampleText = list.example;
    FontStep = keptFontStep;
}

void CalculatorWindow::SetupCalculation(int index) {
    if (index < 0 || index >= static_cast<int>(options_.size()))
        return;
    const CalculatorOption& option = options_[static_cast<std::size_t>(index)];
    const float keptFontStep = FontStep == 0 ? 0.0f : static_cast<float>(vb::Round(FontStep));
    FontStep = 0;
    // The title shows as written: an ampersand in it is no access key.
    Frame3D1->SetCaption(QString(option.title).replace(QLatin1Char('&'), QStringLiteral("&&")));
    CurrentInputLabel = TestInputBox;
    CurrentPicture = Picture1;
    SetupToolboxForm();
    drawNote(option.draw, option.title);
    XOffset = 0;
    YScale = 1;
    ExampleText = option.example;
    const int inputs = static_cast<int>(option.inputs.size());
    for (int i = 0; i < SelectButton.Count(); ++i) {
        const bool used = i < inputs;
        if (used)
            SelectButton[i].SetCaption(option.inputs[static_cast<std::size_t>(i)].caption);
        SelectButton[i].SetVisible(used);
        InputLabel[i].SetVisible(used);
    }
    for (int i = 0; i < Resultsbox.Count(); ++i) {
        Resultsbox[i].SetVisible(i < option.resultRows);
        Resultvalue[i].SetVisible(i < option.resultRows);
    }
    FontStep = keptFontStep;
}

// ---- the user's steps ----

void CalculatorWindow::SelectOption_Click(int index) {
    CurrentForm = this;
    CurrentPicture = Picture1;
    ShowExample = True;
    SelectedCalculation = static_cast<std::int16_t>(index);
    clearInputs();
    // The clearing is the program's own: no caption emptied here is taken as an entry, also
    // after a calculation that left the flag off.
    IgnoreInputChange = True;
    for (int i = 0; i < InputLabel.Count(); ++i)
        InputLabel[i].SetCaption(QString());
    for (int i = 0; i < Resultvalue.Count(); ++i) {
        Resultvalue[i].SetCaption(QString());
        if (settings_.optionClearsNames)
            Resultsbox[i].SetCaption(QString());
    }
    SetupCalculation(index);
}

const CalculatorInput* CalculatorWindow::inputOf(int index) const {
    if (SelectedCalculation < 0 || SelectedCalculation >= static_cast<int>(options_.size()))
        return nullptr;
    const auto& inputs = options_[static_cast<std::size_t>(SelectedCalculation)].inputs;
    if (index < 0 || index >= static_cast<int>(inputs.size()))
        return nullptr;
    return &inputs[static_cast<std::size_t>(index)];
}

const CalculatorInput* CalculatorWindow::listPairOf(int button) const {
    if (!settings_.list || button < 1 || button > static_cast<int>(settings_.list->pairs.size()))
        return nullptr;
    return &settings_.list->pairs[static_cast<std::size_t>(button - 1)];
}

int CalculatorWindow::listButtons() const {
    if (!settings_.list || settings_.list->pairs.empty())
        return MaxListValues;
    return static_cast<int>(settings_.list->pairs.size());
}

void CalculatorWindow::SelectButton_Click(int index) {
    IgnoreInputChange = True;
    CurrentForm = this;
    CurrentPicture = Picture1;
    if (settings_.list) {
        CurrentInputLabel = &InputLabel[index - 1];
        const CalculatorInput* pair = listPairOf(index);
        OpenInputForm(keywordOf(pair != nullptr ? pair->quantity : settings_.list->quantity),
                      static_cast<std::int16_t>(index));
        if (pair != nullptr)
            setEntryRules(!pair->magnitude, pair->takesZero);
        else
            setEntryRules(!settings_.list->magnitude, false);
    } else {
        CurrentInputLabel = &InputLabel[index];
        fieldBeforeEntry_ = InputLabel[index].Caption();
        const CalculatorInput* input = inputOf(index);
        if (input != nullptr)
            InputType = keywordOf(input->quantity);
        OpenInputForm(InputType, static_cast<std::int16_t>(index));
        if (input != nullptr)
            setEntryRules(!input->magnitude, input->takesZero);
    }
    if (settings_.buttonRecalculates)
        Proc_1();
    IgnoreInputChange = False;
}

void CalculatorWindow::setEntryRules(bool takesSign, bool takesZero) {
    InputForm* dialog = InputForm::loadedInstance();
    if (dialog == nullptr)
        return;
    dialog->SetFieldTakesSign(takesSign);
    if (takesZero)
        dialog->SetFieldTakesZero();
}

void CalculatorWindow::InputLabel_Change(int index) {
    if (settings_.list) {
        // The list members' value labels change only by the dialog: the flag is not read.
        const CalculatorList& list = *settings_.list;
        if (const CalculatorInput* pair = listPairOf(index + 1)) {
            // An entry that cannot be stored or shown is not calculated with.
            std::optional<QString> shown;
            vb::skipOnError([&] { shown = storePairEntry(*pair); });
            if (!shown)
                return;
            InputLabel[index].SetCaption(*shown);
            Proc_1();
            return;
        }
        std::optional<double> entered;
        vb::skipOnError([&] { entered = enteredValue(); });
        if (!entered)
            return;
        double& stored = ListValue[index];
        stored = list.magnitude ? std::abs(*entered) : *entered;
        ListEntered[index] = true;
        InputLabel[index].SetCaption(list.format != nullptr
                                         ? withEnteredFigures(stored, list.format)
                                         : calculatorFieldText(list.quantity, stored));
        Proc_1();
        return;
    }
    if (IgnoreInputChange != 0)
        return;
    if (const CalculatorInput* input = inputOf(index)) {
        vb::skipOnError([&] { InputLabel[index].SetCaption(storeFieldEntry(*input)); });
        if (limitEntry(index)) {
            IgnoreInputChange = True; // the field's text is the program's, not an entry
            InputLabel[index].SetCaption(input->fieldText());
        }
    }
    Proc_1();
}

QString CalculatorWindow::storePairEntry(const CalculatorInput& pair) {
    const double entered = enteredValue();
    pair.variable.store(pair.magnitude ? std::abs(entered) : entered);
    return pair.fieldText();
}

QString CalculatorWindow::storeFieldEntry(const CalculatorInput& input) {
    const double entered = enteredValue();
    // A refused fraction leaves the value in force, which the field shows again.
    if (!(input.variable.holdsWholeNumber() && RefuseFraction(entered)))
        input.variable.storeEntry(input.magnitude ? std::abs(entered) : entered);
    return input.fieldText();
}

void CalculatorWindow::refuseEntry(int index, const QString& reason) {
    // The field's own Change is the program's here, not an entry.
    IgnoreInputChange = True;
    InputLabel[index].SetCaption(fieldBeforeEntry_);
    vb::MsgBox(reason, vb::vbOKOnly + vb::vbExclamation, QStringLiteral("Input not accepted."));
}

void CalculatorWindow::Proc_1() {
    IgnoreInputChange = False;
    ResultsProcedure procedure = nullptr;
    if (settings_.list)
        procedure = settings_.list->results;
    else if (SelectedCalculation >= 0 && SelectedCalculation < static_cast<int>(options_.size()))
        procedure = options_[static_cast<std::size_t>(SelectedCalculation)].results;
    std::optional<CalculatorResults> rows;
    if (procedure != nullptr)
        vb::skipOnError([&] { rows = (this->*procedure)(); });
    // A calculation that cannot be made leaves the results as they were and the flag off.
    if (!rows)
        return;
    bool endedEarly = false;
    vb::skipOnError([&] { endedEarly = showResults(*rows); });
    if (endedEarly)
        return;
    drawWorkedLine();
    CurrentForm = this;
    IgnoreInputChange = True;
}

bool CalculatorWindow::showResults(const CalculatorResults& rows) {
    const int count = std::min(static_cast<int>(rows.size()), Resultsbox.Count());
    for (int i = 0; i < count; ++i) {
        const CalculatorResult& row = rows[static_cast<std::size_t>(i)];
        if (row.endsEarly) {
            Resultvalue[i].SetCaption(row.value);
            return true;
        }
        Resultsbox[i].SetCaption(row.name);
        Resultvalue[i].SetCaption(row.value);
    }
    return false;
}

namespace {

// How far above its first row the strip is cleared, in note units: a row's lettering may
// reach up to this much past the top it is printed at, and a row the clearing does not wholly
// cover stays in the picture's drawing after it is gone from sight.
constexpr std::int16_t StripClearance = 3;

// Whether the gap at `at` stands outside every bracket of the line.
bool outsideBrackets(const QString& line, qsizetype at) {
    int depth = 0;
    for (qsizetype i = 0; i < at; ++i) {
        const QChar c = line.at(i);
        if (c == u'(' || c == u'[')
            ++depth;
        else if ((c == u')' || c == u']') && depth > 0)
            --depth;
    }
    return depth == 0;
}

// The line in two rows, broken where the first row fits `room` in the picture's current font:
// at the last ", " that lets it (a comma ends a clause, so "R = 2.54k" stays whole on the
// second row), else at the last " = ", " + ", " - " or " × " outside brackets where that fills
// half the row at least, else at the last of them anywhere (a sign starts the second row,
// which continues the step); the whole line when no break fits.
QStringList brokenInTwo(const vb::PictureBox& picture, const QString& line, double room) {
    const QStringList signs = {QStringLiteral(" = "), QStringLiteral(" + "), QStringLiteral(" - "),
                               QStringLiteral(" × ")};
    struct Gaps {
        QStringList gaps;
        bool outsideBracketsOnly;
        double shortestFirstRow;
    };
    const Gaps byPreference[] = {
        {{QStringLiteral(", ")}, false, 0}, {signs, true, room / 2}, {signs, false, 0}};
    for (const Gaps& preference : byPreference) {
        qsizetype from = line.size();
        while (from > 0) {
            qsizetype at = -1;
            for (const QString& gap : preference.gaps)
                at = std::max(at, line.lastIndexOf(gap, from - 1));
            if (at <= 0)
                break;
            from = at;
            if (preference.outsideBracketsOnly && !outsideBrackets(line, at))
                continue;
            const bool comma = line.at(at) == QLatin1Char(',');
            const QString first = line.left(comma ? at + 1 : at);
            const double width = picture.TextWidth(first);
            if (width < preference.shortestFirstRow)
                break;
            if (width <= room)
                return {first, line.mid(at + (comma ? 2 : 1)).trimmed()};
        }
    }
    return {line};
}

// The line in as many rows as it needs to fit `room`, each broken as brokenInTwo breaks it.
QStringList brokenIntoRows(const vb::PictureBox& picture, const QString& line, double room) {
    QStringList rows;
    QString rest = line;
    while (picture.TextWidth(rest) > room) {
        const QStringList two = brokenInTwo(picture, rest, room);
        if (two.size() < 2)
            break;
        rows << two[0];
        rest = two[1];
    }
    rows << rest;
    return rows;
}

} // namespace

// The lines stand at the foot of the note area, a text height apart, the last one inside the
// picture. They take the largest size at which their rows fit the strip the notes leave
// (WorkedLineTop, WorkedLineSpacing higher for each further line), each line smaller again
// where it is too wide for the note area, down to the page's smallest legible size; a line
// still too wide then takes further rows, each under the one before at the line's left edge,
// and the strip grows upward to hold them, so that no result is cut off or set too small to
// read. The strip is cleared first from where it last began, so lines that get fewer, shorter
// or empty leave nothing behind.
void CalculatorWindow::drawWorkedLine() {
    WorkedLineProcedure procedure = nullptr;
    if (settings_.list)
        procedure = settings_.list->workedLine;
    else if (SelectedCalculation >= 0 && SelectedCalculation < static_cast<int>(options_.size()))
        procedure = options_[static_cast<std::size_t>(SelectedCalculation)].workedLine;
    if (procedure == nullptr)
        return;
    workedLineStop_.clear();
    const FontStepHeldAtZero pictureFont;
    QString text;
    workedLineStop_.run(settings_.name, QStringLiteral("worked line"),
                        [&] { text = (this->*procedure)(); });
    const QStringList lines = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    // A layout that stops still clears the strip, so that no line outlives its values.
    workedLineStop_.run(settings_.name, QStringLiteral("worked line"),
                        [&] { drawWorkedRows(lines); });
}

void CalculatorWindow::drawWorkedRows(const QStringList& lines) {
    const auto notesLeave = static_cast<std::int16_t>(
        WorkedLineTop - WorkedLineSpacing * std::max<qsizetype>(0, lines.size() - 1));
    const double bottom = NoteHeightUnits - 1;
    // Notes that rows too many for the room once took are drawn whole again first.
    if (notesYielded_)
        redrawNote();
    const double room = bottom - std::max<double>(notesLeave + 1, notesBottom() + NoteGap);
    std::vector<WorkedRow> rows;
    double rowHeight = 0;
    try {
        for (std::int16_t size = WorkedLineLargestSize; !lines.isEmpty(); --size) {
            rows = workedRows(lines, size);
            rowHeight = tallestRow(rows);
            if (size <= WorkedLineSmallestSize ||
                rowHeight * static_cast<double>(rows.size()) <= room)
                break;
        }
    } catch (const vb::Error&) {
        clearWorkedStrip(notesLeave);
        throw;
    }
    const double firstTop = std::max(0.0, bottom - rowHeight * static_cast<double>(rows.size()));
    if (const std::optional<std::int16_t> clearing = clearingFor(std::floor(firstTop))) {
        // Rows that need more room than the notes leave take it, and every note they reach
        // goes whole, never half hidden behind them; it comes back with a shorter line.
        clearFrom(*clearing);
        notesYielded_ = true;
    } else {
        clearWorkedStrip(static_cast<std::int16_t>(
            std::min<double>(notesLeave, std::floor(firstTop) - StripClearance)));
    }
    const float width = Picture1->ScaleWidth();
    for (std::size_t k = 0; k < rows.size(); ++k) {
        TextStyle style = boldText(Blue);
        style.size = rows[k].size;
        QStringList rowsOfLine;
        for (const WorkedRow& row : rows) {
            if (row.line == rows[k].line)
                rowsOfLine << row.text;
        }
        const auto x =
            static_cast<std::int16_t>(std::clamp(static_cast<int>(noteColumn(6, rowsOfLine, style)),
                                                 WorkedLineMargin, static_cast<int>(width)));
        // Each row a whole text height under the one before, so that no two boxes share a unit.
        const double top = std::floor(firstTop) + std::ceil(rowHeight * static_cast<double>(k));
        draw::text(x, static_cast<std::int16_t>(top), rows[k].text, style);
    }
}

std::optional<std::int16_t> CalculatorWindow::clearingFor(double rowsTop) const {
    std::optional<double> top;
    for (const NoteExtent& note : noteExtents_) {
        if (note.bottom > rowsTop - NoteGap)
            top = std::min(top.value_or(note.top), note.top);
    }
    if (!top.has_value())
        return std::nullopt;
    // The band clears from a gap above the highest note reached; a note that reaches down into
    // the band goes whole too, and so on upward.
    auto clearing = static_cast<std::int16_t>(std::floor(*top - NoteGap));
    for (bool widened = true; widened && clearing > 0;) {
        widened = false;
        for (const NoteExtent& note : noteExtents_) {
            if (note.bottom > clearing && note.top - NoteGap < clearing) {
                clearing = static_cast<std::int16_t>(std::floor(note.top - NoteGap));
                widened = true;
            }
        }
    }
    return std::max<std::int16_t>(clearing, 0);
}

double CalculatorWindow::notesBottom() const {
    double lowest = 0;
    for (const NoteExtent& note : noteExtents_)
        lowest = std::max(lowest, note.bottom);
    return lowest;
}

void CalculatorWindow::clearWorkedStrip(std::int16_t stripTop) {
    // Never higher than the notes' ink: the strip clears what the rows drew, not the notes.
    clearFrom(std::max(std::min(stripTop, shownStripTop_),
                       static_cast<std::int16_t>(std::ceil(notesBottom()))));
}

void CalculatorWindow::clearFrom(std::int16_t top) {
    CurrentPicture = Picture1;
    draw::line(0, 0, top, -1, Picture1->ScaleWidth(), static_cast<float>(NoteHeightUnits),
               ButtonFace, QStringLiteral("BF"));
    shownStripTop_ = top;
}

void CalculatorWindow::redrawNote() {
    const float keptXOffset = XOffset;
    const float keptYScale = YScale;
    drawNote(shownNote_, shownNoteTitle_);
    XOffset = keptXOffset;
    YScale = keptYScale;
    CurrentPicture = Picture1;
}

void CalculatorWindow::drawNote(NoteProcedure procedure, const QString& title) {
    shownNote_ = procedure;
    shownNoteTitle_ = title;
    notesYielded_ = false;
    noteStop_.clear();
    // On a cleared area, so that everything the picture then holds is the note's.
    CurrentPicture = Picture1;
    clearFrom(0);
    if (procedure != nullptr)
        noteStop_.run(settings_.name, title, [&] { (this->*procedure)(); });
    noteExtents_ = shownExtents();
    shownStripTop_ = WorkedLineTop;
}

std::vector<CalculatorWindow::NoteExtent> CalculatorWindow::shownExtents() const {
    const QSizeF pixels(std::max(1, Picture1->width()), std::max(1, Picture1->height()));
    const double unitsPerPixel = Picture1->ScaleHeight() / pixels.height();
    std::vector<NoteExtent> extents;
    for (const vb::DrawEntry& entry : Picture1->drawList().entries()) {
        // A box filled with the picture's own colour erases; it is no part of the notes.
        if (const auto* box = std::get_if<vb::BoxShape>(&entry.shape);
            box != nullptr && box->filledWithLineColour &&
            (box->colour == Picture1->BackColor() || box->colour == vb::SystemButtonFace))
            continue;
        const auto* text = std::get_if<vb::TextShape>(&entry.shape);
        if (text != nullptr && text->text.trimmed().isEmpty())
            continue;
        const QRectF box = text != nullptr ? vb::inkBounds(*text, entry.scale, pixels)
                                           : vb::pixelBounds(entry, pixels);
        if (box.isNull())
            continue;
        extents.push_back({box.top() * unitsPerPixel, box.bottom() * unitsPerPixel});
    }
    return extents;
}

const QString& CalculatorWindow::drawingStoppedBy() const {
    return noteStop_.reason().isEmpty() ? workedLineStop_.reason() : noteStop_.reason();
}

std::vector<CalculatorWindow::WorkedRow>
CalculatorWindow::workedRows(const QStringList& lines, std::int16_t largestSize) const {
    const double room = Picture1->ScaleWidth() - 2 * WorkedLineMargin;
    std::vector<WorkedRow> rows;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        std::int16_t size = largestSize;
        while (size > WorkedLineSmallestSize && boldLineWidth(lines[i], size) > room)
            --size;
        // boldLineWidth leaves the line's font set for the breaking.
        QStringList parts{lines[i]};
        if (boldLineWidth(lines[i], size) > room)
            parts = brokenIntoRows(*Picture1, lines[i], room);
        for (const QString& part : parts)
            rows.push_back({part, size, i});
    }
    return rows;
}

double CalculatorWindow::tallestRow(const std::vector<WorkedRow>& rows) const {
    double tallest = 0;
    for (const WorkedRow& row : rows)
        tallest = std::max(tallest, tallestLine({row.text}, row.size));
    return tallest;
}

double CalculatorWindow::tallestLine(const QStringList& lines, std::int16_t size) const {
    SetPrinterFont(*Picture1, size, true);
    double tallest = 0;
    for (const QString& line : lines)
        tallest = std::max(tallest, Picture1->TextHeight(line));
    return tallest;
}

int CalculatorWindow::boldLineWidth(const QString& line, std::int16_t size) const {
    SetPrinterFont(*Picture1, size, true);
    return RoundedTextWidth(*Picture1, line);
}

void CalculatorWindow::formatting_Click() {
    FullPrecision = static_cast<std::int16_t>(~FullPrecision);
    Proc_1();
}

void CalculatorWindow::TestInput_Click() {
    const std::int16_t wasShowing = ShowExample;
    ShowExample = static_cast<std::int16_t>(~ShowExample);
    TestInputBox->SetCaption(wasShowing == True ? ExampleText : rightsNotice());
}

void CalculatorWindow::Combo1_Click() {
    if (Combo1 == nullptr)
        return;
    const int buttons = listButtons();
    for (int i = 1; i <= buttons; ++i) {
        SelectButton[i].SetVisible(false);
        InputLabel[i - 1].SetVisible(false);
    }
    std::optional<std::int16_t> count;
    vb::skipOnError([&] { count = vb::CInt(vb::Val(Combo1->Text())); });
    if (count) {
        ValueCount = *count;
        for (int i = 1; i <= buttons; ++i) {
            if (listPairShown(i)) {
                SelectButton[i].SetVisible(true);
                InputLabel[i - 1].SetVisible(true);
            }
        }
    }
    Proc_1();
}

// ---- activation ----

void CalculatorWindow::Form_Activate() {
    CurrentForm = this;
    ActivateToolForm();
}

void CalculatorWindow::Form_Deactivate() {
    FullPrecision = False;
}
