// The two options dialogs: the values of a new position, the range of their
// fields, the bits each widget owns, the decimals of the load table, the font
// buttons and the style files.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

#include "dialog_fixture.h"
#include "numeric.h"
#include "options_dialog.h"
#include "options_dialog_an.h"
#include "startup_values.h"
#include "test_support.h"

namespace {

using mainwindow_test::DialogTest;

// A click runs the connected slots before it returns, so the tests can check the stored data on
// the next line. The box must hold the button asked for: button() gives null for one it lacks.
void press(QDialogButtonBox* box, QDialogButtonBox::StandardButton which) { box->button(which)->click(); }

TEST_F(DialogTest, ResistanceOptionsOfANewPosition) {
  // The constructor fills the widgets from bramid_2_data, so the defaults have to be in the record
  // before the dialog is built.
  ASSERT_EQ(bramid_2_data.read_input_file(""), 1);  // no input file: the defaults
  OptionsDialog d;
  EXPECT_EQ(d.sb_graf_breite->text(), QStringLiteral("15.00"));
  EXPECT_EQ(d.sb_graf_hoehe->text(), QStringLiteral("10.00"));
  EXPECT_EQ(d.sb_a1->text(), QStringLiteral("0.00"));
  for (QCheckBox* box : d.findChildren<QCheckBox*>()) EXPECT_FALSE(box->isChecked()) << qPrintable(box->objectName());
  EXPECT_FALSE(d.gb_nef->isChecked());
  EXPECT_FALSE(d.rb_min_a1->isEnabled());  // inside the unchecked group
  EXPECT_TRUE(d.rb_a1->isChecked());
  EXPECT_TRUE(d.rb_N->isChecked());
  EXPECT_FALSE(d.rb_kN->isChecked());
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Einstellungen Widerstand"));
  EXPECT_EQ(d.windowModality(), Qt::ApplicationModal);
}

TEST_F(DialogTest, ConnectionOptionsOfANewPosition) {
  ASSERT_EQ(bramid_2_data.read_input_file(""), 1);
  OptionsDialogAn d;
  EXPECT_EQ(d.sb_graf_breite->text(), QStringLiteral("15.00"));
  EXPECT_EQ(d.sb_graf_hoehe->text(), QStringLiteral("10.00"));
  EXPECT_TRUE(d.rb_sni_massgebend->isChecked());
  EXPECT_FALSE(d.rb_sni_alle->isChecked());
  EXPECT_EQ(d.sb_nk_sni->value(), 3);
  // Going over all check boxes, not a list of names, makes a box added later fail here unless it
  // starts unchecked.
  for (QCheckBox* box : d.findChildren<QCheckBox*>())
    EXPECT_EQ(box->isChecked(), box == d.cb_nw_vm_ausfuhrlich) << qPrintable(box->objectName());
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Einstellungen Anschlüsse"));
}

// Mended: with the plain spin box of the toolkit a German desk read "12.5"
// as 125 (the point is its group separator); the number field of the program
// reads both separators as the decimal point and shows a point.
TEST_F(DialogTest, SizesAndSpacingTakeAPointOrACommaOnAGermanDesk) {
  const QLocale old_locale;
  // A widget takes the default locale at its construction, so the German one must be set before
  // both dialogs are built. Line by line below they keep it, although the default is put back at
  // once.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  {
    OptionsDialog d;
    OptionsDialogAn an;
    QLocale::setDefault(old_locale);
    // An unchecked group box disables the widgets inside it, and a disabled field takes no typed
    // keys.
    d.gb_nef->setChecked(true);
    for (const char* typed : {"12.5", "12,5"}) {
      for (QDoubleSpinBox* box : {d.sb_a1, d.sb_graf_breite, an.sb_graf_hoehe}) {
        // The old text is cleared first, otherwise the typed digits would join it. Return then
        // completes the entry, so that value and shown text are both final when they are compared.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, QString::fromLatin1(typed));
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_DOUBLE_EQ(box->value(), 12.5) << typed << " " << qPrintable(box->objectName());
        EXPECT_EQ(box->text(), QStringLiteral("12.50"));
      }
    }
    press(d.buttonBox, QDialogButtonBox::Ok);
    EXPECT_DOUBLE_EQ(bramid_2_data.input.a1_wert, 12.5);
  }
  QLocale::setDefault(old_locale);
}

