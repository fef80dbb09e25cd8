/*
 * Drives the dealer push against a local HTTPS server and reads what the server heard from the
 * files it leaves in a scratch folder. A push makes two requests: a check whether the dealer
 * exists, and then a PUT or a POST chosen by the answer. The tests hold the exact request lines,
 * headers and body formats, and look through the log for the login. startPortal has to come before
 * the push, as it fills in the address, login and authority file.
 */
#include "dealers/portal_push.h"

#include <gmock/gmock.h>

#include "dealers/account_save.h"
#include "dealers/settings_tables.h"
#include "platform/net/net_log.h"
#include "platform/os/files.h"
#include "schema/kxdlr.h"
#include "session/settings_password.h"
#include "support/peer_process.h"
#include "support/project_folders.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr std::string_view kPassword = "Portal-Pa55word";

// The names in the order in which they are sent. An update's list is the start of a creation's;
// comparing it up to the line end shows that an update sends none of the further members.
std::string memberList(bool create) {
  const std::string common =
      "code,owner,territory,distrib_code,distrib_seq,resale_number,shipper,discount_1000,discount_2000,"
      "discount_3000,discount_4000,discount_5000,discount_6000,discount_6800,discount_igu,terms,plant_code,"
      "number,class,bill_addr1,bill_addr2,bill_city,bill_state,bill_zip,company_name";
  const std::string more =
      ",state_tax_rate,city_tax_rate,other_tax_rate,contact_name,contact_title,emails,phone,screen_handling";
  return common + (create ? more : "");
}

/// A plant whose portal is a real HTTPS server on this machine, which answers its existence check with
/// `check`.
struct PortalPush : testing::Test {
  // May be called again within a test: emplace ends the earlier server object first, and the
  // address is set anew because the port can differ.
  void startPortal(std::string_view check) {
    portal.emplace("portal_server.py",
                   std::vector<std::string>{folder.path().string(), certificate.certificate.string(),
                                            certificate.key.string(), "60", std::string(check)});
    Settings& settings = desk.session.settings();
    settings.set(gportaladdress.key, "https://127.0.0.1:" + std::to_string(portal->port()) + "/rest/ws?");
    settings.set(gportaluser.key, "plantpush");
    settings.set(gportalpassword.key, passwordAsSetting(settings, kPassword));
    settings.set(gportalcafile.key, certificate.certificate.string());
  }

  // Values picked for their formatting: quotes and a backslash to escape, a whole and a broken
  // discount, a short number to pad and a tax rate to round.
  Row dealerABC() const {
    Row dealer(desk.session.table(kxdlr::table).layout());
    dealer.set(kxdlr::fdealerno, "ABC");
    dealer.set(kxdlr::fcompany, "A \"B\" \\ C");
    dealer.set(kxdlr::fqarn1dis, 5.5);
    dealer.set(kxdlr::fqarn6dis, 60);
    dealer.set(kxdlr::fdealercod, 123);
    dealer.set(kxdlr::ftaxrate1, 8.7);
    dealer.set(kxdlr::fspecscrn, "N");
    return dealer;
  }

  // Requests are numbered from 1. One that was not made reads as empty text, so a test can also
  // ask for its absence; body has no such guard and needs a request that did arrive.
  std::string request(int number) const {
    const auto file = folder / (std::to_string(number) + ".txt");
    return std::filesystem::exists(file) ? readFile(file) : "";
  }
  std::string body(int number) const { return readFile(folder / (std::to_string(number) + ".body")); }

  // Basic authentication sends user and password merely in base64, which anyone can turn back, so
  // that form counts as a leak as much as the plain password.
  void expectNoSecretInTheLog() const {
    const std::string basic = base64("plantpush:" + std::string(kPassword));
    for (const std::string& line : desk.prompts.logLines) {
      EXPECT_THAT(line, Not(HasSubstr(kPassword)));
      EXPECT_THAT(line, Not(HasSubstr(basic)));
    }
    // The error table and its memo file are searched as raw bytes, and either may not exist if
    // nothing was logged there.
    for (const char* file : {"rvde_err.dbf", "rvde_err.fpt"}) {
      const auto path = desk.session.gdatadir() / file;
      if (!std::filesystem::exists(path)) continue;
      EXPECT_THAT(readFile(path), Not(HasSubstr(kPassword))) << file;
      EXPECT_THAT(readFile(path), Not(HasSubstr(basic))) << file;
    }
  }

  // The order of the members matters: the certificate is made inside the folder, and the server
  // object, declared later, is destroyed before the folder it writes to.
  ScratchFolder folder;
  TestCertificate certificate = makeTestCertificate(folder.path());
  std::optional<PeerProcess> portal;
  Workstation desk{sample::Kind::Plant};
};

