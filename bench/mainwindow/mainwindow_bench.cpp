// The main window at the speed an engineer feels, on the demo position
// (Demo_01: two C24 side members on a steel plate, 3 x 3 dowels, three load
// combinations):
//
// - the program's start to its shown, filled window: the program itself
//   started as the environment starts it, ending as soon as its window is
//   up (ZQ_QUIT_AFTER_START), offscreen and with the recording back-end;
//   and the window alone, built and shown in this process;
// - in the connection mode, one keystroke in a number field (the side
//   members' thickness, arrow up or down) and the calculation until the
//   bars are set;
// - one keystroke in the fastener dialog of the grid (the diameter list,
//   arrow down or up) until its result pane is refreshed.
//
// And on positions of the demo's joint with many load combinations (10,
// 1,000, 10,000, 20,000; the demo's combinations repeated with other loads,
// written by the program's own writer):
//
// - the program's start to its shown window, and the window alone;
// - a keystroke in the crossing angle (arrow up or down) until the window
//   is idle again, without a calculation;
// - a click between one and two shear planes, and one that connects the
//   middle member on both sides or on one (a row more or less in every
//   combination), without a calculation;
// - the calculation (the action, until the bars are set), and the check
//   alone that it runs (the data object's check of the same records);
// - memory: `bench_mainwindow --memory N` builds and shows the window on N
//   combinations in a process of its own and prints its resident memory,
//   shown and after a calculation (scripts/bench.sh gives the growth per
//   combination against N = 10).
//
// Aims: start under 0.5 s, each keystroke under 50 ms; with 10,000
// combinations the window built and shown under 1 s, each keystroke, click
// and calculation under 100 ms (the calculation's share outside the check
// below the check); with 20,000 each at most 2.1 times its figure with
// 10,000.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProgressBar>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "bench_support.h"
#include "bramid_2_data.h"
#include "dialog_vm.h"
#include "library_hooks.h"
#include "mainwindow_bramid_2.h"
#include "platform.h"
#include "reduvorore.h"
#include "startup_values.h"

