// The upgrades of the input files of earlier versions: what a file of an
// earlier version or catalogue edition keeps in another place or form, or
// does not keep, read as the program reads it now. The steps of each
// version's lines are the reader's (input_reader.cpp); the values a version
// does not keep that a reading sets between them stand there too.
#include <QString>
#include <QStringList>

#include <climits>

#include "bramid_2_data.h"
#include "catalogue.h"
#include "dos_text.h"
#include "fastener_types.h"
#include "input_file.h"
#include "input_file_p.h"
#include "pick_lists.h"
#include "shear_planes.h"
#include "shown_fastener.h"
#include "stguete.h"
#include "vm_embedment.h"
#include "vm_factors.h"

namespace input_file_detail {

namespace {

// Moves a stored index of an older file by a few steps; an index that a
// damaged file put at the end of the int range stays where it is (no list
// has such an entry, so it is refused wherever it is used).
void shift(int& index, int by) {
  if (index <= INT_MAX - by) index += by;
}

// The hole in a plate that a group of a file before version 104, which
// states none, was designed with: a dowel drilled to d, a bolt in the normal
// holes of EN 1090-2, Table 11 (a fitted one stands in a hole of its d
// whatever the rule); every other fastener in the default hole d + 1 mm.
int Plate_Hole_Before_104(int type) {
  if (type == FT_DOWEL) return PLATE_HOLE_TIGHT;
  if (type == FT_BOLT) return PLATE_HOLE_NORMAL;
  return PLATE_HOLE_D_PLUS_1;
}

}  // namespace

// Combined catalogue index of files before version 18: catalogue row, length
// index and the user-defined flag of the mask.
void legacy_index(BRAMID_2_INPUT& in) {
  VM_DATA_MASKE& m = in.vm_maske;
  const int k = in.vm_index_alt;
  const int type = m.vm_typ;
  auto set = [&](int row, int length) {
    m.vm_index = row;
    m.l_index = length;
  };
  // SPAX and ASSY families: consecutive ranges of k, one per catalogue row;
  // `last` holds the last k of each row, the first row starts at every k
  // below its end.
  auto rows = [&](std::initializer_list<int> last, bool always_free) {
    m.frei = 0;
    int row = 0, first = 0;
    bool found = false;
    for (int end_k : last) {
      if (k <= end_k && (row == 0 || k >= first)) {
        set(row, row == 0 ? k : k - first);
        found = true;
        break;
      }
      first = end_k + 1;
      ++row;
    }
    if (!found || always_free) m.frei = 1;
  };

  if (type == FT_NAIL) {
    static const int nails[23][2] = {{6, 2},  {6, 3},  {6, 4},  {6, 5},  {8, 0},  {8, 1},  {10, 0}, {12, 0},
                                     {12, 1}, {12, 1}, {13, 2}, {13, 3}, {14, 3}, {15, 1}, {15, 2}, {15, 3},
                                     {16, 3}, {18, 0}, {18, 1}, {19, 2}, {20, 1}, {21, 0}, {21, 1}};
    if (k >= 0 && k <= 22) set(nails[k][0], nails[k][1]);
    m.frei = k > 22 ? 1 : 0;
  } else if (type == FT_STAPLE) {
    if (k >= 0 && k <= 8)
      set(0, k);
    else if (k >= 9 && k <= 16)
      set(1, k - 9);
    else if (k >= 17 && k <= 20)
      set(2, k - 17);
    m.frei = k > 20 ? 1 : 0;
  } else if (Is_Wood_Screw(type)) {
    static const int screws[24][2] = {{1, 2},  {1, 4}, {1, 8}, {1, 11}, {2, 4},   {2, 6},  {2, 8},  {2, 11},
                                      {2, 17}, {3, 2}, {3, 4}, {3, 6},  {3, 8},   {3, 10}, {3, 12}, {3, 15},
                                      {4, 2},  {4, 4}, {4, 6}, {4, 7},  {-1, -1}, {4, 9},  {4, 11}, {4, 13}};
    if (k >= 0 && k <= 23 && k != 20) set(screws[k][0], screws[k][1]);
    m.frei = k > 23 ? 1 : 0;
  } else if (type == FT_SPAX_S_TG) {
    rows({17, 35, 52}, false);
  } else if (type == FT_SPAX_T_TG) {
    rows({17, 35}, false);
  } else if (type == FT_SPAX_S_VG) {
    rows({13, 25, 39}, false);
  } else if (type == FT_ASSY_VG_Z) {
    rows({6, 20, 43}, false);
  } else if (type == FT_ASSY_VG_S) {
    rows({9, 19}, true);
  } else if (Is_Special_Nail_ABC(type)) {
    m.frei = 1;
    m.d = 4.0;
    if (k == 0)
      m.l = 40.0;
    else if (k == 1)
      m.l = 50.0;
    else if (k == 2)
      m.l = 60.0;
  } else if (Is_Dowel_Or_Bolt(type)) {
    m.frei = 0;
    m.vm_index = k;
    const DIAMETER_LIST& list = type == FT_DOWEL ? Dowel_Diameters : Bolt_Diameters;
    if (k >= 0 && k < list.count) m.d = list.d[k];
  } else if (Is_Connector(type)) {
    m.frei = 0;
    m.vm_index = k;
    m.bolzen_index = in.vm_index_alt_2;
    m.d = Fastener_Diameter(type, k);
  }
}

// The fields a file of an earlier version does not keep read as they did
// before the record of a new position held a connection of one fastener
// and members of 36 mm: 0, as that record held them (the window shows them
// at their fields' least values and designs and saves them as read; a
// connection of such a file was designed without a row).
void keep_earlier_defaults(Reading& r, std::initializer_list<double*> reals, std::initializer_list<int*> ints) {
  for (double* field : reals) r.set(*field, 0.0);
  for (int* field : ints) r.set(*field, 0);
}

// The user-defined fastener of files before version 50 becomes the one of
// its kind (those files keep no fields of their own for it), the washers of
// dowels and of the proprietary screws the mask's.
void free_fastener_before_50(Reading& r, VM_DATA_MASKE& m) {
  r.keep(&m, sizeof m);
  m.du_duebel = m.du;
  m.du_unterleg = m.du_duebel;
  if (m.frei) {
    if (m.vm_typ == FT_NAIL) {
      m.frei_nagel = 1;
      m.frei_nagel_d = m.d;
      m.frei_nagel_l = m.l;
      m.frei_nagel_dk = m.dk;
    } else if (Is_Special_Nail(m.vm_typ)) {
      m.frei_sondernagel = 1;
      m.frei_sondernagel_d = m.d;
      m.frei_sondernagel_l = m.l;
      m.frei_sondernagel_dk = m.dk;
      m.frei_sondernagel_lef = m.lef;
    } else if (m.vm_typ == FT_STAPLE) {
      m.frei_klammer = 1;
      m.frei_klammer_d = m.d;
      m.frei_klammer_l = m.l;
      m.frei_klammer_br = m.dk;
      m.frei_klammer_lef = m.lef;
    } else if (Is_Wood_Screw(m.vm_typ)) {
      m.frei_schraube = 1;
      m.frei_schraube_d = m.d;
      m.frei_schraube_l = m.l;
      m.frei_schraube_dk = m.dk;
      m.frei_schraube_lef = m.lef;
    }
  }
}

// Files before version 100 keep neither the drawings' sliders, the
// template's angle nor an arrangement: both members fully visible, the
// template at 90°, and the grid and circles as earlier versions read them.
void connection_before_100(Reading& r, BRAMID_2_DATA& data) {
  BRAMID_2_INPUT& in = data.input;
  r.set(data.slider_mh, 100);
  r.set(data.slider_sh, 100);
  r.set(data.vorlage_winkel, 90.0);
  keep_earlier_defaults(r, {&in.r1, &in.r2, &in.vm_dy}, {&in.zeilen, &in.spalten, &in.n_r1, &in.n_r2});
}

void upgrade_earlier_version(BRAMID_2_DATA& data, int v) {
  BRAMID_2_INPUT& in = data.input;
  VM_DATA_MASKE& m = in.vm_maske;
  VM_DATA_MASKE* masks[4] = {&in.vm_maske, &in.vm_raster, &in.vm_kreis1, &in.vm_kreis2};

  // Edition 2 of the ASSY-plus countersunk-head catalogue has one row more.
  if (in.katalog_ausgabe[7] == 1 && Catalogue_ec5_assy_plus_vg_s.edition == 2) {
    for (VM_DATA_MASKE* k : masks)
      if (k->vm_typ == FT_ASSY_VG_S) shift(k->vm_index, 1);
    for (VM_DATA_MASKE* k : masks)
      if (k->vm_typ == FT_ASSY_VG_Z && k->vm_index == 1) shift(k->l_index, 2);
  }
  if (v <= 23 && Is_Catalogue_Spax_Screw(m.vm_typ)) shift(m.vm_index, 2);
  if (v <= 13) {
    if (Is_Wood_Screw(m.vm_typ))
      m.f_uk = 400.0;
    else if (m.vm_typ == FT_STAPLE)
      m.f_uk = 800.0;
    else if (Is_Special_Nail(m.vm_typ))
      m.f_uk = 600.0;
    if (in.holzart_sh == MAT_OSB) shift(in.guete_sh, 1);
    if (in.holzart_mh == MAT_OSB) shift(in.guete_mh, 1);
    if (m.stahl_guete >= 5 && m.stahl_guete <= 7) m.stahl_guete += 24;
    in.gamma_m_mh = in.gamma_m_sh;
  }
  if (v <= 24 && Is_Wood_Screw(m.vm_typ)) m.stahl_guete = -1;
  if (v <= 103)
    for (VM_DATA_MASKE* k : masks) k->blech_loch = Plate_Hole_Before_104(k->vm_typ);
}

void upgrade_grades(BRAMID_2_INPUT& in, int v) {
  if (v <= 21 && in.norm_ec5 == 1) {
    if (in.holzart_sh == MAT_HARDWOOD) shift(in.guete_sh, 2);
    if (in.holzart_mh == MAT_HARDWOOD) shift(in.guete_mh, 2);
  }
  if (v <= 26) {
    Upgrade_Old_Index(&in.holzart_mh);
    Upgrade_Old_Index(&in.holzart_sh);
  }
}

// The bolt of the record of a new position of earlier versions: 7 mm on
// the first row of the bolts' list, which holds 6 mm (M6). Their writers
// wrote it into every position made from that record (the benchmark's, the
// tests', those of other programs), in the modes of one fastener too, where
// zq-printlist designed 7 mm and the window showed, designed and saved the
// row's 6 mm.
bool Earlier_Default_Bolt(const VM_DATA_MASKE& m) { return m.vm_typ == FT_BOLT && m.vm_index == 0 && m.d == 7.0; }

// A file of the record of a new position of earlier versions designs, in
// the modes of one fastener, the bolt the window shows and designs
// (Earlier_Default_Bolt): the first row's 6 mm; for the grade 0 (S235JR,
// f_u,k 360 N/mm²) that the window's list of bolt grades lacks, the FK 4.6
// (400 N/mm²) it shows in its place; and, where the file uses no washer,
// the washer of the bolt's form, which the window designs every bolt with
// (of the washer table's size where the form's diameter is automatic or
// not set: 22 mm for M6). Named in a message of its own, one change a line
// (field, value of the file, value now); empty where nothing changes (the
// connection does not design that bolt, and the window's save writes what
// it designs).
QStringList earlier_default_bolt(BRAMID_2_INPUT& in) {
  VM_DATA_MASKE& m = in.vm_maske;
  if (in.berechnungsmodus == BERECHNUNG_ANSCHLUSS || !Earlier_Default_Bolt(m)) return QStringList();
  QStringList changes;
  const auto changed = [&changes](const char* label, const QString& before, const QString& now) {
    changes << Changed_Value_Line(label, before, now);
  };
  // Each field named as the window labels it: the fastener page's "d" and
  // "Güte" and the bolt's washer form "Unterlegscheibe" with its "d_U" and
  // "automatisch"; a grade by the name its list shows.
  const double row = Kept_Decimals_Value(Fastener_Diameter(FT_BOLT, 0), kFastenerDiameterDecimals);
  changed("Verbindungsmittel, d in mm", shown_number(m.d), shown_number(row));
  m.d = row;
  if (m.stahl_guete == 0) {
    changed("Verbindungsmittel, Güte", Shown_Grade_Text(0), Shown_Grade_Text(kNewPositionBoltGrade));
    m.stahl_guete = kNewPositionBoltGrade;
  }
  SHOWN_WASHER w;
  if ((m.unterleg_calc == 0 || !(m.du > 0.0)) && Shown_Washer(m, Washer_Rule_Diameter(m), &w)) {
    // The bolt's washer form: automatic where so switched or without a
    // diameter, else its diameter.
    const double du = w.automatic ? Washer_Outer_Diameter(m.d, WASHER_SERIES_BOLT) : w.du;
    const auto yes_no = [](bool yes) { return yes ? QStringLiteral("ja") : QStringLiteral("nein"); };
    if (m.unterleg_calc != 1) changed("Unterlegscheibe", QStringLiteral("ohne"), QStringLiteral("mit"));
    if (m.du_auto_calc != w.automatic)
      changed("Unterlegscheibe, automatisch", yes_no(m.du_auto_calc != 0), yes_no(w.automatic != 0));
    if (m.du != du) changed("Unterlegscheibe, d_U in mm", shown_number(m.du), shown_number(du));
    m.unterleg_calc = 1;
    m.du_auto_calc = w.automatic;
    m.du = du;
  }
  changes.prepend(QStringLiteral(
      "Der Bolzen des Einzelnachweises von 7 mm, den frühere Versionen für jede neue Position vorgaben, steht in "
      "keiner Zeile der Liste der Bolzen. Er wird bemessen, wie ihn das Fenster zeigt und bemisst:"));
  return changes;
}

QStringList driven_staples(BRAMID_2_INPUT& in) {
  QStringList changes;
  for (const auto& g : Position_Groups(in)) {
    VM_DATA_MASKE& m = *g.mask;
    if (!g.designed) continue;
    const int driven = Designed_Predrilling(m.vm_typ, m.vorgebohrt);
    if (driven == m.vorgebohrt) continue;
    changes << Changed_Value_Line(
        QStringLiteral("Klammer (%1), vorgebohrt").arg(QLatin1String(g.which)).toUtf8().constData(),
        QStringLiteral("ja"), QStringLiteral("nein"));
    m.vorgebohrt = driven;
  }
  if (changes.isEmpty()) return changes;
  changes.prepend(QStringLiteral(
      "Eine Klammer wird eingeschlagen, nie vorgebohrt: DIN EN 1995-1-1, 8.4 behält für Klammern die Regeln von 8.3 "
      "für nicht vorgebohrte Nägel. Die Eingabedatei gibt sie als vorgebohrt an; bemessen wird sie nicht "
      "vorgebohrt:"));
  return changes;
}

QStringList group_shear_planes(BRAMID_2_INPUT& in) {
  QStringList changes;
  for (const GROUP_SHEAR_PLANES& g : Apply_Group_Shear_Planes(&in))
    changes << Changed_Value_Line(QStringLiteral("Verbindungsmittel (%1), Anzahl der Scherfugen")
                                      .arg(QLatin1String(g.group))
                                      .toUtf8()
                                      .constData(),
                                  QString::number(g.before), QString::number(g.now));
  if (changes.isEmpty()) return changes;
  // The lead in one line of the list (at most 255 bytes of its code page).
  changes.prepend(QStringLiteral(
      "Die Anzahl der Scherfugen einer Gruppe folgt aus der Verbindung: Nägel, Klammern und Schrauben sind nur "
      "zweischnittig, wenn die Spitze 4 d tief in das zweite Seitenholz reicht (DIN EN 1995-1-1, 8.3.1.2, NA.11). "
      "Bemessen wird:"));
  return changes;
}

}  // namespace input_file_detail
