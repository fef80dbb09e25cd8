#pragma once

#include "platform/tables/layout.h"

/// An empty template for the bay configurations that fit a size.
namespace rvde::bayopts {

inline constexpr NumberField fproject{"fproject", 8, 4};
inline constexpr NumberField fbayjamb{"fbayjamb", 5, 2};
inline constexpr IntegerField fbaydegree{"fbaydegree", 2};
inline constexpr NumberField fhorflank{"fhorflank", 8, 4};
inline constexpr NumberField fverflank{"fverflank", 8, 4};
inline constexpr NumberField fhorcenter{"fhorcenter", 8, 4};
inline constexpr NumberField fvercenter{"fvercenter", 8, 4};
inline constexpr NumberField fpercent{"fpercent", 5, 2};  // the centre's share of the width

extern const TableDefinition table;

}  // namespace rvde::bayopts

/// The same configurations as they are shown.
namespace rvde::bayopts2 {

inline constexpr TextField fproject{"fproject", 8};
inline constexpr TextField fbayjamb{"fbayjamb", 8};
inline constexpr TextField fbaydegree{"fbaydegree", 2};
inline constexpr TextField fflank{"fflank", 23};
inline constexpr TextField fcenter{"fcenter", 23};
inline constexpr TextField fpercent{"fpercent", 4};

extern const TableDefinition table;

}  // namespace rvde::bayopts2
