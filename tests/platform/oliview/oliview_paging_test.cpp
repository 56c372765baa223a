// Laying out page by page: the pages that a viewer lays out as they are
// asked for are the pages of the whole layout, each final once the layout
// has gone past it; the window shows the first page before the rest is laid
// out and its page list and contents grow with the layout.
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "build_paths.h"
#include "oliview_doc.h"
#include "oliview_window.h"
#include "sample_lists.h"
#include "test_support.h"
#include "window_place.h"

namespace {

const QString kPictures = QString::fromUtf8(ZQ_OLIVIEW_PICTURES);

// What a reader sees of a page: every drawn thing with its place and text.
std::string describe(const oliview::Page& p) {
  std::ostringstream out;
  out << "page " << p.number << " " << p.caption.toStdString() << "\n";
  for (const oliview::Item& it : p.items) {
    out << " " << it.kind;
    for (const QPointF& q : it.points) out << " " << q.x() << "," << q.y();
    for (const oliview::Run& r : it.runs) out << " [" << r.text.toStdString() << "]";
    out << " " << it.font_pt << " " << it.pen.name().toStdString() << " " << it.fill.name().toStdString() << " "
        << (it.image ? it.image->width() : 0) << "x" << (it.image ? it.image->height() : 0) << "\n";
  }
  return out.str();
}

void describe_marks(std::ostringstream& out, const std::vector<oliview::Bookmark>& marks, int depth) {
  for (const oliview::Bookmark& b : marks) {
    out << std::string(static_cast<std::size_t>(depth), ' ') << b.title.toStdString() << " " << b.page << " " << b.y
        << "\n";
    describe_marks(out, b.children, depth + 1);
  }
}

std::string describe(const oliview::Document& d) {
  std::ostringstream out;
  out << d.title.toStdString() << " status " << d.status() << "\n";
  for (const oliview::Page& p : d.pages) out << describe(p);
  for (const oliview::Block& b : d.blocks)
    out << "block " << b.kind << " " << b.line << " " << b.page << " " << b.y << " " << b.last_page << "\n";
  describe_marks(out, d.bookmarks, 0);
  for (const oliview::Message& m : d.messages) out << m.text.toStdString() << "\n";
  return out.str();
}

int count_marks(const std::vector<oliview::Bookmark>& marks) {
  int n = 0;
  for (const oliview::Bookmark& b : marks) n += 1 + count_marks(b.children);
  return n;
}

int count_items(const QTreeWidget* tree) {
  int n = 0;
  std::function<void(const QTreeWidgetItem*)> walk = [&](const QTreeWidgetItem* item) {
    ++n;
    for (int i = 0; i < item->childCount(); ++i) walk(item->child(i));
  };
  for (int i = 0; i < tree->topLevelItemCount(); ++i) walk(tree->topLevelItem(i));
  return n;
}

// A long list of chapters, each a group of two bookmarked sections of
// running text (font 7), a chapter about a page long.
std::string chapters(int count) {
  std::string text = "#CONTENTS\n Position 1: Zugstab\n";
  for (int c = 1; c <= count; ++c) {
    const std::string n = std::to_string(c);
    text += "#LAYOUT RESERVE 3\n#LAYOUT BOOKMARK 16 \xAEKapitel " + n + "\xAF\n";
    for (int s = 1; s <= 2; ++s) {
      text += "#LAYOUT BOOKMARK 0 \xAE" + n + "." + std::to_string(s) + " Abschnitt\xAF\n";
      text += "\n#SHOWPARA\n0x0\n7\n-1\n";
      for (int line = 0; line < 30; ++line) text += " Zeile " + std::to_string(line) + " des Abschnitts\n";
      text += "#END_OF_TEXT\n0x0\n-1\n";
    }
    text += "#LAYOUT BOOKMARK 17\n";
  }
  return text;
}

// The program's lists and the library's writers: headings kept with the
// next block across page ends, two columns by STORE and RESTORE, nested
// bookmarks, tables broken with their headings, pictures.
std::vector<std::string> sample_files(zqtest::ScratchDir& dir) {
  QImage img(40, 20, QImage::Format_RGB32);
  img.fill(QColor(0, 120, 200));
  img.save(QString::fromStdString(dir.file("bild.png")));
  sample::write_connection_list(dir.file("c.oli"));
  sample::write_every_writer(dir.file("all.oli"), dir.file("bild.png"));
  sample::write_annex_reports(dir.file("annex.oli"));
  dir.write("chapters.oli", chapters(40));
  return {dir.file("c.oli"), dir.file("all.oli"), dir.file("annex.oli"), dir.file("chapters.oli")};
}

}  // namespace

