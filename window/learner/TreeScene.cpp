#include "TreeScene.h"

#include "ViewColours.h"

#include <QApplication>
#include <QBuffer>
#include <QFontMetricsF>
#include <QGraphicsItem>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The labels' size in scene units; below kMinReadable pixels on the screen they are left out.
constexpr int kFontPixels = 11;
constexpr double kLineHeight = 13;
constexpr double kMinReadable = 6;
constexpr double kTextPadding = 3;

// The colours of a picture, which is drawn on a white ground whatever the desktop's palette.
ViewColours::TViewPalette PictureColours() {
    return ViewColours::TViewPalette::Of(TTreeScene::PicturePalette());
}

QFont LabelFont(bool bold) {
    return TTreeScene::LabelFont(bold);
}

// Made at each ask rather than kept: a test or the desktop may change the application's font.
QFontMetricsF Metrics(bool bold) {
    return QFontMetricsF(LabelFont(bold));
}

// Breaks text into pieces no wider than room, each as long as fits (a code has no spaces to
// break at, and a number never gets this wide).
QStringList BrokenLine(const QString& text, bool bold, double room) {
    const QFontMetricsF metrics = Metrics(bold);
    if (metrics.horizontalAdvance(text) <= room) {
        return {text};
    }
    QStringList pieces;
    QString piece;
    for (const QChar c : text) {
        if (!piece.isEmpty() && metrics.horizontalAdvance(piece + c) > room) {
            pieces << piece;
            piece.clear();
        }
        piece += c;
    }
    if (!piece.isEmpty()) {
        pieces << piece;
    }
    return pieces;
}

// How many screen pixels one scene unit takes under the painter's transformation.
double Scale(const QStyleOptionGraphicsItem* option, const QPainter* painter) {
    return option->levelOfDetailFromTransform(painter->worldTransform());
}

// A pen width scene units wide, but at least pixels wide on the screen, so that a tree zoomed
// out to fit its window still shows its edges and its lit path.
QPen Pen(const QColor& color, double width, double pixels, const QStyleOptionGraphicsItem* option,
         const QPainter* painter) {
    return QPen(color, std::max(width, pixels / Scale(option, painter)));
}

