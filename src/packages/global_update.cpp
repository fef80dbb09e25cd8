/*
 * Carries one option's value from a source record to the lines and units of an order that may take
 * it. The option's name picks a case, and a `Run` is built to hold a copy of the source, the
 * models looked up so far and the results. The case's own procedure or `walk` then tests a record,
 * writes it and takes the follow-up steps, line by line. The log entry and the message come last,
 * built from what the run gathered, and only if something took the value.
 */
#include "packages/global_update.h"

#include <fmt/core.h>

#include "geometry/insulated_glass.h"
#include "geometry/screen_sizes.h"
#include "packages/dealer_overrides.h"
#include "packages/global_walk.h"
#include "packages/push_down.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "pricing/line_price.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "session/open_order.h"
#include "session/order_state.h"
#include "session/transaction_log.h"

namespace rvde {
namespace global {

// Misses are kept as well as finds, so a model without a row is looked up once. The pointer leads
// into the run's own cache and must not outlive the run.
const Row* Run::model(const Row& record) {
  const std::string number = record[fmodelno];
  auto found = modelsSeen.find(number);
  if (found == modelsSeen.end()) {
    found = modelsSeen.emplace(number, session.reference(kxwin::table).find(kxwin::FMODELNO, number)).first;
  }
  return found->second ? &*found->second : nullptr;
}

// A model without a row answers no, the same as one whose mask begins otherwise.
bool Run::prompts(const Row& record, const TextField& mask) {
  const Row* win = model(record);
  return win != nullptr && beginsWith((*win)[mask], "PROMPT");
}

// The dealer's override is asked only after the model's own mask has said no, and needs the
// model's row: an unknown model is refused before it.
bool Run::promptsOrOverridden(const Row& record, const TextField& mask, std::string_view option) {
  if (prompts(record, mask)) return true;
  const Row* win = model(record);
  return win != nullptr &&
         comdealeroverride(session, *win, record[fmodelno], option, order.dealerNumber()).has_value();
}

// The steps are bits, taken in this fixed order however they were combined: `P | R` pushes down,
// then prices. Pricing stands last so that it follows whatever the other steps wrote. P and R work
// on the whole line even when a unit is given; G and S get the pair.
void Run::follow(Steps steps, LineUnit rows) const {
  if ((steps & P) != 0) comupdateedit(order, rows.line);
  if ((steps & G) != 0) comglasstrength(session, order.header(), rows);
  if ((steps & S) != 0) comcalcscreen(session, rows);
  if ((steps & R) != 0) comcalcprice(order, rows.line);
}

namespace {

// One success is enough for the run, and a later refusal does not undo it. `done` and `followed`
// are separate answers: a ventilator bar that does not fit a single line returns done but not
// followed, so that line is not priced again.
void visit(Run& run, const Case& option, LineUnit rows, Place place, Steps followUps) {
  if (!option.test(run, rows.unit, place)) return;
  const Written written = option.write(run, rows, place);
  run.done = run.done || written.done;
  if (written.followed) run.follow(followUps, rows);
}

// The line is written first without follow-ups, then its units, and the line's steps run once at
// the end, when the units have their new values. They run even if the line and its units all
// failed the test.
void walkMull(Run& run, const Case& option, Row& line) {
  visit(run, option, line, Place::Line, None);
  for (Row& unit : run.order.unitsOf(line)) {
    // A unit that may not take the value still gets its follow-ups here, for options whose change
    // to the line affects it too.
    if (option.followsEveryUnit && !option.test(run, unit, Place::Unit)) {
      run.follow(option.followUps.unit, {line, unit});
      continue;
    }
    visit(run, option, {line, unit}, Place::Unit, option.followUps.unit);
  }
  run.follow(option.followUps.line, line);
}

}  // namespace

// A line the filter refuses is passed over with all its units, and gets no follow-ups. An empty
// filter lets every line through.
void walk(Run& run, const Case& option, const LineFilter& filter) {
  for (Row& line : run.order.lines()) {
    if (filter && !filter(run, line)) continue;
    if (line[fnumunits] > 0) {
      walkMull(run, option, line);
    } else {
      visit(run, option, line, Place::Single, option.followUps.single);
    }
  }
}

// The mask is held by reference, so the field must outlive the test made from it.
Test promptTest(const TextField& mask) {
  return [&mask](Run& run, const Row& record, Place) { return run.prompts(record, mask); };
}

// The names are copied into a vector because an initializer list's array is gone once the calling
// expression ends, long before the write is used.
Write copies(std::initializer_list<FieldName> fields) {
  return [names = std::vector<FieldName>(fields)](Run& run, LineUnit rows, Place) {
    for (const FieldName name : names) rows.unit.copyField(name, run.source.unit);
    return Written{};
  };
}

}  // namespace global

namespace {

using global::Case;

// The option may be longer than the key: "FGLOVRIDE1" finds "FGLOVRIDE". The first match wins, so
// a key that begins another key would hide it if it stood earlier.
const Case* caseOf(std::string_view key) {
  for (const auto cases :
       {global::colourAndGlassCases(), global::optionCases(), global::glazingDecorAndPackageCases()}) {
    for (const Case& option : cases) {
      if (beginsWith(key, option.key)) return &option;
    }
  }
  return nullptr;
}

// Blank text comes back empty, so the log then reads "New Value = ."; only a null gets the
// fallback wording.
std::string valueText(const Value& value) {
  switch (value.type()) {
    case Value::Type::Logical:
      return value.logical() ? "True" : "False";
    case Value::Type::Number:
      return trimmedStr(value.number(), 7, 4);
    case Value::Type::Date:
    case Value::Type::DateTime:
      return value.shown();
    case Value::Type::Text:
      return trim(value.text());
    case Value::Type::Null:
      break;
  }
  return "Undetermined Value";
}

// The ending brings its own blank, so "setting{}could" becomes "settings could" for 2 and "setting
// could" for 1.
std::string plural(int count) {
  return count > 1 ? "s " : " ";
}

std::string colourNote(const global::Run& run) {
  std::string note;
  if (run.coloursNotChanged > 0) {
    note = fmt::format("The color was not changed on {} Line Item{} due to window model restrictions",
                       run.coloursNotChanged, plural(run.coloursNotChanged));
  }
  // The warning keeps its own two returns, so with no line refused it stands a blank line further down.
  if (!run.warning.empty()) note += "\r\r" + run.warning;
  return note;
}

/// What the message adds for some options.
std::string noteOf(const global::Run& run, std::string_view tag) {
  // The note hangs on the tag's wording, so a case whose tag is reworded must still match one of
  // these tests or it loses its note.
  const std::string lowered = lower(tag);
  if (lowered == "low-e") {
    return fmt::format(
        "{} Low-E setting{}could not be applied due to window line or window model restrictions",
        run.linesNotQualified, plural(run.linesNotQualified));
  }
  if (contains(lowered, "decor")) {
    return "Lock colors can change when performing a Global Update on the Decor option. You should double "
           "check "
           "your lock types and colors to ensure they are appropriate";
  }
  if (contains(lowered, "ventilator")) {
    if (run.barsNotFitting <= 0) return "";
    return fmt::format(
        "{} Ventilator Bar{}could not be applied due to window size or window model restrictions",
        run.barsNotFitting, plural(run.barsNotFitting));
  }
  if (lowered == "window color") return colourNote(run);
  if (lowered.starts_with("foam fill")) return run.warning;
  return "";
}

void tellOutcome(const global::Run& run) {
  postwomtranlog(run.order, run.source,
                 fmt::format("Global Modification Performed on {}  -  New Value = {}.", run.tag,
                             valueText(run.newValue)));
  std::string message = fmt::format("Completed Global Update for {}", run.tag);
  const std::string note = noteOf(run, run.tag);
  if (!note.empty()) message += "\r\r" + note;
  run.session.prompts().tell("Global Update Successful!", message);
}

// The source may be a row of the same order, which the update rewrites as it goes. The copy keeps
// the values from before the first write, so later lines get the same value as earlier ones.
LineUnit copyOf(const LineUnit& source) {
  if (!source.isSubUnit()) return LineUnit(source.line.copy());
  return {source.line.copy(), source.unit.copy()};
}

}  // namespace

GlobalUpdate comglobalupdate(const OpenOrder& order, const LineUnit& source, std::string_view option,
                             std::string_view glassType) {
  const OrderState& state = order.state();
  // Mends: on a plant's order with batched lines every option control refuses a change; the double-click
  // would still rewrite the options of lines already batched, and the order would no longer be what the plant
  // builds.
  if (option.empty() || !state.geditmode || state.gsomearebatched) return {};
  const Case* chosen = caseOf(upper(trim(option)));
  if (chosen == nullptr) return {};

  // The tag and the logged value are only a start: a case's own procedure may replace them, as the
  // glazing update does for regular glass and sound glass.
  global::Run run{.order = order,
                  .session = order.session(),
                  .source = copyOf(source),
                  .glassType = std::string(glassType),
                  .tag = std::string(chosen->tag),
                  .newValue = chosen->logged ? source.unit.value(*chosen->logged) : Value()};
  if (chosen->own) {
    // The procedure takes over the whole pass and must set `done` itself, unless it calls `walk`,
    // as the foam update does.
    chosen->own(run, *chosen);
  } else {
    global::walk(run, *chosen);
  }
  if (!run.done) return {};
  tellOutcome(run);
  return {.done = true, .regridded = std::move(run.regridded)};
}

}  // namespace rvde
