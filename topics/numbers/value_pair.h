// A value field of the number pages: its caption, quantity, variable, field text and limit.
#pragma once

#include "common/framework/sub_topic_row.h"

#include <QString>
#include <optional>

inline ValuePair pair(const QString& caption, Quantity quantity, ValueRef variable,
                      ValueFormatter format, std::optional<InputLimit> limit = std::nullopt) {
    return {.caption = caption,
            .quantity = quantity,
            .variable = variable,
            .format = format,
            .limit = limit};
}
