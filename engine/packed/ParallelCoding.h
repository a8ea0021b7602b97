// The packed path on every core: a text coded piece by piece on threads of its own, each piece
// straight into place at the bit its counts give it, and data bytes decoded section by section
// on threads of their own, each section joined to the one before where their walks first share
// a code boundary. The results are byte for byte those of PackedCoding.h at any thread count.
#pragma once

#include "Coding.h"
#include "Crew.h"
#include "PackedCoding.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace HuffUnit {

// Bytes as they are handed on, in order.
using TBytesUse = std::function<void(const char* bytes, std::size_t size)>;

// Runs a reading of mapped memory and gives false when the memory was lost on the way (a file
// cut short); the reading then counts as not done. The command-line tool's guard against a
// file's fault; without one the reading simply runs.
using TReadGuard = std::function<bool(const std::function<void()>& read)>;

// Below this many bytes of text, or of data, threads cost more than they bring.
inline constexpr std::size_t kParallelFrom = std::size_t(1) << 20;
// The pieces a text is counted and coded in, one a thread a round: large enough that a round
// pays for waking the threads and mapping the text.
inline constexpr std::size_t kTextPieceBytes = std::size_t(1) << 20;

// One piece of a text and the bits its counts code it to (TotalBits of the piece's counts).
struct TTextPiece {
    const char* Text;
    std::size_t Size;
    std::uint64_t Bits;
    // The text lies in a mapped file, whose pages the thread that read it may let go of once
    // it has: never memory of the caller's own.
    bool Mapped = false;
};

// Counts pieces of a text side by side, one a thread, keeping each piece's own counts: they
// give the piece its bits, and so where its codes start, once the codes are known.
class TParallelCounter {
public:
    explicit TParallelCounter(TCrew& crew);
    ~TParallelCounter();
    TParallelCounter(const TParallelCounter&) = delete;
    TParallelCounter& operator=(const TParallelCounter&) = delete;

    // Counts the pieces of one round (at most crew.Size(); their Bits are not read) and appends
    // each piece's counts to Pieces(). meanwhile, when given, runs on the caller's thread while
    // the round's threads count (the text of the round before let go of, say). False when a
    // reading under the guard was lost.
    bool Count(const std::vector<TTextPiece>& pieces, const TReadGuard& guard = nullptr,
               const std::function<void()>& meanwhile = nullptr);
    // The counts of every piece, in the order counted.
    const std::vector<TFrequencies>& Pieces() const { return FPieces; }
    // The counts of the whole text. EIntOverflow when one passes 2147483647.
    TFrequencies Counts() const;

private:
    TCrew& FCrew;
    std::vector<std::unique_ptr<TByteCounter>> FCounters; // one a thread, counting on and on
    std::vector<TFrequencies> FBefore;                    // each counter's counts so far
    std::vector<TFrequencies> FPieces;
};

class TParallelEncoder {
public:
    // crew must outlive the encoder.
    TParallelEncoder(const TAString& codes, TCrew& crew);
    ~TParallelEncoder();
    TParallelEncoder(const TParallelEncoder&) = delete;
    TParallelEncoder& operator=(const TParallelEncoder&) = delete;

    // Codes the pieces of one round, at most crew.Size() of them, each on a thread of its own; the
    // first follows the last piece of the round before. While they are coded, the data bytes of the
    // round before go to write, and meanwhile, when given, runs; this round's wait for the next
    // round or Finish, so the text may go once Code returns. A round of one piece is written
    // as it is coded, all but its last
    // unfinished byte. A piece whose text codes to other bits than it claims (the text changed
    // since it was counted) leaves the encoder broken: nothing past the bits it claims is
    // written, nor anything after it.
    void Code(const std::vector<TTextPiece>& pieces, const TBytesUse& write,
              const TReadGuard& guard = nullptr, const std::function<void()>& meanwhile = nullptr);
    // Writes what waits: the last round's bytes and the last byte, its free bits clear, or the
    // single 0x00 of a coding without bits.
    void Finish(const TBytesUse& write);
    // False once a piece coded to other bits than it claimed, or its reading was lost.
    bool Intact() const { return FIntact; }
    // The bits written so far.
    std::uint64_t BitCount() const { return FJoinedBits; }

private:
    struct TSlot;
    void MakeSlots(std::size_t count);
    void WriteWaiting(const TBytesUse& write);
    void CodeStreaming(const TTextPiece& piece, const TBytesUse& write, const TReadGuard& guard);

    TCrew& FCrew;
    TAString FCodes;
    std::vector<std::unique_ptr<TSlot>> FSlots; // two rounds' worth: one coded, one written
    unsigned FRound = 0;                        // which half of FSlots the next round takes
    unsigned FWaiting = 0;                      // pieces of the round before, not yet written
    std::uint64_t FCodedBits = 0;               // bits of every piece handed to Code
    std::uint64_t FJoinedBits = 0;              // bits of the pieces written
    char FCarry = 0;                            // the byte the next piece's first bits fill
    bool FIntact = true;
};

