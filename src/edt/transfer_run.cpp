/*
 * Carries out one run of the transfer form, from the list of exportable orders to the closing
 * message. The field fprinted is the user's mark: it starts cleared in the export list, and
 * exporting, importing and direct transfer take only rows that have it set. For an import,
 * readFiles must run first, as it fills both the scratch tables that importRows lists and the rows
 * by file from which each order is put together. Exports and imports report through a
 * TransferOutcome, which summary turns into text.
 */
#include "edt/transfer_run.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "edt/edt_file.h"
#include "edt/primary_transfer.h"
#include "edt/transfer_copy.h"
#include "orders/please_wait.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/tables/transaction.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "session/commit.h"
#include "session/file_utilities.h"
#include "session/installation.h"
#include "session/session.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

// Being local and static, the layout is built at the first call, so it does not depend on the
// order in which global objects of other source files are set up.
const Layout& exportListLayout() {
  static const Layout layout{fprinted, fdealerno, fwkorderno, frefno, fpono, fjobname, fmachuser};
  return layout;
}

// exportRows asks for this tag by its own name, so a change here has to be made there too.
constexpr const Tag& kListTag = kxwom::FVALWKO;

Table builtExportList(const OrderTables& orders) {
  PleaseWait retrieving(orders.session().prompts(), "Retrieving Order Entry data....");
  Table list = Table::inMemory(exportListLayout());
  PleaseWait pulling(orders.session().prompts(), "Pulling data from the Order Entry System....");
  // The list keeps its own order, by the value of the number, so the headers are read as they lie.
  for (const Row& header : orders.headers().rows()) {
    Row row = list.append(header);
    // Cleared whatever the stored header holds, so no order starts out marked for export.
    row.set(fprinted, false);
  }
  // Indexing the whole list at once takes a fraction of the time that indexing each row does.
  list.addTag(kListTag);
  return list;
}

// Each direction has a file of its own, so the folder last used for imports does not replace the
// one for exports.
fs::path memoryFile(const Session& session, TransferDirection direction) {
  return session.installation().gkesdir / (direction == TransferDirection::In ? "tfloc.txt" : "efloc.txt");
}

// Decides which count a result goes to: one that begins with "quote" in any letter case is a
// quote, and any other is counted as a work order.
bool isQuoteResult(std::string_view result) {
  return beginsWith(upper(result), "QUOTE");
}

// A count of 1 leaves out the plural: 1 and "Quote" give "1 Quote transfered.", 2 give "2 Quotes
// transfered."
std::string countLine(int count, std::string_view kind) {
  return fmt::format("{} {}{} transfered.\r", count, kind, count == 1 ? "" : "s");
}

void emptyTables(const OrderTables& tables) {
  for (Table* table : {&tables.headers(), &tables.lines(), &tables.units(), &tables.accessories()}) {
    // Pending changes are dropped before the table is emptied, so that none of them is left over
    // for the next files read.
    table->revert();
    table->zap();
  }
}

}  // namespace

// The temporary transfer tables live in memory: no one but this form reads them, and they go with it.
TransferRun::TransferRun(const OrderTables& orders)
    : orders_(orders),
      exportList_(builtExportList(orders)),
      temporary_(OrderTables::scratch(orders.session(), orders.kind())) {}

// More than a caption: importRows compares this text with the reference of each header, and the
// copying routines get it as their source. A change of wording would change which orders are
// listed.
std::string TransferRun::document() const {
  return orders_.isQuotes() ? "Quote" : "Work Order";
}

std::vector<Row> TransferRun::exportRows() const {
  return exportList_.rows(kxwom::FVALWKO).toVector();
}

std::vector<Row> TransferRun::importRows(bool onlyThisKind) const {
  std::vector<Row> rows;
  const std::string kind = upper(document());
  for (const Row& header : temporary_.headers().rows()) {
    // The reference is tested by its beginning, so "Quote 12" is listed for quotes. With the
    // filter on, a header whose reference is blank is left out.
    if (!onlyThisKind || beginsWith(upper(trim(header[frefno])), kind)) rows.push_back(header);
  }
  return rows;
}

