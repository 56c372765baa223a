// Paragraph layer of the print-list writer: running text as paragraph
// sections ("#SHOWPARA"), each paragraph preceded by its format (font, space
// before, tab stops and further layout values).
//
// Two faces: a stateful writer with one process-wide pending format (the
// setters, OliParaText, OliParaEnd), which starts a new paragraph whenever
// the pending format differs from the one written last; and explicit writers
// that write the same pieces from a format record the caller owns.
//
// Every line goes through the fprintf entry of the host's stream-function
// table (YRD_STDIO_FCT), on the print-list stream.
#pragma once

#include <cstdio>

extern "C" {

typedef int (*OLI_PARA_WRITER)(FILE* stream, void* user_data);

// One paragraph format.
typedef struct OLI_PARA_FORMAT {
  unsigned flags;                 // option bits; the computed bits are recomputed on writing
  OLI_PARA_WRITER first_writer;   // called right after the flag word (bit 0x1)
  OLI_PARA_WRITER second_writer;  // called after the first (bit 0x2)
  int font;                       // font number of the text
  double space_before;            // cm (bit 0x10)
  double length;                  // cm, a further single length (bit 0x800)
  int space_code_flags;           // length code flags of space_before
  int length_code_flags;          // length code flags of length
  double pair_first;              // cm (bit 0x20)
  double pair_second;             // cm
  int pair_first_code_flags;
  int pair_second_code_flags;
  double factor;  // scale factor (bit 0x400 when not 1)
  int int_first;  // integer pair (bit 0x200 when either is not 0)
  int int_second;
  OLI_PARA_WRITER tab_writer;  // writes the tab-stop block (bit 0x40)
  void* user_data;             // handed to the three writers
} OLI_PARA_FORMAT;

// The end of a paragraph, for the explicit writers.
typedef struct OLI_PARA_END {
  unsigned flags;
  double space;    // cm
  int code_flags;  // length code flags of space
} OLI_PARA_END;

extern const OLI_PARA_FORMAT OliParaDefaultFormat;

// Length code of a length from its code flags: 2 (bit 0x2), 1 (bit 0x1), else 4.
int OliParaLengthCode(int code_flags);

// Stateful writer (results 0 success, -1 failure).
void OliParaBegin(void);
void OliParaSetFont(int font);
int OliParaGetFont(void);
void OliParaAddSpace(double cm);
void OliParaSetLength(double cm);
double OliParaGetLength(void);
void OliParaSetPairFirst(double cm);
double OliParaGetPairFirst(void);
void OliParaSetPairSecond(double cm);
double OliParaGetPairSecond(void);
void OliParaSetFactor(double factor);
double OliParaGetFactor(void);
unsigned OliParaSetOptionBits(unsigned flags);
void OliParaSetFlag2000(void);
void OliParaSetTabStops(int code_flags, const int* code_flags_each, const double* positions, int count);
void OliParaSetTabInterval(int code_flags, double interval);
void OliParaClearTabStops(void);
int OliParaText(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
int OliParaEnd(FILE* stream);

// Explicit writers (a null stream gives -1 and writes nothing).
int OliParaFormatWrite(FILE* stream, const OLI_PARA_FORMAT* format, int header);
int OliParaWriteShowPara(FILE* stream, const OLI_PARA_FORMAT* format);
int OliParaWriteTransition(FILE* stream, const OLI_PARA_END* end, const OLI_PARA_FORMAT* format);
int OliParaWriteClosing(FILE* stream, const OLI_PARA_END* end);
int OliWriteEndMark(FILE* stream);
int OliParaWriteEndOfText(FILE* stream);
// Tab-stop blocks (1 success, 0 failure).
int OliParaWriteTabList(FILE* stream, int code_flags, const int* code_flags_each, const double* positions, int count);
int OliParaWriteTabInterval(FILE* stream, int code_flags, double interval);
int OliParaTabStops(FILE* stream, void* user_data);

}  // extern "C"
