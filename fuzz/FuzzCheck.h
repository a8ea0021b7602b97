// What the fuzz targets share: the check that turns a broken property into a finding, and the
// small helpers that compare codings.
#pragma once

#include "HuffUnit.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

namespace FuzzCheck {

// A property that does not hold is a finding: the message goes to the log and abort() makes
// libFuzzer keep the input as a crash artifact.
inline void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

// The input read front to back; past its end every byte is 0.
class TInput {
public:
    TInput(const std::uint8_t* data, std::size_t size) : FData(data), FSize(size) {}
    std::uint8_t Byte() { return FAt < FSize ? FData[FAt++] : 0; }
    std::size_t Left() const { return FSize - FAt; }
    const std::uint8_t* Here() const { return FData + FAt; }

private:
    const std::uint8_t* FData;
    std::size_t FSize;
    std::size_t FAt = 0;
};

// A code table read from in: a number of entries, then each entry's symbol, its length (1 to
// maxLength) and its characters, '0' or '1' from the bits of the following bytes, or with
// foreign true any byte where a byte's top bits are all set. A later entry for a symbol
// replaces an earlier one.
inline HuffUnit::TAString TableFrom(TInput& in, std::size_t maxLength, bool foreign) {
    HuffUnit::TAString codes;
    const int entries = in.Byte();
    for (int k = 0; k < entries && in.Left() > 0; ++k) {
        const std::uint8_t symbol = in.Byte();
        const std::size_t length = 1 + in.Byte() % maxLength;
        std::string code;
        for (std::size_t i = 0; i < length; i += 8) {
            const std::uint8_t bits = in.Byte();
            if (foreign && bits >= 0xF8) {
                code.push_back(static_cast<char>(in.Byte()));
                continue;
            }
            for (std::size_t j = 0; j < 8 && i + j < length; ++j) {
                code.push_back((bits >> j) & 1 ? '1' : '0');
            }
        }
        codes[symbol] = code;
    }
    return codes;
}

// A file of a private folder, made on first use and removed when the run ends; in TMPDIR,
// which fuzz/run.sh points at a folder of the run's own.
class TScratch {
public:
    TScratch(const char* folderPrefix, const char* fileName)
        : FPrefix(folderPrefix), FFileName(fileName) {}
    ~TScratch() {
        if (!FFolder.empty()) {
            ::unlink(File().c_str());
            ::rmdir(FFolder.c_str());
        }
    }
    TScratch(const TScratch&) = delete;
    TScratch& operator=(const TScratch&) = delete;

    std::string File() {
        if (FFolder.empty()) {
            const char* tmp = std::getenv("TMPDIR");
            std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/" +
                                  FPrefix + ".XXXXXX";
            std::vector<char> name(pattern.begin(), pattern.end());
            name.push_back('\0');
            Require(::mkdtemp(name.data()) != nullptr, "no scratch folder");
            FFolder = name.data();
        }
        return FFolder + "/" + FFileName;
    }

private:
    std::string FPrefix;
    std::string FFileName;
    std::string FFolder;
};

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
