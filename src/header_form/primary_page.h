#pragma once

#include "platform/forms/forms.h"
#include "widgets/order_date_box.h"

namespace rvde::header_form {

using namespace forms;

/// A name, two lines, a city and a ZIP code. The state is a box or a list, so it stands apart.
struct AddressBoxes {
  TextBox company;
  TextBox line1;
  TextBox line2;
  TextBox city;
  TextBox zip;
};

/// The controls of "Primary Information", bound to the order. What they do is connected by the form.
struct PrimaryPage {
  explicit PrimaryPage(const OpenOrder& order);
  Element arrangement();

  /// The six ship-to controls, and the three tax rates.
  std::vector<Control*> shipToAddress();
  std::vector<NumberBox*> taxRates() { return {&stateTax, &cityTax, &otherTax}; }

  Label transferNotice;
  Label screenOrderBanner{"DEFERRED SCREENS ORDER", TextStyle::Heading};

  Label dealerCaption{"[F2]  Dealer:", TextStyle::Caption};
  TextBox dealerNumber;
  AddressBoxes billing;
  TextBox billingState;

  YesNoBox shipToDealer;
  AddressBoxes shipTo;
  DropDown shipToState;
  /// A magnifying glass, without words.
  Button exemptAddresses;

  CheckBox deliveryCharged{"Delivery Chg"};
  NumberBox deliveryAmount;
  NumberBox deliveryAddOn;
  CheckBox deliveryTaxed{"Taxable"};
  NumberBox deliveryTaxRate;
  Button deliveryRates{"Delivery Charges"};

  Label numberCaption{"", TextStyle::Caption};
  TextBox orderNumber;
  Label replicate{"[F10]  Replicate"};
  Label lockCaption;
  Label referenceCaption{"", TextStyle::Caption};
  TextBox referenceNumber;
  DateBox orderDate;
  TextBox replicateNote;
  NumberBox priority;
  NumberBox screenPriority;
  DropDown service;
  Label termsCaption{"Terms:", TextStyle::Caption};
  TextBox terms;
  TextBox cashInAdvance;
  TextBox shipper;
  YesNoBox woodCorners;
  Label averageCaption{"Weighted Average:", TextStyle::Caption};
  NumberBox averageUValue{4};
  CheckBox fieldInstall{"Field Install all non-glazed large patio doors."};

  Label taxCodeCaption{"Tax Code: ( Washington only )", TextStyle::Caption};
  DropDown taxCode;
  Label taxCaption{"Tax:", TextStyle::Caption};
  NumberBox stateTax;
  NumberBox cityTax;
  NumberBox otherTax;
  NumberBox salesAccount;
  Label resaleCaption{"Resale Number:", TextStyle::Caption};
  TextBox resaleNumber;

  /// Holds all from here to `manufacturingStatus`, which only a plant sees.
  Panel production;
  Label squarePaintCaption{"Square Paint:", TextStyle::Caption};
  OrderDateBox squarePaintDate;
  Label linealPaintCaption{"Lineal Paint:", TextStyle::Caption};
  OrderDateBox linealPaintDate;
  Label requiredCaption{"Reqrd Date:", TextStyle::Caption};
  OrderDateBox requiredDate;
  Label deliveryDateCaption{"Est Del. Dt:", TextStyle::Caption};
  OrderDateBox deliveryDate;
  TextBox territory;
  DropDown route;
  TextBox dropSequence;
  TextBox shipFile;
  Panel slideAndLockRow;
  NumberBox slideAndLock;
  CheckBox noPreserve{"Do Not Apply Preserve on All Insulated Glass"};
  CheckBox modelSubstitution{"Use Model Substitution"};
  MemoBox manufacturingStatus;

  /// Holds the rest.
  Panel screens;
  Label screensCaption{"Special Screen Handling", TextStyle::Heading};
  DropDown screenHandling;
  Label screenChargeCaption{"Del Chg:", TextStyle::Caption};
  NumberBox screenCharge;
  CheckBox screenChargeUntaxed{"No Tax"};
  DropDown screenRoute;
  TextBox screenContact;
  TextBox screenAddress;
  TextBox screenCity;
  DropDown screenState;
  TextBox screenZip;
  Label backlogWarning{"Delivery date subject to current plant backlog", TextStyle::Hint};
  Button createScreenOrder{"Create Deferred Screen Order"};

 private:
  void bindAddresses();
  void bindOrder();
  void bindCharges();
  void bindProduction();
  void bindScreens();
  Element addressCards();
  Element orderCards();
  Element productionCard();
  Element screensCard();

  const OpenOrder& order_;
  /// Replication puts another header in the order's place, so the controls ask for it each time.
  const CurrentRow header_;
};

}  // namespace rvde::header_form
