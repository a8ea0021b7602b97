// Tests of the main window and of our layer over Qt. They drive the real widgets on the
// offscreen platform: they click buttons, type into the text boxes and answer the modal
// dialogs the way a user would, from a timer while the dialog runs.
#include "MainUnit.h"
#include "WindowTestSupport.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>

namespace {

// The reverse of the shared header's Bytes, chosen by argument type: the data tables carry
// QByteArray while SetText takes std::string. The explicit size keeps zero bytes and bytes that
// are not valid UTF-8 as they are.
std::string Bytes(const QByteArray& bytes) {
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// What a message box showed before the test pressed one of its buttons.
struct TSeenMessage {
    // The texts and flags are copies, so the tests can compare them once the box is gone.
    // ButtonTexts is appended to and not cleared, so an object used for two boxes would hold the
    // captions of both.
    QString Title;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Buttons;
    QStringList ButtonTexts;
};

// An answer that records the message box it finds and presses its button which.
std::function<void(QWidget*)> PressMessageButton(TSeenMessage& seen,
                                                 QMessageBox::StandardButton which) {
    // The answer holds seen by reference, so the TSeenMessage must be declared before the
    // TModalAnswer that keeps this function. A failed check here returns from the answer alone:
    // the failure is recorded, the box stays open, and TModalAnswer closes it once its five
    // seconds are over.
    return [&seen, which](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY2(box, "the modal widget is no message box");
        // Everything is copied before the click, because the click ends the box and its widgets
        // cannot be relied on afterwards.
        seen.Title = box->windowTitle();
        seen.Text = box->text();
        seen.Icon = box->icon();
        seen.Buttons = box->standardButtons();
        for (QAbstractButton* button : box->buttons()) {
            seen.ButtonTexts << button->text();
        }
        // button() gives nullptr when the box was not built with that standard button, so a box
        // offering the wrong choices fails here instead of crashing in the click.
        QAbstractButton* button = box->button(which);
        QVERIFY2(button, "the message box lacks the button to press");
        QTest::mouseClick(button, Qt::LeftButton);
    };
}

// Finds a descendant of form by object name and type together, so a control of the right name but
// another class counts as missing too. A miss ends the whole program through qFatal, which is why
// callers use the result without checking it.
template <class T> T* Control(QWidget* form, const char* name) {
    T* control = form->findChild<T*>(QString::fromLatin1(name));
    if (!control) {
        qFatal("control %s not found", name);
    }
    return control;
}

// A form whose create handler throws, as any handler of the window may.
class TThrowingForm : public TForm {
public:
    // The handler has to be connected before DoCreate raises the event. The exception must also be
    // dealt with inside DoCreate: if it left this constructor, the form in
    // errorEndingTheCreateEventIsShown would never come into being and the test would end with an
    // uncaught error.
    TThrowingForm() {
        connect(this, &TForm::Create, this, [] { throw std::runtime_error("create failed"); });
        DoCreate();
    }
};

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data fills
// the table for the test of the same name. Tests of the whole window call OpenWindow first; those
// of the memo alone make a bare TMemo. The global Huff is shared by all of them, so a new test
// that changes it should put it back.
class WindowTests : public QObject {
    Q_OBJECT

private:
    // Owns the window of the running test, while the global MainForm points to the same object. It
    // is empty until OpenWindow and again after cleanup.
    std::unique_ptr<TMainForm> FForm;

    // Opens the main window as the program does and waits until it is shown and active.
    void OpenWindow() { QVERIFY(OpenMainWindow(FForm, true)); }

    // Needs OpenWindow to have run, since FForm is null before it. The leading :: is required:
    // this member hides the free function of the same name, so an unqualified call would look only
    // at the member, which takes one argument.
    template <class T> T* Control(const char* name) { return ::Control<T>(FForm.get(), name); }

private slots:
    // Qt Test calls this after each test function and each data row, also when a check failed and
    // returned early, so the next one starts without a window. It does not reset Huff.
    void cleanup() {
        CloseMainWindow(FForm);
    }

    // Runs first: nothing has touched Huff yet.
    void startState() {
        // These checks come before OpenWindow because creating the window empties Huff.Bits
        // itself; done later, they could not tell an empty start from a cleared one.
        QVERIFY(Huff.Bits.empty());
        for (const std::string& code : Huff.Codes) {
            QVERIFY(code.empty());
        }
        OpenWindow();
        for (const char* name : {"MemoText", "MemoKody"}) {
            QCOMPARE(Control<TMemo>(name)->Text(), std::string());
        }
        QCOMPARE(Control<TBitView>("MemoZakodovane")->Text(), std::string());
        QCOMPARE(Control<QLabel>("LabelTextV")->text(), QStringLiteral("Veľkosť: 0 bajtov"));
        QCOMPARE(Control<QLabel>("LabelZakodovaneV")->text(), QStringLiteral("Veľkosť: 0 bajtov"));
        QVERIFY(!Control<QCheckBox>("CheckBoxTrvanie")->isChecked());
        QVERIFY(!Control<TMemo>("MemoText")->ReadOnly());
        QVERIFY(Control<TBitView>("MemoZakodovane")->ReadOnly());
        QVERIFY(Control<TMemo>("MemoKody")->ReadOnly());
    }

    void formCreateEmptiesBitsAndKeepsCodes() {
        // Stands for the state an earlier window left behind: Huff is global and outlives the
        // form. Creating a new window must clear the bits but leave the code table alone.
        Huff.Bits = "0110";
        Huff.Codes['a'] = "0";
        OpenWindow();
        QCOMPARE(Huff.Bits.Text(), std::string());
        QCOMPARE(Huff.Codes['a'], std::string("0"));
        // Puts a fresh coder back, as cleanup does not touch Huff and the code for 'a' would
        // otherwise carry over into the tests that follow.
        Huff = HuffUnit::THuffK();
    }

    void creatingTheWindowWarnsOfNothing() {
        // A misspelt signal or slot in the window description shows only as a warning.
        static QStringList warnings;
        // The list is static so that the message handler can reach it without a capture: only a
        // captureless lambda converts to the plain function pointer qInstallMessageHandler takes.
        // Being static, it keeps its contents between calls and is emptied first.
        warnings.clear();
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& m) {
                if (type != QtDebugMsg && type != QtInfoMsg) {
                    warnings << m;
                }
            });
        OpenWindow();
        // The old handler returns before the comparison, because a failing QCOMPARE leaves the
        // function at once and would leave this handler installed for the rest of the run.
        qInstallMessageHandler(previous);
        QCOMPARE(warnings, QStringList());
    }

    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        // The object name doubles as the row's name in the test report. The values must be
        // streamed in the order the columns were added. Captions are decoded as UTF-8 for their
        // Slovak letters, while object names are plain ASCII.
        auto row = [](const char* name, int x, int y, int w, int h, const char* caption) {
            QTest::newRow(name) << QString::fromLatin1(name) << QRect(x, y, w, h)
                                << QString::fromUtf8(caption);
        };
        // The numbers are x, y, width and height in pixels relative to the control's parent.
        // MemoText thus ends at 8 + 680 = 688, where the two size labels end as well, and MemoKody
        // starts 8 pixels further on at 696.
        row("MemoText", 8, 24, 680, 224, "");
        row("MemoZakodovane", 8, 272, 680, 184, "");
        row("MemoKody", 696, 24, 224, 432, "");
        row("LabelText", 8, 8, 121, 13, "Text na zakódovanie:");
        row("LabelZakodovane", 8, 256, 100, 13, "Zakódovaný text:");
        row("LabelKody", 696, 8, 103, 13, "Huffmanove kódy:");
        row("LabelTextV", 472, 7, 216, 15, "Veľkosť: 0 bajtov");
        row("LabelZakodovaneV", 472, 256, 216, 14, "Veľkosť: 0 bajtov");
        row("ButtonOtvorTxt", 8, 464, 80, 25, "Otvor");
        row("ButtonUlozTxt", 88, 464, 80, 25, "Ulož");
        row("ButtonZakoduj", 184, 464, 80, 25, "Zakóduj text");
        row("ButtonUloz", 280, 464, 120, 25, "Ulož zakódovaný text");
        row("ButtonOtvor", 400, 464, 120, 25, "Otvor a dekóduj text");
        row("ButtonVymazat", 696, 464, 112, 25, "Vymaž textové polia");
        row("ButtonKoniec", 821, 464, 99, 25, "Ukončiť");
        row("CheckBoxTrvanie", 542, 468, 146, 17, "Vypisovať časovú zložitosť");
    }

    void controls() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        OpenWindow();
        auto* control = FForm->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), geometry);
        // The caption is read through the property system, so one line serves labels, buttons and
        // the check box alike. A widget without a text property gives an invalid QVariant, whose
        // toString() is the empty string that the rows of the text boxes expect.
        QCOMPARE(control->property("text").toString(), caption);
    }

    void headingsAndSizeLabels() {
        OpenWindow();
        for (const char* name : {"LabelText", "LabelZakodovane", "LabelKody"}) {
            auto* heading = Control<QLabel>(name);
            // A widget's final font may be settled only when it is polished, which normally
            // happens when it is first shown; asking for it here makes the font checks independent
            // of that moment.
            heading->ensurePolished();
            QCOMPARE(heading->font().family(), QStringLiteral("Tahoma"));
            QCOMPARE(heading->font().pixelSize(), 11);
            QVERIFY(heading->font().bold());
        }
        for (const char* name : {"LabelTextV", "LabelZakodovaneV"}) {
            auto* size = Control<QLabel>(name);
            QVERIFY(size->alignment() & Qt::AlignRight);
            // 688 is the right edge of the text boxes above, 8 + 680. The labels reach it with 472
            // + 216, and since their text is right-aligned it stays flush with the box however
            // long the number grows.
            QCOMPARE(size->x() + size->width(), 688);
            QVERIFY(!size->font().bold());
        }
    }

    // The window was laid out for Tahoma at 11 pixels: with it, and with the stand-in that
    // takes its place where fonts-wine is missing, every caption must fit its control, in
    // every language (CTest runs this test in English too).
    void captionsFitTheirControls_data() {
        QTest::addColumn<bool>("tahoma");
        QTest::newRow("Tahoma of fonts-wine") << true;
        QTest::newRow("the stand-in") << false;
    }

    void captionsFitTheirControls() {
        QFETCH(bool, tahoma);
        // The font is loaded or unloaded before OpenWindow so that the window's fonts are resolved
        // against the wanted state. The comma expression unloads Tahoma and then yields false;
        // loaded matters only in the row that asks for Tahoma, which is skipped when the font is
        // not there.
        const bool loaded = tahoma ? LoadTahoma() : (UnloadTahoma(), false);
        if (tahoma && !loaded) {
            QSKIP("fonts-wine's tahoma.ttf is not installed");
        }
        OpenWindow();
        const QString wanted = tahoma ? QStringLiteral("Tahoma") : QString();
        for (QWidget* control : FForm->findChildren<QWidget*>()) {
            const QString caption = control->property("text").toString();
            // Widgets without a caption have nothing to fit, and a memo scrolls its contents, so
            // neither is measured.
            if (caption.isEmpty() || qobject_cast<TMemo*>(control)) {
                continue;
            }
            control->ensurePolished();
            const QString family = QFontInfo(control->font()).family();
            if (tahoma) {
                QCOMPARE(family, wanted);
            } else {
                QVERIFY2(family != QStringLiteral("Tahoma"), qPrintable(control->objectName()));
            }
            // A label shows its caption in its own rectangle, a button and the check box in the
            // part of theirs that their style leaves beside the frame or the indicator.
            const int needed = control->fontMetrics().horizontalAdvance(caption);
            int room = control->contentsRect().width();
            if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                const bool box = qobject_cast<QCheckBox*>(control) != nullptr;
                QStyleOptionButton option;
                // initFrom copies the button's rectangle, state, font metrics and palette into the
                // option. The caption is not part of that, so it is set separately before the
                // style is asked how much room it leaves.
                option.initFrom(button);
                option.text = caption;
                room = button->style()
                           ->subElementRect(box ? QStyle::SE_CheckBoxContents
                                                : QStyle::SE_PushButtonContents,
                                            &option, button)
                           .width();
            }
            QVERIFY2(needed <= room, qPrintable(QStringLiteral("%1 (\"%2\" in %3): needs %4 "
                                                               "pixels, has %5")
                                                    .arg(control->objectName(), caption, family)
                                                    .arg(needed)
                                                    .arg(room)));
        }
        LoadTahoma();
    }

    void windowIsFixedAndCentred() {
        OpenWindow();
        QCOMPARE(FForm->windowTitle(), QStringLiteral("Huffmanovo kódovanie"));
        QCOMPARE(FForm->size(), QSize(925, 497));
        // The flags describe the title bar: minimise, close and system menu are there, while
        // maximise must be absent because the window has one size only.
        const Qt::WindowFlags flags = FForm->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // Asks for a larger size on purpose: a window whose minimum and maximum are both 925 by
        // 497 has to stay as it was.
        FForm->resize(1000, 600);
        QCOMPARE(FForm->size(), QSize(925, 497));
        const QPoint screenCentre = FForm->screen()->availableGeometry().center();
        // One pixel of tolerance is for integer rounding. On the 1280-pixel screen that main
        // describes, a width of 925 leaves 355 pixels, which can only be split into 177 and 178.
        QVERIFY2((FForm->frameGeometry().center() - screenCentre).manhattanLength() <= 1,
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4 on a screen centred at %5,%6")
                                .arg(FForm->frameGeometry().x())
                                .arg(FForm->frameGeometry().y())
                                .arg(FForm->frameGeometry().width())
                                .arg(FForm->frameGeometry().height())
                                .arg(screenCentre.x())
                                .arg(screenCentre.y())));
    }

    void windowIconHasEverySize() {
        OpenWindow();
        const QList<QSize> sizes = FForm->windowIcon().availableSizes();
        // availableSizes() lists the images the icon really holds, so a size that could only be
        // had by scaling another image is reported as missing.
        for (int side : {16, 24, 32, 48, 64, 256}) {
            QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
        }
    }

    void eventsAreBoundToTheirHandlers_data() {
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QByteArray>("handler");
        // The codes '2' and '1' mark a signal and a slot, as SIGNAL() and SLOT() write them.
        auto row = [](const char* sender, const char* signal, const char* handler) {
            // The handler names the row because it differs in each one, while Click() occurs many
            // times. A row ends up holding, for example, 2Click() and 1ButtonZakodujClick(), the
            // form that the string-based disconnect expects.
            QTest::newRow(handler) << QString::fromLatin1(sender) << "2" + QByteArray(signal)
                                   << "1" + QByteArray(handler);
        };
        row("MainForm", "Create()", "FormCreate()");
        row("ButtonKoniec", "Click()", "ButtonKoniecClick()");
        row("ButtonZakoduj", "Click()", "ButtonZakodujClick()");
        row("MemoText", "Change()", "MemoTextChange()");
        row("MemoZakodovane", "Change()", "MemoZakodovaneChange()");
        row("ButtonVymazat", "Click()", "ButtonVymazatClick()");
        row("ButtonOtvorTxt", "Click()", "ButtonOtvorTxtClick()");
        row("ButtonUlozTxt", "Click()", "ButtonUlozTxtClick()");
        row("ButtonUloz", "Click()", "ButtonUlozClick()");
        row("ButtonOtvor", "Click()", "ButtonOtvorClick()");
    }

    void eventsAreBoundToTheirHandlers() {
        QFETCH(QString, sender);
        QFETCH(QByteArray, signal);
        QFETCH(QByteArray, handler);
        OpenWindow();
        // findChild searches only below the form, never the form itself, so the row whose sender
        // is MainForm needs the pointer directly.
        QObject* source =
            sender == FForm->objectName() ? FForm.get() : FForm->findChild<QObject*>(sender);
        QVERIFY(source);
        // Disconnecting succeeds only for a connection the description made.
        QVERIFY(QObject::disconnect(source, signal.constData(), FForm.get(), handler.constData()));
    }

    void tabWalksTheTabOrder() {
        OpenWindow();
        // The list starts with the control after MemoText and ends with MemoText, so the eleven
        // key presses go once round the whole ring and prove that it closes.
        const QStringList order = {"ButtonZakoduj", "MemoZakodovane",  "MemoKody",
                                   "ButtonUloz",    "ButtonOtvor",     "ButtonKoniec",
                                   "ButtonVymazat", "CheckBoxTrvanie", "ButtonOtvorTxt",
                                   "ButtonUlozTxt", "MemoText"};
        Control<TMemo>("MemoText")->setFocus();
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("MemoText"));
        for (const QString& next : order) {
            // The key goes to whichever widget has the focus at that moment, as on a real
            // keyboard, so each step depends on the one before it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), next);
        }
        // The boxes must still be empty after the walk: a memo that took Tab as input would have
        // inserted a tab character instead of passing the focus on.
        for (const char* name : {"MemoText", "MemoKody"}) {
            QCOMPARE(Control<TMemo>(name)->Text(), std::string());
        }
        QCOMPARE(Control<TBitView>("MemoZakodovane")->Text(), std::string());
    }

    void enterInsertsALineBreak_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        // By default Qt's text edits turn Shift+Return into U+2028, a line separator inside the
        // same paragraph. Here it must give the same CR LF as a plain Return.
        QTest::newRow("Shift+Return is no line separator")
            << int(Qt::Key_Return) << int(Qt::ShiftModifier);
    }

    void enterInsertsALineBreak() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        OpenWindow();
        auto* memo = Control<TMemo>("MemoText");
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("a"));
        QTest::keyClick(memo, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTest::keyClicks(memo, QStringLiteral("b"));
        // The box shows a single break between the letters, but Text() gives it as the two bytes
        // CR LF, so three typed keys yield four bytes.
        QCOMPARE(memo->Text(), std::string("a\r\nb"));
    }

    void readOnlyBoxesCanBeCopiedButNotChanged() {
        OpenWindow();
        auto* memo = Control<TMemo>("MemoKody");
        // The no-break space is here because QTextDocument's plain text replaces it with an
        // ordinary space; the listing must keep it both in Text() and on the clipboard. The
        // literal ends in CR LF, so SetText has nothing to normalise and the text can be compared
        // unchanged.
        const std::string text = "'a': 0\r\n'\xC2\xA0': 1"; // a no-break space in the listing
        memo->SetText(text);
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("x"));
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClick(memo, Qt::Key_Backspace);
        QCOMPARE(memo->Text(), text);
        // Emptied first, so that text left by an earlier copy cannot pass for the result of this
        // one.
        QApplication::clipboard()->clear();
        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 QString::fromUtf8("'a': 0\n'\xC2\xA0': 1")); // the exact characters
    }

    void memoRoundTrip_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("CR LF stays") << QByteArray("a\r\nb") << QByteArray("a\r\nb");
        QTest::newRow("lone LF becomes CR LF") << QByteArray("a\nb") << QByteArray("a\r\nb");
        QTest::newRow("lone CR becomes CR LF") << QByteArray("a\rb") << QByteArray("a\r\nb");
        // Breaks are recognised from left to right and only CR followed by LF forms a pair. In LF
        // CR the two characters are separate breaks; in CR CR LF the first CR stands alone and the
        // other two are a pair. Each of these inputs therefore comes back as two CR LF.
        QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << QByteArray("a\r\n\r\nb");
        QTest::newRow("CR CR LF is two breaks")
            << QByteArray("a\r\r\nb") << QByteArray("a\r\n\r\nb");
        // The literal is split because a hexadecimal escape takes in as many hex digits as follow
        // it: with the b directly behind, it would be read as part of the escape. The rows below
        // that continue with a or b are split for the same reason.
        QTest::newRow("no-break space") << QByteArray("a\xC2\xA0"
                                                      "b")
                                        << QByteArray("a\xC2\xA0"
                                                      "b");
        QTest::newRow("tab") << QByteArray("a\tb") << QByteArray("a\tb");
        QTest::newRow("U+2028 line separator") << QByteArray("a\xE2\x80\xA8"
                                                             "b")
                                               << QByteArray("a\xE2\x80\xA8"
                                                             "b");
        QTest::newRow("U+2029 paragraph separator") << QByteArray("a\xE2\x80\xA9"
                                                                  "b")
                                                    << QByteArray("a\xE2\x80\xA9"
                                                                  "b");
        // Puts both separators around a real break to show that each of the three keeps its own
        // identity: only the LF turns into CR LF.
        QTest::newRow("U+2029 beside U+2028 and a break")
            << QByteArray("\xE2\x80\xA9\xE2\x80\xA8\n\xE2\x80\xA9")
            << QByteArray("\xE2\x80\xA9\xE2\x80\xA8\r\n\xE2\x80\xA9");
        QTest::newRow("frame markers U+FDD0 U+FDD1") << QByteArray("\xEF\xB7\x90"
                                                                   "a\xEF\xB7\x91")
                                                     << QByteArray("\xEF\xB7\x90"
                                                                   "a\xEF\xB7\x91");
        QTest::newRow("byte-order mark first") << QByteArray("\xEF\xBB\xBF"
                                                             "a")
                                               << QByteArray("\xEF\xBB\xBF"
                                                             "a");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("trailing line break") << QByteArray("a\n") << QByteArray("a\r\n");
        QTest::newRow("blank lines only") << QByteArray("\r\n\r\n") << QByteArray("\r\n\r\n");
        QTest::newRow("four-byte UTF-8")
            << QByteArray("\xF0\x9F\x98\x80") << QByteArray("\xF0\x9F\x98\x80");
        QTest::newRow("invalid UTF-8 byte is kept") << QByteArray("a\xFF"
                                                                  "b")
                                                    << QByteArray("a\xFF"
                                                                  "b");
        // Two cut-off sequences, one of them directly before a line break. The decoder must not
        // swallow the LF as part of the broken character, and the break is still normalised while
        // the bad bytes stay.
        QTest::newRow("truncated sequence and a lone LF")
            << QByteArray("\xC3\n\xE2\x82") << QByteArray("\xC3\r\n\xE2\x82");
    }

    void memoRoundTrip() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, expected);
        TMemo memo;
        memo.SetText(Bytes(text));
        QCOMPARE(QByteArray::fromStdString(memo.Text()), expected);
        // Length counts the bytes of the normalised UTF-8 text, not characters and not the bytes
        // passed in: "a\nb" goes in as 3 and counts as 4, and the single four-byte character
        // counts as 4.
        QCOMPARE(memo.Length(), std::size_t(expected.size()));
    }

    // Bytes that are no valid UTF-8 show as replacement characters, and the text keeps them
    // until the user edits the box; from then on it is what the box shows.
    void memoKeepsInvalidBytesUntilEdited() {
        OpenWindow();
        TMemo* memo = Control<TMemo>("MemoText");
        // The length is given so that the count is explicit: 4 bytes go in, and 5 come out, since
        // only the lone LF grows to CR LF.
        memo->SetText(std::string("a\xFF\n\xC3", 4));
        QCOMPARE(memo->toPlainText(), QString::fromUtf8("a\xEF\xBF\xBD\n\xEF\xBF\xBD"));
        QCOMPARE(memo->Text(), std::string("a\xFF\r\n\xC3", 5));
        QCOMPARE(Control<QLabel>("LabelTextV")->text(), QStringLiteral("Velkosť: 5 bajtov"));
        memo->setFocus();
        memo->moveCursor(QTextCursor::End);
        QTest::keyClicks(memo, QStringLiteral("z"));
        // The edit makes the displayed text the real one, so each replacement character now counts
        // with its three UTF-8 bytes: 1 + 3 + 2 + 3 + 1 = 10. The invalid bytes are gone even in
        // the places the user did not touch.
        QCOMPARE(memo->Text(), std::string("a\xEF\xBF\xBD\r\n\xEF\xBF\xBDz"));
        QCOMPARE(Control<QLabel>("LabelTextV")->text(), QStringLiteral("Velkosť: 10 bajtov"));
        QTest::keyClick(memo, Qt::Key_Backspace);
        // Deleting the typed letter restores the earlier picture but not the earlier bytes: once
        // an edit has dropped them they do not come back.
        QCOMPARE(memo->Text(), std::string("a\xEF\xBF\xBD\r\n\xEF\xBF\xBD"));
    }

    void memoKeepsEveryCodePoint() {
        // Every code point but the surrogates, 64 to a line.
        QString all;
        int onLine = 0;
        // Starts at 1, so U+0000 is left out. CR and LF are skipped as characters because they
        // would be normalised; breaks enter only as the CR LF after every 64 characters. The text
        // is therefore already in normal form and must come back byte for byte.
        for (char32_t c = 1; c <= 0x10FFFF; ++c) {
            if (c >= 0xD800 && c <= 0xDFFF) {
                continue;
            }
            if (c == '\n' || c == '\r') {
                continue;
            }
            all += QString::fromUcs4(&c, 1);
            if (++onLine == 64) {
                all += QStringLiteral("\r\n");
                onLine = 0;
            }
        }
        const std::string text = ToUtf8(all);
        TMemo memo;
        // Laying out scripts the test machine has no fonts for only warns; that is no finding.
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        memo.SetText(text);
        qInstallMessageHandler(previous);
        const std::string back = memo.Text();
        // Compared by hand because the text has over a million characters, far too many to print
        // on a failure. The search for the first difference runs on UTF-16 units, so for a
        // character above U+FFFF the number reported is one of its surrogate halves.
        if (back != text) {
            const QString got = FromUtf8(back);
            qsizetype i = 0;
            while (i < all.size() && i < got.size() && all[i] == got[i]) {
                ++i;
            }
            QFAIL(qPrintable(
                QStringLiteral("first difference at U+%1")
                    .arg(i < all.size() ? all[i].unicode() : 0, 4, 16, QLatin1Char('0'))));
        }
    }

    // A book is set with many lines to a block, whose breaks copy and paste as line breaks
    // while a U+2028 of the text stays one.
    void copyAndPasteKeepsEveryCharacter_data() {
        QTest::addColumn<std::string>("text");
        // U+2029, U+FDD0 and U+FDD1 are the characters the document cannot hold as they are.
        const std::string text = "a\xE2\x80\xA9\xE2\x80\xA8"
                                 "b\xEF\xB7\x90\xEF\xB7\x91\r\nc";
        QTest::newRow("every kind of character") << text;
        std::string book;
        for (int line = 0; book.size() < 100'000; ++line) {
            book += line % 50 == 0 ? text + "\r\n" : "line " + std::to_string(line) + "\r\n";
        }
        // The closing word has no break after it, so in the doubled text the copy's first
        // characters follow directly on the same line.
        QTest::newRow("a book with them") << book + "end";
    }

    void copyAndPasteKeepsEveryCharacter() {
        QFETCH(std::string, text);
        TMemo memo;
        memo.show();
        memo.setFocus();
        memo.SetText(text);
        int raised = 0;
        // Connected only after SetText, so that setting the text is not counted and the later
        // comparison sees the paste alone.
        connect(&memo, &TMemo::Change, &memo, [&] { ++raised; });
        QTest::keyClick(&memo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&memo, Qt::Key_C, Qt::ControlModifier);
        // Moving to the end drops the selection. Without this the paste would replace the selected
        // text with itself, and the result would be text once instead of twice.
        QTest::keyClick(&memo, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(&memo, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(QByteArray::fromStdString(memo.Text()), QByteArray::fromStdString(text + text));
        // However many lines are pasted, the user made one edit, so Change must be raised once and
        // not per line or block.
        QCOMPARE(raised, 1);
        // A further keystroke checks that the special characters also survive an ordinary edit
        // made after the paste.
        QTest::keyClicks(&memo, QStringLiteral("x"));
        QCOMPARE(QByteArray::fromStdString(memo.Text()),
                 QByteArray::fromStdString(text + text + "x"));
    }

    void changeIsRaisedOnlyForARealChange_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<int>("events");
        QTest::newRow("the same text") << QByteArray("abc") << QByteArray("abc") << 0;
        // The stored text is already a CR LF b, and the new one becomes the same after
        // normalising. The comparison must be made on the normalised form, or this row would raise
        // an event.
        QTest::newRow("the same after CR LF normalising")
            << QByteArray("a\r\nb") << QByteArray("a\nb") << 0;
        QTest::newRow("empty again") << QByteArray() << QByteArray() << 0;
        QTest::newRow("one byte differs") << QByteArray("abc") << QByteArray("abd") << 1;
        QTest::newRow("emptied") << QByteArray("abc") << QByteArray() << 1;
        QTest::newRow("U+2028 instead of a break") << QByteArray("a\r\nb")
                                                   << QByteArray("a\xE2\x80\xA8"
                                                                 "b")
                                                   << 1;
        QTest::newRow("U+2029 instead of U+2028") << QByteArray("a\xE2\x80\xA8"
                                                                "b")
                                                  << QByteArray("a\xE2\x80\xA9"
                                                                "b")
                                                  << 1;
    }

    void changeIsRaisedOnlyForARealChange() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(int, events);
        TMemo memo;
        // The starting text is set before the handler is connected, so raised counts only the
        // second SetText.
        memo.SetText(Bytes(before));
        int raised = 0;
        std::string seenInHandler;
        connect(&memo, &TMemo::Change, &memo, [&] {
            ++raised;
            seenInHandler = memo.Text();
        });
        memo.SetText(Bytes(after));
        // Counted right after the call, with no event loop in between: the event is synchronous.
        QCOMPARE(raised, events);
        // The handler reads the memo itself, so this proves that the new, normalised text is
        // already in place when the event is raised. In rows without an event there is nothing to
        // compare.
        if (events > 0) {
            QCOMPARE(seenInHandler, NormalizeLineBreaks(Bytes(after)));
        }
    }

    void typingRaisesChangeForEachEdit() {
        OpenWindow();
        auto* memo = Control<TMemo>("MemoText");
        memo->setFocus();
        QStringList seen;
        connect(memo, &TMemo::Change, this, [&] { seen << FromUtf8(memo->Text()); });
        // keyClicks handles ASCII characters only, so the accented letter is sent as one key event
        // carrying its text.
        QTest::sendKeyEvent(QTest::Click, memo, Qt::Key_Aacute, QStringLiteral("á"),
                            Qt::NoModifier);
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClick(memo, Qt::Key_Backspace);
        QTest::keyClick(memo, Qt::Key_Backspace);
        QTest::keyClick(memo, Qt::Key_Backspace); // nothing left to delete: no change
        // Five keys give four events. The first Backspace removes the whole CR LF at once, the
        // second the letter, and the third finds the box empty and must stay silent.
        QCOMPARE(seen, QStringList({QStringLiteral("á"), QStringLiteral("á\r\n"),
                                    QStringLiteral("á"), QString()}));
    }

    void changeHandlerErrorGoesToWhoeverSetTheText() {
        TMemo memo;
        connect(&memo, &TMemo::Change, &memo, [] { throw std::runtime_error("change failed"); });
        // The memo does not catch a handler's exception when code sets the text: it travels back
        // to the caller of SetText. The text was stored before the event, so it stays changed.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, memo.SetText("x"));
        QCOMPARE(memo.Text(), std::string("x"));
    }

    void errorEndingAClickIsShownAndTheWindowGoesOn() {
        OpenWindow();
        auto* memo = Control<TMemo>("MemoText");
        // This handler comes on top of the window's own and, being connected later, runs after it.
        // It changes the text before throwing, so that the test can see that nothing is rolled
        // back.
        connect(Control<TButton>("ButtonZakoduj"), &TButton::Click, this, [memo] {
            memo->SetText("changed before the error");
            throw HuffUnit::ERangeError();
        });
        TSeenMessage seen;
        // Must exist before the click: mouseClick does not return until the error box is closed,
        // so the answer can only come from the timer running inside the box's own event loop.
        TModalAnswer answer(PressMessageButton(seen, QMessageBox::Ok));
        QTest::mouseClick(Control<TButton>("ButtonZakoduj"), Qt::LeftButton);
        QVERIFY(answer.Answered());
        QCOMPARE(seen.Text, QStringLiteral("Range check error"));
        QCOMPARE(seen.Title, QStringLiteral("Huffmanovo kódovanie"));
        QCOMPARE(seen.Icon, QMessageBox::Critical);
        // The window lives on with what the handler had changed, and takes input.
        QVERIFY(FForm->isVisible());
        QCOMPARE(memo->Text(), std::string("changed before the error"));
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("!"));
        // The exclamation mark lands in front because setting the text left the cursor at the
        // start.
        QCOMPARE(memo->Text(), std::string("!changed before the error"));
        // The exception cut the click short, and the button must not stay drawn and treated as
        // pressed because of it.
        QVERIFY(!Control<TButton>("ButtonZakoduj")->isDown());
    }

    void errorEndingATypingChangeIsShown() {
        OpenWindow();
        auto* memo = Control<TMemo>("MemoText");
        memo->setFocus();
        connect(memo, &TMemo::Change, this,
                [] { throw std::runtime_error("Arithmetic overflow"); });
        TSeenMessage seen;
        {
            // A TModalAnswer serves one box only. The inner block destroys this one before the
            // next is made; left alive, its timer could close a later box once its five seconds
            // had passed.
            TModalAnswer answer(PressMessageButton(seen, QMessageBox::Ok));
            QTest::keyClicks(memo, QStringLiteral("a"));
            QVERIFY(answer.Answered());
        }
        QCOMPARE(seen.Text, QStringLiteral("Arithmetic overflow"));
        TModalAnswer again(PressMessageButton(seen, QMessageBox::Ok));
        QTest::keyClicks(memo, QStringLiteral("b"));
        QVERIFY(again.Answered());
        // Both letters are there: the error is raised after the edit, so it neither undoes the
        // typing nor stops the next key from raising its own error.
        QCOMPARE(memo->Text(), std::string("ab"));
    }

    void errorEndingTheCreateEventIsShown() {
        TSeenMessage seen;
        // The box opens while the form's constructor is still running, so the answer has to be set
        // up before the form is declared.
        TModalAnswer answer(PressMessageButton(seen, QMessageBox::Ok));
        TThrowingForm form;
        QVERIFY(answer.Answered());
        QCOMPARE(seen.Text, QStringLiteral("create failed"));
    }

    void filterConversion_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("expected");
        // The input is a list of label|pattern pairs. Qt takes the patterns from the last
        // parentheses of an entry, so a pair is added even when the label already shows one, which
        // is why the pattern appears twice in the result.
        QTest::newRow("one entry") << QStringLiteral("Všetky súbory (*.txt)|*.txt")
                                   << QStringLiteral("Všetky súbory (*.txt) (*.txt)");
        // Entries are joined by two semicolons, and *.* becomes a bare *, since in Qt *.* would
        // demand a dot in the name and hide files without an extension.
        QTest::newRow("two entries")
            << QStringLiteral("Binárne súbory (*.dat)|*.dat|Všetko|*.*")
            << QStringLiteral("Binárne súbory (*.dat) (*.dat);;Všetko (*.*)");
        QTest::newRow("patterns joined by semicolons")
            << QStringLiteral("Texty|*.txt;*.log") << QStringLiteral("Texty (*.txt *.log)");
        QTest::newRow("label without pattern")
            << QStringLiteral("Všetko") << QStringLiteral("Všetko (*)");
        QTest::newRow("empty filter") << QString() << QString();
    }

    void filterConversion() {
        QFETCH(QString, filter);
        QFETCH(QString, expected);
        QCOMPARE(FromUtf8(ToQtFilter(ToUtf8(filter))), expected);
    }

    void openDialogTakesAnyNameAndKeepsIt() {
        OpenWindow();
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        TOpenDialog& dialog = FForm->OpenDialog;
        dialog.InitialDir = ToUtf8(folder.path());
        dialog.Filter = "Binárne súbory (*.dat)|*.dat";
        dialog.Title = "Otvoriť súbor so zakódovaným textom";
        QString title;
        QString shownFolder;
        QStringList filters;
        {
            // A name that does not exist is taken: the commands check it themselves.
            TModalAnswer answer([&](QWidget* modal) {
                auto* files = qobject_cast<QFileDialog*>(modal);
                QVERIFY(files);
                title = files->windowTitle();
                shownFolder = files->directory().absolutePath();
                filters = files->nameFilters();
                auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(name);
                QTest::keyClicks(name, QStringLiteral("notes"));
                QTest::keyClick(name, Qt::Key_Return);
            });
            QVERIFY(dialog.Execute());
            QVERIFY(answer.Answered());
        }
        QCOMPARE(title, QStringLiteral("Otvoriť súbor so zakódovaným textom"));
        QCOMPARE(shownFolder, QDir(folder.path()).absolutePath());
        QCOMPARE(filters, QStringList(QStringLiteral("Binárne súbory (*.dat) (*.dat)")));
        // The name comes back as a full path and exactly as typed: the .dat of the filter is not
        // appended.
        const std::string chosen = ToUtf8(QDir(folder.path()).absoluteFilePath("notes"));
        QCOMPARE(dialog.FileName, chosen);

        QString offered;
        TModalAnswer cancel([&](QWidget* modal) {
            auto* files = qobject_cast<QFileDialog*>(modal);
            QVERIFY(files);
            // The second run must offer the name of the last choice without its folder, so the box
            // holds notes and not the full path.
            offered = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            QTest::keyClick(files, Qt::Key_Escape);
        });
        QVERIFY(!dialog.Execute());
        QVERIFY(cancel.Answered());
        QCOMPARE(offered, QStringLiteral("notes"));
        // Cancelling gives false and leaves FileName with the earlier choice, so a caller has to
        // look at the result of Execute and not at whether FileName is empty.
        QCOMPARE(dialog.FileName, chosen);
    }

    // Inside the file dialog too the texts are Slovak: sizes, kinds and dates, whatever the
    // system's locale (pinned to C here), each in a column wide enough for it.
    void fileDialogListsInSlovak() {
        OpenWindow();
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile small(folder.filePath("a.dat"));
        QVERIFY(small.open(QIODevice::WriteOnly));
        QCOMPARE(small.write(QByteArray(35, '\x01')), 35);
        small.close();
        QFile large(folder.filePath("b.dat"));
        QVERIFY(large.open(QIODevice::WriteOnly));
        // resize sets the length without writing any data. The size is picked for the display:
        // 2,841,641 / 1,048,576 is 2.71 to two places, shown with the Slovak decimal comma.
        QVERIFY(large.resize(2'841'641));
        large.close();
        QFile one(folder.filePath("c.dat"));
        QVERIFY(one.open(QIODevice::WriteOnly));
        QCOMPARE(one.write("x", 1), 1);
        one.close();
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("old.dat")));

        TOpenDialog& dialog = FForm->OpenDialog;
        dialog.InitialDir = ToUtf8(folder.path());
        dialog.Filter = "Binárne súbory (*.dat)|*.dat";
        dialog.Title = "Otvoriť súbor so zakódovaným textom";
        QMap<QString, QStringList> rows;
        QStringList cutOff;
        TModalAnswer answer([&](QWidget* modal) {
            auto* list = modal->findChild<QTreeView*>(QStringLiteral("treeView"));
            QVERIFY(list);
            const QAbstractItemModel* model = list->model();
            const QModelIndex root = list->rootIndex();
            // The dialog fills its list in the background, so the count is retried while events
            // run until the three files and the folder are all there.
            QTRY_COMPARE(model->rowCount(root), 4);
            // The model learns the kinds and sizes in the background and the columns follow
            // it, so the widths are read once the view has settled.
            const auto readRows = [&] {
                // readRows may run many times, so it starts with an empty list; a column that was
                // too narrow on an early try must not count against the settled view. Column 0,
                // the name, is exempt from the width check.
                cutOff.clear();
                for (int row = 0; row < 4; ++row) {
                    QStringList texts;
                    for (int column = 0; column < 4; ++column) {
                        texts << model->index(row, column, root).data().toString();
                        const int needs = list->fontMetrics().horizontalAdvance(texts.back());
                        if (column > 0 && needs > list->header()->sectionSize(column)) {
                            cutOff << texts.back();
                        }
                    }
                    // The name is the key and the other three columns are the value, so below
                    // index 0 is the size, 1 the kind and 2 the date.
                    rows[texts[0]] = texts.mid(1);
                }
                return cutOff.isEmpty();
            };
            QTRY_VERIFY_WITH_TIMEOUT(readRows(), 5000);
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        QVERIFY(!dialog.Execute());
        QVERIFY(answer.Answered());
        // The counts 35 and 1 are chosen for their grammar: Slovak needs bajtov for the first and
        // bajt for the second.
        QCOMPARE(rows.value("a.dat").value(0), QStringLiteral("35 bajtov"));
        QCOMPARE(rows.value("b.dat").value(0), QStringLiteral("2,71 MiB"));
        QCOMPARE(rows.value("c.dat").value(0), QStringLiteral("1 bajt"));
        QCOMPARE(rows.value("old.dat").value(0), QString());
        QCOMPARE(rows.value("old.dat").value(1), QStringLiteral("Priečinok"));
        const QString date =
            QLocale(QLocale::Slovak)
                .toString(QFileInfo(folder.filePath("a.dat")).lastModified(), QLocale::ShortFormat);
        QCOMPARE(rows.value("a.dat").value(2), date);
        for (const QStringList& row : rows) {
            QVERIFY2(!row.value(1).contains(QStringLiteral("unknown"), Qt::CaseInsensitive),
                     qPrintable(row.value(1)));
        }
        QVERIFY2(cutOff.isEmpty(), qPrintable(cutOff.join(QStringLiteral(", "))));
    }

    // The side panel of the file dialog shows each of its places whole: "Počítač" and the
    // home folder, here named as long as a user's may be, their icons and names.
    void fileDialogsSidePanelShowsItsPlacesWhole() {
        OpenWindow();
        TOpenDialog& dialog = FForm->OpenDialog;
        // RunPinned has set HOME to a temporary folder, so the home entry in the panel is that
        // folder, whatever account runs the tests.
        dialog.InitialDir = ToUtf8(QDir::homePath());
        dialog.Filter = "Binárne súbory (*.dat)|*.dat";
        dialog.Title = "Otvoriť súbor so zakódovaným textom";
        QStringList shown;
        QStringList cutOff;
        TModalAnswer answer([&](QWidget* modal) {
            auto* places = modal->findChild<QListView*>(QStringLiteral("sidebar"));
            QVERIFY(places);
            // The width of the panel is settled only when the dialog is laid out and shown, so
            // measuring has to wait for that.
            QVERIFY(QTest::qWaitForWindowExposed(modal));
            const QAbstractItemModel* model = places->model();
            QVERIFY(model->rowCount() >= 1);
            // The viewport is the part that shows entries, without the frame or a scroll bar; each
            // size hint compared with it covers the icon, the text and the margins around them.
            const int room = places->viewport()->width();
            for (int row = 0; row < model->rowCount(); ++row) {
                const QModelIndex index = model->index(row, 0);
                const QString name = index.data().toString();
                shown << name;
                const int needs = places->sizeHintForIndex(index).width();
                if (needs > room) {
                    cutOff << QStringLiteral("%1 needs %2 pixels, has %3")
                                  .arg(name)
                                  .arg(needs)
                                  .arg(room);
                }
            }
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        QVERIFY(!dialog.Execute());
        QVERIFY(answer.Answered());
        QVERIFY2(shown.contains(QStringLiteral("Počítač")), qPrintable(shown.join(", ")));
        QVERIFY2(cutOff.isEmpty(), qPrintable(cutOff.join(QStringLiteral("; "))));
    }

    void saveDialogDoesNotAskBeforeReplacing() {
        OpenWindow();
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile existing(folder.filePath("codes.dat"));
        // Opening for writing creates the file, so the name typed later already exists and a
        // dialog that asks before replacing would have reason to do so.
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        TSaveDialog& dialog = FForm->SaveDialog;
        dialog.InitialDir = ToUtf8(folder.path());
        dialog.Filter = "Binárne súbory (*.dat)|*.dat";
        dialog.Title = "Uložiť súbor so zakódovaným textom";
        TModalAnswer answer([&](QWidget* modal) {
            auto* files = qobject_cast<QFileDialog*>(modal);
            QVERIFY(files);
            QCOMPARE(files->acceptMode(), QFileDialog::AcceptSave);
            auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QTest::keyClicks(name, QStringLiteral("codes.dat"));
            QTest::keyClick(name, Qt::Key_Return);
        });
        // If a question did appear, nobody would answer it, as TModalAnswer has already used its
        // one answer. Its timeout would close the question and the file dialog, and Execute would
        // give false.
        QVERIFY(dialog.Execute());
        QVERIFY(answer.Answered());
        QCOMPARE(dialog.FileName, ToUtf8(QFileInfo(existing).absoluteFilePath()));
    }

    void messageDialog_data() {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("press");
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << int(TMsgDlgButtons::OK) << int(QMessageBox::Ok)
                            << int(TModalResult::OK);
        QTest::newRow("Yes") << int(TMsgDlgButtons::YesNo) << int(QMessageBox::Yes)
                             << int(TModalResult::Yes);
        QTest::newRow("No") << int(TMsgDlgButtons::YesNo) << int(QMessageBox::No)
                            << int(TModalResult::No);
        // NoButton is not a button to press here; it marks the row in which the test presses
        // Escape instead. Leaving the question that way must count as No.
        QTest::newRow("closed without an answer is No")
            << int(TMsgDlgButtons::YesNo) << int(QMessageBox::NoButton) << int(TModalResult::No);
    }

    void messageDialog() {
        QFETCH(int, buttons);
        QFETCH(int, press);
        QFETCH(int, result);
        OpenWindow();
        TSeenMessage seen;
        auto answer = press == QMessageBox::NoButton
                          ? std::function<void(QWidget*)>([&](QWidget* modal) {
                                // For this row only the buttons are recorded, so the title, text
                                // and icon are compared further down only when a button was
                                // pressed.
                                seen.Buttons = qobject_cast<QMessageBox*>(modal)->standardButtons();
                                QTest::keyClick(modal, Qt::Key_Escape);
                            })
                          : PressMessageButton(seen, QMessageBox::StandardButton(press));
        TModalAnswer modal(answer);
        const TModalResult pressed =
            MessageDlg(kApplicationTitle, "Súbor so zadaným názvom už existuje.",
                       TMsgDlgType::Information, TMsgDlgButtons(buttons));
        QVERIFY(modal.Answered());
        QCOMPARE(int(pressed), result);
        const QMessageBox::StandardButtons expected =
            TMsgDlgButtons(buttons) == TMsgDlgButtons::OK
                ? QMessageBox::StandardButtons(QMessageBox::Ok)
                : QMessageBox::Yes | QMessageBox::No;
        QCOMPARE(seen.Buttons, expected);
        if (press != QMessageBox::NoButton) {
            QCOMPARE(seen.Title, QStringLiteral("Huffmanovo kódovanie"));
            QCOMPARE(seen.Text, QStringLiteral("Súbor so zadaným názvom už existuje."));
            QCOMPARE(seen.Icon, QMessageBox::Information);
        }
    }

    void simpleMessageUnderTheApplicationTitle() {
        OpenWindow();
        TSeenMessage seen;
        TModalAnswer answer(PressMessageButton(seen, QMessageBox::Ok));
        // ShowMessage takes no title, so the one compared below has to come from the application.
        // The two spaces in the text check that it is shown unaltered.
        ShowMessage("Výpis OK. Trvanie:  00:00:01.500");
        QVERIFY(answer.Answered());
        QCOMPARE(seen.Title, QStringLiteral("Huffmanovo kódovanie"));
        QCOMPARE(seen.Text, QStringLiteral("Výpis OK. Trvanie:  00:00:01.500"));
        QCOMPARE(seen.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    // A command that runs out of memory says so in Slovak, not in the words of std::bad_alloc.
    void runningOutOfMemoryIsReportedInSlovak() {
        OpenWindow();
        TSeenMessage seen;
        TModalAnswer answer(PressMessageButton(seen, QMessageBox::Ok));
        // CallHandler must turn the exception into a message box and return normally; if it let
        // the exception through, the test would end here.
        CallHandler([] { throw std::bad_alloc(); });
        QVERIFY(answer.Answered());
        QCOMPARE(seen.Title, QStringLiteral("Huffmanovo kódovanie"));
        QCOMPARE(seen.Text, QStringLiteral("Na tento príkaz nestačí pamäť počítača."));
    }

    void dialogButtonsAreSlovak() {
        const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        // Without Qt's own Slovak file the standard buttons keep their English captions, which
        // says nothing about this program, so the test is skipped and not failed.
        if (!QFile::exists(translations + QStringLiteral("/qtbase_sk.qm"))) {
            QSKIP("Qt's Slovak translation (qt6-translations-l10n) is not installed");
        }
        OpenWindow();
        TSeenMessage seen;
        TModalAnswer answer(PressMessageButton(seen, QMessageBox::Yes));
        MessageDlg(kApplicationTitle, "?", TMsgDlgType::Information, TMsgDlgButtons::YesNo);
        QVERIFY(answer.Answered());
        // The ampersand marks a button's shortcut letter and is no part of the caption. Sorting
        // then makes the check independent of the order in which the platform lays out the
        // buttons; Nie comes first because N has a lower code than Á.
        seen.ButtonTexts.replaceInStrings(QStringLiteral("&"), QString());
        seen.ButtonTexts.sort();
        QCOMPARE(seen.ButtonTexts, QStringList({QStringLiteral("Nie"), QStringLiteral("Áno")}));
    }

    void closingTheWindowEndsTheEventLoop_data() {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("the exit button") << true;
        QTest::newRow("the title bar") << false;
    }

    void closingTheWindowEndsTheEventLoop() {
        QFETCH(bool, byButton);
        OpenWindow();
        // Text that was never saved is there on purpose: closing must not stop to ask about it.
        Control<TMemo>("MemoText")->SetText("unsaved text");
        // A timer of zero runs as soon as the event loop does. Closing the window before exec()
        // would not test anything, because there would be no running loop to end.
        QTimer::singleShot(0, this, [this, byButton] {
            if (byButton) {
                QTest::mouseClick(Control<TButton>("ButtonKoniec"), Qt::LeftButton);
            } else {
                // Closes through the native window, the way a click on the title bar arrives, and
                // not through the widget's own close().
                FForm->windowHandle()->close();
            }
        });
        // Should a question stop the closing, the loop is ended from here and the test fails.
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
        // exec() gives 0 when closing the last window ended the loop and 1 when the five-second
        // timer had to, so the value tells the two apart.
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!FForm->isVisible());
    }
};

int main(int argc, char* argv[]) {
    // One screen of a fixed size and density, large enough for the window, as under Xvfb.
    TPinnedOptions options;
    // Logical and base density are equal and the pixel ratio is 1, so nothing is scaled and the
    // geometry rows hold pixel for pixel. The 925 by 497 window fits the screen with room to
    // spare, which the centring test needs.
    options.Screens = R"({"screens": [{"name": "Test", "x": 0, "y": 0, "width": 1280,
                        "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    // The test object's class is passed as a template argument and not as an object, because
    // RunPinned may create it only after the environment is pinned and the application exists. The
    // result becomes the exit code: 0 when no check failed.
    return RunPinned<WindowTests>(argc, argv, options);
}

#include "WindowTests.moc"
