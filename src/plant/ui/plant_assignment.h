#pragma once

namespace rvde {

class OrderTables;

/// Runs the screen on which a plant gives each line and accessory line of one work order, or of a list of
/// them, the plant that makes and invoices it, and posts the orders to the other plant. It works on the work
/// orders that the lookup has open.
void assignmanufacturing(const OrderTables& tables);

}  // namespace rvde
