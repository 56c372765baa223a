// Vantrel: the environment's picture-information tool, as this program's own
// stand-in. "Vantrel.exe PICTURE ANSWER" reads the picture with Qt's image
// reader and writes one picture-information record into the file ANSWER:
//
//   OLI_GRAPHIC_Picture_Info
//   «FORMAT»            the picture's format in capitals ("PNG", "JPEG", "BMP")
//   WIDTH HEIGHT        the picture's size in pixels
//   DPI                 the resolution the file names, in dots per inch;
//                       300 when the file names none
//   WIDTH_CM HEIGHT_CM  the printed size at that resolution in cm, four
//                       decimals (pixels / DPI * 2.54)
//
// « and » are the bytes 0xAE and 0xAF. Exit code 0 when the record was
// written; 1 when the picture cannot be read (no answer is written); 2 for
// wrong arguments or an answer file that cannot be written.
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>

#include <sys/stat.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <string>

#include "command_line.h"

namespace {

constexpr int kDefaultDpi = 300;
constexpr double kInchCm = 2.54;

// The resolution the file names, in dots per inch; 0 when it names none.
// Qt gives a picture without a stated resolution the resolution of a new
// image, so that value counts as none.
int stated_dpi(const QImage& image) {
  const int dpm = image.dotsPerMeterX();
  if (dpm <= 0 || dpm == QImage(1, 1, QImage::Format_RGB32).dotsPerMeterX()) return 0;
  return static_cast<int>(std::lround(dpm * kInchCm / 100.0));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Aufruf: Vantrel.exe Bilddatei Ausgabedatei\n");
    return 2;
  }
  // A file-size limit is reported like a full disk (exit 2), not by a
  // silent end.
  std::signal(SIGXFSZ, SIG_IGN);
  // The two file names are the tool's, never options of the toolkit.
  platform::ToolkitArguments toolkit(argv[0]);
  QCoreApplication app(toolkit.count(), toolkit.vector());
  // Only a regular file is read: a FIFO would hold the tool, and the program
  // that waits for it, forever.
  struct stat st {};
  if (::stat(argv[1], &st) != 0 || !S_ISREG(st.st_mode)) {
    std::fprintf(stderr, "Vantrel: %s ist keine lesbare gewöhnliche Datei\n", argv[1]);
    return 1;
  }
  QImageReader reader(QString::fromLocal8Bit(argv[1]));
  const QByteArray kind = reader.format();
  const QImage image = reader.read();
  if (image.isNull()) {
    std::fprintf(stderr, "Vantrel: %s kann nicht gelesen werden: %s\n", argv[1],
                 reader.errorString().toLocal8Bit().constData());
    return 1;
  }
  int dpi = stated_dpi(image);
  if (dpi <= 0) dpi = kDefaultDpi;
  const std::string format = QString::fromLatin1(kind).toUpper().left(19).toStdString();

  FILE* out = std::fopen(argv[2], "w");
  if (!out) return 2;
  bool ok =
      std::fprintf(out, "OLI_GRAPHIC_Picture_Info\n\xAE%s\xAF\n%d %d\n%d\n%.4f %.4f\n", format.c_str(), image.width(),
                   image.height(), dpi, image.width() * kInchCm / dpi, image.height() * kInchCm / dpi) > 0;
  ok = std::fclose(out) == 0 && ok;
  return ok ? 0 : 2;
}
