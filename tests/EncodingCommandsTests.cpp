// Tests of the coding workflow of the main window: the encoding command, the clearing command
// and the size labels, driven through the real widgets on the offscreen platform; of the
// timing text they show; and of how MemoText keeps its text exact through the user's edits. The
// user's answers to the modal message boxes come from a timer that runs inside each box's own event
// loop.
#include "ElapsedTime.h"
#include "Engine.h"
#include "MainUnit.h"
#include "WindowTestSupport.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The byte values of a listing, in order, each with how the box shows it.
using TShownBytes = std::vector<std::pair<int, std::string>>;

Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(TShownBytes)

namespace {

constexpr double kSecond = 1.0 / 86400;

// The labels as the window description starts them and as the handlers write them.
const QString kStartCaption = QStringLiteral("Veľkosť: 0 bajtov");
QString Size(int bytes) {
    return QStringLiteral("Velkosť: %1 bajtov").arg(bytes);
}

// U+FFFD, which the box shows for a byte that is no valid UTF-8 on its own.
const std::string kReplacement = "\xEF\xBF\xBD";

// What the test saw of one message box before pressing its button.
struct TSeenMessage {
    QString Title;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    // The title as the windowing system gets it; why the box is not over the main window, and
    // why its caption would be cut off (both empty when all is well).
    QString SystemTitle;
    QString Placement;
    QString CaptionCut;
};

// While it lives, answers every modal message box that opens: records it, lets the test look
// at the window through OnMessage while the box is up, and presses OK. A box that cannot be
// answered is closed after a few seconds, so a broken test fails instead of hanging.
class TMessageAnswers {
public:
    explicit TMessageAnswers(std::function<void(const TSeenMessage&)> onMessage = {})
        : OnMessage(std::move(onMessage)) {
        QObject::connect(&Timer, &QTimer::timeout, [this] { Poll(); });
        Timer.start(5);
    }

    std::vector<TSeenMessage> Seen;

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            return;
        }
        if (modal == Current.data()) {
            if (Clock.elapsed() > 5000) {
                modal->close();
            }
            return;
        }
        Current = modal;
        Clock.start();
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            Seen.push_back(
                {modal->windowTitle(), QStringLiteral("<no message box>"), {}, {}, {}, {}});
            modal->close();
            return;
        }
        Seen.push_back({box->windowTitle(), box->text(), box->icon(), SystemTitle(box),
                        NotOverMainWindow(box), CaptionCutOff(box)});
        if (OnMessage) {
            OnMessage(Seen.back());
        }
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            QTest::mouseClick(ok, Qt::LeftButton);
        }
    }

    std::function<void(const TSeenMessage&)> OnMessage;
    QTimer Timer;
    QPointer<QWidget> Current;
    QElapsedTimer Clock;
};

QStringList Texts(const std::vector<TSeenMessage>& seen) {
    QStringList texts;
    for (const TSeenMessage& message : seen) {
        texts << message.Text;
    }
    return texts;
}

// The seams' doubles. The tests' own versions of the engine and the clock call the real ones
// unless told to fail, and let a test look at the window at the moment they run.
int EncodeCalls = 0;
bool EncodeFails = false;
bool ListingFails = false;
std::function<void()> OnListing;
std::vector<double> ClockReadings;
std::function<void(int reading)> OnClock;

// The program's own coding, kept while the tests put theirs in its place.
const auto ProgramEncode = Engine::HuffmanEncode;

HuffUnit::TPackedCoding TestEncode(const std::string& text) {
    ++EncodeCalls;
    if (EncodeFails) {
        throw HuffUnit::EIntOverflow();
    }
    return ProgramEncode(text);
}

std::string TestListing(const HuffUnit::TAString& codes) {
    if (OnListing) {
        OnListing();
    }
    if (ListingFails) {
        throw HuffUnit::ERangeError();
    }
    return HuffUnit::CodesToText(codes);
}

// Gives the readings of ClockReadings in turn, then the last one again.
std::size_t ClockCalls = 0;
double TestClock() {
    const std::size_t i = ClockCalls++;
    if (OnClock) {
        OnClock(static_cast<int>(i));
    }
    if (ClockReadings.empty()) {
        return LocalClockNow();
    }
    return ClockReadings[std::min(i, ClockReadings.size() - 1)];
}

} // namespace

