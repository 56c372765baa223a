// The design tests' one fixture of the connector catalogues. Kept apart from
// design_records.h, which the design benchmark includes as well: the
// benchmark has no build paths of the tests.
#pragma once

#include <string>

#include "build_paths.h"
#include "catalogue.h"
#include "reduvorore.h"

// The connector catalogues of the shipped data folder (A1, C1, C5, C10, B1,
// C2, C11), read for the lifetime of the object and emptied after it; `ok`
// when every one was read.
class ConnectorCatalogues {
 public:
  ConnectorCatalogues() {
    Reset_Fastener_Catalogues();
    Set_CurOb_Privat_Datapath((std::string(ZQ_DIST_DIR) + "/zq-bramid/data/").c_str());
    ok = Read_ec5_ringduebel_a1() == 1 && Read_ec5_schduebel_c1() == 1 && Read_ec5_schduebel_c5() == 1 &&
         Read_ec5_schduebel_c10() == 1 && Read_ec5_schduebel_B1() == 1 && Read_ec5_schduebel_c2() == 1 &&
         Read_ec5_schduebel_c11() == 1;
  }
  ~ConnectorCatalogues() { Reset_Fastener_Catalogues(); }
  ConnectorCatalogues(const ConnectorCatalogues&) = delete;
  ConnectorCatalogues& operator=(const ConnectorCatalogues&) = delete;
  bool ok = false;
};
