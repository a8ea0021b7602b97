// The tree window's creation, its following of Huff, and its links with the main window.
#include "TreeUnit.h"
#include "Wording.h"

#include "BuildPlayer.h"
#include "ByteNames.h"
#include "DatView.h"
#include "DecodePlayer.h"
#include "MainUnit.h"
#include "TreeView.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <utility>

TTreeForm* TreeForm = nullptr;

using HuffUnit::ByteHex;
using HuffUnit::ByteName;
using HuffUnit::ShownCode;
using HuffUnit::TByteCharacters;

namespace {

TCodedText CodedText;

// Records the facts of text as those of the coding Huff now holds.
void Record(const std::string& text) {
    CodedText.Counts.fill(0);
    HuffUnit::CountFrequencies(text, CodedText.Counts);
    CodedText.Bytes = static_cast<std::int64_t>(text.size());
    CodedText.Characters = TByteCharacters(text);
    CodedText.BitCount = Huff.Bits.size();
    CodedText.Codes = Huff.Codes;
    CodedText.FileName.clear();
}

// The facts of Huff's text: as recorded, or by decoding Huff when Huff was set some other way.
// Decoding gives exactly the coded text after a coding and exactly what the open command
// decoded after opening a file, for any table.
const TCodedText& CurrentText() {
    if (CodedText.BitCount != Huff.Bits.size() || CodedText.Codes != Huff.Codes) {
        Record(Huff.Bits.empty() ? std::string() : HuffUnit::HuffmanDecode(Huff.Bits, Huff.Codes));
    }
    return CodedText;
}

// The widest a column of the symbol table gets; a longer code is cut.
constexpr int kWidestColumn = 360;

constexpr const char* kPickHint =
    QT_TRANSLATE_NOOP("TTreeForm", "Kliknite na list stromu alebo na riadok kódu v hlavnom okne.");

// The gap the window keeps from the main window's frame when it opens beside it.
constexpr int kBesideGap = 8;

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

// The context-menu entry of the tree window in the main window's three boxes: each box's own
// menu, then the entry. Watches the boxes and their viewports, which receive the mouse's
// context-menu event, while the keyboard's goes to the box itself.
class TTreeMenuLink : public QObject {
public:
    explicit TTreeMenuLink(TMainForm& form) : QObject(&form), Form(form) {
        for (QAbstractScrollArea* box : Boxes()) {
            box->installEventFilter(this);
            box->viewport()->installEventFilter(this);
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ContextMenu) {
            return false;
        }
        for (QAbstractScrollArea* box : Boxes()) {
            if (watched == box || watched == box->viewport()) {
                const QPoint at = static_cast<QContextMenuEvent*>(event)->globalPos();
                CallHandler([this, box, at] { ShowMenu(box, at); });
                return true;
            }
        }
        return false;
    }

private:
    std::array<QAbstractScrollArea*, 3> Boxes() const {
        return {Form.MemoText, Form.MemoZakodovane, Form.MemoKody};
    }

    void ShowMenu(QAbstractScrollArea* box, QPoint at) {
        QMenu* menu = nullptr;
        if (box == Form.MemoZakodovane) {
            menu = Form.MemoZakodovane->CreateContextMenu();
        } else {
            auto* memo = static_cast<TMemo*>(box);
            menu = memo->createStandardContextMenu(memo->viewport()->mapFromGlobal(at));
            menu->setParent(memo, menu->windowFlags());
        }
        menu->addSeparator();
        menu->addAction(Form.ActionStrom);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(at);
    }