class EncodingCommandsTests : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TMainForm> FForm;

    // Types text into MemoText as the user would: '\n' is the Enter key, '\b' Backspace.
    void Type(const QString& text) {
        FForm->MemoText->setFocus();
        for (const QChar c : text) {
            if (c == QLatin1Char('\n')) {
                QTest::keyClick(FForm->MemoText, Qt::Key_Return);
            } else if (c == QLatin1Char('\b')) {
                QTest::keyClick(FForm->MemoText, Qt::Key_Backspace);
            } else if (c.unicode() < 0x80) {
                QTest::keyClicks(FForm->MemoText, QString(c));
            } else {
                // QTest knows key codes for ASCII only; a key that types c does the same.
                QTest::sendKeyEvent(QTest::Click, FForm->MemoText, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
            }
        }
    }

    void Encode() { QTest::mouseClick(FForm->ButtonZakoduj, Qt::LeftButton); }
    void Clear() { QTest::mouseClick(FForm->ButtonVymazat, Qt::LeftButton); }
    void SetTimings(bool on) {
        if (FForm->CheckBoxTrvanie->isChecked() != on) {
            QTest::mouseClick(FForm->CheckBoxTrvanie, Qt::LeftButton, {},
                              QPoint(4, FForm->CheckBoxTrvanie->height() / 2));
        }
        QCOMPARE(FForm->CheckBoxTrvanie->isChecked(), on);
    }

    // The window's state that a command may change.
    struct TState {
        std::string Text, Zakodovane, Kody, HuffBits;
        HuffUnit::TAString HuffCodes;
        QString TextV, ZakodovaneV;
        bool operator==(const TState& o) const {
            return Text == o.Text && Zakodovane == o.Zakodovane && Kody == o.Kody &&
                   HuffBits == o.HuffBits && HuffCodes == o.HuffCodes && TextV == o.TextV &&
                   ZakodovaneV == o.ZakodovaneV;
        }
    };
    TState State() const {
        return {FForm->MemoText->Text(),
                FForm->MemoZakodovane->Text(),
                FForm->MemoKody->Text(),
                Huff.Bits.Text(),
                Huff.Codes,
                FForm->LabelTextV->text(),
                FForm->LabelZakodovaneV->text()};
    }

private slots:
    void init() {
        Huff = HuffUnit::THuffK();
        Engine::HuffmanEncode = TestEncode;
        Engine::CodesToText = TestListing;
        ReadClock = TestClock;
        EncodeCalls = 0;
        EncodeFails = ListingFails = false;
        OnListing = nullptr;
        ClockReadings.clear();
        ClockCalls = 0;
        OnClock = nullptr;
        QVERIFY(OpenMainWindow(FForm));
    }

    void cleanup() {
        FForm.reset();
        MainForm = nullptr;
        Engine::HuffmanEncode = ProgramEncode;
        Engine::CodesToText = HuffUnit::CodesToText;
        ReadClock = LocalClockNow;
        OnListing = nullptr;
        OnClock = nullptr;
    }

    // The cursor while the coding and the filling of the boxes work, and while each timing
    // message stands: busy for a text of a megabyte, never under a message, and given back at
    // the end; a short text never changes it.
    void busyCursorWhileTheWorkLastsAndNeverUnderAMessage_data() {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<bool>("busy");
        QTest::newRow("a megabyte") << (1 << 20) << true;
        QTest::newRow("a byte short of it") << (1 << 20) - 1 << false;
    }
    void busyCursorWhileTheWorkLastsAndNeverUnderAMessage() {
        QFETCH(int, bytes);
        QFETCH(bool, busy);
        auto shape = [] {
            const QCursor* cursor = QGuiApplication::overrideCursor();
            return cursor == nullptr ? QStringLiteral("none")
                                     : QString::number(int(cursor->shape()));
        };
        const QString wait = QString::number(int(Qt::WaitCursor));
        QStringList seen;
        // The clock is read at the start and at the end of the coding, then of the filling.
        OnClock = [&](int) { seen << QStringLiteral("working ") + shape(); };
        TMessageAnswers answers(
            [&](const TSeenMessage&) { seen << QStringLiteral("message ") + shape(); });
        SetTimings(true);
        // Lines of 64 bytes with their CR LF, as the box counts them.
        std::string text;
        while (text.size() < std::size_t(bytes)) {
            text += std::string(62, 'a') + "\r\n";
        }
        text.erase(text.size() - 3, text.size() - std::size_t(bytes));
        FForm->MemoText->SetText(text);
        QCOMPARE(FForm->MemoText->Length(), bytes);
        Encode();
        const QString working = QStringLiteral("working ") + (busy ? wait : QStringLiteral("none"));
        const QString message = QStringLiteral("message none");
        QCOMPARE(seen, (QStringList{working, working, message, working, working, message}));
        QCOMPARE(shape(), QStringLiteral("none"));
    }

    // abracadabra coded end to end, with no message in between.
    void abracadabraShowsItsCodingAndSizes() {
        TMessageAnswers answers;
        Type(QStringLiteral("abracadabra"));
        Encode();

        QCOMPARE(FForm->MemoZakodovane->Text(), std::string("01011101100011010101110"));
        QCOMPARE(FForm->MemoKody->Text(), std::string("'a': 0\r\n"
                                                      "'b': 10\r\n"
                                                      "'c': 1100\r\n"
                                                      "'d': 1101\r\n"
                                                      "'r': 111"));
        QCOMPARE(FForm->MemoKody->document()->blockCount(), 5);
        QCOMPARE(FForm->LabelTextV->text(), Size(11));
        QCOMPARE(FForm->LabelZakodovaneV->text(), Size(2));
        QCOMPARE(Huff.Bits.Text(), std::string("01011101100011010101110"));
        // Held as the file stores it, eight bits a byte: a book's coding never takes a byte a bit.
        QVERIFY(Huff.Bits.Packed());
        QCOMPARE(*Huff.Bits.Packed(), std::string("\x5D\x8D\x5C"));
        QCOMPARE(Huff.Codes['r'], std::string("111"));
        QCOMPARE(HuffUnit::CountCodes(Huff.Codes), 5);
        QVERIFY2(answers.Seen.empty(), qPrintable(Texts(answers.Seen).join(" | ")));
    }

    // What the user types, '\n' being Enter and '\b' Backspace, and the size LabelTextV shows.
    void textSizeLabel_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("caption");
        QTest::newRow("a letter with an accent is two bytes") << QStringLiteral("á") << Size(2);
        QTest::newRow("a line break counts as CR LF") << QStringLiteral("a\nb") << Size(4);
        QTest::newRow("blank lines only") << QStringLiteral("\n\n\n") << Size(6);
        QTest::newRow("erased again reads zero with a plain l")
            << QStringLiteral("ab\b\b") << Size(0);
        QTest::newRow("backspace over a line break drops both bytes")
            << QStringLiteral("a\n\b\béb") << Size(3);
        QTest::newRow("never typed keeps the start caption") << QString() << kStartCaption;
    }
    void textSizeLabel() {
        QFETCH(QString, typed);
        QFETCH(QString, caption);
        Type(typed);
        QCOMPARE(FForm->LabelTextV->text(), caption);
    }

    // Characters in MemoZakodovane and the whole bytes LabelZakodovaneV counts of them.
    void bitStringSizeLabel_data() {
        QTest::addColumn<int>("bits");
        QTest::addColumn<QString>("caption");
        QTest::newRow("seven bits fill no byte") << 7 << Size(0);
        QTest::newRow("eight bits fill one") << 8 << Size(1);
        QTest::newRow("thirteen bits fill one") << 13 << Size(1);
        QTest::newRow("sixteen bits fill two") << 16 << Size(2);
        QTest::newRow("a remainder of seven is dropped") << 8007 << Size(1000);
    }
    void bitStringSizeLabel() {
        QFETCH(int, bits);
        QFETCH(QString, caption);
        FForm->MemoZakodovane->SetText(std::string(std::size_t(bits), '1'));
        QCOMPARE(FForm->LabelZakodovaneV->text(), caption);
        QCOMPARE(FForm->LabelTextV->text(), kStartCaption);
    }

    // Both timings from readings the test chooses: the first message comes up while the boxes
    // still show the previous coding, and the clock is read again only after it.
    void timingMessagesInTheirOrder() {
        Type(QStringLiteral("abc"));
        Encode();
        const TState before = State();
        Type(QStringLiteral("\bracadabra"));
        SetTimings(true);

        const double start = 46012.4;
        ClockReadings = {start, start + 1.5 * kSecond, start + 90 * kSecond,
                         start + 90.25 * kSecond};
        ClockCalls = 0;
        EncodeCalls = 0;
        std::vector<TState> atReading;
        std::vector<std::size_t> messagesAtReading;
        std::vector<int> encodeCallsAtReading;
        std::vector<TState> atMessage;
        std::unique_ptr<TMessageAnswers> answers;
        OnClock = [&](int) {
            atReading.push_back(State());
            messagesAtReading.push_back(answers->Seen.size());
            encodeCallsAtReading.push_back(EncodeCalls);
        };
        answers = std::make_unique<TMessageAnswers>(
            [&](const TSeenMessage&) { atMessage.push_back(State()); });
        Encode();

        QCOMPARE(Texts(answers->Seen),
                 QStringList({QStringLiteral("Huffmanovho kódovanie OK. Trvanie:  00:00:01.500"),
                              QStringLiteral("Výpis OK. Trvanie:  00:00:00.250")}));
        for (const TSeenMessage& message : answers->Seen) {
            QCOMPARE(message.Title, QStringLiteral("Huffmanovo kódovanie"));
        }
        QCOMPARE(ClockCalls, std::size_t(4));
        QCOMPARE(messagesAtReading, std::vector<std::size_t>({0, 0, 1, 1}));
        QCOMPARE(encodeCallsAtReading, std::vector<int>({0, 1, 1, 1}));

        const std::string bits = "01011101100011010101110";
        // Before coding: nothing changed yet.
        QCOMPARE(atReading[0].HuffBits, before.HuffBits);
        // After the copy into Huff, before the boxes.
        QCOMPARE(atReading[1].HuffBits, bits);
        QCOMPARE(atReading[1].Zakodovane, before.Zakodovane);
        // The first message: Huff is new, the boxes and their label still the old coding.
        QCOMPARE(atMessage[0].HuffBits, bits);
        QCOMPARE(atMessage[0].Zakodovane, before.Zakodovane);
        QCOMPARE(atMessage[0].Kody, before.Kody);
        QCOMPARE(atMessage[0].ZakodovaneV, before.ZakodovaneV);
        QCOMPARE(atReading[2].Zakodovane, before.Zakodovane);
        // The second timing ends with both boxes and the label filled.
        QCOMPARE(atReading[3].Zakodovane, bits);
        QCOMPARE(atReading[3].ZakodovaneV, Size(2));
        QCOMPARE(atReading[3].Kody, HuffUnit::CodesToText(Huff.Codes));
        QCOMPARE(atMessage[1].Zakodovane, bits);
    }

    // The check box is read again for the second message; here the listing step changes it.
    void checkBoxReadAtEachMessage_data() {
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("checked, then unchecked: only the first")
            << true << QStringList({QStringLiteral("Huffmanovho kódovanie OK. Trvanie:  ")});
        QTest::newRow("unchecked, then checked: only the second")
            << false << QStringList({QStringLiteral("Výpis OK. Trvanie:  ")});
    }
    void checkBoxReadAtEachMessage() {
        QFETCH(bool, checked);
        QFETCH(QStringList, messages);
        Type(QStringLiteral("abracadabra"));
        SetTimings(checked);
        OnListing = [this, checked] { FForm->CheckBoxTrvanie->setChecked(!checked); };
        TMessageAnswers answers;
        Encode();
        QCOMPARE(answers.Seen.size(), std::size_t(messages.size()));
        for (int i = 0; i < messages.size(); ++i) {
            QVERIFY2(answers.Seen[std::size_t(i)].Text.startsWith(messages[i]),
                     qPrintable(answers.Seen[std::size_t(i)].Text));
        }
    }

    // With the real clock the time of day shows in the locale's form (pinned to Slovak).
    void realClockGivesWellFormedTimes() {
        ReadClock = LocalClockNow;
        Type(QStringLiteral("abracadabra"));
        SetTimings(true);
        TMessageAnswers answers;
        Encode();
        const QRegularExpression time(QStringLiteral("^(Huffmanovho kódovanie|Výpis) OK\\. "
                                                     "Trvanie:  \\d\\d:\\d\\d:\\d\\d\\.\\d{3}$"));
        QCOMPARE(answers.Seen.size(), std::size_t(2));
        for (const TSeenMessage& message : answers.Seen) {
            QVERIFY2(time.match(message.Text).hasMatch(), qPrintable(message.Text));
        }
    }

    // Both messages open over the main window, centred on it with its icon, under the
    // application's title as the windowing system shows it, and wide enough for that title.
    void timingMessagesBelongToTheWindow() {
        Type(QStringLiteral("abracadabra"));
        SetTimings(true);
        TMessageAnswers answers;
        Encode();
        QCOMPARE(answers.Seen.size(), std::size_t(2));
        for (const TSeenMessage& message : answers.Seen) {
            QCOMPARE(message.SystemTitle, QStringLiteral("Huffmanovo kódovanie"));
            QCOMPARE(message.Placement, QString());
            QCOMPARE(message.CaptionCut, QString());
        }
    }

    // An empty box ends the command before anything: no coding, no clock, no message.
    void emptyTextDoesNothing() {
        Type(QStringLiteral("abc"));
        Encode();
        FForm->MemoText->selectAll();
        QTest::keyClick(FForm->MemoText, Qt::Key_Delete);
        SetTimings(true);
        const TState before = State();
        EncodeCalls = 0;
        ClockCalls = 0;
        TMessageAnswers answers;
        Encode();
        QTest::qWait(50);
        QVERIFY(answers.Seen.empty());
        QCOMPARE(EncodeCalls, 0);
        QCOMPARE(ClockCalls, std::size_t(0));
        QVERIFY(State() == before);
        QCOMPARE(before.Text, std::string());
        QVERIFY(!before.HuffBits.empty());
        QCOMPARE(before.Zakodovane, before.HuffBits);
    }

    // Coding the same text again sets the same texts: no change event, yet both messages.
    void sameTextTwiceRaisesNoChange() {
        Type(QStringLiteral("abracadabra"));
        SetTimings(true);
        TMessageAnswers answers;
        Encode();
        QCOMPARE(answers.Seen.size(), std::size_t(2));
        int changes = 0;
        connect(FForm->MemoZakodovane, &TBitView::Change, this, [&changes] { ++changes; });
        FForm->LabelZakodovaneV->setText(QStringLiteral("marker"));
        const std::string listing = FForm->MemoKody->Text();
        Encode();
        QCOMPARE(answers.Seen.size(), std::size_t(4));
        QVERIFY(answers.Seen[2].Text.startsWith(QStringLiteral("Huffmanovho kódovanie OK.")));
        QVERIFY(answers.Seen[3].Text.startsWith(QStringLiteral("Výpis OK.")));
        QCOMPARE(changes, 0);
        QCOMPARE(FForm->LabelZakodovaneV->text(), QStringLiteral("marker"));
        QCOMPARE(FForm->MemoKody->Text(), listing);
    }

    // Editing after a coding touches only the text and its label.
    void editingAfterCodingLeavesTheCoding() {
        Type(QStringLiteral("abracadabra"));
        Encode();
        const TState coded = State();
        Type(QStringLiteral("\nxyz"));
        const TState edited = State();
        QCOMPARE(edited.Text, std::string("abracadabra\r\nxyz"));
        QCOMPARE(edited.TextV, Size(16));
        QCOMPARE(edited.Zakodovane, coded.Zakodovane);
        QCOMPARE(edited.ZakodovaneV, coded.ZakodovaneV);
        QCOMPARE(edited.Kody, coded.Kody);
        QCOMPARE(edited.HuffBits, coded.HuffBits);
        QVERIFY(edited.HuffCodes == coded.HuffCodes);
    }

    // Clearing in its states: the labels that changed read zero with l, the others keep ľ;
    // Codes and the check box stay.
    void clearing_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("coded");
        QTest::addColumn<QString>("textCaption");
        QTest::addColumn<QString>("bitsCaption");
        QTest::newRow("all empty changes nothing visible")
            << QString() << false << kStartCaption << kStartCaption;
        QTest::newRow("typed only") << QStringLiteral("x") << false << Size(0) << kStartCaption;
        QTest::newRow("after a coding")
            << QStringLiteral("abracadabra") << true << Size(0) << Size(0);
    }
    void clearing() {
        QFETCH(QString, typed);
        QFETCH(bool, coded);
        QFETCH(QString, textCaption);
        QFETCH(QString, bitsCaption);
        Type(typed);
        SetTimings(true);
        TMessageAnswers answers;
        if (coded) {
            Encode();
        }
        const HuffUnit::TAString codes = Huff.Codes;
        const std::size_t messages = answers.Seen.size();
        Clear();
        QCOMPARE(answers.Seen.size(), messages);
        QCOMPARE(FForm->MemoText->Text(), std::string());
        QCOMPARE(FForm->MemoZakodovane->Text(), std::string());
        QCOMPARE(FForm->MemoKody->Text(), std::string());
        QCOMPARE(FForm->LabelTextV->text(), textCaption);
        QCOMPARE(FForm->LabelZakodovaneV->text(), bitsCaption);
        QCOMPARE(Huff.Bits.Text(), std::string());
        QVERIFY(Huff.Codes == codes);
        QCOMPARE(HuffUnit::CountCodes(Huff.Codes), coded ? 5 : 0);
        QVERIFY(FForm->CheckBoxTrvanie->isChecked());
    }

    // The engine made to fail: in the coding nothing changes; in the listing Huff and the
    // bit-string box are already new and the listing box keeps the old one.
    void engineFailures_data() {
        QTest::addColumn<bool>("inListing");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("coding fails: nothing changes")
            << false << QStringList({QStringLiteral("Arithmetic overflow")});
        QTest::newRow("listing fails: Huff and bit string new, listing old")
            << true
            << QStringList({QStringLiteral("Huffmanovho kódovanie OK. Trvanie:  00:00:00.000"),
                            QStringLiteral("Range check error")});
    }
    void engineFailures() {
        QFETCH(bool, inListing);
        QFETCH(QStringList, messages);
        ClockReadings = {46012.4};
        Type(QStringLiteral("abc"));
        Encode();
        Type(QStringLiteral("\bracadabra"));
        SetTimings(true);
        const TState before = State();
        EncodeFails = !inListing;
        ListingFails = inListing;
        TMessageAnswers answers;
        Encode();

        QCOMPARE(Texts(answers.Seen), messages);
        QCOMPARE(answers.Seen.back().Icon, QMessageBox::Critical);
        const TState after = State();
        QCOMPARE(after.Text, before.Text);
        QCOMPARE(after.TextV, before.TextV);
        QCOMPARE(after.Kody, before.Kody);
        if (inListing) {
            QCOMPARE(after.HuffBits, std::string("01011101100011010101110"));
            QCOMPARE(after.Zakodovane, after.HuffBits);
            QCOMPARE(after.ZakodovaneV, Size(2));
        } else {
            QVERIFY(after == before);
        }

        // The window goes on: the next coding works.
        EncodeFails = ListingFails = false;
        answers.Seen.clear();
        Encode();
        QCOMPARE(answers.Seen.size(), std::size_t(2));
        QCOMPARE(FForm->MemoKody->Text(), HuffUnit::CodesToText(Huff.Codes));
    }

    // What the learner's windows are handed after an engine failure: the facts of the coding
    // Huff holds, the new one when only the listing failed, the old one when the coding did,
    // and no change told, as the boxes that keep what they show.
    void engineFailuresLeaveTheFactsOfHuff_data() {
        QTest::addColumn<bool>("inListing");
        QTest::addColumn<QString>("coded");
        QTest::newRow("coding fails: the old coding's") << false << QStringLiteral("abc");
        QTest::newRow("listing fails: the new coding's") << true << QStringLiteral("abracadabra");
    }
    void engineFailuresLeaveTheFactsOfHuff() {
        QFETCH(bool, inListing);
        QFETCH(QString, coded);
        Type(QStringLiteral("abc"));
        Encode();
        Type(QStringLiteral("\bracadabra"));
        int changes = 0;
        connect(&FForm->CurrentCoding, &TCurrentCoding::Changed, this, [&changes] { ++changes; });
        EncodeFails = !inListing;
        ListingFails = inListing;
        {
            TMessageAnswers answers;
            Encode();
            QVERIFY(!answers.Seen.empty());
        }
        EncodeFails = ListingFails = false;
        QCOMPARE(changes, 0);
        const TCodedText& facts = FForm->CurrentCoding.Text();
        HuffUnit::TFrequencies counts{};
        HuffUnit::CountFrequencies(coded.toStdString(), counts);
        QVERIFY(facts.Counts == counts);
        QCOMPARE(facts.Bytes, static_cast<std::int64_t>(coded.size()));
        QCOMPARE(&FForm->CurrentCoding.Bits(), &Huff.Bits.Text());
    }

    // The listing shows raw bytes: a line-break byte breaks its entry's line, and a byte of a
    // multi-byte character shows as the replacement character, while the box's text keeps the
    // byte itself. Each row gives what is typed and, in order, the byte values listed with how
    // the box shows each.
    void listingShowsRawBytes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<TShownBytes>("shown");
        QTest::addColumn<int>("lines");
        QTest::newRow("LF and CR entries span two lines")
            << QStringLiteral("a\nb")
            << TShownBytes{{10, "\r\n"}, {13, "\r\n"}, {'a', "a"}, {'b', "b"}} << 6;
        QTest::newRow("blank lines only are coded too")
            << QStringLiteral("\n\n") << TShownBytes{{10, "\r\n"}, {13, "\r\n"}} << 4;
        QTest::newRow("the bytes of á each show as U+FFFD")
            << QStringLiteral("á") << TShownBytes{{0xA1, kReplacement}, {0xC3, kReplacement}} << 2;
    }
    void listingShowsRawBytes() {
        QFETCH(QString, typed);
        QFETCH(TShownBytes, shown);
        QFETCH(int, lines);
        Type(typed);
        Encode();
        std::string expected;
        for (const auto& [byte, text] : shown) {
            QVERIFY(!Huff.Codes[std::size_t(byte)].empty());
            expected +=
                (expected.empty() ? "'" : "\r\n'") + text + "': " + Huff.Codes[std::size_t(byte)];
        }
        QCOMPARE(HuffUnit::CountCodes(Huff.Codes), int(shown.size()));
        QString seen = FForm->MemoKody->document()->toPlainText();
        seen.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        QCOMPARE(ToUtf8(seen), expected);
        QCOMPARE(FForm->MemoKody->Text(), NormalizeLineBreaks(HuffUnit::CodesToText(Huff.Codes)));
        QCOMPARE(FForm->MemoKody->document()->blockCount(), lines);
        QCOMPARE(Huff.Bits.Text(), HuffUnit::HuffmanEncode(FForm->MemoText->Text()).Bits);
        QCOMPARE(FForm->MemoZakodovane->Text(), Huff.Bits.Text());
    }
};

