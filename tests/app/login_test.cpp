#include <gtest/gtest.h>

#include "app/login/sign_in.h"
#include "schema/accounts.h"
#include "support/workstation.h"

namespace rvde {
namespace {

TEST(Login, AnAccountIsKnownByItsWholeName) {
  Workstation desk;
  Session& session = desk.session;
  EXPECT_TRUE(validateaccountname(session, " DEMO"));
  EXPECT_FALSE(validateaccountname(session, "DEM"));
  EXPECT_FALSE(validateaccountname(session, "DEMO2"));

  std::vector<Row> logins = session.table(rvaccount::table).rows().toVector();
  for (Row& login : logins) login.set(rvaccount::facctname, "acme ");
  EXPECT_EQ(checkforsingleaccount(session).account, "ACME");
  logins.back().set(rvaccount::facctname, "ACMEWEST");
  EXPECT_EQ(checkforsingleaccount(session).account, "");
}

}  // namespace
}  // namespace rvde
