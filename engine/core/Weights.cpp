// Reading a weight table typed by the learner.

#include "Weights.h"

#include "ByteNames.h"
#include "Utf8.h"

#include <cctype>
#include <cstring>
#include <utility>

namespace HuffUnit {

namespace {

// For callers that print an engine error as it is; the learner reads the words' sentence.
const char* Description(TWeightsFault kind) {
    // There is no default label, so a compiler that checks enum switches can point out a new kind
    // without a text; the return after the switch catches a value outside the enum.
    switch (kind) {
    case TWeightsFault::NoWeights:
        return "Weights: no weight given";
    case TWeightsFault::NotAByteName:
        return "Weights: not a byte value";
    case TWeightsFault::MultiByteCharacter:
        return "Weights: a character of several UTF-8 bytes, not one byte";
    case TWeightsFault::ByteTwice:
        return "Weights: a byte value given twice";
    case TWeightsFault::CountExpected:
        return "Weights: a count expected after the byte value";
    case TWeightsFault::ZeroCount:
        return "Weights: a count of 0";
    case TWeightsFault::CountTooLarge:
        return "Weights: a count past 2147483647";
    case TWeightsFault::SumTooLarge:
        return "Weights: the counts add up past 2147483647";
    case TWeightsFault::SeparatorExpected:
        return "Weights: a comma or a line break expected after the count";
    }
    return "Weights: unreadable";
}

// Walks the text byte by byte and knows the line and column (in characters) of its position.
class TCursor {
public:
    explicit TCursor(const std::string& text) : FText(text) {}

    bool AtEnd() const { return FPos >= FText.size(); }
    // The '\0' at the end matches no blank, break, digit or comma, so the tests built on Peek need
    // no end check of their own. A NUL byte in the text looks the same, so only AtEnd tells the
    // end.
    char Peek() const { return AtEnd() ? '\0' : FText[FPos]; }
    bool AtBlank() const { return Peek() == ' ' || Peek() == '\t'; }
    bool AtBreak() const { return Peek() == '\n' || Peek() == '\r'; }

    // Must not be called at the end. CR LF counts as one break: the CR changes neither line nor
    // column, and the LF after it starts the new line.
    void Advance() {
        if (Peek() == '\n' ||
            (Peek() == '\r' && (FPos + 1 >= FText.size() || FText[FPos + 1] != '\n'))) {
            ++FLine;
            FColumn = 1;
        } else if (Peek() != '\r' && (static_cast<unsigned char>(FText[FPos]) & 0xC0) != 0x80) {
            // A UTF-8 continuation byte belongs to the character before it.
            ++FColumn;
        }
        ++FPos;
    }
    void SkipBlanks() {
        while (AtBlank()) {
            Advance();
        }
    }
    // The run of bytes up to the next blank, line break or end.
    std::string Word() {
        // A comma does not end the word, so "a,5" comes out as one word.
        const std::size_t start = FPos;
        while (!AtEnd() && !AtBlank() && !AtBreak()) {
            Advance();
        }
        return FText.substr(start, FPos - start);
    }

    std::int32_t Line() const { return FLine; }
    std::int32_t Column() const { return FColumn; }

private:
    // Held by reference: the text must outlive the cursor.
    const std::string& FText;
    std::size_t FPos = 0;
    std::int32_t FLine = 1;
    std::int32_t FColumn = 1;
};

} // namespace

EWeightsError::EWeightsError(TWeightsFault kind, std::int32_t line, std::int32_t column,
                             std::string name, std::uint8_t byte)
    : EHuffError(Description(kind)), Kind(kind), Line(line), Column(column), Name(std::move(name)),
      Byte(byte) {}

TFrequencies ParseWeights(const std::string& text) {
    TFrequencies counts{};
    std::int64_t sum = 0;
    bool any = false;
    TCursor at(text);
    while (true) {
        // Blank lines are allowed; a comma here is the byte ',' itself.
        while (at.AtBlank() || at.AtBreak()) {
            at.Advance();
        }
        if (at.AtEnd()) {
            break;
        }
        // Taken before Word moves the cursor, so that a fault of the byte points at its first
        // character.
        const std::int32_t byteLine = at.Line();
        const std::int32_t byteColumn = at.Column();
        const std::string name = at.Word();
        std::uint8_t byte = 0;
        if (!ParseByteName(name, byte)) {
            throw EWeightsError(IsOneCharacter(name) ? TWeightsFault::MultiByteCharacter
                                                     : TWeightsFault::NotAByteName,
                                byteLine, byteColumn, name);
        }
        // A count of 0 is refused below, so a positive entry always means the byte was given
        // before.
        if (counts[byte] > 0) {
            throw EWeightsError(TWeightsFault::ByteTwice, byteLine, byteColumn, {}, byte);
        }
        // SkipBlanks stops at a line break, so the count must stand on the same line as its byte:
        // "a", a break and "5" ends in CountExpected.
        const bool blank = at.AtBlank();
        at.SkipBlanks();
        const std::int32_t countLine = at.Line();
        const std::int32_t countColumn = at.Column();
        std::int64_t value = 0;
        bool digits = false;
        while (std::isdigit(static_cast<unsigned char>(at.Peek()))) {
            digits = true;
            value = value * 10 + (at.Peek() - '0');
            // Checked after each digit, so value is at most 2147483647 before the next
            // multiplication and 64 bits hold the product however many digits follow. 2147483648
            // is refused at its last digit; leading zeros do no harm.
            if (value > INT32_MAX) {
                throw EWeightsError(TWeightsFault::CountTooLarge, countLine, countColumn);
            }
            at.Advance();
        }
        if (!blank || !digits) {
            throw EWeightsError(TWeightsFault::CountExpected, countLine, countColumn, {}, byte);
        }
        if (value == 0) {
            throw EWeightsError(TWeightsFault::ZeroCount, countLine, countColumn);
        }
        sum += value;
        // Each count already fits 32 bits and the sum is tested after each addition, so the 64-bit
        // sum cannot overflow.
        if (sum > INT32_MAX) {
            throw EWeightsError(TWeightsFault::SumTooLarge, countLine, countColumn);
        }
        counts[byte] = static_cast<std::int32_t>(value);
        any = true;
        at.SkipBlanks();
        // Takes one comma only: in "a 5,, 2" the second one becomes the next word. A line break is
        // left for the loop's start to skip.
        if (at.Peek() == ',') {
            at.Advance();
        } else if (!at.AtEnd() && !at.AtBreak()) {
            throw EWeightsError(TWeightsFault::SeparatorExpected, at.Line(), at.Column());
        }
    }
    if (!any) {
        throw EWeightsError(TWeightsFault::NoWeights, 1, 1);
    }
    return counts;
}

} // namespace HuffUnit
