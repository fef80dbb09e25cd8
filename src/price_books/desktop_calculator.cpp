/*
 * Puts a calculator on the user's desktop unless isexerunning says one is there. The setting is
 * cut into words, the first being the program and the rest its arguments. Failures end in one log
 * entry and one message.
 */
#include "price_books/desktop_calculator.h"

#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/os/paths.h"
#include "platform/os/programs.h"
#include "platform/os/window_titles.h"
#include "session/session.h"
#include "session/settings.h"

namespace rvde {
namespace {

/// The program, then its arguments, separated by blanks. No shell reads them.
constexpr TextSetting gdesktopcalculator{"gdesktopcalculator", "gnome-calculator"};

}  // namespace

void showdesktopcalculator(const Session& session) {
  if (isexerunning("Calculator", true, false, true)) return;
  const std::vector<std::string> call = words(session.settings()[gdesktopcalculator]);
  // Holds the reason beforehand, so a blank setting is reported just like a failed start.
  StartResult started{"No calculator program is set."};
  if (!call.empty()) {
    started = session.programs().start(
        {.program = pathOfText(call.front()), .arguments = {call.begin() + 1, call.end()}});
  }
  if (!started) {
    session.prompts().log(started.problem);
    session.prompts().tell("Windows Calculator", "Was not able to start the Windows Calculator", Icon::None);
  }
}

}  // namespace rvde
