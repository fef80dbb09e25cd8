/*
 * Turns the program's start words into `StartParameters`, and decides from these and the program's
 * file name whether it must run alone.
 */
#include "app/start_up/command_line.h"

#include <istream>

#include "platform/base/encoding.h"
#include "platform/base/text.h"

namespace rvde {

StartParameters readStartParameters(std::span<const std::string> words, std::istream* secretInput) {
  StartParameters parameters;
  const auto take = [&](size_t position, std::string& parameter) {
    // A missing or blank word keeps the parameter's default, so a caller can skip one by passing
    // it empty.
    if (position < words.size() && !isBlank(words[position])) parameter = trim(fromUtf8(words[position]));
  };
  take(0, parameters.gautodisplaydocument);
  take(1, parameters.gcallingaccount);
  take(2, parameters.gcallinguser);
  take(3, parameters.gcallingpassword);
  take(4, parameters.gcallingdealerno);

  const bool awaitsPassword = !parameters.gautodisplaydocument.empty() && parameters.gcallingpassword.empty();
  // The stream is tested last and read only when a password is awaited; any other start would wait
  // for input.
  if (std::string line; awaitsPassword && secretInput != nullptr && std::getline(*secretInput, line)) {
    parameters.gcallingpassword = trim(fromUtf8(withoutChars(line, "\r")));
  }
  return parameters;
}

bool mustBeOnlyCopy(const StartParameters& parameters, const std::filesystem::path& program) {
  constexpr size_t kLongestGuardedName = 4;
  // The stem has no extension: "rvde.exe" counts 4 and is guarded.
  return parameters.gautodisplaydocument.empty() && program.stem().native().size() <= kLongestGuardedName;
}

}  // namespace rvde
