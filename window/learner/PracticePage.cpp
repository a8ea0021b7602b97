/*
 * Runs an interactive practice page that makes Huffman exercises, takes the learner's answer and
 * keeps a score across exercises. A change of a choice leads to NewExercise, which replaces
 * FExercise and resets the rest of the page's state from it. Build exercises are answered pick by
 * pick through FBuild and redrawn by DrawBuild after a correct step; the others are typed as text
 * and checked as a whole. Both ways end in ShowVerdict and Score, where FCounted lets an exercise
 * count once and FHelped remembers that the learner had help.
 */
#include "PracticePage.h"

#include "PracticeSentences.h"
#include "Sentences.h"
#include "ViewColours.h"
#include "WordsQt.h"

#include "ByteNames.h"
#include "CodeTreeScene.h"
#include "Platform.h"
#include "TreeView.h"

#include <QColor>
#include <QKeyEvent>
#include <QListWidgetItem>
#include <QSignalBlocker>
#include <QTextCursor>

#include <algorithm>

using HuffUnit::TBuildPick;
using HuffUnit::TExerciseKind;

namespace {

// The widest row of an exercise's choices: as wide as a window beside the main one on a small
// screen; wider, the row's second half goes below.
constexpr int kWidestChoiceRow = 1100;

// QT_TRANSLATE_NOOP only marks the text for the translation tools; the lookup happens later in
// tr(). The context string must stay equal to the class name, or tr() would not find the
// translation.
constexpr const char* kScoreText =
    QT_TRANSLATE_NOOP("TPracticePage", "Správne na prvý pokus: %1 z %2");
constexpr const char* kRightHeading = QT_TRANSLATE_NOOP("TPracticePage", "Správne");
constexpr const char* kWrongHeading = QT_TRANSLATE_NOOP("TPracticePage", "Nesprávne");
constexpr const char* kShownHeading = QT_TRANSLATE_NOOP("TPracticePage", "Vzorové riešenie");
constexpr const char* kStepHeading = QT_TRANSLATE_NOOP("TPracticePage", "Správny krok");

// Escaping comes before the line breaks are put in; the other way round, the br tags themselves
// would be escaped and shown as text.
QString Html(const std::string& text) {
    return FromUtf8(text).toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

} // namespace

// The order matters: the combo is filled before its signal is connected, so adding items makes no
// exercises, and FSecondRow exists before FitToText uses it. NewExercise comes last, when the
// scenes and widgets it draws into are set up.
TPracticePage::TPracticePage(QWidget* parent) : QWidget(parent) {
    setupUi(this);
    // The kinds in the engine's order, named as the command-line tool names them.
    for (const TExerciseKind kind :
         {TExerciseKind::Build, TExerciseKind::Codes, TExerciseKind::Decode, TExerciseKind::Encode,
          TExerciseKind::Size}) {
        // NewExercise casts the combo's index straight to TExerciseKind, so the items must stay in
        // the order of the enum.
        ComboUloha->addItem(FromUtf8(Words::ExerciseKindWords(kind)));
    }
    FSecondRow = new QHBoxLayout;
    LayoutPage->insertLayout(LayoutPage->indexOf(LayoutZadanie) + 1, FSecondRow);
    FitToText();
    ViewCvicenie->SetTreeScene(&FScene);
    FCodeScene.setItemIndexMethod(QGraphicsScene::NoIndex);
    ViewStrom->SetTreeScene(&FCodeScene);
    connect(ViewCvicenie, &TTreeView::NodeClicked, this,
            [this](int node) { CallHandler([this, node] { ViewCvicenieNodeClick(node); }); });
    auto renew = [this] { CallHandler([this] { NewExercise(); }); };
    connect(SpinCislo, &QSpinBox::valueChanged, this, renew);
    connect(SpinZnaky, &QSpinBox::valueChanged, this, renew);
    connect(SpinRovnake, &QSpinBox::valueChanged, this, renew);
    connect(CheckSlova, &QCheckBox::toggled, this, renew);
    connect(ComboUloha, &QComboBox::currentIndexChanged, this, renew);
    connect(ComboPravidla, &QComboBox::currentIndexChanged, this, renew);
    // Enter in the sum merges the elements chosen; Ctrl+Enter in the answer checks it.
    connect(EditSucet, &QLineEdit::returnPressed, this,
            [this] { CallHandler([this] { ButtonSpojitClick(); }); });
    EditOdpoved->installEventFilter(this);
    // The lambda defers the work: a handout is put together when it is called, from the exercise
    // then on the page.
    AddHandoutButtons(*this, *LayoutSkore, [this] { return Handout(); });
    NewExercise();
}

// Catches Ctrl+Enter, on the main keys or the keypad, before the answer box sees it. Returning
// true swallows the key, so no line break gets into the answer; a plain Enter goes on to the box
// as usual.
bool TPracticePage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == EditOdpoved && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers().testFlag(Qt::ControlModifier)) {
            CallHandler([this] { ButtonSkontrolovatClick(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TPracticePage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A font change can come while setupUi is still running, before the constructor has made
    // FSecondRow, which FitToText dereferences.
    if (event->type() == QEvent::FontChange && FSecondRow) {
        FitToText();
    }
}

// Spreads the choices over one or two rows by their width at the present font. The width is summed
// over the widgets of both rows, so the result does not depend on where they are now, and a
// repeated call with the same font moves nothing.
void TPracticePage::FitToText() {
    // The second half begins with the counts of the exercise's characters.
    const std::vector<QWidget*> second{LabelZnaky, SpinZnaky,  LabelRovnake,
                                       SpinRovnake, CheckSlova, ButtonDalsie};
    int width = 0;
    for (int i = 0; i < LayoutZadanie->count(); ++i) {
        // The spacer is a layout item without a widget, so it adds nothing to the width.
        if (QWidget* widget = LayoutZadanie->itemAt(i)->widget()) {
            width += widget->sizeHint().width() + LayoutZadanie->spacing();
        }
    }
    for (QWidget* widget : second) {
        if (FSecondRow->indexOf(widget) >= 0) {
            width += widget->sizeHint().width() + LayoutZadanie->spacing();
        }
    }
    const bool twoRows = width > kWidestChoiceRow;
    for (QWidget* widget : second) {
        if (twoRows && LayoutZadanie->indexOf(widget) >= 0) {
            LayoutZadanie->removeWidget(widget);
            FSecondRow->addWidget(widget);
        } else if (!twoRows && FSecondRow->indexOf(widget) >= 0) {
            FSecondRow->removeWidget(widget);
            // Inserting before the spacer one after another keeps the widgets in the order of the
            // list above.
            LayoutZadanie->insertWidget(LayoutZadanie->indexOf(SpacerZadanie), widget);
        }
    }
    // The count equals the number of widgets only just after the move. Once the stretch is added
    // it is one higher, so further calls add no second stretch.
    if (twoRows && FSecondRow->count() == static_cast<int>(second.size())) {
        FSecondRow->addStretch();
    } else if (!twoRows && FSecondRow->count() > 0) {
        // The widgets have gone back by now, so the item left at 0 is the stretch. takeAt hands
        // over its ownership, hence the delete.
        delete FSecondRow->takeAt(0);
    }
}

// Starts over from the choices on the page: makes the exercise, clears the score flags, the
// verdict and the marks, and shows the panel that suits the kind. FExercise has to be replaced
// before the drawing calls, as they read it.
void TPracticePage::NewExercise() {
    const int symbols = SpinZnaky->value();
    // One fewer ties than symbols at most: with as many, every weight would repeat another.
    SpinRovnake->setMaximum(symbols - 1);
    HuffUnit::TExerciseLevel level;
    level.Symbols = symbols;
    // Read only after the maximum is set, since setMaximum may have lowered the value: going from
    // 8 symbols with 7 ties to 5 symbols leaves 4 ties.
    level.Ties = SpinRovnake->value();
    level.FromWords = CheckSlova->isChecked();
    SpinZnaky->setEnabled(!level.FromWords);
    SpinRovnake->setEnabled(!level.FromWords);
    FExercise =
        HuffUnit::MakeExercise(static_cast<TExerciseKind>(ComboUloha->currentIndex()),
                               static_cast<HuffUnit::TExerciseRules>(ComboPravidla->currentIndex()),
                               static_cast<std::uint64_t>(SpinCislo->value()), level);
    FCounted = false;
    FHelped = false;
    TextVerdikt->clear();
    EditSucet->clear();
    const bool build = FExercise.Kind == TExerciseKind::Build;
    PanelStavba->setVisible(build);
    PanelOdpoved->setVisible(!build);
    // An empty FBuild is how the click handlers know that no build is open, so it must not outlive
    // its exercise.
    FBuild.reset();
    if (build) {
        FBuild.emplace(FExercise.Counts, FExercise.Rules);
        DrawBuild(-1);
    }
    QString answer;
    if (FExercise.Kind == TExerciseKind::Codes) {
        // A line for each symbol, for the learner to add its code.
        for (const HuffUnit::TListItem& s : FExercise.Symbols()) {
            answer += FromUtf8(HuffUnit::ByteName(s.Symbol)) + QStringLiteral(" \n");
        }
    }
    EditOdpoved->setPlainText(answer);
    // An empty range takes away the mark left by the last check.
    MarkAnswer(-1, -1);
    DrawCodeTree();
    ShowExercise();
}

// Keeps the tree in FCodeTree for LightCodePath to walk. For other kinds the tree is empty, which
// also clears the drawing of an earlier decoding.
void TPracticePage::DrawCodeTree() {
    const bool decode = FExercise.Kind == TExerciseKind::Decode;
    ViewStrom->setVisible(decode);
    FCodeTree = decode ? HuffUnit::BuildCodeTree(FExercise.Codes, &FExercise.Counts)
                       : HuffUnit::TCodeTree{};
    std::vector<TSceneNode> nodes = CodeTreeSceneNodes(FCodeTree);
    for (const HuffUnit::TCodeTreeNode& node : FCodeTree.Nodes) {
        // Relies on the scene's nodes standing in the order of the tree's indices.
        nodes[static_cast<std::size_t>(node.Index)].ToolTip = FromUtf8(node.Code);
    }
    FCodeScene.SetNodes(std::move(nodes));
    if (decode) {
        ViewStrom->FitToWindow();
    }
}

// Lights the path that the bits from (included) to (excluded) lead along. With bits 0110, from 1
// and to 3, the walk reads 1 and 1 and lights the root's right child's right child. A negative
// from leaves no node, so the earlier path goes out.
void TPracticePage::LightCodePath(std::int64_t from, std::int64_t to) {
    std::int32_t node = HuffUnit::kNoNode;
    if (from >= 0 && !FCodeTree.Nodes.empty()) {
        // The walk from the root, as a decoder reads those bits; a bit with no branch ends it.
        node = 0;
        const std::string& bits = FExercise.Bits;
        for (std::int64_t i = from; i < to && i < static_cast<std::int64_t>(bits.size()); ++i) {
            const std::int32_t next = FCodeTree.Nodes[static_cast<std::size_t>(node)]
                                          .Child[bits[static_cast<std::size_t>(i)] == '1' ? 1 : 0];
            if (next == HuffUnit::kNoNode) {
                break;
            }
            node = next;
        }
    }
    FCodeScene.LightPath(node);
}

void TPracticePage::ShowExercise(std::int64_t markFrom, std::int64_t markTo) {
    // The highlight is added after escaping, or its tag would be shown as text. The digits 0 and 1
    // pass through escaping unchanged, so the raw bit string can still be found in the HTML.
    QString html = Html(Words::ExerciseText(FExercise));
    if (markFrom >= 0 && FExercise.Kind == TExerciseKind::Decode) {
        // The bits of the first wrong symbol, lit in the exercise's bit string.
        const QString bits = FromUtf8(FExercise.Bits);
        // For bits 010011 with the mark from 2 to 4 this gives 01, then 00 lit, then 11.
        const QString lit =
            bits.left(markFrom) + QStringLiteral("<b style=\"background:#ffd27f\">") +
            bits.mid(markFrom, markTo - markFrom) + QStringLiteral("</b>") + bits.mid(markTo);
        html.replace(bits, lit);
    }
    TextZadanie->setHtml(html);
}

// Redraws the build and refills the list beside it. Two tables are rebuilt with them and must stay
// in step: FPickOf gives the element of a drawn node, FRows the element of a list row. A negative
// newNode means no step has just been made.
void TPracticePage::DrawBuild(std::int32_t newNode) {
    const HuffUnit::TBuildPractice& b = *FBuild;
    std::vector<TSceneNode> nodes;
    FPickOf.clear();
    for (std::size_t i = 0; i < b.List().size(); ++i) {
        TSceneNode shown;
        // An element takes a slot one unit wide and stands in its middle: the first at 0.5, the
        // second at 1.5.
        shown.X = static_cast<double>(i) + 0.5;
        shown.Row = TBuildPlayer::kListRow;
        shown.Leaf = true;
        shown.Title = FromUtf8(HuffUnit::ByteName(b.List()[i].Symbol));
        shown.Lines << CountLine(b.List()[i].Count);
        shown.Weight = static_cast<std::int64_t>(b.List()[i].Count);
        nodes.push_back(std::move(shown));
        FPickOf.push_back({true, static_cast<std::int32_t>(i)});
    }
    // The textbook's forest starts as leaves and has no list: it takes the list's row.
    const double top = b.List().empty() && b.Rules() == HuffUnit::TExerciseRules::Textbook
                           ? TBuildPlayer::kListRow
                           : TBuildPlayer::kForestRow;
    FLayouts.Reset(&b.Record());
    const std::size_t before = nodes.size();
    const int marked = AddForest(FLayouts, b.Record(), b.Roots(), top, newNode,
                                 b.Finished() ? &b.Record().Codes : nullptr, nodes);
    // Each tree's nodes follow its root in pre-order: a node belongs to the last root started.
    std::int32_t root = -1;
    // With two list elements and then trees of three and one nodes, FPickOf becomes list 0, list
    // 1, root 0 three times, root 1. A click on any node of a tree thus picks the whole tree.
    for (std::size_t i = before; i < nodes.size(); ++i) {
        if (nodes[i].Parent < 0) {
            ++root;
        }
        FPickOf.push_back({false, root});
    }
    Show(FScene, std::move(nodes), marked, {});
    ViewCvicenie->FitToWindow();
    const QSignalBlocker blocker(ListPrvky);
    ListPrvky->clear();
    FRows.clear();
    for (std::size_t i = 0; i < b.List().size(); ++i) {
        FRows.push_back({true, static_cast<std::int32_t>(i)});
    }
    for (std::size_t i = 0; i < b.Roots().size(); ++i) {
        FRows.push_back({false, static_cast<std::int32_t>(i)});
    }
    for (const TBuildPick& pick : FRows) {
        ListPrvky->addItem(FromUtf8(Words::BuildElementWords(b.Element(pick))));
    }
    if (ListPrvky->count() > 0) {
        // NoUpdate gives the keyboard a starting row without selecting it; a selected row would
        // count as one of the two picks.
        ListPrvky->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    }
    ButtonSpojit->setEnabled(!b.Finished());
    ButtonKrok->setEnabled(!b.Finished());
}

// Turns a click in the drawing into a toggle of the matching list row, so the list's selection is
// the one record of what is picked. A second click on the same element takes it back.
void TPracticePage::ViewCvicenieNodeClick(int node) {
    if (!FBuild || node < 0 || node >= static_cast<int>(FPickOf.size())) {
        return;
    }
    const TBuildPick pick = FPickOf[static_cast<std::size_t>(node)];
    const auto row = std::find(FRows.begin(), FRows.end(), pick) - FRows.begin();
    QListWidgetItem* item = ListPrvky->item(static_cast<int>(row));
    item->setSelected(!item->isSelected());
    std::vector<int> lit;
    // The lit set is worked out anew from the selection, so all nodes of a picked tree light up,
    // not just the one clicked.
    for (std::size_t i = 0; i < FPickOf.size(); ++i) {
        const auto r = std::find(FRows.begin(), FRows.end(), FPickOf[i]) - FRows.begin();
        if (ListPrvky->item(static_cast<int>(r))->isSelected()) {
            lit.push_back(static_cast<int>(i));
        }
    }
    FScene.SetLitNodes(lit);
    // The second click makes the step, as a learner clicks the two elements to merge.
    if (ListPrvky->selectedItems().size() == 2) {
        ButtonSpojitClick();
    }
}

// Collects the picks from top row to bottom, so their order does not depend on the order of the
// clicks.
void TPracticePage::ButtonSpojitClick() {
    if (!FBuild || FBuild->Finished()) {
        return;
    }
    std::vector<TBuildPick> picks;
    for (int row = 0; row < ListPrvky->count(); ++row) {
        if (ListPrvky->item(row)->isSelected()) {
            picks.push_back(FRows[static_cast<std::size_t>(row)]);
        }
    }
    TryPicks(picks, kRightHeading);
}

// Both the learner's own merge and the step shown on request end here; heading is the untranslated
// title for a correct step. The callers have made sure that FBuild exists and is unfinished. Any
// number of picks but two gets a hint and leaves the score alone.
void TPracticePage::TryPicks(const std::vector<TBuildPick>& picks, const char* heading) {
    if (picks.size() != 2) {
        ShowVerdict(
            QString(),
            tr("Vyberte práve dva prvky: kliknutím na obrázok alebo v zozname vedľa neho."));
        return;
    }
    // The sum is optional: an empty box or text that is no whole number leaves it unset, and the
    // pair is tried without one.
    std::optional<std::int64_t> sum;
    bool ok = false;
    const qlonglong given = EditSucet->text().trimmed().toLongLong(&ok);
    if (ok) {
        sum = given;
    }
    const HuffUnit::TBuildFault fault = FBuild->Try(picks[0], picks[1], sum);
    if (!fault.Correct()) {
        FHelped = true;
        Score(false);
        ShowVerdict(tr(kWrongHeading), FromUtf8(Words::BuildFaultSentence(fault)));
        ListPrvky->clearSelection();
        FScene.SetLitNodes({});
        return;
    }
    EditSucet->clear();
    const HuffUnit::TBuildRecord& record = FBuild->Record();
    const HuffUnit::TBuildStep& step = record.Steps.back();
    // Rebuilds FPickOf, FRows and the list, since the merge has changed which elements there are.
    DrawBuild(step.NewNode);
    QString sentence = FromUtf8(Words::StepSentence(record, step));
    if (FBuild->Finished()) {
        // A build finished after a shown step counts as tried but not as right.
        Score(!FHelped);
        sentence +=
            QLatin1Char(' ') + FromUtf8(Words::BuildFinishedSentence(FExercise, record.Codes));
    }
    ShowVerdict(tr(heading), sentence);
}

void TPracticePage::ButtonKrokClick() {
    if (!FBuild || FBuild->Finished()) {
        return;
    }
    FHelped = true;
    // TryPicks reads this box, so a sum typed for another pair would otherwise be tried with the
    // right pick.
    EditSucet->clear();
    TryPicks(FBuild->RightPick(), kStepHeading);
}

// Checks the typed answer and points at the first mistake in two places: from and to are bits of
// the exercise, markFrom and markTo characters of the answer. What stays at -1 is not marked, so a
// right answer also clears the marks of the check before.
void TPracticePage::ButtonSkontrolovatClick() {
    bool right = false;
    const std::string answer = ToUtf8(EditOdpoved->toPlainText());
    QString sentence;
    std::int64_t from = -1;
    std::int64_t to = -1;
    int markFrom = -1;
    int markTo = -1;
    if (FExercise.Kind == TExerciseKind::Decode) {
        const HuffUnit::TTextFault fault = HuffUnit::CheckDecodeAnswer(FExercise, answer);
        right = fault.Correct();
        if (fault.Mistake == HuffUnit::TTextMistake::WrongSymbol) {
            from = fault.BitFrom;
            to = fault.BitTo;
            // The exercises' texts are ASCII: a symbol is one character of the answer.
            markFrom = fault.Position;
            markTo = fault.Position + 1;
        } else if (!right) {
            // Other mistakes have no single wrong character to mark, so just the exercise's bits
            // are lit.
            from = fault.BitFrom;
            to = fault.BitTo;
        }
        sentence = FromUtf8(Words::DecodeFaultSentence(FExercise, fault));
    } else if (FExercise.Kind == TExerciseKind::Encode) {
        const HuffUnit::TTextFault fault = HuffUnit::CheckEncodeAnswer(FExercise, answer);
        right = fault.Correct();
        if (fault.Mistake == HuffUnit::TTextMistake::WrongSymbol ||
            fault.Mistake == HuffUnit::TTextMistake::TooLong) {
            // The typed bits of the wrong code, counted without the blanks between them.
            const QString typed = EditOdpoved->toPlainText();
            std::int64_t bit = 0;
            // Turns bit positions into character positions. For 01 1001 with the fault from bit 2
            // to 4, the blank is skipped, bit 2 is character 3 and bit 3 is character 4, so
            // characters 3 and 4 are marked.
            for (int i = 0; i < typed.size(); ++i) {
                if (typed[i] != QLatin1Char('0') && typed[i] != QLatin1Char('1')) {
                    continue;
                }
                if (bit == fault.BitFrom) {
                    markFrom = i;
                }
                if (bit < fault.BitTo) {
                    markTo = i + 1;
                }
                ++bit;
            }
        }
        sentence = FromUtf8(Words::EncodeFaultSentence(FExercise, fault));
    } else {
        // Here right is filled in by the call that also words the verdict.
        sentence = FromUtf8(Words::CheckSentence(FExercise, answer, right));
    }
    MarkAnswer(markFrom, markTo);
    Score(right);
    ShowExercise(from, to);
    if (FExercise.Kind == TExerciseKind::Decode) {
        LightCodePath(from, to);
    }
    // A right answer's sentence begins with "Správne" itself.
    ShowVerdict(right ? QString() : tr(kWrongHeading), sentence);
}

// Marks the characters from (included) to (excluded). Extra selections lie over the document
// without changing it, so the text read at the next check stays as typed. The new list replaces
// the old one, and an empty list removes the marks.
void TPracticePage::MarkAnswer(int from, int to) {
    QList<QTextEdit::ExtraSelection> marks;
    if (from >= 0 && to > from) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(EditOdpoved->document());
        mark.cursor.setPosition(from);
        mark.cursor.setPosition(to, QTextCursor::KeepAnchor);
        mark.format.setBackground(ViewColours::TViewPalette::Of(EditOdpoved->palette()).AnswerMark);
        marks << mark;
    }
    EditOdpoved->setExtraSelections(marks);
}

// Shows the model answer and, for a build or a decoding, asks for it to be played. Asking before
// the first check counts as a miss; after a counted answer the score stays as it was.
void TPracticePage::ButtonRiesenieClick() {
    Score(false);
    FHelped = true;
    ShowVerdict(tr(kShownHeading), FromUtf8(HuffUnit::ModelAnswer(FExercise)));
    if (FExercise.Kind == TExerciseKind::Build) {
        emit PlayBuild(FromUtf8(Words::ExerciseWeights(FExercise)),
                       FExercise.Rules == HuffUnit::TExerciseRules::Textbook);
    }
    if (FExercise.Kind == TExerciseKind::Decode) {
        TGivenDecoding given;
        given.Bits = FExercise.Bits;
        given.Codes = FExercise.Codes;
        given.Counts = FExercise.Counts;
        // The padding is the file's: the player shows it closing the row, not as bits to read.
        if (FExercise.Ending == HuffUnit::TDecodeEnding::Padding) {
            const std::size_t kept =
                given.Bits.size() - static_cast<std::size_t>(FExercise.EndBits);
            // The padding is copied before the bits are cut. With 16 bits and EndBits 3, 13 are
            // kept and the last 3 become the padding.
            given.Padding = given.Bits.substr(kept);
            given.Bits.resize(kept);
        }
        emit PlayDecode(given);
    }
}

void TPracticePage::ButtonDalsieClick() {
    // Nothing else is needed: the changed value signals NewExercise. If the value cannot change,
    // no signal comes and the exercise stays.
    SpinCislo->setValue(SpinCislo->value() + 1);
}

// Both texts are plain and are escaped here, so callers must not pass markup. An empty heading
// leaves out its paragraph.
void TPracticePage::ShowVerdict(const QString& heading, const QString& sentence) {
    QString html;
    if (!heading.isEmpty()) {
        html = QStringLiteral("<p style=\"margin: 0 0 4px 0\"><b>%1</b></p>")
                   .arg(heading.toHtmlEscaped());
    }
    html += QStringLiteral("<p style=\"margin: 0\">%1</p>")
                .arg(sentence.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
    TextVerdikt->setHtml(html);
}

// Counts the first judgement of an exercise and ignores later ones until NewExercise clears
// FCounted. A wrong check followed by a right one therefore adds one to the tried and none to the
// right.
void TPracticePage::Score(bool right) {
    if (FCounted) {
        return;
    }
    // A build is judged when it ends, or at its first wrong pick; an answer at its first check.
    if (FExercise.Kind == TExerciseKind::Build && right && FBuild && !FBuild->Finished()) {
        return;
    }
    FCounted = true;
    ++FTried;
    FRight += right ? 1 : 0;
    ShowScore();
}

void TPracticePage::ShowScore() {
    LabelSkore->setText(tr(kScoreText).arg(FRight).arg(FTried));
}
