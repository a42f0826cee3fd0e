// The topic-window fixture: frame, toolbar, shared-window stand-ins and value-entry hooks.
#include "tests/support/topic_base_fixture.h"

#include "common/framework/topic_window.h"
#include "common/shared_state.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/text_box.h"
#include "platform/forms/toolbar_button.h"
#include "platform/graphics/picture_box.h"
#include "shell/input_form.h"
#include "tests/support/pending_events.h"
#include "tests/support/test_topic_window.h"

namespace korvane::test {

namespace {

const QStringList SharedPanelNames = {QStringLiteral("CalcForm"), QStringLiteral("Theory"),
                                      QStringLiteral("Plotform")};

} // namespace

// Keeps a reference to the log, so the log has to outlive the window.
SharedWindowStub::SharedWindowStub(const QString& name, vb::test::EventLog& log)
    : Form(name, Kind::PopUp)
    , log_(log) {
    auto* picture = new vb::PictureBox(this);
    picture->SetName(QStringLiteral("Picture1"));
}

void SharedWindowStub::Form_Load() {
    log_.add(QStringLiteral("L:") + Name());
}

void SharedWindowStub::Form_Unload(bool& cancel) {
    Q_UNUSED(cancel);
    log_.add(QStringLiteral("U:") + Name());
}

// The references point into `base`, which the class declares first and so constructs first; moving
// it below them would bind them to an object not yet built.
TopicBaseFixture::TopicBaseFixture()
    : log(base.log)
    , frame(base.frame)
    , registry(base.registry)
    , toolbar(new vb::Toolbar) {
    toolbar->SetName(QStringLiteral("Toolbar1"));
    for (int i = 1; i <= 7; ++i)
        toolbar->AddButton();
    frame.setToolbar(toolbar);
    // `name` is captured by value because the factory runs after the loop variable is gone.
    for (const QString& name : SharedPanelNames)
        registry.add(name, [this, name] { return std::make_unique<SharedWindowStub>(name, log); });
    registry.add(InputForm::formName(), [] { return std::make_unique<InputForm>(); });
}

// The body runs before the members are destroyed, so queued events still find the frame and
// registry alive.
TopicBaseFixture::~TopicBaseFixture() {
    vb::test::runPendingEvents();
}

TestTopicWindow& TopicBaseFixture::openTestWindow(int subTopic) {
    const QString name = TestTopicWindow::windowName();
    if (!registry.isRegistered(name))
        registry.add(name, [] { return std::make_unique<TestTopicWindow>(); });
    // Has to be set before the window is loaded, since loading already sets up and draws the
    // sub-topic.
    SubTopic[TestTopicWindow::FormNumber] = subTopic;
    auto* window = registry.form<TestTopicWindow>(name);
    vb::test::runPendingEvents();
    return *window;
}

QString TopicBaseFixture::shownButtons() const {
    QStringList shown;
    // Toolbar buttons count from 1.
    for (int i = 1; i <= toolbar->ButtonCount(); ++i) {
        if (toolbar->Buttons(i).Visible())
            shown.append(QString::number(i));
    }
    return shown.join(QLatin1Char(' '));
}

void TopicBaseFixture::showAllButtons() {
    for (int i = 1; i <= toolbar->ButtonCount(); ++i)
        toolbar->Buttons(i).SetVisible(true);
}

// The value goes into the dialog before the caption is written, because the Change handler reads
// the number from the dialog. With no dialog loaded, just the field changes.
void TopicBaseFixture::commitEntry(vb::Label& field, const QString& valueText, const QString& caption) {
    if (InputForm* dialog = InputForm::loadedInstance())
        dialog->InputValue->SetText(valueText);
    field.SetCaptionAndRaiseChange(caption);
}

} // namespace korvane::test
