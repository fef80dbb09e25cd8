// A transaction over several tables is stored whole or not at all, whatever befalls its writer, and whoever
// next uses one of its tables settles it.

#include "platform/tables/transaction.h"

#include <fmt/core.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <thread>

#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/tables/fixtures.h"
#include "platform/tables/storage/journal_file.h"
#include "platform/tables/table_repair.h"
#include "support/child_process.h"
#include "support/failing_writes.h"

namespace rvde::fixtures {
namespace {

namespace fs = std::filesystem;
using Fault = FailingWrites::Fault;

constexpr std::array kNames{"header", "lines", "units"};

/// Three tables of one folder, as an order's save finds them.
class Transactions : public testing::Test {
 protected:
  Transactions() {
    for (const char* name : kNames) {
      Table table = Table::create(sound / name, lineLayout(), kTags);
      for (int i = 0; i < 6; ++i) addLine(table, std::to_string(i), "old").set(fnotes, "old note");
    }
    restore();
  }

  void restore() const {
    for (const fs::path& left : filesIn(folder.path())) fs::remove(left);
    fs::copy(sound.path(), folder.path());
  }

  /// Changes a row, appends two and deletes one in every table, and commits them in one transaction.
  static CommitResult save(std::span<Table> tables) {
    Transaction transaction;
    for (Table& table : tables) {
      table.row(2).set(fname, "new");
      table.row(3).append(fnotes, " and more");
      table.row(4).remove();
      addLine(table, "7", "added").set(fnotes, "a new note");
      addLine(table, "8", "added");
      CommitResult staged = transaction.add(table);
      if (!staged) return staged;
    }
    return transaction.commit();
  }

  std::vector<Table> openAll(OpenOptions options = {}) const {
    std::vector<Table> tables;
    for (const char* name : kNames) tables.push_back(Table::open(folder / name, options));
    return tables;
  }

  /// What every table holds, once its rows, memos and tags are found in order.
  std::string contents() const {
    std::string contents;
    for (const Table& table : openAll()) {
      table.verify();
      for (const Row& row : table.rows(kByOrder).includingDeleted()) {
        // Rows that a transaction reserved and did not store stay blank and deleted.
        if (row.isDeleted() && row[forder].empty()) continue;
        contents += row.isDeleted() ? "*" : " ";
        contents += row[forder] + row[fname] + row[fnotes] + "|";
      }
      contents += "\n";
    }
    return contents;
  }

  /// Changes a row by a transaction and puts it back by each table's own commit, and then makes the journal
  /// that this process keeps readable again, as a power cut may.
  void keepAWholeJournal(std::span<Table> tables) const {
    Transaction transaction;
    for (Table& table : tables) {
      table.row(1).set(fname, "warm");
      if (!transaction.add(table)) throw std::runtime_error("A row could not be staged.");
    }
    if (!transaction.commit()) throw std::runtime_error("The tables could not be warmed up.");
    for (Table& table : tables) {
      table.row(1).set(fname, "old");
      if (!table.commit()) throw std::runtime_error("A row could not be put back.");
    }
    for (const fs::path& journal : journals()) {
      std::fstream file(journal, std::ios::in | std::ios::out | std::ios::binary);
      file.write("RVDEJRN2", 8);
    }
  }

  std::vector<fs::path> wholeJournals() const {
    std::vector<fs::path> whole = journals();
    std::erase_if(whole, [](const fs::path& journal) { return !storage::readJournal(journal); });
    return whole;
  }

  std::vector<fs::path> journals() const {
    std::vector<fs::path> found;
    for (const fs::path& file : filesIn(folder.path())) {
      if (file.extension() == ".jnl") found.push_back(file);
    }
    return found;
  }

  /// The contents before and after a save, each reached without mishap.
  void learnBeforeAndAfter() {
    restore();
    before = contents();
    std::vector<Table> tables = openAll({.buffered = true});
    ASSERT_TRUE(save(tables));
    tables.clear();
    after = contents();
    restore();
  }

