#pragma once

// Most options are driven by masks: the model, or the dealer's override of it, says whether the option is
// filled in silently, prompted, or not offered. A handler for one is a few lines:
//
//     constexpr MaskedOption kRemoveFin{
//         .field = frfin,
//         .masks = kxwin::frfin,
//         .accountDefaults = "T F S",
//         .remembers = true,
//         .caption = "Remove Fin: ",
//         .control = &lstfrfin,
//     };
//     void do_frfin(PageBuild& build, Row& record) { offerOption(build, record, kRemoveFin); }
//
// One with rules of its own takes `resolveOption` and `addPrompt`, and does the filling between them itself.

#include <optional>
#include <string>
#include <string_view>

#include "options/page_build.h"
#include "schema/kxwin.h"

namespace rvde {

/// An option's mask and default among the model's fields.
struct ModelMasks {
  template <class Option>
  constexpr ModelMasks(const Option& option) : mask(option.emsk), preset(option.dflt) {}
  constexpr ModelMasks(const kxwin::OptionMasks& option, FieldName preset)
      : mask(option.emsk), preset(preset) {}

  TextField mask;
  FieldName preset;
};

/// Values are codes in capitals here, and those of a flag are "T" and "F".
struct MaskedOption {
  /// It also names the account's default, the value last chosen, the caption and the control.
  FieldName field;
  ModelMasks masks;

  /// The override's tag, where that is not the field's name.
  std::string_view tag;

  /// The account defaults that count, between blanks. Empty lets any count. Each counts as a whole code;
  /// a flag's list names the pieces of "TF" that count, "TF" among them.
  std::string_view accountDefaults;

  /// Turns an account's or an override's default into the field's code.
  std::string (*translate)(std::string_view preset) = nullptr;

  /// Turns an account's default into the field's code, where that differs from `translate`.
  std::string (*translateAccount)(std::string_view preset) = nullptr;

  /// Whether, for a prompted field, the account's default wins over an override's too.
  bool promptAsksAccount = false;

  /// Written when the default is empty.
  std::string_view fallback;

  /// Whether a prompted blank field starts from the value last chosen.
  bool remembers = false;

  std::string_view caption;
  bool globalCaption = true;
  const OptionControl* control = nullptr;
  int width = 0;

  /// Exactly so many pixels wide, in place of `width`.
  int pixels = 0;
};

/// For `translate`, where any default that begins with "T" means true.
std::string flagOfFirstLetter(std::string_view preset);

/// For `translateAccount`, where only "T" itself means true: an account's "TF" is false.
std::string flagOfT(std::string_view preset);

enum class Offer { None, Silently, Prompted };
Offer offerOf(std::string_view mask);

/// What holds for one option of the page's record.
struct ResolvedOption {
  Offer offer = Offer::None;

  /// The override's default, else the account's, else the model's; the fallback when that is empty.
  std::string preset;

  /// The account's default if it counts, even under an override. Otherwise empty.
  std::string accountDefault;
  bool overridden = false;
};

ResolvedOption resolveOption(const PageBuild& build, const MaskedOption& option);

/// The account's default for an option of the page's model, in capitals, or empty.
std::string setdefaultoption(const PageBuild& build, std::string_view option);

/// Writes a code into a field that is blank. A flag becomes true for "T".
void fillBlank(Row& record, FieldName field, std::string_view code);

/// Adds the line of caption and control, named "lblF..." and "optF..." after the field.
Prompt& addPrompt(PageBuild& build, const MaskedOption& option);

/// The whole handler: resolves the option, fills a blank field, and adds the prompt when it is prompted.
void offerOption(PageBuild& build, Row& record, const MaskedOption& option);

}  // namespace rvde
