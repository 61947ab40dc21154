#pragma once

class QLineEdit;

namespace velto {

// A one-line field drawn on the card or sheet it stands in: no frame and no fill of its own. Its
// text and hint keep the colours of the theme in force, so a new look reaches them.
void makeBareLineEdit(QLineEdit *field);

} // namespace velto
