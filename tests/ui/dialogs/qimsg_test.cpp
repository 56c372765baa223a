/*
 * Drives QIMsg boxes through their setters, runs them with run(), ask() or show_msg(), and reads
 * the result back from the return value and from the Qt properties of the box. The tests on
 * QuestionBox take their answers from the queue in platform, while those on ClickedBox switch the
 * backend to Interactive and let a timer act on the open box. In both cases the answer or the
 * click must be arranged before the box runs, because the call returns only with the result.
 * Queue, recorded texts and backend are shared by the tests, so the fixtures reset them.
 */
#include "qimsg.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "platform.h"

namespace {

// Sorted, so that expected lists are written alphabetically and do not depend on the order in
// which the box holds its buttons.
QStringList button_texts(const QMessageBox& box) {
  QStringList texts;
  for (const QAbstractButton* b : box.buttons()) texts << b->text();
  texts.sort();
  return texts;
}

class QuestionBox : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::clear_recorded();
    platform::clear_answers();
  }
  void TearDown() override { platform::clear_answers(); }
};

TEST_F(QuestionBox, TitleRules) {
  {
    QIMsg box;  // title never given, asked
    box.add_text("Frage"_latin1);
    box.ask();
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Nachfrage"));
  }
  {
    QIMsg box;  // title never given, run as a message
    box.run();
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Hinweis"));
  }
  {
    QIMsg box;  // a given title survives the question
    box.set_title("Löschen"_latin1);
    box.ask();
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Löschen"));
  }
  {
    // Switching the question on sets the title, and switching it off does not take it back, so
    // even run() shows the question's title here.
    QIMsg box;  // the question switched off again keeps "Nachfrage"
    box.set_question(true);
    box.set_question(false);
    box.run();
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Nachfrage"));
  }
}

TEST_F(QuestionBox, AMessageHasTheSingleButtonWeiterAndGivesFalse) {
  QIMsg box;
  box.add_text("Die Druckliste kann nicht erzeugt werden!"_latin1);
  platform::queue_answer(1);  // a message takes no answer from the queue
  EXPECT_FALSE(box.run());
  EXPECT_EQ(button_texts(box), QStringList{QStringLiteral("weiter")});
  // The queued 1 is still there after run(); the -1 passed here differs from it, so the two cannot
  // be confused.
  EXPECT_EQ(platform::take_answer(-1), 1);
  EXPECT_EQ(box.buttons().front()->styleSheet(),
            QStringLiteral("border: 1px solid grey;border-top-left-radius: 5px;"
                           "border-top-right-radius: 5px;border-bottom-left-radius: 5px;"));
}

TEST_F(QuestionBox, JaGivesTrueNeinAndNoAnswerGiveFalse) {
  const struct {
    int queued;  // -1: nothing queued
    bool result;
  } cases[] = {{1, true}, {0, false}, {-1, false}};
  // Each ask() has to use up its queued answer: a 1 left over from the first case would turn the
  // second one true.
  for (const auto& c : cases) {
    QIMsg box;
    box.add_text("Wollen Sie alle Lasten löschen?"_latin1);
    box.set_type(3);
    box.set_question(true);
    if (c.queued >= 0) platform::queue_answer(c.queued);
    EXPECT_EQ(box.ask(), c.result) << c.queued;
    EXPECT_EQ(button_texts(box), (QStringList{QStringLiteral("ja"), QStringLiteral("nein")}));
    EXPECT_TRUE(box.buttons().front()->styleSheet().isEmpty());
  }
  EXPECT_TRUE(platform::was_recorded("Exec_Box Nachfrage: Wollen Sie alle Lasten löschen? [ja|nein]"));
}

TEST_F(QuestionBox, PicturesByType) {
  for (const int type : {0, 7, -1}) {
    QIMsg box;
    // The cache key identifies the icon's content, so an equal key after run() shows that these
    // types leave the window icon alone.
    const qint64 icon_before = box.windowIcon().cacheKey();
    box.set_type(type);
    box.run();
    EXPECT_EQ(box.icon(), QMessageBox::NoIcon) << type;
    EXPECT_TRUE(box.iconPixmap().isNull()) << type;
    EXPECT_EQ(box.windowIcon().cacheKey(), icon_before) << type;
  }
  const struct {
    int type;
    QMessageBox::Icon icon;
  } standard[] = {{1, QMessageBox::Information}, {4, QMessageBox::Critical}, {5, QMessageBox::Question}};
  for (const auto& s : standard) {
    QIMsg box;
    box.set_type(s.type);
    box.run();
    EXPECT_EQ(box.icon(), s.icon) << s.type;
  }
  for (const int type : {2, 3, 6}) {  // our own pictures, also as the window icon
    QIMsg box;
    box.set_type(type);
    box.run();
    EXPECT_EQ(box.iconPixmap().size(), QSize(60, 65)) << type;
    EXPECT_FALSE(box.windowIcon().isNull()) << type;
  }
}

TEST_F(QuestionBox, Latin1TextsJoinedAsGiven) {
  QIMsg box;
  box.add_text("Möchten Sie das Programm beenden, "_latin1);
  // A null text adds nothing and does not end the joining; the pieces meet without a separator, so
  // the blank after the comma comes from the first one.
  box.add_text(nullptr);
  box.add_text("ohne zu speichern?\nÄnderungen gehen verloren."_latin1);
  box.run();
  EXPECT_EQ(box.text(), QStringLiteral("Möchten Sie das Programm beenden, ohne zu speichern?\n"
                                       "Änderungen gehen verloren."));
  EXPECT_STREQ("ö"_latin1, "\xF6");  // one Latin-1 byte
}

