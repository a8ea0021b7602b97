// The page "Porovnanie kódov": the constructions made, their rows and codes filled, their trees
// drawn.
#include "ComparisonPage.h"

#include "ByteNames.h"
#include "CodeSentences.h"
#include "CodeTree.h"
#include "CodeTreeScene.h"
#include "Platform.h"
#include "Words.h"
#include "WordsQt.h"

#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>

#include <algorithm>

using HuffUnit::TConstruction;
using HuffUnit::TConstructionKind;

namespace {

// Only marked for translation here; Rebuild looks it up with tr(), so the context string has to
// stay the class name.
constexpr const char* kEmptyNote = QT_TRANSLATE_NOOP(
    "TComparisonPage", "Kódy sa porovnávajú na početnostiach textu: zakódujte text alebo "
                       "otvorte súbor .dat.");

// Column numbers of TableKonstrukcie as FillRow uses them; their order has to match the headings
// in ComparisonPage.ui.
enum TColumn {
    ColumnName,
    ColumnBits,
    ColumnAverage,
    ColumnLargest,
    ColumnKraft,
    ColumnShortest,
    ColumnHeader,
    ColumnReason,
};

// The widest the columns get; a longer sentence wraps.
constexpr int kWidestColumn = 420;
// The constructions' table without a coding: its heading and a little room.
constexpr int kLeastTableHeight = 60;

// The position of kind in kConstructionKinds, which is at once its row in the table and its index
// in FConstructions. A kind not in the list would give one past the last row.
int RowOf(TConstructionKind kind) {
    const auto& kinds = HuffUnit::kConstructionKinds;
    return static_cast<int>(std::find(kinds.begin(), kinds.end(), kind) - kinds.begin());
}

// The tooltip repeats the text, so a cell cut short can still be read whole. The item has no owner
// until setItem hands it to a table.
QTableWidgetItem* Cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setToolTip(text);
    return item;
}

// The tree of codes drawn as the tree window draws its own, each node's path its tooltip.
std::vector<TSceneNode> SceneNodes(const HuffUnit::TAString& codes,
                                   const HuffUnit::TFrequencies& counts) {
    const HuffUnit::TCodeTree tree = HuffUnit::BuildCodeTree(codes, &counts);
    std::vector<TSceneNode> nodes = CodeTreeSceneNodes(tree);
    for (const HuffUnit::TCodeTreeNode& node : tree.Nodes) {
        // Index serves as the position in nodes, which works because CodeTreeSceneNodes keeps the
        // tree's order.
        nodes[static_cast<std::size_t>(node.Index)].ToolTip = FromUtf8(node.Code);
    }
    return nodes;
}

} // namespace

TComparisonPage::TComparisonPage(const TCurrentCoding& coding, QWidget* parent)
    : QWidget(parent), FCoding(coding) {
    // Has to come first: it creates the widgets used below.
    setupUi(this);
    // Without an index a scene does no bookkeeping as items come and go, at the price of a linear
    // search when one is looked up.
    FProgramScene.setItemIndexMethod(QGraphicsScene::NoIndex);
    FChosenScene.setItemIndexMethod(QGraphicsScene::NoIndex);
    ViewProgram->SetTreeScene(&FProgramScene);
    ViewVybrany->SetTreeScene(&FChosenScene);
    QHeaderView* header = TableKonstrukcie->horizontalHeader();
    header->setMaximumSectionSize(kWidestColumn);
    connect(TableKonstrukcie, &QTableWidget::itemSelectionChanged, this,
            [this] { CallHandler([this] { TableKonstrukcieSelect(); }); });
    connect(SpinDlzka, qOverload<int>(&QSpinBox::valueChanged), this,
            [this](int limit) { CallHandler([this, limit] { SpinDlzkaChange(limit); }); });
    // Runs inside Publish and, unlike the two handlers above, not through CallHandler, so an error
    // thrown here reaches the command that published.
    connect(&FCoding, &TCurrentCoding::Changed, this, [this] { CodingChange(); });
}

// A hidden page only notes the change and showEvent catches up, so several codings made meanwhile
// cost one rebuild.
void TComparisonPage::CodingChange() {
    FStale = true;
    if (isVisible()) {
        Rebuild();
    }
}

void TComparisonPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The rows and columns were fitted to the text at its former size.
    if (event->type() == QEvent::FontChange && !FStale) {
        TableKonstrukcie->resizeColumnsToContents();
        FitRows();
        TableKody->resizeColumnsToContents();
    }
}

void TComparisonPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (FStale) {
        Rebuild();
    }
}

