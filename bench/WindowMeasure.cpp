// A measured run of the real main window on the offscreen platform, built as main.cpp builds
// it. It puts a 1 MB and a 10 MB text into MemoText, checks "Vypisovať časovú zložitosť",
// clicks "Zakóduj text", answers both timing messages and prints them as the window shows
// them, with the memory the process holds before the coding and at its peak during it. Then
// it times one step of scrolling the bit-string box (Page Down, the wheel, dragging the
// scroll bar's slider, each painted at once) at 10 KB and at 10 MB of text, and one keystroke
// in a 10 MB MemoText. Last it opens the text as a 10 MB and a 100 MB (ten copies) ".txt" and
// ".dat" file through "Otvor" and "Otvor a dekóduj text", answering the file dialog as a user
// would, beside Qt's own QPlainTextEdit::setPlainText of the same text in a box of MemoText's
// size. Then it opens a ".dat" file of 60 MB (copies of the text) and times Ctrl+T, the tree
// window opening over it, with the memory that adds, and then showing each of its pages. Not a
// test: it prints figures and checks nothing.
//
// Run: build/release-window/bench/window_measure [--open | --tree | --targets] [text file]
//   (--open: only the opening; --tree: only Ctrl+T over the 60 MB file; --targets: only the
//   memory of "Súbor .dat" over 60 MB and the time
//   of "Zakóduj text" on 10 MB, each line of a figure starting with TARGET)
//   or: window_measure --open-peak FILE.txt|FILE.dat (the peak of opening that file alone)
// The text file defaults to $HUFFKOD_BENCH_TEXT, then build/bench-texts/en-10mb.txt (made by
// make-bench-texts.sh); the shorter texts are its first 1,000,000 and 10,000 bytes.
#include "BuildPlayer.h"
#include "MainUnit.h"
#include "TreeScene.h"
#include "TreeUnit.h"
#include "TreeView.h"
#include "TreeWindow.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------
// Memory

// A field of /proc/self/status in kilobytes (VmRSS: now, VmHWM: the peak since the last
// reset), or -1 where there is none.
long StatusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.compare(0, prefix.size(), prefix) == 0) {
            return std::stol(line.substr(prefix.size()));
        }
    }
    return -1;
}

// Starts the peak anew from the memory held now, so that VmHWM tells the peak of one command.
// False where the kernel does not allow it; the peak then covers the whole run so far.
bool ResetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return bool(clear);
}

long MaxRssKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double Megabytes(double kilobytes) {
    return kilobytes / 1024.0;
}

// ---------------------------------------------------------------------------------------------
// Timing

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median of runs timings of step, in microseconds.
double MedianMicroseconds(int runs, const std::function<void()>& step) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        step();
        times.push_back(timer.nsecsElapsed() / 1000.0);
    }
    return Median(times);
}

// The milliseconds of a timing message: the time after the text and its two spaces, as
// hh?mm?ss.zzz with whatever separator the locale gives.
double MessageMilliseconds(const QString& message) {
    static const QRegularExpression time(
        QStringLiteral("(\\d\\d)\\D(\\d\\d)\\D(\\d\\d)\\.(\\d\\d\\d)$"));
    const QRegularExpressionMatch match = time.match(message);
    if (!match.hasMatch()) {
        return -1;
    }
    return ((match.captured(1).toInt() * 60 + match.captured(2).toInt()) * 60 +
            match.captured(3).toInt()) *
               1000.0 +
           match.captured(4).toInt();
}

// ---------------------------------------------------------------------------------------------
// The window

// While it lives, presses OK in every modal message box that opens and keeps its text.
class TMessageAnswers {
public:
    TMessageAnswers() {
        QObject::connect(&Timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box != Last) {
                Last = box;
                Texts << box->text();
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            }
        });
        Timer.start(1);
    }

    QStringList Texts;

private:
    QTimer Timer;
    QPointer<QMessageBox> Last;
};

TMainForm& Form() {
    return *MainForm;
}

void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

void SetTimings(bool on) {
    if (Form().CheckBoxTrvanie->isChecked() != on) {
        Click(Form().CheckBoxTrvanie);
    }
}

