/*
 * Turns tree nodes into LaTeX source. PlaceCodeTree gives each node its position, parent and
 * branch bit, TikzPicture writes nodes and edges from these, and TikzDocument wraps finished
 * pictures in a preamble. Labels must be filled in before placing, because TikzColumns measures
 * them, and TikzPicture measures them again for the box widths. Titles, captions and labels pass
 * through TexText on their way out. The pictures name styles that only TikzDocument's preamble
 * defines here, so the two must change together.
 */
#include "TikzPicture.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace HuffUnit {

namespace {

// The window's scene measures in pixels of an 11-pixel font; the picture is the same drawing
// at three quarters, in points of an 8-point font, so that a node holds its labels as the
// window's does. Sizes in points.
constexpr double kColumn = 54;       // the window's 72
constexpr double kRow = 72;          // the window's 96
constexpr double kNodeWidth = 49.5;  // the window's 66
constexpr double kLeafHeight = 37.5; // the window's 50
constexpr double kInnerHeight = 18;  // the window's 24
constexpr double kCharacter = 4.65;  // an average character of the window's font, 6.2 pixels
constexpr double kTextPadding = 4.5; // both sides together
// TeX's largest dimension is about 16383 points: a picture wider than this is scaled down.
constexpr double kWidestPicture = 15000;

// snprintf ends the text within the buffer, cutting whatever passes 47 characters.
std::string Fixed(double value, int digits) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, value);
    return buffer;
}

// digits is a minimum, padded with zeros: 0x2C at 4 gives 002C, while 0x1F600 at 4 keeps all five
// digits.
std::string Hex(std::uint32_t value, int digits) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*X", digits, static_cast<unsigned>(value));
    return buffer;
}

// The number of bytes of the UTF-8 sequence at s[at] and its code point, or 0 when it is no
// well-formed sequence (overlong forms, surrogates and values past U+10FFFF included).
std::size_t Utf8At(const std::string& s, std::size_t at, std::uint32_t& point) {
    const auto lead = static_cast<unsigned char>(s[at]);
    std::size_t length = 0;
    std::uint32_t least = 0;
    // Leads C0 and C1 could only begin overlong forms of ASCII, and F5 and above only values past
    // U+10FFFF, so both fall through to 0. Each branch also notes the least value its length may
    // carry.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, point = lead & 0x1Fu, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, point = lead & 0x0Fu, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, point = lead & 0x07u, least = 0x10000;
    } else {
        return 0;
    }
    // Checked before the loop, so that s[at + i] stays inside the string when a sequence is cut
    // off at its end.
    if (at + length > s.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(s[at + i]);
        if ((next & 0xC0u) != 0x80u) {
            return 0;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        point = (point << 6) | (next & 0x3Fu);
    }
    // The bytes E0 80 80 get this far with point 0, below the 0x800 of a three-byte form, and are
    // refused here. point has been written by then, so a caller must look at the returned length
    // first.
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        return 0;
    }
    return length;
}

// A character beyond ASCII that T1 and LaTeX's UTF-8 input set up as themselves: the letters
// of Latin-1 and Latin Extended-A but the few with no T1 glyph.
bool PassesAsItself(std::uint32_t point) {
    // D7 and F7 are the times and division signs in the midst of the letters. The first has a
    // command in PunctuationCommand; the second ends up as its code point in brackets.
    if (point < 0xC0 || point > 0x17F || point == 0xD7 || point == 0xF7) {
        return false;
    }
    switch (point) {
    case 0x126: // Ħ ħ, ĸ, Ŀ ŀ, ŉ, ſ, Ŧ ŧ: no glyph in T1
    case 0x127:
    case 0x138:
    case 0x13F:
    case 0x140:
    case 0x149:
    case 0x166:
    case 0x167:
    case 0x17F:
        return false;
    default:
        return true;
    }
}

