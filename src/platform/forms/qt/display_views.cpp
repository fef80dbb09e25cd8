/*
 * Shows labels, pictures, drawings, rules, progress bars and message icons. A label is a Qt label
 * that LabelView fills from the control in update, while the other views paint themselves. A
 * view's size and growth follow from its control: a picture or canvas with a size of its own stays
 * fixed, and one without it takes the room it gets. Label measures its text with the same fontOf
 * that its view uses, so both agree on the letters.
 */
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>

#include "platform/forms/displays.h"
#include "platform/forms/qt/painted_view.h"
#include "platform/forms/qt/shape_painter.h"
#include "platform/forms/screen_prompts.h"

namespace rvde::forms {
namespace {

using namespace theme;

constexpr int kWidestWrappedText = 560;

/// Wrapping, it asks for the width of its longest line, up to one that is still easy to read.
///
/// Qt sets a wrapping text again each time it is asked how high it would be, and a layout asks often; so the
/// label remembers its last answers for as long as its text, font and margins stay as they are.
class TextLabel : public QLabel {
 public:
  // A longest line of 200 pixels asks for 204, one of 900 for 560, with the height that the
  // wrapped text then needs.
  QSize sizeHint() const override {
    if (!wordWrap()) return QLabel::sizeHint();
    if (!isStill()) forget();
    if (!widestLine_) widestLine_ = fontMetrics().size(Qt::TextExpandTabs, text()).width();
    const int width = std::min(kWidestWrappedText, *widestLine_ + 4);
    return {width, heightForWidth(width)};
  }

  int heightForWidth(int width) const override {
    // Both public methods check this before they use a remembered value, as Qt may call either one
    // first after a change.
    if (!isStill()) forget();
    const auto known = std::ranges::find(heights_, width, &Height::width);
    if (known != heights_.end()) return known->height;
    const int height = QLabel::heightForWidth(width);
    // The oldest answer makes way, so the list stays at four entries and a plain search is enough.
    if (heights_.size() >= kHeightsKept) heights_.erase(heights_.begin());
    heights_.push_back({width, height});
    return height;
  }

 private:
  struct Height {
    int width;
    int height;
  };

  /// A layout tries a few widths in turn.
  static constexpr size_t kHeightsKept = 4;

  // What the remembered sizes depend on. Another property that changes the size of the text would
  // have to be added here, or old answers would outlive the change. Colours are left out because
  // they do not alter the size.
  struct Setting {
    QString text;
    QFont font;
    bool wraps = false;
    int margin = 0;
    int indent = 0;
    QMargins contents;
    bool operator==(const Setting&) const = default;
  };

  Setting setting() const { return {text(), font(), wordWrap(), margin(), indent(), contentsMargins()}; }

  bool isStill() const { return setting_ && *setting_ == setting(); }

  // Takes the new setting in the same step as it drops the answers, so that isStill holds again
  // for what is measured next.
  void forget() const {
    setting_ = setting();
    heights_.clear();
    widestLine_.reset();
  }

  mutable std::optional<Setting> setting_;
  mutable std::vector<Height> heights_;
  mutable std::optional<int> widestLine_;
};

struct TextType {
  QColor colour;
  bool bold;
  int pixels;
};
// Indexed by the number of the label's style, so the rows must keep the order of that enumeration.
constexpr TextType kTextTypes[] = {
    {kText, false, 13}, {kCaption, false, 13}, {kCaption, false, 12}, {kText, true, 14}, {kAccent, true, 26}};

// The order decides what wins: a point size replaces the pixel size of the style, a fixed pitch
// replaces the font with its weight, slant and size, and the face is applied last to whichever
// font is left.
QFont fontOf(const Label& label) {
  const TextType& type = kTextTypes[static_cast<int>(label.style())];
  QFont letters = font(type.bold || label.look().bold, type.pixels);
  letters.setItalic(label.isItalic());
  if (label.pointSize() > 0) letters.setPointSize(label.pointSize());
  if (label.isFixedPitch()) letters = fixedPitchFont();
  useFace(letters, label.faceName());
  return letters;
}

/// The text with its access letter underlined, as the words of a button show theirs, and its blanks kept;
/// empty when it has none. A leading key in brackets is passed over.
QString withAccessMark(const QString& words, char letter) {
  if (letter == '\0') return {};
  // In "[F2] Find" the search for f starts at 4, behind the bracket, and so marks the F of Find
  // and not that of F2. Without a closing bracket indexOf gives -1, and the search starts at 0.
  const qsizetype keyEnd = words.startsWith('[') ? words.indexOf(']') + 1 : 0;
  const qsizetype at = words.indexOf(QLatin1Char(letter), keyEnd, Qt::CaseInsensitive);
  if (at < 0) return {};
  // The pieces are escaped one by one after the letter is found, so the positions refer to the
  // plain words and signs such as < appear as typed.
  const auto html = [](const QString& part) { return part.toHtmlEscaped().replace('\n', "<br>"); };
  return "<span style=\"white-space:pre\">" + html(words.first(at)) + "<u>" + html(words.sliced(at, 1)) +
         "</u>" + html(words.sliced(at + 1)) + "</span>";
}

class LabelView : public View {
 public:
  explicit LabelView(Label& label) : View(label, new TextLabel), label_(label) {
    text().setTextFormat(Qt::PlainText);
  }

