/*
 * Maps each picture of the home screen and the orders to its four `userkes` fields, so that one
 * routine can read and correct them all.
 */
#pragma once

#include "schema/settings_tables.h"

namespace rvde {

/// Where the local configuration keeps one ImageChoice.
struct ImageFields {
  // The constants below fill these by position. The first three share a type, so a swapped pair
  // would still compile.
  IntegerField mode;
  IntegerField stretch;
  IntegerField border;
  TextField file;
};

inline constexpr ImageFields kHomeLogo{userkes::flogo, userkes::flogostr, userkes::flogobdr,
                                       userkes::flogofile};
inline constexpr ImageFields kHomePicture{userkes::fpic, userkes::fpicstr, userkes::fpicbdr,
                                          userkes::fpicfile};
inline constexpr ImageFields kOrderLogo{userkes::ford, userkes::fordstr, userkes::fordbdr, userkes::fordfile};
inline constexpr ImageFields kSmallOrderLogo{userkes::fsord, userkes::fsordstr, userkes::fsordbdr,
                                             userkes::fsordfile};

}  // namespace rvde
