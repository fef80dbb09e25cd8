#include "dealers/ui/contact_lists.h"

#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "schema/kxdlr.h"
#include "session/session.h"

namespace rvde {
namespace {

using namespace forms;

class ContactListForm : public Form {
 public:
  ContactListForm(const Session& session, Row& working, bool emails)
      : Form(session.caption(emails ? "Email addresses for receiving confirmations"
                                    : "Fax numbers for receiving confirmations")) {
    setSize(520, 360);
    layOut(Column{
        std::string(emails ? "Only one email address per line."
                           : "One fax # per line. Use area code & dashes (123-456-7890)"),
        Grow{list_},
    });
    list_.named("contacts").bind(working, emails ? kxdlr::femailcon : kxdlr::ffaxcon);
    list_.onChange([this, working, emails]() mutable {
      working.set(emails ? kxdlr::femailcon : kxdlr::ffaxcon, list_.text());
    });
    key(Key::Escape, [this] { close(); });
    // With no button to leave by, the close box is the window's way out.
    onCloseRequest([this] { close(); });
  }

 private:
  MemoBox list_;
};

}  // namespace

void comemailfaxdata(Session& session, Row& working, std::string_view field) {
  ContactListForm(session, working, sameTextAnyCase(trim(field), "femailcon")).run();
}

}  // namespace rvde
