// The file commands: plain text files and encoded ".dat" files. Each one prepares its dialog,
// lets the user choose a name, gives the name its extension where needed, checks for the file
// (missing on open, present on save) and then performs exactly one file operation. An error
// of that operation ends the command and reaches the user through the default error handler.
#include "BusyCursor.h"
#include "ByteNames.h"
#include "Crew.h"
#include "EncodedFile.h"
#include "FileStore.h"
#include "MainUnit.h"
#include "PackedFile.h"
#include "TextFile.h"
#include "Words.h"

#include <QFileInfo>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace {

// A dialog's filter: the label the catalogue words, and the pattern, which stays.
struct TFilter {
    const char* Label;
    const char* Pattern;
};

constexpr TFilter kTextFilter = {QT_TRANSLATE_NOOP("TMainForm", "Všetky súbory (*.txt)"), "*.txt"};
constexpr TFilter kEncodedFilter = {QT_TRANSLATE_NOOP("TMainForm", "Binárne súbory (*.dat)"),
                                    "*.dat"};
constexpr const char* kOpenTextTitle = QT_TRANSLATE_NOOP("TMainForm", "Otvoriť textový súbor");
constexpr const char* kSaveTextTitle = QT_TRANSLATE_NOOP("TMainForm", "Uložiť textový súbor");
constexpr const char* kSaveEncodedTitle =
    QT_TRANSLATE_NOOP("TMainForm", "Uložiť súbor so zakódovaným textom");
constexpr const char* kOpenEncodedTitle =
    QT_TRANSLATE_NOOP("TMainForm", "Otvoriť súbor so zakódovaným textom");
constexpr const char* kTextExtension = ".txt";
constexpr const char* kEncodedExtension = ".dat";

constexpr const char* kMissingFileText =
    QT_TRANSLATE_NOOP("TMainForm", "Súbor, ktorý chcete otvoriť neexistuje!");

// The most bits of a coding the window opens. The bit string is held packed, eight bits a
// byte, shared by Huff and its box, so it no longer decides: the decoded text does. Its box
// holds a text about five times its size, and a table of one-bit codes decodes a bit to a
// byte, so 2^30 bits may give a text of a gigabyte, which the box takes minutes and gigabytes
// to lay out; the largest file the format allows (2147483647 bits) would double that. It is
// the one place that decides.
constexpr std::uint64_t kMaxOpenedBits = std::uint64_t{1} << 30;

constexpr const char* kTooLargeText = QT_TRANSLATE_NOOP(
    "TMainForm", "Súbor \"%1\" je na zobrazenie v okne priveľký: jeho bitový reťazec má %2 "
                 "bitov, okno ukáže najviac %3 bitov. Príkazový riadok (huffkod-cli) ho spracuje.");

// Refuses, before anything is allocated for it, an encoded file whose coding the window could
// not hold: EHuffError with kTooLargeText. Looks only at the header reader has read.
void CheckOpenable(const std::string& fileName, const HuffUnit::TEncodedReader& reader) {
    const std::uint64_t bits = reader.Head().BitCount;
    if (bits > kMaxOpenedBits) {
        throw HuffUnit::EHuffError(
            ToUtf8(QCoreApplication::translate("TMainForm", kTooLargeText)
                       .arg(FromUtf8(HuffUnit::EscapeControls(fileName)),
                            FromUtf8(Words::Number(static_cast<std::int64_t>(bits))),
                            FromUtf8(Words::Number(static_cast<std::int64_t>(kMaxOpenedBits))))));
    }
}

// Steps common to all four commands: the dialog is set up anew at every use, since each one
// serves two commands; FileName stays as the previous use left it. Gives false when the user
// cancels; otherwise target receives the chosen path, with extension appended unless it
// occurs anywhere in the path already: case-sensitively, in a folder's name as well.
bool ChooseTarget(TFileDialog& dialog, const TFilter& filter, const char* title,
                  const std::string& extension, std::string& target) {
    dialog.InitialDir = ProgramFolder();
    dialog.Filter = Translate("TMainForm", filter.Label) + '|' + filter.Pattern;
    dialog.Title = Translate("TMainForm", title);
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
    MessageDlg(Translate("TApplication", kApplicationTitle),
               Translate("TMainForm", kMissingFileText), TMsgDlgType::Information,
               TMsgDlgButtons::OK);
    return false;
}

// The save commands' check: true when there is no such file or the user agrees to replace it.
bool MayReplace(const std::string& target) {
    return !HuffUnit::FileExists(target) ||
           MessageDlg(Translate("TApplication", kApplicationTitle),
                      Translate("TMainForm", kReplaceFileText), TMsgDlgType::Information,
                      TMsgDlgButtons::YesNo) == TModalResult::Yes;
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
    // Bits held packed, as a coding or an opened file leaves them, are written from the bytes
    // they are held in, never unpacked.
    if (const std::shared_ptr<const std::string>& packed = Huff.Bits.Packed()) {
        HuffUnit::SavePacked(*packed, Huff.Bits.size(), Huff.Codes, target);
    } else {
        HuffUnit::SaveEncoded(Huff.Bits.Text(), Huff.Codes, target);
    }
}

// Read into a record of its own first: a file that cannot be read or is damaged leaves Huff and
// all three boxes as they were.
void TMainForm::ButtonOtvorClick() {
    std::string target;
    if (!ChooseTarget(OpenDialog, kEncodedFilter, kOpenEncodedTitle, kEncodedExtension, target) ||
        !ExistsToOpen(target)) {
        return;
    }
    // The header first, read once: a damaged one gives the error opening it gives, and one of
    // too many bits is refused before any memory is taken for them.
    HuffUnit::TInputFile in(target);
    HuffUnit::TEncodedReader reader(in);
    CheckOpenable(target, reader);
    // Given back as the handler ends, or unwinds to the message of a file that cannot be read.
    const TBusyCursor busy(static_cast<std::uint64_t>(QFileInfo(FromUtf8(target)).size()));
    // The data bytes as the file holds them: the bit-string box shows them so, and the text is
    // decoded from them on every core, never from the bit string one character a bit.
    HuffUnit::TPackedCoding packed = HuffUnit::ReadPacked(reader);
    // Decoded before anything changes, so that Huff can take the data bytes over.
    HuffUnit::TCrew crew(HuffUnit::CoreCount());
    std::string decoded = HuffUnit::DecodePacked(packed, crew);
    const auto bits = static_cast<std::size_t>(packed.BitCount);
    Huff.Codes = packed.Codes;
    Huff.Bits.SetPacked(std::move(packed.Data), bits);
    CurrentCoding.Replaced();
    // The box shows the very bytes Huff holds.
    MemoZakodovane->SetPacked(Huff.Bits.Packed(), bits);
    MemoKody->SetText(HuffUnit::CodesToText(Huff.Codes));
    // Published before the box takes the decoded text over, which may turn its line breaks into
    // CR LF.
    CurrentCoding.Publish(decoded, target);
    MemoText->SetText(std::move(decoded));
}
