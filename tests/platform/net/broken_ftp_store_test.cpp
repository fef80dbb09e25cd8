// Stores that an FTP server breaks off: by hanging up in the middle of the file, or by running out of room.
// The store fails with the server and the step named, and the server keeps nothing of the file.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/net/ftp_client.h"
#include "platform/net/net_error.h"
#include "platform/os/files.h"
#include "support/peer_process.h"
#include "support/project_folders.h"

namespace rvde {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST(BrokenFtpStore, FailsNamingTheStepAndLeavesNothingOnTheServer) {
  ScratchFolder local;
  // Large enough that the server breaks off while the file is still on its way.
  writeFile(local / "order.txt", std::string(200000, 'x'));
  for (const char* option : {"--drop-after", "--disk-full"}) {
    SCOPED_TRACE(option);
    ScratchFolder root;
    PeerProcess server("ftp_server.py", {root.path().string(), "plant", "Frame-9", "30", option, "1000"});
    FtpSession ftp({.host = "127.0.0.1",
                    .port = server.port(),
                    .user = "plant",
                    .password = "Frame-9",
                    .security = Security::None,
                    .limits = {.connectSeconds = 5, .totalSeconds = 10}});
    for (TransferMode mode : {TransferMode::Binary, TransferMode::Text}) {
      try {
        ftp.put(local / "order.txt", "order.txt", mode);
        ADD_FAILURE() << "stored";
      } catch (const NetError& error) {
        EXPECT_THAT(error.what(), HasSubstr("127.0.0.1:" + std::to_string(server.port()) +
                                            " failed while storing \"order.txt\" ("));
      }
      EXPECT_THAT(filesIn(root.path(), "*"), IsEmpty());
    }
  }
}

}  // namespace
}  // namespace rvde
