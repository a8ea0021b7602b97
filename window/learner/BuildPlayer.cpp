/*
 * Plays the building of a Huffman tree step by step, the program's own way and, on request, beside
 * it the textbook way. Rebuild records both builds from one set of counts, which FTyped picks:
 * those of the current coding or those of the typed weights. The timeline then calls ShowPosition
 * for each position, and that draws the trees, the sentence and the lit pseudocode lines. Position
 * 0 is the state before the first step, and position n belongs to Steps[n - 1]. While the player
 * is hidden a new coding only marks the record stale; showing it or asking for a handout rebuilds
 * first.
 */
#include "BuildPlayer.h"
#include "LearnerAccess.h"
#include "Sentences.h"
#include "ViewColours.h"
#include "Words.h"
#include "WordsQt.h"

#include "ByteNames.h"
#include "CodeTree.h"
#include "Platform.h"
#include "Statistics.h"
#include "StatisticsPanel.h"
#include "TreeView.h"
#include "Weights.h"

#include <QAbstractButton>
#include <QHideEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QLocale>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

using HuffUnit::ByteName;

namespace {


// These texts are only marked for translation here and are translated where they are used. The
// context must stay TBuildPlayer, the one under which both tr in the class and the translate calls
// outside it look them up.
constexpr const char* kStepText = QT_TRANSLATE_NOOP("TBuildPlayer", "Krok %1 z %2");
constexpr const char* kRuleText = QT_TRANSLATE_NOOP("TBuildPlayer", "Pravidlo: %1");
constexpr const char* kFinishedText = QT_TRANSLATE_NOOP(
    "TBuildPlayer",
    "Strom je hotový: pod každým listom je jeho kód, cesta od koreňa (0 vľavo, 1 vpravo).");
constexpr const char* kStartRule = QT_TRANSLATE_NOOP("TBuildPlayer", "Začiatok");
constexpr const char* kTextbookStart = QT_TRANSLATE_NOOP(
    "TBuildPlayer", "Na začiatku je každý znak samostatným stromom s jediným listom, v poradí "
                    "zoznamu početností.");
constexpr const char* kNothingNote = QT_TRANSLATE_NOOP(
    "TBuildPlayer", "Nie je z čoho stavať: zakódujte text v hlavnom okne alebo zadajte váhy a "
                    "stlačte „Zostaviť strom z váh“.");
constexpr const char* kOtherTableNote = QT_TRANSLATE_NOOP(
    "TBuildPlayer",
    "Tabuľka kódov otvoreného súboru sa líši od tej, ktorú tento program zostaví z početností "
    "dekódovaného textu; kroky ukazujú, ako by strom z týchto početností zostavil tento program.");

const char* RuleWords(HuffUnit::TBuildRule rule) {
    using HuffUnit::TBuildRule;
    // The words come back untranslated; StepHeading looks them up. With no default label, a
    // compiler can warn when a new rule has no case here.
    switch (rule) {
    case TBuildRule::MergeFirst:
        return QT_TRANSLATE_NOOP("TBuildPlayer", "najprv spojiť stromy");
    case TBuildRule::Pair:
        return QT_TRANSLATE_NOOP("TBuildPlayer", "spojiť dva listy");
    case TBuildRule::Join:
        return QT_TRANSLATE_NOOP("TBuildPlayer", "pripojiť list k najľahšiemu stromu");
    case TBuildRule::FinalMerge:
        return QT_TRANSLATE_NOOP("TBuildPlayer", "zoznam je prázdny, spojiť dva najľahšie stromy");
    case TBuildRule::Single:
        return QT_TRANSLATE_NOOP("TBuildPlayer", "jediný znak dostane vlastný koreň");
    case TBuildRule::Textbook:
        return QT_TRANSLATE_NOOP("TBuildPlayer", "spojiť dva najľahšie stromy");
    }
    return "";
}

// The lines of the pseudocode panel (BuildPlayer.ui) that stand for a step of each rule: its
// test and its action. The start lights the loop's head, the finished tree the last line.
std::vector<int> OurLines(const HuffUnit::TBuildStep* step) {
    using HuffUnit::TBuildRule;
    if (!step) {
        return {0};
    }
    switch (step->Rule) {
    case TBuildRule::MergeFirst:
        return {1, 2};
    case TBuildRule::Pair:
        return {3, 4};
    case TBuildRule::Single:
        return {5, 6};
    case TBuildRule::Join:
        return {7, 8};
    case TBuildRule::FinalMerge:
    // A textbook step also merges the two lightest trees, so it shares the lines of the final
    // merge.
    case TBuildRule::Textbook:
        return {9, 10};
    }
    return {};
}
// Rows count from 0, here and in OurLines, and must be kept in step with the items of the list: a
// line inserted there shifts the numbers after it.
constexpr int kOurCodesLine = 11;

std::vector<int> TextbookLines(const HuffUnit::TBuildStep* step) {
    // Neither the start nor a lone symbol merges two trees, so only the head line is lit for them.
    if (!step || step->Rule == HuffUnit::TBuildRule::Single) {
        return {0};
    }
    return {2, 3};
}
constexpr int kTextbookCodesLine = 4;

// Lights lines of list, and brings the first of them into sight.
void LightLines(QListWidget& list, std::vector<int> lines, bool finished, int codesLine) {
    // The last step's own lines stay lit beside the closing one: a final merge gives 9, 10 and 11.
    // The closing line is appended, so the list still scrolls to the step's first line.
    if (finished) {
        lines.push_back(codesLine);
    }
    const QBrush lit(ViewColours::TViewPalette::Of(list.palette()).LitLine);
    for (int row = 0; row < list.count(); ++row) {
        QListWidgetItem* item = list.item(row);
        const bool on = std::find(lines.begin(), lines.end(), row) != lines.end();
        QFont font = item->font();
        font.setBold(on);
        item->setFont(font);
        // Every row is set, not just the lit ones, which clears the lines of the step before; an
        // empty brush gives a row its normal background back. An empty set of lines therefore puts
        // out the whole list.
        item->setBackground(on ? lit : QBrush());
    }
    if (!lines.empty() && lines.front() < list.count()) {
        list.scrollToItem(list.item(lines.front()));
    }
}
} // namespace

