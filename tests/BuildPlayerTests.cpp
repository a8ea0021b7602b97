// Tests of the tree window's mode "Stavba po krokoch" through the main window, on the offscreen
// platform: they code in the main window, open the tree window by Ctrl+T and its page by a click
// on the tab, press the timeline's buttons and keys, type weights, and read back what the page
// draws and says. What is shown is compared with the engine's record of the same counts, made
// here on its own.
#include "BuildPlayer.h"
#include "BuildSteps.h"
#include "ByteNames.h"
#include "MainUnit.h"
#include "Sentences.h"
#include "TreeUnit.h"
#include "TreeView.h"
#include "TreeWindow.h"
#include "WindowTestSupport.h"

#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTabBar>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using HuffUnit::ByteName;

namespace {

// OpenPlayer picks the page by this title, so it has to match the tab's text exactly; if it
// doesn't, the tests get no player to work on.
const QString kPageTitle = QStringLiteral("Stavba po krokoch");

// The counts are value-initialised before the engine fills them, so a byte value absent from text
// can't carry a leftover number into the record made from them.
HuffUnit::TFrequencies CountsOf(const std::string& text) {
    HuffUnit::TFrequencies counts{};
    HuffUnit::CountFrequencies(text, counts);
    return counts;
}

// CheckStep expects this as a third paragraph at the last position, and expects no third paragraph
// before it, so showing it too early fails as well.
const QString kFinished = QStringLiteral(
    "Strom je hotový: pod každým listom je jeho kód, cesta od koreňa (0 vľavo, 1 vpravo).");

// The rule of each step in the player's words.
const char* RuleWords(HuffUnit::TBuildRule rule) {
    // The switch has no default, which lets a compiler warn about an enumerator that is not
    // handled here.
    switch (rule) {
    case HuffUnit::TBuildRule::MergeFirst:
        return "najprv spojiť stromy";
    case HuffUnit::TBuildRule::Pair:
        return "spojiť dva listy";
    case HuffUnit::TBuildRule::Join:
        return "pripojiť list k najľahšiemu stromu";
    case HuffUnit::TBuildRule::FinalMerge:
        return "zoznam je prázdny, spojiť dva najľahšie stromy";
    case HuffUnit::TBuildRule::Single:
        return "jediný znak dostane vlastný koreň";
    case HuffUnit::TBuildRule::Textbook:
        return "spojiť dva najľahšie stromy";
    }
    // Reached only with a value outside the cases above; CheckStep would then look for "Pravidlo:
    // " with nothing after it, and the comparison would show the gap.
    return "";
}

// The paragraphs of a sentence box.
QStringList Paragraphs(const QTextBrowser* box) {
    // The split keeps empty parts, so an empty box gives one empty string and not an empty list.
    // Index 0 is the rule or the heading, index 1 the sentence; callers read them with value(),
    // which gives an empty string past the end.
    return box->toPlainText().split('\n');
}

QString CountLine(std::int64_t count) {
    return QString::number(count) + QStringLiteral("×");
}

// The nodes of a scene that stand on row, as indexes, left to right.
std::vector<int> OnRow(const TTreeScene& scene, double row, bool rootsOnly) {
    // Rows are compared for exact equality although they are doubles, so callers pass the player's
    // own row constants and not computed values. With rootsOnly, a node counts only if it has no
    // parent, which keeps out nodes that hang in a tree but stand on the same row.
    std::vector<int> nodes;
    for (int i = 0; i < scene.NodeCount(); ++i) {
        if (scene.Node(i).Row == row && (!rootsOnly || scene.Node(i).Parent < 0)) {
            nodes.push_back(i);
        }
    }
    // A node's index in the scene says nothing about its place, so the order comes from X. Callers
    // compare the result with ordered lists of the record and would fail on a right picture
    // without this sort.
    std::sort(nodes.begin(), nodes.end(),
              [&scene](int a, int b) { return scene.Node(a).X < scene.Node(b).X; });
    return nodes;
}

// The list row as "name count" per element, head first.
QStringList ListShown(const TTreeScene& scene) {
    // Reads the drawn side of the comparison: title, a space, then the node's lines joined, as in
    // "m 1×". ListOf writes the record's side in the same form, so a change of format in one needs
    // the same change in the other.
    QStringList out;
    for (const int i : OnRow(scene, TBuildPlayer::kListRow, true)) {
        out << scene.Node(i).Title + QLatin1Char(' ') + scene.Node(i).Lines.join(' ');
    }
    return out;
}

QStringList ListOf(const std::vector<HuffUnit::TListItem>& list) {
    // The order of the record's list is kept, not sorted here, so comparing with ListShown checks
    // the order of the elements as well as their counts.
    QStringList out;
    for (const HuffUnit::TListItem& item : list) {
        out << FromUtf8(ByteName(item.Symbol)) + QLatin1Char(' ') + CountLine(item.Count);
    }
    return out;
}

QStringList WeightsOf(const HuffUnit::TBuildRecord& record,
                      const std::vector<std::int32_t>& roots) {
    // A root that is still a single leaf is named by its byte, a merged one by its weight, as the
    // titles in the drawing are. For abracadabra, c 1 and d 1 merge into a root shown as "2";
    // joining r 2, b 2 and a 5 then gives "4", "6" and "11".
    QStringList out;
    for (const std::int32_t root : roots) {
        const HuffUnit::TBuildNode& node = record.Nodes[static_cast<std::size_t>(root)];
        out << (node.IsLeaf ? FromUtf8(ByteName(node.Symbol)) : QString::number(node.Weight));
    }
    return out;
}

// The roots of the forest drawn from row top: their titles, left to right.
QStringList RootsShown(const TTreeScene& scene, double top) {
    // The row is a parameter because the two scenes differ: this program's forest starts at
    // kForestRow below the list, while the textbook scene has its forest on kListRow.
    QStringList out;
    for (const int i : OnRow(scene, top, true)) {
        out << scene.Node(i).Title;
    }
    return out;
}

// The code each leaf of the drawing below the list shows, by its name.
std::map<QString, QString> CodesShown(const TTreeScene& scene) {
    std::map<QString, QString> codes;
    for (int i = 0; i < scene.NodeCount(); ++i) {
        const TSceneNode& node = scene.Node(i);
        // An element of the list is a leaf without a parent, so asking for a parent leaves the
        // list out, and with it any leaf not yet merged. A leaf's first line is its count and the
        // second its code; a leaf that has no code line yet gives an empty string.
        if (node.Leaf && node.Parent >= 0) {
            codes[node.Title] = node.Lines.size() > 1 ? node.Lines[1] : QString();
        }
    }
    return codes;
}

// Everything a step's picture is made of, highlights included, as one text.
QString Picture(const TBuildPlayer* player) {
    // Position, row, parent, bit, text and highlights of the nodes go in, then the marked node,
    // the sentence and the step label. Two equal texts therefore mean the same step shown the same
    // way, which is how the tests check stepping back, jumping and rejected input.
    QString out;
    const TTreeScene& scene = player->Scene();
    for (int i = 0; i < scene.NodeCount(); ++i) {
        const TSceneNode& node = scene.Node(i);
        // Title and lines are passed in one call, which fills %6 and %7 together, so the lines are
        // not searched for a marker within the title. A node whose Bit is zero prints '-' in place
        // of a null character.
        out += QStringLiteral("%1 %2 %3 %4 %5 %6|%7 lit %8 %9\n")
                   .arg(node.X)
                   .arg(node.Row)
                   .arg(node.Parent)
                   .arg(node.Bit ? QChar::fromLatin1(node.Bit) : QChar('-'))
                   .arg(node.Leaf)
                   .arg(node.Title, node.Lines.join(','))
                   .arg(scene.IsLit(i))
                   .arg(scene.IsEdgeLit(i));
    }
    return out + QStringLiteral("marked %1\n").arg(scene.Marked()) +
           player->TextVeta->toPlainText() + '\n' + player->LabelKrok->text();
}

} // namespace

