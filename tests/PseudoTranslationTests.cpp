// The pseudo-translation tests of the main window. Under a catalogue in which every
// translation is its source between ⟦ and ⟧ (PseudoTranslation.h), every text the main window,
// its context menus, its message boxes and its file dialogs show, and every error text of the
// engine, stands between the markers, apart from data: the user's text, the names of files,
// numbers. lupdate, run over the sources at build time, finds the window's texts, and the
// catalogues give every plural its forms.
#include "FileStore.h"
#include "HuffUnit.h"
#include "PseudoTranslation.h"
#include "TextFile.h"
#include "Words.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QTreeView>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace {

// What a catalogue holds: each message as its context and source, and the forms of each
// plural message.
struct TCatalogue {
    QSet<QString> Messages;
    QMap<QString, QStringList> PluralForms;
    bool Read = false;
};

QString MessageKey(const QString& context, const QString& source) {
    return context + QStringLiteral(" / ") + source;
}

TCatalogue ReadCatalogue(const QString& path) {
    TCatalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    QStringList forms;
    bool plural = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QStringLiteral("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QStringLiteral("message")) {
                plural = xml.attributes().value(QStringLiteral("numerus")) == QStringLiteral("yes");
                forms.clear();
            } else if (xml.name() == QStringLiteral("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QStringLiteral("numerusform")) {
                forms << xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QStringLiteral("message")) {
            catalogue.Messages.insert(MessageKey(context, source));
            if (plural) {
                catalogue.PluralForms.insert(MessageKey(context, source), forms);
            }
        }
    }
    catalogue.Read = !xml.hasError();
    return catalogue;
}

// The text of the error that happen throws.
std::string ErrorOf(const std::function<void()>& happen) {
    try {
        happen();
    } catch (const std::exception& error) {
        return error.what();
    }
    return std::string();
}

QByteArray DamagedError(const QByteArray& bytes) {
    return QByteArray::fromStdString(ErrorOf([&] {
        HuffUnit::ParseEncoded(bytes.constData(), static_cast<std::size_t>(bytes.size()), "a.dat");
    }));
}

