// One reader of the fastener catalogue (chosen when the target is built:
// ZQ_CATALOGUE is its index in the order of the readers below), with the
// accessors that the dialogs and the design call on what it read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "catalogue.h"
#include "fuzz_support.h"

namespace {

struct Reader {
  const char* file;
  int (*read)(void);
};

const Reader kReaders[] = {
    {"ec5_nagel.dat", Read_ec5_nagel},
    {"ec5_klammer.dat", Read_ec5_klammer},
    {"ec5_schraube.dat", Read_ec5_schraube},
    {"ec5_assy_plus_vg_z.dat", Read_ec5_assy_plus_vg_z},
    {"ec5_assy_plus_vg_s.dat", Read_ec5_assy_plus_vg_s},
    {"ec5_spax_s_vg.dat", Read_ec5_spax_s_vg},
    {"ec5_spax_s_tg.dat", Read_ec5_spax_s_tg},
    {"ec5_spax_t_tg.dat", Read_ec5_spax_t_tg},
    {"ec5_sondernagel.dat", Read_ec5_sondernagel},
    {"ec5_ringduebel_a1.dat", Read_ec5_ringduebel_a1},
    {"ec5_schduebel_c1.dat", Read_ec5_schduebel_c1},
    {"ec5_schduebel_c5.dat", Read_ec5_schduebel_c5},
    {"ec5_schduebel_c10.dat", Read_ec5_schduebel_c10},
    {"ec5_schduebel_B1.dat", Read_ec5_schduebel_B1},
    {"ec5_schduebel_c2.dat", Read_ec5_schduebel_c2},
    {"ec5_schduebel_c11.dat", Read_ec5_schduebel_c11},
    {"ec5_simpson_cna.dat", Read_ec5_simpson_cna},
    {"ec5_simpson_csa.dat", Read_ec5_simpson_csa},
};
static_assert(ZQ_CATALOGUE >= 0 && ZQ_CATALOGUE < sizeof kReaders / sizeof kReaders[0]);

const char* const kFastenerKeys[] = {"d", "d1", "dk", "ds", "fak_lef", "k", "xLE100", "xLE200", "xGT200", "x"};
const char* const kConnectorKeys[] = {"dc", "hc", "he", "t",  "r",  "t1", "a1",     "a2",     "d1", "d2",
                                      "d3", "d4", "d5", "h1", "h2", "h3", "db_min", "db_max", "F",  "x"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zqfuzz::setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zqfuzz::begin_input();
  const Reader& reader = kReaders[ZQ_CATALOGUE];
  zqfuzz::write_file(zqfuzz::work() + "/private/" + reader.file, data, size);
  Reset_Fastener_Catalogues();
  reader.read();
  Init_Dowel_Bolt_Diameters();
  volatile double sink = 0.0;
  for (int type = -2; type <= 46; ++type) {
    const int rows = Fastener_Catalogue_Count(type);
    for (int row = -1; row <= rows; ++row) {
      sink = sink + Fastener_Diameter(type, row);
      const int lengths = Fastener_Length_Count(type, row);
      for (int j = -1; j <= lengths && j <= 61; ++j)
        sink = sink + Fastener_Length(type, row, j) + Fastener_Length_Ef(type, row, j);
      for (const char* key : kFastenerKeys) sink = sink + Fastener_Value(type, row, key);
      for (const char* key : kConnectorKeys) sink = sink + Connector_Value(type, row, key);
      if (row >= 0 && row < rows) {
        const double d = Fastener_Diameter(type, row);
        sink = sink + Fastener_Row_By_Diameter(type, d) + Fastener_Length_Index(type, row, 100.0);
      }
    }
    int count = 0;
    Diameter_Pick_List_1(type, 0, &count);
    Diameter_Pick_List_2(type, 0, &count);
  }
  (void)sink;
  return 0;
}
