// The legacy annex sheets with a scripted user: the warning sheet of an
// annex that is not installed, the selection sheet and the annex editor tool.
#include <sys/stat.h>

#include <QImage>
#include <QWidget>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "annex_fixture.h"
#include "codepage.h"
#include "host_colour.h"
#include "host_script.h"
#include "nad_sheets.h"
#include "pixel_draw.h"
#include "pixel_surface.h"
#include "platform.h"
#include "prop_sheet.h"
#include "view_area.h"

namespace {

class NadSheets : public annextest::AnnexTest {
 protected:
  void SetUp() override {
    AnnexTest::SetUp();
    Register_NAD_Sheets();
    platform::clear_script();
    platform::clear_recorded();
    Set_NAD_Activ("Deutschland");
    platform::clear_recorded();
  }
  void TearDown() override {
    platform::clear_script();
    AnnexTest::TearDown();
  }
  static std::vector<std::string> sheets_defined() {
    std::vector<std::string> out;
    for (const auto& l : platform::recorded())
      if (l.rfind("Define_Prop_Sheet", 0) == 0) out.push_back(l.substr(l.find_last_of("0123456789") + 2));
    return out;
  }
};

// The items of the area in use whose first text is the given one.
const Scrollable_View_Area* area_starting_with(const char* text) {
  for (const auto& a : View_Areas)
    if (a.host_handle >= 0 && a.first && a.first->kind == VA_TEXT && std::strcmp(a.first->text, text) == 0) return &a;
  return nullptr;
}

// The list area of the selection sheet: the one whose items are list rows.
const Scrollable_View_Area* list_area() {
  for (const auto& a : View_Areas)
    for (const View_Area_Item* it = a.host_handle >= 0 ? a.first : nullptr; it; it = it->next)
      if (it->kind == VA_CUSTOM && it->draw == Draw_NAD_List_Flag) return &a;
  return nullptr;
}

std::vector<std::string> list_names(const Scrollable_View_Area* a) {
  std::vector<std::string> names;
  for (const View_Area_Item* it = a ? a->first : nullptr; it; it = it->next)
    if (it->kind == VA_TEXT) names.push_back(it->text);
  return names;
}

TEST_F(NadSheets, TheWarningSheetNamesBothAnnexesAndItsOkKeepsDeutschland) {
  std::vector<std::string> texts;
  std::vector<int> bars;
  int button_row = -1;
  QRgb bar_pixel = 0, button_pixel = 0;
  platform::script_probe([&] {
    const Scrollable_View_Area* a = area_starting_with("Das mit dem Programm verknüpfte NAD"_dos);
    ASSERT_NE(a, nullptr);
    for (const View_Area_Item* it = a->first; it; it = it->next) {
      if (it->kind == VA_TEXT) texts.push_back(it->text);
      if (it->kind == VA_RECT && it->colour == Nearest_RGB_Color(232, 232, 0)) bars.push_back(it->y);
      if (it->kind == VA_BITMAP_BUTTON) button_row = it->aux;
    }
    const QImage shot = platform::sheet_window()->grab().toImage();
    bar_pixel = shot.pixel(10 + 200, 40 + 30) & 0xFFFFFF;                // inside the first bar
    button_pixel = shot.pixel(10 + 173 + 20, 40 + 124 + 10) & 0xFFFFFF;  // the page of the picture
  });
  Set_NAD_Activ("Atlantis");
  EXPECT_STREQ(Get_NAD_Activ_Name(), "Deutschland");
  EXPECT_EQ(sheets_defined(), std::vector<std::string>{"Warnung"});  // no selection sheet after the OK
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "Das mit dem Programm verknüpfte NAD"_dos, "Atlantis", "kann nicht gefunden werden.",
                       "Um die Stabilität des Programms zu"_dos, "gewährleisten, wird auf das NAD"_dos, "Deutschland",
                       "umgeschaltet. Wenn Sie dies", "nicht wünschen, wählen Sie"_dos, "bitte ein anderes NAD aus."}));
  EXPECT_EQ(bars, (std::vector<int>{27, 102}));
  EXPECT_EQ(button_row, 598);
  EXPECT_EQ(bar_pixel, qRgb(232, 232, 0) & 0xFFFFFF);
  EXPECT_EQ(button_pixel, 0xFFFFFFu);  // drawn from the shipped button strip, not a placeholder
  // Centred on the screen (1024 x 768): 512 - 130 .. 512 + 130, 384 - 112 .. 384 + 112.
  EXPECT_TRUE(platform::was_recorded("Define_Prop_Sheet 382 272 642 496 Warnung"));
}

