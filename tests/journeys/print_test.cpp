#include <gmock/gmock.h>

#include "documents/ui/print_dialog.h"
#include "documents/ui/print_run.h"
#include "journeys/line_form_journey.h"
#include "orders/recalculation.h"
#include "platform/os/files.h"
#include "ratings/weighted_ratings.h"
#include "schema/order_fields.h"
#include "session/installation.h"
#include "session/login.h"
#include "session/order_output.h"
#include "session/preferences.h"
#include "support/pdf_text.h"
#include "support/project_folders.h"

namespace rvde {
namespace {

using forms::Key;
using testing::HasSubstr;

constexpr std::string_view kHardCopy = "Print a \"Hard Copy\" before saving file.";

class PrintJourney : public LineFormJourney {
 protected:
  explicit PrintJourney(sample::Kind kind = sample::Kind::Dealer, OrderKind orderKind = OrderKind::Quote)
      : LineFormJourney(kind, orderKind) {
    Row header = order.header();
    header.set(fjobname, "Lake House");
    header.set(fjobaddr1, "12 Shore Road");
    header.set(fpono, "7741");
    header.set(fsalesman, "Dana Whitlow");
    header.set(fterms, "Net 30");
    header.set(ftaxrate1, 6.5);
    header.set(fsubtotal, true);
    header.set(fwomnotes, "Deliver to the garage. Call an hour ahead.");
    for (const char* model : {"3121", "3221", "3010", "3121", "3221", "3010"}) {
      desk.addLine(order, {model, 48, 48, 2}).set(flocation, "Living room");
    }
    EXPECT_TRUE(validatecalcs(order).succeeded);
  }

  void startPrinting() {
    user.start([this] { printOrder(order); });
  }

  bool tempIsEmpty() const {
    const std::filesystem::path temp = desk.session.installation().gtempdir;
    return filesIn(temp).empty() && foldersIn(temp).empty();
  }
};

class PlantPrintJourney : public PrintJourney {
 protected:
  PlantPrintJourney() : PrintJourney(sample::Kind::Plant, OrderKind::WorkOrder) {}
};

TEST_F(PrintJourney, ADealerPreviewsAQuoteFromTheLineForm) {
  order.state().ginputaction = InputAction::View;
  open();
  user.press(Key::F8);
  EXPECT_EQ(user.frontForm(), "Print Quote 1000");
  EXPECT_FALSE(user.has("Print Pack Slip - ( Delivery Notes and No Pricing )"));
  EXPECT_FALSE(user.has("Send Acknowledgement"));
  user.press(Key::Down);
  user.shot("print_dialog");
  user.press(Key::F8);

  user.shot("print_preview");
  EXPECT_EQ(user.focused(), "Next");
  user.press(Key::PageDown);
  EXPECT_TRUE(user.sees("Page 2 of 2"));
  EXPECT_EQ(user.focused(), "Previous");
  user.press(Key::Enter);
  EXPECT_TRUE(user.sees("Page 1 of 2"));
  EXPECT_EQ(user.focused(), "Next");
  user.press(Key::F12);
  EXPECT_TRUE(user.has("Lines"));
  EXPECT_TRUE(tempIsEmpty());
}

TEST_F(PrintJourney, APdfIsSavedAndOpenedEvenWhenThePaperCopyFails) {
  const ScratchFolder folder;
  desk.prompts.chosenPath = folder.path();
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

  ASSERT_THAT(desk.programs.documents, testing::ElementsAre(folder / "DEMO_QT_1000_7741_Lake-House.pdf",
                                                            folder / "DEMO_QT_1000_7741_Lake-House(1).pdf"));
  EXPECT_EQ(occurrencesOf("U-Value 0.", pdfText(desk.programs.documents[0])), 7);
  EXPECT_EQ(occurrencesOf("U-Value 0.", pdfText(desk.programs.documents[1])), 1);
  EXPECT_FALSE(desk.session.preferences().gprintavenfrc);
  copyFile(desk.programs.documents[0], makeFolder(programFolder().parent_path() / "shots") / "quote.pdf");
}

TEST_F(PrintJourney, APdfThatCannotBeSavedIsReportedAndNotOpened) {
  const ScratchFolder folder;
  writeFile(folder / "taken", "");
  desk.prompts.chosenPath = folder / "taken";
  startPrinting();
  user.click("PDF File");
  user.check(kHardCopy, false);
  user.press(Key::F8);
  user.answer("The PDF file was not saved.");
  EXPECT_TRUE(user.hasEnded());
  EXPECT_TRUE(desk.programs.documents.empty());
  EXPECT_TRUE(tempIsEmpty());
}

TEST_F(PrintJourney, WithoutACalculatorEnterOnPrintLeadsBackToTheModel) {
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
  user.press(forms::ctrl('A'));
  user.press(Key::Delete);
  user.press(Key::F8);
  user.answer("You must enter an Email Address");
  EXPECT_EQ(user.focused(), "Send To Email Address");
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
  EXPECT_TRUE(desk.session.preferences().gprinttotalonly);
  EXPECT_TRUE(tempIsEmpty());

  startPrinting();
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
  EXPECT_EQ(
      user.answer("Email Results"),
      "Attempt to Email Quote 1000 was unsuccessful.\r\rbuyer@lake.example\r\rCc: office@harbor.example\r"
      "Please try again later. If the problem continues please contact your Email Administrator.\r");
  EXPECT_TRUE(user.hasEnded());
  EXPECT_TRUE(tempIsEmpty());
}

TEST_F(PlantPrintJourney, SendingAnAcknowledgementNeedsAMailClientAndAYes) {
  PrintChoice choice;
  user.start([&] { choice = comprtrptsetup02(order); });
  EXPECT_FALSE(user.has("Print Total & Taxes only"));
  user.check("Print Pack Slip - ( Delivery Notes and No Pricing )");
  EXPECT_FALSE(user.canUse("Do not print amounts"));
  user.shot("print_dialog_plant");
  user.check("Print Pack Slip - ( Delivery Notes and No Pricing )", false);
  user.click("Send Acknowledgement");
  user.answer("Email Client");

  desk.session.login().mail.gemclient = "THUNDER";
  user.click("Send Acknowledgement");
  user.answer("Is this what you want do?", Answer::No);
  order.header().set(ffaxdoc, true);
  user.click("Send Acknowledgement");
  user.answer("already been completed", Answer::Yes);
  EXPECT_EQ(choice.lprintdest, PrintDestination::SendAcknowledgement);
  EXPECT_FALSE(choice.answers.ldonotprintamounts);
}

TEST_F(PlantPrintJourney, AnAcknowledgementIsMadeUnaskedAndWithoutTheScreenCharge) {
  order.header().set(fspecscrn, "D");
  order.header().set(fdefscramt, 25);
  order.lines().first()->set(fscreen, "S");
  const std::string text = pdfText(comprintorder(order, PrintAction::Acknowledgement).value().pdf);
  EXPECT_THAT(text, HasSubstr("within this Order Acknowledgement"));
  EXPECT_THAT(text, testing::Not(HasSubstr("Defer Screen")));
}

TEST_F(PrintJourney, TheWeightedDetailIsPreviewedOnceUnitsAreRated) {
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
