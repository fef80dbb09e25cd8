/*
 * Copies the tables of one database folder into another, either as a new database without orders
 * or as an import of orders into one that exists. comcreatenewdatabase asks, checks the target and
 * hands over to DatabaseCopying, which goes through the tables one by one. Failures with a table
 * or an order are gathered in a list while the run goes on, and that list decides the answer. A
 * new database then gets its counters and folders, which has to wait until its counter table has
 * been copied.
 */
#include "orders/database_creation.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "orders/order_copy.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/tables/transaction.h"
#include "schema/kes.h"
#include "schema/order_fields.h"
#include "session/installation.h"
#include "session/order_tables.h"
#include "session/session.h"
#include "store/empty_copy.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTitle = "Create KTR Database";
// Written in lower case, because isOrderTable compares them with the lowered stem of the file
// name.
constexpr std::string_view kOrderTables[] = {"kxwom", "kxwot", "kxwow", "kxwac",
                                             "kxqtm", "kxqtt", "kxqtw", "kxqac"};

std::string stemOf(const fs::path& file) {
  return lower(file.stem().string());
}

bool isOrderTable(const fs::path& file) {
  return std::ranges::find(kOrderTables, stemOf(file)) != std::end(kOrderTables);
}

std::string shown(const fs::path& folder) {
  return textOfPath(folder);
}

bool confirmed(const Session& session, DatabaseCopy job, const fs::path& existing, const fs::path& target) {
  const bool empty = job == DatabaseCopy::NewEmpty;
  const std::string text = fmt::format(
      "{}\r\r   {}\r\r{}\r\r   {}\r\r{}\r\r{}\r\r",
      empty ? "Create a new \"EMPTY\" KTR Database based on data in:"
            : "Copy \"ALL DATA\" from an existing KTR Database in:",
      shown(existing), empty ? "To a new KTR Database in:" : "To an existing KTR Database in:", shown(target),
      empty ? "The target location must be available for access and not have any existing files or "
              "subfolders.\r\rIf any items exist at the target location, then a new KTR Database cannot be "
              "created or copied."
            : "System files will not be copied to the new location, unless they are missing.\r\rQuote and "
              "Work Order Data will imported into the new location.\r\rQuote and Work Order numbers will be "
              "re-assigned at the new location. This action is neccessary to prevent duplicate numbers being "
              "assigned.",
      empty ? "Are you ready to copy the KTR Database to it's new location?"
            : "Are you ready to copy data in the KTR Database to it's new location?");
  return session.prompts().confirm(std::string(kTitle), text, Answer::No);
}

// The folder is made only for a new database. Errors in making it are ignored because the next
// line looks for the folder itself; if it is there, the function calls itself once more to go on
// with the remaining checks. An existing database needs no more than a folder that exists, while a
// new one needs it empty. In a silent run a folder that is not empty is refused without a message,
// but a missing one is still told.
bool targetIsUsable(const Session& session, DatabaseCopy job, const fs::path& target, bool silent) {
  std::error_code ignored;
  if (!fs::is_directory(target)) {
    if (job == DatabaseCopy::NewEmpty) fs::create_directories(target, ignored);
    if (fs::is_directory(target)) return targetIsUsable(session, job, target, silent);
    session.prompts().tell(
        "Create Directory",
        job == DatabaseCopy::NewEmpty
            ? "Was not able to find or create the new location. Please ensure you have access "
              "to this location, and then rerun this utility."
            : "Was unable to identify a KTR Database at the new location. Please double check "
              "the destination location, and then rerun this utility.",
        Icon::Warning);
    return false;
  }
  if (job != DatabaseCopy::NewEmpty) return true;
  if (!silent) session.prompts().notice("Checking new location for validity ...");
  if (fs::is_empty(target)) return true;
  if (!silent) {
    session.prompts().tell(
        std::string(kTitle),
        "The New Location contains either existing files or folders. Either choose a "
        "different location, or remove any existing files or folders, and then re-run this "
        "utility.\r\r",
        Icon::Information);
  }
  return false;
}

