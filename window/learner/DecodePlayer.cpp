// The decoding player: its timeline over the bits read, the lit walk on the tree, the step's
// sentence and the decoded text.
#include "DecodePlayer.h"
#include "Wording.h"

#include "ByteNames.h"
#include "MainUnit.h"
#include "Platform.h"

#include <QShowEvent>

#include <algorithm>
#include <iterator>

namespace {

constexpr const char* kEmptyNote = "Nie je čo dekódovať: zakódujte text alebo otvorte súbor .dat.";

// The bits from..to - 1 as a learner reads them; a character other than '0' and '1' by name.
std::string ShownBits(const std::string& bits, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to && i < bits.size(); ++i) {
        const char c = bits[i];
        out += c == '0' || c == '1' ? std::string(1, c)
                                    : "[" + ByteName(static_cast<std::uint8_t>(c)) + "]";
    }
    return out;
}

} // namespace

TDecodePlayer::TDecodePlayer(QWidget* parent) : QWidget(parent) {
    setupUi(this);
    FScene.setItemIndexMethod(QGraphicsScene::NoIndex);
    ViewDekodovanie->SetTreeScene(&FScene);
    FTimeline = new TStepTimeline(
        this, {ButtonZaciatok, ButtonSpat, ButtonDalej, ButtonKoniec, ButtonPrehrat, ComboRychlost},
        [this](std::size_t read) { ShowStep(read); });
    // By code, a step reads up to the end of the code it is in, or back to its start.
    FTimeline->SetStepping(
        [this](std::size_t read) { return ByCode() ? FSteps->NextCodeEnd(read) : read + 1; },
        [this](std::size_t read) { return ByCode() ? FSteps->PreviousCodeStart(read) : read - 1; });
    // The bit strip's clicks reach the handler through the default error handler.
    connect(StripBity, &TBitStrip::BitClicked, this,
            [this](qulonglong bit) { CallHandler([this, bit] { StripBityClick(bit); }); });
    LetButtonsTakeSpace(this);
    Rebuild();
}

void TDecodePlayer::CodingChange(const HuffUnit::TCodeTree& tree, const TTreeScene& drawn) {
    FTimeline->Pause();
    FTree = tree;
    FNodes.clear();
    for (int i = 0; i < drawn.NodeCount(); ++i) {
        FNodes.push_back(drawn.Node(i));
    }
    FStale = true;
    if (isVisible()) {
        Rebuild();
    }
}

void TDecodePlayer::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (FStale) {
        Rebuild();
    }
}

void TDecodePlayer::Rebuild() {
    FStale = false;
    FTimeline->Pause();
    StripBity->SetSteps(nullptr);
    FSteps.reset();
    if (!Huff.Bits.empty()) {
        FSteps = std::make_unique<HuffUnit::TDecodeSteps>(Huff.Bits, Huff.Codes, FTree);
    }
    FScene.SetNodes(FNodes);
    StripBity->SetSteps(FSteps.get());
    const std::string note = !FSteps ? kEmptyNote : FSteps->PrefixSentence();
    LabelPoznamka->setText(FromUtf8(note));
    LabelPoznamka->setVisible(!note.empty());
    ViewDekodovanie->FitToWindow();
    FTimeline->SetCount(BitCount());
    FTimeline->ShowPosition(0);
}

bool TDecodePlayer::ByCode() const {
    return RadioKod->isChecked();
}

