// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPlainTextEdit>

namespace konzertina {

// The guide's text box, which lets its owner say where in the box the text starts: the text stands in the
// middle of the box rather than in its top-left corner.
class TAnleitungsFeld final : public QPlainTextEdit {
    Q_OBJECT

public:
    TAnleitungsFeld(const QString& text, QWidget* parent);
    // Left and top: where the text starts inside the box's frame.
    void raenderSetzen(const QMargins& raender);
};

} // namespace konzertina
