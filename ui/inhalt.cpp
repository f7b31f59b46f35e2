// SPDX-License-Identifier: GPL-3.0-or-later

#include "inhalt.h"

#include "anordnung.h"
#include "knopfkarte.h"

#include <QPaintEvent>
#include <QPainter>
#include <chrono>
#include <cmath>
#include <system_error>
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

// Scales one end's photograph once for both of its pictures. Only QImage work, so that it runs on any
// thread.
QImage skalieren(const QImage& quelle, QSize groesse) {
    if (quelle.isNull()) {
        return {};
    }
    return quelle.scaled(groesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

std::future<void> eigenerFaden(std::function<void()> arbeit) {
    return std::async(std::launch::async, std::move(arbeit));
}

} // namespace

TInhalt::TInhalt(QWidget* parent) : QWidget(parent), fadenstarter_(eigenerFaden) {
    // The window's maroon shows between the pictures and controls.
    setAutoFillBackground(true);
}

TInhalt::~TInhalt() {
    vorlaufVerwerfen();
    for (std::future<void>& f : verworfen_) {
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
    gezeigt_[seitenIndex(seite)] = {};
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

void TInhalt::setFadenstarter(Fadenstarter starter) {
    fadenstarter_ = std::move(starter);
}

std::size_t TInhalt::bildBytes() const {
    std::size_t bytes = 0;
    for (const Gezeigt& g : gezeigt_) {
        bytes += static_cast<std::size_t>(g.bild.sizeInBytes());
    }
    return bytes;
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

// Where rounding makes the push and the pull picture of an end differ by a pixel, the end's copy covers
// the larger, and the smaller shows all of it but that pixel's row or column.
TInhalt::Endgroessen TInhalt::endgroessen(const Bildgroessen& bilder) {
    Endgroessen groessen;
    for (TBild b : alleBilder) {
        QSize& ende = groessen[seitenIndex(daten(b).seite)];
        ende = ende.expandedTo(bilder[bildIndex(b)]);
    }
    return groessen;
}

// Starts decoding and scaling for the current view on a worker thread. The job gets copies of all it
// needs, so it never touches the widget; a job for an older view is told to stop and is dropped. Where
// no thread can be had, nothing is prepared: the first paint decodes on the GUI thread.
void TInhalt::vorausBereiten() {
    if (!lader_) {
        return;
    }
    const Endgroessen groessen = endgroessen(bildgroessen(devicePixelRatioF()));
    std::array<bool, 2> enden{};
    for (std::size_t i = 0; i < enden.size(); ++i) {
        enden[i] = !feste_[i] && gezeigt_[i].fuer != groessen[i];
    }
    if (vorlauf_ && vorlauf_->groessen == groessen && vorlauf_->enden == enden) {
        return;
    }
    vorlaufVerwerfen();
    if (!enden[0] && !enden[1]) {
        return;
    }
    auto abbrechen = std::make_shared<std::atomic<bool>>(false);
    auto bilder = std::make_shared<Bilder>();
    // Each end's photograph goes as soon as it is scaled, before the next end is decoded.
    auto arbeit = [lader = lader_, groessen, enden, abbrechen, bilder] {
        for (TSeite seite : beideSeiten) {
            const std::size_t i = seitenIndex(seite);
            if (!enden[i] || abbrechen->load()) {
                continue;
            }
            QImage skaliert = skalieren(lader(seite, groessen[i]), groessen[i]);
            if (!abbrechen->load()) {
                (*bilder)[i] = std::move(skaliert);
            }
        }
    };
    std::future<void> fertig;
    try {
        fertig = fadenstarter_(std::move(arbeit));
    } catch (const std::system_error&) {
        return;
    }
    vorlauf_ = Vorlauf{groessen, enden, abbrechen, bilder, std::move(fertig)};
}

// Takes over what the worker made, waiting for it if it is not done yet.
void TInhalt::vorlaufUebernehmen() {
    vorlauf_->fertig.get();
    Bilder& bilder = *vorlauf_->bilder;
    for (std::size_t i = 0; i < bilder.size(); ++i) {
        if (bilder[i]) {
            gezeigt_[i] = {vorlauf_->groessen[i], std::move(*bilder[i])};
        }
    }
    vorlauf_.reset();
}

void TInhalt::vorlaufVerwerfen() {
    if (vorlauf_) {
        vorlauf_->abbrechen->store(true);
        verworfen_.push_back(std::move(vorlauf_->fertig));
        vorlauf_.reset();
    }
    std::erase_if(verworfen_, [](const std::future<void>& f) {
        return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
}

// On the GUI thread, for sizes no worker prepared: a fixed photograph, a loader set after the last change
// of view, a change of pixel ratio alone, or no thread to be had.
void TInhalt::endeBereiten(TSeite seite, QSize groesse) {
    const std::optional<QImage>& fest = feste_[seitenIndex(seite)];
    QImage skaliert;
    if (fest) {
        skaliert = skalieren(*fest, groesse);
    } else if (lader_) {
        skaliert = skalieren(lader_(seite, groesse), groesse);
    }
    gezeigt_[seitenIndex(seite)] = {groesse, std::move(skaliert)};
}

void TInhalt::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const Bildgroessen groessen = bildgroessen(p.device()->devicePixelRatioF());
    const Endgroessen enden = endgroessen(groessen);
    for (TBild bild : alleBilder) {
        const QRect ziel = ansicht_.abbilden(bildRechteck(bild));
        if (!event->region().intersects(ziel)) {
            continue;
        }
        const std::size_t seite = seitenIndex(daten(bild).seite);
        if (gezeigt_[seite].fuer != enden[seite] && vorlauf_ && vorlauf_->enden[seite] &&
            vorlauf_->groessen[seite] == enden[seite]) {
            vorlaufUebernehmen();
        }
        if (gezeigt_[seite].fuer != enden[seite]) {
            endeBereiten(daten(bild).seite, enden[seite]);
        }
        const QImage& kopie = gezeigt_[seite].bild;
        if (!kopie.isNull()) {
            // The picture's own pixels of the shared copy: all of it, or all but the row or column by
            // which the other picture of the end is larger. A copy, not a scaling.
            const QSize eigene = groessen[bildIndex(bild)];
            p.drawImage(QRectF(ziel), kopie, QRectF(QPointF(0, 0), QSizeF(eigene)));
        }
    }
}

} // namespace konzertina
