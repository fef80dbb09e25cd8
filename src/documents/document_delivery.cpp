#include "documents/document_delivery.h"

#include <fmt/core.h>

#include "documents/document_texts.h"
#include "documents/mail_transport.h"
#include "platform/base/on_leaving.h"
#include "platform/base/prompts.h"
#include "platform/os/files.h"
#include "platform/os/programs.h"
#include "platform/reports/page_images.h"
#include "session/database.h"
#include "session/file_utilities.h"
#include "session/installation.h"
#include "session/login.h"
#include "session/open_order.h"
#include "session/order_output.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;
using Marker = DocumentResult::Marker;

fs::path pdfIn(const fs::path& folder, const std::string& stem) {
  return folder / pathOfText(stem + ".pdf");
}

/// The name the user typed, trimmed.
// Mends: a typed name with a slash or ".." would put the PDF in another folder than the one chosen, and an
// empty one would name a file ".pdf" with no name of its own; such a name is made safe, an empty one takes
// the order's usual name.
std::string chosenStem(const OpenOrder& order) {
  const std::string typed = trim(order.output().gorderfilename);
  const std::string stem = isPlainFileName(typed) ? typed : comvalidatename(typed, BlanksBecome::Hyphens);
  return stem.empty() ? orderFileStem(order) : stem;
}

fs::path imageIn(const fs::path& folder, const std::string& stem) {
  return folder / pathOfText(stem + ".tif");
}

/// Tells that the PDF is not there, and answers nothing.
// Mends: a document that was not written would be opened, mailed or sent as if it had been.
std::optional<fs::path> notSaved(Prompts& prompts, const FileError& error) {
  prompts.tell("PDF File", fmt::format("The PDF file was not saved.\r\r{}", error.what()), Icon::Stop);
  return std::nullopt;
}

/// `chooseImage` may answer nothing, and may itself fail to make its folder. The notice stays up for the
/// conversion that follows.
std::optional<DocumentResult> save(const OpenOrder& order, const reports::Report& report, Marker marker,
                                   const std::function<std::optional<fs::path>()>& chooseImage) {
  Prompts& prompts = order.session().prompts();
  try {
    const std::optional<fs::path> image = chooseImage();
    if (!image) return std::nullopt;
    if (marker == Marker::PrintPdf) prompts.notice("Creating Report File...");
    reports::savePageImages(report, *image);
    prompts.notice("Converting Report Data to \"PDF\" format...");
    return DocumentResult{*image, marker};
  } catch (const FileError& error) {
    prompts.clearNotice();
    notSaved(prompts, error);
    return std::nullopt;
  }
}

std::optional<DocumentResult> saveInTemp(const OpenOrder& order, const reports::Report& report, Marker marker,
                                         const std::string& stem) {
  return save(order, report, marker,
              [&] { return imageIn(makeFolder(order.session().installation().gtempdir), stem); });
}

void openPdf(const Session& session, const fs::path& pdf) {
  static_cast<void>(session.programs().openDocument(pdf));
}

std::string mailOutcome(const OpenOrder& order, bool sent) {
  const OrderOutput& mail = order.output();
  const std::string document = properCase(order.gdoctype()) + " " + order.number();
  std::string copies;
  if (!isBlank(mail.gsessioncc)) copies += "\rCc: " + mail.gsessioncc;
  if (!isBlank(mail.gsessionbc)) copies += "\rBc: " + mail.gsessionbc;
  if (sent) {
    return fmt::format("{} for Dealer {} was successfully emailed to:\r\r{}{}", document,
                       upper(order.dealerNumber()), mail.gsessionemailaddress, copies);
  }
  // Settles: the two descriptions of this message differ; the order form's, whose [F8] sends it, holds: the
  // address, one empty line, a line for each copy and the advice on a line of its own.
  std::string copyLines;
  if (!isBlank(mail.gsessioncc)) copyLines += "Cc: " + mail.gsessioncc + "\r";
  if (!isBlank(mail.gsessionbc)) copyLines += "Bc: " + mail.gsessionbc + "\r";
  return fmt::format(
      "Attempt to Email {} was unsuccessful.\r\r{}\r\r{}"
      "Please try again later. If the problem continues please contact your Email Administrator.",
      document, mail.gsessionemailaddress, copyLines);
}

/// Without a To address nothing is sent and nothing said, and the document stays where it was written.
void mailPdf(const OpenOrder& order, const fs::path& pdf) {
  const OrderOutput& mail = order.output();
  if (isBlank(mail.gsessionemailaddress)) return;
  const bool sent = mailssl(order.session(), {.to = mail.gsessionemailaddress,
                                              .cc = mail.gsessioncc,
                                              .bcc = mail.gsessionbc,
                                              .subject = mail.gsublinetxt,
                                              .body = mail.gemailbody,
                                              .attachments = {pdf}});
  order.session().prompts().tell("Email Results", mailOutcome(order, sent), Icon::Information);
  deletefile(pdf);
}

