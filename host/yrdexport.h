// Exchange objects of the engineering environment: the small text records in
// which the environment's programs hand structural data to each other.
//
// One object is a PARAM_HEADER (kind, number, ID, name, header comment), a
// PARAM_VALUES list, an optional object comment and an optional payload of a
// registered kind. Object kinds: 1 the end object of a block, 2 the header
// object, 3 a member, 4 a frame. The one registered payload kind is 1, the
// cross-section of a member (5 integers, 8 doubles and 1 string).
//
// Text form of one object (blanks and line ends between the items):
//   1. the header line of PARAM_HEADER (and its comment block and "#EOC"),
//   2. the payload word "%d\n": the payload kind, plus 0x10000000 when an
//      object comment follows the values,
//   3. the PARAM_VALUES text form,
//   4. with an object comment: its text block and the line "#RZT_OBJECT_EOC",
//   5. with payload kind 1: its flags word "%d\n" and, with flags bit 0, a
//      PARAM_VALUES text form,
//   6. with a payload kind other than 0: an empty line and "#RZT_OBJECT_EOD".
// The writer puts an empty line before each object.
//
// A member object (kind 3) carries in its doubles: 1 to 3 the control point
// (where the member joins the node), 4 to 12 the axis matrix row by row
// (its columns are the member's local x, y and z axes), 13 the rotation of
// the cross-section about the member's x axis (radians), 14 the relative
// position of the control point along the member (0 start, 1 end) and 15 the
// member's length.
//
// Every function accepts null arguments and then returns 0 or null.
#pragma once

#include <cstdio>

#include "yrdparam.h"

extern "C" {

enum {
  YRD_OBJECT_END = 1,
  YRD_OBJECT_HEADER = 2,
  YRD_OBJECT_MEMBER = 3,
  YRD_OBJECT_FRAME = 4,
};

enum { YRD_PAYLOAD_NONE = 0, YRD_PAYLOAD_SECTION = 1 };

// Added to the payload word when an object comment follows the values.
#define YRD_PAYLOAD_COMMENT_BIT 0x10000000

// The cross-section of a member: material class (int 0; 1 = timber), the
// environment's grade code (int 3), the two section dimensions in cm
// (doubles 0 and 1); the other entries are carried along. The name points
// into the payload of the object it came from and lives as long as it.
typedef struct YRD_SECTION {
  int ints[5];
  double doubles[8];
  const char* name;
} YRD_SECTION;

typedef struct YRDExportObject YRDExportObject;

// The operations of one payload kind.
typedef struct YRDExportPayloadOps {
  int kind;
  void* (*create)(YRDExportObject* object);
  void (*destroy)(void* payload, const struct YRDExportPayloadOps* ops);
  void* (*read)(FILE* stream, YRDExportObject* object);
  int (*write)(FILE* stream, const void* payload);
} YRDExportPayloadOps;

// Payload kind 1: flags (bit 0: the values hold data) and the values.
typedef struct YRDExportPayload {
  int flags;
  PARAM_VALUES values;
} YRDExportPayload;

struct YRDExportObject {
  PARAM_HEADER header;  // kind, number, value = the object's ID, name, comment
  PARAM_VALUES values;
  const YRDExportPayloadOps* ops;  // null without a registered payload
  void* payload;                   // a payload without ops stays its creator's
  char* comment;                   // object comment (malloc), null for none
};

// The operations of payload kind 1.
extern const YRDExportPayloadOps yrd_section_payload_ops;

// Reader and freeing.
YRDExportObject* read_yrd_export_object(FILE* stream);
void free_yrd_export_object(YRDExportObject* object);

// Writer side.
YRDExportObject* new_yrd_export_object(int kind, int number, int id, const char* name, int payload_kind, void* payload);
int write_yrd_export_object(FILE* stream, const YRDExportObject* object);
int set_yrd_export_comment(YRDExportObject* object, const char* text);
const char* yrd_export_comment(const YRDExportObject* object);

// Header object (kind 2, "YRDExportObject_Header") from the host's current
// object, and the end object (kind 1, "End_Of_YRDExportBlock") of a block.
YRDExportObject* new_yrd_export_header(void);
int write_yrd_export_header(FILE* stream, const YRDExportObject* header);
YRDExportObject* read_yrd_export_header(FILE* stream);
int write_yrd_export_end(FILE* stream, int count);

// Block tags: 0 "#RZT_??????", 1 "#RZT_HEADER", 2 "#RZT_EINWNCHW",
// 3 "#RZT_OBJECTS", 4 "#RZT_PARAM"; any other index "#RZT_??????".
const char* yrd_export_tag_name(int index);
int write_yrd_export_tag(FILE* stream, int index);
int find_yrd_export_tag(FILE* stream, int index, int from_start);

// Values of an object that has a payload and the given object kind;
// otherwise 0, 0.0 or the empty string.
int member_param_int(const YRDExportObject* object, int kind, int index);
double member_param_double(const YRDExportObject* object, int kind, int index);
const char* member_param_string(const YRDExportObject* object, int kind, int index);
// Integer 2 of a member or frame object, else 0.
int member_third_int(const YRDExportObject* object);
// Puts a cross-section into a member's payload (null clears it).
int set_member_section(YRDExportObject* object, const YRD_SECTION* section);

// The operations of payload kind 1.
void* new_yrd_export_payload(YRDExportObject* object);
void* read_yrd_export_payload(FILE* stream, YRDExportObject* object);
int write_yrd_export_payload(FILE* stream, const void* payload);
void free_yrd_export_payload(void* payload, const YRDExportPayloadOps* ops);

}  // extern "C"
