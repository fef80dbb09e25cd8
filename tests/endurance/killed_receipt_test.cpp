// The plant's receiving puts a dealer's EDT file into the review whole or not at all: killed at any write,
// or with the power cut at any sync, and run again on the same file, it holds the order once with its lines,
// units and accessory once.

#include <gtest/gtest.h>

#include "edt/edt_text.h"
#include "endurance/sent_order.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "sample/received_orders.h"
#include "schema/order_fields.h"
#include "session/installation.h"
#include "session/order_tables.h"
#include "support/struck_runs.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using Fault = FailingWrites::Fault;

/// A picture window and a mull of two sliders, with labour, as a dealer's EDT file.
struct SentFile {
  Workstation dealer;
  Workstation plant{sample::Kind::Plant};
  std::filesystem::path file;

  SentFile() : file(sendPictureAndMull(dealer, "PO 44", "DEMO-ADMIN-_R3C31PT").file) {}

  /// As `rvde-sample receive` does it.
  std::vector<std::string> receive() const {
    const std::filesystem::path files[] = {file};
    return sample::receiveEdtOrders(plant.files().root(), files);
  }
};

/// The rows of each hold table, counted as the next opener finds them.
struct HeldRows {
  int headers = 0;
  int lines = 0;
  int units = 0;
  int accessories = 0;
  bool operator==(const HeldRows&) const = default;
};

HeldRows heldRows(const Workstation& plant) {
  Workstation reader = plant.another();
  const OrderTables held = OrderTables::held(reader.session);
  return {static_cast<int>(held.headers().rows().count()), static_cast<int>(held.lines().rows().count()),
          static_cast<int>(held.units().rows().count()), static_cast<int>(held.accessories().rows().count())};
}

TEST(Killed, AReceiptIsHeldWholeOrNotAtAllAndReceivedAgainItIsHeldOnce) {
  for (const Fault fault : {Fault::Kill, Fault::PowerCut}) {
    const SentFile sent;
    const HeldRows before = heldRows(sent.plant);
    const HeldRows once{before.headers + 1, before.lines + 2, before.units + 2, before.accessories + 1};
    const FoldersAsBefore folders(
        {sent.plant.files().dataDirectory(), sent.plant.session.installation().gedtholddir});
    int held = 0;
    int notHeld = 0;
    const int points = strikeEachWrite(
        folders, {.fault = fault}, [&] { return !sent.receive().empty(); },
        [&](const Strike&) {
          const HeldRows found = heldRows(sent.plant);
          ASSERT_TRUE(found == before || found == once)
              << found.headers << " headers, " << found.lines << " lines, " << found.units << " units, "
              << found.accessories << " accessories";
          ++(found == once ? held : notHeld);
          ASSERT_EQ(sent.receive().size(), 1U);
          const HeldRows again = heldRows(sent.plant);
          ASSERT_TRUE(again == once) << again.headers << " headers, " << again.lines << " lines";
        });
    EXPECT_GT(held, 0);
    EXPECT_GT(notHeld, 0);
    std::printf("%s at %d points: held %d, not held %d\n", fault == Fault::Kill ? "killed" : "power cut",
                points, held, notHeld);
  }
}

}  // namespace
}  // namespace rvde
