#include "option_controls/screens/screen_details.h"

#include <algorithm>

#include "geometry/typed_size.h"
#include "option_controls/line_workspace.h"
#include "option_controls/size_box.h"
#include "platform/base/text.h"
#include "pricing/line_price.h"
#include "schema/order_fields.h"
#include "session/last_chosen.h"

namespace rvde {
namespace {

/// One of the four patio-door types, searched in their list as it is written, stops and commas included.
bool isForDoor(const Row& screen) {
  return codeIn(screen[fscreentyp], "PD1580.PD1350,PD900,PD600");
}

ChoiceList textChoices(std::initializer_list<const char*> texts) {
  ChoiceList choices;
  for (const char* text : texts) choices.push_back({text, text});
  return choices;
}

/// A screen that is only half described has no price yet, which is no reason for a message.
void repriceQuietly(const Prompt& prompt) {
  comcalcprice(prompt.order(), prompt.line(), {.quiet = true, .fromSubUnit = !prompt.page().isLinePage()});
  followUp(prompt, Then::ShowPrice | Then::Reword);
}

/// False when the field is set, or nothing has been chosen for it yet.
bool fillFromLastChosen(const Prompt& list, const TextField& field) {
  const std::string last = list.order().lastChosen().text(field.name());
  if (!isBlank(list.row()[field]) || isBlank(last)) return false;
  list.row().set(field, last);
  return true;
}

void initSize(Prompt& box) {
  box.text.clear();
  if (box.row().value(*box.control().field).number() > 0) showStoredSize(box);
}

void updateSize(Prompt& box) {
  // A text that cannot be read has been told of already. A call-out names a whole opening, and leaves the
  // screen's size as it was, without a word.
  const TypedSize typed = comconvertnumbers(box.session(), box.line(), box.text);
  if (typed.size && *typed.size >= 0) box.row().setValue(*box.control().field, *typed.size);
  showStoredSize(box);
  comcalcprice(box.order(), box.line(), {.quiet = true, .fromSubUnit = !box.page().isLinePage()});
  followUp(box, Then::ShowPrice);
  // The list shows the new size; the lines keep their numbers.
  box.form().refreshdetailindex();
  followUp(box, Then::Reword);
}

constexpr OptionControl sizeBoxOf(FieldName field) {
  return {.kind = PromptKind::TextBox,
          .field = field,
          .whenBatched = WhenBatched::Allow,
          .init = initSize,
          .update = updateSize};
}

void initColour(Prompt& list) {
  if (fillFromLastChosen(list, fscreenclr)) {
    list.form().refreshdetailindex();
    list.form().showoptiontext();
  }
  list.choices = {{"Adobe", "AD"}, {"White", "WH"}, {"Black", "KS"}, {"Bronze", "ZS"}};
  const std::string colour = list.row()[fscreenclr];
  list.select(sameAsOneOf(upper(colour), {"KS", "BC"}) ? "KS" : colour);
}

/// The old code is logged as it is stored, two blanks for none.
void updatefscreenclr(Prompt& list) {
  Row& screen = list.row();
  const std::string chosen = list.value();
  if (chosen == trim(screen[fscreenclr])) return;
  logChange(list, "Screen Color", screen.padded(fscreenclr), chosen);
  screen.set(fscreenclr, chosen);
  list.order().lastChosen().set(fscreenclr.name(), chosen);
  list.form().refreshdetailindex();
  followUp(list, Then::Reword);
}

void initHanding(Prompt& list) {
  list.locked = !isForDoor(list.row());
  if (list.locked) {
    list.choices.clear();
    list.row().set(fscreenhnd, "");
    return;
  }
  list.choices = {{"Left", "L"}, {"Right", "R"}, {"Center - Slide Left", "1"}, {"Center - Slide Right", "2"}};
  if (!list.select(list.row()[fscreenhnd])) list.selectAt(0);
}

void initRollers(Prompt& box) {
  if (box.form().onAccessory()) {
    box.locked = !isForDoor(box.row());
    if (box.locked) box.row().set(fuscrnroll, false);
  }
  showStored(box);
}

void changeRollers(Prompt& box) {
  if (box.form().onAccessory() || !refusedWhenBatched(box)) box.update();
}

void initFit(Prompt& list) {
  const Choice half{"Half", "H"};
  const Choice full{"Full", "F"};
  Row& screen = list.row();
  const std::string type = screen[fscreentyp];
  const bool alwaysFull = beginsWithOneOf(type, {"AWN", "CSM"});
  if (isBlank(screen[fscreensiz])) screen.set(fscreensiz, alwaysFull ? "F" : "H");

  if (beginsWith(type, "DH")) {
    list.choices = {half, full};
    list.select(screen[fscreensiz]);
  } else {
    list.choices = {alwaysFull ? full : half};
    // Settles: the screen page places this list as one of the screen's detail controls, whose rule shows a
    // patio door's Half for one of the four patio-door types, as the handing and the rollers know them, and
    // not for any type that begins with PD.
    list.selectAt(alwaysFull || beginsWithOneOf(type, {"SH", "SL"}) || isForDoor(screen) ? 0 : -1);
  }
}

void updatefscreensiz(Prompt& list) {
  if (!list.chosen()) return;
  logChange(list, "Screen Size", list.row()[fscreensiz], list.chosen()->caption);
  list.row().set(fscreensiz, list.value());
  repriceQuietly(list);
}

ChoiceList barsFor(std::string_view type) {
  if (beginsWithOneOf(type, {"SH", "SL", "DH"}))
    return textChoices({"3/8 Stnrd Frame", "5/16 Stnd Frm (6000 Only)"});
  if (beginsWithOneOf(type, {"AWN", "CSM"})) return textChoices({"3/8 Csmnt Frame"});
  if (contains(type, "PD1580")) return textChoices({"Heavy Duty Frame"});
  if (contains(type, "PD900")) return textChoices({"Mid-Extruded Frame"});
  if (contains(type, "PD1350")) return textChoices({"Extruded Frame"});
  if (contains(type, "PD600")) return textChoices({"Standard Frame"});
  return {};
}

void initBar(Prompt& list) {
  Row& screen = list.row();
  list.choices = barsFor(screen[fscreentyp]);
  if (isBlank(screen[fscreenbar]) && !list.choices.empty()) screen.set(fscreenbar, list.choices.front().code);
  list.selectAt(contains(screen[fscreenbar], "5/16") ? 1 : 0);
}

/// The price of a screen goes by these very texts.
ChoiceList meshChoices(Prompt& list) {
  fillFromLastChosen(list, fmeshtype);
  return textChoices({"Reg Mesh", "UV2 Mesh", "Reg Mesh - with Pull Rail", "UV2 Mesh - with Pull Rail"});
}

void updatefmeshtype(Prompt& list) {
  Row& screen = list.row();
  if (!sameTextAnyCase(trim(screen[fmeshtype]), list.value())) {
    logChange(list, "Screen Mesh", screen.padded(fmeshtype), list.value());
    screen.set(fmeshtype, list.value());
    list.order().lastChosen().set("fmeshtype", list.value());
  }
  repriceQuietly(list);
}

constexpr int kFitColumnPixels[] = {35, 10};

}  // namespace

const OptionControl txtfhorscrn = sizeBoxOf(fhorscrn);
const OptionControl txtfverscrn = sizeBoxOf(fverscrn);

const OptionControl lstfscreenclr{
    .field = fscreenclr, .whenBatched = WhenBatched::Allow, .init = initColour, .update = updatefscreenclr};

const OptionControl lstfscreenhnd{
    .field = fscreenhnd, .whenBatched = WhenBatched::Allow, .init = initHanding, .dropsOnFocus = false};

const OptionControl lstfscreensiz{
    .columnPixels = kFitColumnPixels,
    .whenBatched = WhenBatched::Allow,
    .init = initFit,
    .update = updatefscreensiz,
};

const OptionControl lstfscreenbar{.field = fscreenbar, .whenBatched = WhenBatched::Allow, .init = initBar};

const OptionControl lstfmeshtype{
    .field = fmeshtype, .choices = meshChoices, .whenBatched = WhenBatched::Allow, .update = updatefmeshtype};

const OptionControl chkfuscrnroll{
    .kind = PromptKind::CheckBox,
    .field = fuscrnroll,
    .then = Then::Reprice | Then::Reword,
    .init = initRollers,
    .change = changeRollers,
};

}  // namespace rvde
