// A search of a picture's printed texts for a part of one, for the windows whose texts join
// a label and a value the tests look for on their own.
#pragma once

#include <QString>
#include <QStringList>

inline bool anyContains(const QStringList& texts, const QString& part) {
    for (const QString& text : texts) {
        if (text.contains(part))
            return true;
    }
    return false;
}
