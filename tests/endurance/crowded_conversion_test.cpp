// Sixteen desks, each a process of its own, enter, edit, delete, convert and look at the same quotes at once,
// as a plant's desks do. RVDE_CROWD_SECONDS sets how long they work; a run of ./test keeps it short.

#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <map>
#include <random>
#include <set>

#include "endurance/soundness.h"
#include "orders/edit_session.h"
#include "orders/header_lock.h"
#include "orders/order_commit.h"
#include "orders/order_deletion.h"
#include "orders/quote_conversion.h"
#include "platform/base/format.h"
#include "session/commit.h"
#include "session/order_state.h"
#include "session/transaction_log.h"
#include "support/child_process.h"
#include "support/project_folders.h"

namespace rvde {
namespace {

constexpr int kDesks = 16;
constexpr int kFirstQuotes = 8;

std::chrono::seconds workingTime() {
  const char* seconds = std::getenv("RVDE_CROWD_SECONDS");
  return std::chrono::seconds(seconds != nullptr ? std::atoi(seconds) : 10);
}

/// Each quote's production remark says how many lines its last save left, so that a header of one save
/// stored with the lines of another shows.
void claimLines(const OpenOrder& order) {
  order.header().set(fprodrmks, fmt::format("{} lines", order.lines().count()));
}

/// A slider and a mulled pair of sliders, with a handle, saved as the header form saves a new quote: whole or
/// not at all.
void enterQuote(Workstation& station) {
  OpenOrder& quote = station.newOrder();
  quote.state().geditmode = true;
  quote.state().ginputaction = InputAction::New;
  station.addLine(quote, {"3121", 48, 36});
  Row mulled = station.addLine(quote, {"3421T", 72, 48});
  station.addUnit(quote, mulled, {"3121", 36, 48});
  station.addUnit(quote, mulled, {"3121", 36, 48});
  station.addAccessory(quote, "HANDLE", 10);
  claimLines(quote);
  if (!saveOrder(quote, {})) throw std::runtime_error("A new quote was not saved.");
}

/// Declines to convert a quote again, and says yes to everything else: to deleting, and to trying again.
class Clerk : public RecordedPrompts {
 public:
  Answer show(const Message& message) override {
    return message.title == " Prior Conversion!" ? Answer::No : Answer::Yes;
  }
};

/// One desk's work, and the notes it keeps of what it stored, one line for each: "EDIT quote comment" for
/// a line that an edit added, "DELETE quote" and "CONVERT quote order".
class Desk {
 public:
  Desk(Workstation& station, const std::filesystem::path& notes, unsigned seed)
      : station_(station), notes_(notes), random_(seed) {
    station_.prompts.screen = &clerk_;
    // The pauses of a test's clock take no time, so the usual wait would be over at once.
    station_.session.database().gwaitforlock = 100'000;
  }

  void work(int step) {
    const int roll = static_cast<int>(random_() % 20);
    if (roll == 0) return enterQuote(station_);
    const std::optional<Row> header = anyQuote();
    if (!header) return enterQuote(station_);
    const OpenOrder quote(station_.tables(OrderKind::Quote), *header);
    if (roll == 1) {
      deleteQuote(quote);
    } else if (roll < 9) {
      editQuote(quote, step);
    } else if (roll < 15) {
      convertQuote(quote);
    } else {
      static_cast<void>(quote.lines().count());
    }
    station_.tables(OrderKind::Quote).revert();
  }

 private:
  std::optional<Row> anyQuote() {
    const std::vector<Row> quotes = station_.tables(OrderKind::Quote).headers().rows().toVector();
    if (quotes.empty()) return std::nullopt;
    return quotes[random_() % quotes.size()];
  }

  void editQuote(const OpenOrder& quote, int step) {
    if (beginEdit(quote, EditingForm::Header) != EditStart::Started) return;
    const std::string comment = fmt::format("{}-{}", ::getpid(), step);
    station_.addLine(quote, {"3010", 36, 36}).set(fcomment, comment);
    claimLines(quote);
    if (!saveOrder(quote, {})) return abandonEdit(quote);
    note("EDIT", quote.number(), comment);
  }

  void deleteQuote(const OpenOrder& quote) {
    if (!passedrecordlock(quote)) return;
    if (comdeleteworkorder(quote)) note("DELETE", quote.number());
    quote.tables().headers().unlock(quote.header());
  }

  /// As [F7] does it: the quote is saved, converted, and logged under its lock.
  void convertQuote(const OpenOrder& quote) {
    if (beginEdit(quote, EditingForm::Header) != EditStart::Started) return;
    if (!saveOrder(quote, {})) return abandonEdit(quote);
    const HeaderLock lock(quote);
    const std::string workOrder = comconvertquote(quote, lock);
    if (workOrder.empty()) return;
    note("CONVERT", quote.number(), workOrder);
    postwomtranlog(quote, fmt::format("Converted Quote to WO# {}.", workOrder));
    static_cast<void>(postbuffereddata(station_.session, quote.tables().headers(), quote.header()));
  }

