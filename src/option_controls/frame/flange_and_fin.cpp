/*
 * Builds the flange list from the line's model and colour, stores the flange chosen, and offers
 * the fin removals that go with it. initFlange takes its rows from limitedOffer or fullOffer,
 * selects the stored flange and settles the accessory; building the rows can already write to the
 * line. updatesflange writes a new flange to the line and its units, then brings the accessory,
 * removal, sizes, price and option text into step with it.
 */
#include "option_controls/frame/flange_and_fin.h"

#include "geometry/glass_sizes.h"
#include "geometry/sash_sizes.h"
#include "option_controls/line_workspace.h"
#include "platform/base/text.h"
#include "schema/finish_codes.h"
#include "schema/kxwin.h"
#include "schema/option_tables.h"
#include "schema/order_fields.h"
#include "session/last_chosen.h"
#include "session/session.h"

namespace rvde {
namespace {

/// What a row of the flange list stands for. Its code is that of `fsflange`, or else one of these two.
constexpr std::string_view kJChannelCode = "J";
constexpr std::string_view kKFrameCode = "K";

// One list row stands for three fields: "J" becomes code "F" with jChannel set, "K" code "F" with
// kFrame set, and "T" code "T" with neither. writeTo sets all three, so no flag is left over from
// an earlier choice.
struct Flange {
  std::string code;
  bool jChannel = false;
  bool kFrame = false;

  static Flange of(const Row& row) { return {row[fsflange], row[fjchannel], row[fkframe]}; }
  static Flange ofRow(const std::string& rowCode) {
    const bool jChannel = rowCode == kJChannelCode;
    const bool kFrame = rowCode == kKFrameCode;
    return {jChannel || kFrame ? "F" : rowCode, jChannel, kFrame};
  }

  void writeTo(Row& row) const {
    row.set(fsflange, code);
    row.set(fjchannel, jChannel);
    row.set(fkframe, kFrame);
  }

  // The flags count too: None and J-Channel both have code "F" and differ only in jChannel.
  friend bool operator==(const Flange&, const Flange&) = default;
};

const Choice kNone{"None", "F"};
const Choice kNoneShownAsN{.caption = "None", .code = "F", .remark = "N"};
const Choice kNotInBlack{.caption = "Not Available in \"BC\"", .code = "F", .remark = "N"};
const Choice kSingleWall{"Single-Wall Flush Fin", "S"};
const Choice kDualWall{"Dual-Wall Flush Fin", "T"};
const Choice kFlushFin{"Flush Fin", "T"};
const Choice kSetback{"1\" Setback", "R"};
const Choice kJChannel{.caption = "J-Channel", .code = std::string(kJChannelCode), .remark = "Y"};
const Choice kKFrame{.caption = "K-Frame", .code = std::string(kKFrameCode), .remark = "Y"};

struct FlangeOffer {
  /// What becomes of a stored flange that no row shows.
  enum class Unlisted { Kept, Dropped };