std::string TDecodePlayer::StepSentence(const HuffUnit::TDecodeState& s) const {
    const HuffUnit::TDecodeSteps& steps = *FSteps;
    const std::string& bits = steps.Bits();
    if (s.Dead) {
        return "Bity " + ShownBits(bits, s.CodeBegin, std::min(s.Read, steps.DeadAt())) +
               " od pozície " + std::to_string(s.CodeBegin + 1) +
               " nezačínajú žiaden kód: už sa nič nezhoduje, preto sa zvyšok bitového reťazca (" +
               Counted(steps.BitCount() - s.CodeBegin, "bit", "bity", "bitov") + ") zahodí.";
    }
    if (s.Read == 0) {
        return "Čítanie začína v koreni stromu; každý bit vedie po hrane 0 doľava alebo 1 "
               "doprava.";
    }
    const std::string bit = ShownBits(bits, s.Read - 1, s.Read);
    std::string sentence;
    if (s.Emitted) {
        sentence = "Prečítaný bit " + bit + " dokončil kód " +
                   ShownBits(bits, s.Last.Begin, s.Last.End) + ": znak " + ByteName(s.Last.Symbol) +
                   " sa pripíše k dekódovanému textu a čítanie sa vráti ku koreňu.";
    } else {
        sentence = "Prečítaný bit " + bit + ": bity " + ShownBits(bits, s.CodeBegin, s.Read) +
                   " ešte netvoria celý kód, čítanie pokračuje.";
    }
    if (s.Read == steps.BitCount() && s.CodeBegin < s.Read) {
        sentence = "Koniec: bity " + ShownBits(bits, s.CodeBegin, s.Read) +
                   " nedokončili žiaden kód, tento zvyšok sa zahodí.";
    }
    return sentence;
}

void TDecodePlayer::ShowPosition(std::size_t read) {
    FTimeline->ShowPosition(read);
}

void TDecodePlayer::ShowStep(std::size_t read) {
    const bool any = FSteps != nullptr;
    StripBity->SetPosition(read);
    FScene.ClearHighlights();
    if (!any) {
        LabelKrok->clear();
        LabelVeta->clear();
        MemoDekodovane->clear();
        return;
    }
    const HuffUnit::TDecodeState state = FSteps->StateAfter(read);
    if (state.Node != HuffUnit::kNoNode && read > 0) {
        FScene.LightPath(state.Node);
        FScene.SetMarked(state.Node);
    }
    LabelKrok->setText(FromUtf8("Bit " + ToUtf8(SlovakNumber(read)) + " z " +
                                ToUtf8(SlovakNumber(BitCount())) + ", " +
                                Counted(state.Decoded, "znak", "znaky", "znakov")));
    LabelVeta->setText(FromUtf8(StepSentence(state)));
    // The text decoded so far; of a long one its end, begun at a whole character.
    const std::string& text = FSteps->Text();
    std::size_t from = state.Decoded > kShownText ? state.Decoded - kShownText : 0;
    for (int k = 0; k < 3 && from > 0 && (static_cast<unsigned char>(text[from]) & 0xC0) == 0x80;
         ++k) {
        ++from;
    }
    const QString shown = (from > 0 ? QStringLiteral("…") : QString()) +
                          ShownText(text.substr(from, state.Decoded - from));
    if (MemoDekodovane->toPlainText() != shown) {
        MemoDekodovane->setPlainText(shown);
        MemoDekodovane->moveCursor(QTextCursor::End);
    }
}

QString TDecodePlayer::ShownText(const std::string& bytes) {
    QString out;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            out += QLatin1Char('\n');
            i += 2;
            continue;
        }
        if (byte == '\n' || byte == '\t' || (byte >= 32 && byte < 127)) {
            out += QLatin1Char(static_cast<char>(byte));
            ++i;
            continue;
        }
        std::size_t length = 0;
        for (std::size_t n = 2; n <= 4 && i + n <= bytes.size() && length == 0; ++n) {
            if (IsOneCharacter(bytes.substr(i, n))) {
                length = n;
            }
        }
        if (length > 0) {
            out += FromUtf8(bytes.substr(i, length));
            i += length;
        } else {
            out += FromUtf8("[" + ByteName(byte) + "]");
            ++i;
        }
    }
    return out;
}

void TDecodePlayer::StripBityClick(qulonglong bit) {
    FTimeline->Pause();
    // A click on a bit shows the walk once that bit is read.
    ShowPosition(static_cast<std::size_t>(bit) + 1);
}
