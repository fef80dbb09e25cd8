#pragma once

// The tables that pricing reads beside the price books.

#include "platform/tables/layout.h"

/// Special prices of stocked windows. A unit matches a row in every field of the key; flags are "T" or "F",
/// and the vent's fields are blank on a unit of one lite.
namespace rvde::kxmprspec {

inline constexpr TextField fmodelno{"fmodelno", 15};
inline constexpr TextField fopening{"fopening", 1};
inline constexpr NumberField fhormfsize{"fhormfsize", 8, 4};
inline constexpr NumberField fvermfsize{"fvermfsize", 8, 4};
inline constexpr TextField fglassty1{"fglassty1", 2};
inline constexpr TextField fglassty2{"fglassty2", 2};
inline constexpr TextField fglassty3{"fglassty3", 2};  // always blank
inline constexpr TextField flowe1{"flowe1", 4};
inline constexpr TextField flowe2{"flowe2", 4};
inline constexpr TextField fargon{"fargon", 1};
inline constexpr TextField fkargon{"fkargon", 1};
inline constexpr TextField fgridpattn{"fgridpattn", 2};
inline constexpr TextField fpreserve{"fpreserve", 1};
inline constexpr TextField fbreather{"fbreather", 1};
inline constexpr TextField fgltmprd1{"fgltmprd1", 1};
inline constexpr TextField fgltmprd2{"fgltmprd2", 1};
inline constexpr TextField fglstr1{"fglstr1", 2};
inline constexpr TextField fglstr2{"fglstr2", 2};
inline constexpr NumberField fgloa1{"fgloa1", 8, 4};
inline constexpr NumberField fgloa2{"fgloa2", 8, 4};
inline constexpr IntegerField fig_lites{"fig_lites", 1};
inline constexpr TextField fglovride1{"fglovride1", 2};
inline constexpr TextField fglovride2{"fglovride2", 2};

// The list price: "fpr" and the frame colour
inline constexpr NumberField fprwh{"fprwh", 8, 2};
inline constexpr NumberField fprad{"fprad", 8, 2};
inline constexpr NumberField fprbc{"fprbc", 8, 2};
inline constexpr NumberField fprbk{"fprbk", 8, 2};

inline constexpr Tag PRICING{
    "PRICING",
    "fmodelno+fopening+STR(fhormfsize,8,4)+STR(fvermfsize,8,4)+fglassty1+fglassty2+"
    "fglassty3+flowe1+flowe2+fargon+fkargon+fgridpattn+fpreserve+fbreather+fgltmprd1+"
    "fgltmprd2+fglstr1+fglstr2+STR(fgloa1,8,4)+STR(fgloa2,8,4)+STR(fig_lites,1,0)+"
    "fglovride1+fglovride2"};

extern const TableDefinition table;

}  // namespace rvde::kxmprspec

/// The list price of one T-bar, by its length: "f" and the frame colour.
namespace rvde::rvprtbar {

inline constexpr NumberField flength{"flength", 8, 4};
inline constexpr NumberField fwh{"fwh", 7, 2};
inline constexpr NumberField fad{"fad", 7, 2};
inline constexpr NumberField fbr{"fbr", 7, 2};
inline constexpr NumberField fbc{"fbc", 7, 2};

inline constexpr Tag FLENGTH{"FLENGTH", "flength"};

extern const TableDefinition table;

}  // namespace rvde::rvprtbar

/// What stronger glass adds to a square foot. The row is the standard strength, and the column the ordered
/// one: "f" and its code, or "ft" when tempered.
namespace rvde::rvglassadj {

inline constexpr TextField fglstr{"fglstr", 2};
inline constexpr TextField ftmprd{"ftmprd", 1};  // Y or N
inline constexpr NumberField f22{"f22", 6, 2};
inline constexpr NumberField f28{"f28", 6, 2};
inline constexpr NumberField f30{"f30", 6, 2};
inline constexpr NumberField f31{"f31", 6, 2};
inline constexpr NumberField f39{"f39", 6, 2};
inline constexpr NumberField f47{"f47", 6, 2};
inline constexpr NumberField f57{"f57", 6, 2};
inline constexpr NumberField ft22{"ft22", 6, 2};
inline constexpr NumberField ft28{"ft28", 6, 2};
inline constexpr NumberField ft30{"ft30", 6, 2};
inline constexpr NumberField ft31{"ft31", 6, 2};
inline constexpr NumberField ft39{"ft39", 6, 2};
inline constexpr NumberField ft47{"ft47", 6, 2};
inline constexpr NumberField ft57{"ft57", 6, 2};

inline constexpr Tag PRICING{"PRICING", "fglstr+ftmprd"};

extern const TableDefinition table;

}  // namespace rvde::rvglassadj

