/*
 * Finds the version of a program file and compares versions by their numbers, part by part from
 * the left.
 */
#include "session/program_version.h"

#include <array>
#include <stdexcept>

#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "platform/os/version_record.h"
#include "session/installation.h"

namespace rvde {
namespace {

std::array<Decimal, 3> partsOf(std::string_view version) {
  std::vector<std::string> parts = split(trimmedView(version), '.');
  parts.resize(3);
  return {val(parts[0]), val(parts[1]), val(parts[2])};
}

}  // namespace

std::string programversion(const std::filesystem::path& programFolder) {
  return fileVersionOf(programFileIn(programFolder));
}

bool compareprogramversions(std::string_view first, std::string_view relation, std::string_view second) {
  if (beginsWithAnyCase(trimmedView(first), "ORDER ENTRY")) first = "1.0.0";
  // Compared as numbers, "1.5.200" comes after "1.5.99"; as text it would come before.
  const auto order = partsOf(first) <=> partsOf(second);
  if (relation == "<") return order < 0;
  if (relation == "<=") return order <= 0;
  if (relation == ">") return order > 0;
  if (relation == ">=") return order >= 0;
  throw std::invalid_argument("Versions cannot be compared by " + std::string(relation));
}

}  // namespace rvde
