/*
 * Takes the header lock by trying and pausing in turn, and gives up with an InUse error once the
 * pauses add up to a minute.
 */
#include "platform/tables/storage/locks.h"

#include <algorithm>

#include "platform/base/clock.h"
#include "platform/tables/table_error.h"

namespace rvde::storage {

HeaderLock::HeaderLock(const RowFile& rows, LockMode mode) : file_(rows.file()) {
  // Long enough for another workstation to rebuild a large index.
  constexpr Decimal kMostSeconds = 60;
  constexpr Decimal kShortestPause = 0.001;
  constexpr Decimal kLongestPause = 0.02;

  for (Decimal waited; !file_.tryLock(kHeaderLock, mode);) {
    if (waited >= kMostSeconds) throw TableError(TableError::Kind::InUse, rows.table());
    // Pauses stay at 1 ms for the first 0.05 s, then grow to 20 ms at one second.
    const Decimal pause = std::clamp(waited / 50, kShortestPause, kLongestPause);
    SystemClock().pause(pause);
    waited += pause;
  }
}

}  // namespace rvde::storage
