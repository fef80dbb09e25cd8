#include "purchasing/glass_order_run.h"

#include <algorithm>
#include <set>

#include "costing/part_cost.h"
#include "geometry/glass_sizes.h"
#include "geometry/grid_notches.h"
#include "geometry/insulated_glass.h"
#include "geometry/sash_sizes.h"
#include "geometry/stock_glass.h"
#include "orders/order_opening.h"
#include "platform/base/text.h"
#include "platform/tables/table_error.h"
#include "purchasing/batch_walk.h"
#include "purchasing/glass_order_file.h"
#include "purchasing/glass_order_row.h"
#include "purchasing/purchase_order_settings.h"
#include "schema/kxwin.h"
#include "schema/materials.h"
#include "schema/option_tables.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "schema/production.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/open_order.h"
#include "session/session.h"

namespace rvde {
namespace {

constexpr size_t kBatchKey = 11;
constexpr size_t kBinKey = 14;

/// The look-up tables of the rows, opened afresh for each run so that a grid code just edited is used.
struct LookUps {
  explicit LookUps(const Session& session)
      : glassTypes(session.open(kxgla::table)),
        grids(session.open(rvgrid::table)),
        gridPatterns(session.open(rvgridpattn::table)),
        digicodes(session.open(digicode::table)) {}

  GlassOrderTables tables() const { return {glassTypes, grids, gridPatterns, digicodes}; }

  Table glassTypes;
  Table grids;
  Table gridPatterns;
  Table digicodes;
};

/// Glass is bought only for a line made here by this plant's code: one that names another plant, or none,
/// is passed over.
bool madeAtAnotherPlant(const Session& session, const Row& line) {
  const std::string plant = trim(line[fmfgplant]);
  return plant.empty() || !sameTextAnyCase(plant, trim(session.database().gplantcode));
}

bool hasBlindsBetweenGlass(const Row& line) {
  const std::string blind = trim(line[fblind]);
  return blind == "W" || blind == "A" || blind == "B" || blind == "E";
}

/// The notches that a user typed for a unit of custom notches: "V=" and "H=" lines, one trailing ";" off.
std::vector<GridNotches> typedNotches(const Row& unit) {
  GridNotches first{1};
  for (std::string line : memoLines(unit[fgnotch])) {
    line = trim(line);
    if (line.size() <= 2) continue;
    if (line.ends_with(';')) line.pop_back();
    if (line.starts_with("V=")) first.vertical = line;
    if (line.starts_with("H=")) first.horizontal = line;
  }
  return {first, GridNotches{2}};
}

/// One run: its set, its look-ups, the rows gathered so far and the units to mark once the file stands.
class GlassRun {
 public:
  GlassRun(const OrderTables& set, const PurchaseSource& source)
      : set_(set), session_(set.session()), source_(source), lookUps_(session_) {
    context_.plantCode = trim(session_.database().gplantcode);
    context_.dealerTags = glassDealerTags(session_);
  }

  PurchaseRun run() {
    if (source_.workOrder) {
      orderWorkOrder();
    } else {
      orderBatch();
    }
    return finish();
  }

 private:
  // The Preserve rule, stored before anything is ordered.

  void preserve(const std::set<std::string>& orders) {
    for (const std::string& number : orders) {
      const std::optional<Row> header = set_.header(number);
      if (!header) {
        preserveLinesOf(number);
        continue;
      }
      OpenOrder order(set_, *header);
      // The rule of the order's opening, which leaves an order marked for no preserve alone.
      validatepreserve(order);
    }
  }

  /// Lines whose header is gone have no log to turn Preserve off: all their glass gets it.
  void preserveLinesOf(const std::string& number) {
    for (Row line : set_.lines().rowsWith(kxwot::FWKORDERNO, number)) {
      line.set(fpreserve, true);
      for (Row& unit : set_.unitsOf(line)) unit.set(fpreserve, true);
    }
    static_cast<void>(set_.units().commit());
    static_cast<void>(set_.lines().commit());
  }

  // The work-order run.

  void orderWorkOrder() {
    const std::optional<Row> header = set_.header(source_.id);
    context_.dealer = header ? trim((*header)[fdealerno]) : "";
    preserve({source_.id});
    context_.quantityText.clear();
    for (Row line : set_.lines().rowsWith(kxwot::FWKORDERNO, source_.id)) orderWorkOrderLine(line);
  }

