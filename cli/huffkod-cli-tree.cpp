// huffkod-cli: drawing the code tree.

#include "huffkod-cli-tree.h"
#include "ByteNames.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace HuffkodCli {

namespace {

using HuffUnit::kNoNode;
using HuffUnit::TCodeTree;
using HuffUnit::TCodeTreeNode;

// Both drawings name a byte this way, so a line feed reads as a quoted backslash and n rather than
// breaking the label it stands in.
std::string Quoted(std::uint8_t symbol) {
    std::string quoted(1, '\'');
    quoted += HuffUnit::EscapeByte(symbol);
    return quoted + '\'';
}

// ---------------------------------------------------------------------------------------------
// DOT

// A DOT string literal: only the quote and the backslash need escaping, and the escaped byte
// forms are full of backslashes.
std::string DotString(const std::string& s) {
    std::string out = "\"";
    for (const char c : s) {
        // A line feed arrives from Quoted as '\n' and leaves as '\\n', which DOT shows as a
        // backslash and an n; unescaped, DOT would take it for a line break.
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

// Node names are the tree's own indices, which count in the order the nodes are written.
void DotNode(const TCodeTree& tree, std::int32_t index, bool withCounts, std::string& out) {
    const TCodeTreeNode& node = tree.Nodes[index];
    const std::string name = "n" + std::to_string(index);
    if (node.IsLeaf) {
        // The escaped byte and the count are joined by DOT's own "\n" line break, added after
        // escaping so that it stays a line break.
        std::string label = DotString(Quoted(node.Symbol));
        if (withCounts) {
            // Position size() - 1 is just before the closing quote, so the count lands inside the
            // literal: "'a'" with a weight of 5 becomes "'a'\n5".
            label.insert(label.size() - 1, "\\n" + std::to_string(node.Weight));
        }
        out += "    " + name + " [shape=box, label=" + label + "];\n";
    } else if (withCounts) {
        out += "    " + name + " [shape=ellipse, label=\"" + std::to_string(node.Weight) + "\"];\n";
    } else {
        out += "    " + name + " [shape=point, width=0.12];\n";
    }
    // Each edge is written before its child's whole subtree, '0' side first, since ordering=out
    // draws edges in the order they appear. An edge may name a node not yet declared; DOT applies
    // the child's shape and label when its own statement follows. The recursion goes as deep as
    // the longest code.
    for (int side = 0; side < 2; ++side) {
        const std::int32_t child = node.Child[side];
        if (child != kNoNode) {
            out += "    " + name + " -> n" + std::to_string(child) + " [label=\"" +
                   std::to_string(side) + "\"];\n";
            DotNode(tree, child, withCounts, out);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// SVG

// Sizes in pixels for a 12-pixel monospace font, whose characters are about 7.2 pixels wide.
constexpr double kCharWidth = 7.2;
constexpr double kMargin = 16;
// Distance between the centres of two levels. Two-line boxes are 36 pixels high, which leaves 28
// pixels for the edge and its digit.
constexpr double kLevelHeight = 64;
constexpr double kLineHeight = 15;
// Just enough for a plain quoted byte: three characters take 21.6 pixels, and the 14 added to them
// make 35.6.
constexpr double kMinSlot = 36;
// The root's centre sits low enough for a two-line label to stay inside the margin.
constexpr double kTop = kMargin + kLineHeight + 3;

// One decimal everywhere in the picture, the precision to which the constructor rounds the
// horizontal centres.
std::string Number(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    return buffer;
}

// Goes through the string once, so the ampersands it writes are not escaped again. Apostrophes
// stay as they are, which is valid in element text, the place its results go.
std::string Xml(const std::string& s) {
    std::string out;
    for (const char c : s) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// A node as drawn: its centre in pixels and the half extents of its box.
struct TPlaced {
    double X = 0;
    double Y = 0;
    // The quoted byte for a leaf, then the weight when counts are shown; empty for an inner node
    // without counts.
    std::vector<std::string> Lines;
    double HalfWidth = 0;
    double HalfHeight = 0;
};

// The constructor measures and places every node, and Write only turns the result into text. The
// tree must have at least a root, and it must outlive the drawing, which keeps a reference to it.
// FPlaced runs parallel to the tree's nodes, index for index.
class TSvgDrawing {
public:
    TSvgDrawing(const TCodeTree& tree, bool withCounts)
        : FTree(tree), FWithCounts(withCounts), FPlaced(tree.Nodes.size()) {
        // One slot width serves the whole drawing, so every label has to be measured before the
        // first node can be placed.
        double slot = kMinSlot;
        for (std::size_t i = 0; i < FPlaced.size(); ++i) {
            const TCodeTreeNode& node = tree.Nodes[i];
            TPlaced& p = FPlaced[i];
            if (node.IsLeaf) {
                ++FLeaves;
                p.Lines.push_back(Quoted(node.Symbol));
            }
            if (withCounts) {
                p.Lines.push_back(std::to_string(node.Weight));
            }
            double widest = 0;
            for (const std::string& line : p.Lines) {
                widest = std::max(widest, static_cast<double>(line.size()) * kCharWidth);
            }
            // The 14 exceeds what the boxes add to their text (10 for a leaf, 12 for a labelled
            // inner node), so boxes one slot apart do not touch.
            slot = std::max(slot, widest + 14);
            p.HalfWidth = node.IsLeaf ? widest / 2 + 5 : std::max(widest / 2 + 6, 5.0);
            // One line gives 10.5 and two lines give 18, the 18 that kTop allows for above the
            // root's centre.
            p.HalfHeight = p.Lines.empty() ? 5 : p.Lines.size() * kLineHeight / 2 + 3;
        }
        const HuffUnit::TTreeLayout layout = HuffUnit::LayoutCodeTree(tree);
        for (std::size_t i = 0; i < FPlaced.size(); ++i) {
            // Centres on a tenth of a pixel, as written, so that a box's written corner and
            // width give its centre back exactly.
            FPlaced[i].X = std::round((kMargin + layout.X[i] * slot) * 10) / 10;
            FPlaced[i].Y = kTop + layout.Y[i] * kLevelHeight;
        }
        FWidth = 2 * kMargin + layout.Width * slot;
        // The root's centre lies kTop below the upper edge and the deepest level's kTop above the
        // lower one: three levels give 68 + 128 = 196 pixels.
        FHeight = 2 * kTop + (layout.Height - 1) * kLevelHeight;
    }

    std::string Write() const {
        std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(FWidth) +
               "\" height=\"" + Number(FHeight) + "\" viewBox=\"0 0 " + Number(FWidth) + " " +
               Number(FHeight) + "\" font-family=\"monospace\" font-size=\"12\">\n";
        out += "<title>Huffman code tree, " + std::to_string(FLeaves) + " leaves</title>\n";
        out += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
        // Edges first, so that the nodes are painted over their ends; each node but the root
        // has the one edge from its parent.
        out += "<g class=\"edges\" stroke=\"#666\" stroke-width=\"1.2\">\n";
        for (std::size_t i = 1; i < FPlaced.size(); ++i) {
            const TCodeTreeNode& node = FTree.Nodes[i];
            const TPlaced& p = FPlaced[node.Parent];
            const TPlaced& c = FPlaced[i];
            // The last digit of a node's code is the edge from its parent: code "010" hangs on a
            // '0' edge. The loop starts past the root, whose code is empty and has no last digit.
            const int side = node.Code.back() - '0';
            const double y1 = p.Y + p.HalfHeight;
            const double y2 = c.Y - c.HalfHeight;
            out += "<line x1=\"" + Number(p.X) + "\" y1=\"" + Number(y1) + "\" x2=\"" +
                   Number(c.X) + "\" y2=\"" + Number(y2) + "\"/>\n";
            // Moves the digit off the line, outwards: left for a '0' edge, right for a '1' edge.
            const double labelX = (p.X + c.X) / 2 + (side == 0 ? -7 : 7);
            // The group's stroke is inherited, so without stroke="none" the digits would be
            // outlined in the edges' grey. The 4 added to y lowers the baseline so that the digit
            // is centred about the edge's middle.
            out += "<text class=\"bit\" x=\"" + Number(labelX) + "\" y=\"" +
                   Number((y1 + y2) / 2 + 4) +
                   "\" stroke=\"none\" fill=\"#a33\" text-anchor=\"middle\">" +
                   std::to_string(side) + "</text>\n";
        }
        out += "</g>\n";
        for (std::size_t i = 0; i < FPlaced.size(); ++i) {
            out += Node(FTree.Nodes[i], FPlaced[i]);
        }
        return out + "</svg>\n";
    }

private:
    std::string Node(const TCodeTreeNode& node, const TPlaced& p) const {
        // Put together unescaped, since the whole tip passes through Xml below; the code in
        // data-code needs no escaping, being only '0's and '1's.
        std::string tip = node.IsLeaf ? Quoted(node.Symbol) + " code " + node.Code
                                      : "code " + (node.Code.empty() ? "(root)" : node.Code);
        if (FWithCounts) {
            tip += node.IsLeaf ? ", count " : ", weight ";
            tip += std::to_string(node.Weight);
        }
        std::string out = "<g class=\"" + std::string(node.IsLeaf ? "leaf" : "inner") +
                          "\" data-code=\"" + node.Code + "\"><title>" + Xml(tip) + "</title>";
        const std::string x = Number(p.X - p.HalfWidth);
        const std::string y = Number(p.Y - p.HalfHeight);
        const std::string w = Number(2 * p.HalfWidth);
        const std::string h = Number(2 * p.HalfHeight);
        if (node.IsLeaf) {
            out += "<rect x=\"" + x + "\" y=\"" + y + "\" width=\"" + w + "\" height=\"" + h +
                   "\" rx=\"3\" fill=\"#eef4ff\" stroke=\"#335\"/>";
        } else {
            // A corner radius of half the height rounds the ends fully, which sets inner nodes
            // apart from the nearly square-cornered leaves.
            out += "<rect x=\"" + x + "\" y=\"" + y + "\" width=\"" + w + "\" height=\"" + h +
                   "\" rx=\"" + Number(p.HalfHeight) + "\" fill=\"#fff8e6\" stroke=\"#553\"/>";
        }
        // SVG places text by its baseline: below the box's top come 3 pixels of padding and one
        // line, less 3.5 for descenders. A two-line root centred at 34 has its top at 16 and its
        // baselines at 30.5 and 45.5.
        double baseline = p.Y - p.HalfHeight + 3 + kLineHeight - 3.5;
        for (const std::string& line : p.Lines) {
            out += "<text x=\"" + Number(p.X) + "\" y=\"" + Number(baseline) +
                   "\" text-anchor=\"middle\">" + Xml(line) + "</text>";
            baseline += kLineHeight;
        }
        return out + "</g>\n";
    }

    const TCodeTree& FTree;
    bool FWithCounts;
    std::vector<TPlaced> FPlaced;
    int FLeaves = 0;
    double FWidth = 0;
    double FHeight = 0;
};

} // namespace

std::string TreeDot(const TCodeTree& tree, bool withCounts) {
    std::string out = "digraph huffman {\n    graph [ordering=out];\n"
                      "    node [fontname=\"monospace\"];\n";
    // Node 0 is the root; an empty tree still gives a valid digraph, one without nodes.
    if (!tree.Nodes.empty()) {
        DotNode(tree, 0, withCounts, out);
    }
    return out + "}\n";
}

std::string TreeSvg(const TCodeTree& tree, bool withCounts) {
    // The drawing needs a root to measure from, so an empty tree gets a blank picture the size of
    // the two margins.
    if (tree.Nodes.empty()) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\">\n"
               "<title>Huffman code tree, 0 leaves</title>\n</svg>\n";
    }
    return TSvgDrawing(tree, withCounts).Write();
}

} // namespace HuffkodCli
