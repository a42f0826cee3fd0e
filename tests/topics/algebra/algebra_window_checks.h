// What the algebra window tests share: the toolbar's "Show calculations." as the user presses
// it, a manual resize, and the check that a picture shows given texts.
#pragma once

#include "common/framework/toolbar_action.h"
#include "platform/forms/form.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/pending_events.h"
#include "tests/support/topic_fixture.h"

#include <QPointF>
#include <QStringList>
#include <QTest>

namespace algebra_test {

constexpr int ShowCalculationsButton = 4;

inline void showCalculations() {
    ToolbarAction(ShowCalculationsButton);
    vb::test::runPendingEvents();
}

// The user drags the window to another width, which redraws it.
inline void resizeBy(vb::Form& window, double twips) {
    window.SetWidth(window.Width() + twips);
    vb::test::runPendingEvents();
}

// The texts of `expected` that the picture does not show, as a message; empty when all show.
inline QString missingTexts(const vb::PictureBox& picture, const QStringList& expected) {
    const QStringList texts = printedTexts(picture);
    QStringList missing;
    for (const QString& text : expected) {
        if (!texts.contains(text))
            missing.append(text);
    }
    if (missing.isEmpty())
        return {};
    return QStringLiteral("missing: ") + missing.join(QStringLiteral(" | ")) +
           QStringLiteral("\nshown: ") + texts.join(QStringLiteral(" | "));
}

// Where the picture printed `text` (its top-left corner, in the picture's logical units);
// (-1, -1) when it did not.
inline QPointF placeOf(const vb::PictureBox& picture, const QString& text) {
    for (const vb::TextShape& shape : picture.drawList().texts()) {
        if (shape.text == text)
            return shape.topLeft;
    }
    return {-1, -1};
}

} // namespace algebra_test

#define ALGEBRA_VERIFY_SHOWS(picture, expected)                                                    \
    do {                                                                                           \
        const QString missing = algebra_test::missingTexts(picture, expected);                     \
        QVERIFY2(missing.isEmpty(), qPrintable(missing));                                          \
    } while (false)
