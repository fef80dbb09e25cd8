/*
 * Lists the packages offered for a line's model and picks the one to be shown as chosen. The steps
 * of offer() share the member fields and depend on their order: the exclusions must be known
 * before the list is made, and the list before a choice. The account's restrictions come last, and
 * only when they alter the list is the choice made again, from the defaults that the earlier steps
 * left behind.
 */
#include "packages/offered_packages.h"

#include <algorithm>

#include "packages/account_option_defaults.h"
#include "packages/dealer_overrides.h"
#include "packages/package_entitlement.h"
#include "platform/base/text.h"
#include "schema/kxwin.h"
#include "schema/option_tables.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/last_chosen.h"
#include "session/login.h"
#include "session/open_order.h"

namespace rvde {
namespace {

constexpr AccountList kGoodTierDealers{"ggoodtierdealers"};
constexpr AccountList kNpDoorDealers{"gnpdoordealers"};

bool lists(const std::vector<OfferedPackage>& packages, std::string_view code) {
  return std::ranges::any_of(packages,
                             [code](const OfferedPackage& package) { return package.code == code; });
}

// Order and names count as well as codes, so a list that was merely rearranged also leads to a new
// choice.
bool sameRows(const std::vector<OfferedPackage>& one, const std::vector<OfferedPackage>& other) {
  return std::ranges::equal(one, other, [](const OfferedPackage& a, const OfferedPackage& b) {
    return a.code == b.code && a.name == b.name;
  });
}

class PackageChooser {
 public:
  PackageChooser(const OpenOrder& order, const Row& line, const Row& win)
      : order_(order), line_(line), win_(win) {}

  PackageOffer offer() {
    readDealerDefault();
    listPackages();
    std::optional<std::string> chosen = choose();
    if (applyRestrictions()) chosen = chooseAgain();
    return {packages_, chosen};
  }

 private:
  void readDealerDefault() {
    if (isBlank(win_[kxwin::fmodelno])) return;
    dealerDefault_ = comsetdefaultoption(order_, "fpackname", win_[kxwin::fline], model_);
    // A default found here ends the search, and exclusions_ then stays empty.
    if (!dealerDefault_.empty()) return;
    if (const auto rule = comdealeroverride(session_, win_, model_, "FPACKNAME", entitledDealer(order_))) {
      dealerDefault_ = rule->preset;
      exclusions_ = rule->exclusions;
    }
  }

  void listPackages() {
    for (const Row& package : session_.reference(rvoptpack::table).rows()) {
      const std::string code = package[rvoptpack::fpackcode];
      // These three are listed only where one is already the current package.
      const bool retired = sameAsOneOf(code, {"BEST", "BETTR", "GOOD"}) && code != current_;
      if (isOffered(package, code) && !retired) packages_.push_back({package[rvoptpack::fpackname], code});
    }
  }

  bool isOffered(const Row& package, const std::string& code) const {
    // Neither the dealer, the lines nor the exclusions are asked about for this model.
    if (model_ == "3310T") return code == "MR";
    // Without gplantdatabase these models are held to a fixed set of codes, which must suit as
    // well; the current package is no exception here, as it is below.
    if (!session_.database().gplantdatabase && beginsWithOneOf(model_, {"58", "68"})) {
      return sameAsOneOf(code, {"QM", "MR", "R4", "SS1", "BEST", "TORVA", "ZELKA"}) && suits(package, code);
    }
    return suits(package, code) || (!code.empty() && code == current_);
  }

  bool suits(const Row& package, const std::string& code) const {
    const std::string dealer = package[rvoptpack::fdealerno];
    const std::string lines = package[rvoptpack::flines];
    if (!dealer.empty() && dealer != order_.dealerNumber()) return false;
    // The package's lines may name the window's line or the first four characters of the model.
    // Blank lines serve every model, as a blank dealer serves every dealer.
    const bool servesModel =
        occursInAnyCase(trim(win_[kxwin::fline]), lines) || occursInAnyCase(left(model_, 4), lines);
    if (!isBlank(lines) && !servesModel) return false;
    return !code.empty() && !codeIn(code, exclusions_);
  }

