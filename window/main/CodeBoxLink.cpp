#include "CodeBoxLink.h"
#include "Platform.h"
#include "TreeUnit.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

TCodeBoxLink::TCodeBoxLink(TMemo& codeBox, const TCurrentCoding& coding, QObject* parent)
    : QObject(parent), FCodeBox(codeBox), FCoding(coding) {
    FLineOf.fill(-1);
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
    return symbol >= 0 && symbol < 256 ? FLineOf[static_cast<std::size_t>(symbol)] : -1;
}

int TCodeBoxLink::SymbolOfLine(int line) const {
    return line >= 0 && line < static_cast<int>(FSymbolOfLine.size())
               ? FSymbolOfLine[static_cast<std::size_t>(line)]
               : -1;
}

// The code box lists the codes in ascending byte order, one line each, except that the entries
// of LF and CR quote a line break and so take two lines.
void TCodeBoxLink::MapCodeLines() {
    FLineOf.fill(-1);
    FSymbolOfLine.clear();
    if (FCoding.Empty()) {
        return;
    }
    for (int s = 0; s < 256; ++s) {
        if (FCoding.Codes()[static_cast<std::size_t>(s)].empty()) {
            continue;
        }
        FLineOf[static_cast<std::size_t>(s)] = static_cast<int>(FSymbolOfLine.size());
        FSymbolOfLine.push_back(s);
        if (s == 10 || s == 13) {
            FSymbolOfLine.push_back(s);
        }
    }
}

bool TCodeBoxLink::HoldsListing() const {
    return !FSymbolOfLine.empty() &&
           FCodeBox.document()->blockCount() == static_cast<int>(FSymbolOfLine.size());
}

void TCodeBoxLink::SelectSymbol(int symbol) {
    const int line = FirstLineOf(symbol);
    if (line < 0 || !HoldsListing()) {
        return;
    }
    QTextDocument* document = FCodeBox.document();
    const QTextBlock first = document->findBlockByNumber(line);
    const QTextBlock last = symbol == 10 || symbol == 13 ? first.next() : first;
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
