/*
 * Draws push buttons, check boxes and groups of radio buttons, and turns mouse presses on them
 * into calls on the controls. Measuring and painting share helpers such as contentWidth and
 * places, so that what is drawn fits the size asked for and a press is matched to what is seen. A
 * button reports its click at the release, a check box and a radio group act at the press.
 * Pictures are read when first measured or drawn, and the view then keeps them.
 */
#include <QFile>
#include <QImage>

#include "platform/base/text.h"
#include "platform/forms/buttons.h"
#include "platform/forms/qt/painted_view.h"

namespace rvde::forms {
namespace {

using namespace theme;

/// A picture file, read again only when the control is given another.
struct ReadPicture {
  // Starts empty together with a null image, so a control without a picture matches at once and
  // nothing is read.
  std::filesystem::path file;
  QImage image;

  // A file that cannot be read leaves a null image, which is kept too: it is not tried again while
  // the path stays the same. Callers test isNull.
  const QImage& of(const std::filesystem::path& wanted) {
    if (file != wanted) {
      file = wanted;
      image = file.empty() ? QImage() : QImage(QFile::decodeName(file.c_str()));
    }
    return image;
  }
};

class ButtonView : public PaintedView<Button> {
 public:
  // With this attribute Qt repaints the widget when the mouse enters or leaves, which paint needs
  // for its hover shade.
  explicit ButtonView(Button& button) : PaintedView(button) { widget().setAttribute(Qt::WA_Hover); }

  bool focusesOnPress() const override { return false; }

  bool pressed(const QPoint&, Click click) override {
    // Another kind of press, a double one included, clears the flag, so the release after it
    // brings no click.
    down_ = click == Click::Left;
    widget().update();
    return true;
  }

  void released(const QPoint& at) override {
    widget().update();
    // The flag is cleared before userClicked runs, so one press gives at most one click. Letting
    // go outside the button drops the press.
    if (std::exchange(down_, false) && widget().rect().contains(at)) shown_.userClicked();
  }

  Growth growth() const override {
    return {shown_.isLarge() ? Growth::Across::Fills : Growth::Across::Fixed};
  }

 private:
  static constexpr int kSubtitleHeight = 22;
  static constexpr int kPictureSide = 32;
  static constexpr int kPictureGap = 8;

  const QImage& picture() const { return picture_.of(shown_.pictureFile()); }

  /// The pressed picture while the button is held down, where it has one that can be read.
  const QImage& shownPicture() const {
    // Measuring goes by picture() alone, and either picture is drawn into the same square, so
    // nothing shifts while the button is down.
    if (!down_) return picture();
    const QImage& pressed = pressedPicture_.of(shown_.pressedPictureFile());
    return pressed.isNull() ? picture() : pressed;
  }

  bool hasPicture() const { return !picture().isNull(); }
  int pictureHeight() const { return hasPicture() ? kPictureSide + 10 : 0; }

  /// The room that a picture takes in front of the words.
  int pictureWidth(const KeyedCaption& text) const {
    // A picture by itself takes 32 pixels, one in front of words or a key 40. usualSize knows a
    // bare picture by the 32.
    if (!hasPicture()) return 0;
    return kPictureSide + (text.words.isEmpty() && text.key.isEmpty() ? 0 : kPictureGap);
  }

  QString subtitle() const { return shown_.isLarge() ? qt(textAfter(shown_.caption(), "\r")) : QString(); }

  /// A line break in the caption starts a second line of words, under the first. A key alone on the first
  /// line, as in "[F2]\nSettings", stands over the words.
  KeyedCaption caption() const {
    const std::string whole = shown_.isLarge() ? textBefore(shown_.caption(), "\r") : shown_.caption();
    // With neither words nor a readable picture the button would be blank, so it shows its name.
    const bool unreadPicture = !shown_.pictureFile().empty() && !hasPicture() && whole.empty();
    KeyedCaption caption = splitCaption(textBefore(unreadPicture ? shown_.name() : whole, "\n"));
    // simplified turns further line breaks into blanks, so the caption has two lines at most;
    // paintKeyOverWords relies on that.
    const QString secondLine = qt(textAfter(whole, "\n")).simplified();
    if (!secondLine.isEmpty()) caption.words += '\n' + secondLine;
    // A key written in the caption wins over the name of the stroke. A stroke's key also stands
    // over the words when these begin with a line break.
    if (caption.key.isEmpty() && shown_.stroke()) caption.key = qt(shown_.stroke()->name());
    return caption;
  }

  QFont wordFont() const { return font(shown_.look().bold || shown_.isLarge(), shown_.isLarge() ? 17 : 13); }

