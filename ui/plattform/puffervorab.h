// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A window's first frame is painted into a buffer of the window's size, shared with the X server, whose
// memory the system hands out page by page as the paint first touches it: for a window filling the
// screen that is a few thousand page faults, the larger part of the first frame's own cost. Made early and
// touched by a thread of its own while the window manager frames and maps the window, the buffer is
// ready when the window paints.

#include <QObject>
#include <QPointer>
#include <QSize>
#include <future>

class QWidget;
class QWindow;

namespace konzertina {

class TPufferVorab final : public QObject {
public:
    // `fenster` is shown and has not painted yet; `groesse` is the size it is expected to paint its first
    // frame at. Only on X11; nothing elsewhere, or where no thread can be started. Before the window
    // paints, and when this object goes, the thread is waited for.
    TPufferVorab(QWidget& fenster, QSize groesse);
    ~TPufferVorab() override;

    TPufferVorab(const TPufferVorab&) = delete;
    TPufferVorab& operator=(const TPufferVorab&) = delete;

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    void abwarten();

    QPointer<QWidget> fenster_;
    QPointer<QWindow> griff_;
    std::future<void> beruehrt_;
};

} // namespace konzertina
