// The tree window's commands: the search field, copying the symbol table, and the pictures.
#include "ByteNames.h"
#include "Platform.h"
#include "TikzPicture.h"
#include "TreeUnit.h"
#include "TreeView.h"
#include "Utf8.h"
#include "Weights.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>

#include <string>
#include <vector>

using HuffUnit::ByteHex;
using HuffUnit::ByteName;
using HuffUnit::IsOneCharacter;

namespace {

// The picture's kinds, each a label and its pattern: only the labels are for the catalogue.
constexpr const char* kSvgLabel = QT_TRANSLATE_NOOP("TTreeForm", "Obrázky SVG (*.svg)");
constexpr const char* kPngLabel = QT_TRANSLATE_NOOP("TTreeForm", "Obrázky PNG (*.png)");
constexpr const char* kTexLabel = QT_TRANSLATE_NOOP("TTreeForm", "Dokumenty LaTeX s TikZ (*.tex)");
constexpr const char* kSavePictureTitle = QT_TRANSLATE_NOOP("TTreeForm", "Uložiť obrázok stromu");
constexpr const char* kSvgExtension = ".svg";
constexpr const char* kPngExtension = ".png";
constexpr const char* kTexExtension = ".tex";

constexpr const char* kUnknownByteText = QT_TRANSLATE_NOOP(
    "TTreeForm", "Neznámy zápis: napíšte znak, jeho meno (NUL, TAB, LF, CR, SP, DEL) alebo 0x41.");
constexpr const char* kEmptyTreeText = QT_TRANSLATE_NOOP("TTreeForm", "Strom je prázdny.");

bool EndsWith(const std::string& name, const std::string& ending) {
    if (name.size() < ending.size()) {
        return false;
    }
    return QString::fromUtf8(name.data() + name.size() - ending.size(),
                             static_cast<qsizetype>(ending.size()))
               .compare(QString::fromUtf8(ending.c_str()), Qt::CaseInsensitive) == 0;
}

// What the learner typed as the bytes to look for: one character as itself, with all of its
// bytes, or else one byte as the engine reads a byte's name, blanks around it ignored.
bool SearchedBytes(const std::string& typed, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    if (IsOneCharacter(typed)) {
        bytes.assign(typed.begin(), typed.end());
        return true;
    }
    const std::size_t begin = typed.find_first_not_of(" \t");
    const std::size_t end = typed.find_last_not_of(" \t");
    std::uint8_t byte = 0;
    if (begin == std::string::npos ||
        !HuffUnit::ParseByteName(typed.substr(begin, end - begin + 1), byte)) {
        return false;
    }
    bytes.push_back(byte);
    return true;
}

} // namespace

void TTreeForm::EditHladatChange() {
    const std::string typed = ToUtf8(EditHladat->text());
    if (typed.empty()) {
        LabelNajdene->clear();
        ClearSearchHighlight();
        return;
    }
    if (FTree.Nodes.empty()) {
        LabelNajdene->setText(tr(kEmptyTreeText));
        return;
    }
    std::vector<std::uint8_t> bytes;
    if (!SearchedBytes(typed, bytes)) {
        LabelNajdene->setText(tr(kUnknownByteText));
        ClearSearchHighlight();
        return;
    }
    std::vector<int> leaves;
    std::string found;
    std::string missing;
    for (const std::uint8_t byte : bytes) {
        const std::string name = ByteName(byte) + " (" + ByteHex(byte) + ")";
        if (LeafOf(byte) >= 0) {
            leaves.push_back(LeafOf(byte));
            found += (found.empty() ? "" : ", ") + name;
        } else {
            missing += (missing.empty() ? "" : ", ") + name;
        }
    }
    QStringList text;
    if (!found.empty()) {
        text << tr("Nájdené: %1.").arg(FromUtf8(found));
    }
    if (!missing.empty()) {
        text << tr("V strome nie je: %1.").arg(FromUtf8(missing));
    }
    LabelNajdene->setText(text.join(QLatin1Char(' ')));
    if (leaves.empty()) {
        ClearSearchHighlight();
        return;
    }
    const int first = FTree.Nodes[static_cast<std::size_t>(leaves.front())].Symbol;
    SelectSymbol(first, true);
    // A character of several bytes lights the path of each of its bytes.
    FScene.LightPaths(leaves);
    FSearchLit = true;
    ViewStrom->ShowNode(leaves.front());
}

