// What a form test needs: a frame with its window registry, shown, and a log that test
// forms write their events into.
//
//     vb::test::FormFixture fixture;           // frame shown, registry installed
//     fixture.registry.add("c1", [&] { return std::make_unique<LoggingForm>(...); });
//     fixture.registry.form("c1")->Show();
//     vb::test::runPendingEvents();
#pragma once

#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/mdi_form.h"
#include "tests/support/event_log.h"

#include <memory>

namespace vb::test {

// A form that records its events in a log: "L:name" load, "A:" activate, "D:" deactivate,
// "R:" resize, "Q:" query unload, "U:" unload.
class LoggingForm : public vb::Form {
    Q_OBJECT
public:
    LoggingForm(const QString& name, Kind kind, EventLog& log)
        : Form(name, kind)
        , log_(log) {}

    bool logResize = false; // resizes are many; tests that count them switch this on
    bool cancelUnload = false;

protected:
    void Form_Load() override { log_.add(QStringLiteral("L:") + Name()); }
    void Form_Activate() override { log_.add(QStringLiteral("A:") + Name()); }
    void Form_Deactivate() override { log_.add(QStringLiteral("D:") + Name()); }
    void Form_Resize() override {
        if (logResize)
            log_.add(QStringLiteral("R:") + Name());
    }
    void Form_QueryUnload(bool& cancel, UnloadMode) override {
        log_.add(QStringLiteral("Q:") + Name());
        cancel = cancelUnload;
    }
    void Form_Unload(bool&) override { log_.add(QStringLiteral("U:") + Name()); }

private:
    EventLog& log_;
};

class FormFixture {
public:
    // Shows the frame and lets the platform settle.
    FormFixture();
    ~FormFixture();

    // Registers a logging form under its name.
    void addLoggingForm(const QString& name, vb::Form::Kind kind);

    EventLog log;
    vb::MdiForm frame;
    vb::FormRegistry registry{frame};
};

} // namespace vb::test
