// The annex editor tool with a scripted user: a copy of "Deutschland" with
// its own partial factor, saved whole and used by the program; full disks,
// refused values, questions, read-only shipped annexes, deleting.
#include <QDir>
#include <QProcess>
#include <QRadioButton>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "annex_limits.h"
#include "annex_tool_fixture.h"
#include "codepage.h"
#include "host_script.h"
#include "nad_file.h"
#include "nad_record.h"
#include "nad_select_dialog.h"
#include "platform.h"
#include "prop_sheet.h"
#include "view_area.h"

namespace annextooltest {
namespace {

using annex_tool_layout::button;
using annex_tool_layout::tab;
namespace layout = annex_tool_layout;

constexpr int kEn1990 = 0, kEn1995 = 3, kEn1999 = 5;

bool recorded_containing(const std::string& text) {
  for (const std::string& m : Messages())
    if (m.find(text) != std::string::npos) return true;
  return false;
}

// The steps that copy the annex shown to a new annex of the name.
std::vector<Step> copy_as(const std::string& name) {
  return {[] { Click(button(layout::kCopy)); },
          [name] {
            Click(layout::name_field());
            platform::script_text(name, 1);
            Click(layout::name_ok());
          }};
}

std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(AnnexToolTest, ACopyOfDeutschlandWithItsOwnSolidTimberFactorIsSavedWholeAndOfferedByTheProgram) {
  double* gamma = &session_->record()->ec5.gamma_m_solid_timber;
  std::vector<std::string> header_after_save;
  Steps(copy_as("Holzbau Nord") + std::vector<Step>{
                                      [] { Click(tab(kEn1995)); },
                                      [gamma] { Enter(gamma, 1.45); },
                                      [] { Click(button(layout::kSave)); },
                                      [&] {
                                        header_after_save = Header();
                                        Click(button(layout::kLeave));
                                      },
                                  });
  Run_Annex_Tool(*session_, "Deutschland");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(header_after_save, (std::vector<std::string>{"Holzbau Nord", "benutzerdefiniert"}));

  // The new file reads back with 1.45 and every other value of the source:
  // with the name and the factor put back, the two give the same annex file.
  NAD_RECORD copy = loaded(1);
  const NAD_RECORD source = loaded(0, "Deutschland");
  EXPECT_STREQ(copy.name, "Holzbau Nord");
  EXPECT_DOUBLE_EQ(copy.ec5.gamma_m_solid_timber, 1.45);
  EXPECT_DOUBLE_EQ(source.ec5.gamma_m_solid_timber, 1.3);
  EXPECT_EQ(copy.kind, source.kind);
  EXPECT_EQ(copy.na_mode, source.na_mode);
  NAD_Record_Set_Name(&copy, source.name);
  copy.ec5.gamma_m_solid_timber = source.ec5.gamma_m_solid_timber;
  EXPECT_EQ(AnnexSession::text_form(copy), AnnexSession::text_form(source));
  EXPECT_FALSE(platform::was_recorded("Short_Edit_Float: keine Eingabe im Skript"));

  // The program's annex dialog lists it; chosen, its factor is in force.
  NA_SelectDialog dialog;
  dialog.show();
  QRadioButton* row = nullptr;
  for (QRadioButton* b : dialog.row_buttons())
    if (b->text() == QStringLiteral("Holzbau Nord")) row = b;
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(dialog.row_buttons().size(), 3);
  row->setChecked(true);
  dialog.storedata();
  EXPECT_STREQ(Get_NAD_Activ_Name(), "Holzbau Nord");
  EXPECT_STREQ(Get_NAD_Display_Name(), "Holzbau Nord (benutzerdefiniert)");
  EXPECT_DOUBLE_EQ(Get_NAD_EC5()->gamma_m_solid_timber, 1.45);
  EXPECT_DOUBLE_EQ(Get_NAD_EC5()->gamma_m_connections, source.ec5.gamma_m_connections);
  Set_NAD_Activ("Deutschland");
}

// The print list of the demo position of one dowel (Demo_02: a dowel of
// 12 mm in C24, single shear, service class 1, medium-term) with the
// position naming the new annex, written by the program's headless entry.
TEST_F(AnnexToolTest, APositionWithTheNewAnnexIsCalculatedWithItsPartialFactor) {
  save_copy("Holzbau Nord", 1.45);
  std::string input = Bytes(std::string(ZQ_DEMO_DIR) + "/Demo_02.inp");
  const std::string key =
      "\xAE"
      "Deutschland\xAF";
  const size_t at = input.find(key);
  ASSERT_NE(at, std::string::npos);
  input.replace(at, key.size(),
                "\xAE"
                "Holzbau Nord\xAF");
  dram_.write("Demo_02.inp", input);
  QProcess p;
  p.start(QString::fromUtf8(ZQ_PRINTLIST_PROGRAM),
          {QString::fromStdString(dram_.file("Demo_02.inp")), QString::fromStdString(dram_.file("Demo_02.oli"))});
  ASSERT_TRUE(p.waitForFinished(120000));
  ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  const std::string list = Bytes(dram_.file("Demo_02.oli"));
  EXPECT_NE(list.find("Ergebnisse nach DIN EN 1995:2010, Holzbau Nord (benutzerdefiniert), "
                      "\xC0\xCE\\1\xCEr = 1.45, \xC0\xCE\\2\xCEr = 1.45"),
            std::string::npos);
  // The design embedment strength of the side member (last but one column):
  // f_h,0,k = 0.082 (1 - 0.01 d) rho_k = 0.082 * 0.88 * 350 = 25.256 N/mm^2
  // (EN 1995-1-1 eq. (8.32), d = 12 mm, rho_k = 350 kg/m^3 of C24), and
  // f_h,d = k_mod f_h,k / gamma_M = 0.8 * 25.256 / 1.45 = 13.934 N/mm^2
  // (k_mod 0.8: medium-term, service class 1, Table 3.1; with the annex's
  // 1.30 it would be 15.54). Printed to two decimals: tolerance 0.005.
  const size_t row = list.find("  Seitenholz 1 ");
  ASSERT_NE(row, std::string::npos);
  std::vector<double> numbers;
  const std::string line = list.substr(row + 15, list.find('\n', row) - row - 15);
  for (const char* c = line.c_str(); *c;) {
    char* end = nullptr;
    const double v = std::strtod(c, &end);
    if (end == c) break;
    numbers.push_back(v);
    c = end;
  }
  ASSERT_EQ(numbers.size(), 12u) << line;
  EXPECT_NEAR(numbers[11], 25.26, 0.005);
  EXPECT_NEAR(numbers[10], 0.8 * 0.082 * (1.0 - 0.01 * 12.0) * 350.0 / 1.45, 0.005);
}

TEST_F(AnnexToolTest, AFullDiskLeavesNoHalfFileAndSaysSo) {
  std::optional<zqtest::FileSizeLimit> full;
  int files_in_nads = -1;
  Steps(copy_as("Holzbau Nord") + std::vector<Step>{
                                      [&] {
                                        full.emplace(1000);  // less than an annex file
                                        Click(button(layout::kSave));
                                      },
                                      [&] {
                                        full.reset();
                                        files_in_nads = 0;
                                        for (int n = 1; n < 5; ++n)
                                          if (!Bytes(user_file(n)).empty()) ++files_in_nads;
                                        platform::queue_answer(1);  // leave without saving
                                        Click(button(layout::kLeave));
                                      },
                                  });
  Run_Annex_Tool(*session_, "Deutschland");
  EXPECT_EQ(files_in_nads, 0);
  // Nothing else either: no temporary file in the folder.
  EXPECT_EQ(QDir(QString::fromStdString(dram_.file("NADS"))).entryList(QDir::Files).size(), 0);
  EXPECT_TRUE(
      recorded_containing("Draw_Message Der Nationale Anhang \xAEHolzbau Nord\xAF konnte nicht gespeichert "
                          "werden (kein Platz auf dem Datentr\x84ger). Es wurde nichts geschrieben; die Datei "
                          "ist unver\x84ndert."));
  EXPECT_TRUE(
      recorded_containing("Answer_is_Yes Die \x8E"
                          "nderungen am Nationalen Anhang \xAEHolzbau Nord\xAF sind "
                          "nicht gespeichert. | Ohne Speichern beenden?"));

  // A user annex saved before keeps its bytes when a change of it meets a
  // full disk.
  save_copy("Holzbau Nord", 1.45);
  const std::string before = Bytes(user_file(1));
  AnnexSession s;
  std::string why;
  ASSERT_TRUE(s.open("Holzbau Nord", &why));
  s.record()->ec5.gamma_m_solid_timber = 1.5;
  {
    zqtest::FileSizeLimit limit(1000);
    EXPECT_FALSE(s.save(&why));
  }
  EXPECT_EQ(Bytes(user_file(1)), before);
  EXPECT_NE(why.find("kein Platz"), std::string::npos);
  EXPECT_TRUE(s.changed());
  EXPECT_EQ(QDir(QString::fromStdString(dram_.file("NADS"))).entryList(QDir::Files).size(), 1);
}

TEST_F(AnnexToolTest, ValuesOutsideTheirLimitsAreRefusedWithTheLimitNamed) {
  save_copy("Holzbau Nord", 1.3);
  NAD_RECORD* r = session_->record();
  struct Case {
    int page;
    double* value;
    double entered;
    double kept;        // what the field holds afterwards
    const char* limit;  // what the message says; null: taken without a message
  };
  const Case cases[] = {
      {kEn1995, &r->ec5.gamma_m_solid_timber, 0.5, 1.3, "der Wert muss mindestens 1.0 betragen"},
      {kEn1995, &r->ec5.gamma_m_solid_timber, 13.0, 1.3,
       "der Wert darf h\x94"
       "chstens 10.0 betragen"},
      {kEn1995, &r->ec5.gamma_m_solid_timber, 1.4, 1.4, nullptr},
      {kEn1995, &r->ec5.k_mod[2][0], 1.2, 0.8,
       "der Wert darf h\x94"
       "chstens 1.1 betragen"},
      {kEn1995, &r->ec5.k_mod[2][0], 0.0, 0.8,
       "der Wert muss gr\x94\xE1"
       "er als 0.0 sein"},
      {kEn1999, &r->ec9.gamma_m0, 0.9, 1.1, "der Wert muss mindestens 1.0 betragen"},
      {kEn1990, &r->ec0.building_factors[0][0][0], 12.0, 1.35,
       "der Wert darf h\x94"
       "chstens 10.0 betragen"},
  };
  std::vector<Step> steps;
  std::vector<double> after(std::size(cases), -1.0);
  std::vector<std::string> said(std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case c = cases[i];
    steps.push_back([c] { Click(tab(c.page)); });
    steps.push_back([c] { Enter(c.value, c.entered); });
    steps.push_back([&, i, c] {
      after[i] = *c.value;
      said[i] = Messages().empty() ? "" : Messages().back();
      platform::clear_recorded();
    });
  }
  steps.push_back([] { Click(button(layout::kSave)); });
  steps.push_back([] { Click(button(layout::kLeave)); });
  Steps(steps);
  Run_Annex_Tool(*session_, "Holzbau Nord");
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    EXPECT_DOUBLE_EQ(after[i], c.kept) << i;
    if (c.limit) {
      EXPECT_NE(said[i].find(c.limit), std::string::npos) << i << ": " << said[i];
      EXPECT_NE(said[i].find("wird nicht \x81"
                             "bernommen"),
                std::string::npos)
          << said[i];
    } else {
      EXPECT_EQ(said[i], "") << i;
    }
  }
  // The file holds the one value taken, none of those refused.
  const NAD_RECORD saved = loaded(1);
  EXPECT_DOUBLE_EQ(saved.ec5.gamma_m_solid_timber, 1.4);
  EXPECT_DOUBLE_EQ(saved.ec5.k_mod[2][0], 0.8);
  EXPECT_DOUBLE_EQ(saved.ec9.gamma_m0, 1.1);
  EXPECT_DOUBLE_EQ(saved.ec0.building_factors[0][0][0], 1.35);
}

// Enter goes on to the next field: the value is refused before that, not
// only when the editing of the fields has ended.
TEST_F(AnnexToolTest, AValueIsRefusedAsSoonAsItsFieldIsLeft) {
  save_copy("Holzbau Nord", 1.3);
  NAD_RECORD* r = session_->record();
  Steps({
      [] { Click(tab(kEn1995)); },
      [r] {
        Enter(&r->ec5.gamma_m_solid_timber, 0.5, 1);
        platform::script_number(1.35, 0);  // glulam, the next field
      },
      [] {
        platform::queue_answer(1);
        Click(button(layout::kLeave));
      },
  });
  Run_Annex_Tool(*session_, "Holzbau Nord");
  std::vector<std::string> order;
  for (const std::string& line : platform::recorded())
    if (line.rfind("Short_Edit_Float", 0) == 0 || line.rfind("Draw_Message", 0) == 0) order.push_back(line);
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0], "Short_Edit_Float 0.5 1");
  EXPECT_EQ(order[1].rfind("Draw_Message Teilsicherheitsbeiwert Vollholz (EN 1995): 0.5 wird nicht", 0), 0u);
  EXPECT_EQ(order[2], "Short_Edit_Float 1.35 0");
  EXPECT_DOUBLE_EQ(r->ec5.gamma_m_solid_timber, 1.3);
  EXPECT_DOUBLE_EQ(r->ec5.gamma_m_glulam, 1.35);
}

