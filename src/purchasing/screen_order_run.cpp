/*
 * Orders the screens of one work order or one batch key: it walks the lines or batch rows, gathers
 * one row for each screen to be made, and sorts the rows into an installed, a boxed and a
 * patio-door file. Both walks set the bin in hand and the item text before they reach
 * orderScreens, because rowOf reads them from the object. Nothing is marked during the walk. Only
 * when all three files stand are the pieces named and the units marked, so a failed file leaves
 * the units free to be ordered again.
 */
#include "purchasing/screen_order_run.h"

#include <algorithm>
#include <array>
#include <set>

#include "costing/stock_screens.h"
#include "geometry/screen_sizes.h"
#include "platform/base/text.h"
#include "purchasing/batch_walk.h"
#include "purchasing/screen_order_fields.h"
#include "schema/kxwds.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "schema/production.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/session.h"

namespace rvde {
namespace {

// The order must follow the enum's values, since rows_ is indexed by them and nameThePieces pairs
// rows_ with the files by position. The first entry is also the file the form shows.
constexpr std::array kFiles{ScreenFile::Installed, ScreenFile::Boxed, ScreenFile::PatioDoor};

/// A row of one file from "JobName" on; the order number and line number are the file's.
struct ScreenRow {
  std::vector<std::string> fields;
  // Kept beside the fields so that nameThePieces can find the unit's pieces after the order number
  // is known.
  std::string unitSerial;
};

/// Where the unit in hand stands in production.
struct BatchPlace {
  Date day;
  int batch = 0;
  int bin = 0;
  /// Bins of its batch row after the one in hand.
  int binsLeft = 0;
};

BatchPlace placeOf(const Row& batchRow) {
  // The row's own bin is already in hand, hence one less: a row of 3 from bin 27 leaves 2, for
  // bins 28 and 29.
  return {batchRow[kxbat::fbatchdate], batchRow[kxbat::fbatchno], batchRow[kxbat::fbinno],
          batchRow[kxbat::fbatched] - 1};
}

bool noneOutside(std::string_view code) {
  return isBlank(code) || code == "NN" || code == "NO" || code == "--";
}

/// The units that the stock list may hold in place of a screen made to size.
bool mayBeStock(const Row& unit) {
  const std::string finish = unit[faccy];
  // The finish is cut by position before it is trimmed, so "  BR" has no outside and "BR" inside.
  const std::string outside = trim(finish.substr(0, std::min<size_t>(2, finish.size())));
  const std::string inside = finish.size() > 2 ? trim(finish.substr(2, 2)) : "";
  const std::string model = trim(unit[fmodelno]);
  const std::string prefix = model.substr(0, std::min<size_t>(2, model.size()));
  const bool none = noneOutside(outside);
  const auto prefixIn = [&](std::initializer_list<std::string_view> prefixes) {
    return std::ranges::find(prefixes, prefix) != prefixes.end();
  };
  const std::string code = trim(unit[fscreen]);
  // With no outside finish, a model beginning "31" may be stock, a "34" may too, and a "48" may
  // unless its code is V, Y, E or W. With an outside finish such as "WH", a "48" or "68" may be
  // stock, a "34" only when its inside is blank, and a "31" may not.
  return (none && !prefixIn({"34", "35", "38", "44", "45", "48"})) ||
         (prefixIn({"34", "35", "44", "45"}) && (inside.empty() || none || outside == "NE")) ||
         (none && prefixIn({"38", "48"}) && !(code.size() == 1 && occursIn(code, "VYEW"))) ||
         (!none && prefixIn({"38", "48", "68"}));
}

// Serves a single run: the rows, the marks to set and the count pile up in its members and are not
// cleared. It holds the set by reference, so the set must outlive it.
class ScreenRun {
 public:
  ScreenRun(const OrderTables& set, const PurchaseSource& source)
      : set_(set), session_(set.session()), source_(source), batches_(batchesOf(set)) {}

  PurchaseRun run() {
    if (source_.workOrder) {
      orderWorkOrder();
    } else {
      orderBatch();
    }
    return finish();
  }

 private:
  // The work-order run: each unit is marked as it goes.

  void orderWorkOrder() {
    for (Row line : set_.lines().rowsWith(kxwot::FWKORDERNO, source_.id)) {
      if (madeElsewhere(session_, line)) continue;
      // A line without units is its own unit and is passed as both to orderScreens.
      if (line[fnumunits] <= 0) {
        orderSingleLine(line);
      } else {
        orderCombinationLine(line);
      }
    }
  }

