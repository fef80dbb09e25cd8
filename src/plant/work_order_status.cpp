/*
 * Builds the status page of one work order as rows of text, and works out its prices, total and
 * labels. StatusText makes the page: build() walks the order's lines, sends each down the path for
 * plain or mulled units and for units made at the listed plants or elsewhere, then adds
 * accessories and screens and joins the rows. Those unit paths end in writeUnit(), which prints
 * options_ and empties it, so options_ has to be filled before the row it belongs to is written.
 * pricedLines() recomputes net and extended prices, which statusOrderTotal() adds to the
 * accessories.
 */
#include "plant/work_order_status.h"

#include <fmt/core.h>

#include "geometry/size_notation.h"
#include "option_text/option_text.h"
#include "plant/production_records.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/kxwds.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "schema/production.h"
#include "session/open_order.h"
#include "session/session.h"

namespace rvde {
namespace {

constexpr int kFirstPiece = 40;
constexpr int kLongestUncut = 42;
// Wider than a 40-character piece because the last piece is written whole, and that may be up to
// kLongestUncut (42) characters.
constexpr int kContinuationWidth = 46;
constexpr int kContinuationIndent = 34;
constexpr int kNoteWidth = 80;
const std::string kHotListMark = "*** HOT LIST *** \\ ";

/// What a unit row shows before its status.
struct UnitColumns {
  std::string item;  // blank for sub-units
  std::string model;
  std::string colour;
  std::string size;
};

/// The short-list line and notes of one unit.
struct ShortListing {
  // An empty line or empty notes adds no row below the unit.
  std::string line;
  std::string notes;
};

std::string sizeText(const Row& row) {
  const std::string width = trim(str(row[fhorsize], 10, 2));
  const std::string height = trim(str(row[fversize], 10, 2));
  return padLeft(width + " x " + height, 15);
}

/// Where the first piece of a long option text ends: after the last "\" in its first 40 characters.
size_t firstPieceEnd(std::string_view text) {
  // The backslash stays with the first piece: found at index 30, the piece ends at 31. Without one
  // the text is cut hard at 40, even inside a word.
  const size_t slash = text.substr(0, kFirstPiece).rfind('\\');
  return slash == std::string_view::npos ? kFirstPiece : slash + 1;
}

/// Where a continuation piece ends: after the last "\" or blank in the next 40 characters.
size_t continuationEnd(std::string_view text) {
  // The result is at least 1, so the loop in writeUnit() shortens the text on each pass and comes
  // to an end.
  const size_t mark = text.substr(0, kFirstPiece).find_last_of("\\ ");
  return mark == std::string_view::npos ? kFirstPiece : mark + 1;
}

// Serves for one page: rows_ only grows, so a second build() on the same object would repeat the
// first page's rows. It keeps references to the order and the sources, which must outlive it.
class StatusText {
 public:
  StatusText(const OpenOrder& order, const StatusSources& sources)
      : order_(order),
        sources_(sources),
        batches_(order.session().open(kxbat::table)),
        shortList_(order.session().open(rvshortl::table)),
        hotList_(openHotList(order.session())) {}

  std::string build() {
    const Rows lines = order_.lines();
    for (const Row& line : lines) addLine(line);
    if (lines.count() == 0) add({"No Windows Found For This Work Order.", ""});
    addAccessories();
    addScreens();
    add("End of Work Order.");
    return join(rows_, "\r");
  }

 private:
  Table& units() const { return order_.tables().companion(kxwowd::table); }

  static bool isMadeAtOurPlants(const Row& line) {
    return sameAsOneOf(trim(line[fmfgplant]), {"VLM", "CRV"});
  }

  void addLine(const Row& line) {
    // Starts the options text afresh for this line. The unit paths below may append bin references
    // and hot-list marks before writeUnit() prints it.
    options_ = withSerial(optionsOf(line), line[fserialno]);
    const UnitColumns columns{trim(str(line[fitemno], 3)), line[fmodelno], line.padded(fcolor),
                              sizeText(line)};
    // A line without sub-units, or one with ftbar set, is shown as plain units. Any other line
    // gets a row of its own followed by its sub-units.
    if (line[fnumunits] == 0 || line[ftbar]) {
      if (isMadeAtOurPlants(line)) {
        unitsMadeHere(columns, line[fserialno], line[fqty]);
      } else {
        unitsMadeElsewhere(columns, line);
      }
    } else {
      addMulledLine(columns, line);
    }
    add(std::string(80, '-'));
  }