TEST_F(AnnexToolTest, TheRefusalNamesTheValueAndItsLimit) {
  NAD_RECORD r;
  std::memset(&r, 0, sizeof r);
  NAD_Record_Defaults(&r);
  NAD_RECORD accepted = r;
  r.ec5.gamma_m_solid_timber = 0.5;
  r.ec5.w_inst_limit[1] = 0.0;
  r.ec5.gamma_m_glulam = std::nan("");
  std::vector<std::string> lines;
  EXPECT_EQ(NAD_Refuse_Values(&r, &accepted, &lines), 3);
  // In the order of the pages and of the values on them.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "Teilsicherheitsbeiwert Vollholz (EN 1995): 0.5 wird nicht \x81"
                       "bernommen, der Wert muss mindestens 1.0 betragen; es bleibt 1.3.",
                       "Teilsicherheitsbeiwert Brettschichtholz (EN 1995): keine Zahl wird nicht \x81"
                       "bernommen, das ist keine Zahl; es bleibt 1.3.",
                       "Verformungsgrenzwert w_inst = l/x, Kragarm (EN 1995): 0.0 wird nicht \x81"
                       "bernommen, der Wert muss mindestens 1.0 betragen; es bleibt 150.0.",
                   }));
  EXPECT_DOUBLE_EQ(r.ec5.gamma_m_solid_timber, 1.3);
  EXPECT_TRUE(std::isfinite(r.ec5.gamma_m_glulam));
  // Nothing changed since: nothing to refuse.
  EXPECT_EQ(NAD_Refuse_Values(&r, &accepted, &lines), 0);
}

