/*
 * Sets which controls of the header form are shown, enabled or read-only for the order's present
 * state, user and database. EditRules gathers those facts once when it is built, and its methods
 * turn them into lists of Rule that apply() carries out in order, a later rule overriding an
 * earlier one. readedit() runs the whole set, and applyDeliveryRules() only the delivery part.
 * Some steps read what earlier ones have left on the controls, so the sequence in readedit()
 * matters.
 */
#include "header_form/header_screen.h"
#include "orders/edit_session.h"
#include "plant/order_standing.h"
#include "platform/base/text.h"
#include "pricing/restrictions.h"
#include "pricing/series.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/login.h"
#include "session/order_state.h"

namespace rvde::header_form {
namespace {

/// On, off, or untouched: as the opening or an earlier run has left it.
using Setting = std::optional<bool>;
constexpr Setting untouched;

// A false condition gives no setting at all, which is not the same as setting false: when(false,
// true) leaves the control alone, while when(true, false) turns it off.
Setting when(bool condition, bool setting) {
  return condition ? Setting(setting) : untouched;
}

// Can only hide. A control hidden under one state is not shown again here once the condition has
// passed; something else must do that.
Setting hiddenIf(bool condition) {
  return when(condition, false);
}

// One shown and one enabled setting for a group of controls. The pointers are not owned; they
// point into the screen's pages, so a rule must not outlive the screen.
struct Rule {
  std::vector<Control*> controls;
  Setting shown;
  Setting enabled;
};

// Rules run in list order and the last setting wins, so a control may stand in several rules. An
// untouched half calls no setter.
void apply(const std::vector<Rule>& rules) {
  for (const Rule& rule : rules) {
    for (Control* control : rule.controls) {
      if (rule.shown) control->setVisible(*rule.shown);
      if (rule.enabled) control->setEnabled(*rule.enabled);
    }
  }
}

/// The facts that the rules go by, and the rules over them.
class EditRules {
 public:
  explicit EditRules(HeaderScreen& screen) : screen(screen) {}

  // Applied directly instead of being returned as rules, because the caption, access key and
  // primary mark of the edit button change along with its enabled state.
  void applyToButtons() const {
    if (edit) {
      screen.editSave.accessKey('e').setCaption("[F5]    Save");
    } else {
      screen.editSave.accessKey('E').setCaption("[F5]    Edit");
    }
    screen.editSave.primary(edit);
    // At a plant the calculator is left as it was, unless the user may only look or is a
    // quotes-only login on a quote. Everywhere else the "@CALC" right both shows and enables it.
    const bool calculatorByRight = !plant || onlyLooks || (quote && login.gquotesonly);
    const bool mayCalculate = allows("@CALC");
    apply({
        {{&screen.editSave}, untouched, when(!edit && !mayEdit(order), false)},
        {{&screen.deleteOrder}, untouched, edit && !acknowledged},
        {{&screen.calculator}, when(calculatorByRight, mayCalculate), when(calculatorByRight, mayCalculate)},
    });
  }

  // The condition for the dealer number reads as (isNew || plant) ? ... : level2. The ship-to
  // address is closed while the order ships to the dealer, which counts only when a company is
  // filled in as well.
  std::vector<Rule> addresses() const {
    const bool isNew = order.state().ginputaction == InputAction::New;
    const bool toDealer = !isBlank(header[fcompany]) && header[fshiptodlr];
    return {
        {{&one.dealerNumber}, untouched, isNew || plant ? level1 && !acknowledged : level2},
        {{&one.shipToDealer}, untouched, toDealer ? level1 : level2},
        {one.shipToAddress(), untouched, !toDealer && level2},
    };
  }

  // Away from a plant or sales database the tax boxes follow the amount: in edit mode an amount of
  // 25 opens both, and 0 closes both. At a plant or sales database the amount plays no part, and
  // the rate follows the taxed flag instead.
  std::vector<Rule> delivery() const {
    const bool hasRates = sameAsOneOf(dealer[kxdlr::fshplab], {"A", "M"});
    const bool hasAmount = header[fdelchgamt] > 0;
    return {
        {{&one.deliveryRates}, hiddenIf(!hasRates), untouched},
        {{&one.deliveryCharged, &one.deliveryAmount}, untouched, plantOrSales && edit},
        {{&one.exemptAddresses}, untouched, edit},
        {{&one.deliveryAddOn}, untouched, !plantOrSales && quote && edit && header[fdelchg]},
        {{&one.deliveryTaxed}, untouched, edit && (plantOrSales || hasAmount)},
        {{&one.deliveryTaxRate}, untouched, edit && (plantOrSales ? header[fdelchgtax] : hasAmount)},
    };
  }

