// The topic-window steps: load, set-up, redraw, activation, resize, closing, the picture
// click, value entry, action buttons and notes.
#include "common/framework/topic_window.h"

#include "common/format/entered_figures.h"
#include "common/framework/controls_by_name.h"
#include "common/framework/layout.h"
#include "common/framework/shared_windows.h"
#include "common/framework/value_dialog.h"
#include "common/framework/value_entry.h"
#include "common/framework/window_title.h"
#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "platform/forms/event_handler.h"
#include "platform/forms/hourglass.h"
#include "platform/forms/message_box.h"
#include "platform/forms/text_box.h"
#include "platform/values/val.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"

#include <QFontMetricsF>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The design layout, in twips: the value panel under the picture, a row of value buttons with
// their fields below them, the action buttons numbered from the right.
constexpr double PictureLeft = 120;
constexpr double PictureTop = 120;
constexpr double PanelLeft = 120;
constexpr double PanelTop = 6360;
constexpr double PanelWidth = 10575;
constexpr double PanelHeight = 1095;
constexpr double PairLeft = 120;
constexpr double PairSpacing = 1440;
constexpr double ButtonTop = 120;
constexpr double FieldTop = 600;
constexpr double PairWidth = 1455;
constexpr double PairHeight = 375;
constexpr double FirstTriggerLeft = 9000; // Trigger(0); the others follow to its left
constexpr double CaptionPanelGap = 150;
// An action button that widens keeps this far from the control to its left.
constexpr double ActionButtonGap = 120;
constexpr double SmallestActionButtonPoints = 6;
constexpr double CalcboxWidth = 6735;
constexpr double CalcboxHeight = 2220;

constexpr vb::ColourValue PictureBackground = vb::rgb(255, 255, 255);
constexpr vb::ColourValue CalcboxBackground = vb::rgb(255, 255, 192); // &H00C0FFFF

const QString ControlFont = QStringLiteral("Arial");
constexpr double ControlFontSize = 9;

template <typename T>
T* named(T* control, const QString& name) {
    control->SetName(name);
    control->SetFontName(ControlFont);
    control->SetFontSize(ControlFontSize);
    return control;
}

void setButtonFlags(int bits) {
    PrintButtonOn = (bits & PrintBit) != 0 ? True : False;
    CopyButtonOn = (bits & CopyBit) != 0 ? True : False;
    NotesButtonOn = (bits & NotesBit) != 0 ? True : False;
    CalcsButtonOn = (bits & CalcsBit) != 0 ? True : False;
    GraphButtonOn = (bits & GraphBit) != 0 ? True : False;
}

// The number the value-entry dialog's value box holds, in base units. The dialog is read
// only while it is loaded (it is, inside its commit); a change from anywhere else reads no
// number (error 91) instead of loading an empty dialog and storing 0.
double enteredValue() {
    vb::Form* dialog = LoadedSharedWindow(QStringLiteral("InputForm"));
    if (dialog == nullptr)
        throw vb::Error(vb::ErrorNumber::ObjectVariableNotSet);
    return vb::Val(ControlByName<vb::TextBox>(dialog, QStringLiteral("InputValue")).Text());
}

// The value-entry dialog while it is loaded; nullptr otherwise.
ValueDialog* loadedValueDialog() {
    return dynamic_cast<ValueDialog*>(LoadedSharedWindow(QStringLiteral("InputForm")));
}

// The picture box of a shared window already loaded; nullptr when it is not loaded.
vb::PictureBox* loadedWindowPicture(const QString& name) {
    vb::Form* window = LoadedSharedWindow(name);
    if (window == nullptr)
        return nullptr;
    return &ControlByName<vb::PictureBox>(window, QStringLiteral("Picture1"));
}

// How much wider the button's caption is than the room its button gives it, in pixels (0 or
// less when it fits).
int captionShortfall(const vb::CommandButton& button, const QFont& font) {
    const auto* pushButton = button.findChild<QPushButton*>();
    if (pushButton == nullptr)
        return 0;
    QStyleOptionButton option;
    option.initFrom(pushButton);
    option.rect = pushButton->rect();
    const QRect room =
        pushButton->style()->subElementRect(QStyle::SE_PushButtonContents, &option, pushButton);
    // A little space either side, so that the caption never touches the button's edges.
    constexpr int captionMargin = 2;
    const double needed =
        QFontMetricsF(font).horizontalAdvance(button.Caption()) + 2 * captionMargin;
    return static_cast<int>(std::ceil(needed)) - room.width();
}