TEST(ViewerPaging, PageByPageGivesTheWholeLayout) {
  zqtest::ScratchDir dir;
  for (const std::string& file : sample_files(dir)) {
    SCOPED_TRACE(file);
    const QString path = QString::fromStdString(file);
    const oliview::Document whole = oliview::load_file(path, kPictures);
    ASSERT_GT(whole.pages.size(), 1u);
    // Asked for page after page: each page asked for is final at once.
    auto paged = oliview::PagedLayout::open_file(path, kPictures);
    for (int p = 0; !paged->finished(); ++p) {
      paged->lay_out_to(p);
      const oliview::Document& now = paged->document();
      ASSERT_GT(now.pages.size(), static_cast<std::size_t>(std::min<int>(p, whole.pages.size() - 1)));
      const std::size_t q = std::min<std::size_t>(p, whole.pages.size() - 1);
      EXPECT_EQ(describe(now.pages[q]), describe(whole.pages[q])) << "page " << q;
    }
    EXPECT_EQ(describe(paged->document()), describe(whole));
    // In the smallest slices: one block or record at a time.
    auto sliced = oliview::PagedLayout::open_file(path, kPictures);
    int slices = 0;
    while (sliced->lay_out_for(0)) ++slices;
    EXPECT_GT(slices, 10);
    EXPECT_EQ(describe(sliced->document()), describe(whole));
  }
}

TEST(ViewerPaging, TheWindowShowsTheFirstPageAtOnceAndGrowsWithTheLayout) {
  zqtest::ScratchDir dir;
  dir.write("chapters.oli", chapters(40));
  const QString path = QString::fromStdString(dir.file("chapters.oli"));
  const oliview::Document whole = oliview::load_file(path, kPictures);
  ASSERT_GT(whole.pages.size(), 30u);
  ASSERT_EQ(count_marks(whole.bookmarks), 120);

  oliview::ViewerWindow w;
  bool done = false;
  QObject::connect(&w, &oliview::ViewerWindow::layout_done, [&done] { done = true; });
  w.resize(1200, 900);
  w.show_file(path, kPictures, QStringLiteral("ZQ1"));
  w.show();
  auto* pages = w.findChild<QListWidget*>(QStringLiteral("list_pages"));
  auto* tree = w.findChild<QTreeWidget*>(QStringLiteral("tree_contents"));
  ASSERT_NE(pages, nullptr);
  ASSERT_NE(tree, nullptr);
  // At once: the first page, not the whole list; the page list and the
  // contents hold what is laid out.
  EXPECT_FALSE(w.layout_finished());
  ASSERT_GE(w.document().pages.size(), 1u);
  EXPECT_LT(w.document().pages.size(), whole.pages.size());
  EXPECT_EQ(describe(w.document().pages[0]), describe(whole.pages[0]));
  EXPECT_EQ(pages->count(), static_cast<int>(w.document().pages.size()));
  EXPECT_EQ(count_items(tree), count_marks(w.document().bookmarks));
  EXPECT_LT(count_items(tree), count_marks(whole.bookmarks));
  EXPECT_TRUE(w.windowTitle().contains(QStringLiteral("chapters.oli")));
  // A page further on is laid out when it is asked for.
  w.go_to(8, 0);
  EXPECT_GE(w.document().pages.size(), 9u);
  EXPECT_EQ(pages->count(), static_cast<int>(w.document().pages.size()));
  // While the window waits for input the rest is laid out.
  QElapsedTimer clock;
  clock.start();
  while (!done && clock.elapsed() < 60000) QApplication::processEvents();
  ASSERT_TRUE(done);
  EXPECT_TRUE(w.layout_finished());
  EXPECT_EQ(describe(w.document()), describe(whole));
  EXPECT_EQ(pages->count(), static_cast<int>(whole.pages.size()));
  EXPECT_EQ(count_items(tree), count_marks(whole.bookmarks));
  EXPECT_EQ(tree->topLevelItem(0)->text(0), whole.bookmarks[0].title);
  EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("label_messages"))->isHidden());
}

