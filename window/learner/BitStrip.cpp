/*
 * Draws a row of cells around a read position in a bit string, with the decoded bytes named
 * beneath, and turns a left click into a cell index. The setters only store their value and ask
 * for a repaint; nothing about the geometry is kept. Painting and hit testing both derive it
 * afresh from the width, font, cell count and position, through ShownCount, FirstShown and
 * BitRect, so they agree on where a bit lies. SetSteps sets the position back to 0, so a caller
 * sets the position after it.
 */
#include "BitStrip.h"

#include "LearnerAccess.h"
#include "ViewColours.h"

#include "ByteNames.h"
#include "Platform.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

using HuffUnit::ByteName;

namespace {

constexpr int kMargin = 4;

} // namespace

TBitStrip::TBitStrip(QWidget* parent) : QWidget(parent) {
    LearnerAccess::Install();
    // The height stays at the two rows of sizeHint; extra width goes into more cells, not wider
    // ones.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMouseTracking(false);
    setCursor(Qt::PointingHandCursor);
}

void TBitStrip::SetSteps(const HuffUnit::TDecodeSteps* steps) {
    // The position restarts because the old one may lie past the end of the new bit string. The
    // padding is left as it was, so a caller that changes the steps sets the matching padding too.
    FSteps = steps;
    FPosition = 0;
    update();
}

void TBitStrip::SetPadding(const std::string& padding) {
    FPadding = padding;
    update();
}

std::size_t TBitStrip::CellCount() const {
    return FSteps ? FSteps->BitCount() + FPadding.size() : 0;
}

void TBitStrip::SetPosition(std::size_t read) {
    // Clamped to the bits alone, without the padding: with 20 bits, a position of 25 becomes 20.
    // FirstShown and the cursor rely on this range.
    FPosition = FSteps ? std::min(read, FSteps->BitCount()) : 0;
    update();
}

int TBitStrip::CellWidth() const {
    return fontMetrics().horizontalAdvance(QLatin1Char('0')) + 8;
}

int TBitStrip::CellHeight() const {
    return fontMetrics().height() + 8;
}

QSize TBitStrip::sizeHint() const {
    return {40 * CellWidth(), 2 * CellHeight() + 2 * kMargin};
}

QSize TBitStrip::minimumSizeHint() const {
    return {8 * CellWidth(), 2 * CellHeight() + 2 * kMargin};
}

std::size_t TBitStrip::ShownCount() const {
    if (!FSteps) {
        return 0;
    }
    // At least one cell, even in a strip narrower than its margins, where a negative quotient
    // would turn into a huge unsigned number. A width of 208 with cells of 15 gives 200 / 15 = 13
    // cells.
    const auto fit = static_cast<std::size_t>(std::max(1, (width() - 2 * kMargin) / CellWidth()));
    return std::min(fit, CellCount());
}

std::size_t TBitStrip::FirstShown() const {
    if (!FSteps) {
        return 0;
    }
    const std::size_t shown = ShownCount();
    const std::size_t half = shown / 2;
    // Keeps the position in the middle except near the ends. With 60 cells, 20 of them shown,
    // position 50 starts the row at 40; position 57 would start it at 47 but is held at 60 - 20 =
    // 40, so the row stays full. The subtraction cannot wrap, since ShownCount is at most
    // CellCount.
    const std::size_t first = FPosition > half ? FPosition - half : 0;
    return std::min(first, CellCount() - shown);
}

QRect TBitStrip::BitRect(std::size_t bit) const {
    const std::size_t first = FirstShown();
    if (!FSteps || bit < first || bit >= first + ShownCount()) {
        return {};
    }
    return {kMargin + static_cast<int>(bit - first) * CellWidth(), kMargin, CellWidth(),
            CellHeight()};
}

void TBitStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    // An empty bit string stops here: further down, BitCount() - 1 would wrap around.
    if (!FSteps || FSteps->BitCount() == 0) {
        return;
    }
    const HuffUnit::TDecodeSteps& steps = *FSteps;
    const std::size_t first = FirstShown();
    const std::size_t end = first + ShownCount();
    const HuffUnit::TDecodeState state = steps.StateAfter(FPosition);
    // The remainder is shown as dropped once the decoding knows it is: at the end, or once
    // nothing can match any more.
    const bool remainderKnown = FPosition == steps.BitCount() || state.Dead;
    const std::string& bits = steps.Bits();
    const ViewColours::TViewPalette colours = ViewColours::TViewPalette::Of(palette());
    // The codes in sight, one after the other from the one the first bit belongs to; the
    // parity of a code's index picks its shade.
    HuffUnit::TDecodedCode code = steps.CodeOf(std::min(first, steps.BitCount() - 1));
    // Counting from the start of the text, not from the first cell in sight, lets a code keep its
    // shade while the row scrolls.
    std::size_t index = steps.StateAfter(code.Begin).Decoded;
    const QFontMetrics metrics = fontMetrics();
    // The second test matters when a single cell is in sight and everything is read: first then
    // equals BitCount, the cell is padding, and no code is to be drawn.
    while (code.Begin < end && first < steps.BitCount()) {
        const bool remainder = code.Begin >= steps.RemainderBegin();
        // A code may begin left of the row or end right of it; only its visible part is drawn, and
        // its name is centred under that part.
        const std::size_t from = std::max(code.Begin, first);
        const std::size_t to = std::min(code.End, end);
        const QRect span = BitRect(from).united(BitRect(to - 1));
        for (std::size_t bit = from; bit < to; ++bit) {
            const QRect cell = BitRect(bit);
            QColor shade = colours.Ground;
            // The order of the tests counts. A known remainder wins even over bits not yet read;
            // then come whole codes, then the part read of an unfinished one. For a code over bits
            // 10 to 13 at position 12, bits 10 and 11 are lit and 12 and 13 keep the ground
            // colour.
            if (remainder && remainderKnown) {
                shade = colours.Remainder;
            } else if (bit < FPosition && code.End <= FPosition) {
                shade = colours.CodeShade[index % 2];
            } else if (bit < FPosition) {
                shade = colours.Reading;
            }
            // One pixel less on the right leaves a line of the background between neighbouring
            // cells.
            painter.fillRect(cell.adjusted(0, 0, -1, 0), shade);
            painter.setPen(bit < FPosition ? ViewColours::TextOn(palette(), shade) : colours.Faint);
            const char c = bits[bit];
            painter.drawText(cell, Qt::AlignCenter,
                             c == '0' || c == '1'
                                 ? QString(QLatin1Char(c))
                                 : FromUtf8(ByteName(static_cast<std::uint8_t>(c))).left(1));
        }
        // Under a code: the byte it gave once read, or that the remainder is dropped.
        QRect below(span.left(), span.bottom() + 1, span.width(), CellHeight());
        painter.setPen(colours.Text);
        if (remainder && remainderKnown) {
            // Nothing follows the remainder, so its note may reach past its bits.
            const QString note = tr("zvyšok, zahodí sa");
            below.setRight(std::max(below.right(), below.left() + metrics.horizontalAdvance(note)));
            painter.drawText(below, Qt::AlignLeft | Qt::AlignVCenter, note);
        } else if (!remainder && code.End <= FPosition) {
            painter.drawLine(below.left() + 1, below.top() + 2, below.right() - 1, below.top() + 2);
            painter.drawText(
                below, Qt::AlignCenter,
                metrics.elidedText(FromUtf8(ByteName(code.Symbol)), Qt::ElideRight, below.width()));
        }
        // The remainder is the last stretch, and CodeOf must not be asked for a code starting at
        // the end of the bits.
        if (remainder || code.End >= steps.BitCount()) {
            break;
        }
        code = steps.CodeOf(code.End);
        ++index;
    }
    // The cursor is painted after the padding so that it lies on top where both meet, at the end
    // of the bits.
    PaintPadding(painter);
    // The cursor: between the bits read and the next one.
    const int x = kMargin + static_cast<int>(FPosition - first) * CellWidth();
    painter.fillRect(QRect(x - 1, kMargin - 2, 3, CellHeight() + 4), colours.Cursor);
}

void TBitStrip::PaintPadding(QPainter& painter) const {
    // Needs FSteps set, which paintEvent has checked. Padding cells are numbered on from the bits:
    // after 21 bits, a padding of three characters takes cells 21 to 23, and subtracting begin
    // gives its indices 0 to 2.
    const std::size_t begin = FSteps->BitCount();
    const std::size_t first = std::max(FirstShown(), begin);
    const std::size_t end = FirstShown() + ShownCount();
    if (FPadding.empty() || first >= end) {
        return;
    }
    const ViewColours::TViewPalette colours = ViewColours::TViewPalette::Of(palette());
    for (std::size_t bit = first; bit < end; ++bit) {
        const QRect cell = BitRect(bit);
        painter.fillRect(cell.adjusted(0, 0, -1, 0),
                         QBrush(colours.PaddingHatch, Qt::BDiagPattern));
        painter.setPen(colours.Faint);
        painter.drawText(cell, Qt::AlignCenter, QString(QLatin1Char(FPadding[bit - begin])));
    }
    // Nothing follows the padding, so its note may reach past its cells.
    const QRect span = BitRect(first).united(BitRect(end - 1));
    const QString note = tr("výplň, nedekóduje sa");
    QRect below(span.left(), span.bottom() + 1, span.width(), CellHeight());
    below.setRight(std::max(below.right(), below.left() + fontMetrics().horizontalAdvance(note)));
    // Padding at the strip's right end (a large text leaves few cells a row): the note ends at
    // the strip's edge and reaches back over the bits before, rather than being cut.
    const int edge = width() - 1 - kMargin;
    if (below.right() > edge) {
        // In a strip 400 wide the edge is 395, and a note reaching from 350 to 499 moves to 246 to
        // 395. The left side is then held at the margin, and whatever still does not fit is
        // elided.
        below.moveRight(std::max(edge, span.right()));
        below.setLeft(std::max(below.left(), kMargin));
    }
    painter.setPen(colours.Faint);
    painter.drawText(below, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(note, Qt::ElideRight, below.width()));
}

void TBitStrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !FSteps) {
        return QWidget::mousePressEvent(event);
    }
    // Only the upper row reacts, not the names below. Padding cells are included, so the reported
    // index can be BitCount or more.
    const std::size_t first = FirstShown();
    for (std::size_t bit = first; bit < first + ShownCount(); ++bit) {
        if (BitRect(bit).contains(event->position().toPoint())) {
            emit BitClicked(bit);
            return;
        }
    }
}
