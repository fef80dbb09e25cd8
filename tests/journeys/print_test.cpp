/*
 * Drives the printing of an order as a user would, from the print dialog to the preview, a saved
 * PDF, a mail and a real print queue. The fixtures fill one order of six lines; a test then starts
 * the printing, works the dialog through `user`, and reads the outcome from the documents the
 * workstation recorded, the preferences and the temporary folder. A path or printer that the
 * printing will ask for is put in `desk.prompts` before the step that needs it. Pages are judged
 * by the text read from the PDF, and in the queue test also by comparing where the ink lies.
 */
#include <gmock/gmock.h>
#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "documents/ui/print_dialog.h"
#include "documents/ui/print_run.h"
#include "journeys/line_form_journey.h"
#include "orders/recalculation.h"
#include "platform/os/files.h"
#include "platform/os/programs.h"
#include "ratings/weighted_ratings.h"
#include "schema/order_fields.h"
#include "session/installation.h"
#include "session/login.h"
#include "session/order_output.h"
#include "session/preferences.h"
#include "session/user_defaults.h"
#include "support/pdf_text.h"
#include "support/peer_process.h"
#include "support/project_folders.h"

namespace rvde {
namespace {

using forms::Key;
using testing::HasSubstr;

// The box starts ticked, so a test that wants the PDF alone has to untick it, or a paper copy is
// tried first.
constexpr std::string_view kHardCopy = "Print a \"Hard Copy\" before saving file.";

// The order has to stay long enough for two pages: the preview test expects "Page 2 of 2" and the
// queue test compares two pages.
class PrintJourney : public LineFormJourney {
 protected:
  explicit PrintJourney(sample::Kind kind = sample::Kind::Dealer, OrderKind orderKind = OrderKind::Quote)
      : LineFormJourney(kind, orderKind) {
    Row header = order.header();
    header.set(fjobname, "Lake House");
    // The order number 7741 below and the job name go into the proposed PDF name,
    // DEMO_QT_1000_7741_Lake-House, where the blank of the job name becomes a hyphen.
    header.set(fjobaddr1, "12 Shore Road");
    header.set(fpono, "7741");
    header.set(fsalesman, "Dana Whitlow");
    header.set(fterms, "Net 30");
    header.set(ftaxrate1, 6.5);
    header.set(fsubtotal, true);
    header.set(fwomnotes, "Deliver to the garage. Call an hour ahead.");
    // Six lines also fix the count of ratings in the PDF test: six U-values and one weighted
    // average make the 7 it looks for.
    for (const char* model : {"3121", "3221", "3010", "3121", "3221", "3010"}) {
      desk.addLine(order, {model, 48, 48, 2}).set(flocation, "Living room");
    }
    // The order is calculated before a test prints it. A failure here marks the test as failed but
    // does not stop it, since this is an EXPECT.
    EXPECT_TRUE(validatecalcs(order).succeeded);
  }

  // The printing waits on the dialog while the test goes on, so a test can press keys after this
  // call. It can be called again once the earlier printing has ended.
  void startPrinting() {
    user.start([this] { printOrder(order); });
  }

