#pragma once

namespace rvde {

class OrderTables;
class Row;

/// Whether none of a line's sub-units opens. A line without sub-units answers true, whatever its own sashes.
bool tbarmullnonoperate(const OrderTables& tables, const Row& line);

}  // namespace rvde