QString CountLine(std::int32_t count) {
    return SlovakNumber(count) + QStringLiteral("×");
}

// The rule in bold, then the sentence, then, at the end, what the finished tree shows: one
// paragraph each. A text box rather than a label, since a label's new text lays out the whole
// window again, which would cost more than drawing the step.
void ShowSentence(QTextBrowser& box, const QString& rule, const QString& sentence, bool finished) {
    const QString paragraph = QStringLiteral("<p style=\"margin: 0 0 4px 0\">%1</p>");
    // Escaping is needed because a sentence can name bytes such as < or &, which would be read as
    // markup. Each paragraph is filled on its own and then joined, so a % sign in a sentence is
    // not taken for a place marker.
    QString html = paragraph.arg(QStringLiteral("<b>%1</b>").arg(rule.toHtmlEscaped())) +
                   paragraph.arg(sentence.toHtmlEscaped());
    if (finished) {
        html += paragraph.arg(
            QCoreApplication::translate("TBuildPlayer", kFinishedText).toHtmlEscaped());
    }
    box.setHtml(html);
    // The announcement gets the plain text, without the markup.
    LearnerAccess::AnnounceStep(&box, rule + QStringLiteral(". ") + sentence);
}

// Appends the trees under roots to nodes from left to right, with row top for their roots' level,
// and returns the index in nodes of newNode, or -1 if it is not among them. The layouts must have
// been reset to the same record. Codes, when given, are written under the leaves.
int AddForest(TForestLayouts& layouts, const HuffUnit::TBuildRecord& record,
              const std::vector<std::int32_t>& roots, double top, std::int32_t newNode,
              const HuffUnit::TAString* codes, std::vector<TSceneNode>& nodes) {
    int marked = -1;
    double offset = 0;
    for (const std::int32_t root : roots) {
        const TForestLayouts::TTree& tree = layouts.Of(root, codes);
        // A tree's parents are numbered within that tree, so they are shifted by the nodes already
        // there: after 4 list elements, local parent 0 becomes 4. Roots keep -1.
        const int base = static_cast<int>(nodes.size());
        for (std::size_t j = 0; j < tree.Nodes.size(); ++j) {
            TSceneNode shown =
                TForestLayouts::Label(record.Nodes[static_cast<std::size_t>(tree.Nodes[j])], codes);
            shown.X = offset + tree.X[j];
            shown.Row = top + tree.Y[j];
            shown.Parent = tree.Parent[j] < 0 ? -1 : base + tree.Parent[j];
            shown.Bit = tree.Bit[j];
            if (tree.Nodes[j] == newNode) {
                marked = base + static_cast<int>(j);
            }
            nodes.push_back(std::move(shown));
        }
        offset += tree.Width + TBuildPlayer::kTreeGap;
    }
    return marked;
}

