// Member frames, projections, the plane of the members, angles and the
// environment's grade codes.
#include <gtest/gtest.h>

#include <cmath>

#include "host_fixture.h"
#include "member_geometry.h"

namespace {

using hostfix::Member;

struct Object {
  explicit Object(const Member& m) : o(hostfix::member_object(m, 1)) {}
  ~Object() { free_yrd_export_object(o); }
  YRDExportObject* o;
};

void expect_vector(const double* v, double x, double y, double z, double tolerance = 1e-12) {
  EXPECT_NEAR(v[0], x, tolerance);
  EXPECT_NEAR(v[1], y, tolerance);
  EXPECT_NEAR(v[2], z, tolerance);
}

TEST(MemberFrame, SectionRotationTurnsAxes2And3AboutAxis1) {
  Member m;
  m.point[0] = 3;
  m.rotation = 1e-11;  // below 1e-10: unturned
  Object tiny(m);
  YRD_FRAME f;
  ASSERT_EQ(member_frame_from_object(tiny.o, &f, 1), 1);
  expect_vector(f.origin, 3, 0, 0);
  expect_vector(f.axis2, 0, 1, 0, 0.0);
  // 0.5 rad: axis 2' = axis 2 cos 0.5 - axis 3 sin 0.5, axis 3' = axis 2
  // sin 0.5 + axis 3 cos 0.5 (the stored values keep seven digits: 1e-6).
  m.rotation = 0.5;
  Object turned(m);
  member_frame_from_object(turned.o, &f, 1);
  expect_vector(f.axis2, 0, std::cos(0.5), -std::sin(0.5), 1e-6);
  expect_vector(f.axis3, 0, std::sin(0.5), std::cos(0.5), 1e-6);
  member_frame_from_object(turned.o, &f, 0);
  expect_vector(f.axis2, 0, 1, 0);
}

TEST(MemberFrame, FrameObjectIsTransposedAndOtherKindsGiveTheIdentity) {
  YRDExportObject* frame = new_yrd_export_object(YRD_OBJECT_FRAME, 1, 1, "F", 0, nullptr);
  // Rows (0, 1, 0), (-1, 0, 0), (0, 0, 1): the columns are the axes.
  const double d[12] = {1, 2, 3, 0, 1, 0, -1, 0, 0, 0, 0, 1};
  Set_Param_Values(&frame->values, nullptr, nullptr, 0, nullptr, d, nullptr, 12, nullptr, nullptr, nullptr, 0, nullptr);
  YRD_FRAME f;
  member_frame_from_object(frame, &f, 1);
  expect_vector(f.origin, 1, 2, 3);
  expect_vector(f.axis1, 0, -1, 0);
  expect_vector(f.axis2, 1, 0, 0);
  frame->header.kind = YRD_OBJECT_HEADER;
  EXPECT_EQ(member_frame_from_object(frame, &f, 1), 1);
  expect_vector(f.origin, 0, 0, 0);
  expect_vector(f.axis1, 1, 0, 0);
  free_yrd_export_object(frame);
  EXPECT_EQ(member_frame_from_object(nullptr, &f, 1), 0);
}

TEST(PlaneOfMembers, CollinearFarEndsKeepTheFirstMembersAxes) {
  // A from -2x to the node, its right partner from the node to +2x: far
  // ends and centroid on one line, |N|^2 = 0 <= 1e-6 S.
  Member a;
  a.y[0] = 0;
  a.y[1] = 0;
  a.y[2] = 1;  // axes x, z, -y
  a.z[1] = -1;
  a.z[2] = 0;
  Member b = a;
  b.position = 0.0;
  Object oa(a), ob(b);
  const YRDExportObject* objects[2] = {oa.o, ob.o};
  YRD_FRAME plane;
  double deviation = -1;
  ASSERT_EQ(connection_plane_frame(objects, 2, 1, &plane, &deviation), 1);
  expect_vector(plane.axis1, 1, 0, 0);
  expect_vector(plane.axis2, 0, 0, 1);
  expect_vector(plane.axis3, 0, -1, 0);
  EXPECT_EQ(deviation, 0.0);
}

TEST(Projection, MemberPerpendicularToThePlaneTakesThePlanesAxis1) {
  // The identity frame's plane is that of x and z; a member along y (its
  // normal) has no direction in it.
  Object o(hostfix::turned_about_z(Member{}, 90.0));
  YRD_FRAME plane;
  yrd_identity_frame(&plane);
  const YRDExportObject* objects[1] = {o.o};
  YRD_PROJECTION_LIST* list = nullptr;
  YRD_FRAME local[1];
  ASSERT_EQ(project_members(&plane, objects, 1, 1, &list, nullptr, local), 1);
  expect_vector(local[0].axis1, 1, 0, 0);
  free_member_projections(&list);
  EXPECT_EQ(list, nullptr);
}

TEST(Projection, MemberAgainstTheTargetGetsTheSignAndUnsignedAngles) {
  // Axes (-x, -y, z) into the identity frame: g = -1, h = -1, so
  // A = -(F_j . P_k): first entry |g| = 1, the others negated.
  Member m;
  m.x[0] = -1;
  m.y[1] = -1;
  Object o(m);
  YRD_FRAME target;
  yrd_identity_frame(&target);
  YRD_MEMBER_PROJECTION p;
  project_member(&target, o.o, &p);
  EXPECT_EQ(p.A[0][0], 1.0);
  EXPECT_EQ(p.A[1][1], 1.0);
  EXPECT_EQ(p.A[2][2], -1.0);
  EXPECT_NEAR(p.angles[0], M_PI, 1e-12);
  EXPECT_NEAR(p.angles[2], 0.0, 1e-12);
  // The forces through the list: force (1, 2, 3) -> (1, 2, -3).
  YRD_PROJECTION_LIST* list = nullptr;
  grow_member_projections(&list, 1);
  list->entries[0] = p;
  YRD_CUT_VALUES in = {{1, 2, 3}, {0, 0, 0}}, out{};
  transform_member_vectors(list, &in, &out);
  expect_vector(out.force, 1, 2, -3);
  free_member_projections(&list);
}

TEST(Projection, ListKeepsItsCapacityAndRefillsIdentities) {
  YRD_PROJECTION_LIST* list = nullptr;
  ASSERT_EQ(grow_member_projections(&list, 3), 1);
  list->entries[1].A[0][0] = 7;
  grow_member_projections(&list, 1);
  EXPECT_EQ(list->capacity, 3);
  EXPECT_EQ(list->count, 1);
  grow_member_projections(&list, 2);
  EXPECT_EQ(list->entries[1].A[0][0], 1.0);
  EXPECT_EQ(list->entries[1].A[0][1], 0.0);
  free_member_projections(&list);
}

TEST(Angles, BetweenVectorsAndInThePlane) {
  const double x[3] = {1, 0, 0}, z[3] = {0, 0, 1};
  EXPECT_NEAR(vector_angle(x, z), M_PI / 2, 1e-15);
  EXPECT_EQ(vector_angle(x, x), 0.0);
  EXPECT_NEAR(in_plane_angle(nullptr, z), -M_PI / 2, 1e-15);
  EXPECT_EQ(in_plane_angle(nullptr, nullptr), 0.0);
}

TEST(GradeCodes, MapToMaterialKindAndGrade) {
  struct Case {
    int code, kind, grade, result;
  };
  const Case cases[] = {{2006, 1, 0, 1},  {5003, 1, 5, 1},  {8002, 13, 5, 1}, {1011, 0, 11, 1}, {3007, 3, 7, 1},
                        {7013, 2, 13, 1}, {9001, 10, 5, 1}, {4003, 0, 3, 1},  {12, 0, 5, 1},    {0, 0, -1, 0}};
  for (const Case& c : cases) {
    int kind = -7, grade = -1;
    EXPECT_EQ(material_from_host_code(c.code, &kind, &grade), c.result) << c.code;
    EXPECT_EQ(kind, c.kind) << c.code;
    EXPECT_EQ(grade, c.grade) << c.code;
  }
}

TEST(PairGeometry, TwoMembersMeetingAtRightAngles) {
  // a along x ending at the node (0, 0, 0), b along y starting there.
  Member a, b = hostfix::turned_about_z(Member{}, 90.0);
  b.position = 0.0;
  Object oa(a), ob(b);
  YRD_PAIR_GEOMETRY g;
  ASSERT_EQ(member_pair_geometry(oa.o, ob.o, &g), 1);
  expect_vector(g.point, 0, 0, 0, 1e-12);
  // n = Xa x Xb = z, m = Xb x n = (1, 0, 0); r = Ob.Xb - t = 0 > -1e-5 Lb
  // and pb < 1e-5: frame 1 axis 1 and n are negated.
  expect_vector(g.frame1.axis1, 0, -1, 0, 1e-6);
  EXPECT_NEAR(std::fabs(g.values[5]), 0.0, 1e-6);
  EXPECT_EQ(member_pair_geometry(oa.o, nullptr, &g), 0);
}

}  // namespace