void TComparisonPage::Rebuild() {
    FStale = false;
    // Setting the row count, range, value and selection below would otherwise call the two
    // handlers while the page is half filled. With them silent, Rebuild has to call ShowLimited
    // and DrawChosen itself.
    const QSignalBlocker blockTable(TableKonstrukcie);
    const QSignalBlocker blockSpin(SpinDlzka);
    const HuffUnit::TFrequencies& counts = FCoding.Text().Counts;
    // A smallest limit of 0 is treated like no coding, so the code after the early return can
    // index FConstructions.
    const bool empty = FCoding.Empty() || HuffUnit::SmallestLimit(counts) == 0;
    LabelPoznamka->setVisible(empty);
    LabelPoznamka->setText(empty ? tr(kEmptyNote) : QString());
    FConstructions = empty ? std::vector<TConstruction>() : HuffUnit::MakeConstructions(counts);
    TableKonstrukcie->setRowCount(static_cast<int>(FConstructions.size()));
    // Has to be known before the rows are filled, since FillRow passes it to the sentence on why a
    // code is longer. It stays 0 without a coding.
    FShortest = 0;
    for (const TConstruction& c : FConstructions) {
        if (c.Kind == TConstructionKind::Textbook) {
            FShortest = c.TotalBits;
        }
    }
    for (int row = 0; row < TableKonstrukcie->rowCount(); ++row) {
        FillRow(row);
    }
    SpinDlzka->setEnabled(!empty);
    if (empty) {
        SpinDlzka->setRange(0, 0);
        LabelDlzkaV->clear();
        FProgramScene.ClearNodes();
        FChosenScene.ClearNodes();
        LabelVybrany->clear();
        // With no constructions this leaves the two fixed headings and no rows.
        FillCodes();
        return;
    }
    // From the smallest limit that holds every byte value up to the textbook code's largest
    // length, where the limit no longer costs a bit.
    const TConstruction& limited =
        FConstructions[static_cast<std::size_t>(RowOf(TConstructionKind::Limited))];
    // With 6 distinct bytes and a longest textbook code of 5 bits, the range is 3 to 5, as 2^3 = 8
    // codes are enough for 6 bytes. The value starts at the limit the construction was made with,
    // so nothing has to be made again.
    SpinDlzka->setRange(HuffUnit::SmallestLimit(counts), limited.Limit);
    SpinDlzka->setValue(limited.Limit);
    ShowLimited();
    FillCodes();
    // Columns before rows: how high a row gets depends on the width at which its sentence wraps.
    TableKonstrukcie->resizeColumnsToContents();
    FitRows();
    // Drawn only here, because neither the selection nor the limit changes this tree.
    FProgramScene.SetNodes(SceneNodes(FConstructions.front().Codes, counts));
    ViewProgram->FitToWindow();
    // FChosen is kept from the coding before; as rows stand for kinds, the same construction stays
    // chosen.
    TableKonstrukcie->selectRow(FChosen);
    DrawChosen();
}

// Can be called again for a row already filled: setItem deletes the item it replaces. FShortest
// must already belong to the current counts.
void TComparisonPage::FillRow(int row) {
    const TConstruction& c = FConstructions[static_cast<std::size_t>(row)];
    TableKonstrukcie->setItem(row, ColumnName, Cell(FromUtf8(Words::ConstructionTitle(c))));
    TableKonstrukcie->setItem(row, ColumnBits, Cell(FromUtf8(Words::Bits(c.TotalBits))));
    TableKonstrukcie->setItem(row, ColumnAverage,
                              Cell(FromUtf8(Words::BitsPerByte(c.AverageLength, 3))));
    TableKonstrukcie->setItem(row, ColumnLargest, Cell(FromUtf8(Words::Bits(c.LargestLength))));
    TableKonstrukcie->setItem(row, ColumnKraft,
                              Cell(tr("%1 (%2)").arg(FromUtf8(Words::KraftFraction(c.Kraft)),
                                                     FromUtf8(Words::Decimal(c.Kraft.Value, 4)))));
    TableKonstrukcie->setItem(row, ColumnShortest, Cell(c.Shortest ? tr("áno") : tr("nie")));
    const QString header = FromUtf8(Words::Bytes(c.HeaderBytes));
    // Only a canonical code can be rebuilt from its lengths alone, so only then is the size of a
    // lengths-only header given.
    TableKonstrukcie->setItem(
        row, ColumnHeader,
        Cell(
            c.Canonical
                ? tr("%1 (len dĺžky: %2)").arg(header, FromUtf8(Words::Bytes(c.LengthsHeaderBytes)))
                : tr("%1 (nie je kanonický)").arg(header)));
    TableKonstrukcie->setItem(row, ColumnReason,
                              Cell(FromUtf8(Words::ConstructionReason(c, FShortest))));
}