// Hands a picture to a scene and lights, besides the nodes in lit, the children of the marked node
// and the edges to them. The nodes are taken by value, so a caller can either move them in or keep
// its own for another drawing.
void Show(TTreeScene& scene, std::vector<TSceneNode> nodes, int marked, std::vector<int> lit) {
    std::vector<int> edges;
    // AddForest puts a parent before its children, so the search can start just after the marked
    // node. With marked at -1 nothing is searched. An edge goes by the index of its lower node.
    for (int i = marked + 1; marked >= 0 && i < static_cast<int>(nodes.size()); ++i) {
        if (nodes[static_cast<std::size_t>(i)].Parent == marked) {
            lit.push_back(i);
            edges.push_back(i);
        }
    }
    // The indices given next count into these nodes, so the nodes are set first.
    scene.SetNodes(std::move(nodes));
    scene.SetLitNodes(lit);
    scene.SetLitEdges(edges);
    scene.SetMarked(marked);
}

// Composes the picture of one position: the list in one row and the forest in another. The record
// must have at least one step, and position must lie between 0 and the number of steps. The list
// is shown with the elements the step uses lit, and the forest with the node the step makes, so
// one picture holds both what goes in and what comes out. Position 0 shows the first step's list
// and no forest.
TBuildPicture BuildPicture(TForestLayouts& layouts, const HuffUnit::TBuildRecord& record,
                           int position) {
    const HuffUnit::TBuildStep* step =
        position > 0 ? &record.Steps[static_cast<std::size_t>(position - 1)] : nullptr;
    const std::vector<HuffUnit::TListItem>& list = step ? step->List : record.Steps[0].List;
    const bool finished = position == static_cast<int>(record.Steps.size());
    TBuildPicture picture;
    std::vector<TSceneNode>& nodes = picture.Nodes;
    std::vector<int>& lit = picture.Lit;
    // The list's elements side by side, each as wide as its labels.
    double left = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        TSceneNode shown;
        shown.Row = TBuildPlayer::kListRow;
        shown.Leaf = true;
        shown.Title = FromUtf8(ByteName(list[i].Symbol));
        shown.Lines << CountLine(list[i].Count);
        shown.Weight = static_cast<std::int64_t>(list[i].Count);
        // X is the middle of an element and left the edge where the next begins: widths of 2 and 3
        // give centres 1 and 3.5, and left ends at 5.
        const double columns = TTreeScene::Columns(shown);
        shown.X = left + columns / 2;
        left += columns;
        shown.ToolTip =
            (i == 0
                 ? QCoreApplication::translate("TBuildPlayer", "Hlava zoznamu: %1 s početnosťou %2")
                 : QCoreApplication::translate("TBuildPlayer",
                                               "Prvok zoznamu: %1 s početnosťou %2"))
                .arg(FromUtf8(HuffUnit::ByteLabel(list[i].Symbol)), SlovakNumber(list[i].Count));
        // The list index serves as the node index here, which holds only because the list elements
        // go into nodes before the forest.
        if (step && std::find(step->UsedBytes.begin(), step->UsedBytes.end(), list[i].Symbol) !=
                        step->UsedBytes.end()) {
            lit.push_back(static_cast<int>(i));
        }
        nodes.push_back(std::move(shown));
    }
    // Codes are passed only at the last position, when the tree is complete; until then the leaves
    // show just byte and count.
    picture.Marked = step ? AddForest(layouts, record, step->Roots, TBuildPlayer::kForestRow,
                                      step->NewNode, finished ? &record.Codes : nullptr, nodes)
                          : -1;
    return picture;
}

