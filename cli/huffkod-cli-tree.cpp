// huffkod-cli: rebuilding the code tree and drawing it.

#include "huffkod-cli-tree.h"

#include "huffkod-cli-io.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace HuffkodCli {

namespace {

std::string Quoted(std::uint8_t symbol) {
    return "'" + EscapeByte(symbol) + "'";
}

[[noreturn]] void ThrowNoTree(const std::string& why) {
    throw ECodeTreeError("the codes form no tree: " + why);
}

// Any leaf below node, to name the code that a shorter one begins.
const TCodeNode* SomeLeaf(const TCodeNode* node) {
    while (!node->IsLeaf) {
        node = node->Child[0] ? node->Child[0].get() : node->Child[1].get();
    }
    return node;
}

void Insert(TCodeNode& root, std::uint8_t symbol, const std::string& code) {
    TCodeNode* node = &root;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code[i] != '0' && code[i] != '1') {
            ThrowNoTree("the code of " + Quoted(symbol) + " (" + EscapeBytes(code) +
                        ") holds a character other than '0' and '1'");
        }
        if (node->IsLeaf) {
            ThrowNoTree("the code of " + Quoted(node->Symbol) + " (" + node->Code +
                        ") is the beginning of the code of " + Quoted(symbol) + " (" + code + ")");
        }
        std::unique_ptr<TCodeNode>& next = node->Child[code[i] - '0'];
        if (!next) {
            next = std::make_unique<TCodeNode>();
            next->Code = code.substr(0, i + 1);
        }
        node = next.get();
    }
    if (node->IsLeaf) {
        ThrowNoTree(Quoted(node->Symbol) + " and " + Quoted(symbol) + " have the same code (" +
                    code + ")");
    }
    if (node->Child[0] || node->Child[1]) {
        const TCodeNode* longer = SomeLeaf(node);
        ThrowNoTree("the code of " + Quoted(symbol) + " (" + code +
                    ") is the beginning of the code of " + Quoted(longer->Symbol) + " (" +
                    longer->Code + ")");
    }
    node->IsLeaf = true;
    node->Symbol = symbol;
}

std::int64_t SumWeights(TCodeNode& node, const HuffUnit::TFrequencies& counts) {
    if (node.IsLeaf) {
        node.Weight = counts[node.Symbol];
    } else {
        node.Weight = 0;
        for (auto& child : node.Child) {
            if (child) {
                node.Weight += SumWeights(*child, counts);
            }
        }
    }
    return node.Weight;
}

// ---------------------------------------------------------------------------------------------
// DOT

