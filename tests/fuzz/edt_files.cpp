// An EDT or order transfer text file, as a dealer's program or another installation writes it. Reading any
// text into the order tables' rows never throws, and a header that the project's own writer makes reads
// back as it was written.
//
// The first byte chooses: an even one reads the rest as a file; an odd one fills a header's texts and a
// discount from the rest, writes it and reads it back.

#include <cstdlib>
#include <string>

#include "edt/edt_text.h"
#include "fuzzed_bytes.h"
#include "platform/base/control_bytes.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"

namespace rvde::fuzz {
namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

const Layout& layoutFor(EdtTarget target) {
  static const Layout header = kxwom::table.layout();
  static const Layout line = kxwot::table.layout();
  static const Layout unit = kxwow::table.layout();
  static const Layout accessory = kxwac::table.layout();
  switch (target) {
    case EdtTarget::Header:
      return header;
    case EdtTarget::Line:
      return line;
    case EdtTarget::Unit:
      return unit;
    default:
      return accessory;
  }
}

void readsAnyFile(std::string_view file) {
  for (const std::string& line : split(file, '\n')) {
    const EdtRecord record = readEdtRecord(line);
    if (record.target == EdtTarget::None) continue;
    Row row(layoutFor(record.target));
    fillFromEdt(row, record.entries);
  }
}

/// A text that the file carries as it is: no separators, line ends or marks, no blanks around it, and no
/// wider than its field. A character field is read as one line, so a tab or another control byte comes
/// back a blank; one of nothing but those is written as a blank one.
std::string plainText(FuzzedBytes& bytes, const TextField& field) {
  std::string text(bytes.shortText());
  std::erase_if(text, [](char c) { return c == '|' || c == '~' || c == '^' || c == '\r' || c == '\n'; });
  for (char& c : text) {
    if (isControl(c)) c = ' ';
  }
  text = trim(firstChars(trim(text), field.width));
  return isBlank(withoutChars(text, "\t")) ? std::string() : text;
}

void readsBackWhatWasWritten(FuzzedBytes& bytes) {
  Row written(layoutFor(EdtTarget::Header));
  for (const TextField* field : {&fwkorderno, &fdealerno, &fpono, &fjobname, &fedtstatus}) {
    written.set(*field, plainText(bytes, *field));
  }
  written.set(fqarn5dis, Decimal(static_cast<int>(bytes.word() % 100'000)) / 100);
  const std::string family = bytes.byte() % 2 == 0 ? "KXWOM" : "WOMTFILE";

  const EdtRecord record = readEdtRecord(edtRecord(family, written));
  require(record.target == EdtTarget::Header);
  Row read(layoutFor(EdtTarget::Header));
  fillFromEdt(read, record.entries);
  for (const TextField* field : {&fwkorderno, &fdealerno, &fpono, &fjobname, &fedtstatus}) {
    require(trim(read[*field]) == trim(written[*field]));
  }
  require(read[fqarn5dis] == written[fqarn5dis]);
}

}  // namespace
}  // namespace rvde::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rvde::fuzz::FuzzedBytes bytes(data, size);
  if (bytes.byte() % 2 == 0) {
    rvde::fuzz::readsAnyFile(bytes.rest());
  } else {
    rvde::fuzz::readsBackWhatWasWritten(bytes);
  }
  return 0;
}
