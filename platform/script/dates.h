// The script language's dates: a Double count of days from 30 December 1899, the time of day
// as the fraction away from zero (so -1.25 is 29 December 1899, 06:00). Dates are written and
// read in one fixed form, whatever the machine's language: the date as dd/mm/yyyy and the time
// as hh:mm:ss on the 24-hour clock ("13/12/2026 15:04:05").
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTime>
#include <optional>

namespace vb::script {

// The first and last days a date can hold: 1 January 100 and 31 December 9999.
constexpr double FirstDateSerial = -657434;
constexpr double LastDateSerial = 2958465;

// The serial of a day and a time of day.
double serialOf(const QDate& date, const QTime& time = QTime(0, 0));
// The day of a serial (its whole part) and its time of day (its fraction); Overflow (6)
// outside the days a date can hold.
QDate dayOfSerial(double serial);
QTime timeOfSerial(double serial);
// A serial's whole days and the seconds of its time of day, counted from the first day as
// one line of seconds: what differences in hours, minutes and seconds count.
qint64 secondsOfSerial(double serial);

// The texts of a date: the day (dd/mm/yyyy), the time (hh:mm:ss), or both; a serial of day 0
// shows only its time, and a time of midnight only its day.
QString dateText(double serial);
QString shortDateText(double serial); // 13/12/2026
QString longDateText(double serial);  // 13 December 2026
QString longTimeText(double serial);  // 15:04:05
QString shortTimeText(double serial); // 15:04

// Reads a date, a time, or a date followed by a time: "13/12/2026", "2026-12-13",
// "13 December 2026", "13-Dec-26", "December 13, 2026", "15:04", "3:04:05 PM",
// "13/12/2026 15:04". Two-digit years from 30 are 1930 to 1999, below 30 2000 to 2029.
// Nothing when the text is none of these or names no real day or time.
std::optional<double> parseDateText(QStringView text);

// The English names of months (1 to 12) and of the days of the week (1 Sunday to 7 Saturday).
QString monthName(int month, bool abbreviate);
QString weekdayName(int weekday, bool abbreviate);

} // namespace vb::script