  std::optional<std::string> choose() {
    // The current package wins over every default as long as it is listed. After that the later
    // assignment to dealerDefault_ prevails, so a 68 model ends with QM whatever the dealer's
    // tiers say.
    if (lists(packages_, current_)) return current_;
    preferTierDefault(kGoodTierDealers, {"GOOD", "BETTR", "BEST"});
    preferTierDefault(kTorvaTierDealers, {"TORVA", "ZELKA", "PAVEN"});
    if (beginsWith(model_, "68")) dealerDefault_ = "QM";
    if (lists(packages_, dealerDefault_)) return dealerDefault_;
    // Set only when the choice gets this far; otherwise it stays empty and matches nothing in
    // chooseAgain().
    seriesDefault_ = defaultOfSeries();
    return firstListed({seriesDefault_});
  }

  /// A dealer with tiers of its own goes back to the first of them. The order's dealer or the login account
  /// is in a dealer group wherever it stands in the group's text, as a part of a listed account too.
  void preferTierDefault(const AccountList& dealers, std::initializer_list<std::string_view> tiers) {
    const bool hasTiers =
        settings_.occursInList(dealers, order_.dealerNumber()) || settings_.occursInList(dealers, account_);
    // A current package outside the tiers is what triggers this: with P1N, a dealer of the TORVA
    // group gets TORVA as default. With no current package, or one of the tiers, the default stays
    // as it was.
    if (hasTiers && !current_.empty() && !sameAsOneOf(current_, tiers)) dealerDefault_ = *tiers.begin();
  }

  // Reads packages_ for QARN1, so it must run after listPackages(). The code returned need not be
  // on the list; the caller checks that.
  std::string defaultOfSeries() const {
    const std::string family = line_[fline];
    if (family == "QARN1") return lists(packages_, "NP") ? "NP" : "MR";
    if (family == "QARN3") return model_ == "3821" && takesNpDoors() ? "NP" : "MR";
    if (family == "QARN6") return beginsWith(model_, "68") ? "QM" : "MR";
    return family == "TEVR2" ? "MR" : "QM";
  }

  /// The order's dealer anywhere in the group's text, or a login account that begins with its first account.
  bool takesNpDoors() const {
    const std::vector<std::string> dealers = settings_[kNpDoorDealers];
    // front() below must not be called on an empty list.
    if (dealers.empty()) return false;
    return settings_.occursInList(kNpDoorDealers, order_.dealerNumber()) ||
           beginsWith(account_, dealers.front());
  }

  /// Whether they changed the list. What the account allows never adds a package that the model lacks.
  bool applyRestrictions() {
    // Copied first, because both calls below work on packages_ itself; the copy serves to drop
    // additions and to detect a change.
    const std::vector<OfferedPackage> ofModel = packages_;
    if (compassesrestrictions(session_, "@PACKALLOW", packages_)) {
      std::erase_if(packages_,
                    [&ofModel](const OfferedPackage& package) { return !lists(ofModel, package.code); });
    }
    compassesrestrictions(session_, "@PACKRESTR", packages_);
    return !sameRows(packages_, ofModel);
  }

  std::optional<std::string> chooseAgain() const {
    // Also guards front() below. Since the first listed package is the last candidate, a list with
    // anything in it always yields a choice.
    if (packages_.empty()) return std::nullopt;
    // Mends: a line whose own package the account still allows would be shown, and on leaving the list
    // given, the package last chosen on another line, merely by being looked at; its own comes first.
    return firstListed({current_, lastChosen_, dealerDefault_, seriesDefault_, packages_.front().code});
  }

  std::optional<std::string> firstListed(std::initializer_list<std::string> codes) const {
    for (const std::string& code : codes) {
      if (lists(packages_, code)) return code;
    }
    return std::nullopt;
  }

  const OpenOrder& order_;
  const Row& line_;
  const Row& win_;
  // Members are initialised in the order in which they are declared: settings_ and account_ need
  // session_, and current_ needs lastChosen_, so they cannot be rearranged freely.
  Session& session_ = order_.session();
  const Settings& settings_ = session_.settings();
  const std::string& account_ = session_.login().gaccountname;
  const std::string model_ = trim(line_[fmodelno]);
  const std::string lastChosen_ = trim(order_.lastChosen().text("fpackname"));
  const std::string current_ = isBlank(line_[fpackname]) ? lastChosen_ : line_[fpackname];

  std::string dealerDefault_;
  std::string seriesDefault_;
  std::string exclusions_;
  std::vector<OfferedPackage> packages_;
};

}  // namespace

PackageOffer offeredPackages(const OpenOrder& order, const Row& line, const Row& win) {
  return PackageChooser(order, line, win).offer();
}

}  // namespace rvde
