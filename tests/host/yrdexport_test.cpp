// Exchange objects and keyed parameter blocks: text forms written and read
// back, payload words, damaged input and the key lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host_fixture.h"
#include "member_geometry.h"
#include "yrdexport.h"
#include "yrdexport_param.h"

namespace {

// A stream reading the text.
struct Reader {
  // The stream reads straight from bytes, so the text is copied into the object and lives until
  // the destructor has closed f.
  explicit Reader(const std::string& text) : bytes(text) { f = fmemopen(bytes.data(), bytes.size(), "r"); }
  ~Reader() { std::fclose(f); }
  // Reads on from where the function under test stopped, so a marker line after the object shows
  // how much of the input was consumed.
  std::string rest() {
    std::string s;
    for (int c; (c = std::fgetc(f)) != EOF;) s.push_back(static_cast<char>(c));
    return s;
  }
  std::string bytes;
  FILE* f;
};

template <class Write>
std::string written(Write write) {
  char* buffer = nullptr;
  size_t size = 0;
  FILE* f = open_memstream(&buffer, &size);
  // buffer and size are only dependable once the stream is flushed or closed, so the string is
  // built after fclose. The memory comes from malloc and is freed here.
  write(f);
  std::fclose(f);
  std::string s(buffer, size);
  std::free(buffer);
  return s;
}

TEST(ExchangeObject, MemberWithCommentAndSectionIsWrittenAsItsTextFormAndReadBackByteForByte) {
  YRDExportObject* o = new_yrd_export_object(YRD_OBJECT_MEMBER, 2, 17, "Stiel", YRD_PAYLOAD_SECTION, nullptr);
  ASSERT_NE(o, nullptr);
  const int ints[2] = {4, -1};
  const double doubles[2] = {1.5, -0.25};
  const char* strings[1] = {"B\x81gel"};
  Set_Param_Values(&o->values, ints, nullptr, 2, nullptr, doubles, nullptr, 2, nullptr, strings, nullptr, 1, nullptr);
  // The comment has 11 + 1 + 6 = 18 bytes, hence TXB18 below. Its line break is written as \x01
  // and must be a line break again after reading.
  set_yrd_export_comment(o, "erste Zeile\nzweite");
  // The braces zero what isn't set, so the payload shows five integers as 1 0 0 1005 0 and eight
  // doubles as 10, 20 and six zeros; its count line is 5 8 1.
  YRD_SECTION section{};
  section.ints[0] = 1;
  section.ints[3] = 1005;
  section.doubles[0] = 10;
  section.doubles[1] = 20;
  section.name = "R";
  ASSERT_EQ(set_member_section(o, &section), 1);

  const std::string text = hostfix::object_text(o);
  // 0x10000001: an object comment and the cross-section payload.
  EXPECT_EQ(text,
            "\n0x3 2 \xAEStiel\xAF 17 0\n"
            "268435457\n"
            "2 2 1\n 4 -1\n 1.500000e+00 -2.500000e-01\n\xAE"
            "B\x81gel\xAF\n"
            "TXB18\n\xAE"
            "erste Zeile\x01zweite\xAF\n"
            "#RZT_OBJECT_EOC\n"
            "1\n5 8 1\n 1 0 0 1005 0\n"
            " 1.000000e+01 2.000000e+01 0.000000e+00 0.000000e+00 0.000000e+00 0.000000e+00 0.000000e+00 "
            "0.000000e+00\n\xAER\xAF\n"
            "\n#RZT_OBJECT_EOD\n");

  Reader in(text + "danach\n");
  YRDExportObject* back = read_yrd_export_object(in.f);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(in.rest(), "danach\n");  // both end lines consumed
  // Writing the object that was read a second time compares the whole form, including fields that
  // have no check of their own here.
  EXPECT_EQ(hostfix::object_text(back), text);
  EXPECT_STREQ(yrd_export_comment(back), "erste Zeile\nzweite");
  YRD_SECTION read_section{};
  ASSERT_EQ(member_section_from_object(back, &read_section), 1);
  EXPECT_EQ(read_section.ints[3], 1005);
  EXPECT_EQ(read_section.doubles[1], 20.0);
  free_yrd_export_object(back);
  free_yrd_export_object(o);
}

TEST(ExchangeObject, UnregisteredPayloadIsSkippedToItsEndLine) {
  // Payload word 7 has no handler. The counts 0 1 0 announce a single double, 2.0; the line after
  // it belongs to the payload and is passed over up to the end line.
  Reader in("0x3 1 \xAEX\xAF 5 0\n7\n0 1 0\n 2.0\nirgendwas\n#RZT_OBJECT_EOD\nweiter\n");
  YRDExportObject* o = read_yrd_export_object(in.f);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->ops, nullptr);
  EXPECT_EQ(o->payload, nullptr);
  EXPECT_EQ(in.rest(), "weiter\n");
  // Without a payload the member values are not given out.
  EXPECT_EQ(member_param_double(o, YRD_OBJECT_MEMBER, 0), 0.0);
  free_yrd_export_object(o);
}