  Growth growth() const override {
    return {label_.isWrapping() ? Growth::Across::Grows : Growth::Across::Fills};
  }

  // A label that does not act on release takes no notice of the press. Otherwise a left press is
  // reported at once, and down_ remembers that a release is still owed.
  bool pressed(const QPoint&, Click click) override {
    if (!label_.actsOnRelease()) return true;
    down_ = click == Click::Left;
    if (down_) label_.userPressed();
    return false;
  }

  void released(const QPoint& at) override {
    // The control also hears of a release outside the label, with false, so a reported press gets
    // its end either way.
    if (std::exchange(down_, false)) label_.userReleased(widget().rect().contains(at));
  }

 private:
  // The cast holds because the constructor gives View a TextLabel as its widget.
  QLabel& text() const { return static_cast<QLabel&>(widget()); }

  void update() override {
    const Look& look = label_.look();
    const TextType& type = kTextTypes[static_cast<int>(label_.style())];
    QPalette palette = text().palette();
    palette.setColor(QPalette::WindowText, colourOr(look.text, label_.isLink() ? kAccent : type.colour));
    // Must follow the line above, which sets the colour for all states, the disabled one included.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, kFaint);
    if (look.background) palette.setColor(QPalette::Window, qt(*look.background));
    text().setPalette(palette);
    // Qt paints the palette's window colour just when this is on. Turning it off is also what
    // removes an earlier background, since the palette is carried over from the last update.
    text().setAutoFillBackground(look.background.has_value());
    text().setMargin(look.background ? 4 : 0);
    text().setFont(fontOf(label_));
    // With -1 Qt works out the indent itself.
    text().setIndent(label_.isFixedPitch() ? kMemoTextInset : -1);
    text().setAlignment(qt(look.align));
    // Qt lays the label out again on every call, even when nothing changes.
    if (text().wordWrap() != label_.isWrapping()) text().setWordWrap(label_.isWrapping());
    const QString marked = withAccessMark(qt(label_.text()), label_.accessLetter());
    // Plain text keeps words that look like markup from being read as such; the rich format is
    // used just for the string that withAccessMark has escaped.
    text().setTextFormat(marked.isEmpty() ? Qt::PlainText : Qt::RichText);
    text().setText(marked.isEmpty() ? qt(label_.text()) : marked);
    label_.isLink() ? text().setCursor(Qt::PointingHandCursor) : text().unsetCursor();
  }

  Label& label_;
  bool down_ = false;
};

class PictureView : public PaintedView<Picture> {
 public:
  explicit PictureView(Picture& picture) : PaintedView(picture) {}

  // A picture without a width of its own grows in both directions, in step with the policy that
  // update sets.
  Growth growth() const override { return isSized() ? Growth() : Growth{Growth::Across::Grows, true}; }

 private:
  bool isSized() const { return shown_.style().width > 0; }

  QSize usualSize() const override {
    return isSized() ? QSize(shown_.style().width, shown_.style().height) : QSize(240, 160);
  }
  QSize leastSize() const override { return isSized() ? usualSize() : QSize(16, 16); }

  void update() override {
    const auto policy = isSized() ? QSizePolicy::Fixed : QSizePolicy::Expanding;
    widget().setSizePolicy(policy, policy);
    // exchange stores the new path and hands back the old one, so the file is read when the path
    // changes and not on every update.
    if (std::exchange(file_, shown_.style().file) != shown_.style().file) {
      image_ = file_.empty() ? QImage() : QImage(QFile::decodeName(file_.c_str()));
    }
    PaintedView::update();
  }

  void paint(QPainter& painter, const QRect& area) override {
    const Picture::Fit fit = shown_.style().fit;
    // Fits other than Stretch and KeepProportions draw the image at its own size from the top left
    // corner.
    QRect target = fit == Picture::Fit::Stretch ? area : image_.rect();
    if (fit == Picture::Fit::KeepProportions) {
      // An image of 400 by 200 in an area of 240 by 160 becomes 240 by 120, with 20 pixels free
      // above and below.
      target.setSize(image_.size().scaled(area.size(), Qt::KeepAspectRatio));
      target.moveCenter(area.center());
    }
    if (shown_.look().background) painter.fillRect(area, qt(*shown_.look().background));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image_);
    // Drawn last, so that the image does not cover the border.
    if (shown_.style().border) drawPanel(painter, area, Qt::transparent, kBorder, 0);
  }

