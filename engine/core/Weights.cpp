// Reading a weight table typed by the learner.

#include "Weights.h"

#include "ByteNames.h"
#include "Utf8.h"

#include <cctype>
#include <cstring>

namespace HuffUnit {

EWeightsError::EWeightsError(std::int32_t line, std::int32_t column, const std::string& expected)
    : EHuffError("Riadok " + std::to_string(line) + ", stĺpec " + std::to_string(column) + ": " +
                 expected + "."),
      Line(line), Column(column) {}

namespace {

const char* const kByteExpected = "očakáva sa hodnota bajtu: jeden znak, NUL, TAB, LF, CR, SP, "
                                  "DEL alebo 0x00 až 0xFF";

// Walks the text byte by byte and knows the line and column (in characters) of its position.
class TCursor {
public:
    explicit TCursor(const std::string& text) : FText(text) {}

    bool AtEnd() const { return FPos >= FText.size(); }
    char Peek() const { return AtEnd() ? '\0' : FText[FPos]; }
    bool AtBlank() const { return Peek() == ' ' || Peek() == '\t'; }
    bool AtBreak() const { return Peek() == '\n' || Peek() == '\r'; }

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
        const std::size_t start = FPos;
        while (!AtEnd() && !AtBlank() && !AtBreak()) {
            Advance();
        }
        return FText.substr(start, FPos - start);
    }

    [[noreturn]] void Fail(std::int32_t line, std::int32_t column,
                           const std::string& expected) const {
        throw EWeightsError(line, column, expected);
    }

    std::int32_t Line() const { return FLine; }
    std::int32_t Column() const { return FColumn; }

private:
    const std::string& FText;
    std::size_t FPos = 0;
    std::int32_t FLine = 1;
    std::int32_t FColumn = 1;
};

} // namespace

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
        const std::int32_t byteLine = at.Line();
        const std::int32_t byteColumn = at.Column();
        const std::string name = at.Word();
        std::uint8_t byte = 0;
        if (!ParseByteName(name, byte)) {
            const std::size_t n = IsOneCharacter(name) ? name.size() : 0;
            if (n > 0) {
                std::string bytes;
                for (const char c : name) {
                    if (!bytes.empty()) {
                        bytes += ' ';
                    }
                    bytes += ByteLabel(static_cast<std::uint8_t>(c));
                }
                at.Fail(byteLine, byteColumn,
                        kByteExpected + std::string("; znak '") + name + "' má v UTF-8 " +
                            std::to_string(n) + " bajty (" + bytes + "), každý treba zadať zvlášť");
            }
            at.Fail(byteLine, byteColumn, kByteExpected + std::string(", nie „") + name + "“");
        }
        if (counts[byte] > 0) {
            at.Fail(byteLine, byteColumn,
                    "hodnota bajtu " + ByteLabel(byte) + " je už zadaná; každá smie byť raz");
        }
        const bool blank = at.AtBlank();
        at.SkipBlanks();
        const std::int32_t countLine = at.Line();
        const std::int32_t countColumn = at.Column();
        std::int64_t value = 0;
        bool digits = false;
        while (std::isdigit(static_cast<unsigned char>(at.Peek()))) {
            digits = true;
            value = value * 10 + (at.Peek() - '0');
            if (value > INT32_MAX) {
                at.Fail(countLine, countColumn, "početnosť je väčšia ako 2147483647");
            }
            at.Advance();
        }
        if (!blank || !digits) {
            at.Fail(countLine, countColumn,
                    "očakáva sa medzera a početnosť hodnoty bajtu " + ByteLabel(byte) +
                        " (kladné celé číslo)");
        }
        if (value == 0) {
            at.Fail(countLine, countColumn, "očakáva sa kladná početnosť, nie 0");
        }
        sum += value;
        if (sum > INT32_MAX) {
            at.Fail(countLine, countColumn,
                    "súčet početností presahuje 2147483647, najväčšiu váhu stromu");
        }
        counts[byte] = static_cast<std::int32_t>(value);
        any = true;
        at.SkipBlanks();
        if (at.Peek() == ',') {
            at.Advance();
        } else if (!at.AtEnd() && !at.AtBreak()) {
            at.Fail(at.Line(), at.Column(), "za početnosťou sa očakáva čiarka alebo nový riadok");
        }
    }
    if (!any) {
        at.Fail(1, 1, "očakáva sa aspoň jedna váha, napríklad „a 5, b 2“");
    }
    return counts;
}

} // namespace HuffUnit
