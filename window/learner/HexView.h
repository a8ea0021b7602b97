// THexView: the bytes of an encoded file, sixteen to a row in hexadecimal with their
// characters beside them, each byte in the colour of its field (FileAnatomy.h), for the tree
// window's mode "Súbor .dat". Only the rows in sight are painted, each byte's field found by
// its offset, so a book-sized file is shown as fast as a short one. The padding bits of the
// last data byte take their share of its cell in the padding's colour; the bytes past the
// sound part of a damaged file are drawn as damaged. Hovering over a byte and clicking it
// report its field; the field picked stays framed.
#pragma once

#include "FileAnatomy.h"

#include <QAbstractScrollArea>
#include <QColor>

#include <cstdint>
#include <string>

class THexView : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int kBytesPerRow = 16;

    explicit THexView(QWidget* parent = nullptr);

    // The colour of a field of kind in entry (entries alternate between two shades), and of
    // the bytes a damaged file holds past its sound part.
    static QColor KindColor(HuffUnit::TFieldKind kind, int entry = 0);
    static QColor DamagedColor();
    // The same as drawn under this view's palette (ViewColours.h), and the text on it.
    QColor FieldColour(HuffUnit::TFieldKind kind, int entry = 0) const;
    QColor DamagedFill() const;
    QColor TextOn(const QColor& fill) const;

    // bytes and anatomy are not owned and must outlive their use here; nullptr shows nothing.
    void SetFile(const std::string* bytes, const HuffUnit::TFileAnatomy* anatomy);
    const std::string* Bytes() const { return FBytes; }
    const HuffUnit::TFileAnatomy* Anatomy() const { return FAnatomy; }
    // Frames field (an index into the anatomy's fields), -1 for none.
    void SetSelected(int field);
    int Selected() const { return FSelected; }

    // Scrolls the byte at offset into sight; its cell in the viewport's coordinates, empty
    // while it is out of sight or past the file.
    void ShowOffset(std::uint64_t offset);
    QRect ByteRect(std::uint64_t offset) const;
    // The byte under a point of the viewport, -1 for none.
    std::int64_t OffsetAt(QPoint point) const;
    // The rows painted the last time, for a view that must never paint more than it shows.
    int PaintedRows() const { return FPaintedRows; }
    // As wide as a row of sixteen bytes with their characters and the scroll bar: the splitter
    // beside it gives the rest of its width to the tree, where more room shows more.
    QSize sizeHint() const override;

signals:
    // The byte at offset, of field (-1 past every field), was pointed at or clicked.
    void ByteHovered(qulonglong offset, int field);
    void ByteClicked(qulonglong offset, int field);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void UpdateScrollBars();
    std::uint64_t RowCount() const;
    int RowHeight() const;
    int CharWidth() const;
    // Where the hex cells and the characters begin, in pixels from the left.
    int HexLeft() const;
    int TextLeft() const;

    const std::string* FBytes = nullptr;
    const HuffUnit::TFileAnatomy* FAnatomy = nullptr;
    int FSelected = -1;
    int FPaintedRows = 0;
    std::int64_t FHovered = -1;
};
