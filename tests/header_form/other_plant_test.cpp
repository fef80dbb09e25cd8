/*
 * Tests openAtOtherPlant on a plant desk whose sibling folder holds a program and a version file.
 * The version text completes the program's file name, and the desk's recorded calls and messages
 * show whether it was started or refused.
 */
#include "header_form/other_plant.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/os/files.h"
#include "session/database.h"
#include "session/login.h"
#include "support/workstation.h"

namespace rvde::header_form {
namespace {

class OtherPlant : public testing::Test {
 protected:
  OtherPlant() {
    desk.session.database().gplantcode = "VLM";
    desk.session.login().gpassword = "SUPER";
    desk.session.login().gdealerno = "DEMO ";
    writeFile(sibling / "rvde1236.exe", "#!/bin/sh\ncat > input.txt\n");
  }

  void version(std::string_view text) { writeFile(makeFolder(sibling / "Versions") / "rvde.txt", text); }

  // Must be declared before sibling, whose initializer asks it for the root folder.
  Workstation desk{sample::Kind::Plant};
  const std::filesystem::path sibling = desk.files().root() / "ZIRUZ";
};

TEST_F(OtherPlant, StartsTheInstalledProgramWithThePasswordOnItsInputOnly) {
  version("1236\r\n");
  // The blanks around the order number and the login's dealer number are gone from the arguments.
  openAtOtherPlant(desk.session, " 4711");
  ASSERT_EQ(desk.programs.calls.size(), 1U);
  const ProgramCall& call = desk.programs.calls[0];
  EXPECT_EQ(call.program, sibling / "rvde1236.exe");
  EXPECT_THAT(call.arguments, testing::ElementsAre("4711", "PLANT", "SUPER", "", "DEMO"));
  EXPECT_EQ(call.input, "SUPER\n");
  EXPECT_EQ(call.workingFolder, sibling);
}

TEST_F(OtherPlant, AVersionThatIsNoNumberStartsNothing) {
  for (const char* text : {"12;36", "", "1237"}) {
    version(text);
    openAtOtherPlant(desk.session, "4711");
  }
  EXPECT_TRUE(desk.programs.calls.empty());
  ASSERT_EQ(desk.prompts.messages.size(), 3U);
  EXPECT_THAT(desk.prompts.messages[0].text, testing::StartsWith("Cannot start the other plant's program: "));
  EXPECT_THAT(desk.prompts.messages[2].text, testing::EndsWith("rvde1237.exe"));

  // For this plant code nothing happens at all, not even a message.
  desk.session.database().gplantcode = "ABC";
  openAtOtherPlant(desk.session, "4711");
  EXPECT_EQ(desk.prompts.messages.size(), 3U);
}

}  // namespace
}  // namespace rvde::header_form
