// What the editor tests share: the program's own window list in a session, an editor opened
// as the main window's "Editors and Programming" menu opens it, and the message boxes shown.
#pragma once

#include "platform/forms/form_registry.h"
#include "platform/forms/label.h"
#include "platform/script/script_engine.h"
#include "shell/mdi_form1.h"
#include "shell/menu_array.h"
#include "tests/support/pending_events.h"
#include "tools/probe/window_session.h"

#include <QAction>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <cmath>

namespace editor_test {

// Where the label's text is not in the middle of its box, as it shows on screen: the margins
// of its ink left and right, and above and below, differ by more than four pixels (a leading
// blank, as in " =  2560", moves the ink a little right), or it shows no text; empty when it
// is centred.
inline QString offCentre(vb::Label& label) {
    const QImage image = label.grab().toImage();
    const QRgb background = image.pixel(image.width() / 2, 1);
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    // The border's pixel at each edge is left out.
    for (int y = 2; y < image.height() - 2; ++y) {
        for (int x = 2; x < image.width() - 2; ++x) {
            if (image.pixel(x, y) == background)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return QStringLiteral("\"%1\" shows no text").arg(label.Caption());
    const int leftMargin = left;
    const int rightMargin = image.width() - 1 - right;
    const int topMargin = top;
    const int bottomMargin = image.height() - 1 - bottom;
    if (std::abs(leftMargin - rightMargin) <= 4 && std::abs(topMargin - bottomMargin) <= 4)
        return {};
    return QStringLiteral("\"%1\" stands %2 px from the left, %3 from the right, %4 from the "
                          "top and %5 from the bottom")
        .arg(label.Caption())
        .arg(leftMargin)
        .arg(rightMargin)
        .arg(topMargin)
        .arg(bottomMargin);
}

// The boxes shown since the last call, as "title: prompt".
inline QStringList shownBoxes(probe::WindowSession& session) {
    QStringList boxes;
    for (const probe::ShownBox& box : session.takeShownBoxes())
        boxes.append(box.title + QStringLiteral(": ") + box.prompt);
    return boxes;
}

// Chooses item `item` of the editors menu and returns the window it loaded, or nullptr when
// the item is disabled or opened nothing.
template <typename Editor>
Editor* openFromMenu(probe::WindowSession& session, int item, const QString& name) {
    MDIForm1& frame = session.frame();
    frame.updateMenuAvailability();
    if (!frame.editor->Enabled(item))
        return nullptr;
    frame.editor->action(item)->trigger();
    vb::test::runPendingEvents();
    return qobject_cast<Editor*>(session.registry().loaded(name));
}

// Types into a text box's editor with key events, as a user does.
template <typename Box>
void typeInto(Box& box, const QString& text) {
    auto* editor = box.template findChild<QLineEdit*>();
    QVERIFY(editor != nullptr);
    QTest::keyClicks(editor, text);
}

// The shown text reads as the expression's value to the significant digits it shows.
inline void expectSameNumber(const QString& shown, const QString& expression) {
    vb::ScriptEngine engine;
    const double value = engine.Eval(expression).toDouble();
    bool read = false;
    const double number = QString(shown).remove(QLatin1Char(' ')).toDouble(&read);
    QVERIFY2(read, qPrintable(shown));
    QString digits = shown.section(QLatin1Char('E'), 0, 0);
    digits.remove(QLatin1Char('-')).remove(QLatin1Char('.')).remove(QLatin1Char(' '));
    while (digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    const double tolerance = std::pow(10.0, 1 - static_cast<int>(digits.size())) * std::abs(value);
    QVERIFY2(std::abs(number - value) <= tolerance,
             qPrintable(QStringLiteral("%1 for %2").arg(shown).arg(value, 0, 'g', 17)));
}

} // namespace editor_test