// The right edge of the rightmost shown control of `panel` that stands to the left of
// `button` in its row, or the panel's left margin when there is none.
int leftNeighbourEdge(const QWidget& panel, const QWidget& button) {
    int edge = vb::twipsToPixels(PanelLeft) - vb::twipsToPixels(ActionButtonGap);
    const QRect place = button.geometry();
    for (const QWidget* other : panel.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect at = other->geometry();
        const bool sameRow = at.top() < place.bottom() && at.bottom() > place.top();
        if (other == &button || other->isHidden() || !sameRow || at.left() >= place.left())
            continue;
        edge = std::max(edge, at.right() + 1);
    }
    return edge;
}

} // namespace

QString ValuePair::fieldText() const {
    if (exactFormat != nullptr)
        return exactFormat(variable.value());
    const auto value = static_cast<float>(variable.value());
    return format != nullptr ? format(value) : fieldTextOf(quantity, value);
}

TopicWindow::TopicWindow(Settings settings)
    : Form(settings.name, Kind::Child)
    , TopicNumber(settings.formNumber)
    , settings_(std::move(settings)) {
    SetScaleMode(ScaleModes::Pixels);
    createControls();
}

TopicWindow::~TopicWindow() = default;

void TopicWindow::createControls() {
    Picture1 = named(new vb::PictureBox(this), QStringLiteral("Picture1"));
    Picture1->SetBackColor(PictureBackground);
    // The drawing keeps its shape in a window of any size or shape.
    Picture1->SetUniformScale(true);
    vb::placeInTwips(*Picture1, PictureLeft, PictureTop, PanelWidth, PanelTop - PictureTop - 240);
    connect(Picture1, &vb::PictureBox::Click, this,
            [this] { vb::runEventHandler([this] { Picture1_Click(); }); });

    // The calculations picture is never shown on the window: the calculations panel,
    // printing and copying take its image.
    Calcbox = named(new vb::PictureBox(this), QStringLiteral("Calcbox"));
    Calcbox->SetBackColor(CalcboxBackground);
    vb::placeInTwips(*Calcbox, PictureLeft, PictureTop, CalcboxWidth, CalcboxHeight);
    Calcbox->SetVisible(false);

    Panel3D1 = named(new vb::Panel3D(this), QStringLiteral("Panel3D1"));
    vb::placeInTwips(*Panel3D1, PanelLeft, PanelTop, PanelWidth, PanelHeight);
    for (int i = 0; i < settings_.valuePairs; ++i) {
        auto* button = SelectButton.add(
            named(new vb::CommandButton(Panel3D1), QStringLiteral("SelectButton")));
        vb::placeInTwips(*button, PairLeft + PairSpacing * i, ButtonTop, PairWidth, PairHeight);
        auto* field = InputLabel.add(named(new vb::Label(Panel3D1), QStringLiteral("InputLabel")));
        vb::placeInTwips(*field, PairLeft + PairSpacing * i, FieldTop, PairWidth, PairHeight);
        field->SetAlignment(vb::Label::Center);
        field->SetBackColor(PictureBackground);
        // A learner reads the whole of a long value with its unit, in smaller type.
        field->SetShrinksToFit(true);
    }
    for (int k = 0; k < settings_.triggers; ++k) {
        auto* trigger =
            Trigger.add(named(new vb::CommandButton(Panel3D1), QStringLiteral("Trigger")));
        vb::placeInTwips(*trigger, FirstTriggerLeft - PairSpacing * k, FieldTop, PairWidth,
                         PairHeight);
        trigger->SetVisible(false);
    }
    SelectButton.connect(&vb::CommandButton::Click, this,
                         [this](int index) { SelectButton_Click(index); });
    InputLabel.connect(&vb::Label::Change, this, [this](int index) { InputLabel_Change(index); });
    Trigger.connect(&vb::CommandButton::Click, this, [this](int index) { Trigger_Click(index); });

    SSPanel1 = named(new vb::Panel3D(this), QStringLiteral("SSPanel1"));
    SSPanel1->SetFontBold(true);
    vb::placeInTwips(*SSPanel1, PanelLeft + PanelWidth + CaptionPanelGap, PanelTop, PanelWidth / 3,
                     PanelHeight);
}

void TopicWindow::setSubTopics(std::vector<SubTopicRow> rows) {
    rows_ = std::move(rows);
}

