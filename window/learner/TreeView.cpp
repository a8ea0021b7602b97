#include "TreeView.h"

#include "Platform.h"
#include "TreeScene.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// The zoom at which a node's labels are drawn at their full size.
constexpr double kReadableZoom = 1;

} // namespace

TTreeView::TTreeView(QWidget* parent) : QGraphicsView(parent) {
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    // Lines keep at least a pixel's width however far the view is zoomed out, which reaches
    // beyond the items' bounds then; repainting the whole view leaves nothing of them behind.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setOptimizationFlags(QGraphicsView::DontSavePainterState);
    setDragMode(QGraphicsView::NoDrag);
    setBackgroundBrush(Qt::white);
    setFocusPolicy(Qt::StrongFocus);
    // For the pointing hand over a node, which tells that a click there does something.
    viewport()->setMouseTracking(true);
}

void TTreeView::SetTreeScene(TTreeScene* scene) {
    if (FScene) {
        disconnect(FScene, nullptr, this, nullptr);
    }
    FScene = scene;
    setScene(scene);
    if (FScene) {
        connect(FScene, &QGraphicsScene::sceneRectChanged, this, [this] { SceneChanged(); });
    }
    ResetView();
}

double TTreeView::Zoom() const {
    return transform().m11();
}

double TTreeView::FitZoom() const {
    if (!FScene || FScene->NodeCount() == 0) {
        return 1;
    }
    const QRectF drawing = FScene->DrawingRect();
    const QSize room = viewport()->size();
    if (drawing.isEmpty() || room.isEmpty()) {
        return 1;
    }
    return std::min(room.width() / drawing.width(), room.height() / drawing.height());
}

bool TTreeView::HasDrawing() const {
    return FScene && FScene->NodeCount() > 0;
}

void TTreeView::SetZoom(double zoom, QPoint at) {
    // Zoomed without a drawing, the view would leave its fitted state, and the next drawing
    // would appear at that zoom instead of whole.
    if (!HasDrawing()) {
        return;
    }
    const double lowest = std::min(FitZoom(), 1.0) / 2;
    zoom = std::clamp(zoom, lowest, std::max(lowest, kMaxZoom));
    const QPointF fixed = mapToScene(at);
    FFitted = false;
    setTransform(QTransform::fromScale(zoom, zoom));
    UpdateSceneRect();
    // Puts the scene point that was under at back under it.
    const QPointF moved = mapFromScene(fixed);
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() +
                                    static_cast<int>(std::lround(moved.x() - at.x())));
    verticalScrollBar()->setValue(verticalScrollBar()->value() +
                                  static_cast<int>(std::lround(moved.y() - at.y())));
    emit ZoomChanged();
}

void TTreeView::ZoomIn() {
    SetZoom(Zoom() * kZoomStep, viewport()->rect().center());
}

void TTreeView::ZoomOut() {
    SetZoom(Zoom() / kZoomStep, viewport()->rect().center());
}

void TTreeView::FitToWindow() {
    FFitted = true;
    FWhole = true;
    ApplyFit();
    emit ZoomChanged();
}

void TTreeView::ResetView() {
    FFitted = true;
    FWhole = false;
    FFocus = -1;
    ApplyFit();
    emit ZoomChanged();
}

void TTreeView::ApplyFit() {
    const double fit = std::min(FitZoom(), kMaxZoom);
    const double zoom = FWhole || !HasDrawing() ? fit : std::max(fit, kLegibleZoom);
    setTransform(QTransform::fromScale(zoom, zoom));
    UpdateSceneRect();
    if (!HasDrawing()) {
        return;
    }
    const QRectF drawing = FScene->DrawingRect();
    if (zoom <= fit) {
        centerOn(drawing.center());
        return;
    }
    // Too large to read whole: the node last brought into sight, or else its top around the
    // first node (a tree's root, a list's head), the rest a scroll away.
    if (FFocus >= 0 && FFocus < FScene->NodeCount()) {
        centerOn(FScene->NodeRect(FFocus).center());
        return;
    }
    const QRectF first = FScene->NodeRect(0);
    const QSizeF room = QSizeF(viewport()->size()) / zoom;
    centerOn(QPointF(first.center().x(), drawing.top() + room.height() / 2));
}

