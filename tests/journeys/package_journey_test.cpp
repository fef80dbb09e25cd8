#include "journeys/line_form_journey.h"
#include "option_controls/line_workspace.h"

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
  const std::vector<std::vector<std::string>> entered = {packaged(first), packaged(second)};

  user.press(Key::F5);
  user.press(Key::F12);
  ASSERT_TRUE(user.hasEnded());

  Workstation other = desk.another();
  OpenOrder& reopened = other.openOrder(OrderKind::Quote, order.number());
  user.start([&] { runLineForm(reopened); });
  user.pickRow("Lines", 1);
  user.pickRow("Lines", 0);
  const std::vector<Row> lines = linesByItemNumber(reopened);
  EXPECT_EQ(packaged(lines.at(0)), entered[0]);
  EXPECT_EQ(packaged(lines.at(1)), entered[1]);
  user.closeWindow();
}

}  // namespace
}  // namespace rvde
