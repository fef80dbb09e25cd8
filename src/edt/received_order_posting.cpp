#include "edt/received_order_posting.h"

#include <array>
#include <functional>
#include <optional>

#include "edt/dealer_pairs.h"
#include "orders/order_copy.h"
#include "orders/pending_acknowledgement.h"
#include "orders/transfer_stamp.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/tables/table_error.h"
#include "pricing/line_discount.h"
#include "pricing/line_price.h"
#include "schema/kxdlr.h"
#include "schema/kxwds.h"
#include "schema/order_extras.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "session/commit.h"
#include "session/database.h"
#include "session/open_order.h"
#include "session/order_state.h"
#include "session/program_version.h"
#include "session/settings.h"
#include "session/transaction_log.h"

namespace rvde {
namespace {

/// Accounts of our own whose orders keep the discounts they were sent with, and pay no tax.
constexpr AccountList kInternalAccounts{"gedtinternalaccounts", "RAREV, RAREVSVC, QMTADMIN"};

/// Dealers whose lines keep their manual discount, upcharge and net add-on.
constexpr AccountList kPassThroughAccounts{"gedtpassthroughaccounts", "RAREV, QMT WIND"};

constexpr std::string_view kTitle = " Electronic Data Transfer";
constexpr std::string_view kModelMarker = "*MS";
constexpr int kCashInAdvance = 555;
constexpr int kNewPlantOrder = 999;

/// The dealer's own order number, which the stamp of a received order carries in parentheses:
/// "(512)-DEMO-ADMIN-_K3J...". Without them the order goes by its hold number.
std::string dealerOrderNumber(const Row& header) {
  const std::string stamp = header[fedtstamp];
  const size_t open = stamp.find('(');
  const size_t close = open == std::string::npos ? open : stamp.find(')', open);
  const std::string number =
      close == std::string::npos ? header[fwkorderno] : stamp.substr(open + 1, close - open - 1);
  return padRight(trim(number), fdlorderno.width);
}

/// The status of a received order is its sender's EDT session name, ACCOUNT-USER-STAMP, with "*IA*-"
/// before it when the dealer was not active.
std::string sendingAccount(const Row& header) {
  const std::string status = header[fedtstatus];
  const size_t dash = status.find('-');
  return dash == std::string::npos ? std::string() : trim(status.substr(0, dash));
}

bool isInternalSender(const Session& session, const Row& header) {
  const std::string account = sendingAccount(header);
  return !account.empty() && session.settings().lists(kInternalAccounts, account);
}

bool isPassThroughDealer(const Session& session, const Row& header) {
  return session.settings().lists(kPassThroughAccounts, header[fdealerno]);
}

/// A stored value matches when it begins with the received one, so an empty PO matches every PO.
bool matches(std::string_view stored, std::string_view received) {
  return beginsWithAnyCase(trimmedView(stored), trimmedView(received));
}

void removeModelMarker(Row& row) {
  row.set(fmodelno, replaceAll(row[fmodelno], kModelMarker, ""));
}

/// What the plant puts in place of the dealer's terms.
struct Terms {
  int dealerCode = 0;
  std::string distribution;
  std::string subAccount;
  std::string company;
  DealerPairs pairs;
  std::string resaleNumber;
  std::array<Decimal, 3> taxRates{};
};

/// A line as the dealer priced it.
struct SentPrice {
  Decimal retail;
  Decimal discount;
  std::string breakdown;
};

class Posting {
 public:
  Posting(const OpenOrder& held, bool asCustomerPo)
      : held_(held),
        session_(held.session()),
        sent_(held.tables().headers().stored(held.header()).value_or(held.header())),
        now_(session_.clock().now()),
        target_(OrderTables::openIn(session_, asCustomerPo ? OrderKind::Quote : OrderKind::WorkOrder,
                                    session_.gdatadir())),
        webChanges_(session_.open(kxwebsync::table, {.buffered = true, .clock = &session_.clock()})),
        priceChanges_(session_.open(diffretail::table, {.buffered = true, .clock = &session_.clock()})),
        holdNumber_(trim(sent_[fwkorderno])),
        dealerOrder_(dealerOrderNumber(sent_)) {}
  Posting(const Posting&) = delete;
  Posting& operator=(const Posting&) = delete;
  ~Posting() {
    session_.prompts().clearNotice();
    if (lockedHere_) held_.tables().headers().unlock(held_.header());
  }