  // Terms and cash in advance take turns: paysFirst shows exactly one of the two. The tax code and
  // sales account are only ever shown here, never hidden, and a tax-exempt dealer keeps the tax
  // code closed.
  std::vector<Rule> orderAndTaxes() const {
    const bool paysFirst = plant && isCashInAdvance(header);
    const bool installs = dealer[kxdlr::ffieldinst];
    return {
        {{&one.orderNumber}, untouched, edit},
        {{&one.replicate, &one.averageCaption, &one.averageUValue}, hiddenIf(plantScreenOrder), untouched},
        {{&one.woodCorners}, hiddenIf(plantScreenOrder), level1 && !acknowledged},
        {{&one.priority}, untouched, plant && super && level1},
        {{&one.service}, hiddenIf(plantScreenOrder), plant && !quote && level1},
        {{&one.orderDate}, untouched, plant && planning},
        {{&one.shipper}, untouched, planning},
        {{&one.replicateNote}, hiddenIf(!quote), quote && planning},
        // A change typed here outside edit mode is an edit all the same, which takes the lock and the right
        // to edit first; without them it is put back.
        {{&one.terms}, !paysFirst, plant && !paysFirst},
        {{&one.cashInAdvance}, paysFirst, paysFirst && level1},
        {{&one.fieldInstall}, installs, installs && level1},
        {{&one.taxCodeCaption}, when(plantOrSales, true), untouched},
        {{&one.taxCode}, when(plantOrSales, true), level2 && !dealer[kxdlr::ftaxexempt]},
        {{&one.salesAccount}, when(plantOrSales, true), level2},
        {{&one.stateTax, &one.cityTax, &one.otherTax}, untouched, level1 && !acknowledged},
    };
  }

  std::vector<Rule> production() const {
    const bool makesWindows = plantWorkOrder && !screenOrder;
    return {
        {{&one.production}, plant, untouched},
        {{&one.squarePaintCaption, &one.linealPaintCaption, &one.requiredCaption, &one.squarePaintDate,
          &one.linealPaintDate, &one.requiredDate},
         hiddenIf(!makesWindows),
         planning},
        // Its caption is left as the opening set it, which hides it from a dealer's users.
        {{&one.deliveryDate}, plantWorkOrder, planning},
        {{&one.shipFile}, plantWorkOrder, untouched},
        {{&one.manufacturingStatus}, plant, plant},
        {{&one.territory, &one.route, &one.dropSequence}, untouched, planning},
        {{&one.slideAndLockRow}, !screenOrder, level1},
        {{&one.noPreserve}, hiddenIf(screenOrder), level1},
        {{&one.modelSubstitution}, untouched, when(!screenOrder, level1)},
    };
  }

  // An order number already in fdsorderno closes the screen fields, even in edit mode. Only a
  // deferred order, marked "D", shows the backlog warning.
  std::vector<Rule> specialScreens() const {
    const bool deferred = header[fspecscrn] == "D";
    const bool open = edit && !acknowledged && isBlank(header[fdsorderno]);
    return {
        {{&one.screens}, hiddenIf(plantScreenOrder), untouched},
        {{&one.screenHandling, &one.screenContact, &one.screenRoute, &one.screenAddress, &one.screenCity,
          &one.screenState, &one.screenZip},
         untouched,
         open},
        {{&one.backlogWarning}, deferred, untouched},
        {{&one.screenChargeCaption}, hiddenIf(!plant), untouched},
        {{&one.screenCharge}, hiddenIf(!plant), open},
        {{&one.screenChargeUntaxed}, hiddenIf(!plant), open && deferred && level1},
        // A plant's work orders make their screen orders from the tracking form; the button is a quote's.
        {{&one.createScreenOrder},
         hiddenIf(!plant || !quote),
         when(plant, edit && !acknowledged && deferred)},
    };
  }

  // The order of the list counts. For a SUPER user at a plant, a quote that is a screen order
  // first has resetEdtStatus shown by its own rule and then hidden by the last one.
  std::vector<Rule> additionalPage() const {
    const bool mayOverride = level1 && !acknowledged && !screenOrder;
    return {
        {{&two.poNumber, &two.customerReference, &two.jobName, &two.jobAddress, &two.jobCity, &two.jobState,
          &two.jobZip, &two.notes, &two.markupFormulas},
         untouched,
         level2},
        {{&two.message1, &two.message2, &two.message3}, untouched, level1},
        {{&two.subtotal}, untouched, when(!plantScreenOrder, level1)},
        {{&two.costReport}, hasTools, hasTools},
        {{&two.resetEdtStatus}, when(hasTools, quote || !screenOrder), untouched},
        {{&two.edtDiscount}, hiddenIf(hasTools && screenOrder), when(hasTools && !quote, mayOverride)},
        {{&two.overrideSizes}, when(hasTools, mayOverride), when(hasTools, mayOverride)},
        {{&two.transactionLog}, untouched, when(hasTools, true)},
        {{&two.markupFormulas, &two.replicate, &two.resetEdtStatus, &two.contacts},
         hiddenIf(plantScreenOrder),
         untouched},
    };
  }

