// The drawing of the joint: the members to scale with their cross-sections,
// solid end faces or break lines, the fasteners with a symbol per kind, in
// the connection mode the area the fasteners may take, in the other modes the
// force arrow; one scene shown on the members page and on the arrangement
// page, fitted, zoomed and exported as pictures. Lengths in mm, y pointing
// up (both views mirror the scene's y axis once).
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPixmap>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "bramid_2_data.h"
#include "drawing_items.h"
#include "mainwindow_bramid_2.h"
#include "mainwindow_bramid_2_p.h"
#include "startup_values.h"
#include "vm_records.h"
#include "vm_subforms.h"

namespace {

constexpr int kShadedConnector = 27;  // the square shear-plate connector C5

// Colours of the drawing.
const QColor kSectionColour(255, 193, 130);
const QColor kSteelColour(96, 160, 192);
const QColor kAluminiumColour(100, 180, 240);

// Zoom steps of the arrangement view.
constexpr double kZoomInStep = 1.111111111111111;
constexpr double kZoomOutStep = 0.9;

// Calls a function whenever the watched widget changes its size.
class ResizeWatcher : public QObject {
 public:
  ResizeWatcher(QWidget* watched, std::function<void()> on_resize)
      : QObject(watched), on_resize_(std::move(on_resize)) {
    watched->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) on_resize_();
    return false;
  }

 private:
  std::function<void()> on_resize_;
};

// Widths of the exported pictures (pixels), each into a folder of its name.
constexpr int kPictureWidths[] = {80, 100, 120, 150};

struct Pens {
  QPen outline, break_base, break_dash, area, fastener;
};

Pens pens_of(double w) {
  Pens p;
  p.outline = QPen(QBrush(Qt::black), w, Qt::SolidLine);
  p.break_base = QPen(QBrush(Qt::white), w, Qt::SolidLine);
  p.break_dash = QPen(QBrush(Qt::black), w, Qt::CustomDashLine);
  p.break_dash.setDashPattern({4.0, 4.0});
  p.area = QPen(QBrush(Qt::red), w, Qt::SolidLine);
  p.fastener = QPen(QBrush(Qt::black), 0.5, Qt::SolidLine);
  return p;
}

// The items of one member, for its opacity.
struct MemberItems {
  QList<QGraphicsItem*> bodies;  // outline and cross-sections
};

QGraphicsLineItem* add_edge(QGraphicsScene* sc, const QPolygonF& poly, int from, int to, const QPen& pen,
                            const QString& tip) {
  if (poly.size() <= std::max(from, to)) return nullptr;
  QGraphicsLineItem* line = sc->addLine(QLineF(poly[from], poly[to]), pen);
  line->setToolTip(tip);
  return line;
}

// An end edge: a solid end face, or a break line (a white line under a
// dashed one whose opacity follows the member's).
void add_end_edge(QGraphicsScene* sc, const QPolygonF& poly, int from, int to, bool broken, const Pens& pens,
                  double opacity, const QString& tip) {
  if (poly.size() <= std::max(from, to)) return;
  if (!broken) {
    add_edge(sc, poly, from, to, pens.outline, tip);
    return;
  }
  sc->addLine(QLineF(poly[from], poly[to]), pens.break_base);
  QGraphicsLineItem* dash = sc->addLine(QLineF(poly[from], poly[to]), pens.break_dash);
  dash->setOpacity(opacity);
  dash->setToolTip(tip);
}

QGraphicsPolygonItem* add_body(QGraphicsScene* sc, const QPolygonF& poly, const QPen& pen, const QBrush& brush,
                               const QString& tip, MemberItems* items) {
  QGraphicsPolygonItem* item = sc->addPolygon(poly, pen, brush);
  item->setToolTip(tip);
  items->bodies << item;
  return item;
}

QBrush metal_brush(int material) {
  if (material == kSteelPlate) return QBrush(kSteelColour);
  if (material == kAluminiumPlate) return QBrush(kAluminiumColour);
  return QBrush();
}

bool is_metal(int material) { return material == kSteelPlate || material == kAluminiumPlate; }

}  // namespace

// ---------------------------------------------------------------------------
// Pictures of the joint.

