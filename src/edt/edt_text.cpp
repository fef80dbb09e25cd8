#include "edt/edt_text.h"

#include <algorithm>

#include "platform/base/control_bytes.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "platform/tables/table_error.h"
#include "schema/order_fields.h"
#include "session/order_tables.h"

namespace rvde {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

bool isReference(const Field& field) {
  return beginsWith(field.name(), "frefno");
}

std::string numberText(const Field& field, Decimal number) {
  if (field == FieldName(fretail)) return trimmedStr(number, 9, 2);
  return trimmedStr(number, 12, 4);
}

/// A date and time as "12/26/2026 01:02:59 PM"; the blank one keeps its blanks.
std::string valueText(const Field& field, const Value& value) {
  switch (field.type) {
    case FieldType::Text:
    case FieldType::Memo:
      return edtText(value.isNull() ? std::string() : value.text());
    case FieldType::Number:
      return numberText(field, value.isNull() ? Decimal() : value.number());
    case FieldType::Date:
      return value.isNull() ? Date().text() : value.date().text();
    case FieldType::DateTime:
      return value.isNull() ? DateTime().text() : value.dateTime().text();
    case FieldType::Logical:
      return !value.isNull() && value.logical() ? "T" : "F";
    default:
      return {};
  }
}

std::optional<std::string> replacement(const Field& field, const EdtWriting& writing) {
  if (field == FieldName(fedtstamp) && writing.stamp) return edtText(*writing.stamp);
  if (field == FieldName(fedtstatus) && writing.status) return edtText(*writing.status);
  if (isReference(field) && writing.reference) return edtText(upper(*writing.reference));
  return std::nullopt;
}

void appendEntry(std::string& line, const Field& field, std::string_view value) {
  line += upper(field.name());
  line += '|';
  line += static_cast<char>(field.type);
  line += '|';
  line += value;
  line += '|';
}

bool writesUnits(const Row& line, SubUnits rule) {
  return rule == SubUnits::OfEveryLine || line[fnumunits] > 0;
}

std::string memoFromEdt(std::string_view value) {
  std::string text = trim(value);
  text = replaceAll(text, "~", "\r");
  return replaceAll(text, "^", "\n");
}

/// Hours, minutes or seconds of a time: 0 to 99, else nothing.
std::optional<int> clockPart(std::string_view text) {
  const Decimal number = val(text);
  if (number < 0 || number > 99) return std::nullopt;
  return number.toInt();
}

/// "12/26/2026 01:02:59 PM"; anything unreadable is the blank time.
DateTime dateTimeFromEdt(std::string_view value) {
  const std::string text = trim(value);
  const std::optional<Date> date = Date::parse(textBefore(text + " ", " "));
  if (!date || date->isBlank()) return {};
  const std::vector<std::string> clock = split(trim(textAfter(text, " ")), ':');
  if (clock.size() < 3) return DateTime(*date);
  const std::optional<int> hours = clockPart(clock[0]);
  const std::optional<int> minute = clockPart(clock[1]);
  const std::optional<int> second = clockPart(clock[2]);
  if (!hours || !minute || !second) return {};
  int hour = *hours;
  const bool afternoon = containsAnyCase(clock[2], "PM");
  const bool morning = containsAnyCase(clock[2], "AM");
  if (afternoon && hour < 12) hour += 12;
  if (morning && hour == 12) hour = 0;
  return DateTime(*date, hour, *minute, *second);
}

Value valueFromEdt(const Field& field, std::string_view value) {
  switch (field.type) {
    // A character field takes its line breaks back as a memo does: the mail headers and the FTP commands
    // that its text may reach guard their own lines.
    case FieldType::Text:
    case FieldType::Memo:
      return memoFromEdt(value);
    // Mends: the trimmed text that stands for any other type cannot be stored in a float, integer, double or
    // currency field, which refuses it as the wrong type; so these take the number at the start of the value,
    // and the empty entry that the writer leaves them reads as 0.
    case FieldType::Number:
    case FieldType::Float:
    case FieldType::Integer:
    case FieldType::Double:
    case FieldType::Currency:
      return val(value);
    case FieldType::Date:
      return Date::parse(value).value_or(Date());
    case FieldType::DateTime:
      return dateTimeFromEdt(value);
    case FieldType::Logical:
      return beginsWith(value, "T");
    default:
      return trim(value);
  }
}

}  // namespace

EdtFamily EdtFamily::orders() {
  return {"KXWOM", "KXWOT", "KXWOW", "KXWAC"};
}

