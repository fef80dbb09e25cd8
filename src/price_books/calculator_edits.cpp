// What the calculator's cells, resets and posting do to the order's lines.

#include <fmt/core.h>

#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "platform/tables/transaction.h"
#include "price_books/pricing_calculator.h"
#include "pricing/line_discount.h"
#include "pricing/line_price.h"
#include "pricing/markup_formulas.h"
#include "pricing/series.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/login.h"
#include "session/open_order.h"
#include "session/order_state.h"
#include "session/preferences.h"
#include "session/program_version.h"
#include "session/settings.h"

namespace rvde {
namespace c = calculator;

namespace {

/// Who may choose the price table of an order of an account with its own books: user names.
constexpr AccountList gpricetableusers{"gpricetableusers", ""};

/// The header's discount for a row's product line, by its code as written. An accessory has none.
Decimal headerDiscount(const Row& header, std::string_view productLine) {
  static constexpr std::pair<std::string_view, std::string_view> kLines[] = {
      {"TEVR4", "4000"}, {"TEVR2", "2000"}, {"QARN1", "1000"}, {"QARN6", "6000"},
      {"QARN3", "3000"}, {"QARN5", "5000"}, {"IGU", "IGU"}};
  // Blanks around the code do not matter, but case does: "TEVR4  " finds the 4000 series, "tevr4"
  // finds nothing and gives 0.
  for (const auto& [code, label] : kLines) {
    if (trim(productLine) == code) return header[seriesLabelled(label).discount];
  }
  return 0;
}

bool isPriorityAtPlant(int priority) {
  // These are exact matches, not a threshold: 100 is no such priority.
  return priority == 99 || priority == 999 || priority == 555;
}

}  // namespace

// Leaving the cells.

bool PricingCalculator::takesEntry(const NumberField& cell, Decimal value) const {
  // Pairs a calculator cell with the order field it ends up in. The size that counts is that of
  // the order field, since that is where the value must fit.
  static constexpr std::pair<const NumberField*, const NumberField*> kStoredAs[] = {
      {&c::fupchgamt, &fupchgamt}, {&c::fnetaddon, &fnetaddon}};
  for (const auto& [shown, stored] : kStoredAs) {
    // Compared by name, so the cell need not be the same object. A cell outside the table passes
    // whatever its value.
    if (FieldName(*shown) != FieldName(cell) || fittedNumber(value, stored->width, stored->decimals))
      continue;
    order_.session().prompts().tell("Pricing Calculator",
                                    value.text(2) + " is more than a line can hold here.", Icon::Warning);
    return false;
  }
  return true;
}

void PricingCalculator::leaveListAddOn(Row& row) {
  // A row without a line in the order is still rebuilt; it just has nowhere to store the amount.
  if (std::optional<Row> line = lineOf(row)) line->set(fupchgamt, row[c::fupchgamt]);
  rebuildLine(row, Rebuild::ListAddOn);
}

void PricingCalculator::leaveNetAddOn(Row& row) {
  if (std::optional<Row> line = lineOf(row)) line->set(fnetaddon, row[c::fnetaddon]);
  rebuildLine(row, Rebuild::NetAddOn);
}

void PricingCalculator::leaveDiscount(Row& row) {
  std::optional<Row> line = lineOf(row);
  if (!line) return;
  const Decimal typed = row[c::fdiscadj];
  // With a header discount of 45, typing 45 or 0 asks for the standard discount, and 40 is a
  // manual one. The two are kept apart in fdiscount and fdiscadj.
  const bool standard = typed == 0 || typed == headerDiscount(order_.header(), row[c::fline]);
  // fmisc tells an accessory's row from a line's. An accessory takes the typed value directly; a
  // line's standard discount is worked out anew.
  if (row[c::fmisc]) {
    if (standard) {
      line->set(fdiscount, typed);
      row.set(c::fdiscount, typed);
    } else {
      line->set(fdiscadj, typed);
    }
    updateSingleWac(row, *line);
  } else {
    if (standard) {
      // Leaves the row with equal fdiscount and fdiscadj, which updateSingleWot() takes to mean
      // that there is no manual discount, and so stores 0 in the line's fdiscadj.
      restandardise(row, *line);
    } else {
      line->set(fdiscadj, typed);
    }
    // Has to follow the choice above, because it prices the line from the discounts now in the
    // row.
    updateSingleWot(row, *line);
  }
  rebuildLine(row, Rebuild::Discount);
}

/// The line's standard discount, from the dealer's script or series, or from its rules by model where they
/// give another; the package check of NP lines runs between, and what it wrote is replaced.
void PricingCalculator::restandardise(Row& row, Row line) {
  // Taken before the package check, so that what the check writes to the line does not enter into
  // it.
  const Decimal special = comspecialoptiondiscount(order_, line, {.bypassManualDiscount = true});
  if (sameText(line[fpackname], "NP")) static_cast<void>(validatenpdiscount(order_, line));
  const Decimal ruled = checkpricingdiscounts(order_, line[fline], line[fmodelno]);
  // A rule counts if it is above 0 and differs from what the line holds at this point. With the
  // line at 45, a rule of 50 gives 50, while a rule of 45 or 0 gives `special`.
  const Decimal discount = ruled > 0 && ruled != line[fdiscount] ? ruled : special;
  line.set(fdiscount, discount);
  row.set(c::fdiscount, discount);
  row.set(c::fdiscadj, discount);
}

void PricingCalculator::leaveSellPrice(Row& row, Decimal shown) {
  // `shown` is the value to compare the cell with. Passing through a cell without changing it
  // neither rebuilds the line nor adds up the order.
  if (row[c::fnetprice] == shown) return;
  unsolvedTold_ = false;
  rebuildLine(row, Rebuild::SellPrice);
  calcTotalOrder();
}

void PricingCalculator::leaveGrossProfit(Row& row, Decimal shown) {
  if (row[c::fgrosspro] == shown) return;
  unsolvedTold_ = false;
  rebuildLine(row, Rebuild::GrossProfit);
  calcTotalOrder();
}

bool PricingCalculator::leaveGrossProfitPercent(Row& row, Decimal shown) {
  // A list price of 0 is turned away before anything is changed. False means just that; an
  // unchanged cell returns true like a rebuilt one.
  if (row[c::fretail] == 0) return false;
  if (row[c::fgrossprop] == shown) return true;
  unsolvedTold_ = false;
  rebuildLine(row, Rebuild::GrossProfitPercent);
  calcTotalOrder();
  return true;
}

void PricingCalculator::resetRow(Row& row) {
  // Copied out first, as the serial picks the snapshot to put back before the row itself is reset.
  const std::string serial = row[c::fserialno];
  if (row[c::fmisc]) {
    resetWacDiscounts(serial);
  } else {
    resetWotDiscounts(serial);
  }
  std::optional<Row> line = lineOf(row);
  if (!line) return;
  // By now the line has its snapshot discounts and add-ons back, so resetLine() is handed the
  // restored values.
  resetLine(row, *line, row[c::fmisc]);
  calcTotalOrder();
}

void PricingCalculator::zeroNetAddOns() {
  for (Row& row : rows()) {
    // The zero is set in the calculator's row. At the latest, postChanges() carries it to the line
    // or accessory through updateSingleWot() or updateSingleWac().
    row.set(c::fnetaddon, 0);
    rebuildLine(row, Rebuild::NetAddOn);
  }
  // The order is added up once, after all rows are done, not once a row.
  calcTotalOrder();
}

std::optional<std::string> PricingCalculator::dealerDiscounts() const {
  const std::optional<Row> dealer = order_.dealer();
  if (!dealer) return std::nullopt;
  struct Shown {
    std::string_view label;
    // Blanks put between the label and the tab, set by hand for each label to line up the figures.
    int blanks;
    std::string_view series;
  };
  static constexpr Shown kShown[] = {
      {"6000 Series (QZ6):", 11, "6000"}, {"6800 Series (QZ68):", 11, "6800"},
      {"5000 Series (QZ5):", 10, "5000"}, {"4000 Series (QMT):", 10, "4000"},
      {"3000 Series (QAR):", 11, "3000"}, {"2000 Series (MRD):", 11, "2000"},
      {"1000 Series (QZ1):", 11, "1000"}, {"Insulated Glass Units (IGU):", 2, "IGU"}};
  std::string text = "Quellmont Window Plant\rAssigned Discounts (On-Factors)\r\r";
  for (const Shown& shown : kShown) {
    const Series& series = seriesLabelled(shown.series);
    // This picks the number of decimals of the factor: 45 percent reads "45.00 (0.55)" where the
    // series' wholesale field is not 0, and "45.00 (0.5500)" otherwise.
    const bool wholesale = (*dealer)[series.wholesale] != 0;
    const Decimal percent = series.dealerValue(*dealer);
    const Decimal factor = (100 - percent) / 100;
    text += fmt::format("{}{}\t{} ({})\r", shown.label, std::string(shown.blanks, ' '), percent.text(2),
                        factor.text(wholesale ? 2 : 4));
  }
  return text;
}

// Writing back.

void PricingCalculator::updateSingleWot(Row& row, Row line) {
  // The add-ons and the standard discount are written just where they differ, so equal values
  // cause no write.
  if (line[fupchgamt] != row[c::fupchgamt]) line.set(fupchgamt, row[c::fupchgamt]);
  if (line[fnetaddon] != row[c::fnetaddon]) line.set(fnetaddon, row[c::fnetaddon]);
  if (line[fdiscount] != row[c::fdiscount]) line.set(fdiscount, row[c::fdiscount]);
  const Decimal shown = row[c::fdiscadj];
  // A manual discount equal to the standard one is stored as 0: 45 against 45 gives 0, 40 against
  // 45 stays 40. Readers such as netBlock() take 0 to mean that fdiscount applies.
  line.set(fdiscadj, shown != 0 && shown == row[c::fdiscount] ? Decimal() : shown);
  // Priced last, when the line holds all its add-ons and discounts. The result goes to both line
  // and row, so that the two show the same list price.
  const Decimal list = comcalcprice(order_, line, {.quiet = true});
  line.set(fretail, list);
  row.set(c::fretail, list);
}

void PricingCalculator::updateSingleWac(const Row& row, Row accessory) {
  if (accessory[fupchgamt] != row[c::fupchgamt]) accessory.set(fupchgamt, row[c::fupchgamt]);
  if (accessory[fnetaddon] != row[c::fnetaddon]) accessory.set(fnetaddon, row[c::fnetaddon]);
  // Unlike a line's, this is stored as shown even if it equals the standard discount, and no list
  // price is worked out. The accessory's fdiscount is left alone.
  accessory.set(fdiscadj, row[c::fdiscadj]);
}

namespace {

PostFailure failureOf(const Table& table, std::string_view reason) {
  return PostFailure{table.file().filename().string(), std::string(reason)};
}

PostFailure failureOf(const Table& table, const CommitResult& result) {
  // Needs a result that failed with at least one entry; the first one is reported.
  const TableError& error = result.failures.front().error;
  // The error's own file goes first, as a commit over several tables can fail in another than
  // `table`.
  const std::filesystem::path& file = error.file().empty() ? table.file() : error.file();
  return PostFailure{file.filename().string(), error.what()};
}

}  // namespace

// Mends: committed table after table, forced and unexamined, a write that failed would leave the order's
// prices half posted while the calculator closed as if they were stored; the header, lines, units and
// accessories are stored at once, or none of them, and a failure is told.
std::optional<PostFailure> PricingCalculator::postChanges() {
  const OrderTables& tables = order_.tables();
  const std::vector<Row> shown = rows();
  // Kind and serial must both match, so a line and an accessory with the same serial are not mixed
  // up. One without a row in the calculator keeps its values.
  const auto rowWith = [&shown](const Row& line, bool accessory) -> std::optional<Row> {
    for (const Row& row : shown) {
      if (row[c::fmisc] == accessory && row[c::fserialno] == line[fserialno]) return row;
    }
    return std::nullopt;
  };
  // The rows' values must be in the order's tables before these are staged below, or the commit
  // would miss them.
  for (const Row& line : order_.lines()) {
    if (std::optional<Row> row = rowWith(line, false)) updateSingleWot(*row, line);
  }
  for (const Row& accessory : order_.accessories()) {
    if (std::optional<Row> row = rowWith(accessory, true)) updateSingleWac(*row, accessory);
  }

  Transaction post;
  Table* const stored[] = {&tables.headers(), &tables.lines(), &tables.units(), &tables.accessories()};
  // Follows the loop, so that the handler can name the table in hand when something throws. During
  // the commit it stands at the last one, the accessories.
  Table* table = stored[0];
  try {
    for (Table* each : stored) {
      table = each;
      if (const CommitResult staged = post.add(*table); !staged) {
        // The tables staged before this one are given up too, so none is stored without the
        // others.
        post.abandon();
        return failureOf(*table, staged);
      }
    }
    if (const CommitResult result = post.commit(); !result) return failureOf(*table, result);
  } catch (const std::exception& error) {
    post.abandon();
    return failureOf(*table, error.what());
  }
  return std::nullopt;
}

void PricingCalculator::revert() {
  const OrderTables& tables = order_.tables();
  tables.headers().revert();
  // Comes after the header's revert, so that whatever it reads from the header is the stored
  // value.
  reloadMarkups();
  tables.lines().revert();
  tables.units().revert();
  tables.accessories().revert();
  // Mends: the header and line forms read the price lock from the order's state. Left as the lock button set
  // it, a lock that Exit threw away would keep those forms locked while the stored order is not, and an
  // unlock thrown away would leave them open on an order stored locked. The state takes the stored lock.
  order_.state().gackreq = order_.header()[fackreq];
}

// The snapshots.

void PricingCalculator::resetWotDiscounts(std::string_view serial) {
  for (Row line : order_.lines()) {
    // An empty serial lets all lines through.
    if (!serial.empty() && line[fserialno] != serial) continue;
    for (const DiscountSnapshot& taken : gCurrentWotDiscounts) {
      // A line without a snapshot keeps its present values.
      if (taken.serial != line[fserialno]) continue;
      line.set(fdiscount, taken.discount);
      line.set(fdiscadj, taken.manualDiscount);
      line.set(fupchgamt, taken.listAddOn);
      line.set(fnetaddon, taken.netAddOn);
    }
  }
}

void PricingCalculator::resetWacDiscounts(std::string_view serial) {
  for (Row accessory : order_.accessories()) {
    if (!serial.empty() && accessory[fserialno] != serial) continue;
    for (const DiscountSnapshot& taken : gCurrentWacDiscounts) {
      // Snapshots of accessories are a list of their own, so a line's serial is not looked for
      // here.
      if (taken.serial != accessory[fserialno]) continue;
      accessory.set(fdiscount, taken.discount);
      accessory.set(fdiscadj, taken.manualDiscount);
      accessory.set(fupchgamt, taken.listAddOn);
      accessory.set(fnetaddon, taken.netAddOn);
    }
  }
}

void PricingCalculator::resetDiscounts() {
  Row header = order_.header();
  // The order must match that of gCurrentDiscounts, which goes by index alone. Moving a field here
  // would put one series' discount into another's.
  const NumberField fields[] = {fqarn5dis, f2000dis,   ftevkondis, ftevko2dis,
                                fqarn1dis, ftevko4dis, fqarn6dis};
  for (size_t index = 0; index < std::size(fields); ++index) {
    if (header[fields[index]] != gCurrentDiscounts[index])
      header.set(fields[index], gCurrentDiscounts[index]);
  }
}

void PricingCalculator::resetMarkupFormulas() {
  Row header = order_.header();
  bool changed = false;
  const auto restore = [&](const auto& field, const std::string& taken) {
    // Blanks around the field's text do not count as a change.
    if (trim(header[field]) == taken) return;
    header.set(field, taken);
    changed = true;
  };
  restore(flinemu, gCurrentMarkupFormulas[0]);
  restore(fwomu, gCurrentMarkupFormulas[1]);
  restore(fwomudesc, gCurrentMarkupFormulas[2]);
  // Markups are set again once, after all three fields are back, and not at all if none had
  // changed.
  if (changed) comsetmarkups(order_, MarkupSource::Order);
}

void PricingCalculator::resetEntireOrder() {
  resetWotDiscounts();
  resetWacDiscounts();
  resetDiscounts();
  createCursor();
  // Comes between two calls of createCursor(), so the last of these runs with discounts and
  // formulas both restored.
  resetMarkupFormulas();
  createCursor();
}

// The lock and the price table.

bool PricingCalculator::isLocked() const {
  return order_.header()[fackreq];
}

void PricingCalculator::setLocked(bool locked) {
  // Changes the order's state and not the header's fackreq. isLocked() reads the header, so its
  // answer does not follow from this call alone.
  order_.state().gackreq = locked;
}

std::string PricingCalculator::priceTableVersion() const {
  // Versions are compared as program versions, not as text. One at or above the start version
  // gives the start version, and a lower one the prior version, so there are two possible answers.
  const bool current = compareprogramversions(order_.header()[fversion], ">=", gpricetablestartversion);
  return std::string(current ? gpricetablestartversion : gpricetablepriorversion);
}

void PricingCalculator::choosePriceTable(std::string_view version) {
  Row header = order_.header();
  // Worked out before the header's version is overwritten below. It holds for a move up to a
  // version at or past the start version; choosing the same or a lower one keeps the manual
  // discounts.
  const bool newer = compareprogramversions(header[fversion], "<", version) &&
                     compareprogramversions(version, ">=", gpricetablestartversion);
  if (newer) {
    // Manual discounts of the lines are dropped; those of the accessories stay.
    for (Row line : order_.lines()) line.set(fdiscadj, 0);
  }
  header.set(fversion, version);
  createCursor();
}

// What the window shows.

CalculatorAccess PricingCalculator::access() const {
  const Session& session = order_.session();
  const bool edit = order_.state().geditmode;
  const bool atPlant = session.database().gplantdatabase;
  const bool plantWorkOrder = atPlant && order_.isWorkOrder();
  const bool staff = session.login().gauthority == "STAFF";
  const int priority = order_.header()[fpriority];
  // Both flags need a work order at the plant and a STAFF login. On a quote both are false, and
  // editing depends on edit mode alone.
  const bool held = plantWorkOrder && staff && priority == 2;
  const bool staffPriority = plantWorkOrder && staff && isPriorityAtPlant(priority);

  CalculatorAccess access;
  access.showsLock = plantWorkOrder;
  // Priority 2 and the staff priorities both stop the lock from being read, but just priority 2
  // disables it: at 99 it can still be used in edit mode.
  access.readsLock = plantWorkOrder && !held && !staffPriority;
  access.lockEnabled = plantWorkOrder && !held && edit;
  access.totalsDisabled = held;
  access.totalsEditable = !held && edit;
  // Without edit mode this is off for the held and staff priorities, and on for the rest.
  access.hideEnabled = !(staffPriority || held) || edit;
  access.postEnabled = !held && edit;
  access.resetEnabled = !held && edit;
  access.discountsEnabled = !held && edit;
  access.showsFormulas = order_.isQuote();
  access.formulasEnabled = order_.isQuote() && edit;
  const std::string dealer = upper(trim(order_.dealerNumber()));
  // The plant's database, a listed user and one of the two dealers are all needed. The dealer
  // number is trimmed and put in capitals first, so its case does not matter.
  access.showsVersion = atPlant && session.settings().lists(gpricetableusers, session.login().gusername) &&
                        (dealer == "ASHMEDOW" || dealer == "ASHMEDOW2");
  return access;
}

std::string PricingCalculator::caption() const {
  const Session& session = order_.session();
  const Row& header = order_.header();
  std::string caption = session.caption("Pricing Calculator ");
  if (session.database().gplantdatabase && !isBlank(header[foever])) caption += " " + trim(header[foever]);
  caption += " - " + properCase(order_.gdoctype()) + " " + order_.number();
  // A blank field drops out together with its label, so no empty " - " is left in the caption.
  if (!isBlank(header[fpono])) caption += " - PO# " + trim(header[fpono]);
  if (!isBlank(header[fjobname])) caption += " - " + trim(header[fjobname]);
  const std::string& database = session.installation().gdatadirsel;
  if (!isBlank(database)) caption += " - " + properCase(database);
  return caption;
}

std::string PricingCalculator::formulaLine() const {
  // Chooses the wording and calculates nothing. The net add-on stands before the markup where the
  // preference includes it in the markup, and after it otherwise.
  return order_.session().preferences().gincludenetaddoninmarkup
             ? "List $ + List Add $ - Disc % + Net Add $ + Markup $ = Sell $"
             : "List $ + List Add $ - Disc % + Markup $ + Net Add $ = Sell $";
}

}  // namespace rvde
