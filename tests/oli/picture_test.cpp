/*
 * Exercises the picture output: #SHOWGRAFIC blocks and heads, the picture command with or without
 * embedded bytes, and the picture information record that is written, read back and queried.
 * Written text is captured and compared as a whole, while the reader gets its input from memory
 * streams. The queries run with EXEC and TEMP pointing to folders of the test, so that a file
 * count shows whether an answer file was left behind. For refused input both the result and the
 * contents left in the record are checked.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <cstring>
#include <filesystem>
#include <string>

#include "build_paths.h"
#include "capture.h"
#include "oli_fixture.h"
#include "olipicture.h"
#include "test_support.h"

namespace {

using Pictures = OliTest;

// Gives the expected hexadecimal text for the contents made by bytes(), where the value of a byte
// is its index: from 0 to 3 this is "000102".
std::string hex_of_bytes(int from, int to) {
  static const char kHex[] = "0123456789abcdef";
  std::string s;
  for (int i = from; i < to; ++i) {
    s += kHex[(i >> 4) & 0xF];
    s += kHex[i & 0xF];
  }
  return s;
}

// The contents start with a zero byte, so they depend on the length kept by std::string and cannot
// be passed on as a C string.
std::string bytes(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += static_cast<char>(i);
  return s;
}

TEST_F(Pictures, PictureBlockNamesThePictureOfTheFontFolder) {
  Capture a, b;
  OliSetPicturePrefix("zq_");
  OliPictureBlock(a.f(), 5.0, 3.0, "logo.bmp");
  // The prefix stays set between calls. Emptying it lets the framed block show the bare name and
  // keeps the prefix away from later tests.
  OliSetPicturePrefix("");
  OliPictureBlockFramed(b.f(), 5.0, 3.0, "logo.bmp");
  EXPECT_EQ(a.text(),
            "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 5.0 0 3.0\n 27 0 3.0 %FONT%\\zq_logo.bmp\n-1\n"
            "#LAYOUT MOVE 1 -0.3\n");
  EXPECT_EQ(b.text(),
            "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 5.0 0 3.0\n 27 0 3.0 %FONT%\\logo.bmp\n"
            " 1  0.000000 0.000000 0.000000 3.000000\n"
            " 1  0.000000 3.000000 5.000000 3.000000\n"
            " 1  5.000000 3.000000 5.000000 0.000000\n"
            " 1  5.000000 0.000000 0.000000 0.000000\n"
            "-1\n#LAYOUT MOVE 1 -0.3\n");
  OliPictureBlock(nullptr, 5.0, 3.0, "logo.bmp");  // nothing, no crash
}

// A head writer supplies the lines that replace one "0 0 0" of the head. A nonzero result means
// success.
int title_writer(FILE* stream, void* user_data) {
  std::fprintf(stream, " 1 0 0\n %s\n", static_cast<const char*>(user_data));
  return 1;
}

// The zero result makes OliGraphicHeaderWrite return -1.
int failing_writer(FILE*, void*) { return 0; }

TEST_F(Pictures, GraphicsHeadFromARecord) {
  Capture a, b, c, d;
  OLI_GRAPHIC_HEADER h = OliGraphicHeaderDefault;
  // With flags set, the head has the line "-999 flags mode", here "-999 5 3", in place of the
  // plain "1" that the null record below gives.
  h.flags = 5;
  h.mode = 3;
  h.window[1] = 12.0;
  h.window[3] = 8.0;
  EXPECT_EQ(OliGraphicHeaderWrite(a.f(), &h), 0);
  EXPECT_EQ(a.text(), "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-999 5 3\n0 12 0 8\n50\n");

  EXPECT_EQ(OliGraphicHeaderWrite(b.f(), nullptr), 0);
  EXPECT_EQ(b.text(), "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n");

  OLI_GRAPHIC_HEADER two = OliGraphicHeaderDefault;
  // This flag, printed in decimal as 65536, adds the second window as a line ahead of the main
  // one.
  two.flags = 0x10000;
  two.second_window[1] = 2.5;
  two.first_writer = title_writer;
  // The cast is needed because user_data is a plain void pointer; title_writer only reads the
  // text.
  two.user_data = const_cast<char*>("Bild");
  EXPECT_EQ(OliGraphicHeaderWrite(c.f(), &two), 0);
  EXPECT_EQ(c.text(), "\n\n#SHOWGRAFIC\n 1 0 0\n Bild\n0 0 0\n-999 65536 1\n0 2.5 0 0\n0 10 0 5\n");

  two.second_writer = failing_writer;
  EXPECT_EQ(OliGraphicHeaderWrite(d.f(), &two), -1);
  EXPECT_EQ(OliGraphicHeaderWrite(nullptr, &two), -1);

  Capture z;
  EXPECT_EQ(OliWriteZeroMark(z.f()), 0);
  EXPECT_EQ(z.text(), "0\n\n");
}

TEST_F(Pictures, EmbeddedPictureBytesAsHexadecimalLinesOfSixtyFourBytes) {
  zqtest::ScratchDir dir;
  // 128 bytes fill exactly two lines of 64, so the closing brace stands on a line of its own. The
  // 10 bytes of the small file leave their line unfilled, and the brace follows directly.
  dir.write("big.png", bytes(128));
  dir.write("small.png", bytes(10));
  dir.write("plain", bytes(3));
  OLI_PICTURE_OPTIONS o = OliPictureOptionsDefault;
  o.flags = OLI_PICTURE_EMBED;
  Capture a, b, c;
  EXPECT_EQ(OliPictureLine(a.f(), 1.0, 2.0, dir.file("big.png").c_str(), &o), 0);
  EXPECT_EQ(a.text(), "75 4096 1 2 \xAE.png\xAF\n{" + hex_of_bytes(0, 64) + "\n" + hex_of_bytes(64, 128) + "\n}\n");
  EXPECT_EQ(OliPictureLine(b.f(), 0.5, 0.25, dir.file("small.png").c_str(), &o), 0);
  EXPECT_EQ(b.text(), "75 4096 0.5 0.25 \xAE.png\xAF\n{" + hex_of_bytes(0, 10) + "}\n");
  // No point in the file name: the name between the delimiters is empty.
  EXPECT_EQ(OliPictureLine(c.f(), 0.0, 0.0, dir.file("plain").c_str(), &o), 0);
  EXPECT_EQ(c.text(), "75 4096 0 0 \xAE\xAF\n{000102}\n");
}

TEST_F(Pictures, PictureCommandOptionsAndFailures) {
  OLI_PICTURE_OPTIONS o = OliPictureOptionsDefault;
  // 0x30, 0x1 and 0x2 add up to 0x33, printed as 51; with these flags the values "300 1 1 10 10"
  // stand between the position and the path.
  o.flags = 0x30 | 0x1 | 0x2;
  Capture a, b;
  EXPECT_EQ(OliPictureLine(a.f(), 0.5, 1.5, "/bilder/Stab 1.png", &o), 0);
  EXPECT_EQ(a.text(), "75 51 0.5 1.5 300 1 1 10 10 \xAE/bilder/Stab 1.png\xAF\n");
  // A missing picture to embed: the command line stands, the result is -1.
  o.flags = OLI_PICTURE_EMBED;
  EXPECT_EQ(OliPictureLine(b.f(), 0.0, 0.0, "/nicht/da.bmp", &o), -1);
  EXPECT_EQ(b.text(), "75 4096 0 0 \xAE.bmp\xAF\n");
  EXPECT_EQ(OliPictureLine(nullptr, 0.0, 0.0, "x.bmp", &o), -1);
  EXPECT_EQ(OliPictureLine(b.f(), 0.0, 0.0, nullptr, &o), -1);
  // Default options; a line end or delimiter in a path cannot end the line.
  Capture c;
  EXPECT_EQ(OliPictureLine(c.f(), 0.0, 0.0, "a\nb\xAF.bmp", nullptr), 0);
  EXPECT_EQ(c.text(),
            "75 0 0 0 \xAE"
            "a b .bmp\xAF\n");
}

TEST_F(Pictures, PictureInfoRecordIsWrittenAndReadBack) {
  // The sizes fit the resolution: 640 px / 150 dpi x 2.54 = 10.8373 cm and 480 px / 150 dpi x 2.54
  // = 8.128 cm.
  OLI_GRAPHIC_Picture_Info info = {"PNG", 640, 480, 150, 10.8373, 8.128};
  Capture c;
  EXPECT_EQ(OliPictureInfoWrite(c.f(), &info), 1);
  const std::string text = c.text();
  EXPECT_EQ(text, "OLI_GRAPHIC_Picture_Info\n\xAEPNG\xAF\n640 480\n150\n10.8373 8.1280\n");

  // The stream reads straight from the buffer of text, which must therefore live until fclose.
  // Mode "r" leaves the buffer unchanged, which makes the cast acceptable.
  FILE* in = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  OLI_GRAPHIC_Picture_Info back;
  EXPECT_EQ(OliPictureInfoRead(in, &back), 1);
  std::fclose(in);
  EXPECT_STREQ(back.name, "PNG");
  EXPECT_EQ(back.width_px, 640);
  EXPECT_EQ(back.height_px, 480);
  EXPECT_EQ(back.dpi, 150);
  // An exact comparison works because both sizes have no more than the four decimals that the
  // record holds.
  EXPECT_DOUBLE_EQ(back.width_cm, 10.8373);
  EXPECT_DOUBLE_EQ(back.height_cm, 8.128);

  Capture d;
  EXPECT_EQ(OliPictureInfoWrite(d.f(), nullptr), 1);
  EXPECT_EQ(d.text(), "OLI_GRAPHIC_Picture_Info\n\xAE???\xAF\n0 0\n300\n0.0000 0.0000\n");
}

OLI_GRAPHIC_Picture_Info read_text(const std::string& text, int* result) {
  FILE* in = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  OLI_GRAPHIC_Picture_Info info;
  // The pattern makes a field that the reader leaves untouched differ from the expected defaults.
  std::memset(&info, 0x55, sizeof info);
  *result = OliPictureInfoRead(in, &info);
  std::fclose(in);
  return info;
}

TEST_F(Pictures, ForeignOrDamagedPictureInfoIsRefused) {
  int r;
  // A wrong keyword gives 0, but the record is still set to its defaults.
  OLI_GRAPHIC_Picture_Info info = read_text("OLI_GRAPHIC_Picture_Data\n\xAEPNG\xAF\n1 2\n3\n1 2\n", &r);
  EXPECT_EQ(r, 0);
  EXPECT_STREQ(info.name, "???");
  EXPECT_EQ(info.dpi, 300);
  EXPECT_EQ(info.width_px, 0);

  // A long name keeps 19 characters; the numbers follow its closing byte.
  info = read_text(
      "  OLI_GRAPHIC_Picture_Info \xAE"
      "abcdefghijklmnopqrstuvwxyz\xAF 7 8 9 1.5 2.5",
      &r);
  EXPECT_EQ(r, 1);
  // The letters a to s are the 19 kept; the rest of the name is skipped, or the first number could
  // not be read.
  EXPECT_STREQ(info.name, "abcdefghijklmnopqrs");
  EXPECT_EQ(info.dpi, 9);

  struct Damaged {
    const char* text;
    // Fields are stored as they are read: "1 x" fails at the height with the width already 1,
    // whereas damage in the name leaves the default 0.
    int width;  // what was read before the damage
  } damaged[] = {
      {"OLI_GRAPHIC_Picture_Info\n\xAE\xAF\n1 2\n3\n1 2\n", 0},               // empty name
      {"OLI_GRAPHIC_Picture_Info\nPNG\n1 2\n3\n1 2\n", 0},                    // no opening byte
      {"OLI_GRAPHIC_Picture_Info\n\xAEPNG", 0},                               // cut in the name
      {"OLI_GRAPHIC_Picture_Info\n\xAEPNG\xAF\n1 x\n3\n1 2\n", 1},            // not a number
      {"OLI_GRAPHIC_Picture_Info\n\xAEPNG\xAF\n1 99999999999\n3\n1 2\n", 1},  // beyond an int
      {"OLI_GRAPHIC_Picture_Info\n\xAEPNG\xAF\n1 2\n3\n1 nan\n", 1},          // not finite
      {"", 0},
  };
  for (const Damaged& d : damaged) {
    info = read_text(d.text, &r);
    EXPECT_EQ(r, 0) << d.text;
    EXPECT_EQ(info.width_px, d.width) << d.text;
  }
  EXPECT_EQ(OliPictureInfoRead(nullptr, &info), 0);
  EXPECT_EQ(OliPictureInfoRead(nullptr, nullptr), 0);
}

// Counts regular files directly in the folder; subfolders are neither counted nor searched.
size_t file_count(const std::string& folder) {
  size_t n = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder)) n += e.is_regular_file() ? 1 : 0;
  return n;
}

TEST_F(Pictures, QueryThroughThePictureToolFillsTheRecord) {
  // The picture lies in a different folder from the temporary files, so the count for temp must be
  // exactly zero.
  zqtest::ScratchDir dir, temp;
  QImage image(40, 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  // 300 dots per inch / 0.0254 m = 11811.02, stored as a whole number.
  image.setDotsPerMeterX(11811);  // 300 dpi
  image.setDotsPerMeterY(11811);
  ASSERT_TRUE(image.save(QString::fromStdString(dir.file("bild.png")), "PNG"));
  zqtest::EnvGuard exec("EXEC", ZQ_DIST_DIR);
  zqtest::EnvGuard tmp("TEMP", temp.path().c_str());
  OLI_GRAPHIC_Picture_Info info;
  // Asserted, since the checks below mean nothing without a filled record.
  ASSERT_EQ(OliPictureInfoQuery(dir.file("bild.png").c_str(), &info), 1);
  EXPECT_STREQ(info.name, "PNG");
  EXPECT_EQ(info.width_px, 40);
  EXPECT_EQ(info.height_px, 20);
  EXPECT_EQ(info.dpi, 300);
  // 40 px / 300 dpi * 2.54 = 0.33867 cm, 20 px: 0.16933 cm; four decimals.
  EXPECT_NEAR(info.width_cm, 0.3387, 1e-9);
  EXPECT_NEAR(info.height_cm, 0.1693, 1e-9);
  EXPECT_EQ(file_count(temp.path()), 0u);  // the answer file is gone

  // A file that is no picture: no record, and nothing left behind.
  dir.write("kaputt.png", "kein Bild");
  EXPECT_EQ(OliPictureInfoQuery(dir.file("kaputt.png").c_str(), &info), 0);
  // The record still held "PNG" from the first query, so a failed query resets it.
  EXPECT_STREQ(info.name, "???");
  EXPECT_EQ(file_count(temp.path()), 0u);
}

TEST_F(Pictures, QueryWithoutTheToolGivesZeroAndLeavesNoFile) {
  zqtest::ScratchDir empty_exec, temp, dir;
  dir.write("bild.png", "x");
  // An empty folder as EXEC leaves the query without its tool, although the picture file exists.
  zqtest::EnvGuard exec("EXEC", empty_exec.path().c_str());
  zqtest::EnvGuard tmp("TEMP", temp.path().c_str());
  OLI_GRAPHIC_Picture_Info info;
  std::memset(&info, 0x55, sizeof info);
  EXPECT_EQ(OliPictureInfoQuery(dir.file("bild.png").c_str(), &info), 0);
  EXPECT_STREQ(info.name, "???");
  EXPECT_EQ(info.dpi, 300);
  EXPECT_EQ(file_count(temp.path()), 0u);
  EXPECT_EQ(OliPictureInfoQuery(nullptr, &info), 0);
  EXPECT_EQ(OliPictureInfoQuery("x", nullptr), 0);
}

}  // namespace
