#pragma once

#include "platform/tables/layout.h"

/// The parts master.
namespace rvde::kxitm {

inline constexpr TextField fpartno{"fpartno", 20};    // the manufacturer's number
inline constexpr TextField faltcode{"faltcode", 15};  // our own, which several vendors' parts may share
inline constexpr TextField fpri{"fpri", 2};           // rank among those
inline constexpr LogicalField fcycle{"fcycle"};       // the one of them that is costed
inline constexpr TextField fdesc{"fdesc", 120};
inline constexpr TextField fprivendor{"fprivendor", 20};
inline constexpr TextField fcategory{"fcategory", 10};
inline constexpr TextField fsubcat{"fsubcat", 10};
inline constexpr TextField fcostcat{"fcostcat", 10};

// Selling.
inline constexpr TextField fforsale{"fforsale", 1};       // "T" when it may be sold
inline constexpr NumberField fprice{"fprice", 9, 2};      // list
inline constexpr NumberField flistpct{"flistpct", 7, 2};  // markup
inline constexpr TextField flistui{"flistui", 10};

// Buying and using. A part is ordered, stocked and used in three different units.
inline constexpr TextField forderui{"forderui", 10};  // order unit
inline constexpr NumberField forderqt{"forderqt", 14, 4};
inline constexpr NumberField fordersz{"fordersz", 14, 4};
inline constexpr TextField fissueunit{"fissueunit", 10};  // inventory piece
inline constexpr NumberField fissuefctr{"fissuefctr", 14, 4};
inline constexpr TextField fusageai{"fusageai", 10};           // usage unit
inline constexpr NumberField fpicktouse{"fpicktouse", 14, 4};  // usage units in a piece
inline constexpr NumberField fusetoord{"fusetoord", 14, 4};    // usage units in an order unit
inline constexpr NumberField fcost{"fcost", 11, 4};            // of an order unit
inline constexpr NumberField funitcost{"funitcost", 11, 4};    // base cost
inline constexpr NumberField funitper{"funitper", 14, 4};
inline constexpr TextField funitname{"funitname", 10};
inline constexpr NumberField fburnin{"fburnin", 9, 4};
inline constexpr TextField fwasteadd{"fwasteadd", 100};  // expression for the usage with waste

// Stock, in pieces.
inline constexpr NumberField fonhand{"fonhand", 14, 4};
inline constexpr NumberField fcommitted{"fcommitted", 14, 4};
inline constexpr NumberField fminimum{"fminimum", 14, 4};
inline constexpr NumberField fmaximum{"fmaximum", 14, 4};
inline constexpr NumberField ftargetqty{"ftargetqty", 14, 4};
inline constexpr TextField flocation{"flocation", 25};
inline constexpr LogicalField fnonstock{"fnonstock"};
inline constexpr TextField fccday{"fccday", 20};          // cycle-count day
inline constexpr DateTimeField flastupdat{"flastupdat"};  // last edit
inline constexpr TextField fsysname{"fsysname", 60};      // who made it, and where

inline constexpr Tag FPARTNO{"FPARTNO", "fpartno"};
inline constexpr Tag FALTCODE{"FALTCODE", "faltcode+fpri"};
inline constexpr Tag ALTCDPART{"ALTCDPART", "faltcode+fpartno"};
inline constexpr Tag FDESC{"FDESC", "fdesc"};
inline constexpr Tag FPRIVENDOR{"FPRIVENDOR", "fprivendor"};
inline constexpr Tag FLOCATION{"FLOCATION", "flocation"};
inline constexpr Tag FCATEGORY{"FCATEGORY", "fcategory"};
inline constexpr Tag FNONSTOCK{"FNONSTOCK", "fnonstock"};
inline constexpr Tag FCCDAY{"FCCDAY", "fccday"};

extern const TableDefinition table;

}  // namespace rvde::kxitm

/// Every change of a part's on-hand or on-order pieces made by hand, one row each.
namespace rvde::rvitxn {

inline constexpr TextField fmacuser{"fmacuser", 60};  // computer and user
inline constexpr TextField fpartno{"fpartno", 20};
inline constexpr TextField faltcode{"faltcode", 15};
inline constexpr TextField fdesc{"fdesc", 120};
inline constexpr NumberField fonhand{"fonhand", 14, 4};  // the signed change, in pieces
inline constexpr TextField fonhanddes{"fonhanddes", 60};
inline constexpr NumberField fonorder{"fonorder", 14, 4};
inline constexpr TextField fonorderde{"fonorderde", 60};
inline constexpr NumberField fcommitted{"fcommitted", 14, 4};  // the part's, at the time
inline constexpr NumberField fcost{"fcost", 11, 4};
inline constexpr TextField fusageai{"fusageai", 10};
inline constexpr TextField forderui{"forderui", 10};
inline constexpr NumberField fusetoord{"fusetoord", 14, 4};
inline constexpr TextField fissueunit{"fissueunit", 10};
inline constexpr NumberField fissuefctr{"fissuefctr", 14, 4};
inline constexpr TextField fprivendor{"fprivendor", 20};
inline constexpr DateField findate{"findate"};

inline constexpr Tag FPARTNO{"FPARTNO", "fpartno"};

extern const TableDefinition table;

}  // namespace rvde::rvitxn

/// The codes of the days on which parts are counted.
namespace rvde::rvcyclecount {

inline constexpr TextField fcyclecode{"fcyclecode", 20};
inline constexpr TextField fcycledesc{"fcycledesc", 60};

inline constexpr Tag FCYCLECODE{"FCYCLECODE", "fcyclecode"};

extern const TableDefinition table;

}  // namespace rvde::rvcyclecount
