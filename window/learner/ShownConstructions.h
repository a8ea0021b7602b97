// ShownConstructions: which constructions of the engine's list the tree window sets beside this
// program's code outside the page that compares them all, so that showing one more is one entry
// here and the views find everything else by its kind.
#pragma once

#include "Constructions.h"

#include <QtGlobal>

#include <array>

// A column of the symbol table holding every symbol's code length in a construction.
struct TLengthColumn {
    HuffUnit::TConstructionKind Kind;
    const char* Heading; // translated in the context of TSymbolTableModel
};

inline constexpr std::array<TLengthColumn, 1> kLengthColumns{{
    {HuffUnit::TConstructionKind::Textbook,
     QT_TRANSLATE_NOOP("TSymbolTableModel", "Učebnicová dĺžka")},
}};
