// The coding workflow: the encoding command, the clearing command and the size labels.
#include "BusyCursor.h"
#include "ElapsedTime.h"
#include "Engine.h"
#include "MainUnit.h"

#include <cstddef>
#include <string>
#include <utility>

namespace {

HuffUnit::TPackedCoding EncodeOnEveryCore(const std::string& text) {
    HuffUnit::TCrew crew(HuffUnit::CoreCount());
    return HuffUnit::EncodePacked(text, crew);
}

} // namespace

HuffUnit::TPackedCoding (*Engine::HuffmanEncode)(const std::string&) = EncodeOnEveryCore;
std::string (*Engine::CodesToText)(const HuffUnit::TAString&) = HuffUnit::CodesToText;

namespace {

// The run-time caption of the size labels. The window description starts them with "Veľkosť"
// (with ľ); from the first change on they read "Velkosť" with a plain l: that is the run-time
// form, kept letter for letter, and "bajtov" whatever the number.
constexpr const char* kSizeCaption = QT_TRANSLATE_NOOP("TMainForm", "Velkosť: %1 bajtov");

// The timing reports, the elapsed time after two spaces.
constexpr const char* kCodingTimeText =
    QT_TRANSLATE_NOOP("TMainForm", "Huffmanovho kódovanie OK. Trvanie:  %1");
constexpr const char* kListingTimeText = QT_TRANSLATE_NOOP("TMainForm", "Výpis OK. Trvanie:  %1");

QString SizeCaption(std::size_t bytes) {
    return TMainForm::tr(kSizeCaption).arg(static_cast<qulonglong>(bytes));
}

void ShowElapsed(const char* what, double start, double end) {
    ShowMessage(
        ToUtf8(TMainForm::tr(what).arg(FromUtf8(ElapsedTimeText(start, end, TimeSeparator())))));
}

} // namespace

// The first timing covers only fetching the text, the coding and taking the result over; the
// second only filling the two boxes. Neither counts the time a message stays open, so the clock
// is read again after the first one. The check box is read for each message on its own, when
// that message is due. The bits are coded and held packed, eight a byte, and the bit-string box
// shows those very bytes: a book's bit string one character a bit would be tens of megabytes of
// fresh memory, filled at about the time the whole coding takes.
void TMainForm::ButtonZakodujClick() {
    if (MemoText->Length() == 0) {
        return;
    }
    TBusyCursor coding(static_cast<std::uint64_t>(MemoText->Length()));
    double start = ReadClock();
    HuffUnit::TPackedCoding coded = Engine::HuffmanEncode(MemoText->Text());
    Huff.Codes = std::move(coded.Codes);
    Huff.Bits.SetPacked(std::move(coded.Data), static_cast<std::size_t>(coded.BitCount));
    CurrentCoding.Replaced();
    double end = ReadClock();
    coding.Release();
    if (CheckBoxTrvanie->isChecked()) {
        ShowElapsed(kCodingTimeText, start, end);
    }

    TBusyCursor filling(static_cast<std::uint64_t>(MemoText->Length()));
    start = ReadClock();
    MemoZakodovane->SetPacked(Huff.Bits.Packed(), Huff.Bits.size());
    const std::string listing = Engine::CodesToText(Huff.Codes);
    MemoKody->SetText(listing);
    end = ReadClock();
    // Outside both timings, and before the second message, so the tree shows the new coding
    // together with the boxes.
    CurrentCoding.Publish(MemoText->Text());
    filling.Release();
    if (CheckBoxTrvanie->isChecked()) {
        ShowElapsed(kListingTimeText, start, end);
    }
}

// Counts UTF-8 bytes, each line break as its two bytes CR LF, as the text is coded.
void TMainForm::MemoTextChange() {
    LabelTextV->setText(SizeCaption(MemoText->Length()));
}

// The bit string has one character per bit; a remainder of 1 to 7 bits fills no whole byte.
void TMainForm::MemoZakodovaneChange() {
    LabelZakodovaneV->setText(SizeCaption(MemoZakodovane->Length() / 8));
}

// Codes keeps the last table: with Bits empty nothing reads it, and saving does nothing. A fresh
// empty string gives the memory of the old bit string back, which clear() would keep.
void TMainForm::ButtonVymazatClick() {
    Huff.Bits = std::string();
    CurrentCoding.Replaced();
    MemoText->SetText(std::string());
    MemoZakodovane->SetText(std::string());
    MemoKody->SetText(std::string());
    CurrentCoding.Publish(std::string());
}
