// A frame with the main toolbar, the real contents window and value-entry dialog, and one
// topic window under its real name, opened as the user opens it: by clicking a contents node.
//
//     korvane::test::TopicFixture<DcVoltage> fixture;
//     DcVoltage& window = fixture.openPosition(44);      // DC voltage, sub-topic 0
//     QVERIFY(printedTexts(*window.Picture1).contains("Vout = 9.59V"));
#pragma once

#include "common/framework/kept_state.h"
#include "common/shared_state.h"
#include "contents/korvane_tree_index.h"
#include "platform/forms/command_button.h"
#include "platform/forms/message_box.h"
#include "platform/forms/toolbar.h"
#include "platform/forms/tree_view.h"
#include "platform/graphics/picture_box.h"
#include "shell/input_form.h"
#include "tests/support/form_fixture.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/test_output.h"
#include "tests/support/value_entry_fixture.h"

#include <QList>
#include <QPushButton>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <memory>
#include <optional>

namespace korvane::test {

template <typename Window>
class TopicFixture : public vb::test::FormFixture {
public:
    TopicFixture()
        : toolbar(new vb::Toolbar) {
        ResetSharedState();
        ResetKeptState();
        YScale = 1.0f;
        toolbar->SetName(QStringLiteral("Toolbar1"));
        for (int i = 1; i <= 7; ++i)
            toolbar->AddButton();
        frame.setToolbar(toolbar);
        registry.add(QString::fromLatin1(KorvaneTreeIndex::FormName),
                     KorvaneTreeIndex::factory(QStringLiteral(KORVANE_INDEX_FILE)));
        registry.add(InputForm::formName(), [] { return std::make_unique<InputForm>(); });
        registry.add(Window::formName(), [] { return std::make_unique<Window>(); });
    }
    ~TopicFixture() {
        for (const QString& name : {Window::formName(), InputForm::formName(),
                                    QString::fromLatin1(KorvaneTreeIndex::FormName)})
            registry.unload(name);
        vb::test::runPendingEvents();
        ResetSharedState();
        ResetKeptState();
    }
    TopicFixture(const TopicFixture&) = delete;
    TopicFixture& operator=(const TopicFixture&) = delete;

    // Clicks the contents node at the position, lets the events settle and returns the window.
    Window& openPosition(int position) {
        auto* contents = registry.template form<KorvaneTreeIndex>(
            QString::fromLatin1(KorvaneTreeIndex::FormName));
        contents->Show();
        vb::test::runPendingEvents();
        contents->TreeView1().clickNode(contents->TreeView1().Node(position));
        vb::test::runPendingEvents();
        return *registry.template form<Window>(Window::formName());
    }

    // Opens a window that no contents node opens at the sub-topic, as a caller that knows its
    // name does: sets its SubTopic entry, shows it (loading it the first time) and sets it up.
    Window& openByName(int subTopic) {
        SubTopic[Window::FormNumber] = static_cast<std::int16_t>(subTopic);
        const bool loaded = registry.isLoaded(Window::formName());
        auto* window = registry.template form<Window>(Window::formName());
        window->Show();
        vb::test::runPendingEvents();
        if (loaded)
            window->Proc_1();
        vb::test::runPendingEvents();
        return *window;
    }

    vb::Toolbar* toolbar;
};

// Clicks the button with the mouse, as the user does, and lets the events settle.
inline void clickButton(vb::CommandButton& button) {
    QTest::mouseClick(button.findChild<QPushButton*>(), Qt::LeftButton);
    vb::test::runPendingEvents();
}

// Enters `entry` for value field `index` of a window that holds it to a range. With
// `restrictedTo` given, the window's "Input range limited." box saying the value "has been
// restricted to" it is expected and answered; without, no box may show. False when the entry
// or the box did not go as expected.
inline bool enterLimitedValue(vb::Form& window, int index, const QString& entry,
                              const QString& restrictedTo) {
    vb::test::MessageBoxResponder boxes;
    if (!restrictedTo.isEmpty())
        boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                            QStringLiteral("Your input value is out of range and has been "
                                           "restricted to ") +
                                restrictedTo);
    const bool entered = vb::test::enterValue(window, index, entry);
    vb::test::runPendingEvents();
    return entered && boxes.allAnswered();
}

// Enters `entry`, a number with a fraction, for value field `index` of a window that holds
// the value as a whole number: the window's "Input not accepted." box saying it takes whole
// numbers only is expected and answered. False when the entry or the box did not go so.
inline bool enterRefusedFraction(vb::Form& window, int index, const QString& entry) {
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Input not accepted."), vb::vbOK,
                        QStringLiteral("This value is taken in whole numbers only"));
    const bool entered = vb::test::enterValue(window, index, entry);
    vb::test::runPendingEvents();
    return entered && boxes.allAnswered();
}

} // namespace korvane::test

// The texts a picture printed since it was last cleared, in order, and joined with blanks.
inline QStringList printedTexts(const vb::PictureBox& picture) {
    return picture.drawList().printedTexts();
}
inline QString printedLine(const vb::PictureBox& picture) {
    return printedTexts(picture).join(QLatin1Char(' '));
}

// What the first of `pictures` printed where it says "undefined"; nothing where none does. A
// result that has a value prints as a number.
inline std::optional<QString>
printedUndefined(std::initializer_list<const vb::PictureBox*> pictures) {
    for (const vb::PictureBox* picture : pictures) {
        const QString line = printedLine(*picture);
        if (line.contains(QStringLiteral("undefined")))
            return line;
    }
    return std::nullopt;
}

// The boxes, in logical units, of every text a picture printed exactly as `text`.
inline QList<QRectF> printedTextBoxes(const vb::PictureBox& picture, const QString& text) {
    QList<QRectF> boxes;
    for (const vb::TextShape& shape : picture.drawList().texts())
        if (shape.text == text)
            boxes.append(QRectF(shape.topLeft, QSizeF(shape.width, shape.height)));
    return boxes;
}

// An image of the widget, saved as <name>.png where test output is asked for (test_output.h).
inline bool saveScreenshot(QWidget& widget, const QString& name) {
    return korvane::test::saveTestImage(widget.grab().toImage(), name);
}
