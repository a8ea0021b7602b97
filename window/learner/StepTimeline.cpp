#include "StepTimeline.h"

#include "Platform.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QSignalBlocker>
#include <QSlider>
#include <QWidget>

#include <algorithm>
#include <iterator>

namespace {

// Connects signal of sender to handler through the default error handler.
template <class Sender, class Signal, class Handler>
void Route(Sender* sender, Signal signal, QObject* receiver, Handler handler) {
    QObject::connect(sender, signal, receiver,
                     [handler] { CallHandler([&handler] { handler(); }); });
}

} // namespace

TStepTimeline::TStepTimeline(QWidget* page, const TControls& controls, TShow show)
    : QObject(page), FControls(controls), FShow(std::move(show)),
      FForward([](std::size_t position) { return position + 1; }),
      FBack([](std::size_t position) { return position > 0 ? position - 1 : 0; }) {
    // The keys are the buttons' own: a key does nothing where its button is disabled.
    const struct {
        const char* Text;
        Qt::Key Key;
        QAbstractButton* Button;
    } keys[] = {
        {QT_TR_NOOP("Na začiatok"), Qt::Key_Home, controls.First},
        {QT_TR_NOOP("Späť"), Qt::Key_Left, controls.Back},
        {QT_TR_NOOP("Ďalej"), Qt::Key_Right, controls.Forward},
        {QT_TR_NOOP("Na koniec"), Qt::Key_End, controls.Last},
        {QT_TR_NOOP("Prehrať"), Qt::Key_Space, controls.Play},
    };
    for (const auto& key : keys) {
        auto* action = new QAction(tr(key.Text), page);
        action->setShortcut(QKeySequence(key.Key));
        action->setShortcutContext(Qt::WindowShortcut);
        page->addAction(action);
        connect(action, &QAction::triggered, key.Button, &QAbstractButton::click);
    }
    Route(controls.First, &QAbstractButton::clicked, this, [this] { First(); });
    Route(controls.Back, &QAbstractButton::clicked, this, [this] { Back(); });
    Route(controls.Forward, &QAbstractButton::clicked, this, [this] { Forward(); });
    Route(controls.Last, &QAbstractButton::clicked, this, [this] { Last(); });
    Route(controls.Play, &QAbstractButton::clicked, this, [this] { PlayOrPause(); });
    Route(&FTimer, &QTimer::timeout, this, [this] { Tick(); });
    Route(controls.Speed, &QComboBox::currentIndexChanged, this, [this] { SpeedChange(); });
    if (controls.Slider) {
        connect(controls.Slider, &QSlider::valueChanged, this,
                [this](int value) { CallHandler([this, value] { SliderChange(value); }); });
        connect(controls.Slider, &QSlider::sliderPressed, this, [this] { Pause(); });
    }
    SpeedChange();
    SetCount(0);
}

void TStepTimeline::SetStepping(TStep forward, TStep back) {
    FForward = std::move(forward);
    FBack = std::move(back);
}

void TStepTimeline::SetCount(std::size_t count) {
    Pause();
    FCount = count;
    FPosition = std::min(FPosition, FCount);
    if (FControls.Slider) {
        const QSignalBlocker blocker(FControls.Slider);
        FControls.Slider->setRange(0, static_cast<int>(count));
    }
}

void TStepTimeline::ShowPosition(std::size_t position) {
    FPosition = std::min(position, FCount);
    const bool any = FCount > 0;
    FControls.First->setEnabled(FPosition > 0);
    FControls.Back->setEnabled(FPosition > 0);
    FControls.Forward->setEnabled(FPosition < FCount);
    FControls.Last->setEnabled(FPosition < FCount);
    FControls.Play->setEnabled(any);
    if (FControls.Slider) {
        const QSignalBlocker blocker(FControls.Slider);
        FControls.Slider->setValue(static_cast<int>(FPosition));
        FControls.Slider->setEnabled(any);
    }
    FShow(FPosition);
}

void TStepTimeline::Pause() {
    FTimer.stop();
    FControls.Play->setText(tr("Prehrať"));
}

void TStepTimeline::First() {
    Pause();
    ShowPosition(0);
}

void TStepTimeline::Back() {
    Pause();
    if (FPosition > 0) {
        ShowPosition(FBack(FPosition));
    }
}

void TStepTimeline::Forward() {
    Pause();
    if (FPosition < FCount) {
        ShowPosition(FForward(FPosition));
    }
}

void TStepTimeline::Last() {
    Pause();
    ShowPosition(FCount);
}

void TStepTimeline::PlayOrPause() {
    if (Playing()) {
        Pause();
        return;
    }
    if (FCount == 0) {
        return;
    }
    if (FPosition == FCount) {
        ShowPosition(0);
    }
    FTimer.start();
    FControls.Play->setText(tr("Pozastaviť"));
}

void TStepTimeline::Tick() {
    if (FPosition < FCount) {
        ShowPosition(FForward(FPosition));
    }
    if (FPosition >= FCount) {
        Pause();
    }
}

void TStepTimeline::SpeedChange() {
    const int index = std::clamp(FControls.Speed->currentIndex(), 0,
                                 static_cast<int>(std::size(kStepMilliseconds)) - 1);
    FTimer.setInterval(kStepMilliseconds[index]);
}

void TStepTimeline::SliderChange(int value) {
    if (value >= 0 && static_cast<std::size_t>(value) != FPosition) {
        Pause();
        ShowPosition(static_cast<std::size_t>(value));
    }
}