// Every row in sight at once, each as high as its sentence needs: there are only seven, and a
// comparison is read across them. At a projector's text size they would take more than a third
// of the screen and squeeze the trees below to nothing: then they scroll.
void TComparisonPage::FitRows() {
    TableKonstrukcie->resizeRowsToContents();
    int height =
        2 * TableKonstrukcie->frameWidth() + TableKonstrukcie->horizontalHeader()->height();
    for (int row = 0; row < TableKonstrukcie->rowCount(); ++row) {
        height += TableKonstrukcie->rowHeight(row);
    }
    if (TableKonstrukcie->horizontalScrollBar()->isVisible()) {
        height += TableKonstrukcie->horizontalScrollBar()->height();
    }
    const QScreen* where = screen();
    // With 1080 pixels available the cap is 360: rows needing 300 are shown whole without a scroll
    // bar, rows needing 500 get 360 and scroll. Without a screen the needed height is its own cap.
    const int most = where ? where->availableGeometry().height() / 3 : height;
    TableKonstrukcie->setVerticalScrollBarPolicy(height > most ? Qt::ScrollBarAsNeeded
                                                               : Qt::ScrollBarAlwaysOff);
    // The lower bound is applied last, so it wins even over the cap.
    TableKonstrukcie->setMinimumHeight(std::max(std::min(height, most), kLeastTableHeight));
}

void TComparisonPage::FillCodes() {
    const HuffUnit::TFrequencies& counts = FCoding.Text().Counts;
    QStringList headings{tr("Znak"), tr("Početnosť")};
    for (const TConstruction& c : FConstructions) {
        headings << FromUtf8(Words::ConstructionShortTitle(c));
    }
    // clear() drops the headings too, and labels are set only for columns that exist, hence the
    // order: clear, column count, headings.
    TableKody->clear();
    TableKody->setColumnCount(static_cast<int>(headings.size()));
    TableKody->setHorizontalHeaderLabels(headings);
    int rows = 0;
    // The rows are counted beforehand so that the table is sized once; without constructions they
    // stay 0 and the loop below does not run.
    if (!FConstructions.empty()) {
        rows = static_cast<int>(
            std::count_if(counts.begin(), counts.end(), [](std::int32_t n) { return n > 0; }));
    }
    TableKody->setRowCount(rows);
    int row = 0;
    for (int v = 0; v < 256 && row < rows; ++v) {
        if (counts[v] == 0) {
            continue;
        }
        const auto symbol = static_cast<std::uint8_t>(v);
        TableKody->setItem(row, 0, Cell(FromUtf8(HuffUnit::ByteName(symbol))));
        TableKody->setItem(row, 1, Cell(SlovakNumber(counts[v])));
        // Columns 0 and 1 hold the byte and its count, so construction k stands in column k + 2.
        for (std::size_t k = 0; k < FConstructions.size(); ++k) {
            TableKody->setItem(row, static_cast<int>(k) + 2,
                               Cell(FromUtf8(FConstructions[k].Codes[symbol])));
        }
        ++row;
    }
    TableKody->resizeColumnsToContents();
}

void TComparisonPage::DrawChosen() {
    if (FConstructions.empty()) {
        return;
    }
    const TConstruction& c = FConstructions[static_cast<std::size_t>(FChosen)];
    LabelVybrany->setText(FromUtf8(Words::ConstructionTitle(c)));
    FChosenScene.SetNodes(SceneNodes(c.Codes, FCoding.Text().Counts));
    ViewVybrany->FitToWindow();
}

// The excess is measured against the textbook total: 1030 bits against 1000 shows 30.
void TComparisonPage::ShowLimited() {
    const TConstruction& c =
        FConstructions[static_cast<std::size_t>(RowOf(TConstructionKind::Limited))];
    LabelDlzkaV->setText(tr("%1 spolu, %2 nad najkratší kód")
                             .arg(FromUtf8(Words::Bits(c.TotalBits)),
                                  FromUtf8(Words::Bits(c.TotalBits - FShortest))));
}

void TComparisonPage::TableKonstrukcieSelect() {
    const QList<QTableWidgetSelectionRange> ranges = TableKonstrukcie->selectedRanges();
    // A cleared selection keeps the former choice and its tree.
    if (ranges.isEmpty() || FConstructions.empty()) {
        return;
    }
    FChosen = ranges.front().topRow();
    DrawChosen();
}

// Remakes the limited construction alone; the counts are unchanged, so FShortest and the other
// rows still hold. The new entry must be stored before the calls below, which all read it from
// FConstructions.
void TComparisonPage::SpinDlzkaChange(int limit) {
    if (FConstructions.empty()) {
        return;
    }
    const int row = RowOf(TConstructionKind::Limited);
    FConstructions[static_cast<std::size_t>(row)] =
        HuffUnit::MakeConstruction(TConstructionKind::Limited, FCoding.Text().Counts, limit);
    FillRow(row);
    // The row's new sentence may wrap to another number of lines.
    FitRows();
    ShowLimited();
    FillCodes();
    // The chosen tree changes only if it is the limited one; otherwise its view keeps its zoom and
    // position.
    if (FChosen == row) {
        DrawChosen();
    }
}