// The command that typesets a character of punctuation the sentences use, or nullptr.
const char* PunctuationCommand(std::uint32_t point) {
    switch (point) {
    case 0xA0:
        return "~";
    case 0xD7:
        return "{$\\times$}";
    case 0x2013:
        // The empty group ends the command's name; without it TeX would swallow a space that
        // follows, or read a following letter as part of the name.
        return "\\textendash{}";
    case 0x2014:
        return "\\textemdash{}";
    case 0x2018:
        return "\\textquoteleft{}";
    case 0x2019:
        return "\\textquoteright{}";
    case 0x201A:
        return "\\quotesinglbase{}";
    case 0x201C:
        return "\\textquotedblleft{}";
    case 0x201D:
        return "\\textquotedblright{}";
    case 0x201E:
        return "\\quotedblbase{}";
    case 0x2026:
        return "\\ldots{}";
    default:
        return nullptr;
    }
}

// Gives the replacement for a character that TeX would not print as it stands, or nullptr when
// TexText may copy it unchanged.
const char* AsciiCommand(char c) {
    switch (c) {
    case '\\':
        return "\\textbackslash{}";
    case '{':
        return "\\{";
    case '}':
        return "\\}";
    case '$':
        return "\\$";
    case '&':
        return "\\&";
    case '#':
        return "\\#";
    case '%':
        return "\\%";
    case '_':
        return "\\_";
    case '^':
        // The short forms of this and the tilde are accents that would settle on the next
        // character, so both use named symbols.
        return "\\textasciicircum{}";
    case '~':
        return "\\textasciitilde{}";
    // Ligatures of T1 ("--", "``", "<<", ",,", "!`") would change what is read.
    case '-':
        return "-{}";
    case '`':
        return "\\textasciigrave{}";
    case '<':
        return "\\textless{}";
    case '>':
        return "\\textgreater{}";
    case ',':
        return ",{}";
    case '!':
        return "!{}";
    case '?':
        return "?{}";
    case '\'':
        return "\\textquotesingle{}";
    case '"':
        return "\\textquotedbl{}";
    case '|':
        return "\\textbar{}";
    // A bracket after a line break would be read as the break's option.
    case '[':
        return "{[}";
    case ']':
        return "{]}";
    default:
        return nullptr;
    }
}

// A label's lines, each at most kTikzLineCharacters characters (a code has no spaces to break
// at, so a long one goes on over the next line). Counts characters, not bytes.
std::vector<std::string> BrokenLines(const std::string& line) {
    std::vector<std::string> pieces;
    std::string piece;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Only a byte that starts a character is counted and may open a new piece, so a multibyte
        // character is never split. Testing before the character is added means a line of exactly
        // the limit stays one piece, with no empty one after it.
        if ((static_cast<unsigned char>(line[i]) & 0xC0u) != 0x80u) {
            if (characters == kTikzLineCharacters) {
                pieces.push_back(piece);
                piece.clear();
                characters = 0;
            }
            ++characters;
        }
        piece += line[i];
    }
    // An empty line still gives one empty piece and so keeps its place in the label.
    if (!piece.empty() || pieces.empty()) {
        pieces.push_back(piece);
    }
    return pieces;
}

std::size_t Characters(const std::string& s) {
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
    }));
}

// The title's pieces come first; NodeText depends on that order to tell by index which lines are
// bold.
std::vector<std::string> AllLines(const TTikzNode& node) {
    std::vector<std::string> lines;
    if (!node.Title.empty()) {
        lines = BrokenLines(node.Title);
    }
    for (const std::string& line : node.Lines) {
        for (std::string& piece : BrokenLines(line)) {
            lines.push_back(std::move(piece));
        }
    }
    return lines;
}

// Measured on the raw text, as TexText's commands are longer in the source than in print. Nine
// characters need 46.35 points and get the usual 49.5; ten need 51 and widen the node.
double NodeWidth(const TTikzNode& node) {
    double widest = 0;
    for (const std::string& line : AllLines(node)) {
        widest = std::max(widest, static_cast<double>(Characters(line)) * kCharacter);
    }
    return std::max(kNodeWidth, widest + kTextPadding);
}

std::string NodeText(const TTikzNode& node) {
    std::string text;
    const std::size_t titleLines = node.Title.empty() ? 0 : BrokenLines(node.Title).size();
    const std::vector<std::string> lines = AllLines(node);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The empty group after the line break keeps a star at the start of the next line from
        // being read as part of the break command.
        text += i == 0 ? "" : "\\\\{}";
        text += i < titleLines ? "\\textbf{" + TexText(lines[i]) + "}" : TexText(lines[i]);
    }
    return text;
}

} // namespace

