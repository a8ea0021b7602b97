/*
 * Serves a table of byte values and their codes to Qt's views. SetSymbols takes all the rows at
 * once, formats every cell into a cache and resets the model; data then answers from the cache for
 * display and mostly from the raw numbers for sorting. The columns before ColumnConstructions are
 * fixed. Those from it on come from kLengthColumns, and their heading, text and sort value all
 * find the entry by subtracting ColumnConstructions from the column number.
 */
#include "SymbolTableModel.h"
#include "Words.h"
#include "WordsQt.h"

#include "ByteNames.h"
#include "Platform.h"

#include <QCoreApplication>

#include <array>

namespace {

// Indexed by column, so the order has to follow TColumn. One heading too few would still compile
// and leave a null pointer at the end.
constexpr std::array<const char*, TSymbolTableModel::ColumnConstructions> kHeadings{
    QT_TRANSLATE_NOOP("TSymbolTableModel", "Bajt"),
    QT_TRANSLATE_NOOP("TSymbolTableModel", "Znak"),
    QT_TRANSLATE_NOOP("TSymbolTableModel", "Početnosť"),
    QT_TRANSLATE_NOOP("TSymbolTableModel", "Podiel"),
    QT_TRANSLATE_NOOP("TSymbolTableModel", "Kód"),
    QT_TRANSLATE_NOOP("TSymbolTableModel", "Dĺžka kódu"),
};

// The length of symbol's code in the construction of a column from ColumnConstructions on.
std::int32_t ConstructionLength(const HuffUnit::TSymbolStats& symbol, int column) {
    // Column 6 is ColumnConstructions, so it reads entry 0, the textbook lengths. The caller must
    // pass a column from there up to ColumnTotal - 1, as nothing is checked here.
    const TLengthColumn& shown =
        kLengthColumns[static_cast<std::size_t>(column - TSymbolTableModel::ColumnConstructions)];
    return symbol.Lengths[HuffUnit::ConstructionIndex(shown.Kind)];
}

// Decides the alignment only: a code is made of digits but reads from its left end, so it counts
// as text.
bool IsNumberColumn(int column) {
    return column != TSymbolTableModel::ColumnName && column != TSymbolTableModel::ColumnCode;
}

} // namespace

TSymbolTableModel::TSymbolTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void TSymbolTableModel::SetSymbols(std::vector<HuffUnit::TSymbolStats> symbols,
                                   std::int64_t textBytes, TDescribe describe) {
    // Views and proxies must hear of the reset before the rows change, and may ask for data again
    // only after endResetModel, when the texts are complete.
    beginResetModel();
    FSymbols = std::move(symbols);
    // Has to be set before the loop below, because Text divides by it for the share column.
    FTextBytes = textBytes;
    FDescribe = std::move(describe);
    FTexts.assign(FSymbols.size(), {});
    for (std::size_t row = 0; row < FSymbols.size(); ++row) {
        for (int column = 0; column < ColumnTotal; ++column) {
            FTexts[row][static_cast<std::size_t>(column)] = Text(FSymbols[row], column);
        }
    }
    endResetModel();
}

// The row is this model's own; behind a sorting proxy it has to be mapped before a view can use
// it.
int TSymbolTableModel::RowOf(int symbol) const {
    for (std::size_t row = 0; row < FSymbols.size(); ++row) {
        if (FSymbols[row].Symbol == symbol) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

int TSymbolTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and the cells of a table have no children.
    return parent.isValid() ? 0 : static_cast<int>(FSymbols.size());
}

int TSymbolTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnTotal;
}

QString TSymbolTableModel::Text(const HuffUnit::TSymbolStats& symbol, int column) const {
    switch (column) {
    case ColumnByte:
        return QString::number(symbol.Symbol);
    case ColumnName:
        return FromUtf8(HuffUnit::ByteName(symbol.Symbol));
    case ColumnCount:
        return SlovakNumber(symbol.Count);
    case ColumnShare:
        return Percent(symbol.Count, FTextBytes);
    case ColumnCode:
        return FromUtf8(HuffUnit::ShownCode(symbol.Code));
    case ColumnLength:
        return QString::number(symbol.CodeLength);
    default:
        break;
    }
    if (column >= ColumnConstructions && column < ColumnTotal) {
        // A code read from a file may give a byte that does not occur, which the other
        // constructions have no length for.
        const std::int32_t length = ConstructionLength(symbol, column);
        return length > 0 ? QString::number(length) : QStringLiteral("–");
    }
    return QString();
}

QVariant TSymbolTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnTotal) {
        return QVariant();
    }
    const HuffUnit::TSymbolStats& symbol = FSymbols[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return FTexts[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(column)];
    case SymbolRole:
        return symbol.Symbol;
    case Qt::TextAlignmentRole:
        return IsNumberColumn(column) ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    case Qt::ToolTipRole:
        // An empty FDescribe gives no tooltip; calling it would throw.
        return column == ColumnName && FDescribe ? QVariant(FDescribe(symbol.Symbol)) : QVariant();
    // Numbers go out as double, so that 9 sorts before 10, which as text would come first.
    case SortRole:
        switch (column) {
        case ColumnByte:
            return static_cast<double>(symbol.Symbol);
        case ColumnCount:
            return static_cast<double>(symbol.Count);
        case ColumnShare:
            // The unrounded share, so that two shares shown with the same two decimals still sort
            // apart.
            return symbol.Share;
        case ColumnLength:
            return static_cast<double>(symbol.CodeLength);
        default:
            if (column >= ColumnConstructions) {
                // A length shown as a dash sorts by its raw value, zero or less, and so comes
                // before the real lengths in ascending order.
                return static_cast<double>(ConstructionLength(symbol, column));
            }
            return FTexts[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(column)];
        }
    default:
        return QVariant();
    }
}

QVariant TSymbolTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headers and other roles are left to Qt, which numbers the rows from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ColumnTotal) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const char* heading =
        section < ColumnConstructions
            ? kHeadings[static_cast<std::size_t>(section)]
            : kLengthColumns[static_cast<std::size_t>(section - ColumnConstructions)].Heading;
    // Translated at each call, not cached as the cells are; the context must match the one in the
    // QT_TRANSLATE_NOOP marks.
    return QCoreApplication::translate("TSymbolTableModel", heading);
}

QString TSymbolTableModel::Percent(std::int64_t part, std::int64_t whole) {
    // Multiplied as double, so nothing is lost to integer division: 5 of 11 gives 45.4545 and is
    // shown as "45,45 %". The test keeps an empty text from dividing by zero.
    const double share =
        whole > 0 ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0;
    return tr("%1 %").arg(FromUtf8(Words::Decimal(share, 2)));
}
