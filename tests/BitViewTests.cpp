// Tests of TBitView, the bit-string box, driven through its real mouse, keyboard, scroll bar
// and context menu on the offscreen platform.
#include "BitView.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// A reproducible string of '0' and '1' in which no short run repeats at every row, so a
// selection that is off by one position copies a different string.
std::string Bits(std::size_t n, std::uint32_t seed = 7) {
    // A xorshift generator: the same n and seed give the same string on every run. The seed must
    // not be zero, since zero shifted and xored stays zero and the string would be all '0'.
    std::string bits(n, '0');
    for (char& c : bits) {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        // Only the lowest bit of the state picks the digit; the whole state carries on to the next
        // one.
        c = (seed & 1) ? '1' : '0';
    }
    return bits;
}

// The cell grid as the box's own font gives it, worked out apart from the box.
struct TCellSize {
    explicit TCellSize(const QWidget& view) {
        QFont font = view.font();
        // Without kerning a digit's advance does not depend on its neighbour, so one width serves
        // every cell.
        font.setKerning(false);
        const QFontMetricsF metrics(font);
        // The wider of the two digits sets the cell, so either digit fits and the columns stay
        // aligned.
        Width = std::max(metrics.horizontalAdvance(QLatin1Char('0')),
                         metrics.horizontalAdvance(QLatin1Char('1')));
        Height = QFontMetrics(font).lineSpacing();
    }
    qreal Width;
    int Height;
};

// Sizes view so that its viewport holds exactly columns whole cells across and rows whole
// rows down, with half a cell to spare in each direction.
void FitGrid(TBitView& view, int columns, int rows) {
    // Works backwards from the grid to the widget size: the cells and both margins give the
    // viewport size, and what surrounds the viewport now (frame, scroll bar) is added on top. This
    // holds as long as the surroundings take the same room after the resize.
    const TCellSize cell(view);
    const QSize frame = view.size() - view.viewport()->size();
    // The spare half cell keeps rounding from costing a column. With cells 8 wide, 10 columns ask
    // for 84 pixels between the margins: 10 cells fit with 4 pixels left, and an 11th does not.
    const int width = int(std::ceil(2 * TBitView::kMargin + (columns + 0.5) * cell.Width));
    const int height = 2 * TBitView::kMargin + rows * cell.Height + cell.Height / 2;
    const QSize target = QSize(width, height) + frame;
    view.resize(target);
    // Waits until the size has taken effect, since the callers read Columns() and compute points
    // right afterwards. On failure the macro returns from this helper only; the calling test is
    // marked failed but runs on.
    QTRY_COMPARE(view.size(), target);
}

// The viewport point that lies just right of the boundary before column column of the shown
// row row, so that it rounds to that boundary.
QPoint At(const TBitView& view, std::size_t row, qreal column) {
    const TCellSize cell(view);
    // A quarter cell past the boundary is far enough from it to survive the rounding to whole
    // pixels, and still nearer to it than to the next one. Column 2.0 lands at 2.25 and rounds to
    // 2; column 1.5 lands at 1.75 and also rounds to 2.
    const qreal x = TBitView::kMargin + (column + 0.25) * cell.Width;
    // Aims at the middle of the row's height. Both row numbers become qreal before the
    // subtraction, because a row above TopRow() would wrap round in unsigned arithmetic instead of
    // giving a point above the viewport.
    const qreal y = TBitView::kMargin + (qreal(row) - qreal(view.TopRow()) + 0.5) * cell.Height;
    return QPointF(x, y).toPoint();
}

// Presses each key, given in portable text such as "Shift+Right", on widget.
void Press(QWidget* widget, const QStringList& keys) {
    for (const QString& key : keys) {
        const QKeySequence sequence = QKeySequence::fromString(key, QKeySequence::PortableText);
        // A key text that does not parse to a single key combination fails the test and leaves the
        // remaining keys unsent. The macro returns from Press only, so the calling test goes on to
        // its own checks.
        QVERIFY2(sequence.count() == 1, qPrintable(key));
        // Sent without a text: Qt Test has no character for keys such as Page Down.
        QTest::sendKeyEvent(QTest::Click, widget, sequence[0].key(), QString(),
                            sequence[0].keyboardModifiers());
    }
}

QString ClipboardText() {
    return QApplication::clipboard()->text();
}

QImage Render(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. Filling it first makes places the widget does not paint
    // equal in two renders, which the picture comparisons rely on.
    image.fill(Qt::transparent);
    widget.render(&image);
    return image;
}

// How many pixels of rect in image have the colour colour.
int CountColour(const QImage& image, const QRect& rect, QColor colour) {
    // Counts exact matches of red, green and blue; rgb() leaves the alpha out. Antialiased glyph
    // edges are blends and do not count, so for text colours the tests ask only for more than
    // zero. rect has to lie inside the image, because an invalid colour from outside would count
    // as black.
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            count += image.pixelColor(x, y).rgb() == colour.rgb();
        }
    }
    return count;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once for each row and reads the columns with QFETCH. init and
// cleanup wrap each such run, so no row sees the view of the row before.
class TBitViewTests : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void textRoundTrip_data();
    void textRoundTrip();
    void lineBreaksBecomeCrLf_data();
    void lineBreaksBecomeCrLf();
    void changeSignal_data();
    void changeSignal();
    void movedTextKeepsItsBuffer();
    void typingChangesNothing();
    void packedBytesShowAsTheirBits_data();
    void packedBytesShowAsTheirBits();

    void mouseDragSelects_data();
    void mouseDragSelects();
    void shiftClickExtendsSelection();
    void doubleClickSelectsRow();
    void keyboardSelects_data();
    void keyboardSelects();
    void upFromTheEndOfWholeRows();
    void selectAllCopiesEverything();
    void copyWithoutSelectionKeepsClipboard();
    void newTextDropsSelection();

    void scrollKeys_data();
    void scrollKeys();
    void wheelScrollsRows();
    void scrollBarDragReachesLastRow();

    void contextMenuActions_data();
    void contextMenuActions();
    void contextMenuTextsFollowTranslation();
    void contextMenuDisablesWhatCannotWork();

    void columnsFollowWidth_data();
    void columnsFollowWidth();
    void resizeKeepsFirstShownByte();

    void tabMovesFocusThrough();
    void frameLooksLikeReadOnlyTextBox();
    void coloursComeFromPalette();
    void partlyShownRowIsPainted();

    void fiftyMillionCharacters();

