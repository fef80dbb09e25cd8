#pragma once

// What a purchase-order run answers its form, and what the glass and screen runs share.

#include <string>
#include <string_view>
#include <vector>

#include "platform/tables/table.h"
#include "purchasing/supplier_file.h"
#include "session/order_tables.h"

namespace rvde {

class Session;

struct PurchaseRun {
  /// The glass ordered, or the screens that qualified.
  int count = 0;
  /// The files put in place, in the order written.
  std::vector<SupplierFile> files;
  /// Empty when the files stand and their units are marked; otherwise what failed, naming the file. When no
  /// file could be written, nothing is marked.
  std::string problem;
  /// The items ("200000 - 3") of which a unit had no glass size yet, as a bay's units before they are sized:
  /// nothing of such a unit is ordered or marked.
  std::vector<std::string> unsized;
};

/// A work-order run, or a batch run for a key of 8, 11 or 14 characters.
struct PurchaseSource {
  /// False for an empty kind: such a request asks for nothing, and no file is written.
  bool given = true;
  bool workOrder = false;
  std::string id;

  /// "WORKORDER" names a work order; any other kind but an empty one a batch key.
  static PurchaseSource of(std::string_view kind, std::string_view id);

  /// Why a run cannot take it, before any file: a batch key that is no day, batch or bin. Empty when it can.
  std::string refusal() const;
};

/// Whether the line's screens are made at the other plant: its plant, trimmed and in any case, is set and not
/// this one. A line that names no plant has its screens made here.
bool madeElsewhere(const Session& session, const Row& line);

/// A batch row that production cancelled.
bool isCancelledBatch(const Row& batchRow);

/// Stores a run's marks and names in one transaction once its files stand: `problem` then says which file
/// holds units that stay unmarked.
void storeMarks(PurchaseRun& run, const std::vector<Table*>& tables);

/// The run's set with its production batches: the order tables and `kxbat`.
Table& batchesOf(const OrderTables& set);

}  // namespace rvde
