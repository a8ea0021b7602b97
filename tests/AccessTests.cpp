// Tests that every learner can use the tree window, through the main window on the offscreen
// platform: a screen reader finds a name and a role for everything a user can reach on every
// page, the tree's nodes as a tree; the arrow keys walk the tree and Enter selects a leaf as a
// click does; a player's step is announced; the text size of the pages follows Ctrl+plus and
// Ctrl+minus and is kept; the views' text and marks stand out from what they are drawn on under
// the default and a dark palette.
#include "BitStrip.h"
#include "BuildPlayer.h"
#include "DatView.h"
#include "DecodePlayer.h"
#include "EncodePlayer.h"
#include "HexView.h"
#include "MainUnit.h"
#include "TextScale.h"
#include "TreeUnit.h"
#include "TreeView.h"
#include "TreeWindow.h"
#include "ViewColours.h"
#include "WindowTestSupport.h"

#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QStyle>
#include <QStyleFactory>
#include <QTableView>
#include <QTextEdit>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using ViewColours::Contrast;
using ViewColours::kLeastContrast;

// The roles a user reaches by the keyboard or points at, which a reader must name.
bool MustBeNamed(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::EditableText:
    case QAccessible::PageTab:
    case QAccessible::TreeItem:
    case QAccessible::ListItem:
    case QAccessible::Tree:
    case QAccessible::List:
    case QAccessible::Table:
        return true;
    default:
        return false;
    }
}

// Walks the accessible tree below root: what the reader cannot name, as "role object", how
// many interfaces of each role it met, and every name and description it would say. Rows of
// long lists are visited up to a few hundred, enough to meet every kind of row.
void Walk(QAccessibleInterface* root, QStringList& unnamed, std::map<QAccessible::Role, int>& roles,
          QStringList& said, int depth = 0) {
    if (!root || !root->isValid() || depth > 40) {
        return;
    }
    const QAccessible::State state = root->state();
    if (state.invisible) {
        return;
    }
    roles[root->role()] += 1;
    said << root->text(QAccessible::Name) << root->text(QAccessible::Description);
    if (MustBeNamed(root->role()) && root->text(QAccessible::Name).trimmed().isEmpty()) {
        const QObject* object = root->object();
        unnamed << QStringLiteral("%1 %2")
                       .arg(static_cast<int>(root->role()))
                       .arg(object ? object->objectName() + QLatin1Char(' ') +
                                         QString::fromLatin1(object->metaObject()->className())
                            : root->parent() ? root->parent()->text(QAccessible::Name)
                                             : QString());
    }
    const int count = std::min(root->childCount(), 300);
    for (int i = 0; i < count; ++i) {
        Walk(root->child(i), unnamed, roles, said, depth + 1);
    }
}

// The colours of the pixels of rect in image, most common first.
std::vector<std::pair<QRgb, int>> Colours(const QImage& image, const QRect& rect) {
    std::map<QRgb, int> counts;
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            counts[image.pixel(x, y) | 0xFF000000u] += 1;
        }
    }
    std::vector<std::pair<QRgb, int>> sorted(counts.begin(), counts.end());
    std::sort(sorted.begin(), sorted.end(),
              [](const auto& a, const auto& b) { return a.second > b.second; });
    return sorted;
}

// The contrast of the ink drawn in rect against its ground: the ground is the most common
// colour, the ink what the minimum pixels standing out from it most reach. Counted by pixel
// rather than by colour, since smoothed glyphs seldom repeat a colour.
double InkContrast(const QImage& image, const QRect& rect, int minimum = 3) {
    const auto colours = Colours(image, rect);
    if (colours.empty()) {
        return 0;
    }
    const QColor ground = QColor::fromRgb(colours.front().first);
    std::vector<std::pair<double, int>> standing;
    for (const auto& [rgb, count] : colours) {
        standing.emplace_back(Contrast(QColor::fromRgb(rgb), ground), count);
    }
    std::sort(standing.begin(), standing.end(), std::greater<>());
    int pixels = 0;
    for (const auto& [contrast, count] : standing) {
        pixels += count;
        if (pixels >= minimum) {
            return contrast;
        }
    }
    return 1;
}

// The letters of Slovak that English has not: a word with one of them is a Slovak word left.
bool HasSlovakLetter(const QString& text) {
    static const QString letters = QStringLiteral("áäčďéíĺľňóôŕšťúýžÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ");
    return std::any_of(text.begin(), text.end(), [](QChar c) { return letters.contains(c); });
}

bool English() {
    return qgetenv("HUFFKOD_LANG") == "en";
}

} // namespace

