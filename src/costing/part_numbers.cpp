/*
 * Checks whether a part number is free and renames a part inside the bills of material. A bill is
 * one memo of text lines with fixed columns, so a rename splits the memo, rebuilds the lines that
 * name the part and joins all of them again. Numbers are trimmed and upper-cased before they are
 * compared.
 */
#include "costing/part_numbers.h"

#include <fmt/core.h>

#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/tables/table.h"
#include "schema/materials.h"

namespace rvde {
namespace {

// A return, a line feed or the pair of them ends one line. Blank lines are kept, but a closing
// return adds no empty line after it.
std::vector<std::string> billLines(std::string_view memo) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t at = 0; at < memo.size(); ++at) {
    const char each = memo[at];
    if (each == '\r' || each == '\n') {
      lines.push_back(line);
      line.clear();
      if (each == '\r' && at + 1 < memo.size() && memo[at + 1] == '\n') ++at;
    } else {
      line += each;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The test matters for short lines: `substr` throws when it starts beyond the end.
std::string columns(std::string_view line, size_t from, size_t count) {
  return from < line.size() ? std::string(line.substr(from, count)) : std::string();
}

std::string withoutReturns(std::string_view line) {
  std::string kept;
  for (const char each : line) {
    if (each != '\r' && each != '\0') kept += each;
  }
  return kept;
}

}  // namespace

PartNumberCheck validatenewpartnumber(const Table& parts, std::string_view number, const Tag& tag,
                                      RowNumber own) {
  const std::string wanted = upper(trim(number));
  if (wanted.empty()) return PartNumberCheck::Blank;
  const FieldName field{std::string_view(tag.name) == "FALTCODE" ? "faltcode" : "fpartno"};
  for (const Row& part : parts.rowsBeginning(tag, wanted)) {
    // The seek also yields longer numbers: for "AB1" it finds "AB12", which fails this comparison.
    // The part's own row is passed over.
    if (trimRight(part.value(field).text()) == wanted && part.number() != own) return PartNumberCheck::Taken;
  }
  return PartNumberCheck::Free;
}

int updatebompartnumber(Table& bills, std::string_view newNumber, std::string_view other,
                        std::string_view current, Prompts* progress) {
  std::string renamed = upper(trim(newNumber));
  std::string alias = upper(trim(other));
  const std::string named = upper(trim(current));
  if (named.empty()) return -1;
  if (renamed.empty()) {
    // The alias is now the new name, and is cleared so that lines already carrying it are not
    // matched.
    renamed = alias;
    alias.clear();
  }
  int visited = 0;
  for (Row bill : bills.rows(kxbom::FMODELNO)) {
    if (progress) progress->notice(fmt::format("Updating BOM File Part Numbers ( {} )", ++visited));
    std::vector<std::string> lines = billLines(bill[kxbom::fbillofmat]);
    bool matched = false;
    for (std::string& line : lines) {
      const std::string part = upper(trim(columns(line, 0, 15)));
      if (part != named && (alias.empty() || part != alias)) continue;
      matched = true;
      line = fmt::format("{:<15}{}{}{}", renamed, upper(columns(line, 15, 10)), upper(columns(line, 25, 3)),
                         trim(columns(line, 28, std::string::npos)));
    }
    if (!matched) continue;
    std::string memo;
    // A matched bill is written back whole, with a single return after each line, the last one
    // included, whatever ended the lines before.
    for (const std::string& line : lines) memo += withoutReturns(line) + "\r";
    bill.set(kxbom::fbillofmat, memo);
  }
  if (progress) progress->clearNotice();
  return 1;
}

}  // namespace rvde
