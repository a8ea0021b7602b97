// The worked example of the encoded-file tests: the three codes a 0, b 10, c 11 and the bits of
// abaca, 0100110, in a file of 20 bytes.
#pragma once

#include "HuffUnit.h"

#include <string>

inline std::string AbacaFile() {
    HuffUnit::TAString codes;
    codes['a'] = "0";
    codes['b'] = "10";
    codes['c'] = "11";
    return HuffUnit::SerializeEncoded("0100110", codes);
}
