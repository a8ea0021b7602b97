// huffkod-cli: the packed path between files, in bounded memory. A text is read in pieces,
// once to count it and once to code it, straight into the data bytes of its encoded file; an
// encoded file is decoded from its data bytes piece by piece; output is written as it is made.
// No bit string of one character per bit is ever built. Every command that does not show the
// bit string codes and decodes through here.
#pragma once

#include "FileStore.h"
#include "HuffUnit.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace HuffkodCli {

// A piece of text as it is handed on.
using TPieceUse = std::function<void(const char* piece, std::size_t size)>;

// A text named on the command line (kStdName: standard input), read from its start as often
// as asked: a regular file from the disk each time, under its shared lock; anything else (a
// pipe, a terminal) once into memory, since it cannot be read again.
class TTextSource {
public:
    explicit TTextSource(const std::string& name);

    // The counts of the text's bytes. EIntOverflow when one passes 2147483647, as
    // CountFrequencies.
    HuffUnit::TFrequencies Count();
    // Hands the text to use in pieces of at most pieceSize bytes, in order. The size is the one
    // Count found: a regular file that has since grown is read no further, and one that has
    // shrunk is a read error.
    void ForEachPiece(std::size_t pieceSize, const TPieceUse& use);
    const std::string& Name() const { return FName; }

private:
    // Hands the whole text to use in order, in pieces of at most pieceSize bytes.
    void Scan(std::size_t pieceSize, const TPieceUse& use);

    std::string FName;
    std::optional<HuffUnit::TInputFile> FFile; // a regular file
    std::string FHeld;                         // anything else
    std::uint64_t FSize = 0;
};

// Writes the encoded file of source to out: the header of codes and bitCount, then the data
// bytes as they are made. codes and bitCount must be those of source's counts (BuildCodes,
// TotalBits). Does not commit out.
void WriteEncoded(TTextSource& source, const HuffUnit::TAString& codes, std::int64_t bitCount,
                  HuffUnit::TOutputFile& out);

// The encoded file name opened for reading; kStdName is standard input.
HuffUnit::TInputFile OpenEncoded(const std::string& name);

// Decodes the encoded file name (kStdName: standard input) from its data bytes as they are
// read and hands the text to use in pieces. ready, when given, is called once the header has
// been read and found sound, before any text: the place to open the output, so that a damaged
// header is reported first. Gives the file's header; fileBytes receives the file's size (a
// pipe's rest is read for it).
HuffUnit::TEncodedHead DecodeEncoded(const std::string& name, const TPieceUse& use,
                                     const std::function<void()>& ready = nullptr,
                                     std::int64_t* fileBytes = nullptr);

} // namespace HuffkodCli
