// The developer tools' Korvane process: start-up, opening windows, value entry, triggers,
// the toolbar.
#include "tools/probe/window_session.h"

#include "app/window_list.h"
#include "common/framework/main_toolbar.h"
#include "common/framework/public_methods.h"
#include "common/framework/topic_printing.h"
#include "common/framework/topic_window.h"
#include "common/shared_state.h"
#include "contents/contents_dispatch.h"
#include "contents/current_form.h"
#include "contents/korvane_tree_index.h"
#include "contents/topic_ranges.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/text_box.h"
#include "platform/forms/toolbar.h"
#include "platform/forms/toolbar_button.h"
#include "platform/forms/tree_view.h"
#include "platform/graphics/chart.h"
#include "platform/graphics/picture_box.h"
#include "platform/graphics/printer.h"
#include "platform/values/vb_error.h"
#include "shell/input_form.h"
#include "shell/mdi_form1.h"
#include "tools/probe/window_snapshot.h"
#include "tools/ui_driver/pending_events.h"
#include "tools/ui_driver/text_typing.h"
#include "tools/ui_driver/value_entry_driver.h"

#include <QAction>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <algorithm>

namespace probe {

namespace {

// The buttons of an array share one object name and differ only in Index(), so the name finds the
// array and the index picks the member. Null when no button has that index; callers test for it
// before they use the result.
vb::CommandButton* buttonOf(vb::Form& window, const QString& arrayName, int index) {
    const auto buttons = window.findChildren<vb::CommandButton*>(arrayName);
    for (vb::CommandButton* button : buttons) {
        if (button->Index() == index)
            return button;
    }
    return nullptr;
}

// Asks whether the button would show if its window did, so a button on a hidden panel is refused,
// while a window that is itself out of sight does not matter.
bool shownAndEnabled(const vb::CommandButton& button) {
    return button.isVisibleTo(button.window()) && button.Enabled();
}

// The form number whose SubTopic entry chooses the window's sub-topic: its contents range's,
// else the topic window's own; nothing for a window without sub-topics.
std::optional<int> formNumberOf(const QString& name, vb::Form* window) {
    if (const contents::TopicRange* range = contents::topicRangeOfWindow(name))
        return range->formNumber;
    if (const auto* topic = dynamic_cast<const TopicWindow*>(window))
        return topic->TopicNumber;
    return std::nullopt;
}

} // namespace

// The low four bits of the style choose the group and bits 8 and 9 the button in it. Style 0x0103
// gives group 3 and choice 1, which is vbNo. The bits in between do not count here.
int defaultButtonOf(int style) {
    // The buttons of each button group, in order; the default-button bits pick one of them.
    static const QList<QList<int>> groups = {
        {vb::vbOK},
        {vb::vbOK, vb::vbCancel},
        {vb::vbAbort, vb::vbRetry, vb::vbIgnore},
        {vb::vbYes, vb::vbNo, vb::vbCancel},
        {vb::vbYes, vb::vbNo},
        {vb::vbRetry, vb::vbCancel},
    };
    const int group = style & 0x0F;
    // Groups 6 to 15 have no row in the table and are answered as a plain OK box.
    if (group >= groups.size())
        return vb::vbOK;
    const QList<int>& buttons = groups[group];
    // The two bits can say 0 to 3 while a group has one to three buttons, so the choice is held to
    // the last one: style 0x0204 asks for the third button of Yes/No and gets vbNo.
    const int choice = (style >> 8) & 0x03;
    return buttons[std::min<qsizetype>(choice, buttons.size() - 1)];
}

namespace {

// Each session is the program started afresh: the shared variables start from their start
// values, not from an earlier session's (its start-up scaling adds to the font step it finds).
std::unique_ptr<MDIForm1> freshProgramFrame() {
    // The shared variables belong to the whole process, so this must run before the new frame is
    // built, and a session still in use would lose its state. Sessions are made one after another,
    // not side by side.
    ResetSharedState();
    return std::make_unique<MDIForm1>();
}

} // namespace

WindowSession::WindowSession(Painting painting)
    : painting_(painting)
    , frame_(freshProgramFrame()) {
    // Installed before the frame is shown, because start-up may already raise a box and a real one
    // would wait for a user. The function holds `this`, so the destructor has to take it out
    // again.
    previousResponder_ = vb::setMessageBoxResponder([this](const vb::MessageBoxRequest& request) {
        ShownBox box;
        box.isInput = request.kind == vb::MessageBoxRequest::Kind::Input;
        box.title = request.title;
        box.prompt = request.prompt;
        vb::MessageBoxAnswer answer;
        if (box.isInput) {
            // Read before takeFirst shortens the list: the last answer still counts as given, and
            // only the box after it is cancelled. An answer that is an empty string is recorded as
            // an answer, not as a cancel.
            box.cancelled = answers_.isEmpty();
            answer.text = box.cancelled ? QString() : answers_.takeFirst();
            box.answer = answer.text;
        } else {
            answer.button = defaultButtonOf(request.style);
            box.button = answer.button;
        }
        shownBoxes_.append(box);
        return answer;
    });
    // Each request gets a printer with a file of its own: printed-1.pdf, printed-2.pdf and so on.
    // The count goes up when the printer is asked for, before anything is written, which is why
    // printedDocuments looks for each file.
    SetTopicPrinterSource([this] {
        auto printer = std::make_unique<vb::Printer>();
        printer->SetOutputFileName(
            printFolder_.filePath(QStringLiteral("printed-%1.pdf").arg(++printedCount_)));
        return printer;
    });
    // The windows are registered before the frame is shown, since the frame's load opens some of
    // them.
    registry_ = std::make_unique<vb::FormRegistry>(*frame_);
    registerWindows(*registry_);
    frame_->Show();
    // Every window of the program opens inside the frame, and a widget whose parent takes no
    // updates takes none either.
    if (painting_ == Painting::Unpainted)
        frame_->setUpdatesEnabled(false);
    // Lets the events queued by start-up run, so that a caller finds the windows settled when the
    // constructor returns.
    ui_driver::runPendingEvents();
}

WindowSession::~WindowSession() {
    // The windows go before the registry and the frame that hold them.
    registry_.reset();
    frame_.reset();
    // Taken out only after the windows are gone, so a box raised while they close is still
    // answered. After this no function holding the session's address is left behind. The earlier
    // responder is put back; the printer source is simply emptied.
    vb::setMessageBoxResponder(previousResponder_);
    SetTopicPrinterSource({});
}

KorvaneTreeIndex& WindowSession::contents() {
    auto* contents =
        registry_->form<KorvaneTreeIndex>(QString::fromLatin1(KorvaneTreeIndex::FormName));
    // The contents window may have been hidden since start-up. It is shown again before the tree
    // is used, because openPosition clicks in it.
    if (!contents->Visible()) {
        contents->Show();
        ui_driver::runPendingEvents();
    }
    return *contents;
}

// Positions count from 1, as the tree's nodes do. The tests run before the click, each with its
// own reason, so a position that is refused opens no topic window.
vb::Form* WindowSession::openPosition(int position, QString& error) {
    vb::TreeView& tree = contents().TreeView1();
    if (position < 1 || position > tree.NodeCount()) {
        error = QStringLiteral("position %1 is outside the contents (1 to %2)")
                    .arg(position)
                    .arg(tree.NodeCount());
        return nullptr;
    }
    const std::optional<contents::ContentsTarget> target = contents::dispatchPosition(position);
    if (!target) {
        error = QStringLiteral("position %1 (\"%2\") is a heading and opens no window")
                    .arg(position)
                    .arg(tree.Node(position).Text());
        return nullptr;
    }
    const QString name = target->window.toString();
    if (!registry_->isRegistered(name)) {
        error =
            QStringLiteral("position %1 opens %2, which is not built yet").arg(position).arg(name);
        return nullptr;
    }
    // The click goes through the tree, so the window opens by the same path as for a user. Whether
    // it did open is then learned from the registry, not from the click.
    tree.clickNode(tree.Node(position));
    ui_driver::runPendingEvents();
    vb::Form* window = registry_->loaded(name);
    if (window == nullptr)
        error = QStringLiteral("position %1 did not open %2").arg(position).arg(name);
    return window;
}

// The order matters: the name and sub-topic are tested, the window is shown, SubTopic is written,
// and only then is the window set up, so that the set-up runs with the chosen sub-topic in force.
vb::Form* WindowSession::openWindow(const QString& name, std::optional<int> subTopic,
                                    QString& error) {
    if (!registry_->isRegistered(name)) {
        error = QStringLiteral("no window is named \"%1\" (the windows: %2)")
                    .arg(name, registry_->names().join(QStringLiteral(", ")));
        return nullptr;
    }
    if (name == InputForm::formName()) {
        error = QStringLiteral("%1 opens from a value button: use --set").arg(name);
        return nullptr;
    }
    const contents::TopicRange* range = contents::topicRangeOfWindow(name);
    // A window with a contents range of five sub-topics takes 0 to 4. The test needs a range to
    // count by; a window without one gets its form number further down, from formNumberOf.
    if (subTopic && range != nullptr && (*subTopic < 0 || *subTopic >= range->subTopicCount())) {
        error = QStringLiteral("%1 has sub-topics 0 to %2, not %3")
                    .arg(name)
                    .arg(range->subTopicCount() - 1)
                    .arg(*subTopic);
        return nullptr;
    }
    // Followed, not held: a window may close itself as it opens, and is destroyed once the
    // pending events run.
    QPointer<vb::Form> window;
    // An error raised by loading or showing does not leave this function. If form() fails, the
    // pointer stays null, and the test after the pending events reports it.
    vb::skipOnError([&] {
        window = registry_->form(name);
        window->Show();
    });
    ui_driver::runPendingEvents();
    // A window that closed itself is either destroyed by now, which clears the pointer, or still
    // there but unloaded. Both count as not opened.
    if (window.isNull() || !window->isLoaded()) {
        error = QStringLiteral("%1 did not open, or closed itself as it opened").arg(name);
        return nullptr;
    }
    if (subTopic) {
        const std::optional<int> formNumber = formNumberOf(name, window);
        if (!formNumber) {
            error = QStringLiteral("%1 has no sub-topics").arg(name);
            return nullptr;
        }
        SubTopic[*formNumber] = *subTopic;
    }
    // The set-up, as the contents makes it after showing a topic's window.
    if (dynamic_cast<PublicMethods*>(window.data()) != nullptr) {
        // raiseAndSetUpCurrentForm takes no argument and works on CurrentForm, so this must be set
        // first.
        CurrentForm = window.data();
        contents::raiseAndSetUpCurrentForm();
        ui_driver::runPendingEvents();
    }
    // Asked anew because the set-up can close the window too; the pointer from before may no
    // longer stand for a loaded one.
    vb::Form* shown = registry_->loaded(name);
    if (shown == nullptr)
        error = QStringLiteral("%1 closed itself as it was set up").arg(name);
    return shown;
}

// The range's first position plus the current sub-topic. In a range from 39 to 43, sub-topic 2
// gives 41; sub-topic 6 would give 45, which lies past the range, so the result is 0.
int WindowSession::positionOf(vb::Form& window) const {
    const contents::TopicRange* range = contents::topicRangeOfWindow(window.Name());
    if (range == nullptr)
        return 0;
    const int position = range->first + SubTopic[range->formNumber];
    return position <= range->last ? position : 0;
}

// Answers for more windows than positionOf does: a topic window outside the contents ranges still
// has its own TopicNumber.
int WindowSession::subTopicOf(vb::Form& window) const {
    const std::optional<int> formNumber = formNumberOf(window.Name(), &window);
    return formNumber ? static_cast<int>(SubTopic[*formNumber]) : -1;
}

bool WindowSession::enterValue(vb::Form& window, int index, const QString& keys,
                               const QString& unit, QString& error) {
    return enterThroughDialog(window, index, keys, unit, false, error);
}

// Split at the first "=" and the last "@". In "1=4.7@kOhms" these stand at 1 and 5, so the index
// is "1", the keys are the 3 characters from 2, "4.7", and the unit is what follows 5. An "@"
// before the "=" falls into the index part, which then is no number.
bool WindowSession::enterWrittenValue(vb::Form& window, const QString& entry, QString& error) {
    const qsizetype equals = entry.indexOf(QLatin1Char('='));
    const qsizetype at = entry.lastIndexOf(QLatin1Char('@'));
    bool isIndex = false;
    const int index = entry.left(equals).toInt(&isIndex);
    // The test for a missing "=" is needed beside the number test: left(-1) returns the whole
    // string, so "5" alone would pass as an index.
    if (equals < 0 || !isIndex) {
        error = QStringLiteral("an entry is written index=keys or index=keys@unit: ") + entry;
        return false;
    }
    // A length of -1 takes everything to the end, for an entry without a unit.
    const QString keys = entry.mid(equals + 1, at < 0 ? -1 : at - equals - 1);
    const QString unit = at < 0 ? QString() : entry.mid(at + 1);
    return enterValue(window, index, keys, unit, error);
}

bool WindowSession::enterNegatedValue(vb::Form& window, int index, const QString& digits,
                                      QString& error) {
    return enterThroughDialog(window, index, digits, {}, true, error);
}

// False also when the button is missing, hidden or disabled, or when its click opens no dialog.
// The key's state is read before the cancel, which closes the dialog.
bool WindowSession::offersKeypadMinus(vb::Form& window, int index) {
    vb::CommandButton* button = buttonOf(window, QStringLiteral("SelectButton"), index);
    if (button == nullptr || !shownAndEnabled(*button) ||
        ui_driver::clickValueButton(window, index) == nullptr)
        return false;
    const InputForm* dialog = ui_driver::openInputForm();
    const bool offered = dialog != nullptr && dialog->Digits[InputForm::MinusKey].Enabled();
    ui_driver::cancel();
    // Drops the boxes this trial raised. It empties the whole list, so boxes wanted from earlier
    // steps must be taken before the call.
    takeShownBoxes();
    return offered;
}

// Opens the dialog by its value button, types the keys, presses the unit and then the keypad "-"
// where asked, and confirms. True means that the steps could be made, not that the field took the
// value; lastEntryCommitted_ tells that.
bool WindowSession::enterThroughDialog(vb::Form& window, int index, const QString& keys,
                                       const QString& unit, bool negateOnKeypad, QString& error) {
    // Tested before the dialog opens, so a value is never half typed. The code is shown with at
    // least four hexadecimal digits, as U+00e9.
    if (const std::optional<QChar> bad = ui_driver::untypeableCharacter(keys)) {
        error = QStringLiteral("character U+%1 of the value cannot be typed")
                    .arg(bad->unicode(), 4, 16, QLatin1Char('0'));
        return false;
    }
    vb::CommandButton* button = buttonOf(window, QStringLiteral("SelectButton"), index);
    if (button == nullptr || !shownAndEnabled(*button)) {
        error = QStringLiteral("%1 has no value button %2 shown").arg(window.Name()).arg(index);
        return false;
    }
    if (ui_driver::clickValueButton(window, index) == nullptr) {
        error = QStringLiteral("value button %1 of %2 opened no value-entry dialog")
                    .arg(index)
                    .arg(window.Name());
        return false;
    }
    if (painting_ == Painting::Unpainted) {
        if (InputForm* dialog = ui_driver::openInputForm())
            dialog->setUpdatesEnabled(false); // it may stand outside the frame
    }
    ui_driver::typeKeys(keys);
    if (!unit.isEmpty() && !ui_driver::pressUnit(unit)) {
        error = QStringLiteral("the value-entry dialog has no unit button \"%1\" to press for %2")
                    .arg(unit, keys);
        // The dialog must not stay open after a failed step, or it would be in the way of the next
        // one.
        ui_driver::cancel();
        return false;
    }
    if (negateOnKeypad && !ui_driver::pressKeypad(QStringLiteral("-"))) {
        error = QStringLiteral("the value-entry dialog of field %1 offers no \"-\" key").arg(index);
        ui_driver::cancel();
        return false;
    }
    // Set only from here on. An entry that failed earlier leaves the flag of the entry before it,
    // so the flag is to be read only after a result of true.
    lastEntryCommitted_ = false;
    const InputForm* dialog = ui_driver::openInputForm();
    if (dialog == nullptr) {
        lastEntryCommitted_ = true; // a key (Enter) took the entry already
        return true;
    }
    // Read before OK is clicked, since the dialog may be gone afterwards. OK on an empty box can
    // close the dialog without a value, and that must not count as committed.
    const bool boxHeldText = !dialog->InputValue->Text().isEmpty();
    ui_driver::confirm();
    // A dialog still open after OK has refused the entry. It is cancelled here, and the flag stays
    // false.
    if (ui_driver::openInputForm() != nullptr) {
        ui_driver::cancel(); // refused: the field keeps the value in force
        return true;
    }
    lastEntryCommitted_ = boxHeldText;
    return true;
}

bool WindowSession::clickTrigger(vb::Form& window, int index, QString& error) {
    vb::CommandButton* button = buttonOf(window, QStringLiteral("Trigger"), index);
    if (button == nullptr || !shownAndEnabled(*button)) {
        error = QStringLiteral("%1 has no action button %2 shown").arg(window.Name()).arg(index);
        return false;
    }
    // The control wraps a QPushButton, and the mouse event has to go to that inner widget.
    QTest::mouseClick(button->findChild<QPushButton*>(), Qt::LeftButton);
    ui_driver::runPendingEvents();
    return true;
}

// Buttons count from 1, the same numbers that a snapshot lists in toolbarButtons.
bool WindowSession::clickToolbarButton(int index, QString& error) {
    vb::Toolbar* toolbar = MainToolbar();
    if (toolbar == nullptr || index < 1 || index > toolbar->ButtonCount()) {
        error = QStringLiteral("the main toolbar has no button %1").arg(index);
        return false;
    }
    const vb::ToolbarButton& button = toolbar->Buttons(index);
    if (!button.Visible() || !button.Enabled()) {
        error = QStringLiteral("button %1 of the main toolbar is not shown").arg(index);
        return false;
    }
    // widgetForAction returns null when the toolbar holds no widget for the action, so the result
    // is tested before the click.
    QWidget* widget = toolbar->findChild<QToolBar*>()->widgetForAction(button.action());
    if (widget == nullptr) {
        error = QStringLiteral("button %1 of the main toolbar has no widget").arg(index);
        return false;
    }
    QTest::mouseClick(widget, Qt::LeftButton);
    ui_driver::runPendingEvents();
    return true;
}

void WindowSession::renderPictures(vb::Form& window) const {
    // At a quarter of the width and height: every drawing step runs as at full size, at the
    // same coordinates scaled, and the image has a sixteenth of the pixels to fill.
    const auto render = [](const vb::Picture& drawing) {
        const QSize size = drawing.size();
        // A picture of 400 by 300 is drawn at 100 by 75. The lower limit of 1 keeps one under 4
        // pixels wide or high from ending up with a size of 0. The image itself is dropped; only
        // the run of the drawing code counts.
        drawing.toImage(QSize(std::max(1, size.width() / 4), std::max(1, size.height() / 4)));
    };
    for (const vb::PictureBox* picture : window.findChildren<vb::PictureBox*>()) {
        if (picture->isVisibleTo(&window))
            render(picture->Image());
    }
    for (const vb::Chart* chart : window.findChildren<vb::Chart*>()) {
        if (chart->isVisibleTo(&window))
            render(chart->Image());
    }
}

// Goes by file number, so the sizes come in the order the printers were asked for. A printer that
// wrote no file is left out, and the list can be shorter than the count.
QList<qint64> WindowSession::printedDocuments() const {
    QList<qint64> sizes;
    for (int document = 1; document <= printedCount_; ++document) {
        const QFileInfo file(printFolder_.filePath(QStringLiteral("printed-%1.pdf").arg(document)));
        if (file.exists())
            sizes.append(file.size());
    }
    return sizes;
}

QList<ShownBox> WindowSession::takeShownBoxes() {
    QList<ShownBox> boxes;
    // The swap hands the boxes over and leaves the member empty in one step, so each box is
    // reported once.
    boxes.swap(shownBoxes_);
    return boxes;
}

QStringList workedLinesAfterEntries(int position, const QStringList& entries,
                                    const QStringList& pictures, QString& error) {
    // The session and its windows end with this function, so only strings are returned, never a
    // control.
    WindowSession session;
    vb::Form* window = session.openPosition(position, error);
    if (window == nullptr)
        return {};
    for (const QString& entry : entries) {
        // The first entry that cannot be made ends the run with no lines. An entry the dialog
        // itself refuses returns true and does not stop it; the field then keeps its value.
        if (!session.enterWrittenValue(*window, entry, error))
            return {};
    }
    QStringList lines;
    for (const QString& name : pictures) {
        // A picture the window does not have adds nothing and is no error. The lines follow the
        // order of `pictures`.
        if (const auto* picture = window->findChild<vb::PictureBox*>(name))
            lines << workedLines(*picture);
    }
    return lines;
}

} // namespace probe
