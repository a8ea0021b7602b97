/*
 * Lays out a handout's frames on pages, paints them on a printer or into a PDF, and adds the two
 * buttons that start this. A click makes the handout afresh and stops if it has no sections;
 * otherwise PaintHandout runs on the device chosen. It works in two passes, first placing each
 * frame with its scale and height, then painting, because the foot of each page names the total
 * number of pages. Sizes are in the device's pixels, so the device's resolution and page layout
 * must be set before it is called.
 */
#include "Handouts.h"

#include "ByteNames.h"
#include "EncodedFile.h"
#include "Platform.h"
#include "WordsQt.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

#include <algorithm>
#include <memory>

namespace {

constexpr const char* kPageText = QT_TRANSLATE_NOOP("THandout", "Strana %1 z %2");
constexpr const char* kPdfLabel = QT_TRANSLATE_NOOP("THandout", "Dokumenty PDF (*.pdf)");
constexpr const char* kSavePdfTitle = QT_TRANSLATE_NOOP("THandout", "Uložiť ako PDF");
constexpr const char* kPdfExtension = ".pdf";
constexpr const char* kCodeTableText = QT_TRANSLATE_NOOP("THandout", "Tabuľka kódov");
constexpr const char* kSymbolHeading = QT_TRANSLATE_NOOP("THandout", "Znak");
constexpr const char* kCountHeading = QT_TRANSLATE_NOOP("THandout", "Početnosť");
constexpr const char* kCodeHeading = QT_TRANSLATE_NOOP("THandout", "Kód");

QString Translated(const char* text) {
    return QCoreApplication::translate("THandout", text);
}

// Points of text on paper.
constexpr double kTitlePoints = 15;
constexpr double kTextPoints = 10;
constexpr double kFootPoints = 8.5;
// The scene's units are pixels of a 96-dpi screen: at that size its labels read as on the
// screen, and a drawing is never printed larger. Below kLeastScale of it the labels' 11 pixels
// get smaller than the 6 the tree view still draws text at, so such a drawing gets a page of
// its own, as large as the page allows.
constexpr double kScreenDpi = 96;
constexpr double kLeastScale = 6.0 / 11;
// A grid's cells, in millimetres, and the room between two frames, in points.
constexpr double kGridCell = 5;
constexpr double kFrameGap = 14;

// A grid cell of 5 mm at 300 dpi is 5 / 25.4 * 300, about 59 pixels.
double Millimetres(double mm, double dpi) {
    return mm / 25.4 * dpi;
}

double Points(double pt, double dpi) {
    return pt / 72 * dpi;
}

// The device is set before the text, so that fonts and heights are measured at its resolution and
// not the screen's; setTextWidth then breaks the lines, and only after it does size() give the
// height at that width.
std::unique_ptr<QTextDocument> Document(const QString& html, double points, double width,
                                        QPaintDevice& device) {
    auto document = std::make_unique<QTextDocument>();
    document->documentLayout()->setPaintDevice(&device);
    QFont font = QApplication::font();
    font.setPointSizeF(points);
    document->setDefaultFont(font);
    document->setHtml(html);
    document->setTextWidth(width);
    return document;
}

// A frame as it goes onto the page: its drawing's scene, the scale and the heights it takes.
struct TPlacedFrame {
    // Points into the handout's sections, which must outlive the page list.
    const THandoutFrame* Frame = nullptr;
    std::unique_ptr<TTreeScene> Scene;
    QRectF Drawing;
    double Scale = 0;
    double DrawingHeight = 0;
    double GridHeight = 0;
    std::shared_ptr<QTextDocument> Text;
    // A text longer than a page goes on over the next pages, a page of it a frame: the part
    // from TextTop, TextHeight high (all of it when negative).
    double TextTop = 0;
    double TextHeight = -1;
    double TextShown() const {
        return !Text ? 0 : TextHeight >= 0 ? TextHeight : Text->size().height();
    }
    // While DrawingHeight is still 0 this is the room of grid and text alone, which scaleIn in
    // PaintHandout relies on.
    double Height() const { return DrawingHeight + GridHeight + TextShown(); }
};

} // namespace

