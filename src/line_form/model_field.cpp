/*
 * Turns what is typed or picked in the model box into an order line. Leaving the box runs one
 * ModelEntry, which passes the number through notices and successors, classifies it with lookUp,
 * asks the user where needed, and only then creates the line, removing the old one first when it
 * is a replacement. A refused entry keeps the focus in the box. The browsers merely put text
 * there, so a picked number goes through the same steps as a typed one.
 */
#include "line_form/model_field.h"

#include <fmt/core.h>

#include "costing/order_costing.h"
#include "dealers/ui/parts_search.h"
#include "line_form/entry_fields.h"
#include "line_form/line_commands.h"
#include "line_form/line_editor.h"
#include "line_form/model_browser.h"
#include "line_form/model_notices.h"
#include "option_controls/entry_controls.h"
#include "orders/line_changes.h"
#include "orders/new_line.h"
#include "packages/account_option_defaults.h"
#include "packages/package_entitlement.h"
#include "schema/kxitm.h"
#include "schema/kxwin.h"
#include "schema/model_kinds.h"
#include "schema/order_fields.h"
#include "session/current_line.h"
#include "session/database.h"
#include "session/last_chosen.h"
#include "session/login.h"
#include "session/plant_switches.h"
#include "session/settings.h"

namespace rvde {
namespace {

// In characters; place cuts a picked number to this length before trimming it.
constexpr int kLongestNumber = 15;

/// Their packages are posted when the line's pages are first built, and not as the model is entered.
constexpr AccountList kLatePackageDealers{"glatepackagedealers"};

/// What a typed number turns out to be.
struct Finding {
  // Only Window and Part carry a row, and create relies on that when it dereferences the row of a
  // Window. FreeHand is accepted without a question, Unknown needs the user's consent on a new
  // line, and SystemModel is refused.
  enum class Kind { Window, Part, FreeHand, Unknown, SystemModel };
  Kind kind;
  std::optional<Row> row;
};

// The order of the tests decides the kind: an exact catalogue model comes first, then the reserved
// words, then parts. A number that is both a model and a part is therefore judged as a model.
Finding lookUp(const Session& session, const std::string& number) {
  using enum Finding::Kind;
  if (const std::optional<Row> model = session.reference(kxwin::table).find(kxwin::FMODELNO, number)) {
    // Either flag is enough to make the model orderable as a window. A catalogue row with neither
    // is refused as a system model, unless its number occurs in DEFSCN.
    if ((*model)[kxwin::flui_break] || (*model)[kxwin::fwh_break]) return {Window, model};
    return {occursInAnyCase(number, "DEFSCN") ? FreeHand : SystemModel};
  }
  // The number is looked for within this text and not the other way round, so "foam" is caught,
  // and so is a fragment such as "glas". A part whose number occurs here is never reached by the
  // part lookup below.
  if (occursInAnyCase(number, "screen, glass, glass2, balance, balance2, foam, paintwindow"))
    return {SystemModel};
  if (const std::optional<Row> part = session.table(kxitm::table).find(kxitm::FPARTNO, number))
    return {Part, part};
  return {isChargeOrScreen(number) ? FreeHand : Unknown};
}

/// One leaving of the model box.
class ModelEntry {
 public:
  explicit ModelEntry(Prompt& box)
      : box_(box),
        editor_(editorOf(box)),
        order_(editor_.order()),
        session_(box.session()),
        number_(trim(box.text)) {}

  /// False when the entry is refused.
  bool run() {
    // Cleared at the start, so that an entry that ends early does not leave the mark of an earlier
    // one behind.
    markPackageFresh(false);
    if (number_.empty()) return false;
    // The notices may rewrite number_ on a new line, so they come before the lookup. A refusal
    // here empties the box even when a line is in hand.
    if (!passesNotices()) return refuseAndEmpty();
    // The line's own number, in any letter case, counts as accepted and changes nothing, so merely
    // passing through the box does not replace the line.
    if (!isNew_ && sameTextAnyCase(number_, modelOrPart(editor_.line()))) return true;
    if (!isNew_ && !mayReplace()) return refuseAndRestore();

    // Nothing in the order has been removed or added up to here; each refusal below still leaves
    // the old line whole.
    const Finding finding = lookUp(session_, number_);
    if (!isWanted(finding)) return refuseAndEmpty();
    // Asked last, so that the user is not asked to give up a line for a number that would be
    // refused anyway.
    if (!isNew_ && !confirmsReplacement()) return refuseAndRestore();
    create(finding);
    return true;
  }

 private:
  bool refuseAndEmpty() {
    box_.text.clear();
    return false;
  }

