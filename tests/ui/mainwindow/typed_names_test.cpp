// Names typed into the window come back after a save and a new start as they
// were typed: the names of the load combinations and of the user-defined
// screws. A name that the input file cannot give back (a character that code
// page 437 lacks, a tab, more than 99 characters, nothing) is refused where
// it is typed, with a message, and the name of before stays.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTest>

#include <string>

#include "codepage.h"
#include "vm_subforms.h"
#include "window_fixture.h"

namespace {

using mainwindow_test::DemoWindowTest;

// The printable characters of code page 437 in names, and "kN/m²".
QStringList code_page_names() {
  QStringList names;
  for (const std::string& name : zqtest::code_page_names()) names << cp437::to_qstring(name);
  names << QString::fromUtf8("kN/m²");
  return names;
}

class TypedNames : public DemoWindowTest {
 protected:
  void SetUp() override {
    DemoWindowTest::SetUp();
    open(scratch.file("demo.inp"));
    window->mode_combo->setCurrentIndex(2);
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  // Types the text key by key (each character as the text of its key).
  static void type(QWidget* field, const QString& text) {
    for (const QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(field, &press);
      QApplication::sendEvent(field, &release);
    }
  }

  // The editor of a combination's name, opened as a double click does, its
  // text selected.
  QLineEdit* name_editor(int combination) {
    const QModelIndex index = window->model_lasten->item(combination, 0)->index();
    window->tv_lasten->setFocus();
    window->tv_lasten->setCurrentIndex(index);
    window->tv_lasten->edit(index);
    auto* editor = qobject_cast<QLineEdit*>(window->tv_lasten->indexWidget(index));
    if (editor) editor->selectAll();
    return editor;
  }

  // Types a name into a combination's cell (put in at once where it cannot
  // be typed: a tab) and ends the edit with Return.
  void type_name(int combination, const QString& name, bool paste = false) {
    QLineEdit* editor = name_editor(combination);
    ASSERT_NE(editor, nullptr);
    if (paste)
      editor->insert(name);
    else
      type(editor, name);
    ASSERT_EQ(editor->text(), name);
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::qWait(1);
  }

  QString name(int combination) const { return window->model_lasten->item(combination, 0)->text(); }

  // Saves and opens the saved position in a new window.
  void save_and_open_again() {
    window->actionDaten_sichern->setEnabled(true);
    window->actionDaten_sichern->trigger();
    open(scratch.file("demo.inp"));
  }
};

// Fault mended: "kN/m²" came back as "kN/m" and a line break, ■ as a blank
// and ⁿ as a carriage return (the bytes of these three characters stood for
// them in the file).
TEST_F(TypedNames, EveryCharacterOfTheCodePageComesBackInACombinationsName) {
  const QStringList names = code_page_names();
  while (window->model_lasten->rowCount() < names.size()) window->pb_last_new->click();
  platform::clear_recorded();
  for (int i = 0; i < names.size(); ++i) {
    type_name(i, names[i]);
    EXPECT_EQ(name(i), names[i]) << i;
  }
  EXPECT_FALSE(platform::was_recorded("Message_Box"));
  save_and_open_again();
  ASSERT_EQ(window->model_lasten->rowCount(), names.size());
  for (int i = 0; i < names.size(); ++i) EXPECT_EQ(name(i), names[i]) << i;
}

// Fault mended: a character outside the code page came back as "?", a tab
// as a blank, an empty name as " " and a name of 300 characters as its first
// 99, all without a word.
TEST_F(TypedNames, ANameTheFileCannotGiveBackIsRefusedInItsCell) {
  const QString before = name(0);
  struct Case {
    QString typed;
    bool paste;
    const char* message;  // a part of the message
  } const cases[] = {
      {QString::fromUtf8("LK 1 €"), false, "„€“"},
      {QString::fromUtf8("Łast ő 荷重"), false, "„Ł“, „ő“, „荷“, „重“"},
      {QString::fromUtf8("β-Last"), false, "„β“"},
      {QString::fromUtf8("🙂"), true, "„🙂“"},
      {QStringLiteral("mit\tTab"), true, "Tabulator"},
      {QString(100, QLatin1Char('L')), false, "Er hat 100 Zeichen, die Eingabedatei speichert höchstens 99."},
      {QString(300, QLatin1Char('L')), true, "Er hat 300 Zeichen"},
      {QString(), true, "leerer Name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.left(20).toStdString());
    platform::clear_recorded();
    type_name(0, c.typed, c.paste);
    EXPECT_EQ(name(0), before);
    // The message comes once the edit has ended.
    EXPECT_TRUE(QTest::qWaitFor([] { return platform::was_recorded("Message_Box Hinweis: Der Name „"); }, 5000));
    EXPECT_TRUE(platform::was_recorded(std::string(c.message))) << c.message;
    EXPECT_TRUE(platform::was_recorded(("Es bleibt der Name „" + before + "“.").toStdString()));
  }
  // 99 characters are taken, and an edit that changes nothing says nothing.
  platform::clear_recorded();
  type_name(1, QString(99, QChar(0x25A0)));
  EXPECT_EQ(name(1), QString(99, QChar(0x25A0)));
  type_name(2, name(2));
  EXPECT_FALSE(platform::was_recorded("Message_Box"));
  save_and_open_again();
  EXPECT_EQ(name(0), before);
  EXPECT_EQ(name(1), QString(99, QChar(0x25A0)));
}

// The bars' own names, which the table keeps unseen, come back from the
// window's save as they were read, whatever characters of the code page they
// hold.
TEST_F(TypedNames, TheBarsNamesOfAFileComeBackFromTheWindowsSave) {
  const QStringList names = code_page_names();
  BRAMID_2_DATA d;
  ASSERT_EQ(d.read_input_file(scratch.file("demo.inp").c_str()), 1);
  int n = 0;
  for (KNOTEN_SCHNITTGROESSEN& last : d.lasten)
    for (NODE_BAR& bar : last.staebe)
      if (bar.vorhanden) bar.name = names[n++ % names.size()];
  ASSERT_GE(n, names.size());
  ASSERT_EQ(d.write_input_file(scratch.file("bars.inp").c_str()), 1);
  const std::string written = scratch.read("bars.inp");
  open(scratch.file("bars.inp"));
  window->actionDaten_sichern->setEnabled(true);
  window->actionDaten_sichern->trigger();
  EXPECT_EQ(scratch.read("bars.inp"), written);
  BRAMID_2_DATA back;
  ASSERT_EQ(back.read_input_file(scratch.file("bars.inp").c_str()), 1);
  ASSERT_EQ(back.lasten.size(), d.lasten.size());
  for (int k = 0; k < d.lasten.size(); ++k)
    for (int b = 0; b < kStaebe; ++b) EXPECT_EQ(back.lasten[k].staebe[b].name, d.lasten[k].staebe[b].name) << k << b;
}

// The names of the two user-defined screws take every character of the code
// page (99 at most, as their record) and refuse the others, and the empty
// name, when their edit ends; a refused one never reaches the record as "?".
TEST_F(TypedNames, AUserScrewNameComesBackAndRefusesWhatTheFileCannotKeep) {
  // The fastener of the resistance mode, a user-defined ASSY or SPAX screw.
  window->mode_combo->setCurrentIndex(0);
  const auto field = [this](int screw) {
    choose_type(screw);
    QLineEdit* name = screw == 43 ? window->vm_ben_assy->ui.le_ben_name : window->vm_ben_spax->ui.le_ben_name;
    EXPECT_TRUE(name->isEnabled()) << screw;
    EXPECT_TRUE(name->isVisibleTo(window->tab_verbindungsmittel)) << screw;
    name->setFocus();
    name->selectAll();
    return name;
  };
  const QStringList names = code_page_names();
  for (int i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(i);
    for (int screw : {44, 43}) {
      QLineEdit* name = field(screw);
      type(name, names[i]);
      QTest::keyClick(name, Qt::Key_Return);
    }
    save_and_open_again();
    EXPECT_EQ(window->vm_ben_assy->ui.le_ben_name->text(), names[i]);
    EXPECT_EQ(window->vm_ben_spax->ui.le_ben_name->text(), names[i]);
  }

  QLineEdit* assy = field(43);
  const QString kept = assy->text();
  type(assy, QString::fromUtf8("Schraube €"));
  // Taken before its edit ends, the name leaves the record as it is.
  window->maske2data();
  EXPECT_EQ(cp437::to_qstring(input().vm_maske.benutzer_1.name), kept);
  platform::clear_recorded();
  QTest::keyClick(assy, Qt::Key_Return);
  EXPECT_EQ(assy->text(), kept);
  EXPECT_TRUE(QTest::qWaitFor(
      [] { return platform::was_recorded("Message_Box Hinweis: Der Name „Schraube €“ wird nicht übernommen."); },
      5000));
  // An empty name, which the file would give back as a blank, likewise (it
  // was taken, and came back as " ").
  platform::clear_recorded();
  assy->selectAll();
  QTest::keyClick(assy, Qt::Key_Delete);
  ASSERT_TRUE(assy->text().isEmpty());
  QTest::keyClick(assy, Qt::Key_Return);
  EXPECT_EQ(assy->text(), kept);
  EXPECT_TRUE(QTest::qWaitFor(
      [] {
        return platform::was_recorded(
            "Message_Box Hinweis: Der Name „“ wird nicht übernommen. Ein leerer Name käme aus der Eingabedatei als "
            "Leerzeichen zurück.");
      },
      5000));
}

}  // namespace
