/*
 * Fills a list with the call-outs of the reference table, opens it at a given code and hands the
 * choice to a callback.
 */
#include "widgets/call_out_list.h"

#include "schema/size_tables.h"
#include "session/session.h"

namespace rvde {

using namespace forms;

CallOutList::CallOutList(Session& session, std::string_view startCode,
                         const std::function<void(std::string)>& onClosing) {
  TextRows callOuts;
  // The first row is chosen when no call-out has the start code.
  int start = 0;
  for (const Row& callOut : session.reference(rvcallout::table).rows(rvcallout::FCALLOUT)) {
    if (callOut[rvcallout::fcallout] == startCode) start = static_cast<int>(callOuts.size());
    callOuts.push_back({callOut[rvcallout::fcallout], callOut[rvcallout::fdispvalue]});
  }
  named("Call-outs").columns({{.pixels = 70}, {.pixels = 113}}).lines(14);
  setRows(std::move(callOuts));
  setIndex(start);

  // The handlers keep their own copies of onClosing, as they outlive the constructor's argument.
  onActivate([this, onClosing] { onClosing(text()); });
  onRightClick([onClosing] { onClosing(""); });
  onKey([onClosing](KeyStroke stroke) {
    if (stroke != Key::Escape) return false;
    onClosing("");
    return true;
  });
}

}  // namespace rvde
