/*
 * Fills the diameter and length combo boxes of the fastener windows and picks a grade in a list
 * that is already filled. The append functions add to the box without clearing it, so a second
 * call on the same box repeats the items. Item data holds the unrounded value, while the text is
 * rounded for display.
 */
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
  // Clamping to the array's capacity keeps a count outside the table from reading past d; a
  // negative count adds nothing.
  const int n = std::clamp(list.count, 0, kMaxDiameterList);
  for (int i = 0; i < n; ++i) box->addItem(diameter_text(list.d[i]), list.d[i]);
}

}  // namespace

void append_diameter_items(QComboBox* box, int type) {
  if (!box) return;
  // A type with a catalogue takes its diameters from there; the fixed lists and connector values
  // are reached only without one.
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
  // row_length both delivers l and ends the loop by returning false.
  for (int j = 0; row_length(r, j, &l); ++j) box->addItem(length_text(l), l);
}

void keep_fastener_grade(QComboBox* grades, int stored_grade, int fallback) {
  // An index of -1 means nothing is selected; an existing selection wins over both arguments.
  if (!grades || grades->currentIndex() >= 0) return;
  const int stored = grades->findData(stored_grade);
  if (stored >= 0)
    grades->setCurrentIndex(stored);
  else if (fallback >= 0 && fallback < grades->count())
    grades->setCurrentIndex(fallback);
}