  // Visibility is set on the panel and entry on the box within it, so a box may be enabled while
  // its panel is hidden. A product line found in gprodrestr is hidden, as is the 2000 series on a
  // dealer's database.
  std::vector<Rule> discounts() const {
    const bool editable = level1 && (quote || (!login.isDealerSide() && !acknowledged));
    const bool mayBeSeen = allows("@DISC");
    std::vector<Rule> rules;
    for (DiscountBox& discount : two.discounts) {
      const bool isSold = !contains(order.state().gprodrestr, discount.series.productLine) &&
                          (discount.series.label != "2000" || !database.isDealer());
      rules.push_back({{&discount.place}, isSold && mayBeSeen, untouched});
      rules.push_back({{&discount.box}, untouched, editable});
    }
    return rules;
  }

  /// Once the page has been shown or hidden: usable in edit mode where it shows. A plant's SUPER user and the
  /// sales desk find it as the opening or the return to the form left it.
  void applyToResetLink() const {
    // Reads the visibility that additionalPage() has just set, so it must run after those rules
    // have been applied.
    if (hasTools) return;
    two.resetEdtStatus.setEnabled(edit && two.resetEdtStatus.isVisible());
  }

  void applyToContacts() const {
    two.emailContacts.readOnly(!level2);
    two.faxContacts.readOnly(!level2);
  }

 private:
  bool allows(std::string_view area) const { return compassesrestrictions(screen.session, area); }

  HeaderScreen& screen;
  PrimaryPage& one = screen.primary;
  AdditionalPage& two = screen.additional;
  const OpenOrder& order = screen.order;
  const Row& header = screen.header();
  // An order without a dealer gets a blank row of the same layout, so the rules can read dealer
  // fields without testing for one.
  const Row dealer = order.dealer().value_or(Row(kxdlr::table.layout()));
  const Login& login = screen.session.login();
  const Database& database = screen.session.database();

  // These members are initialised in the order of declaration, and later ones use earlier ones;
  // moving one above what it reads would make it use an uninitialised value. They are not
  // refreshed, so a change of state needs a new EditRules.
  const bool edit = screen.isEditing();
  const bool quote = order.isQuote();
  const bool plant = database.gplantdatabase;
  const bool plantOrSales = plant || database.gsalesdatabase;
  const bool plantWorkOrder = plant && !quote;
  const bool screenOrder = isScreenOrder(header);
  const bool plantScreenOrder = plant && screenOrder;
  // Can be true only for a plant's work order; quotes and orders on other databases are never
  // closed by it.
  const bool acknowledged = plantWorkOrder && order.state().gackreq;
  const bool super = login.gauthority == "SUPER";
  const bool onlyLooks = login.authorityIn("PLANT VIEW");
  /// The cost report, the size override and the EDT tools of page 2.
  const bool hasTools = (plant && super) || database.gsalesdatabase;

  /// A work order that production has taken over is closed to all but a SUPER user, even in edit mode.
  const bool takenOver = plantWorkOrder && !super && header[fpriority] > 0 && !awaitsScheduling(header);

  /// The two rights to fields: editing at a dealer's level, and at the plant's. STAFF do not plan production.
  const bool level2 = edit && !onlyLooks && !takenOver;
  // Each right narrows the one before: planning implies level1, which implies level2. In edit mode
  // on an order not taken over, DEALER has level2 only, STAFF has level2 and level1, and SUPER has
  // all three.
  const bool level1 = level2 && login.gauthority != "DEALER";
  const bool planning = level1 && login.gauthority != "STAFF";
};

}  // namespace

void readedit(HeaderScreen& screen) {
  const EditRules rules(screen);
  rules.applyToButtons();
  apply(rules.addresses());
  apply(rules.delivery());
  apply(rules.orderAndTaxes());
  apply(rules.production());
  apply(rules.specialScreens());
  apply(rules.additionalPage());
  rules.applyToResetLink();
  rules.applyToContacts();
  apply(rules.discounts());
  // Must follow the discount rules, which show the panels again; this call then hides them for
  // quotes-only logins on quotes and for the accounts that keep discounts out of sight.
  if (compassesrestrictions(screen.session, "@DISC")) showhidediscounts(screen, DiscountView::AsAllowed);
}

// Builds the facts afresh, so a changed delivery amount or flag takes effect without running the
// other rules, which would reset discounts the user has just revealed.
void applyDeliveryRules(HeaderScreen& screen) {
  apply(EditRules(screen).delivery());
}

}  // namespace rvde::header_form
