#include "edt/ui/send_method.h"

#include "documents/acknowledgement_settings.h"
#include "edt/send_settings.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "session/session.h"

namespace rvde {
namespace {

using namespace forms;

/// Corrects a value outside its range, after saying so.
void keepWithin(Prompts& prompts, NumberBox& box, int low, int high) {
  const Decimal value = box.number();
  if (value < low) {
    prompts.tell("EDT Delay Settings", "Minimum value is " + std::to_string(low));
    box.setNumber(low);
  } else if (value > high) {
    prompts.tell("EDT Delay Settings", "Max value is " + std::to_string(high));
    box.setNumber(high);
  }
}

}  // namespace

void comsetedtdefault(Session& session) {
  const std::string mailbox = trim(session.settings()[kOrderMailbox]);
  Form form(session.caption("EDT File Processing Delays"));
  RadioGroup method{"FTP File Transfer to web file server", "Email to " + mailbox,
                    " Create a text file so I can attach it to an email & send it to " + mailbox};
  NumberBox seconds;
  NumberBox kilobytes;
  Button accept("Accept");
  Button cancel("Cancel");
  const EdtDelays delays = edtDelays(session);
  seconds.digits(1).setNumber(delays.seconds);
  kilobytes.digits(3).setNumber(delays.kilobytes);
  method.setChoice(static_cast<int>(edtSendMethod(session)));
  const auto enableBoxes = [&] {
    seconds.enabled(method.choice() == 1);
    kilobytes.enabled(method.choice() == 1);
  };
  enableBoxes();
  method.onChange(enableBoxes);
  seconds.onFocusLost([&] { keepWithin(session.prompts(), seconds, 1, 3); });
  kilobytes.onFocusLost([&] { keepWithin(session.prompts(), kilobytes, 50, 100); });
  form.layOut(Column{
      method,
      form.body().make<Label>(
          " Set the Delays for EDT Processing  (Applies only to \"FTP File Transfer to web file server\") "),
      Fields{{"Delay in Seconds after building EDT configuration files", seconds},
             {"Number of kilobytes per one second of delay during EDT submission:", kilobytes}},
      "( 1 Second default - Max 3 )",
      "( 50 Kilobytes default - Max 100 )",
      Buttons{accept, cancel},
  });
  accept.accessKey('A').byDefault().onRun([&] {
    keepWithin(session.prompts(), seconds, 1, 3);
    keepWithin(session.prompts(), kilobytes, 50, 100);
    const EdtDelays chosen{seconds.number().toInt(), kilobytes.number().toInt()};
    static_cast<void>(storeEdtSendMethod(session, static_cast<EdtSendMethod>(method.choice()), chosen));
    form.close();
  });
  cancel.accessKey('C').cancels().onRun([&] { form.close(); });
  form.closeOnEscape();
  form.run();
}

}  // namespace rvde