/// The client kind as the login holds it, trimmed and in capitals.
// Settles: the hand-off of a document for the line form and the order form names the kinds "OUTLOOK" and
// "THUNDER" as whole codes, so any other kind, however it begins, gets nothing; the print dialog's icon keeps
// its own reading by the beginning, which governs only the picture it shows.
void handToMailClient(const OpenOrder& order, const fs::path& pdf) {
  const std::string& client = order.session().login().mail.gemclient;
  if (client == "OUTLOOK") openoutlook(order.session(), order.output().gsublinetxt, pdf);
  if (client == "THUNDER") openthunder(order.session(), order.output().gsublinetxt, pdf);
}

/// The folder for a PDF, from the user's own PDF folder on.
std::optional<fs::path> chooseFileLocation(const Session& session) {
  return session.prompts().chooseFolder({.title = "File Location",
                                         .instruction = "Select Directory",
                                         .start = session.installation().gdefaultpdfdirectory});
}

}  // namespace

fs::path freePdfIn(const fs::path& folder, const std::string& stem) {
  fs::path file = pdfIn(folder, stem);
  for (int copy = 1; fileExists(file); ++copy) file = pdfIn(folder, fmt::format("{}({})", stem, copy));
  return file;
}

std::optional<fs::path> getdirectorystring(const OpenOrder& order) {
  const Session& session = order.session();
  const Installation& installation = session.installation();
  if (session.database().gplantdatabase && session.login().gauthority == "SUPER") {
    return makeFolder(installation.paths().beforeFirstBackslashKtr(session.gdatadir()) / "Acknowledgements" /
                      pathOfText(comvalidatename(order.dealerNumber(), BlanksBecome::Hyphens)));
  }
  return chooseFileLocation(session);
}

std::optional<DocumentResult> saveDocument(const OpenOrder& order, const reports::Report& report) {
  return save(order, report, Marker::PrintPdf, [&order]() -> std::optional<fs::path> {
    const std::optional<fs::path> folder = getdirectorystring(order);
    if (!folder) return std::nullopt;
    return imageIn(*folder, chosenStem(order));
  });
}

std::optional<DocumentResult> saveInChosenFolder(const OpenOrder& order, const reports::Report& report) {
  return save(order, report, Marker::PrintPdf, [&order]() -> std::optional<fs::path> {
    const std::optional<fs::path> folder = chooseFileLocation(order.session());
    if (!folder) return std::nullopt;
    return imageIn(*folder, chosenStem(order));
  });
}

/// A PDF of that name left in the temporary folder stays; the new one takes the first free "(n)" name.
std::optional<DocumentResult> saveAcknowledgement(const OpenOrder& order, const reports::Report& report) {
  return save(order, report, Marker::PrintPdf, [&] {
    return imageIn(makeFolder(order.session().installation().gtempdir), chosenStem(order));
  });
}

std::optional<DocumentResult> saveAttachment(const OpenOrder& order, const reports::Report& report,
                                             Marker marker) {
  return saveInTemp(order, report, marker,
                    comvalidatename(order.output().gfilelongname, BlanksBecome::Hyphens));
}

std::optional<fs::path> makeDocumentPdf(const Session& session, const DocumentResult& result) {
  Prompts& prompts = session.prompts();
  const OnLeaving clear([&prompts] { prompts.clearNotice(); });
  const fs::path folder = result.image.parent_path();
  const std::string stem = textOfPath(result.image.stem());
  const fs::path pdf = result.marker == Marker::PrintPdf ? freePdfIn(folder, stem) : pdfIn(folder, stem);
  try {
    if (!convertPageImages(session, result.image, pdf)) throw FileError(pdf, "did not appear");
    return pdf;
  } catch (const FileError& error) {
    return notSaved(prompts, error);
  }
}

void deliverDocument(const OpenOrder& order, const DocumentResult& result) {
  // Without a To address nothing is made, sent or said.
  if (result.marker == Marker::EmailPdf && isBlank(order.output().gsessionemailaddress)) return;
  const std::optional<fs::path> pdf = makeDocumentPdf(order.session(), result);
  if (!pdf) return;
  switch (result.marker) {
    case Marker::PrintPdf:
      return openPdf(order.session(), *pdf);
    case Marker::EmailPdf:
      return mailPdf(order, *pdf);
    case Marker::ClientPdf:
      return handToMailClient(order, *pdf);
    case Marker::AckPdf:
      return acknowledgementsinglesend(order, *pdf);
  }
}

void printOnPaper(Prompts& prompts, const reports::Report& report) {
  const std::optional<std::string> printer = prompts.choosePrinter();
  if (printer && !reports::print(report, *printer)) {
    prompts.tell("Print Error", "Could not open the Printer Driver.", Icon::None);
  }
}

}  // namespace rvde
