// Tests of the window's file commands: opening and saving plain text files, saving the coding
// and opening an encoded file. They drive the real window on the offscreen platform: they click
// its buttons and answer its file dialogs and message boxes from a timer while these run, the
// way a user would, and then read the files, the boxes, the labels and Huff.
//
// Faults are injected from outside the window: a child process (this program run again with a
// child argument, see main) saves under a small file-size limit or holds a lock on a file; a
// folder is made read-only; a file is removed while its dialog is open; a folder stands where a
// file is expected. The user's existing files must come out of each unchanged.
#include "MainUnit.h"
#include "TextFile.h"
#include "Utf8.h"
#include "WindowTestSupport.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The texts the window shows, as the user reads them.
const QString kTitle = QStringLiteral("Huffmanovo kódovanie");
const QString kMissingFile = QStringLiteral("Súbor, ktorý chcete otvoriť neexistuje!");
const QString kReplaceFile =
    QStringLiteral("Súbor so zadaným názvom už existuje. Prajete si ho nahradiť?");
const QString kTextFilterShown = QStringLiteral("Všetky súbory (*.txt) (*.txt)");
const QString kEncodedFilterShown = QStringLiteral("Binárne súbory (*.dat) (*.dat)");

// The arguments that make this program a child process of a test instead of the tests.
constexpr const char* kSaveUnderLimitArgument = "--child-save-under-file-limit";
constexpr const char* kHoldLockArgument = "--child-hold-lock";
// What the lock holder writes once it holds the lock.
constexpr char kLockHeld = 'L';
// The file-size limit of the full-disk child and the size of what it tries to save.
constexpr rlim_t kFileSizeLimit = 4096;
constexpr std::size_t kBigSaveSize = 256 * 1024;

// abracadabra saved as an encoded file: the entries of a '0', b '10', c '1100', d '1101' and
// r '111' in ascending order of byte, the bit count 23, and the 23 bits in three bytes.
const QByteArray kAbracadabraFile = QByteArray::fromHex("05000000"     // entry count 5
                                                        "610130"       // 'a' 1 "0"
                                                        "62023130"     // 'b' 2 "10"
                                                        "630431313030" // 'c' 4 "1100"
                                                        "640431313031" // 'd' 4 "1101"
                                                        "7203313131"   // 'r' 3 "111"
                                                        "17000000"     // bit count 23
                                                        "5d8d5c");     // the bits
const char* const kAbracadabraBits = "01011101100011010101110";

// The file of abaca coded with a '0', b '10', c '11': 7 bits in one byte.
const QByteArray kAbacaFile = QByteArray::fromHex("03000000" // entry count 3
                                                  "610130"   // 'a' 1 "0"
                                                  "62023130" // 'b' 2 "10"
                                                  "63023131" // 'c' 2 "11"
                                                  "07000000" // bit count 7
                                                  "4c");     // 0100110 filled with 0

std::string Utf8(const QString& text) {
    return text.toStdString();
}

// The message of an EFileError-like text for name.
QString WithName(const char* format, const QString& name) {
    return QString::fromUtf8(format).replace(QStringLiteral("%s"), name);
}

// The bytes of the file at path, or a null array when it cannot be read.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QByteArray();
    }
    QByteArray bytes = file.readAll();
    // A readable empty file gives an empty array that is not null.
    return bytes.isNull() ? QByteArray("") : bytes;
}

// A file's bytes as a listing shows them: in hex while they are few enough to read in a failed
// comparison, else their size and a hash of them, read a megabyte at a time. The test
// programs' own folder holds the programs, their object files and precompiled headers, hundreds
// of megabytes, which in hex took minutes under the sanitizers.
QString Contents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("(unreadable)");
    }
    if (file.size() <= 4096) {
        return QString::fromLatin1(file.readAll().toHex());
    }
    std::size_t hash = 0;
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(1 << 20);
        if (chunk.isEmpty()) {
            return QStringLiteral("(unreadable)");
        }
        hash = qHash(chunk, hash);
    }
    return QStringLiteral("%1 bytes, hash %2").arg(file.size()).arg(hash, 16, 16, QLatin1Char('0'));
}

// Every entry below folder, files with their bytes and folders marked, so that a test can see
// that nothing was added, removed or changed, not even a temporary file left behind.
QStringList Listing(const QString& folder) {
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString name = QDir(folder).relativeFilePath(path);
        entries << (info.isDir() ? name + QStringLiteral("/")
                                 : name + QStringLiteral(" = ") + Contents(path));
    }
    entries.sort();
    return entries;
}

// ---------------------------------------------------------------------------------------------
// Answering the modal dialogs

// What one modal widget showed when it appeared.
struct TSeen {
    bool IsFileDialog = false;
    QString Title;
    // The title as the windowing system gets it, and why the widget is not over the main
    // window (empty when it is).
    QString SystemTitle;
    QString Placement;
    // Message boxes.
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Buttons;
    // File dialogs.
    QStringList Filters;
    QString Folder;
    QString OfferedName;
    QFileDialog::AcceptMode Mode = QFileDialog::AcceptOpen;
};

using TAnswer = std::function<void(QWidget*)>;

// Answers the modal widgets that open while the code under test runs, the first with the first
// answer, the next with the next, from inside their own event loops, and records what each one
// showed. A modal widget with no answer left is recorded and closed, and so is one its answer
// failed to close after a few seconds: a broken test fails instead of hanging.
class TDialogScript {
public:
    explicit TDialogScript(std::vector<TAnswer> answers) : Answers(std::move(answers)) {
        Timer.setInterval(10);
        QObject::connect(&Timer, &QTimer::timeout, [this] { Poll(); });
        Timer.start();
    }

    const std::vector<TSeen>& Seen() const { return SeenWidgets; }
    std::size_t Expected() const { return Answers.size(); }

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            return;
        }
        if (modal == Current) {
            if (Clock.elapsed() > 5000) {
                modal->close();
            }
            return;
        }
        // A QPointer forgets a closed dialog, so a new one at the same address counts as new.
        Current = modal;
        Clock.start();
        SeenWidgets.push_back(Look(modal));
        if (Next < Answers.size()) {
            Answers[Next++](modal);
        } else {
            modal->close();
        }
    }

    static TSeen Look(QWidget* modal) {
        TSeen seen;
        seen.Title = modal->windowTitle();
        seen.SystemTitle = SystemTitle(modal);
        seen.Placement = NotOverMainWindow(modal);
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.Text = box->text();
            seen.Icon = box->icon();
            seen.Buttons = box->standardButtons();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            seen.IsFileDialog = true;
            seen.Filters = dialog->nameFilters();
            seen.Folder = dialog->directory().absolutePath();
            seen.Mode = dialog->acceptMode();
            if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                seen.OfferedName = edit->text();
            }
        }
        return seen;
    }

    std::vector<TAnswer> Answers;
    std::size_t Next = 0;
    std::vector<TSeen> SeenWidgets;
    QPointer<QWidget> Current;
    QElapsedTimer Clock;
    QTimer Timer;
};

TAnswer CancelFileDialog() {
    return [](QWidget* modal) {
        QVERIFY2(qobject_cast<QFileDialog*>(modal), "a file dialog was expected");
        QTest::keyClick(modal, Qt::Key_Escape);
    };
}

