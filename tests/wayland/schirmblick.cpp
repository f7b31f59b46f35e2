// SPDX-License-Identifier: GPL-3.0-or-later

#include "schirmblick.h"

#include "akkordbalken.h"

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

std::set<int> leuchtend(TTon ton, Oktave oktave) {
    std::set<int> liste;
    for (int i = anzahlSpaltenMarker; i < anzahlMarker; ++i) {
        if (marker(i).ton == ton) {
            liste.insert(i);
        }
    }
    liste.insert(*spaltenMarkerIndex(ton, oktave));
    return liste;
}

std::function<std::string(const QImage&)> zeigt(const desktop::Abbildung& a, std::set<int> an, int balken) {
    return [a, an = std::move(an), balken](const QImage& schirm) {
        std::string fehler;
        for (const std::string& zeile : desktop::abweichungen(schirm, a, an)) {
            fehler += "\n  " + zeile;
        }
        const auto gesehen = desktop::balkenObenAufDemSchirm(schirm, a);
        if (gesehen != balken) {
            fehler += "\n  the bar is at " + (gesehen ? std::to_string(*gesehen) : std::string("no place")) +
                      ", expected " + std::to_string(balken);
        }
        return fehler;
    };
}

} // namespace konzertina::wayland
