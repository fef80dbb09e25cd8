/*
 * Connects the controls of the order's first page with the order's data and arranges them in three
 * columns. The constructor runs the five bind methods, and arrangement later places the same
 * controls in cards. The boxes reach their row through a function, not a fixed row, so they can
 * follow when another quote is put in the open one's place. Which controls a given user sees is
 * mostly settled afterwards by fitPrimaryPage; here they get their fields, widths, names and
 * starting states.
 */
#include "header_form/primary_page.h"

#include "plant/ui/delivery_dialogs.h"
#include "platform/base/clock.h"
#include "schema/header_lookups.h"
#include "schema/kxdlr.h"
#include "schema/order_extras.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/open_order.h"
#include "session/order_state.h"
#include "session/session.h"

namespace rvde::header_form {
namespace {

/// Screens that are not deferred are due with their windows: their date follows the box at each change,
/// typed or picked, and is empty while the box holds no whole date. Deferred screens have a date of their
/// own.
void passToScreens(const OpenOrder& order, Date required) {
  Row& header = order.header();
  // For deferred screens the field is emptied, not left alone, so a date passed on before the
  // handling became "D" goes at the next change of the box.
  header.set(fsccompl, header[fspecscrn] == "D" ? Date() : required);
}

/// The web portal follows the required date of its own orders.
void passOnRequiredDate(const OpenOrder& order) {
  const Row& header = order.header();
  // An order without a positive id gets no entry for the portal.
  if (header[fid] <= 0) return;
  Row change(kxwebsync::table.layout());
  change.set(kxwebsync::fid, header[fid]);
  change.set(kxwebsync::fcontime, order.session().clock().now());
  // The date is taken from the header, not from the box, so the header must already hold the new
  // date when this runs. Each call appends a row of its own, stamped with the time, and leaves
  // earlier ones as they are.
  change.set(kxwebsync::fcompldate, header[fcompldate]);
  change.set(kxwebsync::fdelete, false);
  order.session().open(kxwebsync::table).append(change);
}

// The code comes first and the name second, for the lists of two columns that the ship-to and the
// screen address show.
TextRows statesOf(const Session& session) {
  TextRows states;
  for (const Row& state : session.reference(rvstatelist::table).rows()) {
    states.push_back({state[rvstatelist::fstate], state[rvstatelist::fname]});
  }
  return states;
}

}  // namespace

// The functions made here hold the order by reference, so it must outlive the page. header_ has to
// be set before the bind methods run, because they hand it to nearly every box.
PrimaryPage::PrimaryPage(const OpenOrder& order)
    : squarePaintDate(order, fpaintdate, "Square Paint Date"),
      linealPaintDate(order, flpntdate, "Lineal Paint Date"),
      requiredDate(order, fcompldate, "Required Date", [&order] { passOnRequiredDate(order); }),
      deliveryDate(order, feshpdate, "Est. Ship Date"),
      order_(order),
      header_([&order] { return std::optional(order.header()); }) {
  exemptAddresses.named("Exempt Addresses")
      .picture(order.session().installation().programPicture("images\\magnify.png"));
  bindAddresses();
  bindOrder();
  bindCharges();
  bindProduction();
  bindScreens();
}

// The pointers lead to the page's own controls and are good only as long as the page is. They run
// from the company down to the ZIP.
std::vector<Control*> PrimaryPage::shipToAddress() {
  return {&shipTo.company, &shipTo.line1, &shipTo.line2, &shipTo.city, &shipToState, &shipTo.zip};
}

void PrimaryPage::bindAddresses() {
  // This box is not bound to the header; its text is set once. Whoever changes the open order must
  // set it again, as turnTo does.
  dealerNumber.upperCase().maxLength(fdealerno.width).width(16).setText(order_.dealerNumber());
  dealerNumber.tooltip("Press [F2]  or Double-Click to Display Available Dealers");

  // The dealer is looked up afresh at each call and may be absent. The billing boxes show the
  // dealer's own record, so they are all disabled; the ship-to boxes below belong to the order and
  // can be typed in.
  const CurrentRow dealer = [this] { return order_.dealer(); };
  billing.company.bind(dealer, kxdlr::fcompany).enabled(false);
  billing.line1.bind(dealer, kxdlr::faddr1).enabled(false);
  billing.line2.bind(dealer, kxdlr::faddr2).enabled(false);
  billing.city.bind(dealer, kxdlr::fcity).enabled(false);
  billingState.bind(dealer, kxdlr::fstate).width(4).enabled(false);
  billing.zip.bind(dealer, kxdlr::fzip).width(10).enabled(false);

  shipToDealer.bind(header_, fshiptodlr);
  shipTo.company.bind(header_, fcompany).upperCase().named("Ship-to Company");
  shipTo.line1.bind(header_, fsaddr1).upperCase().named("Ship-to Address");
  shipTo.line2.bind(header_, fsaddr2).upperCase().named("Ship-to Address 2");
  shipTo.city.bind(header_, fscity).upperCase().maxLength(20).named("Ship-to City");
  // Unlike the other ship-to boxes this is a list, showing code and name with up to 15 rows at a
  // time.
  shipToState.setRows(statesOf(order_.session())).shownColumns(2).shownRows(15).bind(header_, fsstate);
  shipToState.width(3).named("Ship-to State");
  shipTo.zip.bind(header_, fszip).upperCase().width(10).named("Ship-to ZIP");
}

void PrimaryPage::bindOrder() {
  // Quote or work order is decided once, when the page is made. Turning to another quote of the
  // family does not disturb that.
  numberCaption.setText(order_.isQuote() ? "Quote #:" : "W/O #");
  orderNumber.bind(header_, fwkorderno).readOnly().bold().width(12).named("Order Number");
  if (order_.isQuote())
    orderNumber.tooltip("Press [F2]  or Double-Click to Create and Display Quote Duplication");
  // Replication is for quotes, and replicateQuote tests for that again because the number box
  // reaches it as well.
  replicate.link().visible(order_.isQuote());
  lockCaption.colour(kAlertColour).bold().width(8).named("Order Lock");
  referenceNumber.bind(header_, fdlorderno).width(12).enabled(false).named("Reference Number");
  orderDate.bind(header_, forddate);
  replicateNote.bind(header_, frepnotes).maxLength(35).named("Replicate Note");
  priority.bind(header_, fpriority);
  // This is a different field from the ordinary priority. fitPrimaryPage shows this box for screen
  // orders and the other for the rest.
  screenPriority.bind(header_, fdspri).readOnly().tabStop(false).named("Screen Priority");
  // The first column holds the code that is stored, "N" or "S", and the second what the user
  // reads.
  service.setRows({{"N", "None"}, {"S", "Standard Service Order"}}).shownColumns(2).bind(header_, fservorder);
  terms.bind(header_, fterms);
  // Shows the same field as the terms box, read-only and in the alert colour, so both boxes change
  // with the one value.
  cashInAdvance.bind(header_, fterms).readOnly().colour(kAlertColour).named("Cash in Advance");
  shipper.bind(header_, fshipper);
  woodCorners.bind(header_, fbox);
  // The three clicks described here are connected to the caption in connectOrderTools; a change
  // there must be made in this text too.
  averageCaption.tooltip(
      "U-Value Weight Average for the Entire Order\rLeft Click to print the Detail Report\rMiddle Click to "
      "Preview the Detail Report\rRight Click to see the total square feet for all windows");
  // The average is taken from the order's state, not from the header row like its neighbours, and
  // cannot be typed over.
  averageUValue.bind(order_.state().guvalweightedave).digits(2).readOnly().tabStop(false);
  averageUValue.tooltip("Point at \"Weighted Average:\" for the reports");
  fieldInstall.bind(header_, ffieldinst);
}

void PrimaryPage::bindCharges() {
  deliveryCharged.bind(header_, fdelchg);
  deliveryAmount.bind(header_, fdelchgamt).named("Delivery Amount");
  deliveryAddOn.bind(header_, fdelchgmup);
  deliveryTaxed.bind(header_, fdelchgtax);
  deliveryTaxRate.bind(header_, fdeltaxamt).named("Delivery Tax Rate");
  // Dealers with a flat or mileage rate still show this button, but the rate is no longer set from here.
  deliveryRates.enabled(false).onRun([this] { comdeliverycharges(order_); });

  // The tax code and its caption start hidden together, as does the sales account below; the three
  // tax rates stay in view.
  taxCodeCaption.visible(false);
  taxCode.shownColumns(5).shownRows(20).bind(header_, ftaxcode).visible(false).named("Tax Code");
  stateTax.bind(header_, ftaxrate1);
  cityTax.bind(header_, ftaxrate2).named("City Tax");
  otherTax.bind(header_, ftaxrate3);
  salesAccount.bind(header_, fglacct).blankWhenZero().readOnly().tabStop(false).visible(false);
  resaleNumber.bind(header_, fresaleno).enabled(false);
}

void PrimaryPage::bindProduction() {
  territory.bind(header_, fterr).width(5);
  route.shownColumns(2).bind(header_, fdistrib).width(5).named("Route");
  dropSequence.bind(header_, fdistseq).width(10);
  shipFile.bind(header_, fclaimno).width(12).enabled(false);
  slideAndLock.bind(header_, fslidelock);
  noPreserve.bind(header_, fnopresv);
  modelSubstitution.bind(header_, fusemodsub).enabled(false);
  manufacturingStatus.lines(3).readOnly().tabStop(false).named("Manufacturing Status");
  // The plant plans production, so only its dates carry a calendar beside them. A date picked there goes
  // into the box and into the header at once; the log still names the change as the box is left.
  const bool atPlant = order_.session().database().gplantdatabase;
  for (OrderDateBox* date : {&squarePaintDate, &linealPaintDate, &requiredDate, &deliveryDate}) {
    date->calendar(atPlant);
    date->writePicksAtOnce();
  }
  // Only a plant's work order shows the estimated delivery date, so off the plants its caption starts hidden.
  deliveryDateCaption.visible(atPlant);
  // The box's date is passed on at each change without waiting for the user to leave it. The
  // handler keeps a pointer to this page, so the page must stay where it is.
  requiredDate.onChange([this] { passToScreens(order_, requiredDate.date()); });
}

void PrimaryPage::bindScreens() {
  // Here the text comes first and the code second, so the bound column is 1, counted from 0:
  // choosing "Deferred" yields "D". The service list has its code in front and needs no such
  // setting.
  screenHandling.setRows({{"Box/Ship", "B"}, {"Deferred", "D"}, {"None", "N"}}).boundColumn(1);
  screenHandling.width(10).named("Screen Handling");
  // From here on the boxes are tied to the order's screen fields, which are separate from the
  // ship-to address and route.
  screenCharge.bind(header_, fdefscramt);
  screenChargeUntaxed.bind(header_, fdsdcnotax);
  screenRoute.shownColumns(2).bind(header_, fscdistrib).width(5).named("Screen Route");
  screenContact.bind(header_, fscpocnote).placeholder("Name or contact").named("Screen Contact");
  screenAddress.bind(header_, fscaddr).upperCase().placeholder("Street").named("Screen Address");
  screenCity.bind(header_, fsccity).upperCase().placeholder("City");
  screenState.setRows(statesOf(order_.session())).shownColumns(2).shownRows(15).bind(header_, fscstate);
  screenState.width(3);
  screenState.named("Screen State");
  screenZip.bind(header_, fsczip).upperCase().width(10).placeholder("ZIP");
}

Element PrimaryPage::arrangement() {
  // Production and screens are controls of the page, so their contents are laid out first and the
  // two are then placed in the third column.
  production.layOut(productionCard());
  screens.layOut(screensCard());
  // The banner and the transfer notice stand above the columns across the page; fitPrimaryPage
  // hides each when it does not apply.
  return Column{
      screenOrderBanner,
      transferNotice,
      Across{Grow{addressCards()}, Grow{orderCards()}, Grow{Column{production, screens, Space{}}}},
  };
}

// An empty label continues the address above it. The delivery rows use their own check boxes as
// labels, so the choice stands beside its amount or rate.
Element PrimaryPage::addressCards() {
  return Column{
      Group{"Bill To",
            Fields{
                {dealerCaption, dealerNumber},
                {"Billing Address:", billing.company},
                {"", billing.line1},
                {"", billing.line2},
                {"", Across{billing.city, billingState, billing.zip}},
            }},
      Group{"Ship To",
            Fields{
                {"Ship to Dealer:", Across{shipToDealer, Space{}, exemptAddresses}},
                {"Company:", shipTo.company},
                {"Address:", shipTo.line1},
                {"", shipTo.line2},
                {"City, State, ZIP:", Across{shipTo.city, shipToState, shipTo.zip}},
            }},
      Group{"Local Delivery",
            Fields{
                {deliveryCharged, Across{deliveryAmount, Fields{{"Adj.", deliveryAddOn}}, Space{}}},
                {deliveryTaxed, Across{deliveryTaxRate, "%", Space{}, deliveryRates}},
            }},
      Space{},
  };
}

Element PrimaryPage::orderCards() {
  // Two rows are labelled "Priority:" because only one of their boxes is meant to show at a time.
  // Captions given as controls, not as text, are those that other code renames, hides or makes
  // clickable.
  return Column{
      Group{order_.isQuote() ? "Quote" : "Work Order",
            Column{Fields{
                       {numberCaption, Across{orderNumber, replicate, Space{}, lockCaption}},
                       {referenceCaption, referenceNumber},
                       {order_.isQuote() ? "Quote Date:" : "Order Date:", orderDate},
                       {"Replicate:", replicateNote},
                       {"Priority:", priority},
                       {"Priority:", screenPriority},
                       {"Service:", service},
                       {termsCaption, Across{terms, cashInAdvance}},
                       {"Shipper:", shipper},
                       {"Wood Corners:", woodCorners},
                       {averageCaption, averageUValue},
                   },
                   fieldInstall}},
      Group{"Sales Tax", Column{Captioned{taxCodeCaption, taxCode},
                                Fields{
                                    {taxCaption, Across{stateTax, Fields{{"City:", cityTax}},
                                                        Fields{{"Othr:", otherTax}}, Space{}}},
                                    {"Sales Acct:", salesAccount},
                                    {resaleCaption, resaleNumber},
                                }}},
      Space{},
  };
}

Element PrimaryPage::productionCard() {
  // The slide-and-lock row is a control of its own, filled here before the card below takes it in,
  // so the label, box and percent sign can be handled as one.
  slideAndLockRow.layOut(Across{Fields{{"Apply a Slide and Lock Charge:", slideAndLock}}, "%", Space{}});
  // Each date has a caption control beside it because fitPrimaryPage can hide the box and still
  // leave the caption for STAFF.
  return Group{"Production", Column{
                                 Across{Fields{
                                            {"Terr:", territory},
                                            {"Distrib:", route},
                                            {"Seq:", dropSequence},
                                            {"Rt:", shipFile},
                                        },
                                        Fields{
                                            {squarePaintCaption, squarePaintDate},
                                            {linealPaintCaption, linealPaintDate},
                                            {requiredCaption, requiredDate},
                                            {deliveryDateCaption, deliveryDate},
                                        }},
                                 slideAndLockRow,
                                 noPreserve,
                                 modelSubstitution,
                                 manufacturingStatus,
                             }};
}

Element PrimaryPage::screensCard() {
  // The group's title is a control too, which lets fitButtons enable or disable it while the order
  // is locked.
  return Group{screensCaption, Column{
                                   Across{screenHandling, Fields{{screenChargeCaption, screenCharge}},
                                          screenChargeUntaxed, Space{}},
                                   Across{Element("Deferred Screen Plant Delivery", TextStyle::Caption),
                                          Space{}, Fields{{"Distrib:", screenRoute}}},
                                   Captioned{"Deliver Deferred Screens To:", screenContact},
                                   screenAddress,
                                   Across{screenCity, screenState, screenZip},
                                   backlogWarning,
                                   Across{createScreenOrder, Space{}},
                               }};
}

}  // namespace rvde::header_form