// Escaping keeps characters such as < and & in the shown text from being read as HTML.
QString HandoutParagraphs(const QString& heading, const QStringList& paragraphs) {
    QString html;
    if (!heading.isEmpty()) {
        html += QStringLiteral("<p style=\"margin: 6px 0 2px 0\"><b>%1</b></p>")
                    .arg(heading.toHtmlEscaped());
    }
    for (const QString& paragraph : paragraphs) {
        html +=
            QStringLiteral("<p style=\"margin: 0 0 3px 0\">%1</p>").arg(paragraph.toHtmlEscaped());
    }
    return html;
}

// With codes null the code cells stay empty and get a width of 160, leaving room to write in.
QString HandoutCodeTable(const std::vector<HuffUnit::TListItem>& list,
                         const HuffUnit::TAString* codes) {
    QString html = HandoutParagraphs(Translated(kCodeTableText), {});
    html +=
        QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" border=\"1\" "
                       "style=\"border-collapse: collapse\"><thead><tr><th>%1</th><th>%2</th>"
                       "<th>%3</th></tr></thead>")
            .arg(Translated(kSymbolHeading), Translated(kCountHeading), Translated(kCodeHeading));
    for (const HuffUnit::TListItem& item : list) {
        // The four values go in with one arg call, which does not look for markers in the values
        // themselves, so the name of the symbol % cannot upset the others.
        html += QStringLiteral("<tr><td align=\"center\">%1</td><td align=\"right\">%2</td>"
                               "<td%3><tt>%4</tt></td></tr>")
                    .arg(FromUtf8(HuffUnit::ByteName(item.Symbol)).toHtmlEscaped(),
                         SlovakNumber(item.Count),
                         codes ? QString() : QStringLiteral(" width=\"160\""),
                         codes ? FromUtf8((*codes)[item.Symbol]) : QString());
    }
    return html + QStringLiteral("</table>");
}

