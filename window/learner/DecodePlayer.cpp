// The decoding player: its timeline over the bits read, the lit walk on the tree, the step's
// sentence and the decoded text.
#include "DecodePlayer.h"
#include "LearnerAccess.h"
#include "Sentences.h"
#include "ViewColours.h"
#include "Words.h"
#include "WordsQt.h"

#include "ByteNames.h"
#include "CodeTreeScene.h"
#include "EncodedFormat.h"
#include "Platform.h"
#include "PlayerSentences.h"
#include "Utf8.h"

#include <QFile>
#include <QShowEvent>

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

using HuffUnit::ByteName;
using HuffUnit::IsOneCharacter;

namespace {

constexpr const char* kEmptyNote = QT_TRANSLATE_NOOP(
    "TDecodePlayer", "Nie je čo dekódovať: zakódujte text alebo otvorte súbor .dat.");

} // namespace

// This wires up the widgets and builds no walk: FStale starts true, so the first showEvent does
// that. Positions are shown through the timeline, which calls ShowStep back, so the strip, the
// tree and the texts change together.
TDecodePlayer::TDecodePlayer(const TCurrentCoding& coding, TTreeDrawingSource drawing,
                             QWidget* parent)
    : QWidget(parent), FCoding(coding), FDrawing(std::move(drawing)) {
    setupUi(this);
    ViewColours::ShowAsWarning(LabelPoznamka);
    FScene.setItemIndexMethod(QGraphicsScene::NoIndex);
    ViewDekodovanie->SetTreeScene(&FScene);
    ZoomStromu->SetView(ViewDekodovanie);
    ZoomStromu->PlaceInTabOrder(nullptr, ViewDekodovanie);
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
    AddHandoutButtons(*this, *LayoutLegenda, [this] { return Handout(); });
    LetButtonsTakeSpace(this);
    connect(&FCoding, &TCurrentCoding::Changed, this, [this] { CodingChange(); });
}

// The walk of the coding before is let go at once: it holds a copy of its bit string.
void TDecodePlayer::CodingChange() {
    // Playing stops before the walk goes, so that no timed step asks for a state of the walk being
    // dropped.
    FTimeline->Pause();
    FGiven.reset();
    FStale = true;
    if (isVisible()) {
        Rebuild();
    } else {
        // The strip was given a bare pointer to the walk, so it is let go before FSteps is
        // destroyed; Rebuild keeps the same order.
        StripBity->SetSteps(nullptr);
        FSteps.reset();
    }
}

void TDecodePlayer::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (FStale) {
        Rebuild();
    }
}

// Tree, scene, walk and padding are filled from one source, either FGiven or the coding, so that
// the node numbers the walk gives fit the scene's nodes. It ends by showing position 0.
void TDecodePlayer::Rebuild() {
    FStale = false;
    FTimeline->Pause();
    StripBity->SetSteps(nullptr);
    FSteps.reset();
    std::string padding;
    if (FGiven) {
        FTree = HuffUnit::BuildCodeTree(FGiven->Codes, &FGiven->Counts);
        FSteps = std::make_unique<HuffUnit::TDecodeSteps>(FGiven->Bits, FGiven->Codes, FTree);
        FScene.SetNodes(CodeTreeSceneNodes(FTree));
        padding = FGiven->Padding;
    } else {
        const TTreeDrawing drawn = FDrawing();
        FTree = drawn.Tree;
        // An empty coding leaves FSteps null, which the rest reads as nothing to decode:
        // BitCount() is 0, the note is kEmptyNote and ShowStep clears its texts.
        if (!FCoding.Empty()) {
            FSteps =
                std::make_unique<HuffUnit::TDecodeSteps>(FCoding.Bits(), FCoding.Codes(), FTree);
        }
        FScene.SetNodes(drawn.Scene.Nodes());
        padding = FSteps ? PaddingBits() : std::string();
    }
    StripBity->SetSteps(FSteps.get());
    StripBity->SetPadding(padding);
    LabelVypln->setText(FromUtf8(Words::PaddingSentence(StripBity->Padding())));
    LabelVypln->setVisible(!LabelVypln->text().isEmpty());
    const QString note =
        !FSteps ? tr(kEmptyNote)
        : FSteps->PrefixClash()
            ? FromUtf8(Words::PrefixSentence(FSteps->Codes(), *FSteps->PrefixClash()))
            : QString();
    LabelPoznamka->setText(note);
    LabelPoznamka->setVisible(!note.isEmpty());
    ViewDekodovanie->ResetView();
    // The count goes in before the position, so that the timeline has its range when
    // ShowPosition(0) draws the start.
    FTimeline->SetCount(BitCount());
    FTimeline->ShowPosition(0);
}

