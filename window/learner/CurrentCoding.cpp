#include "CurrentCoding.h"

TCurrentCoding::TCurrentCoding(const HuffUnit::THeldCoding& coding, QObject* parent)
    : QObject(parent), FCoding(coding) {}

const TCodedText& TCurrentCoding::Text() const {
    if (FOutdated) {
        // Decoding gives exactly the coded text after a coding, and exactly what the open
        // command decodes after opening a file, for any table.
        Record(FCoding.Bits.empty() ? std::string()
                                    : HuffUnit::HuffmanDecode(FCoding.Bits.Text(), FCoding.Codes));
    }
    return FText;
}

const std::string& TCurrentCoding::FileName() const {
    static_cast<void>(Text());
    return FFileName;
}

void TCurrentCoding::Publish(const std::string& text, const std::string& fileName) {
    static const std::string kNone;
    Record(FCoding.Bits.empty() ? kNone : text);
    FFileName = fileName;
    ++FGeneration;
    emit Changed();
}

void TCurrentCoding::Replaced() {
    FOutdated = true;
    ++FGeneration;
}

void TCurrentCoding::Record(const std::string& text) const {
    FText.Counts.fill(0);
    HuffUnit::CountFrequencies(text, FText.Counts);
    FText.Bytes = static_cast<std::int64_t>(text.size());
    FText.Characters = HuffUnit::TByteCharacters(text);
    FFileName.clear();
    FOutdated = false;
}
