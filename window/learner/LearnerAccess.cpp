/*
 * Lets screen readers and similar tools read three views that paint their own contents: the tree's
 * nodes as tree items, the hex view's rows as list items, the bit strip as text. Install registers
 * Factory, which Qt asks for a view's interface by class name. Interfaces for nodes and rows are
 * made when first asked for, registered with Qt and found again through their ids, so the same
 * child keeps the same pointer. In the other direction, NodeFocused, NodeSelected and AnnounceStep
 * send events when something changes.
 */
#include "LearnerAccess.h"

#include "AccessSentences.h"
#include "BitStrip.h"
#include "HexView.h"
#include "Platform.h"
#include "Sentences.h"
#include "TreeScene.h"
#include "TreeView.h"
#include "ViewAccess.h"
#include "WordsQt.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QScrollBar>
#include <QWindow>

#include <algorithm>

namespace LearnerAccess {

namespace {

// -------------------------------------------------------------------------------------------
// The tree

class TNodeAccess;

// Offers the drawing's roots as its children; deeper nodes hang under their parent node's
// interface. All of them come from Node, which caches them for one generation of the scene.
class TTreeViewAccess : public QAccessibleWidget {
public:
    explicit TTreeViewAccess(TTreeView* view) : QAccessibleWidget(view, QAccessible::Tree) {}
    // Node interfaces have no QObject whose end would remove them from Qt's registry, so they are
    // deleted here by id.
    ~TTreeViewAccess() override { DropNodes(); }

    TTreeView* View() const { return static_cast<TTreeView*>(widget()); }
    const TTreeScene* Scene() const { return View()->TreeScene(); }

    // The roots of the drawing.
    std::vector<int> ChildrenOf(int node) const {
        // A root's Parent is -1, so -1 asks for the roots. Each call goes through the whole scene;
        // without a scene the list is empty.
        std::vector<int> children;
        if (const TTreeScene* scene = Scene()) {
            for (int i = 0; i < scene->NodeCount(); ++i) {
                if (scene->Node(i).Parent == node) {
                    children.push_back(i);
                }
            }
            // Left to right, as the drawing reads.
            std::sort(children.begin(), children.end(),
                      [scene](int a, int b) { return scene->Node(a).X < scene->Node(b).X; });
        }
        return children;
    }

    QAccessibleInterface* Node(int node) const;

