// Tests of the bit-string box MemoZakodovane through the main window: what the encoding command
// puts in it, reading it back, selecting and copying with the mouse and the keyboard, its place
// in the tab order, that it takes no typing, its change event and the clearing command. Driven
// through the real widgets on the offscreen platform. The box keeps a coded bit string packed,
// so the codings here reach that path with bit strings of every length modulo 16.
#include "MainUnit.h"
#include "WindowTestSupport.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFontMetricsF>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <cstdint>
#include <memory>
#include <string>

// Lets a QVariant hold a std::string. The macro has to stand at global scope, outside the
// namespace below.
Q_DECLARE_METATYPE(std::string)

namespace {

// The label's expected text. Callers pass whole bytes, rounded down: 23 bits show as 2.
QString Size(int bytes) {
    return QStringLiteral("Velkosť: %1 bajtov").arg(bytes);
}

// The codes a 0, b 10, c 1100, d 1101 and r 111 put together in the order of the word: 23 bits,
// one full group of sixteen and 7 more.
const std::string kAbracadabraBits = "01011101100011010101110";

// A text of about size bytes that reads like a language: words of Slovak and English letters
// (some of them two UTF-8 bytes), spaces, punctuation and line breaks, the same every run.
std::string BookText(std::size_t size) {
    static const char* const words[] = {"kódovanie", "text", "a",  "strom", "Huffman", "bit",
                                        "ľad",       "the",  "of", "ťava",  "zakóduj", "je"};
    std::string text;
    // The loop stops after the word and gap that reach size. The longest pair is 10 + 2 bytes, so
    // the overshoot stays below the 16 spare ones and the text never reallocates.
    text.reserve(size + 16);
    std::uint32_t seed = 2024;
    while (text.size() < size) {
        // A linear congruential generator; the unsigned product wraps at 32 bits by definition.
        // The low bits of such a generator repeat after short periods, so the word and the gap are
        // taken from higher ones.
        seed = seed * 1664525u + 1013904223u;
        text += words[(seed >> 8) % 12];
        // Of the 16 values, one gives a line break, one a comma, one a full stop and the other 13
        // a plain blank.
        const std::uint32_t gap = (seed >> 20) % 16;
        text += gap == 0 ? "\r\n" : gap == 1 ? ", " : gap == 2 ? ". " : " ";
    }
    return text;
}

} // namespace

class WindowBitViewTests : public QObject {
    Q_OBJECT

private:
    // Made anew by init and destroyed by cleanup, so no test sees the window state of another.
    std::unique_ptr<TMainForm> FForm;

    TBitView* Box() const { return FForm->MemoZakodovane; }

    // Sets the text at once, without key events, which keeps even the megabyte text quick; the
    // coding itself still goes through a real click on the button.
    void Code(const std::string& text) {
        FForm->MemoText->SetText(text);
        QTest::mouseClick(FForm->ButtonZakoduj, Qt::LeftButton);
    }

    void TypeAndCode(const QString& text) {
        FForm->MemoText->setFocus();
        QTest::keyClicks(FForm->MemoText, text);
        QTest::mouseClick(FForm->ButtonZakoduj, Qt::LeftButton);
    }

    // The middle of the row's cell boundary before position, in the viewport: where a click
    // puts the caret at position.
    QPoint PointOf(std::size_t position) const {
        // This repeats the box's own layout: no kerning, and a cell as wide as the wider of the
        // two digits. If the box places its digits differently, the arithmetic here has to change
        // with it, or clicks land on the wrong bit.
        QFont font = Box()->font();
        font.setKerning(false);
        const QFontMetricsF metrics(font);
        const qreal cell = std::max(metrics.horizontalAdvance(QLatin1Char('0')),
                                    metrics.horizontalAdvance(QLatin1Char('1')));
        // Rows count from the one at the top of the view. The numbers are unsigned, so position
        // must not lie above that row. A position at a row's end maps to the start of the next:
        // with 64 columns, 64 is row 1, column 0.
        const std::size_t row = position / Box()->Columns() - Box()->TopRow();
        const std::size_t column = position % Box()->Columns();
        const int line = QFontMetrics(font).lineSpacing();
        return QPoint(qRound(TBitView::kMargin + column * cell),
                      TBitView::kMargin + int(row) * line + line / 2);
    }

    QString Clipboard() const { return QApplication::clipboard()->text(); }

private slots:
    // Qt Test calls this before each test function and before each data row. Huff is global and
    // outlives the window, so it is reset too, and so is the clipboard.
    void init() {
        Huff = HuffUnit::THuffK();
        QVERIFY(OpenMainWindow(FForm, true));
        QApplication::clipboard()->clear();
    }

