// The frame-and-registry fixture of form tests.
#include "tests/support/form_fixture.h"

#include "tests/support/pending_events.h"

namespace vb::test {

// Shows the frame before a test adds forms; those from addLoggingForm share one log.
FormFixture::FormFixture() {
    frame.Show();
    runPendingEvents();
}

// Members go in reverse order, so the log outlives registry and frame.
FormFixture::~FormFixture() = default;

void FormFixture::addLoggingForm(const QString& name, vb::Form::Kind kind) {
    registry.add(name,
                 [this, name, kind] { return std::make_unique<LoggingForm>(name, kind, log); });
}

} // namespace vb::test
