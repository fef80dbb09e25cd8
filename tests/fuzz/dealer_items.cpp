// A dealer's item file, as a spreadsheet saves it. Reading any text never throws, and a file that the
// project's own comma-delimited writer makes of some items reads back as those items: the description as
// it was, the category and code as the file holds them, with each quote written twice.
//
// The first byte chooses: an even one reads the rest as a file; an odd one takes up to four items from the
// rest, writes them and reads them back.

#include <cstdlib>
#include <string>
#include <vector>

#include "dealers/item_file.h"
#include "fuzzed_bytes.h"
#include "platform/base/text.h"
#include "platform/sheets/sheet.h"

namespace rvde::fuzz {
namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

/// A text fit for one value of the file: a line of its own, as a spreadsheet cell holds it.
std::string valueText(FuzzedBytes& bytes) {
  std::string text(bytes.shortText());
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n' || c == '\x1A'; });
  return trimRight(text);
}

void readsBackWhatWasWritten(FuzzedBytes& bytes) {
  Sheet sheet{.columns = {{.name = "FCATEGORY"},
                          {.name = "FCODE"},
                          {.name = "FDESC"},
                          {.name = "FPRICE", .type = Value::Type::Number, .decimals = 2}}};
  std::vector<DealerItemLine> written;
  const unsigned count = 1 + bytes.choice(4);
  for (unsigned i = 0; i < count; ++i) {
    DealerItemLine item{valueText(bytes), valueText(bytes), valueText(bytes),
                        Decimal(static_cast<int>(bytes.word() % 10'000'000)) / 100};
    sheet.rows.push_back({item.category, item.code, item.description, item.price});
    written.push_back(item);
  }
  const std::string file =
      std::string(kItemFileHeader) + "\r\n" + sheetBytes(sheet, SheetFormat::CommaDelimited);
  const DealerItemFile read = readDealerItemFile(file);
  require(read.hasHeader);
  require(read.items.size() == written.size());
  for (std::size_t i = 0; i < written.size(); ++i) {
    require(read.items[i].category == replaceAll(written[i].category, "\"", "\"\""));
    require(read.items[i].code == replaceAll(written[i].code, "\"", "\"\""));
    require(read.items[i].description == written[i].description);
    require(read.items[i].price == written[i].price);
  }
}

}  // namespace
}  // namespace rvde::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rvde::fuzz::FuzzedBytes bytes(data, size);
  if (bytes.byte() % 2 == 0) {
    (void)rvde::readDealerItemFile(bytes.rest());
  } else {
    rvde::fuzz::readsBackWhatWasWritten(bytes);
  }
  return 0;
}
