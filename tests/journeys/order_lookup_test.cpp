/*
 * Plays a user at the order lookup on a sample workstation and checks which orders reach the
 * header form, with what authority, and what the search window lists. A test commits its orders,
 * calls start, then types and presses keys. An order that the lookup opens comes back through
 * headerForm, which notes it in opened and runs the work hook if one is set. The plant tests do
 * the same on a plant's sample data, and a few tests start a neighbouring window instead of the
 * lookup.
 */
#include "orders/ui/order_lookup.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "dealers/ui/item_import_form.h"
#include "orders/order_commit.h"
#include "orders/ui/model_browser_lists.h"
#include "orders/ui/replica_chooser.h"
#include "platform/os/files.h"
#include "schema/dealer_lists.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/login.h"
#include "session/order_state.h"
#include "session/start_parameters.h"
#include "session/work_in_hand.h"
#include "support/screen_reading.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using forms::Click;
using forms::ctrl;
using forms::Key;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

/// The lookup over a few orders. The header form only notes what it was given.
class OrderLookupJourney : public testing::Test {
 protected:
  explicit OrderLookupJourney(sample::Kind kind = sample::Kind::Dealer) : desk(kind) {}

  // Leaves the commit to the caller, who may first change the returned row. The edit time goes
  // back as the table grows, so the order added first counts as the most recently edited.
  Row addOrder(const OrderTables& tables, std::string_view number, std::string_view dealer,
               std::string_view job) {
    Row header = tables.headers().append();
    header.set(fwkorderno, number);
    header.set(fdealerno, dealer);
    header.set(fmcompany, properCase(dealer) + " Windows");
    header.set(fplantcode, desk.session.database().gplantcode);
    header.set(fjobname, job);
    header.set(fjobaddr1, std::string(job) + " Road");
    header.set(flastedit, desk.clock.now() - tables.headers().rowCount());
    return header;
  }

  // As text the numbers sort 120, 121, 300, 95, but by size 95, 120, 121, 300. The job names sort
  // Alder, birch, Maple, School once case is ignored. A failed commit ends this helper but not the
  // calling test, since ASSERT_TRUE returns from the function it stands in.
  void addQuotes() {
    addOrder(desk.tables(), "120", "DEMO", "Maple Court");
    addOrder(desk.tables(), "121", "DEMO2", "birch House");
    addOrder(desk.tables(), "95", "EXEMPT", "School");
    addOrder(desk.tables(), "300", "INACTIVE", "Alder Mill");
    ASSERT_TRUE(desk.tables().headers().commit());
  }

  // Returns with the lookup still open, so how is captured by value; a reference to it would
  // dangle while the user's keys are handled.
  void start(OrderKind kind = OrderKind::Quote, LookupStart how = LookupStart::NumberBox) {
    desk.session.work().gdoctype = kind;
    user.start([this, how] {
      rvnewedit(
          desk.session, [this](OpenOrder& order, OpenedFrom) { headerForm(order); }, how);
    });
  }

  // Notes the authority held at the moment of opening, such as "95 VIEW", so a right lowered for
  // one order shows. The entry is made before the hook runs.
  void headerForm(OpenOrder& order) {
    opened.push_back(order.number() + " " + desk.session.login().gauthority);
    if (work) work(order);
  }

  void enter(std::string_view number) {
    user.type(number);
    user.press(Key::Enter);
  }

  // The order number is read from the third column, so a change in the grid's column order has to
  // be matched here.
  std::vector<std::string> listed() const {
    std::vector<std::string> numbers;
    for (const std::vector<std::string>& row : user.rows("orders")) numbers.push_back(row.at(2));
    return numbers;
  }

  std::string current() const { return user.the<forms::DataGrid>("orders").currentRow().value()[fwkorderno]; }
  std::string lastMessage() const {
    return desk.prompts.messages.empty() ? "" : desk.prompts.messages.back().text;
  }

  Workstation desk;
  std::function<void(OpenOrder&)> work;
  std::vector<std::string> opened;
  // Being declared last, it is destroyed first, while the session, hook and record that a running
  // lookup refers to still exist.
  User user;
};

