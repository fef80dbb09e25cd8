/*
 * Shows a form with three ways of sending EDT files and two delay boxes, filled from the stored
 * settings. One range check serves both boxes. It runs when a box is validated and once more on
 * Accept, and it corrects the box itself, so the delays that get stored are read after correction.
 * Accept stores the method and both delays in one call and closes the form, while Cancel closes it
 * without storing.
 */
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

/// Corrects a value outside its range, after saying so; false when it had to, so that the user stays in the
/// box and sees the value it now holds.
bool isWithin(Prompts& prompts, NumberBox& box, int low, int high) {
  // Both limits are allowed values: with 1 to 3, a 0 becomes 1 and a 4 becomes 3.
  const Decimal value = box.number();
  if (value < low) {
    prompts.tell("EDT Delay Settings", "Minimum value is " + std::to_string(low));
    box.setNumber(low);
    return false;
  }
  if (value > high) {
    prompts.tell("EDT Delay Settings", "Max value is " + std::to_string(high));
    box.setNumber(high);
    return false;
  }
  return true;
}

}  // namespace

void comsetedtdefault(Session& session) {
  const std::string mailbox = trim(session.settings()[kOrderMailbox]);
  Form form(session.caption("EDT File Processing Delays"));
  RadioGroup method{"FTP File Transfer to web file server", "Email to " + mailbox,
                    " Create a text file so I can attach it to an email & send it to " + mailbox};
  method.named("Method");
  NumberBox seconds;
  NumberBox kilobytes;
  Button accept("Accept");
  Button cancel("Cancel");
  const EdtDelays delays = edtDelays(session);
  seconds.named("Seconds").digits(1).setNumber(delays.seconds);
  kilobytes.named("Kilobytes").digits(3).setNumber(delays.kilobytes);
  // The stored method's number is used directly as the choice, and Accept casts it back, so the
  // order of the captions and the values of EdtSendMethod must stay in step.
  method.setChoice(static_cast<int>(edtSendMethod(session)));
  const auto enableBoxes = [&] {
    seconds.enabled(method.choice() == 1);
    kilobytes.enabled(method.choice() == 1);
  };
  // Called once by hand for the choice just loaded, because the change handler is attached only
  // afterwards.
  enableBoxes();
  method.onChange(enableBoxes);
  seconds.onValidate([&] { return isWithin(session.prompts(), seconds, 1, 3); });
  kilobytes.onValidate([&] { return isWithin(session.prompts(), kilobytes, 50, 100); });
  form.layOut(Column{
      method,
      Group{" Set the Delays for EDT Processing  (Applies only to \"FTP File Transfer to web file server\") ",
            Fields{{"Delay in Seconds after building EDT configuration files",
                    Across{seconds, "( 1 Second default - Max 3 )"}},
                   {"Number of kilobytes per one second of delay during EDT submission:",
                    Across{kilobytes, "( 50 Kilobytes default - Max 100 )"}}}},
      Buttons{accept, cancel},
  });
  accept.accessKey('A').byDefault().onRun([&] {
    // The results are dropped on purpose of flow: a bad value has already been reported and
    // replaced in its box, and the form goes on to store it. A 5 left in the seconds box is stored
    // as 3.
    static_cast<void>(isWithin(session.prompts(), seconds, 1, 3));
    static_cast<void>(isWithin(session.prompts(), kilobytes, 50, 100));
    const EdtDelays chosen{seconds.number(), kilobytes.number().toInt()};
    static_cast<void>(storeEdtSendMethod(session, static_cast<EdtSendMethod>(method.choice()), chosen));
    form.close();
  });
  cancel.accessKey('C').cancels().onRun([&] { form.close(); });
  form.closeOnEscape();
  form.staysOnTop();
  form.run();
}

}  // namespace rvde
