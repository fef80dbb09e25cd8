/*
 * Gives a window line without a package its code, taking the order's last choice before any
 * default. The default is looked up under entitledDealer, so it can depend on who is signed in as
 * well as on the order.
 */
#include "packages/package_entitlement.h"

#include "platform/base/text.h"
#include "schema/option_tables.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/last_chosen.h"
#include "session/login.h"
#include "session/open_order.h"

namespace rvde {
namespace {

/// The dealer's own row; else the row for all dealers that names the line; else the first for all dealers.
std::optional<Row> defaultRow(const OpenOrder& order, const Row& line) {
  const Table& options = order.session().reference(rvdealopt::table);
  // The dealer follows the tag directly in the search key, so the tag must keep its padding.
  const std::string tag = rvdealopt::optiontag.padded("FPACKNAME");
  if (std::optional<Row> own = options.find(rvdealopt::SEARCH, tag + entitledDealer(order))) return own;

  const Rows forAll = options.rowsWith(rvdealopt::SEARCH, tag);
  for (const Row& row : forAll) {
    // The line's family or model has to be contained in this text. The first row that matches
    // wins, so the order of the rows matters.
    const std::string served = row[rvdealopt::defmods];
    if (occursInAnyCase(trim(line[fline]), served) || occursInAnyCase(trim(line[fmodelno]), served))
      return row;
  }
  return forAll.first();
}

}  // namespace

std::string entitledDealer(const OpenOrder& order) {
  const Session& session = order.session();
  return session.database().isDealer() ? session.login().gaccountname : upper(order.dealerNumber());
}

void determinepackageentitlement(const OpenOrder& order, Row& line) {
  if (!isBlank(line[fpackname])) return;

  std::string package = trim(order.lastChosen().text("fpackname"));
  if (package.empty()) {
    const std::optional<Row> source = defaultRow(order, line);
    // Nothing has been written yet, so the line stays without a package.
    if (!source) return;
    package = trim((*source)[rvdealopt::defsetting]);
  }
  line.set(fpackname, package);
  line.set(fppackage, true);
}

}  // namespace rvde
