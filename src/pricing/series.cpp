/*
 * Maps a product line and model to the row of one table that names the discount fields to use.
 * findSeries does the matching, by the start of the product line; seriesOf and pseudoDiscountOf
 * build on it, and each settles what an unknown product line gets. The rows are constants, so the
 * references and pointers handed out stay valid while the program runs.
 */
#include "pricing/series.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/text.h"
#include "schema/kxdlr.h"

namespace rvde {
namespace {

using Pseudo = PseudoDiscounts;

// The fields were named for earlier product lines: `f2000dis` is the discount of the 4000 series.
constexpr Series kSeries[] = {
    {"1000", "QARN1", "1000 QZ1", kxdlr::fqarn1dis, kxdlr::fqarn1who, &Pseudo::gpseudoqarn1dis},
    {"2000", "TEVR2", "2000 MRD", kxdlr::ftevkondis, kxdlr::ftevkonwho, &Pseudo::gpseudotevkondis},
    {"3000", "QARN3", "3000 QAR", kxdlr::ftevko4dis, kxdlr::ftevko4who, &Pseudo::gpseudotevko4dis},
    {"4000", "TEVR4", "4000 QMT", kxdlr::f2000dis, kxdlr::f2000who, &Pseudo::gpseudo2000dis},
    {"5000", "QARN5", "5000 QZ5", kxdlr::fqarn5dis, kxdlr::fqarn5who, &Pseudo::gpseudoqarn5dis},
    {"6000", "QARN6", "6000 QZ6", kxdlr::fqarn6dis, kxdlr::fqarn6who, &Pseudo::gpseudoqarn6dis},
    {"6800", "QARN6", "6000 QZ6", kxdlr::fqarn68dis, kxdlr::fqarn68who, &Pseudo::gpseudoqarn68dis},
    {"IGU", "IGU", "IGU", kxdlr::ftevko2dis, kxdlr::ftevko2who, &Pseudo::gpseudotevko2dis},
    {"", "", "", kxdlr::fsovradis, kxdlr::fsovrawho, &Pseudo::gpseudosovradis},
};

}  // namespace

Decimal Series::dealerValue(const Row& dealer) const {
  return dealer[wholesale] != 0 ? dealer[wholesale] : dealer[discount];
}

std::span<const Series> allSeries() {
  return kSeries;
}

const Series& seriesLabelled(std::string_view label) {
  // An empty label is valid and finds the Sovra row; only a label in no row throws.
  const Series* series = std::ranges::find(kSeries, label, &Series::label);
  if (series == std::end(kSeries)) throw std::invalid_argument("There is no series " + std::string(label));
  return *series;
}

const Series* findSeries(std::string_view productLine, std::string_view model) {
  for (const Series& series : kSeries) {
    // Every text begins with an empty one, so without the first test the Sovra row would match any
    // product line that got that far.
    if (series.productLine.empty() || !beginsWith(trimmedView(productLine), series.productLine)) continue;
    // The 6000 and 6800 rows share QARN6, so the loop stops at the 6000 row and the model decides:
    // 6831 gives 6800, 6310 gives 6000.
    const bool patioDoor = series.label == "6000" && beginsWith(model, "68");
    return patioDoor ? &seriesLabelled("6800") : &series;
  }
  return nullptr;
}

const Series& seriesOf(std::string_view productLine, std::string_view model) {
  const Series* series = findSeries(productLine, model);
  return series ? *series : seriesLabelled("IGU");
}

Decimal pseudoDiscountOf(const PseudoDiscounts& discounts, std::string_view productLine) {
  // The 6800 doors share that of the 6000 windows.
  const Series* series = findSeries(productLine, {});
  return series ? discounts.*series->pseudoDiscount : Decimal();
}

}  // namespace rvde