TEST_F(NadSheets, ThePictureButtonLeadsToTheSelectionWhereStandardCanBeChosen) {
  // Sheet pixels: the warning's button at area (10, 40) + (173, 124).
  platform::script_click(10 + 173 + 10, 40 + 124 + 10);
  std::vector<std::string> names;
  std::vector<int> marked;
  platform::script_probe([&] {
    names = list_names(list_area());
    for (const View_Area_Item* it = list_area()->first; it; it = it->next)
      if (it->kind == VA_RECT) marked.push_back(it->y);
  });
  // The selection sheet: list at (12, 60); row 0 from content y 4 to 28.
  platform::script_click(12 + 60, 60 + 15);
  platform::script_probe([&] {
    for (const View_Area_Item* it = list_area()->first; it; it = it->next)
      if (it->kind == VA_RECT) marked.push_back(it->y);
  });
  platform::script_click(250 + 10, 261 + 10);  // OK
  Set_NAD_Activ("Atlantis");
  EXPECT_EQ(sheets_defined(), (std::vector<std::string>{"Warnung", "Nationale Anwendungsdokumente"}));
  EXPECT_EQ(names, (std::vector<std::string>{"EC-Standardparameter", "Deutschland"}));
  EXPECT_EQ(marked, (std::vector<int>{29, 4}));  // Deutschland marked, then the clicked row
  EXPECT_STREQ(Get_NAD_Activ_Name(), "EC-Standardparameter");
  EXPECT_EQ(Activ_NAD.kind, kNadKindStandard);
}

TEST_F(NadSheets, CancellingTheSelectionAfterClickingAnotherRowKeepsTheFormerAnnex) {
  platform::script_click(12 + 60, 60 + 15);   // "EC-Standardparameter"
  platform::script_click(16 + 10, 261 + 10);  // cancel
  Select_NAD();
  EXPECT_STREQ(Get_NAD_Activ_Name(), "Deutschland");
  EXPECT_EQ(Get_NAD_Activ_Kind(), kNadKindGermany);
  // An empty script cancels as well.
  Select_NAD();
  EXPECT_STREQ(Get_NAD_Activ_Name(), "Deutschland");
}

TEST_F(NadSheets, ALongNameIsCutWithThreeDots) {
  const std::string name = "Bemessungsparameter eines langen Namens.";  // 40 characters
  ASSERT_EQ(name.size(), 40u);
  write_user_file(1, 5, name, 1);
  std::vector<std::string> names;
  platform::script_probe([&] { names = list_names(list_area()); });
  Select_NAD();
  ASSERT_EQ(names.size(), 3u);
  // 180 pixels of the normal font (8 a character): 19 characters and "..."
  // (176 px); one more would be 184.
  EXPECT_EQ(names[2], name.substr(0, 19) + "...");
  Pop_RFont(4096);
  EXPECT_LE(text_width_px(names[2].c_str()), 180);
  Push_RFont();
}

TEST_F(NadSheets, WithoutTheEditorToolAMessageNamesItAndTheListIsReadAgain) {
  zqtest::ScratchDir exec;
  zqtest::EnvGuard exec_env("EXEC", exec.path().c_str());
  // The header strip at (12, 35); its editor button at (251, 7).
  platform::script_click(12 + 251 + 3, 35 + 7 + 3);
  int rows = 0;
  platform::script_probe([&] { rows = static_cast<int>(list_names(list_area()).size()); });
  Select_NAD();
  EXPECT_TRUE(
      platform::was_recorded("Draw_Message Der Editor der Anwendungsdokumente (Pelmora) kann nicht gestartet "
                             "werden: | " +
                             exec.path() + "/Pelmora"));
  EXPECT_EQ(rows, 2);
  EXPECT_STREQ(Get_NAD_Activ_Name(), "Deutschland");
}

TEST_F(NadSheets, TheEditorToolRunsWithTheActiveNameAndItsNewAnnexIsListed) {
  zqtest::ScratchDir exec;
  zqtest::EnvGuard exec_env("EXEC", exec.path().c_str());
  // A stand-in tool: writes the name it was given and a new user annex file.
  const std::string nads = dram_.path() + "/NADS";
  exec.write("Pelmora", "#!/bin/sh\nprintf '%s' \"$1\" > \"" + exec.path() +
                            "/argument\"\nprintf 'NAD/Version 1\\n\\n 3 \\256Neu\\257 1\\n' > \"" + nads +
                            "/1.NAD\"\n");
  ::chmod(exec.file("Pelmora").c_str(), 0755);
  platform::script_click(12 + 251 + 3, 35 + 7 + 3);
  std::vector<std::string> names;
  platform::script_probe([&] { names = list_names(list_area()); });
  Select_NAD();
  EXPECT_EQ(exec.read("argument"), "Deutschland");
  EXPECT_EQ(names, (std::vector<std::string>{"EC-Standardparameter", "Deutschland", "Neu"}));
}

}  // namespace
