/*
 * Sends requests with sendHttps() to a local HTTPS server process and checks both the answer and
 * what the server wrote down of the request. The fixture makes a certificate, starts the server
 * with it and gives the same certificate to the client as caFile, which is what lets the two
 * connect. The server keeps the first request in 1.txt, so the tests read that file back, or check
 * that it is missing where nothing may have been sent.
 */
#include "platform/net/https_client.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/net/net_error.h"
#include "platform/os/files.h"
#include "support/peer_process.h"
#include "support/project_folders.h"

namespace rvde {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The order of the members counts: the certificate is written into folder, and the server is
// started with the paths of both.
struct WebServiceFixture : ::testing::Test {
  ScratchFolder folder;
  TestCertificate certificate = makeTestCertificate(folder.path());
  PeerProcess server{
      "https_server.py",
      {folder.path().string(), certificate.certificate.string(), certificate.key.string(), "60"}};
  std::vector<std::string> log;

  std::string url(std::string_view path) const {
    return "https://127.0.0.1:" + std::to_string(server.port()) + std::string(path);
  }

  // The first test sends this secret in a header and in the body as well, and no log line may show
  // it from either place.
  HttpsOptions options() const {
    return {.caFile = certificate.certificate,
            .limits = {.connectSeconds = 5, .totalSeconds = 10},
            .secrets = {"k3y-Of-The-Portal"}};
  }

  NetLog logger() {
    return [this](std::string_view line) { log.emplace_back(line); };
  }
};

TEST_F(WebServiceFixture, PostsTheBodyAndAnswersTheStatus) {
  const HttpsRequest request{.url = url("/dealers"),
                             .body = R"({"key":"k3y-Of-The-Portal","dealer":"ASHMEDOW  "})",
                             .headers = {{"Authorization", "Bearer k3y-Of-The-Portal"}}};
  const HttpsResponse response = sendHttps(request, options(), logger());
  EXPECT_TRUE(response.succeeded());
  EXPECT_EQ(response.body, R"({"received": 1})");
  const std::string stored = readFile(folder / "1.txt");
  // The request named neither a method nor a content type, so this line and the next check the
  // defaults, POST and application/json.
  EXPECT_THAT(stored, HasSubstr("POST /dealers\n"));
  EXPECT_THAT(stored, HasSubstr("Content-Type: application/json"));
  EXPECT_THAT(stored, HasSubstr(R"("dealer":"ASHMEDOW  ")"));

  // A status of 500 is an answer and not an exception, so a caller that does not ask succeeded()
  // would miss the failure.
  const HttpsResponse failed = sendHttps({.url = url("/dealers/fail"), .body = "{}"}, options(), logger());
  EXPECT_EQ(failed.status, 500);
  EXPECT_FALSE(failed.succeeded());
  for (const std::string& line : log) EXPECT_THAT(line, Not(HasSubstr("k3y-Of-The-Portal")));
}

TEST_F(WebServiceFixture, AnAnswerWithoutEndIsGivenUpOnWithTheServiceNamed) {
  try {
    const HttpsResponse response = sendHttps({.url = url("/dealers/endless"), .body = "{}"}, options());
    ADD_FAILURE() << response.body.size() << " bytes";
  } catch (const NetError& error) {
    EXPECT_THAT(error.what(), HasSubstr("The web service 127.0.0.1:" + std::to_string(server.port())));
    // The limit is 16 MiB, 16 * 1024 * 1024 bytes. Going past it throws, so a caller never takes a
    // cut body for a whole one.
    EXPECT_THAT(error.what(), HasSubstr("its answer ran past 16777216 bytes"));
  }
}

TEST_F(WebServiceFixture, RefusesPlainAddressesAndServersItCannotTrust) {
  HttpsOptions untrusted = options();
  // The second certificate gets a folder of its own, which keeps its files apart from those the
  // server uses. The server shows the first certificate while the client accepts only the second.
  std::filesystem::create_directory(folder / "other");
  untrusted.caFile = makeTestCertificate(folder / "other").certificate;
  try {
    (void)sendHttps({.url = url("/dealers")}, untrusted);
    ADD_FAILURE() << "trusted";
  } catch (const NetError& error) {
    EXPECT_EQ(error.kind(), NetError::Kind::Untrusted);
    EXPECT_THAT(error.what(), HasSubstr("The web service 127.0.0.1:" + std::to_string(server.port())));
  }
  const std::string plain = "http://127.0.0.1:" + std::to_string(server.port()) + "/dealers";
  EXPECT_THROW((void)sendHttps({.url = plain}, options()), NetError);
  // Neither the untrusted nor the plain request may have been stored: both have to be turned down
  // before the request is handed over.
  EXPECT_FALSE(std::filesystem::exists(folder / "1.txt"));
}

}  // namespace
}  // namespace rvde

namespace rvde {
namespace {

TEST_F(WebServiceFixture, AnEmptyHeaderLeavesOutTheClientsOwn) {
  const HttpsRequest request{.url = url("/dealers"),
                             .method = "PUT",
                             .contentType = "",
                             .body = std::string(2000, 'x'),
                             .headers = {{"Expect", ""}, {"Accept", ""}, {"Content-Encoding", "identity"}}};
  EXPECT_TRUE(sendHttps(request, options(), logger()).succeeded());
  const std::string stored = readFile(folder / "1.txt");
  EXPECT_THAT(stored, HasSubstr("PUT /dealers\n"));
  EXPECT_THAT(stored, HasSubstr("Content-Encoding: identity"));
  // The first three are missing because the request gave them an empty value, Content-Type through
  // its own field. The last two were not mentioned in the request, so the client must not add them
  // by itself.
  for (const char* header : {"Expect:", "Accept:", "Content-Type:", "User-Agent:", "Accept-Encoding:"}) {
    EXPECT_THAT(stored, Not(HasSubstr(header))) << header;
  }
}

}  // namespace
}  // namespace rvde
