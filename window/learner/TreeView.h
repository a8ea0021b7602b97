// TTreeView: the view over a TTreeScene that every mode of the tree window uses. It zooms with
// the wheel (around the pointer) and with Ctrl+plus / Ctrl+minus, pans by dragging with the
// left button, and reports a click (a press and release without dragging) on a node. Until the
// user zooms, the drawing stays fitted to the view, also when the view is resized or the
// drawing replaced. Fitted, it is shown as large as fits, but never smaller than kLegibleZoom,
// where its labels still read: a drawing too large for that shows its top left at that size,
// with scroll bars. The keyboard visits the nodes: the arrow keys move to the parent, the
// first child and the neighbours on a row, Enter (or Space) acts as a click on the node, and
// the node the keyboard is on has a dotted frame while the view has the focus. ResetView returns to
// that state (a page does at each new coding); FitToWindow shows the whole drawing at whatever size
// fits, however small.
#pragma once

#include "TreeScene.h"

#include <QGraphicsView>
#include <QPoint>
#include <QPointer>

class TTreeView : public QGraphicsView {
    Q_OBJECT
public:
    // The zoom factor of one wheel notch or key press, and the largest zoom.
    static constexpr double kZoomStep = 1.25;
    static constexpr double kMaxZoom = 4;
    // The smallest zoom at which labels are drawn big enough to read comfortably.
    static constexpr double kLegibleZoom = 0.75;

    explicit TTreeView(QWidget* parent = nullptr);

    // The scene is not owned; it may be shown by this view only.
    void SetTreeScene(TTreeScene* scene);
    TTreeScene* TreeScene() const { return FScene; }

    // Screen pixels per scene unit.
    double Zoom() const;
    // Zooms to zoom (clamped between the fitted zoom's half, at most 1, and kMaxZoom), keeping
    // the scene point under the view point at where; leaves the fitted state. Without a
    // drawing it does nothing, and neither do the wheel, the keys and dragging.
    void SetZoom(double zoom, QPoint at);
    bool Fitted() const { return FFitted; }
    // Whether the whole drawing is in sight.
    bool AllInSight() const;

    // Brings node into sight, and keeps it there while the view stays fitted; zooms in to the
    // size at which its labels are readable when the view is zoomed out further than that.
    void ShowNode(int node);

public slots:
    void ZoomIn();
    void ZoomOut();
    // Shows the whole drawing, as large as fits, and keeps it fitted from then on.
    void FitToWindow();
    // Shows the drawing as large as fits, down to kLegibleZoom, and keeps it so from then on.
    void ResetView();

    // The node the keyboard is on, -1 before it has been on one of this drawing.
    int KeyNode() const;
    // Puts the keyboard on node and brings it into sight.
    void SetKeyNode(int node);

signals:
    void NodeClicked(int node);
    void KeyNodeChanged(int node);
    void ZoomChanged();

protected:
    bool event(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int NodeTowards(int node, int key) const;
    bool HasDrawing() const;
    // The zoom at which the whole drawing fits; 1 without a drawing.
    double FitZoom() const;
    void ApplyFit();
    void SceneChanged();
    void UpdateSceneRect();

    // Guarded: the page that owns the scene destroys it before its child views, and a view
    // hidden then still hears of losing the focus.
    QPointer<TTreeScene> FScene;
    bool FFitted = true;
    // Fitted by FitToWindow: whole, however small.
    bool FWhole = false;
    // The node ShowNode brought into sight last, which a fitted view too large to read whole
    // keeps in sight; -1 for its top.
    int FFocus = -1;
    // The node the keyboard is on (the scene draws it only while the view has the focus).
    int FKeyNode = -1;
    // A left-button press: where it was, and whether the pointer has moved far enough since to
    // count as dragging.
    bool FPressed = false;
    bool FDragging = false;
    QPoint FPressPoint;
    QPoint FLastPoint;
};
