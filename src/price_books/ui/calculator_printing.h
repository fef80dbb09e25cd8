#pragma once

// The pricing calculator's figures on paper, on screen, and in files named after the order: Profit12345.pdf,
// .xls or .txt, in a folder that the user picks.

#include <string>
#include <string_view>

#include "platform/reports/report.h"
#include "platform/sheets/sheet.h"

namespace rvde {

class PricingCalculator;

/// "PRINTER", "SCREEN", "PDF", "EXCEL", "TEXT", or empty for none.
using CalculatorDestination = std::string;

/// The print options window. Cancel answers an empty destination.
CalculatorDestination comprintcalculator(const PricingCalculator& calculator);

/// Makes the output. A file that could not be written is named to the user, and nothing is opened.
void printcalculator(const PricingCalculator& calculator, std::string_view destination);

/// The rows in view under the window's caption, in the grid's columns, and the totals.
reports::Report calculatorReport(const PricingCalculator& calculator);

/// A PDF of the calculator holds no more than this many pages of its report.
inline constexpr size_t kMostPdfPages = 600;

/// The pages of a report that its PDF takes: the first `kMostPdfPages`.
reports::Report pdfPagesOf(reports::Report report);
std::string calculatorText(const PricingCalculator& calculator);

/// Every field of the rows in view, under a row of their names.
Sheet calculatorSheet(const PricingCalculator& calculator);

}  // namespace rvde
