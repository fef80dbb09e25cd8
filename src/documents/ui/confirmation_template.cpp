#include "documents/ui/confirmation_template.h"

#include <fmt/core.h>

#include "documents/acknowledgement_settings.h"
#include "orders/acknowledgement_channels.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "platform/os/programs.h"
#include "platform/tables/table.h"
#include "schema/send_templates.h"
#include "session/session.h"
#include "widgets/send_channel_boxes.h"

namespace rvde {
namespace {

using namespace forms;
using namespace contemp;

constexpr std::string_view kTitle = "Dealer Confirmation Template";

struct Refusal {
  int code;
  std::string_view text;
};

constexpr Refusal kRefusals[] = {
    {1, "You must enter at least one email address."},
    {10, "You must enter at least one fax number."},
    {100, "You must enter at least one text number."},
    {11, "You must enter at least one email address and one fax number."},
    {101, "You must enter at least one email address and one text number."},
    // Fax and text together need a number of each, told in the words of the other choices.
    {110, "You must enter at least one fax number and one text number."},
    {111,
     "You must enter at least one email address, one fax number and one text number when selecting "
     "\"All\" as the confirmation delivery method."},
};

class TemplateForm : public Form {
 public:
  TemplateForm(const Session& session, Table& table, Row& row, TemplateTable kind)
      : Form(session.caption(titleOf(row, kind))),
        session_(session),
        table_(table),
        row_(row),
        kind_(kind),
        code_(row[fconaction]) {
    staysOnTop();
    layOut(Column{
        Group{"Confirmation Send Methods", Across{channels_.email, channels_.fax, channels_.text}},
        Fields{
            {"\"Send To\" Email Address ( One email address per line )", channels_.to},
            {"\"Cc:\" Email Address ( One email address per line ) ( Optional )", channels_.cc},
            {"\"Bc:\" Email Address ( One email address per line ) ( Optional )", channels_.bc},
            {"Email Subject Line ( Optional. If blank KTR will assign a default subject line to the Email )",
             channels_.subject},
            {"Email Body Text ( Optional. If blank KTR will assign a default body text to the Email )",
             channels_.body},
            {"Fax # ( One fax number per line )", channels_.faxes},
            {"Text # ( One text number per line )", channels_.texts}},
        Across{help_, updateMaster_, updateAll_}, Buttons{save_, cancel_}});
    for (MemoBox* box :
         {&channels_.to, &channels_.cc, &channels_.bc, &channels_.body, &channels_.faxes, &channels_.texts})
      box->lines(2);
    channels_.to.setText(row[fto]);
    channels_.cc.setText(row[fcc]);
    channels_.bc.setText(row[fbc]);
    channels_.subject.setText(trimRight(row[fsubj]));
    channels_.body.setText(row[fbody]);
    channels_.faxes.setText(row[ffaxnumber]);
    channels_.texts.setText(row[ftxtnumber]);
    updateMaster_.visible(kind == TemplateTable::Pendconf);
    updateAll_.visible(kind == TemplateTable::Pendconf);
    for (CheckBox* box : {&channels_.email, &channels_.fax, &channels_.text})
      box->onChange([this] { changeChannels(); });
    help_.onRun([this] { explainTextNumbers(); });
    save_.accessKey('S').primary().onRun([this] { saveAndExit(); });
    // Esc is Cancel & Exit; the close box leaves the row as it stands.
    cancel_.accessKey('C').cancels().onRun([this] { cancelAndExit(); });
    onCloseRequest([this] { close(); });
    applyCode();
  }

  bool updatesAll() const { return updatesAll_; }

 private:
  static std::string titleOf(const Row& row, TemplateTable kind) {
    // "Confimation" is the title the plant's staff find the window by.
    if (kind == TemplateTable::Contemp) return "Dealer Confimation Template - " + trim(row[fdealerno]);
    return fmt::format("Pending Confirmation Method of Delivery - {} - {}", trim(row[fdealerno]),
                       trim(row.value("fwkorderno").text()));
  }

  void applyCode() { channels_.show(code_); }

  void changeChannels() {
    code_ = channels_.chosenCode();
    applyCode();
  }

