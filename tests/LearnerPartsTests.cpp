// Tests of the parts the learner's pages are made of, each on its own, on the offscreen
// platform: the step timeline driven through its buttons, keys and slider on a bare page, and
// the symbol table's model read through the sort proxy the tree window shows it with.
#include "StepTimeline.h"
#include "SymbolTableModel.h"
#include "Words.h"
#include "WordsQt.h"

#include "HuffUnit.h"
#include "Statistics.h"

#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QSortFilterProxyModel>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

namespace {

// A page with the timeline's controls, as a player lays them out.
struct TPage {
    QWidget Widget;
    QPushButton* First = new QPushButton(QStringLiteral("first"), &Widget);
    QPushButton* Back = new QPushButton(QStringLiteral("back"), &Widget);
    QPushButton* Forward = new QPushButton(QStringLiteral("forward"), &Widget);
    QPushButton* Last = new QPushButton(QStringLiteral("last"), &Widget);
    QPushButton* Play = new QPushButton(QStringLiteral("play"), &Widget);
    QComboBox* Speed = new QComboBox(&Widget);
    QSlider* Slider = new QSlider(Qt::Horizontal, &Widget);
    // Something to hold the keyboard that is none of the controls.
    QWidget* Elsewhere = new QWidget(&Widget);
    std::vector<std::size_t> Shown;
    std::unique_ptr<TStepTimeline> Timeline;

    explicit TPage(bool withSlider = true) {
        auto* layout = new QVBoxLayout(&Widget);
        for (QWidget* control : std::initializer_list<QWidget*>{First, Back, Forward, Last, Play,
                                                                Speed, Slider, Elsewhere}) {
            layout->addWidget(control);
        }
        Elsewhere->setFocusPolicy(Qt::StrongFocus);
        Speed->addItems({"slowest", "slow", "middle", "fast", "fastest"});
        Timeline = std::make_unique<TStepTimeline>(
            &Widget,
            TStepTimeline::TControls{First, Back, Forward, Last, Play, Speed,
                                     withSlider ? Slider : nullptr},
            [this](std::size_t position) { Shown.push_back(position); });
    }

    // Shown, with the keyboard away from every control.
    bool ShowAndFocusElsewhere() {
        Widget.show();
        Widget.activateWindow();
        Elsewhere->setFocus();
        return QTest::qWaitForWindowActive(&Widget);
    }

    QString Enabled() const {
        QString flags;
        for (const QWidget* control :
             std::initializer_list<const QWidget*>{First, Back, Forward, Last, Play, Slider}) {
            flags += control->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        }
        return flags;
    }
};

HuffUnit::TStatistics StatisticsOf(const std::string& text) {
    const HuffUnit::THuffK coding = HuffUnit::HuffmanEncode(text);
    HuffUnit::TFrequencies counts{};
    HuffUnit::CountFrequencies(text, counts);
    return HuffUnit::ComputeStatistics(counts, coding.Codes,
                                       static_cast<std::int64_t>(coding.Bits.size()));
}

// A column of a model top to bottom, as shown.
QStringList Column(const QAbstractItemModel& model, int column) {
    QStringList cells;
    for (int row = 0; row < model.rowCount(); ++row) {
        cells << model.index(row, column).data().toString();
    }
    return cells;
}

} // namespace

class LearnerPartsTests : public QObject {
    Q_OBJECT

private slots:
    // -----------------------------------------------------------------------------------------
    // The step timeline