  bool run() {
    if (!takeHeldOrder()) return false;
    if (!confirmSendersTerms()) return false;
    say("Opening KTR Database . . . ");
    const std::optional<Terms> terms = termsOf();
    if (!terms) return refuseUnknownDealer();

    say("Checking for duplicate Dealer Order Numbers in KTR . . .");
    number_ = trim(target_.comwono());
    noteNewNumber();
    if (isDuplicate(*terms)) return false;

    say("Evaluating data prior to Transfering to KTR . . .");
    OrderCopy copy(held_.tables(), sent_, target_, number_);
    say("Transfering Work Order data to KTR . . .");
    const OpenOrder posted = postedOrder(copy.header());
    setTerms(posted.header(), *terms);
    for (Row& line : posted.lines()) postLine(posted, line, terms->pairs);
    for (const Row& accessory : posted.accessories()) noteNewSerial(accessory);
    markPosted(posted);

    say("Deleting Dealer Work Order from Reject Database . . .");
    say("Confirming Updates . . .");
    if (!store(copy)) return refuseUnstored();
    copy.keep();
    // Mends: queued before the store, a posting that could not be stored would leave the dealer an
    // acknowledgement of a work order that the plant does not hold.
    const std::string unacknowledged = notePendingAcknowledgement(posted);
    // The held rows are taken out only once the posted order is stored.
    const bool released = releaseHeldOrder();
    say("Closing KTR Database . . .");
    // No costing and no second pricing pass at posting: each line was priced above, a second pass would
    // change no price, and costing at posting is not carried out.
    tellPosted(released);
    tellUnacknowledged(unacknowledged);
    return true;
  }

 private:
  void say(std::string_view step) const { session_.prompts().notice(step); }

  // Mends: two workstations posting the same held order would each make a plant work order of it, and it
  // would be built twice. It is posted under the lock of its header, and only while it is still held; a lock
  // that the review screen holds already stays its own.
  bool takeHeldOrder() {
    Table& headers = held_.tables().headers();
    lockedHere_ = !headers.holdsLock(held_.header());
    while (lockedHere_ && !headers.lock(held_.header())) {
      const std::string question = fmt::format(
          "EDT Work Order {} cannot be posted while another workstation is using it.\r\r"
          "Do you want to try again?",
          holdNumber_);
      if (!session_.prompts().confirm("Record Lock", question)) {
        lockedHere_ = false;
        return false;
      }
    }
    const std::optional<Row> stored = headers.stored(held_.header());
    if (stored && !stored->isDeleted()) {
      // What another workstation saved while this one waited for the lock is part of the order, and the
      // rows below the header are found afresh by the copy.
      sent_ = *stored;
      dealerOrder_ = dealerOrderNumber(sent_);
      return true;
    }
    session_.prompts().tell(
        std::string(kTitle),
        fmt::format("EDT Work Order {} is no longer in the EDT review file: it was posted "
                    "or taken out at another workstation.",
                    holdNumber_),
        Icon::Warning);
    return false;
  }

  bool isOutsideSale() const { return held_.state().goutsidesalesorder; }

  bool sentByUs() const { return isInternalSender(session_, sent_); }

  // Mends: a received file that names an internal account as its sender would be posted on its own discounts
  // and without tax, and one for a pass-through dealer with the manual discounts, upcharges and add-ons it
  // was sent with, though nothing in the file proves who sent it; whoever posts it on those terms confirms
  // them first.
  bool confirmSendersTerms() const {
    const std::string terms = sendersOwnTerms(held_);
    if (terms.empty()) return true;
    return session_.prompts().confirm(
        std::string(kTitle),
        terms + "\r\rNothing in the file proves who sent it. Post the order on these terms?", Answer::No,
        Icon::Warning);
  }