  // Folders are looked at as well as files, so an empty working folder left behind also counts as
  // a leftover.
  bool tempIsEmpty() const {
    const std::filesystem::path temp = desk.session.installation().gtempdir;
    return filesIn(temp).empty() && foldersIn(temp).empty();
  }
};

// The same job as a plant's work order. Its dialog differs from the dealer's: it offers the
// acknowledgement and the pack slip, and has no box for total and taxes.
class PlantPrintJourney : public PrintJourney {
 protected:
  PlantPrintJourney() : PrintJourney(sample::Kind::Plant, OrderKind::WorkOrder) {}
};

TEST_F(PrintJourney, ADealerPreviewsAQuoteFromTheLineForm) {
  // The order is opened for viewing, so printing is reached without taking the order in hand for
  // editing.
  order.state().ginputaction = InputAction::View;
  open();
  user.press(Key::F8);
  EXPECT_EQ(user.frontForm(), "Print Quote 1000");
  EXPECT_FALSE(user.has("Print Pack Slip - ( Delivery Notes and No Pricing )"));
  EXPECT_FALSE(user.has("Send Acknowledgement"));
  // The destinations begin with Printer, then Screen. One step down chooses Screen, so the F8 that
  // follows opens the preview and prints nothing.
  user.press(Key::Down);
  user.shot("print_dialog");
  user.press(Key::F8);

  user.shot("print_preview");
  EXPECT_EQ(user.focused(), "Next");
  user.press(Key::PageDown);
  EXPECT_TRUE(user.sees("Page 2 of 2"));
  // The focus moves to the button that can still turn a page: Previous on the last page, Next on
  // the first. That is why Enter alone leads back to page 1.
  EXPECT_EQ(user.focused(), "Previous");
  user.press(Key::Enter);
  EXPECT_TRUE(user.sees("Page 1 of 2"));
  EXPECT_EQ(user.focused(), "Next");
  // Closing the preview has to lead back to the line form, with nothing of the preview left in the
  // temporary folder.
  user.press(Key::F12);
  EXPECT_TRUE(user.has("Lines"));
  EXPECT_TRUE(tempIsEmpty());
}

// The box starts from the user's own setting. A user whose defaults say nothing of sub-units does not print
// them, so the box starts ticked and the units print only in their line's text. Unticked, each unit prints
// on a row of its own.
TEST_F(PrintJourney, TheSubUnitBoxStartsFromTheUsersSettingAndThePdfFollowsIt) {
  // Two units of 36 by 60 fill the mull of 72 by 60. The checks look for the second unit, the
  // 3010, because its number shows that the units were counted within their mull.
  Row mull = desk.addLine(order, {"N7MULL", 72, 60});
  mull.set(forient, "S");
  desk.addUnit(order, mull, {"3221", 36, 60});
  desk.addUnit(order, mull, {"3010", 36, 60});
  const ScratchFolder folder;
  desk.prompts.chosenPath = folder.path();
  constexpr std::string_view kNoSubUnits =
      " Do not print \"Sub-Unit\" information on Mull, T-Bar & Bay/Bow models";

  struct Case {
    std::string_view memo;
    bool ticked;
  };
  for (const Case& c : {Case{"", true}, Case{"printsubunits=T\r", false}, Case{"printsubunits=F\r", true}}) {
    // The preferences are cleared in each round, so a setting read in the round before cannot
    // decide this one.
    desk.session.preferences() = {};
    userdefaults(desk.session, readUserDefaults("[EDITDEFAULTS]\r" + std::string(c.memo) + "[END]\r"));
    startPrinting();
    user.click("PDF File");
    EXPECT_EQ(user.the<forms::CheckBox>(kNoSubUnits).isChecked(), c.ticked) << c.memo;
    // Without the paper copy the round needs no printer and ends with the PDF alone.
    user.check(kHardCopy, false);
    user.press(Key::F8);
    // Stops here if the dialog is still open, because the next line takes the newest document as
    // the one this round made.
    ASSERT_TRUE(user.hasEnded());
    const std::string printed = pdfPictureText(desk.programs.documents.back());
    // The two spellings tell the two layouts apart: "Unit 2: 3010" is a unit's own row, "UNIT #2:"
    // stands in the text of the line. With printsubunits=T the box is unticked, so the first must
    // be found and the second must not.
    EXPECT_EQ(printed.find("Unit 2: 3010") != std::string::npos, !c.ticked) << c.memo << printed;
    EXPECT_EQ(printed.find("UNIT #2:") != std::string::npos, c.ticked) << c.memo << printed;
  }
}

TEST_F(PrintJourney, APdfIsSavedAndOpenedEvenWhenThePaperCopyFails) {
  const ScratchFolder folder;
  desk.prompts.chosenPath = folder.path();
  // The hard copy stays ticked in this first run, so the printer is tried and fails. The first
  // file in the list below shows that the PDF was made all the same.
  desk.prompts.chosenPrinter = "Unplugged";
  startPrinting();
  user.click("PDF File");
  EXPECT_EQ(user.text("Save as \"PDF\" named"), "DEMO_QT_1000_7741_Lake-House");
  user.press(Key::F8);
  user.answer("Could not open the Printer Driver.");

  startPrinting();
  user.click("PDF File");
  user.check(kHardCopy, false);
  user.check("Print only NFRC Weighted Ave.");
  user.press(Key::F8);

  // Both runs propose the same name. The second finds it taken and adds (1), so the first file is
  // not overwritten.
  ASSERT_THAT(desk.programs.documents, testing::ElementsAre(folder / "DEMO_QT_1000_7741_Lake-House.pdf",
                                                            folder / "DEMO_QT_1000_7741_Lake-House(1).pdf"));
  // The full quote shows 7 values, one for each of the six lines and the weighted average. With
  // the average box ticked, that one value is left.
  EXPECT_EQ(occurrencesOf("U-Value 0.", pdfPictureText(desk.programs.documents[0])), 7);
  EXPECT_EQ(occurrencesOf("U-Value 0.", pdfPictureText(desk.programs.documents[1])), 1);
  // The box ticked for one printing must not become the user's setting.
  EXPECT_FALSE(desk.session.preferences().gprintavenfrc);
  // The quote is copied to the shots folder beside the program's own folder, where it can be
  // looked at after the run.
  copyFile(desk.programs.documents[0], makeFolder(programFolder().parent_path() / "shots") / "quote.pdf");
}

/// Where the PDF printer puts the pages of this user's jobs, as its own settings say.
std::filesystem::path printedPagesFolder() {
  const passwd* user = getpwuid(getuid());
  // This default stands when the settings file cannot be opened or has no "Out " line, since the
  // loop then changes nothing.
  std::string folder = "${HOME}/PDF";
  std::ifstream settings("/etc/cups/cups-pdf.conf");
  for (std::string line; std::getline(settings, line);) {
    // Only a line that begins with "Out " counts, so a commented "#Out" is passed over. If there
    // are several, the last one holds.
    if (line.starts_with("Out ")) folder = trim(line.substr(4));
  }
  // The placeholders are filled in from the account's own record, whether they came from the
  // settings or from the default above.
  folder = replaceAll(folder, "${HOME}", user->pw_dir);
  return replaceAll(folder, "${USER}", user->pw_name);
}

std::vector<std::filesystem::path> pdfFilesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> found;
  // The printer may not have made its folder yet. That counts as no files, so a caller can keep
  // asking.
  if (!std::filesystem::is_directory(folder)) return found;
  for (const std::filesystem::path& file : filesIn(folder)) {
    if (file.extension() == ".pdf") found.push_back(file);
  }
  return found;
}

/// The PDF file of job `job` in `folder`, once it is whole: the printer writes it in place, so its size must
/// stand still.
std::optional<std::filesystem::path> awaitPrintedPages(const std::filesystem::path& folder, int job) {
  using namespace std::chrono_literals;
  // The "job_" in front keeps numbers apart: job 31 looks for "job_31.pdf", which does not match a
  // file ending in "job_631.pdf".
  const std::string ending = "job_" + std::to_string(job) + ".pdf";
  // A steady clock is used, so a change of the system time neither shortens nor stretches the 60
  // seconds.
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  std::optional<std::filesystem::path> growing;
  std::uintmax_t size = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(500ms);
    // A file is taken when its size equals that of the round before. Found in round 1, it is
    // measured in round 2 and can be returned in round 3 at the earliest. An empty file never
    // passes, because the size must be above 0.
    if (growing && std::filesystem::file_size(*growing) == size && size > 0) return growing;
    if (growing) size = std::filesystem::file_size(*growing);
    for (const std::filesystem::path& file : pdfFilesIn(folder)) {
      // The first match is kept, so the sizes compared belong to the same file.
      if (!growing && file.filename().string().ends_with(ending)) growing = file;
    }
  }
  // Nothing came in time, or the file was still growing. The caller decides whether that is a
  // failure.
  return std::nullopt;
}

