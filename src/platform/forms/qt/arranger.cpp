/*
 * Turns a tree of elements into Qt widgets and layouts inside the view of one panel. Content
 * enters through append(), which hands parts to appendOne(), and build() then chooses a builder by
 * kind; the builders call build() again for what is inside them. Each result is a Built, which
 * carries a widget or layout upwards together with how it wants to grow, and its parent turns that
 * growth into stretches and alignments when it places it. The view keeps state between calls,
 * above all the last grid of fields, so the order of appends decides whether rows share a grid.
 */
#include "platform/forms/qt/arranger.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>

#include "platform/forms/desktop.h"
#include "platform/forms/form.h"
#include "platform/forms/qt/panel_views.h"
#include "platform/forms/qt/theme.h"

namespace rvde::forms {

using Kind = Element::Kind;
using theme::kGap;
using theme::kMargin;

namespace {

using Sideways = Growth::Across;

/// One share of spare room. The filler that ends a box has a stretch of 1, and so gets only what is unwanted.
constexpr int kShare = 1000;

// Hands the layout back, so that a builder can create and strip it in one expression. Builders
// that do want margins set them afterwards, since this clears them.
template <class Made>
Made* bare(Made* layout, int spacing) {
  layout->setContentsMargins({});
  layout->setSpacing(spacing);
  return layout;
}

/// Never narrower than its content, which it scrolls only up and down.
class ScrollArea : public QScrollArea {
 public:
  // The sideways bar is switched off in scroll(), so content squeezed below its least width would
  // be cut off with no way to reach the rest. Both hints read widget(), so the content must be set
  // before a layout asks for them.
  QSize minimumSizeHint() const override { return {widget()->minimumSizeHint().width() + 12, 60}; }
  // Content of 400 by 900 asks for 414 by 560: the width is under its limit, the height is cut to
  // it and the rest is scrolled to.
  QSize sizeHint() const override { return (widget()->sizeHint() + QSize(14, 2)).boundedTo({1300, 560}); }
};

/// A card of controls that keep their own width, such as a column of buttons. Beside a card that grows it
/// shares the spare width by the same stretch, and a box layout shrinks what stretches down to its least
/// width: so its least width is the width it asks for, and no caption is squeezed against its button's
/// border.
class KeptWidthCard : public Surface {
 public:
  KeptWidthCard() : Surface(Surface::Kind::Card) {}

  QSize minimumSizeHint() const override { return {sizeHint().width(), Surface::minimumSizeHint().height()}; }
};

// Searches depth first, in reading order. A label that its element owns is passed over as mere
// wording, while one that the element does not own counts as a control. Gives null when nothing is
// found.
Control* firstControlOf(const Element& element) {
  if (element.control && element.kind == Kind::Control)
    return dynamic_cast<Label*>(element.control) && element.owned ? nullptr : element.control;
  for (const Element& inner : element.elements) {
    if (Control* control = firstControlOf(inner)) return control;
  }
  return nullptr;
}

}  // namespace

/// A widget, a layout or, with neither, empty room.
struct Arranger::Built {
  // At most one of these two is set. The one that is set must be placed through `addTo` or
  // `asWidget`, which hand it to a Qt parent.
  QWidget* widget = nullptr;
  QLayout* layout = nullptr;
  Growth growth;
  // Weighs this part against others that grow: 2 beside a 1 gets stretches of 2000 and 1000.
  int shares = 1;
  // Read only for empty room, where 0 means a stretch in place of a fixed gap.
  int pixels = 0;

  /// Whether it would take spare height even outside its `Grow`.
  bool tallByItself = false;

  bool grows() const { return growth.across == Sideways::Grows; }

  /// For where a layout will not do.
  QWidget* asWidget() const {
    // A layout gets a new holder on each call, so call this once for a Built and use only the
    // widget from then on.
    if (widget) return widget;
    auto* holder = new QWidget;
    if (layout) holder->setLayout(layout);
    return holder;
  }

