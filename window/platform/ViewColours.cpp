/*
 * Derives the colours of the painted views from a palette, so that they can be read on light and
 * dark grounds. The shades are written for a light ground: Fill and Mark turn them into dark
 * counterparts where IsDark says so, and Readable moves an ink towards black or white until its
 * contrast suffices. TViewPalette::Of gathers the results as plain values, so it has to be called
 * again when the palette changes. ShowAsWarning does that for a label through an event filter.
 */
#include "ViewColours.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace ViewColours {

namespace {

// Undoes the sRGB curve of a channel from 0 to 1, because the weights in Luminance hold for linear
// light only: 0.5 becomes about 0.214. Near black the curve is a straight line.
double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// Mixes channel by channel: share 0 gives from, 1 gives to, and 200 towards 0 at 0.25 gives 150.
// The result is opaque, whatever the alpha of the two.
QColor Blend(const QColor& from, const QColor& to, double share) {
    const auto mix = [share](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * share));
    };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                  mix(from.blue(), to.blue()));
}

// The same hue and saturation at HSL lightness (0 to 1).
QColor AtLightness(const QColor& colour, double lightness) {
    const QColor hsl = colour.toHsl();
    // Qt reports the hue of a grey as -1. Taking 0 instead changes nothing, as its saturation is
    // 0.
    return QColor::fromHslF(std::max(0.0F, hsl.hslHueF()), hsl.hslSaturationF(),
                            static_cast<float>(std::clamp(lightness, 0.0, 1.0)))
        .toRgb();
}

} // namespace

double Luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) +
           0.0722 * Linear(rgb.blueF());
}

// The order of the colours does not matter. The result runs from 1 for equal colours to 21 for
// black and white (1.05 / 0.05); the 0.05 also keeps the divisor above zero.
double Contrast(const QColor& one, const QColor& other) {
    const double a = Luminance(one);
    const double b = Luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Judged by the ground the views paint on. The limit is in linear light, so a middle grey of 128,
// at about 0.216, still counts as light.
bool IsDark(const QPalette& palette) {
    return Luminance(palette.color(QPalette::Base)) < 0.2;
}

QColor Readable(const QColor& ink, const QColor& ground, double least) {
    const QColor solid = ink.toRgb();
    if (Contrast(solid, ground) >= least) {
        return solid;
    }
    // The better of black and white has a contrast of at least about 4.58 on any opaque ground, so
    // a least of up to 4.5 can always be reached.
    const QColor target = Contrast(Qt::black, ground) >= Contrast(Qt::white, ground)
                              ? QColor(Qt::black)
                              : QColor(Qt::white);
    // Small steps keep the hue as far as the contrast allows.
    for (int step = 1; step <= 20; ++step) {
        const QColor moved = Blend(solid, target, step / 20.0);
        if (Contrast(moved, ground) >= least) {
            return moved;
        }
    }
    // Step 20 has already tried target itself, so even this misses least; it is the nearest there
    // is.
    return target;
}

QColor Fill(const QPalette& palette, const QColor& lightShade) {
    if (!IsDark(palette)) {
        return lightShade;
    }
    // The paler the light shade, the deeper its dark one, so that shades told apart by their
    // lightness stay apart.
    const double lightness = lightShade.toHsl().lightnessF();
    // A shade of lightness 0.9 starts at 0.21, one of 0.8 at 0.30.
    double deep = 0.12 + (1 - lightness) * 0.9;
    // A light hue (a green, a yellow) is bright at any lightness: deeper still, until the
    // palette's text reads on it.
    const QColor text = palette.color(QPalette::Text);
    QColor fill = AtLightness(lightShade, deep);
    // The lower limit on deep ends the loop even when the palette's text can't reach the contrast,
    // and keeps the fill from going fully black.
    while (Contrast(text, fill) < kLeastContrast + 0.25 && deep > 0.05) {
        deep -= 0.02;
        fill = AtLightness(lightShade, deep);
    }
    return fill;
}

// Fill gives a light palette's shade back without checking it against the text, so text drawn on a
// fill should take its colour from here.
QColor TextOn(const QPalette& palette, const QColor& fill) {
    return Readable(palette.color(QPalette::Text), fill);
}

QColor Mark(const QPalette& palette, const QColor& onWhite) {
    const QColor ground = palette.color(QPalette::Base);
    if (!IsDark(palette)) {
        return Readable(onWhite, ground);
    }
    // The darker a mark is on white, the lighter it becomes here: lightness 0.4 gives 0.76, and
    // the result stays between 0.4 and 1. Readable then corrects what still stands out too little.
    return Readable(AtLightness(onWhite, 1 - onWhite.toHsl().lightnessF() * 0.6), ground);
}

namespace {

// Keeps a label's text in the warning colour of its palette. A palette set on the label itself
// would stop it from following its window's, so the colour goes in through the palette the
// label inherits, each time that changes.
class TWarningColour : public QObject {
public:
    explicit TWarningColour(QWidget* label) : QObject(label) { Apply(label); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // A new parent brings another palette to start from. The flag is needed because setPalette
        // in Apply itself sends a PaletteChange, which would lead straight back into Apply.
        if (event->type() == QEvent::ParentChange ||
            (event->type() == QEvent::PaletteChange && !FApplying)) {
            Apply(static_cast<QWidget*>(watched));
        }
        // False lets the label handle the event as well.
        return false;
    }

    void Apply(QWidget* label) {
        FApplying = true;
        // Starts from the parent's palette, since the label's own already carries the warning
        // colour and may be out of date.
        QPalette palette =
            label->parentWidget() ? label->parentWidget()->palette() : QApplication::palette();
        const QColor warning = TViewPalette::Of(palette).Warning;
        // The Disabled group is left alone, so a disabled label still looks disabled.
        palette.setColor(QPalette::Active, QPalette::WindowText, warning);
        palette.setColor(QPalette::Inactive, QPalette::WindowText, warning);
        label->setPalette(palette);
        FApplying = false;
    }

private:
    bool FApplying = false;
};

} // namespace

void ShowAsWarning(QWidget* label) {
    // The constructor colours the label at once and makes the keeper its child, so the keeper is
    // deleted with it.
    auto* keeper = new TWarningColour(label);
    label->installEventFilter(keeper);
}

QPalette DarkPalette() {
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x24, 0x24, 0x24);
    const QColor text(0xF0, 0xF0, 0xF0);
    const QColor faint(0x9E, 0x9E, 0x9E);
    // Qt derives a whole palette from this one colour; roles not set below keep what it derived.
    QPalette palette(window);
    // Both groups get the same colours, so a window looks the same when it loses the focus.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::AlternateBase, QColor(0x30, 0x30, 0x30));
        palette.setColor(group, QPalette::ToolTipBase, QColor(0x20, 0x20, 0x20));
        palette.setColor(group, QPalette::ToolTipText, text);
        palette.setColor(group, QPalette::PlaceholderText, faint);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Button, window);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::BrightText, QColor(0xFF, 0x80, 0x80));
        palette.setColor(group, QPalette::Link, QColor(0x8A, 0xB4, 0xF8));
        palette.setColor(group, QPalette::Highlight, QColor(0x4A, 0x90, 0xD9));
        // Black has a contrast of about 6.3 on this blue, where white would have about 3.3.
        palette.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    palette.setColor(QPalette::Disabled, QPalette::WindowText, faint);
    palette.setColor(QPalette::Disabled, QPalette::Text, faint);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, faint);
    // A disabled field takes the window's colour, so it no longer stands out as a place to type
    // in.
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    return palette;
}

