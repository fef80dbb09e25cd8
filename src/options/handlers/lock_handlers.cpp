/*
 * Fills and offers the locks, handles, keying and egress hinge of a unit. Sash locks go through
 * do_flcktyp_flckclr and door handles through do_flock_fkeylock; both store their colour in
 * flckclr with the help of fillForSash, which writes the value and tells the caller whether to
 * place the list. Steps that read a lock field come after the step that fills it, as with the ADA
 * box and the keyed-only handles. Several defaults are applied in the first pass only, so that
 * later builds keep the user's answer.
 */
#include "option_controls/locks/lock_controls.h"
#include "options/handlers.h"
#include "options/masked_option.h"
#include "platform/base/text.h"
#include "schema/finish_codes.h"
#include "schema/order_fields.h"
#include "session/current_line.h"
#include "session/database.h"
#include "session/last_chosen.h"
#include "session/login.h"
#include "session/settings.h"

namespace rvde {
namespace {

// Accounts named in this setting have their doors start keyed; see startsKeyed.
constexpr AccountList kKeyLockDealers{"gkeylockdealers"};

// The lock options carry no caption or control, since their handlers place the lists themselves
// and may put two under one caption.
constexpr MaskedOption kLockType{
    .field = flcktyp, .masks = kxwin::flcty, .accountDefaults = "AT1 AT2 CM1 CM2 AN1 AN2 PA1 PA2"};
constexpr MaskedOption kLockColour{.field = flckclr, .masks = kxwin::flccl, .accountDefaults = "BZ BC CO"};
constexpr MaskedOption kDoorLock{
    .field = flock, .masks = kxwin::flock, .accountDefaults = "T F", .promptAsksAccount = true};
constexpr MaskedOption kKeyLock{
    .field = fkeylock, .masks = kxwin::fklck, .accountDefaults = "T F", .promptAsksAccount = true};

constexpr MaskedOption kEgressHinge{
    .field = fhardware,
    .masks = kxwin::fhdwr,
    .accountDefaults = "T F",
    .caption = "Egress Hinge: ",
    .control = &lstfhardware,
};

/// Fills a blank option of a unit that opens; when it is prompted, with `carriedOver` if there is one.
/// Answers whether it is prompted.
bool fillForSash(PageBuild& build, Row& unit, const MaskedOption& option, std::string_view carriedOver) {
  const ResolvedOption resolved = resolveOption(build, option);
  // A unit that does not open is left untouched, even when the model's mask offers the option.
  if (resolved.offer == Offer::None || unit[foperate] <= 0) return false;
  const bool prompted = resolved.offer == Offer::Prompted;
  // The last line's choice counts only when the user can see and change it. With "AN1" carried
  // over and preset "AT1", a prompted blank field becomes "AN1" and a silent one "AT1".
  fillBlank(unit, option.field, prompted && !isBlank(carriedOver) ? carriedOver : resolved.preset);
  return prompted;
}

std::string lockColourCarriedOver(const PageBuild& build, const Row& window) {
  const std::string last = build.order.lastChosen().text("flckclr");
  // A wood interior accepts only three of the carried colours. A last choice of "WH" turns into
  // "BZ" there, while "CO" stays "CO"; on other interiors the last choice passes unchanged.
  return FinishCodes::of(window).isWoodInside() && !sameAsOneOf(last, {"BC", "CO", "BZ"}) ? "BZ" : last;
}

std::string handleColourCarriedOver(const PageBuild& build, const Row& door) {
  // Doors remember their colour under a key of their own, so a window's lock colour does not leak
  // into the next door. With "LO" inside, only "BD" survives and every other last choice becomes
  // "BN".
  const std::string last = build.order.lastChosen().text("patiodoorflckclr");
  return FinishCodes::of(door).inside == "LO" && last != "BD" ? "BN" : last;
}

// The box is always added; whether it shows and whether it can be ticked are separate questions.
// It reads flcktyp and flckclr, so both must be filled before the call. A single hung with "AN1"
// and "CO" in "WH" is unlocked, and changing the colour alone locks it again.
void addAdaBox(OptionPage& page, const Row& unit) {
  const bool slides = unit[fwindows] == 1 && unit[forientn] == "S";
  const bool singleHung = charAt(unit[fmodelno], 2) == '2';
  const bool fitsSlider = slides && charAt(unit[flcktyp], 3) == '1';
  const bool fitsHung = singleHung && unit[flcktyp] == "AN1" && unit[flckclr] == "CO" && unit[fcolor] == "WH";

  Prompt& box = page.add("optFadalck", chkfadalck, {.caption = "ADA"});
  box.visible = slides || (singleHung && unit[fwindows] == 1 && unit[forientn] == "O");
  box.locked = !fitsSlider && !fitsHung;
}

// On a plant database the account is the order's dealer, as the login there does not stand for the
// dealer; elsewhere it is the login's account name.
bool startsKeyed(const PageBuild& build) {
  const Session& session = build.session;
  const std::string account =
      session.database().gplantdatabase ? build.order.dealerNumber() : session.login().gaccountname;
  return session.settings().lists(kKeyLockDealers, account);
}

void offerDoorLock(PageBuild& build, Row& door) {
  const ResolvedOption lock = resolveOption(build, kDoorLock);
  const ResolvedOption key = resolveOption(build, kKeyLock);
  // Only when both parts are silent is the door settled without a list. One prompted part is
  // enough to bring up the handle list, which stands for lock and key together.
  if (lock.offer == Offer::Silently && key.offer == Offer::Silently) {
    door.set(flock, lock.preset == "T");
    door.set(fkeylock, key.preset == "T");
    return;
  }

  if (lock.offer == Offer::Prompted) fillBlank(door, flock, lock.preset);
  // Written over the stored value, but in the first pass only; done later it would reset a key
  // lock the user had changed.
  if (key.offer == Offer::Prompted && build.order.currentLine().gfirstpass)
    door.set(fkeylock, startsKeyed(build) || key.preset == "T");
  build.page.addCaption("lblFlock", "Handle:");
  build.page.add("optFlock", lstflock);
}

}  // namespace

void do_flcktyp_flckclr(PageBuild& build, Row& record) {
  if (build.win[kxwin::foperate] <= 0 || sameAsOneOf(build.win[kxwin::fclass], {"PAWNG", "PCASE"})) return;

  OptionPage& page = build.page;
  if (fillForSash(build, record, kLockType, build.order.lastChosen().text("flcktyp"))) {
    page.addGlobalCaption("lblFSashLock", "Sash Locks: ");
    page.add("optFlcktyp", lstflcktyp);
  }
  if (fillForSash(build, record, kLockColour, lockColourCarriedOver(build, record))) {
    // When the lock type was prompted, its "Sash Locks: " caption already covers this line and the
    // colour list joins it. The colour brings a caption only when it stands alone.
    if (!page.has("lblFSashLock")) page.addGlobalCaption("lblFSashLock", "Lock Color: ");
    page.add("optFlckclr", lstflckclr);
    addAdaBox(page, record);
  }
}

void do_flock_fkeylock(PageBuild& build, Row& record) {
  OptionPage& page = build.page;
  // Compared with the count at the end, to tell whether any prompt was added in between.
  const std::size_t placedBefore = page.prompts().size();
  if (record[fwindows] == 0 && build.win[kxwin::fclass] != "LITE") offerDoorLock(build, record);

  // Must be read before fillForSash, which may fill flckclr and make a new handle look like an old
  // one.
  const bool isNewHandle = record.isBlank(flckclr);
  if (fillForSash(build, record, kLockColour, handleColourCarriedOver(build, record)))
    page.add("optFlckclr", lstflckclr);

  // Mends: a bronze or nickel handle carried over from the last door comes keyed only, and its handle list
  // shows the lock keyed; left as the key-lock rule decided it, the door would be stored unkeyed.
  if ((isNewHandle || build.order.currentLine().gfirstpass) && isKeyedOnlyHandle(record[flckclr]) &&
      page.has("optFlock")) {
    record.set(fkeylock, true);
    page.init({"optFlock"});
  }
  // The handle's line stays on the page when nothing was asked on it.
  if (page.prompts().size() == placedBefore) page.addCaption("lblNoHandle", "");
}

void do_fhardware(PageBuild& build, Row& record) {
  const ResolvedOption hinge = resolveOption(build, kEgressHinge);
  if (hinge.offer == Offer::Silently) fillBlank(record, fhardware, hinge.preset);
  if (hinge.offer != Offer::Prompted) return;

  if (build.order.currentLine().gfirstpass) {
    const bool usual = record[fhormfsize] == kEgressHingeWidth || build.order.lastChosen().isOn("fhardware");
    // The account's default overrules the usual answer in both directions: "F" leaves the hinge
    // off even at the egress width. Without one, either that width or a hinge on the last line
    // turns it on.
    record.set(fhardware, hinge.accountDefault.empty() ? usual : hinge.accountDefault == "T");
  }
  addPrompt(build, kEgressHinge);
}

}  // namespace rvde
