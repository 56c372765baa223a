// Fasteners the members rule out (as the fastener tree greys them), through
// the list zq-printlist writes: every ring and shear-plate connector and the
// approved nails between every pair of member kinds, in the resistance of
// one fastener and in a connection whose member was changed after its
// fastener was chosen. Where the tree greys the fastener the list and
// standard error name it with its reason, the exit code is 5 and nothing says
// "erfüllt"; where it offers it the list is that of the design.
#include "build_paths.h"
#include "catalogue.h"
#include "codepage.h"
#include "fastener_types.h"
#include "print_fixture.h"
#include "vm_driver.h"
#include "vm_member_rule.h"

namespace printtest {
namespace {

struct KIND {
  const char* name;
  int kind, grade;
  double t;
};
// C24 60 mm, OSB/3 22 mm, steel S235 8 mm, aluminium 6061 T6 8 mm.
constexpr KIND kKinds[] = {{"Holz", MAT_SOFTWOOD, 5, 60.0},
                           {"Platte", MAT_OSB, 1, 22.0},
                           {"Stahl", MAT_STEEL_PLATE, 0, 8.0},
                           {"Aluminium", MAT_ALU_PLATE, 37, 8.0}};
constexpr int kTypes[] = {FT_RING_A1,  FT_PLATE_C1,  FT_PLATE_C5,    FT_PLATE_C10,  FT_PLATE_B1,
                          FT_PLATE_C2, FT_PLATE_C11, FT_SIMPSON_CNA, FT_SIMPSON_CSA};
constexpr int kBolt12 = 3;  // Bolt_Diameters[3] = 12 mm

// The mask of a type: a connector of catalogue row 0 on an M12 bolt FK 4.6,
// an approved nail of the first row and length of its catalogue.
void choose(VM_DATA_MASKE* m, int type) {
  m->vm_typ = type;
  m->vm_index = 0;
  m->l_index = 0;
  m->bolzen_index = kBolt12;
  if (Is_Connector(type)) {
    m->d = Fastener_Catalogue_Count(type) > 0 ? Connector_Value(type, 0, "dc") : 65.0;
    m->l = 0.0;
    m->stahl_guete = 23;  // FK 4.6, of the connector bolts' list
  } else {
    // The row's values, which the window designs.
    const FASTENER_CATALOGUE& c = type == FT_SIMPSON_CNA ? Catalogue_ec5_simpson_cna : Catalogue_ec5_simpson_csa;
    m->d = c.rows[0].d;
    m->l = c.rows[0].l[0];
    m->lef = c.rows[0].l_ef[0];
    m->dk = c.rows[0].dk;
    m->f_uk = 600.0;
  }
}

void members(BRAMID_2_INPUT& in, const KIND& side, const KIND& middle) {
  in.holzart_sh = side.kind;
  in.guete_sh = side.grade;
  in.t_sh = side.t;
  in.holzart_mh = middle.kind;
  in.guete_mh = middle.grade;
  in.t_mh = middle.t;
}

class MemberRuleList : public PrintTest, public ::testing::WithParamInterface<int> {};

// Mode 0 (Demo_02: one shear plane), one type a case, the 16 pairs of
// members: the design in the process and the list of zq-printlist.
TEST_P(MemberRuleList, TheResistanceOfOneFastenerBetweenEveryPairOfMembers) {
  const int type = GetParam();
  for (const KIND& side : kKinds) {
    for (const KIND& middle : kKinds) {
      Read(std::string(ZQ_DEMO_DIR) + "/Demo_02.inp");
      members(in(), side, middle);
      choose(&in().vm_maske, type);
      const std::string name = std::string("T") + std::to_string(type) + "_" + side.name + "_" + middle.name;
      Erg_Verbindungsmittel erg{};
      const int code = data().cal_nachweise(&erg, &in().vm_maske);
      std::string list, said;
      const int exit_code = Printlist_Named(name, &list, &said);
      const char* ruled_out = Fastener_Member_Text(type, side.kind, middle.kind, "keine Bemessung möglich"_dos);
      if (ruled_out != nullptr) {
        const std::string message = cp437::to_utf8(ruled_out);
        EXPECT_EQ(code, Fastener_Member_Code(type, side.kind, middle.kind)) << name;
        EXPECT_EQ(exit_code, 5) << name << ": " << said;
        EXPECT_NE(list.find(message), std::string::npos) << name;
        EXPECT_NE(said.find("nicht bemessen: " + message), std::string::npos) << name << ": " << said;
        EXPECT_EQ(list.find("erfüllt"), std::string::npos) << name;
        EXPECT_EQ(list.find("Mindestabstände"), std::string::npos) << name;  // no result in its place
      } else {
        // Offered: what the design gives, refused only by its other rules
        // (steel to steel, an empty catalogue, a thickness), never by the
        // members' rule.
        EXPECT_NE(code, 176) << name;
        EXPECT_NE(code, 174) << name;
        EXPECT_EQ(exit_code, code == 0 ? 0 : 5) << name << ": " << said;
        EXPECT_EQ(said.find("Werkstoffe"), std::string::npos) << name << ": " << said;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryConnectorAndApprovedNail, MemberRuleList, ::testing::ValuesIn(kTypes));

// Mode 1 (Demo_03): the capacity table of a C2 between two timber members
// holds no capacity; the refusal stands below it, exit 5.
TEST_F(MemberRuleList, ACapacityTableOfAFastenerTheMembersRuleOutHasNoCells) {
  Read(std::string(ZQ_DEMO_DIR) + "/Demo_03.inp");
  members(in(), kKinds[0], kKinds[0]);
  choose(&in().vm_maske, FT_PLATE_C2);
  std::string list, said;
  EXPECT_EQ(Printlist_Named("Table_C2", &list, &said), 5) << said;
  const std::string message =
      "Scheibendübel C2 verbindet ein Stahl- oder Aluminiumblech mit Holz: keine Bemessung möglich, da weder das "
      "Seitenholz noch das Mittenholz ein Blech ist.";
  const std::size_t note = list.find("Negative Ergebniswerte bedeuten einen Fehler bei der Berechnung");
  ASSERT_NE(note, std::string::npos);
  EXPECT_NE(list.find(message, note), std::string::npos);
  EXPECT_NE(said.find("nicht bemessen: " + message), std::string::npos) << said;
}

class MemberChanged : public MemberRuleList {};

// Mode 2, the fault as found: a C2 chosen beside a steel middle plate, then
// the middle member changed to C24 without opening the fastener dialog. The
// connection is not designed; the list names the grid's fastener and the
// reason, exit 5. With the plate back the same position is designed.
TEST_F(MemberChanged, AConnectionWhoseMemberNoLongerTakesItsFastenerIsNotDesigned) {
  Read(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp");
  ASSERT_TRUE(Is_Metal_Plate(in().holzart_mh));
  ASSERT_LE(in().anordnung, 2);  // a grid
  choose(&in().vm_raster, FT_PLATE_C2);
  std::string list, said;
  Printlist_Named("C2_Plate", &list, &said);
  EXPECT_EQ(said.find("Werkstoffe"), std::string::npos) << said;
  EXPECT_EQ(list.find("keine Bemessung möglich, da"), std::string::npos);
  in().holzart_mh = MAT_SOFTWOOD;
  in().guete_mh = 5;
  in().t_mh = 60.0;
  const std::string message =
      "Raster: Scheibendübel C2 verbindet ein Stahl- oder Aluminiumblech mit Holz: keine Bemessung möglich, da "
      "weder das Seitenholz noch das Mittenholz ein Blech ist.";
  EXPECT_EQ(data().fastener_member_refusal().toStdString(), message);
  EXPECT_EQ(Printlist_Named("C2_Timber", &list, &said), 5) << said;
  EXPECT_NE(list.find(message), std::string::npos);
  EXPECT_NE(list.find("Diese Druckliste enthält keinen Nachweis: ein Verbindungsmittel ist für die Werkstoffe seiner "
                      "Bauteile nicht gemacht."),
            std::string::npos);
  EXPECT_EQ(list.find("erfüllt"), std::string::npos);
  EXPECT_EQ(list.find("Maximale Ausnutzung"), std::string::npos);
  EXPECT_NE(said.find("nicht bemessen: " + message), std::string::npos) << said;
  // The window's check refuses it as well and computes nothing.
  EXPECT_EQ(data().check_nachweise(0), 1);
  // Every connector and the approved nails beside every pair of members
  // they are not made for: the check refuses them, naming the grid's
  // fastener; the list of the first such pair of each type through
  // zq-printlist.
  for (int type : kTypes) {
    bool listed = false;
    for (const KIND& side : kKinds) {
      for (const KIND& middle : kKinds) {
        const char* ruled_out = Fastener_Member_Text(type, side.kind, middle.kind, "keine Bemessung möglich"_dos);
        if (ruled_out == nullptr) continue;
        const std::string text = "Raster: " + cp437::to_utf8(ruled_out);
        Read(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp");
        choose(&in().vm_raster, type);
        members(in(), side, middle);
        const std::string name = std::string("G") + std::to_string(type) + "_" + side.name + "_" + middle.name;
        EXPECT_EQ(data().fastener_member_refusal().toStdString(), text) << name;
        EXPECT_EQ(data().check_nachweise(0), 1) << name;
        if (listed) continue;
        listed = true;
        EXPECT_EQ(Printlist_Named(name, &list, &said), 5) << name << ": " << said;
        EXPECT_NE(said.find("nicht bemessen: " + text), std::string::npos) << name << ": " << said;
        EXPECT_EQ(list.find("erfüllt"), std::string::npos) << name;
      }
    }
  }
}

}  // namespace
}  // namespace printtest
