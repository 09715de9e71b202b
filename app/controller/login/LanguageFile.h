#pragma once

#include <QString>

namespace vexa::app {

// Reads a language file at once, for texts needed before a session has loaded its own: the refused
// class link's alert and the login page's panel.
struct LanguageFile {
    // Fills the shared text table from "assets/lan_<language>.xml", falling back to the default
    // class language; false when neither could be read.
    static bool load(const QString& language);
    // Whether a session (or an earlier call) has filled the table already.
    static bool loaded();
    // The login page's language before any class has named one: the system's, as far as a language
    // file exists for it.
    static QString systemLanguage();
    // One text of "assets/lan_<language>.xml" (the default class language's when that file or the
    // text is missing), read without filling the shared table.
    static QString textOf(const QString& language, int id);
};

} // namespace vexa::app
