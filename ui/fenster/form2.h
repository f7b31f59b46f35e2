// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The help window: the user guide in a read-only text box, zoomed with the window like the main window.
// Closing it only hides it, so that it opens again with the text where the reader left it.

#include "zoomfenster.h"

#include <QPlainTextEdit>
#include <QStringList>

class QPushButton;

namespace konzertina {

class TKuerzelTasten;

// The guide's text box, which lets its owner say where in the box the text starts: the text stands in the
// middle of the box rather than in its top-left corner.
class TAnleitungsFeld final : public QPlainTextEdit {
    Q_OBJECT

public:
    TAnleitungsFeld(const QString& text, QWidget* parent);
    // Left and top: where the text starts inside the box's frame.
    void raenderSetzen(const QMargins& raender);
};

class TForm2 final : public TZoomFenster {
    Q_OBJECT

public:
    // `geometrie`: where the window opens, if known before it is shown.
    explicit TForm2(const std::optional<QRect>& geometrie = std::nullopt, QWidget* parent = nullptr);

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