// A DOT string literal: only the quote and the backslash need escaping, and the escaped byte
// forms are full of backslashes.
std::string DotString(const std::string& s) {
    std::string out = "\"";
    for (const char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

void DotNode(const TCodeNode& node, bool withCounts, int& nextId, std::string& out) {
    const int id = nextId++;
    const std::string name = "n" + std::to_string(id);
    if (node.IsLeaf) {
        // The escaped byte and the count are joined by DOT's own "\n" line break, added after
        // escaping so that it stays a line break.
        std::string label = DotString(Quoted(node.Symbol));
        if (withCounts) {
            label.insert(label.size() - 1, "\\n" + std::to_string(node.Weight));
        }
        out += "    " + name + " [shape=box, label=" + label + "];\n";
    } else if (withCounts) {
        out += "    " + name + " [shape=ellipse, label=\"" + std::to_string(node.Weight) + "\"];\n";
    } else {
        out += "    " + name + " [shape=point, width=0.12];\n";
    }
    for (int side = 0; side < 2; ++side) {
        if (node.Child[side]) {
            out += "    " + name + " -> n" + std::to_string(nextId) + " [label=\"" +
                   std::to_string(side) + "\"];\n";
            DotNode(*node.Child[side], withCounts, nextId, out);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// SVG

// Sizes in pixels for a 12-pixel monospace font, whose characters are about 7.2 pixels wide.
constexpr double kCharWidth = 7.2;
constexpr double kMargin = 16;
constexpr double kLevelHeight = 64;
constexpr double kLineHeight = 15;
constexpr double kMinSlot = 36;

std::string Number(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    return buffer;
}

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

struct TPlaced {
    const TCodeNode* Node;
    double X;
    double Y;
    std::vector<std::string> Lines;
    double HalfWidth;
    double HalfHeight;
    std::vector<std::size_t> Children;
};

class TSvgLayout {
public:
    TSvgLayout(const TCodeNode& root, bool withCounts) : WithCounts(withCounts) {
        Collect(root, 0);
        for (const TPlaced& p : Placed) {
            for (const std::string& line : p.Lines) {
                Slot = std::max(Slot, static_cast<double>(line.size()) * kCharWidth + 14);
            }
        }
        double nextLeafX = kMargin + Slot / 2;
        Place(0, nextLeafX);
        Width = nextLeafX - Slot / 2 + kMargin;
        Height = 2 * (kMargin + kLineHeight + 3) + MaxDepth * kLevelHeight;
    }

    std::string Write() const {
        std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(Width) +
               "\" height=\"" + Number(Height) + "\" viewBox=\"0 0 " + Number(Width) + " " +
               Number(Height) + "\" font-family=\"monospace\" font-size=\"12\">\n";
        out += "<title>Huffman code tree, " + std::to_string(Leaves) + " leaves</title>\n";
        out += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
        // Edges first, so that the nodes are painted over their ends.
        out += "<g class=\"edges\" stroke=\"#666\" stroke-width=\"1.2\">\n";
        for (const auto& [parent, child, side] : Edges) {
            const TPlaced& p = Placed[parent];
            const TPlaced& c = Placed[child];
            const double y1 = p.Y + p.HalfHeight;
            const double y2 = c.Y - c.HalfHeight;
            out += "<line x1=\"" + Number(p.X) + "\" y1=\"" + Number(y1) + "\" x2=\"" +
                   Number(c.X) + "\" y2=\"" + Number(y2) + "\"/>\n";
            const double labelX = (p.X + c.X) / 2 + (side == 0 ? -7 : 7);
            out += "<text class=\"bit\" x=\"" + Number(labelX) + "\" y=\"" +
                   Number((y1 + y2) / 2 + 4) +
                   "\" stroke=\"none\" fill=\"#a33\" text-anchor=\"middle\">" +
                   std::to_string(side) + "</text>\n";
        }
        out += "</g>\n";
        for (const TPlaced& p : Placed) {
            out += Node(p);
        }
        return out + "</svg>\n";
    }

private:
    // Pre-order, so that a parent stands before its children and index 0 is the root.
    void Collect(const TCodeNode& node, int depth) {
        const std::size_t index = Placed.size();
        // The root's centre sits low enough for a two-line label to stay inside the margin.
        TPlaced p{&node, 0, kMargin + kLineHeight + 3 + depth * kLevelHeight, {}, 0, 0, {}};
        if (node.IsLeaf) {
            ++Leaves;
            p.Lines.push_back(Quoted(node.Symbol));
        }
        if (WithCounts) {
            p.Lines.push_back(std::to_string(node.Weight));
        }
        Placed.push_back(p);
        MaxDepth = std::max(MaxDepth, depth);
        for (int side = 0; side < 2; ++side) {
            if (node.Child[side]) {
                Placed[index].Children.push_back(Placed.size());
                Edges.push_back({index, Placed.size(), side});
                Collect(*node.Child[side], depth + 1);
            }
        }
    }

    // Leaves take the next slot from the left; a parent stands midway between its outermost
    // children. Sibling subtrees own disjoint runs of slots, so nothing overlaps.
    double Place(std::size_t index, double& nextLeafX) {
        TPlaced& p = Placed[index];
        if (p.Node->IsLeaf) {
            p.X = nextLeafX;
            nextLeafX += Slot;
        } else {
            // Placed no longer grows, so p stays valid while the children are placed.
            double first = 0;
            double last = 0;
            for (std::size_t k = 0; k < p.Children.size(); ++k) {
                const double x = Place(p.Children[k], nextLeafX);
                first = k == 0 ? x : first;
                last = x;
            }
            p.X = (first + last) / 2;
        }
        TPlaced& q = p;
        const double textWidth = q.Lines.empty() ? 0 : q.Lines.front().size() * kCharWidth;
        const double widest = q.Lines.size() > 1
                                  ? std::max(textWidth, q.Lines.back().size() * kCharWidth)
                                  : textWidth;
        q.HalfWidth = q.Node->IsLeaf ? widest / 2 + 5 : std::max(widest / 2 + 6, 5.0);
        q.HalfHeight = q.Lines.empty() ? 5 : q.Lines.size() * kLineHeight / 2 + 3;
        return q.X;
    }

    std::string Node(const TPlaced& p) const {
        const TCodeNode& node = *p.Node;
        std::string tip = node.IsLeaf ? Quoted(node.Symbol) + " code " + node.Code
                                      : "code " + (node.Code.empty() ? "(root)" : node.Code);
        if (WithCounts) {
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
            out += "<rect x=\"" + x + "\" y=\"" + y + "\" width=\"" + w + "\" height=\"" + h +
                   "\" rx=\"" + Number(p.HalfHeight) + "\" fill=\"#fff8e6\" stroke=\"#553\"/>";
        }
        double baseline = p.Y - p.HalfHeight + 3 + kLineHeight - 3.5;
        for (const std::string& line : p.Lines) {
            out += "<text x=\"" + Number(p.X) + "\" y=\"" + Number(baseline) +
                   "\" text-anchor=\"middle\">" + Xml(line) + "</text>";
            baseline += kLineHeight;
        }
        return out + "</g>\n";
    }

    struct TEdge {
        std::size_t Parent;
        std::size_t Child;
        int Side;
    };

    bool WithCounts;
    std::vector<TPlaced> Placed;
    std::vector<TEdge> Edges;
    int MaxDepth = 0;
    int Leaves = 0;
    double Slot = kMinSlot;
    double Width = 0;
    double Height = 0;
};

} // namespace

std::unique_ptr<TCodeNode> BuildCodeTree(const HuffUnit::TAString& codes,
                                         const HuffUnit::TFrequencies* counts) {
    if (HuffUnit::CountCodes(codes) == 0) {
        return nullptr;
    }
    auto root = std::make_unique<TCodeNode>();
    for (int v = 0; v < 256; ++v) {
        if (!codes[v].empty()) {
            Insert(*root, static_cast<std::uint8_t>(v), codes[v]);
        }
    }
    if (counts != nullptr) {
        SumWeights(*root, *counts);
    }
    return root;
}

std::string TreeDot(const TCodeNode* root, bool withCounts) {
    std::string out = "digraph huffman {\n    graph [ordering=out];\n"
                      "    node [fontname=\"monospace\"];\n";
    int nextId = 0;
    if (root != nullptr) {
        DotNode(*root, withCounts, nextId, out);
    }
    return out + "}\n";
}

std::string TreeSvg(const TCodeNode* root, bool withCounts) {
    if (root == nullptr) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\">\n"
               "<title>Huffman code tree, 0 leaves</title>\n</svg>\n";
    }
    return TSvgLayout(*root, withCounts).Write();
}

} // namespace HuffkodCli
