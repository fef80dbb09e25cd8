#pragma once

// Tables of our other programs, which this one only ships and upgrades. Only the fields it needs for that are
// here.

#include "platform/tables/layout.h"

/// Glass selections.
namespace rvde::rvglass {

inline constexpr TextField fglselect{"fglselect", 15};

inline constexpr Tag FGLSELECT{"FGLSELECT", "fglselect"};

extern const TableDefinition table;

}  // namespace rvde::rvglass

/// Glass areas by strength.
namespace rvde::rvglasssq {

inline constexpr TextField fglstr{"fglstr", 2};

inline constexpr Tag FGLSTR{"FGLSTR", "fglstr"};

extern const TableDefinition table;

}  // namespace rvde::rvglasssq

/// Glass thicknesses by model.
namespace rvde::rvgloaor {

inline constexpr TextField fmodelno{"fmodelno", 15};
inline constexpr TextField fglstr{"fglstr", 2};

inline constexpr Tag MODSTR{"MODSTR", "fmodelno+fglstr"};

extern const TableDefinition table;

}  // namespace rvde::rvgloaor

/// Certified product numbers.
namespace rvde::kxpnf {

inline constexpr TextField fprodser{"fprodser", 35};
inline constexpr TextField fcpd{"fcpd", 25};

extern const TableDefinition table;

}  // namespace rvde::kxpnf

/// Work tables of two reports.
namespace rvde::kxrptj {

inline constexpr TextField fdealerno{"fdealerno", 12};

extern const TableDefinition table;

}  // namespace rvde::kxrptj

namespace rvde::kxrptk {
using namespace kxrptj;
extern const TableDefinition table;
}  // namespace rvde::kxrptk
