#include "PlayerSentences.h"

#include "Words.h"

#include <cstdint>

namespace Words {

std::string PaddingSentence(const std::string& padding) {
    if (padding.empty()) {
        return "";
    }
    // lupdate reads a count only as a plain name.
    const auto bits = static_cast<std::int64_t>(padding.size());
    return Arg(Tr("PlayerSentences",
                  "Za bitovým reťazcom dopĺňa posledný bajt súboru %n bitov výplne (%1); tie sa "
                  "nedekódujú, lebo hlavička súboru udáva počet bitov a dekódovanie končí na "
                  "poslednom z nich.",
                  nullptr, bits),
               {padding});
}

} // namespace Words
