// Clicking, dragging, typing and choosing on a window's named controls with mouse and keys.
#include "tools/probe/control_actions.h"

#include "platform/forms/combo_box.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/list_box.h"
#include "platform/forms/option_button.h"
#include "platform/forms/slider.h"
#include "platform/forms/text_box.h"
#include "tools/ui_driver/pending_events.h"
#include "tools/ui_driver/text_typing.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTest>

namespace probe {

namespace {

// The control the name means, shown and enabled on the window; nullptr with the reason.
vb::Control* findControl(vb::Form& window, const ControlName& control, QString& error) {
    // The members of a control array share one object name and differ in Index(), so the name
    // alone can find several controls.
    const QList<vb::Control*> named = window.findChildren<vb::Control*>(control.name);
    if (named.isEmpty()) {
        error = QStringLiteral("%1 has no control named %2").arg(window.Name(), control.name);
        return nullptr;
    }
    // A name without an index looks for Index() -1, the value of a control outside an array.
    // "Option1" and "Option1(-1)" therefore mean the same control here.
    const int wanted = control.index.value_or(-1);
    vb::Control* found = nullptr;
    for (vb::Control* candidate : named) {
        if (candidate->Index() == wanted)
            found = candidate;
    }
    if (found == nullptr) {
        // The name exists but the index does not match. With an index given, that member is
        // missing; without one, the name belongs to an array and the message asks for a member.
        error = control.index
                    ? QStringLiteral("%1 has no %2").arg(window.Name(), control.toString())
                    : QStringLiteral("%1 of %2 is a control array: name one member, "
                                     "%1(INDEX)")
                          .arg(control.name, window.Name());
        return nullptr;
    }
    // isVisibleTo asks whether the control would show if the window did. A hidden container
    // between the two counts as hidden, but a window not yet shown does not.
    if (!found->isVisibleTo(&window)) {
        error = QStringLiteral("%1 of %2 is hidden").arg(control.toString(), window.Name());
        return nullptr;
    }
    // isEnabled is also false when a parent is disabled, so a control in a disabled container is
    // refused too.
    if (!found->isEnabled()) {
        error = QStringLiteral("%1 of %2 is disabled").arg(control.toString(), window.Name());
        return nullptr;
    }
    return found;
}

// Narrows findControl to one type of control. On nullptr the error is already set, either by
// findControl or by the failed cast; kind serves just as the wording of that message.
template <typename T>
T* findControlOfKind(vb::Form& window, const ControlName& control, const QString& kind,
                     QString& error) {
    vb::Control* found = findControl(window, control, error);
    if (found == nullptr)
        return nullptr;
    T* typed = qobject_cast<T*>(found);
    if (typed == nullptr)
        error = QStringLiteral("%1 of %2 is not a %3").arg(control.toString(), window.Name(), kind);
    return typed;
}

// Where a user clicks a control: on the round or square box of an option button or check box
// (a click beside a short caption misses the button), the middle of anything else.
QPoint clickPointOf(const vb::Control& control) {
    // The platform control wraps a Qt button, which is looked for among its children: first a
    // radio button, then a check box, each with its own style element for the indicator.
    QAbstractButton* box = control.findChild<QRadioButton*>();
    QStyle::SubElement indicator = QStyle::SE_RadioButtonIndicator;
    if (box == nullptr) {
        box = control.findChild<QCheckBox*>();
        indicator = QStyle::SE_CheckBoxIndicator;
    }
    if (box == nullptr)
        return control.rect().center();
    // initFrom fills in the general widget state but not the caption, so the text is copied by
    // hand before the style is asked where the indicator lies.
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    const QRect rect = box->style()->subElementRect(indicator, &option, box);
    // The style answers in the button's coordinates, while callers expect the point in those of
    // the control.
    return box->mapTo(&control, rect.center());
}

// Sends the click to the innermost child under the point, as the window system would, and to the
// control itself when no child lies there. Pending events run before it returns, so a caller such
// as clickOptionButton can read the new state at once.
void click(vb::Control& control) {
    const QPoint point = clickPointOf(control);
    QWidget* target = control.childAt(point);
    if (target == nullptr)
        target = &control;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&control, point));
    ui_driver::runPendingEvents();
}

// QSlider keeps its own initStyleOption protected, so the option is filled in here. Range,
// position and direction have to match the slider, or the style would place the handle somewhere
// other than where it is drawn.
QStyleOptionSlider styleOptionOf(const QSlider& slider) {
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.subControls = QStyle::SC_None;
    option.activeSubControls = QStyle::SC_None;
    option.orientation = slider.orientation();
    option.maximum = slider.maximum();
    option.minimum = slider.minimum();
    option.tickPosition = slider.tickPosition();
    option.tickInterval = slider.tickInterval();
    // For a horizontal slider, inverted appearance and right-to-left layout cancel each other out.
    // A vertical one that is not inverted counts as upside down, because its minimum is at the
    // bottom.
    option.upsideDown = slider.orientation() == Qt::Horizontal
                            ? slider.invertedAppearance() != (option.direction == Qt::RightToLeft)
                            : !slider.invertedAppearance();
    option.sliderPosition = slider.sliderPosition();
    option.sliderValue = slider.value();
    option.singleStep = slider.singleStep();
    option.pageStep = slider.pageStep();
    return option;
}