const SubTopicRow* TopicWindow::currentRow() const {
    const std::int32_t subTopic = SubTopic[TopicNumber];
    if (settings_.stepsOnOnePage && subTopic >= 0 && !rows_.empty())
        return &rows_.front();
    if (subTopic < 0 || subTopic >= static_cast<std::int32_t>(rows_.size()))
        return nullptr;
    return &rows_[static_cast<std::size_t>(subTopic)];
}

const ValuePair* TopicWindow::pairOf(int index) const {
    const SubTopicRow* row = currentRow();
    if (row == nullptr || index < 0 || index >= static_cast<int>(row->values.size()))
        return nullptr;
    return &row->values[static_cast<std::size_t>(index)];
}

std::int16_t TopicWindow::drawingXOffset() const {
    const SubTopicRow* row = currentRow();
    if (row != nullptr && row->xOffset.has_value())
        return *row->xOffset;
    return settings_.xOffset;
}

float TopicWindow::drawingYScale() const {
    const SubTopicRow* row = currentRow();
    if (row != nullptr && row->yScale.has_value())
        return *row->yScale;
    return settings_.yScale;
}

// ---- load and set-up ----

void TopicWindow::Form_Load() {
    TopicTitle = settings_.title;
    IgnoreInputChange = True;
    TopicLoaded = True;
    Proc_1();
}

void TopicWindow::Proc_1() {
    Show();
    CurrentForm = this;
    vb::skipOnError([this] { resetValues(); });
    CurrentPicture = Picture1;
    TopicNumber = settings_.formNumber;
    setButtonFlags(settings_.toolbarDefaults);
    if (settings_.fillsChart)
        vb::skipOnError([] { UnloadSharedWindow(QStringLiteral("Plotform")); });
    vb::skipOnError([this] {
        if (const SubTopicRow* row = currentRow())
            setUpCurrentRow(*row);
    });
    vb::skipOnError([this] { SaveToolbarMask(TopicNumber); });
    vb::skipOnError([this] { ActivateTopicForm(vb::CInt(ToolbarMask[TopicNumber])); });
    if (settings_.valuePairs > 0)
        vb::skipOnError(
            [this] { ShowInputButtons(static_cast<std::int16_t>(SelectButton.Count())); });
    redrawForUser();
}

void TopicWindow::setUpCurrentRow(const SubTopicRow& row) {
    if (row.setUp != nullptr)
        vb::skipOnError([&] { (this->*row.setUp)(); });
    if (row.toolbar.has_value())
        setButtonFlags(*row.toolbar);
    Panel3D1->SetVisible(row.valuePanel);
    showExtraControls(row.controls);
    if (Trigger.Count() > 0)
        setUpTriggers(row.triggers);
    for (int i = 0; i < static_cast<int>(row.values.size()); ++i) {
        const ValuePair& pair = row.values[static_cast<std::size_t>(i)];
        vb::skipOnError([&] { SelectButton[i].SetCaption(pair.caption); });
        vb::skipOnError([&] { InputLabel[i].SetCaption(pair.fieldText()); });
    }
    LastInput = row.lastInput.value_or(static_cast<std::int16_t>(row.values.size()) - 1);
}

// The first three buttons are shown as SetTriggerButtons shows them; any further ones are
// shown and enabled, or hidden, by the row alone.
void TopicWindow::setUpTriggers(const TriggerButtons& triggers) {
    const auto shown = [&](int k) {
        return k < static_cast<int>(triggers.shown.size()) &&
               triggers.shown[static_cast<std::size_t>(k)];
    };
    vb::skipOnError([&] {
        SetTriggerButtons(shown(0) ? True : False, shown(1) ? True : False,
                          shown(2) ? True : False);
    });
    for (int k = 3; k < Trigger.Count(); ++k) {
        Trigger[k].SetVisible(shown(k));
        Trigger[k].SetEnabled(shown(k));
    }
    for (int k = 0; k < Trigger.Count() && k < static_cast<int>(triggers.captions.size()); ++k) {
        const QString& caption = triggers.captions[static_cast<std::size_t>(k)];
        if (!caption.isEmpty())
            vb::skipOnError([&] { Trigger[k].SetCaption(caption); });
    }
}

