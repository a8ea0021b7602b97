// Tests of the tree window "Huffmanov strom" through the main window, on the offscreen
// platform: they open it from the boxes' context menus and by Ctrl+T, code and clear in the
// main window and open encoded files through its dialog, click the tree's leaves and the code
// box's lines, type into the search field, press the window's buttons and answer its dialogs,
// then read what the window shows, the clipboard and the files it writes.
#include "BuildPlayer.h"
#include "DatView.h"
#include "DecodePlayer.h"
#include "MainUnit.h"
#include "TreeUnit.h"
#include "TreeView.h"
#include "TreeWindow.h"
#include "WindowTestSupport.h"

#include <QBuffer>
#include <QClipboard>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const QString kEntryText = QStringLiteral("Zobraziť Huffmanov strom");

// The colour the tree window draws a lit path in.
bool IsLitColour(QRgb pixel) {
    return qRed(pixel) > 0xC0 && qGreen(pixel) < 0x90 && qBlue(pixel) < 0x50;
}

} // namespace

class TreeWindowTests : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> FForm;
    std::unique_ptr<QTemporaryDir> FFolder;

    QString Path(const QString& name) const { return FFolder->path() + QLatin1Char('/') + name; }

    void Code(const std::string& text) { CodeText(*FForm, text); }

    // Opens file through "Otvor a dekóduj text" and its dialog.
    void Open(const QString& name, const QByteArray& bytes) { OpenFile(*FForm, Path(name), bytes); }

    // By Ctrl+T in the main window, which a dialog or the tree window may have left inactive.
    TTreeForm* OpenTree() { return OpenTreeWindow(*FForm) ? TreeForm : nullptr; }

    // Clicks the node of the tree window's drawing where it is shown now.
    static void ClickNode(TTreeForm* tree, int node) {
        tree->ViewStrom->ShowNode(node);
        const QPoint at = tree->ViewStrom->mapFromScene(tree->Scene().NodeRect(node).center());
        QTest::mouseClick(tree->ViewStrom->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    // The leaves of the drawing as "name count code" of their lines, left to right.
    static QStringList Leaves(const TTreeForm* tree) {
        std::vector<std::pair<double, QString>> leaves;
        for (int i = 0; i < tree->Scene().NodeCount(); ++i) {
            const TSceneNode& node = tree->Scene().Node(i);
            if (node.Leaf) {
                leaves.emplace_back(node.X, (QStringList{node.Title} + node.Lines).join(' '));
            }
        }
        std::sort(leaves.begin(), leaves.end());
        QStringList out;
        for (const auto& [x, text] : leaves) {
            out << text;
        }
        return out;
    }

    static QString SelectedCodeLine(const TMainForm& form) {
        return form.MemoKody->textCursor().selectedText();
    }

private slots:
    void init() {
        Huff = HuffUnit::THuffK();
        FFolder = std::make_unique<QTemporaryDir>();
        QVERIFY(FFolder->isValid());
        QVERIFY(OpenMainWindow(FForm, true));
    }

    void cleanup() {
        CloseMainWindow(FForm);
        QVERIFY(!TreeForm);
        FFolder.reset();
    }

    // -----------------------------------------------------------------------------------------
    // Opening

    void opensFromEachBoxsContextMenu_data() {
        QTest::addColumn<QString>("box");
        QTest::newRow("text box") << QStringLiteral("MemoText");
        QTest::newRow("bit-string box") << QStringLiteral("MemoZakodovane");
        QTest::newRow("code box") << QStringLiteral("MemoKody");
    }

    void opensFromEachBoxsContextMenu() {
        QFETCH(QString, box);
        Code("abracadabra");
        auto* area = FForm->findChild<QAbstractScrollArea*>(box);
        QVERIFY(area);
        QWidget* target = area->viewport();
        const QPoint at = target->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
        QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction* entry = nullptr;
        int copies = 0;
        for (QAction* action : menu->actions()) {
            if (action->text() == kEntryText) {
                entry = action;
            }
            copies += action->objectName() == QStringLiteral("copy") ||
                      action->text().contains(QStringLiteral("Copy")) ||
                      action->text().contains(QStringLiteral("Kopírovať"));
        }
        QVERIFY2(entry, "the context menu has no entry for the tree window");
        // The box's own entries are still there, and the entry shows its shortcut.
        QVERIFY(copies >= 1);
        QCOMPARE(entry, menu->actions().constLast());
        QCOMPARE(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
        QVERIFY(entry->isShortcutVisibleInContextMenu());
        QVERIFY(!TreeForm);
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                          menu->actionGeometry(entry).center());
        QTRY_VERIFY(TreeForm && TreeForm->isVisible());
        QCOMPARE(TreeForm->windowTitle(), QStringLiteral("Huffmanov strom"));
        QCOMPARE(Leaves(TreeForm).size(), 5);
        QTRY_VERIFY(!menu || !menu->isVisible());
    }

    void opensByCtrlTAnywhereInTheMainWindow_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("text box") << QStringLiteral("MemoText");
        QTest::newRow("bit-string box") << QStringLiteral("MemoZakodovane");
        QTest::newRow("code box") << QStringLiteral("MemoKody");
        QTest::newRow("button") << QStringLiteral("ButtonZakoduj");
        QTest::newRow("check box") << QStringLiteral("CheckBoxTrvanie");
    }

    void opensByCtrlTAnywhereInTheMainWindow() {
        QFETCH(QString, control);
        auto* widget = FForm->findChild<QWidget*>(control);
        QVERIFY(widget);
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_T, Qt::ControlModifier);
        QVERIFY(TreeForm && TreeForm->isVisible());
        // Empty before anything is coded, with a note saying so.
        QCOMPARE(TreeForm->Scene().NodeCount(), 0);
        QVERIFY(TreeForm->LabelPoznamka->isVisibleTo(TreeForm));
        QVERIFY(!TreeForm->ButtonUlozitObrazok->isEnabled());
    }

    // Minimized, it comes back by the entry and its shortcut, as the one window there is.
    void theEntryBringsBackTheMinimizedWindow() {
        Code("abracadabra");
        TTreeForm* tree = OpenTree();
        QVERIFY(tree);
        tree->showMinimized();
        QTRY_VERIFY(tree->isMinimized());
        FForm->ActionStrom->trigger();
        QCOMPARE(TreeForm, tree);
        QVERIFY(!tree->isMinimized());
        QVERIFY(tree->isVisible());
    }

    void theCodeBoxsTooltipPointsToTheTree() {
        const QString tip = FForm->MemoKody->toolTip();
        QVERIFY2(tip.contains(QStringLiteral("Huffmanov strom")) &&
                     tip.contains(QStringLiteral("Ctrl+T")),
                 qPrintable(tip));
    }

    void opensOneWindowAtMost() {
        TTreeForm* first = OpenTree();
        QVERIFY(first);
        first->close();
        QVERIFY(!first->isVisible());
        QCOMPARE(OpenTree(), first);
        QVERIFY(first->isVisible());
        QCOMPARE(FForm->findChildren<TTreeForm*>().size(), 1);
    }

    // -----------------------------------------------------------------------------------------
    // Following Huff

    void followsCodingOpeningAndClearing() {
        TTreeForm* tree = OpenTree();
        QVERIFY(tree);
        Code("abracadabra");
        QCOMPARE(Leaves(tree),
                 QStringList({"a 5× 0", "b 2× 10", "c 1× 1100", "d 1× 1101", "r 2× 111"}));
        QVERIFY(!tree->LabelPoznamka->isVisibleTo(tree));
        // The root shows the weight of the whole text, and stands at the top.
        QCOMPARE(tree->Scene().Node(0).Title, QStringLiteral("11"));
        QCOMPARE(tree->Scene().Node(0).Row, 0.0);

        Code("aabdafc");
        QCOMPARE(Leaves(tree),
                 QStringList({"b 1× 00", "c 1× 01", "d 1× 100", "f 1× 101", "a 3× 11"}));

        // A file's table and counts, not the text box's: decoded, not read from the box.
        Open(QStringLiteral("abaca.dat"),
             EncodedFile("0100110", {{'a', "0"}, {'b', "10"}, {'c', "11"}}));
        QCOMPARE(Leaves(tree), QStringList({"a 3× 0", "b 1× 10", "c 1× 11"}));

        QTest::mouseClick(FForm->ButtonVymazat, Qt::LeftButton);
        QCOMPARE(tree->Scene().NodeCount(), 0);
        QVERIFY(tree->LabelPoznamka->isVisibleTo(tree));
        QCOMPARE(tree->LabelPoznamka->text(),
                 QStringLiteral("Strom je prázdny: zakódujte text alebo otvorte súbor .dat."));
        QCOMPARE(tree->TableZnaky->model()->rowCount(), 0);

        // A closed window catches up when it is shown again.
        tree->close();
        Code("mississippi");
        QCOMPARE(tree->Scene().NodeCount(), 0);
        QCOMPARE(OpenTree(), tree);
        QCOMPARE(Leaves(tree).size(), 4);
    }

    // -----------------------------------------------------------------------------------------
    // Linking with the code box

    // line is the code box's selection, with %code standing for the symbol's code.
    void clickingALeafSelectsItsCodeLine_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("symbol");
        QTest::addColumn<QString>("line");
        QTest::newRow("abracadabra, c")
            << QByteArray("abracadabra") << int('c') << QStringLiteral("'c': 1100");
        QTest::newRow("abracadabra, a")
            << QByteArray("abracadabra") << int('a') << QStringLiteral("'a': 0");
        // The entries of LF and CR quote a line break, so each takes two lines of the box.
        QTest::newRow("after the two-line entries")
            << QByteArray("xy\r\nzz\r\nz") << int('z') << QStringLiteral("'z': %code");
        QTest::newRow("LF, both of its lines")
            << QByteArray("xy\r\nzz\r\nz") << 10 << QStringLiteral("'\u2029': %code");
        QTest::newRow("CR, both of its lines")
            << QByteArray("xy\r\nzz\r\nz") << 13 << QStringLiteral("'\u2029': %code");
    }

    void clickingALeafSelectsItsCodeLine() {
        QFETCH(QByteArray, text);
        QFETCH(int, symbol);
        QFETCH(QString, line);
        TTreeForm* tree = OpenTree();
        Code(text.toStdString());
        line.replace(QStringLiteral("%code"),
                     QString::fromStdString(Huff.Codes[static_cast<std::size_t>(symbol)]));
        const int leaf = tree->LeafOf(static_cast<std::uint8_t>(symbol));
        QVERIFY(leaf >= 0);
        ClickNode(tree, leaf);
        QCOMPARE(tree->SelectedSymbol(), symbol);
        QCOMPARE(SelectedCodeLine(*FForm), line);
        // The path from the root to the leaf is lit, nothing else.
        int lit = 0;
        for (int i = 0; i < tree->Scene().NodeCount(); ++i) {
            lit += tree->Scene().IsLit(i);
        }
        const std::string& code = Huff.Codes[static_cast<std::size_t>(symbol)];
        QCOMPARE(lit, static_cast<int>(code.size()) + 1);
        for (int n = leaf; n >= 0; n = tree->Scene().Node(n).Parent) {
            QVERIFY(tree->Scene().IsLit(n));
            QCOMPARE(tree->Scene().IsEdgeLit(n), tree->Scene().Node(n).Parent >= 0);
        }
        // What the window says about the leaf.
        QVERIFY2(tree->LabelVyber->text().contains(QString::fromStdString(code)),
                 qPrintable(tree->LabelVyber->text()));
    }

    void selectingACodeLineLightsItsLeaf() {
        TTreeForm* tree = OpenTree();
        Code("xy\r\nzz\r\nz");
        // By a click on the line of 'y': the entries go CR (two lines), LF (two lines), x, y.
        TMemo* box = FForm->MemoKody;
        const QTextBlock yLine = box->document()->findBlockByNumber(5);
        QVERIFY(yLine.text().startsWith(QStringLiteral("'y'")));
        QTextCursor at(yLine);
        const QPoint point = box->cursorRect(at).center();
        QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, point);
        QCOMPARE(tree->SelectedSymbol(), int('y'));
        QVERIFY(tree->Scene().IsLit(tree->LeafOf('y')));
        QCOMPARE(tree->Scene().Selected(), tree->LeafOf('y'));
        // By keys, line by line up through x and the two lines of CR's entry to LF's.
        box->setFocus();
        const int expected[] = {'x', 13, 13, 10, 10};
        for (const int symbol : expected) {
            QTest::keyClick(box, Qt::Key_Up);
            QCOMPARE(tree->SelectedSymbol(), symbol);
            QCOMPARE(tree->Scene().Selected(), tree->LeafOf(static_cast<std::uint8_t>(symbol)));
        }
    }

    // A code read from a file may itself hold a line break: the box shows its entry over two
    // lines, and the entries after it still link with their leaves both ways.
    void aCodeHoldingALineBreakKeepsTheLinesAfterItLinked() {
        TTreeForm* tree = OpenTree();
        Open(QStringLiteral("break.dat"),
             EncodedFile("01011", {{'a', "0"}, {'b', "10"}, {'c', "1\n"}, {'d', "11"}}));
        TMemo* box = FForm->MemoKody;
        QCOMPARE(box->document()->findBlockByNumber(4).text(), QStringLiteral("'d': 11"));
        ClickNode(tree, tree->LeafOf('d'));
        QCOMPARE(SelectedCodeLine(*FForm), QStringLiteral("'d': 11"));
        QTextCursor at(box->document()->findBlockByNumber(1));
        QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::NoModifier,
                          box->cursorRect(at).center());
        QCOMPARE(tree->SelectedSymbol(), int('b'));
    }

    void everyLeafOfAllByteValuesFindsItsLine() {
        std::string all;
        for (int b = 0; b < 256; ++b) {
            all += std::string(static_cast<std::size_t>(b % 7 + 1), static_cast<char>(b));
        }
        const HuffUnit::THuffK coded = HuffUnit::HuffmanEncode(all);
        Open(QStringLiteral("all.dat"), Bytes(HuffUnit::SerializeEncoded(coded.Bits, coded.Codes)));
        TTreeForm* tree = OpenTree();
        QVERIFY(tree);
        QCOMPARE(Leaves(tree).size(), 256);
        for (int b = 0; b < 256; ++b) {
            ClickNode(tree, tree->LeafOf(static_cast<std::uint8_t>(b)));
            QCOMPARE(tree->SelectedSymbol(), b);
            const QString code = QString::fromStdString(coded.Codes[static_cast<std::size_t>(b)]);
            QVERIFY2(SelectedCodeLine(*FForm).endsWith(QStringLiteral("': ") + code),
                     qPrintable(QString::number(b)));
        }
        // No two nodes of a row overlap.
        std::map<double, std::vector<QRectF>> rows;
        for (int i = 0; i < tree->Scene().NodeCount(); ++i) {
            rows[tree->Scene().Node(i).Row].push_back(tree->Scene().NodeRect(i));
        }
        for (auto& [row, rects] : rows) {
            std::sort(rects.begin(), rects.end(),
                      [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
            for (std::size_t i = 1; i < rects.size(); ++i) {
                QVERIFY(!rects[i - 1].intersects(rects[i]));
            }
        }
        // A byte of 128 or more names the characters of the text that hold it.
        QVERIFY(tree->Scene().Node(tree->LeafOf(0xC3)).Title == QStringLiteral("0xC3"));
    }

    void aHighByteNamesTheCharactersHoldingIt() {
        TTreeForm* tree = OpenTree();
        Code("čaj a káva, éé");
        const int leaf = tree->LeafOf(0xC3);
        QVERIFY(leaf >= 0);
        const TSceneNode& node = tree->Scene().Node(leaf);
        QCOMPARE(node.Title, QStringLiteral("0xC3"));
        QVERIFY2(node.ToolTip.endsWith(QStringLiteral("je súčasťou znakov textu: á é")),
                 qPrintable(node.ToolTip));
        QCOMPARE(tree->Scene().Node(tree->LeafOf(' ')).Title, QStringLiteral("SP"));
    }

    // -----------------------------------------------------------------------------------------
    // Search

    void searchFindsAByteByEachForm_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("symbol");
        QTest::newRow("the byte itself") << QStringLiteral("r") << int('r');
        QTest::newRow("a blank as itself") << QStringLiteral(" ") << int(' ');
        QTest::newRow("escape name") << QStringLiteral("SP") << int(' ');
        QTest::newRow("escape name in lower case") << QStringLiteral("lf") << 10;
        QTest::newRow("hexadecimal") << QStringLiteral("0x61") << int('a');
        QTest::newRow("hexadecimal in upper case") << QStringLiteral("0X0D") << 13;
        QTest::newRow("two-byte character, its first byte") << QStringLiteral("é") << 0xC3;
    }

    void searchFindsAByteByEachForm() {
        QFETCH(QString, typed);
        QFETCH(int, symbol);
        TTreeForm* tree = OpenTree();
        Code("abra cadabra\r\n é");
        // One key event with the whole text, as typing é or pasting delivers it.
        QTest::sendKeyEvent(QTest::Click, tree->EditHladat, Qt::Key_unknown, typed, Qt::NoModifier);
        QCOMPARE(tree->SelectedSymbol(), symbol);
        QVERIFY(tree->Scene().IsLit(tree->LeafOf(static_cast<std::uint8_t>(symbol))));
        QVERIFY2(tree->LabelNajdene->text().startsWith(QStringLiteral("Nájdené")),
                 qPrintable(tree->LabelNajdene->text()));
        QVERIFY(SelectedCodeLine(*FForm).endsWith(
            QString::fromStdString(Huff.Codes[static_cast<std::size_t>(symbol)])));
    }

    void searchTellsWhatItCannotFind() {
        TTreeForm* tree = OpenTree();
        Code("abracadabra");
        QTest::keyClicks(tree->EditHladat, QStringLiteral("z"));
        QCOMPARE(tree->LabelNajdene->text(), QStringLiteral("V strome nie je: z (0x7A)."));
        QCOMPARE(tree->SelectedSymbol(), -1);
        tree->EditHladat->clear();
        QTest::keyClicks(tree->EditHladat, QStringLiteral("0xZZ"));
        QCOMPARE(tree->LabelNajdene->text(),
                 QStringLiteral("Neznámy zápis: napíšte znak, jeho meno (NUL, TAB, LF, CR, SP, "
                                "DEL) alebo 0x41."));
    }

    // -----------------------------------------------------------------------------------------
    // Statistics

    void statisticsAreExact_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("figures");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QStringList>("textbookLengths");
        // abracadabra: a 5, b 2, r 2, c 1, d 1; 23 bits, as many as the textbook code needs.
        // The file: 4 + (3 + 4 + 6 + 6 + 5) + 4 = 32 bytes of header, 3 of data.
        // Entropy: -(5/11 log2 5/11 + 2 * 2/11 log2 2/11 + 2 * 1/11 log2 1/11) = 2.0404.
        QTest::newRow("abracadabra")
            << QByteArray("abracadabra")
            << QStringList{"11 bajtov",
                           "5",
                           "23 bitov",
                           "35 bajtov: hlavička 32, dáta 3",
                           "2,040 bitu na bajt (spolu 22,44 bitu)",
                           "2,091 bitu na bajt",
                           "97,58 %",
                           "3 bity na bajt, spolu 33 bitov",
                           "88 bitov",
                           "23 bitov (tento kód: 23 bitov)"}
            << QStringLiteral("Tento kód potrebuje rovnako veľa bitov ako učebnicový Huffmanov "
                              "kód.")
            << QStringList{"1", "3", "3", "3", "3"};
        // aabdafc: a 3, b 1, c 1, d 1, f 1; the program's codes take 16 bits, the textbook's 15.
        QTest::newRow("aabdafc")
            << QByteArray("aabdafc")
            << QStringList{"7 bajtov",
                           "5",
                           "16 bitov",
                           "32 bajtov: hlavička 30, dáta 2",
                           "2,128 bitu na bajt (spolu 14,90 bitu)",
                           "2,286 bitu na bajt",
                           "93,10 %",
                           "3 bity na bajt, spolu 21 bitov",
                           "56 bitov",
                           "15 bitov (tento kód: 16 bitov)"}
            // Both pair the four single bytes first; then the program joins a (3) to a tree of
            // 2 where the textbook merges the two trees of 2.
            << QStringLiteral("Učebnicový Huffmanov kód, ktorý vždy spojí dva najľahšie stromy, "
                              "potrebuje 15 bitov, o 1 bit menej: v kroku 3 by spojil najmenšie "
                              "váhy 2 a 2, kým pravidlá tohto programu spojili 3 a 2.")
            << QStringList{"1", "3", "3", "3", "3"};
    }

    void statisticsAreExact() {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, figures);
        QFETCH(QString, note);
        QFETCH(QStringList, textbookLengths);
        TTreeForm* tree = OpenTree();
        Code(text.toStdString());
        const TStatisticsPanel& panel = *tree->PanelStatistika;
        const QStringList shown{panel.LabelBajtyV->text(),    panel.LabelHodnotyV->text(),
                                panel.LabelBityV->text(),     panel.LabelSuborV->text(),
                                panel.LabelEntropiaV->text(), panel.LabelPriemerV->text(),
                                panel.LabelUcinnostV->text(), panel.LabelPevnaV->text(),
                                panel.LabelOsemV->text(),     panel.LabelUcebnicaV->text()};
        QCOMPARE(shown, figures);
        QCOMPARE(panel.LabelRozdiel->text(), note);
        QStringList lengths;
        const QAbstractItemModel* table = tree->TableZnaky->model();
        for (int row = 0; row < table->rowCount(); ++row) {
            lengths << table->index(row, 6).data().toString();
        }
        QCOMPARE(lengths, textbookLengths);
    }

    // A text is coded, a file is opened; each note stands only where its figure needs it.
    void statisticsExplainTheirOddFigures_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("average");
        QTest::addColumn<QString>("textbook");
        QTest::addColumn<QStringList>("notes");
        const QString header = QStringLiteral(
            "Súbor .dat je väčší ako text, lebo jeho hlavička má %1: 8 bajtov dvoch počtov a pri "
            "každom kóde tabuľky 2 bajty (znak a dĺžka) a bajt na každý jeho bit. ");
        const QString pays =
            header +
            QStringLiteral(
                "To je viac, ako kódy ušetria na dátach; text s týmto rozdelením znakov by sa "
                "oplatil od dĺžky %2.");
        const QString lone = QStringLiteral(
            "Text má jedinú hodnotu bajtu, preto je jeho entropia 0 bitov: nie je čo rozlišovať. "
            "Každý kód však má aspoň 1 bit, a tak je účinnosť (entropia delená priemernou dĺžkou "
            "kódu) 0 %.");
        // 35 bytes of file for 11 of text; from 45 bytes on the file is smaller (44 + 12 data
        // bytes at 23 bits in 11 bytes).
        QTest::newRow("abracadabra: the header outweighs the data")
            << QByteArray("abracadabra") << QByteArray() << QStringLiteral("2,091 bitu na bajt")
            << QStringLiteral("23 bitov (tento kód: 23 bitov)")
            << QStringList{pays.arg(QStringLiteral("32 bajtov"), QStringLiteral("45 bajtov")),
                           QString(), QString()};
        QTest::newRow("aaaa: one value, an efficiency of 0")
            << QByteArray("aaaa") << QByteArray() << QStringLiteral("1,000 bitu na bajt")
            << QStringLiteral("4 bity (tento kód: 4 bity)")
            << QStringList{pays.arg(QStringLiteral("11 bajtov"), QStringLiteral("14 bajtov")), lone,
                           QString()};
        // The box holds LF and CR as CR LF: 258 bytes in 2 064 bits, 8 a byte, which no longer
        // text of these shares makes smaller.
        QTest::newRow("every byte value: no length pays off")
            <<
            [] {
                QByteArray every;
                for (int v = 0; v < 256; ++v) {
                    every += static_cast<char>(v);
                }
                return every;
            }()
            << QByteArray() << QStringLiteral("8,000 bitu na bajt")
            << QStringLiteral("2\u00A0064 bitov (tento kód: 2\u00A0064 bitov)")
            << QStringList{header.arg(QStringLiteral("2\u00A0569 bajtov")) +
                               QStringLiteral("Kódy tu majú v priemere 8,000 bitu na bajt, nie "
                                              "menej ako 8 bitov bajtu textu, preto by sa "
                                              "neoplatil ani dlhší text s týmto rozdelením "
                                              "znakov."),
                           QString(), QString()};
        QString long_;
        for (int i = 0; i < 20; ++i) {
            long_ += QStringLiteral("abracadabra");
        }
        QTest::newRow("a longer text needs no note")
            << long_.toUtf8() << QByteArray() << QStringLiteral("2,091 bitu na bajt")
            << QStringLiteral("460 bitov (tento kód: 460 bitov)")
            << QStringList{QString(), QString(), QString()};
        // The one code is 1 bit long; of the 4 bits the decoding takes "0" and drops "111".
        QTest::newRow("a file with a dropped remainder")
            << QByteArray() << EncodedFile("0111", {{'a', "0"}})
            << QStringLiteral("1,000 bitu na bajt") << QStringLiteral("1 bit (tento kód: 1 bit)")
            << QStringList{pays.arg(QStringLiteral("11 bajtov"), QStringLiteral("14 bajtov")), lone,
                           QStringLiteral("Posledné 3 bity súboru nepatria žiadnemu kódu: "
                                          "dekódovanie ich zahodí, preto sa nerátajú do "
                                          "priemernej dĺžky kódu ani do porovnania s učebnicovým "
                                          "kódom.")};
    }

    void statisticsExplainTheirOddFigures() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, file);
        QFETCH(QString, average);
        QFETCH(QString, textbook);
        QFETCH(QStringList, notes);
        TTreeForm* tree = OpenTree();
        QVERIFY(tree);
        if (file.isEmpty()) {
            Code(text.toStdString());
        } else {
            Open(QStringLiteral("in.dat"), file);
        }
        const TStatisticsPanel& panel = *tree->PanelStatistika;
        QCOMPARE(panel.LabelPriemerV->text(), average);
        QCOMPARE(panel.LabelUcebnicaV->text(), textbook);
        const QList<QLabel*> labels{panel.LabelVelkost, panel.LabelJedinaHodnota,
                                    panel.LabelZvysok};
        for (int i = 0; i < labels.size(); ++i) {
            QCOMPARE(labels[i]->text(), notes[i]);
            QCOMPARE(labels[i]->isVisible(), !notes[i].isEmpty());
        }
        // Clearing takes every note away.
        QTest::mouseClick(FForm->ButtonVymazat, Qt::LeftButton);
        for (QLabel* label : labels) {
            QVERIFY(label->isHidden());
        }
    }

    // -----------------------------------------------------------------------------------------
    // Tables that form no tree

    void tablesThatFormNoTreeAreDrawnInPart_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("leaves");
        QTest::addColumn<QStringList>("reasons");
        // a 0, b 01: b's code begins with a's, a leaf; a is placed first, in byte order.
        QTest::newRow("prefix code")
            << EncodedFile("0010", {{'a', "0"}, {'b', "01"}, {'c', "1"}})
            << QStringList{"a 3× 0", "c 1× 1"}
            << QStringList{"Kód znaku a (0) je predponou kódu znaku b (01): cesta by viedla "
                           "cez list, a list nemá potomkov."};
        QTest::newRow("a 2 in a code")
            << EncodedFile("0110", {{'a', "0"}, {'b', "12"}, {'c', "11"}})
            << QStringList{"a 2× 0", "c 1× 11"}
            << QStringList{"Kód znaku b (12) obsahuje iný znak ako 0 a 1, preto nie je cestou "
                           "v strome."};
        QTest::newRow("equal codes")
            << EncodedFile("01", {{'a', "0"}, {'b', "1"}, {'c', "1"}})
            << QStringList{"a 1× 0", "b 1× 1"}
            << QStringList{"Kód znaku c (1) je rovnaký ako kód znaku b; dva listy nemôžu mať "
                           "tú istú cestu."};
    }

    void tablesThatFormNoTreeAreDrawnInPart() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, leaves);
        QFETCH(QStringList, reasons);
        TTreeForm* tree = OpenTree();
        Open(QStringLiteral("table.dat"), file);
        QCOMPARE(Leaves(tree), leaves);
        QStringList shown;
        for (int i = 0; i < tree->ListProblemy->count(); ++i) {
            shown << tree->ListProblemy->item(i)->text();
        }
        QCOMPARE(shown, reasons);
        QVERIFY(tree->ListProblemy->isVisibleTo(tree));
        QVERIFY(tree->LabelProblemy->isVisibleTo(tree));
        // Every code is still in the table, placed or not.
        QCOMPARE(tree->TableZnaky->model()->rowCount(), 3);
    }

    // -----------------------------------------------------------------------------------------
    // The table and the pictures

    void copiesTheTableTabSeparatedAsSorted() {
        TTreeForm* tree = OpenTree();
        Code("abracadabra");
        QApplication::clipboard()->clear();
        QTest::mouseClick(tree->ButtonKopirovatTabulku, Qt::LeftButton);
        QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines[0], QStringLiteral("Bajt\tZnak\tPočetnosť\tPodiel\tKód\tDĺžka kódu\t"
                                          "Učebnicová dĺžka"));
        QVERIFY2(lines[1].startsWith(QStringLiteral("97\ta\t5\t45,45 %\t0\t1\t")),
                 qPrintable(lines[1]));
        QCOMPARE(lines[6], QString());

        // Sorted by the code length, longest first, by two clicks on its heading.
        QHeaderView* header = tree->TableZnaky->horizontalHeader();
        const QPoint heading(header->sectionViewportPosition(5) + 5, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, heading);
        if (header->sortIndicatorOrder() != Qt::DescendingOrder) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, heading);
        }
        QTest::mouseClick(tree->ButtonKopirovatTabulku, Qt::LeftButton);
        lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
        QStringList lengths;
        for (int i = 1; i < 6; ++i) {
            lengths << lines[i].section(QLatin1Char('\t'), 5, 5);
        }
        QCOMPARE(lengths, QStringList({"4", "4", "3", "2", "1"}));
    }

    // A click on a row of the sorted table selects that row's leaf, and the table keeps the
    // row selected when the leaf is selected from the tree.
    void clickingARowSelectsItsLeaf() {
        TTreeForm* tree = OpenTree();
        Code("abracadabra");
        QTableView* table = tree->TableZnaky;
        table->sortByColumn(2, Qt::AscendingOrder);
        // c and d occur once each, b and r twice, a five times.
        const QAbstractItemModel* rows = table->model();
        const int last = rows->rowCount() - 1;
        QCOMPARE(rows->index(last, 1).data().toString(), QStringLiteral("a"));
        const QRect cell = table->visualRect(rows->index(last, 1));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QCOMPARE(tree->SelectedSymbol(), int('a'));
        QCOMPARE(tree->Scene().Selected(), tree->LeafOf('a'));
        QVERIFY(tree->Scene().IsLit(tree->LeafOf('a')));
        QCOMPARE(SelectedCodeLine(*FForm), QStringLiteral("'a': 0"));

        ClickNode(tree, tree->LeafOf('r'));
        const QModelIndexList selected = table->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().siblingAtColumn(1).data().toString(), QStringLiteral("r"));
    }

    void savesThePictureAsSvgOrPngByItsExtension_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("svg") << QStringLiteral("tree.svg") << QStringLiteral("tree.svg");
        QTest::newRow("png") << QStringLiteral("tree.PNG") << QStringLiteral("tree.PNG");
        QTest::newRow("no extension") << QStringLiteral("tree") << QStringLiteral("tree.svg");
    }

    void savesThePictureAsSvgOrPngByItsExtension() {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        TTreeForm* tree = OpenTree();
        Code("abracadabra");
        ClickNode(tree, tree->LeafOf('c'));
        {
            TModalAnswer answer(ChooseFile(Path(typed)));
            QTest::mouseClick(tree->ButtonUlozitObrazok, Qt::LeftButton);
            QVERIFY(answer.Answered());
        }
        QFile file(Path(written));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QSizeF drawing = tree->Scene().DrawingRect().size();
        QImage picture;
        if (written.endsWith(QStringLiteral(".svg"))) {
            QSvgRenderer svg(bytes);
            QVERIFY(svg.isValid());
            QCOMPARE(svg.viewBoxF().size(), drawing);
            // The leaves' labels are text in the picture.
            for (const char* label : {">a<", ">r<", ">1100<", ">5×<"}) {
                QVERIFY2(bytes.contains(label), label);
            }
            picture = QImage(drawing.toSize(), QImage::Format_ARGB32);
            picture.fill(Qt::white);
            QPainter painter(&picture);
            svg.render(&painter);
        } else {
            QVERIFY(bytes.startsWith("\x89PNG"));
            QVERIFY(picture.loadFromData(bytes, "PNG"));
            QCOMPARE(QSizeF(picture.size()), drawing.toSize().toSizeF());
        }
        // The lit path is in the picture.
        int lit = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                lit += IsLitColour(picture.pixel(x, y));
            }
        }
        QVERIFY2(lit > 100, qPrintable(QString::number(lit)));
    }

    // A name ending in .tex (in any case) gets the drawing as a LaTeX document for slides: a
    // TikZ node a node of the drawing, the clicked leaf's path lit, which pdflatex compiles
    // where TeX is installed.
    void savesThePictureAsTikzForSlides() {
        TTreeForm* tree = OpenTree();
        Code("abracadabra");
        ClickNode(tree, tree->LeafOf('c'));
        {
            TModalAnswer answer(ChooseFile(Path(QStringLiteral("strom.TEX"))));
            QTest::mouseClick(tree->ButtonUlozitObrazok, Qt::LeftButton);
            QVERIFY(answer.Answered());
        }
        QFile file(Path(QStringLiteral("strom.TEX")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString tex = QString::fromUtf8(file.readAll());
        file.close();
        QVERIFY(!QFile::exists(Path(QStringLiteral("strom.TEX.svg"))));
        QVERIFY2(tex.startsWith(QStringLiteral("\\documentclass")), qPrintable(tex.left(200)));
        QCOMPARE(tex.count(QStringLiteral("\\begin{tikzpicture}")), 1);
        QCOMPARE(tex.count(QRegularExpression(QStringLiteral("\\\\node\\[(leaf|inner)"))),
                 tree->Scene().NodeCount());
        // c's leaf and the four nodes above it are lit, and the four edges between them.
        QCOMPARE(tex.count(QRegularExpression(QStringLiteral("\\\\node\\[leaf, lit"))), 1);
        QCOMPARE(tex.count(QRegularExpression(QStringLiteral("\\\\node\\[inner, lit"))), 4);
        QCOMPARE(tex.count(QStringLiteral("\\draw[edge, litedge]")), 4);
        for (const char* label : {"1100", "1101", "111"}) {
            QVERIFY2(tex.contains(QLatin1String(label)), label);
        }
        if (QStandardPaths::findExecutable(QStringLiteral("pdflatex")).isEmpty()) {
            QSKIP("pdflatex (Debian's texlive-latex-base and texlive-pictures) is not installed: "
                  "the document is not compiled");
        }
        QVERIFY(QFile::copy(Path(QStringLiteral("strom.TEX")), Path(QStringLiteral("strom.tex"))));
        QProcess latex;
        latex.setWorkingDirectory(FFolder->path());
        latex.start(QStringLiteral("pdflatex"),
                    {QStringLiteral("-interaction=nonstopmode"), QStringLiteral("-halt-on-error"),
                     QStringLiteral("strom.tex")});
        QVERIFY(latex.waitForFinished(120000));
        QVERIFY2(latex.exitCode() == 0, latex.readAllStandardOutput().right(2000).constData());
        QVERIFY(QFile::exists(Path(QStringLiteral("strom.pdf"))));
    }

    void copiesThePictureAsAnImage() {
        TTreeForm* tree = OpenTree();
        Code("abracadabra");
        QApplication::clipboard()->clear();
        QTest::mouseClick(tree->ButtonKopirovatObrazok, Qt::LeftButton);
        const QImage copied = QApplication::clipboard()->image();
        QCOMPARE(QSizeF(copied.size()), tree->Scene().DrawingRect().size().toSize().toSizeF());
    }

    // -----------------------------------------------------------------------------------------
    // The view

    // Labels are left out where they would be too small to read, shapes and edges never.
    void labelsAreLeftOutWhenZoomedOutTooFar_data() {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<bool>("labels");
        QTest::newRow("full size") << 1.0 << true;
        QTest::newRow("just readable") << 0.6 << true;
        QTest::newRow("too small to read") << 0.5 << false;
        QTest::newRow("a 256-leaf tree fitted") << 0.05 << false;
    }

    void labelsAreLeftOutWhenZoomedOutTooFar() {
        QFETCH(double, zoom);
        QFETCH(bool, labels);
        TTreeForm* tree = OpenTree();
        Code("abracadabra");
        const QRectF drawing = tree->Scene().DrawingRect();
        QByteArray svg;
        QBuffer buffer(&svg);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize((drawing.size() * zoom).toSize());
        {
            QPainter painter(&generator);
            tree->Scene().render(&painter, QRectF(QPointF(), drawing.size() * zoom), drawing);
        }
        QCOMPARE(svg.contains("<text"), labels);
        // Nine nodes and eight edges are drawn whatever the zoom.
        QVERIFY(svg.count("<path") + svg.count("<polyline") + svg.count("<rect") >= 17);
    }

    void aLoneByteValueHangsOnTheZeroSide() {
        TTreeForm* tree = OpenTree();
        Code("aaaa");
        QCOMPARE(Leaves(tree), QStringList{"a 4× 0"});
        QCOMPARE(tree->Scene().NodeCount(), 2);
        QCOMPARE(tree->Scene().Node(1).Bit, '0');
        QVERIFY(tree->Scene().Node(1).X < tree->Scene().Node(0).X);
        QCOMPARE(tree->PanelStatistika->LabelUcebnicaV->text(),
                 QStringLiteral("4 bity (tento kód: 4 bity)"));
    }

    void zoomsAndFits() {
        TTreeForm* tree = OpenTree();
        Code("abracadabra");
        TTreeView* view = tree->ViewStrom;
        QVERIFY(view->Fitted());
        const double fitted = view->Zoom();
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(view->Zoom(), fitted * TTreeView::kZoomStep);
        QVERIFY(!view->Fitted());
        QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier);
        QVERIFY(qAbs(view->Zoom() - fitted / TTreeView::kZoomStep) < 1e-9);
        QTest::mouseClick(tree->ZoomStromu->ButtonPrisposobit, Qt::LeftButton);
        QVERIFY(view->Fitted());
        QCOMPARE(view->Zoom(), fitted);
        // The whole drawing is in sight.
        const QRectF shown = view->mapToScene(view->viewport()->rect()).boundingRect();
        QVERIFY(shown.adjusted(-1, -1, 1, 1).contains(tree->Scene().DrawingRect()));
    }

    // The wheel zooms around the pointer; dragging pans without selecting what it started on,
    // a click without dragging selects.
    void theWheelZoomsAtThePointerAndDraggingPans() {
        TTreeForm* tree = OpenTree();
        Code("abracadabra");
        TTreeView* view = tree->ViewStrom;
        QWidget* viewport = view->viewport();
        const int leaf = tree->LeafOf('r');
        const QPoint at = view->mapFromScene(tree->Scene().NodeRect(leaf).center());
        const QPointF under = view->mapToScene(at);
        const double before = view->Zoom();
        for (int notch = 0; notch < 3; ++notch) {
            QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &wheel);
        }
        QVERIFY(qAbs(view->Zoom() - before * std::pow(TTreeView::kZoomStep, 3)) < 1e-9);
        QVERIFY((view->mapToScene(at) - under).manhattanLength() < 2 / view->Zoom() + 1);

        const int horizontal = view->horizontalScrollBar()->value();
        const int vertical = view->verticalScrollBar()->value();
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseMove(viewport, at + QPoint(-30, -20));
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at + QPoint(-30, -20));
        QCOMPARE(view->horizontalScrollBar()->value(), horizontal + 30);
        QCOMPARE(view->verticalScrollBar()->value(), vertical + 20);
        QCOMPARE(tree->SelectedSymbol(), -1);
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier,
                          view->mapFromScene(tree->Scene().NodeRect(leaf).center()));
        QCOMPARE(tree->SelectedSymbol(), int('r'));
    }

    // -----------------------------------------------------------------------------------------
    // Keyboard

    // Tab walks the page "Strom" as it is read: the search field, the buttons beside it, the
    // tree, the table and its button; and Tab leaves the table instead of walking its cells.
    void tabWalksThePageAsItIsRead() {
        TTreeForm* tree = OpenTree();
        Code("abracadabra");
        tree->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(tree));
        tree->EditHladat->setFocus();
        QStringList walked;
        for (int step = 0; step < 11; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                   : QString());
        }
        QCOMPARE(walked,
                 QStringList({"ButtonPriblizit", "ButtonOddialit", "ButtonPrisposobit",
                              "ButtonUlozitObrazok", "ButtonKopirovatObrazok", "ButtonTlacit",
                              "ButtonUlozitPdf", "ViewStrom", "TableZnaky",
                              "ButtonKopirovatTabulku", "qt_tabwidget_tabbar"}));
    }

    // Escape in the search field takes back the search and what it lit, Ctrl+Z brings both
    // back; a second Escape closes the window and the main window has the keyboard again.
    void escapeEmptiesTheSearchThenCloses() {
        Code("abracadabra");
        TTreeForm* tree = OpenTree();
        QVERIFY(tree);
        tree->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(tree));
        tree->EditHladat->setFocus();
        QTest::keyClicks(tree->EditHladat, QStringLiteral("r"));
        const int leaf = tree->LeafOf('r');
        QVERIFY(tree->Scene().IsLit(leaf));
        QCOMPARE(tree->Scene().Selected(), leaf);

        QTest::keyClick(tree->EditHladat, Qt::Key_Escape);
        QVERIFY(tree->isVisible());
        QCOMPARE(tree->EditHladat->text(), QString());
        QCOMPARE(tree->LabelNajdene->text(), QString());
        QCOMPARE(tree->SelectedSymbol(), -1);
        QVERIFY(!tree->Scene().IsLit(leaf));
        QCOMPARE(tree->Scene().Selected(), -1);
        QVERIFY(!tree->TableZnaky->selectionModel()->hasSelection());
        QCOMPARE(SelectedCodeLine(*FForm), QString());

        QTest::keyClick(tree->EditHladat, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(tree->EditHladat->text(), QStringLiteral("r"));
        QVERIFY(tree->Scene().IsLit(leaf));
        QCOMPARE(tree->SelectedSymbol(), int('r'));

        QTest::keyClick(tree->EditHladat, Qt::Key_Escape);
        QVERIFY(tree->isVisible());
        QTest::keyClick(tree->EditHladat, Qt::Key_Escape);
        QVERIFY(!tree->isVisible());
        QTRY_VERIFY(FForm->isActiveWindow());
    }

    // What a click lit is no search's: emptying the search leaves it as it is.
    void emptyingTheSearchKeepsAClickedLeaf() {
        Code("abracadabra");
        TTreeForm* tree = OpenTree();
        QVERIFY(tree);
        QTest::keyClicks(tree->EditHladat, QStringLiteral("r"));
        ClickNode(tree, tree->LeafOf('b'));
        QCOMPARE(tree->SelectedSymbol(), int('b'));
        tree->EditHladat->clear();
        QCOMPARE(tree->SelectedSymbol(), int('b'));
        QVERIFY(tree->Scene().IsLit(tree->LeafOf('b')));
    }

    // From any page and any control Escape closes the window, without losing anything typed:
    // opened again, the window shows it as it was left.
    void escapeClosesTheWindowFromEveryPage_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("control");
        QTest::newRow("Strom, the tree") << 0 << QStringLiteral("ViewStrom");
        QTest::newRow("Strom, the table") << 0 << QStringLiteral("TableZnaky");
        QTest::newRow("Strom, an empty search field") << 0 << QStringLiteral("EditHladat");
        QTest::newRow("Stavba po krokoch, the weights") << 1 << QStringLiteral("EditVahy");
        QTest::newRow("Stavba po krokoch, the speed") << 1 << QStringLiteral("ComboRychlost");
        QTest::newRow("Stavba po krokoch, a button") << 1 << QStringLiteral("ButtonDalej");
        QTest::newRow("Dekódovanie po krokoch, the bits") << 2 << QStringLiteral("StripBity");
        QTest::newRow("Dekódovanie po krokoch, the text") << 2 << QStringLiteral("MemoDekodovane");
        QTest::newRow("Súbor .dat, the bytes") << 3 << QStringLiteral("ViewHex");
        QTest::newRow("Porovnanie kódov, the rows") << 4 << QStringLiteral("TableKonstrukcie");
        QTest::newRow("Kódovanie po krokoch, the bits") << 5 << QStringLiteral("MemoBity");
    }

    void escapeClosesTheWindowFromEveryPage() {
        QFETCH(int, page);
        QFETCH(QString, control);
        Code("abracadabra");
        TTreeForm* tree = OpenTree();
        QVERIFY(tree);
        tree->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(tree));
        tree->TabRezimy->setCurrentIndex(page);
        auto* player = tree->findChild<TBuildPlayer*>();
        QVERIFY(player);
        const QString weights = QStringLiteral("a 5, b 2");
        QTest::keyClicks(player->EditVahy, weights);
        auto* widget = tree->TabRezimy->currentWidget()->findChild<QWidget*>(control);
        QVERIFY(widget);
        widget->setFocus();
        QCOMPARE(QApplication::focusWidget(), widget);
        QTest::keyClick(widget, Qt::Key_Escape);
        QVERIFY(!tree->isVisible());
        QTRY_VERIFY(FForm->isActiveWindow());
        QCOMPARE(OpenTree(), tree);
        QCOMPARE(tree->TabRezimy->currentIndex(), page);
        QCOMPARE(player->EditVahy->toPlainText(), weights);
    }

    // Before anything is coded there is no tree to zoom: the buttons wait for one, and the
    // keys and the wheel leave the view fitted, so that the first tree appears whole.
    void zoomWaitsForATree() {
        TTreeForm* tree = OpenTree();
        QVERIFY(tree);
        const std::vector<QPushButton*> buttons{
            tree->ZoomStromu->ButtonPriblizit, tree->ZoomStromu->ButtonOddialit,
            tree->ZoomStromu->ButtonPrisposobit, tree->ButtonUlozitObrazok,
            tree->ButtonKopirovatObrazok};
        const auto enabled = [&buttons] {
            QString out;
            for (const QPushButton* button : buttons) {
                out += button->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
            }
            return out;
        };
        QCOMPARE(enabled(), QStringLiteral("00000"));
        TTreeView* view = tree->ViewStrom;
        QSignalSpy zoomed(view, &TTreeView::ZoomChanged);
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier);
        QWheelEvent wheel(QPointF(10, 10), view->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(),
                          QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
        QVERIFY(view->Fitted());
        QCOMPARE(zoomed.count(), 0);

        Code("abracadabra");
        QCOMPARE(enabled(), QStringLiteral("11111"));
        QTest::mouseClick(tree->ZoomStromu->ButtonPriblizit, Qt::LeftButton);
        QVERIFY(!view->Fitted());
        QTest::mouseClick(FForm->ButtonVymazat, Qt::LeftButton);
        QCOMPARE(tree->Scene().NodeCount(), 0);
        QCOMPARE(enabled(), QStringLiteral("00000"));
    }

    // The build page's view before there is anything to build: the keys leave it fitted, and
    // the first build shows whole.
    void theBuildsViewStaysFittedUntilThereIsABuild() {
        TTreeForm* tree = OpenTree();
        QVERIFY(tree);
        auto* player = tree->findChild<TBuildPlayer*>();
        QVERIFY(player);
        tree->TabRezimy->setCurrentWidget(player);
        TTreeView* view = player->ViewKroky;
        QCOMPARE(player->Scene().NodeCount(), 0);
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(view->Fitted());
        QTest::keyClicks(player->EditVahy, QStringLiteral("a 5, b 2, c 1, d 1, r 2"));
        QTest::mouseClick(player->ButtonZostavit, Qt::LeftButton);
        QTest::mouseClick(player->ButtonKoniec, Qt::LeftButton);
        QVERIFY(player->Scene().NodeCount() > 0);
        QVERIFY(view->Fitted());
    }

    // -----------------------------------------------------------------------------------------
    // Size
    // At its default size the window shows every column of the symbol table whole, caption
    // and cells, for the bytes of a binary file (every byte value, codes of up to 15 bits, counts
    // in the thousands): with the desktop's font, and with Tahoma and its stand-in, the fonts
    // the main window is made for.
    void theTableShowsEveryColumnAtTheDefaultSize_data() {
        QTest::addColumn<QString>("font");
        QTest::newRow("the desktop's font") << QString();
        QTest::newRow("Tahoma of fonts-wine") << QStringLiteral("Tahoma");
        QTest::newRow("the stand-in") << QStringLiteral("stand-in");
    }

    void theTableShowsEveryColumnAtTheDefaultSize() {
        QFETCH(QString, font);
        const QFont desktop = QApplication::font();
        if (!font.isEmpty()) {
            const bool loaded =
                font == QStringLiteral("Tahoma") ? LoadTahoma() : (UnloadTahoma(), false);
            if (font == QStringLiteral("Tahoma") && !loaded) {
                QSKIP("fonts-wine's tahoma.ttf is not installed");
            }
            QFont tahoma(QStringLiteral("Tahoma"));
            tahoma.setPixelSize(11);
            QApplication::setFont(tahoma);
        }
        const auto restore = qScopeGuard([&desktop] {
            QApplication::setFont(desktop);
            LoadTahoma();
        });
        std::string bytes;
        for (int value = 0; value < 256; ++value) {
            bytes.append(static_cast<std::size_t>(value % 16 == 0 ? 1000 + value : 1 + value % 9),
                         static_cast<char>(value));
        }
        Code(bytes);
        TTreeForm* tree = OpenTree();
        QVERIFY(tree);
        // The size TreeForm.ui gives it.
        tree->resize(1160, 680);
        QTableView* table = tree->TableZnaky;
        QTRY_COMPARE(table->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(table->model()->rowCount(), 256);
        const QHeaderView* header = table->horizontalHeader();
        QVERIFY(header->sectionPosition(6) + header->sectionSize(6) <= table->viewport()->width());
        // Every cell, by the width its delegate asks for, with the grid line, as the table's own
        // sizing to contents measures it.
        struct TOptions : QTableView {
            using QTableView::initViewItemOption;
        };
        QStyleOptionViewItem options;
        (table->*(&TOptions::initViewItemOption))(&options);
        std::vector<int> wanted(7, 0);
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            for (int column = 0; column < 7; ++column) {
                const QModelIndex index = table->model()->index(row, column);
                wanted[std::size_t(column)] =
                    std::max(wanted[std::size_t(column)],
                             table->itemDelegate()->sizeHint(options, index).width() +
                                 (table->showGrid() ? 1 : 0));
            }
        }
        for (int column = 0; column < 7; ++column) {
            const QString caption = table->model()->headerData(column, Qt::Horizontal).toString();
            // The caption with room for the sort indicator, as sorting by it shows it.
            QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column),
                     qPrintable(QStringLiteral("%1: %2 pixels, the caption needs %3")
                                    .arg(caption)
                                    .arg(header->sectionSize(column))
                                    .arg(header->sectionSizeHint(column))));
            QVERIFY2(header->sectionSize(column) >= wanted[std::size_t(column)],
                     qPrintable(QStringLiteral("%1: %2 pixels, the cells need %3")
                                    .arg(caption)
                                    .arg(header->sectionSize(column))
                                    .arg(wanted[std::size_t(column)])));
        }
        // The tree keeps the larger part of the window.
        QVERIFY2(tree->PanelStrom->width() >= tree->SplitterStrom->width() * 2 / 5,
                 qPrintable(QStringLiteral("the tree %1 of %2 pixels")
                                .arg(tree->PanelStrom->width())
                                .arg(tree->SplitterStrom->width())));
    }

    // Once the user has moved the splitter, the panels keep the share the user gave them.
    void theSplitterStaysWhereTheUserPutIt() {
        Code("abracadabra");
        TTreeForm* tree = OpenTree();
        QVERIFY(tree);
        tree->resize(1160, 680);
        QSplitterHandle* handle = tree->SplitterStrom->handle(1);
        const QPoint middle = handle->rect().center();
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, middle);
        QTest::mouseMove(handle, middle + QPoint(120, 0));
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, middle + QPoint(120, 0));
        const QList<int> moved = tree->SplitterStrom->sizes();
        std::string bytes;
        for (int value = 0; value < 256; ++value) {
            bytes += static_cast<char>(value);
        }
        Code(bytes);
        QCOMPARE(tree->SplitterStrom->sizes(), moved);
    }

    // Made as small as it lets itself be, the window still gives every button, label and box of
    // each page the room it needs: nothing is cut off or drawn over its neighbour.
    void noPageIsSqueezedAtTheSmallestSize() {
        TTreeForm* tree = OpenTree();
        Code("abracadabra");
        tree->resize(1, 1);
        // Wrapped labels may make it a little taller than its smallest height at that width.
        QTRY_COMPARE(tree->width(), tree->minimumWidth());
        QVERIFY(tree->height() < 680);
        for (int page = 0; page < tree->TabRezimy->count(); ++page) {
            tree->TabRezimy->setCurrentIndex(page);
            // The splitters share out their room only once the page's layouts have settled.
            const QWidget* shown = tree->TabRezimy->widget(page);
            QTRY_VERIFY2(Squeezed(shown).isEmpty(),
                         qPrintable(tree->TabRezimy->tabText(page) + QStringLiteral(": ") +
                                    Squeezed(shown)));
        }
    }