    int childCount() const override { return static_cast<int>(ChildrenOf(-1).size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<int> roots = ChildrenOf(-1);
        return index >= 0 && index < static_cast<int>(roots.size())
                   ? Node(roots[static_cast<std::size_t>(index)])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override;
    // The view holds Qt's focus for its nodes, so the key node counts as focused only while the
    // view itself does.
    QAccessibleInterface* focusChild() const override {
        return View()->hasFocus() && View()->KeyNode() >= 0 ? Node(View()->KeyNode()) : nullptr;
    }
    // Goes from the screen to the viewport and on to the scene, and gives the node hit whatever
    // its depth, not the root above it.
    QAccessibleInterface* childAt(int x, int y) const override {
        const TTreeScene* scene = Scene();
        if (!scene) {
            return nullptr;
        }
        const QPoint at = View()->viewport()->mapFromGlobal(QPoint(x, y));
        const int node = scene->NodeAt(View()->mapToScene(at));
        return node >= 0 ? Node(node) : nullptr;
    }

private:
    // Const because the const queries fill and empty the cache. Interface pointers given out
    // before are dangling afterwards, so they must not be kept across a change of generation.
    void DropNodes() const {
        for (const QAccessible::Id id : std::as_const(FNodes)) {
            QAccessible::deleteAccessibleInterface(id);
        }
        FNodes.clear();
    }

    // Node number to the id Qt gave its interface.
    mutable QHash<int, QAccessible::Id> FNodes;
    // The scene generation FNodes was filled for.
    mutable std::uint64_t FGeneration = 0;
};

// The cast holds because Factory answers for a TTreeView with this class. Qt keeps the first
// interface it makes for an object, so Install has to run before the view is first queried.
TTreeViewAccess* TreeAccessOf(TTreeView* view) {
    return view ? static_cast<TTreeViewAccess*>(QAccessible::queryAccessibleInterface(view))
                : nullptr;
}

// One node, held as a number and a generation rather than a pointer into the scene. A tool may
// keep it after the scene is rebuilt or the view destroyed; it then reports itself invalid and
// gives empty answers.
class TNodeAccess : public QAccessibleInterface {
public:
    TNodeAccess(TTreeView* view, int node, std::uint64_t generation)
        : FView(view), FNode(node), FGeneration(generation) {}

    // The order matters: each test makes the next one's dereference possible. The generation is
    // compared because a rebuilt scene can use the same number for another node.
    bool isValid() const override {
        return FView && FView->TreeScene() && FView->TreeScene()->Generation() == FGeneration &&
               FNode < FView->TreeScene()->NodeCount();
    }
    QObject* object() const override { return nullptr; }
    // With no object behind the node, Qt cannot find the window by itself.
    QWindow* window() const override { return FView ? FView->window()->windowHandle() : nullptr; }
    QVector<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation) const override {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* c = child(i);
            if (c && c->rect().contains(x, y)) {
                return c;
            }
        }
        return nullptr;
    }
    // A root's parent is the view's interface, any other node's is a node; this mirrors what child
    // gives from above, so a tool can walk both ways.
    QAccessibleInterface* parent() const override {
        if (!isValid()) {
            return nullptr;
        }
        const int parent = Scene().Node(FNode).Parent;
        return parent >= 0 ? TreeAccessOf(FView)->Node(parent)
                           : QAccessible::queryAccessibleInterface(FView.data());
    }
    QAccessibleInterface* child(int index) const override {
        if (!isValid()) {
            return nullptr;
        }
        const std::vector<int> children = TreeAccessOf(FView)->ChildrenOf(FNode);
        return index >= 0 && index < static_cast<int>(children.size())
                   ? TreeAccessOf(FView)->Node(children[static_cast<std::size_t>(index)])
                   : nullptr;
    }
    int childCount() const override {
        return isValid() ? static_cast<int>(TreeAccessOf(FView)->ChildrenOf(FNode).size()) : 0;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i) {
            // Comparing pointers works because Node returns the cached interface for a number, not
            // a new one.
            if (this->child(i) == child) {
                return i;
            }
        }
        return -1;
    }
    QString text(QAccessible::Text t) const override {
        if (!isValid()) {
            return QString();
        }
        const TSceneNode& node = Scene().Node(FNode);
        if (t == QAccessible::Name) {
            // A leaf is named by title, weight and code, an inner node by its weight; an inner
            // node with a negative weight falls back on its title.
            return node.Leaf          ? FromUtf8(Words::LeafName(ToUtf8(node.Title), node.Weight,
                                                                 ToUtf8(node.Code)))
                   : node.Weight >= 0 ? FromUtf8(Words::InnerNodeName(node.Weight))
                                      : node.Title;
        }
        // Puts into words what the drawing shows by highlighting. A lit node with a tooltip gives
        // two parts joined by a semicolon, a plain one an empty string.
        if (t == QAccessible::Description) {
            QStringList states;
            if (Scene().IsLit(FNode)) {
                states << FromUtf8(Words::LitNodeWords());
            }
            if (Scene().Marked() == FNode) {
                states << FromUtf8(Words::MarkedNodeWords());
            }
            if (!node.ToolTip.isEmpty()) {
                states << node.ToolTip;
            }
            return states.join(QStringLiteral("; "));
        }
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) {
            return QRect();
        }
        // Mapping from the scene gives a polygon, as a view may be scaled or turned; its bounding
        // rectangle is what can be reported. Only the corner is moved to screen coordinates, the
        // size staying the same.
        const QRect inView = FView->mapFromScene(Scene().NodeRect(FNode)).boundingRect();
        return QRect(FView->viewport()->mapToGlobal(inView.topLeft()), inView.size());
    }
    QAccessible::Role role() const override { return QAccessible::TreeItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        state.selectable = true;
        state.selected = Scene().Selected() == FNode;
        state.focused = FView->hasFocus() && FView->KeyNode() == FNode;
        // Children are offered at all times, so a node that has some is reported as expanded.
        state.expandable = childCount() > 0;
        state.expanded = state.expandable;
        const QRect shown = FView->mapFromScene(Scene().NodeRect(FNode)).boundingRect();
        // A node partly in sight still counts as on screen.
        state.offscreen = !FView->viewport()->rect().intersects(shown);
        return state;
    }

private:
    // Dereferences without a test, so callers check isValid first.
    const TTreeScene& Scene() const { return *FView->TreeScene(); }

    QPointer<TTreeView> FView;
    const int FNode;
    const std::uint64_t FGeneration;
};

// Gives the one interface for a node of the current scene, making it at first use; null without a
// scene or for a number out of range.
QAccessibleInterface* TTreeViewAccess::Node(int node) const {
    const TTreeScene* scene = Scene();
    if (!scene || node < 0 || node >= scene->NodeCount()) {
        return nullptr;
    }
    // Has to come before the lookup: an old entry under the same number would describe a node of
    // the former scene.
    if (scene->Generation() != FGeneration) {
        DropNodes();
        FGeneration = scene->Generation();
    }
    if (const auto found = FNodes.constFind(node); found != FNodes.constEnd()) {
        return QAccessible::accessibleInterface(found.value());
    }
    // From its registration on, the item is deleted through its id in DropNodes and must not be
    // deleted directly.
    auto* item = new TNodeAccess(View(), node, FGeneration);
    FNodes.insert(node, QAccessible::registerAccessibleInterface(item));
    return item;
}

