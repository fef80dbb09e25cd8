/*
 * Reads, derives and clears the two sizes of a row. netSizeOf gives the net size as stored, which
 * can lag behind a newly entered size, while netSizeAsEntered works it out again by the line's
 * measure type.
 */
#include "validation/frame_size.h"

#include "geometry/frame_sizes.h"
#include "geometry/size_notation.h"
#include "platform/base/text.h"
#include "platform/tables/table.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "session/session.h"

namespace rvde {

std::string FrameSize::text() const {
  return decimalInches(width) + " x " + decimalInches(height);
}

std::string decimalInches(Decimal size) {
  return size.text(4);
}

FrameSize netSizeOf(const Row& unit) {
  return {unit[fhormfsize], unit[fvermfsize]};
}

FrameSize enteredSizeOf(const Row& unit) {
  return {kes1a(unit[fhorsize]), kes1a(unit[fversize])};
}

FrameSize netSizeAsEntered(Session& session, const Row& line) {
  // The work is done on a copy, so the line keeps the net size that it holds.
  Row copy = line.copy();
  commfsizes(session, copy, measureTypeOf(session, line));
  return netSizeOf(copy);
}

void zeroSize(Row& unit) {
  for (const NumberField& size : {fhorsize, fversize, fhormfsize, fvermfsize}) unit.set(size, 0);
}

std::string measureTypeOf(const Session& session, const Row& line) {
  if (!isBlank(line[fmeasurety])) return trim(line[fmeasurety]);
  const std::optional<Row> model = session.reference(kxwin::table).find(kxwin::FMODELNO, line[fmodelno]);
  // A model that is not in the table gives an empty type, which isRoughOpening takes as no rough
  // opening.
  return model ? trim((*model)[kxwin::fmty_dflt]) : "";
}

bool isRoughOpening(const Session& session, const Row& line) {
  return measureTypeOf(session, line) == "1";
}

}  // namespace rvde
