/*
 * Runs a whole application through a simulated user and checks its prompts, windows, timers and
 * log. The fixture opens one form with one box, and `run` starts an action from that form's F1
 * key. An action that opens a modal window stops there, while the test goes on and plays the user;
 * the rest of the action runs once the window is closed. Results therefore reach the test through
 * captured variables, to be read after the answer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <unistd.h>

#include "platform/os/files.h"
#include "support/another_user.h"
#include "support/project_folders.h"
#include "support/screen_reading.h"
#include "support/user.h"

namespace rvde {
namespace {

using namespace forms;
using testing::HasSubstr;

class Program : public testing::Test {
 protected:
  Program() {
    home.layOut(Fields{{"Text", box}});
    user.open(home);
  }

  // Each call replaces the action on F1. What the action captures by reference must live until its
  // last window is closed, which may be long after this method returns.
  void run(Action action) {
    home.key(Key::F1, std::move(action));
    user.press(Key::F1);
  }

  User user;
  Prompts& prompts = user.prompts();
  Form home{"Home", Placement::Screen};
  TextBox box;
};

TEST_F(Program, ShowsAndLogsAFaultAndKeepsTheEdit) {
  const ScratchFolder folder;
  // There is no log file yet, so the line is kept and written once `setLogFile` names one.
  prompts.log("before the file was known");
  user.application().setLogFile(folder / "errors.log");
  box.onValidate([]() -> bool { throw std::runtime_error("The disk is full."); });
  user.fill("Text", "half");
  user.answer("The disk is full.");
  // A validator that throws does not cost the user the entry: the fault is shown and the box keeps
  // its text.
  EXPECT_EQ(user.text("Text"), "half");
  EXPECT_THAT(readFile(folder / "errors.log"),
              testing::AllOf(HasSubstr("before the"), HasSubstr("disk is full")));
  // The entry is still pending, and now its validator refuses it, so pressing F1 must not start
  // the action.
  box.onValidate([] { return false; });
  run([] { FAIL() << "The entry is still to be validated."; });
}

// The log lies in the installation's folder, where another user may plant a link at its name.
TEST_F(Program, TheLogIsAddedToThroughNoLink) {
  if (!canActAsAnotherUser()) GTEST_SKIP() << "only root can act as another user";
  const ScratchFolder shared;
  const ScratchFolder own;
  openToEveryone(shared.path());
  writePrivateFile(own / "rvde-key", "BAY WINDOW");
  ASSERT_TRUE(plantLink(shared / "rvde.log", own / "rvde-key"));
  user.application().setLogFile(shared / "rvde.log");
  prompts.log("a line for the log");
  // The line has to stay out of the file the link points to, whose text must be unchanged.
  EXPECT_EQ(readFile(own / "rvde-key"), "BAY WINDOW");
}

TEST_F(Program, NestedDialogsBlockWhatIsBehindAndUnwindOnQuit) {
  int activations = 0;
  home.onActivated([&] { ++activations; });
  std::optional<std::string> typed;
  run([&] { typed = prompts.askText("Search", "Find:", "old"); });
  user.type("new");
  user.shot("question");
  // The click falls on a box of the form behind the question, so its handler must not run.
  box.onClick([] { FAIL() << "It lies behind a modal dialog."; });
  user.click(box);
  user.press(Key::Enter);
  // `askText` returns when Enter closes the question, and `typed` is set then. What was typed has
  // replaced the offered "old".
  EXPECT_EQ(typed, "new");

  Form lookup("Lookup", Placement::Screen);
  lookup.closeOnEscape();
  lookup.key(Key::F12, [&] { user.application().quit(); });
  run([&] { lookup.run(); });
  user.closeWindow();
  EXPECT_EQ(user.frontForm(), "Home");
  // `home` was open before the counter was set, and by now both the question and the lookup have
  // closed over it, which together count as one activation.
  EXPECT_EQ(activations, 1);
  // Quitting from the inner form has to end its `run` and the action that called it, and close
  // both forms.
  run([&] { lookup.run(); });
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
  EXPECT_FALSE(lookup.isOpen() || home.isOpen());
}

TEST_F(Program, FormsHandOverToOneAnother) {
  auto viewer = std::make_unique<Form>("Viewer", Placement::OwnWindow);
  viewer->layOut(viewer->body().make<TextBox>().named("Page"));
  viewer->closeOnEscape();
  viewer->onClosed([&] {
    // The form is destroyed inside its own closing handler, so nothing may touch it after the
    // handler has run.
    viewer.reset();
    home.show();
  });
  run([&] {
    // For a moment no form is showing between these two calls, and the program must not take that
    // for its end.
    home.hide();
    viewer->show();
  });
  user.type("Page", "2");
  EXPECT_EQ(user.text("Page"), "2");
  user.closeWindow();
  EXPECT_EQ(viewer, nullptr);
  EXPECT_EQ(user.frontForm(), "Home");
}

TEST_F(Program, MessagesAnswerToKeysAndTime) {
  std::optional<Answer> answer;
  const auto ask = [&](Choices choices, Decimal timeout = 0) {
    // `choices` and `timeout` are copied because `ask` returns while the message is still open,
    // and its parameters are gone by then. `answer` belongs to the test and can be taken by
    // reference.
    run([&, choices, timeout] {
      answer = prompts.show({"Ask", "Sure?", Icon::Question, choices, Answer::No, timeout});
    });
  };
  const std::tuple<Choices, KeyStroke, Answer> cases[] = {
      {Choices::YesNo, Key::Enter, Answer::No},
      {Choices::YesNo, 'y', Answer::Yes},
      {Choices::YesNoCancel, Key::Escape, Answer::Cancel}};
  for (const auto& [choices, key, expected] : cases) {
    ask(choices);
    user.pressInMessage(key);
    EXPECT_EQ(answer, expected);
  }
  ask(Choices::YesNo, 5);
  // Without a Cancel choice Escape does nothing, so the message stays until its time of 5 runs out
  // and then gives the default answer.
  user.pressInMessage(Key::Escape);
  user.wait(4.9);
  EXPECT_TRUE(user.message());
  user.wait(0.1);
  EXPECT_EQ(answer, Answer::No);
}

TEST_F(Program, KeysTypedAheadArriveUnlessDiscarded) {
  run([&] { user.application().typeAhead('a'); });
  EXPECT_EQ(box.text(), "a");
  run([&] {
    user.application().typeAhead(Key::Enter);
    // Without this the waiting Enter would dismiss the message below before the user could read
    // it.
    prompts.discardTypeAhead();
    prompts.tell("Read Me", "This must be seen.");
    prompts.waitWithNotice("Press a key", 0);
  });
  user.answer("Read Me");
  // The b ends the wait for a key and is used up by it, so c is the first letter to reach the box,
  // where it replaces the earlier a.
  user.type("bc");
  EXPECT_EQ(box.text(), "c");

  // However much is pasted ahead, none of it is lost.
  const std::string pasted(500, 'x');
  run([&] {
    box.setText("");
    for (const char key : pasted) user.application().typeAhead(key);
  });
  EXPECT_EQ(box.text(), pasted);
}

TEST_F(Program, TimersAndSocketsWorkBehindOtherForms) {
  int ticks = 0;
  Timer timer;
  timer.every(600, [&] { ++ticks; });
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  char received = 0;
  // The handler takes the byte out of the pipe; left there, it would keep the pipe readable.
  const ReadWatch watch(ends[0], [&] { ASSERT_EQ(read(ends[0], &received, 1), 1); });
  run([&] { prompts.tell("Busy", "Wait."); });
  ASSERT_EQ(write(ends[1], "!", 1), 1);
  user.wait(1900);
  user.answer("Busy");
  // Ticks fall due at 600, 1200 and 1800, all while the message is open.
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(received, '!');
}

TEST_F(Program, ChoosersAnswerOrCancel) {
  const ScratchFolder folder;
  std::optional<std::filesystem::path> path;
  run([&] { path = prompts.chooseFile({"Export", folder.path(), {"pdf"}, true}); });
  user.choosePath(folder / "quote");
  // The chosen name has no extension, so the one asked for is added.
  EXPECT_EQ(path, folder / "quote.pdf");
  run([&] { path = prompts.chooseFolder("Backup", "/"); });
  user.choosePath(folder.path());
  EXPECT_EQ(path, folder.path());
  run([&] { path = prompts.chooseFolder("Backup", "/"); });
  user.choosePath(std::nullopt);
  EXPECT_EQ(path, std::nullopt);
  std::optional<int> colour;
  run([&] { colour = prompts.chooseColour(0); });
  user.chooseColour(Colour{1, 2, 3});
  // The first component goes into the lowest byte: 1 + 2 × 256 + 3 × 65,536.
  EXPECT_EQ(colour, 0x030201);
}

TEST_F(Program, ProgressWindowComesAndGoes) {
  // The window lives as long as this object. It is kept outside the action because `startProgress`
  // does not wait, and the action ends with the window still showing.
  std::unique_ptr<Progress> progress;
  run([&] {
    progress =
        prompts.startProgress("Database Backup", {1, "Backing up current data...", "File progress..."});
    progress->show("Backing up current data...  ( kxmprigosf.dbf )", 3, 12);
  });
  // Each frame lies 6 pixels beyond what it frames on every side.
  for (const char* framed : {"message1", "bar1"}) {
    EXPECT_THAT(marginsInCard(user.control(framed)), testing::ElementsAre(6, 6, 6, 6)) << framed;
  }
  user.shot("progress");
  progress.reset();
  EXPECT_EQ(user.frontForm(), "Home");
}

TEST_F(Program, ProgressWindowHasTwoBarsOrNone) {
  std::unique_ptr<Progress> progress;
  run([&] {
    progress = prompts.startProgress(
        "Order File Transfer",
        {2, "Connecting to the FTP Server...", "File upload...", "File progress...", "Filename..."});
    // Bars are numbered from 1.
    progress->setBar(1, 50);
    progress->setBar(2, Decimal::parse("33.7").value());
    progress->setTag(2, "DEMO-ADMIN-_ABCDEFGHI.txt");
  });
  user.shot("progress_two_bars");
  EXPECT_EQ(user.frontForm(), "Order File Transfer");
  progress.reset();
  run([&] { progress = prompts.startProgress("Nothing", {0, "Never shown", "", "", ""}); });
  // With no bars asked for, no window comes up and the form stays in front.
  EXPECT_EQ(user.frontForm(), "Home");
}

// The user cannot close it, and no other window comes in front of it while the work goes on; it stands in
// the middle of the screen.
TEST_F(Program, ProgressWindowStaysOnTopWithoutAControlBox) {
  std::unique_ptr<Progress> progress;
  run([&] {
    progress = prompts.startProgress("Remote File Download",
                                     {1, "Connecting to the Remote Server...", "File progress...", "", ""});
  });
  ASSERT_EQ(user.frontForm(), "Remote File Download");
  EXPECT_TRUE(user.form().isOnTop());
  EXPECT_TRUE(user.form().isCentredOnScreen());
  EXPECT_FALSE(user.titleBar().controlBox);
  EXPECT_FALSE(user.titleBar().closeBox);
  progress.reset();
}

TEST_F(Program, DriverObjectsToSurprisesAndToClippedCaptions) {
  run([&] { prompts.tell("Surprise", "Not expected."); });
  // A message the test did not expect makes the simulated user throw with the message's text, so
  // it cannot pass unnoticed. It still has to be answered afterwards.
  EXPECT_THAT([&] { user.press(Key::Tab); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("Not expected.")));
  user.answer("Surprise");
  home.layOut(Width{40, "A caption that has no room"});
  // The caption is wider than its 40 pixels. The failure that `shot` reports is the expected
  // result here, and the test would fail without it.
  EXPECT_NONFATAL_FAILURE(user.shot("clipped_on_purpose"), "is clipped");
}

TEST(Application, SaysInOneLineThatThereIsNoDisplay) {
  // In this style the child process starts the test program anew, so it does not inherit the state
  // of an application from an earlier test.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto startOn = [](const char* display) {
    // With these two unset, DISPLAY alone decides. The changes stay in the child process, where
    // `startOn` runs.
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("QT_QPA_PLATFORM");
    setenv("DISPLAY", display, 1);
    try {
      Application application;
    } catch (const NoDisplay& fault) {
      std::fprintf(stderr, "%s\n", fault.what());
      std::exit(EXIT_FAILURE);
    }
  };
  for (const char* display : {"", ":9731"}) {
    // The pattern allows one line and nothing after it. Should the application start after all,
    // `startOn` would return and the check would fail.
    EXPECT_EXIT(startOn(display), testing::ExitedWithCode(EXIT_FAILURE), "^rvde needs a display[^\n]*\n$");
  }
}

}  // namespace
}  // namespace rvde