QString picture_file_name(const QString& title) {
  QString name;
  for (const QChar ch : title) {
    const ushort u = ch.unicode();
    const bool reserved = u < 0x20 || u == 0x7F || QStringLiteral("/\\:*?\"<>|").contains(ch);
    name += reserved ? QLatin1Char('_') : ch;
  }
  // No step out of the folder and no hidden file.
  while (name.contains(QLatin1String(".."))) name.replace(QLatin1String(".."), QLatin1String("__"));
  name = name.trimmed();
  while (name.startsWith(QLatin1Char('.'))) name[0] = QLatin1Char('_');
  while (name.endsWith(QLatin1Char('.'))) name[name.size() - 1] = QLatin1Char('_');
  name.truncate(200);
  if (name.isEmpty()) name = QStringLiteral("Ansicht");
  return name + QStringLiteral(".png");
}

QString picture_root_folder() {
  const QByteArray configured = qgetenv("ZQ_PIX_DIR");
  if (!configured.isEmpty()) return QString::fromLocal8Bit(configured);
  const QByteArray dram = qgetenv("DRAM");
  if (!dram.isEmpty()) return QString::fromLocal8Bit(dram) + QStringLiteral("/pix");
  return QString();
}

void MainWindowBramid_2::save_ansicht() {
  TRACE_SLOT();
  const QString root = picture_root_folder();
  if (root.isEmpty()) return;
  const QPixmap picture = gv_plot->grab(QRect(5, 5, gv_plot->width() - 10, gv_plot->height() - 10));
  if (picture.isNull()) return;
  const QString name = picture_file_name(position_title);
  for (int width : kPictureWidths) {
    const QString folder = QDir(root).filePath(QStringLiteral("%1").arg(width, 3, 10, QLatin1Char('0')));
    if (!QDir().mkpath(folder)) continue;
    picture.scaledToWidth(width, Qt::SmoothTransformation).save(QDir(folder).filePath(name), "PNG");
  }
}

// ---------------------------------------------------------------------------
// The drawing.