// Clears the window and codes text with the timing messages off, for the runs that only need
// a coding in place.
void CodeQuietly(const std::string& text) {
    SetTimings(false);
    Click(Form().ButtonVymazat);
    Form().MemoText->SetText(text);
    Click(Form().ButtonZakoduj);
}

// ---------------------------------------------------------------------------------------------
// The measures

// Codes text runs times from a cleared window with the timing messages on, and prints the
// program's own messages and the memory of each run, then the medians.
void MeasureCoding(const char* name, const std::string& text, int runs) {
    std::vector<double> coding, listing;
    for (int run = 1; run <= runs; ++run) {
        SetTimings(true);
        Click(Form().ButtonVymazat);
        Form().MemoText->SetText(text);
        QApplication::processEvents();

        const long before = StatusKilobytes("VmRSS");
        const bool reset = ResetPeak();
        QStringList messages;
        {
            TMessageAnswers answers;
            Click(Form().ButtonZakoduj);
            messages = answers.Texts;
        }
        const long peak = reset ? StatusKilobytes("VmHWM") : MaxRssKilobytes();
        const double bits = double(Form().MemoZakodovane->Length());
        std::printf("%s run %d:\n", name, run);
        for (const QString& message : messages) {
            std::printf("  %s\n", qPrintable(message));
        }
        std::printf("  memory: %.1f MB before, peak %.1f MB during the command%s, growth %.1f MB "
                    "= %.2f x the bit string (%.1f MB); ru_maxrss of the process so far %.1f MB "
                    "= %.2f x\n",
                    Megabytes(before), Megabytes(peak), reset ? "" : " (whole run)",
                    Megabytes(peak - before), (peak - before) * 1024.0 / bits, bits / 1048576,
                    Megabytes(MaxRssKilobytes()), MaxRssKilobytes() * 1024.0 / bits);
        if (messages.size() == 2) {
            coding.push_back(MessageMilliseconds(messages[0]));
            listing.push_back(MessageMilliseconds(messages[1]));
        }
    }
    if (!coding.empty()) {
        const double c = Median(coding), l = Median(listing);
        std::printf("%s median of %zu: Huffmanovho kódovanie %.0f ms, Výpis %.0f ms, Výpis / "
                    "kódovanie %.2f (MemoText %zu bytes, bit string %zu characters)\n\n",
                    name, coding.size(), c, l, c > 0 ? l / c : 0.0, Form().MemoText->Length(),
                    Form().MemoZakodovane->Length());
    }
}

// Where the slider of bar lies, in the bar's coordinates.
QRect SliderRect(QScrollBar* bar) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider,
                                        bar);
}

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// One step of each way of scrolling the bit-string box, each followed by painting the box at
// once, in microseconds. At the end of the string a step goes back to the top, untimed.
void MeasureScrolling(const char* name, const std::string& text) {
    CodeQuietly(text);
    TBitView* view = Form().MemoZakodovane;
    QWidget* viewport = view->viewport();
    QScrollBar* bar = view->verticalScrollBar();
    view->setFocus();
    const int runs = 301;

    const double pageDown = MedianMicroseconds(runs, [&] {
        if (bar->value() == bar->maximum()) {
            bar->setValue(0);
        }
        QTest::keyClick(view, Qt::Key_PageDown);
        viewport->repaint();
    });

    bar->setValue(0);
    const double wheel = MedianMicroseconds(runs, [&] {
        if (bar->value() == bar->maximum()) {
            bar->setValue(0);
        }
        const QPoint at = viewport->rect().center();
        QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
        viewport->repaint();
    });

    // The slider is taken at its middle and pulled down a pixel a step to the end of the bar,
    // then let go; the next drag starts from the top again.
    std::vector<double> moves;
    bool reachedEnd = true;
    while (moves.size() < std::size_t(runs)) {
        bar->setValue(0);
        const QRect slider = SliderRect(bar);
        QPoint at = slider.center();
        SendMouse(bar, QEvent::MouseButtonPress, at, Qt::LeftButton);
        const int end = bar->height() + slider.height();
        while (at.y() < end && moves.size() < std::size_t(runs)) {
            at.ry() += 1;
            QElapsedTimer timer;
            timer.start();
            SendMouse(bar, QEvent::MouseMove, at, Qt::LeftButton);
            viewport->repaint();
            moves.push_back(timer.nsecsElapsed() / 1000.0);
        }
        if (at.y() >= end) {
            reachedEnd = reachedEnd && bar->value() == bar->maximum() &&
                         view->TopRow() + view->PageRows() >= view->RowCount();
        }
        SendMouse(bar, QEvent::MouseButtonRelease, at, Qt::NoButton);
    }

    std::printf("%s: bit string %zu characters, %zu rows of %zu; median of %d, microseconds per "
                "step with painting: Page Down %.0f, wheel %.0f, slider drag %.0f%s\n",
                name, view->Length(), view->RowCount(), view->Columns(), runs, pageDown, wheel,
                Median(moves), reachedEnd ? "" : " (the drag did not reach the end)");
}

