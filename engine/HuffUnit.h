// HuffUnit: the Huffman coding engine of huffkod. Qt-free; the window, the command-line
// companion, the benchmarks and the tests all link it.
//
// Layers, bottom to top:
//   - checked arithmetic and the engine's errors (this header);
//   - the frequency table and list TZoznam of TZnak elements (FrequencyList.cpp);
//   - the forest TStrom of TVrchol trees and the code assignment (Forest.cpp);
//   - HuffmanEncode, CodesToText and HuffmanDecode (Coding.cpp);
//   - the encoded ".dat" file: SaveEncoded, LoadEncoded and their helpers (EncodedFile.cpp),
//     over the file layer of FileStore.h, which owns every call to the system's files;
//   - the code tree of a table and the tidy layout of binary trees (CodeTree.h).
// Beside them, for the learner's views: BuildSteps.h (the build loop recorded step by step,
// and the textbook procedure), Weights.h (weight tables typed as exercises give them) and
// Statistics.h (the figures of a coding, for the tree window and huffkod-cli stats).
//
// Byte strings are std::string, taken byte by byte. A bit string holds one character per bit,
// '0' or '1', first bit first. Positions in the frequency list count from 1, roots of the
// forest from 0. Every smallest-weight search scans in order with a strict less-than, so the
// first of equal weights wins: the exact codes depend on it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace HuffUnit {

class TInputFile;        // FileStore.h
class TEncodedFieldSink; // FileAnatomy.h

// ---------------------------------------------------------------------------------------------
// Shared types

// Code table: the code of every byte value as a bit string, empty for a value without a code.
using TAString = std::array<std::string, 256>;

// Frequency table: how often each byte value occurs.
using TFrequencies = std::array<std::int32_t, 256>;

// One coding: the coded text and the table it was coded with. Copied as a whole.
struct THuffK {
    std::string Bits;
    TAString Codes;
};

// ---------------------------------------------------------------------------------------------
// Errors. Every error of the engine derives from EHuffError, whose what() is the text the
// user is shown.

class EHuffError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kOverflowText = "Arithmetic overflow";
inline constexpr const char* kRangeText = "Range check error";

// A signed 32-bit count or weight went past its range.
class EIntOverflow : public EHuffError {
public:
    EIntOverflow() : EHuffError(kOverflowText) {}
};

// An index or a value fell outside the range its type or container allows.
class ERangeError : public EHuffError {
public:
    ERangeError() : EHuffError(kRangeText) {}
};

// A file could not be created, opened, read or written, or its content is damaged. The text
// names the file. FileStore.h holds the texts and the file layer that throws them.
class EFileError : public EHuffError {
public:
    using EHuffError::EHuffError;
};

// The one checked addition for every signed 32-bit count, weight and position of the engine:
// throws EIntOverflow instead of wrapping.
inline std::int32_t CheckedAdd(std::int32_t a, std::int32_t b) {
    std::int32_t sum;
    if (__builtin_add_overflow(a, b, &sum)) {
        throw EIntOverflow();
    }
    return sum;
}

// ---------------------------------------------------------------------------------------------
// Frequency table and list

// Fills table with the count of every byte value of text. Throws EIntOverflow when a count
// passes 2147483647.
void CountFrequencies(const std::string& text, TFrequencies& table);
// The same for the size bytes at text, counted where they lie.
void CountFrequencies(const char* text, std::size_t size, TFrequencies& table);

// Counts a text handed over piece by piece, as CountFrequencies counts it whole. Add keeps no
// object of its own on the stack, so a reader may leave it by a jump (a mapped file's fault).
class TByteCounter {
public:
    TByteCounter();

    void Add(const char* text, std::size_t size);
    // The counts of all the pieces. EIntOverflow when one passes 2147483647.
    TFrequencies Counts() const;

private:
    // The counts of byte pairs, zero between calls; made by the first piece long enough.
    std::unique_ptr<std::uint32_t, void (*)(void*)> FPairs;
    std::array<std::int64_t, 256> FTotal{};
};

