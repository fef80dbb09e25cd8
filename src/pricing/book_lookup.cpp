/*
 * Turns a unit into the book row that prices it. The working copy's model is first reduced to the
 * one the books list; a book is then chosen from the unit's package or the model's master row, and
 * RowSearch tries a standard picture, a stock door, the book's first row and last a search by
 * size. The reduction must come first, because RowSearch takes its copy of the model number when
 * it is built. Failures raise an alert where one applies and leave by NoPrice, while the door
 * search also writes to the run's price and screen flag.
 */
#include "pricing/book_lookup.h"

#include "geometry/size_notation.h"
#include "platform/base/format.h"
#include "platform/base/number_text.h"
#include "pricing/option_codes.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "schema/price_book.h"
#include "session/one_time_alerts.h"

namespace rvde::pricing {
namespace {

// Book names stand in lower case, because bookNameOf lowers the master row's name before
// comparing.
constexpr std::string_view kMainBook = "kxmprmcn";
constexpr std::string_view kUBraceBook = "p1mprmcn";
constexpr std::string_view kSolarBook = "s1mprmcn";

/// A door's stock size is its rough opening, which is this much larger than its frame.
constexpr Decimal kDoorClearance = 0.50;
constexpr Decimal kNearestStockDoorCharge = 90.00;

constexpr std::string_view kOutsideRequirements =
    "The width and height combination for this window are outside\r"
    "of the current manufacturing requirements.\r\r";

// A product line not named here falls to 3010, so a new series with another one-lite model needs
// its own case.
std::string oneLiteModelOf(std::string_view productLine) {
  if (productLine == "TEVR2") return "2010";
  if (productLine == "TEVR4") return "4010";
  return productLine == "QARN1" ? "1010" : "3010";
}

/// Answers the unit's own model when it now prices as a plainer one.
std::string reduceToBaseModel(WorkingUnit& unit, const Row& model) {
  // Copied before the branches below overwrite the working copy, since the answer is the model as
  // it came in.
  const std::string own = unit[fmodelno];
  const int kind = unit[fwindows];
  // Characters two to four decide: 3020 gives 020, which is listed, so with a kind outside 3 to 5
  // it becomes its line's one-lite model, 1010 on QARN1.
  const bool severalLites =
      occursIn(middle(trim(own), 2, 3), "020 030 040 050 320 330 340 350 420 430 440 450") &&
      (kind < 3 || kind > 5);

  if (isSpecialShape(model)) {
    unit.copy.set(fmodelno, left(own, 4));
  } else if (severalLites) {
    unit.copy.set(fmodelno, oneLiteModelOf(unit[fline]));
  } else if (trim(own) == "2121E") {
    unit.copy.set(fmodelno, "2121");
  }

  // Under a transom, the door is priced by its own height.
  if (isDoorModel(model[kxwin::fmodelno]) && charAt(unit[fmodelno], 5) == 'T') {
    // Type 2 makes roughOpening work from the frame sizes, so the height set next, plus the
    // clearance, is what the stock rows are compared with. Under type 1 it would read fversize and
    // miss this height.
    unit.copy.set(fmeasurety, "2");
    unit.copy.set(fvermfsize, unit[fspcsize]);
  }
  // A 2121E, or a door under a transom, is not answered on that account alone, though its working
  // copy has changed.
  return isSpecialShape(model) || severalLites ? own : "";
}

/// Empty unless the unit has a package with a book of its own.
std::string_view packageBookOf(const WorkingUnit& unit) {
  // A package name counts only while the package flag is set.
  if (!unit[fppackage]) return {};
  if (codeIn(unit[fpackname], "P1N XV4")) return kUBraceBook;
  return codeIn(unit[fpackname], "SS1") ? kSolarBook : std::string_view();
}

// A package's book goes before the one the model names. Names that merely begin with the main
// book's are folded into it, so KXMPRMCN2 would give kxmprmcn. An empty answer means that the
// model names no book.
std::string bookNameOf(const WorkingUnit& unit, const Row& model) {
  if (const std::string_view package = packageBookOf(unit); !package.empty()) return std::string(package);
  const std::string named = lower(trim(model[kxwin::fpricetabl]));
  return beginsWith(named, kMainBook) ? std::string(kMainBook) : named;
}

/// The searches for one unit's row, in the order in which they are tried.
class RowSearch {
 public:
  RowSearch(WorkingUnit& unit, const Row& model) : unit_(unit), run_(unit.run), model_(model) {}

