// The file commands: plain text files and encoded ".dat" files. Each one prepares its dialog,
// lets the user choose a name, gives the name its extension where needed, checks for the file
// (missing on open, present on save) and then performs exactly one file operation. An error
// of that operation ends the command and reaches the user through the default error handler.
#include "BitPacking.h"
#include "FileStore.h"
#include "MainUnit.h"
#include "TextFile.h"
#include "TreeUnit.h"

#include <algorithm>
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <utility>

namespace {

constexpr const char* kTextFilter = "Všetky súbory (*.txt)|*.txt";
constexpr const char* kEncodedFilter = "Binárne súbory (*.dat)|*.dat";
constexpr const char* kOpenTextTitle = "Otvoriť textový súbor";
constexpr const char* kSaveTextTitle = "Uložiť textový súbor";
constexpr const char* kSaveEncodedTitle = "Uložiť súbor so zakódovaným textom";
constexpr const char* kOpenEncodedTitle = "Otvoriť súbor so zakódovaným textom";
constexpr const char* kTextExtension = ".txt";
constexpr const char* kEncodedExtension = ".dat";

constexpr const char* kMissingFileText = "Súbor, ktorý chcete otvoriť neexistuje!";

// Steps common to all four commands: the dialog is set up anew at every use, since each one
// serves two commands; FileName stays as the previous use left it. Gives false when the user
// cancels; otherwise target receives the chosen path, with extension appended unless it
// occurs anywhere in the path already: case-sensitively, in a folder's name as well.
bool ChooseTarget(TFileDialog& dialog, const char* filter, const char* title,
                  const std::string& extension, std::string& target) {
    dialog.InitialDir = ProgramFolder();
    dialog.Filter = filter;
    dialog.Title = title;
    if (!dialog.Execute()) {
        return false;
    }
    target = dialog.FileName;
    if (target.find(extension) == std::string::npos) {
        target += extension;
    }
    return true;
}

// The open commands' check: false, after telling the user, when there is nothing to open.
bool ExistsToOpen(const std::string& target) {
    if (HuffUnit::FileExists(target)) {
        return true;
    }
    MessageDlg(kApplicationTitle, kMissingFileText, TMsgDlgType::Information, TMsgDlgButtons::OK);
    return false;
}

// The save commands' check: true when there is no such file or the user agrees to replace it.
bool MayReplace(const std::string& target) {
    return !HuffUnit::FileExists(target) ||
           MessageDlg(kApplicationTitle, kReplaceFileText, TMsgDlgType::Information,
                      TMsgDlgButtons::YesNo) == TModalResult::Yes;
}

// What "Otvor a dekóduj text" reads of an encoded file: its coding with the bits unpacked for
// the bit-string box, and its text, which the packed decoder takes straight from the data bytes
// on a thread of its own while the bits are unpacked and the boxes filled: the bits are not
// decoded, nor packed again to be decoded.
struct TOpenedCoding {
    HuffUnit::THuffK Huff;
    // Before Decoded, so that a thread still decoding finishes before its bytes go.
    std::unique_ptr<unsigned char[]> Data;
    std::future<std::string> Decoded;
};

// Reads target as LoadEncoded does, with the same checks and errors: the header, then only the
// data bytes the bit count uses.
TOpenedCoding LoadOpened(const std::string& target) {
    HuffUnit::TInputFile file(target);
    HuffUnit::TEncodedReader reader(file);
    TOpenedCoding opened;
    opened.Huff.Codes = reader.Head().Codes;
    const std::uint64_t bitCount = reader.Head().BitCount;
    const auto bytes = static_cast<std::size_t>((bitCount + 7) / 8);
    opened.Data.reset(new unsigned char[bytes]);
    std::size_t size = 0;
    for (std::size_t got; (got = reader.ReadData(opened.Data.get() + size, bytes - size)) > 0;) {
        size += got;
    }
    // Exactly what HuffmanDecode gives for the bits. Where no thread can be had, the text is
    // decoded when it is asked for.
    opened.Decoded = std::async(std::launch::async | std::launch::deferred,
                                [data = opened.Data.get(), size, bitCount,
                                 codes = opened.Huff.Codes] {
                                    return HuffUnit::HuffmanDecodePacked(data, size, bitCount,
                                                                         codes);
                                });
    // Piece by piece, each piece's characters written while its bytes are at hand.
    constexpr std::size_t kPiece = 1 << 16;
    std::string& bits = opened.Huff.Bits;
    bits.reserve(static_cast<std::size_t>(bitCount) + 7);
    for (std::size_t at = 0; at < size; at += kPiece) {
        const std::size_t piece = std::min(kPiece, size - at);
        const std::size_t end = bits.size();
        bits.resize(end + 8 * piece);
        HuffUnit::BitPacking::Unpack(opened.Data.get() + at, piece, &bits[end]);
    }
    bits.resize(static_cast<std::size_t>(bitCount));
    return opened;
}

} // namespace

// Only MemoText changes: Huff and the two other boxes keep the coding made before.
void TMainForm::ButtonOtvorTxtClick() {
    std::string target;
    if (!ChooseTarget(OpenDialog, kTextFilter, kOpenTextTitle, kTextExtension, target) ||
        !ExistsToOpen(target)) {
        return;
    }
    MemoText->SetText(LoadTextFile(target));
}

// Even an empty box is saved: it gives an empty file.
void TMainForm::ButtonUlozTxtClick() {
    std::string target;
    if (!ChooseTarget(SaveDialog, kTextFilter, kSaveTextTitle, kTextExtension, target) ||
        !MayReplace(target)) {
        return;
    }
    SaveTextFile(MemoText->Text(), target);
}

// Saves Huff as the last coding or opening left it, whatever the boxes show now. Without a bit
// string there is nothing to save, and not even the dialog appears.
void TMainForm::ButtonUlozClick() {
    if (Huff.Bits.empty()) {
        return;
    }
    std::string target;
    if (!ChooseTarget(SaveDialog, kEncodedFilter, kSaveEncodedTitle, kEncodedExtension, target) ||
        !MayReplace(target)) {
        return;
    }
    HuffUnit::SaveEncoded(Huff.Bits, Huff.Codes, target);
}

// Read into a record of its own first: a file that cannot be read or is damaged leaves Huff and
// all three boxes as they were.
void TMainForm::ButtonOtvorClick() {
    std::string target;
    if (!ChooseTarget(OpenDialog, kEncodedFilter, kOpenEncodedTitle, kEncodedExtension, target) ||
        !ExistsToOpen(target)) {
        return;
    }
    TOpenedCoding opened = LoadOpened(target);
    Huff = std::move(opened.Huff);
    MemoZakodovane->SetText(Huff.Bits);
    MemoKody->SetText(HuffUnit::CodesToText(Huff.Codes));
    std::string decoded = opened.Decoded.get();
    opened.Data.reset();
    // Told before the box takes the decoded text over, which may turn its line breaks into
    // CR LF.
    TreeFormHuffChange(decoded, target);
    MemoText->SetText(std::move(decoded));
}
