#include "CodeBoxLink.h"
#include "Platform.h"
#include "TreeUnit.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

TCodeBoxLink::TCodeBoxLink(TMemo& codeBox, const TCurrentCoding& coding, QObject* parent)
    : QObject(parent), FCodeBox(codeBox), FCoding(coding) {
    FLayout.FirstLine.fill(-1);
    connect(&FCoding, &TCurrentCoding::Changed, this, [this] { MapCodeLines(); });
    // The box's signal is Qt's own, so it reaches the link through the default error handler.
    connect(&FCodeBox, &QPlainTextEdit::cursorPositionChanged, this,
            [this] { CallHandler([this] { CaretMoved(); }); });
    MapCodeLines();
}

void TCodeBoxLink::Connect(TTreeForm& tree) {
    connect(&tree, &TTreeForm::SymbolSelected, this, &TCodeBoxLink::SelectSymbol);
    connect(&tree, &TTreeForm::SelectionTakenBack, this, &TCodeBoxLink::TakeBackSelection);
    connect(this, &TCodeBoxLink::SymbolAtCaret, &tree, &TTreeForm::ShowSymbol);
}

int TCodeBoxLink::FirstLineOf(int symbol) const {
    return symbol >= 0 && symbol < 256 ? FLayout.FirstLine[static_cast<std::size_t>(symbol)] : -1;
}

int TCodeBoxLink::SymbolOfLine(int line) const {
    return line >= 0 && line < static_cast<int>(FLayout.SymbolOfLine.size())
               ? FLayout.SymbolOfLine[static_cast<std::size_t>(line)]
               : -1;
}

// The lines as the engine lays the listing out, which the box shows as it is.
void TCodeBoxLink::MapCodeLines() {
    if (FCoding.Empty()) {
        FLayout.FirstLine.fill(-1);
        FLayout.SymbolOfLine.clear();
        return;
    }
    FLayout = HuffUnit::CodeListingLayout(FCoding.Codes());
}

bool TCodeBoxLink::HoldsListing() const {
    return !FLayout.SymbolOfLine.empty() &&
           FCodeBox.document()->blockCount() == static_cast<int>(FLayout.SymbolOfLine.size());
}

void TCodeBoxLink::SelectSymbol(int symbol) {
    const int line = FirstLineOf(symbol);
    if (line < 0 || !HoldsListing()) {
        return;
    }
    QTextDocument* document = FCodeBox.document();
    const QTextBlock first = document->findBlockByNumber(line);
    // An entry that quotes a line break, in its byte or in a code read from a file, goes on over
    // the lines after its first.
    int lastLine = line;
    while (SymbolOfLine(lastLine + 1) == symbol) {
        ++lastLine;
    }
    const QTextBlock last = document->findBlockByNumber(lastLine);
    QTextCursor cursor(document);
    cursor.setPosition(first.position());
    cursor.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
    FLinking = true;
    FCodeBox.setTextCursor(cursor);
    FCodeBox.ensureCursorVisible();
    FLinking = false;
}

void TCodeBoxLink::TakeBackSelection() {
    QTextCursor cursor = FCodeBox.textCursor();
    if (cursor.hasSelection()) {
        cursor.clearSelection();
        FLinking = true;
        FCodeBox.setTextCursor(cursor);
        FLinking = false;
    }
}

void TCodeBoxLink::CaretMoved() {
    if (FLinking || !HoldsListing()) {
        return;
    }
    const int symbol = SymbolOfLine(FCodeBox.textCursor().blockNumber());
    if (symbol >= 0) {
        emit SymbolAtCaret(symbol);
    }
}
