// The two graphics items of the joint drawing: the force arrow (a line with a
// filled head at its first point) and its movable, editable label. Both
// belong to the scene they are added to.
#pragma once

#include <QColor>
#include <QGraphicsLineItem>
#include <QGraphicsTextItem>
#include <QPolygonF>

class Arrow : public QGraphicsLineItem {
 public:
  enum { Type = UserType + 4 };

  // The line from (x1, y1) to (x2, y2); the head sits at (x1, y1). Not
  // selectable, colour black, pen of width 4 with round cap and join.
  Arrow(double x1, double y1, double x2, double y2, QGraphicsItem* parent = nullptr);
  ~Arrow() override;

  QRectF boundingRect() const override;
  QPainterPath shape() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;
  int type() const override { return Type; }

  QColor myColor = Qt::black;
  // The three corners of the head as the last paint computed them (line
  // start, then the two corners one eighth of the length away).
  QPolygonF arrowHead;

  // The head of a line: its first point and the two corners at a distance of
  // one eighth of the line's length, 0.7246 rad to either side of the line.
  // A line of zero length has no direction: the corners then coincide with
  // the first point.
  static QPolygonF head_of(const QLineF& line);
};

class DiagramTextItem : public QGraphicsTextItem {
  Q_OBJECT
 public:
  enum { Type = UserType + 3 };

  explicit DiagramTextItem(QGraphicsItem* parent = nullptr);
  ~DiagramTextItem() override;
  int type() const override { return Type; }

 signals:
  void lostFocus(DiagramTextItem* item);
  void selectedChange(QGraphicsItem* item);

 protected:
  QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
};
