/*
 * Moves a page through the positions of a sequence of steps by buttons, keys, a slider or a timer.
 * A move ends in ShowPosition, which clamps the position, enables the controls that fit it and
 * calls the page's draw callback. The user's moves pause first, while Tick moves without pausing,
 * so the timer runs on to the end. An event filter on the whole application sends Space to the
 * play button before the focused widget can use it. After SetCount a page has to call
 * ShowPosition, as SetCount draws nothing.
 */
#include "StepTimeline.h"

#include "Platform.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <iterator>

namespace {

// Connects signal of sender to handler through the default error handler.
template <class Sender, class Signal, class Handler>
void Route(Sender* sender, Signal signal, QObject* receiver, Handler handler) {
    // The outer lambda takes no arguments, so whatever the signal carries (a checked flag, an
    // index) is dropped. A handler that needs the value, as the slider's does, is connected
    // directly. With receiver as context, the connection ends when receiver is destroyed.
    QObject::connect(sender, signal, receiver,
                     [handler] { CallHandler([&handler] { handler(); }); });
}

} // namespace

// The page is the parent and so deletes the timeline. Until SetStepping is called a step moves by
// one; back from 0 stays at 0, because the unsigned position would otherwise wrap round to a huge
// value.
TStepTimeline::TStepTimeline(QWidget* page, const TControls& controls, TShow show)
    : QObject(page), FPage(page), FControls(controls), FShow(std::move(show)),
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
        // QT_TR_NOOP only marked the text for translation; tr looks it up here.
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
        // Taking hold of the slider pauses at once, before its value has changed.
        connect(controls.Slider, &QSlider::sliderPressed, this, [this] { Pause(); });
    }
    // The speed box sends no signal for the entry it already has, so the first interval is read
    // here. Neither this call nor SetCount runs the draw callback.
    SpeedChange();
    SetCount(0);
    // The focused widget hears a key before the page's shortcuts do.
    qApp->installEventFilter(this);
}

bool TStepTimeline::SpacePlays(const QObject* watched) const {
    const auto* widget = qobject_cast<const QWidget*>(watched);
    // The filter hears every object of the application, windows that are no QWidget included. The
    // page itself is compared separately, since it is not its own ancestor.
    if (!widget || !FPage->isVisible() || (widget != FPage && !FPage->isAncestorOf(widget))) {
        return false;
    }
    // The timeline's own buttons play: the one just clicked keeps the focus. Any other button
    // keeps Space, its one key (a check box, a radio button, a command as "Zostaviť strom z
    // váh"), and so does a box that takes typed text.
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        const QAbstractButton* own[] = {FControls.First, FControls.Back, FControls.Forward,
                                        FControls.Last, FControls.Play};
        return std::find(std::begin(own), std::end(own), button) != std::end(own);
    }
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget)) {
        return false;
    }
    // A read-only text takes no typing, so Space is free to play there.
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(widget)) {
        return edit->isReadOnly();
    }
    if (const auto* edit = qobject_cast<const QTextEdit*>(widget)) {
        return edit->isReadOnly();
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        return !combo->isEditable();
    }
    return true;
}

bool TStepTimeline::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress &&
        type != QEvent::KeyRelease) {
        return false;
    }
    // The cast holds because the three types let through above all arrive as key events.
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Space || key->modifiers() != Qt::NoModifier || !SpacePlays(watched)) {
        return false;
    }
    if (type == QEvent::ShortcutOverride) {
        // Taken as the widget's own key, so that the page's shortcut does not play a second
        // time; the press then arrives here.
        event->accept();
        return true;
    }
    // A held key repeats its press; without this test play and pause would alternate for as long
    // as Space is down.
    if (type == QEvent::KeyPress && !key->isAutoRepeat() && FControls.Play->isEnabled()) {
        FControls.Play->click();
    }
    // Press and release are both kept from the widget, even when Play is disabled, so a focused
    // button never sees half a click.
    return true;
}

// FForward is called only below Count() and FBack only above 0. A result past the end is clamped:
// a step from 6 to 8 in a timeline of 7 shows 7. Playing stops by itself only if repeated forward
// steps reach the end.
void TStepTimeline::SetStepping(TStep forward, TStep back) {
    FForward = std::move(forward);
    FBack = std::move(back);
}

void TStepTimeline::SetCount(std::size_t count) {
    Pause();
    FCount = count;
    // The position is kept where it still fits: 5 stays 5 in a timeline of 8 and becomes 3 in one
    // of 3.
    FPosition = std::min(FPosition, FCount);
    if (FControls.Slider) {
        // A smaller range can change the slider's value, and its signal would be taken for a move
        // of the user's and draw too early.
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
        // Here the slider follows the position, so its signal must not come back as a move.
        const QSignalBlocker blocker(FControls.Slider);
        FControls.Slider->setValue(static_cast<int>(FPosition));
        FControls.Slider->setEnabled(any);
    }
    // Called last, so that Position() and the controls are already up to date while the page
    // draws.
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
    // The start is drawn at once and stays for one full interval before the first step.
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
    // Tested right after the step, so playing ends on reaching the last position, not a tick
    // later: with 3 steps from 0, the ticks show 1, 2 and 3, and the third one pauses.
    if (FPosition >= FCount) {
        Pause();
    }
}

void TStepTimeline::SpeedChange() {
    // A box with nothing selected has index -1, which becomes 0, the slowest speed; an index past
    // the table gets its last entry.
    const int index = std::clamp(FControls.Speed->currentIndex(), 0,
                                 static_cast<int>(std::size(kStepMilliseconds)) - 1);
    FTimer.setInterval(kStepMilliseconds[index]);
}

void TStepTimeline::SliderChange(int value) {
    // A value equal to the current position is no move and does not pause.
    if (value >= 0 && static_cast<std::size_t>(value) != FPosition) {
        Pause();
        ShowPosition(static_cast<std::size_t>(value));
    }
}
