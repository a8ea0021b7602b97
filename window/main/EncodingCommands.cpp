// The coding workflow: the encoding command, the clearing command and the size labels.
#include "ElapsedTime.h"
#include "Engine.h"
#include "MainUnit.h"

#include <cstddef>
#include <string>
#include <utility>

HuffUnit::THuffK (*Engine::HuffmanEncode)(const std::string&) = HuffUnit::HuffmanEncode;
std::string (*Engine::CodesToText)(const HuffUnit::TAString&) = HuffUnit::CodesToText;

namespace {

// The run-time captions of the size labels. The window description starts them with "Veľkosť"
// (with ľ); from the first change on they read "Velkosť" with a plain l: that is the run-time
// form, kept letter for letter.
constexpr const char* kSizePrefix = "Velkosť: ";
constexpr const char* kSizeSuffix = " bajtov";

constexpr const char* kCodingTimeText = "Huffmanovho kódovanie OK. Trvanie:";
constexpr const char* kListingTimeText = "Výpis OK. Trvanie:";
constexpr const char* kTimeGap = "  ";

QString SizeCaption(std::size_t bytes) {
    return FromUtf8(kSizePrefix + std::to_string(bytes) + kSizeSuffix);
}

void ShowElapsed(const char* what, double start, double end) {
    ShowMessage(what + std::string(kTimeGap) + ElapsedTimeText(start, end, TimeSeparator()));
}

} // namespace

// The first timing covers only fetching the text, the coding and taking the result over; the
// second only filling the two boxes. Neither counts the time a message stays open, so the clock
// is read again after the first one. The check box is read for each message on its own, when
// that message is due.
void TMainForm::ButtonZakodujClick() {
    if (MemoText->Length() == 0) {
        return;
    }
    double start = ReadClock();
    HuffUnit::THuffK coded = Engine::HuffmanEncode(MemoText->Text());
    Huff = std::move(coded);
    CurrentCoding.Replaced();
    double end = ReadClock();
    if (CheckBoxTrvanie->isChecked()) {
        ShowElapsed(kCodingTimeText, start, end);
    }

    start = ReadClock();
    MemoZakodovane->SetText(Huff.Bits);
    const std::string listing = Engine::CodesToText(Huff.Codes);
    MemoKody->SetText(listing);
    end = ReadClock();
    // Outside both timings, and before the second message, so the tree shows the new coding
    // together with the boxes.
    CurrentCoding.Publish(MemoText->Text());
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
