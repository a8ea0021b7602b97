/*
 * Answers a screen reader's questions about a painted text by turning Qt's int offsets into
 * std::size_t positions and passing them to a few virtual hooks, which the bit string adapter
 * forwards to its view. Install gives Qt the factory that makes the adapter for a widget. Reading
 * by pieces goes through Piece, which finds the bounds, and PieceText, which fetches the
 * characters. Selecting, moving the caret and scrolling all end in Select. No text is kept here,
 * so an answer reflects the view at the moment of the call.
 */
#include "ViewAccess.h"

#include "BitView.h"

#include <QAccessible>

#include <algorithm>
#include <limits>

namespace ViewAccess {

namespace {

// Offsets a reader gives are ints; a text longer than that is reached up to there.
int ToInt(std::size_t n) {
    // The comparison is made in std::size_t, before the cast: 3000000000 gives 2147483647, not a
    // negative offset.
    return static_cast<int>(std::min<std::size_t>(n, std::numeric_limits<int>::max()));
}

// A negative offset counts as the start. Without the test, -1 would convert to the largest
// std::size_t and end up at the end of the text once cut to its length.
std::size_t ToSize(int n) {
    return n < 0 ? 0 : static_cast<std::size_t>(n);
}

// Has no state of its own. Its constructor accepts nothing but a TBitView, which is what makes the
// unchecked cast in View() valid.
class TBitViewAccess : public TTextAccess {
public:
    explicit TBitViewAccess(TBitView* view) : TTextAccess(view, QAccessible::EditableText) {}

    QAccessible::State state() const override {
        QAccessible::State state = TTextAccess::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

protected:
    TBitView* View() const { return static_cast<TBitView*>(widget()); }
    std::size_t Length() const override { return View()->Length(); }
    std::string Range(std::size_t from, std::size_t to) const override {
        return View()->TextRange(from, to);
    }
    std::size_t Caret() const override { return View()->CaretPosition(); }
    void Selection(std::size_t* from, std::size_t* to) const override {
        *from = View()->SelectionStart();
        *to = *from + View()->SelectionLength();
    }
    void Select(std::size_t anchor, std::size_t caret) override {
        View()->SetSelection(anchor, caret);
    }
    // Piece divides by this, so 0 columns must become 1.
    std::size_t LineLength() const override { return std::max<std::size_t>(1, View()->Columns()); }
};

// Qt asks with the object's own class name first and then with those of its base classes, so a
// class derived from TBitView is served too. Null leaves the object to other factories or to Qt's
// own interface. Qt takes ownership of the interface returned.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String("TBitView") && object && object->isWidgetType()) {
        return new TBitViewAccess(static_cast<TBitView*>(object));
    }
    return nullptr;
}

} // namespace

void Install() {
    static bool installed = false;
    if (!installed) {
        installed = true;
        QAccessible::installFactory(Factory);
    }
}

TTextAccess::TTextAccess(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role) {}

// Qt reaches the text methods through this untyped pointer. The class has two bases, and the text
// interface may lie at another address than this, so the cast to it must come before the
// conversion to void*.
void* TTextAccess::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString TTextAccess::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) {
        // The start of a long text: a reader reads on through the text interface.
        return QString::fromLatin1(Range(0, std::min<std::size_t>(Length(), 4096)).c_str());
    }
    return QAccessibleWidget::text(t);
}

void TTextAccess::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    std::size_t from = 0;
    std::size_t to = 0;
    Selection(&from, &to);
    // There is at most one selection, with index 0. Any other index, and a caret with nothing
    // selected, is answered with 0 to 0.
    if (selectionIndex != 0 || from == to) {
        *startOffset = *endOffset = 0;
        return;
    }
    *startOffset = ToInt(from);
    *endOffset = ToInt(to);
}

int TTextAccess::selectionCount() const {
    std::size_t from = 0;
    std::size_t to = 0;
    Selection(&from, &to);
    return from == to ? 0 : 1;
}

void TTextAccess::addSelection(int startOffset, int endOffset) {
    // With room for one selection only, adding one replaces the one before.
    setSelection(0, startOffset, endOffset);
}

void TTextAccess::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        // An empty range at the caret drops the selection without moving the caret.
        Select(Caret(), Caret());
    }
}

void TTextAccess::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        // The start becomes the anchor and the end the caret, so a range given backwards keeps its
        // direction.
        Select(ToSize(startOffset), ToSize(endOffset));
    }
}

int TTextAccess::cursorPosition() const {
    return ToInt(Caret());
}

