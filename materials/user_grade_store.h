// The user grades of a material table (steel grades, aluminium alloys): a
// growable array of grades whose ids are their number (15 bits) with the
// table's user bit, and the index of the last hit, which the next search
// tries first. Release frees what a grade owns (its texts). For the tables
// of this folder; each keeps one store in its module state.
#pragma once

#include <cstring>

#include "olve.h"

template <typename Grade, int kUserBit, void (*Release)(Grade*)>
class User_Grade_Store {
 public:
  // The index of the user grade with the number of id, or -1.
  int find(int id) {
    const int wanted = (id & 0x7FFF) | kUserBit;
    if (last_hit_ >= 0 && last_hit_ < count_ && grades_[last_hit_].id == wanted) return last_hit_;
    for (int i = 0; i < count_; ++i)
      if (grades_[i].id == wanted) return last_hit_ = i;
    return -1;
  }

  // Puts the grade (its id the number with the user bit; the store owns its
  // texts from now on) in place of the grade of its number, or after the
  // last. Returns its id; 0 when the array cannot grow (the grade's texts
  // are released then).
  int put(Grade grade) {
    const int existing = find(grade.id);
    if (existing >= 0) {
      Release(&grades_[existing]);
      grades_[existing] = grade;
      return grade.id;
    }
    if (count_ == capacity_) {
      void* grown = Mem_Try_Realloc(grades_, (capacity_ + 10) * static_cast<int>(sizeof(Grade)), 0);
      if (!grown) {
        Release(&grade);
        return 0;
      }
      grades_ = static_cast<Grade*>(grown);
      capacity_ += 10;
    }
    grades_[count_++] = grade;
    return grade.id;
  }

  // Removes the grade with the number of id; 1 when there was one.
  int remove(int id) {
    const int i = find(id);
    if (i < 0) return 0;
    Release(&grades_[i]);
    std::memmove(&grades_[i], &grades_[i + 1], (count_ - i - 1) * sizeof(Grade));
    --count_;
    last_hit_ = 0;
    return 1;
  }

  void clear() {
    for (int i = 0; i < count_; ++i) Release(&grades_[i]);
    Mem_Free(&grades_);
    count_ = 0;
    capacity_ = 0;
    last_hit_ = 0;
  }

  int count() const { return count_; }
  // The grade at the index, or null outside 0 .. count - 1.
  const Grade* at(int index) const { return index >= 0 && index < count_ ? &grades_[index] : nullptr; }

 private:
  Grade* grades_ = nullptr;
  int count_ = 0;
  int capacity_ = 0;
  int last_hit_ = 0;
};
