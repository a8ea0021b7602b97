// Tests that the learner's pages read whole, through the main window on the offscreen platform:
// every node's labels whole in every drawing and picture of the tree, a tree readable when it
// opens and its view reset by a new coding, the build page's zoom at the pointer, the decoding
// counter whole at any width, the tree's share of a wide window, the padding closing the
// decoding's bit row, the build's pseudocode with the lines of the step lit, and the coding
// player, a symbol a step.
#include "BuildPlayer.h"
#include "DatView.h"
#include "DecodePlayer.h"
#include "EncodePlayer.h"
#include "MainUnit.h"
#include "TreeScene.h"
#include "TreeUnit.h"
#include "TreeView.h"
#include "TreeWindow.h"
#include "WindowTestSupport.h"

#include <QFile>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// The texts whose trees must read whole: the worked examples, a Slovak sentence (23 byte
// values, 'ľ' and 'ž' as two bytes each), every byte value, and a book-sized text of 10 MB
// (7-digit weights, codes up to 20 bits and more).
struct TText {
    const char* Name;
    std::string Bytes;
};

std::string EveryByteValue() {
    std::string text;
    for (int byte = 0; byte < 256; ++byte) {
        text.append(static_cast<std::size_t>(1 + byte % 7), static_cast<char>(byte));
    }
    return text;
}

// Letter counts falling off as in a book, so that the rare letters get long codes.
std::string BookText(std::size_t size) {
    std::mt19937 rng(10);
    std::geometric_distribution<int> pick(0.09);
    std::string text(size, ' ');
    for (char& c : text) {
        c = static_cast<char>(' ' + pick(rng) % 90);
    }
    return text;
}

const std::vector<TText>& Texts() {
    static const std::vector<TText> texts = {
        {"abracadabra", "abracadabra"},
        {"mississippi", "mississippi"},
        {"aabdafc", "aabdafc"},
        {"cdggfbgga", "cdggfbgga"},
        {"afhfedg", "afhfedg"},
        {"aadfabec", "aadfabec"},
        {"line breaks", "ab\r\nba"},
        {"one byte value", "x"},
        {"a Slovak sentence", "Kŕdeľ ďatľov učí koňa žrať kôru."},
        {"every byte value", EveryByteValue()},
        {"a 10 MB book", BookText(10'000'000)},
    };
    return texts;
}

// Every node's lines are all of its title and lines, each within the node's shape at the
// label's font, and no two nodes of a row meet.
QString CutLabel(const TTreeScene& scene) {
    for (int i = 0; i < scene.NodeCount(); ++i) {
        const TSceneNode& node = scene.Node(i);
        int titleLines = 0;
        const QStringList lines = TTreeScene::LabelLines(node, &titleLines);
        const QString said = (QStringList{node.Title} + node.Lines).join(QString());
        if (lines.join(QString()) != said) {
            return QStringLiteral("node %1 reads %2 of %3").arg(i).arg(lines.join('|'), said);
        }
        const QRectF shape = scene.NodeRect(i);
        if (lines.size() * 13 > shape.height()) {
            return QStringLiteral("node %1: %2 lines in %3 units")
                .arg(i)
                .arg(lines.size())
                .arg(shape.height());
        }
        for (int k = 0; k < lines.size(); ++k) {
            const double width =
                QFontMetricsF(TTreeScene::LabelFont(k < titleLines)).horizontalAdvance(lines[k]);
            if (width > shape.width() - 2) {
                return QStringLiteral("node %1: %2 is %3 wide in %4")
                    .arg(i)
                    .arg(lines[k])
                    .arg(width)
                    .arg(shape.width());
            }
        }
    }
    for (int i = 0; i < scene.NodeCount(); ++i) {
        for (int j = i + 1; j < scene.NodeCount(); ++j) {
            if (scene.NodeRect(i).intersects(scene.NodeRect(j))) {
                return QStringLiteral("nodes %1 and %2 meet").arg(i).arg(j);
            }
        }
    }
    return QString();
}

