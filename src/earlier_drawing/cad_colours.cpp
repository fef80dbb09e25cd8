/*
 * Turns colour texts into colours and back. Each component is read off the front of `rest`
 * together with the character after it, so the three reads must run in order, and a failure in one
 * makes the whole colour black.
 */
#include "earlier_drawing/cad_colours.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

#include "platform/base/text.h"

namespace rvde::earlier_drawing {
namespace {

/// Reads one component and the character after it.
bool readComponent(std::string_view& rest, int& component, char after) {
  const auto [end, fault] = std::from_chars(rest.data(), rest.data() + rest.size(), component);
  // `from_chars` takes no leading space or plus sign, so "RGB(0, 0, 255)" fails here, as does a
  // component of 256.
  if (fault != std::errc{} || component < 0 || component > 255) return false;
  rest.remove_prefix(static_cast<size_t>(end - rest.data()));
  if (rest.empty() || rest.front() != after) return false;
  rest.remove_prefix(1);
  return true;
}

}  // namespace

Colour colourOfText(std::string_view text) {
  std::string_view rest = text;
  if (!beginsWithAnyCase(rest, "RGB(")) return kBlack;
  rest.remove_prefix(4);
  std::array<int, 3> parts{};
  if (!readComponent(rest, parts[0], ',') || !readComponent(rest, parts[1], ',') ||
      !readComponent(rest, parts[2], ')') || !isBlank(rest)) {
    return kBlack;
  }
  return {parts[0], parts[1], parts[2]};
}

std::string textOfColour(Colour colour) {
  return fmt::format("RGB({},{},{})", colour.red, colour.green, colour.blue);
}

}  // namespace rvde::earlier_drawing
