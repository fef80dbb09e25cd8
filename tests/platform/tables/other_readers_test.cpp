// The shop floor and the accounts read our files with programs of their own. Here two readers that share no
// code with ours are held against a plain list of lines that had the same random changes.

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <random>

#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/tables/fixtures.h"

namespace rvde::fixtures {
namespace {

// The expected state of one row, changed in step with the Row itself. An empty order marks a line
// that has not been filled yet.
struct Line {
  std::string order;
  std::string name;
  int quantity = 0;
  Decimal price;
  bool rush = false;
  Date due;
  DateTime saved;
  std::string notes;
  bool deleted = false;
};

// Prints the live rows, the word "end", then the deleted rows and "end" again. The fields and
// their formats must agree with expectTheirRows.
constexpr std::string_view kDumpRows = R"(
import sys, dbfread
table = dbfread.DBF(sys.argv[1])
for rows in (table.records, table.deleted):
    for r in rows:
        print(r['FORDER'], r['FNAME'], r['FQUANTITY'], '%.2f' % r['FPRICE'], str(r['FRUSH']).lower(),
              r['FDUE'].strftime('%Y%m%d'), r['FSAVED'].strftime('%Y%m%d%H%M%S'), r['FNOTES'] or '', sep='|')
    print('end')
)";

std::vector<std::string> outputOf(const std::string& command) {
  std::string output;
  FILE* const program = popen(command.c_str(), "r");
  // The character is kept as an int so that the byte \xFF is not taken for the end of the output.
  for (int c = 0; (c = std::fgetc(program)) != EOF;) output += static_cast<char>(c);
  EXPECT_EQ(pclose(program), 0) << command;
  return words(output, "\n");
}

class OtherReaders : public testing::TestWithParam<OpenOptions> {
 protected:
  // Both ends are included, so upTo(1) is a coin toss and upTo(0) is 0.
  int upTo(int most) { return std::uniform_int_distribution(0, most)(random_); }

  // Four letters that are two once upper-cased, so that keys built with UPPER meet names differing
  // only in case.
  std::string letters(int count) {
    std::string text;
    while (std::ssize(text) < count) text += "abAB"[upTo(3)];
    return text;
  }

  // Makes the same change to the row and to its line. A new row gets all its fields except perhaps
  // the notes; an old one keeps each field with an even chance.
  void changeAtRandom(Row& row, Line& line) {
    const bool isNew = line.order.empty();
    // 121 possible orders over many more rows make duplicate keys certain, which the tag with one
    // row a key needs.
    if (isNew || upTo(1)) row.set(forder, line.order = std::to_string(upTo(120)));
    if (isNew || upTo(1)) row.set(fname, line.name = letters(upTo(60)));
    if (isNew || upTo(1)) row.set(fquantity, line.quantity = upTo(99));
    // Quarters from -250 to 250, which two decimals hold exactly and which bring negative keys
    // into the price tag.
    if (isNew || upTo(1)) row.set(fprice, line.price = Decimal(upTo(2000) - 1000) / 4);
    if (isNew || upTo(1)) row.set(frush, line.rush = upTo(1));
    if (isNew || upTo(1)) row.set(fdue, line.due = Date(2026, 1, 1) + upTo(40));
    if (isNew) row.set(fsaved, line.saved = DateTime(Date(2025, 6, 1)) + upTo(9'000'000));
    if (upTo(3) == 0) row.set(fnotes, line.notes = letters(upTo(200)));
    // One change in five also flips the deletion mark.
    if (upTo(4) > 0) return;
    line.deleted = !line.deleted;
    line.deleted ? row.remove() : row.recall();
  }

