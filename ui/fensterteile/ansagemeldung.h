// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The notification inside the hidden status bar (ansage.h): a class of its own so that it reads as a
// notification.

#include <QWidget>

namespace konzertina {

class TAnsageMeldung final : public QWidget {
    Q_OBJECT

public:
    explicit TAnsageMeldung(QWidget* parent) : QWidget(parent) {}
};

} // namespace konzertina