  // The standard picture is sought first so that a stock door can replace it and still carry its
  // mark. The named book is opened only when neither gives a row.
  BookEntry find(const std::string& bookName) {
    std::optional<BookEntry> entry = standardPicture();
    // Cleared for each unit, because stockDoor sets it only when no stock row matches the opening
    // exactly; otherwise the last unit's value would linger.
    run_.doorScreenFlag = false;
    if (isPricedAsDoor(unit_, model_[kxwin::fmodelno]) && model_[kxwin::forientn] != "G") {
      entry = stockDoorOver(std::move(entry));
    }
    // firstRowIn throws when it finds nothing, so the entry is filled from here on and can be
    // dereferenced.
    if (!entry) entry = firstRowIn(run_.session.reference(bookName));
    if (!isSpecialOrderModel(number_)) searchSize(*entry);
    return *entry;
  }

 private:
  // The size must match the net frame exactly; a near miss answers nothing, and the unit goes on
  // to the later searches.
  std::optional<BookEntry> standardPicture() const {
    if (unit_[forientn] != "P" || !unit_[fgltmprd1] || !unit_[fincbatch]) return {};
    if (containsAnyCase(number_, "IGU")) return {};
    const Table& book = run_.session.reference(pricebook::kxmprstd);
    const BookPlace row = PriceGrid(book, number_).exact(unit_.netFrame());
    if (!row) return {};
    return BookEntry{.model = model_, .book = &book, .prices = *row, .standardPicture = true};
  }

  /// A stock door is priced from its stock row, and a tempered picture that is one keeps that as well.
  std::optional<BookEntry> stockDoorOver(std::optional<BookEntry> standard) {
    std::optional<BookEntry> door = stockDoor();
    if (door) {
      door->standardPicture = standard.has_value();
      return door;
    }
    // Mends: a door of no stock make-up would have its standard tempered-picture row closed under it and be
    // priced from no row at all; it keeps that row.
    return standard;
  }

  std::optional<BookEntry> stockDoor() {
    // The package's book is used only when the line's own model is a door, whatever the unit's
    // model is; otherwise the main book serves.
    const std::string_view package = isDoorModel(run_.line[fmodelno]) ? packageBookOf(unit_) : "";
    const Table& book = run_.session.reference(package.empty() ? kMainBook : package);
    const PriceGrid grid(book, number_);
    const std::optional<Size> opening = roughOpening();
    // The entry keeps the address of the session's table, so that table must outlive the entry.
    const auto stockEntry = [&](const Row& row, std::string method) {
      return BookEntry{.model = model_, .book = &book, .prices = row, .method = method, .stockDoor = true};
    };

    if (const BookPlace row = opening ? grid.exact(*opening) : BookPlace()) {
      // A listed opening with other panels ends the search here, before the screen flag, the
      // nearest stock door and the advice are reached.
      if (!isStockConfiguration()) return {};
      return stockEntry(*row, widthThenHeightText(*row));
    }

    run_.doorScreenFlag = unit_[fscreen] != "N";
    if (opening && run_.terms.nearestStockDoor && hasPanels(2, "2")) {
      if (const BookPlace row = grid.nearest(*opening)) {
        // Goes straight onto the run's price, so running this search twice for one unit would add
        // 90.00 twice.
        run_.price += kNearestStockDoorCharge;
        return stockEntry(*row, "");
      }
    }
    adviseOfNonStockDoor();
    return {};
  }

  // A frame of 59.50 measured by type 2 gives an opening of 60.00. Any other type than 1 or 2
  // gives none, and then neither the exact nor the nearest row is sought.
  std::optional<Size> roughOpening() const {
    const std::string measured = unit_[fmeasurety];
    if (measured == "1") return Size{kes1a(unit_[fhorsize]), kes1a(unit_[fversize])};
    if (measured == "2") return Size{unit_[fhormfsize] + kDoorClearance, unit_[fvermfsize] + kDoorClearance};
    return {};
  }

  bool hasPanels(int count, std::string_view opening) const {
    return unit_[fglass] == count && unit_[fopening] == opening;
  }

  bool isStockConfiguration() const {
    return hasPanels(2, "2") || hasPanels(3, "3") || hasPanels(4, "2") ||
           (unit_[fglass] == 9 && run_.line[ftbar] && isTransomDoorModel(number_));
  }

