/*
 * Times the work on deferred screens for one long order in a plant full of other orders' pieces:
 * validating its pieces, opening the tracking form and creating the screen order. The three
 * figures share one ScreenPlant, built on first use. Its constructor saves the order and validates
 * it once, so the pieces are stored whichever figure runs first. Each of the timed calls that
 * reports success is checked, and a failure throws instead of giving a time.
 */
#include <stdexcept>

#include "deferred_screens/screen_order.h"
#include "deferred_screens/screen_tracking.h"
#include "deferred_screens/ui/screen_tracking_form.h"
#include "harness/figure.h"
#include "harness/table_fill.h"
#include "schema/kxwds.h"
#include "schema/order_layouts.h"
#include "session/database.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

constexpr int kOrders = 20'000;
constexpr int kPieces = 200'000;
constexpr int kLines = 100;

/// A plant of 20,000 orders and 200,000 screen pieces, with one deferred order of 100 lines of two windows
/// of two operating sashes each: 400 pieces.
class ScreenPlant {
 public:
  ScreenPlant() {
    bench::fillTable(desk_.session, kxwom::table, kOrders - 1, [](Row& header, int index) {
      header.set(fwkorderno, std::to_string(200'000 + index));
      header.set(fdealerno, "DEMO");
    });
    bench::fillTable(desk_.session, kxwds::table, kPieces, [](Row& piece, int index) {
      // The pieces go round the 19,999 other orders, so each has ten or eleven. Index 20,000 is a
      // piece of order 200001, with serial 920000 and item 1.
      piece.set(kxwds::fwkorderno, std::to_string(200'000 + index % (kOrders - 1)));
      piece.set(kxwds::fserialno, std::to_string(900'000 + index));
      piece.set(kxwds::fserialno2, piece[kxwds::fserialno]);
      piece.set(kxwds::fitemno, 1 + index % 20);
    });
    order_ = &desk_.newOrder(OrderKind::WorkOrder);
    order_->header().set(fspecscrn, "D");
    for (int item = 0; item < kLines; ++item) {
      Row line = desk_.addLine(*order_, {"4620", 30 + item % 20, 48, 2});
      line.set(fmfgplant, desk_.session.database().gplantcode);
      line.set(fscreen, "R");
      line.set(fhorscrn, 22);
      line.set(fverscrn, 34);
      line.set(foperate, 2);
    }
    desk_.save(*order_);
    // Must follow the save, as the pieces are derived from the order's stored tables.
    validate();
  }

  void validate() const {
    if (!validatekxwds(order_->tables(), {order_->number()})) throw std::runtime_error("No pieces stored.");
  }

  double millisecondsToValidate() {
    // No step between runs: the pieces are already stored, so what is timed is a validation that
    // finds them there and not their first creation.
    return bench::timeRuns(9, [&] { validate(); }).median();
  }

  double millisecondsToOpenTracking() {
    User user;
    const auto open = [&] {
      user.start([&] {
        processdeferredscreens(order_->tables(), {order_->number(), "RVDLRPROF", "OE-EDIT"});
      });
    };
    return bench::timeRuns(5, open, [&] { user.stop(); }).median();
  }

  double millisecondsToCreate() {
    const auto create = [&] {
      if (!createdeferredscreenorder(*order_, order_->tables().screens(), ScreenOrderKind::Deferred, true))
        throw std::runtime_error("The screen order was not made.");
    };
    // Creating the screen order leaves its number in the header. Setting the field back before
    // each run lets every run start from the same state.
    return bench::timeRuns(3, create, [&] { order_->header().set(fdsorderno, ""); }).median();
  }

 private:
  Workstation desk_{sample::Kind::Plant};
  OpenOrder* order_ = nullptr;
};

ScreenPlant& screenPlant() {
  static ScreenPlant plant;
  return plant;
}

const bench::Figure kValidate("screens.validate_ms", 150,
                              [] { return screenPlant().millisecondsToValidate(); });

const bench::Figure kTrackingOpen("screens.tracking_open_ms", 300,
                                  [] { return screenPlant().millisecondsToOpenTracking(); });

const bench::Figure kCreate("screens.create_ms", 2000, [] { return screenPlant().millisecondsToCreate(); });

}  // namespace
}  // namespace rvde