  void note(std::string_view what, std::string_view quote, std::string_view detail = "") {
    std::ofstream(notes_, std::ios::app) << what << ' ' << quote << ' ' << detail << '\n';
  }

  Workstation& station_;
  std::filesystem::path notes_;
  std::mt19937 random_;
  Clerk clerk_;
};

/// What the desks' notes say was stored.
struct Notes {
  std::map<std::string, std::set<std::string>> addedLines;
  std::set<std::string> deleted;
  int conversions = 0;
  int edits = 0;
};

Notes readNotes(const ScratchFolder& folder) {
  Notes notes;
  for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
    std::ifstream lines(file.path());
    for (std::string what, quote, detail; lines >> what >> quote;) {
      if (what == "DELETE") {
        notes.deleted.insert(quote);
        continue;
      }
      lines >> detail;
      if (what == "CONVERT") {
        ++notes.conversions;
        continue;
      }
      ++notes.edits;
      notes.addedLines[quote].insert(detail);
    }
  }
  return notes;
}

std::set<std::string> commentsOf(const OpenOrder& order) {
  std::set<std::string> comments;
  for (const Row& line : order.lines()) {
    if (!line[fcomment].empty()) comments.insert(line[fcomment]);
  }
  return comments;
}

/// Its header tells of the lines it has, and each line has the units it counts.
void expectWhole(const OpenOrder& order) {
  SCOPED_TRACE(order.number());
  EXPECT_EQ(order.header()[fprodrmks], fmt::format("{} lines", order.lines().count()));
  EXPECT_GE(order.lines().count(), 2);
  EXPECT_EQ(order.accessories().count(), 1);
  for (const Row& line : order.lines()) EXPECT_EQ(order.unitsOf(line).count(), line[fnumunits]);
}

TEST(Crowded, SixteenDesksConvertEachQuoteOnceAndWholeAndLoseNoEdit) {
  Workstation desk;
  for (int quote = 0; quote < kFirstQuotes; ++quote) enterQuote(desk);
  const ScratchFolder notes;
  std::vector<std::unique_ptr<Workstation>> stations;
  for (int station = 0; station < kDesks; ++station) stations.emplace_back(new Workstation(desk.another()));

  std::vector<pid_t> desks;
  for (int station = 0; station < kDesks; ++station) {
    desks.push_back(startProcess([&, station] {
      Desk own(*stations[station], notes / std::to_string(station), station);
      const auto start = std::chrono::steady_clock::now();
      for (int step = 0; std::chrono::steady_clock::now() - start < workingTime(); ++step) own.work(step);
      return true;
    }));
  }
  for (const pid_t each : desks) EXPECT_EQ(statusOf(each), 0);

  const Notes stored = readNotes(notes);
  Workstation reader = desk.another();
  std::map<std::string, int> madeFrom;
  for (const Row& header : reader.tables(OrderKind::WorkOrder).headers().rows()) {
    const OpenOrder& order = reader.openOrder(OrderKind::WorkOrder, header[fwkorderno]);
    expectWhole(order);
    const std::string quote = order.header()[fdlorderno];
    ++madeFrom[quote];
    const std::optional<Row> source = reader.tables().header(quote);
    if (!source) continue;
    const std::set<std::string> quoted = commentsOf(reader.openOrder(OrderKind::Quote, quote));
    EXPECT_TRUE(std::ranges::includes(quoted, commentsOf(order))) << order.number();
  }
  for (const auto& [quote, orders] : madeFrom) EXPECT_EQ(orders, 1) << "Quote " << quote;
  EXPECT_EQ(static_cast<int>(madeFrom.size()), stored.conversions);

  for (const Row& header : reader.tables().headers().rows()) {
    const OpenOrder& quote = reader.openOrder(OrderKind::Quote, header[fwkorderno]);
    expectWhole(quote);
    const std::set<std::string> comments = commentsOf(quote);
    if (const auto added = stored.addedLines.find(quote.number()); added != stored.addedLines.end()) {
      EXPECT_TRUE(std::ranges::includes(comments, added->second)) << "Quote " << quote.number();
    }
    EXPECT_EQ(header[ftransqte], madeFrom.contains(quote.number())) << "Quote " << quote.number();
  }
  expectSoundData(desk);
  std::printf("%d edits, %d conversions, %zu deletions by %d desks in %lld s\n", stored.edits,
              stored.conversions, stored.deleted.size(), kDesks,
              static_cast<long long>(workingTime().count()));
}

}  // namespace
}  // namespace rvde
