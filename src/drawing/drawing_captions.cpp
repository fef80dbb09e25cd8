/*
 * Builds the texts around a line's drawing from the order rows and the model catalogue.
 * drawingHeader joins model, colour and quantity with the size from shownFrameSize, which turns to
 * the catalogue for a vent's sash. modelDescription puts series and package above the catalogue's
 * short name, and hasInvalidGlass checks the glass of the line or its units. What cannot be worked
 * out becomes an empty text, not an error.
 */
#include "drawing/drawing_captions.h"

#include "geometry/size_notation.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "session/order_tables.h"
#include "session/session.h"

namespace rvde {
namespace {

struct PackageName {
  std::string_view key;
  std::string_view text;
};

/// The first key that the package's code occurs in decides.
constexpr PackageName kPackageNames[] = {
    {"TORVA", "Torva Package"}, {"ZELKA", "Zelka Package"},      {"PAVEN", "Paven Package"},
    {"P1N", "uBrace Package"},  {"SS1", "Zadav Eruviv Package"}, {"QM", "366/Neat Package"},
    {"R4", "R4 Package"},       {"BEST", "BEST Package"},        {"BETTR", "Better Package"},
    {"GOOD", "Good Package"},   {"MR", "270/Argon Package"},     {"27", "270/Argon Package"},
    {"SD", "Select Package"},
};

// A part of a key is enough, so the table's order matters: BE occurs in both BEST and BETTR, and
// BEST comes first. A blank code counts as SD, the Select Package; a code found in no key gives an
// empty text.
std::string packageText(const Row& unit) {
  const std::string code = isBlank(unit[fpackname]) ? "SD" : trim(unit[fpackname]);
  for (const PackageName& name : kPackageNames) {
    if (occursInAnyCase(code, name.key)) return std::string(name.text);
  }
  return "";
}

// The first digit names the series, so a 3201 gives "3000 ". Models that start with 5 or more get
// none.
std::string seriesText(const Row& unit) {
  const std::string series = left(unit[fmodelno], 1);
  return occursIn(series, "1234") ? series + "000 " : "";
}

std::optional<Row> modelOf(const Session& session, const Row& row) {
  return session.reference(kxwin::table).find(kxwin::FMODELNO, row[fmodelno]);
}

ShownFrameSize shown(Decimal width, Decimal height) {
  const auto text = [](Decimal inches) { return inches > 0 ? comtofraction(inches) : ""; };
  return {text(width), text(height)};
}

ShownFrameSize ventSashSize(const Session& session, const Row& line) {
  const std::optional<Row> model = modelOf(session, line);
  if (!model) return {};
  if ((*model)[kxwin::forientn] == "O") {
    if (line[fhormfsize] <= 0 || line[fhorsash1] <= 0) return {};
    return shown(line[fhormfsize] + (*model)[kxwin::fsashadjh], line[fhorsash2]);
  }
  // Without this check a missing frame height would show the catalogue's adjustment as if it were
  // a size. With a sash width of 20, a frame height of 40 and an adjustment of -2.5, the vent
  // shows 20 by 37 1/2.
  if (line[fvermfsize] <= 0 || line[fhorsash2] <= 0) return {};
  return shown(line[fhorsash2], line[fvermfsize] + (*model)[kxwin::fsashadjv]);
}

std::string quantityText(const Row& line) {
  return "   (" + trimmedStr(line[fqty], 3) + ")   @   ";
}

bool glassIsInvalid(const Row& unit) {
  return !isBlank(unit[fglselect1]) && unit[fbreakup] < 0;
}

}  // namespace

ShownFrameSize shownFrameSize(const Session& session, const LineUnit& rows) {
  const bool isVent = containsAnyCase(rows.line[fmodelno], "-V");
  // A vent is measured from the line even when a unit is given, and has no size at all if its
  // model is not in the catalogue.
  if (isVent && !rows.line[fvent_exct]) return ventSashSize(session, rows.line);
  return shown(rows.unit[fhormfsize], rows.unit[fvermfsize]);
}

std::string drawingHeader(const Session& session, const LineUnit& rows) {
  const Row& line = rows.line;
  // Having the field at all marks an accessory row, so a blank part number ends here with an empty
  // header and the model is not read.
  if (line.has(fpartno)) return isBlank(line[fpartno]) ? "" : trim(line[fpartno]) + quantityText(line);
  const std::string model = trim(line[fmodelno]);
  if (model.empty()) return "";

  const ShownFrameSize size = shownFrameSize(session, rows);
  std::string header = model;
  if (!isBlank(line[fcolor]) && !containsAnyCase(model, "IGU")) header += "-" + trim(line[fcolor]);
  header += quantityText(line) + size.width;
  // A line with a width alone ends after it, without a dangling "x".
  if (!size.height.empty()) header += "  x  " + size.height;

  // Their size is a length in feet.
  if (sameAsOneOf(model, {"JAMBEXT", "FLATTRIM"})) header += "'";
  return header;
}

std::string modelDescription(const Session& session, const Row& unit) {
  const std::optional<Row> model = modelOf(session, unit);
  if (!model) return "";
  const std::string name = trim((*model)[kxwin::fshortname]);
  const std::string package = packageText(unit);
  return package.empty() ? name : seriesText(unit) + package + "\r" + name;
}

bool hasInvalidGlass(const OrderTables& tables, const Row& line) {
  // A line with units is judged by those units alone; its own glass fields are not looked at.
  if (line[fnumunits] <= 0) return glassIsInvalid(line);
  return !tables.unitsOf(line).where(glassIsInvalid).empty();
}

}  // namespace rvde