void MainWindowBramid_2::plot_ansicht() {
  TRACE_SLOT();
  BRAMID_2_DATA& data = bramid_2_data;
  BRAMID_2_INPUT& in = data.input;

  // 1. Member names.
  QString name_sh = QStringLiteral("Seitenholz 1"), name_mh = QStringLiteral("Seitenholz 2");
  if (rb_1_schnittig->isChecked()) {
    cb_Zuganschluss->setChecked(false);
    cb_Zuganschluss->setEnabled(false);
  } else if (rb_2_schnittig->isChecked()) {
    name_sh = QStringLiteral("Seitenhölzer");
    name_mh = QStringLiteral("Mittenholz");
  }

  // 2., 3.
  maske2data();
  const int mode = mode_combo->currentData().toInt();
  const auto modus = static_cast<BERECHNUNG_MODI>(mode);
  const bool connection = mode == BERECHNUNG_ANSCHLUSS;
  VM_DATA_MASKE* mask = &in.vm_maske;
  if (connection) mask = in.anordnung == 3 || in.anordnung == 4 ? &in.vm_kreis1 : &in.vm_raster;
  if (mask->vm_typ < FT_NAIL) return;

  // 4. A new scene in both views.
  if (scene_plot) {
    scene_plot->clear();
    delete scene_plot;
  }
  scene_plot = new QGraphicsScene(this);
  gv_plot->setScene(scene_plot);
  gv_anordnung->setScene(scene_plot);
  gv_plot->update();
  gv_anordnung->update();

  // 5. Pens and brushes.
  double b_sh = sb_b_sh->value(), b_mh = sb_b_mh->value();
  if (!(b_mh > 0.0)) {
    b_sh = in.b_sh;
    b_mh = in.b_mh;
  }
  const Pens pens = pens_of((b_sh + b_mh) / 130.0);
  const QBrush section_brush(kSectionColour);
  const int material_sh = material_type_sh(), material_mh = material_type_mh();
  const double opacity_sh = sl_SH->value() / 100.0, opacity_mh = sl_MH->value() / 100.0;

  // 6. The fastener area: loaded-end distances of the grain direction, the
  // others across the grain.
  Erg_Verbindungsmittel area{};
  if (connection) {
    Erg_Verbindungsmittel along{};
    cal_mask_spacings(mask, &along, 0.0, 0.0);
    cal_mask_spacings(mask, &area, 90.0, 90.0);
    area.a_1[2] = along.a_1[2];
    area.a_2[2] = along.a_2[2];
  }

  // 7. to 10. Middle member.
  MemberItems middle, side;
  {
    QBrush wood(QPixmap(QStringLiteral(":/button/images/wood.png")));
    const QPolygonF outline = data.makePolyMH(modus, &wood, connection ? 1 : 0);
    const QBrush body = is_metal(material_mh) ? metal_brush(material_mh) : wood;
    const QBrush cut = is_metal(material_mh) ? metal_brush(material_mh) : section_brush;
    add_body(scene_plot, outline, pens.outline, body, name_mh, &middle);
    add_edge(scene_plot, outline, 0, 1, pens.outline, QStringLiteral("Rand unten"));
    add_edge(scene_plot, outline, 2, 3, pens.outline, QStringLiteral("Rand oben"));
    const QPolygonF section = data.makePoly_Quer_MH(modus, 0.0);
    add_body(scene_plot, section, pens.outline, cut, name_mh, &middle);
    add_edge(scene_plot, section, 0, 1, pens.outline, QStringLiteral("Rand unten"));
    add_edge(scene_plot, section, 2, 3, pens.outline, QStringLiteral("Rand oben"));
    const bool all_broken = mode == BERECHNUNG_EINZEL_VM;
    add_end_edge(scene_plot, outline, 1, 2, all_broken || rb_li_MH->isChecked() || rb_lire_MH->isChecked(), pens,
                 opacity_mh, QStringLiteral("Rand links"));
    add_end_edge(scene_plot, outline, 3, 0, all_broken || rb_re_MH->isChecked() || rb_lire_MH->isChecked(), pens,
                 opacity_mh, QStringLiteral("Rand rechts"));
  }

  // 11. Side member(s).
  {
    QBrush wood(QPixmap(QStringLiteral(":/button/images/wood.png")));
    const QPolygonF outline = data.makePolySH(modus, &wood, nullptr, nullptr, 1);
    const QBrush body = is_metal(material_sh) ? metal_brush(material_sh) : wood;
    const QBrush cut = is_metal(material_sh) ? metal_brush(material_sh) : section_brush;
    add_body(scene_plot, outline, pens.outline, body, name_sh, &side);
    add_edge(scene_plot, outline, 0, 1, pens.outline, QStringLiteral("Rand unten"));
    add_edge(scene_plot, outline, 2, 3, pens.outline, QStringLiteral("Rand oben"));
    QList<QPolygonF> sections{data.makePoly_Quer1_SH(modus, 0.0)};
    if (in.schnittig == 2) sections << data.makePoly_Quer2_SH(modus, 0.0);
    for (const QPolygonF& section : sections) {
      add_body(scene_plot, section, pens.outline, cut, name_sh, &side);
      add_edge(scene_plot, section, 0, 1, pens.outline, QStringLiteral("Rand unten"));
      add_edge(scene_plot, section, 2, 3, pens.outline, QStringLiteral("Rand oben"));
    }
    const bool all_broken = mode == BERECHNUNG_EINZEL_VM;
    add_end_edge(scene_plot, outline, 1, 2, all_broken || rb_li_SH->isChecked() || rb_lire_SH->isChecked(), pens,
                 opacity_sh, QStringLiteral("Rand links"));
    add_end_edge(scene_plot, outline, 3, 0, all_broken || rb_re_SH->isChecked() || rb_lire_SH->isChecked(), pens,
                 opacity_sh, QStringLiteral("Rand rechts"));
  }

  if (connection) {
    // 12. The area and every fastener of the arrangement; a fastener driven
    // from the middle member (side value 2) is drawn white.
    if (cb_show_allowd_vm_area->isChecked()) scene_plot->addPolygon(data.makePolyAnschluss_vm(area), pens.area);
    for (const VM_POSITION& p : data.vm_gruppe.positionen) {
      VM_DATA_MASKE* own = p.maske ? p.maske : mask;
      const QBrush fill(p.seite == 2 ? Qt::white : Qt::black);
      plot_vm(scene_plot, own, mask->vm_typ, own->d, sb_delta->value(), p.pos[0], p.pos[1], QPointF(0, 0),
              pens.fastener, fill);
    }
  } else {
    // 13. One fastener at the origin and the force on it.
    plot_vm(scene_plot, mask, mask->vm_typ, mask->d, sb_delta->value(), 0.0, 0.0, QPointF(0, 0), pens.fastener,
            QBrush(Qt::black));
    const double L = 4.0 * std::max(b_sh, b_mh);
    const double a = L / 3.3;
    const double angle = -(sb_alfa_faser->value() + sb_delta->value() + 180.0);
    auto* arrow = new Arrow(-a, 0.0, a, 0.0);
    arrow->myColor = Qt::red;
    arrow->setRotation(angle);
    arrow->setZValue(1);
    scene_plot->addItem(arrow);

    const double c = 0.1 * (2.0 * L / 3.3);
    QFont label_font(QStringLiteral("Arial"));
    label_font.setBold(true);
    label_font.setPixelSize(std::max(1, static_cast<int>(c)));
    auto* label = new DiagramTextItem;
    label->setFont(label_font);
    label->setZValue(1000);
    label->setDefaultTextColor(Qt::red);
    label->setHtml(QStringLiteral("<p>F<span style=\" vertical-align:sub;\">v,d</span></p>"));
    // The label lies along the arrow beside its head, above the line; the
    // views mirror y, so the text is mirrored back, and it is turned by the
    // arrow's angle less a half turn where it would read upside down.
    double text_angle = std::remainder(angle, 360.0);
    if (text_angle > 90.0) text_angle -= 180.0;
    if (text_angle <= -90.0) text_angle += 180.0;
    label->setTransform(QTransform::fromScale(1.0, -1.0));
    label->setRotation(text_angle);
    const double t = qDegreesToRadians(angle), u = qDegreesToRadians(text_angle);
    const QPointF head(-a * std::cos(t), -a * std::sin(t));
    const double up = 0.2 * c + label->boundingRect().height();
    label->setPos(head + QPointF(-up * std::sin(u), up * std::cos(u)));
    scene_plot->addItem(label);
  }

  // 14. The arrangement page's sliders back to the members page, and the
  // members' opacity.
  sl_MH_2->setValue(sl_MH->value());
  sl_SH_2->setValue(sl_SH->value());
  for (QGraphicsItem* item : middle.bodies) item->setOpacity(opacity_mh);
  for (QGraphicsItem* item : side.bodies) item->setOpacity(opacity_sh);

  // 15.
  plot_ansicht_fit(true);
}

