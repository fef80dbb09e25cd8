/*
 * Parses "name = value" settings text into a map under lower-case names, and every lookup goes
 * through that map. Parsing works line by line: decode, skip what says nothing, split at "=", then
 * `set`, so a later line overwrites an earlier one. `store` doesn't write the map out; it edits
 * the text of the file as it stands on disk, so comments, headings and order survive.
 */
#include "platform/os/ini_file.h"

#include <algorithm>

#include "platform/base/encoding.h"
#include "platform/base/text.h"
#include "platform/os/files.h"

namespace rvde {
namespace {

// Decided for each line by a round trip: text that doesn't come back from UTF-8 unchanged is kept
// as it is. So a UTF-8 line that `store` writes can stand among older Windows-1252 ones.
std::string asProgramText(std::string_view line) {
  const std::string converted = fromUtf8(line);
  return toUtf8(converted) == line ? converted : std::string(line);
}

std::string_view stripped(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  const size_t first = text.find_first_not_of(kBlanks);
  // Without this, `substr` would throw for a line of blanks alone.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

std::string_view unquoted(std::string_view value) {
  // The size check keeps a lone quote from counting as both the opening and the closing one.
  const bool isQuoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
  return isQuoted ? value.substr(1, value.size() - 2) : value;
}

bool saysNothing(std::string_view line) {
  return line.empty() || line.starts_with(';') || line.starts_with('#') ||
         (line.starts_with('[') && line.ends_with(']'));
}

bool isLineOf(std::string_view stored, std::string_view name) {
  const std::string_view line = stripped(stored);
  return !saysNothing(line) && sameTextAnyCase(stripped(textBefore(line, "=")), name);
}

}  // namespace

IniFile IniFile::read(const std::filesystem::path& file) {
  return parse(fileExists(file) ? readFile(file) : "", file);
}

IniFile IniFile::parse(std::string_view content, const std::filesystem::path& file) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (content.starts_with(kByteOrderMark)) content.remove_prefix(kByteOrderMark.size());

  IniFile settings;
  settings.file_ = file;
  int number = 0;
  for (const std::string& stored : split(content, '\n')) {
    // Counted before any line is skipped, so the number in the message matches what an editor
    // shows.
    ++number;
    const std::string line = asProgramText(stripped(stored));
    if (saysNothing(line)) continue;
    // The line itself stays out of the message, since it may hold a pass code.
    if (positionOf("=", line) <= 1) {
      throw FileError(file, "has no \"name = value\" in line " + std::to_string(number) + ".");
    }
    // Blanks go before the quotes do, so those inside the quotes stay part of the value.
    settings.set(stripped(textBefore(line, "=")), unquoted(stripped(textAfter(line, "="))));
  }
  return settings;
}

bool IniFile::has(std::string_view name) const {
  return values_.contains(lower(name));
}

std::string IniFile::text(std::string_view name, std::string_view otherwise) const {
  const auto found = values_.find(lower(name));
  return found != values_.end() ? found->second : std::string(otherwise);
}

std::vector<std::string> IniFile::list(std::string_view name) const {
  std::vector<std::string> entries;
  for (const std::string& piece : split(text(name), ',')) {
    if (!isBlank(piece)) entries.emplace_back(stripped(piece));
  }
  return entries;
}

std::optional<Decimal> IniFile::number(std::string_view name) const {
  const std::string value = text(name);
  if (value.empty()) return std::nullopt;
  if (const std::optional<Decimal> number = Decimal::parse(value)) return number;
  throw FileError(file_, "must give a number for " + std::string(name) + ".");
}

std::optional<bool> IniFile::yesOrNo(std::string_view name) const {
  const std::string value = lower(text(name));
  if (value.empty()) return std::nullopt;
  if (sameAsOneOf(value, {"yes", "true", "on", "1"})) return true;
  if (sameAsOneOf(value, {"no", "false", "off", "0"})) return false;
  throw FileError(file_, "must give yes or no for " + std::string(name) + ".");
}

void IniFile::set(std::string_view name, std::string_view value) {
  values_[lower(name)] = value;
}

void IniFile::store(std::string_view name, std::string_view value) {
  set(name, value);
  // Settings without a file change in memory only.
  if (file_.empty()) return;
  std::vector<std::string> lines = split(fileExists(file_) ? readFile(file_) : "", '\n');
  const std::string line = std::string(name) + " = " + toUtf8(value);
  // Searched from the end, because the last line of a name is the one that `parse` lets hold.
  const auto last = std::find_if(lines.rbegin(), lines.rend(),
                                 [&](const std::string& stored) { return isLineOf(stored, name); });
  if (last != lines.rend()) {
    *last = line + (last->ends_with('\r') ? "\r" : "");
  } else {
    // The empty piece after a final newline makes way and is put back: "A = 1\n" becomes "A = 1",
    // "B = 2" and "", joined as "A = 1\nB = 2\n".
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    lines.push_back(line);
    lines.emplace_back();
  }
  std::string content;
  for (size_t i = 0; i < lines.size(); ++i) content += (i == 0 ? "" : "\n") + lines[i];
  writeFile(file_, content);
}

}  // namespace rvde