    // Runs after each test, failed ones included. The window goes first, then the global pointer
    // is cleared so that it does not point at a destroyed form.
    void cleanup() {
        FForm.reset();
        MainForm = nullptr;
    }

    void codingAbracadabraFillsTheBox() {
        // Goes through the keyboard, unlike the tests that use Code, so typing, coding, box, label
        // and model are checked as one chain.
        TypeAndCode(QStringLiteral("abracadabra"));
        QCOMPARE(Box()->Text(), kAbracadabraBits);
        QCOMPARE(Box()->Length(), kAbracadabraBits.size());
        QCOMPARE(FForm->LabelZakodovaneV->text(), Size(2));
        QCOMPARE(Huff.Bits.Text(), kAbracadabraBits);
    }

    // Texts whose bit strings end at every place within a packed group of sixteen.
    void theBoxGivesBackEveryLength() {
        std::string text;
        // The text grows by a, b and c in turn, and each round replaces the bits of the round
        // before in the same box. At 40 letters the codes of 1, 2 and 2 bits give 14 + 26 + 26 =
        // 66 bits, which the label shows as 8 bytes.
        for (int extra = 0; extra < 40; ++extra) {
            text += char('a' + extra % 3);
            Code(text);
            QCOMPARE(Box()->Text(), Huff.Bits.Text());
            QCOMPARE(Box()->Length(), Huff.Bits.size());
            QCOMPARE(FForm->LabelZakodovaneV->text(), Size(int(Huff.Bits.size() / 8)));
        }
    }

