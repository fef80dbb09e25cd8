#pragma once

namespace rvde {

/// Readies the library once; every entry into it calls this first.
void startSodium();

}  // namespace rvde
