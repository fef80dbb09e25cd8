// A glass or screen order that is killed or cut off at any write leaves its vendor files whole or absent,
// marks no unit that no file holds, and the next run orders what is still unmarked.

#include <gmock/gmock.h>

#include "endurance/soundness.h"
#include "platform/base/text.h"
#include "purchasing/glass_order_run.h"
#include "purchasing/screen_order_run.h"
#include "purchasing/supplier_csv.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "session/database.h"
#include "session/installation.h"
#include "support/struck_runs.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using Fault = FailingWrites::Fault;

/// A plant's work order of one slider of two lites, four of them: a fixed and a sash row in the vendor's
/// file, each of 4.
struct UnorderedGlass {
  Workstation desk{sample::Kind::Plant};
  std::string number;
  std::string serial;

  UnorderedGlass() {
    desk.clock.set(DateTime(Date(2027, 3, 12), 10, 0));
    OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
    Row line = desk.addLine(order, {"3121", 48, 36});
    line.set(fqty, 4);
    line.set(fmfgplant, desk.session.database().gplantcode);
    desk.save(order);
    number = order.number();
    serial = trim(line[fserialno]);
  }

  std::filesystem::path folder() const { return desk.session.installation().gigudir; }

  /// The lite rows of every file in the vendor's folder; each file reads whole, its header first.
  int orderedRows() const {
    int rows = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder())) {
      // A writer struck before its file took its name leaves its unfinished copy, which no vendor reads.
      if (entry.path().extension() != ".csv") continue;
      const CsvRows file = readSupplierCsv(entry.path());
      EXPECT_FALSE(file.empty()) << entry.path();
      for (const auto& row : file) EXPECT_EQ(row.size(), 44U) << entry.path();
      rows += static_cast<int>(file.size()) - 1;
    }
    return rows;
  }

  bool isMarked() const {
    Workstation reader = desk.another();
    return reader.tables(OrderKind::WorkOrder).line(serial).value()[figu_po];
  }
};

bool orderGlass(Workstation& station, const std::string& number) {
  const OrderTables set = OrderTables::open(station.session, OrderKind::WorkOrder);
  return comglasspo(set, PurchaseSource::of("WORKORDER", number)).problem.empty();
}

TEST(Killed, DuringAGlassOrderNoUnitIsMarkedThatNoFileHoldsAndTheNextRunOrdersTheRest) {
  for (const Fault fault : {Fault::Kill, Fault::PowerCut}) {
    const UnorderedGlass given;
    std::filesystem::create_directories(given.folder());
    const FoldersAsBefore before({given.desk.files().dataDirectory(), given.folder()});
    int unordered = 0;
    int between = 0;
    int ordered = 0;
    int looked = 0;
    const int points = strikeEachWrite(
        before, {.fault = fault},
        [&] {
          Workstation doomed = given.desk.another();
          return orderGlass(doomed, given.number);
        },
        [&](const Strike&) {
          // Reading every table whole takes a while, so every fourth strike is looked at so.
          if (++looked % 4 == 1) expectSoundData(given.desk);
          const int rows = given.orderedRows();
          const bool marked = given.isMarked();
          ASSERT_TRUE(rows == 0 || rows == 2) << rows;
          ASSERT_TRUE(!marked || rows == 2) << "marked, and in no file";
          const bool isBetween = !marked && rows == 2;
          ++(marked ? ordered : isBetween ? between : unordered);
          Workstation next = given.desk.another();
          ASSERT_TRUE(orderGlass(next, given.number));
          EXPECT_TRUE(given.isMarked());
          // The vendor's folder is not the plant's: the file goes first and the marks after, so a run struck
          // between the two has its lites ordered again by the next, and never not at all.
          EXPECT_EQ(given.orderedRows(), marked ? 2 : isBetween ? 4 : 2);
        });
    std::printf("%s at %d points: unordered %d, in a file and unmarked %d, ordered %d\n",
                fault == Fault::Kill ? "killed" : "power cut", points, unordered, between, ordered);
  }
}

TEST(Starved, AGlassOrderThatMeetsAFullDiskNamesTheFileAndMarksNothingUnordered) {
  const UnorderedGlass given;
  std::filesystem::create_directories(given.folder());
  const FoldersAsBefore before({given.desk.files().dataDirectory(), given.folder()});
  std::string problem;
  const int points = fillTheDiskAtEachWrite(
      before,
      [&] {
        Workstation station = given.desk.another();
        std::string fault;
        const bool ordered = asACommand(
            [&] {
              const OrderTables set = OrderTables::open(station.session, OrderKind::WorkOrder);
              problem = comglasspo(set, PurchaseSource::of("WORKORDER", given.number)).problem;
              return problem.empty();
            },
            fault);
        if (!fault.empty()) problem = fault;
        return ordered;
      },
      [&](const Strike& strike) {
        const int rows = given.orderedRows();
        const bool marked = given.isMarked();
        ASSERT_EQ(marked, strike.succeeded) << problem;
        ASSERT_EQ(rows, strike.succeeded ? 2 : rows);
        if (strike.succeeded) return;
        // What failed is named: the vendor file, or the table that the run stores into first.
        ASSERT_THAT(problem, testing::ContainsRegex("(Glass/VLM[0-9]+\\.csv|DATA/kxwot\\.dbf)"));
        Workstation next = given.desk.another();
        ASSERT_TRUE(orderGlass(next, given.number));
        EXPECT_TRUE(given.isMarked());
      });
  std::printf("disk full at %d points\n", points);
}

