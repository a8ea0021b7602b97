#include "TreeView.h"

#include "LearnerAccess.h"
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
    LearnerAccess::Install();
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    // Lines keep at least a pixel's width however far the view is zoomed out, which reaches
    // beyond the items' bounds then; repainting the whole view leaves nothing of them behind.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setOptimizationFlags(QGraphicsView::DontSavePainterState);
    setDragMode(QGraphicsView::NoDrag);
    setBackgroundBrush(palette().color(QPalette::Base));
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
    FKeyNode = -1;
    if (FScene) {
        FScene->SetPalette(palette());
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
    // A pixel short of the viewport on each side: a drawing that fills it to the last fraction
    // of a pixel would round up past it and bring the scroll bars back, which shrink the room
    // the fit was made for.
    const QSize room = viewport()->size() - QSize(2, 2);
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
    // A new drawing (the scene drops its focused node with the old one): the keyboard starts
    // over at its first node.
    if (FScene && FScene->Focused() < 0) {
        FKeyNode = hasFocus() && HasDrawing() ? 0 : -1;
        if (FKeyNode >= 0) {
            FScene->SetFocused(FKeyNode);
        }
    }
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

int TTreeView::KeyNode() const {
    return HasDrawing() && FKeyNode >= 0 && FKeyNode < FScene->NodeCount() ? FKeyNode : -1;
}

void TTreeView::SetKeyNode(int node) {
    if (!HasDrawing() || node < 0 || node >= FScene->NodeCount()) {
        return;
    }
    FKeyNode = node;
    if (hasFocus()) {
        FScene->SetFocused(node);
    }
    ensureVisible(FScene->NodeRect(node), 8, 8);
    LearnerAccess::NodeFocused(this, node);
    emit KeyNodeChanged(node);
}

// From node, the node an arrow key leads to: up its parent, down its first child, left and
// right the nearest node on the same row; -1 when there is none that way.
int TTreeView::NodeTowards(int node, int key) const {
    const auto& nodes = FScene->Nodes();
    const TSceneNode& from = nodes[static_cast<std::size_t>(node)];
    if (key == Qt::Key_Up) {
        return from.Parent;
    }
    int best = -1;
    for (int i = 0; i < FScene->NodeCount(); ++i) {
        const TSceneNode& n = nodes[static_cast<std::size_t>(i)];
        const bool candidate = key == Qt::Key_Down
                                   ? n.Parent == node
                                   : n.Row == from.Row && i != node &&
                                         (key == Qt::Key_Left ? n.X < from.X : n.X > from.X);
        if (!candidate) {
            continue;
        }
        const TSceneNode* kept = best >= 0 ? &nodes[static_cast<std::size_t>(best)] : nullptr;
        const bool closer = !kept || (key == Qt::Key_Down   ? n.X < kept->X
                                      : key == Qt::Key_Left ? n.X > kept->X
                                                            : n.X < kept->X);
        if (closer) {
            best = i;
        }
    }
    return best;
}

namespace {

bool IsZoomKey(const QKeyEvent* event) {
    return event->matches(QKeySequence::ZoomIn) || event->matches(QKeySequence::ZoomOut) ||
           (event->modifiers() & Qt::ControlModifier &&
            (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Equal ||
             event->key() == Qt::Key_Minus));
}

} // namespace

// With the keyboard here, Ctrl+plus and Ctrl+minus zoom the tree, before the window's text
// size takes them.
bool TTreeView::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && IsZoomKey(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QGraphicsView::event(event);
}

void TTreeView::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const int key = event->key();
    if (plain && HasDrawing() &&
        (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right)) {
        const int from = KeyNode() >= 0 ? KeyNode() : 0;
        const int to = KeyNode() >= 0 ? NodeTowards(from, key) : from;
        if (to >= 0) {
            SetKeyNode(to);
        }
        event->accept();
        return;
    }
    if (plain && HasDrawing() && KeyNode() >= 0 &&
        (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        const int node = KeyNode();
        CallHandler([this, node] { emit NodeClicked(node); });
        event->accept();
        return;
    }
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

void TTreeView::focusInEvent(QFocusEvent* event) {
    QGraphicsView::focusInEvent(event);
    if (!HasDrawing()) {
        return;
    }
    if (KeyNode() < 0) {
        FKeyNode = FScene->Selected() >= 0 ? FScene->Selected() : 0;
    }
    FScene->SetFocused(FKeyNode);
    LearnerAccess::NodeFocused(this, FKeyNode);
    emit KeyNodeChanged(FKeyNode);
}

void TTreeView::focusOutEvent(QFocusEvent* event) {
    QGraphicsView::focusOutEvent(event);
    if (FScene) {
        FScene->SetFocused(-1);
    }
}

void TTreeView::changeEvent(QEvent* event) {
    QGraphicsView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        setBackgroundBrush(palette().color(QPalette::Base));
        if (FScene) {
            FScene->SetPalette(palette());
        }
    }
}

void TTreeView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    if (FFitted) {
        ApplyFit();
    } else {
        UpdateSceneRect();
    }
}
