#pragma once

// What the option lists offer: colours, grids, accessories, door lites, packages and each dealer's own rules.

#include "platform/tables/layout.h"

/// Colours of frames, paints, wood grains and screens. "BC" and "bc" are two colours.
namespace rvde::rvcolors {

inline constexpr TextField fcolor{"fcolor", 2};
inline constexpr TextField fdesc{"fdesc", 25};
inline constexpr TextField fcolortype{"fcolortype", 1};  // V frame, P paint, W wood grain, X screen
inline constexpr TextField fsurface{"fsurface", 1};      // O outside, I inside, B both
inline constexpr TextField fmodemsk{"fmodemsk", 40};     // first two characters of models that cannot have it
inline constexpr TextField faquacode{"faquacode", 10};   // the paint supplier's code
inline constexpr NumberField fprvcb{"fprvcb", 7, 2};     // price of a foot of brick mould

inline constexpr Tag FCOLOR{"FCOLOR", "fcolor"};
inline constexpr Tag SELECTONLY{"SELECTONLY", "fdesc"};

extern const TableDefinition table;

}  // namespace rvde::rvcolors

/// Grid bars.
namespace rvde::rvgrid {

inline constexpr TextField fgrid{"fgrid",
                                 1};  // N none, F flat, C contour, L simulated divided lites, X special
inline constexpr TextField m_code{"m_code", 10};     // the grid code
inline constexpr TextField fwin_clr{"fwin_clr", 2};  // its colour
inline constexpr TextField fdescript{"fdescript", 40};
inline constexpr TextField alt_desc{"alt_desc", 40};    // printed for framed units, when not empty
inline constexpr NumberField m_thick{"m_thick", 6, 2};  // in millimetres
inline constexpr LogicalField fusepattn{"fusepattn"};   // takes a pattern
inline constexpr LogicalField twotone{"twotone"};
inline constexpr TextField fcardcode{"fcardcode", 10};  // the glass vendor's code
inline constexpr TextField sibling{"sibling", 10};  // the same grid as, or not as, simulated divided lites

// The nearest grid of the same type in other colours
inline constexpr TextField closest_1{"closest_1", 10};    // adobe; for an adobe grid, black
inline constexpr TextField closest_2{"closest_2", 10};    // white; for a white grid, black
inline constexpr TextField closest_pt{"closest_pt", 10};  // any other frame colour

// Place in the list for white, adobe, black and bronze frames; negative where it is not offered
inline constexpr IntegerField wh_order{"wh_order", 3};
inline constexpr IntegerField ad_order{"ad_order", 3};
inline constexpr IntegerField bk_order{"bk_order", 3};
inline constexpr IntegerField bz_order{"bz_order", 3};

// What it adds, as a fraction of the flat grid's price
inline constexpr NumberField pctadd_rec{"pctadd_rec", 5, 2};  // on a rectangular unit
inline constexpr NumberField pctadd_spc{"pctadd_spc", 5, 2};  // on a special shape
inline constexpr NumberField pctadd_sdl{"pctadd_sdl", 5, 2};  // as simulated divided lites

inline constexpr Tag GRID_MCODE{"GRID_MCODE", "fgrid+m_code"};
inline constexpr Tag M_CODE{"M_CODE", "m_code"};
inline constexpr Tag CODECOLOR{"CODECOLOR", "m_code+fwin_clr"};
inline constexpr Tag GRIDWINCLR{"GRIDWINCLR", "fgrid+fwin_clr"};
inline constexpr Tag FDESCRIPT{"FDESCRIPT", "fdescript"};
inline constexpr Tag WH_ORDER{"WH_ORDER", "wh_order"};
inline constexpr Tag AD_ORDER{"AD_ORDER", "ad_order"};
inline constexpr Tag BK_ORDER{"BK_ORDER", "bk_order"};
inline constexpr Tag BZ_ORDER{"BZ_ORDER", "bz_order"};

extern const TableDefinition table;

}  // namespace rvde::rvgrid

/// Grid patterns.
namespace rvde::rvgridpattn {

inline constexpr TextField fgridpattn{"fgridpattn", 2};
inline constexpr TextField fdescript{"fdescript", 25};
inline constexpr IntegerField fdispsort{"fdispsort", 2};  // place in the list
inline constexpr TextField fmfg_code{"fmfg_code", 10};    // the glass vendor's code

inline constexpr Tag FGRIDPATTN{"FGRIDPATTN", "fgridpattn"};

extern const TableDefinition table;

}  // namespace rvde::rvgridpattn

/// Accessories that are fitted to a frame.
namespace rvde::rvaccy {

inline constexpr TextField faccy{"faccy", 10};  // "NONE" has a row too
inline constexpr TextField faccydesc{"faccydesc", 40};
inline constexpr TextField faccylines{"faccylines", 60};  // product lines that it serves
inline constexpr TextField fmodexclu{"fmodexclu", 40};    // first two characters of models that it does not
inline constexpr LogicalField fincstucco{
    "fincstucco"};  // goes with a flush fin, a J-channel or a black frame
inline constexpr IntegerField frowcount{"frowcount", 1};  // what it adds to the number on offer
inline constexpr IntegerField fsortord{"fsortord", 3};    // place in the list

inline constexpr Tag FSORTORD{"FSORTORD", "fsortord"};
inline constexpr Tag FACCY{"FACCY", "faccy"};

extern const TableDefinition table;

}  // namespace rvde::rvaccy

/// Decorative lites of hinged doors.
namespace rvde::rvdoorlite {

inline constexpr TextField flitecode{"flitecode", 10};
inline constexpr TextField flitename{"flitename", 30};

inline constexpr Tag FLITEMODNO{"FLITEMODNO", "flitecode"};

extern const TableDefinition table;

}  // namespace rvde::rvdoorlite

/// Which option packages are offered, and to whom.
namespace rvde::rvoptpack {

inline constexpr TextField fpackcode{"fpackcode", 5};
inline constexpr TextField fpackname{"fpackname", 30};
inline constexpr TextField fdealerno{"fdealerno", 12};  // blank for every dealer
inline constexpr TextField flines{"flines", 100};       // product lines, classes or models; blank for all

inline constexpr Tag FPACKCODE{"FPACKCODE", "fpackcode+fdealerno"};

extern const TableDefinition table;

}  // namespace rvde::rvoptpack

/// A dealer's own rule for an option, which takes the place of the model's.
namespace rvde::rvdealopt {

inline constexpr TextField optiontag{"optiontag", 15};    // "FFOAM", "FPACKNAME", ...
inline constexpr TextField dealerno{"dealerno", 12};      // blank for every dealer
inline constexpr TextField actmask{"actmask", 10};        // "PROMPT", "DEFAULT", or else not offered
inline constexpr TextField defsetting{"defsetting", 15};  // the default
inline constexpr TextField pmask{"pmask", 60};            // values left out of the choices
inline constexpr MemoField defmods{
    "defmods"};  // lines of LINE ... MODEL ... CLASS ... SSCLASS ...; empty for all

inline constexpr Tag SEARCH{"SEARCH", "optiontag+dealerno"};
inline constexpr Tag OPTIONTAG{"OPTIONTAG", "optiontag"};

extern const TableDefinition table;

}  // namespace rvde::rvdealopt

/// Promotions that the plant has run. An installation need not have this table.
namespace rvde::promotrack {

inline constexpr TextField fpromoid{"fpromoid", 6};
inline constexpr TextField fpromoname{"fpromoname", 40};

inline constexpr Tag FPROMOID{"FPROMOID", "fpromoid"};

extern const TableDefinition table;

}  // namespace rvde::promotrack
