#include "BitView.h"

#include "ViewAccess.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

bool IsBit(char c) {
    return c == '0' || c == '1';
}

// Control bytes have no glyph worth showing; their cell stays empty.
bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7f || (c >= 0x80 && c < 0xa0);
}

// The text of a menu entry with its shortcut, as Qt's own text boxes show it.
QString WithShortcut(const QString& text, QKeySequence::StandardKey key) {
    const QKeySequence sequence(key);
    if (sequence.isEmpty()) {
        return text;
    }
    return text + QLatin1Char('\t') + sequence.toString(QKeySequence::NativeText);
}

} // namespace

TBitView::TBitView(QWidget* parent) : QAbstractScrollArea(parent) {
    ViewAccess::Install();
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::IBeamCursor);
    UpdateMetrics();
    UpdateLayout();
}

// ---------------------------------------------------------------------------------------------
// Text

void TBitView::SetText(const std::string& text) {
    if (FText.SetText(text)) {
        ShowNewText();
    }
}

void TBitView::SetText(std::string&& text) {
    if (FText.SetText(std::move(text))) {
        ShowNewText();
    }
}

void TBitView::SetPacked(std::string&& bytes, std::size_t bitCount) {
    if (FText.SetPacked(std::move(bytes), bitCount)) {
        ShowNewText();
    }
}

void TBitView::SetPacked(std::shared_ptr<const std::string> bytes, std::size_t bitCount) {
    if (FText.SetPacked(std::move(bytes), bitCount)) {
        ShowNewText();
    }
}

void TBitView::ShowNewText() {
    FAnchor = 0;
    FCaret = 0;
    FCaretAtRowEnd = false;
    FTopRow = 0;
    FDragging = false;
    FAutoScroll.stop();
    UpdateLayout();
    viewport()->update();
    emit Change();
}

// ---------------------------------------------------------------------------------------------
// Selection and clipboard

std::size_t TBitView::SelectionStart() const {
    return std::min(FAnchor, FCaret);
}

std::size_t TBitView::SelectionLength() const {
    return std::max(FAnchor, FCaret) - std::min(FAnchor, FCaret);
}

std::string TBitView::SelectedText() const {
    return FText.Substr(SelectionStart(), SelectionLength());
}

std::string TBitView::TextRange(std::size_t from, std::size_t to) const {
    from = std::min(from, Length());
    to = std::min(std::max(from, to), Length());
    return FText.Substr(from, to - from);
}

void TBitView::SetSelection(std::size_t anchor, std::size_t caret) {
    FAnchor = std::min(anchor, Length());
    FCaret = std::min(caret, Length());
    FCaretAtRowEnd = false;
    EnsureCaretVisible();
    viewport()->update();
}

void TBitView::SelectAll() {
    FAnchor = 0;
    FCaret = Length();
    FCaretAtRowEnd = false;
    viewport()->update();
}

void TBitView::Copy() {
    const std::size_t length = SelectionLength();
    if (length == 0) {
        return;
    }
    // fromLatin1 takes an int length in Qt 5 but a qsizetype in Qt 6; both hold any selection
    // that fits in memory on a 64-bit system.
    std::string scratch;
    QApplication::clipboard()->setText(QString::fromLatin1(
        FText.Read(SelectionStart(), length, scratch), static_cast<qsizetype>(length)));
}

QMenu* TBitView::CreateContextMenu() {
    auto* menu = new QMenu(this);
    // Qt's text boxes use these texts, so the translation the window loads gives them in its
    // language.
    QAction* copy =
        menu->addAction(WithShortcut(QCoreApplication::translate("QWidgetTextControl", "&Copy"),
                                     QKeySequence::Copy),
                        this, &TBitView::Copy);
    copy->setEnabled(SelectionLength() > 0);
    copy->setObjectName(QStringLiteral("copy"));
    menu->addSeparator();
    QAction* all = menu->addAction(
        WithShortcut(QCoreApplication::translate("QWidgetTextControl", "Select All"),
                     QKeySequence::SelectAll),
        this, &TBitView::SelectAll);
    all->setEnabled(Length() > 0);
    all->setObjectName(QStringLiteral("select-all"));
    return menu;
}

// ---------------------------------------------------------------------------------------------
// Layout

void TBitView::UpdateMetrics() {
    QFont cellFont = font();
    // A kerned pair of digits would shift the glyphs off their cells.
    cellFont.setKerning(false);
    const QFontMetricsF metrics(cellFont);
    const qreal zero = metrics.horizontalAdvance(QLatin1Char('0'));
    const qreal one = metrics.horizontalAdvance(QLatin1Char('1'));
    FCellWidth = std::max<qreal>(std::max(zero, one), 1);
    FUniform = zero == one;
    const QFontMetrics whole(cellFont);
    FLineHeight = std::max(whole.lineSpacing(), 1);
    FAscent = whole.ascent();
}