void MainWindowBramid_2::plot_vm(QGraphicsScene* sc, VM_DATA_MASKE* vm_maske, int method, double d, double delta,
                                 double x, double y, QPointF drehPunkt, QPen PenSolid, QBrush Brush) {
  TRACE_SLOT();
  (void)drehPunkt;
  if (!sc || !vm_maske) return;
  const double dm = vm_maske->d;  // the mask's diameter sizes the symbols
  if (Is_Connector(method)) {
    // Connector symbols: black and white; centre lines across them.
    if (method == kShadedConnector) {
      if (d < 100.5) {
        sc->addRect(QRectF(x - d / 2, y - d / 2, d, d), QPen(), QBrush(Qt::black));
        sc->addRect(QRectF(x - d / 2, y - d / 2, d / 2, d / 2), QPen(), QBrush(Qt::white));
      } else {
        sc->addRect(QRectF(x - d / 2, y - d / 2, d, d), QPen(), QBrush(Qt::white));
      }
    } else {
      const QRectF box(x - d / 2, y - d / 2, d, d);
      sc->addEllipse(box, QPen(), QBrush(Qt::white));
      auto add_sector = [&](int start) {
        auto* sector = sc->addEllipse(box, QPen(), QBrush(Qt::black));
        sector->setStartAngle(start);
        sector->setSpanAngle(90 * 16);
      };
      if (d < 99.5) add_sector(0);
      if ((d > 55.5 && d < 70.5) || (d > 85.5 && d < 100.5)) add_sector(4320);
      if (d > 70.5 && d < 100.5) add_sector(2880);
    }
    sc->addLine(QLineF(x - d / 1.7, y, x + d / 1.7, y));
    sc->addLine(QLineF(x, y - d / 1.7, x, y + d / 1.7));
    return;
  }
  if (method == kStaple) {
    // The back width: the staple's head dimension as the transfer set it.
    const double b = vm_maske->dk > 0.0 ? vm_maske->dk : vm_maske->frei_klammer_br;
    const double beta = vm_maske->winkel_abstaende;
    QPen back(QBrush(Qt::darkBlue), std::floor(dm));
    auto* line = sc->addLine(QLineF(-b / 2, 0.0, b / 2, 0.0), back);
    line->setRotation(-(beta + delta));
    line->setPos(x, y);
    line->setZValue(2);
    return;
  }
  auto* circle = sc->addEllipse(QRectF(x - dm / 2, y - dm / 2, dm, dm), PenSolid, Brush);
  circle->setZValue(2);
}

