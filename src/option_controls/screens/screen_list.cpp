#include "option_controls/screens/screen_list.h"

#include "geometry/screen_sizes.h"
#include "option_controls/line_workspace.h"
#include "platform/base/text.h"
#include "platform/os/programs.h"
#include "schema/finish_codes.h"
#include "schema/kxwin.h"
#include "schema/model_kinds.h"
#include "schema/order_fields.h"
#include "session/installation.h"
#include "session/last_chosen.h"

namespace rvde {
namespace {

enum class Group { None, DoubleHung, HalfSlider, Window, Casement, Door, FoldingDoor, Door68 };

struct ScreenOffer {
  ChoiceList choices;

  /// Takes the place of a stored code that is not offered.
  std::string_view fallback;
};

const Choice kNoScreen{"No Screen", "N"};
const Choice kFolding{"Genius DozOzu1", "Z"};

constexpr struct {
  const char* caption;
  const char* code;
} kDoorScreens[] = {
    {"Standard Frame Reg Mesh", "R"},       {"Standard Frame Ultra Mesh", "Y"},
    {"Standard Frame Pet Mesh", "P"},       {"Mid-Extruded Frame Reg Mesh", "G"},
    {"Mid-Extruded Frame Ultra Mesh", "M"}, {"Mid-Extruded Frame Pet Mesh", "Q"},
    {"Extruded Frame Reg Mesh", "E"},       {"Extruded Frame Ultra Mesh", "W"},
    {"Extruded Frame Pet Mesh", "B"},       {"HD Frame Reg Mesh", "X"},
    {"HD Frame Ultra Mesh", "H"},           {"HD Frame Pet Mesh", "C"},
};

/// Screens were once ordered boxed, under codes of their own.
constexpr std::pair<std::string_view, std::string_view> kBoxedCodes[] = {
    {"0", "F"}, {"1", "R"}, {"2", "V"}, {"9", "Y"}};

std::string_view sizeOf(std::string_view screen) {
  return sameAsOneOf(screen, {"F", "V"}) ? "F" : "H";
}

/// A mulled door takes the screens of its unit: the 38 and 58 doors only under a line of model SMULL itself,
/// the 68 doors under any model that begins with it. On the line's own page no unit is in hand, so its first
/// stands in.
std::string doorModelOf(const Prompt& list, bool underAnySmull) {
  const std::string model = list.line()[fmodelno];
  if (underAnySmull ? !beginsWith(model, "SMULL") : !sameText(trim(model), "SMULL")) return model;
  const std::optional<Row> unit =
      list.page().isLinePage() ? unitNumbered(list.order(), list.line(), 1) : list.row();
  return unit ? (*unit)[fmodelno] : model;
}

Group groupOf(const Prompt& list) {
  const Row& unit = list.row();
  const std::string model = unit[fmodelno];
  const std::string modelClass = trim(list.win()[kxwin::fclass]);
  const bool slides = beginsWith(modelClass, "DHSLIDE");

  if (beginsWith(modelClass, "DOUBLEH") || (slides && unit[fglass] == unit[foperate]))
    return Group::DoubleHung;
  if (slides && beginsWith(model, "4732")) return Group::HalfSlider;
  if (codeIn(unit[fline], "QARN1 QARN3 QARN6") && !occursIn(charsAt(model, 2, 1), "458"))
    return Group::Window;
  if (beginsWithOneOf(list.line()[fmodelno], {"34", "35"})) return Group::Casement;

  if (beginsWithOneOf(doorModelOf(list, false), {"38", "58"})) return Group::Door;
  if (!beginsWith(doorModelOf(list, true), "68")) return Group::None;
  if (beginsWithOneOf(model, {"6832", "6843"})) return Group::FoldingDoor;
  return beginsWithOneOf(model, {"6821", "6831", "6842"}) ? Group::Door68 : Group::None;
}

/// Painted unless the decor says "no paint" for both sides, in one of the few ways the screen list knows: a
/// half-written "NO--" counts as paint here, though `isPaint` would not take it.
bool isPaintedOnASide(const Row& line) {
  return isPainted(line, no_paint::kBothSides);
}

bool hasStockFinish(const Row& line) {
  return line[fcolor] != "BC" && !isPaintedOnASide(line);
}

bool takesStandardFrame(const Prompt& list) {
  const std::string model = list.row()[fmodelno];
  return !beginsWithOneOf(model, {"4", "5"}) && model != "SMULL" && charsAt(model, 2, 3) != "842" &&
         isBlank(list.row()[fscreenclr]) && !list.line()[fcoastal];
}

ChoiceList doorChoices(const Prompt& list, Group group) {
  const bool standardFrame = group == Group::Door && takesStandardFrame(list);
  const bool petMesh = hasStockFinish(list.line());
  ChoiceList choices;
  for (const auto& [caption, code] : kDoorScreens) {
    if ((standardFrame || !occursIn(code, "RYP")) && (petMesh || !occursIn(code, "PQBC")))
      choices.push_back({caption, code});
  }
  if (group == Group::Door68) choices.push_back(kFolding);
  choices.push_back(kNoScreen);
  return choices;
}

ScreenOffer offerFor(const Prompt& list, Group group) {
  const Choice half{"Regular/Half", "R"};
  const Choice ultraHalf{"Rudud Ivov/Half", "Y"};
  const Choice regular{"Regular", "R"};
  const Choice ultra{"Rudud Ivov", "Y"};
  switch (group) {
    case Group::DoubleHung:
      return {{{"Regular/Full", "F"}, half, {"Rudud Ivov/Full", "V"}, ultraHalf, kNoScreen}, "F"};
    case Group::HalfSlider:
      return {{half, ultraHalf, kNoScreen}, "R"};
    case Group::Window:
      return {{regular, {"Regular w/Pull Rail", "S"}, ultra, {"Rudud Ivov w/Pull Rail", "L"}, kNoScreen},
              "R"};
    case Group::Casement:
      return {{regular, ultra, kNoScreen}, "R"};
    case Group::Door:
      return {doorChoices(list, group), "G"};
    case Group::FoldingDoor:
      return {{kNoScreen, kFolding}, "N"};
    case Group::Door68:
      return {doorChoices(list, group), "X"};
    case Group::None:
      break;
  }
  return {};
}

void setScreenAndSize(Row& unit, std::string_view screen) {
  unit.set(fscreen, screen);
  unit.set(fscreensiz, sizeOf(screen));
}

void replaceOldCodes(Row& unit, Group group) {
  const bool door = group == Group::Door || group == Group::FoldingDoor || group == Group::Door68;
  if (unit[fscreen] == "B" && !door) unit.set(fscreen, "1");
  if (unit[fscreen] == "S" && beginsWithOneOf(unit[fmodelno], {"34", "35"})) unit.set(fscreen, "R");
  if (group != Group::DoubleHung && group != Group::HalfSlider) return;
  for (const auto& [boxed, current] : kBoxedCodes) {
    if (unit[fscreen] == boxed) setScreenAndSize(unit, current);
  }
}

void initScreen(Prompt& list) {
  Row& unit = list.row();
  const Group group = groupOf(list);
  const ScreenOffer offer = offerFor(list, group);
  list.choices = offer.choices;
  // A model that no rule names is offered no screen, and its stored one is left as it is.
  if (group == Group::None) return;

  replaceOldCodes(unit, group);
  if (!list.offers(unit[fscreen])) {
    unit.set(fscreen, offer.fallback);
    if (group == Group::DoubleHung || group == Group::HalfSlider)
      unit.set(fscreensiz, sizeOf(offer.fallback));
  }
  showStored(list);

  Prompt* rollers = list.form().linePage().find("optFuscrnroll");
  if (rollers == nullptr || (group != Group::Door && group != Group::Door68)) return;
  rollers->locked = !hasStockFinish(list.line());
  rollers->ticked = !rollers->locked && rollers->row()[fuscrnroll];
}

void matchRollers(const Prompt& list) {
  Prompt* rollers = list.page().find("optFuscrnroll");
  if (rollers == nullptr) return;
  const Row& line = list.line();
  rollers->locked = sameAsOneOf(list.row()[fscreen], {"Z", "N"}) ||
                    (line[fline] == "QARN3" && line[fcolor] == "BC") || isPaintedOnASide(line);
  if (rollers->locked) list.row().set(fuscrnroll, false);
  showStored(*rollers);
}

/// Windows remember a code and, after it, the size last chosen on a model that has two. Doors have their own.
void rememberScreen(LastChosen& last, const Row& unit) {
  const std::string screen = unit[fscreen];
  if (screen == "N") return last.set("fscreen", screen);

  std::string windows = firstChars(last.text("fscreen"), 3);
  windows[0] = screen[0];
  if (isDoorModel(unit[fmodelno])) {
    last.set("fscreenpd", screen);
    if (occursIn(screen, "YLHWM")) windows[0] = 'Y';
  } else if (beginsWithOneOf(unit[fmodelno], {"4622", "4722"})) {
    windows[1] = sizeOf(screen)[0];
  }
  last.set("fscreen", windows);
}

void updatescreen(Prompt& list) {
  Row& unit = list.row();
  if (sameAsOneOf(list.value(), {"N", ""})) {
    unit.set(fscreen, "N");
    unit.set(fscreensiz, "");
    unit.set(fhorscrn, 0);
    unit.set(fverscrn, 0);
  } else {
    setScreenAndSize(unit, list.value());
  }
  matchRollers(list);
  comcalcscreen(list.session(), list.lineUnit());
  list.form().refreshmfsizesonly();
  followUp(list, Then::Reprice);
  rememberScreen(list.order().lastChosen(), unit);
  followUp(list, Then::Reword);
  showStored(list);
}

void openLeaflet(Prompt& button) {
  Session& session = button.session();
  const StartResult opened =
      session.programs().openDocument(session.installation().gkesdir / "GZZ1screen.pdf");
  // The user is told nothing when the leaflet or a viewer for it is missing; only the program's log says why.
  if (!opened) session.prompts().log(opened.problem);
}

}  // namespace

const OptionControl lstfscreen{.field = fscreen, .init = initScreen, .update = updatescreen};

const OptionControl cmdwhatisdozozu1{
    .kind = PromptKind::Button, .change = openLeaflet, .worksInViewMode = true};

}  // namespace rvde