int PaintHandout(const THandout& handout, QPagedPaintDevice& device) {
    const double dpi = device.logicalDpiX();
    // Only the size is used: the painter's origin is already the corner inside the margins. On A4
    // with 15 mm margins at 300 dpi it is about 2126 by 3153 pixels.
    const QRect paint = device.pageLayout().paintRectPixels(static_cast<int>(dpi));
    const double width = paint.width();
    const double height = paint.height();
    const QString heading =
        QStringLiteral("<p style=\"margin: 0\"><span style=\"font-size: %1pt\"><b>%2</b></span>"
                       "</p><p style=\"margin: 2px 0 0 0\">%3</p>")
            .arg(kTitlePoints)
            .arg(handout.Title.toHtmlEscaped(), handout.Source.toHtmlEscaped());
    const std::unique_ptr<QTextDocument> head = Document(heading, kTextPoints, width, device);
    const double gap = Points(kFrameGap, dpi);
    const double bodyTop = head->size().height() + gap;
    const double footHeight = Points(kFootPoints * 2, dpi);
    const double bodyHeight = height - bodyTop - footHeight;
    // At 300 dpi this is 3.125, the scale at which a unit of the scene is 1/96 inch on paper.
    const double fullScale = dpi / kScreenDpi;

    // The frames, each scaled to the width and, alone, to the page.
    std::vector<std::vector<TPlacedFrame>> pages;
    double y = 0;
    for (const std::vector<THandoutFrame>& section : handout.Sections) {
        pages.emplace_back();
        y = 0;
        for (const THandoutFrame& frame : section) {
            TPlacedFrame placed;
            placed.Frame = &frame;
            if (!frame.Html.isEmpty()) {
                placed.Text = Document(frame.Html, kTextPoints, width, device);
            }
            placed.GridHeight = frame.GridRows * Millimetres(2 * kGridCell, dpi);
            if (frame.Draw) {
                placed.Scene = std::make_unique<TTreeScene>();
                frame.Draw(*placed.Scene);
            }
            // A scene without nodes has no drawing to scale, so the frame is treated as one of
            // text and grid alone.
            if (placed.Scene && placed.Scene->NodeCount() == 0) {
                placed.Scene.reset();
            }
            if (placed.Scene) {
                placed.Drawing = placed.Scene->DrawingRect();
                // Two frames a page where the drawing still reads at half the page, else the
                // whole page for it.
                auto scaleIn = [&](double pageRoom) {
                    // placed.Height() has no drawing in it yet, so room is what text, grid and gap
                    // leave. Where they leave nothing, the 1.0 below keeps the scale above zero.
                    const double room = pageRoom - placed.Height() - gap;
                    return std::min({fullScale, width / placed.Drawing.width(),
                                     std::max(room, 1.0) / placed.Drawing.height()});
                };
                placed.Scale = scaleIn(bodyHeight / 2);
                // At 300 dpi the limit is 6 / 11 * 3.125, about 1.7. A drawing 1000 units high
                // with 1200 pixels of room in half the page would get 1.2, so the whole page's
                // room is tried.
                if (placed.Scale < kLeastScale * fullScale) {
                    placed.Scale = scaleIn(bodyHeight);
                }
                placed.DrawingHeight = placed.Drawing.height() * placed.Scale;
            }
            // A text alone that does not fit on a page (the code table of many symbols) is laid
            // out by its document in pages of the body's height, which keeps a table's rows
            // whole and repeats its heading; each page of it goes onto a page of its own.
            if (!placed.Scene && placed.GridHeight == 0 && placed.Text &&
                placed.Text->size().height() > bodyHeight) {
                // A text laid out in three pages gives three slices, starting at 0, 1 and 2 times
                // bodyHeight.
                placed.Text->setPageSize(QSizeF(width, bodyHeight));
                const int parts = placed.Text->pageCount();
                for (int part = 0; part < parts; ++part) {
                    TPlacedFrame slice;
                    slice.Frame = &frame;
                    slice.Text = placed.Text;
                    slice.TextTop = part * bodyHeight;
                    slice.TextHeight = bodyHeight;
                    if (!pages.back().empty()) {
                        pages.emplace_back();
                    }
                    pages.back().push_back(std::move(slice));
                }
                // Marks the page as full, so that a frame after the text opens a new page.
                y = bodyHeight;
                continue;
            }
            // A drawing that no longer reads beside others gets a page of its own.
            const bool alone = placed.Scene && placed.Scale < kLeastScale * fullScale;
            // An empty page takes the frame whatever its height, so no blank page is made before
            // it. The gap is added to y only after a frame, so the last one may reach the body's
            // end.
            if (!pages.back().empty() && (alone || y + placed.Height() > bodyHeight)) {
                pages.emplace_back();
                y = 0;
            }
            y += placed.Height() + gap;
            pages.back().push_back(std::move(placed));
            if (alone) {
                y = bodyHeight;
            }
        }
    }

    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont foot = QApplication::font();
    foot.setPointSizeF(kFootPoints);
    const int count = static_cast<int>(pages.size());
    for (int page = 0; page < count; ++page) {
        // The painter's start begins the first page, so newPage is called only from the second on.
        if (page > 0) {
            device.newPage();
        }
        painter.save();
        head->drawContents(&painter);
        painter.restore();
        painter.setPen(QColor(0x99, 0x99, 0x99));
        painter.drawLine(QPointF(0, bodyTop - gap / 2), QPointF(width, bodyTop - gap / 2));
        painter.setPen(Qt::black);
        painter.setFont(foot);
        painter.drawText(QRectF(0, height - footHeight, width, footHeight),
                         Qt::AlignHCenter | Qt::AlignBottom,
                         Translated(kPageText).arg(page + 1).arg(count));
        double top = bodyTop;
        for (const TPlacedFrame& placed : pages[static_cast<std::size_t>(page)]) {
            if (placed.Scene) {
                const double w = placed.Drawing.width() * placed.Scale;
                placed.Scene->render(&painter,
                                     QRectF((width - w) / 2, top, w, placed.DrawingHeight),
                                     placed.Drawing);
                top += placed.DrawingHeight;
            }
            if (placed.GridHeight > 0) {
                const double cell = Millimetres(kGridCell, dpi);
                painter.setPen(QPen(QColor(0xC8, 0xC8, 0xC8), 0));
                // The half pixel lets the closing line be drawn in spite of rounding in the
                // repeated sums.
                for (double x = 0; x <= width + 0.5; x += cell) {
                    painter.drawLine(QPointF(x, top), QPointF(x, top + placed.GridHeight));
                }
                for (double line = 0; line <= placed.GridHeight + 0.5; line += cell) {
                    painter.drawLine(QPointF(0, top + line), QPointF(width, top + line));
                }
                top += placed.GridHeight;
            }
            if (placed.Text) {
                painter.save();
                // Moves the document so that TextTop lands on top: for a slice from 2900 painted
                // at 300 the shift is -2600. The rectangle given to drawContents then clips away
                // the slices around it.
                painter.translate(0, top - placed.TextTop);
                const QRectF part(0, placed.TextTop, width, placed.TextShown());
                placed.Text->drawContents(&painter, placed.TextHeight >= 0 ? part : QRectF());
                painter.restore();
                top += placed.TextShown();
            }
            top += gap;
        }
    }
    return count;
}

