// Every control and arrangement on one screen, to be looked at in build/shots.

#include <gmock/gmock.h>

#include <random>

#include "platform/tables/table.h"
#include "support/screen_reading.h"
#include "support/user.h"

namespace rvde {
namespace {

using namespace forms;

// Builds one form that holds many kinds of control, filled with fixed sample data, and uses it in
// two ways. One test walks through it and saves pictures to be judged by eye; the other throws 600
// random keys and clicks at it and passes if the form survives. The field constants tie the sample
// rows to the grid: a column's field has to be in the layout that the rows are made from.
constexpr TextField kModel{"model", 8};
constexpr TextField kPlace{"place", 20};
constexpr TextField kColour{"colour", 2};
constexpr IntegerField kCount{"count", 3};
constexpr NumberField kPrice{"price", 9, 2};
constexpr LogicalField kScreen{"screen"};

std::vector<Row> someLines() {
  const Layout layout{kModel, kPlace, kColour, kCount, kPrice, kScreen};
  std::vector<Row> lines;
  for (const char* place : {"Kitchen", "Dining room", "Hall", "Master bedroom", "Bath", "Garage", "Study"}) {
    Row& line = lines.emplace_back(layout);
    // Read after the new row is in, so it counts from 1. The third row gets model 3130, colour AL,
    // count 3 % 4 + 1 = 4, price 862.35 and a screen.
    const int number = static_cast<int>(lines.size());
    line.set(kModel, std::to_string(3100 + 10 * number));
    line.set(kPlace, place);
    line.set(kColour, number % 3 ? "WH" : "AL");
    line.set(kCount, number % 4 + 1);
    line.set(kPrice, Decimal(287.45) * number);
    line.set(kScreen, number % 2 == 1);
  }
  return lines;
}

class Gallery : public Form {
 public:
  // The form is the base class, so it exists before the controls declared below and outlives them.
  // The boxes and lists are filled first, and the layout then places them.
  Gallery() : Form("Gallery of Controls", Placement::Screen) {
    fillBoxes();
    fillLists();
    layOut(Column{
        Across{Captioned{"Model", model_}, Captioned{"Colour", colour_}, Captioned{"Quantity", count_},
               Captioned{"Location", place_}, find_, Space{}},
        Across{Width{420, pages_},
               Column{Group{"Customer", Fields{{"Name:", name_},
                                               {"Phone:", phone_},
                                               {"City, State:", Across{city_, state_}},
                                               {"Pass Code:", code_},
                                               {"Required:", required_},
                                               {"Ship to Dealer:", ship_},
                                               {"Entered by:", clerk_},
                                               {"Net Price:", price_},
                                               {"Sizes in:", notation_},
                                               {"", taxable_}}},
                      canvas_},
               Column{list_,
                      Group{"Notes", Column{notes_, Hint{"Notes print at the foot of the quote."}, bar_}}}},
        grid_,
        Buttons{save_, print_, delete_, quit_},
    });
  }

 private:
  void fillBoxes() {
    model_.upperCase().width(8).setText("3110");
    colour_.setRows({{"White", "WH"}, {"Almond", "AL"}, {"Bronze", "BR"}}).shownColumns(2).setIndex(0);
    count_.digits(3).spinner().setNumber(2);
    place_.width(24).placeholder("Room or opening");
    name_.setText("Harbour View Glazing");
    phone_.mask("(999) 999-9999").setText("(555) 010-2288");
    city_.setText("Port Ellery");
    state_.width(2).setText("WA");
    code_.password().setText("secret");
    required_.setDate({2026, 3, 14});
    clerk_.readOnly().setText("MORGAN");
    price_.grouped().enabled(false).setNumber(1284.5);
    notation_.across();
    taxable_.setChecked(true);
    notes_.lines(3).setText("Call before delivery.\rThe gate is on the north side.");
    bar_.setProgress(2, 3);
    save_.key(Key::F5).accessKey('S').primary();
    delete_.enabled(false);
    canvas_.setDrawing(
        {{-4, -4},
         {52, 40},
         kWhite,
         {shapes::Rectangle{{0, 0}, {48, 36}, {kBlack, 3}}, shapes::Line{{24, 0}, {24, 36}, {kBlack, 2}}}});
  }

