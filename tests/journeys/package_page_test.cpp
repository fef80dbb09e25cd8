// A package chosen on the line form: its glass is posted, and its page keeps writing what the package fixes.

#include <gmock/gmock.h>

#include "journeys/line_form_journey.h"
#include "option_controls/line_workspace.h"
#include "schema/option_tables.h"
#include "session/settings.h"

namespace rvde {
namespace {

class PackagePageJourney : public LineFormJourney {
 protected:
  PackagePageJourney() {
    desk.session.settings().set("gxvpackagedealers", "GLORAND");
    order.header().set(fdealerno, "GLORAND");
    Row package = desk.changeReference(rvoptpack::table).append();
    package.set(rvoptpack::fpackcode, "XV2");
    package.set(rvoptpack::fpackname, "Advanced");
  }
};

TEST_F(PackagePageJourney, GlorandsXv2GlazesTheSliderAndPutsItsFoamBackOnEveryBuild) {
  open();
  Row line = enterWindow("3121", "48", "36");
  user.pick(entry::kPackage, "Advanced");

  EXPECT_EQ(line[fpackname], "XV2");
  EXPECT_TRUE(line[fargon]);
  EXPECT_EQ(line[fmfstiff], "S");
  EXPECT_EQ(line[flowe], "366N");
  EXPECT_EQ(line[fglassty1], "CL");
  EXPECT_EQ(line[fglassty2], "CL");
  EXPECT_EQ(line[fgloa1], 0.75);
  EXPECT_EQ(line[fglstr], "30");
  EXPECT_EQ(line[flcktyp], "CM1");
  EXPECT_EQ(line[flckclr], "CO");
  // The slider's own screens have no full one, so its list shows its regular screen for the posted "V".
  EXPECT_EQ(line[fscreen], "R");
  EXPECT_EQ(line[fscreensiz], "H");
  EXPECT_EQ(line[ffoam], "M");
  user.shot("package_page_xv2");

  user.pick("optFfoam", "Frame and Sash");
  EXPECT_EQ(line[ffoam], "T");
  enterWindow("3121", "36", "24");
  user.pickRow("Lines", 0);
  EXPECT_EQ(line[ffoam], "M");
  EXPECT_EQ(user.text("optFfoam"), "Main Frame Sides & Head Only");
}

}  // namespace
}  // namespace rvde
