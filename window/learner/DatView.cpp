// The file view: the encoded file of the current coding made and described, and each byte
// explained.
#include "DatView.h"

#include "BitPacking.h"
#include "EncodedMatch.h"
#include "ErrorTexts.h"
#include "FileStore.h"
#include "Platform.h"
#include "Sentences.h"
#include "Words.h"

#include <QFileInfo>
#include <QShowEvent>

#include <algorithm>
#include <utility>

using HuffUnit::TFieldKind;

namespace {

constexpr const char* kEmptyNote = QT_TRANSLATE_NOOP(
    "TDatView", "Súbor .dat vzniká z bitového reťazca: zakódujte text alebo otvorte súbor .dat.");
constexpr const char* kPointHint = QT_TRANSLATE_NOOP(
    "TDatView", "Ukážte myšou na bajt alebo naň kliknite: vysvetlí sa jeho pole.");
constexpr const char* kDamagedName = QT_TRANSLATE_NOOP("TDatView", "poškodené");
// For a coding opened from a file whose bytes are shown as they are: they may hold entries in
// another order, set padding bits or bytes past the data, which a save would never write.
constexpr const char* kOpenedIntro = QT_TRANSLATE_NOOP(
    "TDatView", "Bajty otvoreného súboru „%1“, ako ležia na disku: vľavo pozícia, v strede bajty "
                "šestnástkovo, vpravo ich znaky. Farba udáva pole súboru.");

std::string Hex2(unsigned char b) {
    const char* digits = "0123456789ABCDEF";
    return std::string("0x") + digits[b >> 4] + digits[b & 15];
}

// count bits of the coding from from on, read where they lie: an opened file's are packed.
std::string CodingBits(const TCurrentCoding& coding, std::uint64_t from, std::uint64_t count) {
    if (const std::shared_ptr<const std::string>& packed = coding.PackedBits()) {
        std::string bits(static_cast<std::size_t>(count), '\0');
        HuffUnit::BitPacking::UnpackRange(reinterpret_cast<const unsigned char*>(packed->data()),
                                          static_cast<std::size_t>(from),
                                          static_cast<std::size_t>(count), &bits[0]);
        return bits;
    }
    return coding.Bits().substr(static_cast<std::size_t>(from), static_cast<std::size_t>(count));
}

std::string Number(std::uint64_t n) {
    return Words::Number(static_cast<std::int64_t>(n));
}

// text with a zero-width space after every kRun characters of a run without a space, so
// that a code of 255 characters wraps like the words around it instead of widening the view.
QString Wrappable(const QString& text) {
    constexpr int kRun = 32;
    QString out;
    out.reserve(text.size() + text.size() / kRun);
    int run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > kRun) {
            out += QChar(0x200B);
            run = 1;
        }
        out += c;
    }
    return out;
}

} // namespace

// The legend names each colour with the field's own name, in the colours the hex view draws
// with under the palette of now.
void TDatView::FillLegend() {
    const auto swatch = [this](const QColor& fill, const QString& name) {
        return QStringLiteral("<span style=\"background-color:%1; color:%2\">&nbsp;%3&nbsp;</span>")
            .arg(fill.name(), ViewHex->TextOn(fill).name(), name.toHtmlEscaped());
    };
    QStringList legend;
    for (const TFieldKind kind :
         {TFieldKind::EntryCount, TFieldKind::EntrySymbol, TFieldKind::EntryLength,
          TFieldKind::EntryCode, TFieldKind::BitCount, TFieldKind::DataBytes, TFieldKind::Padding,
          TFieldKind::Surplus}) {
        legend << swatch(ViewHex->FieldColour(kind), FromUtf8(Words::FieldLabel(kind)));
    }
    legend << swatch(ViewHex->DamagedFill(), tr(kDamagedName));
    LabelLegenda->setText(legend.join(QLatin1Char(' ')));
}

void TDatView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        FillLegend();
    }
}

