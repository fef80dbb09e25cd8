#include "costing/ui/cost_reports.h"

#include <fmt/core.h>

#include "costing/order_costing.h"
#include "geometry/size_notation.h"
#include "option_text/option_text.h"
#include "platform/base/clock.h"
#include "platform/base/number_text.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/sheets/sheet.h"
#include "schema/materials.h"
#include "schema/order_fields.h"
#include "session/current_line.h"
#include "session/installation.h"
#include "session/open_order.h"
#include "session/session.h"

namespace rvde {
namespace {

// The spreadsheets that read the report split its lines at a carriage return and drop the NUL after it.
constexpr std::string_view kLineEnd{"\r\0", 2};

/// Mends: the order number, as the header holds it, names the report's file; a separator, a drive colon or
/// ".." in it would write the report outside the costing folder, so such a number writes none.
bool namesAFile(std::string_view number) {
  return number.find_first_of("/\\:") == std::string_view::npos &&
         number.find("..") == std::string_view::npos;
}

/// Quotes become the letters "in", so that a size's inch mark does not end the field.
std::string cleanedDescription(std::string text) {
  std::string cleaned;
  for (const char each : trim(text)) {
    if (each == '"') {
      cleaned += "in";
    } else if (each != '\r' && each != '\0') {
      cleaned += each;
    }
  }
  return cleaned;
}

std::string inQuotes(std::string_view field) {
  return fmt::format("\"{}\"", field);
}

/// "Work_order" or "Quote".
std::string kindInWords(std::string_view docType) {
  const std::string kind = lower(docType);
  return kind.empty() ? kind : upper(kind.substr(0, 1)) + kind.substr(1);
}

/// The line's own values and its description are taken before it is costed, and its cost after.
std::string reportLine(const OpenOrder& order, const Row& line, std::string_view kind) {
  std::vector<std::string> fields = {std::string(kind),           trim(line[fwkorderno]),
                                     trim(line[fcolor]),          trim(line[fmodelno]),
                                     str(line[fhormfsize], 8, 4), str(line[fvermfsize], 8, 4)};
  const std::string description = cleanedDescription(comwinoptl(order, LineUnit(line)));
  Decimal& matCost = order.currentLine().gmat_cost;
  matCost = 0;
  static_cast<void>(comcalccost(order, CostAction::UnrecordedCostArray, line[fserialno]));
  fields.push_back(str(matCost, 10, 2));
  fields.push_back(str(line[fretail], 14, 2));
  fields.push_back(description);
  std::string text;
  for (const std::string& field : fields) text += (text.empty() ? "" : ",") + inQuotes(field);
  return text;
}

/// Made when missing; a file that cannot be written is named and leaves an older one whole.
bool writeReport(Prompts& prompts, const std::filesystem::path& file, std::string_view bytes,
                 std::string_view title) {
  try {
    makeFolder(file.parent_path());
    writeFile(file, bytes);
    return true;
  } catch (const FileError& error) {
    prompts.tell(std::string(title),
                 fmt::format("{} could not be written.\r\r{}", file.string(), error.what()), Icon::Stop);
    return false;
  }
}

/// Heading, separator and total rows carry only some columns; the others stay empty.
std::vector<Value> listRow(Value item, Value serial, Value part, Value description, Value usage, Value unit,
                           Value cost) {
  return {std::move(item),  std::move(serial), std::move(part), std::move(description),
          std::move(usage), std::move(unit),   std::move(cost)};
}

std::vector<Value> headingRow(const Row& record, bool first) {
  const std::string size =
      comtofraction(record[kxwtxn::fhormfsize]) + " x " + comtofraction(record[kxwtxn::fvermfsize]);
  const std::string part = trim(record[kxwtxn::fmodelno]) + (first ? "     " : "") + size;
  return listRow({}, {}, left(part, 15), {}, {}, {}, {});
}

std::vector<Value> totalRow(Decimal total) {
  return listRow({}, {}, {}, "Total Cost this Order Line Item", {}, {}, total);
}

Sheet costSheet(const std::vector<Row>& records) {
  Sheet sheet;
  sheet.columns = {{"itemno", Value::Type::Number, 4, 0},  {"serialno", Value::Type::Text, 10},
                   {"partno", Value::Type::Text, 15},      {"descr", Value::Type::Text, 80},
                   {"useage", Value::Type::Number, 10, 4}, {"ui", Value::Type::Text, 4},
                   {"icost", Value::Type::Number, 14, 4}};
  std::string serial;
  Decimal lineTotal;
  for (const Row& record : records) {
    if (sheet.rows.empty()) {
      sheet.rows.push_back(headingRow(record, true));
    } else if (record[kxwtxn::fserialno] != serial) {
      // Mends: serial numbers compared exactly, for one that only begins with the line before it, as 10000
      // after 1000, would add the next line's parts to that line's total under its heading.
      sheet.rows.push_back(totalRow(lineTotal));
      sheet.rows.push_back(listRow({}, {}, ".", {}, {}, {}, {}));
      sheet.rows.push_back(headingRow(record, false));
      lineTotal = 0;
    }
    serial = record[kxwtxn::fserialno];
    // The total adds the parts' unit costs, as the plant's sheet has always shown it.
    lineTotal += record[kxwtxn::fcost];
    sheet.rows.push_back(listRow(Decimal(record[kxwtxn::fitemno]), left(trim(record[kxwtxn::fserialno]), 10),
                                 left(trim(record[kxwtxn::fpartno]), 15),
                                 left(trim(record[kxwtxn::fdescript]), 80), record[kxwtxn::fqty] * Decimal(1),
                                 left(trim(record[kxwtxn::fusageai]), 4), record[kxwtxn::fcost]));
  }
  if (!records.empty()) sheet.rows.push_back(totalRow(lineTotal));
  return sheet;
}

}  // namespace

void comcosttemplate2(const OpenOrder& order) {
  const Session& session = order.session();
  const std::string number = trim(order.number());
  if (!namesAFile(number)) return;
  const std::string docType = replaceAll(std::string(order.gdoctype()), " ", "_");
  const std::string kind = kindInWords(docType);
  const std::filesystem::path file = session.installation().greportdir / "Costing" /
                                     (number + "-CostReport-" + session.clock().now().digits() + ".csv");
  std::string bytes = docType + ",Number,Color,Model,Width,Height,MatCost,ListPrice,Descript";
  bytes += kLineEnd;
  for (const Row& line : order.lines()) {
    session.prompts().notice(fmt::format("Costing item {}", line[fitemno]));
    bytes += reportLine(order, line, kind);
    bytes += kLineEnd;
  }
  session.prompts().clearNotice();
  if (!writeReport(session.prompts(), file, bytes, "Work Order Cost Report")) return;
  session.prompts().tell("Work Order Cost Report", "The " + kind + " Cost Report for " + number +
                                                       " has completed, and is located in:\r\r" +
                                                       file.string());
}

void copycoststoexcell(const OpenOrder& order) {
  const Session& session = order.session();
  const std::string number = trim(order.number());
  postcosts(order, std::nullopt);
  std::vector<Row> records;
  for (const Row& record :
       order.tables().materials().rowsBeginning(kxwtxn::WO_SERIAL, order.header().padded(fwkorderno))) {
    records.push_back(record);
  }
  if (records.empty() || !namesAFile(number)) {
    session.prompts().tell(
        "Unsuccessful!",
        "Could not locate WO " + number +
            " in the transaction file.\r\rPlease note the work order number and give it to "
            "the person who looks after the system.",
        Icon::Warning);
    return;
  }
  const std::filesystem::path file = session.installation().gkesdir / "Export" / (number + "_Costs.xls");
  // A workbook that could not be written is said so, rather than reported as sent.
  try {
    makeFolder(file.parent_path());
    writeSheet(costSheet(records), SheetFormat::Excel5, file);
  } catch (const std::exception& error) {
    session.prompts().tell("Unsuccessful!",
                           fmt::format("{} could not be written.\r\r{}", file.string(), error.what()),
                           Icon::Stop);
    return;
  }
  session.prompts().tell("Successful!", "Costing successfully sent to Excel", Icon::Warning);
}

}  // namespace rvde
