// TTreeScene: the drawing of laid-out trees, for every view of the tree window that shows one
// (the finished tree, a forest while it is built, a decoding's walk). It draws what it is given
// and decides nothing: the engine's tidy layout says where each node stands, the caller says
// what each node reads and what is lit.
//
// Geometry: a node at layout column X and row Row stands centred at (X * kColumnWidth,
// Row * RowHeight()) in scene coordinates. Each node is as wide as its widest label needs, at
// least kNodeWidth, and takes Columns(node) layout columns: the layout, given those widths, keeps
// neighbours on a row apart by half of each one's columns, so no two nodes overlap at any zoom;
// a forest is drawn as one node list with each tree's columns shifted by the caller.
//
// What a node reads: Title in bold (a leaf's byte, an inner node's weight), then Lines, each
// whole: a line too long for kWidestLine is broken over several, never cut. All text is left
// out while the view is zoomed out so far that it could not be read (the shapes and edges
// stay), so labels are never drawn over each other.
//
// Highlights, independent of each other and kept until changed or SetNodes:
//   - lit nodes and lit edges (an edge is named by its child's index): a path, an edge taken;
//   - the selected node: the one the user picked, drawn with a heavier frame;
//   - the marked node: a new root in a build step, drawn with a ring.
#pragma once

#include "ViewColours.h"

#include <QByteArray>
#include <QFont>
#include <QGraphicsScene>
#include <QImage>
#include <QPalette>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class TTreeNodeItem;
class TTreeEdgeItem;

// One node to draw.
struct TSceneNode {
    // Where the layout put it: the column (abstract units, neighbours at least 1 apart) and the
    // row (the depth, 0 for a root).
    double X = 0;
    double Row = 0;
    // The parent's index in the same list, -1 for a root.
    int Parent = -1;
    // The label of the edge from the parent ('0' or '1'), 0 for none.
    char Bit = 0;
    // Leaves are drawn as boxes, inner nodes as ovals.
    bool Leaf = false;
    QString Title;
    QStringList Lines;
    QString ToolTip;
    // What a screen reader says of the node besides its title: its weight (a leaf's count),
    // -1 when the drawing gives none, and a leaf's code, empty when it shows none.
    std::int64_t Weight = -1;
    QString Code;
};

class TTreeScene : public QGraphicsScene {
    Q_OBJECT
public:
    // Scene units per layout column and per row; the width and height of the shapes.
    static constexpr double kColumnWidth = 72;
    static constexpr double kRowHeight = 96;
    static constexpr double kNodeWidth = 66;
    static constexpr double kLeafHeight = 50;
    static constexpr double kInnerHeight = 24;
    // The margin fit-to-window keeps around the drawing.
    static constexpr double kMargin = 24;
    // The widest a label's line gets before it is broken over the next.
    static constexpr double kWidestLine = 150;
    // The room between two rows of nodes, below the tallest node.
    static constexpr double kRowGap = kRowHeight - kLeafHeight;

    // The font of a node's title lines and of its other lines.
    static QFont LabelFont(bool title);
    // The lines node reads, its title's first (titleLines of them), each as wide as kWidestLine
    // at most.
    static QStringList LabelLines(const TSceneNode& node, int* titleLines = nullptr);
    // The size of node's shape, which its lines fit.
    static QSizeF NodeSize(const TSceneNode& node);
    // How many layout columns node takes: 1 for a node of kNodeWidth, more for a wider one.
    static double Columns(const TSceneNode& node);

    explicit TTreeScene(QObject* parent = nullptr);
    ~TTreeScene() override;

    // Replaces the whole drawing by nodes (each Parent lower than its own index or -1) and drops
    // every highlight.
    void SetNodes(std::vector<TSceneNode> nodes);
    // Removes the drawing.
    void ClearNodes();

    int NodeCount() const { return static_cast<int>(FNodes.size()); }
    // Counts the drawings: SetNodes and ClearNodes each start a new one, so that whoever keeps
    // a node's index can tell that it is stale.
    std::uint64_t Generation() const { return FGeneration; }
    const TSceneNode& Node(int index) const { return FNodes.at(static_cast<std::size_t>(index)); }
    const std::vector<TSceneNode>& Nodes() const { return FNodes; }
    // The node's shape in scene coordinates.
    QRectF NodeRect(int index) const;
    // The node whose shape holds point, or -1.
    int NodeAt(const QPointF& point) const;
    // All nodes and edges with the margin; an empty rectangle when there are no nodes.
    QRectF DrawingRect() const;

    void SetLitNodes(const std::vector<int>& nodes);
    void SetLitEdges(const std::vector<int>& childNodes);
    // Lights node, every node above it up to its root, and the edges between them; -1 lights
    // nothing. Replaces the lit nodes and edges.
    void LightPath(int node);
    // The same for the paths of several nodes at once.
    void LightPaths(const std::vector<int>& nodes);
    void SetSelected(int node);
    void SetMarked(int node);
    // Unlights everything, selection and mark included.
    void ClearHighlights();

    bool IsLit(int node) const;
    bool IsEdgeLit(int childNode) const;
    int Selected() const { return FSelected; }
    int Marked() const { return FMarked; }

    // The node the keyboard is on in a view of the scene, drawn with a dotted frame; -1 for
    // none. SetNodes and ClearNodes drop it.
    void SetFocused(int node);
    int Focused() const { return FFocused; }

    // The palette the drawing takes its colours from (ViewColours.h): the view's, which it
    // hands over; until then, and in the pictures, that of a white ground.
    void SetPalette(const QPalette& palette);
    const QPalette& Palette() const { return FPalette; }
    const ViewColours::TViewPalette& Colours() const { return FColours; }
    static QPalette PicturePalette();

    // The drawing as it stands, highlights included, on a white ground: an SVG document with
    // title, and a picture at full size, scaled down only as far as needed to keep it within
    // kMaxPicturePixels (its labels are then left out as on a zoomed-out view).
    QByteArray ToSvg(const QString& title);
    QImage ToImage();
    static constexpr double kMaxPicturePixels = 32e6;

    // The centre of a node at column x and row.
    QPointF Centre(double x, double row) const;
    // Scene units from one row to the next: kRowHeight, or more where a node is taller than a
    // leaf of one code.
    double RowHeight() const { return FRowHeight; }

private:
    class TPictureColours;
    void RefreshAll();

    std::vector<TSceneNode> FNodes;
    // Owned by the scene, as its items; the indexes follow FNodes (an edge is the child's).
    std::vector<TTreeNodeItem*> FNodeItems;
    std::vector<TTreeEdgeItem*> FEdgeItems;
    std::vector<bool> FLit;
    std::vector<bool> FEdgeLit;
    int FSelected = -1;
    int FMarked = -1;
    int FFocused = -1;
    std::uint64_t FGeneration = 0;
    ViewColours::TViewPalette FColours;
    QPalette FPalette;
    double FRowHeight = kRowHeight;
};
