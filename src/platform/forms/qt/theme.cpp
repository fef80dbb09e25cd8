#include "platform/forms/qt/theme.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>

#include "platform/base/encoding.h"

namespace rvde::forms::theme {
namespace {

/// Slim scroll bars, and splitter handles that are only a gap.
class Style : public QProxyStyle {
 public:
  Style() : QProxyStyle(QStringLiteral("Fusion")) {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    return metric == PM_ScrollBarExtent ? 12 : QProxyStyle::pixelMetric(metric, option, widget);
  }

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* answer) const override {
    if (hint == SH_LineEdit_PasswordCharacter) return '*';
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
    return QProxyStyle::styleHint(hint, option, widget, answer);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (element != CE_Splitter) QProxyStyle::drawControl(element, option, painter, widget);
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override {
    if (control != CC_ScrollBar) return QProxyStyle::drawComplexControl(control, option, painter, widget);
    const QRect handle = subControlRect(control, option, SC_ScrollBarSlider, widget).adjusted(3, 3, -3, -3);
    const QColor colour = option->state & (State_MouseOver | State_Sunken) ? kFaint : kBorder;
    painter->fillRect(option->rect, kQuietFill);
    drawPanel(*painter, handle, colour, colour, 3);
  }
};

bool looksEditable(const Control& control, bool enabled) {
  return enabled && !control.isReadOnly();
}

}  // namespace

void apply() {
  QApplication::setStyle(new Style);
  QPalette palette(kCard, kWindow);
  for (const auto role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText}) {
    palette.setColor(role, kText);
    palette.setColor(QPalette::Disabled, role, kFaint);
  }
  palette.setColor(QPalette::Base, kCard);
  palette.setColor(QPalette::AlternateBase, kQuietFill);
  palette.setColor(QPalette::Highlight, kSelection);
  palette.setColor(QPalette::PlaceholderText, kFaint);
  QApplication::setPalette(palette);
  QApplication::setFont(font());
}

QFont fixedPitchFont(bool bold) {
  QFont letters = font(bold);
  letters.setFamily(QStringLiteral("Liberation Mono"));
  return letters;
}

void useFace(QFont& font, std::string_view face) {
  if (face.empty()) return;
  static constexpr std::pair<std::string_view, const char*> kTwins[] = {
      {"arial", "Liberation Sans"},
      {"helvetica", "Liberation Sans"},
      {"times new roman", "Liberation Serif"},
      {"courier new", "Liberation Mono"},
  };
  const QString wanted = qt(face).trimmed();
  QStringList families{wanted};
  for (const auto& [name, twin] : kTwins) {
    if (wanted.compare(QString::fromLatin1(name.data(), name.size()), Qt::CaseInsensitive) == 0)
      families.append(QString::fromLatin1(twin));
  }
  font.setFamilies(families);
}

QFont font(bool bold, int pixels) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

int textWidth(const QString& text, const QFont& font) {
  return QFontMetrics(font).horizontalAdvance(text);
}

int charactersWide(int count) {
  // Short texts are codes in capitals, which run wider than words.
  return count * 8 + std::min(count, 6);
}

QString qt(std::string_view text) {
  return QString::fromStdU16String(toUtf16(text)).replace("\r\n", "\n").replace('\r', '\n');
}

std::string fromQt(const QString& text) {
  return fromUtf16(text.toStdU16String());
}

QColor qt(Colour colour) {
  return {colour.red, colour.green, colour.blue};
}

QColor colourOr(const std::optional<Colour>& colour, const QColor& otherwise) {
  return colour ? qt(*colour) : otherwise;
}

