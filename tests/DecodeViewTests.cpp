// Tests of the tree window's modes "Dekódovanie po krokoch" and "Súbor .dat" through the main
// window, on the offscreen platform: they code texts and open encoded files, click the modes'
// buttons, bits and bytes, press the keys, and read the labels, the decoded text, the lit tree
// and the summary.
#include "BitStrip.h"
#include "DatView.h"
#include "DecodePlayer.h"
#include "HexView.h"
#include "MainUnit.h"
#include "TreeUnit.h"
#include "TreeView.h"
#include "TreeWindow.h"
#include "WindowTestSupport.h"

#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// abracadabra's walk: after each bit read, the node reached (pre-order: 0 root, 1 a, 2 '1',
// 3 b, 4 '11', 5 '110', 6 c, 7 d, 8 r) and the text decoded so far.
const int kAbraNodes[23] = {1, 2, 3, 2, 4, 8, 1, 2, 4, 5, 6, 1, 2, 4, 5, 7, 1, 2, 3, 2, 4, 8, 1};
const int kAbraDecoded[23] = {1, 1, 2, 2, 2, 3, 4, 4, 4, 4,  5, 6,
                              6, 6, 6, 7, 8, 8, 9, 9, 9, 10, 11};

// The page's introduction of the bytes a save writes.
QString WrittenIntro() {
    return QStringLiteral("Bajty súboru, ktorý zapíše „Ulož zakódovaný text“: vľavo pozícia, v "
                          "strede bajty šestnástkovo, vpravo ich znaky. Farba udáva pole súboru.");
}

} // namespace

class DecodeViewTests : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> FForm;
    std::unique_ptr<QTemporaryDir> FFolder;

    void Code(const std::string& text) { CodeText(*FForm, text); }

    void Open(const QByteArray& bytes) {
        OpenFile(*FForm, FFolder->path() + QStringLiteral("/t.dat"), bytes);
    }

    // The tree window by Ctrl+T, showing the decoding mode.
    TDecodePlayer* Player() {
        FForm->activateWindow();
        if (!QTest::qWaitForWindowActive(FForm.get())) {
            return nullptr;
        }
        QTest::keyClick(FForm->MemoText, Qt::Key_T, Qt::ControlModifier);
        if (!TreeForm || !QTest::qWaitForWindowExposed(TreeForm)) {
            return nullptr;
        }
        TreeForm->TabRezimy->setCurrentWidget(TreeForm->DecodePlayer());
        TreeForm->activateWindow();
        (void)QTest::qWaitForWindowActive(TreeForm);
        return TreeForm->DecodePlayer();
    }

    // Ctrl+T in the main window: the tree window opens on the page it showed last.
    bool CtrlT() {
        FForm->activateWindow();
        if (!QTest::qWaitForWindowActive(FForm.get())) {
            return false;
        }
        QTest::keyClick(FForm->MemoText, Qt::Key_T, Qt::ControlModifier);
        return TreeForm && QTest::qWaitForWindowExposed(TreeForm);
    }

    TDatView* DatView() {
        if (!Player()) {
            return nullptr;
        }
        TreeForm->TabRezimy->setCurrentWidget(TreeForm->DatView());
        return TreeForm->DatView();
    }

    // The pointer moved over a byte of the file view, as the windowing system reports it
    // (QTest::mouseMove only moves the cursor, which the offscreen platform does not report).
    static void PointAt(TDatView* view, int offset) {
        QWidget* viewport = view->ViewHex->viewport();
        const QPoint at = view->ViewHex->ByteRect(static_cast<std::uint64_t>(offset)).center();
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }

    static QString Decoded(const TDecodePlayer* player) {
        return player->MemoDekodovane->toPlainText();
    }

    // The lit edges of the player's tree, by child node.
    static std::vector<int> LitEdges(const TDecodePlayer* player) {
        std::vector<int> lit;
        for (int i = 0; i < player->Scene().NodeCount(); ++i) {
            if (player->Scene().IsEdgeLit(i)) {
                lit.push_back(i);
            }
        }
        return lit;
    }

