// The page "Precvičovanie" on paper: a worksheet of the exercise shown and its answer key.
#include "CodeTreeScene.h"
#include "PracticePage.h"
#include "PracticeSentences.h"

#include "BuildSteps.h"
#include "ExerciseCheck.h"
#include "Platform.h"

#include <memory>

using HuffUnit::TExerciseKind;

namespace {

// Rows of grid a task leaves for the learner's own work: a forest to draw, or a few lines.
constexpr int kForestGridRows = 9;
constexpr int kAnswerGridRows = 3;

QStringList Lines(const std::string& text) {
    return FromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

THandout TPracticePage::Handout() const {
    const HuffUnit::TExercise& e = FExercise;
    THandout handout;
    handout.Title = tr("Pracovný list: %1").arg(FromUtf8(Words::ExerciseKindWords(e.Kind)));
    handout.Source = FromUtf8(Words::ExerciseTitle(e.Seed)) + QStringLiteral(" · ") +
                     FromUtf8(Words::ExerciseRulesWords(e.Rules));
    // A code table comes of the tree: its answer shows the build as the build's does.
    const bool build = e.Kind == TExerciseKind::Build || e.Kind == TExerciseKind::Codes;
    const HuffUnit::TBuildRecord record = !build ? HuffUnit::TBuildRecord{}
                                          : e.Rules == HuffUnit::TExerciseRules::Textbook
                                              ? HuffUnit::RecordTextbookBuild(e.Counts)
                                              : HuffUnit::RecordBuild(e.Counts);
    // The task: what the exercise gives, then room for the answer.
    THandoutFrame task;
    // The exercise's first line (its number, kind and rules) is the page's title and source.
    QStringList given = Lines(Words::ExerciseText(e));
    if (!given.isEmpty()) {
        given.removeFirst();
    }
    task.Html = HandoutParagraphs(tr("Zadanie"), given);
    std::vector<THandoutFrame> taskFrames{task};
    // The code table to fill in, a row a symbol, under the room for the tree.
    THandoutFrame blank;
    if (e.Kind == TExerciseKind::Codes && !record.Steps.empty()) {
        blank.Html = HandoutCodeTable(record.Steps.front().List, nullptr);
    }
    THandoutFrame room;
    room.GridRows = build ? kForestGridRows : kAnswerGridRows;
    if (build) {
        // The frequency list as the build's start draws it.
        std::vector<THandoutFrame> start = BuildHandoutFrames(HuffUnit::RecordBuild(e.Counts));
        if (!start.empty()) {
            room.Draw = std::move(start.front().Draw);
        }
    } else if (e.Kind == TExerciseKind::Decode) {
        const HuffUnit::TCodeTree tree = HuffUnit::BuildCodeTree(e.Codes, &e.Counts);
        auto nodes = std::make_shared<std::vector<TSceneNode>>(CodeTreeSceneNodes(tree));
        room.Draw = [nodes](TTreeScene& scene) { scene.SetNodes(*nodes); };
    }
    taskFrames.push_back(std::move(room));
    if (!blank.Html.isEmpty()) {
        taskFrames.push_back(std::move(blank));
    }
    handout.Sections.push_back(std::move(taskFrames));
    // The answer key.
    THandoutFrame answer;
    answer.Html = HandoutParagraphs(tr("Riešenie"), Lines(HuffUnit::ModelAnswer(e)));
    std::vector<THandoutFrame> answerFrames{answer};
    for (THandoutFrame& frame : BuildHandoutFrames(record)) {
        answerFrames.push_back(std::move(frame));
    }
    handout.Sections.push_back(std::move(answerFrames));
    return handout;
}
