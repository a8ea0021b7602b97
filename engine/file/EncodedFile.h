// The encoded ".dat" file on disk: saving a coding, opening one whole, or reading one as a
// stream, all through the file layer of FileStore.h with the format's checks of
// core/EncodedFormat.h.
#pragma once

#include "Coding.h"
#include "EncodedFormat.h"
#include "FileAnatomy.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace HuffUnit {

class TInputFile; // FileStore.h

// Writes bits and codes to fileName. The existing file is replaced only once the whole new
// content is written and flushed; on any failure it stays as it was and EFileError (or
// ERangeError for a code longer than 255 characters) is thrown.
void SaveEncoded(const std::string& bits, const TAString& codes, const std::string& fileName);
// Writes SerializePacked(data, bitCount, codes) to fileName: the file SaveEncoded writes for
// the same bits, under the same rules, without a byte a bit ever made.
void SavePacked(const std::string& data, std::uint64_t bitCount, const TAString& codes,
                const std::string& fileName);
// Writes bytes to fileName under the same rules as SaveEncoded: the old file is replaced only
// by a complete, flushed new one, keeps its permissions, and stays as it was on any failure.
void SaveBytes(const std::string& bytes, const std::string& fileName);
// Reads the coding stored in fileName. Throws EFileError when the file cannot be opened or is
// damaged; nothing is delivered then.
THuffK LoadEncoded(const std::string& fileName);
// An encoded file read as a stream: the header at once, then the data bytes piece by piece,
// only those the bit count uses; the bytes past them are never read. For callers that use
// the data bytes as they are (the packed decoder) and never need the bit string.
class TEncodedReader {
public:
    // Reads the header of the coding in file from its current position on. EFileError, with
    // the texts of ParseEncoded naming file.Name(), for a damaged header and for a file of
    // known size too short for its data. sink, when given, hears of every field of the header
    // as it proves sound.
    explicit TEncodedReader(TInputFile& file, TEncodedFieldSink* sink = nullptr);
    ~TEncodedReader();
    TEncodedReader(const TEncodedReader&) = delete;
    TEncodedReader& operator=(const TEncodedReader&) = delete;

    // The codes and the bit count; DataOffset is where the data bytes start in the file.
    const TEncodedHead& Head() const { return FHead; }
    // Copies up to count of the data bytes not yet read to out and gives how many; 0 once all
    // have been read. EFileError as ParseEncoded's for data that ends too soon.
    std::size_t ReadData(unsigned char* out, std::size_t count);
    // Reads past the rest of the data bytes, checking that they are there.
    void SkipData();
    // Once every data byte has been read: copies up to count of the bytes past the data (a
    // surplus, or the padding byte of an empty bit string) to out and gives how many; 0 at the
    // end of the file.
    std::size_t ReadPastData(unsigned char* out, std::size_t count);

    struct TImpl;

private:
    TEncodedHead FHead;
    std::unique_ptr<TImpl> FImpl;
};

// How much of the bits ReadEncoded delivers: all of them, none (for a caller that needs only
// the table), or all of them only when some code is made of '0' and '1' alone (otherwise
// nothing could ever be decoded from them).
enum class TEncodedRead { Everything, CodesOnly, BitsIfDecodable };

// Reads the coding stored in file from its current position on, as LoadEncoded reads a named
// file; the error texts name file.Name(). For callers that open the file themselves (the
// standard input, or to learn the file's size). Reads the header, then only the data bytes
// the bit count uses: memory follows the coding, not the file's size. A file that is damaged
// is refused whatever is delivered; the bits are unpacked only as what asks. bitCount, when
// given, receives the bit count (0 for a negative one) whether the bits are delivered or not.
THuffK ReadEncoded(TInputFile& file, TEncodedRead what = TEncodedRead::Everything,
                   std::int32_t* bitCount = nullptr);

// The anatomy of an encoded file read as a stream from its current position, as ReadEncoded
// reads it: the header, then the data bytes piece by piece, decoded on the way for the text's
// size, never held whole. Never throws: a damaged file, or one whose reading fails on the way,
// is described as far as it was read, with the reader's text.
TFileAnatomy ReadAnatomy(TInputFile& file);

} // namespace HuffUnit