void MainWindowBramid_2::plot_ansicht_fit(bool) {
  TRACE_SLOT();
  if (!scene_plot) return;
  fit_plot_view();
  if (plot_flip_pending) {
    gv_plot->scale(1, -1);
    gv_anordnung->scale(1, -1);
    plot_flip_pending = 0;
  }
  gv_anordnung->fitInView(plot_rect(), Qt::KeepAspectRatio);
  arrangement_fitted();
}

QRectF MainWindowBramid_2::plot_rect() const {
  // The drawing with a margin of a tenth on the right and at the bottom.
  QRectF r = scene_plot->itemsBoundingRect();
  r.setWidth(r.width() * 1.1);
  r.setHeight(r.height() * 1.1);
  return r;
}

void MainWindowBramid_2::fit_plot_view() {
  if (scene_plot) gv_plot->fitInView(plot_rect(), Qt::KeepAspectRatio);
}

void MainWindowBramid_2::arrangement_fitted() {
  // The fitted view is the zoom 1:1 from which the zoom buttons count.
  anordnung_scale = 1.0;
  btnImageZoomInAnordnung->setEnabled(true);
  btnImageZoomOutAnordnung->setEnabled(true);
}

void MainWindowBramid_2::keep_views_fitted() {
  // The views take their size only when the window is laid out and shown,
  // and again whenever it changes: the drawing is fitted to each new size
  // (the arrangement view unless the engineer has zoomed it).
  new ResizeWatcher(gv_plot->viewport(), [this] { fit_plot_view(); });
  new ResizeWatcher(gv_anordnung->viewport(), [this] {
    if (anordnung_scale == 1.0 && gv_anordnung->scene()) fitToWindowAnordnung();
  });
}

void MainWindowBramid_2::fitToWindowAnordnung() {
  TRACE_SLOT();
  if (!gv_anordnung->scene()) return;
  gv_anordnung->fitInView(gv_anordnung->scene()->itemsBoundingRect(), Qt::KeepAspectRatio);
  arrangement_fitted();
}

void MainWindowBramid_2::zoomInAnordnung() {
  TRACE_SLOT();
  scale_Anordnung(kZoomInStep);
}

void MainWindowBramid_2::zoomOutAnordnung() {
  TRACE_SLOT();
  scale_Anordnung(kZoomOutStep);
}

void MainWindowBramid_2::scale_Anordnung(double factor) {
  TRACE_SLOT_ARG(factor);
  if ((anordnung_scale < 0.2 && factor < 1.0) || (anordnung_scale > 2.0 && factor > 1.0)) return;
  anordnung_scale *= factor;
  gv_anordnung->scale(factor, factor);
  btnImageZoomInAnordnung->setEnabled(anordnung_scale < 3.0);
  btnImageZoomOutAnordnung->setEnabled(anordnung_scale > 0.333);
}

void MainWindowBramid_2::update_plot_anordnung() {
  TRACE_SLOT();
  if (tabWidget->currentIndex() != 2 || !gv_anordnung->scene()) return;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  gv_anordnung->fitInView(gv_anordnung->scene()->itemsBoundingRect(), Qt::KeepAspectRatio);
  arrangement_fitted();
}
