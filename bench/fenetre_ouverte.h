#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <variant>

#include <QSettings>
#include <QTest>

#include "app/ouvrir_partie.h"
#include "ui/fenetre_principale.h"

// The main window on the base of `dossier`, shown, whose quit ends nothing;
// a measurement cannot go on without it.
inline std::unique_ptr<vorel::fenetre_principale> ouvrir_fenetre(const std::filesystem::path& dossier) {
    // The windows' places in the measured folder, never the user's.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString((dossier / "reglages").string()));
    auto ouverte = vorel::ouvrir_partie(dossier, [] {});
    if (std::holds_alternative<vorel::message>(ouverte)) {
        std::fputs("start-up failed\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    auto fenetre = std::move(std::get<std::unique_ptr<vorel::fenetre_principale>>(ouverte));
    fenetre->show();
    if (!QTest::qWaitForWindowExposed(fenetre.get())) {
        std::fputs("window not shown\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    return fenetre;
}