Qt::Alignment qt(Align align) {
  const Qt::Alignment sides[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  return sides[static_cast<int>(align)] | Qt::AlignVCenter;
}

KeyedCaption splitCaption(std::string_view caption) {
  const QString text = qt(caption).simplified();
  const qsizetype end = text.indexOf(']');
  if (!text.startsWith('[') || end < 2 || end > 10) return {{}, text};
  return {text.mid(1, end - 1), text.mid(end + 1).trimmed()};
}

namespace {

void paintPanel(QPainter& painter, const QRect& area, const QColor& fill, const QColor& border, int radius,
                int borderWidth) {
  const qreal inset = borderWidth / 2.0;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(border, borderWidth));
  painter.setBrush(fill);
  painter.drawRoundedRect(QRectF(area).adjusted(inset, inset, -inset, -inset), radius, radius);
  painter.restore();
}

/// A picture of the panel can stand in for it where it lands on whole pixels, as it does on every screen. A
/// dialog's shadow, which has no fill, is drawn each time: its many large rings would crowd out the rest.
bool takesPanelPicture(const QPainter& painter, const QRect& area, const QColor& fill) {
  if (area.isEmpty() || fill.alpha() == 0) return false;
  const QTransform& shift = painter.deviceTransform();
  const bool onWholePixels = shift.type() <= QTransform::TxTranslate &&
                             shift.dx() == std::floor(shift.dx()) && shift.dy() == std::floor(shift.dy());
  return onWholePixels && painter.opacity() == 1 &&
         painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

/// What makes two panels' pictures alike.
struct PanelKind {
  int width, height, radius, borderWidth;
  QRgb fill, border;
  qreal ratio;

  auto operator<=>(const PanelKind&) const = default;
};

/// Room for the pictures of the panels of a few full screens; a long day's many sizes start it afresh.
constexpr qint64 kMostPictureBytes = 32 * 1024 * 1024;

/// The picture of a panel of `size`, drawn once for each kind and kept.
const QPixmap& pictureOfPanel(QSize size, qreal ratio, const QColor& fill, const QColor& border, int radius,
                              int borderWidth) {
  // Kept past the end of the application, whose going would leave a picture nothing to be freed by.
  static auto& pictures = *new std::map<PanelKind, QPixmap>;
  static qint64 bytes = 0;
  const PanelKind kind{size.width(), size.height(), radius, borderWidth, fill.rgba(), border.rgba(), ratio};
  if (const auto found = pictures.find(kind); found != pictures.end()) return found->second;
  QPixmap picture(size * ratio);
  bytes += qint64(picture.width()) * picture.height() * 4;
  if (bytes > kMostPictureBytes) {
    pictures.clear();
    bytes = qint64(picture.width()) * picture.height() * 4;
  }
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::transparent);
  QPainter onPicture(&picture);
  paintPanel(onPicture, QRect(QPoint(0, 0), size), fill, border, radius, borderWidth);
  onPicture.end();
  return pictures.emplace(kind, std::move(picture)).first->second;
}

/// How far in from each edge a panel's corner and border reach.
int cornerOf(int radius, int borderWidth) {
  return radius + borderWidth + 1;
}

/// Past this many pixels, copying the whole picture of a panel costs more than stretching a small one.
constexpr int kLargePanel = 16'384;

bool isLarge(const QRect& area, int corner, qreal ratio) {
  return ratio == 1 && area.width() > 2 * corner && area.height() > 2 * corner &&
         area.width() * area.height() > kLargePanel;
}

/// Each of three spans of a side: the corner, the stretch between, the other corner. The picture's spans are
/// the corner, its middle line of one pixel, and the other corner.
std::array<std::pair<int, int>, 3> spansOf(int from, int length, int corner) {
  return {{{from, corner}, {from + corner, length - 2 * corner}, {from + length - corner, corner}}};
}

/// A large panel copied from a small one: the corners as they are, and the sides and middle from the
/// picture's middle row and column, which stand alike all along a panel's sides.
void drawStretchedPanel(QPainter& painter, const QRect& area, const QPixmap& small, int corner,
                        const QColor& fill) {
  const auto across = spansOf(area.left(), area.width(), corner);
  const auto down = spansOf(area.top(), area.height(), corner);
  const auto pictureSpans = spansOf(0, 2 * corner + 1, corner);
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      const QRect target(across[column].first, down[row].first, across[column].second, down[row].second);
      const QRect source(pictureSpans[column].first, pictureSpans[row].first, pictureSpans[column].second,
                         pictureSpans[row].second);
      const bool isMiddle = row == 1 && column == 1;
      if (isMiddle && fill.alpha() == 255) {
        painter.fillRect(target, fill);
      } else {
        painter.drawPixmap(target, small, source);
      }
    }
  }
  painter.restore();
}

}  // namespace

