#include "documents/ui/transfer_export.h"

#include <fmt/core.h>

#include "documents/document_run.h"
#include "edt/transfer_files.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "schema/order_fields.h"
#include "session/installation.h"
#include "session/open_order.h"
#include "session/session.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

void exportToThumbDrive(const OpenOrder& order) {
  const Session& session = order.session();
  const std::optional<fs::path> folder = comfindtrdb(order.tables(), {});
  if (!folder) return;
  if (!update_tr_tables(session, *folder)) return;
  const Row& header = order.header();
  const std::string posted = comtranrec(order, *folder, order.gdoctype(), "OUT", header[fwkorderno],
                                        header[fpono], header[fjobname]);
  const std::string kind = properCase(order.gdoctype());
  const std::string text =
      posted.empty()
          ? fmt::format(
                "{} {} did not post to the Transfer Database.\rPlease make sure you selected the "
                "appropriate location and try again.\rIf the problem continues please contact your "
                "System Administrator.\r",
                order.gdoctype(), header[fwkorderno])
          : fmt::format("{} {} successfully posted to the Transfer Database.\r", kind,
                        trim(header[fwkorderno]));
  session.prompts().tell("Export " + kind, text);
}

void exportTextFile(const OpenOrder& order) {
  const Session& session = order.session();
  // The start-up makes it as EXPORTS; the message names it as the disk spells it.
  const fs::path folder = session.installation().paths().resolve("Exports");
  const fs::path file = folder / pathOfText(exportFileStem(order) + ".txt");
  bool written = false;
  try {
    static_cast<void>(makeFolder(folder));
    written = writetransferdatatotextfile(order, file);
  } catch (const FileError& error) {
    session.prompts().log(error.what());
  }
  // Mends: a file that was not written would be reported as created, at a path where there is none; the
  // file routine's own answer says whether there is a file to point to.
  const std::string text = written ? "The order text file has been created, and is located in:"
                                   : "The order text file could not be created:";
  session.prompts().tell("Order Text File", fmt::format("{}\r\r{}", text, textOfPath(file)));
}

}  // namespace

void exportOrderOfRun(const DocumentRun& run, ExportKind kind) {
  if (kind == ExportKind::TransferDatabase) return exportToThumbDrive(run.order);
  if (kind == ExportKind::EdtText) return exportTextFile(run.order);
  static_cast<void>(exportOrder(run, kind));
}

}  // namespace rvde