bool Readable(const QStyleOptionGraphicsItem* option, const QPainter* painter) {
    return kFontPixels * Scale(option, painter) >= kMinReadable;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Items. They hold only their index; what they show and how they are lit is read from the scene
// at each painting, so a highlight change is one update() of the items concerned.

class TTreeNodeItem : public QGraphicsItem {
public:
    enum { Type = UserType + 1 };

    TTreeNodeItem(const TTreeScene& owner, int index, QSizeF size)
        : Owner(owner), Index(index), Size(size) {
        setPos(Owner.Centre(Node().X, Node().Row));
        if (!Node().ToolTip.isEmpty()) {
            setToolTip(Node().ToolTip);
        }
        setZValue(1);
    }

    int type() const override { return Type; }
    int Position() const { return Index; }

    QRectF boundingRect() const override {
        // The heavier frame of a selected node and the mark's ring reach beyond the shape.
        return Shape().adjusted(-7, -7, 7, 7);
    }

    QRectF Shape() const {
        return QRectF(-Size.width() / 2, -Size.height() / 2, Size.width(), Size.height());
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) override {
        const QRectF shape = Shape();
        const bool lit = Owner.IsLit(Index);
        const bool selected = Owner.Selected() == Index;
        const ViewColours::TViewPalette& colours = Owner.Colours();
        const QColor fill = lit || selected ? colours.LitFill
                                            : (Node().Leaf ? colours.LeafFill : colours.InnerFill);
        painter->setPen(Pen(lit || selected ? colours.LitFrame : colours.Frame,
                            selected ? 3 : (lit ? 2 : 1), lit || selected ? 2 : 0.6, option,
                            painter));
        painter->setBrush(fill);
        if (Node().Leaf) {
            painter->drawRoundedRect(shape, 4, 4);
        } else {
            painter->drawRoundedRect(shape, shape.height() / 2, shape.height() / 2);
        }
        if (Owner.Marked() == Index) {
            QPen ring = Pen(colours.MarkRing, 2.5, 2, option, painter);
            ring.setStyle(Qt::DashLine);
            painter->setPen(ring);
            painter->setBrush(Qt::NoBrush);
            painter->drawRoundedRect(shape.adjusted(-4, -4, 4, 4), 7, 7);
        }
        if (Owner.Focused() == Index) {
            // The keyboard's place: a dotted frame outside the shape (and outside a mark's
            // ring), which neither the lit path nor the selection draws.
            QPen focus = Pen(colours.Focus, 1.5, 1.5, option, painter);
            focus.setStyle(Qt::DotLine);
            painter->setPen(focus);
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(shape.adjusted(-5.5, -5.5, 5.5, 5.5));
        }
        if (!Readable(option, painter)) {
            return;
        }
        if (Lines.isEmpty()) {
            Lines = TTreeScene::LabelLines(Node(), &TitleLines);
        }
        painter->setPen(ViewColours::TextOn(Owner.Palette(), fill));
        double y = -Lines.size() * kLineHeight / 2;
        for (int i = 0; i < Lines.size(); ++i) {
            painter->setFont(LabelFont(i < TitleLines));
            painter->drawText(QRectF(shape.left(), y, shape.width(), kLineHeight),
                              Qt::AlignCenter | Qt::TextSingleLine, Lines[i]);
            y += kLineHeight;
        }
    }

private:
    const TSceneNode& Node() const { return Owner.Node(Index); }

    const TTreeScene& Owner;
    const int Index;
    const QSizeF Size;
    // The lines, made at the first painting that shows them; the first TitleLines are the
    // title's.
    QStringList Lines;
    int TitleLines = 1;
};

class TTreeEdgeItem : public QGraphicsItem {
public:
    TTreeEdgeItem(const TTreeScene& owner, int child, QRectF parentShape, QRectF childShape)
        : Owner(owner), Child(child) {
        const TSceneNode& node = Owner.Node(Child);
        From = QPointF(parentShape.center().x(), parentShape.bottom());
        To = QPointF(childShape.center().x(), childShape.top());
        // The label sits beside the upper part of the edge, on the outer side: '0' to the left.
        const QPointF along = From + (To - From) * 0.35;
        const double side = node.Bit == '0' ? -1 : 1;
        Label = QRectF(along.x() + (side < 0 ? -16 : 4), along.y() - 8, 12, 14);
        Bounds = QRectF(From, To).normalized().united(Label).adjusted(-3, -3, 3, 3);
    }

    QRectF boundingRect() const override { return Bounds; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) override {
        const bool lit = Owner.IsEdgeLit(Child);
        const ViewColours::TViewPalette& colours = Owner.Colours();
        painter->setPen(Pen(lit ? colours.LitFrame : colours.Edge, lit ? 3.5 : 1.3, lit ? 2.5 : 1,
                            option, painter));
        painter->drawLine(From, To);
        const char bit = Owner.Node(Child).Bit;
        if (bit != 0 && Readable(option, painter)) {
            painter->setFont(LabelFont(lit));
            painter->setPen(lit ? colours.LitFrame : colours.Text);
            painter->drawText(Label, Qt::AlignCenter, QString(QLatin1Char(bit)));
        }
    }

private:
    const TTreeScene& Owner;
    const int Child;
    QPointF From;
    QPointF To;
    QRectF Label;
    QRectF Bounds;
};

// ---------------------------------------------------------------------------------------------

// While a picture is drawn: the colours of a white ground, and no keyboard focus mark, which
// belongs to the window rather than to the tree.
class TTreeScene::TPictureColours {
public:
    explicit TPictureColours(TTreeScene& scene)
        : Scene(scene), Palette(scene.FPalette), Focused(scene.FFocused) {
        Scene.FPalette = PicturePalette();
        Scene.FColours = PictureColours();
        Scene.FFocused = -1;
    }
    ~TPictureColours() {
        Scene.FPalette = Palette;
        Scene.FColours = ViewColours::TViewPalette::Of(Palette);
        Scene.FFocused = Focused;
    }
    TPictureColours(const TPictureColours&) = delete;
    TPictureColours& operator=(const TPictureColours&) = delete;

private:
    TTreeScene& Scene;
    const QPalette Palette;
    const int Focused;
};

TTreeScene::TTreeScene(QObject* parent)
    : QGraphicsScene(parent), FColours(PictureColours()), FPalette(PicturePalette()) {}

QPalette TTreeScene::PicturePalette() {
    QPalette palette(QColor(0xEF, 0xEF, 0xEF));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, QColor(0x1E, 0x22, 0x28));
    palette.setColor(QPalette::PlaceholderText, QColor(0x6E, 0x6E, 0x6E));
    return palette;
}