/// Per page: the squares with ink on either page, and those with ink on one of them only.
std::vector<std::pair<int, int>> comparePages(const std::filesystem::path& first,
                                              const std::filesystem::path& second) {
  const ScratchFolder folder;
  // The comparison is made by a Python script, which gets the two PDF files and the path of the
  // text file to write its counts to.
  const StartResult read =
      SystemPrograms().run({"/usr/bin/python3",
                            {(sourceFolder() / "tests/support/readers/compare_pages.py").string(),
                             first.string(), second.string(), (folder / "pages.txt").string()}});
  // An ASSERT cannot be used in a function that returns a value, so a failed start is noted here
  // and the caller's check of the page count stops the test.
  EXPECT_TRUE(read) << read.problem;
  std::vector<std::pair<int, int>> pages;
  for (const std::string& line : split(readFile(folder / "pages.txt"), '\n')) {
    int inked = 0;
    int differing = 0;
    // A line counts when both numbers are read, so the empty piece after the last line break is
    // skipped. "inked 640 differing 12" gives the pair 640 and 12.
    if (std::sscanf(line.c_str(), "inked %d differing %d", &inked, &differing) == 2) {
      pages.emplace_back(inked, differing);
    }
  }
  return pages;
}

TEST_F(PrintJourney, AQuoteSentToThePrinterComesOutOfARealPrintQueue) {
  const ScratchFolder spool;
  // Held in an optional so that it can be started inside the try block and still live to the end
  // of the test. Being declared after `spool`, it is destroyed before it.
  std::optional<PeerProcess> server;
  try {
    server.emplace("print_server.py", std::vector<std::string>{spool.path().string(), "Proofs", "120"});
  } catch (const std::runtime_error&) {
    // A machine that cannot run the print server skips the test and does not fail it.
    GTEST_SKIP() << "No print server could be started here (cupsd with the cups-pdf printer).";
  }
  // CUPS clients take their server from this variable, so it has to be set before the printing
  // starts. Otherwise the job would go to the machine's usual server.
  setenv("CUPS_SERVER", ("127.0.0.1:" + std::to_string(server->port())).c_str(), 1);
  const std::filesystem::path pages = printedPagesFolder();

  // A PDF file with a hard copy before it: the same pages go to the queue and to the file.
  const ScratchFolder saved;
  desk.prompts.chosenPath = saved.path();
  // This is the queue name that was given to the server above; the two must stay the same.
  desk.prompts.chosenPrinter = "Proofs";
  startPrinting();
  user.click("PDF File");
  user.check(kHardCopy, true);
  user.press(Key::F8);
  EXPECT_TRUE(user.hasEnded());
  ASSERT_EQ(desk.programs.documents.size(), 1u);
  const std::filesystem::path exported = desk.programs.documents[0];

  // The server numbers its first job after its port.
  const std::optional<std::filesystem::path> printed = awaitPrintedPages(pages, server->port());
  // Under another user than root a missing page is a reason to skip. As root the same result is a
  // failure, reported with the server's log.
  if (!printed && getuid() != 0) {
    GTEST_SKIP() << "The print queue took the job, but only root may run the cups-pdf printer.";
  }
  ASSERT_TRUE(printed) << "The job did not come out of the print queue:\n"
                       << readFile(spool / "logs" / "error_log");
  // The printer's PostScript step keeps how the type looks, not which letters it shows, so the printed
  // pages are held against the exported ones, whose text is read.
  EXPECT_THAT(pdfPictureText(exported), HasSubstr("Lake House"));
  const std::vector<std::pair<int, int>> compared = comparePages(exported, *printed);
  ASSERT_EQ(compared.size(), 2u) << readFile(spool / "logs" / "error_log");
  for (const auto& [inked, differing] : compared) {
    // Guards the next check: on nearly blank pages there would be too little ink to compare.
    EXPECT_GT(inked, 300);
    // Fewer than a fifth of the inked squares may differ. With 1000 inked squares, 199 differing
    // pass and 200 fail.
    EXPECT_LT(differing * 5, inked) << "the printed page does not look like the exported one";
  }
  // The printed file lies in the user's own PDF folder and not in a folder of this test, so it is
  // removed here.
  std::filesystem::remove(*printed);
}

