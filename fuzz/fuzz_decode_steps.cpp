// Walks an arbitrary bit string with an arbitrary code table step by step and checks it
// against HuffmanDecode: the walk's text is the decoder's, and the codes it recognises tile the
// bits from the first up to the dropped remainder, in order, each giving the next byte of the
// text; the state after every number of bits agrees with them.
//
// The input is read as: byte 0, bit 0 foreign characters in codes, bits 1-2 the longest code
// (4, 16, 64 or 255 characters); then a code table (FuzzCheck::TableFrom); the rest is the bit
// string, eight bits a byte.

#include "DecodeSteps.h"
#include "FuzzCheck.h"
#include "HuffUnit.h"

#include <cstddef>
#include <cstdint>
#include <string>

using FuzzCheck::Require;

namespace {

// Long enough to pass a checkpoint; each state asked for costs up to a stride of steps.
constexpr std::size_t kMaxBits = HuffUnit::TDecodeSteps::kStride + 300;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzCheck::TInput in(data, size);
    const std::uint8_t mode = in.Byte();
    static constexpr std::size_t kLongest[] = {4, 16, 64, 255};
    const HuffUnit::TAString codes =
        FuzzCheck::TableFrom(in, kLongest[(mode >> 1) & 3], (mode & 1) != 0);
    std::string bits;
    while (in.Left() > 0 && bits.size() < kMaxBits) {
        const std::uint8_t byte = in.Byte();
        for (int j = 7; j >= 0; --j) {
            bits.push_back((byte >> j) & 1 ? '1' : '0');
        }
    }

    const HuffUnit::TDecodeSteps steps(bits, codes);
    const std::string text = HuffUnit::HuffmanDecode(bits, codes);
    Require(steps.Text() == text, "the walk's text differs from HuffmanDecode's");
    Require(steps.RemainderBegin() <= bits.size(), "the remainder begins past the bits");

    // The codes recognised, one after the other.
    std::size_t at = 0;
    std::size_t decoded = 0;
    while (at < steps.RemainderBegin()) {
        const HuffUnit::TDecodedCode code = steps.CodeOf(at);
        Require(code.Begin == at && code.End > at && code.End <= steps.RemainderBegin(),
                "the codes do not tile the bits up to the remainder");
        Require(decoded < text.size() && code.Symbol == static_cast<std::uint8_t>(text[decoded]),
                "a code recognised gives another byte than the text's next");
        const std::string spelled = bits.substr(code.Begin, code.End - code.Begin);
        Require(codes[code.Symbol] == spelled, "a code recognised is not its byte's code");
        Require(steps.NextCodeEnd(at) == code.End, "the next code ends elsewhere");
        for (std::size_t bit = code.Begin; bit < code.End; bit += 1 + (code.End - bit) / 3) {
            const HuffUnit::TDecodedCode same = steps.CodeOf(bit);
            Require(same.Begin == code.Begin && same.End == code.End,
                    "a bit of a code belongs to another code");
        }
        const HuffUnit::TDecodeState after = steps.StateAfter(code.End);
        Require(after.Read == code.End && after.CodeBegin == code.End && after.Emitted &&
                    after.Last.Symbol == code.Symbol && after.Decoded == decoded + 1,
                "the state after a code does not show it recognised");
        Require(steps.PreviousCodeStart(code.End) == code.Begin,
                "going back from a code's end does not reach its start");
        at = code.End;
        ++decoded;
    }
    Require(decoded == text.size(), "the codes recognised are fewer than the text's bytes");
    if (at < bits.size()) {
        const HuffUnit::TDecodedCode rest = steps.CodeOf(at);
        Require(rest.Begin == steps.RemainderBegin() && rest.End == bits.size(),
                "the remainder is not one piece to the end");
    }
    // Every state near the start, then a sample across the checkpoints: each state costs up to
    // a stride of steps.
    for (std::size_t read = 0; read <= bits.size(); read += read < 256 ? 1 : 97) {
        const HuffUnit::TDecodeState state = steps.StateAfter(read);
        Require(state.Read == read && state.CodeBegin <= read && state.Decoded <= text.size(),
                "a state out of its bounds");
        Require(!state.Dead || steps.DeadAt() <= read, "dead before the walk died");
    }
    return 0;
}
