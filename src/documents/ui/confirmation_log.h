#pragma once

namespace rvde {

class OrderTables;

/// Shows every try to deliver an acknowledgement or a confirmation, to be searched, filtered and exported.
void showconfirmlog(const OrderTables& tables);

}  // namespace rvde
