// Writing a script value as script text.
#include "editors/script_literal.h"

#include "platform/values/vb_error.h"

#include <QStringList>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// The shortest decimal text that reads back as exactly this Double.
QString exactNumber(double value) {
    if (!std::isfinite(value))
        throw vb::Error(vb::ErrorNumber::Overflow);
    char digits[32];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
    return QString::fromLatin1(digits, written.ptr - digits);
}

QString converted(const char* conversion, const QString& number) {
    return QString::fromLatin1(conversion) + QLatin1Char('(') + number + QLatin1Char(')');
}

// A text as a quoted literal; a character a literal cannot hold (a line break, a control
// character) is joined in as Chr of its code.
QString textLiteral(const QString& text) {
    QStringList pieces;
    QString quoted;
    const auto closeQuoted = [&] {
        if (!quoted.isNull())
            pieces.append(QLatin1Char('"') + quoted + QLatin1Char('"'));
        quoted = QString();
    };
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (code < 32 || code == 127) {
            closeQuoted();
            pieces.append(QStringLiteral("Chr(%1)").arg(code));
        } else if (character == QLatin1Char('"')) {
            quoted += QStringLiteral("\"\"");
        } else {
            if (quoted.isNull())
                quoted = QStringLiteral("");
            quoted += character;
        }
    }
    closeQuoted();
    if (pieces.isEmpty())
        return QStringLiteral("\"\"");
    return pieces.join(QStringLiteral(" & "));
}

// A count of ten-thousandths written as the decimal it is: -1234567 as -123.4567.
QString currencyNumber(qint64 tenThousandths) {
    const bool negative = tenThousandths < 0;
    // The magnitude of the most negative count does not fit a qint64: work unsigned.
    const quint64 magnitude = negative ? 0 - quint64(tenThousandths) : quint64(tenThousandths);
    return QStringLiteral("%1%2.%3")
        .arg(negative ? QStringLiteral("-") : QString())
        .arg(magnitude / 10000)
        .arg(magnitude % 10000, 4, 10, QLatin1Char('0'));
}

} // namespace

QString scriptLiteral(const vb::ScriptValue& value) {
    switch (value.type()) {
    case vb::ScriptType::Empty:
        return QStringLiteral("Empty");
    case vb::ScriptType::Null:
        return QStringLiteral("Null");
    case vb::ScriptType::Boolean:
        return value.booleanValue() ? QStringLiteral("True") : QStringLiteral("False");
    case vb::ScriptType::Integer:
        return converted("CInt", QString::number(value.integerValue()));
    case vb::ScriptType::Long:
        return converted("CLng", QString::number(value.longValue()));
    case vb::ScriptType::Single:
        // The Single widened to Double is exact, and CSng gives the same Single back.
        return converted("CSng", exactNumber(static_cast<double>(value.singleValue())));
    case vb::ScriptType::Double:
        return converted("CDbl", exactNumber(value.doubleValue()));
    case vb::ScriptType::Date:
        return converted("CDate", exactNumber(value.doubleValue()));
    case vb::ScriptType::Currency:
        return converted("CCur", currencyNumber(value.currencyValue()));
    case vb::ScriptType::Byte:
        return converted("CByte", QString::number(value.byteValue()));
    case vb::ScriptType::String:
        return textLiteral(value.stringValue());
    case vb::ScriptType::Object:
    case vb::ScriptType::Array:
        break;
    }
    throw vb::Error(vb::ErrorNumber::TypeMismatch);
}
