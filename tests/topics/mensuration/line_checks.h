// A check the mensuration window tests share: pieces of text that a picture printed, where a
// line is printed in parts (a fraction and the text after it).
#pragma once

#include "platform/graphics/picture_box.h"
#include "tests/support/topic_fixture.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTest>

// Each expected piece appears somewhere in the picture's printed texts joined by blanks.
inline void verifyLineHas(const vb::PictureBox& picture, const QStringList& pieces) {
    const QString line = printedLine(picture);
    for (const QString& piece : pieces)
        QVERIFY2(line.contains(piece), qPrintable(piece + " in " + line));
}

// The ways a set of page texts writes π, each once, in the order first met: the word "pi", the
// sign π and every number that stands for it (3.14, 3.142, 3.1416, 3.1415927), not a result
// that reads as a multiple of π in exponent form (3.141593E+22).
inline QStringList piForms(const QStringList& texts) {
    static const QRegularExpression written(
        QStringLiteral("\\bpi\\b|π|(?<![\\d.])3\\.14\\d*(?![\\dE])"));
    QStringList forms;
    for (const QString& text : texts) {
        for (auto match = written.globalMatch(text); match.hasNext();) {
            const QString form = match.next().captured();
            if (!forms.contains(form))
                forms << form;
        }
    }
    return forms;
}