private slots:
    void init() {
        Huff = HuffUnit::THuffK();
        FFolder = std::make_unique<QTemporaryDir>();
        QVERIFY(FFolder->isValid());
        QVERIFY(OpenMainWindow(FForm));
    }

    void cleanup() {
        CloseMainWindow(FForm);
        QVERIFY(!TreeForm);
        FFolder.reset();
    }

    // Every bit forward with Ďalej, then every bit back with Späť: the node reached is lit at
    // the end of its path, and the text grows and shrinks code by code.
    void stepsAbracadabraBitByBit() {
        Code("abracadabra");
        TDecodePlayer* player = Player();
        QVERIFY(player);
        QCOMPARE(player->Position(), std::size_t{0});
        QCOMPARE(Decoded(player), QString());
        QVERIFY(!player->ButtonSpat->isEnabled());
        const QString text = QStringLiteral("abracadabra");
        const auto expectAt = [&](int read) {
            QCOMPARE(player->Position(), static_cast<std::size_t>(read));
            QCOMPARE(Decoded(player), read == 0 ? QString() : text.left(kAbraDecoded[read - 1]));
            QCOMPARE(player->LabelKrok->text().left(player->LabelKrok->text().indexOf(',')),
                     QStringLiteral("Bit %1 z 23").arg(read));
            if (read > 0) {
                const int node = kAbraNodes[read - 1];
                QVERIFY(player->Scene().IsEdgeLit(node));
                QVERIFY(player->Scene().IsLit(node));
                QCOMPARE(player->Scene().Marked(), node);
                QCOMPARE(static_cast<int>(LitEdges(player).size()),
                         static_cast<int>(TreeForm->Tree().Nodes[node].Code.size()));
            } else {
                QVERIFY(LitEdges(player).empty());
            }
        };
        for (int read = 1; read <= 23; ++read) {
            QTest::mouseClick(player->ButtonDalej, Qt::LeftButton);
            expectAt(read);
        }
        QVERIFY(!player->ButtonDalej->isEnabled());
        QCOMPARE(player->LabelVeta->text(),
                 QStringLiteral(
                     "Prečítaný bit 0 dokončil kód 0: znak a sa pripíše k dekódovanému textu a "
                     "čítanie sa vráti ku koreňu."));
        for (int read = 22; read >= 0; --read) {
            QTest::mouseClick(player->ButtonSpat, Qt::LeftButton);
            expectAt(read);
        }
        // The keys click the same buttons: End, Left, Home, Right.
        QTest::keyClick(TreeForm, Qt::Key_End);
        expectAt(23);
        QTest::keyClick(TreeForm, Qt::Key_Left);
        expectAt(22);
        QTest::keyClick(TreeForm, Qt::Key_Home);
        expectAt(0);
        QTest::keyClick(TreeForm, Qt::Key_Right);
        expectAt(1);
    }

    // Space plays and pauses wherever the keyboard is on the page, the timeline's button just
    // clicked included, but still changes the focused radio button, whose own key it is.
    void spacePlaysAnywhereOnThePage() {
        Code("abracadabra");
        TDecodePlayer* player = Player();
        QVERIFY(player);
        player->RadioKod->setFocus();
        QTest::keyClick(player->RadioKod, Qt::Key_Space);
        QVERIFY(player->RadioKod->isChecked());
        QVERIFY(!player->Playing());
        player->RadioBit->setChecked(true);
        QWidget* const places[] = {player->ButtonDalej,    player->ButtonSpat,
                                   player->ButtonPrehrat,  player->ComboRychlost,
                                   player->MemoDekodovane, player->ViewDekodovanie};
        for (QWidget* place : places) {
            QTest::mouseClick(player->ButtonDalej, Qt::LeftButton);
            const std::size_t before = player->Position();
            place->setFocus();
            QTest::keyClick(place, Qt::Key_Space);
            QVERIFY2(player->Playing(), qPrintable(place->objectName()));
            QTest::keyClick(place, Qt::Key_Space);
            QVERIFY2(!player->Playing(), qPrintable(place->objectName()));
            // Neither press was a click of the focused button as well.
            QVERIFY2(player->Position() == before, qPrintable(place->objectName()));
            player->ShowPosition(0);
        }
    }

    // The step's label grows with a book's numbers without widening the window.
    void aLongBitStringKeepsTheWindowsWidth() {
        std::string text;
        for (int i = 0; i < 300000; ++i) {
            text += static_cast<char>('a' + i % 7 + (i % 11 == 0 ? 10 : 0));
        }
        Code(text);
        TDecodePlayer* player = Player();
        QVERIFY(player);
        const int width = TreeForm->width();
        QTest::mouseClick(player->ButtonKoniec, Qt::LeftButton);
        // The numbers grouped as the other pages write them.
        const QLocale slovak(QLocale::Slovak, QLocale::Slovakia);
        const QString total =
            slovak.toString(static_cast<qlonglong>(HuffUnit::HuffmanEncode(text).Bits.size()));
        QVERIFY(total.contains(slovak.groupSeparator()));
        QVERIFY2(player->LabelKrok->text().startsWith(QStringLiteral("Bit ") + total +
                                                      QStringLiteral(" z ") + total + ','),
                 qPrintable(player->LabelKrok->text()));
        QCoreApplication::processEvents();
        QCOMPARE(TreeForm->width(), width);
    }

    void stepsAbracadabraCodeByCode() {
        Code("abracadabra");
        TDecodePlayer* player = Player();
        QVERIFY(player);
        QTest::mouseClick(player->RadioKod, Qt::LeftButton);
        QVERIFY(player->RadioKod->isChecked());
        const std::size_t ends[] = {1, 3, 6, 7, 11, 12, 16, 17, 19, 22, 23};
        const QString text = QStringLiteral("abracadabra");
        for (int k = 0; k < 11; ++k) {
            QTest::mouseClick(player->ButtonDalej, Qt::LeftButton);
            QCOMPARE(player->Position(), ends[k]);
            QCOMPARE(Decoded(player), text.left(k + 1));
            QVERIFY(TreeForm->Tree().Nodes[player->Scene().Marked()].IsLeaf);
        }
        for (int k = 9; k >= -1; --k) {
            QTest::mouseClick(player->ButtonSpat, Qt::LeftButton);
            QCOMPARE(player->Position(), k >= 0 ? ends[k] : 0);
            QCOMPARE(Decoded(player), text.left(k + 1));
        }
        // From the middle of a code, Ďalej ends that code and Späť goes to its start.
        QTest::mouseClick(player->RadioBit, Qt::LeftButton);
        QTest::mouseClick(player->ButtonDalej, Qt::LeftButton);
        QTest::mouseClick(player->ButtonDalej, Qt::LeftButton);
        QTest::mouseClick(player->RadioKod, Qt::LeftButton);
        QTest::mouseClick(player->ButtonDalej, Qt::LeftButton);
        QCOMPARE(player->Position(), std::size_t{3});
        QTest::mouseClick(player->RadioBit, Qt::LeftButton);
        QTest::mouseClick(player->ButtonDalej, Qt::LeftButton);
        QTest::mouseClick(player->RadioKod, Qt::LeftButton);
        QTest::mouseClick(player->ButtonSpat, Qt::LeftButton);
        QCOMPARE(player->Position(), std::size_t{3});
    }

    // A click on a bit shows the walk once that bit is read.
    void clickingABitJumpsThere() {
        Code("abracadabra");
        TDecodePlayer* player = Player();
        QVERIFY(player);
        const QRect cell = player->StripBity->BitRect(9);
        QVERIFY(!cell.isEmpty());
        QTest::mouseClick(player->StripBity, Qt::LeftButton, Qt::NoModifier, cell.center());
        QCOMPARE(player->Position(), std::size_t{10});
        QCOMPARE(Decoded(player), QStringLiteral("abra"));
        QCOMPARE(player->Scene().Marked(), 5);
        QCOMPARE(
            player->LabelVeta->text(),
            QStringLiteral("Prečítaný bit 0: bity 110 ešte netvoria celý kód, čítanie pokračuje."));
    }

    // A prefix code read from a file: the shorter code always wins, and a sentence says so.
    void tableWithAPrefixCode() {
        Open(EncodedFile("0011", {{'a', "0"}, {'b', "01"}, {'c', "1"}}));
        TDecodePlayer* player = Player();
        QVERIFY(player);
        QVERIFY(player->LabelPoznamka->isVisible());
        QCOMPARE(player->LabelPoznamka->text(),
                 QStringLiteral("Kód 0 znaku 'a' je predponou kódu 01 znaku 'b': dekódovanie "
                                "vydá 'a' hneď, ako prečíta 0, preto sa znak 'b' nedekóduje "
                                "nikdy."));
        const QString expected[] = {QStringLiteral("a"), QStringLiteral("aa"),
                                    QStringLiteral("aac"), QStringLiteral("aacc")};
        for (const QString& text : expected) {
            QTest::mouseClick(player->ButtonDalej, Qt::LeftButton);
            QCOMPARE(Decoded(player), text);
        }
        QCOMPARE(Decoded(player), QString::fromStdString(FForm->MemoText->Text()));
        for (int k = 2; k >= 0; --k) {
            QTest::mouseClick(player->ButtonSpat, Qt::LeftButton);
            QCOMPARE(Decoded(player), expected[k]);
        }
    }

    // Bits that complete no code at the end, and bits after which nothing can match any more.
    void theRemainderIsDropped() {
        Open(EncodedFile("0101",
                         {{'a', "0"}, {'b', "10"}, {'c', "1100"}, {'d', "1101"}, {'r', "111"}}));
        TDecodePlayer* player = Player();
        QVERIFY(player);
        QVERIFY(!player->LabelPoznamka->isVisible());
        QTest::mouseClick(player->ButtonKoniec, Qt::LeftButton);
        QCOMPARE(player->Position(), std::size_t{4});
        QCOMPARE(Decoded(player), QStringLiteral("ab"));
        QCOMPARE(player->LabelVeta->text(),
                 QStringLiteral("Koniec: bit 1 nedokončil žiaden kód, tento zvyšok sa zahodí."));
        QCOMPARE(player->Steps()->RemainderBegin(), std::size_t{3});

        Open(EncodedFile("00110", {{'a', "00"}, {'b', "01"}}));
        QTest::mouseClick(player->RadioKod, Qt::LeftButton);
        QTest::mouseClick(player->ButtonDalej, Qt::LeftButton);
        QCOMPARE(player->Position(), std::size_t{2});
        QTest::mouseClick(player->ButtonDalej, Qt::LeftButton);
        QCOMPARE(player->Position(), std::size_t{5});
        QCOMPARE(Decoded(player), QStringLiteral("a"));
        QCOMPARE(player->LabelVeta->text(),
                 QStringLiteral("Bit 1 od pozície 3 nezačína žiaden kód: už sa nič "
                                "nezhoduje, preto sa zvyšok bitového reťazca (3 bity) zahodí."));
        QCOMPARE(player->Scene().Marked(), -1);
    }

    // The bytes of a character of two bytes: the first alone is no character yet.
    void textThatIsNotValidUtf8ByteByByte() {
        Code("é!");
        TDecodePlayer* player = Player();
        QVERIFY(player);
        QTest::mouseClick(player->RadioKod, Qt::LeftButton);
        QTest::mouseClick(player->ButtonDalej, Qt::LeftButton);
        QCOMPARE(Decoded(player), QStringLiteral("[0xC3]"));
        QTest::mouseClick(player->ButtonDalej, Qt::LeftButton);
        QCOMPARE(Decoded(player), QStringLiteral("é"));
        QTest::mouseClick(player->ButtonDalej, Qt::LeftButton);
        QCOMPARE(Decoded(player), QStringLiteral("é!"));
        QCOMPARE(TDecodePlayer::ShownText(std::string("a\r\nb\r\x80\x01", 7)),
                 QStringLiteral("a\nb[CR][0x80][0x01]"));
    }

    // Every byte of abracadabra's 35-byte file, clicked, names its field.
    void fileViewNamesEveryByteOfAbracadabra() {
        Code("abracadabra");
        TDatView* view = DatView();
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(view->ViewHex));
        QCOMPARE(view->Bytes().size(), std::size_t{35});
        const QString count = QStringLiteral("počet kódov");
        const QString symbol = QStringLiteral("znak");
        const QString length = QStringLiteral("dĺžka kódu");
        const QString code = QStringLiteral("kód");
        const QString bits = QStringLiteral("počet bitov");
        const QString data = QStringLiteral("dáta");
        const QString names[35] = {
            count,  count,  count,
            count,                // 05 00 00 00
            symbol, length, code, // a 1 0
            symbol, length, code,
            code, // b 2 10
            symbol, length, code,
            code,   code,   code, // c 4 1100
            symbol, length, code,
            code,   code,   code, // d 4 1101
            symbol, length, code,
            code,   code, // r 3 111
            bits,   bits,   bits,
            bits,                                           // 17 00 00 00
            data,   data,   QStringLiteral("dáta a výplň"), // 5D 8D 5C
        };
        const std::string& bytes = view->Bytes();
        for (int offset = 0; offset < 35; ++offset) {
            const QRect cell = view->ViewHex->ByteRect(static_cast<std::uint64_t>(offset));
            QVERIFY2(!cell.isEmpty(), qPrintable(QString::number(offset)));
            QTest::mouseClick(view->ViewHex->viewport(), Qt::LeftButton, Qt::NoModifier,
                              cell.center());
            const QString hex =
                QStringLiteral("%1")
                    .arg(static_cast<unsigned char>(bytes[static_cast<std::size_t>(offset)]), 2, 16,
                         QLatin1Char('0'))
                    .toUpper();
            const QString prefix =
                QStringLiteral("Pozícia %1, bajt 0x%2 – %3: ").arg(offset).arg(hex, names[offset]);
            QVERIFY2(view->LabelPole->text().startsWith(prefix),
                     qPrintable(view->LabelPole->text() + " / " + prefix));
        }
        QCOMPARE(view->LabelSuhrn->text(),
                 QStringLiteral("Hlavička 32 bajtov, dáta 3 bajty (23 bitov), výplň 1 bit; súbor "
                                "má spolu 35 bajtov, text 11 bajtov."));
    }

    // Pointing at a field lights what it describes: the leaf of an entry, every leaf for the
    // number of codes, the bits of a data byte.
    void fileViewLightsTheTreeAndTheBits() {
        Code("abracadabra");
        TDatView* view = DatView();
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(view->ViewHex));
        const auto point = [view](int offset) { PointAt(view, offset); };
        point(25); // the code of r
        QCOMPARE(view->LabelPole->text(),
                 QStringLiteral("Pozícia 25, bajt 0x31 – kód: Kód znaku 'r': 111, každý znak "
                                "kódu v jednom bajte ('0' ako 0x30, '1' ako 0x31)."));
        QVERIFY(view->Scene().IsLit(8));
        QVERIFY(view->Scene().IsEdgeLit(4));
        QVERIFY(!view->Scene().IsLit(1));
        point(1);
        for (const int leaf : {1, 3, 6, 7, 8}) {
            QVERIFY(view->Scene().IsLit(leaf));
        }
        point(32);
        QCOMPARE(view->LabelBity->text(),
                 QStringLiteral("Bajt dát č. 1 nesie bity 1 až 8 bitového reťazca: 01011101."));
        QVERIFY(!view->Scene().IsLit(1));
        QTest::mouseClick(view->ViewHex->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->ViewHex->ByteRect(34).center());
        QCOMPARE(view->LabelBity->text(),
                 QStringLiteral("Bajt dát č. 3 nesie bity 17 až 23 bitového reťazca: 0101110, za "
                                "nimi výplň 0."));
        QCOMPARE(view->ViewHex->Selected(), 17);
    }

    // A file opened is shown as it is: entries in descending order, padding bits set and
    // bytes past the data, none of which the program writes itself.
    void fileViewShowsTheFileOpened() {
        const QByteArray bytes = QByteArray("\x02\x00\x00\x00", 4) + // two entries
                                 "b\x01"
                                 "1" + // b: 1
                                 "a\x01"
                                 "0" +                               // a: 0
                                 QByteArray("\x03\x00\x00\x00", 4) + // three bits
                                 "\x5f" +                            // 010, then 11111
                                 "zz";                               // surplus
        Open(bytes);
        TDatView* view = DatView();
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(view->ViewHex));
        QCOMPARE(QByteArray::fromStdString(view->Bytes()), bytes);
        const auto click = [view](int offset) {
            QTest::mouseClick(view->ViewHex->viewport(), Qt::LeftButton, Qt::NoModifier,
                              view->ViewHex->ByteRect(static_cast<std::uint64_t>(offset)).center());
            return view->LabelPole->text();
        };
        QVERIFY(click(4).startsWith(
            QStringLiteral("Pozícia 4, bajt 0x62 – znak: Znak 1. kódu: bajt 'b'")));
        QVERIFY(click(14).startsWith(QStringLiteral("Pozícia 14, bajt 0x5F – dáta a výplň: ")));
        QCOMPARE(view->LabelBity->text(),
                 QStringLiteral("Bajt dát č. 1 nesie bity 1 až 3 bitového reťazca: 010, za nimi "
                                "výplň 11111."));
        QVERIFY(click(16).startsWith(QStringLiteral("Pozícia 16, bajt 0x7A – prebytok: ")));
        QCOMPARE(view->LabelSuhrn->text(),
                 QStringLiteral("Hlavička 14 bajtov, dáta 1 bajt (3 bity), výplň 5 bitov, prebytok "
                                "2 bajty; súbor má spolu 17 bajtov, text 3 bajty."));
        // Coding a text afterwards shows the file that coding would write.
        Code("abracadabra");
        QTest::qWait(0);
        QCOMPARE(view->Bytes().size(), std::size_t{35});
    }

    // The introduction says whose bytes these are: what a save writes for a coded text, the
    // file itself for one opened, bytes past its data or not.
    void fileViewIntroducesWhatItShows_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("intro");
        const QString written = WrittenIntro();
        const QString opened = QStringLiteral(
            "Bajty otvoreného súboru „t.dat“, ako ležia na disku: vľavo pozícia, v strede bajty "
            "šestnástkovo, vpravo ich znaky. Farba udáva pole súboru.");
        const QByteArray ab = QByteArray("\x02\x00\x00\x00", 4) +
                              "a\x01"
                              "0"
                              "b\x01"
                              "1" +
                              QByteArray("\x02\x00\x00\x00", 4) + "\x40";
        QTest::newRow("a coded text") << QByteArray() << written;
        QTest::newRow("a file as a save writes it") << ab << opened;
        QTest::newRow("a file with bytes past its data") << ab + "zz" << opened;
    }

    void fileViewIntroducesWhatItShows() {
        QFETCH(QByteArray, file);
        QFETCH(QString, intro);
        if (file.isEmpty()) {
            Code("ab");
        } else {
            Open(file);
        }
        TDatView* view = DatView();
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(view->ViewHex));
        QCOMPARE(view->LabelUvod->text(), intro);
        if (!file.isEmpty()) {
            QCOMPARE(QByteArray::fromStdString(view->Bytes()), file);
        }
        // A coding of a text after a file is introduced as a save's bytes again.
        Code("abc");
        QCOMPARE(view->LabelUvod->text(), WrittenIntro());
    }

    // A file of no codes and no bits decodes to nothing, yet it has its three fields, as
    // huffkod-cli inspect lists them.
    void fileViewShowsAFileOfNoCodesAndNoBits() {
        const QByteArray bytes = QByteArray("\x00\x00\x00\x00", 4) + // no codes
                                 QByteArray("\x00\x00\x00\x00", 4) + // no bits
                                 QByteArray("\x00", 1);              // padding, no data
        Open(bytes);
        QVERIFY(Huff.Bits.empty());
        TDatView* view = DatView();
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(view->ViewHex));
        QVERIFY(!view->LabelPoznamka->isVisibleTo(view));
        QCOMPARE(QByteArray::fromStdString(view->Bytes()), bytes);
        QStringList names;
        for (int offset : {0, 3, 4, 7, 8}) {
            names << FromUtf8(view->FieldName(static_cast<std::uint64_t>(offset)));
        }
        QCOMPARE(names, (QStringList{"počet kódov", "počet kódov", "počet bitov", "počet bitov",
                                     "výplň"}));
        QVERIFY(!view->LabelSuhrn->text().isEmpty());
        // Clearing the boxes leaves no file to show.
        QTest::mouseClick(FForm->ButtonVymazat, Qt::LeftButton);
        QVERIFY(view->Bytes().empty());
        QVERIFY(view->LabelPoznamka->isVisibleTo(view));
    }

    // A data byte that holds a single bit of the string says so in the singular.
    void fileViewNamesALoneBitOfTheLastDataByte() {
        const QByteArray bytes = QByteArray("\x02\x00\x00\x00", 4) + // two entries
                                 "a\x01"
                                 "0" + // a: 0
                                 "b\x01"
                                 "1" +                               // b: 1
                                 QByteArray("\x09\x00\x00\x00", 4) + // nine bits
                                 "\x55" +                            // 01010101
                                 QByteArray("\x00", 1);              // 0, then 0000000
        Open(bytes);
        TDatView* view = DatView();
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(view->ViewHex));
        QTest::mouseClick(view->ViewHex->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->ViewHex->ByteRect(15).center());
        QCOMPARE(view->LabelBity->text(),
                 QStringLiteral("Bajt dát č. 2 nesie bit 9 bitového reťazca: 0, za ním výplň "
                                "0000000."));
    }

    // A book-sized file paints only the rows in sight.
    void fileViewOfALongTextPaintsOnlyTheRowsInSight() {
        std::string text;
        for (int i = 0; i < 20000; ++i) {
            text += "Huffmanovo kódovanie " + std::to_string(i) + "\n";
        }
        Code(text);
        TDatView* view = DatView();
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(view->ViewHex));
        QVERIFY(view->Bytes().size() > 200000);
        view->ViewHex->viewport()->repaint();
        const int rows =
            view->ViewHex->viewport()->height() / view->ViewHex->fontMetrics().height();
        QVERIFY(view->ViewHex->PaintedRows() > 0);
        QVERIFY(view->ViewHex->PaintedRows() <= rows + 1);
        view->ViewHex->ShowOffset(view->Bytes().size() - 1);
        const QRect last = view->ViewHex->ByteRect(view->Bytes().size() - 1);
        QVERIFY(!last.isEmpty());
        QTest::mouseClick(view->ViewHex->viewport(), Qt::LeftButton, Qt::NoModifier, last.center());
        QVERIFY(view->LabelPole->text().contains(QStringLiteral("– dáta")));
    }

    // -----------------------------------------------------------------------------------------
    // Pages out of sight

    // Ctrl+T builds the page in sight and nothing else: the decoding's walk, which holds a copy
    // of the bit string, and the encoded file, as large as the book, wait for their pages.
    void onlyThePageInSightIsBuilt() {
        Code("abracadabra");
        QVERIFY(CtrlT());
        QCOMPARE(TreeForm->TabRezimy->currentIndex(), 0);
        QCOMPARE(TreeForm->Scene().NodeCount(), 9);
        QVERIFY(!TreeForm->DecodePlayer()->Steps());
        QVERIFY(TreeForm->DatView()->Bytes().empty());
        TreeForm->TabRezimy->setCurrentWidget(TreeForm->DecodePlayer());
        QVERIFY(TreeForm->DecodePlayer()->Steps());
        QVERIFY(TreeForm->DatView()->Bytes().empty());
    }

    // A page out of sight when the coding changes lets the old coding go at once and shows the
    // new one, with the tree window's drawing of its tree, once it is shown: by its tab, or by
    // the window opened again on it, when the page asks for the drawing before the window has
    // shown the new coding itself.
    void aPageOutOfSightShowsTheNewCodingOnceShown_data() {
        QTest::addColumn<bool>("fileView");
        QTest::addColumn<bool>("byReopening");
        QTest::addColumn<bool>("byOpeningAFile");
        QTest::newRow("decoding, another page, a new coding") << false << false << false;
        QTest::newRow("decoding, the window closed, a file opened") << false << true << true;
        QTest::newRow("file view, another page, a file opened") << true << false << true;
        QTest::newRow("file view, the window closed, a new coding") << true << true << false;
    }

    void aPageOutOfSightShowsTheNewCodingOnceShown() {
        QFETCH(bool, fileView);
        QFETCH(bool, byReopening);
        QFETCH(bool, byOpeningAFile);
        Code("abracadabra");
        QVERIFY(Player());
        TDecodePlayer* player = TreeForm->DecodePlayer();
        TDatView* view = TreeForm->DatView();
        QWidget* page = fileView ? static_cast<QWidget*>(view) : player;
        TreeForm->TabRezimy->setCurrentWidget(page);
        QCOMPARE(fileView ? view->Scene().NodeCount() : player->Scene().NodeCount(), 9);

        if (byReopening) {
            TreeForm->close();
        } else {
            TreeForm->TabRezimy->setCurrentIndex(0);
        }
        if (byOpeningAFile) {
            Open(EncodedFile("0110", {{'x', "0"}, {'y', "1"}}));
        } else {
            Code("mississippi");
        }
        const std::string text = byOpeningAFile ? "xyyx" : "mississippi";
        const int nodes = byOpeningAFile ? 3 : 7;
        QVERIFY(!player->Steps());
        QVERIFY(view->Bytes().empty());

        if (byReopening) {
            QVERIFY(CtrlT());
            QCOMPARE(TreeForm->TabRezimy->currentWidget(), page);
        } else {
            TreeForm->TabRezimy->setCurrentWidget(page);
        }
        QCOMPARE(TreeForm->Scene().NodeCount(), nodes);
        if (fileView) {
            QCOMPARE(view->Scene().NodeCount(), nodes);
            QCOMPARE(view->Bytes(), HuffUnit::SerializeEncoded(Huff.Bits.Text(), Huff.Codes));
            QCOMPARE(view->Anatomy().TextBytes, std::optional<std::uint64_t>(text.size()));
            QVERIFY(!player->Steps());
        } else {
            QCOMPARE(player->Scene().NodeCount(), nodes);
            QVERIFY(player->Steps());
            QCOMPARE(player->Steps()->Bits(), Huff.Bits.Text());
            QCOMPARE(player->Position(), std::size_t{0});
            QTest::mouseClick(player->ButtonKoniec, Qt::LeftButton);
            QCOMPARE(Decoded(player), QString::fromStdString(text));
            QVERIFY(view->Bytes().empty());
        }
    }

    // The longest code a file can hold (a: 254 zeros and a one, b: 1) is explained like any
    // other, in a sentence that wraps: pointing at its bytes one after the other never widens
    // the page or the window, and the sentence of the last byte is that of the first.
    // The hex rows take the width they need, and the tree the rest, from the page's first
    // showing on: a wide window shows a larger tree, never a narrow strip beside wide rows.
    void fileViewGivesTheTreeTheWidthTheRowsDoNotNeed() {
        Code("abracadabra");
        TDatView* view = DatView();
        QVERIFY(view);
        TreeForm->resize(1500, 800);
        QTRY_COMPARE(TreeForm->width(), 1500);
        QApplication::processEvents();
        const int rows = view->ViewHex->sizeHint().width();
        QVERIFY(view->ViewHex->width() >= rows);
        QVERIFY2(view->ViewHex->width() <= rows + 8,
                 qPrintable(QStringLiteral("the hex view is %1 px for rows of %2 px")
                                .arg(view->ViewHex->width())
                                .arg(rows)));
        QVERIFY(view->ViewStromSuboru->width() >=
                view->SplitterDat->width() - rows - view->SplitterDat->handleWidth() - 8);
        // Every byte of a row and its character are in sight without scrolling sideways.
        QVERIFY(view->ViewHex->ByteRect(15).right() < view->ViewHex->viewport()->width());
    }

    void fileViewOfTheLongestCodeKeepsItsWidth() {
        const QByteArray code = QByteArray(254, '0') + "1";
        QByteArray bytes = QByteArray("\x02\x00\x00\x00", 4) + "a" + char(255) + code + "b\x01" +
                           "1" + QByteArray("\xff\x00\x00\x00", 4) + QByteArray(31, '\0') + "\x01";
        Open(bytes);
        TDatView* view = DatView();
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(view->ViewHex));
        QCoreApplication::processEvents();
        const int windowWidth = TreeForm->width();
        const int viewWidth = view->width();
        const auto point = [view](int offset) {
            PointAt(view, offset);
            QCoreApplication::processEvents();
        };
        QString first;
        for (int offset = 6; offset < 6 + 50; ++offset) {
            point(offset);
            if (offset == 20)
                view->grab().save("/tmp/safe-dat.png");
            // The places where the long code may wrap are no part of the sentence.
            const QString sentence = view->LabelPole->text().remove(QChar(0x200B));
            QVERIFY2(sentence.contains(QString::fromLatin1(code)), qPrintable(sentence));
            if (first.isEmpty()) {
                first = sentence.mid(sentence.indexOf(QStringLiteral(" – ")));
            }
            QCOMPARE(sentence.mid(sentence.indexOf(QStringLiteral(" – "))), first);
            QCOMPARE(TreeForm->width(), windowWidth);
            QCOMPARE(view->width(), viewWidth);
            QVERIFY(view->LabelPole->width() <= viewWidth);
            // Wrapped, the whole sentence fits in the label's width, none of it cut off.
            QVERIFY(view->LabelPole->height() >=
                    view->LabelPole->heightForWidth(view->LabelPole->width()));
            const QRect wrapped = view->LabelPole->fontMetrics().boundingRect(
                QRect(0, 0, view->LabelPole->width(), 100000), Qt::TextWordWrap,
                view->LabelPole->text());
            QVERIFY2(wrapped.width() <= view->LabelPole->width(),
                     qPrintable(QString::number(wrapped.width())));
        }
    }

    void emptyCodingShowsANote() {
        TDecodePlayer* player = Player();
        QVERIFY(player);
        QVERIFY(player->LabelPoznamka->isVisible());
        QVERIFY(!player->ButtonDalej->isEnabled());
        TreeForm->TabRezimy->setCurrentWidget(TreeForm->DatView());
        QVERIFY(TreeForm->DatView()->LabelPoznamka->isVisible());
        QCOMPARE(TreeForm->DatView()->LabelSuhrn->text(), QString());
    }
};

int main(int argc, char* argv[]) {
    return RunPinned<DecodeViewTests>(argc, argv);
}

#include "DecodeViewTests.moc"
