#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/control.h"

namespace rvde::forms {

/// A page of formatted text that the user edits in place, as an HTML document. Font sizes are in points.
///
/// The commands act on the selection, or on the paragraph of the cursor, once the box is placed.
class HtmlBox : public Chained<HtmlBox> {
 public:
  enum class Command {
    Bold,
    Italic,
    Underline,
    AlignLeft,
    AlignCentre,
    AlignRight,
    Justify,
    Indent,
    Outdent,
    Bullets,
    Numbers,
    HorizontalLine,
    RemoveFormatting,
    Cut,
    Copy,
    Paste,
    Undo,
    Redo,
  };

  /// A whole page, or only its body.
  void setHtml(std::string_view html);

  /// The body element, with its attributes and content.
  const std::string& body() const { return body_; }

  void run(Command command);
  void setFontName(std::string name);
  void setFontSize(int points);

  /// Colours are red + 256 * green + 65536 * blue.
  void setTextColour(int colour);
  void setBackgroundColour(int colour);
  void insertLink(std::string address);
  void insertPicture(std::string source, std::string alternateText);

  /// What the view is still to do, and what it reports.
  struct Edit {
    enum class Kind { Command, FontName, FontSize, TextColour, BackgroundColour, Link, Picture };
    Kind kind = Kind::Command;
    Command command = Command::Bold;
    std::string text;
    std::string more;
    int number = 0;
  };
  std::vector<Edit> takeEdits();
  const std::string* takeLoaded();
  void userEdited(std::string body);

 protected:
  std::unique_ptr<View> makeView() override;
  bool handleKey(KeyStroke stroke) override;

 private:
  void edit(Edit edit);

  std::string body_ = "<body></body>";
  std::string loaded_;
  bool reload_ = false;
  std::vector<Edit> edits_;
};

/// The families of the fonts installed.
std::vector<std::string> fontNames();

}  // namespace rvde::forms
