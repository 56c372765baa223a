// Writing the print list of a connection: two C24 side members on a steel
// middle plate with a grid of 3 x 3 dowels, 1,000 load combinations, every
// combination printed (loads, detailed fastener table, member and bearing
// chapters, views). The check itself runs once before the timing. And
// zq-printlist on a steel plate through 1,000 to 16,000 dowels, along the
// grid or turned against it.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

#include "bench_positions.h"
#include "bramid_2_data.h"
#include "input_file.h"
#include "print_list.h"
#include "startup_values.h"

namespace {

void make_connection(BRAMID_2_DATA& data) {
  BRAMID_2_INPUT& in = data.input;
  set_input_defaults(&in);
  in.berechnungsmodus = BERECHNUNG_ANSCHLUSS;
  in.schnittig = 2;
  in.holzart_sh = 0;
  in.guete_sh = 5;  // C24
  in.t_sh = 60;
  in.b_sh = 200;
  in.holzart_mh = 12;
  in.guete_mh = 5;  // S235
  in.t_mh = 10;
  in.b_mh = 200;
  in.verfahren = 1;
  in.seitig_sh = 1;
  in.seitig_mh = 2;
  in.l1_sh = 700;
  in.l2_sh = 200;
  in.l1_mh = 180;
  in.l2_mh = 500;
  in.anordnung = 0;
  in.zeilen = in.spalten = 3;
  in.vm_dx = 84;
  in.vm_dy = 48;
  VM_DATA_MASKE& m = in.vm_raster;
  m.schnittig = 2;
  m.vm_typ = 29;
  m.d = 12;
  m.l = 130;
  m.stahl_guete = 29;
  m.f_uk = 360;
  m.bolzen_index = 3;
  in.nw_verbindungsmittel = 1;
  in.nw_staebe = 1;
  in.druck_optionen = 1 << 6;
  in.ansicht_einzel = 1;
  data.lasten.clear();
  for (int i = 0; i < 1000; ++i) {
    KNOTEN_SCHNITTGROESSEN k;
    k.name = QStringLiteral("LK %1").arg(i + 1);
    k.kled = i % 5;
    k.staebe[0].vorhanden = k.staebe[3].vorhanden = 1;
    k.staebe[0].winkel = 180.0;
    k.staebe[0].N = k.staebe[3].N = 10.0 + 0.04 * i;
    k.staebe[0].V = 0.5;
    k.staebe[3].V = -0.5;
    data.lasten.append(k);
  }
  data.sni_alle = 1;
  data.nw_vm_ausfuhrlich = 1;
  data.results_current = 0;
  data.check_nachweise(0);
  data.cal_nachweise(nullptr, nullptr, 1);
}

void BM_ConnectionPrintList(benchmark::State& state) {
  load_catalogues();
  make_connection(bramid_2_data);
  const std::string path = QDir::tempPath().toStdString() + "/zq_bench_print_list.oli";
  std::snprintf(oli_path, sizeof oli_path, "%s", path.c_str());
  for (auto _ : state) benchmark::DoNotOptimize(Calculate_Print_Results(&bramid_2_data));
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f) {
    std::fseek(f, 0, SEEK_END);
    state.counters["MB"] = std::ftell(f) / 1e6;
    std::fclose(f);
  }
  std::remove(path.c_str());
  state.counters["combinations"] = 1000;
}
BENCHMARK(BM_ConnectionPrintList)->Unit(benchmark::kMillisecond);

// zq-printlist on the benchmark's position of n dowels 8 mm in a grid of
// 50 mm and 100 combinations (bench_positions.h) whose steel plate runs
// along the grid (range(1) 0) or is turned 30° against it (1): reading, the
// connection check and the list, in a process of its own (wall time).
void BM_PlatePrintList(benchmark::State& state) {
  QTemporaryDir dir;
  const QString input = dir.filePath(QStringLiteral("Pos_01.inp")), list = dir.filePath(QStringLiteral("list.oli"));
  const double angle = state.range(1) == 1 ? 30.0 : 0.0;
  if (!zqbench::make_dowel_position(static_cast<int>(state.range(0)), 100, angle, 50.0)
           ->write_input_file(input.toLocal8Bit().constData())) {
    state.SkipWithError("the position was not written");
    return;
  }
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("ZQ_BACKEND"), QStringLiteral("recording"));
  for (auto _ : state) {
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZQ_PRINTLIST), {input, list});
    if (!program.waitForFinished(-1) || program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0) {
      state.SkipWithError(("zq-printlist: exit " + std::to_string(program.exitCode())).c_str());
      return;
    }
  }
  state.counters["holes"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_PlatePrintList)
    ->ArgNames({"holes", "turned"})
    ->ArgsProduct({{1000, 4000, 16000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
