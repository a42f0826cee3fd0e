// The developer tools' Korvane process: start-up, contents positions, value entry, triggers.
#include "tools/probe/window_session.h"

#include "app/window_list.h"
#include "contents/contents_dispatch.h"
#include "contents/korvane_tree_index.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/text_box.h"
#include "platform/forms/tree_view.h"
#include "shell/input_form.h"
#include "shell/mdi_form1.h"
#include "tests/support/pending_events.h"
#include "tests/support/value_entry_fixture.h"

#include <QPushButton>
#include <QTest>

namespace probe {

namespace {

vb::CommandButton* buttonOf(vb::Form& window, const QString& arrayName, int index) {
    const auto buttons = window.findChildren<vb::CommandButton*>(arrayName);
    for (vb::CommandButton* button : buttons) {
        if (button->Index() == index)
            return button;
    }
    return nullptr;
}

bool shownAndEnabled(const vb::CommandButton& button) {
    return button.isVisibleTo(button.window()) && button.Enabled();
}

} // namespace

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
    if (group >= groups.size())
        return vb::vbOK;
    const QList<int>& buttons = groups[group];
    const int choice = (style >> 8) & 0x03;
    return buttons[std::min<qsizetype>(choice, buttons.size() - 1)];
}

WindowSession::WindowSession()
    : frame_(std::make_unique<MDIForm1>()) {
    previousResponder_ = vb::setMessageBoxResponder([this](const vb::MessageBoxRequest& request) {
        ShownBox box;
        box.isInput = request.kind == vb::MessageBoxRequest::Kind::Input;
        box.title = request.title;
        box.prompt = request.prompt;
        vb::MessageBoxAnswer answer;
        if (box.isInput) {
            answer.text = request.defaultText;
            box.answer = request.defaultText;
        } else {
            answer.button = defaultButtonOf(request.style);
            box.button = answer.button;
        }
        shownBoxes_.append(box);
        return answer;
    });
    registry_ = std::make_unique<vb::FormRegistry>(*frame_);
    registerWindows(*registry_);
    frame_->Show();
    vb::test::runPendingEvents();
}

WindowSession::~WindowSession() {
    // The windows go before the registry and the frame that hold them.
    registry_.reset();
    frame_.reset();
    vb::setMessageBoxResponder(previousResponder_);
}

KorvaneTreeIndex& WindowSession::contents() {
    auto* contents =
        registry_->form<KorvaneTreeIndex>(QString::fromLatin1(KorvaneTreeIndex::FormName));
    if (!contents->Visible()) {
        contents->Show();
        vb::test::runPendingEvents();
    }
    return *contents;
}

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
    tree.clickNode(tree.Node(position));
    vb::test::runPendingEvents();
    vb::Form* window = registry_->loaded(name);
    if (window == nullptr)
        error = QStringLiteral("position %1 did not open %2").arg(position).arg(name);
    return window;
}

bool WindowSession::enterValue(vb::Form& window, int index, const QString& keys,
                               const QString& unit, QString& error) {
    vb::CommandButton* button = buttonOf(window, QStringLiteral("SelectButton"), index);
    if (button == nullptr || !shownAndEnabled(*button)) {
        error = QStringLiteral("%1 has no value button %2 shown").arg(window.Name()).arg(index);
        return false;
    }
    if (vb::test::clickValueButton(window, index) == nullptr) {
        error = QStringLiteral("value button %1 of %2 opened no value-entry dialog")
                    .arg(index)
                    .arg(window.Name());
        return false;
    }
    vb::test::typeKeys(keys);
    if (!unit.isEmpty() && !vb::test::pressUnit(unit)) {
        error = QStringLiteral("the value-entry dialog has no unit button \"%1\" to press for %2")
                    .arg(unit, keys);
        vb::test::cancel();
        return false;
    }
    lastEntryCommitted_ = false;
    const InputForm* dialog = vb::test::openInputForm();
    if (dialog == nullptr) {
        lastEntryCommitted_ = true; // a key (Enter) took the entry already
        return true;
    }
    const bool boxHeldText = !dialog->InputValue->Text().isEmpty();
    vb::test::confirm();
    if (vb::test::openInputForm() != nullptr) {
        vb::test::cancel(); // refused: the field keeps the value in force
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
    QTest::mouseClick(button->findChild<QPushButton*>(), Qt::LeftButton);
    vb::test::runPendingEvents();
    return true;
}

QList<ShownBox> WindowSession::takeShownBoxes() {
    QList<ShownBox> boxes;
    boxes.swap(shownBoxes_);
    return boxes;
}

} // namespace probe