// A value the editor takes is loaded unchanged: at each of its limits (where
// the limit itself is allowed), the loader's check replaces nothing.
TEST_F(AnnexToolTest, EveryLimitOfTheEditorLiesWithinWhatTheLoaderKeeps) {
  static NAD_RECORD r;
  std::memset(&r, 0, sizeof r);
  NAD_Record_Defaults(&r);
  const std::vector<NAD_VALUE_LIMIT> limits = NAD_Value_Limits(&r);
  ASSERT_FALSE(limits.empty());
  for (const NAD_VALUE_LIMIT& l : limits) {
    for (double edge : {l.low, l.high, std::nextafter(l.low, l.high), std::nextafter(l.high, l.low)}) {
      if (!NAD_Value_Allowed(l, edge)) continue;
      const double before = *l.value;
      *l.value = edge;
      EXPECT_EQ(NAD_Check_Values(&r), 0) << l.name << " = " << edge;
      *l.value = before;
    }
  }
}

TEST_F(AnnexToolTest, LeavingWithUnsavedChangesAsksAndStaysWhenTheUserSaysNo) {
  save_copy("Holzbau Nord", 1.3);
  double* gamma = &session_->record()->ec5.gamma_m_solid_timber;
  int sheets_after_no = 0;
  std::vector<std::string> header_changed;
  Steps({
      [] { Click(tab(kEn1995)); },
      [gamma] { Enter(gamma, 1.35); },
      [&] {
        header_changed = Header();
        platform::queue_answer(0);
        Click(button(layout::kLeave));
      },
      [&] {
        sheets_after_no = platform::sheet_count();
        platform::queue_answer(1);
        Click(button(layout::kLeave));
      },
  });
  Run_Annex_Tool(*session_, "Holzbau Nord");
  EXPECT_EQ(sheets_after_no, 1);
  EXPECT_EQ(header_changed,
            (std::vector<std::string>{"Holzbau Nord", "benutzerdefiniert, ge\x84ndert, noch nicht gespeichert"}));
  EXPECT_EQ(Messages().size(), 2u);
  EXPECT_DOUBLE_EQ(loaded(1).ec5.gamma_m_solid_timber, 1.3);  // nothing saved

  // Without changes the tool ends at once.
  platform::clear_recorded();
  Steps({[] { Click(button(layout::kLeave)); }});
  Run_Annex_Tool(*session_, "Holzbau Nord");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(AnnexToolTest, EveryPageOfAShippedAnnexIsReadOnlyAndItCanNeitherBeSavedNorDeleted) {
  std::vector<int> editable_fields(layout::kPageCount, -1), fields(layout::kPageCount, 0);
  std::vector<Step> steps;
  for (int page = 0; page < layout::kPageCount; ++page) {
    steps.push_back([page] { Click(tab(page)); });
    steps.push_back([&, page] {
      editable_fields[page] = 0;
      for (const Scrollable_View_Area& a : View_Areas) {
        if (a.host_handle < 0 || a.activity != 1) continue;
        for (const View_Area_Item* it = a.first; it; it = it->next) {
          if (it->kind != VA_FLOAT && it->kind != VA_RADIO) continue;
          ++fields[page];
          if (it->activity && *it->activity) ++editable_fields[page];
        }
      }
    });
  }
  double* gamma = &session_->record()->ec5.gamma_m_solid_timber;
  steps.push_back([] { Click(tab(kEn1995)); });
  steps.push_back([gamma] {
    // The field of gamma_M of solid timber does not open for editing.
    for (int i = 0; i < 20; ++i)
      for (const View_Area_Item* it = View_Areas[i].activity == 1 ? View_Areas[i].first : nullptr; it; it = it->next)
        if (it->kind == VA_FLOAT && it->number == gamma) {
          int ox = 0, oy = 0;
          Inquire_View_Area_Screen_Origin(i, &ox, &oy);
          platform::script_click_screen(ox + it->x + 10, oy + it->y - 4);
          return;
        }
  });
  steps.push_back([] { Click(button(layout::kSave)); });
  steps.push_back([] { Click(button(layout::kDelete)); });
  steps.push_back([] { Click(button(layout::kLeave)); });
  Steps(steps);
  Run_Annex_Tool(*session_, "Deutschland");
  for (int page = 0; page < layout::kPageCount; ++page) {
    EXPECT_GT(fields[page], 0) << page;
    EXPECT_EQ(editable_fields[page], 0) << page;
  }
  EXPECT_FALSE(platform::was_recorded("Short_Edit_Float"));
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "Draw_Message Der mitgelieferte Nationale Anhang \xAE"
                            "Deutschland\xAF kann nicht ge\x84ndert werden. "
                            "Legen Sie eine Kopie an und \x84ndern Sie diese.",
                            "Draw_Message Der mitgelieferte Nationale Anhang \xAE"
                            "Deutschland\xAF kann nicht gel\x94scht werden.",
                        }));
}