  void orderWorkOrderLine(Row& line) {
    if (hasBlindsBetweenGlass(line) || madeAtAnotherPlant(session_, line)) return;
    if (!contains(line[fmodelno], "IGU")) line.set(fgnotch, "");
    const Rows units = set_.unitsOf(line);
    const bool mulled = !units.empty();
    context_.mullModel = mulled && !line[ftbar] ? trim(line[fmodelno]) : "";
    context_.package = line[fpackname];
    context_.itemText = std::to_string(line[fitemno]);
    comsashsizes(session_, line);
    comglassizes(session_, line);
    if (!mulled || line[ftbar]) takeFirstBatchOf(line[fserialno]);
    if (!mulled) {
      if (line[figu_po]) return;
      comglasstrength(session_, headerOf(line), line);
      context_.quantityText = std::to_string(line[fqty]);
      orderUnit({line});
      toMark_.push_back(line);
      return;
    }
    for (Row unit : units) {
      if (unit[figu_po]) continue;
      const LineUnit rows{line, unit};
      comsashsizes(session_, rows);
      comglassizes(session_, rows);
      if (!line[ftbar]) takeFirstBatchOf(unit[fserialno]);
      comglasstrength(session_, headerOf(line), rows);
      context_.quantityText = std::to_string(unit[fqty]);
      orderUnit(rows);
      toMark_.push_back(unit);
    }
  }

  void takeFirstBatchOf(const std::string& serial) {
    const std::optional<Row> batch = batchesOf(set_).find(kxbat::FSERIALNO, serial);
    context_.batchDate = batch ? (*batch)[kxbat::fbatchdate] : Date();
    context_.batch = batch ? (*batch)[kxbat::fbatchno] : 0;
    context_.bin = batch ? (*batch)[kxbat::fbinno] : 0;
  }

  Row headerOf(const Row& line) const {
    const std::optional<Row> header = set_.headerOf(line);
    return header ? *header : set_.headers().append();
  }

  // The batch run.

  void orderBatch() {
    context_.quantityText = "1";
    preserve(ordersOfBatch());
    for (const Row& batchRow : batchRowsOfKey(batchesOf(set_), source_.id)) orderBatchRow(batchRow);
  }

  /// The orders of the day, or of the batch whatever the bin.
  std::set<std::string> ordersOfBatch() const {
    const std::string key = source_.id.size() == kBinKey ? source_.id.substr(0, kBatchKey) : source_.id;
    std::set<std::string> orders;
    for (const Row& row : batchRowsOfKey(batchesOf(set_), key)) orders.insert(trim(row[kxbat::fwkorderno]));
    return orders;
  }

  bool isBinRun() const { return source_.id.size() == kBinKey; }

  int requestedBin() const { return std::stoi(source_.id.substr(kBatchKey)); }

  void orderBatchRow(const Row& batchRow) {
    if (isCancelledBatch(batchRow)) return;
    std::optional<Row> line = set_.line(trim(batchRow[kxbat::fserialno2]));
    if (!line || madeAtAnotherPlant(session_, *line) || hasBlindsBetweenGlass(*line)) return;
    context_.batchDate = batchRow[kxbat::fbatchdate];
    context_.batch = batchRow[kxbat::fbatchno];
    // A run for one bin labels its glass with that bin, the one the shop floor asked for.
    context_.bin = isBinRun() ? requestedBin() : int(batchRow[kxbat::fbinno]);
    const std::optional<Row> header = set_.header(trim(batchRow[kxbat::fwkorderno]));
    context_.dealer = header ? trim((*header)[fdealerno]) : "";
    context_.itemText = std::to_string((*line)[fitemno]);
    context_.package = (*line)[fpackname];
    const int pieces = isBinRun() ? 1 : int(batchRow[kxbat::fbatched]);
    if (isTBarRow(batchRow)) {
      orderTBarPieces(*line, pieces);
    } else if (isLineRow(batchRow)) {
      orderLinePieces(*line, pieces);
    } else if (std::optional<Row> unit = set_.unit(trim(batchRow[kxbat::fserialno]))) {
      orderSubUnitPieces(*line, *unit, pieces);
    }
  }

