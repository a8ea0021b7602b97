// ViewAccess: what assistive technology (a screen reader) learns of the views we paint
// ourselves, which to it would otherwise be blank rectangles. Qt asks the factories installed
// here for the interface of each such widget.
//   - TTextAccess: a read-only text of any length with a caret and a selection, reached a range
//     at a time, so that a bit string of millions of characters is never copied whole;
//   - the bit string box (TBitView), through it.
// The learner's views (the trees, the hex view, the bit strip) have theirs in LearnerAccess.h.
#pragma once

#include <QAccessibleWidget>

#include <cstddef>
#include <string>

namespace ViewAccess {

// Installs the factory of the bit string box; once is enough, more do nothing.
void Install();

// A read-only text shown by a widget of ours.
class TTextAccess : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    TTextAccess(QWidget* widget, QAccessible::Role role);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

protected:
    // What the widget shows: its length, a range of it, the caret and the selection (from <= to).
    virtual std::size_t Length() const = 0;
    virtual std::string Range(std::size_t from, std::size_t to) const = 0;
    virtual std::size_t Caret() const = 0;
    virtual void Selection(std::size_t* from, std::size_t* to) const = 0;
    virtual void Select(std::size_t anchor, std::size_t caret) = 0;
    // The characters of a line, for the line boundary; the whole text by default.
    virtual std::size_t LineLength() const;
    // The cell of a character in the widget's coordinates, empty when it is out of sight.
    virtual QRect CharacterCell(std::size_t offset) const;

private:
    // The piece of boundary type around offset.
    void Piece(std::size_t offset, QAccessible::TextBoundaryType type, std::size_t* from,
               std::size_t* to) const;
    QString PieceText(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const;
};

} // namespace ViewAccess
