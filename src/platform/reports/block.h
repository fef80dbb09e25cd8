#pragma once

// What a report is made of. Lengths are points, 72 to the inch, from the top left corner of a block.
//
//     Block row;
//     row.write(kQuantity, 0, "2", {.align = Align::Right});
//     const double below = row.write(kDescription, 0, "Single Slider", {.bold = true});
//     row.rule(kWholeWidth, below + 4);

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/graphics/shapes.h"

namespace rvde::reports {

/// US Letter, upright, with half-inch margins.
inline constexpr double kPaperWidth = 612;
inline constexpr double kPaperHeight = 792;
inline constexpr double kMargin = 36;
inline constexpr double kPageWidth = kPaperWidth - 2 * kMargin;
inline constexpr double kPageHeight = kPaperHeight - 2 * kMargin;

inline constexpr Colour kQuietText{90, 90, 90};
inline constexpr Colour kRuleGrey{195, 195, 195};
inline constexpr Colour kBandGrey{238, 238, 238};

/// A stretch across the page, such as one column of a table.
struct Span {
  double left = 0;
  double width = 0;

  constexpr double right() const { return left + width; }
};

inline constexpr Span kWholeWidth{0, kPageWidth};

enum class Align { Left, Centre, Right };

/// Every report is set in one sans-serif face.
struct Type {
  double size = 9;
  bool bold = false;
  Colour colour = kBlack;
  Align align = Align::Left;

  constexpr double lineHeight() const { return size * 1.28; }

  constexpr Type aligned(Align side) const { return {size, bold, colour, side}; }
};

double widthOf(std::string_view text, const Type& type);

/// A text's own lines, each broken at blanks to fit. Only a word that is too wide by itself is cut through.
/// A line of text set from the left keeps the blanks it is indented with. Empty lines at the end are dropped.
std::vector<std::string> wrapped(std::string_view text, const Type& type, double width);

/// One line of text, one filled rectangle or one picture.
struct Mark {
  struct Words {
    std::string text;
    Type type;
  };
  struct Image {
    std::filesystem::path file;
  };

  Span span;
  double top = 0;
  double height = 0;
  std::variant<Words, Colour, Image> content;

  double bottom() const { return top + height; }
};

/// A strip of a page that is kept together, such as one row. It grows to hold what is put on it, and each
/// operation answers the lower edge of what it put there.
class Block {
 public:
  /// Wraps. A blank text takes no room.
  double write(Span span, double top, std::string_view text, const Type& type = {});

  /// Never wraps, as an amount must not: one that is too wide is set smaller.
  double writeLine(Span span, double top, std::string_view text, Type type = {});

  double fill(Span span, double top, double height, Colour colour);
  double rule(Span span, double top) { return fill(span, top, 0.5, kRuleGrey); }

  /// In its own proportions. The file is read when the page is painted; one that cannot be shows as nothing.
  double picture(Span span, double top, double height, std::filesystem::path file);

  double place(const Block& block, double top);
  double append(const Block& block) { return place(block, height_); }
  double addSpace(double points) { return height_ += points; }

  /// Takes off and answers the marks that lie wholly above `height`, and moves the others up.
  Block cutTop(double height);

  double height() const { return height_; }
  const std::vector<Mark>& marks() const { return marks_; }

 private:
  double add(Mark mark);

  std::vector<Mark> marks_;
  double height_ = 0;
};

}  // namespace rvde::reports
