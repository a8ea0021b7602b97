// CodeBoxLink: the link between the main window's code box and the tree window. A symbol picked
// in the tree selects its entry in the box; the caret moved onto an entry picks its symbol in
// the tree. It knows which lines of the box hold which symbol's entry from the coding the box
// lists, and leaves the box alone whenever the box holds something else.
#pragma once

#include "Coding.h"
#include "CurrentCoding.h"
#include "Memo.h"

#include <QObject>

class TTreeForm;

class TCodeBoxLink : public QObject {
    Q_OBJECT
public:
    // Follows coding, the coding whose listing codeBox shows; both must outlive the link.
    TCodeBoxLink(TMemo& codeBox, const TCurrentCoding& coding, QObject* parent = nullptr);

    // Links tree with the code box both ways, for as long as tree lives.
    void Connect(TTreeForm& tree);

    // The first line (block) of the box that holds symbol's entry, -1 for a symbol without one;
    // the symbol whose entry holds line, -1 for a line of none.
    int FirstLineOf(int symbol) const;
    int SymbolOfLine(int line) const;

signals:
    // The caret moved onto the entry of symbol.
    void SymbolAtCaret(int symbol);

public slots:
    // Selects the whole entry of symbol and brings it into sight.
    void SelectSymbol(int symbol);
    // Takes the selection back, the caret staying where it is.
    void TakeBackSelection();

private:
    void MapCodeLines();
    // True while the box holds the listing of the coding's codes, line for line.
    bool HoldsListing() const;
    void CaretMoved();

    TMemo& FCodeBox;
    const TCurrentCoding& FCoding;
    HuffUnit::TListingLayout FLayout;
    // Set while the link itself moves the box's selection, which must not come back to it.
    bool FLinking = false;
};
