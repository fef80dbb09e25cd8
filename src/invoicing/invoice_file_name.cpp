#include "invoicing/invoice_file_name.h"

#include "platform/base/text.h"

namespace rvde {

namespace {

// The 28 that go, whatever they stand beside.
constexpr std::string_view kRemoved = "<>:;\"/\\|?*#.,'+=[]{}$%@^!&()";

}  // namespace

std::string comvalidateinvoicename(std::string_view name) {
  std::string stem;
  for (const char each : trim(name)) {
    if (kRemoved.find(each) == std::string_view::npos) stem += each;
  }
  return stem;
}

}  // namespace rvde