TDatView::TDatView(const TCurrentCoding& coding, TTreeDrawingSource drawing, QWidget* parent)
    : QWidget(parent), FCoding(coding), FDrawing(std::move(drawing)) {
    setupUi(this);
    FWrittenIntro = LabelUvod->text();
    FLeafOf.fill(-1);
    FScene.setItemIndexMethod(QGraphicsScene::NoIndex);
    ViewStromSuboru->SetTreeScene(&FScene);
    ZoomStromu->SetView(ViewStromSuboru);
    FillLegend();
    connect(ViewHex, &THexView::ByteHovered, this, [this](qulonglong offset, int field) {
        CallHandler([this, offset, field] { ViewHexHover(offset, field); });
    });
    connect(ViewHex, &THexView::ByteClicked, this, [this](qulonglong offset, int field) {
        CallHandler([this, offset, field] { ViewHexClick(offset, field); });
    });
    connect(&FCoding, &TCurrentCoding::Changed, this, [this] { CodingChange(); });
}

// The file of the coding before is let go at once: a book's file is as large as the book.
void TDatView::CodingChange() {
    FStale = true;
    if (isVisible()) {
        Rebuild();
    } else {
        ViewHex->SetFile(nullptr, nullptr);
        std::string().swap(FBytes);
        FAnatomy = HuffUnit::TFileAnatomy();
    }
}

void TDatView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (FStale) {
        Rebuild();
    }
}

void TDatView::Rebuild() {
    FStale = false;
    ViewHex->SetFile(nullptr, nullptr);
    FBytes.clear();
    FAnatomy = HuffUnit::TFileAnatomy();
    FLeafOf.fill(-1);
    const TTreeDrawing drawn = FDrawing();
    for (const HuffUnit::TCodeTreeNode& node : drawn.Tree.Nodes) {
        if (node.IsLeaf) {
            FLeafOf[node.Symbol] = node.Index;
        }
    }
    FScene.SetNodes(drawn.Scene.Nodes());
    QString note;
    QString intro = FWrittenIntro;
    // A file of no bits is still a file: its counts and its data byte are shown.
    FBytes = OpenedBytes();
    if (!FBytes.empty()) {
        intro = tr(kOpenedIntro).arg(QFileInfo(FromUtf8(FCoding.FileName())).fileName());
    } else if (FCoding.Empty()) {
        note = tr(kEmptyNote);
    } else {
        try {
            // A coding's bits are held packed: written from those bytes, never unpacked.
            const std::shared_ptr<const std::string>& packed = FCoding.PackedBits();
            FBytes = packed
                         ? HuffUnit::SerializePacked(*packed, FCoding.BitCount(), FCoding.Codes())
                         : HuffUnit::SerializeEncoded(FCoding.Bits(), FCoding.Codes());
        } catch (const HuffUnit::EHuffError& e) {
            // A table with a code too long for its length byte, or too many bits: no file.
            note = tr("Tento súbor sa nedá zapísať: %1").arg(FromUtf8(e.what()));
        }
    }
    if (!FBytes.empty()) {
        FAnatomy = HuffUnit::AnatomyOf(FBytes.data(), FBytes.size(), "");
        FAnatomy.TextBytes = static_cast<std::uint64_t>(FCoding.Text().Bytes);
        ViewHex->SetFile(&FBytes, &FAnatomy);
    }
    LabelUvod->setText(intro);
    LabelPoznamka->setText(note);
    LabelPoznamka->setVisible(!note.isEmpty());
    LabelSuhrn->setText(FBytes.empty() ? QString() : FromUtf8(Words::AnatomySummary(FAnatomy)));
    LabelPole->setText(FBytes.empty() ? QString() : tr(kPointHint));
    LabelBity->clear();
    ViewStromSuboru->ResetView();
}

std::string TDatView::OpenedBytes() const {
    const std::string& fileName = FCoding.FileName();
    if (fileName.empty()) {
        return std::string();
    }
    // The file may hold its entries in any order, bytes past its data or padding bits that are
    // set; it is shown as it is, unless it changed since it was opened or cannot be read now.
    try {
        // Set against the coding in its packed bytes: unpacked, a book's file took eight times
        // its size.
        std::string bytes = HuffUnit::ReadWholeFile(fileName);
        const std::shared_ptr<const std::string>& packed = FCoding.PackedBits();
        if (packed ? HuffUnit::EncodedHoldsPacked(bytes.data(), bytes.size(), fileName,
                                                  FCoding.Codes(), *packed, FCoding.BitCount())
                   : HuffUnit::EncodedHolds(bytes.data(), bytes.size(), fileName, FCoding.Codes(),
                                            FCoding.Bits())) {
            return bytes;
        }
    } catch (const HuffUnit::EHuffError&) {
    }
    return std::string();
}

