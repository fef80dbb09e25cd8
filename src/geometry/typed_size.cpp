/*
 * Reads a typed size, as a number where readSize can and otherwise as a call-out code.
 * comconvertnumbers also carries the typed notation into the user's preferences, which
 * entryNotation reads back, so one entry can change how later sizes are shown. A text that gives
 * neither answer ends in a message to the user.
 */
#include "geometry/typed_size.h"

#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "schema/size_tables.h"
#include "session/preferences.h"
#include "session/session.h"

namespace rvde {

TypedSize comconvertnumbers(Session& session, const Row& line, std::string_view text, SizeForm form,
                            EntryMode mode) {
  const std::string typed = trim(text);
  TypedSize answer;
  if (const std::optional<SizeReading> reading = readSize(typed)) {
    // Whole inches have no notation, so typing 35 leaves the setting alone, while 35 1/2 sets it
    // to 1.
    if (reading->notation && mode == EntryMode::Follow) {
      session.preferences().gnumericentrymode = static_cast<int>(*reading->notation);
    }
    // -1 gives no size and so ends as invalid; other negative numbers go through.
    if (reading->number != -1) answer.size = reading->in(form);
  } else if (mayBeCallOut(typed)) {
    answer.callOut = convertCallOut(session, line, typed);
  }

  if (answer.isInvalid()) session.prompts().tell(" Sorry!", "Invalid dimension!", Icon::Stop);
  return answer;
}

std::optional<CallOutSize> convertCallOut(Session& session, const Row& line, std::string_view code) {
  // A screen line is an accessory's row, which has no model to be glass alone.
  if (line.has(fmodelno) && contains(line[fmodelno], "IGU")) return std::nullopt;
  const std::optional<Row> callOut =
      session.reference(rvcallout::table).findBeginning(rvcallout::FCALLOUT, code);
  if (!callOut) return std::nullopt;
  // The opening is one text with the width before the stroke: 36/60 gives 36 by 60.
  const std::string opening = (*callOut)[rvcallout::fro_value];
  return CallOutSize{val(textBefore(opening, "/")), val(textAfter(opening, "/"))};
}

SizeNotation entryNotation(const Session& session) {
  return notationOf(session.preferences().gnumericentrymode);
}

}  // namespace rvde
