#include <fmt/core.h>

#include "header_form/header_screen.h"
#include "orders/order_dealer.h"
#include "plant/order_standing.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "platform/os/programs.h"
#include "schema/header_lookups.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/transaction_log.h"

namespace rvde::header_form {
namespace {

/// The list of Washington's tax codes. Typing finds a row by its first column, so a double-click on the
/// caption puts the codes there for one visit, in place of the locations.
class TaxCodeList {
 public:
  explicit TaxCodeList(HeaderScreen& screen) : screen_(screen), list_(screen.primary.taxCode) {
    for (const Row& place : screen.session.table(lqtaxcoderates::table).rows(lqtaxcoderates::FLOCATION)) {
      places_.push_back(place.copy());
    }
    show(First::Location);
  }

  void toggle() { show(first_ == First::Code ? First::Location : First::Code); }

  void arrive() { codeOnArrival_ = screen_.header()[ftaxcode]; }

  void takeChosen() {
    chosen_ = places_.at(list_.index());
    Row& header = screen_.header();
    header.set(ftaxrate1, val((*chosen_)[lqtaxcoderates::fstatetax]) * 100);
    header.set(ftaxrate2, val((*chosen_)[lqtaxcoderates::flocaltax]) * 100);
    // Settles: the tax code's own rule, that only the row "None" leaves the rates to be typed and any other
    // row locks them, holds over reading "is None" as a code that begins with it; a code such as
    // "None-Manual" is a taxing place of its own, whose rates come from the table.
    for (NumberBox* rate : screen_.primary.taxRates()) rate->readOnly(!sameText(header[ftaxcode], "None"));
    deriveSalesAccount(screen_);
  }

  void leave() {
    if (first_ == First::Code) show(First::Location);
    const std::optional<Row> place = std::exchange(chosen_, std::nullopt);
    // Logs only when the list is left with another tax code than it found, whole codes compared.
    if (!place || screen_.header()[ftaxcode] == codeOnArrival_) return;
    postwomtranlog(screen_.order, fmt::format("Assigned Tax Code: {},  State: {},  Local: {}",
                                              trim((*place)[lqtaxcoderates::flocation]),
                                              trim((*place)[lqtaxcoderates::fstatetax]),
                                              trim((*place)[lqtaxcoderates::flocaltax])));
    arrive();
  }

 private:
  enum class First { Location, Code };

  void show(First first) {
    namespace rates = lqtaxcoderates;
    first_ = first;
    TextRows rows;
    for (const Row& place : places_) {
      std::vector<std::string>& row = rows.emplace_back(std::vector{
          place[rates::flocation], place[rates::fcounty], place[rates::fstatetax], place[rates::flocaltax]});
      row.insert(row.begin() + codeColumn(), place[rates::ftaxcode]);
    }
    list_.setRows(std::move(rows)).boundColumn(codeColumn()).columnPixels(columnPixels()).refresh();
  }

  int codeColumn() const { return first_ == First::Code ? 0 : 2; }

  /// The location is given the room of its name, the code, county and rates what their few letters need.
  std::vector<int> columnPixels() const {
    if (first_ == First::Code) return {75, 325, 75, 50, 50};
    return {325, 75, 75, 50, 50};
  }

  HeaderScreen& screen_;
  DropDown& list_;
  std::vector<Row> places_;
  First first_ = First::Location;
  std::string codeOnArrival_;
  std::optional<Row> chosen_;
};

void connectTaxCodes(HeaderScreen& screen) {
  const auto codes = std::make_shared<TaxCodeList>(screen);
  screen.primary.taxCodeCaption.onDoubleClick([codes] { codes->toggle(); });
  screen.primary.taxCode.onFocusGained([codes] { codes->arrive(); })
      .onChange([codes] { codes->takeChosen(); })
      .onFocusLost([codes] { codes->leave(); });
}

void checkRate(HeaderScreen& screen, NumberBox& rate) {
  const std::optional<Row> dealer = screen.order.dealer();
  const bool isExempt = isAtPlant(screen.order) && dealer && (*dealer)[kxdlr::ftaxexempt];
  if (!isExempt || rate.number() == 0) return deriveSalesAccount(screen);
  screen.prompts().tell(
      "Tax Rates",
      "This dealer is Tax Exempt. All tax rates will be ignored. \r\rThe Tax Exempt Status must be "
      "removed before tax rates can be entered. Contact the accounting department for more "
      "information.");
  rate.setNumber(0);
}

/// A hidden way to try the second plant's program. Where that is not installed, nothing comes of it.
void startSecondPlantsProgram(const Session& session) {
  const PathResolver paths = session.installation().paths();
  static_cast<void>(session.programs().start({.program = paths.resolve("C:\\ZIRUZ\\rvde_crv.exe"),
                                              .arguments = {"testrun"},
                                              .workingFolder = paths.resolve("C:\\ZIRUZ")}));
}

}  // namespace

void deriveSalesAccount(HeaderScreen& screen) {
  const TaxCodes codes = validatefglacct(screen.order);
  if (codes == TaxCodes::NotKept) return;
  PrimaryPage& page = screen.primary;
  page.taxCode.enabled(codes == TaxCodes::Apply && screen.isEditing());
  if (codes == TaxCodes::DoNotApply) {
    for (NumberBox* rate : page.taxRates()) rate->readOnly(false);
  }
  screen.refresh();
}

void connectTaxes(HeaderScreen& screen) {
  for (NumberBox* rate : screen.primary.taxRates()) {
    onRealChange(*rate, [&screen, rate] { checkRate(screen, *rate); });
  }
  screen.primary.taxCaption.onClick([&] { startSecondPlantsProgram(screen.session); });
  if (isAtPlant(screen.order) || screen.session.database().gsalesdatabase) connectTaxCodes(screen);
}

}  // namespace rvde::header_form
