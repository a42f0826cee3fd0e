// A value entered with all its figures, and what its picture then does wrong around one long
// printed text: for the circuit pages' tests that keep such a text clear of the labels beside
// it, of the lines of the drawing and on the picture.
//
//     korvane::test::addLongValueColumns();  // in the _data function, then its rows
//     QFETCH(int, position);
//     Window& window = fixture.openPosition(position);
//     QCOMPARE(korvane::test::crowdingAfterEntry(window, *window.Picture1), QStringList());
#pragma once

#include "platform/forms/form.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/picture_layout.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/lines_through_texts.h"

#include <QString>
#include <QStringList>
#include <QTest>

namespace korvane::test {

// Entries as long as a field's text gets: shown "1.234568E+29..." and "1.234568E-29...".
inline const QString HugeEntry = QStringLiteral("123456789012345678901234567890");
inline const QString TinyEntry = QStringLiteral("0.0000000000000000000000000000123456789");

// Enters `entry` for value field `index`, answering the message box titled `boxTitle` that the
// entry raises (a range or a warning box); with no title, no box may show.
inline bool enterAnswering(vb::Form& window, int index, const QString& entry,
                           const QString& boxTitle) {
    vb::test::MessageBoxResponder boxes;
    if (!boxTitle.isEmpty())
        boxes.expectMessage(boxTitle, vb::vbOK);
    const bool entered = vb::test::enterValue(window, index, entry);
    vb::test::runPendingEvents();
    return entered && boxes.allAnswered() && (!boxTitle.isEmpty() || boxes.shown().isEmpty());
}

// What is wrong around `text` on the picture: not printed, printed over one of `apart`, off
// the picture, or (when `lines`) run through by a line of the drawing.
inline QStringList crowdingOf(const vb::PictureBox& picture, const QString& text,
                              const QStringList& apart, bool lines) {
    if (textInks(picture, text).isEmpty())
        return {text + QStringLiteral(" not printed")};
    QStringList faults;
    for (const QString& other : apart) {
        if (textsOverlap(picture, text, other))
            faults << text + QStringLiteral(" over ") + other;
    }
    if (shapesOffThePicture(picture).contains(text))
        faults << text + QStringLiteral(" off the picture");
    if (lines)
        faults << linesThroughTexts(picture, {text});
    return faults;
}

// The columns of a table of such entries: the contents position, the field and its entry, the
// title of the box the entry raises (or none), the long text to look at, the texts it must stand
// apart from and whether no line may run through it.
inline void addLongValueColumns() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("apart");
    QTest::addColumn<bool>("lines");
}

// Enters the current row's entry in the window opened at its position, and tells what is then
// wrong around its long text on the picture.
inline QStringList crowdingAfterEntry(vb::Form& window, const vb::PictureBox& picture) {
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QString, box);
    QFETCH(QString, value);
    QFETCH(QStringList, apart);
    QFETCH(bool, lines);
    if (!enterAnswering(window, index, entry, box))
        return {QStringLiteral("the entry or its box did not go as expected")};
    return crowdingOf(picture, value, apart, lines);
}

} // namespace korvane::test
