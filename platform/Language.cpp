/*
 * Chooses the interface language from the environment and installs Qt translators for it. Three
 * globals are shared: g_current and two guarded pointers to the installed translators.
 * InstallTranslations first removes and deletes any earlier translators and falls back to English.
 * It only reports Japanese after the program's own catalogue has loaded; Qt's catalogue is
 * optional. Loaded translators are parented to the QCoreApplication instance, so installation
 * expects one to exist.
 */
#include "platform/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <cstdlib>
#include <cstring>
#include <memory>

#ifndef VRN_TRANSLATIONS_DIR
#define VRN_TRANSLATIONS_DIR "/usr/local/share/vrnl/translations"
#endif
#ifndef VRN_TRANSLATIONS_FROM_PROGRAM
#define VRN_TRANSLATIONS_FROM_PROGRAM "../share/vrnl/translations"
#endif

namespace vrn {
namespace {

constexpr char kCatalogue[] = "vrnl_ja.qm";

UiLanguage g_current = UiLanguage::English;
// Installed translators belong to the application object, so that none outlives it; the
// guarded pointers let a later call take them out again.
QPointer<QTranslator> g_ours;
QPointer<QTranslator> g_qts;

bool isSet(const char* value) { return value && *value; }

// The translator is removed from the application before it is deleted, so the application never
// keeps a deleted one. The pointer is cleared in both cases; QPointer has already turned null if
// the application deleted the translator itself.
void removeInstalled()
{
    for (QPointer<QTranslator>* translator : {&g_ours, &g_qts}) {
        if (*translator) {
            QCoreApplication::removeTranslator(*translator);
            delete translator->data();
        }
        *translator = nullptr;
    }
}

// A translator of `file` from the first of `folders` that has it, owned by the application;
// null when none has it.
QTranslator* load(const QString& file, const QStringList& folders)
{
    // If no folder has the file, the unique_ptr frees the translator. On success, ownership passes
    // to the application object.
    auto translator = std::make_unique<QTranslator>();
    for (const QString& folder : folders) {
        if (translator->load(file, folder)) {
            translator->setParent(QCoreApplication::instance());
            return translator.release();
        }
    }
    return nullptr;
}

}  // namespace

UiLanguage ChooseLanguage(const char* vrnLang, const char* lcAll, const char* lcMessages, const char* lang)
{
    if (isSet(vrnLang)) {
        // Only exact values count: VRN_LANG "ja_JP" is not recognised and falls through to the
        // locale variables.
        if (std::strcmp(vrnLang, "ja") == 0)
            return UiLanguage::Japanese;
        if (std::strcmp(vrnLang, "en") == 0)
            return UiLanguage::English;
    }
    // The first variable that is set decides even when it is not Japanese. With LC_ALL "C" and
    // LANG "ja_JP", the result is English.
    for (const char* locale : {lcAll, lcMessages, lang}) {
        if (isSet(locale))
            return std::strncmp(locale, "ja", 2) == 0 ? UiLanguage::Japanese : UiLanguage::English;
    }
    return UiLanguage::English;
}

UiLanguage LanguageFromEnvironment()
{
    return ChooseLanguage(std::getenv("VRN_LANG"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                          std::getenv("LANG"));
}

UiLanguage CurrentLanguage() { return g_current; }

int UserDefaultLanguageId() { return g_current == UiLanguage::Japanese ? 1041 : 1033; }

QStringList CatalogueFolders()
{
    QStringList folders;
    // Without an application object, there is no program folder to resolve, so only the built-in
    // prefix is searched.
    if (QCoreApplication::instance()) {
        const QDir programFolder(QCoreApplication::applicationDirPath());
        folders << QDir::cleanPath(programFolder.filePath(QStringLiteral("../translations")))
                << QDir::cleanPath(programFolder.filePath(QStringLiteral(VRN_TRANSLATIONS_FROM_PROGRAM)));
    }
    folders << QStringLiteral(VRN_TRANSLATIONS_DIR);
    return folders;
}

UiLanguage InstallTranslations(UiLanguage language, const QStringList& folders)
{
    removeInstalled();
    // Resetting before any load means every early return leaves the run in English.
    g_current = UiLanguage::English;
    if (language != UiLanguage::Japanese)
        return g_current;
    g_ours = load(QString::fromLatin1(kCatalogue), folders);
    if (!g_ours)
        return g_current;
    QCoreApplication::installTranslator(g_ours);
    // Qt's standard buttons and dialogs; without it they stay English inside Japanese windows.
    g_qts = load(QStringLiteral("qtbase_ja.qm"), {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    // A missing Qt catalogue leaves Qt's own texts in English but does not change the result.
    if (g_qts)
        QCoreApplication::installTranslator(g_qts);
    g_current = UiLanguage::Japanese;
    return g_current;
}

}  // namespace vrn
