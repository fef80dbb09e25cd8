#include "platform/reports/block.h"

#include <algorithm>
#include <utility>

#include "platform/base/text.h"

namespace rvde::reports {
namespace {

/// How many characters of a paragraph make its next line: at least one.
size_t lengthOfLine(std::string_view paragraph, const Type& type, double width) {
  double used = 0;
  size_t fitting = 0;
  while (fitting < paragraph.size() && (used += widthOf(paragraph.substr(fitting, 1), type)) <= width) {
    ++fitting;
  }
  if (fitting == paragraph.size()) return fitting;
  const size_t blank = paragraph.rfind(' ', fitting);
  return blank != std::string_view::npos && blank > 0 ? blank : std::max<size_t>(fitting, 1);
}

/// The blanks that a text row sets out with, where they fit. Text set centred or to the right has none.
std::string_view indentOf(std::string_view paragraph, const Type& type, double width) {
  if (type.align != Align::Left) return {};
  const std::string_view indent = paragraph.substr(0, paragraph.find_first_not_of(' '));
  return indent.size() < paragraph.size() && widthOf(indent, type) < width / 2 ? indent : std::string_view{};
}

}  // namespace

std::vector<std::string> wrapped(std::string_view text, const Type& type, double width) {
  std::vector<std::string> lines;
  for (const std::string& paragraph : memoLines(replaceAll(text, "\t", " "))) {
    // A row's own indent prints, so that rows set out under one another stay so; wrapped lines start flush.
    std::string indent(indentOf(paragraph, type, width));
    std::string_view rest = trimmedView(paragraph);
    do {
      const size_t length = lengthOfLine(rest, type, width - widthOf(indent, type));
      lines.push_back(std::exchange(indent, {}) + trimRight(rest.substr(0, length)));
      rest = trimmedView(rest.substr(length));
    } while (!rest.empty());
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

double Block::write(Span span, double top, std::string_view text, const Type& type) {
  for (std::string& line : wrapped(text, type, span.width)) {
    top = add({span, top, type.lineHeight(), Mark::Words{std::move(line), type}});
  }
  return top;
}

double Block::writeLine(Span span, double top, std::string_view text, Type type) {
  if (isBlank(text)) return top;
  const double height = type.lineHeight();
  type.size *= std::min(1.0, span.width / widthOf(text, type));
  return add({span, top, height, Mark::Words{std::string(text), type}});
}

double Block::fill(Span span, double top, double height, Colour colour) {
  return add({span, top, height, colour});
}

double Block::picture(Span span, double top, double height, std::filesystem::path file) {
  return add({span, top, height, Mark::Image{std::move(file)}});
}

double Block::place(const Block& block, double top) {
  for (Mark mark : block.marks_) {
    mark.top += top;
    marks_.push_back(std::move(mark));
  }
  height_ = std::max(height_, top + block.height_);
  return top + block.height_;
}

Block Block::cutTop(double height) {
  Block above;
  std::vector<Mark> below;
  double cut = height;
  for (Mark& mark : marks_) {
    // A mark that no page can hold goes too, or the cutting would never end.
    if (mark.bottom() <= height || mark.top <= 0) {
      above.add(std::move(mark));
    } else {
      cut = std::min(cut, mark.top);
      below.push_back(std::move(mark));
    }
  }
  for (Mark& mark : below) mark.top -= cut;
  marks_ = std::move(below);
  height_ -= cut;
  return above;
}

double Block::add(Mark mark) {
  const double bottom = mark.bottom();
  height_ = std::max(height_, bottom);
  marks_.push_back(std::move(mark));
  return bottom;
}

}  // namespace rvde::reports
