/*
 * Enters lines in the line form, picks packages for them and checks which options the package
 * writes into the stored row and which it leaves alone. The fixture's base opens the form on a
 * quote; enterWindow adds a line and returns its row, pick changes the line in hand, and the test
 * compares the row with what the form shows.
 */
#include "journeys/line_form_journey.h"
#include "option_controls/line_workspace.h"
#include "schema/option_tables.h"

namespace rvde {
namespace {

using forms::Key;

class PackageJourney : public LineFormJourney {
 protected:
  /// What a package decides on a line, and its price.
  static std::vector<std::string> packaged(const Row& line) {
    return {line[fpackname],  line[flowe],   line[fglassty1],     line[fglstr],        line[fscreen],
            line[fscreensiz], line[flcktyp], line[fgloa1].text(), line[fretail].text()};
  }
};

TEST_F(PackageJourney, AChosenPackageSeedsTheNextLineAndViewingChangesNothing) {
  open();
  // The row follows later changes to its line: it reads MR here and QM once another package is
  // picked, without being fetched again.
  const Row first = enterWindow("3121", "48", "36");
  EXPECT_EQ(first[fpackname], "MR");
  EXPECT_EQ(first[flowe], "270N");
  EXPECT_EQ(first[fscreen], "R");
  EXPECT_GT(first[fretail], 0);

  user.pick(entry::kPackage, "366/Neat");
  EXPECT_EQ(first[fpackname], "QM");
  EXPECT_EQ(first[flowe], "366N");
  EXPECT_EQ(first[fscreen], "Y");
  const Row second = enterWindow("3221", "30", "60");
  EXPECT_EQ(second[fpackname], "QM");
  EXPECT_EQ(user.text(entry::kPackage), "366/Neat");
  user.shot("package_qm");
  // The values are copied out as text, since the rows themselves would follow a later change and
  // leave nothing to compare with.
  const std::vector<std::vector<std::string>> entered = {packaged(first), packaged(second)};

  user.press(Key::F5);
  user.press(Key::F12);
  ASSERT_TRUE(user.hasEnded());

  Workstation other = desk.another();
  OpenOrder& reopened = other.openOrder(OrderKind::Quote, order.number());
  user.start([&] { runLineForm(reopened); });
  // Going to the second line and back to the first brings both into view. Should showing a line
  // work out its package anew, the comparison below would find the difference.
  user.pickRow("Lines", 1);
  user.pickRow("Lines", 0);
  const std::vector<Row> lines = linesByItemNumber(reopened);
  EXPECT_EQ(packaged(lines.at(0)), entered[0]);
  EXPECT_EQ(packaged(lines.at(1)), entered[1]);
  user.closeWindow();
}

TEST_F(PackageJourney, OnceThePackageListHasDroppedDownTheArrowsAcrossStayInIt) {
  open();
  enterWindow("3121", "48", "36");
  user.click(entry::kPackage);
  user.press(alt(Key::Down));
  user.press(Key::Escape);
  ASSERT_EQ(user.focused(), entry::kPackage);
  // Left and Right move between the controls only while the list has not dropped down.
  user.press(Key::Right);
  EXPECT_EQ(user.focused(), entry::kPackage);
  user.press(Key::Left);
  EXPECT_EQ(user.focused(), entry::kPackage);
  user.closeWindow();
}

TEST_F(PackageJourney, AFixedGlassPackageOffersOnlyTheLitesOfItsGlass) {
  // The package is added to the reference table before the form opens, so that the form's list can
  // offer it.
  Row offer = desk.changeReference(rvoptpack::table).append();
  offer.set(rvoptpack::fpackcode, "SS1");
  offer.set(rvoptpack::fpackname, "Sound Glass");
  open();
  const Row line = enterWindow("3121", "48", "36");
  user.pick(entry::kPackage, "Sound Glass");
  EXPECT_EQ(packaged(line)[0], "SS1");
  EXPECT_EQ(line[flowe], "SS1");
  EXPECT_EQ(line[fglstr], "22");
  EXPECT_EQ(line[ffoam], "M");
  EXPECT_TRUE(line[fargon]);
  // The package settles the glass and its strength, so those two choices are gone while the glass
  // type can still be chosen.
  EXPECT_TRUE(user.has("optFglassty1"));
  EXPECT_FALSE(user.has("optFlowe"));
  EXPECT_FALSE(user.has("optFglstr"));
  user.shot("package_ss1");
  user.closeWindow();
}

/// The arrangement that the option text of a mull reads, "S" or "O"; "?" when it names none.
std::string shownArrangement(const User& user) {
  const std::string text = user.text("edtOptionText");
  if (text.find("Over/Under Orientation") != std::string::npos) return "O";
  return text.find("Side by Side Orientation") != std::string::npos ? "S" : "?";
}

// A mull entered after a line whose package it takes shows its arrangement from the start, as it is stored,
// and a package chosen later, before or after the units, leaves it as it is.
TEST_F(PackageJourney, APackageLeavesTheArrangementOfAMullAlone) {
  open();
  enterWindow("3121", "48", "36");
  user.pick(entry::kPackage, "366/Neat");
  // The mull takes the package 366/Neat from the line before it. Which arrangement it starts with
  // is not fixed here; the text shown and the stored value just have to agree.
  const Row mull = enterWindow("NMULL", "36", "48 1/2");
  const std::string shown = shownArrangement(user);
  EXPECT_EQ(mull[forient], shown);
  EXPECT_TRUE(user.has("optForient"));

  user.pick(entry::kPackage, "270/Argon");
  EXPECT_EQ(mull[forient], shown);
  EXPECT_EQ(shownArrangement(user), shown);

  // From here the arrangement is an explicit choice, and it is checked in three places: the row,
  // the option and the option text.
  user.pick("optForient", "Side by Side");
  for (const std::string_view package : {"Standard", "366/Neat"}) {
    user.pick(entry::kPackage, package);
    EXPECT_EQ(mull[forient], "S") << package;
    EXPECT_EQ(user.text("optForient"), "Side by Side") << package;
    EXPECT_EQ(shownArrangement(user), "S") << package;
  }
  // With both units filled in, another package is picked, since the mull now has lines of its own
  // that the package could affect.
  user.pick("optFmodelno1", "3221");
  user.pick("optFmodelno2", "3010");
  user.pick(entry::kPackage, "270/Argon");
  EXPECT_EQ(mull[forient], "S");
  EXPECT_EQ(user.text("optForient"), "Side by Side");
  EXPECT_EQ(shownArrangement(user), "S");
  user.shot("mull_package_side_by_side");
}
}  // namespace
}  // namespace rvde