class AccessTests : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> FForm;

    void Code(const std::string& text) { CodeText(*FForm, text); }

    TTreeForm* OpenTree() { return OpenTreeWindow(*FForm) ? TreeForm : nullptr; }

    // The tree window, open and active: the keys a test sends go to it.
    TTreeForm* OpenActiveTree() {
        TTreeForm* tree = OpenTree();
        if (!tree) {
            return nullptr;
        }
        tree->activateWindow();
        return QTest::qWaitForWindowActive(tree) ? tree : nullptr;
    }

    // Shows each page of the tree window with something on it: the players at their end.
    template <class TVisit> void EveryPage(TTreeForm* tree, TVisit visit) {
        for (int i = 0; i < tree->TabRezimy->count(); ++i) {
            QWidget* page = tree->TabRezimy->widget(i);
            tree->TabRezimy->setCurrentIndex(i);
            if (auto* end = page->findChild<QAbstractButton*>(QStringLiteral("ButtonKoniec"));
                end && end->isEnabled()) {
                QTest::mouseClick(end, Qt::LeftButton);
            }
            QCoreApplication::processEvents();
            visit(tree->TabRezimy->tabText(i), page);
        }
    }

    static QString SelectedCodeLine(const TMainForm& form) {
        return form.MemoKody->textCursor().selectedText();
    }

    // The child of node on side bit ('0' or '1') in scene, -1 for none.
    static int ChildOn(const TTreeScene& scene, int node, char bit) {
        for (int i = 0; i < scene.NodeCount(); ++i) {
            if (scene.Node(i).Parent == node && scene.Node(i).Bit == bit) {
                return i;
            }
        }
        return -1;
    }

