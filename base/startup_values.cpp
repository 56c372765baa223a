/*
 * Defines the start-up values shared across the program; they begin as zero, empty text or null
 * until assigned.
 */
#include "startup_values.h"

char component_id[kComponentIdSize] = {};
int file_id = 0;
QString program_dir;
QString program_data_dir;
char fonts_dir[kPathSize] = {};
QString position_title;
QString position_caption;
char inp_path[kPathSize] = {};
char oli_path[kPathSize] = {};
char png_path[kPathSize] = {};
char ini_path[kPathSize] = {};
MainWindowBramid_2* main_window = nullptr;
