#pragma once

#include <string_view>

namespace rvde {

class OrderTables;
class Session;

/// "Edit Batches": the units of one work order, each of which can be ticked cancelled or taken back, and
/// the whole order at once. "Done" stores the ticks, and takes a wholly cancelled order off its routes.
void comeditbatch(const Session& session, std::string_view orderNumber);

/// The same over the caller's open order tables: "Done" commits its line table, its screen pieces when they
/// are open, and its batch and production tables where it has them open.
void comeditbatch(const OrderTables& caller, std::string_view orderNumber);

}  // namespace rvde
