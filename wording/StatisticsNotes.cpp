// The notes beside the statistics.

#include "StatisticsNotes.h"

#include "Words.h"

namespace Words {

// Picks the explanatory sentence for a statistics figure from the numbers in TStatistics, or
// returns an empty string when the figure needs none. Each function checks its own condition and
// then words the note through Tr; none calls another or keeps state, so they can be asked in any
// order. Sizes and averages are formatted first and put in by Arg after the translation.
std::string FileSizeNote(const HuffUnit::TStatistics& s) {
    if (s.Empty || s.FileBytes <= s.TextBytes) {
        return "";
    }
    // A payoff length of 0 or less means that no text length pays off, so it must not reach the
    // sentence that prints it.
    if (s.PayoffBytes > 0) {
        return Arg(Tr("StatisticsNotes",
                      "Súbor .dat je väčší ako text, lebo jeho hlavička má %1: 8 bajtov dvoch "
                      "počtov a pri každom kóde tabuľky 2 bajty (znak a dĺžka) a bajt na každý "
                      "jeho bit. To je viac, ako kódy ušetria na dátach; text s týmto rozdelením "
                      "znakov by sa oplatil od dĺžky %2."),
                   {Bytes(s.HeaderBytes), Bytes(s.PayoffBytes)});
    }
    return Arg(Tr("StatisticsNotes",
                  "Súbor .dat je väčší ako text, lebo jeho hlavička má %1: 8 bajtov dvoch počtov "
                  "a pri každom kóde tabuľky 2 bajty (znak a dĺžka) a bajt na každý jeho bit. "
                  "Kódy tu majú v priemere %2, nie menej ako 8 bitov bajtu textu, preto by sa "
                  "neoplatil ani dlhší text s týmto rozdelením znakov."),
               {Bytes(s.HeaderBytes), BitsPerByte(s.AverageCodeLength, 3)});
}

std::string LoneSymbolNote(const HuffUnit::TStatistics& s) {
    // One distinct byte value is not enough: with no coded bits there is no code length to set
    // against the entropy.
    if (s.DistinctBytes != 1 || s.CodedBits == 0) {
        return "";
    }
    return Tr("StatisticsNotes",
              "Text má jedinú hodnotu bajtu, preto je jeho entropia 0 bitov: nie je čo "
              "rozlišovať. Každý kód však má aspoň 1 bit, a tak je účinnosť (entropia delená "
              "priemernou dĺžkou kódu) 0 %.");
}

std::string RemainderNote(const HuffUnit::TStatistics& s) {
    // The guard also keeps the count given to Tr positive, so a plural form is chosen and %n is
    // filled.
    if (s.RemainderBits <= 0) {
        return "";
    }
    return Tr("StatisticsNotes",
              "Posledných %n bitov súboru nepatrí žiadnemu kódu: dekódovanie ich zahodí, preto sa "
              "nerátajú do priemernej dĺžky kódu ani do porovnania s učebnicovým kódom.",
              nullptr, s.RemainderBits);
}

} // namespace Words