// Presses which in a message box; NoButton closes it without an answer.
TAnswer Press(QMessageBox::StandardButton which) {
    return [which](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY2(box, "a message box was expected");
        if (which == QMessageBox::NoButton) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        QAbstractButton* button = box->button(which);
        QVERIFY2(button, "the message box lacks the button to press");
        QTest::mouseClick(button, Qt::LeftButton);
    };
}

// ---------------------------------------------------------------------------------------------
// The window as the user sees it

struct TWindowState {
    QByteArray Text;
    QByteArray Zakodovane;
    QByteArray Kody;
    QString LabelTextV;
    QString LabelZakodovaneV;
    QByteArray HuffBits;
    QByteArray HuffCodes;
};

// Huff's code table as "byte=code" for each non-empty entry.
QByteArray Describe(const HuffUnit::TAString& codes) {
    QByteArray out;
    for (std::size_t value = 0; value < codes.size(); ++value) {
        if (!codes[value].empty()) {
            out += QByteArray::number(static_cast<int>(value)) + '=' + Bytes(codes[value]) + ' ';
        }
    }
    return out;
}

TWindowState State(const TMainForm& form) {
    return {Bytes(form.MemoText->Text()),  Bytes(form.MemoZakodovane->Text()),
            Bytes(form.MemoKody->Text()),  form.LabelTextV->text(),
            form.LabelZakodovaneV->text(), Bytes(Huff.Bits.Text()),
            Describe(Huff.Codes)};
}

bool CompareWindow(const TWindowState& actual, const TWindowState& expected, int line) {
    const char* file = __FILE__;
    return QTest::qCompare(actual.Text, expected.Text, "MemoText", "expected", file, line) &&
           QTest::qCompare(actual.Zakodovane, expected.Zakodovane, "MemoZakodovane", "expected",
                           file, line) &&
           QTest::qCompare(actual.Kody, expected.Kody, "MemoKody", "expected", file, line) &&
           QTest::qCompare(actual.LabelTextV, expected.LabelTextV, "LabelTextV", "expected", file,
                           line) &&
           QTest::qCompare(actual.LabelZakodovaneV, expected.LabelZakodovaneV, "LabelZakodovaneV",
                           "expected", file, line) &&
           QTest::qCompare(actual.HuffBits, expected.HuffBits, "Huff.Bits", "expected", file,
                           line) &&
           QTest::qCompare(actual.HuffCodes, expected.HuffCodes, "Huff.Codes", "expected", file,
                           line);
}

#define CHECK_WINDOW(actual, expected)                                                             \
    do {                                                                                           \
        if (!CompareWindow(actual, expected, __LINE__))                                            \
            return;                                                                                \
    } while (false)

// The four commands, by the button that starts each.
enum class TCommand { OpenText, SaveText, SaveEncoded, OpenEncoded };

const char* ButtonName(TCommand command) {
    switch (command) {
    case TCommand::OpenText:
        return "ButtonOtvorTxt";
    case TCommand::SaveText:
        return "ButtonUlozTxt";
    case TCommand::SaveEncoded:
        return "ButtonUloz";
    case TCommand::OpenEncoded:
        return "ButtonOtvor";
    }
    return "";
}

bool Saves(TCommand command) {
    return command == TCommand::SaveText || command == TCommand::SaveEncoded;
}

// ---------------------------------------------------------------------------------------------
// Child processes

// Runs this program as a child in mode with arguments, waits for it, and gives what it wrote.
QByteArray RunChild(const char* mode, const QStringList& arguments, int* exitCode) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                QStringList(QString::fromLatin1(mode)) + arguments);
    if (!child.waitForFinished(30000)) {
        child.kill();
        child.waitForFinished();
        *exitCode = -1;
        return QByteArray();
    }
    *exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    return child.readAllStandardOutput();
}

// A child process that holds an exclusive flock on a file for as long as this object lives.
class TLockHolder {
public:
    explicit TLockHolder(const QString& path) {
        FChild.start(QCoreApplication::applicationFilePath(),
                     {QString::fromLatin1(kHoldLockArgument), path});
        FHeld = FChild.waitForStarted() && FChild.waitForReadyRead(10000) &&
                FChild.read(1) == QByteArray(1, kLockHeld);
    }
    ~TLockHolder() {
        // The child lets go when its input ends.
        FChild.closeWriteChannel();
        if (!FChild.waitForFinished(10000)) {
            FChild.kill();
            FChild.waitForFinished();
        }
    }
    TLockHolder(const TLockHolder&) = delete;
    TLockHolder& operator=(const TLockHolder&) = delete;

    bool IsHeld() const { return FHeld; }

private:
    QProcess FChild;
    bool FHeld = false;
};

// The child of the full-disk tests: saves a large coding or text to path with the size of
// every file it writes limited to kFileSizeLimit, as a nearly full disk would stop it. SIGXFSZ
// is ignored so that the write fails with EFBIG instead of killing the process. Writes the
// error text shown to the user and exits with 0; exits with 1 when the save claims success.
int SaveUnderFileLimit(const std::string& kind, const std::string& path) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{kFileSizeLimit, kFileSizeLimit};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        return 3;
    }
    try {
        if (kind == "encoded") {
            HuffUnit::TAString codes;
            codes['a'] = "0";
            codes['b'] = "1";
            HuffUnit::SaveEncoded(std::string(8 * kBigSaveSize, '1'), codes, path);
        } else {
            SaveTextFile(std::string(kBigSaveSize, 'x'), path);
        }
    } catch (const std::exception& error) {
        std::cout << error.what() << std::flush;
        return 0;
    }
    return 1;
}

// The child of the lock tests: holds an exclusive lock on path, the kind the engine takes,
// until its standard input ends.
int HoldLock(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0) {
        return 3;
    }
    std::cout << kLockHeld << std::flush;
    char ignored;
    while (::read(STDIN_FILENO, &ignored, 1) > 0) {
    }
    ::close(fd);
    return 0;
}

} // namespace

Q_DECLARE_METATYPE(TCommand)