  void work(Table& table) {
    for (int round = 0; round < 12; ++round) {
      const std::vector<Line> committed = lines_;
      for (int step = 0; step < 200; ++step) {
        // Half the steps append a row, and so does the first; the others change a row that exists.
        const int place = lines_.empty() || upTo(1) ? std::ssize(lines_) : upTo(std::ssize(lines_) - 1);
        if (place == std::ssize(lines_)) {
          rows_.push_back(table.append());
          lines_.emplace_back();
        }
        changeAtRandom(rows_[place], lines_[place]);
      }
      // Checked before the commit, so a buffered table must already list its pending changes in
      // order.
      expectOurOrder(table);
      // Rounds 1, 5 and 9 are taken back. The lines return to their last committed state, and the
      // handles of rows appended since then are dropped, as those rows are gone.
      if (table.isBuffered() && round % 4 == 1) {
        table.revert();
        lines_ = committed;
        rows_.erase(rows_.begin() + std::ssize(lines_), rows_.end());
      }
      ASSERT_TRUE(table.commit());
    }
    table.verify();
  }

  /// The numbers of the lines that a tag's tree should list, in its order.
  std::vector<int> treeOf(const Tag& tag) const {
    // Sorting the pairs puts equal keys in the order of their row numbers, as the tree should list
    // them.
    std::vector<std::pair<Value, int>> keyed;
    for (int number = 1; const Line& line : lines_) {
      // Each key is rebuilt here by hand, not by evaluating the tag's expression, so a fault in
      // the evaluator cannot hide.
      Value key = forder.padded(line.order);
      if (tag.name == kByName.name) key = upper(fname.padded(line.name)) + key.text();
      if (tag.name == kByPrice.name) key = line.price;
      if (tag.name == kRushByDue.name) key = fmt::format("{}{:6}", line.due.digits(), line.quantity);
      // Deleted rows stay in the ordinary tags and are left out only where a key may have one row.
      const bool isLeftOut = (!tag.filter.empty() && !line.rush) || (tag.oneRowAKey && line.deleted);
      if (!isLeftOut) keyed.emplace_back(key, number);
      ++number;
    }
    std::ranges::sort(keyed);
    std::vector<int> numbers;
    for (size_t i = 0; i < keyed.size(); ++i) {
      // Of the rows with an equal key, the lowest row number stands.
      if (!tag.oneRowAKey || i == 0 || keyed[i].first != keyed[i - 1].first)
        numbers.push_back(keyed[i].second);
    }
    return numbers;
  }

  void expectOurOrder(const Table& table) const {
    for (const Tag& tag : {kByOrder, kByName, kByPrice, kRushByDue, kFirstOfOrder}) {
      std::vector<RowNumber> expected;
      for (const int number : treeOf(tag)) expected.push_back(rows_[number - 1].number());
      ASSERT_EQ(table.rows(tag).includingDeleted().numbers(), expected) << tag.name;
      std::ranges::reverse(expected);
      ASSERT_EQ(table.rows(tag).includingDeleted().backwards().numbers(), expected) << tag.name;
    }
  }

  void expectTheirRows() const {
    std::vector<std::string> expected;
    // Live lines come first and deleted ones after, as dbfread hands them over.
    for (const bool deleted : {false, true}) {
      for (const Line& line : lines_) {
        if (line.deleted != deleted) continue;
        expected.push_back(fmt::format("{}|{}|{}|{}|{}|{}|{}|{}", line.order, line.name, line.quantity,
                                       line.price.text(2), line.rush, line.due.digits(), line.saved.digits(),
                                       line.notes));
      }
      expected.emplace_back("end");
    }
    writeFile(folder_ / "dump.py", kDumpRows);
    EXPECT_EQ(outputOf(fmt::format("cd '{}' && /usr/bin/python3 dump.py lines.dbf", folder_.path().string())),
              expected);
  }

  void expectTheirOrder() const {
    // This includes the descending tag, for which treeOf has no special case: its tree is stored
    // ascending as well.
    for (const Tag& tag : kTags) {
      std::vector<int> numbers;
      for (const std::string& entry : outputOf(fmt::format("index_dump --type={} --tag={} '{}'",
                                                           tag.name == kByPrice.name ? "num" : "char",
                                                           tag.name, (folder_ / "lines.cdx").string()))) {
        // The last word of an entry is the row number, which equals the line's place counted from
        // 1.
        numbers.push_back(std::stoi(entry.substr(entry.rfind(' '))));
      }
      EXPECT_EQ(numbers, treeOf(tag)) << tag.name;
    }
  }

