#include "session/last_chosen.h"

#include "platform/base/text.h"

namespace rvde {
namespace {

constexpr std::string_view kTextOptions =
    "fcolor fscreenclr fscreentyp fscreensiz fmeshtype fscreenbar fblind fflattrim fmeasurety fglspacer "
    "fsflange ffoam fvstop fvcb fpackname fcatyp fcaclr fargon fkargon fshelf frfin flowe fglassty fglovride "
    "flock flcktyp flckclr patiodoorflckclr faccy fglstr fglstr1 fglstr2 fglstrpd fglstr1pd fglstr2pd "
    "fscreenpd";
constexpr std::string_view kOptionsThatStartFalse = "fjchannel fkframe fhardware fgloa color";
// Settles: the handler of the in-lite (DuDazo) tempering governs its memory: it gives a new line the model's
// default while nothing has been chosen since the order opened, so the memory starts null, not false.
constexpr std::string_view kOptionsThatStartNull = "fcoastal fvntl fplunglock fbreather filt";

}  // namespace

LastChosen::LastChosen() : values_{{"fscreen", "   "}, {"fig_lites", 0}, {"fpreserve", true}} {
  for (const std::string& option : words(kTextOptions)) values_[option] = "";
  for (const std::string& option : words(kOptionsThatStartFalse)) values_[option] = false;
  for (const std::string& option : words(kOptionsThatStartNull)) values_[option] = Value();
}

const Value& LastChosen::operator[](std::string_view option) const {
  return values_.at(lower(option));
}

void LastChosen::set(std::string_view option, Value value) {
  values_.at(lower(option)) = std::move(value);
}

std::string LastChosen::text(std::string_view option) const {
  const Value& value = (*this)[option];
  return value.type() == Value::Type::Text ? value.text() : std::string();
}

bool LastChosen::isOn(std::string_view option) const {
  return (*this)[option] == Value(true);
}

}  // namespace rvde