private:
    // The view under test, made anew by init for each run. Tests that build a window of their own
    // reset it first; the second reset in cleanup then does nothing.
    std::unique_ptr<TBitView> FView;
};

void TBitViewTests::init() {
    FView = std::make_unique<TBitView>();
    FView->show();
    // Sizes, fonts and rendering are relied on from here, so the test starts only once the window
    // is really shown.
    QVERIFY(QTest::qWaitForWindowExposed(FView.get()));
    // The clipboard belongs to the application, not the view, so text copied by an earlier test
    // would otherwise still be there.
    QApplication::clipboard()->clear();
}

void TBitViewTests::cleanup() {
    FView.reset();
}

// ---------------------------------------------------------------------------------------------
// Text

void TBitViewTests::textRoundTrip_data() {
    QTest::addColumn<QByteArray>("text");
    std::string everyByteButBreaks;
    // The counter is an int because a char could not hold 256 and the loop would not end. The
    // result is 254 bytes, with NUL and the values above 127 among them.
    for (int b = 0; b < 256; ++b) {
        if (b != '\r' && b != '\n') {
            everyByteButBreaks += char(b);
        }
    }
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one bit") << QByteArray("1");
    QTest::newRow("bit string") << QByteArray::fromStdString(Bits(1000));
    // The literal is split because "\010" would be read as one octal escape. The size 5 is given
    // because the constructor would otherwise stop at the NUL and keep two characters.
    QTest::newRow("NUL inside") << QByteArray("01\0"
                                              "10",
                                              5);
    QTest::newRow("every byte but CR and LF") << QByteArray::fromStdString(everyByteButBreaks);
    QTest::newRow("CR LF pairs stay") << QByteArray("0\r\n1\r\n");
}

void TBitViewTests::textRoundTrip() {
    QFETCH(QByteArray, text);
    const std::string expected = text.toStdString();
    FView->SetText(expected);
    QCOMPARE(FView->Text(), expected);
    QCOMPARE(FView->Length(), expected.size());

    // Emptied in between, so that the second half cannot pass on text left over from the first.
    // The first call hands over a const string the view must copy, the second one it may take
    // over.
    FView->SetText(std::string());
    std::string moved = expected;
    FView->SetText(std::move(moved));
    QCOMPARE(FView->Text(), expected);
    QCOMPARE(FView->Length(), expected.size());
}

void TBitViewTests::lineBreaksBecomeCrLf_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("lone LF") << QByteArray("0\n1") << QByteArray("0\r\n1");
    QTest::newRow("lone CR") << QByteArray("0\r1") << QByteArray("0\r\n1");
    QTest::newRow("CR LF kept") << QByteArray("0\r\n1") << QByteArray("0\r\n1");
    QTest::newRow("LF at the start") << QByteArray("\n1") << QByteArray("\r\n1");
    QTest::newRow("CR at the end") << QByteArray("1\r") << QByteArray("1\r\n");
    // Only CR followed by LF forms a pair. Here the order is reversed, so each character is a
    // break of its own and two become four.
    QTest::newRow("LF CR is two breaks") << QByteArray("\n\r") << QByteArray("\r\n\r\n");
    // The first CR is followed by another CR and stands alone; the second pairs with the LF.
    // Pairing has to look at the next character, not just at whether a CR came before.
    QTest::newRow("CR before CR LF") << QByteArray("\r\r\n") << QByteArray("\r\n\r\n");
    QTest::newRow("LF after CR LF") << QByteArray("\r\n\n") << QByteArray("\r\n\r\n");
}

void TBitViewTests::lineBreaksBecomeCrLf() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    FView->SetText(text.toStdString());
    QCOMPARE(QByteArray::fromStdString(FView->Text()), expected);

    FView->SetText(std::string());
    FView->SetText(std::string(text.toStdString()));
    QCOMPARE(QByteArray::fromStdString(FView->Text()), expected);
    // The length counts the characters put in: "0\n1" goes in as 3 and is stored as 4.
    QCOMPARE(FView->Length(), std::size_t(expected.size()));
}

void TBitViewTests::changeSignal_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<int>("changes");
    QTest::newRow("empty to empty") << QByteArray() << QByteArray() << 0;
    QTest::newRow("same bits") << QByteArray("0110") << QByteArray("0110") << 0;
    QTest::newRow("same size, one bit differs") << QByteArray("0110") << QByteArray("0111") << 1;
    // Comparing only as many characters as the new text has would miss this change, so the sizes
    // have to count too.
    QTest::newRow("prefix of the old text") << QByteArray("0110") << QByteArray("011") << 1;
    QTest::newRow("longer") << QByteArray("0110") << QByteArray("01101") << 1;
    QTest::newRow("to empty") << QByteArray("01") << QByteArray() << 1;
    QTest::newRow("from empty") << QByteArray() << QByteArray("0") << 1;
    // Whether the text changed is judged after the line breaks are converted: the LF text becomes
    // exactly what is already stored, so no signal is due.
    QTest::newRow("same once the LF becomes CR LF")
        << QByteArray("0\r\n1") << QByteArray("0\n1") << 0;
}

