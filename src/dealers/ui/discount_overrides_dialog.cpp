#include "dealers/ui/discount_overrides_dialog.h"

#include "dealers/discount_overrides.h"
#include "dealers/settings_tables.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "schema/accounts.h"
#include "session/commit.h"
#include "session/session.h"
#include "widgets/model_discount_grid.h"

namespace rvde {
namespace {

using namespace forms;

const Layout& shownLayout() {
  static const Layout layout{discmodrows::line, discmodrows::discount, discmodrows::include,
                             discmodrows::exclude, discmodrows::discoverd};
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
        shown_(Table::inMemory(shownLayout())),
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
  void fillGrid() {
    for (const DiscountOverride& rule : rules_) {
      Row row = shown_.append();
      row.set(discmodrows::line, shownProductLine(rule.line));
      row.set(discmodrows::discount, rule.discount);
      row.set(discmodrows::include, shownInclusion(rule.include));
      row.set(discmodrows::exclude, shownExclusion(rule.exclude));
      row.set(discmodrows::discoverd, rule.quoteOverride);
    }
    grid_.setRows(shown_, shown_.rows());
    grid_.setCurrentColumn(4);
  }

  /// The whole settings table goes back to what is stored, as the calling screen holds it.
  void discardAll() {
    settings_.revert();
    close();
  }

  void acceptOverrides() {
    if (!account_) return close();
    const std::vector<Row> rows = shown_.rows().toVector();
    for (size_t index = 0; index < rules_.size() && index < rows.size(); ++index) {
      rules_[index].quoteOverride = rows[index][discmodrows::discoverd];
    }
    account_->set(rvdeini::finidata, withDiscountOverrides((*account_)[rvdeini::finidata], rules_));
    if (postbuffereddata(session_, settings_)) close();
  }

  Session& session_;
  Table& settings_;
  std::optional<Row> account_;
  std::vector<DiscountOverride> rules_;
  Table shown_;
  ModelDiscountOverrideGrid grid_;
  Button accept_{"[F5]  Accept"};
  Button cancel_{"[F12]  Cancel"};
};

}  // namespace

void discmod(Session& session, std::string_view accountNumber) {
  if (isBlank(accountNumber)) return;
  SettingsTables* held = settingsTables(session);
  std::optional<Table> own;
  discmod(session, held ? held->rvdeini : own.emplace(session.open(rvdeini::table, {.buffered = true})),
          accountNumber);
}

void discmod(Session& session, Table& settings, std::string_view accountNumber) {
  if (isBlank(accountNumber)) return;
  DiscountOverridesDialog(session, settings, settings.find(rvdeini::FDEALERNO, std::string(accountNumber)),
                          accountNumber)
      .run();
}

}  // namespace rvde