// MemoText keeps its text up to date from each edit instead of reading the whole document;
// these check that the text stays exact, and that Change() is raised exactly for the edits
// that change it.
class MemoEditTests : public QObject {
    Q_OBJECT

private:
    // The document read afresh, the slow way, character by character: block separators as CR
    // LF, and a U+2028 as CR LF too (a line break inside a block) unless it is marked as the
    // U+2028 or U+2029 it stands for; a marked U+FFFD is the frame marker it stands for.
    static std::string Fresh(const TMemo& memo) {
        QString out;
        for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
            if (block != memo.document()->begin()) {
                out += QStringLiteral("\r\n");
            }
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const QVariant mark = fragment.charFormat().property(QTextFormat::UserProperty + 1);
                for (const QChar c : fragment.text()) {
                    const bool standsIn = mark.isValid() &&
                                          (c == QChar(QChar::LineSeparator) ||
                                           c == QChar(QChar::ReplacementCharacter)) &&
                                          (mark.toUInt() == 0x2028 || mark.toUInt() == 0x2029) ==
                                              (c == QChar(QChar::LineSeparator));
                    if (standsIn) {
                        out += QChar(static_cast<char16_t>(mark.toUInt()));
                    } else if (c == QChar(QChar::LineSeparator)) {
                        out += QStringLiteral("\r\n");
                    } else {
                        out += c;
                    }
                }
            }
        }
        return ToUtf8(out);
    }

    static void Place(TMemo& memo, int position, int anchor = -1) {
        QTextCursor cursor = memo.textCursor();
        cursor.setPosition(anchor < 0 ? position : anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        memo.setTextCursor(cursor);
    }

private slots:
    // Each row: the text set, the caret's position, the keys typed ('\n' Enter, '\b'
    // Backspace, '\x7f' Delete) and the text that results.
    void keysAtAPlace_data() {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<std::string>("result");
        QTest::newRow("typing at the start of the second line")
            << std::string("a\r\nb") << 2 << QStringLiteral("x") << std::string("a\r\nxb");
        QTest::newRow("Enter in the middle of a line")
            << std::string("abcd") << 2 << QStringLiteral("\n") << std::string("ab\r\ncd");
        QTest::newRow("Backspace joins two lines")
            << std::string("ab\r\ncd") << 3 << QStringLiteral("\b") << std::string("abcd");
        QTest::newRow("Delete at the end of the first line joins them")
            << std::string("ab\r\ncd") << 2 << QStringLiteral("\x7f") << std::string("abcd");
        QTest::newRow("typing after a kept paragraph separator") << std::string("a\xE2\x80\xA9"
                                                                                "b")
                                                                 << 3 << QStringLiteral("x")
                                                                 << std::string("a\xE2\x80\xA9"
                                                                                "bx");
        QTest::newRow("Backspace removes a kept paragraph separator")
            << std::string("a\xE2\x80\xA9"
                           "b")
            << 2 << QStringLiteral("\b") << std::string("ab");
        QTest::newRow("Enter after a character outside the BMP")
            << std::string("\xF0\x9F\x98\x80z") << 2 << QStringLiteral("\n")
            << std::string("\xF0\x9F\x98\x80\r\nz");
        QTest::newRow("Backspace removes a whole character outside the BMP")
            << std::string("a\xF0\x9F\x98\x80") << 3 << QStringLiteral("\b") << std::string("a");
        QTest::newRow("typing at the very start of several lines")
            << std::string("\r\n\r\nq") << 0 << QStringLiteral("é") << std::string("é\r\n\r\nq");
        QTest::newRow("typing into an empty last line")
            << std::string("ab\r\n") << 3 << QStringLiteral("c\n") << std::string("ab\r\nc\r\n");
    }
    void keysAtAPlace() {
        QFETCH(std::string, text);
        QFETCH(int, caret);
        QFETCH(QString, keys);
        QFETCH(std::string, result);
        TMemo memo;
        memo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&memo));
        memo.SetText(text);
        int changes = 0;
        connect(&memo, &TMemo::Change, this, [&changes] { ++changes; });
        Place(memo, caret);
        for (const QChar c : keys) {
            if (c == QLatin1Char('\n')) {
                QTest::keyClick(&memo, Qt::Key_Return);
            } else if (c == QLatin1Char('\b')) {
                QTest::keyClick(&memo, Qt::Key_Backspace);
            } else if (c == QChar(0x7f)) {
                QTest::keyClick(&memo, Qt::Key_Delete);
            } else {
                QTest::sendKeyEvent(QTest::Click, &memo, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
            }
        }
        QCOMPARE(memo.Text(), result);
        QCOMPARE(memo.Length(), result.size());
        QCOMPARE(changes, int(keys.size()));
    }

    // A long run of mixed edits from a fixed seed: keys, pastes of several lines, removed
    // selections, select-all, undo and redo. After each, the text is what the document holds,
    // and Change() came once when it changed and not at all when it did not. A book-sized text
    // is set with many lines to a block, and edits there cross lines inside blocks as well.
    void randomEditsKeepTheTextExact_data() {
        QTest::addColumn<std::string>("text");
        QTest::newRow("a few lines")
            << std::string("first line\r\nsecond \xC3\xA1 line\r\n\r\nlast");
        std::string book;
        for (int line = 0; line < 6000; ++line) {
            book += "line " + std::to_string(line) +
                    (line % 7 == 0 ? " \xE2\x80\xA8 " : " \xC3\xA1") +
                    (line % 11 == 0 ? "\r\n\r\n" : "\r\n");
        }
        QTest::newRow("a book, many lines to a block") << book;
    }

    void randomEditsKeepTheTextExact() {
        QFETCH(std::string, text);
        TMemo memo;
        memo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&memo));
        memo.SetText(text);
        QCOMPARE(memo.Text(), text);
        QCOMPARE(Fresh(memo), text);
        if (text.size() > 65536) {
            QVERIFY(memo.document()->blockCount() < 1000);
        }
        int changes = 0;
        connect(&memo, &TMemo::Change, this, [&changes] { ++changes; });
        const QStringList pieces = {
            QStringLiteral("x"),          QStringLiteral("\n"),
            QStringLiteral("\r\n"),       QStringLiteral("\r"),
            QStringLiteral("á€"),         QString::fromUtf8("\xF0\x9F\x98\x80"),
            QStringLiteral("two\nlines"), QStringLiteral("\u2028\u00A0\t"),
            QStringLiteral("\n\nend\n")};
        int expected = 0;
        std::uint32_t seed = 12345;
        const auto next = [&seed](std::uint32_t n) {
            seed = seed * 1664525u + 1013904223u;
            return (seed >> 8) % n;
        };
        for (int step = 0; step < 600; ++step) {
            const std::string before = memo.Text();
            const int length = memo.document()->characterCount() - 1;
            // Mostly near the start, where the book's blocks are short enough to check fast.
            const int at = int(next(std::uint32_t(std::min(length, 4000) + 1)));
            switch (next(8)) {
            case 0:
                Place(memo, at);
                QTest::keyClick(&memo, Qt::Key_Backspace);
                break;
            case 1:
                Place(memo, at);
                QTest::keyClick(&memo, Qt::Key_Delete);
                break;
            case 2:
                Place(memo, at);
                QTest::keyClick(&memo, Qt::Key_Return);
                break;
            case 3:
                Place(memo, at, int(next(std::uint32_t(length + 1))));
                memo.textCursor().removeSelectedText();
                break;
            case 4:
                Place(memo, at, next(2) ? at : int(next(std::uint32_t(length + 1))));
                memo.insertPlainText(pieces[int(next(std::uint32_t(pieces.size())))]);
                break;
            case 5:
                memo.undo();
                break;
            case 6:
                memo.redo();
                break;
            default:
                if (next(20) == 0) {
                    memo.selectAll();
                }
                Place(memo, memo.textCursor().position());
                QTest::keyClicks(&memo, QStringLiteral("ab"));
                break;
            }
            const std::string fresh = Fresh(memo);
            QCOMPARE(memo.Text(), fresh);
            QCOMPARE(memo.Length(), fresh.size());
            // Typing "ab" is two edits; every other step is at most one.
            if (fresh != before) {
                QVERIFY2(changes > expected, qPrintable(QString::number(step)));
                expected = changes;
            } else {
                QCOMPARE(changes, expected);
            }
        }
    }
};

