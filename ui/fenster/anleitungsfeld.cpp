// SPDX-License-Identifier: GPL-3.0-or-later

#include "anleitungsfeld.h"

#include <QTextDocument>

namespace konzertina {

// The margins take the place of the document's own, and show the box's white.
TAnleitungsFeld::TAnleitungsFeld(const QString& text, QWidget* parent) : QPlainTextEdit(text, parent) {
    document()->setDocumentMargin(0);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void TAnleitungsFeld::raenderSetzen(const QMargins& raender) {
    setViewportMargins(raender);
}

} // namespace konzertina
