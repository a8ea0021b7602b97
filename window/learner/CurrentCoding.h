// CurrentCoding: the coding the main window holds now, as the learner's windows see it: its
// code table and bit string, the facts of the text it codes and where it came from. The main
// window's commands publish into it whenever they replace or clear the coding; the tree window
// and each of its pages are handed it and follow Changed, so that none of them reads the main
// window's state.
#pragma once

#include "ByteNames.h"
#include "HeldCoding.h"
#include "HuffUnit.h"

#include <QObject>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// What the learner's windows need of the text a coding codes: its counts and, for each byte of
// 128 or more, the characters that hold it. Recorded from the text the command has at hand
// (the text it coded, or the text it decoded), so that no window decodes a book to learn them.
struct TCodedText {
    HuffUnit::TFrequencies Counts{};
    std::int64_t Bytes = 0;
    HuffUnit::TByteCharacters Characters;
};

class TCurrentCoding : public QObject {
    Q_OBJECT
public:
    // Publishes coding, which stays the caller's: the bit string of a book is read where it
    // lies, never copied. coding must outlive this object.
    explicit TCurrentCoding(const HuffUnit::THeldCoding& coding, QObject* parent = nullptr);

    // Whenever Bits() is not empty, Codes() is the table it was coded with. Bits() of a
    // packed coding unpacks its bit string, which stays so: a view that needs only its length
    // or its bytes asks BitCount() or PackedBits().
    const std::string& Bits() const { return FCoding.Bits.Text(); }
    std::size_t BitCount() const { return FCoding.Bits.size(); }
    // The bits packed as the file holds them, for a coding held so; null otherwise.
    const std::shared_ptr<const std::string>& PackedBits() const { return FCoding.Bits.Packed(); }
    const HuffUnit::TAString& Codes() const { return FCoding.Codes; }
    bool Empty() const { return FCoding.Bits.empty(); }
    // The facts of the coded text; all counts 0 while the coding is empty.
    const TCodedText& Text() const;
    // The encoded file the coding was opened from; empty for a coding of a text.
    const std::string& FileName() const;
    // Counts the changes of the coding, so that a view can tell whether what it shows is still
    // current whatever order the followers of Changed are called in.
    std::uint64_t Generation() const { return FGeneration; }

    // The coding was replaced by the coding of text (after a coding the text coded, after
    // opening a file the text decoded, with fileName the file) or, with its bit string empty,
    // cleared, whatever text says. Records the text's facts, then emits Changed: its followers
    // run inside this call, so an error of theirs ends the command that published, as any
    // error of a command does.
    void Publish(const std::string& text, const std::string& fileName = std::string());

    // The coding was just replaced or cleared, and the command may still end with an error
    // before it publishes: until it does, the facts are those of the coding itself, made by
    // decoding it when they are asked for (for a file, as of a text). Tells no follower, so
    // that what is in sight stays as it was, as the main window's boxes do.
    void Replaced();

signals:
    void Changed();

private:
    void Record(const std::string& text) const;

    const HuffUnit::THeldCoding& FCoding;
    // Made anew from the coding, when asked for, while FOutdated is set.
    mutable TCodedText FText;
    mutable std::string FFileName;
    mutable bool FOutdated = false;
    std::uint64_t FGeneration = 0;
};
