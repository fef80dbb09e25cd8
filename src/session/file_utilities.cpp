#include "session/file_utilities.h"

#include <unistd.h>

#include "platform/base/text.h"
#include "platform/os/files.h"
#include "schema/kxitm.h"
#include "schema/materials.h"
#include "session/installation.h"
#include "session/session.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

/// Starts from the time and the process, so that two programs of one installation keep out of each other's
/// way.
struct TemporaryNames {
  std::int64_t last = 0;

  std::string next(DateTime now) {
    constexpr std::string_view kCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    if (last == 0) last = now.secondOfDay() * std::int64_t{691} + getpid() * std::int64_t{7919};
    std::string name;
    for (std::int64_t rest = ++last; name.size() < 5; rest /= std::ssize(kCharacters)) {
      name += kCharacters[rest % std::ssize(kCharacters)];
    }
    return name;
  }
};

std::string extensionOf(TemporaryFile kind) {
  if (kind == TemporaryFile::Table) return ".dbf";
  return kind == TemporaryFile::Index ? ".idx" : "";
}

void copyRows(const Table& source, const Rows& rows, const fs::path& file) {
  Table copy = Table::create(file, source.layout(), source.tags(), {.buffered = true, .exclusive = true});
  for (const Row& row : rows) copy.append(row);
  if (const CommitResult stored = copy.commit(); !stored) throw stored.failures.front().error;
}

}  // namespace

bool deletefile(const fs::path& file) {
  std::error_code refused;
  const fs::path spelled = inAnyCase(file);
  return !fs::is_directory(spelled, refused) && fs::remove(spelled, refused);
}

std::string comvalidatename(std::string_view name, BlanksBecome blanks) {
  constexpr std::string_view kBecomeHyphens = "<>:;\"/\\|?*#'+=[]{}$%@^!&()";
  if (isBlank(name)) return "";
  std::string stem = withoutChars(trim(name), ".,");
  for (char& c : stem) {
    if (c == ' ') c = blanks == BlanksBecome::Hyphens ? '-' : '_';
    if (kBecomeHyphens.find(c) != std::string_view::npos) c = '-';
  }
  return stem;
}

fs::path kes1h(const Session& session, TemporaryFile kind) {
  while (true) {
    const std::string name = session.group<TemporaryNames>().next(session.clock().now());
    fs::path file = session.installation().gtempdir / ("tmp" + name + extensionOf(kind));
    if (!fileExists(file)) return file;
  }
}

bool combackupkxitmkxwtxn(const Session& session, const Table& parts, const Table& bills,
                          const Table* transactions) {
  const fs::path folder = inAnyCase(session.gdatadir() / "Backup");
  if (!folderExists(folder)) return false;
  const std::string stamp = session.clock().now().digits();
  try {
    copyRows(parts, parts.rows(kxitm::FPARTNO), folder / ("KXITM_" + stamp));
    copyRows(bills, bills.rows(kxbom::FMODELNO), folder / ("KXBOM_" + stamp));
    if (transactions != nullptr) copyRows(*transactions, transactions->rows(), folder / ("KXWTXN" + stamp));
  } catch (const TableError& fault) {
    session.prompts().log(fault.what());
    return false;
  }
  return true;
}

}  // namespace rvde
