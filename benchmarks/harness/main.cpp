/*
 * Turns the command line into a measuring run: --quick may stand anywhere among the words, the
 * rest are name prefixes, and the exit status tells whether all chosen figures passed.
 */
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "harness/figure.h"

// rvde-bench [--quick] [PREFIX...]
int main(int count, char** words) {
  std::vector<std::string> prefixes;
  for (const std::string_view word : std::vector<std::string_view>(words + 1, words + count)) {
    if (word == "--quick") {
      rvde::bench::measureQuickly();
    } else {
      prefixes.emplace_back(word);
    }
  }
  return rvde::bench::measureFigures(prefixes) ? EXIT_SUCCESS : EXIT_FAILURE;
}
