#pragma once

#include "platform/tables/layout.h"

/// An account's option defaults in plain words, while they are being edited: the editor's own working table,
/// which goes when it closes.
namespace rvde::default_rows {

inline constexpr TextField option{"option", 25};
inline constexpr TextField preset{"default", 25};
inline constexpr TextField line{"line", 25};
inline constexpr TextField inclusions{"inclusions", 253};
inline constexpr TextField exclusions{"exclusions", 253};

extern const TableDefinition table;

}  // namespace rvde::default_rows
