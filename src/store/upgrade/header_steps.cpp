// The steps of the four tables that hold order and quote headers.

#include "platform/base/text.h"
#include "schema/kxdlr.h"
#include "schema/order_layouts.h"
#include "store/upgrade/step_lists.h"

namespace rvde::upgrade {
namespace {

void fillCompanyFromDealer(Table& headers, const Field& field) {
  const Table dealers = Table::open(headers.file().parent_path() / kxdlr::table.name);
  for (Row& header : headers.rows()) {
    const std::optional<Row> dealer = dealers.find(kxdlr::FDEALERNO, header[fdealerno]);
    if (dealer) header.setValue(field, (*dealer)[kxdlr::fcompany]);
  }
}

void fillReferenceFromNotes(Table& quotes, const Field& field) {
  for (Row& quote : quotes.rows()) quote.setValue(field, left(trim(quote[fwomnotes]), field.width));
}

void tagLastEdit(Table& headers, const Field& field) {
  const std::string key = field.name();
  headers.addTag({kxwom::FLASTEDIT.name, key});
}

void defaultToNoSpecialScreens(Row& header) {
  if (isBlank(header[fspecscrn])) header.set(fspecscrn, "N");
}

// clang-format off
Changes deliveryCharge() {
  return {fdelchg, fdelchgamt, fdelchgtax, fdeltaxamt, fdelchginv, fdelchgmup, fdsorderno, fdspri, fordercat,
          fscshipnam};
}

Changes plantsAndPricing() {
  return {plantCodes(), dealerNumberWidth(), fdefscramt, fdsdcnotax, fcustpo, foever, flastedit, fqarn1dis,
          fqarn6dis, fqarn68dis, fnopresv, fmachuser, fqarn5dis, fpaintdate, flpntdate, fusemodsub, ffieldinst,
          fservorder, fslidelock};
}

Changes accountingAndContacts() {
  return {fshptyp, fshpqty, fshpamt, fshpmile, frepnotes, ftaxcode, fglacct, ffaxcon, femailcon, fmcompany,
          fallow};
}

Changes plantTransfer() {
  return {fplantrans, fiporderno, fipdata};
}

Changes screenDelivery() {
  return {fsccompl, fscpaint, fsceshp, fscdistrib, fsccustreq, retype(fsccustreq, Retype::UnlessSameType),
          fscaddr, fsccity, fscstate, fsczip, fscpocnote};
}

Changes markupsAndEdt() {
  return {fwomu, fwomudesc, flinemu, fwomu2, fwomudesc2, flinemu2, fwpsubacct, fedtdate, fedtdisc, fversion,
          fsizerestr, together({fspecscrn, fdelscrn}, fspecscrn)};
}
// clang-format on

Changes numberTags() {
  return {tag(kxwom::FVALWKO), tag(kxwom::FVALDLRO)};
}

Changes searchTags() {
  return {tag(kxwom::FCOMPANY), tag(kxwom::FMCOMPANY, TagTest::NameAndKey),
          tag(kxwom::FJOBNAME, TagTest::NameAndKey), tag(kxwom::FPONO, TagTest::NameAndKey)};
}

/// Work orders and quotes, which people list and search.
Steps listedHeaderSteps(std::string_view table, std::string_view tagNotice, const Changes& contacts) {
  // The misspelling is the text that dealers know.
  const Change company = filled(fmcompany, {fillCompanyFromDealer, "Upating Order Master File...."});
  return {
      {table, deliveryCharge()},
      {table, plantsAndPricing().replacing(filled(flastedit, {tagLastEdit, tagNotice}))},
      {table, contacts.replacing(company)},
      {table, plantTransfer().followedBy(screenDelivery())},
      {table, markupsAndEdt()},
      {table, numberTags().followedBy(searchTags())},
  };
}

Steps quoteHeaderSteps() {
  const Change reference = filled(frepnotes, {fillReferenceFromNotes, "Update Replication References..."});
  return listedHeaderSteps("kxqtm", "Creating New Quote Header Index - flastedit...",
                           accountingAndContacts().with(reference, femailcon));
}

Steps edtHeaderSteps() {
  return {
      {"edtwom", plantTransfer().followedBy(deliveryCharge().without({fdelchgmup}))},
      {.table = "edtwom",
       .changes = plantsAndPricing().without({fmfgplant}),
       .ifMissing = IfMissing::PassOver},
      {"edtwom", accountingAndContacts().with(fmcompany, frepnotes)},
      {.table = "edtwom", .changes = markupsAndEdt(), .ifMissing = IfMissing::PassOver},
      {"edtwom", screenDelivery()},
  };
}

}  // namespace

Steps headerSteps(OrderSet set) {
  if (set == OrderSet::Quotes) return quoteHeaderSteps();
  if (set == OrderSet::EdtCopies) return edtHeaderSteps();
  return listedHeaderSteps("kxwom", "Creating New Work Order Header Index - flastedit...",
                           accountingAndContacts());
}

Steps heldHeaderSteps() {
  Steps steps;
  for (const Changes& changes : {Changes{dealerNumberWidth()}, markupsAndEdt(), numberTags()}) {
    steps.push_back({.table = "EDT/HOLD/hrwom", .changes = changes, .ifMissing = IfMissing::PassOver});
  }
  return steps;
}

Steps jobAddressTagSteps() {
  return {
      {"kxwom", {tag(kxwom::FJOBADDR1)}, Arming::LeavesAsItIs, Opening::AloneAtOnce},
      {"kxqtm", {tag(kxwom::FJOBADDR1)}, Arming::LeavesAsItIs, Opening::AloneAtOnce},
  };
}

Steps specialScreenSteps() {
  return {
      {.table = "kxwom", .migrate = defaultToNoSpecialScreens},
      {.table = "kxqtm", .migrate = defaultToNoSpecialScreens},
  };
}

}  // namespace rvde::upgrade