// An action button whose caption is wider than the button widens to the left, into the room
// free beside it on the panel (its right edge stays); a caption that still does not fit is set
// in smaller type. Every button starts from its standard place and type, so that a button whose
// caption fits looks as it always has.
void TopicWindow::fitActionButtons() {
    for (int k = 0; k < Trigger.Count(); ++k) {
        vb::placeInTwips(Trigger[k], FirstTriggerLeft - PairSpacing * k, FieldTop, PairWidth,
                         PairHeight);
        if (Trigger[k].FontSize() != ControlFontSize)
            Trigger[k].SetFontSize(ControlFontSize);
    }
    for (int k = 0; k < Trigger.Count(); ++k) {
        vb::CommandButton& button = Trigger[k];
        QFont font = button.font();
        const int shortfall = captionShortfall(button, font);
        if (button.isHidden() || shortfall <= 0)
            continue;
        const QRect place = button.geometry();
        const int leftmost =
            leftNeighbourEdge(*Panel3D1, button) + vb::twipsToPixels(ActionButtonGap);
        const int left = std::min(place.left(), std::max(leftmost, place.left() - shortfall));
        button.Move(left, place.top(), place.right() + 1 - left, place.height());
        double points = ControlFontSize;
        while (points > SmallestActionButtonPoints && captionShortfall(button, font) > 0) {
            points -= 0.5;
            font.setPointSizeF(points);
        }
        if (points != ControlFontSize)
            button.SetFontSize(points);
    }
}

void TopicWindow::applyTriggerCaptions(const SubTopicRow& row) {
    if (row.triggerCaptions == nullptr)
        return;
    const QStringList captions = (this->*row.triggerCaptions)();
    for (int k = 0; k < Trigger.Count() && k < captions.size(); ++k) {
        if (!captions[k].isEmpty())
            vb::skipOnError([&] { Trigger[k].SetCaption(captions[k]); });
    }
}

void TopicWindow::addExtraControl(const QString& name, const QList<vb::Control*>& controls) {
    extraControls_.insert(name, controls);
}

void TopicWindow::showExtraControls(const QStringList& shownNames) {
    for (auto group = extraControls_.cbegin(); group != extraControls_.cend(); ++group) {
        const bool shown = shownNames.contains(group.key());
        for (vb::Control* control : group.value())
            control->SetVisible(shown);
    }
}

// ---- redraw ----

void TopicWindow::results() {
    pendingWarnings_.clear();
    CurrentPicture = Calcbox;
    Calcbox->Cls();
    if (settings_.fillsChart) {
        // Only a chart window already loaded holds a drawing to clear; loading one just to
        // clear it would make a window for every set-up, which the drawing may not need.
        if (vb::PictureBox* plot = loadedWindowPicture(QStringLiteral("Plotform"))) {
            CurrentPicture = plot;
            plot->Cls();
        }
    }
    CurrentPicture = Picture1;
    Picture1->Cls();
    XOffset = drawingXOffset();
    YScale = drawingYScale();
    IgnoreInputChange = False;
    {
        const vb::Hourglass hourglass;
        if (const SubTopicRow* row = currentRow())
            drawSubTopic(*row);
    }
    finishRedraw();
}

void TopicWindow::drawSubTopic(const SubTopicRow& row) {
    // The sub-topic procedure goes on after a failing step; a failure it lets out ends the
    // procedure, never the redraw, so that the redraw always leaves its frame behind.
    vb::skipOnError([&] { SetCaption(WindowTitle(TopicTitle, row.heading)); });
    vb::skipOnError([&] { Calcbox->SetHeight(row.calcboxHeight); });
    drawingStop_.clear();
    if (row.draw != nullptr)
        drawingStop_.run(objectName(), row.heading, [&] { (this->*row.draw)(); });
}

void TopicWindow::finishRedraw() {
    if (const SubTopicRow* row = currentRow())
        applyTriggerCaptions(*row);
    fitActionButtons();
    XOffset = 0;
    YScale = settings_.yScale;
    CurrentForm = this;
    CurrentPicture = Picture1;
    if (Panel3D1->Visible()) {
        SSPanel1->SetCaption(Caption());
        SSPanel1->SetVisible(true);
    } else {
        SSPanel1->SetVisible(false);
    }
    IgnoreInputChange = True;
}

void TopicWindow::useCalcbox() {
    // Steps of the sub-topic procedure, which goes on after a failing one.
    CurrentPicture = Calcbox;
    XOffset = 0;
    vb::skipOnError([] { SizeCalcBox(); });
    YScale = 1.0f;
}

DrawingContext TopicWindow::drawingContext() {
    return DrawingContext(this, Picture1, drawingXOffset(), drawingYScale());
}