void TBitViewTests::changeSignal() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(int, changes);
    const std::string expected = after.toStdString();
    // Runs once with a string to copy and once with a temporary to move from, because both ways in
    // must signal alike.
    for (bool move : {false, true}) {
        FView->SetText(before.toStdString());
        int count = 0;
        std::string seen;
        // Connected only after the starting text is set, so the signal for that text is not
        // counted.
        const QMetaObject::Connection connection = connect(FView.get(), &TBitView::Change, [&] {
            ++count;
            seen = FView->Text();
        });
        if (move) {
            FView->SetText(std::string(expected));
        } else {
            FView->SetText(expected);
        }
        // Counted right after the call, with no event processed in between: the signal came
        // from inside SetText, with the new text already in place.
        QCOMPARE(count, changes);
        if (changes > 0) {
            QCOMPARE(QByteArray::fromStdString(seen), QByteArray::fromStdString(FView->Text()));
        }
        // The lambda holds references to count and seen, which end with this pass of the loop.
        // Left connected, it would write to dead variables when the next pass sets the starting
        // text.
        disconnect(connection);
    }
}

void TBitViewTests::movedTextKeepsItsBuffer() {
    // Long enough that the string surely keeps its characters on the heap; a short one may hold
    // them inside the object, where a move has to copy them. It has no line breaks either, so
    // nothing needs converting.
    std::string bits = Bits(100000);
    const char* const buffer = bits.data();
    FView->SetText(std::move(bits));
    // Compared as void pointers because QCOMPARE compares char pointers by the text they point to,
    // which would pass for a copy as well. It also requires Text() to give access to the stored
    // string rather than a copy.
    QCOMPARE(static_cast<const void*>(FView->Text().data()), static_cast<const void*>(buffer));
}

void TBitViewTests::typingChangesNothing() {
    const std::string bits = Bits(50);
    FView->SetText(bits);
    FView->SetReadOnly(false);
    // A request to make the view editable must have no effect, read both through the method and
    // through the Qt property.
    QVERIFY(FView->ReadOnly());
    QVERIFY(FView->property("ReadOnly").toBool());
    // Created after SetText, so the spy counts only what the keys cause.
    QSignalSpy changes(FView.get(), &TBitView::Change);
    FView->setFocus();
    QTest::keyClicks(FView.get(), "01ab");
    Press(FView.get(), {"Backspace", "Delete", "Return", "Ctrl+V", "Ctrl+X"});
    QCOMPARE(FView->Text(), bits);
    QCOMPARE(changes.count(), 0);
}

// ---------------------------------------------------------------------------------------------
// Selection and copy

// A view given the bits packed, as an opened file holds them, beside one given the same bits
// as a string it keeps as it is: the same change, the same cells painted, the same selection
// by the mouse and the same copy, and the padding bits of the last byte never shown.
void TBitViewTests::packedBytesShowAsTheirBits_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("padding");
    // 95 bits take 12 bytes and leave one padding bit: 0xFF >> 7 sets just the lowest bit of the
    // last byte. A view that counted whole bytes would show a 96th cell.
    QTest::newRow("rows of ten and a part, padding set") << 95 << 0xFF;
    // 96 bits fill 12 bytes exactly, so there is no padding and the value in this column is not
    // used.
    QTest::newRow("whole bytes") << 96 << 0;
    QTest::newRow("one bit") << 1 << 0xFF;
}

void TBitViewTests::packedBytesShowAsTheirBits() {
    QFETCH(int, length);
    QFETCH(int, padding);
    const std::string bits = Bits(std::size_t(length));
    std::string bytes((bits.size() + 7) / 8, '\0');
    for (std::size_t i = 0; i < bits.size(); ++i) {
        // Packs the first bit of the text into the highest bit of the first byte. Bit 0 is shifted
        // by 7 in byte 0; bit 9 goes to byte 1, shifted by 6.
        bytes[i / 8] = char(bytes[i / 8] | ((bits[i] == '1') << (7 - i % 8)));
    }
    // Skipped when the bits fill their bytes: a shift by 0 would then lay the padding over all
    // eight real bits of the last byte.
    if (bits.size() % 8 != 0) {
        bytes.back() =
            char(static_cast<unsigned char>(bytes.back()) | (padding >> (bits.size() % 8)));
    }

    TBitView plain;
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    plain.SetText(std::string(bits));
    int changes = 0;
    connect(FView.get(), &TBitView::Change, [&] { ++changes; });
    // The number of bits goes along with the bytes, since 12 bytes alone could mean anything from
    // 89 to 96 bits.
    FView->SetPacked(std::move(bytes), bits.size());
    QCOMPARE(changes, 1);
    QCOMPARE(FView->Length(), bits.size());
    for (TBitView* view : {&plain, FView.get()}) {
        // Neither takes the focus from a click, so that no caret blinks in one picture only.
        view->setFocusPolicy(Qt::NoFocus);
        FitGrid(*view, 10, 4);
    }
    QCOMPARE(FView->Columns(), std::size_t(10));
    QCOMPARE(Render(*FView->viewport()), Render(*plain.viewport()));

    // Subtracting one keeps a full last row from counting as a row too many: 95 and 96 bits both
    // end in row 9, and a single bit ends in row 0.
    const std::size_t lastRow = (bits.size() - 1) / 10;
    for (TBitView* view : {&plain, FView.get()}) {
        QWidget* viewport = view->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, At(*view, 0, 0));
        // Column 10 lies past the end of the short last row, so the point has to be pulled back to
        // the end of the text. At reads TopRow() afresh for each call, so move and release name
        // the same row even if the view scrolls during the drag.
        QTest::mouseMove(viewport, At(*view, lastRow, 10));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, At(*view, lastRow, 10));
    }
    QCOMPARE(FView->SelectionLength(), bits.size());
    QCOMPARE(Render(*FView->viewport()), Render(*plain.viewport()));
    // The key event is sent straight to the view, so copying does not depend on the focus policy
    // set above.
    QTest::keySequence(FView.get(), QKeySequence::Copy);
    QCOMPARE(ClipboardText(), QString::fromStdString(bits));
    QCOMPARE(FView->SelectedText(), bits);
    QCOMPARE(FView->Text(), bits);
}

