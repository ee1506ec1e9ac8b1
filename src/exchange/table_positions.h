#pragma once

#include <cstddef>

#include "exchange/exchange_file.h"

namespace qx {

// Heights in the area table, by row index (subtotal rows count like figure rows).  A subtotal
// row stands on the line of the row before it, so every layer ends with an empty line.
double FigureLineY(const CExchangeFile& exchange, std::size_t rowIndex);
double SubtotalLineY(const CExchangeFile& exchange, std::size_t rowIndex);
double RuleY(const CExchangeFile& exchange, std::size_t rowIndex);
double TableBottomY(const CExchangeFile& exchange);

}  // namespace qx
