// A force or a moment on a bar that the members do not bring to the node
// (the side member on one side only, the middle member continuing to one
// side only) has no row in the load table nor in the list, and no check may
// take it: the reader refuses it at its line, naming its field and the
// member, for zq-printlist (exit 2, no list) and the window (the message;
// the first save keeps the file as it was) alike. Before, zq-printlist added
// it to the node's sums unseen (the demo with M = 5 kNm on its missing right
// side member: "Knoten nicht im Gleichgewicht (… ΣM = 5.000 kNm) …
// maßgebend Seitenhölzer mit 153 %" beside a sums row of 0.000 0.000
// 0.000), and the window showed no row for it and saved it as 0.
//
// The positions: the connection demo (C24 side members on both sides of a
// steel middle plate, two shear planes) with the sides set so that the end
// is missing, its loads on missing ends 0 as the window saves them, and the
// load on the missing end put into the second combination. The head of the
// file has 58 lines, each combination 10 (name, class, then per bar its
// name and its values): bar b of combination 2 stands in line 58 + 10 + 2 +
// 2 (b + 1) = 72 + 2 b.
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardItemModel>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bramid_2_input.h"
#include "knoten.h"
#include "window_fixture.h"

namespace {

using mainwindow_test::DemoWindowTest;
using mainwindow_test::process_report;

struct MissingEnd {
  int end;
  int seitig_sh, seitig_mh;
  const char* named;  // the member end and the sides as the refusal names them
};

struct Component {
  const char* field;
  double NODE_BAR::*value;
  double given;
  const char* shown;
};

class AbsentEndLoads : public DemoWindowTest {
 protected:
  // The demo with the sides, its loads on missing ends 0, and the value of
  // the component on the missing end in combination 2, written as `name`.
  void write_case(const MissingEnd& m, double NODE_BAR::*component, double value, const std::string& name) {
    if (!demo) {
      demo = std::make_unique<BRAMID_2_DATA>();
      ASSERT_EQ(demo->read_input_file(scratch.file("demo.inp").c_str()), 1);
      ASSERT_GE(demo->lasten.size(), 2);
    }
    demo->input.seitig_sh = m.seitig_sh;
    demo->input.seitig_mh = m.seitig_mh;
    for (KNOTEN_SCHNITTGROESSEN& last : demo->lasten)
      for (int end = 0; end < kStaebe; ++end)
        if (!Member_End_Present(demo->input, end)) last.staebe[end].N = last.staebe[end].V = last.staebe[end].M = 0.0;
    demo->lasten[1].staebe[m.end].*component = value;
    ASSERT_EQ(demo->write_input_file(scratch.file(name).c_str()), 1);
    demo->lasten[1].staebe[m.end].*component = 0.0;
  }
  std::unique_ptr<BRAMID_2_DATA> demo;
};

const MissingEnd kMissingEnds[] = {
    {SH_LINKS, 2, 2, "Seitenhölzer links (Seitenholz: Anschluss einseitig rechts)"},
    {SH_RECHTS, 1, 2, "Seitenhölzer rechts (Seitenholz: Anschluss einseitig links)"},
    {MH_LINKS, 1, 2, "Mittenblech links (Mittenholz: Anschluss einseitig rechts)"},
    {MH_RECHTS, 1, 1, "Mittenblech rechts (Mittenholz: Anschluss einseitig links)"},
};

const Component kComponents[] = {
    {"Normalkraft N in kN", &NODE_BAR::N, 12.5, "12.500000"},
    {"Querkraft V in kN", &NODE_BAR::V, -2.25, "-2.250000"},
    {"Moment M in kNm", &NODE_BAR::M, 5.0, "5.000000"},
};

// Each member end the arrangement lacks, each of N, V and M on it: refused
// at its line by zq-printlist; by the window's open for each member end
// (the components in turn: both roads read through the same reader, and a
// window takes a fifth of a second to build), whose first save keeps the
// file as it was and writes what its table holds, which reads back whole.
TEST_F(AbsentEndLoads, ALoadOnAMissingMemberEndIsRefusedAtItsLineOnBothRoads) {
  struct Case {
    std::string name, original, reason;
    int line;
    bool window;
    std::unique_ptr<QProcess> printlist;
  };
  std::vector<Case> cases;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("ZQ_BACKEND"));  // the message to standard error
  // zq-printlist on every position at once.
  for (const MissingEnd& m : kMissingEnds)
    for (const Component& c : kComponents) {
      Case k;
      k.name = "Fall" + std::to_string(cases.size() + 1) + "_01";
      write_case(m, c.value, c.given, k.name + ".inp");
      k.original = scratch.read(k.name + ".inp");
      k.line = 72 + 2 * m.end;
      k.window = &c == &kComponents[m.end % 3];
      k.reason = std::string(c.field) + ", Stab " + std::to_string(m.end + 1) +
                 " der Lastfallkombination 2 = " + c.shown +
                 " ist eine Last auf einem Stab, der am Knoten nicht angeschlossen ist: " + m.named;
      k.printlist = std::make_unique<QProcess>();
      k.printlist->setProcessEnvironment(env);
      k.printlist->setProcessChannelMode(QProcess::MergedChannels);
      k.printlist->start(QString::fromUtf8(ZQ_PRINTLIST_PROGRAM),
                         {QString::fromStdString(scratch.file(k.name + ".inp")),
                          QString::fromStdString(scratch.file(k.name + ".oli"))});
      cases.push_back(std::move(k));
    }