void TBitViewTests::mouseDragSelects_data() {
    // The grid is 10 columns by 4 rows over 95 bytes: the last row, row 9, holds 5.
    QTest::addColumn<int>("fromRow");
    QTest::addColumn<qreal>("fromColumn");
    QTest::addColumn<int>("toRow");
    QTest::addColumn<qreal>("toColumn");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::newRow("within one row") << 0 << 2.0 << 0 << 7.0 << 2 << 5;
    // An offset is row * 10 + column: the drag runs from 13 to 31, which is 18 bits. The next row
    // drags the same range the other way and must give the same start and length.
    QTest::newRow("across rows") << 1 << 3.0 << 3 << 1.0 << 13 << 18;
    QTest::newRow("backwards") << 3 << 1.0 << 1 << 3.0 << 13 << 18;
    // Column 30 is pulled back to the end of the row, so the drag covers 13 to 20 and does not run
    // into row 2.
    QTest::newRow("past the row's last cell") << 1 << 3.0 << 1 << 30.0 << 13 << 7;
    // A negative column is pulled to the start of the row, so the drag goes back from 24 to 20.
    QTest::newRow("left of the first cell") << 2 << 4.0 << 2 << -3.0 << 20 << 4;
    // With the quarter cell added by At, 1.5 becomes 1.75 and rounds to 2, and 4.5 becomes 4.75
    // and rounds to 5, which selects 3 bits.
    QTest::newRow("the right half of a cell counts as after it") << 0 << 1.5 << 0 << 4.5 << 2 << 3;
    QTest::newRow("no movement selects nothing") << 2 << 4.0 << 2 << 4.0 << 24 << 0;
}

void TBitViewTests::mouseDragSelects() {
    QFETCH(int, fromRow);
    QFETCH(qreal, fromColumn);
    QFETCH(int, toRow);
    QFETCH(qreal, toColumn);
    QFETCH(int, start);
    QFETCH(int, length);
    const std::string bits = Bits(95);
    FView->SetText(bits);
    FitGrid(*FView, 10, 4);
    QCOMPARE(FView->Columns(), std::size_t(10));

    QApplication::clipboard()->setText(QStringLiteral("before"));
    QWidget* viewport = FView->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, At(*FView, fromRow, fromColumn));
    // A stop on the way, so that the result has to come from the last point alone. In the row
    // without movement the drag goes from 24 to 25 and back, and the selection must shrink to
    // nothing again.
    QTest::mouseMove(viewport, At(*FView, (fromRow + toRow) / 2, 5));
    QTest::mouseMove(viewport, At(*FView, toRow, toColumn));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, At(*FView, toRow, toColumn));
    QCOMPARE(FView->SelectionStart(), std::size_t(start));
    QCOMPARE(FView->SelectionLength(), std::size_t(length));

    QTest::keySequence(FView.get(), QKeySequence::Copy);
    // With nothing selected, copying must leave the clipboard as it was set before the drag.
    const QString expected =
        length > 0 ? QString::fromStdString(bits.substr(start, length)) : QStringLiteral("before");
    QCOMPARE(ClipboardText(), expected);
}

void TBitViewTests::shiftClickExtendsSelection() {
    const std::string bits = Bits(95);
    FView->SetText(bits);
    FitGrid(*FView, 10, 4);
    QWidget* viewport = FView->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, At(*FView, 0, 2));
    // The plain click put the anchor at 2; this one moves the end to 2 * 10 + 5 = 25, so 23 bits
    // are selected.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier, At(*FView, 2, 5));
    QTest::keySequence(FView.get(), QKeySequence::Copy);
    QCOMPARE(ClipboardText(), QString::fromStdString(bits.substr(2, 23)));
    // A second Shift+click moves the end, not the start.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier, At(*FView, 1, 0));
    QTest::keySequence(FView.get(), QKeySequence::Copy);
    // The end is now at 10 and the anchor still at 2, which leaves 8 bits. Had the anchor moved to
    // 25, the copy would hold bits 10 to 25.
    QCOMPARE(ClipboardText(), QString::fromStdString(bits.substr(2, 8)));
}

void TBitViewTests::doubleClickSelectsRow() {
    const std::string bits = Bits(95);
    FView->SetText(bits);
    FitGrid(*FView, 10, 4);
    // The column clicked does not matter: row 2 covers offsets 20 to 30 whole.
    QTest::mouseDClick(FView->viewport(), Qt::LeftButton, {}, At(*FView, 2, 6));
    QCOMPARE(FView->SelectedText(), bits.substr(20, 10));
}