  std::optional<Terms> termsOf() const {
    const std::optional<Row> dealer = session_.open(kxdlr::table).find(kxdlr::FDEALERNO, sent_[fdealerno]);
    if (isOutsideSale() || sentByUs()) return internalTerms(dealer);
    if (!dealer) return std::nullopt;
    return dealerTerms(*dealer);
  }

  static Terms dealerTerms(const Row& dealer) {
    Terms terms{.dealerCode = dealer[kxdlr::fdealercod],
                .distribution = dealer[kxdlr::fdistrib],
                .subAccount = dealer[kxdlr::fwpsubacct],
                .company = dealer[kxdlr::fcompany],
                .pairs = DealerPairs::ofDealer(dealer),
                .resaleNumber = dealer[kxdlr::fresaleno]};
    if (!dealer[kxdlr::ftaxexempt]) {
      terms.taxRates = {dealer[kxdlr::ftaxrate1], dealer[kxdlr::ftaxrate2], dealer[kxdlr::ftaxrate3]};
    }
    return terms;
  }

  /// The order keeps its own discounts and pays no tax.
  Terms internalTerms(const std::optional<Row>& dealer) const {
    return Terms{.dealerCode = dealer ? (*dealer)[kxdlr::fdealercod] : sent_[fdealercod],
                 .distribution = dealer ? (*dealer)[kxdlr::fdistrib] : std::string(),
                 .company = dealer ? (*dealer)[kxdlr::fcompany] : sent_[fcompany],
                 .pairs = DealerPairs::ofHeader(sent_),
                 .resaleNumber = sent_[fresaleno]};
  }

  /// A dealer the plant does not know has no terms to give the order, so it waits until the dealer is set up.
  bool refuseUnknownDealer() const {
    session_.prompts().tell(std::string(kTitle),
                            fmt::format("Dealer {} of EDT Work Order {} is not in the Dealer file.\r\r"
                                        "The order stays in the EDT review file until the dealer is set up.",
                                        trim(sent_[fdealerno]), holdNumber_),
                            Icon::Stop);
    return false;
  }

  /// An earlier posting with the same dealer order number, PO and job name is recorded as a suspected
  /// duplicate; one of the same dealer as well stops the posting.
  // Mends: every header with the dealer's order number is looked at, not only the first: dealers' numbers
  // repeat, and another dealer's order under the same number, standing first, would let a repeated posting
  // of this dealer's order through to be made twice.
  bool isDuplicate(const Terms& terms) const {
    const Rows earlier = target_.headers().rowsWith(kxwom::FDLORDERNO, dealerOrder_);
    const Rows alike = earlier.where([this](const Row& header) {
      return matches(header[fpono], sent_[fpono]) && matches(header[fjobname], sent_[fjobname]);
    });
    const std::optional<Row> first = alike.first();
    if (!first) return false;
    recordSuspectedDuplicate(*first);
    const auto sameDealer = [this](const Row& header) {
      return matches(header[fdealerno], sent_[fdealerno]);
    };
    if (alike.where(sameDealer).empty()) return false;
    tellDuplicate(*first, terms);
    return true;
  }

  void recordSuspectedDuplicate(const Row& earlier) const {
    Row suspect(susdupe::table.layout());
    suspect.set(susdupe::fdealerno, sent_[fdealerno]);
    suspect.set(susdupe::forgwko, earlier[fwkorderno]);
    suspect.set(susdupe::forgorder, earlier[forddate]);
    suspect.set(susdupe::fnewwko, number_);
    suspect.set(susdupe::fneworder, now_.date());
    suspect.set(susdupe::fduppo, sent_[fpono]);
    suspect.set(susdupe::fdupjobnme, sent_[fjobname]);
    suspect.set(susdupe::frecdtt, now_);
    session_.open(susdupe::table).append(suspect);
  }