// The fields clamp and round as they are filled, and OK stores what they hold: 120 becomes 99.99,
// 12.345 becomes 12.35 (two decimals), 1500 becomes 999. An OK without any edit can therefore
// change a record that lies beyond the limits.
TEST_F(DialogTest, StoredSizesBeyondTheFieldsShowAndStoreTheFieldLimits) {
  bramid_2_data.input.graf_breite = 120.0;
  bramid_2_data.input.graf_hoehe = 12.345;
  bramid_2_data.input.a1_wert = 1500.0;
  {
    OptionsDialog d;
    EXPECT_EQ(d.sb_graf_breite->text(), QStringLiteral("99.99"));
    EXPECT_EQ(d.sb_graf_hoehe->text(), QStringLiteral("12.35"));
    EXPECT_EQ(d.sb_a1->text(), QStringLiteral("999.00"));
    press(d.buttonBox, QDialogButtonBox::Ok);
    EXPECT_DOUBLE_EQ(bramid_2_data.input.graf_breite, 99.99);
    EXPECT_DOUBLE_EQ(bramid_2_data.input.graf_hoehe, 12.35);
    EXPECT_DOUBLE_EQ(bramid_2_data.input.a1_wert, 999.0);
  }
  // The first dialog's OK has already brought the record within the limits, so values beyond them
  // are set again for the other dialog.
  bramid_2_data.input.graf_breite = 120.0;
  bramid_2_data.input.graf_hoehe = 250.0;
  OptionsDialogAn an;
  EXPECT_EQ(an.sb_graf_breite->text(), QStringLiteral("99.99"));
  press(an.buttonBox, QDialogButtonBox::Ok);
  EXPECT_DOUBLE_EQ(bramid_2_data.input.graf_breite, 99.99);
  EXPECT_DOUBLE_EQ(bramid_2_data.input.graf_hoehe, 99.99);
}

// Bit 2 (set by the input file's reader) and the bits above 7 belong to no
// dialog.
constexpr int kForeignBits = (1 << 2) | (1 << 8) | (1 << 19) | (1 << 30);

TEST_F(DialogTest, OkKeepsTheBitsNoDialogOwns) {
  // The two extremes show both ways of damaging a foreign bit: with 0 a bit set by mistake would
  // appear, with 0xFB (bits 0, 1 and 3 to 7) one cleared by mistake would be missing. The second
  // dialog is built after the first OK and so starts from what that OK stored; it must also leave
  // bits 0, 3, 4 and 5 alone, which belong to the resistance dialog.
  for (int owned : {0, 0xFB}) {
    bramid_2_data.input.druck_optionen = kForeignBits | owned;
    OptionsDialog d;
    press(d.buttonBox, QDialogButtonBox::Ok);
    EXPECT_EQ(bramid_2_data.input.druck_optionen, kForeignBits | owned);
    OptionsDialogAn an;
    press(an.buttonBox, QDialogButtonBox::Ok);
    EXPECT_EQ(bramid_2_data.input.druck_optionen, kForeignBits | owned);
  }
}

// Each print-option bit and the widget that sets it.
struct BitRow {
  // True picks OptionsDialogAn, false OptionsDialog; the same widget name can occur in both.
  bool connection_dialog;
  // The Qt object name, by which set_widget finds the widget at run time; a renamed widget fails
  // there, not at compile time.
  const char* widget;
  // The position of the bit, not its mask: 3 stands for 1 << 3 = 8.
  int bit;
};

// Bits 1, 6 and 7 appear for both dialogs, which share them in druck_optionen: what one stores,
// the other shows. The bits listed for a dialog must agree with its mask in owned_bits.
const BitRow kBits[] = {
    {false, "cb_schnitt", 0}, {false, "cb_skizze_rand", 1}, {false, "rb_kN", 3},  {false, "gb_nef", 4},
    {false, "rb_min_a1", 5},  {false, "cb_ansicht", 6},     {false, "cb_NAD", 7}, {true, "cb_skizze_randabstaende", 1},
    {true, "cb_ansicht", 6},  {true, "cb_NAD", 7},
};