  void addMulledLine(const UnitColumns& columns, const Row& line) {
    // The line's own row shows its quantity in the status column, "(2)" for two, and uses up the
    // options set in addLine(). Each sub-unit below therefore builds its own.
    writeUnit(columns, padRight(fmt::format("({})", line[fqty]), 5), {});
    add("");
    const Rows subUnits = order_.unitsOf(line);
    for (const Row& subUnit : subUnits) {
      options_ = withSerial(optionsOf({line, subUnit}), subUnit[fserialno]);
      const UnitColumns unitColumns{"", "   " + firstChars(subUnit[fmodelno], 12), subUnit.padded(fcolor),
                                    sizeText(subUnit)};
      // The plant is taken from the line, not from the sub-unit, so all sub-units of a line go
      // down the same path.
      if (isMadeAtOurPlants(line)) {
        unitsMadeHere(unitColumns, subUnit[fserialno], subUnit[fqty]);
      } else {
        subUnitsMadeElsewhere(unitColumns, line, subUnit);
      }
    }
    if (subUnits.count() == 0) {
      // The count found is checked against fnumunits after the rows are written, so the units that
      // were found still show above the message.
      add({"    Cannot locate individual window detail data for this Item.", ""});
    } else if (subUnits.count() != line[fnumunits]) {
      add({"    Cannot locate all of the individual window detail data for this Item.", ""});
    }
  }

  std::string optionsOf(const LineUnit& row) const {
    // Mends: standing where the walk of the line before left it, the batch table would give the dealer of
    // another serial's batch, at first of the table's first batch: often another order's, of another dealer,
    // whose plunger would then come and go with it. So the unit's own first batch gives the dealer; an
    // unbatched unit has none, and the order's dealer stands in.
    const std::optional<Row> batch = batches_.rowsWith(kxbat::FSERIALNO, row.unit[fserialno]).first();
    return comwinopts(order_, row, GlassWords::Included,
                      batch ? std::optional<std::string>((*batch)[kxbat::fdealerno]) : std::nullopt);
  }

  static std::string withSerial(std::string options, std::string_view serial) {
    // A blank serial adds nothing, so no empty piece appears between backslashes.
    if (!trim(serial).empty()) options += trim(serial) + " \\ ";
    return options;
  }

  // Writes a row for each batched bin, then UNBAT rows up to the quantity. With a quantity of 5
  // and 3 bins batched, 2 UNBAT rows follow; when the bins reach or pass the quantity, none do.
  void unitsMadeHere(const UnitColumns& columns, std::string_view serial, int quantity) {
    int batched = 0;
    for (const Row& batch : batches_.rowsWith(kxbat::FSERIALNO, std::string(serial))) {
      // One batch record stands for fbatched bins in a row, counted up from fbinno: 3 batched from
      // bin 5 are bins 5, 6 and 7, each with its own key and status.
      for (int offset = 0; offset < batch[kxbat::fbatched]; ++offset) {
        const int bin = batch[kxbat::fbinno] + offset;
        const std::string key = batchKey(batch[kxbat::fbatchdate], batch[kxbat::fbatchno], bin);
        // The reference and the mark must go into options_ before writeUnit(), which prints and
        // clears it. The first row thus shows the unit's options and its bin, later rows just
        // their bin and mark.
        addBinReference(batch[kxbat::fbatchdate], batch[kxbat::fbatchno], bin);
        if (hotList_ && hotList_->find(rvhotlist::BATCHNOBIN, key)) options_ += kHotListMark;
        ShortListing listing;
        const std::string status = binStatus(key, listing);
        writeUnit(columns, status, listing);
        ++batched;
      }
    }
    const int hotUnbatched = unbatchedHotListRows(serial);
    for (int missing = 0; missing < quantity - batched; ++missing) {
      // Unbatched hot-list rows name no bin, so they are matched by number alone: with 1 such row
      // and 2 units missing, the first UNBAT row gets the mark.
      if (missing < hotUnbatched) options_ += kHotListMark;
      writeUnit(columns, "UNBAT", {});
    }
  }

  void addBinReference(Date day, int batch, int bin) {
    if (options_.empty()) options_ = " \\ ";
    options_ += fmt::format("{:02}/{:02}-{}-{} \\ ", day.month(), day.day(), batch, bin);
  }