fs::path TransferRun::rememberedFolder(TransferDirection direction) const {
  try {
    const std::vector<std::string> lines = split(readFile(memoryFile(orders_.session(), direction)), '\n');
    // Only the first line is the folder. Its carriage return has to go, or it would become part of
    // the path.
    return lines.empty() ? fs::path() : pathOfText(trim(withoutChars(lines.front(), "\r")));
  } catch (const FileError&) {
    return {};
  }
}

void TransferRun::rememberFolder(TransferDirection direction, const fs::path& folder) const {
  const fs::path file = memoryFile(orders_.session(), direction);
  std::vector<std::string> lines;
  try {
    // The file is read before it is rewritten because only its first line belongs to the folder;
    // the lines after it are kept. A file that cannot be read is treated as one with no lines.
    lines = split(readFile(file), '\n');
  } catch (const FileError&) {
  }
  if (lines.empty()) lines.emplace_back();
  lines.front() = textOfPath(folder) + "\r";
  try {
    // A new file for /out becomes "/out", a carriage return and a line feed. With more than one
    // line, joining already puts a line feed after the first. A failed write is only logged, as
    // the transfer can do without the remembered folder.
    writeFile(file, join(lines, "\n") + (lines.size() == 1 ? "\n" : ""));
  } catch (const FileError& fault) {
    orders_.session().prompts().log(fault.what());
  }
}

fs::path TransferRun::startingFolder(TransferDirection direction) const {
  const fs::path remembered = rememberedFolder(direction);
  if (!remembered.empty()) return remembered;
  const char* profile = std::getenv("USERPROFILE");
  // USERPROFILE is the Windows name and HOME the usual one elsewhere. Both can be unset, hence the
  // null test in the loop; the temporary folder is the last resort.
  if (profile == nullptr) profile = std::getenv("HOME");
  for (const char* name : {"Documents", "MyDocuments"}) {
    if (profile != nullptr && folderExists(fs::path(profile) / name)) return fs::path(profile) / name;
  }
  return orders_.session().installation().gtempdir;
}

std::string TransferRun::proposedName() const {
  const std::string digits = orders_.session().clock().now().digits();
  // The clock's digits are cut into groups of 8, 4 and 2, so 12345678901234 would give
  // QMT_IET_12345678-9012-34. A text shorter than 12 characters would make substr throw.
  return fmt::format("QMT_IET_{}-{}-{}", digits.substr(0, 8), digits.substr(8, 4), digits.substr(12, 2));
}

fs::path TransferRun::exportFile(const fs::path& folder, std::string_view name) {
  // The extension is added in every case, so the name is to be passed without one.
  return folder / pathOfText(comvalidatename(name, BlanksBecome::Hyphens) + ".txt");
}

void TransferRun::readFiles(const std::vector<fs::path>& files) {
  // Each call replaces what earlier calls read. The scratch tables and files_ are cleared together
  // because comtranrectext looks up headers of the one in the other.
  emptyTables(temporary_);
  files_.clear();
  for (const fs::path& file : files) {
    // The reference is used only within this turn of the loop, since the next emplace_back may
    // move the entries. The answer of the import is dropped, so a file answered as failed does not
    // keep the later ones from being read.
    ImportedRows& rows = files_.emplace_back();
    static_cast<void>(comimporttextorderfile(temporary_, file, textOfPath(file.filename()), &rows));
  }
}

// The outcome is filled before the file is written, so it lists orders even when the answer is
// false. With no order to write, the answer is true and no file is made.
bool TransferRun::exportMarked(const fs::path& file, TransferOutcome& outcome) {
  std::vector<EdtOrderRows> orders;
  for (const Row& row : exportRows()) {
    if (!row[fprinted]) continue;
    const std::string result = comtranrectext(orders_, temporary_, files_, document(), "OUT", row[fwkorderno],
                                              row[fpono], row[fjobname]);
    if (result.empty()) continue;
    outcome.rows.push_back({result, row[fpono], row[fjobname]});
    ++(isQuoteResult(result) ? outcome.quotes : outcome.workOrders);
    // The file carries the orders as they are stored, not the list's edits.
    orders.push_back(edtOrderRows(orders_, *orders_.header(row[fwkorderno])));
  }
  if (orders.empty()) return true;
  return WriteTransferDataToTextFile(file, orders, upper(document()));
}

