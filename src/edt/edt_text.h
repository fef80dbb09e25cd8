#pragma once

// The EDT text file: one record a line, each a tag and then name, type letter and value for every field of
// its table, all closed by "|", and ended by CR LF. The bytes are those the tables hold.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tables/row.h"

namespace rvde {

class OrderTables;

/// The tags under which one family of order tables is written: the names its tables were open under.
struct EdtFamily {
  std::string header;
  std::string line;
  std::string unit;
  std::string accessory;

  /// "KXWOM", "KXWOT", "KXWOW", "KXWAC": quotes and work orders alike.
  static EdtFamily orders();

  /// "WOMTFILE", "WOTTFILE", "WOWTFILE", "WACTFILE".
  static EdtFamily transferFiles();

  /// The family whose header table is open under `alias`. An empty one, or one beginning "KXTWOM" in
  /// capitals, is the "KXTWOM" family; one beginning "WOMTFILE" in any case the transfer files. Any other
  /// is the alias trimmed and in capitals, its last character made "T" for the lines and "W" for the
  /// sub-units, and its last two "AC" for the accessories: "KXWOM" gives "KXWOT", "KXWOW", "KXWAC".
  static EdtFamily ofHeader(std::string_view alias);
};

/// Which lines have their sub-units written after them.
enum class SubUnits { OfEveryLine, WhereCounted };

/// How a writer changes what it writes. A value that is given replaces the stored one.
struct EdtWriting {
  EdtFamily family = EdtFamily::orders();
  SubUnits subUnits = SubUnits::WhereCounted;

  /// For `FEDTSTAMP` and `FEDTSTATUS` of the header.
  std::optional<std::string> stamp;
  std::optional<std::string> status;

  /// For every field whose name begins with `FREFNO`, in every record; it is put in capitals.
  std::optional<std::string> reference;
};

/// One order's rows in the order they are written.
struct EdtOrderRows {
  struct Line {
    Row row;
    std::vector<Row> units;
  };

  Row header;
  std::vector<Line> lines;
  std::vector<Row> accessories;
};

/// The order's rows from its own tables: lines by item number, each with all its sub-units.
EdtOrderRows edtOrderRows(const OrderTables& tables, const Row& header);

/// A text or memo value as the file holds it: trimmed, "~" and "^" made blanks, CR made "~", LF "^" and
/// "|" "-"; one blank when nothing is left.
std::string edtText(std::string_view value);

/// One record, with its CR LF.
std::string edtRecord(std::string_view tag, const Row& row, const EdtWriting& writing = {});

/// The header, each line followed by its sub-units, then the accessories.
std::string edtOrderText(const EdtOrderRows& order, const EdtWriting& writing = {});

/// The table a record is for.
enum class EdtTarget { None, Header, Line, Unit, Accessory };

/// A tag, trimmed, is tried by containment against the names of each table, ignoring case: "WOM" is a
/// header, "EDTWOM" and "" nothing.
EdtTarget edtTargetOf(std::string_view tag);

struct EdtEntry {
  std::string name;
  std::string type;
  std::string value;
};

struct EdtRecord {
  EdtTarget target = EdtTarget::None;
  std::vector<EdtEntry> entries;
};

/// A line with or without its CR LF. The entries end at the first empty name; a value without its closing
/// "|" is empty.
EdtRecord readEdtRecord(std::string_view line);

/// Sets the row's fields that the entries name, converted by the row's own field types. Names the row lacks
/// and general fields are passed over; the others stay as they are.
void fillFromEdt(Row& row, const std::vector<EdtEntry>& entries);

}  // namespace rvde
