// The built-in catalogues: the translations of each huffkod_words_<language>.ts as a table,
// written at build time by cmake/TsToCatalogue.cmake, so that the texts need no Qt to be
// translated.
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

// One language's catalogue.
struct TCatalogue {
    const char* Language; // its code, "sk"
    const TCatalogueEntry* Entries;
    std::size_t Size;
};

// Every catalogue the build found (one for each huffkod_words_<language>.ts).
extern const TCatalogue* const kCatalogues[];
extern const std::size_t kCatalogueCount;

} // namespace Words