  int wordsWidth(const KeyedCaption& text) const {
    int widest = 0;
    for (const QString& line : text.words.split('\n')) widest = std::max(widest, textWidth(line, wordFont()));
    return widest;
  }

  static bool keyStandsOver(const KeyedCaption& text) {
    return !text.key.isEmpty() && text.words.startsWith('\n');
  }

  // Stacked, the wider of key and words counts; side by side both do, with 7 pixels between them.
  // paint moves along by the same amounts, so the two must change together.
  int contentWidth(const KeyedCaption& text) const {
    if (keyStandsOver(text)) return pictureWidth(text) + std::max(keyCapWidth(text.key), wordsWidth(text));
    return pictureWidth(text) + keyCapWidth(text.key) + (text.key.isEmpty() ? 0 : 7) + wordsWidth(text);
  }

  int extraLinesHeight() const {
    return static_cast<int>(caption().words.count('\n')) * QFontMetrics(wordFont()).lineSpacing();
  }

  // Leaves 7 pixels on either side of the content, where an ordinary button usually has 13. The
  // height does not shrink.
  QSize leastSize() const override { return {contentWidth(caption()) + 14, usualSize().height()}; }

  QSize usualSize() const override {
    const int content = contentWidth(caption());
    // Content of 100 and a shorter subtitle give way to the 152, so the button asks for 200 by 72.
    if (shown_.isLarge()) return {std::max({152, content, textWidth(subtitle(), font(false, 13))}) + 48, 72};
    // A picture with no words is a square tile around it.
    if (hasPicture() && content == kPictureSide) return {kPictureSide + 14, pictureHeight()};
    // A caption of up to three bytes that measures under 14 pixels, such as a plus sign, gets a
    // nearly square button. "OK" is excepted, so that it is as wide as other buttons with words.
    const bool isSign = shown_.caption().size() <= 3 && shown_.caption() != "OK" && content < 14;
    // Content of 40 gives the least width of 84, content of 100 gives 126. A second line adds its
    // spacing to the 30, and a picture needs at least 42.
    return isSign ? QSize(kControlHeight + 2, kControlHeight)
                  : QSize(std::max(84, content + 26), std::max(30 + extraLinesHeight(), pictureHeight()));
  }

  // The order of the steps matters: room begins at the left edge of the centred content, and its
  // left side moves past the picture and then the key as they are drawn.
  void paint(QPainter& painter, const QRect& area) override {
    const bool filled = shown_.isPrimary() && isEnabled();
    const bool focused = shown_.hasFocus() && isEnabled();
    QColor fill = !isEnabled() ? kQuietFill : filled ? kAccent : colourOr(shown_.look().background, kCard);
    if (isEnabled() && (down_ || widget().underMouse())) fill = fill.darker(down_ ? 112 : 104);
    const QColor border = focused || filled ? kAccent : isEnabled() ? kBorder : kLine;
    drawPanel(painter, area, fill, border, shown_.isLarge() ? 8 : 5, focused ? 2 : 1);
    // The accent border that shows focus would be lost against the accent fill of a primary
    // button, so a ring in the card colour is drawn inside it.
    if (filled && focused) drawPanel(painter, area.adjusted(2, 2, -2, -2), Qt::transparent, kCard, 3);

    const KeyedCaption text = caption();
    // In an area 126 wide, content of 100 starts 13 pixels in.
    QRect room = area.adjusted((area.width() - contentWidth(text)) / 2, 0, 0, 0);
    if (!subtitle().isEmpty()) {
      // Words and subtitle give up 22 pixels at opposite ends: in a height of 72 the words are
      // centred in the upper 50, the subtitle in the lower 50.
      room.adjust(0, 0, 0, -kSubtitleHeight);
      painter.setFont(font(false, 13));
      painter.setPen(filled ? kCard : kText);
      painter.drawText(area.adjusted(0, kSubtitleHeight, 0, 0), Qt::AlignCenter, subtitle());
    }
    if (hasPicture()) {
      // QRect::center rounds down for an even height, which the 1 makes good: in a height of 42
      // the middle is 20, and the picture starts at 5 with 5 left below it.
      const QRect place(room.left(), area.center().y() - kPictureSide / 2 + 1, kPictureSide, kPictureSide);
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      painter.setOpacity(isEnabled() ? 1.0 : 0.4);
      painter.drawImage(place, shownPicture());
      // Without this the key and words of a disabled button would be drawn at 0.4 as well.
      painter.setOpacity(1.0);
      room.setLeft(room.left() + pictureWidth(text));
    }
    const QColor capText = !isEnabled() ? kFaint : filled ? kCard : kAccent;
    const QColor capFill = filled ? QColor(255, 255, 255, 48) : isEnabled() ? kIdleSelection : kBand;
    painter.setFont(wordFont());
    painter.setPen(!isEnabled() ? kFaint : filled ? kCard : colourOr(shown_.look().text, kText));
    if (keyStandsOver(text)) return paintKeyOverWords(painter, room, text, capText, capFill);
    drawKeyCap(painter, room, text.key, capText, capFill);
    if (!text.key.isEmpty()) room.setLeft(room.left() + keyCapWidth(text.key) + 7);
    // Narrowed to the words, so that two lines are centred on each other and not in what remains
    // of the button.
    room.setWidth(wordsWidth(text));
    painter.drawText(room, Qt::AlignCenter | Qt::TextShowMnemonic, withAccessMark(text.words));
  }

