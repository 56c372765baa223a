// The members' rule of the fastener tree in the design: every ring and
// shear-plate connector and the approved nails between every pair of member
// kinds. Where the rule rules a fastener out (as the tree greys it) the
// design refuses it with its code and a text that names the fastener and the
// reason; where it offers it, the design gives what it gave before the rule
// was moved into it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "annex_guard.h"
#include "codepage.h"
#include "connector_catalogues.h"
#include "holzgueten.h"
#include "member_rule_cases.h"
#include "vm_checks.h"
#include "vm_driver.h"
#include "vm_member_rule.h"
#include "vm_messages.h"

namespace {

using namespace member_rule;

// The design of each case before the rule was moved into the design (the
// same records, the shipped catalogues, national rules): code, F_Rk and
// F_Rd in N as the library gave them, to the last digit. A case the rule
// allows must give exactly these; before, the library designed some that
// the tree greys (C2 between two timber members 13810.6 N, Simpson CSA
// between two panels 1114.6 N). Since then, C2 and C11 with an aluminium
// middle plate in two shear planes take for their bolt's shear plane half
// the hole's bearing (the hole bears both): 786.0 N less each (C2 16392.8 N
// before). And the design value of that bolt is min(k_mod F_v,Rk,timber /
// gamma_M; F_b,Rk / (2 gamma_M2)), the metal's bearing without k_mod: M12
// (f_u 600, hole 13 mm) in C24 60 mm, mode g of eq. (8.11) f_h t d
// [sqrt(2 + 4 M_y / (f_h d t²)) - 1] = 10028.827 N (f_h = 0.082 · 0.87 ·
// 350 = 24.969, M_y = 0.3 · 600 · 12^2.6 = 115118.13), F_b,Rk = 1.66 · 0.4 ·
// 290 · 12 · 8 = 18485.76 N: min(0.8 · 10028.827 / 1.3; 18485.76 / 2.5) =
// 6171.586 N for 0.8 · 9242.88 / 1.25 = 5915.443 N before, F_Rd +256.143 N
// each (C2 9831.727 N before, C11 11354.726 N).
struct BEFORE {
  int type;
  const char* side;
  const char* middle;
  int n;
  int code;
  double F_Rk, F_Rd;
};
const BEFORE kBefore[] = {
    {25, "Holz", "Holz", 1, 0, 14673.309101903364, 9029.7286780943778},
    {25, "Holz", "Holz", 2, 0, 14673.309101903364, 9029.7286780943778},
    {25, "Holz", "Platte", 1, 0, 5380.2133373645665, 3097.0638424876629},
    {25, "Holz", "Platte", 2, 0, 5380.2133373645665, 3097.0638424876629},
    {25, "Holz", "Stahl", 1, 174, 0, 0},
    {25, "Holz", "Stahl", 2, 174, 0, 0},
    {25, "Holz", "Aluminium", 1, 174, 0, 0},
    {25, "Holz", "Aluminium", 2, 174, 0, 0},
    {25, "Platte", "Holz", 1, 0, 8967.022228940943, 5161.7730708127701},
    {25, "Platte", "Holz", 2, 0, 8967.022228940943, 5161.7730708127701},
    {25, "Platte", "Platte", 1, 0, 8454.6209587157464, 4552.4882085392474},
    {25, "Platte", "Platte", 2, 0, 8454.6209587157464, 4552.4882085392474},
    {25, "Platte", "Stahl", 1, 174, 0, 0},
    {25, "Platte", "Stahl", 2, 174, 0, 0},
    {25, "Platte", "Aluminium", 1, 174, 0, 0},
    {25, "Platte", "Aluminium", 2, 174, 0, 0},
    {25, "Stahl", "Holz", 1, 174, 0, 0},
    {25, "Stahl", "Holz", 2, 174, 0, 0},
    {25, "Stahl", "Platte", 1, 174, 0, 0},
    {25, "Stahl", "Platte", 2, 174, 0, 0},
    {25, "Stahl", "Stahl", 1, 12, 0, 0},
    {25, "Stahl", "Stahl", 2, 12, 0, 0},
    {25, "Stahl", "Aluminium", 1, 12, 0, 0},
    {25, "Stahl", "Aluminium", 2, 12, 0, 0},
    {25, "Aluminium", "Holz", 1, 174, 0, 0},
    {25, "Aluminium", "Holz", 2, 174, 0, 0},
    {25, "Aluminium", "Platte", 1, 174, 0, 0},
    {25, "Aluminium", "Platte", 2, 174, 0, 0},
    {25, "Aluminium", "Stahl", 1, 12, 0, 0},
    {25, "Aluminium", "Stahl", 2, 12, 0, 0},
    {25, "Aluminium", "Aluminium", 1, 12, 0, 0},
    {25, "Aluminium", "Aluminium", 2, 12, 0, 0},
    {26, "Holz", "Holz", 1, 0, 13810.559906682473, 8498.8060964199831},
    {26, "Holz", "Holz", 2, 0, 14531.049140248831, 8942.1840863069738},
    {26, "Holz", "Platte", 1, 0, 9923.3537667318324, 5712.2753727481795},
    {26, "Holz", "Platte", 2, 26, 0, 0},
    {26, "Holz", "Stahl", 1, 174, 0, 0},
    {26, "Holz", "Stahl", 2, 174, 0, 0},
    {26, "Holz", "Aluminium", 1, 174, 0, 0},
    {26, "Holz", "Aluminium", 2, 174, 0, 0},
    {26, "Platte", "Holz", 1, 0, 11090.079955689635, 6383.8891670953453},
    {26, "Platte", "Holz", 2, 0, 11090.079955689635, 6383.8891670953453},
    {26, "Platte", "Platte", 1, 0, 9177.6496039844969, 4941.8113252224211},
    {26, "Platte", "Platte", 2, 26, 0, 0},
    {26, "Platte", "Stahl", 1, 174, 0, 0},
    {26, "Platte", "Stahl", 2, 174, 0, 0},
    {26, "Platte", "Aluminium", 1, 174, 0, 0},
    {26, "Platte", "Aluminium", 2, 174, 0, 0},
    {26, "Stahl", "Holz", 1, 174, 0, 0},
    {26, "Stahl", "Holz", 2, 174, 0, 0},
    {26, "Stahl", "Platte", 1, 174, 0, 0},
    {26, "Stahl", "Platte", 2, 174, 0, 0},
    {26, "Stahl", "Stahl", 1, 12, 0, 0},
    {26, "Stahl", "Stahl", 2, 12, 0, 0},
    {26, "Stahl", "Aluminium", 1, 12, 0, 0},
    {26, "Stahl", "Aluminium", 2, 12, 0, 0},
    {26, "Aluminium", "Holz", 1, 174, 0, 0},
    {26, "Aluminium", "Holz", 2, 174, 0, 0},
    {26, "Aluminium", "Platte", 1, 174, 0, 0},
    {26, "Aluminium", "Platte", 2, 174, 0, 0},
    {26, "Aluminium", "Stahl", 1, 12, 0, 0},
    {26, "Aluminium", "Stahl", 2, 12, 0, 0},
    {26, "Aluminium", "Aluminium", 1, 12, 0, 0},
    {26, "Aluminium", "Aluminium", 2, 12, 0, 0},
    {27, "Holz", "Holz", 1, 0, 25446.598876003547, 15659.445462156027},
    {27, "Holz", "Holz", 2, 0, 26167.088109569904, 16102.823452043016},
    {27, "Holz", "Platte", 1, 0, 16105.764079393768, 9271.1155595849377},
    {27, "Holz", "Platte", 2, 26, 0, 0},
    {27, "Holz", "Stahl", 1, 174, 0, 0},
    {27, "Holz", "Stahl", 2, 174, 0, 0},
    {27, "Holz", "Aluminium", 1, 174, 0, 0},
    {27, "Holz", "Aluminium", 2, 174, 0, 0},
    {27, "Platte", "Holz", 1, 0, 21756.449010900618, 12523.873561785676},
    {27, "Platte", "Holz", 2, 0, 21756.449010900618, 12523.873561785676},
    {27, "Platte", "Platte", 1, 0, 18451.265072977403, 9935.2965777570607},
    {27, "Platte", "Platte", 2, 26, 0, 0},
    {27, "Platte", "Stahl", 1, 174, 0, 0},
    {27, "Platte", "Stahl", 2, 174, 0, 0},
    {27, "Platte", "Aluminium", 1, 174, 0, 0},
    {27, "Platte", "Aluminium", 2, 174, 0, 0},
    {27, "Stahl", "Holz", 1, 174, 0, 0},
    {27, "Stahl", "Holz", 2, 174, 0, 0},
    {27, "Stahl", "Platte", 1, 174, 0, 0},
    {27, "Stahl", "Platte", 2, 174, 0, 0},
    {27, "Stahl", "Stahl", 1, 12, 0, 0},
    {27, "Stahl", "Stahl", 2, 12, 0, 0},
    {27, "Stahl", "Aluminium", 1, 12, 0, 0},
    {27, "Stahl", "Aluminium", 2, 12, 0, 0},
    {27, "Aluminium", "Holz", 1, 174, 0, 0},
    {27, "Aluminium", "Holz", 2, 174, 0, 0},
    {27, "Aluminium", "Platte", 1, 174, 0, 0},
    {27, "Aluminium", "Platte", 2, 174, 0, 0},
    {27, "Aluminium", "Stahl", 1, 12, 0, 0},
    {27, "Aluminium", "Stahl", 2, 12, 0, 0},
    {27, "Aluminium", "Aluminium", 1, 12, 0, 0},
    {27, "Aluminium", "Aluminium", 2, 12, 0, 0},
    {28, "Holz", "Holz", 1, 0, 16285.43364083539, 10021.805317437163},
    {28, "Holz", "Holz", 2, 0, 17005.922874401749, 10465.183307324152},
    {28, "Holz", "Platte", 1, 25, 0, 0},
    {28, "Holz", "Platte", 2, 26, 0, 0},
    {28, "Holz", "Stahl", 1, 174, 0, 0},
    {28, "Holz", "Stahl", 2, 174, 0, 0},
    {28, "Holz", "Aluminium", 1, 174, 0, 0},
    {28, "Holz", "Aluminium", 2, 174, 0, 0},
    {28, "Platte", "Holz", 1, 25, 0, 0},
    {28, "Platte", "Holz", 2, 25, 0, 0},
    {28, "Platte", "Platte", 1, 25, 0, 0},
    {28, "Platte", "Platte", 2, 25, 0, 0},
    {28, "Platte", "Stahl", 1, 174, 0, 0},
    {28, "Platte", "Stahl", 2, 174, 0, 0},
    {28, "Platte", "Aluminium", 1, 174, 0, 0},
    {28, "Platte", "Aluminium", 2, 174, 0, 0},
    {28, "Stahl", "Holz", 1, 174, 0, 0},
    {28, "Stahl", "Holz", 2, 174, 0, 0},
    {28, "Stahl", "Platte", 1, 174, 0, 0},
    {28, "Stahl", "Platte", 2, 174, 0, 0},
    {28, "Stahl", "Stahl", 1, 12, 0, 0},
    {28, "Stahl", "Stahl", 2, 12, 0, 0},
    {28, "Stahl", "Aluminium", 1, 12, 0, 0},
    {28, "Stahl", "Aluminium", 2, 12, 0, 0},
    {28, "Aluminium", "Holz", 1, 174, 0, 0},
    {28, "Aluminium", "Holz", 2, 174, 0, 0},
    {28, "Aluminium", "Platte", 1, 174, 0, 0},
    {28, "Aluminium", "Platte", 2, 174, 0, 0},
    {28, "Aluminium", "Stahl", 1, 12, 0, 0},
    {28, "Aluminium", "Stahl", 2, 12, 0, 0},
    {28, "Aluminium", "Aluminium", 1, 12, 0, 0},
    {28, "Aluminium", "Aluminium", 2, 12, 0, 0},
    {31, "Holz", "Holz", 1, 170, 0, 0},
    {31, "Holz", "Holz", 2, 170, 0, 0},
    {31, "Holz", "Platte", 1, 170, 0, 0},
    {31, "Holz", "Platte", 2, 170, 0, 0},
    {31, "Holz", "Stahl", 1, 170, 0, 0},
    {31, "Holz", "Stahl", 2, 170, 0, 0},
    {31, "Holz", "Aluminium", 1, 170, 0, 0},
    {31, "Holz", "Aluminium", 2, 170, 0, 0},
    {31, "Platte", "Holz", 1, 170, 0, 0},
    {31, "Platte", "Holz", 2, 170, 0, 0},
    {31, "Platte", "Platte", 1, 170, 0, 0},
    {31, "Platte", "Platte", 2, 170, 0, 0},
    {31, "Platte", "Stahl", 1, 170, 0, 0},
    {31, "Platte", "Stahl", 2, 170, 0, 0},
    {31, "Platte", "Aluminium", 1, 170, 0, 0},
    {31, "Platte", "Aluminium", 2, 170, 0, 0},
    {31, "Stahl", "Holz", 1, 170, 0, 0},
    {31, "Stahl", "Holz", 2, 170, 0, 0},
    {31, "Stahl", "Platte", 1, 170, 0, 0},
    {31, "Stahl", "Platte", 2, 170, 0, 0},
    {31, "Stahl", "Stahl", 1, 12, 0, 0},
    {31, "Stahl", "Stahl", 2, 12, 0, 0},
    {31, "Stahl", "Aluminium", 1, 12, 0, 0},
    {31, "Stahl", "Aluminium", 2, 12, 0, 0},
    {31, "Aluminium", "Holz", 1, 170, 0, 0},
    {31, "Aluminium", "Holz", 2, 170, 0, 0},
    {31, "Aluminium", "Platte", 1, 170, 0, 0},
    {31, "Aluminium", "Platte", 2, 170, 0, 0},
    {31, "Aluminium", "Stahl", 1, 12, 0, 0},
    {31, "Aluminium", "Stahl", 2, 12, 0, 0},
    {31, "Aluminium", "Aluminium", 1, 12, 0, 0},
    {31, "Aluminium", "Aluminium", 2, 12, 0, 0},
    {32, "Holz", "Holz", 1, 0, 13810.559906682473, 8498.8060964199831},
    {32, "Holz", "Holz", 2, 0, 14531.049140248831, 8942.1840863069738},
    {32, "Holz", "Platte", 1, 0, 10256.704106434063, 5904.1650282759419},
    {32, "Holz", "Platte", 2, 0, 7628.4796009837528, 4391.254930596182},
    {32, "Holz", "Stahl", 1, 0, 14500.951293525428, 8923.662334477187},
    {32, "Holz", "Stahl", 2, 0, 16392.787819218422, 10087.869427211339},
    {32, "Holz", "Aluminium", 1, 0, 13555.033030678929, 8341.558788110111},
    {32, "Holz", "Aluminium", 2, 0, 15606.841030678926, 10087.869427211339},
    {32, "Platte", "Holz", 1, 0, 11090.079955689635, 6383.8891670953453},
    {32, "Platte", "Holz", 2, 0, 11090.079955689635, 6383.8891670953453},
    {32, "Platte", "Platte", 1, 0, 9677.6751135378436, 5211.0558303665312},
    {32, "Platte", "Platte", 2, 0, 10128.607148750474, 5453.8653877887173},
    {32, "Platte", "Stahl", 1, 0, 10654.252049840537, 5736.9049499141347},
    {32, "Platte", "Stahl", 2, 0, 12756.831654200785, 6869.0631984158063},
    {32, "Platte", "Aluminium", 1, 0, 9602.9622476604127, 5170.8258256632989},
    {32, "Platte", "Aluminium", 2, 0, 12756.831654200785, 6869.0631984158063},
    {32, "Stahl", "Holz", 1, 0, 14500.951293525428, 8923.662334477187},
    {32, "Stahl", "Holz", 2, 0, 15352.801030678929, 9447.8775573408784},
    {32, "Stahl", "Platte", 1, 0, 10654.252049840537, 5736.9049499141347},
    {32, "Stahl", "Platte", 2, 0, 10128.607148750474, 5453.8653877887173},
    {32, "Stahl", "Stahl", 1, 12, 0, 0},
    {32, "Stahl", "Stahl", 2, 12, 0, 0},
    {32, "Stahl", "Aluminium", 1, 12, 0, 0},
    {32, "Stahl", "Aluminium", 2, 12, 0, 0},
    {32, "Aluminium", "Holz", 1, 0, 13555.033030678929, 8341.558788110111},
    {32, "Aluminium", "Holz", 2, 0, 15352.801030678929, 9447.8775573408784},
    {32, "Aluminium", "Platte", 1, 0, 9602.9622476604127, 5170.8258256632989},
    {32, "Aluminium", "Platte", 2, 0, 10128.607148750474, 5453.8653877887173},
    {32, "Aluminium", "Stahl", 1, 12, 0, 0},
    {32, "Aluminium", "Stahl", 2, 12, 0, 0},
    {32, "Aluminium", "Aluminium", 1, 12, 0, 0},
    {32, "Aluminium", "Aluminium", 2, 12, 0, 0},
    {33, "Holz", "Holz", 1, 0, 16285.43364083539, 10021.805317437163},
    {33, "Holz", "Holz", 2, 0, 17005.922874401749, 10465.183307324152},
    {33, "Holz", "Platte", 1, 25, 0, 0},
    {33, "Holz", "Platte", 2, 26, 0, 0},
    {33, "Holz", "Stahl", 1, 0, 16975.825027678344, 10446.661555494364},
    {33, "Holz", "Stahl", 2, 0, 18867.661553371341, 11610.868648228516},
    {33, "Holz", "Aluminium", 1, 0, 16029.906764831845, 9864.5580091272896},
    {33, "Holz", "Aluminium", 2, 0, 18081.714764831842, 11610.868648228516},
    {33, "Platte", "Holz", 1, 25, 0, 0},
    {33, "Platte", "Holz", 2, 25, 0, 0},
    {33, "Platte", "Platte", 1, 25, 0, 0},
    {33, "Platte", "Platte", 2, 25, 0, 0},
    {33, "Platte", "Stahl", 1, 25, 0, 0},
    {33, "Platte", "Stahl", 2, 25, 0, 0},
    {33, "Platte", "Aluminium", 1, 25, 0, 0},
    {33, "Platte", "Aluminium", 2, 25, 0, 0},
    {33, "Stahl", "Holz", 1, 0, 16975.825027678344, 10446.661555494364},
    {33, "Stahl", "Holz", 2, 0, 17827.674764831845, 10970.876778358059},
    {33, "Stahl", "Platte", 1, 25, 0, 0},
    {33, "Stahl", "Platte", 2, 26, 0, 0},
    {33, "Stahl", "Stahl", 1, 12, 0, 0},
    {33, "Stahl", "Stahl", 2, 12, 0, 0},
    {33, "Stahl", "Aluminium", 1, 12, 0, 0},
    {33, "Stahl", "Aluminium", 2, 12, 0, 0},
    {33, "Aluminium", "Holz", 1, 0, 16029.906764831845, 9864.5580091272896},
    {33, "Aluminium", "Holz", 2, 0, 17827.674764831845, 10970.876778358059},
    {33, "Aluminium", "Platte", 1, 25, 0, 0},
    {33, "Aluminium", "Platte", 2, 26, 0, 0},
    {33, "Aluminium", "Stahl", 1, 12, 0, 0},
    {33, "Aluminium", "Stahl", 2, 12, 0, 0},
    {33, "Aluminium", "Aluminium", 1, 12, 0, 0},
    {33, "Aluminium", "Aluminium", 2, 12, 0, 0},
    {45, "Holz", "Holz", 1, 6, 0, 0},
    {45, "Holz", "Holz", 2, 7, 0, 0},
    {45, "Holz", "Platte", 1, 6, 0, 0},
    {45, "Holz", "Platte", 2, 7, 0, 0},
    {45, "Holz", "Stahl", 1, 6, 0, 0},
    {45, "Holz", "Stahl", 2, 7, 0, 0},
    {45, "Holz", "Aluminium", 1, 6, 0, 0},
    {45, "Holz", "Aluminium", 2, 7, 0, 0},
    {45, "Platte", "Holz", 1, 0, 1173.1171640398343, 675.29269267399127},
    {45, "Platte", "Holz", 2, 7, 0, 0},
    {45, "Platte", "Platte", 1, 0, 1222.9835559204339, 658.52960703407973},
    {45, "Platte", "Platte", 2, 0, 1118.7547284602183, 602.40639224780978},
    {45, "Platte", "Stahl", 1, 8, 0, 0},
    {45, "Platte", "Stahl", 2, 0, 1628.6067240816003, 876.94208219778477},
    {45, "Platte", "Aluminium", 1, 8, 0, 0},
    {45, "Platte", "Aluminium", 2, 0, 1628.6067240816003, 876.94208219778477},
    {45, "Stahl", "Holz", 1, 0, 1628.1860243579633, 1001.9606303741314},
    {45, "Stahl", "Holz", 2, 7, 0, 0},
    {45, "Stahl", "Platte", 1, 0, 1628.6067240816003, 876.94208219778477},
    {45, "Stahl", "Platte", 2, 8, 0, 0},
    {45, "Stahl", "Stahl", 1, 12, 0, 0},
    {45, "Stahl", "Stahl", 2, 12, 0, 0},
    {45, "Stahl", "Aluminium", 1, 12, 0, 0},
    {45, "Stahl", "Aluminium", 2, 12, 0, 0},
    {45, "Aluminium", "Holz", 1, 0, 1628.1860243579633, 1001.9606303741314},
    {45, "Aluminium", "Holz", 2, 7, 0, 0},
    {45, "Aluminium", "Platte", 1, 0, 1628.6067240816003, 876.94208219778477},
    {45, "Aluminium", "Platte", 2, 8, 0, 0},
    {45, "Aluminium", "Stahl", 1, 12, 0, 0},
    {45, "Aluminium", "Stahl", 2, 12, 0, 0},
    {45, "Aluminium", "Aluminium", 1, 12, 0, 0},
    {45, "Aluminium", "Aluminium", 2, 12, 0, 0},
    {46, "Holz", "Holz", 1, 6, 0, 0},
    {46, "Holz", "Holz", 2, 7, 0, 0},
    {46, "Holz", "Platte", 1, 6, 0, 0},
    {46, "Holz", "Platte", 2, 7, 0, 0},
    {46, "Holz", "Stahl", 1, 6, 0, 0},
    {46, "Holz", "Stahl", 2, 7, 0, 0},
    {46, "Holz", "Aluminium", 1, 6, 0, 0},
    {46, "Holz", "Aluminium", 2, 7, 0, 0},
    {46, "Platte", "Holz", 1, 0, 946.79624437805853, 545.01340946876746},
    {46, "Platte", "Holz", 2, 7, 0, 0},
    {46, "Platte", "Platte", 1, 0, 1114.637554897464, 600.189452637096},
    {46, "Platte", "Platte", 2, 0, 947.57400165671459, 510.23215473823086},
    {46, "Platte", "Stahl", 1, 8, 0, 0},
    {46, "Platte", "Stahl", 2, 0, 1442.2167335491122, 776.57824114182949},
    {46, "Platte", "Aluminium", 1, 8, 0, 0},
    {46, "Platte", "Aluminium", 2, 0, 1442.2167335491122, 776.57824114182949},
    {46, "Stahl", "Holz", 1, 0, 1184.196582819302, 728.73635865803192},
    {46, "Stahl", "Holz", 2, 7, 0, 0},
    {46, "Stahl", "Platte", 1, 0, 1442.2167335491122, 776.57824114182949},
    {46, "Stahl", "Platte", 2, 8, 0, 0},
    {46, "Stahl", "Stahl", 1, 12, 0, 0},
    {46, "Stahl", "Stahl", 2, 12, 0, 0},
    {46, "Stahl", "Aluminium", 1, 12, 0, 0},
    {46, "Stahl", "Aluminium", 2, 12, 0, 0},
    {46, "Aluminium", "Holz", 1, 0, 1184.196582819302, 728.73635865803192},
    {46, "Aluminium", "Holz", 2, 7, 0, 0},
    {46, "Aluminium", "Platte", 1, 0, 1442.2167335491122, 776.57824114182949},
    {46, "Aluminium", "Platte", 2, 8, 0, 0},
    {46, "Aluminium", "Stahl", 1, 12, 0, 0},
    {46, "Aluminium", "Stahl", 2, 12, 0, 0},
    {46, "Aluminium", "Aluminium", 1, 12, 0, 0},
    {46, "Aluminium", "Aluminium", 2, 12, 0, 0},
};

bool metal(int kind) { return kind == 12 || kind == 16; }
bool timber(int kind) { return kind == 0; }  // of the kinds of the table: C24

// The rule of the fastener tree, written out as the tree states it: the
// group "Ring-/Scheibendübel" only where each member is timber or a metal
// plate; B1, C2, C11 only beside a metal plate; A1, C1, C5, C10 only
// between timber; Simpson CNA and CSA only through a metal side plate into a
// member that is no plate.
bool tree_greys(int type, int side, int middle) {
  const bool connector = (type >= 25 && type <= 28) || (type >= 31 && type <= 33);
  if (connector && !((timber(side) || metal(side)) && (timber(middle) || metal(middle)))) return true;
  if ((type == 31 || type == 32 || type == 33) && !metal(side) && !metal(middle)) return true;
  if (type >= 25 && type <= 28 && (metal(side) || metal(middle))) return true;
  if ((type == 45 || type == 46) && !(metal(side) && !metal(middle))) return true;
  return false;
}

const MEMBER_KIND& kind_named(const char* name) {
  for (const MEMBER_KIND& k : kKinds)
    if (std::strcmp(k.name, name) == 0) return k;
  return kKinds[0];
}

}  // namespace