std::size_t TBitView::RowCount() const {
    return (Length() + FColumns - 1) / FColumns;
}

std::size_t TBitView::MaxTopRow() const {
    const std::size_t rows = RowCount();
    return rows > FPageRows ? rows - FPageRows : 0;
}

// Lays the grid out for the viewport's size. The first byte in sight stays in sight, so a
// resize keeps the reader's place; nothing here depends on the length of the text.
void TBitView::UpdateLayout() {
    const std::size_t firstShown = FTopRow * FColumns;
    const qreal usable = viewport()->width() - 2 * kMargin;
    FColumns = std::max<std::size_t>(1, static_cast<std::size_t>(std::floor(usable / FCellWidth)));
    FPageRows =
        static_cast<std::size_t>(std::max(1, (viewport()->height() - 2 * kMargin) / FLineHeight));
    FTopRow = std::min(firstShown / FColumns, MaxTopRow());
    UpdateScrollBar();
}

void TBitView::UpdateScrollBar() {
    const std::size_t maxTop = MaxTopRow();
    FBarScale = maxTop / INT_MAX + 1;
    QScrollBar* bar = verticalScrollBar();
    const QScopedValueRollback<bool> syncing(FSyncingBar, true);
    bar->setRange(0, static_cast<int>(maxTop / FBarScale));
    bar->setPageStep(static_cast<int>(std::max<std::size_t>(1, FPageRows / FBarScale)));
    bar->setSingleStep(1);
    bar->setValue(static_cast<int>(FTopRow / FBarScale));
}

void TBitView::SetTopRow(std::size_t row) {
    row = std::min(row, MaxTopRow());
    if (row == FTopRow) {
        return;
    }
    FTopRow = row;
    {
        const QScopedValueRollback<bool> syncing(FSyncingBar, true);
        verticalScrollBar()->setValue(static_cast<int>(FTopRow / FBarScale));
    }
    viewport()->update();
}

void TBitView::scrollContentsBy(int, int) {
    if (!FSyncingBar) {
        const QScrollBar* bar = verticalScrollBar();
        // The last step of a scaled bar must still reach the last row.
        FTopRow = bar->value() >= bar->maximum()
                      ? MaxTopRow()
                      : std::min(static_cast<std::size_t>(bar->value()) * FBarScale, MaxTopRow());
    }
    viewport()->update();
}

void TBitView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateLayout();
}

void TBitView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        UpdateMetrics();
        UpdateLayout();
        viewport()->update();
    }
}

// ---------------------------------------------------------------------------------------------
// Painting

// Draws the count bytes at bytes in their cells from x on. A run of '0' and '1' of one width is
// a single string; anything else goes cell by cell, clipped to its cell.
void TBitView::DrawCells(QPainter& painter, qreal x, int top, int baseline, const char* bytes,
                         std::size_t count) const {
    if (FUniform && std::all_of(bytes, bytes + count, IsBit)) {
        painter.drawText(QPointF(x, baseline),
                         QString::fromLatin1(bytes, static_cast<qsizetype>(count)));
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (IsControl(byte)) {
            continue;
        }
        const QRectF cell(x + i * FCellWidth, top, FCellWidth, FLineHeight);
        painter.save();
        painter.setClipRect(cell, Qt::IntersectClip);
        painter.drawText(QPointF(cell.left(), baseline), QString(QChar(byte)));
        painter.restore();
    }
}

void TBitView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    QFont cellFont = font();
    cellFont.setKerning(false);
    painter.setFont(cellFont);

    // As in Qt's text boxes, the selection of a box without the focus takes the inactive
    // colours.
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    const QPalette& colours = palette();
    const QColor text = colours.color(group, QPalette::Text);
    const QColor highlight = colours.color(group, QPalette::Highlight);
    const QColor highlightedText = colours.color(group, QPalette::HighlightedText);

    const QRect exposed = event->rect();
    const std::size_t rows = RowCount();
    const std::size_t first =
        FTopRow + static_cast<std::size_t>(std::max(0, exposed.top() - kMargin) / FLineHeight);
    const std::size_t last = std::min(
        rows, FTopRow +
                  static_cast<std::size_t>(std::max(0, exposed.bottom() - kMargin) / FLineHeight) +
                  1);
    const std::size_t selectionStart = SelectionStart();
    const std::size_t selectionEnd = selectionStart + SelectionLength();
    std::string scratch;

    for (std::size_t row = first; row < last; ++row) {
        const std::size_t start = row * FColumns;
        const std::size_t end = std::min(start + FColumns, Length());
        const int top = kMargin + static_cast<int>(row - FTopRow) * FLineHeight;
        const int baseline = top + FAscent;
        const std::size_t from = std::clamp(selectionStart, start, end);
        const std::size_t to = std::clamp(selectionEnd, start, end);
        const auto xOf = [&](std::size_t position) {
            return kMargin + static_cast<qreal>(position - start) * FCellWidth;
        };
        if (from < to) {
            painter.fillRect(QRectF(xOf(from), top, (to - from) * FCellWidth, FLineHeight),
                             highlight);
        }
        const char* const bytes = FText.Read(start, end - start, scratch);
        painter.setPen(text);
        DrawCells(painter, xOf(start), top, baseline, bytes, from - start);
        DrawCells(painter, xOf(to), top, baseline, bytes + (to - start), end - to);
        painter.setPen(highlightedText);
        DrawCells(painter, xOf(from), top, baseline, bytes + (from - start), to - from);
    }
    if (hasFocus() && FCaretOn) {
        painter.fillRect(CaretRect(), text);
    }
}

