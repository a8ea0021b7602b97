// The tree window's creation, its following of the coding, and selecting a leaf.
#include "TreeUnit.h"

#include "LearnerAccess.h"
#include "Sentences.h"
#include "TextScale.h"
#include "Words.h"
#include "WordsQt.h"

#include "BuildPlayer.h"
#include "ByteNames.h"
#include "CodeTreeScene.h"
#include "ComparisonPage.h"
#include "DatView.h"
#include "DecodePlayer.h"
#include "EncodePlayer.h"
#include "PracticePage.h"
#include "TreeView.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QToolButton>

#include <algorithm>
#include <utility>

using HuffUnit::ByteHex;
using HuffUnit::ByteName;
using HuffUnit::ShownCode;
using HuffUnit::TByteCharacters;

namespace {

// The widest a column of the symbol table gets; a longer code is cut.
constexpr int kWidestColumn = 360;

constexpr const char* kPickHint =
    QT_TRANSLATE_NOOP("TTreeForm", "Kliknite na list stromu alebo na riadok kódu v hlavnom okne.");

// The gap the window keeps from its owner's frame when it opens beside it.
constexpr int kBesideGap = 8;

// Keeps a scroll area as high as what it holds, up to half the screen: at the normal text
// size the statistics show whole, the symbol table below takes the rest; at a projector's size
// they scroll, and the table keeps some rows.
class TWholeUpToHalf : public QObject {
public:
    // The area's widget is kept from the start: while the area is destroyed, its children get
    // events when it is no longer a QScrollArea, and asking it for its widget then is undefined.
    explicit TWholeUpToHalf(QScrollArea* area)
        : QObject(area), FArea(area), FInside(area->widget()) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize ||
             event->type() == QEvent::FontChange) &&
            watched == FInside) {
            QWidget* inside = FInside;
            const int width = FArea->viewport()->width();
            const int whole = inside->hasHeightForWidth() && width > 0
                                  ? inside->heightForWidth(width)
                                  : inside->sizeHint().height();
            const QScreen* where = FArea->screen();
            const int most = where ? where->availableGeometry().height() / 2 : whole;
            const int height = std::min(whole, most) + 2 * FArea->frameWidth();
            if (height != FArea->minimumHeight()) {
                FArea->setMinimumHeight(height);
            }
        }
        return false;
    }

private:
    QScrollArea* FArea;
    QWidget* FInside;
};

// A scroll area whose frame is drawn in the highlight colour while it has the keyboard: the
// style draws no focus on a plain scroll area's frame, and a reader of the keys would not see
// where they are.
class TFocusFramedArea : public QScrollArea {
protected:
    bool event(QEvent* event) override {
        const bool handled = QScrollArea::event(event);
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            update();
        } else if (event->type() == QEvent::Paint && hasFocus() && frameWidth() > 0) {
            QPainter painter(this);
            const int width = std::min(frameWidth(), 2);
            painter.setPen(QPen(palette().color(QPalette::Highlight), width));
            const int inset = width / 2;
            painter.drawRect(rect().adjusted(inset, inset, -inset - width % 2, -inset - width % 2));
        }
        return handled;
    }
};

} // namespace

// ---------------------------------------------------------------------------------------------
// The window