// The width in layout columns, including the 4.5 points left between neighbours. A node of the
// usual width takes exactly 1, one of 103.5 points takes (103.5 + 4.5) / 54 = 2.
double TikzColumns(const TTikzNode& node) {
    return (NodeWidth(node) + kColumn - kNodeWidth) / kColumn;
}

// nodes must match tree.Nodes index for index and be no longer. Just the position, parent and bit
// are overwritten; labels and flags stay as the caller set them.
void PlaceCodeTree(const TCodeTree& tree, std::vector<TTikzNode>& nodes) {
    std::vector<double> widths;
    widths.reserve(nodes.size());
    for (const TTikzNode& node : nodes) {
        widths.push_back(TikzColumns(node));
    }
    const TTreeLayout layout = LayoutCodeTree(tree, widths);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const TCodeTreeNode& from = tree.Nodes[i];
        nodes[i].X = layout.X[i];
        nodes[i].Row = layout.Y[i];
        nodes[i].Parent = from.Parent;
        // The last bit of a node's code is the branch taken from its parent. An empty code gives
        // the zero character, not '0', and TikzPicture then writes no bit label.
        nodes[i].Bit = from.Code.empty() ? char{0} : from.Code.back();
    }
}

std::string TexText(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char c = utf8[i];
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            // Control characters are shown by value, so a tab reads [0x09] and a line feed cannot
            // act as a space or paragraph break in the source.
            if (byte < 0x20 || byte == 0x7F) {
                out += "{[}0x" + Hex(byte, 2) + "{]}";
            } else if (const char* command = AsciiCommand(c)) {
                out += command;
            } else {
                out += c;
            }
            ++i;
            continue;
        }
        std::uint32_t point = 0;
        const std::size_t length = Utf8At(utf8, i, point);
        // Just the one byte is given up, so reading resumes at the next: C3 41 becomes [0xC3]
        // followed by A.
        if (length == 0) {
            out += "{[}0x" + Hex(byte, 2) + "{]}";
            ++i;
            continue;
        }
        if (PassesAsItself(point)) {
            out.append(utf8, i, length);
        } else if (const char* command = PunctuationCommand(point)) {
            out += command;
        } else {
            out += "{[}U+" + Hex(point, 4) + "{]}";
        }
        i += length;
    }
    return out;
}

std::string TikzPicture(const std::vector<TTikzNode>& nodes, const std::string& caption) {
    std::string out;
    if (!nodes.empty()) {
        // The extent starts from 0, so x = 0 always counts as part of the picture, even when every
        // node lies to one side of it.
        double left = 0;
        double right = 0;
        double rows = 0;
        for (const TTikzNode& node : nodes) {
            const double half = TikzColumns(node) / 2;
            left = std::min(left, node.X - half);
            right = std::max(right, node.X + half);
            rows = std::max(rows, node.Row);
        }
        const double width = (right - left) * kColumn;
        // A picture 30000 points wide gets 0.5. This keeps coordinates within TeX's range while
        // the picture is being built; the resizebox below then fits the finished box to the line,
        // and never enlarges it.
        const double scale = width > kWidestPicture ? kWidestPicture / width : 1;
        out += "\\begin{center}\n\\resizebox{\\ifdim\\width>\\linewidth\\linewidth"
               "\\else\\width\\fi}{!}{%\n";
        // The negative y unit makes rows grow downwards. Scaling the units moves only the
        // coordinates, so the nodes need the same scale of their own to shrink with them.
        out += "\\begin{tikzpicture}[x=" + Fixed(kColumn * scale, 4) + "pt, y=-" +
               Fixed(kRow * scale, 4) + "pt, every node/.style={scale=" + Fixed(scale, 6) +
               "}, hufftree]\n";
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const TTikzNode& node = nodes[i];
            // In TikZ a later option overrides an earlier one: lit has to follow leaf or inner to
            // replace the fill, and marked comes last so that its frame colour wins.
            std::string style = node.Leaf ? "leaf" : "inner";
            if (node.Lit) {
                style += ", lit";
            }
            if (node.Marked) {
                style += ", marked";
            }
            const std::string text = NodeText(node);
            if (!text.empty()) {
                style += ", minimum width=" + Fixed(NodeWidth(node), 2) + "pt";
            } else {
                // A node without text is drawn just 9 points wide, though TikzColumns still
                // reserves a whole column for it.
                style += ", minimum width=" + Fixed(kInnerHeight / 2, 2) + "pt";
            }
            out += "\\node[" + style + "] (n" + std::to_string(i) + ") at (" + Fixed(node.X, 4) +
                   ", " + Fixed(node.Row, 4) + ") {" + text + "};\n";
        }
        // Edges need a second pass, since TikZ can refer only to nodes already defined and a
        // parent may stand after its child in the vector.
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const TTikzNode& node = nodes[i];
            // A negative parent marks a root. There may be several, as in a forest of trees not
            // yet joined.
            if (node.Parent < 0) {
                continue;
            }
            const TTikzNode& parent = nodes[static_cast<std::size_t>(node.Parent)];
            // A lit child is not enough: the parent must be lit or marked too, so the highlight
            // does not run up into an unlit part of the tree.
            const bool lit = node.Lit && (parent.Lit || parent.Marked);
            out += "\\draw[edge" + std::string(lit ? ", litedge" : "") + "] (n" +
                   std::to_string(node.Parent) + ") -- ";
            if (node.Bit == '0' || node.Bit == '1') {
                out += std::string("node[bit, ") + (node.Bit == '0' ? "left" : "right") + "] {" +
                       node.Bit + "} ";
            }
            out += "(n" + std::to_string(i) + ");\n";
        }
        out += "\\end{tikzpicture}}\n\\end{center}\n";
    }
    // Written even when there are no nodes; with neither nodes nor caption the result is empty.
    if (!caption.empty()) {
        out += "\\par\\noindent " + TexText(caption) + "\\par\\bigskip\n";
    }
    return out;
}

