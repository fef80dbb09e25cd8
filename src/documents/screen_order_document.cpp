/*
 * Gathers the screen pieces of one order into print rows and lays those rows out as a paginated
 * report. The rows repeat the header's and the dealer's values beside each piece's own, so the
 * report needs no lookup of its own: it takes the order's texts from the first row and makes one
 * block from each row. The banner is built apart from the rows, from the settings or the dealer,
 * and is handed to the report as text. The rows must therefore be built first and must not be
 * empty. The stored tables are only read; what is set here goes into the in-memory rows.
 */
#include "documents/screen_order_document.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "documents/maker.h"
#include "documents/pages/page_style.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/kxdlr.h"
#include "schema/kxwds.h"
#include "schema/kxwin.h"
#include "session/database.h"
#include "session/order_tables.h"
#include "session/session.h"
#include "session/settings.h"

namespace rvde {
namespace {

using namespace pages;
using namespace screen_print;
namespace w = kxwds;

constexpr std::string_view kBannerBar = "    |    ";
constexpr std::string_view kMakerName = "The Quellmont Window Company";

// Built on the first call and shared by later ones. It lists each field that copyHeader,
// copyDealer and copyPiece set, so a field added to one of them belongs here too.
const Layout& printLayout() {
  static const Layout layout{
      fdealeraddr1, fdealeraddr2, fdealercity, fdealerstate, fdealerzip, flocation,  fwkorderno, fdlorderno,
      fdealerno,    fdistrib,     frefno,      fshiptodlr,   fcompany,   fsaddr1,    fsaddr2,    fscity,
      fsstate,      fszip,        fowner,      fbox,         fpono,      fshipper,   forddate,   fjobname,
      fjobaddr1,    fjobcity,     fjobstate,   fjobzip,      fwartype,   fterms,     fspecscrn,  fsccustreq,
      fscpaint,     fsccompl,     fsceshp,     fscdistrib,   fscaddr,    fsccity,    fscstate,   fsczip,
      fscpocnote,   fprodrmks,    fitemno,     fmodelno,     fserialno,  fserialno2, fplantcode, fqty,
      fscreen,      fscreensiz,   funitno,     foptions,     fwomnotes,  fcustpo,    fshipfname, fscreendim,
      fscreenclr};
  return layout;
}

// The result carries its own leading " / ", so a code that is blank or not listed adds nothing and
// the options text closes right after the window's short name.
std::string ventText(std::string_view vent) {
  const std::string code = trim(vent);
  if (code == "L") return " / Vent Left";
  if (code == "R") return " / Vent Right";
  if (code == "1") return " / Vent Center - Slide Left";
  if (code == "2") return " / Vent Center - Slide Right";
  return "";
}

/// A T-bar's units share one frame; its text keeps the two blanks that the plant's forms have always shown.
std::string unitText(const Row& piece, const std::optional<Row>& line) {
  // Unit 2 of a line without ftbar gives "( Unit # 2 of a Mulled Window )". A piece whose line is
  // not found is worded as mulled too, and a unit number of zero or less gives no text.
  if (piece[w::funitno] <= 0) return "";
  const bool tbar = line && (*line)[ftbar];
  return fmt::format("( Unit # {} of a {} Window )", piece[w::funitno], tbar ? "T-Bar " : "Mulled");
}

// The plain text fields go through the loop; fields of other kinds are set one by one or, for the
// dates, in a loop of their own, since a list holds pointers to one field type.
void copyHeader(Row& row, const Row& header) {
  for (const TextField* field :
       {&fwkorderno, &fdlorderno, &fdealerno, &frefno,     &fsaddr1,   &fsaddr2,    &fscity,
        &fsstate,    &fszip,      &fowner,    &fpono,      &fshipper,  &fjobname,   &fjobaddr1,
        &fjobcity,   &fjobstate,  &fjobzip,   &fterms,     &fspecscrn, &fscdistrib, &fscaddr,
        &fsccity,    &fscstate,   &fsczip,    &fscpocnote, &fprodrmks, &fcustpo}) {
    row.set(*field, header[*field]);
  }
  // The row's fdistrib comes from the header's fscdistrib, not from the header's fdistrib. The
  // loop above also copies fscdistrib under its own name, so both fields of the row hold the same
  // value.
  row.set(fdistrib, header[fscdistrib]);
  row.set(fshiptodlr, header[fshiptodlr]);
  row.set(fbox, header[fbox]);
  row.set(forddate, header[forddate]);
  row.set(fwartype, header[fwartype]);
  for (const DateField* date : {&fsccustreq, &fscpaint, &fsccompl, &fsceshp}) row.set(*date, header[*date]);
  row.set(fwomnotes, header[fwomnotes]);
}

// Without a dealer the fields stay as the new row has them. The dealer's number still shows,
// because copyHeader takes it from the order.
void copyDealer(Row& row, const std::optional<Row>& dealer) {
  if (!dealer) return;
  row.set(fdealeraddr1, (*dealer)[kxdlr::faddr1]);
  row.set(fdealeraddr2, (*dealer)[kxdlr::faddr2]);
  row.set(fdealercity, (*dealer)[kxdlr::fcity]);
  row.set(fdealerstate, (*dealer)[kxdlr::fstate]);
  row.set(fdealerzip, (*dealer)[kxdlr::fzip]);
  row.set(fcompany, (*dealer)[kxdlr::fcompany]);
}

// Runs after copyHeader and replaces the work order number with the piece's own. The order line,
// found by work order and fserialno2, supplies only the location and a fallback colour, so a piece
// without a line still gets a row.
void copyPiece(Row& row, const OrderTables& tables, const Row& piece) {
  const std::optional<Row> line = tables.line(piece[w::fwkorderno], piece[w::fserialno2]);
  row.set(flocation, line ? (*line)[flocation] : "");
  row.set(fwkorderno, piece[w::fwkorderno]);
  // Only the whole part is kept, as in sortKey: item 2.5 prints as 2.
  row.set(fitemno, truncate(piece[w::fitemno]));
  row.set(fmodelno, piece[w::fmodelno]);
  row.set(fserialno, piece[w::fserialno]);
  row.set(fserialno2, piece[w::fserialno2]);
  row.set(fplantcode, tables.session().database().gplantcode);
  row.set(fqty, piece[w::fqty]);
  row.set(fscreen, piece[w::fscreen]);
  row.set(fscreensiz, piece[w::fscreensiz]);
  row.set(funitno, piece[w::funitno]);
  row.set(foptions, screenPieceOptions(tables, piece));
  row.set(fshipfname, piece[w::fshipfname]);
  row.set(fscreendim, piece[w::fscreendim]);
  // The piece's own screen colour wins. When it is blank the line's fcolor is used, and with no
  // line either the colour stays blank.
  const std::string colour = trim(piece[w::fscreenclr]);
  row.set(fscreenclr, !colour.empty() ? colour : (line ? (*line)[fcolor] : ""));
}

/// As the plant's index sorts them: item in four places, then serial, so item 2 comes before item 10.
std::string sortKey(const Row& piece) {
  // Text order agrees with number order only because of the leading blanks: "   2" sorts before "
  // 10", while "2" would sort after "10". Items 2.1 and 2.9 both count as 2 here and are then
  // ordered by serial.
  return str(truncate(piece[w::fitemno]), 4) + std::string(piece[w::fserialno]);
}

}  // namespace

// The "\r" marks divide the text into up to three lines, which pieceBlock splits again with
// memoLines. For values A to D and vent L it gives "A / B\r( C / D / Vent Left )\r", with the unit
// on the last line if there is one. A model that is not found leaves D empty but keeps its slash.
std::string screenPieceOptions(const OrderTables& tables, const Row& piece) {
  const std::optional<Row> model =
      tables.session().reference(kxwin::table).find(kxwin::FMODELNO, piece[w::fmodelno]);
  const std::optional<Row> line = tables.line(piece[w::fwkorderno], piece[w::fserialno2]);
  const std::string shortName = model ? trim((*model)[kxwin::fshortname]) : "";
  return trim(piece[w::fscreendim]) + " / " + trim(piece[w::fscrndesc]) + "\r( " +
         trim(piece[w::fmodelunit]) + " / " + shortName + ventText(piece[w::fventopn]) + " )\r" +
         unitText(piece, line);
}

std::string screenOrderBanner(const OrderTables& tables, const Row& header) {
  const Session& session = tables.session();
  // At a plant the header is not consulted at all: the name is fixed and the rest comes from the
  // settings. Elsewhere the banner is that of the order's dealer.
  if (session.database().gplantdatabase) {
    const Settings& settings = session.settings();
    return std::string(kMakerName) + std::string(kBannerBar) + settings[kMakerAddress] +
           std::string(kBannerBar) + "Phone:  " + settings[kMakerPhone] + std::string(kBannerBar) +
           "Fax:  " + settings[kMakerFax];
  }
  // A dealer that is missing gives blank values, and the banner keeps its bars and labels.
  const Row dealer = session.table(kxdlr::table)
                         .find(kxdlr::FDEALERNO, header[fdealerno])
                         .value_or(Row(kxdlr::table.layout()));
  return trim(dealer[kxdlr::fcompany]) + std::string(kBannerBar) + trim(dealer[kxdlr::faddr1]) +
         std::string(kBannerBar) + "Phone:  " + trim(dealer[kxdlr::fphone]) + std::string(kBannerBar) +
         "Fax:  " + trim(dealer[kxdlr::ffax]);
}

Table screenOrderRows(const OrderTables& tables, const Row& header) {
  std::vector<Row> pieces = tables.screens().rowsWith(w::FWKORDERNO, trim(header[fwkorderno])).toVector();
  // The sort is stable, so pieces with the same item and serial keep the order in which the table
  // gave them.
  std::stable_sort(pieces.begin(), pieces.end(),
                   [](const Row& a, const Row& b) { return sortKey(a) < sortKey(b); });
  // Looked up once, before the loop, because all the pieces belong to the one header and so to one
  // dealer.
  const std::optional<Row> dealer =
      tables.session().table(kxdlr::table).find(kxdlr::FDEALERNO, header[fdealerno]);
  Table rows = Table::inMemory(printLayout());
  for (const Row& piece : pieces) {
    // copyPiece must stay last, since it overwrites a field that copyHeader has set. An order
    // without pieces never gets here and yields an empty table, which screenOrderReport cannot
    // take.
    Row row = rows.append();
    copyHeader(row, header);
    copyDealer(row, dealer);
    copyPiece(row, tables, piece);
  }
  return rows;
}

namespace {

// Each span is a start and a width: "Screen" starts at 146, is 316 wide and so ends at 462, four
// short of "Route File" at 466. pieceBlock picks the spans by position, so a column that is moved
// or inserted here changes the indexes there.
constexpr TableColumn kColumns[] = {
    {"Item", {0, 30}},    {"Qty", {32, 24}, Align::Right}, {"Type", {62, 26}},        {"Fit", {90, 20}},
    {"Color", {112, 30}}, {"Screen", {146, 316}},          {"Route File", {466, 74}},
};

std::string dateText(Date date) {
  return date.isBlank() ? "" : date.text();
}

/// "Route:  NTH", or nothing where there is no value to show.
std::string labelled(std::string_view label, const std::string& value) {
  // The value is trimmed before the test, so a field of blanks drops its label as well and no bare
  // "PO:" is printed.
  const std::string shown = trim(value);
  return shown.empty() ? "" : std::string(label) + ":  " + shown;
}

Block pieceBlock(const Row& row) {
  Block block;
  const Type type{.size = 8.5};
  block.writeLine(kColumns[0].span, 4, std::to_string(row[fitemno]), type);
  block.writeLine(kColumns[1].span, 4, std::to_string(row[fqty]), type.aligned(Align::Right));
  block.writeLine(kColumns[2].span, 4, trim(row[fscreen]), type);
  block.writeLine(kColumns[3].span, 4, trim(row[fscreensiz]), type);
  block.writeLine(kColumns[4].span, 4, trim(row[fscreenclr]), type);
  // Only the options take more than one line of their own, so this column keeps a running position
  // while the others start at 4. Blank lines are passed over, and a piece without a unit leaves no
  // gap.
  double below = 4;
  for (const std::string& line : memoLines(row[foptions])) {
    if (!trim(line).empty()) below = block.writeLine(kColumns[5].span, below, line, type);
  }
  block.writeLine(kColumns[6].span, 4, trim(row[fshipfname]), type);
  // The rule goes 3 below whichever reaches lower, the last options line or the block as a whole,
  // so it does not cut through a taller column.
  block.rule(kWholeWidth, std::max(below, block.height()) + 3);
  return block;
}

/// Nothing at all for an address that has no line.
Block addressBlock(Span span, std::string_view title, const std::vector<std::string>& lines, double top) {
  Block block;
  if (std::ranges::all_of(lines, [](const std::string& line) { return trim(line).empty(); })) return block;
  double below = block.writeLine(span, top, title, kCaption);
  for (const std::string& line : lines) {
    // Blank lines are closed up: an address without a second street line has its city directly
    // under the first.
    if (!trim(line).empty()) below = block.writeLine(span, below + 1, trim(line), kPlain);
  }
  return block;
}

std::string cityLine(const Row& row, const TextField& city, const TextField& state, const TextField& zip) {
  return joinFilled({trim(row[city]), trim(row[state]), trim(row[zip])}, "  ");
}

Block openingOf(const Row& row, const std::string& banner) {
  Block opening;
  double below = opening.write(kWholeWidth, 0, banner, kQuiet) + 6;
  // The 6 taken off each third is the gap between neighbouring addresses. On a page 540 wide, for
  // example, they would start at 0, 180 and 360 and each be 174 wide.
  const Span third{0, kPageWidth / 3 - 6};
  opening.place(addressBlock(third, "DEALER",
                             {trim(row[fdealerno]), row[fcompany], row[fdealeraddr1], row[fdealeraddr2],
                              cityLine(row, fdealercity, fdealerstate, fdealerzip)},
                             0),
                below);
  opening.place(addressBlock({kPageWidth / 3, third.width}, "SHIP TO",
                             {row[fsaddr1], row[fsaddr2], cityLine(row, fscity, fsstate, fszip)}, 0),
                below);
  opening.place(addressBlock({2 * kPageWidth / 3, third.width}, "DELIVER SCREENS TO",
                             {row[fscpocnote], row[fscaddr], cityLine(row, fsccity, fscstate, fsczip)}, 0),
                below);
  // The three addresses start at the same height but differ in length, so the text below continues
  // from the height of the whole opening, which clears the longest of them.
  below = opening.height() + 8;
  const std::string delivery = joinFilled(
      {labelled("Route", row[fscdistrib]), labelled("Requested", dateText(row[fsccustreq])),
       labelled("Required", dateText(row[fsccompl])), labelled("Est. Delivery", dateText(row[fsceshp]))},
      "     ");
  below = opening.writeLine(kWholeWidth, below, delivery, kStrong) + 2;
  const std::string job = joinFilled(
      {labelled("PO", row[fpono]), labelled("Job", row[fjobname]), labelled("Window Order", row[fdlorderno])},
      "     ");
  below = opening.writeLine(kWholeWidth, below, job, kPlain) + 2;
  opening.write(kWholeWidth, below, trim(row[fwomnotes]), kQuiet);
  opening.addSpace(8);
  return opening;
}

}  // namespace

reports::Report screenOrderReport(const Table& rows, const std::string& banner) {
  // Order-level texts are the same on all rows, so the first one serves. value() throws when there
  // is no row.
  const Row first = rows.rows().first().value();
  const Letterhead head{.name = std::string(kMakerName),
                        .details = {"Dealer:  " + trim(first[fdealerno])},
                        .title = "Deferred Screens",
                        .number = "No. " + trim(first[fwkorderno]),
                        .date = dateText(first[forddate])};
  // The heading is a function because the page number differs from page to page. It holds its own
  // copy of head, so it does not depend on the local variable.
  reports::Contents contents{
      .title = "Deferred Screens " + trim(first[fwkorderno]),
      .heading = [head](std::string_view pageNumber) { return letterhead(head, pageNumber); },
      .opening = openingOf(first, banner),
      .columnHeadings = columnHeadings(kColumns)};
  for (const Row& row : rows.rows()) contents.body.push_back(pieceBlock(row));
  return reports::paginate(contents);
}

}  // namespace rvde