TEST_F(OrderLookupJourney, ADealerCreatesAQuoteAndFindsItAgain) {
  desk.logIn("DEMO", "DEALER");
  work = [](OpenOrder& quote) {
    EXPECT_EQ(quote.header()[fdlorderno], "1000");
    EXPECT_EQ(quote.dealerNumber(), "DEMO");
    // The hook runs at both openings, by F5 and by number. The first alone is New, and posting it
    // gives the later search for 1000 a stored order to find.
    if (quote.state().ginputaction == InputAction::New) {
      EXPECT_TRUE(postupdates(quote));
    }
  };
  start();
  EXPECT_EQ(user.frontForm(), "Display or Create a Quote - DEMO");
  user.shot("order_lookup");
  user.press(Key::F5);
  enter("1000");
  EXPECT_THAT(opened, ElementsAre("1000 DEALER", "1000 DEALER"));

  user.press(Key::F4);
  EXPECT_THAT(desk.prompts.messages, IsEmpty()) << "a plant's keys do nothing here";
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(OrderLookupJourney, ANumberOpensTheFirstOrderThatBeginsWithItOrElseTheSearchWindow) {
  addQuotes();
  addOrder(desk.tables(), "95", "DEMO", "Twin");
  ASSERT_TRUE(desk.tables().headers().commit());
  start();
  enter("12");
  EXPECT_THAT(opened, ElementsAre("120 ADMIN"));

  // Nothing begins with 200, so the list stands on 300, the next number in text order. Two orders
  // are numbered 95, and the search window comes up for them, although 12, which begins both 120
  // and 121, opened 120.
  for (const auto& [typed, nearest] : {std::pair{"200", "300"}, {"95", "95"}}) {
    enter(typed);
    EXPECT_EQ(user.frontForm(), "Quote Search Display - Primary Quote Number");
    EXPECT_EQ(user.text("Dealer Quote #"), typed);
    EXPECT_EQ(current(), nearest);
    user.press(Key::Escape);
  }
  enter("300");
  EXPECT_EQ(desk.prompts.titles().back(), " Sorry!");
  EXPECT_EQ(opened.size(), 1);
}

TEST_F(OrderLookupJourney, RetrievingIsShownOnlyWhileTheHeaderTableStandsOnARow) {
  addQuotes();
  start();
  const std::vector<std::string> retrieving = {"Retrieving Quote data . . ."};
  user.press(Key::F2);
  EXPECT_EQ(desk.prompts.notices, retrieving) << "the table opens on its first row";
  user.press(Key::Escape);

  // Whether the search window came up over the wait message.
  const auto retrievingShown = [&](const std::function<void()>& search) {
    const size_t before = desk.prompts.notices.size();
    search();
    EXPECT_EQ(user.frontForm(), "Quote Search Display - Primary Quote Number");
    user.press(Key::Escape);
    return desk.prompts.notices.size() > before;
  };
  EXPECT_TRUE(retrievingShown([&] { enter("200"); })) << "not found: placed near, on 300";
  EXPECT_TRUE(retrievingShown([&] { user.press(Key::F2); })) << "an empty box goes to the first row";
  EXPECT_FALSE(retrievingShown([&] { enter("99"); })) << "nothing sorts after 99: past the end";

  // Opening 120 puts the table back on a row after the search past the end, so the missing notice
  // below is due to the failed seek of 999 itself.
  enter("12");
  ASSERT_THAT(opened, ElementsAre("120 ADMIN"));
  EXPECT_FALSE(retrievingShown([&] {
    user.type("999");
    user.press(Key::F2);
  })) << "[F2] seeks 999 without placing near it, and finds nothing";
}

TEST_F(OrderLookupJourney, TheSearchWindowsKeysKeepTheSortOfTheSearchBoxTheyAreMadeFrom) {
  addQuotes();
  start();
  user.press(Key::F2);
  const std::vector<std::string> byJobName = {"300", "121", "120", "95"};
  for (const forms::KeyStroke key :
       std::initializer_list<forms::KeyStroke>{Key::F2, Key::F5, Key::F8, Key::F10, ctrl('I')}) {
    user.type("Job Name", "B");
    EXPECT_EQ(current(), "121");
    user.press(key);
    if (key == ctrl('I')) user.press(Key::Escape);
    EXPECT_THAT(listed(), ElementsAreArray(byJobName)) << key.name();
  }

  for (const forms::KeyStroke key :
       std::initializer_list<forms::KeyStroke>{Key::F2, Key::F5, Key::F8, Key::F10, ctrl('I')}) {
    // The number box sorts by size, 95 first, where text order would put it last. The loop above
    // left the job name order behind, so this sequence shows that the box changed the sort.
    user.type("Dealer Quote #", "12");
    user.press(key);
    if (key == ctrl('I')) user.press(Key::Escape);
    EXPECT_THAT(listed(), ElementsAre("95", "120", "121", "300")) << key.name();
  }

  // A search past every key leaves the list at its end; F4 brings back the order found last.
  user.type("Job Name", "SZ");
  EXPECT_FALSE(user.the<forms::DataGrid>("orders").currentRow().has_value());
  user.press(Key::F4);
  EXPECT_THAT(listed(), ElementsAreArray(byJobName));
  EXPECT_EQ(current(), "95") << "School, found by its S";
}

TEST_F(OrderLookupJourney, TheSearchWindowSortsSeeksSummarisesAndSelects) {
  addQuotes();
  start();
  user.press(Key::F2);
  EXPECT_THAT(listed(), ElementsAre("300", "121", "120", "95"));
  user.shot("order_search");

  // The first click sorts by job name, Alder to School, which is the same sequence the window
  // opened with; the second click reverses it. Order 300 stays current while it moves from the
  // first row to the last.
  user.clickHeading("orders", "Job Name");
  EXPECT_THAT(listed(), ElementsAre("300", "121", "120", "95"));
  user.clickHeading("orders", "Job Name");
  EXPECT_THAT(listed(), ElementsAre("95", "120", "121", "300"));
  EXPECT_EQ(current(), "300");
  // The sorted column is light blue, and every other one white.
  const forms::DataGrid& grid = user.the<forms::DataGrid>("orders");
  const auto headings = grid.headings();
  const auto jobName = std::ranges::find(headings, "Job Name", &forms::RowBrowser::Heading::text);
  const auto cells = grid.cellsOf(0);
  EXPECT_EQ(cells.at(jobName - headings.begin()).colours.background, (Colour{206, 231, 255}));
  EXPECT_FALSE(cells.at(2).colours.background.has_value());

  user.type("Dealer Quote #", "12");
  EXPECT_THAT(listed(), ElementsAre("95", "120", "121", "300"));
  EXPECT_EQ(current(), "120");
  // The boxes match the beginning of a value and ignore case, BIRCH H against birch House Road,
  // whereas Find looks inside it: chool lies within School. The last search leaves 120 current for
  // the summary and the opening below.
  user.type("Job Address", "BIRCH H");
  EXPECT_EQ(current(), "121");
  user.type("find text", "chool");
  user.click("Find");
  EXPECT_EQ(current(), "95");
  user.type("Job Name", "ma");
  EXPECT_EQ(current(), "120");

  user.press(ctrl('I'));
  EXPECT_EQ(user.frontForm(), "Quick Work Order Header Display");
  EXPECT_EQ(user.text("Job Name & Address"), "Maple Court\rMaple Court Road");
  user.shot("order_summary");
  user.press(Key::Escape);

  user.press(Key::Enter, 2);
  EXPECT_THAT(opened, ElementsAre("120 ADMIN"));
}

TEST_F(OrderLookupJourney, TheListNarrowsToADealerAndSortsByTheLastEdit) {
  addQuotes();
  start(OrderKind::Quote, LookupStart::SearchWindow);
  user.check("Search only for the following customer");
  user.pick("dealers", "DEMO");
  user.press(Key::Tab);
  // Order 121 is filed under DEMO2, yet the choice of DEMO keeps it in the list.
  EXPECT_THAT(listed(), ElementsAre("121", "120"));

  user.check("Display items in the descending order of most recently edited.");
  // The heading has no effect while the list goes by last edit: 120 was added before 121 and has
  // the later time, whereas ascending job names would put birch House, 121, first.
  user.clickHeading("orders", "Job Name");
  EXPECT_THAT(listed(), ElementsAre("120", "121"));
  EXPECT_FALSE(user.canUse("Job Name"));
  user.clickCell("orders", 1, "Job Name", Click::Double);
  EXPECT_THAT(opened, ElementsAre("121 ADMIN"));

  user.press(Key::F2);
  EXPECT_EQ(listed().size(), 4);
}

TEST_F(OrderLookupJourney, TheDealerFilterWaitsUntilTheDealerListIsLeft) {
  addQuotes();
  start(OrderKind::Quote, LookupStart::SearchWindow);
  user.check("Search only for the following customer");
  user.pick("dealers", "DEMO");
  EXPECT_EQ(listed().size(), 4) << "still in the dealer list";
  user.press(Key::Tab);
  EXPECT_THAT(listed(), ElementsAre("121", "120"));
}

TEST_F(OrderLookupJourney, ADealerSeesOtherAccountsOnlyWithTheRightAndThenOnlyToView) {
  addQuotes();
  desk.logIn("DEMO", "DEALER");
  desk.session.login().gviewallquotes = false;
  start();
  enter("95");
  EXPECT_EQ(lastMessage(), "Unable to view Account EXEMPT\r");
  user.press(Key::F2);
  EXPECT_THAT(listed(), ElementsAre("121", "120"));
  user.press(Key::Escape, 2);

  desk.session.login().gviewallquotes = true;
  start();
  enter("95");
  enter("120");
  EXPECT_THAT(opened, ElementsAre("95 VIEW", "120 DEALER"));
  enter("300");
  EXPECT_THAT(lastMessage(), HasSubstr("Cannot locate Account Name:\r\rINACTIVE"));
}

TEST_F(OrderLookupJourney, AConvertedQuoteHandsOverToItsWorkOrder) {
  addQuotes();
  addOrder(desk.tables(OrderKind::WorkOrder), "200000", "DEMO", "Maple Court");
  ASSERT_TRUE(desk.tables(OrderKind::WorkOrder).headers().commit());
  work = [this](OpenOrder& order) {
    // Set for the quote alone, because the hook runs again when the work order opens and must not
    // ask for another handover.
    if (order.isQuote()) desk.session.work().gconvertedworkordernumber = "PUT200000";
  };
  start();
  enter("120");
  ASSERT_TRUE(user.hasEnded());
  // No number is typed: the lookup takes 200000 from the session's converted number, without its
  // PUT prefix, and empties that field.
  start(OrderKind::WorkOrder);
  EXPECT_THAT(opened, ElementsAre("120 ADMIN", "200000 ADMIN"));
  EXPECT_EQ(desk.session.work().gconvertedworkordernumber, "");
}

TEST_F(OrderLookupJourney, AQuoteToReplicateIsChosenFromItsFamily) {
  addQuotes();
  const OpenOrder quote(desk.tables(), addOrder(desk.tables(), "120-A", "DEMO", "Maple Court"));
  quote.header().set(frepnotes, "With grids");
  std::optional<ReplicaChoice> choice;
  user.start([&] { choice = combrowreplica(quote); });
  user.shot("quote_replication");
  user.click("Use the next available system assigned Quote Number");
  user.press(Key::F10);
  EXPECT_EQ(choice->header[fwkorderno], "120-A");
  EXPECT_EQ(choice->numbering, ReplicaNumber::NextQuoteNumber);

  user.start([&] { choice = combrowreplica(quote); });
  user.press(Key::Escape);
  // Escape still yields a header, and it is 120, not the 120-A that was passed in. The empty
  // numbering is what tells a cancelled choice from an accepted one.
  EXPECT_EQ(choice->header[fwkorderno], "120");
  EXPECT_FALSE(choice->numbering);
}

TEST_F(OrderLookupJourney, DealerItemsAreImportedOnceAFileIsChosen) {
  user.start([this] { importdealeritems(desk.session, [] {}); });
  user.click("Start the Import");
  EXPECT_THAT(lastMessage(), HasSubstr("Could not open the Import File."));

  desk.prompts.chosenPath = desk.files().root() / "items.csv";
  writeFile(*desk.prompts.chosenPath, "LABOR,L9,Tear-out,40\n");
  user.click("Browse");
  user.shot("item_import");
  user.click("Start the Import");
  EXPECT_TRUE(user.hasEnded());
  EXPECT_TRUE(desk.session.open(dealeritems::table).find(dealeritems::FCODE, "L9"));
}

TEST_F(OrderLookupJourney, TheModelListsAskForWhatLiesToTheirRight) {
  forms::Form form("Models");
  forms::Button cancel("Cancel");
  forms::Button accept("Accept");
  // queryClass refers to lists inside its own initializer, which holds only as long as it is not
  // called while lists is being built.
  ModelBrowserLists lists(
      {.queryClass = [&](const std::string& series) { lists.showStyles({series + " Slider"}); },
       .queryModel = [](const std::string&) {},
       .modelChanged = [] {},
       .modelChosen = [&] { form.accept(); }},
      cancel, accept);
  form.layOut(forms::Column{lists, forms::Buttons{accept, cancel}});
  lists.showSeries({"1000", "3000"});
  lists.showModels({{"XO", "3121"}, {"OX", "3122"}});
  user.open(form);
  // Down goes from 1000 to 3000 and so calls queryClass, which fills the styles. Two steps to the
  // right reach the models, Down goes on to 3122, and Enter runs modelChosen, which accepts the
  // form.
  user.press(Key::Down);
  EXPECT_EQ(user.text("styles"), "3000 Slider");
  user.press(Key::Right, 2);
  user.press(Key::Down);
  user.press(Key::Enter);
  EXPECT_TRUE(user.hasEnded());
  EXPECT_EQ(lists.selectedModel(), "3122");
}

TEST_F(OrderLookupJourney, EachModelListsHeadingUnderlinesTheLetterOfItsAltKey) {
  forms::Form form("Models");
  forms::Button cancel("Cancel");
  forms::Button accept("Accept");
  ModelBrowserLists lists({}, cancel, accept);
  form.layOut(forms::Column{lists, forms::Buttons{accept, cancel}});
  user.open(form);
  std::vector<std::pair<std::string, std::string>> headings;
  for (forms::Control* control : controlsInView(form)) {
    if (dynamic_cast<forms::Label*>(control) == nullptr) continue;
    headings.emplace_back(bareCaption(control->caption()), underlinedLetter(*control));
  }
  EXPECT_THAT(headings, ElementsAre(Pair("Series", "S"), Pair("Styles", "t"), Pair("Models", "M")));
  // The form is local while user belongs to the fixture and outlives it, so the form is closed
  // before it goes out of scope.
  form.close();
}

class PlantLookupJourney : public OrderLookupJourney {
 protected:
  PlantLookupJourney() : OrderLookupJourney(sample::Kind::Plant) {}
};

TEST_F(PlantLookupJourney, TheOtherPlantIsShownOnlyItsOwnDealersOrder) {
  addOrder(desk.tables(OrderKind::WorkOrder), "200400", "DEMO", "Maple Court");
  ASSERT_TRUE(desk.tables(OrderKind::WorkOrder).headers().commit());
  // The order belongs to DEMO but the calling dealer is EXEMPT. This mismatch brings the prompt
  // and keeps the order closed, while the lookup itself stays usable.
  desk.session.startParameters() = {.gautodisplaydocument = "200400", .gcallingdealerno = "EXEMPT"};
  start(OrderKind::WorkOrder);
  EXPECT_THAT(desk.prompts.titles(), ElementsAre("Interplant Transfer"));
  EXPECT_THAT(opened, IsEmpty());
  EXPECT_TRUE(user.canUse("Process Code 999 Orders"));
  user.shot("order_lookup_plant");
  // Its banknote stands taller than a line of words.
  const auto heightOf = [this](std::string_view button) {
    const User::Area area = user.areaOf(button);
    return area.bottom - area.top;
  };
  EXPECT_GT(heightOf("Cash in Advance Orders"), heightOf("Assign Mfg."));
  user.click("Cash in Advance Orders");
  EXPECT_THAT(user.frontForm(), HasSubstr("QMT WIND Cash Account Work Orders"));
}

TEST_F(PlantLookupJourney, APlantUserWhoOnlyLooksFindsNewAndExportDoNothing) {
  for (const std::string_view name : {"PLANT", "STAFF"}) {
    desk.logIn("PLANT", name);
    start(OrderKind::WorkOrder);
    // The buttons look usable to both users, so a missing right shows only in the effect: F5 opens
    // one order for STAFF and none for PLANT. F12 at the end closes the lookup so that start can
    // run again.
    const bool creates = name != "PLANT";
    EXPECT_TRUE(user.canUse("New")) << name;
    EXPECT_TRUE(user.canUse("Export / Import")) << name;
    user.press(Key::F5);
    EXPECT_EQ(opened.size(), creates ? 1 : 0) << name;
    opened.clear();
    if (!creates) {
      user.click("New");
      user.press(Key::F6);
      user.click("Export / Import");
      EXPECT_THAT(opened, IsEmpty());
      EXPECT_THAT(desk.prompts.titles(), IsEmpty());
    }
    user.press(Key::F12);
  }
}

TEST_F(PlantLookupJourney, DefScreensPastEveryKeyIsOpenedWithNoOrder) {
  addOrder(desk.tables(OrderKind::WorkOrder), "200400", "DEMO", "Maple Court");
  ASSERT_TRUE(desk.tables(OrderKind::WorkOrder).headers().commit());
  start(OrderKind::WorkOrder);
  user.press(Key::F2);
  // MZ sorts after Maple Court, the sole job name, so no row is current when F1 is pressed.
  user.type("Job Name", "MZ");
  EXPECT_FALSE(user.the<forms::DataGrid>("orders").currentRow().has_value());
  user.press(Key::F1);
  EXPECT_EQ(user.focused(), "Work Order #");
  EXPECT_EQ(user.text("Work Order #"), "") << "three empty arguments";
  user.press(Key::Escape);
}

TEST_F(PlantLookupJourney, EdtReviewListsThisPlantsOrdersAndGuardsThoseOnHold) {
  const OrderTables held = OrderTables::held(desk.session);
  // Order 1 keeps this plant's code from addOrder, order 2 is moved to another plant and must stay
  // off the list, and order 3 gets the status that guards it.
  addOrder(held, "1", "DEMO", "Maple Court");
  addOrder(held, "2", "DEMO", "Elsewhere").set(fplantcode, "XXX");
  addOrder(held, "3", "DEMO2", "Unpaid").set(fedtstatus, "*IA*-RECEIVED");
  ASSERT_TRUE(held.headers().commit());
  desk.session.work().gviewedt = true;
  start(OrderKind::WorkOrder, LookupStart::SearchWindow);
  EXPECT_THAT(listed(), ElementsAre("3", "1"));
  user.shot("order_search_edt");

  // Enter on order 3 brings the prompt and opens nothing; Ctrl+D and then F5 open it with the
  // authority SUPER, so opened has a single entry.
  user.press(Key::Enter, 2);
  EXPECT_THAT(desk.prompts.titles(), ElementsAre("EDT Holding File"));
  user.press(ctrl('D'));
  user.press(Key::F5);
  EXPECT_THAT(opened, ElementsAre("3 SUPER"));
}

}  // namespace
}  // namespace rvde
