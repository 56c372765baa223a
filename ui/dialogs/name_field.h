// Names that the input file keeps (stored_names.h), as the windows take them:
// a name typed into a cell or a field that the file cannot give back as typed
// is refused there with a message ("Hinweis", through the platform layer),
// and the name of before stays. Nothing is changed silently after a save.
#pragma once

#include <QString>

class QLineEdit;

// The message for a typed name that the input file cannot give back (its
// characters, its length, the empty name); empty when it can. `kept`: the
// name that stays.
QString Name_Refusal_Message(const QString& typed, const QString& kept);
// Shows the message once the current event is done (a modal box inside the
// end of an edit would take part in it).
void Show_Name_Refusal_Later(const QString& text);

// Guards a field of a name whose length the field limits: when its edit ends
// with a character that the file cannot keep, or empty (the file gives an
// empty name back as a blank), the field goes back to the text it held
// before the edit, with the message.
void Guard_Name_Field(QLineEdit* field);
