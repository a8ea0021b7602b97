// Codes an arbitrary text and checks what the coding promises: the bit string is the text's
// codes joined, the codes are prefix-free and form one full tree (and are those the recorded
// build of the step view gives, never shorter in all than the textbook build's), every other
// construction of a code from the same counts decodes the text back, the bit string decodes back
// to the text exactly, and the coding comes back unchanged from the file's bytes and, for a
// share of the inputs, from a saved file.
//
// One input in sixty-four is first repeated into a text of a megabyte, so that the coder's and
// the decoder's paths for long strings are checked as well; the packed coder and decoder are
// checked against the file's bytes and the text every time.

#include "BuildSteps.h"
#include "Constructions.h"
#include "EncodedFormatInternal.h"
#include "FuzzCheck.h"
#include "HuffUnit.h"
#include "PackedTesting.h"
#include "Reference.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

using FuzzCheck::Require;

namespace {

// The saved files.
FuzzCheck::TScratch scratch("fuzz_roundtrip", "coding.dat");

void CheckCodes(const std::string& text, const HuffUnit::TAString& codes) {
    bool occurs[256] = {};
    for (const unsigned char b : text) {
        occurs[b] = true;
    }
    std::set<std::string> all;
    std::set<std::string> innerNodes;
    for (int v = 0; v < 256; ++v) {
        const std::string& code = codes[v];
        Require(code.empty() != occurs[v], "a code for a byte the text lacks, or none for one");
        if (code.empty()) {
            continue;
        }
        Require(code.size() <= 255, "a code longer than the file can hold");
        Require(code.find_first_not_of("01") == std::string::npos, "a code of other characters");
        all.insert(code);
        for (std::size_t n = 0; n < code.size(); ++n) {
            innerNodes.insert(code.substr(0, n));
        }
    }
    // Sorted, a code that is a prefix of another is a prefix of the one right after it.
    for (auto it = all.begin(); it != all.end(); ++it) {
        const auto next = std::next(it);
        Require(next == all.end() || next->compare(0, it->size(), *it) != 0,
                "the codes are not prefix-free");
    }
    Require(all.size() == static_cast<std::size_t>(HuffUnit::CountCodes(codes)),
            "two bytes share a code");
    // k prefix-free codes fill a full binary tree exactly when their proper prefixes, the
    // inner nodes, number k - 1. A single byte value gets "0" below a root of its own.
    if (all.size() >= 2) {
        Require(innerNodes.size() == all.size() - 1, "the codes leave a branch of the tree unused");
    } else if (all.size() == 1) {
        Require(*all.begin() == "0", "a lone byte value does not get the code 0");
    }
}

} // namespace

// Past every length from which the coder and the decoder change their ways (see
// fuzz_decode.cpp): a text of this many bytes gives at least this many bits.
constexpr std::size_t kTiledBytes = std::size_t(1) << 20;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    // One input in sixty-four is repeated into a long text, so that the paths of long bit
    // strings are checked against the text itself; more would slow the whole run down.
    if (size > 0 && data[0] % 64 == 3) {
        text.reserve(kTiledBytes + size);
        while (text.size() < kTiledBytes) {
            text.append(reinterpret_cast<const char*>(data), size);
        }
    }
    const HuffUnit::THuffK coding = HuffUnit::HuffmanEncode(text);

    CheckCodes(text, coding.Codes);

    // The recorded build of the step view gives the same codes; the textbook build, whose
    // codes are optimal, never needs more bits than the program's own.
    HuffUnit::TFrequencies counts{};
    HuffUnit::CountFrequencies(text, counts);
    Require(HuffUnit::TotalBits(coding.Codes, counts) ==
                static_cast<std::int64_t>(coding.Bits.size()),
            "the counted bits differ from the bit string");
    const HuffUnit::TBuildRecord record = HuffUnit::RecordBuild(counts);
    Require(FuzzCheck::SameCodes(record.Codes, coding.Codes),
            "the recorded build gives other codes");
    const HuffUnit::TBuildRecord textbook = HuffUnit::RecordTextbookBuild(counts);
    CheckCodes(text, textbook.Codes);
    Require(HuffUnit::TotalBits(textbook.Codes, counts) <=
                static_cast<std::int64_t>(coding.Bits.size()),
            "the textbook code needs more bits than the program's");
    // Every other construction of a code from the same counts is a prefix code that decodes
    // the text back, never shorter than the textbook code, the length-limited one within its
    // limit. Not for the long texts, whose counts the short ones already tried.
    if (text.size() < kTiledBytes) {
        const std::int64_t shortest = HuffUnit::TotalBits(textbook.Codes, counts);
        for (const HuffUnit::TConstruction& c : HuffUnit::MakeConstructions(counts)) {
            Require(c.Kraft.AtMostOne, "a construction's Kraft sum passes 1");
            Require(c.TotalBits >= shortest, "a construction is shorter than the textbook code");
            Require(c.Shortest == (c.TotalBits == shortest), "a construction's shortest is wrong");
            Require(c.Kind != HuffUnit::TConstructionKind::Limited || c.LargestLength <= c.Limit,
                    "the length-limited code passes its limit");
            const std::string bits = Reference::EncodeText(text, c.Codes);
            Require(static_cast<std::int64_t>(bits.size()) == c.TotalBits,
                    "a construction's total differs from its bit string");
            Require(HuffUnit::HuffmanDecode(bits, c.Codes) == text,
                    "a construction's bits do not decode back to the text");
        }
    }
    Require(coding.Bits == Reference::EncodeText(text, coding.Codes),
            "the bit string is not the text's codes joined");
    Require(HuffUnit::HuffmanDecode(coding.Bits, coding.Codes) == text,
            "the bit string does not decode back to the text");

    std::size_t listing = 0;
    for (const std::string& code : coding.Codes) {
        listing += code.empty() ? 0 : (listing == 0 ? 0 : 2) + 5 + code.size();
    }
    Require(HuffUnit::CodesToText(coding.Codes).size() == listing,
            "the code listing has the wrong size");

    const std::string bytes = HuffUnit::SerializeEncoded(coding.Bits, coding.Codes);
    const HuffUnit::THuffK parsed = HuffUnit::ParseEncoded(bytes.data(), bytes.size(), "bytes");
    Require(FuzzCheck::SameCoding(parsed, coding), "the file's bytes do not give the coding");

    // The packed path gives the same file without the bit string, and the text back from the
    // file's data bytes.
    Require(HuffUnit::HuffmanEncodePacked(text) == bytes, "the packed coder gives another file");
    const HuffUnit::TEncodedHead head =
        HuffUnit::Internal::ParseEncodedHead(bytes.data(), bytes.size(), "bytes");
    Require(HuffUnit::HuffmanDecodePacked(
                reinterpret_cast<const unsigned char*>(bytes.data()) + head.DataOffset,
                bytes.size() - head.DataOffset, head.BitCount, head.Codes) == text,
            "the packed decoder does not give the text back");

    // A save flushes to the disk; one input in sixteen is enough to keep the file layer in
    // the loop without slowing the run down.
    if (size > 0 && data[0] % 16 == 0 && text.size() == size) {
        const std::string file = scratch.File();
        HuffUnit::SaveEncoded(coding.Bits, coding.Codes, file);
        Require(FuzzCheck::SameCoding(HuffUnit::LoadEncoded(file), coding),
                "the saved file does not give the coding");
    }
    return 0;
}
