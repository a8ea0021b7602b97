// The core's coding: the program's own types and errors, the frequency table and list, the
// forest with its code assignment, and coding, listing and decoding texts. Pure on buffers:
// nothing here touches a file.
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
// Errors. Every error of the engine derives from EHuffError. The texts of the coding's and the
// file's errors are the ones the user is shown; an error whose sentence depends on what the
// learner typed (EWeightsError) carries the facts, and the words make its sentence.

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
// names the file. The file layer (file/FileStore.h) throws it for the system's files, the
// encoded format (EncodedFormat.h) for a damaged content.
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
    std::uint64_t FCounted = 0;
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

// Where the entries of CodesToText's listing stand when it is shown as lines, as a text box
// shows it: a line ends at CR LF and at a lone CR or LF, so the entry of LF (10) or CR (13),
// whose byte stands between the quotes, spans two lines, an entry whose code (read from a
// file) holds line breaks one more line for each, and every other entry one.
struct TListingLayout {
    // The line, from 0, on which the entry of each byte value begins; -1 without a code.
    std::array<std::int32_t, 256> FirstLine;
    // The byte value whose entry each line belongs to.
    std::vector<std::int32_t> SymbolOfLine;
};
TListingLayout CodeListingLayout(const TAString& codes);

// Decodes bits with codes: characters are gathered until they equal a code (the lowest byte
// value wins among equal codes), which gives its byte. Bits that complete no code are
// dropped. Any table and any characters are accepted. Never fails. Linear in bits.size().
std::string HuffmanDecode(const std::string& bits, const TAString& codes);

} // namespace HuffUnit