std::string TDecodePlayer::PaddingBits() const {
    const std::uint64_t bits = FCoding.BitCount();
    // For 13 bits, 13 % 8 is 5 and 3 bits of padding are left; for 16 the outer % 8 turns 8 into
    // 0, as a full last byte has none.
    const std::size_t count = static_cast<std::size_t>((8 - bits % 8) % 8);
    std::string padding(count, '0');
    if (count == 0 || FCoding.FileName().empty()) {
        return padding;
    }
    // Only the one byte is read: the file may be a book's. A file that cannot be read now, or
    // whose head this table does not give, leaves the padding as saving would write it.
    try {
        // The offset of the last data byte: 13 bits take (13 + 7) / 8 = 2 bytes, so it is the
        // head's size + 1. A count above 0 means that there is at least one data byte.
        const std::uint64_t last =
            HuffUnit::EncodedHead(FCoding.Codes(), bits).size() + (bits + 7) / 8 - 1;
        QFile file(FromUtf8(FCoding.FileName()));
        char byte = 0;
        if (file.open(QIODevice::ReadOnly) && file.seek(static_cast<qint64>(last)) &&
            file.getChar(&byte)) {
            // With 3 bits of padding, substr(5) keeps the last three of the byte's eight digits,
            // those after the coded bits.
            padding = HuffUnit::ByteToBits(static_cast<std::uint8_t>(byte)).substr(8 - count);
        }
    } catch (const HuffUnit::EHuffError&) {
    }
    return padding;
}

void TDecodePlayer::PlayGiven(TGivenDecoding given) {
    FTimeline->Pause();
    FGiven = std::move(given);
    FStale = true;
    if (isVisible()) {
        Rebuild();
    }
}

bool TDecodePlayer::ByCode() const {
    return RadioKod->isChecked();
}

// Needs a walk: ShowStep and Handout both return before calling it when FSteps is null.
QString TDecodePlayer::StepSentence(const HuffUnit::TDecodeState& s) const {
    return FromUtf8(Words::DecodeStepSentence(*FSteps, s));
}

void TDecodePlayer::ShowPosition(std::size_t read) {
    FTimeline->ShowPosition(read);
}

// The state comes from StateAfter(read) alone, not from the step shown before, so jumps and steps
// back need no undoing beyond clearing the highlights.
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
    LabelKrok->setText(
        tr("Bit %1 z %2, %3")
            .arg(SlovakNumber(static_cast<std::int64_t>(read)),
                 SlovakNumber(static_cast<std::int64_t>(BitCount())),
                 FromUtf8(Words::Characters(static_cast<std::int64_t>(state.Decoded)))));
    LabelVeta->setText(StepSentence(state));
    LearnerAccess::AnnounceStep(LabelVeta,
                                LabelKrok->text() + QStringLiteral(". ") + LabelVeta->text());
    // The text decoded so far; of a long one its end, begun at a whole character.
    const std::string& text = FSteps->Text();
    // With 5000 bytes decoded, from is 1000 and the box shows bytes 1000 to 4999.
    std::size_t from = state.Decoded > kShownText ? state.Decoded - kShownText : 0;
    // A byte of the form 10xxxxxx continues a UTF-8 character, so a cut inside one moves on to the
    // next start. Three steps are enough, since a character has at most three such bytes; the
    // limit also stops the loop in bytes that are not UTF-8.
    for (int k = 0; k < 3 && from > 0 && (static_cast<unsigned char>(text[from]) & 0xC0) == 0x80;
         ++k) {
        ++from;
    }
    const QString shown = (from > 0 ? QStringLiteral("…") : QString()) +
                          ShownText(text.substr(from, state.Decoded - from));
    // A step that completes no code leaves the text as it was; not setting it again keeps the
    // reader's cursor and scrolling.
    if (MemoDekodovane->toPlainText() != shown) {
        MemoDekodovane->setPlainText(shown);
        MemoDekodovane->moveCursor(QTextCursor::End);
    }
}