TEST_F(AnnexToolTest, AnUnknownNameIsToldAndTheListOffered) {
  std::vector<std::string> header;
  Steps({
      [] {
        Click(layout::chooser_row(0));  // "EC-Standardparameter"
        Click(layout::chooser_ok());
      },
      [&] {
        header = Header();
        Click(button(layout::kLeave));
      },
  });
  Run_Annex_Tool(*session_, "Atlantis");
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Draw_Message Einen Nationalen Anhang \xAE"
                                                  "Atlantis\xAF gibt es nicht. | Bitte w\x84hlen Sie einen Anhang "
                                                  "aus der Liste."}));
  ASSERT_EQ(header.size(), 2u);
  EXPECT_EQ(header[0], "EC-Standardparameter");
  EXPECT_EQ(session_->origin(), AnnexOrigin::Shipped);

  // Cancelling the list ends the tool.
  platform::clear_recorded();
  Steps({[] { Click(layout::chooser_cancel()); }});
  EXPECT_EQ(Run_Annex_Tool(*session_, ""), 0);
  EXPECT_TRUE(platform::was_recorded("Define_Prop_Sheet"));
  EXPECT_FALSE(platform::was_recorded("Editor der Nationalen Anh\x84nge"));
}

TEST_F(AnnexToolTest, AUserAnnexIsChangedAgainAndDeletedAfterAQuestion) {
  save_copy("Anhang A", 1.3);
  save_copy("Anhang B", 1.35);
  save_copy("Anhang C", 1.4);
  const std::string file_b = Bytes(user_file(2)), file_c = Bytes(user_file(3));
  double* gamma = &session_->record()->ec5.gamma_m_solid_timber;
  double gamma_after_change = 0.0;
  std::vector<std::string> header_after_delete;
  Steps({
      [] { Click(tab(kEn1995)); },
      [gamma] { Enter(gamma, 1.5); },
      [] { Click(button(layout::kSave)); },
      [&] {
        gamma_after_change = loaded(1).ec5.gamma_m_solid_timber;
        platform::queue_answer(0);  // not deleted
        Click(button(layout::kDelete));
      },
      [] {
        platform::queue_answer(1);
        Click(button(layout::kDelete));
      },
      [&] {
        header_after_delete = Header();
        Click(button(layout::kLeave));
      },
  });
  Run_Annex_Tool(*session_, "Anhang A");
  EXPECT_DOUBLE_EQ(gamma_after_change, 1.5);
  EXPECT_EQ(Messages(), (std::vector<std::string>(2,
                                                  "Answer_is_Yes Den Nationalen Anhang \xAE"
                                                  "Anhang A\xAF l\x94schen? | Positionen, die ihn verwenden, "
                                                  "rechnen danach mit \xAE"
                                                  "Deutschland\xAF.")));
  // The files behind the one deleted moved down: the list has no gap.
  EXPECT_EQ(Bytes(user_file(1)), file_b);
  EXPECT_EQ(Bytes(user_file(2)), file_c);
  EXPECT_EQ(Bytes(user_file(3)), "");
  Read_NAD_List();
  ASSERT_EQ(NAD_List.count, 4);
  EXPECT_STREQ(NAD_List.names[2], "Anhang B");
  EXPECT_STREQ(NAD_List.names[3], "Anhang C");
  ASSERT_EQ(header_after_delete.size(), 2u);
  EXPECT_EQ(header_after_delete[0], "Deutschland");
}

