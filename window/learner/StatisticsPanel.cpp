#include "StatisticsPanel.h"
#include "Sentences.h"
#include "StatisticsNotes.h"
#include "Words.h"
#include "WordsQt.h"

#include "Platform.h"

#include <array>

namespace {

QString Bits(std::int64_t n) {
    return FromUtf8(Words::Bits(n));
}

QString Bytes(std::int64_t n) {
    return FromUtf8(Words::Bytes(n));
}

// A note stands only while it has something to say, so that an empty one takes no line.
void SetNote(QLabel* label, const std::string& note) {
    label->setText(FromUtf8(note));
    label->setVisible(!note.empty());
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
    for (QLabel* note : {LabelVelkost, LabelJedinaHodnota, LabelZvysok}) {
        SetNote(note, std::string());
    }
}

void TStatisticsPanel::Show(const HuffUnit::TStatistics& s) {
    LabelBajtyV->setText(Bytes(s.TextBytes));
    LabelHodnotyV->setText(SlovakNumber(s.DistinctBytes));
    LabelBityV->setText(Bits(s.Bits));
    LabelSuborV->setText(
        tr("%1: hlavička %2, dáta %3")
            .arg(Bytes(s.FileBytes), SlovakNumber(s.HeaderBytes), SlovakNumber(s.DataBytes)));
    LabelEntropiaV->setText(tr("%1 (spolu %2)")
                                .arg(FromUtf8(Words::BitsPerByte(s.EntropyPerByte, 3)),
                                     FromUtf8(Words::DecimalBits(s.EntropyBits, 2))));
    LabelPriemerV->setText(FromUtf8(Words::BitsPerByte(s.AverageCodeLength, 3)));
    LabelUcinnostV->setText(tr("%1 %").arg(FromUtf8(Words::Decimal(100 * s.Efficiency, 2))));
    LabelPevnaV->setText(
        tr("%1 na bajt, spolu %2").arg(Bits(s.FixedLength), Bits(s.FixedLengthBits)));
    LabelOsemV->setText(Bits(s.PlainBits));
    LabelUcebnicaV->setText(tr("%1 (tento kód: %2)").arg(Bits(s.TextbookBits), Bits(s.CodedBits)));
    LabelRozdiel->setText(FromUtf8(Words::TextbookComparison(s)));
    SetNote(LabelVelkost, Words::FileSizeNote(s));
    SetNote(LabelJedinaHodnota, Words::LoneSymbolNote(s));
    SetNote(LabelZvysok, Words::RemainderNote(s));
}
