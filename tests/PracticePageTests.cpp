// Tests of the tree window's page "Precvičovanie" through the main window, on the offscreen
// platform: they open the tree window by Ctrl+T and the page by Ctrl+P, type an exercise's
// number, click the build's elements in the picture or pick them with the keys, type answers,
// and read the exercise, the verdict and the score the page shows. What the page says is
// compared with the words made here from the engine's own check of the same answer.
#include "BuildPlayer.h"
#include "ByteNames.h"
#include "DecodePlayer.h"
#include "ExerciseCheck.h"
#include "Exercises.h"
#include "MainUnit.h"
#include "PracticePage.h"
#include "PracticeSentences.h"
#include "Sentences.h"
#include "TreeUnit.h"
#include "TreeView.h"
#include "TreeWindow.h"
#include "WindowTestSupport.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextBrowser>
#include <QtTest>

#include <memory>

using HuffUnit::TBuildPick;

class PracticePageTests : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> FForm;

    // Opens the tree window by Ctrl+T in the main window and the page by Ctrl+P in it.
    TPracticePage* OpenPage() { return qobject_cast<TPracticePage*>(OpenPracticeByKeys(*FForm)); }

    // Types the exercise's number as a learner does: the field's text replaced by the digits.
    static void TypeNumber(TPracticePage* page, int number) {
        page->SpinCislo->setFocus();
        page->SpinCislo->selectAll();
        QTest::keyClicks(page->SpinCislo, QString::number(number));
    }

    static void TypeAnswer(TPracticePage* page, const QString& answer) {
        page->EditOdpoved->selectAll();
        QTest::keyClick(page->EditOdpoved, Qt::Key_Delete);
        const QStringList lines = answer.split('\n');
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0) {
                QTest::keyClick(page->EditOdpoved, Qt::Key_Return);
            }
            QTest::keyClicks(page->EditOdpoved, lines[i]);
        }
        QTest::keyClick(page->EditOdpoved, Qt::Key_Return, Qt::ControlModifier);
    }

    // Clicks the picture's node that stands for pick (a tree by its root).
    static void ClickElement(TPracticePage* page, const TBuildPick& pick) {
        const std::vector<TBuildPick>& of = page->PickOfNode();
        for (std::size_t i = 0; i < of.size(); ++i) {
            if (of[i] == pick &&
                (pick.InList || page->Scene().Node(static_cast<int>(i)).Parent < 0)) {
                const QPointF centre = page->Scene().NodeRect(static_cast<int>(i)).center();
                QTest::mouseClick(page->ViewCvicenie->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  page->ViewCvicenie->mapFromScene(centre));
                return;
            }
        }
        QFAIL("no node stands for the element");
    }

    // Opens the page on exercise 4711 of kind and checks answer there.
    TPracticePage* AnswerExercise4711(int kind, const QString& answer) {
        TPracticePage* page = OpenPage();
        if (page) {
            TypeNumber(page, 4711);
            page->ComboUloha->setCurrentIndex(kind);
            TypeAnswer(page, answer);
        }
        return page;
    }

    static QString Verdict(const TPracticePage* page) { return page->TextVerdikt->toPlainText(); }

