/*
 * Writes the figures of one coding into the labels of a group box, or dashes when there is no
 * coding. Show formats each number through the word helpers and puts it straight into its label.
 * The comparisons with other constructions come from a table that Show and Clear both walk, so the
 * two agree on which labels belong to it. The panel keeps no copy of the statistics: each call
 * overwrites all that the one before it wrote.
 */
#include "StatisticsPanel.h"
#include "CodeSentences.h"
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

// A construction the panel measures this program's code against: the label of its figure,
// made from the construction, and the label of the sentence comparing the two, if it has one.
struct TYardstick {
    HuffUnit::TConstructionKind Kind;
    // A pointer to a member, not to a label, because the table exists before any panel does;
    // this->*y.Value picks the label of the panel at hand.
    QLabel* Ui::TStatisticsPanel::*Value;
    QString (*Figure)(const HuffUnit::TConstruction& made, const HuffUnit::TStatistics& s);
    QLabel* Ui::TStatisticsPanel::*Note;
    std::string (*Sentence)(const HuffUnit::TStatistics& s);
};

// Note and Sentence must be null together, since the loops test Note alone before they call
// Sentence.
const std::array<TYardstick, 2> kYardsticks{{
    {HuffUnit::TConstructionKind::Fixed, &Ui::TStatisticsPanel::LabelPevnaV,
     [](const HuffUnit::TConstruction& made, const HuffUnit::TStatistics&) {
         return TStatisticsPanel::tr("%1 na bajt, spolu %2")
             .arg(Bits(made.LargestLength), Bits(made.TotalBits));
     },
     nullptr, nullptr},
    {HuffUnit::TConstructionKind::Textbook, &Ui::TStatisticsPanel::LabelUcebnicaV,
     [](const HuffUnit::TConstruction& made, const HuffUnit::TStatistics& s) {
         return TStatisticsPanel::tr("%1 (tento kód: %2)")
             .arg(Bits(made.TotalBits), Bits(s.CodedBits));
     },
     &Ui::TStatisticsPanel::LabelRozdiel, &Words::TextbookComparison},
}};

} // namespace

TStatisticsPanel::TStatisticsPanel(QWidget* parent) : QGroupBox(parent) {
    // Makes the labels that Show and Clear write to, so it has to run before either.
    setupUi(this);
}

void TStatisticsPanel::Clear() {
    const std::array<QLabel*, 8> values{LabelBajtyV,    LabelHodnotyV, LabelBityV,     LabelSuborV,
                                        LabelEntropiaV, LabelPriemerV, LabelUcinnostV, LabelOsemV};
    for (QLabel* value : values) {
        value->setText(QStringLiteral("–"));
    }
    for (const TYardstick& y : kYardsticks) {
        (this->*y.Value)->setText(QStringLiteral("–"));
        // The fixed-length entry has no sentence, and its null member pointer must not be
        // followed.
        if (y.Note) {
            (this->*y.Note)->clear();
        }
    }
    for (QLabel* note : {LabelVelkost, LabelJedinaHodnota, LabelZvysok}) {
        SetNote(note, std::string());
    }
    LabelKraftV->setText(QStringLiteral("–"));
    // Emptied but left visible, unlike the notes above, which SetNote hides.
    LabelKraftVeta->clear();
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
    // Efficiency is a fraction of one: 0.985 is shown as "98,50 %".
    LabelUcinnostV->setText(tr("%1 %").arg(FromUtf8(Words::Decimal(100 * s.Efficiency, 2))));
    LabelOsemV->setText(Bits(s.PlainBits));
    // Each entry finds its construction by kind. Figure gets the statistics too, because the
    // textbook figure also quotes this code's own total.
    for (const TYardstick& y : kYardsticks) {
        (this->*y.Value)->setText(y.Figure(HuffUnit::FindConstruction(s.Constructions, y.Kind), s));
        if (y.Note) {
            (this->*y.Note)->setText(FromUtf8(y.Sentence(s)));
        }
    }
    SetNote(LabelVelkost, Words::FileSizeNote(s));
    SetNote(LabelJedinaHodnota, Words::LoneSymbolNote(s));
    SetNote(LabelZvysok, Words::RemainderNote(s));
    LabelKraftV->setText(tr("%1 (%2)").arg(FromUtf8(Words::KraftFraction(s.Kraft)),
                                           FromUtf8(Words::Decimal(s.Kraft.Value, 4))));
    LabelKraftVeta->setText(FromUtf8(Words::KraftSentence(s.Kraft)));
}