// One keystroke in the middle of MemoText holding text, until its size label is written.
void MeasureKeystrokes(const std::string& text) {
    Click(Form().ButtonVymazat);
    Form().MemoText->SetText(text);
    TMemo* memo = Form().MemoText;
    memo->setFocus();
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(memo->document()->characterCount() / 2);
    memo->setTextCursor(cursor);
    const int runs = 15;
    const double letter = MedianMicroseconds(runs, [&] { QTest::keyClick(memo, Qt::Key_X); });
    const double backspace =
        MedianMicroseconds(runs, [&] { QTest::keyClick(memo, Qt::Key_Backspace); });
    std::printf("keystroke in MemoText of %zu bytes, median of %d: letter %.3f ms, Backspace "
                "%.3f ms (label: %s)\n",
                memo->Length(), runs, letter / 1000, backspace / 1000,
                qPrintable(Form().LabelTextV->text()));
}

// ---------------------------------------------------------------------------------------------
// The tree window

// Opening the tree window over the coding of text, updating it after a new coding (what the
// commands publish when they replace Huff), each until the tree is painted; then, for a tree of
// many leaves, one zoom step by the wheel and one step of dragging the drawing, each painted.
void MeasureTreeWindow(const char* name, const std::string& text, bool zoomAndPan) {
    if (TreeForm) {
        TreeForm->close();
    }
    CodeQuietly(text);
    const int runs = 5;
    // Painted into a picture, which paints it whole at once even before the offscreen
    // platform has exposed the window.
    const auto painted = [] { (void)TreeForm->grab(); };
    // The first opening creates the window; the later ones show it again over the coding it
    // has not seen yet.
    std::vector<double> opening;
    for (int run = 0; run < runs; ++run) {
        if (TreeForm) {
            TreeForm->close();
            Form().CurrentCoding.Publish(text);
        }
        QElapsedTimer timer;
        timer.start();
        Form().ActionStrom->trigger();
        painted();
        if (run == 0) {
            (void)QTest::qWaitForWindowExposed(TreeForm);
        }
        opening.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double update = MedianMicroseconds(runs,
                                             [&] {
                                                 Form().CurrentCoding.Publish(text);
                                                 painted();
                                             }) /
                          1000;
    std::printf("tree window, %s: %d leaves, %zu bytes; opening %.1f ms (the first, creating it, "
                "%.1f ms), update after a new coding %.1f ms (medians of %d)\n",
                name, (TreeForm->Scene().NodeCount() + 1) / 2, text.size(), Median(opening),
                opening.front(), update, runs);
    if (!zoomAndPan) {
        return;
    }
    TTreeView* view = TreeForm->ViewStrom;
    QWidget* viewport = view->viewport();
    const int steps = 101;
    for (const bool fitted : {true, false}) {
        view->FitToWindow();
        if (!fitted) {
            view->SetZoom(1, viewport->rect().center());
        }
        const double start = view->Zoom();
        int notch = 0;
        const double wheel = MedianMicroseconds(steps, [&] {
            // In and out by turns, so the zoom stays about where it started.
            const int delta = (notch++ % 2 == 0) ? 120 : -120;
            const QPoint at = viewport->rect().center();
            QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &event);
            (void)viewport->grab();
        });
        view->SetZoom(start, viewport->rect().center());
        QPoint at = viewport->rect().center();
        SendMouse(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton);
        int step = 0;
        const double drag = MedianMicroseconds(steps, [&] {
            at.rx() += (step++ / 20) % 2 == 0 ? 6 : -6;
            SendMouse(viewport, QEvent::MouseMove, at, Qt::LeftButton);
            (void)viewport->grab();
        });
        SendMouse(viewport, QEvent::MouseButtonRelease, at, Qt::NoButton);
        std::printf("tree window, %s, %s (zoom %.3f): median of %d, ms per frame with painting: "
                    "wheel zoom %.2f, drag %.2f\n",
                    name, fitted ? "whole tree in sight" : "labels readable", start, steps,
                    wheel / 1000, drag / 1000);
    }
}

