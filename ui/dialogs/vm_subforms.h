// The fastener sub-forms: small panels that the main window and the fastener
// dialog each build once, hidden, and place in their own layouts.
//
// Each class is a plain widget that carries one generated form, public as
// `ui`: the windows reach the widgets by their object names (vm_duebel->ui.sb_du).
// A sub-form starts hidden; the windows show the ones that fit the fastener
// type or the outcome of a calculation. Two instances of one class are
// independent. Include this header, never the generated ui_vm_*.h headers
// directly (they are generated in this folder's library).
#pragma once

#include <QWidget>

#include "ui_vm_benutzer_assy.h"
#include "ui_vm_benutzer_klammer.h"
#include "ui_vm_benutzer_nagel.h"
#include "ui_vm_benutzer_schraube.h"
#include "ui_vm_benutzer_sondernagel.h"
#include "ui_vm_benutzer_spax.h"
#include "ui_vm_duebel.h"
#include "ui_vm_erg_abstand.h"
#include "ui_vm_erg_duebel.h"
#include "ui_vm_erg_fehler.h"
#include "ui_vm_erg_widerstand.h"
#include "ui_vm_nachweise.h"
#include "ui_vm_spax_assy.h"
#include "ui_vm_unterleg.h"

// user-defined nail: d, d Kopf, l
class VM_BEN_NAGEL : public QWidget {
  Q_OBJECT
 public:
  explicit VM_BEN_NAGEL(QWidget* parent = nullptr);
  Ui::vm_benutzer_nagel ui;
};

// user-defined special nail: d, d Kopf, l, l ef, load-bearing classes of table NA.16
class VM_BEN_SONDERNAGEL : public QWidget {
  Q_OBJECT
 public:
  explicit VM_BEN_SONDERNAGEL(QWidget* parent = nullptr);
  Ui::vm_benutzer_sondernagel ui;
};

// user-defined screw of the ASSY family
class VM_BEN_ASSY : public QWidget {
  Q_OBJECT
 public:
  explicit VM_BEN_ASSY(QWidget* parent = nullptr);
  Ui::vm_benutzer_assy ui;
};

// user-defined screw of the SPAX family
class VM_BEN_SPAX : public QWidget {
  Q_OBJECT
 public:
  explicit VM_BEN_SPAX(QWidget* parent = nullptr);
  Ui::vm_benutzer_spax ui;
};

// user-defined staple: d, b Rücken, l, l ef, angle between crown and grain
class VM_BEN_KLAMMER : public QWidget {
  Q_OBJECT
 public:
  explicit VM_BEN_KLAMMER(QWidget* parent = nullptr);
  Ui::vm_benutzer_klammer ui;
};

// user-defined wood screw: d, d Kopf, l, d 1, l ef, washer
class VM_BEN_SCHRAUBE : public QWidget {
  Q_OBJECT
 public:
  explicit VM_BEN_SCHRAUBE(QWidget* parent = nullptr);
  Ui::vm_benutzer_schraube ui;
};

// screw-in angle, steel and washer of a SPAX or ASSY screw
class VM_SPAX_ASSY : public QWidget {
  Q_OBJECT
 public:
  explicit VM_SPAX_ASSY(QWidget* parent = nullptr);
  Ui::vm_spax_assy ui;
};

// washer diameter of bolts
class VM_UNTERLEG : public QWidget {
  Q_OBJECT
 public:
  explicit VM_UNTERLEG(QWidget* parent = nullptr);
  // The bolt's diameter (mm), to which the washer is held: a washer below
  // 3 d (EN 1995-1-1, 10.4.3) is named under it while it is.
  void set_bolt_diameter(double d);
  Ui::vm_unterleg ui;

 private:
  double bolt_d_ = 0.0;
};

// bolt of a connector (diameter, grade) and its washer; a washer below 3 d
// of the bolt chosen is named under it (EN 1995-1-1, 10.4.3)
class VM_DUEBEL : public QWidget {
  Q_OBJECT
 public:
  explicit VM_DUEBEL(QWidget* parent = nullptr);
  Ui::vm_duebel ui;
};

// The text of a washer below the smallest of EN 1995-1-1, 10.4.3 (3 d of
// the bolt), empty when it is not below it.
QString washer_rule_text(double bolt_d, double washer_d);

// result: resistances of one fastener
class VM_ERG_WIDERSTAND : public QWidget {
  Q_OBJECT
 public:
  explicit VM_ERG_WIDERSTAND(QWidget* parent = nullptr);
  Ui::vm_erg_widerstand ui;
};

// result: resistances of a connector with its bolt
class VM_ERG_DUEBEL : public QWidget {
  Q_OBJECT
 public:
  explicit VM_ERG_DUEBEL(QWidget* parent = nullptr);
  Ui::vm_erg_duebel ui;
};

// result: the text of a failed calculation, in red
class VM_ERG_FEHLER : public QWidget {
  Q_OBJECT
 public:
  explicit VM_ERG_FEHLER(QWidget* parent = nullptr);
  Ui::vm_erg_fehler ui;
};

// result rows with bars; built by no window
class VM_NACHWEISE : public QWidget {
  Q_OBJECT
 public:
  explicit VM_NACHWEISE(QWidget* parent = nullptr);
  Ui::vm_nachweise ui;
};

// minimum spacings of two members; built by no window
class VM_ERG_ABSTAND : public QWidget {
  Q_OBJECT
 public:
  explicit VM_ERG_ABSTAND(QWidget* parent = nullptr);
  Ui::vm_erg_abstand ui;
};
