#include <fmt/core.h>

#include <cstdio>
#include <exception>

#include "sample/installation.h"

int main(int argc, char** argv) {
  const auto kind = argc == 3 ? rvde::sample::kindNamed(argv[1]) : std::nullopt;
  if (!kind) {
    fmt::print(stderr, "usage: rvde-sample dealer|sales|plant DIR\n");
    return 2;
  }
  try {
    rvde::sample::makeInstallation(*kind, argv[2]);
  } catch (const std::exception& fault) {
    fmt::print(stderr, "rvde-sample: {}\n", fault.what());
    return 1;
  }
  return 0;
}