void TBitViewTests::keyboardSelects_data() {
    // The grid is 10 columns by 4 rows over 95 bytes: the last row, row 9, holds 5.
    QTest::addColumn<int>("caret");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::newRow("Shift+Right three times")
        << 0 << QStringList{"Shift+Right", "Shift+Right", "Shift+Right"} << 0 << 3;
    QTest::newRow("Shift+Right stops at the end")
        << 94 << QStringList{"Shift+Right", "Shift+Right"} << 94 << 1;
    // The caret goes 5, 6, 5, 4, 3 while the anchor stays at 5. The selection is empty on the way
    // and ends as 3 to 5.
    QTest::newRow("Shift+Left past the anchor turns round")
        << 5 << QStringList{"Shift+Right", "Shift+Left", "Shift+Left", "Shift+Left"} << 3 << 2;
    // Right moves on from the caret at 2 to 3 and takes the anchor along, so the last key selects
    // only the bit at 3.
    QTest::newRow("Right without Shift drops the selection")
        << 0 << QStringList{"Shift+Right", "Shift+Right", "Right", "Shift+Right"} << 3 << 1;
    QTest::newRow("Shift+Down keeps the column") << 13 << QStringList{"Shift+Down"} << 13 << 10;
    QTest::newRow("Shift+Down from a row start is one row")
        << 0 << QStringList{"Shift+Down"} << 0 << 10;
    QTest::newRow("Shift+Down on the last row runs to the end")
        << 92 << QStringList{"Shift+Down"} << 92 << 3;
    // One row below 88 would be 98, past the end of the text, so the caret stops at 95.
    QTest::newRow("Shift+Down into a short last row stops at its end")
        << 88 << QStringList{"Shift+Down"} << 88 << 7;
    QTest::newRow("Shift+Up on the first row runs to the start")
        << 7 << QStringList{"Shift+Up"} << 0 << 7;
    QTest::newRow("Shift+End stops at the row's end") << 13 << QStringList{"Shift+End"} << 13 << 7;
    QTest::newRow("Shift+Home goes to the row's start")
        << 13 << QStringList{"Shift+Home"} << 10 << 3;
    QTest::newRow("Shift+End then Shift+Down stays at row ends")
        << 13 << QStringList{"Shift+End", "Shift+Down"} << 13 << 17;
    // Offset 20 is both the end of row 1 and the start of row 2. After End it has to count as the
    // end of row 1, so Home goes to 10; taken as the start of row 2, Home would stay at 20.
    QTest::newRow("Shift+End then Shift+Home stays in the row")
        << 13 << QStringList{"Shift+End", "Shift+Home"} << 10 << 3;
    // A page is the 4 whole rows shown, so the caret moves 40 bits, from 2 to 42, and keeps its
    // column.
    QTest::newRow("Shift+PageDown moves a page of rows")
        << 2 << QStringList{"Shift+PgDown"} << 2 << 40;
    QTest::newRow("Shift+PageUp moves a page of rows")
        << 62 << QStringList{"Shift+PgUp"} << 22 << 40;
    // A page below 71 would be 111; the caret stops at 95, which selects 24 bits.
    QTest::newRow("Shift+PageDown past the last row runs to the end")
        << 71 << QStringList{"Shift+PgDown"} << 71 << 24;
    QTest::newRow("Ctrl+Shift+End") << 5 << QStringList{"Ctrl+Shift+End"} << 5 << 90;
    QTest::newRow("Ctrl+Shift+Home") << 50 << QStringList{"Ctrl+Shift+Home"} << 0 << 50;
}

void TBitViewTests::keyboardSelects() {
    QFETCH(int, caret);
    QFETCH(QStringList, keys);
    QFETCH(int, start);
    QFETCH(int, length);
    const std::string bits = Bits(95);
    FView->SetText(bits);
    FitGrid(*FView, 10, 4);
    QCOMPARE(FView->Columns(), std::size_t(10));
    QCOMPARE(FView->PageRows(), std::size_t(4));
    // An empty selection puts the anchor and the caret at the same place, the starting point for
    // the keys.
    FView->SetSelection(caret, caret);
    FView->setFocus();
    Press(FView.get(), keys);
    QTest::keySequence(FView.get(), QKeySequence::Copy);
    QCOMPARE(ClipboardText(), QString::fromStdString(bits.substr(start, length)));
    // The copied text alone does not prove the place, since a single bit occurs at many offsets.
    QCOMPARE(FView->SelectionStart(), std::size_t(start));
}

// When the text fills its last row, its end is that row's end: a row up is the end of the row
// above, not the start of the last row.
void TBitViewTests::upFromTheEndOfWholeRows() {
    const std::string bits = Bits(100);
    FView->SetText(bits);
    FitGrid(*FView, 10, 4);
    FView->setFocus();
    // The caret goes to 100, the end of row 9, then to 90 as the end of row 8, then to 80. Were 90
    // taken as the start of row 9, Home would stay there and only 10 bits would be selected.
    Press(FView.get(), {"Ctrl+End", "Shift+Up", "Shift+Home"});
    QCOMPARE(FView->SelectedText(), bits.substr(80, 20));
}

void TBitViewTests::selectAllCopiesEverything() {
    const std::string bits = Bits(10000);
    FView->SetText(bits);
    FView->setFocus();
    QTest::keySequence(FView.get(), QKeySequence::SelectAll);
    QTest::keySequence(FView.get(), QKeySequence::Copy);
    QCOMPARE(ClipboardText(), QString::fromStdString(bits));
}

void TBitViewTests::copyWithoutSelectionKeepsClipboard() {
    FView->SetText(Bits(100));
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    FView->setFocus();
    QTest::keySequence(FView.get(), QKeySequence::Copy);
    QCOMPARE(ClipboardText(), QStringLiteral("kept"));
}

void TBitViewTests::newTextDropsSelection() {
    FView->SetText(Bits(100));
    FitGrid(*FView, 10, 4);
    FView->SetSelection(10, 90);
    // Makes sure that the view has scrolled, so that the check for row 0 below means something.
    QVERIFY(FView->TopRow() > 0);
    // The other seed gives different bits of the same length, so this counts as a new text and not
    // as the one already shown.
    FView->SetText(Bits(100, 99));
    QCOMPARE(FView->SelectionLength(), std::size_t(0));
    QCOMPARE(FView->TopRow(), std::size_t(0));
}

// ---------------------------------------------------------------------------------------------
// Scrolling