// Fault mended: a save of an annex removed every file "<n>.NAD." and six
// letters or digits beside it that was older than the program and not all
// lower case ("1.NAD.ALT001", "1.NAD.241215") as the leftover of a killed
// save, and said "gespeichert".
TEST_F(AnnexToolTest, TheUsersCopiesBesideAnAnnexSurviveItsSave) {
  save_copy("Holzbau Nord", 1.3);
  const zqtest::UserCopies copies(user_file(1));
  AnnexSession s;
  std::string why;
  ASSERT_TRUE(s.open("Holzbau Nord", &why)) << why;
  s.record()->ec5.gamma_m_solid_timber = 1.4;
  ASSERT_TRUE(s.save(&why)) << why;
  EXPECT_DOUBLE_EQ(loaded(1).ec5.gamma_m_solid_timber, 1.4);
  EXPECT_EQ(copies.lost(), std::vector<std::string>());
}

TEST_F(AnnexToolTest, ANameThatCannotBeTakenIsRefusedWithTheReason) {
  save_copy("Holzbau Nord", 1.3);
  const struct {
    std::string name;
    const char* reason;
  } cases[] = {
      {"", "Bitte geben Sie einen Namen ein."},
      {"deutschland",
       "Der Name \xAE"
       "Deutschland\xAF geh\x94rt zu einem mitgelieferten Anhang."},
      {"lokale Definitionen", "geh\x94rt zu einem mitgelieferten Anhang."},
      {"HOLZBAU NORD", "Einen Nationalen Anhang \xAEHolzbau Nord\xAF gibt es schon."},
      {std::string(28, 'x'),
       "Der Name ist zu lang: ein Nationaler Anhang hat h\x94"
       "chstens 27 Zeichen."},
      {"Holz\xAE"
       "bau",
       "Der Name darf die Zeichen \xAE und \xAF und keine Steuerzeichen enthalten."},
      {"Holz\tbau", "und keine Steuerzeichen"},
      {" Holzbau", "nicht mit einem Leerzeichen beginnen"},
  };
  for (const auto& c : cases) EXPECT_NE(AnnexSession::name_problem(c.name).find(c.reason), std::string::npos) << c.name;
  EXPECT_EQ(AnnexSession::name_problem(std::string(27, 'x')), "");
  EXPECT_EQ(AnnexSession::name_problem("Holzbau S\x81"
                                       "d"),
            "");

  // In the sheet: the refused name keeps the sheet open with the reason;
  // cancelling it leaves the annex as it was.
  Steps({
      [] { Click(button(layout::kCopy)); },
      [] {
        Click(layout::name_field());
        platform::script_text("Deutschland", 1);
        Click(layout::name_ok());
      },
      [] { Click(layout::name_cancel()); },
      [] { Click(button(layout::kLeave)); },
  });
  Run_Annex_Tool(*session_, "Holzbau Nord");
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Draw_Message Der Name \xAE"
                                                  "Deutschland\xAF geh\x94rt zu einem mitgelieferten Anhang."}));
  EXPECT_EQ(session_->origin(), AnnexOrigin::User);
  EXPECT_EQ(session_->name(), "Holzbau Nord");
}

