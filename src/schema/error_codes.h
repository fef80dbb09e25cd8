#pragma once

#include "platform/tables/layout.h"

/// The texts of the error numbers of the program's libraries, by category: "FCE" for the FTP client.
namespace rvde::errcodes {

inline constexpr IntegerField errcode{"errcode", 6};
inline constexpr TextField category{"category", 10};
inline constexpr TextField shortText{"short", 100};

inline constexpr Tag ERRCODE{"ERRCODE", "errcode"};

extern const TableDefinition table;

}  // namespace rvde::errcodes
