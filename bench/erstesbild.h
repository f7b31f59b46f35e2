// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Lets a measured program say itself when it is on screen. The application object notes which windows
// widgets paint in; when the outermost event that caused the painting has been handled, the frame has gone
// to the window system. It writes to standard output the monotonic clock and the peak resident size at the
// end of the main window's first frame ("erstes_bild_ns", "erstes_bild_kib"), then the same once every
// visible window is up ("alle_fenster_ns", "alle_fenster_kib"), and ends the program. The start-up
// benchmark reads these; its clock is the one it read before starting the process.
//
// A window is up once it has painted, or, on X11, once the X server has mapped it and it has nothing to
// paint yet: covered by another window it gets no exposure, and a window whose updates the program holds
// back paints nothing. To know that no exposure is still on its way, the program sends itself a message
// through the X server once every window is mapped or painted: whatever the server said before comes
// before it. On Wayland a window is shown only with its first frame, so there every window must paint.

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QSet>
#include <QString>
#include <cstdint>

namespace konzertina::bench {

class TMessAnwendung final : public QApplication, private QAbstractNativeEventFilter {
public:
    // The main window is the top-level widget with this object name.
    TMessAnwendung(int& argc, char** argv, QString hauptfenster);

    bool notify(QObject* empfaenger, QEvent* event) override;

private:
    bool nativeEventFilter(const QByteArray& typ, void* nachricht, qintptr* ergebnis) override;
    void nachEreignis();
    bool alleGemalt() const;
    bool alleOben() const;
    void markeSenden();

    QString hauptfenster_;
    int tiefe_ = 0;
    QSet<const QWidget*> gemalt_;
    // X11 only: the windows the X server has mapped, and those it has sent an exposure.
    QSet<std::uint32_t> abgebildet_;
    QSet<std::uint32_t> belichtet_;
    std::uint32_t markenAtom_ = 0;
    bool markeGesendet_ = false;
    bool markeZurueck_ = false;
    bool hauptfensterGemeldet_ = false;
    bool fertig_ = false;
};

} // namespace konzertina::bench