// A redraw the user's own action caused (the set-up, an entry, a click): the warnings its
// drawing raised are shown once it is drawn. Every other redraw (a resize, printing, copying,
// scaling) drops them, so a warning is never shown twice for one action.
void TopicWindow::redrawForUser() {
    vb::skipOnError([this] { results(); });
    const QList<Warning> warnings = std::exchange(pendingWarnings_, {});
    for (const Warning& warning : warnings)
        vb::skipOnError([&] { vb::MsgBox(warning.text, vb::vbOKOnly, warning.title); });
}

void TopicWindow::warnAfterRedraw(const QString& text, const QString& title) {
    pendingWarnings_.append({text, title});
}

// ---- window events ----

void TopicWindow::Form_Activate() {
    FullPrecision = False;
    CurrentForm = this;
    ActivateTopicForm(vb::CInt(ToolbarMask[TopicNumber]));
}

void TopicWindow::Form_Resize() {
    CurrentForm = this;
    LayoutTopicForm();
    results();
}

void TopicWindow::Form_QueryUnload(bool& cancel, UnloadMode mode) {
    Q_UNUSED(mode);
    cancel = false;
    // Closing must not fail for want of the main toolbar.
    vb::skipOnError([] { ToolbarButtonsOff(); });
    TopicLoaded = False;
}

void TopicWindow::Picture1_Click() {
    HideSharedWindow(QStringLiteral("Theory"));
    HideSharedWindow(QStringLiteral("CalcForm"));
    if (settings_.fillsChart)
        HideSharedWindow(QStringLiteral("Plotform"));
}

// ---- value entry ----

void TopicWindow::SelectButton_Click(int index) {
    CurrentForm = this;
    CurrentPicture = Picture1;
    IgnoreInputChange = True;
    CurrentInputLabel = &InputLabel[index];
    HideSharedWindow(QStringLiteral("CalcForm"));
    if (SharedWindowVisible(QStringLiteral("Theory")))
        LoadedSharedWindow(QStringLiteral("Theory"))->ZOrder(0);
    const ValuePair* pair = pairOf(index);
    if (pair != nullptr)
        InputType = keywordOf(pair->quantity);
    OpenInputForm(InputType, static_cast<std::int16_t>(index));
    // A field that holds its value to a size of its own says so itself.
    ValueDialog* dialog = loadedValueDialog();
    if (dialog != nullptr && pair != nullptr && pair->limit.has_value() &&
        (pair->limit->mode == -1 || pair->limit->mode == 1))
        dialog->SetFieldLimit(pair->limit->limitInForce());
    IgnoreInputChange = False;
}

void TopicWindow::InputLabel_Change(int index) {
    if (IgnoreInputChange != 0)
        return;
    if (const ValuePair* pair = pairOf(index)) {
        const double inForce = pair->variable.value();
        bool stored = false;
        bool limited = false;
        bool refusedAsEntered = false;
        bool heldQuietly = false; // held to the pair's range with the message still to come
        double entered = 0;
        vb::skipOnError([&] {
            entered = enteredValue();
            if ((pair->magnitude && RefuseNegative(entered)) ||
                (pair->variable.holdsWholeNumber() && RefuseFraction(entered))) {
                refusedAsEntered = true;
                return;
            }
            try {
                pair->variable.store(entered);
            } catch (const vb::Error&) {
                // Too large for the variable: held to the pair's range, and where that still
                // does not fit (or there is none) to the variable's own, with the range message
                // either way, as any other value beyond the range is.
                double inRange = entered;
                // Where the window's own range may hold it nearer still, the pair's range holds
                // it quietly, and one message says where it ends (limitByPairAndWindow).
                heldQuietly = pair->limit.has_value() && pair->limitByWindow != nullptr;
                if (heldQuietly)
                    inRange = LimitedInput(entered, pair->limit->limitInForce(), pair->limit->mode)
                                  .value_or(entered);
                else if (pair->limit.has_value())
                    LimitInput(inRange, pair->limit->limitInForce(), pair->limit->mode);
                pair->variable.storeEntry(inRange);
                limited = !heldQuietly;
            }
            stored = true;
        });
        if (refusedAsEntered) {
            vb::skipOnError([&] { showValueInForce(index, *pair); });
            redrawForUser();
            return;
        }
        if (stored && refusedEntry(index, *pair, inForce)) {
            redrawForUser();
            return;
        }
        if (stored && pair->magnitude && !limited)
            vb::skipOnError([&] { showEntryInForce(index, *pair); });
        if (!stored)
            vb::skipOnError([&] { showValueInForce(index, *pair); });
        if (stored && pair->limit.has_value() && pair->limitByWindow != nullptr && !limited)
            vb::skipOnError([&] { limitByPairAndWindow(index, *pair, entered, heldQuietly); });
        else if (pair->limit.has_value() && !limited)
            vb::skipOnError(
                [&] { pair->variable.limitTo(pair->limit->limitInForce(), pair->limit->mode); });
        else if (stored && pair->limitByWindow != nullptr)
            vb::skipOnError([&] { (this->*pair->limitByWindow)(index); });
        if (stored && pair->correction != nullptr)
            vb::skipOnError([&] { correctEntry(index, *pair); });
    }
    redrawForUser();
}