private slots:
    void init() {
        Huff = HuffUnit::THuffK();
        // Each test starts at the normal text size, whatever the one before it chose.
        QSettings(QStringLiteral("huffkod"), QStringLiteral("huffkod"))
            .remove(QStringLiteral("TreeWindow/TextPercent"));
        QVERIFY(OpenMainWindow(FForm));
    }

    void cleanup() {
        CloseMainWindow(FForm);
        QVERIFY(!TreeForm);
    }

    // -----------------------------------------------------------------------------------------
    // What a reader finds

    // On every page, each button, field, slider, tab, tree, list and node has a name; each
    // tree view is a tree whose items are all its drawn nodes, each node in the tree once. In
    // English (run so as well) nothing a reader says is Slovak: the coded text has no Slovak
    // letter, so none may come from the data either.
    void aReaderNamesEverythingOnEveryPage() {
        Code("abracadabra");
        TTreeForm* tree = OpenActiveTree();
        QVERIFY(tree);
        // A search typed: the field's clear button shows.
        QTest::keyClicks(tree->EditHladat, QStringLiteral("a"));
        QStringList pagesSeen;
        QStringList faults;
        EveryPage(tree, [&](const QString& title, QWidget* page) {
            QStringList unnamed;
            std::map<QAccessible::Role, int> roles;
            QStringList said;
            Walk(QAccessible::queryAccessibleInterface(page), unnamed, roles, said);
            if (!unnamed.isEmpty()) {
                faults << title + QStringLiteral(": unnamed ") + unnamed.join(QStringLiteral(", "));
            }
            if (English()) {
                for (const QString& words : said) {
                    if (HasSlovakLetter(words)) {
                        faults << title + QStringLiteral(": Slovak \"") + words + QLatin1Char('"');
                    }
                }
            }
            int drawnNodes = 0;
            for (TTreeView* view : page->findChildren<TTreeView*>()) {
                if (!view->isVisible()) {
                    continue;
                }
                QAccessibleInterface* access = QAccessible::queryAccessibleInterface(view);
                if (!access || access->role() != QAccessible::Tree) {
                    faults << title + QStringLiteral(": ") + view->objectName() +
                                  QStringLiteral(" is no tree");
                }
                drawnNodes += view->TreeScene()->NodeCount();
            }
            if (roles[QAccessible::TreeItem] != drawnNodes) {
                faults << QStringLiteral("%1: %2 items for %3 nodes")
                              .arg(title)
                              .arg(roles[QAccessible::TreeItem])
                              .arg(drawnNodes);
            }
            pagesSeen << title;
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QCOMPARE(pagesSeen.size(), tree->TabRezimy->count());
    }

    // A node is named with its byte, count and code, and its states are those drawn.
    void aNodeSaysWhatItShows() {
        Code("abracadabra");
        TTreeForm* tree = OpenTree();
        QVERIFY(tree);
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(tree->ViewStrom);
        QVERIFY(view);
        QCOMPARE(view->childCount(), 1);
        QAccessibleInterface* root = view->child(0);
        QCOMPARE(root->role(), QAccessible::TreeItem);
        const QString innerName = English() ? QStringLiteral("inner node, weight 11")
                                            : QStringLiteral("vnútorný uzol, váha 11");
        QCOMPARE(root->text(QAccessible::Name), innerName);
        QCOMPARE(root->childCount(), 2);
        QAccessibleInterface* leaf = root->child(0);
        QCOMPARE(leaf->text(QAccessible::Name),
                 English() ? QStringLiteral("leaf a, 5 occurrences, code 0")
                           : QStringLiteral("list a, 5 výskytov, kód 0"));
        QCOMPARE(leaf->parent(), root);
        QCOMPARE(root->indexOfChild(leaf), 0);
        QVERIFY(!leaf->state().selected);
        tree->SelectSymbol('a', false);
        QVERIFY(leaf->state().selected);
        // Its description begins with the state, then what its tooltip says.
        QCOMPARE(leaf->text(QAccessible::Description).section(QStringLiteral("; "), 0, 0),
                 English() ? QStringLiteral("on the highlighted path")
                           : QStringLiteral("na zvýraznenej ceste"));
        // A new coding makes new nodes: the old ones say so rather than describe the new tree.
        Code("mississippi");
        QVERIFY(!leaf->isValid());
        QCOMPARE(view->child(0)->text(QAccessible::Name), innerName);
    }

    // The bit string box, the decoding's bit strip and the file's rows give their text and
    // their caret to a reader.
    void theBitsAndTheFileReadAsTextAndRows() {
        Code("abracadabra");
        const std::string bits = FForm->MemoZakodovane->Text();
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(FForm->MemoZakodovane);
        QVERIFY(box && box->textInterface());
        QAccessibleTextInterface* text = box->textInterface();
        QCOMPARE(text->characterCount(), static_cast<int>(bits.size()));
        QCOMPARE(text->text(0, text->characterCount()), QString::fromStdString(bits));
        QCOMPARE(text->text(3, 7), QString::fromStdString(bits.substr(3, 4)));
        text->setSelection(0, 2, 6);
        int from = 0;
        int to = 0;
        text->selection(0, &from, &to);
        QCOMPARE(std::make_pair(from, to), std::make_pair(2, 6));
        QCOMPARE(FForm->MemoZakodovane->SelectedText(), bits.substr(2, 4));
        QCOMPARE(text->cursorPosition(), 6);

        TTreeForm* tree = OpenTree();
        QVERIFY(tree);
        TDecodePlayer* player = tree->DecodePlayer();
        tree->TabRezimy->setCurrentWidget(player);
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(player->ButtonDalej, Qt::LeftButton);
        }
        QAccessibleTextInterface* strip =
            QAccessible::queryAccessibleInterface(player->StripBity)->textInterface();
        QVERIFY(strip);
        QCOMPARE(strip->cursorPosition(), 3);
        QCOMPARE(strip->text(0, strip->characterCount()), QString::fromStdString(bits));

        tree->TabRezimy->setCurrentWidget(tree->DatView());
        QAccessibleInterface* hex = QAccessible::queryAccessibleInterface(tree->DatView()->ViewHex);
        QCOMPARE(hex->role(), QAccessible::List);
        const auto size = static_cast<int>(tree->DatView()->ViewHex->Bytes()->size());
        QCOMPARE(hex->childCount(), (size + THexView::kBytesPerRow - 1) / THexView::kBytesPerRow);
        const QString first = hex->child(0)->text(QAccessible::Name);
        QVERIFY2(first.startsWith(QStringLiteral("00000000:")), qPrintable(first));
        QVERIFY2(first.contains(English() ? QStringLiteral("number of") : QStringLiteral("počet")),
                 qPrintable(first));
    }

    // Each player's step sentence reaches a reader when the step changes.
    void aStepIsAnnounced() {
        static QList<std::pair<QObject*, QAccessible::Event>> events;
        events.clear();
        QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            events.append({event->object(), event->type()});
        });
        // As when a reader has started: Qt hands the events on only then.
        QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform);
        platform->setActive(true);
        const auto restore = qScopeGuard([platform] {
            QAccessible::installUpdateHandler(nullptr);
            platform->setActive(false);
        });
        Code("abracadabra");
        TTreeForm* tree = OpenTree();
        QVERIFY(tree);
        struct TPlayer {
            QWidget* Page;
            QWidget* Sentence;
        };
        auto* build = tree->findChild<TBuildPlayer*>();
        auto* encode = tree->findChild<TEncodePlayer*>();
        const TPlayer players[] = {{build, build->TextVeta},
                                   {tree->DecodePlayer(), tree->DecodePlayer()->LabelVeta},
                                   {encode, encode->LabelVeta}};
        for (const TPlayer& player : players) {
            tree->TabRezimy->setCurrentWidget(player.Page);
            events.clear();
            QTest::mouseClick(
                player.Page->findChild<QAbstractButton*>(QStringLiteral("ButtonDalej")),
                Qt::LeftButton);
            const bool alerted = events.contains(
                std::make_pair(static_cast<QObject*>(player.Sentence), QAccessible::Alert));
            QVERIFY2(alerted, qPrintable(player.Page->objectName()));
            const QString said = player.Sentence->accessibleDescription();
            QVERIFY2(!said.isEmpty(), qPrintable(player.Page->objectName()));
        }
    }

    // -----------------------------------------------------------------------------------------
    // The keyboard

    // Rows: the keys pressed on the tree of "abracadabra", and the way from the root to the
    // node they lead to (a '0' or '1' a step down).
    void arrowKeysWalkTheTree_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("path");
        QTest::newRow("the root first") << QList<int>{} << QString();
        QTest::newRow("down to the 0 side") << QList<int>{Qt::Key_Down} << QStringLiteral("0");
        QTest::newRow("right to its neighbour")
            << QList<int>{Qt::Key_Down, Qt::Key_Right} << QStringLiteral("1");
        QTest::newRow("left back")
            << QList<int>{Qt::Key_Down, Qt::Key_Right, Qt::Key_Left} << QStringLiteral("0");
        QTest::newRow("up to the parent")
            << QList<int>{Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Up}
            << QStringLiteral("1");
        QTest::newRow("nothing above the root") << QList<int>{Qt::Key_Up} << QString();
        QTest::newRow("nothing below a leaf")
            << QList<int>{Qt::Key_Down, Qt::Key_Down} << QStringLiteral("0");
        QTest::newRow("nothing left of the leftmost")
            << QList<int>{Qt::Key_Down, Qt::Key_Left} << QStringLiteral("0");
        QTest::newRow("nothing right of the rightmost")
            << QList<int>{Qt::Key_Down, Qt::Key_Right, Qt::Key_Right} << QStringLiteral("1");
        QTest::newRow("deep down the 1 side")
            << QList<int>{Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down}
            << QStringLiteral("110");
    }

    void arrowKeysWalkTheTree() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, path);
        Code("abracadabra");
        TTreeForm* tree = OpenActiveTree();
        QVERIFY(tree);
        TTreeView* view = tree->ViewStrom;
        view->setFocus();
        for (const int key : keys) {
            QTest::keyClick(view, static_cast<Qt::Key>(key));
        }
        // The node of the path, found from the drawing.
        int expected = 0;
        for (const QChar bit : path) {
            expected = ChildOn(tree->Scene(), expected, bit.toLatin1());
            QVERIFY(expected >= 0);
        }
        QCOMPARE(view->KeyNode(), expected);
        QCOMPARE(tree->Scene().Focused(), expected);
        // A reader hears the node the keyboard is on.
        QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(view)->focusChild();
        QVERIFY(focused);
        QVERIFY(focused->state().focused);
        // Tab away: the mark goes, the place stays for the way back.
        QTest::keyClick(view, Qt::Key_Tab);
        QCOMPARE(tree->Scene().Focused(), -1);
        view->setFocus();
        QCOMPARE(tree->Scene().Focused(), expected);
    }

    // Enter on a leaf selects it as a click does: its path lit, its line in "Huffmanove kódy"
    // selected; on an inner node it selects nothing. Escape still closes the window.
    void enterSelectsTheLeafAndItsCodeLine() {
        Code("abracadabra");
        TTreeForm* tree = OpenActiveTree();
        QVERIFY(tree);
        TTreeView* view = tree->ViewStrom;
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(tree->SelectedSymbol(), -1);
        // To the 1 side, across to its neighbour 11, down to 110 and down again: the leaf of
        // 'c', whose code is 1100.
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Right,
                                  Qt::Key_Down, Qt::Key_Down}) {
            QTest::keyClick(view, key);
        }
        const int leaf = tree->LeafOf('c');
        QCOMPARE(view->KeyNode(), leaf);
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(tree->SelectedSymbol(), int('c'));
        QCOMPARE(tree->Scene().Selected(), leaf);
        QVERIFY(tree->Scene().IsLit(0));
        QCOMPARE(SelectedCodeLine(*FForm), QStringLiteral("'c': 1100"));
        QTest::keyClick(view, Qt::Key_Escape);
        QVERIFY(!tree->isVisible());
    }

    // -----------------------------------------------------------------------------------------
    // Larger text

    // Ctrl+plus and Ctrl+minus away from a tree scale the text of every page, in steps, and
    // the size is kept for the next start; on a tree view they zoom the tree and leave the
    // text. Ctrl+0 brings the normal size back. The main window keeps its font and size.
    void theTextSizeFollowsTheKeysAndIsKept() {
        Code("abracadabra");
        TTreeForm* tree = OpenActiveTree();
        QVERIFY(tree);
        const QSize mainSize = FForm->size();
        const QFont mainFont = FForm->font();
        const auto pixels = [](const QWidget* widget) {
            return QFontInfo(widget->font()).pixelSize();
        };
        const std::vector<QWidget*> texts{tree->LabelVyber, tree->TableZnaky,
                                          tree->DecodePlayer()->LabelVeta, tree->DatView()->ViewHex,
                                          tree->EditHladat};
        std::vector<int> normal;
        for (const QWidget* widget : texts) {
            normal.push_back(pixels(widget));
        }
        tree->EditHladat->setFocus();
        QTest::keyClick(tree->EditHladat, Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(tree->EditHladat, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(tree->TextScale()->Percent(), 130);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            QVERIFY2(pixels(texts[i]) >= normal[i] * 1.2, qPrintable(texts[i]->objectName()));
        }
        // On the tree the keys are the tree's zoom.
        tree->ViewStrom->setFocus();
        const double zoom = tree->ViewStrom->Zoom();
        QTest::keyClick(tree->ViewStrom, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(tree->TextScale()->Percent(), 130);
        QVERIFY(tree->ViewStrom->Zoom() < zoom);
        // Kept: a window made at the next start takes the size.
        {
            QWidget next;
            const int before = QFontInfo(next.font()).pixelSize();
            TTextScale scale(&next, QStringLiteral("TreeWindow/TextPercent"));
            QCOMPARE(scale.Percent(), 130);
            QVERIFY(QFontInfo(next.font()).pixelSize() >= before * 1.2);
        }
        tree->EditHladat->setFocus();
        QTest::keyClick(tree->EditHladat, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(tree->TextScale()->Percent(), 115);
        QTest::keyClick(tree->EditHladat, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(tree->TextScale()->Percent(), 100);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            QCOMPARE(pixels(texts[i]), normal[i]);
        }
        QVERIFY(!QSettings(QStringLiteral("huffkod"), QStringLiteral("huffkod"))
                     .contains(QStringLiteral("TreeWindow/TextPercent")));
        QCOMPARE(FForm->size(), mainSize);
        QCOMPARE(FForm->font(), mainFont);
    }

    // The statistics take no stop of Tab while they fit; at a text size they no longer fit
    // at, Tab stops at them after the tree, their frame showing where the keyboard is, the page
    // keys scroll them, and Tab goes on to the table; back at the normal size they are passed
    // over again.
    void theStatisticsTakeTheKeyboardOnlyWhileTheyScroll() {
        Code("abracadabra");
        TTreeForm* tree = OpenActiveTree();
        QVERIFY(tree);
        auto* statistics = tree->findChild<QScrollArea*>(QStringLiteral("ScrollStatistika"));
        QVERIFY(statistics);
        const QScrollBar* bar = statistics->verticalScrollBar();
        const auto tabFromTree = [&] {
            tree->ViewStrom->setFocus();
            QTest::keyClick(tree->ViewStrom, Qt::Key_Tab);
            return QApplication::focusWidget();
        };
        QCOMPARE(bar->maximum(), 0);
        QCOMPARE(tabFromTree(), tree->TableZnaky);

        tree->TextScale()->SetPercent(200);
        QTRY_VERIFY(bar->maximum() > 0);
        QCOMPARE(tabFromTree(), statistics);
        QCOMPARE(bar->value(), 0);
        QTest::keyClick(statistics, Qt::Key_PageDown);
        QVERIFY(bar->value() > 0);
        // The keyboard's place is seen: the area looks otherwise with it than without.
        const QImage focused = statistics->grab().toImage();
        QTest::keyClick(statistics, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), tree->TableZnaky);
        QVERIFY(statistics->grab().toImage() != focused);

        tree->TextScale()->SetPercent(100);
        QTRY_COMPARE(bar->maximum(), 0);
        QCOMPARE(tabFromTree(), tree->TableZnaky);
    }

    // A window standing at the screen's bottom right that grows with its text moves back in,
    // so that its buttons stay within reach; placed where it fits, it stays there.
    void aWindowGrownByItsTextStaysOnTheScreen() {
        Code("abracadabra");
        TTreeForm* tree = OpenActiveTree();
        QVERIFY(tree);
        const QRect room = tree->screen()->availableGeometry();
        const QRect normal = tree->frameGeometry();
        QVERIFY2(normal.width() < room.width() && normal.height() < room.height(),
                 "the screen has room for the window at its normal size");
        const QPoint corner(room.right() - normal.width() + 1, room.bottom() - normal.height() + 1);
        tree->move(corner);
        QTRY_COMPARE(tree->frameGeometry().topLeft(), corner);
        tree->EditHladat->setFocus();
        for (int step = 0; step < 3; ++step) {
            QTest::keyClick(tree->EditHladat, Qt::Key_Plus, Qt::ControlModifier);
        }
        QCOMPARE(tree->TextScale()->Percent(), 150);
        QTRY_VERIFY(tree->frameGeometry().height() > normal.height());
        const auto inside = [&] {
            const QRect frame = tree->frameGeometry();
            return frame.top() >= room.top() && frame.left() >= room.left() &&
                   (frame.bottom() <= room.bottom() || frame.top() == room.top()) &&
                   (frame.right() <= room.right() || frame.left() == room.left());
        };
        QTRY_VERIFY(inside());
    }

    // Where the padding is the last cell the strip has room for (a large text leaves few cells
    // a row), its note ends at the strip's edge and reaches back over the bits before it,
    // rather than being cut off at the edge.
    void thePaddingsNoteStaysWholeAtTheStripsEnd() {
        Code("abracadabra");
        TTreeForm* tree = OpenTree();
        QVERIFY(tree);
        TDecodePlayer* player = tree->DecodePlayer();
        tree->TabRezimy->setCurrentWidget(player);
        TBitStrip* strip = player->StripBity;
        // 23 bits and one bit of padding, the padding's cell the last that fits.
        const QRect first = strip->BitRect(0);
        const int cells = 24;
        strip->setFixedWidth(2 * first.left() + cells * first.width());
        QTRY_COMPARE(strip->BitRect(23).right(),
                     strip->BitRect(0).left() + cells * first.width() - 1);
        QCoreApplication::processEvents();
        const QImage shot = strip->grab().toImage();
        const QRect padding = strip->BitRect(23);
        // The row under the cells, left of the padding's cell: the note's ink is there.
        const QRect before(0, padding.bottom() + 1, padding.left(), padding.height());
        const QRgb ground = shot.pixel(before.left(), before.bottom());
        int inked = 0;
        for (int y = before.top(); y <= before.bottom() && y < shot.height(); ++y) {
            for (int x = before.left(); x <= before.right(); ++x) {
                inked += shot.pixel(x, y) != ground ? 1 : 0;
            }
        }
        QVERIFY2(inked > 20, qPrintable(QStringLiteral("%1 pixels of ink").arg(inked)));
    }

    // On every page every label, sentence, button, field and table, and the views we draw,
    // take the largest text, and a table's rows grow with it so that no row cuts its text; the
    // window still fits a classroom's screen and no wrapped label is squeezed.
    void theTextSizeReachesEveryPage() {
        Code("abracadabra");
        TTreeForm* tree = OpenActiveTree();
        QVERIFY(tree);
        const auto showsText = [](const QWidget* widget) {
            return qobject_cast<const QLabel*>(widget) ||
                   qobject_cast<const QAbstractButton*>(widget) ||
                   qobject_cast<const QLineEdit*>(widget) ||
                   qobject_cast<const QAbstractItemView*>(widget) ||
                   qobject_cast<const QHeaderView*>(widget) ||
                   qobject_cast<const QAbstractSpinBox*>(widget) ||
                   qobject_cast<const QComboBox*>(widget) ||
                   qobject_cast<const QPlainTextEdit*>(widget) ||
                   qobject_cast<const QTextEdit*>(widget) ||
                   qobject_cast<const THexView*>(widget) || qobject_cast<const TBitStrip*>(widget);
        };
        // Each page's text widgets with their pixel size.
        const auto sizes = [&] {
            std::map<QString, std::map<const QWidget*, int>> pages;
            EveryPage(tree, [&](const QString& title, QWidget* page) {
                for (const QWidget* widget : page->findChildren<QWidget*>()) {
                    if (widget->isVisible() && showsText(widget)) {
                        pages[title][widget] = QFontInfo(widget->font()).pixelSize();
                    }
                }
            });
            return pages;
        };
        const auto normal = sizes();
        // The largest size, for the back row of a classroom.
        const int largest = std::end(TTextScale::kPercents)[-1];
        tree->EditHladat->setFocus();
        for (int i = 0; i < 8 && tree->TextScale()->Percent() < largest; ++i) {
            QTest::keyClick(tree->EditHladat, Qt::Key_Plus, Qt::ControlModifier);
        }
        QCOMPARE(tree->TextScale()->Percent(), largest);
        const auto larger = sizes();
        QStringList faults;
        for (const auto& [title, widgets] : normal) {
            QVERIFY2(!widgets.empty(), qPrintable(title));
            for (const auto& [widget, pixels] : widgets) {
                const auto found = larger.at(title).find(widget);
                const int now = found == larger.at(title).end() ? 0 : found->second;
                if (now < pixels * largest * 0.9 / 100) {
                    faults << QStringLiteral("%1: %2 %3 from %4 to %5 pixels")
                                  .arg(title,
                                       QString::fromLatin1(widget->metaObject()->className()),
                                       widget->objectName())
                                  .arg(pixels)
                                  .arg(now);
                }
            }
        }
        // The window still fits a classroom's 1600 by 1000 screen, with room for its frame,
        // on every page.
        const QSize screen(1560, 940);
        tree->resize(screen);
        EveryPage(tree, [&](const QString& title, QWidget* page) {
            QCoreApplication::processEvents();
            const QSize least = tree->minimumSizeHint();
            if (least.width() > screen.width() || least.height() > screen.height()) {
                faults << QStringLiteral("%1: the window needs %2 by %3 pixels")
                              .arg(title)
                              .arg(least.width())
                              .arg(least.height());
            }
            Q_UNUSED(page);
        });
        EveryPage(tree, [&](const QString& title, QWidget* page) {
            // No wrapped label is given fewer lines than its text needs.
            for (const QLabel* label : page->findChildren<QLabel*>()) {
                if (label->isVisible() && label->wordWrap() && !label->text().isEmpty() &&
                    label->height() < label->heightForWidth(label->width())) {
                    faults << QStringLiteral("%1: %2 %3 pixels high for text of %4")
                                  .arg(title, label->objectName())
                                  .arg(label->height())
                                  .arg(label->heightForWidth(label->width()));
                }
            }
            for (const QTableView* table : page->findChildren<QTableView*>()) {
                if (!table->isVisible() || !table->model() || table->model()->rowCount() == 0) {
                    continue;
                }
                const int needed = table->fontMetrics().height();
                if (table->rowHeight(0) < needed) {
                    faults << QStringLiteral("%1: %2's rows %3 pixels high for text of %4")
                                  .arg(title, table->objectName())
                                  .arg(table->rowHeight(0))
                                  .arg(needed);
                }
            }
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // -----------------------------------------------------------------------------------------
    // The palette

    void textAndMarksStandOut_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("the default palette") << false;
        QTest::newRow("a dark palette, Fusion") << true;
    }

    // Measured on the colours and on the painted views: every text at least 4.5 : 1 against
    // its fill, every mark against the ground; the lit, leaf and inner fills, the file's
    // fields and the padding each told apart.
    void textAndMarksStandOut() {
        QFETCH(bool, dark);
        const QPalette before = QApplication::palette();
        const QString style = QApplication::style()->name();
        const auto restore = qScopeGuard([&] {
            QApplication::setPalette(before);
            QApplication::setStyle(QStyleFactory::create(style));
        });
        if (dark) {
            QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
            QApplication::setPalette(ViewColours::DarkPalette());
        }
        const QPalette palette = QApplication::palette();
        const ViewColours::TViewPalette colours = ViewColours::TViewPalette::Of(palette);
        const struct {
            const char* Name;
            QColor Ink;
            QColor Ground;
        } pairs[] = {
            {"text", colours.Text, colours.Ground},
            {"faint text", colours.Faint, colours.Ground},
            {"leaf", ViewColours::TextOn(palette, colours.LeafFill), colours.LeafFill},
            {"inner node", ViewColours::TextOn(palette, colours.InnerFill), colours.InnerFill},
            {"lit node", ViewColours::TextOn(palette, colours.LitFill), colours.LitFill},
            {"frame", colours.Frame, colours.Ground},
            {"lit frame", colours.LitFrame, colours.Ground},
            {"edge", colours.Edge, colours.Ground},
            {"ring", colours.MarkRing, colours.Ground},
            {"focus", colours.Focus, colours.Ground},
            {"code shade", ViewColours::TextOn(palette, colours.CodeShade[0]),
             colours.CodeShade[0]},
            {"other shade", ViewColours::TextOn(palette, colours.CodeShade[1]),
             colours.CodeShade[1]},
            {"reading", ViewColours::TextOn(palette, colours.Reading), colours.Reading},
            {"remainder", ViewColours::TextOn(palette, colours.Remainder), colours.Remainder},
            {"cursor", colours.Cursor, colours.Ground},
            {"padding", colours.PaddingHatch, colours.Ground},
            {"warning", colours.Warning, palette.color(QPalette::Window)},
        };
        for (const auto& pair : pairs) {
            QVERIFY2(
                Contrast(pair.Ink, pair.Ground) >= kLeastContrast,
                qPrintable(QStringLiteral("%1: %2 on %3 is %4")
                               .arg(QLatin1String(pair.Name), pair.Ink.name(), pair.Ground.name())
                               .arg(Contrast(pair.Ink, pair.Ground))));
        }
        QVERIFY(dark == ViewColours::IsDark(palette));

        Code("abracadabra");
        TTreeForm* tree = OpenTree();
        QVERIFY(tree);
        // The fields of the file, each kind its own colour, the padding apart from the data.
        THexView* hex = tree->DatView()->ViewHex;
        std::vector<QRgb> fields;
        for (const HuffUnit::TFieldKind kind :
             {HuffUnit::TFieldKind::EntryCount, HuffUnit::TFieldKind::EntrySymbol,
              HuffUnit::TFieldKind::EntryLength, HuffUnit::TFieldKind::EntryCode,
              HuffUnit::TFieldKind::BitCount, HuffUnit::TFieldKind::DataBytes,
              HuffUnit::TFieldKind::Padding, HuffUnit::TFieldKind::Surplus}) {
            const QColor fill = hex->FieldColour(kind);
            QVERIFY(Contrast(hex->TextOn(fill), fill) >= kLeastContrast);
            QVERIFY2(std::find(fields.begin(), fields.end(), fill.rgb()) == fields.end(),
                     qPrintable(fill.name()));
            fields.push_back(fill.rgb());
        }
        // The painted tree: the labels of a leaf, an inner node and a lit one.
        tree->SelectSymbol('c', false);
        QCoreApplication::processEvents();
        const QImage shot = tree->ViewStrom->viewport()->grab().toImage();
        const auto shown = [&](int node) {
            return tree->ViewStrom->mapFromScene(tree->Scene().NodeRect(node))
                .boundingRect()
                .adjusted(3, 3, -3, -3);
        };
        const int leafA = tree->LeafOf('a');
        const int litC = tree->LeafOf('c');
        const int inner = tree->Scene().Node(litC).Parent;
        for (const int node : {leafA, litC, inner, 0}) {
            const double measured = InkContrast(shot, shown(node));
            QVERIFY2(measured >= kLeastContrast,
                     qPrintable(QStringLiteral("node %1: %2").arg(node).arg(measured)));
        }
        // The lit fill is not the leaf's.
        QVERIFY(Colours(shot, shown(litC)).front().first !=
                Colours(shot, shown(leafA)).front().first);
        // The hex view's first row: its bytes on their fields' colours.
        tree->TabRezimy->setCurrentWidget(tree->DatView());
        QCoreApplication::processEvents();
        const QImage bytes = hex->viewport()->grab().toImage();
        for (std::uint64_t offset : {0, 1, 2}) {
            const QRect cell = hex->ByteRect(offset).adjusted(1, 1, -1, -1);
            QVERIFY(!cell.isEmpty());
            const double measured = InkContrast(bytes, cell);
            QVERIFY2(measured >= kLeastContrast,
                     qPrintable(QStringLiteral("byte %1: %2").arg(offset).arg(measured)));
        }
        // The decoding's bit strip, a step in: the bits read on their shade.
        TDecodePlayer* player = tree->DecodePlayer();
        tree->TabRezimy->setCurrentWidget(player);
        QTest::mouseClick(player->ButtonDalej, Qt::LeftButton);
        QCoreApplication::processEvents();
        const QImage strip = player->StripBity->grab().toImage();
        for (const std::size_t bit : {std::size_t{0}, std::size_t{1}}) {
            const double measured = InkContrast(strip, player->StripBity->BitRect(bit));
            QVERIFY2(measured >= kLeastContrast,
                     qPrintable(QStringLiteral("bit %1: %2").arg(bit).arg(measured)));
        }
    }
};

int main(int argc, char* argv[]) {
    // A screen of a classroom's projector: the offscreen platform's own is smaller than the
    // tree window, which could then never be seen whole.
    TPinnedOptions options;
    options.Screens = R"({"screens": [{"name": "Projector", "x": 0, "y": 0, "width": 1600,
        "height": 1000, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    return RunPinned<AccessTests>(argc, argv, options);
}

#include "AccessTests.moc"