  void tellDuplicate(const Row& earlier, const Terms& terms) const {
    const std::string dealer = trim(sent_[fdealerno]);
    session_.prompts().tell(
        "Possible Duplicate Dealer Work Orders",
        fmt::format("The Dealers original Work Order # {} for ( {} )\r"
                    "{} has already been posted via EDT.\r\r"
                    "Please make note of the following information from the original order:\r\r"
                    "Dupe W/O #:    {}\r"
                    "Dupe PO  #:    {}\r"
                    "Dupe JobName:  {}\r"
                    "Dupe Dealer #: {}\r\r"
                    "Newly Assigned Work Order # for the Duplicate: {}\r\r"
                    "Using the above information, you should verify for duplicate\r"
                    "submissions on behalf of dealer {}.\r\r"
                    "If determined valid, please report the above info to the IT Department so they can "
                    "release this order for production processing.",
                    trim(dealerOrder_), dealer, trim(properCase(terms.company)), trim(earlier[fwkorderno]),
                    trim(sent_[fpono]), trim(sent_[fjobname]), dealer, number_, dealer),
        Icon::Stop);
  }

  /// The posted order is priced by the rules that the header form loaded for the held one.
  OpenOrder postedOrder(const Row& header) const {
    OpenOrder posted(target_, header);
    takeRulesOf(held_, posted);
    return posted;
  }

  void setTerms(Row& header, const Terms& terms) const {
    if (terms.dealerCode > 0 && terms.dealerCode != header[fdealercod])
      header.set(fdealercod, terms.dealerCode);
    header.set(fdlorderno, dealerOrder_);
    header.set(fdistrib, terms.distribution);
    for (const DateField& date : {fpaintdate, flpntdate, fcompldate, feshpdate}) header.set(date, Date());
    header.set(fclaimno, "");
    if (session_.database().gplantdatabase) header.set(fordtime, now_);
    setPriority(header, terms.subAccount);
    // Priced afresh, with the price tables in use now.
    header.set(fversion, gpricetablestartversion);
    terms.pairs.setInto(header);
    header.set(fresaleno, terms.resaleNumber);
    header.set(ftaxrate1, terms.taxRates[0]);
    header.set(ftaxrate2, terms.taxRates[1]);
    header.set(ftaxrate3, terms.taxRates[2]);
  }

  /// A dealer whose sub-account kind has "1" second pays cash in advance.
  static void setPriority(Row& header, std::string_view dealersKind) {
    if (dealersKind.size() < 2 || dealersKind[1] != '1') return header.set(fpriority, kNewPlantOrder);
    // Only the second character changes: the rest of the kind goes on to the plant as the dealer sent it.
    std::string kind = header[fwpsubacct];
    if (kind.size() < 2) kind.resize(2, ' ');
    kind[1] = '1';
    header.set(fwpsubacct, kind);
    header.set(fpriority, kCashInAdvance);
  }

  void postLine(const OpenOrder& posted, Row& line, const DealerPairs& pairs) {
    removeModelMarker(line);
    const SentPrice sent{line[fretail], line[fdiscount], line[fpricebd]};
    noteNewSerial(line);
    if (const auto discount =
            productLineDiscount(pairs, line[fline], line[fmodelno], ProductLineMatch::Whole)) {
      line.set(fdiscount, *discount);
    }
    if (!isOutsideSale()) applyDiscountRules(posted, line);
    if (!isOutsideSale() && !session_.settings().lists(kPassThroughAccounts, sent_[fdealerno])) {
      for (const NumberField& amount : {fdiscadj, fupchgamt, fnetaddon}) line.set(amount, 0);
    }
    for (Row& unit : posted.unitsOf(line)) {
      removeModelMarker(unit);
      noteNewSerial(unit, &line);
    }
    if (!isOutsideSale()) reprice(posted, line, sent);
  }

