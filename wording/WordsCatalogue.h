// The built-in catalogue: the translations of huffkod_words_sk.ts as a table, written at build
// time by cmake/TsToCatalogue.cmake, so that the texts need no Qt to be translated.
#pragma once

#include <cstddef>

namespace Words {

struct TCatalogueEntry {
    const char* Context;
    const char* Source;
    const char* Disambiguation; // "" for none
    // The translation, or for a numerus text its forms in the order of the language's plural
    // forms; FormCount is 1 for a text that is no numerus one.
    const char* Forms[3];
    int FormCount;
};

extern const TCatalogueEntry kCatalogue[];
extern const std::size_t kCatalogueSize;

} // namespace Words
