// The page "Strom" on paper: the tree, its statistics and its symbol table.
#include "StatisticsPanel.h"
#include "TreeUnit.h"

#include "Platform.h"
#include "Words.h"

#include <QFormLayout>
#include <QLabel>

#include <memory>

namespace {

// The rows of a form of captions and values, as an HTML table: the statistics as the panel
// shows them, so that paper and window say the same.
QString FormTable(const QFormLayout& form) {
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">");
    for (int row = 0; row < form.rowCount(); ++row) {
        const QLayoutItem* caption = form.itemAt(row, QFormLayout::LabelRole);
        const QLayoutItem* value = form.itemAt(row, QFormLayout::FieldRole);
        const auto* captionLabel = caption ? qobject_cast<QLabel*>(caption->widget()) : nullptr;
        const auto* valueLabel = value ? qobject_cast<QLabel*>(value->widget()) : nullptr;
        if (!valueLabel || valueLabel->isHidden()) {
            continue;
        }
        html += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                    .arg(captionLabel ? captionLabel->text().toHtmlEscaped() : QString(),
                         valueLabel->text().toHtmlEscaped());
    }
    return html + QStringLiteral("</table>");
}

// A table model's rows as an HTML table, headings first, in the order it is sorted.
QString ModelTable(const QAbstractItemModel& table) {
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\" border=\"1\" "
                                  "style=\"border-collapse: collapse\"><thead><tr>");
    for (int column = 0; column < table.columnCount(); ++column) {
        html += QStringLiteral("<th>%1</th>")
                    .arg(table.headerData(column, Qt::Horizontal).toString().toHtmlEscaped());
    }
    html += QStringLiteral("</tr></thead>");
    for (int row = 0; row < table.rowCount(); ++row) {
        html += QStringLiteral("<tr>");
        for (int column = 0; column < table.columnCount(); ++column) {
            html += QStringLiteral("<td>%1</td>")
                        .arg(table.index(row, column).data().toString().toHtmlEscaped());
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

} // namespace

THandout TTreeForm::Handout() const {
    THandout handout;
    if (FScene.NodeCount() == 0) {
        return handout;
    }
    handout.Title = windowTitle();
    handout.Source = FCoding.FileName().empty()
                         ? tr("Text v hlavnom okne: %1").arg(FromUtf8(Words::Bytes(FText->Bytes)))
                         : tr("Súbor: %1").arg(FromUtf8(FCoding.FileName()));
    THandoutFrame tree;
    auto nodes = std::make_shared<std::vector<TSceneNode>>(FScene.Nodes());
    std::vector<int> lit;
    std::vector<int> edges;
    for (int i = 0; i < FScene.NodeCount(); ++i) {
        if (FScene.IsLit(i)) {
            lit.push_back(i);
        }
        if (FScene.IsEdgeLit(i)) {
            edges.push_back(i);
        }
    }
    const int selected = FScene.Selected();
    tree.Draw = [nodes, lit, edges, selected](TTreeScene& scene) {
        scene.SetNodes(*nodes);
        scene.SetLitNodes(lit);
        scene.SetLitEdges(edges);
        scene.SetSelected(selected);
    };
    THandoutFrame figures;
    const auto* form = PanelStatistika->findChild<QFormLayout*>();
    // The notes under the figures (why the .dat file is larger than the text, ...) as shown.
    QStringList notes;
    if (const QLayout* panel = PanelStatistika->layout()) {
        for (int i = 0; i < panel->count(); ++i) {
            const auto* note = qobject_cast<QLabel*>(panel->itemAt(i)->widget());
            if (note && !note->isHidden() && !note->text().isEmpty()) {
                notes << note->text();
            }
        }
    }
    figures.Html = HandoutParagraphs(PanelStatistika->title(), {}) +
                   (form ? FormTable(*form) : QString()) + HandoutParagraphs({}, notes);
    THandoutFrame symbols;
    symbols.Html = HandoutParagraphs(tr("Tabuľka znakov"), {}) + ModelTable(FSortedSymbols);
    handout.Sections.push_back({std::move(tree), std::move(figures), std::move(symbols)});
    return handout;
}
