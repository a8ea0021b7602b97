// The pseudo-translation tests of the tree window "Huffmanov strom": under a catalogue in which
// every translation is its source between ⟦ and ⟧ (PseudoTranslation.h), every text of each of
// its pages and of its dialogs stands between the markers, apart from data (the user's text,
// codes, bits, numbers, the names of bytes and files).
#include "PseudoTranslation.h"

#include <QFile>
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
