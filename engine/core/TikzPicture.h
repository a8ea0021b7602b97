// TikzPicture: trees and forests written as LaTeX for slides and handouts, one tikzpicture each,
// laid out by the same tidy layout as the window and the SVG picture. Qt-free: huffkod-cli
// writes them on Windows too, where it has no Qt.
//
// The writer draws what it is given and words nothing: the caller gives each node its labels
// (the window's own: a leaf's byte, count and code, an inner node's weight) and each picture
// its sentence, already in the language chosen. Every string is outside input as far as TeX
// is concerned (a leaf may be any byte, a sentence may quote one), so all of it goes through
// TexText.
//
// The document needs only LaTeX's base (article, graphicx, inputenc, fontenc with T1) and the
// TikZ package; lmodern when it is there.
#pragma once

#include "CodeTree.h"

#include <string>
#include <vector>

namespace HuffUnit {

// One node to draw, as the window's scene has it: column X and row Row of the layout (a row a
// level, the list of a build step at row 0 and its forest below), the parent's index in the
// same list (-1 for a root), the bit on the edge from the parent, a leaf's box or an inner
// node's oval, the title in bold and the lines under it.
struct TTikzNode {
    double X = 0;
    double Row = 0;
    int Parent = -1;
    char Bit = 0;
    bool Leaf = false;
    // Lit as a step's used elements and the path of a leaf are; Marked ringed as a new root.
    bool Lit = false;
    bool Marked = false;
    std::string Title;
    std::vector<std::string> Lines;
};

// The widest a line of a label gets, in characters, before it goes on over the next, as the
// window breaks a long code rather than cutting it.
inline constexpr std::size_t kTikzLineCharacters = 20;

// How many layout columns node takes, as the window reckons it: a node as wide as its widest
// line needs, at least one column. For LayoutTree's widths.
double TikzColumns(const TTikzNode& node);

// Lays out the nodes of tree (node i of nodes stands for tree.Nodes[i], labels set) with each
// as wide as its labels, and sets their X, Row, Parent and Bit.
void PlaceCodeTree(const TCodeTree& tree, std::vector<TTikzNode>& nodes);

// UTF-8 text as TeX text that typesets it: the ten special characters escaped, the letters of
// Latin-1 and Latin Extended-A (the Slovak ones among them), the typographic quotes, dashes,
// no-break space and the times sign as themselves or their commands, every other byte or
// character (control bytes, malformed UTF-8, scripts T1 has no glyphs for) as [0x1F] or
// [U+0416], so that no input can break the document or run a command.
std::string TexText(const std::string& utf8);

// One tikzpicture of nodes, scaled down just as far as keeps its width inside TeX's largest
// dimension, then at most as wide as the text, centred; caption, when not empty, a paragraph
// below it. Empty nodes give the caption alone.
std::string TikzPicture(const std::vector<TTikzNode>& nodes, const std::string& caption);

// A whole LaTeX document around body (pictures and paragraphs as TikzPicture writes them),
// with title as its heading when not empty.
std::string TikzDocument(const std::string& title, const std::string& body);

} // namespace HuffUnit