TEST(ExchangeObject, SectionPayloadWithoutValuesGivesAZeroSection) {
  // Each of the 16 doubles equals its index except number 14, which is 0.5, so reading a
  // neighbouring position by mistake would give 13 or 15.
  Reader fixed("0x3 1 \xAEX\xAF 5 0\n1\n0 16 0\n 0 1 2 3 4 5 6 7 8 9 10 11 12 13 0.5 15\n0\n\n#RZT_OBJECT_EOD\n");
  YRDExportObject* o = read_yrd_export_object(fixed.f);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->ops, &yrd_section_payload_ops);
  YRD_SECTION s{};
  // Set beforehand so that the 0 checked below can only come from the call overwriting the
  // section.
  s.ints[0] = 9;
  EXPECT_EQ(member_section_from_object(o, &s), 1);
  EXPECT_EQ(s.ints[0], 0);
  EXPECT_EQ(s.doubles[0], 0.0);
  EXPECT_EQ(member_param_double(o, YRD_OBJECT_MEMBER, 14), 0.5);
  free_yrd_export_object(o);
}

TEST(ExchangeObject, DamagedHeaderOrShortValuesGiveNull) {
  // In turn: a first line that is no object header, a count of three doubles with only two
  // present, and a word where the payload number belongs. Each must give null, which leaves
  // nothing to free.
  for (const char* text :
       {"kein Kopf\n0\n0 0 0\n", "0x3 1 \xAEX\xAF 5 0\n0\n0 3 0\n 1.0 2.0\n", "0x3 1 \xAEX\xAF 5 0\nwort\n"}) {
    Reader in(text);
    EXPECT_EQ(read_yrd_export_object(in.f), nullptr) << text;
  }
}

TEST(ExchangeObject, EmptyCommentIsWrittenAsAnEmptyBlockAndReadsBackAsNone) {
  YRDExportObject* o = new_yrd_export_object(YRD_OBJECT_FRAME, 1, 3, "F", 0, nullptr);
  set_yrd_export_comment(o, "");
  const std::string text = hostfix::object_text(o);
  // 268435456 is 0x10000000, the comment bit with payload 0. An empty comment still sets the bit
  // and writes its block with length 0, yet reading gives null, not an empty string.
  EXPECT_NE(text.find("268435456\n0 0 0\nTXB0\n#RZT_OBJECT_EOC\n"), std::string::npos) << text;
  Reader in(text);
  YRDExportObject* back = read_yrd_export_object(in.f);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(yrd_export_comment(back), nullptr);
  free_yrd_export_object(back);
  free_yrd_export_object(o);
}

TEST(ExchangeObject, HeaderEndAndTagsOfABlock) {
  // Tag 1 comes out as HEADER and 3 as OBJECTS, while 9 has no name and gives question marks. The
  // 4 passed to the end object appears as the second number of its header line.
  const std::string text = written([](FILE* f) {
    write_yrd_export_tag(f, 1);
    write_yrd_export_header(f, nullptr);
    write_yrd_export_tag(f, 3);
    write_yrd_export_end(f, 4);
    write_yrd_export_tag(f, 9);
  });
  EXPECT_NE(text.find("\n#RZT_HEADER\n\n0x2 1 \xAEYRDExportObject_Header\xAF 0 0\n0\n3 0 6\n 1 0 0\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\n#RZT_OBJECTS\n\n0x1 4 \xAE"
                      "End_Of_YRDExportBlock\xAF -1 0\n0\n0 0 0\n"),
            std::string::npos);
  EXPECT_NE(text.find("\n#RZT_??????\n"), std::string::npos);

  Reader in(text);
  ASSERT_EQ(find_yrd_export_tag(in.f, 1, 1), 1);
  YRDExportObject* header = read_yrd_export_header(in.f);
  ASSERT_NE(header, nullptr);
  // Even a header written from null carries three integers and six strings.
  EXPECT_EQ(header->values.n_ints, 3);
  EXPECT_EQ(header->values.n_strings, 6);
  free_yrd_export_object(header);
  // The end object is no header.
  ASSERT_EQ(find_yrd_export_tag(in.f, 3, 0), 1);
  // The search before it went on from where the header ended, so the next object is the end
  // object; it is well formed but of kind 0x1 instead of 0x2.
  EXPECT_EQ(read_yrd_export_header(in.f), nullptr);
}

// Keyed parameter blocks --------------------------------------------------------------

