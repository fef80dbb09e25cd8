#include "dealers/ui/quick_dealer_display.h"

#include <list>

#include "dealers/series_discounts.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "pricing/restrictions.h"
#include "schema/kxdlr.h"
#include "session/login.h"
#include "session/session.h"
#include "session/settings.h"

namespace rvde {
namespace {

using namespace forms;
using namespace kxdlr;

/// The plant's own accounts, which see a dealer's EDT discount and need no word about the primary account.
constexpr AccountList kInternalAccounts{"ginternalaccounts", "PLANT"};

std::string lineOf(std::string_view text) {
  return isBlank(text) ? "" : trim(text) + "\r";
}

std::string address(const Row& dealer, const std::array<const TextField*, 6>& fields) {
  std::string text = lineOf(dealer[*fields[0]]) + lineOf(dealer[*fields[1]]) + lineOf(dealer[*fields[2]]);
  text += trim(dealer[*fields[3]]);
  if (!isBlank(dealer[*fields[4]])) text += ", " + dealer[*fields[4]];
  if (!isBlank(dealer[*fields[5]])) text += " " + dealer[*fields[5]];
  return text;
}

std::string notes(const Row& dealer) {
  if (isBlank(dealer[fmsg1] + dealer[fmsg2] + dealer[fmsg3])) return "None";
  // A line break follows each of the first two lines that holds a note, so a blank one leaves no gap.
  return lineOf(dealer[fmsg1]) + lineOf(dealer[fmsg2]) + trim(dealer[fmsg3]);
}

std::string orNone(std::string_view text) {
  return isBlank(text) ? "None" : trim(text);
}

std::string yesNo(bool yes) {
  return yes ? "Yes" : "No";
}

std::string percent(Decimal number) {
  return trim(str(number, 5, 2));
}

std::string screenHandling(std::string_view code) {
  if (code == "B") return "Box and Ship";
  if (code == "D") return "Deferred Screens";
  return "None";
}

class QuickDealerDisplay : public Form {
 public:
  QuickDealerDisplay(Session& session, const Row& dealer) : Form(session.caption("Quick Dealer Display")) {
    staysOnTop();
    const Login& login = session.login();
    const bool internal = session.settings().occursInList(kInternalAccounts, login.gaccountname);
    const Element discounts = discountTable(dealer, compassesrestrictions(session, "@DISC"));
    layOut(Column{
        Across{Group{"Dealer Billing Address",
                     text(address(dealer, {&fcompany, &faddr1, &faddr2, &fcity, &fstate, &fzip}))},
               Group{"Dealer Shipping Address",
                     text(address(dealer, {&fscompany, &fsaddr1, &fsaddr2, &fscity, &fsstate, &fszip}))}},
        Fields{{"Contact", text(dealer[fcontact])},
               {"Phone #", text(dealer[fphone])},
               {"Fax #", text(dealer[ffax])},
               {"Toll Free #", text(dealer[f800])},
               {"Tax Rates:   State        City        Other",
                text(percent(dealer[ftaxrate1]) + "        " + percent(dealer[ftaxrate2]) + "        " +
                     percent(dealer[ftaxrate3]))},
               {"Tax Exempt", text(yesNo(dealer[ftaxexempt]))},
               {"Resale Certificate Number", text(orNone(dealer[fresaleno]))},
               {"Dealer General Notes", text(notes(dealer))},
               {"Payment Terms", text(dealer[fterms])},
               {"EDT Discount", text(orNone(restFrom(trim(dealer[feddvbt]), 5))).visible(internal)},
               {"Email Address", text(isBlank(dealer[femail]) ? "None" : lower(trim(dealer[femail])))},
               {"Window Plant Sub-Account", text(yesNo(containsAnyCase(dealer[fwpsubacct], "Y")))},
               {"Special Screen Handling", text(screenHandling(dealer[fspecscrn]))},
               {"Show Window Sizes as Callouts", text(yesNo(dealer[fdocallout]))}},
        discounts,
        text("( Please contact the Quellmont Window Company if you need to make changes to your Primary "
             "Dealer Account )")
            .visible(!containsAnyCase("PLANT", login.gaccountname)),
    });
    key(Key::Escape, [this] { close(); });
  }

 private:
  Label& text(std::string_view shown) { return texts_.emplace_back(std::string(shown)).wraps(); }

  /// The product lines across, quotes and orders down.
  // Mends: an account whose restrictions deny it the discounts would read every line's discount and
  // wholesale percent here, on the summary open to it in both modes, though the account editor hides them.
  Element discountTable(const Row& dealer, bool shown) {
    std::vector<Element> cells;
    const auto cell = [&](std::string_view words) {
      Label& label = text(words).visible(shown);
      cells.emplace_back(label);
    };
    // The heading's words head the columns, so that each percent stands under its line.
    for (const std::string& heading :
         words("Discounts     6000     6800    5000     4000     3000   1000    IGU")) {
      cell(heading);
    }
    cell("Quotes:");
    for (const SeriesDiscount& column : kShownSeriesDiscounts) cell(percent(dealer[column.quote]));
    cell("Orders:");
    for (const SeriesDiscount& column : kShownSeriesDiscounts) cell(percent(dealer[column.wholesale]));
    return Matrix(8, std::move(cells));
  }

  std::list<Label> texts_;
};

}  // namespace

void quickdealerdisplay(Session& session, const Row& dealer) {
  QuickDealerDisplay(session, dealer).run();
}

}  // namespace rvde
