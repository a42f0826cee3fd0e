// Entering values with all their figures and reading what that does to a picture's layout: for
// the tests that keep long values clear of the wires, symbols and texts beside them.
#pragma once

#include "platform/forms/form.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/pending_events.h"
#include "tests/support/picture_layout.h"
#include "tests/support/value_entry_fixture.h"

#include <QString>
#include <QStringList>

namespace korvane::test {

// A value as wide as a field's text gets, huge ("1.234568E+29") and tiny ("1.234568E-29").
inline QString fullFigureHuge() {
    return QStringLiteral("123456789012345678901234567890");
}
inline QString fullFigureTiny() {
    return QStringLiteral("0.0000000000000000000000000000123456789");
}

// Enters each "index=text" through the value-entry dialog, a text starting with "-" made
// negative with the keypad's "-" key. False when an entry is not taken.
inline bool enterEntries(vb::Form& window, const QStringList& entries) {
    for (const QString& entry : entries) {
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        const int index = entry.left(equals).toInt();
        const QString text = entry.mid(equals + 1);
        const bool entered = text.startsWith(QLatin1Char('-'))
                                 ? vb::test::enterNegatedValue(window, index, text.mid(1))
                                 : vb::test::enterValue(window, index, text);
        if (!entered)
            return false;
        vb::test::runPendingEvents();
    }
    return true;
}

// What is wrong with the picture's layout: shapes off it, texts over each other and lines
// through texts, each with what it concerns; `overprints` are texts drawn twice in one place
// on purpose ("R Equiv / R Equiv").
inline QStringList fullFigureLayoutFaults(const vb::PictureBox& picture,
                                          const QStringList& overprints = {}) {
    QStringList faults;
    for (const QString& shape : shapesOffThePicture(picture))
        faults << shape + QStringLiteral(" off the picture");
    for (const QString& pair : textsOverEachOther(picture)) {
        if (!overprints.contains(pair))
            faults << pair;
    }
    faults << linesThroughGlyphRows(picture);
    return faults;
}

} // namespace korvane::test
