// SPDX-License-Identifier: GPL-3.0-or-later

#include "bildspeicher.h"

#include <array>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace konzertina::desktop {

namespace {

// The XWD header: 32-bit fields, most significant byte first, whatever the machine.
enum Feld : std::size_t {
    kopfGroesse = 0,
    tiefe = 3,
    breite = 4,
    hoehe = 5,
    byteFolge = 7,
    bitsJePixel = 11,
    bytesJeZeile = 12,
    farbenAnzahl = 19,
    felder = 25,
};
// One colour map entry: a 32-bit pixel, three 16-bit channels, flags and padding.
constexpr std::size_t farbEintrag = 12;
constexpr std::uint32_t niedrigesByteZuerst = 0;

std::uint32_t grossEndig(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

} // namespace

Bildspeicher::Bildspeicher(const std::filesystem::path& ordner) {
    const std::filesystem::path datei = ordner / "Xvfb_screen0";
    const int fd = ::open(datei.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw std::runtime_error("cannot open the screen's memory " + datei.string());
    }
    struct stat info{};
    if (::fstat(fd, &info) != 0 || info.st_size < static_cast<off_t>(felder * 4)) {
        ::close(fd);
        throw std::runtime_error(datei.string() + " is too short for an XWD header");
    }
    laenge_ = static_cast<std::size_t>(info.st_size);
    karte_ = ::mmap(nullptr, laenge_, PROT_READ, MAP_SHARED, fd, 0);
    ::close(fd);
    if (karte_ == MAP_FAILED) {
        karte_ = nullptr;
        throw std::runtime_error("cannot map " + datei.string());
    }
    const auto* kopf = static_cast<const unsigned char*>(karte_);
    std::array<std::uint32_t, felder> f{};
    for (std::size_t i = 0; i < felder; ++i) {
        f[i] = grossEndig(kopf + 4 * i);
    }
    if (f[bitsJePixel] != 32 || f[tiefe] != 24 || f[byteFolge] != niedrigesByteZuerst) {
        throw std::runtime_error(datei.string() + ": not a 24-bit screen of 32-bit pixels, low byte first");
    }
    breite_ = static_cast<int>(f[breite]);
    hoehe_ = static_cast<int>(f[hoehe]);
    zeilenBytes_ = f[bytesJeZeile];
    const std::size_t anfang = f[kopfGroesse] + f[farbenAnzahl] * farbEintrag;
    if (anfang + zeilenBytes_ * static_cast<std::size_t>(hoehe_) > laenge_) {
        throw std::runtime_error(datei.string() + " is shorter than its image");
    }
    daten_ = kopf + anfang;
}

Bildspeicher::~Bildspeicher() {
    if (karte_) {
        ::munmap(karte_, laenge_);
    }
}

} // namespace konzertina::desktop