// The mode "Stavba po krokoch" over the coding of text: every step forward with the button
// "Ďalej" and back with "Späť", each until the page is painted, alone and with the textbook
// procedure beside it; then the jumps to the end and to the start.
void MeasureBuildPlayer(const char* name, const std::string& text) {
    CodeQuietly(text);
    Form().ActionStrom->trigger();
    TBuildPlayer* player = TreeForm->findChild<TBuildPlayer*>();
    TreeForm->TabRezimy->setCurrentWidget(player);
    (void)QTest::qWaitForWindowExposed(TreeForm);
    // The window is shown: the events a step leaves for the event loop, the scene's queued
    // work and the repainting of what changed, run as they would between two clicks.
    const auto painted = [] { QApplication::processEvents(); };
    const int steps = player->StepCount();
    for (const bool textbook : {false, true}) {
        if (player->CheckUcebnica->isChecked() != textbook) {
            Click(player->CheckUcebnica);
        }
        Click(player->ButtonZaciatok);
        painted();
        std::vector<double> forward;
        std::vector<double> back;
        for (int step = 0; step < steps; ++step) {
            QElapsedTimer timer;
            timer.start();
            Click(player->ButtonDalej);
            painted();
            forward.push_back(timer.nsecsElapsed() / 1e6);
        }
        for (int step = 0; step < steps; ++step) {
            QElapsedTimer timer;
            timer.start();
            Click(player->ButtonSpat);
            painted();
            back.push_back(timer.nsecsElapsed() / 1e6);
        }
        std::vector<double> toEnd;
        for (int run = 0; run < 5; ++run) {
            Click(player->ButtonZaciatok);
            painted();
            QElapsedTimer timer;
            timer.start();
            Click(player->ButtonKoniec);
            painted();
            toEnd.push_back(timer.nsecsElapsed() / 1e6);
        }
        std::printf("build steps, %s%s: %d steps; ms per step with painting, forward median %.2f "
                    "(slowest %.2f), back median %.2f (slowest %.2f); from the start to the end "
                    "%.2f (median of 5)\n",
                    name, textbook ? ", textbook beside" : "", steps, Median(forward),
                    *std::max_element(forward.begin(), forward.end()), Median(back),
                    *std::max_element(back.begin(), back.end()), Median(toEnd));
    }
    Click(player->CheckUcebnica);
}

// The bytes of a binary file: all 256 values, in counts from 1 to some thousands, shuffled.
std::string BinaryBytes() {
    std::string bytes;
    for (int value = 0; value < 256; ++value) {
        bytes.append(static_cast<std::size_t>(1 + (value * 37) % 251 * (value % 5 + 1)),
                     static_cast<char>(value));
    }
    std::uint32_t state = 12345;
    for (std::size_t i = bytes.size(); i > 1; --i) {
        state = state * 1664525u + 1013904223u;
        std::swap(bytes[i - 1], bytes[state % i]);
    }
    return bytes;
}

// While it lives, confirms every file dialog that opens with the name it offers, as a user
// presses Enter; Confirmed is restarted at that moment, so it times what follows the dialog.
class TFileAnswer {
public:
    TFileAnswer() {
        QObject::connect(&Timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            auto* edit =
                dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
            if (!edit || dialog == Last) {
                return;
            }
            Last = dialog;
            (void)QTest::qWaitForWindowActive(dialog);
            QTest::qWait(100);
            Confirmed.start();
            QTest::keyClick(edit, Qt::Key_Return);
        });
        Timer.start(1);
    }

    QElapsedTimer Confirmed;

