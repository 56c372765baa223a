// The print-list viewer's reader and layout (a print list, or a plot-viewer
// file when the bytes begin with "vesk-Vistrome"), with the shipped picture
// folder; with ZQ_FUZZ_PDF the laid-out pages are written into a PDF as
// well.
#include <QApplication>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "oliview_doc.h"
#include "oliview_paint.h"

namespace {

QString pictures;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zqfuzz::setup();
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "fuzz_oliview";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);  // fonts and painting; lives as long as the process
  pictures = QStringLiteral(ZQ_DIST_DIR "/zq-bramid/oliview-pictures");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zqfuzz::begin_input();
  const oliview::Document doc = oliview::load_bytes(std::string(reinterpret_cast<const char*>(data), size), pictures);
#ifdef ZQ_FUZZ_PDF
  static const QString out = QString::fromStdString(zqfuzz::work() + "/out.pdf");
  oliview::write_pdf(doc, out);
#endif
  (void)doc;
  return 0;
}