// The timing text on its own.
class ElapsedTimeTests : public QObject {
    Q_OBJECT

private slots:
    void elapsedTimeText_data() {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<std::string>("separator");
        QTest::addColumn<std::string>("text");
        const double day = 46012.4; // a time of day in 2025, as the clock gives it
        QTest::newRow("no time") << day << day << std::string(":") << std::string("00:00:00.000");
        QTest::newRow("one and a half seconds")
            << day << day + 1.5 * kSecond << std::string(":") << std::string("00:00:01.500");
        QTest::newRow("every field") << day << day + (3600 + 2 * 60 + 3.004) * kSecond
                                     << std::string(":") << std::string("01:02:03.004");
        QTest::newRow("rounds down below half a millisecond")
            << day << day + 1.2344 * kSecond << std::string(":") << std::string("00:00:01.234");
        QTest::newRow("rounds up above half a millisecond")
            << day << day + 1.2346 * kSecond << std::string(":") << std::string("00:00:01.235");
        QTest::newRow("last millisecond of a day")
            << day << day + 86399.999 * kSecond << std::string(":") << std::string("23:59:59.999");
        QTest::newRow("whole days are dropped")
            << day << day + 3 + 61.25 * kSecond << std::string(":") << std::string("00:01:01.250");
        QTest::newRow("rounding up to a whole day drops it")
            << 0.0 << 86399.9996 * kSecond << std::string(":") << std::string("00:00:00.000");
        QTest::newRow("clock set back shows the absolute value")
            << day << day - 1.5 * kSecond << std::string(":") << std::string("00:00:01.500");
        QTest::newRow("set back by more than a day")
            << day << day - 2 - 4 * kSecond << std::string(":") << std::string("00:00:04.000");
        QTest::newRow("the locale's separator")
            << day << day + 3723.5 * kSecond << std::string(".") << std::string("01.02.03.500");
        QTest::newRow("a separator of several bytes")
            << day << day + 3723.5 * kSecond << std::string("∶") << std::string("01∶02∶03.500");
    }
    void elapsedTimeText() {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(std::string, separator);
        QFETCH(std::string, text);
        QCOMPARE(ElapsedTimeText(start, end, separator), text);
    }

