// SPDX-License-Identifier: GPL-3.0-or-later

#include "jpegschreiben.h"

#include <memory>
#include <turbojpeg.h>
#include <type_traits>

namespace konzertina::bilder {

namespace {

// Encodes a QImage as JPEG bytes through TurboJPEG's C API; these two deleters let unique_ptr give
// back the compressor handle and the output buffer however jpegKodieren returns.
struct TjFreigabe {
    void operator()(void* h) const { tjDestroy(h); }
};

struct PufferFreigabe {
    void operator()(unsigned char* p) const { tjFree(p); }
};

} // namespace

JpegDatei jpegKodieren(const QImage& bild, int qualitaet, bool progressiv) {
    // Three bytes per pixel match TJPF_RGB below; rows may be padded, so the call also gets
    // bytesPerLine.
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB888);
    const std::unique_ptr<std::remove_pointer_t<tjhandle>, TjFreigabe> tj{tjInitCompress()};
    if (!tj) {
        return {{}, std::string("TurboJPEG startet nicht: ") + tjGetErrorStr2(nullptr)};
    }
    // Null and zero tell TurboJPEG to allocate the buffer itself, which is why tjFree must release
    // it.
    unsigned char* puffer = nullptr;
    unsigned long groesse = 0;
    // Full colour resolution keeps the edges of the red cloth behind the fretwork clean.
    const int flags = TJFLAG_ACCURATEDCT | (progressiv ? TJFLAG_PROGRESSIVE : 0);
    const int ergebnis =
        tjCompress2(tj.get(), rgb.constBits(), rgb.width(), static_cast<int>(rgb.bytesPerLine()),
                    rgb.height(), TJPF_RGB, &puffer, &groesse, TJSAMP_444, qualitaet, flags);
    // Owned before the error check, so a failed call frees it too.
    const std::unique_ptr<unsigned char, PufferFreigabe> besitz{puffer};
    if (ergebnis != 0) {
        return {{}, std::string("JPEG-Kodierung gescheitert: ") + tjGetErrorStr2(tj.get())};
    }
    return {{puffer, puffer + groesse}, {}};
}

} // namespace konzertina::bilder
