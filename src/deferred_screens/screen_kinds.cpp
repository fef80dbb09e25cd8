/*
 * Derives the type, frame, mesh, colour and description of a deferred screen from the model, the
 * screen code and the unit's fields. screenTypeOf looks the model up and goes by its class, while
 * screenBarOf and meshTypeOf go by the first characters of the model number. screenDescription
 * only joins what a piece already stores. The mode matters: some codes give one result when pieces
 * are created and another when they are verified.
 */
#include "deferred_screens/screen_kinds.h"

#include <vector>

#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/kxwds.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "session/session.h"

namespace rvde {
namespace {

// A blank code matches nothing, whatever the list holds.
bool isCode(std::string_view code, std::initializer_list<std::string_view> codes) {
  return !trim(code).empty() && sameAsOneOf(trim(code), codes);
}

// Codes not listed, blank ones included, end as PD600. Only G depends on the mode: PD600 in
// Create, PD900 otherwise.
std::string patioDoorType(std::string_view screen, PieceMode mode) {
  if (isCode(screen, {"H", "X"})) return "PD1580";
  if (isCode(screen, {"E", "W"})) return "PD1350";
  if (isCode(screen, {"M", "Q"})) return "PD900";
  if (isCode(screen, {"G"})) return mode == PieceMode::Create ? "PD600" : "PD900";
  return "PD600";
}

std::string typeOfClass(std::string_view modelClass, std::string_view productLine, std::string_view screen,
                        PieceMode mode) {
  if (sameText(modelClass, "SINGLEH")) return sameText(productLine, "TEVR2") ? "SH5" : "SH";
  if (sameAsOneOf(trimRight(modelClass), {"DOUBLEH", "DHSLIDE"})) return "DH";
  if (sameText(modelClass, "SSLIDER")) return sameText(productLine, "TEVR2") ? "SL5" : "SL";
  if (sameText(modelClass, "PCASE")) return "CSMT";
  if (sameText(modelClass, "PAWNG")) return "AWN";
  if (sameText(modelClass, "PDOOR")) return patioDoorType(screen, mode);
  return "";
}

// A model number that begins with 2 is left out whatever its class and screen code. The codes are
// more than the S and L for which screenDescription writes "Lift Rail".
bool takesLiftRail(std::string_view modelClass, std::string_view modelNumber, std::string_view screen) {
  return isCode(screen, {"H", "V", "Y", "L", "W", "2", "S"}) &&
         sameAsOneOf(trimRight(modelClass), {"SINGLEH", "SSLIDER", "DOUBLEH", "DHSLIDE"}) &&
         charAt(modelNumber, 1) != '2';
}

bool beginsWithTwo(std::string_view model, std::initializer_list<std::string_view> starts) {
  return sameAsOneOf(firstChars(model, 2), starts);
}

bool isHeavyDoor(std::string_view model) {
  return sameAsOneOf(firstChars(model, 4), {"6821", "6831", "6842"});
}

std::string extrudedFrame(std::string_view screen) {
  if (isCode(screen, {"R", "Y", "P"})) return "Standard Frame";
  if (isCode(screen, {"M", "Q", "G"})) return "Mid-Extruded Frame";
  if (isCode(screen, {"E", "W", "B"})) return "Extruded Frame";
  if (isCode(screen, {"H", "X", "C"})) return "Heavy Duty Frame";
  return "";
}

// Verify knows two codes more, G as "Reg Mesh" and M as "UV2 Mesh"; outside it both leave the mesh
// empty.
std::string doorMesh(std::string_view screen, PieceMode mode) {
  const bool checking = mode == PieceMode::Verify;
  if (isCode(screen, {"R", "E", "X"}) || (checking && isCode(screen, {"G"}))) return "Reg Mesh";
  if (isCode(screen, {"Y", "W", "H"}) || (checking && isCode(screen, {"M"}))) return "UV2 Mesh";
  if (isCode(screen, {"Q", "P", "B", "C"})) return "Pet Mesh";
  return "";
}

std::string handingText(std::string_view vent) {
  if (isCode(vent, {"L"})) return "Handing Left";
  if (isCode(vent, {"R"})) return "Handing Right";
  if (isCode(vent, {"1"})) return "Handing Center - Slides Left";
  if (isCode(vent, {"2"})) return "Handing Center - Slide Right";
  return "";
}

// Answers whole words such as BRONZE, which screenColourCode can turn into codes.
std::string casementHardwareColour(std::string_view hardware) {
  if (isCode(hardware, {"CH", "AD"})) return "ADOBE";
  if (isCode(hardware, {"BR"})) return "BRONZE";
  if (isCode(hardware, {"WH"})) return "WHITE";
  return "";
}

}  // namespace

// Suffixes follow the base type. A patio door with screen H on a coastal line gives PD1580SS; a
// SINGLEH model outside TEVR2 with the same code gives SHLIFT, unless its number begins with 2.
// The two suffixes never meet, as PDOOR is not among the lift-rail classes. A model that is not
// found gives an empty type.
std::string screenTypeOf(const Session& session, const Row& line, const Row& unit, PieceMode mode) {
  const std::optional<Row> model = session.reference(kxwin::table).find(kxwin::FMODELNO, unit[fmodelno]);
  const std::string modelClass = model ? (*model)[kxwin::fclass] : "";
  const std::string productLine = model ? (*model)[kxwin::fline] : "";
  const std::string modelNumber = model ? (*model)[kxwin::fmodelno] : "";
  const std::string screen = unit[fscreen];

  std::string type = typeOfClass(modelClass, productLine, screen, mode);
  if (sameText(modelClass, "PDOOR") && line[fcoastal]) type += "SS";
  if (takesLiftRail(modelClass, modelNumber, screen)) type += "LIFT";
  return type;
}

std::string screenBarOf(std::string_view model, std::string_view screen, PieceMode mode) {
  // meshTypeOf needs no such test, since neither a blank code nor N is in its lists.
  if (trim(screen).empty() || sameText(screen, "N")) return "";
  if (beginsWithTwo(model, {"11", "12", "31", "32", "46", "47"})) return "3/8 Stnrd Frame";
  if (beginsWithTwo(model, {"34", "35"})) return "3/8 Csmnt Frame";
  if (beginsWithTwo(model, {"61", "62"})) return "5/16 Stnrd Frame";
  if (beginsWithTwo(model, {"38", "58"})) return extrudedFrame(screen);
  if (beginsWithTwo(model, {"68"})) {
    // Verify judges each 68 model by its screen code alone; otherwise only the heavy doors get a
    // frame, and only for H and X. So 6821 with G gives "Mid-Extruded Frame" in Verify and an
    // empty text in Create.
    if (mode == PieceMode::Verify) return extrudedFrame(screen);
    return isHeavyDoor(model) && isCode(screen, {"H", "X"}) ? "Heavy Duty Frame" : "";
  }
  return "";
}

std::string meshTypeOf(std::string_view model, std::string_view screen, PieceMode mode) {
  if (beginsWithTwo(model, {"11", "12", "31", "32", "34", "35", "61", "62"})) {
    if (isCode(screen, {"F", "R", "S"})) return "Reg Mesh";
    if (isCode(screen, {"V", "Y", "L"})) return "UV2 Mesh";
    return "";
  }
  if (beginsWithTwo(model, {"38", "58"})) return doorMesh(screen, mode);
  if (beginsWithTwo(model, {"68"})) {
    // The modes read 68 models by separate tables, so a change to one does not reach the other:
    // 6821 with G is "Reg Mesh" in Verify and "Pet Mesh" in Create.
    if (mode == PieceMode::Verify) return doorMesh(screen, mode);
    if (!isHeavyDoor(model)) return "";
    if (isCode(screen, {"X", "H"})) return "UV2 Mesh";
    if (isCode(screen, {"G"})) return "Pet Mesh";
    return "";
  }
  return "";
}

// The second character sets the 38, 58 and 68 models, which can take their mesh from doorMesh,
// apart from the other beginnings listed above.
bool isDoorModel(std::string_view model) {
  return charAt(model, 2) == '8';
}

std::string screenDimension(Decimal width, Decimal height) {
  return trimmedStr(width, 12, 4) + "   x   " + trimmedStr(height, 12, 4);
}

// Blank parts are skipped, so no stray commas appear. A window piece with WHITE, "3/8 Stnrd
// Frame", screen S and "Reg Mesh" reads "WHITE, 3/8 Stnrd Frame, Lift Rail, Reg Mesh".
std::string screenDescription(const Row& piece) {
  std::vector<std::string> parts;
  const auto add = [&](std::string_view part) {
    if (!trim(part).empty()) parts.push_back(trim(part));
  };
  add(piece[kxwds::fscreenclr]);
  add(piece[kxwds::fscreenbar]);
  if (isCode(piece[kxwds::fscreen], {"S", "L"})) add("Lift Rail");
  add(piece[kxwds::fmeshtype]);
  if (piece[kxwds::fuscrnroll]) add("Upgraded Rollers");
  // A door without a mesh type gets no handing, and add drops the empty text of an unlisted vent
  // code.
  if (isDoorModel(piece[kxwds::fmodelno]) && !trim(piece[kxwds::fmeshtype]).empty())
    add(handingText(piece[kxwds::fventopn]));
  return join(parts, ", ");
}

// The order of the tests decides. Models 44 and 45 with one of the three accessory codes are
// settled first, even when foperate is 0; after that a unit with nothing in foperate gets no
// colour, even if it stores one of its own.
std::string comdeterminescreencolor(const Row& unit) {
  const std::string model = unit[fmodelno];
  const std::string ownColour = trim(unit[fscreenclr]);
  if (isCode(charsAt(unit[faccy], 3, 2), {"LO", "CH", "MA"}) && beginsWithOneOf(model, {"44", "45"})) {
    return !ownColour.empty() ? ownColour : casementHardwareColour(unit[fcaclr]);
  }
  if (unit[foperate] <= 0) return "";
  // Stands before the unit's own screen colour, so a BR unit of a model beginning with 34 gets WH
  // even when ownColour is filled.
  if ((charAt(model, 2) == '4' || charAt(model, 2) == '5') && sameText(unit[fcolor], "BR")) return "WH";
  return !ownColour.empty() ? ownColour : trim(unit[fcolor]);
}

std::string pieceColourCode(const Row& piece) {
  return firstChars(piece.padded(kxwds::fscreenclr), 2);
}

// The words need their own table because of BRONZE, which becomes ZS; its first two characters
// would give BR. Other values are cut to two characters.
std::string screenColourCode(const Row& piece) {
  const std::string stored = trim(piece[kxwds::fscreenclr]);
  if (sameText(stored, "ADOBE")) return "AD";
  if (sameText(stored, "BRONZE")) return "ZS";
  if (sameText(stored, "WHITE")) return "WH";
  return trim(pieceColourCode(piece));
}

}  // namespace rvde
