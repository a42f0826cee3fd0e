// The value-entry fixture: a topic window's value pairs, and the frame that holds it.
#include "tests/support/value_entry_fixture.h"

#include "common/framework/value_entry.h"
#include "common/shared_state.h"
#include "platform/forms/form_registry.h"
#include "platform/values/val.h"
#include "shell/input_form.h"
#include "tests/support/pending_events.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace vb::test {

// ---- the window ----

ValueEntryWindow::ValueEntryWindow(int pairs)
    : vb::Form(formName(), Kind::Child) {
    SetCaption(QStringLiteral("VALUE ENTRY TEST"));
    // The pairs stand side by side at steps of 1440 and are 1455 wide, so neighbours share 15
    // units: pair 0 ends at 1575 and pair 1 starts at 1560.
    for (int i = 0; i < pairs; ++i) {
        auto* button = SelectButton.add(new vb::CommandButton(this));
        button->SetName(QStringLiteral("SelectButton"));
        button->Move(120 + 1440 * i, 120, 1455, 375);
        auto* label = InputLabel.add(new vb::Label(this));
        label->SetName(QStringLiteral("InputLabel"));
        label->Move(120 + 1440 * i, 600, 1455, 375);
    }
    SelectButton.connect(&vb::CommandButton::Click, this,
                         [this](int index) { SelectButton_Click(index); });
    InputLabel.connect(&vb::Label::Change, this, [this](int index) { InputLabel_Change(index); });
    // The three lists are as long as the control arrays, so one index serves them all; at() throws
    // for an index beyond the pairs.
    keywords_.resize(static_cast<std::size_t>(pairs));
    values_.resize(static_cast<std::size_t>(pairs));
    limits_.resize(static_cast<std::size_t>(pairs));
}

// Changes are ignored from the start, until a value button is clicked.
void ValueEntryWindow::Form_Load() {
    IgnoreInputChange = True;
    Move(0, 0, 9000, 2000);
}

void ValueEntryWindow::setInput(int index, const QString& symbol, const QString& keyword,
                                float value, const QString& fieldText) {
    const auto i = static_cast<std::size_t>(index);
    keywords_.at(i) = keyword;
    values_.at(i) = value;
    SelectButton[index].SetCaption(symbol);
    // The flag is saved and put back, not simply cleared, so setting an input up in the middle of
    // an entry does not alter whether the next change counts.
    const std::int16_t ignoring = IgnoreInputChange;
    IgnoreInputChange = True;
    InputLabel[index].SetCaption(fieldText);
    IgnoreInputChange = ignoring;
}

void ValueEntryWindow::setLimit(int index, double limit, std::int16_t mode) {
    limits_.at(static_cast<std::size_t>(index)) = Limit{limit, mode};
}

// The shared pointers and the keyword must be in place before the dialog opens, as they say which
// window, field and quantity the entry belongs to. Changes are ignored while it opens and accepted
// from then on, so the commit reaches InputLabel_Change().
void ValueEntryWindow::SelectButton_Click(int index) {
    CurrentForm = this;
    IgnoreInputChange = True;
    CurrentInputLabel = &InputLabel[index];
    InputType = keywords_.at(static_cast<std::size_t>(index));
    OpenInputForm(InputType, static_cast<std::int16_t>(index));
    IgnoreInputChange = False;
}

void ValueEntryWindow::InputLabel_Change(int index) {
    if (IgnoreInputChange != False)
        return;
    const auto i = static_cast<std::size_t>(index);
    dialogLoadedAtLastChange_ = InputForm::loadedInstance() != nullptr;
    // Each step has its own error guard: text that does not convert leaves the old value standing,
    // and the limit and the redraw still run.
    vb::skipOnError([&] { values_.at(i) = vb::CSng(InputFormValue()); });
    if (const auto& limit = limits_.at(i))
        vb::skipOnError([&] { LimitInput(values_.at(i), limit->limit, limit->mode); });
    vb::skipOnError([this] { results(); });
}

// Leaves the flag at True, so one click on a value button lets one change through: the click
// clears it, the change lands here, and later changes are ignored until the next click.
void ValueEntryWindow::results() {
    IgnoreInputChange = False;
    ++resultsCount_;
    IgnoreInputChange = True;
}

// ---- the fixture ----

ValueEntryFixture::ValueEntryFixture(int pairs) {
    // State left by an earlier test is cleared before a window can read it.
    ResetSharedState();
    host.registry.add(InputForm::formName(), [] { return std::make_unique<InputForm>(); });
    host.registry.add(ValueEntryWindow::formName(),
                      [pairs] { return std::make_unique<ValueEntryWindow>(pairs); });
    host.registry.form(ValueEntryWindow::formName())->Show();
    runPendingEvents();
}

// The shared state is reset last because SelectButton_Click() stored pointers to the window and
// its field there; by then both forms are unloaded and their queued events have run.
ValueEntryFixture::~ValueEntryFixture() {
    host.registry.unload(InputForm::formName());
    host.registry.unload(ValueEntryWindow::formName());
    runPendingEvents();
    ResetSharedState();
}

ValueEntryWindow& ValueEntryFixture::window() {
    return *host.registry.form<ValueEntryWindow>(ValueEntryWindow::formName());
}

} // namespace vb::test
