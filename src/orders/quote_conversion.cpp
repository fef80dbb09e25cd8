#include "orders/quote_conversion.h"

#include "orders/conversion_terms.h"
#include "orders/header_lock.h"
#include "orders/order_access.h"
#include "orders/order_copy.h"
#include "orders/transfer_stamp.h"
#include "platform/base/format.h"
#include "platform/base/prompts.h"
#include "schema/order_fields.h"
#include "session/commit.h"
#include "session/database.h"
#include "session/login.h"
#include "session/order_state.h"
#include "session/transaction_log.h"

namespace rvde {
namespace {

bool userWantsAnotherWorkOrder(const OpenOrder& quote) {
  const std::string question = fmt::format(
      "Quote Number {} has already been\rconverted to Work Order {}.\r\r"
      "You can convert this quote again, however\rremember that there will be more than one\r"
      "Work Order based on this Quote.\r\rDo you want to convert this Quote again?\r\r",
      quote.number(), trim(quote.header()[frefno]));
  if (quote.session().prompts().confirm(" Prior Conversion!", question, Answer::No)) return true;

  postwomtranlog(quote, "Attempted to convert to WO - Previuosly converted - declined to continue.");
  static_cast<void>(postbuffereddata(quote.session(), quote.tables().headers(), quote.header(), 2));
  return false;
}

/// Mends: converting the open copy of the quote would lose from the work order what another workstation had
/// saved since, make a second work order without a word from a quote converted there meanwhile, and an empty
/// one from a quote deleted there. So the quote is read afresh under its lock, and one that is being edited
/// elsewhere or is gone is left alone.
bool isConvertible(const OpenOrder& quote, const HeaderLock& lock) {
  Prompts& prompts = quote.session().prompts();
  if (!lock.isHeld()) {
    prompts.tell(
        "Record Lock",
        fmt::format("Quote # {} is being edited by another operator and is locked.\r\rIt cannot be "
                    "converted to a Work Order until the operator actively editing it has finished.\r",
                    quote.number()),
        Icon::Stop);
    return false;
  }
  if (!quote.header().isDeleted()) return true;
  prompts.tell(" Convert Quote",
               fmt::format("Quote # {} has been deleted at another workstation.\r\rIt was not converted to a "
                           "Work Order.\r",
                           quote.number()),
               Icon::Stop);
  return false;
}

/// A dealer's own charges are between it and its customer, and are not ordered from the plant.
bool goesOnWorkOrder(const Session& session, const Row& accessory) {
  return session.database().gplantdatabase || accessory[fincorder] ||
         !occursInAnyCase(trim(accessory[fpartno]), "INSTALL LABOR MATERIAL SURCHARGE DEFSCN");
}

/// One conversion, from the copy to the marks on the quote.
class Conversion {
 public:
  Conversion(const OpenOrder& quote, ConversionTerms terms)
      : quote_(quote), session_(quote.session()), terms_(std::move(terms)), now_(session_.clock().now()) {}
  ~Conversion() { session_.prompts().clearNotice(); }

  std::string run() {
    say("Creating Temporary Data Files ...");
    const OrderTables workOrders = OrderTables::openIn(session_, OrderKind::WorkOrder, session_.gdatadir());
    say("Creating Pre-Conversion Holding Buffers ...");
    say("Collecting Miscellaneous Data ...");
    say("Collecting Master File Data ...");
    const std::string number = trim(workOrders.comwono());

    say("Collecting Order Detail Data ...");
    OrderCopy copy(quote_.tables(), quote_.header(), workOrders, number,
                   [this](const Row& accessory) { return goesOnWorkOrder(session_, accessory); });

    say("Converting Collected Quote Data to a Work Order ...");
    startAfresh(copy.header());
    linkToQuote(copy.header());
    applyConversionTerms(withQuotesRules(workOrders, copy.header()), terms_);

    say("Building Inventory Transaction Files ...");
    // Mends: stored table by table, a failure would leave a work order without its lines, or a quote marked
    // as converted to a work order that was never stored; the work order and the marks go together.
    const Row unmarked = markQuote(number);
    const bool stored = committransaction(session_, [&](Transaction& transaction) {
      const auto stage = [&](Table& table) { return stagebuffereddata(session_, transaction, table); };
      return copy.store(stage) && stage(quote_.tables().headers());
    });
    if (!stored) {
      unmarkQuote(unmarked);
      return {};
    }
    copy.keep();
    return number;
  }

 private:
  void say(std::string_view step) const { session_.prompts().notice(step); }

  /// These lines name no order, since they stand between the quote's and the work order's.
  void log(Row& header, std::string_view text) const {
    header.append(ftranlog,
                  fmt::format("{}    {}{}\r", now_, padRight(session_.login().gusername, 12), text));
  }

  void startAfresh(Row& header) const {
    header.set(forddate, now_.date());
    for (const DateField& date : {fpaintdate, flpntdate, feshpdate, fcompldate}) header.set(date, Date());
    header.set(fclaimno, "");
    header.set(fdelchgmup, 0);
    if (!session_.database().gplantdatabase) return;
    header.set(fordtime, now_);
    log(header, fmt::format("**** Converted From Quote {} - Initial Order Date is {}.", quote_.number(),
                            now_.date()));
  }

  void linkToQuote(Row& header) const {
    header.set(fdlorderno, quote_.number());
    header.set(frefno, quote_.number());
    header.set(ftransqte, true);
    header.set(fedt, false);
    header.set(fedtstamp, transferStamp(now_));
    header.set(fedtstatus, "FROM QUOTE " + quote_.number());
    log(header, "Converted from Quote " + quote_.number());
  }

  /// The work order is priced by the account's rules as they were loaded for the quote.
  OpenOrder withQuotesRules(const OrderTables& workOrders, const Row& header) const {
    OpenOrder workOrder(workOrders, header);
    takeRulesOf(quote_, workOrder);
    return workOrder;
  }

  /// Answers the quote's header as it was before.
  Row markQuote(const std::string& workOrderNumber) const {
    Row& header = quote_.header();
    Row before = header.copy();
    header.set(ftransqte, true);
    header.set(frefno, workOrderNumber);
    header.set(fedt, true);
    header.set(fedtstamp, transferStamp(now_));
    header.set(fedtstatus, "TO W/O " + workOrderNumber);
    return before;
  }

  void unmarkQuote(const Row& before) const {
    for (const FieldName mark :
         std::initializer_list<FieldName>{ftransqte, frefno, fedt, fedtstamp, fedtstatus}) {
      quote_.header().copyField(mark, before);
    }
  }

  const OpenOrder& quote_;
  Session& session_;
  const ConversionTerms terms_;
  const DateTime now_;
};

}  // namespace

std::string comconvertquote(const OpenOrder& quote) {
  const HeaderLock lock(quote);
  return comconvertquote(quote, lock);
}

std::string comconvertquote(const OpenOrder& quote, const HeaderLock& lock) {
  if (!isConvertible(quote, lock)) return {};
  // Mends: cleared at once, the marks of a second conversion that then fails would name no work order
  // though one exists; they stay as they are until the new work order is stored.
  if (quote.header()[ftransqte] && !userWantsAnotherWorkOrder(quote)) return {};
  const std::optional<ConversionTerms> terms = conversionTermsOf(quote);
  if (!terms) {
    reportMissingDealer(quote.session().prompts(), quote.dealerNumber());
    return {};
  }
  return Conversion(quote, *terms).run();
}

}  // namespace rvde
