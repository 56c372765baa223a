// Picture blocks and picture records of the print list.
//
// Two ready-made graphics blocks show one picture of the host's font folder
// ("%FONT%\name", the viewer's picture folder); a picture command 75 names a
// picture file and can carry its bytes inline as hexadecimal digits; a
// graphics block head is written from a record; and the picture-information
// record (a picture's size) is written, read and asked of the environment's
// picture tool Vantrel.
//
// The two picture blocks write through Print_To_File; the head, the zero mark
// and the picture command through the fprintf entry of the host's
// stream-function table, as the paragraph layer does; the picture-information
// record with the runtime's own stream functions. Texts that end up inside a
// command line (names, paths) have their line ends and the bytes 0xAE/0xAF
// made blank, so that they cannot end the line or the text early.
#pragma once

#include <cstdio>

extern "C" {

// Writes one group of title lines of a graphics block; 0 on failure.
typedef int (*OLI_GRAPHIC_HEADER_WRITER)(FILE* stream, void* user_data);

// The head of a graphics block.
typedef struct OLI_GRAPHIC_HEADER {
  unsigned flags;                          // nonzero: "-999 flags" before the mode; 0x10000: second window
  OLI_GRAPHIC_HEADER_WRITER first_writer;  // null: "0 0 0"
  OLI_GRAPHIC_HEADER_WRITER second_writer;
  int mode;          // 3 adds the scale line
  double window[4];  // x from, x to, y from, y to
  double scale;
  double second_window[4];
  void* user_data;  // handed to both writers
} OLI_GRAPHIC_HEADER;

// Flag word 0, no writers, mode 1, window 0 10 0 5, scale 50.
extern const OLI_GRAPHIC_HEADER OliGraphicHeaderDefault;

// The options of a picture command 75.
typedef struct OLI_PICTURE_OPTIONS {
  unsigned flags;  // 0x30: the integer; 0x1: first pair; 0x2/0x4/0x8: second pair; 0x1000: embed
  int value;       // resolution, dots per inch
  double first_pair[2];
  double second_pair[2];
} OLI_PICTURE_OPTIONS;

enum {
  OLI_PICTURE_VALUE = 0x30,
  OLI_PICTURE_FIRST_PAIR = 0x1,
  OLI_PICTURE_SECOND_PAIR = 0x2 | 0x4 | 0x8,
  OLI_PICTURE_EMBED = 0x1000,
};

// Flag word 0, 300, (1, 1), (10, 10).
extern const OLI_PICTURE_OPTIONS OliPictureOptionsDefault;

// The picture-information record. What the numbers mean is the tool's: the
// tool of this environment (Vantrel) writes the picture's format as the
// name ("PNG", "JPEG", "BMP", ...), its width and height in pixels, its
// resolution in dots per inch (300 when the file names none) and its width
// and height in cm at that resolution.
typedef struct OLI_GRAPHIC_Picture_Info {
  char name[20];  // at most 19 characters
  int width_px;
  int height_px;
  int dpi;
  double width_cm;
  double height_cm;
} OLI_GRAPHIC_Picture_Info;

// Name "???", 0, 0, 300, 0, 0.
extern const OLI_GRAPHIC_Picture_Info OliPictureInfoDefault;

// A graphics block with the picture prefix + name from the host font folder,
// width by height cm, and a move of -0.3 cm after it.
void OliPictureBlock(FILE* stream, double width, double height, const char* name);
// The same without the prefix and with a frame around the picture area.
void OliPictureBlockFramed(FILE* stream, double width, double height, const char* name);

// The head of a graphics block (null record: the default head). 0, or -1 for
// a null stream, a failed write or a title writer that returned 0.
int OliGraphicHeaderWrite(FILE* stream, const OLI_GRAPHIC_HEADER* header);
// The line "0" and an empty line; 0 or -1.
int OliWriteZeroMark(FILE* stream);
// One picture command 75 at (x, y) (null options: the defaults); with
// OLI_PICTURE_EMBED the picture is named by its extension and its bytes
// follow between "{" and "}". 0, or -1 for a null stream or path, a failed
// write or a picture file that cannot be read.
int OliPictureLine(FILE* stream, double x, double y, const char* path, const OLI_PICTURE_OPTIONS* options);

// Writes the record as text (null: the default record); 1 when every line
// was written, else 0.
int OliPictureInfoWrite(FILE* stream, const OLI_GRAPHIC_Picture_Info* info);
// Reads a record written by OliPictureInfoWrite into info, which is set to
// the default first; 1 when all of it was read, else 0 with the fields read
// so far.
int OliPictureInfoRead(FILE* stream, OLI_GRAPHIC_Picture_Info* info);
// Runs the environment's picture tool ("<EXEC>/Vantrel.exe picture answer")
// and reads its answer into info; 1 when a record was read, else 0 with the
// default record. The answer file is removed on every path.
int OliPictureInfoQuery(const char* path, OLI_GRAPHIC_Picture_Info* info);

}  // extern "C"
