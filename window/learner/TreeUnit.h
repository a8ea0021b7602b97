// TreeUnit: the tree window "Huffmanov strom", which shows the current coding (TCurrentCoding,
// CurrentCoding.h) as its Huffman tree, with its statistics and the table of its symbols. It is
// handed the coding and follows it: a change is shown at once while the window is in sight,
// otherwise when it is shown next. Whoever opens it links it with a listing of the codes
// through its signals: SymbolSelected when the learner picks a symbol here, ShowSymbol when
// one is picked there.
//
// Its controls and their bindings are in TreeForm.ui; the handlers are spread over two files:
//   - TreeUnit.cpp: creation, following the coding, selecting a leaf;
//   - TreeCommands.cpp: the search field, the table's copy and the pictures.
// The page "Strom" holds the statistics as a TStatisticsPanel (StatisticsPanel.h), handed the
// figures it shows, and the table of symbols as a TSymbolTableModel (SymbolTableModel.h) behind
// a sort proxy, whose header sizes its columns.
// Each mode of the window is a page of TabRezimy; the page "Strom" is the finished tree. The
// drawing itself is TTreeScene (TreeScene.h) in a TTreeView (TreeView.h), which the other
// modes use as well. A handler may throw: the default error handler (Platform.h) shows it.
#pragma once

#include "ByteNames.h"
#include "CodeTree.h"
#include "CurrentCoding.h"
#include "Handouts.h"
#include "HuffUnit.h"
#include "Platform.h"
#include "Statistics.h"
#include "SymbolTableModel.h"
#include "TreeDrawing.h"
#include "TreeScene.h"
#include "ui_TreeForm.h"

#include <QSortFilterProxyModel>
#include <QWidget>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TBuildPlayer;
class TComparisonPage;
class TDatView;
class TDecodePlayer;
class TPracticePage;
class TTextScale;

class TTreeForm : public QWidget, public Ui::TTreeForm {
    Q_OBJECT
public:
    // The most of the page's width the statistics and the symbol table take by themselves to
    // show the table's columns whole; the rest stays the tree's.
    static constexpr double kMostForData = 0.6;

    // A window of its own over coding that belongs to owner: it closes with it, opens beside
    // it and gives it the keyboard back when it closes.
    TTreeForm(const TCurrentCoding& coding, QWidget* owner);

    TSaveDialog SaveDialog{this};

    // The leaf of each byte value in Scene(), -1 for a byte without one.
    int LeafOf(std::uint8_t symbol) const { return FLeafOf[symbol]; }
    // The byte value whose leaf is selected, -1 for none.
    int SelectedSymbol() const { return FSelectedSymbol; }
    const TTreeScene& Scene() const { return FScene; }
    TDecodePlayer* DecodePlayer() const { return FDecodePlayer; }
    TDatView* DatView() const { return FDatView; }
    TComparisonPage* ComparisonPage() const { return FComparisonPage; }
    TPracticePage* PracticePage() const { return FPracticePage; }
    // The size of the text of every page (Ctrl+plus, Ctrl+minus, Ctrl+0), kept for the next
    // start.
    TTextScale* TextScale() const { return FTextScale; }
    TTreeScene& Scene() { return FScene; }
    // The code tree shown, with the codes that could not be placed.
    const HuffUnit::TCodeTree& Tree() const { return FTree; }
    // The page "Strom" on paper: the tree as shown, lit path included, then the statistics and
    // the symbol table in the order it is sorted. Empty for an empty tree.
    THandout Handout() const;

    // Selects the leaf of symbol as a click on it does: lights its path, describes it and, when
    // toCodeBox is set, tells the listing of the codes through SymbolSelected.
    void SelectSymbol(int symbol, bool toCodeBox);

    // The tree of the current coding and its drawing, made now if they are not made yet.
    TTreeDrawing Drawing();

signals:
    // The learner picked symbol in this window: its entry in the listing of the codes is due.
    void SymbolSelected(int symbol);
    // What the search had picked is taken back: so is the listing's selection of it.
    void SelectionTakenBack();

public slots:
    // symbol was picked in the listing of the codes: its leaf is selected and brought into
    // sight, unless it is selected already.
    void ShowSymbol(int symbol);

    void ViewStromNodeClick(int node);
    void ButtonUlozitObrazokClick();
    void ButtonKopirovatObrazokClick();
    void ButtonKopirovatTabulkuClick();
    void EditHladatChange();
    void TableZnakyClick(const QModelIndex& index);

protected:
    void showEvent(QShowEvent* event) override;
    // Escape, as in any secondary window: in the search field it first empties a search (Ctrl+Z
    // brings it back), otherwise it closes the window. Closed, the window keeps what was typed
    // into it and shows it again when it is opened next.
    void keyPressEvent(QKeyEvent* event) override;
    // The owner, the main window the tree links with, gets the keyboard back.
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CodingChange();
    // Rebuilds everything from the coding.
    void Refresh();
    void FillScene();
    void FillStatistics();
    void FillTable();
    // The width the symbol table needs to show every column whole, its scroll bar included.
    int TableWidth() const;
    void ShareSplitter();
    void FillProblems();
    // The label a leaf's tooltip and the selection describe it with.
    std::string SymbolDescription(std::uint8_t symbol) const;
    // Takes back what the search lit, when what is lit came from it.
    void ClearSearchHighlight();

    const TCurrentCoding& FCoding;
    TTreeScene FScene;
    // The symbol table's rows, and the order the user sorted them in.
    TSymbolTableModel FSymbols;
    QSortFilterProxyModel FSortedSymbols;
    TBuildPlayer* FBuildPlayer = nullptr;
    TDecodePlayer* FDecodePlayer = nullptr;
    TDatView* FDatView = nullptr;
    TComparisonPage* FComparisonPage = nullptr;
    TPracticePage* FPracticePage = nullptr;
    TTextScale* FTextScale = nullptr;
    HuffUnit::TCodeTree FTree;
    // The coding's text's facts, and the statistics of the coding as of the last Refresh.
    const TCodedText* FText = nullptr;
    HuffUnit::TStatistics FStatistics;
    std::array<int, 256> FLeafOf{};
    // The coding's generation that FTree and FScene were made of.
    std::uint64_t FDrawnGeneration = ~std::uint64_t{0};
    int FSelectedSymbol = -1;
    // Set while what is lit and selected is the search's finding.
    bool FSearchLit = false;
    // Set until the window has shown the current coding.
    bool FStale = true;
    bool FPlaced = false;
    bool FSplitterMoved = false;
    // TableWidth() as of the table's last fill (the last column stretches to fill the rest).
    int FTableWidth = 0;
};
