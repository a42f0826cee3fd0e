// Answers the program's message and input boxes in a test, in the order the test expects
// them. A box the test did not expect, or one that differs from the next expected box,
// fails the test (and is answered with Cancel so that nothing waits); boxes still expected
// when the responder goes fail the test too.
//
//     vb::test::MessageBoxResponder boxes;
//     boxes.expectMessage("Input changed.", vb::vbOK);
//     dialog.commit();
//     QVERIFY(boxes.allAnswered());
#pragma once

#include "platform/forms/message_box.h"

#include <QString>
#include <QStringList>
#include <deque>

namespace vb::test {

class MessageBoxResponder {
public:
    MessageBoxResponder();
    ~MessageBoxResponder();
    MessageBoxResponder(const MessageBoxResponder&) = delete;
    MessageBoxResponder& operator=(const MessageBoxResponder&) = delete;

    // The next box is a message box with this title (and, when prompt is given, a prompt
    // that contains it); it is answered with the button.
    void expectMessage(const QString& title, int button, const QString& prompt = {});
    // The next box is an input box with this title; it is answered with the text.
    void expectInput(const QString& title, const QString& answer, const QString& prompt = {});

    bool allAnswered() const { return expected_.empty(); }
    // Every box shown so far, as "title: prompt".
    const QStringList& shown() const { return shown_; }

private:
    struct Expected {
        vb::MessageBoxRequest::Kind kind;
        QString title;
        QString prompt;
        vb::MessageBoxAnswer answer;
    };

    vb::MessageBoxAnswer answer(const vb::MessageBoxRequest& request);

    std::deque<Expected> expected_;
    QStringList shown_;
    vb::MessageBoxResponder previous_;
};

} // namespace vb::test