// A page of forty lists paints forty alike panels, and rounding their corners smoothly is most of the work
// of painting it; so each kind is drawn once and its picture kept.
void drawPanel(QPainter& painter, const QRect& area, const QColor& fill, const QColor& border, int radius,
               int borderWidth) {
  if (!takesPanelPicture(painter, area, fill))
    return paintPanel(painter, area, fill, border, radius, borderWidth);
  const qreal ratio = painter.device()->devicePixelRatioF();
  const int corner = cornerOf(radius, borderWidth);
  if (!isLarge(area, corner, ratio)) {
    return painter.drawPixmap(area.topLeft(),
                              pictureOfPanel(area.size(), ratio, fill, border, radius, borderWidth));
  }
  const QSize small(2 * corner + 1, 2 * corner + 1);
  drawStretchedPanel(painter, area, pictureOfPanel(small, ratio, fill, border, radius, borderWidth), corner,
                     fill);
}

void drawField(QPainter& painter, const QRect& area, const Control& control, bool enabled) {
  const bool editable = looksEditable(control, enabled);
  // A control without a form is the editor of a grid's cell.
  const bool focused = enabled && (control.hasFocus() || !control.form());
  const QColor fill = colourOr(control.look().background, editable ? kCard : kBand.lighter(102));
  drawPanel(painter, area, fill, focused ? kAccent : editable ? kBorder : kLine, 4, focused ? 2 : 1);
}

QColor fieldTextColour(const Control& control, bool enabled) {
  return colourOr(control.look().text, enabled ? kText : kCaption);
}

void drawCheckBox(QPainter& painter, const QRect& area, bool checked, bool enabled) {
  const QColor ink = enabled ? kAccent : kFaint;
  QRect box(0, 0, 16, 16);
  box.moveCenter(area.center());
  drawPanel(painter, box, checked ? ink : enabled ? kCard : kBand, checked ? ink : kBorder, 3);
  if (!checked) return;
  const QPointF corner = box.topLeft();
  const QPointF tick[] = {corner + QPointF(4, 8.3), corner + QPointF(7, 11.2), corner + QPointF(12, 5.2)};
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kCard, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolyline(tick, 3);
  painter.restore();
}

void drawChevron(QPainter& painter, const QRect& area, bool down, const QColor& colour) {
  const QPointF middle = QRectF(area).center();
  const qreal rise = down ? 2 : -2;
  const QPointF points[] = {middle + QPointF(-3.5, -rise), middle + QPointF(0, rise),
                            middle + QPointF(3.5, -rise)};
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(colour, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolyline(points, 3);
  painter.restore();
}

int keyCapWidth(const QString& key) {
  return key.isEmpty() ? 0 : textWidth(key, font(true, 11)) + 10;
}

void drawKeyCap(QPainter& painter, const QRect& area, const QString& key, const QColor& text,
                const QColor& fill) {
  if (key.isEmpty()) return;
  const QRect cap(area.left(), area.top() + (area.height() - 18) / 2, keyCapWidth(key), 18);
  drawPanel(painter, cap, fill, Qt::transparent, 3);
  painter.save();
  painter.setFont(font(true, 11));
  painter.setPen(text);
  painter.drawText(cap, Qt::AlignCenter, key);
  painter.restore();
}

}  // namespace rvde::forms::theme