TEST_F(PortalPush, AKnownDealerIsUpdatedWithTheCommonMembersAndTheHeadersOfOld) {
  startPortal("200");
  sws_post_dealer_updates(desk.session, dealerABC());

  // The code goes out at its full width of 12, so ABC is followed by nine encoded blanks, here and
  // in the update's key.
  EXPECT_THAT(request(1), HasSubstr("GET function=checkForDealer&code=ABC%20%20%20%20%20%20%20%20%20\n"));
  EXPECT_THAT(request(1), HasSubstr("Authorization: Basic "));
  EXPECT_THAT(request(1), Not(HasSubstr("Accept:")));
  EXPECT_THAT(request(1), Not(HasSubstr("Content-Type:")));

  const std::string update = request(2);
  EXPECT_THAT(update, HasSubstr("PUT table=dealers&pk=code&pk_value=ABC%20%20%20%20%20%20%20%20%20\n"));
  EXPECT_THAT(update, HasSubstr("Accept: application/jsonrequest\n"));
  EXPECT_THAT(update, HasSubstr("Content-Type: application/jsonrequest\n"));
  EXPECT_THAT(update, HasSubstr("Content-Encoding: identity\n"));
  for (const char* header :
       {"User-Agent", "Accept-Charset", "Accept-Language", "Accept-Encoding", "Expect"}) {
    // Headers that an HTTP client may add of its own accord must stay out of the request.
    EXPECT_THAT(update, Not(HasSubstr(std::string(header) + ":"))) << header;
  }
  EXPECT_THAT(update, HasSubstr("members: " + memberList(false) + "\n"));
  EXPECT_THAT(body(2), HasSubstr(R"("code":"ABC         ")"));
  // The blank after this colon, and its absence in discount_6000 below, are part of the expected
  // text. Discounts carry two decimals, so 5.5 becomes 5.50.
  EXPECT_THAT(body(2), HasSubstr(R"("discount_1000": 5.50,)"));
  EXPECT_THAT(body(2), HasSubstr(R"("discount_6000":60.00,)"));
  EXPECT_THAT(body(2), HasSubstr(R"("number":"       123")"));
  EXPECT_THAT(body(2), HasSubstr(R"("company_name":"A \"B\" \\ C)"));
  // A push ends after the check and the change; there is no third request.
  EXPECT_EQ(request(3), "");
  expectNoSecretInTheLog();
}

TEST_F(PortalPush, AnUnknownDealerIsCreatedWithAllMembers) {
  startPortal("404");
  sws_post_dealer_updates(desk.session, dealerABC());
  EXPECT_THAT(request(2), HasSubstr("POST table=dealers\n"));
  EXPECT_THAT(request(2), HasSubstr("Accept: application/json\n"));
  EXPECT_THAT(request(2), HasSubstr("Content-Type: application/json\n"));
  EXPECT_THAT(request(2), HasSubstr("members: " + memberList(true) + "\n"));
  // Tax rates go out as whole numbers, ten wide: 8.7 is rounded to 9, and a rate that was not set
  // is sent as 0.
  EXPECT_THAT(body(2), HasSubstr(R"("state_tax_rate":         9,"city_tax_rate":         0,)"));
  EXPECT_THAT(body(2), HasSubstr(R"("screen_handling":"N"})"));
}

// A creation needs a clear 404. Refusals, server errors and a dropped connection are all followed
// by an update.
TEST_F(PortalPush, AnyOtherAnswerOrNoneStillGetsTheUpdate) {
  for (const char* check : {"401", "500", "hangup"}) {
    SCOPED_TRACE(check);
    for (int number : {1, 2}) {
      // Without this the files of the round before would satisfy the check below even if nothing
      // was sent.
      std::filesystem::remove(folder / (std::to_string(number) + ".txt"));
    }
    startPortal(check);
    sws_post_dealer_updates(desk.session, dealerABC());
    EXPECT_THAT(request(2), HasSubstr("PUT table=dealers&pk=code"));
  }
}

TEST_F(PortalPush, AnUntrustedPortalHearsNothing) {
  startPortal("404");
  ScratchFolder other;
  // Has to follow startPortal, which names the server's own certificate as the authority. With
  // another one the handshake fails before any request, and so before the login is sent.
  desk.session.settings().set(gportalcafile.key, makeTestCertificate(other.path()).certificate.string());
  sws_post_dealer_updates(desk.session, dealerABC());
  EXPECT_EQ(request(1), "");
  expectNoSecretInTheLog();
}

TEST_F(PortalPush, WithoutAnAddressNothingIsSentAndOneLineLogged) {
  sws_post_dealer_updates(desk.session, dealerABC());
  EXPECT_THAT(desk.prompts.logLines, testing::Contains(HasSubstr("web portal")));
}

// The check gets no answer in time, which must neither hold the save back for good nor undo it.
TEST_F(PortalPush, ASaveCompletesWhenThePortalStalls) {
  startPortal("stall");
  SettingsTables tables(desk.session);
  Row dealer = tables.kxdlr.find(kxdlr::FDEALERNO, "DEMO").value();
  AccountEdit edit = startAccountEdit(dealer, false);
  edit.working.set(kxdlr::fcontact, "NEW CONTACT");
  desk.prompts.answers = {Answer::No};
  EXPECT_TRUE(saveAccount(desk.session, tables, dealer, edit));
  // Reads the table from disk again, so that the changed contact is seen to be stored and not just
  // held in the open row.
  EXPECT_EQ(
      Table::open(desk.session.gdatadir() / "kxdlr").find(kxdlr::FDEALERNO, "DEMO").value()[kxdlr::fcontact],
      "NEW CONTACT");
  EXPECT_THAT(request(2), HasSubstr("PUT table=dealers"));
  expectNoSecretInTheLog();
}

}  // namespace
}  // namespace rvde
