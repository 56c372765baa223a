// The viewer against what it must never do: report a PDF it did not write
// whole, destroy an older PDF or the list it shows, and let a hostile file
// (a picture bomb, a file of line feeds, a link to a device) take the
// machine's memory.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QString>

#include <elf.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "build_paths.h"
#include "oliview_doc.h"
#include "oliview_paint.h"
#include "oliview_window.h"
#include "sample_lists.h"
#include "test_support.h"

namespace {

const std::string kProgram = ZQ_OLIVIEW_PROGRAM;

std::string para(const std::string& text) { return "\n#SHOWPARA\n0x0\n7\n-1\n " + text + "\n#END_OF_TEXT\n0x0\n-1\n"; }

// A graphics block of 10 x 10 cm holding the plot commands.
std::string graphic(const std::string& commands) {
  return "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 10\n" + commands + " -1\n";
}

void append_chunk(std::string& png, const char* type, const std::string& data) {
  const uint32_t n = static_cast<uint32_t>(data.size());
  const char length[4] = {static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8),
                          static_cast<char>(n)};
  png.append(length, 4);
  const std::string body = std::string(type, 4) + data;
  png += body;
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
  const char sum[4] = {static_cast<char>(crc >> 24), static_cast<char>(crc >> 16), static_cast<char>(crc >> 8),
                       static_cast<char>(crc)};
  png.append(sum, 4);
}

// A grey PNG of w x h pixels of one shade: its rows deflate to almost
// nothing, so that a file of a megabyte holds a thousand million pixels.
// A full flush after each block of rows starts the next block afresh, so
// that every whole block deflates to the same bytes: two blocks (and the
// rest) are deflated, the others are copies, and the stream's checksum is
// put together from the rows'.
std::string grey_png(int w, int h) {
  constexpr int kBlockRows = 100;
  std::vector<unsigned char> rows(static_cast<std::size_t>(w + 1) * kBlockRows, 0xC0);
  for (int r = 0; r < kBlockRows; ++r) rows[static_cast<std::size_t>(r) * (w + 1)] = 0;  // no filter
  z_stream z{};
  deflateInit2(&z, 9, Z_DEFLATED, 15, 9, Z_DEFAULT_STRATEGY);
  auto block = [&](int n) {
    std::string out;
    unsigned char buffer[1 << 16];
    z.next_in = rows.data();
    z.avail_in = static_cast<uInt>(n) * static_cast<uInt>(w + 1);
    do {
      z.next_out = buffer;
      z.avail_out = sizeof buffer;
      deflate(&z, Z_FULL_FLUSH);
      out.append(reinterpret_cast<const char*>(buffer), sizeof buffer - z.avail_out);
    } while (z.avail_out == 0);
    return out;
  };
  const std::string first = block(kBlockRows);  // with the stream's header
  const std::string again = block(kBlockRows);
  const std::string rest = h % kBlockRows ? block(h % kBlockRows) : std::string();
  deflateEnd(&z);
  std::string idat = first;
  for (int b = 1; b < h / kBlockRows; ++b) idat += again;
  idat += rest;
  idat += std::string("\x03\x00", 2);  // the last block: empty
  const uInt row_bytes = static_cast<uInt>(w + 1);
  const uLong one = adler32(1, rows.data(), row_bytes);
  uLong sum = one;
  for (int r = 1; r < h; ++r) sum = adler32_combine(sum, one, row_bytes);
  const char check[4] = {static_cast<char>(sum >> 24), static_cast<char>(sum >> 16), static_cast<char>(sum >> 8),
                         static_cast<char>(sum)};
  idat.append(check, 4);
  std::string png("\x89PNG\r\n\x1a\n", 8);
  const char header[13] = {static_cast<char>(w >> 24),
                           static_cast<char>(w >> 16),
                           static_cast<char>(w >> 8),
                           static_cast<char>(w),
                           static_cast<char>(h >> 24),
                           static_cast<char>(h >> 16),
                           static_cast<char>(h >> 8),
                           static_cast<char>(h),
                           8,
                           0,
                           0,
                           0,
                           0};
  append_chunk(png, "IHDR", std::string(header, 13));
  append_chunk(png, "IDAT", idat);
  append_chunk(png, "IEND", "");
  return png;
}