// The labels of the picture: none elided, each line of each node as a text of its own.
QString CutInPicture(TTreeScene& scene) {
    const QByteArray svg = scene.ToSvg(QStringLiteral("strom"));
    if (svg.contains("…")) {
        return QStringLiteral("an ellipsis in the picture");
    }
    for (int i = 0; i < scene.NodeCount(); ++i) {
        for (const QString& line : TTreeScene::LabelLines(scene.Node(i))) {
            if (line.contains(QRegularExpression(QStringLiteral("[<>&'\"]")))) {
                continue;
            }
            if (!svg.contains('>' + line.toUtf8() + '<')) {
                return QStringLiteral("node %1: %2 is not in the picture").arg(i).arg(line);
            }
        }
    }
    // Drawn at full size, so that the picture's labels are drawn at all.
    if (QSizeF(scene.ToImage().size()) != scene.DrawingRect().size().toSize().toSizeF()) {
        return QStringLiteral("the picture is scaled down");
    }
    return QString();
}

// What a view shows: its zoom and how far it is scrolled.
QString ViewState(const TTreeView* view) {
    return QStringLiteral("zoom %1, scrolled %2, %3")
        .arg(view->Zoom())
        .arg(view->horizontalScrollBar()->value())
        .arg(view->verticalScrollBar()->value());
}

} // namespace

