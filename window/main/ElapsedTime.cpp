/*
 * Turns the local clock into a count of days, and the difference of two such counts into text. The
 * caller reads the clock through a replaceable pointer before and after its work, then passes both
 * readings to the formatter with a separator taken from the system locale's time format.
 */
#include "ElapsedTime.h"

#include "Platform.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

constexpr std::int64_t kMillisecondsPerDay = 24 * 60 * 60 * 1000;

// The day that readings count from, the usual epoch of a date-time counted in days.
const qint64 kEpochJulianDay = QDate(1899, 12, 30).toJulianDay();

} // namespace

double LocalClockNow() {
    // One reading supplies both date and time, so midnight passing in between cannot pair the old
    // day with the new time.
    const QDateTime now = QDateTime::currentDateTime();
    const double days = static_cast<double>(now.date().toJulianDay() - kEpochJulianDay);
    return days + now.time().msecsSinceStartOfDay() / static_cast<double>(kMillisecondsPerDay);
}

double (*ReadClock)() = LocalClockNow;

std::string TimeSeparatorOf(const QString& timeFormat) {
    const auto isHour = [](QChar c) { return c == QLatin1Char('h') || c == QLatin1Char('H'); };
    qsizetype at = 0;
    while (at < timeFormat.size() && !isHour(timeFormat[at])) {
        ++at;
    }
    // Skips the whole run of hour letters: "HH:mm" stops at index 2, the colon.
    while (at < timeFormat.size() && isHour(timeFormat[at])) {
        ++at;
    }
    if (at > 0 && at < timeFormat.size()) {
        const QChar c = timeFormat[at];
        if (!c.isLetter() && c != QLatin1Char('\'')) {
            return ToUtf8(QString(c));
        }
    }
    return ":";
}

std::string TimeSeparator() {
    return TimeSeparatorOf(QLocale::system().timeFormat(QLocale::ShortFormat));
}

std::string ElapsedTimeText(double start, double end, const std::string& separator) {
    const double difference = end - start;
    double fraction = std::fabs(difference - std::trunc(difference));
    // An infinite or NaN difference arrives here as NaN, for which llround has no defined result.
    if (!std::isfinite(fraction)) {
        fraction = 0;
    }
    // Rounding can reach 86400000, which the remainder turns into 0 instead of hour 24. Half a day
    // gives 43200000, so 12:00:00.000 with colons.
    const auto milliseconds =
        static_cast<std::int64_t>(std::llround(fraction * kMillisecondsPerDay)) %
        kMillisecondsPerDay;
    const auto hours = static_cast<int>(milliseconds / 3600000);
    const auto minutes = static_cast<int>(milliseconds / 60000 % 60);
    const auto seconds = static_cast<int>(milliseconds / 1000 % 60);
    const auto rest = static_cast<int>(milliseconds % 1000);
    char field[8];
    std::string text;
    std::snprintf(field, sizeof field, "%02d", hours);
    text += field;
    text += separator;
    std::snprintf(field, sizeof field, "%02d", minutes);
    text += field;
    text += separator;
    std::snprintf(field, sizeof field, "%02d", seconds);
    text += field;
    std::snprintf(field, sizeof field, ".%03d", rest);
    text += field;
    return text;
}
