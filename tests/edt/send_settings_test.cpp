/*
 * Stores the EDT send method with its two delays, then reads them back both from the kes record
 * and from the values in force in the session's database. Storing Manual leaves the delays alone,
 * and a failed write leaves the method as it was.
 */
#include "edt/send_settings.h"

#include <gtest/gtest.h>

#include "schema/kes.h"
#include "session/counters.h"
#include "session/database.h"
#include "support/failing_writes.h"
#include "support/workstation.h"

namespace rvde {
namespace {

TEST(EdtSendSettings, FtpStoresItsDelaysAndTheOthersKeepThem) {
  Workstation desk;
  ASSERT_TRUE(storeEdtSendMethod(desk.session, EdtSendMethod::Ftp, {3, 100}));
  EXPECT_EQ(desk.session.database().gvl_space, 3);
  // The session's value is a thousand times the kilobytes given: 100 becomes 100000, while the
  // record keeps 100.
  EXPECT_EQ(desk.session.database().grv_space, 100000);
  // The 1 and 50 differ from the stored 3 and 100, so delays written by mistake would show.
  ASSERT_TRUE(storeEdtSendMethod(desk.session, EdtSendMethod::Manual, {1, 50}));
  const Row settings = kesRow(openKes(desk.session));
  EXPECT_EQ(settings[kes::fcompmeth], "manual");
  EXPECT_EQ(settings[kes::fvl_space], "3");
  EXPECT_EQ(settings[kes::frv_space], "100");
  EXPECT_EQ(edtSendMethod(desk.session), EdtSendMethod::Manual);
  EXPECT_EQ(edtDelays(desk.session).kilobytes, 100);
}

TEST(EdtSendSettings, TheDelaysOfferTheWaitInForceAndAcceptingThemStoresItUnchanged) {
  Workstation desk;
  // The wait is set on the session and not through the record, so edtDelays has to take 1.5 from
  // the value in force.
  desk.session.database().gvl_space = Decimal(1.5);
  const EdtDelays loaded = edtDelays(desk.session);
  EXPECT_EQ(loaded.seconds, Decimal(1.5)) << "a wait of a second and a half is not offered as two";
  ASSERT_TRUE(storeEdtSendMethod(desk.session, EdtSendMethod::Ftp, loaded));
  EXPECT_EQ(kesRow(openKes(desk.session))[kes::fvl_space], "1.5");
  EXPECT_EQ(desk.session.database().gvl_space, Decimal(1.5));
}

TEST(EdtSendSettings, ARecordThatCannotBeWrittenIsToldWithoutAnIcon) {
  Workstation desk;
  {
    // Writes to kes fail only while this object lives; the inner block ends it before the results
    // are read.
    const FailingWrites failing({.file = "kes"});
    EXPECT_FALSE(storeEdtSendMethod(desk.session, EdtSendMethod::Email, {1, 50}));
  }
  ASSERT_EQ(desk.prompts.messages.size(), 1u);
  EXPECT_EQ(desk.prompts.messages[0].title, "EDT File Selection");
  EXPECT_EQ(
      desk.prompts.messages[0].text,
      "Was unable to update the EDT File subsmission delay settings\r\rPlease try again, and if the problem "
      "persists contact the Quellmont Window Company.");
  EXPECT_EQ(desk.prompts.messages[0].icon, Icon::None);
  EXPECT_EQ(edtSendMethod(desk.session), EdtSendMethod::Ftp) << "the method in force stays";
}

}  // namespace
}  // namespace rvde