/// What a pair of panes adds to a square foot, or takes off. A column is "f", one pane's type, "_" and the
/// other's; a pair without a column changes nothing.
namespace rvde::rvglassred {

inline constexpr TextField fglstr{"fglstr", 2};
inline constexpr TextField ftmprd{"ftmprd", 1};  // Y or N
inline constexpr TextField fneat{"fneat", 1};    // Y or N
inline constexpr TextField fline{"fline", 5};
inline constexpr NumberField fcl_cl{"fcl_cl", 6, 2};
inline constexpr NumberField fcl_p5{"fcl_p5", 6, 2};
inline constexpr NumberField ftint_cl{"ftint_cl", 6, 2};
inline constexpr NumberField f180_cl{"f180_cl", 6, 2};
inline constexpr NumberField f180_sobc{"f180_sobc", 6, 2};
inline constexpr NumberField f340_cl{"f340_cl", 6, 2};
inline constexpr NumberField f340_sobc{"f340_sobc", 6, 2};

inline constexpr Tag COSTING{"COSTING", "fglstr+ftmprd+fneat+fline"};

extern const TableDefinition table;

}  // namespace rvde::rvglassred

/// Scripts that work out a cost, a charge or a discount.
namespace rvde::rvcstscrpt {

inline constexpr TextField fvendor{"fvendor", 12};  // the maker, a glass vendor or a dealer
inline constexpr TextField fpartno{"fpartno", 15};  // what the script prices
inline constexpr MemoField fcostscrpt{"fcostscrpt"};

/// The part follows the vendor without blanks between: "QMTWINTWOLOCKS".
inline constexpr Tag VENDORPART{"VENDORPART", "PADR(ALLTRIM(fvendor)+fpartno,27)"};

extern const TableDefinition table;

/// The same scripts as they were up to version 1.5.149, which the older orders of a dealer's own book read.
extern const TableDefinition table15140;

}  // namespace rvde::rvcstscrpt

/// Insulated glass sold by itself, at list by the square foot, in a dealer's own book. A row holds a glass
/// strength, tempered or not, and with grids or without.
namespace rvde::kxmprigosf {

inline constexpr TextField fglstr{"fglstr", 2};
inline constexpr TextField ftmprd{"ftmprd", 1};           // Y or N
inline constexpr TextField fspare{"fspare", 1};           // N on every row that is looked for
inline constexpr TextField fgrids{"fgrids", 1};           // Y or N
inline constexpr NumberField fovrsize{"fovrsize", 6, 2};  // square feet above which oversize is charged
inline constexpr NumberField fovradd{"fovradd", 5, 2};    // the oversize charge, a fraction of the price

// "f", the coating, "_" and the glass: clear, the low-E coatings and tint, on clear, Valtis, tinted,
// obscure, special textured or laminated glass
inline constexpr NumberField fcl_cl{"fcl_cl", 7, 2};
inline constexpr NumberField fcl_i81{"fcl_i81", 7, 2};
inline constexpr NumberField f240_cl{"f240_cl", 7, 2};
inline constexpr NumberField f240_i81{"f240_i81", 7, 2};
inline constexpr NumberField f270_cl{"f270_cl", 7, 2};
inline constexpr NumberField f270_i81{"f270_i81", 7, 2};
inline constexpr NumberField f340_cl{"f340_cl", 7, 2};
inline constexpr NumberField f340_i81{"f340_i81", 7, 2};
inline constexpr NumberField f366_cl{"f366_cl", 7, 2};
inline constexpr NumberField f366_i81{"f366_i81", 7, 2};
inline constexpr NumberField ftint_cl{"ftint_cl", 7, 2};
inline constexpr NumberField f270_tint{"f270_tint", 7, 2};
inline constexpr NumberField f270_obs{"f270_obs", 7, 2};
inline constexpr NumberField f270_spc{"f270_spc", 7, 2};
inline constexpr NumberField f270_lam{"f270_lam", 7, 2};

// Shapes by the square foot: straight-line, curved, round and the fourth class, each without and with grids
inline constexpr NumberField fss_add{"fss_add", 6, 2};
inline constexpr NumberField fssg_add{"fssg_add", 6, 2};
inline constexpr NumberField fcs_add{"fcs_add", 6, 2};
inline constexpr NumberField fcsg_add{"fcsg_add", 6, 2};
inline constexpr NumberField fco_add{"fco_add", 6, 2};
inline constexpr NumberField fcog_add{"fcog_add", 6, 2};
inline constexpr NumberField fs4_add{"fs4_add", 6, 2};
inline constexpr NumberField fs4g_add{"fs4g_add", 6, 2};
inline constexpr NumberField ftrgl_add{"ftrgl_add", 6, 2};  // triple glazing
inline constexpr NumberField ftdgl_add{"ftdgl_add", 6, 2};  // sound glass

inline constexpr Tag PRICING{"PRICING", "fglstr+ftmprd+fspare+fgrids"};

extern const TableDefinition table;

}  // namespace rvde::kxmprigosf