  // Later checks outrank earlier ones: a short-list entry replaces the stage, and a cancelled unit
  // shows CANX over everything. The listing is filled all the same, so a cancelled unit that is
  // short-listed keeps its short-list rows.
  std::string binStatus(const std::string& key, ShortListing& listing) {
    const std::optional<Row> unit = units().find(kxwowd::BATCHNOBIN, key);
    // The batch names this bin but there is no unit row for it, so neither the stage nor the short
    // list is looked at.
    if (!unit) return "BATCH";
    std::string status = stageOf(*unit, "COMPL");
    if (const std::optional<Row> entry = shortList_.find(rvshortl::RVSHORTL5, key)) {
      status = "SHORT";
      listing.line = trim((*entry)[rvshortl::ftodept]) + " - " + trim((*entry)[rvshortl::fslreason]);
      listing.notes = trim((*entry)[rvshortl::fslnotes]);
    }
    if (status.empty()) status = "SCHED";
    return isCancelledUnit(*unit) ? "CANX" : status;
  }

  /// The furthest stage that the unit's stamps show; `completed` names the stage of `fbccomp`.
  static std::string stageOf(const Row& unit, std::string_view completed) {
    // Tested from the last stage back to the first, so the order of these lines decides: a unit
    // stamped in both fbccomp and fbctoship is TOSHP. No stamp gives an empty text, for which each
    // caller has its own word.
    if (!unit[kxwowd::fshipdate].isBlank()) return "SHIPD";
    if (!unit[kxwowd::fbcatship].isBlank()) return "ATSHP";
    if (!unit[kxwowd::fbctoship].isBlank()) return "TOSHP";
    if (!unit[kxwowd::fbccomp].isBlank()) return std::string(completed);
    return "";
  }

  int unbatchedHotListRows(std::string_view serial) const {
    // The hot list is optional; without one no unit is marked.
    if (!hotList_) return 0;
    int count = 0;
    for (const Row& item : hotList_->rowsWith(rvhotlist::FSERIALNO, std::string(serial))) {
      // A hot-list row counts as unbatched only when date, batch and bin are all empty. Rows that
      // name a bin are matched by key in unitsMadeHere() instead, which keeps one row from marking
      // two units.
      const bool unbatched = item[rvhotlist::fbatchdate].isBlank() && item[rvhotlist::fbatchno] == 0 &&
                             item[rvhotlist::fbinno] == 0;
      count += unbatched ? 1 : 0;
    }
    return count;
  }

  void unitsMadeElsewhere(const UnitColumns& columns, const Row& line) {
    const std::string serial = line[fserialno];
    int shown = 0;
    for (const Row& unit : units().rowsWith(kxwowd::FSERIALNO2, serial)) {
      // Rows whose own serial differs are neither shown nor counted, so they do not reduce the
      // number of missing units.
      if (unit[kxwowd::fserialno] != serial) continue;
      std::string status = stageOf(unit, "RECVD");
      // The short list outranks any stage here, a shipped one included.
      if (isShortListed(serial, unit[kxwowd::fbinno])) status = "SHORT";
      writeUnit(columns, status.empty() ? "ORDRD" : status, {});
      ++shown;
    }
    // Once some units have rows, the rest count as not ordered: a quantity of 4 with 1 row gives 3
    // UNORD. With no rows at all, the line's purchase flags decide for all 4.
    const std::string missing = shown > 0 ? "UNORD" : purchaseStatus(line);
    for (; shown < line[fqty]; ++shown) writeUnit(columns, missing, {});
  }

  void subUnitsMadeElsewhere(const UnitColumns& columns, const Row& line, const Row& subUnit) {
    // The unit rows are looked up by the line's serial, and the first one's stage stands for every
    // sub-unit. Without a row or a stamp, the sub-unit's own purchase flags decide.
    const std::optional<Row> first = units().rowsWith(kxwowd::FSERIALNO2, line[fserialno]).first();
    std::string status = first ? stageOf(*first, "RECVD") : "";
    if (status.empty()) status = purchaseStatus(subUnit);
    for (int unit = 0; unit < subUnit[fqty]; ++unit) writeUnit(columns, status, {});
  }

  static std::string purchaseStatus(const Row& row) {
    return row[fincpo] && row[ftranspo] ? "ORDRD" : "UNORD";
  }

  /// A unit bought from outside is short-listed by its serial and bin; its batch is the supplier's.
  bool isShortListed(const std::string& serial, int bin) const {
    for (const Row& entry : shortList_.rowsWith(rvshortl::RVSHORTL2, serial)) {
      if (entry[rvshortl::fbinno] == bin) return true;
    }
    return false;
  }