TEST(ParameterBlock, KeyLines) {
  struct Case {
    const char* line;
    int result;
    int keys[7];
  };
  // Two keys are enough and the others become -1. Of nine keys the first seven are kept and the
  // remainder of the line is dropped. A blank before the bar or a letter after it gives 0, with
  // the keys read so far kept.
  const Case cases[] = {
      {"5|3\n", 1, {5, 3, -1, -1, -1, -1, -1}},
      {"1|2|3|4|5|6|7|8|9\n", 1, {1, 2, 3, 4, 5, 6, 7}},
      {"1 |2\n", 0, {1, -1, -1, -1, -1, -1, -1}},
      {"-4|x\n", 0, {-4, -1, -1, -1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    Reader in(std::string(c.line) + "rest\n");
    // Left unset on purpose of the check: the -1 entries expected below have to be written by the
    // reader, also when it fails.
    int key[7];
    EXPECT_EQ(read_yrd_export_key(in.f, key), c.result) << c.line;
    for (int i = 0; i < 7; ++i) EXPECT_EQ(key[i], c.keys[i]) << c.line << " key " << i;
    if (c.result) {
      EXPECT_EQ(in.rest(), "rest\n") << c.line;
    }
  }
}

TEST(ParameterBlock, PatternFindsTheFirstBlockOfObjectKind3AndBlockKind2) {
  // Key position 1 holds the object kind and position 6 the block kind. The doubles at 0, 6 and 12
  // are nonzero because the checks below look them up by index, by quantity code and as kmod.
  auto block = [](int id, int object_kind, int kind, double first) {
    YRDExportParam* b = new_yrd_export_param();
    const int key[7] = {id, object_kind, 0, 0, 0, 0, kind};
    std::memcpy(b->key, key, sizeof key);
    const double v[13] = {first, 0, 0, 0, 0, 0, 6.5, 0, 0, 0, 0, 0, 0.9};
    Set_Param_Values(&b->values, nullptr, nullptr, 0, nullptr, v, nullptr, 13, nullptr, nullptr, nullptr, 0, nullptr);
    return b;
  };
  // Block 1 fails on the object kind and block 2 on the block kind; only block 3 meets both
  // conditions.
  YRDExportParam* blocks[3] = {block(1, 4, 2, 1.0), block(2, 3, 1, 2.0), block(3, 3, 2, 3.0)};
  const std::string text = written([&](FILE* f) {
    for (YRDExportParam* b : blocks) write_yrd_export_param(f, b);
  });
  // The 24 characters end right after the counts, 0 integers and 13 doubles.
  EXPECT_EQ(text.substr(0, 24), "\n<RZT\n1|4|0|0|0|0|2\n0 13");
  // -1 matches any value at its position, so only positions 1 and 6 decide.
  const int pattern[7] = {-1, 3, -1, -1, -1, -1, 2};
  Reader in(text);
  YRDExportParam* found = new_yrd_export_param();
  ASSERT_EQ(read_yrd_export_param(in.f, pattern, found), 1);
  EXPECT_EQ(found->key[0], 3);
  EXPECT_EQ(yrd_export_param_double(found, 0), 3.0);
  EXPECT_DOUBLE_EQ(yrd_export_param_kmod(found), 0.9);
  EXPECT_EQ(read_yrd_export_param(in.f, pattern, found), 0);  // no further one

  // Block kind 1 by quantity codes: 18 ("APr") is position 6, code 6 is not
  // in that table.
  const int codes[2] = {18, 6};
  // Preset to -1 so that the 0.0 for the unknown code is seen to be written, and not merely left
  // over.
  double out[2] = {-1, -1};
  ASSERT_EQ(yrd_export_param_values(blocks[1], codes, 2, out), 1);
  EXPECT_EQ(out[0], 6.5);
  EXPECT_EQ(out[1], 0.0);
  EXPECT_STREQ(yrd_export_value_entry(yrd_export_value_table(2), 7)->name, "V\xC1");
  EXPECT_EQ(yrd_export_value_table(4), nullptr);
  for (YRDExportParam* b : blocks) free_yrd_export_param(b);
  free_yrd_export_param(found);
}

TEST(ParameterBlock, ObjectOfAKeyIsFoundOrReported) {
  YRDExportBlock block{};
  YRDExportObject* member = new_yrd_export_object(YRD_OBJECT_MEMBER, 1, 7, "S", 0, nullptr);
  YRDExportObject* frame = new_yrd_export_object(YRD_OBJECT_FRAME, 1, 8, "F", 0, nullptr);
  PtrArr_Insert(&block.objects, 0, member);
  PtrArr_Insert(&block.objects, 1, frame);
  // A key has the ID first and the type second, while find_yrd_export_object takes the type first.
  const int key[7] = {8, 4, -1, -1, -1, -1, -1};
  EXPECT_EQ(Find_YRDExportParam_Obj(key, &block), frame);
  EXPECT_EQ(find_yrd_export_object(3, 7, &block), member);
  // ID 7 exists, but as a member of type 3, so type and ID must both agree. The miss is reported
  // on standard output, which is captured around the call.
  const int missing[7] = {7, 4, -1, -1, -1, -1, -1};
  testing::internal::CaptureStdout();
  EXPECT_EQ(Find_YRDExportParam_Obj(missing, &block), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Find_YRDExportParam_Obj: (type=4, ID=7) nicht gefunden\n");
  free_yrd_export_object(member);
  free_yrd_export_object(frame);
  PtrArr_Clear(&block.objects);
}

}  // namespace