    // Each control is enabled where it leads somewhere: first, back, forward, last, play and
    // the slider.
    void theControlsLeadOnlyWhereThereIsAStep_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("enabled");
        QTest::newRow("no steps") << 0 << 0 << QStringLiteral("000000");
        QTest::newRow("at the start") << 3 << 0 << QStringLiteral("001111");
        QTest::newRow("in the middle") << 3 << 1 << QStringLiteral("111111");
        QTest::newRow("at the end") << 3 << 3 << QStringLiteral("110011");
        QTest::newRow("past the end is the end") << 3 << 7 << QStringLiteral("110011");
    }

    void theControlsLeadOnlyWhereThereIsAStep() {
        QFETCH(int, count);
        QFETCH(int, position);
        QFETCH(QString, enabled);
        TPage page;
        page.Timeline->SetCount(static_cast<std::size_t>(count));
        page.Timeline->ShowPosition(static_cast<std::size_t>(position));
        QCOMPARE(page.Enabled(), enabled);
        QCOMPARE(page.Timeline->Position(), static_cast<std::size_t>(std::min(position, count)));
        QCOMPARE(page.Shown, std::vector<std::size_t>{page.Timeline->Position()});
        QCOMPARE(page.Slider->maximum(), count);
        QCOMPARE(page.Slider->value(), int(page.Timeline->Position()));
    }

    // The buttons and their keys go the same way, by the page's own steps where it has them.
    void buttonsAndKeysStepThroughTheTimeline_data() {
        QTest::addColumn<bool>("byKeys");
        QTest::addColumn<bool>("byTwos");
        QTest::addColumn<std::vector<std::size_t>>("shown");
        // End, Left, Left, Home, Right, Right, and Left at the start, which leads nowhere.
        QTest::newRow("buttons, one at a time")
            << false << false << std::vector<std::size_t>{5, 4, 3, 0, 1, 2};
        QTest::newRow("keys, one at a time")
            << true << false << std::vector<std::size_t>{5, 4, 3, 0, 1, 2};
        QTest::newRow("keys, by the page's steps of two")
            << true << true << std::vector<std::size_t>{5, 3, 1, 0, 2, 4};
    }

    void buttonsAndKeysStepThroughTheTimeline() {
        QFETCH(bool, byKeys);
        QFETCH(bool, byTwos);
        QFETCH(std::vector<std::size_t>, shown);
        TPage page;
        if (byTwos) {
            page.Timeline->SetStepping(
                [](std::size_t p) { return std::min<std::size_t>(p + 2, 5); },
                [](std::size_t p) { return p >= 2 ? p - 2 : 0; });
        }
        page.Timeline->SetCount(5);
        page.Timeline->ShowPosition(0);
        QVERIFY(page.ShowAndFocusElsewhere());
        page.Shown.clear();
        const auto press = [&page, byKeys](QPushButton* button, Qt::Key key) {
            if (byKeys) {
                QTest::keyClick(page.Elsewhere, key);
            } else {
                QTest::mouseClick(button, Qt::LeftButton);
            }
        };
        press(page.Last, Qt::Key_End);
        press(page.Back, Qt::Key_Left);
        press(page.Back, Qt::Key_Left);
        press(page.First, Qt::Key_Home);
        press(page.Back, Qt::Key_Left);
        press(page.Forward, Qt::Key_Right);
        press(page.Forward, Qt::Key_Right);
        QCOMPARE(page.Shown, shown);
    }

    // Playing steps to the end and stops there; playing again from the end starts over; any
    // move of the user's pauses it.
    void playsToTheEndAndStartsOverFromIt() {
        TPage page;
        page.Speed->setCurrentIndex(page.Speed->count() - 1);
        page.Timeline->SetCount(3);
        page.Timeline->ShowPosition(1);
        QVERIFY(page.ShowAndFocusElsewhere());
        QCOMPARE(page.Play->text(), QStringLiteral("Prehrať"));
        QTest::keyClick(page.Elsewhere, Qt::Key_Space);
        QVERIFY(page.Timeline->Playing());
        QCOMPARE(page.Play->text(), QStringLiteral("Pozastaviť"));
        QTRY_VERIFY(!page.Timeline->Playing());
        QCOMPARE(page.Timeline->Position(), std::size_t{3});
        QCOMPARE(page.Shown, (std::vector<std::size_t>{1, 2, 3}));
        QCOMPARE(page.Play->text(), QStringLiteral("Prehrať"));

        page.Shown.clear();
        QTest::mouseClick(page.Play, Qt::LeftButton);
        QCOMPARE(page.Shown, std::vector<std::size_t>{0});
        QVERIFY(page.Timeline->Playing());
        QTest::mouseClick(page.Forward, Qt::LeftButton);
        QVERIFY(!page.Timeline->Playing());
        QCOMPARE(page.Timeline->Position(), std::size_t{1});
        QCOMPARE(page.Play->text(), QStringLiteral("Prehrať"));
    }

    void playingWithoutStepsDoesNothing() {
        TPage page;
        page.Timeline->ShowPosition(0);
        page.Shown.clear();
        page.Play->setEnabled(true);
        QTest::mouseClick(page.Play, Qt::LeftButton);
        QVERIFY(!page.Timeline->Playing());
        QVERIFY(page.Shown.empty());
    }

    // Each entry of the speed box, slowest first; a box with none chosen plays at the slowest.
    void theSpeedBoxSetsThePause_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("milliseconds");
        QTest::newRow("1 step in 2 seconds") << 0 << 2000;
        QTest::newRow("1 step a second") << 1 << 1000;
        QTest::newRow("2 steps a second") << 2 << 500;
        QTest::newRow("4 steps a second") << 3 << 250;
        QTest::newRow("10 steps a second") << 4 << 100;
        QTest::newRow("none chosen") << -1 << 2000;
    }

    void theSpeedBoxSetsThePause() {
        QFETCH(int, index);
        QFETCH(int, milliseconds);
        TPage page;
        page.Speed->setCurrentIndex(2);
        page.Speed->setCurrentIndex(index);
        QCOMPARE(page.Timeline->StepMilliseconds(), milliseconds);
    }

    // Taking hold of the slider pauses; moving it shows where it is.
    void theSliderPausesAndJumps() {
        TPage page;
        page.Speed->setCurrentIndex(0);
        page.Timeline->SetCount(8);
        page.Timeline->ShowPosition(0);
        QTest::mouseClick(page.Play, Qt::LeftButton);
        QVERIFY(page.Timeline->Playing());
        emit page.Slider->sliderPressed();
        QVERIFY(!page.Timeline->Playing());
        page.Shown.clear();
        page.Slider->setValue(6);
        QCOMPARE(page.Timeline->Position(), std::size_t{6});
        QCOMPARE(page.Shown, std::vector<std::size_t>{6});
        // The timeline's own moves of the slider show nothing twice.
        page.Shown.clear();
        QTest::mouseClick(page.Forward, Qt::LeftButton);
        QCOMPARE(page.Slider->value(), 7);
        QCOMPARE(page.Shown, std::vector<std::size_t>{7});
    }

    // A timeline without a slider works the same.
    void aPageWithoutASliderSteps() {
        TPage page(false);
        page.Timeline->SetCount(2);
        page.Timeline->ShowPosition(0);
        QTest::mouseClick(page.Forward, Qt::LeftButton);
        QTest::mouseClick(page.Forward, Qt::LeftButton);
        QCOMPARE(page.Timeline->Position(), std::size_t{2});
        QCOMPARE(page.Slider->value(), 0);
    }

    // A new count pauses and keeps the position within it.
    void aNewCountPauses() {
        TPage page;
        page.Speed->setCurrentIndex(0);
        page.Timeline->SetCount(9);
        page.Timeline->ShowPosition(8);
        QTest::mouseClick(page.Back, Qt::LeftButton);
        QTest::mouseClick(page.Play, Qt::LeftButton);
        QVERIFY(page.Timeline->Playing());
        page.Timeline->SetCount(4);
        QVERIFY(!page.Timeline->Playing());
        QCOMPARE(page.Timeline->Position(), std::size_t{4});
        QCOMPARE(page.Slider->maximum(), 4);
    }

    // -----------------------------------------------------------------------------------------
    // The symbol table's model

    void showsEachSymbolAsTheTableWritesIt() {
        TSymbolTableModel model;
        model.SetSymbols(StatisticsOf("abracadabra\n").Symbols, 12, {});
        QCOMPARE(model.rowCount(), 6);
        QStringList headings;
        for (int column = 0; column < model.columnCount(); ++column) {
            headings << model.headerData(column, Qt::Horizontal).toString();
        }
        QCOMPARE(headings, QStringList({"Bajt", "Znak", "Početnosť", "Podiel", "Kód", "Dĺžka kódu",
                                        "Učebnicová dĺžka"}));
        QCOMPARE(Column(model, TSymbolTableModel::ColumnByte),
                 QStringList({"10", "97", "98", "99", "100", "114"}));
        QCOMPARE(Column(model, TSymbolTableModel::ColumnName).first(), QStringLiteral("LF"));
        QCOMPARE(Column(model, TSymbolTableModel::ColumnShare),
                 QStringList({"8,33 %", "41,67 %", "16,67 %", "8,33 %", "8,33 %", "16,67 %"}));
        QCOMPARE(model.index(1, TSymbolTableModel::ColumnCount).data(Qt::TextAlignmentRole),
                 QVariant(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(model.index(1, TSymbolTableModel::ColumnCode).data(Qt::TextAlignmentRole),
                 QVariant());
        QCOMPARE(model.RowOf('c'), 3);
        QCOMPARE(model.RowOf('z'), -1);
    }

    // A code read from a file shows what cannot be shown as it is by name; a byte with a code
    // that does not occur has no textbook length.
    void aFilesTableShowsItsCodesByName() {
        HuffUnit::TFrequencies counts{};
        counts['a'] = 2;
        HuffUnit::TAString codes;
        codes['a'] = "0";
        codes['b'] = std::string("1\x01 ", 3);
        TSymbolTableModel model;
        model.SetSymbols(HuffUnit::ComputeStatistics(counts, codes, 2).Symbols, 2, {});
        QCOMPARE(Column(model, TSymbolTableModel::ColumnCode), QStringList({"0", "1[0x01][SP]"}));
        QCOMPARE(Column(model, TSymbolTableModel::ColumnTextbookLength), QStringList({"1", "–"}));
    }

    // Each construction's column holds that construction's code lengths: on a text whose
    // textbook code is shorter than this program's, its column is not this program's lengths.
    void eachConstructionColumnHoldsItsOwnLengths() {
        const HuffUnit::TStatistics s = StatisticsOf("ccbacfce");
        TSymbolTableModel model;
        model.SetSymbols(s.Symbols, s.TextBytes, {});
        for (std::size_t i = 0; i < kLengthColumns.size(); ++i) {
            const HuffUnit::TConstruction& made =
                HuffUnit::FindConstruction(s.Constructions, kLengthColumns[i].Kind);
            QStringList lengths;
            for (const HuffUnit::TSymbolStats& row : s.Symbols) {
                lengths << QString::number(made.Codes[row.Symbol].size());
            }
            const int column = TSymbolTableModel::ColumnConstructions + static_cast<int>(i);
            QCOMPARE(Column(model, column), lengths);
        }
        QVERIFY(Column(model, TSymbolTableModel::ColumnLength) !=
                Column(model, TSymbolTableModel::ColumnTextbookLength));
    }

    // Sorted through the proxy, the columns of numbers sort as numbers, not as their texts
    // ("1 000" after "9", "–" as 0), and the others by their texts.
    void sortsNumbersAsNumbers_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<Qt::SortOrder>("order");
        QTest::addColumn<QStringList>("bytes");
        QTest::newRow("byte, descending")
            << int(TSymbolTableModel::ColumnByte) << Qt::DescendingOrder
            << QStringList{"122", "99", "98", "97", "10"};
        QTest::newRow("count with grouped digits")
            << int(TSymbolTableModel::ColumnCount) << Qt::AscendingOrder
            << QStringList{"122", "10", "98", "99", "97"};
        QTest::newRow("share") << int(TSymbolTableModel::ColumnShare) << Qt::DescendingOrder
                               << QStringList{"97", "99", "98", "10", "122"};
        QTest::newRow("textbook length, none first")
            << int(TSymbolTableModel::ColumnTextbookLength) << Qt::AscendingOrder
            << QStringList{"122", "97", "99", "10", "98"};
        QTest::newRow("name, as text") << int(TSymbolTableModel::ColumnName) << Qt::AscendingOrder
                                       << QStringList{"10", "97", "98", "99", "122"};
    }

    void sortsNumbersAsNumbers() {
        QFETCH(int, column);
        QFETCH(Qt::SortOrder, order);
        QFETCH(QStringList, bytes);
        HuffUnit::TFrequencies counts{};
        counts['\n'] = 2;
        counts['a'] = 1000;
        counts['b'] = 9;
        counts['c'] = 10;
        HuffUnit::TAString codes = HuffUnit::HuffmanEncode("").Codes;
        codes['\n'] = "000";
        codes['a'] = "1";
        codes['b'] = "001";
        codes['c'] = "01";
        // A code for a byte that does not occur.
        codes['z'] = "0000";
        TSymbolTableModel model;
        model.SetSymbols(HuffUnit::ComputeStatistics(counts, codes, 1000 + 27 + 20 + 6).Symbols,
                         1021, {});
        QSortFilterProxyModel sorted;
        sorted.setSourceModel(&model);
        sorted.setSortRole(TSymbolTableModel::SortRole);
        sorted.sort(column, order);
        QCOMPARE(Column(sorted, TSymbolTableModel::ColumnByte), bytes);
        QCOMPARE(sorted.index(bytes.indexOf("97"), TSymbolTableModel::ColumnCount).data(),
                 QVariant(SlovakNumber(1000)));
    }

    // The tooltip of a symbol's name is asked for when it is shown, and only for the name.
    void describesASymbolOnlyWhenAsked() {
        TSymbolTableModel model;
        std::vector<int> asked;
        model.SetSymbols(StatisticsOf("ab").Symbols, 2, [&asked](std::uint8_t symbol) {
            asked.push_back(symbol);
            return QStringLiteral("about %1").arg(symbol);
        });
        QVERIFY(asked.empty());
        QCOMPARE(model.index(1, TSymbolTableModel::ColumnName).data(Qt::ToolTipRole),
                 QVariant(QStringLiteral("about 98")));
        QCOMPARE(model.index(1, TSymbolTableModel::ColumnCode).data(Qt::ToolTipRole), QVariant());
        QCOMPARE(asked, std::vector<int>{'b'});
    }
};

QTEST_MAIN(LearnerPartsTests)
#include "LearnerPartsTests.moc"