TEST(Starved, AGlassOrderWithoutItsDataDirectoryWritesNoFileAndSaysSo) {
  const UnorderedGlass given;
  std::filesystem::create_directories(given.folder());
  Workstation station = given.desk.another();
  std::filesystem::remove_all(given.desk.files().dataDirectory());
  std::string fault;
  EXPECT_FALSE(asACommand([&] { return orderGlass(station, given.number); }, fault));
  EXPECT_TRUE(!fault.empty() || !station.prompts.messages.empty());
  for (const auto& entry : std::filesystem::directory_iterator(given.folder()))
    EXPECT_NE(entry.path().extension(), ".csv") << entry.path();
}

/// A boxed order of three white sliders and two patio doors, one of four panels, whose screens are ordered:
/// six screens in three files, built in, boxed and patio doors.
struct UnorderedScreens {
  Workstation desk{sample::Kind::Plant};
  std::string number;
  std::vector<std::string> serials;

  UnorderedScreens() {
    desk.clock.set(DateTime(Date(2026, 12, 21), 8, 0));
    OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
    order.header().set(fspecscrn, "B");
    order.header().set(fdistrib, "SND");
    for (const SampleWindow& window :
         {SampleWindow{"3121", 48, 36, 3}, SampleWindow{"3821", 72, 80}, SampleWindow{"3842", 144, 80}}) {
      Row line = desk.addLine(order, window);
      line.set(fscreen, "H");
      line.set(faccy, "WHWH");
      serials.push_back(trim(line[fserialno]));
    }
    desk.save(order);
    number = order.number();
  }

  std::filesystem::path folder() const { return desk.session.installation().gscndir; }

  /// The screen rows of the files in the vendor's folder, and how many files there are; each reads whole.
  std::pair<int, int> ordered() const {
    int rows = 0;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder())) {
      if (entry.path().extension() != ".csv") continue;
      ++files;
      const CsvRows file = readSupplierCsv(entry.path());
      EXPECT_FALSE(file.empty()) << entry.path();
      rows += static_cast<int>(file.size()) - 1;
    }
    return {rows, files};
  }

  int marked() const {
    Workstation reader = desk.another();
    int marked = 0;
    for (const std::string& serial : serials)
      marked += reader.tables(OrderKind::WorkOrder).line(serial).value()[fscrn_po] ? 1 : 0;
    return marked;
  }
};

bool orderScreens(Workstation& station, const std::string& number) {
  const OrderTables set = OrderTables::open(station.session, OrderKind::WorkOrder);
  return comscreenpo(set, PurchaseSource::of("WORKORDER", number)).problem.empty();
}

TEST(Killed, DuringAScreenOrderTheLinesAreMarkedTogetherAndOnlyOnceTheirThreeFilesStand) {
  const UnorderedScreens given;
  std::filesystem::create_directories(given.folder());
  const FoldersAsBefore before({given.desk.files().dataDirectory(), given.folder()});
  const auto [wholeRows, wholeFiles] = [&] {
    before.restore();
    Workstation once = given.desk.another();
    EXPECT_TRUE(orderScreens(once, given.number));
    return given.ordered();
  }();
  int marked = 0;
  const int points = strikeEachWrite(
      before, {.fault = Fault::Kill},
      [&] {
        Workstation doomed = given.desk.another();
        return orderScreens(doomed, given.number);
      },
      [&](const Strike&) {
        const auto [rows, files] = given.ordered();
        const int lines = given.marked();
        ASSERT_TRUE(lines == 0 || lines == 3) << lines << " of the lines marked";
        if (lines == 3) {
          ++marked;
          ASSERT_EQ(files, wholeFiles);
          ASSERT_EQ(rows, wholeRows);
        }
        Workstation next = given.desk.another();
        ASSERT_TRUE(orderScreens(next, given.number));
        EXPECT_EQ(given.marked(), 3);
      });
  EXPECT_GT(marked, 0);
  std::printf("killed at %d points, %d after the marks\n", points, marked);
}

}  // namespace
}  // namespace rvde