    // Supplies the rows for selectAndCopy, which runs once for each of them with a fresh window.
    void selectAndCopy_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("rowsOn");
        // Positions in the bit string of the coded text below, -1 its end; the selection ends
        // at to, rowsOn rows further down.
        QTest::newRow("Shift+Right from the start") << "shift-right" << 0 << 5 << 0;
        QTest::newRow("Shift+Right from inside a packed byte") << "shift-right" << 3 << 14 << 0;
        QTest::newRow("Shift+Left from the end") << "shift-left" << -4 << -1 << 0;
        QTest::newRow("Shift+Down takes a whole row from an odd place")
            << "shift-down" << 5 << 5 << 1;
        QTest::newRow("mouse drag within the first row") << "drag" << 2 << 19 << 0;
        QTest::newRow("mouse drag over a row boundary") << "drag" << 7 << 11 << 1;
        QTest::newRow("Ctrl+A takes everything") << "all" << 0 << -1 << 0;
    }

    void selectAndCopy() {
        QFETCH(QString, how);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, rowsOn);
        Code(BookText(400));
        const std::string bits = Huff.Bits.Text();
        const std::size_t columns = Box()->Columns();
        // Guarantees full rows below the first one, so the selections that go one row down end on
        // real bits whatever width the window gave the box.
        QVERIFY(bits.size() > 3 * columns);
        const auto at = [&](int position) {
            // Negative positions count back from the end: -1 is the end itself, behind the last
            // bit, and -4 is three bits before it.
            return position < 0 ? bits.size() + 1 + position : std::size_t(position);
        };
        const std::size_t start = at(from);
        // The row with Shift+Down goes from 5 to 5 + columns, exactly one row of bits; the drag
        // over a boundary ends at 11 + columns.
        const std::size_t end = at(to) + rowsOn * columns;

        Box()->setFocus();
        if (how == "all") {
            QTest::keyClick(Box(), Qt::Key_A, Qt::ControlModifier);
        } else if (how == "drag") {
            // Both ends lie on cell boundaries, so the caret positions, and with them the selected
            // bits, are exact.
            QTest::mousePress(Box()->viewport(), Qt::LeftButton, {}, PointOf(start));
            QTest::mouseMove(Box()->viewport(), PointOf(end));
            QTest::mouseRelease(Box()->viewport(), Qt::LeftButton, {}, PointOf(end));
        } else {
            // A plain click puts the caret where the keyboard selection starts; the Shift keys
            // then extend it from there.
            QTest::mouseClick(Box()->viewport(), Qt::LeftButton, {},
                              PointOf(how == "shift-left" ? end : start));
            if (how == "shift-right") {
                // One key press moves the caret by one bit: from 3 to 14 takes 11 presses.
                for (std::size_t i = start; i < end; ++i) {
                    QTest::keyClick(Box(), Qt::Key_Right, Qt::ShiftModifier);
                }
            } else if (how == "shift-left") {
                // Puts the caret behind the last bit, wherever the click landed, so that the three
                // presses of Shift+Left take the last three bits.
                QTest::keyClick(Box(), Qt::Key_End, Qt::ControlModifier);
                for (std::size_t i = start; i < end; ++i) {
                    QTest::keyClick(Box(), Qt::Key_Left, Qt::ShiftModifier);
                }
            } else {
                QTest::keyClick(Box(), Qt::Key_Down, Qt::ShiftModifier);
            }
        }
        QTest::keyClick(Box(), Qt::Key_C, Qt::ControlModifier);

        // Cut from the model's bit string, not from the box, so a fault in the box's unpacking
        // cannot hide in the expected value.
        const std::string expected = bits.substr(start, end - start);
        QCOMPARE(Box()->SelectedText(), expected);
        QCOMPARE(Clipboard(), QString::fromStdString(expected));
        QCOMPARE(Box()->Text(), bits); // selecting changes nothing
    }

    void copyWithoutSelectionKeepsTheClipboard() {
        Code("abracadabra");
        // The marker shows whether the copy wrote anything: an empty selection must not replace
        // what the user had there.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        Box()->setFocus();
        QTest::keyClick(Box(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Clipboard(), QStringLiteral("before"));
    }

    void tabReachesTheBoxFromTheButtonAndLeavesToTheCodes() {
        Code("abracadabra");
        FForm->ButtonZakoduj->setFocus();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(FForm->ButtonZakoduj));
        // Keys go to whichever widget has the focus, so each step starts where the last one really
        // ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Box()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(FForm->MemoKody));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Box()));
        QCOMPARE(Box()->Text(), kAbracadabraBits); // Tab inserts nothing
    }

    // Where the focus is shows: with the focus the box draws a caret at the caret position
    // and nothing else changes; the caret blinks.
    void focusShowsAsACaret() {
        Code("abracadabra");
        // An empty selection sets the caret at 3 without highlighting a bit, so the two pictures
        // can differ only by the caret.
        Box()->SetSelection(3, 3);
        FForm->ButtonZakoduj->setFocus();
        const QImage unfocused = Box()->viewport()->grab().toImage();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Box()));
        const QImage focused = Box()->viewport()->grab().toImage();
        // The loops below read both pictures at the same coordinates, which needs equal sizes.
        QCOMPARE(focused.size(), unfocused.size());
        const int caretX = PointOf(3).x();
        int changed = 0;
        for (int y = 0; y < focused.height(); ++y) {
            for (int x = 0; x < focused.width(); ++x) {
                if (focused.pixel(x, y) != unfocused.pixel(x, y)) {
                    // One pixel of tolerance on either side covers the caret's width and the
                    // rounding in PointOf.
                    QVERIFY2(std::abs(x - caretX) <= 1,
                             qPrintable(QStringLiteral("pixel %1,%2 changed").arg(x).arg(y)));
                    // The caret also has to stay near its own row: at most one line height above
                    // or below the row's middle.
                    QVERIFY2(PointOf(3).y() - y <= Box()->fontMetrics().lineSpacing() &&
                                 y - PointOf(3).y() <= Box()->fontMetrics().lineSpacing(),
                             qPrintable(QStringLiteral("pixel %1,%2 changed").arg(x).arg(y)));
                    ++changed;
                }
            }
        }
        // The checks in the loop pass when nothing changed at all, so this one demands a visible
        // caret: at least half the font's height in pixels.
        QVERIFY2(changed >= Box()->fontMetrics().height() / 2,
                 qPrintable(QString::number(changed)));
        // A flash time of 0 or less means that the platform does not blink, and then there is
        // nothing to wait for. Otherwise the picture is taken again and again until the caret is
        // in its dark phase, when it must equal the one without focus.
        if (QApplication::cursorFlashTime() > 0) {
            QTRY_VERIFY(Box()->viewport()->grab().toImage() == unfocused);
        }
        // Leaving the box must remove the caret for good, not just until the next blink.
        QTest::keyClick(Box(), Qt::Key_Tab);
        QCOMPARE(Box()->viewport()->grab().toImage(), unfocused);
    }

    void theBoxRefusesTyping() {
        Code("abracadabra");
        // Set up after the coding, so that the change raised by filling the box is not counted.
        QSignalSpy changes(Box(), &TBitView::Change);
        Box()->setFocus();
        QTest::mouseClick(Box()->viewport(), Qt::LeftButton, {}, PointOf(4));
        QTest::keyClicks(Box(), QStringLiteral("0101x "));
        QTest::keyClick(Box(), Qt::Key_Backspace);
        QTest::keyClick(Box(), Qt::Key_Delete);
        QTest::keyClick(Box(), Qt::Key_Return);
        // Gives the paste something it could insert; with an empty clipboard the check would prove
        // nothing.
        QApplication::clipboard()->setText(QStringLiteral("111"));
        QTest::keyClick(Box(), Qt::Key_V, Qt::ControlModifier);
        // Selects everything, so that the cut and the second Delete would have something to
        // remove.
        QTest::keyClick(Box(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Box(), Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(Box(), Qt::Key_Delete);
        QCOMPARE(Box()->Text(), kAbracadabraBits);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(FForm->LabelZakodovaneV->text(), Size(2));
        QCOMPARE(Huff.Bits.Text(), kAbracadabraBits);
    }

    void codingTheSameTextAgainRaisesNoChange() {
        Code(BookText(3000));
        const std::string bits = Box()->Text();
        // Any update of the label would overwrite the marker, so its survival shows that coding to
        // the same bits leaves the label alone.
        FForm->LabelZakodovaneV->setText(QStringLiteral("marker"));
        QSignalSpy changes(Box(), &TBitView::Change);
        QTest::mouseClick(FForm->ButtonZakoduj, Qt::LeftButton);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(FForm->LabelZakodovaneV->text(), QStringLiteral("marker"));
        QCOMPARE(Box()->Text(), bits);
    }

    // The same letters in another order: a bit string of the same length with other bits.
    void anotherTextOfTheSameLengthRaisesOneChange() {
        // Both texts have two a's and one b, so the codes are the same, one bit each. Three bits
        // come out either way, and comparing lengths alone would miss the change.
        Code("aab");
        const std::string first = Box()->Text();
        QSignalSpy changes(Box(), &TBitView::Change);
        Code("baa");
        QCOMPARE(Box()->Length(), first.size());
        QVERIFY(Box()->Text() != first);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(Box()->Text(), Huff.Bits.Text());
    }

    void clearingEmptiesTheBox() {
        Code("abracadabra");
        // Counts from here on, so the single change expected below is the one from clearing, not
        // from the coding before it.
        QSignalSpy changes(Box(), &TBitView::Change);
        QTest::mouseClick(FForm->ButtonVymazat, Qt::LeftButton);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(Box()->Text(), std::string());
        QCOMPARE(Box()->Length(), std::size_t(0));
        QCOMPARE(Box()->RowCount(), std::size_t(0));
        QCOMPARE(FForm->LabelZakodovaneV->text(), Size(0));
        QCOMPARE(Huff.Bits.Text(), std::string());
        // Copying from the empty box finds nothing to copy.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        Box()->setFocus();
        // Select all on an empty box leaves an empty selection, so the copy after it must not
        // touch the clipboard.
        QTest::keyClick(Box(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Box(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Clipboard(), QStringLiteral("before"));
    }

    void aMegabyteTextDecodesBackFromTheBox() {
        const std::string text = BookText(1'000'000);
        Code(text);
        // Makes sure that the test really works on a large string: more than 4 bits for each byte
        // of text.
        QVERIFY(Box()->Length() > 4'000'000);
        QCOMPARE(Box()->Length(), Huff.Bits.size());
        QVERIFY(Box()->Text() == Huff.Bits.Text());
        // Decodes what the box gives back, not the model's copy, so an error in packing anywhere
        // in the string would show in the text. The next line then checks that the text box itself
        // kept the input unchanged, line breaks included.
        QVERIFY(HuffUnit::HuffmanDecode(Box()->Text(), Huff.Codes) == FForm->MemoText->Text());
        QVERIFY(FForm->MemoText->Text() == text);
        QCOMPARE(FForm->LabelZakodovaneV->text(), Size(int(Huff.Bits.size() / 8)));
        // The last row in sight after Ctrl+End, copied with Shift+Home, is the string's tail.
        Box()->setFocus();
        QTest::keyClick(Box(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(Box(), Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClick(Box(), Qt::Key_C, Qt::ControlModifier);
        // The last row holds the remainder, or a full row when the length divides evenly: with 64
        // columns, 130 bits leave 2, but 128 leave 64, not 0.
        const std::size_t tail = Huff.Bits.size() % Box()->Columns() == 0
                                     ? Box()->Columns()
                                     : Huff.Bits.size() % Box()->Columns();
        QCOMPARE(Clipboard(),
                 QString::fromStdString(Huff.Bits.Text().substr(Huff.Bits.size() - tail)));
    }
};

int main(int argc, char* argv[]) {
    // A platform already set in the environment is kept, so the tests can also be run on a real
    // screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // A private runtime folder, removed at the end.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        return 1;
    }
    // Set before the application is constructed, so that it starts with these values, as with the
    // platform above. The folder is declared before the application and is therefore destroyed
    // after it, so it lasts as long as the application does.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.path()));
    TApplication application(argc, argv);
    application.SetTitle(kApplicationTitle);
    WindowBitViewTests tests;
    // The number of failed tests becomes the exit code, so 0 means that all passed.
    return QTest::qExec(&tests, argc, argv);
}

#include "WindowBitViewTests.moc"
