// Random hands that start again and again on one screen of the dealer's or the plant's work, so that they
// spend their steps there and in what it opens.

#include <gmock/gmock.h>

#include <set>

#include "edt/edt_text.h"
#include "endurance/random_hands_journey.h"
#include "sample/received_orders.h"
#include "schema/order_fields.h"
#include "session/database.h"

namespace rvde {
namespace {

using forms::Key;

/// The keys from the home screen to a screen, which note the forms that they pass on the way. They stop
/// at a message, as what the hands did before may bring one up on the way, and the hands answer it.
struct Way {
  void press(forms::KeyStroke stroke) {
    if (!isOpen()) return;
    passed.insert(user.frontForm());
    user.press(stroke);
  }
  void type(std::string_view text) {
    if (isOpen()) user.type(text);
  }
  void click(std::string_view control) {
    if (!isOpen()) return;
    passed.insert(user.frontForm());
    user.click(control);
  }

  /// Hands that are back on one of them have left the screen.
  bool isBack() const { return !user.message() && passed.contains(user.frontForm()); }

  bool isOpen() const { return !user.hasEnded() && !user.message(); }

  User& user;
  std::set<std::string> passed{};
};

struct Screen {
  std::string name;
  sample::Kind kind;
  /// Words of the caption of the form or message that the keys open.
  std::string opens;
  std::function<void(Way&)> keys;
};

void PrintTo(const Screen& screen, std::ostream* out) {
  *out << screen.name;
}

/// The first of the search window.
void openFirstOrder(Way& way, Key lookup) {
  way.press(lookup);
  if (lookup != Key::F3) way.press(Key::F2);
  way.press(forms::ctrl('D'));
}

void openPlantOrder(Way& way, std::string_view number) {
  way.press(Key::F5);
  way.type(number);
  way.press(Key::Enter);
}

std::vector<Screen> screens() {
  using sample::Kind;
  return {
      {"PricingCalculator", Kind::Dealer, "Calculator",
       [](Way& way) {
         openFirstOrder(way, Key::F4);
         way.press(Key::F5);
         way.press(Key::F6);
       }},
      {"EdtSending", Kind::Dealer, "Electronic Data Transfer",
       [](Way& way) {
         openFirstOrder(way, Key::F5);
         way.press(Key::F7);
       }},
      {"MarkupEditor", Kind::Dealer, "Mark Up Formulas",
       [](Way& way) {
         way.press(Key::F2);
         way.press(Key::F11);
       }},
      {"DealerEditor", Kind::Plant, "Dealer Search",
       [](Way& way) {
         way.press(Key::F2);
         way.press(Key::F8);
       }},
      {"Posting", Kind::Plant, "EDT Review", [](Way& way) { openFirstOrder(way, Key::F3); }},
      {"PlantAssignment", Kind::Plant, "Assign Work Orders",
       [](Way& way) {
         way.press(Key::F5);
         way.click("Assign Mfg.");
       }},
      {"Code999Orders", Kind::Plant, "999",
       [](Way& way) {
         way.press(Key::F5);
         way.press(Key::F4);
       }},
      {"Acknowledgements", Kind::Plant, "Process Pending Acknowledgements",
       [](Way& way) {
         way.press(Key::F5);
         way.press(Key::F7);
       }},
      {"WorkOrderStatus", Kind::Plant, "Window Order Detail and Status",
       [](Way& way) {
         openPlantOrder(way, "200000");
         way.press(forms::ctrl('W'));
       }},
      {"Routes", Kind::Plant, "Dealer Profile", [](Way& way) { openPlantOrder(way, "200000"); }},
      {"ScreenTracking", Kind::Plant, "Deferred Screen Tracking",
       [](Way& way) {
         openPlantOrder(way, "200000");
         way.press(Key::F1);
       }},
      {"PurchaseOrders", Kind::Plant, "Purchase Orders", [](Way& way) { way.press(Key::F6); }},
  };
}

class ScreenUnderRandomHands : public testing::TestWithParam<Screen>, public RandomHandsJourney {
 protected:
  ScreenUnderRandomHands() : RandomHandsJourney(GetParam().kind) {
    addSampleOrders();
    GetParam().kind == sample::Kind::Plant ? receiveAnOrder() : storeAWorkOrder();
  }

  /// A dealer's work order, for the hands to send.
  void storeAWorkOrder() {
    OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
    order.header().set(fjobname, "Birch Lane");
    desk.addLine(order, {"3121", 60, 48, 2});
    desk.addLine(order, {"3010", 72, 48});
    desk.save(order);
  }

  /// An order that a dealer sent, waiting in the plant's review of EDT orders.
  void receiveAnOrder() {
    Workstation dealer;
    OpenOrder& sent = dealer.newOrder(OrderKind::WorkOrder);
    sent.header().set(fjobname, "Maple Court");
    sent.header().set(fplantcode, desk.session.database().gplantcode);
    Row line = dealer.addLine(sent, {"4010", 36, 48});
    line.set(fretail, 400);
    dealer.addLine(sent, {"3121", 48, 36, 3});
    dealer.save(sent);
    const std::filesystem::path files[] = {inbox / "DEMO-ADMIN-_K3J9Q2XZ7.txt"};
    writeFile(files[0], edtOrderText(edtOrderRows(sent.tables(), sent.header()),
                                     {.subUnits = SubUnits::OfEveryLine, .status = "DEMO-ADMIN-_K3J9Q2XZ7"}));
    ASSERT_EQ(sample::receiveEdtOrders(desk.session, files).size(), 1U);
    desk.session.data().closeAll();
  }

  ScratchFolder inbox;
};

TEST_P(ScreenUnderRandomHands, Holds) {
  const Screen& screen = GetParam();
  std::optional<Way> way;
  const auto open = [&] {
    const bool isFirst = !way;
    logIn();
    way.emplace(Way{user});
    screen.keys(*way);
    // The form that the keys end in is the screen, whatever they passed to get there.
    way->passed.erase(user.frontForm());
    if (!isFirst) return;
    const std::optional<Message> message = user.message();
    ASSERT_THAT(message ? message->title : user.frontForm(), testing::HasSubstr(screen.opens))
        << "the keys miss the screen";
  };
  endure(open, 150, [&] { return way->isBack(); });
}

INSTANTIATE_TEST_SUITE_P(Of, ScreenUnderRandomHands, testing::ValuesIn(screens()),
                         [](const testing::TestParamInfo<Screen>& info) { return info.param.name; });

}  // namespace
}  // namespace rvde
