// SPDX-License-Identifier: GPL-3.0-or-later

#include "schriften.h"

#include <QFontMetrics>
#include <QString>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <optional>

namespace konzertina {

namespace {

using namespace Qt::StringLiterals;

constexpr int fensterPixel = 11;
constexpr int panelPixel = 24;
// DejaVu is wider than the original font; at 85 % "Grundton" fits the 46 pixels of the bar's labels and
// "> Druck <" its panel. Where no box that narrow is the limit, the face keeps its full width: narrowed,
// "rn" runs together into "m" at small sizes.
constexpr int schmal = 85;
// A zoom that should give whole pixels may come out a hair below them.
constexpr double rundungsRest = 1e-9;

// Rounded down: a font rounded up would grow faster than the control it must fit in.
int gezoomt(int pixel, double faktor) {
    return std::max(1, static_cast<int>(std::floor(pixel * faktor + rundungsRest)));
}

QFont schriftInPixeln(int pixel, int streckung = QFont::Unstretched) {
    QFont f(u"DejaVu Sans"_s);
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixel);
    f.setStretch(streckung);
    return f;
}

QFont schrift(int pixel, double faktor, int streckung = QFont::Unstretched) {
    return schriftInPixeln(gezoomt(pixel, faktor), streckung);
}

int zeilenHoehe(const QFont& f) {
    QTextLayout layout(u"Ag"_s, f);
    layout.beginLayout();
    const QTextLine zeile = layout.createLine();
    layout.endLayout();
    return static_cast<int>(std::ceil(zeile.height()));
}

} // namespace

QFont fensterSchrift(double faktor) {
    return schrift(fensterPixel, faktor);
}

QFont schmaleSchrift(double faktor) {
    return schrift(fensterPixel, faktor, schmal);
}

QFont panelSchrift(double faktor) {
    return schrift(panelPixel, faktor, schmal);
}

QFont schriftMitRand(const QFont& schrift, const QStringList& texte, int breite, int rand) {
    constexpr int kleinsteStreckung = 75;
    // The ink of a glyph's blended edge may reach a pixel past its advance.
    constexpr int verlauf = 1;
    const int voll = schrift.pixelSize();
    const int kleinste = std::max(1, voll * 4 / 5);
    const int start = schrift.stretch() > 0 ? schrift.stretch() : int(QFont::Unstretched);
    QFont f = schrift;
    for (int pixel = voll; pixel >= kleinste; --pixel) {
        for (int streckung : {start, schmal, 80, kleinsteStreckung}) {
            if (streckung > start) {
                continue;
            }
            f.setPixelSize(pixel);
            f.setStretch(streckung);
            const QFontMetrics fm(f);
            if (std::all_of(texte.begin(), texte.end(), [&](const QString& t) {
                    return fm.horizontalAdvance(t) + 2 * rand + verlauf <= breite;
                })) {
                return f;
            }
        }
    }
    return f;
}

QFont anwendungsSchrift(const QFont& vorgabe) {
    QFont f = fensterSchrift();
    if (vorgabe.pointSizeF() > 0) {
        f.setPointSizeF(vorgabe.pointSizeF());
    } else {
        f.setPixelSize(vorgabe.pixelSize());
    }
    return f;
}

AnleitungsSatz anleitungSetzen(double faktor, QSize flaeche, const QStringList& zeilen) {
    constexpr double hoechstensKleiner = 0.9;
    const int voll = gezoomt(fensterPixel, faktor);
    const int kleinste = std::max(1, static_cast<int>(std::ceil(voll * hoechstensKleiner)));
    // The trailing empty lines take room below the text, but the eye sees the text end with its last word.
    const auto letzte =
        std::find_if(zeilen.rbegin(), zeilen.rend(), [](const QString& z) { return !z.isEmpty(); });
    const auto sichtbar = static_cast<int>(std::distance(letzte, zeilen.rend()));
    const auto alle = static_cast<int>(zeilen.size());

    // The text set at this size, in the middle of the box or, where the empty lines at its end would not
    // fit below it then, as far down as they allow; nothing where it does not fit with half a line of
    // margin all round.
    const auto setzen = [&](int pixel, bool nurMittig) -> std::optional<AnleitungsSatz> {
        const QFont schrift = schriftInPixeln(pixel);
        const QFontMetrics fm(schrift);
        // The text box stacks lines as tall as the text layout makes them, which may be a pixel more than
        // the font's own line spacing, and wants one pixel more below the last.
        const int zeile = zeilenHoehe(schrift);
        int breite = 0;
        for (const QString& z : zeilen) {
            breite = std::max(breite, fm.horizontalAdvance(z));
        }
        // What the eye takes for the text's height: from the top of the first line's capitals to the
        // baseline of the last line, which ends the guide without descenders.
        const int ueberVersalien = fm.ascent() - fm.capHeight();
        const int hoehe = (sichtbar - 1) * zeile + fm.capHeight();
        const int links = (flaeche.width() - breite) / 2;
        const int mittig = (flaeche.height() - hoehe) / 2 - ueberVersalien;
        const int tiefste = flaeche.height() - alle * zeile - 1;
        const int oben = std::min(mittig, tiefste);
        const int halbeZeile = (zeile + 1) / 2;
        // A line as wide as what the box leaves would wrap.
        if ((nurMittig && oben != mittig) || links < halbeZeile || links + breite >= flaeche.width() ||
            oben + ueberVersalien < halbeZeile ||
            flaeche.height() - oben - ueberVersalien - hoehe < halbeZeile) {
            return std::nullopt;
        }
        return AnleitungsSatz{schrift, QMargins(links, oben, 0, 0)};
    };
    for (bool nurMittig : {true, false}) {
        for (int pixel = voll; pixel >= kleinste; --pixel) {
            if (const auto satz = setzen(pixel, nurMittig)) {
                return *satz;
            }
        }
    }
    return {schriftInPixeln(kleinste), {}};
}

} // namespace konzertina
