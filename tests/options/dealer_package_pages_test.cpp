#include <gmock/gmock.h>

#include "geometry/size_chain.h"
#include "option_controls/entry_controls.h"
#include "packages/package_entitlement.h"
#include "packages/package_posting.h"
#include "schema/option_tables.h"
#include "schema/order_fields.h"
#include "session/current_line.h"
#include "session/settings.h"
#include "support/option_desk.h"

namespace rvde {
namespace {

/// A dealer's package chosen from the package list, and its page built again later.
class DealerPackagePages : public testing::Test {
 protected:
  DealerPackagePages() { desk.form.entries().add(std::string(entry::kPackage), packageList); }

  void offer(std::string_view package) {
    desk.changeReference(rvoptpack::table).append().set(rvoptpack::fpackcode, package);
  }

  /// A window of two lites, one of which opens.
  Row enter(std::string_view model) {
    Row line = desk.addLine(desk.order, {std::string(model), 48, 36});
    line.setBlank(fpackname);
    line.set(fglass, 2);
    line.set(foperate, 1);
    desk.form.setLine(line);
    determinepackageentitlement(desk.order, line);
    whatsavailable(desk.form);
    return line;
  }

  OptionDesk desk;
};

TEST_F(DealerPackagePages, GlorandsXv2FixesTheGlassAndTheFoamComesBackOnEveryBuild) {
  desk.session.settings().set("gxvpackagedealers", "GLORAND");
  desk.order.header().set(fdealerno, "GLORAND");
  offer("XV2");
  Row line = enter("3121");
  desk.pick(entry::kPackage, "XV2");

  EXPECT_EQ(line[fpackname], "XV2");
  EXPECT_TRUE(line[fppackage]);
  EXPECT_TRUE(line[fargon]);
  EXPECT_EQ(line[fmfstiff], "S");
  EXPECT_EQ(line[flowe], "366N");
  EXPECT_EQ(line[fglassty1], "CL");
  EXPECT_EQ(line[fglassty2], "CL");
  EXPECT_EQ(line[fgloa1], 0.75);
  EXPECT_EQ(line[fgloa2], 0.75);
  EXPECT_EQ(line[fglstr], "30");
  // The posting gives an operable window of two lites one cam lock, so the page's fill by size finds it set.
  EXPECT_EQ(line[flcktyp], "CM1");
  EXPECT_EQ(line[flckclr], "CO");
  EXPECT_EQ(line[fscreensiz], "H");
  // The posting blanks the foam, and the page then writes its own.
  EXPECT_EQ(line[ffoam], "M");

  desk.pick("optFfoam", "T");
  EXPECT_EQ(line[ffoam], "T");
  desk.show(desk.addLine(desk.order, {"3121", 36, 24}));
  desk.show(line);
  EXPECT_EQ(line[ffoam], "M");
}

TEST_F(DealerPackagePages, AnXvPostingGivesTheScreenOfItsPackage) {
  desk.session.settings().set("gxvpackagedealers", "GLORAND");
  desk.order.header().set(fdealerno, "GLORAND");
  desk.order.currentLine().ginitialpackageselection = true;
  for (const auto& [package, screen] : {std::pair{"XV1", "R"}, {"XV2", "V"}, {"XV3", "V"}}) {
    Row line = enter("3121");
    line.set(flcktyp, "CM2");
    postspecialglasspackage(desk.order, line, std::string(package) + "_PACKAGE");
    EXPECT_EQ(line[fscreen], screen) << package;
    EXPECT_EQ(line[flcktyp], package == std::string("XV1") ? "CM1" : "CM2") << package;
  }
  // A 3000 slider's own list has no full screen, and puts its regular one in place of the posted "V".
  Row line = enter("3121");
  line.set(fpackname, "XV2");
  line.set(fppackage, true);
  desk.show(line);
  EXPECT_EQ(line[fscreen], "R");
}

TEST_F(DealerPackagePages, NorthluxBestPostsItsTierOnAFourThousandDirectSet) {
  desk.order.header().set(fdealerno, "NORTHLUX");
  Row posted = enter("4310");
  desk.order.currentLine().ginitialpackageselection = true;
  postspecialglasspackage(desk.order, posted, "BEST_PACKAGE");

  EXPECT_EQ(posted[fpackname], "BEST");
  EXPECT_EQ(posted[ffoam], "M");
  EXPECT_EQ(posted[fig_lites], 0);
  EXPECT_EQ(posted[flowe], "366N");
  EXPECT_EQ(posted[fglassty1], "CL");
  EXPECT_EQ(posted[fgldesc1], "CLEAR");
  EXPECT_EQ(posted[fglassty2], "CL");
  EXPECT_EQ(posted[fgldesc2], "CLEAR");
  EXPECT_EQ(posted[fgloa1], 0.75);
  EXPECT_EQ(posted[fgloa2], 0.75);
  EXPECT_EQ(posted[fglstr], "22");
  EXPECT_EQ(posted[fglovride1], "TS");
  EXPECT_EQ(posted[fglovride2], "TS");
  EXPECT_TRUE(posted[fargon]);
  EXPECT_EQ(posted[fvstop], "T");
  EXPECT_EQ(posted[fscreen], "L");
  EXPECT_EQ(posted[fscreensiz], "H");
  EXPECT_EQ(posted[flcktyp], "AT1");
}

TEST_F(DealerPackagePages, NorthluxBestPageKeepsItsTierAndAfterwardsOnlyConfirmsTheCode) {
  desk.order.header().set(fdealerno, "NORTHLUX");
  // The list never offers BEST to a line that does not carry it already, so the line comes with it.
  Row line = enter("4310");
  line.set(fpackname, "BEST");
  line.set(fppackage, true);
  sizeUnit(desk.session, desk.order.header(), line);
  desk.order.currentLine().ginitialpackageselection = true;
  desk.show(line);

  EXPECT_EQ(line[fpackname], "BEST");
  EXPECT_EQ(line[ffoam], "M");
  EXPECT_EQ(line[flowe], "366N");
  EXPECT_EQ(line[fglassty1], "CL");
  EXPECT_EQ(line[fglassty2], "CL");
  // The package glazes 3/4, and the page's panes then make it the 7/8 that a 4000 direct-set is glazed with.
  EXPECT_EQ(line[fgloa1], 0.875);
  EXPECT_EQ(line[fglstr], "22");
  EXPECT_EQ(line[fglovride1], "TS");
  EXPECT_EQ(line[fglovride2], "TS");
  EXPECT_TRUE(line[fargon]);
  EXPECT_FALSE(line[fkargon]);
  EXPECT_FALSE(line[fubrace]);
  EXPECT_EQ(line[fvstop], "T");
  EXPECT_EQ(line[fscreen], "L");
  EXPECT_EQ(line[fscreensiz], "H");
  EXPECT_EQ(line[flcktyp], "AT1");

  // A later build posts BEST again, and the dealer's program then writes nothing but the code.
  EXPECT_FALSE(desk.order.currentLine().ginitialpackageselection);
  line.set(fvstop, "F");
  line.set(fpackname, "best");
  desk.show(line);
  EXPECT_EQ(line[fpackname], "BEST");
  EXPECT_EQ(line[fvstop], "F");
}

}  // namespace
}  // namespace rvde
