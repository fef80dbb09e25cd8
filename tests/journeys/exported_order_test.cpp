// A dealer exports a work order as an EDT text file and mails it; the plant's receiving puts it into the
// plant's EDT review as `rvde-sample receive` does, for an installation that it knows only by its folder, and
// the plant finds it there and posts it.

#include <gmock/gmock.h>

#include "app/program.h"
#include "documents/document_run.h"
#include "documents/ui/transfer_export.h"
#include "journeys/program_start.h"
#include "platform/base/text.h"
#include "platform/os/paths.h"
#include "sample/received_orders.h"
#include "schema/order_fields.h"
#include "session/data_directory.h"
#include "session/installation.h"
#include "session/order_tables.h"
#include "support/user.h"
#include "support/workstation.h"
#include "support/x_display.h"

namespace rvde {
namespace {

using forms::Key;
using testing::HasSubstr;

// What the notice says before the path. exportAtTheDealer cuts this many characters off to get the
// file's name, so a changed wording spoils the path as well as the expectation.
constexpr std::string_view kCreated = "The order text file has been created, and is located in:\r\r";

// Two installations and one user: the order is entered and exported at the dealer, then received
// and posted at the plant. Both program starts share the clock and the recorded programs.
class ExportedOrder : public testing::Test {
 protected:
  void startAt(Workstation& desk, std::string_view account, std::string_view name) {
    startProgramAt(user, clock, programs, desk, account, name);
  }

  // Presses F12 at most four times and stops as soon as the program has ended, so a form that
  // refuses to close shows up as a failed assertion and not as an endless loop.
  void quit() {
    for (int form = 0; form < 4 && !user.hasEnded(); ++form) user.press(Key::F12);
    ASSERT_TRUE(user.hasEnded());
  }

  /// A work order of one slider for Maple Court, stored at the dealer.
  std::string enterAtTheDealer() {
    OpenOrder& order = dealer.newOrder(OrderKind::WorkOrder);
    order.header().set(fjobname, "Maple Court");
    order.header().set(fpono, "PO 58");
    order.header().set(ftaxcode, "2717");
    Row line = dealer.addLine(order, {"3121", 60, 48});
    line.set(fretail, 400);
    dealer.save(order);
    return order.number();
  }

  /// F8 on the work order, Export, as a text file for EDT mail: answers the file that was written.
  std::filesystem::path exportAtTheDealer(const std::string& number) {
    startAt(dealer, "DEMO", "ADMIN");
    user.press(Key::F5);
    user.type(number + "\n");
    user.press(Key::F8);
    user.click("Export");
    user.click("Text File Suitable for EDT Emailing or Data Transfer");
    user.shot("exported_order_export");
    user.press(Key::F8);
    const std::string told = user.answer("Order Text File");
    EXPECT_THAT(told, testing::StartsWith(kCreated));
    quit();
    // min keeps the position within the text: substr throws when it starts past the end. An answer
    // shorter than the expected opening gives an empty path, which the test then reports as no
    // regular file.
    return told.substr(std::min(told.size(), kCreated.size()));
  }

