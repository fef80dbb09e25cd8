#pragma once

// The price books. All have one layout, with a row for each model and size. Amounts are list prices unless
// they say net.

#include "platform/tables/layout.h"

namespace rvde::pricebook {

inline constexpr TextField fmodelno{"fmodelno", 15};
inline constexpr NumberField fwidth{"fwidth", 8, 4};  // the largest net frame that the row prices
inline constexpr NumberField fheight{"fheight", 8, 4};
inline constexpr IntegerField fbreak{"fbreak", 3};     // the same in united inches; 999 closes a model
inline constexpr LogicalField fdualonly{"fdualonly"};  // too large to be triple glazed

// The unit itself: "fpr" and the frame colour
inline constexpr NumberField fprwh{"fprwh", 8, 2};
inline constexpr NumberField fprad{"fprad", 8, 2};
inline constexpr NumberField fprbr{"fprbr", 8, 2};
inline constexpr NumberField fprbc{"fprbc", 8, 2};
inline constexpr NumberField fpral{"fpral", 8, 2};

// Frame
inline constexpr NumberField fprpaint{"fprpaint", 8, 2};    // paint over wood grain, where `fprlo` is 0
inline constexpr NumberField fprlo{"fprlo", 7, 2};          // wood-grain interior
inline constexpr NumberField fprperbow{"fprperbow", 7, 2};  // each unit of a bow above three
inline constexpr NumberField fprcustom{"fprcustom", 7, 2};  // a packaged patio door of no stock size
inline constexpr NumberField fprgshelf{"fprgshelf", 7, 2};  // glass shelf
inline constexpr NumberField fprbmold{"fprbmold", 7, 2};    // brick mould
inline constexpr NumberField fprfoam{"fprfoam", 5, 2};      // foam fill, in percent of `fprwh`
inline constexpr NumberField fpruvscr{"fpruvscr", 6, 2};    // ultra-view screen mesh, net

// Glass and coatings
inline constexpr NumberField fprlowe{"fprlowe", 7, 2};      // low-E of a garden window
inline constexpr NumberField fprlowe2{"fprlowe2", 7, 2};    // 366 low-E
inline constexpr NumberField fpr270ded{"fpr270ded", 7, 2};  // 270 with Neat in place of 366; negative
inline constexpr NumberField fprneat{"fprneat", 6, 2};      // Neat coating, net
inline constexpr NumberField fprpresv{"fprpresv", 6, 2};    // Preserve film, net
inline constexpr NumberField fprtdgl{"fprtdgl", 7, 2};      // sound glass
inline constexpr NumberField fprlelam{"fprlelam", 7, 2};    // laminated glass
inline constexpr NumberField fpri81le{"fpri81le", 7, 2};    // Valtis glass
inline constexpr NumberField fprsobc{"fprsobc", 7, 2};      // special obscure glass
inline constexpr NumberField fprtmpr{"fprtmpr", 7, 2};      // tempering; negative where the price includes it
inline constexpr NumberField fpriltmpr{"fpriltmpr", 7, 2};  // inside lite tempered

// Grids, for each lite that has them: "fpr", the grid type and "grid"
inline constexpr NumberField fprfgrid{"fprfgrid", 6, 2};
inline constexpr NumberField fprcgrid{"fprcgrid", 6, 2};
inline constexpr NumberField fprsgrid{"fprsgrid", 6, 2};
inline constexpr NumberField fprpgrid{"fprpgrid", 6, 2};
inline constexpr NumberField fprlgrid{"fprlgrid", 6, 2};
inline constexpr NumberField fprxgrid{"fprxgrid", 6, 2};
inline constexpr NumberField fpr1grid{"fpr1grid", 6, 2};
inline constexpr NumberField fpr2grid{"fpr2grid", 6, 2};

// Glass-only (IGO) models
inline constexpr NumberField fclear{"fclear", 7, 2};
inline constexpr NumberField flowe{"flowe", 7, 2};
inline constexpr NumberField fsolar{"fsolar", 7, 2};
inline constexpr NumberField ftempclr{"ftempclr", 7, 2};
inline constexpr NumberField ftemplowe{"ftemplowe", 7, 2};
inline constexpr NumberField ftempsolar{"ftempsolar", 7, 2};
inline constexpr NumberField fcolongrid{"fcolongrid", 6, 2};
inline constexpr NumberField fsgrid{"fsgrid", 6, 2};
inline constexpr NumberField fpgrid{"fpgrid", 6, 2};

inline constexpr Tag PRICING{"PRICING", "fmodelno+STR(fwidth,8,4)+STR(fheight,8,4)"};
inline constexpr Tag UNITEDINCH{"UNITEDINCH", "fmodelno+STR(fwidth+fheight,4,0)"};
inline constexpr Tag BAYPRICE{"BAYPRICE", "fmodelno+STR(fheight,8,4)+STR(fwidth,8,4)"};

extern const TableDefinition kxmprmcn;  // the main book
extern const TableDefinition p1mprmcn;  // packages P1N and XV4
extern const TableDefinition s1mprmcn;  // package SS1
extern const TableDefinition kxmprstd;  // tempered picture units of standard sizes

// The one dealer that has a book of its own, as it is and as it was up to version 1.5.149. Its foam factor
// is a fraction of `fprwh`, and its Valtis and glass adders are list amounts.
extern const TableDefinition kxmprashmedow;
extern const TableDefinition kxmprashmedow15140;

}  // namespace rvde::pricebook
