#pragma once

#include <string_view>

namespace rvde {

class Prompts;

enum class ContactKind { Email, Fax };

/// Whether every line of a typed list of contacts looks right. If one does not, the user is told, once.
bool evaluateemailfaxdata(Prompts& prompts, std::string_view list, ContactKind kind);

}  // namespace rvde
