#include "edt/send_settings.h"

#include <gtest/gtest.h>

#include "schema/kes.h"
#include "session/counters.h"
#include "session/database.h"
#include "support/workstation.h"

namespace rvde {
namespace {

TEST(EdtSendSettings, FtpStoresItsDelaysAndTheOthersKeepThem) {
  Workstation desk;
  ASSERT_TRUE(storeEdtSendMethod(desk.session, EdtSendMethod::Ftp, {3, 100}));
  EXPECT_EQ(desk.session.database().gvl_space, 3);
  EXPECT_EQ(desk.session.database().grv_space, 100000);
  ASSERT_TRUE(storeEdtSendMethod(desk.session, EdtSendMethod::Manual, {1, 50}));
  const Row settings = kesRow(openKes(desk.session));
  EXPECT_EQ(settings[kes::fcompmeth], "manual");
  EXPECT_EQ(settings[kes::fvl_space], "3");
  EXPECT_EQ(settings[kes::frv_space], "100");
  EXPECT_EQ(edtSendMethod(desk.session), EdtSendMethod::Manual);
  EXPECT_EQ(edtDelays(desk.session).kilobytes, 100);
}

}  // namespace
}  // namespace rvde
