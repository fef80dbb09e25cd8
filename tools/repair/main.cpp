/*
 * Runs one table repair from the command line and turns its outcome into an exit status: 0 when
 * the table is whole, 1 when it is not or an exception was caught, 2 when the arguments do not
 * form a call. Usage and faults go to standard error, the log to standard output.
 */
#include <fmt/core.h>

#include <exception>
#include <string_view>
#include <vector>

#include "platform/base/clock.h"
#include "store/table_repair.h"

int main(int argc, char** argv) {
  // Leaves out argv[0], the program's name, so that the first element is TABLE.
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const std::optional<rvde::RepairCall> call = rvde::repairCallOf(arguments);
  if (!call) {
    fmt::print(stderr,
               "usage: rvde-repair TABLE AUTOMATIC ROWS LOG SILENCE\n"
               "  TABLE      the damaged table's .dbf file, repaired in place\n"
               "  AUTOMATIC  true to repair, false only to look\n"
               "  ROWS       how many damaged rows at its end may be dropped, besides one that was cut\n"
               "  LOG        the file to which what was found, done and dropped is added\n"
               "  SILENCE    0 also prints that here, 1 prints nothing\n");
    return 2;
  }
  try {
    rvde::SystemClock clock;
    const rvde::RepairOutcome outcome = rvde::runRepair(*call, clock);
    if (call->silence == 0) fmt::print("{}", outcome.logged);
    return outcome.isWhole ? 0 : 1;
  } catch (const std::exception& fault) {
    fmt::print(stderr, "rvde-repair: {}\n", fault.what());
    return 1;
  }
}