  std::optional<std::string_view> refusal() const {
    // Mends: a list of nothing but line ends or tabs holds no address or number, and saved as one it would
    // send every message of that channel to nobody; it counts as empty.
    const bool noTo = isBlank(channels_.to.text());
    const bool noFax = isBlank(channels_.faxes.text());
    const bool noText = isBlank(channels_.texts.text());
    const bool refused = (hasChannel(code_, channel::kEmail) && noTo) ||
                         (hasChannel(code_, channel::kFax) && noFax) ||
                         (hasChannel(code_, channel::kText) && noText);
    if (!refused) return std::nullopt;
    for (const Refusal& each : kRefusals) {
      if (each.code == code_) return each.text;
    }
    return std::nullopt;
  }

  void writeValues(Row& row) const {
    row.set(fconaction, code_);
    row.set(fto, channels_.to.text());
    row.set(fcc, channels_.cc.text());
    row.set(fbc, channels_.bc.text());
    row.set(fsubj, channels_.subject.text());
    row.set(fbody, channels_.body.text());
    row.set(ffaxnumber, channels_.faxes.text());
    row.set(ftxtnumber, channels_.texts.text());
  }

  void saveAndExit() {
    if (const std::optional<std::string_view> refused = refusal()) {
      session_.prompts().tell(std::string(kTitle), std::string(*refused));
      return;
    }
    if (updateMaster_.isChecked()) {
      Table& templates = acknowledgementTable(session_, contemp::table);
      std::optional<Row> master = templates.find(FDEALERNO, row_.padded(fdealerno));
      if (!master) {
        master = templates.append();
        master->set(fdealerno, row_[fdealerno]);
      }
      writeValues(*master);
    }
    updatesAll_ = updateAll_.isChecked();
    writeValues(row_);
    // Every pending change of the table goes with the row, as the dealer search left them.
    // Mends: a template that could not be stored would close the form as though it were saved; the user is
    // told, and the form stays open.
    if (table_.isBuffered() && !table_.commit()) {
      session_.prompts().tell(std::string(kTitle), "The template was not stored.", Icon::Stop);
      return;
    }
    accept();
  }

  /// Every pending change of the table goes, with the row when the dealer search appended it for the form.
  void cancelAndExit() {
    if (table_.isBuffered()) table_.revert();
    close();
  }

  void explainTextNumbers() {
    const std::string page = session_.settings()[kCarrierLookupPage];
    // "Provide Gateway" is as the plant's staff have always read it.
    const std::string text = fmt::format(
        "The text number is actually a Cellular Provide Gateway and must be in the following format:\r\r"
        "CellPhoneNumber@CellularProviderGateway\r\rExample:   5550100123@mms.carrier.example\r\r"
        "The total length of the text can only be 160 characters, so it is recommended that you use the "
        "default text subject line and body.\r\rTo determine the Cellular Provider Gateway, go to the "
        "website "
        "shown below and enter the cell number, then click \"Search\". It will provide you with the \"MMS "
        "Gateway Address\".Copy this gateway address and paste it as the \"Text #\" for sending the "
        "confirmation.\r\r{}\r\rDo you want to go to the gateway lookup site now?\r",
        page);
    if (!session_.prompts().confirm("Text Message Confirmation", text, Answer::Yes, Icon::Information))
      return;
    const StartResult opened = session_.programs().openAddress(page);
    if (!opened) session_.prompts().log(opened.problem);
  }

  const Session& session_;
  Table& table_;
  Row& row_;
  TemplateTable kind_;
  int code_;
  bool updatesAll_ = false;
  SendChannelBoxes channels_;
  Button help_{"?"};
  CheckBox updateMaster_{"Update the Dealer Master Confirmation Template"};
  CheckBox updateAll_{"Update all pending WO's for this dealer"};
  Button save_{"Save & Exit"};
  Button cancel_{"Cancel & Exit"};
};

}  // namespace

bool dealerconfirmationtemplate(const Session& session, Table& table, Row& row, TemplateTable kind) {
  TemplateForm form(session, table, row, kind);
  form.run();
  return form.updatesAll();
}

}  // namespace rvde
