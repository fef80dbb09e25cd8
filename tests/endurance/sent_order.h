#pragma once

// The dealer's order that the struck runs at the plant take in: a picture window and a mull of two sliders,
// with labour, saved and written as the EDT file that the dealer sends.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "edt/edt_text.h"
#include "platform/os/files.h"
#include "schema/order_fields.h"
#include "support/workstation.h"

namespace rvde {

struct SentOrder {
  std::string number;
  std::filesystem::path file;
};

/// Saves the order at `dealer` under the PO number and writes its EDT file under `status`, with `stamp` when
/// one is given.
inline SentOrder sendPictureAndMull(Workstation& dealer, std::string_view pono, const std::string& status,
                                    std::optional<std::string> stamp = std::nullopt) {
  OpenOrder& order = dealer.newOrder(OrderKind::WorkOrder);
  order.header().set(fpono, pono);
  dealer.addLine(order, {"4010", 36, 48});
  Row mulled = dealer.addLine(order, {"3421T", 72, 48});
  dealer.addUnit(order, mulled, {"3121", 36, 48});
  dealer.addUnit(order, mulled, {"3121", 36, 48});
  dealer.addAccessory(order, "LABOR", 100);
  dealer.save(order);
  const std::filesystem::path file = dealer.files().root() / (status + ".txt");
  const EdtWriting writing{.subUnits = SubUnits::OfEveryLine, .stamp = std::move(stamp), .status = status};
  writeFile(file, edtOrderText(edtOrderRows(order.tables(), order.header()), writing));
  return {order.number(), file};
}

}  // namespace rvde