THandout TDecodePlayer::Handout() {
    if (FStale) {
        Rebuild();
    }
    THandout handout;
    if (!FSteps || BitCount() == 0) {
        return handout;
    }
    handout.Title = windowTitle();
    const QString bits = FromUtf8(Words::Bits(static_cast<std::int64_t>(BitCount())));
    // A long bit string would fill a book: the paper says where it stops.
    handout.Source = FSteps->StateAfter(BitCount()).Decoded > kHandoutCodes
                         ? tr("Bitový reťazec: %1, na papieri jeho prvých %2 kódov")
                               .arg(bits, SlovakNumber(static_cast<std::int64_t>(kHandoutCodes)))
                         : tr("Bitový reťazec: %1").arg(bits);
    // The frames are drawn after this returns, each into a scene it is handed. Sharing one copy of
    // the nodes keeps them apart from later rebuilds and saves a copy for each frame.
    auto nodes = std::make_shared<std::vector<TSceneNode>>(FScene.Nodes());
    std::vector<THandoutFrame> frames;
    auto frameAt = [&](std::size_t read) {
        const HuffUnit::TDecodeState state = FSteps->StateAfter(read);
        THandoutFrame frame;
        const std::int32_t node = state.Node;
        frame.Draw = [nodes, node](TTreeScene& scene) {
            scene.SetNodes(*nodes);
            if (node != HuffUnit::kNoNode) {
                scene.LightPath(node);
                scene.SetMarked(node);
            }
        };
        const QString counter =
            tr("Bit %1 z %2, %3")
                .arg(SlovakNumber(static_cast<std::int64_t>(read)),
                     SlovakNumber(static_cast<std::int64_t>(BitCount())),
                     FromUtf8(Words::Characters(static_cast<std::int64_t>(state.Decoded))));
        frame.Html = HandoutParagraphs(
            counter, {StepSentence(state), tr("Dekódovaný text:") + QLatin1Char(' ') +
                                               ShownText(FSteps->Text().substr(0, state.Decoded))});
        frames.push_back(std::move(frame));
    };
    std::size_t codes = 0;
    // A code's frame is taken where its last bit is read: codes of 1, 2 and 2 bits give frames at
    // 1, 3 and 5.
    for (std::size_t read = 1; read <= BitCount() && codes < kHandoutCodes; ++read) {
        if (FSteps->StateAfter(read).Emitted) {
            frameAt(read);
            ++codes;
        }
    }
    // Bits after the last complete code get one closing frame at the end of the string, when fewer
    // than kHandoutCodes frames were made.
    if (codes < kHandoutCodes && FSteps->RemainderBegin() < BitCount()) {
        frameAt(BitCount());
    }
    handout.Sections.push_back(std::move(frames));
    return handout;
}

QString TDecodePlayer::ShownText(const std::string& bytes) {
    QString out;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // A CR LF pair is one break; a CR alone passes on to the last branch and is named.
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
        // The shortest length that makes one character wins: "ň" (0xC5 0x88) is found at 2. The
        // bound keeps a character cut off at the end from being read past it.
        for (std::size_t n = 2; n <= 4 && i + n <= bytes.size() && length == 0; ++n) {
            if (IsOneCharacter(bytes.substr(i, n))) {
                length = n;
            }
        }
        if (length > 0) {
            out += FromUtf8(bytes.substr(i, length));
            i += length;
        } else {
            // Only one byte is passed over, so that a whole character right after a stray byte is
            // still found.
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
