#include "olitable_sheet.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <cstdio>
#include <memory>
#include <string>

#include "olitable.h"
#include "platform.h"

namespace {

using Table = std::unique_ptr<OLI_TABLE, decltype(&deleteOLITable)>;

Table read_text(const std::string& text) {
  FILE* f = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), f);
  std::rewind(f);
  Table t(readOLITableFromFILE(f), &deleteOLITable);
  std::fclose(f);
  return t;
}

// Columns at the boundaries 4 and 12 (characters): row numbers, names and a
// force in kN, the first force bold.
const std::string kColumns =
    "#SHOWTABLE\n 1 0 0\n Lasten\n 1 1 -1 -1 2\n 4.000000 12.000000\n"
    "   Nr   Name     N\n"
    "                kN\n"
    "   1  G      \xCE"
    "b12.50\xCEr\n"
    "   2  Q        3.00\n"
    "#END_OF_TEXT\n";

const std::string kErrorList = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Zeile 1\n Zeile 2 mit 100%\n Zeile 3\n#END_OF_TEXT\n";

struct Sheet {
  explicit Sheet(const OLI_TABLE& t, const OLI_TABLE_SHEET_LAYOUT* layout = nullptr)
      : d(platform::make_table_sheet(t, "Tabelle", layout)),
        table(d->findChild<QTableWidget*>("tv_table")),
        titles(d->findChild<QLabel*>("lb_titles")),
        message(d->findChild<QLabel*>("lb_message")) {}
  std::unique_ptr<QDialog> d;
  QTableWidget* table;
  QLabel* titles;
  QLabel* message;
};

TEST(TableSheet, ColumnsAtTheirBoundariesUnderHeadingAndUnit) {
  Table t = read_text(kColumns);
  ASSERT_TRUE(t && t->complete);
  Sheet s(*t);
  ASSERT_TRUE(s.table && s.titles && s.message);
  EXPECT_EQ(s.d->windowTitle(), "Tabelle");
  EXPECT_EQ(s.titles->text(), "Lasten");
  EXPECT_TRUE(s.message->isHidden());
  ASSERT_EQ(s.table->columnCount(), 3);
  ASSERT_EQ(s.table->rowCount(), 2);
  EXPECT_EQ(s.table->horizontalHeaderItem(0)->text(), "Nr");
  EXPECT_EQ(s.table->horizontalHeaderItem(1)->text(), "Name");
  EXPECT_EQ(s.table->horizontalHeaderItem(2)->text(), "N\nkN");
  EXPECT_EQ(s.table->item(0, 0)->text(), "1");
  EXPECT_EQ(s.table->item(0, 1)->text(), "G");
  EXPECT_EQ(s.table->item(0, 2)->text(), "12.50");  // the escapes do not print
  EXPECT_TRUE(s.table->item(0, 2)->font().bold());
  EXPECT_FALSE(s.table->item(1, 2)->font().bold());
  EXPECT_EQ(s.table->item(1, 2)->text(), "3.00");
  EXPECT_TRUE(s.table->item(1, 2)->textAlignment() & Qt::AlignRight);
}

TEST(TableSheet, PrintedTextLeavesOutEscapesAndInlineGraphics) {
  EXPECT_EQ(platform::printed_text("a\xCE{\xCEL 0 -1 -1 1 1 }b\xCE"
                                   "bc\xCEr \x81\xCE"),
            "abc ü");
  EXPECT_EQ(platform::printed_text("x\xCE{ohne Ende"), "x");
}

TEST(TableSheet, RunningTextLinesAndTheGivenPlace) {
  Table t = read_text(kErrorList);
  ASSERT_TRUE(t);
  OLI_TABLE_SHEET_LAYOUT layout{};
  layout.flags = OLI_TABLE_SHEET_MODAL;
  layout.margin_x = layout.margin_y = 5;
  layout.width = 500;
  layout.height = 300;
  layout.x = 400;
  layout.y = 350;
  Sheet s(*t, &layout);
  EXPECT_TRUE(s.titles->isHidden());
  EXPECT_TRUE(s.table->horizontalHeader()->isHidden());
  ASSERT_EQ(s.table->columnCount(), 1);
  ASSERT_EQ(s.table->rowCount(), 3);
  EXPECT_EQ(s.table->item(1, 0)->text(), "Zeile 2 mit 100%");
  EXPECT_EQ(s.d->size(), QSize(500, 300));
  EXPECT_EQ(s.d->pos(), QPoint(400 - 250, 350 - 150));
}

TEST(TableSheet, DamagedTableShowsWhatWasReadUnderTheMessage) {
  Table t = read_text("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Zeile 1\n");  // cut: no end line
  ASSERT_TRUE(t);
  ASSERT_FALSE(t->complete);
  Sheet s(*t);
  EXPECT_FALSE(s.message->isHidden());
  EXPECT_TRUE(s.message->text().startsWith("Die Tabelle ist unvollständig: ")) << s.message->text().toStdString();
  EXPECT_EQ(s.table->rowCount(), 1);
}

TEST(TableSheet, SheetColoursComeFromTheTableColours) {
  int saved[OLI_TABLE_COLOUR_COUNT];
  getOLITableColours(saved, OLI_TABLE_COLOUR_COUNT);
  int colours[OLI_TABLE_COLOUR_COUNT];
  std::copy(saved, saved + OLI_TABLE_COLOUR_COUNT, colours);
  colours[2] = 0x00FFFF;  // body background: red 255, green 255, blue 0
  colours[4] = -1;        // no frame colour: left to the style
  setOLITableColours(colours, OLI_TABLE_COLOUR_COUNT);
  Table t = read_text(kErrorList);
  Sheet s(*t);
  setOLITableColours(saved, OLI_TABLE_COLOUR_COUNT);
  EXPECT_TRUE(s.d->styleSheet().contains("background-color: #ffff00")) << s.d->styleSheet().toStdString();
  EXPECT_FALSE(s.d->styleSheet().contains("gridline-color"));
}

TEST(TableSheet, RecordingBackEndRecordsTheSheet) {
  platform::clear_recorded();
  Table t = read_text(kErrorList);
  EXPECT_EQ(OLITablePropSheet(t.get(), "Fehlermeldungen", nullptr), 1);
  EXPECT_EQ(OLITablePropSheet(nullptr, "Fehlermeldungen", nullptr), 0);
  Table cut = read_text("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Zeile 1\n");
  OLITablePropSheet(cut.get(), "Fehlermeldungen", nullptr);
  const auto lines = platform::recorded();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "OLITablePropSheet Fehlermeldungen | Zeile 1 | Zeile 2 mit 100% | Zeile 3");
  EXPECT_EQ(lines[1], "Message_Box Fehlermeldungen: Die Tabelle kann nicht gelesen werden.");
  EXPECT_EQ(lines[2].rfind("OLITablePropSheet Fehlermeldungen | Zeile 1 | Die Tabelle ist unvollständig: ", 0), 0u)
      << lines[2];
}

}  // namespace
