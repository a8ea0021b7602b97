// Tests of the handouts of the tree window, through the main window on the offscreen platform:
// they code a text or pick an exercise as a learner does, click "Uložiť ako PDF…", answer the
// save dialog, and read the PDF written back as text with pdftotext (poppler-utils): its pages,
// their titles and footers, and the sentences of the steps, made here by the wording module
// from the engine's own record.
#include "BuildPlayer.h"
#include "BuildSteps.h"
#include "ByteNames.h"
#include "DecodePlayer.h"
#include "DecodeSteps.h"
#include "Exercises.h"
#include "MainUnit.h"
#include "PracticePage.h"
#include "PracticeSentences.h"
#include "Sentences.h"
#include "TreeUnit.h"
#include "TreeWindow.h"
#include "WindowTestSupport.h"
#include "Words.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class HandoutTests : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> FForm;
    std::unique_ptr<QTemporaryDir> FFolder;

    QString Path(const QString& name) const { return FFolder->path() + QLatin1Char('/') + name; }

    // "Precvičovanie" by its key, Ctrl+P, in the tree window opened from the main window.
    TPracticePage* OpenPracticePage() {
        return qobject_cast<TPracticePage*>(OpenPracticeByKeys(*FForm));
    }

    // The pages of the PDF at path as pdftotext reads them, each with its white space made one
    // space (a sentence goes on over the next line); empty when it could not be read.
    static QStringList PdfPages(const QString& path) {
        QProcess process;
        process.start(QStringLiteral("pdftotext"),
                      {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            return {};
        }
        QStringList pages = QString::fromUtf8(process.readAllStandardOutput())
                                .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        for (QString& page : pages) {
            // Compatibility forms read back as what was written: the "ff" of "Huffman" is
            // drawn as one ligature, a number's no-break space as a space.
            page = page.normalized(QString::NormalizationForm_KC).simplified();
        }
        return pages;
    }

    // The size of the first page of the PDF at path as pdfinfo (poppler-utils) names it:
    // "A4", "letter", or empty when it could not be read.
    static QString PdfPageSize(const QString& path) {
        QProcess process;
        process.start(QStringLiteral("pdfinfo"), {path});
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            return {};
        }
        const QRegularExpression size(QStringLiteral("^Page size:.*\\((\\w+)\\)"),
                                      QRegularExpression::MultilineOption);
        return size.match(QString::fromUtf8(process.readAllStandardOutput())).captured(1);
    }

    // The button of dialog that accepts it.
    static QAbstractButton* AcceptButton(QWidget* dialog) {
        for (auto* box : dialog->findChildren<QDialogButtonBox*>()) {
            for (QAbstractButton* button : box->buttons()) {
                if (box->buttonRole(button) == QDialogButtonBox::AcceptRole) {
                    return button;
                }
            }
        }
        return nullptr;
    }

    static QString OneLine(const std::string& text) {
        return FromUtf8(text).normalized(QString::NormalizationForm_KC).simplified();
    }

    // Clicks page's "Uložiť ako PDF…" and answers the dialog with name.
    bool SavePdf(QWidget* page, const QString& name) {
        auto* button = page->findChild<QPushButton*>(QStringLiteral("ButtonUlozitPdf"));
        if (!button) {
            return false;
        }
        TModalAnswer answer(ChooseFile(Path(name)));
        QTest::mouseClick(button, Qt::LeftButton);
        return answer.Answered();
    }

    // Every page k of pages carries the title and "Strana k z n" (which pdftotext may read
    // before the last row of a drawing).
    static void CheckPages(const QStringList& pages, const QString& title) {
        for (int k = 0; k < pages.size(); ++k) {
            QVERIFY2(pages[k].startsWith(title), qPrintable(pages[k].left(200)));
            const QString foot = QStringLiteral("Strana %1 z %2").arg(k + 1).arg(pages.size());
            QVERIFY2(pages[k].contains(foot), qPrintable(pages[k].right(200)));
        }
    }

    // The first page of pages from page from on that holds text, or -1.
    static int PageOf(const QStringList& pages, const QString& text, int from = 0) {
        for (int k = from; k < pages.size(); ++k) {
            if (pages[k].contains(text)) {
                return k;
            }
        }
        return -1;
    }