    TMainForm& Form;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// The links with the main window

void ShowTreeForm() {
    if (!TreeForm) {
        TreeForm = new TTreeForm(MainForm);
    }
    // A minimized window would stay out of sight, and the shortcut would seem to do nothing.
    TreeForm->setWindowState(TreeForm->windowState() & ~Qt::WindowMinimized);
    TreeForm->show();
    TreeForm->raise();
    TreeForm->activateWindow();
}

void TreeFormHuffChange(const std::string& text, const std::string& fileName) {
    Record(Huff.Bits.empty() ? std::string() : text);
    CodedText.FileName = fileName;
    if (TreeForm) {
        TreeForm->HuffChange();
    }
}

void LinkTreeForm(TMainForm& form) {
    new TTreeMenuLink(form);
}

// ---------------------------------------------------------------------------------------------
// The window

TTreeForm::TTreeForm(QWidget* owner) : QWidget(owner, Qt::Window) {
    setupUi(this);
    // Closing the main window ends the program even while this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    FLeafOf.fill(-1);
    FLineOf.fill(-1);
    ViewStrom->SetTreeScene(&FScene);
    FBuildPlayer = new TBuildPlayer;
    TabRezimy->addTab(FBuildPlayer, FBuildPlayer->windowTitle());
    FDecodePlayer = new TDecodePlayer;
    TabRezimy->addTab(FDecodePlayer, FDecodePlayer->windowTitle());
    FDatView = new TDatView;
    TabRezimy->addTab(FDatView, FDatView->windowTitle());
    FSortedSymbols.setSourceModel(&FSymbols);
    FSortedSymbols.setSortRole(TSymbolTableModel::SortRole);
    TableZnaky->setModel(&FSortedSymbols);
    // The columns stay where the user drags them until the next fill (FillTable); the last one
    // also takes what room is left.
    QHeaderView* header = TableZnaky->horizontalHeader();
    header->setMaximumSectionSize(kWidestColumn);
    header->setSortIndicatorShown(true);
    TableZnaky->sortByColumn(0, Qt::AscendingOrder);
    // The signals of Qt's own controls reach the handlers through the default error handler.
    connect(EditHladat, &QLineEdit::textChanged, this,
            [this] { CallHandler([this] { EditHladatChange(); }); });
    connect(TableZnaky, &QTableView::clicked, this, [this](const QModelIndex& index) {
        CallHandler([this, index] { TableZnakyClick(index); });
    });
    // Moved by hand, the splitter stays where the user put it.
    connect(SplitterStrom, &QSplitter::splitterMoved, this, [this] { FSplitterMoved = true; });
    connect(MainForm->MemoKody, &QPlainTextEdit::cursorPositionChanged, this,
            [this] { CallHandler([this] { MemoKodyCursorChange(); }); });
}

TTreeForm::~TTreeForm() {
    if (TreeForm == this) {
        TreeForm = nullptr;
    }
}

void TTreeForm::showEvent(QShowEvent* event) {
    // Beside the main window, on the side with more room, narrowed to fit there; where even
    // the narrowest window does not fit, over the main window's left part, so that the code
    // box, which the tree links with, stays in sight. The frame is taken to be as thick as the
    // main window's, which is shown already.
    if (!FPlaced && !event->spontaneous() && MainForm) {
        FPlaced = true;
        const QRect main = MainForm->frameGeometry();
        const QSize frameExtra = main.size() - MainForm->size();
        const QScreen* where = MainForm->screen();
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
    if (MainForm && MainForm->isVisible()) {
        MainForm->raise();
        MainForm->activateWindow();
    }
}

void TTreeForm::HuffChange() {
    FStale = true;
    if (isVisible()) {
        Refresh();
    }
}

void TTreeForm::Refresh() {
    FStale = false;
    FSelectedSymbol = -1;
    FSearchLit = false;
    const bool empty = Huff.Bits.empty();
    FText = &CurrentText();
    FTree = empty ? HuffUnit::TCodeTree() : HuffUnit::BuildCodeTree(Huff.Codes, &FText->Counts);
    FillScene(HuffUnit::LayoutCodeTree(FTree));
    FillStatistics();
    FillTable();
    FillProblems();
    MapCodeLines();
    FBuildPlayer->CodingChange(FText->Counts, Huff.Codes);
    FDecodePlayer->CodingChange(FTree, FScene);
    FDatView->CodingChange(FTree, FScene, FText->Bytes, FText->FileName);
    LabelPoznamka->setVisible(empty);
    const bool drawn = !FTree.Nodes.empty();
    ButtonPriblizit->setEnabled(drawn);
    ButtonOddialit->setEnabled(drawn);
    ButtonPrisposobit->setEnabled(drawn);
    ButtonUlozitObrazok->setEnabled(drawn);
    ButtonKopirovatObrazok->setEnabled(drawn);
    ButtonKopirovatTabulku->setEnabled(FSymbols.rowCount() > 0);
    LabelVyber->setText(tr(kPickHint));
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
            shown.ToolTip =
                node.Parent < 0
                    ? tr("Koreň: váha %1, súčet početností listov pod ním.")
                          .arg(SlovakNumber(node.Weight))
                    : tr("Vnútorný uzol, cesta %1: váha %2, súčet početností listov pod ním.")
                          .arg(FromUtf8(node.Code), SlovakNumber(node.Weight));
        }
        nodes.push_back(std::move(shown));
    }
    FScene.SetNodes(std::move(nodes));
}

void TTreeForm::FillStatistics() {
    if (Huff.Bits.empty()) {
        FStatistics = HuffUnit::TStatistics();
        PanelStatistika->Clear();
        return;
    }
    FStatistics = HuffUnit::ComputeStatistics(FText->Counts, Huff.Codes,
                                              static_cast<std::int64_t>(Huff.Bits.size()));
    PanelStatistika->Show(FStatistics);
}

void TTreeForm::FillTable() {
    FSymbols.SetSymbols(FStatistics.Symbols, FText->Bytes, [this](std::uint8_t symbol) {
        return FromUtf8(SymbolDescription(symbol));
    });
    // Every column as wide as its widest cell or its heading with the sort indicator, at most
    // kWidestColumn, measured by the header once per fill: kept as its resize mode, it would
    // measure all the cells again at every resize of the window.
    TableZnaky->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
    FTableWidth = TableWidth();
    ShareSplitter();
}

// The header has sized every column to its contents, but the last one stretches to fill the
// rest: its own need is the larger of its heading's and its widest cell's.
int TTreeForm::TableWidth() const {
    const QHeaderView* header = TableZnaky->horizontalHeader();
    const int last = header->count() - 1;
    // The view's own measure of a column's cells, which QTableView keeps protected.
    const QAbstractItemView* cells = TableZnaky;
    int width = 2 * TableZnaky->frameWidth() + TableZnaky->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < last; ++column) {
        width += header->sectionSize(column);
    }
    if (last >= 0) {
        width += std::min(kWidestColumn,
                          std::max(header->sectionSizeHint(last), cells->sizeHintForColumn(last)));
    }
    return width;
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

// The code box lists the codes in ascending byte order, one line each, except that the entries
// of LF and CR quote a line break and so take two lines.
void TTreeForm::MapCodeLines() {
    FLineOf.fill(-1);
    FSymbolOfLine.clear();
    if (Huff.Bits.empty()) {
        return;
    }
    for (int s = 0; s < 256; ++s) {
        if (Huff.Codes[static_cast<std::size_t>(s)].empty()) {
            continue;
        }
        FLineOf[static_cast<std::size_t>(s)] = static_cast<int>(FSymbolOfLine.size());
        FSymbolOfLine.push_back(s);
        if (s == 10 || s == 13) {
            FSymbolOfLine.push_back(s);
        }
    }
}

std::string TTreeForm::SymbolDescription(std::uint8_t symbol) const {
    const std::string& code = Huff.Codes[symbol];
    std::string text = ToUtf8(
        tr("Znak %1 (bajt %2, %3): %4, %5 textu; kód %6, %7.")
            .arg(
                FromUtf8(ByteName(symbol)), QString::number(symbol), FromUtf8(ByteHex(symbol)),
                FromUtf8(Counted(FText->Counts[symbol], "výskyt", "výskyty", "výskytov")),
                TSymbolTableModel::Percent(FText->Counts[symbol], FText->Bytes),
                FromUtf8(ShownCode(code)),
                FromUtf8(Counted(static_cast<std::int64_t>(code.size()), "bit", "bity", "bitov"))));
    if (symbol >= 128) {
        const std::vector<std::string>& characters = FText->Characters.Of(symbol);
        const QString hex = FromUtf8(ByteHex(symbol));
        if (characters.empty()) {
            text +=
                "\n" + ToUtf8(tr("Bajt %1 nie je súčasťou žiadneho znaku UTF-8 textu.").arg(hex));
        } else {
            text += "\n" + ToUtf8(tr("Bajt %1 je súčasťou znakov textu:").arg(hex));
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
                description +=
                    "\n" + ToUtf8(tr("V strome nie je: %1").arg(FromUtf8(ProblemText(problem))));
            }
        }
    }
    LabelVyber->setText(FromUtf8(description));
    const QModelIndex row = FSortedSymbols.mapFromSource(FSymbols.index(FSymbols.RowOf(symbol), 0));
    if (row.isValid()) {
        TableZnaky->selectRow(row.row());
        TableZnaky->scrollTo(row);
    }
    if (toCodeBox) {
        SelectCodeLine(symbol);
    }
}

