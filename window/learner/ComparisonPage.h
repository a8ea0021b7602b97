// ComparisonPage: the tree window's page "Porovnanie kódov", every construction of a prefix code
// (Constructions.h) made from the current coding's counts: one row each with its total, average
// and largest length, Kraft sum, whether it is a shortest code, its .dat header against one that
// stored only the code lengths, and a sentence on why it is longer than the shortest; a table of
// every symbol's code in each; the tree of the row chosen beside this program's tree, both in
// the tree window's layout; and the limit L of the length-limited code, whose row follows it.
//
// The constructions are made only when the page is shown. Controls and texts are in
// ComparisonPage.ui.
#pragma once

#include "Constructions.h"
#include "CurrentCoding.h"
#include "TreeScene.h"
#include "ui_ComparisonPage.h"

#include <QWidget>

#include <vector>

class TComparisonPage : public QWidget, public Ui::TComparisonPage {
    Q_OBJECT
public:
    explicit TComparisonPage(const TCurrentCoding& coding, QWidget* parent = nullptr);

    // In the order of HuffUnit::kConstructionKinds, as the rows stand; empty without a coding.
    const std::vector<HuffUnit::TConstruction>& Constructions() const { return FConstructions; }
    // The row whose tree is drawn beside this program's.
    int Chosen() const { return FChosen; }
    const TTreeScene& ProgramScene() const { return FProgramScene; }
    const TTreeScene& ChosenScene() const { return FChosenScene; }

public slots:
    void TableKonstrukcieSelect();
    void SpinDlzkaChange(int limit);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CodingChange();
    void Rebuild();
    void FillRow(int row);
    void FitRows();
    void FillCodes();
    void DrawChosen();
    void ShowLimited();

    const TCurrentCoding& FCoding;
    bool FStale = true;
    std::vector<HuffUnit::TConstruction> FConstructions;
    std::int64_t FShortest = 0;
    int FChosen = 1;
    TTreeScene FProgramScene;
    TTreeScene FChosenScene;
};