  for (Case& k : cases) {
    SCOPED_TRACE(k.reason);
    const std::string message =
        "Fehler beim Lesen der Eingabedatei in Zeile " + std::to_string(k.line) + ": " + k.reason + ".";
    // The window: the message; combination 1 stands, the rest of the file
    // at the defaults of a new position (both members on both sides).
    if (k.window) {
      platform::clear_recorded();
      open(scratch.file(k.name + ".inp"));
      EXPECT_TRUE(platform::was_recorded("Message_Box Fehler: " + message));
      EXPECT_EQ(window->model_lasten->rowCount(), 1);
      // Calculated and saved: the file kept beside the new one as it was; the
      // new one holds what the table holds and reads back without a word.
      window->actionCalculation->trigger();
      window->actionDaten_sichern->setEnabled(true);
      window->actionDaten_sichern->trigger();
      EXPECT_EQ(scratch.read(k.name + ".inp.bak"), k.original);
      auto back = std::make_unique<BRAMID_2_DATA>();
      platform::clear_recorded();
      EXPECT_EQ(back->read_input_file(scratch.file(k.name + ".inp").c_str()), 1);
      EXPECT_FALSE(platform::was_recorded("Message_Box"));
      EXPECT_EQ(back->lasten.size(), 1);
      EXPECT_FALSE(Loads_On_Absent_Bars(back->input, back->lasten));
    }

    // zq-printlist: the same message, exit 2, no list. Where the wait
    // fails, why (the process's error, state, exit and output so far).
    ASSERT_TRUE(k.printlist->waitForFinished(60000)) << process_report(*k.printlist);
    EXPECT_EQ(k.printlist->exitStatus(), QProcess::NormalExit) << process_report(*k.printlist);
    const std::string said = k.printlist->readAll().toStdString();
    EXPECT_EQ(k.printlist->exitCode(), 2) << said;
    EXPECT_NE(said.find(message), std::string::npos) << said;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(scratch.file(k.name + ".oli"))));
  }
}

// The same loads 0 (as the window saves a missing end; "-0.000000" as the
// writer puts a negative zero) read whole.
TEST_F(AbsentEndLoads, ZeroOnAMissingMemberEndReadsWhole) {
  for (const MissingEnd& m : kMissingEnds)
    for (double zero : {0.0, -0.0}) {
      SCOPED_TRACE(m.named);
      write_case(m, &NODE_BAR::M, zero, "null.inp");
      if (std::signbit(zero)) {
        EXPECT_NE(scratch.read("null.inp").find(" -0.000000"), std::string::npos);
      }
      auto d = std::make_unique<BRAMID_2_DATA>();
      platform::clear_recorded();
      EXPECT_EQ(d->read_input_file(scratch.file("null.inp").c_str()), 1);
      EXPECT_FALSE(platform::was_recorded("Message_Box"));
      EXPECT_EQ(d->lasten.size(), 3);
    }
}

}  // namespace