QRect TBitView::CaretRect() const {
    const std::size_t row = CaretRow();
    if (row < FTopRow || row > FTopRow + FPageRows) {
        return QRect();
    }
    const qreal x = kMargin + static_cast<qreal>(FCaret - row * FColumns) * FCellWidth;
    const int top = kMargin + static_cast<int>(row - FTopRow) * FLineHeight;
    return QRect(static_cast<int>(x), top, 1, FLineHeight);
}

void TBitView::RestartBlink() {
    FCaretOn = true;
    // Qt's setting for every text box's caret: the time of one whole blink, none when 0.
    const int flash = QApplication::cursorFlashTime();
    if (hasFocus() && flash > 0) {
        FCaretBlink.start(flash / 2, this);
    } else {
        FCaretBlink.stop();
    }
    viewport()->update();
}

void TBitView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    RestartBlink();
}

void TBitView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    FCaretBlink.stop();
    // The selection takes the inactive colours.
    viewport()->update();
}

// ---------------------------------------------------------------------------------------------
// Keyboard

TBitView::TMove TBitView::MoveOf(const QKeyEvent* event, bool* select) {
    struct TBinding {
        QKeySequence::StandardKey Move;
        QKeySequence::StandardKey Select;
        TMove What;
    };
    static const TBinding bindings[] = {
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, TMove::NextChar},
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, TMove::PreviousChar},
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, TMove::NextRow},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, TMove::PreviousRow},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, TMove::NextPage},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, TMove::PreviousPage},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, TMove::RowStart},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, TMove::RowEnd},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument,
         TMove::TextStart},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, TMove::TextEnd},
    };
    for (const TBinding& binding : bindings) {
        if (event->matches(binding.Move)) {
            *select = false;
            return binding.What;
        }
        if (event->matches(binding.Select)) {
            *select = true;
            return binding.What;
        }
    }
    return TMove::None;
}

// The row the caret is drawn in: a caret at a row boundary belongs to the row above when it
// came there by its end, and the end of the text always belongs to the last row.
std::size_t TBitView::CaretRow() const {
    std::size_t row = FCaret / FColumns;
    if (FCaret > 0 && FCaret % FColumns == 0 && (FCaretAtRowEnd || FCaret == Length())) {
        --row;
    }
    return row;
}

void TBitView::MoveCaret(TMove move, bool select) {
    const std::size_t size = Length();
    const std::size_t rows = RowCount();
    const std::size_t row = CaretRow();
    const std::size_t column = FCaret - row * FColumns;
    bool atRowEnd = false;
    // Moves by rows keep the column; past the first or the last row they end at the start or
    // the end of the text, as in a text box.
    const auto toRow = [&](std::size_t target, bool past) {
        if (past) {
            return target == 0 ? std::size_t{0} : size;
        }
        // Only a caret at a row's end has a column past the last cell.
        atRowEnd = column == FColumns;
        return std::min(target * FColumns + column, size);
    };
    switch (move) {
    case TMove::None:
        return;
    case TMove::NextChar:
        FCaret = std::min(FCaret + 1, size);
        break;
    case TMove::PreviousChar:
        FCaret = FCaret > 0 ? FCaret - 1 : 0;
        break;
    case TMove::NextRow:
        FCaret = row + 1 < rows ? toRow(row + 1, false) : toRow(rows, true);
        break;
    case TMove::PreviousRow:
        FCaret = row > 0 ? toRow(row - 1, false) : toRow(0, true);
        break;
    case TMove::NextPage:
        SetTopRow(FTopRow + FPageRows);
        FCaret = row + FPageRows < rows ? toRow(row + FPageRows, false) : toRow(rows, true);
        break;
    case TMove::PreviousPage:
        SetTopRow(FTopRow > FPageRows ? FTopRow - FPageRows : 0);
        FCaret = row >= FPageRows ? toRow(row - FPageRows, false) : toRow(0, true);
        break;
    case TMove::RowStart:
        FCaret = row * FColumns;
        break;
    case TMove::RowEnd:
        FCaret = std::min(row * FColumns + FColumns, size);
        atRowEnd = true;
        break;
    case TMove::TextStart:
        FCaret = 0;
        break;
    case TMove::TextEnd:
        FCaret = size;
        break;
    }
    FCaretAtRowEnd = atRowEnd;
    if (!select) {
        FAnchor = FCaret;
    }
    EnsureCaretVisible();
    viewport()->update();
}

