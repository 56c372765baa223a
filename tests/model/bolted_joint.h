// The bolted joint of the connection check tests: one M12 bolt (not fitted,
// f_u,k 400) at the node of two parallel C24 members (t_SH 40, t_MH 80,
// width 200, double shear, exact method), loaded through the middle member
// (bar 4) by the given axial and shear force (kN) of one load case of load
// duration "mittel". The object sets the process-wide data object for its
// lifetime and restores the input afterwards.
#pragma once

#include "bramid_2_data.h"
#include "fastener_types.h"
#include "holzgueten.h"
#include "nad_ec3.h"
#include "nad_record.h"

struct BoltedJoint {
  BRAMID_2_DATA& d = bramid_2_data;
  BRAMID_2_INPUT saved = bramid_2_data.input;

  BoltedJoint(double N, double V) {
    set_input_defaults(&d.input);
    BRAMID_2_INPUT& in = d.input;
    in.berechnungsmodus = BERECHNUNG_ANSCHLUSS;
    in.schnittig = 2;
    in.holzart_sh = in.holzart_mh = MAT_SOFTWOOD;
    in.guete_sh = in.guete_mh = 5;  // C24
    in.nkl_sh = in.nkl_mh = 1;
    in.t_sh = 40;
    in.t_mh = 80;
    in.b_sh = in.b_mh = 200;
    in.l1_sh = in.l2_sh = in.l1_mh = in.l2_mh = 500;
    in.alfa_sh = in.alfa_mh = 0;
    in.verfahren = 1;
    in.anordnung = 0;
    in.zeilen = in.spalten = 1;
    in.vm_dx = in.vm_dy = 60;
    in.nw_verbindungsmittel = 1;
    in.nw_staebe = 0;
    VM_DATA_MASKE& k = in.vm_raster;
    k.vm_typ = FT_BOLT;
    k.d = 12;
    k.l = 170;
    k.stahl_guete = -1;
    k.f_uk = 400;
    k.passbolzen = 0;
    k.unterleg_calc = 0;
    k.schnittig = 2;
    k.vm_seitig = 1;
    KNOTEN_SCHNITTGROESSEN last;
    last.kled = 2;
    last.staebe[3].N = N;
    last.staebe[3].V = V;
    d.lasten = {last};
    d.sum_last = 1;
    d.results_current = 0;
  }
  // The connection check of the arrangement as it is laid out, also where
  // it breaks a member's minimum spacings (which the check refuses): the
  // tests of a single rule keep the joint their hand values were worked for.
  int check_as_laid_out() {
    d.cal_Koordinaten_vm();
    return d.check_nachweise_prepared(0);
  }
  ~BoltedJoint() {
    d.input = saved;
    d.lasten.clear();
    d.vm_gruppe.positionen.clear();
    d.vm_gruppe.lastfaelle.clear();
    d.results_current = 0;
  }
  BoltedJoint(const BoltedJoint&) = delete;
  BoltedJoint& operator=(const BoltedJoint&) = delete;
};

// The active EN 1993 block with γM0 = 1.0 (the German annex's) for the span
// of a test.
struct SteelFactorOne {
  NAD_EC3_PARAM ec3{};
  NAD_EC3_PARAM* saved = Activ_NAD_EC3;
  SteelFactorOne() {
    NAD_EC3_Defaults(&ec3);
    ec3.ec3_1.gamma_m0 = 1.0;
    Activ_NAD_EC3 = &ec3;
  }
  ~SteelFactorOne() { Activ_NAD_EC3 = saved; }
  SteelFactorOne(const SteelFactorOne&) = delete;
  SteelFactorOne& operator=(const SteelFactorOne&) = delete;
};