// Finds roots only; a node deeper down gives -1, since its parent is another node.
int TTreeViewAccess::indexOfChild(const QAccessibleInterface* child) const {
    for (int i = 0; i < childCount(); ++i) {
        if (this->child(i) == child) {
            return i;
        }
    }
    return -1;
}

// -------------------------------------------------------------------------------------------
// The hex view

class THexViewAccess;

// A row of the hex view, read out as one item without children for its bytes. It keeps the row
// number alone and reads bytes and fields from the view at each query.
class THexRowAccess : public QAccessibleInterface {
public:
    THexRowAccess(THexView* view, int row) : FView(view), FRow(row) {}

    // RowCount dereferences the bytes, so they are tested before it.
    bool isValid() const override { return FView && FView->Bytes() && FRow < RowCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FView ? FView->window()->windowHandle() : nullptr; }
    QVector<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation) const override {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(FView.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    // Builds the row's name from its offset, its bytes and, in brackets, the fields they belong
    // to. In a file of 40 bytes row 2 starts with 00000020: and lists the 8 bytes left.
    QString text(QAccessible::Text t) const override {
        if (!isValid() || t != QAccessible::Name) {
            return QString();
        }
        const std::string& bytes = *FView->Bytes();
        // Widened before multiplying: 2^30 rows of 16 bytes go past the range of an int.
        const std::uint64_t from = static_cast<std::uint64_t>(FRow) * THexView::kBytesPerRow;
        const std::uint64_t to =
            std::min<std::uint64_t>(from + THexView::kBytesPerRow, bytes.size());
        QString name = QStringLiteral("%1:").arg(from, 8, 16, QLatin1Char('0')).toUpper();
        QStringList fields;
        // Differs from every index and from -1, so the first byte counts as a new field.
        int lastField = -2;
        for (std::uint64_t offset = from; offset < to; ++offset) {
            name += QStringLiteral(" %1")
                        .arg(static_cast<unsigned char>(bytes[offset]), 2, 16, QLatin1Char('0'))
                        .toUpper();
            const int field = FView->Anatomy() ? FView->Anatomy()->FieldAt(offset) : -1;
            if (field >= 0 && field != lastField) {
                const QString label = FromUtf8(Words::FieldLabel(
                    FView->Anatomy()->Fields[static_cast<std::size_t>(field)].Kind));
                // Several entries may share a row, each with fields of the same kinds; a label is
                // listed once, where it first appears.
                if (!fields.contains(label)) {
                    fields << label;
                }
            }
            lastField = field;
        }
        if (!fields.isEmpty()) {
            name += QStringLiteral(" (") + fields.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        return name;
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) {
            return QRect();
        }
        const std::uint64_t first = static_cast<std::uint64_t>(FRow) * THexView::kBytesPerRow;
        const QRect cell = FView->ByteRect(first);
        if (cell.isEmpty()) {
            return QRect();
        }
        // Only the height comes from the first byte's cell. Taking the viewport's whole width
        // keeps the row's rectangle the same when the view is scrolled sideways.
        const QRect row(0, cell.top(), FView->viewport()->width(), cell.height());
        return QRect(FView->viewport()->mapToGlobal(row.topLeft()), row.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.offscreen = rect().isEmpty();
        const int picked = FView->Selected();
        if (picked >= 0 && FView->Anatomy() &&
            picked < static_cast<int>(FView->Anatomy()->Fields.size())) {
            const HuffUnit::TFileField& field =
                FView->Anatomy()->Fields[static_cast<std::size_t>(picked)];
            const std::uint64_t from = static_cast<std::uint64_t>(FRow) * THexView::kBytesPerRow;
            // True where the picked field overlaps the row. Row 2 holds offsets 32 to 47: a field
            // at 30 of length 4 ends before 34 and marks it, one at 28 ends before 32 and does
            // not. A field of length 0 counts as one byte, so that its row is still marked.
            state.selected = field.Offset < from + THexView::kBytesPerRow &&
                             field.Offset + std::max<std::uint64_t>(field.Length, 1) > from;
        }
        return state;
    }

private:
    // Capped at 2^30 to fit an int. THexViewAccess::childCount computes the same number, so the
    // rows offered there are valid here.
    int RowCount() const {
        const std::size_t size = FView->Bytes()->size();
        return static_cast<int>(std::min<std::size_t>(
            (size + THexView::kBytesPerRow - 1) / THexView::kBytesPerRow, 1 << 30));
    }

    QPointer<THexView> FView;
    const int FRow;
};

class THexViewAccess : public QAccessibleWidget {
public:
    explicit THexViewAccess(THexView* view) : QAccessibleWidget(view, QAccessible::List) {}
    ~THexViewAccess() override {
        for (const QAccessible::Id id : std::as_const(FRows)) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    THexView* View() const { return static_cast<THexView*>(widget()); }

    // Besides counting, notices that the view shows another string and drops the rows made for the
    // old one. child calls it before its lookup, so the cache is brought up to date first.
    int childCount() const override {
        const std::string* bytes = View()->Bytes();
        if (!bytes || bytes != FBytes) {
            Drop();
            FBytes = bytes;
        }
        return bytes ? static_cast<int>(std::min<std::size_t>(
                           (bytes->size() + THexView::kBytesPerRow - 1) / THexView::kBytesPerRow,
                           1 << 30))
                     : 0;
    }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        if (const auto found = FRows.constFind(index); found != FRows.constEnd()) {
            return QAccessible::accessibleInterface(found.value());
        }
        // Made one at a time on request, as a long file has far more rows than a tool visits.
        auto* row = new THexRowAccess(View(), index);
        FRows.insert(index, QAccessible::registerAccessibleInterface(row));
        return row;
    }
    // Searches the rows already made instead of calling child for each index, which would create
    // an interface for every row of the file.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (auto it = FRows.constBegin(); it != FRows.constEnd(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child) {
                return it.key();
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

private:
    void Drop() const {
        for (const QAccessible::Id id : std::as_const(FRows)) {
            QAccessible::deleteAccessibleInterface(id);
        }
        FRows.clear();
    }

    mutable QHash<int, QAccessible::Id> FRows;
    // The string the rows were made for; it is compared and never dereferenced, so it may outlive
    // its target.
    mutable const std::string* FBytes = nullptr;
};

// -------------------------------------------------------------------------------------------
// The bit strip

class TBitStripAccess : public ViewAccess::TTextAccess {
public:
    explicit TBitStripAccess(TBitStrip* strip) : TTextAccess(strip, QAccessible::StaticText) {}

protected:
    TBitStrip* Strip() const { return static_cast<TBitStrip*>(widget()); }
    std::size_t Length() const override {
        return Strip()->Steps() ? Strip()->Steps()->BitCount() : 0;
    }
    // from is included and to is not, while substr takes a length. from must not exceed the bit
    // count, or substr throws.
    std::string Range(std::size_t from, std::size_t to) const override {
        return Strip()->Steps() ? Strip()->Steps()->Bits().substr(from, to - from) : std::string();
    }
    std::size_t Caret() const override { return Strip()->Position(); }
    // An empty selection standing at the caret.
    void Selection(std::size_t* from, std::size_t* to) const override {
        *from = *to = Strip()->Position();
    }
    void Select(std::size_t, std::size_t) override {}
    QRect CharacterCell(std::size_t offset) const override { return Strip()->BitRect(offset); }
};

// The names must match the classes' own exactly, since the casts rest on them alone; a renamed
// class needs its string changed too. Null leaves the object to Qt's other factories.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) {
        return nullptr;
    }
    if (className == QLatin1String("TTreeView")) {
        return new TTreeViewAccess(static_cast<TTreeView*>(object));
    }
    if (className == QLatin1String("THexView")) {
        return new THexViewAccess(static_cast<THexView*>(object));
    }
    if (className == QLatin1String("TBitStrip")) {
        return new TBitStripAccess(static_cast<TBitStrip*>(object));
    }
    return nullptr;
}

