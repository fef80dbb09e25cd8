#pragma once

// The window models: what each is built of, how its parts are sized, and which options it offers.

#include <array>
#include <string_view>

#include "platform/tables/layout.h"

namespace rvde::kxwin {

/// The name of one of an option's fields.
constexpr FieldName joined(std::string_view stem, std::string_view ending) {
  std::array<char, FieldName::kLongest> name{};
  size_t length = 0;
  for (const char c : stem) name[length++] = c;
  for (const char c : ending) name[length++] = c;
  return std::string_view(name.data(), length);
}

/// The fields of an option that do not depend on the kind of its value. They are named after its stem.
struct OptionMasks {
  explicit constexpr OptionMasks(std::string_view stem, int maskWidth = 10)
      : emsk(joined(stem, "_emsk"), maskWidth),
        pmsk(joined(stem, "_pmsk"), 20),
        pamt(joined(stem, "_pamt"), 7, 2) {}

  TextField emsk;    // "PROMPT" asks, "DEFAULT" fills in silently, anything else does not offer
  TextField pmsk;    // values left out of the choices
  NumberField pamt;  // the price
};

/// An option whose value is a code: `model[kxwin::ffoam.dflt]` reads `ffoam_dflt`.
struct CodeOption : OptionMasks {
  constexpr CodeOption(std::string_view stem, int width, int maskWidth = 10)
      : OptionMasks(stem, maskWidth), dflt(joined(stem, "_dflt"), width) {}

  TextField dflt;
};

/// An option that is taken or not.
struct FlagOption : OptionMasks {
  explicit constexpr FlagOption(std::string_view stem) : OptionMasks(stem), dflt(joined(stem, "_dflt")) {}

  LogicalField dflt;
};

/// An option whose value is in inches.
struct SizeOption : OptionMasks {
  explicit constexpr SizeOption(std::string_view stem)
      : OptionMasks(stem), dflt(joined(stem, "_dflt"), 7, 4) {}

