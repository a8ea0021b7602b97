// Times TBitView for a short and a book-sized bit string: painting at the top and at the end,
// one scroll step, and a resize. Not a test: it prints medians and checks nothing.
// Run: QT_QPA_PLATFORM=offscreen build/.../bench/bitview_measure
#include "BitView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QScrollBar>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

std::string Bits(std::size_t n) {
    std::string bits(n, '0');
    std::uint32_t seed = 7;
    for (char& c : bits) {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        c = (seed & 1) ? '1' : '0';
    }
    return bits;
}

// The median of runs timings of step, in microseconds.
double MedianMicroseconds(int runs, const std::function<void()>& step) {
    std::vector<double> times;
    times.reserve(runs);
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        step();
        times.push_back(timer.nsecsElapsed() / 1000.0);
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[runs / 2];
}

void Measure(std::size_t size) {
    // A child of a shown window, so that a resize is delivered at once, as in the window.
    QWidget window;
    window.resize(925, 497);
    auto* view = new TBitView(&window);
    view->setGeometry(8, 272, 680, 184);
    window.show();
    QApplication::processEvents();

    std::string bits = Bits(size);
    QElapsedTimer timer;
    timer.start();
    view->SetText(std::move(bits));
    const double setMs = timer.nsecsElapsed() / 1e6;

    QImage image(view->size(), QImage::Format_ARGB32_Premultiplied);
    const int runs = 301;
    const double top = MedianMicroseconds(runs, [&] { view->render(&image); });
    view->SetSelection(size, size);
    const double end = MedianMicroseconds(runs, [&] { view->render(&image); });
    view->SelectAll();
    const double selected = MedianMicroseconds(runs, [&] { view->render(&image); });
    QScrollBar* bar = view->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    int direction = 1;
    const double scroll = MedianMicroseconds(runs, [&] {
        bar->setValue(bar->value() + direction);
        direction = -direction;
        view->render(&image);
    });
    bool wide = false;
    const double resize = MedianMicroseconds(runs, [&] {
        view->resize(wide ? 680 : 611, wide ? 184 : 240);
        wide = !wide;
    });
    const double resizePaint = MedianMicroseconds(runs, [&] {
        view->resize(wide ? 680 : 611, wide ? 184 : 240);
        wide = !wide;
        view->render(&image);
    });
    std::printf("%10zu characters: set %.2f ms; median of %d, microseconds: paint top %.0f, "
                "paint end %.0f, paint all selected %.0f, scroll a row and paint %.0f, "
                "resize %.1f, resize and paint %.0f\n",
                size, setMs, runs, top, end, selected, scroll, resize, resizePaint);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The short string once more at the end: the spread between its two runs is the noise of
    // the machine, against which the long string's figures are read.
    Measure(10'000);
    Measure(50'000'000);
    Measure(10'000);
    return 0;
}
