/*
 * Draws a row of tabs above a stack of pages, and builds the widget that holds a panel's content.
 * The tabs are painted, not widgets of their own: painting and mouse presses both go by the
 * rectangles that `places` works out from the captions and the current width. A panel's content
 * can be dropped and begun again with `startAfresh`, which ends in `update` to set margins,
 * spacing and background anew.
 */
#include "platform/forms/qt/panel_views.h"

#include <numeric>

#include <QStackedLayout>

#include "platform/forms/form.h"
#include "platform/forms/qt/painted_view.h"

namespace rvde::forms {
namespace {

using namespace theme;

constexpr int kTabHeight = 34;
constexpr int kTabPadding = 14;
/// What a tab keeps on each side when the tabs of a bay or mull would not fit with the usual room.
constexpr int kTightTabPadding = 6;

class TabsView : public PaintedView<Tabs> {
 public:
  explicit TabsView(Tabs& tabs) : PaintedView(tabs), pages_(new QStackedLayout) {
    auto* frame = new QVBoxLayout(&widget());
    frame->setContentsMargins(2, kTabHeight + 2, 2, 2);
    frame->addLayout(pages_);
    widget().setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  }

  Growth growth() const override { return {Growth::Across::Grows, true}; }
  // One pixel row more than the tabs, for the line that `paint` draws right below them.
  void childChanged() override { widget().update(0, 0, widget().width(), kTabHeight + 1); }
  QRect placeOf(int page, int) override { return places().at(page); }

  bool pressed(const QPoint& at, Click click) override {
    const std::vector<QRect> tabs = places();
    const auto hit = std::ranges::find_if(tabs, [&](const QRect& tab) { return tab.contains(at); });
    // A hidden page has a tab of no width, which contains no point and so cannot be hit.
    return click != Click::Left || hit == tabs.end() || shown_.turnTo(static_cast<int>(hit - tabs.begin()));
  }

 private:
  // Adds nothing to the layout's own minimum, so the widget may become narrower than its tabs,
  // which then shrink in `places`.
  QSize leastSize() const override { return {}; }

  QSize usualSize() const override { return {widthOf(tabWidths(kTabPadding)), kTabHeight}; }

  static int widthOf(const std::vector<int>& widths) {
    return std::accumulate(widths.begin(), widths.end(), 0);
  }

  /// The tabs draw closer together before any caption is cut short.
  int padding() const {
    return widthOf(tabWidths(kTabPadding)) <= widget().width() ? kTabPadding : kTightTabPadding;
  }

  void update() override {
    PaintedView::update();
    for (int index = 0; index < shown_.pageCount(); ++index) {
      QWidget& page = shown_.page(index).view().widget();
      // A page must be in the stack before it can be made current; those already there are left
      // alone.
      if (pages_->indexOf(&page) < 0) pages_->addWidget(&page);
    }
    if (shown_.index() < shown_.pageCount())
      pages_->setCurrentWidget(&shown_.page(shown_.index()).view().widget());
  }

  /// Where room is short, a tab in the back is measured in the lighter type in which it is drawn.
  std::vector<int> tabWidths(int padding) const {
    std::vector<int> widths;
    for (int index = 0; index < shown_.pageCount(); ++index) {
      const KeyedCaption text = splitCaption(shown_.page(index).caption());
      // With the usual padding every caption is measured in bold, so the tabs keep their places
      // when another one becomes current.
      const bool bold = padding == kTabPadding || index == shown_.index();
      const int content =
          keyCapWidth(text.key) + (text.key.isEmpty() ? 0 : 7) + textWidth(text.words, font(bold));
      // A hidden page keeps an entry of 0, so that positions still match page indexes. With the
      // usual padding, a caption 50 wide without a key takes 50 + 2 * 14 + 2 = 80.
      widths.push_back(shown_.page(index).isVisible() ? content + 2 * padding + 2 : 0);
    }
    return widths;
  }

  /// Tabs that do not fit share the lack, but for the current one.
  std::vector<QRect> places() const {
    const std::vector<int> widths = tabWidths(padding());
    const int total = widthOf(widths);
    std::vector<QRect> places;
    const int current = widths.empty() ? 0 : widths[shown_.index()];
    for (int left = 0; const int width : widths) {
      const bool keeps = total <= widget().width() || std::ssize(places) == shown_.index();
      // With 300 pixels for widths of 100 (current), 150 and 150, the others get 150 * 200 / 300 =
      // 100 each. The lower bounds cover a current tab wider than the widget and one that leaves
      // no width to share.
      const int fitted =
          keeps ? width : width * std::max(0, widget().width() - current) / std::max(1, total - current);
      places.emplace_back(left, 0, fitted, kTabHeight);
      left += fitted;
    }
    return places;
  }

