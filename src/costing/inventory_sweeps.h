#pragma once

// The plant's inventory sweeps: whole-database passes over the material transactions that bring the parts'
// committed and on-hand pieces up to date with what the shop floor has made, take away transactions that no
// order line has any more, rebuild committed from the transactions, and recompute each line's material cost.
// They need the tables to themselves, and commit order by order.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "costing/cost_sheet.h"
#include "platform/base/decimal.h"
#include "platform/tables/table.h"
#include "session/order_tables.h"

namespace rvde {

class OpenOrder;
class Session;

/// "KXWTXN_FULL_SWEEP", "SWEEP_AND_RESET_COMMITTED_VALUES", "ON_DEMAND_UPDATE_VALIDATE",
/// "RESET_COMMITTED_VALUES_ONLY" or "RECALC_FMAT_COST", whole and case-blind.
bool isInventorySweep(std::string_view action);

/// The first order that a sweep visits: 180300 at Velmora, 1000 at Corvane, 100 elsewhere.
int sweepStartOf(std::string_view plantCode);

/// Runs a sweep from the plant's inventory menu: it takes the tables for itself alone, then costs every order
/// from the start number on again and records its transactions, order by order, and then runs the passes of
/// `InventorySweep` over the same tables, which it holds until the end. What was committed before a failed
/// commit stays.
enum class SweepOutcome { NotAlone, Stored, PartlyStored };
SweepOutcome runInventorySweep(Session& session, std::string_view action);

class InventorySweep {
 public:
  /// Opens the tables for this workstation alone. Nothing, after the "Exclusively" message, when another
  /// user is in.
  static std::optional<InventorySweep> open(Session& session);

  /// Costs each order from the start number on again over the held tables, and stores it with its parts'
  /// committed pieces, one order at a time. `onDemand`, each line then takes what the shop floor has made of
  /// it, and what a walked unit's bill no longer holds is expired. False when an order could not be stored;
  /// the orders stored before it stay.
  bool recomputePass(bool onDemand);

  /// Runs the passes of the action. False when a commit failed; the orders committed before it stay.
  bool run(std::string_view action);

  // The passes, for the sweeps and their tests.
  bool orphanPass();
  bool placeholderPass();
  bool resetCommittedValues();
  bool recalcMaterialCosts();

  /// Brings the transaction's used quantity to `completed` units and moves the part's committed and
  /// on-hand pieces by the change.
  void validateUsedAndCommitted(Row& record, int completed);

  /// Mends the totals and used values of the transaction, logging each mend once a part.
  void validateUsedCostValues(Row& record);

  Table& transactions() { return transactions_; }
  Table& parts() { return parts_; }

 private:
  explicit InventorySweep(Session& session);

  bool recostOrder(const Row& header, bool onDemand);
  bool walkOrder(const OpenOrder& order, bool onDemand);
  void cycleLine(const Row& line);
  static bool wasWalked(const Row& line);
  void expireNonValidatedRecords(const OpenOrder& order, const Row& line, const std::string& runTag);
  void cycleWowd(const Row& line, const Row* unit, bool mullMaster);
  std::vector<Row> fromStartSerial() const;
  void removeOrphan(Row& record);
  bool isValidatedBySweep(const Row& record) const;
  bool commitOrder();
  void logRepair(const Row& record, const std::string& text);
  bool skips(const Row& header) const;

  Session& session_;
  /// The order tables and every companion that the passes use, all held alone from the start.
  OrderTables orders_;
  Table& headers_;
  Table& lines_;
  Table& units_;
  Table& transactions_;
  Table& parts_;
  Table& production_;
  Table& log_;
  std::string action_;
  int start_ = 100;
  bool skipBelow200000_ = false;
  /// The tags of the runs that costed the orders of this sweep: what they validated is no orphan.
  std::vector<std::string> validatedBy_;
};

}  // namespace rvde