  /// Counts start again for each line or sub-unit, and carry over the rows of a line split in a batch.
  void countFor(const std::string& serial, int expected) {
    if (serial == counted_) return;
    counted_ = serial;
    expected_ = expected;
    ordered_ = 0;
  }

  void orderLinePieces(Row& line, int pieces) {
    context_.mullModel.clear();
    countFor(line[fserialno], isBinRun() ? 1 : line[fqty]);
    for (int piece = 0; piece < pieces; ++piece) {
      recompute({line});
      if (!line[figu_po]) {
        ++ordered_;
        orderUnit({line});
      }
      ++context_.bin;
    }
    if (ordered_ == expected_) toMark_.push_back(line);
  }

  void orderTBarPieces(Row& line, int pieces) {
    context_.mullModel.clear();
    const int units = line[fnumunits];
    countFor(line[fserialno], isBinRun() ? units : line[fqty] * units);
    Rows subUnits = set_.unitsOf(line);
    for (int piece = 0; piece < pieces; ++piece) {
      for (Row unit : subUnits) {
        recompute({line, unit});
        if (unit[figu_po]) continue;
        ++ordered_;
        orderUnit({line, unit}, true);
      }
      ++context_.bin;
    }
    if (ordered_ == expected_) {
      for (Row unit : subUnits) toMark_.push_back(unit);
    }
  }

  void orderSubUnitPieces(Row& line, Row& unit, int pieces) {
    const bool mulled = !set_.unitsOf(line).empty() && !line[ftbar];
    context_.mullModel = mulled ? trim(line[fmodelno]) : "";
    countFor(unit[fserialno], isBinRun() ? 1 : unit[fqty]);
    for (int piece = 0; piece < pieces; ++piece) {
      recompute({line, unit});
      if (!unit[figu_po]) {
        ++ordered_;
        orderUnit({line, unit});
      }
      ++context_.bin;
    }
    if (ordered_ == expected_) toMark_.push_back(unit);
  }

  void recompute(const LineUnit& rows) {
    comsashsizes(session_, rows);
    comglassizes(session_, rows);
    comglasstrength(session_, headerOf(rows.line), rows);
  }

  // One unit's rows.

  void orderUnit(const LineUnit& rows, bool tBarPiece = false) {
    const Row& unit = rows.unit;
    context_.notches = notchTable(unit);
    context_.modelClass = modelClassOf(unit);
    const int lites = unit[fglass];
    const int operating = unit[foperate];
    // Mends: ordered at no size and marked, a unit whose glass is not sized yet would send the supplier lites
    // of 0 by 0 and never be ordered once it is sized. It is left out, unmarked, and the run says so.
    if (lites > 0 && !hasGlassSize(unit)) return leaveOut(rows);
    if (lites > 0 && !checkforstockglass(session_, StockLite::of(unit, Lite::Fixed))) {
      for (int k = 1; k <= std::max(1, lites - operating); ++k) writeRow(rows, LiteKind::Fixed, k);
    }
    if (lites > 1 && !sashInStock(unit, tBarPiece)) {
      const int sashes = lites > operating ? operating : 1;
      for (int k = 1; k <= sashes; ++k) writeRow(rows, LiteKind::Sash, k);
    }
  }

  /// A supplier cannot make a lite of no size, and the unit's glass is ordered once it has one.
  static bool hasGlassSize(const Row& unit) { return unit[fhorgl1] > 0 && unit[fvergl1] > 0; }

  void leaveOut(const LineUnit& rows) {
    unsizedSerials_.insert(trim(rows.unit[fserialno]));
    const std::string item = trim(rows.line[fwkorderno]) + " - " + std::to_string(rows.line[fitemno]);
    if (std::find(unsized_.begin(), unsized_.end(), item) == unsized_.end()) unsized_.push_back(item);
  }

  bool sashInStock(const Row& unit, bool tBarPiece) const {
    if (tBarPiece) return unit[fstkgl2];
    return checkforstockglass(session_, StockLite::of(unit, Lite::Vent)).has_value();
  }

  std::vector<GridNotches> notchTable(const Row& unit) const {
    if (contains(unit[fmodelno], "IGU") && trim(unit[fsashgrid]) == "CM") return typedNotches(unit);
    return getgridnotch(unit, modelOf(unit));
  }

