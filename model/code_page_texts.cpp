// Names of the load-duration classes (KLED) by index.
#include "bramid_2_data.h"

namespace {

// Index and name, in the order in which a name is looked up.
struct KledName {
  int index;
  const char16_t* name;
};

// clang-format off
constexpr KledName kKledNames[] = {
    {0, u"ständig"},        {1, u"lang"},     {2, u"mittel"},        {3, u"kurz"},
    {4, u"sehr kurz"},      {5, u"kurz/sehr kurz"}, {5, u"--------------"}, {6, u"außergewöhnlich"},
    {7, u"Erdbeben"},       {8, u"frei"},
};
// clang-format on

QString text(const char16_t* s) { return QString::fromUtf16(s); }

}  // namespace

QString BRAMID_2_DATA::kled_name(int index, int flag) const {
  switch (index) {
    case 0:
      return text(u"ständig");
    case 1:
      return text(u"lang");
    case 2:
      return text(u"mittel");
    case 3:
      return text(u"kurz");
    case 4:
      return text(u"sehr kurz");
    case 5:
      return flag ? text(u"kurz/sehr kurz") : text(u"--------------");
    case 6:
      return text(u"außergewöhnlich");
    case 7:
      return text(u"Erdbeben");
    case 8:
      return text(u"frei");
    default:
      return {};
  }
}

int BRAMID_2_DATA::kled_index(const QString& name) const {
  for (const KledName& k : kKledNames)
    if (name.compare(text(k.name), Qt::CaseInsensitive) == 0) return k.index;
  return 0;
}