    void timeSeparatorOf_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<std::string>("separator");
        QTest::newRow("colon") << QStringLiteral("HH:mm:ss") << std::string(":");
        QTest::newRow("full stop") << QStringLiteral("H.mm") << std::string(".");
        QTest::newRow("day period first") << QStringLiteral("AP h:mm") << std::string(":");
        QTest::newRow("not the first non-letter, the one after the hours")
            << QStringLiteral("a h.mm") << std::string(".");
        QTest::newRow("quoted text after the hours gives none")
            << QStringLiteral("HH'h'mm") << std::string(":");
        QTest::newRow("letters right after the hours give none")
            << QStringLiteral("HHmm") << std::string(":");
        QTest::newRow("no hours") << QStringLiteral("mm.ss") << std::string(":");
        QTest::newRow("empty format") << QString() << std::string(":");
    }
    void timeSeparatorOf() {
        QFETCH(QString, format);
        QFETCH(std::string, separator);
        QCOMPARE(TimeSeparatorOf(format), separator);
    }

    // The readings count days from 30 December 1899 with the time of day as the fraction.
    void localClockCountsDays() {
        const QDateTime before = QDateTime::currentDateTime();
        const double reading = LocalClockNow();
        const QDateTime after = QDateTime::currentDateTime();
        const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0));
        const auto days = [&epoch](const QDateTime& t) {
            return double(epoch.date().daysTo(t.date())) + t.time().msecsSinceStartOfDay() / 864e5;
        };
        QVERIFY2(days(before) <= reading && reading <= days(after),
                 qPrintable(QString::number(reading, 'f', 9)));
        QVERIFY(reading > 45000);
    }
};

int main(int argc, char* argv[]) {
    // Slovak regional settings, whatever the machine's: their time separator is ':'.
    qputenv("LC_ALL", "sk_SK.UTF-8");
    qputenv("LANG", "sk_SK.UTF-8");
    qputenv("LANGUAGE", "sk");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // A private runtime and temporary folder, removed at the end.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        return 1;
    }
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.path()));
    qputenv("TMPDIR", QFile::encodeName(folder.path()));
    TApplication application(argc, argv);
    application.SetTitle(kApplicationTitle);
    int failed = 0;
    {
        ElapsedTimeTests tests;
        failed += QTest::qExec(&tests, argc, argv);
    }
    {
        MemoEditTests tests;
        failed += QTest::qExec(&tests, argc, argv);
    }
    {
        EncodingCommandsTests tests;
        failed += QTest::qExec(&tests, argc, argv);
    }
    return failed == 0 ? 0 : 1;
}

#include "EncodingCommandsTests.moc"