private:
    // The laid-out widgets under parent that got less room than they need, as "name WxH, needs
    // WxH" lines, or an empty string when none did.
    static QString Squeezed(const QWidget* parent) {
        QStringList found;
        for (const QWidget* widget : parent->findChildren<QWidget*>()) {
            const QWidget* holder = widget->parentWidget();
            if (!widget->isVisible() || !holder || !holder->layout() ||
                holder->layout()->indexOf(widget) < 0) {
                continue;
            }
            const QSizePolicy policy = widget->sizePolicy();
            const QSize hint = widget->minimumSizeHint();
            const int needWidth = policy.horizontalPolicy() == QSizePolicy::Ignored
                                      ? 0
                                      : std::max(hint.width(), widget->minimumWidth());
            int needHeight = policy.verticalPolicy() == QSizePolicy::Ignored
                                 ? 0
                                 : std::max(hint.height(), widget->minimumHeight());
            if (widget->hasHeightForWidth()) {
                needHeight =
                    std::max(widget->minimumHeight(), widget->heightForWidth(widget->width()));
            }
            if (widget->width() < needWidth || widget->height() < needHeight) {
                found << QStringLiteral("%1 %2x%3, needs %4x%5")
                             .arg(widget->objectName())
                             .arg(widget->width())
                             .arg(widget->height())
                             .arg(needWidth)
                             .arg(needHeight);
            }
        }
        return found.join(QStringLiteral("; "));
    }
};

int main(int argc, char* argv[]) {
    return RunPinned<TreeWindowTests>(argc, argv);
}

#include "TreeWindowTests.moc"