void TTreeScene::SetPalette(const QPalette& palette) {
    FPalette = palette;
    FColours = ViewColours::TViewPalette::Of(palette);
    RefreshAll();
}

void TTreeScene::SetFocused(int node) {
    FFocused = node >= 0 && node < NodeCount() ? node : -1;
    RefreshAll();
}

TTreeScene::~TTreeScene() {
    // The items read the node list while they are destroyed with the scene.
    clear();
}

QFont TTreeScene::LabelFont(bool title) {
    QFont font = QApplication::font();
    font.setPixelSize(kFontPixels);
    font.setBold(title);
    return font;
}

QPointF TTreeScene::Centre(double x, double row) const {
    return QPointF(x * kColumnWidth, row * FRowHeight);
}

QStringList TTreeScene::LabelLines(const TSceneNode& node, int* titleLines) {
    const double room = kWidestLine - 2 * kTextPadding;
    QStringList lines = BrokenLine(node.Title, true, room);
    if (titleLines) {
        *titleLines = static_cast<int>(lines.size());
    }
    for (const QString& line : node.Lines) {
        lines += BrokenLine(line, false, room);
    }
    return lines;
}

QSizeF TTreeScene::NodeSize(const TSceneNode& node) {
    int titleLines = 1;
    const QStringList lines = LabelLines(node, &titleLines);
    double widest = 0;
    for (int i = 0; i < lines.size(); ++i) {
        widest = std::max(widest, Metrics(i < titleLines).horizontalAdvance(lines[i]));
    }
    const double text = static_cast<double>(lines.size()) * kLineHeight + 2 * kTextPadding;
    return QSizeF(std::max(kNodeWidth, std::ceil(widest + 2 * kTextPadding)),
                  std::max(node.Leaf ? kLeafHeight : kInnerHeight, text));
}

double TTreeScene::Columns(const TSceneNode& node) {
    return (NodeSize(node).width() + kColumnWidth - kNodeWidth) / kColumnWidth;
}

