#pragma once

// An order's document as a PDF file, and what is then done with that.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/reports/report.h"

namespace rvde {

class OpenOrder;
class Prompts;
class Session;

/// The page images of a document, stem.tif, and what its PDF is for.
struct DocumentResult {
  enum class Marker { PrintPdf, EmailPdf, ClientPdf, AckPdf };

  std::filesystem::path image;
  Marker marker = Marker::PrintPdf;
};

/// The folder for a PDF or an export. A plant's SUPER gets the dealer's own under "Acknowledgements", which
/// is made if need be. Everyone else is asked, and may cancel.
std::optional<std::filesystem::path> getdirectorystring(const OpenOrder& order);

/// `stem`.pdf in the folder, or where that is there, the first free of `stem`(1).pdf, `stem`(2).pdf, ...
std::filesystem::path freePdfIn(const std::filesystem::path& folder, const std::string& stem);

// These write the page images of the document, stem.tif, and leave the notice up for the PDF that is
// made of them. They tell the user of a file that could not be written, and then answer nothing.

/// Under the order's `gorderfilename`, in the folder of `getdirectorystring`. A file that is there stays, and
/// the new one gets "(1)", "(2)" and so on.
std::optional<DocumentResult> saveDocument(const OpenOrder& order, const reports::Report& report);

/// The same in a folder that the user chooses, starting from the default PDF folder.
std::optional<DocumentResult> saveInChosenFolder(const OpenOrder& order, const reports::Report& report);

/// In the TEMP folder: under `gorderfilename` for the acknowledgement run, and under `gfilelongname` to be
/// sent.
std::optional<DocumentResult> saveAcknowledgement(const OpenOrder& order, const reports::Report& report);
std::optional<DocumentResult> saveAttachment(const OpenOrder& order, const reports::Report& report,
                                             DocumentResult::Marker marker);

/// Makes the PDF beside the page images, under their stem: for a PDF to keep (`PrintPdf`) the first free of
/// stem.pdf, stem(1).pdf, ...; else stem.pdf itself. Waits for it, and deletes the page images once it is
/// there. A PDF that was not made is told of, leaves the page images where they are, and answers nothing.
/// Clears the notice.
std::optional<std::filesystem::path> makeDocumentPdf(const Session& session, const DocumentResult& result);

/// Makes the PDF, and then opens, mails or hands it over, as its marker says.
void deliverDocument(const OpenOrder& order, const DocumentResult& result);

/// Asks for a printer and prints. A printer that fails is reported.
void printOnPaper(Prompts& prompts, const reports::Report& report);

}  // namespace rvde