  /// Shown in a quiet pricing too.
  void adviseOfNonStockDoor() const {
    // The flag is only read here, not lowered, so each further non-stock door brings the advice
    // while it is set.
    if (!run_.order.alerts().gfirstpricingalert || beginsWith(number_, "6")) return;
    run_.session.prompts().tell(
        "Non-Stock Patio Door",
        "Non-stocked patio door configurations are subject to a \"non-stock\" surcharge. Available stock "
        "patio doors have Low-e 366 with Neat glass, or door size 60610 with either Low-e 270 no Neat or "
        "Low-e 366 with Neat.");
  }

  // With fseek the start is the first row whose model begins with the trimmed number. Without it
  // the model is not compared, and the start is the first row in pricing order.
  BookEntry firstRowIn(const Table& book) const {
    const BookPlace row = model_[kxwin::fseek] ? book.findBeginning(pricebook::PRICING, trim(number_))
                                               : book.rows(pricebook::PRICING).first();
    if (!row) failForModel();
    return {.model = model_, .book = &book, .prices = *row};
  }

  void searchSize(BookEntry& entry) const {
    const PriceGrid grid(*entry.book, number_);
    // These rows were already chosen by size, so the model's break flags must not move them.
    const bool settled = entry.standardPicture || entry.stockDoor;
    const bool bySize = model_[kxwin::fwh_break] && !settled;
    const int kind = unit_[fwindows];

    // A model with both kinds of break is searched by united inches only.
    if (model_[kxwin::flui_break] && !settled) {
      entry.prices = grid.byBreakpoint(entry.prices, unit_[fui]);
    } else if (bySize && kind >= 2 && kind <= 8) {
      // Kinds 2 to 8 get this one attempt, height before width, with no turned or united-inch
      // search after it.
      const BookPlace row = grid.byHeightThenWidth(entry.prices, unit_.netFrame());
      if (!row) failForBaySize();
      entry.prices = *row;
    } else if (bySize || codeIn(number_, "170 270 470")) {
      searchWidthAndHeight(grid, entry);
    }
  }

  // Tries the frame as it stands, then turned, then by united inches, and stops at the first fit.
  // The method text records which one served.
  void searchWidthAndHeight(const PriceGrid& grid, BookEntry& entry) const {
    const Size size = unit_.netFrame();
    // The first search starts from entry.prices, so it is overwritten only once a row has been
    // accepted.
    const auto take = [&](const Row& row, std::string method) {
      entry.prices = row;
      entry.method = std::move(method);
      entry.foundBySize = true;
    };

    const auto [reached, column] = grid.byWidthThenHeight(entry.prices, size);
    // Mends: a unit that ran past its own rows into those of a 6800 door would be priced at a patio door's
    // row. A 6800 door takes no price from its row, so for one of them any row of the series will do.
    const bool any6800Row = is6800Door(number_) && reached && is6800Door((*reached)[pricebook::fmodelno]);
    // The row is tested against the column width that the search settled on, together with the
    // unit's own height.
    if (any6800Row || grid.covers(reached, {column, size.height})) {
      return take(*reached, widthThenHeightText(*reached));
    }
    if (const BookPlace row = turnedRow(grid, reached)) return take(*row, heightThenWidthText(*row));
    if (const BookPlace row = grid.byUnitedInches(size)) return take(*row, unitedInchText(*row));
    failForSize();
  }

  BookPlace turnedRow(const PriceGrid& grid, BookPlace start) const {
    // A bay or mull class is one of these in any case, and so is a part of one: "BAY" and "mull" too.
    if (codeIn(model_[kxwin::fclass], "ABAY DBAY SBAY AMULL DMULL SMULL RMULL")) return {};
    // With fseek the turned search starts again at the grid's first row, since the first search
    // may have moved past rows that fit. Other models go on from the row it reached.
    if (model_[kxwin::fseek]) {
      start = grid.first();
      if (!start) failForModel();
    }
    // A frame of 60 by 36 is looked up as 36 by 60.
    const Size turned = unit_.netFrame().turned();
    const BookPlace row = grid.byWidthThenHeight(start, turned).place;
    // The search may stop at a row that is too small, so its row counts only if it covers the
    // turned size.
    return grid.covers(row, turned) ? row : BookPlace();
  }

  static std::string sizesText(Decimal first, Decimal second) {
    return fmt::format(" ( {} by {} )", first.text(4), second.text(4));
  }

