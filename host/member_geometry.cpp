/*
 * Computes frames, projections and angles for members that meet at a node, working on the
 * parameter values stored in export objects. Frames are read from the objects first;
 * connection_plane_frame fits a common plane to the members' ends, project_members builds a local
 * frame and a matrix per member from that plane, and transform_member_vectors applies the matrices
 * to force and moment triples. The projection list is the one thing allocated here: it grows on
 * demand and has to be released with free_member_projections. Missing input falls back to identity
 * frames, identity projections or zeros, so callers can often carry on without checking. The
 * functions keep no state between calls.
 */
#include "member_geometry.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "dbg_alloc.h"
#include "member_check.h"

namespace {

const char kFile[] = "member_geometry.cpp";

// Doubles of a member object (kind 3).
enum {
  // Indices into the object's list of doubles; the matrix element in row i and column j sits at 4
  // + 3 * i + j, counted from 0.
  kControlPoint = 1,      // 1..3
  kAxisMatrix = 4,        // 4..12, row by row
  kSectionAngle = 13,     // rotation of the section about axis 1, rad
  kControlPosition = 14,  // 0 at the member's start, 1 at its end
  kLength = 15,
};

// Below this square length a vector that should be a unit vector has
// vanished (it is left over from rounding).
constexpr double kVanished = 1e-24;

using Vec = double[3];

// Plain sum of products without normalising, so it is a cosine only for unit vectors.
double dot(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Computes all three components before writing, so out may be one of the inputs.
void cross(const double* a, const double* b, double* out) {
  const double x = a[1] * b[2] - a[2] * b[1];
  const double y = a[2] * b[0] - a[0] * b[2];
  const double z = a[0] * b[1] - a[1] * b[0];
  out[0] = x;
  out[1] = y;
  out[2] = z;
}

void copy(const double* from, double* to) { std::memcpy(to, from, 3 * sizeof(double)); }

void scale(double* v, double f) {
  for (int i = 0; i < 3; ++i) v[i] *= f;
}

void negate(double* v) { scale(v, -1.0); }

// v = a + f * b
void add_scaled(const double* a, double f, const double* b, double* v) {
  for (int i = 0; i < 3; ++i) v[i] = a[i] + f * b[i];
}

// Direction assumed by the angle functions when a vector is null.
const double kUnitX[3] = {1.0, 0.0, 0.0};

bool is_member(const YRDExportObject* o) { return o && o->header.kind == YRD_OBJECT_MEMBER; }

// Does not check the object; callers test it for null first.
double value(const YRDExportObject* o, int index) { return Param_Double(&o->values, index); }

// k counts from 1; a value other than 1 or 2 gives axis 3.
const double* axis(const YRD_FRAME& f, int k) { return k == 1 ? f.axis1 : k == 2 ? f.axis2 : f.axis3; }

void identity_projection(YRD_MEMBER_PROJECTION* p) {
  std::memset(p, 0, sizeof *p);
  for (int i = 0; i < 3; ++i) p->A[i][i] = p->B[i][i] = 1.0;
}

// The near end E and the far end Q of a member in the plane calculation, and
// the sign s with which s * axis 1 points from the far end toward the node.
struct MemberEnds {
  YRD_FRAME frame;
  double near_end[3];
  double far_end[3];
  double sign;
  double length;
};

// The control point lies at the fraction p of the length, so the member's start is at -p * length
// along axis 1 and its end at (1 - p) * length. The end closer to the control point counts as the
// near one. With length 4 and p = 0 the near end is the control point, the far end lies 4 along
// axis 1, and the sign is -1; with p = 1 the far end lies at -4 and the sign is +1.
MemberEnds member_ends(const YRDExportObject* o, int apply_rotation) {
  MemberEnds m{};
  member_frame_from_object(o, &m.frame, apply_rotation);
  const double p = member_param_double(o, YRD_OBJECT_MEMBER, kControlPosition);
  m.length = member_param_double(o, YRD_OBJECT_MEMBER, kLength);
  const double* O = m.frame.origin;
  const double* X = m.frame.axis1;
  if (p < 0.5) {
    m.sign = -1.0;
    add_scaled(O, -p * m.length, X, m.near_end);
    add_scaled(O, (1.0 - p) * m.length, X, m.far_end);
  } else {
    m.sign = 1.0;
    add_scaled(O, (1.0 - p) * m.length, X, m.near_end);
    add_scaled(O, -p * m.length, X, m.far_end);
  }
  return m;
}

// Newell's term of the polygon edge from P to Q.
void add_newell_term(const double* P, const double* Q, double* N) {
  // Summed over a closed polygon, N is the normal with twice the area as its length: the triangle
  // (0,0,0), (1,0,0), (0,1,0) gives (0,0,1). Terms for P to Q and Q to P cancel.
  N[0] += (P[1] - Q[1]) * (P[2] + Q[2]);
  N[1] += (P[2] - Q[2]) * (P[0] + Q[0]);
  N[2] += (P[0] - Q[0]) * (P[1] + Q[1]);
}

}  // namespace

extern "C" {

void yrd_identity_frame(YRD_FRAME* frame) {
  if (!frame) return;
  std::memset(frame, 0, sizeof *frame);
  frame->axis1[0] = frame->axis2[1] = frame->axis3[2] = 1.0;
}

// Returns 0 for a null object, but the frame has been set to the identity by then and can be used.
// An object of another kind also gives the identity, with 1.
int member_frame_from_object(const YRDExportObject* object, YRD_FRAME* frame, int apply_rotation) {
  if (!frame) return 0;
  yrd_identity_frame(frame);
  if (!object) return 0;
  double M[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  if (object->header.kind == YRD_OBJECT_MEMBER) {
    for (int i = 0; i < 3; ++i) frame->origin[i] = value(object, kControlPoint + i);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) M[i][j] = value(object, kAxisMatrix + 3 * i + j);
    const double theta = value(object, kSectionAngle);
    // Turns axes 2 and 3 about axis 1: the new axis 2 is c * axis 2 - s * axis 3, the new axis 3
    // is s * axis 2 + c * axis 3. At a quarter turn axis 2 becomes -axis 3 and axis 3 becomes the
    // old axis 2. Any apply_rotation other than 1 leaves them alone.
    if (apply_rotation == 1 && std::fabs(theta) > 1e-10) {
      const double c = std::cos(theta), s = std::sin(theta);
      for (auto& row : M) {
        // Both old values are saved first because the second assignment still needs the old
        // row[1].
        const double y = row[1], z = row[2];
        row[1] = y * c - z * s;
        row[2] = y * s + z * c;
      }
    }
  } else if (object->header.kind == YRD_OBJECT_FRAME) {
    for (int i = 0; i < 3; ++i) frame->origin[i] = value(object, i);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) M[i][j] = value(object, 3 + 3 * i + j);
  }
  // The stored matrix's columns are the axes.
  for (int i = 0; i < 3; ++i) {
    frame->axis1[i] = M[i][0];
    frame->axis2[i] = M[i][1];
    frame->axis3[i] = M[i][2];
  }
  return 1;
}

// The result 1 does not promise a filled section: an object with a payload that is no member, has
// other payload ops or lacks the flag bit gives 1 with a zeroed section. 0 means no section
// pointer, object or payload.
int member_section_from_object(const YRDExportObject* object, YRD_SECTION* section) {
  if (!section) return 0;
  std::memset(section, 0, sizeof *section);
  if (!object || !object->payload) return 0;
  // The ops pointer identifies the payload's type, so it has to be tested before the cast below.
  if (!is_member(object) || object->ops != &yrd_section_payload_ops) return 1;
  const auto* p = static_cast<const YRDExportPayload*>(object->payload);
  if (!(p->flags & 1)) return 1;
  for (int i = 0; i < 5; ++i) section->ints[i] = Param_Int(&p->values, i);
  for (int i = 0; i < 8; ++i) section->doubles[i] = Param_Double(&p->values, i);
  section->name = Param_String(&p->values, 0);
  return 1;
}

// Uses the member's axes without the section rotation. A null target stands for the identity
// frame.
void project_member(const YRD_FRAME* target, const YRDExportObject* object, YRD_MEMBER_PROJECTION* projection) {
  if (!projection) return;
  YRD_FRAME P, F;
  if (target)
    P = *target;
  else
    yrd_identity_frame(&P);
  member_frame_from_object(object, &F, 0);
  // When the member runs against the target's axis 1, h turns the signs of all nine elements, so
  // A[0][0] is never negative. The angles below are taken without h: a member exactly opposed to
  // axis 1 has A[0][0] = 1 but a first angle of pi.
  const double h = dot(F.axis1, P.axis1) < 0 ? -1.0 : 1.0;
  for (int j = 1; j <= 3; ++j)
    for (int k = 1; k <= 3; ++k) projection->A[j - 1][k - 1] = h * dot(axis(F, j), axis(P, k));
  std::memcpy(projection->B, projection->A, sizeof projection->A);
  for (int k = 1; k <= 3; ++k) {
    double x = dot(axis(F, k), axis(P, k));
    // Rounding can push the product of two unit vectors slightly past 1, and the square root below
    // would then give NaN.
    x = x < -1.0 ? -1.0 : x > 1.0 ? 1.0 : x;
    projection->angles[k - 1] = std::atan2(std::sqrt(1.0 - x * x), x);
  }
}

// Sets the list to count entries, creating it when *list is null. Entries below the old count keep
// their contents and new ones start as identity. A smaller count keeps the capacity, and entries
// dropped that way are reset to identity when the list grows again. A negative count is taken as
// 0.
int grow_member_projections(YRD_PROJECTION_LIST** list, int count) {
  if (!list) return 0;
  if (!*list) {
    *list =
        static_cast<YRD_PROJECTION_LIST*>(Dbg_Calloc(kFile, __LINE__, "projections", 1, sizeof(YRD_PROJECTION_LIST)));
    if (!*list) return 0;
  }
  YRD_PROJECTION_LIST* l = *list;
  if (count < 0) count = 0;
  if (l->capacity < count) {
    // The result goes into its own variable so that a failure leaves the list with its old
    // entries, count and capacity.
    void* grown = Dbg_Realloc(kFile, __LINE__, "projections", l->entries, sizeof(YRD_MEMBER_PROJECTION) * count);
    if (!grown) return 0;
    l->entries = static_cast<YRD_MEMBER_PROJECTION*>(grown);
    l->capacity = count;
  }
  for (int i = l->count; i < count; ++i) identity_projection(&l->entries[i]);
  l->count = count;
  return 1;
}

// Sets the caller's pointer to null, so a second call does nothing.
void free_member_projections(YRD_PROJECTION_LIST** list) {
  if (!list || !*list) return;
  Dbg_Free(kFile, __LINE__, "projections", (*list)->entries);
  Dbg_Free(kFile, __LINE__, "projections", *list);
  *list = nullptr;
}

// in and out must hold list->count elements each and must not be the same array, because
// transform_cut_values writes a component before it has finished reading the input. A null in
// fills out with zeros.
int transform_member_vectors(const YRD_PROJECTION_LIST* list, const YRD_CUT_VALUES* in, YRD_CUT_VALUES* out) {
  if (!list) return 0;
  if (!out) return 1;
  for (int i = 0; i < list->count; ++i) {
    if (!in) {
      std::memset(&out[i], 0, sizeof out[i]);
      continue;
    }
    transform_cut_values(&list->entries[i], in[i].force, in[i].moment, out[i].force, out[i].moment);
  }
  return 1;
}

// The first pass collects the near ends and the normal, the second measures the distances to the
// finished plane. Without usable input the frame stays the identity and the result is still 1.
int connection_plane_frame(const YRDExportObject* const* objects, int count, int apply_rotation, YRD_FRAME* frame,
                           double* deviation) {
  if (!frame) return 0;
  yrd_identity_frame(frame);
  if (deviation) *deviation = 0.0;
  if (!objects || count <= 0) return 1;
  double S = 0.0;
  Vec C = {0, 0, 0}, N = {0, 0, 0}, first_far = {0, 0, 0}, previous_far = {0, 0, 0};
  bool seen = false;
  for (int i = 0; i < count; ++i) {
    if (!is_member(objects[i])) continue;
    const MemberEnds m = member_ends(objects[i], apply_rotation);
    S += m.length * m.length;
    add_scaled(C, 1.0, m.near_end, C);
    // The first member supplies provisional axes, pointed toward the node. They remain in force
    // when the normal below turns out too small.
    if (!seen) {
      for (int k = 0; k < 3; ++k) {
        frame->axis1[k] = m.sign * m.frame.axis1[k];
        frame->axis2[k] = m.sign * m.frame.axis2[k];
      }
      copy(m.far_end, first_far);
      seen = true;
    } else {
      add_newell_term(previous_far, m.far_end, N);
    }
    copy(m.far_end, previous_far);
  }
  // The centroid counts every entry, members or not; the polygon closes
  // through it after the last member.
  scale(C, 1.0 / count);
  if (seen) {
    add_newell_term(previous_far, C, N);
    add_newell_term(C, first_far, N);
  }
  copy(C, frame->origin);
  const double n2 = dot(N, N);
  // A single member always ends up on the far side of this test: its two closing edges cancel and
  // N is zero, so its own axes are kept. Far ends in line with the centroid also give no normal.
  if (n2 > 1e-6 * S) {
    const double n = std::sqrt(n2);
    for (int k = 0; k < 3; ++k) frame->axis2[k] = N[k] / n;
    // Removes the part of axis 1 along the normal so that the two axes are perpendicular before it
    // is scaled to length 1.
    add_scaled(frame->axis1, -dot(frame->axis1, frame->axis2), frame->axis2, frame->axis1);
    const double a2 = dot(frame->axis1, frame->axis1);
    if (a2 > kVanished) {
      scale(frame->axis1, 1.0 / std::sqrt(a2));
    } else {
      // The first member stands along the normal, so any direction perpendicular to it serves as
      // axis 1. The normal (0.6, 0.8, 0) gives (0.8, -0.6, 0) and (0, 0, 1) gives (0, 1, 0). The
      // split on u[0] keeps r from being zero.
      const double* u = frame->axis2;  // N normalised
      if (u[0] != 0.0) {
        const double r = std::sqrt(u[0] * u[0] + u[1] * u[1]);
        frame->axis1[0] = u[1] / r;
        frame->axis1[1] = -u[0] / r;
        frame->axis1[2] = 0.0;
      } else {
        frame->axis1[0] = 0.0;
        frame->axis1[1] = u[2];
        frame->axis1[2] = -u[1];
      }
    }
  }
  cross(frame->axis1, frame->axis2, frame->axis3);
  // Turning axes 2 and 3 together keeps the frame right-handed; turning one alone would not.
  if (frame->axis3[2] < 0) {
    negate(frame->axis2);
    negate(frame->axis3);
  }
  if (deviation) {
    double largest = 0.0;
    for (int i = 0; i < count; ++i) {
      if (!is_member(objects[i])) continue;
      const MemberEnds m = member_ends(objects[i], apply_rotation);
      Vec d;
      add_scaled(m.far_end, -1.0, C, d);
      // C lies in the plane, so the component along the normal is the distance.
      largest = std::fmax(largest, std::fabs(dot(d, frame->axis2)));
    }
    *deviation = largest;
  }
  return 1;
}

// plane->axis2 must have length 1 for the projection onto the plane to hold. member_frames and
// local_frames are optional and need count elements; their entries for objects that are no members
// are not written.
int project_members(const YRD_FRAME* plane, const YRDExportObject* const* objects, int count, int apply_rotation,
                    YRD_PROJECTION_LIST** list, YRD_FRAME* member_frames, YRD_FRAME* local_frames) {
  if (!grow_member_projections(list, count)) return 0;
  YRD_FRAME P;
  if (plane)
    P = *plane;
  else
    yrd_identity_frame(&P);
  for (int i = 0; i < (*list)->count; ++i) {
    YRD_MEMBER_PROJECTION* projection = &(*list)->entries[i];
    if (!objects || !is_member(objects[i])) {
      identity_projection(projection);
      continue;
    }
    YRD_FRAME F;
    member_frame_from_object(objects[i], &F, apply_rotation);
    if (member_frames) member_frames[i] = F;
    YRD_FRAME L = P;
    const double* N = P.axis2;
    Vec v;
    // Takes the member's direction and removes its part along the normal, which leaves the
    // direction within the plane.
    add_scaled(F.axis1, -dot(F.axis1, N), N, v);
    const double v2 = dot(v, v);
    if (v2 > kVanished) {
      scale(v, 1.0 / std::sqrt(v2));
      // Axis 1 of a member runs from start to end, so one that has its control point near the
      // start must be turned to point toward the node.
      if (value(objects[i], kControlPosition) < 0.5) negate(v);
    } else {
      copy(P.axis1, v);  // the member stands perpendicular to the plane
    }
    copy(v, L.axis1);
    cross(v, N, L.axis3);
    if (local_frames) local_frames[i] = L;
    project_member(&L, objects[i], projection);
  }
  return 1;
}

// With unit vectors w is 1 and rest is the squared sine. For (1,0,0) and (0.6,0.8,0) d is 0.6,
// rest is 0.64 and the angle is atan2(0.8, 0.6), about 0.927. The absolute value catches a rest
// just below zero from rounding.
double vector_angle(const double* a, const double* b) {
  if (!a) a = kUnitX;
  if (!b) b = kUnitX;
  const double d = dot(a, b);
  const double w = std::sqrt(dot(a, a) * dot(b, b));
  const double rest = w - d * d;
  if (d == 0.0 && rest == 0.0) return 0.0;
  return std::atan2(std::sqrt(std::fabs(rest)), d);
}

// In the identity frame (0,0,1) gives -pi/2. A vector along axis 2 has no direction in the plane
// and gives 0; the explicit test keeps signed zeros from turning that into pi or -pi.
double in_plane_angle(const YRD_FRAME* frame, const double* v) {
  YRD_FRAME F;
  if (frame)
    F = *frame;
  else
    yrd_identity_frame(&F);
  if (!v) v = kUnitX;
  const double x = dot(v, F.axis1), z = dot(v, F.axis3);
  if (x == 0.0 && z == 0.0) return 0.0;
  return std::atan2(-z, x);
}

// kind is written even for the code 0, while grade is not.
int material_from_host_code(int code, int* kind, int* grade) {
  int k = 0;
  switch (Timber_Grade_Family(code)) {
    case 1:
    case 5:
      k = 1;
      break;  // hardwood
    case 2:
    case 6:
      k = 3;
      break;  // glued laminated timber
    case 7:
      k = 2;
      break;  // glued laminated timber
    case 8:
      k = 13;
      break;  // laminated veneer lumber products
    case 9:
      k = 10;
      break;
    default:
      k = 0;
      break;  // softwood
  }
  if (kind) *kind = k;
  if (code == 0) return 0;
  // Grade for a nonzero code outside the ranges below. Codes from 2000 and 5000 are shifted: 2000
  // to 2005 become 2 to 7, and 2006 and 2007 take the places 0 and 1, so 2003 gives 5.
  int g = 5;
  if (code >= 1000 && code <= 1011)
    g = code - 1000;
  else if (code >= 4000 && code <= 4011)
    g = code - 4000;
  else if (code >= 2000 && code <= 2005)
    g = code - 1998;
  else if (code >= 5000 && code <= 5005)
    g = code - 4998;
  else if (code == 2006 || code == 5006)
    g = 0;
  else if (code == 2007 || code == 5007)
    g = 1;
  else if (code >= 3000 && code <= 3007)
    g = code - 3000;
  else if (code >= 6000 && code <= 6007)
    g = code - 6000;
  else if (code >= 7000 && code <= 7013)
    g = code - 7000;
  if (grade) *grade = g;
  return 1;
}

// Library functions that the import does not call ----------------------------------

int project_member_into_frame(const YRD_FRAME* target, const YRDExportObject* object,
                              YRD_MEMBER_PROJECTION* projection) {
  // Unlike project_member, this leaves an identity projection and returns 0 when the target is
  // missing or the object is no member.
  if (!projection) return 0;
  identity_projection(projection);
  if (!target || !is_member(object)) return 0;
  project_member(target, object, projection);
  return 1;
}

// Only which == 1 takes the second frame; any other value takes the first.
int project_member_into_pair(const YRD_FRAME* frames, const YRDExportObject* object, YRD_MEMBER_PROJECTION* projection,
                             int which) {
  return project_member_into_frame(frames ? &frames[which == 1 ? 1 : 0] : nullptr, object, projection);
}

// Multiplies by the transposed matrix, since row j holds the member's axis j in target axes: with
// A[0] = (0,0,1) the force (10,0,0) becomes (0,0,10). Outputs must not overlap the inputs, because
// component k is stored before the next one is summed. A null projection gives zeros and 0.
int transform_cut_values(const YRD_MEMBER_PROJECTION* projection, const double* force, const double* moment,
                         double* force_out, double* moment_out) {
  for (int k = 0; k < 3; ++k) {
    double f = 0.0, m = 0.0;
    for (int j = 0; j < 3 && projection; ++j) {
      if (force) f += force[j] * projection->A[j][k];
      if (moment) m += moment[j] * projection->B[j][k];
    }
    if (force_out) force_out[k] = f;
    if (moment_out) moment_out[k] = m;
  }
  return projection ? 1 : 0;
}

// Without selectors each member is projected into frames[0]; a selector of 1 picks frames[1].
// Objects that are no members keep the identity.
int member_projections_from_objects(const YRD_FRAME* frames, const YRDExportObject* const* objects,
                                    const int* selectors, int count, YRD_PROJECTION_LIST** list) {
  if (!grow_member_projections(list, count)) return 0;
  for (int i = 0; i < (*list)->count; ++i) {
    YRD_MEMBER_PROJECTION* p = &(*list)->entries[i];
    identity_projection(p);
    if (frames && objects && is_member(objects[i]))
      project_member(&frames[selectors && selectors[i] == 1 ? 1 : 0], objects[i], p);
  }
  return 1;
}

// frame1 belongs to member b and frame2 to member a. Example: b at (5,0,0) along x with length 10
// and position 0, a at (2,0,3) along z. The point is (2,0,0); r = 3 is turned to -3 with axis 1 =
// (-1,0,0), and the values are -3, 0, 0, 3, 0, 0.
int member_pair_geometry(const YRDExportObject* a, const YRDExportObject* b, YRD_PAIR_GEOMETRY* out) {
  if (!out) return 0;
  yrd_identity_frame(&out->frame1);
  yrd_identity_frame(&out->frame2);
  for (double& v : out->values) v = 0.0;
  if (!is_member(a) || !is_member(b)) return 0;
  YRD_FRAME Fa, Fb;
  member_frame_from_object(a, &Fa, 0);
  member_frame_from_object(b, &Fb, 0);
  const double pa = value(a, kControlPosition), La = value(a, kLength);
  const double pb = value(b, kControlPosition), Lb = value(b, kLength);
  const double *Oa = Fa.origin, *Xa = Fa.axis1, *Ob = Fb.origin, *Xb = Fb.axis1, *Yb = Fb.axis2;
  copy(Oa, out->frame2.origin);
  copy(Ob, out->frame1.origin);
  copy(Xb, out->frame1.axis1);
  Vec n, m;
  cross(Xa, Xb, n);
  const double nn = dot(n, n);
  // Nearly parallel members have no usable cross product, so b's own axis 2 stands in for the
  // common normal.
  if (nn >= 1.0000000000000002e-10)
    scale(n, 1.0 / std::sqrt(nn));
  else
    copy(Yb, n);
  cross(Xb, n, m);
  double oa_xb = dot(Oa, Xb), xa_xb = dot(Xa, Xb), xa_m = dot(Xa, m);
  double t = oa_xb;
  // t is the position along b's axis where a's axis, seen along n, crosses it. For nearly parallel
  // axes the division would blow up, so t stays at the foot of a's control point.
  if (std::fabs(xa_m) >= 1e-5) t = oa_xb + ((dot(Ob, m) - dot(Oa, m)) / xa_m) * xa_xb;
  add_scaled(Ob, t - dot(Ob, Xb), Xb, out->point);
  double r = dot(Ob, Xb) - t;
  // Makes frame1's axis 1 run from b's control point toward the crossing point. Within the
  // tolerance r has no clear sign, and the control position decides instead. Axis 1 and n turn
  // together, which leaves m unchanged; out->point was computed before and is not affected.
  if (r > -1e-5 * Lb && (pb < 1e-5 || r > 1e-5 * Lb)) {
    negate(out->frame1.axis1);
    negate(n);
    oa_xb = -oa_xb;
    xa_xb = -xa_xb;
    r = -r;
    t = -t;
  }
  double e = dot(Oa, m) - dot(Ob, m);
  // Puts member a on the positive side of m, with its control position deciding when e is close to
  // zero. n and m turn together so that frame1 stays right-handed.
  if (e < 1e-5 * La && (e < -1e-5 * La || pa > 0.99999)) {
    negate(n);
    negate(m);
    xa_m = -xa_m;
    e = -e;
  }
  copy(n, out->frame1.axis2);
  copy(m, out->frame1.axis3);
  // Lean of member a away from the perpendicular to b: 0 at a right angle, pi/4 when it leans 45
  // degrees toward frame1's axis 1.
  out->values[5] = std::atan2(xa_m < 0 ? -xa_xb : xa_xb, std::fabs(xa_m));
  out->values[0] = r;
  out->values[1] = 0.0;
  out->values[2] = oa_xb - t;
  out->values[3] = e;
  Vec d;
  add_scaled(Oa, -1.0, out->point, d);
  out->values[4] = dot(d, n);
  copy(Xa, out->frame2.axis1);
  // Frame2's axis 1 follows a's axis but always has a part along m that is not negative.
  if (xa_m < 0) negate(out->frame2.axis1);
  copy(n, out->frame2.axis2);
  cross(out->frame2.axis1, n, out->frame2.axis3);
  return 1;
}

}  // extern "C"