  /// Only the first unit row of a line or sub-unit carries its options.
  void writeUnit(const UnitColumns& columns, std::string_view status, const ShortListing& listing) {
    std::string rest = trim(options_);
    std::string first;
    if (rest.size() > kLongestUncut) {
      const size_t end = firstPieceEnd(rest);
      first = padRight(rest.substr(0, end), kFirstPiece);
      // Trimming drops the blanks around the cut, so a continuation row does not start with one.
      rest = trim(rest.substr(end));
    } else {
      first = padRight(firstChars(rest, kFirstPiece), kFirstPiece);  // 41 or 42 lose their last
      rest.clear();
    }
    add(fmt::format("{} {} {} {} {} {}", padLeft(columns.item, 3),
                    padRight(firstChars(columns.model, 10), 10), columns.colour, columns.size, first,
                    status));
    while (!rest.empty()) {
      // A remainder of up to 42 characters is taken whole; a longer one is cut at a backslash or
      // blank. An options text of 100 characters without either gives pieces of 40, 40 and 20.
      const size_t end = rest.size() > kLongestUncut ? continuationEnd(rest) : rest.size();
      add(std::string(kContinuationIndent, ' ') + padRight(rest.substr(0, end), kContinuationWidth));
      rest = trim(rest.substr(std::min(end, rest.size())));
    }
    if (!listing.line.empty()) add(padRight(listing.line, kNoteWidth));
    // Notes are cut every 80 characters without regard to words: 170 characters make rows of 80,
    // 80 and 10, the last padded to 80.
    for (size_t from = 0; from < listing.notes.size(); from += kNoteWidth) {
      add(padRight(listing.notes.substr(from, kNoteWidth), kNoteWidth));
    }
    options_.clear();
  }

  void addAccessories() {
    const Rows accessories = order_.accessories();
    if (accessories.count() == 0) return;
    add({"Miscellaneous Items:", ""});
    for (const Row& accessory : accessories) {
      add(accessory.padded(fpartno) + " " + firstChars(accessory[fdescript], 57) + " " +
          accessoryStatus(accessory));
      const bool hot = hotList_ && hotList_->find(rvhotlist::FSERIALNO, accessory[fserialno]);
      add(std::string(16, ' ') + "Qty = " + str(accessory[fqty], 6, 2) +
          "    Comment: " + trim(accessory[fcomment]) + (hot ? " \\ *** HOT LIST ***" : ""));
      add("");
    }
  }

  static std::string accessoryStatus(const Row& accessory) {
    // Each later stamp overwrites the one before, so the order of these lines is the order of the
    // stages. An accessory that is included or invoiced but has no stamp is PENDG.
    std::string status;
    if (!accessory[fshipincl] && !accessory[finvoiced]) status = "NOSHP";
    if (!accessory[fbccomp].isBlank()) status = "COMPL";
    if (!accessory[fbcatship].isBlank()) status = "ATSHP";
    if (!accessory[fbcshipped].isBlank()) status = "SHIPD";
    return status.empty() ? "PENDG" : status;
  }

  void addScreens() {
    const std::string handling = order_.header()[fspecscrn];
    // Only "D" leads to a list of screens. Of the other settings "B" reads as boxed, and
    // everything else, a blank one included, as installed.
    if (handling != "D") {
      add("Screen Handling Setting: " +
          std::string(handling == "B" ? "Boxed" : "Installed and shipped with window"));
      return;
    }
    const Rows screens = order_.tables().screens().rowsWith(kxwds::FWKORDERNO, order_.number());
    if (screens.count() == 0) return;
    add({"Deferred Screens:", ""});
    for (const Row& screen : screens) addScreen(screen);
  }

  void addScreen(const Row& screen) {
    const std::string size = trim(screen[kxwds::fscreenclr]) + " " + comtofraction(screen[kxwds::fhorscrn]) +
                             " x " + comtofraction(screen[kxwds::fverscrn]);
    add(fmt::format("{} SCREEN     {}{}{}       {}", padLeft(trim(str(screen[kxwds::fitemno], 3)), 3),
                    padRight(size, 24), padRight("Qty = " + trim(str(screen[kxwds::fqty])), 11),
                    padRight(screenComment(screen), 18), screenStatus(screen)));
    // The second row is written only when the screen has a required date or an EDI file name.
    std::string more;
    if (!screen[kxwds::fedireqrd].isBlank()) more += "    Required:  " + screen[kxwds::fedireqrd].text();
    const std::string ediFile = trim(screen[kxwds::fedifname]);
    if (!ediFile.empty()) more += std::string(14, ' ') + "EDI File: " + ediFileStem(ediFile);
    if (!more.empty()) add(more);
  }

  static std::string ediFileStem(std::string_view file) {
    // Both kinds of slash end a folder name, so "OUT\A123.TXT" and "OUT/A123.TXT" both give
    // "A123".
    const size_t separator = file.find_last_of("\\/");
    const std::string name(separator == std::string_view::npos ? file : file.substr(separator + 1));
    return textBefore(name, ".");
  }

