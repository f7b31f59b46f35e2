// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The screen of a virtual X server read straight from its memory, which the server keeps in a file
// (Xvfb -fbdir): what the screen shows at this moment, without asking the server, fast enough to catch
// single frames.

#include <QRect>
#include <QRgb>
#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace konzertina::desktop {

class Bildspeicher final {
public:
    // The file "Xvfb_screen0" in `ordner`, as the server writes it: an XWD image of 32 bits a pixel.
    explicit Bildspeicher(const std::filesystem::path& ordner);
    ~Bildspeicher();
    Bildspeicher(const Bildspeicher&) = delete;
    Bildspeicher& operator=(const Bildspeicher&) = delete;

    QRect schirm() const { return {0, 0, breite_, hoehe_}; }
    // The pixel as 0xRRGGBB, read at the moment of the call.
    QRgb pixel(int x, int y) const {
        const auto* zeile = daten_ + static_cast<std::size_t>(y) * zeilenBytes_;
        return reinterpret_cast<const std::uint32_t*>(zeile)[x] & 0xFFFFFFu;
    }

private:
    void* karte_ = nullptr;
    std::size_t laenge_ = 0;
    const unsigned char* daten_ = nullptr;
    std::size_t zeilenBytes_ = 0;
    int breite_ = 0;
    int hoehe_ = 0;
};

} // namespace konzertina::desktop
