// Print-list layout library: the layout requests that the print-list writers
// place between the blocks of a print list (output flags, page layout,
// vertical moves, margins, reserved space, bookmarks, stored positions), and
// the printed length of a print-list text.
//
// Every request takes the open print-list stream first and writes one layout
// record line at the current point of the stream; with a null stream nothing
// is written. The record lines are described in print-list-layout.md next to
// this file; a viewer lays out the pages from that description.
#pragma once

#include <cstdio>

extern "C" {

// Output flags of what follows (896 normal blocks, 640 long tables).
void OLI_setFlags(FILE* stream, unsigned flags);
// Page layout of the whole print list (4115).
void OLI_setLayout(FILE* stream, int code);
// Mode 1: moves the writing position down by cm (up when negative);
// mode 4: continues below the lowest point written so far, plus cm.
void OLI_setYPositionCM(FILE* stream, int mode, float cm);
// Mode 1: left and right indent of the text that follows.
void OLI_setMarginsCM(FILE* stream, int mode, float left, float right);
// Starts a new page unless cm of free space remain below the writing position.
void OLI_reserveSpaceCM(FILE* stream, float cm);
// Contents tree: 16 opens a group titled by the text, 17 closes the innermost
// group, 0 and 1 add an entry, 15 marks the end of an entry or of the tree.
void OLI_setBookmark(FILE* stream, int code, const char* text);
// Stores / restores the vertical writing position under a slot 0 to 9.
void OLI_storeYPosition(FILE* stream, int slot);
void OLI_restoreYPosition(FILE* stream, int slot);
// Saves the margins on a stack / restores the last saved ones.
void OLI_pushMargins(FILE* stream);
void OLI_popMargins(FILE* stream, unsigned flags);
// Forgets the largest margin recorded so far.
void OLI_resetMaxMargin(FILE* stream);
// Conversion flags of the blocks that follow: 0 normal; bit 0x1 sets the
// title lines of table blocks as plain lines (the literature list).
void OLI_setConvertionFlags(FILE* stream, unsigned flags);

// Printed length of a print-list text in characters: escape pairs (0xCE and
// the code byte), inline graphics (0xCE '{' up to '}') and line ends do not
// print; a literal escape ("Î#hh", print_list_text.h) prints one character.
// A null text has the length 0.
int MT_String_Length(const char* text);

}  // extern "C"

extern "C" {

// A tree-view picture of the layout library: a few colours, each with a bit
// mask (rows of bytes_per_row bytes, most significant bit leftmost) of the
// picture's size; a palette entry TREE_VIEW_VALUE_COLOUR takes the value
// handed to Draw_TreeViewImage as its colour.
typedef struct TREE_VIEW_MASK {
  int width;
  int height;
  int bytes_per_row;
  const unsigned char* rows;
} TREE_VIEW_MASK;
typedef struct TREE_VIEW_IMAGE {
  int colours;
  const int* palette;  // host colour values
  const TREE_VIEW_MASK* masks;
} TREE_VIEW_IMAGE;
#define TREE_VIEW_VALUE_COLOUR (-2147483647 - 1)

// Draws the picture centred on the screen point (x, y) with the px calls of
// the host (pixel_surface.h): each colour's mask in its palette colour.
void Draw_TreeViewImage(const TREE_VIEW_IMAGE* picture, int x, int y, int value);

}  // extern "C"