TViewPalette TViewPalette::Of(const QPalette& palette) {
    TViewPalette colours;
    colours.Ground = palette.color(QPalette::Base);
    // The inks are measured against Base, the ground of the views, and move only if they are too
    // weak on it.
    colours.Text = Readable(palette.color(QPalette::Text), colours.Ground);
    colours.Faint = Readable(palette.color(QPalette::PlaceholderText), colours.Ground);
    colours.LeafFill = Fill(palette, QColor(0xFF, 0xF4, 0xD6));
    colours.InnerFill = Fill(palette, QColor(0xDD, 0xE8, 0xF6));
    colours.LitFill = Fill(palette, QColor(0xFF, 0xD4, 0xA3));
    colours.Frame = Mark(palette, QColor(0x55, 0x5F, 0x6B));
    colours.LitFrame = Mark(palette, QColor(0xD9, 0x48, 0x0F));
    colours.Edge = Mark(palette, QColor(0x8A, 0x93, 0x9E));
    colours.MarkRing = Mark(palette, QColor(0x2F, 0x9E, 0x44));
    colours.Focus = Mark(palette, QColor(0x1A, 0x5F, 0xB4));
    colours.CodeShade[0] = Fill(palette, QColor(0xDC, 0xEB, 0xFA));
    colours.CodeShade[1] = Fill(palette, QColor(0xFC, 0xE8, 0xD0));
    colours.Reading = Fill(palette, QColor(0xFF, 0xE8, 0x80));
    colours.Remainder = Fill(palette, QColor(0xF2, 0xC8, 0xC8));
    colours.Cursor = Mark(palette, QColor(0xB3, 0x26, 0x1E));
    colours.PaddingHatch = Mark(palette, QColor(0xB0, 0xB0, 0xB0));
    colours.LitLine = Fill(palette, QColor(0xFF, 0xD4, 0xA3));
    colours.AnswerMark = Fill(palette, QColor(0xFF, 0xD2, 0x7F));
    // Measured against Window rather than Base, because a label stands on the window. Mark would
    // check it against the wrong ground, so the dark variant is given here outright.
    colours.Warning =
        Readable(IsDark(palette) ? QColor(0xFF, 0x8A, 0x80) : QColor(0xB3, 0x26, 0x1E),
                 palette.color(QPalette::Window));
    return colours;
}

} // namespace ViewColours
