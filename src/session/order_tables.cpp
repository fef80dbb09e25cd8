/*
 * Opens the header, line, sub-unit and accessory tables of one set of orders and looks up rows in
 * them by order number and serial. The static functions choose a Purpose, from which the State
 * derives the definitions, the folder and whether the tables are registered for a shutdown.
 * Further tables are opened when first asked for and stay open with the set. Lookups pass through
 * `findByKey`, `findInOrder` or `rowsUnder`, which answer a blank key with no row. The methods are
 * const, yet the State behind the pointer changes as companions and scratch numbers are added.
 */
#include "session/order_tables.h"

#include <algorithm>
#include <list>

#include "platform/base/text.h"
#include "schema/kxwds.h"
#include "schema/materials.h"
#include "schema/order_layouts.h"
#include "session/counters.h"
#include "session/installation.h"
#include "session/session.h"
#include "session/shutdown.h"

namespace rvde {
namespace {

// Filled by position below, so these members must keep the order in which each set lists its
// tables.
struct Definitions {
  const TableDefinition& headers;
  const TableDefinition& lines;
  const TableDefinition& units;
  const TableDefinition& accessories;
};

constexpr Definitions kWorkOrders{kxwom::table, kxwot::table, kxwow::table, kxwac::table};
constexpr Definitions kQuotes{kxqtm::table, kxqtt::table, kxqtw::table, kxqac::table};
constexpr Definitions kHeldOrders{hrwom::table, hrwot::table, hrwow::table, hrwac::table};

/// What a set is for, which decides where its tables lie and whether a fatal shutdown commits them.
enum class Purpose { Editing, Copying, Held, Scratch };

/// A serial or order number is never cut to fit, and the blank one belongs to nothing.
std::optional<Row> findByKey(const Table& table, const Tag& tag, std::string_view key) {
  const std::string whole = trimRight(key);
  if (whole.empty() || std::ssize(whole) > fserialno.width) return std::nullopt;
  return table.find(tag, whole);
}

Rows rowsUnder(const Table& table, const Tag& tag, const std::string& paddedKey) {
  // Rows whose key is blank are not gathered as if they shared an owner: the filter turns each of
  // them down.
  const Rows rows = table.rowsBeginning(tag, paddedKey);
  return isBlank(paddedKey) ? rows.where([](const Row&) { return false; }) : rows;
}

Rows::Filter ofOrder(const std::string& paddedNumber) {
  // The number is captured by value because the filter may run after the caller's string is gone.
  // It must come padded to the field's width, as a shorter one would equal no row's padded number.
  return [paddedNumber](const Row& row) { return row.padded(fwkorderno) == paddedNumber; };
}

/// The row of that serial that carries that order number.
std::optional<Row> findInOrder(const Table& table, const Tag& tag, std::string_view orderNumber,
                               std::string_view serial) {
  const std::string whole = trimRight(serial);
  if (whole.empty() || std::ssize(whole) > fserialno.width) return std::nullopt;
  // The serial narrows the rows through the tag, then the order number picks among those that
  // share it.
  return rowsUnder(table, tag, fserialno.padded(whole))
      .where(ofOrder(fwkorderno.padded(orderNumber)))
      .first();
}

}  // namespace

// Everything that one set owns. OrderTables holds it by pointer, so moving an OrderTables leaves
// the tables where they are, and references to them stay valid.
struct OrderTables::State {
  State(Session& session, OrderKind kind, Purpose purpose, std::filesystem::path dataDirectory,
        bool exclusive = false)
      : session(session),
        kind(kind),
        purpose(purpose),
        dataDirectory(std::move(dataDirectory)),
        exclusive(exclusive),
        headers(opened(definitions().headers)),
        lines(opened(definitions().lines)),
        units(opened(definitions().units)),
        accessories(opened(definitions().accessories)) {
    for (Table* table : {&headers, &lines, &units, &accessories}) saveAtShutdown(*table);
  }

  const Definitions& definitions() const {
    // Tested before the kind, since a held set also carries OrderKind::WorkOrder.
    if (purpose == Purpose::Held) return kHeldOrders;
    return kind == OrderKind::Quote ? kQuotes : kWorkOrders;
  }

