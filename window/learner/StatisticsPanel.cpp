#include "StatisticsPanel.h"
#include "Wording.h"

#include "Platform.h"

#include <array>

namespace {

std::string Bits(std::int64_t n) {
    return Counted(n, "bit", "bity", "bitov");
}

std::string Bytes(std::int64_t n) {
    return Counted(n, "bajt", "bajty", "bajtov");
}

QString Decimal(double value, int decimals) {
    return SlovakLocale().toString(value, 'f', decimals);
}

} // namespace

TStatisticsPanel::TStatisticsPanel(QWidget* parent) : QGroupBox(parent) {
    setupUi(this);
}

void TStatisticsPanel::Clear() {
    const std::array<QLabel*, 10> values{LabelBajtyV,    LabelHodnotyV, LabelBityV,     LabelSuborV,
                                         LabelEntropiaV, LabelPriemerV, LabelUcinnostV, LabelPevnaV,
                                         LabelOsemV,     LabelUcebnicaV};
    for (QLabel* value : values) {
        value->setText(QStringLiteral("–"));
    }
    LabelRozdiel->clear();
}

void TStatisticsPanel::Show(const HuffUnit::TStatistics& s) {
    LabelBajtyV->setText(FromUtf8(Bytes(s.TextBytes)));
    LabelHodnotyV->setText(SlovakNumber(s.DistinctBytes));
    LabelBityV->setText(FromUtf8(Bits(s.Bits)));
    LabelSuborV->setText(tr("%1: hlavička %2, dáta %3")
                             .arg(FromUtf8(Bytes(s.FileBytes)), SlovakNumber(s.HeaderBytes),
                                  SlovakNumber(s.DataBytes)));
    LabelEntropiaV->setText(tr("%1 bitov na bajt (spolu %2 bitov)")
                                .arg(Decimal(s.EntropyPerByte, 3), Decimal(s.EntropyBits, 2)));
    LabelPriemerV->setText(tr("%1 bitov na bajt").arg(Decimal(s.AverageCodeLength, 3)));
    LabelUcinnostV->setText(tr("%1 %").arg(Decimal(100 * s.Efficiency, 2)));
    LabelPevnaV->setText(
        tr("%1 na bajt, spolu %2")
            .arg(FromUtf8(Bits(s.FixedLength)), FromUtf8(Bits(s.FixedLengthBits))));
    LabelOsemV->setText(FromUtf8(Bits(s.PlainBits)));
    LabelUcebnicaV->setText(
        tr("%1 (tento kód: %2)").arg(FromUtf8(Bits(s.TextbookBits)), FromUtf8(Bits(s.Bits))));
    LabelRozdiel->setText(TextbookComparison(s));
}

QString TStatisticsPanel::TextbookComparison(const HuffUnit::TStatistics& s) {
    if (!s.TextbookNote.empty()) {
        return FromUtf8(s.TextbookNote);
    }
    return s.Bits == s.TextbookBits
               ? tr("Tento kód potrebuje rovnako veľa bitov ako učebnicový Huffmanov kód.")
               : QString();
}