std::string TDatView::FieldName(std::uint64_t offset) const {
    const int field = FAnatomy.FieldAt(offset);
    if (field < 0) {
        return FAnatomy.Damaged() ? ToUtf8(tr(kDamagedName)) : std::string();
    }
    const HuffUnit::TFileField& f = FAnatomy.Fields[static_cast<std::size_t>(field)];
    std::string name = Words::FieldLabel(f.Kind);
    if (f.Kind == TFieldKind::DataBytes && FAnatomy.PaddingBits > 0 &&
        offset + 1 == f.Offset + f.Length) {
        name = ToUtf8(tr("%1 a %2", "a byte of two fields")
                          .arg(FromUtf8(name), FromUtf8(Words::FieldLabel(TFieldKind::Padding))));
    }
    return name;
}

void TDatView::ViewHexHover(qulonglong offset, int field) {
    Explain(offset, field);
}

void TDatView::ViewHexClick(qulonglong offset, int field) {
    ViewHex->SetSelected(field);
    Explain(offset, field);
}

void TDatView::Explain(std::uint64_t offset, int field) {
    if (offset >= FBytes.size()) {
        return;
    }
    const auto byte = static_cast<unsigned char>(FBytes[offset]);
    std::string text = ToUtf8(
        tr("Pozícia %1, bajt %2 – %3: ")
            .arg(QString::number(offset), FromUtf8(Hex2(byte)), FromUtf8(FieldName(offset))));
    FScene.ClearHighlights();
    LabelBity->clear();
    if (field < 0) {
        LabelPole->setText(Wrappable(FromUtf8(text + Words::ErrorText(FAnatomy.Damage))));
        return;
    }
    const HuffUnit::TFileField& f = FAnatomy.Fields[static_cast<std::size_t>(field)];
    text += Words::FieldMeaning(f);
    switch (f.Kind) {
    case TFieldKind::EntryCount: {
        std::vector<int> leaves;
        for (const int leaf : FLeafOf) {
            if (leaf >= 0) {
                leaves.push_back(leaf);
            }
        }
        FScene.LightPaths(leaves);
        break;
    }
    case TFieldKind::EntrySymbol:
    case TFieldKind::EntryLength:
    case TFieldKind::EntryCode:
        if (FLeafOf[f.Symbol] >= 0) {
            FScene.LightPath(FLeafOf[f.Symbol]);
            FScene.SetSelected(FLeafOf[f.Symbol]);
        }
        break;
    case TFieldKind::DataBytes: {
        const std::uint64_t k = offset - f.Offset;
        const std::uint64_t from = 8 * k;
        const std::uint64_t to = std::min<std::uint64_t>(from + 8, FCoding.BitCount());
        const QString carried = FromUtf8(CodingBits(FCoding, from, to - from));
        QString line;
        if (to - from == 1) {
            line = tr("Bajt dát č. %1 nesie bit %2 bitového reťazca: %3, za ním výplň %4.")
                       .arg(FromUtf8(Number(k + 1)), FromUtf8(Number(from + 1)), carried,
                            FromUtf8(HuffUnit::ByteToBits(byte).substr(1)));
            text += " " + Words::FieldMeaning(FAnatomy.Fields[static_cast<std::size_t>(field) + 1]);
        } else if (to - from < 8) {
            // As the file holds them: zeros as the program writes them, anything in another's.
            line =
                tr("Bajt dát č. %1 nesie bity %2 až %3 bitového reťazca: %4, za nimi výplň %5.")
                    .arg(FromUtf8(Number(k + 1)), FromUtf8(Number(from + 1)), FromUtf8(Number(to)),
                         carried, FromUtf8(HuffUnit::ByteToBits(byte).substr(to - from)));
            text += " " + Words::FieldMeaning(FAnatomy.Fields[static_cast<std::size_t>(field) + 1]);
        } else {
            line = tr("Bajt dát č. %1 nesie bity %2 až %3 bitového reťazca: %4.")
                       .arg(FromUtf8(Number(k + 1)), FromUtf8(Number(from + 1)),
                            FromUtf8(Number(to)), carried);
        }
        LabelBity->setText(line);
        break;
    }
    case TFieldKind::BitCount:
    case TFieldKind::Padding:
    case TFieldKind::Surplus:
        break;
    }
    LabelPole->setText(Wrappable(FromUtf8(text)));
}