// Opens the combo box's drop-down list and clicks the item in it.
void clickComboItem(vb::ComboBox& combo, int item) {
    QComboBox* box = combo.findChild<QComboBox*>();
    box->showPopup();
    // The popup has to be shown and laid out before the row's rectangle is read from it.
    ui_driver::runPendingEvents();
    QAbstractItemView* view = box->view();
    const QModelIndex index = view->model()->index(item, box->modelColumn(), box->rootModelIndex());
    // Scrolling comes before visualRect, since a row out of view has no point inside the viewport
    // to click.
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    ui_driver::runPendingEvents();
    // A list still open is the sign that the click chose nothing, as choosing an item closes it.
    if (view->isVisible()) {
        // The click can miss in a popup that had to scroll (the statistics editor's row
        // count); a user then picks the row with the keys.
        view->setCurrentIndex(index);
        QTest::keyClick(view, Qt::Key_Return);
        ui_driver::runPendingEvents();
    }
    if (view->isVisible())
        box->hidePopup(); // neither chose it: the list must not stay open
    ui_driver::runPendingEvents();
}

// Scrolls the item into view and clicks it.
void clickListItem(vb::ListBox& list, int item) {
    QListWidget* widget = list.findChild<QListWidget*>();
    QListWidgetItem* entry = widget->item(item);
    // The item must be in view before its rectangle is taken, and the click goes to the viewport
    // because visualItemRect is in viewport coordinates.
    widget->scrollToItem(entry);
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {},
                      widget->visualItemRect(entry).center());
    ui_driver::runPendingEvents();
}

} // namespace

// Writes the form that parseControlName reads: name Option1 with index 3 gives "Option1(3)",
// without an index "Option1".
QString ControlName::toString() const {
    return index ? QStringLiteral("%1(%2)").arg(name).arg(*index) : name;
}

std::optional<ControlName> parseControlName(const QString& text) {
    // The pattern is anchored at both ends: "Option1(3)" gives a name and an index, "Option1" a
    // name alone, and "1Option" or "Option1()" nothing.
    static const QRegularExpression pattern(
        QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)(?:\\((-?[0-9]+)\\))?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    ControlName control{match.captured(1), std::nullopt};
    if (match.hasCaptured(2)) {
        bool ok = false;
        const int index = match.captured(2).toInt(&ok);
        // The pattern limits the characters but not the size, so an index too large for an int,
        // such as 99999999999, is refused here.
        if (!ok)
            return std::nullopt;
        control.index = index;
    }
    return control;
}

bool clickOptionButton(vb::Form& window, int index, QString& error) {
    QList<vb::OptionButton*> matching;
    for (vb::OptionButton* button : window.findChildren<vb::OptionButton*>()) {
        // Hidden buttons are passed over, so an index used again on a hidden part of the window
        // does not make the choice ambiguous.
        if (button->Index() == index && button->isVisibleTo(&window))
            matching.append(button);
    }
    if (matching.isEmpty()) {
        error = QStringLiteral("%1 has no option button %2 shown").arg(window.Name()).arg(index);
        return false;
    }
    // Several arrays may each have a visible member with this index; the call fails rather than
    // click whichever comes first.
    if (matching.size() > 1) {
        error = QStringLiteral("%1 has several option buttons %2: name one with --click NAME(%2)")
                    .arg(window.Name())
                    .arg(index);
        return false;
    }
    vb::OptionButton& button = *matching.first();
    if (!button.isEnabled()) {
        error = QStringLiteral("option button %1 of %2 is disabled").arg(index).arg(window.Name());
        return false;
    }
    click(button);
    // The button is read back, because a click that was delivered need not have chosen it.
    if (!button.Value()) {
        error = QStringLiteral("the click on option button %1 of %2 did not choose it")
                    .arg(index)
                    .arg(window.Name());
        return false;
    }
    return true;
}

bool clickControl(vb::Form& window, const ControlName& control, QString& error) {
    vb::Control* found = findControl(window, control, error);
    if (found == nullptr)
        return false;
    // True means that the click was sent; unlike clickOptionButton, its effect is not checked.
    click(*found);
    return true;
}