  std::string screenComment(const Row& screen) const {
    const std::string model = trim(screen[kxwds::fmodelno]);
    std::string sizeCode = trim(screen[kxwds::fscreensiz]);
    // Without a stored size code, one character of the model picks it: F for a 6 or 7, otherwise
    // H.
    if (sizeCode.empty()) sizeCode = occursIn(std::string(1, charAt(model, 2)), "67") ? "F" : "H";
    // When the caller gives no isStockScreen, the screen is marked "C", the same as one that is
    // not stocked.
    const bool stock = sources_.isStockScreen && sources_.isStockScreen(screen);
    return model + " \\ " + trim(screen[kxwds::fscreen]) + " \\ " + sizeCode + " \\ " + (stock ? "S" : "C");
  }

  static std::string screenStatus(const Row& screen) {
    const std::string invoice = trim(screen[kxwds::finvno]);
    std::string status;
    if (invoice.empty()) status = "NOSHP";
    if (!screen[kxwds::fbccomp].isBlank()) status = "COMPL";
    if (!screen[kxwds::fbcatship].isBlank()) status = "ATSHP";
    // Checked last, so an invoice field beginning with SHIPPED outranks the stamps. Any other
    // invoice text merely keeps the screen from NOSHP.
    if (beginsWith(invoice, "SHIPPED")) status = "SHIPD";
    return status.empty() ? "PENDG" : status;
  }

  void add(std::string row) { rows_.push_back(std::move(row)); }
  // Takes several rows at once; the empty second text that callers pass makes a blank row under a
  // heading or message.
  void add(std::initializer_list<std::string_view> rows) {
    for (std::string_view row : rows) rows_.emplace_back(row);
  }

  const OpenOrder& order_;
  const StatusSources& sources_;
  Table batches_;
  Table shortList_;
  // Empty when there is no hot list, so each use tests it first.
  std::optional<Table> hotList_;
  // Options waiting for the next unit row; writeUnit() empties it.
  std::string options_;
  std::vector<std::string> rows_;
};

std::string fractionOf(Decimal made, Decimal entered) {
  // A made size of 0 counts as not recorded, and the entered size, passed through kes1a(), takes
  // its place.
  return comtofraction(made == 0 ? kes1a(entered) : made);
}

}  // namespace

std::string workOrderStatusText(const OpenOrder& order, const StatusSources& sources) {
  return StatusText(order, sources).build();
}

std::vector<PricedLine> pricedLines(const OpenOrder& order) {
  std::vector<PricedLine> priced;
  for (const Row& line : order.lines()) {
    PricedLine row{.item = line[fitemno],
                   .model = line[fmodelno],
                   .colour = line[fcolor],
                   .quantity = line[fqty],
                   .width = fractionOf(line[fhormfsize], line[fhorsize]),
                   .height = fractionOf(line[fvermfsize], line[fversize]),
                   .discount = line[fdiscadj] != 0 ? line[fdiscadj] : line[fdiscount],
                   .retail = line[fretail],
                   .upcharge = line[fupchgamt],
                   .addOn = line[fnetaddon]};
    const Decimal list = row.retail + row.upcharge;
    // The discount applies to retail plus upcharge, and the add-on joins after rounding,
    // undiscounted. Retail 200, upcharge 50, discount 10 and add-on 5 give 225 + 5 = 230 net, and
    // 460 extended for a quantity of 2.
    row.net = round(list - list * row.discount / 100, 2) + row.addOn;
    row.extended = row.net * row.quantity;
    priced.push_back(std::move(row));
  }
  return priced;
}

// Windows come from `lines` but accessories from `order`, so both must belong to the same order.
Decimal statusOrderTotal(const OpenOrder& order, const std::vector<PricedLine>& lines) {
  Decimal windows;
  for (const PricedLine& line : lines) windows = windows + line.extended;
  Decimal accessories;
  for (const Row& accessory : order.accessories()) accessories = accessories + accessory[famount];
  return round(windows, 2) + round(accessories, 2);
}

std::string statusRequiredText(Date required) {
  if (required.isBlank()) return "";
  // The gap in "MAR 2" is the padding of the day, not a separator: the 12th gives "MAR12".
  return upper(firstChars(required.monthName(), 3)) + fmt::format("{:>2}", required.day());
}

std::string statusOrderNumber(std::string_view number) {
  const std::string trimmed = trim(number);
  // The number is cut only when it contains "-DS" in upper or lower case; one such as "1000-2"
  // stays whole.
  return containsAnyCase(trimmed, "-DS") ? textBefore(trimmed, "-") : trimmed;
}

}  // namespace rvde