// The picture bomb of the report: 30000 x 30000 pixels in about 0.9 MB.
const std::string& bomb() {
  static const std::string png = grey_png(30000, 30000);
  return png;
}

// Plot command 75 with the picture's bytes in the list (flag 0x1000), drawn
// w x h cm (0: in its own size).
std::string embedded(const std::string& name, const std::string& bytes, double w = 0, double h = 0) {
  static const char kHex[] = "0123456789abcdef";
  std::string text = w > 0 ? "75 4098 1 1 " + std::to_string(w) + " " + std::to_string(h) : "75 4096 1 1";
  text += " \xAE" + name + "\xAF\n{";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    text += kHex[b >> 4];
    text += kHex[b & 15];
    if (i % 64 == 63) text += '\n';
  }
  return text + "}\n";
}

// The program beside its own picture folder (it looks for the folder
// beside itself): a copy of it in the scratch folder.
std::string program_with_pictures(const zqtest::ScratchDir& dir) {
  std::filesystem::create_directories(dir.file("bin/oliview-pictures"));
  std::filesystem::copy_file(kProgram, dir.file("bin/zq-oliview"));
  return dir.file("bin/zq-oliview");
}

struct Measured {
  int code = -1;
  long peak_kib = 0;  // the most resident memory at once
  std::string err;    // standard error
};

// Runs the program without a display and waits for it. The peak is the
// child's ru_maxrss: the kernel carries the resident size of this test
// process at the start over into it, so it is an upper bound.
Measured run_measured(const std::string& program, const std::vector<std::string>& args, const std::string& err_file) {
  std::vector<std::string> words = {program};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const int err_fd = ::open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  Measured r;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(err_fd, 2);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(err_fd);
  int status = 0;
  rusage usage{};
  if (pid > 0 && ::wait4(pid, &status, 0, &usage) == pid) {
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.peak_kib = usage.ru_maxrss;
  }
  QFile f(QString::fromStdString(err_file));
  if (f.open(QIODevice::ReadOnly)) r.err = f.readAll().toStdString();
  return r;
}

int run(const std::string& program, const std::vector<std::string>& args, std::string* err = nullptr) {
  QProcess p;
  QStringList list;
  for (const std::string& a : args) list << QString::fromStdString(a);
  p.start(QString::fromStdString(program), list);
  if (!p.waitForFinished(120000)) return -1;
  if (err) *err = p.readAllStandardError().toStdString();
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

std::size_t files_in(const std::string& folder) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++n;
  return n;
}

std::vector<const oliview::Item*> boxes(const oliview::Document& d) {
  std::vector<const oliview::Item*> out;
  for (const auto& page : d.pages)
    for (const auto& it : page.items)
      if (it.kind == oliview::Item::MissingPicture) out.push_back(&it);
  return out;
}

constexpr long kOneGigabyteKib = 1L << 20;

}  // namespace

// The PDF --------------------------------------------------------------------------------------

