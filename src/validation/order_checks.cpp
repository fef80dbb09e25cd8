/*
 * Checks a whole order and corrects it on the way. At a plant the plant codes are filled in first;
 * then the header is compared with its dealer, and each line and each of its units goes through
 * the table of rules in a fixed order. The rules write corrections into the rows and gather what
 * they notice in one `OrderFindings`. Only when all rows are done does the user get the question
 * about dual glazing and the collected advisories, and that question alone decides the result.
 */
#include "validation/order_checks.h"

#include "plant/plant_codes.h"
#include "platform/base/prompts.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/open_order.h"
#include "session/order_state.h"
#include "session/plant_side.h"
#include "session/session.h"
#include "validation/divided_lites.h"
#include "validation/row_rules.h"

namespace rvde {
namespace {

/// The rows that a rule is for.
struct Scope {
  // A line without units, which is itself the window.
  bool singleLines;
  bool linesWithUnits;
  bool units;
};

// A line runs the rules of one of the first two flags, never both, and a unit those of the third.
// A line with three units thus goes through a `kLines` rule once and through a `kUnits` rule three
// times.
constexpr Scope kAllRows{true, true, true};
constexpr Scope kLines{true, true, false};
constexpr Scope kSingleLines{true, false, false};
constexpr Scope kUnits{false, false, true};

/// What is built as one window.
constexpr Scope kWindows{true, false, true};

// A rule may be listed twice with different scopes, as `thicknessOf38Series` is, to give lines and
// units a different place in the order.
struct RowRule {
  void (*run)(const CheckedRow&);
  Scope scope;
};

/// The order counts: a rule sees what those before it wrote, and may undo it.
constexpr RowRule kRules[] = {
    {finding::lockColour, kAllRows},
    {correction::cplusColour, kAllRows},
    {correction::paintCodes, kAllRows},
    {finding::dualGlaze, kLines},
    {correction::doorPerformanceGlass, kAllRows},
    {correction::glassType87, kAllRows},
    {correction::flangeCode, kLines},
    {finding::ventilatorOnTbarLine, kLines},
    {correction::ventStop, kAllRows},
    {finding::soundGlassOfUnit, kUnits},
    {correction::layoutWithoutGrid, kAllRows},
    {correction::dividedLites, kAllRows},
    {correction::looseGlassMeasure, kLines},
    {finding::addMullReferences, kLines},
    {correction::addMullQuantities, kLines},
    {finding::zeroAmount, kLines},
    {correction::screenPurchaseFlag, kAllRows},
    {finding::missingR4Package, kLines},
    {finding::missingPaintDate, kLines},
    {correction::thicknessOf38Series, kLines},
    {correction::liteLowEOf366N, kLines},
    {correction::transomDoorOpening, kLines},
    {finding::soundGlassOfLine, kSingleLines},
    {correction::gridCodeFromColour, kWindows},
    {finding::unfinishedGrid, kWindows},
    {correction::thicknessOf38Series, kUnits},
    {correction::unconfiguredPerformanceGlass, kUnits},
    {correction::liteLowEOf366N, kUnits},
    {correction::multipointLock, kWindows},
    {correction::sashLocks, kWindows},
    {correction::screenCode, kWindows},
    {correction::pullRailScreen, kWindows},
    {correction::missingScreenSize, kWindows},
    {correction::screenColourFromPaint, kWindows},
    {correction::screenColourGp, kSingleLines},
    {correction::screenColourOfBlackFrame, kWindows},
    {correction::gridCode179, kWindows},
};

// `kind` names the flag of `Scope` to test, so lines and units share one table and its order.
void runRules(const CheckedRow& checked, bool Scope::*kind) {
  for (const RowRule& rule : kRules) {
    if (rule.scope.*kind) rule.run(checked);
  }
}

OrderFindings checkRows(const OpenOrder& order) {
  OrderFindings findings;
  for (Row& line : order.lines().toVector()) {
    // Read before the rules run, so both the choice of rules and the visit to the units rest on
    // the count that the line came with.
    const bool hasUnits = line[fnumunits] > 0;
    // A line is passed as both line and row. For a unit the two differ, which lets a rule reach
    // the parent line.
    runRules({order, line, line, findings}, hasUnits ? &Scope::linesWithUnits : &Scope::singleLines);
    if (!hasUnits) continue;
    for (Row& unit : order.unitsOf(line).toVector()) runRules({order, line, unit, findings}, &Scope::units);
  }
  return findings;
}

/// Mends: committing the order here would store an order that an Edit press has not locked yet, and on a
/// Save that these checks then stop it would store every pending change of the order, its units with the
/// rest, though the save did not go on, and a revert would no longer drop them. The codes stay pending and
/// the save stores them with the rest.
void assignPlant(const OpenOrder& order) {
  fillPlantCodes(order);
}

void checkWashingtonTax(const OpenOrder& order, const Row& dealer) {
  const Row& header = order.header();
  if (dealer[kxdlr::ftaxexempt] || upper(trim(dealer[kxdlr::fstate])) != "WA") return;
  // A code that only says none counts as missing. A real code is not enough by itself: with all
  // three rates at 0 the message still appears, while rates of 6.5, 0 and 0 satisfy the test.
  const bool hasCode = !isBlank(header[ftaxcode]) && !codeIn(header[ftaxcode], "None, (None) No");
  if (hasCode && header[ftaxrate1] + header[ftaxrate2] + header[ftaxrate3] > 0) return;

  order.session().prompts().tell(
      "Tax",
      "This is not a Washington State Tax Exempt account and the Tax Code/Rates have not been completed.\r\r"
      "Please check the Washington State tax website for the appropriate tax code and rates. Enter that "
      "information once it has been obtained.\r\r"
      "Please contact the Accounting Department for further information on the appropriate tax code and tax "
      "rates.\r");
}

void checkShipToDealer(const OpenOrder& order, const Row& dealer) {
  const Row& header = order.header();
  const auto agrees = [&](const TextField& shipTo, const TextField& ofDealer) {
    // The ship-to text may go on after the dealer's: "ABC Rear" agrees with a dealer's "ABC", but
    // "ABC" does not agree with a dealer's "ABC Rear".
    return beginsWithAnyCase(trim(header[shipTo]), trim(dealer[ofDealer]));
  };
  // A matching company name settles it. The addresses are compared only when the name differs, and
  // then both address lines must agree.
  if (!header[fshiptodlr] || agrees(fcompany, kxdlr::fcompany)) return;
  if (agrees(fsaddr1, kxdlr::faddr1) && agrees(fsaddr2, kxdlr::fsaddr2)) return;

  order.session().prompts().tell(
      "Ship To Dealer",
      isAtPlant(order)
          ? "The \"Ship To Dealer\" option has been selected on the Dealer Header File, but the "
            "address typed in the Ship To boxes do not match the Dealers address.\r\r"
            "The Dealer should be contacted for clarification."
          : "The \"Ship To Dealer\" option has been selected yet the address typed in the Ship To "
            "boxes do not match the Dealers address.\r\r"
            "Enter \"Y\" again in the Ship To Dealer option and press TAB to update the ship to "
            "address.");
}

void checkHeader(const OpenOrder& order) {
  // Without a dealer there is nothing to compare with, so none of the header checks run and a
  // blank company stays blank.
  const std::optional<Row> dealer = order.dealer();
  if (!dealer) return;
  if (isAtPlant(order)) checkWashingtonTax(order, *dealer);
  // Only a blank is filled, so a company already on the header is kept.
  if (isBlank(order.header()[fmcompany])) order.header().set(fmcompany, (*dealer)[kxdlr::fcompany]);
  checkShipToDealer(order, *dealer);
}

bool acceptsDualGlazing(const OpenOrder& order, const std::vector<std::string>& items) {
  Prompts& prompts = order.session().prompts();
  // With nothing on the list `||` stops here and the question is not asked.
  if (items.empty() ||
      prompts.confirm("Dual Glaze IGU's",
                      "The following line items have dual glaze IGU's:\r\r" + join(items, " ") +
                          " \r\rAre you sure to want Dual Glaze IGU's for these 6000 Series "
                          "Windows?\r")) {
    return true;
  }
  // Declining changes no glazing: the user is told to do that and save again, and `qa_check`
  // answers false.
  prompts.tell("Triple Glaze",
               "You will need to change the dual glaze to triple glaze where needed, then \"Save\" this " +
                   std::string(order.gdoctype()) + " again.",
               Icon::None);
  return false;
}

std::string gridAdvice(const OpenOrder& order, const std::set<int>& items) {
  std::string text =
      "On one or more line items has a grid bar selected but there is no grid pattern and system assigned "
      "grid codes have not been assigned. \r\r";
  text += isAtPlant(order)
              ? "Contact the customer to verify the desired grid pattern, then review all grid selections in "
                "\"Edit\" mode. Make sure a grid pattern has been selected and the correct grid box/bar "
                "count is visible.\r\rWhen completed, re-save the order."
              : "Review all grid selections in \"Edit\" mode, make sure a grid pattern has been selected and "
                "a grid box/bar count is visible, then re-save the order.";
  text += "\r\rLine items affected:  ";
  // The set gives each item once and in ascending order, however many units of a line were at
  // fault.
  for (const int item : items) text += std::to_string(item) + ", ";
  return text;
}

// Each kind of finding has its own message, so one order can bring up several in a row. None of
// them changes the answer of `qa_check`.
void advise(const OpenOrder& order, const OrderFindings& findings) {
  Prompts& prompts = order.session().prompts();
  if (!findings.unpriced.empty()) {
    prompts.tell("Pricing Check",
                 "The Line Items shown below are \"Zero Amount\" line items. A zero amount usually indicates "
                 "an item is outside production parameters, a new product has been released and pricing is "
                 "to follow, or a system error occured while attempting to price.\r\r"
                 "Please contact The Quellmont Window Company for pricing and assistance.\r\r"
                 "Line Item Nbr(s):  " +
                     join(findings.unpriced, ", "));
  }
  if (!findings.withoutR4.empty()) {
    prompts.tell("DRASKEL R4 Check", "DRASKEL - R4 Package not selected on the following line items: " +
                                         join(findings.withoutR4, " ") + " ");
  }
  if (!findings.withNewLocks.empty()) {
    // Unlike the other advisories this one is also logged, with the same list of items that the
    // user sees.
    logLockChange(order, join(findings.withNewLocks, ", "));
    tellOfLockChange(order, join(findings.withNewLocks, ", "));
  }
  if (!findings.withUnfinishedGrids.empty()) {
    prompts.tell("Grid Validation", gridAdvice(order, findings.withUnfinishedGrids));
  }
  if (findings.lockColourMismatch) {
    prompts.tell("QA Check",
                 "Please check your lock colors. One or more items appear to have a mismatched lock color.");
  }
  if (findings.paintedWithoutDate) {
    prompts.tell("Paint Required Date",
                 "One or more items have been selected to be painted and a Paint Required Date has not yet "
                 "been entered.\r\rIf you are preparing this order for batching and production, then ensure "
                 "you enter the appropriate Paint Required Date in the Dealer Profile Screen, Primary "
                 "Information Tab.");
  }
  if (!findings.addMullFaults.empty()) {
    prompts.tell("ADDMULL Validation",
                 "The follow discrepancies were found when validating the Model \"ADDMULL\". Please correct "
                 "these discrepancies or contact The Quellmont Window Company for resolution.\r\r" +
                     findings.addMullFaults);
  }
}

}  // namespace

bool qa_check(const OpenOrder& order) {
  if (isAtPlant(order)) assignPlant(order);
  checkHeader(order);
  // Some rules show a message of their own while they run, as `finding::ventilatorOnTbarLine`
  // does, so those come before the question about dual glazing.
  const OrderFindings findings = checkRows(order);
  // The answer is held until the advisories have been shown, so a user who declines still sees
  // them. Nothing here takes back the corrections in that case.
  const bool goesOn = acceptsDualGlazing(order, findings.dualGlazed);
  advise(order, findings);
  return goesOn;
}

}  // namespace rvde
