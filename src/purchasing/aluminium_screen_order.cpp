/*
 * Selects scheduled screen pieces that are not yet ordered and writes them to a comma-separated
 * file for the vendor. scheduledScreens filters and sorts the pieces; writeAluminiumOrder hands
 * the chosen ones to an AluminiumRun. The run builds all rows first, which also gathers the units
 * to mark, then writes the file under a name based on the day, and only then marks the units,
 * stamps the pieces and stores both. That order matters: a failed write leaves no screen marked as
 * ordered.
 */
#include "purchasing/aluminium_screen_order.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <unordered_map>

#include "deferred_screens/screen_kinds.h"
#include "platform/base/text.h"
#include "purchasing/screen_order_fields.h"
#include "purchasing/supplier_file.h"
#include "schema/kxwds.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/session.h"

namespace rvde {
namespace {

const Date kFirstScheduled(2019, 1, 1);

// Turns the form's colour name into the code that pieces are compared by. A name not listed gives
// an empty code.
std::string colourCodeOf(std::string_view choice) {
  if (choice == "BLACK CARBON") return "BC";
  if (choice == "BLACK") return "KS";
  if (choice == "WHITE") return "WH";
  if (choice == "ADOBE") return "AD";
  if (choice == "BRONZE") return "ZS";
  return "";
}

// Decides the mesh name in the file: a piece that fails this test is written as "ULTRA VUE".
// matches() uses the same prefix for "CHARCOAL FIBER", so selection and file agree.
bool isRegularMesh(const Row& piece) {
  return beginsWith(upper(trim(piece[kxwds::fmeshtype])), "REG MESH");
}

// Each choice can only rule a piece out, and an empty one rules out nothing, except that a blank
// date still asks for a scheduled day on or after kFirstScheduled. A piece without a scheduled
// date never passes.
bool matches(const Row& piece, const ScheduledScreenChoice& choice) {
  const Date scheduled = piece[kxwds::fschddate];
  if (choice.scheduled.isBlank() ? scheduled.isBlank() || scheduled < kFirstScheduled
                                 : scheduled != choice.scheduled)
    return false;
  const std::string type = trim(piece[kxwds::fprodtype]);
  if (choice.type == "Window Screens" && type != "WIND") return false;
  if (choice.type == "Patio Door Screens" && type != "DOOR") return false;
  const std::string code = trim(piece[kxwds::fscreen]);
  // Codes S and L count as a pull rail; any other code, a blank one included, counts as none.
  const bool pullRail = code == "S" || code == "L";
  if ((choice.pullRail == "Pull Rail" && !pullRail) || (choice.pullRail == "No Pull Rail" && pullRail))
    return false;
  // Mends: a casement's piece keeps its colour worked out by name ("ADOBE", "BRONZE", "WHITE"), and compared
  // whole it would leave that casement's screen out of its colour's order; the name stands for its code.
  if (!choice.colour.empty() && screenColourCode(piece) != colourCodeOf(choice.colour)) return false;
  const std::string mesh = upper(trim(piece[kxwds::fmeshtype]));
  // Any mesh choice other than empty or "CHARCOAL FIBER" selects the UV2 pieces.
  if (choice.mesh.empty()) return true;
  if (choice.mesh == "CHARCOAL FIBER") return beginsWith(mesh, "REG MESH");
  return beginsWith(mesh, "UV2 MESH");
}

// A piece whose line is not in the set counts as not ordered. A line with no units answers by its
// own mark; otherwise one marked unit is enough, which also holds back the pieces of its other
// units.
bool isOrdered(const OrderTables& set, const Row& piece) {
  const std::optional<Row> line = set.line(trim(piece[kxwds::fserialno2]));
  if (!line) return false;
  if ((*line)[fnumunits] <= 0) return (*line)[fscrn_po];
  for (const Row& unit : set.unitsOf(*line)) {
    if (unit[fscrn_po]) return true;
  }
  return false;
}

/// The piece's own unit: its single line, or the line's unit of its number.
std::optional<Row> unitOf(const OrderTables& set, const Row& piece, std::optional<Row>& line) {
  // Handed back through the parameter because the caller needs the line beside the unit for the
  // spreader bar. It is set whenever a unit is answered, and can be set when none is.
  line = set.line(trim(piece[kxwds::fserialno2]));
  if (!line) return std::nullopt;
  if ((*line)[fnumunits] <= 0) return line;
  for (const Row& unit : set.unitsOf(*line)) {
    if (unit[funitno] == piece[kxwds::funitno]) return unit;
  }
  return std::nullopt;
}

std::string orBlank(const std::string& text) {
  return text.empty() ? " " : text;
}

// Batch 12, bin 4 on 3 May gives "05/03 - 12 - #4". A blank date or a zero number becomes one
// space, so the separators stay.
std::string batchIdOf(const Row& piece) {
  const Date day = piece[kxwds::fbatchdate];
  const int batch = piece[kxwds::fbatchno];
  const int bin = piece[kxwds::fbinno];
  return orBlank(day.isBlank() ? "" : fmt::format("{:02}/{:02}", day.month(), day.day())) + " - " +
         orBlank(batch == 0 ? "" : std::to_string(batch)) + " - #" +
         orBlank(bin == 0 ? "" : std::to_string(bin));
}

// Serves both as the stem of the file name and as the PO number in each row, so later files of one
// day share that number.
std::string baseName(Date today) {
  return fmt::format("Alum{:02}{:02}{:02}", today.month(), today.day(), today.year() % 100);
}

// The 22 names stand in the order in which rowOf lists its values; a column added, dropped or
// moved in one has to change in the other.
std::string header() {
  return "PO#,PODate,DateNeeded,PoLine#,JobName,W/O#,Qty,Model,Width,Height,PullOrientation,ScreenType,"
         "ScreenColor,MeshType,Comments,SpreaderBar,BatchID,Route,CustName,CustPO,ReqDate,EstDelDate\r\n";
}

// Good for one run only, since the PO line count and the units to mark build up in it. It keeps
// references to the tables and the pieces, which must outlive it.
class AluminiumRun {
 public:
  AluminiumRun(const OrderTables& set, const std::vector<Row>& pieces)
      : set_(set), session_(set.session()), pieces_(pieces), today_(session_.clock().today()) {}