  // An index of -1 appends. Only growth along the box becomes a stretch: height in a column, width
  // in a row.
  void addTo(QBoxLayout& box, int index) const {
    const bool downward = box.direction() == QBoxLayout::TopToBottom;
    const int stretch = (downward ? growth.tall : grows()) ? shares * kShare : 0;
    // Without the alignment a column would pull a widget of fixed width out to its own full width.
    const bool keepsWidth = downward && growth.across == Sideways::Fixed;
    if (widget) return box.insertWidget(index, widget, stretch, keepsWidth ? Qt::AlignLeft : Qt::Alignment());
    if (layout) return box.insertLayout(index, layout, stretch);
    pixels > 0 ? box.insertSpacing(index, pixels) : box.insertStretch(index, stretch);
  }

  // Only row stretches are set here; builders that want a column to grow set that themselves.
  // Empty room adds nothing, so its cell simply stays blank.
  void addTo(QGridLayout& grid, int row, int column) const {
    const Qt::Alignment side = growth.across == Sideways::Fixed ? Qt::AlignLeft : Qt::Alignment();
    if (widget) grid.addWidget(widget, row, column, side);
    if (layout) grid.addLayout(layout, row, column);
    if (growth.tall && (widget || layout)) grid.setRowStretch(row, shares);
  }
};

// The cast is unchecked: the panel's view has to be a PanelView.
Arranger::Arranger(Panel& panel) : panel_(panel), view_(static_cast<PanelView&>(panel.view())) {}

void Arranger::setContentAside() {
  view_.setContentAside();
}

void Arranger::startAfresh() {
  view_.startAfresh();
}

void Arranger::append(const Element& element) {
  if (element.kind == Kind::Placed && panel_.rootOf_) {
    view_.edgeToEdge = true;
    view_.column().setContentsMargins({});
  }
  // A column is taken apart here and not built as one box, so that its parts stand directly in the
  // view's own column and its last row of buttons can become the footer.
  if (element.kind == Kind::Column) {
    for (const Element& inner : element.elements) {
      // The address is compared so that only the very last element qualifies; a row of buttons
      // further up stays among the content.
      const bool isFooter =
          panel_.rootOf_ && inner.kind == Kind::Buttons && &inner == &element.elements.back();
      if (isFooter) return appendFooter(inner);
      // Two blocks of fields within one column keep separate grids. Only a block that is appended
      // on its own continues the grid before it.
      view_.lastFields = nullptr;
      appendOne(inner);
    }
  } else {
    appendOne(element);
  }
}

// Fields that directly follow fields add their rows to the same grid, so captions and controls
// line up across separate appends. The first block's spacing then holds, since the later block's
// `area` is not read.
Arranger::Built Arranger::appendOne(const Element& element) {
  if (element.kind == Kind::Fields && view_.lastFields) {
    const bool tall = addFieldRows(*view_.lastFields, element);
    view_.tall |= tall;
    return {.growth = {Sideways::Grows, tall}};
  }
  const Built built = build(element);
  // Goes in ahead of the column's last item, the filler, which has to stay at the end.
  built.addTo(view_.column(), view_.column().count() - 1);
  view_.tall |= built.growth.tall;
  // The cast holds because fields() makes a QGridLayout. Any other kind ends the run of fields.
  view_.lastFields = element.kind == Kind::Fields ? static_cast<QGridLayout*>(built.layout) : nullptr;
  return built;
}

void Arranger::appendFooter(const Element& element) {
  auto* footer = new Surface(Surface::Kind::Footer);
  footer->setLayout(buttons(element).layout);
  // Takes the column's own margin, so the buttons line up with the content above them.
  const int side = view_.column().contentsMargins().left();
  footer->layout()->setContentsMargins(side, 10, side, 10);
  view_.setFooter(footer);
}

// Makes the part but does not place it; the caller has to add the result to something.
Arranger::Built Arranger::build(const Element& element) {
  switch (element.kind) {
    case Kind::Control:
      return place(element);
    case Kind::Column:
      return column(element.elements, kGap);
    case Kind::Banner:
      return column(element.elements, 2);
    case Kind::Across:
      return across(element.elements, kGap);
    case Kind::Abutting:
      return across(element.elements, 0);
    case Kind::Fields:
      return fields(element);
    case Kind::Captioned:
      return captioned(element);
    case Kind::Matrix:
      return matrix(element);
    case Kind::Group:
      return group(element);
    case Kind::Frame:
      return frame(element);
    case Kind::Buttons:
      return buttons(element);
    case Kind::Scroll:
      return scroll(element);
    case Kind::Splitter:
      return splitter(element);
    case Kind::Layers:
      return layers(element);
    case Kind::Centred:
      return centred(element);
    case Kind::Grow:
    case Kind::Width:
      return wrapped(element);
    case Kind::Placed:
      return placed(element);
    case Kind::FocusGroup:
      return focusGroup(element);
    case Kind::At:
    case Kind::Space:
      break;
  }
  // Space of 0 becomes a stretch that grows both ways, while Space of 12 is a fixed gap of 12
  // pixels along its box.
  const bool spare = element.amount == 0;
  return {.growth = {spare ? Sideways::Grows : Sideways::Fixed, spare}, .pixels = element.amount};
}

Arranger::Built Arranger::place(const Element& element) {
  if (element.owned) panel_.placed_.push_back(element.owned);
  panel_.adopt(*element.control);
  View& view = element.control->view();
  view.prepareToPlace();
  Growth growth = view.growth();
  // A width set on the control overrules what its view would like, but its growth in height is
  // kept.
  if (element.control->look().isSized()) growth.across = Sideways::Fixed;
  return {.widget = &view.widget(), .growth = growth};
}

// The column grows sideways as soon as one part does, and is tall as soon as one part is. The
// filler at its end takes the spare height when no part wants it, which keeps the parts together
// at the top.
Arranger::Built Arranger::column(const std::vector<Element>& elements, int spacing) {
  auto* box = bare(new QVBoxLayout, spacing);
  Growth growth{Sideways::Fills};
  for (const Element& element : elements) {
    const Built built = build(element);
    built.addTo(*box, -1);
    growth.tall |= built.growth.tall;
    // Space of 0 reports growth both ways, but in a column it only pushes downwards and must not
    // widen the column.
    if (built.grows() && element.kind != Kind::Space) growth.across = Sideways::Grows;
  }
  box->addStretch(1);
  return {.layout = box, .growth = growth};
}

Arranger::Built Arranger::across(const std::vector<Element>& elements, int spacing) {
  auto* box = bare(new QHBoxLayout, spacing);
  const auto isBlock = [](const Element& element) {
    return element.kind == Kind::Fields || element.kind == Kind::Matrix;
  };
  const bool hasCaptions =
      std::ranges::any_of(elements, [](const Element& e) { return e.kind == Kind::Captioned; });
  if (std::ranges::any_of(elements, isBlock)) box->setSpacing(2 * kMargin);
  Growth growth{Sideways::Fills};
  for (const Element& element : elements) {
    // Wrapped in a column, whose filler takes the spare height; otherwise a tall neighbour would
    // pull the grid's rows apart.
    const Built built = isBlock(element) ? column({element}, 0) : build(element);
    built.addTo(*box, -1);
    // Beside a captioned control, a bare one sits at the bottom to line up with the control and
    // not with the caption over it. Tall ones are left out, since an alignment would stop them
    // from filling the height.
    if (hasCaptions && element.control && !built.growth.tall)
      box->setAlignment(built.widget, Qt::AlignBottom);
    // `Grow` and `Space` in a row speak of width alone.
    const bool sidewaysOnly =
        element.kind == Kind::Space || (element.kind == Kind::Grow && !built.tallByItself);
    // wrapped() marks every `Grow` as tall, so its inner part is asked instead: `Grow` around
    // something of one line leaves the row low, and around something tall makes the row tall.
    growth.tall |= built.growth.tall && !sidewaysOnly;
    if (built.grows()) growth.across = Sideways::Grows;
  }
  box->addStretch(1);
  return {.layout = box, .growth = growth};
}

// `area[0]` is how far the controls start from the left and `area[1]` the step from row to row; 0
// leaves either to the layout.
Arranger::Built Arranger::fields(const Element& element) {
  constexpr int kBetweenColumns = 10;
  auto* grid = bare(new QGridLayout, 5);
  grid->setHorizontalSpacing(kBetweenColumns);
  grid->setColumnStretch(1, 1);
  const int controlLeft = element.area[0];
  const int rowStep = element.area[1];
  // The gap between the columns counts towards the distance: for controls at 120 the caption
  // column is at least 110 wide.
  if (controlLeft > 0) grid->setColumnMinimumWidth(0, std::max(0, controlLeft - kBetweenColumns));
  if (rowStep > 0) grid->setVerticalSpacing(std::max(0, rowStep - kControlHeight));
  const bool tall = addFieldRows(*grid, element);
  return {.layout = grid, .growth = {Sideways::Grows, tall}};
}

bool Arranger::addFieldRows(QGridLayout& grid, const Element& element) {
  bool tall = false;
  // Elements alternate between caption and content; a last one without a partner is not shown.
  for (size_t at = 0; at + 1 < element.elements.size(); at += 2) {
    // An empty QGridLayout already reports one row, so without this test the first row would stay
    // blank.
    const int row = grid.count() == 0 ? 0 : grid.rowCount();
    const Built caption = build(element.elements[at]);
    const Built content = build(element.elements[at + 1]);
    if (caption.widget) {
      // A caption stays beside the first line of whatever is taller than one.
      caption.widget->setMinimumHeight(content.layout || content.widget ? theme::kRowHeight + 2 : 0);
      grid.addWidget(caption.widget, row, 0, Qt::AlignTop);
    } else {
      caption.addTo(grid, row, 0);
    }
    content.addTo(grid, row, 1);
    label(element.elements[at], element.elements[at + 1]);
    tall |= content.growth.tall;
  }
  return tall;
}

// Ties a caption to the first control in its content. A caption that is not a label changes
// nothing.
void Arranger::label(const Element& caption, const Element& content) {
  // A small button may stand in the caption's column, after the caption itself.
  if (caption.kind == Kind::Across && !caption.elements.empty())
    return label(caption.elements.front(), content);
  auto* text = dynamic_cast<Label*>(caption.control);
  if (!text) return;
  // Only plain text is restyled, so a style that was chosen on purpose survives.
  if (text->style() == TextStyle::Plain) text->styled(TextStyle::Caption);
  Control* control = firstControlOf(content);
  if (!control) return;
  control->label_ = text;
  // The caption follows the control's visibility only if the element owns it and the content is
  // that control itself. Over a compound part it stays, as hiding the first control leaves the
  // others on show.
  if (!caption.owned || control != content.control) return;
  control->follower_ = text;
  // The control may have been hidden before it was arranged, so the caption is brought into step
  // at once.
  if (!control->isVisible()) text->setVisible(false);
}

// Expects two elements at least, the caption first.
Arranger::Built Arranger::captioned(const Element& element) {
  const Built built = column(element.elements, 3);
  label(element.elements[0], element.elements[1]);
  return built;
}

Arranger::Built Arranger::matrix(const Element& element) {
  auto* grid = bare(new QGridLayout, 5);
  grid->setHorizontalSpacing(10);
  // At least one column, as the cell positions below divide by it.
  const int columns = std::max(1, element.amount);
  Growth growth{Sideways::Fills};
  for (int at = 0; at < std::ssize(element.elements); ++at) {
    const Element& cell = element.elements[at];
    const Built built = build(cell);
    // Cells fill row by row: with 3 columns, cell 7 lands in row 2, column 1, both counted from 0.
    built.addTo(*grid, at / columns, at % columns);
    // A text names the control on its right.
    if (at % columns > 0) label(element.elements[at - 1], Element(Kind::Across, {cell}));
    // Empty cells only hold a position, so their growth must not stretch a column or the whole
    // grid.
    if (cell.kind == Kind::Space) continue;
    if (built.grows()) grid->setColumnStretch(at % columns, kShare);
    if (built.grows()) growth.across = Sideways::Grows;
    growth.tall |= built.growth.tall;
  }
  // An additional, empty column at the right takes the spare width when no cell grows, which keeps
  // the others packed to the left.
  grid->setColumnStretch(columns, 1);
  return {.layout = grid, .growth = growth};
}

// The first element may be the title, so there has to be at least one.
Arranger::Built Arranger::group(const Element& element) {
  // A copy, because an empty title may be taken out of it.
  std::vector<Element> parts = element.elements;
  if (auto* title = dynamic_cast<Label*>(parts.front().control)) {
    title->styled(TextStyle::Heading);
    // An empty title would still take up a line and a gap at the top of the card.
    if (parts.front().owned && title->text().empty()) parts.erase(parts.begin());
  }
  const Built inside = column(parts, kGap);
  const bool keepsWidth = inside.growth.across != Sideways::Grows;
  auto* card = keepsWidth ? new KeptWidthCard : new Surface(Surface::Kind::Card);
  card->setLayout(inside.layout);
  inside.layout->setContentsMargins(kMargin, kMargin - 2, kMargin, kMargin);
  // The card shares in spare width even when its content does not grow; KeptWidthCard then guards
  // its least width.
  return {.widget = card, .growth = {Sideways::Grows, inside.growth.tall}};
}

// No filler is added to the box, so the content can fill the card up to its margin, and the card
// grows just as the content does.
Arranger::Built Arranger::frame(const Element& element) {
  Built inside = build(element.elements.front());
  auto* box = bare(new QVBoxLayout, 0);
  inside.addTo(*box, -1);
  const int margin = element.amount;
  box->setContentsMargins(margin, margin, margin, margin);
  auto* card = new Surface(Surface::Kind::Card);
  card->setLayout(box);
  return {.widget = card, .growth = inside.growth};
}

Arranger::Built Arranger::buttons(const Element& element) {
  auto* box = bare(new QHBoxLayout, 6);
  const Form* form = panel_.form();
  // The stretch goes before the buttons to push them right, or after them to keep them left. A
  // panel without a form counts as a screen, with its buttons on the left.
  const bool toTheRight = form && form->placement() != Placement::Screen;
  if (toTheRight) box->addStretch(1);
  for (const Element& button : element.elements) build(button).addTo(*box, -1);
  if (!toTheRight) box->addStretch(1);
  return {.layout = box, .growth = {Sideways::Fills}};
}

Arranger::Built Arranger::scroll(const Element& element) {
  QWidget* content = column(element.elements, kGap).asWidget();
  // column() always yields a layout, so the holder made by `asWidget` has one to adjust.
  content->layout()->setContentsMargins(0, 0, 4, 0);
  auto* area = new ScrollArea;
  area->setFrameShape(QFrame::NoFrame);
  area->setFocusPolicy(Qt::NoFocus);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setWidgetResizable(true);
  area->setWidget(content);
  // Only a panel that comes first is told of scrolling. It is held through a ControlRef and tested
  // again in the posted call, because it may be gone by then.
  if (auto* panel = dynamic_cast<Panel*>(element.elements.front().control)) {
    QObject::connect(area->verticalScrollBar(), &QAbstractSlider::actionTriggered,
                     [panel = ControlRef(panel)](int) {
                       // The bar has its new value only after the action is done.
                       Desktop::current().post([panel] {
                         if (panel) static_cast<Panel*>(panel.get())->userScrolled();
                       });
                     });
  }
  // Has to come after setWidget(), which turns the content's background filling on.
  content->setAutoFillBackground(false);
  area->viewport()->setAutoFillBackground(false);
  return {.widget = area, .growth = {Sideways::Grows, true}};
}

Arranger::Built Arranger::splitter(const Element& element) {
  auto* splitter = new QSplitter;
  splitter->setHandleWidth(kGap);
  splitter->setChildrenCollapsible(false);
  splitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  QList<int> sizes;
  for (const Element& pane : element.elements) {
    // QSplitter takes widgets only, so each pane becomes a column in a holder of its own.
    splitter->addWidget(column({pane}, 0).asWidget());
    // Only the proportions matter, as QSplitter scales them to its real size: `Grow` of 2 beside a
    // plain pane gives 2000 to 1000, two thirds against one.
    sizes.append(kShare * (pane.kind == Kind::Grow ? pane.amount : 1));
  }
  splitter->setSizes(sizes);
  return {.widget = splitter, .growth = {Sideways::Grows, true}};
}

// All layers share one grid cell. The first fills it, and the later ones lie over it at the top
// left in the size they ask for.
Arranger::Built Arranger::layers(const Element& element) {
  auto* holder = new QWidget;
  auto* grid = bare(new QGridLayout(holder), 0);
  holder->setObjectName(kLayersName);
  for (const Element& layer : element.elements) {
    grid->addWidget(build(layer).asWidget(), 0, 0,
                    grid->count() == 0 ? Qt::Alignment() : Qt::AlignLeft | Qt::AlignTop);
  }
  return {.widget = holder, .growth = {Sideways::Grows, true}};
}

// The grid claims all the room it can get, and the alignment keeps the content at its own size in
// the middle of it.
Arranger::Built Arranger::centred(const Element& element) {
  auto* grid = bare(new QGridLayout, 0);
  grid->addWidget(build(element.elements.front()).asWidget(), 0, 0, Qt::AlignCenter);
  return {.layout = grid, .growth = {Sideways::Grows, true}};
}

// The sheet has no layout: each part gets exactly its left, top, width and height, and nothing
// moves when the window is resized. Elements of another kind than `At` are passed over.
Arranger::Built Arranger::placed(const Element& element) {
  auto* sheet = new QWidget;
  sheet->setFixedSize(element.area[2], element.area[3]);
  for (const Element& at : element.elements) {
    if (at.kind != Kind::At) continue;
    QWidget* widget = build(at.elements.front()).asWidget();
    // The parent comes first, since setParent() moves a widget to the parent's corner and would
    // undo a position set earlier.
    widget->setParent(sheet);
    widget->setGeometry(at.area[0], at.area[1], at.area[2], at.area[3]);
  }
  return {.widget = sheet, .growth = {Sideways::Fixed, false}};
}

/// Its panel is placed as any control is, holds the group's row, and grows only as that row does.
Arranger::Built Arranger::focusGroup(const Element& element) {
  auto& group = static_cast<Panel&>(*element.control);
  // Clears the panel first, so that arranging the group again does not add a second row to the
  // first.
  group.removeContent();
  // An Arranger of its own makes the group's panel adopt the inner controls; place() then has the
  // outer panel adopt the group.
  const Growth row = Arranger(group).appendOne(Across(element.elements)).growth;
  Built built = place(element);
  built.growth = row;
  return built;
}

Arranger::Built Arranger::wrapped(const Element& element) {
  Built built = build(element.elements.front());
  if (element.kind == Kind::Grow) {
    // Kept before the growth is overwritten, because across() still needs to know whether the
    // inner part was tall.
    built.tallByItself = built.growth.tall;
    built.growth = {Sideways::Grows, true};
    built.shares = element.amount;
    return built;
  }
  auto* box = bare(new QVBoxLayout, 0);
  // Makes the content fill the holder; left as fixed, `addTo` would align it to the left at its
  // own width.
  built.growth.across = Sideways::Grows;
  built.addTo(*box, -1);
  // Spare height goes below the grid and not between its rows.
  if (element.elements.front().kind == Kind::Fields || element.elements.front().kind == Kind::Matrix)
    box->addStretch(1);
  QWidget* holder = Built{.layout = box}.asWidget();
  holder->setFixedWidth(element.amount);
  return {.widget = holder, .growth = {Sideways::Fixed, built.growth.tall}};
}

}  // namespace rvde::forms
