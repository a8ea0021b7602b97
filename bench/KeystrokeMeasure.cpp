// Times one keystroke in MemoText of the main window holding a book-sized text: a letter typed
// in the middle and at the end, Backspace, and Enter, each from the key press until the size
// label is written. Beside it the same keystrokes in a plain QPlainTextEdit with the same text,
// which is what Qt itself costs, and the label against the document read afresh.
// Not a test: it prints medians and checks nothing.
// Run: QT_QPA_PLATFORM=offscreen build/.../bench/keystroke_measure [text file]
#include "MainUnit.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// The median of runs timings of step, in milliseconds.
double MedianMilliseconds(int runs, const std::function<void()>& step) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        step();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void MoveCaret(QPlainTextEdit* box, double where) {
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(int((box->document()->characterCount() - 1) * where));
    box->setTextCursor(cursor);
}

struct TKeystroke {
    const char* Name;
    double Where;
    Qt::Key Key;
};

const TKeystroke kKeystrokes[] = {
    {"letter in the middle", 0.5, Qt::Key_X},
    {"letter at the end", 1.0, Qt::Key_X},
    {"Backspace in the middle", 0.5, Qt::Key_Backspace},
    {"Enter in the middle", 0.5, Qt::Key_Return},
};

void Measure(const char* what, QPlainTextEdit* box, int runs) {
    for (const TKeystroke& keystroke : kKeystrokes) {
        MoveCaret(box, keystroke.Where);
        const double ms = MedianMilliseconds(runs, [&] { QTest::keyClick(box, keystroke.Key); });
        std::printf("%-22s %-26s %9.3f ms\n", what, keystroke.Name, ms);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    application.SetTitle(kApplicationTitle);
    const QString path =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/bench/en-10mb.txt");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s (make it with make-bench-texts.sh)\n",
                     qPrintable(path));
        return 1;
    }
    const QByteArray bytes = file.readAll();
    const std::string text(bytes.constData(), std::size_t(bytes.size()));
    std::printf("text: %s, %zu bytes\n", qPrintable(path), text.size());
    const int runs = 15;

    {
        QPlainTextEdit plain;
        plain.resize(680, 224);
        plain.setPlainText(QString::fromUtf8(bytes));
        plain.show();
        (void)QTest::qWaitForWindowExposed(&plain);
        Measure("QPlainTextEdit alone", &plain, runs);
    }
    {
        TMainForm form;
        MainForm = &form;
        form.show();
        (void)QTest::qWaitForWindowExposed(&form);
        form.MemoText->SetText(text);
        form.MemoText->setFocus();
        Measure("MemoText of the window", form.MemoText, runs);
        // The kept count against the document read afresh, the slow way.
        QString fresh = form.MemoText->document()->toRawText();
        fresh.replace(QChar(QChar::ParagraphSeparator), QStringLiteral("\r\n"));
        std::printf("label: %s, document read afresh: %lld bytes\n",
                    qPrintable(form.LabelTextV->text()), qlonglong(fresh.toUtf8().size()));
        MainForm = nullptr;
    }
    return 0;
}
