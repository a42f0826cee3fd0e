// What a topic-window test needs: the frame with the main toolbar's seven buttons and the
// window registry, the real value-entry dialog InputForm, and stand-ins for the shared panels
// (CalcForm, Theory and Plotform, each with a picture Picture1) that log when they load and
// unload. The dialog is worked with the driver of value_entry_fixture.h.
//
//     korvane::test::TopicBaseFixture fixture;
//     fixture.registry.add("TestTopic", [&] { return std::make_unique<TestTopicWindow>(...); });
//     auto* window = fixture.registry.form<TestTopicWindow>("TestTopic");
//     QCOMPARE(fixture.shownButtons(), "1 2 3 4 5 6 7");
#pragma once

#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/toolbar.h"
#include "tests/support/form_fixture.h"

#include <QString>
#include <QStringList>

namespace korvane::test {

class TestTopicWindow;

// A shared panel's stand-in: logs "L:name" when it loads and "U:name" when it unloads.
class SharedWindowStub : public vb::Form {
    Q_OBJECT
public:
    SharedWindowStub(const QString& name, vb::test::EventLog& log);

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    vb::test::EventLog& log_;
};

class TopicBaseFixture {
public:
    TopicBaseFixture();
    ~TopicBaseFixture();
    TopicBaseFixture(const TopicBaseFixture&) = delete;
    TopicBaseFixture& operator=(const TopicBaseFixture&) = delete;

    // Registers the test topic window (once) with SubTopic of its number set to `subTopic`,
    // loads it (which sets it up and draws it) and lets the queued activation run.
    TestTopicWindow& openTestWindow(int subTopic = 0);
    // The shown toolbar buttons by index, blank-separated ("3 5 6 7"; empty when none).
    QString shownButtons() const;
    void showAllButtons();
    // Commits an entry as the value-entry dialog's commit does, with a value the dialog itself
    // would not let through: the open dialog's value box holds `valueText` (the number in base
    // units) and `caption` is written into the field, raising its Change.
    void commitEntry(vb::Label& field, const QString& valueText, const QString& caption);

    vb::test::FormFixture base;
    vb::test::EventLog& log;
    vb::MdiForm& frame;
    vb::FormRegistry& registry;
    vb::Toolbar* toolbar;
};

} // namespace korvane::test