// Only while the box holds the listing of Huff's codes, line for line as MapCodeLines counts.
void TTreeForm::SelectCodeLine(int symbol) {
    TMemo* box = MainForm->MemoKody;
    QTextDocument* document = box->document();
    const int line = FLineOf[static_cast<std::size_t>(symbol)];
    if (line < 0 || document->blockCount() != static_cast<int>(FSymbolOfLine.size())) {
        return;
    }
    const QTextBlock first = document->findBlockByNumber(line);
    const QTextBlock last = symbol == 10 || symbol == 13 ? first.next() : first;
    QTextCursor cursor(document);
    cursor.setPosition(first.position());
    cursor.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
    FLinking = true;
    box->setTextCursor(cursor);
    box->ensureCursorVisible();
    FLinking = false;
}

void TTreeForm::ClearSearchHighlight() {
    if (!FSearchLit) {
        return;
    }
    FSearchLit = false;
    FSelectedSymbol = -1;
    FScene.ClearHighlights();
    TableZnaky->clearSelection();
    LabelVyber->setText(tr(kPickHint));
    // The code box keeps its caret where the search put it, without the line selected.
    QTextCursor cursor = MainForm->MemoKody->textCursor();
    if (cursor.hasSelection()) {
        cursor.clearSelection();
        FLinking = true;
        MainForm->MemoKody->setTextCursor(cursor);
        FLinking = false;
    }
}

void TTreeForm::MemoKodyCursorChange() {
    if (FLinking || FSymbolOfLine.empty()) {
        return;
    }
    const TMemo* box = MainForm->MemoKody;
    if (box->document()->blockCount() != static_cast<int>(FSymbolOfLine.size())) {
        return;
    }
    const int line = box->textCursor().blockNumber();
    if (line >= 0 && line < static_cast<int>(FSymbolOfLine.size())) {
        const int symbol = FSymbolOfLine[static_cast<std::size_t>(line)];
        if (symbol != FSelectedSymbol) {
            SelectSymbol(symbol, false);
            ViewStrom->ShowNode(FLeafOf[static_cast<std::size_t>(symbol)]);
        }
    }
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

void TTreeForm::TableZnakyClick(const QModelIndex& index) {
    if (index.isValid()) {
        const int symbol = index.data(TSymbolTableModel::SymbolRole).toInt();
        SelectSymbol(symbol, true);
        ViewStrom->ShowNode(FLeafOf[static_cast<std::size_t>(symbol)]);
    }
}
