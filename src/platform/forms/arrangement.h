#pragma once

// A screen is written as nested values that look like it. Tab order is the order of writing.
//
//     layOut(Column{
//         Across{Group{"Dealer", Fields{{"Number:", number_}, {"Name:", name_}}}, Width{300, notes_}},
//         orders_,
//         Buttons{save_, quit_},
//     });
//
// Spare room goes to what can use it: grids, lists, memos, canvases, tabs, scrolling areas and `Grow`.

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/displays.h"

namespace rvde::forms {

/// A control, a fixed text, or one of the arrangements below.
struct Element {
  // clang-format off
  enum class Kind {
    Control, Column, Across, Fields, Captioned, Matrix, Group, Buttons, Banner,
    Scroll, Splitter, Layers, Centred, Grow, Width, Space, Frame, Placed, At, FocusGroup, Abutting,
  };
  // clang-format on

  Element(Control& control) : kind(Kind::Control), control(&control) {}

  /// A control that lives as long as it stays placed.
  explicit Element(std::shared_ptr<Control> owned)
      : kind(Kind::Control), control(owned.get()), owned(std::move(owned)) {}
  Element(std::string text, TextStyle style = TextStyle::Plain);
  Element(const char* text) : Element(std::string(text)) {}
  Element(Kind kind, std::vector<Element> elements, int amount = 0)
      : kind(kind), elements(std::move(elements)), amount(amount) {}

  Kind kind;
  Control* control = nullptr;
  std::shared_ptr<Control> owned;
  std::vector<Element> elements;
  int amount = 0;

  /// Of `At`: its left, top, width and height. Of `Fields` on a grid: the left edge of its controls and the
  /// step from the top of one row to the next, or 0 for what they usually take.
  std::array<int, 4> area{};
};

/// An arrangement of any number of elements, in braces or gathered in a vector.
template <Element::Kind kKind>
struct Several : Element {
  Several(std::initializer_list<Element> elements) : Element(kKind, elements) {}
  explicit Several(std::vector<Element> elements) : Element(kKind, std::move(elements)) {}
};

/// One below the other, and side by side.
using Column = Several<Element::Kind::Column>;
using Across = Several<Element::Kind::Across>;

/// A row of buttons. As the last element of a form's column it becomes the bar along the bottom.
using Buttons = Several<Element::Kind::Buttons>;

/// Side by side with no room between, as a caption whose own closing blank parts it from the control that
/// it names, where the usual room would not fit.
using Abutting = Several<Element::Kind::Abutting>;

/// Side by side, with handles that the user can drag.
using Splitter = Several<Element::Kind::Splitter>;

/// The later ones lie over the top left corner of the first, as a logo on a picture.
using Layers = Several<Element::Kind::Layers>;

/// Captions on the left, aligned, and their controls on the right. A caption is a text, which hides with its
/// control, or a Label of the screen's own.
struct Fields : Element {
  struct Entry {
    Element caption;
    Element content;
  };
  Fields(std::initializer_list<Entry> entries) : Fields(std::vector<Entry>(entries)) {}
  explicit Fields(const std::vector<Entry>& entries);

  /// Controls so many pixels in from its left edge, or where the longest caption ends if that is further, and
  /// the rows of one line so many pixels apart.
  Fields& onGrid(int controlLeft, int rowStep) {
    area = {controlLeft, rowStep, 0, 0};
    return *this;
  }
};

/// A caption above its control, for a row of entry fields.
struct Captioned : Element {
  Captioned(Element caption, Element content);
};

/// Aligned rows and columns, filled row by row.
struct Matrix : Element {
  Matrix(int columns, std::vector<Element> cells) : Element(Kind::Matrix, std::move(cells), columns) {}
};

/// A card, with a title unless that is empty. The title may be a Label of the screen's own.
struct Group : Element {
  Group(Element title, Element content) : Element(Kind::Group, {std::move(title), std::move(content)}) {}
};

/// Side by side, as one entry that the user leaves as a whole, such as two numbers that are only read
/// together: `onLeave` runs once when the focus goes from one of its controls to a control outside it, and
/// not as it moves between them. It holds them in a Panel of its own, whose focus-lost event that is.
struct FocusGroup : Element {
  FocusGroup(std::vector<Element> elements, Action onLeave);
};

/// Scrolls up and down, and keeps the focused control in view.
struct Scroll : Element {
  explicit Scroll(Element content) : Element(Kind::Scroll, std::vector{std::move(content)}) {}
};

/// At its own size, in the middle of the spare room.
struct Centred : Element {
  explicit Centred(Element content) : Element(Kind::Centred, std::vector{std::move(content)}) {}
};

/// Takes so many shares of the spare room.
struct Grow : Element {
  explicit Grow(Element content, int shares = 1)
      : Element(Kind::Grow, std::vector{std::move(content)}, shares) {}
};

/// Exactly so many pixels wide.
struct Width : Element {
  Width(int pixels, Element content) : Element(Kind::Width, std::vector{std::move(content)}, pixels) {}
};

/// A white card that lies so many pixels beyond what it holds on every side, and grows only as that does.
struct Frame : Element {
  Frame(int pixels, Element content) : Element(Kind::Frame, std::vector{std::move(content)}, pixels) {}
};

/// Empty room: so many pixels, or all that is spare.
struct Space : Element {
  explicit Space(int pixels = 0) : Element(Kind::Space, std::vector<Element>(), pixels) {}
};

/// Exactly where its content lies in its `Placed`: so many pixels from the left and from the top, and so wide
/// and high.
struct At : Element {
  At(int left, int top, int width, int height, Element content)
      : Element(Kind::At, std::vector{std::move(content)}) {
    area = {left, top, width, height};
  }
};

/// A sheet of so many pixels each way, on which each of its `At`s lies where it says, for a box that works
/// out its own measures. As all that a form holds, it fills the form to its edges.
struct Placed : Element {
  Placed(int width, int height, std::vector<Element> places) : Element(Kind::Placed, std::move(places)) {
    area = {0, 0, width, height};
  }
};

/// A large title with a quieter line below it.
struct Banner : Element {
  explicit Banner(std::string title, std::string subtitle = {});
};

/// A heading over what follows it, with the letter of its access key underlined, if it has one.
struct Heading : Element {
  explicit Heading(std::string text, char accessKey = '\0');
};

/// Quiet help text, which wraps.
struct Hint : Element {
  explicit Hint(std::string text);
};

}  // namespace rvde::forms
