/*
 * Adds the phrases about locks, handles and cranks to a text, reading the unit's row and, for
 * mulled lines and wording, the order line. The entry for locks first sends patio doors one way,
 * then gives each kind of text its own rules for sash locks, since the texts differ in which units
 * they name and in which field they trust first. Those rules meet again in two shared steps, one
 * that reads kind and count from the lock type and one that puts the phrase together. Casement
 * hardware and handles are independent of the locks and of each other. Nothing is kept between
 * calls, so the order of phrases is the order in which the caller asks for them.
 */
#include "option_text/hardware_items.h"

#include <fmt/core.h>

#include "option_text/finish_items.h"

namespace rvde::option_text {
namespace {

// The two flags are the key and are compared with the door's own flags. The second phrase replaces
// the first on models that begin with 68.
struct DoorLock {
  bool multiPoint;
  bool keyed;
  Phrase phrase;
  Phrase on6800;
};

// The code is compared whole with the unit's hardware colour. The screen frame goes with the
// hardware colour here, not with a colour chosen for the screen.
struct CasementColour {
  std::string_view code;
  Phrase hardware;
  Phrase screenFrame;
};

// clang-format off
constexpr DoorLock kDoorLocks[] = {
    {false, false, {"Standard Lock - No Key",      "STD NOKEY",   "Stnd Lock - No Key"},
                   {"Multi-2-Point Lock - No Key", "MPT-2 NOKEY", "MP-2 Lock - No Key", "Multi-2-Point Lock- No Key"}},
    {false, true,  {"Standard Lock - Keyed",       "STD KEYED",   "Stnd Lock - Keyed"},
                   {"Multi-2-Point - Keyed",       "MPT-2 KEYED", "MP-2 Lock - Keyed",  "Multi-2-Point Lock - Keyed"}},
    {true,  false, {"Multi-Point Lock - No Key",   "MPT NOKEY",   "MP Lock - No Key"},
                   {"Multi-4-Point Lock - No Key", "MPT-4 NOKEY", "MP-4 Lock - No Key"}},
    {true,  true,  {"Multi-Point Lock - Keyed",    "MPT. KEYED",  "MP Lock - Keyed"},
                   {"Multi-4-Point Lock - Keyed",  "MPT-4 KEYED", "MP-4 Lock - Keyed"}},
};

// Looked up by the lock colour field, so on a patio door that code names the handle, while on sash
// locks the same field gives the colour of the lock.
constexpr Term kDoorHandles[] = {
    {"BD", {"Bronzed Handle",                        "BRONZED HANDLE"}},
    {"BK", {"Black Handle",                          "BLACK HANDLE"}},
    {"BW", {"Black/White Handle",                    "BLACK-WHITE HANDLE"}},
    {"BA", {"Black/Adobe Handle",                    "BLACK-ADOBE HANDLE"}},
    {"BZ", {"Bronze-Oil Rubbed Handle",              "BRONZE-OIL RUBBED HANDLE",
            "Bronze Oil Rubbed Handle",              "Bronze ORB Handle"}},
    {"BC", {"Chrome-Brushed Handle",                 "CHROME-BRUSHED HANDLE"}},
    {"NI", {"Nickel-Brushed Handle",                 "NICKEL-BRUSHED HANDLE"}},
    {"CA", {"Contemporary Adobe Handle",             "CONTEMP ADOBE HANDLE"}},
    {"CW", {"Contemporary White Handle",             "CONTEMP WHITE HANDLE"}},
    {"CB", {"Contemporary Black Handle",             "CONTEMP BLACK HANDLE"}},
    {"CR", {"Contemporary Oil Rubbed Bronze Handle", "CONTEMP ORB HANDLE"}},
    {"CN", {"Contemporary Brushed Nickel Handle",    "CONTEMP BRUSHED NICKEL HANDLE"}},
};
// The last two lists are longer than the first: a BZ handle on a 68 model is named or left out
// depending on the text. Codes in none of the lists, such as BK and CA, are named on 68 models
// too.
constexpr CodeList kHandlesNotOn6800{"BD BW BA", kSame, "BD BW BA BZ BC NI", "BD BW BA BZ BC NI"};

// CO has no row, because it means the colour of the frame and is worked out before this table is
// read.
constexpr Term kLockColours[] = {
    {"BZ", {"Oil Rubbed Bronze"}},
    {"BC", {"Brushed Chrome"}},
    {"BK", {"Black"}},
    {"NI", {"Brushed Nickel"}},
    {"BR", {"", "", "", "Brass"}},
};

/// A lock type is one of these and the number of locks: "CM2".
constexpr Term kLockKinds[] = {
    {"AT", {" Auto",            " AT"}},
    {"CM", {" Cam",             " CM"}},
    {"AN", {" Zinc Auto",       " ZINC AT"}},
    {"PA", {" Positive Action", " POS ACTION"}},
};
// These begin with a blank, as do the lock kinds, because they are joined straight onto the colour
// before them.
constexpr Phrase kLock           {" Lock",            " LK"};
constexpr Phrase kLocks          {" Locks",           " LKS"};
constexpr Phrase kMultiPointLocks{"Multi-Pont Locks", "MPT LOCKS", "Multi-Point Locks", "Multi-Point Locks"};

constexpr CasementColour kCasementColours[] = {
    {"CH", {"Chrome ",            "CH "}, {"Adobe Screen Frame",  "AD SCRN FRM"}},
    {"BZ", {"Oil Rubbed Bronze ", "BZ "}, {"Bronze Screen Frame", ""}},
    {"BK", {"Black ",             "BK "}, {"Black Screen Frame",  "BK SCRN FRM"}},
    {"BR", {"Bronze ",            "BR "}, {"Bronze Screen Frame", "BR SCRN FRM"}},
    {"WH", {"White ",             "WH "}, {"White Screen Frame",  "WH SCRN FRM"}},
    {"AD", {"Adobe ",             "AD "}, {"Adobe Screen Frame",  "AD SCRN FRM"}},
};
// The braces take the colour, whose words end in a blank of their own. So BK gives "Locking Black
// Hdwr", and with no colour to fill in there is no second blank.
constexpr Phrase kLockingOperator{"Locking {}Hdwr", "LOCK {}HDWR"};
constexpr Phrase kCrankOperator  {"Crank {}Hdwr",   "SCREW {}HDWR"};

constexpr Phrase kTHandles    {"T-Handles",     "T HANDLES"};
constexpr Phrase kBrassHandles{"Brass Handles", "B HANDLES"};
// clang-format on

constexpr std::string_view kLinesWithSashLocks = "TEVR2 TEVR4 QARN1 QARN3 QARN6 QARN5";

// The table holds all four combinations of the two flags, so exactly one row matches and one lock
// phrase is added. The handle follows as a phrase of its own.
void doorLockAndHandle(Description& text) {
  const Row& door = text.unit;
  const bool is6800 = beginsWith(door[fmodelno], "68");
  for (const DoorLock& lock : kDoorLocks) {
    if (lock.multiPoint != door[flock] || lock.keyed != door[fkeylock]) continue;
    text.add(is6800 ? lock.on6800 : lock.phrase);
  }
  // Other models name their handle without a look at the list.
  if (!is6800 || !text.lists(kHandlesNotOn6800, door[flckclr])) text.add(kDoorHandles, door[flckclr]);
}

/// A lock that matches the frame matches its inside.
std::string lockColour(const Description& text) {
  // Every code but CO is looked up directly; CO goes on to find the colour of the frame's inside.
  if (text.unit[flckclr] != "CO") return text.say(kLockColours, text.unit[flckclr]);
  std::string inside = text.unit[fcolor];
  // A two-colour frame code is reduced to its second half: BW, bW and mW become WH, and BA, bA and
  // mA become AD. The colour table is then asked for that plain colour.
  if (sameAsOneOf(inside, {"BW", "bW", "mW"})) inside = "WH";
  if (sameAsOneOf(inside, {"BA", "bA", "mA"})) inside = "AD";
  const std::optional<std::string> name = text.colourName(inside);
  // A colour the table does not know is shown by its code rather than dropped.
  if (!name) return inside;
  return inside == "BR" ? "White" : properCase(*name);
}

// Joins count, colour, kind and noun, of which the last two bring their own leading blanks. In the
// printed order two CM locks in BK read "2 Black Cam Locks". The ADA mark is given to a single
// lock alone, so a pair goes without it even when the flag is set.
void addSashLocks(Description& text, int count, std::string_view kind, const Phrase& noun) {
  const bool accessible = count == 1 && text.unit[fadalck];
  text.add(fmt::format("{}{} {}{}{}", accessible ? "ADA " : "", count, lockColour(text),
                       text.say(kLockKinds, kind), text.say(noun)));
}

// The newer-numbered field flcktyp1 wins when it is filled, and flcktyp serves when it is blank.
// "CM2" splits into kind CM and count 2 and names two cam locks.
void locksOfType(Description& text) {
  const Row& unit = text.unit;
  const std::string type = trim(isBlank(unit[flcktyp1]) ? unit[flcktyp] : unit[flcktyp1]);
  const std::string kind = left(type, 2);
  // The third character counts only behind a listed kind. With an unlisted kind, "XX2" gets a
  // blank count and goes on to the defaults below.
  const char count = phraseOf(kLockKinds, kind) ? charAt(type, 3) : ' ';
  if (count == '1') return addSashLocks(text, 1, kind, kLock);
  if (count == '2') return addSashLocks(text, 2, kind, kLocks);

  // Where the type does not say, the plant fits its usual lock.
  if (text.is(Wording::Plant)) {
    // Models beginning with 1 to 4 get one auto lock; for other models the plant's text names
    // none.
    if (occursIn(firstChars(unit[fmodelno], 1), "1234")) addSashLocks(text, 1, "AT", kLock);
  } else if (!type.empty()) {
    // The other texts name one lock without a kind, and none at all when the type is empty.
    addSashLocks(text, 1, "", kLock);
  }
}

/// The model's second character is its kind. Pictures, casements, awnings and doors have no meeting rail.
bool hasMeetingRail(const Description& text) {
  // The character is searched for in the list, whose separating blanks would match a blank
  // character as well.
  return text.unit[fglass] > 1 && text.isOneUnit() &&
         !occursIn(charsAt(text.unit[fmodelno], 2, 1), "0 3 4 5 8");
}

/// On the screen a sub-unit's locks are named only in a mulled line, and not in every kind of mull.
bool showsSashLocks(const Description& text, std::string_view mullsWithout) {
  // mullsWithout lists the second characters of the line's model, not the sub-unit's, for which
  // locks go unnamed. The summary passes "4 5 7" and the sentence "7", so a sub-unit of a mulled
  // line with 4 there has its locks named in the sentence but not in the summary.
  if (text.unit[fglass] <= 1) return false;
  return text.isLine() ||
         (text.line[fwindows] == 9 && !occursIn(charsAt(text.line[fmodelno], 2, 1), mullsWithout));
}

// The multi-point flag outranks the lock type here. Without it, the type is read only for product
// lines whose code contains TEVR or QARN.
void documentSashLocks(Description& text) {
  if (!hasMeetingRail(text)) return;
  const std::string productLine = text.unit[fline];
  if (text.unit[flock]) {
    text.add(kMultiPointLocks);
  } else if (containsAnyCase(productLine, "TEVR") || containsAnyCase(productLine, "QARN")) {
    locksOfType(text);
  }
}

// The reverse order of the printed text: on a unit with a meeting rail the lock type is read even
// if the multi-point flag is set, and the product line plays no part. The flag matters only where
// there is no rail.
void plantSashLocks(Description& text) {
  if (hasMeetingRail(text)) {
    locksOfType(text);
  } else if (text.unit[flock]) {
    text.add(kMultiPointLocks);
  }
}

// The product line is searched for within the list, so it must be trimmed first: padding would
// keep a listed code from being found.
void summarySashLocks(Description& text) {
  if (!showsSashLocks(text, "4 5 7")) return;
  if (text.unit[flock]) {
    text.add(kMultiPointLocks);
  } else if (occursInAnyCase(trim(text.unit[fline]), kLinesWithSashLocks)) {
    locksOfType(text);
  }
}

/// The sentence counts the locks by the second-lock flag, and not by the lock type.
void sentenceSashLocks(Description& text) {
  // Kind comes from flcktyp alone, with AT for an unlisted one; flcktyp1 is not consulted.
  if (!showsSashLocks(text, "7")) return;
  const Row& unit = text.unit;
  const std::string typed = left(unit[flcktyp], 2);
  const std::string kind = phraseOf(kLockKinds, typed) ? typed : "AT";
  // Must stand before the next test, because TEVR2 is also in that list and would otherwise be
  // counted as one lock. TEVRN is not in it, so without the flag it names nothing.
  if (unit[flock] && sameAsOneOf(unit[fline], {"TEVRN", "TEVR2"})) {
    addSashLocks(text, 2, kind, kLocks);
  } else if (occursInAnyCase(trim(unit[fline]), kLinesWithSashLocks)) {
    addSashLocks(text, 1, kind, unit[flock] ? kLocks : kLock);
  } else if (unit[flock]) {
    text.add(kMultiPointLocks);
  }
}

// True only in two of the texts, and only for a painted unit with a screen colour filled in. It
// decides whether casement hardware is described by the screen's colour or by the hardware's.
bool namesPaintedScreenFrame(const Description& text) {
  const bool named = text.is(Wording::Document) || text.is(Wording::Summary);
  return named && isPainted(text.unit) && !isBlank(text.unit[fscreenclr]);
}

/// The wood-grain finishes inside, whose screens take a frame colour of their own. The sentence takes the
/// inside code as stored; the other texts find it in their list, blind to case.
bool hasWoodGrainInside(const Description& text) {
  // Searching within the list means that a piece of a listed code, such as O, is found too,
  // whereas the sentence needs the code's beginning to match.
  const std::string inside = insidePaintOf(text.unit);
  if (text.is(Wording::Sentence)) return beginsWithOneOf(inside, {"LO", "CH", "MA"});
  return occursInAnyCase(inside, "LO CH MA");
}

}  // namespace

// Zero windows marks the patio door. The plant's text needs no more than that; the others also
// want foperate above zero, and a unit without it goes on to the sash lock rules. The last call
// serves the one wording left after the three tests.
void locks(Description& text) {
  const bool plant = text.is(Wording::Plant);
  if (text.unit[fwindows] == 0 && (plant || text.unit[foperate] > 0)) return doorLockAndHandle(text);
  if (plant) return plantSashLocks(text);
  if (text.is(Wording::Document)) return documentSashLocks(text);
  if (text.is(Wording::Summary)) return summarySashLocks(text);
  sentenceSashLocks(text);
}

// A blank operator type adds nothing. LH1 is the locking operator and any other type counts as a
// crank.
void casementHardware(Description& text) {
  const Row& unit = text.unit;
  if (isBlank(unit[fcatyp])) return;
  const Phrase& hardware = unit[fcatyp] == "LH1" ? kLockingOperator : kCrankOperator;
  if (namesPaintedScreenFrame(text)) {
    text.add(hardware);
    // Hardware is named here without its colour. If the screen colour has no name the frame is
    // left out, and the hardware's own colour is not tried instead.
    if (const auto colour = text.colourName(unit[fscreenclr])) text.add(*colour + " Screen Frame");
    return;
  }

  for (const CasementColour& colour : kCasementColours) {
    // Codes are unique in the table, so the first match ends the work. LH1 with BK gives "Locking
    // Black Hdwr", and a wood-grain inside adds "Black Screen Frame".
    if (colour.code != unit[fcaclr]) continue;
    text.add(hardware, text.say(colour.hardware));
    const bool woodGrainInside = hasWoodGrainInside(text);
    if (woodGrainInside) text.add(colour.screenFrame);
    return;
  }
  // Reached when the colour is not in the table: the operator is still named, without a colour.
  text.add(hardware);
}

// The flag only says that there are handles; the product line decides which, with brass for every
// line but the two listed.
void handles(Description& text) {
  if (!text.unit[fhandles]) return;
  text.add(sameAsOneOf(text.unit[fline], {"SOVRA", "SOVRx"}) ? kTHandles : kBrassHandles);
}

}  // namespace rvde::option_text
