// Codes an arbitrary text and checks what the coding promises: the bit string is the text's
// codes joined, the codes are prefix-free and form one full tree, the bit string decodes back
// to the text exactly, and the coding comes back unchanged from the file's bytes and, for a
// share of the inputs, from a saved file.

#include "FuzzCheck.h"
#include "HuffUnit.h"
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

// A private folder for the saved files, made on first use and removed when the run ends.
class TScratch {
public:
    ~TScratch() {
        if (!Folder.empty()) {
            ::unlink(File().c_str());
            ::rmdir(Folder.c_str());
        }
    }
    std::string File() {
        if (Folder.empty()) {
            const char* tmp = std::getenv("TMPDIR");
            std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") +
                                  "/fuzz_roundtrip.XXXXXX";
            std::vector<char> name(pattern.begin(), pattern.end());
            name.push_back('\0');
            Require(::mkdtemp(name.data()) != nullptr, "no scratch folder");
            Folder = name.data();
        }
        return Folder + "/coding.dat";
    }

private:
    std::string Folder;
};

TScratch scratch;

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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const HuffUnit::THuffK coding = HuffUnit::HuffmanEncode(text);

    CheckCodes(text, coding.Codes);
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

    // A save flushes to the disk; one input in sixteen is enough to keep the file layer in
    // the loop without slowing the run down.
    if (size > 0 && data[0] % 16 == 0) {
        const std::string file = scratch.File();
        HuffUnit::SaveEncoded(coding.Bits, coding.Codes, file);
        Require(FuzzCheck::SameCoding(HuffUnit::LoadEncoded(file), coding),
                "the saved file does not give the coding");
    }
    return 0;
}