// One element of the frequency list. Owns nothing: the list owns every element.
struct TZnak {
    TZnak(std::uint8_t symbol, std::int32_t count) : Symbol(symbol), Frequency(count) {}

    std::uint8_t Symbol;
    std::int32_t Frequency;
    TZnak* Next = nullptr;
};

// A singly linked list of elements in ascending order of Frequency; among equal counts the one
// inserted later stands nearer the head. The list owns its elements: Insert creates them,
// Remove and the destructor free them.
class TZoznam {
public:
    TZoznam() = default;
    ~TZoznam();
    TZoznam(const TZoznam&) = delete;
    TZoznam& operator=(const TZoznam&) = delete;

    // Links a new element in before the first one, from the head, whose Frequency is at least
    // count; at the end when there is none.
    void Insert(std::uint8_t symbol, std::int32_t count);
    // Unlinks and frees the first element with this symbol; nothing happens when there is none.
    void Remove(std::uint8_t symbol);
    // The element at 1-based position index, or nullptr when index is below 1 or above Count().
    TZnak* Item(std::int32_t index) const;
    // The number of elements, counted by walking the list.
    std::int32_t Count() const;

    TZnak* Head = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Forest and code assignment

// A node of a Huffman tree. Left is reached with bit '0', Right with bit '1'. A node owns its
// children and frees Left before Right.
struct TVrchol {
    TVrchol(std::uint8_t symbol, std::int32_t weight, std::unique_ptr<TVrchol> left,
            std::unique_ptr<TVrchol> right);
    ~TVrchol();
    TVrchol(const TVrchol&) = delete;
    TVrchol& operator=(const TVrchol&) = delete;

    std::uint8_t Symbol;
    std::int32_t Weight;
    std::unique_ptr<TVrchol> Left;
    std::unique_ptr<TVrchol> Right;
};

// The forest: an ordered array of roots (each an inner node) and the code table that is
// filled once a single tree remains. Owns its roots and frees them from index 0 up.
class TStrom {
public:
    TStrom() = default;
    ~TStrom();
    TStrom(const TStrom&) = delete;
    TStrom& operator=(const TStrom&) = delete;

    // The root of smallest Weight, the lowest index among equals; nullptr when empty.
    TVrchol* Lightest() const;
    // The index of Lightest(); -1 when empty.
    std::int32_t LightestIndex() const;
    // The lightest root among those whose Weight differs from the smallest one; nullptr when
    // every root weighs the same (or there is none). Not the second entry of a sorted order.
    TVrchol* SecondLightest() const;

    // Takes node (compared by identity) out of the forest, keeping the others in order, and
    // hands it to the caller. Gives nullptr, and changes nothing, when node is not a root.
    std::unique_ptr<TVrchol> RemoveRoot(const TVrchol* node);
    // Appends a new root over a and b, which are no longer in the forest. The lighter one goes
    // to the '0' side; with equal weights b does.
    void MergeRoots(std::unique_ptr<TVrchol> a, std::unique_ptr<TVrchol> b);
    // Takes out the lightest root p, then the lightest remaining q, and merges them. Needs at
    // least two roots (ERangeError otherwise).
    void MergeTwoLightest();
    // symbol2 = 0 and count2 = 0 ask for the one-leaf step: a leaf (symbol1, count1) joins the
    // lightest root in that root's place. Otherwise a new root over the leaves (symbol1,
    // count1) and (symbol2, count2) is appended.
    void AddLeaves(std::uint8_t symbol1, std::int32_t count1, std::uint8_t symbol2,
                   std::int32_t count2);
    // Merges the two lightest roots until one is left.
    void MergeAll();
    // Fills Codes from the single tree; does nothing unless exactly one root remains.
    void AssignCodes();
    // Gives every leaf below node its path, prefixed with code, as its code.
    void AssignCode(const TVrchol* node, const std::string& code);
    // The codes of the bytes of text joined; a byte without a code adds nothing.
    std::string EncodeText(const std::string& text) const;
    // A copy of Codes that outlives the forest.
    TAString GetCodes() const;

