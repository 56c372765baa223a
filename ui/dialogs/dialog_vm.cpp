// The fastener dialog: construction, opening, OK, Cancel and help, and the
// calculation of one fastener with its result display.
#include "dialog_vm.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <string>

#include "bramid_2_data.h"
#include "catalogue.h"
#include "check_shared.h"
#include "codepage.h"
#include "design_message_text.h"
#include "dialog_vm_p.h"
#include "dialog_window.h"
#include "dos_text.h"
#include "fastener_types.h"
#include "input_file.h"
#include "member_formulas.h"
#include "nad_record.h"
#include "reduvorore.h"
#include "result_panes.h"
#include "shear_planes.h"
#include "startup_values.h"
#include "stguete.h"
#include "vm_fastener_form.h"
#include "vm_lists.h"
#include "vm_member_rule.h"
#include "vm_result_values.h"
#include "vm_subforms.h"
#include "window_place.h"

namespace dialog_vm_state {
int vm_maske_filling = 0;
bool vorgebohrt_vorher = false;
bool vorgebohrt_12_8_1_8_vorher = false;
}  // namespace dialog_vm_state

using namespace dialog_vm_state;

namespace {

// Width of the texts in the panes.
constexpr int kPaneWidth = 60;

const char* const kHelpTopic = "Reg_Verbindungsmittel_anschluss";

}  // namespace

Dialog_vm::Dialog_vm() : QDialog(nullptr) {
  setupUi(this);
  build_fastener_forms(this, this, this);
  place_result_panes(*this, vl_rechts);
  place_fastener_subforms(*this, vl_vm_sp1);

  fill_bolzen_lists(vm_duebel);
  fill_screw_shape_lists(vm_ben_assy, vm_ben_spax);
  limit_user_screw_names(vm_ben_assy, vm_ben_spax);
  build_fastener_tree(tree_vm);
  Activ_NAD_EC5 = Get_NAD_EC5();
  set_fastener_option_captions(fastener_form());
  fill_fastener_grade_lists(cob_vm_guete, cob_sd_guete);
  set_up_plate_hole_inputs(cob_blech_loch, sb_blech_lochspiel);
  // A group keeps its staple's crown angle as winkel_abstaende.
  keep_file_ranges(fastener_form(), kGroupStapleCrownRange);
  make_connections();
  set_up_button_box();
  connect_change_rule();
  // In the options that scroll, the wheel scrolls: a combo box or number
  // field takes it only while it has the focus, so that scrolling past it
  // never changes a value.
  for (QWidget* w : sa_vm_options->widget()->findChildren<QWidget*>())
    if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)) {
      w->setFocusPolicy(Qt::StrongFocus);
      w->installEventFilter(this);
    }
}

// The base's destructor hides the dialog, and the field holding the focus then
// ends its edit: nothing of it may reach this dialog's slots, gone by then.
Dialog_vm::~Dialog_vm() {
  for (QObject* child : findChildren<QObject*>()) QObject::disconnect(child, nullptr, this, nullptr);
}

