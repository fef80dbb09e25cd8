#include "store/local_sync.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/crypto/password_hash.h"
#include "platform/os/files.h"
#include "platform/os/machine.h"
#include "schema/accounts.h"
#include "schema/kxdlr.h"
#include "session/data_directory.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/session.h"
#include "session/settings.h"
#include "store/table_files.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

constexpr AccountList kNeverSynchronised{"gneversynchronised"};
// The enclosure's chassis codes are read from the firmware's own table, which this system gives as a file.
constexpr TextSetting kChassisTypeFile{"gchassistypefile", "/sys/class/dmi/id/chassis_type"};

constexpr std::string_view gqualtables[] = {
    "BayOpts",    "BayOpts2",   "ztstkglass", "ztstkpds",    "errcodes",     "igagrid",  "igagrid3",
    "rvaccy",     "rvbayworks", "rvcallout",  "rvcolors",    "rvdoorlite",   "rvedt",    "rvglass",
    "rvglassadj", "rvglassred", "rvglasssq",  "rvglmax",     "rvgloaor",     "rvgrid",   "rvgridpattn",
    "rvholiday",  "rvminsize",  "rvprtbar",   "rvroutedrop", "rvrouterules", "rvroutes", "rvroutestop",
    "p1mprmcn",   "prtorder",   "s1mprmcn",   "kxbom",       "kxclm",        "kxclr",    "kxfra",
    "kxgla",      "kxitm",      "kxmma",      "kxmprbay",    "kxmprigosf",   "kxmprmcn", "kxmprstd",
    "kxnfrc",     "kxpnf",      "kxprt",      "kxqtxn",      "kxrptj",       "kxrptk",   "kxrptk2",
    "kxwin",      "kxwtxn",     "kxwtxn2"};

/// A table that a user needs in order to log in and work.
struct CriticalTable {
  const TableDefinition& definition;
  Tag tag;
  std::vector<TextField> key;
  std::string label;
};

bool isExcluded(const Settings& settings) {
  const std::string identification = machineName() + " # " + systemUserName();
  return std::ranges::any_of(settings[kNeverSynchronised], [&](const std::string& entry) {
    return containsAnyCase(identification, entry);
  });
}

bool isPortable(const Settings& settings) {
  try {
    // Portable, laptop, notebook, hand held, sub notebook and lunch box.
    return std::ranges::all_of(words(readFile(pathOfText(settings[kChassisTypeFile]))), [](const auto& code) {
      return sameAsOneOf(code, {"8", "9", "10", "11", "14", "16"});
    });
  } catch (const FileError&) {
    return false;
  }
}

Rows rowsWithKeyOf(const Row& row, const Table& table, const CriticalTable& critical) {
  std::string key;
  for (const TextField& field : critical.key) key += row[field];
  // Mends: the key of a login joins account and name with nothing between, so the logins AB with CDE and
  // ABC with DE share one, and the first of them found would be overwritten with the other's name, authority
  // and password. A twin has the same first field too.
  const TextField first = critical.key.front();
  return table.rowsWith(critical.tag, key).where([=](const Row& other) {
    return other[first] == row[first];
  });
}

/// Whether every password hash of `source` fits the local table whole.
// Mends: a local table that has no room for a whole hash yet would store it cut, and a cut hash lets nobody
// in: the user who could log in away from the primary with the older row could not any longer.
bool fitsIn(const Row& source, const Layout& local) {
  return std::ranges::all_of(source.layout().fields(), [&](const Field& field) {
    if (field.type != FieldType::Text || !local.has(field)) return true;
    const std::string value = trimRight(source[TextField(field, field.width)]);
    return !isPasswordHash(value) || std::ssize(value) <= local.field(field).width;
  });
}

void copyRow(const Row& source, const Table& primary, Table& local, const CriticalTable& critical) {
  const Rows twins = rowsWithKeyOf(source, local, critical);
  // Settles: a live local row with the key is taken before a deleted one that comes first, as a primary
  // dealer marked deleted deletes the local dealer with its number, the live one, and the primary's values
  // always win: given to a deleted first row, they would leave the live dealer with its old ones.
  std::optional<Row> twin = twins.first();
  if (source.isDeleted()) {
    // Mends: a dealer who was deleted and entered again has both rows at the primary; the deleted one, when
    // it comes after the live one, would delete the local dealer that the primary still has live.
    if (twin && rowsWithKeyOf(source, primary, critical).empty()) twin->remove();
    return;
  }
  // A deletion stores none of the row's values, so only a row that is kept must fit.
  if (!fitsIn(source, local.layout())) return;
  if (!twin) twin = twins.includingDeleted().first();
  if (!twin) twin = local.append();
  // Mends: a local row that is deleted takes the primary's values but would stay deleted, so a dealer or
  // login that is live at the primary could not be used away from it.
  if (twin->isDeleted()) twin->recall();
  twin->copyFieldsFrom(source);
}

void copyRows(const Session& session, const CriticalTable& critical) {
  session.prompts().notice("Updating critical records .... " + critical.label + " File ");
  const Installation& installation = session.installation();
  const std::string_view name = critical.definition.name;
  const Table primary = Table::open(installation.gsysdatadir / name, {.clock = &session.clock()});
  // Buffered, so that only what differs is written.
  Table local = Table::open(installation.gsyslocaldir / name, {.buffered = true, .clock = &session.clock()});
  for (const Row& row : primary.rows(critical.tag).includingDeleted()) copyRow(row, primary, local, critical);
  for (const auto& failure : local.commit().failures) session.prompts().log(failure.error.what());
}

void copyCriticalRecords(const Session& session) {
  const CriticalTable tables[] = {
      {kxdlr::table, kxdlr::FDEALERNO, {kxdlr::fdealerno}, "Dealer"},
      {rvaccount::table, rvaccount::PRIMARY, {rvaccount::facctname, rvaccount::fusername}, "User Account"},
      {rvdeini::table, rvdeini::FDEALERNO, {rvdeini::fdealerno}, "DE Ini"},
  };
  for (const CriticalTable& table : tables) {
    try {
      copyRows(session, table);
    } catch (const TableError& fault) {
      session.prompts().log(fault.what());
    }
  }
  session.prompts().clearNotice();
}

void refreshReferenceTable(const Session& session, const std::string& name) {
  const fs::path& local = session.installation().gsyslocaldir;
  if (!isNewerFile(session.gdatadir() / (name + ".dbf"), local / (name + ".dbf"))) return;
  session.prompts().notice("Updating file " + name + "...");
  try {
    for (const FileSet& set : setsByStem(filesIn(session.gdatadir(), name + ".*"))) copyTogether(set, local);
  } catch (const std::runtime_error& fault) {
    session.prompts().log(fault.what());
  }
  session.prompts().clearNotice();
}

}  // namespace

void synclocaltoprimary(Session& session) {
  if (isExcluded(session.settings()) || session.database().gplantdatabase) return;
  if (!isPortable(session.settings())) return;

  session.data().closeAll();
  const Installation& installation = session.installation();
  if (installation.gsysdatadir != installation.gsyslocaldir) copyCriticalRecords(session);
  for (const std::string_view name : gqualtables) refreshReferenceTable(session, std::string(name));
}

}  // namespace rvde
