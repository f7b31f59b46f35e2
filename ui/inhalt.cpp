// SPDX-License-Identifier: GPL-3.0-or-later

#include "inhalt.h"

#include "knopfkarte.h"

#include <QPaintEvent>
#include <QPainter>
#include <chrono>
#include <cmath>
#include <utility>

namespace konzertina {

namespace {

constexpr std::array<TSeite, 2> beideSeiten{TSeite::Links, TSeite::Rechts};

std::size_t seitenIndex(TSeite seite) {
    return seite == TSeite::Links ? 0 : 1;
}

std::size_t bildIndex(TBild bild) {
    return static_cast<std::size_t>(bild);
}

// One decode serves both pictures of an end; where rounding makes them differ by a pixel, it covers the
// larger.
QSize groessteFlaeche(TSeite seite, const std::array<QSize, anzahlBilder>& groessen) {
    QSize groesste;
    for (TBild b : alleBilder) {
        if (daten(b).seite == seite) {
            groesste = groesste.expandedTo(groessen[bildIndex(b)]);
        }
    }
    return groesste;
}

// Scales one end's photograph to each of its pictures; pictures of the same size share one image. Only
// QImage work, so that it runs on any thread.
void skalieren(const QImage& quelle, TSeite seite, const std::array<QSize, anzahlBilder>& groessen,
               std::array<std::optional<QImage>, anzahlBilder>& bilder) {
    std::optional<TBild> vorher;
    for (TBild b : alleBilder) {
        if (daten(b).seite != seite) {
            continue;
        }
        const QSize groesse = groessen[bildIndex(b)];
        if (quelle.isNull()) {
            bilder[bildIndex(b)] = QImage();
        } else if (vorher && groessen[bildIndex(*vorher)] == groesse) {
            bilder[bildIndex(b)] = bilder[bildIndex(*vorher)];
        } else {
            bilder[bildIndex(b)] = quelle.scaled(groesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        vorher = b;
    }
}

} // namespace

TInhalt::TInhalt(QWidget* parent) : QWidget(parent) {
    // The window's maroon shows between the pictures and controls.
    setAutoFillBackground(true);
}

TInhalt::~TInhalt() {
    vorlaufVerwerfen();
    for (std::future<Bilder>& f : verworfen_) {
        f.wait();
    }
}

void TInhalt::setBildlader(Bildlader lader) {
    vorlaufVerwerfen();
    lader_ = std::move(lader);
    gezeigt_ = {};
    update();
}

void TInhalt::setQuellbild(TSeite seite, const QImage& bild) {
    vorlaufVerwerfen();
    feste_[seitenIndex(seite)] = bild;
    for (TBild b : alleBilder) {
        if (daten(b).seite == seite) {
            gezeigt_[bildIndex(b)] = {};
        }
    }
    update();
}

void TInhalt::setAnsicht(const Ansicht& ansicht) {
    if (ansicht_ == ansicht) {
        return;
    }
    ansicht_ = ansicht;
    update();
    vorausBereiten();
}

TInhalt::Bildgroessen TInhalt::bildgroessen(qreal pixelVerhaeltnis) const {
    Bildgroessen groessen;
    for (TBild b : alleBilder) {
        const QRect ziel = ansicht_.abbilden(bildRechteck(b));
        groessen[bildIndex(b)] = QSize(static_cast<int>(std::lround(ziel.width() * pixelVerhaeltnis)),
                                       static_cast<int>(std::lround(ziel.height() * pixelVerhaeltnis)));
    }
    return groessen;
}

// Starts decoding and scaling for the current view on a worker thread. The job gets copies of all it
// needs, so it never touches the widget; a job for an older view is told to stop and is dropped.
void TInhalt::vorausBereiten() {
    if (!lader_) {
        return;
    }
    const Bildgroessen groessen = bildgroessen(devicePixelRatioF());
    std::array<bool, 2> enden{};
    for (TBild b : alleBilder) {
        const std::size_t seite = seitenIndex(daten(b).seite);
        enden[seite] =
            enden[seite] || (!feste_[seite] && gezeigt_[bildIndex(b)].fuer != groessen[bildIndex(b)]);
    }
    if (vorlauf_ && vorlauf_->groessen == groessen && vorlauf_->enden == enden) {
        return;
    }
    vorlaufVerwerfen();
    if (!enden[0] && !enden[1]) {
        return;
    }
    auto abbrechen = std::make_shared<std::atomic<bool>>(false);
    auto arbeit = [lader = lader_, groessen, enden, abbrechen] {
        Bilder bilder;
        for (TSeite seite : beideSeiten) {
            if (!enden[seitenIndex(seite)] || abbrechen->load()) {
                continue;
            }
            const QImage quelle = lader(seite, groessteFlaeche(seite, groessen));
            if (!abbrechen->load()) {
                skalieren(quelle, seite, groessen, bilder);
            }
        }
        return bilder;
    };
    vorlauf_ = Vorlauf{groessen, enden, abbrechen, std::async(std::launch::async, std::move(arbeit))};
}

// Takes over what the worker made, waiting for it if it is not done yet.
void TInhalt::vorlaufUebernehmen() {
    const Bilder bilder = vorlauf_->ergebnis.get();
    for (std::size_t i = 0; i < bilder.size(); ++i) {
        if (bilder[i]) {
            gezeigt_[i] = {vorlauf_->groessen[i], *bilder[i]};
        }
    }
    vorlauf_.reset();
}

void TInhalt::vorlaufVerwerfen() {
    if (vorlauf_) {
        vorlauf_->abbrechen->store(true);
        verworfen_.push_back(std::move(vorlauf_->ergebnis));
        vorlauf_.reset();
    }
    std::erase_if(verworfen_, [](const std::future<Bilder>& f) {
        return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
}

// On the GUI thread, for sizes no worker prepared: a fixed photograph, a loader set after the last change
// of view, or a change of pixel ratio alone.
void TInhalt::endeBereiten(TSeite seite, const Bildgroessen& groessen) {
    const std::optional<QImage>& fest = feste_[seitenIndex(seite)];
    QImage quelle;
    if (fest) {
        quelle = *fest;
    } else if (lader_) {
        quelle = lader_(seite, groessteFlaeche(seite, groessen));
    }
    Bilder bilder;
    skalieren(quelle, seite, groessen, bilder);
    for (TBild b : alleBilder) {
        if (daten(b).seite == seite) {
            gezeigt_[bildIndex(b)] = {groessen[bildIndex(b)], *bilder[bildIndex(b)]};
        }
    }
}

void TInhalt::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const Bildgroessen groessen = bildgroessen(p.device()->devicePixelRatioF());
    for (TBild bild : alleBilder) {
        const QRect ziel = ansicht_.abbilden(bildRechteck(bild));
        if (!event->region().intersects(ziel)) {
            continue;
        }
        const std::size_t i = bildIndex(bild);
        const TSeite seite = daten(bild).seite;
        if (gezeigt_[i].fuer != groessen[i] && vorlauf_ && vorlauf_->enden[seitenIndex(seite)] &&
            vorlauf_->groessen[i] == groessen[i]) {
            vorlaufUebernehmen();
        }
        if (gezeigt_[i].fuer != groessen[i]) {
            endeBereiten(seite, groessen);
        }
        if (!gezeigt_[i].bild.isNull()) {
            p.drawImage(ziel, gezeigt_[i].bild);
        }
    }
}

} // namespace konzertina
