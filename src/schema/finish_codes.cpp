#include "schema/finish_codes.h"

#include "platform/base/text.h"
#include "platform/tables/row.h"
#include "schema/order_fields.h"

namespace rvde {

FinishCodes FinishCodes::read(std::string_view faccy) {
  return {charsAt(faccy, 1, 2), charsAt(faccy, 3, 2), trim(restFrom(faccy, 5))};
}

FinishCodes FinishCodes::of(const Row& row) {
  return read(row[faccy]);
}

std::string FinishCodes::decor() const {
  return firstChars(outside, 2) + firstChars(inside, 2);
}

bool FinishCodes::isWoodInside() const {
  return sameAsOneOf(upper(inside), {"LO", "CH", "MA"});
}

std::string FinishCodes::text() const {
  return decor() + accessory;
}

void setDecor(Row& row, std::string_view decor) {
  row.set(faccy, firstChars(decor, 4) + FinishCodes::of(row).accessory);
}

// Mends: the accessory alone is trimmed, never the paint codes ahead of it; trimming the whole field would
// move an inside paint behind a blank outside into the outside's place.
void setAccessory(Row& row, std::string_view accessory) {
  row.set(faccy, FinishCodes::of(row).decor() + trim(accessory));
}

bool hasNoPaintCodes(const Row& row) {
  return isBlank(FinishCodes::of(row).decor());
}

bool isPaint(std::string_view codes) {
  return !occursInAnyCase(codes, no_paint::kEveryForm);
}

bool isPainted(const Row& row, std::string_view noPaint) {
  return !occursInAnyCase(FinishCodes::of(row).decor(), noPaint);
}

}  // namespace rvde
