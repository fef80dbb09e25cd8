#pragma once

#include <string_view>

namespace rvde {

class OrderTables;
class Row;

/// Prints, previews or saves as PDF the document of the screens of the header's order, as the user chooses
/// in the print dialog. A PDF goes to a folder that the user chooses and is then opened. An order without
/// pieces gives no document.
void comprintdsorder_rewrite(const OrderTables& tables, const Row& header, std::string_view callingProgram);

}  // namespace rvde