// Fault mended: onto a full disk the export wrote a cut PDF (4,096 or 32,768
// of 56,824 bytes, no trailer) over the older one and the program ended
// with 0. Now the PDF goes through a temporary file beside it: the older PDF
// stays byte for byte, no temporary file is left, and the program says why
// and ends with 2. The full disk is a limit of the file size, which the
// started program takes over from this process.
TEST(ViewerExport, AFullDiskLeavesTheOlderPdfAsItWasAndSaysSo) {
  zqtest::ScratchDir dir;
  sample::write_connection_list(dir.file("c.oli"));
  dir.write("c.pdf", "%PDF-1.4 die Fassung von gestern\n");
  const oliview::Document doc = oliview::load_file(QString::fromStdString(dir.file("c.oli")), QString());
  std::string err;
  int code = 0;
  {
    zqtest::FileSizeLimit full(8192);
    QString why;
    EXPECT_FALSE(oliview::write_pdf(doc, QString::fromStdString(dir.file("c.pdf")), &why));
    EXPECT_EQ(why, QString::fromLocal8Bit(std::strerror(EFBIG)));
    code = run(kProgram, {"--pdf", dir.file("c.pdf"), dir.file("c.oli")}, &err);
  }
  EXPECT_EQ(code, 2);
  EXPECT_NE(err.find("Die Datei \"" + dir.file("c.pdf") + "\" kann nicht geschrieben werden: " + std::strerror(EFBIG)),
            std::string::npos)
      << err;
  EXPECT_TRUE(dir.read("c.pdf") == "%PDF-1.4 die Fassung von gestern\n");
  EXPECT_EQ(files_in(dir.path()), 2u);

  // With room the same export replaces it whole.
  ASSERT_EQ(run(kProgram, {"--pdf", dir.file("c.pdf"), dir.file("c.oli")}), 0);
  const std::string pdf = dir.read("c.pdf");
  EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
  EXPECT_NE(pdf.find("%%EOF", pdf.size() - 8), std::string::npos);
  EXPECT_EQ(files_in(dir.path()), 2u);
}

// Fault mended: "--pdf X.oli X.oli" replaced the list by its PDF. The file
// read is never the output, whatever the spelling; the window's export
// refuses it the same way.
TEST(ViewerExport, TheListShownIsNeverTheOutput) {
  zqtest::ScratchDir dir;
  std::filesystem::create_directories(dir.file("a"));
  const std::string list = para("Text");
  dir.write("a/x.oli", list);
  ASSERT_EQ(::symlink("a/x.oli", dir.file("link.pdf").c_str()), 0);
  for (const std::string& out : {dir.file("a/x.oli"), dir.file("a/../a/x.oli"), dir.file("link.pdf")}) {
    SCOPED_TRACE(out);
    std::string err;
    EXPECT_EQ(run(kProgram, {"--pdf", out, dir.file("a/x.oli")}, &err), 2);
    EXPECT_NE(err.find("kann nicht geschrieben werden: sie ist die gelesene Druckliste"), std::string::npos) << err;
    EXPECT_EQ(dir.read("a/x.oli"), list);
  }
  oliview::ViewerWindow w;
  w.show_document(oliview::load_file(QString::fromStdString(dir.file("a/x.oli")), QString()), "ZQ1");
  QString why;
  EXPECT_FALSE(w.export_pdf(QString::fromStdString(dir.file("link.pdf")), &why));
  EXPECT_EQ(why, QStringLiteral("sie ist die gelesene Druckliste"));
  EXPECT_EQ(dir.read("a/x.oli"), list);
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.pdf")));
}

// Pictures ------------------------------------------------------------------------------------

// Fault mended: a PNG of 30000 x 30000 pixels (0.9 MB) in the list or in the
// picture folder was decoded whole: 30 s and 5.3 GB, and the viewer ended
// with 0 without a word. Its size is read from its header first; above 50
// million pixels it is not decoded and stands as the labelled box, named
// among the pictures left out.
TEST(ViewerPictures, APictureBombIsNotDecodedAndNamed) {
  zqtest::ScratchDir dir;
  dir.write("bombe.png", bomb());
  const oliview::Document d = oliview::load_bytes(
      para("vor dem Bild") + graphic(embedded("bombe.png", bomb())) + graphic(" 27 0 4 %FONT%\\bombe.png\n"),
      QString::fromStdString(dir.path()));
  EXPECT_EQ(d.status(), 0);
  ASSERT_EQ(boxes(d).size(), 2u);
  EXPECT_EQ(boxes(d)[0]->label, QStringLiteral("bombe.png"));
  ASSERT_EQ(d.pictures_left_out.size(), 2u);
  for (const oliview::Message& m : d.pictures_left_out)
    EXPECT_TRUE(
        m.text.contains(QStringLiteral("Bild \"bombe.png\" hat 30000 \u00D7 30000 Bildpunkte, mehr als 50 "
                                       "Millionen")))
        << m.text.toStdString();
  EXPECT_EQ(d.pictures_left_out[0].line, 15);
  EXPECT_TRUE(d.pictures_left_out[0].text.startsWith(QStringLiteral("Zeile 15: ")));
}

