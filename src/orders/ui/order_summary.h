#pragma once

namespace rvde {

class OrderTables;
class Row;

/// Shows an order's addresses, job, screen handling, discounts and EDT status without opening it, until Esc.
void quickworkorderheaderdisplay(const OrderTables& tables, const Row& header);

}  // namespace rvde
