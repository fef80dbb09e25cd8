#include <cstdlib>

#include "harness/figure.h"

int main(int count, char** words) {
  return rvde::bench::measureFigures({words + 1, words + count}) ? EXIT_SUCCESS : EXIT_FAILURE;
}