void TBitView::EnsureCaretVisible() {
    RestartBlink();
    const std::size_t row = CaretRow();
    if (row < FTopRow) {
        SetTopRow(row);
    } else if (row >= FTopRow + FPageRows) {
        SetTopRow(row - FPageRows + 1);
    }
}

void TBitView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        Copy();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        SelectAll();
        return;
    }
    bool select = false;
    const TMove move = MoveOf(event, &select);
    if (move == TMove::None) {
        // Typing does nothing in a read-only box; the window may still want the key.
        event->ignore();
        return;
    }
    MoveCaret(move, select);
}

bool TBitView::event(QEvent* event) {
    // Claim our keys before the window's shortcuts see them, as Qt's text boxes do.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        bool select = false;
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll) ||
            MoveOf(key, &select) != TMove::None) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

// ---------------------------------------------------------------------------------------------
// Mouse

// The position between bytes nearest to point, in viewport coordinates. A point above or
// below the viewport gives a row out of sight, which lets a drag scroll. atRowEnd tells
// whether the point lies past the last cell of its row.
std::size_t TBitView::PositionAt(QPoint point, bool* atRowEnd) const {
    const std::size_t rows = RowCount();
    if (rows == 0) {
        *atRowEnd = false;
        return 0;
    }
    const long long shown =
        static_cast<long long>(std::floor(double(point.y() - kMargin) / FLineHeight));
    const long long row =
        std::clamp<long long>(static_cast<long long>(FTopRow) + shown, 0, rows - 1);
    const long long column = std::clamp<long long>(std::llround((point.x() - kMargin) / FCellWidth),
                                                   0, static_cast<long long>(FColumns));
    const std::size_t position = std::min(
        static_cast<std::size_t>(row) * FColumns + static_cast<std::size_t>(column), Length());
    *atRowEnd = position > 0 && position % FColumns == 0 && position / FColumns > std::size_t(row);
    return position;
}

void TBitView::DragTo(QPoint point) {
    bool atRowEnd = false;
    FCaret = PositionAt(point, &atRowEnd);
    FCaretAtRowEnd = atRowEnd;
    EnsureCaretVisible();
    viewport()->update();
}

void TBitView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const std::size_t anchor = FAnchor;
    DragTo(event->position().toPoint());
    if (event->modifiers() & Qt::ShiftModifier) {
        FAnchor = anchor;
    } else {
        FAnchor = FCaret;
    }
    FDragging = true;
}

void TBitView::mouseMoveEvent(QMouseEvent* event) {
    if (!FDragging || !(event->buttons() & Qt::LeftButton)) {
        return;
    }
    FDragPoint = event->position().toPoint();
    DragTo(FDragPoint);
    // Outside the viewport the selection keeps growing while the mouse is held still.
    const bool outside = FDragPoint.y() < 0 || FDragPoint.y() >= viewport()->height();
    if (outside && !FAutoScroll.isActive()) {
        FAutoScroll.start(50, this);
    } else if (!outside) {
        FAutoScroll.stop();
    }
}

void TBitView::timerEvent(QTimerEvent* event) {
    if (event->timerId() == FCaretBlink.timerId()) {
        FCaretOn = !FCaretOn;
        viewport()->update(CaretRect());
        return;
    }
    if (event->timerId() != FAutoScroll.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    DragTo(FDragPoint);
}

void TBitView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !FDragging) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    FDragging = false;
    FAutoScroll.stop();
    // On systems with a selection clipboard a mouse selection goes there, as in a text box.
    QClipboard* clipboard = QApplication::clipboard();
    if (clipboard->supportsSelection() && SelectionLength() > 0) {
        std::string scratch;
        clipboard->setText(
            QString::fromLatin1(FText.Read(SelectionStart(), SelectionLength(), scratch),
                                static_cast<qsizetype>(SelectionLength())),
            QClipboard::Selection);
    }
}

// A double click selects the row under the mouse.
void TBitView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || Length() == 0) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    bool atRowEnd = false;
    const QPoint rowStart(kMargin, event->position().toPoint().y());
    FAnchor = PositionAt(rowStart, &atRowEnd);
    FCaret = std::min(FAnchor + FColumns, Length());
    FCaretAtRowEnd = true;
    FDragging = false;
    viewport()->update();
}

void TBitView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = CreateContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