  static void applyDiscountRules(const OpenOrder& posted, Row& line) {
    const Decimal bySeries = comspecialoptiondiscount(posted, line);
    // The rules of a work order count, even for an order that goes in as a quote.
    const Decimal byRule = checkpricingdiscounts(posted, line[fline], line[fmodelno], OrderKind::WorkOrder);
    if (bySeries > 0 && byRule > bySeries) line.set(fdiscount, byRule);
    checkforoptiondiscount(posted, line);
  }

  void reprice(const OpenOrder& posted, Row& line, const SentPrice& sent) {
    const Decimal price = roundToCents(
        comcalcprice(posted, line, {.quiet = true, .force = true, .documentKind = OrderKind::WorkOrder}));
    if (price == sent.retail && line[fdiscount] == sent.discount) return;
    if (price != sent.retail) line.set(fretail, price);
    Row change = priceChanges_.append();
    change.set(diffretail::fdealerno, sent_[fdealerno]);
    change.set(diffretail::fwkorderno, number_);
    change.set(diffretail::fdlorderno, dealerOrder_);
    change.set(diffretail::fpostdate, now_.date());
    change.set(diffretail::fitemno, line[fitemno]);
    change.set(diffretail::fmodelno, line[fmodelno]);
    change.set(diffretail::fhormfsize, line[fhormfsize]);
    change.set(diffretail::fvermfsize, line[fvermfsize]);
    change.set(diffretail::fsubretail, sent.retail);
    change.set(diffretail::fsubdiscnt, sent.discount);
    change.set(diffretail::fsubpricbd, sent.breakdown);
    change.set(diffretail::frecretail, line[fretail]);
    change.set(diffretail::frecdiscnt, line[fdiscount]);
    change.set(diffretail::frecpricbd, line[fpricebd]);
    change.set(diffretail::fsuboever, sent_[foever]);
    change.set(diffretail::frecoever, gprogramversion);
  }

  /// The web portal fetches the new numbers of an order that came from it.
  void noteWebChange(const std::function<void(Row&)>& numbers) {
    if (sent_[fid] <= 0) return;
    Row change = webChanges_.append();
    numbers(change);
    change.set(kxwebsync::fdelete, false);
  }

  void noteNewNumber() {
    noteWebChange([this](Row& change) {
      change.set(kxwebsync::fid, sent_[fid]);
      change.set(kxwebsync::fwkorderno, number_);
    });
  }

  void noteNewSerial(const Row& row, const Row* line = nullptr) {
    noteWebChange([&](Row& change) {
      change.set(kxwebsync::fid, row[fid]);
      change.set(kxwebsync::fserialno, row[fserialno]);
      if (line) change.set(kxwebsync::fserialno2, (*line)[fserialno]);
    });
  }

  void markPosted(const OpenOrder& posted) const {
    Row& header = posted.header();
    header.set(fedtstatus, "AUDITED/POSTED");
    header.set(fedtstamp, transferStamp(now_));
    header.set(fmcompany, "");
    postwomtranlog(posted, "Imported from EDT review file.");
  }

  /// The posted order, with its web changes and price changes, is stored whole or not at all.
  // Mends: a web change stored as soon as it is made would give the portal a new number for a refused
  // duplicate or an unstored posting, a number that no work order carries; a price difference stored so
  // would record a posting that never was.
  bool store(OrderCopy& copy) {
    return committransaction(session_, [&](Transaction& transaction) {
      const auto stage = [&](Table& table) { return stagebuffereddata(session_, transaction, table); };
      return copy.store(stage) && stage(webChanges_) && stage(priceChanges_);
    });
  }

  bool refuseUnstored() const {
    session_.prompts().tell(std::string(kTitle),
                            fmt::format("EDT Work Order {}/{} could not be posted to the KTR Database.\r\r"
                                        "Nothing was posted, and the order stays in the EDT review file.",
                                        holdNumber_, trim(dealerOrder_)),
                            Icon::Warning);
    return false;
  }

