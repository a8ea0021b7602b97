// ViewColours: the one home of the colours that our own views paint with (the tree, the bit
// strips, the hex view, the marks in lists and answers). Each colour is made from the widget's
// palette: on a light ground the views keep their pale fills and dark ink, on a dark ground
// (a dark desktop theme) each fill keeps its hue at a depth that light text reads on, and every
// ink and mark is moved towards black or white until it stands out from what it is drawn on
// by at least kLeastContrast (contrast as WCAG 2 measures it from relative luminance).
#pragma once

#include <QColor>
#include <QPalette>

namespace ViewColours {

constexpr double kLeastContrast = 4.5;

// Relative luminance, 0 for black to 1 for white.
double Luminance(const QColor& colour);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double Contrast(const QColor& one, const QColor& other);
// Whether the palette's ground (its Base) is dark.
bool IsDark(const QPalette& palette);
// ink itself when it stands out from ground by least, else ink moved towards black or white,
// whichever stands out more, just far enough.
QColor Readable(const QColor& ink, const QColor& ground, double least = kLeastContrast);
// A fill given as its light shade, for the palette: the shade on a light ground, the same hue
// deep on a dark one.
QColor Fill(const QPalette& palette, const QColor& lightShade);
// The palette's text on fill, readable.
QColor TextOn(const QPalette& palette, const QColor& fill);
// A mark (a frame, a line, a cursor) given as its colour on white: the same hue, readable on
// the palette's Base.
QColor Mark(const QPalette& palette, const QColor& onWhite);

// Gives label the warning colour for the palette it has now, and again whenever that changes.
void ShowAsWarning(QWidget* label);

// A dark palette of the kind dark desktop themes give (grey grounds, white text, blue
// highlight), for a window asked to follow one and for checking the views against it.
QPalette DarkPalette();

// The named colours of the views.
struct TViewPalette {
    QColor Ground;
    QColor Text;
    // Text that is there but not yet reached (the bits ahead of a step, the padding).
    QColor Faint;
    // A drawn tree.
    QColor LeafFill;
    QColor InnerFill;
    QColor LitFill;
    QColor Frame;
    QColor LitFrame;
    QColor Edge;
    QColor MarkRing;
    QColor Focus;
    // The bit strip of a decoding.
    QColor CodeShade[2];
    QColor Reading;
    QColor Remainder;
    QColor Cursor;
    QColor PaddingHatch;
    // A line of a list or a stretch of an answer that a step or a check points at.
    QColor LitLine;
    QColor AnswerMark;
    // Text that reports a fault.
    QColor Warning;

    static TViewPalette Of(const QPalette& palette);
};

} // namespace ViewColours