// Makes one frame for the start, one for each step and a last one with the code table: a build of
// 3 steps gives 5 frames. A record without steps gives none.
std::vector<THandoutFrame> BuildHandoutFrames(const HuffUnit::TBuildRecord& record) {
    std::vector<THandoutFrame> frames;
    if (record.Steps.empty()) {
        return frames;
    }
    TForestLayouts layouts;
    layouts.Reset(&record);
    const int count = static_cast<int>(record.Steps.size());
    for (int position = 0; position <= count; ++position) {
        const HuffUnit::TBuildStep* step =
            position > 0 ? &record.Steps[static_cast<std::size_t>(position - 1)] : nullptr;
        THandoutFrame frame;
        // The picture is composed now, because the layouts are local and the record may have
        // changed by the time Draw runs. The frame's copies share it, and Show gets copies of its
        // vectors, so a frame can be drawn more than once.
        auto picture = std::make_shared<TBuildPicture>(BuildPicture(layouts, record, position));
        frame.Draw = [picture](TTreeScene& scene) {
            Show(scene, picture->Nodes, picture->Marked, picture->Lit);
        };
        QStringList sentences{FromUtf8(step ? Words::StepSentence(record, *step)
                                            : Words::StartSentence(record.Steps[0].List.size()))};
        if (position == count) {
            sentences << QCoreApplication::translate("TBuildPlayer", kFinishedText);
        }
        const QString rule = StepHeading(step);
        // The start is no step, so its heading has no number.
        frame.Html = HandoutParagraphs(
            position > 0
                ? QCoreApplication::translate("TBuildPlayer", kStepText).arg(position).arg(count) +
                      QStringLiteral(" · ") + rule
                : rule,
            sentences);
        frames.push_back(std::move(frame));
    }
    THandoutFrame table;
    table.Html = HandoutCodeTable(record.Steps[0].List, &record.Codes);
    frames.push_back(std::move(table));
    return frames;
}

QString StepHeading(const HuffUnit::TBuildStep* step) {
    return step ? QCoreApplication::translate("TBuildPlayer", kRuleText)
                      .arg(QCoreApplication::translate("TBuildPlayer", RuleWords(step->Rule)))
                : QCoreApplication::translate("TBuildPlayer", kStartRule);
}

// ---------------------------------------------------------------------------------------------
// The layouts of a record's trees

void TForestLayouts::Reset(const HuffUnit::TBuildRecord* record) {
    // Must be called whenever the record is filled anew: the trees are cached by node index, and
    // the same index may mean another node afterwards. The record is not copied and has to live as
    // long as the layouts are used. Null leaves both caches empty.
    FRecord = record;
    // Two sets are kept, 0 without codes and 1 with them, since a code under a leaf can widen it
    // and so move its neighbours.
    for (int labelled = 0; labelled < 2; ++labelled) {
        FTrees[labelled].assign(record ? record->Nodes.size() : 0, TTree());
        FDone[labelled].assign(FTrees[labelled].size(), false);
    }
}

TSceneNode TForestLayouts::Label(const HuffUnit::TBuildNode& node,
                                 const HuffUnit::TAString* codes) {
    TSceneNode shown;
    shown.Leaf = node.IsLeaf;
    shown.Weight = static_cast<std::int64_t>(node.Weight);
    if (node.IsLeaf) {
        shown.Title = FromUtf8(ByteName(node.Symbol));
        shown.Lines << CountLine(node.Weight);
        // The table is indexed by the byte itself. Inner nodes get no code, only their weight as
        // title.
        if (codes) {
            shown.Code = FromUtf8((*codes)[node.Symbol]);
            shown.Lines << shown.Code;
        }
    } else {
        shown.Title = SlovakNumber(node.Weight);
    }
    return shown;
}