  /// The order is posted by now, so a pending acknowledgement that cannot be stored stops nothing: it is
  /// logged, and the user is told once the posting is done. Answers what failed; empty when it was made.
  std::string notePendingAcknowledgement(const OpenOrder& posted) const {
    try {
      static_cast<void>(postpendingconfirmation(posted));
      return {};
    } catch (const TableError& fault) {
      session_.prompts().log(fault.what());
      return fault.what();
    }
  }

  void tellUnacknowledged(const std::string& fault) const {
    if (fault.empty()) return;
    session_.prompts().tell(
        std::string(kTitle),
        fmt::format("The pending acknowledgement of Work Order {} could not be made:\r{}\r\r"
                    "Please make it from the acknowledgements.",
                    number_, fault),
        Icon::Warning);
  }

  /// Takes the order out of the hold tables, now that it is stored at the plant.
  bool releaseHeldOrder() const {
    const OrderTables& hold = held_.tables();
    Row header = held_.header();
    for (Row& line : hold.linesOf(header)) {
      for (Row& unit : hold.unitsOf(line)) unit.remove();
      line.remove();
    }
    for (Row& accessory : hold.accessoriesOf(header)) accessory.remove();
    // Mends: the audit's save gave the held order screen rows; a later order held under this number would
    // take them for its own.
    for (Row& screen : hold.screens().rowsWith(kxwds::FWKORDERNO, held_.number())) screen.remove();
    header.remove();
    const bool released = committransaction(session_, [&](Transaction& transaction) {
      for (Table* table :
           {&hold.headers(), &hold.lines(), &hold.units(), &hold.accessories(), &hold.screens()}) {
        if (!stagebuffereddata(session_, transaction, *table)) return false;
      }
      return true;
    });
    if (!released) hold.revert();
    return released;
  }

  /// Each number stands at its full width of 10, as the order header holds it.
  void tellPosted(bool released) const {
    session_.prompts().tell(std::string(kTitle),
                            fmt::format("EDT Transfered Work Order {}/{} has successfully\r"
                                        "posted to KTR Database.\r\r"
                                        "The new KTR Work Order Number is:   {}\r\r",
                                        padRight(holdNumber_, fwkorderno.width), dealerOrder_,
                                        padRight(number_, fwkorderno.width)),
                            Icon::Warning);
    if (released) return;
    session_.prompts().tell(std::string(kTitle),
                            fmt::format("EDT Work Order {} could not be taken out of the EDT review file.\r\r"
                                        "Please delete it there, so that it is not posted twice.",
                                        holdNumber_),
                            Icon::Warning);
  }

  const OpenOrder& held_;
  Session& session_;
  Row sent_;
  const DateTime now_;
  const OrderTables target_;
  Table webChanges_;
  Table priceChanges_;
  const std::string holdNumber_;
  std::string dealerOrder_;
  std::string number_;
  bool lockedHere_ = false;
};

}  // namespace

std::string sendersOwnTerms(const OpenOrder& held) {
  const Session& session = held.session();
  if (held.state().goutsidesalesorder) return {};
  const Row sent = held.tables().headers().stored(held.header()).value_or(held.header());
  const std::string number = trim(sent[fwkorderno]);
  std::string terms;
  if (isInternalSender(session, sent)) {
    terms = fmt::format(
        "EDT Work Order {} for {} was sent as {}, an internal account: it keeps the discounts it was sent "
        "with and pays no tax.",
        number, trim(sent[fdealerno]), sendingAccount(sent));
  }
  if (isPassThroughDealer(session, sent)) {
    if (!terms.empty()) terms += "\r\r";
    terms += fmt::format(
        "EDT Work Order {} is for {}, a pass-through dealer: its lines keep the manual discounts, upcharges "
        "and net add-ons they were sent with.",
        number, trim(sent[fdealerno]));
  }
  return terms;
}

bool comtransedtreject(const OpenOrder& held, bool asCustomerPo) {
  return Posting(held, asCustomerPo).run();
}

}  // namespace rvde