  Workstation dealer;
  Workstation plant{sample::Kind::Plant};
  // Takes its time from dealer and so must be declared after it, since members are initialised in
  // the order of their declaration.
  ManualClock clock{dealer.clock.now()};
  RecordedPrograms programs;
  User user;
};

TEST_F(ExportedOrder, AnOrderExportedAtTheDealerAndReceivedAtThePlantIsReviewedAndPosted) {
  const std::string number = enterAtTheDealer();
  const std::filesystem::path files[] = {exportAtTheDealer(number)};
  ASSERT_TRUE(std::filesystem::is_regular_file(files[0])) << files[0];

  const std::vector<std::string> held = sample::receiveEdtOrders(plant.files().root(), files);
  ASSERT_EQ(held.size(), 1U);
  {
    // The block ends the life of these tables before the plant's program starts on the same
    // session.
    const OrderTables hold = OrderTables::held(plant.session);
    EXPECT_EQ(hold.header(held[0]).value()[fplantcode], "VLM") << "the plant's own code";
  }

  startAt(plant, "PLANT", "SUPER");
  user.press(Key::F3);
  const forms::TextRows listed = user.rows("");
  ASSERT_EQ(listed.size(), 1U) << "the review lists the order that came in";
  EXPECT_THAT(listed[0], testing::Contains("Maple Court"));
  user.shot("exported_order_review");
  user.press(Key::F4);
  user.press(Key::Enter);
  EXPECT_THAT(user.frontForm(), HasSubstr("- EDT Review"));
  user.press(Key::F5);
  user.press(Key::F5);
  user.press(Key::F7);
  EXPECT_THAT(user.answer("Electronic Data Transfer"),
              HasSubstr("EDT Transfered Work Order " + padRight(held[0], 10) + "/" + padRight(number, 10) +
                        " has successfully"));
  user.press(Key::F12);
  quit();

  const OrderTables workOrders = OrderTables::open(plant.session, OrderKind::WorkOrder);
  const std::optional<Row> posted =
      workOrders.headers()
          .rows()
          .where([&](const Row& header) {
            // The posted order is looked for by the dealer's number, which the plant keeps in
            // fdlorderno beside its own; the field is trimmed because number carries no padding.
            return trim(header[fdlorderno]) == number && header[fedtstatus] == "AUDITED/POSTED";
          })
          .first();
  ASSERT_TRUE(posted);
  // Posting moves the order: its one line has arrived among the work orders, and the held header
  // is gone.
  EXPECT_EQ(workOrders.linesOf(*posted).count(), 1);
  EXPECT_FALSE(OrderTables::held(plant.session).header(held[0]));
}

// The same with the programs themselves: the receiving tool on the plant's folder, and the plant's F3 in a
// window.
TEST(ExportedOrderWindow, TheReceivingToolPutsADealersExportIntoThePlantsReview) {
  if (!XDisplay::isAvailable()) GTEST_SKIP() << "Xvfb, xdotool or tesseract is missing";
  Workstation dealer;
  OpenOrder& order = dealer.newOrder(OrderKind::WorkOrder);
  order.header().set(fjobname, "Juniper Terrace");
  order.header().set(fpono, "PO 61");
  dealer.addLine(order, {"3121", 60, 48});
  dealer.save(order);
  // The export runs directly on the stored order, without the dealer's program, as the window is
  // wanted for the plant's side alone.
  exportOrderOfRun(DocumentRun(order, PrintAction::Interactive), ExportKind::EdtText);
  // The file's name joins the order number and the P.O. number, whose blank becomes a dash: PO 61
  // gives _PO-61.txt.
  const std::filesystem::path file =
      inAnyCase(dealer.session.installation().gkesdir / "Exports" / (order.number() + "_PO-61.txt"));
  ASSERT_TRUE(std::filesystem::is_regular_file(file)) << file;

  const SampleInstallation plant(sample::Kind::Plant);
  // The shell gets the tool as $0 and its two arguments as $1 and $2, all in quotes, so a path
  // with blanks stays whole. exec puts the tool in the shell's place, and the exit status checked
  // next is the tool's own.
  ChildProcess receiving({"sh", "-c", "exec \"$0\" receive \"$1\" \"$2\" >/dev/null",
                          programFolder() / "rvde-sample", plant.root(), file});
  ASSERT_EQ(receiving.exitStatus(), 0);

  const XDisplay display;
  const auto program = display.startRvde(plant.folder());
  // The program paints from a process of its own, so the test waits for a screen to be there
  // before it sends the keys meant for it.
  ASSERT_TRUE(eventually([&] { return display.showsLogin(); }));
  ASSERT_TRUE(display.logsIn("plant", "super", "SUPER")) << display.paintedText();
  display.press({"F3"});
  EXPECT_TRUE(display.comesToShow("Juniper Terrace")) << display.paintedText();
  display.press({"Escape"});
  display.press({"F12"});
  ASSERT_TRUE(eventually([&] { return display.showsHomeScreen(); })) << display.paintedText();
  display.press({"F12"});
  EXPECT_EQ(program->exitStatus(), 0);
}

}  // namespace
}  // namespace rvde