// Qt Test runs init before and cleanup after each test function and each data row, so a test
// starts from a fresh main window, an empty coding and an empty folder. The tests share the
// globals Huff and TreeForm. Usually a test codes a text, opens the player, acts on its widgets,
// and compares the drawing with a record made from the same counts.
class BuildPlayerTests : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> FForm;
    // Holds files a test writes for the main window to open. The folder is deleted with the
    // object, so cleanup resets it after the window is closed.
    std::unique_ptr<QTemporaryDir> FFolder;

    void Code(const std::string& text) { CodeText(*FForm, text); }

    // Opens the tree window by Ctrl+T and its page "Stavba po krokoch" by clicking its tab.
    TBuildPlayer* OpenPlayer() {
        // The cast gives null if the page is missing or of another type, so callers verify the
        // pointer before using it.
        auto* player = qobject_cast<TBuildPlayer*>(OpenTreeWindowPage(*FForm, kPageTitle));
        if (player) {
            // Focus widgets and key presses depend on an active window, so the tree window is
            // activated before any test sends keys. The result of the wait is dropped: a timeout
            // does not fail here but shows in the checks on focus.
            TreeForm->activateWindow();
            (void)QTest::qWaitForWindowActive(TreeForm);
        }
        return player;
    }

    // Types weights into the field, line by line, and presses the build button.
    static void TypeWeights(TBuildPlayer* player, const QString& weights) {
        // What was typed before is removed first, so the weights replace it. An empty string still
        // splits into one empty line: no key is sent and the button is pressed on an empty field,
        // which is the "nothing typed" case. Two line breaks in a row send Return twice and leave
        // a blank line.
        player->EditVahy->clear();
        const QStringList lines = weights.split('\n');
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0) {
                QTest::keyClick(player->EditVahy, Qt::Key_Return);
            }
            QTest::keyClicks(player->EditVahy, lines[i]);
        }
        QTest::mouseClick(player->ButtonZostavit, Qt::LeftButton);
    }

    // Compares what position shows with the record's step before it (position 0: the list
    // before the first step, and no forest).
    static void CheckStep(const TBuildPlayer* player, const HuffUnit::TBuildRecord& record,
                          int position) {
        // A failing QCOMPARE or QVERIFY returns from this method only, not from the test that
        // called it, so the caller has to ask for the failure itself.
        const TTreeScene& scene = player->Scene();
        QCOMPARE(player->Position(), position);
        QCOMPARE(player->LabelKrok->text(),
                 QStringLiteral("Krok %1 z %2").arg(position).arg(record.Steps.size()));
        // Needs a record with at least one step. A step's List is the list as it stands before the
        // step takes from it, so positions 0 and 1 show the same elements, and position 1 adds the
        // highlights and the first tree.
        if (position == 0) {
            QCOMPARE(ListShown(scene), ListOf(record.Steps[0].List));
            QCOMPARE(RootsShown(scene, TBuildPlayer::kForestRow), QStringList());
            QCOMPARE(Paragraphs(player->TextVeta).value(0), QStringLiteral("Začiatok"));
            QVERIFY(Paragraphs(player->TextVeta)
                        .value(1)
                        .startsWith(QStringLiteral("Na začiatku obsahuje zoznam početností")));
            QCOMPARE(scene.Marked(), -1);
            return;
        }
        // Position counts the steps done, so position 1 shows Steps[0] and the last position shows
        // the last step.
        const HuffUnit::TBuildStep& step = record.Steps[static_cast<std::size_t>(position - 1)];
        QCOMPARE(ListShown(scene), ListOf(step.List));
        QCOMPARE(RootsShown(scene, TBuildPlayer::kForestRow), WeightsOf(record, step.Roots));
        // The whole list of paragraphs is compared, so a surplus paragraph fails too. The
        // finishing words are expected only when the position equals the number of steps.
        QCOMPARE(Paragraphs(player->TextVeta),
                 (QStringList{FromUtf8("Pravidlo: " + std::string(RuleWords(step.Rule))),
                              FromUtf8(Words::StepSentence(record, step))} +
                  (position == static_cast<int>(record.Steps.size()) ? QStringList{kFinished}
                                                                     : QStringList())));
        // The list elements taken are lit, and only they; the new root is marked, its
        // children lit.
        QStringList lit;
        for (const int i : OnRow(scene, TBuildPlayer::kListRow, true)) {
            if (scene.IsLit(i)) {
                lit << scene.Node(i).Title;
            }
        }
        // The lit names are gathered left to right and compared as a list, so UsedBytes has to be
        // in list order too. A step that merges two trees takes nothing from the list, and both
        // sides are then empty.
        QStringList used;
        for (const std::uint8_t byte : step.UsedBytes) {
            used << FromUtf8(ByteName(byte));
        }
        QCOMPARE(lit, used);
        const std::vector<int> roots = OnRow(scene, TBuildPlayer::kForestRow, true);
        // NewIndex counts among the roots from left to right, the order OnRow gives, and not among
        // the scene's nodes. The range is checked first because the next line indexes with it.
        QVERIFY(step.NewIndex >= 0 && step.NewIndex < static_cast<int>(roots.size()));
        const int marked = roots[static_cast<std::size_t>(step.NewIndex)];
        QCOMPARE(scene.Marked(), marked);
        int children = 0;
        for (int i = 0; i < scene.NodeCount(); ++i) {
            if (scene.Node(i).Parent == marked) {
                ++children;
                QVERIFY(scene.IsLit(i) && scene.IsEdgeLit(i));
            }
        }
        // A text of one byte value gets a root of its own with a single child; the other rules put
        // exactly two nodes under the new root. The count also catches a marked root drawn without
        // its children.
        QCOMPARE(children, step.Rule == HuffUnit::TBuildRule::Single ? 1 : 2);
    }