bool TTreeView::AllInSight() const {
    if (!HasDrawing()) {
        return true;
    }
    const double pixel = 1 / Zoom();
    return mapToScene(viewport()->rect())
        .boundingRect()
        .adjusted(-pixel, -pixel, pixel, pixel)
        .contains(FScene->DrawingRect());
}

void TTreeView::ShowNode(int node) {
    if (!FScene || node < 0 || node >= FScene->NodeCount()) {
        return;
    }
    const QRectF rect = FScene->NodeRect(node);
    FFocus = node;
    if (Zoom() < kReadableZoom * 0.55) {
        SetZoom(kReadableZoom, viewport()->rect().center());
    }
    centerOn(rect.center());
    ensureVisible(rect, 8, 8);
}

void TTreeView::SceneChanged() {
    if (FFitted) {
        ApplyFit();
    } else {
        UpdateSceneRect();
    }
}

// Fitted, the view shows the drawing and nothing around it. Zoomed or dragged, it may scroll a
// viewport's width and height past each side of the drawing: without that room, a drawing
// smaller than the view would stay centred, and zooming could not keep the point under the
// pointer where it is.
void TTreeView::UpdateSceneRect() {
    if (!FScene) {
        return;
    }
    const QRectF drawing = FScene->DrawingRect();
    if (FFitted || drawing.isEmpty()) {
        setSceneRect(drawing);
        return;
    }
    const QPointF centre = mapToScene(viewport()->rect().center());
    const double width = viewport()->width() / Zoom();
    const double height = viewport()->height() / Zoom();
    setSceneRect(drawing.adjusted(-width, -height, width, height));
    centerOn(centre);
}

void TTreeView::wheelEvent(QWheelEvent* event) {
    const int notches = event->angleDelta().y();
    if (notches == 0 || !HasDrawing()) {
        event->ignore();
        return;
    }
    SetZoom(Zoom() * std::pow(kZoomStep, notches / 120.0), event->position().toPoint());
    event->accept();
}

void TTreeView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::ZoomIn) ||
        (event->modifiers() & Qt::ControlModifier &&
         (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Equal))) {
        ZoomIn();
        return;
    }
    if (event->matches(QKeySequence::ZoomOut) ||
        (event->modifiers() & Qt::ControlModifier && event->key() == Qt::Key_Minus)) {
        ZoomOut();
        return;
    }
    QGraphicsView::keyPressEvent(event);
}

void TTreeView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    FPressed = true;
    FDragging = false;
    FPressPoint = FLastPoint = event->position().toPoint();
    event->accept();
}

void TTreeView::mouseMoveEvent(QMouseEvent* event) {
    if (!FPressed) {
        QGraphicsView::mouseMoveEvent(event);
        const bool overNode =
            FScene && FScene->NodeAt(mapToScene(event->position().toPoint())) >= 0;
        if (overNode) {
            viewport()->setCursor(Qt::PointingHandCursor);
        } else {
            viewport()->unsetCursor();
        }
        return;
    }
    const QPoint point = event->position().toPoint();
    if (!FDragging && HasDrawing() &&
        (point - FPressPoint).manhattanLength() >= QApplication::startDragDistance()) {
        FDragging = true;
        viewport()->setCursor(Qt::ClosedHandCursor);
        if (FFitted) {
            FFitted = false;
            UpdateSceneRect();
        }
    }
    if (FDragging) {
        const QPoint delta = point - FLastPoint;
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - delta.x());
        verticalScrollBar()->setValue(verticalScrollBar()->value() - delta.y());
    }
    FLastPoint = point;
    event->accept();
}

void TTreeView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !FPressed) {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    FPressed = false;
    viewport()->unsetCursor();
    if (!FDragging && FScene) {
        const int node = FScene->NodeAt(mapToScene(event->position().toPoint()));
        if (node >= 0) {
            CallHandler([this, node] { emit NodeClicked(node); });
        }
    }
    FDragging = false;
    event->accept();
}

void TTreeView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    if (FFitted) {
        ApplyFit();
    } else {
        UpdateSceneRect();
    }
}