// Tab-separated, a line per row in the order the table is sorted, the headings first.
void TTreeForm::ButtonKopirovatTabulkuClick() {
    const QAbstractItemModel& table = FSortedSymbols;
    QStringList lines;
    QStringList headings;
    for (int column = 0; column < table.columnCount(); ++column) {
        headings << table.headerData(column, Qt::Horizontal).toString();
    }
    lines << headings.join(QLatin1Char('\t'));
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table.columnCount(); ++column) {
            cells << table.index(row, column).data().toString();
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

namespace {

// The drawing as the scene shows it, lit path included, as a LaTeX document with one TikZ
// picture: the same layout and labels, for slides and handouts.
std::string TikzOf(const TTreeScene& scene, const QString& title) {
    std::vector<HuffUnit::TTikzNode> nodes;
    for (int i = 0; i < scene.NodeCount(); ++i) {
        const TSceneNode& shown = scene.Node(i);
        HuffUnit::TTikzNode node;
        node.X = shown.X;
        node.Row = shown.Row;
        node.Parent = shown.Parent;
        node.Bit = shown.Bit;
        node.Leaf = shown.Leaf;
        node.Lit = scene.IsLit(i) || scene.Selected() == i;
        node.Marked = scene.Marked() == i;
        node.Title = ToUtf8(shown.Title);
        for (const QString& line : shown.Lines) {
            node.Lines.push_back(ToUtf8(line));
        }
        nodes.push_back(std::move(node));
    }
    return HuffUnit::TikzDocument(ToUtf8(title), HuffUnit::TikzPicture(nodes, ""));
}

} // namespace

// SVG unless the name ends in .png or .tex (in any case); a name with none of them gets .svg.
void TTreeForm::ButtonUlozitObrazokClick() {
    if (FScene.NodeCount() == 0) {
        return;
    }
    SaveDialog.InitialDir = ProgramFolder();
    SaveDialog.Filter = ToUtf8(tr(kSvgLabel) + QStringLiteral("|*.svg|") + tr(kPngLabel) +
                               QStringLiteral("|*.png|") + tr(kTexLabel) +
                               QStringLiteral("|*.tex"));
    SaveDialog.Title = ToUtf8(tr(kSavePictureTitle));
    if (!SaveDialog.Execute()) {
        return;
    }
    std::string target = SaveDialog.FileName;
    const bool png = EndsWith(target, kPngExtension);
    const bool tex = EndsWith(target, kTexExtension);
    if (!png && !tex && !EndsWith(target, kSvgExtension)) {
        target += kSvgExtension;
    }
    if (QFileInfo::exists(FromUtf8(target)) &&
        MessageDlg(Translate("TApplication", kApplicationTitle),
                   Translate("TMainForm", kReplaceFileText), TMsgDlgType::Information,
                   TMsgDlgButtons::YesNo) != TModalResult::Yes) {
        return;
    }
    if (tex) {
        HuffUnit::SaveBytes(TikzOf(FScene, windowTitle()), target);
        return;
    }
    QByteArray bytes;
    if (png) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        FScene.ToImage().save(&buffer, "PNG");
    } else {
        bytes = FScene.ToSvg(windowTitle());
    }
    HuffUnit::SaveBytes(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                        target);
}

void TTreeForm::ButtonKopirovatObrazokClick() {
    if (FScene.NodeCount() == 0) {
        return;
    }
    QGuiApplication::clipboard()->setImage(FScene.ToImage());
}
