/*
 * Settles where a transfer database lies, makes it ready, and copies one order at a time between
 * it and the order tables. comfindtrdb yields a folder, filling in missing tables if the user
 * agrees; update_tr_tables then runs the upgrade steps over that folder. comtranrec opens the four
 * tables for the length of one call and copies in the direction asked. An outward copy is
 * committed here in a single transaction, while an inward one is left in the order's tables for
 * the caller to store.
 */
#include "edt/transfer_files.h"

#include <fmt/core.h>

#include <array>

#include "edt/edt_file.h"
#include "edt/edt_text.h"
#include "edt/transfer_copy.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/tables/transaction.h"
#include "schema/order_fields.h"
#include "session/data_directory.h"
#include "session/installation.h"
#include "session/open_order.h"
#include "session/order_state.h"
#include "session/order_tables.h"
#include "session/session.h"
#include "store/empty_copy.h"
#include "store/upgrade/step_lists.h"
#include "store/upgrade/upgrade_run.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

// The order is fixed: headers, lines, units, accessories. createMissingTables pairs these names
// with its models by index, and TransferDatabase::open fills its members the same way, so a moved
// name would give a table another one's layout.
constexpr std::array<std::string_view, 4> kTransferFiles{"trwom.dbf", "trwot.dbf", "trwow.dbf", "trwac.dbf"};

fs::path withSeparator(const fs::path& folder) {
  // A path that ends in a separator has an empty filename, so /a/b becomes /a/b/ while /a/b/ stays
  // as it is. An empty path stays empty, which comfindtrdb relies on to see that nothing was
  // chosen.
  return folder.empty() || !folder.filename().empty() ? folder / "" : folder;
}

std::optional<fs::path> startingFolder(const fs::path& previous) {
  // A folder that has since gone, such as one on an unplugged drive, is not offered. Cancelling
  // the chooser then leaves no location at all.
  if (previous.empty() || !folderExists(previous)) return std::nullopt;
  return withSeparator(previous);
}

/// What the chooser gave, or the starting folder where it gave nothing usable.
fs::path chosenLocation(Prompts& prompts, const std::optional<fs::path>& start) {
  const std::optional<fs::path> chosen =
      prompts.chooseFolder({.title = "Select Location of Transfer File",
                            .instruction = "Select the Transfer Files Drive and folder.",
                            .start = start.value_or(fs::path())});
  const std::string text = chosen ? trim(textOfPath(*chosen)) : std::string();
  // A cancelled chooser, a blank answer and a text with UNTITLED anywhere in it, in any letter
  // case, all count as no choice. The starting folder then stands in, so cancelling does not end
  // the search when a previous folder still exists.
  if (!isBlank(text) && !containsAnyCase(text, "UNTITLED")) return withSeparator(pathOfText(text));
  return start.value_or(fs::path());
}

/// The program's own folder, and every one whose path merely begins as its does, could be emptied by its
/// maintenance.
bool liesInProgramFolder(const Session& session, const fs::path& location) {
  // Closing separators are cut off so that the program folder matches however it was written:
  // /opt/app/ is compared as /opt/app, which /opt/app/out and /opt/app2 both contain. A lone
  // separator is kept, as the text must not become empty.
  std::string program = textOfPath(session.installation().gkesdir);
  while (program.size() > 1 && (program.back() == '/' || program.back() == '\\')) program.pop_back();
  return containsAnyCase(textOfPath(location), program);
}

// One missing table is enough for the folder to count as having no database. The user is then
// asked, and createMissingTables adds just the tables that lack.
bool holdsTransferDatabase(const fs::path& location) {
  for (const std::string_view file : kTransferFiles) {
    if (!Table::exists(location / file)) return false;
  }
  return true;
}

bool wantsNewDatabase(Prompts& prompts, const fs::path& location) {
  const std::string text = fmt::format(
      "Could not find a Work Order/Quote Transfer Database in:\r\r          {}\r\rDo you want to create a "
      "new "
      "empty Work Order/Quote Transfer\rDatabase in this location.\r",
      lower(textOfPath(location)));
  return prompts.confirm("Transfer Files", text, Answer::No);
}

/// Each missing table is made empty from the order table it mirrors; those already there stay as they are.
void createMissingTables(const OrderTables& orders, const fs::path& location) {
  makeFolder(location);
  // Runs parallel to kTransferFiles: index 2, for example, makes trwow.dbf from the units table.
  const std::array<const Table*, 4> models{&orders.headers(), &orders.lines(), &orders.units(),
                                           &orders.accessories()};
  for (size_t i = 0; i < kTransferFiles.size(); ++i) {
    const fs::path file = location / kTransferFiles[i];
    // Made without tags, which is why copiedIn looks for its order by reading the headers one
    // after another.
    if (!Table::exists(file)) createEmptyCopy(models[i]->file(), file, CopyTags::No);
  }
}

// Turns a failure of any standard exception type into a message and false. Tables made before the
// failure are not removed here, so a second try only has to make the rest.
[[nodiscard]] bool createdDatabase(const OrderTables& orders, const fs::path& location) {
  Prompts& prompts = orders.session().prompts();
  prompts.notice("Creating an empty Work Order/Quote Transfer Database...");
  try {
    createMissingTables(orders, location);
    prompts.clearNotice();
    return true;
  } catch (const std::exception& fault) {
    prompts.clearNotice();
    prompts.log(fault.what());
    prompts.tell("Transfer Files",
                 fmt::format("A Work Order/Quote Transfer Database could not be created in:\r\r{}\r\r{}",
                             textOfPath(location), fault.what()),
                 Icon::Warning);
    return false;
  }
}