  /// The key cap centred over the words, the two together in the middle of the button.
  void paintKeyOverWords(QPainter& painter, QRect room, const KeyedCaption& text, const QColor& capText,
                         const QColor& capFill) const {
    constexpr int kCapHeight = 18;
    // Drops the leading break that keyStandsOver has found, which leaves a single line.
    const QString words = text.words.mid(1);
    const int width = std::max(wordsWidth(text), keyCapWidth(text.key));
    const int lineHeight = QFontMetrics(wordFont()).lineSpacing();
    // Cap and line are centred as one block: with a line of 16 it is 34 high and starts 17 above
    // the middle.
    const int top = room.center().y() - (kCapHeight + lineHeight) / 2;
    const int capWidth = keyCapWidth(text.key);
    drawKeyCap(painter, QRect(room.left() + (width - capWidth) / 2, top, capWidth, kCapHeight), text.key,
               capText, capFill);
    painter.drawText(QRect(room.left(), top + kCapHeight, width, lineHeight),
                     Qt::AlignCenter | Qt::TextShowMnemonic, withAccessMark(words));
  }

  // Qt underlines the letter after a single ampersand and shows a double one as itself. The
  // doubling comes first, or it would spoil the mark: "Save & exit" with the letter e becomes
  // "Sav&e && exit".
  QString withAccessMark(QString words) const {
    words.replace('&', "&&");
    const qsizetype at = words.indexOf(QLatin1Char(shown_.accessLetter()), 0, Qt::CaseInsensitive);
    return at < 0 ? words : words.insert(at, '&');
  }

  bool down_ = false;
  // Mutable, because the const measuring methods may be the first to need the picture.
  mutable ReadPicture picture_;
  mutable ReadPicture pressedPicture_;
};

constexpr int kMarkWidth = 26;

// Words 60 pixels wide give 26 + 60 + 8 = 94; without words the 26 of the mark are all.
int optionWidth(const std::string& caption, const Look& look) {
  return kMarkWidth + (caption.empty() ? 0 : textWidth(qt(caption), font(look.bold)) + 8);
}

/// The words beside a check box or a radio button, after the room of a picture where it has one, and the
/// focus ring around all.
void drawOption(QPainter& painter, const QRect& area, const std::string& caption, const Look& look,
                bool enabled, bool focused, int pictureRoom = 0) {
  // The ring ends with the words, even in a wider control. Its fill covers what lies beneath, so
  // callers draw the mark and the picture afterwards.
  const QRect ring(area.topLeft(), QSize(optionWidth(caption, look) + pictureRoom, area.height()));
  if (focused) drawPanel(painter, ring, kIdleSelection, kAccent);
  painter.setFont(font(look.bold));
  painter.setPen(enabled ? colourOr(look.text, kText) : kFaint);
  painter.drawText(area.adjusted(kMarkWidth + pictureRoom, 0, 0, 0), Qt::AlignVCenter, qt(caption));
}

class CheckBoxView : public PaintedView<CheckBox> {
 public:
  explicit CheckBoxView(CheckBox& box) : PaintedView(box) {}

  bool pressed(const QPoint&, Click click) override {
    // Qt reports the second of two quick clicks as a double one; counting it too makes both
    // toggle.
    if (click == Click::Left || click == Click::Double) shown_.userToggled();
    return true;
  }

 private:
  QSize usualSize() const override { return {optionWidth(shown_.ownCaption(), shown_.look()), kRowHeight}; }

