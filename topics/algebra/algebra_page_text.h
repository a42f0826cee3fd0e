// The text styles and value fields the algebra windows' pages share.
#pragma once

#include "common/drawing/text_style.h"
#include "common/format/single_text.h"
#include "common/framework/sub_topic_row.h"

#include <QChar>
#include <QString>
#include <cstdint>

// A worked example's formula: bold, one size up from the notes.
inline TextStyle formula(std::int32_t colour) {
    return boldText(colour, 10);
}

// A decimal value the learner types, under its own caption.
inline ValuePair variable(const QString& caption, float& value) {
    return {.caption = caption,
            .quantity = Quantity::DecimalNumber,
            .variable = value,
            .format = plainKeepingFigures};
}

// A decimal value the learner types for one letter of an expression: "Variable a".
inline ValuePair letterVariable(char letter, float& value) {
    return variable(QStringLiteral("Variable ") + QLatin1Char(letter), value);
}
