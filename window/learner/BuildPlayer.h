// BuildPlayer: the tree window's mode "Stavba po krokoch", which replays the engine's build
// loop on the counts of the current coding, or on weights the learner typed, step by step,
// forward and back.
//
// The picture of a step: the frequency list as the step found it, as a row of leaves with the
// head on the left, and below it the forest as the step left it, each root's tree in the
// engine's tidy layout, side by side in the forest's order. The list elements the step took
// and the trees it joined are lit, the root it made is marked, and the step's sentence stands
// under the picture. Position 0 of the timeline is the list before the first step; position k
// shows step k; the last position shows the finished tree with its codes. Every picture is
// made afresh from the engine's record (TBuildRecord), so going back shows exactly what was
// shown there before.
//
// Beside the picture, the build loop in a few lines, the lines of the step shown lit (its test
// and its action); with the comparison on, the textbook procedure's lines under them, lit the
// same way. With the textbook comparison on, a second picture beside the first shows the
// textbook procedure at the same step: both procedures take one step fewer than there are byte
// values, so one timeline serves both.
//
// The controls, their texts and their bindings are in BuildPlayer.ui; the timeline's buttons,
// slider, speed and keys are a TStepTimeline (StepTimeline.h).
#pragma once

#include "BuildSteps.h"
#include "CurrentCoding.h"
#include "Handouts.h"
#include "HuffUnit.h"
#include "StepTimeline.h"
#include "TreeScene.h"
#include "ui_BuildPlayer.h"

#include <QTextBrowser>
#include <QWidget>

#include <cstdint>
#include <vector>

// The laid-out trees of one record: each root's tree is laid out once, the first time it is
// drawn, and read from here whenever a step shows it again (trees never change once made).
// Each node takes the room its labels need, so a tree is laid out apart for the finished
// picture, whose leaves read their codes as well.
class TForestLayouts {
public:
    struct TTree {
        // The pool's nodes in pre-order, '0' side first, and the layout of node i at [i].
        std::vector<std::int32_t> Nodes;
        std::vector<std::int32_t> Parent; // index into Nodes, -1 for the root
        std::vector<char> Bit;            // '0' or '1' on the edge from the parent, 0 for none
        std::vector<double> X;
        std::vector<std::int32_t> Y;
        double Width = 0;
    };

    void Reset(const HuffUnit::TBuildRecord* record);
    // The tree of root, its leaves labelled with their codes from codes when it is given (the
    // record's own codes, the same at every ask).
    const TTree& Of(std::int32_t root, const HuffUnit::TAString* codes);

    // How a node of the record reads in the picture: its shape and labels, no place yet.
    static TSceneNode Label(const HuffUnit::TBuildNode& node, const HuffUnit::TAString* codes);

private:
    const HuffUnit::TBuildRecord* FRecord = nullptr;
    // Without codes at [0], with them at [1].
    std::vector<TTree> FTrees[2];
    std::vector<bool> FDone[2];
};

// The picture of a build, which the page "Precvičovanie" draws as this page does.
// A count as a leaf shows it: "5×".
QString CountLine(std::int32_t count);
// The rule in bold, then the sentence, then, finished, what the finished tree shows.
void ShowSentence(QTextBrowser& box, const QString& rule, const QString& sentence, bool finished);
// The forest of roots drawn from laid-out trees, side by side from the left, their top row at
// top. Appends to nodes; gives the scene index of newNode, or -1 when it is not drawn. Leaves
// show their codes from codes when it is given.
int AddForest(TForestLayouts& layouts, const HuffUnit::TBuildRecord& record,
              const std::vector<std::int32_t>& roots, double top, std::int32_t newNode,
              const HuffUnit::TAString* codes, std::vector<TSceneNode>& nodes);
// The picture of position of record's timeline: the list as the step found it in a row (the
// list before the first step at position 0), the forest as it left it below, the elements it
// took in lit, the index of its new root in marked (-1 at position 0), the leaves with their
// codes at the last position.
struct TBuildPicture {
    std::vector<TSceneNode> Nodes;
    std::vector<int> Lit;
    int Marked = -1;
};
TBuildPicture BuildPicture(TForestLayouts& layouts, const HuffUnit::TBuildRecord& record,
                           int position);
// The bold heading of a step's sentence: its rule, or the start before the first step (null).
QString StepHeading(const HuffUnit::TBuildStep* step);
// The frames of a build on paper: one a position of the timeline, its picture with the heading
// and sentence the page shows there, then the code table. None for a record without steps.
std::vector<THandoutFrame> BuildHandoutFrames(const HuffUnit::TBuildRecord& record);
// Shows nodes in scene, the children of marked lit with their edges, and marked ringed; lit
// adds nodes of its own (the list elements used).
void Show(TTreeScene& scene, std::vector<TSceneNode> nodes, int marked, std::vector<int> lit);

class TBuildPlayer : public QWidget, public Ui::TBuildPlayer {
    Q_OBJECT
public:
    // Where the picture puts things: the list's row, the forest's top row (the textbook
    // picture, which has no list, starts its forest at kListRow), and the gap between two trees
    // of the forest, in layout columns.
    static constexpr double kListRow = 0;
    static constexpr double kForestRow = 1.5;
    static constexpr double kTreeGap = 0.5;

    // Replays the build of coding's counts. Whenever the coding changes, the player goes back
    // to showing the coding, from its start; it builds the record when it is shown.
    explicit TBuildPlayer(const TCurrentCoding& coding, QWidget* parent = nullptr);

    // The timeline: positions 0 to StepCount().
    int Position() const { return static_cast<int>(FTimeline->Position()); }
    int StepCount() const { return static_cast<int>(FRecord.Steps.size()); }
    bool Playing() const { return FTimeline->Playing(); }
    bool ShowsTypedWeights() const { return FTyped; }

    const TTreeScene& Scene() const { return FScene; }
    const TTreeScene& TextbookScene() const { return FTextbookScene; }

    // The build shown, for paper: a frame a position of the timeline (its picture, heading and
    // sentence), then the code table. Empty with nothing to build.
    THandout Handout();

public slots:
    void ButtonZostavitClick();
    void RadioZdrojChange();
    void CheckUcebnicaChange();

protected:
    void showEvent(QShowEvent* event) override;
    // Playing stops while the page is out of sight: another page, or the window closed.
    void hideEvent(QHideEvent* event) override;

private:
    void CodingChange();
    // Builds the records of the shown counts and shows position 0.
    void Rebuild();
    // Draws the timeline's position.
    void ShowPosition();
    void DrawOurs();
    void DrawTextbook();
    // The bold heading of a step's sentence: its rule, or the start before the first step.
    QString RuleHeading(const HuffUnit::TBuildStep* step) const;
    void FillStatistics();

    const TCurrentCoding& FCoding;
    // The counts of the coding and its table; the typed weights once read.
    HuffUnit::TFrequencies FCodingCounts{};
    HuffUnit::TAString FCodingCodes;
    HuffUnit::TFrequencies FTypedCounts{};
    bool FTyped = false;
    // Set until the shown counts have been built.
    bool FStale = true;

    HuffUnit::TBuildRecord FRecord;
    HuffUnit::TBuildRecord FTextbook;
    TForestLayouts FLayouts;
    TForestLayouts FTextbookLayouts;
    TStepTimeline* FTimeline = nullptr;

    TTreeScene FScene;
    TTreeScene FTextbookScene;
};