TEST_F(AnnexToolTest, TheReportShowsTheAnnexAsTheEditorsPrintIt) {
  save_copy("Holzbau Nord", 1.45);
  Steps({[] { Click(button(layout::kReport)); }, [] { Click(button(layout::kLeave)); }});
  Run_Annex_Tool(*session_, "Holzbau Nord");
  const std::string path = dram_.file("Pelmora_Bericht.oli");
  EXPECT_TRUE(platform::was_recorded("Quick_OLI_View Nationaler Anhang Holzbau Nord " + path));
  const std::string report = Bytes(path);
  // Every part in the order of the pages, the title with the annex's name.
  size_t at = 0;
  for (const char* part : {" Lastfaktoren (Hochbau) des nationalen Anhangs", "DIN EN 1992-1-1", "DIN EN 1993-1-1",
                           "DIN EN 1995-1-1", "DIN EN 1996-1-1", "DIN EN 1999-1-1"}) {
    const size_t next = report.find(part, at);
    EXPECT_NE(next, std::string::npos) << part;
    if (next != std::string::npos) at = next;
  }
  EXPECT_NE(report.find(" Holzbau Nord\n"), std::string::npos);
  EXPECT_NE(report.find(" Tab. 2.3     \xC0\xCE\\M\xCEr = 1.45                     Vollholz"), std::string::npos);
  // The store's active annex is the one it was before.
  EXPECT_STREQ(Get_NAD_Activ_Name(), "Deutschland");
  EXPECT_DOUBLE_EQ(Get_NAD_EC5()->gamma_m_solid_timber, 1.3);
}