  AluminiumOrder run() {
    std::vector<std::vector<std::string>> rows;
    // rowOf also counts PO lines and collects units, so it is called once per piece here and not
    // inside `contents`, which only joins the finished rows.
    for (const Row& piece : pieces_) rows.push_back(rowOf(piece));
    AluminiumOrder order;
    const std::string base = baseName(today_);
    const std::string plant = trim(session_.database().gplantcode);
    // The first attempt names the file without a number but stores it with "-0"; later attempts
    // use the numbered name for both. With plant "P", the first is "Alum122126P.csv", stored as
    // "Alum122126-0P.csv", and the next is "Alum122126-1P.csv" in both places.
    const auto naming = [&](int attempt) -> SupplierFileName {
      const std::string stored = base + "-" + std::to_string(attempt) + plant + ".csv";
      return {attempt == 0 ? base + plant + ".csv" : stored, stored};
    };
    const auto contents = [&](const std::string&) {
      std::string text = header();
      for (const auto& row : rows) text += supplierLine(row);
      return text;
    };
    try {
      order.run.files.push_back(writeSupplierFile(session_.installation().gscndir, naming, contents));
    } catch (const std::exception& fault) {
      // Drops pending changes to lines and units, and answers with the problem's text but no count
      // or shown name.
      set_.lines().revert();
      set_.units().revert();
      order.run.problem = fault.what();
      return order;
    }
    const std::string& stored = order.run.files.front().number;
    // Cuts the attempt number out of the stored name by removing the base, the dash, the plant
    // code and the four characters of ".csv". "Alum122126-1P.csv" has 17 characters, and 17 - 10 -
    // 1 - 1 - 4 leaves the single "1".
    const std::string number =
        stored.substr(base.size() + 1, stored.size() - base.size() - 1 - plant.size() - 4);
    order.shownName = number == "0" ? base : base + "-" + number;
    order.run.count = static_cast<int>(pieces_.size());
    // Follows the write, because the pieces are stamped with the name that the file really got.
    markAndName(stored);
    // Mends: no order form stands behind this one to commit the marks, and unstored they would be lost with
    // the form's own tables and the same screens ordered again; so they are stored here.
    storeMarks(order.run, {&set_.lines(), &set_.units(), &set_.screens()});
    return order;
  }