/// The upgrade's failure routine: a transfer table that needs a change cannot be had alone.
void ErrorRoutine(const Session& session, const TableError& fault, int line) {
  session.prompts().tell("Table Modification",
                         fmt::format("Critical changes to existing transfer tables are needed to\r"
                                     "run this version. Exclusive use of all existing transfer tables\r"
                                     "is required in order to effect these changes.\r\r"
                                     "The program was unable to open the tables exclusively.\r"
                                     "Please ensure that there are no other User's accessing the\r"
                                     "transfer database.\r\r"
                                     "( {} {} {} )",
                                     static_cast<int>(fault.kind()), fault.what(), line));
  // The session's tables are closed before the program is ended, so that none is still open at
  // that point.
  session.data().closeAll();
  session.endProgram();
}

TransferTables tablesOf(TransferDatabase& database) {
  return {database.headers, database.lines, database.units, database.accessories};
}

/// The whole copy is stored, or none of it.
[[nodiscard]] bool stored(const Session& session, TransferDatabase& database) {
  // Nothing is committed until all four tables are staged. The first one refused abandons the
  // transaction, so an order cannot arrive with its header but without its lines. Reading front()
  // counts on a failed result carrying at least one failure.
  Transaction transaction;
  for (Table* table : {&database.headers, &database.lines, &database.units, &database.accessories}) {
    if (const CommitResult staged = transaction.add(*table); !staged) {
      session.prompts().log(staged.failures.front().error.what());
      transaction.abandon();
      return false;
    }
  }
  const CommitResult result = transaction.commit();
  if (!result) session.prompts().log(result.failures.front().error.what());
  return static_cast<bool>(result);
}

std::string copiedIn(const OpenOrder& order, TransferDatabase& database, std::string_view source,
                     std::string_view number, std::string_view pono, std::string_view jobname) {
  for (const Row& header : database.headers.rows()) {
    // Blanks at the end are ignored because table fields are padded: "1001  " matches "1001", but
    // " 1001" does not. The first match is taken, and no match gives the empty text that means
    // nothing was copied.
    if (trimRight(header[fwkorderno]) != trimRight(number)) continue;
    const TransferIn how{.point = TransferPoint::Database,
                         .source = source,
                         .pono = pono,
                         .jobname = jobname,
                         .outsideSales = order.state().goutsidesalesorder};
    return transferIn(order.tables(), transferredOrder(tablesOf(database), header), how);
  }
  return {};
}

}  // namespace

std::optional<fs::path> comfindtrdb(const OrderTables& orders, const fs::path& previous) {
  const Session& session = orders.session();
  Prompts& prompts = session.prompts();
  const fs::path location = chosenLocation(prompts, startingFolder(previous));
  if (location.empty()) return std::nullopt;
  // Checked before the folder is searched or anything is made in it, so that no transfer table is
  // ever created in a refused place.
  if (liesInProgramFolder(session, location)) {
    prompts.tell("Remote File Locate",
                 "The Remote Location cannot be in the KTR System Directory. Please select another location.",
                 Icon::None);
    return std::nullopt;
  }
  if (holdsTransferDatabase(location)) return location;
  if (!wantsNewDatabase(prompts, location)) return std::nullopt;
  if (!createdDatabase(orders, location)) return std::nullopt;
  return location;
}

bool update_tr_tables(const Session& session, const fs::path& folder) {
  if (folder.empty()) return false;
  // With trwom already open in the session the steps are skipped and the answer is true.
  if (session.data().tableIfOpen("trwom") != nullptr) return true;
  upgrade::UpgradeRun run(session, folder, ErrorRoutine);
  // The steps are taken in the order of their list, and completeness is asked only after the last
  // one.
  for (const upgrade::Step& step : upgrade::transferSteps()) run.take(step);
  return run.isComplete();
}

TransferDatabase TransferDatabase::open(const Session& session, const fs::path& folder) {
  // Buffering holds the copied rows back until stored() commits them. Exclusive use makes the
  // opening fail while another workstation has a table open, which comtranrec logs and answers
  // with an empty text.
  const OpenOptions options{.buffered = true, .exclusive = true, .clock = &session.clock()};
  return {Table::open(folder / kTransferFiles[0], options), Table::open(folder / kTransferFiles[1], options),
          Table::open(folder / kTransferFiles[2], options), Table::open(folder / kTransferFiles[3], options)};
}

std::string comtranrec(const OpenOrder& order, const fs::path& folder, std::string_view source,
                       std::string_view direction, std::string_view orderNumber, std::string_view pono,
                       std::string_view jobname) {
  if (isBlank(source) || isBlank(direction)) return {};
  const Session& session = order.session();
  try {
    TransferDatabase database = TransferDatabase::open(session, folder);
    // Only IN, in any letter case and with blanks around it, copies inwards; every other text that
    // is not blank copies outwards.
    if (sameTextAnyCase(trim(direction), "IN")) {
      return copiedIn(order, database, source, orderNumber, pono, jobname);
    }
    const std::string result =
        transferOut(order.tables(), tablesOf(database), source, orderNumber, pono, jobname);
    // A commit that fails also gives the empty text, so for an outward copy a text that is not
    // empty means that the rows were stored.
    if (result.empty() || !stored(session, database)) return {};
    return result;
  } catch (const TableError& fault) {
    session.prompts().log(fault.what());
    return {};
  }
}

bool writetransferdatatotextfile(const OpenOrder& order, const fs::path& file) {
  return WriteTransferDataToTextFile(file, order);
}

}  // namespace rvde