void TTextAccess::setCursorPosition(int position) {
    Select(ToSize(position), ToSize(position));
}

// Both ends are cut to the length, and a negative endOffset means the end of the text: of 10
// characters, (4, -1) gives 4 to 10 and (8, 50) gives 8 to 10. An empty or reversed range gives an
// empty string without calling Range.
QString TTextAccess::text(int startOffset, int endOffset) const {
    const std::size_t length = Length();
    const std::size_t from = std::min(ToSize(startOffset), length);
    const std::size_t to = endOffset < 0 ? length : std::min(ToSize(endOffset), length);
    return from < to ? QString::fromLatin1(Range(from, to).c_str()) : QString();
}

// Never 0, even for an empty text, because Piece divides by it.
std::size_t TTextAccess::LineLength() const {
    return std::max<std::size_t>(1, Length());
}

QRect TTextAccess::CharacterCell(std::size_t) const {
    return QRect();
}

void TTextAccess::Piece(std::size_t offset, QAccessible::TextBoundaryType type, std::size_t* from,
                        std::size_t* to) const {
    const std::size_t length = Length();
    offset = std::min(offset, length);
    switch (type) {
    case QAccessible::CharBoundary:
        *from = offset;
        *to = std::min(offset + 1, length);
        return;
    case QAccessible::NoBoundary:
        *from = 0;
        *to = length;
        return;
    // Words, sentences, paragraphs and lines all come here. With rows of 32 in a text of 100,
    // offset 70 gives 64 to 96, and offset 98 gives the short last row, 96 to 100. At the very end
    // of a text of full rows the piece is empty.
    default: {
        // A bit string has no words or sentences: its pieces are the rows it is shown in.
        const std::size_t line = LineLength();
        *from = offset / line * line;
        *to = std::min(*from + line, length);
        return;
    }
    }
}

QString TTextAccess::PieceText(int offset, QAccessible::TextBoundaryType type, int* start,
                               int* end) const {
    std::size_t from = 0;
    std::size_t to = 0;
    Piece(ToSize(offset), type, &from, &to);
    *start = ToInt(from);
    *end = ToInt(to);
    // Reads by the ints just reported, so the string and its offsets agree even where ToInt has
    // cut them.
    return text(*start, *end);
}

QString TTextAccess::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                  int* startOffset, int* endOffset) const {
    return PieceText(offset, boundaryType, startOffset, endOffset);
}

// Finds the piece around offset, then takes the piece that holds the character just before it:
// with rows of 32, offset 70 lies in 64 to 96, so character 63 leads to 32 to 64. In the first
// piece there is nothing before, and the answer is empty at 0.
QString TTextAccess::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                      int* startOffset, int* endOffset) const {
    std::size_t from = 0;
    std::size_t to = 0;
    Piece(ToSize(offset), boundaryType, &from, &to);
    if (from == 0) {
        *startOffset = *endOffset = 0;
        return QString();
    }
    return PieceText(ToInt(from - 1), boundaryType, startOffset, endOffset);
}

// The next piece starts where the one around offset ends: with rows of 32 in a text of 100, offset
// 70 leads to 96 to 100. From the last piece the answer is empty, with both offsets at the length.
QString TTextAccess::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                     int* startOffset, int* endOffset) const {
    std::size_t from = 0;
    std::size_t to = 0;
    Piece(ToSize(offset), boundaryType, &from, &to);
    if (to >= Length()) {
        *startOffset = *endOffset = ToInt(Length());
        return QString();
    }
    return PieceText(ToInt(to), boundaryType, startOffset, endOffset);
}

int TTextAccess::characterCount() const {
    return ToInt(Length());
}

QRect TTextAccess::characterRect(int offset) const {
    // Cells are in widget coordinates, while Qt expects screen coordinates. An empty cell is not
    // mapped, since its corner would then pass for a real place.
    const QRect cell = CharacterCell(ToSize(offset));
    return cell.isEmpty() ? QRect() : QRect(widget()->mapToGlobal(cell.topLeft()), cell.size());
}

int TTextAccess::offsetAtPoint(const QPoint&) const {
    // Tells the reader that no character is known at the point.
    return -1;
}

void TTextAccess::scrollToSubstring(int startIndex, int endIndex) {
    // There is no hook for scrolling alone, so the range is selected, which replaces the selection
    // there was.
    Select(ToSize(startIndex), ToSize(endIndex));
}

QString TTextAccess::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = offset;
    return QString();
}

} // namespace ViewAccess
