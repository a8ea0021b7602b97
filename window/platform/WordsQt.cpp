#include "WordsQt.h"

#include "Platform.h"
#include "Words.h"

#include <QCoreApplication>

namespace {

// Qt's answer for the text; a text no catalogue holds comes back as the source, and then the
// built-in catalogue answers, with its plural forms. Qt puts the plain digits of n in place of
// %n; they become %n again so that Words::Tr gives the number its grouping (an n below 1000
// has no grouping, and its digits read the same either way).
std::string TranslateWithQt(const char* context, const char* source, const char* disambiguation,
                            int n) {
    QString text = QCoreApplication::translate(context, source, disambiguation, n);
    QString untranslated = QString::fromUtf8(source);
    if (n >= 0) {
        untranslated.replace(QStringLiteral("%n"), QString::number(n));
    }
    if (text == untranslated) {
        return Words::BuiltIn(context, source, disambiguation, n);
    }
    if (n >= 1000) {
        text.replace(QString::number(n), QStringLiteral("%n"));
    }
    return ToUtf8(text);
}

} // namespace

void InstallWordsTranslator() {
    Words::SetTranslator(TranslateWithQt);
}

QString SlovakNumber(std::int64_t n) {
    return FromUtf8(Words::Number(n));
}
