#pragma once

class QLineEdit;

namespace widgets
{

// A field whose text is put there for the clerk (a name that fills itself):
// whichever way the clerk enters it, by Tab or by a click, its whole text
// stands selected, so that what is typed replaces it. A click places the
// caret as it goes, which undoes a selection made as the focus came: the
// text is selected again once that click is over.
void selectWholeOnEntry(QLineEdit *field);

} // namespace widgets
