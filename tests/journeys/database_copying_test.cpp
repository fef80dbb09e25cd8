/*
 * Drives the dialog that creates a KTR database, merges orders into one or copies one whole. Each
 * test opens it through openCopyDialog, sets the locations with the folder pickers or picks a job,
 * and checks the form's fields and, where a database was made, its tables. The targets lie in a
 * scratch folder.
 */
#include "platform/os/paths.h"
#include "schema/kes.h"
#include "schema/order_layouts.h"
#include "shell_journey.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;
using forms::Key;
using testing::HasSubstr;

class DatabaseCopying : public testing::Test, public ShellJourney {
 protected:
  // A failed assertion in here leaves only this helper; the calling test goes on.
  void openCopyDialog() {
    startAs("ADMIN");
    user.press(Key::F2);
    user.press(Key::F6);
    user.press(Key::F3);
    ASSERT_EQ(user.frontForm(), "Copy, Create or Merge KTR Database");
  }

  ScratchFolder elsewhere;
};

TEST_F(DatabaseCopying, ANewDatabaseIsMadeInThePickedFoldersKtrData) {
  openCopyDialog();
  EXPECT_EQ(user.text("source"), textOfPath(desk.files().dataDirectory()));
  // The source is filled in on opening but the target is not, so this first try is refused.
  user.press(Key::F4);
  EXPECT_THAT(user.answer("Create New Database"),
              HasSubstr("You must select both an Existing and New Location!"));

  user.press(Key::F3);
  user.choosePath(elsewhere.path());
  const fs::path target = elsewhere / "KTR" / "Data";
  EXPECT_EQ(user.text("target"), textOfPath(target) + "/");
  user.shot("database_copying");
  user.press(Key::F4);
  EXPECT_THAT(user.answer("Create KTR Database", Answer::Yes), HasSubstr("To a new KTR Database in:"));
  user.answer("Remote Data", Answer::No);
  EXPECT_THAT(user.answer("Create New Database"), HasSubstr("New KTR Database created successfully!"));
  EXPECT_TRUE(Table::exists(target / kes::table.name));
  // The new database has the order table but none of the sample's orders.
  EXPECT_EQ(Table::open(target / kxqtm::table.name).rows().count(), 0);

  // The target just created is still set and holds no orders, which is why the counts must be
  // equal after merging everything.
  user.clickLabel("Copy only Quote or Work Order records into a KTR Database at a Different Location");
  user.press(Key::F4);
  ASSERT_EQ(user.frontForm(), "Merge Order Records");
  EXPECT_FALSE(user.seesCloseBox());
  user.click("  Everything");
  user.shot("order_merge");
  user.click("Merge");
  user.answer("Merge Order Data", Answer::Yes);
  EXPECT_EQ(user.answer("Merge Order Data"), "Merge comleted successfully");
  EXPECT_EQ(user.frontForm(), "Copy, Create or Merge KTR Database");
  EXPECT_EQ(Table::open(target / kxqtm::table.name).rows().count(),
            desk.files().open(kxqtm::table).rows().count());
  user.stop();
}

TEST_F(DatabaseCopying, APickedTargetIsPutInKtrDataUnlessItLiesThereAlready) {
  openCopyDialog();
  // The first folder gets KTR/Data added. The other two stay as picked: the path is compared
  // without regard to case, may go deeper, and KTR/Database counts because it begins with
  // KTR/Data.
  const std::pair<fs::path, std::string> cases[] = {
      {elsewhere / "Backup", textOfPath(elsewhere / "Backup" / "KTR" / "Data") + "/"},
      {elsewhere / "X" / "ktr" / "data" / "Old", textOfPath(elsewhere / "X" / "ktr" / "data" / "Old") + "/"},
      {elsewhere / "X" / "KTR" / "Database", textOfPath(elsewhere / "X" / "KTR" / "Database") + "/"},
  };
  for (const auto& [picked, shown] : cases) {
    fs::create_directories(picked);
    user.press(Key::F3);
    EXPECT_THAT(user.chooserTexts(), testing::IsSupersetOf({"New Database Location",
                                                            "Set the Location for the \"New\" Database."}));
    user.choosePath(picked);
    EXPECT_EQ(user.text("target"), shown);
  }
  user.press(Key::F2);
  EXPECT_THAT(user.chooserTexts(),
              testing::IsSupersetOf(
                  {"Existing Database Location", "Set the Location for the \"Existing\" Database."}));
  user.choosePath(std::nullopt);
  EXPECT_EQ(user.text("source"), "") << "a cancelled picker empties the source";
  user.press(Key::F4);
  EXPECT_THAT(user.answer("Create New Database"), HasSubstr("You must select both"));
  user.stop();
}

TEST_F(DatabaseCopying, CopyingAllDataWaitsForTheKeyCode) {
  openCopyDialog();
  // The click has no effect and the choice stays at 2 until three double clicks on the background
  // have brought up the Key Code prompt and the code is given.
  user.clickLabel("Copy an Entire Existing KTR Database to a New Location");
  EXPECT_EQ(user.the<forms::RadioGroup>("job").choice(), 2);
  user.clickBackground(forms::Click::Double);
  user.clickBackground(forms::Click::Double);
  user.clickBackground(forms::Click::Double);
  giveKeyCode();
  user.clickLabel("Copy an Entire Existing KTR Database to a New Location");
  EXPECT_EQ(user.the<forms::RadioGroup>("job").choice(), 1);
  // F12 closes the dialog and goes back to the form that the Help button belongs to.
  user.press(Key::F12);
  user.click("Help");
  ASSERT_EQ(user.frontForm(), "Database Definitions");
  user.shot("database_help");
  user.press(Key::Escape);
  EXPECT_EQ(user.frontForm(), "Primary Database Location & Maintenance");
  user.stop();
}

// The dialog takes the whole Key Code, in any letter case, and nothing that merely begins with it.
TEST_F(DatabaseCopying, CopyingAllDataStaysLockedForACodeThatOnlyBeginsWithTheKeyCode) {
  openCopyDialog();
  const auto askForTheCode = [&] {
    for (int click = 0; click < 3; ++click) user.clickBackground(forms::Click::Double);
  };
  askForTheCode();
  // A longer code with the right beginning must leave the choice at 2.
  giveKeyCode(std::string(kSampleKeyCode) + "9");
  user.clickLabel("Copy an Entire Existing KTR Database to a New Location");
  EXPECT_EQ(user.the<forms::RadioGroup>("job").choice(), 2);

  askForTheCode();
  // Blanks around the code make no difference either.
  giveKeyCode("  SASHLOCK7 ");
  user.clickLabel("Copy an Entire Existing KTR Database to a New Location");
  EXPECT_EQ(user.the<forms::RadioGroup>("job").choice(), 1);
  user.stop();
}

}  // namespace
}  // namespace rvde
