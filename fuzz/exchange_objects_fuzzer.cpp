// Exchange objects of the environment: up to four objects read one after the
// other (as the members of a joint in the tool's result file), then what the
// import computes from them: member frames, sections, the plane of the
// joint, the members' frames in it and the internal forces turned into them;
// and the header object and the block tags.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "fuzz_support.h"
#include "member_geometry.h"
#include "yrdexport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zqfuzz::setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zqfuzz::begin_input();
  static FILE* sink = std::fopen("/dev/null", "wb");
  FILE* s = zqfuzz::stream_of(data, size);
  YRDExportObject* objects[4] = {};
  int n = 0;
  while (n < 4 && (objects[n] = read_yrd_export_object(s)) != nullptr) ++n;
  std::fclose(s);

  const YRDExportObject* read[4] = {objects[0], objects[1], objects[2], objects[3]};
  YRD_FRAME frames[4], local[4], plane;
  YRD_SECTION section;
  for (int i = 0; i < n; ++i) {
    member_frame_from_object(read[i], &frames[i], 1);
    member_section_from_object(read[i], &section);
    write_yrd_export_object(sink, read[i]);
    member_third_int(read[i]);
    for (int k = -1; k < 20; ++k) {
      member_param_int(read[i], YRD_OBJECT_MEMBER, k);
      member_param_double(read[i], YRD_OBJECT_MEMBER, k);
      member_param_string(read[i], YRD_OBJECT_MEMBER, k);
    }
  }
  if (n > 0) {
    double deviation = 0.0;
    connection_plane_frame(read, n, 1, &plane, &deviation);
    YRD_PROJECTION_LIST* list = nullptr;
    if (project_members(&plane, read, n, 1, &list, frames, local)) {
      YRD_CUT_VALUES in[4] = {{{1, 2, 3}, {4, 5, 6}}, {{1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {1, 0, 0}}, {}};
      YRD_CUT_VALUES out[4];
      transform_member_vectors(list, in, out);
      for (int i = 0; i < n; ++i) in_plane_angle(&plane, local[i].axis1);
    }
    free_member_projections(&list);
    if (n >= 2) {
      YRD_PAIR_GEOMETRY pair;
      member_pair_geometry(read[0], read[1], &pair);
    }
  }
  for (YRDExportObject* o : objects) free_yrd_export_object(o);

  s = zqfuzz::stream_of(data, size);
  if (YRDExportObject* header = read_yrd_export_header(s)) free_yrd_export_object(header);
  for (int tag = 0; tag <= 4; ++tag) find_yrd_export_tag(s, tag, 1);
  std::fclose(s);
  return 0;
}