// Lays out the tree under root on the first request and returns the stored result after that, so
// stepping back and forth does not repeat the work. The cache notes only whether codes were given,
// not which, so one record must always come with the same table. The reference holds until the
// next Reset.
const TForestLayouts::TTree& TForestLayouts::Of(std::int32_t root,
                                                const HuffUnit::TAString* codes) {
    const auto at = static_cast<std::size_t>(root);
    const int labelled = codes ? 1 : 0;
    TTree& tree = FTrees[labelled].at(at);
    if (FDone[labelled][at]) {
        return tree;
    }
    FDone[labelled][at] = true;
    // Walks the tree with each node ahead of its children, -1 standing for no child. The visitor
    // fills Nodes, Parent and Bit in that same order, so one index fits all three; a left child
    // gets the bit 0, a right child 1, and the root none.
    const HuffUnit::TChildPairs children = HuffUnit::PreOrderChildren(
        root, std::int32_t{-1},
        [this](std::int32_t node, int side) {
            const HuffUnit::TBuildNode& n = FRecord->Nodes[static_cast<std::size_t>(node)];
            return side == 0 ? n.Left : n.Right;
        },
        [&tree](std::int32_t node, std::int32_t, std::int32_t parent, int side) {
            tree.Nodes.push_back(node);
            tree.Parent.push_back(parent);
            tree.Bit.push_back(parent < 0 ? char{0} : static_cast<char>('0' + side));
        });
    // The widths follow the order of tree.Nodes, as LayoutTree takes them together with the
    // children of the same walk. The labels measured are the ones AddForest later draws, which
    // keeps neighbours from overlapping.
    std::vector<double> widths;
    widths.reserve(tree.Nodes.size());
    for (const std::int32_t node : tree.Nodes) {
        widths.push_back(
            TTreeScene::Columns(Label(FRecord->Nodes[static_cast<std::size_t>(node)], codes)));
    }
    const HuffUnit::TTreeLayout layout = HuffUnit::LayoutTree(children, widths);
    tree.X = layout.X;
    tree.Y = layout.Y;
    tree.Width = layout.Width;
    return tree;
}

// ---------------------------------------------------------------------------------------------
// The player

TBuildPlayer::TBuildPlayer(const TCurrentCoding& coding, QWidget* parent)
    : QWidget(parent), FCoding(coding) {
    setupUi(this);
    ViewColours::ShowAsWarning(LabelChyba);
    // The items are replaced with each step, so keeping up a search index for them would not pay.
    FScene.setItemIndexMethod(QGraphicsScene::NoIndex);
    FTextbookScene.setItemIndexMethod(QGraphicsScene::NoIndex);
    ViewKroky->SetTreeScene(&FScene);
    ZoomStromu->SetView(ViewKroky);
    ZoomStromu->PlaceInTabOrder(ButtonZostavit, ViewKroky);
    ViewUcebnica->SetTreeScene(&FTextbookScene);
    // The sentences lie on the page's own ground. Not by a style sheet: a widget with one keeps
    // the font it had then and would miss the window's text size.
    for (QTextBrowser* box : {TextVeta, TextVetaUcebnica}) {
        box->viewport()->setAutoFillBackground(false);
    }
    // The signals of Qt's own controls and the timer reach the handlers through the default
    // error handler.
    connect(RadioVahy, &QRadioButton::toggled, this,
            [this] { CallHandler([this] { RadioZdrojChange(); }); });
    connect(CheckUcebnica, &QCheckBox::toggled, this,
            [this] { CallHandler([this] { CheckUcebnicaChange(); }); });
    // Must exist before CodingChange is called below, which pauses it. A new position, from a
    // button, the slider or playback, comes back through this callback, so all drawing goes
    // through ShowPosition.
    FTimeline = new TStepTimeline(this,
                                  {ButtonZaciatok, ButtonSpat, ButtonDalej, ButtonKoniec,
                                   ButtonPrehrat, ComboRychlost, SliderKroky},
                                  [this](std::size_t) { ShowPosition(); });
    LabelChyba->hide();
    AddHandoutButtons(*this, *LayoutNastroje, [this] { return Handout(); });
    LetButtonsTakeSpace(this);
    connect(&FCoding, &TCurrentCoding::Changed, this, [this] { CodingChange(); });
    // Takes over the coding that is already there, since the signal reports only later changes.
    // The player is not visible yet, so this marks the record stale and leaves the build to
    // showEvent.
    CodingChange();
}