bool moveSlider(vb::Form& window, const ControlName& control, int value, QString& error) {
    auto* found = findControlOfKind<vb::Slider>(window, control, QStringLiteral("slider"), error);
    if (found == nullptr)
        return false;
    // The range is checked before the mouse is pressed, so a refused value leaves the slider as it
    // was.
    if (value < found->Min() || value > found->Max()) {
        error = QStringLiteral("%1 of %2 goes from %3 to %4, not to %5")
                    .arg(control.toString(), window.Name())
                    .arg(found->Min())
                    .arg(found->Max())
                    .arg(value);
        return false;
    }
    QSlider* slider = found->findChild<QSlider*>();
    const QStyleOptionSlider option = styleOptionOf(*slider);
    QStyle* style = slider->style();
    const QRect handle =
        style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    const QRect groove =
        style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, slider);
    const QPoint grip = handle.center();
    QTest::mousePress(slider, Qt::LeftButton, {}, grip);
    // The slider counts as held just when the press landed on its handle. Otherwise the button is
    // released again before failing, so that no press is left open.
    if (!slider->isSliderDown()) {
        QTest::mouseRelease(slider, Qt::LeftButton, {}, grip);
        ui_driver::runPendingEvents();
        error = QStringLiteral("the pointer of %1 of %2 could not be taken hold of")
                    .arg(control.toString(), window.Name());
        return false;
    }
    // The pointer follows the mouse to the pixel of the value; a range finer than the pixels
    // leaves the last step to the pointer's own position.
    const int span = groove.width() - handle.width();
    // Scales the value to pixels of travel: in a range of 0 to 100 with a span of 200, the value
    // 25 lies 50 pixels from the start.
    const int offset = QStyle::sliderPositionFromValue(slider->minimum(), slider->maximum(), value,
                                                       std::max(span, 1));
    // The grip's distance from the handle's left edge is kept, so the handle's edge lands on the
    // offset. With the handle at 40, the grip at 44, the groove at 0 and an offset of 50, the
    // mouse goes to 54.
    const QPoint target(grip.x() - handle.x() + groove.x() + offset, grip.y());
    QTest::mouseMove(slider, target);
    // The correction is made while the handle is still held, so it belongs to the drag and comes
    // before the release.
    if (slider->sliderPosition() != value)
        slider->setSliderPosition(value);
    // Events run once before the release and once after it, so the window handles the drag and the
    // letting go as separate steps.
    ui_driver::runPendingEvents();
    QTest::mouseRelease(slider, Qt::LeftButton, {}, target);
    ui_driver::runPendingEvents();
    return true;
}

// Adds the text after what the box already holds: typing "5" into a box with "12" leaves "125",
// unless the box itself alters its input.
bool typeInto(vb::Form& window, const ControlName& control, const QString& text, QString& error) {
    auto* box = findControlOfKind<vb::TextBox>(window, control, QStringLiteral("text box"), error);
    if (box == nullptr)
        return false;
    if (box->Locked()) {
        error = QStringLiteral("%1 of %2 is locked").arg(control.toString(), window.Name());
        return false;
    }
    // The whole text is checked before the first key, so a character that cannot be typed does not
    // leave half of it in the box. The message gives the code in four hexadecimal digits: é reads
    // as U+00e9.
    if (const std::optional<QChar> bad = ui_driver::untypeableCharacter(text)) {
        error = QStringLiteral("character U+%1 cannot be typed")
                    .arg(bad->unicode(), 4, 16, QLatin1Char('0'));
        return false;
    }
    QWidget* editor = nullptr;
    if (auto* line = box->findChild<QLineEdit*>()) {
        // Passing false moves the cursor without selecting, so the keys that follow do not replace
        // the old text.
        line->end(false);
        editor = line;
    } else if (auto* lines = box->findChild<QPlainTextEdit*>()) {
        lines->moveCursor(QTextCursor::End);
        editor = lines;
    }
    if (editor == nullptr) {
        error = QStringLiteral("%1 of %2 has no editor").arg(control.toString(), window.Name());
        return false;
    }
    // The focus reason matters: a line edit that gets the focus by Tab selects its whole text, and
    // typing would then overwrite it.
    editor->setFocus(Qt::MouseFocusReason);
    ui_driver::typeText(editor, text);
    ui_driver::runPendingEvents();
    return true;
}

bool selectItem(vb::Form& window, const ControlName& control, int item, QString& error) {
    vb::Control* found = findControl(window, control, error);
    if (found == nullptr)
        return false;
    auto* combo = qobject_cast<vb::ComboBox*>(found);
    auto* list = qobject_cast<vb::ListBox*>(found);
    // Past this test exactly one of the two pointers is set, which the choices between combo and
    // list below rely on.
    if (combo == nullptr && list == nullptr) {
        error = QStringLiteral("%1 of %2 is neither a combo box nor a list box")
                    .arg(control.toString(), window.Name());
        return false;
    }
    const int count = combo != nullptr ? combo->ListCount() : list->ListCount();
    // Items count from 0, so a list of 3 takes 0 to 2, and an empty one refuses every item.
    if (item < 0 || item >= count) {
        error = QStringLiteral("%1 of %2 has %3 items (0 to %4), not item %5")
                    .arg(control.toString(), window.Name())
                    .arg(count)
                    .arg(count - 1)
                    .arg(item);
        return false;
    }
    if (combo != nullptr)
        clickComboItem(*combo, item);
    else
        clickListItem(*list, item);
    // The choice is read back from the control, since the click, or the Return key tried after it
    // in a combo box, may not have taken effect.
    const int chosen = combo != nullptr ? combo->ListIndex() : list->ListIndex();
    if (chosen != item) {
        error = QStringLiteral("the click on item %1 of %2 did not choose it")
                    .arg(item)
                    .arg(control.toString());
        return false;
    }
    return true;
}

} // namespace probe
