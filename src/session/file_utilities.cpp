#include "session/file_utilities.h"

#include <unistd.h>

#include "platform/base/clock.h"
#include "platform/base/control_bytes.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/reports/page_images.h"
#include "schema/kxitm.h"
#include "schema/materials.h"
#include "session/installation.h"
#include "session/session.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

std::string lettersOf(std::int64_t number, size_t count) {
  constexpr std::string_view kCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string letters;
  for (; letters.size() < count; number /= std::ssize(kCharacters)) {
    letters += kCharacters[number % std::ssize(kCharacters)];
  }
  return letters;
}

/// Starts from the time and the process, so that two programs of one installation keep out of each other's
/// way.
struct TemporaryNames {
  std::int64_t last = 0;

  std::string next(DateTime now) {
    if (last == 0) last = now.secondOfDay() * std::int64_t{691} + getpid() * std::int64_t{7919};
    return lettersOf(++last, 5);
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

bool waitForFile(const Session& session, const fs::path& file, int seconds) {
  constexpr int kLooksASecond = 10;
  const Decimal between = Decimal::parse("0.1").value();
  for (int look = 0; look < seconds * kLooksASecond; ++look) {
    if (fileExists(file)) return true;
    session.clock().pause(between);
  }
  return fileExists(file);
}

bool convertPageImages(const Session& session, const fs::path& images, const fs::path& pdf) {
  reports::convertPageImagesToPdf(images, pdf);
  if (!waitForFile(session, pdf, kPdfWaitSeconds)) return false;
  deletefile(images);
  return true;
}

std::string comvalidatename(std::string_view name, BlanksBecome blanks) {
  constexpr std::string_view kBecomeHyphens = "<>:;\"/\\|?*#'+=[]{}$%@^!&()";
  if (isBlank(name)) return "";
  std::string stem = withoutChars(trim(name), ".,");
  for (char& c : stem) {
    if (c == ' ') c = blanks == BlanksBecome::Hyphens ? '-' : '_';
    if (kBecomeHyphens.find(c) != std::string_view::npos) c = '-';
    // Mends: a NUL can stand in no file name, and no control character (a tab or line break brought in with
    // a PO number) in the name of a file in a data folder that Windows workstations share; the document
    // would not be saved.
    if (isControl(c)) c = '-';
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

std::string uniqueName(const Session& session) {
  const DateTime now = session.clock().now();
  return "_" + lettersOf(now.date().julianDay(), 4) + session.group<TemporaryNames>().next(now);
}

bool combackupkxitmkxwtxn(const Session& session, const Table& parts, const Table& bills,
                          const Table* transactions) {
  const fs::path folder = inAnyCase(session.gdatadir() / "Backup");
  if (!folderExists(folder)) return false;
  const std::string stamp = session.clock().now().digits();
  try {
    copyRows(parts, parts.rows(kxitm::FPARTNO), folder / ("KXITM_" + stamp));
    // The bills stand in model and colour order, the order in which the program keeps them open.
    copyRows(bills, bills.rows(kxbom::FMODELNO), folder / ("KXBOM_" + stamp));
    if (transactions != nullptr) copyRows(*transactions, transactions->rows(), folder / ("KXWTXN" + stamp));
  } catch (const TableError& fault) {
    session.prompts().log(fault.what());
    return false;
  }
  return true;
}

}  // namespace rvde