void TBitViewTests::scrollKeys_data() {
    // 10 columns by 4 rows over 95 bytes: 10 rows, the last top row is 6.
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("topRow");
    QTest::newRow("Ctrl+End shows the last row") << QStringList{"Ctrl+End"} << 6;
    QTest::newRow("Ctrl+Home after Ctrl+End") << QStringList{"Ctrl+End", "Ctrl+Home"} << 0;
    QTest::newRow("PageDown scrolls a page") << QStringList{"PgDown"} << 4;
    QTest::newRow("PageDown stops at the last page")
        << QStringList{"PgDown", "PgDown", "PgDown"} << 6;
    // The second PageDown would reach row 8 but stops at 6, and PageUp counts its 4 rows from
    // there.
    QTest::newRow("PageUp after two PageDown") << QStringList{"PgDown", "PgDown", "PgUp"} << 2;
    QTest::newRow("Down inside the page does not scroll")
        << QStringList{"Down", "Down", "Down"} << 0;
    QTest::newRow("Down off the page scrolls one row")
        << QStringList{"Down", "Down", "Down", "Down"} << 1;
    // Ctrl+End leaves the caret in row 9 with rows 6 to 9 shown. Four rows up is row 5, just above
    // the page, so the view scrolls by one.
    QTest::newRow("Up above the page scrolls back")
        << QStringList{"Ctrl+End", "Up", "Up", "Up", "Up"} << 5;
    // The caret ends at offset 40, which here is the end of row 3, still in sight. Taken as the
    // start of row 4 it would scroll the view by one row.
    QTest::newRow("End of the page's last row does not scroll")
        << QStringList{"Down", "Down", "Down", "End"} << 0;
    QTest::newRow("Shift+Ctrl+End scrolls too") << QStringList{"Ctrl+Shift+End"} << 6;
}

void TBitViewTests::scrollKeys() {
    QFETCH(QStringList, keys);
    QFETCH(int, topRow);
    FView->SetText(Bits(95));
    FitGrid(*FView, 10, 4);
    QCOMPARE(FView->RowCount(), std::size_t(10));
    FView->setFocus();
    Press(FView.get(), keys);
    QCOMPARE(FView->TopRow(), std::size_t(topRow));
    // The scroll bar counts in rows, so its value has to agree with the top row.
    QCOMPARE(FView->verticalScrollBar()->value(), topRow);
}

void TBitViewTests::wheelScrollsRows() {
    FView->SetText(Bits(400));
    FitGrid(*FView, 10, 4);
    // Set here because the number of lines per wheel step is otherwise a setting of the platform.
    QApplication::setWheelScrollLines(3);
    const QPoint point = At(*FView, 1, 1);
    // An angle of 120 is one notch of a usual wheel, and the minus sign scrolls down. The pixel
    // delta is left empty, so the view has to work from the angle.
    QWheelEvent wheel(point, FView->viewport()->mapToGlobal(point), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(FView->viewport(), &wheel);
    QCOMPARE(FView->TopRow(), std::size_t(3));
}

void TBitViewTests::scrollBarDragReachesLastRow() {
    FView->SetText(Bits(95));
    FitGrid(*FView, 10, 4);
    QScrollBar* bar = FView->verticalScrollBar();
    QStyleOptionSlider option;
    // The bar's own way of filling the option is protected, so the fields that decide where the
    // slider lies are copied by hand.
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    option.subControls = QStyle::SC_All;
    const QRect slider = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                      QStyle::SC_ScrollBarSlider, bar);
    QVERIFY(slider.isValid());
    QTest::mousePress(bar, Qt::LeftButton, {}, slider.center());
    QTest::mouseMove(bar, QPoint(slider.center().x(), bar->height() - 1));
    // Goes on past the end of the bar, so that rounding from pixels to rows cannot leave the
    // slider short. The value has to stop at the last top row, 10 - 4 = 6.
    QTest::mouseMove(bar, QPoint(slider.center().x(), bar->height() + 50));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(slider.center().x(), bar->height() + 50));
    QCOMPARE(FView->TopRow(), std::size_t(6));
}

// ---------------------------------------------------------------------------------------------
// Context menu

void TBitViewTests::contextMenuActions_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("clipboard");
    const std::string bits = Bits(95);
    QTest::newRow("copy puts the selection on the clipboard")
        << "copy" << 10 << QString::fromStdString(bits.substr(20, 10));
    // Selecting everything must not copy anything, so the clipboard keeps the text set before the
    // menu opened.
    QTest::newRow("select all selects every byte") << "select-all" << 95 << "before";
}

void TBitViewTests::contextMenuActions() {
    QFETCH(QString, action);
    QFETCH(int, selectionLength);
    QFETCH(QString, clipboard);
    FView->SetText(Bits(95));
    FitGrid(*FView, 10, 4);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    // Selects row 2, since the copy entry is enabled only with a selection. The right click that
    // follows must not drop it.
    QTest::mouseDClick(FView->viewport(), Qt::LeftButton, {}, At(*FView, 2, 3));

    const QPoint point = At(*FView, 2, 3);
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, FView->viewport()->mapToGlobal(point));
    QApplication::sendEvent(FView->viewport(), &event);
    // The event handler has to return while the menu is still open. A menu run with exec would
    // hold up sendEvent, and these lines would not be reached until it closed.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // Found by object name, not by its text, so the lookup works in any language.
    auto* entry = menu->findChild<QAction*>(action);
    QVERIFY(entry);
    QVERIFY(entry->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    // The menu may close only after further events, so this waits for it before looking at the
    // result.
    QTRY_VERIFY(!menu->isVisible());

    QCOMPARE(FView->SelectionLength(), std::size_t(selectionLength));
    QCOMPARE(ClipboardText(), clipboard);
}