// An entry held by both the pair's own range and the window's (a box's corner on a grid of 12,
// held nearer by the box's width) is told once, of the limit the field ends on: the pair's
// range holds it quietly, the window's procedure says where it holds it further, and only
// where that procedure leaves it is the pair's own limit told.
void TopicWindow::limitByPairAndWindow(int index, const ValuePair& pair, double entered,
                                       bool heldQuietly) {
    const InputLimit& limit = *pair.limit;
    const std::optional<double> held =
        LimitedInput(pair.variable.value(), limit.limitInForce(), limit.mode);
    if (held.has_value())
        pair.variable.store(*held);
    const bool pairHeld = held.has_value() || heldQuietly;
    const double afterPair = pair.variable.value();
    (this->*pair.limitByWindow)(index);
    if (pairHeld && pair.variable.value() == afterPair) {
        // The window's range leaves it at the pair's limit: the pair's message tells of it,
        // and the window writes the field its own way again.
        double told = entered;
        LimitInput(told, limit.limitInForce(), limit.mode);
        (this->*pair.limitByWindow)(index);
    }
}

// An entry the pair refuses (one not above its bound) gives way to the value in force, which
// the field shows again.
bool TopicWindow::refusedEntry(int index, const ValuePair& pair, double inForce) {
    const double entered = pair.variable.value();
    const std::optional<double> bound =
        pair.aboveValue != nullptr ? std::optional<double>(*pair.aboveValue) : pair.above;
    const bool refused =
        (bound.has_value() && RefuseUnlessAbove(entered, pair.variable.asHeld(*bound))) ||
        (pair.nonZero && RefuseZero(entered));
    if (!refused)
        return false;
    pair.variable.store(inForce);
    showValueInForce(index, pair);
    return true;
}

void TopicWindow::correctEntry(int index, const ValuePair& pair) {
    const CorrectedValue corrected = pair.correction(pair.variable.value());
    if (corrected.messages.isEmpty())
        return;
    for (const QString& message : corrected.messages)
        vb::MsgBox(message, vb::vbOKOnly, QStringLiteral("Input changed."));
    pair.variable.store(corrected.value);
    showValueInForce(index, pair);
}

// A value the window could not store (too large for its variable, no number to read) must
// not stay in the field while the window computes with the old one: the field is rewritten
// with the value in force, as a range correction rewrites it.
void TopicWindow::showValueInForce(int index, const ValuePair& pair) {
    IgnoreInputChange = True;
    InputLabel[index].SetCaption(pair.fieldText());
}

// An entry the field holds as typed (a magnitude field rewrites it) shows the figures it was
// typed with, as the value-entry dialog shows them: 1.001V, not the field format's 1V.
void TopicWindow::showEntryInForce(int index, const ValuePair& pair) {
    IgnoreInputChange = True;
    InputLabel[index].SetCaption(WithEnteredFigures(pair.fieldText(), pair.variable.value()));
}

// ---- action buttons and notes ----

void TopicWindow::Trigger_Click(int index) {
    CurrentForm = this;
    const SubTopicRow* row = currentRow();
    if (row == nullptr || row->trigger == nullptr)
        return;
    (this->*row->trigger)(index);
    redrawForUser();
}

void TopicWindow::TheoryButton() {
    CurrentForm = this;
    if (vb::Form* theory = SharedWindow(QStringLiteral("Theory")))
        theory->SetCaption(CurrentForm->Caption());
    TopicNotes1.clear();
    TopicNotes2.clear();
    TopicNotes3.clear();
    TopicNotes4.clear();
    const SubTopicRow* row = currentRow();
    if (row == nullptr)
        return;
    const QStringList notes = notesOf(*row);
    QString* const targets[] = {&TopicNotes1, &TopicNotes2, &TopicNotes3, &TopicNotes4};
    for (qsizetype k = 0; k < notes.size() && k < 4; ++k)
        *targets[k] = notes[k];
}