// A picture below the budget is decoded, but no finer than 300 dpi of the
// size it is drawn at: 3000 x 2000 pixels drawn 2.54 x 2.54 cm keep
// 300 x 300; drawn in its own size it keeps all of them.
TEST(ViewerPictures, APictureIsDecodedAtMostAt300DpiOfItsDrawnSize) {
  const std::string png = grey_png(3000, 2000);
  const oliview::Document d =
      oliview::load_bytes(graphic(embedded("a.png", png, 2.54, 2.54) + embedded("b.png", png)), QString());
  EXPECT_EQ(d.status(), 0);
  EXPECT_TRUE(d.pictures_left_out.empty());
  std::vector<QSize> sizes;
  for (const auto& it : d.pages[0].items)
    if (it.kind == oliview::Item::Image) sizes.push_back(it.image->size());
  EXPECT_EQ(sizes, (std::vector<QSize>{QSize(300, 300), QSize(3000, 2000)}));
}

// The pictures of one list keep at most 100 million pixels together: the
// third of three pictures of 45 million is left out, and named.
TEST(ViewerPictures, ThePicturesOfAListKeepABoundedNumberOfPixels) {
  const std::string png = grey_png(9000, 5000);
  const oliview::Document d =
      oliview::load_bytes(graphic(embedded("a.png", png) + embedded("b.png", png) + embedded("c.png", png)), QString());
  ASSERT_EQ(boxes(d).size(), 1u);
  EXPECT_EQ(boxes(d)[0]->label, QStringLiteral("c.png"));
  ASSERT_EQ(d.pictures_left_out.size(), 1u);
  EXPECT_TRUE(d.pictures_left_out[0].text.contains(QStringLiteral("100 Millionen Bildpunkte")));
}

// Fault mended: a link in the picture folder was followed to a device (a link
// to /dev/zero made the viewer read 2.1 GB). Only a regular file is read,
// also behind a link; a link to a device and a pipe (which would block an
// opening reader) stand as boxes at once.
TEST(ViewerPictures, ALinkToADeviceOrAPipeIsNotRead) {
  zqtest::ScratchDir dir;
  ASSERT_EQ(::symlink("/dev/zero", dir.file("null.png").c_str()), 0);
  ASSERT_EQ(::mkfifo(dir.file("rohr.png").c_str(), 0644), 0);
  const QImage one(4, 4, QImage::Format_RGB32);
  ASSERT_TRUE(one.save(QString::fromStdString(dir.file("echt.png"))));
  ASSERT_EQ(::symlink("echt.png", dir.file("verweis.png").c_str()), 0);
  const oliview::Document d =
      oliview::load_bytes(graphic(" 27 0 4 %FONT%\\null.png\n 27 3 4 %FONT%\\rohr.png\n 27 6 4 %FONT%\\verweis.png\n"),
                          QString::fromStdString(dir.path()));
  EXPECT_EQ(d.status(), 0);
  ASSERT_EQ(boxes(d).size(), 2u);
  ASSERT_EQ(d.pictures_left_out.size(), 2u);
  EXPECT_EQ(d.pictures_left_out[0].text,
            QStringLiteral("Zeile 6: Bild \"null.png\" ist keine gew\u00F6hnliche Datei."));
  // A pipe in the folder is named as what it is (it was "fehlt im
  // Bilderordner").
  EXPECT_EQ(d.pictures_left_out[1].text,
            QStringLiteral("Zeile 7: Bild \"rohr.png\" ist keine gew\u00F6hnliche Datei."));
  int images = 0;
  for (const auto& it : d.pages[0].items) images += it.kind == oliview::Item::Image;
  EXPECT_EQ(images, 1);  // the link to a regular file is followed
}