void TBitViewTests::contextMenuTextsFollowTranslation() {
    QTranslator translator;
    // Needs the Slovak catalogue in the translations folder of the Qt installation; without it the
    // test fails here.
    QVERIFY(translator.load(QStringLiteral("qtbase_sk"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QApplication::installTranslator(&translator);
    FView->SetText(Bits(10));
    FView->SelectAll();
    // The menu is built while the translator is installed, so its texts have to be looked up at
    // this moment and not once at start-up. The caller owns the menu.
    std::unique_ptr<QMenu> menu(FView->CreateContextMenu());
    QApplication::removeTranslator(&translator);
    const QString copy = menu->findChild<QAction*>("copy")->text();
    const QString all = menu->findChild<QAction*>("select-all")->text();
    // Only the beginning is compared, so whatever the entry's text has after the words, such as a
    // shortcut, does not matter.
    QVERIFY2(copy.startsWith(QStringLiteral("&Kopírovať")), qPrintable(copy));
    QVERIFY2(all.startsWith(QStringLiteral("Vybrať všetko")), qPrintable(all));
}

void TBitViewTests::contextMenuDisablesWhatCannotWork() {
    // The view from init has no text yet, so there is nothing to copy and nothing to select.
    std::unique_ptr<QMenu> empty(FView->CreateContextMenu());
    QVERIFY(!empty->findChild<QAction*>("copy")->isEnabled());
    QVERIFY(!empty->findChild<QAction*>("select-all")->isEnabled());
    FView->SetText(Bits(10));
    std::unique_ptr<QMenu> unselected(FView->CreateContextMenu());
    QVERIFY(!unselected->findChild<QAction*>("copy")->isEnabled());
    QVERIFY(unselected->findChild<QAction*>("select-all")->isEnabled());
}

// ---------------------------------------------------------------------------------------------
// Wrapping

void TBitViewTests::columnsFollowWidth_data() {
    // A click at the start of row 1, then a Shift+click after the first cell of row 2; rows
    // past the last one stand for the last one.
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::newRow("one column") << 1 << 40 << 1 << 2;
    // 40 bits make five rows of 7 and one of 5. The clicks stand for offsets 7 and 2 * 7 + 1 = 15,
    // which is 8 bits.
    QTest::newRow("seven columns, short last row") << 7 << 6 << 7 << 8;
    QTest::newRow("ten columns") << 10 << 4 << 10 << 11;
    // There is only row 0, so both clicks fall back to it: column 0 gives offset 0 and column 1
    // gives offset 1.
    QTest::newRow("as many columns as bytes") << 40 << 1 << 0 << 1;
    // The column count follows the width alone and is not cut down to the length of the text.
    QTest::newRow("more columns than bytes") << 53 << 1 << 0 << 1;
}

void TBitViewTests::columnsFollowWidth() {
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, start);
    QFETCH(int, length);
    const std::string bits = Bits(40);
    FView->SetText(bits);
    // Three rows are enough to keep both clicked rows, 1 and 2, inside the viewport.
    FitGrid(*FView, columns, 3);
    QCOMPARE(FView->Columns(), std::size_t(columns));
    QCOMPARE(FView->RowCount(), std::size_t(rows));
    QTest::mouseClick(FView->viewport(), Qt::LeftButton, {}, At(*FView, 1, 0));
    QTest::mouseClick(FView->viewport(), Qt::LeftButton, Qt::ShiftModifier, At(*FView, 2, 1));
    QCOMPARE(FView->SelectedText(), bits.substr(start, length));
}

void TBitViewTests::resizeKeepsFirstShownByte() {
    // 400 bits still make 20 rows at the wider size, so the expected top row is not cut off by the
    // end of the scroll range.
    FView->SetText(Bits(400));
    FitGrid(*FView, 10, 4);
    FView->verticalScrollBar()->setValue(5);
    QCOMPARE(FView->TopRow(), std::size_t(5));
    FitGrid(*FView, 20, 4);
    QCOMPARE(FView->Columns(), std::size_t(20));
    // Byte 50 was the first in sight; at 20 columns it stands in row 2.
    QCOMPARE(FView->TopRow(), std::size_t(2));
}

// ---------------------------------------------------------------------------------------------
// Focus and looks

void TBitViewTests::tabMovesFocusThrough() {
    // Closes the window from init, so that only the window built here can be active and hold the
    // focus.
    FView.reset();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QLineEdit;
    auto* view = new TBitView;
    auto* after = new QLineEdit;
    layout->addWidget(before);
    layout->addWidget(view);
    layout->addWidget(after);
    view->SetText(Bits(30));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    QVERIFY(view->hasFocus());
    QTest::keyClick(view, Qt::Key_Tab);
    QVERIFY(after->hasFocus());
    // Coming back from the other side as well shows that the view can be entered and left in both
    // directions. The text is compared at the end because an edit box could have taken the Tab as
    // a character.
    QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(view->hasFocus());
    QCOMPARE(view->Text(), Bits(30));
}

// The frame, drawn by the style, is that of a read-only text box with and without the focus.
void TBitViewTests::frameLooksLikeReadOnlyTextBox() {
    FView.reset();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* other = new QLineEdit;
    auto* box = new QPlainTextEdit;
    box->setReadOnly(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Both widgets have one fixed size, so their pictures can be compared pixel by pixel and one
    // inner rectangle serves for both.
    box->setFixedSize(200, 100);
    auto* view = new TBitView;
    view->setFixedSize(200, 100);
    layout->addWidget(other);
    layout->addWidget(box);
    layout->addWidget(view);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(view->frameWidth(), box->frameWidth());
    const int frame = view->frameWidth();
    const QRect inner = QRect(QPoint(), view->size()).adjusted(frame, frame, -frame, -frame);
    const auto frameOnly = [&](QWidget* widget) {
        QImage image = Render(*widget);
        for (int y = inner.top(); y <= inner.bottom(); ++y) {
            for (int x = inner.left(); x <= inner.right(); ++x) {
                // Blanks all that lies within the frame, such as text, caret and scroll bar, so
                // only the frame's own pixels can differ.
                image.setPixel(x, y, 0);
            }
        }
        return image;
    };
    // A third widget holds the focus first, so the frames of both others are compared without it.
    other->setFocus();
    QCOMPARE(frameOnly(view), frameOnly(box));
    box->setFocus();
    QVERIFY(box->hasFocus());
    // Taken now, because giving the focus to the view takes it from the box.
    const QImage boxFocused = frameOnly(box);
    view->setFocus();
    QVERIFY(view->hasFocus());
    QCOMPARE(frameOnly(view), boxFocused);
}

void TBitViewTests::coloursComeFromPalette() {
    QPalette palette = FView->palette();
    // Both groups get the same colours, so the result does not depend on whether the window
    // happens to be active.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, QColor(250, 240, 200));
        palette.setColor(group, QPalette::Text, QColor(10, 20, 30));
        palette.setColor(group, QPalette::Highlight, QColor(20, 60, 200));
        palette.setColor(group, QPalette::HighlightedText, QColor(255, 255, 255));
    }
    FView->setPalette(palette);
    FView->SetText(Bits(95));
    FitGrid(*FView, 10, 4);
    // Offsets 10 to 20 are exactly row 1: row 0 must show no highlight at all, and row 1 no plain
    // background.
    FView->SetSelection(10, 20);
    const QImage image = Render(*FView->viewport());
    const TCellSize cell(*FView);
    const auto rowRect = [&](int row) {
        // The width is cut down to whole pixels, so the rectangle does not reach past the tenth
        // cell, where a selected row may show the plain background.
        return QRect(TBitView::kMargin, TBitView::kMargin + row * cell.Height, int(10 * cell.Width),
                     cell.Height);
    };
    const QRect unselected = rowRect(0);
    const QRect selected = rowRect(1);
    QCOMPARE(CountColour(image, unselected, palette.color(QPalette::Highlight)), 0);
    QVERIFY(CountColour(image, unselected, palette.color(QPalette::Base)) > 0);
    QVERIFY(CountColour(image, unselected, palette.color(QPalette::Text)) > 0);
    QCOMPARE(CountColour(image, selected, palette.color(QPalette::Base)), 0);
    QVERIFY(CountColour(image, selected, palette.color(QPalette::Highlight)) > 0);
    QVERIFY(CountColour(image, selected, palette.color(QPalette::HighlightedText)) > 0);
}

// FitGrid leaves half a row below the four whole ones; the fifth row shows there.
void TBitViewTests::partlyShownRowIsPainted() {
    // Every cell holds the same digit, so the fifth row has something to draw in each of its
    // cells.
    FView->SetText(std::string(95, '1'));
    FitGrid(*FView, 10, 4);
    const QImage image = Render(*FView->viewport());
    const TCellSize cell(*FView);
    // The fifth row starts below four whole ones; from there to the bottom the viewport has half a
    // row and the margin left.
    const int top = TBitView::kMargin + 4 * cell.Height;
    const QRect half(0, top, image.width(), image.height() - top);
    QVERIFY(CountColour(image, half, FView->palette().color(QPalette::Text)) > 0);
}

// ---------------------------------------------------------------------------------------------
// Size

void TBitViewTests::fiftyMillionCharacters() {
    const std::size_t size = 50'000'000;
    std::string bits = Bits(size);
    const char* const buffer = bits.data();
    // A fixed size rather than a fitted grid, so the checks below take the number of columns from
    // the view.
    FView->resize(680, 184);
    FView->SetText(std::move(bits));
    QCOMPARE(FView->Length(), size);
    QCOMPARE(FView->Text().size(), size);
    // The same address shows that the text was taken over without a copy, which at this size would
    // double the memory for it.
    QCOMPARE(static_cast<const void*>(FView->Text().data()), static_cast<const void*>(buffer));
    const std::size_t columns = FView->Columns();
    // Adding columns - 1 rounds the division up, so a last row that is only partly filled still
    // counts.
    QCOMPARE(FView->RowCount(), (size + columns - 1) / columns);

    const QColor text = FView->palette().color(QPalette::Text);
    const QImage top = Render(*FView->viewport());
    QVERIFY(CountColour(top, top.rect(), text) > 0);

    FView->setFocus();
    QTest::keySequence(FView.get(), QKeySequence::MoveToEndOfDocument);
    // At the end of the text the last whole page is shown, so the top row is the row count less
    // one page.
    QCOMPARE(FView->TopRow(), FView->RowCount() - FView->PageRows());
    QCOMPARE(FView->verticalScrollBar()->value(), FView->verticalScrollBar()->maximum());
    const QImage end = Render(*FView->viewport());
    QVERIFY(CountColour(end, end.rect(), text) > 0);
    // Guards against a view that moves its scroll bar but paints the same rows again.
    QVERIFY(end != top);

    // The caret stands at the end of the text, so selecting back to the start covers all of it and
    // scrolls the view to the top again.
    QTest::keySequence(FView.get(), QKeySequence::SelectStartOfDocument);
    QCOMPARE(FView->SelectionLength(), size);
    QCOMPARE(FView->TopRow(), std::size_t(0));
}

int main(int argc, char** argv) {
    // Pin what the machine could change: the platform, the scaling, the style and the font.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Set before QApplication is built, since Qt reads these variables while it starts.
    qputenv("QT_SCALE_FACTOR", "1");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_FONT_DPI");
    QLocale::setDefault(QLocale::c());
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QFont font(QStringLiteral("DejaVu Sans"));
    // A size in pixels does not depend on the screen's resolution, as one in points would.
    // TCellSize measures whatever font the view really has, so the grid is worked out from that
    // one.
    font.setPixelSize(13);
    QApplication::setFont(font);
    // Built after the application object, because the widgets the tests create need one to exist.
    TBitViewTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "BitViewTests.moc"