  void orderSingleLine(Row& line) {
    const std::string model = trim(line[fmodelno]);
    if (!hasScreenDigit(model)) return;
    comcalcscreen(session_, line);
    itemText_ = std::to_string(line[fitemno]);
    // The batch is looked up before the mark is tested. A line whose first batch row is cancelled,
    // or that is marked already, is neither ordered nor marked again.
    if (!startBatchOf(line[fserialno]) || line[fscrn_po]) return;
    for (int unit = 0; unit < line[fqty]; ++unit) {
      // The first unit uses the place that startBatchOf set, so the bin moves on only from the
      // second.
      if (unit > 0) nextBin();
      orderScreens(line, line, screensByModel(model));
    }
    // The line is marked even when orderScreen passed over its screens as stock, since those need
    // no order either.
    toMark_.push_back(line);
  }

  void orderCombinationLine(Row& line) {
    comcalcscreen(session_, line);
    itemText_ = std::to_string(line[fitemno]);
    for (Row unit : set_.unitsOf(line)) {
      const std::string model = trim(unit[fmodelno]);
      if (!hasScreenDigit(model)) continue;
      comcalcscreen(session_, {line, unit});
      // On a T-bar line the batch rows are sought by the line's serial. Each unit starts again at
      // the first of them, so the units of one piece share its bin.
      if (!startBatchOf(line[ftbar] ? line[fserialno] : unit[fserialno]) || unit[fscrn_po]) continue;
      for (int piece = 0; piece < line[fqty]; ++piece) {
        if (piece > 0) nextBin();
        orderScreens(line, unit, screensByModel(model));
      }
      // A line with several ordered units is listed once for each; setting its mark again changes
      // nothing.
      toMark_.push_back(line);
      toMark_.push_back(unit);
    }
  }

  /// The unit's batch rows in the order of their serial; false when the first was cancelled.
  bool startBatchOf(const std::string& serial) {
    unitBatches_.clear();
    for (const Row& row : batches_.rowsWith(kxbat::FSERIALNO, serial)) unitBatches_.push_back(row);
    // The front row is taken at once, so the next row to take is the second.
    nextBatch_ = 1;
    // Units without batch rows are still ordered, with batch 0 and bin 0.
    place_ = unitBatches_.empty() ? BatchPlace{} : placeOf(unitBatches_.front());
    return unitBatches_.empty() || !isCancelledBatch(unitBatches_.front());
  }

  /// The next unit takes the next bin of its row, or the first of the unit's next row.
  // Mends: units beyond the line's batch rows left out, the line would still be marked as ordered and those
  // units would never get their screens. They are ordered all the same, unbatched.
  void nextBin() {
    // With four units, a first row of 2 bins from 27 and a second of 1 bin at 5, the places are
    // 27, 28, 5 and then none.
    if (place_.binsLeft > 0) {
      ++place_.bin;
      --place_.binsLeft;
    } else if (nextBatch_ < unitBatches_.size()) {
      place_ = placeOf(unitBatches_[nextBatch_++]);
    } else {
      place_ = {};
    }
  }

  static int screensByModel(std::string_view model) {
    // Both callers have passed hasScreenDigit, so the fourth character gives 1 to 9: "3132" has 2
    // screens, while "4622" has 1 by rule.
    return takesOneScreen(model) ? 1 : modelChar(model, 4) - '0';
  }

  // The batch run: whole lines are marked at the end.

  void orderBatch() {
    // The rows are walked to the end first; each line met is then listed for marking together with
    // all its units.
    for (const Row& batchRow : batchRowsOfKey(batches_, source_.id)) orderBatchRow(batchRow);
    for (Row& line : linesToMark_) {
      toMark_.push_back(line);
      for (Row unit : set_.unitsOf(line)) toMark_.push_back(unit);
    }
  }

  bool isDeferred(const std::string& workOrder) const {
    const std::optional<Row> header = set_.header(workOrder);
    // An order without a header is not deferred.
    return header && trim((*header)[fspecscrn]) == "D";
  }