TTreeForm::TTreeForm(const TCurrentCoding& coding, QWidget* owner)
    : QWidget(owner, Qt::Window), FCoding(coding), FText(&coding.Text()) {
    setupUi(this);
    // Closing the main window ends the program even while this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    FLeafOf.fill(-1);
    // The search field's clear button, Qt's own, has no name for a reader.
    for (QToolButton* clear : EditHladat->findChildren<QToolButton*>()) {
        clear->setAccessibleName(tr("Vymazať hľadaný znak"));
    }
    // At a large text the statistics' wrapped lines need more height than a screen leaves
    // beside the symbol table: they scroll rather than be squeezed over one another.
    auto* statistics = new TFocusFramedArea;
    statistics->setObjectName(QStringLiteral("ScrollStatistika"));
    statistics->setWidgetResizable(true);
    statistics->setFrameShape(QFrame::NoFrame);
    statistics->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Nothing in it to work with while it all fits: the Tab key goes on from the tree to the
    // table. Once it scrolls (a large text size on a small screen), Tab stops at it, so that the
    // arrow and page keys reach the lines a mouse would scroll to; it is framed then, the frame
    // drawn in the highlight colour while it has the keyboard (the style draws no focus on a
    // plain scroll area's frame).
    connect(statistics->verticalScrollBar(), &QScrollBar::rangeChanged, statistics,
            [statistics](int, int most) {
                const bool scrolls = most > 0;
                statistics->setFocusPolicy(scrolls ? Qt::StrongFocus : Qt::NoFocus);
                statistics->setFrameShape(scrolls ? QFrame::StyledPanel : QFrame::NoFrame);
            });
    delete LayoutPanelUdaje->replaceWidget(PanelStatistika, statistics);
    statistics->setWidget(PanelStatistika);
    // Placed while it takes the focus: Qt places no widget that takes none.
    statistics->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(ViewStrom, statistics);
    setTabOrder(statistics, ListProblemy);
    statistics->setFocusPolicy(Qt::NoFocus);
    PanelStatistika->installEventFilter(new TWholeUpToHalf(statistics));
    LayoutPanelUdaje->setStretchFactor(TableZnaky, 1);
    FTextScale = new TTextScale(this, QStringLiteral("TreeWindow/TextPercent"));
    ViewStrom->SetTreeScene(&FScene);
    ZoomStromu->SetView(ViewStrom);
    ZoomStromu->PlaceInTabOrder(EditHladat, ButtonUlozitObrazok);
    AddHandoutButtons(*PageStrom, *LayoutNastroje, [this] { return Handout(); });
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
    FComparisonPage = new TComparisonPage(FCoding);
    TabRezimy->addTab(FComparisonPage, FComparisonPage->windowTitle());
    // Last, so that the pages before it keep their places.
    auto* encodePlayer = new TEncodePlayer(FCoding, drawing);
    TabRezimy->addTab(encodePlayer, encodePlayer->windowTitle());
    FPracticePage = new TPracticePage;
    TabRezimy->addTab(FPracticePage, FPracticePage->windowTitle());
    auto* practice = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
    connect(practice, &QShortcut::activated, this, [this] {
        TabRezimy->setCurrentWidget(FPracticePage);
        FPracticePage->SpinCislo->setFocus();
    });
    // A build's model answer plays on "Stavba po krokoch", from the exercise's weights.
    connect(FPracticePage, &TPracticePage::PlayBuild, this,
            [this](const QString& weights, bool textbook) {
                CallHandler([this, weights, textbook] {
                    FBuildPlayer->EditVahy->setPlainText(weights);
                    FBuildPlayer->ButtonZostavitClick();
                    FBuildPlayer->CheckUcebnica->setChecked(textbook);
                    TabRezimy->setCurrentWidget(FBuildPlayer);
                });
            });
    // A decoding's model answer plays on "Dekódovanie po krokoch", the exercise's table and bits.
    connect(FPracticePage, &TPracticePage::PlayDecode, this, [this](const TGivenDecoding& given) {
        CallHandler([this, given] {
            FDecodePlayer->PlayGiven(given);
            TabRezimy->setCurrentWidget(FDecodePlayer);
        });
    });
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
        FillScene();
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
    ZoomStromu->setEnabled(drawn);
    ButtonUlozitObrazok->setEnabled(drawn);
    ButtonKopirovatObrazok->setEnabled(drawn);
    ButtonKopirovatTabulku->setEnabled(FSymbols.rowCount() > 0);
    LabelVyber->setText(tr(kPickHint));
    ViewStrom->ResetView();
    EditHladatChange();
}