    std::vector<std::unique_ptr<TVrchol>> Forest;
    TAString Codes;
};

// ---------------------------------------------------------------------------------------------
// Coding and decoding

// Codes text byte by byte: Codes holds a code for exactly the byte values of text, Bits the
// text coded with them. A text of one distinct byte value gives that value the code "0".
THuffK HuffmanEncode(const std::string& text);

// The code listing: "'" byte "'" ": " code for every byte value with a code, in ascending
// order, joined by CR LF; the empty text for a table without codes. Never fails.
std::string CodesToText(const TAString& codes);

// The byte as it reads between the quotes of a readable listing entry: printable ASCII as
// itself, quote and backslash escaped, tab, LF and CR as \t, \n and \r, any other byte as \xhh.
std::string EscapeByte(std::uint8_t byte);
// Every character of s through EscapeByte, for a code read from a file that may hold anything.
std::string EscapeBytes(const std::string& s);

// Decodes bits with codes: characters are gathered until they equal a code (the lowest byte
// value wins among equal codes), which gives its byte. Bits that complete no code are
// dropped. Any table and any characters are accepted. Never fails. Linear in bits.size().
std::string HuffmanDecode(const std::string& bits, const TAString& codes);

// ---------------------------------------------------------------------------------------------
// Encoded file (".dat")
//
// Layout, all integers little-endian two's complement:
//   int32 entry count E; E entries of (uint8 symbol, uint8 length L, L code characters);
//   int32 bit count N; data bytes, eight bit-string characters per byte, most significant
//   first, the last one filled up with '0' (exactly one byte 0x00 for N = 0).

// The number of non-empty entries of table, 0 to 256.
std::int32_t CountCodes(const TAString& table);
// n characters '0'; empty for n of 0 or less.
std::string Zeros(std::int32_t n);
// base raised to exponent. ERangeError when the result does not fit a byte.
std::uint8_t Power(std::uint8_t base, std::uint8_t exponent);
// The byte made of the first 8 characters of s ('1' a set bit, anything else a clear bit).
// ERangeError when s has fewer than 8 characters.
std::uint8_t BitsToByte(const std::string& s);
// The 8 base-2 digits of b, most significant first.
std::string ByteToBits(std::uint8_t b);

// The size in bytes of the encoded file of bitCount bits and codes, without making it: the two
// counts, each entry's two bytes and code characters, and the data bytes, of which there is
// always at least one. Never fails; SerializeEncoded gives exactly this many bytes.
std::int64_t EncodedSize(const TAString& codes, std::int64_t bitCount);
// The bytes of the encoded file of bits and codes. ERangeError for a code longer than 255
// characters or a bit string longer than 2147483647 characters.
std::string SerializeEncoded(const std::string& bits, const TAString& codes);
// The coding held by the size bytes at data, read as LoadEncoded reads a file. fileName only
// names the file in the error texts. Throws EFileError for a damaged content; never reads past
// data + size and allocates only for what those bytes hold.
THuffK ParseEncoded(const char* data, std::size_t size, const std::string& fileName);

// The bytes of the encoded file in front of its data bytes: the entry count, the entries of
// codes and the bit count. ERangeError for a code longer than 255 characters or a bit count
// past 2147483647.
std::string EncodedHead(const TAString& codes, std::uint64_t bitCount);

// Where the parts of an encoded file stand, as ParseEncoded reads them.
struct TEncodedHead {
    TAString Codes;
    // The bit count, 0 for a stored count of 0 or less.
    std::uint64_t BitCount = 0;
    // The offset of the first data byte.
    std::size_t DataOffset = 0;
};
// The codes and the bit count of the size bytes at data, with the same checks and errors as
// ParseEncoded, which then only unpacks the data bytes; the bytes the bit count needs are
// present. sink, when given, hears of every field of the header as it proves sound.
TEncodedHead ParseEncodedHead(const char* data, std::size_t size, const std::string& fileName,
                              TEncodedFieldSink* sink = nullptr);

// Writes bits and codes to fileName. The existing file is replaced only once the whole new
// content is written and flushed; on any failure it stays as it was and EFileError (or
// ERangeError for a code longer than 255 characters) is thrown.
void SaveEncoded(const std::string& bits, const TAString& codes, const std::string& fileName);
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

// ---------------------------------------------------------------------------------------------
// The packed path: a text coded straight into the data bytes of its encoded file, and data
// bytes decoded straight into the text, for every caller that never shows the bit string. The
// results are byte for byte those of the bit-string routines.

// Codes a text, handed over piece by piece, into data bytes: eight bits a byte, the first in
// the most significant position, as SaveEncoded packs the bit string. A code character '1' is
// a set bit and every other character a clear one, as in the file.
class TPackedEncoder {
public:
    explicit TPackedEncoder(const TAString& codes);