private:
    QTimer Timer;
    QPointer<QFileDialog> Last;
};

// Milliseconds from confirming path in the dialog of button to the end of its command. The
// dialog offers path, as it offers the name chosen last; typing a path into the offscreen
// dialog's name box is what the tests do, and it proved unreliable to repeat in one folder.
double OpenMilliseconds(QAbstractButton* button, const QString& path) {
    Form().OpenDialog.FileName = path.toStdString();
    TFileAnswer answer;
    Click(button);
    return answer.Confirmed.isValid() ? answer.Confirmed.nsecsElapsed() / 1e6 : -1;
}

// Qt's own QPlainTextEdit, of MemoText's size and shown, taking text with setPlainText: the
// reference for opening a text. Milliseconds of setPlainText alone.
double SetPlainTextMilliseconds(const QString& text) {
    QPlainTextEdit edit;
    edit.resize(Form().MemoText->size());
    edit.show();
    (void)QTest::qWaitForWindowExposed(&edit);
    QElapsedTimer timer;
    timer.start();
    edit.setPlainText(text);
    const double milliseconds = timer.nsecsElapsed() / 1e6;
    QApplication::processEvents();
    return milliseconds;
}

// Opens text as a ".txt" and as a ".dat" file runs times each from a cleared window, and
// prints the medians beside setPlainText's. Gives the median of opening the ".txt".
double MeasureOpening(const char* name, const std::string& text, int runs) {
    QTemporaryDir folder;
    const QString txt = folder.filePath(QStringLiteral("book.txt"));
    const QString dat = folder.filePath(QStringLiteral("book.dat"));
    {
        QFile file(txt);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(text.data(), qint64(text.size())) != qint64(text.size())) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(txt));
            return -1;
        }
    }
    {
        const HuffUnit::THuffK coded = HuffUnit::HuffmanEncode(text);
        HuffUnit::SaveEncoded(coded.Bits, coded.Codes, dat.toStdString());
    }
    SetTimings(false);
    std::vector<double> plain, openTxt, openDat;
    for (int run = 0; run < runs; ++run) {
        Click(Form().ButtonVymazat);
        QApplication::processEvents();
        {
            const QString characters = QString::fromUtf8(text.data(), qsizetype(text.size()));
            plain.push_back(SetPlainTextMilliseconds(characters));
        }
        Click(Form().ButtonVymazat);
        QApplication::processEvents();
        openTxt.push_back(OpenMilliseconds(Form().ButtonOtvorTxt, txt));
        QApplication::processEvents();
        Click(Form().ButtonVymazat);
        QApplication::processEvents();
        openDat.push_back(OpenMilliseconds(Form().ButtonOtvor, dat));
        QApplication::processEvents();
        std::printf("%s run %d: setPlainText %.0f ms, open .txt %.0f ms (%.2f x), open .dat %.0f "
                    "ms (%.2f x); MemoText %zu bytes\n",
                    name, run + 1, plain.back(), openTxt.back(), openTxt.back() / plain.back(),
                    openDat.back(), openDat.back() / plain.back(), Form().MemoText->Length());
    }
    const double p = Median(plain), t = Median(openTxt), d = Median(openDat);
    std::printf("%s median of %d: setPlainText %.0f ms; open .txt %.0f ms = %.2f x; open .dat "
                "%.0f ms = %.2f x\n\n",
                name, runs, p, t, t / p, d, d / p);
    Click(Form().ButtonVymazat);
    return t;
}

// The first size bytes of text, without a character that the cut would split.
std::string Head(const std::string& text, std::size_t size) {
    if (size >= text.size()) {
        return text;
    }
    while (size > 0 && (static_cast<unsigned char>(text[size]) & 0xC0) == 0x80) {
        --size;
    }
    return text.substr(0, size);
}

// The opening of the text at 10 MB and at ten times that, with the growth from one to the
// other.
void MeasureOpenings(const std::string& book) {
    const double ten = MeasureOpening("10 MB", book, 3);
    std::string hundred;
    hundred.reserve(book.size() * 10);
    for (int i = 0; i < 10; ++i) {
        hundred += book;
    }
    const double hundredTimes = MeasureOpening("100 MB", hundred, 3);
    std::printf("opening the .txt: 100 MB takes %.1f x the time of 10 MB\n", hundredTimes / ten);
}

