/*
 * Turns the print rows of a document run into a sheet and writes it as a file in the format that
 * the export kind selects. exportOrder settles the format, the folder and the file name before it
 * builds the sheet, so a kind without a format ends before anything is written. Column headings
 * and row cells are made by separate functions and meet only by position. Failures in building or
 * writing that are caught here end in a message and an empty path.
 */
#include "documents/order_export.h"

#include <fmt/core.h>

#include "documents/document_delivery.h"
#include "documents/document_run.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "schema/order_fields.h"
#include "schema/prtorder.h"
#include "session/file_utilities.h"
#include "session/installation.h"
#include "session/open_order.h"
#include "session/session.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;
using Type = Value::Type;

// Together these carry the first 1250 characters of the options text; anything beyond that is left
// out of the export.
constexpr int kOptionPiece = 250;
constexpr int kOptionPieces = 5;

// None, TransferDatabase and EdtText fall to the default, and their nullopt makes exportOrder
// return an empty path.
std::optional<SheetFormat> formatOf(ExportKind kind) {
  switch (kind) {
    case ExportKind::Excel:
      return SheetFormat::Excel5;
    case ExportKind::Csv:
      return SheetFormat::CommaDelimited;
    case ExportKind::TabDelimited:
      return SheetFormat::TabDelimited;
    case ExportKind::Html:
      return SheetFormat::Html;
    case ExportKind::Text:
      return SheetFormat::BlankDelimited;
    case ExportKind::Dif:
      return SheetFormat::Dif;
    case ExportKind::Sylk:
      return SheetFormat::Sylk;
    default:
      return std::nullopt;
  }
}

// The order here must match the cells of exportRow, since nothing else links them: 13 fixed
// columns, 5 option pieces and 3 ratings. A column added, moved or removed in one needs the same
// change in the other.
std::vector<SheetColumn> exportColumns() {
  std::vector<SheetColumn> columns{
      {"fdealerno", Type::Text, 12},  {"fpono", Type::Text, 15},          {"fjobname", Type::Text, 28},
      {"fwkorderno", Type::Text, 10}, {"fitemno", Type::Number, 4},       {"fqty", Type::Number, 6},
      {"fmodelno", Type::Text, 15},   {"fcolor", Type::Text, 2},          {"fhormfsize", Type::Text, 12},
      {"fvermfsize", Type::Text, 12}, {"fsellprice", Type::Number, 8, 4}, {"fextended", Type::Number, 8, 4},
      {"fdescript", Type::Text, 60}};
  for (int piece = 1; piece <= kOptionPieces; ++piece) {
    // The first piece keeps the plain name, so the headings run foptions, foptions2 and so on to
    // foptions5.
    columns.push_back({piece == 1 ? "foptions" : fmt::format("foptions{}", piece), Type::Text, kOptionPiece});
  }
  for (const char* rating : {"fuvalres", "fvlres", "fshgres"}) columns.push_back({rating, Type::Text, 20});
  return columns;
}

/// Three characters with two decimals: .30 below 1, and 1.2 from 1 up.
std::string ratingText(Decimal value) {
  // The test uses the rounded value, so 0.996 counts as 1.00 and prints as 1.0. Below 1, a text
  // such as 0.30 loses its first character.
  if (round(value, 2) >= 1) return round(value, 1).text(1);
  return restFrom(round(value, 2).text(2), 2);
}

std::vector<Value> exportRow(const Row& print) {
  namespace p = prtorder;
  // The discount is a percentage of retail and upcharge together, and the net add-on joins after
  // it undiscounted. Retail 200, upcharge 50, discount 10 and add-on 15 give 225 + 15 = 240; a
  // quantity of 3 extends to 720.
  const Decimal base = print[p::fretail] + print[p::fupchgamt];
  const Decimal sell = round(base - base * print[p::fdiscount] / 100, 2) + print[p::fnetaddon];
  const Decimal extended = round(sell * print[p::fqty], 2);
  // The empty string at the end holds the place of fdescript, so that the option pieces after it
  // land under their own headings.
  std::vector<Value> row{print[p::fdealerno],
                         print[p::fpono],
                         left(print[p::fjobname], 28),
                         print[p::fwkorderno],
                         Decimal(print[p::fitemno]),
                         Decimal(print[p::fqty]),
                         print[p::fmodelno],
                         print[p::fcolor],
                         print[p::fhormfsize],
                         print[p::fvermfsize],
                         sell,
                         extended,
                         std::string()};
  const std::string options = print[p::foptions];
  // Positions count from 1, so the pieces start at 1, 251, 501, 751 and 1001. Short options still
  // push five cells, some of them empty, which keeps the ratings in their columns. Trimming drops
  // a blank that falls at a cut, so joined pieces may not give back the exact text.
  for (int piece = 0; piece < kOptionPieces; ++piece) {
    row.push_back(trim(middle(options, piece * kOptionPiece + 1, kOptionPiece)));
  }
  row.push_back("U-Val: " + ratingText(print[p::fuvalres]));
  row.push_back("VL: " + ratingText(print[p::fvlres]));
  row.push_back("SHG: " + ratingText(print[p::fshgres]));
  return row;
}

}  // namespace

std::string exportFileStem(const OpenOrder& order) {
  const Row& header = order.header();
  // With both the PO number and the job name blank, the stem is the order number alone.
  std::string stem = upper(trim(header[fwkorderno]));
  if (!isBlank(header[fpono])) {
    stem += "_" + trim(header[fpono]);
  } else if (!isBlank(header[fjobname])) {
    stem += "_" + trim(header[fjobname]);
  }
  return comvalidatename(stem, BlanksBecome::Hyphens);
}

Sheet exportSheet(const DocumentRun& run) {
  Sheet sheet{.title = trim(run.order.number()), .columns = exportColumns()};
  for (const PrintRow& row : run.rows.all()) sheet.rows.push_back(exportRow(row.fields));
  return sheet;
}

fs::path exportOrder(const DocumentRun& run, ExportKind kind) {
  const std::optional<SheetFormat> format = formatOf(kind);
  if (!format) return {};
  const Session& session = run.order.session();
  // Settles: without a chosen folder the bare name lands in the program's current folder, which the document
  // run keeps at the installation folder.
  const fs::path folder = getdirectorystring(run.order).value_or(session.installation().gkesdir);
  const fs::path file = folder / pathOfText(exportFileStem(run.order) + extensionOf(*format));
  // The sheet is built inside the try as well, so a length_error from either step is reported like
  // a file error and falls through to the empty path.
  try {
    writeSheet(exportSheet(run), *format, file);
    return file;
  } catch (const FileError& error) {
    // Mends: an export that was not written would pass for one that was, and the dealer find it missing.
    session.prompts().tell("Export", fmt::format("The export file was not written.\r\r{}", error.what()),
                           Icon::Stop);
  } catch (const std::length_error& error) {
    session.prompts().tell("Export", fmt::format("The export file was not written.\r\r{}", error.what()),
                           Icon::Stop);
  }
  return {};
}

}  // namespace rvde
