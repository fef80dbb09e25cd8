#pragma once

// What the codes of a line mean to its price.

#include <string_view>

#include "platform/base/text.h"
#include "platform/tables/row.h"
#include "schema/model_kinds.h"
#include "schema/order_fields.h"

namespace rvde::pricing {

inline bool is6800Door(std::string_view model) {
  return beginsWith(model, "68");
}

/// Casements and awnings.
inline bool isCrankModel(std::string_view model) {
  return charAt(model, 2) == '4' || charAt(model, 2) == '5';
}

/// Double-hung windows and double sliders, whose two vents lock to each other.
inline bool isDoubleVentModel(std::string_view model) {
  return sameAsOneOf(charsAt(model, 2, 3), {"622", "722"});
}

/// The digit at that position, or 0.
inline int digitAt(std::string_view code, int position) {
  const char digit = charAt(code, position);
  return isDigit(digit) ? digit - '0' : 0;
}

inline bool isWindowFamily(std::string_view productLine) {
  return codeIn(productLine, "TEVR4 TEVR2 QARN3 QARN5 QARN6 QARN1");
}

inline bool isValtisGlass(std::string_view glassType) {
  return codeIn(glassType, "81,84,85,87");
}

/// The coating that a triple-glazed unit's price starts from: 366, with Neat when the unit has it.
inline std::string_view dualGlazedLowe(std::string_view tripleLowe) {
  return charAt(trimmedView(tripleLowe), 4) == 'N' ? "366N" : "366";
}

inline bool isFlushFin(std::string_view flange) {
  return flange == "S" || flange == "T";
}

/// Frame colours whose lineals come painted. The letter case tells matte from smooth.
inline bool isPaintedLineal(std::string_view colour) {
  return sameAsOneOf(colour, {"BW", "BA", "bW", "bA", "BK", "bk", "mW", "mA", "mv"});
}
inline bool isDarkFrame(std::string_view colour) {
  return colour == "BC" || isPaintedLineal(colour);
}

/// The vinyl under a painted lineal, or nothing for a colour that goes right through.
inline std::string vinylUnder(std::string_view colour) {
  if (sameAsOneOf(upper(colour), {"BW", "BK", "MW", "MV"})) return "WH";
  return sameAsOneOf(upper(colour), {"BA", "MA"}) ? "AD" : "";
}

/// Whether `faccy` begins with an exterior or an interior finish. The blanks of the list count, and the
/// letters are compared case-blind, as the documents and screens read the same list.
inline bool hasDecor(std::string_view decor) {
  return !occursInAnyCase(firstChars(decor, 4),
                          "    ,--  ,  --,NN--,--NN,NNNN,NONO,--NO,NO--,--NE,NONE,----");
}

constexpr Decimal kSquareInchesInFoot = 144;

/// To two decimals.
inline Decimal squareFeet(Decimal squareInches) {
  return round(squareInches / kSquareInchesInFoot, 2);
}

/// Both lites of a line or a sub-unit together, in square inches.
inline Decimal glassArea(const Row& unit) {
  return unit[fglsqinch1] + unit[fglsqinch2];
}

}  // namespace rvde::pricing
