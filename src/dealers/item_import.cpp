#include "dealers/item_import.h"

#include "platform/base/number_text.h"
#include "platform/os/files.h"
#include "schema/dealer_lists.h"
#include "session/login.h"
#include "session/session.h"

namespace rvde {
namespace {

constexpr std::string_view kHeaderLine = "FCATEGORY,FCODE,FDESC,FPRICE";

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

std::string unquoted(std::string_view value) {
  const std::string_view bare = trimmedView(value);
  const bool isEnclosed = bare.size() >= 2 && bare.front() == '"' && bare.back() == '"';
  return replaceAll(isEnclosed ? bare.substr(1, bare.size() - 2) : value, "\"\"", "\"");
}

Row itemOf(std::string_view line, const Layout& layout, std::string_view account) {
  std::vector<std::string> values = valuesOf(line);
  values.resize(4);
  Row item(layout);
  item.set(dealeritems::facctname, account);
  item.set(dealeritems::fcategory, unquoted(values[0]));
  item.set(dealeritems::fcode, unquoted(values[1]));
  item.set(dealeritems::fdesc, unquoted(values[2]));
  item.set(dealeritems::fprice, val(unquoted(values[3])));
  return item;
}

/// The lines after the header line.
std::vector<std::string> itemLinesOf(const std::filesystem::path& file) {
  const std::string content = readFile(file);
  std::vector<std::string> lines = words(content, "\r\n\x1A");
  if (!lines.empty() && beginsWithAnyCase(trim(lines.front()), kHeaderLine)) {
    lines.erase(lines.begin());
  } else {
    writeFile(file, std::string(kHeaderLine) + "\r" + content);
  }
  std::erase_if(lines, [](const std::string& line) { return isBlank(line); });
  return lines;
}

}  // namespace

void importDealerItemFile(const Session& session, const std::filesystem::path& file, ExistingItems existing) {
  const std::string& account = session.login().gaccountname;
  Table items = session.open(dealeritems::table);
  std::vector<Row> imported;
  for (const std::string& line : itemLinesOf(file)) imported.push_back(itemOf(line, items.layout(), account));

  for (Row& item : items.rows()) {
    const std::string owner = trim(item[dealeritems::facctname]);
    if (owner == account && existing == ExistingItems::Remove) item.remove();
    if (owner.empty()) item.set(dealeritems::facctname, account);
  }
  for (const Row& item : imported) items.append(item);
}

}  // namespace rvde
