#pragma once

// The plant's work on acknowledgements: the orders still waiting for theirs, and every attempt to deliver
// an acknowledgement or a confirmation.

#include "platform/tables/layout.h"

/// One row for each work order that waits for its acknowledgement.
namespace rvde::pendconf {

inline constexpr LogicalField fselect{"fselect"};  // chosen for the next run
inline constexpr TextField fdealerno{"fdealerno", 12};
inline constexpr TextField fwkorderno{"fwkorderno", 10};
inline constexpr LogicalField fedt{"fedt"};
inline constexpr IntegerField fpriority{"fpriority", 3};
inline constexpr DateField forddate{"forddate"};
inline constexpr DateField fcompldate{"fcompldate"};
inline constexpr DateField feshpdate{"feshpdate"};
inline constexpr TextField fclaimno{"fclaimno", 10};
inline constexpr TextField fpono{"fpono", 15};
inline constexpr TextField fjobname{"fjobname", 35};
inline constexpr IntegerField fconaction{"fconaction", 3};  // the sum of 1 e-mail, 10 fax and 100 text
inline constexpr TextField fstraction{"fstraction", 20};    // that sum in words
inline constexpr MemoField fto{"fto"};                      // one address a line
inline constexpr MemoField fcc{"fcc"};
inline constexpr MemoField fbc{"fbc"};
inline constexpr TextField fsubj{"fsubj", 120};  // blank for the usual one
inline constexpr MemoField fbody{"fbody"};
inline constexpr MemoField ffaxnumber{"ffaxnumber"};
inline constexpr MemoField ftxtnumber{"ftxtnumber"};
inline constexpr MemoField fattach{"fattach"};  // the PDF that the run made

// 0 not tried, 1 done, -1 failed.
inline constexpr IntegerField fmakefile{"fmakefile", 2};
inline constexpr IntegerField fsendemail{"fsendemail", 2};
inline constexpr IntegerField fsendfax{"fsendfax", 2};
inline constexpr IntegerField fsendtxt{"fsendtxt", 2};

inline constexpr Tag DEALERWKO{"DEALERWKO", "fdealerno+fwkorderno"};
inline constexpr Tag FWKORDERNO{"FWKORDERNO", "fwkorderno"};
inline constexpr Tag FORDDATE{"FORDDATE", "DTOS(forddate)"};
inline constexpr Tag FCOMPLDATE{"FCOMPLDATE", "DTOS(fcompldate)"};
inline constexpr Tag FESHPDATE{"FESHPDATE", "DTOS(feshpdate)"};
inline constexpr Tag FCLAIMNO{"FCLAIMNO", "fclaimno"};
inline constexpr Tag FPONO{"FPONO", "fpono"};
inline constexpr Tag FJOBNAME{"FJOBNAME", "fjobname"};

extern const TableDefinition table;

}  // namespace rvde::pendconf

/// One row for each attempt to deliver an acknowledgement ("A") or a confirmation ("C"), never changed.
namespace rvde::confirmlog {

inline constexpr TextField fdealerno{"fdealerno", 12};
inline constexpr TextField fwkorderno{"fwkorderno", 10};
inline constexpr TextField ftype{"ftype", 1};
inline constexpr TextField fpono{"fpono", 15};
inline constexpr TextField fjobname{"fjobname", 35};
inline constexpr MemoField faction{"faction"};  // holds "FAILED" for an attempt that failed
inline constexpr DateTimeField fdatetime{"fdatetime"};
inline constexpr TextField fmachuser{"fmachuser", 60};
inline constexpr TextField fktruser{"fktruser", 30};

inline constexpr Tag FDEALERNO{"FDEALERNO", "fdealerno"};
inline constexpr Tag FWKORDERNO{"FWKORDERNO", "fwkorderno"};
inline constexpr Tag FPONO{"FPONO", "fpono"};
inline constexpr Tag FJOBNAME{"FJOBNAME", "fjobname"};
inline constexpr Tag FDATETIME{"FDATETIME", "TTOC(fdatetime,1)"};

/// "yyyymmddhhmmss", for a date typed as eight digits.
inline constexpr Tag STRDATET{"STRDATET", "TTOC(fdatetime,1)"};
inline constexpr Tag ACKONLY{"ACKONLY", "fwkorderno", "ftype = 'A'"};
inline constexpr Tag CONONLY{"CONONLY", "fwkorderno", "ftype = 'C'"};

extern const TableDefinition table;

}  // namespace rvde::confirmlog
