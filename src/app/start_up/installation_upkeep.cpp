/*
 * Brings the installation's folders and its one configuration table into a state the rest of the
 * start can read. `tidyInstallation` drives it in a fixed order: the folder check comes first,
 * because every later step deletes or makes something. Then a delivered configuration is taken
 * over, old files go and folders are made. Only after that is a missing table restored from a
 * spare or, failing that, created, so that `updateuserkes` at the end can open it. The steps share
 * no state but the paths in `Installation` and the files themselves.
 */
#include "app/start_up/installation_upkeep.h"

#include "app/start_up/old_files.h"
#include "platform/base/format.h"
#include "platform/os/files.h"
#include "schema/settings_tables.h"
#include "session/file_utilities.h"
#include "session/installation.h"
#include "session/session.h"
#include "store/schema_upgrade.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kConfigurationFile = "userkes.dbf";
// The mode for a picture that is not shown. New rows and fields added later both use it.
constexpr int kNoImage = 4;

/// Installations from before there were pictures lack these.
constexpr Field kLaterFields[] = {userkes::flogo,   userkes::flogostr, userkes::flogobdr, userkes::flogofile,
                                  userkes::fpic,    userkes::fpicstr,  userkes::fpicbdr,  userkes::fpicfile,
                                  userkes::ford,    userkes::fordstr,  userkes::fordbdr,  userkes::fordfile,
                                  userkes::fsord,   userkes::fsordstr, userkes::fsordbdr, userkes::fsordfile,
                                  userkes::fusetree};

// Looks for the folder that holds the table, not for the table itself, which later steps can
// restore or create. The caller does not test the result, so it relies on `endProgram` not coming
// back.
void requireConfigurationFolder(const Session& session) {
  const Installation& installation = session.installation();
  if (folderExists(installation.guserkes.parent_path())) return;
  session.prompts().tell(" Setup Database Location",
                         fmt::format("The folder {} holds no configktr folder.\r\r"
                                     "Please start the program from the folder that it was installed in.",
                                     textOfPath(installation.gkesdir)),
                         Icon::Warning);
  session.endProgram();
}

// False means either that there was nothing to copy or that the copy failed. A caller that must
// tell the two apart checks `fileExists` first, as `restoreConfiguration` does.
bool copiedIfPossible(const fs::path& from, const fs::path& to) {
  try {
    if (!fileExists(from)) return false;
    copyFile(from, to);
    return true;
  } catch (const FileError&) {
    return false;
  }
}

void makeLocalFolders(const Installation& installation) {
  for (const fs::path& folder : {installation.gsyslocaldir, installation.gedtdir, installation.gexportsdir,
                                 installation.gedtdir / "Archive", installation.gtempdir}) {
    makeFolder(folder);
  }
}

// The backup is preferred to the copy among the data. With the table missing and both spares
// there, the backup is copied and then all spares are deleted. With no spare at all, nothing is
// copied and the caller creates a new table.
void restoreConfiguration(const Installation& installation) {
  const fs::path backup = installation.gbackupdir / "configktr" / kConfigurationFile;
  const fs::path amongData = installation.gsyslocaldir / kConfigurationFile;
  if (!fileExists(installation.guserkes)) {
    const fs::path& spare = fileExists(backup) ? backup : amongData;
    // Mends: with the copy failed, deleting the spares would leave the installation without its configuration
    // table and nothing to restore it from at the next start.
    if (fileExists(spare) && !copiedIfPossible(spare, installation.guserkes)) return;
  }
  // Also reached when the table was there all along: a spare left lying could otherwise be
  // restored over a later loss with outdated settings. The one in the temporary folder is never a
  // source.
  for (const fs::path& spare : {amongData, backup, installation.gtempdir / kConfigurationFile})
    deletefile(spare);
}

void createConfiguration(const Session& session) {
  using namespace userkes;
  const Installation& installation = session.installation();
  const fs::path pictures = installation.gkesdir / "PICSANDLOGOS";
  const std::pair<TextField, fs::path> paths[] = {
      {fdatadir, installation.gsyslocaldir}, {ffaxdir, installation.gsyslocaldir / "FAX"},
      {fshipdir, installation.gtempdir},     {ftempdir, installation.gtempdir},
      {fpicfile, pictures / "QMTHOUSE.JPG"}, {fordfile, pictures / "QMTWINDOWCO_BLACK.JPG"}};

  Row row(table.layout());
  for (const auto& [field, path] : paths) {
    // A path that does not fit is only logged, and the rest of the row is still made.
    if (!storePath(installation, row, field, path))
      session.prompts().log("Too long to store: " + textOfPath(path));
  }
  row.set(flptport, "N");
  // These two have no picture file among the paths above, whereas `fpic` and `ford` do and so
  // start at 1.
  for (const IntegerField& field : {flogo, fsord}) row.set(field, kNoImage);
  for (const IntegerField& field : {flogostr, fpic, fpicstr, ford, fsordstr}) row.set(field, 1);
  for (const IntegerField& field : {flogobdr, fpicbdr, fordbdr, fsordbdr}) row.set(field, 0);
  row.set(fusetree, true);
  Table::create(installation.guserkes, table.layout()).append(row);
}

// Gives values for rows that existed before the field did, and they differ from a new
// installation's: `fpic` becomes 4 and `fusetree` false, where `createConfiguration` sets 1 and
// true. `fpicstr` gets 0 and `fpicfile` an empty text.
Value firstValueOf(const Field& field) {
  if (field.type == FieldType::Text) return "";
  if (field.type == FieldType::Logical) return false;
  const bool isMode =
      field == userkes::flogo || field == userkes::fpic || field == userkes::ford || field == userkes::fsord;
  return isMode ? kNoImage : 0;
}

void updateuserkes(const Session& session) {
  const fs::path& file = session.installation().guserkes;
  const Layout layout = Table::open(file).layout();
  std::vector<Field> missing;
  for (const Field& field : kLaterFields) {
    if (!layout.has(field)) missing.push_back(field);
  }
  // Ends the usual start here, so exclusive use of the table is asked for only when fields must be
  // added.
  if (missing.empty()) return;

  try {
    Table table = Table::open(file, {.exclusive = true, .clock = &session.clock()});
    table.addFields(missing);
    for (Row& row : table.rows()) {
      for (const Field& field : missing) row.setValue(field, firstValueOf(field));
    }
  } catch (const TableError& fault) {
    failTableModification(session, fault);
  }
}

}  // namespace

void tidyInstallation(Session& session) {
  const Installation& installation = session.installation();
  requireConfigurationFolder(session);

  // An installer leaves the configuration in the program folder.
  const fs::path delivered = installation.gkesdir / kConfigurationFile;
  // Done before the restore, so that a delivered table counts as present and no spare replaces it.
  // If the copy fails, the delivered file stays for the next start.
  if (copiedIfPossible(delivered, installation.guserkes)) deletefile(delivered);

  checkanddeleteoldfiles(session);
  makeLocalFolders(installation);
  deletefile(installation.gkesdir / "DESETUP.EXE");
  deletefile(installation.gedtdir / kConfigurationFile);

  restoreConfiguration(installation);
  if (!fileExists(installation.guserkes)) createConfiguration(session);
  updateuserkes(session);
}

}  // namespace rvde
