/*
 * Draws an arrow whose head scales with its line, and a text label that switches between moving
 * and editing. Each paint derives the head from the current line and stores it in arrowHead, which
 * shape reads later; before the first paint the shape is the line alone. A double click opens the
 * label for editing, and losing focus closes it.
 */
#include "drawing_items.h"

#include <QPainter>
#include <QPen>

#include <cmath>

namespace {

// The head's half opening: its corners lie at these angles from the line's
// direction (0.3623 rad either side of pi/2 + theta).
constexpr double kCornerAngle1 = 1.2076923076923076;
constexpr double kCornerAngle2 = 1.9323076923076925;

}  // namespace

Arrow::Arrow(double x1, double y1, double x2, double y2, QGraphicsItem* parent) : QGraphicsLineItem(parent) {
  setLine(x1, y1, x2, y2);
  setFlag(QGraphicsItem::ItemIsSelectable, false);
  myColor = Qt::black;
  // Paint uses a pen of its own; this one sets the line's share of shape and the margin in
  // boundingRect.
  setPen(QPen(myColor, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

Arrow::~Arrow() = default;

QRectF Arrow::boundingRect() const {
  const double extra = (static_cast<int>(pen().width()) + 20) / 2.0;
  const QLineF l = line();
  // The size is negative for a line running left or up, so it is normalized before the margin is
  // added.
  return QRectF(l.p1(), QSizeF(l.p2().x() - l.p1().x(), l.p2().y() - l.p1().y()))
      .normalized()
      .adjusted(-extra, -extra, extra, extra);
}

QPainterPath Arrow::shape() const {
  // The union: where the head overlaps the line, both count.
  QPainterPath head;
  head.addPolygon(arrowHead);
  head.closeSubpath();
  return QGraphicsLineItem::shape().united(head);
}

QPolygonF Arrow::head_of(const QLineF& l) {
  const double length = l.length();
  const double size = 0.125 * length;
  // Returns before the division by length below.
  if (length <= 0.0) return QPolygonF({l.p1(), l.p1(), l.p1()});
  // acos covers only 0 to pi, so the sign of dy picks the half turn. For (0,0) to (80,0), size is
  // 10, theta 6.28, and the corners fall near (9.3, 3.6) and (9.4, -3.5).
  double theta = std::acos((l.p2().x() - l.p1().x()) / length);
  // 6.28 as the drawing has always turned it (not 2 pi).
  if (l.p2().y() - l.p1().y() >= 0.0) theta = 6.28 - theta;
  const QPointF p1(l.p1().x() + std::sin(theta + kCornerAngle1) * size,
                   l.p1().y() + std::cos(theta + kCornerAngle1) * size);
  const QPointF p2(l.p1().x() + std::sin(theta + kCornerAngle2) * size,
                   l.p1().y() + std::cos(theta + kCornerAngle2) * size);
  return QPolygonF({l.p1(), p1, p2});
}

void Arrow::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  const QLineF l = line();
  const double size = 0.125 * l.length();
  arrowHead = head_of(l);
  painter->setPen(QPen(QBrush(myColor), 0.1 * size, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
  painter->setBrush(myColor);
  painter->drawPolygon(arrowHead, Qt::OddEvenFill);
  painter->drawLine(l);
}

DiagramTextItem::DiagramTextItem(QGraphicsItem* parent) : QGraphicsTextItem(parent) {
  setFlag(QGraphicsItem::ItemIsMovable);
  setFlag(QGraphicsItem::ItemIsSelectable);
}

DiagramTextItem::~DiagramTextItem() = default;

QVariant DiagramTextItem::itemChange(GraphicsItemChange change, const QVariant& value) {
  // Fires on selecting and on deselecting alike.
  if (change == QGraphicsItem::ItemSelectedHasChanged) emit selectedChange(this);
  return value;
}

void DiagramTextItem::focusOutEvent(QFocusEvent* event) {
  setTextInteractionFlags(Qt::NoTextInteraction);
  // Editing is already off when receivers run, and the base handler still follows, so they must
  // not delete the item.
  emit lostFocus(this);
  QGraphicsTextItem::focusOutEvent(event);
}

void DiagramTextItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) {
  // Must precede the base call, which handles the click as text input only once interaction is
  // enabled.
  if (textInteractionFlags() == Qt::NoTextInteraction) setTextInteractionFlags(Qt::TextEditorInteraction);
  QGraphicsTextItem::mouseDoubleClickEvent(event);
}