void TBuildPlayer::CodingChange() {
    // The counts and codes are copied, so a later rebuild works from the coding as it was
    // reported. A new coding also switches the source back from typed weights, whose counts are
    // kept for the radio button to return to.
    FCodingCounts = FCoding.Text().Counts;
    FCodingCodes = FCoding.Codes();
    FTyped = false;
    {
        // Checking the other radio button unchecks this one, and its toggled signal would start a
        // rebuild at once, even while the player is hidden.
        const QSignalBlocker blocker(RadioVahy);
        RadioKodovanie->setChecked(true);
    }
    FTimeline->Pause();
    FStale = true;
    // Recording and drawing wait until someone can see them; several codings set while hidden cost
    // one rebuild.
    if (isVisible()) {
        Rebuild();
    }
}

void TBuildPlayer::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (FStale) {
        Rebuild();
    }
}

void TBuildPlayer::hideEvent(QHideEvent* event) {
    // Playback stops when the player is hidden, and showing it again does not resume it.
    FTimeline->Pause();
    QWidget::hideEvent(event);
}

void TBuildPlayer::Rebuild() {
    FStale = false;
    const HuffUnit::TFrequencies& counts = FTyped ? FTypedCounts : FCodingCounts;
    FRecord = HuffUnit::RecordBuild(counts);
    FTextbook = HuffUnit::RecordTextbookBuild(counts);
    // Both layouts are reset right after their records are replaced and before the timeline can
    // ask for a drawing; otherwise trees of the old build would be shown with the nodes of the new
    // one.
    FLayouts.Reset(&FRecord);
    FTextbookLayouts.Reset(&FTextbook);
    FTimeline->SetCount(FRecord.Steps.size());
    const char* note = nullptr;
    if (FRecord.Steps.empty()) {
        note = kNothingNote;
    } else if (!FTyped && FRecord.Codes != FCodingCodes) {
        note = kOtherTableNote;
    }
    LabelPoznamka->setText(note ? tr(note) : QString());
    LabelPoznamka->setVisible(note != nullptr);
    FillStatistics();
    // A new build starts as a new coding does: a zoom or a scroll of the build before would cut
    // this one's drawing off.
    ViewKroky->ResetView();
    ViewUcebnica->ResetView();
    // Done last, since it draws position 0 from everything prepared above.
    FTimeline->ShowPosition(0);
}

void TBuildPlayer::ShowPosition() {
    DrawOurs();
    // The textbook's drawing is skipped while its panel is hidden; CheckUcebnicaChange makes up
    // for it.
    if (CheckUcebnica->isChecked()) {
        DrawTextbook();
    }
    const bool any = StepCount() > 0;
    LabelKrok->setText(any ? tr(kStepText).arg(Position()).arg(StepCount()) : QString());
}

