/*
 * Checks sample installations: ready-made master copies of every kind, and dealer installations
 * drawn afresh by running the rvde-sample program. The table tests open a master or a
 * SampleInstallation and follow keys from one table to another. The tests of secrets go through
 * drawSample, which runs the program in a shell, parses what it printed and reads the settings
 * file that it left. A phrase reaches those settings through readKeyPhrase, which therefore has to
 * run before a protected password or login is expected to read correctly. One more test pins the
 * order of the leading fields of a table layout.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <set>

#include "platform/base/text.h"
#include "platform/crypto/password_hash.h"
#include "platform/os/files.h"
#include "schema/accounts.h"
#include "schema/all_tables.h"
#include "schema/header_lookups.h"
#include "schema/kes.h"
#include "schema/kxdlr.h"
#include "schema/order_layouts.h"
#include "session/credentials.h"
#include "session/key_code.h"
#include "session/key_phrase.h"
#include "session/settings_password.h"
#include "support/sample_installation.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;
using sample::Kind;

/// The line that independent_readers.py wants for a table, which must have its declared fields and tags.
std::string expectationOf(const fs::path& file) {
  const TableDefinition* definition = definitionOf(file.stem().string());
  // A .dbf file whose stem names no declared table ends the test with an exception, so a stray
  // table cannot slip through unlisted.
  if (definition == nullptr) throw std::runtime_error(file.string() + " is not declared.");
  // Four parts stand between bars: path, row count, field names and upper-case tag names, with a
  // space after every name. Three rows, fields a and b and tag t give "path|3|a b |T ".
  std::string line = fmt::format("{}|{}|", file.string(), Table::open(file).rowCount());
  for (const Field& field : definition->fields) line += field.name() + " ";
  line += "|";
  for (const Tag& tag : definition->tags) line += upper(tag.name) + " ";
  return line;
}

TEST(Sample, OpensInIndependentReaders) {
  const ScratchFolder scratch;
  const fs::path list = scratch / "tables.txt";
  std::ofstream expectations(list);
  for (const Kind kind : {Kind::Dealer, Kind::Sales, Kind::Plant}) {
    for (const fs::path& file : fs::recursive_directory_iterator(masterSample(kind))) {
      if (file.extension() == ".dbf") expectations << expectationOf(file) << '\n';
    }
  }
  // Closing flushes the buffer. The script is another process, and would otherwise read a list
  // that may lack its last lines.
  expectations.close();
  const fs::path readers = sourceFolder() / "tests/schema/independent_readers.py";
  const std::string command = fmt::format("/usr/bin/python3 '{}' < '{}'", readers.string(), list.string());
  // The status is zero only if the shell could start the script and the script itself ended with
  // zero, so a missing interpreter fails the test too.
  EXPECT_EQ(std::system(command.c_str()), 0);
}

class EachSample : public testing::TestWithParam<Kind> {
 protected:
  // Built anew for every test and kind, since the fixture is constructed once per test run.
  SampleInstallation installation{GetParam()};
};

TEST_P(EachSample, HasADealerAndSettingsForEachProtectedLogin) {
  Settings settings = Settings::read(installation.folder() / "configktr/rvde.ini");
  // Has to precede the loop: the logins are stored protected, and their fields are deciphered with
  // the phrase that this puts into the settings.
  readKeyPhrase(settings);
  const Table logins = installation.open(rvaccount::table);
  const Table dealers = installation.open(kxdlr::table);
  const Table accounts = installation.open(rvdeini::table);
  EXPECT_EQ(logins.row(1)[rvaccount::facctname], GetParam() == Kind::Dealer ? "DEMO" : "PLANT");

  for (const Row& row : logins.rows()) {
    const CredentialRow login = CredentialRow::ofLogin(settings, row);
    const std::string account = row[rvaccount::facctname];
    SCOPED_TRACE(account + " " + login[rvaccount::fusername]);
    EXPECT_FALSE(login.isPlain());
    EXPECT_TRUE(CredentialRow::findLogin(settings, logins, account, login[rvaccount::fusername]));
    // The authority is read through the CredentialRow, in clear. The words allowed depend on the
    // account: the plant's own logins have one set of three, a dealer's another.
    EXPECT_THAT(account == "PLANT" ? words("SUPER STAFF PLANT") : words("ADMIN DEALER VIEW"),
                testing::Contains(login[rvaccount::fauthority]));
    EXPECT_EQ(dealers.find(kxdlr::FDEALERNO, account).has_value(), account != "PLANT");
    // An empty password and an account that requires none must go together, and a password that is
    // present must be a hash. An account with an empty password thus expects false from both of
    // these calls.
    EXPECT_EQ(passwordsRequired(settings, accounts, account), !login[rvaccount::fpassword].empty());
    EXPECT_EQ(isPasswordHash(login[rvaccount::fpassword]), !login[rvaccount::fpassword].empty());
  }
}

// The suite has an empty prefix, so a test is told apart by the name of its kind alone. Those
// names must be distinct and fit for a test name.
INSTANTIATE_TEST_SUITE_P(, EachSample, testing::Values(Kind::Dealer, Kind::Sales, Kind::Plant),
                         [](const auto& test) { return std::string(sample::nameOf(test.param)); });

TEST(Sample, DealersNameOnlyRowsThatExist) {
  const SampleInstallation installation;
  const Table dealers = installation.open(kxdlr::table);
  // An empty key counts as found, because a dealer may leave such a reference blank. The table is
  // opened only after that check, and again for every lookup.
  const auto has = [&](const TableDefinition& table, const Tag& tag, const std::string& key) {
    return key.empty() || installation.open(table).find(tag, key);
  };
  for (const Row& dealer : dealers.rows()) {
    SCOPED_TRACE(dealer[kxdlr::fdealerno]);
    // A dealer is taxed when he is not exempt and his first rate is above zero. The letter joins
    // the state in the key below: state "OH" at a rate of 6 gives "OHT", and the same dealer
    // exempt gives "OHF". As the letter is always there, a blank state is not excused as an empty
    // key would be.
    const bool taxed = !dealer[kxdlr::ftaxexempt] && dealer[kxdlr::ftaxrate1] > 0;
    EXPECT_TRUE(has(rvdeini::table, rvdeini::FDEALERNO, dealer[kxdlr::fdealerno]));
    EXPECT_TRUE(has(kxdlr::table, kxdlr::FDEALERNO, dealer[kxdlr::fmstracct]));
    EXPECT_TRUE(has(rvroutes::table, rvroutes::FDISTRIB, dealer[kxdlr::fdistrib]));
    EXPECT_TRUE(
        has(lqsalesaccounts::table, lqsalesaccounts::STATETAX, dealer[kxdlr::fsstate] + (taxed ? "T" : "F")));
  }
  // Without a DEMO customer, value() throws and the test fails here, before the balance is looked
  // up.
  const Row customer = installation.open(dealertran::table).find(dealertran::FKTR, "DEMO").value();
  EXPECT_TRUE(has(qmt_ar_bal::table, qmt_ar_bal::FLQ, customer[dealertran::flq]));
}

TEST(Sample, PlantsLieSideBySideWithOneHoldFolder) {
  // Two plant folders, each with its own kes table, share the root with the EDT folder, whose HOLD
  // tables belong to neither of them.
  const fs::path root = masterSample(Kind::Plant);
  EXPECT_EQ(Table::open(root / "KTR/DATA/kes").row(1)[kes::fplantcode], "VLM");
  EXPECT_EQ(Table::open(root / "ZIRUZ/DATA/kes").row(1)[kes::fplantcode], "CRV");
  EXPECT_TRUE(Table::exists(root / "EDT/HOLD/hrwds"));
}

/// What rvde-sample shows once, and the installation that it made for a user whose configuration folder is
/// `configuration`.
struct Drawn {
  std::string phrase;
  std::string code;
  // As the file holds them. Tests pass them to readKeyPhrase together with `configuration` before
  // they expect a password to read.
  Settings settings;
  fs::path configuration;
};

Drawn drawSample(const fs::path& root, const fs::path& configuration) {
  // The output goes beside the installation, "site.txt" next to "site". The shell opens it before
  // the program starts, when the root need not exist yet, and the secrets stay out of the folder
  // that valuesIn searches.
  const fs::path shown = root.parent_path() / (root.filename().string() + ".txt");
  // The assignment before the command sets the variable for that one run, so the environment of
  // the test process stays as it was.
  const std::string command =
      fmt::format("XDG_CONFIG_HOME='{}' '{}' dealer '{}' > '{}'", configuration.string(),
                  (programFolder() / "rvde-sample").string(), root.string(), shown.string());
  if (std::system(command.c_str()) != 0) throw std::runtime_error("rvde-sample failed");
  std::ifstream text(shown);
  std::string label, phrase, code;
  // Reading up to the colon drops the label, and >> then skips blanks and takes one word: "Phrase:
  // ABC" yields "ABC". The second label is read across the end of the first line. If a label is
  // missing, the strings stay empty.
  std::getline(text, label, ':') >> phrase;
  std::getline(text, label, ':') >> code;
  return {phrase, code, Settings::read(root / "KTR/configktr/rvde.ini"), configuration};
}

/// What the copy of the shipped file protects under the phrase that it ships with.
std::string shippedPassword(std::string_view key) {
  const Settings shipped = Settings::read(sourceFolder() / "sample/rvde.ini");
  return passwordOfSetting(shipped, shipped[TextSetting{key}]);
}

TEST(Sample, DrawsItsOwnSecretsAndShowsThemOnce) {
  const ScratchFolder scratch;
  Drawn first = drawSample(scratch / "first", scratch / "config");
  // Both draws share one configuration folder, so their phrase files must have different names or
  // the second would take the place of the first.
  const Drawn second = drawSample(scratch / "second", scratch / "config");
  EXPECT_THAT(first.phrase, testing::MatchesRegex("[A-Z0-9]{20}"));
  EXPECT_THAT(first.code, testing::MatchesRegex("[a-z0-9]{10}"));
  EXPECT_NE(first.phrase, second.phrase);
  EXPECT_NE(first.code, second.code);
  EXPECT_NE(first.settings[gcredentialkeyname], second.settings[gcredentialkeyname]);
  EXPECT_TRUE(passCodeMatches(first.settings[gmaintenancepasscode], first.code));

  // Its user's file gives the phrase, and the regions' passwords read as they do under the phrase of the file
  // that the sample copies.
  readKeyPhrase(first.settings, first.configuration);
  EXPECT_EQ(first.settings[kCredentialKeyPhrase], first.phrase);
  const Settings shipped = Settings::read(sourceFolder() / "sample/rvde.ini");
  for (const char* key : {"gedtregion1password", "gedtgeneralpassword"}) {
    const std::string password = shippedPassword(key);
    EXPECT_FALSE(password.empty());
    EXPECT_EQ(passwordOfSetting(first.settings, first.settings[TextSetting{key}]), password) << key;
    // The stored text has to differ from the shipped one although both decipher to the same
    // password, which shows that it was protected again under the new phrase.
    EXPECT_NE(first.settings[TextSetting{key}], shipped[TextSetting{key}]);
  }
  const Table logins = Table::open(scratch / "first/KTR/DATA/rvaccount");
  EXPECT_TRUE(CredentialRow::findLogin(first.settings, logins, "DEMO", "ADMIN"));
}

/// Every value of every "name = value" line of the text files in `folder`.
std::set<std::string> valuesIn(const fs::path& folder) {
  std::set<std::string> values;
  for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
    // The extension is compared in lower case, so "RVDE.INI" counts as well. Tables and other
    // binary files are passed over.
    if (!sameAsOneOf(lower(file.extension().string()), {".ini", ".txt", ".log"})) continue;
    for (const std::string& line : split(readFile(file), '\n')) {
      if (contains(line, "=")) values.insert(trim(textAfter(line, "=")));
    }
  }
  return values;
}

TEST(Sample, ACopyOfTheInstallationFolderGivesAwayNoPassword) {
  const ScratchFolder scratch;
  const Drawn drawn = drawSample(scratch / "site", scratch / "config");
  const Table logins = Table::open(scratch / "site/KTR/DATA/rvaccount");
  const std::string region = shippedPassword("gedtregion1password");
  const std::string general = shippedPassword("gedtgeneralpassword");

  // Someone who has the files alone, and the program's own cipher, tries every value that they hold as the
  // phrase, the shipped one and none at all.
  std::set<std::string> guesses = valuesIn(scratch / "site");
  guesses.insert({"", "MUNTIN"});
  for (const std::string& guess : guesses) {
    // Every guess starts from a fresh copy of the drawn settings, to which no phrase has been
    // added by readKeyPhrase.
    Settings tried = drawn.settings;
    tried.set(kCredentialKeyPhrase.key, guess);
    EXPECT_NE(passwordOfSetting(tried, tried[TextSetting{"gedtregion1password"}]), region) << guess;
    EXPECT_NE(passwordOfSetting(tried, tried[TextSetting{"gedtgeneralpassword"}]), general) << guess;
    EXPECT_FALSE(CredentialRow::findLogin(tried, logins, "DEMO", "ADMIN")) << guess;
  }

  // The phrase lies outside the installation, for its user alone.
  const fs::path keys = drawn.configuration / "rvde/keys";
  const fs::path file = keys / drawn.settings[gcredentialkeyname];
  EXPECT_EQ(fs::status(keys).permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  // The counterpart to the guesses: with the right phrase the same setting does read, so the
  // mismatches above come from the phrase and not from a setting that can never be read.
  Settings owner = drawn.settings;
  readKeyPhrase(owner, drawn.configuration);
  EXPECT_EQ(passwordOfSetting(owner, owner[TextSetting{"gedtregion1password"}]), region);
}

TEST(Sample, IsNotMadeOverAFolderThatHoldsSomething) {
  const ScratchFolder folder;
  // The unnamed stream is destroyed at the end of this statement, so the file is complete on disk
  // before the installation is attempted.
  std::ofstream(folder / "orders.txt") << "precious";
  EXPECT_THROW(sample::makeInstallation(Kind::Dealer, folder.path()), std::runtime_error);
  // The refusal has to come before the first folder is made, not halfway through.
  EXPECT_FALSE(fs::exists(folder / "KTR"));
}

TEST(OrderLayouts, AUnitKeepsItsIdentityInItsFirstSevenFields) {
  std::string names;
  // Names are joined in declaration order, so moving or inserting a field among these seven fails
  // the test even if all the names survive.
  for (const Field& field : kxwow::table.fields.first(7)) names += field.name() + " ";
  EXPECT_EQ(names, "fwkorderno fserialno fserialno2 favailbat favailinv fstandard fwarranty ");
}

}  // namespace
}  // namespace rvde
