/*
 * Turns bar-separated text into detached rows of a given layout, and writes rows into a newly made
 * table. The reader takes a file line by line and keeps the current columns and the rows made so
 * far, so the order of lines matters: names come before their cells, and rows before the lines
 * that add to them. Faults in a line are thrown without a place, and the loop over the lines puts
 * the file and line number in front.
 */
#include "sample/text_table.h"

#include <fmt/core.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/base/text.h"
#include "schema/all_tables.h"

namespace rvde::sample {
namespace {

char escaped(char letter) {
  if (letter == 'r') return '\r';
  if (letter == 's') return ' ';
  if (letter == '|' || letter == '\\') return letter;
  throw std::runtime_error(fmt::format("\\{} means nothing.", letter));
}

std::string unescaped(std::string_view cell) {
  std::string text;
  for (size_t at = 0; at < cell.size(); ++at) {
    // A backslash that ends the cell has nothing to escape and stays as it is.
    text += cell[at] == '\\' && at + 1 < cell.size() ? escaped(cell[++at]) : cell[at];
  }
  return text;
}

// Steps over whatever follows a backslash, so an escaped bar does not end a cell: `A | b\|c` gives
// "A" and "b|c". The loop runs one past the end to push the last cell, so even an empty line gives
// one cell. Trimming comes before unescaping, which keeps a `\s` at a cell's edge.
std::vector<std::string> cellsOf(std::string_view line) {
  std::vector<std::string> cells;
  size_t start = 0;
  for (size_t at = 0; at <= line.size(); ++at) {
    if (at + 1 < line.size() && line[at] == '\\') {
      ++at;
    } else if (at == line.size() || line[at] == '|') {
      cells.push_back(unescaped(trim(line.substr(start, at - start))));
      start = at + 1;
    }
  }
  return cells;
}

/// Nothing when the cell does not fit the field: a sample that is silently cut would mislead.
std::optional<Value> valueOf(const std::string& cell, const Field& field) {
  switch (field.type) {
    case FieldType::Text:
      // The cell is unescaped by now, so `\r` counts as one character against the width.
      if (std::ssize(cell) > field.width) return std::nullopt;
      return cell;
    case FieldType::Memo:
      return cell;
    case FieldType::Logical:
      if (cell != "T" && cell != "F") return std::nullopt;
      return cell == "T";
    case FieldType::Number:
      return Decimal::parse(cell);
    case FieldType::Date:
      return Date::parse(cell);
    default:
      return std::nullopt;
  }
}

void store(Row& row, const Field& field, const std::string& cell) {
  // Under a "+" line this keeps the value a row already has; an empty cell cannot clear it.
  if (cell.empty()) return;
  const std::optional<Value> value = valueOf(cell, field);
  if (!value) throw std::runtime_error(fmt::format("\"{}\" does not fit {}.", cell, field.name()));
  row.setValue(field, *value);
}

class TextTableReader {
 public:
  explicit TextTableReader(const Layout& layout) : layout_(layout) {}

  void read(std::string_view line) {
    if (isBlank(line) || line.starts_with('#')) return;
    if (line.starts_with('+') || columns_.empty()) return readNames(line);

    const std::vector<std::string> cells = cellsOf(line);
    // Fewer cells are fine, but more would make fill read past the end of columns_.
    if (cells.size() > columns_.size()) throw std::runtime_error("There are more cells than names.");
    if (addsFields_) return addFields(cells);
    fill(rows_.emplace_back(layout_), cells, 0);
  }

  std::vector<Row> rows() && { return std::move(rows_); }

 private:
  void readNames(std::string_view line) {
    addsFields_ = line.starts_with('+');
    columns_.clear();
    for (const std::string& name : cellsOf(line.substr(addsFields_ ? 1 : 0))) {
      columns_.push_back(layout_.field(name));
    }
  }

  void addFields(const std::vector<std::string>& cells) {
    // Each key must find a row of its own: "A,B" throws when only A exists, though A's rows are
    // filled by then.
    for (const std::string& key : split(cells.front(), ',')) addFields(trim(key), cells);
  }

  // Fills every matching row, not just the first. Filling starts at column 1, because cell 0 is
  // the key.
  void addFields(const std::string& key, const std::vector<std::string>& cells) {
    bool found = false;
    for (Row& row : rows_) {
      if (key != "*" && !sameText(row.value(columns_.front()).shown(), key)) continue;
      fill(row, cells, 1);
      found = true;
    }
    if (!found) throw std::runtime_error(fmt::format("No row above has \"{}\".", key));
  }

  void fill(Row& row, const std::vector<std::string>& cells, size_t firstColumn) const {
    for (size_t column = firstColumn; column < cells.size(); ++column) {
      store(row, columns_[column], cells[column]);
    }
  }

  Layout layout_;
  // The names read last; the cell at an index belongs to the field at the same index.
  std::vector<Field> columns_;
  bool addsFields_ = false;
  std::vector<Row> rows_;
};

}  // namespace

std::vector<Row> readTextTable(const std::filesystem::path& file, const Layout& layout) {
  std::ifstream text(file);
  if (!text) throw std::runtime_error(fmt::format("Cannot read {}.", file.string()));

  TextTableReader reader(layout);
  std::string line;
  // Blank lines and comments are counted too, so the number matches the one an editor shows.
  for (int number = 1; std::getline(text, line); ++number) {
    try {
      reader.read(line);
    } catch (const std::runtime_error& fault) {
      throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), number, fault.what()));
    }
  }
  return std::move(reader).rows();
}

std::vector<Row> sampleRows(std::string_view name, const Layout& layout) {
  const std::filesystem::path file = sampleFolder() / fmt::format("{}.txt", name);
  return exists(file) ? readTextTable(file, layout) : std::vector<Row>();
}

std::vector<Row> sampleRows(const TableDefinition& definition) {
  return sampleRows(definition.name, definition.layout());
}

void writeTable(const std::filesystem::path& folder, const TableDefinition& definition,
                std::span<const Row> rows) {
  Table table = createTable(folder, definition, {.buffered = true, .exclusive = true});
  for (const Row& row : rows) table.append(row);
  // The rows are buffered, so a failure to store them shows in this result.
  const CommitResult stored = table.commit(OnFailure::Stop);
  if (!stored) throw stored.failures.front().error;
}

void writeSampleTable(const std::filesystem::path& folder, const TableDefinition& definition) {
  writeTable(folder, definition, sampleRows(definition));
}

}  // namespace rvde::sample
