// SPDX-License-Identifier: GPL-3.0-or-later

#include "schirmblick.h"

#include "akkordbalken.h"

#include <QString>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace konzertina::wayland {

std::string hauptfensterVorn(const QImage& schirm) {
    std::string befund;
    const auto a = desktop::inhaltFinden(schirm, befund);
    if (!a) {
        return befund;
    }
    std::string fehler;
    for (const std::string& zeile : desktop::abweichungen(schirm, *a, {})) {
        fehler += "\n  " + zeile;
    }
    if (desktop::balkenObenAufDemSchirm(schirm, *a) != balkenStartOben) {
        fehler += "\n  the chord bar is not at its start";
    }
    return fehler;
}

std::string lesen(const std::filesystem::path& datei) {
    std::ifstream ein(datei);
    std::ostringstream text;
    text << ein.rdbuf();
    return text.str();
}

std::optional<std::string> schirmAbwarten(desktop::Prozess& programm, const std::filesystem::path& protokoll,
                                          desktop::Dauer frist, desktop::Dauer abstand,
                                          const std::function<std::filesystem::path()>& aufnehmen,
                                          const std::function<void(const std::filesystem::path&)>& wegraeumen,
                                          const std::function<std::string(const QImage&)>& pruefen) {
    const auto bis = std::chrono::steady_clock::now() + frist;
    std::string zuletzt = "no screenshot";
    std::filesystem::path foto;
    while (std::chrono::steady_clock::now() < bis) {
        if (const auto ende = programm.warten(desktop::Dauer{0})) {
            return "the program " + ende->beschreibung() + "; it said:\n" + lesen(protokoll);
        }
        if (!foto.empty()) {
            wegraeumen(foto);
        }
        foto = aufnehmen();
        const QImage schirm(QString::fromStdString(foto.string()));
        zuletzt = schirm.isNull() ? "unreadable screenshot " + foto.string() : pruefen(schirm);
        if (zuletzt.empty()) {
            wegraeumen(foto);
            return std::nullopt;
        }
        std::this_thread::sleep_for(abstand);
    }
    return "the screen did not show it within " + std::to_string(frist.count()) +
           " ms; last seen: " + zuletzt + " (" + foto.string() + ')';
}

} // namespace konzertina::wayland
