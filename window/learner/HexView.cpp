/*
 * Paints bytes as rows of hex cells and characters coloured by field, and turns mouse positions
 * back into byte offsets. SetFile stores two borrowed pointers and resets selection and scrolling;
 * painting, ByteRect and OffsetAt then share the scroll bars and the same measures, so that the
 * cell drawn and the cell found under the pointer agree. The vertical scroll bar counts rows, the
 * horizontal one pixels. A click does not move the frame by itself: it is emitted as ByteClicked,
 * and the frame changes when SetSelected is called.
 */
#include "HexView.h"

#include "LearnerAccess.h"
#include "ViewColours.h"

#include <QFontDatabase>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

using HuffUnit::TFieldKind;

namespace {

constexpr int kMargin = 6;

} // namespace

THexView::THexView(QWidget* parent) : QAbstractScrollArea(parent) {
    LearnerAccess::Install();
    // Only the family, so that the size follows the window's, which its text size sets.
    QFont fixed;
    fixed.setFamilies(QFontDatabase::systemFont(QFontDatabase::FixedFont).families());
    // Should none of the families be found, the hint and the pitch steer Qt to another monospaced
    // face; the columns are laid out by the width of '0' alone.
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    setFont(fixed);
    // Without tracking, Qt sends moves only while a button is held, and ByteHovered would miss a
    // bare pointer.
    viewport()->setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

// Gives the unadapted colour; painting goes through FieldColour. Odd entries take the darker
// shade, so that neighbouring entries stay apart; kinds with one shade ignore entry.
QColor THexView::KindColor(TFieldKind kind, int entry) {
    const bool odd = entry % 2 != 0;
    switch (kind) {
    case TFieldKind::EntryCount:
        return QColor(0xFF, 0xCC, 0x80);
    case TFieldKind::EntrySymbol:
        return odd ? QColor(0xA5, 0xD6, 0xA7) : QColor(0xC8, 0xE6, 0xC9);
    case TFieldKind::EntryLength:
        return odd ? QColor(0x80, 0xCB, 0xC4) : QColor(0xB2, 0xDF, 0xDB);
    case TFieldKind::EntryCode:
        return odd ? QColor(0xE6, 0xEE, 0x9C) : QColor(0xF0, 0xF4, 0xC3);
    case TFieldKind::BitCount:
        return QColor(0xFF, 0xAB, 0x91);
    case TFieldKind::DataBytes:
        return QColor(0xBB, 0xDE, 0xFB);
    case TFieldKind::Padding:
        return QColor(0xCE, 0x93, 0xD8);
    case TFieldKind::Surplus:
        return QColor(0xE0, 0xE0, 0xE0);
    }
    return Qt::white;
}

QColor THexView::DamagedColor() {
    return QColor(0xE5, 0x39, 0x35);
}

QColor THexView::FieldColour(TFieldKind kind, int entry) const {
    return ViewColours::Fill(palette(), KindColor(kind, entry));
}

QColor THexView::DamagedFill() const {
    return ViewColours::Fill(palette(), DamagedColor());
}

QColor THexView::TextOn(const QColor& fill) const {
    return ViewColours::TextOn(palette(), fill);
}

// Field and hover indices belong to the old file, so both are reset before the repaint. The scroll
// ranges are computed here and on a resize, so bytes that change their length in place need
// another call.
void THexView::SetFile(const std::string* bytes, const HuffUnit::TFileAnatomy* anatomy) {
    FBytes = bytes;
    FAnatomy = anatomy;
    FSelected = -1;
    FHovered = -1;
    verticalScrollBar()->setValue(0);
    UpdateScrollBars();
    viewport()->update();
}

// The index is stored as given and paintEvent looks it up in Fields, so it must be -1 or an index
// of the current anatomy.
void THexView::SetSelected(int field) {
    FSelected = field;
    viewport()->update();
}

int THexView::RowHeight() const {
    return fontMetrics().height() + 4;
}

int THexView::CharWidth() const {
    return fontMetrics().horizontalAdvance(QLatin1Char('0'));
}

QSize THexView::sizeHint() const {
    const int rows = TextLeft() + kBytesPerRow * CharWidth() + kMargin;
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return {rows + bar + 2 * frameWidth(), QAbstractScrollArea::sizeHint().height()};
}

int THexView::HexLeft() const {
    return kMargin + 10 * CharWidth();
}

// Three characters a byte (two digits and a gap), then two characters of space. With characters 8
// pixels wide the hex cells begin at 6 + 80 = 86 and the characters at 86 + 384 + 16 = 486.
int THexView::TextLeft() const {
    return HexLeft() + kBytesPerRow * 3 * CharWidth() + 2 * CharWidth();
}

// Rounds up, so that a short last row counts: 33 bytes give (33 + 15) / 16 = 3 rows, an empty file
// none.
std::uint64_t THexView::RowCount() const {
    return FBytes ? (FBytes->size() + kBytesPerRow - 1) / kBytesPerRow : 0;
}

// The range ends where the last rows fill the view: 100 rows with 20 in sight scroll from 0 to 80.
// A viewport lower than one row still counts as one, which keeps the page step above zero.
void THexView::UpdateScrollBars() {
    const int visible = std::max(1, viewport()->height() / RowHeight());
    const auto rows = static_cast<std::int64_t>(RowCount());
    // One scroll step a row: a file of up to 2^31 rows (32 GB) fits the scroll bar's range.
    verticalScrollBar()->setRange(0, static_cast<int>(std::max<std::int64_t>(0, rows - visible)));
    verticalScrollBar()->setPageStep(visible);
    const int width = TextLeft() + kBytesPerRow * CharWidth() + kMargin;
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
}

void THexView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

// Gives the hex cell, not the character's. Scrolled to row 5, offset 100 lies in row 6, so it is
// drawn at row 1, column 4.
QRect THexView::ByteRect(std::uint64_t offset) const {
    if (!FBytes || offset >= FBytes->size()) {
        return {};
    }
    const auto row =
        static_cast<std::int64_t>(offset / kBytesPerRow) - verticalScrollBar()->value();
    // One more than the whole rows, for the row cut off at the bottom.
    const int visible = viewport()->height() / RowHeight() + 1;
    if (row < 0 || row >= visible) {
        return {};
    }
    const int column = static_cast<int>(offset % kBytesPerRow);
    return {HexLeft() + 3 * column * CharWidth() - horizontalScrollBar()->value(),
            kMargin + static_cast<int>(row) * RowHeight(), 3 * CharWidth(), RowHeight()};
}

// Scrolls no further than needed and leaves the horizontal position alone. One row less than fits
// is counted as visible, which makes up for the top margin: with 20 rows fitting, top 0 and row
// 30, the new top is 30 - 19 + 1 = 12.
void THexView::ShowOffset(std::uint64_t offset) {
    const auto row = static_cast<std::int64_t>(offset / kBytesPerRow);
    const int top = verticalScrollBar()->value();
    const int visible = std::max(1, viewport()->height() / RowHeight() - 1);
    if (row < top) {
        verticalScrollBar()->setValue(static_cast<int>(row));
    } else if (row >= top + visible) {
        verticalScrollBar()->setValue(static_cast<int>(row - visible + 1));
    }
}

std::int64_t THexView::OffsetAt(QPoint point) const {
    if (!FBytes) {
        return -1;
    }
    const int x = point.x() + horizontalScrollBar()->value();
    const int y = point.y() - kMargin;
    // Division rounds toward zero, so a point in the top margin would otherwise be taken for the
    // first row.
    if (y < 0) {
        return -1;
    }
    int column = -1;
    // A hex cell includes the gap after its digits, so the pointer meets no holes between bytes;
    // the offset column and the space before the characters give -1.
    if (x >= HexLeft() && x < HexLeft() + 3 * kBytesPerRow * CharWidth()) {
        column = (x - HexLeft()) / (3 * CharWidth());
    } else if (x >= TextLeft() && x < TextLeft() + kBytesPerRow * CharWidth()) {
        column = (x - TextLeft()) / CharWidth();
    }
    if (column < 0) {
        return -1;
    }
    const std::int64_t offset =
        (static_cast<std::int64_t>(y / RowHeight()) + verticalScrollBar()->value()) * kBytesPerRow +
        column;
    // The last row may be short, and the space below it holds no bytes.
    return offset < static_cast<std::int64_t>(FBytes->size()) ? offset : -1;
}

void THexView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().base());
    // Reset before the early return, so that a view without a file reports no painted rows.
    FPaintedRows = 0;
    if (!FBytes || !FAnatomy) {
        return;
    }
    // Shifts only sideways; rows are placed relative to the first one shown, which keeps y small
    // however far down the file is scrolled.
    painter.translate(-horizontalScrollBar()->value(), 0);
    const std::string& bytes = *FBytes;
    const int cw = CharWidth();
    const int rh = RowHeight();
    const int visible = viewport()->height() / rh + 1;
    const auto firstRow = static_cast<std::uint64_t>(verticalScrollBar()->value());
    const std::uint64_t lastRow = std::min<std::uint64_t>(RowCount(), firstRow + visible);
    const QString hexDigits = QStringLiteral("0123456789ABCDEF");
    for (std::uint64_t row = firstRow; row < lastRow; ++row) {
        ++FPaintedRows;
        const int y = kMargin + static_cast<int>(row - firstRow) * rh;
        painter.setPen(
            ViewColours::Readable(palette().placeholderText().color(), palette().base().color()));
        // Eight digits are the least width, so row 2 is labelled 00000020 and larger offsets grow
        // longer.
        painter.drawText(
            QRect(kMargin, y, 9 * cw, rh), Qt::AlignVCenter | Qt::AlignLeft,
            QStringLiteral("%1").arg(row * kBytesPerRow, 8, 16, QLatin1Char('0')).toUpper());
        for (int column = 0; column < kBytesPerRow; ++column) {
            const std::uint64_t offset = row * kBytesPerRow + static_cast<std::uint64_t>(column);
            if (offset >= bytes.size()) {
                break;
            }
            const int fieldIndex = FAnatomy->FieldAt(offset);
            // A byte in no field keeps this damaged fill if the anatomy is damaged, and gets the
            // plain background otherwise.
            QColor colour = DamagedFill();
            const HuffUnit::TFileField* field = nullptr;
            if (fieldIndex >= 0) {
                field = &FAnatomy->Fields[static_cast<std::size_t>(fieldIndex)];
                colour = FieldColour(field->Kind, field->Entry);
            } else if (!FAnatomy->Damaged()) {
                colour = palette().base().color();
            }
            const QRect hex(HexLeft() + 3 * column * cw, y, 3 * cw, rh);
            const QRect text(TextLeft() + column * cw, y, cw, rh);
            painter.fillRect(hex.adjusted(0, 1, -1, -1), colour);
            painter.fillRect(text.adjusted(0, 1, 0, -1), colour);
            // The padding bits' share of the last data byte, on its right, as they stand.
            if (field && field->Kind == TFieldKind::DataBytes && FAnatomy->PaddingBits > 0 &&
                offset + 1 == field->Offset + field->Length) {
                // In a cell 24 pixels wide, 3 padding bits take 23 * 3 / 8 = 8 pixels, ending
                // where the cell's own fill ends.
                const int share = static_cast<int>((hex.width() - 1) *
                                                   static_cast<int>(FAnatomy->PaddingBits) / 8);
                painter.fillRect(QRect(hex.right() - share, hex.top() + 1, share, hex.height() - 2),
                                 FieldColour(TFieldKind::Padding));
            }
            // Testing fieldIndex first keeps bytes without a field unframed while nothing is
            // selected, when both are -1. A selected padding field frames the byte at its offset
            // even where FieldAt gives that byte to the data.
            const bool picked =
                fieldIndex >= 0 &&
                (fieldIndex == FSelected ||
                 (FSelected >= 0 &&
                  FAnatomy->Fields[static_cast<std::size_t>(FSelected)].Kind ==
                      TFieldKind::Padding &&
                  offset == FAnatomy->Fields[static_cast<std::size_t>(FSelected)].Offset));
            if (picked) {
                painter.setPen(QPen(TextOn(colour), 2));
                painter.drawRect(hex.adjusted(1, 1, -2, -2));
            }
            // Unsigned, since a plain char may be negative from 0x80 on and would index hexDigits
            // below zero.
            const auto b = static_cast<unsigned char>(bytes[offset]);
            painter.setPen(TextOn(colour));
            painter.drawText(hex, Qt::AlignCenter, QString(hexDigits[b >> 4]) + hexDigits[b & 15]);
            painter.drawText(text, Qt::AlignCenter,
                             b >= 32 && b < 127 ? QString(QLatin1Char(static_cast<char>(b)))
                                                : QStringLiteral("·"));
        }
    }
}

// Reports a byte once, when the pointer enters it. Leaving the bytes emits nothing but is
// remembered, so coming back to the same byte is reported again.
void THexView::mouseMoveEvent(QMouseEvent* event) {
    const std::int64_t offset = OffsetAt(event->position().toPoint());
    if (offset != FHovered) {
        FHovered = offset;
        if (offset >= 0) {
            emit ByteHovered(static_cast<qulonglong>(offset),
                             FAnatomy->FieldAt(static_cast<std::uint64_t>(offset)));
        }
    }
    QAbstractScrollArea::mouseMoveEvent(event);
}

void THexView::mousePressEvent(QMouseEvent* event) {
    const std::int64_t offset = OffsetAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && offset >= 0) {
        emit ByteClicked(static_cast<qulonglong>(offset),
                         FAnatomy->FieldAt(static_cast<std::uint64_t>(offset)));
        return;
    }
    QAbstractScrollArea::mousePressEvent(event);
}
