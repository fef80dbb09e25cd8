/*
 * Builds the rows of a printed order from its header and dealer. Values that all rows share are
 * copied once into a common row, and each added row starts as a copy of it. A table then says, for
 * each kind of row, where the remaining header fields come from. Prices are kept as their parts,
 * and net and amount are worked out when asked for.
 */
#include "documents/print_rows.h"

#include <algorithm>

#include "schema/order_fields.h"
#include "schema/prtorder.h"

namespace rvde {
namespace {

enum class From { Nowhere, Header, Dealer, Item };

/// Where the header fields that differ from row to row come from.
struct HeaderVariant {
  PrintRowKind kind;
  From company;
  From subAccount;
  From serviceOrder;
  From plantCode;
  From plants;
};

using enum From;

// clang-format off
constexpr HeaderVariant kVariants[] = {
    {PrintRowKind::Window,     Dealer, Header,  Header,  Header,  Item},
    {PrintRowKind::Accessory,  Header, Nowhere, Header,  Header,  Item},
    {PrintRowKind::HeaderOnly, Header, Nowhere, Header,  Header,  Header},
    {PrintRowKind::Charge,     Dealer, Header,  Nowhere, Header,  Header},
    {PrintRowKind::Markup,     Header, Nowhere, Nowhere, Header,  Header},
    {PrintRowKind::DoorPart,   Header, Nowhere, Nowhere, Nowhere, Nowhere},
};
// clang-format on

constexpr FieldName kHeaderFields[] = {
    fsubtotal, fwkorderno, fdlorderno, fpriority,  fclaimno,  fdealerno, fterr,     fdistrib, fdistseq,
    frefno,    fshiptodlr, fsaddr1,    fsaddr2,    fscity,    fsstate,   fszip,     fowner,   fbox,
    fpono,     fshipper,   forddate,   fcompldate, feshpdate, fjobname,  fjobaddr1, fjobcity, fjobstate,
    fjobzip,   fcustpo,    fwartype,   fterms,     fprodrmks, fwomnotes};

constexpr FieldName kDealerFields[] = {prtorder::faddr1, prtorder::faddr2, prtorder::fcity, prtorder::fstate,
                                       prtorder::fzip};

Layout printLayout() {
  // These fields get a width of 16 but keep their decimals; the others keep the layout of
  // `prtorder`.
  constexpr FieldName kWidened[] = {fitemno, fqty, fretail, fupchgamt, fnetaddon};
  constexpr int kAnyNumber = 16;
  std::vector<Field> fields;
  for (const Field& field : prtorder::table.fields) {
    const bool widened = std::ranges::count(kWidened, FieldName(field)) > 0;
    fields.push_back(widened ? field.resized(kAnyNumber, field.decimals) : field);
  }
  return fields;
}

}  // namespace

UnitPrice printedPrice(const Row& fields) {
  return {fields[fretail], fields[fupchgamt], fields[fdiscount], fields[fnetaddon]};
}

UnitPrice PrintRow::price() const {
  return printedPrice(fields);
}

Decimal PrintRow::amount() const {
  // A net price of 250.00 and a quantity of 3 give 750.00.
  return price().net() * fields[fqty];
}

void PrintRow::setPrice(const UnitPrice& price) {
  fields.set(fretail, price.list);
  fields.set(fupchgamt, price.upcharge);
  fields.set(fdiscount, price.discount);
  fields.set(fnetaddon, price.netAddOn);
}

PrintRows::PrintRows(Row header, Row dealer)
    : header_(std::move(header)), dealer_(std::move(dealer)), common_(printLayout()) {
  // The copies read the members, because the parameters have been moved from by now.
  for (const FieldName field : kHeaderFields) common_.copyField(field, header_);
  for (const FieldName field : kDealerFields) common_.copyField(field, dealer_);
}

PrintRow& PrintRows::add(PrintRowKind kind, const std::optional<Row>& item) {
  Row row = common_.copy();
  const auto take = [&](FieldName field, From source) {
    // `item` is read without a check. Window and Accessory rows take their plants from it, so they
    // must be added with one; the other kinds can do without.
    if (source != Nowhere)
      row.copyField(field, source == Header ? header_ : source == Dealer ? dealer_ : *item);
  };
  // The kind must have an entry in `kVariants`, as the result of the search is used at once. A new
  // kind needs a new entry.
  const HeaderVariant& variant = *std::ranges::find(kVariants, kind, &HeaderVariant::kind);
  take(fcompany, variant.company);
  take(fwpsubacct, variant.subAccount);
  take(fservorder, variant.serviceOrder);
  take(fplantcode, variant.plantCode);
  for (const TextField& plant : {fpriplant, fmfgplant, finvplant}) take(plant, variant.plants);
  if (item) take(fitemno, Item);

  // The sequence is the count before the row goes in, so the first row has 0. It stays with the
  // row through a later sort.
  rows_.push_back({kind, static_cast<int>(rows_.size()), row});
  return rows_.back();
}

void PrintRows::sort() {
  std::ranges::stable_sort(rows_, {}, [](const PrintRow& row) {
    return std::pair(row.fields[fitemno], row.fields.padded(fserialno));
  });
}

}  // namespace rvde