  ScratchFolder sound;
  ScratchFolder folder;
  std::string before;
  std::string after;
};

TEST_F(Transactions, StoreEveryTableAndLeaveNoJournalToRead) {
  learnBeforeAndAfter();
  std::vector<Table> tables = openAll({.buffered = true});
  const std::vector<Table> bystanders = openAll();
  ASSERT_TRUE(save(tables));
  for (const Table& table : tables) EXPECT_FALSE(table.hasPendingChanges());
  EXPECT_EQ(bystanders[1].rowsWith(kByOrder, "7").count(), 1);
  EXPECT_EQ(tables[2].find(kByOrder, "8")->number(), 8);
  EXPECT_EQ(contents(), after);
  EXPECT_NE(before, after);
  EXPECT_TRUE(wholeJournals().empty());
  tables.clear();
  // Saving again uses the same journal.
  restore();
  std::vector<Table> again = openAll({.buffered = true});
  EXPECT_TRUE(save(again));
  EXPECT_LE(journals().size(), 1U);
}

TEST_F(Transactions, ARowLockedElsewhereFailsAloneAndStaysPending) {
  std::vector<Table> tables = openAll({.buffered = true, .lockSeconds = 0});
  Table other = Table::open(folder / "lines");
  Row held = other.row(2);
  ASSERT_TRUE(other.lock(held));

  Transaction transaction;
  tables[0].row(1).set(fname, "new");
  tables[1].row(1).set(fname, "new");
  tables[1].row(2).set(fname, "new");
  EXPECT_TRUE(transaction.add(tables[0]));
  const CommitResult staged = transaction.add(tables[1]);
  ASSERT_EQ(staged.failures.size(), 1U);
  EXPECT_EQ(staged.failures.front().row.number(), 2);
  EXPECT_EQ(staged.failures.front().error.kind(), TableError::Kind::RowLocked);

  // A save that cannot have every row stores none.
  transaction.abandon();
  EXPECT_TRUE(transaction.empty());
  EXPECT_TRUE(tables[1].row(1).isPending());
  EXPECT_TRUE(tables[1].row(2).isPending());
  EXPECT_EQ(Table::open(folder / "header").row(1)[fname], "old");

  other.unlock(held);
  Transaction again;
  EXPECT_TRUE(again.add(tables[0]));
  EXPECT_TRUE(again.add(tables[1]));
  EXPECT_TRUE(again.commit());
  EXPECT_EQ(Table::open(folder / "lines").row(2)[fname], "new");
}

TEST_F(Transactions, AKilledOrPoweredOffWriterLeavesAllOrNothingToWhoeverComesNext) {
  learnBeforeAndAfter();
  for (const Fault fault : {Fault::Kill, Fault::PowerCut}) {
    int wholeJournals = 0;
    for (int writes = 0, status = 1; status != 0; ++writes) {
      SCOPED_TRACE(testing::Message() << (fault == Fault::Kill ? "kill" : "power cut") << " at " << writes);
      restore();
      status = statusOf(startProcess([&] {
        std::vector<Table> tables = openAll({.buffered = true});
        Table::create(folder / "later", lineLayout(), kTags);
        Table later = Table::open(folder / "later", {.buffered = true});
        const FailingWrites failing({.after = writes, .fault = fault});
        if (!save(tables)) return false;
        std::ofstream(folder / "saved.txt") << "saved";
        // The power may also go after the save, at the next sync of anything.
        addLine(later, "1");
        return static_cast<bool>(later.commit());
      }));
      ASSERT_TRUE(status == 0 || WTERMSIG(status) == SIGKILL) << status;
      for (const fs::path& journal : journals()) wholeJournals += storage::readJournal(journal) ? 1 : 0;
      const bool saved = fileExists(folder / "saved.txt");
      const std::string found = contents();
      ASSERT_TRUE(found == after || (found == before && status != 0 && !saved)) << found;
    }
    EXPECT_GT(wholeJournals, 0);
  }
}

TEST_F(Transactions, AJournalKeptFromAnEarlierSaveNeverRollsIntoALaterOne) {
  learnBeforeAndAfter();
  for (int writes = 0, status = 1; status != 0; ++writes) {
    SCOPED_TRACE(writes);
    restore();
    status = statusOf(startProcess([&] {
      std::vector<Table> tables = openAll({.buffered = true});
      keepAWholeJournal(tables);
      const FailingWrites failing({.after = writes, .fault = Fault::Kill});
      return static_cast<bool>(save(tables));
    }));
    ASSERT_TRUE(status == 0 || WTERMSIG(status) == SIGKILL) << status;
    const std::string found = contents();
    ASSERT_TRUE(found == after || (found == before && status != 0)) << found;
  }
}

/// Kills the writer at each write until one leaves a whole journal, and keeps the folder as it left it.
class ALeftJournal : public Transactions {
 protected:
  ALeftJournal() {
    learnBeforeAndAfter();
    for (int writes = 0; journal.empty(); ++writes) {
      restore();
      const int status = statusOf(startProcess([&] {
        std::vector<Table> tables = openAll({.buffered = true});
        const FailingWrites failing({.after = writes, .fault = Fault::Kill});
        return static_cast<bool>(save(tables));
      }));
      if (status == 0) break;
      for (const fs::path& left : journals()) {
        if (storage::readJournal(left)) journal = left;
      }
    }
    fs::copy(folder.path(), left.path());
  }