std::vector<fs::path> tablesOf(const fs::path& folder) {
  std::vector<fs::path> tables;
  for (const fs::path& file : filesIn(folder, "*")) {
    if (isCopiedTable(file)) tables.push_back(file);
  }
  // Gives the same order on every run, however the directory lists its files: in lower case
  // kes.dbf comes before kxqtm.dbf, and that before kxwom.dbf.
  std::ranges::sort(tables);
  return tables;
}

/// One run of a copy, which remembers what it could not copy.
class DatabaseCopying {
 public:
  DatabaseCopying(Session& session, DatabaseCopy job, fs::path existing, fs::path target, bool silent)
      : session_(session),
        job_(job),
        existing_(std::move(existing)),
        target_(std::move(target)),
        silent_(silent) {}

  // The tables come before finishNewDatabase, which opens the copied counter table. tellNoFiles
  // and tellFailed both answer false, so each can stand as the result of the run.
  bool run() {
    say("Copying existing system files ...");
    const std::vector<fs::path> tables = tablesOf(existing_);
    // Tests for files of any kind, so a folder that holds only other files does not bring this
    // message.
    if (filesIn(existing_, "*").empty()) return tellNoFiles();
    for (const fs::path& table : tables) copyTable(table);
    if (job_ == DatabaseCopy::NewEmpty) finishNewDatabase();
    session_.prompts().clearNotice();
    return failed_.empty() || tellFailed();
  }

 private:
  // Silence covers the progress notices; tellFailed speaks in a silent run too.
  void say(std::string_view text) const {
    if (!silent_) session_.prompts().notice(text);
  }

  bool tellNoFiles() const {
    if (!silent_) {
      session_.prompts().tell("Existing Database Location",
                              "Cannot find any files in the Existing Location.\r\rPlease verify the Existing "
                              "Location, and then\rre-run this utility.\r\r",
                              Icon::Information);
    }
    return false;
  }

  // Mends: a run that skipped a table or an order and answered true would be told to the user as a finished
  // copy, while the new database lacks that table or order. So what was left behind is named, and the
  // answer is false.
  bool tellFailed() const {
    session_.prompts().tell(std::string(kTitle),
                            "These tables could not be copied to the new location:\r\r" +
                                join(failed_, "\r") + "\r\rPlease check them at both locations.",
                            Icon::Warning);
    return false;
  }

  // A table that fails is noted and the run goes on with the next. If the error comes from within
  // copyOrders, the rest of that kind's orders are skipped, while those already committed stay in
  // the target.
  void copyTable(const fs::path& table) {
    say("Processing " + table.filename().string() + " ...");
    try {
      job_ == DatabaseCopy::NewEmpty ? createTable(table) : fillTable(table);
    } catch (const TableError&) {
      failed_.push_back(table.filename().string());
    } catch (const FileError&) {
      failed_.push_back(table.filename().string());
    }
    session_.prompts().clearNotice();
  }

  fs::path inTarget(const fs::path& table) const { return target_ / table.filename(); }

  void createTable(const fs::path& table) const {
    // An order table is created without rows; every other table is copied with its contents.
    if (isOrderTable(table)) return createEmptyCopy(table, inTarget(table), CopyTags::Yes);
    Table::open(table).copyTo(inTarget(table));
  }

  /// Orders travel with their headers, into a target that has order tables; other tables only where the
  /// target lacks them.
  void fillTable(const fs::path& table) {
    // The header table stands for its whole kind: kxqtm sets off the copy of all quotes and kxwom
    // that of all work orders. The line and accessory tables are therefore passed over when their
    // own turn comes, or they would be taken apart from their headers.
    const std::string stem = stemOf(table);
    if (stem == "kxwom" || stem == "kxqtm") {
      if (findInAnyCase(inTarget(table)))
        copyOrders(stem == "kxqtm" ? OrderKind::Quote : OrderKind::WorkOrder);
      return;
    }
    if (isOrderTable(table) || findInAnyCase(inTarget(table))) return;
    Table::open(table).copyTo(inTarget(table));
  }