// Switches a widget of a dialog on or off as the user would: the other radio
// of a pair takes the opposite choice.
void set_widget(QDialog& d, const char* name, bool on) {
  QObject* o = d.findChild<QObject*>(QString::fromLatin1(name));
  // A fatal assertion leaves this function alone; the calling test goes on to press OK and then
  // fails on the bits as well.
  ASSERT_NE(o, nullptr) << name;
  // QGroupBox is no QAbstractButton and needs its own branch. Radio buttons must be caught before
  // the general case, because setChecked(false) has no effect on the checked button of an
  // exclusive group.
  if (auto* group = qobject_cast<QGroupBox*>(o)) {
    group->setChecked(on);
  } else if (auto* radio = qobject_cast<QRadioButton*>(o)) {
    if (on) {
      radio->setChecked(true);
    } else {
      // Knows the partners of the two radios in kBits, rb_kN and rb_min_a1; a row with another
      // radio needs its partner added here.
      const char* other = std::string(name) == "rb_kN" ? "rb_N" : "rb_a1";
      d.findChild<QRadioButton*>(QString::fromLatin1(other))->setChecked(true);
    }
  } else {
    qobject_cast<QAbstractButton*>(o)->setChecked(on);
  }
}

// The masks are the sums of the bits in kBits: 0xC2 = 2 + 64 + 128 for bits 1, 6 and 7, and 0xFB
// for bits 0, 1 and 3 to 7.
int owned_bits(bool connection_dialog) { return connection_dialog ? 0xC2 : 0xFB; }

TEST_F(DialogTest, EachPrintBitComesFromItsWidget) {
  for (const BitRow& row : kBits) {
    SCOPED_TRACE(row.widget);
    const int all = owned_bits(row.connection_dialog);
    for (bool on : {true, false}) {
      // Switching on starts from no bit, switching off from all bits of the dialog, so the widget
      // has to make the change and no other bit may move. For rb_kN (bit 3) that is 0 to 8, and
      // 0xFB to 0xF3. It must be set before the dialog is built, which reads it.
      bramid_2_data.input.druck_optionen = on ? 0 : all;
      std::unique_ptr<QDialog> d;
      // The box belongs to the dialog and lives as long as d. It is fetched from the concrete
      // type, as QDialog has no buttonBox member.
      QDialogButtonBox* box;
      if (row.connection_dialog) {
        auto* an = new OptionsDialogAn;
        box = an->buttonBox;
        d.reset(an);
      } else {
        auto* r = new OptionsDialog;
        box = r->buttonBox;
        d.reset(r);
      }
      set_widget(*d, row.widget, on);
      press(box, QDialogButtonBox::Ok);
      // Bits 4 and 5 are independent: rb_min_a1 stores its bit while gb_nef is off, and switching
      // gb_nef off leaves bit 5 set (0xFB to 0xEB).
      EXPECT_EQ(bramid_2_data.input.druck_optionen, on ? (1 << row.bit) : (all & ~(1 << row.bit))) << on;
    }
  }
}

TEST_F(DialogTest, EachConnectionOptionComesFromItsWidget) {
  struct Row {
    const char* widget;
    // Returns a reference to the live field, so one entry serves both to preset the option and to
    // read it back.
    std::function<int&()> field;
  } rows[] = {
      {"cb_masstab_optimal", []() -> int& { return bramid_2_data.masstab_optimal; }},
      {"cb_Ansicht_einzel", []() -> int& { return bramid_2_data.input.ansicht_einzel; }},
      {"cb_skizze_snidef", []() -> int& { return bramid_2_data.skizze_snidef; }},
      {"rb_sni_alle", []() -> int& { return bramid_2_data.sni_alle; }},
      {"cb_import_mat", []() -> int& { return bramid_2_data.import_mat; }},
      {"cb_import_geo", []() -> int& { return bramid_2_data.import_geo; }},
      {"cb_koor_vm", []() -> int& { return bramid_2_data.koor_vm; }},
      {"cb_nw_vm_ausfuhrlich", []() -> int& { return bramid_2_data.nw_vm_ausfuhrlich; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.widget);
    for (int value : {1, 0}) {
      // All options start at the opposite value, so a widget wired to the wrong field shows twice:
      // its own field stays and another one flips.
      for (const Row& r : rows) r.field() = 1 - value;
      OptionsDialogAn d;
      auto* button = d.findChild<QAbstractButton*>(QString::fromLatin1(row.widget));
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->isChecked(), value == 0);
      if (value) {
        button->setChecked(true);
      } else if (button == d.rb_sni_alle) {
        // The radio goes off by way of its partner, since an exclusive radio cannot be unchecked
        // directly.
        d.rb_sni_massgebend->setChecked(true);
      } else {
        button->setChecked(false);
      }
      press(d.buttonBox, QDialogButtonBox::Ok);
      // Comparing the name pointers is enough here: row and r run over the same array, so they are
      // equal for the row itself.
      for (const Row& r : rows) EXPECT_EQ(r.field(), r.widget == row.widget ? value : 1 - value) << r.widget;
    }
  }
}

