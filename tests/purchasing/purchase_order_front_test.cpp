/*
 * Checks the small functions around a purchase order run: building the batch key, reading the
 * kind, wording the messages and choosing the target folder. Most of them map plain values to text
 * and need no set-up; the folder test needs a Workstation, whose session supplies the
 * installation's paths.
 */
#include "purchasing/purchase_order_front.h"

#include <gtest/gtest.h>

#include "session/installation.h"
#include "support/workstation.h"

namespace rvde {
namespace {

TEST(PurchaseOrderFront, TheBatchKeyTakesTheBinOnlyWithItsBatch) {
  const Date day(2027, 3, 2);
  // The date takes eight places, then batch and bin three each, padded on the left with blanks.
  // Zero means not given, and a bin without a batch is dropped: (day, 0, 4) gives the same key as
  // the date alone.
  EXPECT_EQ(purchaseBatchKey(day, 0, 0), "20270302");
  EXPECT_EQ(purchaseBatchKey(day, 7, 0), "20270302  7");
  EXPECT_EQ(purchaseBatchKey(day, 7, 4), "20270302  7  4");
  EXPECT_EQ(purchaseBatchKey(day, 0, 4), "20270302");
  EXPECT_EQ(purchaseBatchKey(day, 123, 999), "20270302123999");
}

TEST(PurchaseOrderFront, AnEmptyKindIsGlass) {
  EXPECT_EQ(purchaseKindOf(""), PurchaseKind::Glass);
  EXPECT_EQ(purchaseKindOf("IGU"), PurchaseKind::Glass);
  EXPECT_EQ(purchaseKindOf("screen"), PurchaseKind::Screens);
}

TEST(PurchaseOrderFront, ResetsSayWhetherTheyFoundAndStoredAnything) {
  // Left as constructed, it stands for a reset that found nothing and leads to the COULD NOT text.
  const MarksReset none;
  MarksReset done;
  done.found = true;
  EXPECT_EQ(resetMessage(PurchaseKind::Glass, false, done), "IGU PO Flag successfully reset!");
  EXPECT_EQ(resetMessage(PurchaseKind::Screens, false, done), "Sceens PO Flag successfully reset!");
  EXPECT_EQ(resetMessage(PurchaseKind::Screens, true, done), "Screens PO Flag successfully reset!");
  EXPECT_EQ(resetMessage(PurchaseKind::Glass, true, none), "COULD NOT reset the IGU PO Flag.");
  EXPECT_EQ(resetMessage(PurchaseKind::Screens, true, none), "COULD NOT reset the Screens PO Flag.");
}

TEST(PurchaseOrderFront, ARunThatWroteNoFileNamesItsCauseAndShowsNoSuccess) {
  const PurchaseRun failed{.problem = "IQV122126.csv could not be written: the disk is full"};
  const RunMessage message = runMessage(PurchaseKind::Screens, true, failed);
  // The title is the same IGU one although the kind is Screens; the kind shows in the text.
  EXPECT_EQ(message.title, "IGU Search Result");
  EXPECT_TRUE(message.failed);
  EXPECT_EQ(message.text, "Could not create the Screens PO.\r\r" + failed.problem);
}

TEST(PurchaseOrderFront, ArchivesLieBelowTheDriveRootAndBesideTheDataTreesKtr) {
  const Workstation desk(sample::Kind::Plant);
  const Installation& installation = desk.session.installation();
  const PathResolver paths = installation.paths();
  EXPECT_EQ(purchaseOrderFolder(desk.session, PurchaseKind::Glass, false), installation.gigudir);
  // The two archives start from different places: glass from the drive root, screens from the part
  // of the data path before its first \KTR.
  EXPECT_EQ(purchaseOrderFolder(desk.session, PurchaseKind::Glass, true),
            paths.driveRoot() / "KTRARCH" / "PoArchive" / "Glass");
  EXPECT_EQ(purchaseOrderFolder(desk.session, PurchaseKind::Screens, true),
            paths.beforeFirstBackslashKtr(desk.session.gdatadir()) / "KTRARCH" / "PoArchive" / "Screens");
}

}  // namespace
}  // namespace rvde
