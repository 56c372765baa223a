#include "name_field.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTimer>

#include "message_box.h"
#include "stored_names.h"

namespace {

// A typed name as the message quotes it: its beginning when it is long.
QString quoted(const QString& name) {
  constexpr int kShown = 40;
  return QStringLiteral("„%1“").arg(name.size() > kShown ? name.left(kShown) + QStringLiteral("…") : name);
}

// The text a guarded field held when its edit began, kept as a property.
constexpr char kAccepted[] = "zq_accepted_name";

}  // namespace

QString Name_Refusal_Message(const QString& typed, const QString& kept) {
  const QString why = Stored_Name_Refusal(typed);
  if (why.isEmpty()) return {};
  return QStringLiteral("Der Name %1 wird nicht übernommen. %2\nEs bleibt der Name %3.")
      .arg(typed.isEmpty() ? QStringLiteral("„“") : quoted(typed), why, quoted(kept));
}

void Show_Name_Refusal_Later(const QString& text) {
  QTimer::singleShot(0, qApp,
                     [text] { platform::message_box(platform::BoxIcon::Warning, QStringLiteral("Hinweis"), text); });
}

void Guard_Name_Field(QLineEdit* field) {
  if (!field) return;
  field->setProperty(kAccepted, field->text());
  // A text put in by the program (from the record) is the accepted one.
  QObject::connect(field, &QLineEdit::textChanged, field, [field](const QString& text) {
    if (!field->isModified()) field->setProperty(kAccepted, text);
  });
  QObject::connect(field, &QLineEdit::editingFinished, field, [field] {
    const QString accepted = field->property(kAccepted).toString();
    const QString typed = field->text();
    const QString refusal = typed == accepted ? QString() : Name_Refusal_Message(typed, accepted);
    if (refusal.isEmpty()) {
      field->setProperty(kAccepted, typed);
      return;
    }
    field->setText(accepted);
    Show_Name_Refusal_Later(refusal);
  });
}