void SaveHandoutPdf(const THandout& handout, const QString& fileName) {
    QByteArray bytes;
    {
        // The block ends writer and buffer before bytes is copied, so the PDF is complete. It is
        // made in memory, so painting is over before the target file is touched.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setTitle(handout.Title);
        writer.setCreator(QCoreApplication::applicationName());
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        PaintHandout(handout, writer);
    }
    HuffUnit::SaveBytes(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                        ToUtf8(fileName));
}

// make is copied into both handlers and called at the click, so the paper shows the page as it is
// then. The page is the buttons' parent and owns them.
void AddHandoutButtons(QWidget& page, QBoxLayout& row, std::function<THandout()> make) {
    auto* print = new TButton(&page);
    print->setObjectName(QStringLiteral("ButtonTlacit"));
    print->setText(QCoreApplication::translate("THandout", "Tlačiť…"));
    auto* pdf = new TButton(&page);
    pdf->setObjectName(QStringLiteral("ButtonUlozitPdf"));
    pdf->setText(QCoreApplication::translate("THandout", "Uložiť ako PDF…"));
    // Tab reaches them after the row's last widget, as the row reads, not after all the page's.
    QWidget* before = nullptr;
    // widget() is null for spacers and nested layouts, which are passed over; in a row without
    // widgets before stays null and the tab order is left as it is.
    for (int i = row.count() - 1; i >= 0 && !before; --i) {
        before = row.itemAt(i)->widget();
    }
    row.addWidget(print);
    row.addWidget(pdf);
    if (before) {
        QWidget::setTabOrder(before, print);
        QWidget::setTabOrder(print, pdf);
    }
    QObject::connect(print, &TButton::Click, &page, [&page, make] {
        const THandout handout = make();
        if (handout.Sections.empty()) {
            return;
        }
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        printer.setDocName(handout.Title);
        QPrintDialog dialog(&printer, &page);
        if (dialog.exec() == QDialog::Accepted) {
            PaintHandout(handout, printer);
        }
    });
    // One dialog serves every click, so its folder, filter and title are set anew before each
    // Execute.
    auto dialog = std::make_shared<TSaveDialog>(&page);
    QObject::connect(pdf, &TButton::Click, &page, [&page, make, dialog] {
        const THandout handout = make();
        if (handout.Sections.empty()) {
            return;
        }
        dialog->InitialDir = ProgramFolder();
        dialog->Filter = ToUtf8(Translated(kPdfLabel) + QStringLiteral("|*.pdf"));
        dialog->Title = ToUtf8(Translated(kSavePdfTitle));
        if (!dialog->Execute()) {
            return;
        }
        QString target = FromUtf8(dialog->FileName);
        // "strom" becomes "strom.pdf" and "strom.PDF" stays. The question below comes after this,
        // so it asks about the file that will be written.
        if (!target.endsWith(QLatin1String(kPdfExtension), Qt::CaseInsensitive)) {
            target += QLatin1String(kPdfExtension);
        }
        if (QFileInfo::exists(target) &&
            MessageDlg(Translate("TApplication", kApplicationTitle),
                       Translate("TMainForm", kReplaceFileText), TMsgDlgType::Information,
                       TMsgDlgButtons::YesNo) != TModalResult::Yes) {
            return;
        }
        SaveHandoutPdf(handout, target);
    });
}
