// What the fuzz targets share: the check that turns a broken property into a finding, and the
// small helpers that compare codings.
#pragma once

#include "HuffUnit.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace FuzzCheck {

// A property that does not hold is a finding: the message goes to the log and abort() makes
// libFuzzer keep the input as a crash artifact.
inline void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

inline bool SameCodes(const HuffUnit::TAString& a, const HuffUnit::TAString& b) {
    for (int v = 0; v < 256; ++v) {
        if (a[v] != b[v]) {
            return false;
        }
    }
    return true;
}

inline bool SameCoding(const HuffUnit::THuffK& a, const HuffUnit::THuffK& b) {
    return a.Bits == b.Bits && SameCodes(a.Codes, b.Codes);
}

} // namespace FuzzCheck
