#include "orders/new_order.h"

#include <algorithm>

#include "dealers/edt_discount.h"
#include "orders/order_access.h"
#include "orders/order_priority.h"
#include "orders/recalculation.h"
#include "plant/order_standing.h"
#include "pricing/series.h"
#include "schema/header_lookups.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/login.h"
#include "session/order_state.h"
#include "session/program_version.h"
#include "session/settings.h"
#include "session/transaction_log.h"

namespace rvde {
namespace {

constexpr AccountList kQuoteTaxDealers{"gquotetaxdealers"};

/// Fills one header from one dealer. Most fields have the same name in both.
class HeaderDefaults {
 public:
  HeaderDefaults(const OpenOrder& order, const Row& dealer)
      : order_(order),
        session_(order.session()),
        header_(order.header()),
        dealer_(dealer),
        atPlant_(session_.database().gplantdatabase),
        byPlantStaff_(session_.login().authorityIn("STAFF SUPER")) {}

  void fill() {
    dealerAndPlants();
    route();
    orderDate();
    priorityAndTerms();
    discounts();
    taxes();
    screenHandling();
    options();
    confirmationContacts();
    shipToAddress();
    discountsOfLoginAccount();
  }

 private:
  void take(std::initializer_list<FieldName> fields) {
    for (const FieldName field : fields) header_.setValue(field, dealer_.value(field));
  }

  void dealerAndPlants() {
    take({fdealerno, fdealercod, fterr, fcompany, fwpsubacct, fowner, fshipper, fresaleno});
    header_.set(fmcompany, dealer_[kxdlr::fcompany]);
    for (const TextField& plant : {fplantcode, fpriplant, fmfgplant, finvplant}) {
      header_.set(plant, session_.database().gplantcode);
    }
    header_.set(fservorder, "N");
    header_.set(fsubtotal, true);
    if (!byPlantStaff_) header_.set(fcompldate, Date());
  }

  void route() {
    if (!header_[fdistrib].empty()) return;
    const std::optional<Row> route =
        session_.table(rvroutes::table).find(rvroutes::FDISTRIB, dealer_[kxdlr::fdistrib]);
    if (!route || (*route)[rvroutes::fsuspend]) return;
    take({fdistrib});
    if (header_[fdistseq].empty()) take({fdistseq});
  }

  void orderDate() {
    if (!header_[forddate].isBlank()) return;
    const DateTime now = session_.clock().now();
    header_.set(forddate, now.date());
    if (!atPlant_) return;
    header_.set(fordtime, now);
    if (order_.isQuote()) return;
    postwomtranlog(header_, {now, session_.login().gusername, logReference(header_),
                             "**** New Order Created - Initial Order Date is " + now.date().text()});
  }

  void priorityAndTerms() {
    header_.set(fpriority, startingPriority(session_, header_[fwpsubacct]));
    take({fterms});
    if (header_[fpriority] != priority::kCashInAdvance) return;
    header_.set(fterms, isBlank(header_[fterms]) ? "CASH IN ADVANCE" : trim(header_[fterms]));
  }

  void discounts() {
    for (const Series& series : allSeries()) {
      const Decimal percent = order_.isQuote() ? dealer_[series.discount] : series.dealerValue(dealer_);
      header_.set(series.discount, max(percent, 0));
    }
    if (atPlant_ && order_.isWorkOrder() && byPlantStaff_) {
      header_.set(fedtdisc, setedtdiscount(session_, header_[forddate], header_[fdealerno]));
    }
  }

  void taxes() {
    // Settles: a dealer "one of" a list's accounts is one of them as a whole account, not one that begins
    // with an account, so a sub-account does not carry its rates on an exempt quote unless it is listed.
    const bool quotesWithTax = order_.isQuote() && session_.database().isDealer() &&
                               session_.settings().lists(kQuoteTaxDealers, dealer_[kxdlr::fdealerno]);
    const bool isTaxed = quotesWithTax || !dealer_[kxdlr::ftaxexempt];
    for (const NumberField& field : {ftaxrate1, ftaxrate2, ftaxrate3, ftaxlimit1, ftaxlimit2, ftaxlimit3}) {
      header_.set(field, isTaxed ? dealer_[field] : 0);
    }
  }

  void screenHandling() {
    if (!sameAsOneOf(header_[fspecscrn], {"D", "B"})) {
      header_.set(fspecscrn, dealer_[kxdlr::fspecscrn].empty() ? "N" : dealer_[kxdlr::fspecscrn]);
    }
    if (header_[fspecscrn] == "D") take({fdefscramt, fdsdcnotax});
  }

  void options() {
    take({fbox, fnopresv});
    if (atPlant_) take({fslidelock});
    if (header_[fnopresv]) resetnopreserve(order_);
    if (!dealer_[kxdlr::ffieldinst]) header_.set(ffieldinst, false);
  }

  void confirmationContacts() {
    if (atPlant_) return;
    for (const MemoField& contacts : {femailcon, ffaxcon}) header_.set(contacts, trim(dealer_[contacts]));
  }

  void shipToAddress() {
    const std::initializer_list<TextField> address = {fsaddr1, fsaddr2, fscity, fsstate, fszip};
    if (std::ranges::any_of(address, [this](const TextField& part) { return !header_[part].empty(); }))
      return;
    take({fshiptodlr, fsaddr1, fsaddr2, fscity, fsstate, fszip});
  }

  /// A dealer who orders for a customer of its own buys at its own discounts.
  void discountsOfLoginAccount() {
    const std::string account = trim(session_.login().gaccountname);
    if (order_.isQuote() || beginsWithAnyCase(account, trim(dealer_[kxdlr::fdealerno]))) return;
    if (isPlantSubAccount(dealer_[kxdlr::fwpsubacct])) return;
    // Mends: sought with an empty account, the lookup would stop on the first dealer of all, and the order
    // would carry the discounts of a dealer that has nothing to do with it.
    if (account.empty()) return;
    // Sought among the active dealers, the only rows that the lookup sees: an inactive account lends none.
    const std::optional<Row> buyer = session_.table(kxdlr::table)
                                         .rowsBeginning(kxdlr::FDEALERNO, account)
                                         .where([](const Row& dealer) { return dealer[kxdlr::factive]; })
                                         .first();
    if (!buyer) return;
    for (const Series& series : allSeries()) header_.set(series.discount, series.dealerValue(*buyer));
  }

  const OpenOrder& order_;
  const Session& session_;
  Row& header_;
  const Row& dealer_;
  const bool atPlant_;
  const bool byPlantStaff_;
};

}  // namespace

OpenOrder startNewOrder(const OrderTables& tables) {
  // Mends: filled before it is numbered, a new header would be pending while the number is taken; failing to
  // get one ends the program, which stores what is pending, and would commit a dealer's header with no
  // number.
  const std::string number = tables.comwono();
  OpenOrder order(tables, tables.headers().append());
  order.header().set(fwkorderno, number);
  order.header().set(fversion, gpricetablestartversion);
  order.state().ginputaction = InputAction::New;
  order.state().geditmode = true;

  if (tables.session().login().gauthority != "DEALER") return order;
  order.header().set(fdlorderno, number);
  if (const std::optional<Row> dealer = OrderAccess(tables.session(), tables.kind()).ownDealer()) {
    comnewwom(order, *dealer);
  }
  return order;
}

void comnewwom(const OpenOrder& order, const Row& dealer) {
  HeaderDefaults(order, dealer).fill();
}

}  // namespace rvde
