// Reads arbitrary bytes as an encoded file. The reader must either refuse them with a file
// error or deliver a coding; what it delivers must agree with a plain reading of the layout,
// and must come back unchanged through the writer and the reader again. For one input in four
// the same bytes read as a stream, through a pipe, whose size is not known, and (one in sixteen
// of those) from a file on disk, must give the same coding, or the same refusal word for word;
// the streaming reader hands over exactly the data bytes the bit count uses.

#include "EncodedFormatInternal.h"
#include "FileStore.h"
#include "FuzzCheck.h"
#include "HuffUnit.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

using FuzzCheck::Require;

namespace {

// The layout read field by field, one byte at a time, with the one-byte conversion
// ByteToBits; nothing when a field runs past the end. Independent of the reader's fast paths
// so that the two can be compared.
std::optional<HuffUnit::THuffK> PlainParse(const std::uint8_t* data, std::size_t size) {
    std::size_t pos = 0;
    auto int32At = [&](std::int32_t& value) {
        if (size - pos < 4) {
            return false;
        }
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) {
            bits |= std::uint32_t{data[pos + i]} << (8 * i);
        }
        pos += 4;
        value = static_cast<std::int32_t>(bits);
        return true;
    };

    HuffUnit::THuffK coding;
    std::int32_t entries = 0;
    if (!int32At(entries)) {
        return std::nullopt;
    }
    for (std::int32_t k = 0; k < entries; ++k) {
        if (size - pos < 2) {
            return std::nullopt;
        }
        const std::uint8_t symbol = data[pos];
        const std::uint8_t length = data[pos + 1];
        pos += 2;
        if (length == 0 || size - pos < length) {
            return std::nullopt;
        }
        coding.Codes[symbol].assign(reinterpret_cast<const char*>(data + pos), length);
        pos += length;
    }
    std::int32_t bitCount = 0;
    if (!int32At(bitCount)) {
        return std::nullopt;
    }
    std::string bits;
    for (; pos < size; ++pos) {
        bits += HuffUnit::ByteToBits(data[pos]);
    }
    if (bitCount > 0) {
        // A bit count the data bytes cannot supply marks a damaged file.
        if (static_cast<std::size_t>(bitCount) > bits.size()) {
            return std::nullopt;
        }
        coding.Bits = bits.substr(0, static_cast<std::size_t>(bitCount));
    }
    return coding;
}

// What a reading gives: the coding, or the text of its refusal.
struct TOutcome {
    bool Refused = false;
    std::string Error;
    HuffUnit::THuffK Coding;
};

template <class Read> TOutcome OutcomeOf(Read read) {
    TOutcome outcome;
    try {
        outcome.Coding = read();
    } catch (const HuffUnit::EFileError& e) {
        outcome.Refused = true;
        outcome.Error = e.what();
    }
    return outcome;
}

// The reading of a stream against the reading of the bytes in memory under the same name:
// what asks for no bits gets none, everything else is the same.
void RequireSameOutcome(const TOutcome& streamed, const TOutcome& whole,
                        HuffUnit::TEncodedRead what) {
    Require(streamed.Refused == whole.Refused, "the stream and the bytes differ in refusing");
    Require(streamed.Error == whole.Error, "the stream is refused with another text");
    if (whole.Refused) {
        return;
    }
    HuffUnit::THuffK expected = whole.Coding;
    bool canMatch = false;
    for (const std::string& code : expected.Codes) {
        canMatch = canMatch || (!code.empty() && code.find_first_not_of("01") == std::string::npos);
    }
    if (what == HuffUnit::TEncodedRead::CodesOnly ||
        (what == HuffUnit::TEncodedRead::BitsIfDecodable && !canMatch)) {
        expected.Bits.clear();
    }
    Require(FuzzCheck::SameCoding(streamed.Coding, expected), "the stream gives another coding");
}

FuzzCheck::TScratch scratch("fuzz_parse", "file.dat");

