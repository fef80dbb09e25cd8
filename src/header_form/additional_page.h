#pragma once

#include <list>

#include "platform/forms/forms.h"

namespace rvde {
class OpenOrder;
struct Series;
}  // namespace rvde

namespace rvde::header_form {

using namespace forms;

struct DiscountBox {
  explicit DiscountBox(const Series& series) : series(series) {}

  const Series& series;
  /// The box under its caption.
  Panel place;
  NumberBox box;
};

/// The controls of "Additional Information", bound to the order. What they do is connected by the form.
struct AdditionalPage {
  explicit AdditionalPage(const OpenOrder& order);
  Element arrangement();

  /// By the series' label, which must be one of the seven.
  DiscountBox& discount(std::string_view label);

  TextBox poNumber;
  TextBox customerReference;
  TextBox jobName;
  TextBox jobAddress;
  TextBox jobCity;
  TextBox jobState;
  TextBox jobZip;
  Label subtotalCaption{"Subtotal:", TextStyle::Caption};
  YesNoBox subtotal;
  Label replicate{"[F10]  Replicate"};
  MemoBox notes;

  Label discountsCaption{"Discounts:", TextStyle::Heading};
  std::list<DiscountBox> discounts;
  Button markupFormulas{"[F2]  Markup Formulas"};
  Button edtDiscount{"Set EDT Discount"};

  /// These three are the dealer's own, and are saved or dropped with the order.
  TextBox message1;
  TextBox message2;
  TextBox message3;

  Panel contacts;
  MemoBox emailContacts;
  MemoBox faxContacts;

  TextBox edtStamp;
  TextBox edtStatus;
  Label resetEdtStatus{"Reset EDT Status"};
  CheckBox overrideSizes{"Override Size Restrictions"};
  /// A picture of a log, without words.
  Button transactionLog;
  Button costReport{"Create Excel Cost Report"};

 private:
  void bindJob(const CurrentRow& header);
  void bindDiscounts(const CurrentRow& header);
  void bindDealerMessages();
  void bindStatus(const CurrentRow& header);
  Element jobCards();
  Element accountCards();

  const OpenOrder& order_;
};

}  // namespace rvde::header_form
