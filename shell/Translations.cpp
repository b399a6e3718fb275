// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>

namespace zonkball {

namespace {

// Where the build puts the game's .qm files among the program's resources.
const QString GameTranslations = QStringLiteral(":/i18n");

}  // namespace

QStringList translatedLanguages() {
    QStringList languages;
    for (const QString& file : QDir(GameTranslations).entryList({QStringLiteral("zonkball_*.qm")}, QDir::Files, QDir::Name))
        languages << file.mid(9, file.size() - 9 - 3);
    return languages;
}

QString Translations::install(const QStringList& languages) {
    remove();
    for (const QString& wanted : languages) {
        // "de-DE" is tried as de_DE, then as de.
        QString name = wanted;
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        for (;;) {
            // The designed texts are English: a player who puts English
            // first gets them, whatever comes after it.
            if (name == QLatin1String("en") || name == QLatin1String("C") || name == QLatin1String("POSIX")) return {};
            auto game = std::make_unique<QTranslator>();
            const QString file = GameTranslations + QStringLiteral("/zonkball_") + name + QStringLiteral(".qm");
            if (QFile::exists(file) && game->load(file)) {
                game_ = std::move(game);
                QCoreApplication::installTranslator(game_.get());
                // Qt's own, for the standard buttons (Yes, No, OK), if installed.
                auto qt = std::make_unique<QTranslator>();
                if (qt->load(QStringLiteral("qtbase_") + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
                    qt_ = std::move(qt);
                    QCoreApplication::installTranslator(qt_.get());
                }
                return name;
            }
            const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
            if (cut <= 0) break;
            name.truncate(cut);
        }
    }
    return {};
}

QString Translations::installForSystem() { return install(QLocale::system().uiLanguages()); }

void Translations::remove() {
    if (qt_) QCoreApplication::removeTranslator(qt_.get());
    if (game_) QCoreApplication::removeTranslator(game_.get());
    qt_.reset();
    game_.reset();
}

Translations::~Translations() { remove(); }

QString playerText(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

QString playerText(const char* context, const std::string& text) { return playerText(context, text.c_str()); }

}  // namespace zonkball
