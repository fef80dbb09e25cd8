#pragma once

// What a screen piece is, as the plant's shop floor and the screen vendor name it: its type, its frame, its
// mesh and its colour, all read from the line or unit that it fits.

#include <string>
#include <string_view>

#include "platform/tables/row.h"

namespace rvde {

class Session;

/// A piece is classified once when it is made and again at every later check, and a few codes come out
/// differently the second time (a G patio-door screen, a 6842's X mesh). The shop floor has always worked
/// from the checked value, so both are kept.
enum class PieceMode { Create, Verify };

/// The screen type code: "SH", "DH", "PD900SS", "SHLIFT" and so on, or empty for a model of no known class.
/// `line` gives the coastal mark, `unit` the model and screen code; for a single window both are the line.
std::string screenTypeOf(const Session& session, const Row& line, const Row& unit, PieceMode mode);

/// The frame and the mesh of a screen of `model` with screen code `screen`, or empty.
std::string screenBarOf(std::string_view model, std::string_view screen, PieceMode mode);
std::string meshTypeOf(std::string_view model, std::string_view screen, PieceMode mode);

/// A door model: its second character is "8".
bool isDoorModel(std::string_view model);

/// Width and height with four decimals, "23.5000   x   35.2500".
std::string screenDimension(Decimal width, Decimal height);

/// The piece's colour, frame, lift rail, mesh, rollers and door handing, as far as they are present.
std::string screenDescription(const Row& piece);

/// The colour of the screen of a line or unit: a code, a colour name or empty.
std::string comdeterminescreencolor(const Row& unit);

/// The two letters of a piece's colour code, blank-padded. A piece keeps its colour as it was worked out,
/// which may be a name ("ADOBE"); those who read codes take its first two letters.
std::string pieceColourCode(const Row& piece);

/// The code of a piece's colour ("WH", "ZS", "AD", "KS", "BC" ...). A casement colour kept by name, "ADOBE",
/// "BRONZE" or "WHITE", stands for the code of that colour; any other colour is its first two letters.
std::string screenColourCode(const Row& piece);

}  // namespace rvde