  // Each side is rounded to four places before multiplying, and the net frame is not used: 72 by
  // 80 inches is 5760 square inches, or 40 square feet.
  std::string squareFootText() const {
    const Decimal area = round(kes1a(unit_[fhorsize]), 4) * round(kes1a(unit_[fversize]), 4);
    return fmt::format(" ( Used  {} SF for per SF price basis )", (area / kSquareInchesInFoot).text(4));
  }

  std::string widthThenHeightText(const Row& row) const {
    if (is6800Door(number_)) return squareFootText();
    return " ( Used Width then Height )" + sizesText(row[pricebook::fwidth], row[pricebook::fheight]);
  }

  std::string heightThenWidthText(const Row& row) const {
    if (is6800Door(number_)) return squareFootText();
    return " ( Used Height then Width )" + sizesText(row[pricebook::fheight], row[pricebook::fwidth]);
  }

  std::string unitedInchText(const Row& row) const {
    const auto [width, height] = unit_.netFrame();
    return fmt::format(" ( Used United Inch {} + {} = {} ){}", width.text(4), height.text(4),
                       trimmedStr(width + height, 4),
                       sizesText(row[pricebook::fwidth], row[pricebook::fheight]));
  }

  [[noreturn]] void failForModel() const {
    reportModelNotInBook(run_);
    throw NoPrice();
  }

  // Has an alert flag apart from failForSize's, so showing one message does not silence the other.
  [[noreturn]] void failForBaySize() const {
    run_.alertOnce(run_.order.alerts().gbaybowunderoversized, "Size Check",
                   std::string(kOutsideRequirements) +
                       "This window will be added to this Work Order, however you\r"
                       "must contact The Quellmont Window Company for a solution\r"
                       "and pricing.\r");
    throw NoPrice();
  }

  [[noreturn]] void failForSize() const {
    // Models beginning with 6832 or 6843 still end without a price, but no message is shown.
    if (!beginsWithOneOf(number_, {"6832", "6843"})) {
      run_.alertOnce(run_.order.alerts().gfailednormalpricecheck, "Size Check",
                     std::string(kOutsideRequirements) +
                         "This window will be added to this Work Order, however the\r"
                         "pricing and ability to build must be validated by \r"
                         "The Quellmont Window Company.\r\r");
    }
    throw NoPrice();
  }

  // The search holds references only, so it must not outlive the unit, its run or the model row.
  WorkingUnit& unit_;
  PricingRun& run_;
  const Row& model_;
  // Must stay declared after unit_, since members are initialised in the order of their
  // declaration and this one reads it.
  const std::string number_ = unit_[fmodelno];
};

}  // namespace

std::optional<BookEntry> findInBooks(WorkingUnit& unit) {
  PricingRun& run = unit.run;
  const std::optional<Row> model = run.findModel(unit[fmodelno]);
  if (!model) {
    run.alertOnce(run.order.alerts().gnotinpricebook, " Sorry!",
                  fmt::format("Model {} is not listed in the Window Master File!", trim(unit[fmodelno])),
                  Icon::Warning);
    throw NoPrice();
  }

  // The master row was found under the unreduced number and is kept, so class, orientation and
  // break flags come from the unit's own model while the rows are sought under the reduced one.
  const std::string ownModel = reduceToBaseModel(unit, *model);
  const std::string bookName = bookNameOf(unit, *model);
  // Tested before any search, so such a model leaves no charge or screen flag behind, though its
  // working copy may already be reduced.
  if (bookName.empty()) return {};

  BookEntry entry = RowSearch(unit, *model).find(bookName);
  entry.ownModel = ownModel;
  entry.fromPackageBook = !packageBookOf(unit).empty();
  return entry;
}

bool isPricedAsDoor(const WorkingUnit& unit, std::string_view model) {
  const int kind = unit[fwindows];
  return kind == kPatioDoor || (kind == kCombination && unit.run.line[ftbar] && isTransomDoorModel(model));
}

bool isSpecialOrderModel(std::string_view model) {
  return codeIn(model, "0SO 1SO 2SO 4SO");
}

bool isSpecialShape(const Row& model) {
  return beginsWith(trim(model[kxwin::fclass]), "SPECIAL");
}

// Shares its alert with the missing master row in findInBooks, so whichever comes first silences
// the other until the alert is armed again.
void reportModelNotInBook(PricingRun& run) {
  run.alertOnce(run.order.alerts().gnotinpricebook, " Sorry!",
                "This model is not listed in the price book!\r\r"
                "Please contact The Quellmont Window Company\rfor availability and pricing.\r\r",
                Icon::Warning);
}

}  // namespace rvde::pricing