QByteArray Int32(int value) {
    QByteArray bytes(4, '\0');
    for (int k = 0; k < 4; ++k) {
        bytes[k] = static_cast<char>((static_cast<unsigned>(value) >> (8 * k)) & 0xffu);
    }
    return bytes;
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class PseudoTranslationTests : public QObject {
    Q_OBJECT

    TPseudoFixture F;

    // Clicks button with answers for the modal widgets it opens, and checks all of them came.
    void ClickAnswering(QAbstractButton* button,
                        std::vector<std::function<void(QWidget*)>> answers) {
        const std::size_t expected = answers.size();
        // A dialog opens active only over an active window, which a closed one may not leave.
        F.Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(F.Form.get()));
        TEveryModal every(F.Texts, std::move(answers));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(every.Answered(), expected);
    }

private slots:
    void initTestCase() { QVERIFY(F.Folder.isValid()); }
    void init() { F.Init(); }
    void cleanup() { F.Cleanup(); }

    // lupdate's extraction at build time found the texts of each kind of place they stand in.
    void lupdateFindsTheWindowsTexts_data() {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::newRow("a button of the main window's description")
            << "TMainForm" << QStringLiteral("Zakóduj text");
        QTest::newRow("a size label's caption in code") << "TMainForm"
                                                        << "Velkosť: %1 bajtov";
        QTest::newRow("a filter in a table of constants")
            << "TMainForm" << QStringLiteral("Binárne súbory (*.dat)");
        QTest::newRow("the application's title")
            << "TApplication" << QStringLiteral("Huffmanovo kódovanie");
        QTest::newRow("the tree window's title") << "TTreeForm"
                                                 << "Huffmanov strom";
        QTest::newRow("a page of the tree window") << "TBuildPlayer"
                                                   << "Stavba po krokoch";
        QTest::newRow("a plural of the shared words") << "Words"
                                                      << "%n bajtov";
        QTest::newRow("an error form of the engine")
            << "HandleException" << QStringLiteral("Súbor \"%1\" je poškodený: %2 (na pozícii %3)");
    }

    void lupdateFindsTheWindowsTexts() {
        QFETCH(QString, context);
        QFETCH(QString, source);
        const TCatalogue extracted = ReadCatalogue(QStringLiteral(HUFFKOD_EXTRACTED_TS));
        QVERIFY2(extracted.Read, HUFFKOD_EXTRACTED_TS);
        QVERIFY2(extracted.Messages.contains(MessageKey(context, source)),
                 qPrintable(MessageKey(context, source)));
    }

    // A plural without its forms would show "1 bajtov": each plural the sources hold has them,
    // written, in a catalogue of the sources' tree.
    void everyPluralHasItsForms() {
        const TCatalogue extracted = ReadCatalogue(QStringLiteral(HUFFKOD_EXTRACTED_TS));
        QVERIFY(extracted.Read);
        QVERIFY(!extracted.PluralForms.isEmpty());
        QMap<QString, QStringList> written;
        for (const QString& path : QStringLiteral(HUFFKOD_CATALOGUES).split(QLatin1Char('|'))) {
            const TCatalogue catalogue = ReadCatalogue(path);
            QVERIFY2(catalogue.Read, qPrintable(path));
            written.insert(catalogue.PluralForms);
        }
        QStringList missing;
        for (auto plural = extracted.PluralForms.cbegin(); plural != extracted.PluralForms.cend();
             ++plural) {
            const QStringList forms = written.value(plural.key());
            if (forms.size() != 3 || forms.contains(QString())) {
                missing << plural.key();
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("without their three forms (run the "
                                                              "update_translations target and "
                                                              "write them): ") +
                                               missing.join(QStringLiteral("; "))));
    }

    // The catalogues from the resources, through Qt, give the Slovak forms.
    void slovakCatalogueGivesThePluralForms_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none") << 0 << "0 bajtov";
        QTest::newRow("one") << 1 << "1 bajt";
        QTest::newRow("two") << 2 << "2 bajty";
        QTest::newRow("four") << 4 << "4 bajty";
        QTest::newRow("five") << 5 << "5 bajtov";
        QTest::newRow("twenty-one") << 21 << "21 bajtov";
        QTest::newRow("grouped") << 1000 << QStringLiteral("1\u00a0000 bajtov");
    }

    void slovakCatalogueGivesThePluralForms() {
        QFETCH(int, count);
        QFETCH(QString, shown);
        F.Pseudo.reset();
        QCOMPARE(QString::fromStdString(Words::Bytes(count)), shown);
    }

    // Each error text the engine and the text files make: exactly as made without a
    // translation, worded wholly by the catalogue under the pseudo one, the name, the numbers
    // and the system's reason taken over as they were.
    void errorTexts_data() {
        QTest::addColumn<QByteArray>("what");
        QTest::addColumn<QString>("pseudo");
        using HuffUnit::FileError;
        QTest::newRow("overflow") << QByteArray(HuffUnit::EIntOverflow().what())
                                  << QStringLiteral("⟦Arithmetic overflow⟧");
        QTest::newRow("range") << QByteArray(HuffUnit::ERangeError().what())
                               << QStringLiteral("⟦Range check error⟧");
        QTest::newRow("create") << QByteArray(FileError(HuffUnit::kCreateFileText, "a.dat").what())
                                << QStringLiteral("⟦Unable to create file \"a.dat\"⟧");
        QTest::newRow("open, in use")
            << QByteArray(
                   FileError(HuffUnit::kOpenFileText, "a.dat", HuffUnit::kInUseReason).what())
            << QStringLiteral(
                   "⟦Unable to open file \"a.dat\": ⟦File is in use by another program⟧⟧");
        QTest::newRow("open, no regular file")
            << QByteArray(
                   FileError(HuffUnit::kOpenFileText, "a.dat", HuffUnit::kNotRegularReason).what())
            << QStringLiteral("⟦Unable to open file \"a.dat\": ⟦Not a regular file⟧⟧");
        QTest::newRow("read, the system's reason")
            << QByteArray(FileError(HuffUnit::kReadFileText, "a.dat", "Input/output error").what())
            << QStringLiteral("⟦Unable to read file \"a.dat\": Input/output error⟧");
        QTest::newRow("write, a name holding placeholders")
            << QByteArray(FileError(HuffUnit::kWriteFileText, "%2 %1.dat", "%3").what())
            << QStringLiteral("⟦Unable to write file \"%2 %1.dat\": %3⟧");
        QTest::newRow("a name holding a reason's form")
            << QByteArray(FileError(HuffUnit::kCreateFileText, "x\": Not a regular file").what())
            << QStringLiteral("⟦Unable to create file \"x\": Not a regular file\"⟧");
        const QString damaged =
            QStringLiteral("⟦Súbor \"a.dat\" je poškodený: ⟦%1⟧ (na pozícii %2)⟧");
        QTest::newRow("damaged, no count of codes")
            << DamagedError(QByteArray())
            << damaged.arg(QStringLiteral("chýba počet kódov"), QStringLiteral("0"));
        QTest::newRow("damaged, an entry missing")
            << DamagedError(Int32(2))
            << damaged.arg(QStringLiteral("chýba 1. kód z 2"), QStringLiteral("4"));
        QTest::newRow("damaged, an entry cut short")
            << DamagedError(Int32(1) + "a")
            << damaged.arg(QStringLiteral("kód znaku 97 je neúplný"), QStringLiteral("4"));
        QTest::newRow("damaged, a code of length 0")
            << DamagedError(Int32(1) + "a" + QByteArray(1, '\0'))
            << damaged.arg(QStringLiteral("dĺžka kódu znaku 97 je 0"), QStringLiteral("5"));
        QTest::newRow("damaged, no count of bits")
            << DamagedError(Int32(0))
            << damaged.arg(QStringLiteral("chýba počet bitov"), QStringLiteral("4"));
        QTest::newRow("damaged, bits past the data")
            << DamagedError(Int32(0) + Int32(9))
            << damaged.arg(QStringLiteral("počet bitov 9 presahuje dáta"), QStringLiteral("4"));
        QTest::newRow("no text of ours")
            << QByteArray("std::bad_alloc") << QStringLiteral("std::bad_alloc");
    }

    void errorTexts() {
        QFETCH(QByteArray, what);
        QFETCH(QString, pseudo);
        QVERIFY(!what.isEmpty());
        QCOMPARE(ErrorTextShown(what.toStdString()), pseudo);
        F.Pseudo.reset();
        QCOMPARE(ErrorTextShown(what.toStdString()), FromUtf8(what.toStdString()));
    }

    // The main window after a coding, and the context menus of its three boxes.
    void mainWindow() {
        QVERIFY(F.OpenCodedWindow());
        F.Texts.Collect(F.Form.get());
        for (const char* box : {"MemoText", "MemoZakodovane", "MemoKody"}) {
            QVERIFY2(CollectContextMenu(F.Form.get(), QString::fromLatin1(box), F.Texts), box);
        }
        QVERIFY(F.Texts.Texts.size() > 20);
        F.VerifyAllWrapped(QStringLiteral("text bad binary missing"));
    }

    // Every dialog of the main window's commands: the timing reports, the file dialogs, the
    // missing file, the question before replacing, and the error handler's message for a
    // damaged encoded file.
    void mainWindowDialogs() {
        QVERIFY(F.OpenCodedWindow());
        QVERIFY(WriteBytes(F.Path("text.txt"), "abrakadabra"));
        QVERIFY(WriteBytes(F.Path("bad.dat"), Int32(3)));
        // First, while the dialog opens in the program's folder: opened again over the test's
        // folder after the text files' dialogs, Qt's dialog here leaves the typed name of an
        // encoded file unaccepted, a quirk of its own that is no concern of these texts.
        ClickAnswering(F.Form->ButtonOtvor, {ChooseFileSettled(F.Path("bad.dat")), PressEscape});

        F.Form->CheckBoxTrvanie->setChecked(true);
        ClickAnswering(F.Form->ButtonZakoduj, {PressEscape, PressEscape});
        F.Form->CheckBoxTrvanie->setChecked(false);
        ClickAnswering(F.Form->ButtonOtvorTxt,
                       {ChooseFileSettled(F.Path("missing.txt")), PressEscape});
        ClickAnswering(F.Form->ButtonUlozTxt, {ChooseFileSettled(F.Path("text.txt")), PressEscape});
        ClickAnswering(F.Form->ButtonUloz, {PressEscape});
        // Each message came, and said what it had to.
        const std::vector<const char*> saids =
            TPseudoFixture::English()
                ? std::vector<const char*>{"damaged", "Time", "not exist", "replace"}
                : std::vector<const char*>{"poškodený", "Trvanie", "neexistuje", "nahradiť"};
        for (const char* said : saids) {
            const QString part = QString::fromUtf8(said);
            QVERIFY2(
                std::any_of(F.Texts.Texts.begin(), F.Texts.Texts.end(),
                            [&](const TShownText& shown) { return shown.Text.contains(part); }),
                said);
        }
        F.VerifyAllWrapped(QStringLiteral("text bad binary missing"));
    }

    // The kind and the size the file dialog's list gives a folder and a small file.
    void fileDialogListing() {
        QVERIFY(F.OpenCodedWindow());
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(WriteBytes(folder.filePath("a.dat"), QByteArray(35, 'a')));
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("old")));
        TOpenDialog& dialog = F.Form->OpenDialog;
        dialog.InitialDir = ToUtf8(folder.path());
        dialog.Filter = "*.dat|*.dat";
        QMap<QString, QStringList> rows;
        TModalAnswer answer([&](QWidget* modal) {
            auto* list = modal->findChild<QTreeView*>(QStringLiteral("treeView"));
            QVERIFY(list);
            const QAbstractItemModel* model = list->model();
            const QModelIndex root = list->rootIndex();
            QTRY_COMPARE(model->rowCount(root), 2);
            for (int row = 0; row < 2; ++row) {
                QStringList texts;
                for (int column = 0; column < 3; ++column) {
                    texts << model->index(row, column, root).data().toString();
                }
                rows[texts[0]] = texts.mid(1);
            }
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        QVERIFY(!dialog.Execute());
        QVERIFY(answer.Answered());
        QCOMPARE(rows.value("a.dat").value(0), QStringLiteral("⟦35 bajtov⟧"));
        QCOMPARE(rows.value("old").value(1), QStringLiteral("⟦Priečinok⟧"));
    }
};

int main(int argc, char* argv[]) {
    return RunPinned<PseudoTranslationTests>(argc, argv);
}

#include "PseudoTranslationTests.moc"
