// The dealer portal letting a plant's push down: refusing the change with a server error, or showing a
// certificate that does not verify. The save goes on, as the push is only told of in the log, but the log
// must say that the portal lacks the change, and it never holds the portal's login.

#include <gmock/gmock.h>

#include <optional>

#include "dealers/portal_push.h"
#include "platform/net/net_log.h"
#include "platform/os/files.h"
#include "schema/kxdlr.h"
#include "session/settings_password.h"
#include "support/peer_process.h"
#include "support/project_folders.h"
#include "support/secret_search.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view kPassword = "Bay-Portal-Key-5";

struct BadPortalCase {
  std::string name;
  std::string check;
  std::string writes;
  bool trusted;
  std::string logged;  // a line the log must hold, or empty where the push logs nothing of its own
  int requests;

  friend void PrintTo(const BadPortalCase& given, std::ostream* out) { *out << given.name; }
};

class BadPortal : public testing::TestWithParam<BadPortalCase> {
 protected:
  ScratchFolder folder;
  ScratchFolder otherAuthority;
  TestCertificate certificate = makeTestCertificate(folder.path());
  Workstation desk{sample::Kind::Plant};
  std::optional<PeerProcess> portal;

  void SetUp() override {
    const BadPortalCase& given = GetParam();
    portal.emplace("portal_server.py",
                   std::vector<std::string>{folder.path().string(), certificate.certificate.string(),
                                            certificate.key.string(), "60", given.check, given.writes});
    Settings& settings = desk.session.settings();
    settings.set(gportaladdress.key, "https://127.0.0.1:" + std::to_string(portal->port()) + "/rest/ws?");
    settings.set(gportaluser.key, "plantpush");
    settings.set(gportalpassword.key, passwordAsSetting(settings, kPassword));
    const std::filesystem::path authority =
        given.trusted ? certificate.certificate : makeTestCertificate(otherAuthority.path()).certificate;
    settings.set(gportalcafile.key, authority.string());
  }

  int requestsHeard() const { return static_cast<int>(filesIn(folder.path(), "*.txt").size()); }
};

TEST_P(BadPortal, TheLogSaysWhatFailedAndHoldsNoSecret) {
  Row dealer(desk.session.table(kxdlr::table).layout());
  dealer.set(kxdlr::fdealerno, "ABC");
  sws_post_dealer_updates(desk.session, dealer);

  if (!GetParam().logged.empty()) {
    EXPECT_THAT(desk.prompts.logLines, Contains(HasSubstr(GetParam().logged)));
  }
  EXPECT_TRUE(desk.prompts.messages.empty());
  EXPECT_EQ(requestsHeard(), GetParam().requests);
  const std::string basic = base64("plantpush:" + std::string(kPassword));
  for (const std::string& secret : {std::string(kPassword), basic}) {
    EXPECT_THAT(placesHolding(secret, desk.prompts, desk.files().root()), IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(DealerPush, BadPortal,
                         testing::Values(BadPortalCase{"AnUpdateAnswered500", "200", "500", true, "", 2},
                                         BadPortalCase{"ACreationAnswered500", "404", "500", true, "", 2},
                                         BadPortalCase{"ACertificateThatDoesNotVerify", "200", "200", false,
                                                       "could not be trusted", 0}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rvde
