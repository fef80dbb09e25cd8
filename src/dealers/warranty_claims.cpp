/*
 * Converts between a WarrantyClaim and the kxclm rows in the order's buffer. readClaim gathers the
 * rows under a line's serial number into one claim; writeClaim removes them and appends one for
 * each ticked item and one for each remark. Both rely on claimGroups, whose positions index the
 * ticks and remarks and whose type and item texts are what the rows store.
 */
#include "dealers/warranty_claims.h"

#include "platform/base/text.h"
#include "schema/order_extras.h"
#include "schema/order_fields.h"
#include "session/open_order.h"
#include "session/order_tables.h"

namespace rvde {
namespace {

Table& claimsOf(const OpenOrder& order) {
  return order.tables().companion(kxclm::table);
}

// Gives each group as many flags as it has items; tick and writeClaim index them without checking
// the size.
WarrantyClaim emptyClaim() {
  WarrantyClaim claim;
  for (size_t group = 0; group < claimGroups().size(); ++group) {
    claim.ticked[group].assign(claimGroups()[group].items.size(), false);
  }
  return claim;
}

// The type is needed because groups share item texts: "Cracked M/F" stands under both W and P. A
// text that matches no item, such as the blank one of a remark row, ticks nothing.
void tick(WarrantyClaim& claim, std::string_view type, const std::string& item) {
  for (size_t group = 0; group < claimGroups().size(); ++group) {
    if (claimGroups()[group].type != type) continue;
    const std::vector<std::string_view>& items = claimGroups()[group].items;
    for (size_t index = 0; index < items.size(); ++index) {
      if (items[index] == item) claim.ticked[group][index] = true;
    }
  }
}

void setRemark(WarrantyClaim& claim, std::string_view type, const std::string& remark) {
  for (size_t group = 0; group < claimGroups().size(); ++group) {
    if (claimGroups()[group].type == type) claim.remarks[group] = remark;
  }
}

Row claimRow(const OpenOrder& order, const Row& line, const WarrantyClaim& claim, std::string_view type) {
  const Row& header = order.header();
  Row row = claimsOf(order).append();
  row.set(kxclm::fdealerno, header[fdealerno]);
  row.set(kxclm::fclaimno, header[fwkorderno]);
  row.set(kxclm::fclaim_dte, header[forddate]);
  // This serial number of the claiming line is the key by which readClaim and writeClaim find the
  // row; the failed unit's own goes into fdisp_wkrd.
  row.set(kxclm::forg_clmno, line[fserialno]);
  row.set(kxclm::forg_wkrd, claim.originalOrder);
  row.set(kxclm::fdisp_wkrd, claim.failedSerial);
  row.set(kxclm::fclaimty, type);
  row.set(kxclm::foccur, line[fqty]);
  return row;
}

}  // namespace

// The item texts are compared with stored rows exactly, so after a change of wording older rows no
// longer tick their item, and the next writeClaim drops them.
const std::array<ClaimGroup, 3>& claimGroups() {
  static const std::array<ClaimGroup, 3> groups{{
      {" Glass ",
       "G",
       {"Scratched", "Cracked/Broken", "Wrong Glass", "Seal Failure", "Wrong O.A.", "Crud Inside I.G.",
        "Unaligned Grids", "Missing Grids", "Scratched Grids", "Separated Grids", "Wrong Spacer",
        "Flat I.G. Unit"}},
      {" Windows ",
       "W",
       {"Cracked M/F", "Cracked V/F", "Warped M.F", "Warped V/F", "No Vent Stops", "Samll Vent", "Large Vent",
        "Short Mullion", "Long Mullion", "No Snap Bead"}},
      {" Patio Doors ",
       "P",
       {"Cracked M/F", "Cracked V/F", "Warped M.F", "Warped V/F", "Bent Trck/Crown", "Scratched M/F",
        "Scratched V/F", "No Nail FIn", "No Keeper", "Handle Broke", "Mortise Broke", "Keylock Broke"}},
  }};
  return groups;
}

WarrantyClaim readClaim(const OpenOrder& order, std::string_view serial) {
  WarrantyClaim claim = emptyClaim();
  if (isBlank(serial)) return claim;
  for (const Row& row : claimsOf(order).rowsWith(kxclm::FORG_CLMNO, std::string(serial))) {
    claim.originalOrder = row[kxclm::forg_wkrd];
    claim.failedSerial = row[kxclm::fdisp_wkrd];
    tick(claim, row[kxclm::fclaimty], trim(row[kxclm::fsubcat]));
    // Rows for ticked items carry no remark and must not blank one already read.
    if (!isBlank(row[kxclm::forig_rmk1])) setRemark(claim, row[kxclm::fclaimty], row[kxclm::forig_rmk1]);
  }
  return claim;
}

// The original order and the failed serial number are kept only on these rows, so a claim without
// ticks or remarks stores neither. Two glass ticks and a glass remark give three rows of type G.
void writeClaim(const OpenOrder& order, const Row& line, const WarrantyClaim& claim) {
  // Removal comes first, since the new rows carry the same serial number and this search would
  // catch them too.
  for (Row& row : claimsOf(order).rowsWith(kxclm::FORG_CLMNO, line[fserialno])) row.remove();
  for (size_t group = 0; group < claimGroups().size(); ++group) {
    const ClaimGroup& kind = claimGroups()[group];
    for (size_t index = 0; index < kind.items.size(); ++index) {
      if (claim.ticked[group][index])
        claimRow(order, line, claim, kind.type).set(kxclm::fsubcat, kind.items[index]);
    }
    // A remark longer than the field is cut to it.
    const std::string remark = left(trim(claim.remarks[group]), kxclm::forig_rmk1.width);
    if (!remark.empty()) claimRow(order, line, claim, kind.type).set(kxclm::forig_rmk1, remark);
  }
}

}  // namespace rvde