private slots:
    void initTestCase() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            QSKIP("pdftotext (Debian's poppler-utils) is not installed: the PDF cannot be read");
        }
    }

    void init() {
        Huff = HuffUnit::THuffK();
        FFolder = std::make_unique<QTemporaryDir>();
        QVERIFY(FFolder->isValid());
        QVERIFY(OpenMainWindow(FForm));
    }

    void cleanup() {
        CloseMainWindow(FForm);
        FFolder.reset();
    }

    // The build on paper: the start and every step a frame with its sentence, several frames
    // a page, then the finished tree's code table.
    void theBuildOfAbracadabraGoesOnPaperStepByStep() {
        CodeText(*FForm, "abracadabra");
        QWidget* page = OpenTreeWindowPage(*FForm, QStringLiteral("Stavba po krokoch"));
        QVERIFY(page);
        QVERIFY(SavePdf(page, QStringLiteral("stavba")));
        const QStringList pages = PdfPages(Path(QStringLiteral("stavba.pdf")));
        QCOMPARE(pages.size(), 3);
        QCOMPARE(PdfPageSize(Path(QStringLiteral("stavba.pdf"))), QStringLiteral("A4"));
        CheckPages(pages, QStringLiteral("Stavba Huffmanovho stromu po krokoch Text v hlavnom "
                                         "okne: 11 bajtov, 5 rôznych znakov"));
        HuffUnit::TFrequencies counts{};
        HuffUnit::CountFrequencies("abracadabra", counts);
        const HuffUnit::TBuildRecord record = HuffUnit::RecordBuild(counts);
        QVERIFY(pages[0].contains(OneLine(Words::StartSentence(5))));
        int last = 0;
        for (std::size_t i = 0; i < record.Steps.size(); ++i) {
            const QString heading = QStringLiteral("Krok %1 z 4").arg(i + 1);
            const QString sentence = OneLine(Words::StepSentence(record, record.Steps[i]));
            const int at = PageOf(pages, sentence);
            QVERIFY2(at >= last, qPrintable(sentence));
            QVERIFY2(pages[at].contains(heading), qPrintable(heading));
            last = at;
        }
        // The code table closes it: each symbol with its count and code.
        QVERIFY(pages.back().contains(QStringLiteral("Tabuľka kódov Znak Početnosť Kód")));
        for (const char* row : {"a 5 0", "b 2 10", "r 2 111", "c 1 1100", "d 1 1101"}) {
            QVERIFY2(pages.back().contains(QLatin1String(row)), row);
        }
    }

    // "Tlačiť…" prints on the paper chosen in the print dialog: here to a file, on Letter
    // chosen in the printer's properties instead of the A4 it offers.
    void printingTakesThePaperChosenInThePrintDialog() {
        CodeText(*FForm, "abracadabra");
        QWidget* page = OpenTreeWindowPage(*FForm, QStringLiteral("Stavba po krokoch"));
        QVERIFY(page);
        auto* print = page->findChild<QPushButton*>(QStringLiteral("ButtonTlacit"));
        QVERIFY(print);
        const QString path = Path(QStringLiteral("tlac.pdf"));
        QString offered;
        bool chosen = false;
        TModalAnswer answer([&](QWidget* dialog) {
            QVERIFY(qobject_cast<QPrintDialog*>(dialog));
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            auto* properties = dialog->findChild<QPushButton*>(QStringLiteral("properties"));
            QVERIFY(name && properties);
            name->selectAll();
            QTest::keyClicks(name, path);
            TModalAnswer paper([&](QWidget* sheet) {
                auto* sizes = sheet->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
                QVERIFY(sizes);
                offered = sizes->currentText();
                const int letter = sizes->findText(QStringLiteral("Letter"), Qt::MatchStartsWith);
                QVERIFY(letter >= 0);
                sizes->setCurrentIndex(letter);
                QAbstractButton* ok = AcceptButton(sheet);
                QVERIFY(ok);
                QTest::mouseClick(ok, Qt::LeftButton);
                chosen = true;
            });
            QTest::mouseClick(properties, Qt::LeftButton);
            QAbstractButton* ok = AcceptButton(dialog);
            QVERIFY(ok);
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        QTest::mouseClick(print, Qt::LeftButton);
        QVERIFY(answer.Answered());
        QVERIFY(chosen);
        QCOMPARE(offered, QStringLiteral("A4"));
        QCOMPARE(PdfPageSize(path), QStringLiteral("letter"));
        const QStringList pages = PdfPages(path);
        QVERIFY(!pages.isEmpty());
        CheckPages(pages, QStringLiteral("Stavba Huffmanovho stromu po krokoch Text v hlavnom "
                                         "okne: 11 bajtov, 5 rôznych znakov"));
        QVERIFY(pages.back().contains(QStringLiteral("Tabuľka kódov Znak Početnosť Kód")));
    }

    // The page "Strom" on paper: the tree with the path lit, the statistics as the panel
    // shows them, the symbol table.
    void theTreeGoesOnPaperWithItsStatisticsAndSymbolTable() {
        CodeText(*FForm, "abracadabra");
        QVERIFY(OpenTreeWindow(*FForm));
        QVERIFY(SavePdf(TreeForm->PageStrom, QStringLiteral("strom.pdf")));
        const QStringList pages = PdfPages(Path(QStringLiteral("strom.pdf")));
        QCOMPARE(pages.size(), 2);
        CheckPages(pages, QStringLiteral("Huffmanov strom Text v hlavnom okne: 11 bajtov"));
        // The leaves' labels in the drawing: the byte, its count and its code.
        QVERIFY2(pages[0].contains(QStringLiteral("c 1× 1100")), qPrintable(pages[0]));
        const QString all = pages.join(QLatin1Char(' '));
        const QString statistics =
            QStringLiteral("Bajtov textu: ") + TreeForm->PanelStatistika->LabelBajtyV->text();
        QVERIFY2(all.contains(statistics), qPrintable(all));
        // The note under the figures, which stands outside their form.
        QVERIFY(TreeForm->PanelStatistika->LabelVelkost->isVisible());
        QVERIFY2(all.contains(TreeForm->PanelStatistika->LabelVelkost->text().simplified()),
                 qPrintable(all));
        QVERIFY(all.contains(QStringLiteral("Tabuľka znakov Bajt Znak Početnosť Podiel Kód")));
    }

    // A table longer than a page goes on over the next pages, its heading on each, no row cut
    // off at a page's foot.
    void aLongSymbolTableGoesOnOverPages() {
        std::string text;
        for (int v = 32; v < 127; ++v) {
            text += std::string(static_cast<std::size_t>(1 + v % 5), static_cast<char>(v));
        }
        CodeText(*FForm, text);
        QVERIFY(OpenTreeWindow(*FForm));
        QVERIFY(SavePdf(TreeForm->PageStrom, QStringLiteral("znaky.pdf")));
        const QStringList pages = PdfPages(Path(QStringLiteral("znaky.pdf")));
        CheckPages(pages, QStringLiteral("Huffmanov strom Text v hlavnom okne: "));
        const QString heading = QStringLiteral("Bajt Znak Početnosť Podiel Kód");
        const int first = PageOf(pages, QStringLiteral("Tabuľka znakov ") + heading);
        QVERIFY(first >= 0);
        QVERIFY2(pages.size() >= first + 2, qPrintable(QString::number(pages.size())));
        for (int k = first + 1; k < pages.size(); ++k) {
            QVERIFY2(pages[k].contains(heading), qPrintable(pages[k].left(300)));
        }
        const QAbstractItemModel* table = TreeForm->TableZnaky->model();
        QCOMPARE(table->rowCount(), 95);
        const QString all = pages.join(QLatin1Char(' '));
        for (int row = 0; row < table->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < table->columnCount(); ++column) {
                cells << table->index(row, column).data().toString();
            }
            const QString line =
                cells.join(QLatin1Char(' ')).normalized(QString::NormalizationForm_KC).simplified();
            QVERIFY2(all.contains(line), qPrintable(line));
        }
    }

    // The decoding on paper: one code a frame, in order, each with its counter, the step's
    // sentence and the text decoded so far.
    void theDecodingGoesOnPaperOneCodeAFrame() {
        CodeText(*FForm, "abracadabra");
        QWidget* page = OpenTreeWindowPage(*FForm, QStringLiteral("Dekódovanie po krokoch"));
        QVERIFY(page);
        QVERIFY(SavePdf(page, QStringLiteral("dekodovanie.pdf")));
        const QStringList pages = PdfPages(Path(QStringLiteral("dekodovanie.pdf")));
        QVERIFY(pages.size() >= 2);
        CheckPages(pages, QStringLiteral("Dekódovanie po krokoch Bitový reťazec: 23 bitov"));
        const QString all = pages.join(QLatin1Char(' '));
        const HuffUnit::TDecodeSteps steps(Huff.Bits, Huff.Codes);
        qsizetype at = 0;
        std::size_t frames = 0;
        for (std::size_t read = 1; read <= steps.BitCount(); ++read) {
            const HuffUnit::TDecodeState state = steps.StateAfter(read);
            if (!state.Emitted) {
                continue;
            }
            ++frames;
            const QString frame =
                QStringLiteral("Bit %1 z 23, ").arg(read) +
                OneLine(Words::Characters(static_cast<std::int64_t>(state.Decoded))) +
                QLatin1Char(' ') + OneLine(Words::DecodeStepSentence(steps, state)) +
                QStringLiteral(" Dekódovaný text: ") +
                QString::fromLatin1("abracadabra").left(static_cast<qsizetype>(state.Decoded));
            const qsizetype found = all.indexOf(frame, at);
            QVERIFY2(found >= at, qPrintable(frame));
            at = found + frame.size();
        }
        QCOMPARE(frames, std::size_t{11});
        QVERIFY(pages.back().contains(QStringLiteral("Dekódovaný text: abracadabra")));
    }

    // A long text goes on paper by its first codes only, and the page says so.
    void aLongDecodingStopsAfterItsFirstCodes() {
        const std::string text(TDecodePlayer::kHandoutCodes + 1, 'a');
        CodeText(*FForm, text + "b");
        QWidget* page = OpenTreeWindowPage(*FForm, QStringLiteral("Dekódovanie po krokoch"));
        QVERIFY(page);
        QVERIFY(SavePdf(page, QStringLiteral("dlhe.pdf")));
        const QStringList pages = PdfPages(Path(QStringLiteral("dlhe.pdf")));
        QVERIFY(!pages.isEmpty());
        const QString all = pages.join(QLatin1Char(' '));
        const QString kept = QStringLiteral("Bit %1 z ").arg(TDecodePlayer::kHandoutCodes);
        const QString cut = QStringLiteral("Bit %1 z ").arg(TDecodePlayer::kHandoutCodes + 1);
        QVERIFY2(all.contains(kept), qPrintable(all.right(300)));
        QVERIFY2(!all.contains(cut), qPrintable(all.right(300)));
        CheckPages(pages, QStringLiteral("Dekódovanie po krokoch Bitový reťazec: %1 bitov, na "
                                         "papieri jeho prvých %2 kódov")
                              .arg(text.size() + 1)
                              .arg(TDecodePlayer::kHandoutCodes));
    }

    // Bits that complete no code (of a file whose table is not prefix-free) close the decoding
    // with a frame of their own, read to the end.
    void theDecodingsRemainderClosesItsHandout() {
        const std::string bits = "00110";
        const HuffUnit::TAString codes = [] {
            HuffUnit::TAString table;
            table['a'] = "00";
            table['b'] = "01";
            return table;
        }();
        OpenFile(*FForm, Path(QStringLiteral("t.dat")),
                 EncodedFile(bits, {{'a', "00"}, {'b', "01"}}));
        QWidget* page = OpenTreeWindowPage(*FForm, QStringLiteral("Dekódovanie po krokoch"));
        QVERIFY(page);
        QVERIFY(SavePdf(page, QStringLiteral("zvysok.pdf")));
        const QStringList pages = PdfPages(Path(QStringLiteral("zvysok.pdf")));
        QVERIFY(!pages.isEmpty());
        const QString all = pages.join(QLatin1Char(' '));
        const HuffUnit::TDecodeSteps steps(bits, codes);
        QCOMPARE(steps.RemainderBegin(), std::size_t{2});
        const QString code = QStringLiteral("Bit 2 z 5, ") + OneLine(Words::Characters(1));
        const QString rest = QStringLiteral("Bit 5 z 5, ") + OneLine(Words::Characters(1)) +
                             QLatin1Char(' ') +
                             OneLine(Words::DecodeStepSentence(steps, steps.StateAfter(5))) +
                             QStringLiteral(" Dekódovaný text: a");
        QVERIFY2(all.contains(code), qPrintable(all));
        QVERIFY2(all.indexOf(rest) > all.indexOf(code), qPrintable(all));
    }

    // A worksheet: the task alone on the first page, the model answer with the build's steps
    // from the next.
    void aTwelveSymbolExerciseBecomesAWorksheetWithItsAnswerKey() {
        TPracticePage* page = OpenPracticePage();
        QVERIFY(page);
        page->SpinCislo->setFocus();
        page->SpinCislo->selectAll();
        QTest::keyClicks(page->SpinCislo, QStringLiteral("31"));
        page->SpinZnaky->setFocus();
        page->SpinZnaky->selectAll();
        QTest::keyClicks(page->SpinZnaky, QStringLiteral("12"));
        const HuffUnit::TExercise& e = page->Exercise();
        QCOMPARE(e.Seed, std::uint64_t{31});
        QCOMPARE(e.Symbols().size(), std::size_t{12});
        QVERIFY(SavePdf(page, QStringLiteral("list.pdf")));
        const QStringList pages = PdfPages(Path(QStringLiteral("list.pdf")));
        QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
        CheckPages(pages, QStringLiteral("Pracovný list: ") +
                              FromUtf8(Words::ExerciseKindWords(e.Kind)) + QLatin1Char(' ') +
                              OneLine(Words::ExerciseTitle(31)));
        // The task and nothing of the answer on the first page.
        // Its lines under the title that names the exercise, not a second time.
        QStringList lines = FromUtf8(Words::ExerciseText(e)).split(QLatin1Char('\n'));
        const QString titleLine = lines.takeFirst();
        QVERIFY(!QStringList(pages).join(QLatin1Char(' ')).contains(titleLine));
        QCOMPARE(PageOf(pages, QStringLiteral("Zadanie ") + lines.first()), 0);
        for (const QString& line : lines) {
            QVERIFY2(pages[0].contains(line.simplified()), qPrintable(line));
        }
        QVERIFY(!pages[0].contains(QStringLiteral("Riešenie")));
        QCOMPARE(PageOf(pages, QStringLiteral("Riešenie")), 1);
        const HuffUnit::TBuildRecord record = HuffUnit::RecordBuild(e.Counts);
        QCOMPARE(record.Steps.size(), std::size_t{11});
        int last = 1;
        for (const HuffUnit::TBuildStep& step : record.Steps) {
            const QString sentence = OneLine(Words::StepSentence(record, step));
            const int at = PageOf(pages, sentence);
            QVERIFY2(at >= last, qPrintable(sentence));
            last = at;
        }
    }

    // A code table's worksheet: the weights' list, room for the tree and the table with its
    // codes left empty; the answer fills them in, with the build that gives them.
    void aCodeTableWorksheetLeavesTheCodesToFillIn() {
        TPracticePage* page = OpenPracticePage();
        QVERIFY(page);
        page->ComboUloha->setFocus();
        QTest::keyClicks(
            page->ComboUloha,
            FromUtf8(Words::ExerciseKindWords(HuffUnit::TExerciseKind::Codes)).left(4));
        const HuffUnit::TExercise& e = page->Exercise();
        QCOMPARE(e.Kind, HuffUnit::TExerciseKind::Codes);
        QVERIFY(SavePdf(page, QStringLiteral("kody.pdf")));
        const QStringList pages = PdfPages(Path(QStringLiteral("kody.pdf")));
        QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
        const int answer = PageOf(pages, QStringLiteral("Riešenie"));
        QVERIFY(answer >= 1);
        const QString task = QStringList(pages.mid(0, answer)).join(QLatin1Char(' '));
        const QString key = QStringList(pages.mid(answer)).join(QLatin1Char(' '));
        QVERIFY2(task.contains(QStringLiteral("Tabuľka kódov Znak Početnosť")), qPrintable(task));
        const HuffUnit::TBuildRecord record = HuffUnit::RecordBuild(e.Counts);
        for (const HuffUnit::TListItem& item : record.Steps.front().List) {
            const QString row = FromUtf8(HuffUnit::ByteName(item.Symbol)) + QLatin1Char(' ') +
                                QString::number(item.Count);
            const QString filled = row + QLatin1Char(' ') + FromUtf8(e.Codes[item.Symbol]);
            QVERIFY2(task.contains(row), qPrintable(row));
            QVERIFY2(!task.contains(filled), qPrintable(filled));
            QVERIFY2(key.contains(filled), qPrintable(filled));
        }
        for (const HuffUnit::TBuildStep& step : record.Steps) {
            const QString sentence = OneLine(Words::StepSentence(record, step));
            QVERIFY2(key.contains(sentence), qPrintable(sentence));
        }
    }
};

int main(int argc, char* argv[]) {
    return RunPinned<HandoutTests>(argc, argv);
}

#include "HandoutTests.moc"
