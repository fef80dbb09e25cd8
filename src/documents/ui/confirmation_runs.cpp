#include "documents/ui/confirmation_runs.h"

#include "documents/acknowledgement_settings.h"
#include "documents/production_confirmations.h"
#include "documents/ui/confirmation_log.h"
#include "platform/base/clock.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "session/order_tables.h"
#include "session/session.h"

namespace rvde {
namespace {

using namespace forms;

constexpr std::string_view kTitle = "Send Selected Confirmations";

class ConfirmationsForm : public Form {
 public:
  explicit ConfirmationsForm(const OrderTables& tables)
      : Form(tables.session().caption("Send Confirmations")), tables_(tables) {
    layOut(Column{sendAll_, Heading{"Send Selected Confirmations - Initial or Resend"},
                  "( Enter Work Order numbers separated by a space )", Grow{orders_},
                  Buttons{send_, showLog_, exit_}});
    sendAll_.enabled(false);
    orders_.lines(6);
    send_.accessKey('A').primary().onRun([this] { sendShown(); });
    showLog_.onRun([this] { showconfirmlog(tables_); });
    exit_.accessKey('E').cancels().onRun([this] { close(); });
    closeOnEscape();
  }

 private:
  void sendShown() {
    Session& session = tables_.session();
    const DateTime sendTime = session.clock().now();
    const bool go = session.prompts().confirm(
        std::string(kTitle),
        "This will process and send confirmations for all orders entered in the selection box. These "
        "confirmations will be sent even if previously sent.\r\rDo you want to continue?",
        Answer::Yes);
    if (!go) return;
    sendTypedConfirmations(tables_, trim(orders_.text()), sendTime);
    session.prompts().tell(
        std::string(kTitle),
        "Send Selected Confirmations Session completed.\r\rYou can check the status of sent "
        "items by using your Email \"Sent\" folder, the eFax Control Panel and/or the KTR "
        "Acknowledgements Log.");
  }

  const OrderTables& tables_;
  Button sendAll_{"Send all unsent Confirmations"};
  MemoBox orders_;
  Button send_{"Send  Confirmations Shown Above"};
  Button showLog_{"Show the Work Order Confirmations Log"};
  Button exit_{"Exit"};
};

}  // namespace

void comsendconfirmations(const OrderTables& tables) {
  emailserversetup(tables.session());
  ConfirmationsForm(tables).run();
}

}  // namespace rvde
