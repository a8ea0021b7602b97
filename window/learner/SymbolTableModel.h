// SymbolTableModel: the rows of the tree window's table of symbols, one per byte value that
// occurs or has a code, in ascending order of byte value. A view shows it through a
// QSortFilterProxyModel sorting by SortRole, so that the columns of numbers sort as numbers,
// whatever their text ("1 234", "45,45 %", "–").
#pragma once

#include "ShownConstructions.h"
#include "Statistics.h"

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class TSymbolTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum TColumn {
        ColumnByte,
        ColumnName,
        ColumnCount,
        ColumnShare,
        ColumnCode,
        ColumnLength,
        // Then a column of code lengths for each construction of kLengthColumns, in its order.
        ColumnConstructions,
        ColumnTextbookLength = ColumnConstructions,
        ColumnTotal = ColumnConstructions + static_cast<int>(kLengthColumns.size())
    };
    // What a cell sorts by: a number in the columns of numbers, the text in the others.
    static constexpr int SortRole = Qt::UserRole;
    // The byte value of the row, in every column.
    static constexpr int SymbolRole = Qt::UserRole + 1;

    // The tooltip of a symbol's name, asked for only when it is shown.
    using TDescribe = std::function<QString(std::uint8_t symbol)>;

    explicit TSymbolTableModel(QObject* parent = nullptr);

    // Shows symbols (ComputeStatistics's table), of a text of textBytes bytes.
    void SetSymbols(std::vector<HuffUnit::TSymbolStats> symbols, std::int64_t textBytes,
                    TDescribe describe);
    // The row of a byte value, -1 for one that is not in the table.
    int RowOf(int symbol) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // part of whole as a percentage with two decimals, "45,45 %"; 0 of nothing is "0,00 %".
    static QString Percent(std::int64_t part, std::int64_t whole);

private:
    QString Text(const HuffUnit::TSymbolStats& symbol, int column) const;

    std::vector<HuffUnit::TSymbolStats> FSymbols;
    std::int64_t FTextBytes = 0;
    // Every cell's text, made once a fill: the view and its header ask for each many times
    // (sizing the columns alone asks for every cell).
    std::vector<std::array<QString, ColumnTotal>> FTexts;
    TDescribe FDescribe;
};
