// LearnerAccess: what a screen reader learns of the learner's own views (ViewAccess.h has the
// mechanism and the bit string box):
//   - a tree view (TTreeView) is a tree whose items are the drawn nodes, each named as
//     Words::LeafName / InnerNodeName say, selected when it is the selected node, focused when
//     the keyboard is on it, with the lit path and a build step's new root in its description;
//   - the hex view of "Súbor .dat" is a list of its rows, each named by its offset, its bytes
//     and the fields they belong to, the rows of the picked field selected;
//   - the bit strip of a decoding is a text whose caret is the place of the step.
// A player's step sentence is announced when the step changes (AnnounceStep).
#pragma once

#include <QString>

class QWidget;
class TTreeView;

namespace LearnerAccess {

// Installs the factory of the learner's views; once is enough, more do nothing.
void Install();

// Tells a reader that box now says sentence: the box takes it as its description and raises
// the events a reader speaks a changed description and an alert at.
void AnnounceStep(QWidget* box, const QString& sentence);

// Tells a reader that the keyboard moved to node of view, or that the selection changed.
void NodeFocused(TTreeView* view, int node);
void NodeSelected(TTreeView* view, int node);

} // namespace LearnerAccess
