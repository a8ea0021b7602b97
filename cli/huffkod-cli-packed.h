// huffkod-cli: the packed path between files, in bounded memory. A text is read in pieces,
// once to count it and once to code it, straight into the data bytes of its encoded file; an
// encoded file is decoded from its data bytes piece by piece; output is written as it is made.
// No bit string of one character per bit is ever built. Every command that does not show the
// bit string codes and decodes through here.
#pragma once

#include "huffkod-cli-progress.h"

#include "FileStore.h"
#include "HuffUnit.h"
#include "ParallelCoding.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace HuffkodCli {

// A piece of text as it is handed on.
using TPieceUse = std::function<void(const char* piece, std::size_t size)>;

// A text named on the command line (kStdName: standard input), read from its start as often
// as asked: a regular file (standard input too) from the disk each time, through mapped views;
// anything else (a pipe, a terminal) once into memory, since it cannot be read again. The text
// goes in rounds of pieces, a piece a thread, on the same grid every time.
class TTextSource {
public:
    // A round's pieces, and what to do while their threads work: let go of the text before.
    using TRoundUse = std::function<void(const std::vector<HuffUnit::TTextPiece>& pieces,
                                         const std::function<void()>& meanwhile)>;

    // ETooLong for a text of 2^31 bytes or more.
    explicit TTextSource(const std::string& name);

    // The counts of the text's bytes, counted on the crew's threads; each piece's own counts
    // are kept for the coding. EIntOverflow when one passes 2147483647, as CountFrequencies.
    HuffUnit::TFrequencies Count(HuffUnit::TCrew& crew, TProgress* progress = nullptr);
    // Hands the text to round in rounds of at most the crew's size of pieces, in order, each
    // piece with the bits that codes give its counts. Only after Count. A regular file that
    // has grown since is read no further, and one that has shrunk is a read error.
    void ForEachRound(const HuffUnit::TAString& codes, const TRoundUse& round);
    const std::string& Name() const { return FName; }
    std::uint64_t Size() const { return FSize; }

private:
    // Hands the whole text in rounds of threads pieces, in order; their Bits are left 0.
    void Scan(unsigned threads, const TRoundUse& round);

    std::string FName;
    std::optional<HuffUnit::TInputFile> FFile; // a regular file
    std::string FHeld;                         // anything else
    std::uint64_t FSize = 0;
    unsigned FThreads = 1;                       // the pieces of a round, as Count found them
    std::vector<HuffUnit::TFrequencies> FPieces; // the counts of every piece
    HuffUnit::TFileView FWhole; // a text of one view, mapped once for counting and coding
};

// A text too long for this program: 2^31 bytes or more.
class ETooLong : public std::runtime_error {
public:
    ETooLong(const std::string& name, std::uint64_t size);
};

// Writes the encoded file of source to out: the header of codes and bitCount, then the data
// bytes as the crew's threads make them. codes and bitCount must be those of source's counts
// (BuildCodes, TotalBits). Does not commit out.
void WriteEncoded(TTextSource& source, const HuffUnit::TAString& codes, std::int64_t bitCount,
                  HuffUnit::TOutputFile& out, HuffUnit::TCrew& crew, TProgress* progress = nullptr);

// The encoded file name opened for reading; kStdName is standard input.
HuffUnit::TInputFile OpenEncoded(const std::string& name);

// Decodes the encoded file name (kStdName: standard input) from its data bytes, mapped where
// the file is a regular one and read as they come otherwise, on the crew's threads, and hands
// the text to use in pieces. ready, when given, is called once the header has
// been read and found sound, before any text: the place to open the output, so that a damaged
// header is reported first. Gives the file's header; fileBytes receives the file's size (a
// pipe's rest is read for it). progress shows a progress line on a terminal.
HuffUnit::TEncodedHead DecodeEncoded(const std::string& name, const TPieceUse& use,
                                     HuffUnit::TCrew& crew,
                                     const std::function<void()>& ready = nullptr,
                                     std::int64_t* fileBytes = nullptr, bool progress = false);

} // namespace HuffkodCli
