/*
 * Sets up an order and price tables with small round numbers for the pricing tests, and checks
 * lists of cases against them. The constructor replaces the books, glass tables and cost scripts,
 * after which `line` and `unit` add windows to the order. `price` runs comcalcprice, which stores
 * the retail price and the breakdown text in the line, and `rows` splits that text at its carriage
 * returns. A line therefore has to be priced before its rows are read. Rows act as handles on
 * stored records, so a field set through one is seen by whoever reads the record next.
 */
#include "pricing_desk.h"

#include <gtest/gtest.h>

#include "platform/base/text.h"
#include "pricing/series.h"
#include "schema/kxwin.h"
#include "schema/price_book.h"
#include "schema/price_tables.h"
#include "session/settings.h"

namespace rvde {
namespace {

// Prices shared by every cell, so that a window's size picks the cell but does not change the book
// price.
const FieldValues kCell = {
    {"fprwh", 400},      {"fprad", 440},    {"fprbc", 500},   {"fprlo", 100},    {"fprperbow", 45},
    {"fprcustom", 150},  {"fprbmold", 70},  {"fprfoam", 5},   {"fpruvscr", 6},   {"fprlowe2", 30},
    {"fpr270ded", -12},  {"fprneat", 4},    {"fprpresv", 20}, {"fprtdgl", 90},   {"fprlelam", 200},
    {"fpri81le", 80},    {"fprsobc", 50},   {"fprtmpr", 120}, {"fpriltmpr", 55}, {"fprfgrid", 40},
    {"fclear", 61},      {"flowe", 72},     {"fsolar", 83},   {"ftempclr", 110}, {"ftemplowe", 130},
    {"ftempsolar", 150}, {"fcolongrid", 9},
};

const FieldValues kModelOptions = {
    {"fmull_pamt", 20}, {"frfin_pamt", 15}, {"fbtub_pamt", 3},  {"fklck_pamt", 22}, {"fhdwr_pamt", 33},
    {"farg_pamt", 0},   {"fkar_pamt", 2.5}, {"fvntl_pamt", 18}, {"fpllk_pamt", 5},
};

// Appends sixteen rows per model, four widths by four heights, with the key fields added to the
// shared prices.
void fillBook(Table& book, std::initializer_list<const char*> models) {
  for (const char* model : models) {
    for (const int width : {24, 36, 48, 72}) {
      for (const int height : {36, 48, 60, 80}) {
        Row cell(book.layout());
        setFields(cell, kCell);
        setFields(cell, {{"fmodelno", model}, {"fwidth", width}, {"fheight", height}});
        book.append(cell);
      }
    }
  }
}

}  // namespace

// Values are written in order, so the later of two entries for one field wins.
void setFields(Row row, const FieldValues& values) {
  for (const auto& [field, value] : values) row.setValue(field, value);
}

PricingDesk::PricingDesk(sample::Kind kind, OrderKind orderKind)
    : Workstation(kind), order(newOrder(orderKind)) {
  // At 60 percent off, a net charge is divided by 0.4000 to get its list price: 4.00 net lists at
  // 10.00.
  for (const Series& series : allSeries()) order.header().set(series.discount, 60);
  order.header().set(fnopresv, true);
  session.settings() = Settings();

  fillBook(emptyTable(pricebook::kxmprmcn), {"3010", "3010OV", "3121", "3221", "3411", "3511", "3821", "3842",
                                             "3BOW", "4010", "4121", "4821", "6821", "6832", "IGO1"});
  fillBook(emptyTable(pricebook::s1mprmcn), {"4722"});
  for (Row& model : changeReference(kxwin::table).rows()) setFields(model, kModelOptions);

  emptyTable(rvglassred::table);
  emptyTable(rvglassadj::table);
  emptyTable(rvcstscrpt::table);
  // Has to follow the emptying of the script table, which would drop these two.
  setScript("QMTWIN", "TWOLOCKS", "l2v = 4");
  setScript("CARDINAL", "ADDFORNEAT", "lcost = 0.30");
}

Row PricingDesk::line(const SampleWindow& window, const FieldValues& values) {
  Row line = addLine(order, window);
  // Defaults go first so that the caller's values replace them: {flowe, "NO"} undoes the 270.
  setFields(line, {{flowe, "270"}, {fscreen, "N"}, {flckclr, "CO"}});
  setFields(line, values);
  return line;
}

Row PricingDesk::unit(Row& line, const SampleWindow& window, const FieldValues& values) {
  Row unit = addUnit(order, line, window);
  setFields(unit, {{flowe, "270"}, {fqty, line[fqty]}});
  setFields(unit, values);
  return unit;
}

Decimal PricingDesk::price(const Row& line, const PricingOptions& options) {
  comcalcprice(order, line, options);
  return line[fretail];
}

Texts PricingDesk::rows(const Row& line) {
  return words(line[fpricebd], "\r");
}

Texts PricingDesk::adderRows(const Row& line) {
  Texts adders = rows(line);
  std::erase_if(adders, [](const std::string& row) {
    return beginsWithOneOf(row, {"Book List Price", "May 17"});
  });
  return adders;
}

// Throws if the number is not in the table. A change to the returned row changes the model for
// later pricing on this desk.
Row PricingDesk::model(std::string_view number) {
  return changeReference(kxwin::table).find(kxwin::FMODELNO, number).value();
}

void PricingDesk::setScript(std::string_view vendor, std::string_view part, std::string_view text) {
  Table& scripts = changeReference(rvcstscrpt::table);
  // The key is vendor and part joined without a separator, as in QMTWINTWOLOCKS. A script that
  // exists is overwritten, which lets a test replace one from the constructor.
  const std::optional<Row> existing =
      scripts.find(rvcstscrpt::VENDORPART, std::string(vendor) + std::string(part));
  setFields(existing ? *existing : scripts.append(),
            {{"fvendor", vendor}, {"fpartno", part}, {"fcostscrpt", text}});
}

// All cases add their lines to the same order, and a failed case does not stop the ones after it.
void expectPrices(PricingDesk& desk, const std::vector<PriceCase>& cases) {
  for (const PriceCase& expected : cases) {
    SCOPED_TRACE(expected.name);
    const Row line = desk.line(expected.window, expected.values);
    EXPECT_EQ(desk.price(line), expected.price);
    EXPECT_EQ(PricingDesk::adderRows(line), expected.adderRows);
  }
}

}  // namespace rvde
