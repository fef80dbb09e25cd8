/*
 * Binds the boxes of one page of the order form to their fields and arranges them in two columns.
 * The constructor does the binding, taking values from the order's header and the dealer notes
 * from the dealer's row. arrangement() only places controls, so it relies on the constructor
 * having run: the discount boxes it lays out are the ones that bindDiscounts created.
 */
#include "header_form/additional_page.h"

#include <algorithm>

#include "pricing/series.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/installation.h"
#include "session/open_order.h"
#include "session/session.h"

namespace rvde::header_form {

AdditionalPage::AdditionalPage(const OpenOrder& order) : order_(order) {
  // Each call asks the order for its header again instead of keeping a row. The order is captured
  // by reference, so it must outlive whatever holds this function.
  const CurrentRow header = [&order] { return std::optional(order.header()); };
  bindJob(header);
  bindDiscounts(header);
  bindDealerMessages();
  bindStatus(header);
}

// The label must be one that bindDiscounts adds, since the search result is dereferenced as it is.
DiscountBox& AdditionalPage::discount(std::string_view label) {
  return *std::ranges::find(discounts, label, [](const DiscountBox& each) { return each.series.label; });
}

void AdditionalPage::bindJob(const CurrentRow& header) {
  poNumber.bind(header, fpono).width(20);
  customerReference.bind(header, fcustpo).upperCase();
  jobName.bind(header, fjobname).upperCase().named("Job Name");
  jobAddress.bind(header, fjobaddr1).upperCase().placeholder("Street").named("Job Address");
  jobCity.bind(header, fjobcity).upperCase().placeholder("City").named("Job City");
  jobState.bind(header, fjobstate).upperCase().width(6).placeholder("State").named("Job State");
  jobZip.bind(header, fjobzip).upperCase().width(10).placeholder("ZIP").named("Job ZIP");
  subtotal.bind(header, fsubtotal).enabled(false);
  // Whether it shows is decided once, from what the order is when the page is built.
  replicate.link().visible(order_.isQuote());
  notes.bind(header, fwomnotes).named("Notes");
  emailContacts.bind(header, femailcon).lines(4).named("Email Addresses");
  faxContacts.bind(header, ffaxcon).lines(4).named("Fax Numbers");
}

void AdditionalPage::bindDiscounts(const CurrentRow& header) {
  // The boxes stand on the page in this same order.
  for (const std::string_view label : {"6000", "5000", "4000", "3000", "2000", "1000", "IGU"}) {
    DiscountBox& discount = discounts.emplace_back(seriesLabelled(label));
    // The series carries the header field that holds its discount, so the label alone decides what
    // the box edits.
    discount.box.bind(header, discount.series.discount);
    discount.place.layOut(Captioned{std::string(label == "IGU" ? "IGU's Only" : label), discount.box});
  }
  // Both start out hidden; edtDiscount is disabled as well, so showing it is not enough to make it
  // editable.
  markupFormulas.accessKey('M').visible(false);
  edtDiscount.accessKey('u').visible(false).enabled(false);
}

void AdditionalPage::bindDealerMessages() {
  // The dealer is looked up at each call, so the notes go by the dealer number that the order has
  // at that moment. An order without a number gives no row, and the table is not searched. The
  // function holds this page's address, so the page must stay in place while it is in use.
  const CurrentRow dealer = [this]() -> std::optional<Row> {
    if (order_.dealerNumber().empty()) return std::nullopt;
    return order_.tables().companion(kxdlr::table).find(kxdlr::FDEALERNO, order_.dealerNumber());
  };
  message1.bind(dealer, kxdlr::fmsg1).named("Dealer Note 1");
  message2.bind(dealer, kxdlr::fmsg2).named("Dealer Note 2");
  message3.bind(dealer, kxdlr::fmsg3).named("Dealer Note 3");
}

void AdditionalPage::bindStatus(const CurrentRow& header) {
  edtStamp.bind(header, fedtstamp).readOnly().tabStop(false);
  edtStatus.bind(header, fedtstatus).readOnly().tabStop(false);
  resetEdtStatus.link().visible(false);
  // Starts out hidden and disabled, as the transaction log below does, though arrangement() gives
  // both a place in the Status group.
  overrideSizes.bind(header, fsizerestr).visible(false).enabled(false);
  transactionLog.named("Transaction Log")
      .picture(order_.session().installation().programPicture("images\\tranlog.png"));
  transactionLog.visible(false).enabled(false);
  costReport.accessKey('C');
}

Element AdditionalPage::arrangement() {
  return Across{Grow{jobCards()}, Grow{accountCards()}};
}

Element AdditionalPage::jobCards() {
  return Column{
      Group{"Job",
            Fields{
                {"Job P.O. #:", Across{poNumber, Space{}, replicate}},
                {"Customer Reference:", customerReference},
                {"Job Name and Address:", jobName},
                {"", jobAddress},
                {"", Across{jobCity, jobState, jobZip}},
                {subtotalCaption, subtotal},
            }},
      Group{"Notes to Quellmont Window Co.", notes},
      Group{"Dealer Account Notes and Remarks:", Column{message1, message2, message3}},
  };
}

Element AdditionalPage::accountCards() {
  // Collected in a loop because the number of boxes follows from discounts, unlike the fixed
  // groups around them.
  std::vector<Element> boxes;
  for (DiscountBox& each : discounts) boxes.emplace_back(each.place);
  boxes.push_back(Space{});
  // contacts is a place of its own, filled here before the column below takes it in.
  contacts.layOut(Group{"Confirmations",
                        Column{
                            Captioned{"Email Addresses for Confirmations ( 1 per line )", emailContacts},
                            Captioned{"Fax # (123-456-7890) for Confirmations ( 1 per line )", faxContacts},
                        }});
  return Column{
      Group{discountsCaption, Column{Across(boxes), Across{markupFormulas, edtDiscount, Space{}}}},
      contacts,
      Group{
          "Status",
          Column{
              Fields{{order_.isQuote() ? "Quote Stamp:" : "Order Stamp:", edtStamp}, {"Status:", edtStatus}},
              Across{overrideSizes, Space{}, resetEdtStatus},
              Across{transactionLog, costReport, Space{}},
          }},
      Space{},
  };
}

}  // namespace rvde::header_form
