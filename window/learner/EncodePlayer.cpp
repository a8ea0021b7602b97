// The coding player: its timeline over the symbols coded, the lit leaf, the step's sentence and
// the bit string written so far.
#include "EncodePlayer.h"
#include "LearnerAccess.h"
#include "PlayerSentences.h"
#include "ViewColours.h"
#include "Words.h"
#include "WordsQt.h"

#include "ByteNames.h"
#include "Platform.h"

#include <QShowEvent>

#include <algorithm>
#include <utility>

namespace {

constexpr const char* kEmptyNote = QT_TRANSLATE_NOOP(
    "TEncodePlayer", "Nie je čo kódovať: zakódujte text alebo otvorte súbor .dat.");

} // namespace

TEncodePlayer::TEncodePlayer(const TCurrentCoding& coding, TTreeDrawingSource drawing,
                             QWidget* parent)
    : QWidget(parent), FCoding(coding), FDrawing(std::move(drawing)) {
    setupUi(this);
    ViewColours::ShowAsWarning(LabelPoznamka);
    // Node 0 is a real index, so -1 stands for a byte without a leaf.
    FLeafOf.fill(-1);
    FScene.setItemIndexMethod(QGraphicsScene::NoIndex);
    ViewKodovanie->SetTreeScene(&FScene);
    ZoomStromu->SetView(ViewKodovanie);
    ZoomStromu->PlaceInTabOrder(nullptr, ViewKodovanie);
    FTimeline = new TStepTimeline(
        this, {ButtonZaciatok, ButtonSpat, ButtonDalej, ButtonKoniec, ButtonPrehrat, ComboRychlost},
        [this](std::size_t coded) { ShowStep(coded); });
    LetButtonsTakeSpace(this);
    connect(&FCoding, &TCurrentCoding::Changed, this, [this] { CodingChange(); });
}

// The walk of the coding before is let go at once: it holds a copy of its bit string.
void TEncodePlayer::CodingChange() {
    FTimeline->Pause();
    FStale = true;
    if (isVisible()) {
        Rebuild();
    } else {
        FSteps.reset();
    }
}

void TEncodePlayer::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (FStale) {
        Rebuild();
    }
}

// The offset and the leaf table belong to the walk before, so both are reset before the timeline
// is set to 0; MoveTo would otherwise go on from a place in another bit string.
void TEncodePlayer::Rebuild() {
    FStale = false;
    FTimeline->Pause();
    FSteps.reset();
    FCoded = FOffset = 0;
    FLeafOf.fill(-1);
    const TTreeDrawing drawn = FDrawing();
    for (const HuffUnit::TCodeTreeNode& node : drawn.Tree.Nodes) {
        if (node.IsLeaf) {
            // ShowStep finds a symbol's node here, without searching the tree at each step.
            FLeafOf[node.Symbol] = node.Index;
        }
    }
    if (!FCoding.Empty()) {
        FSteps =
            std::make_unique<HuffUnit::TDecodeSteps>(FCoding.Bits(), FCoding.Codes(), drawn.Tree);
    }
    FScene.SetNodes(drawn.Scene.Nodes());
    LabelPoznamka->setText(FSteps ? QString() : tr(kEmptyNote));
    LabelPoznamka->setVisible(!FSteps);
    ViewKodovanie->ResetView();
    FTimeline->SetCount(SymbolCount());
    FTimeline->ShowPosition(0);
}

// A code at a time from where the offset stands: the timeline moves by one, or to either end.
void TEncodePlayer::MoveTo(std::size_t coded) {
    // The last position is reached without walking: RemainderBegin is where the last whole code
    // ends, so bits that complete no code are not counted as written.
    if (coded == SymbolCount()) {
        FCoded = coded;
        FOffset = FSteps->RemainderBegin();
        return;
    }
    // Starts again from 0 when that is the shorter way: from 1000 to 400 it walks 400 codes
    // forward, not 600 back; from 1000 to 600 it walks 400 back.
    if (coded == 0 || coded < FCoded / 2) {
        FCoded = FOffset = 0;
    }
    while (FCoded < coded) {
        // FOffset is the end of the first FCoded codes, and so also the first bit of the next one.
        // With codes 0, 10 and 11 the offset goes 0, 1, 3, 5.
        FOffset = FSteps->CodeOf(FOffset).End;
        ++FCoded;
    }
    while (FCoded > coded) {
        // FOffset - 1 is the last bit of the last code coded, and that code's Begin is the end of
        // the one before: from 3, the code holding bit 2 begins at 1.
        FOffset = FSteps->CodeOf(FOffset - 1).Begin;
        --FCoded;
    }
}

void TEncodePlayer::ShowStep(std::size_t coded) {
    FScene.ClearHighlights();
    if (!FSteps) {
        LabelKrok->clear();
        LabelVeta->clear();
        MemoBity->clear();
        return;
    }
    // Comes before the texts, as the counter, the code and the bit string below all read FOffset.
    MoveTo(coded);
    const auto symbols = static_cast<std::int64_t>(SymbolCount());
    LabelKrok->setText(tr("Znak %1 z %2, %3")
                           .arg(SlovakNumber(static_cast<std::int64_t>(coded)),
                                SlovakNumber(symbols),
                                FromUtf8(Words::Bits(static_cast<std::int64_t>(FOffset)))));
    if (coded == 0) {
        LabelVeta->setText(FromUtf8(Words::EncodeStartSentence()));
    } else {
        const HuffUnit::TDecodedCode code = FSteps->CodeOf(FOffset - 1);
        const int leaf = FLeafOf[code.Symbol];
        FScene.LightPath(leaf);
        FScene.SetSelected(leaf);
        // Only a tree partly out of sight is moved to its leaf, so one that fits stays still while
        // playing.
        if (!ViewKodovanie->AllInSight()) {
            ViewKodovanie->ShowNode(leaf);
        }
        LabelVeta->setText(FromUtf8(
            Words::EncodeStepSentence(code.Symbol, static_cast<std::int64_t>(coded),
                                      FSteps->Bits().substr(code.Begin, code.End - code.Begin),
                                      static_cast<std::int64_t>(FOffset))));
    }
    LearnerAccess::AnnounceStep(LabelVeta,
                                LabelKrok->text() + QStringLiteral(". ") + LabelVeta->text());
    // The bit string written so far; of a long one its end.
    const std::size_t from = FOffset > kShownBits ? FOffset - kShownBits : 0;
    // With 4500 bits written, from is 500 and the box shows bits 500 to 4499 after an ellipsis.
    const QString shown =
        (from > 0 ? QStringLiteral("…") : QString()) +
        QString::fromLatin1(FSteps->Bits().data() + from, static_cast<qsizetype>(FOffset - from));
    if (MemoBity->toPlainText() != shown) {
        MemoBity->setPlainText(shown);
        MemoBity->moveCursor(QTextCursor::End);
    }
}