// ---------------------------------------------------------------------------------------------
// The tree window over a book

// Copies of book, enough to make an encoded file of at least 60 MB.
std::string SixtyMegabyteText(const std::string& book) {
    const double bitsPerByte = double(HuffUnit::HuffmanEncode(book).Bits.size()) /
                               double(std::max<std::size_t>(1, book.size()));
    const double wanted = 60.0 * 1000 * 1000 * 8 / bitsPerByte;
    std::string text;
    text.reserve(std::size_t(wanted) + book.size());
    while (double(text.size()) < wanted) {
        text += book;
    }
    return text;
}

// Milliseconds and megabytes of the peak the process adds while step runs, and the megabytes
// it holds before and after.
struct TCost {
    double Milliseconds = 0;
    double BeforeMegabytes = 0;
    double AddedMegabytes = 0;
    double HeldMegabytes = 0;
};

TCost CostOf(const std::function<void()>& step) {
    QApplication::processEvents();
    const long before = StatusKilobytes("VmRSS");
    const bool reset = ResetPeak();
    QElapsedTimer timer;
    timer.start();
    step();
    TCost cost;
    cost.Milliseconds = timer.nsecsElapsed() / 1e6;
    cost.BeforeMegabytes = Megabytes(double(before));
    const long peak = reset ? StatusKilobytes("VmHWM") : MaxRssKilobytes();
    cost.AddedMegabytes = Megabytes(double(peak - before));
    cost.HeldMegabytes = Megabytes(double(StatusKilobytes("VmRSS")));
    return cost;
}

// Opens a 60 MB ".dat" of copies of book through "Otvor a dekóduj text", then times Ctrl+T
// (the action the shortcut triggers) until the tree window is painted, with the peak memory it
// adds: the first time creating the window, then showing it again over the file opened anew.
// Only the page in sight is built; the others are built as each is shown, which is timed last.
void MeasureTreeOverBook(const std::string& book) {
    QTemporaryDir folder;
    const QString dat = folder.filePath(QStringLiteral("book.dat"));
    std::size_t textBytes = 0;
    {
        const std::string text = SixtyMegabyteText(book);
        textBytes = text.size();
        const HuffUnit::THuffK coded = HuffUnit::HuffmanEncode(text);
        HuffUnit::SaveEncoded(coded.Bits, coded.Codes, dat.toStdString());
    }
    const double fileMegabytes = double(QFileInfo(dat).size()) / 1e6;
    // As after start-up: no tree window yet.
    delete TreeForm;
    SetTimings(false);
    const auto painted = [] { (void)TreeForm->grab(); };
    const int runs = 3;
    std::vector<double> times, added;
    for (int run = 0; run < runs; ++run) {
        if (TreeForm) {
            TreeForm->close();
        }
        Click(Form().ButtonVymazat);
        const double opening = OpenMilliseconds(Form().ButtonOtvor, dat);
        const TCost cost = CostOf([&] {
            Form().ActionStrom->trigger();
            painted();
        });
        times.push_back(cost.Milliseconds);
        added.push_back(cost.AddedMegabytes);
        std::printf("Ctrl+T over a %.1f MB .dat (%zu bytes of text, opened in %.0f ms) run %d%s: "
                    "%.1f ms, peak memory added %.1f MB (held %.1f MB before, %.1f MB after)\n",
                    fileMegabytes, textBytes, opening, run + 1,
                    run == 0 ? " (creating the window)" : "", cost.Milliseconds,
                    cost.AddedMegabytes, cost.BeforeMegabytes, cost.HeldMegabytes);
    }
    std::printf("Ctrl+T over the %.1f MB .dat: median of %d %.1f ms, peak memory added %.1f MB\n",
                fileMegabytes, runs, Median(times), Median(added));
    for (int page = 1; page < TreeForm->TabRezimy->count(); ++page) {
        const TCost cost = CostOf([&] {
            TreeForm->TabRezimy->setCurrentIndex(page);
            painted();
        });
        std::printf("  then the page \"%s\" shown: %.1f ms, peak memory added %.1f MB, held "
                    "after %.1f MB\n",
                    qPrintable(TreeForm->TabRezimy->tabText(page)), cost.Milliseconds,
                    cost.AddedMegabytes, cost.HeldMegabytes);
    }
    TreeForm->TabRezimy->setCurrentIndex(0);
    TreeForm->close();
    Click(Form().ButtonVymazat);
    std::printf("\n");
}

