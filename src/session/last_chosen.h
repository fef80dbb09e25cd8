#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/base/value.h"

namespace rvde {

/// The value last chosen for each option, which seeds the same option of the next new line.
///
/// An option is named as what follows "gCurrent", in any letter case: "fcolor" for `gCurrentFcolor`,
/// "fglstr1pd" and "patiodoorflckclr" for the doors' own. Before any choice most hold empty text; "fscreen"
/// holds three blanks, "fig_lites" 0 and "fpreserve" true; "fjchannel", "fkframe" and "fhardware"
/// hold false; and "fcoastal", "fvntl", "fplunglock", "filt" and "fbreather" hold null, which differs from a
/// choice of false.
class LastChosen {
 public:
  LastChosen();

  /// A name that is no option's throws std::out_of_range.
  const Value& operator[](std::string_view option) const;
  void set(std::string_view option, Value value);

  /// The value as text or as a flag; null and values of another type read as empty and false.
  std::string text(std::string_view option) const;
  bool isOn(std::string_view option) const;

 private:
  std::map<std::string, Value> values_;
};

}  // namespace rvde