// Fault mended: a FIFO given as the file held the viewer until a writer
// came.
TEST(ViewerProgram, AFileThatIsAFifoIsRefusedAtOnce) {
  zqtest::ScratchDir dir;
  ASSERT_EQ(::mkfifo(dir.file("liste.oli").c_str(), 0644), 0);
  std::string err;
  EXPECT_EQ(run(kProgram, {"--pdf", dir.file("p.pdf"), dir.file("liste.oli")}, &err), 2);
  EXPECT_NE(err.find("ist keine gew\u00f6hnliche Datei"), std::string::npos) << err;
  EXPECT_FALSE(std::filesystem::exists(dir.file("p.pdf")));
}

// Fault mended: pictures left out became boxes and "--pdf" ended with 0
// without a word. The PDF is still written and the code stays 0 (the
// document is complete, with boxes), but the console names each picture.
TEST(ViewerProgram, PicturesLeftOutAreNamedOnTheConsole) {
  zqtest::ScratchDir dir;
  dir.write("p.oli", para("Text") + graphic(" 27 0 4 %FONT%\\fehlt.png\n" + embedded("kaputt.png", "kein Bild")));
  std::string err;
  EXPECT_EQ(run(kProgram, {"--pdf", dir.file("p.pdf"), dir.file("p.oli")}, &err), 0);
  EXPECT_TRUE(QFile::exists(QString::fromStdString(dir.file("p.pdf"))));
  EXPECT_NE(err.find("Nicht gezeigte Bilder (stehen als beschriftete Felder da):\n"
                     "  Zeile 15: Bild \"fehlt.png\" fehlt im Bilderordner.\n"
                     "  Zeile 16: Bild \"kaputt.png\" ist kein lesbares Bild.\n"),
            std::string::npos)
      << err;
}

// The export's second start ------------------------------------------------------------------

namespace {

// One run of the export, its starts counted by the library that
// ZQ_START_COUNTER names, loaded into the program (an exec is a start).
struct ExportRun {
  int code = -1;  // -1: ended by a signal, or still running after 30 s
  int starts = 0;
  std::string err;
};

// The command (the program, or the dynamic loader and the program) exports
// the list to the PDF; GLIBC_TUNABLES as given (null: absent); with
// drop_setting the program finds the setting taken out of its environment
// at every start, as a C library in its secure mode does it.
ExportRun export_counted(const zqtest::ScratchDir& dir, const std::vector<std::string>& command,
                         const std::string& list, const std::string& pdf, const char* tunables,
                         bool drop_setting = false) {
  const std::string starts = dir.file("starts.txt");
  std::filesystem::remove(starts);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("LD_PRELOAD"), QString::fromStdString(ZQ_START_COUNTER));
  env.insert(QStringLiteral("ZQ_TEST_STARTS"), QString::fromStdString(starts));
  // Under the address sanitizer the counter comes before its run-time
  // library in the list of loaded libraries, which it refuses unless told.
  const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
  env.insert(QStringLiteral("ASAN_OPTIONS"),
             (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) + QStringLiteral("verify_asan_link_order=0"));
  if (drop_setting) env.insert(QStringLiteral("ZQ_TEST_DROP_TUNABLES"), QStringLiteral("1"));
  if (tunables)
    env.insert(QStringLiteral("GLIBC_TUNABLES"), QString::fromLatin1(tunables));
  else
    env.remove(QStringLiteral("GLIBC_TUNABLES"));
  QProcess p;
  p.setProcessEnvironment(env);
  QStringList args;
  for (std::size_t i = 1; i < command.size(); ++i) args << QString::fromStdString(command[i]);
  args << QStringLiteral("--pdf") << QString::fromStdString(pdf) << QString::fromStdString(list);
  p.start(QString::fromStdString(command[0]), args);
  ExportRun run;
  if (!p.waitForFinished(30000)) {
    p.kill();
    p.waitForFinished();
  } else if (p.exitStatus() == QProcess::NormalExit) {
    run.code = p.exitCode();
  }
  run.err = p.readAllStandardError().toStdString();
  const std::string counted = dir.read("starts.txt");
  run.starts = static_cast<int>(std::count(counted.begin(), counted.end(), '\n'));
  return run;
}

