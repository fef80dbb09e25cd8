#pragma once

#include <list>
#include <string_view>

namespace rvde {

class Session;
class Table;

enum class Shutdown { WithMessage, Quietly };

/// Ends the program when it cannot safely go on, or for the night. First it commits, as far as it can, the
/// open edits of orders, batches, invoices, transfers and scans.
[[noreturn]] void fatal_shutdown(const Session& session, Shutdown manner = Shutdown::WithMessage);

/// Whether the table of that name is one of those.
bool isSavedAtShutdown(std::string_view tableName);

/// For as long as this lives, a fatal shutdown commits `table`. OrderTables sees to its own.
class SavedAtShutdown {
 public:
  SavedAtShutdown(const Session& session, Table& table);
  ~SavedAtShutdown();
  SavedAtShutdown(const SavedAtShutdown&) = delete;
  SavedAtShutdown& operator=(const SavedAtShutdown&) = delete;

 private:
  std::list<Table*>& tables_;
  std::list<Table*>::iterator place_;
};

}  // namespace rvde
