#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tables/table.h"
#include "session/line_unit.h"
#include "session/order_kind.h"

namespace rvde {

class Session;

/// One set of header, line, sub-unit and accessory tables, with its companions and its counters.
///
/// All its tables are buffered: nothing is stored before a commit, and closing the set drops what is pending.
/// Any number of sets can be open at once. It is a handle, so `const` does not reach its tables, and it must
/// not outlive its Session. The rows passed to it may be detached copies.
class OrderTables {
 public:
  /// The work orders or the quotes of the database in use. A fatal shutdown commits their open edits.
  static OrderTables open(Session& session, OrderKind kind);

  /// The same of any database, with that database's counters and companions. It is for copies in the making,
  /// so a fatal shutdown leaves its pending rows uncommitted.
  static OrderTables openIn(Session& session, OrderKind kind, const std::filesystem::path& dataDirectory);

  /// The same, held for this set alone: while it is open, every other opening of its tables, companions
  /// included and in this process too, is refused. Throws TableError when someone else has one open.
  static OrderTables alone(Session& session, OrderKind kind);

  /// The work orders that a plant has received and not yet posted.
  static OrderTables held(Session& session);

  /// An empty set in memory, for trying things out. It counts its own numbers, from 1.
  static OrderTables scratch(Session& session, OrderKind kind = OrderKind::WorkOrder);

  ~OrderTables();
  OrderTables(OrderTables&&) noexcept;
  OrderTables& operator=(OrderTables&&) noexcept;

  Session& session() const;
  OrderKind kind() const;
  bool isQuotes() const { return kind() == OrderKind::Quote; }
  bool isHeld() const;
  bool isScratch() const;

  Table& headers() const;
  Table& lines() const;
  Table& units() const;
  Table& accessories() const;

  // Companions are opened on first use.

  /// Screen pieces (`kxwds`) and material transactions (`kxwtxn`, or `kxqtxn` for quotes).
  Table& screens() const;
  Table& materials() const;

  /// Any other table whose changes are saved or dropped with the order's: `kxdlr`, `kxitm`, `kxclm`,
  /// `kxwowd`.
  Table& companion(const TableDefinition& definition) const;
  bool isOpen(const TableDefinition& companion) const;

  /// The four tables, header first, then the companions opened so far.
  std::vector<Table*> openTables() const;

  /// Drops the pending changes of all of them.
  void revert() const;

  // Finding rows. Numbers and serials match whole, and a blank one finds nothing.
  //
  // Held orders keep the serials they were sent with, and a dealer who sends an order twice sends the same
  // serials. So a line's sub-units, and the line of a sub-unit, are found within the order whose number they
  // carry, as is a row found by an order number and a serial; a serial alone is for the tables whose
  // counter gave it.

  std::optional<Row> header(std::string_view orderNumber) const;
  std::optional<Row> line(std::string_view serial) const;
  std::optional<Row> unit(std::string_view serial) const;
  std::optional<Row> accessory(std::string_view serial) const;

  /// The same, within one order.
  std::optional<Row> line(std::string_view orderNumber, std::string_view serial) const;
  std::optional<Row> accessory(std::string_view orderNumber, std::string_view serial) const;

  /// Of a line, a sub-unit or an accessory.
  std::optional<Row> headerOf(const Row& row) const;
  std::optional<Row> lineOf(const Row& unit) const;

  /// By item number, as the line table's tag sorts it.
  Rows linesOf(const Row& header) const;

  /// In the order they were stored, whatever their item numbers.
  Rows linesAsStoredOf(const Row& header) const;

  /// In the order of entry, which for sub-units is unit order. A line's sub-units are those that name its
  /// serial and carry its order number.
  Rows accessoriesOf(const Row& header) const;
  Rows unitsOf(const Row& line) const;

  /// Every sub-unit that names the line's serial, whatever order number it carries: for a copy from a
  /// database whose serials all come from one counter.
  Rows unitsNamingSerialOf(const Row& line) const;

  // The counters of this set's kind and database; see session/counters.h.

  std::string comwono() const;
  std::string comnewserialno() const;

 private:
  struct State;
  explicit OrderTables(std::unique_ptr<State> state);

  std::unique_ptr<State> state_;
};

}  // namespace rvde
