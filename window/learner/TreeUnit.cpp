// The tree window's creation, its following of the coding, and selecting a leaf.
#include "TreeUnit.h"
#include "Wording.h"

#include "BuildPlayer.h"
#include "DatView.h"
#include "DecodePlayer.h"
#include "TreeView.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QShowEvent>

#include <algorithm>
#include <utility>

namespace {

constexpr const char* kPickHint = "Kliknite na list stromu alebo na riadok kódu v hlavnom okne.";

// The gap the window keeps from its owner's frame when it opens beside it.
constexpr int kBesideGap = 8;

QString Percent(std::int64_t part, std::int64_t whole) {
    const double share =
        whole > 0 ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0;
    return SlovakLocale().toString(share, 'f', 2) + QStringLiteral(" %");
}

// A code read from a file may hold any characters; the ones that cannot be shown as they are
// appear as their names.
std::string ShownCode(const std::string& code) {
    std::string out;
    for (const char c : code) {
        const auto byte = static_cast<std::uint8_t>(c);
        out += byte > 32 && byte < 127 ? std::string(1, c) : "[" + ByteName(byte) + "]";
    }
    return out;
}

std::string Named(std::uint8_t symbol) {
    return "znaku " + ByteName(symbol);
}

// Why a code has no place in the tree, as one Slovak sentence.
std::string ProblemText(const HuffUnit::TCodeProblem& problem) {
    using HuffUnit::TCodeProblemKind;
    const std::string code = ShownCode(problem.Code);
    const std::string other = ShownCode(problem.OtherCode);
    switch (problem.Kind) {
    case TCodeProblemKind::NoCodes:
        return "Tabuľka kódov je prázdna.";
    case TCodeProblemKind::NotBinary:
        return "Kód " + Named(problem.Symbol) + " (" + code +
               ") obsahuje iný znak ako 0 a 1, preto nie je cestou v strome.";
    case TCodeProblemKind::SameCode:
        return "Kód " + Named(problem.Symbol) + " (" + code + ") je rovnaký ako kód " +
               Named(problem.Other) + "; dva listy nemôžu mať tú istú cestu.";
    case TCodeProblemKind::BegunByOther:
        return "Kód " + Named(problem.Other) + " (" + other + ") je predponou kódu " +
               Named(problem.Symbol) + " (" + code +
               "): cesta by viedla cez list, a list nemá potomkov.";
    case TCodeProblemKind::BeginsOther:
        return "Kód " + Named(problem.Symbol) + " (" + code + ") je predponou kódu " +
               Named(problem.Other) + " (" + other +
               "): na jeho mieste je vnútorný uzol, nie list.";
    }
    return std::string();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The window

TTreeForm::TTreeForm(const TCurrentCoding& coding, QWidget* owner)
    : QWidget(owner, Qt::Window), FCoding(coding), FText(&coding.Text()) {
    setupUi(this);
    // Closing the main window ends the program even while this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    FLeafOf.fill(-1);
    ViewStrom->SetTreeScene(&FScene);
    connect(&FCoding, &TCurrentCoding::Changed, this, [this] { CodingChange(); });
    // Each page follows the coding itself; the ones that draw the tree take this window's
    // drawing of it.
    const TTreeDrawingSource drawing = [this] { return Drawing(); };
    FBuildPlayer = new TBuildPlayer(FCoding);
    TabRezimy->addTab(FBuildPlayer, FBuildPlayer->windowTitle());
    FDecodePlayer = new TDecodePlayer(FCoding, drawing);
    TabRezimy->addTab(FDecodePlayer, FDecodePlayer->windowTitle());
    FDatView = new TDatView(FCoding, drawing);
    TabRezimy->addTab(FDatView, FDatView->windowTitle());
    TableZnaky->horizontalHeader()->setSortIndicatorShown(true);
    TableZnaky->sortByColumn(0, Qt::AscendingOrder);
    // The signals of Qt's own controls reach the handlers through the default error handler.
    connect(EditHladat, &QLineEdit::textChanged, this,
            [this] { CallHandler([this] { EditHladatChange(); }); });
    connect(TableZnaky, &QTableWidget::cellClicked, this,
            [this] { CallHandler([this] { TableZnakyClick(); }); });
    // Moved by hand, the splitter stays where the user put it.
    connect(SplitterStrom, &QSplitter::splitterMoved, this, [this] { FSplitterMoved = true; });
}

void TTreeForm::showEvent(QShowEvent* event) {
    // Beside the owner (the main window), on the side with more room, narrowed to fit there;
    // where even the narrowest window does not fit, over the owner's left part, so that the code
    // box, which the tree links with, stays in sight. The frame is taken to be as thick as the
    // owner's, which is shown already.
    const QWidget* owner = parentWidget();
    if (!FPlaced && !event->spontaneous() && owner) {
        FPlaced = true;
        const QRect main = owner->frameGeometry();
        const QSize frameExtra = main.size() - owner->size();
        const QScreen* where = owner->screen();
        const QRect room = where ? where->availableGeometry() : main;
        const int right = room.right() - main.right() - kBesideGap;
        const int left = main.left() - room.left() - kBesideGap;
        QSize inner = size().boundedTo(room.size() - frameExtra);
        QPoint corner(room.left(), std::max(room.top(), main.top()));
        if (std::max(right, left) - frameExtra.width() >= minimumWidth()) {
            inner.setWidth(std::min(inner.width(), std::max(right, left) - frameExtra.width()));
            corner.setX(right >= left
                            ? main.right() + 1 + kBesideGap
                            : main.left() - kBesideGap - inner.width() - frameExtra.width());
        }
        corner.setY(std::min(corner.y(), room.bottom() + 1 - inner.height() - frameExtra.height()));
        resize(inner);
        move(corner);
    }
    QWidget::showEvent(event);
    if (FStale) {
        Refresh();
    }
}

void TTreeForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (focusWidget() == EditHladat && !EditHladat->text().isEmpty()) {
        // Not setText, which would forget the text's undo history.
        EditHladat->clear();
    } else {
        close();
    }
    event->accept();
}

void TTreeForm::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (QWidget* owner = parentWidget(); owner && owner->isVisible()) {
        owner->raise();
        owner->activateWindow();
    }
}