  // Puts back the number of the line in hand, so the box does not show one that the order does not
  // hold.
  bool refuseAndRestore() {
    box_.text = modelOrPart(editor_.line());
    return false;
  }

  // Shared through the current line with code outside this class, so its value matters during
  // create and after it.
  void markPackageFresh(bool fresh) { order_.currentLine().ginitialpackageselection = fresh; }

  bool passesNotices() {
    // Family notices are given only if some catalogue model begins with the number; a part or a
    // free-hand text that begins no model passes without them.
    if (session_.reference(kxwin::table).findBeginning(kxwin::FMODELNO, number_)) {
      const FamilyNotice notice = tellOfFamily(session_, number_, isNew_);
      if (notice == FamilyNotice::Withdrawn) return false;
      // Width and height are opened for entry only when no family notice applied; after a given
      // notice they stay as they were.
      if (notice == FamilyNotice::None) setwidthheightreadonly(editor_, false);
    }
    // Garden and successor numbers are for new lines only. A replacement is looked up just as it
    // was typed.
    if (!isNew_) return true;
    // Here too the number is sought within the word, so "GARD" brings up the question as well as
    // "GARDEN".
    if (occursInAnyCase(number_, "GARDEN")) {
      if (!acceptsSpecialOrderGarden(session_)) return false;
      number_ = kSpecialOrderGarden;
    }
    number_ = successorOf(session_, number_);
    return true;
  }

  /// "Model # 3121 Serial # 17", or "Item # ..." for an accessory.
  std::string lineInHand() const {
    const Row& line = editor_.line();
    return fmt::format("{} # {} Serial # {}", editor_.onAccessory() ? "Item" : "Model", modelOrPart(line),
                       line[fserialno]);
  }

  bool mayReplace() const {
    // Mends: a shipped accessory stands on an invoice, and replacing it would delete what was billed, which
    // [F11] refuses.
    if (!editor_.isBatched()) return !refusesShippedAccessory(editor_);
    editor_.log(fmt::format(
        "Attempted to change/replace {}. System rejected request because some/all items are batched.",
        lineInHand()));
    return false;
  }

  bool isWanted(const Finding& finding) const {
    // Applies to new lines and replacements alike.
    if (finding.kind == Finding::Kind::SystemModel) {
      session_.prompts().tell(
          "System Model",
          fmt::format("Model {} is a system based model\rused only for internal system purposes.", number_));
      return false;
    }
    // For a replacement an unknown number is let through without this question; after
    // confirmsReplacement it becomes a free-hand line.
    if (finding.kind != Finding::Kind::Unknown || !isNew_) return true;
    return session_.prompts().confirm(
        " Sorry!",
        fmt::format("Cannot locate {}!\r\rDo you want to create a Free-Hand\rLine Item for this {}.", number_,
                    properCase(order_.gdoctype())));
  }

  bool confirmsReplacement() const {
    const bool sure =
        session_.prompts().confirm(" Are You Sure?",
                                   "You are about to change the Model or Part Number.\r\rIf you continue, "
                                   "you will lose all settings for\r"
                                   "this current Model or Part.\r\rAre you sure you want to continue?");
    if (!sure) {
      editor_.log(fmt::format("Aborted attempt to change/replace Model # {} Serial # {}.",
                              modelOrPart(editor_.line()), editor_.line()[fserialno]));
    }
    return sure;
  }

  // A replacement keeps the item number of the old line but gets a new serial number, so the new
  // line takes the old one's position.
  void create(const Finding& finding) {
    // Mends: failing to get a serial number ends the program, whose last step stores every pending change;
    // with the old line removed first, that would store its deletion and the line would be lost.
    const LinePlace place{isNew_ ? nextItemNumber(order_) : editor_.line()[fitemno],
                          order_.tables().comnewserialno()};
    if (!isNew_) removeReplacedLine();
    // Set before the line is made, so that the package steps under createWindow already find it.
    markPackageFresh(true);
    if (finding.kind == Finding::Kind::Window) {
      createWindow(place, *finding.row);
    } else {
      createAccessory(place, finding.row);
    }
    editor_.refreshmainwindow();
    // Holds back the net add-on only for a dealer-side login working on a quote; either condition
    // alone does not.
    editor_.requests().revealNetAddOn = !(session_.login().isDealerSide() && order_.isQuote());

    const Settings& settings = session_.settings();
    // The order's dealer or the account logged in may be on the list. For those the mark outlives
    // this entry; for others it is cleared as soon as the line stands.
    const bool postsLate = settings.lists(kLatePackageDealers, order_.dealerNumber()) ||
                           settings.lists(kLatePackageDealers, session_.login().gaccountname);
    if (!postsLate) markPackageFresh(false);
  }

