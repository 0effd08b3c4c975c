#pragma once
// The language the programs speak to people, chosen once per run, and the catalogues that
// carry it. English texts are the ones in the code; a Japanese run loads "vrnl_ja.qm" (every
// text of vrnltool, vrnledit and vrnl) and Qt's own catalogue for its standard buttons and
// dialogs. Needs only Qt's core, so vrnl translates without starting the GUI layer.

#include <QString>
#include <QStringList>

namespace vrn {

enum class UiLanguage { English, Japanese };

// The language for these settings: `vrnLang` ("en" or "ja", the VRN_LANG override for one
// run) when it names one, else the locale for messages, taken as the C library does (LC_ALL,
// then LC_MESSAGES, then LANG; the first that is set counts). A locale beginning "ja" is
// Japanese, anything else English.
UiLanguage ChooseLanguage(const char* vrnLang, const char* lcAll, const char* lcMessages, const char* lang);
// The same from this process's environment.
UiLanguage LanguageFromEnvironment();

// The language this run shows: the one InstallTranslations put in force, English before.
UiLanguage CurrentLanguage();
inline bool IsJapaneseUi() { return CurrentLanguage() == UiLanguage::Japanese; }
// The platform's identifier of the user's default language: 1041 Japanese, 1033 English.
int UserDefaultLanguageId();

// Where "vrnl_ja.qm" is looked for, in this order: the build tree's translations folder (for
// programs run from their build folder), the data folder of the installation the program
// belongs to, and the data folder of the prefix it was built for.
QStringList CatalogueFolders();

// Loads the catalogues of `language` from the first of `folders` that has them, installs them
// into the running QCoreApplication and makes `language` the current one. English installs
// nothing. A Japanese catalogue that cannot be found leaves the run in English (and returns
// English) rather than showing a mix. Installing again replaces what an earlier call put in.
UiLanguage InstallTranslations(UiLanguage language, const QStringList& folders = CatalogueFolders());
// The language of the environment, installed: the one call each program makes at start.
inline UiLanguage InstallTranslations() { return InstallTranslations(LanguageFromEnvironment()); }

}  // namespace vrn