// The program's annex dialog starts the tool of the shipped tree with the
// active annex's name and waits for its end. Without a user the tool ends
// at once (the recording back-end's script is empty), also for a name that
// is not installed.
TEST_F(AnnexToolTest, TheAnnexDialogStartsTheToolOfTheShippedTreeAndWaitsForIt) {
  Set_NAD_Activ("Deutschland");
  platform::clear_recorded();
  NA_SelectDialog dialog;
  dialog.show();
  dialog.pb_tool->click();
  EXPECT_TRUE(platform::was_recorded("YRDSpawnv 0 " + std::string(ZQ_DIST_DIR) + "/Pelmora Deutschland"));
  EXPECT_FALSE(platform::was_recorded("konnte nicht gestartet werden"));
  EXPECT_EQ(dialog.row_buttons().size(), 2);
  EXPECT_EQ(std::string(ZQ_PELMORA_PROGRAM), std::string(ZQ_DIST_DIR) + "/Pelmora");

  QProcess tool;
  tool.start(QString::fromUtf8(ZQ_PELMORA_PROGRAM), {QStringLiteral("Atlantis")});
  ASSERT_TRUE(tool.waitForFinished(60000));
  EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(tool.exitCode(), 0);
}

// The tool changes the annex that is active in the program: after it has
// ended the design uses the values of the file, not those loaded before.
TEST_F(AnnexToolTest, AnActiveAnnexChangedByTheToolIsTakenAnewWhenTheToolHasEnded) {
  save_copy("Holzbau Nord", 1.45);
  Set_NAD_Activ("Holzbau Nord");
  ASSERT_DOUBLE_EQ(Get_NAD_EC5()->gamma_m_solid_timber, 1.45);

  // What the tool writes while it runs (the recording back-end only records
  // the start), done before the button is clicked.
  NAD_RECORD changed = loaded(1);
  changed.ec5.gamma_m_solid_timber = 1.5;
  ASSERT_EQ(Store_NAD_File(1, &changed), 1);

  NA_SelectDialog dialog;
  dialog.show();
  int signals_seen = 0;
  QObject::connect(&dialog, &NA_SelectDialog::naChanged, [&] { ++signals_seen; });
  dialog.pb_tool->click();
  EXPECT_EQ(signals_seen, 1);
  EXPECT_STREQ(Get_NAD_Activ_Name(), "Holzbau Nord");
  EXPECT_DOUBLE_EQ(Get_NAD_EC5()->gamma_m_solid_timber, 1.5);
  Set_NAD_Activ("Deutschland");
}

}  // namespace
}  // namespace annextooltest

