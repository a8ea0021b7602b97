/*
 * Formats integers through one shared Slovak locale and picks the noun form that goes with a
 * count.
 */
#include "Wording.h"

#include "Platform.h"

const QLocale& SlovakLocale() {
    static const QLocale locale(QLocale::Slovak, QLocale::Slovakia);
    return locale;
}

QString SlovakNumber(std::int64_t n) {
    return SlovakLocale().toString(static_cast<qlonglong>(n));
}

std::string Counted(std::int64_t n, const char* one, const char* few, const char* many) {
    // Zero and negative counts fall through to many.
    const char* word = n == 1 ? one : (n >= 2 && n <= 4 ? few : many);
    return ToUtf8(SlovakNumber(n)) + " " + word;
}
