// PracticePage: the tree window's page "Precvičovanie". The learner picks an exercise by its
// number, kind, rules and level, answers it, and is told at once whether the answer is right
// and, when not, which rule it broke or where it first goes wrong, in the sentences
// huffkod-cli check writes. The build exercise is drawn as "Stavba po krokoch" draws a step:
// the frequency list in a row, the forest below; the learner clicks two elements (or selects
// them in the list beside it) to merge them. The page keeps a score while the window is open:
// the exercises answered right at the first try, out of those tried. A decoding exercise draws
// its code table's tree beside the answer, as the other pages draw a tree of codes; the bits of
// the first wrong symbol light their path there. The model answer of a build or a decoding plays
// on "Stavba po krokoch" or "Dekódovanie po krokoch".
//
// The controls, their texts and their bindings are in PracticePage.ui.
#pragma once

#include "BuildPlayer.h"
#include "CodeTree.h"
#include "DecodePlayer.h"
#include "ExerciseCheck.h"
#include "Exercises.h"
#include "Handouts.h"
#include "TreeScene.h"
#include "ui_PracticePage.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class TPracticePage : public QWidget, public Ui::TPracticePage {
    Q_OBJECT
public:
    explicit TPracticePage(QWidget* parent = nullptr);

    const HuffUnit::TExercise& Exercise() const { return FExercise; }
    const TTreeScene& Scene() const { return FScene; }
    // The tree of the decoding exercise's codes; empty for the other kinds.
    const TTreeScene& CodeScene() const { return FCodeScene; }
    // The element each node of the picture stands for (a tree's nodes all stand for the tree).
    const std::vector<HuffUnit::TBuildPick>& PickOfNode() const { return FPickOf; }
    int RightAtFirstTry() const { return FRight; }
    // The exercise on paper: its task on the first page (with the weights in a row and an
    // empty grid for a build, the code table's tree for a decoding), the model answer from
    // the next (for a build, its steps as "Stavba po krokoch" shows them).
    THandout Handout() const;
    int Tried() const { return FTried; }

signals:
    // The model answer of a build: its weights in the typed form, for "Stavba po krokoch" to
    // build and play, with the textbook procedure beside it when textbook is true.
    void PlayBuild(const QString& weights, bool textbook);
    // The model answer of a decoding: its table and bits, for "Dekódovanie po krokoch" to play.
    void PlayDecode(const TGivenDecoding& given);

public slots:
    void ButtonDalsieClick();
    void ButtonSpojitClick();
    void ButtonKrokClick();
    void ButtonSkontrolovatClick();
    void ButtonRiesenieClick();

protected:
    // Ctrl+Enter in the answer checks it; Enter alone starts a new line there.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The choices of an exercise in one row while it is not too wide, in two at a larger
    // text.
    void FitToText();
    void NewExercise();
    void ShowExercise(std::int64_t markFrom = -1, std::int64_t markTo = -1);
    void DrawBuild(std::int32_t newNode);
    void DrawCodeTree();
    // Lights the path the bits [from, to) of the exercise's bit string walk; -1 for none.
    void LightCodePath(std::int64_t from, std::int64_t to);
    void ViewCvicenieNodeClick(int node);
    // Tries the step of picks; heading is what a right step is shown under.
    void TryPicks(const std::vector<HuffUnit::TBuildPick>& picks, const char* heading);
    void ShowVerdict(const QString& heading, const QString& sentence);
    // Lights the characters [from, to) of the answer, where it first goes wrong; -1 for none.
    void MarkAnswer(int from, int to);
    // Counts the exercise as tried, once, and as right when right is true at that first try.
    void Score(bool right);
    void ShowScore();

    HuffUnit::TExercise FExercise;
    std::optional<HuffUnit::TBuildPractice> FBuild;
    TTreeScene FScene;
    TForestLayouts FLayouts;
    TTreeScene FCodeScene;
    HuffUnit::TCodeTree FCodeTree;
    std::vector<HuffUnit::TBuildPick> FPickOf;
    // The elements of ListPrvky's rows, in order.
    std::vector<HuffUnit::TBuildPick> FRows;
    // Whether the exercise counts already, and whether a build went wrong or was helped.
    bool FCounted = false;
    bool FHelped = false;
    int FRight = 0;
    int FTried = 0;
    // The second row of the exercise's choices, empty while they fit in one.
    QHBoxLayout* FSecondRow = nullptr;
};
