// The words through Qt: with the window's translator installed, a catalogue loaded into Qt
// applies to every sentence of huffwords, the .qm that lrelease makes of the catalogue gives
// the same forms as the built-in one, and numbers stay grouped whichever answers.

#include "Sentences.h"
#include "Words.h"
#include "WordsQt.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// A pseudo-translation of the texts of huffwords: each wrapped in markers, in the form of n.
class TPseudoTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char*, int n) const override {
        const QByteArray c(context);
        if (c != "Words" && c != "FileAnatomy" && c != "BuildSteps") {
            return QString();
        }
        return QStringLiteral("⟦") + QString::fromUtf8(source) +
               (n >= 0 ? QStringLiteral("|%1").arg(n == 1 ? 1 : 5) : QString()) +
               QStringLiteral("⟧");
    }
};

const QString kSp = QStringLiteral("\u00A0");

} // namespace

class WordsQtTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallWordsTranslator(); }
    void cleanupTestCase() { Words::SetTranslator(nullptr); }

    // No catalogue loaded: the built-in one answers, with its plural forms.
    void withoutACatalogueTheBuiltInFormsHold() {
        QCOMPARE(QString::fromStdString(Words::Bits(1)), QStringLiteral("1 bit"));
        QCOMPARE(QString::fromStdString(Words::Bits(3)), QStringLiteral("3 bity"));
        QCOMPARE(QString::fromStdString(Words::Bytes(6972623)), QStringLiteral("6") + kSp +
                                                                    QStringLiteral("972") + kSp +
                                                                    QStringLiteral("623 bajtov"));
        QCOMPARE(QString::fromStdString(Words::FieldLabel(HuffUnit::TFieldKind::Padding)),
                 QStringLiteral("výplň"));
        QCOMPARE(SlovakNumber(1234567), QString::fromStdString(Words::Number(1234567)));
    }

    // The .qm lrelease makes of the catalogue gives what the built-in catalogue gives.
    void theQmGivesTheFormsOfTheBuiltInCatalogue() {
        QTranslator catalogue;
        QVERIFY(catalogue.load(QStringLiteral(HUFFKOD_WORDS_QM)));
        QCoreApplication::installTranslator(&catalogue);
        const struct {
            const char* Context;
            const char* Source;
        } texts[] = {
            {"Words", "%n bitov"},
            {"Words", "%n bajtov"},
            {"BuildSteps", "Na začiatku obsahuje zoznam početností %n znakov zoradených vzostupne "
                           "podľa početnosti (pri rovnakej početnosti je skôr znak s vyššou "
                           "hodnotou bajtu); les je zatiaľ prázdny."},
            {"DecodeSteps", "Koniec: bity %1 nedokončili žiaden kód, tento zvyšok sa zahodí."},
        };
        for (const auto& text : texts) {
            for (const int n : {0, 1, 2, 4, 5, 21, 1234}) {
                Words::SetTranslator(nullptr);
                const std::string builtIn = Words::Tr(text.Context, text.Source, nullptr, n);
                InstallWordsTranslator();
                QCOMPARE(QString::fromStdString(Words::Tr(text.Context, text.Source, nullptr, n)),
                         QString::fromStdString(builtIn));
            }
        }
        QCOMPARE(QString::fromStdString(Words::Bits(1234)),
                 QStringLiteral("1") + kSp + QStringLiteral("234 bitov"));
        QCoreApplication::removeTranslator(&catalogue);
    }

    // Any catalogue loaded into Qt applies: a pseudo-translation wraps every text, and a count
    // in it is still grouped.
    void aCatalogueLoadedIntoQtApplies() {
        TPseudoTranslator pseudo;
        QCoreApplication::installTranslator(&pseudo);
        QCOMPARE(QString::fromStdString(Words::Bits(1)), QStringLiteral("⟦1 bitov|1⟧"));
        QCOMPARE(QString::fromStdString(Words::Bits(6972623)), QStringLiteral("⟦6") + kSp +
                                                                   QStringLiteral("972") + kSp +
                                                                   QStringLiteral("623 bitov|5⟧"));
        QCOMPARE(QString::fromStdString(Words::DecimalBits(2.0909, 3)),
                 QStringLiteral("⟦2,091 bitu⟧"));
        HuffUnit::TFileAnatomy a;
        a.HeaderBytes = 32;
        a.DataBytes = 3;
        a.BitCount = 23;
        a.PaddingBits = 1;
        a.FileSize = 35;
        QCOMPARE(QString::fromStdString(Words::AnatomySummary(a)),
                 QStringLiteral("⟦Hlavička ⟦32 bajtov|5⟧, dáta ⟦3 bajtov|5⟧ (⟦23 bitov|5⟧), "
                                "výplň ⟦1 bitov|1⟧; súbor má spolu ⟦35 bajtov|5⟧.⟧"));
        QCoreApplication::removeTranslator(&pseudo);
        QCOMPARE(QString::fromStdString(Words::Bits(1)), QStringLiteral("1 bit"));
    }
};

QTEST_GUILESS_MAIN(WordsQtTests)
#include "WordsQtTests.moc"