class FileCommandsTests : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TMainForm> FForm;
    std::unique_ptr<QTemporaryDir> FFolder;

    QString Path(const QString& name) const { return FFolder->path() + QLatin1Char('/') + name; }

    template <class T> T* Control(const char* name) {
        T* control = FForm->findChild<T*>(QString::fromLatin1(name));
        if (!control) {
            qFatal("control %s not found", name);
        }
        return control;
    }

    // Clicks the command's button and answers the dialogs that open with answers; gives what
    // they showed. Fails the test when another number of modal widgets opened.
    std::vector<TSeen> Click(TCommand command, std::vector<TAnswer> answers) {
        return ClickButton(ButtonName(command), std::move(answers));
    }

    std::vector<TSeen> ClickButton(const char* button, std::vector<TAnswer> answers) {
        TDialogScript script(std::move(answers));
        QTest::mouseClick(Control<TButton>(button), Qt::LeftButton);
        const std::vector<TSeen> seen = script.Seen();
        if (seen.size() != script.Expected()) {
            QTest::qFail(qPrintable(QStringLiteral("%1 modal widgets opened, %2 expected")
                                        .arg(seen.size())
                                        .arg(script.Expected())),
                         __FILE__, __LINE__);
        }
        return seen;
    }

    // Codes text with the encoding command, as the user would.
    void Code(const std::string& text) {
        FForm->MemoText->SetText(text);
        ClickButton("ButtonZakoduj", {});
        QVERIFY2(!Huff.Bits.empty(), "the encoding command gave no coding");
    }

    // Opens the file at path with command, which must find it and show nothing but the dialog.
    void Open(TCommand command, const QString& path) {
        const std::vector<TSeen> seen = Click(command, {ChooseFile(path)});
        QCOMPARE(seen.size(), std::size_t{1});
    }

    // A message box as the error handler shows it, for text.
    static void CheckError(const std::vector<TSeen>& seen, std::size_t at, const QString& text) {
        QVERIFY(seen.size() > at);
        QCOMPARE(seen[at].IsFileDialog, false);
        QCOMPARE(seen[at].Text, text);
        QCOMPARE(seen[at].Icon, QMessageBox::Critical);
        QCOMPARE(seen[at].Title, kTitle);
        QCOMPARE(seen[at].SystemTitle, kTitle);
        QCOMPARE(seen[at].Placement, QString());
    }

    // A message dialog of the commands' own: the information kind under the window's title.
    static void CheckMessage(const TSeen& seen, const QString& text,
                             QMessageBox::StandardButtons buttons) {
        QCOMPARE(seen.IsFileDialog, false);
        QCOMPARE(seen.Text, text);
        QCOMPARE(seen.Icon, QMessageBox::Information);
        QCOMPARE(seen.Title, kTitle);
        QCOMPARE(seen.SystemTitle, kTitle);
        QCOMPARE(seen.Placement, QString());
        QCOMPARE(seen.Buttons, buttons);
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
        // A folder a test made read-only must be removable again.
        QDirIterator it(FFolder->path(), QDir::Dirs | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        ::chmod(qPrintable(FFolder->path()), 0700);
        while (it.hasNext()) {
            ::chmod(qPrintable(it.next()), 0700);
        }
        FFolder.reset();
    }

    // -----------------------------------------------------------------------------------------
    // The dialogs

    void dialogIsSetUpAndCancelChangesNothing_data() {
        QTest::addColumn<TCommand>("command");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("mode");
        QTest::newRow("open text") << TCommand::OpenText << QStringLiteral("Otvoriť textový súbor")
                                   << kTextFilterShown << int(QFileDialog::AcceptOpen);
        QTest::newRow("save text") << TCommand::SaveText << QStringLiteral("Uložiť textový súbor")
                                   << kTextFilterShown << int(QFileDialog::AcceptSave);
        QTest::newRow("save coding")
            << TCommand::SaveEncoded << QStringLiteral("Uložiť súbor so zakódovaným textom")
            << kEncodedFilterShown << int(QFileDialog::AcceptSave);
        QTest::newRow("open coding")
            << TCommand::OpenEncoded << QStringLiteral("Otvoriť súbor so zakódovaným textom")
            << kEncodedFilterShown << int(QFileDialog::AcceptOpen);
    }

    void dialogIsSetUpAndCancelChangesNothing() {
        QFETCH(TCommand, command);
        QFETCH(QString, title);
        QFETCH(QString, filter);
        QFETCH(int, mode);
        Code("abracadabra");
        const TWindowState before = State(*FForm);
        const QStringList files =
            Listing(QFileInfo(QCoreApplication::applicationFilePath()).path());

        const std::vector<TSeen> seen = Click(command, {CancelFileDialog()});
        QCOMPARE(seen.size(), std::size_t{1});
        QVERIFY(seen[0].IsFileDialog);
        QCOMPARE(seen[0].Title, title);
        QCOMPARE(seen[0].SystemTitle, title);
        QCOMPARE(seen[0].Placement, QString());
        QCOMPARE(seen[0].Filters, QStringList(filter));
        QCOMPARE(int(seen[0].Mode), mode);
        // The folder that holds the program's executable, on the dialog's first use.
        QCOMPARE(seen[0].Folder, QString::fromStdString(ProgramFolder()));
        QCOMPARE(seen[0].OfferedName, QString());
        CHECK_WINDOW(State(*FForm), before);
        QCOMPARE(Listing(QFileInfo(QCoreApplication::applicationFilePath()).path()), files);
    }

    // The commands leave FileName to the dialog: the next use offers the name as typed, without
    // the extension the command gave it.
    void dialogKeepsTheNameAsTyped() {
        Code("abracadabra");
        Click(TCommand::SaveEncoded, {ChooseFile(Path("notes"))});
        QCOMPARE(ReadFile(Path("notes.dat")), kAbracadabraFile);
        QCOMPARE(FForm->SaveDialog.FileName, Utf8(Path("notes")));

        const std::vector<TSeen> seen = Click(TCommand::SaveText, {CancelFileDialog()});
        QCOMPARE(seen.size(), std::size_t{1});
        QCOMPARE(seen[0].OfferedName, QStringLiteral("notes"));
        QCOMPARE(seen[0].Folder, FFolder->path());
        QCOMPARE(FForm->SaveDialog.FileName, Utf8(Path("notes")));
    }

    // -----------------------------------------------------------------------------------------
    // The target name

    void targetNameGetsTheExtension_data() {
        QTest::addColumn<TCommand>("command");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("target");
        QTest::newRow("a coding without extension gets .dat") << TCommand::SaveEncoded << "notes"
                                                              << "notes.dat";
        QTest::newRow("upper-case .DAT is no .dat") << TCommand::SaveEncoded << "notes.DAT"
                                                    << "notes.DAT.dat";
        QTest::newRow(".dat inside the name is enough") << TCommand::SaveEncoded << "notes.dat.bak"
                                                        << "notes.dat.bak";
        QTest::newRow("a folder old.dat keeps any name")
            << TCommand::SaveEncoded << "old.dat/report.txt"
            << "old.dat/report.txt";
        QTest::newRow("a non-ASCII name passes unchanged")
            << TCommand::SaveEncoded << "kódy žltého koňa"
            << "kódy žltého koňa.dat";
        QTest::newRow("a text without extension gets .txt") << TCommand::SaveText << "notes"
                                                            << "notes.txt";
        QTest::newRow("codes.dat in a text command gets .txt") << TCommand::SaveText << "codes.dat"
                                                               << "codes.dat.txt";
        QTest::newRow("upper-case .TXT is no .txt") << TCommand::SaveText << "notes.TXT"
                                                    << "notes.TXT.txt";
        QTest::newRow("a folder old.txt keeps any name") << TCommand::SaveText << "old.txt/report"
                                                         << "old.txt/report";
        QTest::newRow("opening a coding adds .dat") << TCommand::OpenEncoded << "notes"
                                                    << "notes.dat";
        QTest::newRow("opening a coding: upper-case .DAT is no .dat")
            << TCommand::OpenEncoded << "notes.DAT"
            << "notes.DAT.dat";
        QTest::newRow("opening a coding in a folder old.dat")
            << TCommand::OpenEncoded << "old.dat/report"
            << "old.dat/report";
        QTest::newRow("opening a text adds .txt") << TCommand::OpenText << "notes"
                                                  << "notes.txt";
        QTest::newRow("opening codes.dat as a text reads codes.dat.txt")
            << TCommand::OpenText << "codes.dat"
            << "codes.dat.txt";
    }

    void targetNameGetsTheExtension() {
        QFETCH(TCommand, command);
        QFETCH(QString, typed);
        QFETCH(QString, target);
        QVERIFY(QDir(FFolder->path()).mkpath(QStringLiteral("old.dat")));
        QVERIFY(QDir(FFolder->path()).mkpath(QStringLiteral("old.txt")));
        // A file of the typed name itself must not be what an open command reads.
        const QByteArray decoy = "decoy";
        if (!Saves(command) && typed != target) {
            QVERIFY(WriteFile(Path(typed), decoy));
        }
        const bool encoded = command == TCommand::SaveEncoded || command == TCommand::OpenEncoded;
        const QByteArray content = encoded ? kAbacaFile : QByteArray("abaca");
        if (!Saves(command)) {
            QVERIFY(WriteFile(Path(target), content));
        } else {
            FForm->MemoText->SetText("abaca");
            if (encoded) {
                Huff.Bits = "0100110";
                Huff.Codes['a'] = "0";
                Huff.Codes['b'] = "10";
                Huff.Codes['c'] = "11";
            }
        }
        QStringList expected = Listing(FFolder->path());
        if (Saves(command)) {
            expected << target + QStringLiteral(" = ") + QString::fromLatin1(content.toHex());
            expected.sort();
        }

        if (!Saves(command)) {
            FForm->MemoText->SetText("before");
        }
        Open(command, Path(typed));
        QCOMPARE(Listing(FFolder->path()), expected);
        if (!Saves(command)) {
            QCOMPARE(Bytes(FForm->MemoText->Text()), QByteArray("abaca"));
        }
        QCOMPARE(Saves(command) ? FForm->SaveDialog.FileName : FForm->OpenDialog.FileName,
                 Utf8(Path(typed)));
    }

    // -----------------------------------------------------------------------------------------
    // Existence checks

    void openingWhatIsNoFileTellsSo_data() {
        QTest::addColumn<TCommand>("command");
        QTest::addColumn<QString>("typed");
        QTest::newRow("a missing text") << TCommand::OpenText << "missing.txt";
        QTest::newRow("a missing coding") << TCommand::OpenEncoded << "missing.dat";
        QTest::newRow("report exists, report.dat does not") << TCommand::OpenEncoded << "report";
        QTest::newRow("report exists, report.txt does not") << TCommand::OpenText << "report";
        QTest::newRow("a folder x.dat where a coding is expected") << TCommand::OpenEncoded << "x";
        QTest::newRow("a folder x.txt where a text is expected") << TCommand::OpenText << "x";
    }

    void openingWhatIsNoFileTellsSo() {
        QFETCH(TCommand, command);
        QFETCH(QString, typed);
        QVERIFY(WriteFile(Path("report"), kAbacaFile));
        QVERIFY(QDir(FFolder->path()).mkpath(QStringLiteral("x.dat")));
        QVERIFY(QDir(FFolder->path()).mkpath(QStringLiteral("x.txt")));
        QVERIFY(WriteFile(Path("x.dat/inside"), "kept"));
        Code("abracadabra");
        const TWindowState before = State(*FForm);
        const QStringList files = Listing(FFolder->path());

        const std::vector<TSeen> seen =
            Click(command, {ChooseFile(Path(typed)), Press(QMessageBox::Ok)});
        QCOMPARE(seen.size(), std::size_t{2});
        CheckMessage(seen[1], kMissingFile, QMessageBox::Ok);
        CHECK_WINDOW(State(*FForm), before);
        QCOMPARE(Listing(FFolder->path()), files);
    }

    void savingOverAFileAsks_data() {
        QTest::addColumn<TCommand>("command");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("text, Yes replaces") << TCommand::SaveText << int(QMessageBox::Yes) << true;
        QTest::newRow("text, No keeps") << TCommand::SaveText << int(QMessageBox::No) << false;
        QTest::newRow("text, closed keeps")
            << TCommand::SaveText << int(QMessageBox::NoButton) << false;
        QTest::newRow("coding, Yes replaces")
            << TCommand::SaveEncoded << int(QMessageBox::Yes) << true;
        QTest::newRow("coding, No keeps") << TCommand::SaveEncoded << int(QMessageBox::No) << false;
        QTest::newRow("coding, closed keeps")
            << TCommand::SaveEncoded << int(QMessageBox::NoButton) << false;
    }

    void savingOverAFileAsks() {
        QFETCH(TCommand, command);
        QFETCH(int, answer);
        QFETCH(bool, replaced);
        const QString name = command == TCommand::SaveText ? "old.txt" : "old.dat";
        const QByteArray old = "the user's old file";
        QVERIFY(WriteFile(Path(name), old));
        // Replacing keeps the permissions the user gave the file.
        QVERIFY(QFile::setPermissions(Path(name),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        Code("abracadabra");
        const TWindowState before = State(*FForm);

        const std::vector<TSeen> seen =
            Click(command, {ChooseFile(Path("old")),
                            Press(static_cast<QMessageBox::StandardButton>(answer))});
        QCOMPARE(seen.size(), std::size_t{2});
        CheckMessage(seen[1], kReplaceFile, QMessageBox::Yes | QMessageBox::No);
        QByteArray expected = old;
        if (replaced) {
            expected = command == TCommand::SaveText ? QByteArray("abracadabra") : kAbracadabraFile;
        }
        QCOMPARE(ReadFile(Path(name)), expected);
        QCOMPARE(QFile::permissions(Path(name)), QFile::ReadOwner | QFile::WriteOwner |
                                                     QFile::ReadUser | QFile::WriteUser |
                                                     QFile::ReadGroup);
        QCOMPARE(Listing(FFolder->path()).size(), 1);
        CHECK_WINDOW(State(*FForm), before);
    }

    // -----------------------------------------------------------------------------------------
    // Saving the coding

    void savingTheCodingWithoutBitsDoesNothing_data() {
        QTest::addColumn<bool>("cleared");
        QTest::newRow("at start-up") << false;
        QTest::newRow("after clearing") << true;
    }

    void savingTheCodingWithoutBitsDoesNothing() {
        QFETCH(bool, cleared);
        if (cleared) {
            Code("abracadabra");
            ClickButton("ButtonVymazat", {});
            QVERIFY(Huff.Bits.empty());
        }
        FForm->SaveDialog.FileName = Utf8(Path("notes"));
        const std::vector<TSeen> seen = Click(TCommand::SaveEncoded, {});
        QCOMPARE(seen.size(), std::size_t{0});
        QCOMPARE(Listing(FFolder->path()), QStringList());
        // Not even the dialog's settings were touched: the command ended before them.
        QCOMPARE(FForm->SaveDialog.Title, std::string());
        QCOMPARE(FForm->SaveDialog.FileName, Utf8(Path("notes")));
    }

    // Opening a text leaves the coding of the previous one; saving the coding then writes it.
    void openingATextKeepsTheCoding() {
        Code("abracadabra");
        const TWindowState coded = State(*FForm);
        QVERIFY(WriteFile(Path("other.txt"), "xyz"));
        Open(TCommand::OpenText, Path("other"));
        QCOMPARE(Bytes(FForm->MemoText->Text()), QByteArray("xyz"));
        TWindowState expected = coded;
        expected.Text = "xyz";
        expected.LabelTextV = QStringLiteral("Velkosť: 3 bajtov");
        CHECK_WINDOW(State(*FForm), expected);

        Open(TCommand::SaveEncoded, Path("saved"));
        QCOMPARE(ReadFile(Path("saved.dat")), kAbracadabraFile);
    }

    // -----------------------------------------------------------------------------------------
    // Text files

    void textFileLineBreaks_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("LF alone becomes CR LF")
            << QByteArray("one\ntwo\n") << QByteArray("one\r\ntwo\r\n");
        QTest::newRow("CR alone becomes CR LF")
            << QByteArray("one\rtwo") << QByteArray("one\r\ntwo");
        QTest::newRow("CR LF stays") << QByteArray("one\r\ntwo") << QByteArray("one\r\ntwo");
        QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << QByteArray("a\r\n\r\nb");
        QTest::newRow("an empty file") << QByteArray("") << QByteArray("");
        QTest::newRow("Slovak letters as UTF-8")
            << QByteArray("Ľúbostný\nžiaľ") << QByteArray("Ľúbostný\r\nžiaľ");
        QTest::newRow("a byte-order mark is kept")
            << QByteArray("\xEF\xBB\xBFtext") << QByteArray("\xEF\xBB\xBFtext");
    }

    // Opened as the box shows it, counted as the box holds it, and saved back as shown.
    void textFileLineBreaks() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, shown);
        QVERIFY(WriteFile(Path("in.txt"), file));
        FForm->MemoText->SetText("something else");
        Open(TCommand::OpenText, Path("in.txt"));
        QCOMPARE(Bytes(FForm->MemoText->Text()), shown);
        QCOMPARE(FForm->LabelTextV->text(), QStringLiteral("Velkosť: %1 bajtov").arg(shown.size()));
        QCOMPARE(ReadFile(Path("in.txt")), file);

        Open(TCommand::SaveText, Path("out"));
        QCOMPARE(ReadFile(Path("out.txt")), shown);
    }

    void savingATextWritesTheBoxExactly_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("an empty box gives an empty file") << QByteArray("");
        QTest::newRow("no final line break is added") << QByteArray("last line");
        QTest::newRow("line breaks as CR LF") << QByteArray("a\r\nb\r\n\r\n");
        QTest::newRow("no byte-order mark before UTF-8") << QByteArray("čučoriedka");
    }

    void savingATextWritesTheBoxExactly() {
        QFETCH(QByteArray, text);
        FForm->MemoText->SetText(text.toStdString());
        Open(TCommand::SaveText, Path("out.txt"));
        QCOMPARE(ReadFile(Path("out.txt")), text);
    }

    void aTextThatIsNoUtf8KeepsItsBytes_data() {
        QTest::addColumn<QByteArray>("file");
        // "Žltý kôň úpel ďábelské ódy." in Windows-1250, two lines ending in CR LF.
        QTest::newRow("Slovak in Windows-1250") << QByteArray("\x8Elt\xFD k\xF4\xF2 \xFA"
                                                              "pel\r\n\xEF\xE1"
                                                              "belsk\xE9 \xF3"
                                                              "dy.\r\n");
        QTest::newRow("Latin-2 letters") << QByteArray("\xBEiar"); // ž in ISO 8859-2
        QTest::newRow("a lone continuation byte") << QByteArray("a\x80z");
        QTest::newRow("a sequence cut at the end") << QByteArray("ok\xE2\x82");
        QTest::newRow("an overlong slash") << QByteArray("\xC0\xAF");
        QTest::newRow("a surrogate half") << QByteArray("\xED\xA0\x80");
        QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80");
        QTest::newRow("UTF-8 with one stray byte") << QByteArray("\xC5\xBEiar \xFF\r\n");
    }

    // Opened as a decoded text is: the box shows replacement characters, while its size, a
    // new coding and "Ulož" hold the file's own bytes, until the user edits the box.
    void aTextThatIsNoUtf8KeepsItsBytes() {
        QFETCH(QByteArray, file);
        QVERIFY(WriteFile(Path("foreign.txt"), file));
        Code("abracadabra");
        // The file dialog and nothing after it: no message refuses the file.
        Click(TCommand::OpenText, {ChooseFile(Path("foreign"))});
        QCOMPARE(Bytes(FForm->MemoText->Text()), file);
        QVERIFY(FForm->MemoText->toPlainText().contains(QChar(QChar::ReplacementCharacter)));
        QCOMPARE(FForm->LabelTextV->text(), QStringLiteral("Velkosť: %1 bajtov").arg(file.size()));

        Open(TCommand::SaveText, Path("back"));
        QCOMPARE(ReadFile(Path("back.txt")), file);
        ClickButton("ButtonZakoduj", {});
        QCOMPARE(Bytes(Huff.Bits.Text()), Bytes(HuffUnit::HuffmanEncode(file.toStdString()).Bits));
        QCOMPARE(ReadFile(Path("foreign.txt")), file);

        // An edit makes the box's text what it shows: UTF-8, the replacement characters
        // included.
        QString shown = FForm->MemoText->toPlainText();
        FForm->MemoText->setFocus();
        FForm->MemoText->moveCursor(QTextCursor::End);
        QTest::keyClicks(FForm->MemoText, QStringLiteral("x"));
        const QByteArray edited = (shown.replace('\n', QStringLiteral("\r\n")) + 'x').toUtf8();
        QCOMPARE(Bytes(FForm->MemoText->Text()), edited);
        Open(TCommand::SaveText, Path("edited"));
        QCOMPARE(ReadFile(Path("edited.txt")), edited);
    }

    void utf8Check_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::newRow("ASCII with a NUL") << QByteArray("a\0b", 3) << true;
        QTest::newRow("the largest two-byte form") << QByteArray("\xDF\xBF") << true;
        QTest::newRow("U+0800, the smallest three-byte") << QByteArray("\xE0\xA0\x80") << true;
        QTest::newRow("U+D7FF just below the surrogates") << QByteArray("\xED\x9F\xBF") << true;
        QTest::newRow("U+E000 just above them") << QByteArray("\xEE\x80\x80") << true;
        QTest::newRow("U+10000, the smallest four-byte") << QByteArray("\xF0\x90\x80\x80") << true;
        QTest::newRow("U+10FFFF, the last") << QByteArray("\xF4\x8F\xBF\xBF") << true;
        QTest::newRow("C1 starts an overlong") << QByteArray("\xC1\xBF") << false;
        QTest::newRow("overlong three-byte") << QByteArray("\xE0\x9F\xBF") << false;
        QTest::newRow("overlong four-byte") << QByteArray("\xF0\x8F\xBF\xBF") << false;
        QTest::newRow("U+DFFF, a surrogate") << QByteArray("\xED\xBF\xBF") << false;
        QTest::newRow("F5 starts nothing") << QByteArray("\xF5\x80\x80\x80") << false;
        QTest::newRow("FF") << QByteArray("\xFF") << false;
        QTest::newRow("a lead followed by ASCII") << QByteArray("\xC3z") << false;
        QTest::newRow("a third byte missing") << QByteArray("\xE2\x82z") << false;
        QTest::newRow("a lone last continuation") << QByteArray("\xC3\xA1\xA1") << false;
    }

    void utf8Check() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valid);
        QCOMPARE(HuffUnit::IsValidUtf8(bytes.toStdString()), valid);
    }

    // -----------------------------------------------------------------------------------------
    // Opening a coding

    void openingACodingFillsTheBoxesInOrder() {
        QVERIFY(WriteFile(Path("abaca.dat"), kAbacaFile));
        Code("abracadabra");
        std::vector<QString> order;
        QByteArray huffAtFirstChange;
        auto record = [&order, &huffAtFirstChange](QObject* box) {
            return [&order, &huffAtFirstChange, box] {
                if (order.empty()) {
                    huffAtFirstChange = Bytes(Huff.Bits.Text());
                }
                order.push_back(box->objectName());
            };
        };
        connect(FForm->MemoText, &TMemo::Change, this, record(FForm->MemoText));
        connect(FForm->MemoZakodovane, &TBitView::Change, this, record(FForm->MemoZakodovane));
        connect(FForm->MemoKody, &TMemo::Change, this, record(FForm->MemoKody));
        Open(TCommand::OpenEncoded, Path("abaca"));
        QCOMPARE(order, (std::vector<QString>{"MemoZakodovane", "MemoKody", "MemoText"}));
        // Huff is replaced before the first box is.
        QCOMPARE(huffAtFirstChange, QByteArray("0100110"));
        const TWindowState expected{"abaca",
                                    "0100110",
                                    "'a': 0\r\n'b': 10\r\n'c': 11",
                                    QStringLiteral("Velkosť: 5 bajtov"),
                                    QStringLiteral("Velkosť: 0 bajtov"),
                                    "0100110",
                                    "97=0 98=10 99=11 "};
        CHECK_WINDOW(State(*FForm), expected);
    }

    // Coding abracadabra, saving it as a, clearing and opening a.dat again.
    void savedCodingOpensAsItWasShown() {
        Code("abracadabra");
        const TWindowState coded = State(*FForm);
        QCOMPARE(coded.Zakodovane, QByteArray(kAbracadabraBits));
        QCOMPARE(coded.LabelTextV, QStringLiteral("Velkosť: 11 bajtov"));
        QCOMPARE(coded.LabelZakodovaneV, QStringLiteral("Velkosť: 2 bajtov"));

        Open(TCommand::SaveEncoded, Path("a"));
        QCOMPARE(ReadFile(Path("a.dat")), kAbracadabraFile);
        QCOMPARE(kAbracadabraFile.size(), 35);

        ClickButton("ButtonVymazat", {});
        QCOMPARE(Bytes(FForm->MemoText->Text()), QByteArray());
        QCOMPARE(Bytes(FForm->MemoZakodovane->Text()), QByteArray());
        QCOMPARE(Bytes(FForm->MemoKody->Text()), QByteArray());

        Open(TCommand::OpenEncoded, Path("a.dat"));
        CHECK_WINDOW(State(*FForm), coded);

        // What was opened is what a following save writes.
        Open(TCommand::SaveEncoded, Path("b"));
        QCOMPARE(ReadFile(Path("b.dat")), kAbracadabraFile);
    }

    // A coding of a file that is no text (here every byte value once, as the command-line
    // tool codes it) decodes to bytes that are no valid UTF-8. The box shows replacement
    // characters, but its size, a new coding and a saved text hold the decoded bytes, with
    // the box's one rule for line breaks: the lone LF (10) and the lone CR (13) become CR LF.
    void aDecodedTextThatIsNoUtf8KeepsItsBytes() {
        std::string everyByte;
        for (int value = 0; value < 256; ++value) {
            everyByte += static_cast<char>(value);
        }
        const HuffUnit::THuffK coding = HuffUnit::HuffmanEncode(everyByte);
        HuffUnit::SaveEncoded(coding.Bits, coding.Codes, ToUtf8(Path("bytes.dat")));
        std::string expected = everyByte;
        expected.replace(13, 1, "\r\n");
        expected.replace(10, 1, "\r\n");
        QCOMPARE(expected.size(), std::size_t{258});

        Open(TCommand::OpenEncoded, Path("bytes.dat"));
        QCOMPARE(Bytes(FForm->MemoText->Text()), Bytes(expected));
        QCOMPARE(FForm->LabelTextV->text(), QStringLiteral("Velkosť: 258 bajtov"));
        QVERIFY(FForm->MemoText->toPlainText().contains(QChar(QChar::ReplacementCharacter)));

        Open(TCommand::SaveText, Path("bytes.txt"));
        QCOMPARE(ReadFile(Path("bytes.txt")), Bytes(expected));

        ClickButton("ButtonZakoduj", {});
        QCOMPARE(Bytes(Huff.Bits.Text()), Bytes(HuffUnit::HuffmanEncode(expected).Bits));
    }

    // Opened, a coding shows the text HuffmanDecode gives for its bits under its own table,
    // whatever the table: nested and equal codes, codes with other characters than 0 and 1,
    // bits that complete no code, and bytes past the data.
    void anyTableDecodesAsItsBitStringDoes_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("text");
        const auto file = [](const std::string& bits,
                             const std::vector<std::pair<std::uint8_t, std::string>>& codes) {
            HuffUnit::TAString table;
            for (const auto& [byte, code] : codes) {
                table[byte] = code;
            }
            return Bytes(HuffUnit::SerializeEncoded(bits, table));
        };
        QTest::newRow("a code begins another")
            << file("0010110", {{'a', "0"}, {'b', "01"}, {'c', "1"}}) << QByteArray("aacacca");
        QTest::newRow("equal codes: the lower byte")
            << file("0110", {{'x', "1"}, {'y', "1"}, {'z', "0"}}) << QByteArray("zxxz");
        QTest::newRow("bits that complete no code are dropped")
            << file("10111", {{'a', "10"}, {'b', "110"}}) << QByteArray("a");
        QTest::newRow("nothing matches after a bit")
            << file("0100", {{'a', "0"}, {'b', "11"}}) << QByteArray("a");
        QTest::newRow("a code of other characters never matches")
            << file("0110", {{'a', "0"}, {'b', "x1"}, {'c', "1"}}) << QByteArray("acca");
        QTest::newRow("a line break becomes CR LF")
            << file("0101", {{'\n', "0"}, {'d', "1"}}) << QByteArray("\r\nd\r\nd");
        QTest::newRow("bytes past the data")
            << file("01", {{'a', "0"}, {'b', "1"}}) + QByteArray("\xFF\xFF\x00", 3)
            << QByteArray("ab");
        QTest::newRow("no bits") << file("", {{'a', "0"}}) << QByteArray();
        QTest::newRow("a negative bit count") << QByteArray::fromHex("01000000"
                                                                     "610130"
                                                                     "FFFFFFFF"
                                                                     "FF")
                                              << QByteArray();
        std::string book;
        for (int i = 0; i < 5000; ++i) {
            book += static_cast<char>("abracadabra, sim sala bim\n"[i % 26] ^ (i % 7 == 0));
        }
        const HuffUnit::THuffK coded = HuffUnit::HuffmanEncode(book);
        QTest::newRow("a longer text") << Bytes(HuffUnit::SerializeEncoded(coded.Bits, coded.Codes))
                                       << Bytes(NormalizeLineBreaks(book));
        // Past the size from which the data is decoded on several threads, each section joining
        // the one before; set padding bits in the last byte are never decoded.
        std::string large;
        for (std::uint32_t i = 0, seed = 11; large.size() < 3'000'001; ++i) {
            seed = seed * 1103515245u + 12345u;
            large += "etaoin shrdlu\n"[(seed >> 16) % 14];
        }
        HuffUnit::THuffK largeCoded = HuffUnit::HuffmanEncode(large);
        // A character more until the last byte has padding to set.
        while (largeCoded.Bits.size() % 8 == 0) {
            large += 'e';
            largeCoded = HuffUnit::HuffmanEncode(large);
        }
        QByteArray largeFile = Bytes(HuffUnit::SerializeEncoded(largeCoded.Bits, largeCoded.Codes));
        largeFile.back() = char(static_cast<unsigned char>(largeFile.back()) |
                                (0xFF >> (largeCoded.Bits.size() % 8)));
        QTest::newRow("megabytes, padding bits set")
            << largeFile << Bytes(NormalizeLineBreaks(large));
    }

    void anyTableDecodesAsItsBitStringDoes() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, text);
        QVERIFY(WriteFile(Path("any.dat"), file));
        const HuffUnit::THuffK stored =
            HuffUnit::ParseEncoded(file.constData(), std::size_t(file.size()), "any.dat");
        QCOMPARE(Bytes(NormalizeLineBreaks(HuffUnit::HuffmanDecode(stored.Bits, stored.Codes))),
                 text);
        Open(TCommand::OpenEncoded, Path("any.dat"));
        QCOMPARE(Bytes(FForm->MemoText->Text()), text);
        // Saved again, from the bytes it was opened from, it is the file a coding of these
        // bits writes: padding cleared, nothing past the data.
        if (!stored.Bits.empty()) {
            const QString again = Path(QStringLiteral("again-%1").arg(QTest::currentDataTag()));
            Open(TCommand::SaveEncoded, again);
            QCOMPARE(ReadFile(again + QStringLiteral(".dat")),
                     Bytes(HuffUnit::SerializeEncoded(stored.Bits, stored.Codes)));
        }
        QCOMPARE(Bytes(FForm->MemoZakodovane->Text()), Bytes(stored.Bits));
        QCOMPARE(Bytes(Huff.Bits.Text()), Bytes(stored.Bits));
    }

    void aDamagedCodingChangesNothing_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("what");
        QTest::newRow("an empty file")
            << QByteArray("") << QStringLiteral("chýba počet kódov (na pozícii 0)");
        QTest::newRow("cut inside the second entry")
            << QByteArray::fromHex("03000000" // three entries
                                   "610130"   // 'a' 1 "0"
                                   "6202")    // 'b' 2, its code missing
            << QStringLiteral("kód znaku 98 je neúplný (na pozícii 7)");
        QTest::newRow("more bits than data")
            << QByteArray::fromHex("01000000" // one entry
                                   "610130"   // 'a' 1 "0"
                                   "09000000" // nine bits
                                   "00")      // but one byte
            << QStringLiteral("počet bitov 9 presahuje dáta (na pozícii 7)");
    }

    void aDamagedCodingChangesNothing() {
        QFETCH(QByteArray, file);
        QFETCH(QString, what);
        QVERIFY(WriteFile(Path("bad.dat"), file));
        Code("abracadabra");
        const TWindowState before = State(*FForm);
        const std::vector<TSeen> seen =
            Click(TCommand::OpenEncoded, {ChooseFile(Path("bad")), Press(QMessageBox::Ok)});
        CheckError(seen, 1,
                   QStringLiteral("Súbor \"%1\" je poškodený: ").arg(Path("bad.dat")) + what);
        CHECK_WINDOW(State(*FForm), before);
        QCOMPARE(ReadFile(Path("bad.dat")), file);
    }

    // A name's control characters reach the message escaped, as on the command line.
    void aNameWithControlCharactersIsShownEscaped() {
        QVERIFY(WriteFile(Path(QStringLiteral("bad\x1b[31m\a.dat")), QByteArray()));
        const std::vector<TSeen> seen =
            Click(TCommand::OpenEncoded,
                  {ChooseFile(Path(QStringLiteral("bad\x1b[31m\a"))), Press(QMessageBox::Ok)});
        CheckError(seen, 1,
                   QStringLiteral("Súbor \"%1\" je poškodený: chýba počet kódov (na pozícii 0)")
                       .arg(Path(QStringLiteral("bad\\x1b[31m\\x07.dat"))));
    }

    // A coding larger than the window holds is refused from its header alone, before anything
    // is allocated for it, saying how large it is; the window stays as it was. The data are a
    // hole in a sparse file: the largest file the format allows takes no room on the disk.
    void aCodingTooLargeForTheWindowIsRefused_data() {
        QTest::addColumn<qint64>("bits");
        QTest::addColumn<QString>("shown");
        // Grouped by no-break spaces, as the words write numbers.
        QTest::newRow("the largest the format allows")
            << qint64{2147483647} << QStringLiteral("2 147 483 647").replace(' ', QChar(0xA0));
        QTest::newRow("one bit past the window's limit")
            << qint64{1073741825} << QStringLiteral("1 073 741 825").replace(' ', QChar(0xA0));
    }

    void aCodingTooLargeForTheWindowIsRefused() {
        QFETCH(qint64, bits);
        QFETCH(QString, shown);
        QFile file(Path("huge.dat"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray header = QByteArray::fromHex("02000000" // two entries
                                                      "610130"   // 'a' 1 "0"
                                                      "620131"); // 'b' 1 "1"
        QByteArray count(4, '\0');
        for (int i = 0; i < 4; ++i) {
            count[i] = static_cast<char>((bits >> (8 * i)) & 0xff);
        }
        QVERIFY(file.write(header + count) == header.size() + 4);
        QVERIFY(file.resize(file.size() + (bits + 7) / 8));
        file.close();
        Code("abracadabra");
        const TWindowState before = State(*FForm);
        const std::vector<TSeen> seen =
            Click(TCommand::OpenEncoded, {ChooseFile(Path("huge")), Press(QMessageBox::Ok)});
        const QString limit = QStringLiteral("1 073 741 824").replace(' ', QChar(0xA0));
        CheckError(seen, 1,
                   QStringLiteral("Súbor \"%1\" je na zobrazenie v okne priveľký: jeho bitový "
                                  "reťazec má %2 bitov, okno ukáže najviac %3 bitov. Príkazový "
                                  "riadok (huffkod-cli) ho spracuje.")
                       .arg(Path("huge.dat"), shown, limit));
        CHECK_WINDOW(State(*FForm), before);
    }

    // -----------------------------------------------------------------------------------------
    // Faults injected

    void fullDiskKeepsTheOldFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("coding") << "encoded"
                                << "full.dat";
        QTest::newRow("text") << "text"
                              << "full.txt";
    }

    void fullDiskKeepsTheOldFile() {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        const QByteArray old = "the user's old file";
        QVERIFY(WriteFile(Path(name), old));
        const QStringList files = Listing(FFolder->path());
        int exitCode = 0;
        const QByteArray shown = RunChild(kSaveUnderLimitArgument, {kind, Path(name)}, &exitCode);
        QCOMPARE(exitCode, 0);
        QCOMPARE(QString::fromUtf8(shown),
                 WithName(kTextWriteText, Path(name)) + ": " + std::strerror(EFBIG));
        // Nothing half-written is left behind, under the name or beside it.
        QCOMPARE(Listing(FFolder->path()), files);
    }

    void readOnlyFolderRefusesTheSave_data() {
        QTest::addColumn<TCommand>("command");
        QTest::addColumn<QString>("name");
        QTest::newRow("a new text") << TCommand::SaveText << "new.txt";
        QTest::newRow("a new coding") << TCommand::SaveEncoded << "new.dat";
    }

    void readOnlyFolderRefusesTheSave() {
        if (::geteuid() == 0) {
            QSKIP("root writes into a read-only folder regardless of its permissions");
        }
        QFETCH(TCommand, command);
        QFETCH(QString, name);
        QVERIFY(QDir(FFolder->path()).mkpath("locked"));
        const QString path = Path("locked/" + name);
        QVERIFY(QFile::setPermissions(Path("locked"), QFile::ReadOwner | QFile::ExeOwner));
        Code("abracadabra");
        const TWindowState before = State(*FForm);
        const QStringList files = Listing(FFolder->path());

        const std::vector<TSeen> seen = Click(command, {ChooseFile(path), Press(QMessageBox::Ok)});
        CheckError(seen, 1, WithName(kTextCreateText, path) + ": " + std::strerror(EACCES));
        QCOMPARE(Listing(FFolder->path()), files);
        CHECK_WINDOW(State(*FForm), before);
    }

    void readOnlyFolderWritesAWritableFileInPlace_data() {
        QTest::addColumn<TCommand>("command");
        QTest::addColumn<QString>("name");
        QTest::newRow("over a text") << TCommand::SaveText << "old.txt";
        QTest::newRow("over a coding") << TCommand::SaveEncoded << "old.dat";
    }

    // The folder refuses the temporary file, the file itself may be written: it is emptied
    // and written in place, as the shell's ">" would.
    void readOnlyFolderWritesAWritableFileInPlace() {
        if (::geteuid() == 0) {
            QSKIP("root writes into a read-only folder regardless of its permissions");
        }
        QFETCH(TCommand, command);
        QFETCH(QString, name);
        QVERIFY(QDir(FFolder->path()).mkpath("locked"));
        const QString path = Path("locked/" + name);
        QVERIFY(WriteFile(path, "the user's old file, longer than the new content"));
        QVERIFY(QFile::setPermissions(Path("locked"), QFile::ReadOwner | QFile::ExeOwner));
        Code("abracadabra");

        const std::vector<TSeen> seen = Click(command, {ChooseFile(path), Press(QMessageBox::Yes)});
        QCOMPARE(seen.size(), std::size_t{2});
        QCOMPARE(ReadFile(path),
                 command == TCommand::SaveText ? QByteArray("abracadabra") : kAbracadabraFile);
        QCOMPARE(
            QDir(Path("locked")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{name});
    }

    void lockedCodingIsRefused_data() {
        QTest::addColumn<TCommand>("command");
        QTest::addColumn<QString>("error");
        QTest::newRow("opening it")
            << TCommand::OpenEncoded
            << "Unable to open file \"%s\": File is in use by another program";
        QTest::newRow("saving over it")
            << TCommand::SaveEncoded
            << "Unable to create file \"%s\": File is in use by another program";
    }

    // Another instance of the program holds the file while it reads or saves it.
    void lockedCodingIsRefused() {
        QFETCH(TCommand, command);
        QFETCH(QString, error);
        QVERIFY(WriteFile(Path("held.dat"), kAbacaFile));
        Code("abracadabra");
        const TWindowState before = State(*FForm);
        TLockHolder holder(Path("held.dat"));
        QVERIFY(holder.IsHeld());

        std::vector<TAnswer> answers{ChooseFile(Path("held"))};
        if (Saves(command)) {
            answers.push_back(Press(QMessageBox::Yes));
        }
        answers.push_back(Press(QMessageBox::Ok));
        const std::size_t errorAt = answers.size() - 1;
        const std::vector<TSeen> seen = Click(command, std::move(answers));
        CheckError(seen, errorAt, QString(error).replace("%s", Path("held.dat")));
        CHECK_WINDOW(State(*FForm), before);
        QCOMPARE(ReadFile(Path("held.dat")), kAbacaFile);
        QCOMPARE(Listing(FFolder->path()).size(), 1);
    }

    void lockedTextIsRefused_data() {
        QTest::addColumn<TCommand>("command");
        QTest::addColumn<QString>("error");
        QTest::newRow("opening it")
            << TCommand::OpenText
            << "Unable to open file \"%s\": File is in use by another program";
        QTest::newRow("saving over it")
            << TCommand::SaveText
            << "Unable to create file \"%s\": File is in use by another program";
    }

    // A text file is held by the same lock as a coding: another instance saving it refuses
    // both reading it and replacing it.
    void lockedTextIsRefused() {
        QFETCH(TCommand, command);
        QFETCH(QString, error);
        QVERIFY(WriteFile(Path("held.txt"), "the other instance's text"));
        Code("abracadabra");
        const TWindowState before = State(*FForm);
        TLockHolder holder(Path("held.txt"));
        QVERIFY(holder.IsHeld());

        std::vector<TAnswer> answers{ChooseFile(Path("held"))};
        if (Saves(command)) {
            answers.push_back(Press(QMessageBox::Yes));
        }
        answers.push_back(Press(QMessageBox::Ok));
        const std::size_t errorAt = answers.size() - 1;
        const std::vector<TSeen> seen = Click(command, std::move(answers));
        CheckError(seen, errorAt, QString(error).replace("%s", Path("held.txt")));
        CHECK_WINDOW(State(*FForm), before);
        QCOMPARE(ReadFile(Path("held.txt")), QByteArray("the other instance's text"));
        QCOMPARE(Listing(FFolder->path()).size(), 1);
    }

    void fileRemovedWhileChoosing_data() {
        QTest::addColumn<TCommand>("command");
        QTest::addColumn<QString>("name");
        QTest::newRow("a text") << TCommand::OpenText << "gone.txt";
        QTest::newRow("a coding") << TCommand::OpenEncoded << "gone.dat";
    }

    // The file is there when the user picks it and gone when the command looks for it.
    void fileRemovedWhileChoosing() {
        QFETCH(TCommand, command);
        QFETCH(QString, name);
        QVERIFY(WriteFile(Path(name), kAbacaFile));
        Code("abracadabra");
        const TWindowState before = State(*FForm);
        const QString path = Path(name);
        const std::vector<TSeen> seen =
            Click(command, {ChooseFile(path, [path] { QVERIFY(QFile::remove(path)); }),
                            Press(QMessageBox::Ok)});
        QCOMPARE(seen.size(), std::size_t{2});
        CheckMessage(seen[1], kMissingFile, QMessageBox::Ok);
        CHECK_WINDOW(State(*FForm), before);
    }

    void savingOntoAFolderFails_data() {
        QTest::addColumn<TCommand>("command");
        QTest::addColumn<QString>("folder");
        QTest::newRow("a text onto x.txt") << TCommand::SaveText << "x.txt";
        QTest::newRow("a coding onto x.dat") << TCommand::SaveEncoded << "x.dat";
    }

    // A folder is not a file of that name, so nothing is asked; the save itself fails.
    void savingOntoAFolderFails() {
        QFETCH(TCommand, command);
        QFETCH(QString, folder);
        QVERIFY(QDir(FFolder->path()).mkpath(folder));
        QVERIFY(WriteFile(Path(folder + "/inside"), "kept"));
        Code("abracadabra");
        const TWindowState before = State(*FForm);
        const QStringList files = Listing(FFolder->path());
        const std::vector<TSeen> seen =
            Click(command, {ChooseFile(Path("x")), Press(QMessageBox::Ok)});
        CheckError(seen, 1, WithName(kTextCreateText, Path(folder)) + ": " + std::strerror(EISDIR));
        QCOMPARE(Listing(FFolder->path()), files);
        CHECK_WINDOW(State(*FForm), before);
    }
};

int main(int argc, char* argv[]) {
    if (argc == 4 && std::string(argv[1]) == kSaveUnderLimitArgument) {
        return SaveUnderFileLimit(argv[2], argv[3]);
    }
    if (argc == 3 && std::string(argv[1]) == kHoldLockArgument) {
        return HoldLock(argv[2]);
    }

    return RunPinned<FileCommandsTests>(argc, argv);
}

#include "FileCommandsTests.moc"