TEST_F(QuestionBox, PictureButtonsInPlaceOfJaAndNein) {
  QIMsg box;
  box.set_yes_no(false);
  platform::queue_answer(1);
  EXPECT_TRUE(box.ask());
  ASSERT_EQ(box.buttons().size(), 2);
  QStringList tips;
  for (const QAbstractButton* b : box.buttons()) {
    EXPECT_TRUE(b->text().isEmpty());
    EXPECT_FALSE(b->icon().isNull());
    EXPECT_EQ(b->iconSize(), QSize(23, 21));
    tips << b->toolTip();
  }
  tips.sort();
  EXPECT_EQ(tips, (QStringList{QStringLiteral("abbrechen"), QStringLiteral("bestätigen")}));
}

TEST_F(QuestionBox, ClearAndShowMsg) {
  QIMsg box;
  box.set_title("Titel"_latin1);
  box.add_text("alt"_latin1);
  box.set_type(6);
  box.set_question(true);
  // Clearing has to undo all four settings: a question left on would give the title "Nachfrage",
  // and type 6 its own picture instead of the Information icon.
  box.clear();
  box.run();
  EXPECT_EQ(box.windowTitle(), QStringLiteral("Hinweis"));
  EXPECT_TRUE(box.text().isEmpty());
  EXPECT_EQ(box.icon(), QMessageBox::Information);

  QIMsg shown;
  platform::queue_answer(1);
  EXPECT_TRUE(shown.show_msg("Überschrift"_latin1, "Text"_latin1, true, 3));
  EXPECT_EQ(shown.windowTitle(), QStringLiteral("Überschrift"));
  EXPECT_EQ(shown.text(), QStringLiteral("Text"));
}

// The interactive box, answered by a click as a user gives it.
class ClickedBox : public QuestionBox {
 protected:
  void SetUp() override {
    QuestionBox::SetUp();
    platform::set_backend(platform::Backend::Interactive);
  }
  void TearDown() override {
    // Back to Recording before the base class cleans up, so that later tests do not open boxes
    // that wait for a click.
    platform::set_backend(platform::Backend::Recording);
    QuestionBox::TearDown();
  }

  // Runs the action on the box once it is up. After some tries every open
  // box is closed, so that the test never waits.
  static void when_shown(std::function<void(QMessageBox*)> action, int tries = 200) {
    // The box blocks its caller, but its own event loop still fires the timer. Polling every 10 ms
    // with 200 retries gives up after about 2 s. The action is captured by value because this
    // function returns before the timer fires.
    QTimer::singleShot(10, [action, tries] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box && box->isVisible()) return action(box);
      if (tries > 0) return when_shown(action, tries - 1);
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* open = qobject_cast<QMessageBox*>(w); open && open->isVisible()) open->done(0);
    });
  }

  // Clicks the button with the given text as a user does.
  static void click_when_shown(const QString& text) {
    when_shown([text](QMessageBox* box) {
      for (QAbstractButton* b : box->buttons())
        if (b->text() == text) return b->click();
      // Without a matching button the box is closed all the same, otherwise run() or ask() would
      // not return.
      box->done(0);
    });
  }
};

TEST_F(ClickedBox, JaIsTrueAndNeinIsFalse) {
  for (const bool yes : {true, false}) {
    QIMsg box;
    box.add_text("Sollen alle Momente zu null gesetzt werden?"_latin1);
    box.set_type(3);
    click_when_shown(yes ? QStringLiteral("ja") : QStringLiteral("nein"));
    EXPECT_EQ(box.ask(), yes);
  }
}

TEST_F(ClickedBox, AMessageIsFalseAfterWeiter) {
  QIMsg box;
  box.add_text("Hinweis"_latin1);
  click_when_shown(QStringLiteral("weiter"));
  EXPECT_FALSE(box.run());
}

TEST_F(ClickedBox, TheBoxStandsCentredOverTheActiveWindow) {
  QWidget window;
  window.setGeometry(100, 80, 800, 600);
  window.show();
  QApplication::setActiveWindow(&window);
  QPoint centre_seen;
  QSize size_seen;
  // Capturing the locals by reference works because run() below returns only after the box has
  // closed, while they still exist.
  when_shown([&](QMessageBox* box) {
    centre_seen = box->pos() + QPoint(box->width() / 2, box->height() / 2);
    size_seen = box->size();
    box->done(0);
  });
  QIMsg box;
  box.add_text("Mitte"_latin1);
  box.run();
  // A default QSize is invalid, so this stops the test if the action never saw the box and the
  // centre was never measured.
  ASSERT_TRUE(size_seen.isValid());
  // Halving whole pixels can drop half a pixel on either side, hence the tolerance of 1. For a
  // frameless window at 100, 80 of 800 x 600 the centre is 500, 380.
  EXPECT_NEAR(centre_seen.x(), window.x() + window.width() / 2, 1);
  EXPECT_NEAR(centre_seen.y(), window.y() + window.height() / 2, 1);
}

}  // namespace
