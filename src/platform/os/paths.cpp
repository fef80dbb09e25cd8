#include "platform/os/paths.h"

#include <algorithm>

#include "platform/base/encoding.h"
#include "platform/base/text.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

bool isThere(const fs::path& path) {
  std::error_code unreadable;
  return fs::exists(path, unreadable);
}

bool isAscii(std::string_view name) {
  return std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool sameAsciiLetters(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](char x, char y) { return lower(x) == lower(y); });
}

/// Characters that Windows-1252 lacks all read as question marks, so they must agree as they stand.
bool sameName(const fs::path& a, const fs::path& b) {
  if (a.native().size() != b.native().size()) return false;
  // Most names are plain letters and digits, whose letter case a folder of hundreds is compared in cheaply.
  if (isAscii(a.native()) && isAscii(b.native())) {
    return sameAsciiLetters(a.native(), b.native()) && (!contains(a.native(), "?") || a == b);
  }
  const std::string first = textOfPath(a);
  if (upper(first) != upper(textOfPath(b))) return false;
  return !contains(first, "?") || a == b;
}

/// Of several spellings the lowest is taken, so that every workstation takes the same.
fs::path spellingIn(const fs::path& folder, const fs::path& name) {
  if (isThere(folder / name)) return name;
  std::optional<fs::path> found;
  std::error_code error;
  for (fs::directory_iterator entry(folder.empty() ? "." : folder, error), end; entry != end;
       entry.increment(error)) {
    const fs::path candidate = entry->path().filename();
    if (sameName(candidate, name) && (!found || candidate < *found)) found = candidate;
  }
  return found.value_or(name);
}

/// Without "." and "..", and without a closing separator.
fs::path tidied(const fs::path& path) {
  const fs::path normal = path.lexically_normal();
  return normal.has_filename() ? normal : normal.parent_path();
}

bool hasDriveLetter(std::string_view text) {
  return text.size() >= 2 && isLetter(text[0]) && text[1] == ':';
}

}  // namespace

fs::path pathOfText(std::string_view text) {
  return toUtf8(replaceAll(text, "\\", "/"));
}

std::string textOfPath(const fs::path& path) {
  return fromUtf8(path.native());
}

fs::path inAnyCase(const fs::path& path) {
  if (isThere(path)) return path;
  fs::path spelled;
  for (const fs::path& name : path) spelled /= spellingIn(spelled, name);
  return spelled;
}

std::optional<fs::path> findInAnyCase(const fs::path& path) {
  fs::path spelled = inAnyCase(path);
  return isThere(spelled) ? std::optional(std::move(spelled)) : std::nullopt;
}

bool liesIn(const fs::path& path, const fs::path& folder) {
  const fs::path whole = tidied(path);
  auto name = whole.begin();
  for (const fs::path& above : tidied(folder)) {
    if (name == whole.end() || !sameName(*name, above)) return false;
    ++name;
  }
  return true;
}

bool isPlainFileName(std::string_view text) {
  const auto isBarred = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\' || c == ':'; };
  return text.find_first_not_of(". ") != std::string_view::npos &&
         std::none_of(text.begin(), text.end(), isBarred);
}

PathResolver::PathResolver(const fs::path& installation, const fs::path& driveRoot)
    : installation_(tidied(fs::absolute(installation))),
      driveRoot_(tidied(installation_ / (driveRoot.empty() ? ".." : driveRoot))) {}

fs::path PathResolver::resolve(std::string_view stored, const fs::path& base) const {
  std::string_view text = trimmedView(stored);
  if (text.empty()) return {};
  if (!hasDriveLetter(text) && !text.starts_with('\\')) {
    return inAnyCase(tidied(installation_ / base / pathOfText(text)));
  }
  if (hasDriveLetter(text)) text.remove_prefix(2);
  // Tidied from a root of its own, ".." cannot climb out of the drive.
  const fs::path onDrive = tidied("/" / pathOfText(text)).relative_path();
  return inAnyCase(tidied(driveRoot_ / onDrive));
}

std::optional<std::string> PathResolver::storedText(const fs::path& path, size_t width) const {
  if (path.empty()) return "";
  const fs::path whole = inAnyCase(tidied(installation_ / path));
  const fs::path onDrive = whole.lexically_relative(driveRoot_);
  const bool isOnDrive = *onDrive.begin() != "..";
  const std::string text =
      isOnDrive ? replaceAll(textOfPath(tidied("/" / onDrive)), "/", "\\") : textOfPath(whole);
  if (text.size() > width || resolve(text) != whole) return std::nullopt;
  return text;
}

PathResolver::PathText PathResolver::asText(const fs::path& path) const {
  const fs::path whole = tidied(path);
  const fs::path below = whole.lexically_relative(driveRoot_);
  const bool isOnDrive = !below.empty() && *below.begin() != "..";
  PathText result{.base = isOnDrive ? driveRoot_ : fs::path("/")};
  for (const fs::path& name : isOnDrive ? below : whole.relative_path()) {
    if (name != ".") result.text += "\\" + textOfPath(name);
  }
  return result;
}

fs::path PathResolver::PathText::folderOf(std::string_view folder) const {
  if (folder.starts_with('\\')) folder.remove_prefix(1);
  return tidied(base / pathOfText(folder));
}

std::optional<fs::path> PathResolver::before(const fs::path& path, std::string_view piece,
                                             int occurrence) const {
  const PathText stored = asText(path);
  const std::string text = upper(stored.text + "\\");
  const std::string sought = upper(piece);
  size_t at = std::string::npos;
  for (size_t from = 0; occurrence-- > 0; from = at + 1) {
    at = text.find(sought, from);
    if (at == std::string::npos) return std::nullopt;
  }
  return stored.folderOf(std::string_view(stored.text).substr(0, at));
}

fs::path PathResolver::beforeFirstBackslashData(const fs::path& path) const {
  return before(path, "\\Data").value_or(tidied(path).parent_path());
}

fs::path PathResolver::beforeFirstData(const fs::path& path) const {
  return before(path, "Data").value_or(tidied(path).parent_path());
}

fs::path PathResolver::beforeFirstDataBackslash(const fs::path& path) const {
  return before(path, "DATA\\").value_or(tidied(path).parent_path());
}

fs::path PathResolver::beforeFirstBackslashKtr(const fs::path& path) const {
  return before(path, "\\KTR").value_or(beforeFirstBackslashData(path).parent_path());
}

fs::path PathResolver::beforeSecondKtr(const fs::path& path) const {
  return before(path, "KTR", 2).value_or(beforeFirstBackslashKtr(path));
}

fs::path PathResolver::withoutDataFolders(const fs::path& path) const {
  const PathText stored = asText(path);
  std::string text = stored.text + "\\";
  for (size_t at = upper(text).find("DATA\\"); at != std::string::npos; at = upper(text).find("DATA\\", at)) {
    text.erase(at, 5);
  }
  return stored.folderOf(text);
}

}  // namespace rvde
