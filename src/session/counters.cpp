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
      number = std::max(stored[counter], 1);
      stored.set(counter, number + 1);
    });
  } catch (const TableError& fault) {
    giveUp(session, fault);
  }
  return padRight(std::to_string(number), kNumberWidth);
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

}  // namespace rvde
