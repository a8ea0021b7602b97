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

    std::unique_ptr<TMainForm> FForm;
    std::unique_ptr<TPseudoCatalogue> FPseudo;
    QTemporaryDir FFolder;
    TTextCollector FTexts;

    // The words of data the tests let the windows show: the text they code, its letters, and
    // the names of their files.
    QStringList DataWords() const {
        static const QRegularExpression separators(QStringLiteral("[^\\p{L}\\p{N}_]+"));
        return (FFolder.path() + QStringLiteral(" abrakadabra a b r k d picture svg"))
            .split(separators, Qt::SkipEmptyParts);
    }

    void ReportUnwrapped() const { VerifyAllWrapped(FTexts, DataWords()); }

    // The tree window over the coding of the test's text, opened as Ctrl+T opens it.
    QWidget* OpenTreeWindow() {
        if (!OpenMainWindow(FForm, true)) {
            return nullptr;
        }
        FForm->MemoText->SetText("abrakadabra");
        QTest::mouseClick(FForm->ButtonZakoduj, Qt::LeftButton);
        FForm->ActionStrom->trigger();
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
    void initTestCase() { QVERIFY(FFolder.isValid()); }

    void init() {
        FTexts = TTextCollector();
        FPseudo = std::make_unique<TPseudoCatalogue>();
        QVERIFY2(FPseudo->Loaded(), HUFFKOD_PSEUDO_QM);
    }

    void cleanup() {
        FForm.reset();
        MainForm = nullptr;
        FPseudo.reset();
    }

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
            FTexts.Collect(tree);
        }
        QVERIFY(FTexts.Texts.size() > 50);
        ReportUnwrapped();
    }

    // Saving the picture: its file dialog, and the question before it replaces a file.
    void pictureDialogs() {
        QWidget* tree = OpenTreeWindow();
        QVERIFY(tree);
        const QString existing = FFolder.filePath(QStringLiteral("picture.svg"));
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        auto* save = tree->findChild<QAbstractButton*>(QStringLiteral("ButtonUlozitObrazok"));
        QVERIFY(save);
        TEveryModal every(FTexts, {ChooseFileSettled(existing), PressEscape});
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(every.Answered(), std::size_t(2));
        ReportUnwrapped();
    }
};

int main(int argc, char* argv[]) {
    return RunPinned<PseudoTranslationTreeTests>(argc, argv);
}

#include "PseudoTranslationTreeTests.moc"