TEST_F(DialogTest, ChangedDecimalsReachTheLoadTableOnceUnchangedNever) {
  OptionsDialogAn d;
  press(d.buttonBox, QDialogButtonBox::Ok);
  // The fields are compared with the stored value at OK: an untouched 3 makes no call, 3 to 2
  // makes one, and a second OK with 2 already stored makes none.
  EXPECT_EQ(host.nachkomma_calls, 0);
  d.sb_nk_sni->setValue(2);
  press(d.buttonBox, QDialogButtonBox::Ok);
  EXPECT_EQ(bramid_2_data.nk_sni, 2);
  EXPECT_EQ(host.nachkomma_calls, 1);
  press(d.buttonBox, QDialogButtonBox::Ok);
  EXPECT_EQ(host.nachkomma_calls, 1);
}

TEST_F(DialogTest, CancelChangesNothing) {
  OptionsDialogAn d;
  d.sb_nk_sni->setValue(1);
  d.cb_koor_vm->setChecked(true);
  d.sb_graf_breite->setValue(30);
  press(d.buttonBox, QDialogButtonBox::Cancel);
  EXPECT_EQ(bramid_2_data.nk_sni, 3);
  EXPECT_EQ(bramid_2_data.koor_vm, 0);
  EXPECT_DOUBLE_EQ(bramid_2_data.input.graf_breite, 15.0);
  EXPECT_EQ(host.nachkomma_calls, 0);
  EXPECT_FALSE(d.isVisible());
}

// Mended: the widgets kept what a Cancel left in them, so the next opening
// showed the cancelled choice as if stored, and an OK without a touch stored
// it. Every opening shows the stored options.
TEST_F(DialogTest, ReopeningAfterCancelShowsTheStoredOptionsAndOkStoresThem) {
  // Set_Bit takes the value first and the bit's position last; the bit differs from the unchecked
  // default, so a view left unchecked by Cancel cannot pass for the stored one.
  Set_Bit(1, &bramid_2_data.input.druck_optionen, 6);  // "Ansicht der Hölzer" stored
  OptionsDialog d;
  OptionsDialogAn an;
  for (QDialog* dialog : std::initializer_list<QDialog*>{&d, &an}) {
    const bool resistance = dialog == &d;
    SCOPED_TRACE(resistance ? "OptionsDialog" : "OptionsDialogAn");
    QCheckBox* view = resistance ? d.cb_ansicht : an.cb_ansicht;
    QDialogButtonBox* buttons = resistance ? d.buttonBox : an.buttonBox;
    // The dialog objects outlive their closing, so show_options has to load the widgets anew each
    // time; the constructor has run just once.
    auto open = [&] { resistance ? d.show_options() : an.show_options(); };
    open();
    ASSERT_TRUE(view->isChecked());
    view->setChecked(false);
    (resistance ? d.sb_graf_breite : an.sb_graf_breite)->setValue(30);
    press(buttons, QDialogButtonBox::Cancel);
    open();
    EXPECT_TRUE(view->isChecked());
    EXPECT_DOUBLE_EQ((resistance ? d.sb_graf_breite : an.sb_graf_breite)->value(), 15.0);
    // Nothing was touched since reopening, so this OK must write back the stored 15 and not the
    // cancelled 30.
    press(buttons, QDialogButtonBox::Ok);
    EXPECT_TRUE(Test_Bit(bramid_2_data.input.druck_optionen, 6));
    EXPECT_DOUBLE_EQ(bramid_2_data.input.graf_breite, 15.0);
  }
  // The connection options kept in the data object come back as well.
  an.show_options();
  an.sb_nk_sni->setValue(1);
  an.cb_koor_vm->setChecked(true);
  press(an.buttonBox, QDialogButtonBox::Cancel);
  an.show_options();
  EXPECT_EQ(an.sb_nk_sni->value(), 3);
  EXPECT_FALSE(an.cb_koor_vm->isChecked());
  // What the other dialog stored shows at the next opening.
  d.show_options();
  // Both dialogs hold bit 6; the connection dialog was built long before this change and can know
  // it only by reading the record again as it opens.
  d.cb_ansicht->setChecked(false);
  press(d.buttonBox, QDialogButtonBox::Ok);
  an.show_options();
  EXPECT_FALSE(an.cb_ansicht->isChecked());
}

