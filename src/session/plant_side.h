#pragma once

// Whether the program runs on a plant's database, where orders are made, rather than on a dealer's.

namespace rvde {

class OpenOrder;
class Session;

bool isAtPlant(const Session& session);
bool isAtPlant(const OpenOrder& order);

}  // namespace rvde
