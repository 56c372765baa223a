/*
 * Resolves a fastener type to its catalogue table, then a row, then that row's lengths, with each
 * lookup relying on the checks of the one before it.
 */
#include "fastener_rows.h"

#include <algorithm>

#include "fastener_types.h"

const FASTENER_CATALOGUE* fastener_catalogue_of(int type) {
  switch (type) {
    case FT_NAIL:
      return &Catalogue_ec5_nagel;
    case FT_STAPLE:
      return &Catalogue_ec5_klammer;
    case FT_SPAX_S_TG:
      return &Catalogue_ec5_spax_s_tg;
    case FT_SPAX_T_TG:
      return &Catalogue_ec5_spax_t_tg;
    case FT_SPAX_S_VG:
      return &Catalogue_ec5_spax_s_vg;
    case FT_ASSY_VG_Z:
      return &Catalogue_ec5_assy_plus_vg_z;
    case FT_ASSY_VG_S:
      return &Catalogue_ec5_assy_plus_vg_s;
    case FT_SIMPSON_CNA:
      return &Catalogue_ec5_simpson_cna;
    case FT_SIMPSON_CSA:
      return &Catalogue_ec5_simpson_csa;
    default:
      break;
  }
  // Tested after the switch, so a type with its own catalogue never reaches these group tests.
  if (Is_Wood_Screw(type)) return &Catalogue_ec5_schraube;
  if (Is_Special_Nail(type)) return &Catalogue_ec5_sondernagel;
  return nullptr;
}

const FASTENER_ROW* fastener_catalogue_row(int type, int row) {
  const FASTENER_CATALOGUE* c = fastener_catalogue_of(type);
  // The cap keeps a count above CATALOGUE_MAX_ROWS from indexing past the array.
  if (!c || row < 0 || row >= std::min(c->count, static_cast<int32_t>(CATALOGUE_MAX_ROWS))) return nullptr;
  return &c->rows[row];
}

int row_length_count(const FASTENER_ROW* row) {
  if (!row) return 0;
  // A negative n_l becomes 0, so every j is then refused.
  return std::clamp(row->n_l, 0, static_cast<int32_t>(CATALOGUE_MAX_NAIL_LENGTHS));
}

bool row_length(const FASTENER_ROW* row, int j, double* l) {
  if (!row || j < 0 || j >= row_length_count(row)) return false;
  *l = Fastener_Row_Length(row, j);
  return true;
}

bool row_effective_length(const FASTENER_ROW* row, int j, double* l_ef) {
  // With n_l above CATALOGUE_MAX_LENGTHS, row_length can accept a j that fails here.
  if (!row || j < 0 || j >= std::min(row_length_count(row), static_cast<int>(CATALOGUE_MAX_LENGTHS))) return false;
  *l_ef = row->l_ef[j];
  return true;
}

// Only the address is tested, so an empty catalogue also gives true.
bool has_length_list(int type) { return fastener_catalogue_of(type) != nullptr; }
