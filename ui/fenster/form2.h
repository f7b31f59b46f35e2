// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The help window: the user guide in a read-only text box, zoomed with the window like the main window.
// Closing it only hides it, so that it opens again with the text where the reader left it.

#include "zoomfenster.h"

#include <QStringList>

class QPushButton;

namespace konzertina {

class TAnleitungsFeld;
class TKuerzelTasten;

class TForm2 final : public TZoomFenster {
    Q_OBJECT

public:
    // `geometrie`: where the window opens, if known before it is shown; `anordnung`: when it places its
    // controls.
    explicit TForm2(const std::optional<QRect>& geometrie = std::nullopt,
                    Anordnung anordnung = Anordnung::sofort, QWidget* parent = nullptr);

    // Shows the window in front, with the keyboard: opened when hidden, and back from minimised in the
    // state it had before, maximised or not.
    void nachVorn();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void ansichtAnwenden(const Ansicht& ansicht) override;

private:
    TAnleitungsFeld* Memo1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    TKuerzelTasten* kuerzel_ = nullptr;
    QStringList anleitungsZeilen_;
};

} // namespace konzertina