TEST_F(PrintJourney, APdfThatCannotBeSavedIsReportedAndNotOpened) {
  const ScratchFolder folder;
  // A plain file stands where the folder should be, so no PDF can be created beneath it.
  writeFile(folder / "taken", "");
  desk.prompts.chosenPath = folder / "taken";
  startPrinting();
  user.click("PDF File");
  user.check(kHardCopy, false);
  user.press(Key::F8);
  user.answer("The PDF file was not saved.");
  EXPECT_TRUE(user.hasEnded());
  // A file that was not saved must not be handed to the viewer, and the attempt must leave nothing
  // in the temporary folder.
  EXPECT_TRUE(desk.programs.documents.empty());
  EXPECT_TRUE(tempIsEmpty());
}

TEST_F(PrintJourney, WithoutACalculatorEnterOnPrintLeadsBackToTheModel) {
  // With this authority and quotes only, the form has no calculator, and Enter on Print moves on
  // to the model number without opening the dialog.
  desk.session.login().gauthority = "STAFF";
  desk.session.login().gquotesonly = true;
  order.state().ginputaction = InputAction::View;
  open();
  user.press(forms::shift(Key::Tab));
  ASSERT_THAT(user.focused(), HasSubstr("Print"));
  user.press(Key::Enter);
  EXPECT_EQ(user.focused(), "txtFmodelno");
}