  void restoreLeft() const {
    for (const fs::path& file : filesIn(folder.path())) fs::remove(file);
    fs::copy(left.path(), folder.path());
  }

  ScratchFolder left;
  fs::path journal;
};

std::vector<std::string> outputOf(const std::string& command) {
  std::string output;
  FILE* const program = popen(command.c_str(), "r");
  for (int c = 0; (c = std::fgetc(program)) != EOF;) output += static_cast<char>(c);
  EXPECT_EQ(pclose(program), 0) << command;
  return words(output, "\n");
}

constexpr std::string_view kDumpRows = R"(
import sys, dbfread
table = dbfread.DBF(sys.argv[1])
for rows in (table.records, table.deleted):
    for r in rows:
        print(r['FORDER'], r['FNAME'], r['FNOTES'] or '', sep='|')
)";

/// Programs that share no code with ours read the rows and every tag as we do.
void expectOtherReadersAgree(const ScratchFolder& folder) {
  writeFile(folder / "dump.py", kDumpRows);
  for (const char* name : kNames) {
    SCOPED_TRACE(name);
    const Table table = Table::open(folder / name);
    std::vector<std::string> rows;
    for (const bool deleted : {false, true}) {
      for (const Row& row : table.rows().includingDeleted()) {
        if (row.isDeleted() == deleted) rows.push_back(row[forder] + "|" + row[fname] + "|" + row[fnotes]);
      }
    }
    const std::string file = (folder / name).string();
    EXPECT_EQ(outputOf(fmt::format("/usr/bin/python3 '{}' '{}.dbf'", (folder / "dump.py").string(), file)),
              rows);
    for (const Tag& tag : kTags) {
      std::vector<int> theirs;
      for (const std::string& entry :
           outputOf(fmt::format("index_dump --type={} --tag={} '{}.cdx'",
                                tag.name == kByPrice.name ? "num" : "char", tag.name, file))) {
        theirs.push_back(std::stoi(entry.substr(entry.rfind(' '))));
      }
      std::vector<RowNumber> ours = table.rows(tag).includingDeleted().numbers();
      std::ranges::sort(theirs);
      std::ranges::sort(ours);
      EXPECT_EQ(std::vector<RowNumber>(theirs.begin(), theirs.end()), ours) << tag.name;
    }
  }
}

TEST_F(ALeftJournal, IsRolledForwardEvenWhenThatIsKilledToo) {
  ASSERT_FALSE(journal.empty());
  for (int writes = 0, status = 1; status != 0; ++writes) {
    SCOPED_TRACE(writes);
    restoreLeft();
    status = statusOf(startProcess([&] {
      const FailingWrites failing({.after = writes, .fault = Fault::Kill});
      return !contents().empty();
    }));
    ASSERT_EQ(contents(), after);
  }
  EXPECT_TRUE(journals().empty());
  expectOtherReadersAgree(folder);
}

TEST_F(ALeftJournal, BringsTheRowsThatATableLacksThroughARepair) {
  ASSERT_FALSE(journal.empty());
  restoreLeft();
  // The power went before the rows that the save reserved reached the disk, and the index is lost besides.
  const fs::path lines = folder / "lines.dbf";
  const std::string rows = readFile(lines);
  writeFile(lines, rows.substr(0, rows.size() - 1 - 2 * lineLayout().columns().rowLength()));
  fs::remove(folder / "lines.cdx");

  const RepairReport report = repairTable(lines, {.knownTags = kTags});
  EXPECT_TRUE(report.isWhole()) << report.problem;
  EXPECT_EQ(contents(), after);
  EXPECT_TRUE(journals().empty());
}

TEST_F(ALeftJournal, IsLeftAloneWhileItsWriterHoldsItsLock) {
  ASSERT_FALSE(journal.empty());
  restoreLeft();
  {
    // Its writer is at work on it: it holds the journal's lock as a writer does.
    constexpr storage::Offset kWriterLock = 0;
    const std::unique_ptr<storage::ByteFile> writer = storage::openDiskFile(journal, journal);
    ASSERT_TRUE(writer && writer->tryLock(kWriterLock, storage::LockMode::Alone));
    EXPECT_THAT([&] { Table::open(folder / "lines").rowCount(); }, failsWith(TableError::Kind::InUse));
    EXPECT_FALSE(journals().empty());
  }
  EXPECT_EQ(contents(), after);
}

TEST_F(Transactions, AJournalThatAKilledWriterLeftGoesOnceTheNextWriterHasSettledIt) {
  learnBeforeAndAfter();
  int leftBehind = 0;
  for (int writes = 0, status = 1; status != 0; ++writes) {
    SCOPED_TRACE(writes);
    restore();
    status = statusOf(startProcess([&] {
      std::vector<Table> tables = openAll({.buffered = true});
      const FailingWrites failing({.after = writes, .fault = Fault::Kill});
      if (!save(tables)) return false;
      // Killed after the save, it leaves the journal it kept for its next one.
      tables[0].row(1).set(fname, "later");
      return static_cast<bool>(tables[0].commit());
    }));
    leftBehind += journals().empty() ? 0 : 1;
    std::vector<Table> tables = openAll({.buffered = true});
    ASSERT_TRUE(save(tables));
    // Only the journal that this process keeps for its next save is left.
    EXPECT_EQ(journals().size(), 1U);
  }
  EXPECT_GT(leftBehind, 0);
}

TEST_F(Transactions, AJournalWhoseWriterLivesIsLeftAlone) {
  // One writer is at work on its journal, and this process keeps the journal of its last save for the next.
  const storage::JournalFile atWork(folder.path(), 0x5EED);
  std::vector<Table> tables = openAll({.buffered = true});
  ASSERT_TRUE(save(tables));
  const std::vector<fs::path> held = journals();
  ASSERT_EQ(held.size(), 2U);

  // A writer that comes to the folder afresh, in another process, clears what others left.
  ASSERT_EQ(statusOf(startProcess([&] {
              std::vector<Table> others = openAll({.buffered = true});
              others[1].row(1).set(fname, "theirs");
              others[2].row(1).set(fname, "theirs");
              Transaction transaction;
              return transaction.add(others[1]) && transaction.add(others[2]) && transaction.commit();
            })),
            0);
  for (const fs::path& journal : held) EXPECT_TRUE(fileExists(journal)) << journal;
  tables[0].row(1).set(fname, "ours");
  tables[1].row(1).set(fname, "ours");
  Transaction again;
  ASSERT_TRUE(again.add(tables[0]) && again.add(tables[1]) && again.commit());
  EXPECT_EQ(Table::open(folder / "header").row(1)[fname], "ours");
  EXPECT_EQ(Table::open(folder / "units").row(1)[fname], "theirs");
  for (const fs::path& journal : held) EXPECT_TRUE(fileExists(journal)) << journal;
}

// Another process that clears left journals may take one just made here for one, and holds it for a moment
// while it removes it.
TEST_F(Transactions, ANewJournalIsMadeAgainAfterSomeoneClearingLeftOnesHadItsFile) {
  constexpr std::uint32_t kNumber = 0x5EED;
  constexpr storage::Offset kWriterLock = 0;
  const fs::path path = storage::journalPathOf(folder.path(), kNumber);
  std::unique_ptr<storage::ByteFile> clearing = storage::openDiskFile(path, path, storage::IfMissing::Create);
  ASSERT_TRUE(clearing->tryLock(kWriterLock, storage::LockMode::Shared));
  std::thread cleared([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    fs::remove(path);
    clearing.reset();
  });

  std::unique_ptr<storage::JournalFile> made;
  EXPECT_NO_THROW(made = std::make_unique<storage::JournalFile>(folder.path(), kNumber));
  cleared.join();
  EXPECT_TRUE(fileExists(path));
  EXPECT_TRUE(made && storage::isJournalHeld(path));
}

TEST_F(Transactions, AFailedWriteBeforeTheJournalIsWholeStoresNothingAndAfterItAll) {
  learnBeforeAndAfter();
  for (const Fault fault : {Fault::DiskFull, Fault::Hiccup}) {
    for (int writes = 0, struck = true; struck; ++writes) {
      SCOPED_TRACE(writes);
      restore();
      std::vector<Table> tables = openAll({.buffered = true});
      std::optional<FailingWrites> failing(std::in_place,
                                           FailingWrites::Plan{.after = writes, .fault = fault});
      const CommitResult result = save(tables);
      struck = failing->struck();
      failing.reset();
      const std::string found = contents();
      if (result) {
        ASSERT_EQ(found, after);
        for (const Table& table : tables) ASSERT_FALSE(table.hasPendingChanges());
      } else {
        ASSERT_EQ(found, before);
        ASSERT_TRUE(tables[0].row(2).isPending());
      }
      ASSERT_TRUE(wholeJournals().empty());
    }
  }
}

TEST(TransactionsFromSeveralProcesses, NeverWaitForEachOtherAndLoseNoRow) {
  constexpr int kProcesses = 4;
  constexpr int kTurns = 15;
  const ScratchFolder folder;
  for (const char* name : kNames) Table::create(folder / name, lineLayout(), kTags);

  const auto work = [&](int process) {
    std::vector<Table> tables;
    for (const char* name : kNames) tables.push_back(Table::open(folder / name, {.buffered = true}));
    // Each adds them in another order; the locks are still taken in one.
    std::rotate(tables.begin(), tables.begin() + process % 3, tables.end());
    for (int turn = 0; turn < kTurns; ++turn) {
      Transaction transaction;
      for (Table& table : tables) {
        addLine(table, std::to_string(process * 100 + turn));
        if (!transaction.add(table)) return false;
      }
      if (!transaction.commit()) return false;
    }
    return true;
  };
  std::vector<pid_t> children;
  for (int process = 0; process < kProcesses; ++process)
    children.push_back(startProcess([&] { return work(process); }));
  for (const pid_t child : children) EXPECT_EQ(statusOf(child), 0);
  for (const char* name : kNames) {
    const Table table = Table::open(folder / name);
    table.verify();
    EXPECT_EQ(table.rowCount(), kProcesses * kTurns) << name;
  }
}

}  // namespace
}  // namespace rvde::fixtures