TEST_F(DialogTest, FontButtonsAreConnectedOnceToTheMainWindow) {
  OptionsDialog d;
  OptionsDialogAn an;
  // Two openings before the first click: a connection made at each opening would count 2 calls for
  // one click.
  for (int opening = 0; opening < 2; ++opening) {
    d.show_options();
    EXPECT_TRUE(d.isVisible());
    d.hide();
    an.show_options();
    an.hide();
  }
  d.pb_bildschirmfont->click();
  d.pb_tabellenfont->click();
  d.pb_font_default->click();
  EXPECT_EQ(host.font_calls, 1);
  EXPECT_EQ(host.table_font_calls, 1);
  EXPECT_EQ(host.default_font_calls, 1);
  an.pb_bildschirmfont->click();
  an.pb_tabellenfont->click();
  an.pb_font_default->click();
  // The counters run on from the first dialog, so 2 means one further call from this one.
  EXPECT_EQ(host.font_calls, 2);
  EXPECT_EQ(host.table_font_calls, 2);
  EXPECT_EQ(host.default_font_calls, 2);
}

TEST_F(DialogTest, ButtonsShowIconsAndHelpOpensTheTopic) {
  OptionsDialog d;
  OptionsDialogAn an;
  for (QDialogButtonBox* box : {d.buttonBox, an.buttonBox}) {
    for (auto which : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel, QDialogButtonBox::Help}) {
      QPushButton* b = box->button(which);
      ASSERT_NE(b, nullptr);
      EXPECT_TRUE(b->text().isEmpty());
      EXPECT_TRUE(b->isFlat());
      EXPECT_EQ(b->iconSize(), QSize(30, 28));
      EXPECT_FALSE(b->icon().isNull());
    }
  }
  press(d.buttonBox, QDialogButtonBox::Help);
  press(an.buttonBox, QDialogButtonBox::Help);
  EXPECT_TRUE(platform::was_recorded("Helpview optionen"));
  EXPECT_TRUE(platform::was_recorded("Helpview Optionen_anschluss"));
}

TEST_F(DialogTest, StyleFilesOfTheProgramFolderInTheirOrder) {
  zqtest::ScratchDir folder;
  const QString old_dir = program_dir;
  // The style files are read in the constructor, so the folder must be set before a dialog is
  // built and can be put back straight after it. The folder is still empty for the first dialog,
  // which gets no style sheet.
  program_dir = QString::fromStdString(folder.path()) + QStringLiteral("/");
  {
    OptionsDialogAn none;
    EXPECT_TRUE(none.styleSheet().isEmpty());
  }
  // Latin-1, and a file ends at its first zero byte.
  folder.write("vesk.css",
               "QLabel { color: red; } /* Gr\xF6\xDF"
               "e */\n");
  // The explicit length carries the zero byte and the text behind it into the file; a string built
  // from the bare literal would end at the zero.
  folder.write("bramid.css", std::string("QLabel { color: blue; }\n\0QLabel { color: green; }", 48));
  OptionsDialogAn d;
  program_dir = old_dir;
  // vesk.css comes before bramid.css, so with equal selectors the later blue rule wins. The bytes
  // F6 and DF arrive as ö and ß, and the green rule behind the zero byte is dropped.
  EXPECT_EQ(d.styleSheet(), QStringLiteral("QLabel { color: red; } /* Größe */\nQLabel { color: blue; }\n"));
}

}  // namespace