  // The row in hand is still read after removeLine, for the costing and the log, so this must run
  // before takeInHand puts the new line in its place. The panels of a window's units go before the
  // line itself.
  void removeReplacedLine() {
    Row& line = editor_.line();
    if (editor_.onWindow()) removePanelsOfUnits(order_, line);
    removeLine(order_, line);
    const bool isCosted =
        session_.database().gplantdatabase && session_.plantSwitches().gdocostinginorderentry;
    if (editor_.onWindow() && isCosted) comcalccost(order_, CostAction::DeleteLine, line[fserialno]);
    editor_.log(fmt::format("Removed {} for replacement.", lineInHand()));
  }

  // Hands the new line to the editor, which the steps after it work through. A replacement is not
  // logged as created, since removeReplacedLine and the selection entry already record it.
  void takeInHand(const Row& line) {
    editor_.takeNewLine(line);
    if (isNew_ && session_.database().gplantdatabase) logCreation(editor_, "Created");
  }

  // The line must be in hand before its measure type, colour and package are settled, as the
  // editor calls here work on the editor's line. The mull page comes last because it is needed
  // only if none of the earlier steps built it.
  void createWindow(const LinePlace& place, const Row& model) {
    Row line = addWindowLine(order_, place, model);
    takeInHand(line);
    editor_.log(fmt::format("Selected new Model # {}  Serial # {}.", number_, line[fserialno]));

    const std::string measureType = startMeasureType(order_, line, model);
    editor_.refreshmainwindow();
    editor_.field(entry::kMeasureType).select(measureType);
    startColour(line, model);
    determinepackageentitlement(order_, line);
    whatsavailable(editor_);
    buildUnbuiltMullPage(line);
  }

  /// A package that is new to the line builds its pages; one that the line already takes from the order
  /// does not, and no size pass builds them for a mull before its units. Its page is built now, so that the
  /// arrangement that its option text and drawing show is the one it stores, and no later build settles it.
  void buildUnbuiltMullPage(const Row& line) {
    if (isMulled(line) && !editor_.linePage().isBuilt()) editor_.rebuildPages();
  }

  void startColour(Row& line, const Row& model) {
    // Lines whose product line begins with DR, and models without a default colour, get no
    // starting colour.
    const bool comesInColours = !isBlank(model[kxwin::fclr.dflt]) && !beginsWith(line[fline], "DR");
    if (!comesInColours || occursInAnyCase(number_, "IGU")) return;
    editor_.setframecolors();
    const std::string accounts = comsetdefaultoption(order_, "fcolor", line[fline], number_);
    // The account's default is only a fallback: a colour last chosen on this order takes
    // precedence over it.
    if (!accounts.empty() && isBlank(order_.lastChosen().text("fcolor"))) line.set(fcolor, accounts);
  }

  void createAccessory(const LinePlace& place, const std::optional<Row>& part) {
    // FreeHand and Unknown findings both arrive without a part, and the typed number then names
    // the free-hand line.
    const Row line = part ? addPartLine(order_, place, *part) : addFreeHandLine(order_, place, number_);
    takeInHand(line);
    editor_.log(fmt::format("{} # {} Serial # {}.",
                            part ? "Selected new Part" : "Entered new \"Free Hand\" item", modelOrPart(line),
                            line[fserialno]));
    editor_.rebuildPages();
  }

  Prompt& box_;
  LineEditor& editor_;
  const OpenOrder& order_;
  Session& session_;
  std::string number_;
  // Read once, when the entry begins, so that the steps after takeInHand still know whether a line
  // was replaced. It must stay declared after editor_, which it uses.
  const bool isNew_ = !editor_.hasLine();
};

void enterModel(Prompt& box) {
  if (!ModelEntry(box).run()) box.keepFocus();
}

void place(LineEditor& editor, std::string_view number) {
  // A blank number means that the browser was cancelled, and leaves the box as it was.
  if (!isBlank(number)) editor.field(entry::kModel).text = trim(left(number, kLongestNumber));
}

}  // namespace

const OptionControl txtfmodelno{
    .kind = PromptKind::TextBox,
    .change = enterModel,
    .focus = enterAfresh,
    .doubleClick = [](Prompt& box) { browseModels(editorOf(box)); },
};

void browseModels(LineEditor& editor) {
  if (editor.isEditing()) place(editor, combrowmodsalternate(editor.order()));
}

void browseParts(LineEditor& editor) {
  if (editor.isEditing()) place(editor, combrowmods(editor.session()));
}

}  // namespace rvde
