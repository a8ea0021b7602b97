// TBitView: the read-only box that shows a bit string. A text box lays out a long unbroken line
// in time that grows with its length (a million characters take about a minute), so this view
// keeps the string as bytes and paints only the rows in sight: every byte takes one cell of the
// same width, and the rows are whole columns of cells wrapped at the box's width. Painting,
// scrolling and resizing cost the same for ten thousand and for fifty million characters.
//
// The text itself, packed or not, is a TBitText (engine/BitText.h); this class paints it,
// scrolls it and lets the user select and copy.
//
// It offers the interface of the window's text boxes (TMemo in Memo.h), so that the window
// description can put it in a box's place: Text() gives the string exactly, SetText() turns
// every lone CR or LF into CR LF and raises Change() before it returns, only when the text
// differs; the properties ReadOnly and WordWrap. The user can scroll, select with the mouse and
// the keyboard and copy, but not edit.
#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QPoint>
#include <QRect>

#include "BitText.h"

#include <cstddef>
#include <memory>
#include <string>

class QMenu;

class TBitView : public QAbstractScrollArea {
    Q_OBJECT
    // The view is always read-only and always wraps; the two properties of the window's text
    // boxes are there so that the window description can set them on this box as on the others.
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)

public:
    // Space between the frame and the first row and column, as a text box's document margin.
    static constexpr int kMargin = 4;

    explicit TBitView(QWidget* parent = nullptr);

    // The string as last set, as TBitText::Text() gives it: valid until the next SetText.
    const std::string& Text() const { return FText.Text(); }
    // The number of bytes of Text(), without reading it.
    std::size_t Length() const { return FText.Length(); }
    // Replaces the string as TBitText::SetText does (a lone CR or LF becomes CR LF, a string of
    // only '0' and '1' is kept packed). When the result differs from the current text, the
    // view scrolls to the top, drops the selection and emits Change() before returning;
    // otherwise nothing happens at all.
    void SetText(const std::string& text);
    // The same, taking over the buffer of text when it has no lone line break.
    void SetText(std::string&& text);
    // Shows the bitCount bits packed eight a byte in bytes (as TBitText::SetPacked takes them),
    // which the view keeps and paints as they are: a book's bit string is never unpacked to be
    // shown. Text() still gives it as '0' and '1', unpacked when it is first asked for. Starts
    // the view afresh and emits Change() as SetText does, only when the bits differ.
    void SetPacked(std::string&& bytes, std::size_t bitCount);
    // The same with bytes shared with the coding that holds them, as TBitText takes them.
    void SetPacked(std::shared_ptr<const std::string> bytes, std::size_t bitCount);

    bool ReadOnly() const { return true; }
    void SetReadOnly(bool) {}
    // The name Qt's text boxes give the setter, which a description made for one may call.
    void setReadOnly(bool) {}
    bool WordWrap() const { return true; }
    void SetWordWrap(bool) {}

    // The selection runs from the anchor to the caret, positions between bytes from 0 to
    // Length(). While the box has the focus the caret blinks there, as in the window's other
    // boxes, so that one can see where the focus is.
    std::size_t SelectionStart() const;
    std::size_t SelectionLength() const;
    std::string SelectedText() const;
    // The bytes from from to to (each clamped to Length()), for a reader that goes through a
    // long string a piece at a time.
    std::string TextRange(std::size_t from, std::size_t to) const;
    std::size_t CaretPosition() const { return FCaret; }
    // Sets anchor and caret, each clamped to Length(), and scrolls the caret into view.
    void SetSelection(std::size_t anchor, std::size_t caret);

    // The grid as laid out for the current width and height of the viewport.
    std::size_t Columns() const { return FColumns; }
    std::size_t RowCount() const;
    // Rows that fit whole into the viewport, at least 1.
    std::size_t PageRows() const { return FPageRows; }
    // The row shown at the top of the viewport.
    std::size_t TopRow() const { return FTopRow; }

    // The menu the context menu event shows: copy and select all, in the texts of the Qt
    // translation that is loaded. The caller owns it.
    QMenu* CreateContextMenu();

public slots:
    void SelectAll();
    // Puts the selected bytes on the clipboard, each as one Latin-1 character; does nothing
    // without a selection, so the clipboard keeps what it had.
    void Copy();

signals:
    void Change();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // What a key does to the caret; the Select variants keep the anchor.
    enum class TMove {
        None,
        NextChar,
        PreviousChar,
        NextRow,
        PreviousRow,
        NextPage,
        PreviousPage,
        RowStart,
        RowEnd,
        TextStart,
        TextEnd
    };
    static TMove MoveOf(const QKeyEvent* event, bool* select);

    // Starts the view afresh on a new text: top row, no selection, Change().
    void ShowNewText();
    void UpdateMetrics();
    void UpdateLayout();
    void UpdateScrollBar();
    std::size_t MaxTopRow() const;
    void SetTopRow(std::size_t row);
    std::size_t CaretRow() const;
    void MoveCaret(TMove move, bool select);
    void EnsureCaretVisible();
    // Where the caret is drawn in the viewport: a line of the text's height before the cell
    // at the caret, or after the last cell of its row.
    QRect CaretRect() const;
    // Shows the caret at once and blinks it from there on, as a text box does after a move.
    void RestartBlink();
    std::size_t PositionAt(QPoint point, bool* atRowEnd) const;
    void DragTo(QPoint point);
    void DrawCells(QPainter& painter, qreal x, int top, int baseline, const char* bytes,
                   std::size_t count) const;

    HuffUnit::TBitText FText;

    // Font metrics: every byte takes a cell of FCellWidth; FUniform says that '0' and '1' are
    // exactly that wide, so a run of them can be drawn as one string.
    qreal FCellWidth = 1;
    bool FUniform = true;
    int FLineHeight = 1;
    int FAscent = 0;

    // Layout for the viewport's size.
    std::size_t FColumns = 1;
    std::size_t FPageRows = 1;
    std::size_t FTopRow = 0;
    // Rows per scroll-bar step, above 1 only when the rows would overflow its int range.
    std::size_t FBarScale = 1;
    bool FSyncingBar = false;

    std::size_t FAnchor = 0;
    std::size_t FCaret = 0;
    // A caret at a multiple of FColumns sits at the end of the row above rather than at the
    // start of its own row, as after End or a click past a row's last cell.
    bool FCaretAtRowEnd = false;

    bool FDragging = false;
    QPoint FDragPoint;
    QBasicTimer FAutoScroll;
    // The caret's blinking while the box has the focus; FCaretOn says it is drawn now.
    QBasicTimer FCaretBlink;
    bool FCaretOn = true;
};
