/*
 * Runs the temporary backup of a position through writing, comparing, restoring and removing,
 * inside a scratch folder. The writer callback puts out `data` and the reader collects into
 * `restored`, so a test makes the program's state differ from its backup by changing `data` after
 * the write. An answer to the restore question has to be queued before the call that asks it; the
 * recorded platform calls then show whether it was asked. File names and the on/off switch are
 * kept outside the fixture and shared by the tests, so SetUp sets them anew each time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "backup.h"
#include "codepage.h"
#include "platform.h"
#include "test_support.h"

namespace {

// The "data" of the position: one text that the writer writes and the reader
// reads back.
std::string data = "Stab 1\n";
std::string restored;
// Returned by the reader after it has collected the text; 1 plays a backup that cannot be read.
int reader_result = 0;

int write_data(FILE* f) { return std::fputs(data.c_str(), f) < 0 ? 1 : 0; }

int read_data(FILE* f) {
  restored.clear();
  // Held as int so that EOF stays distinct from a byte 0xFF.
  int c;
  while ((c = std::fgetc(f)) != EOF) restored.push_back(static_cast<char>(c));
  return reader_result;
}

class PositionBackup : public ::testing::Test {
 protected:
  void SetUp() override {
    // The switch outlives a test. TearDown sets it on again, because some tests leave it off.
    Position_Backup_On();
    data = "Stab 1\n";
    restored.clear();
    reader_result = 0;
    // The folder is passed with its trailing slash; the paths expected below are folder, "pos01"
    // and the extension joined together.
    Init_Position_Backup_Names(read_data, write_data, (dir.path() + "/").c_str(), "pos01", "pos01.inp", "");
    // Drops earlier records and queued answers, so that was_recorded speaks of this test alone.
    platform::clear_recorded();
    platform::clear_answers();
  }
  void TearDown() override { Position_Backup_On(); }
  bool exists(const std::string& name) const { return std::filesystem::exists(dir.file(name)); }
  zqtest::ScratchDir dir;
};

}  // namespace

TEST_F(PositionBackup, PathsAndFileComparison) {
  EXPECT_EQ(std::string(Backup_Path()), dir.file("pos01.bak"));
  EXPECT_EQ(std::string(Calc_Backup_Path()), dir.file("pos01.clcbak"));
  EXPECT_EQ(std::string(Compare_Path()), dir.file("pos01.cmp"));
  dir.write("e1", "");
  dir.write("e2", "");
  dir.write("a", "abc");
  dir.write("b", "abcd");
  dir.write("c", "abd");
  EXPECT_EQ(Files_Differ(dir.file("e1").c_str(), dir.file("e2").c_str()), 0);
  // "abc" is the start of "abcd", so only the length tells them apart; both orders are tried
  // because either file may end first.
  EXPECT_EQ(Files_Differ(dir.file("a").c_str(), dir.file("b").c_str()), 1);
  EXPECT_EQ(Files_Differ(dir.file("b").c_str(), dir.file("a").c_str()), 1);
  EXPECT_EQ(Files_Differ(dir.file("a").c_str(), dir.file("c").c_str()), 1);
  // A file that is missing counts as different, not as an error of its own.
  EXPECT_EQ(Files_Differ(dir.file("a").c_str(), dir.file("fehlt").c_str()), 1);
  EXPECT_EQ(Copy_File(dir.file("copy").c_str(), dir.file("b").c_str()), 0);
  EXPECT_EQ(Files_Differ(dir.file("copy").c_str(), dir.file("b").c_str()), 0);
  EXPECT_EQ(Copy_File(dir.file("x").c_str(), dir.file("fehlt").c_str()), 1);
}

TEST_F(PositionBackup, WriteCompareAndRemove) {
  EXPECT_EQ(Backup_Exists(), 0);
  EXPECT_EQ(Write_Backup(), 0);
  EXPECT_EQ(dir.read("pos01.bak"), "Stab 1\n");
  EXPECT_EQ(Data_Differs_From_Backup(), 0);
  data = "Stab 2\n";
  EXPECT_EQ(Data_Differs_From_Backup(), 1);
  EXPECT_EQ(Data_Differs_From_Save(), 1);  // no regular save yet
  // The backup still holds the text from before the change to "Stab 2".
  EXPECT_EQ(Read_Backup_With(read_data), 0);
  EXPECT_EQ(restored, "Stab 1\n");
  EXPECT_EQ(Write_Calc_Backup(), 0);
  EXPECT_EQ(Data_Differs_From_Calc_Backup(), 0);  // no calculation file named
  EXPECT_EQ(Write_Backup_To(dir.file("kein/ordner").c_str()), 1);
  // A backup that cannot be completed is reported, though the writer's own
  // writes went into the stream's buffer.
  EXPECT_EQ(Write_Backup_To("/dev/full"), 1);
  // /dev/full can be opened but refuses the data. The source must exist here, so this stands
  // before the removal.
  EXPECT_EQ(Copy_File("/dev/full", Backup_Path()), 1);
  EXPECT_EQ(Remove_All_Backups(), 0);
  EXPECT_FALSE(exists("pos01.bak"));
  EXPECT_FALSE(exists("pos01.clcbak"));
  EXPECT_FALSE(exists("pos01.cmp"));

  // Switched off, nothing is written, read or removed.
  Write_Backup();
  Position_Backup_Off();
  EXPECT_EQ(Write_Backup(), 1);
  EXPECT_EQ(Open_Backup(), nullptr);
  EXPECT_EQ(Read_Backup_With(read_data), 1);
  EXPECT_EQ(Data_Differs_From_Backup(), 1);
  // Unlike writing and reading, removing reports 0 when switched off, although the file stays.
  EXPECT_EQ(Remove_Backup(), 0);
  EXPECT_TRUE(exists("pos01.bak"));
}

TEST_F(PositionBackup, EqualBackupIsRemovedWithoutQuestion) {
  Write_Backup();
  // No answer is queued: data and backup are equal, so the question must not come up.
  EXPECT_EQ(Offer_Backup_Restore(), 0);
  EXPECT_FALSE(platform::was_recorded("Answer_is_Yes"));
  EXPECT_FALSE(exists("pos01.bak"));
  EXPECT_FALSE(exists("pos01.cmp"));
  EXPECT_EQ(Offer_Backup_Restore(), 0);  // no backup: nothing to offer
}

TEST_F(PositionBackup, RestoreTakesTheBackup) {
  Write_Backup();
  data = "Stab 2\n";
  platform::queue_answer(1);
  EXPECT_EQ(Offer_Backup_Restore(), 0);
  EXPECT_TRUE(platform::was_recorded("Answer_is_Yes"));
  EXPECT_TRUE(platform::was_recorded("Es existiert noch eine tempor\x84re Sicherung"));
  EXPECT_EQ(restored, "Stab 1\n");
  EXPECT_FALSE(exists("pos01.bak"));
}

TEST_F(PositionBackup, DeclinedBackupIsRemoved) {
  Write_Backup();
  data = "Stab 2\n";
  platform::queue_answer(0);
  EXPECT_EQ(Offer_Backup_Restore(), 0);
  // Still empty from SetUp, so the reader did not deliver the declined backup.
  EXPECT_EQ(restored, "");
  EXPECT_FALSE(exists("pos01.bak"));
}

TEST_F(PositionBackup, FailedRestoreKeepsTheBackup) {
  Write_Backup();
  data = "Stab 2\n";
  // The user accepts but the reader fails: the backup must survive with its contents, and only the
  // comparison file goes.
  reader_result = 1;
  platform::queue_answer(1);
  EXPECT_EQ(Offer_Backup_Restore(), 1);
  EXPECT_TRUE(platform::was_recorded("Datensatz der tempor\x84ren Sicherung nicht lesbar!"));
  EXPECT_TRUE(exists("pos01.bak"));
  EXPECT_EQ(dir.read("pos01.bak"), "Stab 1\n");
  EXPECT_FALSE(exists("pos01.cmp"));
}

TEST_F(PositionBackup, SwitchedOffAsksWithoutComparingAndKeepsFiles) {
  Write_Backup();  // equal to the data: would be removed silently when on
  Position_Backup_Off();
  // Declining deletes the backup when the switch is on; here the same answer leaves it in place.
  platform::queue_answer(0);
  EXPECT_EQ(Offer_Backup_Restore(), 0);
  EXPECT_TRUE(platform::was_recorded("Answer_is_Yes"));
  EXPECT_FALSE(exists("pos01.cmp"));
  EXPECT_TRUE(exists("pos01.bak"));
}