bool Dialog_vm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel) {
    const auto* w = qobject_cast<QWidget*>(watched);
    if (w && !w->hasFocus()) {
      QCoreApplication::sendEvent(sa_vm_options->verticalScrollBar(), event);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void Dialog_vm::make_connections() {
  connect(vm_ben_nagel->ui.gb_frei, &QGroupBox::toggled, this, &Dialog_vm::check_benutzerdefiniert);
  connect(vm_ben_schraube->ui.gb_frei, &QGroupBox::toggled, this, &Dialog_vm::check_benutzerdefiniert);
  connect(vm_ben_klammer->ui.gb_frei, &QGroupBox::toggled, this, &Dialog_vm::check_benutzerdefiniert);
  connect(vm_ben_sondernagel->ui.gb_frei, &QGroupBox::toggled, this, &Dialog_vm::check_benutzerdefiniert);
  connect(tree_vm, &QTreeWidget::currentItemChanged, this, &Dialog_vm::switch_method);
  connect(cob_vm_d, qOverload<int>(&QComboBox::currentIndexChanged), this, &Dialog_vm::fill_cb_vm_l);
  connect(cob_vm_l, qOverload<int>(&QComboBox::currentIndexChanged), this, &Dialog_vm::set_frei_l);
  connect(cob_vm_guete, qOverload<int>(&QComboBox::currentIndexChanged), this, &Dialog_vm::set_fuk_guete);
  connect(vm_ben_schraube->ui.cb_frei_schraube_du_auto, &QCheckBox::toggled, this, &Dialog_vm::set_auto_unterleg);
  connect(vm_ben_schraube->ui.sb_frei_schraube_d, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
          &Dialog_vm::set_auto_unterleg);
  connect(vm_duebel->ui.cb_du_auto, &QCheckBox::toggled, this, &Dialog_vm::set_auto_unterleg);
  // A connector's automatic washer is the one of the bolt chosen.
  connect(vm_duebel->ui.cob_bolzen, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &Dialog_vm::set_auto_unterleg);
  connect(vm_unterleg->ui.cb_du_auto, &QCheckBox::toggled, this, &Dialog_vm::set_auto_unterleg);
  connect(vm_spax_assy->ui.cb_frei_du_auto, &QCheckBox::toggled, this, &Dialog_vm::set_auto_unterleg);
  connect(vm_ben_assy->ui.cb_ben_du_auto, &QCheckBox::toggled, this, &Dialog_vm::set_auto_unterleg);
  connect(vm_ben_assy->ui.rb_u_gedreht, &QRadioButton::toggled, this, &Dialog_vm::set_auto_unterleg);
  connect(vm_ben_assy->ui.sb_ben_d, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
          &Dialog_vm::set_auto_unterleg);
  connect(vm_ben_assy->ui.cob_ben_kopf, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &Dialog_vm::set_auto_unterleg);
  connect(cob_vm_d, qOverload<int>(&QComboBox::currentIndexChanged), this, &Dialog_vm::set_auto_unterleg);
  connect(vm_ben_spax->ui.cob_ben_gewinde, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &Dialog_vm::set_spax_benutzer);
  connect(vm_ben_assy->ui.cob_ben_gewinde, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &Dialog_vm::set_assy_benutzer);
  connect(cb_vorgebohrt, &QCheckBox::toggled, this, &Dialog_vm::check_vorgebohrt);
  connect(cob_vm_d, qOverload<int>(&QComboBox::currentIndexChanged), this, &Dialog_vm::check_vorgebohrt);
  // The predrilling rule of wood screws also judges a user-defined diameter.
  connect(vm_ben_schraube->ui.sb_frei_schraube_d, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
          &Dialog_vm::check_vorgebohrt);
  connect(cb_vorgebohrt, &QCheckBox::clicked, this, &Dialog_vm::uncheck_vorgebohrt);
  connect(cb_vorgebohrt_12_8_1_8, &QCheckBox::clicked, this, &Dialog_vm::uncheck_vorgebohrt_12_8_1_8);
  connect(cb_geharzt, &QCheckBox::toggled, this, &Dialog_vm::set_geharzt);
  connect(cb_mindestdicke_t, &QCheckBox::toggled, this, &Dialog_vm::ask_mindestdicke_t);
  connect(cb_passbolzen, &QCheckBox::toggled, this, &Dialog_vm::update_plate_hole_inputs);
  connect(cob_blech_loch, qOverload<int>(&QComboBox::currentIndexChanged), this, &Dialog_vm::update_plate_hole_inputs);
  connect(tree_vm, &QTreeWidget::currentItemChanged, this, &Dialog_vm::update_plate_hole_inputs);
}

void Dialog_vm::set_up_button_box() {
  buttonBox->setMinimumHeight(28);
  connect(buttonBox, &QDialogButtonBox::accepted, this, [this] { open_edit_ = false; });
  connect(buttonBox, &QDialogButtonBox::accepted, this, &Dialog_vm::maske2data);
  connect(buttonBox, &QDialogButtonBox::helpRequested, this, &Dialog_vm::show_helpview);
  connect(buttonBox, &QDialogButtonBox::accepted, this, &QWidget::hide);
  connect(buttonBox, &QDialogButtonBox::rejected, this, &Dialog_vm::abbruch_hide);
  Set_Dialog_Button_Icons(buttonBox);
}

void Dialog_vm::connect_change_rule() {
  const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("display_nachweise_vm()"));
  const QList<QWidget*> widgets = findChildren<QWidget*>();
  for (QWidget* w : widgets) {
    const QMetaProperty user = w->metaObject()->userProperty();
    if (!user.isValid() || !user.isReadable() || !user.hasNotifySignal()) continue;
    if (w->objectName() == QLatin1String("buttonBox") || w->objectName() == QLatin1String("tree_vm")) continue;
    connect(w, user.notifySignal(), this, slot);
  }
}

void Dialog_vm::show_vm_maske(VM_DATA_MASKE* mask, int holzart_sh_, int holzart_mh_, double t_sh_, double t_mh_,
                              int schnitte_, int* verfahren_) {
  verfahren = verfahren_;
  t_sh = t_sh_;
  holzart_sh = holzart_sh_;
  t_mh = t_mh_;
  holzart_mh = holzart_mh_;
  schnitte = schnitte_;
  if (!mask) return;
  vm_maske_backup = *mask;
  vm_maske = mask;
  open_edit_ = true;
  data2maske();
  update_plate_hole_inputs();
  show();
  display_nachweise_vm();
}

void Dialog_vm::abbruch_hide() {
  hide();
  // The Cancel button reaches here twice (through reject() and directly);
  // the record is restored and the window told once.
  if (!open_edit_) return;
  open_edit_ = false;
  if (vm_maske) *vm_maske = vm_maske_backup;
  emit valueChanged(vm_maske);
  emit abbruch();
}

void Dialog_vm::reject() {
  QDialog::reject();
  abbruch_hide();
}

void Dialog_vm::show_helpview() { Helpview(kHelpTopic); }

void Dialog_vm::shrink() {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  resize(0, 0);
}

QString Dialog_vm::reason_not_designable(int type) const {
  // A fastener the members rule out: the design's reason first, whatever
  // else the group lacks.
  if (const char* ruled_out = Fastener_Member_Text(type, holzart_sh, holzart_mh, "keine Bemessung möglich"_dos))
    return cp437::to_qstring(ruled_out);
  // A catalogued fastener without a chosen catalogue row (an empty
  // catalogue such as that of the shear plate B1) has no dimensions.
  const bool user_defined = (type == FT_NAIL && vm_ben_nagel->ui.gb_frei->isChecked()) ||
                            (type == FT_STAPLE && vm_ben_klammer->ui.gb_frei->isChecked()) ||
                            (Is_Wood_Screw(type) && vm_ben_schraube->ui.gb_frei->isChecked()) ||
                            (Is_Classed_Special_Nail(type) && vm_ben_sondernagel->ui.gb_frei->isChecked());
  const bool catalogued =
      !Is_User_Screw(type) && (Is_Small_Fastener(type) || Is_Dowel_Or_Bolt(type) || Is_Connector(type));
  if (catalogued && !user_defined && cob_vm_d->currentIndex() < 0) {
    // The fastener named: the catalogue of the shear plate B1 has no rows.
    const QString name = design_text_for_widget(Fastener_Type_Name(type, 0), 0);
    return Fastener_Catalogue_Count(type) > 0
               ? QStringLiteral("Kein Durchmesser gewählt: %1 aus dem Katalog wählen.").arg(name)
               : QStringLiteral("%1: der Katalog enthält keine Zeile, ohne Abmessungen ist keine Bemessung möglich.")
                     .arg(name);
  }
  if (fastener_shear_planes(vm_maske->vm_typ, vm_maske->d, vm_maske->l, t_sh, t_mh, schnitte) == 0) {
    if (schnitte != 1 && schnitte != 2)
      return QStringLiteral(
          "Die Verbindung ist weder ein- noch zweischnittig: die Anzahl der Scherfugen kann nicht "
          "bestimmt werden.");
    return QStringLiteral("Keine Länge l gewählt (l < 1 mm): die Anzahl der Scherfugen kann nicht bestimmt werden.");
  }
  return QString();
}

namespace {

// The point-side penetration of a nail, staple or screw with its ratio to d
// and the rule taken, the least penetration of the rules in force (red where
// it is not reached) and the design's message 137 where it stands; empty for
// other fasteners.
QString penetration_text(const VM_DATA_MASKE& mask, const Erg_Verbindungsmittel& erg, bool message_137) {
  const QString symbol = QStringLiteral("t_pen");
  const PENETRATION_TEXT t = Penetration_Text(mask.vm_typ, mask.d, erg.t_pen, message_137, symbol);
  if (t.penetration.isEmpty()) return QString();
  // Markup of the pane: the texts escaped, t_pen with its subscript, a line
  // after each part.
  const auto html = [&](const QString& part) {
    // A figure and its "d" stay on one line ("4 d", "> 4 d").
    static const QRegularExpression unit(QStringLiteral("(\\d|&gt;) (?=\\d|d\\b)"));
    return part.toHtmlEscaped()
        .replace(unit, QStringLiteral("\\1&nbsp;"))
        .replace(QStringLiteral("; "), QStringLiteral(";<br>"))
        .replace(symbol, QStringLiteral("t<sub>pen</sub>"));
  };
  QString text = QStringLiteral("<br>") + html(t.penetration);
  if (!t.minimum.isEmpty())
    text += t.minimum_kept
                ? QStringLiteral("<br>") + html(t.minimum)
                : QStringLiteral("<br><span style=\"color:#b00000;\">") + html(t.minimum) + QStringLiteral("</span>");
  if (!t.message.isEmpty()) text += QStringLiteral("<br>") + html(t.message);
  return text;
}

// The class and k_mod that the design of the dialog assumed: those of the
// connection's combination (design_combination), else the input's class.
QString design_assumption_text(const Erg_Verbindungsmittel& erg) {
  const BRAMID_2_DATA& data = bramid_2_data;
  const int a = data.design_combination();
  const int kled = a >= 0 ? data.lasten[a].kled : data.input.kled;
  // The lateral design value takes the root of both members' values.
  const double k_mod = std::sqrt(erg.k_mod_1 * erg.k_mod_2);
  const QString source = a >= 0 ? QStringLiteral("aus „%1“").arg(data.lasten[a].name.toHtmlEscaped())
                                : QStringLiteral("(keine Lastfallkombination)");
  // The force direction the one fastener is designed for: the angles of the
  // record (the members' angles in the drawing); the check designs each
  // fastener of the connection with the direction of its own force. A plate
  // has no grain.
  const BRAMID_2_INPUT& in = data.input;
  QStringList angles;
  if (!Is_Metal_Plate(in.holzart_sh))
    angles << QStringLiteral("α<sub>1</sub> = %1° (Seitenholz)").arg(in.alfa_sh, 0, 'f', 1);
  if (!Is_Metal_Plate(in.holzart_mh))
    angles << QStringLiteral("α<sub>2</sub> = %1° (Mittenholz)").arg(in.alfa_mh, 0, 'f', 1);
  const QString middle =
      Is_Metal_Plate(in.holzart_mh) ? QStringLiteral("Mittenblechs") : QStringLiteral("Mittenholzes");
  const QString direction = in.alfa_mh == 0.0 ? QStringLiteral("Kraft in Richtung des %1, ").arg(middle) : QString();
  return QStringLiteral(
             "Bemessung mit KLED %1,<br>k<sub>mod</sub> = %2 %3,<br>%4Kraft-Faserwinkel %5;<br>in der Verbindung "
             "trägt jedes Verbindungsmittel in der Richtung seiner Kraft")
      .arg(data.kled_name(kled, 1).toHtmlEscaped(), QString::number(k_mod, 'f', 3), source, direction,
           angles.join(QStringLiteral(", ")));
}

}  // namespace

void Dialog_vm::fit_height() {
  if (!isVisible() || !layout()) return;
  // The options and the result pane scroll (sa_vm_options); the dialog grows
  // so that they need not, as far as the free area of its screen allows, and
  // is moved back into that area where it grew beyond it (its buttons stay in
  // reach).
  const QScreen* screen =
      windowHandle() && windowHandle()->screen() ? windowHandle()->screen() : QGuiApplication::primaryScreen();
  const QRect free = screen ? screen->availableGeometry() : QRect();
  // Its frame (the one allowed for until the window manager has framed it).
  const QMargins frame = platform::window_frame(this);
  const int tallest = free.isValid() ? free.height() - frame.top() - frame.bottom() : QWIDGETSIZE_MAX;
  QWidget* options = sa_vm_options->widget();
  QScrollBar* bar = sa_vm_options->verticalScrollBar();
  // A dialog higher than the free area (a size kept from a larger screen)
  // comes down to it: the options scroll instead.
  if (height() > tallest) resize(width(), std::max(tallest, minimumHeight()));
  // A few rounds: the layouts take the new texts first, and a wrapped label
  // may need another line at the width the grown dialog gives it. A
  // word-wrapped label lower than its text at its width adds what it lacks.
  for (int round = 0; round < 4; ++round) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Never narrower than what the options hold, with room for the bar.
    sa_vm_options->setMinimumWidth(options->minimumSizeHint().width() + bar->sizeHint().width());
    layout()->activate();
    const QWidget* view = sa_vm_options->viewport();
    const int content =
        options->hasHeightForWidth() ? options->heightForWidth(view->width()) : options->minimumSizeHint().height();
    int lacking = std::max(0, content - view->height());
    for (QWidget* pane : std::initializer_list<QWidget*>{vm_erg_widerstand, vm_erg_duebel, vm_erg_fehler}) {
      if (!pane->isVisible()) continue;
      for (const QLabel* label : pane->findChildren<QLabel*>())
        if (label->isVisible() && label->wordWrap())
          lacking = std::max(lacking, label->heightForWidth(label->width()) - label->height());
    }
    const int needed = std::min(height() + lacking, std::max(tallest, minimumHeight()));
    if (needed <= height()) break;
    resize(width(), needed);
  }
  if (free.isValid()) platform::keep_frame_inside(this);
}

