// The annex parameter editor pages in the sheet viewer: each opens a sheet
// over a copy of the active annex's block, editable or read-only, and says
// afterwards whether the copy changed (its text form).
#pragma once

#include <functional>
#include <string>
#include <vector>

struct AnnexPage {
  const char* name;
  const char* title;
  std::function<int()> run;
};

const std::vector<AnnexPage>& annex_pages();
