#pragma once

// The shop floor's records of production as this program reads and writes them. The shop-floor program
// makes their rows; a plant only marks units for routes and cancels them.

#include <optional>
#include <string>

#include "platform/base/date.h"
#include "platform/tables/table.h"

namespace rvde {

class Session;

/// "YYYYMMDD", the batch right-aligned in three and the bin in three: the day of a bin is its first 8
/// characters and its batch the first 11. A blank date gives eight blanks.
std::string batchKey(Date batchDate, int batch, int bin);

/// Of any row with `fbatchdate`, `fbatchno` and `fbinno`: a unit, a screen piece, a backlog or hot-list row.
std::string batchKeyOf(const Row& row);

/// Whether the bins of a `kxbat` row, `fbatched` of them from `fbinno` on, hold `bin`.
bool holdsBin(const Row& batchRow, int bin);

/// The batch row whose bins hold `bin`: found by its batch, then by the range that it covers.
std::optional<Row> batchRowOfBin(const Table& batches, Date batchDate, int batch, int bin);

// The states of a unit of production.

/// Both `frectype` and `finvno` say "CANX".
bool isCancelledUnit(const Row& unit);

/// A real invoice number, not "CANX".
bool isInvoicedUnit(const Row& unit);
bool isShippedUnit(const Row& unit);
bool isOnRoute(const Row& unit);

/// Neither invoiced nor shipped, nor cancelled.
bool isFreeToLeaveRoute(const Row& unit);

/// A patio door, whose screens travel with it: "8" is the model's second character.
bool isPatioDoorModel(std::string_view model);

/// The hot list, when the plant keeps one, buffered: each row is committed on its own.
std::optional<Table> openHotList(const Session& session);

}  // namespace rvde
