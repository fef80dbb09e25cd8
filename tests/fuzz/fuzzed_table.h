#pragma once

// The table that the seeds of the table harnesses are made of: a field of each kind that the table files
// hold, and tags of each kind, one with a filter, one descending and one with a row a key.

#include "platform/tables/field.h"

namespace rvde::fuzz {

inline const TextField fcode("fcode", 12);
inline const NumberField fprice("fprice", 12, 4);
inline const LogicalField fshown("fshown");
inline const DateField fday("fday");
inline const DateTimeField fstamp("fstamp");
inline const MemoField fnote("fnote");

inline constexpr Tag kTags[] = {
    {"FCODE", "UPPER(fcode)"},
    {"PRICED", "STR(fprice, 12, 4) + DTOS(fday)", "fshown .AND. !DELETED()"},
    {"NEWEST", "DTOS(fday)", {}, false, true},
    {"CODES", "fcode", {}, true},
};

}  // namespace rvde::fuzz
