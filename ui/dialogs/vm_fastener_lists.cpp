#include "vm_fastener_lists.h"

#include <QComboBox>
#include <QString>

#include <algorithm>

#include "vm_records.h"

namespace {

constexpr int kMaxDiameterList = static_cast<int>(sizeof(DIAMETER_LIST::d) / sizeof(DIAMETER_LIST::d[0]));

QString diameter_text(double d) { return QString::number(d, 'f', 2) + QStringLiteral(" mm"); }
QString length_text(double l) { return QString::number(l, 'f', 0) + QStringLiteral(" mm"); }

void append_fixed_list(QComboBox* box, const DIAMETER_LIST& list) {
  const int n = std::clamp(list.count, 0, kMaxDiameterList);
  for (int i = 0; i < n; ++i) box->addItem(diameter_text(list.d[i]), list.d[i]);
}

}  // namespace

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
  if (Is_Wood_Screw(type)) return &Catalogue_ec5_schraube;
  if (Is_Special_Nail(type)) return &Catalogue_ec5_sondernagel;
  return nullptr;
}

const FASTENER_ROW* fastener_catalogue_row(int type, int row) {
  const FASTENER_CATALOGUE* c = fastener_catalogue_of(type);
  if (!c || row < 0 || row >= std::min(c->count, static_cast<int32_t>(CATALOGUE_MAX_ROWS))) return nullptr;
  return &c->rows[row];
}

int row_length_count(const FASTENER_ROW* row) {
  if (!row) return 0;
  return std::clamp(row->n_l, 0, static_cast<int32_t>(CATALOGUE_MAX_NAIL_LENGTHS));
}

bool row_length(const FASTENER_ROW* row, int j, double* l) {
  if (!row || j < 0 || j >= row_length_count(row)) return false;
  *l = Fastener_Row_Length(row, j);
  return true;
}

bool row_effective_length(const FASTENER_ROW* row, int j, double* l_ef) {
  if (!row || j < 0 || j >= std::min(row_length_count(row), static_cast<int>(CATALOGUE_MAX_LENGTHS))) return false;
  *l_ef = row->l_ef[j];
  return true;
}

bool has_length_list(int type) { return fastener_catalogue_of(type) != nullptr; }

void append_diameter_items(QComboBox* box, int type) {
  if (!box) return;
  if (const FASTENER_CATALOGUE* c = fastener_catalogue_of(type)) {
    const int n = std::clamp(c->count, 0, static_cast<int32_t>(CATALOGUE_MAX_ROWS));
    for (int i = 0; i < n; ++i) box->addItem(diameter_text(c->rows[i].d), c->rows[i].d);
  } else if (type == FT_DOWEL) {
    append_fixed_list(box, Dowel_Diameters);
  } else if (type == FT_BOLT) {
    append_fixed_list(box, Bolt_Diameters);
  } else if (Is_Connector(type)) {
    const int n = std::clamp(Fastener_Catalogue_Count(type), 0, static_cast<int>(CATALOGUE_MAX_ROWS));
    for (int i = 0; i < n; ++i) {
      const double dc = Connector_Value(type, i, "dc");
      box->addItem(diameter_text(dc), dc);
    }
  }
}

void append_length_items(QComboBox* box, int type, int row) {
  if (!box) return;
  const FASTENER_ROW* r = fastener_catalogue_row(type, row);
  double l = 0.0;
  for (int j = 0; row_length(r, j, &l); ++j) box->addItem(length_text(l), l);
}

void keep_fastener_grade(QComboBox* grades, int stored_grade, int fallback) {
  if (!grades || grades->currentIndex() >= 0) return;
  const int stored = grades->findData(stored_grade);
  if (stored >= 0)
    grades->setCurrentIndex(stored);
  else if (fallback >= 0 && fallback < grades->count())
    grades->setCurrentIndex(fallback);
}
