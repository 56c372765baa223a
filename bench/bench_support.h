// Helpers of the benchmarks that start the programs or build positions from
// the demo position (Demo_01).
#pragma once

#include <QList>
#include <QProcessEnvironment>
#include <QString>

#include "bramid_2_data.h"

namespace zqbench {

// The environment of a program started until its window is up: offscreen,
// with the recording back-end, ending as soon as the window is shown.
inline QProcessEnvironment quit_after_start_environment() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("ZQ_QUIT_AFTER_START"), QStringLiteral("1"));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("ZQ_BACKEND"), QStringLiteral("recording"));
  return env;
}

// Replaces the load combinations of the data by n: its own combinations
// repeated, copy i named "LK i+1" with its forces and moment scaled by
// 1 + 0.001 i.
inline void repeat_combinations(BRAMID_2_DATA& data, int n) {
  const QList<KNOTEN_SCHNITTGROESSEN> demo = data.lasten;
  data.lasten.clear();
  for (int i = 0; i < n && !demo.isEmpty(); ++i) {
    KNOTEN_SCHNITTGROESSEN k = demo[i % demo.size()];
    k.name = QStringLiteral("LK %1").arg(i + 1);
    const double f = 1.0 + 0.001 * i;
    for (NODE_BAR& bar : k.staebe) {
      bar.N *= f;
      bar.V *= f;
      bar.M *= f;
    }
    data.lasten.append(k);
  }
}

}  // namespace zqbench