class ReadableTreeTests : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> FForm;
    QTemporaryDir FFolder;

    void Code(const std::string& text) { CodeText(*FForm, text); }

    void Open(const std::string& bytes) {
        OpenFile(*FForm, FFolder.filePath(QStringLiteral("t.dat")), Bytes(bytes));
    }

    TTreeForm* OpenTree() { return OpenTreeWindow(*FForm) ? TreeForm : nullptr; }

    template <class TPage> TPage* OpenPage() {
        TTreeForm* tree = OpenTree();
        if (!tree) {
            return nullptr;
        }
        auto* page = tree->findChild<TPage*>();
        if (page) {
            tree->TabRezimy->setCurrentWidget(page);
        }
        return page;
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

    // -----------------------------------------------------------------------------------------
    // Labels whole

    void noLabelIsCutInAnyDrawingOrPicture() {
        for (const TText& text : Texts()) {
            Code(text.Bytes);
            TTreeForm* tree = OpenTree();
            QVERIFY(tree);
            QVERIFY2(tree->Scene().NodeCount() > 0, text.Name);
            const QString tree1 = CutLabel(tree->Scene());
            QVERIFY2(tree1.isEmpty(),
                     qPrintable(QStringLiteral("Strom, %1: %2").arg(text.Name, tree1)));
            const QString picture = CutInPicture(tree->Scene());
            QVERIFY2(picture.isEmpty(),
                     qPrintable(QStringLiteral("picture, %1: %2").arg(text.Name, picture)));
            // The build's first step, its list whole, and its finished tree with the codes.
            auto* build = tree->findChild<TBuildPlayer*>();
            tree->TabRezimy->setCurrentWidget(build);
            QTest::mouseClick(build->ButtonDalej, Qt::LeftButton);
            const QString step = CutLabel(build->Scene());
            QVERIFY2(step.isEmpty(),
                     qPrintable(QStringLiteral("step 1, %1: %2").arg(text.Name, step)));
            QTest::mouseClick(build->ButtonKoniec, Qt::LeftButton);
            const QString built = CutLabel(build->Scene());
            QVERIFY2(built.isEmpty(),
                     qPrintable(QStringLiteral("finished, %1: %2").arg(text.Name, built)));
            tree->TabRezimy->setCurrentWidget(tree->DecodePlayer());
            const QString walk = CutLabel(tree->DecodePlayer()->Scene());
            QVERIFY2(walk.isEmpty(),
                     qPrintable(QStringLiteral("decoding, %1: %2").arg(text.Name, walk)));
            tree->TabRezimy->setCurrentIndex(0);
        }
    }

    // A code too long for one line is broken over lines, every bit kept.
    void aLongCodeIsBrokenOverLines() {
        TSceneNode leaf;
        leaf.Leaf = true;
        leaf.Title = QStringLiteral("a");
        leaf.Lines << QStringLiteral("1×") << QString(255, QLatin1Char('1'));
        int titleLines = 0;
        const QStringList lines = TTreeScene::LabelLines(leaf, &titleLines);
        QCOMPARE(titleLines, 1);
        QVERIFY(lines.size() > 3);
        QCOMPARE(lines.mid(2).join(QString()), QString(255, QLatin1Char('1')));
        QVERIFY(TTreeScene::NodeSize(leaf).width() <= TTreeScene::kWidestLine);
        TTreeScene scene;
        std::vector<TSceneNode> nodes(2);
        nodes[0].Title = QStringLiteral("1");
        nodes[1] = leaf;
        nodes[1].Parent = 0;
        nodes[1].Row = 1;
        nodes[1].Bit = '0';
        scene.SetNodes(nodes);
        QVERIFY2(CutLabel(scene).isEmpty(), qPrintable(CutLabel(scene)));
    }

    // -----------------------------------------------------------------------------------------
    // The view

    // A tree of a Slovak sentence opens with its labels drawn, on every page that draws it, and
    // "Prispôsobiť oknu" still shows it whole.
    void aTreeOpensAtALegibleSize() {
        Code("Kŕdeľ šťastných ďatľov učí pri ústí Váhu mĺkveho koňa obhrýzať kôru.");
        TTreeForm* tree = OpenTree();
        QVERIFY(tree);
        const struct {
            const char* Page;
            QWidget* Widget;
            TTreeView* View;
        } pages[] = {
            {"Strom", tree->TabRezimy->widget(0), tree->ViewStrom},
            {"Stavba po krokoch", tree->findChild<TBuildPlayer*>(),
             tree->findChild<TBuildPlayer*>()->ViewKroky},
            {"Dekódovanie po krokoch", tree->DecodePlayer(), tree->DecodePlayer()->ViewDekodovanie},
            {"Súbor .dat", tree->DatView(), tree->DatView()->ViewStromSuboru},
        };
        for (const auto& page : pages) {
            tree->TabRezimy->setCurrentWidget(page.Widget);
            if (page.Widget->findChild<QAbstractButton*>(QStringLiteral("ButtonKoniec"))) {
                QTest::mouseClick(
                    page.Widget->findChild<QAbstractButton*>(QStringLiteral("ButtonKoniec")),
                    Qt::LeftButton);
            }
            QVERIFY2(page.View->Zoom() >= TTreeView::kLegibleZoom - 1e-9, page.Page);
            QVERIFY2(page.View->Fitted(), page.Page);
            // Its top is in sight: the first node, a root or the list's head.
            const QRectF shown =
                page.View->mapToScene(page.View->viewport()->rect()).boundingRect();
            QVERIFY2(shown.intersects(page.View->TreeScene()->NodeRect(0)), page.Page);
            // The zoom buttons of the page, the same on each.
            auto* fit =
                page.Widget->findChild<QAbstractButton*>(QStringLiteral("ButtonPrisposobit"));
            QVERIFY2(fit, page.Page);
            QTest::mouseClick(fit, Qt::LeftButton);
            // Once the scroll bars the legible size needed have gone.
            QCoreApplication::processEvents();
            QVERIFY2(page.View->AllInSight(), page.Page);
            auto* in = page.Widget->findChild<QAbstractButton*>(QStringLiteral("ButtonPriblizit"));
            QVERIFY2(in, page.Page);
            const double fitted = page.View->Zoom();
            QTest::mouseClick(in, Qt::LeftButton);
            QVERIFY2(std::abs(page.View->Zoom() - fitted * TTreeView::kZoomStep) < 1e-9, page.Page);
        }
    }

    // A zoom and a scroll on "Stavba po krokoch" last until the next coding: its build shows
    // from its start as a freshly opened page shows it.
    void aNewCodingResetsTheBuildsView() {
        Code("abracadabra");
        TBuildPlayer* player = OpenPage<TBuildPlayer>();
        QVERIFY(player);
        TTreeView* view = player->ViewKroky;
        QTest::mouseClick(player->ButtonKoniec, Qt::LeftButton);
        QCoreApplication::processEvents();
        const auto state = [view] { return ViewState(view); };
        const QString fresh = state();
        view->SetZoom(TTreeView::kMaxZoom, QPoint(0, 0));
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        QVERIFY(!view->Fitted());
        Code("aabdafc");
        QTest::mouseClick(player->ButtonKoniec, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(view->Fitted());
        QVERIFY(view->Zoom() >= TTreeView::kLegibleZoom - 1e-9);
        const QRectF shown = view->mapToScene(view->viewport()->rect()).boundingRect();
        QVERIFY(shown.intersects(player->Scene().NodeRect(0)));
        QVERIFY(shown.top() <= player->Scene().DrawingRect().top() + 1 / view->Zoom());
        Code("abracadabra");
        QTest::mouseClick(player->ButtonKoniec, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(state(), fresh);
    }

    // On "Súbor .dat" the buttons zoom the file's tree, and the next coding opens it as a freshly
    // opened page does, whatever the zoom and scroll of the one before.
    void theFilesTreeZoomsAndANewCodingResetsIt() {
        Code("abracadabra");
        TDatView* page = OpenPage<TDatView>();
        QVERIFY(page);
        TTreeView* view = page->ViewStromSuboru;
        QCoreApplication::processEvents();
        const auto state = [view] { return ViewState(view); };
        const QString fresh = state();
        QVERIFY(view->Fitted());
        QVERIFY(view->Zoom() >= TTreeView::kLegibleZoom - 1e-9);
        const auto button = [page](const char* name) {
            return page->findChild<QAbstractButton*>(QString::fromLatin1(name));
        };
        const struct {
            const char* Button;
            double Factor;
        } clicks[] = {
            {"ButtonPriblizit", TTreeView::kZoomStep},
            {"ButtonPriblizit", TTreeView::kZoomStep},
            {"ButtonOddialit", 1 / TTreeView::kZoomStep},
        };
        for (const auto& click : clicks) {
            QAbstractButton* pressed = button(click.Button);
            QVERIFY2(pressed && pressed->isVisible(), click.Button);
            const double before = view->Zoom();
            QTest::mouseClick(pressed, Qt::LeftButton);
            QVERIFY2(std::abs(view->Zoom() - before * click.Factor) < 1e-9, click.Button);
            QVERIFY2(!view->Fitted(), click.Button);
        }
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        QTest::mouseClick(button("ButtonPrisposobit"), Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(view->Fitted());
        QVERIFY(view->AllInSight());
        view->SetZoom(TTreeView::kMaxZoom, QPoint(0, 0));
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        Code("Kŕdeľ šťastných ďatľov učí pri ústí Váhu mĺkveho koňa obhrýzať kôru.");
        QCoreApplication::processEvents();
        QVERIFY(view->Fitted());
        QVERIFY(view->Zoom() >= TTreeView::kLegibleZoom - 1e-9);
        const QRectF shown = view->mapToScene(view->viewport()->rect()).boundingRect();
        QVERIFY(shown.intersects(page->Scene().NodeRect(0)));
        Code("abracadabra");
        QCoreApplication::processEvents();
        QCOMPARE(state(), fresh);
    }

    // With 256 leaves the list reads, and the wheel keeps the point under the pointer.
    void theBuildOfEveryByteValueReadsAndZoomsAtThePointer() {
        Code(EveryByteValue());
        TBuildPlayer* player = OpenPage<TBuildPlayer>();
        QVERIFY(player);
        TTreeView* view = player->ViewKroky;
        QTest::mouseClick(player->ButtonDalej, Qt::LeftButton);
        QVERIFY(view->Zoom() >= TTreeView::kLegibleZoom - 1e-9);
        // The list's head in sight at that size, at least one node's height of it.
        const QRect head = view->mapFromScene(player->Scene().NodeRect(0)).boundingRect();
        QVERIFY(head.height() >= TTreeScene::kLeafHeight * TTreeView::kLegibleZoom - 1);
        QVERIFY(view->viewport()->rect().intersects(head));
        QWidget* viewport = view->viewport();
        const QPoint at(viewport->width() / 3, viewport->height() / 3);
        const QPointF under = view->mapToScene(at);
        for (const int notches : {2, -3, 1}) {
            QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &wheel);
            QVERIFY2((view->mapToScene(at) - under).manhattanLength() < 2 / view->Zoom() + 1,
                     qPrintable(QString::number(notches)));
        }
    }

    // A wide window widens the tree: the table's last column stays as wide as it needs.
    void aWideWindowWidensTheTree() {
        Code("Kŕdeľ šťastných ďatľov učí pri ústí Váhu mĺkveho koňa obhrýzať kôru.");
        TTreeForm* tree = OpenTree();
        QVERIFY(tree);
        tree->resize(1600, 1000);
        QCoreApplication::processEvents();
        const QHeaderView* header = tree->TableZnaky->horizontalHeader();
        const int last = header->count() - 1;
        const QAbstractItemView* cells = tree->TableZnaky;
        const int needs = std::max(header->sectionSizeHint(last), cells->sizeHintForColumn(last));
        QVERIFY2(header->sectionSize(last) <= needs + 8,
                 qPrintable(QStringLiteral("%1 of %2").arg(header->sectionSize(last)).arg(needs)));
        QVERIFY(tree->PanelStrom->width() > tree->PanelUdaje->width());
    }

    // -----------------------------------------------------------------------------------------
    // The decoding counter

    // At the end of a long text, at the window's smallest size and at a wide one, the counter
    // shows whole, apart from the speed's label.
    void theDecodingCounterShowsWhole() {
        Code(BookText(2'000'000));
        TDecodePlayer* player = OpenPage<TDecodePlayer>();
        QVERIFY(player);
        QTest::mouseClick(player->ButtonKoniec, Qt::LeftButton);
        QVERIFY(player->LabelKrok->text().contains(QStringLiteral("znakov")));
        for (const QSize size : {TreeForm->minimumSizeHint(), QSize(1400, 900)}) {
            TreeForm->resize(size);
            QCoreApplication::processEvents();
            QLabel* counter = player->LabelKrok;
            QVERIFY(counter->isVisible());
            QVERIFY2(
                counter->height() >= counter->heightForWidth(counter->width()),
                qPrintable(QStringLiteral("%1 × %2").arg(counter->width()).arg(counter->height())));
            const QFontMetrics metrics(counter->font());
            for (const QString& word : counter->text().split(QLatin1Char(' '))) {
                QVERIFY2(metrics.horizontalAdvance(word) <= counter->contentsRect().width(),
                         qPrintable(word));
            }
            const QRect own(counter->mapTo(player, QPoint()), counter->size());
            const QRect speed(player->LabelRychlost->mapTo(player, QPoint()),
                              player->LabelRychlost->size());
            QVERIFY(!own.intersects(speed));
            QVERIFY(player->rect().contains(own));
        }
    }

    // -----------------------------------------------------------------------------------------
    // The padding

    // The last data byte's bits past the bit string close the row, as the file holds them, and
    // a sentence under the row says they are not decoded.
    void thePaddingClosesTheDecodingsRow_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("padding");
        QTest::addColumn<QString>("said");
        QTest::newRow("abracadabra coded: one clear bit")
            << QStringLiteral("abracadabra") << QStringLiteral("0")
            << QStringLiteral("Za bitovým reťazcom dopĺňa posledný bajt súboru 1 bit výplne (0); "
                              "ten sa nedekóduje, lebo hlavička súboru udáva počet bitov a "
                              "dekódovanie končí na poslednom z nich.");
        QTest::newRow("a file whose padding bits are set, as it holds them")
            << QStringLiteral("file:10110") << QStringLiteral("110")
            << QStringLiteral("Za bitovým reťazcom dopĺňa posledný bajt súboru 3 bity výplne "
                              "(110); tie sa nedekódujú, lebo hlavička súboru udáva počet bitov a "
                              "dekódovanie končí na poslednom z nich.");
        QTest::newRow("eight bits fill their byte: no padding")
            << QStringLiteral("aaaabbbb") << QString() << QString();
    }

    void thePaddingClosesTheDecodingsRow() {
        QFETCH(QString, source);
        QFETCH(QString, padding);
        QFETCH(QString, said);
        if (source.startsWith(QStringLiteral("file:"))) {
            // The bits 10110 under a '0' and '1' table, its last byte 10110 110 on disk.
            HuffUnit::TAString codes;
            codes['a'] = "0";
            codes['b'] = "1";
            std::string bytes = HuffUnit::SerializeEncoded("10110", codes);
            bytes.back() = static_cast<char>(0xB6);
            Open(bytes);
        } else {
            Code(source.toStdString());
        }
        TDecodePlayer* player = OpenPage<TDecodePlayer>();
        QVERIFY(player);
        QCOMPARE(QString::fromStdString(player->StripBity->Padding()), padding);
        QCOMPARE(player->LabelVypln->text(), said);
        QCOMPARE(player->LabelVypln->isVisible(), !said.isEmpty());
        QTest::mouseClick(player->ButtonKoniec, Qt::LeftButton);
        // The padding's cells are in sight at the end of the row, after the last bit's.
        if (!padding.isEmpty()) {
            const std::size_t last = player->StripBity->Position() - 1;
            const QRect bit = player->StripBity->BitRect(last);
            const QRect pad = player->StripBity->BitRect(last + std::size_t(padding.size()));
            QVERIFY(!bit.isEmpty());
            QVERIFY(!pad.isEmpty());
            QVERIFY(pad.left() > bit.left());
        }
    }

    // -----------------------------------------------------------------------------------------
    // The pseudocode

    // The lit lines of a pseudocode list, joined by " / ", without their indentation.
    static QString Lit(const QListWidget* list) {
        QStringList lit;
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->font().bold()) {
                lit << list->item(row)->text().trimmed();
            }
        }
        return lit.join(QStringLiteral(" / "));
    }

    void thePseudocodeLightsTheStepsLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("ours");
        QTest::addColumn<QString>("textbook");
        const QString loop = QStringLiteral("kým zoznam početností nie je prázdny:");
        const QString merge = QStringLiteral("kým sú v lese aspoň dva stromy: / spoj dva najľahšie "
                                             "stromy");
        const QString pick = QStringLiteral("vyber dva najľahšie stromy (pri rovnakej váhe "
                                            "skoršie) / spoj ich do nového stromu na koniec lesa");
        const QString codes = QStringLiteral("priraď kódy: hrana doľava 0, doprava 1");
        QTest::newRow("the start")
            << "abracadabra" << 0 << loop << QStringLiteral("každý znak je strom s jediným listom");
        QTest::newRow("a pair of leaves")
            << "abracadabra" << 1
            << QStringLiteral("inak ak má zoznam aspoň dva prvky a les je prázdny alebo jeho "
                              "najľahší strom je ťažší ako druhý prvok zoznamu: / spoj dva prvé "
                              "listy zoznamu do nového stromu")
            << pick;
        QTest::newRow("a join") << "abracadabra" << 2
                                << QStringLiteral("inak: / pripoj hlavu zoznamu k najľahšiemu "
                                                  "stromu")
                                << pick;
        QTest::newRow("merge first")
            << "cdggfbgga" << 4
            << QStringLiteral("ak je druhý najľahší strom lesa ľahší ako hlava zoznamu: / spoj dva "
                              "najľahšie stromy")
            << pick;
        QTest::newRow("a final merge, the finished tree")
            << "abcd" << 3 << merge + " / " + codes << pick + " / " + codes;
        QTest::newRow("one byte value")
            << "xxx" << 1
            << QStringLiteral("inak ak je les prázdny: / daj jedinému listu vlastný koreň / ") +
                   codes
            << QStringLiteral("každý znak je strom s jediným listom / ") + codes;
    }

    void thePseudocodeLightsTheStepsLines() {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(QString, ours);
        QFETCH(QString, textbook);
        Code(text.toStdString());
        TBuildPlayer* player = OpenPage<TBuildPlayer>();
        QVERIFY(player);
        QVERIFY(player->ListPostup->isVisible());
        QVERIFY(!player->ListUcebnicovyPostup->isVisible());
        QTest::mouseClick(player->CheckUcebnica, Qt::LeftButton);
        QVERIFY(player->ListUcebnicovyPostup->isVisible());
        for (int step = 0; step < position; ++step) {
            QTest::mouseClick(player->ButtonDalej, Qt::LeftButton);
        }
        QCOMPARE(player->Position(), position);
        QCOMPARE(Lit(player->ListPostup), ours);
        QCOMPARE(Lit(player->ListUcebnicovyPostup), textbook);
        // Back at the start, the loop's head alone.
        QTest::mouseClick(player->ButtonZaciatok, Qt::LeftButton);
        QCOMPARE(Lit(player->ListPostup), QStringLiteral("kým zoznam početností nie je prázdny:"));
        QTest::mouseClick(player->CheckUcebnica, Qt::LeftButton);
    }

    // -----------------------------------------------------------------------------------------
    // The coding player

    // The leaves lit, by their titles.
    static QStringList LitLeaves(const TTreeScene& scene) {
        QStringList lit;
        for (int i = 0; i < scene.NodeCount(); ++i) {
            if (scene.Node(i).Leaf && scene.IsLit(i)) {
                lit << scene.Node(i).Title;
            }
        }
        return lit;
    }

    // One symbol a step, forward to the end and back to the start: its leaf lit with the path
    // to it, its code appended, the counter and the sentence with the numbers.
    void theCodingPlayerCodesASymbolAStep() {
        const std::string text = "abracadabra";
        Code(text);
        TEncodePlayer* player = OpenPage<TEncodePlayer>();
        QVERIFY(player);
        QCOMPARE(player->SymbolCount(), text.size());
        std::vector<std::string> written{""};
        for (const char c : text) {
            written.push_back(written.back() + Huff.Codes[static_cast<unsigned char>(c)]);
        }
        const auto check = [&](std::size_t coded) {
            QCOMPARE(player->Position(), coded);
            QCOMPARE(player->MemoBity->toPlainText(), QString::fromStdString(written[coded]));
            QCOMPARE(player->BitsWritten(), written[coded].size());
            if (coded == 0) {
                QVERIFY(LitLeaves(player->Scene()).isEmpty());
                return;
            }
            const QString symbol = QString(QLatin1Char(text[coded - 1]));
            QCOMPARE(LitLeaves(player->Scene()), QStringList{symbol});
            // The path: one lit node a bit of the code, and the root.
            int litNodes = 0;
            for (int i = 0; i < player->Scene().NodeCount(); ++i) {
                litNodes += player->Scene().IsLit(i);
            }
            const std::string& code = Huff.Codes[static_cast<unsigned char>(text[coded - 1])];
            QCOMPARE(litNodes, int(code.size()) + 1);
            QVERIFY2(player->LabelVeta->text().startsWith(
                         QStringLiteral("%1. znak textu je '%2': jeho kód %3 sa pripíše")
                             .arg(coded)
                             .arg(symbol, QString::fromStdString(code))),
                     qPrintable(player->LabelVeta->text()));
            QVERIFY(player->LabelKrok->text().startsWith(
                QStringLiteral("Znak %1 z %2, ").arg(coded).arg(text.size())));
        };
        check(0);
        for (std::size_t coded = 1; coded <= text.size(); ++coded) {
            QTest::mouseClick(player->ButtonDalej, Qt::LeftButton);
            check(coded);
        }
        QVERIFY(player->LabelVeta->text().endsWith(QStringLiteral("ktorý má teraz 23 bitov.")));
        for (std::size_t coded = text.size(); coded-- > 0;) {
            QTest::keyClick(player->ViewKodovanie, Qt::Key_Left);
            check(coded);
        }
        QTest::keyClick(player->ViewKodovanie, Qt::Key_End);
        check(text.size());
        QTest::keyClick(player->ViewKodovanie, Qt::Key_Home);
        check(0);
        // Space plays and pauses, also on the button clicked last.
        QTest::mouseClick(player->ButtonDalej, Qt::LeftButton);
        QTest::keyClick(player->ButtonDalej, Qt::Key_Space);
        QVERIFY(player->Playing());
        QTest::keyClick(player->ButtonDalej, Qt::Key_Space);
        QVERIFY(!player->Playing());
        check(1);
    }

    // A new coding starts the player over, on the new text's tree; nothing coded, a note.
    void theCodingPlayerFollowsTheCoding() {
        Code("abracadabra");
        TEncodePlayer* player = OpenPage<TEncodePlayer>();
        QVERIFY(player);
        QTest::mouseClick(player->ButtonKoniec, Qt::LeftButton);
        Code("mississippi");
        QCOMPARE(player->Position(), std::size_t{0});
        QCOMPARE(player->SymbolCount(), std::size_t{11});
        QCOMPARE(player->Scene().NodeCount(), TreeForm->Scene().NodeCount());
        QVERIFY(!player->LabelPoznamka->isVisible());
        QTest::mouseClick(FForm->ButtonVymazat, Qt::LeftButton);
        QCOMPARE(player->SymbolCount(), std::size_t{0});
        QVERIFY(player->LabelPoznamka->isVisible());
        QVERIFY(!player->ButtonDalej->isEnabled());
    }
};

int main(int argc, char* argv[]) {
    return RunPinned<ReadableTreeTests>(argc, argv);
}

#include "ReadableTreeTests.moc"
