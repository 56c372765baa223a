#include "vm_subforms.h"

VM_BEN_NAGEL::VM_BEN_NAGEL(QWidget* parent) : QWidget(parent) {
  ui.setupUi(this);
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

VM_UNTERLEG::VM_UNTERLEG(QWidget* parent) : QWidget(parent) {
  ui.setupUi(this);
  setVisible(false);
}

VM_DUEBEL::VM_DUEBEL(QWidget* parent) : QWidget(parent) {
  ui.setupUi(this);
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
