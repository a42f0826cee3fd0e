// The test responder for message and input boxes.
#include "tests/support/message_box_responder.h"

#include <QTest>

namespace vb::test {

// Installs a handler for the program's boxes and matches each request against a first-in,
// first-out queue of expected ones. The handler captures this, so the destructor puts the previous
// one back before the queue is gone; nested responders must end in reverse order. Mismatches go
// through qFail, which records the failure but does not leave the function.
MessageBoxResponder::MessageBoxResponder() {
    previous_ = vb::setMessageBoxResponder(
        [this](const vb::MessageBoxRequest& request) { return answer(request); });
}

MessageBoxResponder::~MessageBoxResponder() {
    vb::setMessageBoxResponder(previous_);
    if (!expected_.empty()) {
        const QString message = QStringLiteral("%1 expected box(es) never shown, the first \"%2\"")
                                    .arg(expected_.size())
                                    .arg(expected_.front().title);
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    }
}

void MessageBoxResponder::expectMessage(const QString& title, int button, const QString& prompt) {
    expected_.push_back({vb::MessageBoxRequest::Kind::Message, title, prompt, {button, {}}});
}

void MessageBoxResponder::expectInput(const QString& title, const QString& answer,
                                      const QString& prompt) {
    expected_.push_back({vb::MessageBoxRequest::Kind::Input, title, prompt, {vb::vbOK, answer}});
}

vb::MessageBoxAnswer MessageBoxResponder::answer(const vb::MessageBoxRequest& request) {
    // Recorded before matching, so shown() lists refused boxes too.
    shown_.append(request.title + QStringLiteral(": ") + request.prompt);
    const vb::MessageBoxAnswer refuse{vb::vbCancel, {}};
    if (expected_.empty()) {
        const QString message =
            QStringLiteral("unexpected box \"%1\": %2").arg(request.title, request.prompt);
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
        return refuse;
    }
    // Used up even on a mismatch: with A then B expected and only B shown, A is dropped and B is
    // reported as never shown.
    const Expected next = expected_.front();
    expected_.pop_front();
    // An empty expected prompt accepts whatever text the box has.
    if (next.kind != request.kind || next.title != request.title ||
        (!next.prompt.isEmpty() && !request.prompt.contains(next.prompt))) {
        const QString message = QStringLiteral("box \"%1\": %2 shown where \"%3\" was expected")
                                    .arg(request.title, request.prompt, next.title);
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
        return refuse;
    }
    return next.answer;
}

} // namespace vb::test
