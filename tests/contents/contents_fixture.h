// What the contents-window tests share: small topic windows that log their calls, and a frame
// with the window registry holding the contents window and those topic windows.
#pragma once

#include "common/framework/public_methods.h"
#include "common/shared_state.h"
#include "contents/korvane_tree_index.h"
#include "tests/support/event_log.h"
#include "tests/support/form_fixture.h"

#include <QString>
#include <QStringList>

namespace contents::test {

// A stand-in for a topic or calculator window: logs its load ("L:name"), each Proc_1 with the
// SubTopic entry it would set itself up for ("P:name:3", or "P:name" without a form number)
// and its unload ("U:name"). Activating it makes it CurrentForm, as a topic window does.
class LoggingTopicWindow : public vb::Form, public PublicMethods {
    Q_OBJECT
public:
    static constexpr int NoFormNumber = -1;

    LoggingTopicWindow(const QString& name, int formNumber, vb::test::EventLog& log)
        : Form(name, Kind::Child)
        , formNumber_(formNumber)
        , log_(log) {}

    void Proc_1() override {
        if (formNumber_ == NoFormNumber)
            log_.add(QStringLiteral("P:") + Name());
        else
            log_.add(QStringLiteral("P:%1:%2").arg(Name()).arg(SubTopic[formNumber_]));
    }
    void results() override {}
    void TheoryButton() override {}

protected:
    void Form_Load() override { log_.add(QStringLiteral("L:") + Name()); }
    void Form_Activate() override { CurrentForm = this; }
    void Form_Unload(bool&) override { log_.add(QStringLiteral("U:") + Name()); }

private:
    int formNumber_;
    vb::test::EventLog& log_;
};

// The frame, shown, with the contents window reading indexFilePath and the topic windows
// "Conductor" (form number 2), "BasicElectronics" (3), "OhmsLaw" (8) and "DataAnalysis" (78),
// plus a calculator "TB_OhmsLaw". Every other topic window is not built: its positions open
// nothing.
class ContentsFixture : public vb::test::FormFixture {
public:
    explicit ContentsFixture(const QString& indexFilePath);

    // The contents window, loaded and shown.
    KorvaneTreeIndex& showContents();
    // The contents window, loaded but not shown.
    KorvaneTreeIndex& contentsWindow();
    // A registered window, loaded.
    vb::Form& window(const QString& name);
    bool isLoaded(const QString& name) const { return registry.isLoaded(name); }
    // Names of the loaded windows among the test windows, in registration order.
    QStringList loadedTopicWindows() const;
};

} // namespace contents::test
