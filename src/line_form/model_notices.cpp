/*
 * Tells the user what is special about a family of models, and decides whether a typed number is
 * refused, kept or exchanged. Families are told apart by the first characters of the number, or by
 * the fifth and sixth for ovals. Several rules depend on whether the program runs on the plant
 * database, where numbers are neither withdrawn nor exchanged.
 */
#include "line_form/model_notices.h"

#include <fmt/core.h>

#include "platform/base/text.h"
#include "session/database.h"
#include "session/session.h"

namespace rvde {
namespace {

void tellOfDoorScreens(Prompts& prompts, const std::string& number) {
  std::string_view screens;
  if (beginsWithOneOf(number, {"6832", "6843"})) {
    screens = "does not come with a standard screen, however the DozOzu1 screen is available for purchase.";
  } else if (beginsWithOneOf(number, {"6821", "6831", "6842"})) {
    screens =
        "comes with an Rudud Ivov Heavy Duty screen. The DozOzu1 screen option is also available for "
        "purchase.";
  } else {
    // Other 68 models have no screen text, so no message is shown.
    return;
  }
  prompts.tell(
      "6800 Series Door",
      fmt::format("Model {} {}\r\rYou can click the [?] button just before the screen prompt to display "
                  "the DozOzu1 brochure.",
                  number, screens));
}

// The second list holds exceptions to the first: 4810 is withdrawn because it begins with 4, but
// 4310 is not.
bool isWithdrawn(const Session& session, std::string_view number) {
  return !session.database().gplantdatabase && beginsWithOneOf(number, {"4", "C", "D", "S"}) &&
         !beginsWithOneOf(number, {"4310", "4622", "4722", "DMUL"});
}

}  // namespace

// The first family that fits wins, so the order of the branches matters. Only Withdrawn makes the
// caller refuse the number.
FamilyNotice tellOfFamily(const Session& session, const std::string& number, bool isNewLine) {
  Prompts& prompts = session.prompts();
  if (beginsWith(number, "68") && isNewLine) {
    tellOfDoorScreens(prompts, number);
  } else if (charsAt(number, 5, 2) == "OV") {
    // The first four characters make the suggestion: for 3121OV the user is told to enter 3121C.
    prompts.tell(
        "Oval Windows Net Add On",
        fmt::format("Oval windows are subject to a NET Add On Upcharge of $600.\r\rThis does not apply to "
                    "\"Round\" or \"Circle\" windows. Enter model {}C for a round or circle window.",
                    left(number, 4)));
  } else if (isWithdrawn(session, number)) {
    prompts.tell("4000 Series Window Line",
                 "The 4000 series window model you have entered is no longer available.\r\r"
                 "Please contact The Quellmont Window Company for additional information.");
    return FamilyNotice::Withdrawn;
  } else if (beginsWithOneOf(number, {"46", "47", "43", "DM"})) {
    // Must follow the withdrawal test. Away from the plant database only the exceptions there,
    // such as 4622, get this far; on it, each number with these beginnings does.
    prompts.tell("Double Hun/Slide Windows",
                 "Double Hung/Slide series windows are subject to an extended lead time.\r\r"
                 "Contact the Quellmont Window Company for additional information.");
  } else {
    return FamilyNotice::None;
  }
  return FamilyNotice::Given;
}

// Only asks; the caller puts the special order number in place of the typed one after a yes.
bool acceptsSpecialOrderGarden(const Session& session) {
  return session.prompts().confirm(
      "Garden Window",
      "The Garden Window is no longer available as a stock item. It is a \"special order\" item and will "
      "have "
      "significantly longer delivery lead times.\r\r"
      "Use the model \"GRDN\" and enter size/glass data in Manufacturing Comments.\r\r"
      "Please contact The Quellmont Window Company for pricing and additional information.\r\r"
      "Do you want to continue with the model \"GRDN\"?");
}

// The successor is not looked up here, so the caller's lookup still has to judge it.
std::string successorOf(const Session& session, const std::string& number) {
  const Database& database = session.database();
  if (database.gplantdatabase) return number;

  if (beginsWithOneOf(number, {"2", "PMULL"})) {
    session.prompts().tell(
        "2000 Series Discountinued",
        "The 2000 Series has been discontinued. The related 3000 Series window model will be used instead.");
    // Only the first character changes: 2110 becomes 3110, and PMULL becomes NMULL.
    return (beginsWith(number, "P") ? "N" : "3") + restFrom(number, 2);
  }
  if (!database.gveskindatabase && beginsWithOneOf(number, {"48", "44", "45", "41", "42", "AM"})) {
    session.prompts().tell(
        "4000 Series Discountinued Models",
        "The 4000 Series Slider, Single Hung, Patio Door, Casement and Awing models have been "
        "discontinued. The related 3000 Series window model will be used instead.");
    // In the same way 4810 becomes 3810, while a number that begins with AM goes on with RM.
    return (beginsWith(number, "AM") ? "R" : "3") + restFrom(number, 2);
  }
  return number;
}

}  // namespace rvde
