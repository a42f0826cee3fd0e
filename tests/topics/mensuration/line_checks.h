// A check the mensuration window tests share: pieces of text that a picture printed, where a
// line is printed in parts (a fraction and the text after it).
#pragma once

#include "platform/graphics/picture_box.h"
#include "tests/support/topic_fixture.h"

#include <QStringList>
#include <QTest>

// Each expected piece appears somewhere in the picture's printed texts joined by blanks.
inline void verifyLineHas(const vb::PictureBox& picture, const QStringList& pieces) {
    const QString line = printedLine(picture);
    for (const QString& piece : pieces)
        QVERIFY2(line.contains(piece), qPrintable(piece + " in " + line));
}
