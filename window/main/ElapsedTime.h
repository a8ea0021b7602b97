// ElapsedTime: the clock readings of the encoding command and the text of its timing reports.
//
// A reading is the local date and time of day counted in days, with the time of day as the
// fraction (day 0 is 30 December 1899), to the millisecond. Differences of two readings are
// days too; only their time of day is ever reported.
#pragma once

#include <QString>
#include <string>

// The local clock now, as a reading in days.
double LocalClockNow();

// What the encoding command reads the clock through. Always LocalClockNow in the program; a
// test seam, so that tests can give the command readings of their own choosing.
extern double (*ReadClock)();

// The separator between hours and minutes in timeFormat, a QLocale time format such as
// "HH:mm:ss": the character right after the first run of hour letters (h or H), unless that is
// a letter, a quote or the end. ":" when there is none.
std::string TimeSeparatorOf(const QString& timeFormat);

// The time separator of the user's regional settings (the system locale's short time format).
std::string TimeSeparator();

// The time from start to end, two readings in days, as hh<sep>mm<sep>ss.zzz, every field
// zero-padded: only the fraction of a day of the difference counts, as its absolute value,
// rounded to the nearest millisecond; whole days are dropped (also a full day that rounding
// makes of 23:59:59.9995 or more). Never fails.
std::string ElapsedTimeText(double start, double end, const std::string& separator);
