/*
 * Serves the catalogue to the model browser in three levels: fixed groups, the styles in a group,
 * and the models of a style. Groups come from kGroups, while styles and models are gathered from
 * the catalogue rows on each call. Special handling is the exception and draws both from kCharges.
 * A style returned by stylesOf is meant to be passed back to modelsOf with the same group.
 */
#include "line_form/model_groups.h"

#include <set>

#include "orders/model_filter.h"
#include "platform/base/text.h"
#include "schema/kxwin.h"
#include "session/login.h"
#include "session/open_order.h"

namespace rvde {
namespace {

// Stands for no catalogue product line; stylesOf and modelsOf compare with it to turn to kCharges.
constexpr std::string_view kSpecialHandling = "SPEC";

// The order here is the order on screen, and the browser finds a group by its position. An empty
// entry is a dividing row. Product lines are in capitals because isListed compares them with an
// upper-cased one.
constexpr ModelGroup kGroups[] = {
    {"1000 Series", "QARN1",
     "2-3/4\" Main Frame - All Window Models.\r"
     "1000 Series Standard Features include: 270 LowE/Neat Glass, Cam Lock, Standard Screen, Preserve.\r"
     "Also available in the 366/Neat or Valtis glass packages."},
    {"3000 Series", "QARN3",
     "3-3/8\" Main Frame - All Window Models.\r"
     "4-1/2\" Main Frame - Patio Doors, Patio Door Picture Window.\r"
     "3000 Series Standard Features include: 270 LowE/Neat Glass, Cam Lock, Standard Screen, Preserve.\r"
     "Also available in the 366/Neat, Valtis, \"R4\" or \"Zadav Eruviv\" High Performance Packages."},
    {"4000 Series", "TEVR4",
     "2-3/4\" Main Frame - Single Horizontal Sliders, Single Hung and Picture.\r"
     "3-1/4\" Main Frame - Double Horizontal Sliders, Double Hung and Picture.\r"
     "4000 Series Standard Features include: 366 LowE/Neat Glass, Foam Filled Main Frame, Auto Lock, Rudud "
     "Ivov Screen, Preserve.\r"
     "Also available in the \"R4\", \"Zadav Eruviv\" or \"uBrace\" High Performance Packages."},
    {"5000 Series", "QARN5",
     "4-1/2\" Main Frame - French Rail Door.\r"
     "5000 Series French Rail Door Standard Features include: 366 LowE/Neat Glass, Multi-Point Lock, "
     "Extruded Frame Regular Screen, Preserve.\r"
     "Also available with foam fill or the \"R4\" High Performance Package."},
    {"6000 Series", "QARN6",
     "4\" Main Frame - All Window Models.\r"
     "6000 Series Standard Features include: Triple or Dual Glaze IGUs,270 LowE/Neat Glass, Cam Lock, "
     "Standard Screen, Preserve.\r"
     "Also available in the 366/Neat, Valtis, \"R4\" or \"Zadav Eruviv\" High Performance Packages."},
    {"Add for Additional Mull", "ADDM",
     "Used to apply an additional mull when mulling an existing mulled window line item to another window on "
     "a different line item. This will instruct the window plant of the additional mull and will also "
     "include the cost of this additional mull in your quotes."},
    {},
    {"Glass", "IGU",
     "Single glass lites and Insulated Glass Units, including special shapes. Build an Insulated Glass unit "
     "with the desired overall thickness and glass package features."},
    {"Accessories", "ACCY",
     "Window accessories.\r"
     "These items are shipped with the window, but are not installed on the window.\r"},
    {"Garden Window", "GRDN", "Outside manufactured Garden Window."},
    {},
    {"Special Handling", kSpecialHandling,
     "Special consideration items that can be included on your quote or work order."},
};

/// Each is a style of its own, and its only model.
constexpr std::pair<std::string_view, std::string_view> kCharges[] = {
    {"Installation Charge", "INSTALL"},
    {"Labor Charge", "LABOR"},
    {"Material Charge", "MATERIAL"},
    {"Surcharge", "SURCHARGE"},
};

// Here the product line must equal the group's, which is stricter than the test in isListed. In
// TEVR4 some models give no style of their own, so a style that only they have is not offered.
bool givesItsStyle(const Row& model, const ModelGroup& group) {
  if (!sameTextAnyCase(trim(model[kxwin::fline]), group.productLine)) return false;
  const std::string number = model[kxwin::fmodelno];
  return group.productLine != "TEVR4" ||
         !(contains(number, "*MS") || beginsWithOneOf(number, {"48", "44", "45"}));
}

bool isListed(const Row& model, const ModelGroup& group, std::string_view style) {
  const std::string line = upper(trim(model[kxwin::fline]));
  const std::string number = model[kxwin::fmodelno];
  // Either may be the beginning of the other: for QARN3 a row of "QARN35" passes, and so does one
  // of "QARN", while "QARN5" does not.
  if (!line.starts_with(group.productLine) && !group.productLine.starts_with(line)) return false;
  // These numbers are kept out of the list whatever their style.
  if (contains(number, "*MS") || beginsWithOneOf(number, {"3433", "3533"})) return false;
  // Mends: the styles are listed as the models store them, in mixed case, so an upper-cased style would
  // equal none of them and every model list would come up empty; the two are compared letter case aside.
  return model[kxwin::fwh_break] && sameTextAnyCase(trim(model[kxwin::fclasslong]), style);
}

// Read by model number, which is what puts the result of modelsOf in that order.
Rows allModels(const OpenOrder& order) {
  return order.session().reference(kxwin::table).rows(kxwin::FMODELNO);
}

}  // namespace

std::span<const ModelGroup> modelGroups() {
  return kGroups;
}

std::vector<std::string> stylesOf(const OpenOrder& order, const ModelGroup& group) {
  // A dividing row gets one empty style and not an empty list; modelsOf then gives it no models.
  if (group.productLine.empty()) return {""};

  if (group.productLine == kSpecialHandling) {
    std::vector<std::string> charges;
    for (const auto& [style, model] : kCharges) charges.emplace_back(style);
    return charges;
  }

  // The set both sorts the styles and drops repeats. It tells letter case apart, so "Casement" and
  // "CASEMENT" would be two entries.
  std::set<std::string> styles;
  ModelFilter filter;
  // Only this group is narrowed by a condition, built for the dealer of the login and not for the
  // order's dealer.
  if (group.productLine == "QARN1")
    filter.condition = setproductfilter(order, order.session().login().gdealerno);
  for (const Row& model : allModels(order)) {
    if (givesItsStyle(model, group) && filter.admits(model)) styles.insert(trim(model[kxwin::fclasslong]));
  }
  return {styles.begin(), styles.end()};
}

std::vector<ListedModel> modelsOf(const OpenOrder& order, const ModelGroup& group, std::string_view style) {
  std::vector<ListedModel> models;
  if (group.productLine == kSpecialHandling) {
    for (const auto& [charge, model] : kCharges) {
      // An exact comparison is enough, as the style comes from this same table: "Labor Charge"
      // gives one model, numbered LABOR.
      if (charge == style) models.push_back({std::string(charge), std::string(model)});
    }
  } else if (!group.productLine.empty()) {
    for (const Row& model : allModels(order)) {
      if (isListed(model, group, style)) models.push_back({model[kxwin::fdescript], model[kxwin::fmodelno]});
    }
  }
  return models;
}

}  // namespace rvde
