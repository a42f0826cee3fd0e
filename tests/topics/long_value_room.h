// Whether a value printed with all its figures can be read where its drawing puts it: for the
// tests that give a long value room beside the labels and lines around it.
#pragma once

#include "platform/graphics/picture_box.h"
#include "tests/support/picture_layout.h"
#include "tests/topics/lines_through_texts.h"

#include <QString>
#include <QStringList>

namespace korvane::test {

// Why `value` cannot be read on the picture: it is not printed, it runs off the picture, a line
// runs through it, or it lies over `beside` (when one is named). Empty when it reads clearly.
inline QStringList longValueFaults(const vb::PictureBox& picture, const QString& value,
                                   const QString& beside = {}) {
    if (textInks(picture, value).isEmpty())
        return {value + QStringLiteral(" is not printed")};
    QStringList faults;
    if (shapesOffThePicture(picture).contains(value))
        faults << value + QStringLiteral(" off the picture");
    faults << linesThroughTexts(picture, {value});
    if (!beside.isEmpty() && !textsApart(picture, value, beside))
        faults << value + QStringLiteral(" over ") + beside;
    return faults;
}

} // namespace korvane::test
