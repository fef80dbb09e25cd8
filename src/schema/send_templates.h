#pragma once

#include "platform/tables/layout.h"

/// How each dealer gets its acknowledgements; `invtemp` is the same for its invoices.
namespace rvde::contemp {

inline constexpr TextField fdealerno{"fdealerno", 12};
inline constexpr IntegerField fconaction{"fconaction",
                                         3};  // the sum of 1 e-mail, 10 fax and 100 text message
inline constexpr MemoField fto{"fto"};        // one address a line
inline constexpr MemoField fcc{"fcc"};
inline constexpr MemoField fbc{"fbc"};
inline constexpr TextField fsubj{"fsubj", 120};  // blank for the usual one
inline constexpr MemoField fbody{"fbody"};
inline constexpr MemoField ffaxnumber{"ffaxnumber"};
inline constexpr MemoField ftxtnumber{"ftxtnumber"};

inline constexpr Tag FDEALERNO{"FDEALERNO", "fdealerno"};

extern const TableDefinition table;

}  // namespace rvde::contemp

namespace rvde::invtemp {
using namespace contemp;
extern const TableDefinition table;
}  // namespace rvde::invtemp

/// Invoices waiting to be sent, each with its own copy of its dealer's invoice template.
namespace rvde::pendinv {
using namespace contemp;

inline constexpr TextField finvno{"finvno", 10};
inline constexpr TextField fwkorderno{"fwkorderno", 10};
inline constexpr TextField fstraction{"fstraction", 20};  // the channels in words: "Email/Fax"

inline constexpr Tag FINVNO{"FINVNO", "finvno"};

extern const TableDefinition table;
}  // namespace rvde::pendinv