void TBuildPlayer::DrawOurs() {
    // BuildPicture reads the first step's list even at position 0, so an empty record is dealt
    // with here: scene, sentence and lit lines are all cleared.
    if (FRecord.Steps.empty()) {
        FScene.ClearNodes();
        TextVeta->clear();
        LightLines(*ListPostup, {}, false, kOurCodesLine);
        return;
    }
    const HuffUnit::TBuildStep* step =
        Position() > 0 ? &FRecord.Steps[static_cast<std::size_t>(Position() - 1)] : nullptr;
    const std::vector<HuffUnit::TListItem>& list = step ? step->List : FRecord.Steps[0].List;
    const bool finished = Position() == StepCount();
    TBuildPicture picture = BuildPicture(FLayouts, FRecord, Position());
    const int marked = picture.Marked;
    Show(FScene, std::move(picture.Nodes), marked, std::move(picture.Lit));
    // Where the view does not show everything (zoomed in, or a build too large to read whole),
    // it follows the new root, so that a large build can be watched at a size that reads.
    if (!ViewKroky->AllInSight()) {
        ViewKroky->ShowNode(marked);
    }
    ShowSentence(
        *TextVeta, RuleHeading(step),
        FromUtf8(step ? Words::StepSentence(FRecord, *step) : Words::StartSentence(list.size())),
        finished);
    LightLines(*ListPostup, OurLines(step), finished, kOurCodesLine);
}

THandout TBuildPlayer::Handout() {
    // A handout can be asked for before a new coding has been built, and it must not describe the
    // old one. Rebuilding also sends the timeline back to position 0.
    if (FStale) {
        Rebuild();
    }
    THandout handout;
    // With nothing to build, the handout goes back without title or sections.
    if (FRecord.Steps.empty()) {
        return handout;
    }
    handout.Title = tr("Stavba Huffmanovho stromu po krokoch");
    if (FTyped) {
        handout.Source = tr("Zadané váhy: %1").arg(EditVahy->toPlainText().simplified());
    } else if (!FCoding.FileName().empty()) {
        handout.Source = tr("Súbor: %1").arg(FromUtf8(FCoding.FileName()));
    } else {
        const HuffUnit::TStatistics s = HuffUnit::ComputeStatistics(FCodingCounts);
        handout.Source = tr("Text v hlavnom okne: %1, %2")
                             .arg(FromUtf8(Words::Bytes(s.TextBytes)),
                                  tr("%n rôznych znakov", nullptr, s.DistinctBytes));
    }
    // Only the program's own build is included, whether or not the textbook panel is open.
    handout.Sections.push_back(BuildHandoutFrames(FRecord));
    return handout;
}

QString TBuildPlayer::RuleHeading(const HuffUnit::TBuildStep* step) const {
    return StepHeading(step);
}

void TBuildPlayer::DrawTextbook() {
    if (FTextbook.Steps.empty()) {
        FTextbookScene.ClearNodes();
        TextVetaUcebnica->clear();
        return;
    }
    // The textbook procedure takes as many steps as ours; the same position shows the same
    // step of both.
    const int position = std::min(Position(), static_cast<int>(FTextbook.Steps.size()));
    // At position 0 the forest is what stood before the first step, with no node marked. This
    // procedure has no list beside its trees, so they start in the row the list has in the other
    // scene.
    const HuffUnit::TBuildStep* step =
        position > 0 ? &FTextbook.Steps[static_cast<std::size_t>(position - 1)] : nullptr;
    const bool finished = position == static_cast<int>(FTextbook.Steps.size());
    std::vector<TSceneNode> nodes;
    const int marked = AddForest(
        FTextbookLayouts, FTextbook, step ? step->Roots : FTextbook.Steps[0].RootsBefore, kListRow,
        step ? step->NewNode : -1, finished ? &FTextbook.Codes : nullptr, nodes);
    // No nodes are passed as lit; Show adds the two trees just merged, as children of the new
    // root.
    Show(FTextbookScene, std::move(nodes), marked, {});
    if (!ViewUcebnica->AllInSight()) {
        ViewUcebnica->ShowNode(marked);
    }
    ShowSentence(*TextVetaUcebnica, RuleHeading(step),
                 step ? FromUtf8(Words::StepSentence(FTextbook, *step)) : tr(kTextbookStart),
                 finished);
    LightLines(*ListUcebnicovyPostup, TextbookLines(step), finished, kTextbookCodesLine);
}

