/*
 * Fills in the glass of a line and prompts for it. The filling and prompting handlers for an
 * option resolve the same MaskedOption, so both go by the same offer. The two lites share helpers
 * that take a Lite and find its fields through fieldsOf. Handlers also affect one another through
 * the record and the order's last chosen values: a performance glass type is derived from whatever
 * coating `flowe` holds at the time, and the fixed lite's handler can clear the last glass type
 * that the vent's handler reads.
 */
#include "option_controls/glass/door_lite_and_frost.h"
#include "option_controls/glass/glass_controls.h"
#include "option_controls/glass/glass_rules.h"
#include "options/handlers.h"
#include "options/masked_option.h"
#include "packages/cleared_options.h"
#include "packages/lite_coatings.h"
#include "packages/valtis.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/glass_tables.h"
#include "schema/order_fields.h"
#include "session/current_line.h"
#include "session/last_chosen.h"

namespace rvde {
namespace {

using namespace glass;

// Both lites are governed by the mask `kxwin::fglty` and fall back to CL, but each reads its own
// default.
constexpr MaskedOption kFixedGlass{
    .field = fglassty1, .masks = {kxwin::fglty, kxwin::fglt1_dflt}, .fallback = "CL"};
constexpr MaskedOption kVentGlass{
    .field = fglassty2, .masks = {kxwin::fglty, kxwin::fglt2_dflt}, .fallback = "CL"};

constexpr MaskedOption kTempering{
    .field = ftempered,
    .masks = kxwin::ftmpr,
    .accountDefaults = "T F TF",
    .translate = flagOfFirstLetter,
    .translateAccount = flagOfT,
    .promptAsksAccount = true,
};

constexpr MaskedOption kLowE{
    .field = flowe, .masks = kxwin::flowe, .caption = "Low-E: ", .control = &lstflowe};

constexpr MaskedOption kGlassStrength{.field = fglstr,
                                      .masks = kxwin::fglst,
                                      .caption = "Glass Thickness: ",
                                      .control = &lstfglstr,
                                      .pixels = 150};

constexpr MaskedOption kOverallThickness{.field = FieldName("fgloa"), .masks = kxwin::fgloa};

constexpr std::string_view kTripleCoatings =
    "3C1N,32CN,2C1N,BC1,2C2N,3C1N,3C2N,DC1,DC2,2CCN,1CC,3CCN,DCC,1CP,2CP,2CL";

bool isPrompted(const PageBuild& build, const MaskedOption& option) {
  return resolveOption(build, option).offer == Offer::Prompted;
}

std::string lastChosen(const PageBuild& build, std::string_view option) {
  return trim(build.order.lastChosen().text(option));
}

// Glass types.

/// The performance glass types, which follow the low-E coating, as their list is written.
bool isPerformanceGlass(std::string_view glassType) {
  return codeIn(glassType, "81,84,85,87");
}

const MaskedOption& glassOptionOf(Lite lite) {
  return lite == Lite::Fixed ? kFixedGlass : kVentGlass;
}

/// An account's default that the glass grid lacks gives no glass at all.
std::string defaultGlass(const PageBuild& build, const ResolvedOption& option) {
  // An override, or a preset with no account default behind it, goes through without the grid
  // lookup.
  if (option.overridden || option.accountDefault.empty()) return option.preset;
  return build.session.reference(igagrid::table).find(igagrid::FGLASSTY, option.preset) ? option.preset : "";
}

// A coating that belongs to no family leaves the glass type as it was, so the field may still be
// blank afterwards.
void matchValtisToCoating(Row& record, Lite lite) {
  const ValtisFamily* family = valtisFamilyOfCoating(record[flowe]);
  if (family != nullptr) record.set(fieldsOf(lite).glassType, family->glassType);
}

// Two separate steps: a blank type is filled if the option is offered, and then a type without a
// description gets one, even if the type was stored beforehand or the option is not offered.
void fillGlassType(PageBuild& build, Row& record, Lite lite) {
  const TextField& type = fieldsOf(lite).glassType;
  const ResolvedOption option = resolveOption(build, glassOptionOf(lite));
  if (option.offer != Offer::None && isBlank(record[type])) {
    const bool prompted = option.offer == Offer::Prompted;
    // After a performance glass was last chosen, a prompted line takes its type from its own
    // coating and not from the default.
    if (prompted && isPerformanceGlass(lastChosen(build, "fglassty"))) {
      matchValtisToCoating(record, lite);
    } else {
      record.set(type, defaultGlass(build, option));
    }
    // With `fglass` at 1 there is no second lite to glaze, so the vent's glass is emptied once the
    // first lite has been filled.
    if (prompted && lite == Lite::Fixed && record[fglass] == 1) setGlass(record, Lite::Vent, "", "");
  }
  if (!isBlank(record[type]) && isBlank(record[descriptionOf(lite)])) {
    record.set(descriptionOf(lite), glassName(build.session, record[type]));
  }
}

// Position names are used when `fglass` and `foperate` are both 2, since "Fixed" and "Vent" would
// not tell two operating lites apart. With `foperate` at 1 the names stay Fixed and Vent; with
// both at 2, an orientation of O gives Top and Bottom and other values give Left and Right.
std::string liteName(const Row& record, Lite lite) {
  const bool isFirst = lite == Lite::Fixed;
  if (record[fglass] != 2 || record[foperate] != 2) return isFirst ? "Fixed" : "Vent";
  if (record[forientn] == "O") return isFirst ? "Top" : "Bottom";
  return isFirst ? "Left" : "Right";
}

/// Tempered prompts stand indented under the glass type they temper.
constexpr int kTemperingIndent = 30;

/// A No or Yes needs no more room than this.
constexpr int kTemperingPixels = 70;

// Control names come from the field's name, with "lbl" and "opt" in front. promptForTempering
// rebuilds the caption's name in the same way to find it again, so the two must change together.
Prompt& addLitePrompt(PageBuild& build, FieldName field, std::string caption, const OptionControl& control,
                      PromptLook look = {}) {
  const std::string name = properCase(field.name());
  build.page.addCaption("lbl" + name, std::move(caption));
  return build.page.add("opt" + name, control, std::move(look));
}

void promptForGlassType(PageBuild& build, const Row& record, Lite lite) {
  // A model number containing "-VC" gets no glass type prompt, though fillGlassType still fills
  // its type.
  if (!isPrompted(build, glassOptionOf(lite)) || containsAnyCase(record[fmodelno], "-VC")) return;
  addLitePrompt(build, fieldsOf(lite).glassType, liteName(record, lite) + " Glass: ", lstfglassty);
}

void promptForTempering(PageBuild& build, const Row& record, Lite lite) {
  if (!isPrompted(build, kTempering)) return;
  addLitePrompt(build, fieldsOf(lite).tempered, liteName(record, lite) + " Temprd: ", lstftempered,
                {.pixels = kTemperingPixels});
  // The caption has to exist by now, because the result of the lookup is used unchecked;
  // addLitePrompt has just added it.
  build.page.find("lbl" + properCase(fieldsOf(lite).tempered.name()))->look.indent = kTemperingIndent;
}

}  // namespace

void do_fglassty1_default(PageBuild& build, Row& record) {
  fillGlassType(build, record, Lite::Fixed);
  // This runs for a stored type as well as a fresh one, so a performance type is matched again to
  // the current coating. With any other type the last chosen glass is cleared, which keeps a later
  // fillGlassType, such as the vent's, from taking the performance path.
  if (isPerformanceGlass(record[fglassty1])) {
    matchValtisToCoating(record, Lite::Fixed);
  } else {
    build.order.lastChosen().set("fglassty", "");
  }
}

void do_fglassty2_default(PageBuild& build, Row& record) {
  fillGlassType(build, record, Lite::Vent);
}

void do_fglassty1_object(PageBuild& build, Row& record) {
  promptForGlassType(build, record, Lite::Fixed);
}

void do_fglassty2_object(PageBuild& build, Row& record) {
  promptForGlassType(build, record, Lite::Vent);
}

void do_fgltmprd_default(PageBuild& build, Row& record) {
  // One tempering field already holding a value is enough to leave all three alone.
  if (!record.isBlank(ftempered) || !record.isBlank(fgltmprd1) || !record.isBlank(fgltmprd2)) return;
  const ResolvedOption option = resolveOption(build, kTempering);
  if (option.offer == Offer::None) return;

  // A default of T tempers nothing on a line without glass.
  const bool tempered = option.preset == "T" && record[fglass] > 0;
  record.set(ftempered, tempered);
  record.set(fgltmprd1, tempered);
  // A silent default marks the second lite whatever the number of lites, while a prompted one
  // needs a second lite to mark. With `fglass` at 1 and a default of T, this field is set when
  // silent and unset when prompted.
  record.set(fgltmprd2, tempered && (option.offer == Offer::Silently || record[fglass] > 1));
}

void do_fgltmprd1_object(PageBuild& build, Row& record) {
  promptForTempering(build, record, Lite::Fixed);
}

void do_fgltmprd2_object(PageBuild& build, Row& record) {
  promptForTempering(build, record, Lite::Vent);
}

void do_flowe_default(PageBuild& build, Row& record) {
  // A coating on the line or on either lite stops the default, so a choice made for one lite is
  // not covered by one for the whole line.
  if (!isBlank(record[flowe] + record[flowe1] + record[flowe2])) return;
  const ResolvedOption option = resolveOption(build, kLowE);
  // An account default outside this list is passed over for the model's own: "366N" is used, but a
  // code not listed here gives way to `kxwin::flowe.dflt`. An override skips the test.
  const bool presetCounts = option.overridden || codeIn(option.accountDefault, "240N 340N 270N 366N I81N");
  const std::string preset = presetCounts ? option.preset : build.win[kxwin::flowe.dflt];

  const std::string last = lastChosen(build, "flowe");
  // A silent fill needs glass on the line; the prompted fills below do not.
  if (option.offer == Offer::Silently && record[fglass] > 0) {
    record.set(flowe, preset);
  } else if (option.offer == Offer::Prompted && last.empty()) {
    record.set(flowe, preset);
  } else if (option.offer == Offer::Prompted) {
    // A coating for three panes cannot go as it stands onto a line with `fig_lites` at 0. If
    // "3C1N" was last chosen, such a line stores what comconvertlowe makes of it, while a line
    // with `fig_lites` above 0 stores "3C1N" itself.
    const bool hasPaneTooMany = record[fig_lites] == 0 && codeIn(last, kTripleCoatings);
    record.set(flowe, hasPaneTooMany ? comconvertlowe(0, last) : last);
  }
}

void do_flowe_object(PageBuild& build, Row&) {
  if (isPrompted(build, kLowE)) addPrompt(build, kLowE);
}

void do_fglstr_default(PageBuild& build, Row& record) {
  // Mends: a stored door, or a window whose account has a default strength, would lose the glass strength it
  // was sold with to the default each time its page is built on a reopened order, where no strength has been
  // chosen yet. Only a line being set up takes the default afresh.
  const bool isBeingSetUp = build.line.isAppended() || build.order.currentLine().ginitialpackageselection;
  const std::optional<std::string> strength = strengthDefault(build.order, build.win, record, isBeingSetUp);
  // No value means that the stored strength, and those of the two lites, stay as they are.
  if (!strength) return;
  record.set(fglstr, *strength);
  // The strength just set is for the whole line, so the separate strengths of the lites are
  // blanked to keep them from disagreeing with it.
  record.setBlank(fglstr1);
  record.setBlank(fglstr2);
}

void do_fglstr_object(PageBuild& build, Row& record) {
  // Sound glass fixes the strength, so its list of one row stays closed through every rebuild.
  if (isPrompted(build, kGlassStrength)) addPrompt(build, kGlassStrength).locked = record[fglovride1] == "TS";
}

void do_fgloa_default(PageBuild& build, Row& record) {
  // The thickness of an IGU must be chosen by whoever orders it.
  if (isIgu(record) || record[fgloa1] != 0 || record[fgloa2] != 0) return;
  const ResolvedOption option = resolveOption(build, kOverallThickness);
  if (option.offer == Offer::None) return;

  const bool presetCounts = option.overridden || val(option.accountDefault) > 0;
  Decimal thickness = presetCounts ? val(option.preset) : build.win[kxwin::fgloa.dflt];
  if (option.offer == Offer::Prompted) {
    // The type is checked before the number is read, and a zero counts as nothing chosen. With a
    // model default of 0.75 and no account default or override, a last choice of 1 gives 1, and a
    // last choice of 0 leaves 0.75.
    const Value& last = build.order.lastChosen()["fgloa"];
    if (last.type() == Value::Type::Number && last.number() != 0) {
      thickness = last.number();
    } else if (!option.accountDefault.empty()) {
      thickness = val(option.accountDefault);
    }
  }
  record.set(fgloa1, thickness);
  if (record[fglass] > 1) record.set(fgloa2, thickness);
}

void do_fgloa_object(PageBuild& build, Row& record) {
  if (!isPrompted(build, kOverallThickness)) return;
  Prompt& caption = build.page.addGlobalCaption("lblFgloa", "OA Thickness: ");
  // do_fgloa_default leaves an IGU without a thickness, so the caption is made to stand out as a
  // choice still to be made. An IGU also gets a different control from other lines, under the same
  // name.
  if (isIgu(record)) {
    caption.look.colour = kPromptRed;
    caption.look.bold = true;
    caption.look.italic = true;
  }
  if (isIgu(record)) {
    build.page.add(std::string(kThickness), lstfgloa, {.pixels = 100});
  } else {
    build.page.add(std::string(kThickness), txtfgloa, {.pixels = 60});
  }
}

void do_ffrost(PageBuild& build, Row& record) {
  // Frost is not resolved against any mask, so it is filled and prompted on every call.
  fillBlank(record, ffrost, "N");
  build.page.addCaption("lblFfrost", "Frost Obscure: ");
  build.page.add("optFfrost", lstffrost, {.pixels = 204});
}

}  // namespace rvde
