/*
 * Builds, reads, writes and frees the objects of an export block as text on a stdio stream. On the
 * stream an object is its header, a word with the payload kind and the comment bit, its values,
 * then the optional comment and the payload, each closed by its own tag line; reader and writer
 * follow this same order and must change together. Payloads are reached through the ops table of
 * the object, which also decides who frees them. Each block is closed by one shared end object
 * that is created on first use and then kept.
 */
#include "yrdexport.h"

#include <cstdlib>
#include <cstring>

#include "dbg_alloc.h"
#include "reduvorore.h"

namespace {

const char kFile[] = "yrdexport.cpp";

constexpr const char* kObjectCommentEnd = "#RZT_OBJECT_EOC";
constexpr const char* kObjectEnd = "#RZT_OBJECT_EOD";

constexpr const char* kTags[] = {"#RZT_??????", "#RZT_HEADER", "#RZT_EINWNCHW", "#RZT_OBJECTS", "#RZT_PARAM"};

bool write_ok(int printed) { return printed >= 0; }

// The end object of every block (process-wide, lives until the end of the run).
YRDExportObject* end_object = nullptr;

// The address of the ops table, not header.kind, proves the payload type, because the cast is
// valid only for payloads made by this table. An object holding a caller's payload has no ops and
// gives null.
const YRDExportPayload* section_payload(const YRDExportObject* object) {
  if (!object || !object->payload || object->ops != &yrd_section_payload_ops) return nullptr;
  return static_cast<const YRDExportPayload*>(object->payload);
}

// Compares the kind of the object, not that of its payload. An object without a payload fails the
// test even if its values are filled, so the member_param functions then return their defaults.
bool has_payload_of_kind(const YRDExportObject* object, int kind) {
  return object && object->payload && object->header.kind == kind;
}

}  // namespace

