/*
 * Maps each lite to its own set of row fields, so that one routine can handle either lite, and
 * reads the low-E and strength codes with the row's code as the fallback for an empty one.
 */
#include "geometry/lites.h"

#include "schema/order_fields.h"

namespace rvde {
namespace {

// The entries must follow the member order of LiteFields. Many neighbours have the same type, so
// two swapped fields would still compile.
constexpr LiteFields kFixedLite{fhorgl1, fvergl1,    fglsqinch1, fglassty1,  flowe1,     fgltmprd1,
                                fglstr1, fglovride1, fgloa1,     fglselecta, fglseleca1, fglselect1,
                                fstkgl1, figusub1,   fvergrid1,  fhorgrid1};
constexpr LiteFields kVentLite{fhorgl2, fvergl2,    fglsqinch2, fglassty2,  flowe2,     fgltmprd2,
                               fglstr2, fglovride2, fgloa2,     fglselectb, fglselecb1, fglselect2,
                               fstkgl2, figusub2,   fvergrid2,  fhorgrid2};

std::string ownOrRows(const Row& unit, const TextField& own, const TextField& ofRow) {
  const std::string code = unit[own];
  return code.empty() ? unit[ofRow] : code;
}

}  // namespace

const LiteFields& fieldsOf(Lite lite) {
  return lite == Lite::Fixed ? kFixedLite : kVentLite;
}

std::string lowEOf(const Row& unit, Lite lite) {
  return ownOrRows(unit, fieldsOf(lite).lowE, flowe);
}

std::string strengthOf(const Row& unit, Lite lite) {
  return ownOrRows(unit, fieldsOf(lite).strength, fglstr);
}

}  // namespace rvde
