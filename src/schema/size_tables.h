#pragma once

// Fractions, call-outs, measure types, the smallest units that can be built, and the standard bays.

#include "platform/tables/layout.h"

/// The 32nds of an inch, from 0 to 1.
namespace rvde::kxfra {

inline constexpr NumberField ffrac{"ffrac", 7, 5};
inline constexpr TextField ffracstr{"ffracstr", 5};  // reduced: "3/16"
inline constexpr LogicalField f16point{"f16point"};  // a whole sixteenth

inline constexpr Tag FFRAC{"FFRAC", "ffrac"};
inline constexpr Tag FFRACSTR{"FFRACSTR", "ffracstr"};

extern const TableDefinition table;

}  // namespace rvde::kxfra

/// Nominal sizes in feet and inches: 3050 is 3'0" by 5'0".
namespace rvde::rvcallout {

inline constexpr TextField fcallout{"fcallout", 6};
inline constexpr TextField fdispvalue{"fdispvalue", 20};
inline constexpr TextField fro_value{"fro_value", 7};  // the rough opening in whole inches: "36/60"

inline constexpr Tag FCALLOUT{"FCALLOUT", "fcallout"};
inline constexpr Tag FRO_VALUE{"FRO_VALUE", "fro_value"};

extern const TableDefinition table;

}  // namespace rvde::rvcallout

/// Measure types, and what each takes off the entered size to give the net frame.
namespace rvde::kxmma {

inline constexpr TextField fmeasurety{"fmeasurety", 2};  // 1 rough opening, 2 tip to tip, 3 egress
inline constexpr TextField fdescript{"fdescript", 20};
inline constexpr TextField fdescript2{"fdescript2", 5};  // abbreviated
inline constexpr NumberField fhdeduct{"fhdeduct", 7, 4};
inline constexpr NumberField fvdeduct{"fvdeduct", 7, 4};

inline constexpr Tag FMEASURETY{"FMEASURETY", "fmeasurety"};

extern const TableDefinition table;

}  // namespace rvde::kxmma

/// The smallest parts that the plant can make, in inches.
namespace rvde::rvminsize {

inline constexpr TextField fmodelno{"fmodelno", 4};         // the first four characters of a model
inline constexpr NumberField width_4pt{"width_4pt", 8, 4};  // sash legs on the four-point welder
inline constexpr NumberField height_4pt{"height_4pt", 8, 4};
inline constexpr NumberField width_2pt{"width_2pt", 8, 4};  // on the two-point welder; -1 where it is no help
inline constexpr NumberField height_2pt{"height_2pt", 8, 4};
inline constexpr NumberField width_gls{"width_gls", 8, 4};    // short side of a tempered pane
inline constexpr NumberField height_gls{"height_gls", 8, 4};  // its diagonal
inline constexpr NumberField interlock{"interlock", 8, 4};    // the fixed sash along the interlock
inline constexpr NumberField favglsmin{"favglsmin", 8, 4};    // glass width that has room for a ventilator
inline constexpr NumberField fminbal{"fminbal", 8, 4};        // vent height that takes a balancer

inline constexpr Tag FMODELNO{"FMODELNO", "fmodelno"};

extern const TableDefinition table;

}  // namespace rvde::rvminsize

/// Standard bays, and the sizes of glass shelves. The numbers of the key are held as text.
namespace rvde::rvbayworks {

inline constexpr TextField fprodcode{"fprodcode", 10};  // bay group
inline constexpr TextField fbayjamb{"fbayjamb", 5};
inline constexpr TextField fproject{"fproject", 8};
inline constexpr TextField fdegree{"fdegree", 2};           // the flankers' angle
inline constexpr NumberField fhorflank{"fhorflank", 8, 4};  // a flanker's width

// Arithmetic expressions
inline constexpr TextField fverflank{"fverflank", 50};
inline constexpr TextField fhorcenter{"fhorcenter", 50};
inline constexpr TextField fvercenter{"fvercenter", 50};
inline constexpr TextField fpercent{"fpercent", 50};  // the centre's share of the width, as a fraction

inline constexpr Tag SEEKORD{"SEEKORD", "fprodcode+fbayjamb+fproject+fdegree"};

extern const TableDefinition table;

}  // namespace rvde::rvbayworks