void TTreeForm::CodingChange() {
    FStale = true;
    if (isVisible()) {
        Refresh();
    }
}

TTreeDrawing TTreeForm::Drawing() {
    if (FDrawnGeneration != FCoding.Generation()) {
        FDrawnGeneration = FCoding.Generation();
        FText = &FCoding.Text();
        FTree = FCoding.Empty() ? HuffUnit::TCodeTree()
                                : HuffUnit::BuildCodeTree(FCoding.Codes(), &FText->Counts);
        FillScene(HuffUnit::LayoutCodeTree(FTree));
    }
    return {FTree, FScene};
}

void TTreeForm::Refresh() {
    FStale = false;
    FSelectedSymbol = -1;
    FSearchLit = false;
    const bool empty = FCoding.Empty();
    // Made already when a page, shown before this window's own show event, asked for it.
    Drawing();
    FillStatistics();
    FillTable();
    FillProblems();
    LabelPoznamka->setVisible(empty);
    const bool drawn = !FTree.Nodes.empty();
    ButtonPriblizit->setEnabled(drawn);
    ButtonOddialit->setEnabled(drawn);
    ButtonPrisposobit->setEnabled(drawn);
    ButtonUlozitObrazok->setEnabled(drawn);
    ButtonKopirovatObrazok->setEnabled(drawn);
    ButtonKopirovatTabulku->setEnabled(TableZnaky->rowCount() > 0);
    LabelVyber->setText(FromUtf8(kPickHint));
    ViewStrom->FitToWindow();
    EditHladatChange();
}