// ---------------------------------------------------------------------------------------------
// The window's targets, each on its own: what the page "Súbor .dat" adds over a 60 MB file,
// "Zakóduj text" on 10 MB from the click to the boxes filled and painted, and, in a process
// of its own for each file (memory a process has once held stays counted), the peak of
// opening a ".txt" or a ".dat".

void MeasureTargets(const std::string& book) {
    QTemporaryDir folder;
    SetTimings(false);
    {
        const QString dat = folder.filePath(QStringLiteral("sixty.dat"));
        {
            const std::string text = SixtyMegabyteText(book);
            const HuffUnit::THuffK coded = HuffUnit::HuffmanEncode(text);
            HuffUnit::SaveEncoded(coded.Bits, coded.Codes, dat.toStdString());
        }
        const double fileMegabytes = double(QFileInfo(dat).size()) / 1e6;
        std::vector<double> added, times;
        for (int run = 0; run < 3; ++run) {
            Click(Form().ButtonVymazat);
            OpenMilliseconds(Form().ButtonOtvor, dat);
            Form().ActionStrom->trigger();
            (void)TreeForm->grab();
            int page = -1;
            for (int i = 0; i < TreeForm->TabRezimy->count(); ++i) {
                if (TreeForm->TabRezimy->tabText(i).remove(QLatin1Char('&')) ==
                    QStringLiteral("Súbor .dat")) {
                    page = i;
                }
            }
            if (page < 0) {
                std::fprintf(stderr, "no page \"Súbor .dat\"\n");
                return;
            }
            const TCost cost = CostOf([&] {
                TreeForm->TabRezimy->setCurrentIndex(page);
                (void)TreeForm->grab();
            });
            added.push_back(cost.AddedMegabytes);
            times.push_back(cost.Milliseconds);
            std::printf("\"Súbor .dat\" over a %.1f MB file run %d: %.0f ms, peak memory added "
                        "%.1f MB\n",
                        fileMegabytes, run + 1, cost.Milliseconds, cost.AddedMegabytes);
            TreeForm->TabRezimy->setCurrentIndex(0);
            TreeForm->close();
        }
        std::printf("TARGET \"Súbor .dat\" over %.1f MB: adds %.1f MB in %.0f ms (target: at most "
                    "100 MB)\n\n",
                    fileMegabytes, Median(added), Median(times));
        Click(Form().ButtonVymazat);
    }
    {
        std::vector<double> times;
        for (int run = 0; run < 5; ++run) {
            Click(Form().ButtonVymazat);
            Form().MemoText->SetText(book);
            QApplication::processEvents();
            QElapsedTimer timer;
            timer.start();
            Click(Form().ButtonZakoduj);
            (void)Form().grab();
            times.push_back(timer.nsecsElapsed() / 1e6);
            std::printf("\"Zakóduj text\" on %zu bytes run %d: %.1f ms to the boxes filled and "
                        "painted\n",
                        book.size(), run + 1, times.back());
        }
        std::printf("TARGET \"Zakóduj text\" on 10 MB: median %.1f ms (target: at most 100 ms)\n\n",
                    Median(times));
        Click(Form().ButtonVymazat);
    }
}

