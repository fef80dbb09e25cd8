#include "edt/ui/edt_dialogs.h"

#include <fmt/format.h>

#include <array>

#include "edt/reset_code.h"
#include "platform/base/clock.h"
#include "platform/base/number_text.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "schema/order_fields.h"
#include "session/commit.h"
#include "session/login.h"
#include "session/open_order.h"
#include "session/order_tables.h"
#include "session/session.h"

namespace rvde {
namespace {

using namespace forms;

constexpr int kGroupDigits = 6;

/// A discount code's parts: "N", "PER" and 8.7 for "NPER8.7".
struct DiscountParts {
  int listOrNet = 0;
  int fixedOrPercent = 0;
  Decimal value;
};

DiscountParts partsOf(std::string_view code) {
  const std::string text = trim(code);
  DiscountParts parts;
  const std::string first = left(text, 1);
  const std::string kind = middle(text, 2, 3);
  if (first == "L") parts.listOrNet = 1;
  if (first == "N") parts.listOrNet = 2;
  if (kind == "FIX") parts.fixedOrPercent = 1;
  if (kind == "PER") parts.fixedOrPercent = 2;
  parts.value = round(val(restFrom(text, 5)), 4);
  return parts;
}

std::string codeOf(int listOrNet, int fixedOrPercent, Decimal value) {
  const std::string first = listOrNet == 1 ? "L" : listOrNet == 2 ? "N" : "-";
  const std::string kind = fixedOrPercent == 1 ? "FIX" : fixedOrPercent == 2 ? "PER" : "---";
  return first + kind + trimmedStr(value, 8, 4);
}

TextBox& groupBox(TextBox& box, int group) {
  return box.named(fmt::format("Group {}", group)).digitsOnly().maxLength(kGroupDigits);
}

/// The three groups of a code, each of which hands the typing on to the next control once it is full.
void makeGroupBoxes(Form& form, const std::array<TextBox*, 3>& boxes) {
  for (size_t at = 0; at < boxes.size(); ++at) {
    TextBox& box = groupBox(*boxes[at], static_cast<int>(at) + 1);
    box.onChange([&form, &box] {
      if (std::ssize(box.text()) == kGroupDigits && box.hasFocus()) form.focusNext();
    });
  }
}

}  // namespace

void chooseEdtDiscount(const OpenOrder& order) {
  const Session& session = order.session();
  Row& header = order.header();
  Form form(session.caption("EDT Discount"));
  DateBox date;
  DropDown listOrNet;
  DropDown fixedOrPercent;
  listOrNet.named("List/Net:").choices({"List", "Net"});
  fixedOrPercent.named("Type:").choices({"Fixed Amount", "Percentage"});
  NumberBox value(4);
  Button done("Done");
  Button cancel("Cancel");
  const DiscountParts parts = partsOf(header[fedtdisc]);
  date.setDate(header[fedtdate]);
  // The parts count their rows from 1, with 0 for a code that names none.
  if (parts.listOrNet > 0) listOrNet.setIndex(parts.listOrNet - 1);
  if (parts.fixedOrPercent > 0) fixedOrPercent.setIndex(parts.fixedOrPercent - 1);
  value.setNumber(parts.value);
  const auto explained = [&form](const std::string& text) {
    return Width{380, form.body().make<Label>(text).wraps()};
  };
  form.layOut(Column{
      Matrix{
          3,
          {"EDT Date:", date.named("EDT Date:"),
           explained("Enter the\"EDT\" submitted date. This date must be entered to \"Turn On\" the EDT "
                     "Discount feature. Any date can be entered."),
           "List/Net:", listOrNet,
           explained("Select how to apply the EDT Discount. Choose either List or Net as appropriate."),
           "Type:", fixedOrPercent,
           explained("Select the \"Type\" of EDT Discount. \"PER\" will apply the EDT Discount as a "
                     "percentage. \"FIX\" will apply the EDT Discount as a fixed amount per each Quantity of "
                     "qualifying line items."),
           "Value:", value.named("Value:"),
           explained(
               "Enter the EDT Discount Value. For percentages, enter the stated percentage (ie. 8.7% "
               "should be entered as 8.7). For fixed amounts, enter the actual amount (ie. $10 discount "
               "per item should be entered as 10.00).")}},
      Buttons{done, cancel},
  });
  done.accessKey('D').byDefault().onRun([&] { form.accept(); });
  cancel.accessKey('C').cancels().onRun([&] { form.close(); });
  form.closeOnEscape();
  form.withoutCloseBox();
  form.staysOnTop();
  if (!form.run()) return;
  header.set(fedtdate, date.date());
  const auto rowOf = [](const DropDown& list) { return list.index() == kNoRow ? 0 : list.index() + 1; };
  header.set(fedtdisc, codeOf(rowOf(listOrNet), rowOf(fixedOrPercent), value.number()));
  static_cast<void>(postbuffereddata(session, order.tables().headers()));
}

bool resetedt(const OpenOrder& order) {
  const Session& session = order.session();
  const std::string account = upper(trim(session.login().gaccountname));
  const std::string number = trim(order.number());
  const Date today = session.clock().now().date();
  Form form(session.caption("Reset EDT Status"));
  TextBox first;
  TextBox second;
  TextBox third;
  Button reset("Reset EDT Status");
  Button exit("Exit");
  makeGroupBoxes(form, {&first, &second, &third});
  form.layOut(
      Column{"Emter the EDT Reset Code:", Across{first, " - ", second, " - ", third}, Buttons{reset, exit}});
  reset.accessKey('R').byDefault().onRun([&] { form.accept(); });
  exit.accessKey('E').cancels().onRun([&] { form.close(); });
  form.closeOnEscape();
  form.staysOnTop();
  if (!form.run()) return false;
  const std::string typed = trim(first.text()) + "-" + trim(second.text()) + "-" + trim(third.text());
  return isEdtResetCode(session, typed, account, number, today);
}

void comgetedtresetcode(const Session& session, std::string_view dealerNumber) {
  Form form(session.caption("Generate EDT Reset Code"));
  TextBox dealer;
  TextBox orderNumber;
  DateBox day;
  TextBox first;
  TextBox second;
  TextBox third;
  Button generate("Generate EDT Reset Code");
  Button copy("Copy Code to Clipboard");
  Button exit("Exit");
  dealer.readOnly().setText(dealerNumber);
  orderNumber.maxLength(10);
  day.setDate(session.clock().now().date());
  int group = 0;
  for (TextBox* box : {&first, &second, &third}) groupBox(*box, ++group).readOnly().setText("0");
  form.layOut(Column{
      Fields{{"Dealer Code:", dealer}, {"Work Order #:", orderNumber}},
      "Enter the Dealers Work Order Number that needs to have it's status EDT reset.",
      Fields{{"Dealers Current Date:", day}},
      form.body()
          .make<Label>("Verify the date that is displayed on the dealers computer. Enter that date in the "
                       "field above.")
          .wraps(),
      form.body()
          .make<Label>(
              "The EDT Reset code is based in part on a date. The date you enter here must match the date on "
              "dealers computer or you will not get a valid reset code.")
          .wraps(),
      Fields{{"EDT Reset Code:", Across{first, " - ", second, " - ", third}}},
      form.body()
          .make<Label>(
              "This EDT Reset Code is only good on the date shown in the \"Dealers Current Date\" field. The "
              "Dealers computer must also reflect this date when attempting to reset the EDT status.")
          .wraps(),
      Buttons{generate, copy, exit},
  });
  generate.accessKey('G').onRun([&] {
    const std::optional<ResetWeights> weights = resetWeights(session);
    // Mends: without the weights that the dealers share, a code made here could match none of theirs; the
    // user is told so rather than given a code that fails at the dealer.
    if (!weights) {
      return session.prompts().tell(
          "EDT Reset Code",
          "No EDT Reset Code can be made: the setting gedtresetweights of this "
          "installation does not hold the 36 weights of 1 to 999 that the dealers share.",
          Icon::Stop);
    }
    const std::vector<std::string> groups =
        split(generateedtresetcode(*weights, dealer.text(), orderNumber.text(), day.date()), '-');
    first.setText(groups[0]);
    second.setText(groups[1]);
    third.setText(groups[2]);
  });
  // Before a code is made the boxes hold 0-0-0, and that is what is copied.
  copy.accessKey('C').onRun([&] {
    Application::current().setClipboardText(first.text() + "-" + second.text() + "-" + third.text());
    session.prompts().tell("EDT Reset Code",
                           "The EDT Reset Code shown has been copied to the Windows Clipboard");
  });
  exit.accessKey('E').cancels().onRun([&] { form.close(); });
  form.closeOnEscape();
  form.staysOnTop();
  form.run();
}

}  // namespace rvde
