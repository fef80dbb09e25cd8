#include "dealers/account_settings.h"
#include "dealers/ui/order_formulas.h"
#include "edt/ui/edt_dialogs.h"
#include "header_form/header_screen.h"
#include "plant/order_standing.h"
#include "platform/base/text.h"
#include "pricing/markup_formulas.h"
#include "pricing/restrictions.h"
#include "pricing/series.h"
#include "session/login.h"
#include "session/order_state.h"

namespace rvde::header_form {
namespace {

/// Their screens face customers, so the discounts stay out of sight until a double-click on the caption.
constexpr AccountList kDiscreetAccounts{"ghiddendiscountaccounts"};

constexpr const char* kShownCaption = "Discounts:";
constexpr const char* kHiddenCaption = "Additional Information";

constexpr Decimal kImplausibleDiscount = 90;
constexpr Decimal kSecondFirmsLimit = 67;

void hideDiscounts(AdditionalPage& page, const char* caption) {
  page.discountsCaption.setText(caption);
  for (DiscountBox& discount : page.discounts) discount.place.visible(false);
  page.markupFormulas.visible(false);
}

void showDiscounts(HeaderScreen& screen) {
  AdditionalPage& page = screen.additional;
  page.discountsCaption.setText(kShownCaption);
  // Settles: the double-click on the caption follows its own rule, not the discount row's: it shows the box
  // of every product line, those the dealer may not order included, and the 2000 box only on a plant's
  // database.
  for (DiscountBox& discount : page.discounts) {
    discount.place.visible(discount.series.label != "2000" || isAtPlant(screen.order));
  }
  page.markupFormulas.visible(compassesrestrictions(screen.session, "@MARKUPS"));
}

Decimal acceptedDiscount(const OpenOrder& order, Decimal typed, Decimal before) {
  if (order.state().gsomearebatched || typed >= kImplausibleDiscount) return before;
  const bool isLimited = order.isQuote() && occursIn(trim(order.dealerNumber()), "RAREV");
  if (!isLimited || typed <= kSecondFirmsLimit) return typed;
  order.session().prompts().tell("Invalid Discount", "The discount cannot be greater than 67.00.",
                                 Icon::Stop);
  return kSecondFirmsLimit;
}

}  // namespace

void showhidediscounts(HeaderScreen& screen, DiscountView view) {
  AdditionalPage& page = screen.additional;
  const Login& login = screen.session.login();
  if ((screen.order.isQuote() && login.gquotesonly) || !compassesrestrictions(screen.session, "@DISC")) {
    hideDiscounts(page, "");
  } else if (view == DiscountView::Toggled) {
    page.discountsCaption.text() == kHiddenCaption ? showDiscounts(screen)
                                                   : hideDiscounts(page, kHiddenCaption);
  } else if (screen.session.settings().occursInList(kDiscreetAccounts, login.gaccountname)) {
    hideDiscounts(page, kHiddenCaption);
  }
}

void editMarkupFormulas(HeaderScreen& screen) {
  comwoformulas(screen.order);
  getmarkups(screen.order);
}

void connectDiscounts(HeaderScreen& screen) {
  AdditionalPage& page = screen.additional;
  for (DiscountBox& discount : page.discounts) {
    discount.box.onValidate([&] {
      // The header still holds what the box showed when it got the focus; a box left as it was is let be.
      const Decimal typed = discount.box.number();
      const Decimal before = screen.header()[discount.series.discount];
      if (typed == before) return true;
      const Decimal accepted = acceptedDiscount(screen.order, typed, before);
      if (accepted != typed) discount.box.setNumber(accepted);
      return true;
    });
  }
  page.discountsCaption.onDoubleClick([&] {
    if (!screen.session.login().gquotesonly) showhidediscounts(screen, DiscountView::Toggled);
  });
  page.markupFormulas.onRun([&] { editMarkupFormulas(screen); });
  page.edtDiscount.onRun([&] {
    if (!screen.order.state().gsomearebatched) chooseEdtDiscount(screen.order);
  });
}

}  // namespace rvde::header_form
