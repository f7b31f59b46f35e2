// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Changes passed on to whoever listens: an assistive technology, or a test. Without either, nothing is
// passed on and nothing costs anything.

#include <functional>

class QAccessibleEvent;
class QObject;

namespace konzertina {

// Whether anyone listens for changes: an assistive technology, or a test.
bool meldungenAn();
// Passes a change on to whoever listens; nothing happens while nobody does.
void melden(QAccessibleEvent& ereignis);

// Tests listen here: the offscreen platform has no bridge that would call Qt's own update handler.
// An empty function stops listening.
using Mithoerer = std::function<void(const QAccessibleEvent& ereignis)>;
void mithoererSetzen(Mithoerer mithoerer);

// A change of checked state, announced for `objekt`.
void angehaktMelden(QObject* objekt);
// A change of the name `objekt` is read by.
void nameMelden(QObject* objekt);

} // namespace konzertina
