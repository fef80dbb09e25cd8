/*
 * Fills a data folder with the catalogue's tables. Those in kWrittenOut take their rows straight
 * from the samples; the others get rows that are prepared in code and then written. The models are
 * read once and serve both their own table and the ratings, so the two agree.
 */
#include "sample/product_catalogue.h"

#include "geometry/inch_fractions.h"
#include "sample/catalogue_rows.h"
#include "sample/text_table.h"
#include "schema/glass_tables.h"
#include "schema/kxwin.h"
#include "schema/materials.h"
#include "schema/option_tables.h"
#include "schema/price_book.h"
#include "schema/price_tables.h"
#include "schema/size_tables.h"

namespace rvde::sample {
namespace {

// clang-format off
constexpr const TableDefinition* kWrittenOut[] = {
    &rvcallout::table, &kxmma::table, &rvminsize::table, &rvbayworks::table, &rvglmax::table,
    &ztstkglass::table, &rvcolors::table, &rvgrid::table, &rvgridpattn::table, &rvaccy::table,
    &rvdoorlite::table, &rvoptpack::table, &rvdealopt::table, &promotrack::table, &pricebook::kxmprstd,
    &kxmprspec::table, &rvprtbar::table, &rvglassadj::table, &rvglassred::table, &rvcstscrpt::table,
    &pricebook::kxmprashmedow, &pricebook::kxmprashmedow15140, &kxmprigosf::table, &rvcstscrpt::table15140,
    &kxgla::table, &ztstkpds::table,
};
// clang-format on

std::vector<Row> fractionRows() {
  const Layout layout = kxfra::table.layout();
  // Taken from the program's own fractions instead of a sample text, so the table cannot differ
  // from them.
  const InchFractions shipped = InchFractions::shipped();
  std::vector<Row> rows;
  for (const InchFraction& fraction : shipped.rows()) {
    Row& row = rows.emplace_back(layout);
    row.set(kxfra::ffrac, fraction.value);
    row.set(kxfra::ffracstr, fraction.text);
    row.set(kxfra::f16point, fraction.isSixteenth);
  }
  return rows;
}

}  // namespace

void addProductCatalogue(const std::filesystem::path& dataDirectory) {
  for (const TableDefinition* definition : kWrittenOut) writeSampleTable(dataDirectory, *definition);

  const std::vector<Row> models = sampleRows(kxwin::table);
  writeTable(dataDirectory, kxwin::table, models);
  writeTable(dataDirectory, kxnfrc::table, ratingRows(models));
  writeTable(dataDirectory, kxfra::table, fractionRows());
  // Both calls return rows in igagrid's layout, so igagrid3 must go on accepting those fields.
  writeTable(dataDirectory, igagrid::table, glassGridRows(2));
  writeTable(dataDirectory, igagrid3::table, glassGridRows(3));

  // The three books share the same formulas and kxmprmcn's layout. A unit at 100 white in the
  // first costs 125 in the second and 150 in the third, while its options cost the same in all.
  writeTable(dataDirectory, pricebook::kxmprmcn, priceBookRows({}));
  writeTable(dataDirectory, pricebook::s1mprmcn, priceBookRows({.markup = 1.25, .largestTripleGlazed = 30}));
  writeTable(dataDirectory, pricebook::p1mprmcn, priceBookRows({.markup = 1.5, .largestTripleGlazed = 30}));
}

}  // namespace rvde::sample
