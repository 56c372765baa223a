#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "check_fasteners.h"

// The designs of one group already made in the check, by the bits of the
// angles and k_mod they were made for. The design of a group for one load is
// a function of these three alone (Design_Fastener_Load), and the
// combinations of a table often repeat the directions of their forces (a
// combination scaled, the same loads in another load-duration class): the
// same design is asked for again, often many combinations later. The table
// keeps every design made (open addressing, each key on the first free place
// from its own), and doubles whenever it is half full, up to most_places;
// beyond that the designs already kept stay and new ones are not kept. Where
// fewer than one design in ten is found again among the first ones asked for
// (the trial), the table is left aside for the rest of the check.
class DesignMemo {
 public:
  // Powers of two: 64 kB to begin with, at most 16 MB for one group (about
  // 130,000 designs).
  static constexpr size_t kFirstPlaces = 1024;
  static constexpr size_t kMostPlaces = size_t{1} << 18;
  // most_places: the largest table (a power of two, at least kFirstPlaces).
  explicit DesignMemo(size_t most_places = kMostPlaces) : most_places_(most_places) {}
  bool on() const { return on_; }
  // The place of the key: the design kept there when it is the key's
  // (found), else the free place that keep fills.
  struct LOOKUP {
    size_t place;
    uint16_t mark;
    bool found;
  };
  LOOKUP find(double alpha_1, double alpha_2, double k_mod) {
    if (places_ == nullptr) make_table(kFirstPlaces);
    const KEY key = key_of(alpha_1, alpha_2, k_mod);
    const HASH h = hash_of(key);
    ++asked_;
    // The table is never more than half full: a free place ends the search.
    // A place whose mark differs holds another key: its line is not read.
    size_t i = h.start >> shift_;
    bool found = false;
    for (; marks_[i] != 0; i = (i + 1) & (size_ - 1)) {
      if (marks_[i] != h.mark) continue;
      const KEY& k = places_[i].key;
      if (k.a1 == key.a1 && k.a2 == key.a2 && k.k == key.k) {
        found = true;
        break;
      }
    }
    if (found) ++found_;
    if (asked_ == kTrial && found_ * 10 < asked_) on_ = false;
    return {i, h.mark, found};
  }
  // The design kept on the place of a key that find found.
  const VM_LOAD_DESIGN& read(const LOOKUP& l) const { return places_[l.place].design; }
  // Keeps the design of a key that find did not find, on the place it gave.
  void keep(const LOOKUP& l, double alpha_1, double alpha_2, double k_mod, const VM_LOAD_DESIGN& design) {
    size_t place = l.place;
    if (2 * (kept_ + 1) > size_) {
      if (size_ >= most_places_) return;
      make_table(2 * size_);
      place = free_place(hash_of(key_of(alpha_1, alpha_2, k_mod)).start);
    }
    PLACE& p = places_[place];
    p.key = key_of(alpha_1, alpha_2, k_mod);
    p.design = design;
    marks_[place] = l.mark;
    ++kept_;
  }

 private:
  // The trial: the first asks of a check, a few combinations of a large
  // group (where hardly any of their designs repeat, few later ones do).
  static constexpr long kTrial = 8192;
  struct KEY {
    uint64_t a1, a2, k;
  };
  // The key and what is read, in one cache line: a look-up that finds its
  // key reads one line besides the marks.
  struct alignas(64) PLACE {
    KEY key{};
    VM_LOAD_DESIGN design;
  };
  static_assert(sizeof(PLACE) == 64);
  static KEY key_of(double a1, double a2, double k) {
    return {std::bit_cast<uint64_t>(a1), std::bit_cast<uint64_t>(a2), std::bit_cast<uint64_t>(k)};
  }
  // The key's hash: its first place is taken from the top bits (as many as
  // the table's size needs), its mark from other bits (never 0).
  struct HASH {
    uint64_t start;
    uint16_t mark;
  };
  static HASH hash_of(const KEY& key) {
    uint64_t h = key.a1 * 0x9E3779B97F4A7C15ull ^ key.a2 * 0xC2B2AE3D27D4EB4Full ^ key.k * 0x165667B19E3779F9ull;
    h ^= h >> 29;
    const uint64_t m = h * 0xBF58476D1CE4E5B9ull;
    return {m, static_cast<uint16_t>(m >> 16 | 1)};
  }
  size_t free_place(uint64_t start) const {
    size_t i = start >> shift_;
    while (marks_[i] != 0) i = (i + 1) & (size_ - 1);
    return i;
  }
  // A table of the given size, with the designs kept so far moved in.
  void make_table(size_t size) {
    std::unique_ptr<PLACE[]> old_places = std::move(places_);
    std::unique_ptr<uint16_t[]> old_marks = std::move(marks_);
    const size_t old_size = size_;
    places_ = std::make_unique<PLACE[]>(size);
    marks_ = std::make_unique<uint16_t[]>(size);
    size_ = size;
    shift_ = 64 - std::countr_zero(size);
    for (size_t i = 0; i < old_size; ++i) {
      if (old_marks[i] == 0) continue;
      const size_t place = free_place(hash_of(old_places[i].key).start);
      places_[place] = old_places[i];
      marks_[place] = old_marks[i];
    }
  }
  size_t most_places_;
  std::unique_ptr<PLACE[]> places_;
  // The mark of the key each place holds, 0 where it holds none: read before
  // the place.
  std::unique_ptr<uint16_t[]> marks_;
  size_t size_ = 0, kept_ = 0;
  int shift_ = 64;
  long asked_ = 0, found_ = 0;
  bool on_ = true;
};