void TTreeScene::SetNodes(std::vector<TSceneNode> nodes) {
    ClearNodes();
    FNodes = std::move(nodes);
    FLit.assign(FNodes.size(), false);
    FEdgeLit.assign(FNodes.size(), false);
    FNodeItems.reserve(FNodes.size());
    FEdgeItems.assign(FNodes.size(), nullptr);
    std::vector<QSizeF> sizes;
    sizes.reserve(FNodes.size());
    double tallest = kLeafHeight;
    for (const TSceneNode& node : FNodes) {
        sizes.push_back(NodeSize(node));
        tallest = std::max(tallest, sizes.back().height());
    }
    FRowHeight = tallest + kRowGap;
    for (int i = 0; i < NodeCount(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        auto* item = new TTreeNodeItem(*this, i, sizes[at]);
        addItem(item);
        FNodeItems.push_back(item);
        if (const int parent = FNodes[at].Parent; parent >= 0) {
            auto* edge = new TTreeEdgeItem(*this, i, NodeRect(parent), NodeRect(i));
            addItem(edge);
            FEdgeItems[static_cast<std::size_t>(i)] = edge;
        }
    }
    setSceneRect(DrawingRect());
}

void TTreeScene::ClearNodes() {
    clear();
    FNodeItems.clear();
    FEdgeItems.clear();
    FNodes.clear();
    FLit.clear();
    FEdgeLit.clear();
    FSelected = -1;
    FMarked = -1;
    FFocused = -1;
    ++FGeneration;
    setSceneRect(QRectF());
}

QRectF TTreeScene::NodeRect(int index) const {
    const TTreeNodeItem* item = FNodeItems.at(static_cast<std::size_t>(index));
    return item->Shape().translated(item->pos());
}

int TTreeScene::NodeAt(const QPointF& point) const {
    for (QGraphicsItem* item : items(point)) {
        if (auto* node = qgraphicsitem_cast<TTreeNodeItem*>(item)) {
            if (NodeRect(node->Position()).contains(point)) {
                return node->Position();
            }
        }
    }
    return -1;
}

QRectF TTreeScene::DrawingRect() const {
    if (FNodes.empty()) {
        return QRectF();
    }
    QRectF all;
    for (const TTreeNodeItem* item : FNodeItems) {
        all = all.united(item->Shape().translated(item->pos()));
    }
    return all.adjusted(-kMargin, -kMargin, kMargin, kMargin);
}

bool TTreeScene::IsLit(int node) const {
    return node >= 0 && node < NodeCount() && FLit[static_cast<std::size_t>(node)];
}

bool TTreeScene::IsEdgeLit(int childNode) const {
    return childNode >= 0 && childNode < NodeCount() &&
           FEdgeLit[static_cast<std::size_t>(childNode)];
}

void TTreeScene::SetLitNodes(const std::vector<int>& nodes) {
    std::fill(FLit.begin(), FLit.end(), false);
    for (const int n : nodes) {
        if (n >= 0 && n < NodeCount()) {
            FLit[static_cast<std::size_t>(n)] = true;
        }
    }
    RefreshAll();
}

void TTreeScene::SetLitEdges(const std::vector<int>& childNodes) {
    std::fill(FEdgeLit.begin(), FEdgeLit.end(), false);
    for (const int n : childNodes) {
        if (n >= 0 && n < NodeCount()) {
            FEdgeLit[static_cast<std::size_t>(n)] = true;
        }
    }
    RefreshAll();
}

void TTreeScene::LightPath(int node) {
    LightPaths({node});
}

void TTreeScene::LightPaths(const std::vector<int>& nodes) {
    std::fill(FLit.begin(), FLit.end(), false);
    std::fill(FEdgeLit.begin(), FEdgeLit.end(), false);
    for (const int node : nodes) {
        for (int n = node; n >= 0 && n < NodeCount();
             n = FNodes[static_cast<std::size_t>(n)].Parent) {
            FLit[static_cast<std::size_t>(n)] = true;
            FEdgeLit[static_cast<std::size_t>(n)] = FNodes[static_cast<std::size_t>(n)].Parent >= 0;
        }
    }
    RefreshAll();
}

void TTreeScene::SetSelected(int node) {
    FSelected = node >= 0 && node < NodeCount() ? node : -1;
    RefreshAll();
}

void TTreeScene::SetMarked(int node) {
    FMarked = node >= 0 && node < NodeCount() ? node : -1;
    RefreshAll();
}

void TTreeScene::ClearHighlights() {
    std::fill(FLit.begin(), FLit.end(), false);
    std::fill(FEdgeLit.begin(), FEdgeLit.end(), false);
    FSelected = -1;
    FMarked = -1;
    RefreshAll();
}

// One repaint of what is in sight: cheaper than finding the items whose state changed.
void TTreeScene::RefreshAll() {
    update();
}

QByteArray TTreeScene::ToSvg(const QString& title) {
    const TPictureColours picture(*this);
    const QRectF drawing = DrawingRect();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setTitle(title);
    // The generator states the size in millimetres; at the 96 pixels per inch of CSS that
    // browsers and drawing programs read it with, it comes out at one pixel per scene unit.
    svg.setResolution(96);
    svg.setSize(drawing.size().toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), drawing.size()));
    QPainter painter(&svg);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.fillRect(QRectF(QPointF(0, 0), drawing.size()), Qt::white);
    render(&painter, QRectF(QPointF(0, 0), drawing.size()), drawing);
    painter.end();
    return bytes;
}

QImage TTreeScene::ToImage() {
    const TPictureColours picture(*this);
    const QRectF drawing = DrawingRect();
    const double area = drawing.width() * drawing.height();
    const double scale = area > kMaxPicturePixels ? std::sqrt(kMaxPicturePixels / area) : 1.0;
    const QSize size(std::max(1, static_cast<int>(std::ceil(drawing.width() * scale))),
                     std::max(1, static_cast<int>(std::ceil(drawing.height() * scale))));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), drawing);
    painter.end();
    return image;
}
