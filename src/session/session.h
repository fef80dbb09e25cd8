#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/clock.h"
#include "platform/base/prompts.h"
#include "platform/tables/table.h"
#include "session/groups.h"

namespace rvde {

class DataDirectory;
class Programs;
class Settings;
struct Database;
struct Installation;
struct Login;
struct PlantSwitches;
struct Preferences;
struct PseudoDiscounts;
struct StartParameters;
struct WorkInHand;

/// Thrown by `Session::endProgram` when its hook returns. It is no std::exception, so that nothing that
/// handles faults holds it up.
struct ProgramEnded {};

/// One run of the program at one workstation: its services, its database and its run-wide values.
///
/// A Session is a handle, as a Row is: `const` does not reach what it hands out. Each group of values has its
/// own header, named beside it; include the ones you read.
class Session {
 public:
  /// The three services must outlive it. It starts with empty settings and no database.
  Session(Prompts& prompts, Clock& clock, Programs& programs);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Prompts& prompts() const;
  Clock& clock() const;
  Programs& programs() const;  // platform/os/programs.h
  Settings& settings() const;  // session/settings.h

  StartParameters& startParameters() const;  // session/start_parameters.h
  Installation& installation() const;        // session/installation.h
  Database& database() const;                // session/database.h
  PlantSwitches& plantSwitches() const;      // session/plant_switches.h
  Login& login() const;                      // session/login.h
  Preferences& preferences() const;          // session/preferences.h
  PseudoDiscounts& pseudoDiscounts() const;  // session/pseudo_discounts.h
  WorkInHand& work() const;                  // session/work_in_hand.h

  /// A subsystem's own run-wide values: any default-constructible type, made on first use.
  template <class Group>
  Group& group() const {
    return groups().get<Group>();
  }

  /// A window's title, with the plant's city in front on a plant database.
  std::string caption(std::string_view title) const;

  // The tables of the database in use. A missing one throws TableError.

  /// The data directory.
  const std::filesystem::path& gdatadir() const;
  bool hasTable(const TableDefinition& definition) const;

  /// An opening of the caller's own, for buffered edits and exclusive use.
  Table open(const TableDefinition& definition, OpenOptions options = {}) const;

  /// The one unbuffered opening that the whole run shares, for tables that people change while it lasts:
  /// dealers, logins, per-account settings. Never `kes`, which others need to themselves.
  Table& table(const TableDefinition& definition) const;

  /// A copy in memory, made on first use, of a table that is only read: models, price books, option tables.
  /// Asking again costs one hash. The second form takes a file name that the data gives, in any letter case.
  const Table& reference(const TableDefinition& definition) const;
  const Table& reference(std::string_view fileName) const;

  /// For closing and replacing those tables. What `table` and `reference` gave must not be kept across that.
  DataDirectory& data() const;  // session/data_directory.h

  /// Ends the program without committing anything: runs the hook, and throws ProgramEnded if that returns.
  [[noreturn]] void endProgram() const;
  void onEndProgram(std::function<void()> hook);

 private:
  Groups& groups() const;

  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace rvde
