// Two editors at once: separate processes (the test forks them) that save,
// change and delete the same user annex files. No annex is lost, a change of
// the other editor is never undone without a question that names it, and a
// save and a delete that meet say so.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "annex_tool_fixture.h"
#include "codepage.h"
#include "nad_file.h"
#include "nad_record.h"
#include "platform.h"

namespace annextooltest {
namespace {

namespace layout = annex_tool_layout;

// A second editor: a process of its own that runs the work and ends with 0
// when it returned true. It starts when release() is called (a pipe, no
// clock), so that two of them run at the same time.
class Editor {
 public:
  explicit Editor(const std::function<bool()>& work) {
    int fds[2];
    if (::pipe(fds) != 0) {
      ADD_FAILURE() << "no pipe";
      return;
    }
    pid_ = ::fork();
    if (pid_ == 0) {
      // The other editors' start signals stay with the test alone: held
      // here, one editor would wait for the end of the other.
      for (int fd : open_signals()) ::close(fd);
      ::close(fds[1]);
      char c;
      while (::read(fds[0], &c, 1) > 0) {
      }
      ::_exit(work() ? 0 : 1);
    }
    ::close(fds[0]);
    go_ = fds[1];
    open_signals().insert(go_);
  }
  void release() {
    if (go_ >= 0) {
      open_signals().erase(go_);
      ::close(go_);
    }
    go_ = -1;
  }
  // Releases it and waits for its end: true when its work succeeded.
  bool finished() {
    release();
    int status = 0;
    if (pid_ <= 0 || ::waitpid(pid_, &status, 0) != pid_) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

 private:
  static std::set<int>& open_signals() {
    static std::set<int> fds;
    return fds;
  }
  pid_t pid_ = -1;
  int go_ = -1;
};

// The user file of the listed annex of that name, 0 when none is listed.
int file_of(const std::string& name) {
  Read_NAD_List();
  for (int i = 2; i < NAD_List.count; ++i)
    if (name == NAD_List.names[i]) return NAD_List.file_numbers[i];
  return 0;
}

// Opens the annex, changes one value and saves (another editor's work).
std::function<bool()> change(const std::string& name, double NAD_EC5_PARAM::*field, double value) {
  return [=] {
    AnnexSession s;
    std::string why;
    if (!s.open(name, &why)) return false;
    s.record()->ec5.*field = value;
    return s.save(&why);
  };
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(AnnexToolTest, TwoEditorsSavingFortyNewAnnexesEachAtOnceLoseNone) {
  // Before, each save took the number behind the list read a moment before
  // and renamed over whatever file had that number by then: 68 to 71 of the
  // 80 annexes were left, both editors said "saved 40 of 40".
  const auto forty = [](const char* prefix) {
    return [prefix] {
      int saved = 0;
      for (int i = 0; i < 40; ++i) {
        AnnexSession s;
        std::string why;
        if (!s.open("Deutschland", &why) || !s.copy_as(prefix + std::to_string(i), &why)) return false;
        s.record()->ec5.gamma_m_solid_timber = 1.0 + 0.01 * i;
        if (s.save(&why)) ++saved;
      }
      return saved == 40;
    };
  };
  Editor a(forty("A")), b(forty("B"));
  a.release();
  b.release();
  EXPECT_TRUE(a.finished());
  EXPECT_TRUE(b.finished());

  Read_NAD_List();
  ASSERT_EQ(NAD_List.count, 2 + 80);
  std::set<std::string> names;
  for (int i = 2; i < NAD_List.count; ++i) {
    const std::string name = NAD_List.names[i];
    names.insert(name);
    // Every file holds its own annex whole, with the value its editor gave.
    const int k = std::stoi(name.substr(1));
    EXPECT_DOUBLE_EQ(loaded(NAD_List.file_numbers[i]).ec5.gamma_m_solid_timber, 1.0 + 0.01 * k) << name;
  }
  EXPECT_EQ(names.size(), 80u);
}

TEST_F(AnnexToolTest, AChangeOfAnotherEditorIsNamedAndKeptUntilTheUserSaysOtherwise) {
  // Before, the later save wrote glulam back to the 1.30 it still showed.
  save_copy("Anhang A", 1.3);
  std::string why;
  ASSERT_TRUE(session_->open("Anhang A", &why)) << why;
  ASSERT_TRUE(Editor(change("Anhang A", &NAD_EC5_PARAM::gamma_m_glulam, 1.35)).finished());
  session_->record()->ec5.gamma_m_solid_timber = 1.55;

  EXPECT_FALSE(session_->save(&why));
  EXPECT_TRUE(session_->changed_elsewhere());
  EXPECT_TRUE(contains(why, "Teilsicherheitsbeiwert Brettschichtholz (EN 1995): war 1.3, jetzt 1.35")) << why;
  EXPECT_FALSE(contains(why, "Vollholz")) << why;
  EXPECT_DOUBLE_EQ(loaded(1).ec5.gamma_m_glulam, 1.35);  // nothing written
  EXPECT_DOUBLE_EQ(loaded(1).ec5.gamma_m_solid_timber, 1.3);

  // Confirmed, but the file changed once more since the question: asked again.
  ASSERT_TRUE(Editor(change("Anhang A", &NAD_EC5_PARAM::gamma_m_clt, 1.4)).finished());
  EXPECT_FALSE(session_->save(&why, true));
  EXPECT_TRUE(contains(why, "Brettsperrholz (EN 1995): war 1.3, jetzt 1.4")) << why;
  // Confirmed for the file as it is now: the values shown replace it.
  EXPECT_TRUE(session_->save(&why, true)) << why;
  EXPECT_DOUBLE_EQ(loaded(1).ec5.gamma_m_solid_timber, 1.55);
  EXPECT_DOUBLE_EQ(loaded(1).ec5.gamma_m_glulam, 1.3);
  // From now on this editor's file is the one it wrote.
  session_->record()->ec5.gamma_m_solid_timber = 1.6;
  EXPECT_TRUE(session_->save(&why)) << why;
}

TEST_F(AnnexToolTest, ASaveAndADeleteThatMeetSaySo) {
  save_copy("Anhang A", 1.3);
  save_copy("Anhang B", 1.3);
  std::string why;

  // Deleted in the other editor, then saved here: before, the save wrote
  // the annex anew behind the list without a word.
  ASSERT_TRUE(session_->open("Anhang A", &why)) << why;
  ASSERT_TRUE(Editor([] {
                AnnexSession s;
                std::string w;
                return s.open("Anhang A", &w) && s.remove(&w);
              }).finished());
  session_->record()->ec5.gamma_m_solid_timber = 1.5;
  EXPECT_FALSE(session_->save(&why));
  EXPECT_TRUE(contains(why, "wurde inzwischen von einem anderen Programm gel\x94scht. Es wurde nichts gespeichert"))
      << why;
  EXPECT_EQ(file_of("Anhang A"), 0);
  EXPECT_EQ(file_of("Anhang B"), 1);
  // A second save, knowing it, makes it anew.
  EXPECT_EQ(session_->origin(), AnnexOrigin::New);
  EXPECT_TRUE(session_->save(&why)) << why;
  EXPECT_EQ(file_of("Anhang A"), 2);
  EXPECT_DOUBLE_EQ(loaded(2).ec5.gamma_m_solid_timber, 1.5);

  // Changed in the other editor, then deleted here: asked first.
  ASSERT_TRUE(session_->open("Anhang B", &why)) << why;
  ASSERT_TRUE(Editor(change("Anhang B", &NAD_EC5_PARAM::gamma_m_glulam, 1.45)).finished());
  EXPECT_FALSE(session_->remove(&why));
  EXPECT_TRUE(session_->changed_elsewhere());
  EXPECT_TRUE(contains(why, "Brettschichtholz (EN 1995): war 1.3, jetzt 1.45")) << why;
  EXPECT_EQ(file_of("Anhang B"), 1);
  EXPECT_TRUE(session_->remove(&why, true)) << why;
  EXPECT_EQ(file_of("Anhang B"), 0);
  EXPECT_EQ(file_of("Anhang A"), 1);
}

TEST_F(AnnexToolTest, TheEditorAsksBeforeItsValuesReplaceAnotherEditorsChange) {
  save_copy("Anhang A", 1.3);
  double* gamma = &session_->record()->ec5.gamma_m_solid_timber;
  bool other_saved = false;
  Steps({
      [] { Click(annex_tool_layout::tab(3)); },
      [gamma] { Enter(gamma, 1.5); },
      [&] {
        other_saved = Editor(change("Anhang A", &NAD_EC5_PARAM::gamma_m_glulam, 1.35)).finished();
        platform::queue_answer(0);  // not over the other's change
        Click(annex_tool_layout::button(layout::kSave));
      },
      [] {
        platform::queue_answer(1);  // leave without saving
        Click(annex_tool_layout::button(layout::kLeave));
      },
  });
  Run_Annex_Tool(*session_, "Anhang A");
  EXPECT_TRUE(other_saved);
  const std::vector<std::string> messages = Messages();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0],
            "Answer_is_Yes Der Nationale Anhang \xAE"
            "Anhang A\xAF wurde von einem anderen Programm ge\x84ndert, seit er hier ge\x94"
            "ffnet oder gespeichert wurde: | Teilsicherheitsbeiwert Brettschichtholz (EN 1995): war 1.3, jetzt 1.35 | "
            "Die hier gezeigten Werte ersetzen diese \x8E"
            "nderungen. Trotzdem speichern?");
  EXPECT_DOUBLE_EQ(loaded(1).ec5.gamma_m_glulam, 1.35);
  EXPECT_DOUBLE_EQ(loaded(1).ec5.gamma_m_solid_timber, 1.3);
}

}  // namespace
}  // namespace annextooltest