private slots:
    void init() {
        Huff = HuffUnit::THuffK();
        QVERIFY(OpenMainWindow(FForm));
    }

    void cleanup() {
        CloseMainWindow(FForm);
        QVERIFY(!TreeForm);
    }

    void ctrlPSelectsThePageAndTheNumberGivesTheCommandLinesExercise_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("rules");
        QTest::newRow("build, this program's rules") << 0 << 0;
        QTest::newRow("codes, the textbook rule") << 1 << 1;
        QTest::newRow("decode") << 2 << 0;
        QTest::newRow("encode") << 3 << 0;
        QTest::newRow("size") << 4 << 1;
    }

    void ctrlPSelectsThePageAndTheNumberGivesTheCommandLinesExercise() {
        QFETCH(int, kind);
        QFETCH(int, rules);
        TPracticePage* page = OpenPage();
        QVERIFY(page);
        QCOMPARE(page->focusWidget(), page->SpinCislo);
        TypeNumber(page, 4711);
        page->ComboUloha->setCurrentIndex(kind);
        page->ComboPravidla->setCurrentIndex(rules);
        HuffUnit::TExerciseLevel level;
        const HuffUnit::TExercise e =
            HuffUnit::MakeExercise(static_cast<HuffUnit::TExerciseKind>(kind),
                                   static_cast<HuffUnit::TExerciseRules>(rules), 4711, level);
        // huffkod-cli exercise writes these very lines.
        QCOMPARE(page->TextZadanie->toPlainText(), FromUtf8(Words::ExerciseText(e)));
        QVERIFY(page->TextZadanie->toPlainText().startsWith(QStringLiteral("Zadanie č. 4711")));
    }

    void aBuildIsClickedStepByStep_data() {
        QTest::addColumn<int>("rules");
        QTest::addColumn<QString>("finished");
        QTest::newRow("this program's rules")
            << 0 << QStringLiteral("Strom je hotový a je to strom tohto programu");
        QTest::newRow("the textbook rule") << 1 << QStringLiteral("najkratší možný");
    }

    void aBuildIsClickedStepByStep() {
        QFETCH(int, rules);
        QFETCH(QString, finished);
        TPracticePage* page = OpenPage();
        QVERIFY(page);
        TypeNumber(page, 4711);
        page->ComboPravidla->setCurrentIndex(rules);
        HuffUnit::TBuildPractice build(page->Exercise().Counts, page->Exercise().Rules);
        // First a wrong pair: y 2 and d 3 are not the two lightest, nor the head and the next.
        const std::vector<TBuildPick> right = build.RightPick();
        const TBuildPick wrong = rules == 0 ? TBuildPick{true, 3} : TBuildPick{false, 3};
        ClickElement(page, right[0]);
        ClickElement(page, wrong);
        HuffUnit::TBuildPractice copy = build;
        const HuffUnit::TBuildFault refused = copy.Try(right[0], wrong);
        QVERIFY(!refused.Correct());
        QVERIFY2(Verdict(page).contains(FromUtf8(Words::BuildFaultSentence(refused))),
                 qPrintable(Verdict(page)));
        QCOMPARE(page->LabelSkore->text(), QStringLiteral("Správne na prvý pokus: 0 z 1"));
        // Then the right picks, each step's sentence shown, to the finished tree.
        while (!build.Finished()) {
            const std::vector<TBuildPick> pick = build.RightPick();
            ClickElement(page, pick[0]);
            ClickElement(page, pick[1]);
            QVERIFY(build.Try(pick[0], pick[1]).Correct());
            QVERIFY2(Verdict(page).contains(FromUtf8(
                         Words::StepSentence(build.Record(), build.Record().Steps.back()))),
                     qPrintable(Verdict(page)));
        }
        QVERIFY2(Verdict(page).contains(finished), qPrintable(Verdict(page)));
        QVERIFY(!page->ButtonSpojit->isEnabled());
        QCOMPARE(page->LabelSkore->text(), QStringLiteral("Správne na prvý pokus: 0 z 1"));
    }

    void aBuildFromTheKeyboardChecksTheSum() {
        TPracticePage* page = OpenPage();
        QVERIFY(page);
        TypeNumber(page, 4711);
        // The list beside the picture: the head y 2 and the next k 2, chosen with the keys.
        page->ListPrvky->setFocus();
        QTest::keyClick(page->ListPrvky, Qt::Key_Home);
        QTest::keyClick(page->ListPrvky, Qt::Key_Space);
        QTest::keyClick(page->ListPrvky, Qt::Key_Down);
        QTest::keyClick(page->ListPrvky, Qt::Key_Space);
        QCOMPARE(page->ListPrvky->selectedItems().size(), 2);
        QTest::keyClicks(page->EditSucet, QStringLiteral("5"));
        QTest::keyClick(page->EditSucet, Qt::Key_Return);
        QVERIFY2(Verdict(page).contains(QStringLiteral("Súčet nesedí")), qPrintable(Verdict(page)));
        QTest::keyClick(page->ListPrvky, Qt::Key_Home);
        QTest::keyClick(page->ListPrvky, Qt::Key_Space);
        QTest::keyClick(page->ListPrvky, Qt::Key_Down);
        QTest::keyClick(page->ListPrvky, Qt::Key_Space);
        // The refused sum stays for the learner to correct.
        QCOMPARE(page->EditSucet->text(), QStringLiteral("5"));
        page->EditSucet->selectAll();
        QTest::keyClicks(page->EditSucet, QStringLiteral("4"));
        QTest::keyClick(page->EditSucet, Qt::Key_Return);
        QVERIFY2(Verdict(page).startsWith(QStringLiteral("Správne")), qPrintable(Verdict(page)));
        QCOMPARE(page->ListPrvky->count(), 5);
        // "Ukázať krok" makes the next step and says so.
        QTest::mouseClick(page->ButtonKrok, Qt::LeftButton);
        QVERIFY2(Verdict(page).startsWith(QStringLiteral("Správny krok")),
                 qPrintable(Verdict(page)));
        QCOMPARE(page->ListPrvky->count(), 4);
    }

    void answersAreCheckedAndScored_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("right");
        // 4711: d 3, e 3, k 2, u 8, y 2, z 6; the program's codes d 100, e 101, k 000, u 11,
        // y 001, z 01; decode and encode "dkdek" in 100000100101000; the file 44 bytes.
        QTest::newRow("codes, right") << 1 << "d 100\ne 101\nk 000\nu 11\ny 001\nz 01" << true;
        QTest::newRow("codes, a prefix") << 1 << "d 10\ne 101\nk 000\nu 11\ny 001\nz 01" << false;
        QTest::newRow("codes, a missing symbol")
            << 1 << "d 100\ne 101\nk 000\nu 11\ny 001" << false;
        QTest::newRow("decode, right") << 2 << "dkdek" << true;
        QTest::newRow("decode, a wrong last symbol") << 2 << "dkdez" << false;
        QTest::newRow("encode, right") << 3 << "100 000 100 101 000" << true;
        QTest::newRow("encode, a flipped bit") << 3 << "100 000 100 111 000" << false;
        QTest::newRow("size, right") << 4 << "44 36 8 6" << true;
        QTest::newRow("size, wrong") << 4 << "43" << false;
    }

    void answersAreCheckedAndScored() {
        QFETCH(int, kind);
        QFETCH(QString, answer);
        QFETCH(bool, right);
        TPracticePage* page = AnswerExercise4711(kind, answer);
        QVERIFY(page);
        bool engineRight = !right;
        const std::string sentence =
            Words::CheckSentence(page->Exercise(), ToUtf8(answer), engineRight);
        QCOMPARE(engineRight, right);
        QCOMPARE(Verdict(page),
                 (right ? QString() : QStringLiteral("Nesprávne\n")) + FromUtf8(sentence));
        QCOMPARE(page->LabelSkore->text(),
                 QStringLiteral("Správne na prvý pokus: %1 z 1").arg(right ? 1 : 0));
        // A second check of the same exercise leaves the score as the first try set it.
        TypeAnswer(page, answer);
        QCOMPARE(page->LabelSkore->text(),
                 QStringLiteral("Správne na prvý pokus: %1 z 1").arg(right ? 1 : 0));
    }

    void theFirstWrongPartOfTheAnswerIsMarked_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("marked");
        // 4711: "dkdek" is 100 000 100 101 000.
        QTest::newRow("decode: the wrong symbol") << 2 << "dkdez"
                                                  << "z";
        QTest::newRow("encode: the typed bits of the wrong code") << 3 << "100 000 100 111 000"
                                                                  << "111";
        QTest::newRow("encode: bits past the end") << 3 << "100000100101000 11"
                                                   << "11";
        QTest::newRow("encode: right, nothing marked") << 3 << "100000100101000"
                                                       << "";
    }

    void theFirstWrongPartOfTheAnswerIsMarked() {
        QFETCH(int, kind);
        QFETCH(QString, answer);
        QFETCH(QString, marked);
        TPracticePage* page = AnswerExercise4711(kind, answer);
        QVERIFY(page);
        const QList<QTextEdit::ExtraSelection> marks = page->EditOdpoved->extraSelections();
        QCOMPARE(marks.isEmpty() ? QString() : marks[0].cursor.selectedText(), marked);
        // A new exercise starts unmarked.
        page->ComboUloha->setCurrentIndex(kind == 2 ? 3 : 2);
        QVERIFY(page->EditOdpoved->extraSelections().isEmpty());
    }

    void aDecodingExerciseDrawsItsCodeTree_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("rules");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("litLeaf");
        // 4711 under the program's rules: "dkdek" is 100 000 100 101 000, so a wrong last symbol
        // came from 000, the path to k.
        QTest::newRow("decode, program's rules, a wrong last symbol") << 2 << 0 << "dkdez"
                                                                      << "k";
        QTest::newRow("decode, program's rules, right: nothing lit") << 2 << 0 << "dkdek"
                                                                     << "";
        QTest::newRow("decode, textbook rule, not yet answered") << 2 << 1 << ""
                                                                 << "";
        QTest::newRow("build: no code tree") << 0 << 0 << ""
                                             << "";
        QTest::newRow("codes: no code tree") << 1 << 0 << ""
                                             << "";
        QTest::newRow("encode: no code tree") << 3 << 0 << ""
                                              << "";
        QTest::newRow("size: no code tree") << 4 << 1 << ""
                                            << "";
    }

    void aDecodingExerciseDrawsItsCodeTree() {
        QFETCH(int, kind);
        QFETCH(int, rules);
        QFETCH(QString, answer);
        QFETCH(QString, litLeaf);
        TPracticePage* page = OpenPage();
        QVERIFY(page);
        TypeNumber(page, 4711);
        page->ComboUloha->setCurrentIndex(kind);
        page->ComboPravidla->setCurrentIndex(rules);
        if (!answer.isEmpty()) {
            TypeAnswer(page, answer);
        }
        const TTreeScene& scene = page->CodeScene();
        const HuffUnit::TExercise& e = page->Exercise();
        if (kind != 2) {
            QVERIFY(page->ViewStrom->isHidden());
            QCOMPARE(scene.NodeCount(), 0);
            return;
        }
        QVERIFY(page->ViewStrom->isVisible());
        // Every symbol of the exercise is a leaf at the path its given code spells.
        QStringList leaves;
        QStringList wanted;
        for (const HuffUnit::TListItem& s : e.Symbols()) {
            wanted << FromUtf8(HuffUnit::ByteName(s.Symbol)) + QLatin1Char(' ') +
                          FromUtf8(e.Codes[s.Symbol]);
        }
        QStringList lit;
        for (int i = 0; i < scene.NodeCount(); ++i) {
            const TSceneNode& node = scene.Node(i);
            if (node.Leaf) {
                leaves << node.Title + QLatin1Char(' ') + node.ToolTip;
                if (scene.IsLit(i)) {
                    lit << node.Title;
                }
            }
        }
        leaves.sort();
        wanted.sort();
        QCOMPARE(leaves, wanted);
        QCOMPARE(scene.NodeCount(), 2 * static_cast<int>(e.Symbols().size()) - 1);
        QCOMPARE(lit.join(QLatin1Char(' ')), litLeaf);
        if (!litLeaf.isEmpty()) {
            // The path down to it is lit too: the root and one node a bit.
            int litNodes = 0;
            for (int i = 0; i < scene.NodeCount(); ++i) {
                litNodes += scene.IsLit(i) ? 1 : 0;
            }
            QCOMPARE(litNodes, 4);
            QVERIFY(scene.IsLit(0));
        }
        // A new exercise starts unlit.
        TypeNumber(page, 4712);
        for (int i = 0; i < scene.NodeCount(); ++i) {
            QVERIFY(!scene.IsLit(i));
        }
    }

    void aDecodingsModelAnswerPlaysOnTheDecodingPage_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("rules");
        QTest::newRow("4711: ends with a code") << 4711 << 0;
        QTest::newRow("4711, textbook rule") << 4711 << 1;
        QTest::newRow("1: ends with a code") << 1 << 0;
        QTest::newRow("2: a remainder dropped") << 2 << 0;
        QTest::newRow("3: padding, textbook rule") << 3 << 1;
        QTest::newRow("8: padding") << 8 << 0;
    }

    void aDecodingsModelAnswerPlaysOnTheDecodingPage() {
        QFETCH(int, number);
        QFETCH(int, rules);
        CodeText(*FForm, "abrakadabra");
        TPracticePage* page = OpenPage();
        QVERIFY(page);
        TypeNumber(page, number);
        page->ComboUloha->setCurrentIndex(2);
        page->ComboPravidla->setCurrentIndex(rules);
        const HuffUnit::TExercise e = page->Exercise();
        QTest::mouseClick(page->ButtonRiesenie, Qt::LeftButton);
        auto* player = qobject_cast<TDecodePlayer*>(TreeForm->TabRezimy->currentWidget());
        QVERIFY(player);
        QVERIFY(player->PlaysGiven());
        // The exercise's padding closes the row; its other bits are read, a remainder dropped.
        const std::size_t padding =
            e.Ending == HuffUnit::TDecodeEnding::Padding ? static_cast<std::size_t>(e.EndBits) : 0;
        QCOMPARE(player->BitCount(), e.Bits.size() - padding);
        QCOMPARE(player->StripBity->Padding(), e.Bits.substr(e.Bits.size() - padding));
        // The tree is the exercise's, not the coding's.
        QStringList leaves;
        QStringList wanted;
        for (const TSceneNode& node : player->Scene().Nodes()) {
            if (node.Leaf) {
                leaves << node.Title;
            }
        }
        for (const HuffUnit::TListItem& s : e.Symbols()) {
            wanted << FromUtf8(HuffUnit::ByteName(s.Symbol));
        }
        leaves.sort();
        wanted.sort();
        QCOMPARE(leaves, wanted);
        QTest::mouseClick(player->ButtonKoniec, Qt::LeftButton);
        QCOMPARE(player->MemoDekodovane->toPlainText(), FromUtf8(e.Word));
        QCOMPARE(page->LabelSkore->text(), QStringLiteral("Správne na prvý pokus: 0 z 1"));
        // The next coding brings the coding's own bits back.
        CodeText(*FForm, "mama");
        QVERIFY(!player->PlaysGiven());
        QTest::mouseClick(player->ButtonKoniec, Qt::LeftButton);
        QCOMPARE(player->MemoDekodovane->toPlainText(), QStringLiteral("mama"));
    }

    void theBuildsModelAnswerPlaysOnTheBuildPage() {
        TPracticePage* page = OpenPage();
        QVERIFY(page);
        TypeNumber(page, 4711);
        QTest::mouseClick(page->ButtonRiesenie, Qt::LeftButton);
        auto* player = qobject_cast<TBuildPlayer*>(TreeForm->TabRezimy->currentWidget());
        QVERIFY(player);
        QVERIFY(player->ShowsTypedWeights());
        QCOMPARE(player->EditVahy->toPlainText(), QStringLiteral("d 3, e 3, k 2, u 8, y 2, z 6"));
        QCOMPARE(player->StepCount(), 5);
        QCOMPARE(page->LabelSkore->text(), QStringLiteral("Správne na prvý pokus: 0 z 1"));
    }
};

int main(int argc, char* argv[]) {
    return RunPinned<PracticePageTests>(argc, argv);
}

#include "PracticePageTests.moc"