  void paint(QPainter& painter, const QRect& area) override {
    drawOption(painter, area, shown_.ownCaption(), shown_.look(), isEnabled(), shown_.hasFocus());
    drawCheckBox(painter, {0, 0, kMarkWidth, area.height()}, shown_.isChecked(),
                 isEnabled() && !shown_.isReadOnly());
  }
};

class RadioGroupView : public PaintedView<RadioGroup> {
 public:
  explicit RadioGroupView(RadioGroup& group) : PaintedView(group) {}

  // Rows count from 0 here, and at throws for a row that has no option.
  QRect placeOf(int row, int) override { return places().at(row); }

  std::string tipAt(const QPoint& at) const override {
    const std::vector<QRect> all = places();
    const auto hit = std::ranges::find_if(all, [&](const QRect& place) { return place.contains(at); });
    return hit == all.end() ? std::string() : shown_.options()[hit - all.begin()].tooltip;
  }

  bool pressed(const QPoint& at, Click click) override {
    const std::vector<QRect> all = places();
    const auto hit = std::ranges::find_if(all, [&](const QRect& place) { return place.contains(at); });
    // The control counts its choices from 1, so the first place gives 1. A press outside the
    // places chooses nothing.
    if (click == Click::Left && hit != all.end()) shown_.userChose(static_cast<int>(hit - all.begin()) + 1);
    return true;
  }

 private:
  static constexpr int kPictureSide = 16;
  static constexpr int kPictureRoom = kPictureSide + 6;

  /// The choice's picture, where it has one that can be read.
  const QImage& pictureOf(std::size_t choice) const {
    // Grown in one step to the number of options, so references to pictures hold while one pass
    // goes over the choices.
    if (pictures_.size() < shown_.options().size()) pictures_.resize(shown_.options().size());
    return pictures_[choice].of(shown_.options()[choice].picture);
  }

  int pictureRoom(std::size_t choice) const { return pictureOf(choice).isNull() ? 0 : kPictureRoom; }

  std::vector<QRect> places() const {
    std::vector<QRect> places;
    QPoint corner;
    for (std::size_t choice = 0; choice < shown_.options().size(); ++choice) {
      const RadioGroup::Option& option = shown_.options()[choice];
      places.emplace_back(
          corner, QSize(optionWidth(option.caption, shown_.look()) + pictureRoom(choice), kRowHeight));
      // Side by side, an option 94 wide puts the next one at 94 + kGap; stacked, the next is one
      // row down, whatever the widths.
      corner += shown_.isAcross() ? QPoint(places.back().width() + kGap, 0) : QPoint(0, kRowHeight);
    }
    return places;
  }

  QSize usualSize() const override {
    // Starting from one pixel gives a group without options a valid size.
    QRect all(0, 0, 1, 1);
    for (const QRect& place : places()) all |= place;
    return all.size();
  }

  void paint(QPainter& painter, const QRect&) override {
    int choice = 0;
    for (const QRect& place : places()) {
      const QImage& picture = pictureOf(static_cast<std::size_t>(choice));
      // The increment makes choice count from 1 for the rest of the round, as the control does;
      // the picture above was looked up from 0.
      const RadioGroup::Option& option = shown_.options()[choice++];
      const bool enabled = isEnabled() && option.enabled;
      // When choice() is 0, the first option carries the focus ring.
      const bool focused = shown_.hasFocus() && choice == std::max(1, shown_.choice());
      drawOption(painter, place, option.caption, shown_.look(), enabled, focused,
                 picture.isNull() ? 0 : kPictureRoom);
      if (!picture.isNull()) {
        painter.drawImage(QRect(place.left() + kMarkWidth, place.top() + (place.height() - kPictureSide) / 2,
                                kPictureSide, kPictureSide),
                          picture);
      }
      const QRect dot(place.left() + 5, place.top() + 4, 16, 16);
      const bool chosen = choice == shown_.choice();
      const QColor ink = enabled && !shown_.isReadOnly() ? kAccent : kFaint;
      drawPanel(painter, dot, chosen ? ink : enabled ? kCard : kBand, chosen ? ink : kBorder, 8);
      if (chosen) drawPanel(painter, dot.adjusted(5, 5, -5, -5), kCard, kCard, 3);
    }
  }

  mutable std::vector<ReadPicture> pictures_;
};

}  // namespace

// The view classes are local to this file, so the makeView methods that create them have to stand
// here too.
std::unique_ptr<View> Button::makeView() {
  return std::make_unique<ButtonView>(*this);
}

std::unique_ptr<View> CheckBox::makeView() {
  return std::make_unique<CheckBoxView>(*this);
}

std::unique_ptr<View> RadioGroup::makeView() {
  return std::make_unique<RadioGroupView>(*this);
}

}  // namespace rvde::forms