namespace {

// A working folder with the demo positions, as the environment has it.
QTemporaryDir& work_folder() {
  static QTemporaryDir dir;
  static bool filled = false;
  if (!filled) {
    for (const char* name : {"Demo_01.inp", "Demo_01.txt"})
      QFile::copy(QStringLiteral(ZQ_DEMO_DIR "/") + QLatin1String(name), dir.filePath(QLatin1String(name)));
    filled = true;
  }
  return dir;
}

void use_demo_position() {
  const QByteArray inp = work_folder().filePath(QStringLiteral("Demo_01.inp")).toLocal8Bit();
  std::snprintf(inp_path, sizeof inp_path, "%s", inp.constData());
  std::snprintf(oli_path, sizeof oli_path, "%s",
                work_folder().filePath(QStringLiteral("Demo_01.oli")).toLocal8Bit().constData());
  program_data_dir = QString::fromLocal8Bit(qgetenv("EXEC")) + QStringLiteral("/zq-bramid/data/");
  program_dir = QString::fromLocal8Bit(qgetenv("EXEC")) + QStringLiteral("/zq-bramid/");
  position_title = QStringLiteral("Anschluss Zugstab an Stütze");
  position_caption = QStringLiteral("Position 1: ") + position_title;
}

// A folder with the demo position holding n load combinations: the demo's
// combinations repeated, each copy with its own name and loads, written by
// the program's writer.
QString folder_with_combinations(int n) {
  static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
  auto& dir = folders[n];
  if (dir) return dir->path();
  dir = std::make_unique<QTemporaryDir>();
  QFile::copy(QStringLiteral(ZQ_DEMO_DIR "/Demo_01.txt"), dir->filePath(QStringLiteral("Demo_01.txt")));
  BRAMID_2_DATA& data = bramid_2_data;
  if (!data.read_input_file(ZQ_DEMO_DIR "/Demo_01.inp")) return {};
  zqbench::repeat_combinations(data, n);
  const QByteArray path = dir->filePath(QStringLiteral("Demo_01.inp")).toLocal8Bit();
  if (!data.write_input_file(path.constData())) return {};
  return dir->path();
}

void use_position_with_combinations(int n) {
  const QString folder = folder_with_combinations(n);
  std::snprintf(inp_path, sizeof inp_path, "%s", (folder + QStringLiteral("/Demo_01.inp")).toLocal8Bit().constData());
  std::snprintf(oli_path, sizeof oli_path, "%s", (folder + QStringLiteral("/Demo_01.oli")).toLocal8Bit().constData());
}

// Runs the program on the demo position of a folder until its window is up
// (waiting at most wait_ms, -1: without end).
bool run_program_to_shown_window(const QString& folder, int wait_ms) {
  QProcess program;
  program.setProcessEnvironment(zqbench::quit_after_start_environment());
  program.setWorkingDirectory(folder);
  program.start(QStringLiteral(ZQ_PROGRAM),
                {QStringLiteral("Demo"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1")});
  return program.waitForFinished(wait_ms) && program.exitCode() == 0;
}

// The main window on the position in use, built, shown and idle.
std::unique_ptr<MainWindowBramid_2> shown_window(benchmark::State& state) {
  auto window = std::make_unique<MainWindowBramid_2>();
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) state.SkipWithError("window not shown");
  QCoreApplication::processEvents();
  return window;
}

void BM_ProgramStartToShownWindow(benchmark::State& state) {
  const QString folder = work_folder().path();
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    if (!run_program_to_shown_window(folder, 30000)) {
      state.SkipWithError("the program did not start and end");
      return;
    }
    state.SetIterationTime(clock.nsecsElapsed() * 1e-9);
  }
}
BENCHMARK(BM_ProgramStartToShownWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_WindowBuiltAndShown(benchmark::State& state) {
  use_demo_position();
  for (auto _ : state) {
    auto window = shown_window(state);
    state.PauseTiming();
    window.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WindowBuiltAndShown)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ConnectionKeystrokeAndCalculation(benchmark::State& state) {
  use_demo_position();
  auto window = std::make_unique<MainWindowBramid_2>();
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) state.SkipWithError("window not shown");
  window->actionCalculation->trigger();
  bool up = true;
  for (auto _ : state) {
    QTest::keyClick(window->sb_t_sh, up ? Qt::Key_Up : Qt::Key_Down);
    window->actionCalculation->trigger();
    QCoreApplication::processEvents();
    up = !up;
  }
  if (window->result_bars[0]->isHidden()) state.SkipWithError("no result bars");
  window.reset();
  QCoreApplication::processEvents();
}
BENCHMARK(BM_ConnectionKeystrokeAndCalculation)->Unit(benchmark::kMillisecond);

void BM_FastenerDialogKeystroke(benchmark::State& state) {
  use_demo_position();
  auto window = std::make_unique<MainWindowBramid_2>();
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) state.SkipWithError("window not shown");
  window->pb_vm_raster->click();
  Dialog_vm* dialog = window->vm_dialog;
  if (!QTest::qWaitForWindowExposed(dialog)) state.SkipWithError("dialog not shown");
  bool down = true;
  for (auto _ : state) {
    QTest::keyClick(dialog->cob_vm_d, down ? Qt::Key_Down : Qt::Key_Up);
    QCoreApplication::processEvents();
    down = !down;
  }
  dialog->hide();
  window.reset();
  QCoreApplication::processEvents();
}
BENCHMARK(BM_FastenerDialogKeystroke)->Unit(benchmark::kMillisecond);

// Many load combinations ----------------------------------------------------------------

void BM_ProgramStartWithCombinations(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const QString folder = folder_with_combinations(n);
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    if (!run_program_to_shown_window(folder, -1)) {
      state.SkipWithError("the program did not start and end");
      return;
    }
    state.SetIterationTime(clock.nsecsElapsed() * 1e-9);
  }
}
BENCHMARK(BM_ProgramStartWithCombinations)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(20000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_WindowWithCombinationsShown(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  use_position_with_combinations(n);
  for (auto _ : state) {
    auto window = shown_window(state);
    state.PauseTiming();
    if (window->model_lasten->rowCount() != n) state.SkipWithError("combinations missing from the load table");
    window.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WindowWithCombinationsShown)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The numbers of combinations of the benchmarks on many combinations.
void combination_counts(benchmark::internal::Benchmark* b) {
  for (int n : {10, 1000, 10000, 20000}) b->Arg(n);
}

// The window on a position with n combinations, shown, in the connection
// mode, without automatic calculation.
std::unique_ptr<MainWindowBramid_2> shown_window_with_combinations(benchmark::State& state, int n) {
  use_position_with_combinations(n);
  return shown_window(state);
}

void BM_CrossingAngleKeystroke(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto window = shown_window_with_combinations(state, n);
  window->tabWidget->setCurrentWidget(window->tab_hoelzer);
  bool up = true;
  for (auto _ : state) {
    QTest::keyClick(window->sb_delta, up ? Qt::Key_Up : Qt::Key_Down);
    QCoreApplication::processEvents();
    up = !up;
  }
  window.reset();
  QCoreApplication::processEvents();
}
BENCHMARK(BM_CrossingAngleKeystroke)->Apply(combination_counts)->Unit(benchmark::kMillisecond);

void BM_ShearPlaneClick(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto window = shown_window_with_combinations(state, n);
  window->tabWidget->setCurrentWidget(window->tab_hoelzer);
  bool single = true;
  for (auto _ : state) {
    (single ? window->rb_1_schnittig : window->rb_2_schnittig)->click();
    QCoreApplication::processEvents();
    single = !single;
  }
  window.reset();
  QCoreApplication::processEvents();
}
BENCHMARK(BM_ShearPlaneClick)->Apply(combination_counts)->Unit(benchmark::kMillisecond);

// The middle member connected on both sides and on one side by turns: every
// combination gains a row and loses it again.
void BM_SideClick(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto window = shown_window_with_combinations(state, n);
  window->tabWidget->setCurrentWidget(window->tab_hoelzer);
  const bool both = window->rb_lire_MH->isChecked();
  QRadioButton* const radios[2] = {both ? window->rb_re_MH : window->rb_lire_MH,
                                   both ? window->rb_lire_MH : window->rb_re_MH};
  int k = 0;
  for (auto _ : state) {
    radios[k]->click();
    QCoreApplication::processEvents();
    k = 1 - k;
  }
  window.reset();
  QCoreApplication::processEvents();
}
BENCHMARK(BM_SideClick)->Apply(combination_counts)->Unit(benchmark::kMillisecond);

// The calculation of the connection: the action, until the bars are set.
void BM_CalculationWithCombinations(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto window = shown_window_with_combinations(state, n);
  window->tabWidget->setCurrentWidget(window->tab_schnittgroessen);
  for (auto _ : state) {
    // The action offers itself again after every change; here nothing
    // changed in between.
    window->actionCalculation->setEnabled(true);
    window->actionCalculation->trigger();
    QCoreApplication::processEvents();
  }
  if (window->result_bars[0]->isHidden()) state.SkipWithError("no result bars");
  window.reset();
  QCoreApplication::processEvents();
}
BENCHMARK(BM_CalculationWithCombinations)->Apply(combination_counts)->Unit(benchmark::kMillisecond);

// The check that the calculation runs, alone: the data object's check of
// the records the window wrote.
void BM_CheckOfCombinations(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto window = shown_window_with_combinations(state, n);
  window->maske2data();
  BRAMID_2_DATA& data = bramid_2_data;
  if (data.lasten.size() != n) state.SkipWithError("combinations missing from the records");
  for (auto _ : state) {
    data.results_current = 0;
    const int r = data.check_nachweise(1);
    benchmark::DoNotOptimize(r == 0 ? data.cal_nachweise(nullptr, nullptr, 1) : r);
  }
  window.reset();
  QCoreApplication::processEvents();
}
BENCHMARK(BM_CheckOfCombinations)->Apply(combination_counts)->Unit(benchmark::kMillisecond);

// Resident memory of the process in kB ("VmRSS" of /proc/self/status).
long resident_kb() {
  std::ifstream s("/proc/self/status");
  std::string line;
  while (std::getline(s, line))
    if (line.compare(0, 6, "VmRSS:") == 0) return std::atol(line.c_str() + 6);
  return -1;
}

// bench_mainwindow --memory N: the window on N combinations built and shown,
// then calculated; its resident memory at both points.
int print_memory(int n) {
  use_position_with_combinations(n);
  auto window = std::make_unique<MainWindowBramid_2>();
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) return 1;
  QCoreApplication::processEvents();
  const long shown = resident_kb();
  window->actionCalculation->setEnabled(true);
  window->actionCalculation->trigger();
  QCoreApplication::processEvents();
  const long calculated = resident_kb();
  if (window->model_lasten->rowCount() != n || window->result_bars[0]->isHidden()) return 1;
  std::printf("memory %d combinations: shown %ld kB, after a calculation %ld kB\n", n, shown, calculated);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The program's start-up as far as the window needs it: the host layer's
  // defaults of EXEC, DATA and DRAM (the shipped tree of the build), the
  // numeric locale, the libraries' hooks.
  SetYRDDllDirectory(nullptr);
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setFont(QFont(QStringLiteral("Arial"), 10));
  Register_Library_Hooks();
  if (argc == 3 && std::strcmp(argv[1], "--memory") == 0) return print_memory(std::atoi(argv[2]));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