  void orderBatchRow(const Row& batchRow) {
    // A row left out here returns before its line is listed, so it does not cause the line to be
    // marked.
    if (isCancelledBatch(batchRow) || !hasScreenDigit(trim(batchRow[kxbat::fmodelno])) ||
        isDeferred(trim(batchRow[kxbat::fwkorderno])))
      return;
    std::optional<Row> line = set_.line(trim(batchRow[kxbat::fserialno2]));
    // A line can have several batch rows; the set of trimmed serials lists it once.
    if (line && !listed_.contains(trim((*line)[fserialno]))) {
      listed_.insert(trim((*line)[fserialno]));
      linesToMark_.push_back(*line);
    }
    itemText_ = line ? std::to_string((*line)[fitemno]) : "";
    if (isTBarRow(batchRow)) {
      if (line) orderTBarRow(batchRow, *line);
    } else if (isLineRow(batchRow)) {
      if (line) orderBins(batchRow, *line, *line);
    } else if (std::optional<Row> unit = set_.unit(trim(batchRow[kxbat::fserialno]))) {
      // A unit's row may come without a line that its second serial finds; the line is then sought
      // through the unit.
      std::optional<Row> owner = line ? line : set_.lineOf(*unit);
      if (owner) orderBins(batchRow, *owner, *unit);
    }
  }

  void orderTBarRow(const Row& batchRow, Row& line) {
    for (Row unit : set_.unitsOf(line)) {
      // Each unit of a T-bar walks the same bins of the row, because orderBins starts again from
      // the row's place.
      if (hasScreenDigit(trim(unit[fmodelno]))) orderBins(batchRow, line, unit);
    }
  }

  void orderBins(const Row& batchRow, Row& line, Row& unit) {
    comcalcscreen(session_, unit == line ? LineUnit(line) : LineUnit(line, unit));
    // Marks are set only in finish, so this sees marks of earlier runs. A second batch row of the
    // same unit in this run still gets its bins ordered.
    if (unit[fscrn_po]) return;
    const std::string model = trim(unit[fmodelno]);
    // The batch run takes the number of screens from foperate, where the work-order run reads the
    // model's fourth character.
    const int screens = takesOneScreen(model) ? 1 : int(unit[foperate]);
    place_ = placeOf(batchRow);
    for (int bin = 0; bin < batchRow[kxbat::fbatched]; ++bin) {
      orderScreens(line, unit, screens);
      ++place_.bin;
    }
  }

  // One unit's screens.

  void orderScreens(const Row& line, const Row& unit, int screens) {
    // Looked up once for all the unit's screens; rowOf reads it, so it must be set before the
    // loop.
    modelClass_ = modelClassOf(unit);
    for (int pass = 1; pass <= screens; ++pass) orderScreen(line, unit, pass);
  }

  std::string modelClassOf(const Row& unit) const {
    const std::optional<Row> model =
        session_.reference(kxwin::table).find(kxwin::FMODELNO, unit.padded(fmodelno));
    // An unknown model gives an empty class, and with it an empty screen type in the file.
    return model ? trim((*model)[kxwin::fclass]) : "";
  }

  bool isStockOrNone(const Row& line, const Row& unit) const {
    const std::string code = trim(unit[fscreen]);
    if (code == "Z" || code == "N") return true;
    if (!mayBeStock(unit)) return false;
    const std::string model = unit[fmodelno];
    const std::string colour = line.padded(fcolor);
    // A blank code on a unit that may be stock is passed over without asking the stock list.
    return code.empty() || comscreenisstock(session_, {model, unit[fhormfsize], unit[fvermfsize],
                                                       unit.padded(fscreen), colour});
  }

  void orderScreen(const Row& line, const Row& unit, int pass) {
    if (isStockOrNone(line, unit)) return;
    // Counted before the order's mode is read, so the count is of screens that qualified and not
    // of rows written.
    ++count_;
    const std::optional<Row> header = set_.headerOf(unit);
    const std::string mode = header ? trim((*header)[fspecscrn]) : "";
    if (mode == "D") return;
    const bool door = modelChar(trim(line[fmodelno]), 2) == '8';
    // The door test comes first, so a patio door of a boxed order goes to the patio-door file. Any
    // mode but "B" and the deferred "D" is installed.
    const ScreenFile file = door          ? ScreenFile::PatioDoor
                            : mode == "B" ? ScreenFile::Boxed
                                          : ScreenFile::Installed;
    rows_[static_cast<size_t>(file)].push_back({rowOf(line, unit, header, pass), trim(unit[fserialno])});
  }