private slots:
    void init() {
        // Huff is global and outlives the window, so the coding of the test before would otherwise
        // still be there when this one opens its window.
        Huff = HuffUnit::THuffK();
        FFolder = std::make_unique<QTemporaryDir>();
        QVERIFY(FFolder->isValid());
        QVERIFY(OpenMainWindow(FForm));
    }

    void cleanup() {
        CloseMainWindow(FForm);
        // Closing the main window has to take the tree window with it and clear the global
        // pointer, or the next test would start with a window of the last one.
        QVERIFY(!TreeForm);
        FFolder.reset();
    }

    // -----------------------------------------------------------------------------------------
    // Stepping

    void stepsToTheEndAndBackAsTheEngineRecords_data() {
        // The texts are chosen by the rules they lead to. In aabdafc (a 3, the rest 1), b and c
        // make 2, d and f make 2, a joins the second for 5, and the list is empty, so 2 and 5
        // merge into 7. In cdggfbgga the trees of the five single letters are merged while g 4
        // still waits in the list. In aaaa there is one step.
        QTest::addColumn<QString>("text");
        QTest::newRow("abracadabra: pair, then joins") << QStringLiteral("abracadabra");
        QTest::newRow("mississippi") << QStringLiteral("mississippi");
        QTest::newRow("aabdafc: a final merge") << QStringLiteral("aabdafc");
        QTest::newRow("cdggfbgga: a merge first") << QStringLiteral("cdggfbgga");
        QTest::newRow("aaaa: one byte value") << QStringLiteral("aaaa");
    }

    void stepsToTheEndAndBackAsTheEngineRecords() {
        QFETCH(QString, text);
        Code(ToUtf8(text));
        TBuildPlayer* player = OpenPlayer();
        QVERIFY(player);
        // Made from the text directly and not read from the player, so a fault in what the page
        // keeps can't hide in both sides of the comparison.
        const HuffUnit::TBuildRecord record = HuffUnit::RecordBuild(CountsOf(ToUtf8(text)));
        const int steps = static_cast<int>(record.Steps.size());
        QCOMPARE(player->StepCount(), steps);
        QCOMPARE(player->SliderKroky->maximum(), steps);
        QVERIFY(!player->LabelPoznamka->isVisibleTo(player));
        QStringList pictures;
        // The loop covers one position more than there are steps, because the start is a position
        // too; it is checked before the first press.
        for (int position = 0; position <= steps; ++position) {
            if (position > 0) {
                QVERIFY(player->ButtonDalej->isEnabled());
                QTest::mouseClick(player->ButtonDalej, Qt::LeftButton);
            }
            CheckStep(player, record, position);
            // CheckStep can't end this test by itself. Without this check the loop would go on
            // after a failure, and the report would not say at which position it happened.
            if (QTest::currentTestFailed()) {
                QFAIL(qPrintable(QStringLiteral("at position %1").arg(position)));
            }
            QCOMPARE(player->SliderKroky->value(), position);
            pictures << Picture(player);
        }
        // The end: the finished tree with the codes the main window coded with, and no way on.
        QVERIFY(!player->ButtonDalej->isEnabled() && !player->ButtonKoniec->isEnabled());
        std::map<QString, QString> coded;
        // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would
        // not end. Byte values without a code are skipped, since the drawing has no leaf for them.
        for (int byte = 0; byte < 256; ++byte) {
            if (!Huff.Codes[byte].empty()) {
                coded[FromUtf8(ByteName(static_cast<std::uint8_t>(byte)))] =
                    FromUtf8(Huff.Codes[byte]);
            }
        }
        QCOMPARE(CodesShown(player->Scene()), coded);
        // Back to the start: each picture exactly as it was on the way forward.
        for (int position = steps - 1; position >= 0; --position) {
            QTest::mouseClick(player->ButtonSpat, Qt::LeftButton);
            // The text includes the highlights, the mark and the sentence, so anything left over
            // from the later step makes it differ.
            QCOMPARE(Picture(player), pictures[position]);
        }
        QVERIFY(!player->ButtonSpat->isEnabled() && !player->ButtonZaciatok->isEnabled());
        // The ends and the slider jump there directly.
        QTest::mouseClick(player->ButtonKoniec, Qt::LeftButton);
        QCOMPARE(Picture(player), pictures.last());
        player->SliderKroky->setValue(steps / 2);
        // The half is rounded down: 4 steps give position 2, 5 steps also 2, and the single step
        // of aaaa gives 0.
        QCOMPARE(Picture(player), pictures[steps / 2]);
        QTest::mouseClick(player->ButtonZaciatok, Qt::LeftButton);
        QCOMPARE(Picture(player), pictures.first());
    }

    void keysStepAndPlayOnlyOnItsPage() {
        Code("abracadabra");
        TBuildPlayer* player = OpenPlayer();
        QVERIFY(player);
        const int steps = player->StepCount();
        // Five different letters need four merges to become one tree. The positions expected below
        // rest on this number.
        QCOMPARE(steps, 4);
        // Right after the click on the tab, the tab bar has the focus; the keys step anyway.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, Qt::Key_Right);
        QCOMPARE(player->Position(), 1);
        player->ViewKroky->setFocus();
        QTest::keyClick(player->ViewKroky, Qt::Key_Right);
        QTest::keyClick(player->ViewKroky, Qt::Key_Right);
        QCOMPARE(player->Position(), 3);
        QTest::keyClick(player->ViewKroky, Qt::Key_Left);
        QCOMPARE(player->Position(), 2);
        QTest::keyClick(player->ViewKroky, Qt::Key_End);
        QCOMPARE(player->Position(), steps);
        QTest::keyClick(player->ViewKroky, Qt::Key_Right);
        // At the end Right has nowhere to go and leaves the position as it is; Left does the same
        // at 0 below.
        QCOMPARE(player->Position(), steps);
        QTest::keyClick(player->ViewKroky, Qt::Key_Home);
        QCOMPARE(player->Position(), 0);
        QTest::keyClick(player->ViewKroky, Qt::Key_Left);
        QCOMPARE(player->Position(), 0);
        // Space plays at the chosen speed to the end and stops there; Space again pauses.
        player->ComboRychlost->setCurrentIndex(player->ComboRychlost->count() - 1);
        QTest::keyClick(player->ViewKroky, Qt::Key_Space);
        QVERIFY(player->Playing());
        QCOMPARE(player->ButtonPrehrat->text(), QStringLiteral("Pozastaviť"));
        // Playing goes by time, so the check is repeated while events are handled, for at most 3
        // seconds. The last speed in the box has to be quick enough for four steps within that.
        QTRY_COMPARE_WITH_TIMEOUT(player->Position(), steps, 3000);
        // Polled separately, since the last position may be reached a moment before playing is
        // switched off.
        QTRY_VERIFY(!player->Playing());
        QCOMPARE(player->ButtonPrehrat->text(), QStringLiteral("Prehrať"));
        // Playing from the end starts over; Space pauses where it is.
        player->ComboRychlost->setCurrentIndex(0);
        QTest::keyClick(player->ViewKroky, Qt::Key_Space);
        QVERIFY(player->Playing());
        // Position was 4, the end, so the jump to 0 comes with the key press itself and not with
        // the first timed step. The slowness of the first speed matters here: a step between the
        // two presses would make the checks below fail.
        QCOMPARE(player->Position(), 0);
        QTest::keyClick(player->ViewKroky, Qt::Key_Space);
        QVERIFY(!player->Playing());
        QCOMPARE(player->Position(), 0);
        // In the weights field the keys edit the text.
        player->EditVahy->setFocus();
        QTest::keyClicks(player->EditVahy, QStringLiteral("ab"));
        QTest::keyClick(player->EditVahy, Qt::Key_Left);
        QTest::keyClick(player->EditVahy, Qt::Key_Space);
        QTest::keyClick(player->EditVahy, Qt::Key_End);
        // Left puts the caret between a and b, and Space goes in there. Had the keys reached the
        // timeline, End would have moved the position to 4 and Space would have started playing,
        // which the next two checks rule out.
        QCOMPARE(player->EditVahy->toPlainText(), QStringLiteral("a b"));
        QCOMPARE(player->Position(), 0);
        QVERIFY(!player->Playing());
        // On the tree's page they are the tree's; leaving the page while playing pauses.
        QTest::keyClick(player->ViewKroky, Qt::Key_Space);
        QVERIFY(player->Playing());
        QTabBar* bar = TreeForm->TabRezimy->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
        QVERIFY(!player->isVisible());
        // Pausing has to come from leaving the page, as no key or button of the timeline was
        // pressed. If it went on playing out of sight, the position checked at the end could move.
        QVERIFY(!player->Playing());
        QCOMPARE(player->ButtonPrehrat->text(), QStringLiteral("Prehrať"));
        TreeForm->ViewStrom->setFocus();
        QTest::keyClick(TreeForm->ViewStrom, Qt::Key_Right);
        QTest::keyClick(TreeForm->ViewStrom, Qt::Key_End);
        // Had the hidden page taken the keys, Right and End would have left it at 4.
        QCOMPARE(player->Position(), 0);
    }

    // Space presses the focused control that is no part of the timeline, as it does everywhere
    // else, so that the page can be used from the keyboard alone; elsewhere on the page, the
    // timeline's buttons included, it plays.
    void spacePressesTheFocusedControl() {
        Code("abracadabra");
        TBuildPlayer* player = OpenPlayer();
        QVERIFY(player);
        player->EditVahy->setFocus();
        QTest::keyClicks(player->EditVahy, QStringLiteral("a 5, b 2, c 1, d 1, r 2"));
        QTest::keyClick(player->EditVahy, Qt::Key_Tab);
        // Tab has to move on from the field and not type a tab into it, or the field could not be
        // left by the keyboard.
        QCOMPARE(QApplication::focusWidget(), player->ButtonZostavit);
        QTest::keyClick(player->ButtonZostavit, Qt::Key_Space);
        QVERIFY(player->RadioVahy->isChecked());
        // The sum 5 + 2 + 1 + 1 + 2 is 11, which shows that Space really pressed the button and
        // the typed weights were read.
        QCOMPARE(player->LabelSucetV->text(), QStringLiteral("11"));
        QVERIFY(!player->Playing());
        QTest::mouseClick(player->ButtonDalej, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), player->ButtonDalej);
        QTest::keyClick(player->ButtonDalej, Qt::Key_Space);
        QVERIFY(player->Playing());
        QTest::keyClick(player->ButtonDalej, Qt::Key_Space);
        QVERIFY(!player->Playing());
        // Still the one step made by the mouse: had Space pressed the focused button, each press
        // would have moved a step further.
        QCOMPARE(player->Position(), 1);
        player->CheckUcebnica->setFocus();
        QTest::keyClick(player->CheckUcebnica, Qt::Key_Space);
        QVERIFY(player->CheckUcebnica->isChecked());
        QVERIFY(!player->Playing());
        player->RadioKodovanie->setFocus();
        QTest::keyClick(player->RadioKodovanie, Qt::Key_Space);
        QVERIFY(player->RadioKodovanie->isChecked());
        QVERIFY(!player->Playing());
        player->ViewKroky->setFocus();
        QTest::keyClick(player->ViewKroky, Qt::Key_Space);
        QVERIFY(player->Playing());
        QTest::keyClick(player->ViewKroky, Qt::Key_Space);
        QVERIFY(!player->Playing());
    }

    // Zoomed in, the view keeps each step's new root in sight; fitted, it shows everything.
    void aZoomedViewFollowsTheNewRoot() {
        std::string text;
        // Each byte value occurs 1 to 7 times (byte 6 seven times, byte 7 once again), so there
        // are 256 leaves and 255 steps. That makes a drawing far wider than the window at zoom 1
        // and leaves plenty of steps for the 40 pressed below.
        for (int byte = 0; byte < 256; ++byte) {
            text.append(static_cast<std::size_t>(1 + byte % 7), static_cast<char>(byte));
        }
        Code(text);
        TBuildPlayer* player = OpenPlayer();
        QVERIFY(player);
        TTreeView* view = player->ViewKroky;
        // The visible part is taken in scene coordinates, and the node's whole rectangle has to
        // lie inside it; a root cut by the edge counts as out of sight.
        const auto inSight = [view](int node) {
            const QRectF shown = view->mapToScene(view->viewport()->rect()).boundingRect();
            return shown.contains(view->TreeScene()->NodeRect(node));
        };
        QVERIFY(view->Fitted());
        view->SetZoom(1, view->viewport()->rect().center());
        for (int step = 0; step < 40; ++step) {
            QTest::keyClick(view, Qt::Key_Right);
            QVERIFY2(inSight(player->Scene().Marked()), qPrintable(QString::number(step)));
        }
        // Following has to scroll and not zoom out, which would also bring the root into sight.
        QCOMPARE(view->Zoom(), 1.0);
        QTest::keyClick(view, Qt::Key_End);
        QVERIFY(inSight(player->Scene().Marked()));
        view->FitToWindow();
        QTest::keyClick(view, Qt::Key_Home);
        QVERIFY(view->Fitted());
        // To a pixel: scrolling goes by whole pixels.
        const double pixel = 1 / view->Zoom();
        // One pixel of the view is 1 / zoom units of the scene, for example 10 units at zoom 0.1,
        // so the visible rectangle is widened by that much on each side before the comparison.
        QVERIFY(view->mapToScene(view->viewport()->rect())
                    .boundingRect()
                    .adjusted(-pixel, -pixel, pixel, pixel)
                    .contains(player->Scene().DrawingRect()));
    }

    // -----------------------------------------------------------------------------------------
    // Typed weights

    void typedWeightsGiveTheWorkedCodes_data() {
        // The codes are written out here and not taken from RecordBuild, so this test also catches
        // a change in the engine that the comparisons with its record would follow unnoticed.
        // Check a row by its tree: for a 5, b 2, c 1, d 1, r 2, c and d pair, then r, b and a join
        // in turn, each one level higher, which gives a one bit and c and d four.
        QTest::addColumn<QString>("weights");
        QTest::addColumn<QString>("codes");
        QTest::newRow("abracadabra, with commas")
            << QStringLiteral("a 5, b 2, c 1, d 1, r 2")
            << QStringLiteral("a 0, b 10, c 1100, d 1101, r 111");
        QTest::newRow("abcd, one per line")
            << QStringLiteral("a 1\nb 1\nc 1\nd 1") << QStringLiteral("a 00, b 01, c 10, d 11");
        QTest::newRow("cdggfbgga, a byte in hexadecimal")
            << QStringLiteral("0x61 1, b 1, c 1, d 1, f 1, g 4")
            << QStringLiteral("a 110, b 100, c 101, d 1110, f 1111, g 0");
        QTest::newRow("afhfedg, blank lines and a trailing comma")
            << QStringLiteral("a 1, d 1\n\ne 1, f 2\ng 1, h 1,")
            << QStringLiteral("a 00, d 100, e 101, f 11, g 010, h 011");
        QTest::newRow("aabdafc") << QStringLiteral("a 3, b 1, c 1, d 1, f 1")
                                 << QStringLiteral("a 11, b 00, c 01, d 100, f 101");
        QTest::newRow("aadfabec") << QStringLiteral("f 1, e 1, d 1, c 1, b 1, a 3")
                                  << QStringLiteral("a 11, b 00, c 100, d 101, e 010, f 011");
        QTest::newRow("abracadabra's weights under escape names")
            << QStringLiteral("SP 5, TAB 2, c 1, d 1, r 2")
            << QStringLiteral("SP 0, TAB 10, c 1100, d 1101, r 111");
        QTest::newRow("one byte value") << QStringLiteral("LF 7") << QStringLiteral("LF 0");
    }

    void typedWeightsGiveTheWorkedCodes() {
        QFETCH(QString, weights);
        QFETCH(QString, codes);
        // A coding has to be there first, since the test later switches back to it and expects its
        // list, not an empty page.
        Code("mississippi");
        TBuildPlayer* player = OpenPlayer();
        QVERIFY(player);
        TypeWeights(player, weights);
        QVERIFY2(!player->LabelChyba->isVisibleTo(player), qPrintable(player->LabelChyba->text()));
        QVERIFY(player->ShowsTypedWeights());
        QVERIFY(player->RadioVahy->isChecked() && player->RadioVahy->isEnabled());
        QCOMPARE(player->Position(), 0);
        QTest::mouseClick(player->ButtonKoniec, Qt::LeftButton);
        std::map<QString, QString> expected;
        // Entries are parted by a comma and a space, name and code by one space: "c 1100" gives
        // name c and code 1100. Comparing whole maps also fails on a leaf too many or too few.
        for (const QString& entry : codes.split(QStringLiteral(", "))) {
            expected[entry.section(' ', 0, 0)] = entry.section(' ', 1, 1);
        }
        QCOMPARE(CodesShown(player->Scene()), expected);
        // Back to the coding and to the weights again, without typing them again.
        QTest::mouseClick(player->RadioKodovanie, Qt::LeftButton);
        QVERIFY(!player->ShowsTypedWeights());
        QCOMPARE(player->Position(), 0);
        // Lightest first; s and i tie at 4, and this order between them is part of what is
        // checked.
        QCOMPARE(ListShown(player->Scene()), QStringList({"m 1×", "p 2×", "s 4×", "i 4×"}));
        QTest::mouseClick(player->RadioVahy, Qt::LeftButton);
        QVERIFY(player->ShowsTypedWeights());
        QTest::mouseClick(player->ButtonKoniec, Qt::LeftButton);
        QCOMPARE(CodesShown(player->Scene()), expected);
    }

    void typedWeightsShowTheirStatistics() {
        // Nothing is coded in this test, so it also shows that typed weights can be built without
        // a text in the main window.
        TBuildPlayer* player = OpenPlayer();
        QVERIFY(player);
        TypeWeights(player, QStringLiteral("a 3, b 1, c 1, d 1, f 1"));
        QCOMPARE(player->LabelSucetV->text(), QStringLiteral("7"));
        QCOMPARE(player->LabelZnakyV->text(), QStringLiteral("5"));
        // The codes are a 11, b 00, c 01, d 100, f 101, so the total is 3·2 + 2 + 2 + 3 + 3 = 16
        // bits. The textbook gives a one bit and the others three: 3 + 4·3 = 15. The average is 16
        // / 7 = 2.286, and the entropy of 3/7 and four times 1/7 is 2.128.
        QCOMPARE(player->LabelBityV->text(), QStringLiteral("16 bitov"));
        QCOMPARE(player->LabelUcebnicovyV->text(), QStringLiteral("15 bitov"));
        QCOMPARE(player->LabelPriemerV->text(), QStringLiteral("2,286 bitu na bajt"));
        QCOMPARE(player->LabelEntropiaV->text(), QStringLiteral("2,128 bitu na bajt"));
        QVERIFY(!player->LabelRozdiel->text().isEmpty());
    }

    void badWeightsShowTheirMessageAndChangeNothing_data() {
        // Lines and columns count from 1. "a 5, b" has 6 characters, so column 7 is just past its
        // end, where the count should follow. For the sum, 2147483647 + 1 goes past the limit, and
        // the caret stands at the count that does it; for the repeated byte it stands at the
        // second a.
        QTest::addColumn<QString>("weights");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("caretLine");
        QTest::addColumn<int>("caretColumn");
        QTest::newRow("nothing typed")
            << QString() << "Riadok 1, stĺpec 1: očakáva sa aspoň jedna váha, napríklad „a 5, b 2“."
            << 1 << 1;
        QTest::newRow("a count missing")
            << QStringLiteral("a 5, b")
            << "Riadok 1, stĺpec 7: očakáva sa medzera a početnosť hodnoty bajtu 'b' (kladné celé "
               "číslo)."
            << 1 << 7;
        QTest::newRow("a zero count on the second line")
            << QStringLiteral("a 5\nb 0")
            << "Riadok 2, stĺpec 3: očakáva sa kladná početnosť, nie 0." << 2 << 3;
        QTest::newRow("a sum past 32 bits")
            << QStringLiteral("a 2147483647\nb 1")
            << "Riadok 2, stĺpec 3: súčet početností presahuje 2147483647, najväčšiu váhu stromu."
            << 2 << 3;
        QTest::newRow("a byte given twice")
            << QStringLiteral("a 5, b 2, a 1")
            << "Riadok 1, stĺpec 11: hodnota bajtu 'a' je už zadaná; každá smie byť raz." << 1
            << 11;
    }

    void badWeightsShowTheirMessageAndChangeNothing() {
        QFETCH(QString, weights);
        QFETCH(QString, message);
        QFETCH(int, caretLine);
        QFETCH(int, caretColumn);
        Code("abracadabra");
        TBuildPlayer* player = OpenPlayer();
        QVERIFY(player);
        // Once over the coding, once over weights typed before.
        for (const bool typedBefore : {false, true}) {
            // The first pass keeps the coding on show, the second puts other weights there. These
            // three values make two steps, so the two presses below reach the end, while in the
            // coding with its four steps they stop halfway.
            if (typedBefore) {
                TypeWeights(player, QStringLiteral("x 4, y 3, z 1"));
                QVERIFY(player->ShowsTypedWeights());
            }
            QTest::mouseClick(player->ButtonDalej, Qt::LeftButton);
            QTest::mouseClick(player->ButtonDalej, Qt::LeftButton);
            // The state is taken at position 2 and not at the start, so a rejected input that
            // resets the page to 0 is noticed.
            const QString before = Picture(player);
            const QString bits = player->LabelBityV->text();
            const int steps = player->StepCount();
            TypeWeights(player, weights);
            QVERIFY(player->LabelChyba->isVisibleTo(player));
            QCOMPARE(player->LabelChyba->text(), message);
            // Qt counts blocks and positions in them from 0, the messages from 1.
            QCOMPARE(player->EditVahy->textCursor().blockNumber() + 1, caretLine);
            QCOMPARE(player->EditVahy->textCursor().positionInBlock() + 1, caretColumn);
            QCOMPARE(player->ShowsTypedWeights(), typedBefore);
            QCOMPARE(player->RadioVahy->isChecked(), typedBefore);
            QCOMPARE(player->Position(), 2);
            QCOMPARE(player->StepCount(), steps);
            QCOMPARE(Picture(player), before);
            QCOMPARE(player->LabelBityV->text(), bits);
            // Good weights take the message away.
            TypeWeights(player, QStringLiteral("a 1, b 1"));
            QVERIFY(!player->LabelChyba->isVisibleTo(player));
            // Returns to the coding, so the second pass starts at its own choice of source and not
            // on the weights a 1, b 1.
            QTest::mouseClick(player->RadioKodovanie, Qt::LeftButton);
        }
    }

    // -----------------------------------------------------------------------------------------
    // Following the coding, and the textbook beside it

    void followsTheCodingAndClearing() {
        Code("abracadabra");
        TBuildPlayer* player = OpenPlayer();
        QVERIFY(player);
        TypeWeights(player, QStringLiteral("a 1, b 1"));
        QTest::mouseClick(player->ButtonDalej, Qt::LeftButton);
        QVERIFY(player->ShowsTypedWeights());
        // Coding again shows the new coding from its start.
        Code("mississippi");
        // A new coding takes the page over even while typed weights are shown partway through
        // their steps.
        QVERIFY(!player->ShowsTypedWeights());
        QVERIFY(player->RadioKodovanie->isChecked());
        QCOMPARE(player->Position(), 0);
        QCOMPARE(ListShown(player->Scene()), QStringList({"m 1×", "p 2×", "s 4×", "i 4×"}));
        QCOMPARE(player->StepCount(), 3);
        // Clearing leaves nothing to build, and says so.
        QTest::mouseClick(FForm->ButtonVymazat, Qt::LeftButton);
        QCOMPARE(player->StepCount(), 0);
        QCOMPARE(player->Scene().NodeCount(), 0);
        QVERIFY(player->LabelPoznamka->isVisibleTo(player));
        QVERIFY(player->LabelPoznamka->text().startsWith(QStringLiteral("Nie je z čoho stavať")));
        QVERIFY(!player->ButtonDalej->isEnabled() && !player->ButtonPrehrat->isEnabled());
        // With no steps there is nothing to play, and the key has to respect that as the disabled
        // button does.
        QTest::keyClick(player->ViewKroky, Qt::Key_Space);
        QVERIFY(!player->Playing());
        // The typed weights are still there to pick.
        QTest::mouseClick(player->RadioVahy, Qt::LeftButton);
        // The weights a 1, b 1 outlive both the new coding and the clearing; two leaves make one
        // step.
        QCOMPARE(player->StepCount(), 1);
        QVERIFY(!player->LabelPoznamka->isVisibleTo(player));
    }

    // A file whose table this program would not make from the text it decodes: the steps are
    // this program's build from the decoded text's counts, and a note says so.
    void aFileOfAnotherTableIsBuiltFromItsDecodedCounts() {
        HuffUnit::TAString table;
        table['a'] = "1";
        table['b'] = "01";
        table['c'] = "00";
        // Read with the table above, 1, 01, 00, 1 decode to "abca", which gives the counts a 2, b
        // 1, c 1 used for the record below.
        const std::string bits = "1"
                                 "01"
                                 "00"
                                 "1";
        const QString path = FFolder->path() + QStringLiteral("/other.dat");
        const std::string file = HuffUnit::SerializeEncoded(bits, table);
        OpenFile(*FForm, path, Bytes(file));
        TBuildPlayer* player = OpenPlayer();
        QVERIFY(player);
        QVERIFY(player->LabelPoznamka->isVisibleTo(player));
        QVERIFY(player->LabelPoznamka->text().startsWith(
            QStringLiteral("Tabuľka kódov otvoreného súboru sa líši")));
        const HuffUnit::TBuildRecord record = HuffUnit::RecordBuild(CountsOf("abca"));
        QCOMPARE(player->StepCount(), static_cast<int>(record.Steps.size()));
        QTest::mouseClick(player->ButtonKoniec, Qt::LeftButton);
        std::map<QString, QString> built;
        for (const char c : std::string("abc")) {
            built[QString(QLatin1Char(c))] = FromUtf8(record.Codes[static_cast<std::uint8_t>(c)]);
        }
        // Guards the test itself: if the program's build gave the same codes as the file's table,
        // the comparison after it could not tell which of the two is drawn.
        QVERIFY(built != (std::map<QString, QString>{{"a", "1"}, {"b", "01"}, {"c", "00"}}));
        QCOMPARE(CodesShown(player->Scene()), built);
        // A file this program saved has no such note.
        Code("abca");
        // Coding the same text puts the program's own table in place of the file's, so the
        // difference the note speaks of is gone.
        QVERIFY(!player->LabelPoznamka->isVisibleTo(player));
    }

    void comparesWithTheTextbookStepByStep_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("totals");
        // A total is the sum of the weights of the merged nodes. For aabdafc this program makes 2,
        // 2, 5 and 7, which is 16, and the textbook 2, 2, 4 and 7, which is 15. For abracadabra
        // both make 2, 4, 6 and 11, which is 23.
        QTest::newRow("aabdafc: one bit more")
            << QStringLiteral("aabdafc")
            << QStringLiteral("Spolu: tento program 16 bitov, učebnicový Huffmanov kód 15 bitov.");
        QTest::newRow("abracadabra: the same")
            << QStringLiteral("abracadabra")
            << QStringLiteral("Spolu: tento program 23 bitov, učebnicový Huffmanov kód 23 bitov.");
    }

    void comparesWithTheTextbookStepByStep() {
        QFETCH(QString, text);
        QFETCH(QString, totals);
        Code(ToUtf8(text));
        TBuildPlayer* player = OpenPlayer();
        QVERIFY(player);
        QVERIFY(!player->PanelUcebnica->isVisible());
        QTest::mouseClick(player->CheckUcebnica, Qt::LeftButton);
        QVERIFY(player->PanelUcebnica->isVisible());
        QCOMPARE(player->LabelSucty->text(), totals);
        const HuffUnit::TBuildRecord textbook =
            HuffUnit::RecordTextbookBuild(CountsOf(ToUtf8(text)));
        // Both builds turn n different bytes into one tree by n - 1 merges, so one position can
        // drive the two pictures side by side.
        QCOMPARE(static_cast<int>(textbook.Steps.size()), player->StepCount());
        // The reference is taken once and read again after each key press, so it has to refer to
        // the scene the player redraws.
        const TTreeScene& scene = player->TextbookScene();
        for (int position = 0; position <= player->StepCount(); ++position) {
            if (position > 0) {
                QTest::keyClick(player->ViewKroky, Qt::Key_Right);
            }
            // Positions 0 and 1 both use the first step: at 0 its roots from before the merge are
            // compared, at 1 those after it. The max keeps position 0 from indexing with -1.
            const HuffUnit::TBuildStep& step =
                textbook.Steps[static_cast<std::size_t>(std::max(0, position - 1))];
            QCOMPARE(RootsShown(scene, TBuildPlayer::kListRow),
                     WeightsOf(textbook, position > 0 ? step.Roots : step.RootsBefore));
            if (position > 0) {
                QCOMPARE(Paragraphs(player->TextVetaUcebnica).value(1),
                         FromUtf8(Words::StepSentence(textbook, step)));
            }
        }
        std::map<QString, QString> codes;
        for (const char c : ToUtf8(text)) {
            // The cast matters because char may be signed, and a byte above 127 would then give a
            // negative index. Repeated letters just write the same code again.
            codes[QString(QLatin1Char(c))] = FromUtf8(textbook.Codes[static_cast<std::uint8_t>(c)]);
        }
        QCOMPARE(CodesShown(scene), codes);
        QTest::mouseClick(player->CheckUcebnica, Qt::LeftButton);
        QVERIFY(!player->PanelUcebnica->isVisible());
    }
};

// The test class with Q_OBJECT is defined in this source file and not in a header, so its
// generated meta-object code has to be included below, after the class; without it the program
// does not link.
int main(int argc, char* argv[]) {
    return RunPinned<BuildPlayerTests>(argc, argv);
}

#include "BuildPlayerTests.moc"
