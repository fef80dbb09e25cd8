/*
 * Turns the weights setting into a table of 36 numbers and builds reset codes from it. Making and
 * checking a code share `generateedtresetcode`, so a typed code is tested by building the expected
 * one afresh and comparing the texts.
 */
#include "edt/reset_code.h"

#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "session/session.h"

namespace rvde {
namespace {

constexpr int kHighestWeight = 999;

/// -1 for a character that counts nothing.
int indexOf(char c) {
  // "A" to "Z" give 0 to 25 and "0" to "9" give 26 to 35, the order in which the setting lists its
  // weights.
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= '0' && c <= '9') return 26 + (c - '0');
  return -1;
}

int sumOf(const ResetWeights& weights, std::string_view text) {
  int sum = 0;
  for (const char c : trim(text)) {
    // Small letters, blanks and punctuation add nothing: "A-10" sums weights 0, 27 and 26.
    if (const int at = indexOf(c); at >= 0) sum += weights[at];
  }
  return sum;
}

}  // namespace

std::optional<ResetWeights> readResetWeights(std::string_view setting) {
  const std::vector<std::string> numbers = words(setting, " ,\t");
  if (numbers.size() != ResetWeights().size()) return std::nullopt;
  ResetWeights weights{};
  for (size_t at = 0; at < numbers.size(); ++at) {
    const std::optional<Decimal> weight = Decimal::parse(numbers[at]);
    // The range is tested before `toInt`, so a huge number is refused unconverted; 1.5 lies in the
    // range but differs from its whole number.
    if (!weight || *weight < 1 || *weight > kHighestWeight || *weight != weight->toInt()) return std::nullopt;
    weights[at] = weight->toInt();
  }
  return weights;
}

std::optional<ResetWeights> resetWeights(const Session& session) {
  return readResetWeights(session.settings()[gedtresetweights]);
}

std::string generateedtresetcode(const ResetWeights& weights, std::string_view dealerCode,
                                 std::string_view orderNumber, Date day) {
  // A blank day has no digits to sum, so its code ends in "-0".
  const std::string digits = day.isBlank() ? "" : day.digits();
  return std::to_string(sumOf(weights, dealerCode)) + "-" + std::to_string(sumOf(weights, orderNumber)) +
         "-" + std::to_string(sumOf(weights, digits));
}

bool isEdtResetCode(const Session& session, std::string_view typed, std::string_view dealerCode,
                    std::string_view orderNumber, Date day) {
  const std::optional<ResetWeights> weights = resetWeights(session);
  return weights && typed == generateedtresetcode(*weights, dealerCode, orderNumber, day);
}

}  // namespace rvde
