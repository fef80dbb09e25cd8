/*
 * Translates between a channel code and the ticks, and enables the address boxes of the chosen
 * channels.
 */
#include "widgets/send_channel_boxes.h"

#include "orders/acknowledgement_channels.h"

namespace rvde {

void SendChannelBoxes::show(int code) {
  if (!isChannelCode(code)) return;
  const bool byEmail = hasChannel(code, channel::kEmail);
  const bool byFax = hasChannel(code, channel::kFax);
  const bool byText = hasChannel(code, channel::kText);
  email.setChecked(byEmail);
  fax.setChecked(byFax);
  text.setChecked(byText);
  faxes.enabled(byFax);
  texts.enabled(byText);
  for (forms::MemoBox* box : {&to, &cc, &bc}) box->enabled(byEmail);
  subject.enabled(code != 0);
  body.enabled(code != 0);
}

// One decimal digit for each channel: e-mail and text ticked give 1 + 100 = 101, no tick gives 0.
int SendChannelBoxes::chosenCode() const {
  return (email.isChecked() ? 1 : 0) + (fax.isChecked() ? 10 : 0) + (text.isChecked() ? 100 : 0);
}

}  // namespace rvde