EdtFamily EdtFamily::transferFiles() {
  return {"WOMTFILE", "WOTTFILE", "WOWTFILE", "WACTFILE"};
}

EdtFamily EdtFamily::ofHeader(std::string_view alias) {
  if (isBlank(alias) || beginsWith(alias, "KXTWOM")) return {"KXTWOM", "KXTWOT", "KXTWOW", "KXTWAC"};
  if (beginsWithAnyCase(alias, "WOMTFILE")) return transferFiles();
  const std::string header = upper(trim(alias));
  const std::string_view stem(header);
  const auto without = [&](size_t last) {
    return std::string(stem.substr(0, stem.size() - std::min(last, stem.size())));
  };
  return {header, without(1) + "T", without(1) + "W", without(2) + "AC"};
}

EdtOrderRows edtOrderRows(const OrderTables& tables, const Row& header) {
  EdtOrderRows order{header, {}, tables.accessoriesOf(header).toVector()};
  for (const Row& line : tables.linesOf(header)) {
    order.lines.push_back({line, tables.unitsOf(line).toVector()});
  }
  return order;
}

std::string edtText(std::string_view value) {
  std::string text = trim(value);
  if (isBlank(withoutChars(text, "\t\r\n"))) return " ";
  text = replaceAll(text, "~", " ");
  text = replaceAll(text, "^", " ");
  text = replaceAll(text, "\r", "~");
  text = replaceAll(text, "\n", "^");
  return replaceAll(text, "|", "-");
}

std::string edtRecord(std::string_view tag, const Row& row, const EdtWriting& writing) {
  std::string line = upper(tag) + "|";
  const std::span<const Field> fields = row.layout().fields();
  for (size_t column = 0; column < fields.size(); ++column) {
    const Field& field = fields[column];
    if (field.type == FieldType::General) continue;
    const std::optional<std::string> given = replacement(field, writing);
    appendEntry(line, field, given ? *given : valueText(field, row.valueAt(static_cast<int>(column))));
  }
  return line += kLineEnd;
}

std::string edtOrderText(const EdtOrderRows& order, const EdtWriting& writing) {
  const EdtFamily& family = writing.family;
  std::string text = edtRecord(family.header, order.header, writing);
  const EdtWriting rowWriting{family, writing.subUnits, std::nullopt, std::nullopt, writing.reference};
  for (const EdtOrderRows::Line& line : order.lines) {
    text += edtRecord(family.line, line.row, rowWriting);
    if (!writesUnits(line.row, writing.subUnits)) continue;
    for (const Row& unit : line.units) text += edtRecord(family.unit, unit, rowWriting);
  }
  for (const Row& accessory : order.accessories) text += edtRecord(family.accessory, accessory, rowWriting);
  return text;
}

EdtTarget edtTargetOf(std::string_view tag) {
  const std::string trimmed = trim(tag);
  if (trimmed.empty()) return EdtTarget::None;
  if (containsAnyCase("WOMTFILE KXWOM", trimmed)) return EdtTarget::Header;
  if (containsAnyCase("WOTTFILE KXWOT", trimmed)) return EdtTarget::Line;
  if (containsAnyCase("WOWTFILE KXWOW", trimmed)) return EdtTarget::Unit;
  if (containsAnyCase("WACTFILE KXWAC", trimmed)) return EdtTarget::Accessory;
  return EdtTarget::None;
}

EdtRecord readEdtRecord(std::string_view line) {
  const std::vector<std::string> parts = split(withoutChars(line, "\r\n"), '|');
  EdtRecord record{edtTargetOf(parts.empty() ? std::string() : parts[0]), {}};
  for (size_t at = 1; at < parts.size() && !parts[at].empty(); at += 3) {
    EdtEntry entry{parts[at], at + 1 < parts.size() ? parts[at + 1] : "", ""};
    // Settles: the order file reader's own rule governs a value cut short: without its closing "|" it is
    // taken as empty, so a line cut in transit does not give the field the part of its value that arrived.
    if (at + 3 < parts.size()) entry.value = parts[at + 2];
    record.entries.push_back(std::move(entry));
  }
  return record;
}

void fillFromEdt(Row& row, const std::vector<EdtEntry>& entries) {
  for (const EdtEntry& entry : entries) {
    const FieldName name(trim(entry.name));
    if (!row.has(name)) continue;
    const Field& field = row.layout().field(name);
    if (field.type == FieldType::General) continue;
    try {
      row.setValue(name, valueFromEdt(field, entry.value));
    } catch (const TableError&) {
      // A number too wide for the field even without decimals leaves it blank.
    } catch (const TypeError&) {
    }
  }
}

}  // namespace rvde
