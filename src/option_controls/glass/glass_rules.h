#pragma once

// What the glass prompts and their handlers share.

#include <string>
#include <string_view>

#include "geometry/lites.h"
#include "option_controls/prompt.h"
#include "schema/model_kinds.h"

namespace rvde::glass {

inline constexpr int kTriplePanes = 3;

bool isValtis(std::string_view glassType);
/// A patio door by its model number, leading blanks ignored.
bool isPatioDoor(const Row& row);

/// Glass that is sold without a frame. A whole insulated unit of it is `isIgu`.
bool isSoldAlone(const Row& row);

/// Three panes, under one of the two upgrades that call for them.
bool isTripleGlazed(const Row& row);

/// The name that the glass grid has for a type, in capitals. Empty for one that it lacks.
std::string glassName(const Session& session, std::string_view glassType);

Lite liteOf(const Prompt& prompt);
const TextField& descriptionOf(Lite lite);
void setGlass(Row& row, Lite lite, std::string_view glassType, std::string_view description);

/// Runs `comglasstrength` on the prompt's line or on one of its units.
void configurePanes(const Prompt& prompt, const Row& row);

/// Turns breather tubes and the lack of a coating into no gas, and anything else into argon or the krypton
/// that the row has.
void refillGas(Row& row, bool staysEmpty);

/// After a change to an IGU: holds its overall thickness to the new panes, and prices it again.
void recheckIguThickness(LineWorkspace& form);

/// The thickness, or with a message the least that the line's Valtis glass can be built in.
Decimal heldToValtisMinimum(Session& session, const Row& line, Decimal thickness);

}  // namespace rvde::glass
