/*
 * Offers the stock rough openings that the price books hold for a line's model and package, and
 * returns the one picked. The model, package and order header decide which book is read and
 * whether whole or fractional widths are kept. The form opens with the line's present size
 * selected, and its current row is read only after the user has accepted. Closing it otherwise
 * gives no size.
 */
#include "line_form/stock_door_sizes.h"

#include "geometry/size_notation.h"
#include "line_form/entry_fields.h"
#include "platform/base/text.h"
#include "platform/forms/desktop.h"
#include "platform/forms/forms.h"
#include "schema/order_fields.h"
#include "schema/price_book.h"
#include "session/installation.h"
#include "session/open_order.h"

namespace rvde {
namespace {

using namespace forms;

// Compared with the whole trimmed model, both for the rows and for the wording, so that the two
// agree.
constexpr std::string_view kStockGlassPicture = "3310T";

/// The books tell the two door constructions apart by whether a width is a whole number of inches.
enum class Widths { All, Whole, Fractional };

std::vector<Row> rowsOf(const OpenOrder& order, const TableDefinition& book, std::string_view model,
                        Widths widths) {
  const Rows rows =
      order.session().reference(book).rowsBeginning(pricebook::PRICING, pricebook::fmodelno.padded(model));
  if (widths == Widths::All) return rows.toVector();
  return rows
      .where([widths](const Row& row) {
        // Both sides are yes-or-no answers: a width of 72 is kept for Whole, and 71.5 for
        // Fractional. Heights play no part.
        return (fraction(row[pricebook::fwidth]) == 0) == (widths == Widths::Whole);
      })
      .toVector();
}

// The order of the tests matters. The stock picture window comes first because it is looked up by
// its full model, and the packages come before the "68" test, so a 68 door in package SS1 is read
// from the SS1 book and filtered by construction.
std::vector<Row> stockSizesOf(const OpenOrder& order, const Row& line) {
  const std::string model = trim(line[fmodelno]);
  // Doors are looked up by their first four characters, so whatever follows in the model does not
  // affect the sizes offered.
  const std::string door = left(model, 4);
  const Widths byConstruction = order.header()[fusemodsub] ? Widths::Whole : Widths::Fractional;
  if (model == kStockGlassPicture) return rowsOf(order, pricebook::kxmprmcn, model, Widths::All);
  if (beginsWith(line[fpackname], "SS1")) return rowsOf(order, pricebook::s1mprmcn, door, byConstruction);
  if (beginsWith(line[fpackname], "P1N")) return rowsOf(order, pricebook::p1mprmcn, door, Widths::Whole);
  if (beginsWith(model, "68")) return rowsOf(order, pricebook::kxmprmcn, door, Widths::All);
  // The three characters after the first decide: a 3831 follows the order's construction, while a
  // door not listed here gets whole widths only.
  const bool wideDoor = sameAsOneOf(charsAt(model, 2, 3), {"831", "832", "842", "843"});
  return rowsOf(order, pricebook::kxmprmcn, door, wideDoor ? byConstruction : Widths::Whole);
}

struct Wording {
  std::string caption;
  std::string heading;
  std::string note;
};

Wording wordingFor(const Row& line) {
  if (trim(line[fmodelno]) == kStockGlassPicture) {
    return {"Picture Window Stock Rough Opening Sizes", "All sizes are \"Rough Opening\" sizes",
            "All sizes below allow for the use of Stock Glass. Tempered Glass is shown in Blue. For other "
            "sizes using non-stocked glass, use Model 3310 instead."};
  }
  return {"Patio Door Stock Rough Openning Sizes", "All sizes are rough openning sizes",
          "For doors with transoms, select the required rough opening width only. The overall rough opening "
          "height and door/transom heights can be determined in the detail window."};
}

class StockSizeForm : public Form {
 public:
  StockSizeForm(const Installation& installation, const Wording& wording, const std::vector<Row>& rows,
                StockDoorSize current)
      : Form(wording.caption) {
    layOut(Column{
        Heading{wording.heading},
        Hint{wording.note},
        sizes_,
        Hint{"Select Size, then press [Enter] or Double-Click\rPress [Esc] or click the close box to exit."},
    });
    setSize(420);
    closeOnEscape();
    staysOnTop();
    withIcon(installation.programPicture("picsandlogos\\qmtwico.ico"));
    // Enter or a double-click accepts the form, which is what makes run() report a pick.
    sizes_.named("sizes").lines(12).scrollBars(ScrollBars::None).onActivate([this] { accept(); });
    sizes_.columns({{.heading = "Width", .field = pricebook::fwidth},
                    {.heading = "Height", .field = pricebook::fheight}});
    // The fifth character of the book's model marks tempered glass, as in 3310T, and the colour
    // matches what the note for picture windows promises.
    sizes_.rowColours([](const Row& row) {
      const bool tempered = charAt(row[pricebook::fmodelno], 5) == 'T';
      return tempered ? CellColours{Colour{0, 0, 255}} : CellColours{};
    });
    sizes_.setRows(rows);
    // Runs after setRows(), as a row can be made current only once the grid has it. Both
    // dimensions must match exactly. If none does, no row is selected here, and if several do, the
    // last one stays current.
    for (const Row& row : rows) {
      if (row[pricebook::fwidth] == current.width && row[pricebook::fheight] == current.height)
        sizes_.setCurrentRow(row);
    }
  }

  // Empty where the grid has no current row, so an accepted form can still give no size.
  std::optional<StockDoorSize> picked() const {
    const std::optional<Row> row = sizes_.currentRow();
    if (!row) return std::nullopt;
    return StockDoorSize{(*row)[pricebook::fwidth], (*row)[pricebook::fheight]};
  }

 private:
  DataGrid sizes_;
};

/// The detail window's Sz button, whether the user clicked it or the size check pressed it. None where the
/// detail window is not in front.
const Control* stockSizesButton() {
  // Looks only in the front window, so it must be called before the size form is run and takes
  // that place.
  Form* window = Desktop::current().front();
  if (window == nullptr) return nullptr;
  for (const Control* control : window->body().family()) {
    if (control->name() == kStockSizesName) return control;
  }
  return nullptr;
}

/// The sizes open at the button's lower edge.
constexpr int kUnderTheButton = 25;

}  // namespace

std::optional<StockDoorSize> comstockdoorsizes(const OpenOrder& order, const Row& line) {
  // The line's sizes pass through kes1a() first, so that they can be compared with the decimal
  // widths and heights in the book.
  StockSizeForm form(order.session().installation(), wordingFor(line), stockSizesOf(order, line),
                     {kes1a(line[fhorsize]), kes1a(line[fversize])});
  // Without the button the form is simply not placed, and the sizes can still be picked.
  if (const Control* button = stockSizesButton()) form.placeAt(*button, kUnderTheButton);
  return form.run() ? form.picked() : std::nullopt;
}

}  // namespace rvde
