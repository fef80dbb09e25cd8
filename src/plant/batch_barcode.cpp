#include "plant/batch_barcode.h"

#include "platform/base/text.h"
#include "schema/production.h"

namespace rvde {
namespace {

/// 1 to 9 as the digit, and 10 on as "A" on: the character code is the number plus 55.
char dateCharacter(int number) {
  return static_cast<char>(number < 10 ? '0' + number : number + 55);
}

std::string codeOf(const Table& digicode, int number) {
  const std::optional<Row> row = digicode.find(digicode::DECVAL, number);
  return row ? trim((*row)[digicode::codval]) : "  ";
}

}  // namespace

std::string commakebarcode(const Table& digicode, Date batchDate, int batch, int bin) {
  const std::string year = batchDate.isBlank() ? "    " : firstChars(batchDate.digits(), 4);
  const int month = batchDate.isBlank() ? 0 : batchDate.month();
  const int day = batchDate.isBlank() ? 0 : batchDate.day();
  return year + dateCharacter(month) + dateCharacter(day) + codeOf(digicode, batch) + codeOf(digicode, bin);
}

}  // namespace rvde
