/*
 * Checks that tables survive many writers, killed processes, failing writes and damaged files. One
 * test lets eight processes work on the same two tables. Others run each piece of work in kWorks
 * over and over, striking one write later each time, and compare the table with its contents
 * before and after an undisturbed run. The rest damage the files directly. Tests built on Mishap
 * must call restore() before they touch the table, since its constructor fills only the sound
 * copy.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "platform/os/files.h"
#include "platform/tables/fixtures.h"
#include "support/child_process.h"
#include "support/failing_writes.h"

namespace rvde::fixtures {
namespace {

namespace fs = std::filesystem;
using Kind = TableError::Kind;
using Fault = FailingWrites::Fault;

/// All that a table holds, once its tags and memos have been found in order.
std::string contentsOf(const Table& table) {
  // Comparing contents is not enough, since a broken index or memo could go unnoticed, so every
  // comparison verifies the table as well.
  table.verify();
  std::string contents;
  for (const Row& row : table.rows().includingDeleted()) {
    contents += row.isDeleted() ? "\n*" : "\n";
    for (const Field& field : table.layout().fields()) contents += row.value(field).shown() + "|";
  }
  return contents;
}

TEST(EightProcesses, TakeNoNumberTwiceLoseNoRowAndSeeNothingHalfWritten) {
  constexpr int kProcesses = 8;
  constexpr int kTurns = 40;
  const ScratchFolder folder;
  Table::create(folder / "counter", {fquantity}).append();
  Table::create(folder / "lines", lineLayout(), kTags);

  const auto work = [&] {
    // All eight processes queue for the counter's single row, so each is given far longer to wait
    // for the lock.
    Table counter = Table::open(folder / "counter", {.lockSeconds = 100});
    Table lines = Table::open(folder / "lines", {.buffered = true});
    Row next = counter.row(1);
    for (int turn = 0; turn < kTurns; ++turn) {
      // Reading and raising the number happen in one update under the row's lock; afterwards the
      // row holds the number this process took. The counter starts blank, which counts as 0, so
      // the first number is 1.
      counter.update(next, [](Row& row) { row.set(fquantity, row[fquantity] + 1); });
      const std::string order = std::to_string(next[fquantity]);
      Row line = addLine(lines, order);
      addLine(lines, order);
      if (!lines.commit()) return false;
      line.set(fname, order);
      line.set(fnotes, order);
      // Every commit that adds rows adds two, so an odd count would mean that half of another
      // process's commit was visible.
      if (!lines.commit() || lines.rowCount() % 2 != 0) return false;
      for (const Row& row : lines.rows(kByOrder)) {
        // Name and notes are both empty until one commit fills both, so a difference means a row
        // was read halfway through it. An empty order would be a row added but not yet filled.
        if (row[fname] != row[fnotes] || row[forder].empty()) return false;
      }
    }
    return true;
  };
  std::array<pid_t, kProcesses> children;
  for (pid_t& child : children) child = startProcess(work);
  for (const pid_t child : children) EXPECT_EQ(statusOf(child), 0);

  const Table lines = Table::open(folder / "lines");
  lines.verify();
  // 8 processes with 40 turns of two lines make 640 rows, two for each order from 1 to 320.
  EXPECT_EQ(lines.rowCount(), kProcesses * kTurns * 2);
  for (int order = 1; order <= kProcesses * kTurns; ++order) {
    EXPECT_EQ(lines.rowsWith(kByOrder, std::to_string(order)).count(), 2) << order;
  }
}

class Mishap : public testing::Test {
 protected:
  Mishap() {
    Table table = Table::create(sound / "lines", lineLayout(), kTags, {.exclusive = true});
    for (int i = 0; i < 30; ++i) {
      // Orders run from 0 to 8 and repeat, so tests can use "77" as one that no row has yet.
      addLine(table, std::to_string(i % 9), std::string(50, static_cast<char>('a' + i % 26)))
          .set(fnotes, "old");
    }
    table.row(4).remove();
  }

  /// Puts the table back as it was before any mishap.
  void restore() const {
    // The folder is emptied first because fs::copy refuses to overwrite, and because files left by
    // a mishap would otherwise reach the next round.
    for (const fs::path& left : filesIn(folder.path())) fs::remove(left);
    fs::copy(sound.path(), folder.path());
  }

  ScratchFolder sound;
  ScratchFolder folder;
  fs::path file = folder / "lines";
};

struct Work {
  const char* name;
  OpenOptions options;
  // A plain function pointer lets kWorks be constexpr, so the pieces of work can capture nothing.
  void (*run)(Table&);
};

void commitChanges(Table& table) {
  // After a failed commit the same work is run again on the same table. Without this, the changes
  // still pending would be made twice, for example " and new" added two times.
  table.revert();
  table.row(1).set(forder, "moved");
  table.row(1).set(fdue, Date(2026, 5, 4));
  table.row(2).append(fnotes, " and new");
  table.row(3).remove();
  for (const char* name : {"one", "two", "three"}) addLine(table, "5", name).set(fnotes, name);
  const CommitResult result = table.commit();
  // A commit returns its failures, while the other pieces of work throw. Throwing the first one
  // lets the tests treat all of them alike.
  if (!result) throw result.failures.front().error;
}

constexpr Work kWorks[] = {
    {"Commit", {.buffered = true}, commitChanges},
    {"ExclusiveCommit", {.buffered = true, .exclusive = true}, commitChanges},
    {"Append", {}, [](Table& table) { addLine(table, "5", "new"); }},
    {"Set", {}, [](Table& table) { table.row(1).set(forder, "moved"); }},
    {"ExclusiveSet", {.exclusive = true}, [](Table& table) { table.row(1).set(forder, "moved"); }},
    {"Pack", {.exclusive = true}, [](Table& table) { table.pack(); }},
    {"Retype", {.exclusive = true}, [](Table& table) { table.retypeField(fname.resized(20)); }},
    {"AddTag",
     {.exclusive = true},
     [](Table& table) {
       table.addTag({"DUE", "fdue"});
     }},
};

/// Goes through every write that one piece of work makes.
class AtEveryWrite : public Mishap, public testing::WithParamInterface<Work> {
 protected:
  // One run without faults gives the two states that the tests compare with, so each piece of work
  // must give the same contents every time.
  AtEveryWrite() {
    restore();
    Table table = open();
    before = contentsOf(table);
    GetParam().run(table);
    after = contentsOf(table);
  }

  Table open() const { return Table::open(file, GetParam().options); }

  std::string before;
  std::string after;
};

INSTANTIATE_TEST_SUITE_P(, AtEveryWrite, testing::ValuesIn(kWorks),
                         [](const auto& work) { return work.param.name; });

TEST_P(AtEveryWrite, AKilledWriterLeavesAllOfItsWorkOrNone) {
  // Each pass lets one more write through before the kill. The loop ends with the first pass in
  // which the work finishes unharmed and the status is 0.
  for (int writes = 0, status = 1; status != 0; ++writes) {
    SCOPED_TRACE(writes);
    restore();
    std::optional<Table> bystander;
    // The bystander reads the table before the writer starts, so it must notice the interrupted
    // work without being opened anew. Exclusive work allows no second opener, and the table is
    // opened afterwards instead.
    if (!GetParam().options.exclusive) contentsOf(bystander.emplace(open()));
    status = statusOf(startProcess([&] {
      const FailingWrites failing({.after = writes, .fault = Fault::Kill});
      Table table = open();
      GetParam().run(table);
      return true;
    }));
    ASSERT_TRUE(status == 0 || WTERMSIG(status) == SIGKILL);
    const std::string found = bystander ? contentsOf(*bystander) : contentsOf(open());
    // A killed writer may have got as far as making its work count, so either state will do. A
    // writer that finished must have left the new one.
    ASSERT_TRUE(found == after || (found == before && status != 0)) << found;
  }
}

TEST_P(AtEveryWrite, AFailedWriteIsReportedAndCanBeTriedAgain) {
  const bool restructures =
      GetParam().name == std::string("Pack") || GetParam().name == std::string("Retype");
  for (const Fault fault : {Fault::DiskFull, Fault::Hiccup}) {
    for (int writes = 0, struck = true; struck; ++writes) {
      SCOPED_TRACE(writes);
      restore();
      std::optional<Table> table = open();
      bool failed = false;
      std::optional<FailingWrites> failing(std::in_place,
                                           FailingWrites::Plan{.after = writes, .fault = fault});
      try {
        GetParam().run(*table);
      } catch (const TableError& error) {
        EXPECT_EQ(error.kind(), fault == Fault::DiskFull ? Kind::DiskFull : Kind::WriteFailed);
        EXPECT_EQ(error.file().stem(), "lines");
        failed = true;
      }
      // This must be read before the plan is dropped. A pass in which no write was struck has gone
      // beyond the last write, and ends the loop.
      struck = failing->struck();
      failing.reset();

      // A restructuring that failed after its swap closes the table, which is then found finished.
      if (restructures) table.reset();
      if (restructures) table = open();
      if (failed) {
        table->revert();
        // Other work must be undone completely. A restructuring may already be finished, and
        // running it again then changes nothing.
        ASSERT_THAT(contentsOf(*table), testing::AnyOf(before, restructures ? after : before));
        GetParam().run(*table);
      }
      // The table must be closed before the last check, because exclusive options would refuse a
      // second opening.
      table.reset();
      ASSERT_EQ(contentsOf(open()), after);
    }
  }
}

TEST_F(Mishap, AFailedCommitKeepsItsRowsPendingAndTheTableReadable) {
  restore();
  Table table = Table::open(file, {.buffered = true});
  table.row(1).set(fquantity, 3);
  addLine(table, "77");
  {
    const FailingWrites failing({.file = "lines"});
    EXPECT_EQ(table.commit().failures.size(), 2U);
    // The failed row must still be found through its tag, although nothing of it has been stored.
    EXPECT_TRUE(table.find(kByOrder, "77").value().isPending());
  }
  EXPECT_TRUE(table.commit());
  // Exactly one: the failed attempt must not have left a second copy of the row behind.
  EXPECT_EQ(Table::open(file).rowsWith(kByOrder, "77").count(), 1);
}

TEST_F(Mishap, EachKindOfDamageHasItsOwnError) {
  const struct {
    const char* name;
    std::optional<size_t> cutTo;
    Kind kind;
  } cases[] = {
      {"lines.dbf", {}, Kind::Missing},       {"lines.dbf", 0, Kind::NotATable},
      {"lines.dbf", 2000, Kind::NotATable},   {"lines.fpt", {}, Kind::BadMemo},
      {"lines.fpt", 700, Kind::BadMemo},      {"lines.cdx", {}, Kind::DamagedIndex},
      {"lines.cdx", 900, Kind::DamagedIndex},
  };
  for (const auto& [name, cutTo, kind] : cases) {
    restore();
    // No length means that the file is removed altogether.
    cutTo ? fs::resize_file(folder / name, *cutTo) : eraseFile(folder / name);
    EXPECT_THAT([&] { Table::open(file); }, failsWith(kind)) << name;
  }
  // The last case left the index cut short, and opening refuses that. Once the index is dropped
  // the rows can be reached again, all 30 with the deleted one counted.
  Table::dropIndex(file);
  EXPECT_EQ(Table::open(file).rowCount(), 30);
}

TEST_F(Mishap, AnIndexFromAnEarlierDayIsRebuilt) {
  restore();
  Table::open(file).row(1).set(forder, "77");
  // The old index is sound in itself but knows nothing of "77". Opening must see that it does not
  // belong to the present rows.
  fs::copy(sound / "lines.cdx", folder.path(), fs::copy_options::overwrite_existing);
  EXPECT_TRUE(Table::open(file).find(kByOrder, "77"));
}

TEST_F(Mishap, CutAndGarbledFilesGiveAnErrorOrAnAnswerButNoCrashOrHang) {
  // A fixed seed, so that a round that fails can be repeated.
  std::mt19937 random(11);
  for (int round = 0; round < 900; ++round) {
    restore();
    const fs::path damaged =
        folder / std::array{"lines.dbf", "lines.cdx", "lines.cdx", "lines.fpt"}[round % 4];
    std::string bytes = readFile(damaged);
    for (int flips = 0; flips <= round % 5; ++flips) {
      // Most bytes are padding or text; what steers the reader lies at the start of a file or a page.
      size_t at = random() % bytes.size();
      // Two rounds in three aim at those places. In an index, 1300 becomes 1024 + 20 = 1044,
      // within the first 40 bytes of its 512-byte page; in the other files it becomes 310.
      if (round % 3 > 0) at = damaged.extension() == ".cdx" ? at - at % 512 + at % 40 : at % 330;
      // Either one bit is flipped, as the shift binds tighter than the ^, or the whole byte is
      // replaced.
      bytes[at] = static_cast<char>(random() % 2 ? bytes[at] ^ 1 << random() % 8 : random());
    }
    if (round % 11 == 0) bytes.resize(random() % bytes.size());
    // appendToFile adds to what is there, so the old file has to go first.
    eraseFile(damaged);
    appendToFile(damaged, bytes);

    // A TableError is an acceptable answer; any other exception fails the test. The attempts are
    // nested so that one unreadable tag does not keep the rest from being tried.
    const auto attempt = [](const auto& work) {
      try {
        work();
      } catch (const TableError&) {
      }
    };
    attempt([&] {
      Table table = Table::open(file);
      for (const Tag& tag : kTags) {
        attempt([&] { table.rows(tag).count(); });
        attempt([&] { table.rows(tag).backwards().count(); });
      }
      attempt([&] { contentsOf(table); });
      for (Row& row : table.rows()) row.set(fname, "");
      table.snapshot().verify();
    });
  }
}

}  // namespace
}  // namespace rvde::fixtures
