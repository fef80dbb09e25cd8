/*
 * Builds the arrangement values that take more than passing arguments on. Texts become Labels that
 * the element itself owns, and banners and field lists are put together from simpler elements.
 * Nothing is placed here: the result is a tree of values that a Panel hands to its Arranger.
 */
#include "platform/forms/arrangement.h"

#include "platform/forms/containers.h"

namespace rvde::forms {
namespace {

std::shared_ptr<Control> wrappingHint(std::string text) {
  auto label = std::make_shared<Label>(std::move(text), TextStyle::Hint);
  label->wraps();
  return label;
}

}  // namespace

Element::Element(std::string text, TextStyle style)
    : Element(std::make_shared<Label>(std::move(text), style)) {}

// The entries are laid flat, so entry i, counted from 0, has its caption at 2i and its content at
// 2i + 1.
Fields::Fields(const std::vector<Entry>& entries) : Element(Kind::Fields, std::vector<Element>()) {
  for (const Entry& entry : entries) {
    elements.push_back(entry.caption);
    elements.push_back(entry.content);
  }
}

Captioned::Captioned(Element caption, Element content)
    : Element(Kind::Captioned, {std::move(caption), std::move(content)}) {}

Banner::Banner(std::string title, std::string subtitle) : Element(Kind::Banner, std::vector<Element>()) {
  elements.emplace_back(std::move(title), TextStyle::Title);
  if (!subtitle.empty()) elements.emplace_back(std::move(subtitle), TextStyle::Caption);
  elements.push_back(Space(6));
}

FocusGroup::FocusGroup(std::vector<Element> elements, Action onLeave)
    : Element(Kind::FocusGroup, std::move(elements)) {
  auto group = std::make_shared<Panel>();
  group->onFocusLost(std::move(onLeave));
  // The plain pointer must be taken before the move below, which leaves group null.
  control = group.get();
  owned = std::move(group);
}

Heading::Heading(std::string text, char accessKey)
    : Element(std::make_shared<Label>(std::move(text), TextStyle::Heading)) {
  static_cast<Label&>(*control).accessKey(accessKey);
}

Hint::Hint(std::string text) : Element(wrappingHint(std::move(text))) {}

}  // namespace rvde::forms
