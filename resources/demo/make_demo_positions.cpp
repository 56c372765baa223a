// Writes the demo positions with the program's own input-file writer into
// the folder given as the argument (this folder): one position per
// calculation mode, each with its position description.
//
//   Demo_01: "Anschluss Zugstab an Stütze", the connection check: a tension
//            rod of two C24 side members 2 x 60/200 mm on a slotted-in steel
//            plate S235 of 10 mm drilled to the dowels, a grid of 3 x 3
//            dowels of 12 mm, three load combinations of different
//            load-duration classes; the same dowel as the fastener of the
//            resistance modes and a capacity table over the side members'
//            thickness and the dowel diameter.
//   Demo_02: the resistance of one dowel of 12 mm (S235) in C24 between
//            members of 60 mm in single shear along the grain, exact method,
//            service class 1, medium-term, with every drawing and table.
//   Demo_03: the capacity table of that dowel over the dowel diameter and
//            the thickness of the side member.
//
//   cmake --build build --target zq_make_demo_positions
//   build/resources/zq_make_demo_positions resources/demo
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <clocale>
#include <cstdio>
#include <string>

#include "bramid_2_data.h"
#include "fastener_types.h"
#include "input_file.h"
#include "vm_factors.h"

namespace {

constexpr int kC24 = 5;             // softwood grade C24
constexpr int kSteelPlateS235 = 5;  // steel plate grade S235
constexpr int kDowelS235 = 29;      // dowel steel S235

// The fields of one mask that the position does not use, with values that
// the input fields of the window can show (a field from 1 mm cannot show 0).
void unused_mask_fields(VM_DATA_MASKE& m) {
  m.frei_nagel_d = 4.2;
  m.frei_nagel_l = 100.0;
  m.frei_nagel_dk = 10.0;
  m.frei_sondernagel_d = 4.0;
  m.frei_sondernagel_l = 100.0;
  m.frei_sondernagel_lef = 60.0;
  m.frei_sondernagel_dk = 10.0;
  m.frei_klammer_d = 1.5;
  m.frei_klammer_lef = 40.0;
  m.frei_klammer_l = 50.0;
  m.frei_klammer_br = 11.0;
  m.frei_schraube_d = 8.0;
  m.frei_schraube_d1 = 5.0;
  m.frei_schraube_l = 100.0;
  m.frei_schraube_lef = 60.0;
  m.frei_schraube_dk = 14.0;
  m.frei_schraube_du = 28.0;
  m.du_frei = 28.0;
  m.einschraubwinkel_frei = 90.0;
  m.du_unterleg = 44.0;
  m.du_duebel = 44.0;
  Default_User_Screw(FT_ASSY_USER, &m.benutzer_1);
  Default_User_Screw(FT_SPAX_USER, &m.benutzer_2);
}

void reset(BRAMID_2_DATA& data) {
  set_input_defaults(&data.input);
  data.lasten.clear();
  data.skizze_snidef = 0;
  data.koor_vm = 0;
  // Both members fully visible in the drawings of the joint.
  data.slider_sh = data.slider_mh = 100;
  // What the position does not use holds values that the window can show:
  // it opens the position as stored, and saving it untouched writes the
  // same file.
  BRAMID_2_INPUT& in = data.input;
  unused_mask_fields(in.vm_maske);
  in.tabs_min = in.tabz_min = 8.0;
  in.tabs_delta = in.tabz_delta = 2.0;
  in.tabs_min_l = in.tabz_min_l = 60.0;
  in.tabs_delta_l = in.tabz_delta_l = 20.0;
  // The capacity table runs over its value lists, which the window shows as
  // stored (an equidistant axis would show, and save, values generated from
  // the definition above).
  in.tabs_verteilung = in.tabz_verteilung = 1;
  in.zeilen = in.spalten = 1;
  in.vm_dx = in.vm_dy = 60.0;
  in.r1 = 100.0;
  in.n_r1 = 6;
  in.r2 = 60.0;
  in.n_r2 = 4;
}

// The dowel of the single-fastener modes.
void dowel_12(BRAMID_2_INPUT& in) {
  in.schnittig = 1;
  in.holzart_sh = in.holzart_mh = 0;
  in.guete_sh = in.guete_mh = kC24;
  in.nkl_sh = in.nkl_mh = 1;
  in.kled = 2;  // mittel
  in.t_sh = in.t_mh = 60.0;
  in.b_sh = in.b_mh = 100.0;
  in.alfa_sh = in.alfa_mh = 0.0;
  in.verfahren = 1;  // exact method, EN 1995-1-1 8.2.2
  VM_DATA_MASKE& m = in.vm_maske;
  m.schnittig = 1;
  m.vm_typ = 29;
  m.d = 12.0;
  m.vm_index = 3;  // 12 mm in the list of dowel diameters
  m.l = 120.0;
  m.stahl_guete = kDowelS235;
  m.f_uk = 360.0;
  m.bolzen_index = 3;
  m.einschraubwinkel = 90.0;
}

// One load combination: the rod (side members, left) pulled with N kN, the
// plate (middle member, right) holding it.
KNOTEN_SCHNITTGROESSEN rod_load(const char* name, int kled, double N, double k_mod) {
  KNOTEN_SCHNITTGROESSEN last;
  last.name = QString::fromUtf8(name);
  last.kled = kled;
  NODE_BAR& rod = last.staebe[0];
  rod.vorhanden = 1;
  rod.name = QStringLiteral("Zugstab");
  rod.winkel = 180.0;
  rod.N = N;
  rod.k_mod = k_mod;
  NODE_BAR& plate = last.staebe[3];
  plate.vorhanden = 1;
  plate.name = QStringLiteral("Blech");
  plate.winkel = 0.0;
  plate.N = N;
  plate.k_mod = k_mod;
  last.cal_resultant();
  return last;
}

void demo_connection(BRAMID_2_DATA& data) {
  reset(data);
  BRAMID_2_INPUT& in = data.input;
  in.berechnungsmodus = BERECHNUNG_ANSCHLUSS;
  in.schnittig = 2;
  in.holzart_sh = 0;
  in.guete_sh = kC24;
  in.nkl_sh = 1;
  in.t_sh = 60.0;
  in.b_sh = 200.0;
  in.holzart_mh = 12;
  in.guete_mh = kSteelPlateS235;
  in.nkl_mh = 1;
  in.t_mh = 10.0;
  in.b_mh = 200.0;
  in.alfa_sh = in.alfa_mh = 0.0;
  in.verfahren = 1;
  in.seitig_sh = 1;  // the rod comes from the left and ends right of the node
  in.seitig_mh = 2;  // the plate goes to the right, to the column
  in.l1_sh = 700.0;
  in.l2_sh = 200.0;
  in.l1_mh = 180.0;
  in.l2_mh = 500.0;
  in.anordnung = 0;
  in.zeilen = 3;
  in.spalten = 3;
  in.vm_dx = 84.0;
  in.vm_dy = 48.0;
  VM_DATA_MASKE& m = in.vm_raster;
  m.schnittig = 2;
  m.vm_typ = 29;
  m.d = 12.0;
  m.vm_index = 3;  // 12 mm in the list of dowel diameters
  m.l = 130.0;
  m.stahl_guete = kDowelS235;
  m.f_uk = 360.0;
  m.bolzen_index = 3;
  m.einschraubwinkel = 90.0;
  m.blech_loch = PLATE_HOLE_TIGHT;  // the plate drilled with the side members to the dowel's d
  // The fastener of the resistance modes is the grid's dowel, and the
  // capacity table runs it over the side members' thickness, so that every
  // page of the window shows the position's own values.
  in.vm_maske = m;
  unused_mask_fields(in.vm_maske);
  in.tabs_art = 1;  // columns: the thickness of the side members
  in.tabz_art = 0;  // rows: the dowel diameter
  in.zelle = 1;     // F_v,Rd
  const double thicknesses[4] = {40.0, 60.0, 80.0, 100.0};
  const double diameters[4] = {8.0, 10.0, 12.0, 16.0};
  in.tabs_anzahl = in.tabz_anzahl = 4;
  for (int i = 0; i < 4; ++i) {
    in.tabs_werte_1[i] = thicknesses[i];
    in.tabz_werte_1[i] = diameters[i];
  }
  in.nw_verbindungsmittel = 1;
  in.nw_staebe = 1;
  in.mit_kh = 1;
  in.druck_optionen = 1 << 6;  // view of the connection
  in.ansicht_einzel = 1;       // views of the side members and of the plate
  data.skizze_snidef = 1;
  data.koor_vm = 1;
  data.lasten.append(rod_load("LK 1 ständig", 0, 30.0, 0.6));
  data.lasten.append(rod_load("LK 2 Schnee", 2, 45.0, 0.8));
  data.lasten.append(rod_load("LK 3 Wind", 3, 55.0, 0.9));
}

void demo_resistance(BRAMID_2_DATA& data) {
  reset(data);
  BRAMID_2_INPUT& in = data.input;
  in.berechnungsmodus = BERECHNUNG_EINZEL_VM;
  dowel_12(in);
  // section, spacing sketch, effective numbers with a1 = 84 mm, view
  in.druck_optionen = (1 << 0) | (1 << 1) | (1 << 4) | (1 << 6);
  in.a1_wert = 84.0;
}

void demo_capacity_table(BRAMID_2_DATA& data) {
  reset(data);
  BRAMID_2_INPUT& in = data.input;
  in.berechnungsmodus = BERECHNUNG_TABELLE;
  dowel_12(in);
  in.tabz_art = 0;  // rows: the dowel diameter
  in.tabs_art = 1;  // columns: the thickness of the side member
  in.zelle = 0;     // F_v,Rk
  const double diameters[4] = {8.0, 10.0, 12.0, 16.0};
  const double thicknesses[4] = {40.0, 60.0, 80.0, 100.0};
  in.tabz_anzahl = 4;
  in.tabs_anzahl = 4;
  for (int i = 0; i < 4; ++i) {
    in.tabz_werte_1[i] = diameters[i];
    in.tabs_werte_1[i] = thicknesses[i];
  }
}

bool write_description(const QString& path, int number, const QString& title) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  QTextStream out(&file);
  out.setCodec("UTF-8");
  out << "Demo\n" << number << "\n" << title << "\n";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  load_catalogues();
  struct Demo {
    void (*fill)(BRAMID_2_DATA&);
    const char* title;
  } demos[3] = {{demo_connection, "Anschluss Zugstab an Stütze"},
                {demo_resistance, "Stabdübel 12 mm in C24, einschnittig"},
                {demo_capacity_table, "Tragfähigkeitstabelle Stabdübel in C24"}};
  int failed = 0;
  for (int i = 0; i < 3; ++i) {
    demos[i].fill(bramid_2_data);
    const QString stem = QStringLiteral("Demo_%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    const std::string inp = folder.filePath(stem + QStringLiteral(".inp")).toStdString();
    // Written, read and written again: a position holds what reading gives
    // every file (the print-list bit 2, the design switch), so that opening
    // and saving it in the program changes nothing.
    if (!bramid_2_data.write_input_file(inp.c_str()) || !bramid_2_data.read_input_file(inp.c_str()) ||
        !bramid_2_data.write_input_file(inp.c_str()))
      ++failed;
    if (!write_description(folder.filePath(stem + QStringLiteral(".txt")), i + 1, QString::fromUtf8(demos[i].title)))
      ++failed;
  }
  if (failed) std::fprintf(stderr, "zq_make_demo_positions: %d files not written\n", failed);
  return failed ? 1 : 0;
}