  std::filesystem::path file_;
  QImage image_;
};

class CanvasView : public PaintedView<Canvas> {
 public:
  explicit CanvasView(Canvas& canvas) : PaintedView(canvas) {
    // Taken once, from the side that the canvas has when its view is made.
    const auto policy = isSquare() ? QSizePolicy::Fixed : QSizePolicy::Expanding;
    widget().setSizePolicy(policy, policy);
  }

  Growth growth() const override { return isSquare() ? Growth() : Growth{Growth::Across::Grows, true}; }

 private:
  bool isSquare() const { return shown_.side() > 0; }

  QSize usualSize() const override {
    return isSquare() ? QSize(shown_.side(), shown_.side()) : QSize(280, 280);
  }
  QSize leastSize() const override { return isSquare() ? usualSize() : QSize(80, 80); }

  void paint(QPainter& painter, const QRect& area) override {
    drawPanel(painter, area, qt(shown_.drawing().background), kLine);
    // The inset of 3 pixels keeps the drawing off the border.
    paintDrawing(painter, shown_.drawing(), area.adjusted(3, 3, -3, -3));
  }
};

class RuleView : public PaintedView<Rule> {
 public:
  explicit RuleView(Rule& rule) : PaintedView(rule) {
    widget().setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  }

 private:
  // One pixel wide and as high as a control, which makes it an upright line between neighbours in
  // a row.
  QSize usualSize() const override { return {1, kControlHeight}; }
  void paint(QPainter& painter, const QRect& area) override { painter.fillRect(area, kBorder); }
};

class ProgressBarView : public PaintedView<ProgressBar> {
 public:
  explicit ProgressBarView(ProgressBar& bar) : PaintedView(bar) {}

  Growth growth() const override { return {Growth::Across::Grows}; }

 private:
  /// One segment for each percent, so that a glance tells how far the work has come.
  static constexpr int kSegments = 100;

  QSize usualSize() const override { return {200, 14}; }

  void paint(QPainter& painter, const QRect& area) override {
    drawPanel(painter, area, kLine, kLine, 3);
    const QRect inside = area.adjusted(3, 3, -3, -3);
    // Values outside 0 to 100 are drawn as an empty or a full bar.
    const int filled = std::clamp(shown_.percent(), 0, kSegments);
    for (int segment = 0; segment < filled; ++segment) {
      // Both edges are worked out from the whole width, so rounding does not add up and the
      // hundredth segment ends at the right edge.
      const int left = inside.left() + inside.width() * segment / kSegments;
      const int right = inside.left() + inside.width() * (segment + 1) / kSegments;
      // A gap of one pixel keeps the segments apart on any bar that is wide enough to show them.
      const int width = std::max(1, right - left - (inside.width() >= 2 * kSegments ? 1 : 0));
      painter.fillRect(QRect(left, inside.top(), width, inside.height()), kAccent);
    }
  }
};

class MessageIconView : public PaintedView<MessageIcon> {
 public:
  explicit MessageIconView(MessageIcon& icon) : PaintedView(icon) {}

 private:
  QSize usualSize() const override { return {42, 34}; }

  void paint(QPainter& painter, const QRect&) override {
    // Indexed by the number of the icon, so the entries must keep the order of that enumeration.
    const std::pair<QColor, QChar> signs[] = {{kAccent, u' '},
                                              {qt(kAlertColour), u'\u00D7'},
                                              {kAccent, u'?'},
                                              {QColor(214, 128, 0), u'!'},
                                              {kAccent, u'i'}};
    const auto& [colour, sign] = signs[static_cast<int>(shown_.icon())];
    // A radius of 17 makes the square of 34 a disc. The usual width of 42 leaves 8 pixels free to
    // its right.
    const QRect circle(0, 0, 34, 34);
    drawPanel(painter, circle, colour, colour, 17);
    painter.setFont(font(true, 21));
    painter.setPen(kCard);
    painter.drawText(circle, Qt::AlignCenter, sign);
  }
};

}  // namespace

// Measures the letters alone, without the margin or indent that the view adds, and needs no view
// to exist.
int Label::widthOf(std::string_view line) const {
  return QFontMetrics(fontOf(*this)).horizontalAdvance(qt(line));
}

int Label::letterHeight() const {
  return QFontMetrics(fontOf(*this)).height();
}

// The view keeps a reference to this label, so the label must outlive it.
std::unique_ptr<View> Label::makeView() {
  return std::make_unique<LabelView>(*this);
}

std::unique_ptr<View> Picture::makeView() {
  return std::make_unique<PictureView>(*this);
}

std::unique_ptr<View> Canvas::makeView() {
  return std::make_unique<CanvasView>(*this);
}

std::unique_ptr<View> Rule::makeView() {
  return std::make_unique<RuleView>(*this);
}

std::unique_ptr<View> ProgressBar::makeView() {
  return std::make_unique<ProgressBarView>(*this);
}

std::unique_ptr<View> MessageIcon::makeView() {
  return std::make_unique<MessageIconView>(*this);
}

}  // namespace rvde::forms
