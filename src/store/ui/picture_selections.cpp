#include "store/ui/picture_selections.h"

#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "session/session.h"
#include "store/pictures.h"

namespace rvde {
namespace {

using namespace forms;
namespace fs = std::filesystem;

constexpr int kShown = 1;
constexpr int kStretched = 2;
constexpr Colour kEmptyPreview{236, 239, 243};

/// The file of one image: its name, which can be typed, and the button that looks for it.
class FileEntry : public Panel {
 public:
  /// `preview` shows a file as soon as it is browsed to, whatever the mode, and one typed in too where
  /// `showsTyped`.
  FileEntry(Session& session, fs::path& file, std::string title, Picture& preview, Action changed,
            bool showsTyped)
      : session_(session),
        file_(file),
        title_(std::move(title)),
        prompt_("Select " + title_),
        preview_(preview),
        changed_(std::move(changed)) {
    layOut(Across{Grow(name_), browse_});
    name_.named(title_ + " file").setText(textOfPath(file_));
    name_.onEntered([this, showsTyped] {
      file_ = session_.installation().paths().resolve(name_.text());
      changed_();
      if (showsTyped) preview_.file(file_);
    });
    browse_.accessKey('B').tooltip(prompt_).onRun([this] { browse(); });
  }

 private:
  void browse() {
    const FileRequest request{.title = title_,
                              .start = session_.installation().paths().resolve("PicsandLogos"),
                              .extensions = {"bmp", "gif", "jpg"},
                              .prompt = prompt_,
                              .kindOfFiles = "Images",
                              .takeCaption = "Select",
                              .offersNone = true};
    // None and Cancel alike leave the image without a file.
    file_ = session_.prompts().chooseFile(request).value_or(fs::path());
    if (sameText(textOfPath(file_.stem()), "Untitled")) file_.clear();
    name_.setText(textOfPath(file_));
    changed_();
    preview_.file(file_);
  }

  Session& session_;
  fs::path& file_;
  std::string title_;
  std::string prompt_;
  Picture& preview_;
  Action changed_;
  TextBox name_;
  Button browse_{"Browse"};
};

class PictureSelections : public Form {
 public:
  explicit PictureSelections(Session& session)
      : Form(session.caption("Picture and Logo Selections")),
        session_(session),
        choices_(session.installation()) {
    addPicturePage();
    addLogoPage();
    addOrderLogoPage();
    setSize(760);
    layOut(Column{pages_, Buttons{save_, quit_}});
    save_.key(Key::F5).accessKey('S').primary().onRun([this] {
      if (savePictures(session_, choices_)) accept();
    });
    quit_.key(Key::F12).accessKey('Q').cancels().onRun([this] { close(); });
    showPreviews();
  }

 private:
  void addPicturePage() {
    ImageChoice& picture = choices_.homePicture;
    pages_.addPage(
        "Home Screen Picture",
        Column{Heading{"Home Screen Picture"},
               Across{modeOf(picture, {"  Use the Home Screen Picture", "DO NOT USE HOME SCREEN PICTURE"}),
                      Space{40}, lookOf(picture), Space{}},
               Captioned{"Select the home page picture location and file name.",
                         fileOf(picture, "Home Screen Picture", picture_)},
               Centred(preview(picture_, "picture preview", 400, 240))});
  }

  void addLogoPage() {
    ImageChoice& logo = choices_.homeLogo;
    pages_.addPage("Home Screen Logo",
                   Column{Heading{"Select the Home Screen Logo size"},
                          Across{modeOf(logo, {" Wide Rectangle ", " Tall Rectangle", " Square",
                                               "DO NOT USE A HOME SCREEN LOGO"}),
                                 Space{40}, lookOf(logo), Space{}},
                          Captioned{"Select the home page logo location and file name.",
                                    fileOf(logo, "Home Screen Logo", logos_[0])},
                          Centred(Across{Centred(preview(logos_[0], "wide preview", 270, 100)),
                                         Centred(preview(logos_[1], "tall preview", 110, 190)),
                                         Centred(preview(logos_[2], "square preview", 150, 150))})});
  }

  void addOrderLogoPage() {
    pages_.addPage(
        "Quote/Order Logo",
        Column{
            Heading{"Quote / Work Order Logo"},
            modeOf(choices_.orderLogo, {"  Use a Quote/Order Logo's", "DO NOT USE A QUOTE/ORDER LOGO'S"}),
            Hint{"Select the home page logo location and file name."},
            Captioned{"Larger Logo Image ", fileOf(choices_.orderLogo, "Quote/Order Larger Logo", larger_)},
            Across{preview(larger_, "larger preview", 270, 90), Space{}},
            Captioned{"Smaller Logo Image ",
                      fileOf(choices_.smallOrderLogo, "Quote/Order Smaller Logo", smaller_, true)},
            Across{preview(smaller_, "smaller preview", 180, 60), Space{}}});
  }

  Element modeOf(ImageChoice& image, const std::vector<std::string>& captions) {
    return body().make<RadioGroup>().captions(captions).bind(image.mode).onChange([this] { showPreviews(); });
  }

  Element lookOf(ImageChoice& image) {
    CheckBox& stretch = body().make<CheckBox>("Stretch the Image");
    stretch.setChecked(image.stretch == kStretched);
    stretch.onChange([this, &image, &stretch] {
      image.stretch = stretch.isChecked() + 1;
      showPreviews();
    });
    CheckBox& border = body().make<CheckBox>("Use an Image Border");
    border.bind(image.border).onChange([this] { showPreviews(); });
    return Column{stretch, border, Space{}};
  }

  /// Only the smaller order logo shows a typed file at once; the others show it by their mode.
  Element fileOf(ImageChoice& image, const std::string& title, Picture& preview, bool showsTyped = false) {
    return body().make<FileEntry>(
        session_, image.name, title, preview, [this] { showPreviews(); }, showsTyped);
  }

  static Element preview(Picture& picture, std::string name, int width, int height) {
    return picture.named(std::move(name)).size(width, height).background(kEmptyPreview);
  }

  static void showIn(Picture& preview, const ImageChoice& image, int mode) {
    preview.file(image.mode == mode ? image.name : fs::path()).border(image.border == 1);
    preview.fit(image.stretch == kStretched ? Picture::Fit::Stretch : Picture::Fit::KeepProportions);
  }

  void showPreviews() {
    showIn(picture_, choices_.homePicture, kShown);
    for (int shape = 0; shape < 3; ++shape) showIn(logos_[shape], choices_.homeLogo, shape + 1);
    // The larger logo's mode holds for both.
    const int mode = choices_.orderLogo.mode;
    showIn(larger_, {mode, kStretched, 0, choices_.orderLogo.name}, kShown);
    showIn(smaller_, {mode, kStretched, 0, choices_.smallOrderLogo.name}, kShown);
  }

  Session& session_;
  PictureChoices choices_;
  Tabs pages_;
  Picture picture_;
  /// Wide, tall and square, in the order of the logo's modes.
  Picture logos_[3];
  Picture larger_;
  Picture smaller_;
  Button save_{"[F5]   Save"};
  Button quit_{"[F12]   Quit"};
};

}  // namespace

void homescreenlogo(Session& session) {
  PictureSelections(session).run();
}

}  // namespace rvde