void Dialog_vm::show_error_text(const QString& text) {
  vm_erg_fehler->show();
  vm_erg_fehler->ui.lb_fehler->setText(design_text_for_widget(text.toLatin1().constData(), kPaneWidth));
}

void Dialog_vm::display_nachweise_vm() {
  if (vm_maske_filling || switching_ || !vm_maske) return;
  vm_erg_fehler->hide();
  vm_erg_widerstand->hide();
  vm_erg_duebel->hide();
  maske2data();
  set_vm_seitig();
  // The rule may have moved the side of driving: the record follows.
  store_driving_side();
  const int switch_holz = rb_1seitig2->isChecked() && schnitte == 1 ? 1 : 0;
  const int type = current_type();
  const QString reason = reason_not_designable(type);
  if (!reason.isEmpty()) {
    show_error_text(reason);
  } else {
    Erg_Verbindungsmittel erg{};
    int code = bramid_2_data.cal_nachweise_vm_maske(&erg, vm_maske, switch_holz, vm_maske->schnittig);
    // Driven alternately in one shear plane, every other fastener comes from
    // the middle member: that side is designed as well, as the connection
    // check designs it, and a refusal of it is the dialog's.
    int refused_side = switch_holz;
    if (code == 0 && schnitte == 1 && rb_wechselseitig->isChecked() && Is_Small_Fastener(type)) {
      Erg_Verbindungsmittel other{};
      const int other_code = bramid_2_data.cal_nachweise_vm_maske(&other, vm_maske, 1, vm_maske->schnittig);
      if (other_code != 0) {
        code = other_code;
        erg = other;
        refused_side = 1;
      }
    }
    // A refusal names the side of driving where the choice of it is a cause.
    std::string refusal_text;
    if (code != 0) {
      refusal_text = cp437::from_qstring(bramid_2_data.driving_side_text(*vm_maske, refused_side != 0)).toStdString();
      refusal_text += bramid_2_data.design_refusal_text(code, vm_maske, refused_side, vm_maske->schnittig);
    }
    const char* refusal = code != 0 ? refusal_text.c_str() : nullptr;
    VM_RESULT_VALUES values = result_values_of(erg);
    values.refusal_detail = refusal_detail(code, *vm_maske, erg);
    values.axial_note = axial_note(*vm_maske, erg);
    values.penetration_note = penetration_note(*vm_maske, erg);
    show_design_result(vm_erg_widerstand, vm_erg_duebel, vm_erg_fehler, code, values, type,
                       vm_ben_assy->ui.cob_ben_gewinde->currentIndex(), vm_ben_spax->ui.cob_ben_gewinde->currentIndex(),
                       refusal);
    // The design's message on a penetration below 8 d, as it left it.
    const bool message_137 = Calc_Message_Written(137);
    show_design_assumption(
        vm_erg_widerstand, vm_erg_duebel,
        code == 0 ? design_assumption_text(erg) + penetration_text(*vm_maske, erg, message_137) : QString());
    // The design of the group is lateral: F_ax,Rk counts only through the
    // rope effect.
    show_tension_use(vm_erg_widerstand, vm_erg_duebel,
                     tension_resistance_used(type, cb_rax_erhoehung822->isEnabled() && cb_rax_erhoehung822->isChecked(),
                                             cb_rax_erhoehung823->isEnabled() && cb_rax_erhoehung823->isChecked()));
  }
  fit_height();
  emit valueChanged(vm_maske);
}