// A list the export starts again for: more than a mebibyte (a page, then
// line feeds).
std::string large_list() { return para("Text") + std::string((1 << 20) + 1000, '\n'); }

}  // namespace

// The export starts itself once more with the allocator on large pages for
// a large list: with the setting absent, and beside a setting of the
// user's, it starts once more and writes the PDF; a setting of the
// allocator's large pages that the user gave is kept as it is, without a
// start more.
// Fault mended: where the C library drops the setting at a start (a setuid
// or setgid program, file capabilities), the export started again for ever
// (80 starts in 20 s), wrote no PDF and said nothing. The second start now
// never starts again, whatever its environment holds.
TEST(ViewerProgram, TheExportStartsOnceMoreAtMost) {
  zqtest::ScratchDir dir;
  dir.write("p.oli", large_list());
  for (const bool drop : {false, true}) {
    for (const char* given :
         {static_cast<const char*>(nullptr), "glibc.malloc.tcache_count=0", "glibc.malloc.hugetlb=0"}) {
      SCOPED_TRACE(std::string(given ? given : "(none)") + (drop ? ", dropped at a start" : ""));
      const std::string pdf =
          dir.file("p" + std::to_string(given ? std::strlen(given) : 0) + (drop ? "d" : "") + ".pdf");
      const ExportRun run = export_counted(dir, {kProgram}, dir.file("p.oli"), pdf, given, drop);
      EXPECT_EQ(run.code, 0) << run.err;
      EXPECT_EQ(run.starts, !drop && given && std::strstr(given, "hugetlb") ? 1 : 2);
      EXPECT_TRUE(std::filesystem::exists(pdf));
    }
  }
}

// Fault mended: a list of a few pages cost a second start of the program
// (20 ms on a quiet machine, 0.1 to 0.35 s on a busy one) for no gain.
TEST(ViewerProgram, TheExportOfASmallListStartsOnce) {
  zqtest::ScratchDir dir;
  sample::write_connection_list(dir.file("p.oli"));
  const ExportRun run = export_counted(dir, {kProgram}, dir.file("p.oli"), dir.file("p.pdf"), nullptr);
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.starts, 1);
  EXPECT_TRUE(std::filesystem::exists(dir.file("p.pdf")));
}

namespace {

// The program's interpreter, the dynamic loader named in its file; empty
// when it has none.
std::string interpreter_of(const std::string& program) {
  std::ifstream in(program, std::ios::binary);
  Elf64_Ehdr head{};
  if (!in.read(reinterpret_cast<char*>(&head), sizeof head) || head.e_ident[EI_CLASS] != ELFCLASS64) return {};
  for (int i = 0; i < head.e_phnum; ++i) {
    Elf64_Phdr ph{};
    in.seekg(static_cast<std::streamoff>(head.e_phoff + static_cast<Elf64_Off>(i) * head.e_phentsize));
    if (!in.read(reinterpret_cast<char*>(&ph), sizeof ph)) return {};
    if (ph.p_type != PT_INTERP) continue;
    std::string path(ph.p_filesz, '\0');
    in.seekg(static_cast<std::streamoff>(ph.p_offset));
    in.read(path.data(), static_cast<std::streamsize>(path.size()));
    return path.c_str();
  }
  return {};
}

}  // namespace

// Fault mended: started through the dynamic loader ("ld-linux-x86-64.so.2
// zq-oliview --pdf OUT.pdf FILE"), the export started the loader again with
// the program's arguments: "unrecognized option '--pdf'", exit 1 (which
// says "the list is damaged"), no PDF. Through the loader it does not start
// again.
TEST(ViewerProgram, TheExportThroughTheDynamicLoaderEndsWithOnePdf) {
  const std::string loader = interpreter_of(kProgram);
  if (loader.empty()) GTEST_SKIP() << "the program names no dynamic loader";
  zqtest::ScratchDir dir;
  dir.write("p.oli", large_list());
  const ExportRun run = export_counted(dir, {loader, kProgram}, dir.file("p.oli"), dir.file("p.pdf"), nullptr);
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.starts, 1);
  EXPECT_TRUE(std::filesystem::exists(dir.file("p.pdf")));
}

