#include "session/counters.h"

#include <algorithm>

#include "platform/base/text.h"
#include "schema/kes.h"
#include "session/database.h"
#include "session/session.h"
#include "session/shutdown.h"

namespace rvde {
namespace {

/// Short, since a workstation holds `kes` only for one write.
constexpr Decimal kSecondsBetweenTries = 0.01;
constexpr int kNumberWidth = 10;

[[noreturn]] void giveUp(const Session& session, const TableError& fault) {
  session.prompts().log(fault.what());
  fatal_shutdown(session);
}

std::string takeNumber(const Session& session, const std::filesystem::path& dataDirectory,
                       const IntegerField& counter) {
  int number = 0;
  try {
    Table kes = openKes(session, KesUse::Exclusive, dataDirectory);
    Row counters = kesRow(kes);
    kes.update(counters, [&](Row& stored) {
      // A counter of 0 or less gives 1 and is left at 2, where attempt after attempt would leave it.
      number = std::max(stored[counter], 1);
      stored.set(counter, number + 1);
    });
  } catch (const TableError& fault) {
    giveUp(session, fault);
  }
  return padRight(std::to_string(number), kNumberWidth);
}

/// A counter of 0 or less is never given, and the next attempt takes the number it was raised to.
std::optional<std::string> tryNumber(const Session& session, const std::filesystem::path& dataDirectory,
                                     const IntegerField& counter, int tries) {
  for (int attempt = 0; attempt < tries; ++attempt) {
    try {
      Table kes =
          Table::open(dataDirectory / kes::table.name, {.exclusive = true, .clock = &session.clock()});
      Row counters = kesRow(kes);
      int number = 0;
      kes.update(counters, [&](Row& stored) {
        number = stored[counter];
        stored.set(counter, std::max(number, 0) + 1);
      });
      if (number > 0) return padRight(std::to_string(number), kNumberWidth);
    } catch (const TableError& fault) {
      session.prompts().log(fault.what());
    }
  }
  return std::nullopt;
}

}  // namespace

Table openKes(const Session& session, KesUse use) {
  return openKes(session, use, session.gdatadir());
}

Table openKes(const Session& session, KesUse use, const std::filesystem::path& dataDirectory) {
  Clock& clock = session.clock();
  const DateTime firstTry = clock.now();
  while (true) {
    try {
      return Table::open(dataDirectory / kes::table.name,
                         {.exclusive = use == KesUse::Exclusive, .clock = &clock});
    } catch (const TableError& fault) {
      if (clock.now() - firstTry > session.database().gwaitforlock) giveUp(session, fault);
    }
    clock.pause(kSecondsBetweenTries);
  }
}

Row kesRow(const Table& kes) {
  const std::optional<Row> row = kes.rows().first();
  if (!row) throw TableError(TableError::Kind::NotATable, kes.file(), "It holds no settings.");
  return *row;
}

std::string comwono(const Session& session, OrderKind kind, const std::filesystem::path& dataDirectory) {
  return takeNumber(session, dataDirectory, kind == OrderKind::Quote ? kes::fquoteno : kes::fwkorderno);
}

std::string comnewserialno(const Session& session, OrderKind kind,
                           const std::filesystem::path& dataDirectory) {
  return takeNumber(session, dataDirectory, kind == OrderKind::Quote ? kes::fqserialno : kes::fserialno);
}

std::optional<std::string> tryWorkOrderNumber(const Session& session,
                                              const std::filesystem::path& dataDirectory, int tries) {
  return tryNumber(session, dataDirectory, kes::fwkorderno, tries);
}

std::optional<std::string> trySerialNumber(const Session& session, const std::filesystem::path& dataDirectory,
                                           int tries) {
  return tryNumber(session, dataDirectory, kes::fserialno, tries);
}

}  // namespace rvde
