// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Runs an action once, as soon as a window's first frame has gone to the screen: work that the user does
// not see at once waits until the window they do see is there.

#include <QObject>
#include <functional>

class QWidget;

namespace konzertina {

class TNachErstemBild final : public QObject {
public:
    // `fenster` must be shown already, so that it has its window.
    TNachErstemBild(QWidget& fenster, std::function<void()> aktion);

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    std::function<void()> aktion_;
};

} // namespace konzertina
