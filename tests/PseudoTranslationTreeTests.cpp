// The pseudo-translation tests of the tree window "Huffmanov strom": under a catalogue in which
// every translation is its source between ⟦ and ⟧ (PseudoTranslation.h), every text of each of
// its pages and of its dialogs stands between the markers, apart from data (the user's text,
// codes, bits, numbers, the names of bytes and files).
#include "PseudoTranslation.h"

#include "DatView.h"
#include "HexView.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class PseudoTranslationTreeTests : public QObject {
    Q_OBJECT

    TPseudoFixture F;

    // The tree window over the coding of the test's text, opened as Ctrl+T opens it.
    QWidget* OpenTreeWindow() {
        if (!F.OpenCodedWindow()) {
            return nullptr;
        }
        F.Form->ActionStrom->trigger();
        QWidget* tree = nullptr;
        const auto found = [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->inherits("TTreeForm") && window->isVisible()) {
                    tree = window;
                }
            }
            return tree != nullptr;
        };
        if (!QTest::qWaitFor(found) || !QTest::qWaitForWindowExposed(tree)) {
            return nullptr;
        }
        return tree;
    }

private slots:
    void initTestCase() { QVERIFY(F.Folder.isValid()); }
    void init() { F.Init(); }
    void cleanup() { F.Cleanup(); }

    // Each page of the window in turn, as it shows itself when its tab is chosen.
    void everyPage() {
        QWidget* tree = OpenTreeWindow();
        QVERIFY(tree);
        auto* tabs = tree->findChild<QTabWidget*>();
        QVERIFY(tabs);
        QVERIFY(tabs->count() >= 4);
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            QTest::qWait(50);
            F.Texts.Collect(tree);
        }
        QVERIFY(F.Texts.Texts.size() > 50);
        // The letters of the coded text name the leaves.
        F.VerifyAllWrapped(QStringLiteral("a b r k d picture svg"));
    }

    // The two players at every step, the build with the textbook beside it, and the fault of
    // typed weights: each step's rule and sentence.
    void everyStep() {
        QWidget* tree = OpenTreeWindow();
        QVERIFY(tree);
        auto* tabs = tree->findChild<QTabWidget*>();
        QVERIFY(tabs);
        int players = 0;
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            QTest::qWait(50);
            QWidget* shown = tabs->currentWidget();
            auto* next = shown->findChild<QAbstractButton*>(QStringLiteral("ButtonDalej"));
            if (next == nullptr) {
                continue;
            }
            ++players;
            if (auto* textbook =
                    shown->findChild<QAbstractButton*>(QStringLiteral("CheckUcebnica"))) {
                textbook->click();
            }
            // A bound, so that a button that never stops being enabled fails instead of hanging.
            for (int step = 0; step < 200 && next->isEnabled(); ++step) {
                QTest::mouseClick(next, Qt::LeftButton);
                F.Texts.Collect(tree);
            }
            QVERIFY(!next->isEnabled());
            auto* weights = shown->findChild<QPlainTextEdit*>(QStringLiteral("EditVahy"));
            auto* build = shown->findChild<QAbstractButton*>(QStringLiteral("ButtonZostavit"));
            if (weights != nullptr && build != nullptr) {
                weights->setPlainText(QStringLiteral("a 5, b"));
                QTest::mouseClick(build, Qt::LeftButton);
                F.Texts.Collect(tree);
            }
        }
        QCOMPARE(players, 2);
        // The file view: each byte clicked, its field explained.
        auto* dat = tree->findChild<TDatView*>();
        QVERIFY(dat);
        for (int page = 0; page < tabs->count(); ++page) {
            if (tabs->widget(page)->isAncestorOf(dat) || tabs->widget(page) == dat) {
                tabs->setCurrentIndex(page);
            }
        }
        QVERIFY(QTest::qWaitForWindowExposed(dat->ViewHex));
        QVERIFY(!dat->Bytes().empty());
        for (std::uint64_t offset = 0; offset < dat->Bytes().size(); ++offset) {
            QTest::mouseClick(dat->ViewHex->viewport(), Qt::LeftButton, Qt::NoModifier,
                              dat->ViewHex->ByteRect(offset).center());
            F.Texts.Collect(tree);
        }
        // The letters of the coded text name the leaves; "b" is typed.
        F.VerifyAllWrapped(QStringLiteral("a b r k d"));
    }

    // Saving the picture: its file dialog, and the question before it replaces a file.
    void pictureDialogs() {
        QWidget* tree = OpenTreeWindow();
        QVERIFY(tree);
        const QString existing = F.Folder.filePath(QStringLiteral("picture.svg"));
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        auto* save = tree->findChild<QAbstractButton*>(QStringLiteral("ButtonUlozitObrazok"));
        QVERIFY(save);
        TEveryModal every(F.Texts, {ChooseFileSettled(existing), PressEscape});
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(every.Answered(), std::size_t(2));
        // The letters of the coded text name the leaves.
        F.VerifyAllWrapped(QStringLiteral("a b r k d picture svg"));
    }
};

int main(int argc, char* argv[]) {
    return RunPinned<PseudoTranslationTreeTests>(argc, argv);
}

#include "PseudoTranslationTreeTests.moc"