QString Dialog_vm::getMyStyleSheet() { return Program_Style_Text(); }

void Dialog_vm::setMyStyleSheet(QString extraqss) {
  style_text = extraqss + getMyStyleSheet();
  setStyleSheet(style_text);
}

void Dialog_vm::setMyStyleSheet() { setMyStyleSheet(QString()); }

void Dialog_vm::refreshMyStyleSheet() { setStyleSheet(style_text); }

QString Dialog_vm::arrangement_error_text(int code, int width) {
  QString text;
  if (code == 1 || code == 3) text = QStringLiteral("zu viele Verbindungsmittelspalten");
  if (code == 2 || code == 4) text = QStringLiteral("zu viele Verbindungsmittelzeilen");
  if (width <= 1) return text;
  QString out, line;
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    if (line.isEmpty()) {
      line = word;
    } else if (line.size() + word.size() < width) {
      line += QLatin1Char(' ') + word;
    } else {
      out += line + QLatin1Char('\n');
      line = word;
    }
  }
  if (!line.isEmpty()) out += line + QLatin1Char('\n');
  return out;
}

void Dialog_vm::reset_process_state() {
  vm_maske_filling = 0;
  vorgebohrt_vorher = false;
  vorgebohrt_12_8_1_8_vorher = false;
}

bool Dialog_vm::filling() { return vm_maske_filling != 0; }

int Dialog_vm::current_type(bool* has_item, bool* converted) const {
  return current_fastener_type(tree_vm, has_item, converted);
}

VM_FASTENER_FORM Dialog_vm::fastener_form() const {
  return fastener_form_of(const_cast<Dialog_vm*>(this), kCaptionWidth);
}

VM_FORM_STATE Dialog_vm::form_state() const {
  VM_FORM_STATE s;
  s.holzart_sh = holzart_sh;
  s.holzart_mh = holzart_mh;
  s.mask = vm_maske;
  return s;
}
