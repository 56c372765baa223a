// Geometry of the members that the import takes over from a frame model: the
// coordinate frame of each member, its cross-section, the frame of the plane
// in which the members meet, each member's own frame in that plane with the
// matrices that carry its internal forces into it, angles between directions
// and the mapping of the environment's timber grade codes.
//
// Units are those of the environment's model; angles are radians; vectors
// are three doubles (x, y, z). A frame's axis 1 runs along the member, axes 2
// and 3 are its cross-section axes. All functions compute on records the
// caller owns, except the projection list, which they allocate and grow; a
// missing input gives the identity frame, an identity projection, zeros or 0.
#pragma once

#include "yrdexport.h"

extern "C" {

typedef struct YRD_FRAME {
  double origin[3];
  double axis1[3];
  double axis2[3];
  double axis3[3];
} YRD_FRAME;

// Row j of A holds the member's axis j in the axes of the target frame, times
// the sign h of project_member; B is the moment matrix (equal to A); the
// three angles are those between the member's and the target's axes.
typedef struct YRD_MEMBER_PROJECTION {
  double A[3][3];
  double B[3][3];
  double angles[3];
} YRD_MEMBER_PROJECTION;

typedef struct YRD_PROJECTION_LIST {
  int count;
  int capacity;
  YRD_MEMBER_PROJECTION* entries;
} YRD_PROJECTION_LIST;

// The six internal-force values of one member.
typedef struct YRD_CUT_VALUES {
  double force[3];
  double moment[3];
} YRD_CUT_VALUES;

// The geometry of two members that meet (member_pair_geometry).
typedef struct YRD_PAIR_GEOMETRY {
  YRD_FRAME frame1;
  YRD_FRAME frame2;
  double point[3];  // K
  double values[6];
} YRD_PAIR_GEOMETRY;

void yrd_identity_frame(YRD_FRAME* frame);

// Frame of a member (kind 3: origin = control point, axes = the columns of
// the stored matrix, turned by the section rotation with apply_rotation 1)
// or of a frame object (kind 4); the identity frame for another object.
int member_frame_from_object(const YRDExportObject* object, YRD_FRAME* frame, int apply_rotation);
int member_section_from_object(const YRDExportObject* object, YRD_SECTION* section);

void project_member(const YRD_FRAME* target, const YRDExportObject* object, YRD_MEMBER_PROJECTION* projection);
int grow_member_projections(YRD_PROJECTION_LIST** list, int count);
void free_member_projections(YRD_PROJECTION_LIST** list);
int transform_member_vectors(const YRD_PROJECTION_LIST* list, const YRD_CUT_VALUES* in, YRD_CUT_VALUES* out);

// The plane of the members: origin the centroid of their near ends, axis 2
// the normal of the polygon of their far ends and the centroid (Newell's
// method), axis 3 = axis 1 x axis 2 with a z component that is not negative.
// The deviation is the largest distance of a member's far end from the plane.
int connection_plane_frame(const YRDExportObject* const* objects, int count, int apply_rotation, YRD_FRAME* frame,
                           double* deviation);
// One projection per object into its own frame in the plane: axis 1 the
// member's direction in the plane (towards the node), axis 2 the plane's
// normal, axis 3 = axis 1 x axis 2.
int project_members(const YRD_FRAME* plane, const YRDExportObject* const* objects, int count, int apply_rotation,
                    YRD_PROJECTION_LIST** list, YRD_FRAME* member_frames, YRD_FRAME* local_frames);

// Angle between two unit vectors, in [0, pi].
double vector_angle(const double* a, const double* b);
// Signed angle of the vector in the plane of the frame's axes 1 and 3:
// atan2(-(v . axis 3), v . axis 1).
double in_plane_angle(const YRD_FRAME* frame, const double* v);

// MATERIAL_TYPE and grade index of an environment grade code; 0 (grade
// untouched) for the code 0.
int material_from_host_code(int code, int* kind, int* grade);

// Library functions that the import does not call.
int project_member_into_frame(const YRD_FRAME* target, const YRDExportObject* object,
                              YRD_MEMBER_PROJECTION* projection);
int project_member_into_pair(const YRD_FRAME* frames, const YRDExportObject* object, YRD_MEMBER_PROJECTION* projection,
                             int which);
int transform_cut_values(const YRD_MEMBER_PROJECTION* projection, const double* force, const double* moment,
                         double* force_out, double* moment_out);
int member_projections_from_objects(const YRD_FRAME* frames, const YRDExportObject* const* objects,
                                    const int* selectors, int count, YRD_PROJECTION_LIST** list);
int member_pair_geometry(const YRDExportObject* a, const YRDExportObject* b, YRD_PAIR_GEOMETRY* out);

}  // extern "C"
