// What a topic-window test needs: the frame with the main toolbar's seven buttons and the
// window registry, stand-ins for the shared pop-up windows (CalcForm, Theory, Plotform and
// InputForm, each with a picture Picture1 and a value box InputValue) that log when they load
// and unload, and value-entry hooks that record each opening and range check.
//
//     korvane::test::TopicFixture fixture;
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

// A shared pop-up window's stand-in: logs "L:name" when it loads and "U:name" when it unloads.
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

class TopicFixture {
public:
    TopicFixture();
    ~TopicFixture();
    TopicFixture(const TopicFixture&) = delete;
    TopicFixture& operator=(const TopicFixture&) = delete;

    // Registers the test topic window (once) with SubTopic of its number set to `subTopic`,
    // loads it (which sets it up and draws it) and lets the queued activation run.
    TestTopicWindow& openTestWindow(int subTopic = 0);
    // The shown toolbar buttons by index, blank-separated ("3 5 6 7"; empty when none).
    QString shownButtons() const;
    void showAllButtons();
    // Confirms an entry as the value-entry dialog does: loads the dialog, puts `valueText`
    // (the number in base units) into its value box and writes `caption` into the field,
    // raising its Change.
    void confirmEntry(vb::Label& field, const QString& valueText, const QString& caption);

    vb::test::FormFixture base;
    vb::test::EventLog& log;
    vb::MdiForm& frame;
    vb::FormRegistry& registry;
    vb::Toolbar* toolbar;
    QStringList openedEntries; // "keyword index" per opening of the value-entry dialog
    QStringList limitChecks;   // "value limit mode" per range check
};

} // namespace korvane::test
