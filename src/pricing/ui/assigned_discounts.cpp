/*
 * Runs the dialog in which a quote's discounts are compared with the dealer's and changed. The
 * form builds one SeriesColumn for each series it shows, holding a read-only dealer cell and an
 * editable quote cell, and lays the two kinds out as two rows. Accepting compares the quote boxes
 * with the header row and writes back those that differ; the answer of the dialog tells the caller
 * whether that happened.
 */
#include "pricing/ui/assigned_discounts.h"

#include <list>

#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "pricing/on_factor.h"
#include "pricing/series.h"
#include "session/open_order.h"
#include "session/order_state.h"

namespace rvde {
namespace {

using namespace forms;

// Sets the order of the columns from left to right. Each label is looked up with seriesLabelled,
// so it has to match a known series.
constexpr std::string_view kColumnOrder[] = {"6000", "6800", "5000", "4000", "3000", "2000", "1000", "IGU"};
constexpr int kColumnWidth = 70;

constexpr const char* kAdvice =
    "You can change any of the quote assigned discounts. When you save these changes then the discounts "
    "originally assigned to the quote will be updated with these changes.\r\r"
    "Each line item will also be updated with the new discount, where applicable, except when the discount "
    "for "
    "a line item has already been manually adjusted in the Pricing Calculator or the Detail Window - Pricing "
    "Section.\r\r"
    "To remove a manually adjusted discount for a line item, simply enter \"0.00\" as the discount amount "
    "for "
    "that line item and it will reset to the discount value currently assigned for that quote. You can do "
    "this "
    "in either the Pricing Calculator or the Detail Window - Pricing Section.";

// A discount of zero or less gives an empty text, so no factor stands under it.
std::string factorText(Decimal discount) {
  return discount > 0 ? "(" + str(OnFactor(discount).value(), 6, 4) + ")" : "";
}

/// A series' percent under its label, with the on-factor that it had when the dialog opened.
struct PercentCell {
  void show(const Series& series, Decimal discount) {
    label.setText(std::string(series.label));
    label.align(Align::Centre);
    box.digits(3).setNumber(discount);
    factor.setText(factorText(discount));
    factor.align(Align::Centre);
  }

  Element placed() { return Width{kColumnWidth, Column{label, box, factor}}; }

  Label label{"", TextStyle::Caption};
  NumberBox box{2};
  Label factor{"", TextStyle::Hint};
};

// The focus handler captures `this`, so a column must stay at the address where it was built. A
// copied or moved column would carry a handler that still points at the old one.
struct SeriesColumn {
  SeriesColumn(const Series& series, Decimal dealerValue, Decimal orderValue) : series(series) {
    // show() sets the label, and the box names below are read from it, so it has to come first.
    dealer.show(series, dealerValue);
    dealer.box.named("Dealer " + dealer.label.text()).readOnly().tabStop(false);
    quote.show(series, orderValue);
    // An emptied or negative quote discount falls back to the dealer's when the user leaves the
    // box: with a dealer value of 45, typing 0 brings back 45. A box that never had the focus
    // keeps the header's value, even if that is zero.
    quote.box.named("Quote " + quote.label.text()).onFocusLost([this, dealerValue] {
      if (quote.box.number() <= 0) quote.box.setNumber(dealerValue);
    });
  }

  const Series& series;
  PercentCell dealer;
  PercentCell quote;
};

class AssignedDiscountsForm : public Form {
 public:
  explicit AssignedDiscountsForm(const OpenOrder& order)
      : Form(order.session().caption("Assigned Discounts")), header_(order.header()) {
    const std::optional<Row> dealer = order.dealer();
    for (const std::string_view label : kColumnOrder) {
      const Series& series = seriesLabelled(label);
      // A series left out here has no column, so store() never touches its discount in the header.
      if (occursInAnyCase(series.productLine, order.state().gprodrestr)) continue;
      columns_.emplace_back(series, dealer ? series.dealerValue(*dealer) : Decimal(),
                            header_[series.discount]);
    }
    // Has to follow the loop, because rowOf takes its cells from the finished columns.
    layOut(Column{
        Group{"Discounts assigned by Quellmont Window", rowOf(&SeriesColumn::dealer)},
        Group{"Discounts assigned to this Quote:", rowOf(&SeriesColumn::quote)},
        Hint{kAdvice},
        Buttons{accept_, cancel_},
    });
    setSize(680);
    // Accepting without a change closes the dialog just as Cancel does, so the caller has no
    // reason to price the lines again.
    accept_.key(Key::F5).accessKey('A').primary().onRun([this] { store() ? accept() : close(); });
    cancel_.key(Key::F12).accessKey('C').cancels().onRun([this] { close(); });
  }

 private:
  // The member pointer chooses the dealer or the quote cell. Both rows walk the same columns,
  // which keeps each series' two cells under one another.
  Element rowOf(PercentCell SeriesColumn::*cell) {
    std::vector<Element> cells;
    for (SeriesColumn& column : columns_) cells.push_back((column.*cell).placed());
    cells.push_back(Space{});
    return Across(std::move(cells));
  }

  /// Answers whether anything changed.
  bool store() {
    bool changed = false;
    for (const SeriesColumn& column : columns_) {
      // Only a value that differs is written, so a percent typed over with the same number does
      // not count as a change.
      if (column.quote.box.number() == header_[column.series.discount]) continue;
      header_.set(column.series.discount, column.quote.box.number());
      changed = true;
    }
    return changed;
  }

  Row header_;
  // A list, because its elements stay in place while others are added; a vector would move them as
  // it grows and break the focus handlers.
  std::list<SeriesColumn> columns_;
  Button accept_{"[F5]  Accept"};
  Button cancel_{"[F12]  Cancel"};
};

}  // namespace

bool showdiscountsonly(const OpenOrder& order) {
  return AssignedDiscountsForm(order).run();
}

}  // namespace rvde
