#pragma once

namespace widgets
{

// The one style of the whole application, set after the QApplication by the
// client, the screen review and the test programs alike: the platform's
// style with the menu bar's overflow arrow drawn by hand (no image plugins
// load when the main window shows) and value labels drawn as sunken boxes,
// in the style's own palette.
// It also loads Qt's own Korean texts (installQtTranslations).
void applyShellStyle();

// Qt's Korean translations, so that the standard dialogs (message boxes,
// file and print dialogs, the edits' context menus) speak the clerk's
// language; loaded once. False when the translation files are missing.
bool installQtTranslations();

} // namespace widgets
