// The window's settings: the default colours and tab style of a first start,
// geometry, state and fonts written and read back, the font choices of the
// options dialogs, the print list that a save of stale results removes, and
// the decimals of the load table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QSettings>
#include <QTableView>

#include "exit_dialog.h"
#include "font_dialog.h"
#include "mainwindow_bramid_2_p.h"
#include "options_dialog.h"
#include "options_dialog_an.h"
#include "table_delegates.h"
#include "window_fixture.h"
#include "window_place.h"

namespace {

using mainwindow_test::WindowTest;

class Settings : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    std::snprintf(ini_path, sizeof ini_path, "%s", scratch.file("pos.ini").c_str());
    std::snprintf(fonts_dir, sizeof fonts_dir, "%s", scratch.file("fendor_fonts").c_str());
    std::snprintf(oli_path, sizeof oli_path, "%s", scratch.file("pos.oli").c_str());
    set_input_path(scratch.file("pos.inp"));
  }
  void TearDown() override {
    ini_path[0] = fonts_dir[0] = oli_path[0] = '\0';
    WindowTest::TearDown();
  }
  MainWindowBramid_2* open_position() { return open(scratch.file("pos.inp")); }
};

TEST(TabStyle, IsTheThirtySixPiecesOfTheDefaultColours) {
  const QString style = tab_style_sheet();
  EXPECT_EQ(style.size(), 1654);
  EXPECT_TRUE(style.startsWith(QStringLiteral("QTabWidget::pane {left:0px; background-color:#D0D0D0;")));
  EXPECT_TRUE(style.contains(QStringLiteral("QTabBar::tab:only-one {\t    margin: 0; \t}")));
  EXPECT_TRUE(style.endsWith(QStringLiteral("QRadioButton::indicator {subcontrol-position: top left;}")));
}

TEST_F(Settings, AFirstStartWithoutFontsFileTakesTheDefaultColours) {
  MainWindowBramid_2* w = open_position();
  EXPECT_EQ(w->styleSheet(), QStringLiteral("QMainWindow {background-color:#e1e1e1; }"));
  EXPECT_EQ(w->toolBar->styleSheet(), QStringLiteral("QToolBar {background-color:#d0d0d0; }"));
  EXPECT_EQ(w->tabWidget->styleSheet(), tab_style_sheet());
  for (QWidget* d : std::initializer_list<QWidget*>{w->options_dialog, w->options_dialog_an, w->exit_dialog})
    EXPECT_EQ(d->styleSheet(), QStringLiteral("QDialog {background-color:#e1e1e1; }"));
  EXPECT_EQ(w->color_background, QColor(225, 225, 225));
  EXPECT_EQ(w->color_toolbar, QColor(208, 208, 208));
  // Every widget has the default font, Arial 10 pt, the table views too.
  EXPECT_EQ(w->sb_t_sh->font().family(), QStringLiteral("Arial"));
  EXPECT_EQ(w->tv_tabs_spaltenwerte->font().pointSize(), 10);
}

// A first start says nothing on the debug output: the window placed by the
// rule of a geometry off the screen (here the offscreen screen of 800 x 600,
// smaller than the window) printed "Available dimensions  800 x 600" and
// "Computed dimensions  720 x 540" on standard error at every first start.
// A first start opens inside the screen's available area (as far as the
// window's smallest size lets it: here its frame at the area's top left;
// this screen draws none, the frame allowed for stands around the client).
TEST_F(Settings, AFirstStartWritesNoDebugOutput) {
  static QStringList messages;
  messages.clear();
  const QtMessageHandler before =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtDebugMsg || type == QtInfoMsg) messages << text;
      });
  MainWindowBramid_2* w = open_position();
  qInstallMessageHandler(before);
  EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(platform::window_frame_geometry(w).topLeft(),
            QGuiApplication::primaryScreen()->availableGeometry().topLeft());
}