 private:
  std::vector<std::string> rowOf(const Row& piece) {
    std::optional<Row> line;
    const std::optional<Row> unit = unitOf(set_, piece, line);
    // A piece for which no unit is found still gets its row, with the spreader bar left empty.
    if (unit) toMark_.push_back(*unit);
    const std::optional<Row> header = set_.header(trim(piece[kxwds::fwkorderno]));
    const Decimal width = piece[kxwds::fhorscrn];
    const Decimal height = piece[kxwds::fverscrn];
    return {baseName(today_),
            supplierDate(today_),
            supplierDate(neededDate(today_)),
            std::to_string(++poLine_),
            plainField(trim(piece[kxwds::fwkorderno])),
            plainField(trim(piece[kxwds::fserialno]) + " - " + Decimal(piece[kxwds::fitemno]).text()),
            std::to_string(piece[kxwds::fscreencnt]),
            plainField(trim(piece[kxwds::fmodelno])),
            screenSizeText(width),
            screenSizeText(height),
            isBlank(piece[kxwds::fventopn]) ? "Bottom" : "Side",
            plainField(piece.padded(kxwds::fscreentyp)),
            plainField(pieceColourCode(piece)),
            isRegularMesh(piece) ? "CHARCOAL FIBER" : "ULTRA VUE",
            " ",
            unit ? spreaderBar(*line, *unit, (*unit)[fhorscrn], (*unit)[fverscrn], 1,
                               SpreaderRule::AluminiumOrder)
                 : "",
            batchIdOf(piece),
            plainField(piece.padded(kxwds::fscdistrib)),
            plainField(piece.padded(kxwds::fdealerno)),
            header ? plainField(trim((*header)[fpono])) : "",
            supplierDate(piece[kxwds::fsccompl]),
            supplierDate(piece[kxwds::fsceshp])};
  }

  // Units can be listed more than once when they have several pieces; setting the mark again
  // changes nothing. The set of serial numbers makes each one's rows be looked up once, and all
  // pieces with that serial are stamped, not just those written to the file.
  void markAndName(const std::string& stored) {
    for (Row& unit : toMark_) unit.set(fscrn_po, true);
    std::set<std::string> serials;
    for (const Row& piece : pieces_) serials.insert(trim(piece[kxwds::fserialno]));
    for (const std::string& serial : serials) {
      for (Row piece : set_.screens().rowsWith(kxwds::FSERIALNO, serial)) {
        piece.set(kxwds::fedifname, stored);
        piece.set(kxwds::fedidate, today_);
      }
    }
  }

  const OrderTables& set_;
  Session& session_;
  const std::vector<Row>& pieces_;
  const Date today_;
  std::vector<Row> toMark_;
  int poLine_ = 0;
};

}  // namespace

std::vector<Row> scheduledScreens(const OrderTables& set, const ScheduledScreenChoice& choice) {
  std::vector<std::pair<Date, Row>> dated;
  // A line has a few pieces, and is looked up once.
  std::unordered_map<std::string, bool> ordered;
  for (const Row& piece : set.screens().rows()) {
    if (!matches(piece, choice)) continue;
    const auto [known, isNew] = ordered.try_emplace(piece[kxwds::fserialno2], false);
    if (isNew) known->second = isOrdered(set, piece);
    if (!known->second) dated.emplace_back(piece[kxwds::fschddate], piece);
  }
  // Compares the dates alone, and being stable keeps pieces of the same day in table order. That
  // order carries through to the PO line numbers if the caller passes the list on as it is.
  std::ranges::stable_sort(dated, {}, &std::pair<Date, Row>::first);
  std::vector<Row> pieces;
  pieces.reserve(dated.size());
  for (auto& [day, piece] : dated) pieces.push_back(std::move(piece));
  return pieces;
}

AluminiumOrder writeAluminiumOrder(const OrderTables& set, const std::vector<Row>& pieces) {
  return AluminiumRun(set, pieces).run();
}

}  // namespace rvde