// Fault mended: a setgid copy of the program (the C library drops the
// allocator's setting at its start) started again for ever. Made where the
// user may: as root, or with a group of the user's other than the one in
// force, on a file system that honours the setgid bit. (The C library loads
// no library of LD_PRELOAD into it: the starts are not counted, a start for
// ever would not end within the 30 s.)
TEST(ViewerProgram, TheExportOfASetgidCopyEndsWithOnePdf) {
  zqtest::ScratchDir dir;
  gid_t other = 0;
  bool found = false;
  if (::geteuid() == 0) {
    other = ::getegid() == 1 ? 2 : 1;
    found = true;
  } else {
    gid_t groups[256];
    const int n = ::getgroups(256, groups);
    for (int i = 0; i < n && !found; ++i)
      if (groups[i] != ::getegid()) {
        other = groups[i];
        found = true;
      }
  }
  struct statvfs fs {};
  if (!found || ::statvfs(dir.path().c_str(), &fs) != 0 || (fs.f_flag & ST_NOSUID))
    GTEST_SKIP() << "no setgid copy can be made here";
  const std::string copy = dir.file("zq-oliview");
  std::filesystem::copy_file(kProgram, copy);
  ASSERT_EQ(::chown(copy.c_str(), static_cast<uid_t>(-1), other), 0);
  ASSERT_EQ(::chmod(copy.c_str(), 02755), 0);
  dir.write("p.oli", large_list());
  const ExportRun run = export_counted(dir, {copy}, dir.file("p.oli"), dir.file("p.pdf"), nullptr);
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_TRUE(std::filesystem::exists(dir.file("p.pdf")));
}

// Memory ----------------------------------------------------------------------------------------

// Fault mended: a file of nothing but line feeds took about 35 bytes of
// memory per byte before it was refused (64 MB: 2.25 GB), and the picture
// bomb 5.3 GB. A file that names no block among its first 100 lines that
// are not blank is refused at once; a list followed by 64 MB of line feeds
// keeps one mark per 64 lines; the bomb is never decoded. Each stays below
// 1 GB (measured: about 25 to 100 MB in the release build).
// One case a file, so that the four run side by side. The list followed by
// line feeds takes 16 MB of them against a bound of 256 MB, the same share
// as 64 MB against 1 GB (the fault took 560 MB for it): each line is a step
// of its own, and 64 MB of them take almost a minute under the sanitizers.
struct MemoryCase {
  const char* file;
  int code;
  const char* says;
  long bound_kib;
};

// The case is named by its file, also in CTest's list.
void PrintTo(const MemoryCase& c, std::ostream* out) { *out << c.file; }

class ViewerMemory : public ::testing::TestWithParam<MemoryCase> {};

