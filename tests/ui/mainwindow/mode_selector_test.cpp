// The mode selector's list is readable: every entry, highlighted (the
// current one, or the one under the mouse) or not, shows dark text on a light
// ground that differs from the ground of the others.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <iterator>

#include "window_fixture.h"

namespace {

using mainwindow_test::WindowTest;

class ModeSelector : public WindowTest {};

// The lightness of the ground of a row (the most frequent one) and how many
// of its pixels are clearly darker (the text).
struct RowInk {
  int ground;
  int ink;
};

RowInk ink_of(const QImage& image, const QRect& visual) {
  const QRect row = visual & image.rect();
  int count[256] = {};
  for (int y = row.top(); y <= row.bottom(); ++y)
    for (int x = row.left(); x <= row.right(); ++x) ++count[image.pixelColor(x, y).lightness()];
  const int ground = static_cast<int>(std::max_element(std::begin(count), std::end(count)) - std::begin(count));
  int ink = 0;
  for (int l = 0; l < ground - 120; ++l) ink += count[l];
  return {ground, ink};
}

// Mended: the highlighted entry was drawn white on white, so the entry under
// the mouse lost its text.
TEST_F(ModeSelector, EveryEntryReadsDarkOnLightAndTheHighlightShows) {
  MainWindowBramid_2* w = open();
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  QComboBox* combo = w->mode_combo;
  combo->showPopup();
  QAbstractItemView* list = combo->view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
  for (int highlighted = 0; highlighted < combo->count(); ++highlighted) {
    list->setCurrentIndex(list->model()->index(highlighted, 0));  // as the mouse moving over it does
    QCoreApplication::processEvents();
    const QImage image = list->viewport()->grab().toImage();
    int plain_ground = -1;
    for (int row = 0; row < combo->count(); ++row) {
      const RowInk r = ink_of(image, list->visualRect(list->model()->index(row, 0)));
      SCOPED_TRACE(testing::Message() << "row " << row << ", highlighted " << highlighted);
      EXPECT_GT(r.ground, 150);  // a light ground
      EXPECT_GT(r.ink, 30);      // dark text on it
      if (row != highlighted) plain_ground = r.ground;
    }
    const int lit = ink_of(image, list->visualRect(list->model()->index(highlighted, 0))).ground;
    EXPECT_NE(lit, plain_ground) << "the highlight is not seen";
  }
  combo->hidePopup();
}

}  // namespace
