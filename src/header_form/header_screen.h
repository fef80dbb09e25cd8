#pragma once

// The order header form from the inside. The screen only holds the controls; each subject of it has a file
// that connects its controls and carries out its commands.

#include "header_form/additional_page.h"
#include "header_form/header_form.h"
#include "header_form/primary_page.h"
#include "session/key_code.h"
#include "session/open_order.h"
#include "session/session.h"

namespace rvde::header_form {

inline constexpr int kPrimaryPage = 0;
inline constexpr int kAdditionalPage = 1;

class HeaderScreen : public Form {
 public:
  HeaderScreen(OpenOrder& order, OpenedFrom origin);

  Row& header() const { return order.header(); }
  Prompts& prompts() const { return session.prompts(); }
  bool isEditing() const;

  /// Shows the order as it is now: its values, and what the user may touch.
  void showOrder();

  /// All that is due when the user arrives, at first and back from the line form.
  void activate();

  OpenOrder& order;
  Session& session;
  const OpenedFrom origin;

  /// Counts the double-clicks of both hidden entries, and keeps the code last typed.
  KeyCodeGate keyCodeGate;
  std::string typedKeyCode;

  PrimaryPage primary;
  AdditionalPage additional;
  Tabs pages;

  Button detail{"[F4]    Detail"};
  Button editSave{"[F5]    Edit"};
  Button calculator{"[F6] Calculator"};
  Button moveOn{"[F7]   EDT"};
  Button print{"[F8]    Print"};
  Button deleteOrder{"[F11]   Delete"};
  Button exit{"[F12]    Exit"};
};

// opening.cpp

/// Shows and names what depends only on the database, the kind of order and the user.
void fitToOrder(HeaderScreen& screen);
/// The advisories and checks of an order that has just come into view.
void greet(HeaderScreen& screen);
/// Names the order in the title. Only the opening, a replication and the service-order list do so: the
/// title stays as it was while the user edits the order.
void setformcaption(HeaderScreen& screen);
/// Whether the service-order list is there for this order and user: a work order of a plant or a sales
/// office, not a deferred-screen order, and not for the plant's own PLANT users.
bool offersServiceOrders(const OpenOrder& order);
/// Whether the [F7] button is named for the release of a cash-in-advance order to production: only from the
/// cash-in-advance list, for the plant's staff, on an order of such an account at priority 555.
bool awaitsRelease(const HeaderScreen& screen);
void warnOfStaleShipTo(const OpenOrder& order);

/// Runs `rule` as the user leaves `box`, and only when its value differs from the one it held when it got
/// the focus: a box left as it was changes nothing.
template <class Box>
void onRealChange(Box& box, std::function<void()> rule) {
  const auto onArrival = std::make_shared<Value>();
  box.onFocusGained([&box, onArrival] { *onArrival = box.value(); })
      .onFocusLost([&box, onArrival, rule = std::move(rule)] {
        if (!(box.value() == *onArrival)) rule();
      });
}

// edit_rules.cpp

/// Shows, hides, enables and disables the controls for the present mode, user and order. It changes no data,
/// and what no rule names stays as it was.
void readedit(HeaderScreen& screen);
/// Only its rules for the delivery charge.
void applyDeliveryRules(HeaderScreen& screen);

// Each of these gives the controls of one subject their behaviour.

void connectKeys(HeaderScreen& screen);
void connectDealer(HeaderScreen& screen);
void connectShipTo(HeaderScreen& screen);
void connectTaxes(HeaderScreen& screen);
void connectProduction(HeaderScreen& screen);
void connectSpecialScreens(HeaderScreen& screen);
void connectOrderTools(HeaderScreen& screen);
void connectDiscounts(HeaderScreen& screen);
void connectAdditionalPage(HeaderScreen& screen);

// What one subject asks of another.

/// Takes the number in the dealer box. False when the focus must stay there.
bool acceptDealer(HeaderScreen& screen);
void browseDealers(HeaderScreen& screen);
/// Gives an order without a dealer the only one that there is.
void takeOnlyDealer(HeaderScreen& screen);
void checkDeliveryCharge(HeaderScreen& screen);
void deriveSalesAccount(HeaderScreen& screen);
void listRoutes(HeaderScreen& screen);
void openSpecialScreenHandling(HeaderScreen& screen);
void recalculate(HeaderScreen& screen);
void replicateQuote(HeaderScreen& screen);
/// At a plant: moves the order's windows to the other series, when the user agrees and may.
void convertOrderSeries(HeaderScreen& screen);
void editMarkupFormulas(HeaderScreen& screen);

enum class DiscountView { AsAllowed, Toggled };
void showhidediscounts(HeaderScreen& screen, DiscountView view);

}  // namespace rvde::header_form