extern "C" {

// The initialisers are positional: kind, create, destroy, read, write.
const YRDExportPayloadOps yrd_section_payload_ops = {
    YRD_PAYLOAD_SECTION,     new_yrd_export_payload,   free_yrd_export_payload,
    read_yrd_export_payload, write_yrd_export_payload,
};

// Payload kind 1 ------------------------------------------------------------------

void* new_yrd_export_payload(YRDExportObject* object) {
  if (!object) return nullptr;
  auto* p = static_cast<YRDExportPayload*>(Dbg_Calloc(kFile, __LINE__, "payload", 1, sizeof(YRDExportPayload)));
  return p;  // flags 0, empty values
}

void* read_yrd_export_payload(FILE* stream, YRDExportObject* object) {
  if (!stream) return nullptr;
  auto* p = static_cast<YRDExportPayload*>(new_yrd_export_payload(object));
  if (!p) return nullptr;
  // Bit 1 of the flags says whether a value list follows: a payload "0" ends after that number,
  // while "1" must be followed by readable values. On failure the half-read payload is freed here,
  // since no object owns it yet.
  if (std::fscanf(stream, " %d", &p->flags) != 1 ||
      ((p->flags & 1) && !Read_Param_Values(stream, 0, 0, 0, &p->values, 1))) {
    free_yrd_export_payload(p, &yrd_section_payload_ops);
    return nullptr;
  }
  return p;
}

int write_yrd_export_payload(FILE* stream, const void* payload) {
  if (!stream || !payload) return 0;
  const auto* p = static_cast<const YRDExportPayload*>(payload);
  if (!write_ok(std::fprintf(stream, "%d\n", p->flags))) return 0;
  if ((p->flags & 1) && !Write_Param_Values(stream, &p->values)) return 0;
  return 1;
}

void free_yrd_export_payload(void* payload, const YRDExportPayloadOps*) {
  if (!payload) return;
  auto* p = static_cast<YRDExportPayload*>(payload);
  Free_Param_Values(&p->values);
  Dbg_Free(kFile, __LINE__, "payload", p);
}

// Objects -------------------------------------------------------------------------

void free_yrd_export_object(YRDExportObject* object) {
  if (!object) return;
  // Only a payload with ops belongs to the object; one without ops stays with its creator. The
  // function also clears up half-built objects, so payload and comment may still be null here.
  if (object->ops && object->ops->destroy) object->ops->destroy(object->payload, object->ops);
  Free_Param_Header(&object->header);
  Free_Param_Values(&object->values);
  std::free(object->comment);
  Dbg_Free(kFile, __LINE__, "object", object);
}

YRDExportObject* read_yrd_export_object(FILE* stream) {
  if (!stream) return nullptr;
  auto* o = static_cast<YRDExportObject*>(Dbg_Calloc(kFile, __LINE__, "object", 1, sizeof(YRDExportObject)));
  if (!o) return nullptr;
  int word = 0;
  // The word is read before the values but evaluated after them, as comment and payload come
  // behind the values on the stream.
  if (!Read_Param_Header(stream, &o->header) || std::fscanf(stream, " %d", &word) != 1 ||
      !Read_Param_Values(stream, 0, 0, 0, &o->values, 1)) {
    free_yrd_export_object(o);
    return nullptr;
  }
  if (word & YRD_PAYLOAD_COMMENT_BIT) {
    // Without clearing the bit, a section payload with a comment would match no known kind below
    // and be skipped.
    word &= ~YRD_PAYLOAD_COMMENT_BIT;
    o->comment = Read_TXB(stream);
    Find_Tag_Line(stream, kObjectCommentEnd, 0);
  }
  if (word == YRD_PAYLOAD_SECTION) {
    o->ops = &yrd_section_payload_ops;
    // A payload that cannot be read leaves a null pointer, and the object is still returned. The
    // search for the end tag then moves the stream past whatever remains of the payload.
    o->payload = o->ops->read(stream, o);
    Find_Tag_Line(stream, kObjectEnd, 0);
  } else if (word != YRD_PAYLOAD_NONE) {
    Find_Tag_Line(stream, kObjectEnd, 0);  // skips the unregistered payload
  }
  return o;
}

YRDExportObject* new_yrd_export_object(int kind, int number, int id, const char* name, int payload_kind,
                                       void* payload) {
  auto* o = static_cast<YRDExportObject*>(Dbg_Calloc(kFile, __LINE__, "object", 1, sizeof(YRDExportObject)));
  if (!o) return nullptr;
  // A name that was passed but is missing in the header counts as failure too. A payload passed in
  // is not freed on this path and stays with the caller.
  if (!Set_Param_Header(kind, number, id, name, &o->header) || (name && !o->header.name)) {
    free_yrd_export_object(o);
    return nullptr;
  }
  if (payload_kind == YRD_PAYLOAD_SECTION) {
    // From here the object owns the section payload, whether it was passed in or created empty,
    // and frees it through the ops.
    o->ops = &yrd_section_payload_ops;
    o->payload = payload ? payload : o->ops->create(o);
    if (!o->payload) {
      free_yrd_export_object(o);
      return nullptr;
    }
  } else {
    o->payload = payload;  // stays its creator's: no ops free it
  }
  return o;
}

int write_yrd_export_object(FILE* stream, const YRDExportObject* object) {
  if (!stream || !object) return 0;
  if (!write_ok(std::fprintf(stream, "\n"))) return 0;
  if (!Write_Param_Header(stream, &object->header)) return 0;
  // The kind comes from the ops, so a payload without ops is announced as none and its content is
  // not written.
  const int kind = object->ops ? object->ops->kind : YRD_PAYLOAD_NONE;
  if (!write_ok(std::fprintf(stream, "%d\n", kind + (object->comment ? YRD_PAYLOAD_COMMENT_BIT : 0)))) return 0;
  if (!Write_Param_Values(stream, &object->values)) return 0;
  if (object->comment) {
    if (!Write_TXB(stream, object->comment)) return 0;
    if (!write_ok(std::fprintf(stream, "%s\n", kObjectCommentEnd))) return 0;
  }
  if (object->ops) {
    if (object->ops->write && !object->ops->write(stream, object->payload)) return 0;
    if (object->ops->kind != YRD_PAYLOAD_NONE && !write_ok(std::fprintf(stream, "\n%s\n", kObjectEnd))) return 0;
  }
  // The stream's error flag also catches a failure that a single print did not report.
  return std::ferror(stream) ? 0 : 1;
}

// Replaces the comment with a copy of the text; null just removes it. The old comment is freed
// before copying, so the text must not point into it.
int set_yrd_export_comment(YRDExportObject* object, const char* text) {
  if (!object) return 0;
  std::free(object->comment);
  object->comment = nullptr;
  if (!text) return 1;
  object->comment = static_cast<char*>(std::malloc(std::strlen(text) + 1));
  if (!object->comment) return 0;
  std::strcpy(object->comment, text);
  return 1;
}

const char* yrd_export_comment(const YRDExportObject* object) { return object ? object->comment : nullptr; }

// Header and end objects ------------------------------------------------------------

YRDExportObject* new_yrd_export_header(void) {
  YRDExportObject* h = new_yrd_export_object(YRD_OBJECT_HEADER, 1, 0, "YRDExportObject_Header", 0, nullptr);
  if (!h) return nullptr;
  // Three ints and six strings: the counts must agree with both calls below and with the resize in
  // read_yrd_export_header.
  const int ints[3] = {1, CurOb_Application_Number(), CurOb_Object_Id()};
  const char* strings[6] = {CurOb_Filername(),   CurOb_Basicname(),     CurOb_Suffixname(),
                            CurOb_Programname(), CurOb_Programstring(), CurOb_Versionstring()};
  if (!Resize_Param_Values(&h->values, 3, 0, 6) ||
      !Set_Param_Values(&h->values, ints, nullptr, 3, nullptr, nullptr, nullptr, 0, nullptr, strings, nullptr, 6,
                        nullptr)) {
    free_yrd_export_object(h);
    return nullptr;
  }
  return h;
}

int write_yrd_export_header(FILE* stream, const YRDExportObject* header) {
  if (!stream) return 0;
  // With a null header, a temporary one is built from the current program data, written and freed
  // again.
  if (header) return write_yrd_export_object(stream, header);
  YRDExportObject* own = new_yrd_export_header();
  if (!own) return 0;
  const int ok = write_yrd_export_object(stream, own);
  free_yrd_export_object(own);
  return ok;
}

YRDExportObject* read_yrd_export_header(FILE* stream) {
  YRDExportObject* h = read_yrd_export_object(stream);
  if (!h) return nullptr;
  // Brings the values to the counts that new_yrd_export_header uses, whatever the file held. An
  // object of another kind is refused, though the stream has already moved past it.
  if (h->header.kind != YRD_OBJECT_HEADER || !Resize_Param_Values(&h->values, 3, 0, 6)) {
    free_yrd_export_object(h);
    return nullptr;
  }
  return h;
}

int write_yrd_export_end(FILE* stream, int count) {
  if (!stream) return 0;
  if (!end_object) end_object = new_yrd_export_object(YRD_OBJECT_END, count, -1, "End_Of_YRDExportBlock", 0, nullptr);
  if (!end_object) return 0;
  // The count given at creation holds only for the first call, so it is set anew each time: calls
  // with 12 and then 3 write 12 and then 3.
  end_object->header.number = count;
  return write_yrd_export_object(stream, end_object);
}

// Block tags --------------------------------------------------------------------------

const char* yrd_export_tag_name(int index) { return kTags[index >= 1 && index <= 4 ? index : 0]; }

int write_yrd_export_tag(FILE* stream, int index) {
  if (!stream) return 0;
  if (!write_ok(std::fprintf(stream, "\n%s\n", yrd_export_tag_name(index)))) return 0;
  return std::ferror(stream) ? 0 : 1;
}

int find_yrd_export_tag(FILE* stream, int index, int from_start) {
  if (!stream) return 0;
  return Find_Tag_Line(stream, yrd_export_tag_name(index), from_start);
}

// Values of member objects --------------------------------------------------------------

int member_param_int(const YRDExportObject* object, int kind, int index) {
  return has_payload_of_kind(object, kind) ? Param_Int(&object->values, index) : 0;
}

double member_param_double(const YRDExportObject* object, int kind, int index) {
  return has_payload_of_kind(object, kind) ? Param_Double(&object->values, index) : 0.0;
}

const char* member_param_string(const YRDExportObject* object, int kind, int index) {
  return has_payload_of_kind(object, kind) ? Param_String(&object->values, index) : "";
}

int member_third_int(const YRDExportObject* object) {
  // Unlike the member_param functions this asks for no payload, and accepts two kinds of object.
  if (!object || (object->header.kind != YRD_OBJECT_MEMBER && object->header.kind != YRD_OBJECT_FRAME)) return 0;
  return Param_Int(&object->values, 2);
}

int set_member_section(YRDExportObject* object, const YRD_SECTION* section) {
  if (!object || object->header.kind != YRD_OBJECT_MEMBER) return 0;
  // The object must already carry a section payload; none is created here. Dropping const is
  // allowed because the object itself came in as non-const.
  auto* p = const_cast<YRDExportPayload*>(section_payload(object));
  if (!p) return 0;
  if (section) {
    p->flags |= 1;
    const char* name = section->name;
    return Set_Param_Values(&p->values, section->ints, nullptr, 5, nullptr, section->doubles, nullptr, 8, nullptr,
                            &name, nullptr, 1, nullptr);
  }
  // With bit 1 cleared the writer puts out the flags alone; the values are zeroed as well, so that
  // the old section does not linger in memory.
  p->flags &= ~1;
  const int zero_ints[5] = {};
  const double zero_doubles[8] = {};
  const char* none = nullptr;
  return Set_Param_Values(&p->values, zero_ints, nullptr, 5, nullptr, zero_doubles, nullptr, 8, nullptr, &none, nullptr,
                          1, nullptr);
}

}  // extern "C"
