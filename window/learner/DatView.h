// DatView: the tree window's mode "Súbor .dat", the anatomy of the encoded file of the current
// coding: the bytes "Ulož zakódovaný text" writes for it (for a coding opened from a file, the
// same table and bits written anew), in a THexView, each field in its colour and named in the
// legend; for a coding just opened from a file, that file's own bytes, as long as they still
// hold that coding, introduced as that file (a file of no codes and no bits too). Pointing at a
// byte or clicking it explains its field in one Slovak sentence and lights what it describes: the
// leaf of an entry's byte in the tree beside, all leaves for the number of codes, the bits of the
// bit string a data byte holds. A summary sets the bytes of header, data and padding against the
// text's size.
//
// The tree is the tree window's own drawing, node for node, zoomed by the same row of buttons
// as the other pages' trees and opened at a legible size at each new coding. The file is made and
// described only when the mode is shown, and only the rows in sight are painted. Controls and texts
// are in DatView.ui.
#pragma once

#include "CodeTree.h"
#include "CurrentCoding.h"
#include "FileAnatomy.h"
#include "TreeDrawing.h"
#include "TreeScene.h"
#include "ui_DatView.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TDatView : public QWidget, public Ui::TDatView {
    Q_OBJECT
public:
    // Describes the encoded file of coding beside the tree drawing gives, whenever the coding
    // changes; it makes and describes the file only when it is shown.
    TDatView(const TCurrentCoding& coding, TTreeDrawingSource drawing, QWidget* parent = nullptr);

    const std::string& Bytes() const { return FBytes; }
    const HuffUnit::TFileAnatomy& Anatomy() const { return FAnatomy; }
    const TTreeScene& Scene() const { return FScene; }

    // The name of the field that byte offset belongs to, as the explanation begins with it.
    std::string FieldName(std::uint64_t offset) const;

public slots:
    void ViewHexHover(qulonglong offset, int field);
    void ViewHexClick(qulonglong offset, int field);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FillLegend();
    void CodingChange();
    void Rebuild();
    // The bytes of the file the coding was opened from, while they still hold the coding; empty
    // otherwise.
    std::string OpenedBytes() const;
    void Explain(std::uint64_t offset, int field);

    const TCurrentCoding& FCoding;
    TTreeDrawingSource FDrawing;
    // The introduction of the bytes a save writes, as DatView.ui words it.
    QString FWrittenIntro;
    std::array<int, 256> FLeafOf{};
    bool FStale = true;

    std::string FBytes;
    HuffUnit::TFileAnatomy FAnatomy;
    TTreeScene FScene;
};