TEST_F(PrintJourney, WebMailNeedsAnAddressAndCancelPrintsNothing) {
  // Printing the total only holds the amounts box, and unticking it frees that box, which then
  // shows as ticked.
  desk.session.preferences().gprinttotalonly = true;
  startPrinting();
  EXPECT_FALSE(user.canUse("Do not print amounts"));
  user.check("Print Total & Taxes only", false);
  EXPECT_TRUE(user.canUse("Do not print amounts"));
  EXPECT_EQ(user.text("Do not print amounts"), "Y");

  user.click("Export");
  user.shot("print_export");
  user.click("Web Mail");
  user.type("Email Body", "See you soon.");
  user.click("Send To Email Address");
  // The address is emptied by hand, so that F8 meets an empty field whatever the dialog proposed.
  user.press(forms::ctrl('A'));
  user.press(Key::Delete);
  user.press(Key::F8);
  user.answer("You must enter an Email Address");
  EXPECT_EQ(user.focused(), "Send To Email Address");
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
  // The box was unticked in the dialog, but a cancelled dialog leaves the stored preference as it
  // was.
  EXPECT_TRUE(desk.session.preferences().gprinttotalonly);
  EXPECT_TRUE(tempIsEmpty());

  startPrinting();
  // The mail text, unlike the box, outlives the cancel and is offered again the next time.
  EXPECT_THAT(user.text("Email Body"), HasSubstr("See you soon."));
}

TEST_F(PrintJourney, AMailThatDidNotGoSaysToWhomAndLeavesNoPdf) {
  desk.session.login().mail.gccemail = "office@harbor.example";
  startPrinting();
  user.click("Web Mail");
  user.fill("Send To Email Address", "buyer@lake.example");
  user.press(Key::F8);
  // The user has no mail account, so the server step fails.
  EXPECT_THAT(user.answer("Email Unsuccessful"),
              ::testing::HasSubstr("Could not connect to the Email Server."));
  // The failure is told in two boxes: the cause first, then this summary with the recipient and
  // the copy address from the login.
  EXPECT_EQ(
      user.answer("Email Results"),
      "Attempt to Email Quote 1000 was unsuccessful.\r\rbuyer@lake.example\r\rCc: office@harbor.example\r"
      "Please try again later. If the problem continues please contact your Email Administrator.");
  EXPECT_TRUE(user.hasEnded());
  EXPECT_TRUE(tempIsEmpty());
}