TEST(MemberRule, EveryConnectorAndApprovedNailBetweenEveryPairOfMembers) {
  AnnexGuard annex(1);
  ConnectorCatalogues catalogues;
  ASSERT_TRUE(catalogues.ok);
  int refused = 0, designed = 0;
  for (const BEFORE& b : kBefore) {
    const MEMBER_KIND& s = kind_named(b.side);
    const MEMBER_KIND& m = kind_named(b.middle);
    const std::string name = std::to_string(b.type) + " " + b.side + "/" + b.middle + " n=" + std::to_string(b.n);
    VM_CALC_PARAM c = record_of(b.type, s, m, b.n);
    Erg_Verbindungsmittel r{};
    const int code = Design_Fastener(c, &r);
    Calc_Messages_Clear();
    if (tree_greys(b.type, s.kind, m.kind)) {
      ++refused;
      // A ring or a double-sided plate beside a plate keeps its code 174;
      // every other fastener the members rule out takes 176.
      const bool timber_connector_beside_plate =
          b.type >= 25 && b.type <= 28 && (metal(s.kind) || metal(m.kind)) && !(s.kind == 4 || m.kind == 4);
      EXPECT_EQ(code, timber_connector_beside_plate ? 174 : 176) << name;
      EXPECT_EQ(code, Fastener_Member_Code(b.type, s.kind, m.kind)) << name;
      EXPECT_EQ(Check_Calc_Param(c), code) << name;
      EXPECT_DOUBLE_EQ(r.F_Rk, 0.0) << name;
      // The text names the fastener and why.
      const std::string text = cp437::to_utf8(Calc_Message_Text_Of(code, c));
      const std::string fastener = cp437::to_utf8(Fastener_Type_Name(b.type, 0));
      EXPECT_EQ(text.rfind(fastener, 0), 0u) << name << ": " << text;
      EXPECT_NE(text.find(": keine Bemessung möglich, da "), std::string::npos) << name << ": " << text;
    } else {
      ++designed;
      EXPECT_EQ(Fastener_Member_Code(b.type, s.kind, m.kind), 0) << name;
      EXPECT_EQ(code, b.code) << name;
      EXPECT_EQ(r.F_Rk, b.F_Rk) << name;
      EXPECT_EQ(r.F_Rd, b.F_Rd) << name;
    }
  }
  // 9 types x 16 pairs x 2 shear planes; the tree offers 72 of them (A1,
  // C1, C5, C10 between timber; B1, C2, C11 in 8 pairs of timber and metal;
  // CNA, CSA in 4).
  EXPECT_EQ(refused + designed, 288);
  EXPECT_EQ(designed, 72);
}

