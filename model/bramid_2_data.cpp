#include "bramid_2_data.h"

BRAMID_2_DATA::BRAMID_2_DATA() = default;
BRAMID_2_DATA::~BRAMID_2_DATA() = default;

BRAMID_2_DATA bramid_2_data;
