// Handouts: what a page of the tree window puts on paper for the classroom, printed or saved as
// PDF through Qt's print support. A handout is a list of frames, each a drawing of the tree
// window (a build step's list and forest, a decoding's tree, the finished tree) with its
// highlights and the text that goes with it (the step's heading and sentence, a table); a
// section starts on a new page (a worksheet's task, then its model answer).
//
// Pages: A4 by default, the printer's page size where one is chosen; margins of QPageLayout.
// Each page carries the handout's title, where it comes from (the text, the typed weights,
// the exercise's number) and "Strana k z n" at its foot. Frames go onto a page one under the
// other, as many as fit with their drawings at a size that reads; a drawing too large for
// that is scaled to the page's width (and height) rather than cut, and a text longer than a
// page (a table of many symbols) goes on over the next pages, its rows whole and its heading
// repeated. Texts are laid out by QTextDocument at the device's resolution.
#pragma once

#include "BuildSteps.h"
#include "TreeScene.h"

#include <QBoxLayout>
#include <QPagedPaintDevice>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

struct THandoutFrame {
    // Draws the frame's picture into an empty scene, as the page draws it, highlights and all;
    // no picture when not set or when it draws nothing.
    std::function<void(TTreeScene&)> Draw;
    // Rows of empty grid under the drawing, for the learner's own forest (a worksheet's task).
    int GridRows = 0;
    // Rich text under the drawing: a bold heading, the sentences, a table.
    QString Html;
};

struct THandout {
    QString Title;
    QString Source;
    // Each section starts on a new page.
    std::vector<std::vector<THandoutFrame>> Sections;
};

// Lays handout out onto device's pages (its page layout as set) and paints it. Gives the
// number of pages.
int PaintHandout(const THandout& handout, QPagedPaintDevice& device);

// handout as a PDF file of A4 pages at fileName. Throws HuffUnit's file error when the file
// cannot be written.
void SaveHandoutPdf(const THandout& handout, const QString& fileName);

// Rich text of one paragraph each: the heading in bold, then plain paragraphs.
QString HandoutParagraphs(const QString& heading, const QStringList& paragraphs);

// The code table under the finished tree: a row a symbol in the order of list (the frequency
// list, head first), its byte, count and code, with a heading. Without codes, the codes' cells
// are left empty and wide, for a worksheet's learner to fill in.
QString HandoutCodeTable(const std::vector<HuffUnit::TListItem>& list,
                         const HuffUnit::TAString* codes);

// The buttons "Tlačiť…" and "Uložiť ako PDF…" appended to row, which make the handout that
// make gives at each click (an empty one, with no section, makes nothing): the first through
// the print dialog, the second through the save dialog, asking before it replaces a file.
// Named ButtonTlacit and ButtonUlozitPdf, children of page.
void AddHandoutButtons(QWidget& page, QBoxLayout& row, std::function<THandout()> make);