// The texts, as the tree's tooltips said them before (the verdict is the
// caller's), with the member named.
TEST(MemberRule, TextsNameTheFastenerAndTheMember) {
  const auto text = [](int type, int side, int middle) {
    const char* t = Fastener_Member_Text(type, side, middle, "nicht wählbar"_dos);
    return t ? cp437::to_utf8(t) : std::string("(allowed)");
  };
  EXPECT_EQ(text(FT_PLATE_C2, MAT_SOFTWOOD, MAT_SOFTWOOD),
            "Scheibendübel C2 verbindet ein Stahl- oder Aluminiumblech mit Holz: nicht wählbar, da weder das "
            "Seitenholz noch das Mittenholz ein Blech ist.");
  EXPECT_EQ(text(FT_RING_A1, MAT_SOFTWOOD, MAT_ALU_PLATE),
            "Ringdübel A1 verbindet nur Holz mit Holz (DIN EN 1995-1-1, 8.9): nicht wählbar, da das Mittenholz ein "
            "Stahl- oder Aluminiumblech ist.");
  EXPECT_EQ(text(FT_PLATE_C10, MAT_STEEL_PLATE, MAT_GLULAM_EN),
            "Scheibendübel C10 verbindet nur Holz mit Holz (DIN EN 1995-1-1, 8.10): nicht wählbar, da das "
            "Seitenholz ein Stahl- oder Aluminiumblech ist.");
  EXPECT_EQ(text(FT_SIMPSON_CNA, MAT_SOFTWOOD, MAT_SOFTWOOD),
            "Simpson CNA verbindet ein Seitenblech aus Stahl oder Aluminium mit Holz: nicht wählbar, da das "
            "Seitenholz kein Blech ist.");
  EXPECT_EQ(text(FT_SIMPSON_CSA, MAT_ALU_PLATE, MAT_STEEL_PLATE),
            "Simpson CSA verbindet ein Seitenblech aus Stahl oder Aluminium mit Holz: nicht wählbar, da auch das "
            "Mittenholz ein Blech ist.");
  EXPECT_EQ(text(FT_PLATE_B1, MAT_STEEL_PLATE, MAT_KERTO_S),
            "Scheibendübel B1 nur in Vollholz oder Brettschichtholz oder an einem Stahl- oder Aluminiumblech: nicht "
            "wählbar, da das Mittenholz weder Holz noch Blech ist.");
  EXPECT_EQ(text(CONNECTOR_GROUP_ENTRY, MAT_OSB, MAT_SOFTWOOD),
            "Ring- und Scheibendübel nur in Vollholz oder Brettschichtholz oder an einem Stahl- oder "
            "Aluminiumblech: nicht wählbar, da das Seitenholz weder Holz noch Blech ist.");
  // Offered: no text; other fasteners are never ruled out by the members.
  EXPECT_EQ(text(FT_PLATE_C2, MAT_SOFTWOOD, MAT_STEEL_PLATE), "(allowed)");
  EXPECT_EQ(text(FT_SIMPSON_CNA, MAT_STEEL_PLATE, MAT_PLYWOOD), "(allowed)");
  EXPECT_EQ(text(CONNECTOR_GROUP_ENTRY, MAT_BAUBUCHE_GL75, MAT_ALU_PLATE), "(allowed)");
  for (int type : {FT_NAIL, FT_STAPLE, FT_DOWEL, FT_BOLT, FT_SPAX_S_TG, FT_ASSY_USER})
    for (int side : {MAT_SOFTWOOD, MAT_OSB, MAT_STEEL_PLATE, MAT_ALU_PLATE, MAT_NONE})
      for (int middle : {MAT_SOFTWOOD, MAT_GYPSUM_BOARD, MAT_STEEL_PLATE, MAT_KERTO_Q})
        EXPECT_EQ(Fastener_Member_Refusal(type, side, middle), MEMBERS_ALLOW) << type << " " << side << " " << middle;
}

// The members' rule comes first: a ring between two plates is refused as a
// ring beside a plate (174), not as a joint of steel to steel (12); a shear
// plate between two plates, which the tree offers, keeps 12.
TEST(MemberRule, TheRuleOfTheMembersIsAskedBeforeEveryOtherCheck) {
  AnnexGuard annex(1);
  ConnectorCatalogues catalogues;
  ASSERT_TRUE(catalogues.ok);
  const MEMBER_KIND& steel = kKinds[2];
  VM_CALC_PARAM c = record_of(FT_RING_A1, steel, steel, 1);
  EXPECT_EQ(Check_Calc_Param(c), 174);
  c = record_of(FT_PLATE_C2, steel, steel, 1);
  EXPECT_EQ(Check_Calc_Param(c), 12);
  c = record_of(FT_SIMPSON_CNA, steel, steel, 1);
  EXPECT_EQ(Check_Calc_Param(c), 176);
  // A connector in service class 3 between timber and a panel: the members
  // first (176), not the annex's service class (81).
  c = record_of(FT_RING_A1, kKinds[0], kKinds[1], 1);
  c.service_class_1 = 3;
  EXPECT_EQ(Check_Calc_Param(c), 176);
}
