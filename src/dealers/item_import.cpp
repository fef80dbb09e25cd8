#include "dealers/item_import.h"

#include "dealers/item_file.h"
#include "platform/os/files.h"
#include "schema/dealer_lists.h"
#include "session/login.h"
#include "session/session.h"

namespace rvde {
namespace {

Row itemOf(const DealerItemLine& line, const Layout& layout, std::string_view account) {
  Row item(layout);
  item.set(dealeritems::facctname, account);
  item.set(dealeritems::fcategory, line.category);
  item.set(dealeritems::fcode, line.code);
  item.set(dealeritems::fdesc, line.description);
  item.set(dealeritems::fprice, line.price);
  return item;
}

/// The file's items. A file without the header line is given one.
std::vector<DealerItemLine> itemLinesOf(const std::filesystem::path& file) {
  const std::string content = readFile(file);
  DealerItemFile read = readDealerItemFile(content);
  if (!read.hasHeader) writeFile(file, std::string(kItemFileHeader) + "\r" + content);
  return std::move(read.items);
}

}  // namespace

void importDealerItemFile(const Session& session, const std::filesystem::path& file, ExistingItems existing) {
  const std::string& account = session.login().gaccountname;
  Table items = session.open(dealeritems::table);
  std::vector<Row> imported;
  // Mends: undoubled again at every import, a description stored before, another account's too, would lose
  // one quote of each pair that it was given each time anyone imports a file. Only the lines just read are.
  for (const DealerItemLine& line : itemLinesOf(file))
    imported.push_back(itemOf(line, items.layout(), account));

  for (Row& item : items.rows()) {
    const std::string owner = trim(item[dealeritems::facctname]);
    // Settles: whole names, as the item editor shows them, for one account's items stay out of another's
    // list; so DEMO's fresh start does not remove the items of DEMO2.
    if (owner == account && existing == ExistingItems::Remove) item.remove();
    if (owner.empty()) item.set(dealeritems::facctname, account);
  }
  for (const Row& item : imported) items.append(item);
}

}  // namespace rvde