void CheckStreams(const std::uint8_t* data, std::size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    const auto what = static_cast<HuffUnit::TEncodedRead>(data[size - 1] / 4 % 3);

    // A pipe holds 64 KiB, the longest input is far shorter: written whole, then read.
    int ends[2];
    Require(::pipe(ends) == 0, "no pipe");
    Require(size < 65536 && ::write(ends[1], bytes, size) == static_cast<ssize_t>(size),
            "the pipe did not take the input");
    ::close(ends[1]);
    const std::string pipeName = "/proc/self/fd/" + std::to_string(ends[0]);
    std::int32_t bitCount = -1;
    const TOutcome streamed = OutcomeOf([&] {
        HuffUnit::TInputFile in(pipeName, HuffUnit::TInputKind::AnyFile);
        return HuffUnit::ReadEncoded(in, what, &bitCount);
    });
    ::close(ends[0]);
    RequireSameOutcome(
        streamed, OutcomeOf([&] { return HuffUnit::ParseEncoded(bytes, size, pipeName); }), what);
    if (!streamed.Refused) {
        Require(bitCount >= 0 && static_cast<std::size_t>(bitCount) <= 8 * size,
                "the stream reports no bit count or an impossible one");
    }

    if (data[0] % 16 != 0) {
        return;
    }
    // From a file of known size, whose data bytes the streaming reader hands over in pieces.
    // Written plainly, without the file layer's flush to the disk, which would slow the run;
    // with bit 5 of the first byte set, zeros follow, past what one buffer of the reader
    // holds.
    const std::string padded =
        std::string(bytes, size) + std::string((data[0] & 0x20u) != 0 ? 1 << 17 : 0, '\0');
    const std::string file = scratch.File();
    const int out = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    Require(out >= 0 &&
                ::write(out, padded.data(), padded.size()) == static_cast<ssize_t>(padded.size()) &&
                ::close(out) == 0,
            "the scratch file was not written");
    RequireSameOutcome(OutcomeOf([&] { return HuffUnit::LoadEncoded(file); }), OutcomeOf([&] {
                           return HuffUnit::ParseEncoded(padded.data(), padded.size(), file);
                       }),
                       HuffUnit::TEncodedRead::Everything);
    try {
        HuffUnit::TInputFile in(file);
        HuffUnit::TEncodedReader reader(in);
        const HuffUnit::TEncodedHead head =
            HuffUnit::Internal::ParseEncodedHead(padded.data(), padded.size(), "x");
        std::string given;
        unsigned char piece[7];
        for (std::size_t got; (got = reader.ReadData(piece, sizeof piece)) > 0;) {
            given.append(reinterpret_cast<const char*>(piece), got);
        }
        Require(reader.Head().BitCount == head.BitCount, "the streaming reader's bit count");
        Require(reader.Head().DataOffset == head.DataOffset, "the streaming reader's offset");
        Require(given == padded.substr(head.DataOffset, (head.BitCount + 7) / 8),
                "the streaming reader hands over other data bytes");
    } catch (const HuffUnit::EFileError&) {
        // Refused alike above.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One input in four, by its last byte: a stream costs the run a pipe and a file each time.
    if (size > 0 && data[size - 1] % 4 == 1) {
        CheckStreams(data, size);
    }
    const std::optional<HuffUnit::THuffK> expected = PlainParse(data, size);
    HuffUnit::THuffK parsed;
    try {
        parsed = HuffUnit::ParseEncoded(reinterpret_cast<const char*>(data), size, "fuzz.dat");
    } catch (const HuffUnit::EFileError& e) {
        Require(!expected.has_value(), "a readable file was refused");
        Require(std::string(e.what()).rfind("Súbor \"fuzz.dat\" je poškodený: ", 0) == 0,
                "the refusal does not name the file as damaged");
        return 0;
    }
    Require(expected.has_value(), "a damaged file was delivered");
    Require(FuzzCheck::SameCoding(parsed, *expected), "the coding differs from a plain reading");
    Require(parsed.Bits.size() <= 8 * size, "more bits than the data bytes hold");

    // The table may be one the writer would never make (any characters, entries in any order,
    // one symbol twice), but every code has 1 to 255 characters, so the writer takes it.
    const std::string again = HuffUnit::SerializeEncoded(parsed.Bits, parsed.Codes);
    const HuffUnit::THuffK reread = HuffUnit::ParseEncoded(again.data(), again.size(), "again");
    Require(FuzzCheck::SameCoding(parsed, reread), "writing and reading changed the coding");
    Require(HuffUnit::SerializeEncoded(reread.Bits, reread.Codes) == again,
            "the writer's bytes are not stable");
    return 0;
}