  void paint(QPainter& painter, const QRect& area) override {
    drawPanel(painter, area, kCard, kLine, 6);
    painter.fillRect(1, kTabHeight, area.width() - 2, 1, kLine);
    // The tabs come after the line, since the accent bar of the current one covers rows 32 to 34
    // and so overlaps it.
    for (int index = 0; const QRect& tab : places()) paintTab(painter, tab, index++);
    widget().setProperty(kCutCaptionsName, widthOf(tabWidths(padding())) > widget().width());
  }

  void paintTab(QPainter& painter, const QRect& tab, int index) const {
    if (tab.isEmpty()) return;
    const bool current = index == shown_.index();
    const bool enabled = isEnabled() && shown_.page(index).isEnabled();
    const KeyedCaption text = splitCaption(shown_.page(index).caption());
    const int inset = std::min(padding(), tab.width() / 8);
    QRect room = tab.adjusted(inset, 0, -inset, 0);
    drawKeyCap(painter, room, text.key, enabled ? kAccent : kFaint, kIdleSelection);
    if (!text.key.isEmpty()) room.setLeft(room.left() + keyCapWidth(text.key) + 7);
    painter.setFont(font(current));
    painter.setPen(!enabled  ? kFaint
                   : current ? kAccent
                             : colourOr(shown_.page(index).look().text, kCaption));
    painter.drawText(room, Qt::AlignCenter,
                     painter.fontMetrics().elidedText(text.words, Qt::ElideRight, room.width()));
    if (current) painter.fillRect(tab.left() + 8, kTabHeight - 2, tab.width() - 16, 3, kAccent);
  }

  QStackedLayout* pages_;
};

}  // namespace

void Surface::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (kind_ == Kind::Card) return drawPanel(painter, rect(), kCard, kLine, 6);
  painter.fillRect(rect(), kBand);
  painter.fillRect(0, 0, width(), 1, kLine);
}

PanelView::PanelView(Panel& panel) : View(panel, new QWidget) {
  auto* frame = new QVBoxLayout(&widget());
  frame->setContentsMargins({});
  frame->setSpacing(0);
  startAfresh();
}

void PanelView::setContentAside() {
  // Resetting the owner to the widget it already holds would delete that widget, so a second call
  // does nothing.
  if (content_ == nullptr || setAside_) return;
  content_->setParent(nullptr);
  setAside_.reset(content_);
}

void PanelView::startAfresh() {
  setAside_.reset();
  // Deletes the footer too, and the old content if it was not set aside. Only direct children are
  // listed, as each one deletes its own descendants.
  qDeleteAll(widget().findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
  // The new content stays unseen until the event is over, so that it is laid out once and not per control.
  content_ = new QWidget;
  column_ = new QVBoxLayout(content_);
  column_->setSpacing(kGap);
  column_->addStretch(1);
  static_cast<QBoxLayout*>(widget().layout())->addWidget(content_, 1);
  tall = false;
  // The grid went with the old content, so a kept pointer would dangle.
  lastFields = nullptr;
  update();
}

void PanelView::setFooter(QWidget* footer) {
  widget().layout()->addWidget(footer);
}

void PanelView::update() {
  const Form* form = control().parent() ? nullptr : control().form();
  const bool isPage = dynamic_cast<Tabs*>(control().parent()) != nullptr;
  const int ofForm = form && form->placement() == Placement::Screen ? kScreenMargin : kMargin + 6;
  // A panel inside another gets no margin unless it is a tab page. The panel's own margin, if set,
  // overrides all of these, even `edgeToEdge`.
  const int usual = form ? (edgeToEdge ? 0 : ofForm) : isPage ? kMargin - 2 : 0;
  const auto& panel = static_cast<const Panel&>(control());
  const int margin = panel.margin().value_or(usual);
  column_->setContentsMargins(margin, margin, margin, margin);
  column_->setSpacing(panel.spacing().value_or(kGap));
  const std::optional<Colour>& background = control().look().background;
  widget().setAutoFillBackground(background.has_value());
  // The second colour is the window role, the one that the automatic fill paints with.
  if (background) widget().setPalette(QPalette(kCard, qt(*background)));
}

std::unique_ptr<View> Panel::makeView() {
  return std::make_unique<PanelView>(*this);
}

std::unique_ptr<View> Tabs::makeView() {
  return std::make_unique<TabsView>(*this);
}

}  // namespace rvde::forms
