#pragma once

namespace rvde {

class Session;

/// Converts the stored credentials once, when `kes.fconfig` asks for it.
void removecrypt(Session& session);

}  // namespace rvde