void NodeEvent(TTreeView* view, int node, QAccessible::Event type) {
    // Asked first, so that no interfaces are built while no tool is listening.
    if (!QAccessible::isActive()) {
        return;
    }
    TTreeViewAccess* tree = TreeAccessOf(view);
    QAccessibleInterface* item = tree ? tree->Node(node) : nullptr;
    if (item) {
        // May live on the stack, as updateAccessibility does not take ownership of the event.
        QAccessibleEvent event(item, type);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace

// Each view can call this from its constructor; the flag lets the first call alone register the
// factory.
void Install() {
    static bool installed = false;
    if (!installed) {
        installed = true;
        QAccessible::installFactory(Factory);
    }
}

void AnnounceStep(QWidget* box, const QString& sentence) {
    if (!box) {
        return;
    }
    // Set before the test for a listening tool, so that one started later still finds the current
    // sentence.
    box->setAccessibleDescription(sentence);
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleEvent changed(box, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    // The first event reports the changed property; the alert asks for attention although the
    // focus is elsewhere.
    QAccessibleEvent alert(box, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

// Qt's focus stays on the view while the key node changes, so the move between nodes needs an
// event of its own.
void NodeFocused(TTreeView* view, int node) {
    NodeEvent(view, node, QAccessible::Focus);
}

void NodeSelected(TTreeView* view, int node) {
    NodeEvent(view, node, QAccessible::Selection);
}

} // namespace LearnerAccess
