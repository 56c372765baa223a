#include "vm_member_rule.h"

#include <cstdio>

#include "codepage.h"
#include "fastener_types.h"
#include "holzgueten.h"
#include "vm_checks.h"

namespace {

bool metal(int32_t kind) { return Is_Metal_Plate(kind); }
// A member a connector may stand in or against.
bool suits_connectors(int32_t kind) { return metal(kind) || Is_Timber_Or_Glulam(kind); }

bool plate_connector(int32_t type) { return type == FT_PLATE_B1 || type == FT_PLATE_C2 || type == FT_PLATE_C11; }
bool approved_nail(int32_t type) { return type == FT_SIMPSON_CNA || type == FT_SIMPSON_CSA; }

}  // namespace

FASTENER_MEMBER_REFUSAL Fastener_Member_Refusal(int32_t type, int32_t kind_1, int32_t kind_2) {
  const bool metal_1 = metal(kind_1), metal_2 = metal(kind_2);
  if (type == CONNECTOR_GROUP_ENTRY || Is_Connector(type)) {
    if (!suits_connectors(kind_1) || !suits_connectors(kind_2)) return CONNECTOR_MEMBER_NEITHER_TIMBER_NOR_PLATE;
    if (Is_Timber_Connector(type) && (metal_1 || metal_2)) return TIMBER_CONNECTOR_BESIDE_PLATE;
    if (plate_connector(type) && !metal_1 && !metal_2) return PLATE_CONNECTOR_WITHOUT_PLATE;
    return MEMBERS_ALLOW;
  }
  if (approved_nail(type) && (!metal_1 || metal_2)) return APPROVED_NAIL_WITHOUT_SIDE_PLATE;
  return MEMBERS_ALLOW;
}

int32_t Fastener_Member_Code(int32_t type, int32_t kind_1, int32_t kind_2) {
  switch (Fastener_Member_Refusal(type, kind_1, kind_2)) {
    case MEMBERS_ALLOW:
      return 0;
    case TIMBER_CONNECTOR_BESIDE_PLATE:
      return TIMBER_CONNECTOR_BESIDE_PLATE_CODE;
    default:
      return FASTENER_RULED_OUT_BY_MEMBERS_CODE;
  }
}

const char* Fastener_Member_Text(int32_t type, int32_t kind_1, int32_t kind_2, const char* verdict) {
  static char buffer[512];
  const FASTENER_MEMBER_REFUSAL refusal = Fastener_Member_Refusal(type, kind_1, kind_2);
  if (refusal == MEMBERS_ALLOW) return nullptr;
  const char* name = type == CONNECTOR_GROUP_ENTRY ? "Ring- und Scheibendübel"_dos : Fastener_Type_Name(type, 0);
  const char* side = "das Seitenholz";
  const char* middle = "das Mittenholz";
  if (verdict == nullptr) verdict = "";
  switch (refusal) {
    case CONNECTOR_MEMBER_NEITHER_TIMBER_NOR_PLATE:
      std::snprintf(buffer, sizeof buffer,
                    "%s nur in Vollholz oder Brettschichtholz oder an einem Stahl- oder Aluminiumblech: %s, da %s "
                    "weder Holz noch Blech ist."_dos,
                    name, verdict, suits_connectors(kind_1) ? middle : side);
      break;
    case TIMBER_CONNECTOR_BESIDE_PLATE:
      std::snprintf(buffer, sizeof buffer,
                    "%s verbindet nur Holz mit Holz (DIN EN 1995-1-1, %s): %s, da %s ein Stahl- oder "
                    "Aluminiumblech ist.",
                    name, type == FT_RING_A1 ? "8.9" : "8.10", verdict, metal(kind_1) ? side : middle);
      break;
    case PLATE_CONNECTOR_WITHOUT_PLATE:
      std::snprintf(buffer, sizeof buffer,
                    "%s verbindet ein Stahl- oder Aluminiumblech mit Holz: %s, da weder das Seitenholz noch das "
                    "Mittenholz ein Blech ist.",
                    name, verdict);
      break;
    default:
      std::snprintf(buffer, sizeof buffer, "%s verbindet ein Seitenblech aus Stahl oder Aluminium mit Holz: %s, da %s.",
                    name, verdict,
                    metal(kind_1) ? "auch das Mittenholz ein Blech ist" : "das Seitenholz kein Blech ist");
      break;
  }
  return buffer;
}
