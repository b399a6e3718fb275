// SPDX-License-Identifier: GPL-3.0-or-later
// The game in the player's language: the game's own translations (built
// from translations/*.ts into the program's resources) and Qt's own for
// its standard buttons, chosen from the desktop's languages.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <string>

#include "base/PlayerText.h"

namespace zonkball {

// The languages the game is translated into, besides its own English.
QStringList translatedLanguages();

class Translations {
public:
    // Installs the translation of the first language of `languages` (as
    // QLocale::uiLanguages names them: "de-DE", "fr", "en-GB") that is
    // English or has one. English, or none found, installs nothing: the
    // designed texts show as they are. Installing again replaces it.
    // Returns the language installed ("de"), or an empty text.
    QString install(const QStringList& languages);
    // The desktop's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
    QString installForSystem();
    ~Translations();

private:
    void remove();
    std::unique_ptr<QTranslator> game_, qt_;
};

// A text of the core (PLAYER_TEXT), in the player's language.
QString playerText(const char* context, const char* text);
QString playerText(const char* context, const std::string& text);

}  // namespace zonkball
