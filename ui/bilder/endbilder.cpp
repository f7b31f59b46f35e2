// SPDX-License-Identifier: GPL-3.0-or-later

#include "endbilder.h"

#include "anordnung.h"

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

// Qt's smooth scaling, which splits a large image's rows onto Qt's thread pool.
QImage skalieren(const QImage& quelle, QSize groesse) {
    if (quelle.isNull()) {
        return {};
    }
    return quelle.scaled(groesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QSize bildPixel(TBild bild, const Ansicht& ansicht, qreal pixelVerhaeltnis) {
    const QRect ziel = ansicht.abbilden(bildRechteck(bild));
    return {static_cast<int>(std::lround(ziel.width() * pixelVerhaeltnis)),
            static_cast<int>(std::lround(ziel.height() * pixelVerhaeltnis))};
}

TEndbilder::~TEndbilder() {
    vorlaufVerwerfen();
    for (std::future<void>& f : verworfen_) {
        f.wait();
    }
}

void TEndbilder::setBildlader(Bildlader lader) {
    vorlaufVerwerfen();
    lader_ = std::move(lader);
    gezeigt_ = {};
}

std::size_t TEndbilder::bildBytes() const {
    std::size_t bytes = 0;
    for (const Gezeigt& g : gezeigt_) {
        bytes += static_cast<std::size_t>(g.bild.sizeInBytes());
    }
    return bytes;
}

// Where rounding makes the push and the pull picture of an end differ by a pixel, the end's copy covers
// the larger, and the smaller shows all of it but that pixel's row or column.
TEndbilder::Endgroessen TEndbilder::endgroessen(const Ansicht& ansicht, qreal pixelVerhaeltnis) {
    Endgroessen groessen;
    for (TBild b : alleBilder) {
        QSize& ende = groessen[seitenIndex(daten(b).seite)];
        ende = ende.expandedTo(bildPixel(b, ansicht, pixelVerhaeltnis));
    }
    return groessen;
}

// The job gets copies of all it needs, so it never touches this object; a job for an older view is told
// to stop and is dropped.
void TEndbilder::vorbereiten(const Ansicht& ansicht, qreal pixelVerhaeltnis) {
    if (!lader_) {
        return;
    }
    const Endgroessen groessen = endgroessen(ansicht, pixelVerhaeltnis);
    std::array<bool, 2> enden{};
    for (std::size_t i = 0; i < enden.size(); ++i) {
        enden[i] = gezeigt_[i].fuer != groessen[i];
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
    // The process may run into its limit of threads after the start: then nothing is prepared, and the
    // first paint decodes on this thread, rather than the program ending.
    std::future<void> fertig;
    try {
        fertig = std::async(std::launch::async, std::move(arbeit));
    } catch (const std::system_error&) {
        return;
    }
    vorlauf_ = Vorlauf{groessen, enden, abbrechen, bilder, std::move(fertig)};
}

const QImage& TEndbilder::bild(TSeite seite, const Endgroessen& groessen) {
    const std::size_t i = seitenIndex(seite);
    const QSize groesse = groessen[i];
    if (gezeigt_[i].fuer != groesse && vorlauf_ && vorlauf_->enden[i] && vorlauf_->groessen[i] == groesse) {
        vorlaufUebernehmen();
    }
    if (gezeigt_[i].fuer != groesse) {
        endeBereiten(seite, groesse);
    }
    return gezeigt_[i].bild;
}

// Takes over what the worker made, waiting for it if it is not done yet.
void TEndbilder::vorlaufUebernehmen() {
    vorlauf_->fertig.get();
    Bilder& bilder = *vorlauf_->bilder;
    for (std::size_t i = 0; i < bilder.size(); ++i) {
        if (bilder[i]) {
            gezeigt_[i] = {vorlauf_->groessen[i], std::move(*bilder[i])};
        }
    }
    vorlauf_.reset();
}

void TEndbilder::vorlaufVerwerfen() {
    if (vorlauf_) {
        vorlauf_->abbrechen->store(true);
        verworfen_.push_back(std::move(vorlauf_->fertig));
        vorlauf_.reset();
    }
    std::erase_if(verworfen_, [](const std::future<void>& f) {
        return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
}

// On the GUI thread, for sizes no worker prepared: a loader set after the last change of view, or a change
// of pixel ratio alone.
void TEndbilder::endeBereiten(TSeite seite, QSize groesse) {
    QImage skaliert;
    if (lader_) {
        skaliert = skalieren(lader_(seite, groesse), groesse);
    }
    gezeigt_[seitenIndex(seite)] = {groesse, std::move(skaliert)};
}

} // namespace konzertina