void TTreeForm::FillScene(const HuffUnit::TTreeLayout& layout) {
    FLeafOf.fill(-1);
    std::vector<TSceneNode> nodes;
    nodes.reserve(FTree.Nodes.size());
    for (const HuffUnit::TCodeTreeNode& node : FTree.Nodes) {
        TSceneNode shown;
        const auto i = static_cast<std::size_t>(node.Index);
        shown.X = layout.X[i];
        shown.Row = layout.Y[i];
        shown.Parent = node.Parent;
        shown.Bit = node.Code.empty() ? 0 : node.Code.back();
        shown.Leaf = node.IsLeaf;
        if (node.IsLeaf) {
            FLeafOf[node.Symbol] = node.Index;
            shown.Title = FromUtf8(ByteName(node.Symbol));
            shown.Lines << SlovakNumber(node.Weight) + QStringLiteral("×") << FromUtf8(node.Code);
            shown.ToolTip = FromUtf8(SymbolDescription(node.Symbol));
        } else {
            shown.Title = SlovakNumber(node.Weight);
            shown.ToolTip = FromUtf8(
                (node.Parent < 0 ? std::string("Koreň") : "Vnútorný uzol, cesta " + node.Code) +
                ": váha " + ToUtf8(SlovakNumber(node.Weight)) + ", súčet početností listov pod ním.");
        }
        nodes.push_back(std::move(shown));
    }
    FScene.SetNodes(std::move(nodes));
}

void TTreeForm::FillStatistics() {
    const std::array<QLabel*, 10> values{LabelBajtyV,    LabelHodnotyV, LabelBityV,     LabelSuborV,
                                         LabelEntropiaV, LabelPriemerV, LabelUcinnostV, LabelPevnaV,
                                         LabelOsemV,     LabelUcebnicaV};
    if (FCoding.Empty()) {
        FStatistics = HuffUnit::TStatistics();
        for (QLabel* value : values) {
            value->setText(QStringLiteral("–"));
        }
        LabelRozdiel->clear();
        return;
    }
    FStatistics = HuffUnit::ComputeStatistics(FText->Counts, FCoding.Codes(),
                                              static_cast<std::int64_t>(FCoding.Bits().size()));
    const HuffUnit::TStatistics& s = FStatistics;
    const auto bits = [](std::int64_t n) { return Counted(n, "bit", "bity", "bitov"); };
    const auto bytes = [](std::int64_t n) { return Counted(n, "bajt", "bajty", "bajtov"); };
    const auto decimal = [](double value, int decimals) {
        return ToUtf8(SlovakLocale().toString(value, 'f', decimals));
    };
    LabelBajtyV->setText(FromUtf8(bytes(s.TextBytes)));
    LabelHodnotyV->setText(SlovakNumber(s.DistinctBytes));
    LabelBityV->setText(FromUtf8(bits(s.Bits)));
    LabelSuborV->setText(FromUtf8(bytes(s.FileBytes) + ": hlavička " +
                                  ToUtf8(SlovakNumber(s.HeaderBytes)) + ", dáta " +
                                  ToUtf8(SlovakNumber(s.DataBytes))));
    LabelEntropiaV->setText(FromUtf8(decimal(s.EntropyPerByte, 3) + " bitov na bajt (spolu " +
                                     decimal(s.EntropyBits, 2) + " bitov)"));
    LabelPriemerV->setText(FromUtf8(decimal(s.AverageCodeLength, 3) + " bitov na bajt"));
    LabelUcinnostV->setText(FromUtf8(decimal(100 * s.Efficiency, 2) + " %"));
    LabelPevnaV->setText(FromUtf8(Counted(s.FixedLength, "bit", "bity", "bitov") +
                                  " na bajt, spolu " + bits(s.FixedLengthBits)));
    LabelOsemV->setText(FromUtf8(bits(s.PlainBits)));
    LabelUcebnicaV->setText(FromUtf8(bits(s.TextbookBits) + " (tento kód: " + bits(s.Bits) + ")"));
    LabelRozdiel->setText(
        FromUtf8(s.TextbookNote.empty()
                     ? std::string(s.Bits == s.TextbookBits
                                       ? "Tento kód potrebuje rovnako veľa bitov ako učebnicový "
                                         "Huffmanov kód."
                                       : "")
                     : s.TextbookNote));
}