  Table opened(const TableDefinition& definition) const {
    const OpenOptions options{.buffered = true, .exclusive = exclusive, .clock = &session.clock()};
    // Returns before a folder is chosen, which is why `scratch` can pass an empty path.
    if (purpose == Purpose::Scratch) return Table::inMemory(definition, options);
    // In a held set the name decides the folder: a table whose name begins with "hr" lies in
    // `gedtholddir`, while any other companion is opened from `dataDirectory`.
    const bool liesInHold = purpose == Purpose::Held && definition.name.starts_with("hr");
    const auto& folder = liesInHold ? session.installation().gedtholddir : dataDirectory;
    return Table::open(folder / definition.name, options);
  }

  void saveAtShutdown(Table& table) {
    // A plant edits its received orders as it does its work orders, so their edits are saved alike.
    if (purpose == Purpose::Editing || purpose == Purpose::Held) shutdownCommits.emplace_back(session, table);
  }

  Table* companionNamed(std::string_view name) {
    const auto found = std::ranges::find(companions, name, &Companion::name);
    return found == companions.end() ? nullptr : &found->table;
  }

  struct Companion {
    std::string name;
    Table table;
  };

  Session& session;
  const OrderKind kind;
  const Purpose purpose;
  const std::filesystem::path dataDirectory;
  const bool exclusive;
  // `opened` reads the session, kind, purpose, folder and exclusive flag, and members are
  // initialised in the order of their declaration, so the tables must stay declared below those
  // five.
  Table headers;
  Table lines;
  Table units;
  Table accessories;
  // A list, because `companion` hands out references to these tables and a vector would move them
  // as it grew.
  std::list<Companion> companions;
  // Declared after the tables and companions so that it is destroyed first, while the tables that
  // its entries were made with still exist.
  std::list<SavedAtShutdown> shutdownCommits;
  int lastScratchOrder = 0;
  int lastScratchSerial = 0;
};

OrderTables::OrderTables(std::unique_ptr<State> state) : state_(std::move(state)) {}
// Defaulted here and not in the header, because unique_ptr can only delete a State whose full
// definition is known.
OrderTables::~OrderTables() = default;
OrderTables::OrderTables(OrderTables&&) noexcept = default;
OrderTables& OrderTables::operator=(OrderTables&&) noexcept = default;

OrderTables OrderTables::open(Session& session, OrderKind kind) {
  return OrderTables(std::make_unique<State>(session, kind, Purpose::Editing, session.gdatadir()));
}

OrderTables OrderTables::alone(Session& session, OrderKind kind) {
  // The flag is kept in the State, so companions opened later are exclusive too.
  return OrderTables(std::make_unique<State>(session, kind, Purpose::Editing, session.gdatadir(), true));
}

OrderTables OrderTables::openIn(Session& session, OrderKind kind,
                                const std::filesystem::path& dataDirectory) {
  // Purpose::Copying keeps these tables out of the shutdown commits, unlike those of `open`.
  return OrderTables(std::make_unique<State>(session, kind, Purpose::Copying, dataDirectory));
}

OrderTables OrderTables::held(Session& session) {
  return OrderTables(
      std::make_unique<State>(session, OrderKind::WorkOrder, Purpose::Held, session.gdatadir()));
}

OrderTables OrderTables::scratch(Session& session, OrderKind kind) {
  return OrderTables(std::make_unique<State>(session, kind, Purpose::Scratch, std::filesystem::path()));
}

Session& OrderTables::session() const {
  return state_->session;
}

OrderKind OrderTables::kind() const {
  return state_->kind;
}

bool OrderTables::isHeld() const {
  return state_->purpose == Purpose::Held;
}

bool OrderTables::isScratch() const {
  return state_->purpose == Purpose::Scratch;
}

Table& OrderTables::headers() const {
  return state_->headers;
}

Table& OrderTables::lines() const {
  return state_->lines;
}

Table& OrderTables::units() const {
  return state_->units;
}

Table& OrderTables::accessories() const {
  return state_->accessories;
}

Table& OrderTables::screens() const {
  return companion(isHeld() ? hrwds::table : kxwds::table);
}

Table& OrderTables::materials() const {
  return companion(isQuotes() ? kxqtxn::table : kxwtxn::table);
}

Table& OrderTables::companion(const TableDefinition& definition) const {
  if (Table* const table = state_->companionNamed(definition.name)) return *table;
  // The table is opened before the list grows, so an open that throws leaves no entry behind. It
  // is registered for shutdown only once it stands in its final place.
  state_->companions.push_back({std::string(definition.name), state_->opened(definition)});
  Table& table = state_->companions.back().table;
  if (isSavedAtShutdown(definition.name)) state_->saveAtShutdown(table);
  return table;
}

bool OrderTables::isOpen(const TableDefinition& companion) const {
  // Asks without opening anything. The four main tables are not companions, so naming one of them
  // here does not find it.
  return state_->companionNamed(companion.name) != nullptr;
}

std::vector<Table*> OrderTables::openTables() const {
  // A snapshot: a companion opened later is not in it, though the pointers stay good as long as
  // the set's State lives.
  std::vector<Table*> tables{&headers(), &lines(), &units(), &accessories()};
  for (State::Companion& companion : state_->companions) tables.push_back(&companion.table);
  return tables;
}

void OrderTables::revert() const {
  for (Table* const table : openTables()) table->revert();
}

std::optional<Row> OrderTables::header(std::string_view orderNumber) const {
  // The work-order tags serve quotes and held orders as well, here and in the lookups below, so
  // the three families must keep matching tags and key fields.
  return findByKey(headers(), kxwom::FWKORDERNO, orderNumber);
}

std::optional<Row> OrderTables::line(std::string_view serial) const {
  return findByKey(lines(), kxwot::FSERIALNO, serial);
}

std::optional<Row> OrderTables::unit(std::string_view serial) const {
  return findByKey(units(), kxwow::FSERIALNO, serial);
}

std::optional<Row> OrderTables::accessory(std::string_view serial) const {
  return findByKey(accessories(), kxwac::FSERIALNO, serial);
}

std::optional<Row> OrderTables::line(std::string_view orderNumber, std::string_view serial) const {
  return findInOrder(lines(), kxwot::FSERIALNO, orderNumber, serial);
}

std::optional<Row> OrderTables::accessory(std::string_view orderNumber, std::string_view serial) const {
  return findInOrder(accessories(), kxwac::FSERIALNO, orderNumber, serial);
}

std::optional<Row> OrderTables::headerOf(const Row& row) const {
  return header(row[fwkorderno]);
}

// Mends: a sub-unit of an order received twice would find the other copy's line, which has its serial too.
std::optional<Row> OrderTables::lineOf(const Row& unit) const {
  // A sub-unit names its line's serial in `fserialno2`; its own is in `fserialno`.
  return line(unit.padded(fwkorderno), unit[fserialno2]);
}

Rows OrderTables::linesOf(const Row& header) const {
  return rowsUnder(lines(), kxwot::FWKOSERNO, header.padded(fwkorderno));
}

Rows OrderTables::linesAsStoredOf(const Row& header) const {
  // Same key as `linesOf` but another tag, so the two may give the lines in a different order.
  return rowsUnder(lines(), kxwot::FWKORDERNO, header.padded(fwkorderno));
}

Rows OrderTables::accessoriesOf(const Row& header) const {
  return rowsUnder(accessories(), kxwac::FWKORDERNO, header.padded(fwkorderno));
}

// Mends: an order received twice is held under two order numbers with the same serials, so by its serial
// alone each copy's line would take the other copy's sub-units as well as its own.
Rows OrderTables::unitsOf(const Row& line) const {
  return rowsUnder(units(), kxwow::FSERIALNO2, line.padded(fserialno))
      .where(ofOrder(line.padded(fwkorderno)));
}

Rows OrderTables::unitsNamingSerialOf(const Row& line) const {
  // Not narrowed by order number. If orders 101 and 102 each hold a line with serial 7, either
  // line gets the sub-units of both, where `unitsOf` gives the line of 101 only its own.
  return rowsUnder(units(), kxwow::FSERIALNO2, line.padded(fserialno));
}

std::string OrderTables::comwono() const {
  // Counted within this set, from 1: the first call gives 1 and the next 2, each padded to the
  // field. The session's counters are not touched, so such numbers are unique only inside the set.
  if (isScratch()) return fwkorderno.padded(std::to_string(++state_->lastScratchOrder));
  // The qualifier is needed, as the bare name would find this member function. A held set passes
  // OrderKind::WorkOrder and the session's data folder, the same arguments as a work-order set
  // from `open`.
  return rvde::comwono(session(), kind(), state_->dataDirectory);
}

std::string OrderTables::comnewserialno() const {
  // Serials have a count of their own, so a scratch order and a scratch line may both be number 1.
  if (isScratch()) return fserialno.padded(std::to_string(++state_->lastScratchSerial));
  return rvde::comnewserialno(session(), kind(), state_->dataDirectory);
}

}  // namespace rvde
