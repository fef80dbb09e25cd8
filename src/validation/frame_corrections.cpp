/*
 * Corrects single fields of a checked row, such as colours, flange, opening and locks, many of
 * them by the row's model. Each correction tests its own condition and writes straight into the
 * row; addMullQuantities works on the line instead.
 */
#include "schema/finish_codes.h"
#include "schema/model_kinds.h"
#include "schema/order_fields.h"
#include "validation/row_rules.h"

namespace rvde {
namespace {

/// The two blacks were renamed, and their letter case changed places.
std::string currentPaintCode(const std::string& code) {
  // Neither result is itself an old code, so a second run changes nothing.
  if (code == "bk") return "BC";
  return code == "BK" ? "bc" : code;
}

}  // namespace

void correction::cplusColour(const CheckedRow& checked) {
  if (trim(checked.row[fpackname]) != "CPLUS" || !beginsWith(checked.model(), "38")) return;
  checked.row.set(fcolor, "bk");
  setDecor(checked.row, "NONO");
}

void correction::paintCodes(const CheckedRow& checked) {
  const FinishCodes finish = FinishCodes::of(checked.row);
  // With bk outside and WH inside, the decor becomes BCWH.
  const std::string decor = currentPaintCode(finish.outside) + currentPaintCode(finish.inside);
  if (decor != finish.decor()) setDecor(checked.row, decor);
}

void correction::flangeCode(const CheckedRow& checked) {
  if (sameAsOneOf(checked.row[fsflange], {"N", ""})) checked.row.set(fsflange, "F");
}

void correction::ventStop(const CheckedRow& checked) {
  if (codeIn(left(checked.model(), 2), "46,47")) checked.row.set(fvstop, "");
}

void correction::transomDoorOpening(const CheckedRow& checked) {
  const std::string model = checked.model();
  if (isTransomDoorModel(model)) checked.row.set(fopening, "S");
}

void correction::multipointLock(const CheckedRow& checked) {
  if (charAt(checked.model(), 2) != '8' && checked.row[flock]) checked.row.set(flock, false);
}

void correction::sashLocks(const CheckedRow& checked) {
  Row& row = checked.row;
  const std::string model = checked.model();
  // The second character of the model decides. The mull models count only on the line itself, not
  // on a sub-unit.
  const bool takesNone = codeIn(charsAt(model, 2, 1), "0 3 8 4 5") ||
                         (!checked.isSubUnit() && codeIn(model, "AMULL SMULL RMULL"));
  const auto isSashLock = [&row](const TextField& type) {
    return codeIn(left(trim(row[type]), 2), "CM AT AN PA");
  };
  // One of the four sash lock codes in either field clears both fields. Without one, both keep
  // what they hold.
  if (!takesNone || (!isSashLock(flcktyp) && !isSashLock(flcktyp1))) return;
  row.set(flcktyp, "");
  row.set(flcktyp1, "");
}

void correction::addMullQuantities(const CheckedRow& checked) {
  Row& line = checked.line;
  // A quantity in favailbat or a date in fbdate stops the correction, so a line that is already
  // under way keeps its quantities.
  if (!containsAnyCase(line[fmodelno], "ADDMULL") || line[favailbat] >= 1 || !line[fbdate].isBlank()) return;
  for (const IntegerField& stage : {favailbat, favailbat2, favailschd, favailcomp, favailship, favailinv}) {
    line.set(stage, line[fqty]);
  }
}

}  // namespace rvde
