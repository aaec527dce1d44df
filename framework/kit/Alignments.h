#pragma once

#include <Qt>

// The cell alignments the screens' grids share: amounts and counts to the
// right, codes and marks in the middle.
namespace framework::align
{
inline constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;
inline constexpr Qt::Alignment Centre = Qt::AlignCenter;
} // namespace framework::align