TEST_F(PlantPrintJourney, TheDestinationDialogStaysOnTop) {
  user.start([&] { static_cast<void>(comprtrptsetup02(order)); });
  EXPECT_TRUE(user.form().isOnTop());
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(PlantPrintJourney, TheOptionBoxesCarryTheCaptionsWithTheirLeadingBlank) {
  user.start([&] { static_cast<void>(comprtrptsetup02(order)); });
  // Other tests find these boxes without the leading blank, so finding one does not prove its
  // caption. The caption itself is compared for that reason.
  for (const char* caption : {" Do not print notes.", " Do not print amounts", " Do not print NFRC values",
                              " Print only NFRC Weighted Ave.",
                              " Do not print \"Sub-Unit\" information on Mull, T-Bar & Bay/Bow models",
                              " Print Pack Slip - ( Delivery Notes and No Pricing )"}) {
    EXPECT_EQ(user.the<forms::CheckBox>(caption).caption(), caption);
  }
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(PlantPrintJourney, SendingAnAcknowledgementNeedsAMailClientAndAYes) {
  // Declared before the dialog starts, because the dialog's answer is written into it when it
  // closes. It is read after the last question has been answered.
  PrintChoice choice;
  user.start([&] { choice = comprtrptsetup02(order); });
  EXPECT_EQ(user.frontForm(), "VELMORA  Print Work Order " + order.number());
  EXPECT_EQ(user.the<forms::Button>("[F12]   .Cancel").caption(), "[F12]   .Cancel");
  EXPECT_FALSE(user.has("Print Total & Taxes only"));
  user.check("Print Pack Slip - ( Delivery Notes and No Pricing )");
  // The pack slip has no pricing, so ticking it holds the amounts box.
  EXPECT_FALSE(user.canUse("Do not print amounts"));
  user.shot("print_dialog_plant");
  // Another destination frees the box under the slip; only the total and average boxes hold theirs again.
  user.click("Screen");
  EXPECT_TRUE(user.canUse("Do not print amounts"));
  EXPECT_TRUE(user.the<forms::CheckBox>("Do not print amounts").isChecked());
  user.check("Print only NFRC Weighted Ave.");
  user.click("PDF File");
  EXPECT_FALSE(user.canUse("Do not print NFRC values"));
  user.check("Print Pack Slip - ( Delivery Notes and No Pricing )", false);
  user.click("Send Acknowledgement");
  user.answer("Email Client");

  // The client is set while the dialog is open, and the next click already goes by it.
  desk.session.login().mail.gemclient = "THUNDER";
  user.click("Send Acknowledgement");
  // A No leaves the dialog open, so the destination can be clicked again. Once `ffaxdoc` is set,
  // the question says that it was already done.
  user.answer("Is this what you want do?", Answer::No);
  order.header().set(ffaxdoc, true);
  user.click("Send Acknowledgement");
  user.answer("already been completed", Answer::Yes);
  EXPECT_EQ(choice.lprintdest, PrintDestination::SendAcknowledgement);
  // The slip had ticked the amounts box. Since the slip was unticked again, the answer must not
  // carry that tick.
  EXPECT_FALSE(choice.answers.ldonotprintamounts);
}

TEST_F(PlantPrintJourney, AnAcknowledgementIsMadeUnaskedAndWithoutTheScreenCharge) {
  // These fields give the order a deferred screen charge, so the check that "Defer Screen" is
  // absent has something to leave out.
  order.header().set(fspecscrn, "D");
  order.header().set(fdefscramt, 25);
  order.lines().first()->set(fscreen, "S");
  // Both `value()` calls throw when there is no result, so a document that was not made ends the
  // test here.
  const auto pdfOf = [this](const std::optional<DocumentResult>& made) {
    return makeDocumentPdf(order.session(), made.value()).value();
  };
  const std::filesystem::path first = pdfOf(comprintorder(order, PrintAction::Acknowledgement));
  const std::string text = pdfPictureText(first);
  EXPECT_THAT(text, HasSubstr("within this Order Acknowledgement"));
  EXPECT_THAT(text, testing::Not(HasSubstr("Defer Screen")));

  // One left behind by an earlier run keeps its name; the new one takes the first free one.
  const std::filesystem::path second = pdfOf(comprintorder(order, PrintAction::Acknowledgement));
  EXPECT_TRUE(std::filesystem::exists(first));
  EXPECT_EQ(second.parent_path(), first.parent_path());
  EXPECT_EQ(second.stem().string(), first.stem().string() + "(1)");
}

TEST_F(PrintJourney, TheWeightedDetailIsPreviewedOnceUnitsAreRated) {
  // The same call is run twice. Before the order is rated it ends at once without a preview; after
  // `weightednfrc` it shows its page.
  const auto preview = [this] { weightednfrcdetail(order, DetailOutput::PreviewOnly); };
  user.start(preview);
  EXPECT_TRUE(user.hasEnded());
  weightednfrc(order);
  user.start(preview);
  EXPECT_TRUE(user.sees("Page 1 of 1"));
  user.shot("weighted_detail");
}

}  // namespace
}  // namespace rvde
namespace rvde {
namespace {

// The dialog's own keys: from the first option box and from the first export kind, Shift+Tab, Left and Up
// lead back to the chosen destination; from OK under Export, Shift+Tab, Left and Up lead to the chosen kind.
TEST_F(PrintJourney, TheDialogsKeysLeadBackToTheDestinationAndToTheExportKind) {
  constexpr std::string_view kFirstKind =
      "Thumb Drive or other remote data location (can be on the local computer)";
  startPrinting();
  ASSERT_EQ(user.focused(), "Destination");
  for (const Key back : {Key::Left, Key::Up}) {
    user.press(Key::Tab);
    ASSERT_EQ(user.focused(), "Do not print notes.");
    user.press(back);
    EXPECT_EQ(user.focused(), "Destination") << "from the first option box";
    // Left and Up must move the focus alone. Inside the group the same keys could change the
    // choice, so the destination is checked too.
    EXPECT_EQ(user.text("Destination"), "Printer");
    // If the check above failed, this brings the focus back, so the next key is still tried from
    // the right place.
    if (user.focused() != "Destination") user.press(forms::shift(Key::Tab));
  }

  // Alt+X chooses Export, which puts the export kinds between the destination and OK.
  user.press(forms::alt('X'));
  for (const Key back : {Key::Left, Key::Up}) {
    user.press(Key::Tab);
    ASSERT_EQ(user.focused(), "Export kind");
    user.press(back);
    EXPECT_EQ(user.focused(), "Destination") << "from the first export kind";
    EXPECT_EQ(user.text("Destination"), "Export");
    EXPECT_EQ(user.text("Export kind"), kFirstKind);
    if (user.focused() != "Destination") user.press(forms::shift(Key::Tab));
  }

  for (const Key back : {Key::Left, Key::Up}) {
    // From the destination, the first Tab reaches the export kind and the second reaches OK.
    user.press(Key::Tab);
    user.press(Key::Tab);
    ASSERT_EQ(user.focused(), "OK");
    user.press(back);
    EXPECT_EQ(user.focused(), "Export kind") << "from OK under Export";
    if (user.focused() != "Export kind") user.press(forms::shift(Key::Tab));
    user.press(forms::shift(Key::Tab));
    ASSERT_EQ(user.focused(), "Destination");
  }
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
}

}  // namespace
}  // namespace rvde