class TCodeTrie; // core/CodeTrie.h

// Decodes data bytes, handed over stretch by stretch, exactly as TPackedDecoder does.
class TParallelDecoder {
public:
    // bitCount is how many bits the whole stream brings. sectionBytes, when given, is the data
    // each thread takes a round (the tests' small sections); by default about what decodes to
    // a megabyte. crew must outlive the decoder.
    TParallelDecoder(const TAString& codes, std::uint64_t bitCount, TCrew& crew,
                     std::size_t sectionBytes = 0);
    ~TParallelDecoder();
    TParallelDecoder(const TParallelDecoder&) = delete;
    TParallelDecoder& operator=(const TParallelDecoder&) = delete;

    // The data bytes a stretch should bring so that every thread has its section.
    std::size_t RoundBytes() const;
    // Decodes the next bits bits, held in the bytes bytes at data, and hands the text to use
    // in order. The text of a round on several threads is handed on while the next round is
    // decoded: that of the last round waits for the next call or Finish. Every call but the
    // last brings whole bytes.
    void Put(const unsigned char* data, std::size_t bytes, std::uint64_t bits, const TBytesUse& use,
             const TReadGuard& guard = nullptr);
    // Hands on the text still waiting and ends the stream; the bits that complete no code
    // are dropped.
    void Finish(const TBytesUse& use);
    // True once no code can match any more.
    bool Dead() const;
    // True when the decoding goes on one thread: a crew of one, a short stream, a table that
    // decodes nothing, or one whose walks did not fall into step within the bound.
    bool Alone() const { return FAlone; }
    // True when a reading under the guard was lost.
    bool Lost() const { return FLost; }
    // The length of the shortest code data bytes can give, 0 when none: every byte of text
    // takes at least as many bits.
    std::size_t ShortestCode() const;

private:
    struct TWalk;
    void PutAlone(const unsigned char* data, std::uint64_t bits, const TBytesUse& use,
                  const TReadGuard& guard);
    void PutRound(const unsigned char* data, std::size_t bytes, std::uint64_t bits,
                  const TBytesUse& use, const TReadGuard& guard);
    // Hands on the text of the round before, which waits while the next one is decoded.
    void HandOn(const TBytesUse& use);

    struct TPending {
        const char* Bytes;
        std::size_t Size;
    };

    TCrew& FCrew;
    std::unique_ptr<TCodeTrie> FTrie;
    std::vector<std::unique_ptr<TWalk>> FWalks;
    unsigned FTrue = 0;             // the walk that stands where the stream is
    unsigned FSet = 0;              // which of the walks' two buffers the next round decodes into
    std::vector<TPending> FPending; // the text of the round before, not yet handed on
    std::size_t FSectionBytes = 0;
    std::uint64_t FStreamBits = 0;  // the bits of the stretches before this one
    std::unique_ptr<char[]> FChunk; // the alone walk's text of a piece
    std::uint64_t FPieceBits = 0;   // the bits of such a piece
    bool FAlone = false;
    bool FLost = false;
};

// A coding held as its file stores it: the table and the data bytes, eight bits a byte, the
// first in the most significant position. The window holds a book's coding this way, whether
// it coded the text or opened the file, so that neither needs a byte a bit; only what asks for
// the bit string as '0' and '1' unpacks it.
struct TPackedCoding {
    TAString Codes;
    std::uint64_t BitCount = 0;
    // Exactly the (BitCount + 7) / 8 data bytes, the padding bits of the last one as stored
    // (clear in a coding made here).
    std::string Data;
};

// The coding HuffmanEncode gives text, its bits packed, coded on the crew's threads; the same
// errors for the same texts.
TPackedCoding EncodePacked(const std::string& text, TCrew& crew);
// The text HuffmanDecode gives from UnpackBits(coding), decoded on the crew's threads.
std::string DecodePacked(const TPackedCoding& coding, TCrew& crew);

// Whole-buffer forms, for the tests and the benchmarks: the encoded file of text as
// HuffmanEncodePacked gives it, coded in pieces of pieceBytes (0: the encoder's own) on the
// crew's threads; and the text HuffmanDecodePacked gives, decoded on the crew's threads in
// sections of sectionBytes (0: the decoder's own).
std::string HuffmanEncodeParallel(const std::string& text, TCrew& crew, std::size_t pieceBytes = 0);
std::string HuffmanDecodeParallel(const unsigned char* data, std::size_t size,
                                  std::uint64_t bitCount, const TAString& codes, TCrew& crew,
                                  std::size_t sectionBytes = 0);

} // namespace HuffUnit
