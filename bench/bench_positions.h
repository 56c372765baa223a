// The positions of the benchmarks, made as the program starts a position
// (catalogues, defaults and the annex of a new position) and changed the way
// an engineer would: shared by the benchmarks and the tests, which read back
// what the program's writer writes of them.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>

#include "bramid_2_data.h"
#include "fastener_types.h"
#include "holzgueten.h"
#include "knoten.h"

namespace zqbench {

// The joint with columns × rows bolts 100 mm apart about the node, column by
// column from the top row down as the layout places them; the members wide
// and long enough for the grid (the benchmark's 1,200 mm and 800 mm for
// 10 × 10).
inline std::unique_ptr<BRAMID_2_DATA> make_joint(int combinations, int columns = 10, int rows = 10) {
  auto data = std::make_unique<BRAMID_2_DATA>();
  // Catalogues, defaults and the annex, as for a new position.
  data->read_input_file("");
  BRAMID_2_INPUT& in = data->input;
  in.berechnungsmodus = BERECHNUNG_ANSCHLUSS;
  in.schnittig = 2;
  in.holzart_sh = MAT_SOFTWOOD;
  in.holzart_mh = MAT_STEEL_PLATE;
  in.t_sh = 80;
  in.b_sh = std::max(1200, 100 * rows + 200);
  in.t_mh = 10;
  in.b_mh = in.b_sh;
  in.l1_sh = in.l2_sh = in.l1_mh = in.l2_mh = std::max(800, 50 * columns + 300);
  in.anordnung = 0;
  in.zeilen = rows;
  in.spalten = columns;
  in.vm_dx = in.vm_dy = 100;
  in.nw_verbindungsmittel = 1;
  in.nw_staebe = 1;
  in.vm_raster.vm_typ = FT_BOLT;
  in.vm_raster.d = 16;
  in.vm_raster.bolzen_index = 4;
  in.vm_raster.f_uk = 400;
  in.vm_raster.stahl_guete = -1;
  in.vm_raster.schnittig = 2;
  in.vm_raster.vm_seitig = 1;
  for (int c = 0; c < columns; ++c)
    for (int r = 0; r < rows; ++r) {
      VM_POSITION p;
      p.maske = &in.vm_raster;
      p.pos[0] = 50.0 * (1 - columns) + 100.0 * c;
      p.pos[1] = 50.0 * (rows - 1) - 100.0 * r;
      data->vm_gruppe.positionen.append(p);
    }
  data->vm_gruppe.P = rows;
  data->vm_gruppe.L = columns;
  for (int i = 0; i < combinations; ++i) {
    KNOTEN_SCHNITTGROESSEN k;
    const double s = 1000.0 / combinations;
    for (int b = 0; b < 4; ++b) {
      k.staebe[b].N = 100.0 + 0.1 * s * i;
      k.staebe[b].V = 10.0 - 0.01 * s * i;
      k.staebe[b].M = 5.0 + 0.005 * s * i;
    }
    k.staebe[2].N = -k.staebe[3].N;
    k.kled = i % 5;
    data->lasten.append(k);
  }
  data->sum_last = 1;
  return data;
}

// A position of n dowels (a grid of 100 mm as make_part_joint lays it out)
// and the given number of load combinations whose directions never repeat:
// the side members' left end and the middle member's right end, the node in
// equilibrium, N and V of the side member turning by an irrational step
// with every combination, M growing. The steel middle plate runs along the
// grid, or turned against it by plate_angle (degrees; its depth and length
// then what the turned grid takes, 150 mm beyond its outer holes). A grid
// of `pitch` (mm) holds dowels of d = pitch / 6.25 (16 mm in 100 mm, 8 mm
// in 50 mm: the timber's spacings kept), so that 16,000 dowels fit the
// members the window takes (up to 9,999 mm wide).
inline std::unique_ptr<BRAMID_2_DATA> make_dowel_position(int n, int combinations, double plate_angle = 0.0,
                                                          double pitch = 100.0) {
  int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
  while (n % columns != 0) ++columns;
  const int rows = n / columns;
  auto data = make_joint(0, columns, rows);
  BRAMID_2_INPUT& in = data->input;
  in.vm_raster.vm_typ = FT_DOWEL;
  in.vm_raster.l = 100;
  in.vm_raster.stahl_guete = 0;
  in.vm_raster.d = pitch / 6.25;
  in.vm_dx = in.vm_dy = pitch;
  for (VM_POSITION& p : data->vm_gruppe.positionen) {
    p.pos[0] *= pitch / 100.0;
    p.pos[1] *= pitch / 100.0;
  }
  in.b_sh = in.b_mh = pitch * rows + 300;
  in.l1_sh = in.l2_sh = in.l1_mh = in.l2_mh = pitch / 2 * columns + 300;
  if (plate_angle != 0.0) {
    in.alfa_mh = plate_angle;
    const double a = plate_angle * std::acos(-1.0) / 180.0;
    double along = 0.0, across = 0.0;
    for (const VM_POSITION& p : data->vm_gruppe.positionen) {
      along = std::max(along, std::fabs(p.pos[0] * std::cos(a) + p.pos[1] * std::sin(a)));
      across = std::max(across, std::fabs(-p.pos[0] * std::sin(a) + p.pos[1] * std::cos(a)));
    }
    in.b_mh = std::ceil(2.0 * across + 300.0);
    in.l1_mh = in.l2_mh = std::ceil(along + 300.0);
  }
  in.seitig_sh = 1;
  in.seitig_mh = 2;
  data->lasten.clear();
  for (int i = 0; i < combinations; ++i) {
    KNOTEN_SCHNITTGROESSEN k;
    Fill_Load_Members(in, &k);
    const double turn = 2.399963229728653 * i;  // the golden angle: no direction comes back
    k.staebe[0].N = 60.0 * std::cos(turn);
    k.staebe[0].V = 60.0 * std::sin(turn);
    k.staebe[0].M = 10.0 * std::sin(0.001 * i + 0.5);
    k.set_equilibrium(3);
    k.kled = i % 5;
    data->lasten.append(k);
  }
  data->vm_gruppe.positionen.clear();
  return data;
}

}  // namespace zqbench