  std::vector<std::string> rowOf(const Row& line, const Row& unit, const std::optional<Row>& header,
                                 int pass) {
    const std::string model = trim(unit[fmodelno]);
    const Decimal width = vendorScreenWidth(model, unit[fhorscrn]);
    const Decimal height = vendorScreenHeight(model, unit[fverscrn]);
    const std::string colour = screenColour(line);
    const bool ast =
        modelChar(model, 2) == '8' && modelChar(model, 3) == '4' && (colour == "WHITE" || colour == "BLACK");
    // These 15 fields follow the header's columns from "JobName" on; fileContents puts the 4
    // before them. A field added or moved here must move in the header too.
    return {trim(unit[fwkorderno]),
            trim(unit[fserialno]) + " - " + itemText_,
            "1",
            model,
            screenSizeText(width),
            screenSizeText(height),
            trim(unit[forientn]) == "O" ? "Bottom" : "Side",
            screenType(modelClass_, line, unit),
            colour,
            meshType(unit[fscreen]),
            ast ? "AST" : "",
            spreaderBar(line, unit, width, height, pass),
            screenBatchId(place_.day, place_.batch, place_.bin, model),
            " " + (header ? header->padded(fdistrib) : std::string()),
            header ? header->padded(fdealerno) : " "};
  }

  // The end: the three files first, then the names and marks.

  PurchaseRun finish() {
    PurchaseRun answer;
    const Date today = session_.clock().today();
    const std::string plant = trim(session_.database().gplantcode);
    const std::filesystem::path folder = session_.installation().gscndir;
    try {
      for (const ScreenFile file : kFiles) {
        const std::vector<ScreenRow>& rows = rows_[static_cast<size_t>(file)];
        const auto naming = [&](int attempt) { return screenOrderName(file, plant, today, attempt); };
        const auto contents = [&](const std::string& number) { return fileContents(rows, number, today); };
        // Each file is written even when it has no rows, with the header alone, so the files keep
        // the positions of kFiles.
        answer.files.push_back(writeSupplierFile(folder, naming, contents));
      }
    } catch (const std::exception& fault) {
      // The files succeed or fail together: those already written are removed and the pending
      // changes to lines and units dropped, so the whole run can be repeated. The answer keeps a
      // count of 0.
      for (const SupplierFile& written : answer.files) std::filesystem::remove(written.path);
      answer.files.clear();
      answer.problem = fault.what();
      set_.lines().revert();
      set_.units().revert();
      return answer;
    }
    answer.count = count_;
    // The names come from the order numbers, which are known only once the files are written. They
    // are stored together with the marks below.
    nameThePieces(answer);
    for (Row& unit : toMark_) unit.set(fscrn_po, true);
    storeMarks(answer, {&set_.lines(), &set_.units(), &set_.screens()});
    return answer;
  }

  static std::string fileContents(const std::vector<ScreenRow>& rows, const std::string& number, Date today) {
    std::string contents = screenOrderHeader() + "\r\n";
    // Line numbers start at 1 in each file.
    int poLine = 0;
    for (const ScreenRow& row : rows) {
      std::vector<std::string> fields{plainField(number), supplierDate(today),
                                      supplierDate(neededDate(today)), std::to_string(++poLine)};
      for (const std::string& field : row.fields) fields.push_back(plainField(field));
      contents += supplierLine(fields);
    }
    return contents;
  }

  void nameThePieces(const PurchaseRun& answer) {
    Table& pieces = set_.screens();
    for (size_t file = 0; file < kFiles.size(); ++file) {
      for (const ScreenRow& row : rows_[file]) {
        // A unit with several rows has its pieces named again with the same number.
        for (Row piece : pieces.rowsWith(kxwds::FSERIALNO, row.unitSerial))
          piece.set(kxwds::fedifname, answer.files[file].number);
      }
    }
  }

  const OrderTables& set_;
  Session& session_;
  const PurchaseSource source_;
  Table& batches_;
  std::array<std::vector<ScreenRow>, 3> rows_;
  std::vector<Row> toMark_;
  std::vector<Row> linesToMark_;
  std::set<std::string> listed_;
  std::vector<Row> unitBatches_;
  size_t nextBatch_ = 0;
  BatchPlace place_;
  std::string itemText_;
  std::string modelClass_;
  int count_ = 0;
};

}  // namespace

PurchaseRun comscreenpo(const OrderTables& set, const PurchaseSource& source) {
  // An empty kind returns no files and no problem. The key is checked before the run is built, so
  // a refused request touches neither files nor marks.
  if (!source.given) return {};
  if (const std::string refusal = source.refusal(); !refusal.empty()) return {.problem = refusal};
  return ScreenRun(set, source).run();
}

}  // namespace rvde
