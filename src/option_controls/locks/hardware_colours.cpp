#include "option_controls/line_workspace.h"
#include "option_controls/locks/lock_controls.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "schema/finish_codes.h"
#include "schema/model_kinds.h"
#include "schema/option_tables.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/last_chosen.h"

namespace rvde {
namespace {

constexpr const char* kKeyedOnly =
    "Bronzed and Brushed Nickel Handles come as \"Keyed\" only, so the Keyed Lock option has been updated to "
    "\"Keyed\".\r\rIf you change back to a frame colored handle, and do not want keyed locks, then you must "
    "manually reset the Keyed Lock Option back to \"No Key\".";

/// A patio door by the kind of unit in `fwindows`, whatever its model number says.
bool isPatioDoorUnit(const Row& unit) {
  return unit[fwindows] == kPatioDoor;
}

bool isWhiteInside(std::string_view frame) {
  return sameAsOneOf(frame, {"WH", "BW", "bW", "mW"});
}

bool isAdobeInside(std::string_view frame) {
  return sameAsOneOf(frame, {"AD", "BA", "bA", "mA"});
}

/// A stored colour that no row offers stays, unselected, when it is one of these.
bool isLockColour(std::string_view code) {
  return codeIn(code, "CO, BZ, BD, BC, BK, BW, BA, NI, CW, CA, CB, CR, CN");
}

/// The colours that a pick writes as they are; any other is written as the frame's colour, CO.
bool isOwnLockColour(std::string_view code) {
  return codeIn(code, "BZ, BD, BC, BK, BW, BA, NI, CA, CW, CB, CR, CN");
}

ChoiceList sashLockColours(const Prompt& list) {
  const std::string frame = list.row()[fcolor];
  if (!list.session().reference(rvcolors::table).find(rvcolors::FCOLOR, frame)) return {};
  if (beginsWithOneOf(list.line()[fmodelno], {"38", "68"})) return {};

  const Choice bronze{"Bronze oil-Rubbed", "BZ"};
  const Choice chrome{"Chrome-Brushed", "BC"};
  const Choice nickel{"Nickel-Brushed", "NI"};
  if (frame == "BC") return {{"Black", "CO"}, bronze, chrome, nickel};

  const bool adobe = frame == "AD" || (frame != "BR" && !isWhiteInside(frame) &&
                                       sameAsOneOf(list.line()[fcolor], {"BA", "bA", "mA"}));
  return {{adobe ? "Adobe" : "White", "CO"}, bronze, chrome, {"Black", "BK"}, nickel};
}

/// Empty for a frame colour without handles of its own. The 6800 doors have no bronze or two-tone handle.
ChoiceList handleColours(const Row& line) {
  const std::string frame = line[fcolor];
  const bool is6800 = beginsWith(line[fmodelno], "68");
  const bool white = isWhiteInside(frame);
  if (!white && !isAdobeInside(frame) && (is6800 || !sameAsOneOf(frame, {"BK", "bk", "mv"}))) return {};

  ChoiceList colours{{white ? "White" : "Adobe", "CO"}};
  if (!is6800) colours.push_back({"Bronze", "BD"});
  colours.push_back({"Black", "BK"});
  if (white && !is6800) colours.push_back({"Black/White", "BW"});
  colours.push_back(white ? Choice{"Contemporary White", "CW"} : Choice{"Contemporary Adobe", "CA"});
  colours.push_back({"Contemporary Black", "CB"});
  colours.push_back({"Contemporary Oil Rubbed Bronze", "CR"});
  colours.push_back({"Contemporary Brushed Nickel", "CN"});
  return colours;
}

ChoiceList lockColours(const Prompt& list) {
  const bool door = isPatioDoorUnit(list.row());
  if (FinishCodes::of(list.line()).isWoodInside()) {
    if (door) return {{"Bronzed", "BD"}};
    return {{"Chrome-Brushed", "BC"}, {"Oil Bronze-Rubbed", "BZ"}, {"Black", "BK"}, {"Nickel-Brushed", "NI"}};
  }
  const ChoiceList handles = door ? handleColours(list.line()) : ChoiceList{};
  return handles.empty() ? sashLockColours(list) : handles;
}

void initLockColours(Prompt& list) {
  Row& unit = list.row();
  if (!list.page().isLinePage()) {
    list.line().set(flcktyp, "");
    list.line().set(flckclr, "");
  }
  if (unit.isBlank(flckclr)) {
    // Windows and patio doors alike start from the last handle colour chosen on a door.
    const std::string last = list.order().lastChosen().text("patiodoorflckclr");
    unit.set(flckclr, isBlank(last) ? "CO" : last);
  }

  list.choices = lockColours(list);
  if (list.select(unit[flckclr]) || isLockColour(unit[flckclr])) return;
  if (!list.select("CO")) list.selectAt(0);
}

/// Picking the colour that is stored logs and reprices too.
void updatelockcolor(Prompt& list) {
  Row& unit = list.row();
  const std::string colour = isOwnLockColour(list.value()) ? list.value() : "CO";
  logChange(list, "Lock Color Value", unit[flckclr], list.value());
  unit.set(flckclr, colour);

  if (isPatioDoorUnit(unit)) {
    if (isKeyedOnlyHandle(colour)) unit.set(fkeylock, true);
    list.page().init({"optFlock"});
    list.order().lastChosen().set("patiodoorflckclr", colour);
  } else {
    list.order().lastChosen().set("flckclr", colour);
    list.page().change({"optFlcktyp"});
  }
  followUp(list, Then::Reprice | Then::Reword);
}

void changeLockColour(Prompt& list) {
  if (refusedWhenBatched(list)) return;
  const Row& unit = list.row();
  if (isPatioDoorUnit(unit) && !unit[fkeylock] && isKeyedOnlyHandle(list.value()) &&
      !isKeyedOnlyHandle(unit[flckclr])) {
    list.session().prompts().tell("Option Update", kKeyedOnly);
  }
  updatelockcolor(list);
}

ChoiceList crankColours(Prompt& list) {
  Row& unit = list.row();
  const std::string frame = unit[fcolor];
  if (beginsWithOneOf(unit[fmodelno], {"34", "35"}) && sameAsOneOf(upper(frame), {"AD", "BC", "WH"}) &&
      !isBlank(unit[fcaclr]) && !codeIn(unit[fcaclr], "BK, CH, BN")) {
    unit.set(fcaclr, "CO");
  }

  const bool blackFrame = sameAsOneOf(frame, {"BC", "BK", "bk"});
  ChoiceList colours{{isAdobeInside(frame) ? "Adobe" : blackFrame ? "Black" : "White", "CO"}};
  if (sameAsOneOf(FinishCodes::of(unit).inside, {"BC", "bc", "BK", "bk"})) colours.push_back({"Black", "BK"});
  colours.push_back({"Brush Nickel", "CH"});
  if (list.session().database().gplantcode == "CRV") colours.push_back({"Oil Rubbed Bronze", "BZ"});
  return colours;
}

void updatecacolor(Prompt& list) {
  Row& unit = list.row();
  const std::string colour = list.value();
  if (colour == unit[fcaclr]) return;
  logChange(list, "Csmtn/Awng Hrdwr Color Value", unit[fcaclr], colour);
  unit.set(fcaclr, codeIn(colour, "CH, BZ, BR, BK, WH, AD") ? colour : "CO");
  list.order().lastChosen().set("fcaclr", unit[fcaclr]);
  followUp(list, Then::Reprice | Then::Reword);
}

}  // namespace

bool isKeyedOnlyHandle(std::string_view colour) {
  return codeIn(colour, "BD, BN");
}

const OptionControl lstflckclr{
    .whenBatched = WhenBatched::ShowAsAtFocus,
    .init = initLockColours,
    .update = updatelockcolor,
    .change = changeLockColour,
};

const OptionControl lstcasementhardwarecolor{
    .field = fcaclr,
    .choices = crankColours,
    .update = updatecacolor,
    // Mends: a line already in a production batch whose colour has no row would be rewritten to "CO", and
    // logged, by merely passing through the list; leaving refuses on a batched order too.
    .leave = refuseOrUpdate,
};

}  // namespace rvde
