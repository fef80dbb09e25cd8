#include <algorithm>
#include <functional>

#include "option_controls/entry_controls.h"
#include "option_controls/glass/coating_choices.h"
#include "option_controls/glass/glass_controls.h"
#include "option_controls/glass/glass_rules.h"
#include "option_controls/glass/strength_list.h"
#include "option_controls/line_workspace.h"
#include "packages/lite_coatings.h"
#include "packages/valtis.h"
#include "platform/base/text.h"
#include "schema/glass_tables.h"
#include "schema/order_fields.h"
#include "session/last_chosen.h"

namespace rvde {
namespace {

using namespace glass;

const TextField& typeFieldOf(const Prompt& list) {
  return fieldsOf(liteOf(list)).glassType;
}

// The description of special glass.

void showDescription(Prompt& box) {
  box.text = properCase(box.row()[descriptionOf(liteOf(box))]);
}

void storeDescription(Prompt& box) {
  box.row().set(descriptionOf(liteOf(box)), upper(box.text));
  showDescription(box);
  configurePanes(box, box.row());
}

const OptionControl txtfgldesc{
    .kind = PromptKind::TextBox,
    .whenBatched = WhenBatched::Allow,
    .show = showDescription,
    .update = storeDescription,
};

void specialglass(const Prompt& list) {
  OptionPage& page = list.page();
  const std::string name = "optFgldesc" + std::to_string(list.index());
  if (list.row()[typeFieldOf(list)] != "SP") return page.remove({name});
  if (page.has(name)) return page.init({name});
  page.add(name, txtfgldesc, {.after = list.name(), .pixels = 95, .maxLength = 20});
}

// The rows.

using GlassTest = std::function<bool(const Row& listed)>;

ChoiceList listedGlass(const Prompt& list, const GlassTest& admits) {
  ChoiceList types;
  for (const Row& listed : list.session().reference(igagrid::table).rows(igagrid::TYPE_LOWE)) {
    if (listed[igagrid::fprompt] != "G" || !admits(listed)) continue;
    types.push_back({listed[igagrid::fglassnm], listed[igagrid::fglassty]});
  }
  return types;
}

GlassTest typesWithin(std::string_view types) {
  return [types](const Row& listed) { return codeIn(listed[igagrid::fglassty], types); };
}

bool isTooSlimForLaminated(const std::string& model) {
  if (beginsWithOneOf(model, {"OMUL", "PMUL", "2010", "2310", "2121", "2132", "2221"})) return true;
  const bool isShape = beginsWithOneOf(model, {"10", "30", "33", "60", "63"}) && model.size() > 4;
  return isShape || charAt(model, 5) == 'B' || charsAt(model, 5, 2) == "LR";
}

GlassTest ordinaryGlassOf(const std::string& model) {
  if (model == "3310T") return [](const Row& listed) { return contains(listed[igagrid::fglassty], "CL"); };
  if (isTooSlimForLaminated(model))
    return [](const Row& listed) { return listed[igagrid::fglassty] != "LM"; };
  if (contains(model, "LITE")) return typesWithin("CL,P5,RN,GC,SR,SE");
  return [](const Row&) { return true; };
}

/// Cross reed is no longer sold, and is listed only for the lite that has it.
void addCrossReed(Prompt& list) {
  if (list.row()[typeFieldOf(list)] == "CR") list.choices.push_back({"CROSS REED", "CR"});
}

void offerListed(Prompt& list, const GlassTest& admits) {
  list.choices = listedGlass(list, admits);
  addCrossReed(list);
}

void offerOnly(Prompt& list, Choice only) {
  list.choices = {std::move(only)};
  list.locked = true;
}

void offerPackageGlass(Prompt& list, std::initializer_list<std::string_view> packages) {
  list.choices = listedGlass(list, [packages](const Row& listed) {
    return std::ranges::any_of(packages,
                               [&](auto code) { return contains(listed[igagrid::finclpkg], code); });
  });
  if (list.choices.empty()) list.choices = {{}};
}

/// Some series have a choice of glass within a package. Answers the type to show.
std::string offerFixedGlass(Prompt& list, const std::string& type) {
  const Row& row = list.row();
  const std::string package = trim(row[fpackname]);
  const bool soldAlone = isSoldAlone(list.line());
  const auto hasChoice = [&](std::string_view series) {
    return soldAlone || occursIn(firstChars(row[fmodelno], 2), series);
  };

  if (codeIn(row[flowe], "31N")) {
    offerOnly(list, {"Clear", "CL"});
  } else if (isValtis(type) && package != "P1N") {
    offerOnly(list, {"Valtis", type});
  } else if (row[flowe] == "P1N" || (package == "P1N" && codeIn(type, "81N 84N,85N, 87N RD GC P5"))) {
    // "Peformance" is the wording that dealers know.
    offerOnly(list, {"Valtis Peformance", "P1N"});
    if (!hasChoice("40,41,42,43,44,45,46,47,48")) return type;
    offerPackageGlass(list, {"P1N"});
    list.locked = soldAlone;
    if (package == "P1N" && isValtis(type)) return "CL";
  } else if (row[flowe] == "SS1") {
    offerOnly(list, {"180/Valtis", "SS1"});
    if (!hasChoice("43,44,45,46,47,48")) return type;
    offerPackageGlass(list, {"SS1"});
    list.locked = soldAlone;
  } else if (sameAsOneOf(package, {"R4", "BEST"})) {
    offerOnly(list, {"366/Valtis", package});
    if (!hasChoice("30,31,32,33,38,60,61,62,63")) return type;
    offerPackageGlass(list, {"R4", "BEST"});
    list.locked = false;
  } else {
    list.choices = {{}};
  }
  return type;
}

/// Answers the type to show.
std::string offerDualGlass(Prompt& list) {
  const Row& row = list.row();
  const std::string type = row[typeFieldOf(list)];
  if (isValtis(type) || codeIn(row[flowe], "P1N SS1 R4 BEST") || trim(row[fpackname]) == "P1N") {
    return offerFixedGlass(list, type);
  }
  offerListed(list, ordinaryGlassOf(trim(list.line()[fmodelno])));
  // Mends: only Valtis, a package or three panes lock the glass, and each of them is gone when the choice is
  // free; a list left as it stood would stay closed after such a coating as 31N gave way to 270.
  list.locked = false;
  return type;
}

ChoiceList tripleGlassOf(const Prompt& list, const std::string& coating) {
  if (codeIn(coating, "1CP,2CP")) return listedGlass(list, typesWithin("CL P5"));
  if (codeIn(coating, "31I,31IN")) return {{"[i89 ENHANCED", "81"}};
  return listedGlass(list, typesWithin("CL P5 LM"));
}

/// Only a combination with an uncoated inner pane leaves a choice of glass; the i89 combination keeps the
/// lite's own glass, though it offers none.
std::string whatsavailable_tg(Prompt& list) {
  Row& row = list.row();
  const std::string coating = row[flowe];
  const bool withSoundPane = row[fieldsOf(liteOf(list)).strength] == "3S";
  list.choices = tripleGlassOf(list, coating);
  addCrossReed(list);
  list.locked = !codeIn(coating, "32C,32CN,2CCN,1CC,3CCN,DCC,1CP,2CP") || withSoundPane;
  if (list.locked && !codeIn(coating, "31In")) {
    offerOnly(list, {"Clear", "CL"});
    row.set(fglassty1, "CL");
    if (row[fglass] > 1) row.set(fglassty2, "CL");
  }
  return row[typeFieldOf(list)];
}

/// A stored type that the list does not offer shows no row.
void showGlassType(Prompt& list) {
  list.select(list.row()[typeFieldOf(list)]);
}

void initGlassTypes(Prompt& list) {
  Row& row = list.row();
  if (isBlank(row[typeFieldOf(list)])) row.set(typeFieldOf(list), "CL");
  const std::string shown = row[fig_lites] == kTriplePanes ? whatsavailable_tg(list) : offerDualGlass(list);
  if (!list.select(shown)) list.selectAt(0);
  specialglass(list);
}

// A change.

/// In the package P1N, all glass but three obscure ones is its own Valtis.
bool becomesValtis(const Row& row, std::string_view type) {
  return trim(row[fpackname]) == "P1N" && row[fig_lites] == 0 && !sameAsOneOf(type, {"RD", "P5", "GC"});
}

void takePackageValtis(Prompt& list) {
  Row& row = list.row();
  logChange(list, "Glass value", trim(row[descriptionOf(liteOf(list))]), "Valtis (uBrace)");
  setGlass(row, liteOf(list), valtisTypeOf(row[flowe]), "VALTIS");
}

void storeGlassType(Prompt& list, const std::string& type) {
  Row& row = list.row();
  const bool isSpecial = type == "SP";
  const std::string name = isSpecial ? "" : glassName(list.session(), type);
  logChange(list, "Glass value", trim(row[descriptionOf(liteOf(list))]), isSpecial ? "None" : name);
  logChange(list, "Glass Type value", trim(row[typeFieldOf(list)]), type);
  setGlass(row, liteOf(list), type, name);
  list.order().lastChosen().set("fglassty", isValtis(type) ? type : "CL");
}

/// Laminated glass cannot be tempered.
void fitTempering(const Prompt& list, bool laminated) {
  Prompt* tempering = list.page().find(liteOf(list) == Lite::Fixed ? kTempered1 : kTempered2);
  if (tempering == nullptr) return;
  // Settles: in-lite tempering takes the place of tempering lite by lite, as the tempering lists' own rules
  // keep them closed under it.
  tempering->locked = laminated || list.row()[filt];
  if (!laminated) return;
  list.row().set(ftempered, false);
  list.row().set(fieldsOf(liteOf(list)).tempered, false);
  tempering->selectAt(0);
}

void fitStrengthAndCoatings(const Prompt& list) {
  if (Prompt* strength = list.page().find(kStrength)) fitStrengthToGlass(*strength);
  Prompt* coatings = list.page().find(kCoating);
  // Mends: rebuilt as a dual-glazed list, a garden window's coating list would offer the coatings of other
  // windows in place of its own two.
  if (coatings == nullptr || isGardenLine(list.line())) return;
  (list.line()[fig_lites] == kTriplePanes ? offerTripleCoatings : offerDualCoatings)(*coatings);
}

void updateglass(Prompt& list) {
  Row& row = list.row();
  const std::string type = list.value();
  if (becomesValtis(row, type)) {
    // The package's price already holds its Valtis glass, so the line is not priced again.
    takePackageValtis(list);
    configurePanes(list, row);
    updatelowe(list.session(), row, row[flowe]);
    return;
  }
  storeGlassType(list, type);
  fitTempering(list, type == "LM");
  if (type != "LM") fitStrengthAndCoatings(list);
  updatelowe(list.session(), row, row[flowe]);
  configurePanes(list, row);
  specialglass(list);
  checkandupdateblindcontrols(list.form());
  followUp(list, Then::Reprice | Then::Reword);
  updatelowe(list.session(), row, row[flowe]);
}

}  // namespace

const OptionControl lstfglassty{
    .whenBatched = WhenBatched::ShowStored,
    .show = showGlassType,
    .init = initGlassTypes,
    .update = updateglass,
    .focus = initGlassTypes,
    .dropsOnFocus = false,
    .scroll = PageScroll::Never,
};

}  // namespace rvde
