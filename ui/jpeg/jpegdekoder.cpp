// SPDX-License-Identifier: GPL-3.0-or-later

#include "jpegdekoder.h"

#include <cstddef>
#include <memory>
#include <turbojpeg.h>
#include <type_traits>
#include <utility>

namespace konzertina {

namespace {

struct Kodierung {
    bool progressiv = false;
    std::string fehler; // empty when a frame header was found
};

// Start-of-frame markers: C0 to CF less DHT (C4), JPG (C8) and DAC (CC), which share the range.
constexpr bool istBildkopf(std::uint8_t code) {
    return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

// Progressive DCT, on its own or in a hierarchical or arithmetic-coded file.
constexpr bool istProgressiverBildkopf(std::uint8_t code) {
    return code == 0xC2 || code == 0xC6 || code == 0xCA || code == 0xCE;
}

// Markers that stand alone, without a length: TEM and the restart markers.
constexpr bool ohneLaenge(std::uint8_t code) {
    return code == 0x01 || (code >= 0xD0 && code <= 0xD7);
}

// libjpeg-turbo 2.1 reports sampling and colour space but not whether a file is progressive, so we walk
// the segments in front of the frame header ourselves. Every step moves forward, so the loop ends.
Kodierung kodierungLesen(std::span<const std::uint8_t> d) {
    if (d.size() < 2 || d[0] != 0xFF || d[1] != 0xD8) {
        return {false, "keine JPEG-Daten: die Anfangsmarke fehlt"};
    }
    const Kodierung abgeschnitten{false, "JPEG-Daten abgeschnitten vor dem Bildkopf"};
    std::size_t pos = 2;
    while (true) {
        if (pos >= d.size()) {
            return abgeschnitten;
        }
        if (d[pos] != 0xFF) {
            return {false, "JPEG-Daten beschädigt: Marke erwartet bei Byte " + std::to_string(pos)};
        }
        while (pos < d.size() && d[pos] == 0xFF) {
            ++pos; // fill bytes
        }
        if (pos >= d.size()) {
            return abgeschnitten;
        }
        const std::uint8_t code = d[pos++];
        if (istBildkopf(code)) {
            return {istProgressiverBildkopf(code), {}};
        }
        if (code == 0xDA || code == 0xD9) {
            return {false, "JPEG-Daten ohne Bildkopf vor den Bilddaten"};
        }
        if (code == 0x00 || code == 0xD8) {
            return {false, "JPEG-Daten beschädigt: unerwartete Marke bei Byte " + std::to_string(pos - 1)};
        }
        if (ohneLaenge(code)) {
            continue;
        }
        if (d.size() - pos < 2) {
            return abgeschnitten;
        }
        const std::size_t laenge = (std::size_t{d[pos]} << 8) | d[pos + 1];
        if (laenge < 2) {
            return {false, "JPEG-Daten beschädigt: Segmentlänge " + std::to_string(laenge)};
        }
        pos += laenge; // may pass the end; the next round reports that
    }
}

// Factors larger than one add no detail, so the search stops at full size.
tjscalingfactor kleinsterFaktor(Groesse voll, Groesse mindestens) {
    int anzahl = 0;
    const tjscalingfactor* faktoren = tjGetScalingFactors(&anzahl);
    tjscalingfactor bester{1, 1};
    long long besteFlaeche = static_cast<long long>(voll.breite) * voll.hoehe;
    for (int i = 0; faktoren != nullptr && i < anzahl; ++i) {
        const tjscalingfactor f = faktoren[i];
        if (f.num > f.denom) {
            continue;
        }
        const int b = TJSCALED(voll.breite, f);
        const int h = TJSCALED(voll.hoehe, f);
        const long long flaeche = static_cast<long long>(b) * h;
        if (b >= mindestens.breite && h >= mindestens.hoehe && flaeche < besteFlaeche) {
            bester = f;
            besteFlaeche = flaeche;
        }
    }
    return bester;
}

struct TjFreigabe {
    void operator()(void* h) const { tjDestroy(h); }
};
using TjHandle = std::unique_ptr<std::remove_pointer_t<tjhandle>, TjFreigabe>;

JpegErgebnis fehlschlag(std::string text, bool progressiv = false) {
    JpegErgebnis e;
    e.fehler = std::move(text);
    e.progressiv = progressiv;
    return e;
}

std::string groesseText(Groesse g) {
    return std::to_string(g.breite) + " x " + std::to_string(g.hoehe);
}

} // namespace

JpegErgebnis jpegDekodierenIn(std::span<const std::uint8_t> daten, Groesse erwartet,
                              std::optional<Groesse> mindestens, const PufferAnlegen& anlegen) {
    if (daten.empty()) {
        return fehlschlag("keine JPEG-Daten: der Puffer ist leer");
    }
    const Kodierung kodierung = kodierungLesen(daten);
    if (!kodierung.fehler.empty()) {
        return fehlschlag(kodierung.fehler);
    }
    const bool progressiv = kodierung.progressiv;

    const TjHandle tj{tjInitDecompress()};
    if (!tj) {
        return fehlschlag(std::string("TurboJPEG startet nicht: ") + tjGetErrorStr2(nullptr), progressiv);
    }
    const auto groesse = static_cast<unsigned long>(daten.size());
    int breite = 0;
    int hoehe = 0;
    int unterabtastung = 0;
    int farbraum = 0;
    if (tjDecompressHeader3(tj.get(), daten.data(), groesse, &breite, &hoehe, &unterabtastung, &farbraum) !=
        0) {
        return fehlschlag(std::string("JPEG-Kopf unlesbar: ") + tjGetErrorStr2(tj.get()), progressiv);
    }
    const Groesse gefunden{breite, hoehe};
    if (gefunden != erwartet) {
        return fehlschlag("falsche Bildgröße: " + groesseText(gefunden) + " statt " + groesseText(erwartet),
                          progressiv);
    }

    const tjscalingfactor faktor =
        mindestens ? kleinsterFaktor(gefunden, *mindestens) : tjscalingfactor{1, 1};
    const Groesse dekodiert{TJSCALED(breite, faktor), TJSCALED(hoehe, faktor)};
    const Zielpuffer ziel = anlegen(dekodiert);
    if (ziel.zeilen == nullptr || ziel.abstand < static_cast<std::size_t>(dekodiert.breite) * 3) {
        return fehlschlag("kein Speicher für " + groesseText(dekodiert) + " Bildpunkte", progressiv);
    }
    // A warning from libjpeg means damaged or missing data; the picture would come out partly grey.
    if (tjDecompress2(tj.get(), daten.data(), groesse, ziel.zeilen, dekodiert.breite,
                      static_cast<int>(ziel.abstand), dekodiert.hoehe, TJPF_RGB, TJFLAG_STOPONWARNING) != 0) {
        return fehlschlag(std::string("JPEG-Daten fehlerhaft: ") + tjGetErrorStr2(tj.get()), progressiv);
    }
    JpegErgebnis e;
    e.progressiv = progressiv;
    return e;
}

} // namespace konzertina