void TBuildPlayer::FillStatistics() {
    const std::array<QLabel*, 8> values{LabelSucetV,      LabelZnakyV,   LabelBityV,
                                        LabelUcebnicovyV, LabelPriemerV, LabelEntropiaV,
                                        LabelUcinnostV,   LabelRozdiel};
    if (FRecord.Steps.empty()) {
        for (QLabel* value : values) {
            value->setText(QStringLiteral("–"));
        }
        // This label holds a whole sentence rather than a value, so it ends up blank instead of
        // with a dash.
        LabelRozdiel->clear();
        LabelSucty->clear();
        return;
    }
    const HuffUnit::TStatistics s =
        HuffUnit::ComputeStatistics(FTyped ? FTypedCounts : FCodingCounts);
    LabelSucetV->setText(SlovakNumber(s.TextBytes));
    LabelZnakyV->setText(SlovakNumber(s.DistinctBytes));
    LabelBityV->setText(FromUtf8(Words::Bits(s.Bits)));
    LabelUcebnicovyV->setText(FromUtf8(Words::Bits(s.TextbookBits)));
    LabelPriemerV->setText(FromUtf8(Words::BitsPerByte(s.AverageCodeLength, 3)));
    LabelEntropiaV->setText(FromUtf8(Words::BitsPerByte(s.EntropyPerByte, 3)));
    // Efficiency is a fraction: 0.98 becomes 98 before it is formatted with two decimals.
    LabelUcinnostV->setText(tr("%1 %").arg(FromUtf8(Words::Decimal(100 * s.Efficiency, 2))));
    // The engine's own build never needs fewer bits than the textbook code.
    LabelRozdiel->setText(FromUtf8(Words::TextbookComparison(s)));
    LabelSucty->setText(
        tr("Spolu: tento program %1, učebnicový Huffmanov kód %2.")
            .arg(FromUtf8(Words::Bits(s.Bits)), FromUtf8(Words::Bits(s.TextbookBits))));
}

// ---------------------------------------------------------------------------------------------
// What is built

void TBuildPlayer::ButtonZostavitClick() {
    // The weights are parsed before any member is touched, so a fault leaves the build shown, its
    // source and its position as they were.
    HuffUnit::TFrequencies counts{};
    try {
        counts = HuffUnit::ParseWeights(ToUtf8(EditVahy->toPlainText()));
    } catch (const HuffUnit::EWeightsError& error) {
        // Nothing shown changes: the message, and the caret where the fault is.
        LabelChyba->setText(FromUtf8(Words::WeightsFaultSentence(error)));
        LabelChyba->show();
        const QTextBlock block = EditVahy->document()->findBlockByNumber(error.Line - 1);
        if (block.isValid()) {
            QTextCursor cursor(block);
            cursor.setPosition(block.position() + std::min(error.Column - 1, block.length() - 1));
            EditVahy->setTextCursor(cursor);
        }
        EditVahy->setFocus();
        return;
    }
    LabelChyba->clear();
    LabelChyba->hide();
    FTypedCounts = counts;
    FTyped = true;
    {
        // Without the blocker, checking the button would rebuild through RadioZdrojChange and the
        // call below would do it again. That call cannot go instead: when the button is already
        // checked, no signal comes.
        const QSignalBlocker blocker(RadioVahy);
        RadioVahy->setEnabled(true);
        RadioVahy->setChecked(true);
    }
    Rebuild();
}

void TBuildPlayer::RadioZdrojChange() {
    // Only this button's toggled signal is connected, and it comes once for a switch in either
    // direction, so its state alone tells the source. Both sets of counts are kept, so switching
    // loses nothing.
    FTyped = RadioVahy->isChecked();
    Rebuild();
}

void TBuildPlayer::CheckUcebnicaChange() {
    PanelUcebnica->setVisible(CheckUcebnica->isChecked());
    LabelUcebnicovyPostup->setVisible(CheckUcebnica->isChecked());
    ListUcebnicovyPostup->setVisible(CheckUcebnica->isChecked());
    // The position may have moved while the panel was hidden, so the textbook scene is brought up
    // to it now.
    if (CheckUcebnica->isChecked()) {
        DrawTextbook();
    }
}
