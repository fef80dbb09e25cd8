#include "documents/ui/default_body_editor.h"

#include <deque>

#include "documents/mail_transport.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "platform/forms/html_box.h"
#include "platform/forms/lists.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "session/login.h"
#include "session/session.h"

namespace rvde {
namespace {

using namespace forms;
using Command = HtmlBox::Command;

constexpr std::string_view kFirstFont = "Arial";
/// The sizes offered, in points while the body is edited. The body is written with the browser's font sizes
/// 1 to 7 in their place, by the names that style sheets give those seven sizes.
constexpr int kFontSizes[] = {8, 10, 12, 14, 18, 24, 36};
constexpr std::string_view kBrowserSizes[] = {"x-small", "small",    "medium",   "large",
                                              "x-large", "xx-large", "xxx-large"};
constexpr int kFirstFontSize = 1;
constexpr int kBlack = 0;
constexpr int kWhite = 0xFFFFFF;

struct CommandButton {
  std::string_view caption;
  Command command;
};

constexpr CommandButton kCommands[] = {
    {"Bold", Command::Bold},
    {"Italic", Command::Italic},
    {"Underline", Command::Underline},
    {"Align Left", Command::AlignLeft},
    {"Centre", Command::AlignCentre},
    {"Align Right", Command::AlignRight},
    {"Justify", Command::Justify},
    {"Indent", Command::Indent},
    {"Outdent", Command::Outdent},
    {"Bullets", Command::Bullets},
    {"Numbering", Command::Numbers},
    {"Line", Command::HorizontalLine},
    {"Remove Formatting", Command::RemoveFormatting},
    {"Cut", Command::Cut},
    {"Copy", Command::Copy},
    {"Paste", Command::Paste},
    {"Undo", Command::Undo},
    {"Redo", Command::Redo},
};

std::string withBrowserSizes(std::string body) {
  for (size_t size = 0; size < std::size(kFontSizes); ++size) {
    body = replaceAll(body, "font-size:" + std::to_string(kFontSizes[size]) + "pt",
                      "font-size:" + std::string(kBrowserSizes[size]));
  }
  return body;
}

std::vector<std::string> fontSizeTexts() {
  std::vector<std::string> texts;
  for (const int points : kFontSizes) texts.push_back(std::to_string(points));
  return texts;
}

/// The family list starts with the usual font, whether or not it is installed.
std::vector<std::string> fontChoices() {
  std::vector<std::string> names{std::string(kFirstFont)};
  for (std::string& name : fontNames()) {
    if (!sameTextAnyCase(name, kFirstFont)) names.push_back(std::move(name));
  }
  return names;
}

class BodyEditor : public Form {
 public:
  BodyEditor(Session& session, const MailSettings& inForce)
      : Form(session.caption(trim(session.login().gusername) + " - Edit Default Email Message Body"),
             Placement::Screen),
        session_(session),
        inForce_(inForce),
        file_(defaultBodyFile(session)) {
    staysOnTop();
    std::vector<Element> commands;
    for (const CommandButton& command : kCommands) {
      Button& button = buttons_.emplace_back(std::string(command.caption));
      button.onRun([this, &command] { page_.run(command.command); });
    }
    for (Button& button : buttons_) commands.emplace_back(button);
    layOut(Column{Across{font_, size_, textColour_, backColour_, link_, picture_}, Across(commands),
                  Grow{page_}, Buttons{accept_, cancel_}});
    font_.named("Font").choices(fontChoices());
    font_.setIndex(0);
    font_.onChange([this] { page_.setFontName(font_.text()); });
    size_.named("Font Size").choices(fontSizeTexts());
    size_.setIndex(kFirstFontSize);
    size_.onChange([this] { page_.setFontSize(kFontSizes[size_.index()]); });
    textColour_.onRun([this] { chooseColour(textColour_, kBlack); });
    backColour_.onRun([this] { chooseColour(backColour_, kWhite); });
    link_.onRun([this] { addLink(); });
    picture_.onRun([this] { addPicture(); });
    page_.named("Body");
    if (fileExists(file_)) page_.setHtml(readFile(file_));
    accept_.accessKey('A').primary().onRun([this] { save(); });
    cancel_.accessKey('C').cancels().onRun([this] { close(); });
    closeOnEscape();
    page_.focus();
  }

 private:
  void chooseColour(const Button& button, int preset) {
    const std::optional<int> colour = session_.prompts().chooseColour(preset);
    if (!colour) return;
    if (&button == &textColour_) return page_.setTextColour(*colour);
    page_.setBackgroundColour(*colour);
  }

  void addLink() {
    const std::optional<std::string> address =
        session_.prompts().askText("Hyperlink", "Web site or e-mail address (mailto:):", "https://");
    if (address && !isBlank(*address)) page_.insertLink(trim(*address));
    page_.focus();
  }

  void addPicture() {
    if (trim(inForce_.gemclient) == "THUNDER") {
      session_.prompts().tell("Thunderbird Advisory",
                              "When selecting your image or picture:\r\r"
                              "   1) You must enter something in the \"Alternate Text\" field\r\r"
                              "   2) There cannot be any spaces in the image file name",
                              Icon::None);
    }
    const std::optional<std::filesystem::path> picture = session_.prompts().chooseFile(
        {.title = "Picture", .extensions = {"jpg", "jpeg", "png", "gif", "bmp"}, .kindOfFiles = "Pictures"});
    if (!picture) return;
    const std::optional<std::string> alternate = session_.prompts().askText("Picture", "Alternate Text:", "");
    if (!alternate) return;
    page_.insertPicture(textOfPath(*picture), *alternate);
    page_.focus();
  }

  void save() {
    const std::string body = replaceAll(page_.body(), "contentEditable=true", "");
    writeFile(file_, "<HTML>" + withBrowserSizes(body) + "</HTML>");
    close();
  }

  Session& session_;
  const MailSettings& inForce_;
  std::filesystem::path file_;
  DropDown font_;
  DropDown size_;
  Button textColour_{"Text Colour"};
  Button backColour_{"Back Colour"};
  Button link_{"Hyperlink"};
  Button picture_{"Picture"};
  std::deque<Button> buttons_;
  HtmlBox page_;
  Button accept_{"Accept"};
  Button cancel_{"Cancel"};
};

}  // namespace

void edithtml(Session& session, const MailSettings& inForce) {
  BodyEditor(session, inForce).run();
}

}  // namespace rvde
