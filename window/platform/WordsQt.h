// WordsQt: the window's side of the words (wording/Words.h): Qt's translation for every text
// of huffwords, and numbers as QString.
#pragma once

#include <QString>

#include <cstdint>

// Makes QCoreApplication::translate the translator of Words::Tr, so that a catalogue loaded
// into Qt (a QTranslator installed on the application) applies to the sentences of huffwords
// as to the window's own texts. A text that no loaded catalogue holds is answered from
// huffwords' built-in catalogue, whose plural forms then still hold. Once, at start-up.
void InstallWordsTranslator();

// n as Words::Number writes it, digits grouped in the program's language: "6 972 623"
// (Slovak), "6,972,623" (English).
QString SlovakNumber(std::int64_t n);