  void fillLists() {
    for (int prompt = 1; prompt <= 30; ++prompt) {
      DropDown& list = options_.make<DropDown>().choices({"No", "Yes"});
      // Odd prompts show Yes and even ones No, so both answers can be seen, and prompt 3 shows how
      // a disabled list looks.
      list.enabled(prompt != 3).setIndex(prompt % 2);
      options_.addField(options_.make<Label>("Option " + std::to_string(prompt)).link(prompt < 3), list);
    }
    pages_.addPage("[F3]  Options", Scroll{options_});
    pages_.addPage("(1) Slider", Splitter{Group{"", "Left"}, Group{"", "Right"}});
    list_.columns({{"Ln#", 3, Align::Right}, {"Model", 6}, {"Mfg Size or Desc"}, {"Qty", 3, Align::Right}});
    list_.onMove([](int, int) { return true; });
    list_.setRows({{"1", "3110", "47 1/2 x 35 1/2", "2"}, {"2", "3210", "23 1/2 x 59 1/2", "1"}});
    list_.setIndex(0);
    // The tests click cells by this name. The colour column offers words for the codes WH and AL,
    // the same two that someLines writes, and the button column has no field behind it.
    grid_.named("Lines").lines(5).columns({
        {.heading = "Model", .field = kModel},
        {.heading = "Location", .field = kPlace, .editable = true},
        {.heading = "Colour",
         .field = kColour,
         .editable = true,
         .choices = {{"White", "WH"}, {"Almond", "AL"}}},
        {.heading = "Qty", .field = kCount, .editable = true},
        {.heading = "Sell $", .field = kPrice, .editable = true},
        {.heading = "Screen", .field = kScreen, .editable = true},
        {.kind = CellKind::Button, .caption = "Reset"},
    });
    grid_.setRows(someLines());
    // Column 0 is Model, and someLines makes its numbers rise from 3110 to 3170, so the mark
    // agrees with the rows.
    grid_.markSorted(0);
  }

  TextBox model_, place_, name_, phone_, city_, state_, code_, clerk_;
  DropDown colour_;
  NumberBox count_;
  NumberBox price_{2};
  DateBox required_;
  YesNoBox ship_;
  RadioGroup notation_{"Fractions", "Decimals", "Sixteenths"};
  CheckBox taxable_{"Charge sales tax"};
  MemoBox notes_;
  ProgressBar bar_;
  Canvas canvas_;
  Tabs pages_;
  Panel options_;
  ListBox list_;
  DataGrid grid_;
  Button find_{"[F2] Find"}, save_{"Save"}, print_{"[F6]  Print"}, delete_{"[F11]  Delete"},
      quit_{"[F12]  Quit"};
};

TEST(Gallery, ShowsEveryControlUnclipped) {
  User user;
  Gallery gallery;
  // Shows a notice and then a question. The question is still open when the key press returns, so
  // it can be pictured before it is answered.
  gallery.key(Key::F1, [&] {
    user.prompts().notice("Opening database files . . .");
    user.prompts().confirm("Convert Models",
                           "Convert this model 3110 to new model 1110?\r\rIts prices will change.");
  });
  user.open(gallery);
  user.shot("gallery");
  user.clickCell("Lines", 1, "Sell $");
  user.type("99");
  user.shot("gallery_cell");
  user.click("Colour");
  user.shot("gallery_list");
  user.press(Key::F1);
  user.shot("gallery_message");
  user.answer("Convert Models", Answer::No);
}

TEST(Gallery, WithstandsRandomHands) {
  User user;
  Gallery gallery;
  user.open(gallery);
  // The fixed seed lets the same build repeat a failing run. The plain remainder below avoids the
  // library distributions, whose results differ between standard libraries.
  std::mt19937 random(7);
  // Gives 0 to count - 1. The count must not be 0, so at least one control has to be in view at
  // each step.
  const auto below = [&](size_t count) { return static_cast<int>(random() % count); };
  const std::string_view characters = "aA09-./ \"\xE9";
  for (int step = 0; step < 600; ++step) {
    // Asked again at each step, because a step may turn a page and so change what is in view.
    const std::vector<Control*> controls = controlsInView(gallery);
    // Adding 1 skips the value 0 and takes in Key::Right itself.
    const KeyStroke key = static_cast<Key>(1 + below(static_cast<size_t>(Key::Right)));
    // The actions hold this step's key and controls by reference, so the chosen one has to run
    // before the step ends. Rows 0 to 6 are the seven from someLines, two more than the grid's
    // five lines.
    const Action moves[] = {
        [&] { user.press(key); },
        [&] { user.press(below(2) ? ctrl(key) : shift(key)); },
        [&] { user.press(characters[below(characters.size())]); },
        [&] { user.click(*controls[below(controls.size())], static_cast<Click>(below(4))); },
        [&] { user.clickCell("Lines", below(7), below(2) ? "Colour" : "Qty", static_cast<Click>(below(4))); },
    };
    moves[below(std::size(moves))]();
  }
}

}  // namespace
}  // namespace rvde
