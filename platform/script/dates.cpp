// The script language's dates: serials, their fixed texts, and reading dates from texts.
#include "dates.h"

#include "script_error.h"

#include <QRegularExpression>
#include <array>
#include <cmath>

namespace vb::script {

namespace {

// Converts between day-count serials and calendar days, times and texts. Serials are counted from
// the day below, which is serial 0. On the way in, parseDateText tries a time, then a day, then
// both, and serialOf joins what was found into one Double. On the way out, dayOfSerial and
// timeOfSerial split the Double again, and the text functions format those two halves. Unreadable
// text gives an empty optional, while a serial that cannot be split raises Overflow.
const QDate DayZero(1899, 12, 30);

const std::array<const char*, 12> MonthNames{"January",   "February", "March",    "April",
                                             "May",       "June",     "July",     "August",
                                             "September", "October",  "November", "December"};
// Sunday comes first because weekdayName takes 1 for Sunday and indexes with weekday - 1.
const std::array<const char*, 7> WeekdayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                              "Thursday", "Friday", "Saturday"};

// The month a name or its first three letters stand for, 0 for none.
int monthNamed(QStringView name) {
    if (name.size() < 3)
        return 0;
    for (int i = 0; i < 12; ++i) {
        const QString full = QString::fromLatin1(MonthNames[size_t(i)]);
        // "Sept" is accepted beside "Sep" and "September"; i == 8 ties it to month 9.
        if (name.compare(full, Qt::CaseInsensitive) == 0 ||
            (name.size() == 3 && name.compare(full.left(3), Qt::CaseInsensitive) == 0) ||
            (name.compare(QLatin1String("sept"), Qt::CaseInsensitive) == 0 && i == 8))
            return i + 1;
    }
    return 0;
}

bool isWeekdayName(QStringView name) {
    for (const char* day : WeekdayNames) {
        const QString full = QString::fromLatin1(day);
        if (name.compare(full, Qt::CaseInsensitive) == 0 ||
            (name.size() == 3 && name.compare(full.left(3), Qt::CaseInsensitive) == 0))
            return true;
    }
    return false;
}

// A written year: two digits are 1930 to 2029.
int fullYear(const QString& digits) {
    const int year = digits.toInt();
    // The digits written decide, not the value: "29" gives 2029 and "30" gives 1930, but "0029"
    // stays 29 and dateIfValid then refuses it.
    if (digits.size() <= 2)
        return year < 30 ? 2000 + year : 1900 + year;
    return year;
}

std::optional<QDate> dateIfValid(int year, int month, int day) {
    // The same years that FirstDateSerial and LastDateSerial span, so a day read from text always
    // has a serial that dayOfSerial accepts.
    if (year < 100 || year > 9999)
        return std::nullopt;
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// Tries three anchored patterns in turn. The first that matches settles the answer, even when the
// day it names does not exist. Years of three digits are refused in each, and the two separators
// of a numeric date need not be alike.
std::optional<QDate> parseDay(const QString& text) {
    static const QRegularExpression numeric(
        QStringLiteral("^(\\d{1,4})\\s*[/.-]\\s*(\\d{1,2})\\s*[/.-]\\s*(\\d{1,4})$"));
    static const QRegularExpression dayMonthName(QStringLiteral(
        "^(\\d{1,2})(?:\\s+|\\s*[/.-]\\s*)([A-Za-z]+)\\.?(?:\\s*,?\\s+|\\s*[/.-]\\s*)(\\d{1,4})$"));
    static const QRegularExpression monthNameDay(
        QStringLiteral("^([A-Za-z]+)\\.?\\s+(\\d{1,2})(?:\\s*,\\s*|\\s+)(\\d{1,4})$"));
    if (const auto match = numeric.match(text); match.hasMatch()) {
        // A first part of four digits is the year (2026-12-13); otherwise the day comes first.
        if (match.captured(1).size() == 4)
            return dateIfValid(match.captured(1).toInt(), match.captured(2).toInt(),
                               match.captured(3).toInt());
        if (match.captured(3).size() == 3)
            return std::nullopt;
        // Day first: "13/12/26" becomes day 13, month 12, year 2026.
        return dateIfValid(fullYear(match.captured(3)), match.captured(2).toInt(),
                           match.captured(1).toInt());
    }
    if (const auto match = dayMonthName.match(text); match.hasMatch()) {
        const int month = monthNamed(match.captured(2));
        if (month == 0 || match.captured(3).size() == 3)
            return std::nullopt;
        return dateIfValid(fullYear(match.captured(3)), month, match.captured(1).toInt());
    }
    if (const auto match = monthNameDay.match(text); match.hasMatch()) {
        const int month = monthNamed(match.captured(1));
        if (month == 0 || match.captured(3).size() == 3)
            return std::nullopt;
        return dateIfValid(fullYear(match.captured(3)), month, match.captured(2).toInt());
    }
    return std::nullopt;
}

std::optional<QTime> parseTime(const QString& text) {
    static const QRegularExpression clock(
        QStringLiteral("^(\\d{1,2})(?::(\\d{1,2})(?::(\\d{1,2}))?)?\\s*([AaPp][Mm]?)?$"));
    const auto match = clock.match(text);
    // A bare number is no time: it needs its minutes or AM/PM.
    if (!match.hasMatch() || (match.captured(2).isEmpty() && match.captured(4).isEmpty()))
        return std::nullopt;
    int hour = match.captured(1).toInt();
    // A group that was not written is empty and converts to 0, so "3 PM" is 15:00:00.
    const int minute = match.captured(2).toInt();
    const int second = match.captured(3).toInt();
    const QString half = match.captured(4).toUpper();
    if (!half.isEmpty()) {
        if (hour < 1 || hour > 12)
            return std::nullopt;
        // 12 becomes 0 before the afternoon's 12 is added: 12 AM is hour 0, 12 PM is 12 and 3 PM
        // is 15.
        hour %= 12;
        if (half.startsWith(QLatin1Char('P')))
            hour += 12;
    }
    if (hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return QTime(hour, minute, second);
}

} // namespace

double serialOf(const QDate& date, const QTime& time) {
    const double days = double(DayZero.daysTo(date));
    const double fraction = time.msecsSinceStartOfDay() / 86400000.0;
    // Before day 0 the fraction is subtracted, so that the whole part still names the day: 28
    // December 1899 at 18:00 is -2 - 0.75 = -2.75.
    return days < 0 ? days - fraction : days + fraction;
}

QDate dayOfSerial(double serial) {
    // The whole part is what is compared, so a time on the last day, such as 2958465.75, is still
    // within range. NaN needs the finite test, since it would pass both comparisons.
    if (!std::isfinite(serial) || std::trunc(serial) < FirstDateSerial ||
        std::trunc(serial) > LastDateSerial)
        throw ScriptError(ScriptErrorNumber::Overflow);
    return DayZero.addDays(qint64(std::trunc(serial)));
}

QTime timeOfSerial(double serial) {
    if (!std::isfinite(serial))
        throw ScriptError(ScriptErrorNumber::Overflow);
    // The sign is dropped, so -2.75 and 2.75 both give 0.75, which is 18:00.
    const double fraction = std::abs(serial - std::trunc(serial));
    const qint64 msecs = std::llround(fraction * 86400000.0);
    // Rounded to whole seconds, as the language keeps them; a time rounded up to midnight
    // stays the last second of its day.
    const int seconds = int(std::min<qint64>((msecs + 500) / 1000, 86399));
    return QTime(0, 0).addSecs(seconds);
}

qint64 secondsOfSerial(double serial) {
    const qint64 days = DayZero.daysTo(dayOfSerial(serial));
    // The time of day is added even to negative days, which makes the count run forwards: -1.25
    // gives -86400 + 21600 = -64800.
    return days * 86400 + QTime(0, 0).secsTo(timeOfSerial(serial));
}

QString shortDateText(double serial) {
    return dayOfSerial(serial).toString(QStringLiteral("dd/MM/yyyy"));
}

QString longDateText(double serial) {
    const QDate day = dayOfSerial(serial);
    // The day has no leading zero, and the month comes from the English table above.
    return QStringLiteral("%1 %2 %3")
        .arg(day.day())
        .arg(monthName(day.month(), false))
        .arg(day.year());
}

QString longTimeText(double serial) {
    return timeOfSerial(serial).toString(QStringLiteral("HH:mm:ss"));
}

QString shortTimeText(double serial) {
    // Seconds are dropped, not rounded: 15:04:59 shows as 15:04.
    return timeOfSerial(serial).toString(QStringLiteral("HH:mm"));
}

QString dateText(double serial) {
    const bool hasDay = std::trunc(serial) != 0;
    // Tested after rounding to seconds, so a fraction under half a second counts as midnight.
    const bool hasTime = timeOfSerial(serial) != QTime(0, 0);
    if (hasDay && hasTime)
        return shortDateText(serial) + QLatin1Char(' ') + longTimeText(serial);
    if (hasTime)
        return longTimeText(serial);
    // Also reached by serial 0, which has neither day nor time and shows as 30/12/1899.
    return shortDateText(serial);
}

std::optional<double> parseDateText(QStringView text) {
    QString body = text.trimmed().toString();
    if (body.isEmpty() || body.size() > 64)
        return std::nullopt;
    // A leading day of the week ("Sunday, 13 December 2026") says nothing more.
    static const QRegularExpression weekday(QStringLiteral("^([A-Za-z]+)\\s*,?\\s+"));
    // Only a real weekday name is cut off; the month in "March 5, 2026" stays for parseDay.
    if (const auto match = weekday.match(body);
        match.hasMatch() && isWeekdayName(match.captured(1)))
        body = body.mid(match.capturedLength());

    // A time can go first because it needs a colon or AM/PM, which no day pattern takes. Alone it
    // falls on day 0, so "06:00" is 0.25.
    if (const auto time = parseTime(body))
        return serialOf(DayZero, *time);
    if (const auto day = parseDay(body))
        return serialOf(*day);
    // A day and a time: the time is what follows the last blank before a ":" group.
    static const QRegularExpression dayThenTime(
        QStringLiteral("^(.*\\S)\\s+(\\d{1,2}:\\d{1,2}(?::\\d{1,2})?\\s*(?:[AaPp][Mm]?)?|"
                       "\\d{1,2}\\s*[AaPp][Mm]?)$"));
    if (const auto match = dayThenTime.match(body); match.hasMatch()) {
        const auto day = parseDay(match.captured(1));
        const auto time = parseTime(match.captured(2));
        // Both halves must be readable; a good day with a bad time gives nothing.
        if (day && time)
            return serialOf(*day, *time);
    }
    return std::nullopt;
}

// The month must be 1 to 12, as it indexes the table unchecked.
QString monthName(int month, bool abbreviate) {
    const QString name = QString::fromLatin1(MonthNames[size_t(month - 1)]);
    return abbreviate ? name.left(3) : name;
}

// The weekday must be 1 to 7 with Sunday as 1, whereas QDate::dayOfWeek counts from Monday;
// dayOfWeek() % 7 + 1 converts, taking Sunday's 7 to 1.
QString weekdayName(int weekday, bool abbreviate) {
    const QString name = QString::fromLatin1(WeekdayNames[size_t(weekday - 1)]);
    return abbreviate ? name.left(3) : name;
}

} // namespace vb::script
