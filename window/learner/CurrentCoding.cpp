#include "CurrentCoding.h"

TCurrentCoding::TCurrentCoding(const HuffUnit::THuffK& coding, QObject* parent)
    : QObject(parent), FCoding(coding) {}

void TCurrentCoding::Publish(const std::string& text, const std::string& fileName) {
    static const std::string kNone;
    const std::string& coded = FCoding.Bits.empty() ? kNone : text;
    FText.Counts.fill(0);
    HuffUnit::CountFrequencies(coded, FText.Counts);
    FText.Bytes = static_cast<std::int64_t>(coded.size());
    FText.Characters = TByteCharacters(coded);
    FFileName = fileName;
    ++FGeneration;
    emit Changed();
}
