#include "session/user_defaults.h"

#include <gtest/gtest.h>

#include "session/preferences.h"
#include "session/session.h"
#include "support/workstation.h"

namespace rvde {
namespace {

// The run starts with the sub-units unset, which reads as false, and a login whose defaults name no
// printsubunits leaves it so: only a memo that says T prints the sub-units of mulls and T-bars.
TEST(UserDefaults, SubUnitsArePrintedOnlyWhereTheUsersDefaultsSaySo) {
  EXPECT_FALSE(Preferences{}.gprintsubunits);

  struct Case {
    std::string_view lines;
    bool printed;
  };
  Workstation desk;
  for (const Case& c : {Case{"", false}, Case{"autodrop=T\rprintpictures=T\r", false},
                        Case{"printsubunits=T\r", true}, Case{"printsubunits=F\r", false}}) {
    desk.session.preferences() = {};
    userdefaults(desk.session, readUserDefaults("[EDITDEFAULTS]\r" + std::string(c.lines) + "[END]\r"));
    EXPECT_EQ(desk.session.preferences().gprintsubunits, c.printed) << c.lines;
  }
}

}  // namespace
}  // namespace rvde