TransferOutcome TransferRun::importMarked(const std::vector<Row>& rows) {
  TransferOutcome outcome;
  for (const Row& row : rows) {
    if (!row[fprinted]) continue;
    // The row itself goes along as the header, because two files may hold different orders under
    // the same number.
    const std::string result = comtranrectext(orders_, temporary_, files_, document(), "IN", row[fwkorderno],
                                              row[fpono], row[fjobname], &row);
    if (result.empty()) continue;
    outcome.rows.push_back({result, row[fpono], row[fjobname]});
    ++(isQuoteResult(result) ? outcome.quotes : outcome.workOrders);
  }
  if (outcome.isEmpty()) return outcome;
  const Session& session = orders_.session();
  const bool stored = committransaction(session, [&](Transaction& transaction) {
    for (Table* table : {&orders_.headers(), &orders_.lines(), &orders_.units(), &orders_.accessories()}) {
      // The first table that cannot be staged ends the work with false.
      if (!stagebuffereddata(session, transaction, *table)) return false;
    }
    return true;
  });
  // Mends: the four tables stored one after another, a store that failed part way would leave an order's
  // header without its lines or accessories, and the summary would still count it imported; the imports
  // are stored together or told and taken back.
  if (!stored) {
    // The copied rows are still pending in the order tables; left there, they could be stored
    // along with a later change.
    orders_.revert();
    session.prompts().tell(
        "Transfer Status",
        "The imported orders could not be stored, so none of them has been imported.\r\rPlease "
        "try again.",
        Icon::Warning);
    return {};
  }
  return outcome;
}

bool TransferRun::directTransfer() {
  std::vector<std::string> numbers;
  for (const Row& row : exportRows()) {
    if (row[fprinted]) numbers.push_back(row[fwkorderno]);
  }
  // The call is made even when nothing is marked, with an empty list.
  return comdirecttransfer(orders_, numbers);
}

std::string TransferRun::summary(const TransferOutcome& outcome, TransferDirection direction) const {
  // Kinds with a count of zero get no line. Two quotes and one work order give a line for each,
  // quotes first, before the sentence on where they went.
  if (outcome.quotes == 0 && outcome.workOrders == 0) return "Nothing was selected for transfer!\r";
  std::string text;
  if (outcome.quotes > 0) text += countLine(outcome.quotes, "Quote");
  if (outcome.workOrders > 0) text += countLine(outcome.workOrders, "Work Order");
  const bool in = direction == TransferDirection::In;
  text += fmt::format("\r{} from the {}\rto the {}\r\rDo you want to print this information?\r",
                      in ? "Imported" : "Exported", in ? "Transfer Database" : "Order Entry System",
                      in ? "Order Entry System as " + document() + "s." : "Transfer Database.");
  return text;
}

std::string comtranrectext(const OrderTables& orders, const OrderTables& temporary,
                           const std::vector<ImportedRows>& files, std::string_view source,
                           std::string_view direction, std::string_view orderNumber, std::string_view pono,
                           std::string_view jobname, const Row* header) {
  if (isBlank(source) || isBlank(direction)) return {};
  const TransferTables tables{temporary.headers(), temporary.lines(), temporary.units(),
                              temporary.accessories()};
  if (!sameTextAnyCase(trim(direction), "IN")) {
    return transferOut(orders, tables, source, orderNumber, pono, jobname);
  }
  // An inward copy is found by its header alone; the order number is used only on the way out.
  if (header == nullptr) return {};
  // The file that holds an equal header supplies the whole order, so lines of another file with
  // the same number do not get mixed in. Where no file holds it, the order is gathered from the
  // scratch tables, in which all files lie together.
  const auto file = std::ranges::find_if(files, [&](const ImportedRows& rows) {
    return std::ranges::find(rows.headers, *header) != rows.headers.end();
  });
  const TransferredOrder order =
      file == files.end() ? transferredOrder(tables, *header) : transferredOrder(*file, *header);
  return transferIn(orders, order,
                    {.point = TransferPoint::TextFiles, .source = source, .pono = pono, .jobname = jobname});
}

}  // namespace rvde
