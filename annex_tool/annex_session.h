// The annex that the editor tool shows: one annex of the list, opened by its
// name, or a new annex copied from one; its values, edited in place by the
// parameter pages, whether they differ from its file, and the ways to keep
// them (save), to drop the annex (delete) and to print it (report).
//
// Design notes.
// 1. States: closed -> open (open) -> new (copy_as) -> user (save);
//    user -> closed (remove). A shipped annex ("EC-Standardparameter",
//    "Deutschland") is read-only: it cannot be saved or deleted, and its
//    pages show their values inactive.
// 2. Files are written only through the annex store's user files
//    (Store_NAD_File, Remove_NAD_User_File): whole or not at all, in the
//    user's folder. The shipped files are only read.
// 3. A user annex is found by its name in a list read afresh before every
//    save or delete: another copy of the tool may have moved its number.
// 4. Other programs (a second copy of the tool, the program) change the same
//    files at the same time. Every look at the files that a change depends
//    on, and the change itself, happen under the store's lock of the user
//    files (NAD_User_Files_Lock); a new annex never takes a number that a
//    file has (exclusive create); a save or delete first compares the file
//    with the bytes this session read: when another program changed it
//    meanwhile, nothing is written and the reason names the values it
//    changed (changed_elsewhere()), until the caller confirms; when another
//    program deleted it, a save says so and writes nothing, and the annex
//    shown becomes a new one that the next save creates again.
// 5. Texts (names, reasons) are code page 437.
#pragma once

#include <string>
#include <vector>

#include "nad_record.h"

enum class AnnexOrigin { None, Shipped, User, New };

class AnnexSession {
 public:
  AnnexSession();

  // Opens the annex of that name from the list (read afresh). False, with
  // the reason in *why (may be null) and the session unchanged, when the list
  // has no such name or its file cannot be read.
  bool open(const std::string& name, std::string* why = nullptr);
  // Makes the annex shown a new annex of the name: its values, its kind (the
  // flag) and its national mode stay, nothing is written yet. False with the
  // reason when the name cannot be taken (name_problem).
  bool copy_as(const std::string& name, std::string* why);
  // Writes a user or new annex into its user file (a new one behind the last
  // of the list), whole or not at all. False with the reason (the system's
  // error) when it could not be written; the file is then as it was. False
  // as well, writing nothing, when another program changed the file since
  // this session read it (changed_elsewhere(), the reason names what
  // changed; with overwrite the values shown replace that file as it is now,
  // unless it changed again) or deleted it (the annex shown is new then).
  bool save(std::string* why, bool overwrite = false);
  // Deletes the user annex shown (the files behind it move down a number);
  // the session is closed afterwards. False with the reason otherwise; as
  // save, when another program changed the file meanwhile (despite_changes
  // deletes it as it is now).
  bool remove(std::string* why, bool despite_changes = false);
  // The last save or remove wrote nothing because another program had
  // changed the annex's file.
  bool changed_elsewhere() const { return changed_elsewhere_; }
  // Nothing is open afterwards (the values shown are dropped).
  void close();
  // Takes the values changed since the last call as the annex file keeps
  // them and refuses those outside their limits (annex_limits.h): a rounded
  // value and a refused one (which gets its former value back) each add one
  // line to *refusals. Returns how many were refused.
  int refuse_values(std::vector<std::string>* refusals);
  // Writes the print-list reports of the annex shown (EN 1990, EN 1992,
  // EN 1993, EN 1995, EN 1996, EN 1999) into the file, whole or not at all.
  bool write_report(const std::string& path, std::string* why);

  AnnexOrigin origin() const { return origin_; }
  bool is_open() const { return origin_ != AnnexOrigin::None; }
  bool editable() const { return origin_ == AnnexOrigin::User || origin_ == AnnexOrigin::New; }
  // The values differ from the annex's file (a new annex: always).
  bool changed() const;
  const std::string& name() const { return name_; }
  // The annex a new one was copied from.
  const std::string& source_name() const { return source_; }
  int kind() const { return kind_; }
  int* kind_pointer() { return &kind_; }
  // The user file number (0 shipped or new).
  int file_number() const { return file_number_; }
  NAD_RECORD* record() { return &record_; }

  // Why the name cannot name a new annex (empty when it can): empty, longer
  // than an annex file keeps, characters the file cannot hold, or the name
  // of a listed annex (letter case aside).
  static std::string name_problem(const std::string& name);
  // The annex file's text of a record.
  static std::string text_form(const NAD_RECORD& record);

 private:
  AnnexOrigin origin_ = AnnexOrigin::None;
  std::string name_, source_;
  int kind_ = 0;
  int file_number_ = 0;
  std::string saved_text_;
  NAD_RECORD record_;
  NAD_RECORD accepted_;
  // A user annex: its file's bytes as this session read or wrote them last,
  // and the record loaded from them (what another program's change is
  // compared with).
  std::string file_bytes_;
  NAD_RECORD file_record_;
  // The file's bytes when a save or remove found them changed: what the
  // caller confirmed to replace or delete.
  std::string seen_bytes_;
  bool changed_elsewhere_ = false;

  // Whether the user file n still holds what this session read; when not,
  // the reason names the changes. Called under the lock of the user files.
  bool file_unchanged(int n, bool confirmed, std::string* why);
};
