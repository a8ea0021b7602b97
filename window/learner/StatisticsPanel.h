// StatisticsPanel: the tree window's box "Štatistika", the figures of one coding as the learner
// reads them: sizes, entropy, code lengths and the two yardsticks (a fixed-length code and the
// textbook Huffman code), with a sentence under them where a figure would puzzle (a file larger
// than its text, an efficiency of 0 %, bits a file's decoding drops). It shows what it is handed
// and reads nothing itself.
//
// Its labels and their captions are in StatisticsPanel.ui.
#pragma once

#include "Statistics.h"
#include "ui_StatisticsPanel.h"

#include <QGroupBox>

class TStatisticsPanel : public QGroupBox, public Ui::TStatisticsPanel {
    Q_OBJECT
public:
    explicit TStatisticsPanel(QWidget* parent = nullptr);

    // Shows the figures of a coding.
    void Show(const HuffUnit::TStatistics& s);
    // No coding: a dash for every figure, and no note.
    void Clear();
};