  NumberField dflt;
};

// Identity
inline constexpr TextField fmodelno{"fmodelno", 15};
inline constexpr TextField fdescript{"fdescript", 50};
inline constexpr TextField fshortname{"fshortname", 15};  // for page captions; may be empty
inline constexpr TextField fline{"fline", 5};             // product line: QARN3, TEVR4, IGU, ...
inline constexpr TextField fclass{"fclass", 10};          // PICTURE, SSLIDER, SINGLEH, PDOOR, SPECIAL, ...
inline constexpr TextField fclasslong{"fclasslong", 30};  // the style, as the model browser lists it
inline constexpr TextField fssclass{"fssclass", 10};      // SHAPE1 straight, SHAPE2 curved, SHAPE3 round
inline constexpr TextField fplantcode{"fplantcode", 3};

// Build
inline constexpr IntegerField fwindows{"fwindows", 1};  // 0 patio door, 1 window, 3-8 bay or bow, 9 mull
inline constexpr IntegerField fglass{"fglass", 1};      // lites
inline constexpr IntegerField foperate{"foperate", 1};  // operating sashes
inline constexpr IntegerField fsashes{"fsashes", 1};
inline constexpr TextField forientn{"forientn", 1};  // S side by side, O over and under, P picture, G glass
inline constexpr IntegerField fnumunits{"fnumunits", 1};  // sub-units of a new line
inline constexpr TextField fsubunit1{"fsubunit1", 15};    // model of the first, or outer, units
inline constexpr TextField fsubunit2{"fsubunit2", 15};    // model of the second, or inner, units
inline constexpr LogicalField ftbar_dflt{"ftbar_dflt"};   // the units share one frame, parted by T-bars
inline constexpr NumberField fhormax{"fhormax", 8, 4};    // largest width; of trim, a piece's length in feet
inline constexpr LogicalField fincbatch{"fincbatch"};     // goes into production batches
inline constexpr LogicalField fincpo{"fincpo"};           // goes on purchase orders
inline constexpr TextField fmty_dflt{"fmty_dflt", 2};     // measure type

// Pricing. A model with neither kind of break cannot be ordered.
inline constexpr TextField fpricetabl{"fpricetabl", 20};      // its price book
inline constexpr LogicalField fseek{"fseek"};                 // it must be found in that book
inline constexpr LogicalField fwh_break{"fwh_break"};         // priced by width and height
inline constexpr LogicalField flui_break{"flui_break"};       // priced by united inches
inline constexpr NumberField fmull_pamt{"fmull_pamt", 7, 2};  // net, for each mull

// Sash sizes, in inches. Whether one is added or taken off depends on the build.
inline constexpr NumberField fsashadjh{"fsashadjh", 8, 4};    // along the width
inline constexpr NumberField fsashadjh2{"fsashadjh2", 8, 4};  // along the width, a second time
inline constexpr NumberField fsashadjv{"fsashadjv", 8, 4};    // along the height
inline constexpr NumberField fsashadjv2{"fsashadjv2", 8, 4};  // along the height, on flush-fin frames
inline constexpr NumberField fsashadj2{"fsashadj2", 8, 4};    // a vent of one half
inline constexpr NumberField fsashadj3{"fsashadj3", 8, 4};    // a vent of one third
inline constexpr NumberField fsashadjs{"fsashadjs", 8, 4};    // a vent of a special size
inline constexpr NumberField ffixedstpp{"ffixedstpp", 8, 4};  // the fixed lite's stop

// Glass deductions, in inches
inline constexpr NumberField fhoradj1{"fhoradj1", 8, 4};      // width of the fixed lite
inline constexpr NumberField fhoradj1a{"fhoradj1a", 8, 4};    // more, for a lite between two vents
inline constexpr NumberField fhoradj2{"fhoradj2", 8, 4};      // width of the vent lite
inline constexpr NumberField fvertadj1{"fvertadj1", 8, 4};    // height of the fixed lite
inline constexpr NumberField fvertadj2{"fvertadj2", 8, 4};    // height of the vent lite
inline constexpr NumberField fvntl_adj{"fvntl_adj", 8, 4};    // height that a ventilator takes
inline constexpr NumberField fgrid_ofst{"fgrid_ofst", 8, 4};  // from the glass edge to where grids divide it

// Screen sizes
inline constexpr TextField fhgtwth{"fhgtwth", 1};         // follows the vent's W or H, or P the frame
inline constexpr TextField ffixside{"ffixside", 4};       // fixed-side deduction, in 32nds
inline constexpr NumberField fscreenp{"fscreenp", 8, 4};  // adjustment, in inches
inline constexpr TextField fcornersiz{"fcornersiz", 6};   // corner size, in inches

// Frame options. The colour's `emsk` lists the colours not offered; on a hinged door it is the brick mould's
// mask.
inline constexpr CodeOption fclr{"fclr", 2, 20};
inline constexpr CodeOption faccy{"faccy", 14};  // decor, then accessory; `pmsk` has colour types
inline constexpr CodeOption fvcb{"fvcb", 2};     // jamb extension
inline constexpr CodeOption fsflg{"fsflg", 1};   // flush fin
inline constexpr CodeOption frfin{"frfin", 1};   // fin removal
inline constexpr CodeOption ffoam{"ffoam", 1};   // foam fill
inline constexpr CodeOption fmfs{"fmfs", 1};     // frame stiffener
inline constexpr CodeOption fftrm{"fftrm", 1};   // bent flat trim
inline constexpr FlagOption focm{"focm"};        // a bay's oak mullion
inline constexpr FlagOption fcbls{"fcbls"};      // a bay's support cables
inline constexpr FlagOption fshlf{"fshlf"};      // a bay's glass shelf
inline constexpr OptionMasks fppkg{"fppkg"};     // option package

// Vent and screen options
inline constexpr FlagOption fvntl{"fvntl"};              // ventilator
inline constexpr CodeOption fvnt{"fvnt", 1};             // vent side
inline constexpr CodeOption fvstp{"fvstp", 1};           // vent stops
inline constexpr CodeOption fscty{"fscty", 1};           // screen
inline constexpr TextField fscsz_dflt{"fscsz_dflt", 1};  // F full or H half screen

// Hardware options
inline constexpr CodeOption flcty{"flcty", 3};  // sash lock
inline constexpr CodeOption flccl{"flccl",
                                  10};          // lock colour; a hinged door's lite, with `pamt` their number
inline constexpr FlagOption flock{"flock"};     // patio-door handle
inline constexpr FlagOption fklck{"fklck"};     // keyed lock
inline constexpr FlagOption fpllk{"fpllk"};     // plunge lock
inline constexpr FlagOption fhdwr{"fhdwr"};     // egress hinge
inline constexpr OptionMasks fhndl{"fhndl"};    // handles
inline constexpr CodeOption fcaty{"fcaty", 3};  // casement hardware
inline constexpr CodeOption fcacl{"fcacl", 2};  // its colour

// Glass options
inline constexpr OptionMasks fglty{"fglty"};             // glass type, of both lites
inline constexpr TextField fglt1_dflt{"fglt1_dflt", 2};  // of the fixed lite
inline constexpr TextField fglt2_dflt{"fglt2_dflt", 2};  // of the vent lite
inline constexpr CodeOption flowe{"flowe", 4};           // low-E coating
inline constexpr CodeOption fglst{"fglst", 2};           // strength
inline constexpr SizeOption fgloa{"fgloa"};              // overall thickness
inline constexpr FlagOption ftmpr{"ftmpr"};              // tempered
inline constexpr FlagOption filt{"filt"};                // inside lite tempered
inline constexpr FlagOption ftrgl{"ftrgl"};              // triple glazing
inline constexpr FlagOption ftdgl{"ftdgl"};              // sound glass
inline constexpr FlagOption farg{"farg"};                // argon
inline constexpr FlagOption fkar{"fkar"};                // krypton
inline constexpr CodeOption fgspc{"fgspc", 2};           // spacer colour
inline constexpr FlagOption fbtub{"fbtub"};              // breather tubes
inline constexpr FlagOption fpsv{"fpsv"};                // Preserve film
inline constexpr CodeOption fblnd{"fblnd", 1};           // blinds between the panes
inline constexpr CodeOption fgrid{"fgrid", 1};           // grid type
inline constexpr TextField fgrpt_dflt{"fgrpt_dflt", 2};  // grid pattern

inline constexpr Tag FMODELNO{"FMODELNO", "fmodelno"};

extern const TableDefinition table;

}  // namespace rvde::kxwin
