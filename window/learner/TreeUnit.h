// TreeUnit: the tree window "Huffmanov strom", which shows the current coding Huff as its
// Huffman tree, with its statistics and the table of its symbols, and links the tree to the
// main window's code box. It opens from the context menus of the main window's three boxes and
// by Ctrl+T anywhere in the main window; there is at most one, and it follows Huff: the main
// window's commands tell it through TreeFormHuffChange whenever they replace or clear Huff.
//
// Its controls and their bindings are in TreeForm.ui; the handlers are spread over two files:
//   - TreeUnit.cpp: creation, following Huff, the links with the main window, selecting a leaf;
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
#include "HuffUnit.h"
#include "Platform.h"
#include "Statistics.h"
#include "SymbolTableModel.h"
#include "TreeScene.h"
#include "ui_TreeForm.h"

#include <QSortFilterProxyModel>
#include <QWidget>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TBuildPlayer;
class TDatView;
class TDecodePlayer;
class TMainForm;

// What the tree window needs of the text that Huff codes: its counts and, for each byte of 128
// or more, the characters that hold it. Recorded when a command replaces Huff, from the text it
// has at hand, so that the window never decodes a book to learn them.
struct TCodedText {
    HuffUnit::TFrequencies Counts{};
    std::int64_t Bytes = 0;
    HuffUnit::TByteCharacters Characters;
    // The coding they belong to: Huff's bit count and table when they were recorded.
    std::size_t BitCount = 0;
    HuffUnit::TAString Codes;
    // The encoded file the coding was opened from; empty for a coding of a text.
    std::string FileName;
};

class TTreeForm : public QWidget, public Ui::TTreeForm {
    Q_OBJECT
public:
    // The most of the page's width the statistics and the symbol table take by themselves to
    // show the table's columns whole; the rest stays the tree's.
    static constexpr double kMostForData = 0.6;

    // A window of its own that belongs to owner: it closes with it and stays beside it.
    explicit TTreeForm(QWidget* owner);
    ~TTreeForm() override;

    TSaveDialog SaveDialog{this};

    // Huff changed: the window shows the new coding at once when it is shown, or when it is
    // shown next.
    void HuffChange();

    // The leaf of each byte value in Scene(), -1 for a byte without one.
    int LeafOf(std::uint8_t symbol) const { return FLeafOf[symbol]; }
    // The byte value whose leaf is selected, -1 for none.
    int SelectedSymbol() const { return FSelectedSymbol; }
    const TTreeScene& Scene() const { return FScene; }
    TDecodePlayer* DecodePlayer() const { return FDecodePlayer; }
    TDatView* DatView() const { return FDatView; }
    TTreeScene& Scene() { return FScene; }
    // The code tree shown, with the codes that could not be placed.
    const HuffUnit::TCodeTree& Tree() const { return FTree; }

    // Selects the leaf of symbol as a click on it does: lights its path, describes it and, when
    // toCodeBox is set, selects its line in the main window's code box.
    void SelectSymbol(int symbol, bool toCodeBox);

public slots:
    void ViewStromNodeClick(int node);
    void ButtonUlozitObrazokClick();
    void ButtonKopirovatObrazokClick();
    void ButtonKopirovatTabulkuClick();
    void EditHladatChange();
    void TableZnakyClick(const QModelIndex& index);
    void MemoKodyCursorChange();

protected:
    void showEvent(QShowEvent* event) override;
    // Escape, as in any secondary window: in the search field it first empties a search (Ctrl+Z
    // brings it back), otherwise it closes the window. Closed, the window keeps what was typed
    // into it and shows it again when it is opened next.
    void keyPressEvent(QKeyEvent* event) override;
    // The main window, which the tree links with, gets the keyboard back.
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Rebuilds everything from Huff.
    void Refresh();
    void FillScene(const HuffUnit::TTreeLayout& layout);
    void FillStatistics();
    void FillTable();
    // The width the symbol table needs to show every column whole, its scroll bar included.
    int TableWidth() const;
    void ShareSplitter();
    void FillProblems();
    void MapCodeLines();
    // The label a leaf's tooltip and the selection describe it with.
    std::string SymbolDescription(std::uint8_t symbol) const;
    void SelectCodeLine(int symbol);
    // Takes back what the search lit, when what is lit came from it.
    void ClearSearchHighlight();

    TTreeScene FScene;
    // The symbol table's rows, and the order the user sorted them in.
    TSymbolTableModel FSymbols;
    QSortFilterProxyModel FSortedSymbols;
    TBuildPlayer* FBuildPlayer = nullptr;
    TDecodePlayer* FDecodePlayer = nullptr;
    TDatView* FDatView = nullptr;
    HuffUnit::TCodeTree FTree;
    // The text's facts as of the last Refresh, and the statistics of the coding.
    const TCodedText* FText = nullptr;
    HuffUnit::TStatistics FStatistics;
    std::array<int, 256> FLeafOf{};
    // Where each byte value's entry starts among the lines (blocks) of the main window's code
    // box, -1 for a value without a code; and the value of each line.
    std::array<int, 256> FLineOf{};
    std::vector<int> FSymbolOfLine;
    int FSelectedSymbol = -1;
    // Set while what is lit and selected is the search's finding.
    bool FSearchLit = false;
    // Set until the window has shown the current Huff.
    bool FStale = true;
    // Set while the window itself moves the code box's selection, which must not come back.
    bool FLinking = false;
    bool FPlaced = false;
    bool FSplitterMoved = false;
    // TableWidth() as of the table's last fill (the last column stretches to fill the rest).
    int FTableWidth = 0;
};

// The one tree window, or nullptr while there is none. The main window owns it.
extern TTreeForm* TreeForm;

// Shows the tree window, creating it beside the main window the first time, and brings it to
// the front.
void ShowTreeForm();

// Tells the tree window that Huff was replaced by the coding of text (after a coding, the text
// coded; after opening a file, the text decoded), or cleared (text empty). The window, if there
// is one, shows the new coding at once when it is shown, otherwise when it is shown next.
// fileName names the encoded file Huff was just opened from, whose own bytes the file view
// then shows.
void TreeFormHuffChange(const std::string& text, const std::string& fileName = std::string());

// Gives the context menus of the main window's three boxes the entry of form's ActionStrom.
void LinkTreeForm(TMainForm& form);
