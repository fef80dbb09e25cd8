#pragma once

// What windows are made of. The parts themselves are in kxitm.h.

#include "platform/tables/layout.h"

/// Bills of material, by model and colour.
namespace rvde::kxbom {

inline constexpr TextField fmodelno{"fmodelno", 15};
inline constexpr TextField fcolor{"fcolor", 2};
inline constexpr MemoField fbillofmat{"fbillofmat"};  // a line is part (15), unit (10), routing (3), formula

inline constexpr Tag FMODELNO{"FMODELNO", "fmodelno+fcolor"};

extern const TableDefinition table;

}  // namespace rvde::kxbom

/// The material that each unit of a work order uses; `kxqtxn` is the same for quotes.
namespace rvde::kxwtxn {

inline constexpr TextField fwkorderno{"fwkorderno", 10};
inline constexpr IntegerField fitemno{"fitemno", 4};
inline constexpr TextField fserialno{"fserialno", 10};    // of the line or unit
inline constexpr TextField fserialno2{"fserialno2", 10};  // of the line
inline constexpr TextField fline{"fline", 5};
inline constexpr TextField fmodelno{"fmodelno", 15};
inline constexpr TextField fcolor{"fcolor", 2};
inline constexpr NumberField fhormfsize{"fhormfsize", 8, 4};
inline constexpr NumberField fvermfsize{"fvermfsize", 8, 4};
inline constexpr IntegerField fqty{"fqty", 4};
inline constexpr IntegerField fusedqty{"fusedqty", 4};  // units completed

// The part, as it was when costed.
inline constexpr TextField faltcode{"faltcode", 15};
inline constexpr TextField fpartno{"fpartno", 20};
inline constexpr TextField fdescript{"fdescript", 120};
inline constexpr TextField fcostcat{"fcostcat", 10};
inline constexpr TextField fbomui{"fbomui", 10};
inline constexpr TextField frtg{"frtg", 3};  // routing
inline constexpr TextField fprivendor{"fprivendor", 20};
inline constexpr TextField fusageai{"fusageai", 10};
inline constexpr NumberField fusetoord{"fusetoord", 14, 4};
inline constexpr NumberField fpicktouse{"fpicktouse", 14, 4};
inline constexpr NumberField fcost{"fcost", 11, 4};

// Usage and cost: of one unit, of all, and of the completed ones.
inline constexpr NumberField fuseper{"fuseper", 14, 4};
inline constexpr NumberField fusetot{"fusetot", 14, 4};
inline constexpr NumberField fused{"fused", 14, 4};
inline constexpr NumberField fwastenet{"fwastenet", 14, 4};  // the waste in fuseper
inline constexpr NumberField fcostper{"fcostper", 14, 4};
inline constexpr NumberField fcosttot{"fcosttot", 14, 4};
inline constexpr NumberField fcostused{"fcostused", 14, 4};
inline constexpr TextField fvalidated{"fvalidated", 10};  // the costing run that last checked it
inline constexpr LogicalField fexpired{"fexpired"};       // no longer in the bill of material
inline constexpr TextField fmachineid{"fmachineid", 60};

inline constexpr Tag FWKORDERNO{"FWKORDERNO", "fwkorderno"};
inline constexpr Tag FSERIALNO{"FSERIALNO", "fserialno"};
inline constexpr Tag FSERIALNO2{"FSERIALNO2", "fserialno2"};
inline constexpr Tag WO_SERIAL{"WO_SERIAL", "fwkorderno+fserialno"};
inline constexpr Tag WO_SERIAL2{"WO_SERIAL2", "fwkorderno+fserialno2"};
inline constexpr Tag WKOSERALTC{"WKOSERALTC", "fwkorderno+fserialno+faltcode"};
inline constexpr Tag WKOSERPTUI{"WKOSERPTUI", "fwkorderno+fserialno+fserialno2+faltcode+fpartno+fbomui"};
inline constexpr Tag WKOITEMNO{"WKOITEMNO", "fwkorderno+PADR(ALLTRIM(STR(fitemno,4,0)),4)"};
inline constexpr Tag VALWO{"VALWO", "VAL(fwkorderno)"};

extern const TableDefinition table;

}  // namespace rvde::kxwtxn

namespace rvde::kxqtxn {
using namespace kxwtxn;
extern const TableDefinition table;
}  // namespace rvde::kxqtxn

/// What costing could not work out, once for each model, colour and part.
namespace rvde::bfelog {

inline constexpr DateTimeField ferrtime{"ferrtime"};
inline constexpr TextField fmodelno{"fmodelno", 15};
inline constexpr TextField fcolor{"fcolor", 2};
inline constexpr TextField faltcode{"faltcode", 15};
inline constexpr TextField fpartno{"fpartno", 20};
inline constexpr TextField fbomui{"fbomui", 10};
inline constexpr MemoField fformula{"fformula"};  // the formula that failed, or what went wrong
inline constexpr TextField fmachineid{"fmachineid", 60};

inline constexpr Tag COSTING{"COSTING", "fmodelno+fcolor+faltcode+fpartno"};
inline constexpr Tag FERRTIME{"FERRTIME", "ferrtime"};

extern const TableDefinition table;

}  // namespace rvde::bfelog

/// What painting a window costs, by its type and a band of its size.
namespace rvde::paintcosts {

inline constexpr TextField fwintype{"fwintype", 25};
inline constexpr NumberField flowsize{"flowsize", 8, 2};    // width + height, or for doors the widest
inline constexpr NumberField fhighsize{"fhighsize", 8, 2};  // width + height, or for doors the highest
inline constexpr NumberField fcost{"fcost", 9, 2};          // one side of one unit
inline constexpr NumberField fscrncost{"fscrncost", 9, 2};  // one screen
inline constexpr NumberField ftwoside{"ftwoside", 6, 2};    // both sides cost one side times 1 plus this

inline constexpr Tag FWINTYPE{"FWINTYPE", "fwintype"};

extern const TableDefinition table;

}  // namespace rvde::paintcosts

/// The glass vendor's codes for our glass types and coatings.
namespace rvde::kxgla {

inline constexpr TextField fglasstype{"fglasstype", 4};
inline constexpr TextField fgloption{"fgloption", 1};  // "L" for a coating
inline constexpr TextField fvcanld{"fvcanld", 4};      // annealed
inline constexpr TextField fvctmpr{"fvctmpr", 4};      // tempered

inline constexpr Tag FGLASSTYPE{"FGLASSTYPE", "fglasstype"};

extern const TableDefinition table;

}  // namespace rvde::kxgla

/// The door screens that are kept in stock.
namespace rvde::ztstkpds {

inline constexpr TextField fvendor{"fvendor", 20};
inline constexpr TextField fmodelno{"fmodelno", 15};
inline constexpr NumberField fhormfsize{"fhormfsize", 8, 4};  // the door's frame
inline constexpr NumberField fvermfsize{"fvermfsize", 8, 4};
inline constexpr TextField fscreen{"fscreen", 1};
inline constexpr TextField fcolor{"fcolor", 2};
inline constexpr TextField faltcode{"faltcode", 15};  // the screen's part

inline constexpr Tag PRICING{"PRICING",
                             "fvendor+fmodelno+STR(fhormfsize,8,4)+STR(fvermfsize,8,4)+fscreen+fcolor"};

extern const TableDefinition table;

}  // namespace rvde::ztstkpds