    // The most bytes Code writes for size bytes of text.
    std::size_t Room(std::size_t size) const;
    // Codes the size bytes at text and writes the data bytes completed to out, which has room
    // for Room(size) bytes; the bits of a byte not yet full wait for the next call. Returns the
    // number of bytes written.
    std::size_t Code(const char* text, std::size_t size, char* out);
    // Writes the last data byte, its free bits clear, or the single 0x00 of a coding without
    // bits, and returns how many bytes that was (0 or 1).
    std::size_t Finish(char* out);
    // The bits coded so far.
    std::uint64_t BitCount() const { return FBitCount; }

private:
    std::array<std::uint64_t, 256> FWords{};   // each code of up to 56 bits, left-aligned
    std::array<std::uint32_t, 256> FLengths{};
    TAString FLongCodes;                       // kept only when some code is longer
    std::size_t FLongest = 0;
    std::uint64_t FAcc = 0;                    // bits not yet written, left-aligned
    unsigned FHeld = 0;                        // how many, 0 to 7 between calls
    std::uint64_t FBitCount = 0;
    bool FFinished = false;
};

// The encoded file of text, byte for byte what SaveEncoded writes for HuffmanEncode(text),
// without the bit string in between. ERangeError when the bits pass 2147483647.
std::string HuffmanEncodePacked(const std::string& text);

namespace Internal {
class TCodeTrie;
class TBitStreamDecoder;
} // namespace Internal

// Decodes data bytes, handed over piece by piece, exactly as HuffmanDecode decodes the bit
// string they hold: with any table, equal and nested codes included.
class TPackedDecoder {
public:
    // bitCount is how many bits the whole stream will bring; it only decides whether a lookup
    // table pays for its setup.
    TPackedDecoder(const TAString& codes, std::uint64_t bitCount);
    ~TPackedDecoder();
    TPackedDecoder(const TPackedDecoder&) = delete;
    TPackedDecoder& operator=(const TPackedDecoder&) = delete;

    // The most bytes Put gives for bitCount more bits, and Finish after it, whatever came
    // before: one buffer of Room(n) serves every piece of up to n bits.
    std::size_t Room(std::uint64_t bitCount) const;
    // Decodes the first bitCount bits of data, following those of the earlier calls, into out,
    // which has room for Room(bitCount). Every call but the last hands over whole bytes.
    // Returns the number of bytes written.
    std::size_t Put(const unsigned char* data, std::uint64_t bitCount, char* out);
    // Ends the stream; the bits that complete no code are dropped. Returns the bytes written.
    std::size_t Finish(char* out);
    // True once no code can match any more: the rest of the stream can only be dropped.
    bool Dead() const;

private:
    std::unique_ptr<Internal::TCodeTrie> FTrie;
    std::unique_ptr<Internal::TBitStreamDecoder> FStream;
};

// The text HuffmanDecode gives for the first bitCount bits of the size data bytes at data
// (bitCount at most 8 * size).
std::string HuffmanDecodePacked(const unsigned char* data, std::size_t size,
                                std::uint64_t bitCount, const TAString& codes);

} // namespace HuffUnit
