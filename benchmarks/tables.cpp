// The table layer against SQLite on the same work: each figure but the last is our time over its time.

#include <fmt/core.h>
#include <sqlite3.h>

#include <array>
#include <random>
#include <stdexcept>

#include "harness/figure.h"
#include "platform/tables/table.h"
#include "support/project_folders.h"

namespace rvde {
namespace {

/// The lines of the contest's table.
int rowsOfTheContest() {
  return bench::fixtureOf(200'000);
}
constexpr int kLinesOfAnOrder = 20;

constexpr TextField fserial{"fserial", 10};
constexpr TextField forder{"forder", 10};
constexpr TextField fmodel{"fmodel", 12};
constexpr NumberField fprice{"fprice", 10, 2};

/// These bring a row to about 1 KB, as an order line's options do.
constexpr std::array kOptions{TextField("fglass", 235), TextField("fgrids", 235), TextField("fframe", 235),
                              TextField("fremarks", 235)};

constexpr Tag kBySerial{"FSERIAL", "fserial"};
constexpr Tag kByOrder{"FORDER", "forder"};
constexpr Tag kByModel{"FMODEL", "fmodel"};

// Eight digits for every line of these tables, so the serials sort as text in the order of their
// numbers.
std::string serialOf(int line) {
  return std::to_string(10'000'000 + line);
}

std::string orderOf(int line) {
  return std::to_string(500'000 + line / kLinesOfAnOrder);
}

std::string modelOf(int line) {
  return fmt::format("M{:07}", line * 7919LL % 1'000'003);
}

std::string optionText() {
  return std::string(kOptions[0].width, 'x');
}

// Appends the lines from `from` up to but not including `to`. One Row serves them all, and the
// long options are set once because they are the same in each line.
void appendLines(Table& table, int from, int to) {
  Row values(table.layout());
  for (const TextField& option : kOptions) values.set(option, optionText());
  for (int line = from; line < to; ++line) {
    values.set(fserial, serialOf(line));
    values.set(forder, orderOf(line));
    values.set(fmodel, modelOf(line));
    values.set(fprice, Decimal(line % 4000) / 4);
    table.append(values);
  }
}

// Needs a count of at least one: all lines but the last are appended unbuffered, and the last goes
// through the buffer to give the commit something to store. The model tag is left out here because
// the index figure adds it as its timed work.
void createLines(const std::filesystem::path& file, int count) {
  const Layout layout{fserial, forder, fmodel, fprice, kOptions[0], kOptions[1], kOptions[2], kOptions[3]};
  Table table = Table::create(file, layout, std::array{kBySerial, kByOrder}, {.exclusive = true});
  appendLines(table, 0, count - 1);
  // The one commit puts all on the disk, so that no later figure pays for it.
  table.setBuffered(true);
  appendLines(table, count - 1, count);
  if (!table.commit()) throw std::runtime_error("The lines could not be stored.");
}

// Reads all eight fields, as Statement::run() reads every column, so neither side gains by leaving
// a value undecoded.
void readWhole(const Row& row) {
  for (const TextField& field : {fserial, forder, fmodel}) bench::keep(row[field]);
  bench::keep(row[fprice]);
  for (const TextField& option : kOptions) bench::keep(row[option]);
}

/// A prepared SQLite statement.
class Statement {
 public:
  // The object owns the compiled statement, and the destructor releases it. It must be gone before
  // its database is closed, because sqlite3_close refuses while a statement is open.
  Statement(sqlite3* database, const char* text) {
    if (sqlite3_prepare_v2(database, text, -1, &statement_, nullptr) != SQLITE_OK) {
      throw std::runtime_error(sqlite3_errmsg(database));
    }
  }
  ~Statement() { sqlite3_finalize(statement_); }

  /// Runs it to its end, and reads every column of every row.
  void run(std::initializer_list<std::string> values = {}) {
    for (int place = 1; const std::string& value : values) {
      // SQLite counts parameters from 1. SQLITE_STATIC makes it keep the pointer without a copy,
      // so the strings must live until the stepping is done; those in the caller's list last for
      // the whole call. Bindings survive a reset, so each run must bind all its values again.
      sqlite3_bind_text(statement_, place++, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    }
    while (sqlite3_step(statement_) == SQLITE_ROW) {
      for (int column = 0; column < sqlite3_column_count(statement_); ++column) readColumn(column);
    }
    // The loop ends on any result but a row, errors included. The reset returns the error of the
    // last step, so this one test covers the whole run, and it also readies the statement for the
    // next.
    if (sqlite3_reset(statement_) != SQLITE_OK) throw std::runtime_error("SQLite failed.");
  }

 private:
  void readColumn(int column) {
    if (sqlite3_column_type(statement_, column) != SQLITE_TEXT) {
      return bench::keep(sqlite3_column_double(statement_, column));
    }
    const auto* text = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    // The length is asked after the pointer, so it is the size of the bytes just fetched, and no
    // search for a closing zero is needed.
    bench::keep(std::string(text, sqlite3_column_bytes(statement_, column)));
  }

  sqlite3_stmt* statement_ = nullptr;
};

/// The same lines in a table and in a database.
class Contest {
 public:
  Contest() {
    createLines(file(), rowsOfTheContest());
    sqlite3_open((folder_ / "lines.db").c_str(), &database_);
    run("CREATE TABLE lines (serial TEXT, orderno TEXT, model TEXT, price REAL, glass, grids, frame, "
        "remarks)");
    // Both indexes exist before the rows do, as the two tags of the table do, so inserting has to
    // keep them up on both sides.
    run("CREATE INDEX by_serial ON lines (serial)");
    run("CREATE INDEX by_order ON lines (orderno)");
    insertLines(0, rowsOfTheContest());
  }
  ~Contest() { sqlite3_close(database_); }

  std::filesystem::path file() const { return folder_ / "lines"; }
  Statement prepare(const char* text) const { return {database_, text}; }
  void run(const char* text) const { prepare(text).run(); }

  void insertLines(int from, int to) const {
    // Five values fill eight columns, since ?5 is used for all four options.
    Statement insert = prepare("INSERT INTO lines VALUES (?1, ?2, ?3, ?4, ?5, ?5, ?5, ?5)");
    // One transaction holds all the lines. Without it SQLite would commit each insert by itself,
    // and the commit figure would compare one commit with fifty.
    run("BEGIN");
    for (int line = from; line < to; ++line) {
      insert.run(
          {serialOf(line), orderOf(line), modelOf(line), (Decimal(line % 4000) / 4).text(), optionText()});
    }
    run("COMMIT");
  }

 private:
  ScratchFolder folder_;
  sqlite3* database_ = nullptr;
};

const Contest& contest() {
  static const Contest kContest;
  return kContest;
}

using Work = std::function<void()>;

/// The two take turns, so that whatever else the machine is doing slows both.
double ratioOf(int runs, const Work& first, const Work& second, const Work& tidyUp = {}) {
  std::vector<double> ratios;
  for (int run = 0; run < bench::runs(runs); ++run) {
    const double firstTime = bench::millisecondsOf(first);
    ratios.push_back(firstTime / bench::millisecondsOf(second));
    if (tidyUp) tidyUp();
  }
  return bench::Timings(ratios).median();
}

/// Does `work` for lines all over the table, and for other ones each time.
Work forRandomLines(const std::function<void(int)>& work) {
  // The generator lives in the closure and goes on from call to call, which is why the lambda is
  // mutable. Each one starts from the same default seed, so the two sides of a contest visit the
  // same lines in the same order.
  return [work, random = std::mt19937()]() mutable {
    for (int i = 0; i < 2000; ++i) work(static_cast<int>(random() % rowsOfTheContest()));
  };
}

const bench::Figure kSeek("table.seek", 0.5, [] {
  const Table table = Table::open(contest().file());
  Statement select = contest().prepare("SELECT * FROM lines WHERE serial = ?");
  return ratioOf(21,
                 forRandomLines([&](int line) { readWhole(table.find(kBySerial, serialOf(line)).value()); }),
                 forRandomLines([&](int line) { select.run({serialOf(line)}); }));
});

const bench::Figure kRange("table.range", 1.0, [] {
  const Table table = Table::open(contest().file());
  Statement select = contest().prepare("SELECT * FROM lines WHERE orderno = ?");
  const auto readOrder = [&](int line) {
    // The line only picks an order, and all twenty lines of that order are read.
    for (const Row& row : table.rowsWith(kByOrder, orderOf(line))) readWhole(row);
  };
  return ratioOf(11, forRandomLines(readOrder),
                 forRandomLines([&](int line) { select.run({orderOf(line)}); }));
});

const bench::Figure kScan("table.scan", 0.8, [] {
  const Table table = Table::open(contest().file());
  const auto sumPrices = [&] {
    Decimal sum;
    for (const Row& row : table.rows()) sum += row[fprice];
    bench::keep(sum);
  };
  return ratioOf(7, sumPrices, [] { contest().run("SELECT SUM(price) FROM lines"); });
});

const bench::Figure kCommit("table.commit", 1.5, [] {
  constexpr int kLines = 50;
  Table table = Table::open(contest().file(), {.buffered = true});
  // The first line number past those the contest was made with, so the new lines repeat no serial.
  // The shared table and database grow with each round, but the other figures pick lines below
  // this number and still find theirs.
  int next = rowsOfTheContest();
  const auto commit = [&] {
    appendLines(table, next, next + kLines);
    if (!table.commit()) throw std::runtime_error("The lines could not be stored.");
  };
  // `next` moves only after both sides have stored the same fifty lines. Moving it inside `commit`
  // would hand SQLite a different set.
  return ratioOf(
      41, commit, [&] { contest().insertLines(next, next + kLines); }, [&] { next += kLines; });
});

const bench::Figure kIndex("table.index", 1.0, [] {
  Table table = Table::open(contest().file(), {.exclusive = true});
  // Both indexes go after each round, so the next one builds them from nothing again.
  const auto dropBoth = [&] {
    table.removeTag(kByModel);
    contest().run("DROP INDEX by_model");
  };
  return ratioOf(
      5, [&] { table.addTag(kByModel); }, [] { contest().run("CREATE INDEX by_model ON lines (model)"); },
      dropBoth);
});

/// Ours alone: a million rows against a thousand.
const bench::Figure kGrowth("table.growth", 2.0, [] {
  const ScratchFolder folder;
  // Creates the file at once and returns only the opening and the seek as work, so the building is
  // not timed. The work copies the path and the count because it runs after this call has
  // returned.
  const auto openAndSeek = [&](int count) -> Work {
    const std::filesystem::path file = folder / std::to_string(count);
    createLines(file, count);
    // A third of the way in is a line that exists in either file: 333,333 of a million, 333 of a
    // thousand.
    return [file, count] { readWhole(Table::open(file).find(kBySerial, serialOf(count / 3)).value()); };
  };
  return ratioOf(501, openAndSeek(bench::fixtureOf(1'000'000)), openAndSeek(bench::fixtureOf(1'000)));
});

}  // namespace
}  // namespace rvde
