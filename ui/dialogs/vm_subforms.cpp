/*
 * Builds each sub-form from its generated form and leaves it hidden. VM_UNTERLEG and VM_DUEBEL
 * also keep a washer rule current: a change of washer or bolt passes both diameters to
 * washer_rule_text, and show_washer_rule puts the answer in the label. The result forms for
 * resistances also hide their lb_kmod.
 */
#include "vm_subforms.h"

#include "check_shared.h"
#include "vm_factors.h"

VM_BEN_NAGEL::VM_BEN_NAGEL(QWidget* parent) : QWidget(parent) {
  ui.setupUi(this);
  // An explicit hide lasts when the parent window is shown, so the panel stays away until it is
  // shown itself.
  setVisible(false);
}

VM_BEN_SONDERNAGEL::VM_BEN_SONDERNAGEL(QWidget* parent) : QWidget(parent) {
  ui.setupUi(this);
  setVisible(false);
}

VM_BEN_ASSY::VM_BEN_ASSY(QWidget* parent) : QWidget(parent) {
  ui.setupUi(this);
  setVisible(false);
}

VM_BEN_SPAX::VM_BEN_SPAX(QWidget* parent) : QWidget(parent) {
  ui.setupUi(this);
  setVisible(false);
}

VM_BEN_KLAMMER::VM_BEN_KLAMMER(QWidget* parent) : QWidget(parent) {
  ui.setupUi(this);
  setVisible(false);
}

VM_BEN_SCHRAUBE::VM_BEN_SCHRAUBE(QWidget* parent) : QWidget(parent) {
  ui.setupUi(this);
  setVisible(false);
}

VM_SPAX_ASSY::VM_SPAX_ASSY(QWidget* parent) : QWidget(parent) {
  ui.setupUi(this);
  setVisible(false);
}

QString washer_rule_text(double bolt_d, double washer_d) {
  const double least = Bolt_Washer_Minimum(bolt_d);
  // The 1e-9 keeps rounding from rejecting a washer of exactly the minimum: for a 12 mm bolt, 36
  // mm passes and 35 mm gives the text. A bolt diameter of 0, as before one is set, gives no text.
  if (!(bolt_d > 0.0) || !(washer_d < least - 1e-9)) return QString();
  // As typed against 3 d with the decimals that show it below (47.99 mm
  // against 48 mm: "47.99 mm < 3 d = 48.00 mm", never "48 mm < 48 mm").
  const FIGURES_APART f = Typed_Figures_Apart(washer_d, least, false, 0);
  return QStringLiteral(
             "dU = %1 mm < 3 d = %2 mm: DIN EN 1995-1-1, 10.4.3 verlangt Unterlegscheiben von mindestens 3 d")
      .arg(f.value, f.limit);
}

namespace {

void show_washer_rule(QLabel* label, double bolt_d, double washer_d) {
  const QString text = washer_rule_text(bolt_d, washer_d);
  label->setText(text);
  // Inside a hidden panel this only marks the label, which then appears together with the panel.
  label->setVisible(!text.isEmpty());
}

}  // namespace

VM_UNTERLEG::VM_UNTERLEG(QWidget* parent) : QWidget(parent) {
  ui.setupUi(this);
  ui.lb_du_regel->hide();
  connect(ui.sb_du, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
          [this](double du) { show_washer_rule(ui.lb_du_regel, bolt_d_, du); });
  setVisible(false);
}

// A new bolt emits no signal from sb_du, so the washer already entered is checked again here.
void VM_UNTERLEG::set_bolt_diameter(double d) {
  bolt_d_ = d;
  show_washer_rule(ui.lb_du_regel, bolt_d_, ui.sb_du->value());
}

VM_DUEBEL::VM_DUEBEL(QWidget* parent) : QWidget(parent) {
  ui.setupUi(this);
  ui.lb_du_regel->hide();
  // Captures only this, so the copies held by both connections outlive the constructor. An empty
  // bolt list yields diameter 0 and thus no text.
  const auto update = [this] {
    show_washer_rule(ui.lb_du_regel, ui.cob_bolzen->currentData().toDouble(), ui.sb_du->value());
  };
  connect(ui.sb_du, qOverload<double>(&QDoubleSpinBox::valueChanged), this, update);
  connect(ui.cob_bolzen, qOverload<int>(&QComboBox::currentIndexChanged), this, update);
  setVisible(false);
}

VM_ERG_WIDERSTAND::VM_ERG_WIDERSTAND(QWidget* parent) : QWidget(parent) {
  ui.setupUi(this);
  ui.lb_kmod->hide();
  setVisible(false);
}

VM_ERG_DUEBEL::VM_ERG_DUEBEL(QWidget* parent) : QWidget(parent) {
  ui.setupUi(this);
  ui.lb_kmod->hide();
  setVisible(false);
}

VM_ERG_FEHLER::VM_ERG_FEHLER(QWidget* parent) : QWidget(parent) {
  ui.setupUi(this);
  setVisible(false);
}

VM_NACHWEISE::VM_NACHWEISE(QWidget* parent) : QWidget(parent) {
  ui.setupUi(this);
  setVisible(false);
}

VM_ERG_ABSTAND::VM_ERG_ABSTAND(QWidget* parent) : QWidget(parent) {
  ui.setupUi(this);
  setVisible(false);
}