  /// Every order under numbers from the target's own counters, its lines in the order they were stored.
  // Mends: an order written row by row that fails part-way (a full disk, a table that another workstation
  // holds) would leave the target a header without all of its lines, sub-units or accessory lines, under a
  // number already taken. Each order is stored in one transaction, whole or not at all.
  void copyOrders(OrderKind kind) {
    const OrderTables source = OrderTables::openIn(session_, kind, existing_);
    const OrderTables target = OrderTables::openIn(session_, kind, target_);
    for (const Row& header : source.headers().rows()) {
      OrderCopy copy(source, header, target, trim(target.comwono()), CopyRules{.linesAsStored = true});
      // One transaction for each order, made inside the loop, so that a failure costs that order
      // alone and the next starts anew.
      Transaction transaction;
      const auto stage = [&](Table& table) { return static_cast<bool>(transaction.add(table)); };
      // Nothing is committed unless the whole order was staged, and keep() is reached only after a
      // successful commit.
      if (copy.store(stage) && transaction.commit()) {
        copy.keep();
      } else {
        transaction.abandon();
        // Names the order by its number in the existing database, under which the user can still
        // find it there.
        failed_.push_back(fmt::format("{} {}", kind == OrderKind::Quote ? "Quote" : "Work Order",
                                      trim(header[fwkorderno])));
      }
    }
  }

  void finishNewDatabase() {
    startCounters();
    // EDT and TEMP go under the folder that beforeFirstData derives from the target. Those that
    // exist already are left as they are, and a failure to make one does not change the run's
    // answer.
    const fs::path installation = session_.installation().paths().beforeFirstData(target_);
    std::error_code ignored;
    for (const char* folder : {"EDT", "TEMP"}) fs::create_directories(installation / folder, ignored);
    const bool wantsProgram = session_.prompts().confirm(
        "Remote Data",
        "Do you want to copy the main program file and make the new directory an available data only "
        "\"Primary Database Location?");
    if (wantsProgram) copyProgram(installation);
  }

  // The copied row still carries the existing database's counters, so all four are overwritten. A
  // counter table without a row makes value() throw bad_optional_access, which is noted like a
  // table that cannot be opened.
  void startCounters() {
    try {
      Table kes = Table::open(target_ / kes::table.name);
      Row counters = kes.rows().first().value();
      counters.set(kes::fwkorderno, 100);
      counters.set(kes::fquoteno, 1000);
      counters.set(kes::fserialno, 10000);
      counters.set(kes::fqserialno, 20000);
    } catch (const TableError&) {
      failed_.push_back("kes.dbf");
    } catch (const std::bad_optional_access&) {
      failed_.push_back("kes.dbf");
    }
  }

  // Replaces a program file already there. A failure has its own message and stays out of failed_,
  // so the database still counts as copied.
  void copyProgram(const fs::path& installation) const {
    const fs::path program = programFileIn(session_.installation().gkesdir);
    std::error_code fault;
    fs::copy_file(program, installation / program.filename(), fs::copy_options::overwrite_existing, fault);
    if (!fault) return;
    session_.prompts().tell("Remote Data", "The program file could not be copied:\r\r" + fault.message(),
                            Icon::Warning);
  }

  Session& session_;
  const DatabaseCopy job_;
  const fs::path existing_;
  const fs::path target_;
  const bool silent_;
  // File names of tables, and labels such as "Quote 1234" for single orders. An empty list at the
  // end makes run() answer true.
  std::vector<std::string> failed_;
};

}  // namespace

// The extension may be in any case, so KXWOM.DBF is taken too. A blank or one listed mark in the
// name rules the file out, which keeps out numbered or renamed duplicates.
bool isCopiedTable(const fs::path& file) {
  if (!sameTextAnyCase(file.extension().string(), ".dbf")) return false;
  const std::string name = file.filename().string();
  const std::string stem = name.substr(0, name.find('.'));
  return !stem.empty() && stem.find_first_of(" \"@-=~#$%^&*()_+?/<>,.;:{}[]\\|") == std::string::npos;
}

// The question comes before targetIsUsable, because that check can already create the folder; a
// user who says no leaves the disk as it was.
bool comcreatenewdatabase(Session& session, DatabaseCopy job, const fs::path& existing,
                          const fs::path& target, bool silent) {
  if (existing.empty() || target.empty()) return false;
  if (!silent && !confirmed(session, job, existing, target)) return false;
  if (!targetIsUsable(session, job, target, silent)) return false;
  return DatabaseCopying(session, job, existing, target, silent).run();
}

}  // namespace rvde