// Opens path through "Otvor" (".txt") or "Otvor a dekóduj text" (".dat") in a process that
// has done nothing else, and prints the time and the peak the process reached above what the
// shown, empty window held.
void MeasureOpenPeak(const QString& name) {
    // The dialog reads a relative name against its own folder, not the one the run started in.
    const QString path = QFileInfo(name).absoluteFilePath();
    SetTimings(false);
    const bool encoded = path.endsWith(QStringLiteral(".dat"));
    QApplication::processEvents();
    const long before = StatusKilobytes("VmRSS");
    const bool reset = ResetPeak();
    QElapsedTimer timer;
    timer.start();
    OpenMilliseconds(encoded ? Form().ButtonOtvor : Form().ButtonOtvorTxt, path);
    QApplication::processEvents();
    const double milliseconds = timer.nsecsElapsed() / 1e6;
    const long peak = reset ? StatusKilobytes("VmHWM") : MaxRssKilobytes();
    std::printf("TARGET open %s (%.1f MB): %.0f ms, peak %.1f MB above the empty window's %.1f "
                "MB, %.1f MB held after\n",
                qPrintable(QFileInfo(path).fileName()), double(QFileInfo(path).size()) / 1e6,
                milliseconds, Megabytes(double(peak - before)), Megabytes(double(before)),
                Megabytes(double(StatusKilobytes("VmRSS"))));
}

int Measure(const std::string& path, bool openOnly, bool treeOnly, bool targetsOnly) {
    QFile file(QString::fromLocal8Bit(path.c_str()));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s (make it with make-bench-texts.sh)\n", path.c_str());
        return 1;
    }
    const QByteArray bytes = file.readAll();
    const std::string book(bytes.constData(), std::size_t(bytes.size()));
    std::printf("text: %s, %zu bytes; RSS of the shown, empty window %.1f MB\n\n", path.c_str(),
                book.size(), Megabytes(StatusKilobytes("VmRSS")));

    if (openOnly) {
        MeasureOpenings(book);
        return 0;
    }
    if (treeOnly) {
        MeasureTreeOverBook(book);
        return 0;
    }
    if (targetsOnly) {
        MeasureTargets(book);
        return 0;
    }
    if (qEnvironmentVariableIsSet("HUFFKOD_MEASURE_CODING")) {
        MeasureCoding("10 MB", book, 5);
        return 0;
    }
    MeasureCoding("1 MB", Head(book, 1'000'000), 5);
    MeasureCoding("10 MB", book, 3);
    MeasureScrolling("10 KB", Head(book, 10'000));
    MeasureScrolling("10 MB", book);
    MeasureScrolling("10 KB again", Head(book, 10'000));
    MeasureKeystrokes(book);
    MeasureTreeWindow("binary file", BinaryBytes(), true);
    MeasureBuildPlayer("binary file", BinaryBytes());
    MeasureTreeWindow("10 MB text", book, false);
    MeasureOpenings(book);
    MeasureTreeOverBook(book);
    std::printf("ru_maxrss of the whole run: %.1f MB\n", Megabytes(MaxRssKilobytes()));
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    // Each figure shows as soon as it is measured, also when the output goes to a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The messages it prints in the words the figures of the README quote, whatever the locale.
    if (qEnvironmentVariableIsEmpty("HUFFKOD_LANG")) {
        qputenv("HUFFKOD_LANG", "sk");
    }
    std::string path;
    bool openOnly = false;
    bool treeOnly = false;
    bool targetsOnly = false;
    QString openPeak;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--open") {
            openOnly = true;
        } else if (std::string(argv[i]) == "--tree") {
            treeOnly = true;
        } else if (std::string(argv[i]) == "--targets") {
            targetsOnly = true;
        } else if (std::string(argv[i]) == "--open-peak" && i + 1 < argc) {
            openPeak = QString::fromLocal8Bit(argv[++i]);
        } else {
            path = argv[i];
        }
    }
    if (path.empty()) {
        path = qEnvironmentVariableIsEmpty("HUFFKOD_BENCH_TEXT")
                   ? std::string("build/bench-texts/en-10mb.txt")
                   : qEnvironmentVariable("HUFFKOD_BENCH_TEXT").toStdString();
    }

    TApplication Application(argc, argv);
    Application.SetTitle(kApplicationTitle);
    Application.Initialize();
    Application.CreateForm(MainForm);
    int result = 0;
    // The measures run inside the event loop, with the window shown, as a user's clicks would.
    QTimer::singleShot(0, [&] {
        (void)QTest::qWaitForWindowExposed(MainForm);
        if (openPeak.isEmpty()) {
            result = Measure(path, openOnly, treeOnly, targetsOnly);
        } else {
            MeasureOpenPeak(openPeak);
        }
        MainForm->close();
    });
    const int loop = Application.Run();
    return result != 0 ? result : loop;
}
