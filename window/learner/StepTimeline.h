// StepTimeline: the timeline of a player page, positions 0 to Count(), which both players
// ("Stavba po krokoch", "Dekódovanie po krokoch") step through with the same controls: to the
// start, back, forward, to the end, play and pause at a chosen speed, and, where there is one,
// a slider. The keys Home, Left, Right, End and Space click the buttons while the page is in
// sight; Space plays and pauses wherever the keyboard is on the page, the timeline's buttons
// included (the one clicked last keeps the focus, and would take Space as a click of its own),
// except on another button, whose one key Space is, and in a box that takes typed text.
//
// The timeline owns the position and the playing; the page draws each position it is told to
// show. Playing steps forward until the end and stops there; playing from the end starts
// over. Any move of the user's pauses it.
#pragma once

#include <QObject>
#include <QTimer>

#include <cstddef>
#include <functional>

class QAbstractButton;
class QComboBox;
class QSlider;
class QWidget;

class TStepTimeline : public QObject {
    Q_OBJECT
public:
    // The pause between two steps while playing, for each entry of the speed box.
    static constexpr int kStepMilliseconds[] = {2000, 1000, 500, 250, 100};

    // The page's controls; Slider may be nullptr.
    struct TControls {
        QAbstractButton* First = nullptr;
        QAbstractButton* Back = nullptr;
        QAbstractButton* Forward = nullptr;
        QAbstractButton* Last = nullptr;
        QAbstractButton* Play = nullptr;
        QComboBox* Speed = nullptr;
        QSlider* Slider = nullptr;
    };
    // Draws the page at a position, 0 to Count().
    using TShow = std::function<void(std::size_t position)>;
    // The position a step forward or back leads to from a position; one at a time unless the
    // page says otherwise.
    using TStep = std::function<std::size_t(std::size_t position)>;

    // The timeline of page, with no steps until SetCount.
    TStepTimeline(QWidget* page, const TControls& controls, TShow show);

    void SetStepping(TStep forward, TStep back);

    // A timeline of count steps; pauses, and shows nothing until ShowPosition.
    void SetCount(std::size_t count);
    // Shows position, at most Count(), and enables the controls that lead somewhere from it.
    void ShowPosition(std::size_t position);

    std::size_t Position() const { return FPosition; }
    std::size_t Count() const { return FCount; }
    bool Playing() const { return FTimer.isActive(); }
    // The pause between two steps at the chosen speed.
    int StepMilliseconds() const { return FTimer.interval(); }

    void Pause();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether Space pressed in widget is the page's play key rather than widget's own.
    bool SpacePlays(const QObject* widget) const;
    void First();
    void Back();
    void Forward();
    void Last();
    void PlayOrPause();
    void Tick();
    void SpeedChange();
    void SliderChange(int value);

    QWidget* FPage = nullptr;
    TControls FControls;
    TShow FShow;
    TStep FForward;
    TStep FBack;
    std::size_t FCount = 0;
    std::size_t FPosition = 0;
    QTimer FTimer;
};
