// TBitStrip: the bit string of a decoding as one row of cells, for the mode "Dekódovanie po
// krokoch". The cursor stands between the bits read and those not yet read; the codes already
// recognised are shaded by turns and named below by their byte, the code being read is lit,
// and once the decoding has reached its end or nothing can match any more, the remainder is
// marked as dropped. Only the cells in sight are painted, found from the decoding's code
// boundaries, so a book's bit string scrolls as fast as a short one; the row follows the
// cursor, keeping it in the middle. A click on a bit reports it. After the last bit, the padding
// of the encoded file's last byte stands in cells of its own, greyed and named as padding: it
// is never read.
#pragma once

#include "DecodeSteps.h"

#include <QWidget>

#include <cstddef>

class TBitStrip : public QWidget {
    Q_OBJECT
public:
    explicit TBitStrip(QWidget* parent = nullptr);

    // steps is not owned and must outlive its use here; nullptr shows nothing.
    void SetSteps(const HuffUnit::TDecodeSteps* steps);
    const HuffUnit::TDecodeSteps* Steps() const { return FSteps; }
    // The bits ('0' or '1') that pad the last data byte past the bit string; empty for none.
    void SetPadding(const std::string& padding);
    const std::string& Padding() const { return FPadding; }
    // The number of bits read, 0 to the bit count.
    void SetPosition(std::size_t read);
    std::size_t Position() const { return FPosition; }

    // The first bit in sight and how many are; the cell of a bit, empty when out of sight.
    std::size_t FirstShown() const;
    std::size_t ShownCount() const;
    QRect BitRect(std::size_t bit) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A click on bit (counted from 0).
    void BitClicked(qulonglong bit);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int CellWidth() const;
    int CellHeight() const;
    // The cells of the row: the bits, then the padding.
    std::size_t CellCount() const;
    void PaintPadding(QPainter& painter) const;

    const HuffUnit::TDecodeSteps* FSteps = nullptr;
    std::string FPadding;
    std::size_t FPosition = 0;
};
