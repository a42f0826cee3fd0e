// The date and time functions. Each takes dates as Date values, numbers (serials) or texts
// that read as dates; 5 (Invalid procedure call) for an interval or a setting it does not
// know or a result outside 100 to 9999, 13 for a text that is no date, 94 for Null where a
// value is needed.
#include "date_builtins.h"

#include "builtin_support.h"
#include "conversions.h"
#include "dates.h"
#include "script_error.h"

#include <cmath>

namespace vb::script {

namespace {

// The serial of a date argument: a Date or number as it is, a text read as a date (or as a
// number); Type mismatch (13) otherwise. Nothing for Null.
std::optional<double> serialArgument(const ScriptValue& value) {
    switch (value.type()) {
    case ScriptType::Null:
        return std::nullopt;
    case ScriptType::String:
        // The date reading goes first, so a text that could be read both ways is taken as a date.
        if (const auto serial = parseDateText(value.stringValue()))
            return serial;
        if (const auto number = parseNumber(value.stringValue()))
            return *number;
        throw ScriptError(ScriptErrorNumber::TypeMismatch);
    case ScriptType::Object:
    case ScriptType::Array:
        throw ScriptError(ScriptErrorNumber::TypeMismatch);
    // Empty and Booleans pass as numbers: Empty is serial 0, which is 30 December 1899, and True
    // is -1, the day before. The range is not checked here; dateResult does that for computed
    // results.
    default:
        return numberOf(value);
    }
}

// A date result: Invalid procedure call (5) outside the days a date can hold.
ScriptValue dateResult(double serial) {
    // The whole part of a serial is its day and the fraction its time, so trunc leaves just the
    // day to compare. Any time on the last allowed day is therefore still accepted.
    if (!std::isfinite(serial) || std::trunc(serial) < FirstDateSerial ||
        std::trunc(serial) > LastDateSerial)
        invalidArgument();
    return ScriptValue::date(serial);
}

// The first day of the week an argument names: 1 Sunday to 7 Saturday; 0 (the system's)
// is Sunday.
int firstDayArgument(Arguments a, size_t index) {
    // The caller may leave this argument out, so the size is tested before the element is read.
    if (a.size() <= index)
        return 1;
    const qint32 day = longOf(a[index]);
    if (day < 0 || day > 7)
        invalidArgument();
    return day == 0 ? 1 : day;
}

// Which week is the first of the year: 1 the one holding 1 January, 2 the first with four
// days, 3 the first whole week; 0 (the system's) is 1.
int firstWeekArgument(Arguments a, size_t index) {
    if (a.size() <= index)
        return 1;
    // longOf rounds first, so 2.4 counts as rule 2, and it raises 94 for Null.
    const qint32 rule = longOf(a[index]);
    if (rule < 0 || rule > 3)
        invalidArgument();
    return rule == 0 ? 1 : rule;
}

// The day of the week, 1 to 7, counting from `firstDay`.
int weekdayFrom(const QDate& day, int firstDay) {
    // Sunday is 7 % 7 + 1 = 1 and Monday 1 % 7 + 1 = 2, the numbering the script's day constants
    // use.
    const int sundayFirst = day.dayOfWeek() % 7 + 1; // Qt counts Monday 1 to Sunday 7
    // Adding 7 keeps the left side of % from going negative. With Monday (2) as first day, Sunday
    // gives (1 - 2 + 7) % 7 + 1 = 7.
    return (sundayFirst - firstDay + 7) % 7 + 1;
}

// Counts weeks as if the one holding 1 January were the first, then takes one off if the rule does
// not accept that week. With Monday first and the four-day rule, 1 January 2023, a Sunday, has 6
// days before it, is counted as 1 and ends as 0.
int weekOfYear(const QDate& day, int firstDay, int firstWeek) {
    const QDate firstOfJanuary(day.year(), 1, 1);
    const int before = weekdayFrom(firstOfJanuary, firstDay) - 1; // days of its week before it
    const int counted = (firstOfJanuary.daysTo(day) + before) / 7 + 1;
    bool firstWeekHoldsJanuary = true;
    // 7 - before is the number of days this week has in the new year.
    if (firstWeek == 2)
        firstWeekHoldsJanuary = 7 - before >= 4;
    else if (firstWeek == 3)
        firstWeekHoldsJanuary = before == 0;
    const int week = firstWeekHoldsJanuary ? counted : counted - 1;
    // Week 0 means the day still belongs to the last week of the year before, so that year's 31
    // December is asked instead. For 1 January 2023 as above that gives 52. The call cannot repeat
    // itself, since 31 December is counted as 53 at least.
    if (week == 0)
        return weekOfYear(firstOfJanuary.addDays(-1), firstDay, firstWeek);
    return week;
}

// Some intervals mean different things to different functions. Weekday adds single days in
// DateAdd, counts whole weeks in DateDiff and is the day of the week in DatePart; DayOfYear
// differs from Day only in DatePart.
enum class Interval { Year, Quarter, Month, DayOfYear, Day, Weekday, Week, Hour, Minute, Second };

Interval intervalArgument(const ScriptValue& value) {
    // Case does not matter, but blanks do: " d" names no interval. "m" is the month, so minutes
    // are "n".
    const QString name = textOf(value).toLower();
    if (name == QLatin1String("yyyy"))
        return Interval::Year;
    if (name == QLatin1String("q"))
        return Interval::Quarter;
    if (name == QLatin1String("m"))
        return Interval::Month;
    if (name == QLatin1String("y"))
        return Interval::DayOfYear;
    if (name == QLatin1String("d"))
        return Interval::Day;
    if (name == QLatin1String("w"))
        return Interval::Weekday;
    if (name == QLatin1String("ww"))
        return Interval::Week;
    if (name == QLatin1String("h"))
        return Interval::Hour;
    if (name == QLatin1String("n"))
        return Interval::Minute;
    if (name == QLatin1String("s"))
        return Interval::Second;
    // Nothing is returned after this call, so the function relies on invalidArgument() not coming
    // back.
    invalidArgument();
}

ScriptValue builtinDate(Runtime& runtime, Arguments) {
    // The clock is the host's, not read from the system here, as in Time and Now; a date without a
    // time is a whole serial.
    return ScriptValue::date(serialOf(runtime.host().currentDateTime().date()));
}

ScriptValue builtinTime(Runtime& runtime, Arguments) {
    const QTime now = runtime.host().currentDateTime().time();
    // 30 December 1899 is day 0, so the serial is only the fraction for the time. The time is
    // built anew to drop the milliseconds.
    return ScriptValue::date(
        serialOf(QDate(1899, 12, 30), QTime(now.hour(), now.minute(), now.second())));
}

ScriptValue builtinNow(Runtime& runtime, Arguments) {
    // The clock is read once for both parts; two readings around midnight could join the old day
    // to the new time.
    const QDateTime now = runtime.host().currentDateTime();
    const QTime time(now.time().hour(), now.time().minute(), now.time().second());
    return ScriptValue::date(serialOf(now.date(), time));
}

ScriptValue builtinTimer(Runtime& runtime, Arguments) {
    // A Single has 24 significant bits, so late in the day, from second 65536 on, the steps are
    // 1/128 of a second.
    return ScriptValue::single(float(secondsSinceMidnight(runtime)));
}

// Year, Month, Day, Hour, Minute, Second: a part of a date, Null for Null.
template <int (*Part)(double)>
ScriptValue datePart(Runtime&, Arguments a) {
    const auto serial = serialArgument(a[0]);
    return serial ? ScriptValue::integer(qint16(Part(*serial))) : ScriptValue::null();
}

// These six split a serial only through dayOfSerial and timeOfSerial, which keeps the rule for
// serials before day 0 in one place.
int yearOf(double serial) {
    return dayOfSerial(serial).year();
}
int monthOf(double serial) {
    return dayOfSerial(serial).month();
}
int dayOf(double serial) {
    return dayOfSerial(serial).day();
}
int hourOf(double serial) {
    return timeOfSerial(serial).hour();
}
int minuteOf(double serial) {
    return timeOfSerial(serial).minute();
}
int secondOf(double serial) {
    return timeOfSerial(serial).second();
}

ScriptValue builtinWeekday(Runtime&, Arguments a) {
    // The setting is read before the date, so a wrong first day raises its error even when the
    // date is Null.
    const int firstDay = firstDayArgument(a, 1);
    const auto serial = serialArgument(a[0]);
    if (!serial)
        return ScriptValue::null();
    return ScriptValue::integer(qint16(weekdayFrom(dayOfSerial(*serial), firstDay)));
}

ScriptValue builtinDateSerial(Runtime&, Arguments a) {
    // Years 0 to 99 are 1900 to 1999; months and days beyond their range carry over
    // (month 13 is January of the next year, day 0 the last day of the month before).
    qint64 year = integerOf(a[0]);
    const qint64 month = integerOf(a[1]);
    const qint64 day = integerOf(a[2]);
    if (year >= 0 && year <= 99)
        year += 1900;
    // Months are counted through from January of year 0, which makes the carry plain division:
    // year 2024, month 13 is 24300, that is year 2025 and remainder 0, January.
    const qint64 months = year * 12 + (month - 1);
    // Rounds down for negative counts as well, so the remainder stays between 0 and 11.
    const qint64 firstYear = months >= 0 ? months / 12 : -((-months + 11) / 12);
    const int firstMonth = int(months - firstYear * 12) + 1;
    if (firstYear < 100 || firstYear > 9999)
        invalidArgument();
    const QDate first(int(firstYear), firstMonth, 1);
    // The day is added as an offset to the first of the month: day 0 of March 2024 is 1 March less
    // one day, 29 February. dateResult tests the range again, since the day can lead out of it.
    return dateResult(serialOf(first) + double(day - 1));
}

ScriptValue builtinTimeSerial(Runtime&, Arguments a) {
    // The parts are added up before they are split, so they may be negative or too large: 1 hour
    // and -30 minutes is 0:30.
    const double seconds =
        double(integerOf(a[0])) * 3600 + double(integerOf(a[1])) * 60 + double(integerOf(a[2]));
    // Rounding down keeps the rest between 0 and 86399 seconds. For -6 hours the day is -1 and the
    // rest 64800, which gives -1.75: 18:00 on the day before day 0.
    const double whole = std::floor(seconds / 86400);
    const double rest = seconds - whole * 86400;
    // Days before day 0 keep their time of day as a fraction away from zero.
    return dateResult(whole < 0 ? whole - rest / 86400 : whole + rest / 86400);
}

ScriptValue builtinDateValue(Runtime&, Arguments a) {
    const auto serial = serialArgument(a[0]);
    if (!serial)
        return ScriptValue::null();
    // trunc, not floor: -1.75 lies on day -1, and floor would move it to day -2.
    return dateResult(std::trunc(*serial));
}

ScriptValue builtinTimeValue(Runtime&, Arguments a) {
    const auto serial = serialArgument(a[0]);
    if (!serial)
        return ScriptValue::null();
    // Puts the time on day 0, so the day of the argument is lost.
    return ScriptValue::date(serialOf(QDate(1899, 12, 30), timeOfSerial(*serial)));
}

ScriptValue builtinCDate(Runtime&, Arguments a) {
    if (a[0].isNull())
        throw ScriptError(ScriptErrorNumber::InvalidUseOfNull);
    if (a[0].isString()) {
        // Unlike serialArgument, this does not try the text as a number when it is no date.
        const auto serial = parseDateText(a[0].stringValue());
        if (!serial)
            throw ScriptError(ScriptErrorNumber::TypeMismatch);
        return ScriptValue::date(*serial);
    }
    const double serial = numberOf(a[0]);
    // The same limits as in dateResult, but a conversion reports Overflow (6) here instead of 5.
    if (!std::isfinite(serial) || std::trunc(serial) < FirstDateSerial ||
        std::trunc(serial) > LastDateSerial)
        throw ScriptError(ScriptErrorNumber::Overflow);
    return ScriptValue::date(serial);
}

ScriptValue builtinIsDate(Runtime&, Arguments a) {
    // Asks for the type, not for what could be converted: a number is no date here, though CDate
    // takes it. Texts go through the same reader as in CDate, so both agree on them.
    if (a[0].type() == ScriptType::Date)
        return ScriptValue::boolean(true);
    if (a[0].isString())
        return ScriptValue::boolean(parseDateText(a[0].stringValue()).has_value());
    return ScriptValue::boolean(false);
}

ScriptValue builtinMonthName(Runtime&, Arguments a) {
    // Fractions are rounded halves to even before the test, so 12.5 is still December.
    const qint32 month = longOf(a[0]);
    if (month < 1 || month > 12)
        invalidArgument();
    return ScriptValue::text(monthName(month, a.size() > 1 && booleanOf(a[1])));
}

ScriptValue builtinWeekdayName(Runtime&, Arguments a) {
    const qint32 weekday = longOf(a[0]);
    const bool abbreviate = a.size() > 1 && booleanOf(a[1]);
    const int firstDay = firstDayArgument(a, 2);
    if (weekday < 1 || weekday > 7)
        invalidArgument();
    // The number counts from the first day of the week and is turned into one counting from
    // Sunday. With Monday first, 1 gives (0 + 1) % 7 + 1 = 2, Monday, and 7 gives 1, Sunday.
    return ScriptValue::text(weekdayName((weekday - 1 + firstDay - 1) % 7 + 1, abbreviate));
}

ScriptValue builtinDateAdd(Runtime&, Arguments a) {
    const Interval interval = intervalArgument(a[0]);
    const double count = std::round(numberOf(a[1]));
    const auto serial = serialArgument(a[2]);
    if (!serial)
        return ScriptValue::null();
    // A first, wide limit of ten million days in seconds, more than the span of years 100 to 9999
    // needs. Years, months, days and weeks set narrower ones below.
    if (std::abs(count) > 1e7 * 86400)
        invalidArgument();
    const QDate day = dayOfSerial(*serial);
    const QTime time = timeOfSerial(*serial);
    switch (interval) {
    case Interval::Year:
    case Interval::Quarter:
    case Interval::Month: {
        const double months = interval == Interval::Year      ? count * 12
                              : interval == Interval::Quarter ? count * 3
                                                              : count;
        // 120000 months are 10000 years, more than a valid result can need; the limit also makes
        // the cast to int fit.
        if (std::abs(months) > 12 * 10000)
            invalidArgument();
        // A day past the end of the new month is its last day (31 January + 1 month is 28
        // or 29 February).
        const QDate moved = day.addMonths(int(months));
        if (moved.year() < 100 || moved.year() > 9999)
            invalidArgument();
        return dateResult(serialOf(moved, time));
    }
    case Interval::DayOfYear:
    case Interval::Day:
    // Weekday adds calendar days like the other two and does not skip weekends.
    case Interval::Weekday:
    case Interval::Week: {
        const double days = interval == Interval::Week ? count * 7 : count;
        // Years 100 to 9999 span about 3.6 million days, so a larger step cannot end inside them.
        if (std::abs(days) > 4e6)
            invalidArgument();
        const QDate moved = day.addDays(qint64(days));
        if (moved.year() < 100 || moved.year() > 9999)
            invalidArgument();
        return dateResult(serialOf(moved, time));
    }
    case Interval::Hour:
    case Interval::Minute:
    case Interval::Second: {
        const double unit = interval == Interval::Hour     ? 3600
                            : interval == Interval::Minute ? 60
                                                           : 1;
        // Day and time become one count of seconds, so that hours, minutes and seconds carry over
        // into the day by themselves.
        const double seconds = double(secondsOfSerial(*serial)) + count * unit;
        const double days = std::floor(seconds / 86400);
        // Tested before the day is built, so the cast and addDays only see days a date can hold.
        if (days < FirstDateSerial || days > LastDateSerial)
            invalidArgument();
        const QDate movedDay = QDate(1899, 12, 30).addDays(qint64(days));
        // The rest is less than a day, so the time cannot wrap past midnight.
        const QTime movedTime = QTime(0, 0).addSecs(int(seconds - days * 86400));
        return dateResult(serialOf(movedDay, movedTime));
    }
    }
    invalidArgument();
}

// DateDiff counts the boundaries of the interval passed between the two dates: from 31
// December to 1 January is one year, from 10:59 to 11:00 one hour.
ScriptValue builtinDateDiff(Runtime&, Arguments a) {
    const Interval interval = intervalArgument(a[0]);
    const int firstDay = firstDayArgument(a, 3);
    // Called only to check the argument: a wrong value raises its error, but the rule has no
    // effect on the difference.
    firstWeekArgument(a, 4);
    const auto from = serialArgument(a[1]);
    const auto to = serialArgument(a[2]);
    if (!from || !to)
        return ScriptValue::null();
    const QDate first = dayOfSerial(*from);
    const QDate last = dayOfSerial(*to);
    qint64 difference = 0;
    switch (interval) {
    case Interval::Year:
        difference = last.year() - first.year();
        break;
    case Interval::Quarter:
        // Quarters are numbered through across years: December 2023 is 2023 * 4 + 3 = 8095 and
        // January 2024 is 8096, one quarter apart.
        difference = (last.year() * 4 + (last.month() - 1) / 3) -
                     (first.year() * 4 + (first.month() - 1) / 3);
        break;
    case Interval::Month:
        difference = (last.year() * 12 + last.month()) - (first.year() * 12 + first.month());
        break;
    case Interval::DayOfYear:
    case Interval::Day:
        difference = first.daysTo(last);
        break;
    case Interval::Weekday:
        difference = first.daysTo(last) / 7; // whole weeks, towards zero
        break;
    case Interval::Week: {
        // Both dates go back to the first day of their week, so the distance is a multiple of 7
        // and the division exact. From Saturday 6 to Sunday 7 January 2024, with Sunday first,
        // this gives 1 week, where Weekday above gives 1 / 7 = 0.
        const QDate firstWeekStart = first.addDays(1 - weekdayFrom(first, firstDay));
        const QDate lastWeekStart = last.addDays(1 - weekdayFrom(last, firstDay));
        difference = firstWeekStart.daysTo(lastWeekStart) / 7;
        break;
    }
    case Interval::Hour:
    case Interval::Minute:
    case Interval::Second: {
        const qint64 unit = interval == Interval::Hour     ? 3600
                            : interval == Interval::Minute ? 60
                                                           : 1;
        // Rounds down on both sides of day 0. Plain division would put second -1 and second 0 in
        // the same minute; here they are minutes -1 and 0, so the boundary between them is
        // counted.
        auto units = [unit](qint64 seconds) {
            return seconds >= 0 ? seconds / unit : -((-seconds + unit - 1) / unit);
        };
        difference = units(secondsOfSerial(*to)) - units(secondsOfSerial(*from));
        break;
    }
    }
    // The result is a Long even when small, and a Double once it no longer fits, as with seconds
    // over more than about 68 years.
    return wholeNumber(difference, true);
}

ScriptValue builtinDatePart(Runtime&, Arguments a) {
    const Interval interval = intervalArgument(a[0]);
    // Both settings are checked for every interval, even those that do not use them.
    const int firstDay = firstDayArgument(a, 2);
    const int firstWeek = firstWeekArgument(a, 3);
    const auto serial = serialArgument(a[1]);
    if (!serial)
        return ScriptValue::null();
    const QDate day = dayOfSerial(*serial);
    const QTime time = timeOfSerial(*serial);
    int part = 0;
    switch (interval) {
    case Interval::Year:
        part = day.year();
        break;
    case Interval::Quarter:
        // Months 1 to 3 give 1, 4 to 6 give 2: May is 4 / 3 + 1 = 2.
        part = (day.month() - 1) / 3 + 1;
        break;
    case Interval::Month:
        part = day.month();
        break;
    case Interval::DayOfYear:
        part = day.dayOfYear();
        break;
    case Interval::Day:
        part = day.day();
        break;
    case Interval::Weekday:
        part = weekdayFrom(day, firstDay);
        break;
    case Interval::Week:
        part = weekOfYear(day, firstDay, firstWeek);
        break;
    case Interval::Hour:
        part = time.hour();
        break;
    case Interval::Minute:
        part = time.minute();
        break;
    case Interval::Second:
        part = time.second();
        break;
    }
    // The largest part is the year, at most four digits for a valid date, so it fits an Integer.
    return ScriptValue::integer(qint16(part));
}

} // namespace

// Each row gives the name, the least and the most arguments, and the function. The functions read
// their required arguments without testing the size, so the least count must cover them; arguments
// beyond it are tested before they are read.
std::vector<Builtin> dateBuiltins() {
    return {
        {"CDate", 1, 1, builtinCDate, BuiltinUse::ValueOnly},
        {"Date", 0, 0, builtinDate},
        {"DateAdd", 3, 3, builtinDateAdd},
        {"DateDiff", 3, 5, builtinDateDiff},
        {"DatePart", 2, 4, builtinDatePart},
        {"DateSerial", 3, 3, builtinDateSerial},
        {"DateValue", 1, 1, builtinDateValue},
        {"Day", 1, 1, datePart<dayOf>},
        {"Hour", 1, 1, datePart<hourOf>},
        {"IsDate", 1, 1, builtinIsDate},
        {"Minute", 1, 1, datePart<minuteOf>},
        {"Month", 1, 1, datePart<monthOf>},
        {"MonthName", 1, 2, builtinMonthName},
        {"Now", 0, 0, builtinNow},
        {"Second", 1, 1, datePart<secondOf>},
        {"Time", 0, 0, builtinTime},
        {"Timer", 0, 0, builtinTimer},
        {"TimeSerial", 3, 3, builtinTimeSerial},
        {"TimeValue", 1, 1, builtinTimeValue},
        {"Weekday", 1, 2, builtinWeekday},
        {"WeekdayName", 1, 3, builtinWeekdayName},
        {"Year", 1, 1, datePart<yearOf>},
    };
}

// The day constants are the numbers firstDayArgument accepts and the first-week constants those of
// firstWeekArgument. Scripts pass them as plain Integers, so a change there has to be made here as
// well.
std::vector<std::pair<QString, ScriptValue>> dateConstants() {
    auto number = [](qint16 value) { return ScriptValue::integer(value); };
    return {
        {QStringLiteral("vbUseSystemDayOfWeek"), number(0)},
        {QStringLiteral("vbSunday"), number(1)},
        {QStringLiteral("vbMonday"), number(2)},
        {QStringLiteral("vbTuesday"), number(3)},
        {QStringLiteral("vbWednesday"), number(4)},
        {QStringLiteral("vbThursday"), number(5)},
        {QStringLiteral("vbFriday"), number(6)},
        {QStringLiteral("vbSaturday"), number(7)},
        {QStringLiteral("vbUseSystem"), number(0)},
        {QStringLiteral("vbFirstJan1"), number(1)},
        {QStringLiteral("vbFirstFourDays"), number(2)},
        {QStringLiteral("vbFirstFullWeek"), number(3)},
        {QStringLiteral("vbGeneralDate"), number(0)},
        {QStringLiteral("vbLongDate"), number(1)},
        {QStringLiteral("vbShortDate"), number(2)},
        {QStringLiteral("vbLongTime"), number(3)},
        {QStringLiteral("vbShortTime"), number(4)},
    };
}

} // namespace vb::script