  std::optional<Row> modelOf(const Row& unit) const {
    return session_.reference(kxwin::table).find(kxwin::FMODELNO, unit.padded(fmodelno));
  }

  std::string modelClassOf(const Row& unit) const {
    const std::optional<Row> model = modelOf(unit);
    return model ? trim((*model)[kxwin::fclass]) : "";
  }

  void writeRow(const LineUnit& rows, LiteKind kind, int kindRow) {
    context_.sashLetter = kind == LiteKind::Sash ? (kindRow == 1 ? "L" : "R") : "";
    context_.glassCost = glassCost(rows, kind, kindRow == 1);
    rows_.emplace_back(glassOrderRow(context_, lookUps_.tables(), rows.unit, kind, kindRow));
    total_ += std::stoi(context_.quantityText);
    // The line's memo keeps the unit's notches, first row for fixed glass and second for a sash, also for a
    // lite that has no bars and so sends the vendor none.
    const size_t notchRow = kind == LiteKind::Fixed ? 0 : 1;
    const GridNotches notches =
        notchRow < context_.notches.size() ? context_.notches[notchRow] : GridNotches{};
    Row line = rows.line;
    line.append(fgnotch, std::string(kind == LiteKind::Fixed ? "FIXED: " : "SASH: ") + notches.vertical +
                             "    " + notches.horizontal + "\r");
    context_.glassCost = Decimal(0);
  }

  bool isTemperedXoxSash(const Row& line, LiteKind kind, bool firstSash) const {
    const std::string model = line[fmodelno];
    const std::string which = trim(line[fsashtmprd]);
    return kind == LiteKind::Sash && firstSash && line[fgltmprd2] && middle(model, 2, 3) == "132" &&
           (which == "LS" || which == "RS");
  }

  Decimal glassCost(const LineUnit& rows, LiteKind kind, bool firstSash) const {
    const std::optional<Row> header = set_.headerOf(rows.line);
    if (!header) return Decimal(0);
    const OpenOrder order(set_, *header);
    const bool xox = isTemperedXoxSash(rows.line, kind, firstSash);
    const bool one = !source_.workOrder || xox || (kind == LiteKind::Sash && rows.isSubUnit());
    const std::optional<Decimal> cost = comgetcostforonepart(
        order, rows, kind == LiteKind::Fixed ? "GLASS" : "GLASS2", one ? 1 : 0, xox ? "L" : "");
    return cost.value_or(Decimal(0));
  }

  // The end: the file first, then the marks.
  // Mends: a file made at the start and filled as the run goes would be left with the lites read before a
  // run that fails part way, for the vendor to make, while their units stay unmarked and the next run orders
  // them again; the whole file is written here, once every lite is known.

  PurchaseRun finish() {
    PurchaseRun answer;
    const GlassOrderSource file{session_.installation().gigudir, context_.plantCode,
                                trim(session_.settings()[kGlassCustomerNumber]), session_.clock().today()};
    try {
      answer.files.push_back(writeGlassOrderFile(file, rows_));
    } catch (const std::exception& fault) {
      set_.lines().revert();
      set_.units().revert();
      answer.problem = fault.what();
      return answer;
    }
    answer.count = total_;
    answer.unsized = unsized_;
    for (Row& unit : toMark_) {
      if (!unsizedSerials_.contains(trim(unit[fserialno]))) unit.set(figu_po, true);
    }
    storeMarks(answer, {&set_.lines(), &set_.units()});
    return answer;
  }

  const OrderTables& set_;
  Session& session_;
  const PurchaseSource source_;
  const LookUps lookUps_;
  GlassRowContext context_;
  std::vector<GlassOrderRow> rows_;
  std::vector<Row> toMark_;
  std::set<std::string> unsizedSerials_;
  std::vector<std::string> unsized_;
  int total_ = 0;
  std::string counted_;
  int expected_ = 0;
  int ordered_ = 0;
};

}  // namespace

PurchaseRun comglasspo(const OrderTables& set, const PurchaseSource& source) {
  if (!source.given) return {};
  if (const std::string refusal = source.refusal(); !refusal.empty()) return {.problem = refusal};
  return GlassRun(set, source).run();
}

}  // namespace rvde