// The title is plain text and gets escaped here; body goes in unchanged and must already be LaTeX.
std::string TikzDocument(const std::string& title, const std::string& body) {
    std::string out = "\\documentclass[a4paper]{article}\n"
                      "\\usepackage[utf8]{inputenc}\n"
                      "\\usepackage[T1]{fontenc}\n"
                      "\\IfFileExists{lmodern.sty}{\\usepackage{lmodern}}{}\n"
                      "\\usepackage{graphicx}\n"
                      "\\usepackage{tikz}\n";
    // The window's colours: cream leaves, blue inner nodes, orange for what is lit, a green
    // ring for the new root.
    out += "\\definecolor{huffleaf}{RGB}{255,244,214}\n"
           "\\definecolor{huffinner}{RGB}{221,232,246}\n"
           "\\definecolor{hufflit}{RGB}{255,212,163}\n"
           "\\definecolor{hufflitframe}{RGB}{217,72,15}\n"
           "\\definecolor{huffframe}{RGB}{85,95,107}\n"
           "\\definecolor{huffedge}{RGB}{138,147,158}\n"
           "\\definecolor{huffmark}{RGB}{47,158,68}\n";
    // These names are the ones TikzPicture writes into its options. The 9-point corners are half
    // an inner node's 18-point height, which rounds its ends into half circles.
    out += "\\tikzset{hufftree/.style={font=\\sffamily\\footnotesize, align=center,\n"
           "    inner sep=1.5pt, outer sep=0pt},\n"
           "  leaf/.style={draw=huffframe, fill=huffleaf, rounded corners=2pt, minimum height=" +
           Fixed(kLeafHeight, 1) +
           "pt},\n"
           "  inner/.style={draw=huffframe, fill=huffinner, rounded corners=" +
           Fixed(kInnerHeight / 2, 1) + "pt, minimum height=" + Fixed(kInnerHeight, 1) +
           "pt},\n"
           "  lit/.style={fill=hufflit, draw=hufflitframe, thick},\n"
           "  marked/.style={double=white, double distance=1.2pt, draw=huffmark, thick, dashed},\n"
           "  edge/.style={draw=huffedge},\n"
           "  litedge/.style={draw=hufflitframe, very thick},\n"
           "  bit/.style={font=\\sffamily\\scriptsize, text=red!60!black, inner sep=2pt}}\n";
    out += "\\begin{document}\n";
    if (!title.empty()) {
        out += "\\section*{" + TexText(title) + "}\n";
    }
    return out + body + "\\end{document}\n";
}

} // namespace HuffUnit
