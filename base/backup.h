// Temporary backup of a position's data while it is edited, so that after an
// irregular end the user can take the backup instead of the older regular
// save. The module knows nothing of the data: the program hands it a writer
// and a reader, each working on an open stream and returning 0 on success.
// Results: 0 for success, 1 for failure, unless stated otherwise.
#pragma once

#include <cstdio>

extern "C" {

typedef int (*BACKUP_IO)(FILE* stream);
typedef int (*BACKUP_FILE_READER)(FILE* stream, const char* path);

void Init_Position_Backup(BACKUP_IO reader, BACKUP_IO writer, const char* folder, const char* base_name,
                          const char* save_path, const char* calc_path);
void Init_Position_Backup_Names(BACKUP_IO reader, BACKUP_IO writer, const char* folder, const char* base_name,
                                const char* save_name, const char* calc_name);
// Switches the module off: writing, reading, comparing and removing do nothing.
void Position_Backup_Off(void);
void Position_Backup_On(void);

int Backup_Exists(void);  // 1 when the backup file exists
int Write_Backup_To(const char* path);
int Write_Backup(void);
int Write_Calc_Backup(void);
FILE* Open_Backup(void);
int Read_File_With(BACKUP_FILE_READER reader, const char* path);
int Read_Backup_With(BACKUP_IO reader);
int Read_Calc_Backup_With(BACKUP_IO reader);
int Files_Differ(const char* path_a, const char* path_b);
int Data_Differs_From(const char* path);
int Data_Differs_From_Backup(void);
int Data_Differs_From_Save(void);
int Data_Differs_From_Calc_Backup(void);
int Remove_Backup(void);
int Remove_Calc_Backup(void);
int Remove_All_Backups(void);
// Asks whether the backup left by an irregular end is to be loaded; 0, or 1
// after a failed restore (the backup is then kept).
int Offer_Backup_Restore(void);
int File_Exists(const char* path);  // 1 when the file exists
int Copy_File(const char* target, const char* source);
int Copy_Base_File_Text(const char* target_name, const char* source_name);

// The paths formed by the last initialisation.
const char* Backup_Path(void);
const char* Calc_Backup_Path(void);
const char* Compare_Path(void);
}