// Mended: the viewer opened at its form's 1200 x 900, 40 pixels down: on a
// screen of 1280 x 800 its page counter (the status line) and the scroll bar
// of its pages lay below the screen. It opens inside the screen's available
// area, in its middle, its form's width kept (its frame allowed for: this
// screen draws none).
TEST(ViewerPaging, TheWindowOpensInsideA1280x800Screen) {
  if (!zqtest::on_screen(1280, 800)) {
    std::string output;
    EXPECT_TRUE(zqtest::rerun_on_screen(1280, 800, &output)) << output;
    return;
  }
  zqtest::ScratchDir dir;
  dir.write("chapters.oli", chapters(5));
  oliview::ViewerWindow w;
  w.show_file(QString::fromStdString(dir.file("chapters.oli")), kPictures, QString());
  w.show();
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect framed = platform::window_frame_geometry(&w);
  EXPECT_TRUE(area.contains(framed));
  EXPECT_EQ(w.width(), 1200);
  EXPECT_NEAR(framed.center().x(), area.center().x(), 1);
  auto* pages = w.findChild<QScrollArea*>(QStringLiteral("scroll_pages"));
  ASSERT_NE(pages, nullptr);
  for (const QWidget* part : std::initializer_list<const QWidget*>{w.statusBar(), pages->verticalScrollBar()})
    EXPECT_TRUE(area.contains(QRect(part->mapToGlobal(QPoint(0, 0)), part->size())))
        << part->objectName().toStdString();
}

TEST(ViewerPaging, ExportAndPrintTakeTheWholeList) {
  zqtest::ScratchDir dir;
  dir.write("chapters.oli", chapters(40));
  const QString path = QString::fromStdString(dir.file("chapters.oli"));
  const oliview::Document whole = oliview::load_file(path, kPictures);
  oliview::ViewerWindow w;
  w.show_file(path, kPictures, QString());
  ASSERT_FALSE(w.layout_finished());
  // The export lays out the rest first.
  ASSERT_TRUE(w.export_pdf(QString::fromStdString(dir.file("chapters.pdf"))));
  EXPECT_TRUE(w.layout_finished());
  EXPECT_EQ(w.document().pages.size(), whole.pages.size());
}

TEST(ViewerPaging, AFaultFurtherOnIsToldWhenItIsLaidOut) {
  zqtest::ScratchDir dir;
  dir.write("damaged.oli", chapters(40) + "#LAYOUT SPALTEN 2\n");
  const QString path = QString::fromStdString(dir.file("damaged.oli"));
  oliview::ViewerWindow w;
  bool done = false;
  QObject::connect(&w, &oliview::ViewerWindow::layout_done, [&done] { done = true; });
  w.show_file(path, kPictures, QString());
  w.show();
  auto* note = w.findChild<QLabel*>(QStringLiteral("label_messages"));
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(note->isHidden());
  QElapsedTimer clock;
  clock.start();
  while (!done && clock.elapsed() < 60000) QApplication::processEvents();
  ASSERT_TRUE(done);
  EXPECT_FALSE(note->isHidden());
  EXPECT_TRUE(note->text().contains(QStringLiteral("SPALTEN")));
  EXPECT_EQ(w.document().status(), 1);
}
