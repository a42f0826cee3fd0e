// Checks the arithmetic window tests share: the texts a picture printed, and the action
// buttons of a window whose first button opens the equation editor.
#pragma once

#include "platform/forms/command_button.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/topic_fixture.h"

#include <QStringList>
#include <QTest>

// Every expected text is among the texts the picture printed, a text listed twice printed
// twice at least.
inline void verifyShows(const vb::PictureBox& picture, const QStringList& expected) {
    const QStringList texts = printedTexts(picture);
    for (const QString& text : expected)
        QVERIFY2(texts.count(text) >= expected.count(text),
                 qPrintable(text + " in " + texts.join(" | ")));
}

// None of the texts is printed more often than `shown` lists it: a text not in `shown` not at
// all, one listed once not twice ("= 1" of the index 0 without a value line under it).
inline void verifyAbsent(const vb::PictureBox& picture, const QStringList& absent,
                         const QStringList& shown = {}) {
    const QStringList texts = printedTexts(picture);
    for (const QString& text : absent)
        QVERIFY2(texts.count(text) <= shown.count(text),
                 qPrintable(text + " in " + texts.join(" | ")));
}

// The first action button reads "Equation Editor"; the second is shown only where said; the
// third never.
template <typename Window>
void verifyEditorButtons(const Window& window, bool secondShown = false) {
    QVERIFY(window.Trigger[0].Visible());
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Equation Editor"));
    QCOMPARE(window.Trigger[1].Visible(), secondShown);
    QVERIFY(!window.Trigger[2].Visible());
}
