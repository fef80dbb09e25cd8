#pragma once

// The arithmetic of a document, which an order and its invoice must agree on to the cent.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/decimal.h"

namespace rvde {

/// The price of one.
struct UnitPrice {
  Decimal list;
  Decimal upcharge;

  /// In percent.
  Decimal discount;
  Decimal netAddOn;

  /// The discounted price is rounded to cents, not the discount.
  Decimal net() const;
};

/// What a dealer gets for sending an order by EDT.
struct EdtDiscount {
  /// Off the list prices or off the net total; a share of it, or so many dollars a window.
  enum class Kind { None, ListShare, ListFixed, NetShare, NetFixed };

  /// Reads "LPER2", "LFIX5.00", "NPER2.5" or "NFIX3". Any other code gives none.
  static EdtDiscount parse(std::string_view code);

  bool isOnList() const { return kind == Kind::ListShare || kind == Kind::ListFixed; }
  bool isOnNet() const { return kind == Kind::NetShare || kind == Kind::NetFixed; }

  Kind kind = Kind::None;

  /// A fraction, or dollars.
  Decimal value;
};

/// Labour or delivery that is listed after the taxes, with its count and amounts as the document prints them.
struct NonTaxableCharge {
  std::string itemNumber;
  std::string quantity = "1";
  std::string text;
  Decimal amount;
  Decimal extended;

  /// One of one, the amount and its extension being the same.
  static NonTaxableCharge single(int itemNumber, std::string text, Decimal amount);
};

/// The block of non-taxable labour charges that the document gets beside its rows: three texts a charge, and
/// five texts that hold one entry a charge, joined by CR, in the order of the accessories.
struct NonTaxableLabour {
  std::vector<std::array<std::string, 3>> glaborcostsnontaxable{1};
  std::string glaborcostsnontaxablestring;
  std::string glaborcostsnontaxableqty;
  std::string glaborcostsnontaxableitem;
  std::string glaborcostsnontaxableamount;
  std::string glaborcostsnontaxableextended;
  Decimal glaborcostsnontaxabletotal;

  /// Counts and item numbers of more than three digits are entered as "***".
  void add(const std::string& chargeText, const std::string& description, Decimal quantity,
           Decimal itemNumber, Decimal amount);

  /// The unit amount of the first charge, 0 when there is none.
  Decimal firstAmount() const;

  /// The charges as the texts give them.
  std::vector<NonTaxableCharge> charges() const;
};

/// In percent.
struct TaxRates {
  Decimal state;
  Decimal city;
  Decimal other;
  Decimal delivery;
};

struct TotalsBasis {
  /// All that is taxed, and the part of that which is delivery.
  Decimal subtotal;
  Decimal delivery;

  Decimal edtDiscount;
  TaxRates rates;
  std::vector<NonTaxableCharge> nonTaxable;
};

struct Totals {
  Decimal stateTax;
  Decimal cityTax;
  Decimal otherTax;
  Decimal deliveryTax;
  Decimal total;
};

/// Each tax is rounded by itself. Delivery is taxed once: at its own rate only where no other tax falls on
/// it.
Totals totalsOf(const TotalsBasis& basis);

}  // namespace rvde