namespace rvde {
namespace {

// Each destination shows its icon from the installation's Images folder, and the Email Client that of the
// mail client set up, in any letter case; an icon that is not there, and a client of NONE, show none.
TEST_F(PrintJourney, TheDestinationsShowTheIconsOfTheInstallationAndOfTheMailClient) {
  const std::filesystem::path images = makeFolder(desk.session.installation().gkesdir / "Images");
  // No screen.ico is written, so the Screen destination shows what happens when an icon is
  // missing.
  for (const char* icon : {"printer.ico", "pdf_icon.ico", "flash-disk.ico", "emailbox.ico", "outlook.ico"})
    writeFile(images / icon, "icon");
  struct Case {
    const char* client;
    const char* icon;
  };
  // " Outlook" finds outlook.ico in spite of its blank and capital letter. THUNDERBIRD is a client
  // whose icon is not in the folder.
  for (const Case& c :
       {Case{" Outlook", "outlook.ico"}, Case{"THUNDERBIRD", ""}, Case{"NONE", ""}, Case{"", ""}}) {
    desk.session.login().mail.gemclient = c.client;
    startPrinting();
    // The options belong to the open dialog, so they are read before F12 closes it.
    const auto& options = user.the<forms::RadioGroup>("Destination").options();
    ASSERT_EQ(options.size(), 6u);
    EXPECT_EQ(options[0].picture, images / "printer.ico");
    EXPECT_TRUE(options[1].picture.empty()) << "no screen.ico in the folder";
    EXPECT_EQ(options[2].picture, images / "pdf_icon.ico");
    EXPECT_EQ(options[3].picture, images / "flash-disk.ico");
    EXPECT_EQ(options[4].picture, images / "emailbox.ico");
    EXPECT_EQ(options[5].picture, *c.icon ? images / c.icon : std::filesystem::path()) << c.client;
    user.press(Key::F12);
    ASSERT_TRUE(user.hasEnded());
  }
}

}  // namespace
}  // namespace rvde