namespace annextooltest {
namespace {

// A value typed with more decimals than its line of the annex file keeps is
// taken as the file keeps it, and the user is told: γM of solid timber stands
// with two decimals (" %.2f" of the EN 1995 section), so 1.455 is 1.46 in the
// field, in the session's design values and in the file alike.
TEST_F(AnnexToolTest, AValueWithMoreDecimalsThanTheFileKeepsIsTakenAsTheFileKeepsIt) {
  save_copy("Holzbau Nord", 1.3);
  double* gamma = &session_->record()->ec5.gamma_m_solid_timber;
  double shown = 0.0;
  std::string said;
  Steps({
      [] { Click(tab(kEn1995)); },
      [gamma] { Enter(gamma, 1.455); },
      [&] {
        shown = *gamma;
        said = Messages().empty() ? "" : Messages().back();
        Click(button(layout::kSave));
      },
      [] { Click(button(layout::kLeave)); },
  });
  Run_Annex_Tool(*session_, "Holzbau Nord");
  EXPECT_DOUBLE_EQ(shown, 1.46);
  EXPECT_EQ(said,
            "Draw_Message Teilsicherheitsbeiwert Vollholz (EN 1995): 1.455 wird als 1.46 \x81"
            "bernommen; mehr Nachkommastellen h\x84lt die Datei des Nationalen Anhangs nicht.");
  const NAD_RECORD saved = loaded(1);
  EXPECT_DOUBLE_EQ(saved.ec5.gamma_m_solid_timber, 1.46);
  // No line of the file keeps another value of it (the line the reader
  // passes over included).
  EXPECT_EQ(Bytes(user_file(1)).find("1.455"), std::string::npos);
}

// A name with a character that code page 437 lacks (γ) is refused there with
// a message; the name goes on without it, never with a "?" in its place.
TEST_F(AnnexToolTest, ANameWithACharacterTheFileCannotHoldIsRefusedWithAMessage) {
  Steps({
      [] { Click(button(layout::kCopy)); },
      [] {
        Click(layout::name_field());
        platform::script_typed_text("Prüf γM 1,45", 1);
        Click(layout::name_ok());
      },
      [] {
        platform::queue_answer(1);
        Click(button(layout::kLeave));
      },
  });
  Run_Annex_Tool(*session_, "Deutschland");
  EXPECT_TRUE(platform::was_recorded(
      "Message_Box Hinweis: Das Zeichen »γ« gibt es im Zeichensatz der Dateien (Codepage 437) nicht; es wird nicht "
      "übernommen."));
  EXPECT_EQ(session_->name(),
            "Pr\x81"
            "f M 1,45");
  EXPECT_EQ(session_->name().find('?'), std::string::npos);
}

}  // namespace
}  // namespace annextooltest
