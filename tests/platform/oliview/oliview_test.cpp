#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "oliview_doc.h"
#include "sample_lists.h"
#include "test_support.h"

namespace {

const QString kPictures = QStringLiteral(ZQ_OLIVIEW_PICTURES);

oliview::Document load(const std::string& text) { return oliview::load_bytes(text, kPictures); }

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(ViewerSmoke, ConnectionListLoads) {
  zqtest::ScratchDir dir;
  sample::write_connection_list(dir.file("c.oli"));
  oliview::Document d = load(read_file(dir.file("c.oli")));
  for (const auto& m : d.messages) ADD_FAILURE() << m.text.toStdString();
  EXPECT_EQ(d.status(), 0);
  EXPECT_GE(d.pages.size(), 1u);
}

TEST(ViewerSmoke, DumpSamples) {
  const char* keep = std::getenv("ZQ_OLIVIEW_KEEP");
  if (!keep) GTEST_SKIP();
  const std::string k = keep;
  QImage img(40, 20, QImage::Format_RGB32);
  img.fill(QColor(0, 120, 200));
  img.save(QString::fromStdString(k + "/bild.png"));
  sample::write_connection_list(k + "/c.oli");
  sample::write_test_page(k + "/t.oli", k + "/bild.png");
  sample::write_plot_viewer_file(k + "/p.vis");
}