  ScratchFolder folder_;
  std::mt19937 random_{7};
  std::vector<Line> lines_;
  // rows_[i] is the handle of the row that lines_[i] describes, so the two lists must grow and
  // shrink together.
  std::vector<Row> rows_;
};

INSTANTIATE_TEST_SUITE_P(, OtherReaders,
                         testing::Values(OpenOptions{}, OpenOptions{.buffered = true},
                                         OpenOptions{.exclusive = true}),
                         [](const auto& options) {
                           return options.param.buffered    ? "Buffered"
                                  : options.param.exclusive ? "Exclusive"
                                                            : "Shared";
                         });

TEST_P(OtherReaders, ReadTheSameRowsAndTagsAfterRandomChanges) {
  {
    // The inner block closes the table before the other programs open its files.
    Table table = Table::create(folder_ / "lines", lineLayout(), kTags, GetParam());
    work(table);
  }
  expectTheirRows();
  expectTheirOrder();
  if (!GetParam().exclusive) return;

  // Packing moves later rows up over the deleted ones, so erasing those lines leaves the new row
  // numbers in step.
  Table::open(folder_ / "lines", GetParam()).pack();
  std::erase_if(lines_, [](const Line& line) { return line.deleted; });
  expectTheirRows();
  expectTheirOrder();
}

TEST(Index, StaysRightWithTheLongestKeysAddedInAnyOrderAndAllTakenOut) {
  constexpr TextField fkey{"fkey", 240};
  constexpr Tag kLive{.name = "LIVE", .key = "fkey", .filter = ".NOT. DELETED()"};
  // 601 is prime, so each stride visits 1 to 600 once: 1 runs upwards, 600 runs downwards and 367
  // jumps about.
  for (const int stride : {1, 600, 367}) {
    Table table = Table::inMemory({fkey}, std::array{kLive});
    Row values(table.layout());
    for (int i = 1; i <= 600; ++i) {
      values.set(fkey, fmt::format("{:x<240}", 1000 + i * stride % 601));
      table.append(values);
    }
    table.snapshot().verify();
    // Rows are taken out in a scattered order until the tree is empty; the append that follows
    // must work on that emptied tree.
    for (int i = 1; i <= 600; ++i) table.row(i * 367 % 601).remove();
    EXPECT_TRUE(table.rows(kLive).includingDeleted().empty());
    table.append(values);
    table.snapshot().verify();
  }
}

TEST(ForeignTable, OpensWithTheOlderHeaderAndBinaryNumbers) {
  // A column takes 32 bytes: the name in 11, the type after it and the width at byte 16.
  const auto descriptor = [](std::string name, char type, char width) {
    return padRight(padRight(padRight(name, 11, 0) + type, 16, 0) + width, 32, 0);
  };
  using namespace std::string_literals;
  // The header length \xA1 is 161: 32 bytes, four columns of 32 and the closing \r. The row length
  // \x16 is 22: the deletion mark and 4 + 8 + 8 + 1.
  const std::string header = padRight("\x03\x1A\x01\x01\x01\0\0\0\xA1\0\x16\0"s, 32, 0) +
                             descriptor("COUNT", 'I', 4) + descriptor("TOTAL", 'Y', 8) +
                             descriptor("RATE", 'B', 8) + descriptor("PAID", 'L', 1);
  const ScratchFolder folder;
  // After the blank that marks a live row come -2 in four bytes with the lowest first, 12345 as an
  // amount in ten-thousandths, the double 1.5 and a small y for true. The name is in capitals, yet
  // the table is opened as "ledger".
  writeFile(folder / "LEDGER.DBF", header + "\r \xFE\xFF\xFF\xFF\x39\x30\0\0\0\0\0\0\0\0\0\0\0\0\xF8\x3Fy"s);

  const Row row = Table::open(folder / "ledger").row(1);
  EXPECT_EQ(row.value("count"), Value(-2));
  EXPECT_EQ(row.value("total"), Value(1.2345));
  EXPECT_EQ(row.value("rate"), Value(1.5));
  EXPECT_EQ(row.value("paid"), Value(true));
}

}  // namespace
}  // namespace rvde::fixtures
