#pragma once

#include "platform/tables/layout.h"

/// Failures that were logged. The purchasing and invoicing program has its own table of this layout.
namespace rvde::rvde_err {

inline constexpr DateTimeField fdatetime{"fdatetime"};
inline constexpr TextField fprogram{"fprogram", 40};
inline constexpr MemoField fnarrative{"fnarrative"};

extern const TableDefinition table;

}  // namespace rvde::rvde_err

namespace rvde::rvpoinv_err {
using namespace rvde_err;
extern const TableDefinition table;
}  // namespace rvde::rvpoinv_err
