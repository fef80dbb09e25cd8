#pragma once

namespace rvde {

class Session;

/// Applies `xdlr`, the maker's copy of dealer records that comes with a program update, and removes it.
///
/// A sales office takes the whole file. A dealer's own row takes the maker's name, terms, restrictions and
/// wholesale percents, and its other accounts follow. A table that cannot be had throws TableError, and the
/// file then waits for the next start.
void validatexdlr(Session& session);

}  // namespace rvde