namespace {

// A table cell that sorts by a number of its own rather than by its text.
class TNumberItem : public QTableWidgetItem {
public:
    TNumberItem(const QString& text, double value) : QTableWidgetItem(text) {
        setData(Qt::UserRole, value);
        setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    bool operator<(const QTableWidgetItem& other) const override {
        return data(Qt::UserRole).toDouble() < other.data(Qt::UserRole).toDouble();
    }
};

} // namespace

void TTreeForm::FillTable() {
    TableZnaky->setSortingEnabled(false);
    TableZnaky->clearContents();
    const std::vector<HuffUnit::TSymbolStats>& symbols = FStatistics.Symbols;
    TableZnaky->setRowCount(static_cast<int>(symbols.size()));
    for (int row = 0; row < static_cast<int>(symbols.size()); ++row) {
        const HuffUnit::TSymbolStats& symbol = symbols[static_cast<std::size_t>(row)];
        const std::uint8_t s = symbol.Symbol;
        auto* byte = new TNumberItem(QString::number(s), s);
        byte->setData(Qt::UserRole + 1, s);
        TableZnaky->setItem(row, 0, byte);
        auto* name = new QTableWidgetItem(FromUtf8(ByteName(s)));
        name->setToolTip(FromUtf8(SymbolDescription(s)));
        TableZnaky->setItem(row, 1, name);
        TableZnaky->setItem(row, 2, new TNumberItem(SlovakNumber(symbol.Count), symbol.Count));
        TableZnaky->setItem(row, 3,
                            new TNumberItem(Percent(symbol.Count, FText->Bytes), symbol.Share));
        TableZnaky->setItem(row, 4, new QTableWidgetItem(FromUtf8(ShownCode(symbol.Code))));
        TableZnaky->setItem(row, 5,
                            new TNumberItem(QString::number(symbol.CodeLength), symbol.CodeLength));
        TableZnaky->setItem(row, 6,
                            new TNumberItem(symbol.TextbookLength > 0
                                                ? QString::number(symbol.TextbookLength)
                                                : QStringLiteral("–"),
                                            symbol.TextbookLength));
    }
    TableZnaky->setSortingEnabled(true);
    FitColumns();
    ShareSplitter();
}

// As wide as the widest text of each column, measured directly: the table's own
// resizeColumnsToContents asks every cell for its size hint and takes 10 ms for 256 rows. A
// heading takes the room its header asks for, with the sort indicator's, so that sorting by any
// column never cuts its caption.
void TTreeForm::FitColumns() {
    const QFontMetrics cells(TableZnaky->font());
    // The margins the item delegate leaves on each side of a cell's text, the grid line, and a
    // pixel for the text's fractional width, which the delegate rounds up.
    const int cellPadding =
        2 * (TableZnaky->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, TableZnaky) +
             1) +
        2;
    constexpr int kWidest = 360;
    QHeaderView* header = TableZnaky->horizontalHeader();
    FTableWidth = 2 * TableZnaky->frameWidth() + TableZnaky->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < TableZnaky->columnCount(); ++column) {
        int width = header->sectionSizeHint(column);
        for (int row = 0; row < TableZnaky->rowCount(); ++row) {
            if (const QTableWidgetItem* item = TableZnaky->item(row, column)) {
                width = std::max(width, cells.horizontalAdvance(item->text()) + cellPadding);
            }
        }
        width = std::min(width, kWidest);
        TableZnaky->setColumnWidth(column, width);
        FTableWidth += width;
    }
}

// The statistics and the table beside the tree get the room the table's columns need, up to
// kMostForData of the width, and never less than their share by the panels' stretch factors.
void TTreeForm::ShareSplitter() {
    if (FSplitterMoved || SplitterStrom->count() != 2) {
        return;
    }
    const QList<int> sizes = SplitterStrom->sizes();
    const int total = sizes[0] + sizes[1];
    if (total <= 0) {
        return;
    }
    const int treeStretch = PanelStrom->sizePolicy().horizontalStretch();
    const int dataStretch = PanelUdaje->sizePolicy().horizontalStretch();
    const int share = total * dataStretch / std::max(1, treeStretch + dataStretch);
    const int needed = FTableWidth + (PanelUdaje->width() - TableZnaky->width());
    const int data = std::max(share, std::min(needed, static_cast<int>(total * kMostForData)));
    if (data != sizes[1]) {
        SplitterStrom->setSizes({total - data, data});
    }
}

void TTreeForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ShareSplitter();
}

void TTreeForm::FillProblems() {
    ListProblemy->clear();
    for (const HuffUnit::TCodeProblem& problem : FTree.Problems) {
        if (problem.Kind != HuffUnit::TCodeProblemKind::NoCodes) {
            ListProblemy->addItem(FromUtf8(ProblemText(problem)));
        }
    }
    const bool any = ListProblemy->count() > 0;
    LabelProblemy->setVisible(any);
    ListProblemy->setVisible(any);
}