TEST_F(Settings, GeometryStateAndFontsAreWrittenAndReadBack) {
  MainWindowBramid_2* w = open_position();
  w->setGeometry(40, 50, 700, 500);
  QFont screen(QStringLiteral("Liberation Serif"), 12);
  QFont table(QStringLiteral("Liberation Mono"), 9);
  platform::queue_font(screen);
  w->set_application_font();
  platform::queue_font(table);
  w->set_tabellen_font();
  w->actionDaten_sichern->trigger();

  const QSettings ini(QString::fromLocal8Bit(ini_path), QSettings::IniFormat);
  for (const char* key : {"mainwindowGeometry", "mainwindowState", "Font"})
    EXPECT_TRUE(ini.contains(QLatin1String(key))) << key;
  const QSettings fonts(QString::fromLocal8Bit(fonts_dir), QSettings::IniFormat);
  EXPECT_EQ(fonts.value(QStringLiteral("Font")).value<QFont>().family(), screen.family());
  EXPECT_EQ(fonts.value(QStringLiteral("FontTable")).value<QFont>().family(), table.family());

  // A new window takes them: its place as far as it fits on the screen (the
  // offscreen screen of 800 x 600 is smaller than the window, which moves
  // left and up as far as it takes, its frame no further than the area's
  // top left; a window that fits keeps its place, see ScreenPlaces), the
  // stored fonts, no default colours.
  window.reset();
  w = open_position();
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect frame = platform::window_frame_geometry(w);
  EXPECT_LE(w->x(), 40);
  EXPECT_GE(frame.left(), area.left());
  EXPECT_EQ(frame.top(), area.top());
  EXPECT_EQ(w->font().family(), screen.family());
  EXPECT_EQ(w->tv_tabs_spaltenwerte->font().family(), table.family());
  EXPECT_EQ(w->tv_tabz_spaltenwerte->font().family(), table.family());
  EXPECT_EQ(w->tv_tabs_spaltenwerte->horizontalHeader()->font().family(), screen.family());
  EXPECT_NE(w->styleSheet(), QStringLiteral("QMainWindow {background-color:#e1e1e1; }"));
}

TEST_F(Settings, FontChoicesOfTheOptionsDialogs) {
  MainWindowBramid_2* w = open_position();
  // The screen font reaches every widget but table views and the default
  // button.
  platform::queue_font(QFont(QStringLiteral("Liberation Serif"), 11));
  w->set_application_font();
  EXPECT_TRUE(platform::was_recorded("Font_Dialog Arial,10"));
  EXPECT_EQ(w->sb_t_sh->font().family(), QStringLiteral("Liberation Serif"));
  EXPECT_EQ(w->options_dialog->font().family(), QStringLiteral("Liberation Serif"));
  EXPECT_EQ(w->tv_lasten->font().family(), QStringLiteral("Liberation Serif"));  // a tree view, not a table view
  EXPECT_EQ(w->tv_tabs_spaltenwerte->font().family(), QStringLiteral("Arial"));
  // A cancelled dialog gives the window's font back, applied again.
  w->sb_t_sh->setFont(QFont(QStringLiteral("Liberation Mono"), 8));
  w->set_application_font();
  EXPECT_EQ(w->sb_t_sh->font().family(), QStringLiteral("Liberation Serif"));
  // The default button: Arial 10 everywhere.
  w->set_application_default_font();
  for (QWidget* x : std::initializer_list<QWidget*>{w->sb_t_sh, w->tv_tabz_spaltenwerte,
                                                    w->tv_tabz_spaltenwerte->verticalHeader()}) {
    EXPECT_EQ(x->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(x->font().pointSize(), 10);
  }
}

TEST_F(Settings, SavingStaleResultsRemovesThePrintList) {
  MainWindowBramid_2* w = open_position();
  scratch.write("pos.oli", "old\n");
  w->actionDaten_sichern->trigger();  // results not current since the start
  EXPECT_FALSE(QFile::exists(QString::fromLocal8Bit(oli_path)));
  w->actionCalculation->trigger();
  scratch.write("pos.oli", "current\n");
  w->actionDaten_sichern->trigger();
  EXPECT_TRUE(QFile::exists(QString::fromLocal8Bit(oli_path)));
}

TEST_F(Settings, TheLoadTableTakesTheDecimalsOfTheOptions) {
  MainWindowBramid_2* w = open_position();
  bramid_2_data.nk_sni = 1;
  w->set_tabelle_nachkomma();
  const QLocale c = QLocale::c();
  EXPECT_EQ(w->delegate_last_nd->displayText(1.26, c), QStringLiteral("1.3"));
  EXPECT_EQ(w->delegate_last_md->displayText(1.26, c), QStringLiteral("1.3"));
  EXPECT_EQ(w->delegate_last_vd->displayText(1.26, c), QStringLiteral("1.3"));
  EXPECT_EQ(w->delegate_last_kmod->displayText(0.8, c), QStringLiteral("0.800"));
}

}  // namespace
