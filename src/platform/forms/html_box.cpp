/*
 * Holds a page of HTML for the view to show, and the body text that the rest of the program reads.
 * `setHtml` marks a whole page for loading, while the formatting methods only queue an edit and
 * announce a change. The view collects both through `takeLoaded` and `takeEdits`, each of which
 * hands over its work once, and typing comes back through `userEdited`.
 */
#include "platform/forms/html_box.h"

#include <utility>

#include "platform/base/text.h"
#include "platform/forms/qt/view.h"

namespace rvde::forms {
namespace {

/// From "<body" to "</body>" of a page; the text itself wrapped in a body when it has none.
std::string bodyOf(std::string_view html) {
  const std::string lowered = lower(html);
  // Offsets found in the lowered copy are used on the original, so `lower` must keep the length. A
  // text without both tags, such as "<p>Hi</p>", becomes "<body><p>Hi</p></body>".
  const size_t start = lowered.find("<body");
  const size_t end = lowered.rfind("</body>");
  if (start == std::string::npos || end == std::string::npos || end < start)
    return "<body>" + std::string(html) + "</body>";
  return std::string(html.substr(start, end + std::string_view("</body>").size() - start));
}

}  // namespace

void HtmlBox::setHtml(std::string_view html) {
  loaded_ = std::string(html);
  body_ = bodyOf(html);
  reload_ = true;
  // Edits still queued were meant for the former page and must not reach this one.
  edits_.clear();
  changed();
}

void HtmlBox::run(Command command) {
  edit({.kind = Edit::Kind::Command, .command = command});
}

void HtmlBox::setFontName(std::string name) {
  edit({.kind = Edit::Kind::FontName, .text = std::move(name)});
}

void HtmlBox::setFontSize(int points) {
  edit({.kind = Edit::Kind::FontSize, .number = points});
}

void HtmlBox::setTextColour(int colour) {
  edit({.kind = Edit::Kind::TextColour, .number = colour});
}

void HtmlBox::setBackgroundColour(int colour) {
  edit({.kind = Edit::Kind::BackgroundColour, .number = colour});
}

void HtmlBox::insertLink(std::string address) {
  edit({.kind = Edit::Kind::Link, .text = std::move(address)});
}

void HtmlBox::insertPicture(std::string source, std::string alternateText) {
  edit({.kind = Edit::Kind::Picture, .text = std::move(source), .more = std::move(alternateText)});
}

std::vector<HtmlBox::Edit> HtmlBox::takeEdits() {
  return std::exchange(edits_, {});
}

const std::string* HtmlBox::takeLoaded() {
  if (!reload_) return nullptr;
  reload_ = false;
  return &loaded_;
}

void HtmlBox::userEdited(std::string body) {
  // Leaves `reload_` alone, so what the user typed is not loaded back over the cursor.
  body_ = bodyOf(body);
  fire(onChange_);
}

bool HtmlBox::handleKey(KeyStroke stroke) {
  if (stroke.key == Key::Tab || stroke.key == Key::Escape) return false;
  return view().sendKey(stroke);
}

void HtmlBox::edit(Edit edit) {
  edits_.push_back(std::move(edit));
  changed();
}

}  // namespace rvde::forms
