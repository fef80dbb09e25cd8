#include "platform/forms/qt/shape_painter.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "platform/base/encoding.h"
#include "platform/forms/qt/theme.h"

namespace rvde {
namespace {

/// Letters are laid out at this size and then scaled, since a font's own size must be whole.
constexpr int kFontPixels = 64;

QColor colourOf(Colour colour) {
  return {colour.red, colour.green, colour.blue};
}

/// The turn from a to b and on to c, in degrees, counter-clockwise.
double turnAt(const QPointF& a, const QPointF& b, const QPointF& c) {
  return std::remainder(QLineF(b, c).angle() - QLineF(a, b).angle(), 360);
}

/// The circle's part from `from` by way of `through` to `to`. It sweeps twice the turn made at `through`.
QPainterPath arcThrough(const QPointF& from, const QPointF& through, const QPointF& to) {
  const QPointF a = through - from;
  const QPointF b = to - from;
  const double cross = a.x() * b.y() - a.y() * b.x();
  const double aSquared = QPointF::dotProduct(a, a);
  const double bSquared = QPointF::dotProduct(b, b);

  QPainterPath path(from);
  constexpr double kFlat = 1e-6;
  if (std::abs(cross) <= kFlat * std::max(aSquared, bSquared)) {
    path.lineTo(to);
    return path;
  }
  const QPointF toCentre =
      QPointF(b.y() * aSquared - a.y() * bSquared, a.x() * bSquared - b.x() * aSquared) / (2 * cross);
  const QLineF spoke(from + toCentre, from);
  const double radius = spoke.length();
  const double sweep = 2 * turnAt(from, through, to);

  // Short chords, because the toolkit's own arcs miss their ends on a large circle.
  constexpr int kChords = 96;
  for (int chord = 1; chord <= kChords; ++chord) {
    path.lineTo(spoke.p1() + QLineF::fromPolar(radius, spoke.angle() + sweep * chord / kChords).p2());
  }
  return path;
}

/// Maps the points itself instead of transforming the painter, so that pens keep their widths and letters
/// their way up.
class ShapePainter {
 public:
  ShapePainter(QPainter& painter, shapes::Point worldCentre, QPointF roomCentre, double scale)
      : painter_(painter), worldCentre_(worldCentre), roomCentre_(roomCentre), scale_(scale) {}

  void operator()(const shapes::Line& line) {
    use(line.pen);
    painter_.drawLine(sharp(line.from, line.pen), sharp(line.to, line.pen));
  }

  void operator()(const shapes::Rectangle& box) {
    use(box.pen);
    if (box.fill) painter_.setBrush(colourOf(*box.fill));
    painter_.drawRect(QRectF(sharp(box.corner, box.pen), sharp(box.opposite, box.pen)).normalized());
  }

  void operator()(const shapes::Arc& arc) {
    use(arc.pen);
    painter_.drawPath(arcThrough(sharp(arc.from, arc.pen), at(arc.through), sharp(arc.to, arc.pen)));
  }

  void operator()(const shapes::Circle& circle) {
    (*this)(shapes::Ellipse{circle.centre, circle.radius, circle.radius, circle.pen});
  }

  void operator()(const shapes::Ellipse& ellipse) {
    use(ellipse.pen);
    painter_.drawEllipse(at(ellipse.centre), ellipse.radiusX * scale_, ellipse.radiusY * scale_);
  }

  void operator()(const shapes::Text& text) {
    if (!(text.height > 0)) return;
    QFont font("Liberation Sans");
    forms::theme::useFace(font, text.face);
    font.setPixelSize(kFontPixels);
    font.setBold(text.bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QString letters = QString::fromStdU16String(toUtf16(text.text));
    const QFontMetricsF metrics(font);
    const QPointF centredStart(-metrics.horizontalAdvance(letters) / 2, metrics.capHeight() / 2);
    const double size = text.height * scale_ / kFontPixels;

    painter_.save();
    painter_.translate(at(text.at));
    painter_.rotate(-text.degrees);
    painter_.scale(size, size);
    painter_.setFont(font);
    painter_.setPen(colourOf(text.colour));
    painter_.drawText(text.centred ? centredStart : QPointF(), letters);
    painter_.restore();
  }

 private:
  QPointF at(shapes::Point point) const {
    return roomCentre_ + QPointF(point.x - worldCentre_.x, worldCentre_.y - point.y) * scale_;
  }

  /// Moved by under a pixel, so that level and plumb lines cover whole pixels instead of blurring over two. A
  /// page has no pixels.
  QPointF sharp(shapes::Point point, const shapes::Pen& pen) const {
    const QPointF exact = at(point);
    if (painter_.device()->devType() == QInternal::Printer || painter_.worldTransform().isScaling())
      return exact;
    const double half = pen.width / 2;
    return {std::round(exact.x() - half) + half, std::round(exact.y() - half) + half};
  }

  void use(const shapes::Pen& pen) {
    const Qt::PenStyle style = pen.dashed ? Qt::DashLine : Qt::SolidLine;
    painter_.setPen(QPen(colourOf(pen.colour), pen.width, style, Qt::SquareCap, Qt::MiterJoin));
    painter_.setBrush(Qt::NoBrush);
  }

  QPainter& painter_;
  shapes::Point worldCentre_;
  QPointF roomCentre_;
  double scale_;
};

}  // namespace

void paintDrawing(QPainter& painter, const Drawing& drawing, const QRectF& room) {
  painter.fillRect(room, colourOf(drawing.background));
  const double width = drawing.upperRight.x - drawing.lowerLeft.x;
  const double height = drawing.upperRight.y - drawing.lowerLeft.y;
  if (!(width > 0 && height > 0) || room.isEmpty()) return;

  painter.save();
  painter.setClipRect(room, Qt::IntersectClip);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  const shapes::Point centre{drawing.lowerLeft.x + width / 2, drawing.lowerLeft.y + height / 2};
  ShapePainter shapePainter(painter, centre, room.center(),
                            std::min(room.width() / width, room.height() / height));
  for (const shapes::Shape& shape : drawing.shapes) std::visit(shapePainter, shape);
  painter.restore();
}

}  // namespace rvde
