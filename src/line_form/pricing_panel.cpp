#include "line_form/pricing_panel.h"

#include "costing/order_costing.h"
#include "platform/forms/form.h"
#include "price_books/ui/breakdown_viewers.h"
#include "pricing/net_price.h"
#include "pricing/price_entry.h"
#include "schema/order_fields.h"
#include "session/current_line.h"
#include "session/database.h"
#include "session/login.h"
#include "session/preferences.h"

namespace rvde {
namespace {

using namespace forms;

constexpr int kAmountWidth = 10;

/// The card is as wide for everyone. For a dealer's users it is high enough for the price rows alone, which
/// come first; the figures below them scroll into view as the focus reaches them.
constexpr int kPanelWidth = 342;
constexpr int kDealerSideHeight = 94;
constexpr int kStaffHeight = 325;

/// An editable figure is a tab stop even where the drawing stands beside the panel, so that every figure
/// that may be changed can be reached from the keyboard.
void present(NumberBox& box, FigureAccess access, bool editing) {
  const bool editable = access == FigureAccess::Editable && editing;
  box.visible(access != FigureAccess::Hidden).readOnly(!editable).tabStop(editable);
}

/// Level with the figures of the captioned boxes on either side.
Element sign(Element text) {
  return Column{Space{23}, std::move(text)};
}

/// What the user is in the middle of typing stays.
void showAmount(NumberBox& box, Decimal amount) {
  if (!box.isEdited()) box.setNumber(amount);
}

}  // namespace

PricingPanel::PricingPanel(LineWorkspace& workspace, EventRunner runEvent, int indent)
    : workspace_(workspace), runEvent_(std::move(runEvent)) {
  arrange(indent);
  setUpAmounts();
  setUpZeroPrice();
  setUpCosts();
  setVisible(workspace_.session().login().isDealerSide());
  applyAccess();
}

void PricingPanel::arrange(int indent) {
  const int height = workspace_.session().login().isDealerSide() ? kDealerSideHeight : kStaffHeight;
  const Element figures = Column{
      netPriceRow(pricingAccess(order(), workspace_.line()).separateNetAddOn),
      Fields{{"List Retail:", listPrice_},
             {"List Add-on:", listAddOn_},
             {"List Discount  (%):", discount_},
             {netAddOnLabel_, netAddOn_},
             {materialCostLabel_, materialCost_},
             {"Supplemental Costs:", supplementalCost_},
             {"Gross Profit:", grossProfit_},
             {"Zero Price Reason:", zeroPriceReason_}},
  };
  card_.named("Pricing").layOut(Frame{6, Column{Grow{Scroll{figures}}, actualCosts_, billOfMaterialsCosts_}});
  layOut(Placed{indent + kPanelWidth, height, {At{indent, 0, kPanelWidth, height, card_}}});
}

/// In the order of the sum. With the separate net add-on it takes two lines, as the card is narrow.
Element PricingPanel::netPriceRow(bool withSeparateNetAddOn) {
  Element price = Captioned{"Net Price", netPrice_};
  Element rest = Across{
      sign("x"), Captioned{"Qty", quantity_}, sign("="), Captioned{"Extended Net", extendedNet_}, Space{},
  };
  if (!withSeparateNetAddOn) {
    rest.elements.insert(rest.elements.begin(), std::move(price));
    return rest;
  }
  return Column{
      Across{std::move(price), sign(plusSign_), Captioned{"Net Add-on", separateNetAddOn_}, Space{}},
      std::move(rest)};
}

void PricingPanel::setUpAmounts() {
  for (NumberBox* box : {&netPrice_, &separateNetAddOn_, &extendedNet_, &materialCost_, &grossProfit_}) {
    box->grouped().width(kAmountWidth).readOnly().tabStop(false);
  }
  separateNetAddOn_.named("Separate Net Add-on");
  quantity_.width(4).readOnly().tabStop(false);
  // Narrower than the others, to stand in one line across the card.
  for (NumberBox* box : {&netPrice_, &separateNetAddOn_}) box->width(kAmountWidth - 2);
  extendedNet_.bold().width(kAmountWidth - 1);

  // No more digits than their fields hold.
  setUpEntry(listPrice_.digits(6), enterListPrice);
  setUpEntry(listAddOn_.digits(6), enterListAddOn, refusesListAddOn);
  setUpEntry(discount_.digits(3), enterDiscount);
  setUpEntry(netAddOn_.digits(6), enterNetAddOn, refusesNetAddOn);
  setUpEntry(supplementalCost_.digits(6), enterSupplementalCost);

  listPrice_.onRightClick([this] {
    const bool keepsBreakdowns = workspace_.session().login().gapplypricingbreakdown;
    if (keepsBreakdowns && hasLine() && !workspace_.onAccessory()) compricetape(order(), workspace_.line());
  });
}

void PricingPanel::setUpEntry(NumberBox& box, Entry enter, Refusal refuses) {
  box.grouped().width(kAmountWidth).onFocusLost([this, &box, enter, refuses] {
    if (box.isReadOnly()) return;
    const Decimal typed = box.number();
    run([&] { enter(order(), workspace_.line(), typed); });
    if (refuses && hasLine() && refuses(order(), typed)) box.setNumber(0);
  });
}

void PricingPanel::setUpZeroPrice() {
  const std::span<const std::string_view> reasons = zeroPriceReasons();
  zeroPriceReason_.choices({reasons.begin(), reasons.end()})
      .arrowsMoveFocus()
      .opensOnFocus(workspace_.session().preferences().gautodrop);
  zeroPriceReason_.onFocusGained([this] {
    workspace_.session().prompts().discardTypeAhead();
    if (!workspace_.activePage().isLinePage()) run([this] { workspace_.showPage(1); });
  });
  zeroPriceReason_.onPick([this] {
    run([this] {
      enterZeroPriceReason(order(), workspace_.line(), zeroPriceReason_.text());
      workspace_.reselectLine();
    });
  });
  netAddOnLabel_.onDoubleClick([this] { toggleFreeOfCharge(); });
}

void PricingPanel::setUpCosts() {
  materialCostLabel_.onClick([this] { run([this] { workOutCosts(CostSource::Actual); }); });

  const auto opensReport = [this](Button& button, CostSource source) {
    button.onRun([this, source] {
      bool worked = false;
      run([&] { worked = workOutCosts(source); });
      if (const std::optional<Row> window = costedLine(); worked && window)
        comshowcosts(order(), *window, source);
    });
    button.onKey([this](KeyStroke stroke) {
      if (stroke == Key::Enter) form()->focusNext();
      return stroke == Key::Enter;
    });
  };
  opensReport(actualCosts_, CostSource::Actual);
  opensReport(billOfMaterialsCosts_, CostSource::BillOfMaterials);
}

void PricingPanel::refresh() {
  applyAccess();
  if (hasLine()) updateLineFigures(order(), workspace_.line());
  refreshnocostreason();
  showFigures();
}

void PricingPanel::show() {
  setVisible(true);
  refresh();
}

void PricingPanel::revealNetAddOn() {
  netAddOnRevealed_ = atPlant() && order().isWorkOrder();
  applyAccess();
}

void PricingPanel::refreshnocostreason() {
  if (!atPlant() || !workspace_.activePage().isLinePage()) return;
  const bool free = hasLine() && dropStaleZeroPriceReason(workspace_.line());
  zeroPriceReason_.visible(free && access_.zeroPriceReason);
}

void PricingPanel::applyAccess() {
  access_ = pricingAccess(order(), workspace_.line());
  if (netAddOnRevealed_) access_.netAddOn = FigureAccess::Editable;

  const bool editing = workspace_.isEditing() && hasLine();
  present(listPrice_, access_.listPrice, editing);
  present(listAddOn_, access_.listAddOn, editing);
  present(discount_, access_.discount, editing);
  present(netAddOn_, access_.netAddOn, editing);
  present(supplementalCost_, access_.supplementalCost, editing);

  netAddOnLabel_.visible(netAddOn_.isVisible());
  plusSign_.visible(access_.separateNetAddOn);
  separateNetAddOn_.visible(access_.separateNetAddOn);
  materialCostLabel_.visible(supplementalCost_.isVisible()).link(atPlant());
  materialCost_.visible(supplementalCost_.isVisible());
  grossProfit_.visible(supplementalCost_.isVisible());
  actualCosts_.visible(access_.costReports).enabled(hasLine());
  billOfMaterialsCosts_.visible(access_.costReports).enabled(actualCosts_.isEnabled());

  zeroPriceReason_.enabled(editing);
  if (!atPlant() || !access_.zeroPriceReason) zeroPriceReason_.visible(access_.zeroPriceReason);
}

void PricingPanel::showFigures() {
  // Until a new line has its model, the figures are still those of the line before it.
  const CurrentLine none;
  const CurrentLine& current = hasLine() ? order().currentLine() : none;
  showAmount(listPrice_, current.gretail);
  showAmount(listAddOn_, current.gupchgamt);
  showAmount(discount_, current.gfinaldiscount);
  showAmount(netAddOn_, current.gnetaddon);
  showAmount(netPrice_, current.gpriceperwindow);
  showAmount(separateNetAddOn_, current.gnetaddon);
  showAmount(quantity_, hasLine() ? workspace_.line()[fqty] : 0);
  showAmount(extendedNet_, current.gextendedprice);
  showAmount(materialCost_, current.gmat_cost);
  showAmount(supplementalCost_, current.gsupp_cost);
  showAmount(grossProfit_, current.ggrossprofit);
  zeroPriceReason_.setText(workspace_.line()[fnocostrsn]);
}

void PricingPanel::run(const Action& event) {
  if (!hasLine()) return;
  if (runEvent_) {
    runEvent_(event);
  } else {
    event();
  }
  refresh();
}

void PricingPanel::toggleFreeOfCharge() {
  if (!atPlant() || !workspace_.session().login().authorityIn("SUPER")) return;
  // Mends: outside edit mode the order holds no lock, so a zeroed price could be stored over another
  // workstation's save.
  // Settles: a plant order that production has batched takes no change of its prices, by the lock-down rule
  // that every edit of it follows.
  if (!workspace_.isEditing() || workspace_.isBatched()) return;
  if (netAddOn_.focus()) run([this] { toggleZeroPrice(order(), workspace_.line()); });
}

std::optional<Row> PricingPanel::costedLine() const {
  if (!workspace_.onAccessory()) return workspace_.line();
  const std::string& serial = order().currentLine().windowLineItem;
  return serial.empty() ? std::nullopt : order().line(serial);
}

bool PricingPanel::workOutCosts(CostSource source) {
  if (!atPlant()) return false;
  const bool actual = source == CostSource::Actual;
  // The historical costs start again from nothing; the bill of materials leaves the figure standing when its
  // run is refused.
  if (actual) order().currentLine().gmat_cost = 0;
  const std::optional<Row> window = costedLine();
  if (window) {
    comcalccost(order(), actual ? CostAction::BuildCostArray : CostAction::UnrecordedCostArray,
                (*window)[fserialno]);
  }
  return true;
}

bool PricingPanel::hasLine() const {
  return !order().currentLine().gcurrentlineitem.empty();
}

bool PricingPanel::enterFromLineList() {
  if (atPlant()) return billOfMaterialsCosts_.enter();
  return discount_.enter();
}

bool PricingPanel::atPlant() const {
  return workspace_.session().database().gplantdatabase;
}

}  // namespace rvde
