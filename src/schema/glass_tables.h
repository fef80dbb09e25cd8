#pragma once

// The glass that is on offer, its limits, the units kept in stock, and the energy ratings.

#include "platform/tables/layout.h"

/// The glass vendor's grid, with a row for each glass type and coating.
namespace rvde::igagrid {

inline constexpr TextField fmanuf{"fmanuf", 20};   // the vendor
inline constexpr TextField fprompt{"fprompt", 1};  // G is listed as a glass type, L as a coating
inline constexpr TextField fglassty{"fglassty", 2};
inline constexpr TextField fglassnm{"fglassnm", 20};
inline constexpr TextField flowe{"flowe", 4};
inline constexpr TextField flowenm{"flowenm", 30};
inline constexpr TextField finclpkg{"finclpkg", 20};  // packages whose fixed glass includes the row
inline constexpr TextField fsub_for{"fsub_for", 30};  // coatings that this one stands in for

// Cost of a square foot whose panes are of two strengths
inline constexpr NumberField f2230{"f2230", 6, 2};
inline constexpr NumberField f2830{"f2830", 6, 2};
inline constexpr NumberField f3039{"f3039", 6, 2};

// Large units: above a break, in square feet, the cost rises by a fraction
inline constexpr NumberField fsfbreak{"fsfbreak", 6, 2};
inline constexpr NumberField fsfbreak2{"fsfbreak2", 6, 2};
inline constexpr NumberField fxpercnt{"fxpercnt", 5, 2};

// Cost of a square foot by strength, annealed and then tempered; negative where it is not made. The default
// strength is found by walking these columns, so they keep this order, with one more column after them.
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
inline constexpr NumberField fxpercnt2{"fxpercnt2", 5, 2};

inline constexpr Tag TYPE_LOWE{"TYPE_LOWE", "fglassty+flowe"};
inline constexpr Tag FGLASSTY{"FGLASSTY", "fglassty"};
inline constexpr Tag COSTING{"COSTING", "PADR(ALLTRIM(fmanuf)+fglassty+flowe,26)"};

extern const TableDefinition table;

}  // namespace rvde::igagrid

/// The same for units of three panes, with the fields and tags of `igagrid`.
namespace rvde::igagrid3 {

extern const TableDefinition table;

}  // namespace rvde::igagrid3

/// The largest lite of each glass strength, in square feet. 0 is no limit.
namespace rvde::rvglmax {

inline constexpr TextField fglstr{"fglstr", 2};  // thickness in tenths of a millimetre
inline constexpr TextField fgldesc{"fgldesc", 25};
inline constexpr NumberField fmaxsf{"fmaxsf", 6, 2};
inline constexpr NumberField fmaxsft{"fmaxsft", 6, 2};    // tempered
inline constexpr NumberField fspecsf{"fspecsf", 6, 2};    // for dealers allowed special sizes; 0 for none
inline constexpr NumberField fspecsft{"fspecsft", 6, 2};  // the same, tempered
inline constexpr IntegerField fsortpri{"fsortpri", 2};    // place in the list

inline constexpr Tag FGLSTR{"FGLSTR", "fglstr"};
inline constexpr Tag FSORTPRI{"FSORTPRI", "fsortpri"};

extern const TableDefinition table;

}  // namespace rvde::rvglmax

/// Insulated-glass units kept in stock. The flags of the key are "T" or "F".
namespace rvde::ztstkglass {

inline constexpr TextField fmanuf{"fmanuf", 20};
inline constexpr TextField fglassty{"fglassty", 2};
inline constexpr TextField fglspacer{"fglspacer", 2};
inline constexpr TextField flowe{"flowe", 4};
inline constexpr TextField fargon{"fargon", 1};
inline constexpr TextField fkargon{"fkargon", 1};
inline constexpr TextField fgridpattn{"fgridpattn", 2};
inline constexpr TextField fpreserve{"fpreserve", 1};
inline constexpr TextField fbreather{"fbreather", 1};
inline constexpr TextField ftmprd{"ftmprd", 1};
inline constexpr NumberField fwidth{"fwidth", 8, 4};
inline constexpr NumberField fheight{"fheight", 8, 4};
inline constexpr NumberField fgloa{"fgloa", 8, 4};
inline constexpr TextField fglstr{"fglstr", 2};
inline constexpr TextField fglovride{"fglovride", 2};
inline constexpr TextField filt{"filt", 1};
inline constexpr TextField fpartno{"fpartno", 15};
inline constexpr LogicalField figusub{"figusub"};  // other glass for which the part is used instead

inline constexpr Tag COSTING{"COSTING",
                             "fmanuf+fglassty+fglspacer+flowe+fargon+fkargon+fgridpattn+fpreserve+fbreather+"
                             "ftmprd+STR(fwidth,8,4)+STR(fheight,8,4)+STR(fgloa,8,4)+fglstr+fglovride+filt"};
inline constexpr Tag INVENTORY{"INVENTORY", "fpartno"};

extern const TableDefinition table;

}  // namespace rvde::ztstkglass

/// NFRC energy ratings, with a row for each rated glazing of a model.
namespace rvde::kxnfrc {

inline constexpr TextField fmodelno{"fmodelno", 15};
inline constexpr TextField fouter{"fouter", 2};          // strength class of the outer pane
inline constexpr TextField fcoating{"fcoating", 15};     // three codes of five characters
inline constexpr TextField ffoam{"ffoam", 1};            // F none, M main frame, T frame and sash
inline constexpr TextField fargon{"fargon", 1};          // T argon, K krypton, F or N air
inline constexpr TextField fgrid{"fgrid", 1};            // N, Y or S
inline constexpr TextField fpanetail{"fpanetail", 4};    // classes of the middle, if any, and inner pane
inline constexpr TextField fstiffener{"fstiffener", 1};  // N none, S steel, G fibreglass

// Each rating is given for residential and for other use
inline constexpr NumberField fuvalres{"fuvalres", 5, 2};  // U-factor
inline constexpr NumberField fuvalnores{"fuvalnores", 5, 2};
inline constexpr NumberField fshgres{"fshgres", 5, 2};  // solar heat gain coefficient
inline constexpr NumberField fshgnores{"fshgnores", 5, 2};
inline constexpr NumberField fvlres{"fvlres", 5, 2};  // visible transmittance
inline constexpr NumberField fvlnores{"fvlnores", 5, 2};

inline constexpr NumberField fcondres{"fcondres", 5, 1};  // condensation resistance
inline constexpr NumberField fgap{"fgap", 6, 3};
inline constexpr NumberField femisivity{"femisivity", 6, 3};
inline constexpr TextField fprodser{"fprodser", 10};  // product series
inline constexpr TextField fcpd{"fcpd", 20};          // certified-product number

inline constexpr Tag MFRCMAIN{"MFRCMAIN", "fmodelno+fouter+fcoating+ffoam+fargon+fgrid+fpanetail+fstiffener"};

extern const TableDefinition table;

}  // namespace rvde::kxnfrc