std::string TTreeForm::SymbolDescription(std::uint8_t symbol) const {
    const std::string& code = FCoding.Codes()[symbol];
    std::string text =
        "Znak " + ByteName(symbol) + " (bajt " + std::to_string(symbol) + ", " + ByteHex(symbol) +
        "): " + Counted(FText->Counts[symbol], "výskyt", "výskyty", "výskytov") + ", " +
        ToUtf8(Percent(FText->Counts[symbol], FText->Bytes)) + " textu; kód " + ShownCode(code) +
        ", " + Counted(static_cast<std::int64_t>(code.size()), "bit", "bity", "bitov") + ".";
    if (symbol >= 128) {
        const std::vector<std::string>& characters = FText->Characters.Of(symbol);
        if (characters.empty()) {
            text += "\nBajt " + ByteHex(symbol) + " nie je súčasťou žiadneho znaku UTF-8 textu.";
        } else {
            text += "\nBajt " + ByteHex(symbol) + " je súčasťou znakov textu:";
            for (const std::string& c : characters) {
                text += " " + c;
            }
            if (FText->Characters.Truncated(symbol)) {
                text += " …";
            }
        }
    }
    return text;
}

// ---------------------------------------------------------------------------------------------
// Selecting a leaf

void TTreeForm::SelectSymbol(int symbol, bool toCodeBox) {
    if (symbol < 0 || symbol > 255) {
        return;
    }
    const auto s = static_cast<std::uint8_t>(symbol);
    FSelectedSymbol = symbol;
    FSearchLit = false;
    const int leaf = FLeafOf[s];
    FScene.LightPath(leaf);
    FScene.SetSelected(leaf);
    std::string description = SymbolDescription(s);
    if (leaf < 0) {
        for (const HuffUnit::TCodeProblem& problem : FTree.Problems) {
            if (problem.Kind != HuffUnit::TCodeProblemKind::NoCodes && problem.Symbol == s) {
                description += "\nV strome nie je: " + ProblemText(problem);
            }
        }
    }
    LabelVyber->setText(FromUtf8(description));
    for (int row = 0; row < TableZnaky->rowCount(); ++row) {
        const QTableWidgetItem* item = TableZnaky->item(row, 0);
        if (item && item->data(Qt::UserRole + 1).toInt() == symbol) {
            TableZnaky->selectRow(row);
            TableZnaky->scrollToItem(item);
            break;
        }
    }
    if (toCodeBox) {
        emit SymbolSelected(symbol);
    }
}

void TTreeForm::ClearSearchHighlight() {
    if (!FSearchLit) {
        return;
    }
    FSearchLit = false;
    FSelectedSymbol = -1;
    FScene.ClearHighlights();
    TableZnaky->clearSelection();
    LabelVyber->setText(FromUtf8(kPickHint));
    emit SelectionTakenBack();
}

// Until the window shows the current coding there is nothing to select: showing it starts
// with no selection anyway.
void TTreeForm::ShowSymbol(int symbol) {
    if (FStale || symbol < 0 || symbol > 255 || symbol == FSelectedSymbol) {
        return;
    }
    SelectSymbol(symbol, false);
    ViewStrom->ShowNode(FLeafOf[static_cast<std::size_t>(symbol)]);
}

void TTreeForm::ViewStromNodeClick(int node) {
    if (node < 0 || node >= static_cast<int>(FTree.Nodes.size())) {
        return;
    }
    const HuffUnit::TCodeTreeNode& clicked = FTree.Nodes[static_cast<std::size_t>(node)];
    if (clicked.IsLeaf) {
        SelectSymbol(clicked.Symbol, true);
        return;
    }
    FSelectedSymbol = -1;
    FSearchLit = false;
    FScene.LightPath(node);
    FScene.SetSelected(node);
    LabelVyber->setText(FScene.Node(node).ToolTip);
}

void TTreeForm::TableZnakyClick() {
    const QTableWidgetItem* item = TableZnaky->item(TableZnaky->currentRow(), 0);
    if (item) {
        const int symbol = item->data(Qt::UserRole + 1).toInt();
        SelectSymbol(symbol, true);
        ViewStrom->ShowNode(FLeafOf[static_cast<std::size_t>(symbol)]);
    }
}
