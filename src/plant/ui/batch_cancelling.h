#pragma once

#include <string_view>

namespace rvde {

class Session;

/// "Edit Batches": the units of one work order, each of which can be ticked cancelled or taken back, and
/// the whole order at once. "Done" stores the ticks, and takes a wholly cancelled order off its routes.
void comeditbatch(const Session& session, std::string_view orderNumber);

}  // namespace rvde
