/*
 * Lists the screen pieces that match the chosen date, type, pull rail, colour and mesh, and writes
 * one order from the rows listed. View Screens asks scheduledScreens for the rows and keeps them
 * in listed_, which fills the grid and is later handed to writeAluminiumOrder, so the order starts
 * from the rows the user saw. Changing a choice hides Create PO until the next look. Looking and
 * writing share set_, the tables opened with the form.
 */
#include "purchasing/ui/aluminium_screen_order.h"

#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "purchasing/aluminium_screen_order.h"
#include "purchasing/ui/screen_piece_grid.h"
#include "session/installation.h"
#include "session/session.h"

namespace rvde {
namespace {

using namespace forms;

class AluminiumOrderForm : public Form {
 public:
  explicit AluminiumOrderForm(Session& session)
      : Form(session.caption("Create PO from Parameters")),
        session_(session),
        set_(OrderTables::open(session, OrderKind::WorkOrder)) {
    layOut(Column{
        Across{Fields{{"Scheduled Date", scheduled_},
                      {"Type of Screen", type_},
                      {"Pull Rail / No Pull Rail", pullRail_}},
               Space{16}, Fields{{"Screen Color", colour_}, {"Mesh Type", mesh_}, {"Screen Count:", count_}}},
        Buttons{view_},
        Grow{pieces_},
        Across{prompt_, create_, Grow{exportNote_}},
        Buttons{quit_},
    });
    setUpChoices();
    view_.named("View Screens").onRun([this] { viewScreens(); });
    create_.named("Create PO").primary().onRun([this] { createOrder(); });
    quit_.cancels().onRun([this] { close(); });
    withoutControlBox();
    staysOnTop();
    count_.named("Screen Count").readOnly().width(6).align(Align::Right).setText("0");
    exportNote_.setText("The PO file goes to the screens purchase order folder of the production drive.");
    showScreenPieces(pieces_, session.installation().programPicture("images\\ok.png"));
    pieces_.named("screens").onActivate([this] { showDetails(); });
    // Comes last so that the form opens with the prompt, the button and the note hidden, whatever
    // was set on them above.
    withdrawOrder();
  }

 private:
  void setUpChoices() {
    scheduled_.named("Scheduled Date").onChange([this] { withdrawOrder(); });
    type_.named("Type of Screen").choices({"", "Window Screens", "Patio Door Screens"});
    pullRail_.named("Pull Rail").choices({"", "Pull Rail", "No Pull Rail"});
    colour_.named("Screen Color").choices({"", "BLACK CARBON", "BLACK", "WHITE", "ADOBE", "BRONZE"});
    mesh_.named("Mesh Type").choices({"", "RUDUD IVOV", "CHARCOAL FIBER"});
    // These four lists withdraw the order just as the date does; a list left out here could change
    // while Create PO still offered the rows found under its old value.
    for (DropDown* list : {&type_, &pullRail_, &colour_, &mesh_})
      list->width(20).onChange([this] { withdrawOrder(); });
  }

  /// A changed choice needs a new look before an order can be written.
  void withdrawOrder() {
    // listed_ keeps the rows of the last look, so hiding the button is what holds them back from
    // an order once the choices have changed.
    prompt_.visible(false);
    create_.visible(false);
    exportNote_.visible(false);
    count_.setText("0");
  }

  void viewScreens() {
    // A list left blank goes over as empty text. listed_ is filled first, because the grid and the
    // count both take from it.
    listed_ = scheduledScreens(
        set_, {scheduled_.date(), type_.text(), pullRail_.text(), colour_.text(), mesh_.text()});
    pieces_.setRows(listed_);
    count_.setText(std::to_string(listed_.size()));
    prompt_.visible(true);
    create_.visible(true);
    exportNote_.visible(true);
  }

  void showDetails() {
    // Without a current row there is nothing to describe, and no message appears.
    if (const std::optional<Row> piece = pieces_.currentRow())
      session_.prompts().tell("Screen Details", screenPieceDetails(*piece), Icon::None);
  }

  void createOrder() {
    const AluminiumOrder order = writeAluminiumOrder(set_, listed_);
    // No files means that the order failed and the problem says why. Files together with a problem
    // still count as created, but the problem is added to the message under a warning icon.
    if (order.run.files.empty()) {
      session_.prompts().tell(" Sorry", "The PO file could not be created.\r\r" + order.run.problem,
                              Icon::Stop);
      return;
    }
    std::string text = "PO File " + order.shownName + " created successfully!";
    if (!order.run.problem.empty()) text += "\r\r" + order.run.problem;
    session_.prompts().tell(session_.caption("Screen PO"), text,
                            order.run.problem.empty() ? Icon::None : Icon::Warning);
  }

  Session& session_;
  const OrderTables set_;
  std::vector<Row> listed_;
  DateBox scheduled_;
  DropDown type_;
  DropDown pullRail_;
  DropDown colour_;
  DropDown mesh_;
  Button view_{"View Screens"};
  TextBox count_;
  DataGrid pieces_;
  Label prompt_{"Create PO for below Screens?"};
  Button create_{"Create PO"};
  Label exportNote_;
  Button quit_{"Quit"};
};

}  // namespace

void createscreenpo(Session& session) {
  AluminiumOrderForm(session).run();
}

}  // namespace rvde
