#pragma once

// What becomes of a line with a unit that is too large. Only the first such unit is dealt with: the line is
// priced again and the user is told. Each answers whether there was one.

namespace rvde {

class OpenOrder;
class Row;
struct SizeCheckScreen;

/// Over its width or height, the line and all its units are set to 0 by 0. Over its area alone, it stays.
bool enforceMulledMaximums(const OpenOrder& order, Row& line, const SizeCheckScreen& screen);

/// The unit is cut down, and keeps that as its custom size.
bool enforceTbarMaximums(const OpenOrder& order, Row& line, const SizeCheckScreen& screen);

/// All the units are set to 0 by 0, and the line keeps its size.
bool enforceTransomMaximums(const OpenOrder& order, Row& line, const SizeCheckScreen& screen);

}  // namespace rvde
