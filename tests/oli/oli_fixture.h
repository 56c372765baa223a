// Common set-up of the print-list writer tests: the host's stream-function
// table as the program hands it over, and every process-wide writer state
// back at its start values.
#pragma once

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>

#include "olitabelle.h"
#include "paragraph.h"
#include "reduvorore.h"
#include "zoliwrt.h"

inline int g_table_fprintf_calls = 0;

inline int counting_fprintf(FILE* stream, const char* format, ...) {
  ++g_table_fprintf_calls;
  va_list args;
  va_start(args, format);
  const int n = std::vfprintf(stream, format, args);
  va_end(args);
  return n;
}

// clang-format off
inline const YRD_STDIO_FCT_TABLE kTestStdio = {
    18,          std::fopen, std::fclose, std::fread,  std::fwrite, std::ferror, std::fscanf,
    counting_fprintf, std::fseek, std::ftell,  std::fsetpos, std::fgetpos, std::fgets, std::fgetc,
    std::fputs,  std::fputc, std::ungetc, std::sscanf, std::sprintf,
};
// clang-format on

class OliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    YRDSetStdioFctPtr(&kTestStdio);
    OliParaEnd(nullptr);  // no section open, default format pending
    OliSetOutputFormatLevel(338);
    OliWriterReset(3, 2, 1);
    OliSetBookmarkDepth(2);
    OliSetBookmarkNesting(3);
    OliSetLeftMargin(nullptr, 0.0f);
    OliSetRightMargin(nullptr, 0.0f);
    OliSetTextWidth(17.0);
    OliSetTextFont(7);
    OliSetTrimZeros(0);
    OliPositionReset();
    OliMarkerClear();
    OliSetLongTableRows(100);
  }
  void TearDown() override { OliSetOutputFormatLevel(338); }
};
