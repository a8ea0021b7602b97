// Tests of the tree window's page "Porovnanie kódov" through the main window, on the offscreen
// platform: they code texts, open the page, pick rows, turn the limit and read the cells, the
// labels and the trees drawn.
#include "ComparisonPage.h"
#include "MainUnit.h"
#include "TreeUnit.h"
#include "TreeWindow.h"
#include "WindowTestSupport.h"

#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

#include <memory>

class ComparisonPageTests : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> FForm;

    void Code(const std::string& text) { CodeText(*FForm, text); }

    // The tree window by Ctrl+T, its page "Porovnanie kódov" shown by a click on its tab.
    TComparisonPage* Page() {
        return qobject_cast<TComparisonPage*>(
            OpenTreeWindowPage(*FForm, QStringLiteral("Porovnanie kódov")));
    }

    static QString CellText(const QTableWidget* table, int row, int column) {
        const QTableWidgetItem* item = table->item(row, column);
        return item ? item->text() : QString();
    }

    // The row of the code table that holds symbol.
    static int SymbolRow(const QTableWidget* table, const QString& symbol) {
        for (int row = 0; row < table->rowCount(); ++row) {
            if (CellText(table, row, 0) == symbol) {
                return row;
            }
        }
        return -1;
    }

    static void ClickRow(QTableWidget* table, int row) {
        const QRect cell = table->visualRect(table->model()->index(row, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }

private slots:
    void init() {
        Huff = HuffUnit::THuffK();
        QVERIFY(OpenMainWindow(FForm));
    }

    void cleanup() {
        CloseMainWindow(FForm);
        QVERIFY(!TreeForm);
    }

    // A row a construction: its total, largest length, Kraft sum, whether it is shortest and
    // why not, as the cells read them.
    void rowsOfEveryConstruction_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("bits");
        QTest::addColumn<QString>("kraft");
        QTest::addColumn<QString>("shortest");
        QTest::addColumn<QString>("reasonStart");
        QTest::newRow("abracadabra: this program's code is a shortest one")
            << "abracadabra" << 0 << "Kód tohto programu"
            << "23 bitov"
            << "1 (1,0000)"
            << "áno"
            << "Najkratší možný";
        QTest::newRow("abracadabra: the fixed-length code leaves three codes free")
            << "abracadabra" << 6 << "Kód s pevnou dĺžkou"
            << "33 bitov"
            << "5/8 (0,6250)"
            << "nie"
            << "O 10 bitov dlhší ako najkratší: každý znak dostane 3 bity";
        QTest::newRow("ccbacfce: this program's rules cost two bits")
            << "ccbacfce" << 0 << "Kód tohto programu"
            << "18 bitov"
            << "1 (1,0000)"
            << "nie"
            << "O 2 bity dlhší ako najkratší: pravidlá tohto programu";
        QTest::newRow("ccbacfce: the canonical code keeps this program's lengths")
            << "ccbacfce" << 2 << "Kanonický kód s dĺžkami tohto programu"
            << "18 bitov"
            << "1 (1,0000)"
            << "nie"
            << "O 2 bity dlhší ako najkratší: má dĺžky kódov";
        QTest::newRow("ccbacfce: the textbook code")
            << "ccbacfce" << 1 << "Učebnicový Huffmanov kód"
            << "16 bitov"
            << "1 (1,0000)"
            << "áno"
            << "Najkratší možný";
        QTest::newRow("split 15+7 | 6+6+5: Shannon-Fano is longer")
            << std::string(15, 'a')
                   .append(7, 'b')
                   .append(6, 'c')
                   .append(6, 'd')
                   .append(5, 'e')
                   .c_str()
            << 5 << "Shannonov–Fanov kód"
            << "89 bitov"
            << "1 (1,0000)"
            << "nie"
            << "O 2 bity dlhší ako najkratší: delenie zhora";
    }
    void rowsOfEveryConstruction() {
        QFETCH(QString, text);
        QFETCH(int, row);
        Code(text.toStdString());
        TComparisonPage* page = Page();
        QVERIFY(page);
        const QTableWidget* table = page->TableKonstrukcie;
        QCOMPARE(table->rowCount(), 7);
        QTEST(CellText(table, row, 0), "name");
        QTEST(CellText(table, row, 1), "bits");
        QTEST(CellText(table, row, 4), "kraft");
        QTEST(CellText(table, row, 5), "shortest");
        QFETCH(QString, reasonStart);
        QVERIFY2(CellText(table, row, 7).startsWith(reasonStart),
                 qPrintable(CellText(table, row, 7)));
    }

    // The limit turned down from the textbook code's largest length to the smallest that
    // holds every byte value: the row, the label and the codes follow at once.
    void limitFollowsTheSpinBox() {
        // a 8, b 4, c 2, d 1, e 1: the textbook code reaches 4 bits, three are the least.
        Code("aaaaaaaabbbbccde");
        TComparisonPage* page = Page();
        QVERIFY(page);
        QSpinBox* spin = page->SpinDlzka;
        QVERIFY(spin->isEnabled());
        QCOMPARE(spin->minimum(), 3);
        QCOMPARE(spin->maximum(), 4);
        QCOMPARE(spin->value(), 4);
        QCOMPARE(CellText(page->TableKonstrukcie, 4, 1), QStringLiteral("30 bitov"));
        QCOMPARE(page->LabelDlzkaV->text(),
                 QStringLiteral("30 bitov spolu, 0 bitov nad najkratší kód"));
        spin->setFocus();
        QTest::keyClick(spin, Qt::Key_Down);
        QCOMPARE(spin->value(), 3);
        // Lengths 1, 3, 3, 3, 3: 8 + 12 + 6 + 3 + 3.
        QCOMPARE(CellText(page->TableKonstrukcie, 4, 1), QStringLiteral("32 bitov"));
        QCOMPARE(CellText(page->TableKonstrukcie, 4, 0),
                 QStringLiteral("Kód s obmedzenou dĺžkou (najviac 3 bity)"));
        QCOMPARE(page->LabelDlzkaV->text(),
                 QStringLiteral("32 bitov spolu, 2 bity nad najkratší kód"));
        const int a = SymbolRow(page->TableKody, QStringLiteral("a"));
        QVERIFY(a >= 0);
        QCOMPARE(CellText(page->TableKody, a, 2 + 4), QStringLiteral("0"));
        QCOMPARE(page->TableKody->horizontalHeaderItem(2 + 4)->text(),
                 QStringLiteral("Obmedzený (L = 3)"));
        QTest::keyClick(spin, Qt::Key_Down);
        QCOMPARE(spin->value(), 3);
    }

    // A click on a row draws its tree beside this program's, in the same layout.
    void chosenRowIsDrawnBesideThisProgramsTree() {
        Code("aaaaaaaabbbbccde");
        TComparisonPage* page = Page();
        QVERIFY(page);
        QCOMPARE(page->ProgramScene().NodeCount(), 9);
        ClickRow(page->TableKonstrukcie, 6);
        QCOMPARE(page->Chosen(), 6);
        QCOMPARE(page->LabelVybrany->text(), QStringLiteral("Kód s pevnou dĺžkou"));
        // Five codes of three bits: a root, two inner nodes a level down, three below them.
        QCOMPARE(page->ChosenScene().NodeCount(), 11);
        int leaves = 0;
        for (const TSceneNode& node : page->ChosenScene().Nodes()) {
            leaves += node.Leaf ? 1 : 0;
            if (node.Leaf) {
                QCOMPARE(node.Row, 3.0);
            }
        }
        QCOMPARE(leaves, 5);
        ClickRow(page->TableKonstrukcie, 0);
        QCOMPARE(page->Chosen(), 0);
        // This program's row: the two trees are drawn node for node alike.
        QCOMPARE(page->ChosenScene().NodeCount(), page->ProgramScene().NodeCount());
        for (int i = 0; i < page->ProgramScene().NodeCount(); ++i) {
            QCOMPARE(page->ChosenScene().Node(i).X, page->ProgramScene().Node(i).X);
            QCOMPARE(page->ChosenScene().Node(i).Title, page->ProgramScene().Node(i).Title);
        }
    }

    // Shown while the coding changes, the page follows; cleared, it says what it needs.
    void followsTheCoding() {
        Code("abracadabra");
        TComparisonPage* page = Page();
        QVERIFY(page);
        QCOMPARE(CellText(page->TableKonstrukcie, 1, 1), QStringLiteral("23 bitov"));
        Code("ccbacfce");
        QCOMPARE(CellText(page->TableKonstrukcie, 1, 1), QStringLiteral("16 bitov"));
        QCOMPARE(page->TableKody->rowCount(), 5);
        QTest::mouseClick(FForm->ButtonVymazat, Qt::LeftButton);
        QCOMPARE(page->TableKonstrukcie->rowCount(), 0);
        QCOMPARE(page->TableKody->rowCount(), 0);
        QVERIFY(!page->SpinDlzka->isEnabled());
        QVERIFY(page->LabelPoznamka->isVisible());
        QCOMPARE(page->ProgramScene().NodeCount(), 0);
    }
};

int main(int argc, char* argv[]) {
    return RunPinned<ComparisonPageTests>(argc, argv);
}

#include "ComparisonPageTests.moc"
