// TMemo: the window's multi-line text box. Every box of the window offers the same small
// interface, which the handlers and the window description rely on:
//   - std::string Text() const: the whole text as UTF-8 bytes, every line break CR LF, nothing
//     added at the end;
//   - std::size_t Length() const: the number of bytes of Text(), without copying it;
//   - void SetText(std::string): replaces the whole text; every lone CR or lone LF becomes
//     CR LF. Only when this changes the text is Change() raised, synchronously, so its
//     handler has run to its end when SetText returns; an exception of the handler goes on to
//     the caller of SetText;
//   - the property ReadOnly (the window description sets it), and WordWrap;
//   - the signal Change(), bound to a handler by the window description. A change made by the
//     user's typing raises it too, behind the default error handler (Platform.h).
// Another box class can take a box's place in the description as long as it offers the same.
#pragma once

#include <QPlainTextEdit>
#include <cstddef>
#include "BitText.h"

#include <string>
#include <utility>
#include <vector>

class QMimeData;

// A box's line breaks are CR LF, made by the same rule as the bit-string box's.
using HuffUnit::NormalizeLineBreaks;

// A plain-text box that keeps every character of its text: no-break spaces, tabs, U+2028 and
// U+2029 come back exactly as they were set (QPlainTextEdit::toPlainText would not give them
// back). Enter inserts a line break, Tab moves the focus, long lines wrap at the box's width.
// A read-only box can still be selected and copied from, with the mouse and the keyboard.
class TMemo : public QPlainTextEdit {
    Q_OBJECT
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
public:
    explicit TMemo(QWidget* parent = nullptr);

    std::string Text() const { return FText; }
    // The number of bytes of Text(), without copying it.
    std::size_t Length() const { return FText.size(); }
    // Keeps text itself (moved in where the caller can spare it) as Text(), also where it is
    // no valid UTF-8: the box then shows replacement characters, but Text(), Length() and so
    // a coding or a saved file have the very bytes, until the user's first edit of the box
    // makes the text what the box shows.
    void SetText(std::string text);

    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool readOnly);
    bool WordWrap() const { return lineWrapMode() != QPlainTextEdit::NoWrap; }
    void SetWordWrap(bool wrap);

signals:
    void Change();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Copies and drags the exact characters, which Qt's default would turn into look-alikes.
    QMimeData* createMimeDataFromSelection() const override;
    // Pastes and drops those characters as SetText stores them; Qt's default would turn a
    // U+2029 or a frame marker into a line break.
    void insertFromMimeData(const QMimeData* source) override;

private:
    // Brings FText up to date with an edit of the document: the characters from position
    // on, removed of them gone and added new ones in their place.
    void ContentsChange(int position, int removed, int added);
    // Raises Change() for an edit that changed FText.
    void DocumentChanged();
    // Reads FText and FBlockBytes afresh from the whole document.
    void ReadDocument();
    // Finds the blocks of FText, for a FText that the document shows with linesPerBlock lines
    // to a block.
    void CountBlocks(std::size_t linesPerBlock);
    // Puts plain (one character per document position, '\n' between blocks) into a fresh
    // document with the marks of the stand-ins at their positions, and shows that document.
    void ShowDocument(const QString& plain, const std::vector<std::pair<int, QChar>>& marked);
    // Takes over the edit without reading the whole document; false when the edit does not
    // fit what FText holds, which then needs ReadDocument.
    bool ApplyEdit(int position, int removed, int added);

    // The text as Text() gives it: the decoded content of the document, or the bytes SetText
    // was given where they are no valid UTF-8 (FKeptBytes). Neither setting a text nor a
    // keystroke reads the whole document (a book takes a third of a second): SetText keeps
    // the string it was given, an edit replaces only its own range of it.
    std::string FText;
    // Set while FText holds bytes that are no valid UTF-8, which the document shows as
    // replacement characters; positions in the document then do not map to FText.
    bool FKeptBytes = false;
    // The length in bytes within FText of every block of the document, without the CR LF
    // that ends it (those of the line breaks inside a block count): where a document position
    // lies in FText, found without reading the text before it.
    std::vector<std::size_t> FBlockBytes;
    // Set while SetText rebuilds the document, whose change is then not the user's.
    bool FSetting = false;
    // Set when an edit changed FText and Change() is still to be raised for it.
    bool FChanged = false;
};
