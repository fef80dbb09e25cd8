/*
 * Settles what one mask-driven option holds and whether the page asks for it. Control runs from
 * offerOption through resolveOption, which ranks the dealer's override, the account's default and
 * the model's own default, to fillBlank, which leaves a filled field alone, and last to addPrompt.
 * Handlers with rules of their own can call the same pieces separately. Captions and controls land
 * on the page in the order of these calls.
 */
#include "options/masked_option.h"

#include <algorithm>

#include "packages/account_option_defaults.h"
#include "packages/dealer_overrides.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/last_chosen.h"

namespace rvde {
namespace {

// Gives presets and last choices one comparable form: a logical becomes "T" or "F", and a null
// becomes an empty string, which lets the next source take over.
std::string codeOf(const Value& value) {
  if (value.type() == Value::Type::Logical) return value.logical() ? "T" : "F";
  return value.isNull() ? "" : trim(value.shown());
}

std::string modelNumberOf(const PageBuild& build) {
  return build.row.has(fmodelno) ? build.row[fmodelno] : "";
}

std::string translated(const MaskedOption& option, const std::string& preset) {
  return option.translate ? option.translate(preset) : preset;
}

std::string accountDefaultOf(const PageBuild& build, const MaskedOption& option) {
  const std::string preset = setdefaultoption(build, option.field.name());
  // Mends: an account default that is only a piece of a listed code ("R" of "GR", "SH" of "SH1", "C N" of
  // "F C N") would be written to the line as a spacer, crank or grid code that no list offers; each counts
  // whole.
  const std::vector<std::string> accepted = words(option.accountDefaults);
  // With a list of "T F S" a default of "S" counts, while "X" is dropped and yields an empty
  // string, as if the account had none.
  const bool counts = accepted.empty() ? !preset.empty() : std::ranges::count(accepted, preset) > 0;
  if (!counts) return "";
  return option.translateAccount ? option.translateAccount(preset) : translated(option, preset);
}

}  // namespace

std::string flagOfFirstLetter(std::string_view preset) {
  return beginsWith(preset, "T") ? "T" : "F";
}

std::string flagOfT(std::string_view preset) {
  return preset == "T" ? "T" : "F";
}

Offer offerOf(std::string_view mask) {
  // Only the start of the trimmed mask is read, so an empty mask, or one with other text before
  // the keyword, gives None.
  if (beginsWith(trim(mask), "DEFAULT")) return Offer::Silently;
  return beginsWith(trim(mask), "PROMPT") ? Offer::Prompted : Offer::None;
}

std::string setdefaultoption(const PageBuild& build, std::string_view option) {
  return comsetdefaultoption(build.order, option, build.win[kxwin::fline], modelNumberOf(build));
}

ResolvedOption resolveOption(const PageBuild& build, const MaskedOption& option) {
  const std::string tag = option.tag.empty() ? option.field.name() : std::string(option.tag);
  const std::optional<OptionOverride> dealers =
      comdealeroverride(build.session, build.win, modelNumberOf(build), tag, build.order.dealerNumber());

  ResolvedOption resolved{.accountDefault = accountDefaultOf(build, option),
                          .overridden = dealers.has_value()};
  resolved.offer = offerOf(dealers ? dealers->mask : build.win[option.masks.mask]);
  // The offer must be known before this test. With promptAsksAccount, an account's "S" beats an
  // override's "T" under a PROMPT mask, but under a DEFAULT mask the override's "T" stands.
  const bool accountFirst =
      option.promptAsksAccount && resolved.offer == Offer::Prompted && !resolved.accountDefault.empty();
  if (dealers && !accountFirst) {
    resolved.preset = translated(option, dealers->preset);
  } else if (!resolved.accountDefault.empty()) {
    resolved.preset = resolved.accountDefault;
  } else {
    // The model's default is put in capitals here and does not pass through `translate`.
    resolved.preset = upper(codeOf(build.win.value(option.masks.preset)));
  }
  // An override that translates to an empty preset does not fall back to the account or the model:
  // it comes straight to the fallback.
  if (resolved.preset.empty()) resolved.preset = option.fallback;
  return resolved;
}

void fillBlank(Row& record, FieldName field, std::string_view code) {
  if (!record.isBlank(field)) return;
  const FieldType type = record.layout().field(field).type;
  if (type == FieldType::Logical) {
    // Any code but "T" itself, an empty one included, writes false.
    record.setValue(field, code == "T");
  } else if (type == FieldType::Number) {
    record.setValue(field, val(code));
  } else {
    record.setValue(field, code);
  }
}

Prompt& addPrompt(PageBuild& build, const MaskedOption& option) {
  const std::string name = properCase(option.field.name());
  if (option.globalCaption) {
    build.page.addGlobalCaption("lbl" + name, std::string(option.caption));
  } else {
    build.page.addCaption("lbl" + name, std::string(option.caption));
  }
  return build.page.add("opt" + name, *option.control, {.width = option.width, .pixels = option.pixels});
}

void offerOption(PageBuild& build, Row& record, const MaskedOption& option) {
  const ResolvedOption resolved = resolveOption(build, option);
  if (resolved.offer == Offer::None) return;

  const bool prompted = resolved.offer == Offer::Prompted;
  // The last choice is looked up for prompted options only, so a silent one is filled from its
  // resolved preset.
  const std::string last =
      prompted && option.remembers ? codeOf(build.order.lastChosen()[option.field.name()]) : "";
  fillBlank(record, option.field, last.empty() ? resolved.preset : last);
  if (prompted) addPrompt(build, option);
}

}  // namespace rvde