void TTreeForm::FillScene() {
    FLeafOf.fill(-1);
    std::vector<TSceneNode> nodes = CodeTreeSceneNodes(FTree);
    for (const HuffUnit::TCodeTreeNode& node : FTree.Nodes) {
        TSceneNode& shown = nodes[static_cast<std::size_t>(node.Index)];
        if (node.IsLeaf) {
            FLeafOf[node.Symbol] = node.Index;
            shown.ToolTip = FromUtf8(SymbolDescription(node.Symbol));
        } else {
            shown.ToolTip =
                node.Parent < 0
                    ? tr("Koreň: váha %1, súčet početností listov pod ním.")
                          .arg(SlovakNumber(node.Weight))
                    : tr("Vnútorný uzol, cesta %1: váha %2, súčet početností listov pod ním.")
                          .arg(FromUtf8(node.Code), SlovakNumber(node.Weight));
        }
    }
    FScene.SetNodes(std::move(nodes));
}

void TTreeForm::FillStatistics() {
    if (FCoding.Empty()) {
        FStatistics = HuffUnit::TStatistics();
        PanelStatistika->Clear();
        return;
    }
    FStatistics = HuffUnit::ComputeStatistics(FText->Counts, FCoding.Codes(),
                                              static_cast<std::int64_t>(FCoding.BitCount()));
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
// kMostForData of the width; the tree, which can use any room, gets all the rest, so that a
// wide window widens the tree rather than the table's last column.
void TTreeForm::ShareSplitter() {
    if (FSplitterMoved || SplitterStrom->count() != 2) {
        return;
    }
    const QList<int> sizes = SplitterStrom->sizes();
    const int total = sizes[0] + sizes[1];
    if (total <= 0) {
        return;
    }
    const int needed = std::max(FTableWidth + (PanelUdaje->width() - TableZnaky->width()),
                                PanelUdaje->minimumSizeHint().width());
    const int data = std::min(needed, static_cast<int>(total * kMostForData));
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
            ListProblemy->addItem(FromUtf8(Words::CodeProblemSentence(problem)));
        }
    }
    const bool any = ListProblemy->count() > 0;
    LabelProblemy->setVisible(any);
    ListProblemy->setVisible(any);
}

std::string TTreeForm::SymbolDescription(std::uint8_t symbol) const {
    const std::string& code = FCoding.Codes()[symbol];
    std::string text = ToUtf8(
        tr("Znak %1 (bajt %2, %3): %4, %5 textu; kód %6, %7.")
            .arg(FromUtf8(ByteName(symbol)), QString::number(symbol), FromUtf8(ByteHex(symbol)),
                 FromUtf8(Words::Occurrences(FText->Counts[symbol])),
                 TSymbolTableModel::Percent(FText->Counts[symbol], FText->Bytes),
                 FromUtf8(ShownCode(code)),
                 FromUtf8(Words::Bits(static_cast<std::int64_t>(code.size())))));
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
    LearnerAccess::NodeSelected(ViewStrom, leaf);
    std::string description = SymbolDescription(s);
    if (leaf < 0) {
        for (const HuffUnit::TCodeProblem& problem : FTree.Problems) {
            if (problem.Kind != HuffUnit::TCodeProblemKind::NoCodes && problem.Symbol == s) {
                description +=
                    "\n" + ToUtf8(tr("V strome nie je: %1")
                                      .arg(FromUtf8(Words::CodeProblemSentence(problem))));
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
    LabelVyber->setText(tr(kPickHint));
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
    LearnerAccess::NodeSelected(ViewStrom, node);
    LabelVyber->setText(FScene.Node(node).ToolTip);
}

void TTreeForm::TableZnakyClick(const QModelIndex& index) {
    if (index.isValid()) {
        const int symbol = index.data(TSymbolTableModel::SymbolRole).toInt();
        SelectSymbol(symbol, true);
        ViewStrom->ShowNode(FLeafOf[static_cast<std::size_t>(symbol)]);
    }
}
