// The decoding player: its timeline over the bits read, the lit walk on the tree, the step's
// sentence and the decoded text.
#include "DecodePlayer.h"
#include "Wording.h"

#include "ByteNames.h"
#include "MainUnit.h"
#include "Platform.h"
#include "Utf8.h"

#include <QShowEvent>

#include <algorithm>
#include <iterator>

using HuffUnit::ByteName;
using HuffUnit::IsOneCharacter;

namespace {

constexpr const char* kEmptyNote = QT_TRANSLATE_NOOP(
    "TDecodePlayer", "Nie je čo dekódovať: zakódujte text alebo otvorte súbor .dat.");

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
    const QString note = !FSteps ? tr(kEmptyNote) : FromUtf8(FSteps->PrefixSentence());
    LabelPoznamka->setText(note);
    LabelPoznamka->setVisible(!note.isEmpty());
    ViewDekodovanie->FitToWindow();
    FTimeline->SetCount(BitCount());
    FTimeline->ShowPosition(0);
}

bool TDecodePlayer::ByCode() const {
    return RadioKod->isChecked();
}

QString TDecodePlayer::StepSentence(const HuffUnit::TDecodeState& s) const {
    const HuffUnit::TDecodeSteps& steps = *FSteps;
    const std::string& bits = steps.Bits();
    const auto shown = [&bits](std::size_t from, std::size_t to) {
        return FromUtf8(ShownBits(bits, from, to));
    };
    if (s.Dead) {
        return tr("Bity %1 od pozície %2 nezačínajú žiaden kód: už sa nič nezhoduje, preto sa "
                  "zvyšok bitového reťazca (%3) zahodí.")
            .arg(shown(s.CodeBegin, std::min(s.Read, steps.DeadAt())),
                 QString::number(s.CodeBegin + 1),
                 FromUtf8(Counted(steps.BitCount() - s.CodeBegin, "bit", "bity", "bitov")));
    }
    if (s.Read == 0) {
        return tr("Čítanie začína v koreni stromu; každý bit vedie po hrane 0 doľava alebo 1 "
                  "doprava.");
    }
    if (s.Read == steps.BitCount() && s.CodeBegin < s.Read) {
        return tr("Koniec: bity %1 nedokončili žiaden kód, tento zvyšok sa zahodí.")
            .arg(shown(s.CodeBegin, s.Read));
    }
    const QString bit = shown(s.Read - 1, s.Read);
    if (s.Emitted) {
        return tr("Prečítaný bit %1 dokončil kód %2: znak %3 sa pripíše k dekódovanému textu a "
                  "čítanie sa vráti ku koreňu.")
            .arg(bit, shown(s.Last.Begin, s.Last.End), FromUtf8(ByteName(s.Last.Symbol)));
    }
    return tr("Prečítaný bit %1: bity %2 ešte netvoria celý kód, čítanie pokračuje.")
        .arg(bit, shown(s.CodeBegin, s.Read));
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
    LabelKrok->setText(tr("Bit %1 z %2, %3")
                           .arg(SlovakNumber(read), SlovakNumber(BitCount()),
                                FromUtf8(Counted(state.Decoded, "znak", "znaky", "znakov"))));
    LabelVeta->setText(StepSentence(state));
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
