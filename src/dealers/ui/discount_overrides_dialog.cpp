/*
 * Shows an account's model-level discount rules in a grid and stores the quote overrides entered
 * there. The rules are parsed from the account's settings text into a vector, copied row by row
 * into a working table for the grid, and on accept merged back into that text and committed. Rules
 * and grid rows are matched by position alone, so both must keep the same order. Without an
 * account record the grid is empty and accepting just closes.
 */
#include "dealers/ui/discount_overrides_dialog.h"

#include "dealers/discount_overrides.h"
#include "dealers/settings_tables.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "schema/accounts.h"
#include "session/commit.h"
#include "session/session.h"
#include "session/working_table.h"
#include "widgets/model_discount_grid.h"

namespace rvde {
namespace {

using namespace forms;

namespace shown {
// These carry the rule's own values beside the display text, which the shown... functions derive
// from them.
inline constexpr TextField a_line{"a_line", 10};
inline constexpr TextField a_include{"a_include", 250};
inline constexpr TextField a_exclude{"a_exclude", 250};
}  // namespace shown

// Built once, on the first call, and shared by every dialog after that.
const Layout& shownLayout() {
  static const Layout layout{discmodrows::line,    shown::a_line,         discmodrows::discount,
                             discmodrows::include, shown::a_include,      discmodrows::exclude,
                             shown::a_exclude,     discmodrows::discoverd};
  return layout;
}

constexpr std::string_view kExplanation =
    "The grid shows the \"Discount\" and \"Discount Override\" values that apply at model number level. They "
    "override the base discounts of the dealer's profile when quotes and work orders are created. The "
    "Discount is fixed and applies to work orders; the Discount Override can be changed and applies to "
    "quotes.";

class DiscountOverridesDialog : public Form {
 public:
  DiscountOverridesDialog(Session& session, Table& settings, std::optional<Row> account,
                          std::string_view number)
      : Form(session.caption("Override Model Level Discounts - Dealer # " + trim(number))),
        session_(session),
        settings_(settings),
        account_(std::move(account)),
        rules_(account_ ? discountOverrides((*account_)[rvdeini::finidata])
                        : std::vector<DiscountOverride>()),
        shown_(session, shownLayout()),
        grid_(session.prompts()) {
    setSize(1100, 500);
    staysOnTop();
    layOut(Column{Hint{std::string(kExplanation)}, Element("[F3]"), grid_, Buttons{accept_, cancel_}});
    fillGrid();
    accept_.key(Key::F5).primary().onRun([this] { acceptOverrides(); });
    cancel_.key(Key::F12).cancels().onRun([this] { discardAll(); });
    key(Key::F3, [this] {
      grid_.setCurrentColumn(4);
      grid_.focus();
    });
  }

 private:
  // Appends one row per rule in the order of rules_, which acceptOverrides() relies on.
  void fillGrid() {
    for (const DiscountOverride& rule : rules_) {
      Row row = shown_.table().append();
      row.set(discmodrows::line, shownProductLine(rule.line));
      row.set(shown::a_line, rule.line);
      row.set(discmodrows::discount, rule.discount);
      row.set(discmodrows::include, shownInclusion(rule.include));
      row.set(shown::a_include, rule.include);
      row.set(discmodrows::exclude, shownExclusion(rule.exclude));
      row.set(shown::a_exclude, rule.exclude);
      row.set(discmodrows::discoverd, rule.quoteOverride);
    }
    grid_.setRows(shown_.table(), shown_.table().rows());
    grid_.setCurrentColumn(4);
  }

  /// The whole settings table goes back to what is stored, as the calling screen holds it.
  void discardAll() {
    // This also takes back the settings text that an accept left pending when its commit failed.
    settings_.revert();
    close();
  }

  // Only the override column is read back: row 0 goes to rule 0, row 1 to rule 1, and the other
  // columns are ignored. The loop stops at the shorter of the two lists.
  void acceptOverrides() {
    // With no record there is nothing to write, so edits already pending in the table are neither
    // committed nor reverted.
    if (!account_) return close();
    const std::vector<Row> rows = shown_.table().rows().toVector();
    for (size_t index = 0; index < rules_.size() && index < rows.size(); ++index) {
      rules_[index].quoteOverride = rows[index][discmodrows::discoverd];
    }
    account_->set(rvdeini::finidata, withDiscountOverrides((*account_)[rvdeini::finidata], rules_));
    // Mends: closing after a commit that failed would show the overrides as stored while no quote gets them;
    // a failure is asked about, and one that the user gives up on keeps the dialog open with the rules.
    if (postbuffereddata(session_, settings_)) close();
  }

  Session& session_;
  Table& settings_;
  std::optional<Row> account_;
  std::vector<DiscountOverride> rules_;
  WorkingTable shown_;
  ModelDiscountOverrideGrid grid_;
  Button accept_{"[F5]  Accept"};
  Button cancel_{"[F12]  Cancel"};
};

}  // namespace

void discmod(Session& session, std::string_view accountNumber) {
  if (isBlank(accountNumber)) return;
  SettingsTables* held = settingsTables(session);
  // Declared outside the call so that a table opened here lives until the dialog has closed. It is
  // opened buffered because the dialog commits or reverts its edits as a whole.
  std::optional<Table> own;
  discmod(session, held ? held->rvdeini : own.emplace(session.open(rvdeini::table, {.buffered = true})),
          accountNumber);
}

void discmod(Session& session, Table& settings, std::string_view accountNumber) {
  // Checked here too, since callers with their own table come in directly.
  if (isBlank(accountNumber)) return;
  // A number that isn't found still opens the dialog, with no rules to show.
  DiscountOverridesDialog(session, settings, settings.find(rvdeini::FDEALERNO, std::string(accountNumber)),
                          accountNumber)
      .run();
}

}  // namespace rvde
