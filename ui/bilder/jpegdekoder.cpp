// SPDX-License-Identifier: GPL-3.0-or-later

#include "jpegdekoder.h"

#include <cstddef>
#include <memory>
#include <turbojpeg.h>
#include <type_traits>
#include <utility>

namespace konzertina {

namespace {

// Factors larger than one add no detail, so the search stops at full size.
tjscalingfactor kleinsterFaktor(Groesse voll, Groesse mindestens) {
    int anzahl = 0;
    // The table belongs to TurboJPEG and is not freed here. If the call returns null, the loop is
    // skipped and the result stays 1/1, a decode at full size.
    const tjscalingfactor* faktoren = tjGetScalingFactors(&anzahl);
    tjscalingfactor bester{1, 1};
    // Starting from the full area means a factor wins only by being strictly smaller. If
    // `mindestens` is larger than the photograph, nothing qualifies and 1/1 stays. The product is
    // taken in 64 bits because two int sides can overflow an int.
    long long besteFlaeche = static_cast<long long>(voll.breite) * voll.hoehe;
    for (int i = 0; faktoren != nullptr && i < anzahl; ++i) {
        const tjscalingfactor f = faktoren[i];
        if (f.num > f.denom) {
            continue;
        }
        // TJSCALED rounds up, as the decoder does, so 501 pixels at 1/2 count as 251. For a 1000 x
        // 600 picture with at least 300 x 200 wanted, 3/8 gives 375 x 225 and qualifies, while 1/4
        // gives 250 x 150 and does not.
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

// Lets the unique_ptr below release the decoder on every early return. A tjhandle is a plain void
// pointer, which the default deleter cannot delete.
struct TjFreigabe {
    void operator()(void* h) const { tjDestroy(h); }
};
using TjHandle = std::unique_ptr<std::remove_pointer_t<tjhandle>, TjFreigabe>;

JpegErgebnis fehlschlag(std::string text) {
    return {std::move(text)};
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
    const TjHandle tj{tjInitDecompress()};
    if (!tj) {
        // With no handle to ask, null fetches the library's general error text.
        return fehlschlag(std::string("TurboJPEG startet nicht: ") + tjGetErrorStr2(nullptr));
    }
    const auto groesse = static_cast<unsigned long>(daten.size());
    int breite = 0;
    int hoehe = 0;
    int unterabtastung = 0;
    int farbraum = 0;
    if (tjDecompressHeader3(tj.get(), daten.data(), groesse, &breite, &hoehe, &unterabtastung, &farbraum) !=
        0) {
        // The text lives in the decoder, so it is copied into a string before `tj` is destroyed on
        // return.
        return fehlschlag(std::string("JPEG-Kopf unlesbar: ") + tjGetErrorStr2(tj.get()));
    }
    // Data that ends before its frame header reads as a header of no size.
    if (breite <= 0 || hoehe <= 0) {
        return fehlschlag("JPEG-Daten abgeschnitten vor dem Bildkopf");
    }
    // Compared before `anlegen` runs, so a picture of unexpected size never leads to a request for
    // memory.
    const Groesse gefunden{breite, hoehe};
    if (gefunden != erwartet) {
        return fehlschlag("falsche Bildgröße: " + groesseText(gefunden) + " statt " + groesseText(erwartet));
    }

    const tjscalingfactor faktor =
        mindestens ? kleinsterFaktor(gefunden, *mindestens) : tjscalingfactor{1, 1};
    // tjDecompress2 takes no factor: it works out the scale from the width and height it is given.
    // These must therefore be the TJSCALED sizes of a factor the library offers.
    const Groesse dekodiert{TJSCALED(breite, faktor), TJSCALED(hoehe, faktor)};
    const Zielpuffer ziel = anlegen(dekodiert);
    // Rows may be further apart than their pixels need, but not closer: 250 pixels take 750 bytes,
    // and a padded step of 752 is fine.
    if (ziel.zeilen == nullptr || ziel.abstand < static_cast<std::size_t>(dekodiert.breite) * 3) {
        return fehlschlag("kein Speicher für " + groesseText(dekodiert) + " Bildpunkte");
    }
    // A warning from libjpeg means damaged or missing data; the picture would come out partly grey.
    if (tjDecompress2(tj.get(), daten.data(), groesse, ziel.zeilen, dekodiert.breite,
                      static_cast<int>(ziel.abstand), dekodiert.hoehe, TJPF_RGB, TJFLAG_STOPONWARNING) != 0) {
        // Some rows may already be written by now, so the caller must discard its buffer.
        return fehlschlag(std::string("JPEG-Daten fehlerhaft: ") + tjGetErrorStr2(tj.get()));
    }
    return {};
}

} // namespace konzertina
