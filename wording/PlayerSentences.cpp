/*
 * Words the steps of an encoding and the padding after it. The counted number goes to Tr as n,
 * which settles the plural form and %n, and Arg then puts the other parts into the translated
 * sentence.
 */
#include "PlayerSentences.h"

#include "Words.h"

#include "ByteNames.h"

#include <cstdint>

namespace Words {

std::string EncodeStartSentence() {
    return Tr("PlayerSentences", "Kódovanie číta text znak po znaku a kód každého znaku, cestu od "
                                 "koreňa k jeho listu, pripíše na koniec bitového reťazca.");
}

std::string EncodeStepSentence(std::uint8_t symbol, std::int64_t index, const std::string& code,
                               std::int64_t bits) {
    // The plural form follows bits, the length after appending; index is an ordinal and needs
    // none.
    return Arg(Tr("PlayerSentences",
                  "%1. znak textu je %2: jeho kód %3 sa pripíše na koniec bitového reťazca, "
                  "ktorý má teraz %n bitov.",
                  nullptr, bits),
               {Number(index), HuffUnit::ByteLabel(symbol), HuffUnit::ShownCode(code)});
}

std::string PaddingSentence(const std::string& padding) {
    if (padding.empty()) {
        return "";
    }
    // lupdate reads a count only as a plain name.
    const auto bits = static_cast<std::int64_t>(padding.size());
    // For padding "000" the sentence counts 3 bits and shows the digits.
    return Arg(Tr("PlayerSentences",
                  "Za bitovým reťazcom dopĺňa posledný bajt súboru %n bitov výplne (%1); tie sa "
                  "nedekódujú, lebo hlavička súboru udáva počet bitov a dekódovanie končí na "
                  "poslednom z nich.",
                  nullptr, bits),
               {padding});
}

} // namespace Words
