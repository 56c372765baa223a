// The print-list viewer on the print list of the demo's joint (Demo_01) with
// 10, 10,000 and 20,000 load combinations (the demo's combinations repeated
// with other loads; 10,000 give 1,253 pages):
//
// - the program zq-oliview as an engineer starts it, until its window shows
//   the first page (ZQ_QUIT_AFTER_START: the window drawn once, then the
//   end);
// - the program's PDF export (`zq-oliview --pdf`), start to end;
// - the whole layout of the list (read and laid out, as the export and
//   printing lay it out), in this process.
//
// Aims: the first page of the long list in under 1 s, its PDF in under 3 s,
// its whole layout in under 0.7 s.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <memory>

#include "bench_support.h"
#include "bramid_2_data.h"
#include "oliview_doc.h"
#include "print_list.h"
#include "reduvorore.h"
#include "startup_values.h"

namespace {

// The print list of the demo position with n combinations (0: as it is).
QString print_list_with_combinations(int n) {
  static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
  auto& dir = folders[n];
  if (dir) return dir->filePath(QStringLiteral("Demo_01.oli"));
  dir = std::make_unique<QTemporaryDir>();
  BRAMID_2_DATA& data = bramid_2_data;
  if (!data.read_input_file(ZQ_DEMO_DIR "/Demo_01.inp")) return {};
  if (n > 0) zqbench::repeat_combinations(data, n);
  const QString path = dir->filePath(QStringLiteral("Demo_01.oli"));
  std::snprintf(oli_path, sizeof oli_path, "%s", path.toLocal8Bit().constData());
  std::string message;
  if (Print_List_Calculate_And_Write(&data, &message) != 0) return {};
  return path;
}

// The viewer's pictures beside the program.
QString picture_folder() {
  return QFileInfo(QStringLiteral(ZQ_VIEWER)).dir().filePath(QStringLiteral("oliview-pictures"));
}

// The pages of a list as the viewer lays it out.
std::size_t pages_of(const QString& list) {
  static std::map<QString, std::size_t> known;
  auto [at, made] = known.try_emplace(list, 0);
  if (made) at->second = oliview::load_file(list, picture_folder()).pages.size();
  return at->second;
}

// The same counters for every benchmark of the viewer (the CSV output takes
// only counters that every run has): the combinations, the pages and the
// size of the list.
void set_list_counters(benchmark::State& state, int n, const QString& list) {
  state.counters["combinations"] = n;
  state.counters["pages"] = static_cast<double>(pages_of(list));
  state.counters["list_MB"] = QFile(list).size() / 1e6;
}

void BM_ViewerFirstPage(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const QString list = print_list_with_combinations(n);
  if (list.isEmpty()) {
    state.SkipWithError("no print list");
    return;
  }
  const QProcessEnvironment env = zqbench::quit_after_start_environment();
  for (auto _ : state) {
    QProcess viewer;
    viewer.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    viewer.start(QStringLiteral(ZQ_VIEWER), {list});
    if (!viewer.waitForFinished(-1) || viewer.exitCode() != 0) {
      state.SkipWithError("the viewer did not start and end");
      return;
    }
    state.SetIterationTime(clock.nsecsElapsed() * 1e-9);
  }
  set_list_counters(state, n, list);
}
BENCHMARK(BM_ViewerFirstPage)->Arg(10)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ViewerPdf(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const QString list = print_list_with_combinations(n);
  if (list.isEmpty()) {
    state.SkipWithError("no print list");
    return;
  }
  const QString pdf = QFileInfo(list).dir().filePath(QStringLiteral("Demo_01.pdf"));
  for (auto _ : state) {
    QProcess viewer;
    QElapsedTimer clock;
    clock.start();
    viewer.start(QStringLiteral(ZQ_VIEWER), {QStringLiteral("--pdf"), pdf, list});
    if (!viewer.waitForFinished(-1) || viewer.exitCode() != 0) {
      state.SkipWithError("the viewer wrote no PDF");
      return;
    }
    state.SetIterationTime(clock.nsecsElapsed() * 1e-9);
  }
  set_list_counters(state, n, list);
}
BENCHMARK(BM_ViewerPdf)->Arg(10)->Arg(10000)->Arg(20000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ViewerWholeLayout(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const QString list = print_list_with_combinations(n);
  if (list.isEmpty()) {
    state.SkipWithError("no print list");
    return;
  }
  for (auto _ : state) {
    oliview::Document doc = oliview::load_file(list, picture_folder());
    benchmark::DoNotOptimize(doc.pages.size());
    state.PauseTiming();
    doc = {};
    state.ResumeTiming();
  }
  set_list_counters(state, n, list);
}
BENCHMARK(BM_ViewerWholeLayout)->Arg(10)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  // The host layer's defaults (the shipped tree of the build), as the
  // program has them.
  SetYRDDllDirectory(nullptr);
  // The layout measures texts in the print fonts: a GUI application (offscreen).
  QGuiApplication app(argc, argv);
  if (argc == 4 && QByteArray(argv[1]) == "--write-list") {
    // bench_viewer --write-list N OUT.oli: the list of the demo with N
    // combinations, to look at.
    const QString list = print_list_with_combinations(QByteArray(argv[2]).toInt());
    return !list.isEmpty() && QFile::copy(list, QString::fromLocal8Bit(argv[3])) ? 0 : 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
