#include "schema/all_tables.h"

#include "platform/base/text.h"
#include "schema/accounts.h"
#include "schema/acknowledgement_tables.h"
#include "schema/bay_choices.h"
#include "schema/dealer_lists.h"
#include "schema/error_codes.h"
#include "schema/error_logs.h"
#include "schema/glass_tables.h"
#include "schema/header_lookups.h"
#include "schema/invoice_records.h"
#include "schema/kes.h"
#include "schema/kxdlr.h"
#include "schema/kxinv.h"
#include "schema/kxitm.h"
#include "schema/kxwds.h"
#include "schema/kxwin.h"
#include "schema/materials.h"
#include "schema/option_tables.h"
#include "schema/order_extras.h"
#include "schema/order_layouts.h"
#include "schema/price_book.h"
#include "schema/price_tables.h"
#include "schema/production.h"
#include "schema/prtorder.h"
#include "schema/send_templates.h"
#include "schema/settings_tables.h"
#include "schema/sibling_tables.h"
#include "schema/size_tables.h"

namespace rvde {
namespace {

using Definitions = std::span<const TableDefinition* const>;

// clang-format off
constexpr const TableDefinition* kShipped[] = {
    // Orders.
    &kxwom::table, &kxwot::table, &kxwow::table, &kxwac::table, &kxqtm::table, &kxqtt::table, &kxqtw::table,
    &kxqac::table, &edtwom::table, &edtwot::table, &edtwow::table, &edtwac::table, &kxwott::table,
    &kxwowt::table, &kxwds::table, &kxclm::table, &kxwebsync::table, &susdupe::table, &diffretail::table,
    // Models, sizes, glass and options.
    &kxwin::table, &kxfra::table, &rvcallout::table, &kxmma::table, &rvminsize::table, &rvbayworks::table,
    &igagrid::table, &igagrid3::table, &rvglmax::table, &ztstkglass::table, &kxnfrc::table,
    &rvcolors::table, &rvgrid::table, &rvgridpattn::table, &rvaccy::table, &rvdoorlite::table,
    &rvoptpack::table, &rvdealopt::table, &promotrack::table,
    // Prices.
    &pricebook::kxmprmcn, &pricebook::p1mprmcn, &pricebook::s1mprmcn, &pricebook::kxmprstd,
    &pricebook::kxmprashmedow, &pricebook::kxmprashmedow15140, &kxmprigosf::table, &rvcstscrpt::table15140,
    &kxmprspec::table, &rvprtbar::table, &rvglassadj::table, &rvglassred::table, &rvcstscrpt::table,
    // Dealers, logins and settings.
    &kxdlr::table, &nodelivfee::table, &dealeritems::table, &contemp::table, &invtemp::table,
    &pendconf::table, &confirmlog::table,
    &rvaccount::table, &rvdeini::table, &usepbd::table, &kes::table, &configpro::table, &rvedt::table,
    // The header's lists.
    &rvroutes::table, &rvstatelist::table, &lqtaxcoderates::table, &lqsalesaccounts::table, &ownover::table,
    &dealertran::table, &qmt_ar_bal::table,
    // Materials, production and invoices.
    &kxitm::table, &rvitxn::table, &rvcyclecount::table, &kxbom::table, &kxwtxn::table, &bfelog::table,
    &paintcosts::table, &kxqtxn::table, &kxgla::table, &ztstkpds::table, &kxbat::table, &kxwowd::table,
    &kxbacklog::table, &kxbacklogm::table, &rvshortl::table, &digicode::table, &kxinv::table, &kxtrs::table,
    &kxiac::table, &invlog::table, &pendinv::table,
    // Logs and templates.
    &rvde_err::table, &rvpoinv_err::table, &prtorder::table, &bayopts::table, &bayopts2::table, &errcodes::table,
    // Our other programs'.
    &rvglass::table, &rvglasssq::table, &rvgloaor::table, &kxpnf::table, &kxrptj::table, &kxrptk::table,
};
// clang-format on

constexpr const TableDefinition* kHeld[] = {&hrwom::table, &hrwot::table, &hrwow::table, &hrwac::table,
                                            &hrwds::table};

// Tables that lie elsewhere, or that are made only when they are needed.
constexpr const TableDefinition* kOthers[] = {&userkes::table, &rvhotlist::table, &ktrscanlog::table,
                                              &sqlpushcom::table, &rvrouterules::table};

}  // namespace

Definitions shippedTables() {
  return kShipped;
}

Definitions holdTables() {
  return kHeld;
}

const TableDefinition* definitionOf(std::string_view name) {
  for (const Definitions list : {shippedTables(), holdTables(), Definitions(kOthers)}) {
    for (const TableDefinition* definition : list) {
      if (sameTextAnyCase(definition->name, name)) return definition;
    }
  }
  return nullptr;
}

Table createTable(const std::filesystem::path& folder, const TableDefinition& definition,
                  const OpenOptions& options) {
  return Table::create(folder / definition.name, definition.layout(), definition.tags, options);
}

}  // namespace rvde