TEST_P(ViewerMemory, APictureBombOrAFileOfLineFeedsStaysWithinItsMemoryBound) {
  const MemoryCase& c = GetParam();
  const std::string file = c.file;
  zqtest::ScratchDir dir;
  const std::string program = program_with_pictures(dir);
  if (file == "embedded.oli") dir.write(file, para("Text") + graphic(embedded("bombe.png", bomb())));
  if (file == "folder.oli") {
    std::ofstream(dir.file("bin/oliview-pictures/bombe.png"), std::ios::binary) << bomb();
    dir.write(file, para("Text") + graphic(" 27 0 4 %FONT%\\bombe.png\n"));
  }
  if (file == "pictures.oli") {
    // Two pictures of the folder (about 100 KB together): one names the
    // other 3,000 times, which has 3,000 line commands. Before, --pdf ran
    // 52 s, reached 1.92 GB and aborted with std::bad_alloc (exit 134, no
    // PDF); the items of one document are now bounded.
    std::string lines, names;
    for (int i = 0; i < 3000; ++i) {
      lines += " 1 0 0 10 10\n";
      names += " 27 0 0 %FONT%\\b.ocm\n";
    }
    std::ofstream(dir.file("bin/oliview-pictures/b.ocm"), std::ios::binary) << graphic(lines);
    std::ofstream(dir.file("bin/oliview-pictures/a.ocm"), std::ios::binary) << graphic(names);
    dir.write(file, para("Text") + graphic(" 27 0 4 %FONT%\\a.ocm\n"));
  }
  if (file == "lf.oli") std::ofstream(dir.file(file), std::ios::binary) << std::string(64 << 20, '\n');
  if (file == "lf_list.oli")
    std::ofstream(dir.file(file), std::ios::binary) << para("Text") << std::string(16 << 20, '\n');
  const Measured r = run_measured(program, {"--pdf", dir.file(file + ".pdf"), dir.file(file)}, dir.file("err.txt"));
  EXPECT_EQ(r.code, c.code) << r.err;
  EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  EXPECT_GT(r.peak_kib, 0);
  EXPECT_LT(r.peak_kib, c.bound_kib);
  std::printf("[          ] %s: peak %ld MB\n", c.file, r.peak_kib >> 10);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ViewerMemory,
    ::testing::Values(MemoryCase{"embedded.oli", 0, "30000 \u00D7 30000 Bildpunkte", kOneGigabyteKib},
                      MemoryCase{"folder.oli", 0, "30000 \u00D7 30000 Bildpunkte", kOneGigabyteKib},
                      MemoryCase{"pictures.oli", 0,
                                 "Bild \"a.ocm\" \u00FCberschreitet mit den Grafiken davor 1.000.000 Zeichenelemente.",
                                 kOneGigabyteKib},
                      MemoryCase{"lf.oli", 2, "Zeile 1: Die Datei ist keine Druckliste.", kOneGigabyteKib},
                      MemoryCase{"lf_list.oli", 0, "", kOneGigabyteKib / 4}));

// A line of a hundred megabytes (one paragraph of twenty million words) took
// 1.6 GB and more than ten minutes to wrap, and one of 200 MB outside any
// block 630 MB. A line is read at most 64 KB long; the rest of each longer
// line is named and not shown.
TEST(ViewerLayout, ALineIsReadAtMost64KilobytesLong) {
  std::string words;
  while (words.size() < 100 * 1024) words += "Wort ";
  const oliview::Document d = oliview::load_bytes(para(words) + para("danach"), QString());
  EXPECT_EQ(d.status(), 1);
  ASSERT_FALSE(d.messages.empty());
  EXPECT_EQ(d.messages[0].text, QStringLiteral("Zeile 6: Die Zeile ist l\u00E4nger als 64 KB; ihr Rest wird nicht "
                                               "gezeigt."));
  int shown = 0;
  bool after = false;
  for (const auto& page : d.pages)
    for (const auto& it : page.items)
      for (const auto& r : it.runs) {
        shown += r.text.count(QStringLiteral("Wort"));
        after = after || r.text.contains(QStringLiteral("danach"));
      }
  EXPECT_EQ(shown, 13107);  // the first 64 KB: the leading blank and 13107 words of five bytes
  EXPECT_TRUE(after);
}

// Recognising a print list early does not refuse a damaged one: lines that
// belong to no block before the first block are passed over with a message
// as before, as long as a block follows among the first 100 of them.
TEST(ViewerLayout, AListWithLinesBeforeItsFirstBlockIsStillRead) {
  std::string junk;
  for (int i = 0; i < 99; ++i) junk += "Kopfzeile\n\n";
  const oliview::Document kept = oliview::load_bytes(junk + para("Text"), QString());
  EXPECT_EQ(kept.status(), 1);
  ASSERT_FALSE(kept.messages.empty());
  EXPECT_TRUE(kept.messages[0].text.contains(QStringLiteral("au\u00DFerhalb jedes Blocks")));
  const oliview::Document refused = oliview::load_bytes(junk + "Kopfzeile\n" + para("Text"), QString());
  EXPECT_EQ(refused.status(), 2);
  ASSERT_EQ(refused.messages.size(), 1u);
  EXPECT_EQ(refused.messages[0].text, QStringLiteral("Zeile 1: Die Datei ist keine Druckliste."));
  EXPECT_EQ(refused.pages.size(), 1u);
}
