// The drawing of the joint, by the items of its scene: break lines by mode
// and connected side, fasteners driven from the middle member drawn white,
// the force arrow and its head, the y mirror of the views, the zoom limits
// of the arrangement view and the pictures written by the hidden shortcut.
#include <gtest/gtest.h>

#include <QDir>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QStyleOptionGraphicsItem>
#include <QTest>

#include <filesystem>

#include "build_paths.h"
#include "drawing_items.h"
#include "mainwindow_bramid_2_p.h"
#include "window_fixture.h"

namespace {

using mainwindow_test::WindowTest;

const std::string kDemo = std::string(ZQ_TEST_DATA_DIR) + "/../../../../resources/demo/Demo_01.inp";

bool same_line(const QLineF& a, QPointF p, QPointF q) {
  auto near = [](QPointF u, QPointF v) { return QLineF(u, v).length() < 1e-6; };
  return (near(a.p1(), p) && near(a.p2(), q)) || (near(a.p1(), q) && near(a.p2(), p));
}

class Drawing : public WindowTest {
 protected:
  // The line items on the edge from corner i to j of an outline.
  QList<QGraphicsLineItem*> lines_on(const QPolygonF& outline, int i, int j) const {
    QList<QGraphicsLineItem*> out;
    for (QGraphicsItem* item : window->scene_plot->items(Qt::AscendingOrder))
      if (auto* line = qgraphicsitem_cast<QGraphicsLineItem*>(item))
        if (same_line(line->line(), outline[i], outline[j])) out << line;
    return out;
  }
  // A break line: a white line under a dashed one, the tip on the dashed
  // one; a solid end face: a black line. (The ends of two members may lie
  // on one another: all their lines count.)
  bool broken(const QPolygonF& outline, int i, int j) const {
    int white = 0, dashed = 0, other = 0;
    for (QGraphicsLineItem* l : lines_on(outline, i, j)) {
      if (l->pen().color() == Qt::white && l->pen().style() == Qt::SolidLine)
        ++white;
      else if (l->pen().style() == Qt::CustomDashLine)
        ++dashed;
      else
        ++other;
    }
    return white > 0 && white == dashed && other == 0;
  }
  bool solid(const QPolygonF& outline, int i, int j) const {
    int black = 0, dashed = 0;
    for (QGraphicsLineItem* l : lines_on(outline, i, j)) {
      if (l->pen().style() == Qt::CustomDashLine) ++dashed;
      if (l->pen().style() == Qt::SolidLine && l->pen().color() == Qt::black) ++black;
    }
    return black > 0 && dashed == 0;
  }
  QPolygonF side_outline() const {
    return bramid_2_data.makePolySH(static_cast<BERECHNUNG_MODI>(input().berechnungsmodus), nullptr, nullptr, nullptr,
                                    1);
  }
  QPolygonF middle_outline() const {
    const int mode = input().berechnungsmodus;
    return bramid_2_data.makePolyMH(static_cast<BERECHNUNG_MODI>(mode), nullptr, mode == 2 ? 1 : 0);
  }
};

TEST_F(Drawing, EndsAreBreakLinesOnTheConnectedSidesAndEverywhereInModeZero) {
  copy_into_scratch(kDemo, "demo.inp");
  open(scratch.file("demo.inp"));
  MainWindowBramid_2* w = window.get();
  // The demo: side members connected on the left, the plate on the right.
  ASSERT_TRUE(w->rb_li_SH->isChecked());
  ASSERT_TRUE(w->rb_re_MH->isChecked());
  QPolygonF sh = side_outline(), mh = middle_outline();
  EXPECT_TRUE(broken(sh, 1, 2));  // "Rand links"
  EXPECT_TRUE(solid(sh, 3, 0));   // "Rand rechts"
  EXPECT_TRUE(solid(mh, 1, 2));
  EXPECT_TRUE(broken(mh, 3, 0));
  EXPECT_EQ(lines_on(sh, 1, 2).last()->toolTip(), QStringLiteral("Rand links"));
  EXPECT_EQ(lines_on(mh, 3, 0).last()->toolTip(), QStringLiteral("Rand rechts"));
  // The plate connected on both sides: both of its ends break.
  w->rb_lire_MH->setChecked(true);
  mh = middle_outline();
  EXPECT_TRUE(broken(mh, 1, 2));
  EXPECT_TRUE(broken(mh, 3, 0));
  // Mode 0: every end of both members.
  w->mode_combo->setCurrentIndex(0);
  sh = side_outline();
  mh = middle_outline();
  for (const QPolygonF* o : {&sh, &mh}) {
    EXPECT_TRUE(broken(*o, 1, 2));
    EXPECT_TRUE(broken(*o, 3, 0));
  }
  // Single shear: one cross-section of the side member, and the tension
  // joint unchecked and disabled.
  w->cb_Zuganschluss->setChecked(true);
  w->rb_1_schnittig->setChecked(true);
  EXPECT_FALSE(w->cb_Zuganschluss->isChecked());
  EXPECT_FALSE(w->cb_Zuganschluss->isEnabled());
}

TEST_F(Drawing, FastenersDrivenFromTheMiddleMemberAreWhite) {
  copy_into_scratch(kDemo, "demo.inp");
  open(scratch.file("demo.inp"));
  // Nails driven from alternate sides: the side values alternate 1, 2.
  VM_DATA_MASKE& m = input().vm_raster;
  m.vm_typ = 0;
  m.d = 4.2;
  m.l = 110.0;
  m.vm_seitig = 0;
  window->plot_ansicht();
  int white = 0, black = 0, side_2 = 0;
  for (const VM_POSITION& p : bramid_2_data.vm_gruppe.positionen) side_2 += p.seite == 2 ? 1 : 0;
  for (QGraphicsItem* item : window->scene_plot->items())
    if (auto* e = qgraphicsitem_cast<QGraphicsEllipseItem*>(item)) {
      EXPECT_EQ(e->zValue(), 2.0);
      (e->brush().color() == Qt::white ? white : black) += 1;
    }
  ASSERT_EQ(bramid_2_data.vm_gruppe.positionen.size(), 9);
  EXPECT_EQ(side_2, 4);
  EXPECT_EQ(white, side_2);
  EXPECT_EQ(black, 9 - side_2);
}

TEST_F(Drawing, TheViewsMirrorYOnceAndTheZoomStaysWithinItsLimits) {
  open();
  MainWindowBramid_2* w = window.get();
  w->mode_combo->setCurrentIndex(2);  // the arrangement page is open
  EXPECT_EQ(w->plot_flip_pending, 0);
  EXPECT_LT(w->gv_plot->transform().m22(), 0.0);
  EXPECT_LT(w->gv_anordnung->transform().m22(), 0.0);
  w->plot_ansicht_fit(true);
  w->plot_ansicht_fit(true);
  EXPECT_LT(w->gv_plot->transform().m22(), 0.0);
  EXPECT_GT(w->gv_plot->transform().m11(), 0.0);
  EXPECT_LT(w->gv_anordnung->transform().m22(), 0.0);

  struct Case {
    double scale;
    bool zoom_in;
    double after;
    bool in_enabled, out_enabled;
  };
  const Case cases[] = {
      {2.5, true, 2.5, true, true},                      // above 2: zooming in stops
      {1.9, true, 1.9 * 1.111111111111111, true, true},  //
      {3.5, false, 3.5 * 0.9, false, true},              // 3 and more: the zoom-in button goes
      {0.15, false, 0.15, true, true},                   // below 0.2: zooming out stops
      {0.35, false, 0.35 * 0.9, true, false},            // 0.333 and less: the zoom-out button goes
      {0.1, true, 0.1 * 1.111111111111111, true, false},
  };
  for (const Case& c : cases) {
    w->btnImageZoomInAnordnung->setEnabled(true);
    w->btnImageZoomOutAnordnung->setEnabled(true);
    w->anordnung_scale = c.scale;
    const QTransform before = w->gv_anordnung->transform();
    c.zoom_in ? w->zoomInAnordnung() : w->zoomOutAnordnung();
    EXPECT_NEAR(w->anordnung_scale, c.after, 1e-12) << c.scale;
    EXPECT_EQ(w->gv_anordnung->transform() == before, c.after == c.scale) << c.scale;
    EXPECT_EQ(w->btnImageZoomInAnordnung->isEnabled(), c.in_enabled) << c.scale;
    EXPECT_EQ(w->btnImageZoomOutAnordnung->isEnabled(), c.out_enabled) << c.scale;
  }
  // The fit button ("1:1") is the zoom from which the limits count: 1, both
  // zoom buttons usable again.
  w->btnImageZoomInAnordnung->setEnabled(false);
  w->fitToWindowAnordnung();
  EXPECT_DOUBLE_EQ(w->anordnung_scale, 1.0);
  EXPECT_TRUE(w->btnImageZoomInAnordnung->isEnabled());
  EXPECT_TRUE(w->btnImageZoomOutAnordnung->isEnabled());
}

// The part of the scene a view shows.
QRectF shown_in(const QGraphicsView* view) { return view->mapToScene(view->viewport()->rect()).boundingRect(); }

// The drawing fills its view in one direction (the other keeps the aspect).
bool fills(const QGraphicsView* view, const QRectF& drawing) {
  const QRectF shown = shown_in(view);
  const bool contains = shown.adjusted(-1, -1, 1, 1).contains(drawing);
  const double fill = std::max(drawing.width() / shown.width(), drawing.height() / shown.height());
  return contains && fill > 0.85;
}

// Mended: the views were fitted while the window was built, at the size of
// the unshown form, and not again: the drawing stood small in its view, and
// after a larger window smaller still; "1:1" then seemed to do nothing.
TEST_F(Drawing, BothViewsStartFittedAndStaySoWhenTheWindowGrows) {
  copy_into_scratch(kDemo, "demo.inp");
  MainWindowBramid_2* w = open(scratch.file("demo.inp"));
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  const QRectF drawing = w->scene_plot->itemsBoundingRect();
  EXPECT_TRUE(fills(w->gv_plot, drawing)) << shown_in(w->gv_plot).width() << " " << drawing.width();
  w->tabWidget->setCurrentWidget(w->tab_anordnung);
  QCoreApplication::processEvents();
  EXPECT_TRUE(fills(w->gv_anordnung, drawing));
  w->resize(w->width() + 400, w->height() + 300);
  QCoreApplication::processEvents();
  EXPECT_TRUE(fills(w->gv_anordnung, drawing)) << shown_in(w->gv_anordnung).width() << " " << drawing.width();
  w->tabWidget->setCurrentWidget(w->tab_hoelzer);
  QCoreApplication::processEvents();
  EXPECT_TRUE(fills(w->gv_plot, drawing));

  // Zoomed, the arrangement view keeps its zoom when the window changes;
  // "1:1" brings the whole drawing back.
  w->tabWidget->setCurrentWidget(w->tab_anordnung);
  QCoreApplication::processEvents();
  w->btnImageZoomInAnordnung->click();
  w->btnImageZoomInAnordnung->click();
  const double zoomed = std::fabs(w->gv_anordnung->transform().m11());
  w->resize(w->width() - 100, w->height());
  QCoreApplication::processEvents();
  EXPECT_DOUBLE_EQ(std::fabs(w->gv_anordnung->transform().m11()), zoomed);
  EXPECT_FALSE(fills(w->gv_anordnung, drawing));
  w->btnImageFitAnordnung->click();
  EXPECT_TRUE(fills(w->gv_anordnung, drawing));
  EXPECT_DOUBLE_EQ(w->anordnung_scale, 1.0);
}

TEST(DrawingItems, TheArrowHeadSitsAtTheFirstPointAnEighthOfTheLengthLong) {
  const double a = 80.0;
  Arrow arrow(-a, 0.0, a, 0.0);
  EXPECT_EQ(arrow.type(), 65540);
  EXPECT_EQ(arrow.myColor, QColor(Qt::black));
  EXPECT_FALSE(arrow.flags() & QGraphicsItem::ItemIsSelectable);
  EXPECT_EQ(arrow.pen().width(), 4);
  // boundingRect: the line's rectangle widened by (4 + 20) / 2 = 12.
  EXPECT_EQ(arrow.boundingRect(), QRectF(-a - 12, -12, 2 * a + 24, 24));
  // Painting computes the head: the line's first point and two corners one
  // eighth of the length (2a / 8 = 20) away, towards the line's other end.
  QImage image(10, 10, QImage::Format_ARGB32);
  QPainter painter(&image);
  QStyleOptionGraphicsItem option;
  arrow.paint(&painter, &option);
  const QPolygonF head = arrow.arrowHead;
  ASSERT_EQ(head.size(), 3);
  EXPECT_EQ(head[0], QPointF(-a, 0.0));
  for (int k : {1, 2}) {
    EXPECT_NEAR(QLineF(head[0], head[k]).length(), 2 * a / 8, 1e-9) << k;
    EXPECT_GT(head[k].x(), -a) << k;
  }
  // The corners lie on either side of the line, 0.3623 rad from it (up to
  // the 6.28 used for 2 pi).
  EXPECT_LT(head[1].y() * head[2].y(), 0.0);
  for (int k : {1, 2}) EXPECT_NEAR(std::atan2(std::fabs(head[k].y()), head[k].x() + a), 0.3623, 0.006) << k;
  EXPECT_TRUE(arrow.shape().contains(QPointF(-a + 5, 0.5)));

  DiagramTextItem label;
  EXPECT_EQ(label.type(), 65539);
  EXPECT_TRUE(label.flags() & QGraphicsItem::ItemIsMovable);
  EXPECT_TRUE(label.flags() & QGraphicsItem::ItemIsSelectable);
  EXPECT_EQ(label.textInteractionFlags(), Qt::NoTextInteraction);
}

TEST_F(Drawing, ModeZeroDrawsTheForceArrowAndItsReadableLabel) {
  open();
  MainWindowBramid_2* w = window.get();
  w->mode_combo->setCurrentIndex(0);
  w->sb_alfa_faser->setValue(30.0);
  Arrow* arrow = nullptr;
  DiagramTextItem* label = nullptr;
  for (QGraphicsItem* item : w->scene_plot->items()) {
    if (item->type() == Arrow::Type) arrow = static_cast<Arrow*>(item);
    if (item->type() == DiagramTextItem::Type) label = static_cast<DiagramTextItem*>(item);
  }
  ASSERT_NE(arrow, nullptr);
  ASSERT_NE(label, nullptr);
  // L = 4 max(b_SH, b_MH); the arrow from -L/3.3 to L/3.3, turned by
  // -(alpha + delta + 180).
  const double L = 4.0 * std::max(w->sb_b_sh->value(), w->sb_b_mh->value());
  EXPECT_NEAR(arrow->line().x1(), -L / 3.3, 1e-9);
  EXPECT_NEAR(arrow->line().x2(), L / 3.3, 1e-9);
  EXPECT_NEAR(arrow->rotation(), -(30.0 + w->sb_delta->value() + 180.0), 1e-9);
  EXPECT_EQ(arrow->myColor, QColor(Qt::red));
  EXPECT_EQ(arrow->zValue(), 1.0);
  EXPECT_EQ(label->zValue(), 1000.0);
  EXPECT_EQ(label->defaultTextColor(), QColor(Qt::red));
  EXPECT_EQ(label->toPlainText(), QStringLiteral("Fv,d"));
  // It reads upright in the mirrored views: turned by less than a quarter
  // turn either way.
  EXPECT_LT(std::fabs(label->rotation()), 90.0 + 1e-9);
}

TEST(PictureNames, AreOneSafeFileName) {
  struct Case {
    const char* title;
    const char* name;
  };
  const Case cases[] = {
      {"Pfette Achse 3", "Pfette Achse 3.png"},
      {"../x/y", "___x_y.png"},
      {"a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i.png"},
      {"..", "__.png"},
      {"...", "___.png"},
      {".versteckt", "_versteckt.png"},
      {"Zeile\nzwei\t", "Zeile_zwei_.png"},
      {"", "Ansicht.png"},
      {"   ", "Ansicht.png"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(picture_file_name(QString::fromUtf8(c.title)), QString::fromUtf8(c.name)) << c.title;
}

TEST_F(Drawing, PicturesOfAHostileTitleStayInsideTheirFolder) {
  open();
  zqtest::EnvGuard root("ZQ_PIX_DIR", scratch.file("pix").c_str());
  const QString saved_title = position_title;
  position_title = QStringLiteral("../x/y");
  window->save_ansicht();
  position_title = saved_title;
  std::vector<std::string> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(scratch.path()))
    if (e.is_regular_file()) files.push_back(std::filesystem::relative(e.path(), scratch.path()).string());
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"pix/080/___x_y.png", "pix/100/___x_y.png", "pix/120/___x_y.png",
                                             "pix/150/___x_y.png"}));
  EXPECT_EQ(QImage(QString::fromStdString(scratch.file("pix/120/___x_y.png"))).width(), 120);
}

}  // namespace
