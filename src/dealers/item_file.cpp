#include "dealers/item_file.h"

#include "platform/base/number_text.h"
#include "platform/base/text.h"

namespace rvde {
namespace {

/// Cuts at the commas that stand outside quotes. The values keep their quotes.
std::vector<std::string> valuesOf(std::string_view line) {
  std::vector<std::string> values(1);
  bool isQuoted = false;
  bool isInside = false;
  for (const char c : line) {
    // Only a quote that opens a value encloses it; any other is an inch mark.
    if (c == '"' && isBlank(values.back())) isQuoted = true;
    if (c == '"' && isQuoted) isInside = !isInside;
    if (c == ',' && !isInside) {
      values.emplace_back();
      isQuoted = false;
    } else {
      values.back() += c;
    }
  }
  return values;
}

/// Without the quotes that enclose it. A quote written twice inside stays twice.
std::string unquoted(std::string_view value) {
  const std::string_view bare = trimmedView(value);
  const bool isEnclosed = bare.size() >= 2 && bare.front() == '"' && bare.back() == '"';
  return std::string(isEnclosed ? bare.substr(1, bare.size() - 2) : value);
}

DealerItemLine itemOf(std::string_view line) {
  std::vector<std::string> values = valuesOf(line);
  values.resize(4);
  // Only the description loses its doubled quotes; the other values are stored as they stand.
  return {unquoted(values[0]), unquoted(values[1]), replaceAll(unquoted(values[2]), "\"\"", "\""),
          val(unquoted(values[3]))};
}

}  // namespace

DealerItemFile readDealerItemFile(std::string_view content) {
  DealerItemFile file;
  std::vector<std::string> lines = words(content, "\r\n\x1A");
  file.hasHeader = !lines.empty() && beginsWithAnyCase(trim(lines.front()), kItemFileHeader);
  if (file.hasHeader) lines.erase(lines.begin());
  // Every line after the header line is an item, its values unchecked: a line of blanks is an empty item,
  // which the item editor clears away on Exit as it does any empty row.
  for (const std::string& line : lines) file.items.push_back(itemOf(line));
  return file;
}

}  // namespace rvde
