/*
 * Holds everything that belongs to one run in a single private state and hands out references into
 * it. Calls about tables are passed on to the data directory, under the name in the table's
 * definition. The references stay good only as long as the Session does. Ending the program runs
 * the hook set beforehand, if there is one, and then unwinds by an exception.
 */
#include "session/session.h"

#include <utility>

#include "session/data_directory.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/login.h"
#include "session/plant_switches.h"
#include "session/preferences.h"
#include "session/pseudo_discounts.h"
#include "session/settings.h"
#include "session/start_parameters.h"
#include "session/work_in_hand.h"

namespace rvde {

// The order of the members matters. `data` is built from `clock`, which therefore has to stand
// before it. Destruction runs the other way, so the hook and the groups go while the data
// directory and the other values still exist.
struct Session::State {
  Prompts& prompts;
  Clock& clock;
  Programs& programs;
  DataDirectory data{clock};
  Settings settings;
  StartParameters startParameters;
  Installation installation;
  Database database;
  PlantSwitches plantSwitches;
  Login login;
  Preferences preferences;
  PseudoDiscounts pseudoDiscounts;
  WorkInHand work;
  Groups groups;
  std::function<void()> endHook;
};

// Names just the three services; the remaining members take their own initial values.
Session::Session(Prompts& prompts, Clock& clock, Programs& programs)
    : state_(new State{prompts, clock, programs}) {}

// Defined here because the unique_ptr can delete a State only where that type is complete.
Session::~Session() = default;

Prompts& Session::prompts() const {
  return state_->prompts;
}

Clock& Session::clock() const {
  return state_->clock;
}

Programs& Session::programs() const {
  return state_->programs;
}

Settings& Session::settings() const {
  return state_->settings;
}

StartParameters& Session::startParameters() const {
  return state_->startParameters;
}

Installation& Session::installation() const {
  return state_->installation;
}

Database& Session::database() const {
  return state_->database;
}

PlantSwitches& Session::plantSwitches() const {
  return state_->plantSwitches;
}

Login& Session::login() const {
  return state_->login;
}

Preferences& Session::preferences() const {
  return state_->preferences;
}

PseudoDiscounts& Session::pseudoDiscounts() const {
  return state_->pseudoDiscounts;
}

WorkInHand& Session::work() const {
  return state_->work;
}

DataDirectory& Session::data() const {
  return state_->data;
}

Groups& Session::groups() const {
  return state_->groups;
}

std::string Session::caption(std::string_view title) const {
  // Nothing is put between the two, so the city's text has to bring its own separator; an empty
  // city leaves the title as it is.
  return database().gplantcity + std::string(title);
}

const std::filesystem::path& Session::gdatadir() const {
  return data().folder();
}

bool Session::hasTable(const TableDefinition& definition) const {
  return data().has(definition.name);
}

Table Session::open(const TableDefinition& definition, OpenOptions options) const {
  return data().open(definition.name, options);
}

Table& Session::table(const TableDefinition& definition) const {
  return data().table(definition.name);
}

const Table& Session::reference(const TableDefinition& definition) const {
  return data().reference(definition.name);
}

const Table& Session::reference(std::string_view fileName) const {
  return data().reference(fileName);
}

void Session::endProgram() const {
  // Taken away first, so that ending cannot enter it a second time.
  if (const auto hook = std::exchange(state_->endHook, nullptr)) hook();
  // Reached when no hook is set or the hook returns. A hook that throws leaves with its own
  // exception instead.
  throw ProgramEnded{};
}

void Session::onEndProgram(std::function<void()> hook) {
  // There is one hook at a time: a new one replaces the last, and an empty one removes it.
  state_->endHook = std::move(hook);
}

}  // namespace rvde