  ChoiceList rows;
  Unlisted unlisted = Unlisted::Kept;
};
using enum FlangeOffer::Unlisted;

bool hasLimitedFlanges(const Row& line, const Row& model) {
  const std::string shape = trim(model[kxwin::fssclass]);
  const bool isCurved = shape == "SHAPE2" && !beginsWithOneOf(line[fmodelno], {"10", "30"});
  return isCurved || shape == "SHAPE3" || sameText(model[kxwin::fclass], "SBAY");
}

// Clears both flags on the line, since no row offered here is a J-channel or a K-frame.
FlangeOffer limitedOffer(Row& line, const Row& model) {
  line.set(fjchannel, false);
  line.set(fkframe, false);
  const bool isShape = sameAsOneOf(model[kxwin::fssclass], {"SHAPE1", "SHAPE2", "SHAPE3"});
  if (isShape && beginsWith(line[fmodelno], "1")) return {{kNone, kSingleWall, kSetback}};
  if (isShape && beginsWith(line[fmodelno], "3")) return {{kNone, kDualWall}};
  return {{{"No", "F"}}, Dropped};
}

// The order of the tests matters: models in "33", "34", "35" and "38" must be caught before the
// general "3" at the end, which alone adds K-Frame. A white "3010" gets None, Dual-Wall and
// K-Frame; in "BC" it gets None and Dual-Wall, and loses fkframe. A white "3810" gets None and
// Dual-Wall.
FlangeOffer fullOffer(Row& line) {
  // The mulls are named whole; the series and groups go by the model's first digits.
  const std::string model = trim(line[fmodelno]);
  const bool isBlack = line[fcolor] == "BC";
  if (model == "OMULL") return {{kNone, kSingleWall, kDualWall}};
  if (beginsWith(model, "1")) return {{kNone, kSingleWall, kDualWall, kJChannel, kSetback}};
  if (beginsWithOneOf(model, {"46", "47"})) return {{kNone, kDualWall}};
  if (model == "WMULL" || beginsWith(model, "6")) return {{kNoneShownAsN, kFlushFin}};
  if (sameAsOneOf(model, {"SMULL", "RMULL"}) || beginsWithOneOf(model, {"38", "58", "33", "34", "35"})) {
    return {isBlack ? ChoiceList{kNotInBlack} : ChoiceList{kNone, kDualWall}, Dropped};
  }
  // A model that gets this far and is neither NMULL nor a "3" has no flange to choose, so any
  // other stored code gives way to a plain "F".
  if (model != "NMULL" && !beginsWith(model, "3")) {
    if (line[fsflange] != "F") Flange{"F"}.writeTo(line);
    return {{kNone}};
  }
  if (isBlack) {
    line.set(fkframe, false);
    return {{kNoneShownAsN, kDualWall}, Dropped};
  }
  return {beginsWith(model, "3") ? ChoiceList{kNone, kDualWall, kKFrame} : ChoiceList{kNone, kDualWall},
          Dropped};
}

/// False when the line has no flange, or one that is not listed.
bool selectStoredFlange(Prompt& list) {
  // The first match wins: a K-frame comes before a flush fin, and a flush fin before a J-channel
  // flag on the same line. A flange that is not on offer falls through to the next test. Plain "F"
  // without flags matches none, and initFlange then shows the first row.
  const Flange stored = Flange::of(list.line());
  if (stored.kFrame && list.select(kKFrameCode)) return true;
  if (sameAsOneOf(stored.code, {"S", "T"}) && list.select(stored.code)) return true;
  if (stored.jChannel && list.select(kJChannelCode)) return true;
  return stored.code == "R" && list.select(stored.code);
}

void setaccy(const Prompt& list) {
  OptionPage& page = list.form().linePage();
  if (!page.has("optFaccy")) return;

  Row& line = list.line();
  // A J-channel is stored with code "F", so its flag is tested as well; a K-frame, also "F", does
  // not restrict the accessory here. An accessory code not found in rvaccy is dropped like one
  // that does not fit.
  if (line[fsflange] != "F" || line[fjchannel]) {
    const std::optional<Row> accessory =
        list.session().reference(rvaccy::table).find(rvaccy::FACCY, FinishCodes::of(line).accessory);
    if (!accessory || !(*accessory)[rvaccy::fincstucco]) {
      setAccessory(line, "NONE");
      list.order().lastChosen().set("faccy", line[faccy]);
    }
  }
  page.init({"optFaccy"});
}

void setrfin(const Prompt& list) {
  Prompt* removal = list.form().linePage().find("optFrfin");
  if (removal == nullptr) return;
  // The removal was chosen for the former flange, so it is reset before the list is built again
  // from the new one.
  if (sameAsOneOf(list.line()[frfin], {"T", "S"})) list.line().set(frfin, "F");
  removal->init();
}

void initFlange(Prompt& list) {
  Row& line = list.line();
  FlangeOffer offer = hasLimitedFlanges(line, list.win()) ? limitedOffer(line, list.win()) : fullOffer(line);
  list.choices = std::move(offer.rows);
  if (!selectStoredFlange(list)) {
    list.selectAt(0);
    // With Kept, the list shows its first row while the line still holds the stored code; Dropped
    // writes "F" to the line as well.
    if (offer.unlisted == Dropped) line.set(fsflange, "F");
  }
  setaccy(list);
}

void sizeSashAndGlass(Session& session, const LineUnit& rows) {
  comsashsizes(session, rows);
  comglassizes(session, rows);
}

void updatesflange(Prompt& list) {
  Row& line = list.line();
  const Flange flange = Flange::ofRow(list.value());
  if (flange == Flange::of(line)) return;

  flange.writeTo(line);
  for (Row& unit : list.order().unitsOf(line)) {
    flange.writeTo(unit);
    sizeSashAndGlass(list.session(), {line, unit});
  }
  LastChosen& last = list.order().lastChosen();
  last.set("fsflange", flange.code);
  last.set("fjchannel", flange.jChannel);
  last.set("fkframe", flange.kFrame);

  setaccy(list);
  setrfin(list);
  followUp(list, Then::PushDown);
  sizeSashAndGlass(list.session(), line);
  list.form().reprice();
  list.form().refreshmfsizesonly();
  list.form().showoptiontext();
}

ChoiceList finRemovals(Prompt& list) {
  const Row& line = list.line();
  const Choice no{"No", "F"};
  // Both flags go with code "F", which the last test would take for a nailing fin, so they are
  // ruled out first.
  if (line[fjchannel] || line[fkframe]) return {no};
  // A "T" on a "3010" can thus be removed with "S", while a "T" on a "1" model, or a setback "R",
  // falls through to No alone.
  if (sameAsOneOf(line[fsflange], {"T", "S"}) && beginsWithOneOf(line[fmodelno], {"3", "4", "6"})) {
    return {no, {"Yes - Remove Flush Fin", "S"}};
  }
  if (sameAsOneOf(line[fsflange], {"", "F", "N"})) return {no, {"Yes - Remove Nailing Fin", "T"}};
  return {no};
}

}  // namespace

/// The open lists show each flange's and each removal's caption and code.
constexpr int kFlangeColumnPixels[] = {175, 25};
constexpr int kFinRemovalColumnPixels[] = {200, 25};

// Names no field, unlike the removal list below, because a row stands for three of them;
// initFlange and updatesflange do the reading and writing instead.
const OptionControl lstfsflange{
    .columnPixels = kFlangeColumnPixels,
    .whenBatched = WhenBatched::ShowAsAtFocus,
    .init = initFlange,
    .update = updatesflange,
    .dropsOnFocus = false,
    .scroll = PageScroll::Never,
};

// Choosing the removal already stored stops there, by the change cycle's own rule: nothing has changed that
// the sub-units, the price or the option text would follow.
const OptionControl lstfrfin{
    .field = frfin,
    .target = Target::Line,
    .choices = finRemovals,
    .columnPixels = kFinRemovalColumnPixels,
    .remembers = true,
    .then = Then::PushDown | Then::Reprice | Then::Reword,
    .show =
        [](Prompt& list) {
          // A removal that the rows do not offer, such as one kept from before a J-channel, shows as No.
          list.selectAt(sameAsOneOf(list.line()[frfin], {"T", "S"}) && list.choices.size() > 1 ? 1 : 0);
        },
};

}  // namespace rvde
